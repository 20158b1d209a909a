#pragma once

#include "platform/print_line.h"

#include <vector>

namespace billprint {

/// A text line of a print with the part of the document that it belongs to.
struct PrintedLine {
    platform::PrintLine line;
    /// 'U' upper portion, 'V' a continuation page's header, 'D' the column heading, 'I' an item, 'M' a rule,
    /// note or filler of the item table, 'L' the lower portion; a blank where no part is named.
    char portion = ' ';
    int item_code = 0; ///< the item of a sale's item line
};

/// The text lines of a run (`TPRN1`), in printing order.
class TextLines {
public:
    /// The characters that a line holds; codes take no room and are all kept.
    static constexpr int longest = 250;

    void append(platform::PrintLine line, char portion = ' ', int item_code = 0);
    void clear() { lines_.clear(); }

    const std::vector<PrintedLine>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }
    /// The last line written, which some steps finish; only when there is one.
    PrintedLine& last() { return lines_.back(); }

    /// The lines alone, for an output.
    std::vector<platform::PrintLine> print_lines() const;

private:
    std::vector<PrintedLine> lines_;
};

} // namespace billprint
