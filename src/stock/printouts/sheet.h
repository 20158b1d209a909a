#pragma once

#include "core/picture.h"
#include "platform/printout.h"
#include "stock/printouts/layouts.h"

namespace stock {

/// Whether a centred line that exactly fills the page width is still printed. A wider one never is.
enum class ExactFit { Printed, LeftOut };

/// What the four printouts do alike: the title, centring, and the steps from page to page.
class Sheet {
public:
    /// With `of_damage`, the title of an as-on statement speaks of damaged stock.
    Sheet(platform::Printout& out, const PrintOptions& options, bool of_damage = false);

    /// `preview` for a preview or a file, and `printing` for lines that go to the printer.
    ExactFit fit_when(ExactFit printing, ExactFit preview) const;

    /// The firm heading, when the firm's name is asked for.
    void firm_heading();
    void title(ExactFit fit);
    /// A company's name, centred in bold between two strings of codes.
    void company_name(const QString& name, ExactFit fit, const platform::PrintLine& before = {},
                      const platform::PrintLine& after = {});
    /// A column heading in the narrowest pitch, between rules that run over cells of these widths.
    void ruled_heading(const std::vector<int>& widths, const QString& heading);

    /// Whether the page must end before another line of the body, which has `heading_lines` above it.
    bool is_full(int heading_lines = 0) const { return lines_left() <= foot_lines + heading_lines; }
    /// Fills a text page up with lines that hold `filler`.
    void fill_page(const platform::PrintLine& filler = {});
    /// Fills the page and begins the next with a margin of lines that hold `margin`.
    void next_page(const platform::PrintLine& filler, const platform::PrintLine& margin);

private:
    static constexpr int foot_lines = 4;

    int lines_left() const;
    bool fits(double columns, ExactFit fit) const;

    platform::Printout& out_;
    QString title_;
};

/// A number in its mask. One that is too wide gives up its commas, and then its decimals.
QString in_mask(Decimal number, Picture mask);

} // namespace stock
