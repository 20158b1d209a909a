#pragma once

#include "core/text.h"
#include "db/where.h"
#include "session/progress.h"
#include "session/year.h"
#include "stock/statement/chosen_items.h"

#include <map>
#include <tuple>

/// The steps of a statement, for this folder's own use. `statement.cpp` runs them in order.
namespace stock {

/// What every step of one statement reads.
struct Run {
    const Year& year;
    const StatementOptions& options;
    const ChosenItems& items;
    const Progress& progress;
    /// The whole statement judges its immovable stock on the day of its closing stock; the exception
    /// reports judge it on the first day of their period.
    bool judges_at_end = false;

    bool is_before(QDate day) const { return day < options.period.from; }
    /// The day on which a batch that has lain too long counts as immovable.
    QDate immovable_day() const { return judges_at_end ? options.period.to : options.period.from; }
    bool is_cumulative() const { return year.settings.inf.cum_stk == 'Y'; }
    /// Whether the statement counts the documents of its own side, as the goods ledger does: the sales of
    /// side B where the company says so, which may have drawn on batches that side B does not hold.
    bool reads_own_sales() const {
        return options.as_goods_ledger || year.settings.oth.tk_sl_from_bsl_in_stkrpt_in_bmode == 'Y';
    }
    bool by_second_group() const { return options.group_type == GroupType::SecondGroup; }
    bool barcodes_are_per_line() const { return year.settings.oth.item_barcode_in_purch == 'Y'; }
    /// The bar code that all of an item's batches share, if they share one.
    QString barcode_of(const ItemInfo& item) const {
        return !barcodes_are_per_line() && year.settings.ac.barcode == 'Y' ? item.barcode : QString();
    }
};

/// Whether `row` is what a statement of negative stock or of breakage looks for.
inline bool is_case_of(Subject subject, const Figures& row) {
    return (subject == Subject::NegativeStock && row.cl_qnt < 0) ||
           (subject == Subject::Breakage && row.s_brk_qnt != 0);
}

/// A query of a statement, to which conditions are added as the options ask.
struct Query {
    std::string select; ///< up to its WHERE
    db::Where where;

    /// Spares the server the lines of other items when few are chosen. The reader must still test each line.
    void narrow_to(const ChosenItems& items, const std::string& column) {
        if (items.few_codes())
            where.add(column + " IN (?)", {db::list(*items.few_codes())});
    }

    /// Streams the rows, and keeps the window painted through a long read.
    template <class Row, class Visit>
    void each(const Run& run, Visit&& visit) const {
        constexpr int rows_between_reports = 20'000;
        int count = 0;
        run.year.db.each<Row>(select + " WHERE " + where.sql, where.values, [&](const Row& row) {
            visit(row);
            if (++count % rows_between_reports == 0)
                run.progress("Reading stock movements", count);
        });
    }
};

/// The batches of the statement, to which the gatherers add their movements.
class Batches {
public:
    /// Adds a batch; a purchase line that is already there is not counted again.
    void add(BatchRow batch) {
        if (positions_.emplace(batch.p_rec_no, rows_.size()).second)
            rows_.push_back(std::move(batch));
    }
    /// Null for a batch that is not in the statement.
    BatchRow* find(int p_rec_no) {
        const auto found = positions_.find(p_rec_no);
        return found == positions_.end() ? nullptr : &rows_[found->second];
    }
    std::vector<BatchRow>& rows() { return rows_; }

private:
    std::vector<BatchRow> rows_;
    std::unordered_map<int, std::size_t> positions_;
};

/// The key of sales that wait for a batch: item, batch text, expiry text and MRP, the batch text compared as
/// the server compares it, so that it keeps the letters it was first met in.
struct EstimateOrder {
    using Key = std::tuple<int, QString, QString, Decimal>;
    bool operator()(const Key& one, const Key& other) const {
        if (std::get<0>(one) != std::get<0>(other))
            return std::get<0>(one) < std::get<0>(other);
        if (const int order = compare_as_stored(std::get<1>(one), std::get<1>(other)); order != 0)
            return order < 0;
        return std::tie(std::get<2>(one), std::get<3>(one)) <
               std::tie(std::get<2>(other), std::get<3>(other));
    }
};
/// Sales that wait for a batch, summed by what the clerk typed: item, batch text, expiry text and MRP.
using Estimates = std::map<EstimateOrder::Key, Figures, EstimateOrder>;

// receipts.cpp

/// Every batch of the chosen items that had arrived by the end of the period, with what it brought.
Batches chk_pur(const Run& run);

// issues.cpp

/// Adds the sales and stock issues.
void chk_sale(const Run& run, Batches& batches);
/// The sales billed without a batch.
Estimates chk_est_sale(const Run& run);

// other_movements.cpp

/// Takes off what went to other godowns, where it arrived as batches of its own.
void proc_purch1(const Run& run, Batches& batches);
/// Adds what left by conversion into other items, which counts as sold.
void chk_otransfer(const Run& run, Batches& batches);
/// Adds the goods that customers returned into their batches and the goods returned to suppliers.
void chk_return(const Run& run, Batches& batches);
/// Adds to the sales billed without a batch the goods that customers brought back of them.
void add_waiting_returns(const Run& run, Estimates& estimates);
/// Adds the self breakage.
void chk_brek(const Run& run, Batches& batches);

// batch_statement.cpp

/// Works out each batch's opening and closing stock from its movements, and marks the expired ones.
void stk1(const Run& run, std::vector<BatchRow>& batches);
/// Values the batches.
void rpl_value(const Run& run, std::vector<BatchRow>& batches);
/// Sums the batches that matter by item, batch text, expiry and MRP.
std::vector<StatementRow> sum_value(const Run& run, const std::vector<BatchRow>& batches);
/// Takes the sales without a batch off the rows they name, or gives them rows of their own.
void add_estimates(const Run& run, const Estimates& estimates, std::vector<StatementRow>& rows);
/// The immovable ones among batches or summed rows, by company and item name.
template <class Row>
std::vector<ImmovableRow> chk_last_sale(const Run& run, const std::vector<Row>& rows);
/// Each quantity of `row` in whole cases of `casesize` and loose units, without their texts.
CaseSplits case_splits(const Figures& row, const CaseSize& casesize);
/// Writes the texts of the splits, with at least `loose_digits` digits after the point.
void write_case_texts(CaseSplits& splits, int loose_digits);

// item_statement.cpp

/// Completes `batches` with the items that have no stock and with the group names, and sums them by item.
std::vector<StatementRow> stk2(const Run& run, std::vector<StatementRow>& batches);

// company_totals.cpp

/// Adds item-total, header and total rows, prunes a trial statement, and sums up by main company.
std::vector<CompanyTotal> take_comp(const Run& run, std::vector<StatementRow>& batches,
                                    std::vector<StatementRow>& items);
/// Puts the batch statement into display order, and numbers and bands each item's rows.
void color_set(const Run& run, std::vector<StatementRow>& batches);

// display_order.cpp

/// How the rows of a statement follow each other.
struct DisplayOrder {
    bool by_group_name = false; ///< under `first_com` and not under `compname`
    int group_letters = -1;     ///< how much of a name counts; -1 for all
    int name_letters = 25;
};
/// Sorts by company or group, kind of row, item and batch.
void sort_rows(const Run& run, std::vector<StatementRow>& rows, DisplayOrder order);

} // namespace stock
