#pragma once

#include "db/rows/c_order3.h"
#include "posting/trial_balance.h"
#include "session/progress.h"
#include "session/year.h"

#include <QStringList>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>

/// The carry of a financial year into the next: masters, balances, stock and pending documents.
namespace admin {

enum class CarryMode : char {
    NewYear = 'N', ///< the next year is made and filled
    Again = 'D',   ///< the open year is brought up to date with the year before it
};

/// What the user ticks in the new-year window.
struct CarryOptions {
    bool challans = false;         ///< "Carry Challan"
    bool items = true;             ///< "Carry Products"
    bool balances = false;         ///< "With  Balance"
    bool sale_notes = false;       ///< "Carry Pending Sale CN"
    bool purchase_returns = false; ///< "Carry Pending Purchase Ret. CN"
    bool heads = true;             ///< "Carry Account Head"
    bool stock = true;             ///< "With Stock"
    bool supplier_notes = false;   ///< "Carry Pending Supplier C.N."
    bool breakage_returns = false; ///< "Carry Pending Brk./Exp. To Company"
    bool batch_list = false;       ///< "Carry Batch List"

    bool any() const;
};

/// The codes of one kind of master in the receiving year, by their code in the year before.
using CodeMap = std::map<int, int>;

/// The free packs that batch lines keep among what they hold at the close of `year`, given the packs that
/// each line holds, by its key; a line without free goods is not listed.
using FreeGoodsLeft =
    std::function<std::map<int, Decimal>(const Year& year, const std::map<int, Decimal>& held)>;

/// The two years of a carry. Each connection is inside its own transaction while the steps run.
struct Carry {
    db::Connection& from; ///< the year before
    const YearSettings& from_settings;
    db::Connection& to; ///< the receiving year
    const YearSettings& to_settings;
    CarryMode mode = CarryMode::NewYear;
    /// The side in use: closing stock and balances follow it.
    Side side = Side::A;
    Progress progress;
    /// The documents that were left out, each named for the user at the end.
    QStringList left_out;
    /// The draws of the moved challans, on their new lines and still naming the batches of the year before.
    std::vector<rows::COrder3> moved_draws;
    /// Warns of documents of the year before whose amounts reach no account, when it is given.
    std::function<void(const Year& year)> warn_of_false_accounts;
    /// Counts the free goods that the batches keep, as the free goods ledger does, when it is given; the
    /// opening lines then say how many of their packs came free.
    FreeGoodsLeft free_goods_left;
    /// The receiving year's twin in the transfer family, inside its own transaction; null for none. The
    /// masters, stock lines and pending documents that the steps carry are copied into it too, each side
    /// keeping the other side's key in `tag_id`.
    db::Connection* twin = nullptr;
    /// Set by `run_steps` when the balances are carried: the stock step then starts the year before's trial
    /// balance on a thread of its own as soon as it has read what it needs of that year (unless it runs from
    /// the start on `trial_as_begun`), and works it out beside its writing into the receiving year. Until the
    /// balance step takes it, nothing else uses the connection that it reads through.
    bool balances_follow = false;
    std::future<posting::TrialBalance> trial_balance;
    /// A second connection to the year before whose reads see it as `from`'s did when the carry's transaction
    /// there began, before the steps changed anything; null for none. The steps read through it, beside
    /// `from`, only what their own changes to the year before leave as it was: its purchase lines (all
    /// but their stock) with their terms, and its pending returns, notes and payments.
    db::Connection* from_as_begun = nullptr;
    /// Another such connection, for the year before's trial balance while nothing has changed of what it
    /// reads there (no challan has left it); null for none.
    db::Connection* trial_as_begun = nullptr;
    /// Where the steps read what their own changes to the year before leave as it was: `from_as_begun` when
    /// there is one, else `from`.
    db::Connection& as_begun() const { return from_as_begun ? *from_as_begun : from; }
    /// Given by `run_steps` for the stock step to call on its thread that writes into the receiving year,
    /// once the opening lines' links are in, while the year before is read for the free goods: the steps of
    /// pending documents, reading through `from_as_begun`. Null for none.
    std::function<void()> beside_free_goods;
    /// Given while the receiving year is still being made ready on another thread: the steps first do what
    /// they can in the year before alone (the challans taken out of it, its closing stock), and call it
    /// before they first use the receiving year or its twin.
    std::function<void()> receiving_ready;
    /// The batch list is carried already, by whoever made the receiving year ready.
    bool batch_list_carried = false;

    Year from_year() const { return {from, from_settings, side}; }
    /// The receiving year's accounts, items or places by the code that they had in the year before.
    CodeMap accounts() const;
    CodeMap items() const;
    CodeMap places() const;
    /// The keys in the twin of the receiving year's items and accounts, by their codes in the receiving year.
    CodeMap twin_items() const;
    CodeMap twin_accounts() const;
};

/// The code in the receiving year of a row that the year before names by `code`; the code itself while that
/// row has no copy there.
int translated(const CodeMap& map, int code);

/// Starts the year before's trial balance for the balance step when it follows (`Carry::balances_follow`),
/// reading through `from` or through `through`, a connection that sees the year before as `from` does; a
/// trial balance started already goes on.
void start_trial_balance(Carry& carry);
void start_trial_balance(Carry& carry, db::Connection& through);
/// Waits for a trial balance started ahead, so that the connection of the year before is free again.
void await_trial_balance(Carry& carry);
/// The year before's trial balance: the one started ahead, or else one worked out now.
posting::TrialBalance take_trial_balance(Carry& carry);

/// Runs the steps that the options choose, in their order. The first failure throws; the caller rolls back.
void run_steps(Carry& carry, const CarryOptions& options);

// The steps, each described where it is defined.
void cary_chalan(Carry& carry);
/// The challan step with its work in the year before done at once; the function given back writes the
/// challans into the receiving year, and is empty when no challan moves.
std::function<void()> take_out_challans(Carry& carry);
void cary_items(Carry& carry);
/// The stock step's reading of the year before, done ahead of its use of the receiving year.
struct StockAhead;
/// Reads the year before's closing stock and its purchase lines (beside it through `Carry::from_as_begun`,
/// when there is one) for `cary_stock`, without using the receiving year.
std::shared_ptr<StockAhead> read_stock_ahead(Carry& carry);
void cary_stock(Carry& carry, bool with_batch_list, const std::shared_ptr<StockAhead>& ahead = nullptr);
void change_p_rec(Carry& carry);
/// With "With  Balance", what the options bring into the receiving year as documents of their own stands
/// there as those documents, and so not among the parties' open bills.
void cary_balance(Carry& carry, const CarryOptions& options);
void cary_pr_pcn(Carry& carry, char salepur);
void cary_sl_pcn(Carry& carry);
void cary_sup_cn(Carry& carry);
/// What the steps of pending documents bring into the receiving year that its outstanding reads in a party's
/// account: the advances of notes from companies and of payments, and the returns to companies that stand
/// credited.
struct CarriedDocuments {
    std::map<int, Decimal> by_party; ///< by the party's code in the year before, debit above 0
    std::set<int> returns;           ///< the returns among them, by their number in the year before
};
CarriedDocuments carried_as_documents(Carry& carry, const CarryOptions& options);
void cary_batch_list(Carry& carry);
/// The batch list step reading the year before through `reader`, a connection that sees it as `from` does,
/// and telling no progress.
void cary_batch_list(Carry& carry, db::Connection& reader);
/// The batch list step, which reads the year before at once and then writes the receiving year's list and
/// the twin's on a thread of its own, telling no progress: until the future is ready nothing else may use the
/// connections of the receiving year and of the twin.
std::future<void> carry_batch_list_apart(Carry& carry);
/// In books kept by batch number, draws the items whose lines another program drew on batches that the
/// rules never give them afresh, in a transaction of their own, before the carry reads the year: so the
/// closing stock and the batch numbers sold beyond what they received are those that a stock correction
/// gives, whether or not one ran first. Changes nothing in other books.
void correct_items_drawn_against_the_rules(db::Connection& from, const YearSettings& settings);
/// The negative stock step: it reads what it needs of both years at once, and the function it gives writes
/// into the receiving year when it is called, reading only there.
std::function<void()> cary_batch_neg_stock(Carry& carry);

/// The first day of the year after `year`, and its last: 1 April to 31 March of the next calendar year.
Period next_year_of(const Period& year);

} // namespace admin
