#include "drafts/ui/payment_window.h"

#include "core/failure.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/groups.h"
#include "drafts/advice_letter.h"
#include "drafts/draft.h"
#include "drafts/list_print.h"
#include "drafts/payment_list.h"
#include "drafts/sms.h"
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
#include "framework/theme.h"
#include "lookups/account_lists.h"
#include "lookups/parties.h"
#include "lookups/refresh.h"
#include "messaging/sms.h"
#include "platform/workbook.h"
#include "posting/ui/adjustment_window.h"
#include "session/colours.h"
#include "session/document_save.h"
#include "session/session.h"
#include "session/setting.h"
#include "session/settings.h"
#include "session/year.h"

#include <QApplication>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace drafts {

namespace {

using posting::AdjustmentRow;

constexpr char amount_picture[] = "99,99,99,999.99";

constexpr ui::ButtonKind quick_save{"cmdS", "", "save", "Just Save the Entry No Continue"};

// The steps to the previous and next payment of the same party, and by date.
constexpr ui::ButtonKind party_back{"cmdPback", "P", "back", "Previous Payment of the Party"};
constexpr ui::ButtonKind party_next{"cmdPnext", "P", "next", "Next Payment of the Party", true};
constexpr ui::ButtonKind date_back{"cmdDback", "D", "back", "Previous Payment by Date"};
constexpr ui::ButtonKind date_next{"cmdDnext", "D", "next", "Next Payment by Date", true};

constexpr ui::ButtonKind cmd_mail{"CMDSEND", "&Mail", "mail", "Send Report Via Mail"};
constexpr ui::ButtonKind cmd_cheque_print{"cmdChqPrint", "Che&que Print", "print", "Print the Cheque"};

/// What the list keeps of a payment beside the framework's own fields, by place in `details`.
enum Detail { mode_detail, cheque_detail, count_detail, total_detail, dd_no_detail };

ui::Columns<ui::ListedDocument> payment_columns(bool blank) {
    using ui::ListedDocument;
    const auto detail = [](Detail at) {
        return [at](const ListedDocument& row) { return row.details.value(at); };
    };
    // Blank cheques are neither counted nor summed, and have no mode of their own.
    const auto in_payments = blank ? ui::Hidden : ui::ColumnFlag{};
    return {
        {" Party Name", &ListedDocument::account, ui::Chars{32}, ui::Sortable},
        {" Mode", detail(mode_detail), ui::Chars{8}, in_payments},
        {" Date ", &ListedDocument::date, ui::Chars{8}, ui::Sortable},
        {" Cheque No.", detail(cheque_detail), ui::Chars{10}, ui::Sortable},
        {"Amount ", &ListedDocument::amount, ui::Chars{13}, Picture("999,99,999.99"), ui::BlankWhenZero,
         ui::Sortable, ui::Summed},
        {"#Pymt", detail(count_detail), ui::Chars{4}, ui::AlignCentre, in_payments},
        {"Total Paid ", detail(total_detail), ui::Chars{15}, ui::AlignRight, in_payments},
    };
}

QString list_totals(const std::vector<ui::ListedDocument>& shown) {
    return "Total :" + Picture("9,999").format(static_cast<int>(shown.size())) + " Entries";
}

/// What the fields hold, to tell whether the user changed the payment: the seven that a move asks about.
struct Compared {
    QDate date;
    QString dd_no;
    QString cheque;
    Decimal amount;
    Decimal commission;
    int paid_to = 0;
    int paid_by = 0;

    bool operator==(const Compared&) const = default;
};

/// The year's days, which the window itself keeps the date to.
ui::DateRules entry_date_rules(const Session& session) {
    ui::DateRules rules = ui::year_rules(session);
    rules.outside = ui::Outside::Accepted;
    return rules;
}

class PaymentWindow : public ui::DocumentWindow {
public:
    PaymentWindow(const dispatch::Opening& opening, bool blank)
        : DocumentWindow(opening, spec(opening.session, blank)), blank_(blank) {
        lay_out();
        read_lists();
        lookups::follow(session(), this, {MasterList::party}, [this] { read_lists(); });
        // A window that opens a payment of an earlier year passes that year's books, which this window then
        // keeps to.
        if (db::Connection* books = opening.argument(2).connection(); books && books != &session().db())
            keep_to_year(books);
        clear_document();
        const int number = opening.argument(0).number();
        start(number > 0 ? number : 0);
    }

private:
    static ui::DocumentSpec spec(Session& session, bool blank) {
        std::vector<ui::PickRow> accounts;
        for (const lookups::DraftAccount& account :
             lookups::create_party_draft(session.year(), lookups::DraftList::PaidTo))
            accounts.push_back({account.ledcode, account.ledname, {account.city_name}});
        const QString kind = blank ? "BLANK CHEQUE" : "PAYMENT";
        const auto begins = [](Detail detail) {
            return [detail](const ui::ListedDocument& row, const QString& typed) {
                return row.details.value(detail).startsWith(typed);
            };
        };
        return {.entry = {.name = "frmDraft",
                          .title = kind + " ENTRY/EDITING (To Supplier)",
                          .look = ui::Look::Other,
                          .extent = ui::Extent::Full,
                          .escape = ui::Escape::PreviousField},
                .list_title = blank ? "List of Blank Cheque (To Supplier)" : "List of Payments (To Supplier)",
                .dates_caption = "Date From :",
                .dates_between = "To :",
                .dates_fill = ui::RangeFill::MonthEndWhenEmpty,
                // The dates start empty, for the whole year.
                .dates_start_empty = true,
                // Esc steps back through the criteria; from the first date it leaves the list.
                .list_escape = ui::Escape::PreviousField,
                .account_caption = "Party Name :",
                .account_rows = std::move(accounts),
                .account_layout = {.name_chars = 35, .detail_chars = {20}},
                .account_rules = {.page = 27, .pages_from_top = true},
                .number_caption = "No.",
                // The list comes back in the order in which a payment was last opened from it.
                .keeps_opened_order = true,
                // Ctrl+T and its tile delete a payment.
                .delete_button = false,
                // Back leaves an opened payment for the list.
                .back_leaves = true,
                .delete_lines = QStringList{"DELETE", "THIS", "ENTRY"},
                .list_summary = list_totals,
                .list_columns = payment_columns(blank),
                // Newest first.
                .list_order = ui::SortOrder{2, true},
                .text_filters = {{"Draft No. :", "txtDDNo", 12, begins(dd_no_detail)},
                                 {"Cheque No. :", "TXTCHQNO", 12, begins(cheque_detail), true}},
                .chooses_year = true,
                .year_caption = {},
                // Dates given for one year stay when another is chosen, and then match none of its payments.
                .year_keeps_dates = true};
    }

    Year year() const { return session().year(); }

    // The form.

    void lay_out() {
        auto* header = new ui::FieldRows;
        header->add("Serial No.:", serial_);
        header->add("Date :", date_);
        header->beside({}, day_);
        header->add("Paid To :", paid_to_);
        header->beside("Cur.Balance", to_balance_);
        header->add("Paid Thru :", paid_thru_);
        header->beside("Cur.Balance", thru_balance_);
        header->add("By :", mode_);
        header->beside("Branch :", branch_);
        header->add("Cheque No :", cheque_);
        header->beside("To : ", cheque_to_);
        header->beside({}, repeat_note_);
        header->add("Draft No :", dd_no_);
        header->beside({}, purchases_);
        purchases_->setFocusPolicy(Qt::NoFocus);
        purchases_->hide();
        header->add("Clearing Date :", clear_date_);
        header->beside({}, cleared_);
        header->add("Amount :", amount_);
        header->beside({}, cheque_total_);
        header->add("Commission :", commission_);
        header->beside({}, total_);
        header->add("Remark :", remark_);
        header_ = header;
        entry()->add(header);
        entry()->add(grid_, 1);
        entry()->add(summary_);
        grid_->setFocusPolicy(Qt::NoFocus);
        // The bills wear the colours of the sale entry's lines, as the adjustment does.
        grid_->wear(std::make_shared<const ui::Scheme>(ui::scheme(session(), ui::Look::Sale)));

        mode_->set_choices(blank_ ? std::vector<Choice>{mode_choices(DraftNature::Payment)[1]}
                                  : mode_choices(DraftNature::Payment));
        const bool asks_branch = session().context().ac.ask_branch == 'Y';
        // A payment belongs to a branch: the entry offers no blank for all of them, and starts on the first;
        // clearing the form leaves the branch last shown.
        if (branch_->count() > 0 && branch_->itemData(0).toInt() == 0)
            branch_->removeItem(0);
        branch_->setVisible(asks_branch);
        header->caption_of(branch_)->setVisible(asks_branch);
        cheque_to_->setVisible(blank_);
        header->caption_of(cheque_to_)->setVisible(blank_);
        header->add("Cheque Status :", status_);
        status_->setVisible(false);
        header->caption_of(status_)->setVisible(false);
        status_->on_change([this] { show_realised(); });
        if (blank_) {
            show_realised();
            // Without the grid the fields keep to the top of the form.
            entry()->body().addStretch(1);
        }
        hook_fields();
        quick_save_ = entry()->add_button(quick_save, [this] { save_and_stay(); });
        steps_ = add_steps(*entry(), {party_back, party_next, date_back, date_next},
                           [this](bool by_party, bool forward) { step(by_party, forward); });
        list_output_ = std::make_unique<ui::OutputDialog>(
            session(), ui::OutputSpec{.name = "FrmPrint", .files = {"DDLIST", "DDLIST", "DDLIST"}}, this);
        auto* print_rows = list_output_->add_criteria(new ui::FieldRows);
        print_rows->add("Print :", print_mode_);
        print_mode_->on_change([this] { take_print_mode(); });
        list_output_->set_columns(payment_list_columns(session().db()));
        print_mode_->set_value(2);
        list()->add_print_key([this] {
            // The print key starts at the list each time.
            print_mode_->set_value(2);
            take_print_mode();
            print_list();
        });
        list()->add_button(ui::cmdexcel, [this] { export_list(); });
        list()->add_button(cmd_mail, [this] { print_list(ui::Purpose::Mail); });
        if (!blank_)
            list()->add_button(ui::cmdsms, [this] { send_sms(); });
        cheque_print_ = list()->add_button(cmd_cheque_print, [this] { print_listed_cheque(); });
        lay_out_criteria();
        // The list's form is the window's inner one, with a background of its own.
        ui::Scheme inner = list()->scheme();
        inner.form.back = ui::from_stored(session().colours().back.frm_in_other);
        list()->set_scheme(inner);
    }

    /// The branch beside the numbers, and where the keys go from the dates, the party and the numbers.
    void lay_out_criteria() {
        ui::FieldRows& criteria = list_criteria();
        criteria.beside("Branch :", list_branch_);
        list_branch_->setVisible(asks_branch_);
        criteria.caption_of(list_branch_)->setVisible(asks_branch_);
        for (ui::DateBox* box : {list_dates().from_box(), list_dates().to_box()}) {
            box->rules().outside = ui::Outside::Notice;
            box->rules().outside_text = "OutSide Financial Year ! ";
            box->rules().typed_year = ui::TypedYear::MovedIn;
        }
        for (ui::TextField* field : {list_dd_no_, list_cheque_}) {
            list()->chain().on_leave(field, [this, field](ui::Leave leave) {
                if (leave.confirmed() && !field->value().isEmpty())
                    focus_list();
            });
        }
        list_branch_->on_change([this] { refilter(); });
        // Dates given, or a party chosen, the list is what the user looks at next.
        list()->chain().on_leave(list_dates().to_box(), [this](ui::Leave leave) {
            if (leave.confirmed() && list_dates().to().isValid())
                focus_list();
        });
        if (auto* party = list()->findChild<QWidget*>("txtAccount"))
            list()->chain().on_leave(party, [this](ui::Leave leave) {
                if (leave.confirmed() && listed_account() != 0)
                    focus_list();
            });
        if (auto* grid = list()->findChild<QWidget*>("grdList"))
            list()->chain().on_key(grid, QKeySequence(Qt::Key_Escape), [this] { back_to_criteria(); });
    }

    /// Esc in the list goes back to the criterion given, or to the first date.
    void back_to_criteria() {
        auto* party = list()->findChild<QLineEdit*>("txtAccount");
        for (QLineEdit* given : std::initializer_list<QLineEdit*>{party, list_dd_no_, list_cheque_})
            if (given && !given->text().trimmed().isEmpty())
                return given->setFocus();
        list_dates().from_box()->setFocus();
    }

    void list_opened() override {
        list_dd_no_->clear();
        list_cheque_->clear();
    }

    bool lists(const ui::ListedDocument& row) const override {
        // The party chosen is the one paid, not an account paid through.
        const int party = listed_account();
        return (party == 0 || (!row.accounts.empty() && row.accounts.front() == party)) &&
               (!asks_branch_ || list_branch_->code() <= 0 || row.branch == list_branch_->code());
    }

    /// The cheque printing reads the open year's payments alone.
    void year_chosen() override { cheque_print_->setVisible(!shows_earlier_year()); }

    /// Prints the cheque of the highlighted payment on its bank's format.
    void print_listed_cheque() {
        const ui::ListedDocument* listed = current_listed();
        // The cheque printing reads the open year's payments.
        if (!listed || shows_earlier_year())
            return;
        const int bank = listed->accounts.size() > 1 ? listed->accounts[1] : 0;
        if (cheque_format(year().db, bank).isEmpty()) {
            session().prompter().message("No Cheque Format Found", Icon::stop, "Attention");
            return;
        }
        session().open_window("FRMCHQPRINTCRT", listed->number);
    }

    /// Tells the party of the highlighted payment of it, with its dues, on its mobile numbers.
    void send_sms() {
        const ui::ListedDocument* listed = current_listed();
        if (!listed)
            return;
        const Setting& setting = session().settings().row();
        Prompter& prompter = session().prompter();
        if (setting.smsid.trimmed().isEmpty() || setting.senderid.trimmed().isEmpty()) {
            prompter.message("Invalid ID or Password");
            return;
        }
        const QString stored = sms_template(session().db(), 'C');
        if (stored.isEmpty()) {
            prompter.message("SMS not set");
            return;
        }
        const int party = listed->accounts.empty() ? 0 : listed->accounts.front();
        PaymentSms sms;
        if (!guarded(session(), [&] {
                sms = payment_sms(shown_year().db, stored, listed->number,
                                  dues_at_year_end(shown_year(), party),
                                  session().context().inf.prn_cname.trimmed());
            }))
            return;
        if (sms.mobiles.isEmpty()) {
            prompter.show({.text = "Mobile Number not present",
                           .icon = Icon::stop,
                           .timeout = std::chrono::seconds(2)});
            return;
        }
        for (const QString& mobile : sms.mobiles)
            if (messaging::send_user_sms(session(), {setting.brax_id, setting.brax_pw}, {mobile, sms.text},
                                         {setting.smsid.trimmed(), setting.smspass,
                                          setting.senderid.trimmed()}) == messaging::SmsOutcome::Refused)
                prompter.message("The SMS to " + mobile + " was not sent.", Icon::warning);
    }

    /// Moves from the payment on screen to the next or previous one of the list as it is filtered, whatever
    /// its order: by date, or of the same party. A changed payment is saved first when the user wants it.
    void step(bool by_party, bool forward) {
        std::vector<ui::ListedDocument> listed = listed_documents();
        const auto party_of_row = [](const ui::ListedDocument& row) {
            return row.accounts.empty() ? 0 : row.accounts.front();
        };
        // By date, and for the party's steps the rows of one party together, each by date.
        std::ranges::stable_sort(listed, [&](const ui::ListedDocument& a, const ui::ListedDocument& b) {
            if (by_party && party_of_row(a) != party_of_row(b))
                return party_of_row(a) < party_of_row(b);
            return std::pair(a.date, a.number) < std::pair(b.date, b.number);
        });
        const auto here = std::ranges::find(listed, number(), &ui::ListedDocument::number);
        int next = 0;
        if (here != listed.end()) {
            const auto at = forward ? std::next(here) : here;
            if (forward ? at != listed.end() : at != listed.begin()) {
                const ui::ListedDocument& row = forward ? *at : *std::prev(at);
                if (!by_party || party_of_row(row) == party_of_row(*here))
                    next = row.number;
            }
        }
        if (next == 0) {
            session().prompter().notice("Last Invoice...");
            return;
        }
        const QScopedValueRollback stepping(stepping_, true);
        open_document(next);
    }

    /// Stores the open payment and keeps it on screen, as it now stands.
    void save_and_stay() {
        if (mode() != ui::DocumentMode::Saved || !save_document())
            return;
        QWidget* was = QApplication::focusWidget();
        load_document(number());
        if (was && entry()->isAncestorOf(was))
            was->setFocus();
    }

    std::vector<int> listed_numbers() const {
        std::vector<int> numbers;
        for (const ui::ListedDocument& listed : listed_documents())
            numbers.push_back(listed.number);
        return numbers;
    }

    /// The workbook holds the payments of the party and dates asked for, in the order read, whatever the
    /// list's other criteria and order.
    std::vector<int> workbook_numbers() const {
        const int party = listed_account();
        std::vector<int> numbers;
        for (const ui::ListedDocument& listed : read_documents())
            if (party == 0 || (!listed.accounts.empty() && listed.accounts.front() == party))
                numbers.push_back(listed.number);
        return numbers;
    }

    void export_list() {
        const ui::ExportFormat format = ui::frmexport(session(), this);
        if (format == ui::ExportFormat::Excel)
            ui::export_workbook(
                session(), list_to_excel(shown_year(), workbook_numbers(), session().context()), "DDLIST");
        else if (const auto purpose = ui::purpose_of(format))
            print_list(*purpose);
    }

    bool prints_letter() const { return print_mode_->value().toInt() == 1; }

    /// The letter of one payment has a layout of its own, without the list's columns.
    void take_print_mode() {
        constexpr int letter_width = 79;
        list_output_->offer_columns(!prints_letter(), letter_width);
        const QString file = prints_letter() ? "DDPRN" : "DDLIST";
        list_output_->set_files({file, file, file});
    }

    /// The payments that the list shows, with the columns that the user ticks; or the advice letter of the
    /// highlighted one.
    void print_list(ui::Purpose purpose = ui::Purpose::Print) {
        const std::vector<int> numbers = listed_numbers();
        const ui::ListedDocument* listed = current_listed();
        const int current = listed ? listed->number : 0;
        list_output_->run(purpose, [&](platform::Printout& out) {
            if (!prints_letter())
                list_prn(out, shown_year(), numbers, list_output_->columns());
            else if (current == 0)
                return false;
            else
                dd_print(out, shown_year(), current, session().context());
            return true;
        });
    }

    /// A saved blank cheque shows its amount, numbers, clearing and bills once it is set to be realised; a
    /// new range never does.
    bool realised() const { return !blank_ || (number() != 0 && status_->code() == 2); }

    void show_realised() {
        const bool shown = realised();
        cleared_->setVisible(shown);
        for (QWidget* field : std::initializer_list<QWidget*>{dd_no_, clear_date_, amount_, commission_}) {
            field->setVisible(shown);
            header_->caption_of(field)->setVisible(shown);
        }
        for (QWidget* part : std::initializer_list<QWidget*>{total_, cheque_total_, grid_, summary_})
            part->setVisible(shown);
    }

    /// Under each account list, the highlighted account's address lines and its licence and tax numbers; in
    /// the caption beside its box, its balance.
    void describe_accounts() {
        const BalanceCaption caption = [this](int ledcode) { return balance_caption(ledcode); };
        describe_account(this, paid_to_, to_balance_, false, caption);
        describe_account(this, paid_thru_, thru_balance_, false, caption);
        if (auto* listed_party = list()->findChild<ui::Picker*>("txtAccount"))
            describe_listed_party(listed_party);
    }

    void hook_fields() {
        describe_accounts();
        ui::FieldChain& chain = entry()->chain();
        connect(date_, &QLineEdit::textChanged, this, [this] { show_day(date_, day_); });
        chain.check(date_, [this](ui::Leave leave) { return !leave.forward() || date_allowed(); });
        chain.on_enter(paid_to_, [this] { show_balance(paid_to_, to_balance_); });
        chain.on_leave(paid_to_, [this](ui::Leave) {
            show_balance(paid_to_, to_balance_);
            list_items();
        });
        chain.on_leave(paid_thru_, [this](ui::Leave) {
            show_balance(paid_thru_, thru_balance_);
            if (number() == 0 && !cheque_typed())
                suggest_cheque();
        });
        mode_->on_change([this] { take_mode(true); });
        // The tick says whether the payment has cleared; in the modes whose clearing date the keys pass by,
        // it is how the date is given.
        cleared_->on_change([this] {
            if (cleared_->isChecked() && !clear_date_->date().isValid())
                clear_date_->set_date(date_->date());
            else if (!cleared_->isChecked())
                clear_date_->set_date({});
            take_mode();
        });
        connect(clear_date_, &QLineEdit::textChanged, this, [this] {
            const QSignalBlocker quiet(cleared_);
            cleared_->setChecked(clear_date_->date().isValid());
        });
        hold_clear_date(chain, clear_date_, date_);
        chain.on_leave(cheque_, [this](ui::Leave leave) {
            count_cheque();
            show_purchases();
            if (leave.confirmed() && !blank_)
                ask_about_blank_cheques();
        });
        chain.check(cheque_to_, [this](ui::Leave leave) {
            if (!leave.forward() || leading_number(cheque_to_->value()).is_zero())
                return true;
            if (leading_number(cheque_->value()).is_zero()) {
                cheque_->setFocus();
                return false;
            }
            try {
                cheque_range(cheque_->value(), cheque_to_->value());
            } catch (const Failure& failure) {
                session().prompter().message(failure.message(), Icon::stop, "Attention!");
                cheque_->setFocus();
                return false;
            }
            return true;
        });
        // Esc in the date, the first field, goes to Back rather than out of the window; a changed payment is
        // offered for saving before the window is left, as Exit does.
        escape_by_back(*this, date_, [this] { leave_document([this] { exit(); }); });
        // Back from the cheque number goes to the mode, or for a cheque to its clearing date; back from the
        // clearing date goes to the mode.
        const auto sends_back = [this](QWidget* field, auto target) {
            entry()->chain().check(field, [target](ui::Leave leave) {
                QWidget* to = target();
                if ((leave.by == ui::Leave::Esc || leave.by == ui::Leave::BackTab) && to->isVisible() &&
                    to->isEnabled())
                    to->setFocus(Qt::BacktabFocusReason);
                return true;
            });
        };
        sends_back(cheque_, [this]() -> QWidget* {
            const bool to_date = mode_letter() == 'Q' && clear_date_->isVisible() && clear_date_->isEnabled();
            return to_date ? static_cast<QWidget*>(clear_date_) : mode_;
        });
        sends_back(clear_date_, [this]() -> QWidget* { return mode_; });
        chain.allow_paste(cheque_);
        chain.allow_paste(dd_no_);
        require_amount(chain, amount_, session().prompter());
        for (ui::NumberField* figure : {amount_, commission_})
            connect(figure, &QLineEdit::textChanged, this, [this] { show_total(); });
        chain.on_leave(amount_, [this](ui::Leave) {
            show_cheque_total();
            suggest_commission();
        });
        shows_as_kept(chain, remark_);
        // Past the remark the payment is spread over the bills of a party paid bill by bill, and then saved.
        // A pop-up left by its Back keeps the focus in the remark.
        chain.check(remark_, [this](ui::Leave leave) {
            if (leave.backward())
                return true;
            const bool spread_out = !is_bill_wise() || spread();
            if (leave.by == ui::Leave::Mouse)
                return true;
            if (!spread_out)
                return false;
            for (const char* next : {"cmdSave", "CMDBACK"})
                if (auto* button = entry()->findChild<QWidget*>(next); button && button->isVisible()) {
                    button->setFocus();
                    break;
                }
            return true;
        });
    }

    void read_lists() {
        std::vector<ui::PickRow> parties = account_rows(year(), lookups::DraftList::PaidTo, false);
        // The list's party choice offers the same parties.
        if (auto* listed_party = list()->findChild<ui::Picker*>("txtAccount"))
            listed_party->set_rows(parties);
        paid_to_->set_rows(std::move(parties));
        paid_thru_->set_rows(account_rows(year(), lookups::DraftList::PaidThru, false));
    }

    // What the fields do.

    bool date_allowed() {
        return within_year() && after_freeze(session().prompter(), freeze_date(year().db), date_);
    }

    /// A date outside the year gives way to the working date when before it and to its last day when after,
    /// and the date keeps the focus. A payment carried from the year before keeps its own date.
    bool within_year() {
        const Period period = year().settings.period();
        const QDate date = date_->date();
        if (carried_ || !date.isValid() || period.contains(date))
            return true;
        session().prompter().message("Date is Out of Financial Year", Icon::none, "Attention");
        date_->set_date(date < period.from ? session().context().inf.currdate : period.to);
        date_->setFocus();
        return false;
    }

    /// The balance as it stands now, read again so that a payment saved meanwhile counts.
    QString balance_caption(int ledcode) {
        return lookups::current_balance(year().db, ledcode, "Rs.").caption;
    }

    void show_balance(const ui::Picker* field, QLabel* label) {
        drafts::show_balance(field, label, [this](int ledcode) { return balance_caption(ledcode); });
    }

    DocumentKey key() const { return {DocumentKind::Draft, number()}; }

    /// Lists the party's open items and the payment's own splits, dropping those of a party named before.
    void list_items() {
        const int party = paid_to_->code();
        std::erase_if(tadj_, [&](const AdjustmentRow& row) { return row.ledcode != party; });
        if (party != 0 && is_bill_wise()) {
            const Year year = shown_year();
            if (number() != 0)
                posting::chk_adj(year, tadj_, party, key());
            posting::pymt_adj(year, tadj_, party, key());
        }
        show_items();
    }

    void show_items() { show_splits(grid_, summary_, tadj_, key()); }

    bool is_bill_wise() const {
        const int party = paid_to_->code();
        return party != 0 && realised() && drafts::is_bill_wise(shown_year().db, party);
    }

    /// Whether the pop-up was left by its Continue.
    bool spread() {
        if (!std::ranges::any_of(tadj_, [&](const AdjustmentRow& row) { return row.document == key(); }))
            list_items();
        const posting::AdjustmentAnswer answer = posting::frmadjustment(
            session(), tadj_, {.document = key(), .amount = amount_->value(), .over = grid_});
        show_items();
        return answer.continued;
    }

    /// The latest cheque number written on this account. It follows the account chosen last; a number of
    /// another account that was proposed before gives way, even when this account has none.
    void suggest_cheque() {
        const QString last = last_cheque(year().db, paid_thru_->code());
        if (last.isEmpty())
            proposed_cheque_.clear();
        else if (session().context().ask.cheq_incr_by == 'Y')
            proposed_cheque_ = QString::number(leading_number(last).to_int64() + 1).leftJustified(12);
        else
            proposed_cheque_ = last;
        cheque_->set_value(proposed_cheque_);
        proposed_cheque_ = cheque_->value();
    }

    /// Whether the cheque number is the clerk's own rather than one that the window proposed.
    bool cheque_typed() const { return !cheque_->value().isEmpty() && cheque_->value() != proposed_cheque_; }

    /// Warns of a cheque number that this account has issued before, and keeps what the others paid.
    void count_cheque() {
        repeat_note_->clear();
        others_on_cheque_ = {};
        const QString number_typed = cheque_->value();
        if (blank_ || number_typed.isEmpty())
            return;
        const ChequeUses uses = cheque_uses(year().db, number_typed, paid_thru_->code(), number());
        others_on_cheque_ = uses.amount;
        // A new payment is one more time; a stored one was counted when it was new, and warns no more.
        const int times = uses.count + 1;
        if (uses.count == 0 || number() != 0)
            return;
        session().prompter().show({.text = "Cheque No." + number_typed + " has already been issued earlier",
                                   .icon = Icon::information,
                                   .timeout = std::chrono::seconds(3)});
        const char* suffix = times == 2 ? "nd" : times == 3 ? "rd" : "th";
        repeat_note_->setText("(" + QString::number(times).rightJustified(2) + suffix + " times)");
    }

    /// Where the company asks for it, the purchases that name the cheque number as their payment; those of
    /// another party are pointed out.
    void show_purchases() {
        std::vector<PurchaseOnCheque> found;
        if (session().context().ask.ask_pur_ddno == 'Y' && mode_letter() == 'Q' &&
            !cheque_->value().isEmpty())
            found = purchases_on_cheque(year().db, cheque_->value());
        purchases_->set_rows(found);
        purchases_->set_lines_wanted(static_cast<int>(found.size()));
        purchases_->setVisible(!found.empty());
        for (const PurchaseOnCheque& purchase : found)
            if (purchase.ledcode != paid_to_->code())
                session().prompter().message("This Cheque Found for " + purchase.ledname + " Inv.No" +
                                                 purchase.invno,
                                             Icon::information, "Attention");
    }

    void show_cheque_total() {
        const Decimal total =
            cheque_->value().isEmpty() ? amount_->value() : others_on_cheque_ + amount_->value();
        cheque_total_->setText(total == amount_->value() ? QString()
                                                         : Picture(amount_picture).trimmed(total));
    }

    void ask_about_blank_cheques() {
        replaces_blank_cheques_ = false;
        if (blank_cheques_of(year().db, cheque_->value(), paid_thru_->code(), number()) == 0)
            return;
        // The cheques give way only when the payment is stored, in its transaction.
        replaces_blank_cheques_ = session().prompter().confirm(
            "Blank Cheque Entry Found for this Cheque\nRemove it", "Attention", Answer::no);
        answered_for_ = {cheque_->value().trimmed(), paid_thru_->code()};
    }

    /// Enables the fields that the mode uses. A mode `chosen` for a new payment also drops the numbers that
    /// it has no use for.
    void take_mode(bool chosen = false) {
        const char letter = mode_letter();
        const Mode* mode = mode_of(letter);
        const bool cash = letter == 'C', cheque = letter == 'Q';
        const bool open = DocumentWindow::mode() != ui::DocumentMode::ViewOnly;
        cheque_->setEnabled(open && !cash);
        cleared_->setEnabled(open && !cash);
        // The keys reach the clearing date of a cheque alone; in the other modes the tick gives it.
        const bool typed_date = cheque && !blank_;
        clear_date_->setEnabled(open && !cash && (typed_date || cleared_->isChecked()));
        clear_date_->setFocusPolicy(typed_date ? Qt::StrongFocus : Qt::ClickFocus);
        cleared_->setFocusPolicy(typed_date ? Qt::ClickFocus : Qt::StrongFocus);
        dd_no_->setEnabled(open && !cheque);
        commission_->setEnabled(open && !cheque);
        if (chosen && number() == 0) {
            if (letter != 'D')
                dd_no_->clear();
            if (letter != 'Q' && letter != 'D')
                cheque_->clear();
            if (cash)
                clear_date_->set_date({});
        }
        if (mode && !mode->number_caption.isEmpty())
            header_->caption_of(dd_no_)->setText(mode->number_caption);
    }

    char mode_letter() const {
        const QString letter = mode_->value();
        return blank_ ? 'Q' : letter.isEmpty() ? 'C' : letter.at(0).toLatin1();
    }

    void show_total() {
        const Decimal total = amount_->value() + commission_->value();
        total_->setText(total.is_zero() ? QString() : Picture(amount_picture).trimmed(total));
    }

    /// A new draft payment without a commission takes that of the first draft payment through the account of
    /// the same amount, or else that of the first one scaled to its amount.
    void suggest_commission() {
        if (number() != 0 || !commission_->value().is_zero() || dd_no_->value().isEmpty())
            return;
        if (const auto suggested = suggested_commission(year().db, paid_thru_->code(), amount_->value()))
            commission_->set_value(*suggested);
    }

    // The document.

    Compared compared() const {
        return {date_->date(),     trim_right(dd_no_->text()), trim_right(cheque_->text()),
                amount_->value(),  commission_->value(),       paid_to_->code(),
                paid_thru_->code()};
    }

    void clear_document() override {
        carried_ = false;
        tadj_.clear();
        replaces_blank_cheques_ = false;
        others_on_cheque_ = {};
        proposed_cheque_.clear();
        for (ui::TextField* text : {cheque_, cheque_to_, dd_no_, remark_})
            text->clear();
        amount_->set_value(0);
        commission_->set_value(0);
        paid_to_->set_code(0);
        paid_thru_->set_code(0);
        clear_date_->set_date({});
        // The date and the mode stay for the next payment, so that a day's payments follow one another; a
        // date that the open year does not hold gives way to the working date.
        take_mode();
        if (!year().settings.period().contains(date_->date()))
            date_->set_date(session().context().inf.currdate);
        if (branch_->currentIndex() < 0 && branch_->count() > 0)
            branch_->setCurrentIndex(0);
        show_day(date_, day_);
        for (QLabel* label : {to_balance_, thru_balance_, repeat_note_, cheque_total_, total_})
            label->clear();
        purchases_->hide();
        serial_->setText(QString::number(serial_preview(year().db, blank_)));
        entry()->band().set_title(QString(blank_ ? "BLANK CHEQUE" : "PAYMENT") + " ENTRY (To Supplier)");
        show_realised();
        show_items();
        shown_ = compared();
    }

    std::pair<ui::DocumentMode, QString> load_document(int d_rec_no) override {
        const std::optional<StoredDraft> stored = read_draft(shown_year().db, d_rec_no);
        if (!stored || stored->dd_nature != 'O')
            throw Failure("This Entry No Longer Exists");
        tadj_.clear();
        replaces_blank_cheques_ = false;
        carried_ = stored->carried;
        serial_->setText(stored->sno);
        date_->set_date(stored->date);
        show_day(date_, day_);
        paid_to_->set_code(stored->paid_to);
        paid_thru_->set_code(stored->paid_by);
        mode_->set_value(QString(stored->cash_bank));
        take_mode();
        cheque_->set_value(stored->cheque);
        cheque_to_->clear();
        dd_no_->set_value(stored->dd_no);
        clear_date_->set_date(stored->clear_date);
        amount_->set_value(stored->amount);
        commission_->set_value(stored->commission);
        remark_->set_value(stored->remark);
        // A payment stored without a branch shows none, and keeps none.
        branch_->set_value(stored->br_code, -1);
        show_balance(paid_to_, to_balance_);
        show_balance(paid_thru_, thru_balance_);
        entry()->band().set_title(QString(blank_ ? "BLANK CHEQUE" : "PAYMENT") + " EDITING (To Supplier)");
        if (blank_) {
            // Once a saved cheque was shown, its status stays offered with the last choice.
            status_->setVisible(true);
            header_->caption_of(status_)->setVisible(true);
            show_realised();
        }
        list_items();
        shown_ = compared();
        return stored_mode(shows_earlier_year(), year().db, DraftNature::Payment, session().user(), *stored);
    }

    bool is_changed() const override { return compared() != shown_; }

    Draft typed() const {
        Draft draft{.d_rec_no = number(),
                    .date = date_->date(),
                    .paid_to = paid_to_->code(),
                    .paid_by = paid_thru_->code(),
                    .amount = amount_->value(),
                    .commission = commission_->value(),
                    .mode = mode_letter(),
                    // The numbers as typed, leading blanks too.
                    .cheque = trim_right(cheque_->text()),
                    .dd_no = trim_right(dd_no_->text()),
                    .clear_date = clear_date_->date(),
                    .br_code = branch_->isVisible() ? branch_->code() : 0,
                    .remark = remark_->value(),
                    .listed = key(),
                    // The answer holds for the number and bank that it was given for.
                    .replaces_blank_cheques =
                        replaces_blank_cheques_ &&
                        answered_for_ == std::pair(cheque_->value().trimmed(), paid_thru_->code())};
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
        if (!within_year() || !may_save_on(draft.date) ||
            !may_save_past_freeze(session().prompter(), year().db, DraftNature::Payment, draft.date))
            return false;
        if (!draft.date.isValid())
            return false;
        if (realised() && draft.amount.is_zero())
            return false;
        if (draft.paid_to == 0)
            return refuse(paid_to_, "Paid to is Empty..");
        if (draft.paid_by == 0)
            return refuse(paid_thru_, "Paid Thru is Empty..");
        return true;
    }

    bool save_document() override {
        printable_cheque_.reset();
        Draft draft = typed();
        if (!check_typed(draft))
            return false;
        DraftChange change;
        const bool range = blank_ && number() == 0;
        // A range's end without its start sends the clerk back to the start, as leaving the end does.
        if (range && leading_number(cheque_->value()).is_zero() &&
            !leading_number(cheque_to_->value()).is_zero()) {
            cheque_->setFocus();
            return false;
        }
        if (!range && is_bill_wise()) {
            draft.split_party = draft.paid_to;
            // The table may still hold another party's items when Paid To was left by Esc or the mouse.
            if (std::ranges::any_of(tadj_,
                                    [&](const AdjustmentRow& row) { return row.ledcode != draft.paid_to; }))
                list_items();
            if (stepping_ && !splits_fit(draft, tadj_)) {
                session().prompter().stop(splits_unfit);
                return false;
            }
        }
        const bool saved = guarded(session(), [&] {
            change =
                range ? save_blank_cheques(year(), draft, cheque_range(cheque_->value(), cheque_to_->value()))
                      : save_draft(year(), draft, tadj_);
        });
        if (!saved) {
            if (range)
                cheque_->setFocus();
            else if (!stored_still())
                leave_gone();
            else if (draft.split_party != 0) {
                // Another copy may have settled these bills meanwhile: they show what is left on them now.
                posting::list_again(tadj_, key(), [this] { list_items(); });
                show_items();
                date_->setFocus();
            }
            return false;
        }
        if (number() == 0 && !blank_)
            session().create_master();
        for (const int d_rec_no : change.d_rec_nos)
            session().document_changed({.kind = 'D', .number = d_rec_no, .accounts = change.accounts});
        if (!range && draft.mode == 'Q')
            printable_cheque_ = {change.d_rec_nos.front(), draft.paid_by};
        return true;
    }

    void saved() override {
        if (const auto cheque = std::exchange(printable_cheque_, std::nullopt))
            offer_cheque(cheque->first, cheque->second);
    }

    /// After the Save of a cheque payment, the cheque may be printed on the bank's format.
    void offer_cheque(int d_rec_no, int bank) {
        const QString flags = session().context().oth.rcptpos_askmr_chq_prn;
        if (flags.size() < 3 || flags.at(2) != 'Y' || serves_caller())
            return;
        if (!session().prompter().confirm("Print Cheque", "Attention", Answer::no))
            return;
        if (cheque_format(year().db, bank).isEmpty()) {
            session().prompter().message("No Cheque Format Found", Icon::stop, "Attention");
            return;
        }
        // The cheque-print choice window belongs to the cheque printing, which registers it by this name.
        session().open_window("FRMCHQPRINTCRT", d_rec_no);
    }

    /// Whether the payment on screen, if a stored one, is still stored.
    bool stored_still() const { return number() == 0 || read_draft(year().db, number()).has_value(); }

    /// A payment removed meanwhile leaves the form for the list, which no longer holds it.
    void leave_gone() {
        shown_ = compared();
        new_document();
        if (!serves_caller())
            show_list();
    }

    bool delete_document() override {
        DraftChange change;
        if (!guarded(session(), [&] { change = delete_draft(year(), number()); })) {
            if (!stored_still())
                leave_gone();
            return false;
        }
        session().document_changed(
            {.kind = 'D', .number = number(), .accounts = change.accounts, .deleted = true});
        return true;
    }

    void cancel_or_resume_shown() {
        if (mode() == ui::DocumentMode::New || number() == 0)
            return;
        const std::optional<StoredDraft> stored = read_draft(year().db, number());
        if (!stored) {
            session().prompter().stop(entry_gone_text(DraftNature::Payment));
            return leave_gone();
        }
        const bool cancelling = !stored->is_cancelled();
        if (!cancelling && reason() != "Cancelled")
            return;
        if (mode() == ui::DocumentMode::ViewOnly && reason() != "Cancelled")
            return;
        if (!session().prompter().frmmsgbox3({cancelling ? "CANCEL" : "RESUME", "THIS", "ENTRY"}))
            return;
        DraftChange change;
        if (!guarded(session(), [&] { change = drafts::cancel_or_resume(year(), number()); })) {
            if (!stored_still())
                leave_gone();
            return;
        }
        session().document_changed({.kind = 'D', .number = number(), .accounts = change.accounts});
        session().prompter().show({.text = cancelling ? "CANCELLED" : "RESUMED",
                                   .icon = Icon::information,
                                   .timeout = std::chrono::seconds(2)});
        shown_ = compared();
        show_list();
    }

    void mode_changed() override {
        const bool open = mode() != ui::DocumentMode::ViewOnly;
        for (QWidget* field :
             std::initializer_list<QWidget*>{date_, paid_to_, paid_thru_, mode_, branch_, cheque_, cheque_to_,
                                             dd_no_, clear_date_, cleared_, amount_, commission_, remark_})
            field->setEnabled(open);
        if (open)
            take_mode();
        // A payment carried from the previous year changes only its settlement, which leaving the remark
        // opens.
        for (QLineEdit* field :
             std::initializer_list<QLineEdit*>{date_, paid_to_, paid_thru_, amount_, cheque_, remark_})
            field->setReadOnly(carried_);
        cheque_to_->setEnabled(open && number() == 0);
        delete_key_->setVisible(mode() == ui::DocumentMode::Saved);
        quick_save_->setVisible(mode() == ui::DocumentMode::Saved);
        for (ui::Button* step_button : steps_)
            step_button->setVisible(number() != 0);
        cancel_key_->setVisible(number() != 0 &&
                                (mode() == ui::DocumentMode::Saved || reason() == "Cancelled"));
        cancel_key_->set_description(reason() == "Cancelled" ? "Resume" : "Cancel");
    }

    std::vector<ui::ListedDocument> list_documents(QDate from, QDate to) override {
        std::vector<ui::ListedDocument> listed;
        // The counts and totals run over the whole year; the dates only narrow what is shown.
        // A payment dated after the year's last day stands on that day, as the books count it.
        const QDate up_to = shown_year().settings.counts_up_to(to);
        for (const ListedPayment& payment : create_dd_list(shown_year(), blank_, year().settings.period())) {
            if ((from.isValid() && payment.date < from) || (up_to.isValid() && payment.date > up_to))
                continue;
            listed.push_back({.number = payment.d_rec_no,
                              .date = payment.date,
                              .reference = payment.is_cancelled() ? "CANCELLED" : QString(),
                              .account = payment.ledname,
                              .accounts = {payment.paid_to, payment.paid_by},
                              .amount = payment.amount,
                              .branch = payment.br_code,
                              .details = {payment.mode, payment.cheque, QString::number(payment.tot_entry),
                                          payment.total_paid.is_zero()
                                              ? QString()
                                              : Picture(amount_picture).trimmed(payment.total_paid),
                                          payment.dd_no}});
        }
        return listed;
    }

    void focus_header() override { branch_->isVisible() ? branch_->setFocus() : date_->setFocus(); }
    void focus_body() override { focus_header(); }

    const bool blank_;
    bool stepping_ = false; ///< a step to the next or previous payment leaves the one on screen
    QLabel* serial_ = ui::value_label("lblSno");
    ui::DateBox* date_ = new ui::DateBox("txtDate", entry_date_rules(session()));
    QLabel* day_ = ui::value_label("lblDay", {}, false);
    ui::Picker* paid_to_ = new ui::Picker("txtPaidTo", {.page = 22, .pages_from_top = true},
                                          {.name_chars = 35, .detail_chars = {20}});
    QLabel* to_balance_ = ui::value_label("LblCurBal");
    ui::Picker* paid_thru_ = new ui::Picker("txtPaidThru", {.page = 19, .pages_from_top = true},
                                            {.name_chars = 35, .detail_chars = {20}});
    QLabel* thru_balance_ = ui::value_label("LblCurBal1");
    ui::ChoiceField* mode_ = new ui::ChoiceField("cboPaidThru");
    ui::BranchField* branch_ = new ui::BranchField(session(), "");
    ui::TextField* cheque_ = new ui::TextField("txtChequeNo", 12, ui::Typing::Upper);
    ui::TextField* cheque_to_ = new ui::TextField("txtChequeNo2", 12, ui::Typing::Upper);
    QLabel* repeat_note_ = ui::value_label("Label18", {}, false);
    ui::TextField* dd_no_ = new ui::TextField("txtDraftNo", 22, ui::Typing::Upper);
    ui::DateBox* clear_date_ = new ui::DateBox("TxtClearingDate");
    ui::CheckField* cleared_ = new ui::CheckField("ChkCleared", "");
    ui::NumberField* amount_ = new ui::NumberField("txtAmount", {.digits = 8, .blank_when_zero = true});
    QLabel* cheque_total_ = ui::value_label("TxtChqAmt");
    ui::NumberField* commission_ =
        new ui::NumberField("txtCommission", {.digits = 7, .blank_when_zero = true});
    QLabel* total_ = ui::value_label("txtTotal");
    ui::TextField* remark_ = new ui::TextField("edtRemark", 125);
    ui::Grid<AdjustmentRow>* grid_ = new ui::Grid<AdjustmentRow>(
        "GrdAdjustment",
        {{"Ref.No.", &AdjustmentRow::dues_natur, ui::Chars{16}},
         {"Date",
          [](const AdjustmentRow& row) {
              return row.is_advance() ? QString(" ADVANCE") : row.date.toString("dd/MM/yy");
          },
          ui::Chars{9}},
         {"Inv.Dt",
          [](const AdjustmentRow& row) {
              return row.is_advance() ? QString() : row.invsedt.toString("dd/MM");
          },
          ui::Chars{6}},
         {"LR Dt",
          [](const AdjustmentRow& row) {
              return row.is_advance() ? QString() : row.lr_date.toString("dd/MM");
          },
          ui::Chars{6}},
         {"Bill Amount", &AdjustmentRow::bill_amt, Picture(amount_picture), ui::BlankWhenZero, ui::Summed},
         {"Paid Amount", &AdjustmentRow::paid_amt, Picture(amount_picture), ui::BlankWhenZero, ui::Summed},
         {"Rest Amount", &AdjustmentRow::rest_amt, Picture(amount_picture), ui::BlankWhenZero, ui::Summed},
         {"Amount", &AdjustmentRow::amount, Picture(amount_picture), ui::BlankWhenZero, ui::Summed}});
    QLabel* summary_ = ui::value_label("lblAdjSummary", {}, false);
    ui::Grid<PurchaseOnCheque>* purchases_ = new ui::Grid<PurchaseOnCheque>(
        "GrdPurDet", {{"", &PurchaseOnCheque::invsedt, ui::Chars{10}, ui::DateFormat{"dd/MM/yyyy"}},
                      {"", &PurchaseOnCheque::invno, ui::Chars{12}},
                      {"", &PurchaseOnCheque::invval, ui::Chars{10}, Picture("9999999.99")}});
    ui::FieldRows* header_ = nullptr;
    ui::ChoiceField* status_ = new ui::ChoiceField("cboChkStatus", {{"Pending ", 1}, {"Realised", 2}});
    ui::HotKey* delete_key_ = entry()->add_hot_key(QKeySequence("Ctrl+T"), "Delete", [this] { remove(); });
    ui::HotKey* cancel_key_ =
        entry()->add_hot_key(QKeySequence("Ctrl+X"), "Cancel", [this] { cancel_or_resume_shown(); });

    std::unique_ptr<ui::OutputDialog> list_output_;
    ui::OptionField* print_mode_ = new ui::OptionField("Optiongroup1", {{"Draft", 1}, {"List", 2}});
    std::vector<ui::Button*> steps_;
    ui::Button* quick_save_ = nullptr;
    posting::AdjustmentTable tadj_;
    Compared shown_;
    bool replaces_blank_cheques_ = false;
    std::pair<QString, int> answered_for_; ///< the cheque number and bank that the answer is about
    /// The payment that the Save command just stored by cheque, and its bank.
    std::optional<std::pair<int, int>> printable_cheque_;
    bool carried_ = false; ///< the payment on screen was carried from the previous year
    Decimal others_on_cheque_;
    /// The cheque number that the window put in, while the clerk has not changed it.
    QString proposed_cheque_;

    // The list's own criteria.
    const bool asks_branch_ = session().context().ac.ask_branch == 'Y';
    ui::TextField* list_dd_no_ = list()->findChild<ui::TextField*>("txtDDNo");
    ui::TextField* list_cheque_ = list()->findChild<ui::TextField*>("TXTCHQNO");
    ui::BranchField* list_branch_ = new ui::BranchField(session(), "All");
    ui::Button* cheque_print_ = nullptr;
};

} // namespace

void frmdraft(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<PaymentWindow>(opening, opening.argument(0).number() == -1));
}

} // namespace drafts
