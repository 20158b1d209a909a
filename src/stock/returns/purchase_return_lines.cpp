#include "stock/returns/purchase_return_lines.h"

#include "core/deal.h"
#include "db/transaction.h"
#include "db/twin.h"
#include "posting/return_value.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stock_rebuild.h"

namespace stock::pr_br_save {
namespace {

db::Assignments terms_of(const PurchaseReturnRow& row) {
    if (row.source == LineSource::Typed)
        return {{"rate", row.rate.abs().text()},
                {"discount", row.discount.abs()},
                {"ic", row.ic.abs()},
                {"discount1", row.discount1.abs()},
                {"disc_mth", row.disc_mth},
                {"incl_tax", row.incl_tax == 'I'}};
    return {{"rate", row.rate.text()},
            {"discount", row.discount},
            {"ic", row.ic},
            {"cst", row.cst},
            {"exc_rate", row.exc_rate},
            {"incl_tax", row.incl_tax},
            {"tax_in_rt", row.tax_in_rt},
            {"reason", row.reason},
            {"sp_rec_no", row.sp_rec_no},
            {"ccode", row.ccode},
            {"bill_no", row.bill_no},
            {"bill_date", row.bill_date},
            {"org_qnt", row.org_qnt}};
}

db::Assignments amounts_of(const ReturnEntry& entry, int rt_rec_no) {
    posting::PurchaseReturnTotals totals;
    const auto value = posting::chk_pr_val(valuing_header(entry, false),
                                           posting::read_return_line(entry.year, rt_rec_no), totals);
    return {
        {"prd_amt", value.kprd_amt.text(2)}, {"disc_per_amt", value.keff_dis.text(2)}, {"scm_amt", "0.00"}};
}

} // namespace

rows::Return2 add_record(const ReturnEntry& entry, const PurchaseReturnRow& row, char line_type,
                         bool affects_amount) {
    db::Connection& db = entry.year.db;
    rows::Return2 line;
    const db::SessionFlag counted(db, batch_stock_counted, true);
    write_as_one(entry, [&] {
        int earlier_item = 0;
        Decimal given_back;
        if (row.rt_rec_no != 0) {
            // What the line did at its last save comes off by the kind of line it was: a return from stock
            // loses its draws, and broken goods give back what they took out of the broken stock.
            const rows::Return2 stored = stored_line(db, row.rt_rec_no);
            earlier_item = stored.item_code;
            given_back = broken_stock_moved_by(entry.year, stored.rt_rec_no);
            del_in_c3(entry, DrawKind::Return, stored.rt_rec_no);
        }
        const int key = row.rt_rec_no != 0 ? row.rt_rec_no : insert_line(entry, {{"salepur", line_type}});

        // A line saved again under another type is of that type, so that every road reads it as saved.
        const db::Assignments columns =
            with(with(row.goods_columns(), terms_of(row)),
                 {{"not_to_stl", affects_amount ? "" : "Y"}, {"salepur", line_type}});
        db.update("return2", columns, "rt_rec_no = ?", {key});
        const db::Assignments amounts = amounts_of(entry, key);
        db.update("return2", amounts, "rt_rec_no = ?", {key});
        if (entry.mirror())
            entry.twin->update("return2",
                               with(with(columns, amounts),
                                    {{"item_code", db::tag_of(db, "product1", "item_code", row.item_code)}}),
                               "tag_id = ?", {key});

        line = stored_line(db, key);
        // Broken goods, and every line of damaged goods sent to the maker, leave the broken stock.
        recount_broken_stock(entry, earlier_item, given_back, line.item_code,
                             broken_stock_moved_by(entry.year, line.rt_rec_no));
        count_by_batch_number(entry, {earlier_item, line.item_code});
    });
    return line;
}

void del_record(const ReturnEntry& entry, const PurchaseReturnRow& row, char line_type) {
    const db::SessionFlag counted(entry.year.db, batch_stock_counted, true);
    write_as_one(entry, [&] {
        // Broken goods go back to the broken stock as much as the line took out of it as the correction
        // counts it: nothing where it moved no stock or was sent back before the year, its packs where its
        // loose units make them up. A line already gone gives back in the twin what the row says.
        int item = row.item_code;
        Decimal given_back;
        if (const auto line = find_line(entry.year.db, row.rt_rec_no)) {
            item = line->item_code;
            given_back = broken_stock_moved_by(entry.year, line->rt_rec_no);
        } else if (line_type == breakage_line) {
            const auto [free, deal] = FreeDeal::split(row.freedeal);
            given_back = -(row.quantity.abs() + free_on_top(free, deal));
        }
        // The line leaves the document whatever its type: a breakage line left standing would be counted
        // again by the correction of the broken stock and valued in the return, though it is gone from the
        // document.
        delete_line(entry, row.rt_rec_no);
        recount_broken_stock(entry, item, given_back, item, {});
        count_by_batch_number(entry, {item});
    });
}

void del_in_c3(const ReturnEntry& entry, DrawKind kind, int rec_no, int twin_rec_no) {
    constexpr auto deletion = "DELETE FROM c_order3 WHERE rec_type = ? AND s_rec_no = ?";
    write_as_one(entry, [&] {
        entry.year.db.exec(deletion, {kind, rec_no});
        if (entry.mirror() && twin_rec_no != 0)
            entry.twin->exec(deletion, {kind, twin_rec_no});
    });
}

} // namespace stock::pr_br_save
