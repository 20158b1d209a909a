/*
 * Lets an authorized user pick a backup archive and puts its data in place of the present ones.
 * restore() unpacks the archive into a temporary folder, looks for the backup in it, asks for a
 * confirmation and only then calls gd_restore(). frmres() checks the right to do so before the
 * dialog appears, and sends the user to the company selection when no user is left afterwards.
 */
#include "shell/ui/restore_window.h"

#include "core/failure.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/restore.h"
#include "shell/ui/login_window.h"
#include "shell/users.h"

#include <QTemporaryDir>

namespace shell {
namespace {

class RestoreWindow : public ui::Dialog {
public:
    explicit RestoreWindow(Session& session) : Dialog(session, {"FRMRES", "Restore"}) {
        add(new QLabel("A backup replaces its company's data, the list of companies and the users."));
        auto* rows = add(new ui::FieldRows);
        rows->add("Backup File :", file_);
        rows->beside({}, new ui::Button({"cmdBrowse", "..."}, [this] { browse(); }));
        chain().allow_paste(file_);
        add_button({"cmdRestore", "&Restore", "open"}, [this] { restore(); });
        add_button(ui::cmdback, [this] { dismiss(); });
    }

private:
    void browse() {
        // The choice starts at the file already entered, or else in the program's folder.
        const QString start =
            file_->value().isEmpty() ? session().settings().row().prog_path : file_->value();
        // A cancelled choice gives no path and leaves the box as it was.
        if (const auto path = session().prompter().choose_file(
                {FileRequest::Kind::open, "Backup File", start, "Backups (*.zip *.rar)"}))
            file_->set_value(*path);
    }

    void restore() {
        if (file_->value().isEmpty())
            browse();
        // The box is still empty when the choice was cancelled, and the dialog then stays open.
        if (file_->value().isEmpty())
            return;
        // The work folder may have been moved in the settings since the start, which made the old one.
        platform::make_folder(session().settings().scratch_path(), platform::Access::OwnerOnly);
        // Qt adds a random ending to the name, and removes the folder with its content when
        // restore() is left, by a return or an exception alike. So gd_restore() has to run within
        // this method.
        const QTemporaryDir unpacked(session().settings().scratch_path() + "/backup");
        if (!unpacked.isValid())
            throw Failure("The backup cannot be unpacked in the work folder: " + unpacked.errorString());
        session().prompter().notice("Please Wait..");
        try {
            platform::extract_archive(
                file_->value(), unpacked.path(), unpacking_room(session(), file_->value()),
                [this](qint64 done) { session().prompter().progress("Please Wait..", done, 0); });
        } catch (const platform::ArchiveError& error) {
            // Only an archive error gets this addition; other exceptions pass through unchanged.
            throw Failure(QString::fromUtf8(error.what()) + "\nNothing was restored.");
        }
        const Backup backup = find_backup(unpacked.path());
        session().prompter().clear_notice();

        const QString question =
            QString("This is a backup of company %1 of the database \"%2\".\n"
                    "Whatever was entered there since it was taken will be lost.\nRestore it ?")
                .arg(QString::number(backup.ccode), backup.base_name);
        // Declining leaves the dialog open, so another file can be chosen.
        if (!session().prompter().confirm(question, "Attention", Answer::no))
            return;
        gd_restore(session(), backup);
        accept();
    }

    ui::TextField* file_ = new ui::TextField("txtFile", 1024);
};

} // namespace

void frmres(Session& session) {
    if (!may_work_on_books(session))
        return;
    // exec() gives true only through accept(), thus after gd_restore() has come back without an
    // exception. The old company is closed before another is selected; with any other uid nothing
    // more happens here.
    if (RestoreWindow(session).exec() && session.user().uid == 0) {
        // The backup has brought its users with it.
        session.close_company();
        session.menu_prog({"COMP_SELECT"});
    }
}

} // namespace shell
