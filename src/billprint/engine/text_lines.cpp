/*
 * Collects a run's lines with their portion and item code, cuts those wider than `longest`, and
 * copies out the bare lines for an output.
 */
#include "billprint/engine/text_lines.h"

namespace billprint {

void TextLines::append(platform::PrintLine line, char portion, int item_code) {
    lines_.push_back({line.width() > longest ? line.cut(longest) : std::move(line), portion, item_code});
}

std::vector<platform::PrintLine> TextLines::print_lines() const {
    std::vector<platform::PrintLine> lines;
    lines.reserve(lines_.size());
    for (const auto& printed : lines_)
        lines.push_back(printed.line);
    return lines;
}

} // namespace billprint
