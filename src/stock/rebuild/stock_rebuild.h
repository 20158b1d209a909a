#pragma once

#include "session/progress.h"
#include "stock/rebuild/stored_draws.h"

#include <QDate>
#include <QStringList>

#include <future>
#include <set>
#include <vector>

class Session;
struct Year;
struct YearSettings;

/// The stock rebuild: what is left of every batch, and every item's totals, worked out from the documents.
namespace stock {

/// What a rebuild covers.
struct Rebuild {
    /// Chooses the batches of every outgoing line afresh. Otherwise the draws that still fit are kept.
    bool lregen = false;
    /// Only these items, whose lines are always drawn afresh; empty for all items. The items whose batches
    /// their lines drew on, or whose lines drew on their batches, are rebuilt with them.
    std::vector<int> items = {};
};

/// The tables whose triggers are lifted while the stock is rebuilt.
const QStringList& stock_trigger_tables();

/// Rebuilds the stock of a year, outside any transaction. Throws a Failure, which says that the figures are
/// unchanged, when a statement fails or another copy of the program has the company open. Gives the items
/// corrected: those asked for and the items their draws cross to, or none where every item was.
std::vector<int> cor_stk(const Year& year, const Rebuild& rebuild = {}, const Progress& progress = {});

/// What a saved return line moves its item's broken stock by, in packs, as the correction of the broken stock
/// counts it: out for broken goods sent back to the maker, in for those brought back or broken here, and
/// nothing for a line that the correction counts none of (a line that is not broken goods, or one that
/// moves no stock, of a cancelled return, of a return kept on a cancelled document, or sent back before
/// the year).
Decimal broken_stock_moved_by(const Year& year, int rt_rec_no);

/// Sets the broken stock of some items afresh from their documents, as its correction counts it: a writer
/// of a line that leaves it there stands where the correction would, whatever another program changed of
/// the item's lines or returns since. Item 0 is no item.
void count_broken_stock(const Year& year, std::vector<int> items);

/// The same for the open company, with its progress shown; the open windows learn of the new figures.
void cor_stk(Session& session, const Rebuild& rebuild = {});

/// Corrects the stock of a year whose books are marked for it (`correct_stock`), keeping the draws that fit,
/// and clears the mark that it saw: a mark that a trigger sets again while it runs, or after it, stays for
/// the next opening. False where the books were not marked. Throws as `cor_stk` does, leaving the books
/// marked.
bool correct_marked_stock(const Year& year, const Progress& progress = {});

/// Lines of customers' returns that a writer has just written, or has just made to name the sale line that
/// they bring goods back from, whose goods the stored stock therefore does not hold.
struct NewReturns {
    /// The first of the lines just written, 0 for none: it and those keyed after it.
    int written_from = 0;
    /// Lines written before that now name their sale line.
    std::set<int> named;
    /// Lines written before that brought their goods back into the batches that their sale line drew on,
    /// keeping no batch of their own, and now name one: the stored stock holds their goods in those batches.
    std::set<int> batched;
};

/// What a writer of documents into books that a redraw of their items from a day then puts where their
/// rebuild puts them reads ahead of that redraw on a connection of its own, while it writes. Its transaction
/// first locks every sale line and bill, shared, and every draw, so that nothing changes the items' sale
/// lines from that day or the draws or adds to them until the commit, and the last sale line, above which the
/// lines that it adds are then keyed; the second connection then reads them as they stand, and a third the
/// labels of the items' earlier lines. The writer changes none of those lines meanwhile, and adds no draw to
/// a line that the redraw draws afresh.
class ReadingAhead {
public:
    /// `items` in order; their totals' rows are locked already, so that the settings read agree; the year's
    /// connection and settings outlive the reads. With
    /// `reads_now` false the locks are taken and the reads wait for `read`: a writer that takes them before
    /// it writes rows that the reads do not cover lets no other user's save in meanwhile.
    ReadingAhead(const Year& year, std::vector<int> items, const QDate& from, bool reads_now = true);
    /// Starts the reads that the constructor left waiting.
    void read();
    /// Waits for the reads.
    ReadAhead take();

private:
    db::Connection* db_;
    const YearSettings* settings_;
    std::vector<int> items_;
    QDate from_;
    int last_sale_line_ = 0;
    std::future<ReadAhead> reading_;
    std::future<Labels> labelling_;
};

/// Rebuilds the stock of these items as `cor_stk` does, drawing their lines afresh, but inside the caller's
/// transaction and with the triggers in place: the session's @stock_posted keeps those of batches, twins
/// and draws out meanwhile. For a writer of many draws whose outcome only a replay of the items can give.
/// With a valid `from`, only the lines from that day on are drawn afresh, with those of earlier days that
/// found no goods or took goods of a later day (`regenerate_draws_from`): for a writer of documents of
/// those days into books that stand where their rebuild puts them, which then stand so again. The lines of
/// customers' returns that `new_returns` names have brought nothing into the stored stock yet: those without
/// a batch of their own bring their goods in; those it names as batched leave their sale's batches. The
/// items that a draw crosses to from them, either way, are drawn with them (`with_items_drawn_across`). A
/// writer that read ahead (`ReadingAhead`) gives what it read as `ahead`: its draws serve whatever the items,
/// and its sale lines where the items and the day are those read.
void regenerate_items_in_place(const Year& year, const std::vector<int>& items, const QDate& from = {},
                               const NewReturns& new_returns = {}, ReadAhead* ahead = nullptr);

} // namespace stock
