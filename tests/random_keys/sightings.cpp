/*
 * Keeps two sets of form keys: the event filter adds a form when its Show event passes, and
 * look_around() adds the forms that exist when it is called. Their difference gives the forms
 * built but never shown, which works because note() makes the keys of both sets in the same way.
 * set_entry() must come first, since the entry is part of each key.
 */
#include "random_keys/sightings.h"

#include "framework/form.h"
#include "framework/window.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace {

/// A form by the window that holds it, since many windows name their forms alike. Titles change as the
/// form is used, and so are no part of it.
QString key_of(const ui::Form& form) {
    for (const QWidget* above = form.parentWidget(); above; above = above->parentWidget())
        if (const auto* window = qobject_cast<const ui::Window*>(above))
            return window->objectName() + '/' + form.objectName();
    return form.objectName();
}

} // namespace

Sightings::Sightings() { QApplication::instance()->installEventFilter(this); }

Sightings::~Sightings() { QApplication::instance()->removeEventFilter(this); }

void Sightings::look_around() {
    for (QWidget* widget : QApplication::allWidgets())
        if (const auto* form = qobject_cast<const ui::Form*>(widget))
            note(*form, built_);
}

QStringList Sightings::shown() const { return labelled(shown_); }

QStringList Sightings::built_but_never_shown() const { return labelled(built_ - shown_); }

void Sightings::note(const ui::Form& form, QSet<QString>& keys) {
    const QString key = entry_ + ": " + key_of(form);
    keys << key;
    // A form without a title keeps the one seen earlier.
    if (const QString title = form.band().title().simplified(); !title.isEmpty())
        titles_[key] = title;
}

QStringList Sightings::labelled(const QSet<QString>& keys) const {
    QStringList list;
    for (const QString& key : keys)
        list << key + " (" + titles_.value(key) + ')';
    std::ranges::sort(list);
    return list;
}

bool Sightings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (const auto* form = qobject_cast<const ui::Form*>(watched))
            note(*form, shown_);
    // False lets the event go on to its receiver.
    return false;
}
