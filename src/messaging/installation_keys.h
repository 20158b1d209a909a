#pragma once

#include <array>

namespace messaging {

/// One entry of `installation.ini`. All are empty until the installer sets them.
struct InstallationKey {
    const char* key;
    const char* label;   ///< how the settings editor, and a message about the missing value, name it
    bool secret = false; ///< stored enciphered, and masked while typed
};

namespace keys {

/// Base address (https) of the web service.
inline constexpr InstallationKey web_service{"web/service", "Web service address"};
/// Base address (https) of the site that holds posted bills and the support program.
inline constexpr InstallationKey download_site{"web/downloads", "Download site address"};
/// The page to which the default mail body links.
inline constexpr InstallationKey web_site{"web/site", "Web site address"};
/// A PEM file of the certificates to trust in place of the system's.
inline constexpr InstallationKey ca_file{"web/ca_file", "Trusted certificates file"};
/// The Ed25519 public key, in Base64, under which a downloaded program must be signed.
inline constexpr InstallationKey signing_key{"web/signing_key", "Signature public key"};
/// Where a manual update asks for a newer version.
inline constexpr InstallationKey update_check{"update/check", "Update check address"};
/// Where an automatic update fetches the loader.
inline constexpr InstallationKey update_loader{"update/loader", "Loader download address"};
/// Identifies the installation to the update service.
inline constexpr InstallationKey update_key{"update/key", "Update key", true};
/// The mail domains, separated by commas or blanks, whose SMTP login is the bare user name.
inline constexpr InstallationKey public_providers{"mail/public_providers", "Public mail domains"};
/// The SMTP login for a sender address that holds "REDIFF".
inline constexpr InstallationKey relay_user{"mail/relay_user", "Mail relay user"};
inline constexpr InstallationKey relay_password{"mail/relay_password", "Mail relay password", true};
/// Login and sender of mailed backups.
inline constexpr InstallationKey backup_mailbox{"mail/backup_mailbox", "Backup mailbox"};

} // namespace keys

/// Every key, in the order in which the settings editor shows them.
inline constexpr std::array installation_keys{
    keys::web_service,      keys::download_site, keys::web_site,       keys::ca_file,
    keys::signing_key,      keys::update_check,  keys::update_loader,  keys::update_key,
    keys::public_providers, keys::relay_user,    keys::relay_password, keys::backup_mailbox,
};

} // namespace messaging
