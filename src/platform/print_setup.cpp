#include "platform/print_setup.h"

#include <array>

namespace platform {

namespace {

struct Pitch {
    int percent; ///< characters on a line, against normal pitch
    Code code;
};

Pitch pitch_of(PrintStyle style) {
    constexpr std::array pitches{Pitch{100, Code::Normal}, Pitch{120, Code::CondensedOn},
                                 Pitch{165, Code::MoreCondensedOn}, Pitch{200, Code::MostCondensedOn}};
    return pitches.at(static_cast<size_t>(style) - 1);
}

} // namespace

double characters_per_line(PrintStyle style, int page_width) {
    return page_width * pitch_of(style).percent / 100.0;
}

PrintStyle style_for(int text_width, int page_width) {
    for (const auto style : {PrintStyle::Normal, PrintStyle::Condense, PrintStyle::MoreCondense}) {
        if (text_width < characters_per_line(style, page_width))
            return style;
    }
    return PrintStyle::MostCondense;
}

Code code_of(PrintStyle style) { return pitch_of(style).code; }

PageFit getwidth(int text_width, const Font& font) {
    constexpr int spare_letters = 5;
    const auto width_at = [&](int points) {
        return Font{.family = font.family, .points = points}.width_of(
            QString(text_width + spare_letters, 'D'));
    };
    for (const int points : {font.points, 9, 8, 7}) {
        if (width_at(points) <= portrait_width)
            return {points, Orientation::Portrait, true};
    }
    // Size 9 is taken only for a line that just misses at size 10.
    constexpr int near_miss = 23;
    for (const int points : {10, 9, 8, 7}) {
        if ((points == 9 ? width_at(10) - near_miss : width_at(points)) <= landscape_width)
            return {points, Orientation::Landscape, true};
    }
    return {7, Orientation::Landscape, false};
}

} // namespace platform
