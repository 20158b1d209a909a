#pragma once

#include "session/progress.h"

#include <QStringList>

struct Year;

namespace stock {

/// The tables whose triggers are lifted while the balances are corrected.
const QStringList& ledger_trigger_tables();

/// Works every account's running totals and every document's settled amount out afresh, after removing the
/// settlements that name another party's opening bill or a vanished one. Gives the parties of those, whose
/// balances need a look. Fails as `cor_stk` does.
QStringList cor_bal(const Year& year, const Progress& progress = {});

} // namespace stock
