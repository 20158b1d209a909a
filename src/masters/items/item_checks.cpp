/*
 * Decides whether the text of a key field clashes with another item, and how firmly the form
 * should object. The field picks the key to look up, and a hit becomes a `KeyClash` shaped by the
 * company's settings; an empty result means there is nothing to report.
 */
#include "masters/items/item_checks.h"

#include "masters/items/item.h"
#include "session/year.h"

namespace masters {
namespace {

const QString duplicate_entry = "Duplicate Entry !";

} // namespace

std::optional<KeyClash> key_clash(db::Connection& db, const YearSettings& settings, KeyField field,
                                  const QString& text, int item_code) {
    const rows::AskField& ask = settings.ask;
    const auto taken = [&](ItemKey key) { return is_taken(db, key, text, item_code); };
    switch (field) {
    case KeyField::name:
        // The setting is tested first, which spares the query when names may repeat.
        if (ask.chk_dup_prdnm != 'Y' || !taken(ItemKey::name_or_alias))
            return {};
        return KeyClash{.question = duplicate_entry, .holds_when_declined = ask.force_dup_prdnm == 'Y'};
    case KeyField::alias:
        if (!taken(ItemKey::name_or_alias))
            return {};
        return KeyClash{.question = duplicate_entry, .holds_when_declined = true};
    case KeyField::prod_code:
        if (!taken(ItemKey::prod_code))
            return {};
        // With `chk_dup_prdcd` off the clash is still returned, with an empty question, so that
        // its notice is shown.
        return KeyClash{.question = ask.chk_dup_prdcd == 'Y' ? duplicate_entry : QString(),
                        .holds_when_declined = ask.force_dup_prdcd == 'Y',
                        .notice = "Duplicate Product"};
    case KeyField::barcode:
        if (!taken(ItemKey::barcode))
            return {};
        return KeyClash{
            .question = "Duplicate Barcode !, Proceed", .asks_to_proceed = true, .holds_when_declined = true};
    }
    return {};
}

} // namespace masters
