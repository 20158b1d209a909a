#pragma once

#include "framework/fields.h"
#include "platform/print_setup.h"

class QSpinBox;
class Session;

namespace ui {

class Form;

/// The panel that chooses between text and drawn printing, and their page and type sizes.
class PrintControls : public FieldRows {
public:
    explicit PrintControls(Form& form);

    /// Proposes a style, a size and an orientation for lines of that many characters, and shows the count.
    /// Without a width it only hides the count.
    void set_default(std::optional<int> text_width = std::nullopt);
    /// Fits the font size and the orientation to the width, with a warning when nothing fits.
    void getwidth();

    void set_type(platform::PrintType type);
    bool wants_preview() const { return preview_->isChecked(); }
    /// What the panel decides of a print.
    platform::PrintSetup setup() const;

private:
    void add_fields();
    void load_defaults();
    void show_fields_of_type();
    void take_page_width();
    void show_count(const QColor& colour);

    Session& session_;
    OptionField* type_;
    CheckField* preview_;
    QSpinBox* left_margin_;
    NumberField* page_length_;
    NumberField* page_width_;
    OptionField* style_;
    ChoiceField* font_name_;
    QSpinBox* font_size_;
    CheckField* bold_;
    QLabel* count_;
    int text_width_ = 0;
    platform::Orientation paper_orientation_ = platform::Orientation::Portrait;
};

} // namespace ui
