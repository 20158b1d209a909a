/*
 * Turns statement rows into finished text lines, sections and appendices, so that the printouts
 * only have to place them on pages. Each list is described once as a set of columns, from which
 * both its heading and its lines are made. The product detail and the product summary share one
 * pass over the rows, which also tags each line with the kind that decides how it is framed. The
 * appendices select their own rows, from the database for purchases and from rows already in
 * memory for batches.
 */
#include "stock/printouts/prepared_lines.h"

#include "core/expiry.h"
#include "session/side_tables.h"
#include "session/year.h"
#include "stock/printouts/sheet.h"

#include <algorithm>
#include <unordered_set>

namespace stock {

using platform::Align;

namespace {

using Kind = PreparedLine::Kind;

constexpr Picture quantity{"9999999.99"};
constexpr Picture amount{"999,99,99,999.99"};

/// A column of a list of `Row`s.
template <class Row>
struct Column {
    const char* caption;
    int width;
    Align align;
    // A `std::function` takes a pointer to a text member, such as `&Row::item_name`, as well as a
    // lambda.
    std::function<QString(const Row&)> text;
};

template <class Row>
using Columns = std::vector<Column<Row>>;

/// The cells that `text_of` gives, with a blank between.
template <class Row, class TextOf>
QString joined(const Columns<Row>& columns, TextOf text_of) {
    QStringList cells;
    for (const Column<Row>& column : columns)
        cells << platform::cell(text_of(column), column.width, column.align);
    return cells.join(' ');
}

// Captions go through the same widths and alignment as the cells of `line_of`, which keeps each
// caption over its column.
template <class Row>
QString heading_of(const Columns<Row>& columns) {
    return joined(columns, [](const Column<Row>& column) { return column.caption; });
}

template <class Row>
QString line_of(const Columns<Row>& columns, const Row& row) {
    return joined(columns, [&](const Column<Row>& column) { return column.text(row); });
}

// A zero is left blank. `std::invoke` lets `number` be a pointer to a member or anything that can
// be called with a row.
template <class Row, class Number>
Column<Row> figure(const char* caption, Picture mask, Number number) {
    return {caption, mask.width(), Align::Right, [=](const Row& row) {
                const Decimal value = std::invoke(number, row);
                return value == 0 ? QString() : in_mask(value, mask);
            }};
}

// Unlike `figure`, this shows a zero for goods, and it stays blank on any other row, so a total
// line carries no stock quantity. The text in cases is used only when another unit than the
// primary one is chosen and the row has such a text; otherwise the packs are shown.
Column<StatementRow> stock_column(const char* caption, QuantityUnit unit, Figure packs,
                                  CaseSplit CaseSplits::*split) {
    return {caption, quantity.width(), Align::Right, [=](const StatementRow& row) {
                if (row.data_type != DataType::Goods)
                    return QString();
                const QString& in_cases = (row.in_cases.*split).text;
                return unit == QuantityUnit::Primary || in_cases.isEmpty() ? in_mask(row.*packs, quantity)
                                                                           : in_cases.trimmed();
            }};
}

/// Only the values are shown: the quantities of different items make no total.
PreparedLine total_line(const Columns<StatementRow>& columns, const char* caption, const Figures& total) {
    // The total travels as a row so that it passes through the same columns as the goods. Both
    // values are filled in because the summary shows one or the other, depending on its subject.
    StatementRow row;
    row.data_type = DataType::Total;
    row.item_name = caption;
    row.cl_value = total.cl_value;
    row.s_brk_val = total.s_brk_val;
    return {Kind::Total, line_of(columns, row)};
}

// `item_kind` is the kind given to rows of type `Item`; other goods lines are `Body`. The grand
// total is added when the rows have no header or at least two, and left out for exactly one. No
// rows give no lines, only the heading.
PreparedLines prepare(const Columns<StatementRow>& columns, const std::vector<StatementRow>& rows,
                      const Figures& total, Kind item_kind) {
    PreparedLines prepared{heading_of(columns)};
    for (const StatementRow& row : rows) {
        if (row.data_type == DataType::Header)
            prepared.lines.push_back({Kind::Company, row.item_name});
        else if (row.data_type == DataType::Total)
            prepared.lines.push_back(total_line(columns, "Total", row));
        else
            prepared.lines.push_back(
                {row.prd_type == PrdType::Item ? item_kind : Kind::Body, line_of(columns, row)});
    }
    // The total of a single company is the grand total already.
    if (!rows.empty() && std::ranges::count(rows, DataType::Header, &StatementRow::data_type) != 1)
        prepared.lines.push_back(total_line(columns, "Grand Total", total));
    return prepared;
}

/// The columns that the lists of expired and of immovable batches share.
template <class Row>
Columns<Row> batch_columns() {
    // Any `Row` used here needs members with these five names.
    return {{"Product", 24, Align::Left, &Row::item_name},
            {"Batch", 12, Align::Left, &Row::batch},
            {"Expiry", 8, Align::Left, [](const Row& row) { return blank_without_month(row.exp_dt); }},
            figure<Row>("Stock", quantity, &Row::cl_qnt),
            figure<Row>("Value", amount, &Row::cl_value)};
}

// A bill joined to one of its item lines, so a bill with three items arrives as three of these.
struct Invoice {
    int pno = 0, item_code = 0;
    QDate date;
    QString invno, ledname;
    Decimal invval;
};
DB_ROW(Invoice, pno, item_code, date, invno, ledname, invval)

} // namespace

PreparedLines detail_lines(const std::vector<StatementRow>& batches, const Figures& total,
                           QuantityUnit unit) {
    using Row = StatementRow;
    // Rows of type `Item` become `PlainTotal`, which `prd_det_prn` prints without the rules that
    // frame a `Total`.
    return prepare({{"Product", 28, Align::Left, &Row::item_name},
                    {"Pack", 8, Align::Left, &Row::packsize},
                    {"Batch", 12, Align::Left, &Row::batch_caption},
                    {"Expiry", 8, Align::Left, &Row::exp_dt},
                    figure<Row>("MRP", Picture{"99999.99"}, &Row::mrp),
                    stock_column("Opening", unit, &Row::op_qnt, &CaseSplits::op),
                    figure<Row>("Received", quantity, &Row::inward),
                    figure<Row>("Issued", quantity, &Row::outward),
                    stock_column("Closing", unit, &Row::cl_qnt, &CaseSplits::cl),
                    figure<Row>("Closing Value", amount, &Row::cl_value)},
                   batches, total, Kind::PlainTotal);
}

PreparedLines summary_cells(const std::vector<StatementRow>& items, const Figures& total,
                            const StatementOptions& options, int columns) {
    using Row = StatementRow;
    // This switches the quantity and the value together. The breakage quantity ignores the chosen
    // unit.
    const bool is_breakage = options.subject == Subject::Breakage;
    PreparedLines prepared =
        prepare({{"Product", 26, Align::Left, &Row::item_name},
                 {"Pack", 8, Align::Left, &Row::packsize},
                 is_breakage ? figure<Row>("Breakage", quantity, &Row::s_brk_qnt)
                             : stock_column("Closing", options.unit, &Row::cl_qnt, &CaseSplits::cl),
                 figure<Row>("Value", amount, is_breakage ? &Row::s_brk_val : &Row::cl_value)},
                items, total, Kind::Body);
    // The two blanks match the gap that the product summary leaves between cells. A count below 1
    // still gives one heading.
    prepared.thead = QStringList(std::max(columns, 1), prepared.thead).join("  ");
    return prepared;
}

std::vector<Section> sections_of(const std::vector<StatementRow>& items) {
    std::vector<Section> sections;
    for (const StatementRow& row : items) {
        // Rows that come before any header go into a section without a name. Total rows add no
        // item.
        if (row.data_type == DataType::Header || sections.empty())
            sections.push_back({row.data_type == DataType::Header ? row.item_name : QString()});
        // The address of the caller's own row is stored, so `items` must outlive the sections and
        // must not be resized meanwhile.
        if (row.data_type == DataType::Goods)
            sections.back().items.push_back(&row);
    }
    return sections;
}

Appendix chk_purchase(const Year& year, const StatementOptions& options,
                      const std::vector<StatementRow>& items) {
    const Columns<Invoice> columns{
        {"Date", 10, Align::Left, [](const Invoice& bill) { return dmy(bill.date); }},
        {"Invoice No.", 16, Align::Left, &Invoice::invno},
        {"Supplier", 33, Align::Left, &Invoice::ledname},
        figure<Invoice>("Amount", amount, &Invoice::invval)};
    // The query does not know which items the statement holds, so their codes are gathered here
    // and its rows are filtered as they arrive.
    std::unordered_set<int> item_codes;
    for (const StatementRow& row : items)
        if (row.data_type == DataType::Goods)
            item_codes.insert(row.item_code);

    // A bill stands on its day and branch and is cancelled or not by its header on side A on either side, as
    // the statement above counts its goods, where another program redated, moved or cancelled that header
    // alone and left its copy on side B as it stood.
    const auto of_header = [&](const std::string& column) {
        return purchase_header_column(year.side, "p", "pa", column);
    };
    // The chosen date serves as the printed date, the limit of the period and the sort order
    // alike.
    const std::string date = of_header(options.date_type == DateType::Received ? "invrcvdt" : "invsedt");
    const std::string tables =
        year.side == Side::A ? "purchase p JOIN purch1 p1" : "bpurchase p JOIN bpurch1 p1";
    std::string sql = "SELECT p.pno, p1.item_code, " + date + " AS date, p.invno, l.ledname, p.invval";
    // The left join keeps a bill whose supplier has no row in `led_dbf`.
    sql += " FROM " + tables + " ON p1.pno = p.pno" + side_a_purchase_header(year.side, "p", "pa") +
           " LEFT JOIN led_dbf l ON l.ledcode = p.ledcode";
    // Branch 0 matches every bill, since 0 is always in the list. Branch 3 matches only where the
    // bill's branch is 3.
    sql += " WHERE " + of_header("inv_stat") + " = '' AND p.inv_type <> 'G' AND ? IN (0, " +
           of_header("br_code") + ")";
    // Both ends of the period count. Sorting by `pno` within a date keeps the rows of one bill
    // together, which the check for repeats below relies on. The values are bound in the order of
    // the question marks: branch, from, to.
    sql += " AND " + date + " BETWEEN ? AND ? ORDER BY date, p.pno";

    Appendix appendix{"Purchase Invoices", heading_of(columns)};
    int last_listed = 0;
    year.db.each<Invoice>(
        sql, {options.br_code, options.period.from, options.period.to}, [&](const Invoice& bill) {
            // Rows of bills 7, 7 and 9 with wanted items give two lines. The item is tested first,
            // so a row with an unwanted item does not mark its bill as listed.
            if (item_codes.contains(bill.item_code) && std::exchange(last_listed, bill.pno) != bill.pno)
                appendix.lines << line_of(columns, bill);
        });
    return appendix;
}

// Batches with zero or negative stock are passed over. When none qualifies, the appendix still has
// its title and heading.
Appendix chk_exp(const std::vector<StatementRow>& batches, QDate day) {
    const auto columns = batch_columns<StatementRow>();
    Appendix appendix{"Expired Products As On : " + dmy(day), heading_of(columns)};
    for (const StatementRow& row : batches)
        if (row.cl_qnt > 0 && is_expired(row.exp_dt, day))
            appendix.lines << line_of(columns, row);
    return appendix;
}

Appendix immv_prod(const std::vector<ImmovableRow>& immovable, QDate day) {
    auto columns = batch_columns<ImmovableRow>();
    // This column makes the list the widest appendix: 24 + 12 + 8 + 10 + 16 + 4 characters and
    // five blanks are 79, the value of `appendix_width`, which has to follow any change of these
    // widths.
    columns.push_back(figure<ImmovableRow>("Days", Picture{"9999"}, &ImmovableRow::lock_days));
    Appendix appendix{"Immovable Products As On : " + dmy(day), heading_of(columns)};
    // The rows were selected beforehand, so each one is listed; `day` serves only the title.
    for (const ImmovableRow& row : immovable)
        appendix.lines << line_of(columns, row);
    return appendix;
}

} // namespace stock
