#pragma once

#include "platform/canvas.h"

class QPagedPaintDevice;

namespace platform {

/// Plays pages on a printer or a PDF writer that is set to their format, with its origin at the corner of the
/// sheet. `printable` is the part of the sheet that it can reach. False when the device failed.
bool play(std::span<const Page> pages, const PageFormat& format, QPagedPaintDevice& device,
          const QRectF& printable);

/// A page as a picture of so many dots an inch.
QImage page_image(const Page& page, const PageFormat& format, int dots_per_inch);

/// Writes a PDF whose text can be searched and copied. Throws FileError, and leaves no half-written file.
void write_pdf(const Canvas& canvas, const QString& path);

/// Writes a TIF with a picture for each page. Throws FileError, and leaves no half-written file.
void write_tif(const Canvas& canvas, const QString& path);

} // namespace platform
