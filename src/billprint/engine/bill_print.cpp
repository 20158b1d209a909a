/*
 * Carries a print run from the choice of a format to its delivery as drawn pages, text lines or a
 * Word document. `start_run` clears what the last run left, a format is chosen, and `bill_print`
 * then composes each document into `context_`, which the header filling and the composer share.
 * Text of a single document goes out at the end of `bill_print`; text of a longer run waits for
 * `write_run_text`, and pages and Word wait for `show_preview`. The keys of printed sales gather
 * in `uncounted_` until `count_prints` records them or the run's text is delivered.
 */
#include "billprint/engine/bill_print.h"

#include "billprint/engine/header_fill.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/rows/print_rpt.h"
#include "db/transaction.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "session/prompter.h"

#include <QDateTime>

#include <cmath>

namespace billprint {

namespace {

using format::same_name;

/// The width of a Word page for an item table of that many characters, in points; none leaves it as it is.
std::optional<double> word_page_width(int characters) {
    // Each pair is the most characters that a width in inches holds, in rising order, so the first
    // that fits is the narrowest. 110 characters pass 105 and fit 113, which gives 9 inches or 648
    // points; 140 fit none.
    const std::pair<int, double> widths[] = {{105, 8.5}, {113, 9},    {119, 9.5},
                                             {126, 10},  {133, 10.5}, {139, 11}};
    for (const auto& [most, inches] : widths)
        if (characters <= most)
            return inches * 72;
    return std::nullopt;
}

platform::Paper paper_named(const QString& name) {
    if (same_name(name, u"A3"))
        return platform::Paper::A3;
    if (same_name(name, u"A5"))
        return platform::Paper::A5;
    if (same_name(name, u"ENVL_MON"))
        return platform::Paper::MonarchEnvelope;
    // A name that matches none of those above, "A4" among them, gives A4.
    return platform::Paper::A4;
}

/// The sheet that a format prints on: the paper that it names, or by its width in characters the smallest
/// that holds it, and its orientation.
platform::PageFormat page_format_of(const format::Format& form) {
    platform::PageFormat page;
    const QString paper = form.setting(u"PAPER_SIZE").text();
    if (!paper.isEmpty()) {
        page.paper = paper_named(paper);
    } else {
        const int width = form.setting(u"MPAGE_WIDTH").whole();
        // A width of 34 takes the envelope, 35 to 59 take A5, and 60 or more take A4. The width
        // counts only when the format names no paper.
        page.paper = width < 35   ? platform::Paper::MonarchEnvelope
                     : width < 60 ? platform::Paper::A5
                                  : platform::Paper::A4;
    }
    if (same_name(form.setting(u"PAGE_ORIENT").text(), u"LANDSCAPE"))
        page.orientation = platform::Orientation::Landscape;
    return page;
}

/// When a print reached the printer, as the print log keeps it: 29/12/2026 01:05:09 PM.
QString log_time(const QDateTime& when) { return when.toString("dd/MM/yyyy hh:mm:ss AP"); }

} // namespace

// Reads the first and last page to print: "3-5" gives 3 to 5, and "7" gives page 7 alone. An end
// that reads as 0 becomes 1000, which stands for no upper limit, and a single number of 0 or less
// gives 1 to 1000.
std::pair<int, int> page_range(const QString& asked) {
    const QString text = asked.trimmed();
    const qsizetype hyphen = text.indexOf('-');
    if (hyphen >= 0) {
        const int end = leading_number(text.mid(hyphen + 1)).trunc().to_int();
        return {leading_number(text.left(hyphen)).trunc().to_int(), end == 0 ? 1000 : end};
    }
    const int page = leading_number(text).trunc().to_int();
    return page > 0 ? std::pair(page, page) : std::pair(1, 1000);
}

BillPrint::BillPrint(Services services) : services_(std::move(services)) {
    // Taken from the member `services_`, since the parameter `services` has been moved from by
    // now.
    context_.firm = &services_.year.settings.inf;
}

void BillPrint::start_run(PrintType type, const QString& session_number) {
    auto& run = context_.run;
    // Every field not named here goes back to its default, the format names included, so whatever
    // a caller sets on the run has to be set after this call.
    run = Run{.kprint_type = type, .mses = session_number.trimmed()};
    run.word = type == PrintType::Word;
    // A Word run also counts as `Pages` here; it is `run.word` that tells the two apart, so code
    // that handles pages tests it too.
    run.mdos_wind = type == PrintType::TextPrinter ? OutputKind::TextPrinter
                    : type == PrintType::TextFile  ? OutputKind::TextFile
                                                   : OutputKind::Pages;
    context_.tprn1.clear();
    context_.ors.reset();
    word_ = {};
    // The pointer is set for a Word run only, and points at the member, which has just been
    // emptied.
    context_.word = run.word ? &word_ : nullptr;
    context_.together = {};
    // Sales left from an earlier run must not be counted with the prints of this one.
    uncounted_.clear();
}

bool BillPrint::find_format(const QString& code, bool from_series) {
    auto& run = context_.run;
    // A series brings its own one or two names. The user is asked only before the first print and
    // when the second name is filled and differs; dismissing the question keeps the first name.
    if (from_series) {
        if (!run.mprinted && !run.mfor_name1.trimmed().isEmpty() &&
            !same_name(run.mfor_name, run.mfor_name1)) {
            const auto chosen =
                services_.prompter.pick({run.mfor_name, run.mfor_name1}, services_.menu_font_size);
            if (chosen == 1)
                run.mfor_name = run.mfor_name1;
        }
        return run.mformat_ok = true;
    }
    const auto names = format::assigned_formats(services_.year.db, code);
    run.mformat_ok = !names.empty();
    // Once the run has printed, the first assigned format is taken without asking again, so a run
    // of many documents is not stopped at each one.
    if (names.size() == 1 || (names.size() > 1 && run.mprinted)) {
        run.mfor_name = names.front();
    } else if (names.size() > 1) {
        const auto chosen =
            services_.prompter.pick(QStringList(names.begin(), names.end()), services_.menu_font_size);
        // A dismissed list leaves the name empty although the result is still true, which says
        // only that formats are assigned.
        run.mfor_name = chosen ? names[static_cast<std::size_t>(*chosen)] : QString();
    }
    return run.mformat_ok;
}

std::optional<PrintType> BillPrint::dos_wind_printing() {
    auto& run = context_.run;
    const auto form = format::read_format(services_.year.db, run.mfor_name);
    const auto setting = form.setting(u"DOS_WINDOW");
    // A setting that is present but blank decides nothing: the run stays as it is and the caller
    // gets none. Only a format without the setting falls back on whether the installation has a
    // dot matrix printer.
    if (setting.exists() && setting.text().isEmpty())
        return std::nullopt;
    const bool text =
        setting.exists() ? same_name(setting.text(), u"D") : services_.year.settings.ask.dmp_installed == 'Y';
    run.mdos_wind = text ? OutputKind::TextPrinter : OutputKind::Pages;
    if (!text && !run.word)
        context_.ors.reset();
    return text ? PrintType::TextPrinter : PrintType::Printer;
}

void BillPrint::open_session() {
    // Opens the drawn pages once in a run: later calls find them open and leave them, so documents
    // share one set of pages on the sheet of the format named at the first call. Word and text
    // runs get none.
    const auto type = context_.run.kprint_type;
    if (context_.run.word ||
        (type != PrintType::Printer && type != PrintType::Pdf && type != PrintType::Tif) || context_.ors)
        return;
    context_.ors.emplace(page_format_of(format::read_format(services_.year.db, context_.run.mfor_name)));
}

void BillPrint::eject() {
    if (context_.draws() && context_.ors)
        context_.ors->new_page();
}

void BillPrint::bill_print(const Document& document, const DocumentPrint& print) {
    auto& frame = context_.frame;
    // The frame is built anew for each document, so nothing of the last one's margins, copies or
    // page range carries over. A copy count of 0 or less prints one copy.
    frame = Frame{.msorc_val = document.key,
                  .mdoc_no = document.number,
                  .mnoof_copy = print.copies > 0 ? print.copies : 1,
                  .is_preview = print.preview,
                  .from_where = document.source,
                  .mprog = document.kind,
                  .mfrom_oth = print.from_other,
                  .next_document = print.next_document,
                  .mwith_total = print.with_total,
                  .mgst_bill = is_gst_document(document),
                  .mwith_adj = print.with_adjustment};
    // The context only points at the caller's document, so the pointer is cleared again before
    // this method returns.
    context_.document = &document;
    context_.run.mfor_name = print.format;
    context_.run.mcount = print.count;
    // The format has to be in the context before any of the settings below are read from it.
    context_.form = format::read_format(services_.year.db, print.format);
    frame.ready_made = services_.year.db.value<int>("SELECT COUNT(*) FROM definedformat WHERE for_name = ?",
                                                    {print.format.trimmed()}) > 0;
    frame.item_in_one =
        context_.setting(u"ADD_ITEM_TO_ONE").exists() && context_.setting(u"ADD_ITEM_TO_ONE").whole() == 1;
    std::tie(frame.mstart_pg, frame.mend_pg) = page_range(print.pages);
    // The page settings come before the Word page, whose table width is worked out from
    // `mpage_wid`.
    read_page_settings();
    if (context_.run.word)
        set_up_word_page();
    fill_header_values(context_, document, {services_.year, services_.master, services_.values});
    print_copies(document);

    if (document.kind == Kind::Sale) {
        const auto* sale = std::get_if<SaleDocument>(&document.rows);
        side_b_ = sale && sale->side_b;
        // The key is added once, however many copies were printed, and before `text_output`, which
        // may deliver the text and count the waiting keys at once. `side_b_` is a single flag for
        // all the waiting keys and holds the side of the latest sale.
        uncounted_.push_back(document.key);
    }
    text_output(print);
    context_.document = nullptr;
}

void BillPrint::read_page_settings() {
    auto& frame = context_.frame;
    const auto number = [&](QStringView key) { return context_.setting(key).whole(); };
    frame.mleft_margin = number(u"MLEFT_MARGIN");
    const int width = number(u"MPAGE_WIDTH");
    const bool landscape =
        context_.draws() && same_name(context_.setting(u"PAGE_ORIENT").text(), u"LANDSCAPE");
    // Ten units a character are added to the left margin. With a margin of 20, a width of 80 gives
    // 820; in landscape a width of 120 would give 1220 and is held to 1100. A missing width counts
    // as 1100 in landscape and 330 otherwise.
    if (landscape)
        frame.mrspg_wid =
            std::min(frame.mleft_margin + (width ? Decimal(10 * width) : Decimal(1100)), Decimal(1100));
    else
        frame.mrspg_wid = frame.mleft_margin + (width ? Decimal(10 * width) : Decimal(330));
    frame.mamtwordbracket = context_.setting(u"AMTWORDBRACKET").text();
    const int length = number(u"MPAGE_LENGTH");
    frame.mpage_len = length > 0 ? length : 72;
    frame.mpage_wid = width > 0 ? width : 80;
    frame.mbot_margin = number(u"MBOT_MARGIN");
    // A bottom margin of 3 gives a height of 30 on drawn pages. Text output, and a margin of 0,
    // take 20.
    const int height = context_.draws() ? 10 * frame.mbot_margin : 0;
    frame.mbot_margin_height = height > 0 ? height : 20;
    frame.mfull_pg_style = number(u"FULL_PG_STYLE");
}

void BillPrint::set_up_word_page() {
    // The documents of a Word run go into one file, each after the first on a new page.
    if (!word_.empty())
        word_.page_break();
    // Adds up the width of the item table in characters, from a base of 6. A printed column of
    // width 10 with one space before, one after and a character on both sides adds 14; columns
    // that are not printed add nothing.
    int characters = 6;
    for (const auto& row : context_.form.portion(format::Portion::Items)) {
        if (!format::is_yes(row.print_it))
            continue;
        characters += value_width(row) + row.lead_spc + row.trail_spc;
        characters += (row.char_bef != ' ' ? 1 : 0) + (row.char_aft != ' ' ? 1 : 0);
    }
    context_.frame.mtot_wid = characters;
    auto& page = word_.page();
    // Page measures are in points, 72 to the inch, so the sides get a quarter of an inch and the
    // top half an inch.
    page.left = page.right = 18;
    page.top = 36;
    // The sheet of the drawn pages, the paper that the format names or else A4, so that the document opens
    // on the sheet on which it prints. A format that names none and whose item table needs a sheet wider than
    // a letter's gets that width, at the sheet's height.
    const QString paper = context_.form.setting(u"PAPER_SIZE").text();
    platform::PageFormat sheet_format{.paper = paper.isEmpty() ? platform::Paper::A4 : paper_named(paper)};
    sheet_format.orientation = page_format_of(context_.form).orientation;
    const QSizeF sheet = sheet_format.size() * 72 / platform::units_per_inch;
    page.width = std::round(sheet.width());
    page.height = std::round(sheet.height());
    const auto wider = word_page_width(characters);
    // 120 characters ask for 10 inches, or 720 points, which widens an upright A4 sheet of 595
    // points but leaves a landscape one of 842 alone. Above 139 characters no width is given and
    // the sheet stays as it is.
    if (paper.isEmpty() && wider && *wider > 8.5 * 72 && *wider > page.width)
        page.width = *wider;
    // The lines of the upper and lower portions end where the format's page ends, as on drawn pages and
    // on the text printer: its width in characters at the printer's normal ten an inch.
    page.table_width = context_.frame.mpage_wid * 7.2;
}

void BillPrint::print_copies(const Document& document) {
    auto& frame = context_.frame;
    const bool full_page = context_.setting(u"BILL_ON_FULL_PG").whole() == 1;
    for (int copy = 1; copy <= frame.mnoof_copy; ++copy) {
        frame.mno_of_loop = copy;
        // Every copy from the third on bears the triplicate's name.
        frame.mcopy_name = copy == 1   ? QStringLiteral("Original For Recipient")
                           : copy == 2 ? QStringLiteral("Duplicate For Transporter")
                                       : QStringLiteral("Triplicate For Supplier");
        // With page style 3, an even copy starts halfway down to the footer, so that two copies
        // share a sheet. A format that takes the full page for a bill, and output that is not
        // drawn, do not do this. The position must be set before the composer runs.
        if (copy % 2 == 0 && context_.draws() && context_.ors && !full_page && frame.mfull_pg_style == 3) {
            context_.ors->cur_top = context_.ors->footer_at / 2;
            frame.rest_half = true;
        }
        services_.composer.chal_bill_print(context_, document);
    }
}

platform::PaperFeed BillPrint::feed() const {
    // The paper is drawn back only for a real print on the text printer; a preview or a text file
    // gets 0. The line feed is passed on in every case.
    const bool printer = context_.run.mdos_wind == OutputKind::TextPrinter && !context_.frame.is_preview;
    return {printer ? context_.setting(u"MPAPER_BACK").whole() : 0, context_.setting(u"MLINE_FEED").whole()};
}

void BillPrint::text_output(const DocumentPrint& print) {
    auto& frame = context_.frame;
    const QString port = context_.setting(u"PORT").text();
    // A port that the format names goes before the installation's printer.
    frame.xprn_path = port.isEmpty() ? services_.printer : port;
    const auto kind = context_.run.mdos_wind;
    // When more documents belong to the run, the lines stay in `tprn1` and `write_run_text`
    // delivers them together. Pages and Word are left to `show_preview`.
    if (print.count > 1 || context_.run.word || kind == OutputKind::Pages || print.next_document)
        return;
    deliver_text(print.preview, "BILL_PRN", "BILL_FILE");
}

// Sends the gathered lines to the preview, the printer or a file, and returns true only when the
// printer took them. An error in sending is shown to the user and counts as not printed.
bool BillPrint::deliver_text(bool preview, const QString& kept, const QString& proposed) {
    const auto lines = context_.tprn1.print_lines();
    bool printed = false;
    try {
        if (preview)
            services_.outputs.preview_text(lines);
        else if (context_.run.mdos_wind == OutputKind::TextPrinter)
            printed = services_.outputs.print_text(lines, kept, context_.frame.xprn_path, feed());
        else
            services_.outputs.save_text(lines, proposed, feed());
    } catch (const std::exception& error) {
        services_.prompter.message(QString::fromStdString(error.what()), Icon::stop);
    }
    // Counting stands outside the `try`, so a database error reaches the caller instead of being
    // shown as a failed print.
    if (printed) {
        context_.run.mdoc_printed_sv = true;
        count_prints();
    }
    // Cleared after a preview, a saved file or a failed print too, so that those sales are not
    // counted by a later delivery.
    uncounted_.clear();
    return printed;
}

// Records one print of each waiting sale, both on the bill and in the print log, in one
// transaction, so the two agree. The list itself is left as it is: `deliver_text` and `start_run`
// clear it.
void BillPrint::count_prints() {
    if (uncounted_.empty())
        return;
    auto& db = services_.year.db;
    db::Transaction transaction(db);
    const QString when = log_time(QDateTime::currentDateTime());
    for (const int key : uncounted_) {
        // A side B print is counted on the copy in `bsales` and, in a column of its own, on the
        // `c_order` row, so the plain `printed` count there is not touched. The counts stop at 99.
        if (side_b_) {
            db.exec("UPDATE bsales SET printed = LEAST(printed + 1, 99) WHERE order_no = ?", {key});
            db.exec("UPDATE c_order SET bprinted = LEAST(bprinted + 1, 99) WHERE order_no = ?", {key});
        } else {
            db.exec("UPDATE c_order SET printed = LEAST(printed + 1, 99) WHERE order_no = ?", {key});
        }
        db.insert(rows::PrintRpt{.datetime = when,
                                 .sorc_rec = key,
                                 .sorc_type = "SL",
                                 .system_id = services_.system_id,
                                 .uid = services_.user_id});
    }
    transaction.commit();
}

void BillPrint::show_preview(const QString& file, bool preview) {
    auto& run = context_.run;
    if (run.word) {
        try {
            services_.outputs.save_word(word_, file);
        } catch (const std::exception& error) {
            services_.prompter.message(QString::fromStdString(error.what()), Icon::stop);
        }
        return;
    }
    // No pages were opened for this run, as with text output, so there is nothing to show.
    if (!context_.ors)
        return;
    const auto& canvas = context_.ors->canvas();
    try {
        switch (run.kprint_type) {
        case PrintType::Printer:
            // Either the installation's setting or the caller's wish turns the print into a
            // preview. Only a real print marks the run as printed; the sales are not counted here,
            // which is left to `count_prints`.
            if (services_.year.settings.ask.bill_preview == 'Y' || preview) {
                services_.outputs.preview_pages(canvas);
            } else {
                services_.outputs.print_pages(canvas);
                run.mdoc_printed_sv = true;
            }
            break;
        case PrintType::Pdf:
        case PrintType::Tif: {
            run.mpdf_file = file;
            const auto written = services_.outputs.save_pages(
                canvas, run.kprint_type == PrintType::Pdf ? PageFile::Pdf : PageFile::Tif, file,
                run.for_mail);
            // After saving, `mpdf_file` holds the name that `save_pages` gave back, or is empty
            // when it gave none. The handler below empties it too, so a name left here means that
            // a file was written.
            run.mpdf_file = written.value_or(QString());
            break;
        }
        default: break;
        }
    } catch (const std::exception& error) {
        run.mpdf_file.clear();
        QString text = file + ": " + QString::fromStdString(error.what());
        // The user chose the text printer, and may not know that the format draws its pages.
        if (run.kprint_type == PrintType::Printer && run.drawn_for_text)
            text +=
                "\nThe format \"" + run.mfor_name.trimmed() +
                "\" draws pages for a page printer. It prints on the text printer when the \"Printing :\" "
                "of its page \"Other#2\" in the designer reads \"Dos Based\".";
        services_.prompter.message(text, Icon::stop);
    }
    // The mail flag holds for one delivery of pages and is dropped after a failure as well.
    run.for_mail = false;
}

// Delivers the lines that `text_output` held back over a run of several documents, in one go.
void BillPrint::write_run_text(const QString& kept, const QString& proposed, bool preview) {
    if (context_.run.word || context_.run.mdos_wind == OutputKind::Pages)
        return;
    // The documents of a run may name ports of their own; the run's lines go to the installation's printer.
    context_.frame.xprn_path = services_.printer;
    deliver_text(preview, kept, proposed);
}

} // namespace billprint
