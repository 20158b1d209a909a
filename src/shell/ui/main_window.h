#pragma once

#include "dispatch/screens.h"

#include <QMainWindow>

namespace shell {

/// The program's face: the menu, the home page or the screen in view, and the bar of open windows.
/// It works the global keys.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(Session& session, const dispatch::Screens& screens);
    ~MainWindow() override;

signals:
    /// The user has left the program properly.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool common_key(QKeyCombination key);
    void show_caption();

    Session& session_;
    const dispatch::Screens& screens_;
};

} // namespace shell
