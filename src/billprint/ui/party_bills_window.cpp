#include "billprint/documents/party_bills.h"
#include "billprint/engine/loaders.h"
#include "billprint/ui/document_prints.h"
#include "billprint/ui/windows.h"
#include "core/text.h"
#include "framework/buttons.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/picker.h"
#include "framework/window.h"
#include "session/session.h"

namespace billprint {

namespace {

constexpr ui::ButtonKind cmdack{"cmdAck", "&Acknowledgement", "print",
                                "Print the acknowledgement of the ticked bills"};
constexpr ui::ButtonKind cmddues{"cmdDues", "&Dues Slip", "print", "Print the dues slip of the ticked bills"};
constexpr ui::ButtonKind cmdform22{"cmdForm22", "&Form 22", "print",
                                   "Print Form 22 of the current vehicle bill"};

/// A bill of the party with its tick.
struct ListedBill {
    bool ticked = false;
    PartyBillLine bill;
};

const ui::Columns<ListedBill> bill_columns{
    {"", &ListedBill::ticked, ui::Chars{3}},
    {"Bill No.", [](const ListedBill& row) { return row.bill.bill_no; }, ui::Chars{16}},
    {"Date", [](const ListedBill& row) { return row.bill.date; }, ui::Chars{10}},
    {"Due Date", [](const ListedBill& row) { return row.bill.due_date; }, ui::Chars{10}},
    {"Cases", [](const ListedBill& row) { return row.bill.cases; }, ui::Chars{8}},
    {"Total", [](const ListedBill& row) { return row.bill.total; }, ui::Chars{14},
     Picture{"99,99,99,999.99"}},
    {"Open", [](const ListedBill& row) { return row.bill.open; }, ui::Chars{14}, Picture{"99,99,99,999.99"}},
};

/// A party's sale bills of a period, from which its acknowledgement, its dues slip and the Form 22 of a
/// vehicle bill are printed.
class PartyBillsWindow : public ui::Window {
public:
    explicit PartyBillsWindow(const dispatch::Opening& opening) : Window(opening) {
        ui::Form* form =
            add_form({"frmpartybills", "PARTY'S BILLS", ui::Look::StockStatement, ui::Extent::Full});
        auto* rows = form->add(new ui::FieldRows);
        rows->add("Party :", party_);
        rows->add("Date From", dates_);
        form->add(grid_, 1);
        form->add(total_);
        party_->set_rows(trading_parties(session().db()));
        form->chain().on_leave(party_, [this](ui::Leave) { list(); });
        form->chain().on_leave(dates_->to_box(), [this](ui::Leave) { list(); });
        grid_->on_tick([this](ListedBill& row, int) {
            row.ticked = !row.ticked;
            refresh();
        });
        form->bind(QKeySequence("Ctrl+A"), [this] { tick_all(); });
        form->add_button(cmdack, [this] { acknowledgement(); });
        form->add_button(cmddues, [this] { dues_slip(); });
        form->add_button(cmdform22, [this] { form22(); });
        form->add_button(ui::cmdexit, [this] { exit(); });
        const Period year = session().context().period();
        dates_->set_dates(year.from, std::min(year.to, QDate::currentDate()));
        show_form(form);
    }

private:
    void list() {
        const int party = party_->code();
        if (party == 0 ||
            (party == listed_party_ && dates_->from() == listed_from_ && dates_->to() == listed_to_))
            return;
        listed_party_ = party;
        listed_from_ = dates_->from();
        listed_to_ = dates_->to();
        std::vector<ListedBill> bills;
        for (auto& bill : party_bills(session().year(), party, listed_from_, listed_to_))
            bills.push_back({bill.open > 0, std::move(bill)});
        grid_->set_rows(std::move(bills));
        refresh();
    }

    void refresh() {
        grid_->refresh();
        Decimal ticked;
        int count = 0;
        for (const auto& row : grid_->rows())
            if (row.ticked) {
                ticked += row.bill.total;
                ++count;
            }
        total_->setText(
            QString("Ticked: %1 bills, %2").arg(count).arg(Picture("99,99,99,999.99").trimmed(ticked)));
    }

    void tick_all() {
        auto& rows = grid_->rows();
        const bool all =
            std::all_of(rows.begin(), rows.end(), [](const ListedBill& bill) { return bill.ticked; });
        for (auto& bill : rows)
            bill.ticked = !all;
        refresh();
    }

    PartyBillsDocument bills(bool ticked_only) const {
        PartyBillsDocument document{listed_party_, QDate::currentDate(), 0, {}};
        for (const auto& [ticked, bill] : grid_->rows())
            if (ticked || !ticked_only)
                document.bills.push_back(
                    {bill.order_no, bill.bill_no, bill.date, bill.due_on, listed_party_, bill.total, ticked});
        return document;
    }

    void acknowledgement() {
        if (grid_->rows().empty())
            return;
        print_with_choices(session(), this,
                           {{Kind::Acknowledgement, listed_party_, {}, Source::Saved, bills(false)}});
    }

    void dues_slip() {
        PartyBillsDocument slip = bills(true);
        if (slip.bills.empty()) {
            session().prompter().message("No Bill Ticked");
            return;
        }
        const auto choices = ask_print_choices(session(), this);
        if (!choices)
            return;
        slip.dsno = next_dues_slip_number(session().db(), !choices->preview);
        const QString number = QString::number(slip.dsno);
        print_chosen(session(), this,
                     {{Kind::DuesSlip, listed_party_, number, Source::Saved, std::move(slip)}}, *choices);
    }

    void form22() {
        const ListedBill* row = grid_->current();
        if (!row)
            return;
        const PartyBillLine* bill = &row->bill;
        if (bill->sale_type != "V") {
            session().prompter().message("Form 22 is printed for vehicle bills only");
            return;
        }
        std::optional<Document> document;
        if (!ui::guarded(this, [&] {
                document = load_document(session().year(), Kind::Form22, bill->order_no, bill->bill_no);
            }))
            return;
        print_with_choices(session(), this, {std::move(*document)});
    }

    ui::Picker* party_ = new ui::Picker("txtParty", {.length = 35});
    ui::DateRange* dates_ = new ui::DateRange(ui::year_rules(session()), ui::RangeFill::Nothing);
    ui::Grid<ListedBill>* grid_ = new ui::Grid<ListedBill>("grdBills", bill_columns);
    QLabel* total_ = ui::value_label("lblTicked");
    int listed_party_ = 0;
    QDate listed_from_, listed_to_;
};

} // namespace

void frmpartybills(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<PartyBillsWindow>(opening));
}

} // namespace billprint
