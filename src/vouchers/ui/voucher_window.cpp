#include "vouchers/ui/voucher_window.h"

#include "core/failure.h"
#include "core/picture.h"
#include "framework/branch_field.h"
#include "framework/date_box.h"
#include "framework/document_window.h"
#include "framework/fields.h"
#include "framework/line_rows.h"
#include "framework/picker.h"
#include "lookups/account_lists.h"
#include "lookups/refresh.h"
#include "posting/ui/adjustment_window.h"
#include "session/colours.h"
#include "session/document_save.h"
#include "session/session.h"
#include "session/year.h"
#include "vouchers/voucher.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <map>
#include <set>

namespace vouchers {
namespace {

using posting::AdjustmentTable;

constexpr Picture money{"99,99,99,999.99"};
constexpr int comment_length = 125;

/// The look of each voucher type, in the order of `general_types`; expense and income vouchers wear the
/// payment's and the receipt's.
ui::Look look_of(const VoucherType& type) {
    static const std::map<QString, ui::Look> looks{
        {"CO", ui::Look::ContraVoucher},    {"SL", ui::Look::SaleVoucher},
        {"PR", ui::Look::PurchaseVoucher},  {"PY", ui::Look::PaymentVoucher},
        {"RC", ui::Look::ReceiptVoucher},   {"CN", ui::Look::CreditNoteVoucher},
        {"DN", ui::Look::DebitNoteVoucher}, {"JR", ui::Look::JournalVoucher},
        {"EX", ui::Look::PaymentVoucher},   {"IN", ui::Look::ReceiptVoucher}};
    return looks.at(type.code);
}

std::vector<ui::PickRow> pick_rows(const std::vector<lookups::VoucherAccount>& accounts) {
    std::vector<ui::PickRow> rows;
    rows.reserve(accounts.size());
    for (const lookups::VoucherAccount& account : accounts)
        rows.push_back({account.ledcode, account.ledname, {account.address, account.city_name}});
    return rows;
}

/// What a row's key is: nothing yet, made by the row before it, given for the adjustment, or a saved line.
enum class RowKey { Empty, New, Provisional, Saved };

/// The controls of one row, named by the row's index.
struct Row {
    ui::ChoiceField* side;
    ui::Picker* ledger;
    QLabel* address;
    ui::NumberField* amount;
    ui::TextField* comment;
    QLabel* balance;
    RowKey key = RowKey::Empty;
    int v_rec_no = 0;

    DrCr dr_cr() const { return side->value().startsWith('C') ? DrCr::Cr : DrCr::Dr; }
};

/// A ready-made comment, chosen by its short code.
struct Narration {
    QString user_code;
    QString narration;
};
DB_ROW(Narration, user_code, narration)

struct StoredLedger {
    QString org_group;
    char balmthd = ' ';
};
DB_ROW(StoredLedger, org_group, balmthd)

class FrmVchEnt : public ui::DocumentWindow {
public:
    explicit FrmVchEnt(const dispatch::Opening& opening)
        : DocumentWindow(opening, spec(opening.session)), year_connection_(opening.argument(2).connection()) {
        lay_out_header();
        read_lists();
        lay_out_rows();
        bind_keys();
        lookups::follow(session(), this, {MasterList::party}, [this] { read_lists(); });
        type_->set_value(static_cast<int>(general_types().size()) - 1);
        date_->set_date(voucher_date());
        take_type();
        shown_ = typed();
        start(opening.argument(0).number());
    }

private:
    static ui::DocumentSpec spec(Session& session) {
        std::vector<Choice> types, accounts;
        for (const VoucherType& type : general_types())
            types.push_back({type.name, type.nature});
        for (const lookups::VoucherAccount& account : lookups::create_party_vch(session.db()))
            accounts.push_back({account.ledname, account.ledcode});
        return {.entry = {.name = "FRMVCH_ENT",
                          .title = "VOUCHAR",
                          .look = ui::Look::JournalVoucher,
                          .extent = ui::Extent::Full,
                          .escape = ui::Escape::PreviousField},
                .list_title = "List of Vouchers",
                .types = std::move(types),
                .accounts = std::move(accounts),
                .number_caption = "V.No."};
    }

    // The header: type, date, reference, number, branch, the adjustment tick, the message and city lines.

    void lay_out_header() {
        auto* header = new ui::FieldRows;
        std::vector<Choice> types;
        for (size_t index = 0; index < general_types().size(); ++index)
            types.push_back({general_types()[index].name, static_cast<int>(index)});
        type_->set_choices(types);
        header->add("Type", type_);
        header->beside("Date", date_);
        header->beside("Ref.No.", reference_);
        header->beside("V.No.", vno_);
        header->beside("Branch", branch_);
        header->beside({}, adjustment_);
        const bool asks_reference = session().context().ask.ask_ref_no_in_vch == 'Y';
        const bool asks_branch = session().context().ac.ask_branch == 'Y';
        reference_->setVisible(asks_reference);
        header->caption_of(reference_)->setVisible(asks_reference);
        branch_->setVisible(asks_branch);
        header->caption_of(branch_)->setVisible(asks_branch);
        adjustment_->setChecked(true);
        message_->setStyleSheet("color: rgb(200, 0, 0)");
        city_->hide();
        entry()->add(header);
        entry()->add(ui::side_by_side({message_, nullptr, city_}));
        type_->on_change([this] { take_type(); });
        entry()->chain().check(date_, [this](ui::Leave leave) { return !leave.forward() || date_in_year(); });
    }

    void lay_out_rows() {
        entry()->add(rows_, 1);
        auto* comment_line = new ui::FieldRows;
        comment_line->add("Voucher Comment", comment_);
        comment_->set_width(60);
        entry()->add(comment_line);
        comment_->hide();
        comment_line->caption_of(comment_)->hide();
        entry()->chain().on_enter(comment_,
                                  [comment_line, this] { comment_line->caption_of(comment_)->show(); });
        entry()->chain().check(comment_, [this](ui::Leave leave) {
            if (leave.forward())
                entry()->findChild<QWidget*>("cmdSave")->setFocus();
            return true;
        });
        add_row(DrCr::Dr);
    }

    void bind_keys() {
        entry()->bind(
            Qt::Key_Backspace, [this] { backspace_in_ledger(); },
            [this] {
                const int row = focused_row(&Row::ledger);
                return row >= 0 && rows_of_[static_cast<size_t>(row)].ledger->text().isEmpty();
            });
        entry()->bind(
            Qt::Key_F3, [this] { narration_set(focused_row(&Row::comment)); },
            [this] { return focused_row(&Row::comment) >= 0; });
    }

    // The lists of each side, read when the window opens and after an account is saved.

    void read_lists() {
        db::Connection& db = year().db;
        every_ = lookups::create_party_vch(db);
        side_lists_.clear();
        for (const SideAccounts accounts :
             {SideAccounts::Every, SideAccounts::CashAndBank, SideAccounts::AllButCashAndBank})
            side_lists_[accounts] = pick_rows(lookups::create_party_vch(db, side_condition(accounts)));
        narrations_ = db.all<Narration>("SELECT user_code, narration FROM narr_set ORDER BY user_code");
        for (size_t row = 0; row < rows_of_.size(); ++row)
            refresh_list(static_cast<int>(row));
    }

    /// A side's accounts, and those of the saved voucher on screen, which may be hidden.
    std::vector<ui::PickRow> list_of(DrCr side) const {
        std::vector<ui::PickRow> rows = side_lists_.at(side == DrCr::Dr ? type().debit : type().credit);
        for (const lookups::VoucherAccount& account : every_)
            if (own_accounts_.contains(account.ledcode) &&
                std::ranges::find(rows, account.ledcode, &ui::PickRow::code) == rows.end())
                rows.push_back({account.ledcode, account.ledname, {account.address, account.city_name}});
        std::ranges::sort(rows, {}, &ui::PickRow::name);
        return rows;
    }

    void refresh_list(int index) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        row.ledger->set_rows(list_of(row.dr_cr()));
    }

    // The rows.

    void add_row(DrCr side) {
        const int index = static_cast<int>(rows_of_.size());
        const QString n = QString::number(index);
        const bool bold = session().context().ac.pur_ent_font_bold == 'Y';
        Row row{new ui::ChoiceField("TXTDRCR" + n, {{"Dr.", "Dr."}, {"Cr.", "Cr."}}),
                new ui::Picker("TXTPARTY" + n, {.length = 35}, {.detail_chars = {30}}),
                ui::value_label("LBLADDRESS" + n, {}, false),
                new ui::NumberField("TXTDRCRAMT" + n, {.digits = 9}),
                new ui::TextField("TXTDRCRCMNT" + n, comment_length),
                ui::value_label("LBLCURBAL" + n, {}, false)};
        row.side->cycle_on_space();
        row.side->set_value(side == DrCr::Dr ? "Dr." : "Cr.");
        row.ledger->take_when_empty();
        row.ledger->take_only_going_on();
        row.comment->set_width(50);
        for (QWidget* box : std::initializer_list<QWidget*>{row.side, row.ledger, row.amount}) {
            QFont font = box->font();
            font.setBold(bold);
            box->setFont(font);
        }
        rows_->add_line({row.side, row.ledger, row.address, row.amount}, {row.comment, row.balance});
        rows_->stay_on_entry(row.ledger);
        rows_of_.push_back(row);
        if (index > 0)
            rows_of_.back().key = RowKey::New;
        refresh_list(index);
        rows_->place_under(index, side == DrCr::Dr ? 0 : 1);
        hang_checks(index);
    }

    void hang_checks(int index) {
        ui::FieldChain& chain = entry()->chain();
        Row& row = rows_of_[static_cast<size_t>(index)];
        chain.check(row.side, [this, index](ui::Leave leave) { return leave_side(index, leave); });
        chain.on_enter(row.ledger, [this, index] { enter_ledger(index); });
        chain.check(row.ledger, [this, index](ui::Leave leave) { return leave_ledger(index, leave); });
        row.ledger->list().on_current([this, index](const ui::PickRow* entry) { show_place(index, entry); });
        chain.on_enter(row.amount, [this, index] { enter_amount(index); });
        chain.check(row.amount, [this, index](ui::Leave leave) { return leave_amount(index, leave); });
        chain.on_leave(row.amount, [this](ui::Leave) { adjustment_->setChecked(true); });
        chain.on_enter(row.comment, [this, index] { enter_comment(index); });
        chain.check(row.comment, [this, index](ui::Leave leave) { return finish_row(index, leave); });
    }

    /// The row whose box of that column has the focus; -1 for none.
    template <class Box>
    int focused_row(Box* Row::*column) const {
        const QWidget* focused = entry()->focusWidget();
        for (size_t row = 0; row < rows_of_.size(); ++row)
            if (rows_of_[row].*column == focused)
                return static_cast<int>(row);
        return -1;
    }

    /// Where Esc, Shift+Tab or Backspace leads from the first row: the reference, or else the date.
    void to_header() { reference_->isVisibleTo(entry()) ? reference_->setFocus() : date_->setFocus(); }

    // The Dr./Cr. column.

    bool leave_side(int index, ui::Leave leave) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        if (leave.by == ui::Leave::Esc) {
            if (index == 0)
                date_->setFocus();
            return true;
        }
        rows_->place_under(index, row.dr_cr() == DrCr::Dr ? 0 : 1);
        if (row.dr_cr() != next_side_) {
            if (row.key == RowKey::Empty)
                row.amount->set_value(0);
        } else if (number() == 0) {
            row.amount->set_value(mval_);
        }
        refresh_list(index);
        return true;
    }

    // The ledger column.

    void enter_ledger(int index) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        // An empty box starts the list on the account that this row named in the last voucher.
        if (row.ledger->code() == 0 && number() == 0 && static_cast<size_t>(index) < remembered_.size())
            row.ledger->list().select(
                [&](const ui::PickRow& entry) { return entry.code == remembered_[index]; });
        show_place(index, row.ledger->list().current());
    }

    void show_place(int index, const ui::PickRow* entry) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        if (!row.ledger->hasFocus())
            return;
        const QString address = entry && !entry->details.empty() ? entry->details.value(0) : QString();
        const QString city =
            entry && entry->details.size() > 1 ? entry->details.value(1).trimmed() : QString();
        row.address->setText(address.trimmed());
        city_->setText(city);
        city_->setVisible(!city.isEmpty());
    }

    bool leave_ledger(int index, ui::Leave leave) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        city_->hide();
        if (index == 0 && leave.backward() && leave.by != ui::Leave::Up) {
            to_header();
            return true;
        }
        if (leave.confirmed() && !head_check(index))
            return false;
        const ui::PickRow* entry = row.ledger->row();
        row.address->setText(entry && !entry->details.empty() ? entry->details.value(0).trimmed()
                                                              : QString());
        rows_->place_under(index, row.dr_cr() == DrCr::Dr ? 0 : 1);
        if (leave.forward()) {
            if (remembered_.size() <= static_cast<size_t>(index))
                remembered_.resize(static_cast<size_t>(index) + 1);
            remembered_[static_cast<size_t>(index)] = row.ledger->code();
        }
        adjustment_->setChecked(true);
        return true;
    }

    /// One account on both sides is refused; twice on one side is only remarked.
    bool head_check(int index) {
        const Row& row = rows_of_[static_cast<size_t>(index)];
        const int ledcode = row.ledger->code();
        bool repeated = false;
        for (size_t other = 0; other < rows_of_.size(); ++other) {
            if (static_cast<int>(other) == index || rows_of_[other].ledger->code() != ledcode || ledcode == 0)
                continue;
            if (rows_of_[other].dr_cr() != row.dr_cr()) {
                session().prompter().notice("Same head both side not allowed");
                return false;
            }
            repeated = true;
        }
        if (repeated)
            session().prompter().notice("Duplicate Head Entry");
        return true;
    }

    void backspace_in_ledger() {
        const int index = focused_row(&Row::ledger);
        if (index == 0)
            return to_header();
        rows_of_[static_cast<size_t>(index)].side->setFocus();
    }

    // The amount column and the hand-over to bill-wise adjustment.

    void enter_amount(int index) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        if (row.ledger->code() == 0)
            return row.ledger->setFocus();
        old_balance_ = balance_before(year().db, row.ledger->code(), number());
        row.balance->setText(balance_text(old_balance_));
    }

    bool leave_amount(int index, ui::Leave leave) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        bool forward = leave.forward();
        if (forward && adjustment_->isChecked())
            if (const std::optional<posting::AdjustmentAnswer> answer = hand_over_row(index)) {
                if (answer->continued)
                    adjustment_->setChecked(false);
                // The refusal below sees the last key pressed in the pop-up, if any was.
                if (answer->last_key != 0)
                    forward = answer->last_key == Qt::Key_Return || answer->last_key == Qt::Key_Tab ||
                              answer->last_key == Qt::Key_Down;
            }
        if (number() == 0 && row.amount->value().is_zero() && forward) {
            session().prompter().notice("Empty Amount" + QString("%1").arg(0, 10));
            return false;
        }
        row.balance->setText(
            balance_text(balance_after(old_balance_, row.dr_cr(), row.side->value(), row.amount->value())));
        return true;
    }

    std::optional<posting::AdjustmentAnswer> hand_over_row(int index) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        const int ledcode = row.ledger->code();
        if (row.key == RowKey::Empty || row.key == RowKey::New)
            row.key = RowKey::Provisional;
        const DocumentKey key = listed_key(index);
        db::Connection& db = year().db;
        const auto ledger = db.value<StoredLedger>(
            "SELECT TRIM(org_group) AS org_group, balmthd FROM led_dbf WHERE ledcode = ?", {ledcode});
        // Whatever was set aside for the account that the row named before is dropped.
        std::erase_if(tadj_, [&](const posting::AdjustmentRow& split) {
            return split.document == key && split.ledcode != ledcode;
        });
        const HandOver kind = hand_over(ledger.org_group, ledger.balmthd, row.dr_cr(), type().nature);
        if (kind == HandOver::None)
            return std::nullopt;
        posting::chk_adj(db, tadj_, ledcode, key);
        if (kind == HandOver::Receivable)
            posting::rcpt_adj(db, tadj_, ledcode, key);
        else
            posting::pymt_adj(db, tadj_, ledcode, key);
        return posting::frmadjustment(session(), tadj_,
                                      {.document = key,
                                       .amount = row.amount->value(),
                                       .is_receivable = kind == HandOver::Receivable,
                                       .at_box = row.amount,
                                       .within = rows_,
                                       .colours = adjustment_colours()});
    }

    ui::Scheme adjustment_colours() const {
        const Colours& colours = session().colours();
        ui::Scheme own = entry()->scheme();
        if (!session().is_company_open())
            return own;
        own.form.back = ui::from_stored(colours.back.frm_other);
        own.grid.back = ui::from_stored(colours.back.grd_vch_ent_list_1);
        own.grid_selected = {ui::from_stored(colours.fore.grd_vch_ent_list_sel),
                             ui::from_stored(colours.back.grd_vch_ent_list_sel)};
        return own;
    }

    DocumentKey listed_key(int index) const {
        const Row& row = rows_of_[static_cast<size_t>(index)];
        return row.key == RowKey::Saved ? DocumentKey{DocumentKind::Voucher, row.v_rec_no}
                                        : provisional_key(index);
    }

    // The row comment column: where a row is finished.

    void enter_comment(int index) {
        if (rows_of_[static_cast<size_t>(index)].ledger->code() == 0)
            rows_of_[static_cast<size_t>(index)].ledger->setFocus();
    }

    std::pair<Decimal, Decimal> totals() const {
        Decimal debit, credit;
        for (const Row& row : rows_of_)
            (row.dr_cr() == DrCr::Cr ? credit : debit) += row.amount->value();
        return {debit, credit};
    }

    bool finish_row(int index, ui::Leave leave) {
        if (!leave.forward())
            return true;
        const int last = static_cast<int>(rows_of_.size()) - 1;
        rebalance_last_row(index, last);
        const auto [debit, credit] = totals();
        rows_->set_totals(money.trimmed(debit), money.trimmed(credit));
        if (debit == credit) {
            comment_->show();
            if (index == last)
                comment_->setFocus();
            return true;
        }
        next_side_ = debit > credit ? DrCr::Cr : DrCr::Dr;
        mval_ = (debit - credit).abs();
        if (index == last)
            add_row(next_side_);
        return true;
    }

    /// With four rows or more, a side of a single row that is the last row takes up what another row changed.
    void rebalance_last_row(int index, int last) {
        if (last <= 2 || index >= last)
            return;
        int debits = 0, credits = 0;
        for (const Row& row : rows_of_)
            ++(row.dr_cr() == DrCr::Cr ? credits : debits);
        Row& last_row = rows_of_[static_cast<size_t>(last)];
        const auto [debit, credit] = totals();
        if (debits == 1 && last_row.dr_cr() == DrCr::Dr)
            last_row.amount->set_value(credit);
        else if (credits == 1 && last_row.dr_cr() == DrCr::Cr)
            last_row.amount->set_value(debit);
    }

    /// F3: a predefined narration, chosen by its code, for the comment of the row.
    void narration_set(int index) {
        ui::Dialog dialog(session(), {.name = "frmNarration", .title = "Narration"});
        auto* box = dialog.add(
            new ui::Picker("txtnarration", {.length = 20}, {.name_chars = 12, .detail_chars = {50}}));
        std::vector<ui::PickRow> rows;
        for (size_t line = 0; line < narrations_.size(); ++line)
            rows.push_back(
                {static_cast<int>(line) + 1, narrations_[line].user_code, {narrations_[line].narration}});
        box->set_rows(std::move(rows));
        box->take_only_going_on();
        dialog.chain().check(box, [&](ui::Leave leave) {
            if (leave.confirmed() && box->row())
                dialog.accept();
            return true;
        });
        if (dialog.exec() && box->row()) {
            ui::TextField* comment = rows_of_[static_cast<size_t>(index)].comment;
            comment->setText(box->row()->details.value(0).trimmed().left(comment_length));
        }
        rows_of_[static_cast<size_t>(index)].comment->setFocus();
        rows_of_[static_cast<size_t>(index)].comment->end(false);
    }

    // The voucher as a whole.

    const VoucherType& type() const { return general_types().at(static_cast<size_t>(type_->code())); }

    Year year() const { return session().year(year_connection_); }

    QDate voucher_date() const {
        const auto& inf = session().context().inf;
        return inf.v_currdate.isValid() ? inf.v_currdate : inf.currdate;
    }

    bool date_in_year() {
        const Period year = session().context().period();
        if (date_->date() >= year.from && date_->date() <= year.to)
            return true;
        session().prompter().stop("Date is out of financial Year.");
        return false;
    }

    void take_type() {
        entry()->set_scheme(ui::scheme(session(), look_of(type())));
        for (size_t row = 0; row < rows_of_.size(); ++row)
            refresh_list(static_cast<int>(row));
    }

    Voucher typed() const {
        Voucher voucher{&type(),         number(),         0, date_->date(), reference_->value(),
                        branch_->code(), comment_->value()};
        for (size_t index = 0; index < rows_of_.size(); ++index) {
            const Row& row = rows_of_[index];
            voucher.rows.push_back({row.key == RowKey::Saved ? row.v_rec_no : 0, row.dr_cr(),
                                    row.ledger->code(), row.amount->value(), row.comment->value(),
                                    listed_key(static_cast<int>(index))});
        }
        return voucher;
    }

    static bool same(const Voucher& one, const Voucher& other) {
        const auto rows = [](const Voucher& voucher) {
            std::vector<std::tuple<int, char, int, Decimal, QString>> stored;
            for (const VoucherRow& row : voucher.rows)
                if (row.is_stored())
                    stored.emplace_back(row.v_rec_no, static_cast<char>(row.side), row.ledcode, row.amount,
                                        row.remark);
            return stored;
        };
        return one.type == other.type && one.date == other.date && one.ref == other.ref &&
               one.narration == other.narration && rows(one) == rows(other);
    }

    void clear_rows() {
        rows_->remove_lines_from(1);
        rows_of_.resize(1);
        Row& first = rows_of_.front();
        first.side->set_value("Dr.");
        first.ledger->set_code(0);
        first.address->clear();
        first.amount->set_value(0);
        first.comment->clear();
        first.balance->clear();
        first.key = RowKey::Empty;
        first.v_rec_no = 0;
        rows_->place_under(0, 0);
        rows_->set_totals({}, {});
        comment_->clear();
        comment_->hide();
        tadj_.clear();
        mval_ = 0;
        next_side_ = DrCr::Dr;
        own_accounts_.clear();
    }

    void clear_document() override {
        clear_rows();
        reference_->clear();
        vno_->clear();
        type_->setEnabled(true);
        refresh_list(0);
        adjustment_->setChecked(true);
        shown_ = typed();
    }

    std::pair<ui::DocumentMode, QString> load_document(int vno) override {
        const LoadedVoucher loaded =
            load_voucher(year(), vno, year_connection_ == nullptr || year_connection_ == &session().db());
        const Voucher& voucher = loaded.voucher;
        for (const VoucherRow& row : voucher.rows)
            own_accounts_.insert(row.ledcode);
        const auto at = std::ranges::find(general_types(), voucher.type->nature, &VoucherType::nature);
        type_->set_value(static_cast<int>(at - general_types().begin()));
        take_type();
        type_->setEnabled(false);
        date_->set_date(voucher.date);
        reference_->set_value(voucher.ref);
        vno_->setText(QString::number(vno));
        comment_->set_value(voucher.narration);
        comment_->show();
        for (size_t index = 0; index < voucher.rows.size(); ++index) {
            const VoucherRow& stored = voucher.rows[index];
            if (index > 0)
                add_row(stored.side);
            Row& row = rows_of_[index];
            row.side->set_value(stored.side == DrCr::Dr ? "Dr." : "Cr.");
            refresh_list(static_cast<int>(index));
            row.ledger->set_code(stored.ledcode);
            row.amount->set_value(stored.amount);
            row.comment->set_value(stored.remark);
            row.key = RowKey::Saved;
            row.v_rec_no = stored.v_rec_no;
            rows_->place_under(static_cast<int>(index), stored.side == DrCr::Dr ? 0 : 1);
        }
        const auto [debit, credit] = totals();
        rows_->set_totals(money.trimmed(debit), money.trimmed(credit));
        load_splits(year().db, tadj_, voucher);
        shown_ = typed();
        if (!loaded.view_only.isEmpty())
            return {ui::DocumentMode::ViewOnly, loaded.view_only};
        return {ui::DocumentMode::Saved, {}};
    }

    void mode_changed() override {
        const bool open = mode() != ui::DocumentMode::ViewOnly;
        for (const Row& row : rows_of_)
            for (QWidget* box :
                 std::initializer_list<QWidget*>{row.side, row.ledger, row.amount, row.comment})
                box->setEnabled(open);
        for (QWidget* box : std::initializer_list<QWidget*>{date_, reference_, branch_, comment_})
            box->setEnabled(open);
    }

    bool is_changed() const override { return !same(typed(), shown_); }

    bool save_document() override {
        if (!may_save_on(date_->date()))
            return false;
        SavedVoucher saved;
        if (!guarded(session(), [&] { saved = save_voucher(year(), typed(), tadj_); }))
            return false;
        session().document_changed({.kind = 'V', .number = saved.vno, .accounts = saved.accounts});
        return true;
    }

    bool delete_document() override {
        std::vector<int> accounts;
        if (!guarded(session(), [&] { accounts = delete_voucher(year(), number()); }))
            return false;
        session().document_changed({.kind = 'V', .number = number(), .accounts = accounts, .deleted = true});
        return true;
    }

    std::vector<ui::ListedDocument> list_documents(QDate from, QDate to) override {
        std::vector<ui::ListedDocument> listed;
        for (const ListedVoucher& voucher : list_vouchers(year(), from, to)) {
            const VoucherType* kind = type_of_nature(voucher.nature);
            listed.push_back({.number = voucher.vno,
                              .date = voucher.date,
                              .type = voucher.nature,
                              .type_name = kind ? kind->name : QString(),
                              .reference = voucher.ref,
                              .account = voucher.first_debit,
                              .accounts = voucher.accounts,
                              .amount = voucher.amount});
        }
        return listed;
    }

    void focus_header() override { type_->isEnabled() ? type_->setFocus() : date_->setFocus(); }
    void focus_body() override { rows_of_.front().side->setFocus(); }

    db::Connection* year_connection_;
    ui::ChoiceField* type_ = new ui::ChoiceField("cmbVchType");
    ui::DateBox* date_ = new ui::DateBox("TXTDATE", [this] {
        ui::DateRules rules = ui::year_rules(session());
        rules.outside = ui::Outside::Accepted;
        return rules;
    }());
    ui::TextField* reference_ = new ui::TextField("TXTREF_No", 20);
    QLabel* vno_ = ui::value_label("lblVno");
    ui::BranchField* branch_ = new ui::BranchField(session(), "");
    ui::CheckField* adjustment_ = new ui::CheckField("CHKAdjustment", "Adjustment", true);
    QLabel* message_ = ui::value_label("LBLMESSAGE");
    QLabel* city_ = ui::value_label("CNRparty");
    ui::LineRows* rows_ = new ui::LineRows(
        "FRMVCH", {{"Dr/Cr", 5}, {"Particulars", 35}, {"", 28}, {"Debit", 15}, {"Credit", 15}},
        {3, "LABEL5", "LABEL4", "TXTDRAMT", "TXTCRAMT"});
    ui::TextField* comment_ = new ui::TextField("EDtComment", 150);

    std::vector<Row> rows_of_;
    std::vector<lookups::VoucherAccount> every_;
    std::map<SideAccounts, std::vector<ui::PickRow>> side_lists_;
    std::vector<Narration> narrations_;
    std::set<int> own_accounts_;
    std::vector<int> remembered_; ///< the account of each row in the last voucher
    AdjustmentTable tadj_;
    Balance old_balance_;
    Decimal mval_;
    DrCr next_side_ = DrCr::Dr;
    Voucher shown_;
};

} // namespace

void frmvch_ent(const dispatch::Opening& opening) { ui::open<FrmVchEnt>(opening); }

} // namespace vouchers
