#include "samples/random_run.h"

#include "db/connection.h"
#include "session/year.h"
#include "stock/rebuild/line_draws.h"
#include "stock/returns/purchase_return_lines.h"
#include "stock/returns/sale_return_lines.h"
#include "stockreports/exceptions/estimates.h"

#include <algorithm>
#include <iterator>

namespace samples {

namespace {

/// A batch that a line sent back, or a waiting sale line, may draw on.
struct BatchInStock {
    int p_rec_no = 0;
    QString batch, exp_dt;
    Decimal mrp, stock;
};
DB_ROW(BatchInStock, p_rec_no, batch, exp_dt, mrp, stock)

/// The batches of an item that hold stock on a day, as the batch windows offer them: of no purchase
/// cancelled, moving stock, and received by that day.
std::vector<BatchInStock> batches_in_stock(db::Connection& db, int item_code, QDate day) {
    return db.all<BatchInStock>(
        "SELECT l.p_rec_no, l.batch, l.exp_dt, l.mrp, l.stock FROM purch1 l LEFT JOIN purchase h ON h.pno = l.pno "
        "WHERE l.item_code = ? AND l.stock > 0 AND l.not_ef_stk <> 'Y' AND l.rec_type <> 'G' "
        "AND COALESCE(h.inv_stat, '') <> 'X' AND COALESCE(h.invrcvdt, '') <= ? ORDER BY l.p_rec_no",
        {item_code, day.toString("yyyyMMdd")});
}

/// What a saved line may have had changed by the item windows.
struct StoredLine {
    int item_code = 0;
    int boxsize = 0;
    QString casesize;
};
DB_ROW(StoredLine, item_code, boxsize, casesize)

/// A return as its window opens it, under the settings that the caller keeps for as long as it saves lines.
stock::ReturnEntry entry_of(db::Connection& db, const YearSettings& settings, int return_no) {
    return {Year{db, settings},
            db.value<rows::Return1>("SELECT * FROM return1 WHERE return_no = ?", {return_no}), false};
}

/// What a line sent back takes out of stock, as the stock rebuild reads it.
stock::OutgoingLine drawn_by(const stock::ReturnEntry& entry, const rows::Return2& line,
                             const stock::PurchaseReturnRow& row) {
    const Decimal units = row.quantity + (row.freedeal.isEmpty() ? 0 : 1);
    return {.rec_type = stock::DrawKind::Return,
            .rec_no = line.rt_rec_no,
            .item_code = line.item_code,
            .date = entry.header.date,
            .s_qnt = units,
            .batch = line.batch.trimmed(),
            .mrp = line.mrp,
            .rate = row.rate,
            .godown_no = line.godown_no,
            .boxsize = line.boxsize};
}

/// What a return kept on a bill takes from the bill's header.
struct BillHead {
    QDate date;
    int ledcode = 0;
    int br_code = 0;
};
DB_ROW(BillHead, date, ledcode, br_code)

} // namespace

std::string RandomRun::save_as_a_window() {
    const int throw_of_dice = window_line_dice_.between(1, 100);
    if (throw_of_dice <= 35)
        return save_a_return_line();
    if (throw_of_dice <= 70 && !window_lines_saved_.empty())
        return save_a_return_line_again();
    return give_a_waiting_line_a_batch();
}

std::string RandomRun::save_a_return_line() {
    Dice& dice = window_line_dice_;
    const bool from_customer = dice.chance(60);
    const int item = dice.one_of(items_);
    const QDate day = year_start_.addDays(dice.between(0, 360));
    WindowLine saved{.salepur = from_customer ? 'S' : 'P'};
    saved.retail = from_customer && dice.chance(30);
    db::Assignments header{{"salepur", saved.salepur},
                           {"date", day},
                           {"ledcode", from_customer ? dice.one_of(customers_) : dice.one_of(suppliers_)},
                           {"is_gst", vat_era_ ? 'N' : 'Y'},
                           {"retail", saved.retail ? 'Y' : ' '}};
    if (two_branches_)
        header.push_back({"br_code", dice.between(1, 2)});
    saved.return_no = db_.insert("return1", header);
    const YearSettings settings = YearSettings::read(db_);
    const stock::ReturnEntry entry = entry_of(db_, settings, saved.return_no);

    stock::WorkRow goods{.source = stock::LineSource::History,
                         .item_code = item,
                         .exp_dt = "12/2027",
                         .boxsize =
                             db_.value<int>("SELECT boxsize FROM product1 WHERE item_code = ?", {item}),
                         .quantity = dice.between(1, 6),
                         .freedeal = dice.chance(30) ? "1" : "",
                         .rate = dice.between(10, 40),
                         .calcode = 'B'};
    if (from_customer) {
        saved.line_type = dice.chance(30) ? stock::breakage_line : 'R';
        // A batch number of its own, at the printed price that the item's goods bought last carry.
        goods.batch = "W" + QString::number(saved.return_no);
        goods.mrp = db_.value<Decimal>(
            "SELECT COALESCE(MAX(mrp), 0) FROM purch1 WHERE p_rec_no = (SELECT MAX(p_rec_no) FROM purch1 "
            "WHERE item_code = ? AND rec_type NOT IN ('G', 'R'))",
            {item});
        static_cast<stock::WorkRow&>(saved.taken_back) = goods;
        if (saved.retail)
            saved.taken_back.case_qnt = dice.between(0, 1);
        stock::sr_br_save::add_record(entry, saved.taken_back, saved.line_type,
                                      saved.retail ? SaleType::Retail : SaleType::Ordinary);
        window_lines_saved_.push_back(saved);
        return "saved a line taken back on return " + std::to_string(saved.return_no);
    }
    // Goods sent back are drawn on a batch of the item that holds them; without one, they go back broken.
    const std::vector<BatchInStock> batches = batches_in_stock(db_, item, day);
    saved.line_type = batches.empty() || dice.chance(25) ? stock::breakage_line : 'R';
    if (saved.line_type == 'R') {
        // The line takes the batch as the pick list offers it: its number, its expiry and its printed price.
        const BatchInStock& batch = dice.one_of(batches);
        const QString expiry = batch.exp_dt.trimmed();
        goods.batch = batch.batch.trimmed();
        goods.exp_dt = expiry.isEmpty() ? QString() : expiry.left(2) + '/' + expiry.mid(2);
        goods.mrp = batch.mrp;
    } else {
        goods.exp_dt.clear();
    }
    static_cast<stock::WorkRow&>(saved.sent_back) = goods;
    const rows::Return2 line = stock::pr_br_save::add_record(entry, saved.sent_back, saved.line_type);
    saved.sent_back.rt_rec_no = line.rt_rec_no;
    if (saved.line_type == 'R')
        stock::prec_in_c3(entry.year, drawn_by(entry, line, saved.sent_back));
    window_lines_saved_.push_back(saved);
    return "saved a line sent back on return " + std::to_string(saved.return_no);
}

std::string RandomRun::save_a_return_line_again() {
    Dice& dice = window_line_dice_;
    const std::size_t position =
        static_cast<std::size_t>(dice.between(0, static_cast<int>(window_lines_saved_.size()) - 1));
    WindowLine& saved = window_lines_saved_[position];
    const YearSettings settings = YearSettings::read(db_);
    const stock::ReturnEntry entry = entry_of(db_, settings, saved.return_no);
    // The window reads the line as it stands: a merge of items or a correction of strip sizes may have
    // changed it since.
    stock::WorkRow& row = saved.salepur == 'S' ? static_cast<stock::WorkRow&>(saved.taken_back)
                                               : static_cast<stock::WorkRow&>(saved.sent_back);
    const std::optional<StoredLine> as_stored = db_.first<StoredLine>(
        "SELECT item_code, boxsize, casesize FROM return2 WHERE rt_rec_no = ?", {row.rt_rec_no});
    if (!as_stored) {
        window_lines_saved_.erase(window_lines_saved_.begin() + static_cast<std::ptrdiff_t>(position));
        return "found the line gone on return " + std::to_string(entry.header.return_no);
    }
    row.item_code = as_stored->item_code;
    row.boxsize = as_stored->boxsize;
    row.casesize = as_stored->casesize;
    const int throw_of_dice = dice.between(1, 100);
    const std::string which = " on return " + std::to_string(saved.return_no);

    if (saved.salepur == 'S') {
        stock::SaleReturnRow& line = saved.taken_back;
        if (throw_of_dice <= 30) {
            stock::sr_br_save::del_record(entry, line, saved.line_type, saved.retail);
            window_lines_saved_.erase(window_lines_saved_.begin() + static_cast<std::ptrdiff_t>(position));
            return "deleted the line taken back" + which;
        }
        std::string what = "saved the line taken back again";
        if (throw_of_dice <= 50) {
            saved.line_type = saved.line_type == stock::breakage_line ? 'R' : stock::breakage_line;
            what += " as another type";
        } else if (throw_of_dice <= 70) {
            line.eff_stk = !line.eff_stk;
            what += line.eff_stk ? " moving stock" : " moving no stock";
        } else {
            line.quantity = dice.between(1, 6);
            line.freedeal = dice.chance(30) ? "1" : "";
            if (saved.retail)
                line.case_qnt = dice.between(0, 1);
            what += " with other goods";
        }
        stock::sr_br_save::add_record(entry, line, saved.line_type,
                                      saved.retail ? SaleType::Retail : SaleType::Ordinary);
        return what + which;
    }

    stock::PurchaseReturnRow& line = saved.sent_back;
    if (throw_of_dice <= 30) {
        stock::pr_br_save::del_record(entry, line, saved.line_type);
        window_lines_saved_.erase(window_lines_saved_.begin() + static_cast<std::ptrdiff_t>(position));
        return "deleted the line sent back" + which;
    }
    line.quantity = dice.between(1, 3);
    line.freedeal = dice.chance(30) ? "1" : "";
    const rows::Return2 stored = stock::pr_br_save::add_record(entry, line, saved.line_type);
    if (saved.line_type == 'R') {
        stock::pr_br_save::del_in_c3(entry, stock::DrawKind::Return, stored.rt_rec_no);
        stock::prec_in_c3(entry.year, drawn_by(entry, stored, line));
    }
    return "saved the line sent back again with other goods" + which;
}

std::optional<std::string> RandomRun::delete_a_broken_line_sent_back() {
    // Lines of broken goods on the purchase and damage returns that the run keeps and that stand.
    const char* broken =
        "SELECT l.rt_rec_no FROM return2 l JOIN return1 r ON r.return_no = l.return_no WHERE l.return_no IN "
        "(?) AND l.salepur = 'B' AND l.tag_id = 0 AND r.status <> 'X' ORDER BY 1";
    std::vector<int> lines = rows_of_kept<int>(Kind::PurchaseReturn, broken);
    std::ranges::copy(rows_of_kept<int>(Kind::DamageReturn, broken), std::back_inserter(lines));
    if (lines.empty())
        return std::nullopt;
    const int chosen = broken_line_dice_.one_of(lines);
    const rows::Return2 line =
        db_.value<rows::Return2>("SELECT * FROM return2 WHERE rt_rec_no = ?", {chosen});
    const YearSettings settings = YearSettings::read(db_);
    const stock::ReturnEntry entry = entry_of(db_, settings, line.return_no);
    stock::PurchaseReturnRow row;
    row.rt_rec_no = line.rt_rec_no;
    row.item_code = line.item_code;
    row.quantity = line.quantity;
    stock::pr_br_save::del_record(entry, row, stock::breakage_line);
    // The return window saved the document: the run writes it no more.
    std::erase_if(documents_, [&](const Kept& document) {
        return (document.saved.kind == Kind::PurchaseReturn || document.saved.kind == Kind::DamageReturn) &&
               document.saved.key == line.return_no;
    });
    return "deleted the broken goods sent back on line " + std::to_string(chosen) + " of return " +
           std::to_string(line.return_no) + " through its saver";
}

std::string RandomRun::give_a_waiting_line_a_batch() {
    Dice& dice = window_line_dice_;
    std::vector<stockreports::Estimate> waiting = stockreports::unbatched_lines(db_);
    std::ranges::sort(waiting, std::less{}, &stockreports::Estimate::auto_id);
    if (waiting.empty())
        return "gave no waiting line a batch";
    const stockreports::Estimate& line = dice.one_of(waiting);
    const std::vector<BatchInStock> batches = batches_in_stock(db_, line.item_code, line.date);
    if (batches.empty())
        return "found no batch for sale line " + std::to_string(line.s_rec_no);
    const stockreports::ConversionResult result =
        stockreports::convert(db_, line, dice.one_of(batches).p_rec_no);
    // The line that takes the rest is the bill's as much as the others, which a later edit rewrites.
    if (result.rest)
        for (Kept& document : documents_)
            if (document.saved.kind == Kind::Sale && document.saved.key == line.order_no)
                document.saved.lines.push_back(result.rest->s_rec_no);
    return (result.outcome == stockreports::Conversion::Divided ? "divided sale line "
                                                                : "gave a batch to sale line ") +
           std::to_string(line.s_rec_no);
}

std::string RandomRun::take_apart_on_a_bill() {
    Dice& dice = taken_apart_dice_;
    // A bill whose goods were taken apart on it is cancelled later, by its mark as another program does.
    if (!taken_apart_bills_.empty() && dice.chance(40)) {
        const Saved bill = taken_apart_bills_.front();
        taken_apart_bills_.erase(taken_apart_bills_.begin());
        if (!db_.exists("SELECT 1 FROM c_order WHERE order_no = ? AND bil_status <> 'X'", {bill.key}))
            return save_new();
        books_.cancel_by_its_mark(bill);
        release_splits_against(bill);
        return "cancelled bill " + std::to_string(bill.key) + " after goods were taken apart on it";
    }
    std::vector<std::size_t> bills;
    for (std::size_t at = 0; at < documents_.size(); ++at)
        if (documents_[at].saved.kind == Kind::Sale &&
            db_.exists("SELECT 1 FROM c_order WHERE order_no = ? AND bil_status <> 'X' AND ledcode = ? AND "
                       "COALESCE(sale_type, '') IN ('', 'B') AND order_no NOT IN (SELECT order_no FROM "
                       "return1 WHERE salepur = 'J')",
                       {documents_[at].saved.key, documents_[at].party}))
            bills.push_back(at);
    if (bills.empty())
        return save_new();
    const std::size_t at = dice.one_of(bills);
    const Kept bill = documents_[at];
    // The run writes the bill no more: the return window saved a line on it.
    documents_.erase(documents_.begin() + static_cast<std::ptrdiff_t>(at));
    const int kit = dice.one_of(items_);
    if (!db_.exists("SELECT 1 FROM itemformula WHERE f_item_code = ?", {kit})) {
        std::vector<int> parts = items_;
        std::erase(parts, kit);
        db_.insert("itemformula",
                   {{"f_item_code", kit}, {"f_qty", 1}, {"r_item_code", dice.one_of(parts)}, {"r_qty", 2}});
    }
    const auto sold = db_.first<BillHead>("SELECT date, ledcode, br_code FROM c_order WHERE order_no = ?",
                                          {bill.saved.key});
    if (!sold)
        return save_new();
    db::Assignments header{
        {"salepur", 'J'},          {"with_bill", 'Y'},         {"order_no", bill.saved.key},
        {"date", sold->date},      {"ledcode", sold->ledcode}, {"is_gst", vat_era_ ? 'N' : 'Y'},
        {"br_code", sold->br_code}};
    const int return_no = db_.insert("return1", header);
    const YearSettings settings = YearSettings::read(db_);
    const stock::ReturnEntry entry = entry_of(db_, settings, return_no);
    // Goods taken back free, at no rate: the bill window, which saves the bill's totals with its lines, is
    // not the one saving here, so the line takes nothing off the bill.
    stock::SaleReturnRow line;
    static_cast<stock::WorkRow&>(line) = {
        .source = stock::LineSource::History,
        .item_code = kit,
        .batch = "T" + QString::number(return_no),
        .boxsize = db_.value<int>("SELECT boxsize FROM product1 WHERE item_code = ?", {kit}),
        .quantity = dice.between(1, 3)};
    stock::sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);
    taken_apart_bills_.push_back(bill.saved);
    return "took goods apart on return " + std::to_string(return_no) + " kept on bill " +
           std::to_string(bill.saved.key);
}

} // namespace samples
