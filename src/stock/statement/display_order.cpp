/*
 * Sorts the rows through one small key each, then moves the rows to match. The leading name, cut
 * to the order's number of letters, is the group's or the company's, and its code follows it.
 */
#include "stock/statement/run.h"

#include <algorithm>

namespace stock {
namespace {

/// The codes keep apart the companies and items whose names begin alike.
struct SortKey {
    QString group_name;
    int group_code;
    DataType data_type;
    QString prod_code, name, packsize;
    int item_code;
    PrdType prd_type;
    QString batch;
    // Index in the unsorted list: it breaks the last ties, so equal rows keep their order, and
    // tells `arrange` where each row comes from.
    std::size_t position;

    auto tied() const {
        return std::tie(group_name, group_code, data_type, prod_code, name, packsize, item_code, prd_type,
                        batch, position);
    }
};

/// Moves the rows, which are large, into the order of their keys without a second list of them.
void arrange(std::vector<StatementRow>& rows, std::vector<SortKey>& keys) {
    for (std::size_t start = 0; start < rows.size(); ++start) {
        std::size_t place = start;
        // Follows one cycle: positions 2, 0, 1 swap rows 0 and 2, then 2 and 1. Each place passed
        // gets its own index, so later starts skip it.
        for (; keys[place].position != start; place = std::exchange(keys[place].position, place))
            std::swap(rows[place], rows[keys[place].position]);
        keys[place].position = place;
    }
}

} // namespace

void sort_rows(const Run& run, std::vector<StatementRow>& rows, DisplayOrder order) {
    const auto& ask = run.year.settings.ask;
    // Otherwise every key's `prod_code` is empty and decides nothing.
    const bool by_code = ask.ask_prd_cd == 'Y' && ask.prod_srch_on == 'C';
    const bool under_second_group =
        order.by_group_name && run.options.group_type != GroupType::CompanyAsGroup;

    std::vector<SortKey> keys;
    keys.reserve(rows.size());
    for (const StatementRow& row : rows)
        keys.push_back({(order.by_group_name ? row.first_com : row.compname).left(order.group_letters),
                        under_second_group ? row.under2 : row.compcode, row.data_type,
                        by_code ? row.prod_code : QString(), row.item_name.left(order.name_letters).toUpper(),
                        row.packsize, row.item_code, row.prd_type, row.batch, keys.size()});
    std::ranges::sort(keys, {}, &SortKey::tied);
    arrange(rows, keys);
}

} // namespace stock
