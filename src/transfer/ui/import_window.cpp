/*
 * Shows the purchase invoices of the tagged company and brings the current one into the open
 * company, either as a whole purchase or by its sale rates alone. The constructor reads the
 * parties and the invoices once; after that the boxes and F5 narrow the rows already held through
 * filter_list, which also renews the totals and the item lines. The item lines are queried afresh
 * whenever the current invoice changes. Both imports end in mark_imported, which changes the held
 * rows without a new query. The connection to the tagged company may be null, and then the window
 * opens with empty lists and its two import buttons disabled.
 */
#include "core/dates.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/icons.h"
#include "framework/picker.h"
#include "framework/window.h"
#include "lookups/refresh.h"
#include "session/connections.h"
#include "session/prompter.h"
#include "session/session.h"
#include "session/year.h"
#include "transfer/invoice_import.h"
#include "transfer/tagged_invoices.h"
#include "transfer/ui/screens.h"

#include <QHBoxLayout>
#include <QLabel>

namespace transfer {
namespace {

using namespace std::chrono_literals;

// Groups digits by lakh and has room for seven whole digits. The total in show_totals uses a
// picture with one digit more, since it adds up many invoices.
const Picture value_picture{"99,99,999.99"};

/// A column of the invoice list that a heading click orders by one of the list's keys.
ui::Column<TaggedInvoice> ordered(QString heading, auto source, InvoiceOrder order, auto... options) {
    // The cell shows what the source gives, while sorting goes by order_key, so the leading blank
    // of the number or the cut party name has no part in the order. The order is captured by value
    // because the key outlives this call.
    return {std::move(heading), source, ui::Sortable,
            ui::SortKey<TaggedInvoice>{
                [order](const TaggedInvoice& invoice) { return order_key(order, invoice); }},
            options...};
}

// Positions in the list that invoice_columns returns, so both must keep the same order. The
// constructor sorts by rcv_date_column and the tick handler compares with tick_column; a column
// put in on one side alone would shift what these mean.
enum InvoiceColumn {
    tick_column,
    inv_date_column,
    rcv_date_column,
    number_column,
    party_column,
    value_column,
    challan_column,
    imported_column
};

// The challan column is hidden rather than left out when the settings do not ask for it, so the
// positions in InvoiceColumn hold either way.
ui::Columns<TaggedInvoice> invoice_columns(const rows::AskField& ask) {
    return {
        {"Import This", &TaggedInvoice::ticked, ui::Chars{6}},
        ordered("Inv.Date", &TaggedInvoice::invsedt, InvoiceOrder::InvoiceDate, ui::Chars{8}),
        ordered("Rcv.Date", &TaggedInvoice::invrcvdt, InvoiceOrder::ReceiptDate, ui::Chars{8}),
        ordered(
            "Invoice Number", [](const TaggedInvoice& invoice) { return " " + invoice.invno; },
            InvoiceOrder::Number, ui::Chars{16}),
        ordered(
            "Name of The Party", [](const TaggedInvoice& invoice) { return invoice.ledname.left(31); },
            InvoiceOrder::Party, ui::Chars{31}),
        ordered("Inv. Value", &TaggedInvoice::invval, InvoiceOrder::Value, ui::Chars{12}, value_picture),
        ordered(ask.pur_chal_name.trimmed() + " No.", &TaggedInvoice::chalno, InvoiceOrder::Challan,
                ui::Chars{15}, ask.chal_in_purch == 'Y' ? ui::ColumnFlag{} : ui::Hidden),
        {"Imported", &TaggedInvoice::imported, ui::Chars{8}},
    };
}

// Widths and headings come from the settings, with a fallback where those are unset: a prd_cd_len
// of 12 gives 12 characters, while 0 or less gives 8. Note the two kinds of switch: most columns
// show on 'Y', but the batch and the expiry show unless their setting is 1.
ui::Columns<TaggedLine> line_columns(const YearSettings& settings) {
    const rows::AskField& ask = settings.ask;
    const auto shown = [](bool yes) { return yes ? ui::ColumnFlag{} : ui::Hidden; };
    const int code_chars = ask.prd_cd_len > 0 ? ask.prd_cd_len : 8;
    const int name_chars = settings.inf.prod_len > 0 ? settings.inf.prod_len : 25;
    return {
        {ask.prd_cd_name.trimmed().isEmpty() ? "Code" : ask.prd_cd_name.trimmed(), &TaggedLine::prod_code,
         ui::Chars{code_chars}, shown(ask.ask_prd_cd == 'Y')},
        {"Particular", &TaggedLine::item_name, ui::Chars{name_chars}},
        {"Packing", &TaggedLine::packsize, ui::Chars{10}, shown(ask.ask_prod_pack == 'Y')},
        {ask.batch_name.trimmed().isEmpty() ? "Batch" : ask.batch_name.trimmed(), &TaggedLine::batch,
         ui::Chars{12}, shown(ask.ask_batch != 1)},
        {"M.R.P", &TaggedLine::mrp, ui::Chars{8}, Picture{"99999.99"}, shown(ask.ask_mrp == 'Y')},
        {"Exp.", &TaggedLine::exp_dt, ui::Chars{5}, shown(ask.ask_expiry != 1)},
        {"Qnty.", &TaggedLine::quantity, ui::Chars{9}, Picture{"999999.999"}},
        {"Deal", &TaggedLine::freedeal, ui::Chars{8}, shown(ask.ask_pur_deal == 'Y')},
        {"Pur.Price", &TaggedLine::pur_price, ui::Chars{10}, Picture{"9999999.99"}},
        {"Sale Price", &TaggedLine::wh_sl_rate, ui::Chars{10}, Picture{"9999999.99"}},
    };
}

/// The purchase invoices of the tagged company, any one of which can be imported as a purchase here, or have
/// its sale rates taken over into this company's items.
class FrmInvImp2ndComp : public ui::Window {
public:
    // The order of the steps matters: the columns and handlers are set before the rows arrive, and
    // the filter comes last, once there are rows to narrow and to total.
    explicit FrmInvImp2ndComp(const dispatch::Opening& opening)
        : Window(opening), tagged_(session().connections().tagged()) {
        form_ = add_form({.name = "frminv_imp_2ndcomp",
                          .title = tagged_ ? "List of Invoices" : "Company Tag Not Found",
                          .look = ui::Look::PurchaseEntry,
                          .extent = ui::Extent::Full,
                          .escape = ui::Escape::PreviousField});
        lay_out();
        bind_keys();
        if (tagged_) {
            const bool with_customers = session().context().ask.pur_party_list == 1;
            // The place of each detail counts: lay_out reads details 2 and 3, the two address
            // lines, for the labels under the list.
            std::vector<ui::PickRow> parties;
            for (const TaggedParty& party : tagged_parties(*tagged_, with_customers))
                parties.push_back({party.ledcode,
                                   party.ledname,
                                   {party.city_name, party.tin_vat, party.address1, party.address2}});
            party_->set_rows(std::move(parties));
            invoices_->set_rows(create_pur_list(*tagged_, session().side()));
            invoices_->sort_by(ui::SortOrder{rcv_date_column, true});
        }
        buttons_->open->setEnabled(tagged_ != nullptr);
        rates_->setEnabled(tagged_ != nullptr);
        // Brings the starting view, Pending, into force, as the filter is set nowhere but in
        // filter_list. Without a tagged company the call returns at once.
        filter_list();
    }

private:
    void lay_out() {
        const YearSettings& settings = session().context();
        auto* boxes = form_->add(new ui::FieldRows);
        boxes->add("Rcv.Date From :", rcv_from_);
        boxes->beside("To", rcv_to_);
        boxes->beside("Inv.Date From :", inv_from_);
        boxes->beside("To", inv_to_);
        boxes->add("Party Name :", party_);
        boxes->beside("Invoice. No. :", number_);
        boxes->add("Challan No. :", challan_);
        challan_->setVisible(settings.ask.chal_in_purch == 'Y');
        boxes->caption_of(challan_)->setVisible(challan_->isVisible());

        invoices_->set_columns(invoice_columns(settings.ask));
        invoices_->set_heading_sort(ui::HeadingSort::AscendingFirst);
        form_->add(invoices_, 1);
        auto* totals = new QHBoxLayout;
        totals->addWidget(new QLabel("Total :"));
        totals->addWidget(count_);
        totals->addWidget(total_);
        totals->addStretch();
        form_->body().addLayout(totals);
        lines_->set_lines_wanted(5);
        form_->add(lines_);

        // The tile is kept because next_view_shown has to rename it when the view changes.
        view_tile_ = form_->add_hot_key(Qt::Key_F5, view_name(view_), [this] { next_view_shown(); });
        form_->add_to_foot(line_count_);
        party_->describe_in_labels({"LBLADD1", "LBLADD2"}, [](const ui::PickRow& row) {
            return QStringList{row.details.value(2), row.details.value(3)};
        });
        form_->add_to_foot(rates_);
        form_->add_to_foot(buttons_);
        // The shared button group is reused here: its open button becomes the import and its back
        // button the exit.
        buttons_->open->setText("Import");
        buttons_->back->setText("E&xit");
        buttons_->back->setIcon(ui::icon("exit"));
        buttons_->open->on_click([this] { import_current(); });
        buttons_->back->on_click([this] { exit(); });
        rates_->on_click([this] { import_rates_of_current(); });

        form_->chain().set_order(
            {party_, rcv_from_, rcv_to_, invoices_, inv_from_, inv_to_, number_, challan_});
        // Qt's ClickFocus lets the mouse, but not the Tab key, give a widget the focus.
        for (ui::TextField* box : {number_, challan_})
            box->setFocusPolicy(Qt::ClickFocus);
    }

    // Connects the grids and boxes to the methods below. Activating an invoice does the same as
    // the Import button, and moving to another invoice reloads the item lines.
    void bind_keys() {
        ui::FieldChain& chain = form_->chain();
        invoices_->on_activate([this](const TaggedInvoice&) { import_current(); });
        // The row passed in is ignored: show_lines asks the grid for its current row, so that
        // filter_list can call it in the same way.
        invoices_->on_current([this](const TaggedInvoice*) { show_lines(); });
        // The "Imported" box only shows the mark: the first column alone takes a tick.
        invoices_->on_tick([this](TaggedInvoice& invoice, int column) {
            if (column != tick_column)
                return;
            // The tick is changed in the grid's own row through the reference, and nothing here
            // writes it to a database, so it lasts as long as the window's list.
            invoice.ticked = !invoice.ticked;
            invoices_->refresh();
        });
        // Escape steps backwards: from the item lines to the invoices, and from the invoices to
        // the party box.
        chain.on_key(invoices_, Qt::Key_Escape, [this] { party_->setFocus(); });
        chain.on_key(lines_, Qt::Key_Escape, [this] { invoices_->setFocus(); });
        form_->bind(QKeySequence("Alt+X"), [this] { exit(); });

        // Qt emits textChanged for changes made by code as well as for typing, so clearing a box
        // from a handler also narrows the list anew. The textEdited signal used below answers to
        // typing alone.
        connect(party_, &QLineEdit::textChanged, this, [this] { form_->guard([this] { filter_list(); })(); });
        for (QLineEdit* box : {number_, challan_})
            connect(box, &QLineEdit::textChanged, this,
                    [this] { form_->guard([this] { filter_list(); })(); });
        for (ui::DateBox* box : {rcv_from_, rcv_to_, inv_from_, inv_to_})
            connect(box, &QLineEdit::textChanged, this,
                    [this] { form_->guard([this] { filter_list(); })(); });
        // Typing a receipt date starts afresh from the invoice dates.
        connect(rcv_from_, &QLineEdit::textEdited, this, [this] { inv_from_->clear(); });
        // A from-date that is left sets its to-date to the end of its month.
        for (auto [from, to] : {std::pair{rcv_from_, rcv_to_}, std::pair{inv_from_, inv_to_}})
            chain.on_leave(from, [from, to](ui::Leave) {
                // A from-date of 10 February 2023 puts 28 February 2023 in the to-date, replacing
                // what stood there. A from-date that is empty or not valid leaves the to-date as
                // it is.
                if (from->date().isValid())
                    to->set_date(month_end(from->date()));
            });
    }

    // Static, and handed the session, because the member initialisers of the date boxes call it
    // before the constructor's body runs. Starts from the year's rules and then loosens one of
    // them, so that a date outside the year is accepted.
    static ui::DateRules date_rules(const Session& session) {
        ui::DateRules rules = ui::year_rules(session, ui::TypedYear::MovedIn);
        rules.outside = ui::Outside::Accepted;
        return rules;
    }

    // Gathers the boxes and the view into one value. The challan text counts only while its box is
    // visible, so a hidden box cannot narrow the list.
    InvoiceFilter filter() const {
        return {.invno = number_->text(),
                .chalno = challan_->isVisible() ? challan_->text() : QString(),
                .ledcode = party_picked(),
                .rcv_from = rcv_from_->date(),
                .rcv_to = rcv_to_->date(),
                .inv_from = inv_from_->date(),
                .inv_to = inv_to_->date(),
                .view = view_};
    }

    /// The party of the list's highlighted row while the box holds text; -1 for any.
    int party_picked() const {
        // Three outcomes: blank text gives -1, which is any party; text with a highlighted row
        // gives that row's code; text that leads to no row gives 0. The 0 matters, because -1
        // there would open the list to every party while the user is typing a name that does not
        // exist.
        const ui::PickRow* row = party_->list().current();
        return party_->text().trimmed().isEmpty() ? -1 : row ? row->code : 0;
    }

    // The one place where the filter is set, run at the start, on a change in a box and on F5.
    // Totals and item lines depend on the rows shown, so they follow the filter.
    void filter_list() {
        if (!tagged_)
            return;
        // The boxes are read once, into the capture, and not again for each invoice tested. Later
        // changes to them take effect through the next call.
        invoices_->set_filter(
            [filter = filter()](const TaggedInvoice& invoice) { return passes(filter, invoice); });
        show_totals();
        // The first invoice shown becomes the current one, and show_lines is then called outright
        // so that the item grid matches it, or is emptied when the filter leaves no invoice.
        invoices_->set_current_line(0);
        show_lines();
    }

    // Adds up the rows that pass the filter, not the whole list. No invoices leave the count
    // blank, and a sum of zero or below leaves the total blank; twelve invoices read as 12 set
    // right in six places, followed by "Inv."
    void show_totals() {
        const std::vector<TaggedInvoice> shown = invoices_->shown_rows();
        Decimal sum;
        for (const TaggedInvoice& invoice : shown)
            sum += invoice.invval;
        const int count = static_cast<int>(shown.size());
        count_->setText(count > 0 ? QString::number(count).rightJustified(6) + " Inv." : QString());
        total_->setText(sum > 0 ? Picture("9,99,99,999.99").format(sum) : QString());
    }

    void show_lines() {
        const TaggedInvoice* invoice = invoices_->current();
        // Without a connection or a current invoice the lines are an empty list, which clears the
        // grid and the item count instead of leaving those of the previous invoice.
        std::vector<TaggedLine> lines =
            tagged_ && invoice ? invoice_lines(*tagged_, invoice->pno) : std::vector<TaggedLine>{};
        // Counted before the lines are moved into the grid, since a moved vector can no longer be
        // relied on for its size.
        const int count = static_cast<int>(lines.size());
        line_count_->setText(count > 0 ? QString::number(count).rightJustified(3) + " Items" : QString());
        lines_->set_rows(std::move(lines));
    }

    void next_view_shown() {
        // The view has to change first: the message, the tile and the filter are all worked out
        // from it.
        view_ = next_view(view_);
        session().prompter().message(view_message(view_), Icon::information);
        view_tile_->set_description(view_name(view_));
        filter_list();
    }

    // Imports the current invoice as a purchase. The tick plays no part, and an invoice that
    // already has the mark needs a yes before it is taken again.
    void import_current() {
        TaggedInvoice* invoice = invoices_->current();
        if (!invoice || !tagged_)
            return invoices_->setFocus();
        if (invoice->imported && session().prompter().show({.text = "Already Imported! Import Again",
                                                            .icon = Icon::question,
                                                            .buttons = Buttons::yes_no}) != Answer::yes) {
            session().prompter().show(
                {.text = "Not Imported", .icon = Icon::information, .timeout = std::chrono::seconds(3)});
            return;
        }
        // Copied out of the row, so that the steps after the import need not rely on the pointer
        // that the grid gave.
        const int pno = invoice->pno;
        invoices_->setFocus();
        const Imported imported = import_invoice(session().db(), *tagged_, pno);
        // Untagged names end the import here, before the change is announced or the row is marked.
        if (!imported.untagged.isEmpty()) {
            session().prompter().show(
                {.text = imported.untagged, .icon = Icon::stop, .timeout = std::chrono::seconds(3)});
            return;
        }
        // Two numbers are in play: imported.pno goes out with the change, while pno is the tagged
        // company's number and finds the row in the list.
        emit session().document_changed({.kind = 'P', .number = imported.pno});
        lookups::stock_corrected(session());
        mark_imported(pno);
        // Reached after the row has been marked, so a mark that failed shows in this box and not
        // in the list. The purchase itself stands.
        if (!imported.marked)
            session().prompter().stop("The purchase was imported but could not be marked as imported:\n" +
                                      imported.mark_error);
    }

    // Takes the invoice's rates only. The focus returns to the list even when there is no current
    // invoice.
    void import_rates_of_current() {
        const TaggedInvoice* invoice = invoices_->current();
        if (!tagged_)
            return;
        if (invoice) {
            const int pno = invoice->pno;
            const RatesTaken taken = import_rates(session().db(), *tagged_, pno);
            // Each written item is queued first; the catching up and the refresh of the item list
            // then run once for the whole batch, and not at all when nothing was written.
            for (const int item : taken.items)
                lookups::queue_item_change(session().db(), item);
            if (!taken.items.empty()) {
                lookups::catch_up_items(session());
                lookups::upd_tbl(session(), MasterList::item);
            }
            // The mark is set even when some lines were untagged, or when no item was written.
            mark_imported(pno);
            if (!taken.untagged.isEmpty())
                session().prompter().show({.text = taken.untagged.join('\n'),
                                           .icon = Icon::stop,
                                           .timeout = std::chrono::seconds(5)});
        }
        invoices_->setFocus();
    }

    /// Marks the invoice in the list without working the filter out again, so that it stays in view.
    void mark_imported(int pno) {
        // Walks the grid's rows by number, since the pointer held by the caller is not passed on.
        for (TaggedInvoice& row : invoices_->rows())
            if (row.pno == pno)
                row.imported = true;
        // Repaints and no more. In the Pending view the row therefore stays until the next
        // filter_list, as on F5 or a change in a box.
        invoices_->viewport()->update();
    }

    // Null when the session has no tagged connection; the methods that query through it test it
    // first.
    db::Connection* tagged_;
    ui::Form* form_;
    // The tile takes its first name from this value in lay_out, so tile and filter start out
    // alike.
    View view_ = View::Pending;
    // These initialisers run after the base class is built, which is what lets them use session().
    ui::DateBox* rcv_from_ = new ui::DateBox("txtDtFrom", date_rules(session()));
    ui::DateBox* rcv_to_ = new ui::DateBox("txtDtTo", date_rules(session()));
    ui::DateBox* inv_from_ = new ui::DateBox("TXTINVDTFROM", date_rules(session()));
    ui::DateBox* inv_to_ = new ui::DateBox("TXTINVDTTO", date_rules(session()));
    ui::Picker* party_ =
        new ui::Picker("txtParty", {.page = 23, .pages_from_top = true},
                       {.name_chars = 35, .detail_chars = {20, 15}, .shown_when_empty = false});
    ui::TextField* number_ = new ui::TextField("txtInvNo", 15);
    ui::TextField* challan_ = new ui::TextField("TxtChallanNo", 15);
    ui::Grid<TaggedInvoice>* invoices_ = new ui::Grid<TaggedInvoice>("grdPurEdit", {});
    QLabel* count_ = ui::value_label("LBLINVCNT");
    QLabel* total_ = ui::value_label("LBLINVTOTAL");
    ui::Grid<TaggedLine>* lines_ = new ui::Grid<TaggedLine>("grdPur_det", line_columns(session().context()));
    QLabel* line_count_ = ui::value_label("lblnoofprod");
    ui::HotKey* view_tile_ = nullptr;
    ui::Button* rates_ = new ui::Button({"Command1", "Import Rate Only", "refresh"});
    ui::CmdGroup3* buttons_ = new ui::CmdGroup3;
};

} // namespace

// The name given here matches the name of the form that the window adds.
void add_import_screens(dispatch::Screens& screens) {
    screens.add("frminv_imp_2ndcomp", ui::open<FrmInvImp2ndComp>);
}

} // namespace transfer
