#pragma once

#include "framework/output/output_dialog.h"

namespace ui {
class Form;
}

namespace salesstmt {

struct PrintableView;

/// Prints the view on screen, shows its text or drawn preview, mails it or saves it as a PDF, TIF or text
/// file, as `purpose` says, through the statement's print dialog "Printing Criteria". `over` is the view
/// that opens the dialog; the window keeps one dialog, whose column count and panels last from one print to
/// the next. The view's columns come from the company's catalogue for its title and view code.
void print_statement(ui::Form& over, const PrintableView& view, ui::Purpose purpose);

} // namespace salesstmt
