/*
 * Works out which widgets of a form the focus visits, and runs the registered hooks as it moves. A
 * key that leaves a field goes through `move`, which asks `may_leave` and then focuses the
 * neighbour. A click takes two steps, because the focus has already moved: `entered` remembers the
 * field left, and `allows_click` then asks `may_leave` and either sends the focus back or runs the
 * entry steps. Hooks match a field through `holds`, so one set on a container serves the widgets
 * inside it.
 */
#include "framework/field_chain.h"

#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace ui {
namespace {

bool holds(const QWidget* container, const QWidget* widget) {
    return container && widget && (container == widget || container->isAncestorOf(widget));
}

void collect(QWidget* widget, std::vector<QWidget*>& found);

void collect(const QLayout& layout, std::vector<QWidget*>& found) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        if (item->layout())
            collect(*item->layout(), found);
        else if (item->widget())
            collect(item->widget(), found);
    }
}

// Qt's own focus chain follows the order in which widgets got their parents, which nesting scrambles.
void collect(QWidget* widget, std::vector<QWidget*>& found) {
    // A widget keeps its first place, so those collected from `order_` stay in front when the
    // whole form is walked afterwards.
    if (std::ranges::find(found, widget) != found.end())
        return;
    found.push_back(widget);
    if (widget->layout())
        collect(*widget->layout(), found);
    // Picks up children that no layout places; those already collected return at once.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            collect(child, found);
}

bool is_stop(const QWidget* widget, const QWidget* form) {
    const auto* option = qobject_cast<const QRadioButton*>(widget);
    // Only the checked radio button is a stop, so the arrow of focus passes a group as one field.
    const bool takes_focus = option ? option->isChecked() : (widget->focusPolicy() & Qt::TabFocus) != 0;
    return takes_focus && !widget->focusProxy() && widget->isVisibleTo(form) && widget->isEnabledTo(form);
}

} // namespace

void FieldChain::check(QWidget* field, std::function<bool(Leave)> check) {
    checks_.push_back({field, std::move(check)});
}

void FieldChain::on_leave(QWidget* field, std::function<void(Leave)> step) {
    // The step shares one list with the checks, so a check added later can still refuse after the
    // step has run.
    check(field, [step = std::move(step)](Leave leave) {
        step(leave);
        return true;
    });
}

void FieldChain::on_enter(QWidget* field, Action step) { entries_.push_back({field, std::move(step)}); }

void FieldChain::on_key(QWidget* field, const QKeySequence& key, Action action) {
    // Newer bindings go in front, so the latest one for a key wins. An empty action becomes a
    // callable that does nothing, since `key_action` answers an empty one for an unbound key.
    keys_.insert(keys_.begin(), {field, action ? std::move(action) : [] {}, key});
}

void FieldChain::allow_paste(QLineEdit* field) {
    on_key(field, Qt::CTRL | Qt::Key_V, [field] { field->paste(); });
}

Action FieldChain::key_action(const QWidget* field, const QKeySequence& key) const {
    for (const auto& hook : keys_)
        if (hook.key == key && holds(hook.field, field))
            return hook.function;
    return {};
}

std::vector<QWidget*> FieldChain::widgets_in_order() const {
    std::vector<QWidget*> found;
    for (QWidget* field : order_)
        collect(field, found);
    collect(form_, found);
    std::erase(found, form_);
    return found;
}

std::vector<QWidget*> FieldChain::fields() const {
    std::vector<QWidget*> stops = widgets_in_order();
    std::erase_if(stops, [&](const QWidget* widget) { return !is_stop(widget, form_); });
    return stops;
}

QWidget* FieldChain::neighbour(const QWidget* field, bool next) const {
    std::vector<QWidget*> ring = widgets_in_order();
    if (!next)
        std::ranges::reverse(ring);
    // The search starts just after the field and wraps: from B in A B C D the ring becomes C D A
    // B, so B itself comes last. A null field leaves the ring unturned, which gives the first
    // stop, or the last when going back.
    if (const auto own = std::ranges::find(ring, field); own != ring.end())
        std::ranges::rotate(ring, own + 1);
    const auto found =
        std::ranges::find_if(ring, [&](const QWidget* widget) { return is_stop(widget, form_); });
    return found == ring.end() ? nullptr : *found;
}

void FieldChain::focus_first() {
    QWidget* first = neighbour(nullptr, true);
    (first ? first : form_)->setFocus(Qt::TabFocusReason);
}

void FieldChain::note_key(QWidget* field, int key) {
    keyed_field_ = field;
    last_key_ = key;
}

bool FieldChain::may_leave(QWidget* field, Leave leave) {
    // A click is straight after the key only once.
    if (leave.by == Leave::Mouse && field && field == keyed_field_)
        leave.last_key = std::exchange(last_key_, 0);
    bool passed = true;
    const bool ran = guarded(field ? field : form_, [&] {
        // Climbs from the focused widget towards the form, so a control is asked even when an
        // inner widget of it has the focus.
        for (QWidget* widget = field; passed && widget && widget != form_; widget = widget->parentWidget())
            if (auto* control = dynamic_cast<Field*>(widget))
                passed = control->leaving(leave);
        // Loops over a copy, because a check may register further hooks, which could invalidate
        // the iteration.
        for (const auto& hook : std::vector(checks_))
            if (passed && holds(hook.field, field))
                passed = hook.function(leave);
    });
    return ran && passed;
}

bool FieldChain::move(Leave leave) {
    const QPointer<QWidget> field = form_->focusWidget();
    if (!may_leave(field, leave))
        return false;
    const bool sent_elsewhere = form_->focusWidget() != field || !form_->isVisible() || !form_->isEnabled();
    if (sent_elsewhere)
        return true;
    // The neighbour is looked up only after the checks, so fields they have just shown or enabled
    // count.
    if (QWidget* target = neighbour(field, !leave.backward()))
        target->setFocus(leave.backward() ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void FieldChain::entered(QWidget* field, Qt::FocusReason reason) {
    const QPointer<QWidget> before = std::exchange(current_, field);
    if (field == before)
        return;
    // The focus moves before the click arrives; the click then decides whether it may stay.
    left_by_mouse_ = reason == Qt::MouseFocusReason ? before : nullptr;
    // After a click the steps wait for `allows_click`, or they would run for a field that a
    // refusal takes the focus from.
    if (!left_by_mouse_)
        run_entry_steps(field);
}

void FieldChain::run_entry_steps(QWidget* field) {
    for (const auto& hook : std::vector(entries_))
        if (holds(hook.field, field))
            guarded(field ? field : form_, hook.function);
}

bool FieldChain::allows_click() {
    const QPointer<QWidget> left = std::exchange(left_by_mouse_, nullptr);
    if (!left)
        return true;
    if (left->isVisible() && left->isEnabled() && !may_leave(left, {Leave::Mouse})) {
        // Set before the focus returns, so that `entered` sees no change and skips the entry
        // steps.
        current_ = left;
        left->setFocus();
        return false;
    }
    run_entry_steps(current_);
    return true;
}

} // namespace ui
