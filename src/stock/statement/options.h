#pragma once

#include "core/dates.h"
#include "core/decimal.h"
#include "db/row.h"

#include <optional>
#include <vector>

namespace stock {

/// What the statement's items are arranged under.
enum class GroupType {
    Company,
    SecondGroup,
    /// Only the items of `StatementOptions::item_list`, without header and total rows.
    ItemList,
    /// The company, named as the group too. Stock made by conversion is left out.
    CompanyAsGroup,
};

/// Which receipts count, by what their VAT was charged on.
enum class InvoiceType { All, OnRate, OnMrp };
/// The unit whose size splits quantities into cases and loose units.
enum class QuantityUnit { Primary, Case, Third };
/// The date that places a purchase.
enum class DateType { Received, Invoiced };
/// What the period's sales are valued at.
enum class SaleValueBasis { Billed, Cost, Mrp };
/// What the closing stock is valued at.
enum class ValuationBasis { Cost, Wholesale, Mrp };
/// Which items a trial statement keeps.
enum class Trial { No, Moved, Sold };

/// Which items a statement is about.
enum class Subject { AllStock, NegativeStock, Breakage };

/// A ticked entry of the caller's list: a company, an item without a company, or a second group.
struct ListEntry {
    int compcode = 0;
    QString compname = {};
    bool is_group = true;
};
DB_ROW(ListEntry, compcode, compname, is_group)

/// Everything that steers a stock statement. With a period and companies, the rest are the usual choices.
struct StatementOptions {
    Period period;
    /// A company brings only its own items, so list its divisions too. A code listed twice counts once.
    std::vector<ListEntry> companies;

    GroupType group_type = GroupType::Company;
    /// When given, an item must also be in one of these. Statements by company or item list pass over them.
    std::vector<ListEntry> second_groups = {};
    std::vector<int> item_list = {};
    std::optional<char> prd_type = {}; ///< Only the items of this type, such as 'V' for vehicles.

    int br_code = 0;   ///< 0: every branch
    int godown_no = 0; ///< 0: every godown
    /// Only the batches of this VAT or GST rate. With either, sales without a batch are left out.
    std::optional<Decimal> tax_per = {};
    std::optional<Decimal> gst_per = {};
    InvoiceType inv_type = InvoiceType::All;
    DateType date_type = DateType::Received;
    QuantityUnit unit = QuantityUnit::Primary;

    bool with_tax = false; ///< Costs and sale values include their taxes.
    SaleValueBasis sl_val_on = SaleValueBasis::Billed;
    ValuationBasis valuation = ValuationBasis::Cost;
    Decimal change_percent = {}; ///< Raises the cost at which the closing stock is valued.

    bool exclude_expired = false;
    int imm_perd = 0; ///< A batch that has lain for more than these days is immovable.
    /// When set, only the batches received before this day that had receipts or returns in the period.
    QDate received_before = {};
    Trial trial = Trial::No;
    Subject subject = Subject::AllStock;
    /// Counts as the goods ledger's rows count, so that a ledger opens where its rows stand: the sales of the
    /// year's own side whatever the company's setting for stock reports says; goods taken back on either
    /// side, as returns are; and with a branch, a batch received in another branch kept at nothing received,
    /// so that what this branch's documents drew on it counts against it.
    bool as_goods_ledger = false;
    /// Only what each batch holds is wanted: the sales are read without their values and free goods, which
    /// leaves the batches' sale values and free goods sold at nothing.
    bool quantities_only = false;
};

} // namespace stock
