#pragma once

#include "billprint/format/format.h"
#include "platform/print_line.h"

#include <span>
#include <vector>

namespace billprint {

struct PrintContext;

/// The runs of consecutive rows that agree on a key: the lines of a portion, or the alignment parts of a
/// line.
template <class Key>
std::vector<std::span<const format::Row>> runs(std::span<const format::Row> rows, Key key) {
    std::vector<std::span<const format::Row>> result;
    for (std::size_t start = 0; start < rows.size();) {
        std::size_t end = start + 1;
        while (end < rows.size() && key(rows[end]) == key(rows[start]))
            ++end;
        result.push_back(rows.subspan(start, end - start));
        start = end;
    }
    return result;
}

/// The number in `length` characters of a fixed-place text from `from`, counted from 1, such as the places of
/// a ruled line's `DESCR`.
double number_at(const QString& text, int from, int length);

/// A rule of dashes across a text page, its pitch codes only on a text printer outside preview.
platform::PrintLine dash_rule(const PrintContext& context);

/// A ruled line of a frame, from a row's `DESCR`: top, left, then bottom (vertical) or right (horizontal), in
/// four places each, then the letter of the pages that it is drawn on.
struct FrameLine {
    double top = 0, left = 0, end = 0;
    QChar pages;
    bool set() const { return top != 0 && left != 0 && end != 0; }
};
FrameLine frame_line(const format::Row* row);

/// Draws the format's frame lines, vertical and horizontal 1 to 10, whose page letter is one of `letters`.
void draw_frame_lines(PrintContext& context, QStringView letters);

} // namespace billprint
