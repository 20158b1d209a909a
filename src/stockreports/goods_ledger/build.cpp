/*
 * Collects the stock movements a ledger request asks for and derives further figures from them.
 * get_data lets gather pick the sources by report type, then finishes and sorts the rows; the
 * later functions take such rows and either fill in vehicle numbers or sum them by item.
 */
#include "stockreports/goods_ledger/build.h"

#include "db/transaction.h"
#include "session/codes.h"
#include "stockreports/goods_ledger/sources.h"

#include <algorithm>
#include <map>

namespace goods_ledger {

std::unordered_set<int> Build::returns_taken_apart_on_cancelled_documents() const {
    std::unordered_set<int> returns;
    year.db.each<int>("SELECT DISTINCT cv.conv_id FROM conv_stk cv WHERE " +
                          takes_apart_goods_kept_on_a_cancelled_document("cv"),
                      {}, [&](int conv_id) { returns.insert(conv_id); });
    return returns;
}

namespace {

struct CodeText {
    int code = 0;
    QString text;
};
DB_ROW(CodeText, code, text)

struct NamedItem {
    int item_code = 0;
    QString item_name, packsize;
};
DB_ROW(NamedItem, item_code, item_name, packsize)

void append_listed(std::vector<Movement>& rows, std::vector<Movement>& set, Decimal Movement::*quantity) {
    // Listed rows are moved out, so the source set must not be read afterwards. The member pointer
    // tells which quantity decides: received for receipts, issued for issues and breakage.
    for (Movement& row : set)
        if (is_listed(row, row.*quantity))
            rows.push_back(std::move(row));
}

// Gathers the distinct godown numbers first, so that one query names them all, and returns early
// rather than send an empty list. A number without a godown record keeps an empty name, and codes
// are cut to four characters.
void name_godowns(db::Connection& db, std::vector<Movement>& rows) {
    std::map<int, QString> codes;
    for (const Movement& row : rows)
        if (row.godown_no != 0)
            codes[row.godown_no];
    if (codes.empty())
        return;
    std::vector<int> numbers;
    for (const auto& [number, code] : codes)
        numbers.push_back(number);
    for (const CodeText& godown :
         db.all<CodeText>("SELECT godown_no AS code, user_code AS text FROM godown WHERE godown_no IN (?)",
                          {db::list(numbers)}))
        codes[godown.code] = godown.text.left(4);
    for (Movement& row : rows)
        if (row.godown_no != 0)
            row.godown_nm = codes[row.godown_no];
}

// Party, category and breakage reports each have a single source and return early. The others join
// receipts, issues, breakage and returns, with shortages last and only when the request lists
// them.
std::vector<Movement> gather(const Build& build) {
    std::vector<Movement> rows;
    const ReportType type = build.type();
    if (type == ReportType::PartySalePurchase) {
        get_party_wise_sale_pur(build, rows);
        return rows;
    }
    if (build.by_category()) {
        get_category_rows(build, rows);
        return rows;
    }
    std::vector<Movement> returns;
    if (type == ReportType::BreakageLedger) {
        get_breakage(build, returns);
        return returns;
    }
    std::vector<Movement> receipts, shortages, issues, breakage;
    chk_receipts(build, receipts, shortages);
    chk_issues(build, issues);
    get_return(build, returns);
    get_breakage(build, breakage);

    append_listed(rows, receipts, &Movement::pur_qty);
    append_listed(rows, issues, &Movement::iss_qty);
    append_listed(rows, breakage, &Movement::iss_qty);
    // Runs before the returns and shortages join, so those rows get no godown name from this step.
    name_godowns(build.year.db, rows);
    for (Movement& row : returns)
        rows.push_back(std::move(row));
    finish_rows(rows);
    if (lists_shortages(build.request))
        for (Movement& row : shortages)
            rows.push_back(std::move(row));
    return rows;
}

} // namespace

std::vector<Movement> get_data(const Year& year, const Request& request) {
    // Taken before the first read and held until the function returns, so that all the sources see
    // the same state of the data.
    db::Snapshot snapshot(year.db);
    const Build build{year, request};
    std::vector<Movement> rows = gather(build);
    // The rows of a category come finished and in order, and they are many.
    if (!build.by_category()) {
        finish_rows(rows);
        sort_by_date_nature(rows);
    }
    return rows;
}

void fill_vehicle_numbers(db::Connection& db, std::vector<Movement>& rows) {
    std::vector<int> batches;
    for (const Movement& row : rows)
        if (row.p_rec_no != 0 && (row.tran_nat == "OS" || row.src_rec.startsWith('S') ||
                                  row.src_rec.startsWith('P') || row.src_rec.startsWith('R')))
            batches.push_back(row.p_rec_no);
    if (batches.empty())
        return;
    std::map<int, QString> remarks;
    // The order by auto_id matters: try_emplace keeps the first remark of each batch and ignores
    // later ones.
    for (const CodeText& remark : db.all<CodeText>("SELECT s_no AS code, narration AS text FROM narration "
                                                   "WHERE ent_type = 'P3' AND s_no IN (?) ORDER BY auto_id",
                                                   {db::list(batches)}))
        remarks.try_emplace(remark.code, remark.text);
    // Fills any row whose batch has a remark, whatever its kind, not just the rows that supplied
    // the batch numbers.
    for (Movement& row : rows) {
        const auto found = remarks.find(row.p_rec_no);
        if (row.p_rec_no == 0 || found == remarks.end())
            continue;
        // The remark is read by position: the first 25 characters are the engine number and the
        // next 25 the chassis number. A remark of 30 characters leaves five for the chassis.
        row.engine_no = found->second.left(25).trimmed();
        row.chasis_no = found->second.mid(25, 25).trimmed();
    }
}

std::vector<FreeLedgerRow> company_free_ledger(db::Connection& db, const std::vector<Movement>& rows) {
    // An item is listed when its free goods moved: a return without free goods is a row of nothing.
    std::map<int, FreeLedgerRow> items;
    for (const Movement& row : rows) {
        // Tested before the map is touched, since looking an item up would create an empty entry
        // for it.
        if (row.item_code == 0 || !row.counts() || (row.pur_qty == 0 && row.iss_qty == 0))
            continue;
        FreeLedgerRow& item = items[row.item_code];
        item.item_code = row.item_code;
        item.pur_qty += row.pur_qty;
        item.iss_qty += row.iss_qty;
    }
    if (items.empty())
        return {};
    std::vector<int> codes;
    for (const auto& [code, item] : items)
        codes.push_back(code);
    std::vector<FreeLedgerRow> ledger;
    // An item without a product1 record drops out of the ledger here. For the rest the balance is
    // received less issued, so 12 in and 5 out leave 7.
    for (const NamedItem& item :
         db.all<NamedItem>("SELECT item_code, item_name, packsize FROM product1 WHERE item_code IN (?)",
                           {db::list(codes)})) {
        FreeLedgerRow row = items[item.item_code];
        row.item_name = item.item_name;
        row.packing = item.packsize.left(15);
        row.balance = row.pur_qty - row.iss_qty;
        ledger.push_back(row);
    }
    // The comparison is by character code, so capitals come before small letters; items of equal
    // name keep the order in which the query gave them.
    std::stable_sort(ledger.begin(), ledger.end(), [](const FreeLedgerRow& a, const FreeLedgerRow& b) {
        return a.item_name < b.item_name;
    });
    return ledger;
}

// Blanks around the stored type are ignored, but its case is not.
bool is_vehicle(db::Connection& db, int item_code) {
    return db.value<QString>("SELECT prd_type FROM product1 WHERE item_code = ?", {item_code}).trimmed() ==
           "V";
}

} // namespace goods_ledger
