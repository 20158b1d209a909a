#include "salesstmt/ui/month_wise.h"

#include "framework/window.h"
#include "session/prompter.h"
#include "session/session.h"

namespace salesstmt {

void open_month_wise(ui::Window& window, std::shared_ptr<const Statement>, MonthWiseOf) {
    window.session().prompter().inform("The month-wise summary cannot be opened in this version.");
}

} // namespace salesstmt
