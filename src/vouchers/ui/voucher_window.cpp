/*
 * One window class enters vouchers for three screens, whose differences are held as options in a
 * WindowKind. Hooks on the boxes of each row steer the entry from side to account, amount and row
 * comment. Leaving an amount can open the bill-wise adjustment, which works on tadj_; finishing a
 * row compares the totals and adds the next row or leads to the voucher comment. typed() turns the
 * boxes into a Voucher, which is saved together with tadj_ and compared with shown_ to detect
 * changes. Boxes, hooks and splits are tied together by the row's position, so positions must not
 * shift.
 */
#include "vouchers/ui/voucher_window.h"

#include "core/picture.h"
#include "framework/branch_field.h"
#include "framework/date_box.h"
#include "framework/document_window.h"
#include "framework/fields.h"
#include "framework/line_rows.h"
#include "framework/narration_box.h"
#include "framework/picker.h"
#include "lookups/account_lists.h"
#include "lookups/refresh.h"
#include "posting/ui/adjustment_window.h"
#include "session/colours.h"
#include "session/session.h"
#include "session/year.h"
#include "vouchers/voucher.h"

#include <map>
#include <set>

namespace vouchers {
namespace {

using posting::AdjustmentTable;

constexpr Picture money{"99,99,99,999.99"};
constexpr int comment_length = 125;

/// The look of each voucher type; expense and income vouchers wear the payment's and the receipt's.
ui::Look look_of(const VoucherType& type) {
    // A type whose code has no entry here makes at() throw, so a new type needs its line in this
    // map.
    static const std::map<QString, ui::Look> looks{
        {"CO", ui::Look::ContraVoucher},    {"SL", ui::Look::SaleVoucher},
        {"PR", ui::Look::PurchaseVoucher},  {"PY", ui::Look::PaymentVoucher},
        {"RC", ui::Look::ReceiptVoucher},   {"CN", ui::Look::CreditNoteVoucher},
        {"DN", ui::Look::DebitNoteVoucher}, {"JR", ui::Look::JournalVoucher},
        {"EX", ui::Look::PaymentVoucher},   {"IN", ui::Look::ReceiptVoucher}};
    return looks.at(type.code);
}

// The order of the details matters: the address is read at 0 and the city at 1.
std::vector<ui::PickRow> pick_rows(const std::vector<lookups::VoucherAccount>& accounts) {
    std::vector<ui::PickRow> rows;
    rows.reserve(accounts.size());
    for (const lookups::VoucherAccount& account : accounts)
        rows.push_back({account.ledcode, account.ledname, {account.address, account.city_name}});
    return rows;
}

/// What differs between the three voucher windows, whose rows are one type with these options.
struct WindowKind {
    const char* form;
    const char* title;
    const char* prefix; ///< of the rows' names: "TXT" or "TXT_S_"
    // The type box stores a position in this list as its code, and type() looks the type up by it.
    // The last entry also gives the window its first look, so the list must not be empty.
    std::vector<const VoucherType*> types;
    bool dated = false;            ///< every row has its date and stands on the header's side
    bool addresses = true;         ///< an account's address stands under its row
    bool head_check = true;        ///< one account on both sides is refused
    bool supplier_receipts = true; ///< a supplier credited on a receipt is spread over bills
    bool narrations = true;        ///< F3 offers the ready-made narrations
    bool trims_at_balance = false; ///< a balanced row ends the voucher; the rows below it go
    bool own_balances = false;     ///< balances come from the window's copy of the accounts
    bool opens_saved = true;       ///< lists, changes and deletes saved vouchers
    VoucherPreset preset = {};
};

std::vector<const VoucherType*> all_general_types() {
    std::vector<const VoucherType*> types;
    for (const VoucherType& type : general_types())
        types.push_back(&type);
    return types;
}

// Made when first used, after the voucher types of the engine are.
const WindowKind& general_kind() {
    static const WindowKind kind{"FRMVCH_ENT", "VOUCHAR", "TXT", all_general_types()};
    return kind;
}

// One account on both sides is not refused while typing here; save_dated_vouchers compares each
// filled row with the header's other account instead.
const WindowKind& dated_kind() {
    static const WindowKind kind{.form = "FRMVCH_ENT",
                                 .title = "Dated Vouchers",
                                 .prefix = "TXT_S_",
                                 .types = all_general_types(),
                                 .dated = true,
                                 .addresses = false,
                                 .head_check = false,
                                 .supplier_receipts = false,
                                 .narrations = false,
                                 .opens_saved = false};
    return kind;
}

// With own_balances the window starts on its first type, Expense, while the others start on their
// last. One account on both sides is left for check_voucher to refuse at the save.
const WindowKind& expense_kind() {
    static const WindowKind kind{.form = "FRMVCH_ENT",
                                 .title = "Expense and Income Vouchers",
                                 .prefix = "TXT",
                                 .types = {&expense_voucher(), &income_voucher()},
                                 .addresses = false,
                                 .head_check = false,
                                 .supplier_receipts = false,
                                 .narrations = false,
                                 .trims_at_balance = true,
                                 .own_balances = true,
                                 .opens_saved = false};
    return kind;
}

/// What a row's key is: nothing yet, made by the row before it, given for the adjustment, or a saved line.
enum class RowKey { Empty, New, Provisional, Saved };

/// The controls of one row, named by the row's index.
struct Row {
    ui::DateBox* date; ///< of a dated row; null otherwise
    ui::ChoiceField* side;
    ui::Picker* ledger;
    QLabel* address;
    ui::NumberField* amount;
    ui::TextField* comment;
    QLabel* balance;
    // The first row starts Empty and later ones New. hand_over_row makes either Provisional, after
    // which leave_side no longer empties the amount when the side is changed. Rows of a loaded
    // voucher are Saved. Apart from Saved, the states share one form of key in listed_key.
    RowKey key = RowKey::Empty;
    // Stays 0 unless the key is Saved, and typed() passes it on in that case alone.
    int v_rec_no = 0;

    DrCr dr_cr() const { return side->value().startsWith('C') ? DrCr::Cr : DrCr::Dr; }
};

class VoucherWindow : public ui::DocumentWindow {
public:
    // The steps depend on each other. spec() reads kind while the base class is built, before it
    // is moved into kind_. The header gives the type box its choices, by which a side's list is
    // picked; read_lists fills side_lists_, which the first row needs for its accounts. shown_ is
    // taken before start(), so that there is something to compare with from the beginning.
    VoucherWindow(const dispatch::Opening& opening, WindowKind kind)
        : DocumentWindow(opening, spec(opening.session, kind)), kind_(std::move(kind)),
          year_connection_(opening.argument(2).connection()) {
        lay_out_header();
        read_lists();
        lay_out_rows();
        bind_keys();
        // The other two windows read their lists only when they open.
        if (kind_.opens_saved)
            lookups::follow(session(), this, {MasterList::party}, [this] { read_lists(); });
        // Eight types give position 7, the journal; the single type of a preset gives 0.
        type_->set_value(kind_.own_balances ? 0 : static_cast<int>(kind_.types.size()) - 1);
        date_->set_date(voucher_date());
        take_type();
        take_preset();
        shown_ = typed();
        start(opening.argument(0).number());
    }

private:
    // Static, since the base class needs it before any member here exists. These choices carry the
    // nature, as the entries of list_documents do, and not the position that the type box uses.
    static ui::DocumentSpec spec(Session& session, const WindowKind& kind) {
        std::vector<Choice> types, accounts;
        for (const VoucherType& type : general_types())
            types.push_back({type.name, type.nature});
        if (kind.opens_saved)
            for (const lookups::VoucherAccount& account : lookups::create_party_vch(session.db()))
                accounts.push_back({account.ledname, account.ledcode});
        return {.entry = {.name = kind.form,
                          .title = kind.title,
                          .look = look_of(*kind.types.back()),
                          .extent = ui::Extent::Full,
                          .escape = ui::Escape::PreviousField},
                .list_title = "List of Vouchers",
                .types = std::move(types),
                .accounts = std::move(accounts),
                .number_caption = "V.No.",
                .opens_saved = kind.opens_saved};
    }

    void take_preset() {
        const VoucherPreset& preset = kind_.preset;
        if (preset.print)
            entry()->add_print_key([this] {
                // A voucher that is not saved yet has number 0, and there is nothing to print by.
                if (number() != 0)
                    kind_.preset.print(session(), number());
            });
        // The box stays locked for good: clear_document frees it only when the preset has nature
        // 0.
        if (preset.nature != 0)
            type_->setEnabled(false);
    }

    /// The accounts of a side, as the preset or the type says.
    SideAccounts side_accounts(const VoucherType& type, DrCr side) const {
        // Each side's choice is optional by itself, so a preset can narrow the debit list and
        // leave the credit list to the type.
        const std::optional<SideAccounts>& own = side == DrCr::Dr ? kind_.preset.debit : kind_.preset.credit;
        return own.value_or(side == DrCr::Dr ? type.debit : type.credit);
    }

    // The header: type, date, reference, number, branch, the adjustment tick, the message and city lines.

    void lay_out_header() {
        auto* header = new ui::FieldRows;
        std::vector<Choice> types;
        for (size_t index = 0; index < kind_.types.size(); ++index)
            types.push_back({kind_.types[index]->name, static_cast<int>(index)});
        type_->set_choices(types);
        header->add("Type", type_);
        if (kind_.dated) {
            header->beside("Side", rows_side_);
            header->beside("Other A/c", other_account_);
            rows_side_->cycle_on_space();
            rows_side_->on_change([this] { take_rows_side(); });
            date_->hide();
        } else {
            // Only the dated rows have a side and an account of their own in the header.
            for (QWidget* unused :
                 std::initializer_list<QWidget*>{rows_side_, other_account_, dated_total_}) {
                // These boxes are made as members in all three windows. A parent takes over their
                // deletion and keeps them from being windows of their own.
                unused->setParent(entry());
                unused->hide();
            }
        }
        header->beside("Date", date_);
        header->beside("Ref.No.", reference_);
        header->beside("V.No.", vno_);
        header->beside("Branch", branch_);
        header->beside({}, adjustment_);
        // Only the voucher window shows saved vouchers, with their numbers.
        vno_->setVisible(kind_.opens_saved);
        header->caption_of(vno_)->setVisible(kind_.opens_saved);
        if (kind_.dated) {
            header->caption_of(date_)->hide();
            entry()->chain().on_leave(other_account_, [this](ui::Leave) { take_rows_side(); });
        }
        const bool asks_reference = kind_.dated || session().context().ask.ask_ref_no_in_vch == 'Y';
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
        // Connected after the choices are set. In the dated window take_type goes on to list_of,
        // whose at() would throw while read_lists has not yet filled side_lists_.
        type_->on_change([this] { take_type(); });
        // Going back is allowed with any date. The box itself accepts a date outside the year, so
        // this check is what refuses it on the way forward.
        entry()->chain().check(date_, [this](ui::Leave leave) { return !leave.forward() || date_in_year(); });
    }

    void lay_out_rows() {
        entry()->add(rows_, 1);
        if (kind_.dated)
            entry()->add(ui::side_by_side({nullptr, new QLabel("Total"), dated_total_}));
        auto* comment_line = new ui::FieldRows;
        comment_line->add("Voucher Comment", comment_);
        comment_->set_width(60);
        entry()->add(comment_line);
        // Hidden until the rows balance, or until Esc in a row's date or a loaded voucher brings
        // it up.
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

    // Each key is bound with a condition. Backspace leaves the account only when its box is empty,
    // and so still deletes letters otherwise. The handlers rely on the condition having found a
    // row, for they use the result of focused_row as an index without testing for -1.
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
        // Read without a condition, so that list_of can find an account of a saved voucher that
        // the side's own list leaves out.
        every_ = lookups::create_party_vch(db);
        side_lists_.clear();
        // The set has each list read once, however many types use it: the eight general types have
        // sixteen sides but name just three lists, Every, CashAndBank and AllButCashAndBank.
        std::set<SideAccounts> sides;
        for (const VoucherType* type : kind_.types)
            sides.insert({side_accounts(*type, DrCr::Dr), side_accounts(*type, DrCr::Cr)});
        std::vector<int> listed;
        for (const SideAccounts accounts : sides) {
            side_lists_[accounts] = pick_rows(lookups::create_party_vch(db, side_condition(accounts)));
            for (const ui::PickRow& row : side_lists_[accounts])
                listed.push_back(row.code);
        }
        if (kind_.narrations)
            narrations_ = stored_narrations(db);
        if (kind_.own_balances)
            own_balances_ = balances_of(db, listed);
        listed.clear();
        for (size_t row = 0; row < rows_of_.size(); ++row)
            refresh_list(static_cast<int>(row));
        if (kind_.dated)
            other_account_->set_rows(list_of(opposite(rows_side())));
    }

    static DrCr opposite(DrCr side) { return side == DrCr::Dr ? DrCr::Cr : DrCr::Dr; }
    DrCr rows_side() const { return rows_side_->value().startsWith('C') ? DrCr::Cr : DrCr::Dr; }

    /// The dated rows all stand on the header's side, against its other account.
    void take_rows_side() {
        // The other account stands opposite the rows, so with the rows on Dr. it offers the type's
        // credit accounts. In the loop the side is set before refresh_list, which picks the list
        // by it.
        other_account_->set_rows(list_of(opposite(rows_side())));
        for (size_t index = 0; index < rows_of_.size(); ++index) {
            rows_of_[index].side->set_value(rows_side() == DrCr::Dr ? "Dr." : "Cr.");
            refresh_list(static_cast<int>(index));
            rows_->place_under(static_cast<int>(index), rows_side() == DrCr::Dr ? 0 : 1);
        }
    }

    /// A side's accounts, and those of the saved voucher on screen, which may be hidden.
    std::vector<ui::PickRow> list_of(DrCr side) const {
        // This is a copy, as the additions belong to the voucher on screen and side_lists_ must
        // stay as read. An account already listed is not added twice, and the sort puts the added
        // ones in their place by name.
        std::vector<ui::PickRow> rows = side_lists_.at(side_accounts(type(), side));
        for (const lookups::VoucherAccount& account : every_)
            if (own_accounts_.contains(account.ledcode) &&
                std::ranges::find(rows, account.ledcode, &ui::PickRow::code) == rows.end())
                rows.push_back({account.ledcode, account.ledname, {account.address, account.city_name}});
        std::ranges::sort(rows, {}, &ui::PickRow::name);
        return rows;
    }

    // Has to follow a change of the row's side, of the type or of own_accounts_, since the list
    // depends on all three.
    void refresh_list(int index) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        row.ledger->set_rows(list_of(row.dr_cr()));
    }

    // The rows.

    void add_row(DrCr side) {
        // The index becomes part of the control names, such as TXTPARTY0 for the first general row
        // and TXT_S_PARTY0 for the first dated one.
        const int index = static_cast<int>(rows_of_.size());
        const QString n = QString::number(index);
        const QString prefix = kind_.prefix;
        // Only the general rows follow the setting for bold boxes.
        const bool bold = kind_.head_check && session().context().ac.pur_ent_font_bold == 'Y';
        Row row{
            kind_.dated ? new ui::DateBox(prefix + "DATE" + n, row_date_rules()) : nullptr,
            new ui::ChoiceField(prefix + "DRCR" + n, {{"Dr.", "Dr."}, {"Cr.", "Cr."}}),
            new ui::Picker(prefix + "PARTY" + n, {.length = 35}, {.detail_chars = {30}}),
            kind_.addresses ? ui::value_label("LBLADDRESS" + n, {}, false) : nullptr,
            new ui::NumberField(prefix + "DRCRAMT" + n, {.digits = 9, .blank_when_zero = !kind_.head_check}),
            new ui::TextField(prefix + "DRCRCMNT" + n, comment_length),
            ui::value_label(kind_.dated ? "LBL_S_CURBAL" + n : "LBLCURBAL" + n, {}, false)};
        row.side->cycle_on_space();
        // The dated rows show their side only.
        row.side->setEnabled(!kind_.dated);
        row.side->set_value(side == DrCr::Dr ? "Dr." : "Cr.");
        row.ledger->take_when_empty();
        // The dated and the expense rows take an account on Shift+Tab as well.
        row.ledger->take_only_going_on(!kind_.head_check);
        row.comment->set_width(50);
        for (QWidget* box : std::initializer_list<QWidget*>{row.side, row.ledger, row.amount}) {
            QFont font = box->font();
            font.setBold(bold);
            box->setFont(font);
        }
        if (bold)
            row.ledger->list().style_rows([](const ui::PickRow&) { return ui::RowStyle{.bold = true}; });
        // The boxes must come in the order of the columns that make_rows sets up: date, side,
        // account, address, amount. Debit and Credit share one amount box, and place_under is told
        // which of the two it belongs to.
        std::vector<QWidget*> first_line{row.side, row.ledger};
        if (row.date)
            first_line.insert(first_line.begin(), row.date);
        if (row.address)
            first_line.push_back(row.address);
        first_line.push_back(row.amount);
        rows_->add_line(first_line, {row.comment, row.balance});
        rows_->stay_on_entry(row.ledger);
        // The vector may move its rows here, so a reference to a Row taken before add_row must not
        // be used after it. The steps below look the row up by index and so have to follow.
        rows_of_.push_back(row);
        if (index > 0)
            rows_of_.back().key = RowKey::New;
        refresh_list(index);
        rows_->place_under(index, side == DrCr::Dr ? 0 : 1);
        hang_checks(index);
    }

    // The hooks capture the row's index and not a reference, since rows_of_ may move its rows as
    // it grows. A row must therefore keep its position as long as its boxes exist; clear_rows and
    // finish_row take rows away from the end.
    void hang_checks(int index) {
        ui::FieldChain& chain = entry()->chain();
        Row& row = rows_of_[static_cast<size_t>(index)];
        chain.check(row.side, [this, index](ui::Leave leave) { return leave_side(index, leave); });
        if (row.date) {
            chain.on_enter(row.date, [this, index] { enter_row_date(index); });
            chain.check(row.date, [this, index](ui::Leave leave) { return leave_row_date(index, leave); });
        }
        chain.on_enter(row.ledger, [this, index] { enter_ledger(index); });
        chain.check(row.ledger, [this, index](ui::Leave leave) { return leave_ledger(index, leave); });
        row.ledger->list().on_current([this, index](const ui::PickRow* entry) { show_place(index, entry); });
        // The message line says what the last save did, until the next account is typed.
        QObject::connect(row.ledger, &QLineEdit::textEdited, message_, &QLabel::clear);
        chain.on_enter(row.amount, [this, index] { enter_amount(index); });
        chain.check(row.amount, [this, index](ui::Leave leave) { return leave_amount(index, leave); });
        chain.on_leave(row.amount, [this](ui::Leave) { adjustment_->setChecked(true); });
        chain.on_enter(row.comment, [this, index] { enter_comment(index); });
        chain.check(row.comment, [this, index](ui::Leave leave) { return finish_row(index, leave); });
    }

    /// The row whose box of that column has the focus; -1 for none.
    template <class Box>
    int focused_row(Box* Row::*column) const {
        // Pointers are compared, so this suits columns in which no row has a null box: with
        // nothing focused, the null date of an undated row would match.
        const QWidget* focused = entry()->focusWidget();
        for (size_t row = 0; row < rows_of_.size(); ++row)
            if (rows_of_[row].*column == focused)
                return static_cast<int>(row);
        return -1;
    }

    /// Where Esc, Shift+Tab or Backspace leads from the first row's account: the reference or the date of the
    /// general voucher, the date of the others.
    void to_header() {
        if (kind_.dated)
            return rows_of_.front().date->setFocus();
        // isVisibleTo asks whether the box would show within the entry, which can be answered even
        // while the window itself is not on screen.
        const bool to_reference = !kind_.own_balances && reference_->isVisibleTo(entry());
        to_reference ? reference_->setFocus() : date_->setFocus();
    }

    // The Dr./Cr. column.

    bool leave_side(int index, ui::Leave leave) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        if (leave.by == ui::Leave::Esc) {
            if (index == 0)
                date_->setFocus();
            return true;
        }
        // Reached back by Esc from its account, the side changes nothing more until a box takes a key.
        if (came_back_by_esc_)
            return true;
        rows_->place_under(index, row.dr_cr() == DrCr::Dr ? 0 : 1);
        // next_side_ is the side that lacks money and mval_ the amount lacking. With 1,000 in
        // debit and 600 in credit, the next row of a new voucher is filled with 400 if it stands
        // on Cr. On the other side an amount is emptied only while the row's key is Empty, which
        // is the case for a first row not yet handed over.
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
        came_back_by_esc_ = false;
        Row& row = rows_of_[static_cast<size_t>(index)];
        if (kind_.own_balances)
            row.balance->hide();
        // An empty box starts the list on the account that this row named in the last voucher.
        if (row.ledger->code() == 0 && number() == 0 && static_cast<size_t>(index) < remembered_.size())
            row.ledger->list().select(
                [&](const ui::PickRow& entry) { return entry.code == remembered_[index]; });
        show_place(index, row.ledger->list().current());
    }

    void show_place(int index, const ui::PickRow* entry) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        // All rows share the one city line, so a row without the focus must not write to it.
        if (!row.ledger->hasFocus())
            return;
        const QString address = entry && !entry->details.empty() ? entry->details.value(0) : QString();
        const QString city =
            entry && entry->details.size() > 1 ? entry->details.value(1).trimmed() : QString();
        if (row.address)
            row.address->setText(address.trimmed());
        city_->setText(city);
        city_->setVisible(!city.isEmpty());
    }

    bool leave_ledger(int index, ui::Leave leave) {
        Row& row = rows_of_[static_cast<size_t>(index)];
        city_->hide();
        came_back_by_esc_ = leave.by == ui::Leave::Esc;
        // Going back from the first row skips the checks below, so the header can be reached with
        // no account or a refused one. Up is excepted and takes the ordinary path.
        if (index == 0 && leave.backward() && leave.by != ui::Leave::Up) {
            to_header();
            return true;
        }
        if (leave.confirmed() && kind_.head_check && !head_check(index))
            return false;
        const ui::PickRow* entry = row.ledger->row();
        if (row.address)
            row.address->setText(entry && !entry->details.empty() ? entry->details.value(0).trimmed()
                                                                  : QString());
        if (leave.confirmed() && kind_.dated)
            warn_of_entry_on_date(index);
        row.balance->show();
        rows_->place_under(index, row.dr_cr() == DrCr::Dr ? 0 : 1);
        // The list grows to reach this row, with 0 for rows not left yet. clear_rows does not
        // empty it, so in the next new voucher enter_ledger can start a row's list on the account
        // noted here.
        if (leave.forward()) {
            if (remembered_.size() <= static_cast<size_t>(index))
                remembered_.resize(static_cast<size_t>(index) + 1);
            remembered_[static_cast<size_t>(index)] = row.ledger->code();
        }
        // Leaving the account sets the tick again, so the amount that follows is offered for
        // adjustment even if an earlier answer had taken the tick off.
        adjustment_->setChecked(true);
        return true;
    }

    /// One account on both sides is refused; twice on one side is only remarked.
    bool head_check(int index) {
        // The loop goes on after a repeat on the same side, because a later row may hold the
        // account on the other side, and that refusal outranks the remark. An empty account
        // matches nothing.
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

    /// A dated row whose account has a voucher line on the row's date is remarked; the account stays.
    void warn_of_entry_on_date(int index) {
        const Row& row = rows_of_[static_cast<size_t>(index)];
        bool found = false;
        // If the query fails, found stays false, and the entry goes on without a remark.
        guarded(session(), [&] { found = has_line_on(year().db, row.date->date(), row.ledger->code()); });
        if (found)
            session().prompter().wait_for_key("ENTRY FOUND ! ");
    }

    void backspace_in_ledger() {
        const int index = focused_row(&Row::ledger);
        if (index == 0 && kind_.dated)
            return entry()->findChild<QWidget*>("CMDBACK")->setFocus();
        if (index == 0)
            return to_header();
        rows_of_[static_cast<size_t>(index)].side->setFocus();
    }

    // The amount column and the hand-over to bill-wise adjustment.

    void enter_amount(int index) {
        came_back_by_esc_ = false;
        Row& row = rows_of_[static_cast<size_t>(index)];
        // Without an account there is no balance to look up and nothing to adjust, so the focus
        // goes back.
        if (row.ledger->code() == 0)
            return row.ledger->setFocus();
        // One variable serves all rows: it belongs to the amount box in use, and leave_amount
        // works out the new balance from it, so it must be set on each entry.
        old_balance_ = kind_.own_balances ? own_balances_[row.ledger->code()]
                                          : balance_before(year().db, row.ledger->code(), number());
        row.balance->setText(balance_text(old_balance_));
    }

    bool leave_amount(int index, ui::Leave leave) {
        // Going forward with the tick set offers the adjustment first. hand_over_row answers
        // nothing for a row that settles no bills, and then the tick and the direction stay as
        // they were. A pop-up whose last key was not Return, Tab or Down makes forward false, and
        // the empty amount is then not refused.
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
        // Only a new voucher insists on an amount; in a saved one the box may be left at zero.
        if (number() == 0 && row.amount->value().is_zero() && forward) {
            // arg(0, 10) pads the number to ten places, so the notice ends in nine spaces and a 0.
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
        const StoredLedger ledger = stored_ledger(db, ledcode);
        // Whatever was set aside for the account that the row named before is dropped.
        std::erase_if(tadj_, [&](const posting::AdjustmentRow& split) {
            return split.document == key && split.ledcode != ledcode;
        });
        const HandOver kind =
            hand_over(ledger.org_group, ledger.balmthd, row.dr_cr(), type().nature, kind_.supplier_receipts);
        if (kind == HandOver::None)
            return std::nullopt;
        // The account and key used here are those that typed() puts into the row, and save_voucher
        // finds the splits by them.
        posting::chk_adj(year(), tadj_, ledcode, key);
        if (kind == HandOver::Receivable)
            posting::rcpt_adj(year(), tadj_, ledcode, key);
        else
            posting::pymt_adj(year(), tadj_, ledcode, key);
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

    // typed(), hand_over_row and finish_row must agree on this key, since it links a row with its
    // splits in tadj_. An unsaved row's key comes from its position alone, so a row made again at
    // the same place gets the same key.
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

    /// The debit and credit totals of the rows up to `last`, by default all.
    std::pair<Decimal, Decimal> totals(int last = -1) const {
        Decimal debit, credit;
        // The row at `last` is included: totals(1) sums the first two rows.
        for (size_t row = 0; row < rows_of_.size() && (last < 0 || static_cast<int>(row) <= last); ++row)
            (rows_of_[row].dr_cr() == DrCr::Cr ? credit : debit) += rows_of_[row].amount->value();
        return {debit, credit};
    }

    /// A dated row is finished without a balance: its total is shown, and the last row brings the next, a day
    /// later (from the first row's date again at the year's end), with the account of the row before.
    bool finish_dated_row(int index) {
        Decimal total;
        for (const Row& row : rows_of_)
            total += row.amount->value();
        dated_total_->setText(money.trimmed(total));
        const int last = static_cast<int>(rows_of_.size()) - 1;
        if (index < last)
            return true;
        // These are copied out before add_row, after which back() is another row. With a year
        // ending on 31 March, a last row of 30 March brings one of 31 March, and the row after
        // that takes the first row's date.
        const QDate previous = rows_of_.back().date->date();
        const int ledcode = rows_of_.back().ledger->code();
        const QDate year_end = session().context().period().to;
        add_row(rows_side());
        Row& added = rows_of_.back();
        added.date->set_date(previous.isValid() && previous < year_end ? previous.addDays(1)
                                                                       : rows_of_.front().date->date());
        added.ledger->set_code(ledcode);
        return true;
    }

    ui::DateRules row_date_rules() const {
        ui::DateRules rules = ui::year_rules(session());
        rules.outside_text = "Date is out of financial Year.";
        rules.complete_year = false;
        rules.down_confirms = true;
        rules.on_entry = voucher_date();
        return rules;
    }

    void enter_row_date(int index) {
        ui::DateBox* date = rows_of_[static_cast<size_t>(index)].date;
        // A date that is already there stays, such as the one finish_dated_row has set.
        if (date->date().isNull())
            date->set_date(voucher_date());
    }

    /// Esc in any row date ends the rows; an empty date cannot be left forward, and a click that comes
    /// straight after a key that only moves within the date is refused once.
    bool leave_row_date(int index, ui::Leave leave) {
        static constexpr int moving_keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Home,     Qt::Key_End,
                                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace};
        if (leave.by == ui::Leave::Mouse && std::ranges::count(moving_keys, leave.last_key) > 0)
            return false;
        if (leave.by == ui::Leave::Esc) {
            // Shown before it is given the focus, which a hidden box cannot hold.
            comment_->show();
            comment_->setFocus();
            return true;
        }
        if (leave.forward() && rows_of_[static_cast<size_t>(index)].date->date().isNull()) {
            session().prompter().stop("Empty Not allowed");
            return false;
        }
        return true;
    }

    // Suppose the first row is Dr. 1,000 and the second Cr. 600. The totals differ, so next_side_
    // becomes Cr. and mval_ 400, and as the second row is the last, a third one on Cr. is added,
    // which leave_side fills with 400. Once the totals agree no row is added, and the last row
    // leads to the voucher comment. When an earlier row is finished without a balance, no row is
    // added either.
    bool finish_row(int index, ui::Leave leave) {
        if (!leave.forward())
            return true;
        if (kind_.dated)
            return finish_dated_row(index);
        const int last = static_cast<int>(rows_of_.size()) - 1;
        // Comes before the totals are taken, since they must include the amount that this may
        // change.
        if (!kind_.trims_at_balance)
            rebalance_last_row(index, last);
        // Where a balance ends the voucher, just the rows down to this one count: Dr. 500 and Cr.
        // 500 finish it even if a third row follows.
        const auto [debit, credit] = totals(kind_.trims_at_balance ? index : last);
        rows_->set_totals(money.trimmed(debit), money.trimmed(credit));
        if (debit == credit) {
            comment_->show();
            if (kind_.trims_at_balance) {
                // The voucher ends at the first finished row up to which it balances; what the rows below had
                // allocated goes with them, lest a row made again at their place inherit it unseen.
                for (size_t removed = static_cast<size_t>(index) + 1; removed < rows_of_.size(); ++removed)
                    std::erase_if(tadj_,
                                  [key = listed_key(static_cast<int>(removed))](
                                      const posting::AdjustmentRow& split) { return split.document == key; });
                // The keys had to be read first, because listed_key looks into rows_of_. The lines
                // on screen and the entries of rows_of_ must go together, or positions and hooks
                // would no longer agree.
                rows_->remove_lines_from(index + 1);
                rows_of_.resize(static_cast<size_t>(index) + 1);
                comment_->setFocus();
            } else if (index == last) {
                comment_->setFocus();
            }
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
        // Take Cr. 100, Cr. 200, Cr. 300 and a last row of Dr. 600. If the second row is changed
        // to 250, the credit is 650, and the last row, being the only debit, is set to 650. With
        // two debits it would be open which one should give way, so nothing is changed.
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
        std::vector<ui::ReadyRemark> remarks;
        for (const Narration& narration : narrations_)
            remarks.push_back({narration.user_code, narration.narration});
        ui::choose_remark(session(), rows_of_[static_cast<size_t>(index)].comment, remarks);
    }

    // The voucher as a whole.

    const VoucherType& type() const { return *kind_.types.at(static_cast<size_t>(type_->code())); }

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

    // The accounts of both sides depend on the type, so all rows are listed anew; in the dated
    // window take_rows_side does the same for the other account.
    void take_type() {
        entry()->set_scheme(ui::scheme(session(), look_of(type())));
        for (size_t row = 0; row < rows_of_.size(); ++row)
            refresh_list(static_cast<int>(row));
        if (kind_.dated)
            take_rows_side();
    }

    // Gives one voucher row for each row on screen, empty ones included, so that positions match:
    // typed_dated pairs them with the dates. A row that is not Saved gets line number 0, which the
    // save inserts as new. The second 0 is s_no, which save_voucher fills in itself.
    Voucher typed() const {
        // A company that keeps no branches offers none, and a changed voucher keeps the branch it had.
        const int br_code = branch_->count() > 0 ? branch_->code() : loaded_branch_;
        Voucher voucher{&type(), number(), 0, date_->date(), reference_->value(), br_code, comment_->value()};
        for (size_t index = 0; index < rows_of_.size(); ++index) {
            const Row& row = rows_of_[index];
            voucher.rows.push_back({row.key == RowKey::Saved ? row.v_rec_no : 0, row.dr_cr(),
                                    row.ledger->code(), row.amount->value(), row.comment->value(),
                                    listed_key(static_cast<int>(index))});
        }
        return voucher;
    }

    // Empty rows and the listed keys are left out, so a row that was added but not filled is no
    // change. Types are compared by address, which works because each type is a single constant
    // object.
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
               one.br_code == other.br_code && one.narration == other.narration && rows(one) == rows(other);
    }

    // The first row's boxes are reused, as their hooks stand for index 0, and the others go. tadj_
    // must be emptied along with the rows: an unsaved row's key is made from its position, so
    // splits left behind would pass to the next voucher's row at that place.
    void clear_rows() {
        rows_->remove_lines_from(1);
        rows_of_.resize(1);
        Row& first = rows_of_.front();
        first.side->set_value("Dr.");
        first.ledger->set_code(0);
        if (first.address)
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

    // clear_rows puts the first row on Dr. and empties own_accounts_. The dated row's side is
    // therefore restored after it, and refresh_list(0) follows it to drop accounts that the last
    // voucher had added. shown_ is taken at the end, when the boxes hold their starting values.
    void clear_document() override {
        clear_rows();
        if (kind_.dated) {
            rows_of_.front().date->set_date(voucher_date());
            rows_of_.front().side->set_value(rows_side() == DrCr::Dr ? "Dr." : "Cr.");
            rows_->place_under(0, rows_side() == DrCr::Dr ? 0 : 1);
            dated_total_->clear();
        }
        // The copy is read again for the next voucher, because the one just saved may have changed
        // the balances.
        if (kind_.own_balances)
            own_balances_ = balances_of(year().db, listed_codes());
        reference_->clear();
        vno_->clear();
        loaded_branch_ = 0;
        type_->setEnabled(kind_.preset.nature == 0);
        refresh_list(0);
        adjustment_->setChecked(true);
        shown_ = typed();
    }

    // Expects the window as clear_document leaves it: the first stored line goes into the existing
    // first row, and later ones get rows of their own. own_accounts_ is filled before the lists
    // are made, so that an account missing from the side's list is on offer when set_code names
    // it. shown_ is taken once all boxes hold the stored values.
    std::pair<ui::DocumentMode, QString> load_document(int vno) override {
        const LoadedVoucher loaded =
            load_voucher(year(), vno, year_connection_ == nullptr || year_connection_ == &session().db());
        const Voucher& voucher = loaded.voucher;
        for (const VoucherRow& row : voucher.rows)
            own_accounts_.insert(row.ledcode);
        // A preset may have cut the types to one. A voucher of another nature then leaves the type
        // box as it was and is opened for viewing only.
        const auto at = std::ranges::find(kind_.types, voucher.type->nature, &VoucherType::nature);
        const bool of_own_type = at != kind_.types.end();
        if (of_own_type)
            type_->set_value(static_cast<int>(at - kind_.types.begin()));
        take_type();
        type_->setEnabled(false);
        date_->set_date(voucher.date);
        reference_->set_value(voucher.ref);
        loaded_branch_ = voucher.br_code;
        branch_->set_value(voucher.br_code);
        vno_->setText(QString::number(vno));
        comment_->set_value(voucher.narration);
        comment_->show();
        for (size_t index = 0; index < voucher.rows.size(); ++index) {
            const VoucherRow& stored = voucher.rows[index];
            if (index > 0)
                add_row(stored.side);
            // Looked up after add_row, as the vector may have moved its rows.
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
        load_splits(year(), tadj_, voucher);
        shown_ = typed();
        if (!loaded.view_only.isEmpty())
            return {ui::DocumentMode::ViewOnly, loaded.view_only};
        if (!of_own_type)
            return {ui::DocumentMode::ViewOnly, "Of Another Type"};
        return {ui::DocumentMode::Saved, {}};
    }

    void mode_changed() override {
        const bool open = mode() != ui::DocumentMode::ViewOnly;
        for (const Row& row : rows_of_) {
            for (QWidget* box : std::initializer_list<QWidget*>{row.ledger, row.amount, row.comment})
                box->setEnabled(open);
            // Opening the voucher for changes must not free the side of a dated row, which follows
            // the header.
            row.side->setEnabled(open && !kind_.dated);
        }
        for (QWidget* box : std::initializer_list<QWidget*>{date_, reference_, branch_, comment_})
            box->setEnabled(open);
    }

    bool is_changed() const override {
        // A window that opens no saved vouchers looks for something worth saving: a filled row or
        // a comment. A changed date or reference alone does not count there.
        if (!kind_.opens_saved)
            return std::ranges::any_of(typed().rows, &VoucherRow::is_stored) || !comment_->value().isEmpty();
        return !same(typed(), shown_);
    }

    DatedVouchers typed_dated() const {
        DatedVouchers dated{&type(), rows_side(), other_account_->code(), reference_->value(),
                            comment_->value()};
        // typed() supplies the branch and the rows, so their rules stay in one place, and the
        // shared position pairs a row with its date.
        const Voucher voucher = typed();
        dated.br_code = voucher.br_code;
        for (size_t index = 0; index < rows_of_.size(); ++index)
            dated.rows.emplace_back(rows_of_[index].date->date(), voucher.rows[index]);
        return dated;
    }

    // Asks about the dates of the filled rows before anything is saved, so one refusal stops the
    // whole set. front() and back() can be used after the save because save_dated_vouchers throws
    // rather than return an empty list.
    bool save_dated() {
        const DatedVouchers dated = typed_dated();
        for (const auto& [date, row] : dated.rows)
            if (row.is_stored() && !may_save_on(date))
                return false;
        std::vector<SavedVoucher> saved;
        if (!guarded(session(), [&] { saved = save_dated_vouchers(year(), dated, tadj_); }))
            return false;
        for (const SavedVoucher& voucher : saved)
            session().document_changed({.kind = 'V', .number = voucher.vno, .accounts = voucher.accounts});
        message_->setText(
            saved.size() == 1
                ? QString("Saved: Voucher No. %1").arg(saved.front().vno)
                : QString("Saved: Voucher No. %1 to %2").arg(saved.front().vno).arg(saved.back().vno));
        return true;
    }

    bool save_document() override {
        if (kind_.dated)
            return save_dated();
        if (!may_save_on(date_->date()))
            return false;
        SavedVoucher saved;
        if (!guarded(session(), [&] { saved = save_voucher(year(), typed(), tadj_); }))
            return false;
        // The accounts passed on include those that a changed line has left, whose balances have
        // changed as well.
        session().document_changed({.kind = 'V', .number = saved.vno, .accounts = saved.accounts});
        message_->setText(QString("Saved: Voucher No. %1").arg(saved.vno));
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
            // A nature without a general type gives null here and leaves the name empty.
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
    void focus_body() override {
        kind_.dated ? rows_of_.front().date->setFocus() : rows_of_.front().side->setFocus();
    }

    std::vector<int> listed_codes() const {
        std::vector<int> codes;
        for (const auto& [side, rows] : side_lists_)
            for (const ui::PickRow& row : rows)
                codes.push_back(row.code);
        return codes;
    }

    // split is the position of the Debit column, counted before that column is added: 3 with
    // addresses or dates, 2 in the expense window.
    static ui::LineRows* make_rows(const WindowKind& kind) {
        std::vector<ui::LineColumn> columns{{"Dr/Cr", 5}, {"Particulars", 35}};
        if (kind.dated)
            columns.insert(columns.begin(), {"Date", 9});
        if (kind.addresses)
            columns.push_back({"", 28});
        const int split = static_cast<int>(columns.size());
        columns.push_back({"Debit", 15});
        columns.push_back({"Credit", 15});
        return new ui::LineRows("FRMVCH", columns,
                                {split, "LABEL5", "LABEL4", "TXTDRAMT", "TXTCRAMT", !kind.dated});
    }

    // Has to stand above rows_, whose initialiser reads it, since members are made in the order of
    // their declaration.
    const WindowKind kind_;
    // load_document treats null like the session's own connection.
    db::Connection* year_connection_;
    ui::ChoiceField* type_ = new ui::ChoiceField("cmbVchType");
    ui::ChoiceField* rows_side_ = new ui::ChoiceField("cmbSide", {{"Dr.", "Dr."}, {"Cr.", "Cr."}});
    ui::Picker* other_account_ = new ui::Picker("txtOtherAc", {.length = 35});
    QLabel* dated_total_ = ui::value_label("TXT_S_DRCRAMT0");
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
    ui::LineRows* rows_ = make_rows(kind_);
    ui::TextField* comment_ = new ui::TextField("EDtComment", 150);

    std::vector<Row> rows_of_;
    std::vector<lookups::VoucherAccount> every_;
    // Filled by read_lists for the sides of kind_.types; list_of uses at(), which throws for a
    // choice that was not read.
    std::map<SideAccounts, std::vector<ui::PickRow>> side_lists_;
    std::vector<Narration> narrations_;
    std::set<int> own_accounts_;
    int loaded_branch_ = 0;               ///< the branch of the saved voucher on screen
    std::map<int, Balance> own_balances_; ///< the expense and income window's copy of its accounts
    std::vector<int> remembered_;         ///< the account of each row in the last voucher
    // The splits of all rows together, told apart by listed key and account. hand_over_row and
    // load_document fill it and the save reads it.
    AdjustmentTable tadj_;
    Balance old_balance_;
    // What the totals lacked when a row was last finished, without sign; next_side_ tells on which
    // side.
    Decimal mval_;
    DrCr next_side_ = DrCr::Dr;
    bool came_back_by_esc_ = false; ///< the last key that a row's box took was Esc
    // The voucher as it was loaded or cleared, with which is_changed compares the boxes.
    Voucher shown_;
};

} // namespace

void frmvch_ent(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<VoucherWindow>(opening, general_kind()));
}

void open_voucher_window(const dispatch::Opening& opening, const VoucherPreset& preset) {
    // A copy, because general_kind() is shared by all openings. Nature 0 belongs to no type, so
    // the eight types stay; a known nature leaves just its own.
    WindowKind kind = general_kind();
    kind.preset = preset;
    if (const VoucherType* fixed = type_of_nature(preset.nature))
        kind.types = {fixed};
    ui::show_window(std::make_unique<VoucherWindow>(opening, std::move(kind)));
}

void frmsinglevch_ent(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<VoucherWindow>(opening, dated_kind()));
}

void frmprod_vch(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<VoucherWindow>(opening, expense_kind()));
}

} // namespace vouchers
