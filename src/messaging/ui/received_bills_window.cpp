#include "framework/grid.h"
#include "framework/window.h"
#include "messaging/received_bills.h"
#include "messaging/ui/screens.h"
#include "session/session.h"

namespace messaging {
namespace {

constexpr int row_height = 60;

const ui::Columns<ReceivedBill> bill_columns{
    {"Date", &ReceivedBill::mdate, ui::Chars{12}, ui::Wrapped},
    {"From", &ReceivedBill::mfrom, ui::Chars{12}, ui::Wrapped},
    {"Subject", &ReceivedBill::msubject, ui::Chars{20}, ui::Wrapped},
    {"File", [](const ReceivedBill&) { return QString("Download File"); }, ui::Chars{25}, ui::AsButton,
     ui::AlignCentre},
    {"Message", &ReceivedBill::mmsg, ui::Chars{50}, ui::Wrapped},
};

/// The bills that other users have posted to this one, each with a button that fetches it for import.
class FrmBillMail : public ui::Window {
public:
    explicit FrmBillMail(const dispatch::Opening& opening) : Window(opening) {
        auto* form = add_form({.name = "frmbillmail", .title = "Mailed Bills", .extent = ui::Extent::Full});
        auto* bills = form->add(new ui::Grid<ReceivedBill>("grdBills", bill_columns), 1);
        form->add_button({"cmdExit", "E&xit", "exit"}, [this] { exit(); });

        bills->set_display({.row_height = row_height, .lines = ui::GridLines::Both});
        bills->set_rows(fetch_received_bills(session()));
        bills->on_activate([this](const ReceivedBill& bill) { download(bill); });
    }

private:
    void download(const ReceivedBill& bill) {
        if (const QString file = download_for_import(session(), bill); !file.isEmpty())
            session().menu_prog({"OTH_PARTY_INV_IMPORT", file});
    }
};

} // namespace

void add_screens(dispatch::Screens& screens) { screens.add("frmbillmail", ui::open<FrmBillMail>); }

} // namespace messaging
