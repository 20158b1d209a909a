#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

/// What a key, a button or a tile does. An exception that it throws is shown, and the form stays as it is.
using Action = std::function<void()>;

/// Runs one user action of the form that holds `widget`, showing its error; false when it failed.
bool guarded(const QWidget* widget, const Action& action);

/// A button as data. An ampersand in the caption marks the letter that works with Alt.
struct ButtonKind {
    const char* name;
    const char* caption;
    const char* icon = "";
    const char* tip = "";
    bool icon_follows = false; ///< the icon stands right of the caption
};

inline constexpr ButtonKind cmdexit{"cmdExit", "", "exit"};
inline constexpr ButtonKind cmdok{"cmdOk", "&Ok", "next", "Show Report", true};
inline constexpr ButtonKind cmdback{"cmdBack", "&Back", "back"};
inline constexpr ButtonKind cmdexcel{"cmdExcel", "E&xport", "export",
                                     "Export to Excel /PDF/Image/Text Formats"};
inline constexpr ButtonKind cmdmail{"cmdMail", "&Mail", "mail", "Send This Report Via Mail"};
/// The Mail button of the reports whose tip reads otherwise.
inline constexpr ButtonKind cmdsend{"CMDSEND", "&Mail", "mail", "Send Report Via Mail"};
inline constexpr ButtonKind cmdsms{"cmdSms", "SMS", "message"};
inline constexpr ButtonKind cmdsetting{"cmdSetting", "&Setting", "setting", "Display Setting"};
inline constexpr ButtonKind cmdfindnext{"cmdFindNext", "Find &Next", "search"};
inline constexpr ButtonKind cmdgraph{"cmdGraph", "", "chart", "Diplays The Graph"};

/// A push button of the company's height that Enter presses.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const ButtonKind& kind, Action action = {}, QWidget* parent = nullptr);
    /// Replaces what a click does.
    void on_click(Action action);
    /// Makes Esc on this button click another.
    void escape_to(Button* other);
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Action action_;
    Button* escape_to_ = nullptr;
    bool is_running_ = false;
};

/// Buttons that are shown and hidden together. Esc on one of them does nothing unless the group says so.
class ButtonGroup : public QWidget {
    Q_OBJECT
public:
    explicit ButtonGroup(const QString& name);
    /// Appends a button.
    Button* add(const ButtonKind& kind);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// Ok and Back of a print-criteria form.
struct CmdPrint : ButtonGroup {
    CmdPrint();
    Button *ok, *back;
};

/// New, Edit and Exit of an entry form that is browsing.
struct CmdGroup1 : ButtonGroup {
    CmdGroup1();
    Button *create, *edit, *exit;
};

/// Save and Back of an entry being made; the hidden `just_save` saves without going on.
struct CmdGroup2 : ButtonGroup {
    CmdGroup2();
    Button *just_save, *save, *back;
};

/// Open and Back of an entry screen's list.
struct CmdGroup3 : ButtonGroup {
    CmdGroup3();
    Button *open, *back;
};

/// Steps to the previous or next entry of the same party ("P") or by date ("D").
struct CmdNav : ButtonGroup {
    CmdNav();
    Button *party_back, *party_next, *date_back, *date_next;
};

/// The coloured heading above a list.
class HeaderLabel : public QLabel {
    Q_OBJECT
public:
    explicit HeaderLabel(const QString& caption = "List of Companies");

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The number that a master's next new record will get.
class LblSerial : public QLabel {
    Q_OBJECT
public:
    LblSerial();
    /// Shows one more than the number of records.
    void follow(int records);
};

} // namespace ui
