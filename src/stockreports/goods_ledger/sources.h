#pragma once

// What every gatherer of movement rows shares, for this folder's own use.

#include "db/where.h"
#include "session/document_key.h"
#include "session/side_tables.h"
#include "stockreports/goods_ledger/draws.h"
#include "stockreports/goods_ledger/movement.h"

#include <memory>
#include <unordered_set>

namespace goods_ledger {

class BatchShares;

/// The settings of one build, which every row set reads.
struct Build {
    const Year& year;
    const Request& request;
    Units units = Units::of(request);
    /// Only the lines that name free goods (and the purchase lines received short), and no conversions out:
    /// the others move no free goods. For a free goods ledger whose balances alone are wanted.
    bool free_lines_only = false;
    /// Every item's lines, whatever the request lists.
    bool every_item = false;

    ReportType type() const { return request.type; }
    bool is_free_ledger() const { return counts_free_goods(request.type); }
    bool by_category() const {
        return request.type == ReportType::PrescriptionRegister || request.type == ReportType::CategoryReport;
    }
    /// The prescription register and the category report read the billed side whatever is chosen.
    Side side() const { return by_category() ? Side::B : year.side; }
    std::string purchases() const { return purchase_table(side()); }
    std::string purchase_lines() const { return side() == Side::A ? "purch1" : "bpurch1"; }
    /// A column of the side's purchase header `header` as the stock statement reads it, and the join of side
    /// A's header `side_a` that it reads on side B (`purchase_header_column`).
    std::string of_purchase_header(const std::string& header, const std::string& side_a,
                                   const std::string& column) const {
        return purchase_header_column(side(), header, side_a, column);
    }
    std::string side_a_header(const std::string& header, const std::string& side_a) const {
        return side_a_purchase_header(side(), header, side_a);
    }
    std::string sales() const { return sale_table(side()); }
    /// A column of the side's sale header `header` as the rebuild drew its lines, and the join of side A's
    /// header `side_a` that it reads on side B (`sale_header_column`).
    std::string of_sale_header(const std::string& header, const std::string& side_a,
                               const std::string& column) const {
        return sale_header_column(side(), header, side_a, column);
    }
    std::string side_a_sale(const std::string& header, const std::string& side_a) const {
        return side_a_sale_header(side(), header, side_a);
    }
    std::string sale_lines() const { return sale_table(side()) + "1"; }
    /// Sale lines without a batch count as movements.
    bool estimates_count() const { return year.settings.ac.est_eff_stk_rpt == 'Y'; }

    /// Keeps the lines whose item `column` is the run's.
    void only_items(db::Where& where, const std::string& column) const {
        if (every_item)
            return;
        if (request.group)
            where.add(column + " IN (?)", {db::list(request.items)});
        else if (by_category())
            where.add(column + " IN (SELECT item_code FROM product1 WHERE type_code = ?)", {request.code});
        else
            where.add(column + " = ?", {request.code});
    }
    void only_branch(db::Where& where, const std::string& column) const {
        where.only(column, request.br_code);
    }
    /// The returns whose goods, kept on a cancelled document, a conversion took apart (`conv_id` of
    /// conversions of kind 'R'): their conversions' rows are listed and move nothing.
    std::unordered_set<int> returns_taken_apart_on_cancelled_documents() const;
    /// Where what the rows move on each batch stands, read once for the build.
    const BatchShares& batch_shares() const;
    mutable std::shared_ptr<const BatchShares> batch_shares_ = {};
};

/// "MM/YYYY" from a stored "MMYYYY"; blank when there is none.
inline QString expiry_of(const QString& stored) {
    const QString trimmed = stored.trimmed();
    if (trimmed.isEmpty())
        return {};
    return trimmed.left(2) + "/" + trimmed.mid(2);
}

/// The part of a sale line's net value that its number columns make, its taxes less its discount amount, as
/// the server adds it: exactly, as the sums below are exact too.
inline std::string taxes_less_discount(const std::string& line) {
    return line + ".vat_amt + " + line + ".igst_amt - " + line + ".disc_amt";
}

/// The net value of a sale or return line from its goods, percent discount, scheme and central tax, which are
/// texts, and the rest: its goods less discounts and scheme, with its taxes.
inline Decimal net_value(Decimal prd_amt, Decimal disc_per_amt, Decimal scm_amt, Decimal cst_amt,
                         Decimal taxes_less_discount) {
    return prd_amt.round(2) - disc_per_amt.round(2) - scm_amt.round(2) + cst_amt + taxes_less_discount;
}

inline Decimal net_value(Decimal prd_amt, Decimal disc_per_amt, Decimal disc_amt, Decimal vat_amt,
                         Decimal scm_amt, Decimal cst_amt, Decimal igst_amt) {
    return net_value(prd_amt, disc_per_amt, scm_amt, cst_amt, vat_amt + igst_amt - disc_amt);
}

/// The value of a row in the free goods ledger: the part of `amount` that its free goods carry.
inline Decimal free_share_of(Decimal amount, Decimal free, Decimal full) {
    return full == 0 ? amount : amount * free / full;
}

/// Where what a row moved on each batch stands under a batch or MRP condition. Goods taken back are kept as a
/// batch of their own, which the opening counts in the batches that their sale drew on, each by what it gave;
/// what a row moved on such a batch stands there too, followed on where those were goods taken back as well.
class BatchShares {
public:
    /// Of the run's items; none for a free goods ledger, whose openings follow its rows' own batches.
    explicit BatchShares(const Build& build);
    /// What `quantity` and `amount` drawn on the batch of `draw` come to on the batches where they stand.
    void add(const Draw& draw, Decimal quantity, Decimal amount, std::vector<BatchShare>& shares) const;
    /// Gives `row` the shares of what it moved, in the run's unit, on each of `draws` by what it took there;
    /// `whole`, what all the draws took, the draws without a batch among them.
    void share_by_draws(Movement& row, const std::vector<Draw>& draws, Decimal whole) const;
    bool active() const { return active_; }

private:
    void add(const Draw& draw, Decimal quantity, Decimal amount, std::vector<BatchShare>& shares,
             int depth) const;
    bool active_ = false;
    DrawsOf sources_;
};

// receipts.cpp
/// Purchases, stock receipts, openings, godown transfers and conversions in; with the shortages of a single
/// item's bills.
void chk_receipts(const Build& build, std::vector<Movement>& rows, std::vector<Movement>& shortages);
// issues.cpp
/// Sales, stock issues and conversions out.
void chk_issues(const Build& build, std::vector<Movement>& rows);
/// A party's sales of every item, counted as the ledger counts them, each row naming its item.
void get_party_sales(const Build& build, std::vector<Movement>& rows);
// returns.cpp
/// Returns to suppliers and from customers.
void get_return(const Build& build, std::vector<Movement>& rows);
/// What a return's row counts of the goods that came back as one of `batches`, and on which day.
struct TakenBack {
    int p_rec_no = 0;
    QDate date;
    Decimal counted;
    /// Counted from loose units, as a retail document counts them: the stock statement counts the batch so.
    bool in_loose_units = false;
};
std::vector<TakenBack> taken_back_as_rows(const Build& build, const std::vector<int>& batches);
/// A party's returns of every item, counted as the ledger counts them, each row naming its item.
void get_party_returns(const Build& build, std::vector<Movement>& rows);
/// Breakage: as the goods ledger sees it, or as the breakage stock does.
void get_breakage(const Build& build, std::vector<Movement>& rows);
// party.cpp
/// A party's purchases, sales and returns of every item.
void get_party_wise_sale_pur(const Build& build, std::vector<Movement>& rows);
// category.cpp
/// The purchases and sales of a category's items.
void get_category_rows(const Build& build, std::vector<Movement>& rows);

} // namespace goods_ledger
