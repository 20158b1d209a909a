#pragma once

#include <QTimer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class Session;

namespace ui {
class Workspace;
}

namespace shell {

/// The foot of the main window: a tab for each open window or, while there is none, the reminder ticker; and
/// the company, year, user and side.
class StatusStrip : public QWidget {
    Q_OBJECT

public:
    StatusStrip(Session& session, ui::Workspace& workspace);

    /// Reads the reminders again.
    void create_scroll_file();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_company();
    /// Shortens the tabs' captions, and then the company's, to what the strip can show whole.
    void fit_texts();
    void show_windows();
    void show_next_reminder();

    Session& session_;
    ui::Workspace& workspace_;
    QHBoxLayout* tabs_;
    QLabel* ticker_;
    QLabel* company_;
    QLabel* side_;
    QString company_text_;
    QString company_tail_; ///< the year and the user after the firm's name
    QStringList reminders_;
    qsizetype next_reminder_ = 0;
    QTimer ticker_timer_;
};

} // namespace shell
