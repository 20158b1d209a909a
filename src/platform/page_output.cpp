#include "platform/page_output.h"

#include "platform/files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>
#include <memory>
#include <tiffio.h>

namespace platform {

namespace {

constexpr int tif_dots_per_inch = 200;

bool write_tif_page(TIFF* tif, const QImage& page, int index, int count) {
    const bool grey = page.allGray();
    QImage image = page.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tif, TIFFTAG_PAGENUMBER, index, count);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, image.width());
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, image.height());
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, grey ? 1 : 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, grey ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, tif_dots_per_inch);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, double{tif_dots_per_inch});
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, double{tif_dots_per_inch});
    for (int row = 0; row < image.height(); ++row) {
        if (TIFFWriteScanline(tif, image.scanLine(row), static_cast<uint32_t>(row), 0) < 0)
            return false;
    }
    return TIFFWriteDirectory(tif) == 1;
}

} // namespace

bool play(std::span<const Page> pages, const PageFormat& format, QPagedPaintDevice& device,
          const QRectF& printable) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(device.logicalDpiX() / units_per_inch, device.logicalDpiY() / units_per_inch);
    if (format.may_shrink) {
        const QSizeF sheet = format.size();
        const double scale = std::min(printable.width() / sheet.width(), printable.height() / sheet.height());
        painter.translate(printable.topLeft());
        painter.scale(scale, scale);
    }
    for (const Page& page : pages) {
        if (&page != pages.data() && !device.newPage())
            return false;
        paint(painter, page);
    }
    return painter.end();
}

QImage page_image(const Page& page, const PageFormat& format, int dots_per_inch) {
    const double scale = dots_per_inch / units_per_inch;
    QImage image((format.size() * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter, page);
    return image;
}

void write_pdf(const Canvas& canvas, const QString& path) {
    // Made in memory, because the PDF writer does not notice a full disk.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setCreator("Dunmarrow");
    writer.setTitle(QFileInfo(path).completeBaseName());
    writer.setPageLayout(canvas.format().layout());
    if (!play(canvas.pages(), canvas.format(), writer, QRectF({}, canvas.format().size())))
        throw FileError("write", path, "the pages could not be drawn");
    replace_file(path, pdf.data());
}

void write_tif(const Canvas& canvas, const QString& path) {
    replace_file_with(path, [&](const QString& draft) {
        const std::unique_ptr<TIFF, decltype(&TIFFClose)> tif(TIFFOpen(QFile::encodeName(draft), "w"),
                                                              TIFFClose);
        const auto pages = canvas.pages();
        const int count = static_cast<int>(pages.size());
        for (int index = 0; const Page& page : pages) {
            const QImage image = page_image(page, canvas.format(), tif_dots_per_inch);
            if (!tif || !write_tif_page(tif.get(), image, index++, count))
                throw FileError("write", path, qt_error_string(errno));
        }
    });
}

} // namespace platform
