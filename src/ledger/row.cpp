#include "ledger/row.h"

#include <array>

namespace ledger {
namespace {

constexpr int earliest_break = 45;
constexpr std::size_t most_pieces = 3;

/// How many characters the next piece takes: up to a blank late in the line, or else the whole line.
qsizetype piece_length(const QString& text) {
    const qsizetype through_blank = text.lastIndexOf(' ', narration_width - 1) + 1;
    return through_blank >= earliest_break ? through_blank : narration_width;
}

} // namespace

TranType tran_type_of(int nature) {
    return nature > 0 && nature <= static_cast<int>(TranType::Service) ? static_cast<TranType>(nature)
                                                                       : TranType::None;
}

QString conv_tran(TranType type) {
    static const std::array<QString, 11> words{"2",    "",     "Cont", "Sale", "Pur.", "Pymt",
                                               "Rcpt", "C.N.", "D.N.", "Jrnl", "Ser"};
    return words.at(static_cast<int>(type) - static_cast<int>(TranType::Shortage));
}

std::vector<QString> brek_narr(const QString& text) {
    std::vector<QString> pieces;
    QString rest = text.trimmed();
    while (rest.size() > narration_width && pieces.size() + 1 < most_pieces) {
        const qsizetype length = piece_length(rest);
        pieces.push_back(rest.left(length) + "-");
        rest.remove(0, length);
    }
    pieces.push_back(rest);
    return pieces;
}

} // namespace ledger
