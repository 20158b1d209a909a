#pragma once

#include "core/dates.h"
#include "core/decimal.h"
#include "session/year.h"

#include <QString>

#include <vector>

/// The declarations of goods sold at their retail price: who bought what in a period, the forms printed for
/// them, and the register that keeps the forms.
namespace reports {

/// What a document of the statement is.
enum class DeclaredKind : char {
    Sale = '1',
    CreditNote = '2',
};

/// A sale bill or a credit note of a customer, valued by tax rate.
struct DeclaredDocument {
    int ledcode = 0;
    DeclaredKind kind = DeclaredKind::Sale;
    QString ref_no;             ///< the number that the party's ledger shows
    QDate date;                 ///< of a credit note, the credit note's own
    Decimal final_amt;          ///< what the document comes to
    std::vector<Decimal> basic; ///< the taxable value at each rate of the statement
    std::vector<Decimal> tax;   ///< the tax at each rate
    QString key;                ///< of the sale bill or return, as its drill-down opens it
};

/// A customer with documents in the period.
struct DeclaredParty {
    int ledcode = 0;
    QString ledname;
    Decimal sale_total; ///< of its sale bills
    Decimal cn_total;   ///< of its credit notes
};

/// The parties sold to in a period, with their documents.
struct DeclarationStatement {
    Period period;
    std::vector<Decimal> rates;              ///< ascending; the slabs of every document
    std::vector<DeclaredParty> parties;      ///< by name
    std::vector<DeclaredDocument> documents; ///< by party, then sale bills before credit notes, then date

    /// The documents of one party, in statement order.
    std::vector<const DeclaredDocument*> of(int ledcode) const;
};

/// The customers (root group '32'), and the suppliers (root group '31') billed a sale, with a sale bill or a
/// credit note in the period on the year's side: sale bills that are not cancelled, stock issues and bills
/// lending cash aside, and the credit notes of sale returns, customer breakage, notes to customers and
/// returns made in a bill but credited apart from it, each at what the party is credited and in the period in
/// which the books credit it (a return on its credit note's day, a note and a return credited apart from its
/// bill on their own). A note to a supplier credits him beside his purchases and is declared to no one.
DeclarationStatement read_declaration_statement(const Year& year, Period period);

/// The quarter of a period, as the forms print it: "( 1st Qtr.)" for April to June and so on; empty when the
/// period's first and last months make no quarter.
QString quarter_label(Period period);

/// The quarter that holds a day.
Period quarter_of(QDate day);

} // namespace reports
