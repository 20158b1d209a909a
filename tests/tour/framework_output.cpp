// The output dialog and the previews, on a list of the parties.

#include "db/connection.h"
#include "framework/fields.h"
#include "framework/output/output_dialog.h"
#include "tour/fixture/tour.h"

namespace {

using namespace ui;

// Prints a list of parties through the output dialog and takes shots of the dialog for printing,
// mail and PDF, of the previews and of the export dialog. The local run() hands over the steps
// first, then starts the dialog with a callback that draws the listing.
struct Party {
    QString ledname;
    QString address1;
};
DB_ROW(Party, ledname, address1)

void print_parties(platform::Printout& out, db::Connection& db, const platform::PrintColumns& columns) {
    const auto heading = [](platform::Printout& page) {
        firm_heading(page);
        title_line(page, "Parties");
    };
    platform::Listing listing{heading, heading, heading_line(columns)};
    for (const Party& party : db.all<Party>("SELECT ledname, address1 FROM led_dbf WHERE address1 <> ''")) {
        // The key NAME gives the name and any other key the address, which suits the two columns
        // the test sets.
        const auto text_of = [&](const auto& column) {
            return column.key == "NAME" ? party.ledname : party.address1;
        };
        listing.lines.emplace_back(row_line(columns, text_of, true));
    }
    print_listing(out, listing);
}

TEST_F(Tour, Output) {
    OutputDialog dialog(session, {.files = {"PARTIES"}}, QApplication::activeWindow());
    dialog.set_columns({{"NAME", "Name", "Name", 35}, {"ADDRESS", "Address", "Address", 40}});
    const auto run = [&](Purpose purpose, const Steps& steps) {
        on_dialog(steps);
        dialog.run(purpose, [&](platform::Printout& out) {
            // The columns are read when the dialog calls back, so the listing follows what it
            // holds at that moment.
            print_parties(out, session.db(), printed_columns(dialog.columns()));
            return true;
        });
        settle();
    };

    for (const auto& [type, name] : {std::pair{0, "framework-output-text"}, {1, "framework-output-pages"}}) {
        run(Purpose::Print, [&] {
            find<OptionField>("OptPrintType").set_index(type);
            press("Alt+H");
            shot(name);
            press("Alt+O");
        });
        // name is a plain character pointer, so the suffix has to be a QString for the two to be
        // joined.
        shot(name + QString("-preview"));
        // Leaves the preview before the next round opens the dialog again.
        press("Esc");
    }
    run(Purpose::Mail, [&] {
        shot("framework-output-mail");
        press("F3", [&] { shot("framework-output-addresses"); });
    });
    run(Purpose::ExportPdf, [&] { shot("framework-output-pdf"); });
    on_dialog([&] { shot("framework-output-export"); });
    frmexport(session);
}

} // namespace
