#pragma once

#include "core/dates.h"
#include "posting/posting.h"
#include "session/codes.h"

#include <unordered_map>
#include <vector>

namespace posting {

/// Whether a row is an account or a group of accounts.
enum class RowKind : char { Ledger = 'L', Group = 'G' };

/// One account or group of a trial balance.
struct TrialRow {
    RowKind gr_ledger = RowKind::Ledger;
    int ledcode = 0; ///< the account's or the group's code
    QString ledname;
    QString address1; ///< closing value of a stock account; bank of a card account
    QString city_name;
    int under = 0;     ///< the group that holds the row; 0 for a root group
    QString org_group; ///< its root group
    int depth = 0;

    Decimal opening;            ///< the opening balance without its sign
    char op_nature = ' ';       ///< its side, 'D' or 'C'; blank when there is none
    Decimal op_dr, op_cr;       ///< own opening balance and what was posted before the period
    Decimal dr_amt, cr_amt;     ///< posted in the period
    Decimal final_dr, final_cr; ///< both together
    Decimal bal_dr, bal_cr;     ///< the closing balance, on its side

    QString id;            ///< node id in the tree
    QString parent;        ///< the ids from the root down to the row; empty when the tree does not reach it
    bool yes_last = false; ///< the last account directly under its group
    QString o_grp_nm;      ///< name of the root group
    QString ledname1;      ///< caption in the tree

    /// Sets `bal_dr` and `bal_cr` from the closing totals.
    void strike_balance();
    /// Sets `opening` and `op_nature` from the opening totals.
    void strike_opening();
    /// Adds the opening, period and closing totals of another row.
    void add_totals(const TrialRow& other);
};

/// An account that a posting needed and the settings do not name.
struct MissingAccount {
    int ledcode = 0; ///< a type number, not an account code
    QString ledname;

    bool operator==(const MissingAccount&) const = default;
};

/// The accounts of one year with their totals for a period, and, once finished, their groups.
class TrialBalance {
public:
    /// An empty trial balance for a period. With `takes_later`, an amount dated after the period counts on
    /// its last day, as a document dated after the year's last day does in a period that ends there.
    explicit TrialBalance(Period period = {}, bool takes_later = false)
        : period_(period), takes_later_(takes_later) {}

    /// The days that its period columns cover.
    Period period() const { return period_; }

    /// Appends an account or a group.
    void add(TrialRow row);
    /// The row of an account; null when it has none.
    TrialRow* account(int ledcode);
    const TrialRow* account(int ledcode) const;
    /// The row of a group; null when it has none.
    TrialRow* group(int code);
    const TrialRow* group(int code) const;

    /// Every row: in tree order once the trial balance is finished. Keys must not be changed through it.
    std::vector<TrialRow>& rows() { return rows_; }
    const std::vector<TrialRow>& rows() const { return rows_; }
    /// Puts every group directly before its contents.
    void sort_as_tree();
    /// The totals over all accounts, the balances summed side by side.
    TrialRow totals() const;

    /// Adds an amount to the opening or the period column, as its date says, and to the closing column. It
    /// is dropped when the account has no row or the date lies after the period (unless it takes later ones).
    void post(int ledcode, DrCr side, QDate date, Decimal amount);
    /// Posts a whole document.
    void post(const Postings& postings, QDate date);
    /// Adds an amount to the period and closing columns.
    void post_in_period(int ledcode, DrCr side, Decimal amount) { post(ledcode, side, period_.from, amount); }

    /// Replaces an account's own opening balance, as when the account is edited. Its groups keep their
    /// totals until the trial balance is computed again.
    void change_opening(const Posting& before, const Posting& after);

    /// Lists a missing account, unless its type number is listed already.
    void addtonotfoundac(int type, const QString& text);
    /// The missing accounts, by type number.
    const std::vector<MissingAccount>& notfoundac() const { return notfoundac_; }

private:
    Period period_;
    bool takes_later_ = false;
    std::vector<TrialRow> rows_;
    std::unordered_map<int, std::size_t> accounts_;
    std::unordered_map<int, std::size_t> groups_;
    std::vector<MissingAccount> notfoundac_;

    void index_row(std::size_t position);
};

} // namespace posting
