#pragma once

#include "dues/dueslist/dues.h"
#include "platform/workbook.h"

namespace dues {

/// What heads a dues workbook.
struct ExportTitles {
    bool suppliers = false;
    QString period{}; ///< "As on :" or "From :" with the dates
    QString city{};   ///< "For City :" with the one city's name; empty for several
    bool with_add_less = false;
};

/// The name that a workbook is saved under.
QString workbook_stem(const ExportTitles& titles, bool summary);

/// The dues rows city by city: headings, party rows and totals, with the periods when they are wanted.
platform::Workbook dues_workbook(const ExportTitles& titles, const Dues& dues, QDate year_start);

/// One line for each party, ticked or not.
platform::Workbook summary_workbook(const ExportTitles& titles, const std::vector<PartyDues>& summary);

} // namespace dues
