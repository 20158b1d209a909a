#pragma once

#include "billprint/engine/bill_print.h"

class Prompter;

namespace billprint {

class BillValues;

/// Whether the item table is walked to measure it or to print it.
enum class TablePass { Measure, Print };

/// The item table of a copy, which the composition and the placing of its totals walk.
class ItemTable {
public:
    virtual ~ItemTable() = default;
    /// Walks a document's own lines, or the lines of a return printed with it (`middle_print`).
    virtual void middle_print(PrintContext& context, const Document& document, TablePass pass,
                              const ReturnDocument* returned) = 0;
};

/// The net amount of the running totals: goods, taxes and charges less discounts and schemes.
Decimal net_amount(const PrintContext& context);

/// The price date of a document's detail, stored as the number yymmdd, as dd/mm/yy.
QString price_date(Decimal stored);

/// Composes each copy of a document (`chal_bill_print`): its upper portion, column header, body, totals,
/// amount in words, the end of the copy and the details of its challans.
class CopyComposition : public CopyComposer {
public:
    CopyComposition(const Year& year, BillValues& values, ItemTable& table, Prompter& prompter)
        : year_(year), values_(values), table_(table), prompter_(prompter) {}

    void chal_bill_print(PrintContext& context, const Document& document) override;

private:
    void start_copy(PrintContext& context);
    void read_details(PrintContext& context, const Document& document);
    void find_body(PrintContext& context, const Document& document);
    void choose_codes(PrintContext& context);
    void print_body(PrintContext& context, const Document& document);
    void returns_with_bill(PrintContext& context, const Document& document);
    void after_body(PrintContext& context, const Document& document);
    void amount_in_words(PrintContext& context);
    void close_copy(PrintContext& context, const Document& document);
    void challan_of_bill(PrintContext& context, const Document& document);

    const Year& year_;
    BillValues& values_;
    ItemTable& table_;
    Prompter& prompter_;
};

} // namespace billprint
