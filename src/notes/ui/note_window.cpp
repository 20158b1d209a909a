#include "notes/ui/note_window.h"

#include "core/failure.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/connection.h"
#include "framework/date_box.h"
#include "framework/document_window.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/lifetime.h"
#include "framework/narration_box.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/output/output_dialog.h"
#include "framework/picker.h"
#include "lookups/account_lists.h"
#include "lookups/parties.h"
#include "lookups/refresh.h"
#include "notes/note.h"
#include "notes/print.h"
#include "posting/ui/adjustment_window.h"
#include "session/document_save.h"
#include "session/session.h"
#include "session/year.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace notes {

namespace {

constexpr int credit_nature = 1, debit_nature = 2;
/// The rows that PgDn and PgUp go in the lists of accounts, from the top one in view.
constexpr int account_page = 22;
/// The rows that PgDn and PgUp go in the ready-made remarks.
constexpr int remark_page = 10;

std::vector<ui::PickRow> pick_rows(const std::vector<lookups::VoucherAccount>& accounts) {
    std::vector<ui::PickRow> rows;
    rows.reserve(accounts.size());
    for (const lookups::VoucherAccount& account : accounts)
        rows.push_back(
            {account.ledcode, account.ledname, {account.city_name, account.address1, account.address2}});
    return rows;
}

/// The note's date lies in the financial year, which bounds its keys, its wheel and its calendar; the window
/// itself refuses a date outside it, however the date is left forward.
ui::DateRules note_date_rules(const Session& session) {
    ui::DateRules rules = ui::year_rules(session);
    rules.outside = ui::Outside::Accepted;
    return rules;
}

/// A document's date is stepped within the year, but may lie outside it.
ui::DateRules document_date_rules(const Session& session) {
    ui::DateRules rules = ui::year_rules(session);
    rules.outside = ui::Outside::Accepted;
    rules.calendar = false;
    return rules;
}

/// The boxes of one row of the grid of tax rates.
struct RateBoxes {
    Decimal tax_per;
    QLabel* rate;
    ui::NumberField *amount, *sgst, *cgst, *igst;
    Decimal old_amt;
    int rt_rec_no = 0;
};

class NoteWindow : public ui::DocumentWindow {
public:
    NoteWindow(const dispatch::Opening& opening, Mode mode)
        : DocumentWindow(opening, spec(opening, mode)), mode_(mode),
          year_connection_(opening.argument(3).connection()) {
        lay_out();
        escape_to_back();
        lead_criteria_to_list();
        read_lists();
        lookups::follow(session(), this, {MasterList::party}, [this] { read_lists(); });
        delete_key_ = entry()->add_hot_key(QKeySequence("Ctrl+T"), "Delete", [this] {
            if (may_delete_)
                remove();
        });
        cancel_key_ = entry()->add_hot_key(QKeySequence("Ctrl+X"), "Cancel", [this] { cancel_or_resume(); });
        entry()->add_hot_key(Qt::Key_F4, "Bills", [this] {
            if (this->mode() != ui::DocumentMode::ViewOnly && !idle())
                spread();
        });
        print_key_ = entry()->add_print_key([this] {
            if (number() != 0)
                print_note(number());
        });
        printing_ = std::make_unique<ui::OutputDialog>(session(),
                                                       ui::OutputSpec{.name = "frmPrintCriteria",
                                                                      .title = "Print Criteria",
                                                                      .files = {"CN_DN", "CN_DN", "CN_DN"},
                                                                      .with_heading = false},
                                                       this);
        printing_->set_text_width(79);
        list()->add_button(ui::cmdexcel, [this] { export_list(); });
        for (const Narration& narration : narrations(year().db))
            remarks_.push_back({narration.user_code, narration.narration});
        entry()->bind(
            Qt::Key_F3, [this] { ui::choose_remark(session(), remark_, remarks_, remark_page); },
            [this] { return remark_->hasFocus() && this->mode() != ui::DocumentMode::ViewOnly; });
        show_keys(false);
        shown_ = typed();
        start(opening.argument(0).number());
    }

private:
    static ui::DocumentSpec spec(const dispatch::Opening& opening, Mode mode) {
        const bool from_company = mode == Mode::FromCompany;
        const Year year = opening.session.year(opening.argument(3).connection());
        return {.entry = {.name = "frmCnDnFromComp_Ent",
                          .title = from_company ? "CN.DN. Entry From Company" : "CN.DN.To Party",
                          .escape = ui::Escape::PreviousField},
                .list_title = from_company ? "CN.DN. From Company Editing" : "CN.DN.To Party Editing",
                .dates_start_empty = true,
                // Esc steps back through the criteria; from the first date it leaves the list.
                .list_escape = ui::Escape::PreviousField,
                .dates_unchecked = true,
                .types = {{"Credit Note", credit_nature}, {"Debit  Note", debit_nature}},
                .type_filter = false,
                .account_caption = "Party Name",
                // The parties by name and city; a letter that continues no name is refused aloud.
                .account_rows = pick_rows(note_parties(year.db, mode, year.settings)),
                .account_layout = {.detail_chars = {20}},
                .account_rules = {.length = 35,
                                  .page = account_page,
                                  .to_top = true,
                                  .unmatched = ui::Unmatched::Warned,
                                  .pages_from_top = true},
                .reference_filter = true,
                .list_tip = "Double Click To Open",
                .fresh_order = true,
                .grid_escape_to_dates = true,
                .delete_button = false,
                .back_idles = true,
                .starts_idle = true,
                .delete_lines = QStringList{"DELETE", "THIS", "ENTRY"},
                // A deleted note leaves the list in front, also where the window was opened for it alone.
                .delete_lists = true,
                .list_summary = list_summary,
                .list_columns = list_columns(from_company),
                // Newest first, and within a day the parties from Z to A.
                .list_order = ui::SortOrder{date_column, true},
                // A click on the heading of the order in force turns it; another heading starts ascending.
                .heading_sort = ui::HeadingSort::AscendingFirst};
    }

    static constexpr int date_column = 0, party_column = 4;

    /// Date, nature, the company's document date, reference, party and value; every heading orders the list.
    static ui::Columns<ui::ListedDocument> list_columns(bool from_company) {
        using ui::HeadingTip;
        using ui::ListedDocument;
        return {{" Date", &ListedDocument::date, ui::Chars{9}, ui::AlignLeft, ui::Sortable,
                 ui::ThenBy{party_column}, HeadingTip{"Click Here to See List in order of  Date"}},
                {"Type", &ListedDocument::type_name, ui::Chars{5}, ui::Sortable,
                 HeadingTip{"Click Here to See List in order of  Nature"}},
                {"Doc.Date", &ListedDocument::doc_date, ui::Chars{9},
                 from_company ? ui::AlignLeft : ui::Hidden, ui::Sortable,
                 HeadingTip{"Click Here to See List in order of  Doc. Date"}},
                {" Ref.No.", &ListedDocument::reference, ui::Chars{15}, ui::Sortable,
                 HeadingTip{"Click Here to See List in order of  Ref. No."}},
                {" Party Name", &ListedDocument::account, ui::Chars{35}, ui::Sortable,
                 ui::ThenBy{date_column}, HeadingTip{"Click Here to See List in order of  Party"}},
                {" Amount", &ListedDocument::amount, ui::Chars{12}, Picture("99,99,999.99"),
                 ui::BlankWhenZero, ui::Sortable, HeadingTip{"Click Here to See List in order of  Amount"}}};
    }

    /// The counts and sums of the credit and of the debit notes listed; cancelled ones count too.
    static QString list_summary(const std::vector<ui::ListedDocument>& listed) {
        int credits = 0, debits = 0;
        Decimal credit_sum, debit_sum;
        for (const ui::ListedDocument& note : listed) {
            const bool credit = note.type == credit_nature;
            ++(credit ? credits : debits);
            (credit ? credit_sum : debit_sum) += note.amount;
        }
        const Picture count("9999"), sum("99,99,99,999.99");
        return "Total :\nCredit Note :" + count.format(credits) + "  Amount " + sum.in_full(credit_sum) +
               "\nDebit Note :" + count.format(debits) + "  Amount " + sum.in_full(debit_sum);
    }

    /// The year of the notes on screen: the open one, or the one whose connection the window was opened
    /// through.
    Year year() const { return session().year(year_connection_); }
    /// The company's last date, held inside the open year.
    QDate last_date() const {
        const Period period = year().settings.period();
        const QDate last = year().settings.inf.lastdate;
        return last < period.from ? period.from : last > period.to ? period.to : last;
    }

    bool of_another_year() const {
        return year_connection_ != nullptr && year_connection_ != &session().db();
    }
    bool from_company() const { return mode_ == Mode::FromCompany; }
    bool credit() const { return nature_->currentData().toInt() == credit_nature; }

    // The header, the grid of rates and the foot of amounts.

    /// A field that this kind of note does not show is still read and cleared, so the window keeps it.
    void keep_unplaced(QWidget* field) {
        field->setParent(this);
        field->hide();
    }

    /// Esc in the party or the against account goes to Back, Esc on Back goes back to the idle entry (or
    /// out of a window opened for one note), and Esc on New, List or Exit leaves the window, so that the
    /// keyboard always leads out.
    void escape_to_back() {
        ui::FieldChain& chain = entry()->chain();
        auto* back = entry()->findChild<QWidget*>("CMDBACK");
        for (QWidget* field : std::initializer_list<QWidget*>{party_, against_})
            chain.on_key(field, QKeySequence(Qt::Key_Escape), [this, back] {
                if (back && back->isVisible())
                    back->setFocus();
                else
                    entry()->back();
            });
        if (back)
            chain.on_key(back, QKeySequence(Qt::Key_Escape), [this] { this->back(); });
        for (const char* name : {"cmdNew", "cmdList", "cmdExit"})
            if (auto* button = entry()->findChild<QWidget*>(name))
                chain.on_key(button, QKeySequence(Qt::Key_Escape), [this] { entry()->back(); });
    }

    /// The list's criteria lead to the notes: the last date however a key leaves it, Esc too, and a party or
    /// a reference taken by Enter or Tab. The reference box is reached with the mouse alone.
    void lead_criteria_to_list() {
        ui::FieldChain& chain = list()->chain();
        QWidget* to = list_dates().to_box();
        chain.on_leave(to, [this](ui::Leave leave) {
            if (leave.by != ui::Leave::Mouse)
                focus_list();
        });
        chain.on_key(to, QKeySequence(Qt::Key_Escape), [this] {
            relist();
            focus_list();
        });
        if (auto* party = list()->findChild<QWidget*>("txtAccount"))
            chain.on_leave(party, [this](ui::Leave leave) {
                if (leave.confirmed() && listed_account() != 0)
                    focus_list();
            });
        if (auto* reference = list()->findChild<QLineEdit*>("txtRefNo")) {
            reference->setFocusPolicy(Qt::ClickFocus);
            chain.on_leave(reference, [this, reference](ui::Leave leave) {
                if (leave.confirmed() && !reference->text().trimmed().isEmpty())
                    focus_list();
            });
        }
    }

    void lay_out() {
        nature_->set_choices({{"Credit Note", credit_nature}, {"Debit  Note", debit_nature}});
        auto* header = new ui::FieldRows;
        header->add("Party :", party_);
        party_->describe_in_labels({"lblAdd1", "lblAdd2"}, [](const ui::PickRow& row) {
            return QStringList{row.details.value(1), row.details.value(2)};
        });
        header->beside("Curr Bal.:", party_balance_);
        header->add("Nature :", nature_);
        // Notes to a party may be numbered by bill series; the list is reached with the mouse.
        std::vector<Choice> series;
        if (!from_company())
            for (const BillSeries& one : bill_series(year().db, year().settings))
                series.push_back({one.ser_name.trimmed(), one.ser_code});
        header->beside("", series_)->set_choices(series);
        series_->setVisible(!series.empty());
        series_->setFocusPolicy(Qt::ClickFocus);
        series_->on_change([this] {
            if (number() == 0)
                reference_->setText(proposed_reference(year().db, credit(), series_->code()));
        });
        if (from_company())
            header->add("Doc.Date :", doc_date_);
        else
            keep_unplaced(doc_date_);
        header->add("Date :", date_);
        header->beside("", weekday_);
        connect(date_, &QLineEdit::textChanged, this, [this] {
            const QDate date = date_->date();
            weekday_->setText(date.isValid() ? QLocale(QLocale::English).dayName(date.dayOfWeek())
                                             : QString());
        });
        header->add("Ref.No.:", reference_);
        header->add("Against :", against_);
        // Going back from the account leaves it as it was.
        against_->take_only_going_on();
        header->beside("Curr Bal.:", against_balance_);
        if (!from_company()) {
            header->add("Sale Bill No.:", bill_no_);
            header->beside("Bill Date ", bill_date_);
        } else {
            keep_unplaced(bill_no_);
            keep_unplaced(bill_date_);
        }
        entry()->add(header);
        // The grid of rates stands to the right of the amounts, and is entered from the Amount box.
        auto* amounts = new QWidget;
        auto* beside = new QHBoxLayout(amounts);
        beside->setContentsMargins(0, 0, 0, 0);
        auto* foot = new ui::FieldRows;
        foot->add("Amount :", amount_);
        foot->add("Add/Less :", add_less_);
        foot->add("TCS :", tcs_);
        foot->add("Total :", total_);
        QWidget* rates = rates_grid();
        beside->addWidget(foot, 0, Qt::AlignTop);
        beside->addWidget(rates, 0, Qt::AlignTop);
        beside->addStretch(1);
        entry()->add(amounts);
        auto* tail = new ui::FieldRows;
        tail->add("Remark :", remark_);
        remark_->set_width(60);
        entry()->add(tail);
        entry()->chain().set_order({header, amount_, rates, add_less_, tcs_, tail});
        entry()->add(bills_);
        bills_->setFocusPolicy(Qt::NoFocus);
        bills_->set_lines_wanted(6);
        // A click on the party's bills opens the pop-up, whatever the nature.
        // The pop-up runs a loop of its own, under the guard that keeps the window until the click is over.
        connect(bills_, &ui::GridView::clicked, this, entry()->guard([this] {
            if (this->mode() != ui::DocumentMode::ViewOnly && !idle() && entry()->isEnabled())
                spread();
        }));
        ui::align_captions({header, foot, tail});

        auto& chain = entry()->chain();
        // An empty box takes the highlighted party; with no party to take, the note goes no further.
        party_->take_when_empty();
        chain.check(party_, [this](ui::Leave leave) {
            if (!leave.confirmed() || party_->code() != 0)
                return true;
            session().prompter().stop("Empty not allowed");
            return false;
        });
        chain.on_leave(party_, [this](ui::Leave) { take_party(); });
        chain.check(date_, [this](ui::Leave leave) { return !leave.forward() || day_allowed(); });
        // Back from the note's date goes to the nature, and any way out of the company's document date goes
        // on to the note's date.
        chain.on_leave(date_, [this](ui::Leave leave) {
            if (leave.backward())
                nature_->setFocus(Qt::BacktabFocusReason);
        });
        chain.on_leave(doc_date_, [this](ui::Leave leave) {
            if (leave.backward())
                date_->setFocus(Qt::TabFocusReason);
        });
        // An empty date takes the company's last date as it gets the focus.
        for (ui::DateBox* box : {date_, doc_date_, bill_date_})
            chain.on_enter(box, [this, box] {
                if (!box->date().isValid() && mode() != ui::DocumentMode::ViewOnly)
                    box->set_date(last_date());
            });
        chain.on_enter(against_, [this] {
            if (against_->code() == 0 && mode() == ui::DocumentMode::New)
                against_->set_code(newest_against(year().db));
        });
        chain.on_leave(against_, [this](ui::Leave) { show_balance(against_, against_balance_); });
        // The caption beside each account box follows the highlighted account while the box is typed in.
        for (auto [field, balance] :
             {std::pair{party_, party_balance_}, std::pair{against_, against_balance_}}) {
            const auto follow = [this, field, balance] {
                if (const ui::PickRow* row = field->list().current(); row && field->hasFocus())
                    balance->setText(lookups::current_balance(year().db, row->code, " Rs.").caption);
            };
            connect(&field->list(), &ui::GridView::current_changed, this, follow);
            connect(field, &QLineEdit::textChanged, this, follow);
        }
        nature_->on_change([this] {
            if (number() == 0 && !from_company())
                reference_->setText(proposed_reference(year().db, credit(), series_->code()));
            // A debit note to a supplier is set against what we owe him: his items are listed again.
            if (party_->code() != 0 && is_receivable() != listed_receivable_) {
                const DocumentKey key = listed_key();
                std::erase_if(tadj_, [&](const posting::AdjustmentRow& row) { return row.document == key; });
                list_items();
            }
        });
        // Up and Down move nothing out of the reference, the sale bill number and the amounts.
        for (QWidget* field : std::initializer_list<QWidget*>{reference_, bill_no_, amount_, add_less_, tcs_})
            for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
                chain.on_key(field, key, {});
        chain.on_leave(amount_, [this](ui::Leave leave) { take_amount(leave); });
        connect(amount_, &QLineEdit::textChanged, this, [this] { show_total(); });
        chain.on_leave(add_less_, [this](ui::Leave) { show_total(); });
        chain.on_leave(tcs_, [this](ui::Leave) { show_total(); });
        // The reference is tested when it is left, and once more when the sale bill number is.
        const auto unique_reference = [this](ui::Leave leave) {
            if (!leave.forward())
                return true;
            const QString duplicate = duplicate_reference(year().db, typed());
            if (duplicate.isEmpty())
                return true;
            session().prompter().stop(duplicate);
            return false;
        };
        chain.check(reference_, unique_reference);
        chain.check(bill_no_, unique_reference);
        // The note keeps its remark without the blanks around it, and the box shows it so once it is left.
        chain.check(remark_, [this](ui::Leave) {
            if (const QString kept = remark_->text().trimmed(); kept != remark_->text())
                remark_->setText(kept);
            return true;
        });
        // Leaving the remark spreads a credit note, or a debit note to a supplier; F4 spreads any note.
        chain.on_leave(remark_, [this](ui::Leave leave) {
            if (!leave.forward())
                return;
            if (spreads_by_itself())
                spread();
            // Then the note is ready to be saved.
            if (QWidget* save = entry()->findChild<QWidget*>("cmdSave"); save && save->isVisible())
                save->setFocus(Qt::TabFocusReason);
        });
    }

    QWidget* rates_grid() {
        auto* grid = new QWidget;
        grid->setObjectName("grdAmount");
        auto* layout = rates_layout_ = new QGridLayout(grid);
        layout->setContentsMargins(0, 0, 0, 0);
        // As between the captions and the fields above and below.
        layout->setHorizontalSpacing(12);
        // The columns keep their widths when the window is wider than the grid.
        layout->setColumnStretch(5, 1);
        is_gst_ = year().settings.oth.gst_mode == 'Y';
        build_rates(is_gst_, tax_rates(year().db, is_gst_));
        return grid;
    }

    /// The rows of the grid of rates, of GST or of VAT, one for each rate.
    void build_rates(bool gst, const std::vector<Decimal>& rates) {
        // The key or the check that builds the rows again may be one of a box of theirs, still running.
        while (QLayoutItem* item = rates_layout_->takeAt(0)) {
            if (QWidget* widget = item->widget()) {
                widget->hide();
                ui::delete_when_idle(widget);
            }
            delete item;
        }
        rows_.clear();
        rates_gst_ = gst;
        const QStringList headings = {"Tax%  ", "Amount  ", gst ? "SGST  " : "VAT Amt  ", "CGST  ", "IGST  "};
        for (int column = 0; column < headings.size(); ++column) {
            auto* heading = new QLabel(headings[column]);
            heading->setAlignment(Qt::AlignRight);
            // Placed before it is shown: a label without a parent would be shown as a window of its own.
            rates_layout_->addWidget(heading, 0, column);
            heading->setVisible(gst || column < 3);
        }
        for (size_t index = 0; index < rates.size(); ++index) {
            const QString n = QString::number(index);
            const auto box = [&](const char* name) {
                auto* made = new ui::NumberField(QString(name) + n,
                                                 {.digits = 9, .negative = true, .blank_when_zero = true});
                ui::lasts_while_busy(made);
                return made;
            };
            RateBoxes row{rates[index],         ui::value_label("lblTaxPer" + n, rates[index].text(2), false),
                          box("txtRateAmount"), box("txtSgst"),
                          box("txtCgst"),       box("txtIgst")};
            row.rate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            const int line = static_cast<int>(index) + 1;
            rates_layout_->addWidget(row.rate, line, 0);
            rates_layout_->addWidget(row.amount, line, 1);
            rates_layout_->addWidget(row.sgst, line, 2);
            rates_layout_->addWidget(row.cgst, line, 3);
            rates_layout_->addWidget(row.igst, line, 4);
            row.cgst->setVisible(gst);
            row.igst->setVisible(gst);
            rows_.push_back(row);
            auto& chain = entry()->chain();
            chain.on_leave(row.amount, [this, index](ui::Leave leave) { take_rate_amount(index, leave); });
            chain.on_leave(row.sgst, [this, index](ui::Leave) {
                RateBoxes& boxes = rows_[index];
                if (is_gst_)
                    boxes.cgst->set_value(boxes.sgst->value());
                show_total();
            });
            chain.on_leave(row.cgst, [this](ui::Leave) { show_total(); });
            chain.on_leave(row.igst, [this](ui::Leave) { show_total(); });
            // Esc in the last taxes of a row goes to the row above, and from the first row to the account.
            for (ui::NumberField* box : {row.cgst, row.igst}) {
                chain.on_key(box, Qt::Key_Escape, [this, index, box] {
                    show_total();
                    if (index == 0) {
                        against_->setFocus(Qt::BacktabFocusReason);
                        return;
                    }
                    const RateBoxes& above = rows_[index - 1];
                    ui::NumberField* same = box == rows_[index].cgst ? above.cgst : above.igst;
                    (same->isEnabled() ? same : above.amount)->setFocus(Qt::BacktabFocusReason);
                });
            }
        }
    }

    /// Builds the rows again where the note's kind or rates differ from those shown.
    void fit_rates(bool gst, const std::vector<Decimal>& rates) {
        std::vector<Decimal> shown;
        for (const RateBoxes& boxes : rows_)
            shown.push_back(boxes.tax_per);
        if (gst != rates_gst_ || shown != rates)
            build_rates(gst, rates);
    }

    void read_lists() {
        db::Connection& db = year().db;
        party_->set_rows(pick_rows(note_parties(db, mode_, year().settings)));
        against_->set_rows(pick_rows(against_accounts(db)));
    }

    /// Shows a stored note's account even where the lists for new notes leave it out, as a hidden one.
    void show_stored(ui::Picker* picker, int code) {
        picker->set_code(code);
        if (code == 0 || picker->code() == code)
            return;
        picker->set_rows(pick_rows(lookups::create_party_vch(year().db)));
        picker->set_code(code);
        full_lists_ = true;
    }

    // What leaving the fields does.

    /// The note's date lies in the year, and not on the weekday that the company may keep free of returns.
    bool day_allowed() {
        if (!within_year())
            return false;
        const QDate date = date_->date();
        const char restricted = session().context().inf.sale_restr;
        if (restricted < '1' || restricted > '7')
            return true;
        // Sunday counts as the first day.
        if (date.dayOfWeek() % 7 + 1 != restricted - '0')
            return true;
        session().prompter().message("Sorry, Can't Return On " +
                                     QLocale(QLocale::English).dayName(date.dayOfWeek()) + " ! ");
        return false;
    }

    /// An empty date, or one outside the year, is refused as typed, and the date keeps the focus.
    bool within_year() {
        const QDate date = date_->date();
        if (date.isValid() && year().settings.period().contains(date))
            return true;
        session().prompter().message("Date is Out of Financial Year");
        date_->setFocus();
        return false;
    }

    PartyPlace place_of(int ledcode) const { return party_place(year().db, ledcode); }

    void show_balance(ui::Picker* picker, QLabel* label) {
        // "Db. Rs.1,250.00", "Cr. Rs.80.00", or "Net Balance" for an account that came to nothing.
        label->setText(picker->code() != 0
                           ? lookups::current_balance(year().db, picker->code(), " Rs.").caption
                           : QString());
    }

    void take_party() {
        show_balance(party_, party_balance_);
        if (party_->code() == 0)
            return;
        const PartyPlace place = place_of(party_->code());
        out_state_ = place.out_state;
        enable_rates();
        list_items();
    }

    /// A receipt's side for notes to a party, but a debit note to a supplier sets off what we owe him.
    bool is_receivable() const {
        if (from_company())
            return false;
        return !(place_of(party_->code()).org_group == "31" && !credit());
    }

    /// The party's items are listed whether or not it is kept bill by bill.
    void list_items() {
        const DocumentKey key = listed_key();
        std::erase_if(tadj_, [&](const posting::AdjustmentRow& row) {
            return row.document == key && row.ledcode != party_->code();
        });
        posting::chk_adj(year(), tadj_, party_->code(), key);
        add_open_items();
        show_bills(" Records", Picture("9999999999.99"), false);
    }

    /// After a refused save the party's items show what is left on them now, since another copy may have
    /// settled some of them meanwhile.
    void list_items_again() {
        if (party_->code() == 0)
            return;
        posting::list_again(tadj_, listed_key(), [this] { list_items(); });
        if (number() != 0)
            show_bills(" Bills", Picture("9,99,99,999.99"), true);
        else
            show_bills(" Records", Picture("9999999999.99"), false);
    }

    /// The note's rows of the party's items: by item, or by date once the pop-up has had them.
    std::vector<posting::AdjustmentRow> bill_rows(bool by_date) {
        std::vector<posting::AdjustmentRow> shown;
        if (by_date) {
            for (posting::AdjustmentRow* row : posting::rows_in_date_order(tadj_, listed_key()))
                if (row->ledcode == party_->code())
                    shown.push_back(*row);
            return shown;
        }
        for (const posting::AdjustmentRow& row : tadj_)
            if (row.document == listed_key() && row.ledcode == party_->code())
                shown.push_back(row);
        // By kind of item and number: the advance first.
        std::ranges::stable_sort(shown, {}, &posting::AdjustmentRow::item);
        return shown;
    }

    /// Shows the bills with their count and sums; a stored note's line shows only the figures above zero.
    void show_bills(const QString& noun, const Picture& sums, bool above_zero_only) {
        const std::vector<posting::AdjustmentRow> shown = bill_rows(false);
        Decimal bill, paid, rest, amount;
        for (const posting::AdjustmentRow& row : shown) {
            bill += row.bill_amt;
            paid += row.paid_amt;
            rest += row.rest_amt();
            amount += row.amount;
        }
        const auto figure = [&](Decimal sum) -> ui::Cell {
            if (above_zero_only && sum <= 0)
                return QString();
            return sums.trimmed(sum);
        };
        bill_totals_ = {above_zero_only && shown.empty() ? QString() : QString::number(shown.size()) + noun,
                        QString(),
                        figure(bill),
                        figure(paid),
                        figure(rest),
                        figure(amount)};
        bills_->set_rows(shown);
        select_first_given();
        bills_->set_totals(bill_totals_);
    }

    /// The first row that the note sets an amount against, or the first row.
    void select_first_given() {
        if (!bills_->select([](const posting::AdjustmentRow& row) { return !row.amount.is_zero(); }) &&
            bills_->line_count() > 0)
            bills_->set_current_line(0);
    }

    void clear_bills() {
        bill_totals_.clear();
        bills_->set_rows({});
        bills_->set_totals({});
    }

    /// The party's items that the note may yet be set against, after those that it is set against.
    void add_open_items() {
        listed_receivable_ = is_receivable();
        if (is_receivable())
            posting::rcpt_adj(year(), tadj_, party_->code(), listed_key());
        else
            posting::pymt_adj(year(), tadj_, party_->code(), listed_key());
    }

    DocumentKey listed_key() const {
        return number() != 0 ? DocumentKey{DocumentKind::Return, number()} : DocumentKey{};
    }

    bool spreads_by_itself() const {
        return credit() ||
               (!from_company() && party_->code() != 0 && place_of(party_->code()).org_group == "31");
    }

    /// The bill-wise pop-up under the remark, over the bills, for a party kept bill by bill. Afterwards the
    /// bills stand by date and the line under them shows what the note sets against them.
    void spread() {
        if (party_->code() == 0 || place_of(party_->code()).balmthd != 'B')
            return;
        posting::frmadjustment(session(), tadj_,
                               {.document = listed_key(),
                                .amount = total(typed()),
                                .is_receivable = is_receivable(),
                                .at_box = remark_,
                                .within = entry()});
        const std::vector<posting::AdjustmentRow> shown = bill_rows(true);
        Decimal given;
        for (const posting::AdjustmentRow& row : shown)
            given += row.amount;
        bills_->set_rows(shown);
        select_first_given();
        if (bill_totals_.size() == 6)
            bill_totals_[5] = Picture("99999999.99").trimmed(given);
        bills_->set_totals(bill_totals_);
    }

    /// A lump amount empties the rates; without one Enter goes to the first rate that has an amount, and Esc
    /// goes back to the account.
    void take_amount(ui::Leave leave) {
        const bool lump = !amount_->value().is_zero();
        if (lump)
            for (RateBoxes& row : rows_) {
                for (ui::NumberField* box : {row.amount, row.sgst, row.cgst, row.igst})
                    box->set_value(0);
                row.old_amt = {};
            }
        enable_rates();
        show_total();
        if (leave.backward()) {
            against_->setFocus(Qt::BacktabFocusReason);
        } else if (!lump && leave.confirmed()) {
            const auto given = std::ranges::find_if(
                rows_, [](const RateBoxes& row) { return !row.amount->value().is_zero(); });
            if (given != rows_.end() && given->amount->isEnabled())
                given->amount->setFocus(Qt::TabFocusReason);
        }
    }

    void enable_rates() {
        const bool open =
            amount_->value().is_zero() && mode() != ui::DocumentMode::ViewOnly && !previous_year_ && !idle();
        for (RateBoxes& row : rows_) {
            row.amount->setEnabled(open);
            row.sgst->setEnabled(open && !out_state_);
            row.cgst->setEnabled(open && !out_state_);
            row.igst->setEnabled(open && out_state_);
        }
    }

    RateRow rate_row(const RateBoxes& boxes) const {
        return {boxes.tax_per,       boxes.amount->value(), boxes.old_amt,  boxes.sgst->value(),
                boxes.cgst->value(), boxes.igst->value(),   boxes.rt_rec_no};
    }

    void show_rate_row(RateBoxes& boxes, const RateRow& row) {
        boxes.amount->set_value(row.amount);
        boxes.sgst->set_value(row.sgst_amt);
        boxes.cgst->set_value(row.cgst_amt);
        boxes.igst->set_value(row.igst_amt);
        boxes.old_amt = row.old_amt;
        boxes.rt_rec_no = row.rt_rec_no;
    }

    void take_rate_amount(size_t index, ui::Leave leave) {
        RateBoxes& boxes = rows_[index];
        RateRow row = rate_row(boxes);
        if (leave.by == ui::Leave::Enter)
            amount_entered(row, is_gst_, out_state_);
        amount_left(row, is_gst_, out_state_);
        show_rate_row(boxes, row);
        show_total();
    }

    void show_total() {
        const Decimal shown = total(typed());
        total_->setText(shown.is_zero() ? QString() : Picture("9999999.99").in_full(shown).trimmed());
    }

    // The note on screen.

    Note typed() const {
        Note note{.mode = mode_,
                  .return_no = number(),
                  .credit = credit(),
                  .ledcode = party_->code(),
                  .against = against_->code(),
                  .date = date_->date(),
                  .doc_date = from_company() ? doc_date_->date() : bill_date_->date(),
                  .doc_no = trim_right(bill_no_->text()),
                  .ref_no = reference_->text(),
                  .ser_code = series_->code(),
                  .is_gst = is_gst_,
                  .out_state = out_state_,
                  .amount = amount_->value(),
                  .add_less = add_less_->value(),
                  .tcs_amt = tcs_->value(),
                  .remark = remark_->value(),
                  .previous_year = previous_year_,
                  .listed = listed_key()};
        for (const RateBoxes& boxes : rows_)
            note.rates.push_back(rate_row(boxes));
        return note;
    }

    void clear_document() override {
        // After a new note the next one keeps its party, against account, nature and dates.
        const bool carry = std::exchange(carry_over_, false);
        // The series stays from one note to the next; after a stored note of none, the first is proposed.
        if (series_->currentIndex() < 0 && series_->count() > 0)
            series_->setCurrentIndex(0);
        if (std::exchange(full_lists_, false))
            read_lists();
        if (!carry) {
            party_->clear();
            against_->clear();
            party_balance_->clear();
            against_balance_->clear();
            nature_->setCurrentIndex(0);
        }
        // The dates stay from one note to the next, as the party's do after a save. A note's date that the
        // open year does not hold, as that of a note of another year shown last, gives way to the company's
        // last date; a document date is the supplier's or the party's own and may lie in any year.
        if (!year().settings.period().contains(date_->date()))
            date_->set_date({});
        for (ui::DateBox* box : {date_, doc_date_})
            if (!box->date().isValid())
                box->set_date(last_date());
        bill_no_->clear();
        reference_->setText(from_company() ? QString()
                                           : proposed_reference(year().db, credit(), series_->code()));
        for (ui::NumberField* box : {amount_, add_less_, tcs_})
            box->set_value(0);
        is_gst_ = year().settings.oth.gst_mode == 'Y';
        // A new note starts from the company's rates of its present tax kind.
        fit_rates(is_gst_, tax_rates(year().db, is_gst_));
        for (RateBoxes& boxes : rows_)
            show_rate_row(boxes, {});
        remark_->clear();
        tadj_.clear();
        clear_bills();
        out_state_ = false;
        previous_year_ = false;
        cancelled_ = false;
        locked_ = false;
        show_keys(false);
        print_key_->setVisible(false);
        if (carry && party_->code() != 0) {
            show_balance(party_, party_balance_);
            show_balance(against_, against_balance_);
            out_state_ = place_of(party_->code()).out_state;
            list_items();
        }
        enable_rates();
        show_total();
        shown_ = typed();
    }

    std::pair<ui::DocumentMode, QString> load_document(int number) override {
        LoadedNote loaded = load_note(year(), number);
        const Note& note = loaded.note;
        show_stored(party_, note.ledcode);
        show_stored(against_, note.against);
        show_balance(party_, party_balance_);
        show_balance(against_, against_balance_);
        nature_->setCurrentIndex(note.credit ? 0 : 1);
        date_->set_date(note.date);
        (from_company() ? doc_date_ : bill_date_)->set_date(note.doc_date);
        bill_no_->setText(note.doc_no);
        reference_->setText(note.ref_no);
        series_->set_value(note.ser_code, -1);
        amount_->set_value(note.amount);
        add_less_->set_value(note.add_less);
        tcs_->set_value(note.tcs_amt);
        remark_->setText(note.remark);
        out_state_ = note.out_state;
        previous_year_ = note.previous_year;
        cancelled_ = loaded.cancelled;
        // The grid takes the note's own tax kind, and a row for each rate of its lines.
        is_gst_ = note.is_gst;
        std::vector<Decimal> rates;
        for (const RateRow& row : note.rates)
            rates.push_back(row.tax_per);
        fit_rates(note.is_gst, rates);
        for (size_t index = 0; index < rows_.size(); ++index)
            show_rate_row(rows_[index], note.rates[index]);
        tadj_.clear();
        posting::chk_adj(year(), tadj_, note.ledcode, note.key());
        if (note.ledcode != 0)
            add_open_items();
        show_bills(" Bills", Picture("9,99,99,999.99"), true);
        enable_rates();
        show_total();
        shown_ = typed();
        cancel_key_->set_description(cancelled_ ? "Resume" : "Cancel");
        // A note on or before the lock date keeps its Save, which tells the clerk that it stores nothing.
        locked_ = is_locked(year().settings, note.date);
        // A note opened cancelled may be resumed but not deleted until it is opened again.
        show_keys(!locked_ && !of_another_year(), !cancelled_);
        print_key_->setVisible(true);
        if (of_another_year())
            return {ui::DocumentMode::ViewOnly, "Of Another Year"};
        if (cancelled_)
            return {ui::DocumentMode::ViewOnly, "Cancelled"};
        return {ui::DocumentMode::Saved, {}};
    }

    bool is_changed() const override {
        const Note now = typed(), before = shown_;
        if (now.ledcode != before.ledcode || now.against != before.against || now.credit != before.credit ||
            now.date != before.date || now.ref_no != before.ref_no || now.amount != before.amount ||
            now.add_less != before.add_less || now.tcs_amt != before.tcs_amt || now.remark != before.remark ||
            now.doc_no != before.doc_no || now.doc_date != before.doc_date || now.ser_code != before.ser_code)
            return true;
        for (size_t index = 0; index < now.rates.size() && index < before.rates.size(); ++index)
            if (now.rates[index].amount != before.rates[index].amount ||
                now.rates[index].taxes() != before.rates[index].taxes())
                return true;
        return false;
    }

    bool save_document() override {
        // A stored note that lay on or before the lock date when it was opened stores nothing, whatever its
        // date says now; the save itself refuses a new note so dated, in the same words.
        if (number() != 0 && locked_) {
            session().prompter().show({.text = not_allowed,
                                       .icon = Icon::stop,
                                       .title = "Attention",
                                       .timeout = std::chrono::seconds(1)});
            return false;
        }
        // Esc and the mouse may leave the date without its test; a note carried from the year before keeps
        // its own date.
        if (!previous_year_ && !within_year())
            return false;
        const Note note = typed();
        SavedNote saved;
        try {
            saved = save_note(year(), note, tadj_);
        } catch (const Failure& failure) {
            if (failure.message() == "Empty..")
                (note.ledcode == 0 ? static_cast<QWidget*>(party_) : against_)->setFocus();
            if (!failure.message().isEmpty())
                session().prompter().stop(failure.message());
            list_items_again();
            return false;
        } catch (const std::exception& error) {
            session().prompter().stop(QString::fromUtf8(error.what()));
            return false;
        }
        session().document_changed(saved.change);
        carry_over_ = note.return_no == 0;
        // A new note to a party goes on to its print.
        if (note.return_no == 0 && !from_company())
            print_note(saved.return_no);
        return true;
    }

    /// The print criteria of the stored note, and its print.
    void print_note(int return_no) {
        const Year own = year();
        printing_->run(ui::Purpose::Print, [own, return_no](platform::Printout& out) {
            note_print(out, own, return_no);
            return true;
        });
    }

    bool delete_document() override {
        DocumentChange change;
        if (!guarded(session(), [&] { change = delete_note(year(), number()); }))
            return false;
        session().document_changed(change);
        return true;
    }

    /// Delete and Cancel or Resume are offered on a stored note that may still change.
    void show_keys(bool shown, bool deletable = true) {
        may_change_ = shown;
        may_delete_ = shown && deletable;
        delete_key_->setVisible(may_delete_);
        cancel_key_->setVisible(shown);
    }

    void cancel_or_resume() {
        if (number() == 0 || !may_change_)
            return;
        DocumentChange change;
        const bool cancelling = !cancelled_;
        if (!guarded(session(), [&] { change = set_cancelled(year(), number(), cancelling); }))
            return;
        cancelled_ = cancelling;
        session().prompter().notice(cancelling ? "Cancelled........" : "Resumed........");
        cancel_key_->set_description(cancelling ? "Resume" : "Cancel");
        session().document_changed(change);
        // The balances as they stand now.
        show_balance(party_, party_balance_);
        show_balance(against_, against_balance_);
    }

    std::vector<ui::ListedDocument> list_documents(QDate from, QDate to) override {
        std::vector<ui::ListedDocument> listed;
        listed_notes_.clear();
        for (const ListedNote& note : list_notes(year().db, mode_, from, to)) {
            listed_notes_[note.return_no] = note;
            listed.push_back({.number = note.return_no,
                              .date = note.date,
                              .doc_date = note.doc_date,
                              .type = note.credit ? credit_nature : debit_nature,
                              .type_name = note.credit ? "C.N." : "D.N.",
                              .reference = note.ref_no.trimmed(),
                              .account = note.party,
                              .accounts = {note.ledcode},
                              .amount = note.value});
        }
        return listed;
    }

    /// The notes that the list shows, in its order and under its filters, as a workbook.
    void export_list() {
        if (ui::frmexport(session(), this) != ui::ExportFormat::Excel)
            return;
        std::vector<ListedNote> shown;
        for (const ui::ListedDocument& listed : listed_documents())
            if (const auto found = listed_notes_.find(listed.number); found != listed_notes_.end())
                shown.push_back(found->second);
        ui::export_workbook(session(), list_workbook(shown, year().settings), "CNDNLIST");
    }

    void focus_header() override { party_->setFocus(); }
    /// An opened note starts at its party; one brought from the previous year, whose header stays, at its
    /// remark.
    void focus_body() override { (previous_year_ ? static_cast<QWidget*>(remark_) : party_)->setFocus(); }
    void mode_changed() override {
        // A note brought from the previous year changes only in its allocations; the idle entry not at all.
        for (QWidget* field :
             std::initializer_list<QWidget*>{party_, nature_, series_, doc_date_, date_, reference_, against_,
                                             bill_no_, bill_date_, amount_, add_less_, tcs_})
            field->setEnabled(!previous_year_ && !idle());
        remark_->setReadOnly(previous_year_);
        remark_->setEnabled(!idle());
        enable_rates();
    }

    Mode mode_;
    ui::Picker* party_ = new ui::Picker(
        "txtParty", {.length = 35, .page = account_page, .pages_from_top = true}, {.detail_chars = {20}});
    QLabel* party_balance_ = ui::value_label("lblCurBal");
    QLabel* weekday_ = ui::value_label("lblDay", {}, false);
    ui::ChoiceField* nature_ = new ui::ChoiceField("CBONATURE");
    ui::ChoiceField* series_ =
        new ui::ChoiceField("cboBill_ser"); ///< notes to a party, where series are kept
    ui::DateBox* doc_date_ = new ui::DateBox("txtDocDate", document_date_rules(session()));
    ui::DateBox* date_ = new ui::DateBox("txtDate", note_date_rules(session()));
    ui::TextField* reference_ = new ui::TextField("txtRefno", 16, ui::Typing::Upper);
    ui::Picker* against_ = new ui::Picker(
        "txtParty1", {.length = 35, .page = account_page, .pages_from_top = true}, {.detail_chars = {20}});
    QLabel* against_balance_ = ui::value_label("lblCurBal1");
    ui::TextField* bill_no_ = new ui::TextField("TxtBillNo", 16, ui::Typing::Upper);
    ui::DateBox* bill_date_ = new ui::DateBox("txtBillDate", document_date_rules(session()));
    ui::NumberField* amount_ = new ui::NumberField("txtAmount", {.digits = 9, .blank_when_zero = true});
    ui::NumberField* add_less_ =
        new ui::NumberField("txtAddLess", {.digits = 9, .negative = true, .blank_when_zero = true});
    ui::NumberField* tcs_ = new ui::NumberField("TxtTcsAmt", {.digits = 9, .blank_when_zero = true});
    QLabel* total_ = ui::value_label("txtTotal");
    ui::TextField* remark_ = new ui::TextField("txtRemark", 125);
    /// The party's items and what the note sets against them; changed only in the pop-up.
    ui::Grid<posting::AdjustmentRow>* bills_ = new ui::Grid<posting::AdjustmentRow>(
        "GrdAdjustment",
        {{"Ref.No.", &posting::AdjustmentRow::dues_natur, ui::Chars{12}},
         {"Date",
          [](const posting::AdjustmentRow& row) {
              return row.is_advance() ? QString(" ADVANCE") : row.date.toString("dd/MM/yy");
          },
          ui::Chars{9}},
         {"Bill Amount", &posting::AdjustmentRow::bill_amt, Picture("9999999999.99"), ui::Chars{12}},
         {"Paid Amount", &posting::AdjustmentRow::paid_amt, Picture("9999999999.99"), ui::Chars{12}},
         {"Rest Amount", &posting::AdjustmentRow::rest_amt, Picture("9999999999.99"), ui::Chars{12}},
         {"Amount", &posting::AdjustmentRow::amount, Picture("9999999999.99"), ui::Chars{12}}});
    std::vector<ui::Cell> bill_totals_; ///< the line under the bills
    std::vector<RateBoxes> rows_;
    QGridLayout* rates_layout_ = nullptr;
    bool rates_gst_ = true; ///< the grid's rows are of GST rates
    ui::HotKey* delete_key_ = nullptr;
    ui::HotKey* cancel_key_ = nullptr;
    ui::HotKey* print_key_ = nullptr;
    std::unique_ptr<ui::OutputDialog> printing_;
    db::Connection* year_connection_;
    bool carry_over_ = false;
    bool full_lists_ = false;              ///< the pickers list every account, for a stored note
    std::vector<ui::ReadyRemark> remarks_; ///< offered by F3 in the remark
    std::map<int, ListedNote> listed_notes_;
    bool may_change_ = false; ///< the stored note on screen may be cancelled or resumed
    bool locked_ = false;     ///< the stored note on screen was dated on or before the lock date
    bool may_delete_ = false; ///< and deleted: it was active when it was opened
    posting::AdjustmentTable tadj_;
    Note shown_;
    bool is_gst_ = true;
    bool out_state_ = false;
    bool previous_year_ = false;
    bool cancelled_ = false;
    bool listed_receivable_ = true; ///< the party's items were listed from the side of what it owes us
};

} // namespace

void frmcndnfromcomp_ent(const dispatch::Opening& opening) {
    const Mode mode = opening.argument(2).flag() ? Mode::ToParty : Mode::FromCompany;
    ui::show_window(std::make_unique<NoteWindow>(opening, mode));
}

} // namespace notes
