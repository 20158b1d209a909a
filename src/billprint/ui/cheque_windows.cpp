/*
 * Three windows carry a cheque format from its making to its use: one edits the rows of a format,
 * one assigns a format's name to each bank account, and one prints a saved payment in the format
 * that the payment brings with it. The first two read from the session's database when they open
 * or a name is left, hold the changes in their grids, and write them back on Save. Samples and
 * payments both reach the preview through chq_print(), the sample with the rows on the screen and
 * the payment with the name of a format.
 */
#include "billprint/documents/cheque_store.h"
#include "billprint/ui/cheque_print.h"
#include "billprint/ui/windows.h"
#include "core/failure.h"
#include "framework/buttons.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "framework/picker.h"
#include "framework/window.h"
#include "session/session.h"

#include <array>

namespace billprint {

namespace {

constexpr ui::ButtonKind cmdsave{"cmdSave", "&Save", "save", "Save the format"};
constexpr ui::ButtonKind cmddelete{"cmdDelete", "&Delete", "delete", "Delete the format"};
constexpr ui::ButtonKind cmdsample{"cmdSample", "Sa&mple", "print", "Show a sample cheque in this format"};
// Shares its name with the Save of the mapping window; the two never stand on the same form and
// differ in their tip.
constexpr ui::ButtonKind cmdsavebanks{"cmdSave", "&Save", "save", "Save the formats of the banks"};
constexpr ui::ButtonKind cmdshow{"cmdShow", "&Show", "print", "Show the cheque for printing"};

/// The elements of a cheque format, in the order in which the mapping shows them.
constexpr std::array<std::pair<const char*, const char*>, 10> elements{{
    {"CHQ_DATE", "Date"},
    {"CHQ_CROSS", "Crossing"},
    {"CHQ_PAYEE", "Payee"},
    {"CHQ_AMOUNT", "Amount in Figures"},
    {"CHQ_LINE1", "Amount in Words, Line 1"},
    {"CHQ_LINE2", "Amount in Words, Line 2"},
    {"CHQ_COMPANY", "Company"},
    {"CHQ_SIGN1", "Signature 1"},
    {"CHQ_SIGN2", "Signature 2"},
    {"CHQ_SIZE", "Leaf Size"},
}};

/// An element of the format on the screen.
struct MappedElement {
    QString caption;
    // The stored row is kept whole, so a field of it that has no column in the grid still goes
    // back with the save.
    rows::Chqformat row;
};

// These numbers are places in `element_columns`, where 0 is the caption, which takes no typing. A
// column added or moved there has to be added or moved here too, or an editor would write into the
// wrong field.
enum : int {
    left_column = 1,
    top_column,
    width_column,
    style_column,
    font_column,
    prefix_column,
    suffix_column,
    text_column
};

const ui::Columns<MappedElement> element_columns{
    {"Element", &MappedElement::caption, ui::Chars{24}},
    {"Left", [](const MappedElement& e) { return e.row.f_left; }, ui::Chars{8}, Picture{"9999.99"}},
    {"Top", [](const MappedElement& e) { return e.row.f_top; }, ui::Chars{8}, Picture{"9999.99"}},
    {"Width", [](const MappedElement& e) { return e.row.f_width; }, ui::Chars{8}, Picture{"9999.99"}},
    {"Style", [](const MappedElement& e) { return e.row.f_style; }, ui::Chars{5}},
    {"Font", [](const MappedElement& e) { return e.row.font_name; }, ui::Chars{22}},
    {"Prefix", [](const MappedElement& e) { return e.row.prefix; }, ui::Chars{10}},
    {"Suffix", [](const MappedElement& e) { return e.row.suffix; }, ui::Chars{10}},
    {"Text", [](const MappedElement& e) { return e.row.fld_desc; }, ui::Chars{24}},
};

/// The cheque formats: where each element sits on a bank's leaf, in millimetres from its top left corner,
/// with its style, font and texts. Save replaces the format's rows; Sample shows a cheque in it.
class ChequeMappingWindow : public ui::Window {
public:
    // The grid starts with ten blank elements, and leaving the name brings in the rows of the
    // format named. load() itself ignores a leave that did not change the name.
    explicit ChequeMappingWindow(const dispatch::Opening& opening) : Window(opening) {
        ui::Form* form = add_form({"frmchqsetup", "CHEQUE MAPPING", ui::Look::Other, ui::Extent::Full});
        auto* rows = form->add(new ui::FieldRows);
        rows->add("Format :", name_);
        name_->take_free_text(50);
        name_->set_rows(cheque_format_names(session().db()));
        form->chain().on_leave(name_, [this](ui::Leave) { load(); });
        form->add(grid_, 1);
        // A clerk walks the places of a leaf with Enter, and types where a figure is to change.
        grid_->set_enter_moves_on();
        form->add(ui::value_label(
            "lblUnits",
            "Places and widths in millimetres from the leaf's top left corner. Date style 0 "
            "or 1: eight boxes, 2: day, month and year. Crossing style 1: pictures, 0: two "
            "lines. Amount style 1: whole rupees without paise. Font: face, size, B for bold.",
            false));
        edit_numbers();
        edit_texts();
        form->add_button(cmdsave, [this] { save(); });
        form->add_button(cmddelete, [this] { remove(); });
        form->add_button(cmdsample, [this] { sample(); });
        form->add_button(ui::cmdexit, [this] { exit(); });
        show_elements({});
        show_form(form);
    }

private:
    void edit_numbers() {
        // The three measures share one pair of callbacks. Field and column are captured by value
        // because the callbacks are used long after the loop has ended.
        for (const int column : {left_column, top_column, width_column}) {
            auto* field = new ui::NumberField("txtMm" + QString::number(column), {.digits = 4, .places = 2});
            grid_->edit_column(
                column, field,
                [field, column](const MappedElement& element) {
                    // This choice of the member has to match the one in the storing callback
                    // below; otherwise a figure would be read from one measure and written to
                    // another.
                    field->set_value(column == left_column  ? element.row.f_left
                                     : column == top_column ? element.row.f_top
                                                            : element.row.f_width);
                    return true;
                },
                [field, column](MappedElement& element) {
                    (column == left_column  ? element.row.f_left
                     : column == top_column ? element.row.f_top
                                            : element.row.f_width) = field->value();
                    return true;
                });
        }
        auto* style = new ui::NumberField("txtStyle", {.digits = 2, .places = 0});
        grid_->edit_column(
            style_column, style,
            [style](const MappedElement& element) {
                style->set_value(element.row.f_style);
                return true;
            },
            [style](MappedElement& element) {
                element.row.f_style = style->whole();
                return true;
            });
    }

    void edit_texts() {
        const std::pair<int, int> texts[] = {
            {font_column, 100}, {prefix_column, 30}, {suffix_column, 30}, {text_column, 100}};
        for (const auto& [column, length] : texts) {
            auto* field = new ui::TextField("txtText" + QString::number(column), length);
            // Returns a reference, so that the same choice of the member serves for showing the
            // text and for storing it.
            const auto member = [column](MappedElement& element) -> QString& {
                return column == font_column     ? element.row.font_name
                       : column == prefix_column ? element.row.prefix
                       : column == suffix_column ? element.row.suffix
                                                 : element.row.fld_desc;
            };
            grid_->edit_column(
                column, field,
                [field, member](const MappedElement& element) {
                    // The grid hands over a const element while `member` wants a mutable one. The
                    // cast is used for reading alone; nothing is written through it.
                    field->set_value(member(const_cast<MappedElement&>(element)));
                    return true;
                },
                [field, member](MappedElement& element) {
                    member(element) = field->text().trimmed();
                    return true;
                });
        }
    }

    /// The ten elements, with the stored rows of those the format has.
    void show_elements(const std::vector<rows::Chqformat>& stored) {
        std::vector<MappedElement> shown;
        for (const auto& [name, caption] : elements) {
            // An element that the format lacks keeps this blank row, which already bears its key,
            // so that figures typed into it are saved under the right name.
            MappedElement element{caption, {}};
            element.row.fld_name = name;
            // Names are compared without outer blanks and case. The loop runs to the end, so of
            // two rows for one element the later is shown. A row whose name is none of the ten has
            // no line in the grid and is therefore missing from typed_rows().
            for (const auto& row : stored)
                if (row.fld_name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
                    element.row = row;
            shown.push_back(std::move(element));
        }
        grid_->set_rows(std::move(shown));
    }

    QString format_name() const { return name_->text().trimmed(); }

    // Without the comparison, passing through the unchanged name would read the stored rows again
    // and throw away what was typed in the grid.
    void load() {
        if (format_name() == loaded_)
            return;
        loaded_ = format_name();
        show_elements(cheque_format(session().db(), loaded_));
        grid_->setFocus();
    }

    // Builds the rows for Save and Sample from copies, leaving the grid as it is. Each row loses
    // the id it was read with and takes the name now in the box, so rows read under one name can
    // be written under another. All ten elements are returned, including those left blank.
    std::vector<rows::Chqformat> typed_rows() const {
        std::vector<rows::Chqformat> typed;
        for (const auto& element : grid_->rows()) {
            rows::Chqformat row = element.row;
            row.id = 0;
            row.f_name = format_name();
            typed.push_back(std::move(row));
        }
        return typed;
    }

    void save() {
        // A cell still open is not yet part of the grid's rows. It is closed first, and a refused
        // entry ends the save.
        if (!grid_->finish_edit())
            return;
        if (format_name().isEmpty()) {
            session().prompter().message("Format Name is Blank");
            name_->setFocus();
            return;
        }
        auto& db = session().db();
        save_cheque_format(db, format_name(), typed_rows());
        // The rows on the screen now belong to this name, so leaving the name box later does not
        // read them again.
        loaded_ = format_name();
        name_->set_rows(cheque_format_names(db));
        session().prompter().show({.text = "Saved", .timeout = std::chrono::seconds(1)});
    }

    // A blank or unknown name ends without a message. Use by a bank is tested before the question,
    // so the user is not asked to confirm a deletion that would then be refused.
    void remove() {
        auto& db = session().db();
        if (format_name().isEmpty() || !cheque_format_exists(db, format_name()))
            return;
        if (cheque_format_in_use(db, format_name())) {
            session().prompter().message("A Bank Uses This Format", Icon::stop, "Attention");
            return;
        }
        if (!session().prompter().confirm("Delete This Format ?", "Attention", Answer::no))
            return;
        delete_cheque_format(db, format_name());
        name_->set_rows(cheque_format_names(db));
        name_->clear();
        // Cleared together with the name. If the deleted name stayed here, load() would take the
        // same name typed again for one already shown and do nothing.
        loaded_.clear();
        show_elements({});
    }

    void sample() {
        if (!grid_->finish_edit())
            return;
        // Uses the typed rows, so changes can be looked at before they are saved and no format
        // name is needed. The amount has paise, which lets the whole-rupee style be told from the
        // other.
        chq_print(session(), typed_rows(),
                  {.payee = "SAMPLE PAYEE",
                   .date = QDate::currentDate(),
                   .amount = Decimal("123456.78"),
                   .crossing = Crossing::AccountPayee},
                  this);
    }

    ui::Picker* name_ = new ui::Picker("txtFName", {.length = 50});
    ui::Grid<MappedElement>* grid_ = new ui::Grid<MappedElement>("grdFormat", element_columns);
    QString loaded_;
};

const ui::Columns<BankChequeFormat> bank_columns{
    {"Bank", &BankChequeFormat::bank, ui::Chars{40}},
    {"Cheque Format", &BankChequeFormat::format, ui::Chars{30}},
};

/// The cheque format of each bank account, chosen from the formats' names or left empty.
class ChequeBanksWindow : public ui::Window {
public:
    explicit ChequeBanksWindow(const dispatch::Opening& opening) : Window(opening) {
        ui::Form* form =
            add_form({"frmchqbank", "CHEQUE FORMAT ASSIGMENT", ui::Look::Other, ui::Extent::Full});
        form->add(grid_, 1);
        grid_->on_activate([this](const BankChequeFormat&) { choose(); });
        form->add_button(cmdsavebanks, [this] { save(); });
        form->add_button(ui::cmdexit, [this] { exit(); });
        grid_->set_rows(bank_cheque_formats(session().db()));
        show_form(form);
    }

private:
    /// Enter on a bank asks for its format.
    void choose() {
        // This points at the row inside the grid. Assigning the format below changes what save()
        // later sends, while the database keeps the old one until then; a dismissed dialog returns
        // before the assignment.
        BankChequeFormat* bank = grid_->current();
        if (!bank)
            return;
        ui::Dialog dialog(session(),
                          {.name = "frmchqbankformat", .title = bank->bank, .look = ui::Look::Other}, this);
        auto* rows = dialog.add(new ui::FieldRows);
        auto* chosen = rows->add("Cheque Format :", new ui::ChoiceField("cmbFormat", choices()));
        chosen->set_value(bank->format);
        dialog.add_button(ui::cmdok, [&] { dialog.accept(); });
        dialog.add_button(ui::cmdback, [&] { dialog.dismiss(); });
        if (!dialog.exec())
            return;
        bank->format = chosen->value();
        grid_->refresh();
    }

    // The blank entry in front takes the format away from a bank. For the others the name is both
    // the text shown and the value stored, because the bank row holds the format by name.
    std::vector<Choice> choices() const {
        std::vector<Choice> names{{"", QString()}};
        for (const Choice& choice : cheque_format_names(session().db()))
            names.push_back({choice.text, choice.text});
        return names;
    }

    void save() {
        save_bank_cheque_formats(session().db(), grid_->rows());
        session().prompter().show({.text = "Saved", .timeout = std::chrono::seconds(1)});
    }

    ui::Grid<BankChequeFormat>* grid_ = new ui::Grid<BankChequeFormat>("grdBanks", bank_columns);
};

/// The crossing of a saved cheque payment: A/C Payee Only, Cross Only or Nothing. The cheque then shows in
/// the format of the paying bank, from which the user prints it; this window closes when the preview does.
class CrossingWindow : public ui::Window {
public:
    // The first argument of the opening is the record number of the payment. The cheque itself is
    // read when Show is pressed, not here.
    explicit CrossingWindow(const dispatch::Opening& opening)
        : Window(opening), d_rec_no_(opening.argument(0).number()) {
        ui::Form* form = add_form({"FRMCHQPRINTCRT", "PRINT CHEQUE", ui::Look::Other, ui::Extent::Card});
        auto* rows = form->add(new ui::FieldRows);
        rows->add("Crossing :", crossing_);
        form->add_button(cmdshow, [this] { show_cheque(); });
        form->add_button(ui::cmdexit, [this] { exit(); });
        show_form(form);
        crossing_->setFocus();
    }

private:
    void show_cheque() {
        auto payment = payment_cheque(session().db(), d_rec_no_);
        if (!payment)
            throw Failure("The payment is not found");
        // The code of the list is cast straight to the enumeration, so the codes 1, 2 and 3 given
        // to `crossing_` have to stay equal to the values of `Crossing`.
        payment->cheque.crossing = static_cast<Crossing>(crossing_->code());
        // The format is passed by name, which selects the overload that returns a result. When it
        // has no rows the result is false and this window stays open.
        if (chq_print(session(), payment->format, payment->cheque, this))
            exit();
    }

    int d_rec_no_;
    ui::ChoiceField* crossing_ =
        new ui::ChoiceField("cmbCrossing", {{"A/C Payee Only", 1}, {"Cross Only", 2}, {"Nothing", 3}});
};

} // namespace

void frmchqsetup(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<ChequeMappingWindow>(opening));
}

void frmchqbank(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<ChequeBanksWindow>(opening));
}

void frmchqprintcrt(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<CrossingWindow>(opening));
}

} // namespace billprint
