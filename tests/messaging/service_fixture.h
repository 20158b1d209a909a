#pragma once

#include "messaging/installation_keys.h"
#include "platform/files.h"
#include "support/peer.h"
#include "support/test_session.h"

#include <QDir>

#include <gtest/gtest.h>

/// A fresh installation, with an account at a web service on loopback.
struct Service : testing::Test, TestSession {
    Service() {
        set(messaging::keys::web_service, web.address());
        set(messaging::keys::download_site, web.address("site"));
        set(messaging::keys::ca_file, web.ca_file());
        change([](Setting& row) {
            row.brax_id = "asha";
            row.brax_pw = "p&w";
        });
    }

    void set(const messaging::InstallationKey& key, const QString& value) {
        settings.installation().set_value(key.key, key.secret ? settings.conceal(value) : value);
    }
    void change(const std::function<void(Setting&)>& edit) {
        Setting row = settings.row();
        edit(row);
        settings.save(row);
    }
    /// The content of a file of the program folder.
    QString stored(const QString& name) const { return platform::read_file(home.filePath(name)); }
    /// The texts of the boxes since the last call, joined by "|".
    QString said() { return prompter.take_messages().join('|'); }

    QDir home{settings.prog_path()};
    Peer web{"web"};
};
