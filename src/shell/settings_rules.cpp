#include "shell/settings_rules.h"

#include "core/text.h"
#include "session/connections.h"
#include "session/session.h"

namespace shell {

Setting settings_to_save(const Setting& stored, Setting entered) {
    for (const auto field : {&Setting::sql_dbname, &Setting::temp_path, &Setting::rep_path,
                             &Setting::sql_host, &Setting::sql_port}) {
        if (is_blank(entered.*field))
            entered.*field = stored.*field;
    }
    return entered;
}

QString hot_key_name(const QString& first_key, const QString& second_key) {
    return (first_key.toUpper() == "A" ? "Alt+" : "Ctrl+") + second_key.toUpper();
}

QStringList base_names(QStringList databases) {
    databases.sort();
    QStringList names;
    for (const QString& name : databases) {
        const bool servers_own = name.startsWith("mysql", Qt::CaseInsensitive) ||
                                 name.startsWith("information_schema", Qt::CaseInsensitive);
        if (!servers_own && (names.isEmpty() || !name.startsWith(names.last())))
            names << name;
    }
    return names;
}

QStringList base_names_on_server(const Session& session) {
    const auto databases = session.connections().connect_mysql()->all<QString>("SHOW DATABASES");
    return base_names({databases.begin(), databases.end()});
}

} // namespace shell
