#pragma once

#include <QString>

#include <optional>

class Session;

/// Backups and bills posted through the web service. A posting is recorded there, then uploaded by FTP.
namespace messaging {

/// What is posted, which decides the record and the FTP account.
enum class Transfer { Backup, Bill };

/// A file to be posted.
struct Posting {
    Transfer type;
    QString folder;
    QString file_name;
    QString account_id;    ///< the sender's id at the service
    QString target_user{}; ///< who is to receive a bill
};

/// Records and uploads the file; true when it arrived. The caller reports the outcome.
[[nodiscard]] bool ftp_send(Session& session, const Posting& posting);

/// Records the posting and gives the name to upload it under; nothing when it was not recorded.
std::optional<QString> save_info(Session& session, const Posting& posting);

/// Whether the service knows the account with this stored password; nothing when it could not be asked.
std::optional<bool> chk_user(Session& session, const QString& account_id, const QString& stored_password);

/// Whether the service knows the account; nothing when it could not be asked.
std::optional<bool> chk_target_user(Session& session, const QString& account_id);

/// The file of the program folder that holds the last list of received bills.
inline constexpr auto mail_detail_file = "maildetail.xml";

/// Fetches the list of the bills posted to the account into `mail_detail_file`; false leaves the earlier
/// list.
bool show_mail(Session& session, const QString& account_id);

/// The last component of a name that came from the service; empty when that is no file's name.
QString plain_file_name(const QString& name);

/// Fetches a posted bill into the folder, under its plain name; false, after a message, leaves the folder as
/// it is.
bool dnld_bill(Session& session, const QString& file_name, const QString& folder);

} // namespace messaging
