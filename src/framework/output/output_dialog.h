#pragma once

#include "framework/form.h"
#include "framework/output/export_chooser.h"
#include "framework/output/preview.h"
#include "session/report_columns.h"

#include <optional>

namespace ui {

class ColumnList;
class FieldRows;
class HeadControl;
class NumberField;
class MailControl;
class PrintControls;

/// What the output dialog is opened for.
enum class Purpose {
    Print, ///< on the printer or in a preview, as the print panel says
    Mail,
    ExportPdf,
    ExportTif,
    ExportText,
    Attachment, ///< a PDF in the report folder, made without asking, for the caller to send by WhatsApp
};

/// The purpose that goes with the export chooser's answer; nothing for Back and for Excel.
std::optional<Purpose> purpose_of(ExportFormat format);

/// The base names of a report's files.
struct OutputNames {
    QString text;        ///< of every text print and text mail: "AC_BOOK"
    QString text_export; ///< proposed, with a number, for a text export
    QString pages;       ///< of a PDF or TIF file
};

/// An output dialog as data.
struct OutputSpec {
    QString name = "FrmPrnCriteria";
    QString title = "Print Criteria";
    Look look = Look::StockStatement;
    OutputNames files = {};
    bool stays_open_after_text = false; ///< after a text preview, a text export and a text mail
    bool arrow_keys = false;            ///< Ctrl+Right is Ok and Ctrl+Left is Back
    bool keeps_choices_on_back = false; ///< Back keeps the ticks and columns too, as Ok does
    /// The heading ticks become this session's defaults without being stored, and the tax and licence
    /// numbers are not offered. The columns and `on_save` are still stored.
    bool heading_in_session = false;
    /// With `heading_in_session`, the tax number's tick is offered all the same, for each print alone.
    bool tin_in_session = false;
    /// False for a report whose layout reads no heading ticks: the heading panel is not offered.
    bool with_heading = true;
    /// False for a report whose heading never shows the tax and licence numbers: their tick is not offered.
    bool with_tax_numbers = true;
    QString heading_caption = "Report Heading Setting"; ///< of the heading panel
    TextPreviewLook preview = {};                       ///< of the text preview
    bool click_picks_column_first = false;              ///< a click on another column only highlights it
    bool starts_on_ok = false; ///< the dialog opens with Ok in focus, so that Enter delivers as it stands
};

/// The one way out for a report: its criteria between the heading panel and the print or mail panel. On Ok it
/// keeps the heading ticks and the columns, has the report composed and delivers it. A failure is shown, and
/// the dialog stays. A window keeps its dialog, so that the choices last from one print to the next.
///
///     dialog_ = std::make_unique<OutputDialog>(session, OutputSpec{.files = names}, this);
///     narration_ = dialog_->add_criteria(new CheckField("ChkPrnWithNarr", "Print With Narration :"));
///     dialog_->set_columns(load_report_columns(session.db(), "AC LEDGER LIST", default_columns));
///     dialog_->run(Purpose::Print, [&](platform::Printout& out) { return print_list(out, rows); });
class OutputDialog : public Dialog {
public:
    /// Lays the report out. False, after telling the user why, when there is nothing to deliver.
    using Compose = std::function<bool(platform::Printout&)>;

    /// `report` is the window that the dialog and the previews stand over.
    OutputDialog(Session& session, const OutputSpec& spec, QWidget* report);

    /// Appends a widget to the report's own criteria, and returns it.
    template <class Widget>
    Widget* add_criteria(Widget* widget) {
        add_to_criteria(widget);
        return widget;
    }
    /// The width of the report's lines in characters, by which style, font size and orientation are proposed.
    void set_text_width(int characters);
    /// Offers columns to tick and to order (none hides the list). `width_of` gives the text width that they
    /// take.
    void set_columns(ReportColumns columns,
                     std::function<int(const ReportColumns&)> width_of = printed_width);
    /// The columns as the user left them.
    const ReportColumns& columns() const;
    /// Offers the columns or puts them aside, for a report of another layout of `width` characters: then
    /// they neither show, nor are checked, nor stored.
    void offer_columns(bool offered, int width);
    /// Keeps further choices on Ok, in the transaction that keeps the heading ticks.
    void on_save(std::function<void(db::Connection&)> save) { save_ = std::move(save); }
    /// Changes the file names; `compose` may still do so.
    void set_files(const OutputNames& files) { spec_.files = files; }
    /// The ticks of the heading panel.
    platform::HeadingOptions heading() const;
    /// Adds "Page Numbering starts from", "Actual Printing begins from" and "and ends on" to the report's
    /// own criteria.
    void add_page_range(FieldRows& rows);
    /// The pages asked for; all of them while the dialog has no page range.
    platform::PageRange page_range() const;
    void set_page_range(const platform::PageRange& range);
    /// Proposes the addresses and the subject of a mail.
    void propose_mail(const QString& to, const QString& cc, const QString& subject);

    /// Shows the dialog until the report is delivered or the user goes back. Gives the file made, if any.
    std::optional<QString> run(Purpose purpose, const Compose& compose);
    /// Prints at once with the choices as they stand, without showing the dialog.
    void print_as_set(const Compose& compose);
    void dismiss() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void add_to_criteria(QWidget* widget);
    void confirm();
    void save_choices();
    void save_columns_alone();
    ExportFormat file_format() const;
    platform::PrintSetup settle_setup();
    bool deliver(const platform::Printout& out);
    bool print(const platform::Printout& out);
    std::optional<QString> save(const platform::Printout& out);

    OutputSpec spec_;
    QPointer<QWidget> report_;
    HeadControl* heading_;
    QVBoxLayout* criteria_;
    ColumnList* columns_;
    PrintControls* printing_;
    MailControl* mail_;
    Button* ok_ = nullptr;
    NumberField* page_no_from_ = nullptr;
    NumberField* act_prn_from_ = nullptr;
    NumberField* act_prn_end_ = nullptr;
    std::function<int(const ReportColumns&)> width_of_;
    std::function<void(db::Connection&)> save_;

    Purpose purpose_ = Purpose::Print;
    bool choices_saved_ = false; ///< since the dialog was shown
    bool columns_aside_ = false;
    Compose compose_;
    std::optional<QString> file_;
    Action after_closing_;
};

} // namespace ui
