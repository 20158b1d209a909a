#pragma once

#include "ledger/builder/context.h"
#include "session/document_key.h"

namespace ledger {

/// The bills that some documents were adjusted against, if the company shows those in its ledgers.
class Adjustments {
public:
    Adjustments(const Build& build, DocumentKind kind, const Selection& documents);

    /// Writes the "Adj.in" remarks of one document.
    void chk_adjustment(Sheet& sheet, int number, QDate date) const;

private:
    DocumentKind kind_;
    /// For each settlement the text of its bill, which a kind of bill that is never named lacks.
    ByNumber<std::vector<std::optional<QString>>> pieces_;
};

/// How much of each document settles sales and purchases of the billed or the unbilled view. It reads
/// nothing in the full view.
ByNumber<Decimal> chk_adj_for_kc_pk(const Build& build, DocumentKind kind, const Selection& documents);

} // namespace ledger
