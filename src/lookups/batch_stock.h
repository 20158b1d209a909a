#pragma once

#include "core/decimal.h"
#include "session/codes.h"

#include <QDate>

#include <optional>
#include <set>
#include <vector>

struct Year;

namespace lookups {

/// The letters of a stock row's `ent_type`. A serial's row has the kind of its serial there instead.
namespace stock_mark {
inline constexpr char good = 'A';
inline constexpr char expired = 'B';
inline constexpr char taken_back = 'D';
} // namespace stock_mark

/// Stock that a document line can draw on: a purchase line, several merged into one, or one serial.
struct StockRow {
    int p_rec_no = 0;  ///< the purchase line; 0 in a merged row
    int p1_rec_no = 0; ///< the line on which a merged row draws
    int pp_rec_no = 0; ///< the serial
    int s_rec_no = 0;  ///< the line of the van's load
    int pno = 0;       ///< the purchase, or the conversion
    char rec_type = ' ';
    char ent_type = ' ';

    int ledcode = 0; ///< the supplier
    QString invno;
    QDate invsedt;  ///< the invoice's date
    QDate invrcvdt; ///< the day the goods came
    Decimal pur_qty;
    Decimal pur_rate;

    QString batch;
    QString exp_dt;
    QString item_descr;
    Decimal mrp;
    char incl_tax = ' ';
    Decimal wh_sl_rate, sale_pri_2, case_rate;

    Decimal stock, stock1, bcase_stk; ///< in packs, loose units and cases
    QString stock2;                   ///< the loose stock as shown, in a sale of loose units
    int boxsize = 0;

    int godown_no = 0;
    QString god_us_cd;     ///< the godown's short code
    bool god_lock = false; ///< the godown may not sell
    bool locked = false;
    bool billing = false; ///< it is on side B too

    QString serial_no, serial_no2, serial_no3, serial_no4;
    QString engine_no, chasis_no, battery, colour; ///< of a vehicle

    bool is_taken_back() const { return rec_type == taken_back_batch; }
};

/// What is left in a van of one line of its load.
struct VanStock {
    int p_rec_no = 0;
    int s_rec_no = 0;
    Decimal stock_qnt = {};
    Decimal bcase_stk = {};
};

/// Who asks for the stock of which item.
struct StockRequest {
    int item_code = 0;
    QDate date = {}; ///< of the document
    SaleType sale_type = SaleType::Ordinary;
    int bill_level = 0;                            ///< at 1, side A offers the unbilled lines too
    bool second_rate = false;                      ///< merged rows go by `sale_pri_2`
    bool by_line = false;                          ///< only what was taken back is merged
    int br_code = 0;                               ///< one branch, or 0 for all
    int ledcode = 0;                               ///< one supplier, or 0 for all
    std::set<int> serials_taken = {};              ///< the `pp_rec_no` of those already on the document
    std::optional<std::vector<VanStock>> van = {}; ///< offered in place of the godowns' stock
};

/// The item's options on which the entry of its line depends.
struct ItemOptions {
    bool cum_stk = false; ///< its lines are merged
    char prd_type = ' ';
    char exp_type = ' ';
    int serial_mth = 0;
    bool ask_serial = false, ask_2_srl = false, ask_battery_serial = false, ask_charger_serial = false;
    bool seperate_serial = false;
    bool ask_detail = false;
    bool expiry = false; ///< it carries expiry dates

    /// Whether each unsold serial is a row.
    bool lists_serials() const { return ask_serial && serial_mth == 1; }
};

/// What `prepare_stock` finds.
struct BatchStock {
    ItemOptions item;
    std::vector<StockRow> rows;
};

/// An item's stock in the order that the company chose, less what the unsaved lines of any sale window hold.
BatchStock prepare_stock(const Year& year, const StockRequest& request);

/// Loose units, then the same as packs and the rest: 25 at 10 a pack is "   25.00/2.05".
QString loose_stock_text(Decimal units, int boxsize);

} // namespace lookups
