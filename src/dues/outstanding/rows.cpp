#include "dues/outstanding/rows.h"

#include "db/connection.h"
#include "posting/adjustment/adjustment.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/returns.h"
#include "session/side_tables.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <tuple>

namespace outstanding {

namespace {

struct StoredParty {
    int ledcode = 0;
    QString ledname, address1, city_name;
    int city_code = 0;
    Decimal opbal;
    char opbalnat = ' ';
    char balmthd = ' ';
    int cr_days = 0;
};
DB_ROW(StoredParty, ledcode, ledname, address1, city_name, city_code, opbal, opbalnat, balmthd, cr_days)

/// A day after every item's, by which a party's total row sorts last.
const QDate total_sort_date{2050, 12, 31};

int rank(RowKind kind) {
    switch (kind) {
    case RowKind::Heading: return 0;
    case RowKind::Item: return 1;
    case RowKind::Total: return 2;
    }
    return 1;
}

} // namespace

Decimal OutstandingRow::outstanding() const {
    if (kind == RowKind::Total)
        return tot_dues;
    return std::accumulate(periods.begin(), periods.end(), Decimal());
}

Decimal total_dues(const Outstanding& outstanding) {
    Decimal total;
    for (const OutstandingRow& row : outstanding.rows) {
        const Decimal figure = outstanding.several ? row.tot_dues : row.dues_amt;
        if (figure > 0)
            total += figure;
    }
    return total;
}

std::optional<int> ageing_period(int days, const std::array<int, 4>& limits) {
    if (days < 0)
        return std::nullopt;
    int from = 0;
    for (int period = 0; period < 4; ++period) {
        if (days >= from && days <= limits[period])
            return period;
        from = limits[period] + 1;
    }
    return days > limits[3] ? std::optional(4) : std::nullopt;
}

std::map<int, PartyLedger> read_parties(db::Connection& db, const std::vector<ChosenParty>& chosen) {
    std::vector<int> codes;
    for (const ChosenParty& party : chosen)
        codes.push_back(party.ledcode);
    std::map<int, PartyLedger> parties;
    db.each<StoredParty>(
        "SELECT l.ledcode, l.ledname, l.address1, COALESCE(c.city_name, '') AS city_name, l.city_code, l.opbal,"
        " l.opbalnat, l.balmthd, l.cr_days FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code"
        " WHERE l.ledcode IN (?)",
        {db::list(codes)}, [&](const StoredParty& party) {
            parties[party.ledcode] = {party.ledcode,
                                      party.ledname.trimmed(),
                                      party.address1.trimmed(),
                                      party.city_code,
                                      party.city_name.trimmed(),
                                      party.opbal,
                                      party.opbalnat,
                                      party.balmthd,
                                      party.cr_days};
        });
    return parties;
}

std::vector<int> codes_of(const std::map<int, PartyLedger>& parties) {
    std::vector<int> codes;
    for (const auto& [code, party] : parties)
        codes.push_back(code);
    return codes;
}

std::vector<int> narrowing(const std::vector<int>& codes) {
    constexpr std::size_t few = 50;
    return codes.size() <= few ? codes : std::vector<int>{};
}

std::vector<NoteAgainst> notes_against(const Year& year, const std::vector<int>& parties, QDate as_on) {
    std::vector<NoteAgainst> notes;
    if (parties.empty())
        return notes;
    db::Where where;
    // A note whose own party has no account is read by no ledger.
    where.add("r.salepur IN ('L', 'X') AND r.date <= ? AND r.against IN (?) AND "
              "r.ledcode IN (SELECT ledcode FROM led_dbf)",
              {as_on, db::list(parties)});
    for (const posting::ReturnDocument& note : posting::read_returns(year, where)) {
        // A copy that the year's carry brought over stands in the opening balance of the account that it is
        // raised against, as the original stood in its ledger of the year before.
        const Decimal amount = posting::note_value(note);
        if (!amount.is_zero() && !note.carried)
            notes.push_back({.return_no = note.return_no,
                             .ledcode = note.against,
                             .date = note.date,
                             .ref_no = note.ref_no.trimmed(),
                             .amount = amount,
                             .credits = opposite(note.party_side()) == DrCr::Cr});
    }
    std::ranges::stable_sort(notes, {}, &NoteAgainst::date);
    return notes;
}

void add_if_open(std::vector<OutstandingRow>& rows, OutstandingRow row) {
    row.dues_amt = row.bill_amt - row.paid_amt;
    if (!row.dues_amt.is_zero())
        rows.push_back(std::move(row));
}

Decimal settled_of(const std::map<posting::ItemKey, Decimal>& settled, posting::ItemKind kind, int number) {
    const auto found = settled.find({kind, number});
    return found == settled.end() ? Decimal() : found->second;
}

struct UsedOpening {
    int v_rec_no = 0;
    Decimal amount;
};
DB_ROW(UsedOpening, v_rec_no, amount)

std::map<int, Decimal> settled_by_returns(db::Connection& db, const std::vector<int>& parties,
                                          QDate taking_by, bool taking_only, int series, Side side,
                                          const std::optional<std::vector<int>>& returns) {
    std::map<int, Decimal> used;
    if (returns && returns->empty())
        return used;
    std::string sql =
        "SELECT s.v_rec_no, SUM(s.amount) AS amount FROM rct_det s JOIN return1 r ON r.return_no = s.v_rec_no"
        " WHERE s.vrec_type IN ('R', 'B', 'C') AND r.ledcode IN (?)";
    db::Values values{db::list(parties)};
    if (returns) {
        sql += " AND r.return_no IN (?)";
        values.push_back(db::list(*returns));
    }
    // What was set against a return or a voucher line that reaches no account takes from it on no day (the
    // books take the item on none), and the note stands whole for it.
    if (taking_only || taking_by.isValid())
        sql += " AND " + posting::takes_from_item("s") + " AND NOT " +
               posting::against_an_item_off_the_books("s");
    // A note set against a later note or return stands whole until the day the books take that item, as the
    // ledger has it: a return's is its credit's.
    if (taking_by.isValid()) {
        sql += " AND NOT EXISTS (SELECT 1 FROM return1 item WHERE s.sorc_type = 'R' AND item.return_no = "
               "s.sorc_rec AND " +
               posting::posted_on("item") + " > ?)";
        values.push_back(taking_by);
    }
    // A purchase stands in every series; a bill, opening bill, note or voucher line in its own.
    if (series != 0) {
        sql +=
            " AND (s.sorc_type = 'P' OR s.sorc_type = 'S' AND EXISTS (SELECT 1 FROM " + sale_table(side) +
            " i WHERE i.order_no = s.sorc_rec AND i.ser_code = ?) OR s.sorc_type = 'O' AND EXISTS (SELECT 1 FROM "
            "op_date i WHERE i.o_rec_no = s.sorc_rec AND i.ser_code = ?) OR s.sorc_type = 'R' AND EXISTS "
            "(SELECT 1 FROM return1 i WHERE i.return_no = s.sorc_rec AND i.ser_code = ?) OR s.sorc_type = 'V' "
            "AND EXISTS (SELECT 1 FROM vouchar i WHERE i.v_rec_no = s.sorc_rec AND i.ser_code = ?))";
        values.insert(values.end(), {series, series, series, series});
    }
    db.each<UsedOpening>(sql + " GROUP BY s.v_rec_no", values,
                         [&](const UsedOpening& row) { used[row.v_rec_no] = row.amount; });
    return used;
}

std::map<int, Decimal> settled_by_voucher_lines(db::Connection& db, const std::vector<int>& parties) {
    std::map<int, Decimal> used;
    db.each<UsedOpening>(
        "SELECT s.v_rec_no, SUM(s.amount) AS amount FROM rct_det s JOIN vouchar v ON v.v_rec_no = s.v_rec_no"
        " WHERE s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O') AND v.ledcode IN (?) GROUP BY s.v_rec_no",
        {db::list(parties)}, [&](const UsedOpening& row) { used[row.v_rec_no] = row.amount; });
    return used;
}

void add_unadjusted_lines(db::Connection& db, std::vector<OutstandingRow>& rows,
                          const std::vector<int>& parties, char cr_dr, QDate as_on, Side side,
                          const std::map<posting::ItemKey, Decimal>& settled,
                          const std::function<OutstandingRow(const VoucherLine&)>& row_of, int series) {
    if (parties.empty())
        return;
    const std::map<int, Decimal> used = settled_by_voucher_lines(db, parties);
    // A line of a purchase's own voucher to its supplier is counted in what the purchase leaves owed once the
    // purchase is shown; before its day the line stands on account by itself.
    db.each<VoucherLine>(
        "SELECT v_rec_no, ledcode, date, amount FROM vouchar v WHERE cr_dr = ? AND transact NOT IN ('I', 'E')"
        " AND date <= ? AND ledcode IN (?) AND NOT " +
            posting::stands_for_purchase("v", /*as_on=*/true) + " AND NOT " +
            posting::of_purchase_off_side(side, "v") +
            " AND (? = 0 OR v.ser_code = ?) ORDER BY date, v_rec_no",
        {cr_dr, as_on, db::list(parties), as_on, series, series}, [&](const VoucherLine& line) {
            OutstandingRow row = row_of(line);
            const auto found = used.find(line.v_rec_no);
            set_unadjusted(row, line.amount,
                           (found == used.end() ? Decimal() : found->second) +
                               settled_of(settled, posting::ItemKind::voucher_line, line.v_rec_no));
            add_if_open(rows, std::move(row));
        });
}

void set_unadjusted(OutstandingRow& row, Decimal value, Decimal used) {
    row.bill_amt = -value;
    row.paid_amt = -used;
}

void set_on_account(OutstandingRow& row, const OpeningBill& bill, Decimal settled, Decimal used) {
    row.bill_amt = -bill.amount;
    row.paid_amt = -(settled + used);
}

Advances Advances::of(db::Connection& db, const std::vector<int>& parties, QDate as_on,
                      posting::SplitLookups* kept) {
    Advances advances;
    if (parties.empty())
        return advances;
    for (posting::AdvanceSplit& advance : posting::advance_splits(db, narrowing(parties), kept))
        if (advance.found && !advance.cancelled && std::ranges::count(parties, advance.ledcode) > 0 &&
            advance.entry_date <= as_on)
            advances.splits.push_back(std::move(advance));
    // A payment or receipt whose other account is a party stands on that party's account too, as the ledger
    // posts both of its accounts.
    std::ranges::move(posting::drafts_through(db, parties, as_on, kept), std::back_inserter(advances.splits));
    return advances;
}

void Advances::set_amounts(OutstandingRow& row, const posting::AdvanceSplit& advance, bool bills_on_credit) {
    if (advance.credits_party == bills_on_credit) {
        row.bill_amt = advance.amount;
        row.paid_amt = 0;
    } else {
        row.bill_amt = 0;
        row.paid_amt = advance.amount;
    }
}

std::vector<posting::AdvanceSplit> early_splits(const std::vector<posting::SettlingSplit>& splits,
                                                const std::map<posting::ItemKey, int>& later_bills,
                                                QDate as_on, bool credits_party) {
    std::vector<posting::AdvanceSplit> early;
    std::map<std::tuple<char, int, int>, std::size_t> place; // of each document and party in `early`
    for (const posting::SettlingSplit& split : splits) {
        const auto bill = later_bills.find(split.item);
        // A debit note set against a bill on its own side pays nothing of it, whenever the bill is dated.
        if (bill == later_bills.end() || !posting::counts_on(split, as_on) || !split.takes)
            continue;
        const char vrec_type = split.vrec_type == 'B' ? 'R' : split.vrec_type;
        const auto [same, added] = place.try_emplace({vrec_type, split.v_rec_no, bill->second}, early.size());
        if (!added) {
            early[same->second].amount += split.amount;
            continue;
        }
        early.push_back({.vrec_type = vrec_type,
                         .v_rec_no = split.v_rec_no,
                         .amount = split.amount,
                         .found = split.found,
                         .ledcode = bill->second,
                         .entry_date = split.date,
                         .shown_date = split.date,
                         .ser_code = split.ser_code,
                         .credits_party = credits_party});
    }
    return early;
}

QString dd_mm(QDate day) { return day.isValid() ? day.toString("dd/MM") : QString(5, ' '); }

Ageing Ageing::of(const Year& year, QDate as_on) {
    const auto& inf = year.settings.inf;
    return {
        as_on, {inf.out_prd1, inf.out_prd2, inf.out_prd3, inf.out_prd4}, year.settings.counts_up_to(as_on)};
}

void Ageing::age(OutstandingRow& row) const {
    // An item without a date is older than any other; one dated after the year's last day is, as on that day,
    // of the day itself, and so is an item dated after the day that the books hold on it.
    int days = row.date.isValid() ? static_cast<int>(row.date.daysTo(as_on)) : 0;
    if (days < 0 && (row.date <= counts_to || row.in_the_books))
        days = 0;
    const std::optional<int> period = row.date.isValid() ? ageing_period(days, limits) : std::optional(4);
    row.due_per = days;
    row.periods = {};
    if (period)
        row.periods[static_cast<std::size_t>(*period)] = row.dues_amt;
}

OutstandingRow heading_of(int ledcode, const QString& name, const QString& address1,
                          const QString& city_name) {
    return {.kind = RowKind::Heading,
            .ledcode = ledcode,
            .ledname = name,
            .ledname1 = name,
            .city_name = city_name,
            .address1 = address1};
}

void sort_rows(std::vector<OutstandingRow>& rows) {
    // Each row's key is made once, not at every comparison; the rows then move once into their places.
    using Key = std::tuple<int, const QString*, int, int, int, qint64, const QString*>;
    std::vector<std::pair<Key, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const OutstandingRow& row = rows[at];
        const QDate date1 = row.kind == RowKind::Total ? total_sort_date : row.date1;
        keys.push_back({{row.prn_order, &row.ledname1, row.ledcode, row.city_code, rank(row.kind),
                         date1.isValid() ? date1.toJulianDay() : 0, &row.bill_no1},
                        at});
    }
    const auto before = [](const Key& a, const Key& b) {
        const auto& [a_order, a_name, a_code, a_city, a_rank, a_day, a_bill] = a;
        const auto& [b_order, b_name, b_code, b_city, b_rank, b_day, b_bill] = b;
        return std::tie(a_order, *a_name, a_code, a_city, a_rank, a_day, *a_bill) <
               std::tie(b_order, *b_name, b_code, b_city, b_rank, b_day, *b_bill);
    };
    std::ranges::stable_sort(keys, before, &std::pair<Key, std::size_t>::first);
    std::vector<OutstandingRow> sorted;
    sorted.reserve(rows.size());
    for (const auto& [key, at] : keys)
        sorted.push_back(std::move(rows[at]));
    rows = std::move(sorted);
}

std::vector<Note> valued_notes(db::Connection& db, const db::Where& where) {
    std::vector<Note> notes =
        db.all<Note>(std::string("SELECT ") + note_columns +
                         ", n.amount, n.add_less, n.rnd_amt, n.tcs_amt FROM return1 n WHERE " + where.sql +
                         " ORDER BY n.date, n.return_no",
                     where.values);
    const std::map<int, Decimal> lines = posting::note_line_totals(
        db, {"r.return_no IN (SELECT n.return_no FROM return1 n WHERE " + where.sql + ")", where.values});
    for (Note& note : notes)
        note.amount =
            posting::note_value_by_lines(lines, note.return_no, note.amount, note.add_less, note.rnd_amt) +
            note.tcs_amt;
    return notes;
}

/// What the cards and wallets paid on a sale.
struct CardPayment {
    int order_no = 0;
    Decimal amount;
};
DB_ROW(CardPayment, order_no, amount)

std::map<int, Decimal> paid_by_cards(db::Connection& db, Side side, const db::Where& sales) {
    std::map<int, Decimal> paid;
    db.each<CardPayment>("SELECT m.order_no, SUM(m.amount) AS amount FROM pymt_mode m JOIN " +
                             sale_table(side) + " s ON s.order_no = m.order_no WHERE " + sales.sql +
                             " GROUP BY m.order_no",
                         sales.values, [&](const CardPayment& card) { paid[card.order_no] += card.amount; });
    return paid;
}

} // namespace outstanding
