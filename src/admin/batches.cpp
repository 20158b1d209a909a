#include "admin/carry.h"
#include "core/text.h"
#include "db/bulk_insert.h"
#include "db/transaction.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stock_rebuild.h"

#include <functional>
#include <future>
#include <optional>
#include <set>
#include <tuple>

namespace admin {

namespace {

struct BatchListLine {
    int auto_id = 0;
    int item_code = 0;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal rate, discount, pur_price, quantity;
    QString free, deal;
    Decimal tax;
    int ledcode = 0;
    QString invno;
    QDate invdate;
};
DB_ROW(BatchListLine, auto_id, item_code, batch, mrp, exp_dt, rate, discount, pur_price, quantity, free, deal,
       tax, ledcode, invno, invdate)

} // namespace

// The purchase lines of the year before join the receiving year's batch list, which the batch pick lists
// offer beside the batches in stock. A row that the list holds already stays as it is, and a row that an
// earlier run made for a line that is gone is taken out again.
namespace {

/// What a batch list holds of each row, by the line that it stands for, with its key and whether it stands
/// for a line of the year before.
template <class KeyOf>
std::map<std::invoke_result_t<KeyOf, const BatchListLine&>, std::pair<int, bool>>
listed_rows(db::Connection& db, const Period& year, const KeyOf& key_of) {
    std::map<std::invoke_result_t<KeyOf, const BatchListLine&>, std::pair<int, bool>> listed;
    db.each<BatchListLine>(
        "SELECT auto_id, item_code, batch, mrp, exp_dt, rate, ledcode, invno, invdate FROM batch_file"
        " ORDER BY auto_id",
        {}, [&](const BatchListLine& row) {
            listed.emplace(key_of(row),
                           std::pair{row.auto_id, row.invdate >= year.from && row.invdate <= year.to});
        });
    return listed;
}

/// Takes out the rows of the year before that stand for no line now.
template <class Listed>
void remove_gone(db::Connection& db, const Listed& listed, const std::set<int>& kept) {
    std::vector<int> gone;
    for (const auto& [key, row] : listed)
        if (row.second && !kept.contains(row.first))
            gone.push_back(row.first);
    db.exec("DELETE FROM batch_file WHERE auto_id IN (?)", {db::list(gone)});
}

std::vector<BatchListLine> read_batch_list(db::Connection& from, const Progress& progress) {
    progress("Preparing Data for Batch List");
    return from.all<BatchListLine>(
        "SELECT l.item_code, TRIM(l.batch) AS batch, l.mrp, l.exp_dt, l.wh_sl_rate AS rate, l.discount,"
        " l.pur_price, l.quantity, TRIM(l.free) AS free,"
        " TRIM(l.deal) AS deal, l.gst AS tax, p.ledcode, TRIM(p.invno) AS invno, p.invsedt AS invdate"
        " FROM purch1 l JOIN purchase p ON p.pno = l.pno WHERE l.rec_type NOT IN ('O', 'G', 'S')"
        " ORDER BY l.item_code, l.p_rec_no");
}

/// Writes the lines of the year before into the batch lists of the receiving year and of the twin, telling
/// `progress` how far it is.
void write_batch_list(Carry& carry, const std::vector<BatchListLine>& lines, const Progress& progress) {
    progress("Preparing for Batch List");
    const Period year = carry.from_settings.period();
    using Key = std::tuple<int, QString, Decimal, QString, Decimal, int, QString>;
    const auto key_of = [](const BatchListLine& row) {
        return Key{row.item_code, row.batch.trimmed(), row.mrp, row.exp_dt, row.rate,
                   row.ledcode,   row.invno.trimmed()};
    };
    auto listed = listed_rows(carry.to, year, key_of);
    const CodeMap items = carry.items();
    const CodeMap accounts = carry.accounts();

    progress("Carrying Batch List");
    db::BulkInsert insert(carry.to, "batch_file",
                          {"item_code", "batch", "mrp", "exp_dt", "rate", "discount", "pur_price", "quantity",
                           "free", "deal", "tax", "ledcode", "invno", "invdate"});
    // The twin's list names its own items, and counts the free goods of a line without a deal in its
    // quantity.
    const CodeMap twin_items = carry.twin ? carry.twin_items() : CodeMap();
    std::optional<db::BulkInsert> twin_insert;
    decltype(listed) twin_listed;
    if (carry.twin) {
        twin_listed = listed_rows(*carry.twin, year, key_of);
        twin_insert.emplace(*carry.twin, "batch_file",
                            std::vector<std::string>{"item_code", "batch", "mrp", "exp_dt", "rate",
                                                     "discount", "pur_price", "quantity", "free", "deal",
                                                     "tax", "ledcode", "invno", "invdate"});
    }
    std::set<int> kept, twin_kept;
    qint64 done = 0;
    for (BatchListLine line : lines) {
        // The line holds its value; the list keeps the price of one pack, to four places from the exact
        // quotient (the server's own quotient, already rounded at eight places, could round up twice).
        line.pur_price = line.quantity.is_zero() ? Decimal() : line.pur_price / line.quantity;
        if (++done % 100 == 0 || done == static_cast<qint64>(lines.size()))
            progress(QString("Batch List %1/%2").arg(done).arg(lines.size()), done,
                     static_cast<qint64>(lines.size()));
        line.item_code = translated(items, line.item_code);
        line.ledcode = translated(accounts, line.ledcode);
        const auto [found, added] = listed.emplace(key_of(line), std::pair{0, false});
        if (added)
            insert.add({line.item_code, line.batch, line.mrp, line.exp_dt, line.rate, line.discount,
                        line.pur_price.round(4), line.quantity, line.free, line.deal, line.tax, line.ledcode,
                        line.invno, line.invdate});
        else
            kept.insert(found->second.first);
        if (!twin_insert)
            continue;
        BatchListLine twin_line = line;
        twin_line.item_code = twin_items.contains(line.item_code) ? twin_items.at(line.item_code) : 0;
        if (line.deal.isEmpty())
            twin_line.quantity += leading_number(line.free);
        const auto [twin_found, twin_added] = twin_listed.emplace(key_of(twin_line), std::pair{0, false});
        if (!twin_added) {
            twin_kept.insert(twin_found->second.first);
            continue;
        }
        twin_insert->add({twin_line.item_code, twin_line.batch, twin_line.mrp, twin_line.exp_dt.trimmed(),
                          twin_line.rate, twin_line.discount, twin_line.pur_price.round(4),
                          twin_line.quantity, twin_line.free, twin_line.deal, twin_line.tax,
                          twin_line.ledcode, twin_line.invno, twin_line.invdate});
    }
    remove_gone(carry.to, listed, kept);
    insert.finish();
    if (carry.twin) {
        remove_gone(*carry.twin, twin_listed, twin_kept);
        twin_insert->finish();
    }
}

} // namespace

void cary_batch_list(Carry& carry) {
    write_batch_list(carry, read_batch_list(carry.from, carry.progress), carry.progress);
}

void cary_batch_list(Carry& carry, db::Connection& reader) {
    write_batch_list(carry, read_batch_list(reader, Progress()), Progress());
}

std::future<void> carry_batch_list_apart(Carry& carry) {
    return std::async(std::launch::async, [&carry, lines = read_batch_list(carry.from, carry.progress)] {
        write_batch_list(carry, lines, Progress());
    });
}

namespace {

struct ShortBatch {
    int item_code = 0;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal wh_sl_rate, short_qnt;
};
DB_ROW(ShortBatch, item_code, batch, mrp, exp_dt, wh_sl_rate, short_qnt)

void write_batch_neg_stock(Carry& carry, const std::vector<ShortBatch>& short_batches) {
    carry.progress("Carrying Batch Wise Stock");
    const int earlier = carry.to.value<int>("SELECT stk_iss_order_no FROM oth_setting LIMIT 1");
    // Into a year in use the lines of the issue sale, which draw on no batch, lower their items only as the
    // stock correction draws them (the rebuild that ends the making of a year does so at once): a run that
    // writes such lines marks the books for that correction at their next opening. One that takes them away
    // leaves the triggers to give back what their draws took, and counts their items' stock by batch number
    // afresh after it (`recounted`); it marks the books only where a line of an item whose goods those draws
    // gave back to a batch waits for goods, which the correction would draw there.
    if (carry.mode == CarryMode::Again && !short_batches.empty())
        carry.to.exec("UPDATE schema_version SET correct_stock = 1");
    if (earlier > 0) {
        const std::vector<int> given_back =
            carry.mode == CarryMode::Again
                ? carry.to.all<int>(
                      "SELECT DISTINCT l.item_code FROM c_order1 l JOIN c_order o USING (order_no) "
                      "JOIN c_order3 d ON d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no WHERE "
                      "o.order_no = ? AND o.sale_type = 'I' AND d.p_rec_no > 0",
                      {earlier})
                : std::vector<int>{};
        carry.to.exec("DELETE FROM c_order WHERE order_no = ? AND sale_type = 'I'", {earlier});
        carry.to.exec("UPDATE oth_setting SET stk_iss_order_no = 0");
        if (!given_back.empty() &&
            carry.to.exists("SELECT 1 FROM product1 WHERE item_code IN (?) AND goods_wait_for(item_code)",
                            {db::list(given_back)}))
            carry.to.exec("UPDATE schema_version SET correct_stock = 1");
    }
    if (short_batches.empty())
        return;
    const int order_no =
        carry.to.insert("c_order", {{"date", carry.to_settings.period().from}, {"sale_type", "I"}});
    // A year that keeps no row of other settings gets one, so that the next run finds the sale to replace.
    if (carry.to.exists("SELECT 1 FROM oth_setting"))
        carry.to.exec("UPDATE oth_setting SET stk_iss_order_no = ?", {order_no});
    else
        carry.to.insert("oth_setting", {{"stk_iss_order_no", order_no}});
    const CodeMap items = carry.items();
    for (const ShortBatch& batch : short_batches)
        carry.to.insert("c_order1", {{"order_no", order_no},
                                     {"item_code", translated(items, batch.item_code)},
                                     {"quantity", batch.short_qnt},
                                     {"tot_qnt", batch.short_qnt},
                                     {"sale_price", (batch.wh_sl_rate * batch.short_qnt).round(4)},
                                     {"batch", batch.batch},
                                     {"mrp", batch.mrp},
                                     {"exp_dt", batch.exp_dt}});
}

} // namespace

void correct_items_drawn_against_the_rules(db::Connection& from, const YearSettings& settings) {
    const std::vector<int> items = stock::items_drawn_against_the_rules(from);
    if (items.empty())
        return;
    db::Transaction transaction(from);
    stock::regenerate_items_in_place(Year{from, settings, Side::A}, items);
    transaction.commit();
}

// A company that deducts stock batch by batch carries the batches sold beyond what they received as one issue
// sale on the receiving year's first day, which replaces the one that an earlier run made.
std::function<void()> cary_batch_neg_stock(Carry& carry) {
    if (carry.to.value<int>("SELECT stk_ded_mth FROM ac_dbf LIMIT 1") != -1)
        return [&carry] { carry.progress("Carrying Batch Wise Stock"); };
    // The year's stock by batch number as its rebuild makes it from the documents: sales and self breakage
    // that another program wrote are in the stored table only from the year's next rebuild.
    std::vector<ShortBatch> short_batches;
    for (const stock::BatchStockRow& row : stock::batch_stock_rows(carry.from, {}))
        if (row.sale_qnt > row.rcvd_qnt)
            short_batches.push_back(
                {row.item_code, row.batch, row.mrp, row.exp_dt, row.wh_sl_rate, row.sale_qnt - row.rcvd_qnt});
    return
        [&carry, short_batches = std::move(short_batches)] { write_batch_neg_stock(carry, short_batches); };
}

} // namespace admin
