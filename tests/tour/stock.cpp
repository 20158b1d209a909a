#include "framework/fields.h"
#include "stock/ui/screens.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, StockStatement) {
    stock::add_screens(screens);
    open("STOCK_REPORT");
    press("Ctrl+A");
    shot("stock-criteria");
    press("Ctrl+Enter Down");
    shot("stock-items");
    press("Enter");
    shot("stock-batches");
    press("F8");
    shot("stock-companies");

    int printout = 0;
    for (const char* name : {"summary", "detail", "company-wise", "profit"}) {
        press("Ctrl+P", [&] {
            if (printout == 0)
                find<ui::OptionField>("OptPrintType").set_index(1);
            find<ui::CheckField>("ChkPreview").setChecked(true);
            auto& layouts = find<ui::ChoiceField>("cmbLayout");
            layouts.setCurrentIndex(printout);
            emit layouts.activated(printout++);
            shot(QString("stock-print-") + name);
            click("cmdOk");
        });
        shot(QString("stock-page-") + name);
        press("Esc");
    }
}

} // namespace
