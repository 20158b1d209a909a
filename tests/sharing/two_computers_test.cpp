#include "db/groups.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "dbupkeep/triggers.h"
#include "lookups/refresh.h"
#include "masters/accounts/head/save.h"
#include "masters/items/item_save.h"
#include "posting/engine.h"
#include "samples/books.h"
#include "session/database_server.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company.h"
#include "stock/rebuild/stock_rebuild.h"
#include "support/scripted_prompter.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <QFile>
#include <QTest>
#include <QThread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <csignal>
#include <future>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

int free_port() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

/// A server with the restricted user that the README prescribes. A durable one comes back by itself after a
/// crash.
struct SharedServer {
    using Durability = db::PrivateServer::Durability;

    explicit SharedServer(Durability durability = Durability::None)
        : server(scratch_folder(), {.buffer_pool_mb = 64, .durability = durability, .port = port}) {
        db::Connection(server.endpoint())
            .exec_script("CREATE USER 'dunmarrow'@'%' IDENTIFIED BY 'a good password';\n"
                         "GRANT ALL ON `dunmarrow%`.* TO 'dunmarrow'@'%';\n");
    }

    bool answers() const {
        try {
            const db::Connection probe(server.endpoint());
            return true;
        } catch (const db::Error&) {
            return false;
        }
    }
    /// Kills the server as a power cut would, and returns once it has gone.
    void crash() const {
        kill(static_cast<pid_t>(server.process_id()), SIGKILL);
        while (answers())
            QThread::msleep(10);
    }
    bool came_back() const {
        return QTest::qWaitFor([this] { return answers(); }, 60'000);
    }

    const int port = free_port();
    const db::PrivateServer server;
};

/// A copy of the program with a home of its own, whose settings name the shared server.
struct Computer {
    Computer(const QString& home, int port, const QString& user = "dunmarrow") : settings(home) {
        Setting row = settings.row();
        row.sql_host = "127.0.0.1";
        row.sql_port = QString::number(port);
        row.sql_user = user;
        row.sql_pass = "a good password";
        settings.save(row);
    }

    void open_company() {
        prompter.inputs = {"Kerala"};
        EXPECT_TRUE(shell::sele2com(session, 1));
        EXPECT_THAT(prompter.take_messages(), IsEmpty());
    }
    int add_party(const QString& name, const QString& password = {}) {
        masters::AccountEntry party = masters::first_entry(false);
        party.ledname = name;
        party.group_code = db::group::customers;
        party.password = password;
        return masters::save_account(session, party);
    }
    void add_item(const QString& name) {
        masters::ItemEntry item;
        item.row.item_name = name;
        masters::announce_items(session, masters::save_item(session.year(), item).codes);
    }
    Decimal debit_of(int party, Period period) {
        const posting::Scope scope{period, session.context().period().from};
        return posting::compute_trial_balance(session.year(), scope).account(party)->dr_amt;
    }

    Settings settings;
    DatabaseServer server{settings};
    ScriptedPrompter prompter;
    Session session{settings, prompter, [this] { return server.endpoint(); }};
};

struct TwoComputers : testing::Test {
    explicit TwoComputers(SharedServer::Durability durability = SharedServer::Durability::None)
        : shared(durability) {
        shell::create_first_company(counter.session, "Test Traders", financial_year_of(day("2025-04-01")));
        counter.open_company();
        office.open_company();
    }

    QString home_with_pass_phrase() const {
        const QString home = scratch_folder();
        QFile::copy(counter.settings.prog_path() + "/installation.ini", home + "/installation.ini");
        return home;
    }

    SharedServer shared;
    Computer counter{scratch_folder(), shared.port};
    Computer office{home_with_pass_phrase(), shared.port};
};

TEST_F(TwoComputers, SaveAndReportAtOnceAndSeeEachOthersMasters) {
    constexpr int rounds = 10;
    const int party = counter.add_party("Asha Medicals", "order password");
    samples::Books books{counter.session.db()};
    books.sale(party, "2025-04-10").line("Zinc 20", 10, "100.00", samples::Gst{18}).save();
    books.sale(party, "2025-05-10").line("Zinc 20", 1, "100.00", samples::Gst{18}).save();
    for (Computer* computer : {&counter, &office})
        ASSERT_EQ(lookups::mslprdsl(computer->session).size(), 1);

    const auto work = [&](Computer& computer, const QString& name, Period month, Decimal sold) {
        for (int round = 0; round < rounds; ++round) {
            computer.add_item(name + QString::number(round));
            computer.add_party(name + QString::number(round));
            EXPECT_EQ(computer.debit_of(party, month), sold);
        }
    };
    auto in_the_office = std::async(std::launch::async, [&] {
        work(office, "Office ", {day("2025-05-01"), day("2025-05-31")}, 118);
    });
    work(counter, "Counter ", {day("2025-04-01"), day("2025-04-30")}, 1180);
    in_the_office.get();

    for (Computer* computer : {&counter, &office}) {
        EXPECT_EQ(lookups::mslprdsl(computer->session).size(), 1 + 2 * rounds);
        EXPECT_THAT(computer->prompter.messages(), IsEmpty());
    }
    EXPECT_EQ(masters::load_account(office.session, party).password, "order password");
}

TEST_F(TwoComputers, TheStockIsRebuiltOnlyOnceTheOtherHasLeft) {
    EXPECT_THAT([&] { stock::cor_stk(counter.session); }, ThrowsMessage<Failure>(HasSubstr("Another copy")));
    office.session.close_company();
    stock::cor_stk(counter.session);
    office.open_company();
}

struct ACrashingServer : TwoComputers {
    ACrashingServer() : TwoComputers(SharedServer::Durability::Full) {}

    std::vector<QString> parties_seen_by(Computer& computer) {
        return computer.session.db().all<QString>(
            "SELECT ledname FROM led_dbf WHERE ledname IN ('Asha Medicals', 'Half Saved', 'Bala Stores') "
            "ORDER BY ledname");
    }
};

TEST_F(ACrashingServer, ComesBackWithEveryCommittedSaveAndBothCopiesGoOn) {
    counter.add_party("Asha Medicals");
    {
        const db::Transaction unfinished(office.session.db());
        office.session.db().exec("INSERT INTO led_dbf (ledname) VALUES ('Half Saved')");
        shared.crash();
    }
    ASSERT_TRUE(shared.came_back());

    office.add_item("Zinc 20");
    counter.add_party("Bala Stores");
    EXPECT_THAT(parties_seen_by(office), ElementsAre("Asha Medicals", "Bala Stores"));
    EXPECT_EQ(lookups::mslprdsl(counter.session).size(), 1);
}

TEST_F(ACrashingServer, ARebuildThatItCutShortGivesBackItsTriggersOnceItIsBack) {
    office.session.close_company();
    counter.session.db().before_statement = [&](std::string_view sql) {
        if (sql == "COMMIT")
            shared.crash();
    };
    EXPECT_THAT([&] { stock::cor_stk(counter.session); },
                ThrowsMessage<Failure>(HasSubstr("The stock figures are unchanged.")));
    counter.session.db().before_statement = {};
    ASSERT_TRUE(shared.came_back());
    db::Connection root(shared.server.endpoint(), counter.session.db().database());
    ASSERT_THAT(dbupkeep::missing_triggers(root), testing::Not(IsEmpty()));

    EXPECT_THAT(dbupkeep::missing_triggers(counter.session.db()), IsEmpty());
    office.open_company();
}

TEST(FirstStartOnASharedServer, ACompanyWhoseTriggersAreRefusedIsNotLeftBehind) {
    const SharedServer shared;
    db::Connection root(shared.server.endpoint());
    root.exec_script("CREATE USER 'clerk'@'%' IDENTIFIED BY 'a good password';\n"
                     "GRANT ALL ON `dunmarrow%`.* TO 'clerk'@'%';\n"
                     "REVOKE TRIGGER ON `dunmarrow%`.* FROM 'clerk'@'%';\n");
    Computer clerk(scratch_folder(), shared.port, "clerk");
    const Period year = financial_year_of(day("2025-04-01"));

    EXPECT_THAT([&] { shell::create_first_company(clerk.session, "Test Traders", year); },
                ThrowsMessage<db::Error>(HasSubstr("TRIGGER command denied")));
    EXPECT_FALSE(db::database_exists(shared.server.endpoint(), "dunmarrow1"));
    EXPECT_THAT(root.all<int>("SELECT ccode FROM dunmarrow.compinfo"), IsEmpty());

    root.exec("GRANT TRIGGER ON `dunmarrow%`.* TO 'clerk'@'%'");
    shell::create_first_company(clerk.session, "Test Traders", year);
    EXPECT_THAT(root.all<int>("SELECT ccode FROM dunmarrow.compinfo"), ElementsAre(1));
    db::Connection company(shared.server.endpoint(), "dunmarrow1");
    EXPECT_THAT(dbupkeep::missing_triggers(company), IsEmpty());
}

} // namespace
