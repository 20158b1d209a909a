/*
 * Turns one level of a month-wise statement into a workbook and a file-name stem. The heading
 * items and the caption of the total row are made first, then one of three branches sets the
 * title, stem, columns and rows. Product sheets show a quantity and a value for each month, party
 * and bill lists repeat the rows on screen, and the rest show a row of month amounts for each
 * name. In each branch the cells of a row must be pushed in the order of the columns. The total
 * row and the page header are filled last, because they depend on what the branch did.
 */
#include "salesstmt/month_wise.h"

#include "platform/workbook.h"
#include "salesstmt/month_wise_parts.h"
#include "salesstmt/view_sheets.h"

#include <algorithm>

namespace salesstmt {

using month_wise_parts::single_name;

namespace {

// Indexed by the month number less one, so April, month 4, is entry 3.
const char* const month_names[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

} // namespace

MonthWorkbook month_workbook(const Statement& statement, const std::vector<QDate>& months,
                             const ExportLevel& level, const HeadingContext& context,
                             const SheetPeriod& period) {
    using platform::CellValue;
    using platform::SheetColumn;
    using platform::Total;
    // The result owns the workbook on the heap, so the reference below stays good until the result
    // is returned.
    MonthWorkbook out{std::make_unique<platform::Workbook>(), {}};
    platform::Workbook& book = *out.book;
    book.merge_width = 4;
    book.title_row_height = 25.5;
    // The company's own Excel type takes the place of this where it has one.
    book.font = "Courier New";
    book.points = 10;
    const QString range = period.text();
    const QString dates = period.file_part();
    const MonthTable table = table_of(level.level);
    // These two levels are tested before the table, so they take the product layout whatever
    // table_of gives for them.
    const bool product_sheet = level.level == MonthLevel::B1 || level.level == MonthLevel::C2;
    const QString opening = level.kind == MonthWiseKind::Party     ? "Party"
                            : level.kind == MonthWiseKind::Company ? "Company"
                                                                   : "City";
    const QString company = single_name(statement.company), party = single_name(statement.party),
                  city = single_name(statement.city), product = single_name(statement.product);

    // The heading items.
    std::vector<platform::SheetLine> items;
    // An item without a value is left out whole, so no caption stands alone in the heading.
    const auto item = [&](const QString& caption, const QString& value) {
        if (!value.isEmpty())
            items.push_back({caption + value, true});
    };
    item("Product : ", product);
    item(context.company_label + ": ", company);
    // Party summaries below level A name the party that was opened, taken from the path; product
    // sheets and the other kinds name the party of the criteria. A party summary at level A has no
    // party line.
    if (product_sheet || level.kind != MonthWiseKind::Party)
        item("Party : ", party);
    else if (level.level != MonthLevel::A && level.path)
        item("Party : ", level.path->party.name.trimmed());
    // The city chosen in the criteria wins; the opened city of the path stands in only on a
    // product sheet of the city kind.
    if (product_sheet && city.isEmpty() && level.kind == MonthWiseKind::City && level.path)
        item("City : ", level.path->city.name.trimmed());
    else
        item("City : ", city);
    book.headings = {{range, false}};
    book.headings.insert(book.headings.end(), items.begin(), items.end());

    const auto number = [](Decimal value) { return CellValue(value); };
    const auto amount_column = [](const QString& title) {
        return SheetColumn{title, platform::amount_format, Total::Sum};
    };
    // Only the caption is written here; the amount columns ask for their sums through Total::Sum.
    std::vector<CellValue> total_row{QString("     Total : ")};

    if (product_sheet) {
        book.title =
            (level.level == MonthLevel::B1 ? "Product Wise " : "City Wise ") + context.tran_word + " Summary";
        out.stem = "prodsummary" + dates;
        book.columns.push_back({"Name of The Product"});
        // Each month adds two columns, so two months give 1 + 4 + 2 = 7 columns with the name and
        // the totals. The dates must be valid, since QDate::month() is 0 for an invalid one and
        // would index before the names.
        for (const QDate& month : months) {
            book.columns.push_back(amount_column(QString(month_names[month.month() - 1]) + " QNT"));
            book.columns.push_back(amount_column(QString(month_names[month.month() - 1]) + " VAL"));
        }
        book.columns.push_back(amount_column(" Total Qnt"));
        book.columns.push_back(amount_column(" Total Value"));
        // Pointers spare copying the rows, so the level's products must stay in place until the
        // cells are written.
        std::vector<const MonthRow*> rows;
        for (const MonthRow& row : *level.products)
            if (row.data_type == ' ')
                rows.push_back(&row);
        // The stable sort leaves rows of the same name in the order in which the level holds them.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const MonthRow* a, const MonthRow* b) { return a->com_nm_cd < b->com_nm_cd; });
        for (const MonthRow* row : rows) {
            auto& cells = book.rows.emplace_back().cells;
            cells.push_back(row->com_nm_cd);
            // The figures are indexed by the place in months, not by calendar month: where months
            // starts in April, entry 0 is April. Each row needs at least as many entries as there
            // are months.
            for (std::size_t month = 0; month < months.size(); ++month) {
                cells.push_back(number(row->qnt[month]));
                cells.push_back(number(row->amt[month]));
            }
            cells.push_back(number(row->tot_qnt));
            cells.push_back(number(row->tot_value));
        }
    } else if (table == MonthTable::Parties || table == MonthTable::Bills) {
        // The rows on screen, under the grid's headings.
        book.title = level_title(level.kind, level.level, context);
        out.stem = opening + "Summary" + dates;
        if (table == MonthTable::Parties) {
            book.columns = {{"Name of the Party"}, amount_column("Quantity"), amount_column("Value")};
            // The order holds indexes into the parties, so the sheet follows the sorting on screen
            // and leaves out rows that the order does not name.
            for (int index : level.shown->order) {
                const ProductPartyRow& row = level.shown->parties->at(index);
                book.rows.push_back({{row.ledname, number(row.qnt), number(row.tot_value)}});
            }
        } else {
            book.columns = {{""}, {"Ref.No."}, {"Date"}, amount_column("Qnt."), amount_column("Value")};
            for (int index : level.shown->order) {
                const BillRow& row = level.shown->bills->at(index);
                // A type other than S or P is written as a return.
                const QString kind = row.tran_type == 'S'   ? "Sale"
                                     : row.tran_type == 'P' ? "Purchase"
                                                            : "Return";
                book.rows.push_back(
                    {{kind, row.sorc_rec, ::dmy(row.date), number(row.qnt), number(row.amount)}});
            }
        }
    } else {
        book.title = opening + " Wise " + context.tran_word + " Summary";
        out.stem = opening + "Summary" + dates;
        const bool from_products = table == MonthTable::Products;
        // Product tables show quantities in every kind; a table of names shows them only for
        // parties, and only when the level asks for them.
        const bool quantities = from_products || (level.kind == MonthWiseKind::Party && level.with_quantity);
        if (level.kind == MonthWiseKind::Party) {
            book.columns = {{"Name of The Party"}, {"Address"}, {"City"}};
            // Two blank cells stand under Address and City, so that the total row covers all three
            // text columns before the first amount.
            total_row.insert(total_row.end(), {CellValue{}, CellValue{}});
        } else {
            book.columns = {{"Name of The " + opening}};
        }
        for (const QDate& month : months) {
            if (quantities)
                book.columns.push_back(amount_column("Qnt." + QString(month_names[month.month() - 1])));
            book.columns.push_back(amount_column("Amt." + QString(month_names[month.month() - 1])));
        }
        book.columns.push_back(amount_column(" Total"));
        // Products keep the level's own order, while the sums are cut down to their B rows and
        // sorted by name.
        std::vector<const MonthRow*> rows;
        if (from_products) {
            for (const MonthRow& row : *level.products)
                rows.push_back(&row);
        } else {
            for (const MonthRow& row : *level.sums)
                if (row.data_type == 'B')
                    rows.push_back(&row);
            std::stable_sort(rows.begin(), rows.end(), [](const MonthRow* a, const MonthRow* b) {
                return a->com_nm_cd < b->com_nm_cd;
            });
        }
        for (const MonthRow* row : rows) {
            auto& cells = book.rows.emplace_back().cells;
            cells.push_back(row->com_nm_cd);
            if (level.kind == MonthWiseKind::Party) {
                // Products have no address or city, but the blanks must be pushed, or the month
                // figures would slide left under the text columns.
                cells.push_back(from_products ? QString() : row->address);
                cells.push_back(from_products ? QString() : row->city_name);
            }
            for (std::size_t month = 0; month < months.size(); ++month) {
                // The same flag decided the columns above; if the two tests differed, the cells
                // would no longer stand under their headings.
                if (quantities)
                    cells.push_back(number(row->qnt[month]));
                cells.push_back(number(row->amt[month]));
            }
            // The one total is of value, even where the months show quantities.
            cells.push_back(number(row->tot_value));
        }
    }
    book.total_row = std::move(total_row);
    // The title differs by branch, so this line must come after all of them.
    book.page_header = book.title + " (" + range + ")";
    return out;
}

} // namespace salesstmt
