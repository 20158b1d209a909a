#pragma once

#include "dues/dueslist/workbooks.h"

class Session;

namespace dues {

/// Saves the dues list city by city as a workbook and opens it.
void export_dues(Session& session, const ExportTitles& titles, const Dues& dues, QDate year_start);

/// Saves the summary, every party whether ticked or not, as a workbook and opens it.
void export_dues_summary(Session& session, const ExportTitles& titles, const std::vector<PartyDues>& summary);

} // namespace dues
