/*
 * Reads notes back from the database, one whole note for editing or the list of a mode between two
 * dates, and lays that list out as a workbook. load_note takes the header first and stops if it is
 * gone, then folds the stored lines into rate rows keyed by their tax rate. list_notes leaves the
 * sums to the server, and list_workbook formats its result without touching the database. Each row
 * struct, its DB_ROW list and its SELECT name the same columns in the same order, so a new column
 * goes into all three.
 */
#include "core/dates.h"
#include "core/failure.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/where.h"
#include "notes/note.h"
#include "platform/workbook.h"
#include "session/year.h"

#include <map>

namespace notes {

namespace {

struct StoredHeader {
    char salepur = ' ';
    int credit_nt = 0;
    int ledcode = 0;
    int against = 0;
    QDate date;
    QDate doc_date;
    QString doc_no;
    QString ref_no;
    int ser_code = 0;
    bool is_gst = false;
    bool out_state = false;
    Decimal amount;
    Decimal add_less;
    Decimal tcs_amt;
    QString status;
    QString remark;
};
DB_ROW(StoredHeader, salepur, credit_nt, ledcode, against, date, doc_date, doc_no, ref_no, ser_code, is_gst,
       out_state, amount, add_less, tcs_amt, status, remark)

struct StoredLine {
    int rt_rec_no = 0;
    Decimal gst;
    Decimal ic;
    // This amount and cst_amt come as text and pass through leading_number before they are added;
    // the other amounts arrive as Decimal.
    QString prd_amt;
    // The whole tax of a VAT note, or the SGST share of a GST note.
    Decimal vat_amt;
    QString cst_amt;
    Decimal igst_amt;
};
DB_ROW(StoredLine, rt_rec_no, gst, ic, prd_amt, vat_amt, cst_amt, igst_amt)

struct ListRow {
    int return_no = 0;
    QDate date;
    QDate doc_date;
    QString ref_no;
    int ledcode = 0;
    QString party;
    int credit_nt = 0;
    QString status;
    Decimal value;
    Decimal basic;
    Decimal tax;
};
DB_ROW(ListRow, return_no, date, doc_date, ref_no, ledcode, party, credit_nt, status, value, basic, tax)

} // namespace

LoadedNote load_note(const Year& year, int return_no) {
    db::Connection& db = year.db;
    // A row with another salepur counts as not found, so the number of some other kind of return
    // cannot be opened as a note.
    const std::vector<StoredHeader> found = db.all<StoredHeader>(
        "SELECT salepur, credit_nt, ledcode, against, date, doc_date, doc_no, ref_no, ser_code, is_gst = 'Y' AS "
        "is_gst, out_state = 'Y' AS out_state, amount, add_less, tcs_amt, status, COALESCE((SELECT narration "
        "FROM narration WHERE s_no = r.return_no AND ent_type = 'CN' LIMIT 1), '') AS remark FROM return1 r "
        "WHERE return_no = ? AND salepur IN ('L', 'X')",
        {return_no});
    if (found.empty())
        throw Failure(deleted_meanwhile);
    const StoredHeader& stored = found.front();
    LoadedNote loaded{{.mode = static_cast<Mode>(stored.salepur),
                       .return_no = return_no,
                       .credit = stored.credit_nt == 1,
                       .ledcode = stored.ledcode,
                       .against = stored.against,
                       .date = stored.date,
                       .doc_date = stored.doc_date,
                       .doc_no = stored.doc_no,
                       .ref_no = stored.ref_no,
                       .ser_code = stored.ser_code,
                       .is_gst = stored.is_gst,
                       .out_state = stored.out_state,
                       .amount = stored.amount,
                       .add_less = stored.add_less,
                       .tcs_amt = stored.tcs_amt,
                       .remark = stored.remark},
                      stored.status.trimmed() == "X"};
    Note& note = loaded.note;
    // A note from a company carried into this year keeps its old date; only its allocations change.
    const Period period = year.settings.period();
    // The cheap tests come first, so the lookup in l_y_file runs just for a company's note whose
    // valid date lies outside this year's period.
    note.previous_year =
        note.mode == Mode::FromCompany && note.date.isValid() &&
        (note.date < period.from || note.date > period.to) &&
        db.exists("SELECT 1 FROM l_y_file WHERE ent_type = 'R1' AND curr_rec = ?", {return_no});
    note.listed = note.key();
    // The rows of the rates that the company keeps, then those of the lines' other rates.
    std::map<Decimal, RateRow> rows;
    // A kept rate gets its row even when no line uses it, so the grid offers it with zero amounts;
    // the map keeps the rows in rising order of rate.
    for (const Decimal rate : tax_rates(db, note.is_gst))
        rows[rate].tax_per = rate;
    const std::vector<StoredLine> lines =
        db.all<StoredLine>("SELECT rt_rec_no, gst, ic, prd_amt, vat_amt, cst_amt, igst_amt FROM return2 "
                           "WHERE return_no = ? ORDER BY rt_rec_no",
                           {return_no});
    // A note with lines is valued by them; a lump amount stored beside them counts for nothing.
    if (!lines.empty())
        note.amount = {};
    for (const StoredLine& line : lines) {
        // Indexing makes a row for a rate that is not kept and finds the same row again for a
        // second line. Two GST lines at 18 with amounts 100 and 50 and SGST 9 and 4.50 become one
        // row with 150 and 13.50.
        RateRow& row = rows[note.is_gst ? line.gst : line.ic];
        row.tax_per = note.is_gst ? line.gst : line.ic;
        row.amount += leading_number(line.prd_amt);
        row.sgst_amt += line.vat_amt;
        row.cgst_amt += leading_number(line.cst_amt);
        row.igst_amt += line.igst_amt;
        // With both amounts equal, amount_left sees no change when an untouched GST cell is left,
        // and the stored taxes stay as they were saved.
        row.old_amt = row.amount;
        // Lines of one rate become one row, which stands for the first of them; the save drops the others.
        if (row.rt_rec_no == 0)
            row.rt_rec_no = line.rt_rec_no;
    }
    // Rows without amount or tax go along too; Note::lines() leaves them out.
    for (auto& [rate, row] : rows)
        note.rates.push_back(row);
    return loaded;
}

std::vector<ListedNote> list_notes(db::Connection& db, Mode mode, QDate from, QDate to) {
    db::Where where{"r.salepur = ? AND r.date <> ''", {static_cast<char>(mode)}};
    if (from.isValid())
        where.add("r.date >= ?", {from});
    if (to.isValid())
        where.add("r.date <= ?", {to});
    std::vector<ListedNote> listed;
    // A note without lines finds no row in the subquery l, and its value starts from the lump
    // amount; otherwise it starts from the sums of its lines. Basic 100, tax 18, add/less -3, TCS
    // 0 and round-off 0 list as 115. The left join on led_dbf keeps a note whose party is missing,
    // with an empty name.
    for (
        const ListRow& row : db.all<ListRow>(
            "SELECT r.return_no, r.date, r.doc_date, r.ref_no, r.ledcode, COALESCE(p.ledname, '') AS party, "
            "r.credit_nt, r.status, IF(l.return_no IS NULL, r.amount, l.basic + l.tax) + r.add_less + r.tcs_amt + "
            "r.rnd_amt AS value, COALESCE(l.basic, 0) AS basic, COALESCE(l.tax, 0) AS tax "
            "FROM return1 r LEFT JOIN led_dbf p ON p.ledcode = r.ledcode LEFT JOIN (SELECT return_no, "
            "SUM(leading_number(prd_amt)) AS basic, SUM(vat_amt + leading_number(cst_amt) + igst_amt) AS tax "
            "FROM return2 GROUP BY return_no) l ON l.return_no = r.return_no "
            "WHERE " +
                where.sql + " ORDER BY r.date DESC, r.return_no DESC",
            where.values))
        listed.push_back({row.return_no, row.date, row.doc_date, row.ref_no, row.ledcode, row.party,
                          row.credit_nt == 1, row.status.trimmed() == "X", row.value, row.basic, row.tax});
    return listed;
}

platform::Workbook list_workbook(const std::vector<ListedNote>& notes, const YearSettings& firm) {
    using platform::amount_format;
    using platform::Total;
    // A blank GSTIN makes the heading fall back to the VAT number.
    const QString gstn = firm.inf.gstn.trimmed();
    platform::Workbook book{
        .sheet_name = "CN DN List",
        .firm_name = firm.inf.prn_cname.trimmed(),
        .title = dmy(firm.inf.finyr) + " - " + dmy(firm.inf.finyr1),
        .headings = {{gstn.isEmpty() ? "TIN(VAT) : " + firm.inf.tin_vat.trimmed() : "GSTIN : " + gstn, true},
                     {"CN/DN LIST", true}},
        .merge_width = 4,
        .title_row_height = 25.5,
        .font = "COURIER NEW",
        .points = 11,
        .bold_totals = true};
    book.fill<ListedNote>(
        notes, {{"Nature", [](const ListedNote& note) { return QString(note.credit ? "C.N." : "D.N."); }},
                {"Date", [](const ListedNote& note) { return dmy(note.date); }},
                {"Doc.Date", [](const ListedNote& note) { return dmy(note.doc_date); }},
                {"Ref.No.", [](const ListedNote& note) { return note.ref_no.trimmed(); }},
                {"Name of The Party", [](const ListedNote& note) { return note.party.trimmed(); },
                 platform::text_format, Total::None, 50},
                {"Amount", &ListedNote::value, amount_format, Total::Sum},
                {"Basic", &ListedNote::basic, amount_format, Total::Sum},
                {"Tax", &ListedNote::tax, amount_format, Total::Sum}});
    return book;
}

} // namespace notes
