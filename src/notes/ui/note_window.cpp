#include "notes/ui/note_window.h"

#include "core/failure.h"
#include "core/picture.h"
#include "db/connection.h"
#include "framework/date_box.h"
#include "framework/document_window.h"
#include "framework/fields.h"
#include "framework/narration_box.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/output/output_dialog.h"
#include "framework/picker.h"
#include "lookups/account_lists.h"
#include "lookups/refresh.h"
#include "notes/note.h"
#include "notes/print.h"
#include "posting/ui/adjustment_window.h"
#include "session/document_save.h"
#include "session/session.h"
#include "session/year.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>

namespace notes {

namespace {

constexpr int credit_nature = 1, debit_nature = 2;

std::vector<ui::PickRow> pick_rows(const std::vector<lookups::VoucherAccount>& accounts) {
    std::vector<ui::PickRow> rows;
    rows.reserve(accounts.size());
    for (const lookups::VoucherAccount& account : accounts)
        rows.push_back(
            {account.ledcode, account.ledname, {account.city_name, account.address1, account.address2}});
    return rows;
}

/// The note's date lies in the financial year, which bounds its keys, its wheel and its calendar.
ui::DateRules note_date_rules(const Session& session) {
    ui::DateRules rules = ui::year_rules(session);
    rules.outside_text = "Date is Out of Financial Year";
    return rules;
}

/// A document's date is stepped within the year, but may lie outside it.
ui::DateRules document_date_rules(const Session& session) {
    ui::DateRules rules = ui::year_rules(session);
    rules.outside = ui::Outside::Accepted;
    rules.calendar = false;
    return rules;
}

/// "Db. Rs.1,250.00" or "Cr. Rs.80.00".
QString balance_caption(Decimal balance) {
    return (balance < 0 ? "Cr. Rs." : "Db. Rs.") + Picture("99,99,99,999.99").trimmed(balance.abs());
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
        read_lists();
        lookups::follow(session(), this, {MasterList::party}, [this] { read_lists(); });
        delete_key_ = entry()->add_hot_key(QKeySequence("Ctrl+T"), "Delete", [this] {
            if (may_change_ && this->mode() == ui::DocumentMode::Saved)
                remove();
        });
        cancel_key_ = entry()->add_hot_key(QKeySequence("Ctrl+X"), "Cancel", [this] { cancel_or_resume(); });
        entry()->add_hot_key(Qt::Key_F4, "Bills", [this] {
            if (this->mode() != ui::DocumentMode::ViewOnly)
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
            Qt::Key_F3, [this] { ui::choose_remark(session(), remark_, remarks_); },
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
                .dates_unchecked = true,
                .types = {{"Credit Note", credit_nature}, {"Debit  Note", debit_nature}},
                .type_filter = false,
                .account_caption = "Party Name",
                // The parties by name and city; a letter that continues no name is refused aloud.
                .account_rows = pick_rows(note_parties(year.db, mode, year.settings)),
                .account_layout = {.detail_chars = {20}},
                .account_rules = {.length = 35, .to_top = true, .unmatched = ui::Unmatched::Warned},
                .reference_filter = true,
                .list_tip = "Double Click To Open",
                .fresh_order = true,
                .grid_escape_to_dates = true,
                .delete_button = false,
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
    bool of_another_year() const {
        return year_connection_ != nullptr && year_connection_ != &session().db();
    }
    bool from_company() const { return mode_ == Mode::FromCompany; }
    bool credit() const { return nature_->currentData().toInt() == credit_nature; }

    // The header, the grid of rates and the foot of amounts.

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
        header->add("Date :", date_);
        header->beside("", weekday_);
        connect(date_, &QLineEdit::textChanged, this, [this] {
            const QDate date = date_->date();
            weekday_->setText(date.isValid() ? QLocale(QLocale::English).dayName(date.dayOfWeek())
                                             : QString());
        });
        header->add("Ref.No.:", reference_);
        header->add("Against :", against_);
        header->beside("Curr Bal.:", against_balance_);
        if (!from_company()) {
            header->add("Sale Bill No.:", bill_no_);
            header->beside("Bill Date ", bill_date_);
        }
        header->add("Amount :", amount_);
        entry()->add(header);
        entry()->add(rates_grid());
        auto* foot = new ui::FieldRows;
        foot->add("Add/Less :", add_less_);
        foot->add("TCS :", tcs_);
        foot->add("Total :", total_);
        foot->add("Remark :", remark_);
        remark_->set_width(60);
        entry()->add(foot);
        ui::align_captions({header, foot});
        // The rates stand in the column of the captions, the amounts under the fields.
        rates_layout_->setColumnMinimumWidth(0, std::max(header->caption_width(), foot->caption_width()));

        auto& chain = entry()->chain();
        chain.on_leave(party_, [this](ui::Leave) { take_party(); });
        chain.check(date_, [this](ui::Leave leave) { return !leave.forward() || day_allowed(); });
        chain.on_enter(against_, [this] {
            if (against_->code() == 0 && mode() == ui::DocumentMode::New)
                against_->set_code(newest_against(year().db));
        });
        chain.on_leave(against_, [this](ui::Leave) { show_balance(against_, against_balance_); });
        nature_->on_change([this] {
            if (number() == 0 && !from_company())
                reference_->setText(proposed_reference(year().db, credit(), series_->code()));
        });
        chain.on_leave(amount_, [this](ui::Leave) { take_amount(); });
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
        // Leaving the remark spreads a credit note, or a debit note to a supplier; F4 spreads any note.
        chain.on_leave(remark_, [this](ui::Leave leave) {
            if (leave.forward() && spreads_by_itself())
                spread();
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
        const bool gst = year().settings.oth.gst_mode == 'Y';
        is_gst_ = gst;
        const QStringList headings = {"Tax%  ", "Amount  ", gst ? "SGST  " : "VAT Amt  ", "CGST  ", "IGST  "};
        for (int column = 0; column < headings.size(); ++column) {
            auto* heading = new QLabel(headings[column]);
            heading->setAlignment(Qt::AlignRight);
            heading->setVisible(gst || column < 3);
            layout->addWidget(heading, 0, column);
        }
        for (const Decimal rate : tax_rates(year().db, gst))
            add_rate_row(rate);
        kept_rates_ = rows_.size();
        return grid;
    }

    /// A row of the grid at the foot of those there are, for a rate.
    RateBoxes& add_rate_row(Decimal rate) {
        const bool gst = year().settings.oth.gst_mode == 'Y';
        const size_t index = rows_.size();
        const QString n = QString::number(index);
        const auto box = [&](const char* name) {
            return new ui::NumberField(QString(name) + n,
                                       {.digits = 9, .negative = true, .blank_when_zero = true});
        };
        RateBoxes row{rate,
                      ui::value_label("lblTaxPer" + n, rate.text(2), false),
                      box("txtRateAmount"),
                      box("txtSgst"),
                      box("txtCgst"),
                      box("txtIgst")};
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
        return rows_.back();
    }

    /// The rows beyond the company's rates stand for the stored lines of other rates; shown only while a note
    /// that has such lines is on screen.
    void reveal_rate_row(RateBoxes& boxes, bool shown) {
        const bool gst = year().settings.oth.gst_mode == 'Y';
        for (QWidget* widget : std::initializer_list<QWidget*>{boxes.rate, boxes.amount, boxes.sgst})
            widget->setVisible(shown);
        boxes.cgst->setVisible(shown && gst);
        boxes.igst->setVisible(shown && gst);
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

    /// The company may keep one weekday free of returns.
    bool day_allowed() {
        const QDate date = date_->date();
        const char restricted = session().context().inf.sale_restr;
        if (!date.isValid() || restricted < '1' || restricted > '7')
            return true;
        // Sunday counts as the first day.
        if (date.dayOfWeek() % 7 + 1 != restricted - '0')
            return true;
        session().prompter().stop("Sorry, Can't Return On " +
                                  QLocale(QLocale::English).dayName(date.dayOfWeek()) + " ! ");
        return false;
    }

    PartyPlace place_of(int ledcode) const { return party_place(year().db, ledcode); }

    void show_balance(ui::Picker* picker, QLabel* label) {
        label->setText(picker->code() != 0 ? balance_caption(place_of(picker->code()).balance) : QString());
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

    void list_items() {
        const DocumentKey key = listed_key();
        std::erase_if(tadj_, [&](const posting::AdjustmentRow& row) {
            return row.document == key && row.ledcode != party_->code();
        });
        if (place_of(party_->code()).balmthd != 'B')
            return;
        posting::chk_adj(year().db, tadj_, party_->code(), key);
        add_open_items();
    }

    /// The party's items that the note may yet be set against, after those that it is set against.
    void add_open_items() {
        if (is_receivable())
            posting::rcpt_adj(year().db, tadj_, party_->code(), listed_key());
        else
            posting::pymt_adj(year().db, tadj_, party_->code(), listed_key());
    }

    DocumentKey listed_key() const {
        return number() != 0 ? DocumentKey{DocumentKind::Return, number()} : DocumentKey{};
    }

    bool spreads_by_itself() const {
        return credit() ||
               (!from_company() && party_->code() != 0 && place_of(party_->code()).org_group == "31");
    }

    /// The bill-wise pop-up, for a party kept bill by bill.
    void spread() {
        if (party_->code() == 0 || place_of(party_->code()).balmthd != 'B')
            return;
        posting::frmadjustment(session(), tadj_,
                               {.document = listed_key(),
                                .amount = total(typed()),
                                .is_receivable = is_receivable(),
                                .at_box = remark_,
                                .within = entry()});
    }

    void take_amount() {
        if (!amount_->value().is_zero())
            for (RateBoxes& row : rows_) {
                for (ui::NumberField* box : {row.amount, row.sgst, row.cgst, row.igst})
                    box->set_value(0);
                row.old_amt = {};
            }
        enable_rates();
        show_total();
    }

    void enable_rates() {
        const bool open =
            amount_->value().is_zero() && mode() != ui::DocumentMode::ViewOnly && !previous_year_;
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

    void show_total() { total_->setText(Picture("9999999.99").trimmed(total(typed()))); }

    // The note on screen.

    Note typed() const {
        Note note{.mode = mode_,
                  .return_no = number(),
                  .credit = credit(),
                  .ledcode = party_->code(),
                  .against = against_->code(),
                  .date = date_->date(),
                  .doc_date = from_company() ? doc_date_->date() : bill_date_->date(),
                  .doc_no = bill_no_->value(),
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
            const QDate today = session().context().inf.finyr1 < QDate::currentDate()
                                    ? session().context().inf.finyr1
                                    : QDate::currentDate();
            date_->set_date(std::max(today, session().context().inf.finyr));
            doc_date_->set_date(date_->date());
            bill_date_->set_date({});
        }
        bill_no_->clear();
        reference_->setText(from_company() ? QString()
                                           : proposed_reference(year().db, credit(), series_->code()));
        for (ui::NumberField* box : {amount_, add_less_, tcs_})
            box->set_value(0);
        for (RateBoxes& boxes : rows_)
            show_rate_row(boxes, {});
        for (size_t index = kept_rates_; index < rows_.size(); ++index)
            reveal_rate_row(rows_[index], false);
        remark_->clear();
        tadj_.clear();
        out_state_ = false;
        previous_year_ = false;
        cancelled_ = false;
        is_gst_ = year().settings.oth.gst_mode == 'Y';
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
        for (RateBoxes& boxes : rows_)
            show_rate_row(boxes, {.tax_per = boxes.tax_per});
        // A stored line of a rate that the company does not keep gets a row of its own, after the others.
        size_t extra = kept_rates_;
        for (const RateRow& row : note.rates) {
            const auto kept = rows_.begin() + static_cast<std::ptrdiff_t>(kept_rates_);
            const auto found = std::find_if(
                rows_.begin(), kept, [&](const RateBoxes& boxes) { return boxes.tax_per == row.tax_per; });
            if (found != kept) {
                show_rate_row(*found, row);
                continue;
            }
            if (row.is_empty())
                continue;
            RateBoxes& boxes = extra < rows_.size() ? rows_[extra] : add_rate_row(row.tax_per);
            ++extra;
            boxes.tax_per = row.tax_per;
            boxes.rate->setText(row.tax_per.text(2));
            reveal_rate_row(boxes, true);
            show_rate_row(boxes, row);
        }
        tadj_.clear();
        posting::chk_adj(year().db, tadj_, note.ledcode, note.key());
        if (note.ledcode != 0 && place_of(note.ledcode).balmthd == 'B')
            add_open_items();
        enable_rates();
        show_total();
        shown_ = typed();
        cancel_key_->set_description(cancelled_ ? "Resume" : "Cancel");
        const bool locked = is_locked(year().settings, note.date);
        show_keys(!locked && !of_another_year());
        // A note opened cancelled may be resumed, but is deleted only once it has been opened active.
        delete_key_->setVisible(may_change_ && !cancelled_);
        print_key_->setVisible(true);
        if (of_another_year())
            return {ui::DocumentMode::ViewOnly, "Of Another Year"};
        if (locked)
            return {ui::DocumentMode::ViewOnly, not_allowed};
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
        const Note note = typed();
        if (!may_save_on(note.date))
            return false;
        SavedNote saved;
        try {
            saved = save_note(year(), note, tadj_);
        } catch (const Failure& failure) {
            if (failure.message() == "Empty..")
                (note.ledcode == 0 ? static_cast<QWidget*>(party_) : against_)->setFocus();
            if (!failure.message().isEmpty())
                session().prompter().stop(failure.message());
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
    void show_keys(bool shown) {
        may_change_ = shown;
        delete_key_->setVisible(shown);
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
        // A note brought from the previous year changes only in its allocations.
        for (QWidget* field :
             std::initializer_list<QWidget*>{party_, nature_, series_, doc_date_, date_, reference_, against_,
                                             bill_no_, bill_date_, amount_, add_less_, tcs_})
            field->setEnabled(!previous_year_);
        remark_->setReadOnly(previous_year_);
        enable_rates();
    }

    Mode mode_;
    ui::Picker* party_ = new ui::Picker("txtParty", {.length = 35}, {.detail_chars = {20}});
    QLabel* party_balance_ = ui::value_label("lblCurBal");
    QLabel* weekday_ = ui::value_label("lblDay", {}, false);
    ui::ChoiceField* nature_ = new ui::ChoiceField("CBONATURE");
    ui::ChoiceField* series_ =
        new ui::ChoiceField("cboBill_ser"); ///< notes to a party, where series are kept
    ui::DateBox* doc_date_ = new ui::DateBox("txtDocDate", document_date_rules(session()));
    ui::DateBox* date_ = new ui::DateBox("txtDate", note_date_rules(session()));
    ui::TextField* reference_ = new ui::TextField("txtRefno", 16);
    ui::Picker* against_ = new ui::Picker("txtParty1", {.length = 35}, {.detail_chars = {20}});
    QLabel* against_balance_ = ui::value_label("lblCurBal1");
    ui::TextField* bill_no_ = new ui::TextField("TxtBillNo", 16);
    ui::DateBox* bill_date_ = new ui::DateBox("txtBillDate");
    ui::NumberField* amount_ = new ui::NumberField("txtAmount", {.digits = 9, .blank_when_zero = true});
    ui::NumberField* add_less_ =
        new ui::NumberField("txtAddLess", {.digits = 9, .negative = true, .blank_when_zero = true});
    ui::NumberField* tcs_ = new ui::NumberField("TxtTcsAmt", {.digits = 9, .blank_when_zero = true});
    QLabel* total_ = ui::value_label("txtTotal");
    ui::TextField* remark_ = new ui::TextField("txtRemark", 60);
    std::vector<RateBoxes> rows_;
    QGridLayout* rates_layout_ = nullptr;
    size_t kept_rates_ = 0; ///< the rows of the company's rates; those after them stand for other rates
    ui::HotKey* delete_key_ = nullptr;
    ui::HotKey* cancel_key_ = nullptr;
    ui::HotKey* print_key_ = nullptr;
    std::unique_ptr<ui::OutputDialog> printing_;
    db::Connection* year_connection_;
    bool carry_over_ = false;
    bool full_lists_ = false;              ///< the pickers list every account, for a stored note
    std::vector<ui::ReadyRemark> remarks_; ///< offered by F3 in the remark
    std::map<int, ListedNote> listed_notes_;
    bool may_change_ = false; ///< the stored note on screen may be deleted, cancelled or resumed
    posting::AdjustmentTable tadj_;
    Note shown_;
    bool is_gst_ = true;
    bool out_state_ = false;
    bool previous_year_ = false;
    bool cancelled_ = false;
};

} // namespace

void frmcndnfromcomp_ent(const dispatch::Opening& opening) {
    const Mode mode = opening.argument(2).flag() ? Mode::ToParty : Mode::FromCompany;
    ui::show_window(std::make_unique<NoteWindow>(opening, mode));
}

} // namespace notes
