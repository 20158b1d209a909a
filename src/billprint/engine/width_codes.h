#pragma once

#include "core/decimal.h"
#include "platform/canvas.h"

namespace billprint {

struct PrintContext;

/// A pitch that a format row asks for (`TEXT_WID`): the printer codes around its text, and the normal-pitch
/// columns that each of its characters takes.
struct WidthCode {
    QString code;
    platform::Codes before;
    platform::Codes after;
    Decimal factor;
};

/// The pitch that a stored width code begins with, or null for a blank or unknown one.
const WidthCode* find_width_code(QStringView stored);

/// Sets the codes and factor of a known width code (`MPRN1_CD`, `MPRN2_CD`, `XFACTOR`); in preview and in a
/// text file a known code gives no codes and the factor 1. An unknown code changes nothing, so callers first
/// clear the codes and set the factor to 1.
void txt_wid_calc(PrintContext& context, QStringView stored);

/// Sets the codes and factor of a row's width code afresh: no codes and the factor 1 when the code is blank
/// or unknown, else as `txt_wid_calc` sets them.
void take_pitch(PrintContext& context, QStringView stored);

/// Adds the printer codes of bold and of underline, as asked, around a text: those that switch them on to
/// `before`, those that switch them off to `after`.
void add_emphasis(platform::Codes& before, platform::Codes& after, bool bold, bool underline);

/// The columns that `characters` letters of a pitch take: the ceiling of their count times its factor.
int columns_taken(int characters, Decimal factor);

/// The measuring font: its name ("COURIER NEW" when blank), its size (10 when not above 0) and bold.
platform::Font measuring_font(const QString& name, int size, bool bold);

/// The width of `characters` letters in the context's measuring font (`MFONT_NAME`, `MFONT_SIZE`, bold when
/// `MSTYLE` is 1), on drawn pages' units. Every letter counts as wide as an "A".
double get_text_length(const PrintContext& context, int characters);

/// Makes a column's font and size the ones in effect (`MFONT_NAME`, `MFONT_SIZE`) where it names them, so
/// that a later column without a font of its own goes on in this one; Courier New in any letter case becomes
/// "COURIER NEW".
void take_column_font(PrintContext& context, const QString& font_name, int font_size);

} // namespace billprint
