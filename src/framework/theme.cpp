/*
 * Turns the open company's stored colour and button settings, or built-in ones while no company is
 * open, into a Theme and puts it on the application. apply_theme gathers the values in theme_of
 * and hands them to wear, which stores the theme in the Style object and sets the application's
 * palette, font and tool tips from it. That Style is where the current theme is kept: theme()
 * reads it there, and so does scheme_of for widgets outside a form. The first call that needs the
 * Style installs it, so a QApplication has to exist by then.
 */
#include "framework/theme.h"

#include <QApplication>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

#include "framework/form.h"
#include "framework/style.h"
#include "session/colours.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

namespace ui {
namespace {

constexpr char font_family[] = "Liberation Sans";
constexpr int narrowest_screen = 1366;

QFont font_of_size(int pixels) {
    QFont font(font_family);
    font.setPixelSize(pixels);
    return font;
}

/// The size of the first step that the screen does not exceed, counting up from 10.
int size_by_width(int width, std::initializer_list<int> steps) {
    // Counts the steps that the width exceeds. With the steps of theme_of, 1366 passes 800, 1024
    // and 1280 and gives 13, while 1920 passes all five and gives 15. A width equal to a step does
    // not pass it.
    return 10 + static_cast<int>(std::ranges::count_if(steps, [&](int step) { return width > step; }));
}

Theme built_in_theme() {
    const Scheme plain = built_in_scheme(Look::Other);
    const Scheme attention = built_in_scheme(Look::Attention);
    return {.buttons = {.first = plain.grid.back,
                        .second = plain.band.top,
                        .selected_first = plain.grid_heading.back,
                        .selected_second = plain.grid_selected.back,
                        .caption = plain.title,
                        .border = plain.form.back},
            .tiles = {.key = {plain.title, plain.band.top},
                      .selected_key = {plain.title, plain.grid_selected.back},
                      .description = plain.form.fore,
                      .selected_description = plain.form.fore},
            .plain = plain,
            .attention = attention,
            .tool_tip = attention.form,
            .tool_tip_font = font_family};
}

// Only 'Y' switches the border or the fill on; another value switches it off, although TileLook
// defaults to on. The font size goes through as stored, and theme_of replaces one that is not
// positive.
TileLook tile_look(const rows::AcDbf& options, const Colours& colours) {
    return {.key = {from_stored(colours.fore.hotkey), from_stored(colours.back.hotkey)},
            .selected_key = {from_stored(colours.fore.hotkey_selected),
                             from_stored(colours.back.hotkey_selected)},
            .description = from_stored(colours.fore.hotkey_desc),
            .selected_description = from_stored(colours.fore.hotkey_desc_selected),
            .bordered = options.hotkey_border == 'Y',
            .filled = options.hotkey_background == 'Y',
            .font_size = colours.fore.hotkey_font_size,
            .pointer_file = options.cur_hotkey};
}

// The button style is cast without a mapping, so the numbers of ButtonEdge must stay equal to the
// stored ones.
ButtonLook button_look(const rows::AskField& options, const Colours& colours) {
    ButtonLook look{.gradient_mode = options.cmd_grad_mode,
                    .first = from_stored(colours.back.cmd_button),
                    .second = from_stored(colours.back.cmd_button_2),
                    .selected_first = from_stored(colours.back.cmd_sel_color),
                    .selected_second = from_stored(colours.back.cmd_sel_color_2),
                    .caption = from_stored(colours.fore.cmd_button),
                    .border = from_stored(colours.back.cmd_border_color),
                    .pressed_brightness = options.cmd_whiteness,
                    .edge = static_cast<ButtonEdge>(options.button_style)};
    // A height of zero or less leaves the default of 30 from ButtonLook.
    if (options.cmd_height > 0)
        look.height = options.cmd_height;
    // Mode 0 lies outside the 1 to 9 that button_gradient takes, so a fixed mode and fixed colours
    // replace the stored ones. The border stays as stored, and so do the second colours unless the
    // next step derives them.
    if (options.cmd_grad_mode == 0) {
        look.gradient_mode = 5;
        look.first = {64, 0, 128};
        look.selected_first = {213, 152, 51};
        look.caption = Qt::white;
        look.pressed_brightness = 10;
    }
    // Has to follow the replacement above, because the second colours are derived from whichever
    // first colours are in force by then. In mode 0 a whiteness of 10 turns (64,0,128) into
    // (83,26,141); a negative one darkens.
    if (options.cmd_whiteness != 0) {
        look.second = change_colors(look.first, options.cmd_whiteness);
        look.selected_second = change_colors(look.selected_first, options.cmd_whiteness);
    }
    return look;
}

Theme theme_of(const Session& session) {
    Theme theme = built_in_theme();
    // A narrower screen counts as 1366 wide, so the tile size worked out from the width does not
    // fall below 13.
    const int width = std::max(narrowest_screen, QGuiApplication::primaryScreen()->size().width());
    const FontSizes sizes = session.settings().chk_font(width);
    theme.text_size = sizes.fontsize;
    theme.label_size = sizes.lbl_fnt_sz;
    // Zero marks the size as not given, in place of TileLook's 13, so that the last step computes
    // it unless the company supplies a positive one.
    theme.tiles.font_size = 0;
    if (session.is_company_open()) {
        const Colours& colours = session.colours();
        theme.buttons = button_look(session.context().ask, colours);
        theme.tiles = tile_look(session.context().ac, colours);
        theme.plain = scheme(session, Look::Other);
        theme.attention = scheme(session, Look::Attention);
        theme.tool_tip = {from_stored(colours.fore.tool_tip), from_stored(colours.back.tool_tip)};
        theme.tool_tip_font = colours.fore.tool_tip_fnt;
    }
    if (theme.tiles.font_size <= 0)
        theme.tiles.font_size = size_by_width(width, {800, 1024, 1280, 1440, 1680});
    return theme;
}

void wear(Style& style, const Theme& theme) {
    // The style gets the theme first, so that code which asks theme() because of the changes below
    // already finds the new values.
    style.set_theme(theme);
    QApplication::setPalette(theme.plain.palette());
    // Every form comes through here as it is made, so an unchanged font is not set again and
    // existing widgets are spared a font change.
    if (QApplication::font() != theme.label_font())
        QApplication::setFont(theme.label_font());
    QPalette tips;
    tips.setColor(QPalette::ToolTipText, theme.tool_tip.fore);
    tips.setColor(QPalette::ToolTipBase, theme.tool_tip.back);
    QToolTip::setPalette(tips);
    QFont tip_font = theme.text_font();
    tip_font.setFamily(theme.tool_tip_font);
    QToolTip::setFont(tip_font);
}

Style& application_style() {
    if (auto* style = qobject_cast<Style*>(QApplication::style()))
        return *style;
    // QApplication takes ownership of the style. It is installed before wear runs, so that a call
    // of theme() during the palette change finds this object and does not create a second one.
    auto* style = new Style;
    QApplication::setStyle(style);
    wear(*style, built_in_theme());
    return *style;
}

} // namespace

// Red sits in the lowest byte: 1535 is 255 + 256 * 5 and gives (255,5,0). Bits above the third
// byte are dropped.
QColor from_stored(int colour) { return {colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff}; }

int to_stored(const QColor& colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); }

QString int2rgb(int colour) {
    const QColor parts = from_stored(colour);
    return QString::asprintf("(%03d,%03d,%03d)", parts.red(), parts.green(), parts.blue());
}

// Adding 50 before the division rounds each channel to the nearest whole number: 10 percent from 0
// to 255 is 25.5 and gives 26. The clamp keeps percentages outside 0 to 100 within a valid
// channel. Transparency is not carried over.
QColor blend(const QColor& from, const QColor& to, int percent) {
    const auto mix = [&](int a, int b) {
        return std::clamp((a * (100 - percent) + b * percent + 50) / 100, 0, 255);
    };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

QColor change_colors(const QColor& colour, int level) {
    return blend(colour, level > 0 ? Qt::white : Qt::black, std::abs(level));
}

QPalette Scheme::palette() const {
    // Qt derives a full palette from the form's background, which covers the roles that the table
    // below does not set.
    QPalette colours(form.back, form.back);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::WindowText, form.fore},
        {QPalette::ButtonText, grid.fore},
        {QPalette::Base, list.back},
        {QPalette::Text, list.fore},
        {QPalette::AlternateBase, grid_heading.back},
        {QPalette::PlaceholderText, blend(list.fore, list.back, 50)},
        {QPalette::Highlight, list_selected.back},
        {QPalette::HighlightedText, list_selected.fore},
        {QPalette::BrightText, input.fore},
        {QPalette::Mid, grid_line},
        {QPalette::Link, band.strip},
        {QPalette::LinkVisited, title}};
    for (const auto& [role, colour] : roles)
        colours.setColor(role, colour);
    // Setting a role without a group writes it to all groups, so the disabled colours must come
    // after the loop or it would overwrite them. Disabled text lies 35 percent of the way to the
    // background.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, blend(form.fore, form.back, 35));
    colours.setColor(QPalette::Disabled, QPalette::Base, blend(form.back, grid_line, 20));
    return colours;
}

QFont Theme::text_font() const { return font_of_size(text_size); }

// One pixel above the label size, so 13 for the default of 12. wear makes this the application's
// font.
QFont Theme::label_font() const { return font_of_size(label_size + 1); }

// Outside a form the reference points into the style's own theme, so a later apply_theme changes
// the values behind it; copy the scheme to keep it.
const Scheme& scheme_of(const QWidget* widget) {
    const Form* form = form_of(widget);
    return form ? form->scheme() : theme().plain;
}

void apply_theme(const Session& session) { wear(application_style(), theme_of(session)); }

const Theme& theme() { return application_style().theme(); }

void create_clr(QWidget* widget, const QColor& top, const QColor& bottom) {
    QLinearGradient ramp(0, 0, 0, 1);
    // Object mode measures the ramp from 0 to 1 across the painted area, so it stretches with the
    // widget and needs no update on resize.
    ramp.setCoordinateMode(QGradient::ObjectMode);
    ramp.setStops({{0, top}, {1, bottom}});
    // Starts from the widget's own palette so that its other roles survive.
    QPalette colours = widget->palette();
    colours.setBrush(QPalette::Window, ramp);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

} // namespace ui
