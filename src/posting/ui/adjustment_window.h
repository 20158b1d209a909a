#pragma once

#include "framework/theme.h"
#include "posting/adjustment/adjustment.h"

#include "session/document_key.h"
#include <optional>

class QWidget;
class Session;

namespace posting {

/// What an entry window asks of the adjustment pop-up.
struct AdjustmentRequest {
    DocumentKey document;
    /// What the rows must add up to.
    Decimal amount;
    /// Receipts and notes to a party have no use for the invoice and lorry-receipt dates.
    bool is_receivable = false;
    /// The pop-up takes the corner and height of this widget, as a rule the caller's own list of bills.
    QWidget* over = nullptr;
    /// Or it opens at the lower edge of this box with the height that its rows need, or above the box when
    /// there is not room enough below it within `within`; as the row of a voucher does.
    QWidget* at_box = nullptr;
    QWidget* within = nullptr;
    /// Colours in place of those of the entry list: the window, the list, and the highlighted line.
    std::optional<ui::Scheme> colours = std::nullopt;
};

struct AdjustmentAnswer {
    /// Left by Continue, so the rows add up.
    bool continued = false;
    /// The key that last left the amount cell, by which the caller decides where to go on.
    int last_key = 0;
};

/// Lets the user spread a document's amount over its rows of `tadj`. What is typed stays there, also on Back.
AdjustmentAnswer frmadjustment(Session& session, AdjustmentTable& tadj, const AdjustmentRequest& request);

} // namespace posting
