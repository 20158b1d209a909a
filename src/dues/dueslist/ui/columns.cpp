/*
 * Lays out the two grids of dues: each column pairs a heading and a width with either a field of
 * the row or a function that works out the cell. City, total and party rows of the detail list
 * share one set of columns, so the cell functions look at the row's kind first. The order of the
 * columns counts, as the indexes in columns.h point into it.
 */
#include "dues/dueslist/ui/columns.h"

namespace dues {

using namespace ui;

namespace {

/// Every amount is grouped alike, in lakhs and crores, so that a crore reads the same in every column.
constexpr Picture dues_picture{"99,99,99,999.99"};
constexpr Picture balance_picture = dues_picture;
constexpr Picture period_picture = dues_picture;

QString party_cell(const DuesRow& row) {
    switch (row.kind) {
    case RowKind::City: return row.city_name;
    case RowKind::CityTotal: return QString(25, ' ') + "Total :";
    case RowKind::Party: break;
    }
    return "  " + row.show_name;
}

} // namespace

Columns<DuesRow> detail_columns(QDate year_start, bool suppliers) {
    // The year test on row.date comes before the sign: an advance dated before year_start reads
    // Opening, and only one dated within the year reads Advance.
    const auto date_cell = [year_start](const DuesRow& row) -> QString {
        if (row.kind != RowKind::Party)
            return {};
        if (row.date < year_start)
            return "Opening";
        if (row.amount < 0)
            return "Advance";
        return row.bill_date.toString("dd/MM/yy");
    };
    Columns<DuesRow> columns{
        {" Party", party_cell, Chars{34}},
        {" Bill No.", &DuesRow::bill_no, Chars{suppliers ? 18 : 12}},
        {" Date", date_cell, Chars{8}},
        {"Due Dt", &DuesRow::due_date, Chars{8}},
        {"Bill\nAmount", &DuesRow::bill_amt, Chars{12}, balance_picture, BlankWhenZero},
        {"Paid\nAmount", &DuesRow::paid_amt, Chars{12}, balance_picture, Hidden},
        {" Dues\nAmount", &DuesRow::amount, Chars{14}, dues_picture, BlankWhenZero},
        {" Balance", &DuesRow::tot_amt, Chars{12}, balance_picture, BlankWhenZero},
        {" Over\nDays", &DuesRow::xdays, Chars{5}, BlankWhenZero},
    };
    // Period p fills columns 9 + 2p and 10 + 2p, so period 0 begins at first_period_column. The
    // pairs start hidden.
    for (int period = 0; period < periods; ++period) {
        columns.push_back({QString(" Period%1").arg(period + 1),
                           [period](const DuesRow& row) { return row.op[period]; }, Chars{12}, period_picture,
                           BlankWhenZero, Hidden});
        columns.push_back({" Add/Less", [period](const DuesRow& row) { return row.adls[period]; }, Chars{10},
                           period_picture, BlankWhenZero, Hidden});
    }
    return columns;
}

Columns<PartyDues> summary_columns() {
    return {{"", &PartyDues::ticked, Chars{2}},
            {" Party", &PartyDues::ledname, Chars{35}},
            {" City", &PartyDues::city_name, Chars{20}},
            {" Amount", &PartyDues::amount, Chars{15}, dues_picture}};
}

} // namespace dues
