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
constexpr char text_only = 'T';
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

std::vector<int> waiting_parties(const Session& session, const QString& for_prog,
                                 const std::vector<int>& parties) try {
    if (parties.empty())
        return {};
    return session.master().all<int>("SELECT DISTINCT key_fld FROM wsap_master "
                                     "WHERE for_prog = ? AND mess_stat <> 'C' AND key_fld IN (?)",
                                     {for_prog, db::list(parties)});
} catch (const db::Error& error) {
    throw Failure(error.message() + "\nThe WhatsApp queue could not be read.");
}

void send_whatsapp_texts(const Session& session, const QString& for_prog,
                         const std::vector<WhatsAppText>& texts, const ProcessList& processes) {
    if (texts.empty())
        return;
    try {
        std::string sql =
            "INSERT INTO wsap_master (text_file, mobile_no, text_mess, file_name, key_fld, mess_stat, "
            "computer_nm, for_prog, dttm) VALUES ";
        db::Values values;
        const QDateTime now = QDateTime::currentDateTime();
        for (const WhatsAppText& text : texts) {
            sql += values.empty() ? "(?, ?, ?, '', ?, ?, ?, ?, ?)" : ", (?, ?, ?, '', ?, ?, ?, ?, ?)";
            values.insert(values.end(), {text_only, text.mobile_no, text.text, text.ledcode, is_new,
                                         workstation_name(), for_prog, now});
        }
        session.master().exec(sql, values);
    } catch (const db::Error& error) {
        throw Failure(error.message() + "\nThe WhatsApp messages were not queued.");
    }
    start_companion(session, processes);
}

void send_whatsapp(const Session& session, const WhatsAppFile& file, const ProcessList& processes) {
    if (queue(session, file))
        start_companion(session, processes);
}

} // namespace messaging
