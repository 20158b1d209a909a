#pragma once

#include "platform/print_setup.h"
#include "platform/text_printing.h"
#include "platform/workbook.h"

#include <optional>

class QWidget;
class Session;
struct YearSettings;

/// Taking a finished report to the printer or to a file. Every function throws when that fails.
namespace ui {

/// The files that drawn pages can be saved as.
enum class PageFile { Pdf, Tif };

/// Where a file goes.
enum class Placement {
    Asked, ///< where the user says; the report folder and the first free number are proposed
    Fixed, ///< into the report folder, replacing the last of its name: for a mail
    Fresh, ///< into the report folder, numbered if its name is taken: for a file that waits in a queue
};

/// Saves pages under the base name `stem` ("Report" when empty). Gives the path, or nothing when cancelled.
std::optional<QString> save_pages(Session& session, const platform::Canvas& canvas, PageFile kind,
                                  const QString& stem, Placement placement);

/// Where text lines go and how the paper moves around them, where a print's own settings say otherwise than
/// the installation and the company.
struct TextOptions {
    QString printer = {};                         ///< the installation's text printer when empty
    std::optional<platform::PaperFeed> feed = {}; ///< the company's paper feed when not given
};

/// Saves text lines as a .TXT file in the same way.
std::optional<QString> save_text(Session& session, const std::vector<platform::PrintLine>& lines,
                                 const QString& stem, Placement placement, const TextOptions& options = {});

/// Prints pages on the default printer.
void print_pages(const platform::Canvas& canvas);

/// Asks for the printer, the copies and the pages, and prints them.
void print_pages_with_dialog(const platform::Canvas& canvas, QWidget* over);

/// Sends text lines with their codes to the printer path, and keeps the bytes as `stem`.TXT in the report
/// folder. A company with a dot-matrix printer is offered further tries; false when the user gave up.
bool print_text(Session& session, const std::vector<platform::PrintLine>& lines, const QString& stem,
                const TextOptions& options = {});

/// The firm of a year, for a print's headings.
platform::Firm firm_of(const YearSettings& settings);

/// Whether a workbook is saved with the installation's password, when it has one.
enum class Protection { None, Password };

/// Gives `book` the firm's name and the company's spreadsheet font (where one is set), saves it as
/// `stem`.xlsx in the report folder and opens it. Gives the path.
QString export_workbook(Session& session, platform::Workbook book, const QString& stem,
                        Protection protection = Protection::None);

} // namespace ui
