#pragma once

#include "posting/adjustment/adjustment.h"
#include "session/document_key.h"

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
