#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;
class Session;

namespace ui {

/// The colour of a number of the colour tables: red + 256 green + 65536 blue.
QColor from_stored(int colour);
/// The number under which the colour tables keep a colour.
int to_stored(const QColor& colour);
/// A stored colour as text, such as "(255,005,000)".
QString int2rgb(int colour);
/// Moves a colour `level` percent towards white, or towards black when the level is negative.
QColor change_colors(const QColor& colour, int level);
/// The colour that lies `percent` of the way from one colour to another.
QColor blend(const QColor& from, const QColor& to, int percent);

/// The two colours of a screen element.
struct Ink {
    QColor fore;
    QColor back;
};

/// The pages of the colour settings; every form is coloured by one of them.
enum class Look {
    Other, ///< the small masters, utilities and dialogs
    AccountHead,
    PurchaseEntry,
    Sale,
    Attention,
    StockStatement, ///< most reports
    PurchaseRegister,
    SaleRegister,
    CashBook,
    TrialBalance,
    // The entry of vouchers, by their type; expense vouchers wear the payment's, income vouchers the
    // receipt's.
    ContraVoucher,
    SaleVoucher,
    PurchaseVoucher,
    PaymentVoucher,
    ReceiptVoucher,
    JournalVoucher,
    CreditNoteVoucher,
    DebitNoteVoucher,
};

/// The heading band's strip, which also frames the form, and its gradient.
struct BandColours {
    QColor strip;
    QColor top;
    QColor bottom;
};

/// The colours of one form, by the part they play on it.
struct Scheme {
    BandColours band;
    Ink form;  ///< labels and the background
    Ink input; ///< the field that has the focus
    Ink list;
    Ink list_selected;
    Ink list_heading;
    Ink grid;
    Ink grid_selected;
    Ink grid_heading;
    QColor grid_line;
    Ink group_heading; ///< rows that open a group
    Ink group_total;   ///< rows that close one
    QColor title;
    QColor attention_back =
        {}; ///< of the boxes that the form raises, where it has a colour of its own for them

    /// The palette that gives standard widgets these colours. `BrightText` is that of a value beside its
    /// caption.
    QPalette palette() const;
};

/// The border effect of buttons, as `BUTTON_STYLE` keeps it.
enum class ButtonEdge { Raised = 0, Plain = 1, HotTracking = 2 };

/// How buttons are painted.
struct ButtonLook {
    int gradient_mode = 2; ///< 1 to 9; negative leaves buttons to the toolkit
    QColor first, second;
    QColor selected_first, selected_second;
    QColor caption;
    QColor border;
    int pressed_brightness = 0; ///< percent of full brightness added while pressed
    ButtonEdge edge = ButtonEdge::Plain;
    int height = 30;
};

/// How hot-key tiles are painted.
struct TileLook {
    Ink key, selected_key;
    QColor description, selected_description;
    bool bordered = true;
    bool filled = true;
    int font_size = 13;
    QString pointer_file;
};

/// What all forms have in common. Font sizes are in pixels.
struct Theme {
    ButtonLook buttons;
    TileLook tiles;
    Scheme plain;     ///< message boxes, and whatever lies outside a form
    Scheme attention; ///< the masters' boxes, and notices
    Ink tool_tip;
    QString tool_tip_font;
    int text_size = 14;
    int label_size = 12;
    int title_size = 13;

    /// The font of fields and grids.
    QFont text_font() const;
    /// The font of labels and buttons.
    QFont label_font() const;
};

/// The company's colours for a kind of form; the built-in ones while no company is open.
Scheme scheme(const Session& session, Look look);
/// The built-in colours.
Scheme built_in_scheme(Look look);
/// The colours of the form that holds the widget.
const Scheme& scheme_of(const QWidget* widget);

/// Gives the application its style, fonts and the open company's colours. Every form calls it as it is made.
void apply_theme(const Session& session);
/// The theme that the application wears now.
const Theme& theme();

/// Paints a vertical gradient behind the widget's children, whatever size it takes.
void create_clr(QWidget* widget, const QColor& top, const QColor& bottom);

} // namespace ui
