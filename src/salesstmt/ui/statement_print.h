#pragma once

#include "framework/output/output_dialog.h"

namespace ui {
class Window;
}

namespace salesstmt {

struct PrintableView;

/// Opens the statement's print dialog for the view on screen: to print, to mail, or to write a PDF, TIF or
/// text file. The view that opens it is the one printed.
void open_statement_print(ui::Window& window, const PrintableView& view, ui::Purpose purpose);

} // namespace salesstmt
