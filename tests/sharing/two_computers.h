/*
 * Sets up one private database server and two program sessions on it, so that a test can act from
 * either side. The server starts on a port of its own and gets the restricted user; each computer
 * then writes that address and user into its settings before its session is used. The first
 * computer creates the company and opens it, and the second opens it after that. They share the
 * server's data and a copied installation.ini, while their settings, prompters and sessions stay
 * separate.
 */
#pragma once

// Two copies of the program, each with a home of its own, on one server that they reach over TCP as the
// README's restricted user.

#include "db/groups.h"
#include "masters/accounts/head/save.h"
#include "masters/items/item_save.h"
#include "posting/engine.h"
#include "session/database_server.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company.h"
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

namespace sharing {

// Binds with the port left at zero, which lets the system pick a free one, and reads the choice
// back with getsockname. The socket is closed so that the server can bind the same port.
inline int free_port() {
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
        : server(scratch_folder(),
                 {.buffer_pool_mb = 64, .durability = durability, .port = port, .one_of_many = true}) {
        // The percent sign in the database name is a wildcard, so the grant covers the master
        // database dunmarrow and each company's, such as dunmarrow1.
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
        // kill returns before the process has ended, so this polls until a connection fails;
        // otherwise came_back could be answered by the server that is going down.
        while (answers())
            QThread::msleep(10);
    }
    bool came_back() const {
        return QTest::qWaitFor([this] { return answers(); }, 60'000);
    }

    // Declared before the server, whose options read it.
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
        // Answers the question for the state, which an opening asks while the company has none.
        prompter.inputs = {"Kerala"};
        EXPECT_TRUE(shell::sele2com(session, 1));
        EXPECT_THAT(prompter.take_messages(), testing::IsEmpty());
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
    // The party has to appear in the trial balance, as its account is dereferenced.
    Decimal debit_of(int party, Period period) {
        const posting::Scope scope{period, session.context().period().from};
        return posting::compute_trial_balance(session.year(), scope).account(party)->dr_amt;
    }

    // The server is built from the settings, and the session from both, so the order of these
    // members matters.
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

    // Runs while the office is being built, so the counter must already exist with its
    // installation.ini.
    QString home_with_pass_phrase() const {
        const QString home = scratch_folder();
        QFile::copy(counter.settings.prog_path() + "/installation.ini", home + "/installation.ini");
        return home;
    }

    SharedServer shared;
    Computer counter{scratch_folder(), shared.port};
    Computer office{home_with_pass_phrase(), shared.port};
};

} // namespace sharing
