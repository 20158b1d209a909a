#include "messaging/whatsapp_queue.h"

#include "db/connection.h"
#include "messaging/whatsapp.h"
#include "session/session.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>

namespace messaging {
namespace {

constexpr char carries_file = 'F';
constexpr char is_new = 'N';

QString workstation_name() {
    return (QSysInfo::machineHostName() + " # " + qEnvironmentVariable("USER")).toUpper();
}

/// False when an earlier message is still open.
bool queue(const Session& session, const WhatsAppFile& file) try {
    db::Connection& master = session.master();
    if (master.exists("SELECT 1 FROM wsap_master "
                      "WHERE key_fld = ? AND for_prog = ? AND mess_stat NOT IN ('C', 'X')",
                      {file.ledcode, file.for_prog}))
        return false;
    master.insert("wsap_master", {{"text_file", carries_file},
                                  {"mobile_no", file.mobile_no},
                                  {"file_name", file.file_name},
                                  {"key_fld", file.ledcode},
                                  {"mess_stat", is_new},
                                  {"computer_nm", workstation_name()},
                                  {"for_prog", file.for_prog},
                                  {"dttm", QDateTime::currentDateTime()}});
    return true;
} catch (const db::Error& error) {
    throw Failure(error.message() + "\nThe WhatsApp message was not queued.");
}

void start_companion(const Session& session, const ProcessList& processes) {
    const QString program = companion_program(session.settings());
    if (is_exe_running(QFileInfo(program).fileName(), false, processes))
        return;
    std::optional<QString> browser_folder = wapp_config(session);
    if (browser_folder &&
        !platform::start_program({program, {"WHATSAPP", browser_folder->replace(' ', "(SPACE)")}}))
        throw Failure("The WhatsApp message is queued, but " + program + " could not be started.");
}

} // namespace

void send_whatsapp(const Session& session, const WhatsAppFile& file, const ProcessList& processes) {
    if (queue(session, file))
        start_companion(session, processes);
}

} // namespace messaging
