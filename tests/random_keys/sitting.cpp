#include "random_keys/sitting.h"

#include "app/screens.h"
#include "db/error.h"
#include "db/groups.h"
#include "dispatch/command_table.h"
#include "framework/box_prompter.h"
#include "framework/window.h"
#include "platform/files.h"
#include "random_keys/clerk.h"
#include "random_keys/sightings.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/ui/main_window.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QRegularExpression>

#include <unistd.h>

namespace {

constexpr int most_keys_to_get_out = 300;
constexpr unsigned longest_move_seconds = 120;
/// One event may post another: a layout, a deferred list, a deletion.
constexpr int idle_rounds_between_moves = 3;

/// Whether the text is a server's or a library's, and not one that was written for the user.
bool is_raw_error(const QString& text) {
    static const QRegularExpression wrapped(
        "Data Server Not Responding|for column|at row \\d|SQL syntax|std::");
    try {
        // The guard shows its box while it still handles the exception.
        if (std::current_exception())
            throw;
    } catch (const db::Error&) {
        return true;
    } catch (const std::overflow_error&) {
        return true;
    } catch (const std::runtime_error&) {
    } catch (const std::exception&) {
        return true;
    }
    return text.contains(wrapped);
}

/// The real boxes, but files stay in the current folder and nothing is handed to the desktop.
class WatchedPrompter : public ui::BoxPrompter {
public:
    explicit WatchedPrompter(const Clerk& clerk) : clerk_(clerk) {}

    Answer show(const Message& message) override {
        EXPECT_FALSE(is_raw_error(message.text)) << message.text.left(300).toStdString() << "\nafter\n"
                                                 << clerk_.trail().toStdString();
        return BoxPrompter::show(message);
    }
    std::optional<QString> choose_file(const FileRequest&) override {
        return QDir().absoluteFilePath("chosen");
    }
    void shellexec(const QString&) override {}

private:
    const Clerk& clerk_;
};

/// One run of the program. The clerk moves whenever it waits for the user, in whichever event loop.
class Run : public QObject {
public:
    Run(TestCompany& company, const QString& prog_name, Clerk& clerk, int& moves_left, Sightings& sightings)
        : prog_name_(prog_name), clerk_(clerk), moves_left_(moves_left), sightings_(sightings),
          prompter_(clerk) {
        static int installations = 0;
        settings_.set_sql_main_dataname(is_new_installation()
                                            ? company.base_name() + QString("new%1_").arg(++installations)
                                            : company.base_name());
        // The tagged company lies beside this one, on its server.
        Setting row = settings_.row();
        row.trnf_dir = company.base_name();
        settings_.save(row);
        for (const QString& folder :
             {settings_.scratch_path(), settings_.variables_path(), settings_.rep_path()})
            platform::make_folder(folder);
        QDir::setCurrent(settings_.prog_path());
        app::wire(session_, screens_);
        party_ = company.db().value<int>("SELECT MIN(ledcode) FROM led_dbf WHERE org_group = ?",
                                         {db::group::customers});
        if (!is_new_installation()) {
            session_.set_user({1, known_login});
            session_.open_company(TestCompany::ccode);
        }
    }

    /// Returns when the moves are made, or when one of them has ended the program.
    void exec() {
        shell::MainWindow window(session_, screens_);
        window_ = &window;
        connect(&window, &shell::MainWindow::ended, [] { QCoreApplication::exit(); });
        window.setGeometry(0, 0, 1366, 768);
        window.show();
        ui::bring_forward(&window);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window,
                [this] { on_idle(); });
        QApplication::exec();
    }

private:
    void on_idle() {
        if (++idle_rounds_ % idle_rounds_between_moves == 0) {
            // Inside an event, as a real key is, so that deferred deletions wait for its end.
            QEvent turn(QEvent::User);
            QCoreApplication::sendEvent(this, &turn);
        }
        QAbstractEventDispatcher::instance()->wakeUp();
    }

    void customEvent(QEvent*) override {
        alarm(longest_move_seconds);
        hand_keyboard_back();
        sightings_.look_around();
        if (--moves_left_ >= 0)
            return is_at_home() && prog_name_ != home_page ? open_entry() : clerk_.move();
        if (!is_at_home() && -moves_left_ <= most_keys_to_get_out)
            return clerk_.back_out();
        EXPECT_TRUE(is_at_home()) << "the keyboard does not lead out:\n" << clerk_.trail().toStdString();
        QCoreApplication::exit();
    }

    /// Does what a window manager would when one of the toolkit's dialogs has closed.
    void hand_keyboard_back() {
        QWidget* active = QApplication::activeWindow();
        if (!active)
            ui::bring_forward(last_active_ && last_active_->isVisible() ? last_active_.data() : window_);
        else if (!active->inherits("QDialog"))
            last_active_ = active;
    }

    bool is_at_home() const {
        const auto is_open = [this](const QWidget* other) {
            return other != window_ && other->isVisible() && qobject_cast<const ui::Form*>(other);
        };
        return !QApplication::activePopupWidget() && !QApplication::activeModalWidget() &&
               !window_->findChild<ui::Workspace*>()->active_window() &&
               std::ranges::none_of(QApplication::topLevelWidgets(), is_open);
    }

    /// An entry that the menu does not list is a code, or a screen that windows open with a party's code. A
    /// failed login leaves no company open, and so neither: the next run starts afresh.
    void open_entry() {
        if (auto* entry = window_->findChild<QAction*>(is_new_installation() ? "COMP_SELECT" : prog_name_))
            entry->trigger();
        else if (!session_.is_company_open())
            QCoreApplication::exit();
        else if (dispatch::find_branch({prog_name_}))
            session_.menu_prog({prog_name_});
        else
            session_.open_window(prog_name_, party_);
    }

    bool is_new_installation() const { return prog_name_ == new_installation; }

    const QString prog_name_;
    Clerk& clerk_;
    int& moves_left_;
    Sightings& sightings_;
    int idle_rounds_ = 0;
    Settings settings_{scratch_folder()};
    WatchedPrompter prompter_;
    dispatch::Screens screens_;
    Session session_{settings_, prompter_, test_server};
    shell::MainWindow* window_ = nullptr;
    QPointer<QWidget> last_active_;
    int party_ = 0;
};

} // namespace

void sit_at(TestCompany& company, const QString& prog_name, Clerk& clerk, int moves, Sightings& sightings) {
    while (moves > 0)
        Run(company, prog_name, clerk, moves, sightings).exec();
    alarm(0);
}
