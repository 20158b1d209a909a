// A longer run:  RANDOM_KEYS_SEEDS="3 4 5" RANDOM_KEYS_MOVES=5000 build/sanitize/bin/random_keys_tests
// RANDOM_KEYS_ONLY=ACLEDGER keeps to one entry (a code, a screen, NEW_INSTALLATION or HOME_PAGE), and
// RANDOM_KEYS_TRACE=1 prints every move, and RANDOM_KEYS_SEEN=1 at the end the forms that came on the
// screen and those that windows built but never showed.

#include "app/screens.h"
#include "dispatch/command_table.h"
#include "platform/secrets.h"
#include "random_keys/clerk.h"
#include "random_keys/confinement.h"
#include "random_keys/sightings.h"
#include "random_keys/sitting.h"
#include "samples/years.h"
#include "shell/menu_entries.h"
#include "shell/ui/main_menu.h"
#include "support/test_session.h"

#include <iostream>

namespace {

constexpr int last_years_code = 2;
/// The second company, tagged to this one for imports and exports and its twin for the masters.
constexpr int tagged_code = 3;

/// Switches the company's options at random, since they decide which fields and steps a window has.
void shuffle_options(db::Connection& db, unsigned seed) {
    std::mt19937 dice(seed);
    for (const char* table : {"ask_field", "ac_dbf"}) {
        db::Assignments options;
        for (const QString& column : db.all<QString>(
                 "SELECT column_name FROM information_schema.columns WHERE table_schema = DATABASE() "
                 "AND table_name = ? AND column_type = 'char(1)' ORDER BY ordinal_position",
                 {table}))
            options.push_back({column.toStdString(), dice() % 2 == 0 ? 'Y' : 'N'});
        db.update(table, options, "TRUE");
    }
}

/// Two small years, chained, and a tagged company whose parties and items are tied to these. An even seed
/// also gets options of its own.
void fill(TestCompany& company, unsigned seed) {
    db::Connection& db = company.db();
    samples::make_small_year(db);
    samples::make_small_year(company.add_company(last_years_code, financial_year_of(day("2024-04-01"))));
    db::Connection& tagged =
        company.add_company(tagged_code, financial_year_of(day("2025-04-01")), "Tagged Traders");
    samples::make_small_year(tagged, seed + 1);
    tagged.exec("UPDATE led_dbf SET tag_id = ledcode");
    tagged.exec("UPDATE product1 SET tag_id = item_code");
    db.exec("UPDATE led_dbf SET l_y_code = ledcode");
    db.exec("UPDATE product1 SET l_y_code = item_code");
    for (db::Connection* list : {&db, &company.master()})
        list->update("compinfo",
                     {{"backcode", last_years_code},
                      {"currdate", day("2026-03-20")},
                      {"tag_with", tagged_code},
                      {"trnf_code", tagged_code}},
                     "ccode = ?", {TestCompany::ccode});
    db.exec("UPDATE compinfo SET system_dt = 'N'");
    company.master().exec("UPDATE `user` SET upass = ?", {platform::hash_password(known_login)});
    if (seed % 2 == 0)
        shuffle_options(db, seed);
}

/// The menu's entries whose screens the program has, then every other code that opens one of those
/// screens, the screens that only other windows open, the first start of a new installation and the bare
/// main window.
QStringList entries_to_try(Session& session) {
    if (qEnvironmentVariableIsSet("RANDOM_KEYS_ONLY"))
        return qEnvironmentVariable("RANDOM_KEYS_ONLY").split(' ');
    dispatch::Screens screens;
    app::wire(session, screens);
    session.hooks = {};
    QStringList entries;
    QSet<QString> reached;
    for (const shell::MenuEntry& entry : shell::on_offer(screens, shell::menu_entries())) {
        entries << entry.action_name();
        const dispatch::Branch* branch = dispatch::find_branch({entry.prog_name});
        reached << (branch ? QString(branch->screen) : entry.prog_name).toUpper();
    }
    for (const dispatch::Branch& branch : dispatch::command_table()) {
        if (screens.has(branch.screen) && dispatch::find_branch({branch.code}) == &branch &&
            !entries.contains(branch.code, Qt::CaseInsensitive)) {
            entries << branch.code;
            reached << QString(branch.screen).toUpper();
        }
    }
    for (const QString& screen : screens.names())
        if (!reached.contains(screen))
            entries << screen;
    return entries << new_installation << home_page;
}

void without_harmless_warnings(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.startsWith("Mouse event"))
        std::cerr << message.toStdString() << '\n';
}

TEST(RandomKeys, NoWindowCrashesHangsShowsARawErrorOrTrapsTheKeyboard) {
    qInstallMessageHandler(without_harmless_warnings);
    const int moves = qEnvironmentVariable("RANDOM_KEYS_MOVES", "60").toInt();
    Sightings sightings;
    for (const QString& seed : qEnvironmentVariable("RANDOM_KEYS_SEEDS", "2").split(' ')) {
        TestSession installation;
        confine_process();
        fill(installation.company, seed.toUInt());
        const QStringList entries = entries_to_try(installation.session);
        // Left open, it would be another copy of the program, which keeps the rebuilds from running.
        installation.session.close_company();
        ASSERT_FALSE(entries.isEmpty());
        for (const QString& entry : entries) {
            std::cout << "seed " << seed.toStdString() << ": " << entry.toStdString() << std::endl;
            Clerk clerk(seed.toUInt() + 1000U * qChecksum(entry.toUtf8()));
            sightings.set_entry(entry);
            sit_at(installation.company, entry, clerk, moves, sightings);
        }
    }
    if (qEnvironmentVariableIsSet("RANDOM_KEYS_SEEN")) {
        std::cout << "Shown:\n  " << sightings.shown().join("\n  ").toStdString()
                  << "\nBuilt, never shown:\n  "
                  << sightings.built_but_never_shown().join("\n  ").toStdString() << std::endl;
    }
}

} // namespace
