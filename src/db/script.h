#pragma once

#include <QString>

#include <string>
#include <vector>

namespace db {

/// The statements of an SQL file, without comments or indentation; see Connection::exec_script.
std::vector<std::string> statements_of(std::string_view script);

/// The statements of a resource folder's SQL files, such as ":/schema/company", in the order of their names.
std::vector<std::string> statements_in(const QString& folder);

/// The one of `statements` that creates `object`, such as "TABLE tsl". Throws when there is none.
std::string creation_of(const std::string& object, const std::vector<std::string>& statements);

/// The statement that creates one of a company's tables in `database`, unless it is there.
std::string creation_if_missing(const QString& database, const std::string& table);

} // namespace db
