/*
 * Converts the nature of an entry to its type and its printed word, and splits narrations into
 * lines.
 */
#include "ledger/row.h"

#include "posting/cash_book.h"

#include <array>

namespace ledger {

// Only 1 to 9 are accepted; -1 gives None, not Shortage.
TranType tran_type_of(int nature) {
    return nature > 0 && nature <= static_cast<int>(TranType::Service) ? static_cast<TranType>(nature)
                                                                       : TranType::None;
}

QString conv_tran(TranType type) {
    // The words follow the enum from Shortage at -1, so Payment, 4, finds "Pymt" at index 5. A
    // type added to the enum needs its word here, or at() throws.
    static const std::array<QString, 11> words{"2",    "",     "Cont", "Sale", "Pur.", "Pymt",
                                               "Rcpt", "C.N.", "D.N.", "Jrnl", "Ser"};
    return words.at(static_cast<int>(type) - static_cast<int>(TranType::Shortage));
}

std::vector<QString> brek_narr(const QString& text) {
    const QStringList lines = posting::brek_narr(text, narration_width);
    return lines.isEmpty() ? std::vector{text.trimmed()} : std::vector(lines.begin(), lines.end());
}

} // namespace ledger
