#pragma once

#include "db/error.h"

namespace db {

/// Does `work`. When the server fails it, `mark` goes after the message: by it the help desk knows the step.
template <class Work>
auto marking_errors(const QString& mark, Work&& work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error(error.code(), error.message() + mark);
    }
}

} // namespace db
