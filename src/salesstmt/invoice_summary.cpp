/*
 * Condenses a built statement's detail into one row per document or one per salesman, and prepares
 * the document rows for printing. For documents, the sale lines' stored amounts are first read in
 * one query and then matched to the detail by record number, while returns, purchases and orders
 * are summed from the detail itself. The salesman summary needs the database just for names.
 * `document_of` leads from a summary row back to the document behind it.
 */
#include "salesstmt/invoice_summary.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "db/connection.h"
#include "db/row.h"
#include "salesstmt/levels.h"

namespace salesstmt {
namespace {

/// The stored amounts of a sale line.
struct LineAmounts {
    // The key that ties a stored line to the detail's `rec_no`.
    int rec_no = 0;
    Decimal prd_amt, disc_per_amt, cst_amt, scm_amt; ///< kept as text, read by their leading number
    Decimal disc_amt, vat_amt, igst_amt;
};

struct SalesmanName {
    int ledcode = 0;
    QString ledname;
};

DB_ROW(LineAmounts, rec_no, prd_amt, disc_per_amt, cst_amt, scm_amt, disc_amt, vat_amt, igst_amt)
DB_ROW(SalesmanName, ledcode, ledname)

using Amounts = std::unordered_map<int, LineAmounts>;

/// The stored amounts of the statement's sale lines, read in one query over the period's sales.
Amounts sale_amounts(db::Connection& db, const Statement& statement) {
    Amounts amounts;
    // Without a sale line in the detail the query is spared, and the map stays empty.
    const bool wanted = std::any_of(statement.tsldtl.begin(), statement.tsldtl.end(),
                                    [&](const DetailRow& row) { return row.tran_type == 'S'; });
    if (!wanted)
        return amounts;
    // This reads every sale line of the period, both end dates included, not just those of the
    // statement. The surplus does no harm to the sums, as `add_to_document` looks up the detail's
    // own lines.
    db.each<LineAmounts>("SELECT l.s_rec_no AS rec_no, l.prd_amt, l.disc_per_amt, l.cst_amt, l.scm_amt, "
                         "l.disc_amt, l.vat_amt, l.igst_amt FROM c_order o JOIN c_order1 l ON l.order_no = "
                         "o.order_no WHERE o.date BETWEEN ? AND ?",
                         {statement.period.from, statement.period.to},
                         [&](const LineAmounts& line) { amounts.emplace(line.rec_no, line); });
    return amounts;
}

// The three deductions share one column, and the net takes off the same three, so the two must
// change together. Goods of 1000 with deductions of 50, 20 and 30 and VAT of 45 add 100 to the
// discount and 945 to the net.
void add_line(InvoiceRow& row, const LineAmounts& line) {
    ++row.no_of_item;
    row.amount += line.prd_amt;
    row.disc_amt += line.disc_per_amt + line.disc_amt + line.scm_amt;
    row.vat_amt += line.vat_amt;
    row.cst_amt += line.cst_amt;
    row.igst_amt += line.igst_amt;
    row.net_amt += line.prd_amt - line.disc_amt - line.disc_per_amt - line.scm_amt + line.vat_amt +
                   line.cst_amt + line.igst_amt;
}

/// A return line counts its goods and what comes off them as the statement's own row values it, so that the
/// summary nets each return as the detail does, its taxes whole.
void add_returned(InvoiceRow& row, const DetailRow& line) {
    ++row.no_of_item;
    row.amount += line.ret_goods;
    row.disc_amt += line.ret_disc;
    row.vat_amt += line.vat_amt;
    row.cst_amt += line.cst_amt;
    row.igst_amt += line.igst_amt;
    row.net_amt += line.ret_goods - line.ret_disc + line.vat_amt + line.cst_amt + line.igst_amt;
}

/// Adds a line of the document by the statement's mode.
void add_to_document(InvoiceRow& row, const DetailRow& line, Mode mode, const Amounts& sales) {
    // Tested before the mode, so a return is valued from its own row in every statement.
    if (line.tran_type == 'R')
        return add_returned(row, line);
    // These modes add the line's value and count; discount, taxes and net receive nothing.
    if (mode == Mode::Purchase || mode == Mode::Order) {
        ++row.no_of_item;
        row.amount += line.value;
        return;
    }
    // A line without stored amounts adds nothing, not even to the item count, though its document
    // keeps its row.
    if (const auto found = sales.find(line.rec_no); found != sales.end())
        add_line(row, found->second);
}

} // namespace

std::vector<InvoiceRow> invoice_summary(db::Connection& db, const Statement& statement) {
    const Amounts sales = sale_amounts(db, statement);
    // Pointers are sorted instead of the rows, which leaves the statement's detail in its own
    // order.
    std::vector<const DetailRow*> lines;
    lines.reserve(statement.tsldtl.size());
    for (const DetailRow& line : statement.tsldtl)
        lines.push_back(&line);
    // Lines of one document must be neighbours for the grouping below; the stable sort keeps them
    // in detail order within it.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const DetailRow* a, const DetailRow* b) { return a->order_no < b->order_no; });

    std::vector<InvoiceRow> rows;
    const DetailRow* first = nullptr;
    for (const DetailRow* line : lines) {
        // The type is compared as well as the number, since a sale and a return may carry the same
        // one: sale 12 followed by return 12 gives two rows.
        if (!first || line->order_no != first->order_no || line->tran_type != first->tran_type) {
            first = line;
            InvoiceRow& row = rows.emplace_back();
            row.order_no = QString::number(line->order_no);
            row.date = line->date;
            // The document's value comes from its first line and is not summed, as it belongs to
            // the whole document and not to a line.
            row.invval = statement.mode() == Mode::Purchase ? line->invval : line->total;
            row.ledname = line->ledname;
            row.invno = line->sorc_rec;
            row.invdt = line->invdt;
            row.ttype = line->tran_type;
        }
        add_to_document(rows.back(), *line, statement.mode(), sales);
    }
    return rows;
}

std::vector<InvoiceRow> salesman_summary(db::Connection& db, const Statement& statement) {
    if (statement.mode() != Mode::Sale && statement.mode() != Mode::Agent)
        return {};
    // The map gives the rows in order of code, so the group of code 0 comes first when there is
    // one.
    std::map<int, InvoiceRow> groups;
    for (const DetailRow& line : statement.tsldtl) {
        // Code 0 gathers what no salesman is credited with: sales without one, and every line that
        // is not a sale. A return therefore does not lower a salesman's own amount.
        const int code = line.tran_type == 'S' ? line.mr_code : 0;
        InvoiceRow& row = groups[code];
        row.amount += line.value;
        ++row.no_of_item;
    }
    // Code 0 is left out of the name query, so its row stays unnamed. The query is skipped when no
    // other code remains, which avoids an empty `IN` list.
    std::vector<int> codes;
    for (const auto& [code, row] : groups)
        if (code != 0)
            codes.push_back(code);
    if (!codes.empty())
        db.each<SalesmanName>(
            "SELECT ledcode, ledname FROM led_dbf WHERE ledcode IN (?)", {db::list(codes)},
            [&](const SalesmanName& named) { groups[named.ledcode].ledname = named.ledname; });
    // Moving empties the groups, so nothing may read them after this.
    std::vector<InvoiceRow> rows;
    for (auto& [code, row] : groups)
        rows.push_back(std::move(row));
    return rows;
}

DocumentKey document_of(const InvoiceRow& row, Mode mode) {
    // Text that is not a number gives 0. Salesman rows never get an `order_no`, so they lead to no
    // document.
    const int number = row.order_no.toInt();
    if (mode == Mode::Order || number == 0)
        return {};
    switch (row.ttype) {
    case 'S': return {DocumentKind::Sale, number};
    case 'P': return {DocumentKind::Purchase, number};
    case 'R': return {DocumentKind::Return, number};
    default: return {};
    }
}

// Purchases and orders share the last title.
QString invoice_title(Mode mode) {
    switch (mode) {
    case Mode::Sale:
    case Mode::Agent: return "Sale Statement";
    case Mode::CustomerBreakage: return "Damage Rcvd Stmt";
    default: return "Purchase Statement";
    }
}

PrintableView printable_invoices(const Statement& statement, SummaryOf, const std::vector<InvoiceRow>& rows,
                                 const QString& title) {
    PrintableView view = printable_of(statement, "25", ViewFamily::InvoiceSummary, title);
    using K = FieldKind;
    // Fields and cells are matched by position: a column added, dropped or moved here needs the
    // same change in the row built below.
    view.fields = {{"DATE", K::Date},         {"INVNO", K::Text},     {"LEDNAME", K::Text},
                   {"NO_OF_ITEM", K::Number}, {"AMOUNT", K::Number},  {"DISC_AMT", K::Number},
                   {"VAT_AMT", K::Number},    {"CST_AMT", K::Number}, {"IGST_AMT", K::Number},
                   {"NET_AMT", K::Number},    {"INVVAL", K::Number},  {"INVDT", K::Date},
                   {"ORDER_NO", K::Text},     {"TTYPE", K::Text}};
    // The item count becomes a `Decimal` to suit its number field, and a blank type is printed as
    // empty text.
    for (const InvoiceRow& row : rows)
        view.rows.push_back({{row.date, row.invno, row.ledname, Decimal(row.no_of_item), row.amount,
                              row.disc_amt, row.vat_amt, row.cst_amt, row.igst_amt, row.net_amt, row.invval,
                              row.invdt, row.order_no, QString(QChar(row.ttype)).trimmed()}});
    return view;
}

} // namespace salesstmt
