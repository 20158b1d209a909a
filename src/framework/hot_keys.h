#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <QTimer>

class QPushButton;

namespace ui {

/// A tile that advertises a key. The key works only while its tile is neither hidden nor disabled.
class HotKey : public QAbstractButton {
    Q_OBJECT
public:
    /// Ctrl+P without a description is the print tile, which shows a printer.
    HotKey(const QKeySequence& key, const QString& description);

    /// Replaces the key as the tile spells it ("F5", "^A").
    void set_key_label(const QString& label);
    /// What the key does, as the tile says it.
    QString description() const { return text(); }
    void set_description(const QString& description) { setText(description); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString key_label_;
};

/// The tiles of a form, flowed into as many rows as they need.
class HotKeyPanel : public QWidget {
    Q_OBJECT
public:
    HotKeyPanel();
    /// Appends a tile, or a label that stands among them.
    void add(QWidget* tile);
    /// Keeps the tiles behind a "Hot Keys" button, except while the pointer is on them and two seconds more.
    void fold();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void set_folded(bool folded);

    QWidget* tiles_;
    QPushButton* cmd_hotkey_;
    QTimer fold_timer_;
    bool folds_ = false;
};

} // namespace ui
