#pragma once

#include "db/connection.h"

#include <initializer_list>

/// The mark that an upgrade step sets on books it wants corrected at their next opening.
enum class CorrectionMark { stock, balances };

/// Runs each company upgrade step whose name holds one of `names` on `db`, as if the books stood just before
/// it, and expects none of them to set `mark`; every name must find a step. The books' version is put back
/// after. This is the guard that a step marks nothing on books the program's own windows wrote.
void expect_steps_mark_nothing(db::Connection& db, std::initializer_list<const char*> names,
                               CorrectionMark mark);
