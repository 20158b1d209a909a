#pragma once

#include "db/error.h"

namespace db {

/// Does `work`. When the server fails it, `mark` goes after the message, by which the help desk knows the
/// step: set apart by " /", so that it does not read as the last word of the server's text.
template <class Work>
auto marking_errors(const QString& mark, Work&& work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error(error.code(), error.message() + " /" + mark.trimmed());
    }
}

} // namespace db
