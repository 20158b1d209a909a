#include "core/text.h"
#include "db/transaction.h"
#include "dues/outstanding/outstanding.h"
#include "dues/outstanding/rows.h"
#include "posting/adjustment/settlements.h"
#include "posting/job_cards.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/returns.h"
#include "posting/scope.h"
#include "session/document_key.h"
#include "session/sale_due.h"
#include "session/side_tables.h"

#include <numeric>
#include <set>

namespace outstanding {

namespace {

using posting::ItemKind;

struct Purchase {
    int pno = 0;
    int ledcode = 0;
    QString invno;
    QDate invsedt, invrcvdt, lr_date, due_date;
    Decimal invval, cash;
    QString chq_dd_no;
};
DB_ROW(Purchase, pno, ledcode, invno, invsedt, invrcvdt, lr_date, due_date, invval, cash, chq_dd_no)

/// A sale billed to the party, with what its cash and cards paid on it.
struct Sold {
    int order_no = 0;
    int ledcode = 0;
    QString bill_no;
    QDate date;
    Decimal total, cash;
};
DB_ROW(Sold, order_no, ledcode, bill_no, date, total, cash)

class SupplierBuild {
public:
    SupplierBuild(const Year& year, const OutstandingRequest& request)
        : year_(year), db_(year.db),
          as_on_(request.as_on.isValid() ? request.as_on : year.settings.inf.finyr1),
          reads_to_(year.settings.counts_up_to(as_on_)), ageing_(Ageing::of(year, as_on_)),
          side_(posting::book_side(year)), parties_(read_parties(db_, request.parties)),
          codes_(codes_of(parties_)), several_(parties_.size() > 1), indent_(several_ ? "   " : ""),
          with_unadjusted_(request.with_unadjusted) {}

    Outstanding run() {
        const db::Snapshot snapshot(db_);
        // Of the sales, nearly all of them billed to customers, only those billed to the run's parties count.
        const posting::OwnBillsOnly own_sales{.kind = ItemKind::sale, .parties = codes_};
        splits_ =
            posting::settling_splits(db_,
                                     {ItemKind::purchase, ItemKind::sale, ItemKind::voucher_line,
                                      ItemKind::note, ItemKind::opening_bill, ItemKind::opening_balance},
                                     {}, &looked_up_, &own_sales);
        keep_the_sides_splits();
        not_billed_ = sales_not_billed();
        std::vector<posting::SettlingSplit> on_bills_held = splits_;
        std::erase_if(on_bills_held,
                      [&](const posting::SettlingSplit& split) { return not_billed_.contains(split.item); });
        settled_ = posting::settled_on(on_bills_held, reads_to_);
        for (const posting::SettlingSplit& split : splits_)
            // A split of another account's document takes nothing from the purchase
            // (`posting::joins_own_party`), and is still named in the warning.
            if (split.item.kind == ItemKind::purchase && posting::counts_on(split, reads_to_))
                purchases_settled_[split.item.number].push_back(&split);
        add_purchases();
        add_vouchers();
        add_debit_notes();
        add_credit_notes_to();
        add_notes_against();
        if (with_unadjusted_) {
            add_unadjusted_credits();
            add_unadjusted_lines(
                db_, rows_, codes_, 'D', reads_to_, side_, settled_, [&](const VoucherLine& line) {
                    OutstandingRow row = item(line.ledcode, "V" + QString::number(line.v_rec_no));
                    row.ledname = indent_ + pad_right("Vouchar", 15) + "   " + dd_mm(line.date);
                    row.bill_no = row.bill_no1 = "Vouchar";
                    row.date = row.inv_date = row.due_on = line.date;
                    row.date1 = year_.settings.inf.finyr1;
                    return row;
                });
            add_job_cards();
            add_sales_to();
            add_returns_from();
        }
        add_openings();
        add_advances();
        for (OutstandingRow& row : rows_)
            if (row.kind == RowKind::Item)
                ageing_.age(row);
        sort_rows(rows_);
        if (several_)
            add_headings_and_totals();
        return {std::move(rows_), warning_, several_};
    }

private:
    /// On side B the purchases not billed stand in no account, as the side's ledgers and trial balance have
    /// it: what a payment, note or voucher line set against one of them is on account beside that document,
    /// as its advance is, and what one of them set against the supplier's debit items pays nothing of them.
    void keep_the_sides_splits() {
        if (side_ == Side::A)
            return;
        std::map<posting::ItemKey, int> unbilled;
        db_.each<Owner>("SELECT p.pno AS number, p.ledcode FROM purchase p WHERE p.ledcode IN (?) AND NOT " +
                            posting::held_on(side_, "p"),
                        {db::list(codes_)}, [&](const Owner& bill) {
                            unbilled[{ItemKind::purchase, bill.number}] = bill.ledcode;
                        });
        if (unbilled.empty())
            return;
        off_side_ = early_splits(splits_, unbilled, reads_to_, /*credits_party=*/false);
        std::erase_if(splits_,
                      [&](const posting::SettlingSplit& split) { return unbilled.contains(split.item); });
        posting::drop_splits_of_purchases_off_side(db_, side_, splits_);
    }

    Decimal settled(ItemKind kind, int number) const { return settled_of(settled_, kind, number); }

    OutstandingRow item(int ledcode, const QString& sorc_id) const {
        const PartyLedger& party = parties_.at(ledcode);
        return {
            .ledcode = ledcode, .ledname1 = party.ledname, .city_code = party.city_code, .sorc_id = sorc_id};
    }

    void add_if(OutstandingRow row) { add_if_open(rows_, std::move(row)); }

    /// Goods taken back, a stock receipt and a purchase of type A owe nothing, as the books have them. A bill
    /// set against the supplier's items on the other side is paid by what it set, from its own day.
    void add_purchases() {
        const std::map<int, Decimal> set_by_bills = posting::settled_by_purchases(db_, codes_);
        db_.each<Purchase>(
            "SELECT pno, ledcode, invno, invsedt, invrcvdt, lr_date, due_date, invval, " +
                posting::paid_beside_settlements("purchase", /*as_on=*/true) +
                " AS cash, chq_dd_no FROM purchase WHERE invrcvdt <= ? AND inv_type NOT IN ('G', 'R') AND pur_type <> 'A' AND inv_stat <> 'X' "
                "AND ledcode IN (?) AND " +
                posting::held_on(side_, "purchase") + " ORDER BY pno",
            {reads_to_, reads_to_, db::list(codes_)}, [&](const Purchase& purchase) {
                OutstandingRow row = item(purchase.ledcode, "P" + QString::number(purchase.pno));
                row.ledname = indent_ + pad_right(cut(purchase.invno, 15), 15) + "   " +
                              dd_mm(purchase.invsedt) + "   " + dd_mm(purchase.invrcvdt);
                row.bill_no1 = purchase.invno;
                row.date = row.date1 = purchase.invrcvdt;
                row.inv_date = purchase.invsedt;
                row.tr_date = purchase.lr_date;
                row.due_on = purchase.due_date.isValid() ? purchase.due_date : purchase.invrcvdt;
                row.chq_no = purchase.chq_dd_no;
                row.bill_amt = purchase.invval;
                const auto set = set_by_bills.find(purchase.pno);
                row.paid_amt = purchase.cash + settled(ItemKind::purchase, purchase.pno) +
                               (set == set_by_bills.end() ? Decimal() : set->second);
                warn_of_other_accounts(purchase);
                add_if(std::move(row));
            });
    }

    /// Notes down each settlement of a purchase whose document belongs to another account.
    void warn_of_other_accounts(const Purchase& purchase) {
        if (!purchases_settled_.contains(purchase.pno))
            return;
        for (const posting::SettlingSplit* split : purchases_settled_.at(purchase.pno))
            if (std::string_view("RBDO").find(split->vrec_type) != std::string_view::npos &&
                split->account != purchase.ledcode)
                warning_ += (warning_.isEmpty() ? "" : "\r") + split->reference;
    }

    /// The credit lines that stand by themselves on the day: all but those counted in a purchase shown. A
    /// line that the voucher window handed over to the supplier's items (a receipt from him) is owed only by
    /// what it did not set against them: what it set is in those items, and what it kept is on account as its
    /// advance. A line due on a date of its own shows it, as the dues list and the customers' outstanding
    /// do; it is aged from its own day, as a bill is.
    void add_vouchers() {
        const std::map<int, Decimal> handed = settled_by_voucher_lines(db_, codes_);
        db_.each<DatedLine>(
            "SELECT v_rec_no, ledcode, date, sec_date, dt_type, amount FROM vouchar v WHERE cr_dr = 'C' AND "
            "date <= ? AND NOT " +
                posting::stands_for_purchase("v", /*as_on=*/true) + " AND NOT " +
                posting::of_purchase_off_side(side_, "v") +
                " AND transact NOT IN ('I', 'E') AND ledcode IN (?) ORDER BY ledcode, v_rec_no",
            {reads_to_, reads_to_, db::list(codes_)}, [&](const DatedLine& line) {
                OutstandingRow row = item(line.ledcode, "V" + QString::number(line.v_rec_no));
                row.ledname = indent_ + pad_right("Vouchar", 15) + "   " + dd_mm(line.date);
                row.bill_no = row.bill_no1 = "Vouchar";
                row.date = row.inv_date = row.date1 = line.date;
                const QDate due = line_due_date(line.sec_date, line.dt_type);
                row.due_on = due.isValid() ? due : line.date;
                const auto set = handed.find(line.v_rec_no);
                row.bill_amt = line.amount - (set == handed.end() ? Decimal() : set->second);
                row.paid_amt = settled(ItemKind::voucher_line, line.v_rec_no);
                add_if(std::move(row));
            });
    }

    void add_debit_notes() {
        const db::Where where{"n.salepur = 'L' AND n.credit_nt <> 1 AND n.status <> 'X' AND n.date <= ? AND "
                              "n.ledcode IN (?)",
                              {reads_to_, db::list(codes_)}};
        // What the supplier's debit note was set against (a credit note of his, by another program) it has
        // used.
        const std::vector<Note> notes = valued_notes(db_, where);
        const std::map<int, Decimal> used =
            settled_by_returns(db_, codes_, /*taking_by=*/reads_to_, /*taking_only=*/false, /*series=*/0,
                               Side::A, numbers_of(notes));
        for (const Note& note : notes) {
            OutstandingRow row = item(note.ledcode, "R" + QString::number(note.return_no));
            const QString number = "DN/" + note.ref_no.trimmed();
            // A note typed without the supplier's own date ages from its entry. It is in the books from its
            // entry, as his ledger takes it, so one whose own date is later is of the day until then.
            const QDate dated = note.doc_date.isValid() ? note.doc_date : note.date;
            row.in_the_books = true;
            row.ledname = indent_ + pad_right(number, 15) + "   " + dd_mm(dated) + "   " + dd_mm(dated);
            row.bill_no1 = number;
            row.date = row.inv_date = row.date1 = dated;
            row.tr_date = row.due_on = note.date;
            row.bill_amt = note.amount;
            const auto found = used.find(note.return_no);
            row.paid_amt =
                settled(ItemKind::note, note.return_no) + (found == used.end() ? Decimal() : found->second);
            add_if(std::move(row));
        }
    }

    /// Our credit notes to the supplier raise what we owe him. No adjustment list offers one as an item, so
    /// what it has not set against his debit items, nor kept as its advance, stands on account beside his
    /// bills (`posting::stands_beside_bills`).
    void add_credit_notes_to() {
        const std::vector<posting::ReturnDocument> notes = posting::read_returns(
            year_, {posting::stands_beside_bills("r") + " AND r.date <= ? AND r.ledcode IN (?)",
                    {reads_to_, db::list(codes_)}});
        const std::map<int, Decimal> used = settled_by_returns(
            db_, codes_, /*taking_by=*/{}, /*taking_only=*/false, /*series=*/0, Side::A, numbers_of(notes));
        for (const posting::ReturnDocument& note : notes) {
            OutstandingRow row = item(note.ledcode, "R" + QString::number(note.return_no));
            const QString number = "CN/" + note.ref_no.trimmed();
            row.ledname =
                indent_ + pad_right(number, 15) + "   " + dd_mm(note.date) + "   " + dd_mm(note.date);
            row.bill_no1 = number;
            row.date = row.inv_date = row.date1 = row.tr_date = row.due_on = note.date;
            const auto found = used.find(note.return_no);
            row.bill_amt =
                posting::party_amount(note, year_) - (found == used.end() ? Decimal() : found->second);
            row.paid_amt = settled(ItemKind::note, note.return_no);
            add_if(std::move(row));
        }
    }

    /// Another party's notes that name the supplier: a credit is owed as his debit note is, a debit stands on
    /// account with the unadjusted entries.
    void add_notes_against() {
        for (const NoteAgainst& note : notes_against(year_, codes_, reads_to_)) {
            OutstandingRow row = item(note.ledcode, "R" + QString::number(note.return_no));
            if (note.credits) {
                const QString number = "DN/" + note.ref_no;
                row.ledname =
                    indent_ + pad_right(number, 15) + "   " + dd_mm(note.date) + "   " + dd_mm(note.date);
                row.bill_no1 = number;
                row.date = row.inv_date = row.date1 = row.tr_date = row.due_on = note.date;
                row.bill_amt = note.amount;
            } else if (with_unadjusted_) {
                row.ledname =
                    cut(QString(17, ' ') + "CN    " + pad_right(note.ref_no, 16) + dd_mm(note.date), 35);
                row.bill_no = "CN    ";
                row.date = row.due_on = note.date;
                row.date1 = year_.settings.inf.finyr1;
                set_unadjusted(row, note.amount, 0);
            } else {
                continue;
            }
            add_if(std::move(row));
        }
    }

    /// Whether the return or note `note` is a credit note or return to the supplier or our debit note to him,
    /// in SQL: one of his debit items, listed with the unadjusted entries from the day the books take it.
    static std::string unadjusted_credit(const std::string& note) {
        return "(" + note + ".credit_nt = 1 AND (" + note + ".salepur = 'L' OR " + note +
               ".salepur IN ('P', 'M') AND " + note + ".cn_date <> '') OR " + note + ".salepur = 'X' AND " +
               note + ".credit_nt <> 1)";
    }

    /// The credit notes and returns to the supplier, and our debit notes to him, that are not wholly set
    /// against its bills, by what they leave unset: those never used, and the rest of those used in part.
    void add_unadjusted_credits() {
        const QDate year_end = year_.settings.inf.finyr1;
        const std::vector<posting::ReturnDocument> notes = posting::read_returns(
            year_, {unadjusted_credit("r") + " AND " + posting::posted_on("r") + " <= ? AND r.ledcode IN (?)",
                    {reads_to_, db::list(codes_)}});
        const std::map<int, Decimal> used = settled_by_returns(
            db_, codes_, /*taking_by=*/{}, /*taking_only=*/false, /*series=*/0, Side::A, numbers_of(notes));
        // Our debit note to him has used only what takes from its items (`posting::takes_from_item`): set
        // against a sale billed to him it moves no figure and stands whole, as the ledger debits him.
        const std::map<int, Decimal> taken = settled_by_returns(
            db_, codes_, /*taking_by=*/{}, /*taking_only=*/true, /*series=*/0, Side::A, numbers_of(notes));
        for (const posting::ReturnDocument& note : notes) {
            OutstandingRow row = item(note.ledcode, "R" + QString::number(note.return_no));
            row.ledname =
                cut(QString(17, ' ') + "CN    " + pad_right(note.ref_no, 16) + dd_mm(note.date), 35);
            row.bill_no = "CN    ";
            row.date = row.due_on = posting::posted_on(note);
            row.date1 = year_end;
            const std::map<int, Decimal>& of_note =
                note.salepur == ReturnKind::PartyNote && !note.is_credit_note() ? taken : used;
            const auto found = of_note.find(note.return_no);
            // Our debit note to him is one of his debit items too, which his receipts and our credit notes
            // to him may settle.
            set_unadjusted(row, posting::party_amount(note, year_),
                           (found == of_note.end() ? Decimal() : found->second) +
                               settled(ItemKind::note, note.return_no));
            add_if(std::move(row));
        }
    }

    /// A job card billed to a supplier charges him from its day of delivery, as his ledger does; nothing is
    /// set against it, so it stands whole beside his bills, as a debit voucher line to him does.
    void add_job_cards() {
        const QDate year_end = year_.settings.inf.finyr1;
        for (const posting::JobCard& card : posting::read_job_cards(year_)) {
            if (card.is_cash() || !parties_.contains(card.party()) || !card.del_date.isValid() ||
                card.del_date > reads_to_)
                continue;
            const QString number = cut(card.lab_blno.trimmed(), 15);
            OutstandingRow row = item(card.party(), job_card_key(card.jcno));
            row.ledname = indent_ + pad_right(number, 15) + "   " + dd_mm(card.del_date);
            row.bill_no1 = number;
            row.date = row.inv_date = row.tr_date = row.due_on = card.del_date;
            row.date1 = year_end;
            set_unadjusted(row, posting::jcard_amt(card).mtotamt, Decimal());
            add_if(std::move(row));
        }
    }

    /// The sales billed to the run's parties that owe for them, on the side that the books hold: those that
    /// the customer outstanding lists.
    std::string owed_sales(std::string_view dated) const {
        return "SELECT s.order_no, s.ledcode, s.bill_no, s.date, s.total, s.cash FROM " + sale_table(side_) +
               " s WHERE s.bil_status <> 'X' AND s.sale_type NOT IN ('I', 'P') AND s.ledcode IN (?) AND s.date " +
               std::string(dated) + " ?";
    }

    /// What we sold the supplier, where the sale window lists suppliers too, he owes us as his ledger charges
    /// it: by what its cash and cards, the goods returned apart from it and what is set against it leave,
    /// from its day, on the other side of his account from his bills.
    void add_sales_to() {
        const QDate year_end = year_.settings.inf.finyr1;
        db::Where sold;
        sold.add("s.ledcode IN (?) AND s.date <= ?", {db::list(codes_), reads_to_});
        std::map<int, Decimal> paid = paid_by_cards(db_, side_, sold);
        db::Where returned;
        returned.add("r.date <= ? AND r.ledcode IN (?) AND r.order_no IN (SELECT s.order_no FROM " +
                         sale_table(side_) + " s WHERE s.ledcode = r.ledcode AND s.date <= ?)",
                     {reads_to_, db::list(codes_), reads_to_});
        for (const posting::ReturnApart& back :
             posting::returns_apart_from_bills({db_, year_.settings, side_}, returned))
            paid[back.order_no] += back.credited;
        db_.each<Sold>(owed_sales("<=") + " ORDER BY s.order_no", {db::list(codes_), reads_to_},
                       [&](const Sold& sale) {
                           const QString number = cut(sale.bill_no.trimmed(), 15);
                           OutstandingRow row = item(sale.ledcode, sale_key(sale.order_no));
                           row.ledname = indent_ + pad_right(number, 15) + "   " + dd_mm(sale.date);
                           row.bill_no1 = number;
                           row.date = row.inv_date = row.tr_date = row.due_on = sale.date;
                           row.date1 = year_end;
                           const auto found = paid.find(sale.order_no);
                           set_unadjusted(row, sale.total,
                                          sale.cash + settled(ItemKind::sale, sale.order_no) +
                                              (found == paid.end() ? Decimal() : found->second));
                           add_if(std::move(row));
                       });
    }

    /// Goods he returned of a sale billed to him credit him, as his ledger has them: a return credited by its
    /// note from the note's day, one made in a bill but credited apart from it (and not beside a bill of his
    /// own, which it settles) from its own day, by what they have not set against his items.
    void add_returns_from() {
        const std::vector<posting::ReturnDocument> notes = posting::read_returns(
            {db_, year_.settings, side_},
            {"(r.salepur IN ('S', 'C') AND r.credit_nt = 1 AND r.eff_ac = 'Y' AND r.cn_date <> ''"
             " OR r.salepur = 'J' AND r.with_bill <> 'Y' AND r.order_no NOT IN (SELECT s.order_no FROM " +
                 sale_table(side_) +
                 " s WHERE s.ledcode = r.ledcode AND s.bil_status <> 'X' AND s.sale_type NOT IN ('I', 'P')"
                 " AND s.date <= ?)) AND " +
                 posting::posted_on("r") + " <= ? AND r.ledcode IN (?)",
             {reads_to_, reads_to_, db::list(codes_)}});
        const std::map<int, Decimal> used = settled_by_returns(
            db_, codes_, /*taking_by=*/{}, /*taking_only=*/false, /*series=*/0, Side::A, numbers_of(notes));
        for (const posting::ReturnDocument& note : notes) {
            OutstandingRow row = item(note.ledcode, "R" + QString::number(note.return_no));
            const QString number = "CN/" + note.ref_no.trimmed();
            const QDate dated = posting::posted_on(note);
            row.ledname = indent_ + pad_right(number, 15) + "   " + dd_mm(dated) + "   " + dd_mm(dated);
            row.bill_no1 = number;
            row.date = row.inv_date = row.tr_date = row.due_on = dated;
            row.date1 = year_.settings.inf.finyr1;
            const auto found = used.find(note.return_no);
            row.bill_amt =
                posting::party_amount(note, year_) - (found == used.end() ? Decimal() : found->second);
            row.paid_amt = settled(ItemKind::note, note.return_no);
            add_if(std::move(row));
        }
    }

    /// The sales billed to the run's parties that the run does not list on the day: dated after it, or, on
    /// side B, of a copy that is not the party's bill there (`not_billed_`, under the bill's own party).
    std::map<posting::ItemKey, int> sales_not_listed() const {
        std::map<posting::ItemKey, int> sales;
        db_.each<Sold>(owed_sales(">"), {db::list(codes_), reads_to_}, [&](const Sold& sale) {
            sales[{ItemKind::sale, sale.order_no}] = sale.ledcode;
        });
        for (const auto& [sale, ledcode] : not_billed_)
            if (parties_.contains(ledcode))
                sales[sale] = ledcode;
        return sales;
    }

    /// On the billed side, the sales billed to a party on either side whose copy there is not that party's
    /// bill: held by the other side alone, or whose copy another program cancelled, made a stock issue or a
    /// replacement, or gave to another party. What was set against one pays nothing of the copy, which the
    /// side's ledger charges to the copy's party alone, and what the bill's own party set against it stands
    /// on her account beside that document, as the ledger credits her with it.
    std::map<posting::ItemKey, int> sales_not_billed() const {
        std::map<posting::ItemKey, int> sales;
        if (side_ != Side::B)
            return sales;
        db_.each<Owner>("SELECT s.order_no AS number, s.ledcode FROM c_order s WHERE s.bil_status <> 'X' AND "
                        "s.sale_type NOT IN ('I', 'P') AND (s.ledcode IN (?) OR s.order_no IN (SELECT "
                        "b.order_no FROM bsales b WHERE b.ledcode IN (?))) AND " +
                            posting::not_its_partys_bill_on_side_b("s"),
                        {db::list(codes_), db::list(codes_)}, [&](const Owner& sale) {
                            sales[{ItemKind::sale, sale.number}] = sale.ledcode;
                        });
        return sales;
    }

    void add_openings() {
        used_ = posting::settled_by_openings(db_, codes_);
        std::map<int, std::vector<OpeningBill>> bills;
        db_.each<OpeningBill>(
            "SELECT o_rec_no, ledcode, bill_no, inv_date, due_date, amount, nature, rep_code, ser_code FROM op_date"
            " WHERE ledcode IN (?) ORDER BY ledcode, o_rec_no",
            {db::list(codes_)}, [&](const OpeningBill& bill) { bills[bill.ledcode].push_back(bill); });
        std::vector<int> with_bills;
        for (const auto& [code, kept] : bills)
            with_bills.push_back(code);
        // The year's carry makes a party's opening of its bills and the documents that it brought over
        // beside them, which stand in the outstanding by what they leave open.
        const std::map<int, Decimal> carried = posting::carried_beside_openings(year_, with_bills);
        for (const auto& [code, party] : parties_) {
            if (bills.contains(code)) {
                for (const OpeningBill& bill : bills.at(code))
                    add_opening_bill(party, bill);
                if (!carried.contains(code))
                    add_opening_left_by_bills(party, bills.at(code));
            } else if (party.opbal > 0) {
                add_opening_balance(party);
            }
        }
    }

    /// An opening of no side counts in no book, nor do its bills; what other documents set against them
    /// still stands, as the party's ledger takes those documents whole.
    void add_opening_bill(const PartyLedger& party, OpeningBill bill) {
        if (!opening_side(party.opbalnat))
            bill.amount = Decimal();
        // A bill without a nature of its own takes the ledger opening's.
        const char nature = bill.nature == ' ' ? party.opbalnat : bill.nature;
        const bool on_account = nature == 'D';
        // A bill numbered "ADVANCE" in his credit is ours to pay like any other: the ledger holds it in the
        // opening, and the dues list lists it.
        OutstandingRow row = item(party.ledcode, {});
        row.ledname = indent_ + pad_right(cut(bill.bill_no, 15), 15) + "   " + dd_mm(bill.inv_date);
        row.bill_no1 = cut(bill.bill_no, 15);
        row.date = row.inv_date = row.date1 = row.tr_date = bill.inv_date;
        row.due_on = bill.due_date.isValid() ? bill.due_date : bill.inv_date;
        row.in_the_books = true;
        const Decimal settled_here = settled(ItemKind::opening_bill, bill.o_rec_no);
        // What it set against his debit items it has used, on either side; what it set against one dated
        // after the day stands on account until then (`add_advances`).
        const auto found = used_.find(bill.o_rec_no);
        const Decimal used = found == used_.end() ? Decimal() : found->second;
        if (on_account) {
            set_on_account(row, bill, settled_here, used);
        } else {
            row.bill_amt = bill.amount;
            row.paid_amt = settled_here + used;
        }
        add_if(std::move(row));
    }

    /// The items that these queries of the parties' items dated after the day find, by their keys, with their
    /// parties.
    std::map<posting::ItemKey, int>
    dated_after(const std::vector<std::pair<ItemKind, std::string>>& queries) const {
        std::map<posting::ItemKey, int> items;
        for (const auto& [kind, sql] : queries)
            db_.each<Owner>(sql, {reads_to_, db::list(codes_)}, [&, kind](const Owner& item) {
                items[{kind, item.number}] = item.ledcode;
            });
        return items;
    }

    /// The bills dated after the day that the run would list on it, with our credit notes to the supplier
    /// that stand beside them.
    std::map<posting::ItemKey, int> later_bills() const {
        return dated_after(
            {{ItemKind::purchase,
              "SELECT pno AS number, ledcode FROM purchase WHERE invrcvdt > ? AND inv_type NOT IN ('G', 'R') "
              "AND pur_type <> 'A' AND inv_stat <> 'X' AND ledcode IN (?) AND " +
                  posting::held_on(side_, "purchase")},
             {ItemKind::voucher_line,
              "SELECT v_rec_no AS number, ledcode FROM vouchar v WHERE cr_dr = 'C' AND date > ? "
              "AND NOT " +
                  posting::stands_for_purchase("v") + " AND NOT " +
                  posting::of_purchase_off_side(side_, "v") +
                  " AND transact NOT IN ('I', 'E') AND ledcode IN (?)"},
             {ItemKind::note,
              "SELECT return_no AS number, ledcode FROM return1 WHERE salepur = 'L' AND credit_nt <> 1 "
              "AND status <> 'X' AND date > ? AND ledcode IN (?)"},
             {ItemKind::note, "SELECT r.return_no AS number, r.ledcode FROM return1 r WHERE " +
                                  posting::stands_beside_bills("r") +
                                  " AND r.status <> 'X' AND r.date > ? AND r.ledcode IN (?)"}});
    }

    /// The supplier's items on the other side that the books take after the day, which a receipt from him or
    /// a purchase may settle: his debit voucher lines, and the notes and returns listed with the unadjusted
    /// entries.
    std::map<posting::ItemKey, int> later_debits() const {
        return dated_after(
            {{ItemKind::voucher_line,
              "SELECT v_rec_no AS number, ledcode FROM vouchar v WHERE cr_dr = 'D' AND date > ? "
              "AND transact NOT IN ('I', 'E') AND ledcode IN (?) AND NOT " +
                  posting::of_purchase_off_side(side_, "v")},
             {ItemKind::note, "SELECT r.return_no AS number, r.ledcode FROM return1 r WHERE " +
                                  unadjusted_credit("r") + " AND r.status <> 'X' AND " +
                                  posting::posted_on("r") + " > ? AND r.ledcode IN (?)"}});
    }

    /// The splits but those of debit notes against notes and returns: what one set against a note or return
    /// that the books take after the day leaves it whole until then (`settled_by_returns`), and it keeps no
    /// advance.
    std::vector<posting::SettlingSplit>
    without_debit_notes_on_notes(const std::vector<posting::SettlingSplit>& splits) const {
        const auto of_a_note = [](const posting::SettlingSplit& split) {
            return split.vrec_type == 'R' || split.vrec_type == 'B' || split.vrec_type == 'C';
        };
        std::set<int> notes;
        for (const posting::SettlingSplit& split : splits)
            if (split.item.kind == ItemKind::note && of_a_note(split))
                notes.insert(split.v_rec_no);
        std::set<int> debit_notes;
        if (!notes.empty())
            for (const int number : db_.all<int>(
                     "SELECT return_no FROM return1 WHERE return_no IN (?) AND salepur IN ('L', 'X') AND"
                     " credit_nt <> 1",
                     {db::list(std::vector<int>(notes.begin(), notes.end()))}))
                debit_notes.insert(number);
        std::vector<posting::SettlingSplit> kept;
        for (const posting::SettlingSplit& split : splits)
            if (split.item.kind != ItemKind::note || !of_a_note(split) ||
                !debit_notes.contains(split.v_rec_no))
                kept.push_back(split);
        return kept;
    }

    /// What a payment or note left unadjusted lowers what is owed to the supplier, and so does what it set
    /// against a bill dated after the day; what a receipt from him or a purchase set against his debit items
    /// dated after the day is owed on account until then.
    void add_advances() {
        const QDate year_end = year_.settings.inf.finyr1;
        std::vector<posting::AdvanceSplit> advances =
            Advances::of(db_, codes_, reads_to_, &looked_up_).splits;
        std::ranges::move(early_splits(splits_, later_bills(), reads_to_, /*credits_party=*/false),
                          std::back_inserter(advances));
        std::ranges::move(early_splits(without_debit_notes_on_notes(splits_), later_debits(), reads_to_,
                                       /*credits_party=*/true),
                          std::back_inserter(advances));
        advances.insert(advances.end(), off_side_.begin(), off_side_.end());
        // What a receipt set against a sale billed to him that the run does not list stands on account.
        if (with_unadjusted_)
            std::ranges::move(early_splits(splits_, sales_not_listed(), reads_to_, /*credits_party=*/true),
                              std::back_inserter(advances));
        for (const posting::AdvanceSplit& advance : advances) {
            const DocumentKey document = advance.document();
            OutstandingRow row = item(advance.ledcode, document.is_blank() ? "" : document.text());
            row.ledname = indent_ + pad_right("Advance", 15) + "   " + dd_mm(advance.entry_date);
            row.bill_no = row.bill_no1 = "Advance";
            row.date = row.inv_date = row.tr_date = row.due_on = advance.entry_date;
            row.date1 = year_end;
            Advances::set_amounts(row, advance, /*bills_on_credit=*/true);
            add_if(std::move(row));
        }
    }

    /// What the opening bills leave of the opening, owed to the supplier: the bill detail lets the clerk go
    /// on with bills short of the balance, and the ledger holds it whole. Where none of the bills is his to
    /// be paid, the payment list offers the opening itself, and what was set against it is paid on that rest.
    /// Bills beside an opening of nothing stand against it too, as the ledger opens the party at nothing.
    void add_opening_left_by_bills(const PartyLedger& party, const std::vector<OpeningBill>& bills) {
        if (party.opbal < 0 || !opening_side(party.opbalnat))
            return;
        Decimal billed;
        for (const OpeningBill& bill : bills) {
            const char nature = bill.nature == ' ' ? party.opbalnat : bill.nature;
            billed += nature == 'D' ? -bill.amount : bill.amount;
        }
        OutstandingRow row = item(party.ledcode, {});
        row.ledname = indent_ + "Op.Balance     ";
        row.bill_no1 = "Op.Balance";
        row.date = row.inv_date = row.date1 = row.tr_date = row.due_on = year_.settings.inf.finyr;
        row.bill_amt = -opening_as_debit(party.opbal, party.opbalnat) - billed;
        row.paid_amt = settled(ItemKind::opening_balance, party.ledcode) * (party.opbalnat == 'C' ? 1 : -1);
        add_if(std::move(row));
    }

    void add_opening_balance(const PartyLedger& party) {
        OutstandingRow row = item(party.ledcode, {});
        row.ledname = indent_ + "Op.Balance     ";
        row.bill_no1 = "Op.Balance";
        row.date = row.inv_date = row.date1 = row.tr_date = row.due_on = year_.settings.inf.finyr;
        // A debit balance carried without bills was paid on account, and lowers what is owed.
        const int sign = party.opbalnat == 'C' ? 1 : -1;
        row.bill_amt = opening_side(party.opbalnat) ? party.opbal * sign : Decimal();
        row.paid_amt = settled(ItemKind::opening_balance, party.ledcode) * sign;
        add_if(std::move(row));
    }

    void add_headings_and_totals() {
        std::vector<OutstandingRow> added;
        each_party(rows_, [&](auto begin, auto end) {
            const PartyLedger& party = parties_.at(begin->ledcode);
            added.push_back(heading_of(party.ledcode, party.ledname, party.address1, party.city_name));
            OutstandingRow total{.kind = RowKind::Total,
                                 .ledcode = party.ledcode,
                                 .ledname1 = party.ledname,
                                 .city_code = party.city_code};
            for (auto row = begin; row != end; ++row)
                for (std::size_t period = 0; period < 5; ++period)
                    total.periods[period] += row->periods[period];
            total.tot_dues = std::accumulate(total.periods.begin(), total.periods.end(), Decimal());
            total.ledname =
                indent_ + QString(6, ' ') + "Total :- " + pad_left(QString::number(end - begin), 4) + " Inv.";
            added.push_back(std::move(total));
        });
        rows_.insert(rows_.end(), added.begin(), added.end());
        sort_rows(rows_);
    }

    const Year& year_;
    db::Connection& db_;
    QDate as_on_;
    /// The last day whose documents count: as on the year's last day, those dated after it count on it too.
    QDate reads_to_;
    Ageing ageing_;
    Side side_; ///< the side whose purchases the books hold
    std::map<int, PartyLedger> parties_;
    std::vector<int> codes_;
    bool several_;
    QString indent_;
    bool with_unadjusted_;
    std::vector<posting::SettlingSplit> splits_;
    posting::SplitLookups looked_up_; ///< what the reading of the splits looked up, for the advances
    /// On side B, what documents set against purchases not billed, which stands on account.
    std::vector<posting::AdvanceSplit> off_side_;
    std::map<posting::ItemKey, int> not_billed_; ///< `sales_not_billed`, read once a run
    std::map<posting::ItemKey, Decimal> settled_;
    std::map<int, std::vector<const posting::SettlingSplit*>> purchases_settled_;
    std::map<int, Decimal> used_; ///< what each opening item settled as a settling document
    std::vector<OutstandingRow> rows_;
    QString warning_;
};

} // namespace

Outstanding supplier_outstanding(const Year& year, const OutstandingRequest& request) {
    if (request.parties.empty())
        return {};
    return SupplierBuild(year, request).run();
}

} // namespace outstanding
