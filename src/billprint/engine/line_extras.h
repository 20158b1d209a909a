#pragma once

#include "core/decimal.h"
#include "db/rows/purch2.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace billprint {

/// The serial numbers of one item line (`DSERIAL`, `DSERIAL2`, `DBATTERY`, `DCHARGER`); an entry may hold
/// no value.
struct SerialLists {
    std::vector<std::optional<QString>> serial, serial2, battery, charger;
    int count() const { return static_cast<int>(serial.size()); } ///< `MSRL_CNT`
};

/// A line's serial cursor (`TSERIAL1` to `TSERIAL4`): the values of its rows and the row it stands on.
struct SerialCursor {
    bool open = false;
    std::vector<QString> values;
    std::size_t at = 0;
};

/// The four serial cursors of a line: serial, second serial, battery and charger.
using SerialCursors = std::array<SerialCursor, 4>;

/// One cloth piece entry of a sale line: so many pieces of so many metres.
struct Piece {
    int count = 0;
    Decimal metres;
};

/// The serial rows and the cloth pieces of a document's lines, read once for the document.
struct LineExtras {
    std::vector<rows::Purch2> pointers;           ///< rows 'S' and '4' that point at a bought serial
    std::map<int, rows::Purch2> bought;           ///< the bought rows 'P' and '2' they point at, by key
    std::map<int, std::vector<rows::Purch2>> own; ///< rows 'S', '2' and '4' by the line that they are on
    std::map<int, int> linked;                    ///< a line's serial linked through `OTH_INFO` "SLSR"
    std::map<int, std::vector<Piece>> pieces;     ///< a sale line's cloth pieces, by its key

    bool empty() const { return pointers.empty() && own.empty() && linked.empty() && pieces.empty(); }
};

/// What of a document's lines to read: the keys whose items ask for serials, the keys of the sale's own
/// lines and of the note lines printed with it (for the serial columns), and whether the format prints
/// cloth pieces.
struct ExtrasWanted {
    std::vector<int> serial_keys;
    std::vector<int> sale_keys;
    std::vector<int> note_keys;
    bool serial_columns = false;
    bool pieces = false;
};

LineExtras read_line_extras(db::Connection& db, const ExtrasWanted& wanted);

/// The serial lists of a line by its key (`proc_serial`): one entry for each row that points at a serial
/// bought, with the serials recorded on the pointer or else on the row bought.
SerialLists proc_serial(const LineExtras& extras, int key);

/// The serial cursors of a line (`fetch_serial`): a sale's own line by its key with the item's serial method,
/// or a note line printed inside the sale.
SerialCursors fetch_serial(const LineExtras& extras, int key, bool note_line, int serial_mth);

} // namespace billprint
