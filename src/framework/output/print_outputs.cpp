/*
 * Passes the outputs of the bill print engine on to the ui functions for delivery and preview,
 * adding the session, the window and the choice of where a file goes. No call leaves state behind
 * for the next. Files made for the user are opened once they are saved, while pages saved for a
 * mail are not.
 */
#include "framework/output/print_outputs.h"

#include "framework/output/delivery.h"
#include "framework/output/preview.h"
#include "platform/files.h"
#include "platform/word_document.h"
#include "session/session.h"
#include "session/settings.h"

#include <QDir>

namespace ui {

bool PrintOutputs::print_text(const std::vector<platform::PrintLine>& lines, const QString& stem,
                              const QString& printer, platform::PaperFeed feed) {
    // The `ui::` is needed: inside the class the bare name finds this member, which hides the free
    // function.
    return ui::print_text(session_, lines, stem, {.printer = printer, .feed = feed});
}

std::optional<QString> PrintOutputs::save_text(const std::vector<platform::PrintLine>& lines,
                                               const QString& stem, platform::PaperFeed feed) {
    const auto path = ui::save_text(session_, lines, stem, Placement::Asked, {.feed = feed});
    // Without a path there is nothing to open, and the caller gets the empty result.
    if (path)
        session_.prompter().shellexec(*path);
    return path;
}

void PrintOutputs::preview_text(const std::vector<platform::PrintLine>& lines) {
    ui::preview_text(session_, lines, over_);
}

void PrintOutputs::print_pages(const platform::Canvas& canvas) { ui::print_pages(canvas); }

void PrintOutputs::preview_pages(const platform::Canvas& canvas) {
    ui::preview_pages(session_, canvas, over_);
}

std::optional<QString> PrintOutputs::save_pages(const platform::Canvas& canvas, billprint::PageFile kind,
                                                const QString& stem, bool for_mail) {
    // The engine's kind is translated to the ui's own enumeration of the same name; whatever is
    // not Pdf becomes Tif.
    const auto path =
        ui::save_pages(session_, canvas, kind == billprint::PageFile::Pdf ? PageFile::Pdf : PageFile::Tif,
                       stem, for_mail ? Placement::Fixed : Placement::Asked);
    // A file that the user asked for opens, as a report's does; one made for a mail goes with it.
    if (path && !for_mail)
        session_.prompter().shellexec(*path);
    return path;
}

// Goes straight to the report folder without asking for a place, so the same stem leads to the
// same path each time. The folder is made before the save, and the document is opened only after
// it.
QString PrintOutputs::save_word(const platform::WordDocument& document, const QString& stem) {
    const QString folder = session_.settings().rep_path();
    platform::make_folder(folder);
    const QString path = QDir(folder).filePath(platform::safe_file_name(stem) + ".docx");
    document.save(path);
    session_.prompter().shellexec(path);
    return path;
}

} // namespace ui
