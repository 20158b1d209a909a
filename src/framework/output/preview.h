#pragma once

#include "platform/canvas.h"

#include <QString>

class QWidget;
class Session;

/// The previews open over the window of `over` and return at once; they end with it at the latest.
namespace ui {

/// Shows drawn pages, to leaf through, zoom and print.
void preview_pages(Session& session, platform::Canvas canvas, QWidget* over);

/// The pages that a drawn preview shows, where `view` is its view of them; null for any other widget.
const platform::Canvas* previewed_pages(const QWidget* view);

/// How a text preview first shows its lines.
struct TextPreviewLook {
    QString title = "Preview";
    int points = 11; ///< the size of the type, which "+" and "-" change between 5 and 16
};

/// Shows the lines of a text print.
void preview_text(Session& session, const std::vector<platform::PrintLine>& lines, QWidget* over,
                  const TextPreviewLook& look = {});

} // namespace ui
