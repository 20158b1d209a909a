#pragma once

#include "platform/print_line.h"

#include <QByteArray>

namespace platform {

/// How the paper is moved around a text print: the company's `PAPER_BACK` and `LINE_FEED`.
struct PaperFeed {
    int paper_back = 0; ///< reverse feeds before the first line, on the printer only
    int line_feed = 0;  ///< empty lines after the last
};

/// The ESC/P control string of a code.
QByteArray prn_codes(Code code);

/// The lines as a dot-matrix printer takes them: ASCII with the control strings, each ended by CR LF.
QByteArray printer_bytes(const std::vector<PrintLine>& lines, PaperFeed feed = {});

/// The lines as a text file: UTF-8 without any code, each ended by CR LF.
QByteArray text_file_bytes(const std::vector<PrintLine>& lines, PaperFeed feed = {});

/// Hands `bytes` unchanged to a printer path: "PRN" (the default print queue), a device, or a file, which is
/// replaced. Throws FileError when the printer is missing, refuses them or stops taking them.
void send_to_printer(const QString& printer_path, const QByteArray& bytes);

} // namespace platform
