#pragma once

#include "db/row.h"
#include "db/where.h"
#include "dues/outstanding/outstanding.h"
#include "posting/adjustment/adjustment.h"
#include "posting/adjustment/settlements.h"

#include <functional>
#include <map>
#include <optional>

namespace outstanding {

/// A document's number and its party.
struct Owner {
    int number = 0;
    int ledcode = 0;
};
DB_ROW(Owner, number, ledcode)

/// What the cards and wallets paid on each of the side's sales that `sales` chooses (read as `s`), by the
/// sale's key: read in one pass of their own, since few bills have any.
std::map<int, Decimal> paid_by_cards(db::Connection& db, Side side, const db::Where& sales);

/// A party as the outstanding reads it from its ledger.
struct PartyLedger {
    int ledcode = 0;
    QString ledname;
    QString address1;
    int city_code = 0;
    QString city_name;
    Decimal opbal;
    char opbalnat = ' ';
    char balmthd = ' ';
    int cr_days = 0;
};

/// The chosen parties' ledgers, each once, by code.
std::map<int, PartyLedger> read_parties(db::Connection& db, const std::vector<ChosenParty>& chosen);

/// The codes of a set of parties, for a query's list.
std::vector<int> codes_of(const std::map<int, PartyLedger>& parties);

/// The parties by which the settlements are narrowed: a few are read by their items, many by reading all.
std::vector<int> narrowing(const std::vector<int>& codes);

/// A voucher line that a party's items may come from.
struct VoucherLine {
    int v_rec_no = 0;
    int ledcode = 0;
    QDate date;
    Decimal amount;
};
DB_ROW(VoucherLine, v_rec_no, ledcode, date, amount)

/// A party's voucher line on the side of its bills, with the second date it may bear: a due date where its
/// type is '1' (`line_due_date`).
struct DatedLine {
    int v_rec_no = 0;
    int ledcode = 0;
    QDate date, sec_date;
    char dt_type = ' ';
    Decimal amount;
};
DB_ROW(DatedLine, v_rec_no, ledcode, date, sec_date, dt_type, amount)

/// An opening bill carried into the year.
struct OpeningBill {
    int o_rec_no = 0;
    int ledcode = 0;
    QString bill_no;
    QDate inv_date, due_date;
    Decimal amount;
    char nature = ' ';
    int rep_code = 0;
    int ser_code = 0;
};
DB_ROW(OpeningBill, o_rec_no, ledcode, bill_no, inv_date, due_date, amount, nature, rep_code, ser_code)

/// A note or return.
struct Note {
    int return_no = 0;
    int ledcode = 0;
    QDate date, doc_date, cn_date;
    QString ref_no;
    int cn_no = 0;
    Decimal amount;
    Decimal add_less, rnd_amt, tcs_amt;
};
DB_ROW(Note, return_no, ledcode, date, doc_date, cn_date, ref_no, cn_no, amount, add_less, rnd_amt, tcs_amt)

/// The columns of a `Note` read from `return1 n`, but its amounts.
inline constexpr const char* note_columns =
    "n.return_no, n.ledcode, n.date, n.doc_date, n.cn_date, n.ref_no, n.cn_no";

/// The notes that meet `where`, in which the header is `n`, each with its value as the open items take it:
/// its lines with their taxes, or its stored amount when it has none, its add/less and round-off, and the
/// tax collected on it.
std::vector<Note> valued_notes(db::Connection& db, const db::Where& where);

/// A note of a supplier ("L") or to a party ("X") that names another of the chosen parties as its other
/// side (`AGAINST`). It stands in that party's account, as its ledger has it, on the other side from the
/// note's own party, at its amount or, when it was saved by its lines, at their value; its splits settle
/// its own party's bills, never this one's.
struct NoteAgainst {
    int return_no = 0;
    int ledcode = 0; ///< the party that it is raised against
    QDate date;
    QString ref_no;
    Decimal amount;
    bool credits = false; ///< whether it credits that party
};

/// The live notes raised against the parties up to a day, by date.
std::vector<NoteAgainst> notes_against(const Year& year, const std::vector<int>& parties, QDate as_on);

/// Sets the item's rest, and lists it when it leaves anything open: a rest below zero is money on account.
void add_if_open(std::vector<OutstandingRow>& rows, OutstandingRow row);

/// What the splits counted by a day set against an item; 0 for none.
Decimal settled_of(const std::map<posting::ItemKey, Decimal>& settled, posting::ItemKind kind, int number);

/// What the returns and notes of some parties set against items as settling documents, advances included,
/// by the document's number. With `taking_by`, only the splits that take from their items
/// (`posting::takes_from_item`) and whose item the books take by that day: what a debit note set against a
/// credit note of the other side dated by then, or a return credited by then, say, and not what it set beside
/// a bill of its own side. With
/// `taking_only`, only the splits that take from their items, whatever their item's day: what a document set
/// against an item dated later stands on account beside it until then (`early_splits`). With a bill
/// `series`, only what they set against the items that a run of that series lists on `side`, which reads a
/// bill's series from its own copy of the bill. Given `returns`, only what those of them set, for a caller
/// that looks up no other.
std::map<int, Decimal> settled_by_returns(db::Connection& db, const std::vector<int>& parties,
                                          QDate taking_by = {}, bool taking_only = false, int series = 0,
                                          Side side = Side::A,
                                          const std::optional<std::vector<int>>& returns = std::nullopt);

/// The numbers of the notes or returns, for `settled_by_returns`.
template <class Note>
std::vector<int> numbers_of(const std::vector<Note>& notes) {
    std::vector<int> numbers;
    for (const Note& note : notes)
        numbers.push_back(note.return_no);
    return numbers;
}

/// What the voucher lines of some parties set against items as settling documents, advances included, by
/// the line's number.
std::map<int, Decimal> settled_by_voucher_lines(db::Connection& db, const std::vector<int>& parties);

/// The voucher lines on the other side of the parties' accounts from their bills (`cr_dr`), each with what it
/// has not set against any item, as unadjusted rows. Such a line may be an item of others too (a supplier's
/// debit line that a receipt from him settles): what `settled` says was set against it is used as well. The
/// lines of a purchase that `side` does not hold are left out, as its ledgers leave them. With a `series`,
/// only the lines that name that bill series.
void add_unadjusted_lines(db::Connection& db, std::vector<OutstandingRow>& rows,
                          const std::vector<int>& parties, char cr_dr, QDate as_on, Side side,
                          const std::map<posting::ItemKey, Decimal>& settled,
                          const std::function<OutstandingRow(const VoucherLine&)>& row_of, int series = 0);

/// A credit note, return or note that its party may still have to set against bills: listed by what it has
/// left unset, on the other side of the party's account from its bills.
void set_unadjusted(OutstandingRow& row, Decimal value, Decimal used);

/// An opening item on the other side of the party's account from its bills (a customer's credit, a
/// supplier's debit), such as an advance carried on account: it lowers the party's total by what it has not
/// settled, neither as an item nor as a settling document. The row takes its amounts.
void set_on_account(OutstandingRow& row, const OpeningBill& bill, Decimal settled, Decimal used);

/// The advances of the chosen parties that count as on a day, each on the side of its document: one on the
/// side of the party's bills raises its total, one on the other side lowers it.
struct Advances {
    std::vector<posting::AdvanceSplit> splits;

    /// With `kept`, what the report's reading of its splits looked up (`posting::SplitLookups`).
    static Advances of(db::Connection& db, const std::vector<int>& parties, QDate as_on,
                       posting::SplitLookups* kept = nullptr);
    /// Sets an advance's amounts on its row: `bills_on_credit` for a supplier, whose bills stand there.
    static void set_amounts(OutstandingRow& row, const posting::AdvanceSplit& advance, bool bills_on_credit);
};

/// The amounts that documents set, by a day, against bills dated after it, one for each document and bill
/// party. On that day the bill is not owed yet, so what was set against it is on account, as an advance of
/// the document is: `later_bills` are those bills by their keys, with their parties, and `credits_party`
/// says on which side of the party's account the documents stand. Each amount keeps its document's series.
std::vector<posting::AdvanceSplit> early_splits(const std::vector<posting::SettlingSplit>& splits,
                                                const std::map<posting::ItemKey, int>& later_bills,
                                                QDate as_on, bool credits_party);

/// The day and month of a date, as "dd/mm"; blanks for none.
QString dd_mm(QDate day);

/// How rows are aged as on one day.
struct Ageing {
    QDate as_on;
    std::array<int, 4> limits{};
    /// The last day whose items are of the run: as on the year's last day, those dated after it are aged as
    /// of that day; other items dated after the day stand in no period and so count nothing.
    QDate counts_to = as_on;

    static Ageing of(const Year& year, QDate as_on);
    /// Sets the row's days and puts its rest into its period.
    void age(OutstandingRow& row) const;
};

/// A party's heading row.
OutstandingRow heading_of(int ledcode, const QString& name, const QString& address1,
                          const QString& city_name);

/// Puts the rows in the grid's order: print order, party name, code, city, heading first, then the items by
/// date and number, the total last. Equal rows keep their order.
void sort_rows(std::vector<OutstandingRow>& rows);

/// Calls `visit` with each run of rows of one party, in the order of the rows.
template <class Visit>
void each_party(std::vector<OutstandingRow>& rows, Visit&& visit) {
    for (auto begin = rows.begin(); begin != rows.end();) {
        auto end = std::find_if(begin, rows.end(), [&](const OutstandingRow& row) {
            return row.ledcode != begin->ledcode || row.ledname1 != begin->ledname1;
        });
        visit(begin, end);
        begin = end;
    }
}

} // namespace outstanding
