#pragma once

#include "core/dates.h"

namespace ledger {

/// What the user chose for a print of ledgers or letters.
struct PrintOptions {
    bool confirmation = false; ///< the letter in place of the ledger
    Period range{};            ///< either day may be null
    int page_no_from = 1;      ///< the number of the first page
    int act_prn_from = 1;      ///< the first page of a text print that is output
    int act_prn_end = 0;       ///< the last page with rows; 0 for no end
    bool date_range = true;
    bool page_no = true;
    bool with_narration = false;
    bool with_balance = false;
    bool with_items = false;
    bool continuous = false;    ///< an account follows the last one on its page
    bool reset_page_no = false; ///< each account's pages are numbered anew
};

/// The account as a print names it.
struct PrintedAccount {
    QString title{};
    QString sub_title{};
    QString group_name{};
    QString ledname{}; ///< this and the address are the letter's
    QString address1{};
    QString city_name{};
};

} // namespace ledger
