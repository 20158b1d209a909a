#pragma once

#include "platform/canvas.h"
#include "platform/text_printing.h"

#include <optional>

namespace platform {
class WordDocument;
}

namespace billprint {

/// The files that drawn pages are saved as.
enum class PageFile { Pdf, Tif };

/// Where a print run's output goes: the printer, a preview or a file. The windows give the real one; every
/// function throws when its output fails.
class Outputs {
public:
    virtual ~Outputs() = default;

    /// Sends text lines with their codes to `printer`, keeping their bytes as `stem`.TXT in the report
    /// folder. False when the user gave up after a failure.
    virtual bool print_text(const std::vector<platform::PrintLine>& lines, const QString& stem,
                            const QString& printer, platform::PaperFeed feed) = 0;
    /// Saves text lines where the user says, proposing `stem` and a free number; nothing when cancelled.
    virtual std::optional<QString> save_text(const std::vector<platform::PrintLine>& lines,
                                             const QString& stem, platform::PaperFeed feed) = 0;
    virtual void preview_text(const std::vector<platform::PrintLine>& lines) = 0;

    virtual void print_pages(const platform::Canvas& canvas) = 0;
    virtual void preview_pages(const platform::Canvas& canvas) = 0;
    /// Saves pages where the user says, or without asking into the report folder when `for_mail`.
    virtual std::optional<QString> save_pages(const platform::Canvas& canvas, PageFile kind,
                                              const QString& stem, bool for_mail) = 0;

    /// Saves a Word document as `stem`.docx in the report folder, replacing it, and opens it.
    virtual QString save_word(const platform::WordDocument& document, const QString& stem) = 0;
};

} // namespace billprint
