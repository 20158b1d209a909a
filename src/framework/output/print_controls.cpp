/*
 * Builds the panel that turns the user's choices of output, page size and type into one
 * PrintSetup. The first values come from the company's year settings and the session's settings;
 * after that the fields themselves hold the state, and only the text width and the paper
 * orientation are kept beside them. A text width enters through set_default, which picks a style
 * and colours the count, and goes on to getwidth, which fits the font size and the orientation.
 * setup() reads the fields anew at each call, so its result is good only until the next change.
 */
#include "framework/output/print_controls.h"

#include "framework/form.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

#include <QSpinBox>

namespace ui {

using platform::PrintStyle;
using platform::PrintType;

namespace {

const std::vector<Choice> styles{{"Normal"}, {"Condense"}, {"More Condense"}, {"Most Condense"}};
const std::vector<Choice> fonts{{"COURIER"},  {"COURIER NEW"}, {"DejaVu Sans Mono"},
                                {"Consolas"}, {"FangSong"},    {"DotumChe"}};
// Index into `fonts`, here COURIER NEW: the choice when the saved font name matches no entry.
constexpr int usual_font = 1;
constexpr NumberRules page_size{.digits = 3, .places = 0, .blank_when_zero = true};

QSpinBox* spinner(const QString& name, int least, int most) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(least, most);
    return box;
}

// Zero and below count as "not set", so a stored page length of 0 gives the platform's default,
// while 66 stays 66.
int or_default(int value, int otherwise) { return value > 0 ? value : otherwise; }

} // namespace

// The order matters: load_defaults writes to the fields that add_fields makes, and the change
// handlers come after it, so loading does not set them off. The calls that follow bring the
// visible fields, the style captions and the count into line with the loaded values.
PrintControls::PrintControls(Form& form) : FieldRows("Printing"), session_(form.session()) {
    setObjectName("printcontrols");
    add_fields();
    load_defaults();
    type_->on_change([this] { show_fields_of_type(); });
    preview_->on_change([this] { show_fields_of_type(); });
    form.chain().on_leave(page_width_, [this](Leave) { take_page_width(); });
    show_fields_of_type();
    take_page_width();
    show_count(Qt::blue);
}

void PrintControls::add_fields() {
    type_ = add("Output :", new OptionField("OptPrintType", {{"Dos Printing"}, {"Window Printing"}}));
    preview_ = beside("", new CheckField("ChkPreview", "Preview"));
    left_margin_ = add("Left Margin :", spinner("spnleftmargin", 5, 50));
    page_length_ = beside("Page Length :", new NumberField("TxtPageLen", page_size));
    page_width_ = beside("Page Width :", new NumberField("TxtPage_wid", page_size));
    style_ = add("Style :", new OptionField("OptPrintStyle", styles));
    font_name_ = add("Font Name :", new ChoiceField("cboFontName", fonts));
    font_size_ = beside("Font Size :", spinner("spnFontSize", 6, 18));
    count_ = add("", value_label("lblCharCount"));
    bold_ = beside("", new CheckField("chkBold", "Bold"));
}

void PrintControls::load_defaults() {
    const YearSettings& company = session_.context();
    const Settings& settings = session_.settings();
    // The preview tick is loaded only after this, so the visibility of Bold worked out here is
    // provisional until the constructor calls show_fields_of_type again.
    set_type(company.inf.is_dmp == 'Y' ? PrintType::Text : PrintType::Pages);
    preview_->setChecked(settings.running().showprev);
    left_margin_->setValue(company.ac.left_marg);
    page_length_->set_value(or_default(company.inf.page_len, platform::default_page_length));
    page_width_->set_value(or_default(company.inf.page_wid, platform::default_page_width));
    // Letter case is ignored and the saved name may be just the beginning of an entry; the first
    // match wins, so "Courier" gives COURIER and "Courier N" gives COURIER NEW.
    const int font = font_name_->findText(settings.rpt_fnt_nm().trimmed(), Qt::MatchStartsWith);
    font_name_->setCurrentIndex(font < 0 ? usual_font : font);
    font_size_->setValue(settings.rpt_fnt_sz());
}

// Style belongs to text printing, font name and size to drawn printing. Bold is hidden in one case
// only: text printing with the preview ticked.
void PrintControls::show_fields_of_type() {
    const bool text = setup().type == PrintType::Text;
    style_->setVisible(text);
    font_name_->setVisible(!text);
    font_size_->setVisible(!text);
    bold_->setVisible(!text || !wants_preview());
}

// Adds to each style's caption the rounded number of characters that fit the page width, as in
// "Normal-80" where 80 fit. It reads the field without the default that setup() puts in, so a
// width of 0 brings the bare captions back.
void PrintControls::take_page_width() {
    const int width = page_width_->whole();
    for (int index = 0; const Choice& style : styles) {
        const int characters =
            qRound(platform::characters_per_line(static_cast<PrintStyle>(index + 1), width));
        // The index moves on only here, after the cast above has used it: option 0 goes with the
        // PrintStyle of value 1.
        style_->option(index++)->setText(width > 0 ? style.text + "-" + QString::number(characters)
                                                   : style.text);
    }
    // A new page width can call for another style, but there is nothing to propose until a text
    // width is known.
    if (width > 0 && text_width_ > 0)
        set_default(text_width_);
}

void PrintControls::show_count(const QColor& colour) {
    QPalette colours = count_->palette();
    colours.setColor(count_->foregroundRole(), colour);
    count_->setPalette(colours);
    count_->setText("Total Characters :" + QString::number(text_width_));
}

// Calling without a width leaves text_width_ as it was, so a later change of the page width still
// proposes for the last known lines.
void PrintControls::set_default(std::optional<int> text_width) {
    count_->setVisible(text_width.has_value());
    if (!text_width)
        return;
    text_width_ = *text_width;
    const int page_width = setup().page_width;
    style_->set_index(static_cast<int>(platform::style_for(text_width_, page_width)) - 1);
    // The comparison is strict: if the densest style held 200 characters, 199 would show blue and
    // 200 red.
    const bool fits = text_width_ < platform::characters_per_line(PrintStyle::MostCondense, page_width);
    show_count(fits ? Qt::blue : Qt::red);
    getwidth();
}

// Starts from the font now on the panel and overwrites its size. The spinner keeps the size within
// 6 to 18, whatever the fit returns.
void PrintControls::getwidth() {
    const platform::PageFit fit = platform::getwidth(text_width_, setup().font);
    paper_orientation_ = fit.orientation;
    font_size_->setValue(fit.points);
    if (!fit.fits)
        session_.prompter().message("Too Many Columns\nReport May not display properly..");
}

// PrintType counts from 1 and the options from 0. The fields are refreshed directly because
// load_defaults calls this before the change handler is attached.
void PrintControls::set_type(PrintType type) {
    type_->set_index(static_cast<int>(type) - 1);
    show_fields_of_type();
}

// The orientation is the one from the last getwidth, or portrait while none has run.
platform::PrintSetup PrintControls::setup() const {
    return {.type = static_cast<PrintType>(type_->index() + 1),
            .page_length = or_default(page_length_->whole(), platform::default_page_length),
            .page_width = or_default(page_width_->whole(), platform::default_page_width),
            .style = static_cast<PrintStyle>(style_->index() + 1),
            .font = {.family = font_name_->currentText(),
                     .points = font_size_->value(),
                     .bold = bold_->isChecked()},
            .orientation = paper_orientation_,
            .left_margin = left_margin_->value()};
}

} // namespace ui
