/*
 * Folds the statement's detail lines into product rows and leaves them in tprsmr. summarise
 * chooses the folding by mode and quantity unit; apart from the agent's, the foldings go through
 * grouped, which names a row from the first line of its key and lets a callback add up the
 * figures. Rows are then put in order, products without lines are appended on request, and the
 * quantity less free is worked out last so that it covers them too. The secondary unit path
 * changes the statement's own detail lines on the way.
 */
#include <map>
#include <set>

#include "core/case_size.h"
#include "salesstmt/build.h"

namespace salesstmt {
namespace {

/// A product's row, named as its lines are. The lines take their product columns from the item's own
/// entry, so the item code alone tells a product.
ProductRow row_of(const DetailRow& line) {
    // Only the naming columns are filled. A summary that shows case size, MRP or unit flag has to
    // set them itself.
    ProductRow row;
    row.item_code = line.item_code;
    row.item_name = line.item_name;
    row.packsize = line.packsize;
    row.com_nm_cd = line.com_nm_cd;
    row.prod_code = line.prod_code;
    return row;
}

int item_of(const DetailRow& row) { return row.item_code; }

// Leaves qnt2 to qnt4 alone; sale_summary adds those itself.
void add_plain(ProductRow& sum, const DetailRow& row) {
    sum.qnt += row.qnt;
    sum.free_qnt += row.free_qnt;
    sum.value += row.value;
    sum.ret_qnt += row.ret_qnt;
    sum.ret_val += row.ret_val;
}

/// Groups the detail by a key, keeping the keys' first appearance apart from their order.
template <class Key, class Add>
std::vector<std::pair<Key, ProductRow>> grouped(const std::vector<DetailRow>& detail, auto key_of, Add add) {
    std::map<Key, ProductRow> sums;
    for (const DetailRow& row : detail) {
        const Key key = key_of(row);
        auto [place, fresh] = sums.try_emplace(key);
        // The assignment replaces the whole row, so it must come before the first add and never
        // again for that key.
        if (fresh)
            place->second = row_of(row);
        add(place->second, row);
    }
    // The rows come out in ascending key order, whatever the order of the lines.
    return {sums.begin(), sums.end()};
}

// Equal names are split by item code. The sort is stable, so several rows of one product, as the
// secondary unit gives for different case sizes, keep the order they came in.
std::vector<ProductRow> in_name_order(std::vector<ProductRow> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ProductRow& a, const ProductRow& b) {
        return std::tie(a.item_name, a.item_code) < std::tie(b.item_name, b.item_code);
    });
    return rows;
}

/// Mode L: a row for each product, case size and MRP, with whole cases and the units beyond them.
std::vector<ProductRow> agent_summary(const std::vector<DetailRow>& detail) {
    // MRPs to four places, in the order of their values.
    using Key = std::tuple<QString, int, QString, Decimal>;
    // Walking this map yields the rows by name, code, case size and MRP, so they need no later
    // sort. MRPs of 12.50001 and 12.50004 share a row, which shows the unrounded MRP of its first
    // line.
    std::map<Key, ProductRow> sums;
    for (const DetailRow& row : detail) {
        const Key key{row.item_name, row.item_code, row.casesize, row.mrp.round(4)};
        auto [place, fresh] = sums.try_emplace(key);
        ProductRow& sum = place->second;
        if (fresh) {
            sum = row_of(row);
            sum.qnt_unit = row.qnt_unit;
            sum.casesize = row.casesize;
            sum.mrp = row.mrp;
        }
        sum.qnt += row.qnt;
        sum.value += row.value;
        sum.ret_qnt += row.ret_qnt;
        sum.ret_val += row.ret_val;
        // A line without value counts wholly as free: 5 units at value 0 add 5 to both qnt and
        // free_qnt, and so nothing to their difference. Its own free_qnt is then not added.
        sum.free_qnt += row.value.is_zero() ? row.qnt : row.free_qnt;
        // The last rate that is not zero, in the order of the detail, stands for the row.
        if (!row.srate.is_zero())
            sum.srate = row.srate;
    }
    // The unit flag is that of the product's first line in the order of the walk.
    std::map<std::pair<QString, int>, char> first_unit;
    for (const auto& [key, sum] : sums)
        first_unit.try_emplace({sum.item_name, sum.item_code}, sum.qnt_unit);
    std::vector<ProductRow> rows;
    for (auto& [key, sum] : sums) {
        sum.qnt_unit = first_unit[{sum.item_name, sum.item_code}];
        // Cases of a/b hold a / b units each, as the secondary unit counts them.
        const CaseSize size = CaseSize::from_text(sum.casesize);
        // With 10 units to the case, a quantity of 25 gives 2 cases and 5 loose units. The loose
        // units are taken from the truncated case count, so this step comes first.
        sum.case_qnt = size.cases_of(sum.qnt).trunc();
        sum.l_qnt = sum.qnt - size.packs_of(sum.case_qnt);
        rows.push_back(sum);
    }
    return rows;
}

/// The strips, and a "." and at least three digits of loose units when there are any: "  12.005".
QString strips_text(Decimal strips, Decimal loose) {
    // The widths are minimums: 3 strips and 12 loose units give "   3.012", while 1200 loose units
    // keep all four digits. The point only separates two counts and is no decimal point.
    QString text = QString::number(strips.to_int64()).rightJustified(4);
    if (!loose.is_zero())
        text += "." + QString::number(loose.to_int64()).rightJustified(3, '0');
    return text;
}

// Without strips, a plain sum for each item. With them the sum takes two stages, by item and box
// size and then by item, because loose units can only be converted while their box size is known.
std::vector<ProductRow> sale_summary(const std::vector<DetailRow>& detail, bool strips) {
    const auto add = [](ProductRow& sum, const DetailRow& row) {
        add_plain(sum, row);
        sum.qnt2 += row.qnt2;
        sum.qnt3 += row.qnt3;
        sum.qnt4 += row.qnt4;
    };
    if (!strips) {
        std::vector<ProductRow> rows;
        for (auto& [key, sum] : grouped<int>(detail, item_of, add))
            rows.push_back(sum);
        return rows;
    }
    // Loose units make up strips within each box size before the products are summed.
    using Key = std::pair<int, int>;
    std::map<int, ProductRow> products;
    for (auto& [key, part] : grouped<Key>(
             detail,
             [](const DetailRow& row) {
                 return Key{row.item_code, row.boxsize};
             },
             add)) {
        // Size 0 would divide by zero, and size 1 would turn every loose unit into a strip, so
        // both leave the loose units as they are.
        if (key.second != 0 && key.second != 1) {
            // At box size 10, 15 loose units become 1 strip and 5 loose. The strips must be taken
            // before the next line overwrites qnt4 with the remainder.
            part.qnt3 += (part.qnt4 / key.second).trunc();
            part.qnt4 = part.qnt4 % key.second;
        }
        auto [place, fresh] = products.try_emplace(key.first, part);
        if (fresh) {
            // The new row is a copy of the part for the sake of its names. Its sums are cleared
            // because the part is added below, and would otherwise count twice.
            place->second.qnt = place->second.value = place->second.ret_qnt = place->second.ret_val = {};
            place->second.free_qnt = place->second.qnt2 = place->second.qnt3 = place->second.qnt4 = {};
        }
        ProductRow& sum = place->second;
        add_plain(sum, DetailRow{.qnt = part.qnt,
                                 .value = part.value,
                                 .ret_qnt = part.ret_qnt,
                                 .ret_val = part.ret_val,
                                 .free_qnt = part.free_qnt});
        sum.qnt2 += part.qnt2;
        sum.qnt3 += part.qnt3;
        sum.qnt4 += part.qnt4;
    }
    std::vector<ProductRow> rows;
    for (auto& [key, sum] : products) {
        // Loose units of different box sizes are not converted again: 5 left from size 10 and 12
        // from size 15 show as 17.
        sum.str_los = strips_text(sum.qnt3, sum.qnt4);
        rows.push_back(sum);
    }
    return rows;
}

/// Modes S, P and C on the secondary unit: per product and case size, each line converted by its own size.
std::vector<ProductRow> secondary_summary(std::vector<DetailRow>& detail, bool with_loose) {
    // This runs before the grouping because the case size is part of the key. It works on the
    // caller's lines, not on a copy.
    for (DetailRow& row : detail)
        rewrite_case_size(row);
    using Key = std::pair<int, QString>;
    std::vector<ProductRow> rows;
    for (auto& [key, sum] : grouped<Key>(
             detail,
             [](const DetailRow&row) {
                 return Key{row.item_code, row.casesize};
             },
             [&](ProductRow&sum, const DetailRow&row) {
                 sum.casesize = row.casesize;
                 sum.qnt += in_secondary_unit(row.qnt, row);
                 sum.free_qnt += in_secondary_unit(row.free_qnt, row);
                 sum.value += row.value;
                 sum.ret_qnt += in_secondary_unit(row.ret_qnt, row);
                 sum.ret_val += row.ret_val;
                 // Added as it stands, without conversion to the secondary unit.
                 if (with_loose)
                     sum.qnt2 += row.qnt2;
             }))
        rows.push_back(sum);
    return rows;
}

// Here qnt takes only lines whose required text is blank, and ret_qnt sums the qnt of lines with
// s1_rec_no 0, not their ret_qnt. A line of 10 that meets both conditions adds 10 to each.
std::vector<ProductRow> order_summary(const std::vector<DetailRow>& detail) {
    std::vector<ProductRow> rows;
    for (auto& [key, sum] : grouped<int>(detail, item_of, [](ProductRow&sum, const DetailRow&row) {
             if (row.required.trimmed().isEmpty())
                 sum.qnt += row.qnt;
             sum.value += row.value;
             if (row.s1_rec_no == 0)
                 sum.ret_qnt += row.qnt;
             sum.ret_val += row.ret_val;
             sum.free_qnt += row.free_qnt;
         }))
        rows.push_back(sum);
    return rows;
}

std::vector<ProductRow> plain_summary(const std::vector<DetailRow>& detail) {
    std::vector<ProductRow> rows;
    for (auto& [key, sum] : grouped<int>(detail, item_of, add_plain))
        rows.push_back(sum);
    return rows;
}

} // namespace

void summarise(Statement& statement) {
    auto& detail = statement.tsldtl;
    const Mode mode = statement.mode();
    const bool secondary = statement.unit() == QuantityOn::Secondary;
    std::vector<ProductRow> rows;
    // Cleared before the test for empty detail, so that no bill numbers remain from an earlier
    // run.
    statement.tordlst.clear();
    if (!detail.empty()) {
        if (mode == Mode::Agent) {
            // The set gives each bill number once, in ascending order, however many lines the bill
            // has.
            std::set<int> bills;
            for (const DetailRow& row : detail)
                if (row.tran_type == 'S')
                    bills.insert(row.order_no);
            statement.tordlst.assign(bills.begin(), bills.end());
            rows = agent_summary(detail);
        } else if (mode == Mode::Order)
            rows = order_summary(detail);
        else if (secondary)
            rows = secondary_summary(detail, mode == Mode::Sale);
        else if (mode == Mode::Sale)
            rows = sale_summary(detail, statement.strips());
        else
            rows = plain_summary(detail);
        if (mode != Mode::Agent)
            rows = in_name_order(std::move(rows));
    }
    if (statement.criteria.options.with_nil) {
        std::set<int> listed;
        for (const ProductRow& row : rows)
            listed.insert(row.item_code);
        std::vector<ProductRow> nil;
        for (const ProductEntry& entry : statement.criteria.products.rows) {
            // The insert fails both for products that already have a row and for repeated entries.
            // Aliases are passed over before it, so an alias does not use up the code of the entry
            // proper.
            if (entry.alias || !listed.insert(entry.item_code).second)
                continue;
            ProductRow& row = nil.emplace_back();
            row.item_code = entry.item_code;
            row.item_name = entry.item_name;
            row.packsize = entry.packsize;
            row.com_nm_cd = entry.com_nm_cd;
            row.prod_code = entry.prod_code;
        }
        // These rows follow the sorted ones in the order of the product list and are not merged in
        // by name.
        rows.insert(rows.end(), nil.begin(), nil.end());
    }
    for (ProductRow& row : rows)
        row.qnt_min_free = row.qnt - row.free_qnt;
    statement.tprsmr = std::move(rows);
}

} // namespace salesstmt
