/*
 * Translates the width names stored in a format into printer codes and a width factor, and
 * measures text in the font currently held in context.copy. txt_wid_calc and take_column_font
 * change that shared state only where the column states something usable, so a column without a
 * setting inherits the one before it.
 */
#include "billprint/engine/width_codes.h"

#include "billprint/engine/context.h"

namespace billprint {

namespace {

using enum platform::Code;

// Each entry holds the stored name, the codes before and after the text, and the factor. Names
// match as prefixes, so an entry that begins like a longer one must stand after it.
const std::vector<WidthCode>& width_codes() {
    static const std::vector<WidthCode> codes{
        {"80(N)", {Pica, CondenseEnd}, {}, Decimal(1)},
        {"96(C)", {Elite}, {Pica}, Decimal("0.83")},
        {"133(MRC)", {Condense}, {CondenseEnd}, Decimal("0.60")},
        {"160(MC)", {Elite, Condense}, {Pica, CondenseEnd}, Decimal("0.5")},
        {"40(B)", {Widen}, {WidenEnd}, Decimal(2)},
        {"48", {Elite, Widen}, {Pica, WidenEnd}, Decimal("1.66")},
        {"66", {Widen, Condense}, {CondenseEnd, WidenEnd}, Decimal("1.2")},
    };
    return codes;
}

} // namespace

// Case is ignored and text after the name is allowed. The pointer leads into a static table and
// stays valid; an empty or unknown name gives null.
const WidthCode* find_width_code(QStringView stored) {
    for (const auto& code : width_codes())
        if (stored.startsWith(code.code, Qt::CaseInsensitive))
            return &code;
    return nullptr;
}

void txt_wid_calc(PrintContext& context, QStringView stored) {
    // An unknown width leaves codes and factor untouched; take_pitch is the variant that resets
    // them first.
    const WidthCode* code = find_width_code(stored);
    if (!code)
        return;
    auto& copy = context.copy;
    // Word, like a preview or a text file, sets every line in one pitch: a column of n characters takes n.
    if (context.frame.is_preview || context.run.mdos_wind == OutputKind::TextFile || context.run.word) {
        copy.mprn1_cd.clear();
        copy.mprn2_cd.clear();
        copy.xfactor = 1;
        return;
    }
    copy.mprn1_cd = code->before;
    copy.mprn2_cd = code->after;
    copy.xfactor = code->factor;
}

void take_pitch(PrintContext& context, QStringView stored) {
    auto& copy = context.copy;
    copy.mprn1_cd.clear();
    copy.mprn2_cd.clear();
    copy.xfactor = 1;
    txt_wid_calc(context, stored);
}

void add_emphasis(platform::Codes& before, platform::Codes& after, bool bold, bool underline) {
    if (bold) {
        before.push_back(platform::Code::BoldOn);
        after.push_back(platform::Code::BoldOff);
    }
    if (underline) {
        before.push_back(platform::Code::UnderlineOn);
        after.push_back(platform::Code::UnderlineOff);
    }
}

// Rounds up, so a part of a column counts as a whole one: 10 characters at 0.83 make 8.3 and take
// 9.
int columns_taken(int characters, Decimal factor) { return (Decimal(characters) * factor).ceil().to_int(); }

platform::Font measuring_font(const QString& name, int size, bool bold) {
    const QString family = name.trimmed();
    return {.family = family.isEmpty() ? QStringLiteral("COURIER NEW") : family,
            .points = size > 0 ? size : 10,
            .bold = bold};
}

// A blank name or a size of 0 or less keeps the value already held.
void take_column_font(PrintContext& context, const QString& font_name, int font_size) {
    auto& copy = context.copy;
    const QString name = font_name.trimmed();
    if (!name.isEmpty())
        copy.mfont_name =
            name.compare(u"COURIER NEW", Qt::CaseInsensitive) == 0 ? QStringLiteral("COURIER NEW") : name;
    if (font_size > 0)
        copy.mfont_size = font_size;
}

// Counts every character as wide as an "A", so the result depends on the number of characters and
// not on the text.
double get_text_length(const PrintContext& context, int characters) {
    const auto& copy = context.copy;
    return measuring_font(copy.mfont_name, copy.mfont_size, copy.mstyle == 1).width_of("A") * characters;
}

} // namespace billprint
