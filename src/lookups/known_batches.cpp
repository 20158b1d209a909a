#include "lookups/known_batches.h"

#include "core/dates.h"
#include "core/deal.h"
#include "core/expiry.h"
#include "core/text.h"
#include "db/transaction.h"
#include "lookups/deal.h"
#include "session/codes.h"

#include <algorithm>
#include <map>
#include <set>

namespace lookups {
namespace {

constexpr int batch_width = 20;
constexpr int freedeal_width = 9;

/// A row of any of the three sources.
struct Source : KnownBatch {
    QString free, deal;
    bool has_invoice = false;
};
DB_ROW(Source, batch, mrp, exp_dt, rate, stock, ledcode, ledname, invno, invdate, discount, tax, ex_duty,
       pur_price, quantity, free, deal, has_invoice)

QString free_and_deal(const Source& source) {
    const bool is_deal = Deal::when_both_are_given(source.free, source.deal).applies;
    return cut(is_deal ? source.free.trimmed() + '+' + source.deal.trimmed()
                       : deal_chk(source.quantity, source.free),
               freedeal_width);
}

class BatchCollector {
public:
    void add_batch_stock(const Source& row) {
        KnownBatch* known = find(row);
        if (!known)
            known = &append(row);
        known->stock = row.stock;
        const auto place = static_cast<std::size_t>(known - batches_.data());
        by_batch_wise_stock_.insert(place);
        batch_wise_of_number_[number_of(row)].push_back(place);
    }

    void add_earlier_year(const Source& row) {
        if (!find(row))
            append(row);
    }

    void add_purchase(const Source& line) {
        // The batch-wise stock counts what this year's lines of a batch received and what went out of them,
        // which is what is left on those lines: a batch bought this year shows their stock, and only once.
        // It counted them by the MRP and expiry that they had then, which another program may have changed
        // on the line since: every batch-wise figure of the line's number goes.
        for (const std::size_t place : batch_wise_of_number_[number_of(line)])
            if (by_batch_wise_stock_.erase(place) != 0)
                batches_[place].stock = 0;
        KnownBatch* known = find(line, line.rate);
        if (known) {
            known->stock += line.stock;
        } else {
            known = &append(line);
            known->pur_price =
                line.quantity.is_zero() ? Decimal() : (line.pur_price / line.quantity).round(2);
            known->quantity = 0;
        }
        if (!line.has_invoice)
            return;
        known->invno = line.invno;
        known->invdate = line.invdate;
        known->ledcode = line.ledcode;
        known->ledname = line.ledname;
        known->tax = line.tax;
        known->ex_duty = line.ex_duty;
    }

    std::vector<KnownBatch> take() { return std::move(batches_); }

private:
    using Key = std::tuple<QString, Decimal, QString>;

    /// Batch numbers compare as the server compares them, blind to letter case and trailing blanks.
    static QString number_of(const Source& row) { return stored_key(cut(row.batch, batch_width)); }

    static Key key_of(const Source& row) { return {number_of(row), row.mrp.round(2), row.exp_dt.trimmed()}; }

    KnownBatch* find(const Source& row, std::optional<Decimal> rate = {}) {
        for (const std::size_t place : places_[key_of(row)]) {
            if (!rate || batches_[place].rate == rate->round(2))
                return &batches_[place];
        }
        return nullptr;
    }

    KnownBatch& append(const Source& row) {
        places_[key_of(row)].push_back(batches_.size());
        KnownBatch& known = batches_.emplace_back(row);
        known.batch = trim_right(cut(row.batch, batch_width));
        known.mrp = row.mrp.round(2);
        known.exp_dt = row.exp_dt.trimmed();
        known.rate = row.rate.round(2);
        known.freedeal = free_and_deal(row);
        return known;
    }

    std::vector<KnownBatch> batches_;
    std::map<Key, std::vector<std::size_t>> places_;
    /// The places of the batches whose stock is still the batch-wise stock's figure.
    std::set<std::size_t> by_batch_wise_stock_;
    /// The places of the batch-wise figures of each batch number.
    std::map<QString, std::vector<std::size_t>> batch_wise_of_number_;
};

} // namespace

std::vector<KnownBatch> batch_list(db::Connection& db, int item_code, QDate date) {
    const db::Snapshot snapshot(db);
    BatchCollector collector;
    // Only books that keep stock by batch number keep that table up: what it holds from a time when these
    // books kept it, or from another program, counts no document since.
    db.each<Source>(
        "SELECT batch, mrp, exp_dt, wh_sl_rate AS rate, rcvd_qnt - sale_qnt AS stock "
        "FROM batch_stock WHERE item_code = ? AND EXISTS (SELECT 1 FROM ac_dbf WHERE stk_ded_mth = "
        "-1) ORDER BY auto_id",
        {item_code}, [&](const Source& row) { collector.add_batch_stock(row); });
    db.each<Source>("SELECT batch, mrp, exp_dt, rate, invno, invdate, free, deal, ex_duty, pur_price, tax, "
                    "discount, quantity, ledcode, ledname FROM batch_file LEFT JOIN led_dbf USING (ledcode) "
                    "WHERE item_code = ? ORDER BY auto_id",
                    {item_code}, [&](const Source& row) { collector.add_earlier_year(row); });
    db.each<Source>(
        "SELECT l.batch, l.mrp, l.exp_dt, l.wh_sl_rate AS rate, l.quantity, l.free, l.deal, l.discount, "
        "l.pur_price, l.bst AS tax, l.exc_rate AS ex_duty, l.stock, COALESCE(y.invno, h.invno) AS invno, "
        "COALESCE(y.invsedt, h.invsedt) AS invdate, COALESCE(y.ledcode, h.ledcode) AS ledcode, a.ledname, "
        "COALESCE(y.f_p_rec_no, h.pno) AS has_invoice FROM purch1 l LEFT JOIN " +
            std::string(first_carry_rows) +
            " y ON l.rec_type = 'O' AND y.t_p_rec_no = l.p_rec_no "
            "LEFT JOIN purchase h ON l.rec_type <> 'O' AND h.pno = l.pno "
            "LEFT JOIN led_dbf a ON a.ledcode = COALESCE(y.ledcode, h.ledcode) "
            "WHERE l.item_code = ? ORDER BY l.rec_type <> 'O', l.p_rec_no",
        {item_code}, [&](const Source& line) { collector.add_purchase(line); });

    std::vector<KnownBatch> batches = collector.take();
    for (KnownBatch& known : batches) {
        const QDate month = expiry_month(known.exp_dt);
        known.org_exp_dt = month.isValid() ? month_end(month) : QDate();
        known.expired = expiry_has_begun(known.exp_dt, date);
    }
    sort_batches(batches, BatchOrder::org_exp_dt);
    return batches;
}

void sort_batches(std::vector<KnownBatch>& batches, BatchOrder order) {
    switch (order) {
    case BatchOrder::org_exp_dt:
        std::ranges::stable_sort(batches, std::greater{}, &KnownBatch::org_exp_dt);
        break;
    case BatchOrder::invdate:
        std::ranges::stable_sort(batches, std::greater{}, [](const KnownBatch& known) {
            return std::pair(!known.expired, known.invdate);
        });
        break;
    case BatchOrder::batch: std::ranges::stable_sort(batches, std::less{}, &KnownBatch::batch); break;
    }
}

} // namespace lookups
