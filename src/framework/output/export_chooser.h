#pragma once

class QWidget;
class Session;

namespace ui {

/// What the Export button of a report can make.
enum class ExportFormat { None, Excel, Pdf, Tif, Text };

/// Asks for the format; `None` after Back or Esc.
ExportFormat frmexport(Session& session, QWidget* over = nullptr);

} // namespace ui
