#include "drafts/receipts/ui/receipt_window.h"

#include "core/dates.h"
#include "core/failure.h"
#include "core/picture.h"
#include "core/text.h"
#include "drafts/draft.h"
#include "drafts/payment_list.h"
#include "drafts/receipt_numbers.h"
#include "drafts/receipts/money_receipt.h"
#include "drafts/receipts/receipt_list.h"
#include "drafts/receipts/receipt_lookups.h"
#include "drafts/receipts/receipt_sms.h"
#include "drafts/ui/entry_parts.h"
#include "framework/branch_field.h"
#include "framework/date_box.h"
#include "framework/document_window.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/output/output_dialog.h"
#include "framework/picker.h"
#include "lookups/account_lists.h"
#include "lookups/master_lists.h"
#include "lookups/parties.h"
#include "lookups/refresh.h"
#include "messaging/sms.h"
#include "platform/workbook.h"
#include "posting/ui/adjustment_window.h"
#include "session/session.h"
#include "session/setting.h"
#include "session/settings.h"
#include "session/year.h"

#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>

namespace drafts {

namespace {

using posting::AdjustmentRow;

constexpr char amount_picture[] = "99,99,99,999.99";
constexpr char cash_mode = 'C';
/// The rows in view of the list of the accounts received into, where they are many.
constexpr int account_lines = 9;

constexpr ui::ButtonKind quick_save{"cmdS", "", "save", "Just Save the Entry No Continue"};
constexpr ui::ButtonKind party_back{"cmdPback", "P", "back", "Previous Receipt of the Party"};
constexpr ui::ButtonKind party_next{"cmdPnext", "P", "next", "Next Receipt of the Party", true};
constexpr ui::ButtonKind date_back{"cmdDback", "D", "back", "Previous Receipt by Date"};
constexpr ui::ButtonKind date_next{"cmdDnext", "D", "next", "Next Receipt by Date", true};

/// What a step to another receipt compares with the stored row: the seven fields that it asks about.
struct Compared {
    QDate date;
    QString dd_no;
    Decimal amount;
    int paid_by = 0;
    int paid_to = 0;
    QDate dd_date;
    QString bank;

    bool operator==(const Compared&) const = default;
};

class ReceiptWindow : public ui::DocumentWindow {
public:
    explicit ReceiptWindow(const dispatch::Opening& opening)
        : DocumentWindow(opening, spec(opening.session)) {
        lay_out();
        read_lists();
        lookups::follow(session(), this, {MasterList::party}, [this] { read_lists(); });
        // A window of an earlier year passes that year's books, from which the receipt is then read, view
        // only.
        if (db::Connection* books = opening.argument(2).connection(); books && books != &session().db())
            keep_to_year(books);
        clear_document();
        const int number = opening.argument(0).number();
        start(number > 0 ? number : 0);
    }

private:
    /// The texts of a listed receipt, by place.
    enum Text { address, mode_word, instrument, rcpt_no, bare_rcpt_no, place };

    static ui::DocumentSpec spec(Session& session) {
        const auto text = [](Text place) {
            return [place](const ui::ListedDocument& row) { return row.details.value(place); };
        };
        // The receipt number stands on the row of the dates and the year.
        std::vector<ui::ListTextFilter> filters;
        if (session.context().oth.ask_rcptno_rcpt_ent == 'Y')
            filters.push_back(
                {"Receipt No.", "TxtRcptNo", 12,
                 [](const ui::ListedDocument& row, const QString& typed) {
                     return row.details.value(rcpt_no).startsWith(typed, Qt::CaseInsensitive) ||
                            row.details.value(bare_rcpt_no).startsWith(typed, Qt::CaseInsensitive);
                 },
                 true});
        return {.entry = {.name = "FrmDraft",
                          .title = "PAYMENT RECEIVED ENTRY/EDITING",
                          .look = ui::Look::ReceiptVoucher,
                          .extent = ui::Extent::Full,
                          .escape = ui::Escape::PreviousField},
                .list_title = "LIST OF PAYMENTS RECEIVED",
                .dates_caption = "Date From :",
                .dates_between = "To :",
                .dates_fill = ui::RangeFill::MonthEndWhenEmpty,
                .dates_start_empty = true,
                .number_caption = "No.",
                .keeps_opened_order = true,
                // Ctrl+T and its tile delete a receipt.
                .delete_button = false,
                // Back leaves an opened receipt for the list, a new one for a fresh form, and a window opened
                // for one receipt for its caller.
                .back_leaves = true,
                .delete_lines = QStringList{"DELETE", "THIS", "ENTRY"},
                .list_summary =
                    [](const std::vector<ui::ListedDocument>& rows) {
                        Decimal total;
                        for (const ui::ListedDocument& row : rows)
                            total += row.amount;
                        return receipt_list_total(static_cast<int>(rows.size()), total);
                    },
                .list_columns =
                    ui::Columns<ui::ListedDocument>{
                        {" Party Name", &ui::ListedDocument::account, ui::Chars{35}, ui::Sortable,
                         ui::SortKey<ui::ListedDocument>{[](const ui::ListedDocument& row) {
                             return row.account.toUpper() + '\x01' + row.date.toString("yyyyMMdd");
                         }}},
                        // The address orders by the place, then the party and the date.
                        {" Address", text(address), ui::Chars{40}, ui::Sortable,
                         ui::SortKey<ui::ListedDocument>{[](const ui::ListedDocument& row) {
                             return row.details.value(place).toUpper() + '\x01' + row.account.toUpper() +
                                    '\x01' + row.date.toString("yyyyMMdd");
                         }}},
                        {" Mode", text(mode_word), ui::Chars{9}, ui::Sortable},
                        {" Date ", &ui::ListedDocument::date, ui::Chars{8}, ui::Sortable},
                        {"Inst.No.", text(instrument), ui::Chars{10}, ui::Sortable},
                        {" Amount", &ui::ListedDocument::amount, ui::Chars{12}, Picture("9999999.99"),
                         ui::BlankWhenZero, ui::Sortable},
                        {"Rcpt No.", text(rcpt_no), ui::Chars{10}, ui::Sortable}},
                .text_filters = std::move(filters),
                .chooses_year = true};
    }

    Year year() const { return session().year(); }
    /// The year of the receipt on screen: that which the list shows for a stored one, else the open year.
    Year document_year() const { return number() != 0 ? shown_year() : year(); }
    const YearSettings& settings() const { return session().context(); }

    bool asks_salesman() const { return settings().ask.ask_salesman_in_vch == 'Y'; }
    bool asks_number() const { return settings().oth.ask_rcptno_rcpt_ent == 'Y'; }
    bool asks_area() const { return settings().ac.areaincmdrft == 'Y'; }

    // The form.

    void lay_out() {
        auto* header = new ui::FieldRows;
        header->add("Serial No.:", serial_);
        header->beside("Branch :", branch_);
        header->add("Date :", date_);
        header->beside({}, day_);
        header->add("Salesman :", salesman_);
        header->add("Rcpt No. :", rcpt_no_);
        header->beside({}, book_series_);
        header->add("Area :", area_);
        header->add("Payment Mode :", mode_);
        header->beside("Series :", series_);
        header->add("Clearing Date :", clear_date_);
        header->add("Party Name :", party_);
        header->beside("Cur.Balance :", party_balance_);
        header->add("Address :", address_);
        header->add("A/C Affect :", account_);
        header->beside("Cur.Balance :", account_balance_);
        header->add("Amount :", amount_);
        header->add("Draft No :", dd_no_);
        header->add("Date :", dd_date_);
        header->beside({}, dd_day_);
        header->add("Bank Name :", bank_);
        header->add("Remark :", remark_);
        header_ = header;
        header->caption_of(dd_no_)->setObjectName("Label8");
        entry()->add(header);
        entry()->add(grid_, 1);
        entry()->add(summary_);
        // The list of bills is entered by a click alone, which opens the spreading over it.
        grid_->setFocusPolicy(Qt::ClickFocus);

        mode_->set_choices(mode_choices(DraftNature::Receipt));
        // A receipt belongs to a branch: the entry offers no blank for all of them, and starts on the first.
        if (branch_->count() > 0 && branch_->itemData(0).toInt() == 0)
            branch_->removeItem(0);
        show_row(branch_, settings().ac.ask_branch == 'Y');
        show_row(salesman_, asks_salesman());
        show_row(rcpt_no_, asks_number());
        book_series_->setVisible(false);
        show_row(area_, asks_area());
        const std::vector<Choice> series = settings().ask.maintain_bill_series == 'Y'
                                               ? lookups::bill_series(year().db)
                                               : std::vector<Choice>{};
        series_->set_choices(series);
        show_row(series_, !series.empty());
        date_->rules().outside = ui::Outside::Accepted;
        dd_date_->rules().outside = ui::Outside::Accepted;
        clear_date_->rules() = {};
        hook_fields();

        quick_save_ = entry()->add_button(quick_save, [this] { save_and_stay(); });
        steps_ = add_steps(*entry(), {party_back, party_next, date_back, date_next},
                           [this](bool by_party, bool forward) { step(by_party, forward); });
        receipt_output_ = std::make_unique<ui::OutputDialog>(
            session(), ui::OutputSpec{.name = "FrmPrint", .files = {"DDPRN", "DDPRN", "DDPRN"}}, this);
        receipt_output_->set_text_width(79);
        print_key_ = entry()->add_print_key([this] { print_receipt(number(), ui::Purpose::Print); });
        list_output_ = std::make_unique<ui::OutputDialog>(
            session(), ui::OutputSpec{.name = "FrmPrint", .files = {"DDLIST", "DDLIST", "DDLIST"}}, this);
        print_rows_ = list_output_->add_criteria(new ui::FieldRows);
        print_rows_->add({}, what_);
        print_rows_->add("Order :", order_);
        list_output_->set_columns(collection_list_columns(session().db()));
        what_->on_change([this] { take_print_choice(); });
        take_print_choice();
        list()->add_print_key([this] { print_list(ui::Purpose::Print); });
        list()->add_button(ui::cmdexcel, [this] { export_list(); });
        list()->add_button(ui::cmdsms, [this] {
            const ui::ListedDocument* listed = current_listed();
            send_sms(shown_year(), listed ? listed->number : 0);
        });
        list()->add_button(ui::cmdmail, [this] { print_list(ui::Purpose::Mail); });
        lay_out_list_criteria();
    }

    /// Three rows narrow the list: the dates, the receipt number and the year; the party and the document
    /// number; the cash or bank account received into and the branch.
    void lay_out_list_criteria() {
        for (ui::DateBox* box : {list_dates().from_box(), list_dates().to_box()}) {
            box->rules().outside = ui::Outside::Notice;
            box->rules().outside_text = "OutSide Financial Year !";
            box->rules().typed_year = ui::TypedYear::MovedIn;
        }
        ui::FieldRows& criteria = list_criteria();
        criteria.add("Party Name :", list_party_);
        criteria.beside("Doc No. :", list_dd_no_);
        connect(list_dd_no_, &QLineEdit::textChanged, this, [this] { refilter(); });
        criteria.add("Cash/Bank :", list_cash_bank_);
        criteria.beside("Branch :", list_branch_);
        const bool asks_branch = settings().ac.ask_branch == 'Y';
        list_branch_->setVisible(asks_branch);
        criteria.caption_of(list_branch_)->setVisible(asks_branch);
        list_branch_->on_change([this] { refilter(); });
        for (ui::Picker* box : {list_party_, list_cash_bank_})
            list()->chain().on_leave(box, [this, box](ui::Leave leave) {
                refilter();
                if (leave.confirmed() && box->code() != 0)
                    focus_list();
            });
        // A number typed and confirmed goes on to the receipts that it found.
        list()->chain().on_leave(list_dd_no_, [this](ui::Leave leave) {
            if (leave.confirmed() && !list_dd_no_->value().isEmpty())
                focus_list();
        });
        // The receipt number goes on to the receipts that it found, and back to the first date otherwise.
        if (auto* box = list()->findChild<ui::TextField*>("TxtRcptNo"))
            list()->chain().on_leave(box, [this, box](ui::Leave leave) {
                if (leave.confirmed() && !box->value().isEmpty())
                    focus_list();
                else if (leave.by != ui::Leave::Mouse)
                    list_dates().from_box()->setFocus();
            });
        // So does a last date given.
        list()->chain().on_leave(list_dates().to_box(), [this](ui::Leave leave) {
            if (leave.confirmed() && list_dates().to().isValid())
                focus_list();
        });
    }

    /// Another year starts with no dates, party, document or receipt number; the cash or bank account and
    /// the branch stay.
    void year_chosen() override {
        list_dates().set_dates({}, {});
        list_party_->set_code(0);
        list_dd_no_->clear();
        if (auto* box = list()->findChild<ui::TextField*>("TxtRcptNo"))
            box->clear();
    }

    bool lists(const ui::ListedDocument& row) const override {
        const auto names = [&](const ui::Picker* box, std::size_t place) {
            return box->code() == 0 || (row.accounts.size() > place && row.accounts[place] == box->code());
        };
        // The document number narrows the list with every character typed.
        const QString typed = list_dd_no_->value();
        return names(list_party_, 0) && names(list_cash_bank_, 1) &&
               (typed.isEmpty() || row.details.value(instrument).startsWith(typed, Qt::CaseInsensitive)) &&
               (list_branch_->isHidden() || list_branch_->code() <= 0 || row.branch == list_branch_->code());
    }

    void show_row(QWidget* field, bool shown) {
        field->setVisible(shown);
        if (QLabel* caption = header_->caption_of(field))
            caption->setVisible(shown);
    }

    /// The parties, accounts, salesmen and areas that the entry names, from the books of its receipt: the
    /// open year's, or those of the earlier year whose receipt is shown.
    void read_entry_lists(db::Connection* books) {
        entry_books_ = books;
        const Year from = session().year(books);
        parties_ = account_rows(from, lookups::DraftList::ReceivedFrom, true);
        show_parties();
        std::vector<ui::PickRow> accounts = account_rows(from, lookups::DraftList::ReceivedIn, true);
        // A short list of accounts is exactly as high as its rows.
        constexpr int short_list = 14;
        const int rows = static_cast<int>(accounts.size());
        account_->list().set_lines_wanted(rows < short_list ? std::max(rows, 1) : account_lines);
        account_->set_rows(std::move(accounts));
        salesman_->set_rows(receipt_salesmen(from.db));
        area_->set_rows(receipt_areas(from.db));
    }

    void entry_lists_for(const Year& books) {
        db::Connection* wanted = &books.db == &session().db() ? nullptr : &books.db;
        if (wanted != entry_books_)
            read_entry_lists(wanted);
    }

    void read_lists() {
        read_entry_lists(entry_books_);
        received_in_ = account_rows(year(), lookups::DraftList::ReceivedIn, true);
        // The list's party box shows each party's address beside its name.
        std::vector<ui::PickRow> listed_parties;
        for (const lookups::DraftAccount& account :
             lookups::create_party_draft(year(), lookups::DraftList::ReceivedFrom)) {
            const QString street = account.address1.trimmed().left(25).trimmed();
            const QString place = account.city_name.trimmed();
            listed_parties.push_back({account.ledcode,
                                      account.ledname,
                                      {street + (!street.isEmpty() && !place.isEmpty() ? ", " : "") + place,
                                       account.address1, account.address2},
                                      is_alias(account)});
        }
        list_party_->set_rows(std::move(listed_parties));
        list_cash_bank_->set_rows(received_in_);
        if (QCompleter* old = bank_->completer())
            old->deleteLater();
        auto* banks = new QCompleter(known_receipt_banks(year().db), bank_);
        banks->setCaseSensitivity(Qt::CaseInsensitive);
        bank_->setCompleter(banks);
    }

    /// The parties offered: those of the area chosen when the area is asked.
    void show_parties() {
        if (!asks_area()) {
            party_->set_rows(parties_);
            return;
        }
        const int area = area_->code();
        std::vector<ui::PickRow> rows;
        for (const ui::PickRow& row : parties_)
            if (area != 0 && row.details.value(1).toInt() == area)
                rows.push_back(row);
        const int kept = party_->code();
        party_->set_rows(rows);
        party_->set_code(kept);
    }

    // What the fields do.

    void hook_fields() {
        // Under the party and the account lists, the highlighted account's address lines and its licence and
        // tax numbers, one below the other without a gap for those it lacks; beside its box, its balance,
        // also while typing keeps the highlight where it was.
        const BalanceCaption caption = [this](int ledcode) { return balance_caption(ledcode); };
        describe_account(this, party_, party_balance_, true, caption);
        describe_account(this, account_, account_balance_, true, caption);
        ui::FieldChain& chain = entry()->chain();
        connect(date_, &QLineEdit::textChanged, this, [this] { show_day(date_, day_); });
        connect(dd_date_, &QLineEdit::textChanged, this, [this] { show_day(dd_date_, dd_day_); });
        chain.on_enter(date_, [this] {
            if (!date_->date().isValid())
                date_->set_date(settings().inf.currdate);
        });
        chain.check(date_, [this](ui::Leave leave) { return !leave.forward() || date_allowed(); });
        // Esc in the date goes to Back, also where the branch stands before it; Esc on Back goes back to the
        // list from an opened receipt, and out of the window from a new one, as in the payment window.
        escape_by_back(*this, date_, [this] { entry()->back(); });
        chain.check(salesman_, [this](ui::Leave leave) {
            if (leave.forward() && number() == 0)
                propose_from_book();
            return true;
        });
        chain.check(rcpt_no_, [this](ui::Leave leave) { return leave.backward() || number_allowed(); });
        chain.on_leave(area_, [this](ui::Leave leave) {
            if (leave.by != ui::Leave::Esc)
                show_parties();
        });
        // Under the list's party box, the highlighted party's first two address lines.
        describe_listed_party(list_party_);
        mode_->on_change([this] { take_mode(); });
        hold_clear_date(chain, clear_date_, date_);
        // Back from the party and from the clearing date goes straight to the mode.
        for (QWidget* field : std::initializer_list<QWidget*>{party_, clear_date_})
            chain.check(field, [this](ui::Leave leave) {
                if ((leave.by == ui::Leave::Esc || leave.by == ui::Leave::BackTab) && mode_->isEnabled())
                    mode_->setFocus(Qt::BacktabFocusReason);
                return true;
            });
        chain.on_enter(party_, [this] { show_balance(party_, party_balance_); });
        chain.on_leave(party_, [this](ui::Leave) {
            show_balance(party_, party_balance_);
            show_address();
            list_items();
        });
        chain.check(account_, [this](ui::Leave) {
            if (account_->code() != 0 && account_->code() == party_->code()) {
                session().prompter().message("Paid To and Thru Both Can't be same", Icon::stop);
                return false;
            }
            return true;
        });
        chain.on_leave(account_, [this](ui::Leave) { show_balance(account_, account_balance_); });
        require_amount(chain, amount_, session().prompter());
        chain.allow_paste(dd_no_);
        chain.on_key(dd_no_, QKeySequence(Qt::Key_PageUp), [this] { earliest_instrument(); });
        chain.on_enter(dd_date_, [this] {
            if (!dd_date_->date().isValid())
                dd_date_->set_date(settings().inf.currdate);
        });
        chain.check(dd_date_, [this](ui::Leave leave) { return !leave.forward() || within_year(dd_date_); });
        for (ui::TextField* box : {bank_, remark_})
            shows_as_kept(chain, box);
        // Forward from the remark the bill-wise party's amount is spread; then on to Save, or back to the
        // last field typed when the spreading was left backwards.
        chain.on_leave(remark_, [this](ui::Leave leave) {
            if (!leave.forward())
                return;
            if (is_bill_wise() && spread().last_key == Qt::Key_Backtab) {
                (mode_letter() == cash_mode ? static_cast<QWidget*>(amount_) : bank_)->setFocus();
                return;
            }
            focus_save();
        });
        chain.on_enter(grid_, [this] {
            if (mode() != ui::DocumentMode::ViewOnly && party_->code() != 0 && is_bill_wise())
                spread();
            focus_save();
        });
    }

    /// A date outside the year is moved to its nearer end, and the box keeps the focus.
    bool within_year(ui::DateBox* box) {
        const Period period = year().settings.period();
        const QDate date = box->date();
        if (!date.isValid() || (date >= period.from && date <= period.to))
            return true;
        session().prompter().message("Date is Out of Financial Year");
        box->set_date(date < period.from ? period.from : period.to);
        box->setFocus();
        return false;
    }

    bool date_allowed() {
        if (!within_year(date_))
            return false;
        return after_freeze(session().prompter(), freeze_date(year().db, DraftNature::Receipt), date_);
    }

    /// A new receipt of a salesman takes the next number of the book that he was issued last.
    void propose_from_book() {
        book_id_ = 0;
        book_series_->clear();
        book_series_->setVisible(false);
        const std::optional<ReceiptBook> book = latest_book(year().db, salesman_->code());
        if (!book)
            return;
        book_id_ = book->book_id;
        book_series_->setText(book->series.trimmed() + " Series");
        book_series_->setVisible(asks_number());
        rcpt_no_->set_value(next_in_book(year().db, *book));
    }

    bool number_allowed() {
        const std::optional<QString> refusal =
            receipt_number_refusal(year().db, book_id_, rcpt_no_->value(), number());
        if (!refusal)
            return true;
        if (*refusal == "Incorrect Number !")
            session().prompter().notice(*refusal);
        else
            session().prompter().message(*refusal, Icon::stop);
        return false;
    }

    /// The balance as it stands now, read again so that a receipt saved meanwhile counts.
    QString balance_caption(int ledcode) {
        return lookups::current_balance(document_year().db, ledcode, " Rs. ").caption;
    }

    void show_balance(const ui::Picker* field, QLabel* label) {
        drafts::show_balance(field, label, [this](int ledcode) { return balance_caption(ledcode); });
    }

    void show_address() {
        const int party = party_->code();
        if (party == 0) {
            address_->clear();
            return;
        }
        address_->setText(party_address_line(document_year().db, party));
    }

    void earliest_instrument() {
        const QString earliest = drafts::earliest_instrument(year().db, party_->code());
        if (!earliest.isEmpty())
            dd_no_->set_value(earliest);
    }

    char mode_letter() const {
        const QString letter = mode_->value();
        return letter.isEmpty() ? cash_mode : letter.at(0).toLatin1();
    }

    /// Cash is received into the company's cash account, with no instrument.
    void take_mode() {
        const char letter = mode_letter();
        const bool cash = letter == cash_mode;
        if (cash) {
            for (ui::TextField* text : {dd_no_, bank_})
                text->clear();
            dd_date_->set_date({});
            clear_date_->set_date({});
            account_->set_code(settings().ac.cash_ac);
            show_balance(account_, account_balance_);
        } else if (account_->code() == settings().ac.cash_ac && number() == 0) {
            account_->set_code(0);
            account_balance_->clear();
        }
        const bool open = mode() != ui::DocumentMode::ViewOnly;
        for (QWidget* field : std::initializer_list<QWidget*>{account_, dd_no_, dd_date_, bank_, clear_date_})
            field->setEnabled(open && !cash);
        const Mode* shown = mode_of(letter);
        header_->caption_of(dd_no_)->setText(cash || !shown ? QString("Ref.No.:")
                                                            : shown->caption.trimmed() + " No.:");
        if (number() == 0)
            serial_->setText(QString::number(receipt_serial_preview(year(), cash)));
    }

    DocumentKey key() const { return {DocumentKind::Draft, number()}; }

    QString series_name() const {
        return series_->isVisible() ? series_->currentText().trimmed() : QString();
    }

    /// Lists the party's open items and the receipt's own splits, dropping those of a party named before.
    void list_items() {
        const int party = party_->code();
        std::erase_if(tadj_, [&](const AdjustmentRow& row) { return row.ledcode != party; });
        if (party != 0 && is_bill_wise()) {
            const Year year = document_year();
            if (number() != 0)
                posting::chk_adj(year, tadj_, party, key());
            posting::rcpt_adj(year, tadj_, party, key(), series_name());
        }
        show_items();
    }

    void show_items() { show_splits(grid_, summary_, tadj_, key()); }

    bool is_bill_wise() const { return drafts::is_bill_wise(document_year().db, party_->code()); }

    posting::AdjustmentAnswer spread() {
        if (!std::ranges::any_of(tadj_, [&](const AdjustmentRow& row) { return row.document == key(); }))
            list_items();
        const posting::AdjustmentAnswer answer = posting::frmadjustment(
            session(), tadj_,
            {.document = key(), .amount = amount_->value(), .is_receivable = true, .over = grid_});
        show_items();
        return answer;
    }

    /// Save, or Back where the receipt may not be saved.
    void focus_save() {
        for (const char* name : {"cmdSave", "CMDBACK"})
            if (auto* button = entry()->findChild<QWidget*>(name);
                button && button->isVisible() && button->isEnabled()) {
                button->setFocus();
                return;
            }
    }

    // The document.

    Compared compared() const {
        return {date_->date(),    trim_right(dd_no_->text()), amount_->value(), party_->code(),
                account_->code(), dd_date_->date(),           bank_->value()};
    }

    /// Empties what a receipt holds of its own; the date, mode, series, branch, area, salesman and the
    /// receipt book stay for the next receipt.
    void clear_document() override {
        entry_lists_for(year());
        tadj_.clear();
        carried_ = false;
        for (ui::TextField* text : {dd_no_, bank_, remark_})
            text->clear();
        amount_->set_value(0);
        party_->set_code(0);
        account_->set_code(0);
        dd_date_->set_date({});
        for (QLabel* label : {party_balance_, account_balance_, address_, dd_day_, book_series_})
            label->clear();
        // A date that the open year does not hold, as that of an earlier year's receipt shown last, gives way
        // to the working date.
        if (!year().settings.period().contains(date_->date()))
            date_->set_date(settings().inf.currdate);
        for (ui::ChoiceField* choice : {static_cast<ui::ChoiceField*>(branch_), series_})
            if (choice->currentIndex() < 0 && choice->count() > 0)
                choice->setCurrentIndex(0);
        show_day(date_, day_);
        show_row(area_, asks_area());
        take_mode();
        if (!asks_salesman())
            rcpt_no_->set_value(incr_rcpt_no(year().db));
        entry()->band().set_title("PAYMENT RECEIVED ENTRY");
        show_items();
        shown_ = compared();
    }

    std::pair<ui::DocumentMode, QString> load_document(int d_rec_no) override {
        entry_lists_for(document_year());
        const std::optional<StoredDraft> stored = read_draft(document_year().db, d_rec_no);
        // The list holds every nature but a payment's, which another program may have stored.
        if (!stored || stored->dd_nature == static_cast<char>(DraftNature::Payment))
            throw Failure(entry_gone_text(DraftNature::Receipt));
        tadj_.clear();
        serial_->setText(stored->sno);
        date_->set_date(stored->date);
        show_day(date_, day_);
        // A receipt stored without a branch shows none, and keeps none.
        branch_->set_value(stored->br_code, -1);
        // Likewise a receipt stored without a bill series shows none, and keeps none.
        series_->set_value(stored->ser_code, -1);
        mode_->set_value(QString(stored->cash_bank));
        if (asks_area()) {
            // The area of the party, which a party without one does not show.
            const int area = party_area(document_year().db, stored->paid_by);
            area_->set_code(area);
            show_row(area_, area != 0);
            show_parties();
        }
        party_->set_code(stored->paid_by);
        take_mode();
        account_->set_code(stored->paid_to);
        dd_no_->set_value(stored->dd_no.trimmed().isEmpty() ? stored->cheque : stored->dd_no);
        dd_date_->set_date(stored->dd_date);
        carried_ = stored->carried;
        show_day(dd_date_, dd_day_);
        bank_->set_value(stored->bank);
        clear_date_->set_date(stored->clear_date);
        amount_->set_value(stored->amount);
        remark_->set_value(stored->remark);
        salesman_->set_code(stored->mr_code);
        rcpt_no_->set_value(stored->mr_no);
        book_id_ = stored->mr_book_id;
        const std::optional<ReceiptBook> book =
            book_id_ != 0 ? read_book(document_year().db, book_id_) : std::nullopt;
        book_series_->setText(book ? book->series.trimmed() + " Series" : QString());
        book_series_->setVisible(book.has_value() && asks_number());
        show_balance(party_, party_balance_);
        show_balance(account_, account_balance_);
        show_address();
        entry()->band().set_title("PAYMENT RECEIVED EDITING");
        list_items();
        shown_ = compared();
        return stored_mode(shows_earlier_year(), document_year().db, DraftNature::Receipt, session().user(),
                           *stored);
    }

    bool is_changed() const override { return compared() != shown_; }

    Draft typed() const {
        Draft draft{.nature = DraftNature::Receipt,
                    .d_rec_no = number(),
                    .date = date_->date(),
                    .paid_to = account_->code(),
                    .paid_by = party_->code(),
                    .amount = amount_->value(),
                    .mode = mode_letter(),
                    .dd_no = trim_right(dd_no_->text()),
                    .clear_date = clear_date_->date(),
                    .br_code = branch_->isVisible() ? branch_->code() : 0,
                    .remark = remark_->value(),
                    .listed = key()};
        draft.dd_date = dd_date_->date();
        draft.bank = bank_->value();
        draft.ser_code = series_->isVisible() ? series_->code() : 0;
        // A stored receipt keeps the salesman it was taken by, also where salesmen are no longer asked.
        draft.mr_code = salesman_->isVisible() || number() != 0 ? salesman_->code() : 0;
        draft.mr_book_id = book_id_;
        draft.mr_no = rcpt_no_->value();
        return draft;
    }

    /// Refuses what the fields refuse, which Esc or the mouse may have passed by.
    bool check_typed(const Draft& draft) {
        const auto refuse = [this](QWidget* field, const QString& text) {
            session().prompter().message(text, Icon::stop, "Attention !");
            field->setFocus();
            return false;
        };
        // The date's year, lock and freeze are told before what the fields lack.
        // A receipt carried from the year before keeps its dates, as the store keeps them.
        if ((!carried_ && !within_year(date_)) || !may_save_on(draft.date) ||
            !may_save_past_freeze(session().prompter(), year().db, DraftNature::Receipt, draft.date))
            return false;
        if (!draft.date.isValid() || draft.amount.is_zero())
            return false;
        if (draft.paid_by == 0)
            return refuse(party_, "Blank...");
        if (draft.mode == cash_mode && settings().ac.cash_ac == 0)
            return refuse(mode_, "The Cash Account is not set in the Account Settings (Cash A/c)");
        if (draft.mode != cash_mode && draft.paid_to == 0)
            return refuse(account_, "Received In is Empty..");
        // The instrument's date is held to the year as its field holds it, where the mode gives one.
        return carried_ || !dd_date_->isEnabled() || within_year(dd_date_);
    }

    bool save_document() override {
        Draft draft = typed();
        if (!check_typed(draft))
            return false;
        // A number that the user neither sees nor typed is the next one as the save finds it, so that another
        // clerk's receipt saved meanwhile does not stop this one as a duplicate.
        draft.mr_no_unseen = number() == 0 && !asks_number();
        if (is_bill_wise()) {
            draft.split_party = draft.paid_by;
            // The table may still hold another party's items when the party was left by Esc or the mouse.
            if (std::ranges::any_of(tadj_,
                                    [&](const AdjustmentRow& row) { return row.ledcode != draft.paid_by; }))
                list_items();
            if (stepping_ && !splits_fit(draft, tadj_)) {
                session().prompter().stop(splits_unfit);
                return false;
            }
        }
        DraftChange change;
        if (!guarded(session(), [&] { change = save_draft(year(), draft, tadj_); })) {
            if (!stored_still()) {
                leave_gone();
                return false;
            }
            if (draft.split_party != 0) {
                // Another copy may have settled these bills meanwhile: they show what is left on them now.
                posting::list_again(tadj_, key(), [this] { list_items(); });
                show_items();
            }
            date_->setFocus();
            return false;
        }
        const bool is_new = number() == 0;
        if (is_new)
            session().create_master();
        for (const int d_rec_no : change.d_rec_nos)
            session().document_changed({.kind = 'D', .number = d_rec_no, .accounts = change.accounts});
        const int saved = change.d_rec_nos.front();
        if (is_new && settings().ac.auto_sms == 'Y')
            send_sms(year(), saved);
        if (!staying_ && !serves_caller()) {
            offer_print(saved);
            follows_saved_ = is_new;
        }
        return true;
    }

    /// After a save the receipt is printed when the user wants it, or the save is announced.
    void offer_print(int d_rec_no) {
        const QString flags = settings().oth.rcptpos_askmr_chq_prn;
        if (flags.size() < 2 || flags.at(1) != u'Y') {
            session().prompter().show({.text = "  Saved  ",
                                       .icon = Icon::information,
                                       .title = "",
                                       .timeout = std::chrono::seconds(2)});
            return;
        }
        if (!session().prompter().confirm("Print Receipt", "Attention", Answer::no))
            return;
        // At once, with the print settings as they stand.
        const bool narrow = narrow_receipts(settings());
        receipt_output_->print_as_set([this, d_rec_no, narrow](platform::Printout& out) {
            money_receipt(out, year(), d_rec_no, settings(), narrow);
            return true;
        });
    }

    void print_receipt(int d_rec_no, ui::Purpose purpose) {
        if (d_rec_no == 0)
            return;
        const bool narrow = narrow_receipts(settings());
        receipt_output_->run(purpose, [this, d_rec_no, narrow](platform::Printout& out) {
            money_receipt(out, document_year(), d_rec_no, settings(), narrow);
            return true;
        });
    }

    /// Tells the party of a receipt of it, with its dues. Nothing that fails here undoes a save.
    void send_sms(const Year& books, int d_rec_no) {
        const Setting& setting = session().settings().row();
        Prompter& prompter = session().prompter();
        if (setting.smsid.trimmed().isEmpty() || setting.senderid.trimmed().isEmpty()) {
            prompter.message("Invalid ID or Password", Icon::none, "");
            return;
        }
        const QString stored = receipt_template(year().db);
        if (stored.isEmpty()) {
            prompter.message("SMS not set", Icon::none, "");
            return;
        }
        ReceiptSms sms;
        // With no receipt there is nobody to tell.
        if (d_rec_no != 0 && !guarded(prompter, [&] {
                sms = receipt_sms(books, stored, d_rec_no, settings().inf.prn_cname.trimmed());
            }))
            return;
        if (sms.mobile.isEmpty()) {
            prompter.show({.text = "Mobile Number not present",
                           .icon = Icon::stop,
                           .timeout = std::chrono::seconds(2)});
            return;
        }
        if (messaging::send_user_sms(session(), {setting.brax_id, setting.brax_pw}, {sms.mobile, sms.text},
                                     {setting.smsid.trimmed(), setting.smspass,
                                      setting.senderid.trimmed()}) == messaging::SmsOutcome::Refused)
            prompter.message("The SMS to " + sms.mobile + " was not sent.", Icon::warning);
    }

    /// Stores the open receipt and keeps it on screen, as it now stands.
    void save_and_stay() {
        if (mode() != ui::DocumentMode::Saved)
            return;
        staying_ = true;
        const bool saved = save_document();
        staying_ = false;
        if (!saved)
            return;
        QWidget* was = QApplication::focusWidget();
        load_document(number());
        if (was && entry()->isAncestorOf(was))
            was->setFocus();
    }

    /// The receipt after or before the one on screen in the list as it is filtered, by date or of the same
    /// party; 0 for none.
    int neighbour(bool by_party, bool forward) const {
        std::vector<ui::ListedDocument> listed = listed_documents();
        const auto party_of_row = [](const ui::ListedDocument& row) {
            return row.accounts.empty() ? 0 : row.accounts.front();
        };
        // By date, or by party and then date, whatever order the list is shown in.
        std::ranges::sort(listed, {}, [&](const ui::ListedDocument& row) {
            return std::tuple(by_party ? party_of_row(row) : 0, row.date, row.number);
        });
        const auto here = std::ranges::find(listed, number(), &ui::ListedDocument::number);
        if (here == listed.end())
            return 0;
        auto at = here;
        if (forward ? ++at == listed.end() : at == listed.begin())
            return 0;
        if (!forward)
            --at;
        return !by_party || party_of_row(*at) == party_of_row(*here) ? at->number : 0;
    }

    /// Moves to the next or previous receipt. A changed receipt is saved first when the user wants it; a
    /// refused save stays.
    void step(bool by_party, bool forward) {
        const int next = neighbour(by_party, forward);
        if (next == 0) {
            session().prompter().notice("Last Invoice...");
            return;
        }
        // Changes saved on the way are saved as the quick save does: nothing is asked or printed.
        staying_ = stepping_ = true;
        const auto restore = qScopeGuard([this] { staying_ = stepping_ = false; });
        open_document(next);
    }

    /// Whether the receipt on screen, if a stored one, is still stored.
    bool stored_still() const {
        return number() == 0 || read_draft(document_year().db, number()).has_value();
    }

    /// A receipt removed meanwhile leaves the form for the list, which no longer holds it.
    void leave_gone() {
        shown_ = compared();
        new_document();
        if (!serves_caller())
            show_list();
    }

    bool delete_document() override {
        DraftChange change;
        if (!guarded(session(), [&] { change = delete_draft(year(), number(), DraftNature::Receipt); })) {
            if (!stored_still())
                leave_gone();
            return false;
        }
        session().document_changed(
            {.kind = 'D', .number = number(), .accounts = change.accounts, .deleted = true});
        return true;
    }

    /// Cancels or resumes the receipt on screen, as its stored row stands: one cancelled meanwhile by another
    /// clerk is not resumed by a Cancel.
    void cancel_or_resume_shown() {
        if (number() == 0)
            return;
        const bool shown_cancelled = reason() == "Cancelled";
        if (mode() != ui::DocumentMode::Saved && !shown_cancelled)
            return;
        const std::optional<StoredDraft> stored = read_draft(year().db, number());
        if (!stored) {
            session().prompter().stop(entry_gone_text(DraftNature::Receipt));
            return leave_gone();
        }
        const bool cancelled = stored->is_cancelled();
        if (cancelled != shown_cancelled)
            return;
        if (!session().prompter().frmmsgbox3({cancelled ? "RESUME" : "CANCEL", "THIS", "ENTRY"}))
            return;
        DraftChange change;
        if (!guarded(session(), [&] { change = cancel_or_resume(year(), number(), DraftNature::Receipt); })) {
            if (!stored_still())
                leave_gone();
            return;
        }
        session().document_changed({.kind = 'D', .number = number(), .accounts = change.accounts});
        session().prompter().show({.text = cancelled ? "RESUMED" : "CANCELLED",
                                   .icon = Icon::information,
                                   .timeout = std::chrono::seconds(2)});
        shown_ = compared();
        show_list();
    }

    void mode_changed() override {
        const bool open = mode() != ui::DocumentMode::ViewOnly;
        for (QWidget* field : std::initializer_list<QWidget*>{date_, branch_, salesman_, rcpt_no_, area_,
                                                              mode_, series_, clear_date_, party_, account_,
                                                              amount_, dd_no_, dd_date_, bank_, remark_})
            field->setEnabled(open);
        if (open)
            take_mode();
        delete_key_->setVisible(mode() == ui::DocumentMode::Saved);
        quick_save_->setVisible(mode() == ui::DocumentMode::Saved);
        // Each step is offered only where a receipt lies in its direction.
        for (std::size_t at = 0; at < steps_.size(); ++at) {
            steps_[at]->setVisible(number() != 0);
            steps_[at]->setEnabled(number() != 0 && neighbour(at < 2, at % 2 == 1) != 0);
        }
        print_key_->setVisible(number() != 0);
        cancel_key_->setVisible(number() != 0 &&
                                (mode() == ui::DocumentMode::Saved || reason() == "Cancelled"));
        cancel_key_->set_description(reason() == "Cancelled" ? "Resume" : "Cancel");
    }

    std::vector<ui::ListedDocument> list_documents(QDate from, QDate to) override {
        std::vector<ui::ListedDocument> listed;
        for (const ListedReceipt& receipt : read_receipts(shown_year(), from, to))
            listed.push_back(
                {.number = receipt.d_rec_no,
                 .date = receipt.date,
                 .reference = receipt.reference(),
                 .account = receipt.ledname,
                 .accounts = {receipt.paid_by, receipt.paid_to},
                 .amount = receipt.amount,
                 .branch = receipt.br_code,
                 .details = {
                     receipt.fuladd(), receipt.dd_status == 'X' ? QString("Cancelled") : receipt.mode(),
                     receipt.dd_no.trimmed().isEmpty() ? receipt.cheque.trimmed() : receipt.dd_no.trimmed(),
                     receipt.rcpt_no(), receipt.mr_no.trimmed(), receipt.city_name.trimmed()}});
        return listed;
    }

    std::vector<int> listed_numbers() const {
        std::vector<int> numbers;
        for (const ui::ListedDocument& listed : listed_documents())
            numbers.push_back(listed.number);
        return numbers;
    }

    bool prints_list() const { return what_->index() == 1; }

    /// The money receipt has a layout of its own: the columns and the order are the list's alone.
    void take_print_choice() {
        constexpr int receipt_width = 79;
        list_output_->offer_columns(prints_list(), receipt_width);
        order_->setVisible(prints_list());
        if (QLabel* caption = print_rows_->caption_of(order_))
            caption->setVisible(prints_list());
        const QString file = prints_list() ? "DDLIST" : "DDPRN";
        list_output_->set_files({file, file, file});
    }

    /// Prints the highlighted receipt ("Draft") or the list as it is filtered ("List").
    void print_list(ui::Purpose purpose) {
        const std::vector<int> numbers = listed_numbers();
        const ui::ListedDocument* current = current_listed();
        const int highlighted = current ? current->number : 0;
        order_->set_index(static_cast<int>(proposed_order(list_output_->columns())));
        list_output_->run(purpose, [&](platform::Printout& out) {
            if (!prints_list()) {
                if (highlighted == 0)
                    return false;
                money_receipt(out, shown_year(), highlighted, settings(), narrow_receipts(settings()));
                return true;
            }
            print_collection_list(out, shown_year(), numbers, list_output_->columns(),
                                  static_cast<CollectionOrder>(order_->index()),
                                  settings().oth.dd_rcvd_edt_prn_hd, list_criteria_text());
            return true;
        });
    }

    /// What the printed list names of the list's narrowing: its dates and the cash or bank account.
    QString list_criteria_text() const {
        const ui::PickRow* chosen = list_cash_bank_->code() != 0 ? list_cash_bank_->row() : nullptr;
        return collection_criteria(list_dates().from(), list_dates().to(), chosen ? chosen->name : QString());
    }

    void export_list() {
        const ui::ExportFormat format = ui::frmexport(session(), this);
        if (format == ui::ExportFormat::Excel)
            ui::export_workbook(session(), collection_workbook(shown_year(), listed_numbers(), settings()),
                                "DDLIST");
        else if (const auto purpose = ui::purpose_of(format))
            print_list(*purpose);
    }

    /// New starts at the branch or the date; the receipt after a saved one, which keeps both, at the
    /// salesman, the receipt number or the mode.
    void focus_header() override {
        if (std::exchange(follows_saved_, false)) {
            for (QWidget* field : std::initializer_list<QWidget*>{salesman_, rcpt_no_, mode_})
                if (field->isVisible() && field->isEnabled())
                    return field->setFocus();
        }
        branch_->isVisible() ? branch_->setFocus() : date_->setFocus();
    }
    /// An opened receipt starts at its date, past the branch.
    void focus_body() override { date_->setFocus(); }

    QLabel* serial_ = ui::value_label("lblSno");
    ui::BranchField* branch_ = new ui::BranchField(session(), "");
    ui::DateBox* date_ = new ui::DateBox("txtDate", ui::year_rules(session()));
    QLabel* day_ = ui::value_label("lblDay", {}, false);
    ui::Picker* salesman_ = new ui::Picker("TxtMr_name", {.page = 22, .pages_from_top = true});
    ui::TextField* rcpt_no_ = new ui::TextField("TxtRcpt_no", 35, ui::Typing::Upper);
    QLabel* book_series_ = ui::value_label("TxtBookSeries");
    ui::Picker* area_ = new ui::Picker("TxtArea", {.page = 22, .pages_from_top = true});
    ui::ChoiceField* mode_ = new ui::ChoiceField("cboPaidThru");
    ui::ChoiceField* series_ = new ui::ChoiceField("cboBill_ser");
    ui::DateBox* clear_date_ = new ui::DateBox("TxtClearingDate");
    ui::Picker* party_ = new ui::Picker("txtPaidBy", {.page = 22, .pages_from_top = true},
                                        {.name_chars = 35, .detail_chars = {15}});
    QLabel* party_balance_ = ui::value_label("LblCurBal");
    QLabel* address_ = ui::value_label("TxtAddress", {}, false);
    ui::Picker* account_ = new ui::Picker("txtPaidThru", {.page = 22, .pages_from_top = true},
                                          {.name_chars = 35, .detail_chars = {15}});
    QLabel* account_balance_ = ui::value_label("LblCurBal1");
    ui::NumberField* amount_ = new ui::NumberField("txtAmount", {.digits = 8, .blank_when_zero = true});
    ui::TextField* dd_no_ = new ui::TextField("txtDraftNo", 23, ui::Typing::Upper);
    ui::DateBox* dd_date_ = new ui::DateBox("txtDDdate", ui::year_rules(session()));
    QLabel* dd_day_ = ui::value_label("lblDay1", {}, false);
    ui::TextField* bank_ = new ui::TextField("txtBankName", 35, ui::Typing::Upper);
    ui::TextField* remark_ = new ui::TextField("edtRemark", 100);
    ui::Picker* list_party_ = new ui::Picker("txtParty", {.page = 27, .pages_from_top = true},
                                             {.name_chars = 35, .detail_chars = {40}});
    bool carried_ = false; ///< the receipt on screen was carried from the previous year
    ui::TextField* list_dd_no_ = new ui::TextField("txtDDNo", 12, ui::Typing::Upper);
    ui::BranchField* list_branch_ = new ui::BranchField(session());
    ui::Picker* list_cash_bank_ = new ui::Picker("TxtCashBank", {.page = 27, .pages_from_top = true});
    ui::Grid<AdjustmentRow>* grid_ = new ui::Grid<AdjustmentRow>(
        "GrdAdjustment",
        {{"Ref.No.", &AdjustmentRow::dues_natur, ui::Chars{16}},
         {"Date",
          [](const AdjustmentRow& row) {
              return row.is_advance() ? QString(" ADVANCE") : row.date.toString("dd/MM/yy");
          },
          ui::Chars{9}},
         {"Bill Amount ", &AdjustmentRow::bill_amt, Picture(amount_picture), ui::BlankWhenZero, ui::Summed},
         {"Paid Amount ", &AdjustmentRow::paid_amt, Picture(amount_picture), ui::BlankWhenZero, ui::Summed},
         {"Rest Amount ", &AdjustmentRow::rest_amt, Picture(amount_picture), ui::BlankWhenZero, ui::Summed},
         {"Amount ", &AdjustmentRow::amount, Picture(amount_picture), ui::BlankWhenZero, ui::Summed}});
    QLabel* summary_ = ui::value_label("lblAdjSummary", {}, false);
    ui::FieldRows* header_ = nullptr;
    ui::HotKey* delete_key_ = entry()->add_hot_key(QKeySequence("Ctrl+T"), "Delete", [this] { remove(); });
    ui::HotKey* cancel_key_ =
        entry()->add_hot_key(QKeySequence("Ctrl+X"), "Cancel", [this] { cancel_or_resume_shown(); });

    std::unique_ptr<ui::OutputDialog> receipt_output_;
    std::unique_ptr<ui::OutputDialog> list_output_;
    ui::OptionField* what_ = new ui::OptionField("Optiongroup1", {{"Draft", 0}, {"List", 1}});
    ui::OptionField* order_ = new ui::OptionField("Optiongroup2", {{"Date", 0}, {"Party", 1}, {"Bank", 2}});
    ui::FieldRows* print_rows_ = nullptr;
    ui::HotKey* print_key_ = nullptr;
    std::vector<ui::Button*> steps_;
    ui::Button* quick_save_ = nullptr;
    std::vector<ui::PickRow> parties_;
    std::vector<ui::PickRow> received_in_;  ///< the open year's cash and bank accounts, which the list offers
    db::Connection* entry_books_ = nullptr; ///< of the entry's lists; null for the open year
    posting::AdjustmentTable tadj_;
    Compared shown_;
    int book_id_ = 0;
    bool staying_ = false;
    bool stepping_ = false;      ///< a step to the next or previous receipt leaves the one on screen
    bool follows_saved_ = false; ///< the entry is cleared for the receipt after a new one saved
};

} // namespace

void frmdraftfromparty(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<ReceiptWindow>(opening));
}

} // namespace drafts
