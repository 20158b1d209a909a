#include "billprint/ui/document_prints.h"

#include "billprint/document_printer.h"
#include "billprint/loaders.h"
#include "billprint/print_run.h"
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

std::optional<PrintChoices> ask_print_choices(Session& session, QWidget* over) {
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
    dialog.add_button(cmdprint, [&] { dialog.accept(); });
    dialog.add_button(ui::cmdback, [&] { dialog.dismiss(); });
    if (!dialog.exec())
        return std::nullopt;
    return PrintChoices{.type = static_cast<PrintType>(output->code()),
                        .preview = preview->isChecked(),
                        .copies = std::max(1, copies->whole()),
                        .pages = pages->value()};
}

bool print_with_choices(Session& session, QWidget* over, const std::vector<Document>& documents) {
    if (documents.empty())
        return false;
    const auto choices = ask_print_choices(session, over);
    return choices && print_chosen(session, over, documents, *choices);
}

bool print_chosen(Session& session, QWidget* over, const std::vector<Document>& documents,
                  const PrintChoices& choices) {
    return ui::guarded(over, [&] {
        const Year year = session.year();
        ui::PrintOutputs outputs(session, over);
        DocumentPrinter printer(year, session.prompter());
        const auto& settings = session.settings();
        BillPrint engine({year, session.master(), session.prompter(), outputs, printer.values(),
                          printer.composer(), settings.prn_path(),
                          settings.chk_font(over ? over->width() : 800).fontsize, settings.row().system_id,
                          session.user().uid});
        print_documents(engine, session.prompter(), documents,
                        {.type = choices.type,
                         .copies = choices.copies,
                         .preview = choices.preview,
                         .pages = choices.pages});
    });
}

void print_other_receipt(Session& session, int vno) {
    std::optional<Document> document;
    if (!ui::guarded(nullptr, [&] { document = load_document(session.year(), Kind::OtherReceipt, vno); }))
        return;
    print_with_choices(session, nullptr, {std::move(*document)});
}

} // namespace billprint
