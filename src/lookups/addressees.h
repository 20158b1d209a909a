#pragma once

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace lookups {

/// An account or a contact that has a mail address. A contact has only the first.
struct Addressee {
    QString name;
    QString email1;
    QString email2;
};

/// All of them, by name. A contact has no name, and is listed under its address.
std::vector<Addressee> addressees(db::Connection& db);

} // namespace lookups
