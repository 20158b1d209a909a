/*
 * Posts backups and bills, and fetches posted bills and their list back. ftp_send first has
 * save_info record the posting at the web service, because the id in the reply becomes part of the
 * name under which the file is then uploaded; FTP_TYPE picks the way of uploading. The two account
 * checks share is_member and its three-way result. Ids and file names from the service pass
 * is_one_path_step before they become part of a path.
 */
#include "messaging/exchange.h"

#include "messaging/web_service.h"
#include "platform/files.h"
#include "session/session.h"
#include "session/settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace messaging {
namespace {

/// The values of the setting FTP_TYPE. Any other uploads nothing.
enum FtpType { unset = 0, standard = 1, classic = 2 };

/// Stands for the password when only the account's existence is asked.
constexpr auto no_password = "#####";

// Refuses an empty name, slashes of both kinds and control characters. "." and ".." pass, so
// plain_file_name tests for them itself; in save_info the id is only a piece of a longer name.
bool is_one_path_step(const QString& name) {
    static const QRegularExpression step(R"(\A[^/\\\p{Cc}]+\z)");
    return step.match(name).hasMatch();
}

platform::FtpServer ftp_server(const Settings& settings, Transfer type) {
    const Setting& row = settings.row();
    const bool backup = type == Transfer::Backup;
    // Backups and bills share the host and the mode but not the account. The last value asks for
    // active mode.
    return {row.ftp_host.trimmed(),
            {backup ? row.bk_ftp_us : row.bl_ftp_us, settings.reveal(backup ? row.bk_ftp_pw : row.bl_ftp_pw)},
            row.ftp_type == classic};
}

/// Where the upload failed; nothing when it succeeded.
std::optional<platform::NetworkError::Stage> upload(const Settings& settings, const Posting& posting,
                                                    const QString& posted_name) {
    try {
        platform::ftp_put(ftp_server(settings, posting.type),
                          QDir(posting.folder).filePath(posting.file_name), posted_name,
                          network_options(settings));
        return std::nullopt;
    } catch (const platform::NetworkError& error) {
        return error.stage;
    }
}

/// Uploads in passive mode, without a word.
bool standard_ftp(Session& session, const Posting& posting, const QString& posted_name) {
    return !upload(session.settings(), posting, posted_name);
}

/// Uploads in active mode, and speaks of the connection and of success.
bool classic_ftp(Session& session, const Posting& posting, const QString& posted_name) {
    using Stage = platform::NetworkError::Stage;
    Prompter& prompter = session.prompter();
    // The result names the stage that failed, so an empty one is success. A failure at a stage not
    // listed below gets no message here; the caller learns of it through false.
    const auto failure = upload(session.settings(), posting, posted_name);
    if (!failure)
        prompter.message("finish", Icon::none, "");
    else if (failure == Stage::Setup)
        prompter.message("Unable to get access to WinInet.Dll", Icon::none, "Open error");
    else if (failure == Stage::Connect)
        prompter.message("FTP " + session.settings().row().ftp_host.trimmed() + " is not available",
                         Icon::none, "Sorry");
    return !failure;
}

std::optional<bool> is_member(Session& session, const QString& account_id, const QString& password) {
    const auto reply = post_to_service(session, "chk_member_prog.php",
                                       form_encode({{"username", account_id}, {"password", password}}));
    // No reply gives nothing, a refusal gives false and another reply gives true, so a caller must
    // test for nothing before reading the value.
    return reply ? std::optional(!is_refusal(*reply)) : std::nullopt;
}

} // namespace

bool ftp_send(Session& session, const Posting& posting) {
    if (!require_setting(session, keys::web_service) ||
        !require_setting(session, session.settings().row().ftp_host, "FTP host"))
        return false;
    const auto posted_name = save_info(session, posting);
    if (!posted_name) {
        session.prompter().message("Connection Error! Try Again", Icon::none, "");
        return false;
    }
    switch (session.settings().row().ftp_type) {
    case unset:
    case standard: return standard_ftp(session, posting, *posted_name);
    case classic: return classic_ftp(session, posting, *posted_name);
    default: return false;
    }
}

std::optional<QString> save_info(Session& session, const Posting& posting) {
    const bool bill = posting.type == Transfer::Bill;
    Form form{{"src_user", posting.account_id}};
    if (bill)
        form.emplace_back("trgt_user", posting.target_user);
    form.emplace_back("posted_file", posting.file_name);

    const auto reply = post_to_service(session, bill ? "mail_bill.php" : "mail_bkup.php", form_encode(form));
    // A missing reply becomes an empty id, which is_one_path_step refuses, so it ends in the same
    // way as a refusal.
    const QByteArray id = reply.value_or("").trimmed();
    if (is_refusal(id) || !is_one_path_step(id))
        return std::nullopt;
    // Id 17 and the file "jan.zip" give "K17_jan.zip".
    return 'K' + QString::fromUtf8(id) + '_' + posting.file_name;
}

std::optional<bool> chk_user(Session& session, const QString& account_id, const QString& stored_password) {
    return is_member(session, account_id, session.settings().reveal(stored_password));
}

std::optional<bool> chk_target_user(Session& session, const QString& account_id) {
    return is_member(session, account_id, no_password);
}

bool show_mail(Session& session, const QString& account_id) {
    const auto reply =
        get_from(session, keys::web_service, "show_bills.php?" + form_encode({{"braxuser", account_id}}));
    return reply && keep_xml_reply(session.settings(), *reply, mail_detail_file);
}

QString plain_file_name(const QString& name) {
    // Backslashes count as separators too: "C:\bills\a.pdf" gives "a.pdf", while "bills/" and
    // "bills/.." give an empty name.
    const QString last = QString(name).replace('\\', '/').section('/', -1).trimmed();
    return is_one_path_step(last) && last != "." && last != ".." ? last : QString();
}

bool dnld_bill(Session& session, const QString& file_name, const QString& folder) {
    const QString name = plain_file_name(file_name);
    if (name.isEmpty()) {
        session.prompter().notice("No Attachment Found");
        return false;
    }
    // Encoded because a '#' or '?' in the name would otherwise end the path of the address.
    const auto bill = get_from(session, keys::download_site, "salebills/" + QUrl::toPercentEncoding(name));
    if (!bill)
        return false;
    // Reached only with the bill in hand, so a failed fetch neither makes the folder nor replaces
    // a file in it.
    platform::make_folder(folder);
    platform::replace_file(QDir(folder).filePath(name), *bill);
    return true;
}

} // namespace messaging
