#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/decimal.h"
#include "salesstmt/levels.h"
#include "salesstmt/printable_view.h"
#include "salesstmt/statement.h"

namespace salesstmt {

/// The three openings of the month-wise summary: by party (F5), by company (F6) and by city (F7).
enum class MonthWiseKind { Party = 1, Company = 2, City = 3 };

/// The first day of every month of a period, in calendar order; at least the from-date's month.
std::vector<QDate> month_list(const Period& period);
/// A month's field, with the year: "ZAPR_AMT23", "ZAPR_QNT23".
QString month_field(QDate month, bool quantity);
/// A month in the grid's headings: three letters, but "June" and "July".
QString month_heading(QDate month);

/// A row of the month tables (`TMSUM`, `TPSUM`): a party, company, city or product, or the totals.
struct MonthRow {
    char data_type = 'B'; ///< 'A' the totals, 'B' a party, company or city, ' ' a product
    QString com_nm_cd;    ///< the name
    int compcode = 0;     ///< the party, company, city or item code; 0 on the totals
    QString prncode;      ///< a company's short code, at the first level
    QString city_name;    ///< a party's place, at the first level
    QString address;      ///< a party's address, at the first level
    Decimal tot_value;
    Decimal tot_qnt;          ///< products only: the sum of the month quantities
    std::vector<Decimal> amt; ///< by month of the list
    std::vector<Decimal> qnt; ///< by month of the list
    bool ticked = false;

    bool is_totals() const { return data_type == 'A'; }
};

/// A party that took one product (`TLSUM`).
struct ProductPartyRow {
    int ledcode = 0;
    QString ledname;
    Decimal qnt, tot_value;
    bool ticked = false;
};

/// A line of one party's bills for one product (`TBILL`).
struct BillRow {
    int order_no = 0;
    char tran_type = 'S'; ///< 'S' sale or order, 'P' purchase, 'R' return
    QDate date;
    Decimal qnt, amount;
    QString sorc_rec;
    Decimal vat_amt, cst_amt, igst_amt;
};

/// The first level of an opening. In the company opening `parent` lists the divisions of that parent
/// company in place of the companies with their divisions summed into their parents.
std::vector<MonthRow> first_level(const Statement& statement, const std::vector<QDate>& months,
                                  MonthWiseKind kind, std::optional<int> parent = std::nullopt);
/// The companies of one city, by month.
std::vector<MonthRow> city_companies(const Statement& statement, const std::vector<QDate>& months, int city);
/// The companies of one party, by month, and the totals first when the statement has no single company.
std::vector<MonthRow> party_companies(const Statement& statement, const std::vector<QDate>& months,
                                      int party);
/// The products of a company (of every company for 0) by month, of one city or one party where given; with
/// a city only those of the company. A city or party of code 0 (no place, the cash sales) is one like any.
std::vector<MonthRow> company_products(const Statement& statement, const std::vector<QDate>& months,
                                       int company, std::optional<int> city = std::nullopt,
                                       std::optional<int> party = std::nullopt);
/// The parties that took one product of a company, over the statement or within a city, by name.
std::vector<ProductPartyRow> product_parties(const Statement& statement, std::optional<int> city, int company,
                                             int item);
/// The lines of one party for one product, by date.
std::vector<BillRow> party_product_bills(const Statement& statement, int party, int item);

/// The sum of the rows' values, the totals row left out.
Decimal data_total(const std::vector<MonthRow>& rows);

/// The levels of the three openings.
enum class MonthLevel {
    A,     ///< parties by month
    A1,    ///< companies of a party
    A2,    ///< products of a party and company
    LastA, ///< bills of the party for a product
    B,     ///< companies, or the divisions of a parent
    B1,    ///< products of a company
    B2,    ///< parties of a product
    LastB, ///< bills of a party for the product
    C,     ///< cities by month
    C1,    ///< companies of a city
    C2,    ///< products of a city and company
    C3,    ///< parties of that city that took a product
    LastC, ///< bills of a party for the product
};

/// The level's name: "A", "1A", "LASTA" and so on.
QString level_name(MonthLevel level);
/// The level's letter within its opening, from 'A'.
char level_letter(MonthLevel level);
/// The first level of an opening.
MonthLevel first_of(MonthWiseKind kind);
/// The level that a drill from a row leads to; none from the bills.
std::optional<MonthLevel> drilled_from(MonthLevel level);
/// The level that Back leads to; none from the first level, which leaves the window.
std::optional<MonthLevel> back_from(MonthLevel level);
/// The table that a level shows.
enum class MonthTable { Sum, Products, Parties, Bills };
MonthTable table_of(MonthLevel level);
/// The print's view code of a level.
QString view_code(MonthWiseKind kind, MonthLevel level);

/// What the window drilled into, for the headings and the builders.
struct MonthPath {
    std::optional<int> parent;  ///< the company group whose divisions the company opening lists
    Named party, company, city; ///< code and name of what was drilled into
    Named product;
    QString party_city;   ///< the party's place
    QString product_code; ///< the product's own code
};

/// The whole name of what a row of `level` names by `code`: the party, company or product of the statement's
/// lines, of which the row keeps only 30 letters; `shown` when no line has the code.
QString drilled_name(const Statement& statement, MonthLevel level, int code, const QString& shown);

/// A caption and its value on the heading band, as the statement view's levels have them.
using HeadingLine = HeadingPair;

/// What the headings read besides the statement.
struct HeadingContext {
    QString tran_word;            ///< "Sale", "Purchase" and so on
    QString company_label;        ///< the account settings' word for a company, trimmed
    bool product_by_code = false; ///< products are searched by their code, and codes are used
};

/// The title of a level.
QString level_title(MonthWiseKind kind, MonthLevel level, const HeadingContext& context);
/// The heading lines of a level, the period first; a line whose value is empty is left out.
std::vector<HeadingLine> level_headings(const Statement& statement, MonthWiseKind kind, MonthLevel level,
                                        const MonthPath& path, const HeadingContext& context);
/// The chart's subtitle: the heading lines run together.
QString run_together(const std::vector<HeadingLine>& lines);

/// What a level shows, to print: the rows of one of the three tables in the order on screen.
struct LevelRows {
    const std::vector<MonthRow>* months = nullptr;
    const std::vector<ProductPartyRow>* parties = nullptr;
    const std::vector<BillRow>* bills = nullptr;
    std::vector<int> order; ///< indexes into the table, in the order on screen
};

/// A level's print heading lines 1 to 5: the names drilled into, and those that the criteria chose alone.
std::array<QString, 5> print_headings(const Statement& statement, MonthLevel level, const MonthPath& path);
/// The printable record of a level.
PrintableView printable_level(const Statement& statement, MonthWiseKind kind, MonthLevel level,
                              const std::vector<QDate>& months, bool with_quantity, const LevelRows& shown,
                              const QString& title, const MonthPath& path);

} // namespace salesstmt

namespace platform {
struct Workbook;
}

namespace salesstmt {

struct SheetPeriod;

/// A chart of a level: bars along the rows or along the months.
struct MonthChart {
    QString heading, subtitle, label_axis, value_axis = "Amount";
    QStringList labels;
    struct Series {
        QString name;
        std::vector<Decimal> values;
    };
    std::vector<Series> series;
    bool legend = false;
    bool monthly = false; ///< along the months, from the "Monthly" button; otherwise "Party Wise"
};

/// The chart of a month-wise level, from its rows in the order on screen and the highlighted one (-1 for
/// none); none at the levels that do not chart.
std::optional<MonthChart> level_chart(MonthWiseKind kind, MonthLevel level, const std::vector<QDate>& months,
                                      const std::vector<MonthRow>& rows, const std::vector<int>& order,
                                      int current);
/// A ranked bar's label, shortened when long: cut after the first blank or "(" from its fifteenth place, and
/// then to 20.
QString shortened_label(const QString& name, int width);

/// The workbook of a level and its file's name without the extension.
struct MonthWorkbook {
    std::unique_ptr<platform::Workbook> book;
    QString stem;
};

/// What the export reads of the window.
struct ExportLevel {
    MonthWiseKind kind;
    MonthLevel level;
    bool with_quantity = false;
    const std::vector<MonthRow>* sums = nullptr;     ///< `TMSUM` as last built
    const std::vector<MonthRow>* products = nullptr; ///< `TPSUM` as last built
    const LevelRows* shown = nullptr;                ///< the parties or bills on screen, at those levels
    const MonthPath* path = nullptr;
};

MonthWorkbook month_workbook(const Statement& statement, const std::vector<QDate>& months,
                             const ExportLevel& level, const HeadingContext& context,
                             const SheetPeriod& period);

} // namespace salesstmt
