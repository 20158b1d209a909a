#pragma once

// Pieces that the payment and the receipt windows both use. They live in this header alone, so that each
// window's library takes them without linking the other's.

#include "drafts/draft.h"
#include "framework/date_box.h"
#include "framework/document_window.h"
#include "framework/field_chain.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "framework/picker.h"
#include "lookups/account_lists.h"
#include "posting/adjustment/adjustment.h"
#include "session/prompter.h"
#include "session/session.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace drafts {

/// Whether the splits of a draft stay within its amount, each within what its bill has left, as a step to
/// another draft asks before it stores the one on screen.
inline bool splits_fit(const Draft& draft, const posting::AdjustmentTable& tadj) {
    Decimal total;
    for (const posting::AdjustmentRow& row : tadj) {
        if (row.document != draft.listed || row.ledcode != draft.split_party)
            continue;
        if (row.is_overpaid())
            return false;
        total += row.amount;
    }
    return total <= draft.amount;
}
/// What a step says when they do not.
inline constexpr char splits_unfit[] = "Can't Save\nCheck Adjustment";

/// The box drops the blanks around its text as it is left, since the draft keeps the text so, and what the
/// box shows is then what is stored.
inline void shows_as_kept(ui::FieldChain& chain, ui::TextField* box) {
    chain.check(box, [box](ui::Leave) {
        if (const QString kept = box->text().trimmed(); kept != box->text())
            box->setText(kept);
        return true;
    });
}

/// The line under an account's address lines that gives its drug licence and its tax number, when it has
/// them.
inline QString licence_line(const lookups::DraftAccount& account) {
    QString line;
    if (!account.dlno.trimmed().isEmpty())
        line = "D.L.No." + account.dlno.trimmed();
    if (!account.tin_vat.trimmed().isEmpty())
        line += " TIN(VAT) " + account.tin_vat.trimmed();
    return line;
}

/// Whether the list names the account by its alias rather than by its own name.
inline bool is_alias(const lookups::DraftAccount& account) {
    return account.ledname.trimmed() != account.own_name.trimmed();
}

/// The accounts of a list as the rows of its picker. The details are the place, its code when
/// `with_place_code`, the two address lines and the licence line.
inline std::vector<ui::PickRow> account_rows(const Year& books, lookups::DraftList list,
                                             bool with_place_code) {
    std::vector<ui::PickRow> rows;
    for (const lookups::DraftAccount& account : lookups::create_party_draft(books, list)) {
        QStringList details{account.city_name};
        if (with_place_code)
            details << QString::number(account.city_code);
        details << account.address1 << account.address2 << licence_line(account);
        rows.push_back({account.ledcode, account.ledname, details, is_alias(account)});
    }
    return rows;
}

/// What an account's balance reads as beside its box.
using BalanceCaption = std::function<QString(int ledcode)>;

/// Under the list of an account box filled by `account_rows`, the highlighted account's address lines and
/// licence line, one below the other without a gap for those it lacks; in `balance`, beside the box, its
/// balance, also while typing keeps the highlight where it was.
inline void describe_account(QObject* owner, ui::Picker* field, QLabel* balance, bool with_place_code,
                             const BalanceCaption& caption) {
    const int first_line = with_place_code ? 2 : 1;
    field->describe_in_labels({"LBLADD1", "LBLADD2", "lbladd3"}, [first_line](const ui::PickRow& row) {
        QStringList lines = row.details.mid(first_line, 3);
        lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
        return lines;
    });
    const auto follow = [field, balance, caption] {
        if (const ui::PickRow* row = field->list().current(); row && field->hasFocus())
            balance->setText(caption(row->code));
    };
    QObject::connect(&field->list(), &ui::GridView::current_changed, owner, follow);
    QObject::connect(field, &QLineEdit::textChanged, owner, follow);
}

/// Under the list's party box, the highlighted party's two address lines, the second and third details.
inline void describe_listed_party(ui::Picker* party) {
    party->describe_in_labels({"LBLADD1", "LBLADD2"}, [](const ui::PickRow& row) {
        return QStringList{row.details.value(1), row.details.value(2)};
    });
}

/// Beside an account's box, the balance of the account named; nothing while none is.
inline void show_balance(const ui::Picker* field, QLabel* label, const BalanceCaption& caption) {
    label->setText(field->code() == 0 ? QString() : caption(field->code()));
}

/// The day of the week of the box's date, in brackets, beside it.
inline void show_day(const ui::DateBox* box, QLabel* label) {
    const QDate date = box->date();
    label->setText(date.isValid() ? "(" + QLocale(QLocale::English).dayName(date.dayOfWeek()) + ")" : "");
}

/// Esc in the first field goes to Back where it is shown, and Esc on Back goes back to the list from an
/// opened draft, so that the keyboard always leads out; otherwise both do `leave`.
inline void escape_by_back(ui::DocumentWindow& window, QWidget* first, const ui::Action& leave) {
    ui::FieldChain& chain = window.entry()->chain();
    chain.on_key(first, QKeySequence(Qt::Key_Escape), [&window, leave] {
        if (auto* back = window.entry()->findChild<QWidget*>("CMDBACK"); back && back->isVisible())
            back->setFocus();
        else
            leave();
    });
    if (auto* back_button = window.entry()->findChild<QWidget*>("CMDBACK"))
        chain.on_key(back_button, QKeySequence(Qt::Key_Escape), [&window, leave] {
            if (window.number() != 0)
                window.back();
            else
                leave();
        });
}

/// Shows the splits of the draft in the bill grid in date order, and their count beside it: records while the
/// draft is new, bills once it is stored.
inline void show_splits(ui::Grid<posting::AdjustmentRow>* grid, QLabel* summary,
                        posting::AdjustmentTable& tadj, DocumentKey draft) {
    std::vector<posting::AdjustmentRow> shown;
    for (posting::AdjustmentRow* row : posting::rows_in_date_order(tadj, draft))
        shown.push_back(*row);
    grid->set_rows(shown);
    summary->setText(shown.empty()
                         ? QString()
                         : QString("%1 %2").arg(shown.size()).arg(draft.number == 0 ? "Records" : "Bills"));
}

/// The buttons that step to the party's previous and next draft, and to the previous and next by date.
struct StepKinds {
    const ui::ButtonKind& party_back;
    const ui::ButtonKind& party_next;
    const ui::ButtonKind& date_back;
    const ui::ButtonKind& date_next;
};

/// Adds the step buttons in the order of `StepKinds`; `step` is told whether it goes by party and whether
/// forward.
inline std::vector<ui::Button*> add_steps(ui::Form& entry, const StepKinds& kinds,
                                          const std::function<void(bool by_party, bool forward)>& step) {
    std::vector<ui::Button*> buttons;
    for (const auto& [kind, by_party, forward] :
         {std::tuple{&kinds.party_back, true, false}, std::tuple{&kinds.party_next, true, true},
          std::tuple{&kinds.date_back, false, false}, std::tuple{&kinds.date_next, false, true}})
        buttons.push_back(entry.add_button(*kind, [step, by_party, forward] { step(by_party, forward); }));
    return buttons;
}

/// The clearing date starts at the draft's date, and may not be confirmed before it.
inline void hold_clear_date(ui::FieldChain& chain, ui::DateBox* clear_date, const ui::DateBox* date) {
    chain.on_enter(clear_date, [clear_date, date] {
        if (!clear_date->date().isValid())
            clear_date->set_date(date->date());
    });
    chain.check(clear_date, [clear_date, date](ui::Leave leave) {
        return !leave.confirmed() || !clear_date->date().isValid() || clear_date->date() >= date->date();
    });
}

/// An empty amount does not let the clerk on.
inline void require_amount(ui::FieldChain& chain, ui::NumberField* amount, Prompter& prompter) {
    chain.check(amount, [amount, &prompter](ui::Leave leave) {
        if (leave.forward() && amount->value().is_zero()) {
            prompter.stop("Amount is Empty");
            return false;
        }
        return true;
    });
}

/// Whether the date of the box lies after the freeze; a date within it is refused and moved to the day after.
inline bool after_freeze(Prompter& prompter, const std::optional<QDate>& freeze, ui::DateBox* date) {
    if (!is_frozen(freeze, date->date()))
        return true;
    prompter.stop("Data is Freezed upto " + freeze->toString("dd/MM/yyyy"));
    date->set_date(freeze->addDays(1));
    return false;
}

/// Whether a draft of this date may be saved past the freeze; the clerk is told when not.
inline bool may_save_past_freeze(Prompter& prompter, db::Connection& db, DraftNature nature, QDate date) {
    if (!is_frozen(freeze_date(db, nature), date))
        return true;
    prompter.notice("Data is Freezed in This Date");
    return false;
}

/// How a stored draft opens once it is shown: for viewing only, with the reason, where it is of an earlier
/// year, frozen, beyond the user's edit limit or cancelled (a cancelled one may only be resumed).
inline std::pair<ui::DocumentMode, QString> stored_mode(bool earlier_year, db::Connection& db,
                                                        DraftNature nature, const User& user,
                                                        const StoredDraft& stored) {
    if (earlier_year)
        return {ui::DocumentMode::ViewOnly, "Earlier Year"};
    if (is_frozen(freeze_date(db, nature), stored.date))
        return {ui::DocumentMode::ViewOnly, "Data is Freezed"};
    if (user.uid != 0 &&
        !within_edit_limit(db, user.tran_edt_num, user.tran_edt_type, stored, QDate::currentDate()))
        return {ui::DocumentMode::ViewOnly, "Transaction Locked"};
    if (stored.is_cancelled())
        return {ui::DocumentMode::ViewOnly, "Cancelled"};
    return {ui::DocumentMode::Saved, {}};
}

} // namespace drafts
