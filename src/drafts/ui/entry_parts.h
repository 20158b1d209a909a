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
#include "lookups/account_lists.h"
#include "posting/adjustment/adjustment.h"
#include "session/prompter.h"
#include "session/session.h"

#include <QLabel>

#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace drafts {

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
