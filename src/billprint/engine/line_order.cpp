/*
 * Turns lines into a print order by giving each one a sort key and sorting their places, while the
 * lines themselves stay where they are. Sales and notes share the sorting and the names, but
 * differ in the numbers that go into the key.
 */
#include "billprint/engine/line_order.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace billprint {

namespace {

/// A name as the order compares it: blank-padded text in byte order, so trailing blanks do not count.
QByteArray key_of(const QString& name) {
    QByteArray bytes = name.toUtf8();
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

/// The names part of an order, or nothing for the orders by number.
std::vector<QByteArray> names_of(const ItemPlace& place, ItemOrder order) {
    // Names run from the outer group inwards, so an item's name decides only between lines of the
    // same groups.
    switch (order) {
    case ItemOrder::Item: return {key_of(place.item_name)};
    case ItemOrder::GroupItem: return {key_of(place.under), key_of(place.item_name)};
    case ItemOrder::MainGroupGroupItem:
        return {key_of(place.main_under), key_of(place.under), key_of(place.item_name)};
    case ItemOrder::MainGroupItem: return {key_of(place.main_under), key_of(place.item_name)};
    case ItemOrder::SecondGroupMain: return {key_of(place.main_under)};
    default: return {};
    }
}

template <class Line, class Key>
std::vector<std::size_t> sorted(const std::vector<Line>& lines, Key key) {
    // Lines named C, A, B give {1, 2, 0}: the first entry is the place of the line printed first.
    std::vector<std::size_t> places(lines.size());
    std::iota(places.begin(), places.end(), 0);
    std::stable_sort(places.begin(), places.end(),
                     [&](std::size_t a, std::size_t b) { return key(lines[a]) < key(lines[b]); });
    return places;
}

} // namespace

ItemOrder item_order_of(int stored) {
    // The cast relies on enumerators numbered as stored: 5 gives MainGroupItem, 8 gives Entered.
    return stored >= 2 && stored <= 7 ? static_cast<ItemOrder>(stored) : ItemOrder::Entered;
}

std::vector<std::size_t> sale_line_order(const std::vector<Placed<rows::COrder1>>& lines, ItemOrder order) {
    return sorted(lines, [order](const Placed<rows::COrder1>& line) {
        // Orders by item names put 0 for porder, so lines with equal names stay in the order they
        // came in.
        const bool second = order == ItemOrder::SecondGroup || order == ItemOrder::SecondGroupMain;
        return std::tuple(second ? line.place.under2 : 0, names_of(line.place, order),
                          order == ItemOrder::Entered || second ? line.row.porder : 0);
    });
}

std::vector<std::size_t> note_line_order(const std::vector<Placed<rows::Return2>>& lines, ItemOrder order) {
    // The second-group orders are left out here, so notes fall back to rt_rec_no, which also
    // settles equal names.
    const bool by_names = order == ItemOrder::Item || order == ItemOrder::GroupItem ||
                          order == ItemOrder::MainGroupGroupItem || order == ItemOrder::MainGroupItem;
    return sorted(lines, [&](const Placed<rows::Return2>& line) {
        return std::tuple(by_names ? names_of(line.place, order) : std::vector<QByteArray>{},
                          line.row.rt_rec_no);
    });
}

} // namespace billprint
