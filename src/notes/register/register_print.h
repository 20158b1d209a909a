#pragma once

#include "notes/register/register.h"

namespace platform {
class Printout;
struct Workbook;
} // namespace platform
struct YearSettings;

namespace notes::returns_register {

/// What the print of the register takes from its criteria and its print dialog.
struct PrintChoices {
    Criteria criteria;
    QString party;                ///< the party's name as typed; empty for every party
    QString title;                ///< printed under the firm when not empty
    bool company_printed = false; ///< the paper already carries the firm's name and address
};

/// The width of the printed lines, by which the print panel fits its type and paper: every column of the
/// type and party chosen, two blanks apart, to the end of the nature.
int printed_width(const PrintChoices& choices);

/// The register's rows in their order, under the firm, the title, the period and the column headings of each
/// page, with the count and the total at the end.
void register_print(platform::Printout& out, const std::vector<Listed>& rows, const PrintChoices& choices,
                    const YearSettings& firm);

/// The register's rows by date as a workbook, with the columns of the type and of a chosen party.
platform::Workbook register_workbook(const std::vector<Listed>& rows, const PrintChoices& choices,
                                     const YearSettings& firm);

} // namespace notes::returns_register
