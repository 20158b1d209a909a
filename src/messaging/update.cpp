#include "messaging/update.h"

#include "messaging/downloads.h"
#include "messaging/received_bills.h"
#include "messaging/web_service.h"
#include "platform/files.h"
#include "session/registry.h"
#include "session/session.h"
#include "session/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace messaging {
namespace {

constexpr auto loader_name = "quillup";

/// The loader's states, as the setting QUILLUP holds them.
constexpr auto running = "RUNNING";
constexpr auto automatic_update = "AUPDATE";
constexpr auto new_version_offered = "NUPDATE";
constexpr auto stopped = "STOPPED";

/// The service puts a label such as "Error:" before the reason of a refusal.
constexpr int reason_label_length = 6;

/// What the version check decided.
struct Verdict {
    enum { GoOn, NoUpdate, Abandon } next;
    QString loader_address{};
};

/// The program's version without its last part, the build number.
QString release_version() {
    const QString version = QCoreApplication::applicationVersion();
    return version.left(version.lastIndexOf('.'));
}

class Update {
public:
    Update(Session& session, UpdateRun run)
        : session_(session), settings_(session.settings()), manual_(run == UpdateRun::Manual),
          loader_(QDir(settings_.prog_path()).filePath(loader_name)) {}

    bool may_begin(const ProcessList& processes) {
        if (state().startsWith(running) || is_exe_running(loader_name, false, processes))
            return refuse("Dunmarrow Update already Running");
        if (manual_ &&
            !session_.prompter().confirm(
                "Are you sure? It will restart the Dunmarrow Application after Update.", "Dunmarrow Update"))
            return false;
        if (manual_ && !session_.registry().is_empty())
            return refuse("Please close your work first...");
        return has_web_account(session_) || refuse("Ormadine ID Not present");
    }

    /// Whether there is an update for the loader, and the loader is there to take it.
    bool prepare() {
        if (state().mid(1).startsWith("UPDATE") && has_loader())
            return true;
        const Verdict verdict = manual_ ? check_version() : hand_over_unchecked();
        if (verdict.next == Verdict::Abandon)
            return false;
        return (has_loader() || fetch_loader(verdict.loader_address)) && verdict.next == Verdict::GoOn;
    }

    bool start_loader() {
        return platform::start_program({.program = loader_, .folder = settings_.prog_path()}) ||
               give_up_on_loader("Loader(QUILLUP) Application could not be started");
    }

private:
    QString state() const { return settings_.row().quillup; }
    bool has_loader() const { return QFileInfo(loader_).isFile(); }

    void set_state(const QString& state) {
        Setting row = settings_.row();
        row.quillup = state;
        settings_.save(row);
    }

    /// Tells the user of a manual run why it ends; always false.
    bool refuse(const QString& text, const QString& title = "Attention") {
        if (manual_)
            session_.prompter().message(text, Icon::information, title);
        return false;
    }

    Verdict hand_over_unchecked() {
        set_state(automatic_update);
        return {Verdict::GoOn, value_of(settings_, keys::update_loader)};
    }

    Verdict check_version() {
        if (!require_setting(session_, keys::update_check))
            return {Verdict::Abandon};
        const Form form{{"type", "1"},
                        {"zelconversion", release_version()},
                        {"api_key", value_of(settings_, keys::update_key)}};
        try {
            return judge(platform::https_post(value_of(settings_, keys::update_check), form_encode(form),
                                              network_options(settings_)));
        } catch (const platform::NetworkError&) {
            return {Verdict::NoUpdate};
        }
    }

    Verdict judge(const QByteArray& reply) {
        const QJsonObject answer = QJsonDocument::fromJson(reply).object();
        const auto value = [&](const char* key) { return answer[key].toString(); };
        if (reply.isEmpty())
            return no_update("Connection Error, Online update terminated");
        if (value("success").startsWith("FALSE"))
            return no_update(value("zelcon_path").mid(reason_label_length).trimmed() +
                             "\nCurrent Version : " + value("old version") +
                             "\nWeb Version      : " + value("new version"));

        const QString address = value("quillup_path");
        if (address.isEmpty() || address.startsWith("NO")) {
            refuse("Loader Application not found, Online update terminated", "Attention!!!");
            return {Verdict::Abandon};
        }
        set_state(new_version_offered);
        return {Verdict::GoOn, address};
    }

    Verdict no_update(const QString& reason) {
        refuse(reason, "Dunmarrow");
        set_state(stopped);
        return {Verdict::NoUpdate};
    }

    bool fetch_loader(const QString& address) {
        if (manual_ && !address.isEmpty())
            require_setting(session_, keys::signing_key);
        try {
            return download_signed(settings_, address, loader_) ||
                   give_up_on_loader("Loader(QUILLUP) Application not found or downloaded");
        } catch (const std::runtime_error& error) {
            return give_up_on_loader(error.what());
        }
    }

    /// Reports and logs the failure; always false. The log holds the last entry only.
    bool give_up_on_loader(const QByteArray& failure) {
        refuse("Loader(QUILLUP) Application not found, Online update terminated", "Dunmarrow Update");
        platform::make_folder(settings_.scratch_path());
        platform::replace_file(QDir(settings_.scratch_path()).filePath("autoupdate.txt"),
                               "<INAPP_ERROR_QUILLUP-EXE> " + failure +
                                   "</INAPP_ERROR_QUILLUP-EXE>TRYCATCH\r");
        return false;
    }

    Session& session_;
    Settings& settings_;
    const bool manual_;
    const QString loader_;
};

} // namespace

void check_update(Session& session, UpdateRun run, const ProcessList& processes) {
    Update update(session, run);
    if (update.may_begin(processes) && update.prepare() && update.start_loader() && run == UpdateRun::Manual)
        session.hooks.force_end();
}

} // namespace messaging
