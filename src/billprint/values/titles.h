#pragma once

#include "billprint/engine/context.h"
#include "billprint/engine/document.h"

#include <functional>
#include <optional>

namespace billprint {

/// What a title depends on besides the document's header.
struct TitleTerms {
    bool gst = false;         ///< printed as a GST document
    bool breakage = false;    ///< the host prints breakage or expiry goods
    QString brk_exp_name;     ///< the company's word for them
    bool cash_credit = false; ///< `ask_cs_cr_memo`: sale titles say whether they are cash or credit
};

/// The title of a document by its kind; none for the kinds that have none, and for a sale, which is titled
/// by its header. `pur_type` is a purchase's type.
std::optional<QString> kind_title(Kind kind, char pur_type, const TitleTerms& terms);

/// A sale's title by its invoice and sale types, without the cash or credit words.
QString sale_title(const rows::COrder& header, bool gst);

/// The cash or credit label of a sale. The card and wallet payments are asked for only when they decide it.
QString memo_label(const rows::COrder& header, const std::function<Decimal()>& card_payments);

/// Sets a sale's title (`which` 1: `MINV_NAME`, with the cash or credit words where the terms ask for them
/// and the format does not print them apart; else `MINV_NM_WO_CSCR`), and the label where the format prints
/// it.
void put_sale_title(PrintContext& context, const rows::COrder& header, int which, const TitleTerms& terms,
                    const std::function<Decimal()>& card_payments);

} // namespace billprint
