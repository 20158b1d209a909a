#include "core/dates.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/window.h"
#include "session/connections.h"
#include "session/prompter.h"
#include "session/session.h"
#include "session/year.h"
#include "transfer/export.h"
#include "transfer/ui/screens.h"

#include <QLabel>

namespace transfer {
namespace {

using namespace std::chrono_literals;

/// Copies a period's purchases, sales and returns into the tagged company. It is a utility of its own,
/// opened by name: it keeps no registry row, and one run is all that it allows.
class FrmExportData : public ui::Window {
public:
    explicit FrmExportData(const dispatch::Opening& opening) : Window(opening) {
        form_ = add_form({.name = "frmexportdata", .title = "Export Sale Purchase to Other Firm"});
        const int tag_with = session().context().inf.tag_with;
        auto* rows = form_->add(new ui::FieldRows);
        rows->add("Source  Code :",
                  ui::value_label("lblSource", QString::number(session().context().inf.ccode)));
        rows->add(
            "Destination Code :",
            ui::value_label("lblDestination", tag_with == 0 ? QString("N/A") : QString::number(tag_with)));
        rows->add("From Date :", from_);
        rows->beside("- To -", to_);
        const QDate today = session().context().inf.currdate;
        from_->set_date(today);
        to_->set_date(today);
        ok_ = form_->add_button({"Cmdok1", "&Ok", "next"}, [this] { export_period(); });
        form_->add_button({"Cmdback1", "&Back", "back"}, [this] { exit(); });
        ok_->setEnabled(tag_with != 0);
    }

private:
    void notice(const QString& text) { session().prompter().show({.text = text, .timeout = 1s}); }

    void export_period() {
        if (session().context().inf.tag_with == 0)
            return notice("Please Tag Company to Export");
        if (!from_->date().isValid()) {
            notice("Please Specify Start Date");
            return from_->setFocus();
        }
        if (!to_->date().isValid()) {
            notice("Please Specify End Date");
            return to_->setFocus();
        }
        db::Connection* tagged = session().connections().tagged();
        // A box that stays, since nothing else tells the user why the period was not copied.
        if (!tagged)
            return session().prompter().stop("Nothing Done!\nThe tagged company " +
                                             QString::number(session().context().inf.tag_with) +
                                             " is not found under the Transfer Path of the settings (F4).");
        const Period period{from_->date(), to_->date()};
        // Once the check is reached, another run needs the window opened again.
        ok_->setEnabled(false);
        if (const QStringList untagged = untagged_for_export(session().db(), period); !untagged.isEmpty()) {
            // One line each, as often as each is met.
            session().prompter().show({.text = untagged.join('\n'), .icon = Icon::stop});
            return;
        }
        export_documents(session().db(), *tagged, period);
        notice("Done");
    }

    ui::Form* form_;
    ui::DateBox* from_ = new ui::DateBox(
        "txtsdate", {.complete_year = false, .outside = ui::Outside::Accepted, .calendar = false});
    ui::DateBox* to_ = new ui::DateBox(
        "txtldate", {.complete_year = false, .outside = ui::Outside::Accepted, .calendar = false});
    ui::Button* ok_;
};

} // namespace

void add_export_screens(dispatch::Screens& screens) { screens.add("frmexportdata", ui::open<FrmExportData>); }

} // namespace transfer
