#pragma once

#include "core/dates.h"
#include "core/decimal.h"
#include "platform/workbook.h"

#include <QString>

#include <functional>
#include <vector>

namespace db {
class Connection;
}

namespace reports {

/// A declaration as the register keeps it.
struct Declaration {
    int d_rec_no = 0;
    int msno = 0; ///< running serial
    int book_no = 0;
    int serial = 0; ///< within the book, 1 to 25
    int ledcode = 0;
    QDate datefrom;
    QDate dateto;
    Decimal bill_amt; ///< the party's sale total
    Decimal cn_amt;   ///< its credit-note total
};

/// A line of the register window: the declaration with its party.
struct RegisterLine : Declaration {
    QString ledname, tin_vat, address1, city_name;
    QString stored_from, stored_to; ///< the period's days as stored, "YYYYMMDD"
};

/// Every declaration, with its party and city where they still exist, in the order of their keys.
std::vector<RegisterLine> read_dxi_register(db::Connection& db);

/// Deletes one declaration. Throws when the server refuses.
void delete_declaration(db::Connection& db, int d_rec_no);

/// The numbers that the next run proposes: the highest running serial plus 1 and the form after the
/// highest book and serial; 1, 1, 1 for an empty register.
struct NextNumbers {
    int serial = 1;
    int book = 1;
    int book_serial = 1;
};
NextNumbers proposed_numbers(db::Connection& db);

/// The forms that a book holds.
inline constexpr int forms_a_book = 25;

/// Records a run's declarations in one transaction, which holds the register against a second workstation.
/// A book and serial already held for the same party and period (a reprint) takes the new amounts; one held
/// for another party or period refuses the whole run with a Failure that names it, and nothing is written.
/// `deliver`, when given, prints the forms before the commit: when it throws or gives false (the user gave
/// up), nothing is recorded either. Gives whether the run was delivered.
bool record_declarations(db::Connection& db, const std::vector<Declaration>& declarations,
                         const std::function<bool()>& deliver = {});

/// The register as a workbook, "DXI REGISTER", of the lines still listed.
platform::Workbook register_workbook(const std::vector<RegisterLine>& lines);

} // namespace reports
