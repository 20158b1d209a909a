/*
 * Builds the sheets of the stock reports from rows that are already selected. Each column is
 * described by a heading, a function that reads one cell from a row and, for figures, a format;
 * `fill` then takes that list together with the rows. The order in which columns are pushed is
 * thus the order of the sheet, and the ledger relies on positions in it for its totals and widths.
 * The ledger also sorts its own copy of the rows, sums those that count and sets their statistics
 * underneath, while the category sheet passes its rows on as they come.
 */
#include "core/picture.h"
#include "core/text.h"
#include "stockreports/goods_ledger/output.h"

namespace goods_ledger {

using namespace platform;

namespace {

// Joins the trimmed parts with a comma only when both hold text: " 12 Hill Road " and "Pune" give
// "12 Hill Road,Pune", while a blank address gives "Pune" alone.
QString address_of(const Movement& row) {
    const QString address = row.address.trimmed(), city = row.city_name.trimmed();
    return address + (!address.isEmpty() && !city.isEmpty() ? "," : "") + city;
}

/// The kinds of movement under the sheet, as the statistics count them.
std::vector<SheetLine> summary_lines(const std::vector<Movement>& rows) {
    constexpr Picture amount{"999,99,99,999.99"};
    constexpr Picture quantity{"999999999.99"};
    // The title stands first whatever follows, so rows without statistics still give this one
    // line.
    std::vector<SheetLine> lines{
        {.text = "SUMMARY", .bold = true, .font = "Georgia", .points = 12, .across = 1}};
    // All four values go into one string, so they line up only through the padding, the pictures
    // and the fixed-pitch font; a change to one of these shifts the columns.
    for (const StatisticsRow& nature : statistics(rows))
        lines.push_back({.text = pad_right(nature.nature, 10) + " " +
                                 pad_left(QString::number(nature.documents), 3) + "  " +
                                 quantity.format(nature.quantity) + "  " + amount.format(nature.amount),
                         .font = "Courier",
                         .points = 10,
                         .across = 4});
    return lines;
}

} // namespace

// Takes its rows from `summary` for the party report and from `shown.rows` for the ledger. The
// ledger path dereferences `shown.rows`, so it must be set there; the party path never reads it.
Workbook goods_ledger_workbook(const YearSettings& settings, const ShownReport& shown,
                               const std::vector<PartySummary>& summary, const QString& item_name,
                               bool shows_batch, bool shows_expiry, bool vehicle) {
    Workbook book;
    const bool by_party = shown.type == ReportType::PartySalePurchase;
    book.title = by_party ? "Party Sale Purchase" : "Goods Ledger";
    book.headings = {{item_name, true}};
    book.page_header = book.title + ":" + item_name;
    book.title_row_height = 28;
    book.fit_width = true;
    if (by_party) {
        book.fill<PartySummary>(
            summary, {{"Nature", [](const PartySummary& row) { return row.tran_nat; }},
                      {"Name of The Product", [](const PartySummary& row) { return row.ledname; }},
                      {"Times", [](const PartySummary& row) { return row.no_of_rec; }, count_format},
                      {"Rcvd.Qty.", [](const PartySummary& row) { return row.pur_qty; }, amount_format},
                      {"Iss.Qty.", [](const PartySummary& row) { return row.iss_qty; }, amount_format}});
        // Leaves before the ledger's steps, so the party sheet gets no total row, total looks or
        // notes from here.
        return book;
    }
    using M = Movement;
    std::vector<SheetField<M>> fields{
        {" Date ",
         [](const M& row) { return row.tdate.isValid() ? " " + dmy_short(row.tdate) : QString(9, ' '); }},
        {"Nature", [](const M& row) { return row.tran_nat; }},
        {"Document No.", [](const M& row) { return " " + row.doc_no; }},
        {"Name of The Party",
         [](const M& row) { return row.ledname.isEmpty() ? QString(35, ' ') : row.ledname; }},
        {"Address", [](const M& row) { return address_of(row); }}};
    // From here on columns depend on the settings and arguments, so the position of whatever
    // follows varies from sheet to sheet.
    if (settings.ask.ask_dl_no == 'Y')
        fields.push_back({"D.L.No.", [](const M& row) { return row.dlno; }});
    if (shows_batch)
        fields.push_back({"Batch", [](const M& row) { return row.batch; }});
    if (shows_expiry)
        fields.push_back({"Exp.Dt.", [](const M& row) { return " " + row.exp_dt; }});
    if (settings.ask.ask_mrp == 'Y')
        fields.push_back({"M.R.P.", [](const M& row) { return row.mrp; }, amount_format});
    if (vehicle) {
        fields.push_back({"Engine No.", [](const M& row) { return row.engine_no; }});
        fields.push_back({"Chasis No.", [](const M& row) { return row.chasis_no; }});
    }
    // Taken just before Received is pushed, so it is that column's index: 5 with no optional
    // column, 7 with D.L.No. and Batch. Issued must stay directly after it, because the totals are
    // written at this index and the next.
    const std::size_t received_column = fields.size();
    fields.push_back({"Received", [](const M& row) { return row.pur_qty; }, amount_format});
    fields.push_back({"Issued", [](const M& row) { return row.iss_qty; }, amount_format});
    // One party's rows, like those of one nature, reach no stock balance: the screen and the print leave it
    // out, and the sheet leaves its column empty. A cancelled document, breakage beside the rows and a godown
    // move move none either, and their cells stay empty as on the screen and the print: a 0 there would read
    // as no stock.
    const bool no_balance = shown.party_filter || shown.nature_filter;
    fields.push_back({"Balance",
                      [no_balance](const M& row) {
                          return no_balance || !row.is_listed_movement() ? CellValue{}
                                                                         : CellValue{row.balance};
                      },
                      amount_format});
    fields.push_back({"Amount", [](const M& row) { return row.amount; }, amount_format});
    // A copy, so that sorting leaves the shown report's own rows in their order. Each row carries
    // its balance with it; nothing is recomputed after the sort.
    std::vector<Movement> rows = *shown.rows;
    // The sort is stable, so rows of the same day and nature keep the order in which they came.
    std::stable_sort(rows.begin(), rows.end(), [](const M& a, const M& b) {
        // Undated rows go first. Settling this before the dates are compared keeps invalid dates
        // out of the comparison with valid ones.
        if (a.tdate.isValid() != b.tdate.isValid())
            return !a.tdate.isValid();
        return a.tdate != b.tdate ? a.tdate < b.tdate : a.nature < b.nature;
    });
    book.fill<M>(rows, fields);
    // Zero-based positions, not tied to a heading: without optional columns they are Issued and
    // Amount, with D.L.No. alone they are Received and Balance. The widths are set after `fill`,
    // once the columns exist.
    constexpr std::size_t column_g = 6, column_i = 8;
    if (book.columns.size() > column_i) {
        book.columns[column_g].width = 9.70;
        book.columns[column_i].width = 8.40;
    }
    // The totals are what the rows moved, as the band and the printed total line count them: a cancelled
    // document's row, breakage listed beside the rows or a line without stock effect shows its goods and
    // moves nothing, so Received less Issued is the balance that the rows reach.
    Decimal received, issued;
    for (const Movement& row : rows)
        if (row.counts()) {
            received += row.pur_qty;
            issued += row.iss_qty;
        }
    // With no rows the total row stays empty instead of showing two zeros.
    if (!rows.empty()) {
        book.total_row.resize(book.columns.size());
        book.total_row[received_column] = received;
        book.total_row[received_column + 1] = issued;
    }
    book.total_looks.assign(book.columns.size(), CellLook{.rule_above = true});
    // The assignment replaces the whole look, so `rule_above` has to be named again here or these
    // two cells would lose it.
    for (const std::size_t column : {received_column, received_column + 1})
        book.total_looks[column] = {.bold = true, .right = true, .rule_above = true, .rule_below = true};
    book.bold_totals = true;
    book.notes = summary_lines(rows);
    return book;
}

// Keeps the rows in the order of `shown.rows`, which must be set, and adds no totals or notes.
Workbook category_workbook(const ShownReport& shown, SalePurchase choice, const QString& category) {
    const bool prescription = shown.type == ReportType::PrescriptionRegister;
    const bool both = choice == SalePurchase::Both;
    Workbook book{.title = report_title(shown.type), .headings = {{category.trimmed(), true}}};
    book.page_header = book.title;
    book.title_row_height = 25.5;
    using M = Movement;
    std::vector<SheetField<M>> fields{{"Type", [](const M& row) { return row.tran_nat; }},
                                      {" Date", [](const M& row) { return dmy_short(row.tdate); }},
                                      {"Doc.No.", [](const M& row) { return row.doc_no; }}};
    if (prescription)
        fields.push_back({"Name of The Doctor", [](const M& row) { return row.doc_name; }});
    // Only the prescription register speaks of patients, and of "Patient/Party" when sales and
    // purchases are shown together, since the same column then holds both; any other report says
    // "Party" whatever the choice.
    fields.push_back(
        {prescription ? (both ? "Name of The Patient/Party" : "Name of The Patient") : "Name of The Party",
         [](const M& row) { return row.ledname; }});
    fields.push_back({prescription ? (both ? "Address of The Patient/Party" : "Address of The Patient")
                                   : "Address of The Party",
                      [](const M& row) { return address_of(row); }});
    fields.push_back({"D.L.No.", [](const M& row) { return " " + row.dlno; }});
    fields.push_back({"Name of The Product", [](const M& row) { return row.item_name; }});
    fields.push_back({" Quantity", [](const M& row) { return row.quantity; }, amount_format});
    // The leading blank is added even to an empty batch, so such a cell holds one space and is not
    // an empty string; the licence and expiry columns do the same.
    fields.push_back({" Batch", [](const M& row) { return " " + row.batch; }});
    fields.push_back({"Exp.Dt", [](const M& row) { return " " + row.exp_dt; }});
    fields.push_back({" Manufacturer", [](const M& row) { return row.mfg_name; }});
    book.fill<M>(*shown.rows, fields);
    return book;
}

} // namespace goods_ledger
