/*
 * Reads the fixed-place texts that describe a form's ruled lines, draws those lines through the
 * pen, and builds the dash rule of text pages.
 */
#include "billprint/engine/portion_walk.h"

#include "billprint/engine/context.h"
#include "core/text.h"

namespace billprint {

double number_at(const QString& text, int from, int length) {
    return leading_number(text.mid(from - 1, length).trimmed()).to_double();
}

FrameLine frame_line(const format::Row* row) {
    if (!row || row->descr.trimmed().isEmpty())
        return {};
    const QString& d = row->descr;
    // "010000500700A" reads as top 100, left 50, end 700 and pages 'A'. Without a thirteenth
    // character the letter stays null and `draw_frame_lines` skips the line.
    return {number_at(d, 1, 4), number_at(d, 5, 4), number_at(d, 9, 4), d.size() > 12 ? d[12] : QChar()};
}

void draw_frame_lines(PrintContext& context, QStringView letters) {
    // The pen is used untested, so this may be called only for drawn output.
    auto& pen = *context.ors;
    const auto drawn = [&](QChar pages) { return !pages.isNull() && letters.contains(pages); };
    for (int n = 1; n <= 10; ++n) {
        if (const auto vertical = frame_line(context.form.first_named(QString("L_VER_LINE%1").arg(n)));
            vertical.set() && drawn(vertical.pages))
            pen.draw_line(vertical.top, vertical.left, vertical.end, vertical.left, 1);
        if (const auto horizontal = frame_line(context.form.first_named(QString("L_HOR_LINE%1").arg(n)));
            horizontal.set() && drawn(horizontal.pages))
            pen.draw_line(horizontal.top, horizontal.left, horizontal.top, horizontal.end, 1);
    }
}

platform::PrintLine dash_rule(const PrintContext& context) {
    using platform::Code;
    // Multiplied before dividing, since the division drops the fraction: a width of 80 gives 95
    // dashes, 132 gives 156.
    const QString dashes(context.frame.mpage_wid * 95 / 80, '-');
    if (!context.codes_wanted())
        return dashes;
    return platform::PrintLine(platform::Codes{Code::Elite, Code::CondenseEnd}) + dashes +
           platform::PrintLine(platform::Codes{Code::Pica, Code::CondenseEnd});
}

} // namespace billprint
