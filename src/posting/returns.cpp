/*
 * Loads returns and notes with their lines, and builds the SQL expressions for their day, party,
 * series and other account that callers place in their own queries. `read_returns` reads the
 * headers first, then the scheme amounts, then the lines, and joins them in memory by number. A
 * note is valued in two steps: `note_line_totals` adds up its lines, and `note_value_by_lines`
 * takes the stored amount where the totals hold no entry.
 */
#include "posting/returns.h"

#include "db/by_code.h"
#include "db/where.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/sales.h"

#include <unordered_map>

namespace posting {
namespace {

const std::string select_lines =
    "SELECT l.rt_rec_no, l.return_no, l.quantity, l.case_qnt, l.boxsize, l.qnt_unit, l.casesize, l.free, "
    "l.deal, l.rate, l.tax_in_rt, l.rate_of, l.exc_rate, l.vat_amt, l.cst_amt, l.igst_amt, l.gst, l.ic, "
    "l.vat_on, l.calcode, l.discount, l.discount1, l.disc_mth, l.disc_amt, l.oth_chr_am, l.prd_amt, "
    "l.disc_per_amt, l.not_to_stl";
const std::string headers_with_lines = " FROM return1 r JOIN return2 l ON l.return_no = r.return_no ";

// Joins the headers as the query for the lines does, so one `where` on `r` and `l` picks the same
// lines in both.
std::unordered_map<int, Decimal> schemes_by_line(const Year& year, const db::Where& where) {
    return db::by_code<Decimal>(
        year.db,
        "SELECT l.rt_rec_no AS code, s.on_amt AS value" + headers_with_lines +
            "JOIN oth_info s ON s.src_rec_no = l.rt_rec_no AND s.src_type = 'R' AND s.ent_type = 'SLSC' "
            "WHERE " +
            where.sql + " ORDER BY s.auto_id",
        where.values);
}

struct NoteLine {
    int return_no = 0;
    Decimal prd_amt, vat_amt, cst_amt, igst_amt;
};
DB_ROW(NoteLine, return_no, prd_amt, vat_amt, cst_amt, igst_amt)

} // namespace

// For S, C, P and M this compares `cn_date` alone, without the fallback to `date` that `posted_on`
// has.
std::string carried_return(const std::string& alias) {
    const std::string r = alias + ".";
    return "IF(IF(" + r + "salepur IN ('S', 'C', 'P', 'M'), " + r + "cn_date, " + r +
           "date) < (SELECT finyr FROM compinfo LIMIT 1), EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = "
           "'R1' AND f.curr_rec = " +
           r + "return_no), FALSE)";
}

// A return of kind S dated 28 March with a credit note of 3 April gives 3 April; without a credit
// note day it gives 28 March, so a caller that must leave such a return out adds
// `dated_if_credited`.
std::string posted_on(const std::string& alias) {
    const std::string r = alias + ".";
    return "IF(" + r + "salepur IN ('S', 'C', 'P', 'M') AND " + r + "cn_date <> '', " + r + "cn_date, " + r +
           "date)";
}

std::string dated_if_credited(const std::string& alias) {
    const std::string r = alias + ".";
    return "(" + r + "salepur NOT IN ('S', 'C', 'P', 'M') OR " + r + "cn_date <> '')";
}

std::string has_a_party_to_take_it(const std::string& alias) {
    const std::string r = alias + ".";
    return "(" + r + "salepur NOT IN ('P', 'M', 'L', 'X') OR EXISTS (SELECT 1 FROM led_dbf holder WHERE " +
           "holder.ledcode = " + r + "ledcode))";
}

std::string note_against(const std::string& alias) {
    const std::string r = alias + ".";
    return "IF(" + r + "salepur IN ('L', 'X'), " + account_or_till(r + "against") + ", " + r + "against)";
}

// With series 5 on the copy in `bsales` and 2 in `c_order`, side B gives 5 and side A gives 2;
// with no copy both give 2. Each subquery must find at most one row for an `order_no`, and the
// caller's alias must not be `s`, which the subqueries use themselves.
std::string series_of_its_bill(Side side, const std::string& alias) {
    const std::string of_bill = " WHERE s.order_no = " + alias + ".order_no)";
    const std::string kept = "(SELECT s.ser_code FROM c_order s" + of_bill;
    if (side == Side::A)
        return "COALESCE(" + kept + ", 0)";
    return "COALESCE((SELECT s.ser_code FROM bsales s" + of_bill + ", " + kept + ", 0)";
}

// Has to stay in step with the SQL form above, or documents read here would fall on other days
// than those chosen by query.
QDate posted_on(const ReturnHeader& header) {
    switch (header.salepur) {
    case ReturnKind::Sale:
    case ReturnKind::CustomerBreakage:
    case ReturnKind::Purchase:
    case ReturnKind::Damage: return header.cn_date.isValid() ? header.cn_date : header.date;
    default: return header.date;
    }
}

std::vector<ReturnDocument> read_returns(const Year& year, db::Where where, ReturnLines lines) {
    where.add("r.status <> 'X'");
    std::vector<ReturnDocument> documents;
    // Holds indexes, not pointers, because `documents` moves its elements as it grows.
    std::unordered_map<int, std::size_t> positions;
    year.db.each<ReturnHeader>(
        // A customer of a code that no account has is of no party, and the till refunds him; a note raised
        // against such a code is raised against the till.
        "SELECT return_no, salepur, date, IF(r.salepur IN ('S', 'C', 'J'), " + customer_or_none("r") +
            ", r.ledcode) AS ledcode, " + note_against("r") +
            " AS against, claim_ac, order_no, br_code, credit_nt, cn_date, "
            "cn_no, ref_no, eff_ac, with_bill, retail, rounded, is_gst, out_state, amount, rnd_amt, add_less, "
            "tcs_amt, tax_amt, eff_amount, eff_tax_ac, doc_date, ser_code, " +
            carried_return("r") + " AS carried FROM return1 r WHERE " + where.sql + " ORDER BY return_no",
        where.values, [&](const ReturnHeader& header) {
            positions.emplace(header.return_no, documents.size());
            documents.push_back({header});
        });
    if (documents.empty())
        return documents;

    // Added only now because the header query has no `l`. A return whose lines are all left out
    // still comes back, with no lines.
    if (lines == ReturnLines::ToSettle)
        where.add("(l.not_to_stl <> 'Y' OR r.salepur IN ('L', 'X'))");
    auto schemes = schemes_by_line(year, where);
    year.db.each<ReturnLine>(
        select_lines + headers_with_lines + "WHERE " + where.sql + " ORDER BY l.rt_rec_no", where.values,
        [&](ReturnLine& line) {
            // A line without a scheme row gets a default `Decimal` here.
            line.scheme = schemes[line.rt_rec_no];
            // A line whose header was not read, such as one saved between the queries, is dropped.
            if (const auto found = positions.find(line.return_no); found != positions.end())
                documents[found->second].lines.push_back(line);
        });
    return documents;
}

ReturnLine read_return_line(const Year& year, int rt_rec_no) {
    const db::Where where = db::Where().only("l.rt_rec_no", rt_rec_no);
    // Reads without the header, so a cancelled return's line is found too.
    auto line = year.db.value<ReturnLine>(select_lines + " FROM return2 l WHERE " + where.sql, where.values);
    line.scheme = schemes_by_line(year, where)[rt_rec_no];
    return line;
}

// Two of the amounts are kept as text, which the server would add inexactly; they are added here.
std::map<int, Decimal> note_line_totals(db::Connection& db, const db::Where& where) {
    // A note without lines gets no entry, which `note_value_by_lines` relies on.
    std::map<int, Decimal> totals;
    db.each<NoteLine>("SELECT l.return_no, l.prd_amt, l.vat_amt, l.cst_amt, l.igst_amt FROM return2 l "
                      "JOIN return1 r ON r.return_no = l.return_no WHERE " +
                          where.sql,
                      where.values, [&](const NoteLine& line) {
                          totals[line.return_no] +=
                              line.prd_amt + line.vat_amt + line.cst_amt + line.igst_amt;
                      });
    return totals;
}

Decimal note_value_by_lines(const std::map<int, Decimal>& line_totals, int return_no, Decimal amount,
                            Decimal add_less, Decimal rnd_amt) {
    // The test is for an entry, not for a total other than zero: lines that cancel out count as 0.
    // Lines of 105 with add/less -2 and round-off 0.40 give 103.40, whatever `amount` says.
    const auto lines = line_totals.find(return_no);
    return (lines == line_totals.end() ? amount : lines->second) + add_less + rnd_amt;
}

} // namespace posting
