/*
 * Shows a small dialog with one choice field and turns the chosen position into an `ExportFormat`.
 * It only asks; the export itself is left to the caller.
 */
#include "framework/output/export_chooser.h"

#include "framework/fields.h"
#include "framework/form.h"

namespace ui {

ExportFormat frmexport(Session& session, QWidget* over) {
    Dialog dialog(session, {.name = "frmexport", .title = "Export Criteria"}, over);
    auto* format = dialog.add(new FieldRows)
                       ->add("Select Format to Export :", new ChoiceField("cboFormat", {{"1. M.S.Excel"},
                                                                                        {"2. PDF (Acrobat)"},
                                                                                        {"3. TIF (Image)"},
                                                                                        {"4. Text File"}}));
    dialog.add_button(cmdok, [&] { dialog.accept(); });
    dialog.add_button(cmdback, [&] { dialog.dismiss(); });
    // The choices must stay in the order of the enum, where `None` takes 0: the second choice has
    // index 1 and gives 2, `Pdf`.
    return dialog.exec() ? static_cast<ExportFormat>(format->currentIndex() + 1) : ExportFormat::None;
}

} // namespace ui
