#pragma once

#include <QString>

#include <vector>

namespace platform {

/// What a text printer can be told in the middle of a line. Each `...Off` undoes its `...On`.
enum class Code : unsigned char {
    Normal,      ///< back to plain letters at 80 to the line
    CondensedOn, ///< 96 to the line
    CondensedOff,
    MoreCondensedOn, ///< 132 to the line
    MoreCondensedOff,
    MostCondensedOn, ///< 160 to the line
    MostCondensedOff,
    BoldOn,
    BoldOff,
    DoubleOn, ///< double width
    DoubleOff,
    UnderlineOn,
    UnderlineOff,
    ItalicOn,
    ItalicOff,
    RomanOn,
    RomanOff,
    // Single printer commands, of which the stored pitch and style strings of bill formats are made.
    Pica,          ///< 10 letters an inch
    Elite,         ///< 12 letters an inch
    Condense,      ///< narrow letters, until `CondenseEnd`
    CondenseEnd,   ///< back to the letters of the pitch
    Widen,         ///< double width to the end of the line, or until `WidenEnd`
    WidenEnd,      ///< back from double width
    DraftQuality,  ///< fast letters
    LetterQuality, ///< fine letters
    RomanFace,     ///< the serif face of letter quality
    SansSerifFace, ///< the plain face of letter quality
};

/// Printer codes sent one after the other, as a pitch or style is.
using Codes = std::vector<Code>;

/// Where a text stands in its cell or box.
enum class Align { Left, Right, Centre };

/// One printed line: characters, and printer codes between them that take no room. The codes are kept apart
/// from the text, whose control characters become blanks, so nothing that a user typed can steer the printer.
///
///     PrintLine{}.at(11, bold("C/F")).ending_at(63, debit).ending_at(79, credit)
///     Code::Normal + PrintLine{title} + "  " + period
class PrintLine {
public:
    /// A code, and the number of characters before it.
    struct PlacedCode {
        int offset;
        Code code;
        bool operator==(const PlacedCode&) const = default;
    };

    PrintLine() = default;
    PrintLine(QString text);
    PrintLine(const char* text) : PrintLine(QString::fromUtf8(text)) {}
    PrintLine(Code code) : codes_{{0, code}} {}
    /// The codes in a row, taking no room.
    explicit PrintLine(const Codes& codes);

    /// The characters alone.
    const QString& text() const { return text_; }
    /// The codes, from left to right.
    const std::vector<PlacedCode>& codes() const { return codes_; }
    /// The number of characters.
    int width() const { return static_cast<int>(text_.size()); }

    /// Adds `part` so that it begins at `position`, counted from 1, or at once where the line is longer.
    PrintLine& at(int position, const PrintLine& part);
    /// Adds `part` so that it ends at `position`, or at once where the line is too long for that.
    PrintLine& ending_at(int position, const PrintLine& part);
    PrintLine& operator+=(const PrintLine& part);
    /// The line without its trailing blanks; every code stays.
    PrintLine trimmed_right() const;
    /// The first `width` characters; every code stays, those beyond them at the new end.
    PrintLine cut(int width) const;

    bool operator==(const PrintLine&) const = default;

private:
    QString text_;
    std::vector<PlacedCode> codes_;
};

/// One part after the other.
PrintLine operator+(PrintLine left, const PrintLine& right);
PrintLine operator+(Code left, Code right);

/// `part` between a pair of codes.
PrintLine bold(const PrintLine& part);
PrintLine double_width(const PrintLine& part);
PrintLine underlined(const PrintLine& part);
PrintLine more_condensed(const PrintLine& part);

/// `text` cut or padded with blanks to `width` characters; a right-aligned figure too wide for them fills
/// them with "*" instead.
QString cell(const QString& text, int width, Align align = Align::Left);

} // namespace platform
