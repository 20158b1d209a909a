#pragma once

#include <QString>

#include <optional>

namespace db {
class Connection;
}
struct YearSettings;

namespace masters {

/// The fields whose text should tell one item from the others.
enum class KeyField { name, alias, prod_code, barcode };

/// Another item bears the text typed in a key field.
struct KeyClash {
    /// Asked as the field is left forward; empty when the company does not want it asked.
    QString question;
    /// Whether the question is whether to go on (Yes or No) rather than whether to stop (OK or Cancel).
    bool asks_to_proceed = false;
    /// Whether No or Cancel keeps the field.
    bool holds_when_declined = false;
    /// Shown as the field lets go, whether or not the question was asked.
    QString notice;
};

/// Tests the text of a key field against the items other than `item_code`, as far as the company wants
/// duplicates tested.
std::optional<KeyClash> key_clash(db::Connection& db, const YearSettings& settings, KeyField field,
                                  const QString& text, int item_code);

} // namespace masters
