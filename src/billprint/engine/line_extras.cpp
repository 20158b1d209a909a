/*
 * Collects the serial numbers and cloth pieces of a document's lines in a few batched queries,
 * then answers for each line from memory. The reading step fills one LineExtras, and the two
 * lookup functions take it as const without going back to the database. Pointer rows and links
 * have to be read before the rows bought, because their keys make up the list for that query.
 */
#include "billprint/engine/line_extras.h"

#include "db/connection.h"

namespace billprint {

namespace {

struct LinkedSerial {
    int src_rec_no = 0;
    int data_code = 0;
};
DB_ROW(LinkedSerial, src_rec_no, data_code)

struct PieceRow {
    int s_rec_no = 0;
    int than = 0;
    Decimal mtr;
};
DB_ROW(PieceRow, s_rec_no, than, mtr)

QString pointer_to(int key) { return "*$" + QString::number(key); }

/// Whether a sale's serial row points to the line of `key`: its first 8 characters, or the whole pointer
/// where the key is longer, read "*$" and the key. A digit straight after a pointer that fills those
/// characters belongs to a longer key, so line 123456 does not take the serials of line 1234567.
bool points_to(const rows::Purch2& row, int key) {
    // For key 12 the window is 8, so text after "*$12" within the first eight characters may only
    // be blanks. For key 123456 the pointer fills the window, and "*$1234567" is refused because
    // its ninth character is a digit.
    const QString pointer = pointer_to(key);
    const qsizetype window = std::max<qsizetype>(8, pointer.size());
    if (row.serial_no.left(window).trimmed() != pointer)
        return false;
    return pointer.size() < window || row.serial_no.size() <= window || !row.serial_no[window].isDigit();
}

/// A serial recorded on the pointer, or else on the row bought; none when both are empty.
std::optional<QString> either(const QString& recorded, const QString& bought) {
    if (!recorded.trimmed().isEmpty())
        return recorded.trimmed();
    if (!bought.trimmed().isEmpty())
        return bought.trimmed();
    return std::nullopt;
}

} // namespace

// Each block runs only when its part is wanted and has keys, so a document without serials or
// pieces costs no query and gives an empty result.
LineExtras read_line_extras(db::Connection& db, const ExtrasWanted& wanted) {
    LineExtras extras;
    if (!wanted.serial_keys.empty()) {
        // Rows read by their first 8 characters; `points_to` keeps those of the lines' own keys.
        std::vector<QString> pointers;
        for (const int key : wanted.serial_keys)
            pointers.push_back(pointer_to(key).left(8));
        db.each<rows::Purch2>("SELECT * FROM purch2 WHERE ent_type IN ('S', '4') AND serial_no LIKE '*$%' "
                              "AND TRIM(LEFT(serial_no, 8)) IN (?) ORDER BY pp_rec_no",
                              {db::list(pointers)},
                              [&](const rows::Purch2& row) { extras.pointers.push_back(row); });
    }
    std::vector<int> lines = wanted.serial_columns ? wanted.sale_keys : std::vector<int>{};
    if (wanted.serial_columns)
        lines.insert(lines.end(), wanted.note_keys.begin(), wanted.note_keys.end());
    if (!lines.empty()) {
        db.each<LinkedSerial>("SELECT src_rec_no, data_code FROM oth_info WHERE ent_type = 'SLSR' "
                              "AND src_rec_no IN (?) ORDER BY auto_id",
                              {db::list(lines)}, [&](const LinkedSerial& row) {
                                  // When a line has several links, emplace keeps the first by
                                  // auto_id.
                                  extras.linked.emplace(row.src_rec_no, row.data_code);
                              });
        // A pointer row names the purchase row that it points to by `P_REC_NO`: it is no serial of a sale
        // line that happens to have that number.
        db.each<rows::Purch2>("SELECT * FROM purch2 WHERE ent_type IN ('S', '2', '4') AND p_rec_no IN (?) "
                              "AND serial_no NOT LIKE '*$%' ORDER BY pp_rec_no",
                              {db::list(lines)},
                              [&](const rows::Purch2& row) { extras.own[row.p_rec_no].push_back(row); });
    }
    std::vector<int> bought;
    for (const auto& row : extras.pointers)
        bought.push_back(row.p_rec_no);
    for (const auto& [line, code] : extras.linked)
        bought.push_back(code);
    if (!bought.empty())
        db.each<rows::Purch2>("SELECT * FROM purch2 WHERE ent_type IN ('P', '2') AND pp_rec_no IN (?)",
                              {db::list(bought)},
                              [&](const rows::Purch2& row) { extras.bought.emplace(row.pp_rec_no, row); });
    if (wanted.pieces && !wanted.sale_keys.empty())
        db.each<PieceRow>(
            "SELECT s_rec_no, than, mtr FROM than_detail WHERE s_rec_no IN (?) ORDER BY t_rec_no",
            {db::list(wanted.sale_keys)}, [&](const PieceRow& row) {
                extras.pieces[row.s_rec_no].push_back({row.than, row.mtr});
            });
    return extras;
}

// The lists are built from the 'S' pointers, each adding one entry to every list, so equal
// positions belong together. When '4' pointers exist too, the second serials come from them alone,
// and that list may differ in length from count().
SerialLists proc_serial(const LineExtras& extras, int key) {
    SerialLists lists;
    const auto bought = [&](const rows::Purch2& pointer, char kind) -> const rows::Purch2* {
        const auto found = extras.bought.find(pointer.p_rec_no);
        return found != extras.bought.end() && found->second.ent_type == kind ? &found->second : nullptr;
    };
    bool seconds = false;
    for (const auto& pointer : extras.pointers) {
        if (!points_to(pointer, key))
            continue;
        if (pointer.ent_type == '4') {
            seconds = true;
            continue;
        }
        // The blank row stands in when no 'P' row is found, so only serials recorded on the
        // pointer remain and the other entries hold no value.
        static const rows::Purch2 none;
        const rows::Purch2& row = bought(pointer, 'P') ? *bought(pointer, 'P') : none;
        lists.serial.push_back(either(pointer.serial_no1, row.serial_no));
        lists.serial2.push_back(either(pointer.serial_no2, row.serial_no2));
        lists.battery.push_back(either(pointer.serial_no3, row.serial_no3));
        lists.charger.push_back(either(pointer.serial_no4, row.serial_no4));
    }
    // Pointers of type '4' alone give nothing: without an 'S' pointer all four lists are empty.
    if (lists.serial.empty())
        return {};
    if (seconds) {
        lists.serial2.clear();
        for (const auto& pointer : extras.pointers)
            if (pointer.ent_type == '4' && points_to(pointer, key)) {
                const auto* row = bought(pointer, '2');
                // The second serial is the serial_no of the '2' row itself. A missing row still
                // adds an entry, which keeps the later ones in place.
                lists.serial2.push_back(row ? std::optional(row->serial_no.trimmed()) : std::nullopt);
            }
    }
    return lists;
}

SerialCursors fetch_serial(const LineExtras& extras, int key, bool note_line, int serial_mth) {
    SerialCursors cursors;
    for (auto& cursor : cursors)
        cursor.open = true;
    const auto own = extras.own.find(key);
    static const std::vector<rows::Purch2> none;
    const auto& rows = own == extras.own.end() ? none : own->second;
    const auto of_kind = [&](std::initializer_list<char> kinds) {
        std::vector<const rows::Purch2*> found;
        for (const auto& row : rows)
            if (std::find(kinds.begin(), kinds.end(), row.ent_type) != kinds.end())
                found.push_back(&row);
        return found;
    };
    const auto first_serial = [](const rows::Purch2& row) {
        return row.serial_no.trimmed().isEmpty() ? row.serial_no1.trimmed() : row.serial_no.trimmed();
    };

    // A link takes precedence over the line's own 'S' rows, even when it leads to no 'P' row; the
    // first cursor is then open but has no values.
    if (const auto linked = extras.linked.find(key); linked != extras.linked.end()) {
        const auto bought = extras.bought.find(linked->second);
        if (bought != extras.bought.end() && bought->second.ent_type == 'P')
            cursors[0].values.push_back(first_serial(bought->second));
    } else {
        // A sale line leaves out rows with both serials blank, while a note line keeps them as
        // blank values.
        for (const auto* row : of_kind({'S'}))
            if (note_line || !row->serial_no.trimmed().isEmpty() || !row->serial_no1.trimmed().isEmpty())
                cursors[0].values.push_back(first_serial(*row));
    }

    auto seconds = of_kind({'2', '4'});
    // With method 2, or when a sale line has no '2' or '4' rows, second serials come from its 'S'
    // rows; a note line has no such fallback.
    if (!note_line && (serial_mth == 2 || seconds.empty()))
        seconds = of_kind({'S'});
    for (const auto* row : seconds)
        cursors[1].values.push_back(row->serial_no2.trimmed());

    if (note_line) {
        // Closed differs from open and empty: a note line has no battery or charger cursor to
        // read.
        cursors[2].open = cursors[3].open = false;
    } else {
        for (const auto* row : of_kind({'S'})) {
            cursors[2].values.push_back(row->serial_no3.trimmed());
            cursors[3].values.push_back(row->serial_no4.trimmed());
        }
    }
    return cursors;
}

} // namespace billprint
