/*
 * Looks for the support program's file under `prog_path()`, has it downloaded if the user agrees,
 * and starts it once the file is there.
 */
#include "shell/remote_support.h"

#include "messaging/downloads.h"
#include "platform/programs.h"
#include "session/session.h"
#include "session/settings.h"

#include <QFile>

namespace shell {
namespace {

constexpr auto support_program = "TeamViewerQS_en";

void download_tessaly_support(Session& session) {
    session.prompter().notice("Downloading...");
    if (messaging::download_program(session, support_program))
        session.prompter().notice("Download Done...");
    else
        session.prompter().clear_notice();
}

} // namespace

void start_teamviewer(Session& session) {
    const QString program = session.settings().prog_path() + "/" + support_program;
    if (!QFile::exists(program) && session.prompter().confirm("Tessaly Support Not Found\nDownload ?"))
        download_tessaly_support(session);
    // Looked for a second time, as the download may have been declined or have failed; then
    // nothing starts.
    if (QFile::exists(program))
        platform::start_program({program});
}

} // namespace shell
