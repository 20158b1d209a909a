/*
 * Turns a finished statement and the rows of one of its levels into a workbook with the stem of
 * its file name. Each sheet function starts from `sheet_of`, which lays down the title, the period
 * line and the font, then adds headings, columns and rows. Cells are matched to columns by
 * position alone, so the flags that decide on a column must decide on its cell too, in the same
 * order. Callers work out the period with `sheet_period` first, the one function here that reads
 * the database; the statement itself is never changed.
 */
#include "salesstmt/view_sheets.h"

#include <algorithm>

#include "db/connection.h"

namespace salesstmt {
namespace {

using platform::amount_format;
using platform::CellValue;
using platform::SheetColumn;
using platform::SheetLine;
using platform::Total;

// A null date still gives a visible mark here, so an unknown end reads "01/04/25 to //".
QString short_date(QDate date) { return date.isValid() ? date.toString("dd/MM/yy") : QStringLiteral("//"); }
// Goes into file names, where a slash would split the path, hence dashes and no year. A null date
// gives "-".
QString day_month(QDate date) { return date.isValid() ? date.toString("dd-MM") : QStringLiteral("-"); }
// For cells: a row without a date leaves its cell empty rather than showing a placeholder.
QString date_text(QDate date) { return date.isValid() ? date.toString("dd/MM/yyyy") : QString(); }

// Asked once for the columns and again for each row of the product summary, so both must get the
// same answer.
bool with_returns_columns(const Statement& statement) {
    const Mode mode = statement.mode();
    // These two modes have no plain "Qnt." and "Value" columns in the product summary. The return
    // pair holds their only figures and so does not depend on the option.
    if (mode == Mode::CustomerBreakage || mode == Mode::Order)
        return true;
    return statement.criteria.options.with_return;
}

/// The heading lines of the statement's single company, party and area.
void limit_lines(const Statement& statement, const YearSettings& settings, platform::Workbook& book,
                 bool party_or_summary) {
    // Each line appears only where the statement is narrowed to a single company, party or city.
    // With `party_or_summary`, a statement over several parties says so in place of the party's
    // name.
    if (statement.company)
        book.headings.push_back({company_caption(settings) + ": " + statement.company->name.trimmed(), true});
    if (statement.party)
        book.headings.push_back({"Party : " + statement.party->name.trimmed(), true});
    else if (party_or_summary)
        book.headings.push_back({"(Party Wise Summary)", false});
    if (statement.city)
        book.headings.push_back({"City : " + statement.city->name.trimmed(), true});
}

platform::Workbook sheet_of(const QString& caption, const SheetPeriod& period) {
    platform::Workbook book;
    book.title = caption;
    // The period goes in first, so every heading that a caller adds later stands below it.
    book.headings.push_back({period.text(), false});
    book.merge_width = 4;
    book.page_header = caption + " (" + period.text() + ")";
    book.title_row_height = 25.5;
    book.font = "Courier New";
    book.points = 10;
    return book;
}

/// Gives the columns whose heading names a quantity or value the number format, and sums the chosen ones.
void figures_of(platform::Workbook& book, bool sum_quantities) {
    // Goes by the heading's text in any letter case, so "Ret.Value" counts as a value and "Case
    // Qnt." as a quantity. It sees only the columns already in the book: call it after the last
    // one is added, and keep "Val" or "Qnt" in the heading of a new figure column.
    for (SheetColumn& column : book.columns) {
        const QString heading = column.title.toUpper();
        const bool value = heading.contains("VAL");
        const bool quantity = heading.contains("QNT");
        if (value || quantity)
            column.format = amount_format;
        // Values are summed in either case. Quantities are summed for the parties of one product,
        // but not in the list of many products.
        if (value || (quantity && sum_quantities))
            column.total = Total::Sum;
    }
}

} // namespace

QString SheetPeriod::text() const { return short_date(from) + " to " + short_date(to); }
QString SheetPeriod::file_part() const { return day_month(from) + " to " + day_month(to); }

SheetPeriod sheet_period(db::Connection& db, const Statement& statement) {
    SheetPeriod period{statement.period.from, statement.criteria.to};
    // A closed period needs no query.
    if (period.to.isValid())
        return period;
    const bool sales = statement.mode() == Mode::Sale || statement.mode() == Mode::Agent;
    // The empty string stands in for a table without rows: GREATEST gives NULL as soon as one
    // argument is NULL, as MySQL defines it, so without returns the latest sale would be lost too.
    // The dates are taken over the whole tables, not only over the statement's own parties or
    // products.
    const std::string documents = sales ? "(SELECT COALESCE(MAX(date), '') FROM c_order)"
                                        : "(SELECT COALESCE(MAX(invrcvdt), '') FROM purchase)";
    // The dates are compared as yyyyMMdd text, which sorts as the days do: of "20250930" and
    // "20251004" the second wins, and the period ends on 4 October 2025.
    const auto latest = db.value<QString>("SELECT GREATEST(" + documents +
                                          ", (SELECT COALESCE(MAX(date), '') FROM return1))");
    // An empty text does not parse and leaves the end null, which `text` and `file_part` can show.
    period.to = QDate::fromString(latest.trimmed(), "yyyyMMdd");
    return period;
}

Sheet product_summary_sheet(const Statement& statement, const YearSettings& settings,
                            const SheetPeriod& period) {
    const QString word = tran_word(statement.mode(), settings);
    Sheet sheet{sheet_of("Product Wise " + word + " Summary", period), "ProductSummary" + period.file_part()};
    platform::Workbook& book = sheet.book;
    limit_lines(statement, settings, book, false);

    const bool pack = settings.ask.ask_prod_pack == 'Y';
    const bool code = settings.ask.ask_prd_cd == 'Y';
    const bool company = settings.ask.ask_prod_company == 'Y';
    // Implies `trading`, as Agent is one of its modes, so the "Qnt." column that takes the loose
    // part is there whenever cases are shown.
    const bool cases = statement.mode() == Mode::Agent && settings.ask.ask_sec_unit == 'Y';
    const bool trading = statement.mode() == Mode::Sale || statement.mode() == Mode::Purchase ||
                         statement.mode() == Mode::Agent;
    book.columns.push_back({"Name of The Product"});
    if (pack)
        book.columns.push_back({"Pack Size"});
    // The caption from the settings is used as it is written, spaces included; only a blank one
    // falls back to "Code".
    if (code)
        book.columns.push_back(
            {settings.ask.prd_cd_name.trimmed().isEmpty() ? "Code" : settings.ask.prd_cd_name});
    if (company)
        book.columns.push_back({"Company  "});
    if (cases)
        book.columns.push_back({"Case Qnt."});
    if (trading) {
        book.columns.push_back({"Qnt."});
        book.columns.push_back({"Value"});
    }
    if (with_returns_columns(statement)) {
        book.columns.push_back({"Ret.Qnt."});
        book.columns.push_back({"Ret.Value"});
    }
    // Has to follow the last column, as it formats only what is already there.
    figures_of(book, false);

    // Sorts pointers, which leaves the statement's own rows in their order and copies none of
    // them.
    std::vector<const ProductRow*> rows;
    for (const ProductRow& row : statement.tprsmr)
        rows.push_back(&row);
    // Sorting by code needs the code column as well: where it is hidden, the products go by name
    // even if they are searched by code.
    const bool by_code = code && settings.ask.prod_srch_on == 'C';
    std::stable_sort(rows.begin(), rows.end(), [by_code](const ProductRow* a, const ProductRow* b) {
        return by_code ? a->prod_code < b->prod_code : a->item_name < b->item_name;
    });
    for (const ProductRow* row : rows) {
        auto& cells = book.rows.emplace_back().cells;
        cells.push_back(row->item_name);
        if (pack)
            cells.push_back(row->packsize);
        if (code)
            cells.push_back(row->prod_code);
        if (company)
            cells.push_back(row->com_nm_cd);
        // With cases the quantity is split over two cells, `case_qnt` and then `l_qnt` under
        // "Qnt."; otherwise `qnt` fills that column alone.
        if (cases) {
            cells.push_back(row->case_qnt);
            cells.push_back(row->l_qnt);
        } else if (trading) {
            cells.push_back(row->qnt);
        }
        if (trading)
            cells.push_back(row->value);
        if (with_returns_columns(statement)) {
            cells.push_back(row->ret_qnt);
            cells.push_back(row->ret_val);
        }
    }
    return sheet;
}

Sheet product_detail_sheet(const Statement& statement, const YearSettings& settings,
                           const SheetPeriod& period, const ProductRow& product,
                           const std::vector<PartyRow>& parties) {
    // The sheet is titled with the code only where codes are in use and this product has one; a
    // blank code falls back to the name, so the title does not come out empty.
    const bool code = settings.ask.ask_prd_cd == 'Y' && !product.prod_code.trimmed().isEmpty();
    Sheet sheet{sheet_of(code ? product.prod_code : product.item_name, period),
                "ProductDetail" + period.file_part()};
    platform::Workbook& book = sheet.book;
    limit_lines(statement, settings, book, true);

    const bool trading = !counts_returns(statement.mode()) && statement.mode() != Mode::Order;
    // A mode without trading columns gets the return columns whatever the option says, so at least
    // one pair of figures is present.
    const bool returns = !trading || statement.criteria.options.with_return;
    book.columns = {{"Name of The Party"}, {"Area"}};
    if (trading) {
        book.columns.push_back({"Qnt."});
        book.columns.push_back({"Value"});
    }
    if (returns) {
        book.columns.push_back({"Ret.Qnt."});
        book.columns.push_back({"Ret.Value"});
    }
    figures_of(book, true);

    std::vector<const PartyRow*> rows;
    // The "All Parties" row would enter the column sums beside the single parties and count their
    // figures again.
    for (const PartyRow& row : parties)
        if (!row.all_parties())
            rows.push_back(&row);
    // Compares names first and areas only between equal names; rows equal in both keep the order
    // they came in.
    std::stable_sort(rows.begin(), rows.end(), [](const PartyRow* a, const PartyRow* b) {
        return std::tie(a->ledname, a->city_name) < std::tie(b->ledname, b->city_name);
    });
    for (const PartyRow* row : rows) {
        auto& cells = book.rows.emplace_back().cells;
        cells = {row->ledname, row->city_name};
        if (trading) {
            cells.push_back(row->qnt);
            cells.push_back(row->value);
        }
        if (returns) {
            cells.push_back(row->ret_qnt);
            cells.push_back(row->ret_val);
        }
    }
    return sheet;
}

Sheet bill_sheet(const Statement& statement, const YearSettings& settings, const SheetPeriod& period,
                 const ProductRow& product, const PartyRow& party, const std::vector<ProductBillRow>& rows) {
    const QString title = level_title(Level::Bill, statement.mode(), settings);
    Sheet sheet{sheet_of(title, period), "BillDetail" + period.file_part()};
    platform::Workbook& book = sheet.book;
    book.headings.push_back({"Product : " + product_label(product, settings).trimmed(), true});
    book.headings.push_back({"Party : " + party.ledname.trimmed(), true});
    limit_lines(statement, settings, book, false);
    // Drilled into all parties, the lines belong to different ones, so each has to name its own.
    // The extra column stands between date and quantity, and its cell is pushed at the same place
    // below.
    const bool all = party.all_parties();
    book.columns = {{" "}, {" Ref.No."}, {" Date"}};
    if (all)
        book.columns.push_back({" Name of The Party"});
    // Format and sum are set here directly, without `figures_of`.
    book.columns.push_back({" Qnt.", amount_format, Total::Sum});
    book.columns.push_back({" Value", amount_format, Total::Sum});
    for (const ProductBillRow& row : rows) {
        auto& cells = book.rows.emplace_back().cells;
        cells = {row.kind_text().trimmed(), row.sorc_rec, date_text(row.date)};
        if (all)
            cells.push_back(row.ledname);
        cells.push_back(row.qnt);
        cells.push_back(row.amount);
    }
    return sheet;
}

Sheet invoice_sheet(const Statement& statement, const YearSettings& settings, const SheetPeriod& period,
                    SummaryOf kind, const std::vector<InvoiceRow>& rows) {
    const bool salesmen = kind == SummaryOf::Salesmen;
    const QString caption = salesmen ? "M.R Summary" : "Invoice Summary";
    Sheet sheet{sheet_of(caption, period), "InvSummary" + period.file_part()};
    platform::Workbook& book = sheet.book;
    book.merge_width = 0; // the heading lines span every column of the summary
    if (statement.product)
        book.headings.push_back({"Product : " + statement.product->name.trimmed(), true});
    if (statement.company)
        book.headings.push_back({company_caption(settings) + ": " + statement.company->name.trimmed(), true});
    if (statement.party)
        book.headings.push_back({"Party : " + statement.party->name.trimmed(), true});
    if (statement.city)
        book.headings.push_back({"City : " + statement.city->name.trimmed(), true});
    if (!salesmen)
        book.title_row_height = 25.5;
    else
        book.title_row_height = 0;

    // The pattern of every amount column: `with_title` copies it and changes the heading, so all
    // of them share one format and are summed.
    const SheetColumn amount{"", amount_format, Total::Sum};
    const auto with_title = [&](const char* title) {
        SheetColumn column = amount;
        column.title = title;
        return column;
    };
    const Mode mode = statement.mode();
    // Begins the row of an invoice with its date; each call returns a new vector that the caller
    // extends.
    const auto texts = [](const InvoiceRow& row) { return std::vector<CellValue>{date_text(row.date)}; };
    // Three layouts follow: salesmen with one amount each, purchases with the invoice value, and
    // the remaining modes with the amount broken down to the net. In the first, `ledname` holds
    // the salesman's name.
    if (salesmen) {
        book.columns = {{" Name of The M.R"}, with_title("Prod.Amt.")};
        for (const InvoiceRow& row : rows)
            book.rows.push_back({{row.ledname, row.amount}});
    } else if (mode == Mode::Purchase) {
        book.columns = {
            {" Date"}, {" Inv.Date"}, {" Ref.No."}, {" Name of The Party"}, with_title("Invoice Value")};
        for (const InvoiceRow& row : rows) {
            auto cells = texts(row);
            cells.insert(cells.end(), {date_text(row.invdt), row.invno, row.ledname, row.invval});
            book.rows.push_back({cells});
        }
    } else {
        const bool breakage = mode == Mode::CustomerBreakage;
        book.columns = {{" Date"}};
        if (breakage)
            book.columns.push_back({" Inv.Date"});
        book.columns.insert(book.columns.end(), {{" Ref.No."},
                                                 {" Name of The Party"},
                                                 with_title("Prod.Amt."),
                                                 with_title("Disc.Amt."),
                                                 with_title(" Tax Amt."),
                                                 with_title("Net Amount")});
        for (const InvoiceRow& row : rows) {
            auto cells = texts(row);
            // Fills the " Inv.Date" column with an empty cell; without it every later cell of the
            // row would move one column to the left.
            if (breakage)
                cells.push_back(QString());
            cells.insert(cells.end(),
                         {row.invno, row.ledname, row.amount, row.disc_amt, row.tax(), row.net_amt});
            book.rows.push_back({cells});
        }
    }
    // The label stands in the first column, beside the sums of the amount columns.
    book.total_row = {QStringLiteral("     Total : ")};
    return sheet;
}

Sheet summary_sheet(const Statement& statement, const YearSettings& settings, const SheetPeriod& period,
                    const std::vector<SummaryRow>& rows, const QString& salesman) {
    const QString caption = "Party Wise Product " + tran_word(statement.mode(), settings) + " Summary";
    Sheet sheet{sheet_of(caption, period), "PartyProdSummary" + period.file_part()};
    platform::Workbook& book = sheet.book;
    // A blank salesman box adds no heading line.
    if (!salesman.trimmed().isEmpty())
        book.headings.push_back({"MR : " + salesman.trimmed(), true});
    const bool code = settings.ask.ask_prd_cd == 'Y';
    const bool pack = settings.ask.ask_prod_pack == 'Y';
    book.columns = {{"Party / Product"}};
    if (code)
        book.columns.push_back({" Prod.Code"});
    if (pack)
        book.columns.push_back({" Packing"});
    // These figures are formatted but carry no total, unlike those of the bill and invoice sheets.
    book.columns.insert(
        book.columns.end(),
        {{" MRP", amount_format}, {" Address"}, {" Quantity", amount_format}, {" Value", amount_format}});
    for (const SummaryRow& row : rows) {
        auto& cells = book.rows.emplace_back().cells;
        cells.push_back(row.text());
        if (code)
            cells.push_back(row.prod_code);
        if (pack)
            cells.push_back(row.packsize);
        // The order follows the columns above: MRP, address, quantity, value, with the city's name
        // under " Address".
        cells.insert(cells.end(), {row.mrp, row.city_name, row.qnt, row.tot_value});
    }
    return sheet;
}

} // namespace salesstmt
