#pragma once

#include "platform/print_line.h"
#include "platform/workbook.h"
#include "reports/declarations/register.h"
#include "reports/declarations/statement.h"

#include <unordered_map>

namespace db {
class Connection;
}

namespace reports {

/// How the forms are laid on the paper.
enum class FormStyle {
    ThreePane = 1, ///< counterfoil, original and duplicate side by side on one page
    FullWidth = 2, ///< one form a copy, each captioned
};

/// What a run prints.
struct DeclarationOptions {
    int serial = 1;      ///< running serial of the first declaration
    int book = 1;        ///< its book
    int book_serial = 1; ///< its serial within the book; 26 or more begins the next book
    FormStyle style = FormStyle::ThreePane;
    bool with_forms = true; ///< print the forms and record them; otherwise only the sale statements
    bool with_sale_statement = true;
    bool with_basic = true; ///< the amount column of the sale statement
    bool with_tax = true;   ///< its tax column
    bool with_suppliers = false;
    int bills_a_line = 1; ///< full width: bills side by side on a statement line
    int copies = 1;       ///< full width: copies of each form
    bool each_copy_on_new_page = false;
    bool to_workbook = false;
    QString heading = "SALE STATEMENT"; ///< of the three-pane sale statement
};

/// The firm as the forms print it.
struct DeclaringFirm {
    QString prn_cname, cadd1, cadd2, cadd3, ccity, bus_style, tin_vat, place;
};

/// A party as its form prints it.
struct DeclaredPartyDetails {
    int ledcode = 0;
    QString ledname, address1, address2, city_name, tin_vat;
};

/// A party from whom goods taxed on their retail price were bought.
struct MrpSupplier {
    QString ledname, address1, city_name, tin_vat;
    bool has_city = false;
};

/// What a run gives: the print lines on pages of 72, the declarations to record and, when asked, the sheet.
struct DeclarationRun {
    std::vector<platform::PrintLine> lines;
    std::vector<Declaration> declarations;
    platform::Workbook book;
};

/// Everything that a run prints from.
struct DeclarationInput {
    DeclaringFirm firm;
    const DeclarationStatement& statement;
    std::vector<int> ticked; ///< party codes
    std::unordered_map<int, DeclaredPartyDetails> details;
    std::vector<MrpSupplier> suppliers;
    DeclarationOptions options;
};

/// Lays out the forms, sale statements and supplier lists of the ticked parties, in name order. A party
/// whose sales and credit notes come to nothing takes no number and prints nothing.
DeclarationRun compose_declarations(const DeclarationInput& input);

/// The ticked parties' names, addresses, cities and tax numbers.
std::unordered_map<int, DeclaredPartyDetails> read_party_details(db::Connection& db,
                                                                 const std::vector<int>& codes);

/// The suppliers and customers with a billed purchase, other than of kind 'G', taxed on the retail price.
std::vector<MrpSupplier> read_mrp_suppliers(db::Connection& db);

/// The lines that a page holds.
inline constexpr int declaration_page_lines = 72;

} // namespace reports
