#pragma once

#include "ledger/ledger.h"
#include "ledger/output/print_options.h"
#include "platform/printout.h"

struct YearSettings;

namespace ledger {

/// The letter that asks a party to confirm its account. Its text pages have the company's length.
void prn_confirmation(platform::Printout& out, const YearSettings& company, const PrintOptions& options,
                      const Ledger& ledger, const PrintedAccount& party);

} // namespace ledger
