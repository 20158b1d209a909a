/*
 * Prints the company-wise statement as a table whose optional columns the caller picks by key. One
 * table of columns supplies the choices on offer, the width of a line, and the headings and cells
 * of the print, so a new entry there reaches them together. Printing walks the companies once and
 * keeps a running count and running totals. A full page is closed with the totals so far before
 * the headings are repeated on the next.
 */
#include "core/text.h"
#include "stock/printouts/sheet.h"

#include <numeric>

namespace stock {

using namespace platform;

namespace {

constexpr Picture quantity{"9999999.99"};
constexpr Picture amount{"99,99,99,999.99"};
constexpr Picture whole{"9999999"};
constexpr const char* serial_key = "SNO";
constexpr int serial_width = 4;
constexpr int name_width = 25;

struct Column {
    const char* key;
    const char* heading;
    Picture mask;
    Figure figure; ///< null for the returns and breakage together

    QString cell(const Figures& row) const {
        // The null figure must be tested first, as there is no member to read. With 5 in
        // `s_ret_qnt`, 2 in `s_brk_qnt` and 3 in `p_ret_qnt` the cell shows 4.
        return in_mask(figure ? row.*figure : row.s_ret_qnt + row.s_brk_qnt - row.p_ret_qnt, mask);
    }
};

// The order here is the order on paper. A key is what the caller hands back to choose a column, so
// a changed key drops the column for a caller that still sends the old one.
constexpr Column all_columns[] = {
    {"OP_QNT", "OpeningQnt", quantity, &Figures::op_qnt},
    {"OP_VALUE", "  Opening Value", amount, &Figures::op_value},
    {"PUR_QNT", " Rcvd.Qnt ", quantity, &Figures::pur_qnt},
    {"PUR_VALUE", "  Purchase Val.", amount, &Figures::pur_value},
    {"SL_QNT", " Sold Qnt ", quantity, &Figures::sl_qnt},
    {"SL_VALUE", "     Sale Value", amount, &Figures::sl_value},
    {"S_RET_QNT+S_BRK_QNT-P_RET_QNT", "Iss.Qnt", whole, nullptr},
    {"S_RET_QNT", "SRetQnt", whole, &Figures::s_ret_qnt},
    {"P_RET_QNT", "PretQnt", whole, &Figures::p_ret_qnt},
    {"S_BRK_QNT", "Slf.Brk", whole, &Figures::s_brk_qnt},
    {"RCVD_QNT", "Stk.Rct", whole, &Figures::rcvd_qnt},
    {"CL_QNT", " Closing Qnt", quantity, &Figures::cl_qnt},
    {"CL_VALUE", " Closing Value", amount, &Figures::cl_value},
};

class CompanyWise {
public:
    CompanyWise(Printout& out, const PrintOptions& options, const QStringList& printed)
        : out_(out), sheet_(out, options), has_serial_(printed.contains(serial_key, Qt::CaseInsensitive)) {
        // Walking the table instead of `printed` keeps the fixed order, and an unknown or repeated
        // key has no effect.
        for (const Column& column : all_columns)
            if (printed.contains(column.key, Qt::CaseInsensitive))
                columns_.push_back(column);
    }

    void print(const std::vector<CompanyTotal>& companies) {
        sheet_.firm_heading();
        sheet_.title(ExactFit::Printed);
        each2_pageprn();
        for (const CompanyTotal& company : companies) {
            // A company whose four values add up to zero gets no row and uses up no serial number.
            if (company.op_value + company.cl_value + company.pur_value + company.sl_value != 0)
                print_row(company);
            // A break after the last company would print the totals at the foot of this page and
            // again, with no rows between, on a new one.
            if (&company != &companies.back() && sheet_.is_full())
                break_page();
        }
        prn_com_smr_lst_line();
    }

private:
    QString lead(const QString& serial, const QString& name) const {
        return pad_right(serial, has_serial_ ? serial_width : 0) + pad_right(name, name_width);
    }

    // The separator stands before each cell. Rows use a bar and the totals a blank, so both keep
    // the same column positions.
    QString cells(const Figures& figures, QChar separator) const {
        QString text;
        for (const Column& column : columns_)
            text += separator + column.cell(figures);
        return text;
    }

    // The first width is that of the serial number and name together. The separators are not
    // counted.
    std::vector<int> widths() const {
        std::vector<int> widths{static_cast<int>(lead({}, {}).size())};
        for (const Column& column : columns_)
            widths.push_back(column.mask.width());
        return widths;
    }

    /// A division is inside its main company's figures, so it is neither numbered nor totalled.
    void print_row(const CompanyTotal& company) {
        QString serial;
        if (company.main_comp) {
            // The number 7 becomes "  7.", which fills the four characters of the serial column.
            serial = QString::number(++count_).rightJustified(serial_width - 1) + '.';
            totals_ += company;
        }
        out_.line(QString(lead(serial, company.item_name) + cells(company, '|')));
    }

    /// The heading block.
    void each2_pageprn() {
        QString heading = lead("S/N ", " Company");
        for (const Column& column : columns_)
            heading += '|' + QString(column.heading);
        sheet_.ruled_heading(widths(), heading);
    }

    /// The closing rule, which is a little wider than the rows, and the totals so far.
    void prn_com_smr_lst_line() {
        const std::vector<int> cell_widths = widths();
        // A row has one separator to a column and the rule counts two. With `OP_QNT` alone and no
        // serial number, a row takes 25 + 1 + 10 = 36 characters and the rule 37.
        out_.rule(
            std::accumulate(cell_widths.begin(), cell_widths.end(), 2 * static_cast<int>(columns_.size())));
        out_.line(bold(QString(lead({}, {}) + cells(totals_, ' '))));
    }

    // The totals must go out before the page changes. They are not reset, so the next page's
    // closing line includes this page's rows.
    void break_page() {
        prn_com_smr_lst_line();
        sheet_.next_page({}, Code::Normal);
        sheet_.title(ExactFit::LeftOut);
        each2_pageprn();
    }

    Printout& out_;
    Sheet sheet_;
    bool has_serial_;
    std::vector<Column> columns_;
    int count_ = 0;
    Figures totals_;
};

} // namespace

std::vector<OptionalColumn> company_wise_columns() {
    std::vector<OptionalColumn> columns{{serial_key, "S/N", serial_width}};
    // Masks with decimals mark the usual columns, so the whole-number ones start unticked. The
    // serial number keeps the default, which is ticked.
    for (const Column& column : all_columns)
        columns.push_back(
            {column.key, QString(column.heading).trimmed(), column.mask.width(), column.mask.decimals() > 0});
    return columns;
}

// The name is not optional, so an empty choice gives 25. With `OP_QNT` alone it is 25 + 10 + 1 =
// 36.
int company_wise_width(const QStringList& printed) {
    int width = name_width;
    for (const OptionalColumn& column : company_wise_columns())
        if (printed.contains(column.key, Qt::CaseInsensitive))
            width += column.width + 1;
    return width;
}

void com_spc_prn(Printout& out, const PrintOptions& options, const std::vector<CompanyTotal>& companies,
                 const QStringList& printed) {
    CompanyWise(out, options, printed).print(companies);
}

} // namespace stock
