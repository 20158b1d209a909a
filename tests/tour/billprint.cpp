#include "framework/fields.h"
#include "tour/fixture/tour.h"

namespace {

struct BillprintTour : Tour {};

TEST_F(BillprintTour, Designer) {
    open("BILL_FORMAT");
    shot("billprint-designer-start");
    press("Alt+E");
    shot("billprint-designer-list");
    press("Down Return");
    shot("billprint-designer-upper");
    for (const char* page : {"middle", "lower", "others", "header", "other2", "page-header", "lines"}) {
        press("Ctrl+PgDown");
        shot(QString("billprint-designer-") + page);
    }
}

TEST_F(BillprintTour, Assignments) {
    session.open_window("frmbillprntype");
    shot("billprint-assignments");
}

struct PrintTour : Tour {
    /// Lists the documents of the kind offered at `kind` in the window's list, and previews the first in the
    /// output at `output` (1 drawn pages).
    void preview(int kind, int output, const QString& name) {
        find<ui::ChoiceField>("cmbDocument").setCurrentIndex(kind);
        press("Alt+O");
        press("Alt+P", [&] {
            find<ui::ChoiceField>("cmbOutput").setCurrentIndex(output);
            find<ui::CheckField>("chkPreview").setChecked(true);
            shot(name + "-choices");
            press("Alt+P");
        });
        shot(name);
        press("Esc");
    }
};

TEST_F(PrintTour, SaleBill) {
    open("DOC_PRINT");
    shot("billprint-documents");
    press("Alt+O");
    shot("billprint-documents-listed");
    preview(0, 1, "billprint-sale-pages");
}

TEST_F(PrintTour, CreditNote) {
    open("DOC_PRINT");
    preview(4, 1, "billprint-credit-note-pages");
}

} // namespace
