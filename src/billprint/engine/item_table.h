#pragma once

#include "billprint/engine/column_step.h"
#include "billprint/engine/context.h"
#include "billprint/engine/copy_composition.h"
#include "billprint/engine/item_descriptions.h"
#include "billprint/engine/line_extras.h"
#include "billprint/engine/vehicle_details.h"
#include "db/rows/product1.h"

#include <map>
#include <optional>
#include <unordered_map>

class Prompter;
struct Year;

namespace billprint {

class BillValues;

/// The item table of a document (`middle_print`): its lines in the format's order, each valued through the
/// bill values, added to the running totals and the tables by tax rate, and in the printing pass written
/// through the item columns, in one group or in two with a separator and the first group's sub-total.
class ItemTableDriver : public ItemTable {
public:
    ItemTableDriver(const Year& year, BillValues& values, Prompter& prompter)
        : year_(year), values_(values), prompter_(prompter) {}

    void middle_print(PrintContext& context, const Document& document, TablePass pass,
                      const ReturnDocument* returned) override;

private:
    /// The item rows of the document's lines and of a return printed with it, read once a document.
    const rows::Product1* item_of(int item_code) const;
    void read_items(const Document& document, const ReturnDocument* returned);
    /// The serial numbers, cloth pieces and vehicles of the document's lines, as far as the format shows
    /// them.
    void read_extras(const Document& document, const ReturnDocument* returned);
    /// Writes one line of the printing pass through the item columns, with its separator and the text page's
    /// break (the item line output).
    void print_line(PrintContext& context, const ItemLine& line, const DescribedLine& facts, char mark,
                    Decimal mrp);
    /// One column run of an item line, with its continuation passes while a serial column has more: leaves
    /// the line's text in `MFLD` and gives the text lines of the continuation passes.
    std::vector<platform::PrintLine> run_columns(PrintContext& context, const ItemLine& line, int run);
    /// The lines under an item line: further remark lines, serial numbers or cloth pieces, and vehicle
    /// details.
    void extra_lines(PrintContext& context, const ItemLine& line, const DescribedLine& facts);

    const Year& year_;
    BillValues& values_;
    Prompter& prompter_;
    /// The document whose look-ups are held: its place, kind and key, so that another document made in the
    /// same place is read afresh.
    const Document* items_of_ = nullptr;
    std::pair<Kind, int> items_of_key_{Kind::Sale, 0};
    const ReturnDocument* items_of_return_ = nullptr;
    std::unordered_map<int, rows::Product1> items_;
    Descriptions descriptions_;
    std::unordered_map<int, QString> hsn_codes_; ///< by item code
    std::unordered_map<int, int> extra_charges_;
    std::map<std::pair<QString, int>, QString> remarks_;
    std::map<int, QString> unit_names_;
    std::map<std::pair<char, int>, TableState::Scheme> schemes_;
    TableState lookups_;           ///< the item names, godowns and batches of the document
    std::vector<QString> columns_; ///< the names of the format's item columns
    LineExtras extras_;            ///< the serial numbers and cloth pieces of the document's lines
    /// The vehicles of a vehicle sale or of a return of vehicles to a supplier, when the document is one.
    std::optional<VehicleDetails> vehicles_;
    int qnt_deci_ = 0;
    bool qunit_col_in_sale_ = false; ///< by the key of a sale's line
};

/// The line's place in the tables by tax rate (`DTAX`): the rate found, or a new slot after `CURR_DIME`.
void add_to_rate_tables(PrintContext& context, Decimal rate, Decimal taxable, Decimal first, Decimal second,
                        Decimal final_amount, Decimal mrp_value);

} // namespace billprint
