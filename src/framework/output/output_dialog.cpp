/*
 * Takes a report from the user's choices to the printer, a preview, a mail or a file. run() notes
 * the purpose and the composing callback and shows the dialog; confirm() then saves the choices,
 * settles the print setup, has the report composed into a printout and delivers it. The purpose
 * decides which panel shows, the file format and where a file is placed. A preview that must wait
 * for the dialog to close is parked in after_closing_. print_as_set() composes and prints in the
 * same way, but neither shows the dialog nor saves the choices.
 */
#include "framework/output/output_dialog.h"

#include "db/transaction.h"
#include "framework/fields.h"
#include "framework/output/column_list.h"
#include "framework/output/delivery.h"
#include "framework/output/head_control.h"
#include "framework/output/mail_control.h"
#include "framework/output/preview.h"
#include "framework/output/print_controls.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace ui {

using platform::PrintType;

std::optional<Purpose> purpose_of(ExportFormat format) {
    switch (format) {
    case ExportFormat::Pdf: return Purpose::ExportPdf;
    case ExportFormat::Tif: return Purpose::ExportTif;
    case ExportFormat::Text: return Purpose::ExportText;
    case ExportFormat::None:
    case ExportFormat::Excel: break;
    }
    return std::nullopt;
}

// The column list's callback calls width_of_, which is empty until set_columns() supplies it.
// Until then the list is hidden and has no rows that could change.
OutputDialog::OutputDialog(Session& session, const OutputSpec& spec, QWidget* report)
    : Dialog(session, {.name = spec.name, .title = spec.title, .look = spec.look}, report), spec_(spec),
      report_(report), heading_(new HeadControl(*this)), criteria_(new QVBoxLayout),
      columns_(
          new ColumnList([this] { set_text_width(width_of_(columns())); }, spec.click_picks_column_first)),
      printing_(new PrintControls(*this)), mail_(new MailControl(*this)) {
    auto* choices = new QVBoxLayout;
    choices->addWidget(heading_);
    choices->addLayout(criteria_);
    choices->addWidget(printing_);
    choices->addWidget(mail_);
    choices->addStretch();
    auto* sides = new QHBoxLayout;
    sides->addLayout(choices);
    sides->addWidget(columns_, 1);
    body().addLayout(sides);
    // The dialog grows and shrinks with the panels that it shows.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    columns_->hide();
    // A false with_tax_numbers outweighs tin_in_session. With heading_in_session set, the tick
    // stays only if both tin_in_session and with_tax_numbers are true.
    if ((spec.heading_in_session && !spec.tin_in_session) || !spec.with_tax_numbers)
        heading_->leave_out_tax_numbers();
    heading_->set_caption(spec.heading_caption);
    heading_->setVisible(spec.with_heading);
    chain().on_key(columns_, QKeySequence("Ctrl+Up"),
                   [this] { columns_->move_to(columns_->current_line() - 1); });
    chain().on_key(columns_, QKeySequence("Ctrl+Down"),
                   [this] { columns_->move_to(columns_->current_line() + 1); });

    auto* buttons = add_buttons<CmdPrint>();
    ok_ = buttons->ok;
    buttons->ok->on_click([this] { confirm(); });
    buttons->back->on_click([this] { dismiss(); });
    for (Button* button : {buttons->ok, buttons->back})
        button->escape_to(buttons->back);
    if (!spec.arrow_keys)
        return;
    // A button clicked from code does not take the focus, so the field in focus is asked here
    // whether it may be left.
    for (const auto& [key, button] : {std::pair{Qt::Key_Right, buttons->ok}, {Qt::Key_Left, buttons->back}}) {
        bind(Qt::CTRL | key, [this, button = button] {
            if (chain().may_leave(focusWidget(), {Leave::Mouse}))
                button->click();
        });
    }
}

void OutputDialog::add_to_criteria(QWidget* widget) { criteria_->addWidget(widget); }

void OutputDialog::add_page_range(FieldRows& rows) {
    constexpr NumberRules page_number{.digits = 4, .places = 0, .blank_when_zero = true};
    page_no_from_ = rows.add("Page Numbering starts from", new NumberField("TxtPageNoFrom", page_number));
    act_prn_from_ = rows.add("Actual Printing begins from", new NumberField("TxtActPrnFrom", page_number));
    act_prn_end_ = rows.beside("and ends on", new NumberField("TxtActPrnEnd", page_number));
    rows.beside("", value_label("lblToEnd", "(leave blank for beginning to end)", false));
}

// add_page_range() makes the three fields together, so testing one of them answers for all.
platform::PageRange OutputDialog::page_range() const {
    if (!page_no_from_)
        return {};
    return {page_no_from_->whole(), act_prn_from_->whole(), act_prn_end_->whole()};
}

// Needs add_page_range() first, as the fields are null until then.
void OutputDialog::set_page_range(const platform::PageRange& range) {
    page_no_from_->set_value(range.numbering_from);
    act_prn_from_->set_value(range.first);
    act_prn_end_->set_value(range.last);
}

void OutputDialog::set_text_width(int characters) { printing_->set_default(characters); }

void OutputDialog::set_columns(ReportColumns columns, std::function<int(const ReportColumns&)> width_of) {
    width_of_ = std::move(width_of);
    columns_->setVisible(!columns.empty());
    // The width is worked out before the columns are moved into the list below, which may leave
    // the parameter empty. Without columns, the text width set earlier stands.
    if (!columns.empty())
        set_text_width(width_of_(columns));
    columns_->set_rows(std::move(columns));
}

const ReportColumns& OutputDialog::columns() const { return columns_->rows(); }

// Putting the columns aside keeps the list's rows, so they can be offered again later. `width`
// also applies when columns are offered but the list has none: offer_columns(true, 96) then
// proposes 96.
void OutputDialog::offer_columns(bool offered, int width) {
    columns_aside_ = !offered;
    const bool any = !columns().empty();
    columns_->setVisible(offered && any);
    set_text_width(offered && any ? width_of_(columns()) : width);
}

platform::HeadingOptions OutputDialog::heading() const { return heading_->options(); }

void OutputDialog::propose_mail(const QString& to, const QString& cc, const QString& subject) {
    mail_->propose(to, cc, subject);
}

std::optional<QString> OutputDialog::run(Purpose purpose, const Compose& compose) {
    purpose_ = purpose;
    compose_ = compose;
    // The dialog is used again from one run to the next, so the file and the saved mark of the
    // last run are cleared.
    file_.reset();
    choices_saved_ = false;
    heading_->set_opened(false);
    printing_->setVisible(purpose == Purpose::Print);
    mail_->setVisible(purpose == Purpose::Mail);
    // Applies the panels just shown or hidden at once, so that the dialog has its new size before
    // it opens.
    layout()->activate();
    chain().focus_first();
    if (spec_.starts_on_ok)
        ok_->setFocus();
    exec();
    // It refers to the caller's own values, which do not outlive this call.
    compose_ = {};
    // The step is taken out of the member before it runs, so a later run cannot repeat it. It
    // waits until exec() has returned, when this dialog is no longer open in front of the preview.
    if (const Action last_step = std::exchange(after_closing_, {}))
        last_step();
    return file_;
}

void OutputDialog::print_as_set(const Compose& compose) {
    purpose_ = Purpose::Print;
    platform::Printout out(settle_setup());
    if (!compose(out) || !print(out))
        return;
    // With no dialog to wait for, a preview that print() parked is opened straight away.
    if (const Action last_step = std::exchange(after_closing_, {}))
        last_step();
}

/// Grows on all sides, so that the buttons stay on the screen when a panel opens or widens.
void OutputDialog::resizeEvent(QResizeEvent* event) {
    // The first sizing has no valid old size, and a hidden dialog has no place on the screen to
    // keep.
    if (!isVisible() || !event->oldSize().isValid())
        return;
    // A dialog that becomes 100 wider and 40 higher moves 50 to the left and 20 up. When it
    // shrinks the growth is negative, and it moves the other way.
    const QSize growth = size() - event->oldSize();
    move(pos() - QPoint(growth.width() / 2, growth.height() / 2));
}

void OutputDialog::confirm() {
    // Saving comes first, so the choices are kept even when no column is ticked or there turns out
    // to be nothing to deliver.
    save_choices();
    // This stops a list in which nothing is ticked. A report without columns, or with its columns
    // put aside, passes.
    if (!columns_aside_ && !columns().empty() && printed_columns(columns()).empty())
        return session().prompter().message("No Column To Print", Icon::question);

    platform::Printout out(settle_setup());
    // Nothing to deliver closes the dialog, whereas a failed delivery below leaves it open for
    // another try.
    if (!compose_(out))
        return accept();
    const bool stays_open = spec_.stays_open_after_text && out.is_text() && !out.setup().to_printer;
    if (deliver(out) && !stays_open)
        accept();
}

void OutputDialog::dismiss() {
    // An Ok that left the dialog open has already set choices_saved_, so Back does not save a
    // second time. A dialog that is not on the screen saves nothing.
    if (spec_.keeps_choices_on_back && isVisible() && !choices_saved_)
        guarded(session(), [this] { save_choices(); });
    Dialog::dismiss();
}

void OutputDialog::save_choices() {
    // Set before anything is written, so a save that throws on Ok is not tried again on Back.
    choices_saved_ = true;
    if (spec_.heading_in_session) {
        save_columns_alone();
        session().set_heading_defaults(heading());
        return;
    }
    db::Connection& db = session().db();
    // One transaction covers the heading, the columns and the report's own choices, so they are
    // committed together.
    db::Transaction transaction(db);
    save_heading_options(db, heading());
    if (!columns_aside_)
        save_report_columns(db, columns());
    if (save_)
        save_(db);
    transaction.commit();
    // Comes after the commit, so that it finds the new values stored. The branch for
    // heading_in_session returns before it.
    session().create_master();
}

/// Keeps the columns and the report's own choices without touching the heading ticks, so that neither
/// those nor any other value that a window set in the context for the session are read back.
void OutputDialog::save_columns_alone() {
    // With neither columns nor choices of the report's own to store, no transaction is opened.
    const bool stores_columns = !columns_aside_ && !columns().empty();
    if (!stores_columns && !save_)
        return;
    db::Connection& db = session().db();
    db::Transaction transaction(db);
    if (stores_columns)
        save_report_columns(db, columns());
    if (save_)
        save_(db);
    transaction.commit();
}

ExportFormat OutputDialog::file_format() const {
    switch (purpose_) {
    case Purpose::Print: break;
    case Purpose::Mail: return mail_->format();
    case Purpose::ExportPdf:
    case Purpose::Attachment: return ExportFormat::Pdf;
    case Purpose::ExportTif: return ExportFormat::Tif;
    case Purpose::ExportText: return ExportFormat::Text;
    }
    return ExportFormat::None;
}

platform::PrintSetup OutputDialog::settle_setup() {
    // For a mail or a file the print panel is hidden, so its type is set from the file format:
    // Text stays text, while PDF and TIF need pages.
    if (purpose_ != Purpose::Print)
        printing_->set_type(file_format() == ExportFormat::Text ? PrintType::Text : PrintType::Pages);
    // Called for its effect on the panel, as the result is not used, and therefore before the
    // setup is copied.
    if (printing_->setup().type == PrintType::Pages)
        printing_->getwidth();
    platform::PrintSetup setup = printing_->setup();
    // True just for text that goes straight to the printer. A page print leaves it false and is
    // told apart in print() by wants_preview().
    setup.to_printer =
        purpose_ == Purpose::Print && setup.type == PrintType::Text && !printing_->wants_preview();
    setup.heading = heading();
    setup.firm = firm_of(session().context());
    return setup;
}

/// False when a print or a mail did not go out, so that the user can try again.
bool OutputDialog::deliver(const platform::Printout& out) {
    if (purpose_ == Purpose::Print)
        return print(out);
    // Kept in the member because run() returns it after the dialog has closed.
    file_ = save(out);
    if (purpose_ == Purpose::Mail)
        return messaging::send_mail(session(), mail_->request(*file_));
    // An export that made no file opens nothing but still counts as delivered. An attachment is
    // left to the caller and not opened.
    if (file_ && purpose_ != Purpose::Attachment)
        session().prompter().shellexec(*file_);
    return true;
}

bool OutputDialog::print(const platform::Printout& out) {
    if (out.setup().to_printer)
        return print_text(session(), out.lines(), spec_.files.text);
    // Text without a preview has already left above, so what is printed here is pages. A page
    // preview waits in after_closing_ with its own copy of the canvas, since the printout is a
    // local of the caller.
    if (!printing_->wants_preview())
        print_pages(out.canvas());
    else if (!out.is_text())
        after_closing_ = [this, pages = out.canvas()] { preview_pages(session(), pages, report_); };
    else {
        save_text(session(), out.lines(), spec_.files.text, Placement::Fixed);
        // A dialog that stays open has no closing to wait for, so the preview opens at once.
        // Otherwise the lines are copied for later, like the pages above.
        if (spec_.stays_open_after_text)
            preview_text(session(), out.lines(), report_, spec_.preview);
        else
            after_closing_ = [this, lines = out.lines()] {
                preview_text(session(), lines, report_, spec_.preview);
            };
    }
    return true;
}

std::optional<QString> OutputDialog::save(const platform::Printout& out) {
    const bool is_sent = purpose_ == Purpose::Mail || purpose_ == Purpose::Attachment;
    // An export uses Asked, a mail Fixed and an attachment Fresh.
    const Placement placement = !is_sent                    ? Placement::Asked
                                : purpose_ == Purpose::Mail ? Placement::Fixed
                                                            : Placement::Fresh;
    if (out.is_text()) {
        // Text is written under the report's usual name in either case. A mail sends that file,
        // while an export goes on to write a second one under the export name and returns that.
        const auto text = save_text(session(), out.lines(), spec_.files.text, Placement::Fixed);
        return is_sent ? text : save_text(session(), out.lines(), spec_.files.text_export, placement);
    }
    // file_format() gives Pdf for a PDF export, an attachment and a mail set to PDF; the other
    // page files become TIF.
    const PageFile kind = file_format() == ExportFormat::Pdf ? PageFile::Pdf : PageFile::Tif;
    return save_pages(session(), out.canvas(), kind, spec_.files.pages, placement);
}

} // namespace ui
