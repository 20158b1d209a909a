#include "core/text.h"
#include "db/transaction.h"
#include "db/where.h"
#include "dues/outstanding/outstanding.h"
#include "dues/outstanding/rows.h"
#include "posting/adjustment/settlements.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/job_cards.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/returns.h"
#include "posting/sales.h"
#include "posting/scope.h"
#include "session/sale_due.h"
#include "session/side_tables.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <tuple>

namespace outstanding {

namespace {

using posting::ItemKind;

struct Sale {
    int order_no = 0;
    int ledcode = 0;
    QDate date, due_on;
    QString bill_no, challan_no;
    int s_no = 0;
    Decimal total, cash;
};
DB_ROW(Sale, order_no, ledcode, date, due_on, bill_no, challan_no, s_no, total, cash)

/// A purchase bought from the party, with what counts as paid on it beside what is set against it.
struct Bought {
    int pno = 0;
    int ledcode = 0;
    QString invno;
    QDate invrcvdt;
    Decimal invval, cash;
};
DB_ROW(Bought, pno, ledcode, invno, invrcvdt, invval, cash)

/// A note that settles, by its kind.
struct NoteKind {
    int return_no = 0;
    char salepur = ' ';
    int credit_nt = 0;
};
DB_ROW(NoteKind, return_no, salepur, credit_nt)

/// The text of an item in the several-party grid: the number and the date under "Bill Number" and "Bill Dt.".
QString item_text(const QString& number, QDate date) {
    return QString(11, ' ') + pad_right(cut(number, 12), 12) + dd_mm(date);
}

class CustomerBuild {
public:
    CustomerBuild(const Year& year, const OutstandingRequest& request)
        : year_{year.db, year.settings, posting::book_side(year)}, db_(year.db), request_(request),
          as_on_(request.as_on.isValid() ? request.as_on : year.settings.inf.finyr1),
          reads_to_(year.settings.counts_up_to(as_on_)), ageing_(Ageing::of(year, as_on_)),
          parties_(read_parties(db_, request.parties)), several_(request.parties.size() > 1) {
        for (const auto& [code, party] : parties_) {
            all_codes_.push_back(code);
            if (party.balmthd == 'B')
                bill_wise_.push_back(code);
        }
        // A party chosen twice takes its first entry.
        for (const ChosenParty& party : request_.parties)
            entries_.try_emplace(party.ledcode, &party);
    }

    Outstanding run() {
        const db::Snapshot snapshot(db_);
        // Of the purchases, nearly all of them from suppliers, only those from the run's parties count.
        const posting::OwnBillsOnly own_purchases{.kind = ItemKind::purchase, .parties = all_codes_};
        splits_ =
            posting::settling_splits(db_,
                                     {ItemKind::sale, ItemKind::purchase, ItemKind::voucher_line,
                                      ItemKind::note, ItemKind::opening_bill, ItemKind::opening_balance},
                                     narrowing(all_codes_), &looked_up_, &own_purchases);
        posting::drop_splits_of_purchases_off_side(db_, year_.side, splits_);
        if (!all_series()) {
            put_in_their_bills_series(splits_);
            keep_the_series_splits();
        }
        not_billed_ = bills_not_billed();
        std::vector<posting::SettlingSplit> on_bills_held = splits_;
        std::erase_if(on_bills_held,
                      [&](const posting::SettlingSplit& split) { return not_billed_.contains(split.item); });
        settled_ = posting::settled_on(on_bills_held, reads_to_);
        add_sales();
        add_vouchers();
        if (all_series())
            add_opening_balances();
        add_opening_bills();
        if (all_series() && !request_.salesman)
            add_job_cards();
        add_debit_notes();
        add_returns_to();
        add_credit_notes_beside_bills();
        add_notes_against();
        add_advances();
        if (request_.with_unadjusted) {
            add_unadjusted_credits();
            add_unadjusted_lines(
                db_, rows_, bill_wise_, 'C', reads_to_, posting::book_side(year_), settled_,
                [&](const VoucherLine& line) {
                    OutstandingRow row =
                        item(line.ledcode, "Vouchar", line.date, "V" + QString::number(line.v_rec_no));
                    row.tr_date = {};
                    row.date1 = year_.settings.inf.finyr1;
                    return row;
                },
                request_.series);
            if (lists_purchases())
                add_purchases_from();
        }
        for (OutstandingRow& row : rows_)
            ageing_.age(row);
        sort_rows(rows_);
        add_headings_and_totals();
        set_print_orders();
        sort_rows(rows_);
        return {std::move(rows_), {}, several_};
    }

private:
    bool all_series() const { return request_.series == 0; }

    /// Whether the run lists what the parties sold us, on their credit side with the unadjusted entries: a
    /// purchase names no salesman, and stands in the ledger of every series.
    bool lists_purchases() const { return request_.with_unadjusted && !request_.salesman; }

    /// The purchases of the run's parties that owe them: those that the supplier outstanding lists.
    std::string owed_purchases(std::string_view dated) const {
        return "inv_type NOT IN ('G', 'R') AND pur_type <> 'A' AND inv_stat <> 'X' AND ledcode IN (?) AND " +
               posting::held_on(year_.side, "purchase") + " AND invrcvdt " + std::string(dated) + " ?";
    }

    /// What a return beside a bill set against items goes by the bill's series, as the return does.
    template <typename Split>
    void put_in_their_bills_series(std::vector<Split>& splits) const {
        const auto by_return = [](const Split& split) {
            return split.vrec_type == 'R' || split.vrec_type == 'B' || split.vrec_type == 'C';
        };
        std::vector<int> returns;
        for (const Split& split : splits)
            if (by_return(split))
                returns.push_back(split.v_rec_no);
        if (returns.empty())
            return;
        std::map<int, int> series;
        db_.each<Owner>("SELECT r.return_no AS number, " + posting::series_of_its_bill(year_.side, "r") +
                            " AS ledcode FROM return1 r WHERE r.salepur = 'J' AND r.return_no IN (?)",
                        {db::list(returns)},
                        [&](const Owner& beside) { series[beside.number] = beside.ledcode; });
        for (Split& split : splits)
            if (const auto found = series.find(split.v_rec_no); found != series.end() && by_return(split))
                split.ser_code = found->second;
    }

    /// Whether a split is made by a voucher line: its letter is none of another document's.
    static bool by_line(const posting::SettlingSplit& split) {
        return std::string_view("RBCPSDO").find(split.vrec_type) == std::string_view::npos;
    }

    /// A run of one series takes only what the series' own documents set against items, as its ledger takes
    /// only them. What they set against an item that the series does not list (an opening balance, or an
    /// opening bill, bill, note or voucher line of no series or another) stands on account in the series.
    void keep_the_series_splits() {
        const auto by_note = [](const posting::SettlingSplit& split) {
            return split.vrec_type == 'R' || split.vrec_type == 'B' || split.vrec_type == 'C';
        };
        // A copy that the year's carry brought over stands in no series, nor does what it set against items.
        read_carried_copies();
        std::erase_if(splits_, [&](const posting::SettlingSplit& split) {
            return carried_copy(by_note(split) ? 'R' : split.vrec_type, split.v_rec_no);
        });
        std::vector<int> drafts, notes, lines;
        for (const posting::SettlingSplit& split : splits_)
            if (split.vrec_type == 'D')
                drafts.push_back(split.v_rec_no);
            else if (by_note(split))
                notes.push_back(split.v_rec_no);
            else if (by_line(split))
                lines.push_back(split.v_rec_no);
        // A payment to the party and a company's note stand in every series, as its ledger of each series
        // has them; the first and a company's credit note on the party's debit side.
        std::set<int> payments;
        if (!drafts.empty())
            for (const int draft : db_.all<int>("SELECT d_rec_no FROM draft WHERE d_rec_no IN (?) AND "
                                                "dd_nature = 'O'",
                                                {db::list(drafts)}))
                payments.insert(draft);
        std::set<int> company_notes, debiting_notes, debit_notes;
        if (!notes.empty())
            for (const NoteKind& note :
                 db_.all<NoteKind>("SELECT return_no, salepur, credit_nt FROM return1 WHERE return_no IN (?) "
                                   "AND salepur IN ('L', 'X')",
                                   {db::list(notes)})) {
                if (note.salepur == 'L')
                    company_notes.insert(note.return_no);
                if (note.salepur == 'L' && note.credit_nt == 1)
                    debiting_notes.insert(note.return_no);
                if (note.salepur == 'X' && note.credit_nt != 1)
                    debit_notes.insert(note.return_no);
            }
        const auto of_note = [&](const std::set<int>& kind, const posting::SettlingSplit& split) {
            return by_note(split) && kind.contains(split.v_rec_no);
        };
        std::set<int> debit_lines;
        if (!lines.empty())
            for (const int line : db_.all<int>(
                     "SELECT v_rec_no FROM vouchar WHERE v_rec_no IN (?) AND cr_dr = 'D'", {db::list(lines)}))
                debit_lines.insert(line);
        const auto by_debit_line = [&](const posting::SettlingSplit& split) {
            return by_line(split) && debit_lines.contains(split.v_rec_no);
        };
        const auto by_payment = [&](const posting::SettlingSplit& split) {
            return split.vrec_type == 'D' && payments.contains(split.v_rec_no);
        };
        // What a purchase from the party, a payment to him or a company's note set against his items counts
        // in every series, as the purchase, the payment and the note do; against an item that the series
        // does not list, their amount stands on account below. What another series' document set against
        // such a purchase is out of this series, as that document is: the purchase stands whole here.
        std::erase_if(splits_, [&](const posting::SettlingSplit& split) {
            return split.ser_code != request_.series && split.vrec_type != 'P' && !by_payment(split) &&
                   !of_note(company_notes, split);
        });
        std::map<posting::ItemKey, int> outside;
        const auto others = [&](ItemKind kind, const std::string& table, const std::string& key,
                                const std::string& also = {}) {
            db_.each<Owner>("SELECT " + key + " AS number, ledcode FROM " + table +
                                " WHERE ledcode IN (?) AND ser_code <> ?" + also,
                            {db::list(all_codes_), request_.series}, [&](const Owner& owner) {
                                outside[{kind, owner.number}] = owner.ledcode;
                            });
        };
        // An item that reaches no account (a cancelled bill, note or return, a return off the books, a stock
        // issue or a replacement, a voucher line of neither side) is none of these: what was set against it
        // stands on account in every series already, as the advances have it.
        others(ItemKind::sale, sale_table(year_.side), "order_no",
               " AND UPPER(bil_status) <> 'X' AND COALESCE(UPPER(sale_type), '') NOT IN ('I', 'P')");
        others(ItemKind::opening_bill, "op_date", "o_rec_no");
        others(ItemKind::note, "return1", "return_no",
               " AND salepur <> 'L' AND UPPER(status) <> 'X' AND NOT " +
                   posting::returns_off_the_books("return1"));
        others(ItemKind::voucher_line, "vouchar", "v_rec_no", " AND UPPER(cr_dr) IN ('D', 'C')");
        for (const int code : all_codes_)
            outside[{ItemKind::opening_balance, code}] = code;
        // A debit note stands on the party's debit side: what it set against an item outside the series
        // neither comes off it there nor stands on account, as the series' ledger holds the note whole, and
        // so does a debit voucher line, which stays owed by what it set there. What a payment or a company's
        // credit note set against such an item stands on account on that side, as the document does.
        std::vector<posting::SettlingSplit> crediting, debiting;
        for (const posting::SettlingSplit& split : splits_)
            if (by_payment(split) || of_note(debiting_notes, split)) {
                debiting.push_back(split);
            } else if (by_debit_line(split)) {
                // One on the item's own side takes nothing of it: it stands as the line's advance already.
                if (outside.contains(split.item) && split.takes)
                    set_outside_by_lines_[split.v_rec_no] += split.amount;
            } else if (!of_note(debit_notes, split)) {
                crediting.push_back(split);
            }
        for (const auto& [settling, credits] : {std::pair{&crediting, true}, {&debiting, false}})
            for (posting::AdvanceSplit& on_account : early_splits(*settling, outside, reads_to_, credits)) {
                on_account.ser_code = request_.series;
                outside_series_.push_back(std::move(on_account));
            }
        std::erase_if(splits_,
                      [&](const posting::SettlingSplit& split) { return outside.contains(split.item); });
    }

    /// The payments, receipts, returns and notes of the run's parties that the year's carry brought over from
    /// the year before. They count in the openings alone, and a ledger of one series opens at its opening
    /// bills alone.
    void read_carried_copies() {
        const db::Value codes = db::list(all_codes_);
        for (const int number : db_.all<int>("SELECT r.return_no FROM return1 r WHERE r.ledcode IN (?) AND " +
                                                 posting::carried_return("r"),
                                             {codes}))
            carried_.emplace('R', number);
        for (const int number : db_.all<int>("SELECT d.d_rec_no FROM draft d WHERE (d.paid_by IN (?) OR "
                                             "d.paid_to IN (?)) AND " +
                                                 posting::carried_draft("d"),
                                             {codes, codes}))
            carried_.emplace('D', number);
    }

    /// Whether a document, by the letter of its splits ('R' for every return and note), is a carried copy.
    bool carried_copy(char kind, int number) const { return carried_.contains({kind, number}); }

    Decimal settled(ItemKind kind, int number) const { return settled_of(settled_, kind, number); }

    OutstandingRow item(int ledcode, const QString& number, QDate date, const QString& sorc_id) const {
        const PartyLedger& party = parties_.at(ledcode);
        return {.bill_no = number,
                .bill_no1 = number,
                .date = date,
                .inv_date = date,
                .date1 = date,
                .tr_date = date,
                .due_on = date,
                .ledcode = ledcode,
                .ledname = item_text(number, date),
                .ledname1 = party.ledname,
                .city_code = party.city_code,
                .sorc_id = sorc_id};
    }

    void add_if(OutstandingRow row) { add_if_open(rows_, std::move(row)); }

    /// The last bill date that a run lists: as on the day, less the days after which a bill falls due; by
    /// due date, every bill in the books by the day. As on the year's last day, a bill dated after it counts
    /// when every bill up to the day does.
    QDate last_bill_date() const {
        if (request_.report_on == ReportOn::DueDate || request_.due_after <= 1)
            return reads_to_;
        return as_on_.addDays(1 - request_.due_after);
    }

    QDate due_date_of(const Sale& sale) const {
        return sale_falls_due(sale.date, sale.due_on, parties_.at(sale.ledcode).cr_days);
    }

    /// The bills of the run's parties that they owe for, of the run's series (unless `of_any_series`) and
    /// salesman: stock issues and replacements owe nothing.
    db::Where owed_sales(bool of_any_series = false) const {
        db::Where where;
        where.add("s.bil_status <> 'X' AND s.sale_type NOT IN ('I', 'P') AND s.ledcode IN (?)",
                  {db::list(bill_wise_)});
        if (!all_series() && !of_any_series)
            where.add("s.ser_code = ?", {request_.series});
        if (request_.salesman)
            where.add(
                "EXISTS (SELECT 1 FROM oth_info m WHERE m.ent_type = 'SLMR' AND m.src_rec_no = s.order_no"
                " AND m.data_code = ?)",
                {*request_.salesman});
        return where;
    }

    void add_sales() {
        db::Where where = owed_sales();
        where.add("s.date <= ?", {last_bill_date()});
        const std::map<int, Decimal> returned = returned_apart();
        // The bills left open go in by date and number. They are put in that order here, not by the server,
        // which would sort every bill read though most are settled.
        std::vector<std::tuple<QDate, int, OutstandingRow>> open;
        const std::map<int, Decimal> cards = paid_by_cards(db_, year_.side, where);
        db_.each<Sale>(
            "SELECT s.order_no, s.ledcode, s.date, s.due_on, s.bill_no, s.challan_no, s.s_no, s.total, s.cash FROM " +
                sale_table(year_.side) + " s WHERE " + where.sql,
            where.values, [&](const Sale& sale) {
                // By due date a bill due on a day of its own waits for it; one due on its own day is due as
                // that day counts.
                const QDate due = due_date_of(sale);
                if (request_.report_on == ReportOn::DueDate && due != sale.date && due > as_on_)
                    return;
                // Cash below nothing was paid back to the party, as the trial balance posts it.
                Decimal paid = sale.cash + settled(ItemKind::sale, sale.order_no);
                if (const auto by_card = cards.find(sale.order_no); by_card != cards.end())
                    paid += by_card->second;
                // Goods returned on the bill but credited apart settle it; more than it left open stands on
                // account.
                const auto back = returned.find(sale.order_no);
                if (back != returned.end())
                    paid += back->second;
                // A bill settled in full makes no row, and most are: it is left before its row is made.
                if (sale.total == paid)
                    return;
                OutstandingRow row = item(
                    sale.ledcode, posting::sale_number(sale.bill_no, sale.challan_no, sale.s_no, year_.side),
                    sale.date, sale_key(sale.order_no));
                row.due_on = due;
                row.bill_amt = sale.total;
                row.paid_amt = paid;
                open.emplace_back(sale.date, sale.order_no, std::move(row));
            });
        std::ranges::sort(open, {},
                          [](const auto& bill) { return std::pair(std::get<0>(bill), std::get<1>(bill)); });
        for (auto& bill : open)
            add_if(std::move(std::get<2>(bill)));
    }

    /// The bills of the party of a return `r` that it owes for on the day: a return beside one of them
    /// settles it. Beside a bill dated later, a return is a credit of its own until that day.
    std::string own_bills() const {
        return "(SELECT s.order_no FROM " + sale_table(year_.side) +
               " s WHERE s.ledcode = r.ledcode AND s.bil_status <> 'X' AND s.sale_type NOT IN ('I', 'P')"
               " AND s.date <= ?)";
    }

    /// What the returns kept apart from their bills credited by the day, by sale, when the party of the
    /// return is the party of its sale.
    std::map<int, Decimal> returned_apart() const {
        std::map<int, Decimal> returned;
        db::Where where;
        where.add("r.date <= ? AND r.ledcode IN (?) AND r.order_no IN " + own_bills(),
                  {reads_to_, db::list(bill_wise_), reads_to_});
        for (const posting::ReturnApart& back : posting::returns_apart_from_bills(year_, where))
            returned[back.order_no] += back.credited;
        return returned;
    }

    void add_vouchers() {
        db::Where where;
        // A purchase's line to a customer reaches the customer's ledger as any other line does, and so does
        // a sale voucher's; on side B not that of a purchase not billed.
        where.add("cr_dr = 'D' AND transact NOT IN ('I', 'E') AND date <= ? AND ledcode IN (?) AND NOT " +
                      posting::of_purchase_off_side(posting::book_side(year_), "vouchar"),
                  {reads_to_, db::list(bill_wise_)});
        if (request_.salesman)
            where.add("rep_code = ?", {*request_.salesman});
        // By due date a line in her debit that bears a due date of its own (neither empty nor its own day)
        // is due on it, as the dues list takes it: after the day it is not yet due and is left out with what
        // was set against it, as a bill not yet due is. A second date of another type is no due date.
        if (request_.report_on == ReportOn::DueDate) {
            const std::string due = line_due_date("vouchar");
            where.add("(" + due + " = '' OR " + due + " = date OR " + due + " <= ?)", {as_on_});
        }
        // A line stands in the series that it names, as the series' ledger takes it.
        if (!all_series())
            where.add("ser_code = ?", {request_.series});
        // Once a purchase from the party is listed, the lines of its own voucher count in what it leaves.
        if (lists_purchases())
            where.add("NOT " + posting::stands_for_purchase("vouchar", /*as_on=*/true), {reads_to_});
        // A line that the voucher window handed over to the party's credit items (a purchase from her, her
        // credit note) is owed only by what it did not set against them: what it set is in those items, and
        // what it kept is on account as its advance.
        const std::map<int, Decimal> handed =
            bill_wise_.empty() ? std::map<int, Decimal>{} : settled_by_voucher_lines(db_, bill_wise_);
        db_.each<DatedLine>(
            "SELECT v_rec_no, ledcode, date, sec_date, dt_type, amount FROM vouchar WHERE " + where.sql +
                " ORDER BY date, v_rec_no",
            where.values, [&](const DatedLine& line) {
                OutstandingRow row =
                    item(line.ledcode, "Vouchar", line.date, "V" + QString::number(line.v_rec_no));
                row.tr_date = {};
                // A line due on a date of its own shows it, as the dues list does; it is
                // aged from its own day, as a bill is.
                if (const QDate due = line_due_date(line.sec_date, line.dt_type); due.isValid())
                    row.due_on = due;
                const auto set = handed.find(line.v_rec_no);
                const auto outside = set_outside_by_lines_.find(line.v_rec_no);
                row.bill_amt = line.amount - (set == handed.end() ? Decimal() : set->second) +
                               (outside == set_outside_by_lines_.end() ? Decimal() : outside->second);
                row.paid_amt = settled(ItemKind::voucher_line, line.v_rec_no);
                add_if(std::move(row));
            });
    }

    /// A job card billed to the party is owed from its day of delivery; nothing is set against it.
    void add_job_cards() {
        for (const posting::JobCard& card : posting::read_job_cards(year_)) {
            if (card.is_cash() || !std::ranges::binary_search(bill_wise_, card.party()) ||
                !card.del_date.isValid() || card.del_date > reads_to_)
                continue;
            const QString number = card.lab_blno.trimmed();
            OutstandingRow row = item(card.party(), number, card.del_date, job_card_key(card.jcno));
            row.bill_amt = posting::jcard_amt(card).mtotamt;
            add_if(std::move(row));
        }
    }

    void add_opening_bills() {
        const std::map<int, Decimal> used = posting::settled_by_openings(db_, bill_wise_);
        // A bill in her debit has used what it set against her credit items, but one of a note or return
        // that the books take after the day only from then (no advance stands for it until then).
        // A salesman's own bills hold no advance of the party, so what an opening bill of his stands on
        // account by, its item having stopped owing, still stands in the bill (`settled_by_openings`).
        const bool advances = !request_.salesman;
        const std::map<int, Decimal> used_by_then =
            posting::settled_by_openings(db_, bill_wise_, reads_to_, false, advances);
        // A salesman's own bills take one in her credit by what it has not used by the day, every item by its
        // day, as his dues list does: the item it was set against may be none of his bills, and what it set
        // against a later one stands on account in none of them.
        const std::map<int, Decimal> used_in_credit =
            request_.salesman ? posting::settled_by_openings(db_, bill_wise_, reads_to_, true, advances)
                              : used;
        db_.each<OpeningBill>(
            "SELECT o_rec_no, ledcode, bill_no, inv_date, due_date, amount, nature, rep_code, ser_code"
            " FROM op_date WHERE ledcode IN (?) ORDER BY ledcode, o_rec_no",
            {db::list(bill_wise_)}, [&](const OpeningBill& bill) {
                const PartyLedger& party = parties_.at(bill.ledcode);
                // A party whose opening has no side opens at nothing, its opening bills too; what other
                // documents set against them still stands, as its ledger takes those documents whole.
                OpeningBill counted = bill;
                if (!opening_side(party.opbalnat))
                    counted.amount = Decimal();
                const char nature = bill.nature == ' ' ? party.opbalnat : bill.nature;
                const bool on_account = nature == 'C';
                // A bill numbered "ADVANCE" in her debit is hers to pay like any other: the ledger holds it
                // in the opening, and the dues list lists it.
                // A salesman's own bills hold no opening bill of a party whose opening is nothing, as his
                // dues list reads none: her ledger opens at nothing, and the whole outstanding sets the bills
                // against that opening.
                if ((request_.salesman && (bill.rep_code != *request_.salesman || party.opbal.is_zero())) ||
                    (!all_series() && bill.ser_code != request_.series))
                    return;
                OutstandingRow row = item(bill.ledcode, cut(bill.bill_no.trimmed(), 15), bill.inv_date, {});
                row.due_on = bill.due_date.isValid() ? bill.due_date : bill.inv_date;
                row.in_the_books = true;
                const Decimal settled_here = settled(ItemKind::opening_bill, bill.o_rec_no);
                if (on_account) {
                    const auto found = used_in_credit.find(bill.o_rec_no);
                    set_on_account(row, counted, settled_here,
                                   found == used_in_credit.end() ? Decimal() : found->second);
                } else {
                    const auto found = used_by_then.find(bill.o_rec_no);
                    row.bill_amt = counted.amount;
                    row.paid_amt = settled_here + (found == used_by_then.end() ? Decimal() : found->second);
                }
                add_if(std::move(row));
            });
    }

    void add_opening_balances() {
        // What a bill-wise party's opening bills leave of its opening, on the customer's side: the bill
        // detail lets the clerk go on with bills short of the balance, and the ledger holds it whole.
        std::map<int, Decimal> billed;
        db_.each<OpeningBill>(
            "SELECT o_rec_no, ledcode, bill_no, inv_date, due_date, amount, nature, rep_code, ser_code"
            " FROM op_date WHERE ledcode IN (?)",
            {db::list(all_codes_)}, [&](const OpeningBill& bill) {
                const char nature = bill.nature == ' ' ? parties_.at(bill.ledcode).opbalnat : bill.nature;
                billed[bill.ledcode] += nature == 'C' ? -bill.amount : bill.amount;
            });
        std::vector<int> with_bills;
        for (const auto& [code, bills] : billed)
            with_bills.push_back(code);
        // The year's carry makes a party's opening of its bills and the documents that it brought over
        // beside them, which stand in the outstanding by what they leave open.
        const std::map<int, Decimal> carried = posting::carried_beside_openings(year_, with_bills);
        for (const auto& [code, party] : parties_) {
            const auto found = billed.find(code);
            // Bills beside an opening of nothing stand against it too, as the ledger opens the party at
            // nothing.
            if (found == billed.end() ? party.opbal <= 0 : party.opbal < 0)
                continue;
            if (found != billed.end()) {
                if (request_.salesman || !std::ranges::binary_search(bill_wise_, code) ||
                    carried.contains(code))
                    continue;
                // Where none of the bills is hers to be paid, the payment list offers the opening itself,
                // and what was set against it is paid on what the bills leave.
                if (opening_side(party.opbalnat)) {
                    OutstandingRow row = item(code, "Op.Balance", year_.settings.inf.finyr, {});
                    row.bill_amt = opening_as_debit(party.opbal, party.opbalnat) - found->second;
                    row.paid_amt =
                        settled(ItemKind::opening_balance, code) * (party.opbalnat == 'C' ? -1 : 1);
                    add_if(std::move(row));
                }
                continue;
            }
            // A credit balance carried without bills is money on account, and lowers the party's total. An
            // opening of no side counts in no book, but what was set against it still stands.
            const int sign = party.opbalnat == 'C' ? -1 : 1;
            OutstandingRow row = item(code, "Op.Balance", year_.settings.inf.finyr, {});
            row.bill_amt = opening_side(party.opbalnat) ? party.opbal * sign : Decimal();
            row.paid_amt = settled(ItemKind::opening_balance, code) * sign;
            add_if(std::move(row));
        }
    }

    void add_debit_notes() {
        db::Where where;
        where.add(
            "n.salepur = 'X' AND n.credit_nt <> 1 AND n.status <> 'X' AND n.date <= ? AND n.ledcode IN (?)",
            {reads_to_, db::list(all_codes_)});
        if (!all_series())
            where.add("n.ser_code = ?", {request_.series});
        const std::vector<Note> notes = valued_notes(db_, where);
        // A debit note that another program set against a credit note to the customer has used what it set
        // there, as the credit note has: the ledger owes neither of them on it any more.
        const std::map<int, Decimal> used =
            settled_by_returns(db_, all_codes_, /*taking_by=*/reads_to_,
                               /*taking_only=*/false, request_.series, year_.side, numbers_of(notes));
        for (const Note& note : notes) {
            OutstandingRow row = item(note.ledcode, "DN/" + QString::number(note.cn_no), note.date,
                                      return_key(note.return_no));
            row.bill_amt = note.amount;
            const auto found = used.find(note.return_no);
            row.paid_amt =
                settled(ItemKind::note, note.return_no) + (found == used.end() ? Decimal() : found->second);
            add_if(std::move(row));
        }
    }

    /// Whether the return `r` is goods sent back to the party with her credit note of a day, in SQL: it
    /// debits her from that day.
    static std::string returns_to_her() {
        return "r.salepur IN ('P', 'M') AND r.credit_nt = 1 AND r.cn_date <> '' AND r.status <> 'X'";
    }

    /// Goods sent back to her, where she sold them to us, debit her as her ledger has them: from the day of
    /// her credit note, in every series as the purchase stands there, by what they have not set against her
    /// items. A return without its credit note, or one of no day, reaches no account. A copy that the
    /// year's carry brought over stands in no series, as a series' ledger opens at its opening bills alone.
    void add_returns_to() {
        const std::vector<posting::ReturnDocument> notes = posting::read_returns(
            year_, {returns_to_her() + " AND " + posting::posted_on("r") + " <= ? AND r.ledcode IN (?)",
                    {reads_to_, db::list(all_codes_)}});
        const std::map<int, Decimal> used =
            settled_by_returns(db_, all_codes_, /*taking_by=*/{}, /*taking_only=*/false, /*series=*/0,
                               Side::A, numbers_of(notes));
        for (const posting::ReturnDocument& note : notes) {
            if (!all_series() && note.carried)
                continue;
            const QDate dated = posting::posted_on(note);
            OutstandingRow row =
                item(note.ledcode, "CN/" + note.ref_no.trimmed(), dated, return_key(note.return_no));
            const auto found = used.find(note.return_no);
            row.bill_amt =
                posting::party_amount(note, year_) - (found == used.end() ? Decimal() : found->second);
            row.paid_amt = settled(ItemKind::note, note.return_no);
            add_if(std::move(row));
        }
    }

    /// A company's credit notes to the customer raise what he owes, by what they have not set against his
    /// items on the other side nor kept as their advance (`posting::stands_beside_bills`).
    void add_credit_notes_beside_bills() {
        db::Where where;
        where.add(posting::stands_beside_bills("r") + " AND r.date <= ? AND r.ledcode IN (?)",
                  {reads_to_, db::list(all_codes_)});
        // A company's note stands in every series, as the ledger of each has it.
        if (!all_series())
            where.add("(r.ser_code = ? OR r.salepur = 'L')", {request_.series});
        const std::vector<posting::ReturnDocument> notes = posting::read_returns(year_, where);
        const std::map<int, Decimal> used =
            settled_by_returns(db_, all_codes_, /*taking_by=*/{}, /*taking_only=*/false, /*series=*/0,
                               Side::A, numbers_of(notes));
        for (const posting::ReturnDocument& note : notes) {
            if (!all_series() && note.carried)
                continue;
            OutstandingRow row =
                item(note.ledcode, "CN/" + note.ref_no.trimmed(), note.date, return_key(note.return_no));
            const auto found = used.find(note.return_no);
            row.bill_amt =
                posting::party_amount(note, year_) - (found == used.end() ? Decimal() : found->second);
            row.paid_amt = settled(ItemKind::note, note.return_no);
            add_if(std::move(row));
        }
    }

    /// Another party's notes that name the customer: a debit is owed as a debit note is, a credit stands on
    /// account with the unadjusted entries. They stand in every series, whatever series they name, as her
    /// ledger of each series takes them.
    void add_notes_against() {
        for (const NoteAgainst& note : notes_against(year_, all_codes_, reads_to_)) {
            const QString sorc_id = return_key(note.return_no);
            if (!note.credits) {
                OutstandingRow row = item(note.ledcode, "DN/" + note.ref_no, note.date, sorc_id);
                row.bill_amt = note.amount;
                add_if(std::move(row));
            } else if (request_.with_unadjusted) {
                OutstandingRow row = item(note.ledcode, {}, note.date, sorc_id);
                row.ledname =
                    cut(QString(17, ' ') + "CN    " + pad_right(note.ref_no, 16) + dd_mm(note.date), 35);
                row.bill_no = "CN    ";
                row.inv_date = row.tr_date = {};
                row.date1 = year_.settings.inf.finyr1;
                set_unadjusted(row, note.amount, 0);
                add_if(std::move(row));
            }
        }
    }

    /// The bills dated after the day that the run would list on it, by their keys, with their parties. A
    /// run of one series lists its own bills, debit notes and voucher lines, and the company's credit notes
    /// that stand beside bills; every run lists the goods sent back to her that her credit note dates after
    /// the day (`add_returns_to`).
    std::map<posting::ItemKey, int> later_bills() const {
        std::map<posting::ItemKey, int> bills;
        db::Where where = owed_sales();
        where.add("s.date > ?", {reads_to_});
        db_.each<Owner>("SELECT s.order_no AS number, s.ledcode FROM " + sale_table(year_.side) +
                            " s WHERE " + where.sql,
                        where.values, [&](const Owner& bill) {
                            bills[{ItemKind::sale, bill.number}] = bill.ledcode;
                        });
        db_.each<Owner>("SELECT v_rec_no AS number, ledcode FROM vouchar WHERE cr_dr = 'D' AND date > ? AND "
                        "ledcode IN (?) AND (? = 0 OR ser_code = ?) AND NOT " +
                            posting::of_purchase_off_side(posting::book_side(year_), "vouchar") +
                            (lists_purchases() ? " AND NOT " + posting::stands_for_purchase("vouchar") : ""),
                        {reads_to_, db::list(bill_wise_), request_.series, request_.series},
                        [&](const Owner& line) {
                            bills[{ItemKind::voucher_line, line.number}] = line.ledcode;
                        });
        db_.each<Owner>(
            "SELECT return_no AS number, ledcode FROM return1 WHERE salepur = 'X' AND credit_nt <> 1 "
            "AND status <> 'X' AND date > ? AND ledcode IN (?) AND (? = 0 OR ser_code = ?)",
            {reads_to_, db::list(all_codes_), request_.series, request_.series}, [&](const Owner& note) {
                bills[{ItemKind::note, note.number}] = note.ledcode;
            });
        // A company's credit note to the customer stands beside her bills, in every series.
        db_.each<Owner>("SELECT r.return_no AS number, r.ledcode FROM return1 r WHERE " +
                            posting::stands_beside_bills("r") +
                            " AND r.status <> 'X' AND r.date > ? AND r.ledcode IN (?)",
                        {reads_to_, db::list(all_codes_)}, [&](const Owner& note) {
                            bills[{ItemKind::note, note.number}] = note.ledcode;
                        });
        db_.each<Owner>("SELECT r.return_no AS number, r.ledcode FROM return1 r WHERE " + returns_to_her() +
                            " AND " + posting::posted_on("r") + " > ? AND r.ledcode IN (?)",
                        {reads_to_, db::list(all_codes_)}, [&](const Owner& back) {
                            bills[{ItemKind::note, back.number}] = back.ledcode;
                        });
        return bills;
    }

    /// On the billed side, the bills of the run's parties that only the other side holds, or whose copy there
    /// is not the party's bill: cancelled, a stock issue or a replacement, or given to another party by
    /// another program. A receipt or a note is the same on both sides, and what it set against such a bill
    /// stands on account there, as the billed side's ledger credits the party with it and charges the bill to
    /// no one of hers; nor does it pay anything of the copy that another party owes. In a run of one series
    /// so too for such a bill of any series: the side holds no copy of hers to name one, and what the series'
    /// own documents set against it is all that the run still takes.
    std::map<posting::ItemKey, int> bills_not_billed() const {
        std::map<posting::ItemKey, int> bills;
        if (year_.side != Side::B)
            return bills;
        db::Where where = owed_sales(/*of_any_series=*/true);
        where.add(posting::not_its_partys_bill_on_side_b("s"));
        db_.each<Owner>("SELECT s.order_no AS number, s.ledcode FROM c_order s WHERE " + where.sql,
                        where.values, [&](const Owner& bill) {
                            bills[{ItemKind::sale, bill.number}] = bill.ledcode;
                        });
        return bills;
    }

    void add_advances() {
        const QDate year_end = year_.settings.inf.finyr1;
        std::vector<posting::AdvanceSplit> advances =
            Advances::of(db_, bill_wise_, reads_to_, &looked_up_).splits;
        if (!all_series())
            put_in_their_bills_series(advances);
        // What was set against a later bill stands on account until the bill's day, in the bill's series,
        // and what was set against a bill that the side does not hold, always.
        std::map<posting::ItemKey, int> on_account = later_bills();
        on_account.insert(not_billed_.begin(), not_billed_.end());
        for (posting::AdvanceSplit& early :
             early_splits(splits_, on_account, reads_to_, /*credits_party=*/true)) {
            early.ser_code = request_.series;
            advances.push_back(std::move(early));
        }
        advances.insert(advances.end(), outside_series_.begin(), outside_series_.end());
        // What a payment or a voucher line set against a purchase from the party dated after the day, or one
        // that the side does not hold, stands on account beside that payment or line, the line's in its own
        // series.
        if (lists_purchases())
            std::ranges::move(
                early_splits(splits_, purchases_not_listed(), reads_to_, /*credits_party=*/false),
                std::back_inserter(advances));
        // So does what a company's credit note set against one of the party's credit voucher lines dated
        // after the day, which the run lists with the unadjusted entries from the line's day.
        if (request_.with_unadjusted)
            std::ranges::move(early_splits(splits_, later_credit_lines(), reads_to_, /*credits_party=*/false),
                              std::back_inserter(advances));
        // And what a payment to the party, a debit voucher line or her company's credit note set against one
        // of her credit notes or returns dated after the day, which the run lists with the unadjusted entries
        // from its day only.
        if (request_.with_unadjusted)
            for (posting::AdvanceSplit& early :
                 early_splits(debiting_splits(), later_credits(), reads_to_, /*credits_party=*/false)) {
                early.ser_code = request_.series;
                advances.push_back(std::move(early));
            }
        const std::set<int> company_notes = company_notes_of(advances);
        for (const posting::AdvanceSplit& advance : advances) {
            // A salesman's own bills hold each of his opening bills by what it has not used by the day
            // (`add_opening_bills`): what one set against a later item stands on account in none of them.
            if (request_.salesman && advance.vrec_type == 'O')
                continue;
            // A payment's advance and a company's note's stand in every series, as the payment and the note
            // do, and so does money paid or taken through the party's account, which her ledger of each
            // series takes whatever series it names; a carried copy's in none.
            const bool payment = advance.vrec_type == 'D' && (!advance.credits_party || advance.through);
            const bool company_note = advance.vrec_type == 'R' && company_notes.contains(advance.v_rec_no);
            if (!all_series() && ((advance.ser_code != request_.series && !payment && !company_note) ||
                                  carried_copy(advance.vrec_type, advance.v_rec_no)))
                continue;
            const DocumentKey document = advance.document();
            OutstandingRow row = item(advance.ledcode, "Advance", advance.entry_date,
                                      document.is_blank() ? "" : document.text());
            row.date1 = year_end;
            Advances::set_amounts(row, advance, /*bills_on_credit=*/false);
            add_if(std::move(row));
        }
    }

    /// In a run of one series, the company's notes among the documents of `advances`.
    std::set<int> company_notes_of(const std::vector<posting::AdvanceSplit>& advances) const {
        std::vector<int> notes;
        if (!all_series())
            for (const posting::AdvanceSplit& advance : advances)
                if (advance.vrec_type == 'R')
                    notes.push_back(advance.v_rec_no);
        if (notes.empty())
            return {};
        const std::vector<int> found = db_.all<int>(
            "SELECT return_no FROM return1 WHERE return_no IN (?) AND salepur = 'L'", {db::list(notes)});
        return {found.begin(), found.end()};
    }

    /// The credit voucher lines of the run's parties dated after the day, of the run's series, by their keys,
    /// with their parties.
    std::map<posting::ItemKey, int> later_credit_lines() const {
        std::map<posting::ItemKey, int> lines;
        db_.each<Owner>(
            "SELECT v_rec_no AS number, ledcode FROM vouchar WHERE cr_dr = 'C' AND transact NOT IN "
            "('I', 'E') AND date > ? AND ledcode IN (?) AND (? = 0 OR ser_code = ?) AND NOT " +
                posting::of_purchase_off_side(posting::book_side(year_), "vouchar"),
            {reads_to_, db::list(bill_wise_), request_.series, request_.series}, [&](const Owner& line) {
                lines[{ItemKind::voucher_line, line.number}] = line.ledcode;
            });
        return lines;
    }

    /// The purchases from the run's parties that the run does not list on the day: dated after it, or, on
    /// side B, not billed.
    std::map<posting::ItemKey, int> purchases_not_listed() const {
        std::map<posting::ItemKey, int> purchases;
        const auto add = [&](const std::string& sql, const db::Values& values) {
            db_.each<Owner>(sql, values, [&](const Owner& bill) {
                purchases[{ItemKind::purchase, bill.number}] = bill.ledcode;
            });
        };
        add("SELECT pno AS number, ledcode FROM purchase WHERE " + owed_purchases(">"),
            {db::list(bill_wise_), reads_to_});
        if (year_.side == Side::B)
            add("SELECT pno AS number, ledcode FROM purchase WHERE ledcode IN (?) AND NOT " +
                    posting::held_on(year_.side, "purchase"),
                {db::list(bill_wise_)});
        return purchases;
    }

    /// What the party sold us, where the purchase window lists customers too, is owed to him as his ledger
    /// credits it: by what its cash or voucher, what it set against his bills and what is set against it
    /// leave, from the day it was received. In a run of one series a purchase booked through its voucher
    /// owes what that voucher's lines of the series leave, as the series' ledger takes those lines alone.
    void add_purchases_from() {
        if (bill_wise_.empty())
            return;
        const std::map<int, Decimal> set_by_bills = posting::settled_by_purchases(db_, bill_wise_);
        db_.each<Bought>("SELECT pno, ledcode, invno, invrcvdt, invval, " +
                             posting::paid_beside_settlements("purchase", /*as_on=*/true, request_.series) +
                             " AS cash FROM purchase WHERE " + owed_purchases("<=") + " ORDER BY pno",
                         {reads_to_, db::list(bill_wise_), reads_to_}, [&](const Bought& purchase) {
                             OutstandingRow row =
                                 item(purchase.ledcode, cut(purchase.invno.trimmed(), 15), purchase.invrcvdt,
                                      "P" + QString::number(purchase.pno));
                             row.date1 = year_.settings.inf.finyr1;
                             const auto set = set_by_bills.find(purchase.pno);
                             set_unadjusted(row, purchase.invval,
                                            purchase.cash + settled(ItemKind::purchase, purchase.pno) +
                                                (set == set_by_bills.end() ? Decimal() : set->second));
                             add_if(std::move(row));
                         });
    }

    /// The credit notes and returns that the run lists among the unadjusted entries: of the day or before it
    /// (`dated` "<="), or after it (">").
    db::Where unadjusted_credits(std::string_view dated) const {
        db::Where where;
        where.add(
            posting::posted_on("r") + " " + std::string(dated) +
                " ? AND r.ledcode IN (?) AND (r.salepur IN ('S', 'C') AND r.credit_nt = 1 AND r.eff_ac = 'Y'"
                " AND r.cn_date <> '' OR r.salepur = 'X' AND r.credit_nt = 1 OR r.salepur = 'L' AND r.credit_nt <> 1"
                " OR r.salepur = 'J' AND r.with_bill <> 'Y'"
                " AND r.order_no NOT IN " +
                own_bills() + ")",
            {reads_to_, db::list(all_codes_), reads_to_});
        // A return beside a bill goes by the bill's series, as its ledger of a series takes it.
        if (!all_series())
            where.add("(r.salepur <> 'J' AND (r.ser_code = ? OR r.salepur = 'L') OR r.salepur = 'J' AND " +
                          posting::series_of_its_bill(year_.side, "r") + " = ?)",
                      {request_.series, request_.series});
        return where;
    }

    /// The splits made by the documents that debit the party and keep what they do not set against items on
    /// account: her payments, the debit voucher lines and her company's credit notes to us.
    std::vector<posting::SettlingSplit> debiting_splits() const {
        std::vector<int> drafts, lines, notes;
        for (const posting::SettlingSplit& split : splits_)
            if (split.vrec_type == 'D')
                drafts.push_back(split.v_rec_no);
            else if (split.vrec_type == 'R' || split.vrec_type == 'B' || split.vrec_type == 'C')
                notes.push_back(split.v_rec_no);
            else if (by_line(split))
                lines.push_back(split.v_rec_no);
        enum class By { draft, line, note };
        std::set<std::pair<By, int>> debiting;
        if (!drafts.empty())
            for (const int draft :
                 db_.all<int>("SELECT d_rec_no FROM draft WHERE d_rec_no IN (?) AND dd_nature = 'O'",
                              {db::list(drafts)}))
                debiting.insert({By::draft, draft});
        if (!lines.empty())
            for (const int line : db_.all<int>(
                     "SELECT v_rec_no FROM vouchar WHERE v_rec_no IN (?) AND cr_dr = 'D'", {db::list(lines)}))
                debiting.insert({By::line, line});
        if (!notes.empty())
            for (const int note :
                 db_.all<int>("SELECT return_no FROM return1 WHERE return_no IN (?) AND salepur = 'L' AND"
                              " credit_nt = 1 AND status <> 'X'",
                              {db::list(notes)}))
                debiting.insert({By::note, note});
        const auto by = [&](const posting::SettlingSplit& split) {
            return split.vrec_type == 'D'                                                       ? By::draft
                   : split.vrec_type == 'R' || split.vrec_type == 'B' || split.vrec_type == 'C' ? By::note
                                                                                                : By::line;
        };
        std::vector<posting::SettlingSplit> found;
        for (const posting::SettlingSplit& split : splits_)
            if ((split.vrec_type == 'D' || by_line(split) || by(split) == By::note) &&
                debiting.contains({by(split), split.v_rec_no}))
                found.push_back(split);
        return found;
    }

    /// The credit notes and returns of the run's parties dated after the day, by their keys, with their
    /// parties.
    std::map<posting::ItemKey, int> later_credits() const {
        std::map<posting::ItemKey, int> notes;
        const db::Where where = unadjusted_credits(">");
        db_.each<Owner>("SELECT r.return_no AS number, r.ledcode FROM return1 r WHERE r.status <> 'X' AND " +
                            where.sql,
                        where.values, [&](const Owner& note) {
                            notes[{ItemKind::note, note.number}] = note.ledcode;
                        });
        return notes;
    }

    /// The party's credit notes and returns that are not wholly set against its bills, by what they leave
    /// unset: those never used, and the rest of those used in part. A return beside a bill of another
    /// party is one of them.
    void add_unadjusted_credits() {
        const db::Where where = unadjusted_credits("<=");
        const std::vector<posting::ReturnDocument> notes = posting::read_returns(year_, where);
        const std::map<int, Decimal> used =
            settled_by_returns(db_, all_codes_, /*taking_by=*/{}, /*taking_only=*/false, /*series=*/0,
                               Side::A, numbers_of(notes));
        // A company's debit note to a customer has used only what takes from its items, as a supplier's has
        // (`posting::takes_from_item`): set against a purchase from her, or kept as its advance, it moves no
        // figure and stands whole, as the ledger credits her.
        const std::map<int, Decimal> taken =
            settled_by_returns(db_, all_codes_, /*taking_by=*/{}, /*taking_only=*/true, /*series=*/0, Side::A,
                               numbers_of(notes));
        const QDate year_end = year_.settings.inf.finyr1;
        for (const posting::ReturnDocument& note : notes) {
            if (!all_series() && note.carried)
                continue;
            const QDate dated = posting::posted_on(note);
            OutstandingRow row = item(note.ledcode, {}, dated, return_key(note.return_no));
            row.ledname =
                cut(QString(17, ' ') + "CN    " + pad_right(note.ref_no, 16) + dd_mm(note.date), 35);
            row.bill_no = "CN    ";
            row.inv_date = row.tr_date = {};
            row.date1 = year_end;
            const std::map<int, Decimal>& of_note =
                note.salepur == ReturnKind::CompanyNote && !note.is_credit_note() ? taken : used;
            const auto found = of_note.find(note.return_no);
            set_unadjusted(row, posting::party_amount(note, year_),
                           (found == of_note.end() ? Decimal() : found->second) +
                               settled(ItemKind::note, note.return_no));
            add_if(std::move(row));
        }
    }

    const ChosenParty* entry_of(int ledcode) const {
        const auto found = entries_.find(ledcode);
        return found == entries_.end() ? nullptr : found->second;
    }

    void add_headings_and_totals() {
        std::vector<OutstandingRow> added;
        each_party(rows_, [&](auto begin, auto end) {
            const ChosenParty* entry = entry_of(begin->ledcode);
            if (several_)
                added.push_back(heading_of(begin->ledcode, begin->ledname1, entry ? entry->address1 : "",
                                           entry ? entry->city_name : ""));
            OutstandingRow total{.kind = RowKind::Total,
                                 .ledcode = begin->ledcode,
                                 .ledname1 = begin->ledname1,
                                 .city_code = begin->city_code};
            for (auto row = begin; row != end; ++row)
                total.tot_dues += row->outstanding();
            const QString count = pad_left(QString::number(end - begin), 4);
            if (several_)
                total.ledname = QString(14, ' ') + "Total :- " + count + " Inv.";
            else
                total.bill_no1 = "Total-" + count + " Inv";
            added.push_back(std::move(total));
        });
        rows_.insert(rows_.end(), added.begin(), added.end());
    }

    /// Parties without a print order of their own stand among those of order 500.
    void set_print_orders() {
        constexpr int unordered = 500;
        for (OutstandingRow& row : rows_) {
            const ChosenParty* entry = entry_of(row.ledcode);
            row.prn_order = entry && entry->prn_order != 0 ? entry->prn_order : unordered;
        }
    }

    /// The books on the side that they are kept on, which the company may fix whatever the user works on.
    const Year year_;
    db::Connection& db_;
    const OutstandingRequest& request_;
    QDate as_on_;
    /// The last day whose documents count: as on the year's last day, those dated after it count on it too.
    QDate reads_to_;
    Ageing ageing_;
    std::map<int, PartyLedger> parties_;
    bool several_;
    /// Both in the order of their codes, as the parties are read.
    std::vector<int> all_codes_, bill_wise_;
    std::map<int, const ChosenParty*> entries_;
    std::vector<posting::SettlingSplit> splits_;
    posting::SplitLookups looked_up_; ///< what the reading of the splits looked up, for the advances
    std::map<posting::ItemKey, Decimal> settled_;
    std::map<posting::ItemKey, int> not_billed_; ///< `bills_not_billed`, read once a run
    /// In a run of one series, what its documents set against items outside it, which stands on account.
    std::vector<posting::AdvanceSplit> outside_series_;
    /// In a run of one series, what the series' debit voucher lines set against items outside it, by line.
    std::map<int, Decimal> set_outside_by_lines_;
    /// In a run of one series, the carried copies among the parties' documents, by kind and number.
    std::set<std::pair<char, int>> carried_;
    std::vector<OutstandingRow> rows_;
};

} // namespace

Outstanding customer_outstanding(const Year& year, const OutstandingRequest& request) {
    if (request.parties.empty())
        return {};
    return CustomerBuild(year, request).run();
}

void save_print_orders(db::Connection& db, const std::vector<std::pair<int, int>>& orders) {
    if (orders.empty())
        return;
    db::Transaction transaction(db);
    for (const auto& [ledcode, order] : orders)
        db.exec("UPDATE led_dbf SET prn_order = ? WHERE ledcode = ?", {order, ledcode});
    transaction.commit();
}

} // namespace outstanding
