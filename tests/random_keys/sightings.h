#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

namespace ui {
class Form;
}

/// Notes every form that comes on the screen while it watches, and every form that a window has built but
/// not yet shown, so that a run can tell how much of the program its moves have reached.
class Sightings : public QObject {
public:
    /// Watches the whole application until it is destroyed.
    Sightings();
    ~Sightings() override;

    /// Files what follows under an entry of the menu, since several entries open one window.
    void set_entry(const QString& entry) { entry_ = entry; }
    /// Looks at every form that exists now; a move calls it, so that a form built and thrown away between
    /// two moves may be missed.
    void look_around();

    /// "ENTRY: WINDOW/FORM (TITLE)", in order.
    QStringList shown() const;
    QStringList built_but_never_shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void note(const ui::Form& form, QSet<QString>& keys);
    QStringList labelled(const QSet<QString>& keys) const;

    QString entry_;
    QSet<QString> shown_;
    QSet<QString> built_;
    QHash<QString, QString> titles_; ///< by "ENTRY: WINDOW/FORM", the latest title seen
};
