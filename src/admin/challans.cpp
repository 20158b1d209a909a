#include "admin/carry.h"
#include "db/row_copy.h"
#include "db/rows/bsales.h"
#include "db/rows/bsales1.h"
#include "db/rows/c_order.h"
#include "db/rows/c_order1.h"
#include "db/rows/c_order2.h"
#include "db/rows/c_order4.h"
#include "db/rows/l_y_file.h"
#include "db/rows/narration.h"
#include "db/rows/oth_info.h"
#include "db/rows/purch_jewel.h"
#include "db/rows/pymt_mode.h"
#include "db/rows/rtl_sale.h"
#include "db/rows/ship_adr.h"
#include "db/rows/sl_cert.h"
#include "db/rows/than_detail.h"
#include "db/rows/vat_eff.h"
#include "db/transaction.h"

#include <functional>
#include <memory>
#include <set>

namespace admin {

namespace {

/// The challans among `keys` that rows hang on which a move would not bring along, each with the reason.
std::map<int, QString> challans_that_stay(db::Connection& db, const std::vector<int>& keys) {
    const db::Value challans = db::list(keys);
    const std::pair<const char*, std::string> checks[] = {
        {"a return inside it", "SELECT order_no FROM return1 WHERE salepur = 'J' AND order_no IN (?)"},
        {"a job card", "SELECT order_no FROM jcard WHERE order_no IN (?)"},
        {"serial numbers sold",
         "SELECT l.order_no FROM c_order1 l JOIN purch2 p ON p.p_rec_no = l.s_rec_no AND p.ent_type IN ('S', '4')"
         " WHERE l.order_no IN (?)"},
        // Coupons tie a sale to other sales of its year; a van line ties it to the load that it came from.
        {"its coupons", "SELECT src_rec_no FROM oth_info WHERE src_rec_no IN (?) AND ent_type = 'CUPN'"},
        {"its coupons", "SELECT trgt_ord FROM oth_info WHERE trgt_ord IN (?)"},
        {"serial numbers sold",
         "SELECT l.order_no FROM c_order1 l JOIN oth_info o ON o.src_rec_no = l.s_rec_no AND o.ent_type = 'SLSR'"
         " WHERE l.order_no IN (?)"},
        {"its van lines",
         "SELECT l.order_no FROM c_order1 l JOIN oth_info o ON o.data_code = l.s_rec_no AND o.ent_type = 'VAN'"
         " WHERE l.order_no IN (?)"},
    };
    std::map<int, QString> staying;
    for (const auto& [reason, sql] : checks)
        for (const int order_no : db.all<int>(sql, {challans}))
            staying.emplace(order_no, reason);
    const std::pair<const char*, const char*> line_rows[] = {{"order2", "s_rec_no"},
                                                             {"conv_stk", "s_rec_no"}};
    for (const auto& [table, column] : line_rows)
        for (const int order_no :
             db.all<int>(std::string("SELECT l.order_no FROM c_order1 l JOIN ") + table + " d ON d." +
                             column + " = l.s_rec_no WHERE l.order_no IN (?)",
                         {challans}))
            staying.emplace(order_no, "its line details");
    return staying;
}

/// The rows of one table that hang on the challans or lines that move, which go with them to their new keys.
template <db::Record Row>
class Hanging {
public:
    Hanging() = default;
    /// The rows whose `column` is one of `owners` and that meet `condition`.
    Hanging(db::Connection& from, const char* column, const std::string& condition, const db::Value& owners)
        : column_(column) {
        const db::Layout layout = Row::layout();
        const db::Field* owner = nullptr;
        for (const db::Field& field : layout.fields)
            if (field.name == column_)
                owner = &field;
        const db::Field* key = db::server_numbered(layout);
        renumbered_ = key && key->name != column_;
        for (Row& row : from.all<Row>("SELECT * FROM " + db::quoted(layout.table) + " WHERE " +
                                          db::quoted(column_) + " IN (?) AND " + condition,
                                      {owners}))
            rows_.emplace(static_cast<int>(db::stored_value(*owner, &row).integer()), std::move(row));
    }

    void copy(db::Connection& to, int from_key, int to_key) const {
        const auto [first, last] = rows_.equal_range(from_key);
        for (auto row = first; row != last; ++row)
            db::copy_row(to, row->second, {.new_key = renumbered_}, {{column_, to_key}});
    }

private:
    std::string column_;
    bool renumbered_ = false;
    std::multimap<int, Row> rows_;
};

/// Rows of a table by the key that they hang on.
template <class Row, class Key>
std::multimap<int, Row> by_owner(std::vector<Row> rows, Key owner) {
    std::multimap<int, Row> map;
    for (Row& row : rows)
        map.emplace(owner(row), std::move(row));
    return map;
}

void copy_narrations(Carry& carry, const std::multimap<std::pair<int, QString>, rows::Narration>& notes,
                     int from_key, int to_key, std::initializer_list<const char*> kinds) {
    for (const char* kind : kinds) {
        const auto [first, last] = notes.equal_range({from_key, kind});
        for (auto note = first; note != last; ++note)
            db::copy_row(carry.to, note->second, {.new_key = true}, {{"s_no", to_key}});
    }
}

/// The lines among `keys` that a serial's marker (`*$` and the line's key) may name.
std::vector<int> lines_with_markers(db::Connection& db, const std::vector<int>& keys) {
    const std::set<int> lines(keys.begin(), keys.end());
    std::set<int> named;
    for (const QString& serial : db.all<QString>(
             "SELECT DISTINCT serial_no FROM purch2 WHERE ent_type IN ('S', '4') AND serial_no LIKE '*$%'")) {
        qsizetype end = 2;
        while (end < serial.size() && end < 14 && serial[end] >= u'0' && serial[end] <= u'9')
            ++end;
        bool read = false;
        const int line = serial.mid(2, end - 2).toInt(&read);
        // A marker that does not read plainly may name any of them.
        if (!read || (end < serial.size() && serial[end] != u' '))
            return keys;
        if (lines.contains(line))
            named.insert(line);
    }
    return {named.begin(), named.end()};
}

/// Takes out what hangs on the sale lines `keys` as each line's delete trigger does, but in one statement for
/// each kind of row over all of them, in the trigger's order; the trigger then stands aside while the lines
/// go. The pack rows go first, while the draws still lead to their batches.
void clear_lines(db::Connection& db, const std::vector<int>& keys) {
    if (keys.empty())
        return;
    const db::Value lines = db::list(keys);
    const auto each = [&](std::initializer_list<const char*> statements) {
        for (const char* statement : statements)
            db.exec(statement, {lines});
    };
    each(
        {"DELETE FROM c_order4 WHERE s_rec_no IN (?)",
         // What the lines drew from batches goes back in one write a batch, each draw as the draws' trigger
         // gives it back: one of a retail bill in loose units of the line's box, at its places. The batches'
         // trigger then moves the items' totals and the twins by the difference.
         "UPDATE purch1 p JOIN (SELECT d.p_rec_no,"
         " SUM(IF(o.sale_type IN ('R', 'J'), ROUND(CAST(d.quantity AS DECIMAL(20,7)) / IF(l.boxsize = 0, 1,"
         " l.boxsize), 3), CAST(d.quantity AS DECIMAL(20,7)))) AS packs,"
         " SUM(IF(o.sale_type IN ('R', 'J'), ROUND(CAST(d.quantity AS DECIMAL(20,7)) * GREATEST(b.boxsize, 1)"
         " / IF(l.boxsize = 0, 1, l.boxsize), 4), CAST(d.quantity AS DECIMAL(20,7)) * GREATEST(b.boxsize, 1)))"
         " AS units"
         " FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no LEFT JOIN c_order o ON o.order_no ="
         " l.order_no JOIN purch1 b ON b.p_rec_no = d.p_rec_no"
         " WHERE d.rec_type = 'S' AND d.p_rec_no > 0 AND d.s_rec_no IN (?) GROUP BY d.p_rec_no) g"
         " ON g.p_rec_no = p.p_rec_no SET p.stock = p.stock + g.packs, p.stock1 = p.stock1 + g.units"});
    {
        const db::SessionFlag given_back(db, "stock_posted");
        db.exec("DELETE FROM c_order3 WHERE s_rec_no IN (?) AND rec_type = 'S' AND p_rec_no > 0", {lines});
    }
    // A draw on no batch gives back to its item through the trigger, where such draws count.
    each(
        {"DELETE FROM c_order3 WHERE s_rec_no IN (?) AND rec_type = 'S'",
         "DELETE FROM bsales1 WHERE s_rec_no IN (?)",
         // In a marker row p_rec_no is the key of a serial, not of a line.
         "DELETE FROM purch2 WHERE p_rec_no IN (?) AND ent_type IN ('S', '4') AND serial_no NOT LIKE '*$%'"});
    for (const int line : lines_with_markers(db, keys)) {
        db.exec("CALL release_serials('S', ?)", {line});
        db.exec("CALL release_serials('4', ?)", {line});
    }
    each(
        {"UPDATE oth_info link JOIN purch2 bought ON bought.pp_rec_no = link.data_code SET bought.stock = 'Y'"
         " WHERE link.src_rec_no IN (?) AND link.ent_type = 'SLSR'",
         "DELETE FROM vat_eff WHERE sorc_rec IN (?) AND data_type = 'S'",
         "DELETE FROM oth_info WHERE src_rec_no IN (?)"
         " AND (ent_type IN ('SLSR', 'SLOT', 'VEHI') OR ent_type = 'SLSC' AND src_type NOT IN ('R', 'O'))",
         "DELETE FROM narration WHERE s_no IN (?) AND ent_type IN ('RS', 'SV')",
         "DELETE FROM oth_info WHERE data_code IN (?) AND ent_type = 'VAN'",
         "DELETE split FROM order2 filled JOIN order2 split ON split.required = CONCAT('O', filled.o_rec_no)"
         " WHERE filled.s_rec_no IN (?)",
         "DELETE FROM order2 WHERE s_rec_no IN (?) AND required <> ''",
         "UPDATE order2 SET s_rec_no = 0 WHERE s_rec_no IN (?)",
         "DELETE FROM purch_jewel WHERE p_rec_no IN (?) AND rec_type = 'S'",
         "DELETE FROM than_detail WHERE s_rec_no IN (?)",
         "DELETE FROM conv_stk WHERE s_rec_no IN (?) AND s_rec_no <> 0 AND etype <> 'R'"});
}

} // namespace

namespace {

/// The challans that move and all that hangs on them, as the year before held them.
struct MovingChallans {
    std::vector<std::pair<rows::COrder, int>> challans; ///< each with its place among the day's challans
    std::multimap<int, rows::Bsales> billed;
    std::multimap<int, rows::COrder2> dispatch;
    std::multimap<int, rows::COrder1> lines;
    std::multimap<int, rows::Bsales1> billed_lines;
    std::multimap<int, rows::COrder3> draws;
    std::multimap<std::pair<int, QString>, rows::Narration> notes;
    Hanging<rows::ShipAdr> addresses;
    Hanging<rows::SlCert> certificates;
    Hanging<rows::RtlSale> counter_sales;
    Hanging<rows::PymtMode> payment_modes;
    Hanging<rows::COrder4> packs;
    Hanging<rows::ThanDetail> lengths;
    Hanging<rows::VatEff> tax_effects;
    Hanging<rows::OthInfo> details;
    Hanging<rows::OthInfo> line_details;
    Hanging<rows::PurchJewel> jewellery;
};

/// Writes the moved challans into the receiving year, dated its first day, and keeps their draws for
/// `change_p_rec`.
void write_challans(Carry& carry, const MovingChallans& moving) {
    const QDate first_day = carry.to_settings.period().from;
    for (const auto& [challan, position] : moving.challans) {
        // A sale header posts its amounts when they change, so it goes in without them.
        const int order_no =
            db::copy_row(carry.to, challan, {.new_key = true, .without_tag = true},
                         {{"s_no", position}, {"date", first_day}, {"total", 0}, {"cash", 0}});
        carry.to.update("c_order", {{"total", challan.total}, {"cash", challan.cash}}, "order_no = ?",
                        {order_no});
        for (auto [row, end] = moving.billed.equal_range(challan.order_no); row != end; ++row)
            db::copy_twin(carry.to, row->second, order_no, {.without_tag = true}, {{"date", first_day}});
        for (auto [row, end] = moving.dispatch.equal_range(challan.order_no); row != end; ++row)
            db::copy_row(carry.to, row->second, {}, {{"order_no", order_no}});
        copy_narrations(carry, moving.notes, challan.order_no, order_no, {"SP", "SL"});
        moving.addresses.copy(carry.to, challan.order_no, order_no);
        moving.certificates.copy(carry.to, challan.order_no, order_no);
        moving.counter_sales.copy(carry.to, challan.order_no, order_no);
        moving.payment_modes.copy(carry.to, challan.order_no, order_no);
        moving.details.copy(carry.to, challan.order_no, order_no);

        for (auto [line, end] = moving.lines.equal_range(challan.order_no); line != end; ++line) {
            const int s_rec_no = db::copy_row(carry.to, line->second, {.new_key = true, .without_tag = true},
                                              {{"order_no", order_no}, {"p_rec_no", 0}});
            for (auto [row, last] = moving.billed_lines.equal_range(line->second.s_rec_no); row != last;
                 ++row)
                db::copy_twin(carry.to, row->second, s_rec_no, {.without_tag = true},
                              {{"order_no", order_no}, {"p_rec_no", 0}});
            copy_narrations(carry, moving.notes, line->second.s_rec_no, s_rec_no, {"RS", "SV"});
            moving.packs.copy(carry.to, line->second.s_rec_no, s_rec_no);
            moving.lengths.copy(carry.to, line->second.s_rec_no, s_rec_no);
            moving.tax_effects.copy(carry.to, line->second.s_rec_no, s_rec_no);
            moving.line_details.copy(carry.to, line->second.s_rec_no, s_rec_no);
            moving.jewellery.copy(carry.to, line->second.s_rec_no, s_rec_no);
            for (auto [draw, last] = moving.draws.equal_range(line->second.s_rec_no); draw != last; ++draw) {
                rows::COrder3 moved_draw = draw->second;
                moved_draw.s_rec_no = s_rec_no;
                carry.moved_draws.push_back(moved_draw);
            }
        }
    }
}

} // namespace

// The challans of the last day that have no bill move into the receiving year, dated its first day. One
// that has rows which the move would not bring along stays, and is named at the end. They leave the year
// before at once, so that every later reading there is without them, and go into the receiving year when the
// function given back is called; none is given back when none moves.
std::function<void()> take_out_challans(Carry& carry) {
    const QDate last_day = carry.from_settings.period().to;
    const std::vector<rows::COrder> challans = carry.from.all<rows::COrder>(
        "SELECT * FROM c_order WHERE date = ? AND bill_no = '' ORDER BY order_no", {last_day});
    if (challans.empty())
        return {};
    std::vector<int> keys;
    for (const rows::COrder& challan : challans)
        keys.push_back(challan.order_no);
    const std::map<int, QString> staying = challans_that_stay(carry.from, keys);

    // Only the challans that move are read whole.
    const auto moving = std::make_shared<MovingChallans>();
    std::vector<int> moved;
    for (int position = 1; const rows::COrder& challan : challans) {
        if (const auto stays = staying.find(challan.order_no); stays != staying.end())
            carry.left_out << QString("Challan S.No. %1 of %2 stays in the old year: it has %3")
                                  .arg(challan.s_no)
                                  .arg(last_day.toString("dd/MM/yyyy"), stays->second);
        else {
            moving->challans.emplace_back(challan, position);
            moved.push_back(challan.order_no);
        }
        ++position;
    }
    if (moved.empty())
        return {};
    db::Connection& from = carry.from;
    const db::Value challan_keys = db::list(moved);
    moving->billed =
        by_owner(from.all<rows::Bsales>("SELECT * FROM bsales WHERE order_no IN (?)", {challan_keys}),
                 [](const rows::Bsales& row) { return row.order_no; });
    moving->dispatch =
        by_owner(from.all<rows::COrder2>("SELECT * FROM c_order2 WHERE order_no IN (?)", {challan_keys}),
                 [](const rows::COrder2& row) { return row.order_no; });
    moving->lines =
        by_owner(from.all<rows::COrder1>("SELECT * FROM c_order1 WHERE order_no IN (?) ORDER BY s_rec_no",
                                         {challan_keys}),
                 [](const rows::COrder1& row) { return row.order_no; });
    std::vector<int> moved_lines;
    for (const auto& [challan, position] : moving->challans)
        for (auto [line, end] = moving->lines.equal_range(challan.order_no); line != end; ++line)
            moved_lines.push_back(line->second.s_rec_no);
    const db::Value line_list = db::list(moved_lines);
    moving->billed_lines =
        by_owner(from.all<rows::Bsales1>("SELECT * FROM bsales1 WHERE s_rec_no IN (?)", {line_list}),
                 [](const rows::Bsales1& row) { return row.s_rec_no; });
    moving->draws = by_owner(
        from.all<rows::COrder3>(
            "SELECT * FROM c_order3 WHERE s_rec_no IN (?) AND rec_type = 'S' ORDER BY auto_id", {line_list}),
        [](const rows::COrder3& row) { return row.s_rec_no; });
    for (rows::Narration& note :
         from.all<rows::Narration>("SELECT * FROM narration WHERE (ent_type IN ('SP', 'SL') AND s_no IN (?))"
                                   " OR (ent_type IN ('RS', 'SV') AND s_no IN (?)) ORDER BY auto_id",
                                   {challan_keys, line_list}))
        moving->notes.emplace(std::pair{note.s_no, note.ent_type}, std::move(note));
    moving->addresses = Hanging<rows::ShipAdr>(from, "sorc_rec", "sorc_type = 'S'", challan_keys);
    moving->certificates = Hanging<rows::SlCert>(from, "order_no", "TRUE", challan_keys);
    moving->counter_sales = Hanging<rows::RtlSale>(from, "order_no", "TRUE", challan_keys);
    moving->payment_modes = Hanging<rows::PymtMode>(from, "order_no", "TRUE", challan_keys);
    moving->packs = Hanging<rows::COrder4>(from, "s_rec_no", "TRUE", line_list);
    moving->lengths = Hanging<rows::ThanDetail>(from, "s_rec_no", "TRUE", line_list);
    moving->tax_effects = Hanging<rows::VatEff>(from, "sorc_rec", "data_type = 'S'", line_list);
    // The details of a sale and of its lines, told apart by their kinds as the sale's delete rules tell them.
    moving->details =
        Hanging<rows::OthInfo>(from, "src_rec_no",
                               "(src_type = 'S' AND ent_type NOT IN ('SLSC', 'SLSR', 'SLOT', 'VEHI')"
                               " OR ent_type IN ('SLTR', 'SLRF', 'SLDR', 'SLMR', 'SLD1', 'SLD2', 'RSDT'))",
                               challan_keys);
    moving->line_details = Hanging<rows::OthInfo>(
        from, "src_rec_no",
        "(ent_type IN ('SLOT', 'VEHI') OR ent_type = 'SLSC' AND src_type NOT IN ('R', 'O'))", line_list);
    moving->jewellery = Hanging<rows::PurchJewel>(from, "p_rec_no", "rec_type = 'S'", line_list);

    // Their rows go with them, and their draws give their quantities back to the batches of the old year.
    // What was paid on them there goes with them too: the copies keep their paid figures, so the splits
    // against them stay as they stand and turn into no advance that the year's carry would bring again.
    clear_lines(from, moved_lines);
    {
        const db::SessionFlag cleared(from, "lines_cleared");
        const db::SessionFlag paid_with_them(from, "splits_follow");
        from.exec("DELETE FROM c_order WHERE order_no IN (?)", {challan_keys});
    }
    return [&carry, moving] { write_challans(carry, *moving); };
}

void cary_chalan(Carry& carry) { take_out_challans(carry)(); }

// The moved challans draw again, each draw on the opening line made for its batch, or on no batch when that
// got none.
void change_p_rec(Carry& carry) {
    std::map<int, int> opening_lines;
    for (const rows::LYFile& link :
         carry.to.all<rows::LYFile>("SELECT * FROM l_y_file WHERE ent_type = 'P1'"))
        opening_lines.emplace(link.l_y_code, link.curr_rec);
    db::BulkCopyOf<rows::COrder3> draws(carry.to, {.new_key = true}, {"p_rec_no"});
    for (const rows::COrder3& draw : carry.moved_draws) {
        const auto line = opening_lines.find(draw.p_rec_no);
        draws.add(draw, {line == opening_lines.end() ? 0 : line->second});
    }
    draws.finish();
    carry.moved_draws.clear();
}

} // namespace admin
