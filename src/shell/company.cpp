#include "shell/company.h"

#include "db/schema.h"
#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "session/connections.h"
#include "session/registry.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"
#include "shell/due_dates.h"
#include "shell/restore.h"
#include "shell/scratch_tables.h"
#include "shell/table_probe.h"
#include "shell/work_folder.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/repairs.h"
#include "stock/rebuild/stock_rebuild.h"

#include <QCoreApplication>
#include <QFile>

#include <set>

namespace shell {

DB_ROW(CompanyYear, ccode, cname, finyr, finyr1, current)

namespace {

/// Tells the user why the books cannot be opened as they are.
void tell_not_upgraded(Session& session, const db::Error& error) {
    session.prompter().clear_notice();
    session.prompter().message("The data could not be brought up to the structure of this version of the "
                               "program, so it was not opened. It stays as it was after the last step that "
                               "completed, and the next opening goes on from there.\n\n" +
                               QString::fromUtf8(error.what()));
}

/// Runs the upgrade steps that a company made by an earlier version lacks. The triggers and routines may
/// rest on what the steps changed, so they are laid anew after any step.
void bring_up_to_date(Session& session, db::Connection& db) {
    if (db::structure_version(db) >= db::newest_version(db::Structure::company))
        return;
    session.prompter().notice("Bringing the data up to date...");
    // Another copy may have done it meanwhile, and laid the triggers itself.
    if (db::upgrade(db, db::Structure::company) == 0)
        return;
    dbupkeep::equip_company(db);
    dbupkeep::sql_triger(db, session.prompter());
}

/// The earlier years and the twins are read and written with the structure of this version too. One that
/// cannot be brought up to date is told of, and the company stays open.
void bring_others_up_to_date(Session& session) {
    Connections& connections = session.connections();
    std::set<int> seen{session.ccode()};
    for (int code = session.context().inf.backcode; code != 0 && seen.insert(code).second;) {
        db::Connection* year = connections.connect_to_backyr(code);
        if (!year)
            break;
        guarded(session, [&] { bring_up_to_date(session, *year); });
        code = year->value<int>("SELECT backcode FROM compinfo");
    }
    for (db::Connection* twin : {connections.tagged(), connections.transfer()})
        if (twin)
            guarded(session, [&] { bring_up_to_date(session, *twin); });
    if (db::Connection* family = connections.transfer_master())
        guarded(session, [&] { db::upgrade(*family, db::Structure::master); });
}

/// Connects the master database anew; false, after a message, when it cannot be reached.
bool reach_master(Session& session) {
    try {
        session.connections().connect_master();
        return true;
    } catch (const std::exception& error) {
        session.prompter().clear_notice();
        session.prompter().message("Master Setting Not Found\n\n" + QString::fromUtf8(error.what()));
        return false;
    }
}

/// Runs the upgrade steps that the connected master database lacks; false after a message.
bool upgrade_master(Session& session) {
    try {
        db::upgrade(session.master(), db::Structure::master);
        return true;
    } catch (const db::Error& error) {
        tell_not_upgraded(session, error);
        return false;
    }
}

/// Drops what a run that was cut off, by a killed program or server, left of a new year or company, and
/// finishes one that ended well, as it finishes a restore whose books had taken their place; a failure here
/// keeps no one from the books.
void drop_half_made(Session& session) {
    for (const QString& base_name :
         {session.settings().sql_main_dataname(), session.settings().row().trnf_dir}) {
        if (base_name.trimmed().isEmpty())
            continue;
        try {
            db::drop_unfinished_databases(session.connections().server(), base_name.trimmed());
            finish_cut_restores(session, base_name.trimmed());
        } catch (const std::exception& error) {
            qWarning("%s", error.what());
        }
    }
}

/// Corrects the balances of the open company once, when an upgrade step has marked them: its running totals
/// were kept by the rules of an earlier version. An earlier year or a twin keeps its mark until it is itself
/// opened, since another connection of this copy to it would stand in the way of the correction.
void correct_marked_balances(Session& session) {
    db::Connection& db = session.db();
    if (!db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"))
        return;
    session.prompter().notice("Correcting the balances...");
    const QStringList parties = stock::cor_bal(session.year(), session.progress());
    db.exec("UPDATE schema_version SET correct_balances = 0");
    session.prompter().clear_notice();
    if (!parties.isEmpty())
        session.prompter().inform("Check balance of these parties\n\n" + parties.join('\n'));
}

/// Corrects the stock of the open company once, when an upgrade step has marked it: its batches and totals
/// were kept by the rules of an earlier version. The draws that still fit are kept. As with the balances, a
/// company that cannot be corrected now keeps its mark for the next opening.
void correct_marked_stock(Session& session) {
    if (!session.db().exists("SELECT 1 FROM schema_version WHERE correct_stock <> 0"))
        return;
    session.prompter().notice("Correcting the stock...");
    stock::correct_marked_stock(session.year(), session.progress());
    session.prompter().clear_notice();
}

/// Connects the company and loads its context; false after a message.
bool connect_company(Session& session, int ccode) {
    bool is_whole = false;
    try {
        db::Connection probed(session.connections().server(), session.connections().database_of(ccode));
        try {
            bring_up_to_date(session, probed);
        } catch (const db::Error& error) {
            session.close_company();
            tell_not_upgraded(session, error);
            return false;
        }
        is_whole = is_tables_ok(probed, session.prompter());
    } catch (const std::exception&) {
        session.close_company();
        session.prompter().message("Data Not Found", Icon::none, "Dunmarrow");
        return false;
    }
    // Without its master database a company still opens, but not one whose master is behind the program.
    if (reach_master(session) && !upgrade_master(session)) {
        session.close_company();
        return false;
    }
    if (!guarded(session, [&] { session.open_company(ccode); }))
        return false;
    // A company that has lost tables cannot be rebuilt, and must open so that a backup can be restored.
    if (!is_whole)
        return true;
    if (!guarded(session, [&] { stock::recover_corrections(session); })) {
        session.close_company();
        return false;
    }
    // Books whose balances cannot be corrected now, as when another copy has them open, keep the mark for
    // the next opening.
    guarded(session, [&] { correct_marked_stock(session); });
    guarded(session, [&] { correct_marked_balances(session); });
    return true;
}

void ask_for_state(Session& session) {
    db::Connection& db = session.db();
    if (session.context().inf.idstate != 0 || !db.exists("SELECT 1 FROM state"))
        return;
    while (const auto name =
               session.prompter().input({"State ", "Please write your state name here", "Bihar"})) {
        if (const auto state =
                db.first<int>("SELECT idstate FROM state WHERE statename = ?", {name->toUpper()})) {
            db.exec("UPDATE compinfo SET idstate = ?", {*state});
            session.create_master();
            return;
        }
    }
}

/// Gives the company the routines and triggers of an updated program, once for each version.
void update_database(Session& session) {
    platform::Installation& installation = session.settings().installation();
    const QString key = "updated/" + session.db().database();
    if (installation.value(key) == QCoreApplication::applicationVersion())
        return;
    dbupkeep::equip_company(session.db());
    dbupkeep::sql_triger(session.db(), session.prompter());
    installation.set_value(key, QCoreApplication::applicationVersion());
}

/// Counts this opening and, on the server's computer, rebuilds the stock when enough have been counted.
void count_run(Session& session) {
    constexpr int highest_idle_count = 1000;
    const int due_at = session.context().oth.run_cor_stk;
    const int runs = session.context().oth.run_times;
    const bool on_server = session.settings().running().server;
    const bool rebuild = on_server && due_at > 0 && runs >= due_at;
    if (rebuild) {
        session.prompter().notice("Running Correct Stock");
        session.hooks.cor_stk();
    }
    if (rebuild || (on_server && due_at == 0 && runs > highest_idle_count))
        session.db().exec("UPDATE oth_setting SET run_times = 0");
    else
        session.db().exec("UPDATE oth_setting SET run_times = run_times + 1");
    session.create_master();
}

/// Writes `QUIT_PROP` into both databases. Where that fails the next login only asks one question too many.
void mark_quit(Session& session, bool properly) {
    try {
        session.db().exec("UPDATE compinfo SET quit_prop = ?", {properly});
        session.master().exec("UPDATE compinfo SET quit_prop = ? WHERE ccode = ?",
                              {properly, session.ccode()});
    } catch (const db::Error& error) {
        qWarning("The company could not be marked: %s", error.what());
    }
}

int count_recovery_copies(const Settings& settings) {
    return static_cast<int>(std::ranges::count_if(
        std::array{1, 2, 3}, [&](int number) { return QFile::exists(recovery_copy(settings, number)); }));
}

} // namespace

std::vector<CompanyYear> list_companies(const Session& session) {
    return session.master().all<CompanyYear>(
        "SELECT ccode, cname, finyr, finyr1, `current` FROM compinfo ORDER BY cname, finyr DESC, ccode");
}

bool is_first_start(const Session& session) {
    try {
        return !db::database_exists(session.connections().server(), session.settings().sql_main_dataname());
    } catch (const std::exception&) {
        return false;
    }
}

void create_first_company(Session& session, const QString& name, Period year) {
    Connections& connections = session.connections();
    const QString base_name = session.settings().sql_main_dataname();
    if (!db::database_exists(connections.server(), base_name))
        db::create_master(connections.server(), base_name);

    int ccode = 1;
    while (connections.check_db(ccode))
        ++ccode;
    // A server may refuse the triggers, and a company without them would not keep its figures.
    db::create_company(connections.server(), base_name, {ccode, name, year}, dbupkeep::equip_company);
}

bool connect_master(Session& session) {
    if (!reach_master(session) || !upgrade_master(session))
        return false;
    drop_half_made(session);
    return true;
}

bool sel_data(Session& session, int ccode) {
    if (!connect_company(session, ccode))
        return false;
    // The company is open now, and stays so whichever of these fails.
    guarded(session, [&] { bring_others_up_to_date(session); });
    guarded(session, [&] { create_tsl(session.db()); });
    guarded(session, [&] { ask_for_state(session); });
    if (session.settings().row().prg_upd)
        guarded(session, [&] { update_database(session); });
    session.prompter().notice("Finish");
    return true;
}

bool sele2com(Session& session, int ccode) {
    if (!session.connections().check_db(ccode)) {
        session.prompter().stop("Data Has been Moved or Removed..");
        session.close_company();
        return false;
    }
    if (!sel_data(session, ccode))
        return false;
    guarded(session, [&] { chk_due_dt(session); });
    guarded(session, [&] { count_run(session); });
    return true;
}

void chk_lost_bill(Session& session) {
    const int copies = session.context().inf.quit_prop == 'Y' ? 0 : count_recovery_copies(session.settings());
    if (copies > 0 && session.prompter().confirm("Unsaved Bill Found \nWant to Recover ?")) {
        for (int copy = 0; copy < copies; ++copy)
            session.menu_prog({.code = "SALE_ENTRY", .argument = "", .param1 = "", .param2 = true});
    }
    mark_quit(session, false);
    session.create_master();
}

bool end(Session& session) {
    if (!session.registry().is_empty()) {
        session.prompter().notice("Can't Exit");
        return false;
    }
    force_end(session);
    return true;
}

void force_end(Session& session) {
    if (session.is_company_open() && !session.registry().find(WindowKind::entry, "SALE   "))
        mark_quit(session, true);
}

void bill_chal(Session& session) {
    if (!session.is_company_open())
        return;
    session.set_side(session.side() == Side::A ? Side::B : Side::A);
    session.prompter().notice(session.side() == Side::A ? "[A] Side" : "[B] Side");
}

QString company_caption(const Session& session) {
    const rows::Compinfo& inf = session.context().inf;
    const QString caption =
        QString("Dunmarrow (%1 %2-%3)-%4 Ver.-%5")
            .arg(inf.cname.trimmed(), dmy(inf.finyr), dmy(inf.finyr1), session.settings().running().system_id,
                 QCoreApplication::applicationVersion());
    return session.user().uid == 0 ? caption : caption + " (user-" + session.user().uname + ")";
}

} // namespace shell
