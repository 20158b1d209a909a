#pragma once

#include "db/where.h"
#include "posting/scope.h"
#include "session/codes.h"

#include <map>

namespace posting {

/// The header of a return or note.
struct ReturnHeader {
    int return_no = 0;
    ReturnKind salepur = ReturnKind::Sale;
    QDate date{};
    int ledcode = 0;  ///< the party
    int against = 0;  ///< the other account of a note
    int claim_ac = 0; ///< the account that a return is claimed to
    int order_no = 0; ///< the sale or purchase that holds it
    int br_code = 0;
    int credit_nt = 0; ///< 1 for a credit note
    QDate cn_date{};   ///< date of the credit note, if there is one
    int cn_no = 0;
    QString ref_no{};
    QDate doc_date{};     ///< date of the document that `ref_no` names
    int ser_code = 0;     ///< bill series
    bool eff_ac = false;  ///< a sale return that affects the accounts
    char with_bill = ' '; ///< inside a sale: 'Y' deducted on the bill, 'N' posted by itself
    bool retail = false;  ///< counted in loose units
    bool rounded = false;
    bool is_gst = false;
    bool out_state = false;
    Decimal amount{}; ///< the stored total; the value of a note without lines
    Decimal rnd_amt{};
    Decimal add_less{};
    Decimal tcs_amt{};
    Decimal tax_amt{};
    bool eff_amount = false; ///< a note's `amount` is exported
    bool eff_tax_ac = false; ///< a note's `tax_amt` is exported on the VAT account
    /// Posted before the year, a copy that the year's carry brought over to be settled here, linked to its
    /// original; one that another program wrote so is none.
    bool carried = false;

    /// Whether it is, or was settled by, a credit note.
    bool is_credit_note() const { return credit_nt == 1; }

    /// The side on which a note stands in its party's account.
    DrCr party_side() const {
        return (salepur == ReturnKind::CompanyNote) == is_credit_note() ? DrCr::Dr : DrCr::Cr;
    }
};
DB_ROW(ReturnHeader, return_no, salepur, date, ledcode, against, claim_ac, order_no, br_code, credit_nt,
       cn_date, cn_no, ref_no, eff_ac, with_bill, retail, rounded, is_gst, out_state, amount, rnd_amt,
       add_less, tcs_amt, tax_amt, eff_amount, eff_tax_ac, doc_date, ser_code, carried)

/// A line of a return or note, with its numbers read.
struct ReturnLine {
    int rt_rec_no = 0;
    int return_no = 0;
    Decimal quantity{};
    Decimal case_qnt{}; ///< whole boxes of a retail return
    int boxsize = 0;
    char qnt_unit = ' '; ///< 'C': the quantity is in cases
    Decimal casesize{};
    Decimal free{};
    Decimal deal{};
    Decimal rate{};
    bool tax_in_rt = false;
    char rate_of = ' '; ///< 'C': the rate is that of a case
    Decimal exc_rate{};
    Decimal vat_amt{}; ///< VAT or SGST
    Decimal cst_amt{}; ///< CST or CGST
    Decimal igst_amt{};
    Decimal gst{};
    Decimal ic{}; ///< VAT rate
    char vat_on = ' ';
    char calcode = ' ';
    Decimal discount{};
    Decimal discount1{};
    int disc_mth = 0;
    Decimal disc_amt{};
    Decimal oth_chr_am{};    ///< cess
    Decimal prd_amt{};       ///< the stored value, which is what counts on a note
    Decimal disc_per_amt{};  ///< the stored discount
    bool not_to_stl = false; ///< the line is not to be settled
    Decimal scheme{};        ///< `ON_AMT` of the line's scheme row
};
DB_ROW(ReturnLine, rt_rec_no, return_no, quantity, case_qnt, boxsize, qnt_unit, casesize, free, deal, rate,
       tax_in_rt, rate_of, exc_rate, vat_amt, cst_amt, igst_amt, gst, ic, vat_on, calcode, discount,
       discount1, disc_mth, disc_amt, oth_chr_am, prd_amt, disc_per_amt, not_to_stl)

/// A return or note with its lines.
struct ReturnDocument : ReturnHeader {
    std::vector<ReturnLine> lines{};
};

/// Which lines of a return are read: all, or those that count in what it settles and posts. A return's line
/// marked `NOT_TO_STL` leaves the return's amount alone, and so every account; a note counts all its lines.
enum class ReturnLines { All, ToSettle };

/// The returns and notes that meet `where`, in which the header is `r`, by number. Cancelled ones are left
/// out. Three queries, however many there are: `read_returns(year, db::Where().only("r.ledcode", party))`.
std::vector<ReturnDocument> read_returns(const Year& year, db::Where where = {},
                                         ReturnLines lines = ReturnLines::All);

/// Whether a return or note whose header is `alias`, posted before the year, is a copy that the carry brought
/// over, in SQL: the carry links every copy that it makes to its original. Only such a document is looked up.
std::string carried_return(const std::string& alias);

/// The day on which the books take a return or note whose header is `alias`, in SQL: a return of goods by
/// or to a party on the day of its credit note, when it has one, and any other on its own day. What such a
/// return sets against a party's items counts from that day too, as its postings do.
std::string posted_on(const std::string& alias);

/// The same day of a return or note read.
QDate posted_on(const ReturnHeader& header);

/// Whether a return or note whose header is `alias` can reach an account, in SQL: a return of goods by or to
/// a party (S, C, P, M) reaches none until its credit note has a day, as the trial balance and the party's
/// ledger have it; every other document may.
std::string dated_if_credited(const std::string& alias);

/// Whether a return or note whose header is `alias` has a party that can take it, in SQL. Goods sent back to
/// a supplier (P, M) and a note (L, X) are their party's alone: one of no account (none, a code below 0 or
/// one that no account has) is no one's, as a purchase of no account is, and posts nothing anywhere. A
/// customer of no account is refunded from the till instead, so his returns always reach the accounts.
std::string has_a_party_to_take_it(const std::string& alias);

/// The account that a return or note whose header is `alias` names as raised against, in SQL: a note's
/// `against` where an account has that code, and the till where none has (one that another program deleted
/// while the note names it), as a voucher line of no account is the till's. Any other return keeps the code
/// it holds, which posts nothing.
std::string note_against(const std::string& alias);

/// The bill series of the sale that a return beside a bill (`J`) whose header is `alias` stands under, in SQL
/// (0 for none): on side B that of the bill's copy, where the bill has one. A return beside a bill goes by
/// its bill's series in every report of one series, whatever series it names itself, as the bill it is
/// part of does.
std::string series_of_its_bill(Side side, const std::string& alias);

/// One stored line, for whoever saves it.
ReturnLine read_return_line(const Year& year, int rt_rec_no);

/// What the lines of each note add up to with their taxes, by the note's number: the value of a note that has
/// lines, before its add/less and round-off. `where` chooses the lines `l` and their note `r`.
std::map<int, Decimal> note_line_totals(db::Connection& db, const db::Where& where);

/// A note's value as the dues and the open items take it: the total of its lines in `line_totals`, or its
/// stored `amount` when it has none, with its add/less and round-off.
Decimal note_value_by_lines(const std::map<int, Decimal>& line_totals, int return_no, Decimal amount,
                            Decimal add_less, Decimal rnd_amt);

} // namespace posting
