/*
 * Delivers finished pages, text lines and workbooks to files or printers. The saving functions get
 * their path from `target_of`, which also creates the report folder, and then hand the content to
 * the platform writers. Both page printing functions set the sheet first and end in `print_on`,
 * while text goes to the printer as bytes. Failures travel as exceptions; an empty path means only
 * that the user cancelled.
 */
#include "framework/output/delivery.h"

#include "framework/lifetime.h"
#include "platform/files.h"
#include "platform/page_output.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

namespace ui {

namespace {

QString report_folder(const Session& session) {
    const QString folder = session.settings().rep_path();
    platform::make_folder(folder);
    return folder;
}

std::optional<QString> target_of(Session& session, const QString& stem, const QString& extension,
                                 Placement placement) {
    // A stem of blanks counts as empty. With stem "Sales" and extension ".PDF" the plain path ends
    // in "Sales.PDF"; `Fresh` keeps that name while it is free and looks for another only when the
    // file exists.
    const QString name = stem.trimmed().isEmpty() ? "Report" : platform::safe_file_name(stem);
    const QString plain = QDir(report_folder(session)).filePath(name + extension);
    if (placement == Placement::Fresh && QFile::exists(plain))
        return platform::first_free_name(report_folder(session), name, extension);
    if (placement != Placement::Asked)
        return plain;
    const auto chosen = session.prompter().choose_file({
        .kind = FileRequest::Kind::save,
        .title = "File Name :",
        .proposal = platform::first_free_name(report_folder(session), name, extension),
        .filter = QString("%1 files (*%2 *%3)").arg(extension.mid(1), extension, extension.toLower()),
    });
    // Only `Asked` can end without a path, so callers that pass `Fixed` may dereference the result
    // unchecked.
    if (!chosen)
        return std::nullopt;
    return platform::with_extension(*chosen, extension);
}

platform::PaperFeed paper_feed(const Session& session) {
    return {session.context().inf.paper_back, session.context().inf.line_feed};
}

/// Shows a notice for as long as the result lives.
auto busy(const Session& session, const QString& path) {
    session.prompter().notice("Writing " + QFileInfo(path).fileName());
    return qScopeGuard([&session] { session.prompter().clear_notice(); });
}

void set_sheet(QPrinter& printer, const platform::PageFormat& format) {
    printer.setPageSize(format.layout().pageSize());
    printer.setPageOrientation(format.layout().orientation());
}

void print_on(QPrinter& printer, std::span<const platform::Page> pages, const platform::PageFormat& format) {
    // The printable area must be read before full page mode is set, because from then on Qt
    // reports the whole sheet as the paint rectangle.
    const QRectF inches = printer.pageLayout().paintRect(QPageLayout::Inch);
    const QRectF printable(inches.topLeft() * platform::units_per_inch,
                           inches.size() * platform::units_per_inch);
    printer.setFullPage(true);
    // A printer can fail without `play` saying so, hence the second look at its state; either
    // failure becomes the same exception.
    if (!platform::play(pages, format, printer, printable) || printer.printerState() == QPrinter::Error)
        throw platform::FileError("print on", printer.printerName(), "the printer did not take the pages");
}

} // namespace

std::optional<QString> save_pages(Session& session, const platform::Canvas& canvas, PageFile kind,
                                  const QString& stem, Placement placement) {
    const auto path = target_of(session, stem, kind == PageFile::Pdf ? ".PDF" : ".TIF", placement);
    if (path) {
        // The guard must have a name: it keeps the notice up until the block ends, and clears it
        // also when the writer throws.
        const auto notice = busy(session, *path);
        (kind == PageFile::Pdf ? platform::write_pdf : platform::write_tif)(canvas, *path);
    }
    return path;
}

std::optional<QString> save_text(Session& session, const std::vector<platform::PrintLine>& lines,
                                 const QString& stem, Placement placement, const TextOptions& options) {
    // The feed is looked up only after a path is known; a feed in `options` wins over the
    // company's.
    const auto path = target_of(session, stem, ".TXT", placement);
    if (path)
        platform::replace_file(*path,
                               platform::text_file_bytes(lines, options.feed.value_or(paper_feed(session))));
    return path;
}

void print_pages(const platform::Canvas& canvas) {
    // Checked before a `QPrinter` is built, so that a machine with no printer gives a plain
    // message.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw Failure("No printer is installed.");
    QPrinter printer(QPrinter::HighResolution);
    set_sheet(printer, canvas.format());
    print_on(printer, canvas.pages(), canvas.format());
}

void print_pages_with_dialog(const platform::Canvas& canvas, QWidget* over) {
    auto pages = canvas.pages();
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from the canvas's paper and orientation.
    set_sheet(printer, canvas.format());
    // The dialog is a child of `over`, which must outlive the dialog's loop.
    const Busy hold(over);
    QPrintDialog dialog(&printer, over);
    dialog.setMinMax(1, static_cast<int>(pages.size()));
    // Qt 6.4 refuses whatever is typed into its list of pages; "from" and "to" remain.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
        if (auto* control = dialog.findChild<QWidget*>(name))
            control->hide();
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Qt gives 0 as the first page when no range was chosen, and then everything prints. Pages 3
    // to 5 of 10 give last = 5 and first = 3: the first five pages are taken and two skipped. An
    // end past the last page is cut to it, and a start past the end becomes the end.
    if (printer.fromPage() > 0) {
        const size_t last = std::min(static_cast<size_t>(printer.toPage()), pages.size());
        const size_t first = std::min(static_cast<size_t>(printer.fromPage()), last);
        pages = pages.first(last).subspan(first - 1);
    }
    print_on(printer, pages, canvas.format());
}

bool print_text(Session& session, const std::vector<platform::PrintLine>& lines, const QString& stem,
                const TextOptions& options) {
    const QByteArray bytes = platform::printer_bytes(lines, options.feed.value_or(paper_feed(session)));
    // The file is written before the first try, so it stays even if printing fails or is given up.
    // An error in writing it is outside the loop and goes straight to the caller.
    platform::replace_file(*target_of(session, stem, ".TXT", Placement::Fixed), bytes);
    const QString printer =
        options.printer.trimmed().isEmpty() ? session.settings().prn_path() : options.printer.trimmed();
    do {
        try {
            platform::send_to_printer(printer, bytes);
            return true;
        } catch (const platform::FileError&) {
            // Without the 'Y' the first failure is passed on to the caller. With it the user
            // decides, and each further try sends the same bytes from the start.
            if (session.context().ask.dmp_installed != 'Y')
                throw;
        }
    } while (session.prompter().show({.text = "ERROR IN PRINTING, Esc TO Abort, Any Key To Continue",
                                      .buttons = Buttons::ok_cancel}) == Answer::ok);
    return false;
}

platform::Firm firm_of(const YearSettings& settings) {
    const auto& inf = settings.inf;
    QStringList address{inf.cadd1.trimmed(), inf.cadd2.trimmed(), inf.cadd3.trimmed(), inf.ccity.trimmed()};
    // A null string equals an empty one in Qt, so this drops every blank address line and the rest
    // close up.
    address.removeAll(QString());
    return {.name = inf.prn_cname.trimmed(),
            .address = address,
            .gstin = inf.gstn.trimmed(),
            .tin_cst = inf.tin_cst.trimmed(),
            .tin_vat = inf.tin_vat.trimmed(),
            .dl_no = inf.dlno.trimmed()};
}

QString export_workbook(Session& session, platform::Workbook book, const QString& stem,
                        Protection protection) {
    const YearSettings& company = session.context();
    // `book` is the function's own copy, so the caller's workbook keeps its name and font.
    book.firm_name = company.inf.prn_cname;
    // Size and font go together: with no font name set, the size is left alone too.
    if (book.company_font && !company.ac.excel_font.trimmed().isEmpty()) {
        book.font = company.ac.excel_font.trimmed();
        book.points = company.ac.excel_size;
    }
    const QString password =
        protection == Protection::Password ? session.settings().excel_pw().trimmed() : "";
    // The inner block ends the notice before the workbook is opened.
    const QString path = *target_of(session, stem, ".xlsx", Placement::Fixed);
    {
        const auto notice = busy(session, path);
        platform::write_workbook(book, path, password);
    }
    session.prompter().shellexec(path);
    return path;
}

} // namespace ui
