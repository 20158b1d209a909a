#include "stock/rebuild/working_set.h"

#include "core/amounts.h"
#include "core/text.h"
#include "db/bulk_update.h"
#include "db/writing_thread.h"
#include "session/codes.h"
#include "stock/valuation/line_terms.h"

namespace stock {

/// A batch's twin on side B, as the write-back follows it.
struct TwinOfBatch {
    int p_rec_no = 0, item_code = 0, boxsize = 0;
    bool brings_stock = false;
    QString casesize;
    Decimal stock, stock1, quantity, free, short_qnt, l_qnt;
};
DB_ROW(TwinOfBatch, p_rec_no, item_code, boxsize, brings_stock, casesize, stock, stock1, quantity, free,
       short_qnt, l_qnt)

namespace {

struct ReturnedBatch {
    int p_rec_no = 0;
    bool retail = false;
};
DB_ROW(ReturnedBatch, p_rec_no, retail)

/// Whether the return was a retail one, for each batch that a live return of this year made. A cancelled
/// return took nothing back, nor did one on or beside a bill lending cash, whose goods never left, nor one
/// kept on a cancelled bill, nor a line that moves no stock, by its own mark or its return's. A return inside
/// a retail bill is in loose units, as its bill is, whatever its own mark.
std::unordered_map<int, bool> read_returned_batches(const Year& year, const ListedItems& items) {
    std::unordered_map<int, bool> returned;
    year.db.each<ReturnedBatch>(
        "SELECT l.p_rec_no, r.retail = 'Y' OR r.salepur = 'J' AND EXISTS (SELECT 1 FROM c_order s "
        "WHERE s.order_no = r.order_no AND s.sale_type = 'R') AS retail "
        "FROM return2 l JOIN return1 r ON r.return_no = l.return_no "
        "WHERE l.p_rec_no > 0 AND r.date >= ? AND r.status <> 'X' AND NOT " +
            is_inside_cash_lent_or_cancelled("r") + " AND NOT " + moves_no_stock("r", "l") + " AND " +
            items.has("l.item_code") + items.lock(),
        {year.settings.inf.finyr, items.value()},
        [&](const ReturnedBatch& row) { returned[row.p_rec_no] = row.retail; });
    return returned;
}

} // namespace

WorkingSet::WorkingSet(const Year& year, const ListedItems& items, const Progress& progress)
    : year_(year), listed_(items), progress_(progress) {
    progress("Taking Data From Purchase File");
    batches_ = read_batches(year.db, items);
    const auto returned = read_returned_batches(year, items);
    year.db.each<int>("SELECT item_code FROM product1 WHERE " + items.has("item_code") + items.lock(),
                      {items.value()}, [&](int code) { items_[code]; });

    progress("Re Getting Stock Balance");
    if (!items.are_all())
        held_.reserve(batches_.size());
    for (StoredBatch& batch : batches_) {
        if (!items.are_all())
            held_.insert(batch.p_rec_no);
        const auto back = returned.find(batch.p_rec_no);
        if (batch.rec_type == taken_back_batch && back != returned.end()) {
            batch.brought.short_qnt = 0;
            if (const bool retail = back->second; !retail)
                batch.brought.l_qnt = 0;
        }
        const Remainder gross = gross_of(batch, back != returned.end());
        starts_.push_back({{batch.stock, batch.stock1}, gross});
        batch.stock = gross.packs;
        batch.stock1 = gross.units;

        const auto item = items_.find(batch.item_code);
        if (item == items_.end() || batch.not_ef_stk)
            continue;
        count_gross(item->second.side_a, batch);
        if (batch.is_here && (batch.is_bought || batch.stock > 0 || batch.rec_type == transferred_batch)) {
            item->second.open.push_back(&batch);
            open_[batch.p_rec_no] = &batch;
        } else if (batch.is_in_transit && !batch.is_cancelled) {
            in_transit_[batch.p_rec_no] = &batch;
        } else if (batch.is_here) {
            emptied_[batch.p_rec_no] = &batch;
        }
    }
}

std::span<OpenBatch* const> WorkingSet::batches_of(int item_code) const {
    const auto item = items_.find(item_code);
    return item == items_.end() ? std::span<OpenBatch* const>() : item->second.open;
}

OpenBatch* WorkingSet::find(int p_rec_no) const {
    const auto found = open_.find(p_rec_no);
    return found == open_.end() ? nullptr : found->second;
}

OpenBatch* WorkingSet::find_for_serial(int p_rec_no) const {
    if (OpenBatch* open = find(p_rec_no))
        return open;
    if (const auto found = in_transit_.find(p_rec_no); found != in_transit_.end())
        return found->second;
    const auto found = emptied_.find(p_rec_no);
    return found == emptied_.end() ? nullptr : found->second;
}

void WorkingSet::start_from_stored() {
    for (std::size_t index = 0; index < batches_.size(); ++index)
        if (StoredBatch& batch = batches_[index]; open_.contains(batch.p_rec_no) ||
                                                  in_transit_.contains(batch.p_rec_no) ||
                                                  emptied_.contains(batch.p_rec_no)) {
            batch.stock = starts_[index].stored.packs;
            batch.stock1 = starts_[index].stored.units;
        }
}

void WorkingSet::write_back() {
    // The twins are read before any batch is written, which changes none of them, so that each statement is
    // made while the server writes the one before.
    const std::vector<TwinOfBatch> twins = year_.db.all<TwinOfBatch>(
        "SELECT p_rec_no, item_code, IF(boxsize = 0, 1, boxsize) AS boxsize, casesize, stock, stock1, quantity, "
        "IF(deal = '', free, '') AS free, short_qnt, l_qnt, "
        "rec_type <> 'G' AND not_ef_stk <> 'Y' AS brings_stock FROM bpurch1 WHERE " +
            listed_.has("item_code") + listed_.lock(),
        {listed_.value()});
    db::WritingThread writing;
    write_side_b(twins, write_side_a(writing), writing);
    write_totals(writing);
    writing.wait();
}

void WorkingSet::Totals::move(const Remainder& from, const Remainder& to, const QString& casesize) {
    const CaseSize size = CaseSize::from_text(casesize);
    packs += to.packs - from.packs;
    units += to.units - from.units;
    cases += size.cases_of(to.packs).round(7) - size.cases_of(from.packs).round(7);
}

WorkingSet::Remainder WorkingSet::gross_of(const StoredBatch& batch, bool is_returned_this_year) const {
    const Remainder all{batch.brought.packs(), batch.brought.units()};
    if (batch.rec_type == taken_back_batch)
        return is_returned_this_year ? all : Remainder{};
    // What a transfer brings is what it drew on batches that hold stock, given as it is replayed. A cancelled
    // purchase brought nothing, as the statement counts it, whether or not its lines were marked so.
    if (batch.not_ef_stk || batch.rec_type == transferred_batch || batch.is_cancelled)
        return {};
    // Loose units keep every place that their line gives them, in a rebuild of all items as in one of some:
    // a strip-size correction leaves three places in a batch's loose units, and so does the saving of a
    // line, whose triggers the rebuild must agree with.
    return all;
}

void WorkingSet::count_gross(Totals& totals, const StoredBatch& batch) const {
    // Every loose unit counts, fewer than one too, as the saving of its line posts it: the item's loose units
    // are those of its batches, and goods drawn from such a batch take none that it did not add.
    totals.packs += batch.stock;
    totals.units += batch.stock1;
    // Free goods and loose units are stock like the rest, and a case size of none or 0 is one pack, as the
    // triggers count them.
    totals.cases += CaseSize::from_text(batch.casesize).cases_of(batch.stock).round(7);
}

std::unordered_map<int, WorkingSet::Remainder> WorkingSet::write_side_a(db::WritingThread& writing) {
    constexpr qint64 batches_per_report = 500;
    const qint64 open_count = std::ssize(open_);
    qint64 done = 0;
    std::unordered_map<int, Remainder> copied;
    db::BulkUpdate update(year_.db, "purch1", {"p_rec_no", "stock", "stock1"}, &writing);
    for (std::size_t index = 0; index < batches_.size(); ++index) {
        const StoredBatch& batch = batches_[index];
        const auto& [stored, gross] = starts_[index];
        const Remainder left{batch.stock, batch.stock1};
        if (left != stored)
            update.add({batch.p_rec_no, left.packs, left.units});
        if (left != gross)
            items_.at(batch.item_code).side_a.move(gross, left, batch.casesize);
        // The twins of goods taken back and of goods transferred have no gross stock of their own, so they
        // follow even an untouched batch, and so do those of a cancelled purchase, which keep theirs.
        if (left != gross || (is_any_of(batch.rec_type, "GT") && !batch.not_ef_stk) || batch.is_cancelled)
            copied[batch.p_rec_no] = left;
        if (open_.contains(batch.p_rec_no) && done++ % batches_per_report == 0)
            progress_(QString("%1/%2").arg(done).arg(open_count), done, open_count);
    }
    update.finish();
    return copied;
}

void WorkingSet::write_side_b(std::span<const TwinOfBatch> twins,
                              const std::unordered_map<int, Remainder>& copied, db::WritingThread& writing) {
    db::BulkUpdate update(year_.db, "bpurch1", {"p_rec_no", "stock", "stock1"}, &writing);
    for (const TwinOfBatch& twin : twins) {
        Remainder left;
        if (const auto item = items_.find(twin.item_code); item != items_.end()) {
            const Received brought{twin.quantity, twin.free, twin.short_qnt, twin.l_qnt, twin.boxsize};
            const Remainder gross = twin.brings_stock ? Remainder{brought.packs(), brought.units()} : left;
            const auto copy = copied.find(twin.p_rec_no);
            left = copy == copied.end() ? gross : copy->second;

            Totals& totals = item->second.side_b;
            totals.packs += gross.packs;
            totals.units += gross.units;
            totals.cases += CaseSize::from_text(twin.casesize).cases_of(gross.packs).round(7);
            totals.move(gross, left, twin.casesize);
        }
        if (left != Remainder{twin.stock, twin.stock1})
            update.add({twin.p_rec_no, left.packs, left.units});
    }
    update.finish();
}

void WorkingSet::write_totals(db::WritingThread& writing) {
    db::BulkUpdate update(
        year_.db, "product1",
        {"item_code", "stock_qnt", "stock1_qnt", "case_stk", "bstock_qnt", "bstock1_qn", "bcase_stk"},
        &writing);
    for (const auto& [code, item] : items_)
        update.add({code, item.side_a.packs, item.side_a.units, item.side_a.cases, item.side_b.packs,
                    item.side_b.units, item.side_b.cases.round(7)});
    update.finish();
}

} // namespace stock
