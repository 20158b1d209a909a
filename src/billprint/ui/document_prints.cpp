#include "billprint/ui/document_prints.h"

#include "billprint/engine/loaders.h"
#include "billprint/engine/print_run.h"
#include "billprint/values/document_printer.h"
#include "framework/buttons.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "framework/output/print_outputs.h"
#include "framework/window.h"
#include "session/session.h"
#include "session/settings.h"

namespace billprint {

namespace {

constexpr ui::ButtonKind cmdprint{"cmdPrint", "&Print", "print", "Print the document"};

} // namespace

std::optional<RunRequest> ask_print_choices(Session& session, QWidget* over, PrintOffers offers) {
    ui::Dialog dialog(session, {.name = "frmprintoptions", .title = "Print", .look = ui::Look::Other}, over);
    auto* rows = dialog.add(new ui::FieldRows);
    auto* output = rows->add(
        "Output :",
        new ui::ChoiceField(
            "cmbOutput",
            {{"Text Printer", 1}, {"Printer", 2}, {"Word", 3}, {"PDF", 4}, {"TIF", 5}, {"Text File", 6}}));
    auto* preview = rows->add("", new ui::CheckField("chkPreview", "Preview"));
    auto* copies = rows->add("Copies", new ui::NumberField("txtCopies", {.digits = 2, .places = 0}));
    copies->set_value(1);
    auto* pages = rows->add("Pages", new ui::TextField("txtPages", 9));
    const bool offers_total = offers.several && offers.adjustment;
    ui::CheckField* adjustment = nullptr;
    ui::CheckField* total = nullptr;
    ui::CheckField* together = nullptr;
    if (offers.adjustment)
        adjustment = rows->add("", new ui::CheckField("chkWithAdj", "With Adjustment"));
    if (offers_total)
        total = rows->add("", new ui::CheckField("chkTotal", "Total of All Bills"));
    if (offers.several)
        together = rows->add("", new ui::CheckField("chkTogether", "Print Together"));
    if (offers.last) {
        output->set_value(static_cast<int>(offers.last->type));
        preview->setChecked(offers.last->preview);
        copies->set_value(offers.last->copies);
    }
    dialog.add_button(cmdprint, [&] { dialog.accept(); });
    dialog.add_button(ui::cmdback, [&] { dialog.dismiss(); });
    if (!dialog.exec())
        return std::nullopt;
    return RunRequest{.type = static_cast<PrintType>(output->code()),
                      .copies = std::max(1, copies->whole()),
                      .preview = preview->isChecked(),
                      .pages = pages->value(),
                      .with_total = total && total->isChecked(),
                      .together = together && together->isChecked(),
                      .with_adjustment = adjustment && adjustment->isChecked() ? 1 : 0};
}

bool print_with_choices(Session& session, QWidget* over, const std::vector<Document>& documents) {
    if (documents.empty())
        return false;
    const auto choices = ask_print_choices(session, over);
    return choices && print_chosen(session, over, documents, *choices);
}

bool print_through(Session& session, QWidget* over, const Year& year, BillValues& values,
                   CopyComposer& composer, const std::vector<Document>& documents,
                   const RunRequest& choices) {
    return ui::guarded(over, [&] {
        ui::PrintOutputs outputs(session, over);
        const auto& settings = session.settings();
        BillPrint engine({year, session.master(), session.prompter(), outputs, values, composer,
                          settings.prn_path(), settings.chk_font(over ? over->width() : 800).fontsize,
                          settings.row().system_id, session.user().uid});
        print_documents(engine, session.prompter(), documents, choices);
    });
}

bool print_chosen(Session& session, QWidget* over, const std::vector<Document>& documents,
                  const RunRequest& choices) {
    const Year year = session.year();
    DocumentPrinter printer(year, session.prompter());
    return print_through(session, over, year, printer.values(), printer.composer(), documents, choices);
}

void print_other_receipt(Session& session, int vno) {
    std::optional<Document> document;
    if (!ui::guarded(nullptr, [&] { document = load_document(session.year(), Kind::OtherReceipt, vno); }))
        return;
    print_with_choices(session, nullptr, {std::move(*document)});
}

} // namespace billprint
