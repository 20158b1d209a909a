/*
 * Prints a list of documents in one run of the engine. Each document gets a format first, from its
 * bill series or its code, and is skipped when there is none; the preview and the run's text file
 * follow once after the loop. The steps share `context.run`: `choose_format` leaves its result in
 * `mfor_name`, and the print type set at the first document holds for the later ones.
 */
#include "billprint/engine/print_run.h"

#include "billprint/engine/loaders.h"
#include "db/connection.h"
#include "db/rows/sl_type.h"
#include "session/codes.h"
#include "session/prompter.h"

#include <chrono>

namespace billprint {

namespace {

bool is_note_kind(Kind kind) { return kind == Kind::Return || kind == Kind::Breakage; }

/// How a run of returns names its files: by the side and whether it is breakage.
struct ReturnNames {
    // Breakage shows only in the proposed name; the kept one ends in "_RET" for both kinds.
    QString kept;     ///< "SR_RET" or "PR_RET", kept in the report folder
    QString proposed; ///< "Sale_RET", "Pur_BRK" and the like, offered to the user
};

ReturnNames return_names(const Document& first) {
    const auto& header = std::get<ReturnDocument>(first.rows).header;
    const auto kind = static_cast<ReturnKind>(header.salepur);
    const bool sale_side = kind == ReturnKind::Sale || kind == ReturnKind::CustomerBreakage;
    const QString suffix = first.kind == Kind::Breakage ? "_BRK" : "_RET";
    return {QString(sale_side ? "SR" : "PR") + "_RET", QString(sale_side ? "Sale" : "Pur") + suffix};
}

bool draws_pages(PrintType type) {
    return type == PrintType::Printer || type == PrintType::Pdf || type == PrintType::Tif;
}

/// The format that a sale's bill series names for its kind of invoice, or none.
QString series_format(const Year& year, const Document& document) {
    // An empty result, whether for another kind of document, a missing series, an unknown invoice
    // type or a blank format, sends `choose_format` to the format of the document's code.
    const auto* sale = std::get_if<SaleDocument>(&document.rows);
    if (!sale || !sale->header.ser_code)
        return {};
    const auto series =
        year.db.first<rows::SlType>("SELECT * FROM sl_type WHERE ser_code = ?", {sale->header.ser_code});
    if (!series)
        return {};
    switch (sale->header.inv_type) {
    case 'T': return series->tax_format.trimmed();
    case 'F': return series->tf_format.trimmed();
    case 'M':
    case 'N': return series->mrp_format.trimmed();
    case 'R': return series->rtl_format.trimmed();
    default: return {};
    }
}

/// Sets the format of a document: the one of its code, or the pair of its bill series and its code's first.
void choose_format(BillPrint& engine, const Document& document, const QString& code) {
    auto& run = engine.context().run;
    const QString series = series_format(engine.services().year, document);
    if (series.isEmpty()) {
        engine.find_format(code);
        return;
    }
    // The series' format comes first and the code's first assigned one second, which is empty when
    // the code has none. Both must be set before `find_format` is called.
    const auto formats = format::assigned_formats(engine.services().year.db, code);
    run.mfor_name = series;
    run.mfor_name1 = formats.empty() ? QString() : formats.front();
    engine.find_format(code, true);
}

} // namespace

QString code_of(const Document& document) {
    // Both rows and kind are tested, because a vehicle bill also holds sale rows and is handled
    // further down. There `std::get` throws if the rows are of another type.
    if (const auto* sale = std::get_if<SaleDocument>(&document.rows); sale && document.kind == Kind::Sale)
        return sale_code(sale->header);
    if (const auto* note = std::get_if<ReturnDocument>(&document.rows))
        return return_code(note->header);
    if (document.kind == Kind::VehicleBill)
        return sale_code(std::get<SaleDocument>(document.rows).header);
    return document_code(document.kind);
}

void print_documents(BillPrint& engine, Prompter& prompter, const std::vector<Document>& documents,
                     const RunRequest& request) {
    if (documents.empty())
        return;
    engine.start_run(request.type, request.session_number);
    auto& context = engine.context();
    auto& run = context.run;
    // In a run of returns the first document's code chooses the format for all of them.
    const bool returns = is_note_kind(documents.front().kind);
    const QString run_code = returns ? code_of(documents.front()) : QString();
    // Documents printed together count as 0, which turns off both the eject between documents and
    // the run's text file at the end.
    const int count = request.together ? 0 : request.ticked;
    run.mcount = count;
    for (std::size_t index = 0; index < documents.size(); ++index) {
        const Document& document = documents[index];
        ++run.mprint_no;
        // Cleared so that the test for an empty name below cannot see the format of the document
        // before.
        run.mfor_name.clear();
        choose_format(engine, document, returns ? run_code : code_of(document));
        if (run.mfor_name.trimmed().isEmpty()) {
            prompter.show({.text = "Can't Print", .icon = Icon::stop, .timeout = std::chrono::seconds(1)});
            continue;
        }
        const auto type = run.kprint_type;
        if (run.mprint_no == 1 && (type == PrintType::TextPrinter || type == PrintType::Printer))
            if (const auto switched = engine.dos_wind_printing()) {
                // Compares with the type taken before the switch, so it must be set from `type`;
                // it marks a text run that is now drawn on the printer.
                run.drawn_for_text = type == PrintType::TextPrinter && *switched == PrintType::Printer;
                run.kprint_type = *switched;
            }
        // A named format without rows is passed over without a message, and does not count as
        // printed.
        if (format::read_format(engine.services().year.db, run.mfor_name).empty())
            continue;
        run.mprinted = true;
        ++run.mbill_prn_cnt;
        engine.open_session();
        const bool last = index + 1 == documents.size();
        // Of three documents printed together the first has only `next_document` set, the second
        // both marks and the third only `from_other`. Printed separately, none has either.
        engine.bill_print(document, {.format = run.mfor_name,
                                     .copies = request.copies,
                                     .preview = request.preview,
                                     .from_other = request.together && index > 0,
                                     .next_document = request.together && !last,
                                     .count = count,
                                     .with_total = request.with_total,
                                     .pages = request.pages,
                                     .with_adjustment = request.with_adjustment});
        // Reads the print type anew, since it may have been switched above. With a count of 3 it
        // ejects after numbers 1 and 2 but not after 3, so no blank page ends the run.
        if (draws_pages(run.kprint_type) && !run.word && run.mprint_no < count)
            engine.eject();
    }
    // A run in which no document had a format has nothing to deliver: no empty file, page or document.
    if (!run.mprinted)
        return;
    const ReturnNames names =
        returns ? return_names(documents.front()) : ReturnNames{"BILL_PRN", "BILL_FILE"};
    engine.show_preview(run.word ? (returns ? names.proposed : QString("BILL"))
                                 : (returns ? "sl_ret" : "BILL"),
                        request.preview);
    if (count > 1)
        engine.write_run_text(names.kept, names.proposed, request.preview);
}

} // namespace billprint
