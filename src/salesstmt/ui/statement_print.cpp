#include "salesstmt/ui/statement_print.h"

#include "framework/window.h"
#include "session/prompter.h"
#include "session/session.h"

namespace salesstmt {

void open_statement_print(ui::Window& window, const PrintableView&, ui::Purpose) {
    window.session().prompter().inform("The statement cannot be printed in this version.");
}

} // namespace salesstmt
