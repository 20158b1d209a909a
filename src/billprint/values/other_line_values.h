#pragma once

#include "billprint/engine/context.h"
#include "billprint/values/sale_line_values.h"
#include "db/rows/jcard_det.h"
#include "db/rows/order2.h"
#include "db/rows/purch1.h"
#include "db/rows/return2.h"

#include <optional>

namespace billprint {

/// What a purchase line is valued by besides the line.
struct PurchaseValuing {
    bool gst = false;
    bool out_state = false;
    bool with_adjustment = false; ///< the first discount is the line's adjustment percent
};

/// The values of a purchase line: from its stored value, discounts and taxes, or its fixed net rate.
LineValues purchase_line_values(const rows::Purch1& line, const PurchaseValuing& valuing);

/// The values of a job card's line, whose amount includes its tax.
LineValues job_line_values(const rows::JcardDet& line, bool gst);

/// What a return line is valued by besides the line.
struct ReturnValuing {
    bool gst = false;
    bool out_state = false;
    bool retail = false;       ///< quantities in loose units, rates per pack
    bool keeps_stock = true;   ///< `MAINTAIN_STOCK`
    QString disc_calc;         ///< `DISC_CALC`
    bool printed_alone = true; ///< the return is the document, not a part of a sale or purchase
    /// Whether a line under calculation code A takes its amount off (`DISC_AMT`). A customer's return of its
    /// own values such a line without it, and credits it so; goods returned on a bill give it after tax.
    bool amount_off_under_a = true;
};

/// What is read for a return line: its scheme row, and its item's units.
struct ReturnLineTerms {
    std::optional<SaleScheme> scheme;
    int unit_code1 = 0, unit_code2 = 0;
};

/// The values of a return line, always positive: a bill that a return reduces negates them itself.
LineValues return_line_values(const rows::Return2& line, const ReturnLineTerms& terms,
                              const ReturnValuing& valuing);

/// The taxable value of a return line, by its scheme total and the running scheme amount of an entry window.
Decimal return_taxable_value(const rows::Return2& line, const ReturnValuing& valuing, Decimal scheme_total,
                             Decimal running_scheme);

/// What is read for an order line: its scheme row, and its item's units.
struct OrderLineTerms {
    std::optional<SaleScheme> scheme;
    int unit_code1 = 0, unit_code2 = 0;
};

/// The values of an order line, from its one stored value and its one GST amount.
LineValues order_line_values(const rows::Order2& line, const OrderLineTerms& terms, bool out_state);

} // namespace billprint
