/*
 * Runs a modal dialog that gathers a company code, a destination and a set of tables, then turns
 * them into a backup job. The constructor fills the fields and the catalogue grid and wires their
 * events; from then on the grid's rows hold the tick state that the option buttons, the heading
 * and single rows alter. proceed() checks the inputs in turn, builds the job and hands it to the
 * single-company or the all-companies path, and both end in finish(), which closes the dialog. An
 * automatic opening takes the same route through proceed(), started by a timer instead of the
 * button.
 */
#include "admin/ui/backup_window.h"

#include "admin/backup.h"
#include "core/dates.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "messaging/mail.h"
#include "platform/files.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

#include <QStandardPaths>
#include <QTimer>

#include <chrono>

namespace admin {
namespace {

using namespace std::chrono_literals;

// The tick column has to stay first, because the heading handler in the constructor recognises it
// by index 0.
const ui::Columns<CatalogueRow> catalogue_columns{
    {"", &CatalogueRow::ticked, ui::Chars{3}},
    {" Files", &CatalogueRow::fdesc, ui::Chars{30}},
};

/// The catalogue in the order of its descriptions, as the list shows it.
std::vector<CatalogueRow> listed_order(std::vector<CatalogueRow> rows) {
    // Comparing upper-cased text makes the order ignore case, so "item" comes before "Party". The
    // stable sort keeps rows whose descriptions differ only in case in the order the catalogue
    // gave them.
    std::ranges::stable_sort(rows, {}, [](const CatalogueRow& row) { return row.fdesc.toUpper(); });
    return rows;
}

// Puts the rows back in order of their record value for the job, undoing the alphabetical order of
// the list. The vector is taken by value, so the sort leaves the caller's rows as they were.
std::vector<CatalogueRow> record_order(std::vector<CatalogueRow> rows) {
    std::ranges::sort(rows, {}, &CatalogueRow::record);
    return rows;
}

class BackupWindow : public ui::Dialog {
public:
    BackupWindow(Session& session, bool automatic)
        : Dialog(session, {"frmbkup", "Backup"}), automatic_(automatic),
          places_(backup_places(session.settings().prog_path())) {
        auto* rows = add(new ui::FieldRows);
        rows->add("Code", code_);
        rows->add("Drive", drive_);
        rows->add("Backup Path", folder_);
        add(choice_);
        add(grid_, 1);
        grid_->setMinimumHeight(300);
        auto* boxes = add(new QWidget);
        auto* line = new QHBoxLayout(boxes);
        line->setContentsMargins({});
        for (ui::CheckField* box : {all_firms_, upload_, mail_})
            line->addWidget(box);
        line->addStretch();
        add(status_);
        proceed_ = add_button({"Command1", "&Proceed", "next"}, [this] { proceed(); });
        add_button({"Command2", "E&xit", "exit"}, [this] { dismiss(); });

        offer_codes();
        offer_places();
        // The pointer is null when no company is open; the folder proposal receives that null, and
        // the mail address stays empty.
        const rows::Compinfo* company = session.is_company_open() ? &session.context().inf : nullptr;
        folder_->set_value(proposed_folder(company, QDate::currentDate()));
        mail_to_ = company ? mail_address(*company) : QString();
        // findExecutable searches the PATH and gives an empty string when the program is absent.
        // The button is then disabled, while the rest of the dialog is still set up.
        if (QStandardPaths::findExecutable("mariadb-dump").isEmpty()) {
            session.prompter().stop("Utility Not found");
            proceed_->setEnabled(false);
            status_->setText("Backup Utility Not Found....");
        }

        grid_->set_filter([](const CatalogueRow& row) { return row.show_it; });
        grid_->on_tick([this](CatalogueRow& row, int) { tick(row); });
        // Only the heading of the tick column acts on the rows; for any other column the handler
        // returns false and changes nothing.
        grid_->on_heading([this](int column) {
            if (column != 0)
                return false;
            tick_everything(grid_->rows());
            grid_->refresh();
            return true;
        });
        choice_->on_change([this] { choose_tables(); });
        chain().on_leave(code_, [this](ui::Leave) { show_tables(); });
        chain().on_leave(drive_, [this](ui::Leave) { show_tables(); });
        show_tables();
        // The grid starts disabled because single rows matter only under the "Selected" option;
        // choose_tables() enables it when that option is picked.
        grid_->setEnabled(false);
        // A zero timer fires once the event loop runs, which is after exec() has started. Calling
        // proceed() directly here would let finish() accept a dialog that is not yet running.
        // Passing this as the context drops the call if the dialog is destroyed first.
        if (automatic_)
            QTimer::singleShot(0, this, [this] { guarded(this->session(), [this] { proceed(); }); });
    }

private:
    // With a company open its code is the sole choice and the field is locked. Otherwise the list
    // starts with a blank entry, which proceed() refuses, followed by the codes read over a
    // connection that is released at the end of the branch.
    void offer_codes() {
        std::vector<Choice> codes;
        if (session().is_company_open()) {
            codes.push_back({QString::number(session().ccode()), QString::number(session().ccode())});
        } else {
            codes.push_back({"", ""});
            const std::unique_ptr<db::Connection> server = session().connections().connect_mysql();
            for (const QString& code : offered_codes(*server, session().settings().sql_main_dataname()))
                codes.push_back({code, code});
        }
        code_->set_choices(codes);
        code_->setEnabled(!session().is_company_open());
    }

    // Each choice carries its position in places_ as its code, so the third place carries 2, and
    // proceed() uses that number to index places_. The vector is const, so the positions stay
    // valid for the life of the dialog.
    void offer_places() {
        std::vector<Choice> choices;
        for (std::size_t at = 0; at < places_.size(); ++at)
            choices.push_back({places_[at].label, static_cast<int>(at)});
        drive_->set_choices(choices);
    }

    /// Builds the catalogue afresh, every row ticked; the option chosen stays as it is.
    void show_tables() { grid_->set_rows(listed_order(backup_catalogue())); }

    // Applies the chosen option to the ticks of the rows already in the grid, without rebuilding
    // the catalogue.
    void choose_tables() {
        const auto choice = static_cast<BackupChoice>(choice_->index());
        choose(grid_->rows(), choice);
        grid_->setEnabled(choice == BackupChoice::selected);
        grid_->refresh();
    }

    // Passes on the opposite of the row's present state for its whole fid group: an unticked row
    // with fid 7 asks for group 7 to be ticked. The fid is copied first so that the selection
    // afterwards can find a row by value, not through the reference.
    void tick(CatalogueRow& row) {
        const int fid = row.fid;
        tick_group(grid_->rows(), fid, !row.ticked);
        grid_->refresh();
        grid_->select([fid](const CatalogueRow& listed) { return listed.fid == fid; });
    }

    // Each failed check reports and returns with the dialog still open, so the user can correct
    // the input and try again. No folder is created until the code and the place have passed.
    void proceed() {
        Prompter& prompter = session().prompter();
        // This check comes before the all-firms branch, so a code is needed for that run as well.
        if (code_->value().trimmed().isEmpty()) {
            prompter.show({.text = "Please Specify Code", .icon = Icon::stop, .timeout = 1s});
            code_->setFocus();
            return;
        }
        // A negative code becomes a huge index in the cast, and at() then throws instead of
        // reading outside the vector.
        const BackupPlace& place = places_.at(static_cast<std::size_t>(drive_->code()));
        const PlaceState state = place_state(place, session().settings().prog_path());
        if (state != PlaceState::usable) {
            prompter.message(place.label + (state == PlaceState::gone ? " Drive Is Not Present !"
                                                                      : " Is Not A Valid Drive For Backup !"),
                             Icon::warning);
            drive_->setFocus();
            return;
        }
        const std::optional<QString> folder = backup_folder(place.root, folder_->value());
        // The folder is dereferenced only once it is known to hold a value. mkpath creates missing
        // parents too and succeeds when the folder already exists.
        if (!folder || !QDir().mkpath(*folder)) {
            prompter.stop("Could Not Take Backup\nPlease Check Backup Setting In Company Editing");
            return;
        }

        // toInt gives 0 for text that is not a number. The catalogue is a sorted copy, so the grid
        // keeps its own order.
        BackupJob job{.ccode = code_->value().toInt(),
                      .base_name = session().settings().sql_main_dataname(),
                      .folder = *folder,
                      .choice = static_cast<BackupChoice>(choice_->index()),
                      .catalogue = record_order(grid_->rows())};
        if (all_firms_->isChecked())
            return back_up_all(job);
        back_up(job);
    }

    // The archive has to exist before it can be mailed or uploaded, so take_backup comes first; if
    // it throws, nothing is sent and the dialog is not accepted.
    void back_up(const BackupJob& job) {
        Prompter& prompter = session().prompter();
        status_->setText("Backup path is :" + job.folder);
        prompter.notice("Please wait Clearing Trash");
        prompter.notice("Please wait Taking Backup");
        const QString archive = take_backup(session(), job);
        const bool sends = upload_->isChecked() || mail_->isChecked();
        if (!sends) {
            status_->setText("Backup Complete..");
            prompter.show({.text = "BACKUP COMPLETE", .icon = Icon::information, .title = {}, .timeout = 1s});
        }
        if (mail_->isChecked()) {
            prompter.notice("Sending Backup To Your eMAIL");
            messaging::backup_mail(session(), mail_to_, archive,
                                   "Data Backup As On " + dmy(QDate::currentDate()));
        }
        if (upload_->isChecked()) {
            const Setting& row = session().settings().row();
            // An ID or password made only of spaces counts as missing. With both boxes ticked the
            // mail has already gone by this point, and the return leaves the dialog open with the
            // archive taken.
            if (row.brax_id.trimmed().isEmpty() || row.brax_pw.trimmed().isEmpty()) {
                prompter.message("Ormadine ID Not present", Icon::none, {});
                return;
            }
            prompter.notice("Sending Backup To ORMADINE");
            upload_backup(session(), archive);
            status_->setText("Backup Complete..");
        }
        finish();
    }

    // Uses the job as a template for every company that backup_all handles, reporting progress
    // through two callbacks. They capture locals by reference, so they must not outlive this call.
    void back_up_all(const BackupJob& job) {
        Prompter& prompter = session().prompter();
        status_->setText("Backup path is :" + job.folder);
        const bool sends = upload_->isChecked() || mail_->isChecked();
        const std::vector<Missed> missed =
            backup_all(session(), job,
                       {.starting =
                            [&](int ccode) {
                                prompter.notice("Please wait Clearing Trash for " + QString::number(ccode));
                                prompter.notice("Please wait Taking Backup For : " + QString::number(ccode));
                            },
                        .taken =
                            [&](int ccode) {
                                status_->setText("Backup Complete.. For : " + QString::number(ccode));
                                // The backup of all neither mails nor uploads, but a box ticked for either
                                // still keeps these messages back.
                                if (!sends)
                                    prompter.show({.text = "BACKUP COMPLETE For : " + QString::number(ccode),
                                                   .icon = Icon::information,
                                                   .title = {},
                                                   .timeout = 1s});
                            }});
        // Companies that failed are gathered into one message, a line each such as "12: reason",
        // shown before the dialog closes.
        if (!missed.empty()) {
            QStringList lines{"These companies were not backed up:"};
            for (const Missed& company : missed)
                lines << QString::number(company.ccode) + ": " + company.reason;
            prompter.stop(lines.join('\n'));
        }
        finish();
    }

    void finish() {
        session().prompter().notice("  Done  ");
        accept();
    }

    const bool automatic_;
    // Filled in the constructor's initialiser list, before the body calls offer_places().
    const std::vector<BackupPlace> places_;
    QString mail_to_;
    ui::ChoiceField* code_ = new ui::ChoiceField("cboCode");
    ui::ChoiceField* drive_ = new ui::ChoiceField("CboDrive");
    ui::TextField* folder_ = new ui::TextField("TXTBKPATH", 50);
    // The position of an option is cast straight to BackupChoice, so "Selected", at index 3, must
    // match the enumerator's value. Reordering either side alone would back up the wrong set of
    // tables.
    ui::OptionField* choice_ =
        new ui::OptionField("Optiongroup1", {{"All"}, {"Only Purchase"}, {"Only Sale"}, {"Selected"}});
    ui::Grid<CatalogueRow>* grid_ = new ui::Grid<CatalogueRow>("grdFiles", catalogue_columns);
    ui::CheckField* all_firms_ = new ui::CheckField("chkAllFirm", "All firm");
    ui::CheckField* upload_ = new ui::CheckField("ChkToBrax", "Send To Ormadine");
    ui::CheckField* mail_ = new ui::CheckField("ChkToMyMail", "Mail To My eMail");
    QLabel* status_ = new QLabel;

    // Null until the constructor adds the button, which must happen before the check for the dump
    // utility disables it.
    ui::Button* proceed_ = nullptr;
};

} // namespace

// The first argument of the opening decides whether the backup starts by itself. exec() blocks
// until the dialog is closed, so the temporary window lives long enough for its timer and
// handlers.
void open_backup(const dispatch::Opening& opening) {
    BackupWindow(opening.session, opening.argument(0).flag()).exec();
}

} // namespace admin
