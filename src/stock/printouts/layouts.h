#pragma once

#include "core/dates.h"
#include "stock/statement/rows.h"

#include <QStringList>

#include <vector>

namespace platform {
class Printout;
}

/// The four printouts of the stock statement. A text page always has 72 lines.
namespace stock {

/// What every printout knows of the statement that it prints.
struct PrintOptions {
    QString rpt_type = "REPORT"; ///< "REPORT", "TRIAL" or "OLD STOCK"; it stands in the title
    Period period = {};
    bool single_company = false; ///< its name then stands under the title
    bool each_on_fresh_page = false;
    bool is_breakage = false;
    bool full_page = false; ///< the product summary fills its last page

    bool is_trial() const { return rpt_type.trimmed().toUpper() == "TRIAL"; }
};

/// A line of the product detail, or a cell of the product summary.
struct PreparedLine {
    enum class Kind { Company, Body, Total, PlainTotal };
    Kind kind = Kind::Body;
    QString text; ///< of a `Company` line, its name
};

/// Lines that are already laid out to match `thead`, their column heading.
struct PreparedLines {
    QString thead;
    std::vector<PreparedLine> lines = {};
};

/// A further list at the end of the product summary.
struct Appendix {
    QString title;
    QString heading;
    QStringList lines = {};
};

/// How the product summary sets its cells side by side, and what follows them unless it is a trial.
struct SummaryLayout {
    int columns = 1;
    int record_len = 0; ///< the width of a cell
    std::vector<Appendix> appendices = {};
};

/// The items of one company or group.
struct Section {
    QString name;
    std::vector<const StatementRow*> items = {};
};

/// A column of the company-wise statement that the user can leave out.
struct OptionalColumn {
    QString key;
    QString caption;
    int width = 0;
    bool is_usual = true; ///< printed until the user chooses otherwise
};

/// The optional columns of the company-wise statement, in their fixed order.
std::vector<OptionalColumn> company_wise_columns();

/// The characters in a line of the company-wise statement with these optional columns.
int company_wise_width(const QStringList& printed);

/// The company-wise statement, with those optional columns whose keys are `printed`.
void com_spc_prn(platform::Printout& out, const PrintOptions& options,
                 const std::vector<CompanyTotal>& companies, const QStringList& printed);

/// The product detail: one prepared line to a printed line.
void prd_det_prn(platform::Printout& out, const PrintOptions& options, const PreparedLines& prepared);

/// The product summary: several prepared cells to a printed line.
void prd_sum_prn(platform::Printout& out, const PrintOptions& options, const PreparedLines& prepared,
                 const SummaryLayout& layout);

/// The characters in a line of the profit statement.
inline constexpr int profit_line_width = 157;

/// The product stock and profit statement. Profit is the net sales less the cost of the stock used up.
void prd_spc_prn(platform::Printout& out, const PrintOptions& options, const std::vector<Section>& sections);

} // namespace stock
