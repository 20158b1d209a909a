#include "samples/random_run.h"

#include "core/dates.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/groups.h"
#include "db/transaction.h"
#include "masters/accounts/head/opening.h"
#include "masters/items/item_corrections.h"
#include "notes/note.h"
#include "posting/adjustment/adjustment.h"
#include "samples/store.h"
#include "session/year.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stockreports/exceptions/self_breakage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <set>

namespace samples {
namespace {

/// Bills come up more often than the rest, since the rest hangs on them.
constexpr std::array kinds{Kind::Sale,         Kind::Sale,           Kind::Sale,
                           Kind::Sale,         Kind::Purchase,       Kind::Purchase,
                           Kind::Purchase,     Kind::OpeningStock,   Kind::SaleReturn,
                           Kind::ReturnInSale, Kind::PurchaseReturn, Kind::CustomerBreakage,
                           Kind::DamageReturn, Kind::SelfBreakage,   Kind::CompanyNote,
                           Kind::PartyNote,    Kind::Payment,        Kind::Receipt,
                           Kind::Voucher,      Kind::Transfer,       Kind::Conversion};

bool is_with_supplier(Kind kind) {
    return kind == Kind::Purchase || kind == Kind::PurchaseReturn || kind == Kind::DamageReturn ||
           kind == Kind::CompanyNote || kind == Kind::Payment;
}

/// A draw with the item of its outgoing line, transfer or conversion.
struct Drawn {
    int auto_id = 0;
    int item_code = 0;
};
DB_ROW(Drawn, auto_id, item_code)

std::string name_of(const Saved& saved) {
    return "document " + std::to_string(saved.key) + " of kind " +
           std::to_string(static_cast<int>(saved.kind));
}

/// Whether a sale is stored as a retail bill.
bool is_retail_bill(db::Connection& db, int bill) {
    return db.exists("SELECT 1 FROM c_order WHERE order_no = ? AND sale_type = 'R'", {bill});
}

/// Whether goods were returned beside a sale, in a return of their own.
bool has_goods_returned_beside(db::Connection& db, int bill) {
    return db.exists(
        "SELECT 1 FROM return1 r JOIN return2 l ON l.return_no = r.return_no WHERE r.salepur = 'J' "
        "AND r.order_no = ? AND NOT r.with_bill <=> 'Y' AND l.salepur = 'R'",
        {bill});
}

bool is_among(const std::vector<int>& codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

/// A batch that a godown move made, with the day of that move and the whole packs that it holds.
struct MadeBatch {
    int p_rec_no = 0;
    int item_code = 0;
    QDate moved;
    int packs = 0;
};
DB_ROW(MadeBatch, p_rec_no, item_code, moved, packs)

/// A godown move's row and the whole packs it moved.
struct MovedQuantity {
    int t_rec_no = 0;
    int quantity = 0;
};
DB_ROW(MovedQuantity, t_rec_no, quantity)

/// A purchase line and its purchase.
struct MovedLine {
    int p_rec_no = 0;
    int pno = 0;
};
DB_ROW(MovedLine, p_rec_no, pno)

struct BoughtLine {
    int p_rec_no = 0;
    int pno = 0;
    int quantity = 0;
};
DB_ROW(BoughtLine, p_rec_no, pno, quantity)

/// The bought lines of the kept purchases whose keys are its one parameter.
const char* const bought_lines =
    "SELECT p_rec_no, pno, CAST(quantity AS SIGNED) AS quantity FROM purch1 WHERE pno IN (?) AND "
    "rec_type NOT IN ('O', 'T', 'G', 'J') ORDER BY p_rec_no";

/// The stock settings that the triggers post by.
struct StockSettings {
    int stk_ded_mth = 0;
    QString adj_est_sl_pur;
};
DB_ROW(StockSettings, stk_ded_mth, adj_est_sl_pur)

/// A line that names a batch number, by its key.
struct NumberedLine {
    int key = 0;
    QString batch;
};
DB_ROW(NumberedLine, key, batch)

/// A bought line's batch number and printed price, with its purchase.
struct PricedNumber {
    int pno = 0;
    int item_code = 0;
    QString batch;
    Decimal mrp;
};
DB_ROW(PricedNumber, pno, item_code, batch, mrp)

/// The number typed otherwise, as another program's clerk may type it: `how` from 1 to 100 picks small
/// letters, the case turned with blanks after it, blanks after it alone, or a blank after its first letters,
/// which makes it another number. It stays within the column's twelve places.
QString in_other_letters(const QString& batch, int how, int blanks) {
    const QString number = batch.trimmed();
    QString typed;
    if (how <= 35) {
        typed = number.toLower();
    } else if (how <= 65) {
        for (const QChar c : number)
            typed += c.isUpper() ? c.toLower() : c.toUpper();
        typed += QString(blanks, u' ');
    } else if (how <= 85) {
        typed = number + QString(blanks, u' ');
    } else {
        qsizetype letters = 0;
        while (letters < number.size() && number[letters].isLetter())
            ++letters;
        typed = letters > 0 && letters < number.size() ? number.left(letters) + u' ' + number.mid(letters)
                                                       : number.toLower();
    }
    return typed.left(12);
}

/// A batch in stock, and the day its goods came.
struct HeldBatch {
    int p_rec_no = 0;
    int item_code = 0;
    int packs = 0;
    QDate arrived;
};
DB_ROW(HeldBatch, p_rec_no, item_code, packs, arrived)

/// A purchase that a voucher is to book.
struct Booked {
    int ledcode = 0;
    QDate invrcvdt;
    Decimal owed;
    Decimal invval, cash;
};
DB_ROW(Booked, ledcode, invrcvdt, owed, invval, cash)

/// An item and the cases that it is packed in.
struct PackedItem {
    int item_code = 0;
    QString casesize;
};
DB_ROW(PackedItem, item_code, casesize)

/// What a purchase set against a bill.
struct BoughtSplit {
    int rct_rec_no = 0;
    int v_rec_no = 0;
    Decimal amount;
};
DB_ROW(BoughtSplit, rct_rec_no, v_rec_no, amount)

/// A party's opening as its account window holds it.
struct PartyOpening {
    Decimal opbal;
    char side = 'D';
    bool by_bills = false;
    int mr_code = 0;
};
DB_ROW(PartyOpening, opbal, side, by_bills, mr_code)

/// A draw and another item's batch that it may be moved onto.
struct Crossing {
    int auto_id = 0;
    int p_rec_no = 0;
};
DB_ROW(Crossing, auto_id, p_rec_no)

/// An opening bill and the side of its party's account that it stands on, as the server reads it: its own
/// nature, or else its party's opening nature.
/// A party's voucher line.
struct PartysLine {
    int v_rec_no = 0;
    int ledcode = 0;
};
DB_ROW(PartysLine, v_rec_no, ledcode)

struct SidedOpening {
    int o_rec_no = 0;
    QString side;
};
DB_ROW(SidedOpening, o_rec_no, side)

/// A serial in stock and the batch that bears it, with the day its goods came in.
struct SerialInStock {
    int pp_rec_no = 0;
    int p_rec_no = 0;
    int item_code = 0;
    QDate came;
};
DB_ROW(SerialInStock, pp_rec_no, p_rec_no, item_code, came)

/// The serials in stock of live purchases whose batch, in its godown and moving stock, holds a pack.
const char* const serials_in_stock =
    "SELECT s.pp_rec_no, p.p_rec_no, p.item_code, h.invrcvdt AS came FROM purch2 s JOIN purch1 p USING "
    "(p_rec_no) JOIN purchase h USING (pno) WHERE s.ent_type = 'P' AND s.stock = 'Y' AND p.stock >= 1 "
    "AND p.in_transit <> 'Y' AND p.not_ef_stk <> 'Y' AND h.inv_stat <> 'X' ORDER BY s.pp_rec_no";

} // namespace

DB_ROW(SoldLine, s_rec_no, item_code, ledcode, date, br_code, quantity, rate, casesize, packed_apart)

std::vector<int> RandomRun::keys_of_kept(std::initializer_list<Kind> kinds) const {
    std::vector<int> kept;
    for (const Kept& document : documents_)
        if (std::ranges::find(kinds, document.saved.kind) != kinds.end())
            kept.push_back(document.saved.key);
    return kept;
}

void RandomRun::write_no_more(std::initializer_list<Kind> kinds, int key) {
    std::erase_if(documents_, [&](const Kept& kept) {
        return kept.saved.key == key && std::ranges::find(kinds, kept.saved.kind) != kinds.end();
    });
}

template <typename Row>
std::vector<Row> RandomRun::rows_of_kept(Kind kind, const char* sql) {
    const std::vector<int> kept = keys_of_kept({kind});
    return kept.empty() ? std::vector<Row>{} : db_.all<Row>(sql, {db::list(kept)});
}

RandomRun::RandomRun(db::Connection& db, unsigned seed, Reach reach)
    : db_(db), reach_(reach), books_(db), dice_(seed), cash_dice_(seed + 7919), posting_dice_(seed + 104729),
      shape_dice_(seed + 155921), date_dice_(seed + 181081), branch_dice_(seed + 130363),
      no_branch_dice_(seed + 172933), outside_dice_(seed + 190027), money_outside_dice_(seed + 236807),
      after_dice_(seed + 224737), series_dice_(seed + 199999), voucher_dice_(seed + 211217),
      mode_dice_(seed + 241183), other_voucher_dice_(seed + 263167), settle_dice_(seed + 287117),
      debit_spread_dice_(seed + 305471), stock_work_dice_(seed + 240007), moved_goods_dice_(seed + 300007),
      strip_size_dice_(seed + 299993), uneven_size_dice_(seed + 322237),
      supplier_receipt_dice_(seed + 301303), bill_split_dice_(seed + 317711),
      packed_anew_dice_(seed + 327673), header_mark_dice_(seed + 337919), supplier_note_dice_(seed + 324011),
      resume_dice_(seed + 336209), credit_note_dice_(seed + 331333), batch_number_dice_(seed + 331999),
      service_dice_(seed + 341233), settings_dice_(seed + 345647), other_program_dice_(seed + 350003),
      reverse_charge_dice_(seed + 351343), raised_dice_(seed + 352007), foreign_mark_dice_(seed + 352109),
      into_sold_batches_dice_(seed + 356887), other_nature_dice_(seed + 361279), scheme_dice_(seed + 361213),
      purchase_terms_dice_(seed + 364717), counter_dice_(seed + 368021), write_off_dice_(seed + 359929),
      returned_scheme_dice_(seed + 372871), area_dice_(seed + 376133), kept_by_item_dice_(seed + 377911),
      window_line_dice_(seed + 377789), returned_off_dice_(seed + 376841), raw_delete_dice_(seed + 376039),
      cases_returns_dice_(seed + 380557), cases_sent_back_dice_(seed + 383029),
      raw_draft_dice_(seed + 383011), small_letter_dice_(seed + 383987), stored_discount_dice_(seed + 386993),
      raw_bill_dice_(seed + 386549), no_box_size_dice_(seed + 384437), flag_letter_dice_(seed + 387161),
      raw_cancel_dice_(seed + 389003), job_card_supplier_dice_(seed + 389117),
      signed_tax_dice_(seed + 389219), sent_back_dice_(seed + 389327), cross_kind_dice_(seed + 389437),
      note_on_note_dice_(seed + 389411), cst_percent_dice_(seed + 389507), customer_note_dice_(seed + 389521),
      series_apart_dice_(seed + 389611), copy_series_dice_(seed + 389623), series_line_dice_(seed + 389601),
      returns_after_goods_dice_(seed + 389631), fraction_case_dice_(seed + 389641),
      party_against_dice_(seed + 389751), customer_debit_dice_(seed + 389761),
      kept_cancel_dice_(seed + 389781), later_credit_dice_(seed + 389791), series_note_dice_(seed + 389801),
      crossing_dice_(seed + 389811), opening_edit_dice_(seed + 389821), crore_dice_(seed + 389831),
      short_opening_dice_(seed + 389841), moved_party_dice_(seed + 389851), sold_batch_dice_(seed + 389861),
      taken_apart_dice_(seed + 389871), resized_move_dice_(seed + 389881), resumed_move_dice_(seed + 389891),
      deleted_line_dice_(seed + 389901), own_side_dice_(seed + 389911), blank_cheque_dice_(seed + 389921),
      several_lines_dice_(seed + 389931), made_live_dice_(seed + 389941), other_letters_dice_(seed + 389951),
      broken_line_dice_(seed + 389961), number_price_dice_(seed + 389971), live_again_dice_(seed + 389981),
      rewritten_move_dice_(seed + 389991), opening_side_dice_(seed + 390001), note_turn_dice_(seed + 390011),
      own_side_credit_dice_(seed + 390021), draft_turn_dice_(seed + 390031), sold_cases_dice_(seed + 390151),
      place_move_dice_(seed + 390101), cancelled_splits_dice_(seed + 390041),
      return_side_dice_(seed + 390051), other_opening_dice_(seed + 390061),
      other_credit_shape_dice_(seed + 390071), other_line_dice_(seed + 390221),
      changed_line_dice_(seed + 390251), raw_line_dice_(seed + 390261), stock_setting_dice_(seed + 390271),
      transit_dice_(seed + 390281), own_bill_dice_(seed + 390231), changed_party_dice_(seed + 390233),
      changed_receiver_dice_(seed + 390235), renamed_account_dice_(seed + 390237),
      crossed_group_dice_(seed + 390239), returned_purchase_dice_(seed + 390201),
      returned_turn_dice_(seed + 390203), placed_write_off_dice_(seed + 390291), serial_dice_(seed + 390292),
      moved_serial_dice_(seed + 390293), cancelled_item_dice_(seed + 390205),
      cancelled_turn_dice_(seed + 390207), stock_issue_dice_(seed + 390209),
      stock_issue_turn_dice_(seed + 390211), changed_opening_dice_(seed + 390213),
      set_against_salesman_dice_(seed + 390215), year_start_(db.value<QDate>("SELECT finyr FROM compinfo")),
      cancelled_return_dice_(seed + 390295), deleted_return_line_dice_(seed + 390296),
      nothing_received_dice_(seed + 390297), changed_conversion_dice_(seed + 390298),
      redated_dice_(seed + 390299), edge_day_dice_(seed + 390217), year_move_dice_(seed + 390218),
      changed_voucher_dice_(seed + 390219), later_set_dice_(seed + 390241),
      voucher_salesman_dice_(seed + 390242), overdraft_dice_(seed + 390243),
      owing_nothing_dice_(seed + 390301), owing_nothing_turn_dice_(seed + 390303),
      changed_move_dice_(seed + 390351), conversion_item_dice_(seed + 390352),
      changed_sale_line_dice_(seed + 390353), changed_return_line_dice_(seed + 390354),
      write_off_turn_dice_(seed + 390355), moved_into_transit_dice_(seed + 390356),
      returns_before_year_dice_(seed + 390357), cleared_dice_(seed + 390244),
      instrument_date_dice_(seed + 390245), through_dice_(seed + 390246),
      goods_year_move_dice_(seed + 390247), changed_set_line_dice_(seed + 390248),
      company_note_date_dice_(seed + 390249), card_overdraft_dice_(seed + 390302),
      deleted_write_off_dice_(seed + 390358), purchase_place_dice_(seed + 390359),
      moved_sale_line_dice_(seed + 390360), made_part_item_dice_(seed + 390361),
      taken_back_batch_dice_(seed + 390362), own_corrections_dice_(seed + 390363),
      cash_into_other_dice_(seed + 390304), sale_alone_dice_(seed + 390305),
      blank_cleared_dice_(seed + 390306), loan_party_dice_(seed + 390307), due_date_dice_(seed + 390308),
      card_bank_dice_(seed + 390309), purchase_header_dice_(seed + 390364),
      side_a_header_dice_(seed + 390390), vehicle_dice_(seed + 390391), whole_box_dice_(seed + 390392),
      side_a_date_dice_(seed + 390393), opening_due_dice_(seed + 390311), freeze_dice_(seed + 390312),
      loan_bill_wise_dice_(seed + 390313), no_account_voucher_dice_(seed + 390314),
      deleted_party_dice_(seed + 390315), no_account_return_dice_(seed + 390320),
      no_account_note_dice_(seed + 390321), no_party_cash_dice_(seed + 390322),
      no_account_purchase_dice_(seed + 390323), no_account_card_dice_(seed + 390324),
      cheque_date_dice_(seed + 390350) {
    const Fields far{{"city_code", books_.city("Surat", {{"out_state", 'Y'}})}};
    customers_ = {books_.customer("Asha"), books_.customer("Bharat", far),
                  books_.customer("Chetan", {{"balmthd", 'O'}})};
    suppliers_ = {books_.supplier("Veda"), books_.supplier("Zelmira", far)};
    heads_ = {books_.expense("Freight"), books_.expense("Rent")};
    bank_ = books_.bank("Bank");
    cards_ = {books_.card("Visa", bank_), books_.card("Wallet", 0)};
    books_.godown("Main");
    godown_ = books_.godown("Annexe");
    items_ = {books_.item("Syrup"), books_.item("Tablet", {{"boxsize", 10}, {"casesize", "20"}}),
              books_.item("Capsule", {{"boxsize", 12}, {"casesize", "6/1"}}),
              books_.item("Gauze", {{"boxsize", 0}})};
    const QDate last_year = year_start_.addDays(-20);
    openings_ = {{books_.opening_bill(customers_[0], "OB1", last_year, 900), customers_[0]},
                 {books_.opening_bill(customers_[0], "OB2", last_year, 400), customers_[0]},
                 {books_.opening_bill(suppliers_[0], "OB3", last_year, 700), suppliers_[0]},
                 {books_.opening_balance(customers_[1], 1'200), customers_[1]},
                 {books_.opening_balance(suppliers_[1], 800), suppliers_[1]}};
}

void RandomRun::make_every_kind() {
    every_kind_ = true;
    // Charges that a sale spreads over its lines go to the head's account, within the lines' taxable value
    // or beside it.
    db_.insert("oth_charge", {{"ent_type", "SLE"},
                              {"itemwise", 'Y'},
                              {"eff_vat", dice_.chance(50) ? 'Y' : 'N'},
                              {"ledcode", heads_.front()},
                              {"print_name", "Cartage"}});
}

void RandomRun::vary_company_settings() {
    varied_settings_ = true;
    names_sellers_ = settings_dice_.chance(50);
    db_.exec("UPDATE ask_field SET round_style = ?", {settings_dice_.chance(50) ? "U" : ""});
    db_.exec("UPDATE oth_setting SET show_sep_schm = ?, oth_charge_in_sl_aceff = ?",
             {settings_dice_.chance(40) ? "Y" : "", settings_dice_.chance(50) ? "1" : ""});
    db_.exec("UPDATE ac_dbf SET ask_seller_in_purch = ?", {names_sellers_ ? "Y" : ""});
}

void RandomRun::give_schemes_on_bills() {
    schemes_ = true;
    db_.exec("UPDATE ac_dbf SET mrp_sale_scm_eff = ?", {scheme_dice_.chance(50) ? "Y" : ""});
}

void RandomRun::book_to_areas_and_salesmen() {
    const int north = books_.city("North", {{"city_type", "Area"}});
    const int ward = books_.city("Ward 3", {{"city_type", "Beat"}, {"under", north}});
    const int lane = books_.city("Lane 5", {{"city_type", "Route"}, {"under", ward}});
    const int south = books_.city("South", {{"city_type", "Area"}});
    salesmen_ = {books_.salesman("Ravi"), books_.salesman("Mohan")};
    const std::vector<int> places{0, north, ward, lane, south};
    std::vector<int> parties = customers_;
    parties.insert(parties.end(), suppliers_.begin(), suppliers_.end());
    for (const int party : parties) {
        const bool customer = std::ranges::find(customers_, party) != customers_.end();
        const int salesman = customer && area_dice_.chance(70) ? area_dice_.one_of(salesmen_) : 0;
        db_.exec(
            "UPDATE led_dbf SET city_code = IF(city_code = 0, ?, city_code), rpt_area = ?, ledalias = ?, "
            "mr_code = ? WHERE ledcode = ?",
            {area_dice_.one_of(places), area_dice_.chance(40) ? area_dice_.one_of(places) : 0,
             area_dice_.chance(40) ? "ALIAS " + QString::number(party) : QString(), salesman, party});
    }
    for (const int opening : db_.all<int>("SELECT o_rec_no FROM op_date ORDER BY o_rec_no"))
        db_.exec("UPDATE op_date SET rep_code = ? WHERE o_rec_no = ?",
                 {area_dice_.chance(60) ? area_dice_.one_of(salesmen_) : 0, opening});
}

void RandomRun::store_letters_as_other_programs() {
    small_letters_ = true;
    for (const int account : db_.all<int>("SELECT ledcode FROM led_dbf WHERE opbal <> 0 ORDER BY ledcode")) {
        if (small_letter_dice_.chance(15))
            db_.exec("UPDATE led_dbf SET opbalnat = ? WHERE ledcode = ?",
                     {small_letter_dice_.chance(50) ? "X" : "", account});
        else if (small_letter_dice_.chance(40))
            db_.exec("UPDATE led_dbf SET opbalnat = LOWER(opbalnat) WHERE ledcode = ?", {account});
    }
    for (const int opening : db_.all<int>("SELECT o_rec_no FROM op_date ORDER BY o_rec_no"))
        if (small_letter_dice_.chance(40))
            db_.exec("UPDATE op_date SET nature = LOWER(nature) WHERE o_rec_no = ?", {opening});
    std::vector<int> kept = customers_;
    kept.insert(kept.end(), suppliers_.begin(), suppliers_.end());
    kept.insert(kept.end(), cards_.begin(), cards_.end());
    for (const int account : kept)
        if (small_letter_dice_.chance(30))
            db_.exec("UPDATE led_dbf SET balmthd = LOWER(balmthd) WHERE ledcode = ?", {account});
}

void RandomRun::sell_to_suppliers_and_buy_from_customers() {
    cross_kinds_ = true;
    db_.exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
}

void RandomRun::write_in_small_letters(const Saved& saved) {
    if (!small_letters_)
        return;
    if (saved.kind == Kind::Voucher) {
        for (const int line : saved.lines)
            if (small_letter_dice_.chance(25))
                db_.exec("UPDATE vouchar SET cr_dr = LOWER(cr_dr) WHERE v_rec_no = ?", {line});
    } else if ((saved.kind == Kind::Payment || saved.kind == Kind::Receipt) &&
               small_letter_dice_.chance(25)) {
        db_.exec("UPDATE draft SET dd_nature = LOWER(dd_nature) WHERE d_rec_no = ?", {saved.key});
    }
    if (flag_letter_dice_.chance(20))
        write_flags_in_small_letters(saved);
}

void RandomRun::write_flags_in_small_letters(const Saved& saved) {
    const auto lower = [&](const std::string& table, std::initializer_list<const char*> columns,
                           const std::string& where, const db::Values& values) {
        std::string set;
        for (const char* column : columns)
            set += (set.empty() ? "" : ", ") + std::string(column) + " = LOWER(" + column + ")";
        db_.exec("UPDATE " + table + " SET " + set + " WHERE " + where, values);
    };
    // What other documents set against it, or it against them, names it in small letters too.
    const auto splits = [&](char letter, int key) {
        lower("rct_det", {"vrec_type"}, "vrec_type = ? AND v_rec_no = ?", {QString(letter), key});
        lower("rct_det", {"sorc_type"}, "sorc_type = ? AND sorc_rec = ?", {QString(letter), key});
    };
    switch (saved.kind) {
    case Kind::Sale:
        lower("c_order",
              {"bil_status", "sale_type", "inv_type", "calcode", "is_gst", "out_state", "case_eff"},
              "order_no = ?", {saved.key});
        lower("c_order1", {"not_ef_stk", "qnt_unit"}, "order_no = ?", {saved.key});
        lower("c_order3", {"rec_type"},
              "rec_type = 'S' AND s_rec_no IN (SELECT s_rec_no FROM c_order1 WHERE order_no = ?)",
              {saved.key});
        splits('S', saved.key);
        break;
    case Kind::Purchase:
        lower("purchase", {"inv_stat", "inv_type", "pur_type", "is_gst"}, "pno = ?", {saved.key});
        lower("purch1", {"not_ef_stk", "rec_type", "calcode", "out_state"}, "pno = ?", {saved.key});
        splits('P', saved.key);
        break;
    case Kind::Payment:
    case Kind::Receipt:
        lower("draft", {"dd_status", "cash_bank"}, "d_rec_no = ?", {saved.key});
        splits('D', saved.key);
        break;
    case Kind::Voucher:
        if (!saved.lines.empty())
            lower("vouchar", {"transact", "from_other"}, "v_rec_no IN (?)", {db::list(saved.lines)});
        break;
    default:
        if (saved.kind >= Kind::Voucher)
            break;
        lower("return1",
              {"salepur", "status", "with_bill", "eff_ac", "retail", "is_gst", "case_eff", "out_state"},
              "return_no = ?", {saved.key});
        lower("return2", {"salepur", "not_ef_stk", "qnt_unit", "calcode", "is_gst"}, "return_no = ?",
              {saved.key});
        splits('R', saved.key);
    }
}

void RandomRun::store_boxes_of_no_size(const Saved& saved) {
    const auto unsized = [&](const char* table, const char* key, int value) {
        if (no_box_size_dice_.chance(40))
            db_.exec(std::string("UPDATE ") + table +
                         " l JOIN product1 i ON i.item_code = l.item_code SET l.boxsize = 0 " + "WHERE l." +
                         key + " = ? AND i.boxsize = 0 AND l.boxsize = 1",
                     {value});
    };
    if (saved.kind == Kind::Sale) {
        for (const int line : saved.lines) {
            unsized("c_order1", "s_rec_no", line);
            unsized("bsales1", "s_rec_no", line);
        }
        if (saved.kept_return != 0)
            unsized("return2", "return_no", saved.kept_return);
    } else if (saved.kind >= Kind::SaleReturn && saved.kind <= Kind::SelfBreakage) {
        for (const int line : saved.lines)
            unsized("return2", "rt_rec_no", line);
    }
}

void RandomRun::vary_terms(Entry& entry, const Kept& document) {
    if (!salesmen_.empty() && document.saved.kind == Kind::Sale && area_dice_.chance(30))
        entry.salesman(area_dice_.one_of(salesmen_));
    const Kind kind = document.saved.kind;
    const bool own_kind = kind == Kind::Sale && entry.has_own_kind();
    if (schemes_ && (kind == Kind::Sale || kind == Kind::SaleReturn) && !own_kind &&
        !entry.is_retail_bill() && scheme_dice_.chance(50)) {
        // A bill may take an amount off beside; a return's amount off counts by rules of its own.
        const int off = kind == Kind::Sale && scheme_dice_.chance(40) ? scheme_dice_.between(1, 5) : 0;
        entry.calcode(scheme_dice_.one_of({' ', 'A', 'B', 'D'}))
            .scheme_on_first_line(scheme_dice_.between(1, 10), off);
        if (kind == Kind::Sale && scheme_dice_.chance(50))
            entry.set("inv_type", "M");
    }
    // Goods returned on a bill give back a scheme of their own, under the bill's calcode, with an amount off
    // beside where it comes off before tax.
    if (schemes_ && kind == Kind::Sale && !own_kind && !entry.is_retail_bill() &&
        entry.has_returned_lines() && returned_scheme_dice_.chance(50)) {
        if (returned_scheme_dice_.chance(50))
            entry.calcode(returned_scheme_dice_.one_of({' ', 'A', 'B', 'D'}));
        const bool before_tax = is_any_of(entry.calcode(), "BD");
        const int off =
            before_tax && returned_scheme_dice_.chance(40) ? returned_scheme_dice_.between(1, 5) : 0;
        entry.scheme_on_returned_lines(returned_scheme_dice_.between(1, 10), off);
    }
    // Returned goods under calcode A, or none, now and then carry an amount off: on a bill they give it after
    // tax, as the bill's own lines do; a return of its own under A is valued without it.
    const bool returned_on_bill = kind == Kind::Sale && entry.has_returned_lines();
    if (schemes_ && (returned_on_bill || kind == Kind::SaleReturn) && !own_kind && !entry.is_retail_bill() &&
        returned_off_dice_.chance(30)) {
        if (returned_on_bill && returned_off_dice_.chance(50))
            entry.calcode('A');
        if (!is_any_of(entry.calcode(), "BCD"))
            entry.amount_off_returned_lines(returned_off_dice_.between(1, 5));
    }
    // Returned goods with an amount off, on a bill or in a return of their own, now and then store it inside
    // their discount, as the return window stores a line's discount; the books take it off once either way.
    if (schemes_ && (returned_on_bill || kind == Kind::SaleReturn) && !own_kind && !entry.is_retail_bill() &&
        stored_discount_dice_.chance(40))
        entry.discounts_holding_amount_off();
    // Returned goods that their schemes and amounts off leave worth less than nothing are stored with their
    // taxes above nothing, as the return windows store them, and now and then below, as another program may.
    if (schemes_ && (returned_on_bill || kind == Kind::SaleReturn) && !own_kind && !entry.is_retail_bill() &&
        signed_tax_dice_.chance(30))
        entry.taxes_below_nothing_on_returned_lines();
    if (purchase_terms_ && kind == Kind::Purchase && purchase_terms_dice_.chance(40)) {
        entry.calcode(purchase_terms_dice_.one_of({' ', 'A', 'B', 'D'}));
        if (purchase_terms_dice_.chance(70))
            entry.cash_discount(purchase_terms_dice_.between(1, 5));
    }
}

void RandomRun::charge_purchase_lines(const Saved& saved) {
    if (!purchase_terms_ || saved.kind != Kind::Purchase || saved.lines.empty() ||
        !purchase_terms_dice_.chance(25))
        return;
    const int line = purchase_terms_dice_.one_of(saved.lines);
    const Decimal other =
        purchase_terms_dice_.chance(60) ? Decimal(purchase_terms_dice_.between(1, 5'000)) / 100 : Decimal();
    const Decimal cess =
        purchase_terms_dice_.chance(60) ? Decimal(purchase_terms_dice_.between(1, 3'000)) / 100 : Decimal();
    // The line's charges, on the billed side's copy too; the invoice takes them in, and a bill paid all in
    // cash pays them in cash as well.
    for (const char* table : {"purch1", "bpurch1"})
        db_.exec(std::string("UPDATE ") + table + " SET oth_charge = ?, oth_chr_am = ? WHERE p_rec_no = ?",
                 {other, cess, line});
    for (const char* table : {"purchase", "bpurchase"})
        db_.exec(std::string("UPDATE ") + table +
                     " SET cash = IF(cash = invval, cash + ?, cash), invval = invval + ? WHERE pno = ?",
                 {other + cess, other + cess, saved.key});
}

void RandomRun::return_at_the_counter(Kept& document) {
    if (!counter_returns_)
        return;
    const Kind kind = document.saved.kind;
    const int till = books_.control_account("cash_ac");
    if ((kind == Kind::SaleReturn || kind == Kind::CustomerBreakage) && counter_dice_.chance(25)) {
        document.party = counter_dice_.one_of({0, -1, -2, till});
        return;
    }
    if (kind != Kind::ReturnInSale || !counter_dice_.chance(40))
        return;
    // Goods brought back beside a bill of goods of one who has no account, or of the till.
    std::vector<int> sales;
    for (const Kept& kept : documents_)
        if (kept.saved.kind == Kind::Sale)
            sales.push_back(kept.saved.key);
    const std::vector<int> counter_bills =
        sales.empty()
            ? std::vector<int>{}
            : db_.all<int>("SELECT order_no FROM c_order WHERE order_no IN (?) AND (ledcode <= 0 OR "
                           "ledcode = ?) AND bil_status <> 'X' AND COALESCE(sale_type, '') IN ('', "
                           "' ', 'R') ORDER BY order_no",
                           {db::list(sales), till});
    if (counter_bills.empty())
        return;
    const int bill = counter_dice_.one_of(counter_bills);
    const Kept& sale = *std::ranges::find(documents_, bill, [](const Kept& kept) {
        return kept.saved.kind == Kind::Sale ? kept.saved.key : 0;
    });
    document.sale = bill;
    document.branch = sale.branch;
    document.party = db_.value<int>("SELECT ledcode FROM c_order WHERE order_no = ?", {bill});
}

std::string RandomRun::bill_a_service() {
    const int party = settings_dice_.one_of({customers_[0], customers_[1], -1, 0});
    return "saved " +
           name_of(service_bill(party, year_start_.addDays(settings_dice_.between(0, 350))).save());
}

std::string RandomRun::work_a_reverse_charge() {
    Dice& dice = reverse_charge_dice_;
    // A day of the year, now and then one before or after it.
    const auto some_day = [&] {
        if (dice.chance(8))
            return year_start_.addDays(-dice.between(1, 40));
        if (dice.chance(8))
            return year_start_.addYears(1).addDays(dice.between(0, 20));
        return year_start_.addDays(dice.between(0, 364));
    };
    if (!reverse_charge_entries_.empty() && dice.chance(30)) {
        const int entry = dice.one_of(reverse_charge_entries_);
        const std::string named = "reverse-charge entry " + std::to_string(entry);
        const int throw_of_dice = dice.between(1, 100);
        // Deleting the entry deletes the voucher of its expense; what was set against its lines stands on
        // account then.
        if (throw_of_dice <= 30) {
            db_.exec("DELETE FROM rev_charge WHERE idrc = ?", {entry});
            std::erase(reverse_charge_entries_, entry);
            return "deleted " + named;
        }
        if (throw_of_dice <= 70) {
            // Its tax doubles, its claim turns, and now and then it is no longer payable.
            db_.exec("UPDATE rev_charge1 SET sgst_amt = sgst_amt * 2, cgst_amt = cgst_amt * 2, "
                     "igst_amt = igst_amt * 2, input_claim = IF(input_claim = 'Y', '', 'Y'), yes_rcm = ? "
                     "WHERE idrc = ? ORDER BY r_rec_no LIMIT 1",
                     {dice.chance(30) ? "" : "Y", entry});
            return "changed the first line of " + named;
        }
        if (dice.chance(20)) {
            db_.exec("UPDATE rev_charge SET bdate = '' WHERE idrc = ?", {entry});
            return "took the day off " + named;
        }
        db_.exec("UPDATE rev_charge SET bdate = ? WHERE idrc = ?", {some_day(), entry});
        return "moved " + named + " to another day";
    }
    const int supplier = dice.one_of(suppliers_);
    const bool outside = supplier == suppliers_[1];
    const QDate date = some_day();
    // The voucher of the expense, which the entry names; deleting the entry deletes it. An entry made for a
    // purchase, which goes with its purchase, has none.
    const bool for_a_purchase = dice.chance(30);
    int voucher = 0;
    if (!for_a_purchase && dice.chance(50)) {
        const Decimal value = Decimal(dice.between(1'000, 200'000)) / 100;
        voucher = books_.voucher(date).debit(heads_.front(), value).credit(supplier, value).save().key;
        db_.exec("UPDATE vouchar SET from_other = 'R' WHERE vno = ?", {voucher});
    }
    // A purchase holds one entry at most; deleting the purchase deletes it.
    int purchase = 0;
    if (for_a_purchase) {
        const std::vector<int> free = db_.all<int>(
            "SELECT pno FROM purchase WHERE ledcode = ? AND pno NOT IN (SELECT pno FROM rev_charge) ORDER BY pno",
            {supplier});
        if (!free.empty())
            purchase = dice.one_of(free);
    }
    const int entry =
        db_.insert("rev_charge", {{"bdate", dice.chance(5) ? QString() : date.toString("yyyyMMdd")},
                                  {"invno", "RC/" + QString::number(reverse_charge_entries_.size() + 1)},
                                  {"pno", purchase},
                                  {"vno", voucher}});
    reverse_charge_entries_.push_back(entry);
    for (int line = dice.between(1, 2); line > 0; --line) {
        const Decimal tax = Decimal(dice.between(2, 60'000)) / 100;
        const Decimal half = (tax / 2).round(2);
        const bool payable = dice.chance(85);
        db_.insert("rev_charge1", {{"idrc", entry},
                                   {"gst", dice.one_of({5, 12, 18, 28})},
                                   {"sgst_amt", outside ? Decimal() : half},
                                   {"cgst_amt", outside ? Decimal() : half},
                                   {"igst_amt", outside ? tax : Decimal()},
                                   {"yes_rcm", payable ? "Y" : ""},
                                   {"input_claim", !payable || dice.chance(60) ? "Y" : ""}});
    }
    return "wrote " + std::string(outside ? "an out-of-state " : "a ") + "reverse-charge entry " +
           std::to_string(entry);
}

std::optional<std::string> RandomRun::first_kind_taken(std::initializer_list<WorkKind> kinds) {
    for (const WorkKind& kind : kinds)
        if (this->*kind.on && (this->*kind.dice).chance(kind.odds))
            if (std::optional<std::string> done = (this->*kind.take)())
                return done;
    return std::nullopt;
}

std::string RandomRun::step() {
    // A supplier moved across the state takes no step of the others, so that the documents stay those of a
    // run without the moves.
    std::string moved;
    if (moved_places_ && place_move_dice_.chance(2))
        moved = move_a_supplier_across_the_state() + ", then ";
    return moved + take_a_step();
}

std::string RandomRun::take_a_step() {
    if (reverse_charges_ && !vat_era_ && reverse_charge_dice_.chance(3))
        return work_a_reverse_charge();
    if (varied_settings_ && settings_dice_.chance(2))
        return bill_a_service();
    if (varied_postings_ && !documents_.empty() && posting_dice_.chance(3))
        return vary_a_posting();
    if (stock_work_ && !documents_.empty() && stock_work_dice_.chance(3))
        return work_stock();
    if (moved_goods_ && !documents_.empty() && moved_goods_dice_.chance(4))
        return draw_on_moved_goods();
    if (strip_sizes_ && !documents_.empty() && strip_size_dice_.chance(2))
        return give_another_strip_size();
    if (packed_anew_ && !documents_.empty() && packed_anew_dice_.chance(3))
        return pack_an_item_anew();
    if (window_lines_ && !documents_.empty() && window_line_dice_.chance(8))
        return save_as_a_window();
    if (resume_notes_ && resume_dice_.chance(4))
        if (std::optional<std::string> resumed = resume_a_note())
            return *resumed;
    if (cross_kinds_ && customer_note_dice_.chance(4))
        return save_a_note_across_kinds();
    // Where bill series are kept, a customer's vouchers, some of whose lines name a series.
    if (!series_.empty() && series_line_dice_.chance(5))
        return save_new(Kind::Voucher, series_line_dice_.one_of(customers_));
    if (kept_cancels_ && !documents_.empty() && kept_cancel_dice_.chance(3))
        return cancel_a_bill_with_goods_kept_on_it();
    if (cross_kinds_ && settle_listed_ && later_credit_dice_.chance(5))
        return pay_ahead_of_her_credit();
    if (other_programs_ && !series_.empty() && series_note_dice_.chance(3))
        return note_against_her_goods();
    if (crossing_draws_ && !documents_.empty() && crossing_dice_.chance(3))
        return draw_on_another_items_batch();
    if (opening_edits_ && opening_edit_dice_.chance(2))
        return edit_an_opening();
    if (crore_figures_ && crore_dice_.chance(2))
        return write_a_crore();
    if (opening_edits_ && short_openings_ && short_opening_dice_.chance(3))
        return keep_bill_by_bill_again();
    if (moved_documents_ && !documents_.empty() && moved_party_dice_.chance(2))
        return move_a_document_to_another_party();
    if (sold_batch_edits_ && !documents_.empty() && sold_batch_dice_.chance(2))
        return edit_a_sold_batch();
    if (taken_apart_ && !documents_.empty() && taken_apart_dice_.chance(2))
        return take_apart_on_a_bill();
    if (std::optional<std::string> done = first_kind_taken(
            {{&RandomRun::resized_moves_, &RandomRun::resized_move_dice_, 3, &RandomRun::resize_a_drawn_move},
             {&RandomRun::resumed_moves_, &RandomRun::resumed_move_dice_, 3,
              &RandomRun::cancel_and_resume_a_moved_purchase},
             {&RandomRun::deleted_moved_lines_, &RandomRun::deleted_line_dice_, 2,
              &RandomRun::delete_a_moved_purchase_line}}))
        return *done;
    if (own_side_money_ && own_side_dice_.chance(3))
        return set_money_on_an_items_side();
    if (realised_blanks_ && blank_cheque_dice_.chance(3))
        return realise_a_blank_cheque();
    if (several_lines_ && several_lines_dice_.chance(3))
        return save_a_voucher_of_several_tills();
    if (made_live_ && made_live_dice_.chance(3))
        return make_a_bill_live_after_others_money();
    if (std::optional<std::string> done = first_kind_taken(
            {{&RandomRun::openings_own_side_, &RandomRun::opening_side_dice_, 3,
              &RandomRun::set_money_on_an_openings_side},
             {&RandomRun::turned_notes_, &RandomRun::note_turn_dice_, 3, &RandomRun::turn_a_note}}))
        return *done;
    if (own_side_credits_ && own_side_credit_dice_.chance(3))
        return set_a_credit_note_on_an_items_side();
    if (turned_drafts_ && draft_turn_dice_.chance(3))
        if (std::optional<std::string> turned = turn_a_draft_for_its_party())
            return *turned;
    if (cancelled_splits_ && cancelled_splits_dice_.chance(3))
        return cancel_a_purchase_holding_its_splits();
    if (returns_own_side_ && return_side_dice_.chance(3))
        return set_money_on_a_returns_side();
    if (other_openings_ && other_opening_dice_.chance(3))
        if (std::optional<std::string> set = set_money_on_another_partys_opening())
            return *set;
    if (other_credit_shapes_ && other_credit_shape_dice_.chance(3))
        return set_a_credit_note_of_another_shape();
    if (std::optional<std::string> done =
            first_kind_taken({{&RandomRun::other_letters_, &RandomRun::other_letters_dice_, 2,
                               &RandomRun::retype_a_batch_number},
                              {&RandomRun::other_lines_, &RandomRun::other_line_dice_, 1,
                               &RandomRun::set_money_on_another_partys_line},
                              {&RandomRun::broken_lines_deleted_, &RandomRun::broken_line_dice_, 2,
                               &RandomRun::delete_a_broken_line_sent_back}}))
        return *done;
    if (numbers_priced_anew_ && !vat_era_ && number_price_dice_.chance(1))
        if (std::optional<std::string> priced = price_a_numbered_batch_anew())
            return *priced;
    if (std::optional<std::string> done =
            first_kind_taken({{&RandomRun::bills_made_live_, &RandomRun::live_again_dice_, 2,
                               &RandomRun::make_a_cancelled_bill_live},
                              {&RandomRun::moves_inserted_again_, &RandomRun::rewritten_move_dice_, 1,
                               &RandomRun::insert_a_move_again},
                              {&RandomRun::changed_lines_, &RandomRun::changed_line_dice_, 2,
                               &RandomRun::change_a_purchase_line},
                              {&RandomRun::raw_lines_, &RandomRun::raw_line_dice_, 1,
                               &RandomRun::insert_or_delete_a_purchase_line}}))
        return *done;
    if (stock_settings_ && stock_setting_dice_.chance(1))
        return change_a_stock_setting();
    if (transit_ && transit_dice_.chance(2))
        if (std::optional<std::string> moved = move_a_line_through_transit())
            return *moved;
    if (own_side_bills_ && own_bill_dice_.chance(2))
        return set_a_bill_on_its_own_side();
    if (changed_parties_ && changed_party_dice_.chance(2))
        return change_a_party_as_another_program();
    if (changed_receivers_ && changed_receiver_dice_.chance(1))
        return change_a_receiver_as_another_program();
    if (renamed_accounts_ && renamed_account_dice_.chance(1))
        return name_a_control_account_anew();
    if (crossed_groups_ && crossed_group_dice_.chance(1))
        return move_a_party_across_groups();
    if (purchases_on_returns_ && returned_purchase_dice_.chance(3))
        return set_a_purchase_against_a_return();
    if (purchases_on_returns_ && !returns_set_against_.empty() && returned_turn_dice_.chance(2))
        if (std::optional<std::string> turned = turn_a_return_a_purchase_was_set_against())
            return *turned;
    if (std::optional<std::string> done = first_kind_taken(
            {{&RandomRun::serials_sold_, &RandomRun::serial_dice_, 5, &RandomRun::work_serial_goods},
             {&RandomRun::serials_moved_, &RandomRun::moved_serial_dice_, 5,
              &RandomRun::work_moved_serials}}))
        return *done;
    if (cancelled_items_ && cancelled_item_dice_.chance(3))
        return set_money_against_an_item_later_cancelled();
    if (cancelled_items_ && !items_set_against_.empty() && cancelled_turn_dice_.chance(2))
        return cancel_or_revive_an_item_set_against();
    if (stock_issues_settled_ && stock_issue_dice_.chance(3))
        return set_money_against_a_stock_issue();
    if (stock_issues_settled_ && !issues_set_against_.empty() && stock_issue_turn_dice_.chance(2))
        return turn_a_stock_issue_set_against();
    if (changed_openings_ && changed_opening_dice_.chance(3))
        return give_an_opening_bill_a_split();
    if (changed_openings_ && !openings_set_against_.empty() && changed_opening_dice_.chance(3))
        if (std::optional<std::string> changed = change_an_opening_bill_as_another_program())
            return *changed;
    if (std::optional<std::string> done =
            first_kind_taken({{&RandomRun::returns_cancelled_by_mark_, &RandomRun::cancelled_return_dice_, 2,
                               &RandomRun::cancel_or_revive_a_return_by_its_mark},
                              {&RandomRun::return_lines_deleted_, &RandomRun::deleted_return_line_dice_, 2,
                               &RandomRun::delete_a_return_line}}))
        return *done;
    if (nothing_received_ && nothing_received_dice_.chance(2))
        return buy_goods_that_never_came_once();
    if (vehicles_ && vehicle_dice_.chance(2))
        return buy_or_sell_a_vehicle();
    if (whole_boxes_of_no_size_ && whole_box_dice_.chance(5))
        if (std::optional<std::string> sold = sell_whole_boxes_of_an_item_of_no_size())
            return *sold;
    if (std::optional<std::string> done = first_kind_taken(
            {{&RandomRun::conversions_changed_, &RandomRun::changed_conversion_dice_, 2,
              &RandomRun::change_a_conversion},
             {&RandomRun::stock_redated_, &RandomRun::redated_dice_, 2, &RandomRun::redate_a_stock_document},
             {&RandomRun::year_moves_, &RandomRun::year_move_dice_, 3,
              &RandomRun::move_a_document_between_years},
             {&RandomRun::changed_vouchers_, &RandomRun::changed_voucher_dice_, 3,
              &RandomRun::change_a_set_voucher}}))
        return *done;
    if (later_set_ && later_set_dice_.chance(4))
        return keep_or_set_money_on_account();
    if (overdraft_ && overdraft_dice_.chance(2))
        return move_the_bank_across_groups(bank_, "bank ");
    if (owing_nothing_purchases_ && owing_nothing_dice_.chance(3))
        return set_money_against_a_purchase_owing_nothing();
    if (owing_nothing_purchases_ && !owing_nothing_set_against_.empty() && owing_nothing_turn_dice_.chance(2))
        return turn_a_purchase_owing_nothing();
    if (std::optional<std::string> done = first_kind_taken(
            {{&RandomRun::moves_changed_, &RandomRun::changed_move_dice_, 2, &RandomRun::change_a_move},
             {&RandomRun::conversion_items_changed_, &RandomRun::conversion_item_dice_, 2,
              &RandomRun::change_a_conversions_item_or_nature},
             {&RandomRun::sale_lines_changed_, &RandomRun::changed_sale_line_dice_, 2,
              &RandomRun::change_a_sale_line},
             {&RandomRun::return_lines_changed_, &RandomRun::changed_return_line_dice_, 2,
              &RandomRun::change_a_return_line}}))
        return *done;
    if (write_offs_changed_ && !write_offs_.empty() && write_off_turn_dice_.chance(3))
        if (std::optional<std::string> changed = change_a_write_off())
            return *changed;
    if (std::optional<std::string> done = first_kind_taken(
            {{&RandomRun::moved_into_transit_, &RandomRun::moved_into_transit_dice_, 2,
              &RandomRun::move_goods_into_a_batch_in_transit},
             {&RandomRun::returns_before_year_, &RandomRun::returns_before_year_dice_, 2,
              &RandomRun::date_a_return_before_the_year},
             {&RandomRun::cleared_cheques_, &RandomRun::cleared_dice_, 10, &RandomRun::clear_a_cheque},
             {&RandomRun::instruments_dated_, &RandomRun::instrument_date_dice_, 6,
              &RandomRun::date_an_instrument_apart}}))
        return *done;
    if (through_others_ && through_dice_.chance(10))
        return pay_through_another_account();
    if (std::optional<std::string> done =
            first_kind_taken({{&RandomRun::goods_year_moves_, &RandomRun::goods_year_move_dice_, 10,
                               &RandomRun::move_a_goods_document_between_years},
                              {&RandomRun::changed_set_lines_, &RandomRun::changed_set_line_dice_, 10,
                               &RandomRun::change_a_set_voucher_line},
                              {&RandomRun::company_notes_dated_, &RandomRun::company_note_date_dice_, 6,
                               &RandomRun::date_a_company_note_apart}}))
        return *done;
    if (overdrawn_cards_ && card_overdraft_dice_.chance(4))
        return move_the_bank_across_groups(card_overdraft_dice_.one_of(cards_), "card machine ");
    if (std::optional<std::string> done =
            first_kind_taken({{&RandomRun::write_offs_deleted_, &RandomRun::deleted_write_off_dice_, 3,
                               &RandomRun::delete_a_write_off},
                              {&RandomRun::purchases_placed_, &RandomRun::purchase_place_dice_, 3,
                               &RandomRun::move_a_purchase_to_another_place},
                              {&RandomRun::sale_lines_moved_, &RandomRun::moved_sale_line_dice_, 3,
                               &RandomRun::move_a_sale_line},
                              {&RandomRun::made_parts_changed_, &RandomRun::made_part_item_dice_, 2,
                               &RandomRun::change_a_made_parts_item},
                              {&RandomRun::taken_back_batches_changed_, &RandomRun::taken_back_batch_dice_, 2,
                               &RandomRun::change_a_taken_back_batch},
                              {&RandomRun::corrections_beside_, &RandomRun::own_corrections_dice_, 4,
                               &RandomRun::correct_stock_beside},
                              {&RandomRun::purchase_headers_moved_, &RandomRun::purchase_header_dice_, 3,
                               &RandomRun::move_a_purchase_header_alone},
                              {&RandomRun::side_a_headers_moved_, &RandomRun::side_a_header_dice_, 3,
                               &RandomRun::move_a_purchase_header_on_side_a_alone},
                              {&RandomRun::side_a_dates_, &RandomRun::side_a_date_dice_, 8,
                               &RandomRun::redate_a_purchase_on_side_a_alone}}))
        return *done;
    if (std::optional<std::string> done = first_kind_taken(
            {{&RandomRun::cash_into_others_, &RandomRun::cash_into_other_dice_, 10,
              &RandomRun::take_cash_into_another_account},
             {&RandomRun::sales_moved_alone_, &RandomRun::sale_alone_dice_, 10,
              &RandomRun::move_a_sale_without_its_returns},
             {&RandomRun::blanks_cleared_, &RandomRun::blank_cleared_dice_, 8,
              &RandomRun::clear_a_blank_cheque},
             {&RandomRun::loans_as_parties_, &RandomRun::loan_party_dice_, 10, &RandomRun::deal_with_a_loan},
             {&RandomRun::due_dates_, &RandomRun::due_date_dice_, 15, &RandomRun::give_a_due_date},
             {&RandomRun::card_banks_moved_, &RandomRun::card_bank_dice_, 4,
              &RandomRun::move_a_card_machine_to_another_bank},
             {&RandomRun::opening_dues_, &RandomRun::opening_due_dice_, 6,
              &RandomRun::give_an_opening_bill_a_due_date},
             {&RandomRun::frozen_books_, &RandomRun::freeze_dice_, 4,
              &RandomRun::freeze_the_books_and_write_before},
             {&RandomRun::loans_bill_wise_, &RandomRun::loan_bill_wise_dice_, 3,
              &RandomRun::keep_a_loan_bill_by_bill_or_not},
             {&RandomRun::no_account_vouchers_, &RandomRun::no_account_voucher_dice_, 6,
              &RandomRun::book_a_purchase_of_no_account_through_a_voucher},
             {&RandomRun::deleted_parties_, &RandomRun::deleted_party_dice_, 10,
              &RandomRun::delete_a_party_while_its_documents_stand},
             {&RandomRun::cheque_dates_, &RandomRun::cheque_date_dice_, 6,
              &RandomRun::give_a_line_a_cheque_date}}))
        return *done;
    if (std::optional<std::string> done =
            first_kind_taken({{&RandomRun::no_account_returns_, &RandomRun::no_account_return_dice_, 15,
                               &RandomRun::send_goods_back_to_no_one},
                              {&RandomRun::no_account_notes_, &RandomRun::no_account_note_dice_, 12,
                               &RandomRun::write_a_note_of_no_account},
                              {&RandomRun::no_party_cash_, &RandomRun::no_party_cash_dice_, 20,
                               &RandomRun::bill_no_party_on_credit},
                              {&RandomRun::no_account_purchases_, &RandomRun::no_account_purchase_dice_, 15,
                               &RandomRun::buy_from_no_one},
                              {&RandomRun::no_account_cards_, &RandomRun::no_account_card_dice_, 25,
                               &RandomRun::write_a_job_card_of_no_account}}))
        return *done;
    const int throw_of_dice = dice_.between(1, 100);
    if (documents_.empty() || throw_of_dice <= 45)
        return save_new();
    if (throw_of_dice <= 52)
        return move_a_draw();
    if (throw_of_dice <= 55)
        return mark_as_synchronised();
    if (reach_ == Reach::documents && throw_of_dice <= 64)
        return change(dice_.between(0, static_cast<int>(documents_.size()) - 1));
    if (throw_of_dice <= 57)
        return resize_an_item();
    if (throw_of_dice <= 61)
        return correct_stock(dice_);
    if (throw_of_dice <= 63)
        return switch_a_line();
    if (throw_of_dice <= 64)
        return turn_a_draft();
    return change(dice_.between(0, static_cast<int>(documents_.size()) - 1));
}

std::string RandomRun::vary_a_posting() {
    const int throw_of_dice = posting_dice_.between(1, 100);
    if (throw_of_dice <= 20) {
        db_.exec("UPDATE ask_field SET cash_sale_in_ledger = IF(cash_sale_in_ledger = 'Y', 'N', 'Y')");
        return "changed whether bills paid in cash are shown to their parties";
    }
    if (throw_of_dice <= 60) {
        // The customer paid the whole bill in cash, and its cards besides.
        const std::vector<int> bills = db_.all<int>(
            "SELECT order_no FROM c_order o WHERE ledcode > 0 AND bil_status <> 'X' AND total > 0 "
            "AND cash <> total AND COALESCE(sale_type, '') NOT IN ('C', 'I', 'P', 'F') "
            "AND EXISTS (SELECT 1 FROM pymt_mode m WHERE m.order_no = o.order_no) ORDER BY order_no");
        if (bills.empty())
            return "paid no bill in cash";
        const int bill = posting_dice_.one_of(bills);
        // A billed bill's copy on the billed side is paid so too, as the sale window saves both.
        for (const char* table : {"c_order", "bsales"})
            db_.exec(std::string("UPDATE ") + table +
                         " SET cash = total, cash1 = total, cs_cr = 'S' WHERE order_no = ?",
                     {bill});
        return "paid bill " + std::to_string(bill) + " all in cash beside its cards";
    }
    if (throw_of_dice <= 85) {
        // The purchase's voucher is written after it, with the number that the purchase bears. The purchase
        // stays as it is from now on, as its voucher holds what it leaves owing. A stock receipt may be
        // booked so too, though it owes nothing by itself. A purchase that another program gave to no account
        // is not booked so.
        const std::vector<int> purchases = rows_of_kept<int>(
            Kind::Purchase, "SELECT pno FROM purchase WHERE pno IN (?) AND vno = 0 AND inv_stat <> 'X' "
                            "AND ledcode IN (SELECT ledcode FROM led_dbf) "
                            "AND COALESCE(inv_type, '') <> 'G' AND NOT pur_type <=> 'A' "
                            "AND invval > cash AND pno NOT IN (SELECT v_rec_no FROM rct_det WHERE "
                            "vrec_type = 'P') ORDER BY pno");
        if (purchases.empty())
            return "booked no purchase";
        const int pno = posting_dice_.one_of(purchases);
        const Booked booked = db_.value<Booked>(
            "SELECT ledcode, invrcvdt, invval - cash AS owed, invval, cash FROM purchase WHERE pno = ?",
            {pno});
        // The voucher is numbered as any other; the purchase takes its number, and then its lines become the
        // purchase's own. Most books only what the purchase leaves owing; some book its whole value over two
        // heads, and some pay part of it in cash on the voucher itself.
        Entry voucher_entry = books_.voucher(booked.invrcvdt);
        if (shape_dice_.chance(50) && booked.cash > 0)
            voucher_entry.credit(booked.ledcode, booked.invval)
                .debit(heads_.back(), booked.owed)
                .debit(heads_.front(), booked.cash);
        else
            voucher_entry.credit(booked.ledcode, booked.owed).debit(heads_.back(), booked.owed);
        const int till = books_.control_account("cash_ac");
        const int paid = shape_dice_.one_of({0, 0, 40, 100});
        if (paid > 0 && booked.owed > paid)
            voucher_entry.debit(booked.ledcode, paid).credit(till, paid);
        // Now and then the voucher also owes another supplier the carriage of the goods.
        const int carrier = suppliers_.front() == booked.ledcode ? suppliers_.back() : suppliers_.front();
        if (date_dice_.chance(25))
            voucher_entry.credit(carrier, 35).debit(heads_.front(), 35);
        const int voucher = voucher_entry.save().key;
        for (const char* table : {"purchase", "bpurchase"})
            db_.exec(std::string("UPDATE ") + table + " SET vno = ? WHERE pno = ?", {voucher, pno});
        db_.exec("UPDATE vouchar SET transact = 'H', from_other = 'P' WHERE vno = ?", {voucher});
        redate_booking(voucher, booked.invrcvdt, booked.ledcode, till);
        booking_vouchers_.push_back(voucher);
        if (date_dice_.chance(25))
            write_purchase_voucher(booked.invrcvdt, booked.ledcode);
        write_no_more({Kind::Purchase}, pno);
        return "booked purchase " + std::to_string(pno) + " through a voucher written after it";
    }
    if (booking_vouchers_.empty())
        return "removed no voucher";
    // The voucher's lines go, and the purchase that bears its number stands by itself again.
    const std::size_t which = posting_dice_.between(0, static_cast<int>(booking_vouchers_.size()) - 1);
    const int voucher = booking_vouchers_[which];
    booking_vouchers_.erase(booking_vouchers_.begin() + static_cast<std::ptrdiff_t>(which));
    db_.exec("DELETE FROM vouchar WHERE vno = ?", {voucher});
    return "removed the lines of voucher " + std::to_string(voucher);
}

std::string RandomRun::work_stock() {
    const int throw_of_dice = stock_work_dice_.between(1, 100);
    if (throw_of_dice <= 15)
        return merge_two_items();
    if (throw_of_dice <= 65)
        return write_off_a_batch();
    return cancel_goods_sent_back();
}

std::string RandomRun::merge_two_items() {
    // A duplicate of an item is merged into it: the two are packed alike, in strips and cases of one size,
    // unless items packed apart are merged too. The source stays in the master with nothing, and later
    // documents may still name it.
    const int source = stock_work_dice_.one_of(items_);
    const int target = stock_work_dice_.one_of(items_);
    if (source == target ||
        (!merge_apart_ &&
         !db_.exists(
             "SELECT 1 FROM product1 s JOIN product1 t ON t.casesize = s.casesize "
             "AND GREATEST(t.boxsize, 1) = GREATEST(s.boxsize, 1) WHERE s.item_code = ? AND t.item_code = ?",
             {source, target})))
        return "merged no item";
    masters::merge_items(db_, source, target);
    return "merged item " + std::to_string(source) + " into item " + std::to_string(target);
}

std::string RandomRun::give_another_strip_size() {
    // Mostly the new strips hold a whole number of the old ones, as a clerk's correction of a strip entered
    // short does; now and then they do not, and every loose quantity takes its packs in the new strips to the
    // places that its column keeps.
    const int item = strip_size_dice_.one_of(items_);
    const int box = std::max(db_.value<int>("SELECT boxsize FROM product1 WHERE item_code = ?", {item}), 1);
    int size =
        box * (box == 1 ? strip_size_dice_.one_of({1, 5, 10, 12}) : strip_size_dice_.one_of({1, 2, 3}));
    if (uneven_size_dice_.chance(40))
        size = uneven_size_dice_.one_of({6, 7, 12, 15, 25});
    if (size > 9'999)
        return "gave no item another strip size";
    masters::cor_strip_size(db_, item, size);
    return "gave item " + std::to_string(item) + " and its lines a strip size of " + std::to_string(size);
}

std::string RandomRun::write_off_a_batch() {
    const auto batches =
        db_.all<int>("SELECT p_rec_no FROM purch1 WHERE stock > 0 AND not_ef_stk <> 'Y' ORDER BY p_rec_no");
    if (batches.empty())
        return "wrote off no batch";
    std::set<int> chosen{stock_work_dice_.one_of(batches)};
    // The working day of the write-off, some time in the second half of the year; the batch expires two
    // months later, as its purchase was typed, unless it already names an expiry.
    const QDate day = year_start_.addDays(stock_work_dice_.between(180, 360));
    if (several_write_offs_ && write_off_dice_.chance(50))
        for (int more = write_off_dice_.between(1, 3); more > 0; --more)
            chosen.insert(write_off_dice_.one_of(batches));
    if (!items_by_item_.empty() && kept_by_item_dice_.chance(50)) {
        const auto theirs = db_.all<int>("SELECT p_rec_no FROM purch1 WHERE stock > 0 AND not_ef_stk <> 'Y' "
                                         "AND item_code IN (?) ORDER BY p_rec_no",
                                         {db::list(items_by_item_)});
        if (!theirs.empty())
            chosen.insert(kept_by_item_dice_.one_of(theirs));
    }
    int placed_batch = 0;
    if (placed_write_offs_ && !items_by_item_.empty() && placed_write_off_dice_.chance(50)) {
        // Goods of an item kept by item that stand away from the first godown or on a branch, which the
        // note still takes from the item's batches by the company's rules.
        const auto placed = db_.all<int>(
            "SELECT p_rec_no FROM purch1 WHERE stock > 0 AND not_ef_stk <> 'Y' AND item_code IN (?) "
            "AND (godown_no IN (?, ?) OR br_code <> 0) ORDER BY p_rec_no",
            {db::list(items_by_item_), godown_, depot_});
        if (!placed.empty()) {
            placed_batch = placed_write_off_dice_.one_of(placed);
            chosen.insert(placed_batch);
        }
    }
    for (const char* table : {"purch1", "bpurch1"})
        db_.exec(
            std::string("UPDATE ") + table + " SET exp_dt = ? WHERE p_rec_no IN (?) AND TRIM(exp_dt) = ''",
            {day.addMonths(2).toString("MMyyyy"), db::list(std::vector<int>(chosen.begin(), chosen.end()))});
    stockreports::ExpiryList listed = stockreports::expiring_batches(db_, {.limits = {36'500}, .as_on = day});
    std::string ticked;
    bool placed_ticked = false;
    for (stockreports::ExpiryRow& row : listed.rows)
        if (row.is_batch() && chosen.contains(row.p_rec_no) && !row.ticked) {
            row.ticked = true;
            ticked += (ticked.empty() ? "" : ", ") + std::to_string(row.p_rec_no);
            placed_ticked = placed_ticked || row.p_rec_no == placed_batch;
        }
    if (ticked.empty())
        return "wrote off no batch";
    YearSettings settings = YearSettings::read(db_);
    settings.inf.currdate = day;
    const auto written = stockreports::write_off({db_, settings}, listed.rows);
    if (!written)
        return "wrote off no batch";
    std::string notes;
    for (const stockreports::WrittenNote& note : written->notes) {
        notes += (notes.empty() ? "" : ", ") + std::to_string(note.return_no);
        if (write_offs_changed_ || write_offs_deleted_)
            write_offs_.push_back(note.return_no);
    }
    std::string placed;
    if (placed_ticked) {
        const int godown = db_.value<int>("SELECT godown_no FROM purch1 WHERE p_rec_no = ?", {placed_batch});
        const int branch = db_.value<int>("SELECT br_code FROM purch1 WHERE p_rec_no = ?", {placed_batch});
        placed = ", batch " + std::to_string(placed_batch) + " of an item kept by item " +
                 (godown == godown_ || godown == depot_ ? "in godown " + std::to_string(godown)
                                                        : "on branch " + std::to_string(branch));
    }
    return "wrote batches " + ticked + " off in notes " + notes + placed;
}

std::optional<std::string> RandomRun::give_a_bought_line_serials(Dice& dice) {
    // A line of a live purchase, in stock and not in transit, none of whose packs bears a serial yet.
    const auto lines =
        db_.all<int>("SELECT p.p_rec_no FROM purch1 p JOIN purchase h USING (pno) WHERE h.inv_stat <> 'X' "
                     "AND p.rec_type NOT IN ('G', 'C', 'T') AND p.in_transit <> 'Y' AND p.not_ef_stk <> 'Y' "
                     "AND p.stock >= 1 AND NOT EXISTS (SELECT 1 FROM purch2 s WHERE s.p_rec_no = p.p_rec_no "
                     "AND s.ent_type = 'P') ORDER BY p.p_rec_no");
    if (lines.empty())
        return std::nullopt;
    const int line = dice.one_of(lines);
    const int packs = db_.value<int>("SELECT FLOOR(stock) FROM purch1 WHERE p_rec_no = ?", {line});
    const int serials = dice.between(1, std::min(packs, 3));
    for (int serial = 0; serial < serials; ++serial)
        books_.insert("purch2", {{"ent_type", 'P'},
                                 {"p_rec_no", line},
                                 {"stock", 'Y'},
                                 {"serial_no", QString("SR%1").arg(++serials_given_)}});
    return "gave purchase line " + std::to_string(line) + " " + std::to_string(serials) + " serials";
}

namespace {

/// The branch that holds a batch's goods in books kept on branches, as the stock statement places it: that
/// of the purchase its goods came in on, else that of its line; 0 in books that keep none. A godown move of
/// those goods, or a bill or purchase of the kinds that would name no branch, names one as every document of
/// such books does.
int branch_of_goods(db::Connection& db, bool on_branches, int batch) {
    return on_branches
               ? db.value<int>("SELECT COALESCE(h.br_code, p.br_code) FROM purch1 p LEFT JOIN purchase h "
                               "ON p.pno <> 0 AND h.pno = p.pno WHERE p.p_rec_no = ?",
                               {batch})
               : 0;
}

} // namespace

std::optional<std::string> RandomRun::work_serial_goods() {
    const int throw_of_dice = serial_dice_.between(1, 100);
    if (throw_of_dice <= 35)
        return give_a_bought_line_serials(serial_dice_);
    if (throw_of_dice <= 75) {
        // A serial in stock whose batch holds a pack, sold on a bill of that pack some days after it came in.
        const auto serials = db_.all<SerialInStock>(serials_in_stock);
        if (serials.empty())
            return std::nullopt;
        const SerialInStock& chosen = serial_dice_.one_of(serials);
        const int serial = chosen.pp_rec_no;
        const int batch = chosen.p_rec_no;
        const QDate year_end = year_start_.addYears(1).addDays(-1);
        const QDate day =
            std::min(year_end, std::max(chosen.came, year_start_).addDays(serial_dice_.between(0, 60)));
        const Saved sold = books_.sale(serial_dice_.one_of(customers_), day)
                               .branch(branch_of_goods(db_, two_branches_, batch))
                               .line(chosen.item_code, 1, 30)
                               .from(batch)
                               .save();
        books_.take_serial(serial, 'S', sold.lines.at(0));
        return "sold serial " + std::to_string(serial) + " of batch " + std::to_string(batch) + " on bill " +
               std::to_string(sold.key);
    }
    // A bill of one line that sold a serial, which the run does not otherwise work on.
    std::vector<int> worked;
    for (const Kept& document : documents_)
        if (document.saved.kind == Kind::Sale)
            worked.push_back(document.saved.key);
    const auto bills = db_.all<int>(
        "SELECT DISTINCT l.order_no FROM purch2 s JOIN c_order1 l ON l.s_rec_no = "
        "CAST(SUBSTRING(s.serial_no, 3, 6) AS UNSIGNED) WHERE s.ent_type = 'S' AND s.serial_no LIKE '*$%' "
        "AND l.order_no NOT IN (?) AND (SELECT COUNT(*) FROM c_order1 o WHERE o.order_no = l.order_no) = 1 "
        "ORDER BY l.order_no",
        {db::list(worked.empty() ? std::vector<int>{0} : worked)});
    if (bills.empty())
        return std::nullopt;
    const int bill = serial_dice_.one_of(bills);
    books_.remove({.kind = Kind::Sale, .key = bill});
    return "deleted bill " + std::to_string(bill) + ", which sold a serial";
}

std::optional<std::string> RandomRun::work_moved_serials() {
    Dice& dice = moved_serial_dice_;
    const int throw_of_dice = dice.between(1, 100);
    if (throw_of_dice <= 20)
        return give_a_bought_line_serials(dice);
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    // Made at the first move that needs it, so that runs without it keep the godowns they always had.
    const auto other_godown = [&](int godown) {
        if (godown != godown_)
            return godown_;
        if (depot_ == 0)
            depot_ = books_.godown("Depot");
        return depot_;
    };
    if (throw_of_dice <= 50) {
        // A serial in stock whose batch holds a pack, moved to another godown on a move of that pack drawn on
        // its batch, some days after it came in, and marked as the move window marks it.
        const auto serials = db_.all<SerialInStock>(serials_in_stock);
        if (serials.empty())
            return std::nullopt;
        const SerialInStock& chosen = dice.one_of(serials);
        const int to = other_godown(
            db_.value<int>("SELECT godown_no FROM purch1 WHERE p_rec_no = ?", {chosen.p_rec_no}));
        const QDate day = std::min(year_end, std::max(chosen.came, year_start_).addDays(dice.between(0, 60)));
        const Saved moved = books_.transfer(to, day)
                                .branch(branch_of_goods(db_, two_branches_, chosen.p_rec_no))
                                .line(chosen.item_code, 1)
                                .from(chosen.p_rec_no)
                                .save();
        books_.take_serial(chosen.pp_rec_no, 'T', moved.lines.at(0));
        return "moved serial " + std::to_string(chosen.pp_rec_no) + " of batch " +
               std::to_string(chosen.p_rec_no) + " to godown " + std::to_string(to) + " in move " +
               std::to_string(moved.key);
    }
    // The batches that the moves of serials made, with the day of the move and the whole packs they hold.
    const auto made = db_.all<MadeBatch>(
        "SELECT n.p_rec_no, n.item_code, t.tran_date AS moved, FLOOR(n.stock) AS packs FROM purch2 m "
        "JOIN gud_tran t ON t.t_rec_no = leading_number(SUBSTRING(m.serial_no, 3)) JOIN purch1 n ON "
        "n.p_rec_no = t.n_p_rec_no WHERE m.ent_type = 'T' AND m.serial_no LIKE '*$%' AND n.rec_type = 'T' "
        "AND n.not_ef_stk <> 'Y' ORDER BY n.p_rec_no");
    if (made.empty())
        return std::nullopt;
    if (throw_of_dice <= 62) {
        // Another program puts such a batch in transit, or brings it in; the stock is corrected as the next
        // opening does where that marks the books.
        const MadeBatch& batch = dice.one_of(made);
        const bool in_transit =
            db_.exists("SELECT 1 FROM purch1 WHERE p_rec_no = ? AND in_transit = 'Y'", {batch.p_rec_no});
        const int mark = set_the_stock_mark_aside();
        db_.exec("UPDATE purch1 SET in_transit = ? WHERE p_rec_no = ?",
                 {in_transit ? "" : "Y", batch.p_rec_no});
        return std::string(in_transit ? "brought in" : "put in transit") + " batch " +
               std::to_string(batch.p_rec_no) + " that a serial's move made, by a plain update" +
               corrected_as_the_next_opening(mark);
    }
    std::vector<MadeBatch> holding;
    for (const MadeBatch& batch : made)
        if (batch.packs >= 1 &&
            !db_.exists("SELECT 1 FROM purch1 WHERE p_rec_no = ? AND in_transit = 'Y'", {batch.p_rec_no}))
            holding.push_back(batch);
    if (throw_of_dice <= 80) {
        // A pack of such a batch sold on a bill drawn on it, on the move's day or later.
        if (holding.empty())
            return std::nullopt;
        const MadeBatch& batch = dice.one_of(holding);
        const QDate day = std::min(year_end, batch.moved.addDays(dice.between(0, 30)));
        const int customer = dice.one_of(customers_);
        const Saved sold = books_.sale(customer, day)
                               .branch(two_branches_ ? dice.between(1, 2) : 0)
                               .line(batch.item_code, 1, 30)
                               .from(batch.p_rec_no)
                               .save();
        return "sold a pack of batch " + std::to_string(batch.p_rec_no) +
               " that a serial's move made on bill " + std::to_string(sold.key);
    }
    if (throw_of_dice <= 90) {
        // What a customer brings back of a bill drawn on such a batch, on a line naming the sale: into a
        // batch of its own, or into the batches that the sale drew on.
        std::vector<int> batches;
        for (const MadeBatch& batch : made)
            batches.push_back(batch.p_rec_no);
        std::vector<SoldLine> lines;
        for (const SoldLine& line : sold_lines(0, year_end))
            if (db_.exists("SELECT 1 FROM c_order3 WHERE rec_type = 'S' AND s_rec_no = ? AND p_rec_no IN (?)",
                           {line.s_rec_no, db::list(batches)}))
                lines.push_back(line);
        if (lines.empty())
            return std::nullopt;
        const SoldLine& sold = dice.one_of(lines);
        Entry entry =
            books_.sale_return(sold.ledcode, std::min(year_end, sold.date.addDays(dice.between(0, 20))));
        entry.branch(sold.br_code);
        if (vat_era_)
            entry.line(sold.item_code, 1, sold.rate, Vat{"5"});
        else
            entry.line(sold.item_code, 1, sold.rate, Gst{12});
        entry.set_line("sp_rec_no", sold.s_rec_no)
            .set_line("ccode", db_.value<int>("SELECT ccode FROM compinfo"))
            .set_line("casesize", sold.casesize);
        const bool into_its_batches = dice.chance(50);
        if (into_its_batches)
            entry.set_line("ccode", 0).set_line("p_rec_no", 0);
        // Goods brought back into the sale's batches stand there once the stock is corrected, as the next
        // opening does, the line marking the books for it.
        const int mark = set_the_stock_mark_aside();
        const Saved back = entry.save();
        return "took back a pack of sale line " + std::to_string(sold.s_rec_no) +
               ", drawn on a batch that a serial's move made, in return " + std::to_string(back.key) +
               (into_its_batches ? " into the batches it drew on" : "") + corrected_as_the_next_opening(mark);
    }
    // A pack of such a batch moved on to a third godown.
    if (holding.empty())
        return std::nullopt;
    const MadeBatch& batch = dice.one_of(holding);
    const int to =
        other_godown(db_.value<int>("SELECT godown_no FROM purch1 WHERE p_rec_no = ?", {batch.p_rec_no}));
    const QDate day = std::min(year_end, batch.moved.addDays(dice.between(0, 30)));
    const Saved moved = books_.transfer(to, day)
                            .branch(branch_of_goods(db_, two_branches_, batch.p_rec_no))
                            .line(batch.item_code, 1)
                            .from(batch.p_rec_no)
                            .save();
    return "moved on a pack of batch " + std::to_string(batch.p_rec_no) +
           " that a serial's move made to godown " + std::to_string(to) + " in move " +
           std::to_string(moved.key);
}

namespace {

/// The returns of goods that another program may cancel by their mark or cut a line of: none kept on a bill.
constexpr std::initializer_list<Kind> returns_of_goods = {
    Kind::SaleReturn, Kind::CustomerBreakage, Kind::PurchaseReturn, Kind::DamageReturn, Kind::SelfBreakage};

struct ReturnLine {
    int rt_rec_no = 0;
    int return_no = 0;
};
DB_ROW(ReturnLine, rt_rec_no, return_no)

struct ConversionPart {
    int c_rec_no = 0;
    int conv_id = 0;
    QString nature;
    int quantity = 0;
};
DB_ROW(ConversionPart, c_rec_no, conv_id, nature, quantity)

} // namespace

std::optional<std::string> RandomRun::cancel_or_revive_a_return_by_its_mark() {
    Dice& dice = cancelled_return_dice_;
    const int mark = set_the_stock_mark_aside();
    if (!returns_cancelled_.empty() && dice.chance(40)) {
        const auto chosen =
            returns_cancelled_.begin() + dice.between(0, static_cast<int>(returns_cancelled_.size()) - 1);
        const int return_no = chosen->key;
        returns_cancelled_.erase(chosen);
        db_.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {return_no});
        return "made return " + std::to_string(return_no) + " of goods live again by its mark" +
               corrected_as_the_next_opening(mark);
    }
    const std::vector<int> kept = keys_of_kept(returns_of_goods);
    const std::vector<int> live =
        kept.empty() ? std::vector<int>{}
                     : db_.all<int>("SELECT return_no FROM return1 WHERE return_no IN (?) AND status <> 'X' "
                                    "ORDER BY return_no",
                                    {db::list(kept)});
    if (live.empty()) {
        if (mark != 0)
            db_.exec("UPDATE schema_version SET correct_stock = ?", {mark});
        return std::nullopt;
    }
    const int return_no = dice.one_of(live);
    const auto at = std::ranges::find_if(documents_, [&](const Kept& document) {
        return document.saved.key == return_no &&
               std::ranges::find(returns_of_goods, document.saved.kind) != returns_of_goods.end();
    });
    const Saved cancelled = at->saved;
    documents_.erase(at);
    books_.cancel_by_its_mark(cancelled);
    returns_cancelled_.push_back(cancelled);
    return "cancelled return " + std::to_string(return_no) + " of goods by its mark" +
           corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::delete_a_return_line() {
    Dice& dice = deleted_return_line_dice_;
    const std::vector<int> kept = keys_of_kept(returns_of_goods);
    const std::vector<ReturnLine> lines =
        kept.empty() ? std::vector<ReturnLine>{}
                     : db_.all<ReturnLine>("SELECT rt_rec_no, return_no FROM return2 WHERE return_no IN (?) "
                                           "ORDER BY rt_rec_no",
                                           {db::list(kept)});
    if (lines.empty())
        return std::nullopt;
    const ReturnLine& line = dice.one_of(lines);
    write_no_more(returns_of_goods, line.return_no);
    const int mark = set_the_stock_mark_aside();
    db_.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {line.rt_rec_no});
    return "deleted line " + std::to_string(line.rt_rec_no) + " of return " + std::to_string(line.return_no) +
           " of goods by a plain delete" + corrected_as_the_next_opening(mark);
}

std::string RandomRun::buy_goods_that_never_came_once() {
    Dice& dice = nothing_received_dice_;
    const int item = dice.one_of(items_);
    const int quantity = dice.between(1, 12);
    const QDate day = year_start_.addDays(dice.between(0, 330));
    Entry entry = books_.purchase(dice.one_of(suppliers_), day);
    if (vat_era_)
        entry.line(item, quantity, 40, Vat{"5"});
    else
        entry.line(item, quantity, 40, Gst{12});
    if (numbered_batches_) {
        // One of the numbers the item's goods already bear, as the clerk types it again.
        const int lot = dice.between(1, 3);
        entry.batch(QString("LOT%1").arg(lot), year_start_.addMonths(12 + 6 * lot).toString("MMyyyy"),
                    vat_era_ ? 0 : 40 + 10 * dice.between(0, 1));
    }
    entry.set_line("short_qnt", quantity);
    if (two_branches_)
        entry.branch(dice.between(1, 2));
    const Saved bought = entry.save();
    return "bought " + std::to_string(quantity) + " of item " + std::to_string(item) +
           ", all received short, in purchase " + std::to_string(bought.key);
}

/// A vehicle in stock, on the branch and from the day of its purchase.
struct VehicleInStock {
    int p_rec_no = 0;
    int br_code = 0;
    QDate bought;
};
DB_ROW(VehicleInStock, p_rec_no, br_code, bought)

std::string RandomRun::buy_or_sell_a_vehicle() {
    Dice& dice = vehicle_dice_;
    // A vehicle in stock: the batch its purchase brought holds it, no sale drew on it, and its purchase
    // stands. A vehicle that other kinds moved into another godown is not sold from the batch the move made,
    // which those kinds change later as moves of goods that sales drew on, where the rebuild never draws a
    // vehicle sale anew.
    const std::vector<VehicleInStock> in_stock =
        vehicle_item_ == 0
            ? std::vector<VehicleInStock>{}
            : db_.all<VehicleInStock>(
                  "SELECT p1.p_rec_no, p.br_code, p.invrcvdt AS bought FROM purch1 p1 JOIN purchase p "
                  "ON p.pno = p1.pno WHERE p1.item_code = ? AND p.inv_stat = '' AND p1.stock > 0 "
                  "AND p1.rec_type NOT IN ('T', 'G', 'J') AND NOT EXISTS "
                  "(SELECT 1 FROM c_order3 d WHERE d.rec_type = 'S' AND d.p_rec_no = p1.p_rec_no) "
                  "ORDER BY p1.p_rec_no",
                  {vehicle_item_});
    if (in_stock.empty() || dice.chance(40)) {
        if (vehicle_item_ == 0)
            vehicle_item_ = books_.item("Scooter", {{"prd_type", 'V'}});
        const QString number = QString("V%1").arg(++vehicles_bought_);
        Entry entry = books_.purchase(dice.one_of(suppliers_), year_start_.addDays(dice.between(0, 300)));
        if (vat_era_)
            entry.line(vehicle_item_, 1, 50000, Vat{"5"});
        else
            entry.line(vehicle_item_, 1, 50000, Gst{28});
        entry.batch(number);
        if (two_branches_)
            entry.branch(dice.between(1, 2));
        const Saved bought = entry.save();
        return "bought vehicle " + number.toStdString() + " in purchase " + std::to_string(bought.key);
    }
    const VehicleInStock& vehicle = dice.one_of(in_stock);
    const QDate day = std::min(vehicle.bought.addDays(dice.between(0, 60)), year_start_.addDays(364));
    Entry entry = books_.sale(dice.one_of(customers_), day);
    if (vat_era_)
        entry.line(vehicle_item_, 1, 60000, Vat{"5"});
    else
        entry.line(vehicle_item_, 1, 60000, Gst{28});
    entry.from(vehicle.p_rec_no).set("sale_type", 'V');
    if (two_branches_)
        entry.branch(vehicle.br_code);
    const Saved sold = entry.save();
    return "sold the vehicle of batch line " + std::to_string(vehicle.p_rec_no) + " on vehicle sale " +
           std::to_string(sold.key);
}

std::optional<std::string> RandomRun::change_a_conversion() {
    Dice& dice = changed_conversion_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Conversion});
    if (kept.empty())
        return std::nullopt;
    const std::vector<ConversionPart> parts = db_.all<ConversionPart>(
        "SELECT c_rec_no, conv_id, nature, CAST(quantity AS SIGNED) AS quantity FROM conv_stk "
        "WHERE conv_id IN (?) AND etype <> 'R' ORDER BY c_rec_no",
        {db::list(kept)});
    const int how = dice.between(1, 100);
    const QString nature = how <= 70 ? "O" : "I";
    std::vector<ConversionPart> fitting;
    std::ranges::copy_if(parts, std::back_inserter(fitting),
                         [&](const ConversionPart& part) { return part.nature == nature; });
    if (fitting.empty())
        return std::nullopt;
    const ConversionPart& part = dice.one_of(fitting);
    write_no_more({Kind::Conversion}, part.conv_id);
    const int mark = set_the_stock_mark_aside();
    std::string done;
    if (how <= 40) {
        const int by = dice.between(1, 3);
        const int quantity = part.quantity > by && dice.chance(50) ? part.quantity - by : part.quantity + by;
        db_.exec("UPDATE conv_stk SET quantity = ? WHERE c_rec_no = ?", {quantity, part.c_rec_no});
        done = "changed the quantity of the part used " + std::to_string(part.c_rec_no) + " from " +
               std::to_string(part.quantity) + " to " + std::to_string(quantity);
    } else {
        db_.exec("DELETE FROM conv_stk WHERE c_rec_no = ?", {part.c_rec_no});
        done = std::string("deleted the part ") + (how <= 70 ? "used " : "made ") +
               std::to_string(part.c_rec_no);
    }
    return done + " of conversion " + std::to_string(part.conv_id) + " by a plain statement" +
           corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::redate_a_stock_document() {
    std::vector<Kind> kinds{Kind::Purchase, Kind::Transfer, Kind::Conversion};
    kinds.insert(kinds.end(), returns_of_goods.begin(), returns_of_goods.end());
    return redate_a_document(redated_dice_, kinds, false);
}

std::optional<std::string> RandomRun::redate_a_purchase_on_side_a_alone() {
    return redate_a_document(side_a_date_dice_, {Kind::Purchase}, true);
}

std::optional<std::string> RandomRun::redate_a_document(Dice& dice, const std::vector<Kind>& kinds,
                                                        bool side_a_alone) {
    std::vector<Saved> kept;
    for (const Kept& document : documents_)
        if (std::ranges::find(kinds, document.saved.kind) != kinds.end())
            kept.push_back(document.saved);
    if (kept.empty())
        return std::nullopt;
    const Saved chosen = dice.one_of(kept);
    struct Dated {
        const char* table;
        const char* column;
        const char* key;
    };
    std::vector<Dated> dated =
        chosen.kind == Kind::Purchase
            ? std::vector<Dated>{{"purchase", "invrcvdt", "pno"}, {"bpurchase", "invrcvdt", "pno"}}
        : chosen.kind == Kind::Transfer   ? std::vector<Dated>{{"gud_tran", "tran_date", "tran_no"}}
        : chosen.kind == Kind::Conversion ? std::vector<Dated>{{"conv_stk", "date", "conv_id"}}
                                          : std::vector<Dated>{{"return1", "date", "return_no"}};
    if (side_a_alone) {
        dated.resize(1);
        if (dice.chance(50))
            dated.push_back({"purchase", "invsedt", "pno"});
    }
    const auto day = db_.value<QString>(std::string("SELECT MIN(") + dated[0].column + ") FROM " +
                                            dated[0].table + " WHERE " + dated[0].key + " = ?",
                                        {chosen.key});
    const QDate was = QDate::fromString(day, "yyyyMMdd");
    if (!was.isValid())
        return std::nullopt;
    const int by = dice.between(1, 40);
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const QDate now = std::clamp(dice.chance(50) ? was.addDays(-by) : was.addDays(by), year_start_, year_end);
    write_no_more({chosen.kind}, chosen.key);
    const int mark = set_the_stock_mark_aside();
    for (const Dated& rows : dated)
        db_.exec(std::string("UPDATE ") + rows.table + " SET " + rows.column + " = ? WHERE " + rows.key +
                     " = ?",
                 {now.toString("yyyyMMdd"), chosen.key});
    return "dated " + std::string(dated[0].table) + " " + std::to_string(chosen.key) + " " +
           now.toString("dd/MM").toStdString() + " in place of " + was.toString("dd/MM").toStdString() +
           (side_a_alone ? dated.size() > 1 ? " on side A alone, its bill date too," : " on side A alone,"
                         : "") +
           " by a plain update" + corrected_as_the_next_opening(mark);
}

namespace {

struct MoveRow {
    int t_rec_no = 0;
    int tran_no = 0;
    int item_code = 0;
    int from_cd = 0;
    int to_cd = 0;
};
DB_ROW(MoveRow, t_rec_no, tran_no, item_code, from_cd, to_cd)

/// A line of goods that another program may change in place: its key, its document's, its item, its whole
/// quantity and its batch number.
struct GoodsLine {
    int key = 0;
    int document = 0;
    int item_code = 0;
    int quantity = 0;
    QString batch;
};
DB_ROW(GoodsLine, key, document, item_code, quantity, batch)

struct WrittenOffLine {
    int rt_rec_no = 0;
    int return_no = 0;
    int item_code = 0;
    int sp_rec_no = 0;
    Decimal quantity;
};
DB_ROW(WrittenOffLine, rt_rec_no, return_no, item_code, sp_rec_no, quantity)

} // namespace

int RandomRun::item_packed_alike(Dice& dice, int item) {
    const std::vector<int> alike = db_.all<int>(
        "SELECT t.item_code FROM product1 s JOIN product1 t ON t.casesize = s.casesize "
        "AND GREATEST(t.boxsize, 1) = GREATEST(s.boxsize, 1) WHERE s.item_code = ? AND t.item_code <> ? "
        "AND t.item_code IN (?) ORDER BY t.item_code",
        {item, item, db::list(items_)});
    return alike.empty() ? 0 : dice.one_of(alike);
}

std::optional<std::string> RandomRun::change_a_move() {
    Dice& dice = changed_move_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Transfer});
    if (kept.empty())
        return std::nullopt;
    const std::vector<MoveRow> rows = db_.all<MoveRow>(
        "SELECT t_rec_no, tran_no, item_code, from_cd, to_cd FROM gud_tran WHERE tran_no IN (?) "
        "ORDER BY t_rec_no",
        {db::list(kept)});
    if (rows.empty())
        return std::nullopt;
    const MoveRow& row = dice.one_of(rows);
    const int how = dice.between(1, 100);
    std::string column;
    int value = 0;
    if (how <= 70) {
        // Another godown than both of the move's, which moves its goods out of or into that one.
        const std::vector<int> godowns =
            db_.all<int>("SELECT godown_no FROM godown WHERE godown_no NOT IN (?, ?) ORDER BY godown_no",
                         {row.from_cd, row.to_cd});
        if (godowns.empty())
            return std::nullopt;
        column = how <= 35 ? "from_cd" : "to_cd";
        value = dice.one_of(godowns);
    } else {
        column = "item_code";
        value = item_packed_alike(dice, row.item_code);
        if (value == 0)
            return std::nullopt;
    }
    write_no_more({Kind::Transfer}, row.tran_no);
    const int mark = set_the_stock_mark_aside();
    db_.exec("UPDATE gud_tran SET " + column + " = ? WHERE t_rec_no = ?", {value, row.t_rec_no});
    return "gave row " + std::to_string(row.t_rec_no) + " of godown move " + std::to_string(row.tran_no) +
           " " + column + " " + std::to_string(value) + " by a plain update" +
           corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::change_a_conversions_item_or_nature() {
    Dice& dice = conversion_item_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Conversion});
    if (kept.empty())
        return std::nullopt;
    const std::vector<ConversionPart> parts = db_.all<ConversionPart>(
        "SELECT c_rec_no, conv_id, nature, CAST(quantity AS SIGNED) AS quantity FROM conv_stk "
        "WHERE conv_id IN (?) AND etype <> 'R' ORDER BY c_rec_no",
        {db::list(kept)});
    if (parts.empty())
        return std::nullopt;
    const ConversionPart& part = dice.one_of(parts);
    std::string done;
    const int mark = [&] {
        write_no_more({Kind::Conversion}, part.conv_id);
        return set_the_stock_mark_aside();
    }();
    const int item = db_.value<int>("SELECT item_code FROM conv_stk WHERE c_rec_no = ?", {part.c_rec_no});
    // A part made keeps the item of the batch it made, under which every road counts its goods.
    const int other = dice.chance(60) && part.nature == "O" ? item_packed_alike(dice, item) : 0;
    if (other != 0) {
        db_.exec("UPDATE conv_stk SET item_code = ? WHERE c_rec_no = ?", {other, part.c_rec_no});
        done = "gave the part " + std::string(part.nature == "I" ? "made " : "used ") +
               std::to_string(part.c_rec_no) + " item " + std::to_string(other);
    } else {
        const QString nature = part.nature == "I" ? "O" : "I";
        db_.exec("UPDATE conv_stk SET nature = ? WHERE c_rec_no = ?", {nature, part.c_rec_no});
        done = "turned the part " + std::string(part.nature == "I" ? "made " : "used ") +
               std::to_string(part.c_rec_no) + " into a part " + (nature == "I" ? "made" : "used");
    }
    return done + " of conversion " + std::to_string(part.conv_id) + " by a plain update" +
           corrected_as_the_next_opening(mark);
}

std::string RandomRun::change_a_line_in_place(Dice& dice, const GoodsLineTable& table, int key, int document,
                                              int item, int quantity, const QString& batch) {
    const int how = dice.between(1, 100);
    std::string set, said;
    db::Values values;
    if (how <= 45 && table.goods_may_change) {
        const int by = dice.between(1, 3);
        const int change = quantity > by && dice.chance(50) ? -by : by;
        set = QString(table.quantity_set).arg(change).toStdString();
        said =
            "its quantity " + std::to_string(quantity + change) + " in place of " + std::to_string(quantity);
    } else {
        const std::vector<QString> numbers =
            how <= 75 || !table.goods_may_change
                ? db_.all<QString>("SELECT DISTINCT batch FROM purch1 WHERE item_code = ? AND batch <> ? "
                                   "AND TRIM(batch) <> '' ORDER BY batch",
                                   {item, batch})
                : std::vector<QString>{};
        if (!numbers.empty()) {
            const QString number = dice.one_of(numbers);
            set = "batch = ?";
            values.push_back(number);
            said = "its batch number " + number.toStdString();
        } else {
            const int other = table.goods_may_change ? item_packed_alike(dice, item) : 0;
            if (other == 0)
                return {};
            set = "item_code = ?";
            values.push_back(other);
            said = "its item " + std::to_string(other);
        }
    }
    values.push_back(key);
    const int mark = set_the_stock_mark_aside();
    for (const char* rows : {table.lines, table.twins})
        if (rows != nullptr)
            db_.exec(std::string("UPDATE ") + rows + " SET " + set + " WHERE " + table.key + " = ?", values);
    return "gave " + std::string(table.document) + " line " + std::to_string(key) + " of " + table.document +
           " " + std::to_string(document) + " " + said + " by a plain update" +
           corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::change_a_sale_line() {
    Dice& dice = changed_sale_line_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Sale});
    if (kept.empty())
        return std::nullopt;
    // A goods line of whole packs that drew on stock, not sold in cases, whose total counts their size.
    const std::vector<GoodsLine> lines = db_.all<GoodsLine>(
        "SELECT l.s_rec_no AS `key`, l.order_no AS document, l.item_code, CAST(l.quantity AS SIGNED) AS quantity, "
        "l.batch FROM c_order1 l WHERE l.order_no IN (?) AND l.not_ef_stk <> 'Y' AND NOT l.qnt_unit <=> 'C' AND l.quantity >= 1 "
        "AND l.quantity = FLOOR(l.quantity) AND EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'S' "
        "AND d.s_rec_no = l.s_rec_no) ORDER BY l.s_rec_no",
        {db::list(kept)});
    if (lines.empty())
        return std::nullopt;
    const GoodsLine& line = dice.one_of(lines);
    write_no_more({Kind::Sale}, line.document);
    const std::string changed = change_a_line_in_place(
        dice,
        {"c_order1", "bsales1", "s_rec_no", "quantity = quantity + %1, tot_qnt = tot_qnt + %1", "sale", true},
        line.key, line.document, line.item_code, line.quantity, line.batch);
    if (changed.empty())
        return std::nullopt;
    return changed;
}

std::optional<std::string> RandomRun::change_a_return_line() {
    Dice& dice = changed_return_line_dice_;
    const std::vector<int> kept = keys_of_kept(returns_of_goods);
    if (kept.empty())
        return std::nullopt;
    const std::vector<GoodsLine> lines = db_.all<GoodsLine>(
        "SELECT rt_rec_no AS `key`, return_no AS document, item_code, CAST(quantity AS SIGNED) AS quantity, batch "
        "FROM return2 WHERE return_no IN (?) AND quantity >= 1 AND quantity = FLOOR(quantity) ORDER BY rt_rec_no",
        {db::list(kept)});
    if (lines.empty())
        return std::nullopt;
    const GoodsLine& line = dice.one_of(lines);
    write_no_more(returns_of_goods, line.document);
    // A line that took goods back into a batch of its own keeps the goods of that batch, its item and
    // quantity, which every road counts.
    const bool has_a_batch = db_.exists(
        "SELECT 1 FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no WHERE l.rt_rec_no = ? AND p.rec_type = 'G'",
        {line.key});
    const std::string changed = change_a_line_in_place(
        dice, {"return2", nullptr, "rt_rec_no", "quantity = quantity + %1", "return", !has_a_batch}, line.key,
        line.document, line.item_code, line.quantity, line.batch);
    if (changed.empty())
        return std::nullopt;
    return changed;
}

std::optional<std::string> RandomRun::change_a_write_off() {
    Dice& dice = write_off_turn_dice_;
    const int how = dice.between(1, 100);
    if (!write_offs_cancelled_.empty() && how <= 30) {
        const auto chosen = write_offs_cancelled_.begin() +
                            dice.between(0, static_cast<int>(write_offs_cancelled_.size()) - 1);
        const int note = *chosen;
        write_offs_cancelled_.erase(chosen);
        const int mark = set_the_stock_mark_aside();
        db_.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {note});
        return "made write-off " + std::to_string(note) + " live again by its mark" +
               corrected_as_the_next_opening(mark);
    }
    std::vector<int> live;
    for (const int note : write_offs_)
        if (std::ranges::find(write_offs_cancelled_, note) == write_offs_cancelled_.end())
            live.push_back(note);
    if (live.empty())
        return std::nullopt;
    if (how <= 60) {
        const int note = dice.one_of(live);
        write_offs_cancelled_.push_back(note);
        const int mark = set_the_stock_mark_aside();
        books_.cancel_by_its_mark({.kind = Kind::SelfBreakage, .key = note});
        return "cancelled write-off " + std::to_string(note) + " by its mark" +
               corrected_as_the_next_opening(mark);
    }
    // A line written off moved onto another live batch of its item that holds enough, its draw with it or
    // left where it stood.
    const std::vector<WrittenOffLine> lines = db_.all<WrittenOffLine>(
        "SELECT rt_rec_no, return_no, item_code, sp_rec_no, quantity FROM return2 WHERE return_no IN (?) "
        "ORDER BY rt_rec_no",
        {db::list(live)});
    if (lines.empty())
        return std::nullopt;
    const WrittenOffLine& line = dice.one_of(lines);
    const std::vector<int> batches = db_.all<int>(
        "SELECT p_rec_no FROM purch1 WHERE item_code = ? AND p_rec_no <> ? AND stock >= ? AND not_ef_stk <> 'Y' "
        "AND in_transit <> 'Y' ORDER BY p_rec_no",
        {line.item_code, line.sp_rec_no, line.quantity});
    if (batches.empty())
        return std::nullopt;
    const int batch = dice.one_of(batches);
    const bool with_its_draw = dice.chance(50);
    const int mark = set_the_stock_mark_aside();
    db_.exec(
        "UPDATE return2 l JOIN purch1 p ON p.p_rec_no = ? SET l.sp_rec_no = p.p_rec_no, l.batch = p.batch, "
        "l.exp_dt = p.exp_dt, l.mrp = p.mrp WHERE l.rt_rec_no = ?",
        {batch, line.rt_rec_no});
    if (with_its_draw)
        db_.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'R' AND s_rec_no = ?",
                 {batch, line.rt_rec_no});
    return "moved line " + std::to_string(line.rt_rec_no) + " of write-off " +
           std::to_string(line.return_no) + " onto batch " + std::to_string(batch) +
           (with_its_draw ? " with its draw" : "") + " by a plain update" +
           corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::move_goods_into_a_batch_in_transit() {
    Dice& dice = moved_into_transit_dice_;
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    // The batches that such moves made and put in transit, which another program now and then brings in.
    const std::vector<int> in_transit =
        moved_into_transit_batches_.empty()
            ? std::vector<int>{}
            : db_.all<int>(
                  "SELECT p_rec_no FROM purch1 WHERE p_rec_no IN (?) AND in_transit = 'Y' ORDER BY 1",
                  {db::list(moved_into_transit_batches_)});
    if (!in_transit.empty() && dice.chance(35)) {
        const int batch = dice.one_of(in_transit);
        const int mark = set_the_stock_mark_aside();
        db_.exec("UPDATE purch1 SET in_transit = '' WHERE p_rec_no = ?", {batch});
        return "brought in batch " + std::to_string(batch) +
               " that a move of goods without serials made, by a "
               "plain update" +
               corrected_as_the_next_opening(mark);
    }
    // A bought batch in stock whose packs bear no serial.
    const auto batches = db_.all<MadeBatch>(
        "SELECT p.p_rec_no, p.item_code, STR_TO_DATE(h.invrcvdt, '%Y%m%d') AS moved, FLOOR(p.stock) AS packs "
        "FROM purch1 p JOIN purchase h USING (pno) WHERE h.inv_stat <> 'X' AND p.rec_type NOT IN ('G', 'C', 'T') "
        "AND p.in_transit <> 'Y' AND p.not_ef_stk <> 'Y' AND p.stock >= 1 AND NOT EXISTS (SELECT 1 FROM purch2 s "
        "WHERE s.p_rec_no = p.p_rec_no AND s.ent_type = 'P') ORDER BY p.p_rec_no");
    if (batches.empty())
        return std::nullopt;
    const MadeBatch& batch = dice.one_of(batches);
    const int from = db_.value<int>("SELECT godown_no FROM purch1 WHERE p_rec_no = ?", {batch.p_rec_no});
    const std::vector<int> godowns =
        db_.all<int>("SELECT godown_no FROM godown WHERE godown_no <> ? ORDER BY godown_no", {from});
    if (godowns.empty())
        return std::nullopt;
    const int quantity = dice.between(1, std::min(batch.packs, 10));
    const QDate came = batch.moved.isValid() ? std::max(batch.moved, year_start_) : year_start_;
    const QDate day = std::min(year_end, came.addDays(dice.between(0, 40)));
    const Saved moved = books_.transfer(dice.one_of(godowns), day)
                            .branch(branch_of_goods(db_, two_branches_, batch.p_rec_no))
                            .line(batch.item_code, quantity)
                            .from(batch.p_rec_no)
                            .save();
    const int made = db_.value<int>("SELECT MAX(n_p_rec_no) FROM gud_tran WHERE tran_no = ?", {moved.key});
    if (made == 0)
        return "moved " + std::to_string(quantity) + " of batch " + std::to_string(batch.p_rec_no) +
               " in move " + std::to_string(moved.key);
    moved_into_transit_batches_.push_back(made);
    const int mark = set_the_stock_mark_aside();
    db_.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {made});
    return "moved " + std::to_string(quantity) + " of batch " + std::to_string(batch.p_rec_no) + " in move " +
           std::to_string(moved.key) + " and put the batch " + std::to_string(made) +
           " it made in transit by a plain update" + corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::date_a_return_before_the_year() {
    Dice& dice = returns_before_year_dice_;
    const std::vector<int> kept = keys_of_kept(returns_of_goods);
    if (kept.empty())
        return std::nullopt;
    const int return_no = dice.one_of(kept);
    const QDate day = year_start_.addDays(-dice.between(1, 30));
    write_no_more(returns_of_goods, return_no);
    const int mark = set_the_stock_mark_aside();
    db_.exec("UPDATE return1 SET date = ? WHERE return_no = ?", {day.toString("yyyyMMdd"), return_no});
    return "dated return1 " + std::to_string(return_no) + " " + day.toString("dd/MM/yyyy").toStdString() +
           ", before the year, by a plain update" + corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::delete_a_write_off() {
    Dice& dice = deleted_write_off_dice_;
    if (write_offs_.empty())
        return std::nullopt;
    const int note = dice.one_of(write_offs_);
    const bool cancelled = std::ranges::find(write_offs_cancelled_, note) != write_offs_cancelled_.end();
    const std::vector<int> lines =
        db_.all<int>("SELECT rt_rec_no FROM return2 WHERE return_no = ? ORDER BY rt_rec_no", {note});
    const int mark = set_the_stock_mark_aside();
    std::string done;
    // A line alone, now and then the last, which leaves its note without lines.
    if (!lines.empty() && dice.chance(40)) {
        const int line = dice.one_of(lines);
        db_.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {line});
        done = "deleted from " + std::string(cancelled ? "cancelled " : "") + "write-off " +
               std::to_string(note) + " its line " + std::to_string(line);
    } else {
        db_.exec("DELETE FROM return1 WHERE return_no = ?", {note});
        std::erase(write_offs_, note);
        std::erase(write_offs_cancelled_, note);
        done = "deleted " + std::string(cancelled ? "cancelled " : "") + "write-off " + std::to_string(note);
    }
    return done + " by a plain delete" + corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::move_a_purchase_to_another_place() {
    return move_a_purchase(purchase_place_dice_, false);
}

std::optional<std::string> RandomRun::move_a_purchase_header_alone() {
    return move_a_purchase(purchase_header_dice_, true);
}

std::optional<std::string> RandomRun::move_a_purchase_header_on_side_a_alone() {
    return move_a_purchase(side_a_header_dice_, true, true);
}

std::optional<std::string> RandomRun::move_a_purchase(Dice& dice, bool header_alone, bool side_a_alone) {
    const std::vector<BoughtLine> lines = rows_of_kept<BoughtLine>(Kind::Purchase, bought_lines);
    if (lines.empty())
        return std::nullopt;
    // Mostly a line that something drew on, whose draws then stand in another place than their batch came.
    std::vector<BoughtLine> drawn;
    for (const BoughtLine& line : lines)
        if (db_.exists("SELECT 1 FROM c_order3 WHERE p_rec_no = ?", {line.p_rec_no}))
            drawn.push_back(line);
    const BoughtLine line = !drawn.empty() && dice.chance(75) ? dice.one_of(drawn) : dice.one_of(lines);
    const bool into_a_godown = !header_alone && dice.between(1, 100) <= 50;
    write_no_more({Kind::Purchase}, line.pno);
    if (into_a_godown) {
        const int from = db_.value<int>("SELECT godown_no FROM purch1 WHERE p_rec_no = ?", {line.p_rec_no});
        const std::vector<int> godowns =
            db_.all<int>("SELECT godown_no FROM godown WHERE godown_no <> ? ORDER BY godown_no", {from});
        if (godowns.empty())
            return std::nullopt;
        const int godown = dice.one_of(godowns);
        const int mark = set_the_stock_mark_aside();
        for (const char* table : {"purch1", "bpurch1"})
            db_.exec(std::string("UPDATE ") + table + " SET godown_no = ? WHERE p_rec_no = ?",
                     {godown, line.p_rec_no});
        return "moved line " + std::to_string(line.p_rec_no) + " of purchase " + std::to_string(line.pno) +
               " into godown " + std::to_string(godown) + " by a plain update" +
               corrected_as_the_next_opening(mark);
    }
    const int was = db_.value<int>("SELECT br_code FROM purchase WHERE pno = ?", {line.pno});
    // Books kept on two branches move it onto the other; other books onto a branch or off them.
    std::vector<int> branches;
    for (const int branch : two_branches_ ? std::vector<int>{1, 2} : std::vector<int>{0, 1, 2})
        if (branch != was)
            branches.push_back(branch);
    const int branch = dice.one_of(branches);
    // Its lines go with it, or stay naming the branch they named: the statement and the goods ledger read a
    // purchase line's branch from its header.
    const int mark = set_the_stock_mark_aside();
    for (const char* table : {"purchase", "bpurchase", "purch1", "bpurch1"})
        if ((!header_alone || std::string_view(table).ends_with("purchase")) &&
            (!side_a_alone || std::string_view(table) == "purchase"))
            db_.exec(std::string("UPDATE ") + table + " SET br_code = ? WHERE pno = ?", {branch, line.pno});
    return (header_alone ? "moved the header of purchase " + std::to_string(line.pno) + " alone"
                         : "moved purchase " + std::to_string(line.pno) + " with its lines") +
           " onto branch " + std::to_string(branch) +
           (side_a_alone ? " on side A, its copy on side B left where it stood," : "") +
           " by a plain update" + corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::move_a_sale_line() {
    Dice& dice = moved_sale_line_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Sale});
    if (kept.empty())
        return std::nullopt;
    // Sales of goods with no goods returned on them or beside them, whose returns would name them.
    const std::vector<int> bills = db_.all<int>(
        "SELECT o.order_no FROM c_order o WHERE o.order_no IN (?) AND COALESCE(o.sale_type, '') IN ('', ' ', 'R') "
        "AND NOT EXISTS (SELECT 1 FROM return1 r WHERE r.order_no = o.order_no) "
        "AND NOT EXISTS (SELECT 1 FROM c_order1 s JOIN return2 l ON l.sp_rec_no = s.s_rec_no WHERE s.order_no = "
        "o.order_no) ORDER BY o.order_no",
        {db::list(kept)});
    if (bills.empty())
        return std::nullopt;
    if (bills.size() > 1 && dice.chance(60)) {
        // A goods line that drew on stock, onto another of those bills.
        const std::vector<GoodsLine> lines = db_.all<GoodsLine>(
            "SELECT l.s_rec_no AS `key`, l.order_no AS document, l.item_code, CAST(l.quantity AS SIGNED) AS "
            "quantity, l.batch FROM c_order1 l WHERE l.order_no IN (?) AND EXISTS (SELECT 1 FROM c_order3 d "
            "WHERE d.rec_type = 'S' AND d.s_rec_no = l.s_rec_no) ORDER BY l.s_rec_no",
            {db::list(bills)});
        if (lines.empty())
            return std::nullopt;
        const GoodsLine& line = dice.one_of(lines);
        // Onto a bill that counts its lines as the line's own bill does, in loose units or in packs and with
        // its cases or without them: a line moved between bills of two kinds would stand for other goods than
        // its stored total says, and no program writes such a line.
        const std::vector<int> others = db_.all<int>(
            "SELECT o.order_no FROM c_order o JOIN c_order w ON w.order_no = ? WHERE o.order_no IN (?) AND "
            "o.order_no <> w.order_no AND (COALESCE(o.sale_type, '') IN ('R', 'J')) = (COALESCE(w.sale_type, "
            "'') IN ('R', 'J')) AND (COALESCE(o.case_eff, '') = 'Y') = (COALESCE(w.case_eff, '') = 'Y') "
            "ORDER BY o.order_no",
            {line.document, db::list(bills)});
        if (others.empty())
            return std::nullopt;
        const int onto = dice.one_of(others);
        write_no_more({Kind::Sale}, line.document);
        write_no_more({Kind::Sale}, onto);
        const int mark = set_the_stock_mark_aside();
        for (const char* table : {"c_order1", "bsales1"})
            db_.exec(std::string("UPDATE ") + table + " SET order_no = ? WHERE s_rec_no = ?",
                     {onto, line.key});
        return "moved sale line " + std::to_string(line.key) + " of sale " + std::to_string(line.document) +
               " onto sale " + std::to_string(onto) + " by a plain update" +
               corrected_as_the_next_opening(mark);
    }
    const int bill = dice.one_of(bills);
    const QDate was =
        db_.value<QDate>("SELECT STR_TO_DATE(date, '%Y%m%d') FROM c_order WHERE order_no = ?", {bill});
    if (!was.isValid())
        return std::nullopt;
    const int by = dice.between(1, 40);
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const QDate now = std::clamp(dice.chance(50) ? was.addDays(-by) : was.addDays(by), year_start_, year_end);
    write_no_more({Kind::Sale}, bill);
    const int mark = set_the_stock_mark_aside();
    for (const char* table : {"c_order", "bsales"})
        db_.exec(std::string("UPDATE ") + table + " SET date = ? WHERE order_no = ?",
                 {now.toString("yyyyMMdd"), bill});
    return "moved sale " + std::to_string(bill) + " of goods to " + now.toString("dd/MM").toStdString() +
           " from " + was.toString("dd/MM").toStdString() + " by a plain update" +
           corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::change_a_made_parts_item() {
    Dice& dice = made_part_item_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Conversion});
    if (kept.empty())
        return std::nullopt;
    struct MadePart {
        int c_rec_no = 0;
        int conv_id = 0;
        int item_code = 0;
        int p_rec_no = 0;
    };
    const std::vector<int> keys = db_.all<int>(
        "SELECT c_rec_no FROM conv_stk WHERE conv_id IN (?) AND nature = 'I' AND etype <> 'R' ORDER BY c_rec_no",
        {db::list(kept)});
    if (keys.empty())
        return std::nullopt;
    const int key = dice.one_of(keys);
    const MadePart part{key, db_.value<int>("SELECT conv_id FROM conv_stk WHERE c_rec_no = ?", {key}),
                        db_.value<int>("SELECT item_code FROM conv_stk WHERE c_rec_no = ?", {key}),
                        db_.value<int>("SELECT p_rec_no FROM conv_stk WHERE c_rec_no = ?", {key})};
    const int other = item_packed_alike(dice, part.item_code);
    if (other == 0)
        return std::nullopt;
    // The batch goes with its part only where nothing drew on it, whose lines name the item they took.
    const bool with_its_batch = part.p_rec_no > 0 &&
                                !db_.exists("SELECT 1 FROM c_order3 WHERE p_rec_no = ?", {part.p_rec_no}) &&
                                dice.chance(60);
    write_no_more({Kind::Conversion}, part.conv_id);
    const int mark = set_the_stock_mark_aside();
    db_.exec("UPDATE conv_stk SET item_code = ? WHERE c_rec_no = ?", {other, part.c_rec_no});
    if (with_its_batch)
        for (const char* table : {"purch1", "bpurch1"})
            db_.exec(std::string("UPDATE ") + table + " SET item_code = ? WHERE p_rec_no = ?",
                     {other, part.p_rec_no});
    return "gave the part made " + std::to_string(part.c_rec_no) + " of conversion " +
           std::to_string(part.conv_id) + " item " + std::to_string(other) +
           (with_its_batch ? " with its batch " + std::to_string(part.p_rec_no) : std::string(" alone")) +
           " by a plain update" + corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::change_a_taken_back_batch() {
    Dice& dice = taken_back_batch_dice_;
    const std::vector<int> kept = keys_of_kept(returns_of_goods);
    if (kept.empty())
        return std::nullopt;
    const std::vector<NumberedLine> batches = db_.all<NumberedLine>(
        "SELECT p.p_rec_no AS `key`, p.batch FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no "
        "WHERE l.return_no IN (?) AND p.rec_type = 'G' ORDER BY p.p_rec_no",
        {db::list(kept)});
    if (batches.empty())
        return std::nullopt;
    const NumberedLine& batch = dice.one_of(batches);
    const int return_no =
        db_.value<int>("SELECT MIN(return_no) FROM return2 WHERE p_rec_no = ?", {batch.key});
    write_no_more(returns_of_goods, return_no);
    const int how = dice.between(1, 100);
    const int mark = set_the_stock_mark_aside();
    std::string done;
    if (how <= 35) {
        for (const char* table : {"purch1", "bpurch1"})
            db_.exec(std::string("DELETE FROM ") + table + " WHERE p_rec_no = ?", {batch.key});
        done = "deleted the batch " + std::to_string(batch.key);
    } else {
        std::string set, said;
        db::Values values;
        if (how <= 65) {
            const int item = db_.value<int>("SELECT item_code FROM purch1 WHERE p_rec_no = ?", {batch.key});
            std::vector<QString> numbers = db_.all<QString>(
                "SELECT DISTINCT batch FROM purch1 WHERE item_code = ? AND batch <> ? AND TRIM(batch) <> '' "
                "ORDER BY batch",
                {item, batch.batch});
            numbers.push_back(QString("TB%1").arg(dice.between(1, 99)));
            const QString number = dice.one_of(numbers);
            set = "batch = ?";
            values.push_back(number);
            said = "another batch number " + number.toStdString();
        } else if (how <= 80) {
            const QString expiry = year_start_.addMonths(dice.between(3, 30)).toString("MMyyyy");
            set = "exp_dt = ?";
            values.push_back(expiry);
            said = "another expiry " + expiry.toStdString();
        } else {
            const int by = dice.between(1, 20);
            set = "mrp = mrp + ?";
            values.push_back(by);
            said = "printed price raised by " + std::to_string(by);
        }
        values.push_back(batch.key);
        for (const char* table : {"purch1", "bpurch1"})
            db_.exec(std::string("UPDATE ") + table + " SET " + set + " WHERE p_rec_no = ?", values);
        done = "gave the batch " + std::to_string(batch.key) + " " + said;
    }
    return done + " that return " + std::to_string(return_no) +
           " took goods back into, by a plain statement" + corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::correct_stock_beside() {
    if (items_.empty())
        return std::nullopt;
    return "beside the documents, " + correct_stock(own_corrections_dice_);
}

void RandomRun::keep_items_by_item() {
    for (const int item : items_)
        if (kept_by_item_dice_.chance(50))
            items_by_item_.push_back(item);
    if (items_by_item_.empty())
        items_by_item_.push_back(kept_by_item_dice_.one_of(items_));
    db_.exec("UPDATE product1 SET cum_stk = 'Y' WHERE item_code IN (?)", {db::list(items_by_item_)});
}

std::string RandomRun::cancel_goods_sent_back() {
    std::vector<int> kept;
    for (const Kept& document : documents_)
        if (document.saved.kind == Kind::Purchase && document.saved.kept_return != 0)
            kept.push_back(document.saved.kept_return);
    const std::vector<int> live =
        kept.empty() ? std::vector<int>{}
                     : db_.all<int>("SELECT return_no FROM return1 WHERE return_no IN (?) AND salepur = 'K' "
                                    "AND status <> 'X' ORDER BY return_no",
                                    {db::list(kept)});
    if (live.empty())
        return "cancelled no goods sent back";
    const int return_no = stock_work_dice_.one_of(live);
    books_.cancel({.kind = Kind::ReturnInPurchase, .key = return_no});
    return "cancelled the goods sent back in return " + std::to_string(return_no);
}

std::string RandomRun::draw_on_moved_goods() {
    const auto made = db_.all<MadeBatch>(
        "SELECT p.p_rec_no, p.item_code, MIN(t.tran_date) AS moved, FLOOR(p.stock) AS packs FROM purch1 p "
        "JOIN gud_tran t ON t.n_p_rec_no = p.p_rec_no WHERE p.rec_type = 'T' AND p.stock >= 1 "
        "AND p.not_ef_stk <> 'Y' GROUP BY p.p_rec_no, p.item_code, p.stock ORDER BY p.p_rec_no");
    if (made.empty())
        return "drew on no moved goods";
    const MadeBatch& batch = moved_goods_dice_.one_of(made);
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const QDate day = std::min(year_end, batch.moved.addDays(moved_goods_dice_.between(0, 30)));
    const int quantity = moved_goods_dice_.between(1, std::min(batch.packs, 10));
    if (moved_goods_dice_.chance(60)) {
        // Made at the first such move, so that runs without it keep the godowns they always had.
        if (depot_ == 0)
            depot_ = books_.godown("Depot");
        const Saved moved =
            books_.transfer(depot_, day).line(batch.item_code, quantity).from(batch.p_rec_no).save();
        return "moved on " + std::to_string(quantity) + " of moved batch " + std::to_string(batch.p_rec_no) +
               " in move " + std::to_string(moved.key);
    }
    const int made_of = moved_goods_dice_.one_of(items_);
    const Saved converted = books_.conversion(day)
                                .line(batch.item_code, quantity, 100)
                                .from(batch.p_rec_no)
                                .line(made_of, 2, 100)
                                .produced()
                                .save();
    return "converted " + std::to_string(quantity) + " of moved batch " + std::to_string(batch.p_rec_no) +
           " in conversion " + std::to_string(converted.key);
}

std::optional<std::string> RandomRun::resize_a_drawn_move() {
    const auto moves = db_.all<MovedQuantity>(
        "SELECT t.t_rec_no, FLOOR(t.quantity) AS quantity FROM gud_tran t JOIN purch1 p ON p.p_rec_no = "
        "t.n_p_rec_no WHERE p.rec_type = 'T' AND t.quantity >= 1 AND EXISTS (SELECT 1 FROM c_order3 d WHERE "
        "d.rec_type = 'S' AND d.p_rec_no = t.n_p_rec_no) ORDER BY t.t_rec_no");
    if (moves.empty())
        return std::nullopt;
    const MovedQuantity& move = resized_move_dice_.one_of(moves);
    // Most often less than it moved, as a clerk mends a move typed too large; now and then more.
    const int quantity = move.quantity > 1 && resized_move_dice_.chance(70)
                             ? resized_move_dice_.between(1, move.quantity - 1)
                             : move.quantity + resized_move_dice_.between(1, 4);
    db_.exec("UPDATE gud_tran SET quantity = ? WHERE t_rec_no = ?", {quantity, move.t_rec_no});
    return "changed the quantity alone of drawn move line " + std::to_string(move.t_rec_no) + " from " +
           std::to_string(move.quantity) + " to " + std::to_string(quantity);
}

std::optional<std::string> RandomRun::cancel_and_resume_a_moved_purchase() {
    const std::vector<int> moved_out_of = rows_of_kept<int>(
        Kind::Purchase, "SELECT DISTINCT p.pno FROM purch1 p JOIN purchase h ON h.pno = p.pno "
                        "WHERE p.pno IN (?) AND h.inv_stat <> 'X' AND p.rec_type NOT IN ('O', 'T', "
                        "'G') AND EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'T' AND "
                        "d.p_rec_no = p.p_rec_no) ORDER BY p.pno");
    if (moved_out_of.empty())
        return std::nullopt;
    const int pno = resumed_move_dice_.one_of(moved_out_of);
    const auto mark = db_.value<QString>("SELECT inv_stat FROM purchase WHERE pno = ?", {pno});
    const auto at = std::ranges::find_if(documents_, [&](const Kept& document) {
        return document.saved.kind == Kind::Purchase && document.saved.key == pno;
    });
    const Saved purchase = at->saved;
    documents_.erase(at);
    // Cancelled and made live again by its mark alone; what was set against it went as it was cancelled.
    for (const char* table : {"purchase", "bpurchase"})
        db_.exec(std::string("UPDATE ") + table + " SET inv_stat = 'X' WHERE pno = ?", {pno});
    release_splits_against(purchase);
    for (const char* table : {"purchase", "bpurchase"})
        db_.exec(std::string("UPDATE ") + table + " SET inv_stat = ? WHERE pno = ?", {mark, pno});
    return "made purchase " + std::to_string(pno) +
           " live again by its mark after it was cancelled so with goods moved out of it";
}

std::optional<std::string> RandomRun::delete_a_moved_purchase_line() {
    const auto lines = rows_of_kept<MovedLine>(
        Kind::Purchase, "SELECT p.p_rec_no, p.pno FROM purch1 p JOIN purchase h ON h.pno = "
                        "p.pno WHERE p.pno IN (?) AND p.rec_type NOT IN ('O', 'T', 'G') AND "
                        "EXISTS (SELECT 1 FROM c_order3 d WHERE d.rec_type = 'T' AND "
                        "d.p_rec_no = p.p_rec_no) ORDER BY p.p_rec_no");
    if (lines.empty())
        return std::nullopt;
    const MovedLine& line = deleted_line_dice_.one_of(lines);
    write_no_more({Kind::Purchase}, line.pno);
    db_.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {line.p_rec_no});
    return "deleted purchase line " + std::to_string(line.p_rec_no) + " of purchase " +
           std::to_string(line.pno) + " after goods were moved out of it";
}

std::optional<std::string> RandomRun::change_a_purchase_line() {
    Dice& dice = changed_line_dice_;
    const auto lines = rows_of_kept<BoughtLine>(Kind::Purchase, bought_lines);
    if (lines.empty())
        return std::nullopt;
    const BoughtLine line = dice.one_of(lines);
    const int how = dice.between(1, 100);
    std::string column;
    std::string value;
    if (how <= 60) {
        const int by = dice.between(1, 10);
        column = "quantity";
        value =
            std::to_string(dice.chance(60) || line.quantity <= by ? line.quantity + by : line.quantity - by);
    } else if (how <= 80) {
        column = "free";
        value = "'" + std::to_string(dice.between(1, 5)) + "'";
    } else {
        column = "short_qnt";
        value = "'" + std::to_string(dice.between(1, std::clamp(line.quantity, 1, 3))) + "'";
    }
    const bool twin_too = dice.chance(50);
    const bool beside_the_item = dice.chance(30);
    const int mark = leave_to_another_program(line.pno);
    if (beside_the_item)
        db_.exec("UPDATE purch1 p JOIN product1 i ON i.item_code = p.item_code" +
                     std::string(twin_too ? " JOIN bpurch1 b ON b.p_rec_no = p.p_rec_no" : "") + " SET p." +
                     column + " = " + value + (twin_too ? ", b." + column + " = " + value : "") +
                     " WHERE p.p_rec_no = ?",
                 {line.p_rec_no});
    else
        for (const char* table : {"purch1", "bpurch1"})
            if (table == std::string("purch1") || twin_too)
                db_.exec(std::string("UPDATE ") + table + " SET " + column + " = " + value +
                             " WHERE p_rec_no = ?",
                         {line.p_rec_no});
    return "set " + column + " = " + value + " on purchase line " + std::to_string(line.p_rec_no) +
           (twin_too ? " and its twin" : "") + " by a plain update" +
           (beside_the_item ? " reading its item" : "") + corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::insert_or_delete_a_purchase_line() {
    Dice& dice = raw_line_dice_;
    const auto lines = rows_of_kept<BoughtLine>(Kind::Purchase, bought_lines);
    if (lines.empty())
        return std::nullopt;
    const BoughtLine line = dice.one_of(lines);
    const int mark = leave_to_another_program(line.pno);
    if (dice.chance(50)) {
        db_.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {line.p_rec_no});
        return "removed purchase line " + std::to_string(line.p_rec_no) + " of purchase " +
               std::to_string(line.pno) + " by a plain delete" + corrected_as_the_next_opening(mark);
    }
    // A copy of the line under a key of its own, holding its goods as its writer would leave them, under its
    // number or another.
    const int key = db_.value<int>("SELECT MAX(p_rec_no) + 1 FROM purch1");
    const int quantity = dice.between(1, 20);
    const bool numbered_anew = dice.chance(40);
    const bool twin_too = dice.chance(60);
    for (const char* table : {"purch1", "bpurch1"}) {
        if (table == std::string("bpurch1") && !twin_too)
            break;
        db_.exec(std::string("CREATE TEMPORARY TABLE copied_line SELECT * FROM ") + table +
                     " WHERE p_rec_no = ?",
                 {line.p_rec_no});
        db_.exec(
            "UPDATE copied_line SET p_rec_no = ?, online_status = NULL, quantity = ?, free = '', deal = '', "
            "short_qnt = '', l_qnt = 0, stock = ?, stock1 = ? * GREATEST(boxsize, 1)" +
                std::string(numbered_anew ? ", batch = CONCAT('R', ?)" : ""),
            numbered_anew ? db::Values{key, quantity, quantity, quantity, key}
                          : db::Values{key, quantity, quantity, quantity});
        db_.exec(std::string("INSERT INTO ") + table + " SELECT * FROM copied_line");
        db_.exec("DROP TEMPORARY TABLE copied_line");
    }
    return "wrote purchase line " + std::to_string(key) + " of " + std::to_string(quantity) +
           " into purchase " + std::to_string(line.pno) + (twin_too ? " with its twin" : " on side A alone") +
           " by a plain insert" + corrected_as_the_next_opening(mark);
}

std::string RandomRun::change_a_stock_setting() {
    Dice& dice = stock_setting_dice_;
    const StockSettings was =
        db_.first<StockSettings>("SELECT stk_ded_mth, adj_est_sl_pur FROM ac_dbf").value_or(StockSettings{});
    std::string set;
    if (dice.chance(40)) {
        set = was.adj_est_sl_pur == "Y" ? "adj_est_sl_pur = ''" : "adj_est_sl_pur = 'Y'";
    } else {
        const int method = dice.chance(40) ? -1 : dice.between(0, 6);
        set = "stk_ded_mth = " + std::to_string(method);
    }
    const std::string back = "stk_ded_mth = " + std::to_string(was.stk_ded_mth) + ", adj_est_sl_pur = '" +
                             was.adj_est_sl_pur.toStdString() + "'";
    // The documents of the next step are saved under the setting changed, which is then set back.
    const int mark = set_the_stock_mark_aside();
    db_.exec("UPDATE ac_dbf SET " + set);
    std::string said = "set " + set + " by a plain update" + corrected_as_the_next_opening(0) + ", then ";
    said += save_new() + ", then set " + back + " again";
    db_.exec("UPDATE schema_version SET correct_stock = 0");
    db_.exec("UPDATE ac_dbf SET " + back);
    return said + corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::move_a_line_through_transit() {
    Dice& dice = transit_dice_;
    const auto in_transit = db_.all<BoughtLine>(
        "SELECT p_rec_no, pno, CAST(quantity AS SIGNED) AS quantity FROM purch1 WHERE in_transit = 'Y' AND "
        "rec_type NOT IN ('O', 'T', 'G', 'J') ORDER BY p_rec_no");
    const bool brings_in = !in_transit.empty() && dice.chance(60);
    const auto lines = brings_in ? in_transit : rows_of_kept<BoughtLine>(Kind::Purchase, bought_lines);
    if (lines.empty())
        return std::nullopt;
    const BoughtLine line = dice.one_of(lines);
    const int mark = leave_to_another_program(line.pno);
    db_.exec("UPDATE purch1 SET in_transit = ? WHERE p_rec_no = ?", {brings_in ? "" : "Y", line.p_rec_no});
    return std::string(brings_in ? "brought in" : "put in transit") + " purchase line " +
           std::to_string(line.p_rec_no) + " of purchase " + std::to_string(line.pno) + " by a plain update" +
           corrected_as_the_next_opening(mark);
}

int RandomRun::set_the_stock_mark_aside() {
    const int mark = db_.value<int>("SELECT correct_stock FROM schema_version");
    db_.exec("UPDATE schema_version SET correct_stock = 0");
    return mark;
}

int RandomRun::leave_to_another_program(int purchase) {
    const int mark = set_the_stock_mark_aside();
    write_no_more({Kind::Purchase}, purchase);
    return mark;
}

std::string RandomRun::corrected_as_the_next_opening(int mark_before) {
    std::string said;
    if (db_.exists("SELECT 1 FROM schema_version WHERE correct_stock <> 0")) {
        const YearSettings settings = YearSettings::read(db_);
        stock::correct_marked_stock(Year{db_, settings});
        said = ", and corrected the stock as the next opening does";
    }
    if (mark_before != 0)
        db_.exec("UPDATE schema_version SET correct_stock = ?", {mark_before});
    return said;
}

std::optional<std::string> RandomRun::retype_a_batch_number() {
    Dice& dice = other_letters_dice_;
    struct Lines {
        const char* table;
        const char* copy; ///< the table of its copy on side B, under the same key; none for returns
        const char* key;
        const char* what;
        const char* kept; ///< which of the table's lines may be typed anew
    };
    static constexpr Lines tables[] = {
        {"purch1", "bpurch1", "p_rec_no", "bought", "rec_type NOT IN ('T', 'G', 'J')"},
        {"c_order1", "bsales1", "s_rec_no", "sold", "1 = 1"},
        {"return2", nullptr, "rt_rec_no", "returned", "tag_id = 0"}};
    const Lines& lines = tables[dice.between(0, 2)];
    const auto numbered =
        db_.all<NumberedLine>(std::string("SELECT ") + lines.key + " AS `key`, batch FROM " + lines.table +
                              " WHERE TRIM(batch) <> '' AND " + lines.kept + " ORDER BY 1");
    if (numbered.empty())
        return std::nullopt;
    const NumberedLine& line = dice.one_of(numbered);
    const int how = dice.between(1, 100);
    const QString typed = in_other_letters(line.batch, how, dice.between(1, 2));
    for (const char* table : {lines.table, lines.copy})
        if (table)
            db_.exec(std::string("UPDATE ") + table + " SET batch = ? WHERE " + lines.key + " = ?",
                     {typed, line.key});
    return "wrote the batch number of " + std::string(lines.what) + " line " + std::to_string(line.key) +
           " as '" + typed.toStdString() + "' in other letters";
}

std::optional<std::string> RandomRun::insert_a_move_again() {
    Dice& dice = rewritten_move_dice_;
    const bool a_move = dice.chance(60);
    // A move whose batch a sale drew on; a conversion whose made goods a sale drew on, by any of its rows.
    const std::vector<int> rows =
        a_move
            ? db_.all<int>("SELECT t.t_rec_no FROM gud_tran t WHERE t.n_p_rec_no > 0 AND EXISTS (SELECT 1 "
                           "FROM c_order3 d WHERE d.rec_type = 'S' AND d.p_rec_no = t.n_p_rec_no) ORDER BY 1")
            : db_.all<int>("SELECT c.c_rec_no FROM conv_stk c WHERE EXISTS (SELECT 1 FROM conv_stk m JOIN "
                           "c_order3 d ON d.rec_type = 'S' AND d.p_rec_no = m.p_rec_no WHERE m.conv_id = "
                           "c.conv_id AND m.nature = 'I' AND m.p_rec_no > 0) ORDER BY 1");
    if (rows.empty())
        return std::nullopt;
    const int row = dice.one_of(rows);
    const std::string table = a_move ? "gud_tran" : "conv_stk";
    const std::string key = a_move ? "t_rec_no" : "c_rec_no";
    // The row goes and comes back as it stood, its key too, as another program writes its rows anew.
    db_.exec("CREATE TEMPORARY TABLE IF NOT EXISTS rewritten_" + table + " LIKE " + table);
    db_.exec("DELETE FROM rewritten_" + table);
    db_.exec("INSERT INTO rewritten_" + table + " SELECT * FROM " + table + " WHERE " + key + " = ?", {row});
    db_.exec("DELETE FROM " + table + " WHERE " + key + " = ?", {row});
    db_.exec("INSERT INTO " + table + " SELECT * FROM rewritten_" + table);
    return "deleted and inserted again " + std::string(a_move ? "move" : "conversion") + " row " +
           std::to_string(row) + " after a sale drew on its batch";
}

std::optional<std::string> RandomRun::price_a_numbered_batch_anew() {
    Dice& dice = number_price_dice_;
    const auto numbers = rows_of_kept<PricedNumber>(
        Kind::Purchase,
        "SELECT DISTINCT b.pno, b.item_code, b.batch, b.mrp FROM purch1 b WHERE b.pno IN (?) AND "
        "TRIM(b.batch) <> '' AND b.mrp > 0 AND b.rec_type NOT IN ('T', 'G', 'J') AND EXISTS (SELECT 1 FROM "
        "c_order3 d WHERE d.rec_type = 'S' AND d.p_rec_no = b.p_rec_no) ORDER BY b.pno, b.item_code, b.batch");
    if (numbers.empty())
        return std::nullopt;
    const PricedNumber& number = dice.one_of(numbers);
    const int by = dice.between(1, 15);
    const Decimal mrp = dice.chance(60) || number.mrp <= by ? number.mrp + by : number.mrp - by;
    // Every line of the purchase under that number and price, as the server compares the number.
    for (const char* table : {"purch1", "bpurch1"})
        db_.exec(
            std::string("UPDATE ") + table +
                " SET mrp = ? WHERE pno = ? AND item_code = ? AND batch = ? AND ROUND(mrp, 2) = ROUND(?, 2) "
                "AND rec_type NOT IN ('T', 'G', 'J')",
            {mrp, number.pno, number.item_code, number.batch, number.mrp});
    for (const int line :
         db_.all<int>("SELECT p_rec_no FROM purch1 WHERE pno = ? AND item_code = ? AND batch = ? AND mrp = ?",
                      {number.pno, number.item_code, number.batch, mrp}))
        edited_batches_.insert(line);
    return "gave batch number " + number.batch.trimmed().toStdString() + " of purchase " +
           std::to_string(number.pno) + " the printed price " + mrp.std_text() + " after sales drew on it";
}

std::optional<std::string> RandomRun::make_a_cancelled_bill_live() {
    const std::vector<int> cancelled = rows_of_kept<int>(
        Kind::Sale, "SELECT order_no FROM c_order WHERE order_no IN (?) AND bil_status = 'X' ORDER BY 1");
    if (cancelled.empty())
        return std::nullopt;
    const int bill = live_again_dice_.one_of(cancelled);
    db_.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill});
    return "made cancelled bill " + std::to_string(bill) + " live again by its mark";
}

std::string RandomRun::pack_an_item_anew() {
    const int throw_of_dice = packed_anew_dice_.between(1, 100);
    if (throw_of_dice <= 35) {
        const int item = packed_anew_dice_.one_of(items_);
        constexpr std::array sizes{"", "10", "20", "6/1", "12"};
        const char* size = packed_anew_dice_.one_of(sizes);
        constexpr std::array fractions{"25/2", "15/4", "10/3"};
        if (fraction_cases_ && fraction_case_dice_.chance(40))
            size = fraction_case_dice_.one_of(fractions);
        db_.update("product1", {{"casesize", size}}, "item_code = ?", {item});
        return "packed item " + std::to_string(item) + " in cases of \"" + size + "\"";
    }
    if (throw_of_dice <= 70) {
        // A return of its own from one of the sale lines, most often one that left a batch packed otherwise.
        const auto lines = sold_lines(0, year_start_.addYears(1));
        std::vector<SoldLine> apart;
        std::ranges::copy_if(lines, std::back_inserter(apart), &SoldLine::packed_apart);
        if (lines.empty())
            return "took nothing back from a sale";
        const SoldLine& sold =
            packed_anew_dice_.one_of(!apart.empty() && packed_anew_dice_.chance(70) ? apart : lines);
        const QDate year_end = year_start_.addYears(1).addDays(-1);
        Entry back = books_.sale_return(
            sold.ledcode, std::min(year_end, sold.date.addDays(packed_anew_dice_.between(0, 30))));
        if (sold.br_code != 0)
            back.branch(sold.br_code);
        take_back(back, sold);
        return "took back goods of sale line " + std::to_string(sold.s_rec_no) + " in return " +
               std::to_string(back.save().key);
    }
    // Goods moved out of a batch packed otherwise than its item now is, into a batch packed as the item.
    const auto batches = db_.all<HeldBatch>(
        "SELECT p1.p_rec_no, p1.item_code, FLOOR(p1.stock) AS packs, COALESCE(p.invrcvdt, ?) AS arrived "
        "FROM purch1 p1 JOIN product1 i ON i.item_code = p1.item_code LEFT JOIN purchase p ON p.pno = p1.pno "
        "AND p1.pno <> 0 WHERE p1.stock >= 1 AND p1.not_ef_stk <> 'Y' AND p1.godown_no <> ? "
        "AND p1.casesize <> i.casesize ORDER BY p1.p_rec_no",
        {year_start_, godown_});
    if (batches.empty())
        return "moved no goods packed otherwise";
    const HeldBatch& batch = packed_anew_dice_.one_of(batches);
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const QDate day =
        std::min(year_end, std::max(year_start_, batch.arrived).addDays(packed_anew_dice_.between(0, 30)));
    Entry move = books_.transfer(godown_, day);
    if (two_branches_)
        move.branch(packed_anew_dice_.between(1, 2));
    const int quantity = packed_anew_dice_.between(1, std::min(batch.packs, 10));
    const Saved moved = move.line(batch.item_code, quantity).from(batch.p_rec_no).save();
    return "moved " + std::to_string(quantity) + " of batch " + std::to_string(batch.p_rec_no) +
           " packed otherwise in move " + std::to_string(moved.key);
}

std::vector<SoldLine> RandomRun::sold_lines(int party, QDate by) {
    // Lines that went out of batches in packs, on bills that took goods out.
    db::Where where{
        "s.date <= ? AND s.bil_status <> 'X' AND s.ledcode > 0 AND COALESCE(s.sale_type, '') NOT IN "
        "('R', 'C', 'J', 'B') AND l.not_ef_stk <> 'Y' AND l.quantity >= 1 AND EXISTS (SELECT 1 FROM "
        "c_order3 c3 WHERE c3.rec_type = 'S' AND c3.s_rec_no = l.s_rec_no AND c3.p_rec_no <> 0)",
        {by}};
    if (party != 0)
        where.add("s.ledcode = ?", {party});
    return db_.all<SoldLine>(
        "SELECT l.s_rec_no, l.item_code, s.ledcode, s.date, s.br_code, l.quantity, ROUND(l.sale_price / "
        "l.quantity, 2) AS rate, l.casesize, EXISTS (SELECT 1 FROM c_order3 c3 JOIN purch1 b ON b.p_rec_no = "
        "c3.p_rec_no WHERE c3.rec_type = 'S' AND c3.s_rec_no = l.s_rec_no AND b.casesize <> l.casesize) AS "
        "packed_apart FROM c_order1 l JOIN c_order s ON s.order_no = l.order_no WHERE " +
            where.sql + " ORDER BY l.s_rec_no",
        where.values);
}

void RandomRun::take_back(Entry& entry, const SoldLine& sold) {
    int quantity = packed_anew_dice_.between(1, sold.quantity.floor().to_int());
    Decimal rate = sold.rate;
    // Now and then whole cases of the sale's size come back, on a line that counts them so: its rate is a
    // case's, and the line says so (`RATE_OF` 'C'), so that the books value it at its cases' rate as the line
    // states it. A case larger than the sale comes back whole, as a customer may bring back more than the
    // line shows.
    const Decimal case_size = leading_number(sold.casesize).round(3);
    const bool in_cases =
        cases_returns_ && case_size >= 2 && case_size == case_size.floor() && cases_returns_dice_.chance(70);
    if (in_cases) {
        quantity = cases_returns_dice_.between(1, std::max(1, (sold.quantity / case_size).floor().to_int()));
        rate = sold.rate * case_size;
    }
    if (vat_era_)
        entry.line(sold.item_code, quantity, rate, Vat{"5"});
    else
        entry.line(sold.item_code, quantity, rate, Gst{12});
    entry.set_line("sp_rec_no", sold.s_rec_no)
        .set_line("ccode", db_.value<int>("SELECT ccode FROM compinfo"))
        .set_line("casesize", sold.casesize);
    if (in_cases)
        entry.set_line("qnt_unit", "C").set_line("rate_of", "C");
    // Goods brought back into the batches that the sale drew on, on a line that names no year.
    if (into_sold_batches_ && into_sold_batches_dice_.chance(40))
        entry.set_line("ccode", 0).set_line("p_rec_no", 0);
}

void RandomRun::send_back_a_case(Entry& entry) {
    std::vector<PackedItem> packed;
    for (PackedItem& item : db_.all<PackedItem>(
             "SELECT item_code, casesize FROM product1 WHERE item_code IN (?) ORDER BY item_code",
             {db::list(items_)})) {
        const Decimal size = leading_number(item.casesize).round(3);
        if (size >= 2 && size == size.floor())
            packed.push_back(std::move(item));
    }
    if (packed.empty())
        return;
    const PackedItem& item = cases_sent_back_dice_.one_of(packed);
    // The rate is a case's, as the line says, on a line that counts cases.
    const Decimal rate =
        Decimal(cases_sent_back_dice_.between(5, 20)) * leading_number(item.casesize).round(3);
    if (vat_era_)
        entry.line(item.item_code, 1, rate, Vat{"5"});
    else
        entry.line(item.item_code, 1, rate, Gst{12});
    entry.set_line("qnt_unit", "C").set_line("rate_of", "C").set_line("casesize", item.casesize);
}

void RandomRun::take_back_from_a_sale(Entry& entry, int party, QDate date) {
    if (!packed_anew_ || entry.is_retail_bill() || !packed_anew_dice_.chance(40))
        return;
    const auto lines = sold_lines(party, date);
    if (!lines.empty())
        take_back(entry, packed_anew_dice_.one_of(lines));
}

void RandomRun::redate_booking(int voucher, QDate purchased, int supplier, int till) {
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const int throw_of_dice = date_dice_.between(1, 100);
    if (throw_of_dice <= 20) {
        // The whole voucher was written before the goods came in.
        const QDate day = std::max(year_start_, purchased.addDays(-date_dice_.between(1, 40)));
        db_.exec("UPDATE vouchar SET date = ? WHERE vno = ?", {day, voucher});
    } else if (throw_of_dice <= 45) {
        // What the voucher pays on the purchase was paid later.
        const QDate day = std::min(year_end, purchased.addDays(date_dice_.between(1, 70)));
        db_.exec("UPDATE vouchar SET date = ? WHERE vno = ? AND (ledcode = ? OR ledcode = ? AND cr_dr = 'D')",
                 {day, voucher, till, supplier});
    } else if (throw_of_dice <= 55) {
        // The whole voucher was written after the goods came in.
        const QDate day = std::min(year_end, purchased.addDays(date_dice_.between(1, 50)));
        db_.exec("UPDATE vouchar SET date = ? WHERE vno = ?", {day, voucher});
    }
}

void RandomRun::write_purchase_voucher(QDate near, int supplier) {
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const QDate day = std::clamp(near.addDays(date_dice_.between(-20, 20)), year_start_, year_end);
    Entry entry = books_.voucher(day);
    const Decimal amount = 10 * date_dice_.between(1, 30);
    if (date_dice_.chance(50))
        entry.credit(supplier, amount).debit(heads_.back(), amount);
    else
        entry.debit(date_dice_.one_of(customers_), amount).credit(heads_.back(), amount);
    db_.exec("UPDATE vouchar SET transact = 'H' WHERE vno = ?", {entry.save().key});
}

std::string RandomRun::save_a_note_across_kinds() {
    // A customer whom a purchase of ours still owes, or a supplier who still owes a sale of ours.
    const bool to_supplier = customer_note_dice_.chance(50);
    const std::vector<int> parties = db_.all<int>(
        to_supplier ? "SELECT DISTINCT ledcode FROM c_order WHERE ledcode IN (?) AND bil_status <> 'X' AND "
                      "sale_type NOT IN ('I', 'P') AND total > paid_amt + cash ORDER BY ledcode"
                    : "SELECT DISTINCT ledcode FROM purchase WHERE ledcode IN (?) AND inv_stat <> 'X' AND "
                      "inv_type NOT IN ('G', 'R') AND invval > paid_amt ORDER BY ledcode",
        {db::list(to_supplier ? suppliers_ : customers_)});
    note_across_kinds_ = true;
    const std::string done = save_new(to_supplier && !parties.empty() ? Kind::PartyNote : Kind::CompanyNote,
                                      parties.empty() ? 0 : customer_note_dice_.one_of(parties));
    note_across_kinds_ = false;
    return done;
}

std::string RandomRun::cancel_a_bill_with_goods_kept_on_it() {
    std::vector<Saved> bills;
    for (const Kept& kept : documents_)
        if (kept.saved.kind == Kind::Sale
                ? db_.exists(
                      "SELECT 1 FROM c_order o JOIN return1 r ON r.order_no = o.order_no AND r.salepur = "
                      "'J' AND r.with_bill = 'Y' AND r.status <> 'X' WHERE o.order_no = ? AND "
                      "o.bil_status <> 'X'",
                      {kept.saved.key})
                : kept.saved.kind == Kind::Purchase &&
                      db_.exists(
                          "SELECT 1 FROM purchase p JOIN return1 r ON r.order_no = p.pno AND r.salepur = "
                          "'K' AND r.status <> 'X' WHERE p.pno = ? AND p.inv_stat <> 'X'",
                          {kept.saved.key}))
            bills.push_back(kept.saved);
    if (bills.empty())
        return save_new();
    const Saved bill = kept_cancel_dice_.one_of(bills);
    // Another program cancels a sale by its mark and leaves the return kept on it as it stands; a purchase
    // is cancelled by its window or by its mark.
    if (bill.kind == Kind::Sale || (cancels_by_its_mark(bill) && kept_cancel_dice_.chance(50)))
        books_.cancel_by_its_mark(bill);
    else
        books_.cancel(bill);
    release_splits_against(bill);
    return "cancelled " + name_of(bill) + " with the goods kept on it";
}

std::string RandomRun::note_against_her_goods() {
    const std::vector<int> parties =
        db_.all<int>("SELECT DISTINCT ledcode FROM purchase WHERE ledcode IN (?) AND inv_stat <> 'X' AND "
                     "inv_type NOT IN ('G', 'R') AND invval > paid_amt ORDER BY ledcode",
                     {db::list(customers_)});
    if (parties.empty())
        return save_new();
    noting_her_goods_ = true;
    const std::string done = save_new(Kind::PartyNote, series_note_dice_.one_of(parties));
    noting_her_goods_ = false;
    return done;
}

QDate RandomRun::ahead_of_her_credit(int party, QDate day) {
    const YearSettings settings = YearSettings::read(db_);
    posting::AdjustmentTable listed;
    const Year year{db_, settings};
    posting::pymt_adj(year, listed, party, {});
    std::vector<QDate> days;
    for (const posting::AdjustmentRow& row : listed)
        if (!row.is_advance() && row.rest_amt() > 0 && row.date > year_start_)
            days.push_back(row.date);
    if (days.empty())
        return day;
    const QDate credited = later_credit_dice_.one_of(days);
    return std::max(year_start_, credited.addDays(-later_credit_dice_.between(1, 30)));
}

std::string RandomRun::draw_on_another_items_batch() {
    if (!db_.exists("SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1"))
        return save_new();
    const auto crossings = db_.all<Crossing>(
        "SELECT d.auto_id, o.p_rec_no FROM c_order3 d "
        "LEFT JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no "
        "LEFT JOIN return2 r ON d.rec_type = 'R' AND r.rt_rec_no = d.s_rec_no "
        "JOIN purch1 p ON p.p_rec_no = d.p_rec_no "
        "JOIN purch1 o ON o.item_code <> p.item_code AND o.batch = p.batch AND o.mrp = p.mrp "
        "AND o.not_ef_stk <> 'Y' AND NOT o.in_transit <=> 'Y' AND o.stock >= d.quantity "
        "WHERE COALESCE(l.item_code, r.item_code) = p.item_code AND TRIM(p.batch) <> '' "
        "ORDER BY d.auto_id, o.p_rec_no");
    if (crossings.empty())
        return save_new();
    const Crossing& crossing = crossing_dice_.one_of(crossings);
    db_.exec("UPDATE c_order3 SET p_rec_no = ? WHERE auto_id = ?", {crossing.p_rec_no, crossing.auto_id});
    return "moved draw " + std::to_string(crossing.auto_id) + " onto batch " +
           std::to_string(crossing.p_rec_no) + " of another item";
}

std::string RandomRun::edit_an_opening() {
    std::vector<int> parties = customers_;
    parties.insert(parties.end(), suppliers_.begin(), suppliers_.end());
    const int party = opening_edit_dice_.one_of(parties);
    const auto opening = db_.first<PartyOpening>(
        "SELECT opbal, UPPER(opbalnat) AS side, UPPER(balmthd) = 'B' AS by_bills, mr_code FROM led_dbf "
        "WHERE ledcode = ? AND UPPER(opbalnat) IN ('D', 'C')",
        {party});
    if (!opening)
        return save_new();
    std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db_, party);
    std::erase_if(bills, [](const masters::OpeningBill& bill) { return bill.amount.is_zero(); });
    const auto set_against = [&](char item, int number) {
        return db_.value<Decimal>(
            "SELECT COALESCE(SUM(amount), 0) FROM rct_det WHERE UPPER(sorc_type) = ? AND sorc_rec = ?",
            {QString(item), number});
    };
    const auto forget = [&](const std::vector<int>& gone) {
        std::erase_if(openings_, [&](const Kept& kept) {
            return kept.saved.kind == Kind::OpeningBill && is_among(gone, kept.saved.key);
        });
    };
    const std::string of_party = " of party " + std::to_string(party);
    // A party kept bill by bill that opens by its balance alone is given bills, as the window's bill detail
    // takes them: on the opening's side. One saved as "Balance Only" stays so.
    if (bills.empty()) {
        if (opening->opbal <= 0 || !opening->by_bills)
            return save_new();
        const Decimal on_balance = set_against('L', party);
        Decimal left = opening->opbal;
        std::vector<masters::OpeningBill> entered;
        // Mostly the bills make up the whole opening, as the window leads the clerk to Continue once Rest is
        // nothing; now and then they leave a rest, which Continue lets stand.
        const bool short_of_it = short_openings_ && short_opening_dice_.chance(50);
        for (int count = opening_edit_dice_.between(1, 2); count > 0 && left > 0; --count) {
            const Decimal whole =
                count == 1 ? left : (left * opening_edit_dice_.between(20, 80) / 100).round(2);
            const Decimal amount =
                short_of_it && count == 1
                    ? std::max(Decimal(1) / 100, (whole * short_opening_dice_.between(20, 90) / 100).round(2))
                    : whole;
            const QDate billed = year_start_.addDays(-opening_edit_dice_.between(5, 200));
            entered.push_back({.ref_no = QString("OE%1").arg(opening_edit_dice_.between(1, 999)),
                               .rdate = billed,
                               .ddate = billed.addDays(30),
                               .nature = opening->side,
                               .amount = amount});
            left -= amount;
        }
        masters::store_opening_bills(db_, party, opening->mr_code, entered);
        for (const masters::OpeningBill& bill : masters::read_opening_bills(db_, party))
            openings_.push_back(
                {{.kind = Kind::OpeningBill, .key = bill.o_rec_no, .total = bill.amount}, party});
        std::erase_if(openings_, [&](const Kept& kept) {
            return kept.saved.kind == Kind::OpeningBalance && kept.saved.key == party;
        });
        return "entered opening bills" + of_party + (left > 0 ? " short of its opening" : "") + " after " +
               on_balance.std_text() + " was set against its opening balance";
    }
    if (!opening->by_bills)
        return save_new();
    const int throw_of_dice = opening_edit_dice_.between(1, 100);
    if (throw_of_dice <= 20) {
        Decimal paid;
        for (const masters::OpeningBill& bill : bills)
            paid += set_against('O', bill.o_rec_no);
        db_.exec("UPDATE led_dbf SET balmthd = 'O' WHERE ledcode = ?", {party});
        masters::delete_opening_bills(db_, party);
        balance_only_.push_back(party);
        std::vector<int> gone;
        for (const masters::OpeningBill& bill : bills)
            gone.push_back(bill.o_rec_no);
        forget(gone);
        return "saved party " + std::to_string(party) + " as Balance Only after " + paid.std_text() +
               " was set against its opening bills";
    }
    // Mostly a bill that money was set against.
    std::vector<std::size_t> paid_bills;
    for (std::size_t place = 0; place < bills.size(); ++place)
        if (set_against('O', bills[place].o_rec_no) > 0)
            paid_bills.push_back(place);
    const std::size_t place =
        !paid_bills.empty() && opening_edit_dice_.chance(80)
            ? opening_edit_dice_.one_of(paid_bills)
            : static_cast<std::size_t>(opening_edit_dice_.between(0, static_cast<int>(bills.size()) - 1));
    masters::OpeningBill& bill = bills[place];
    const int number = bill.o_rec_no;
    const Decimal paid = set_against('O', number);
    const bool dropped = throw_of_dice <= 60;
    if (dropped)
        bill.amount = 0;
    else if (paid > 0 && paid < bill.amount && opening_edit_dice_.chance(70))
        bill.amount = (paid * opening_edit_dice_.between(10, 90) / 100).round(2);
    else
        bill.amount = (bill.amount * opening_edit_dice_.between(10, 90) / 100).round(2);
    if (bill.amount.is_zero() && !dropped)
        bill.amount = Decimal(1) / 100;
    // The opening is lowered to what the bills come to, so that they still make it up whole.
    std::vector<masters::OpeningBill> sided = bills;
    for (masters::OpeningBill& kept : sided)
        kept.nature = static_cast<char>(std::toupper(kept.nature));
    const Decimal left = masters::bills_total(sided, opening->side);
    if (left < 0 || left > opening->opbal)
        return save_new();
    // Now and then the opening stands as it was, and the bills left fall short of it. The window writes the
    // opening before the bills, whose save then follows it: an opening lowered to nothing is no item.
    const bool short_of_it = short_openings_ && left < opening->opbal && short_opening_dice_.chance(30);
    if (!short_of_it) {
        const db::SessionFlag saved(db_, "account_saved");
        db_.exec("UPDATE led_dbf SET opbal = ? WHERE ledcode = ?", {left, party});
    }
    masters::store_opening_bills(db_, party, opening->mr_code, bills);
    const std::string rest = short_of_it ? ", the bills short of the opening" : "";
    if (dropped) {
        forget({number});
        return "set opening bill " + std::to_string(number) + of_party + " to nothing after " +
               paid.std_text() + " was set against it" + rest;
    }
    return "lowered opening bill " + std::to_string(number) + of_party + " to " + bill.amount.std_text() +
           (bill.amount < paid ? ", below the " : ", above the ") + paid.std_text() + " set against it" +
           rest;
}

std::string RandomRun::write_a_crore() {
    const QDate date = year_start_.addDays(crore_dice_.between(0, 360));
    const Decimal figure =
        Decimal(crore_dice_.between(10'000'000, 30'000'000)) + Decimal(crore_dice_.between(0, 99)) / 100;
    const int branch = two_branches_ ? crore_dice_.between(1, 2) : 0;
    const int throw_of_dice = crore_dice_.between(1, 100);
    if (throw_of_dice <= 40 || throw_of_dice > 80) {
        // Goods of a crore, and the money that pays for them in part or whole.
        const bool sold = throw_of_dice <= 40;
        const int party = crore_dice_.one_of(sold ? customers_ : suppliers_);
        Entry bill = sold ? books_.sale(party, date) : books_.purchase(party, date);
        // The line moves no stock, so that no return takes goods back at its rate, nor a sale draws on it.
        taxed_line(bill, crore_dice_.one_of(items_), 1, figure, 12, sold ? Kind::Sale : Kind::Purchase)
            .no_stock();
        const Saved saved = bill.cash(0).branch(branch).save();
        if (!crore_dice_.chance(70))
            return "saved bill " + std::to_string(saved.key) + " of " + saved.total.std_text();
        const Decimal paid = crore_dice_.chance(50) ? saved.total : figure;
        const QDate paid_on =
            std::min(date.addDays(crore_dice_.between(0, 20)), year_start_.addYears(1).addDays(-1));
        Entry money = sold ? books_.receipt(party, paid_on, paid) : books_.payment(party, paid_on, paid);
        money.settles(saved, paid).branch(branch).save();
        return "saved bill " + std::to_string(saved.key) + " of " + saved.total.std_text() + " and " +
               paid.std_text() + " set against it";
    }
    // A journal between a customer and a head, either way.
    const int customer = crore_dice_.one_of(customers_);
    const int head = crore_dice_.one_of(heads_);
    Entry voucher = books_.voucher(date);
    if (crore_dice_.chance(50))
        voucher.debit(customer, figure).credit(head, figure);
    else
        voucher.debit(head, figure).credit(customer, figure);
    const Saved saved = voucher.branch(branch).save();
    return "saved voucher " + std::to_string(saved.key) + " of " + figure.std_text();
}

std::string RandomRun::keep_bill_by_bill_again() {
    Dice& dice = short_opening_dice_;
    // With none kept by its balance, a party kept bill by bill is saved "Balance Only" first, which drops
    // its bills; the run's work goes on for it meanwhile.
    if (balance_only_.empty()) {
        std::vector<int> parties = customers_;
        parties.insert(parties.end(), suppliers_.begin(), suppliers_.end());
        std::erase_if(parties, [&](int party) {
            return !db_.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? AND UPPER(balmthd) = 'B'", {party});
        });
        if (parties.empty())
            return save_new();
        const int party = dice.one_of(parties);
        const std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db_, party);
        db_.exec("UPDATE led_dbf SET balmthd = 'O' WHERE ledcode = ?", {party});
        masters::delete_opening_bills(db_, party);
        balance_only_.push_back(party);
        std::erase_if(openings_, [&](const Kept& kept) {
            return kept.party == party &&
                   (kept.saved.kind == Kind::OpeningBill || kept.saved.kind == Kind::OpeningBalance);
        });
        return "saved party " + std::to_string(party) + " as Balance Only, dropping " +
               std::to_string(bills.size()) + " opening bills";
    }
    const int party = dice.one_of(balance_only_);
    const bool supplier = is_among(suppliers_, party);
    const QDate date = year_start_.addDays(dice.between(0, 360));
    const Decimal amount = Decimal(dice.between(100, 500'000)) / 100;
    const int head = dice.one_of(heads_);
    // What the clerk saved for the party while it was kept by its balance: money, a note, or a journal line
    // on the side that money takes.
    const int throw_of_dice = dice.between(1, 100);
    std::string meanwhile;
    Saved saved;
    if (throw_of_dice <= 40) {
        saved = (supplier ? books_.payment(party, date, amount) : books_.receipt(party, date, amount)).save();
        meanwhile = supplier ? "a payment" : "a receipt";
    } else if (throw_of_dice <= 70) {
        saved =
            (supplier ? books_.debit_note_to(party, date, head) : books_.credit_note_to(party, date, head))
                .amount(amount)
                .save();
        meanwhile = "a note";
    } else {
        Entry voucher = books_.voucher(date);
        if (supplier)
            voucher.debit(party, amount).credit(head, amount);
        else
            voucher.debit(head, amount).credit(party, amount);
        saved = voucher.save();
        meanwhile = "a journal line";
    }
    documents_.push_back({saved, party});
    const auto opening = db_.first<PartyOpening>(
        "SELECT opbal, UPPER(opbalnat) AS side, 0 AS by_bills, mr_code FROM led_dbf WHERE ledcode = ?",
        {party});
    // The bills typed in the bill detail: mostly making up the opening, now and then short of it, or none,
    // the party then opening by its balance.
    std::vector<masters::OpeningBill> entered;
    Decimal left = opening && (opening->side == 'D' || opening->side == 'C') ? opening->opbal : Decimal();
    if (left > 0 && dice.chance(60)) {
        const bool short_of_it = dice.chance(50);
        for (int count = dice.between(1, 2); count > 0 && left > 0; --count) {
            Decimal bill = count == 1 ? left : (left * dice.between(20, 80) / 100).round(2);
            if (short_of_it && count == 1)
                bill = std::max(Decimal(1) / 100, (bill * dice.between(20, 90) / 100).round(2));
            const QDate billed = year_start_.addDays(-dice.between(5, 200));
            entered.push_back({.ref_no = QString("BB%1").arg(dice.between(1, 999)),
                               .rdate = billed,
                               .ddate = billed.addDays(30),
                               .nature = opening->side,
                               .amount = bill});
            left -= bill;
        }
    }
    {
        // As the account window saves it, which puts the party's unsplit money on account with its bills.
        const db::SessionFlag saved(db_, "account_saved");
        db_.exec("UPDATE led_dbf SET balmthd = 'B' WHERE ledcode = ?", {party});
    }
    masters::store_opening_bills(db_, party, opening ? opening->mr_code : 0, entered);
    std::erase(balance_only_, party);
    for (const masters::OpeningBill& bill : masters::read_opening_bills(db_, party))
        openings_.push_back({{.kind = Kind::OpeningBill, .key = bill.o_rec_no, .total = bill.amount}, party});
    // Without bills the balance is an item to set against again.
    if (entered.empty() && left > 0)
        openings_.push_back({{.kind = Kind::OpeningBalance, .key = party, .total = left}, party});
    return "saved party " + std::to_string(party) + " Bill by Bill again after " + meanwhile + " of " +
           amount.std_text() + " was saved meanwhile, with " + std::to_string(entered.size()) +
           " opening bills" + (!entered.empty() && left > 0 ? " short of its opening" : "");
}

std::string RandomRun::move_a_document_to_another_party() {
    Dice& dice = moved_party_dice_;
    // Where each kind keeps its party, the table of its copy on side B, and what splits name it by.
    struct Place {
        const char* table;
        const char* copy;
        const char* key;
        const char* party;
        const char* split;
    };
    const auto place_of = [](Kind kind) -> std::optional<Place> {
        switch (kind) {
        case Kind::Sale: return Place{"c_order", "bsales", "order_no", "ledcode", "S"};
        case Kind::Purchase: return Place{"purchase", "bpurchase", "pno", "ledcode", "P"};
        case Kind::PartyNote:
        case Kind::CompanyNote: return Place{"return1", nullptr, "return_no", "ledcode", "R"};
        case Kind::Payment: return Place{"draft", nullptr, "d_rec_no", "paid_to", "D"};
        case Kind::Receipt: return Place{"draft", nullptr, "d_rec_no", "paid_by", "D"};
        default: return std::nullopt;
        }
    };
    std::vector<std::size_t> movable, settled, issuable;
    for (std::size_t at = 0; at < documents_.size(); ++at) {
        const Kept& kept = documents_[at];
        const std::optional<Place> place = place_of(kept.saved.kind);
        // Only between parties of the state: a bill moved out of it would be taxed otherwise.
        if (!place || (!is_among(customers_, kept.party) && !is_among(suppliers_, kept.party)) ||
            kept.party == customers_[1] || kept.party == suppliers_[1] || kept.party == customers_[2])
            continue;
        if (!db_.exists(std::string("SELECT 1 FROM ") + place->table + " WHERE " + place->key + " = ? AND " +
                            place->party + " = ?",
                        {kept.saved.key, kept.party}))
            continue;
        // A note set against another note stays with its party: the server cannot write the other note's
        // figure from a note's own trigger, which stands until the balance correction of the next opening.
        if (place->split[0] == 'R' &&
            db_.exists("SELECT 1 FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ? AND sorc_type = 'R'",
                       {kept.saved.key}))
            continue;
        // A bill with goods taken back on it or beside it, or a purchase with goods sent back inside it,
        // keeps its party: those returns name it too.
        if ((kept.saved.kind == Kind::Sale || kept.saved.kind == Kind::Purchase) &&
            db_.exists("SELECT 1 FROM return1 WHERE order_no = ? AND salepur IN (?)",
                       {kept.saved.key, kept.saved.kind == Kind::Sale ? "J" : "K"}))
            continue;
        movable.push_back(at);
        const bool against = db_.exists(
            "SELECT 1 FROM rct_det WHERE (sorc_type = ? AND sorc_rec = ?) OR (vrec_type = ? AND v_rec_no = ?)",
            {place->split, kept.saved.key, place->split, kept.saved.key});
        if (against)
            settled.push_back(at);
        if (against && kept.saved.kind == Kind::Sale &&
            db_.exists("SELECT 1 FROM c_order WHERE order_no = ? AND bil_status <> 'X' AND "
                       "COALESCE(sale_type, '') IN ('', 'B') AND EXISTS (SELECT 1 FROM rct_det WHERE "
                       "sorc_type = 'S' AND sorc_rec = order_no)",
                       {kept.saved.key}))
            issuable.push_back(at);
    }
    if (movable.empty())
        return save_new();
    // A sale that money was set against is turned into a stock issue or a replacement, which owes nothing.
    if (!issuable.empty() && dice.chance(30)) {
        const Kept& kept = documents_[dice.one_of(issuable)];
        const char* turned = dice.chance(50) ? "I" : "P";
        for (const char* table : {"c_order", "bsales"})
            db_.exec(std::string("UPDATE ") + table + " SET sale_type = ? WHERE order_no = ?",
                     {turned, kept.saved.key});
        return "turned " + name_of(kept.saved) + ", which money was set against, into " +
               (turned[0] == 'I' ? "a stock issue" : "a replacement") + " by a plain update";
    }
    const bool was_settled = !settled.empty() && dice.chance(80);
    Kept& kept = documents_[was_settled ? dice.one_of(settled) : dice.one_of(movable)];
    const Place place = *place_of(kept.saved.kind);
    // A customer goes to a second customer of the state, a supplier to a second supplier, each made at the
    // first such move and kept bill by bill, whether the party it leaves is kept so or by its balance.
    const bool customer = is_among(customers_, kept.party);
    const int party = fellow_of(customer);
    for (const char* table : {place.table, place.copy})
        if (table)
            db_.exec(std::string("UPDATE ") + table + " SET " + place.party + " = ? WHERE " + place.key +
                         " = ?",
                     {party, kept.saved.key});
    kept.party = party;
    const std::string kind = kept.saved.kind == Kind::Sale       ? "sale"
                             : kept.saved.kind == Kind::Purchase ? "purchase"
                             : kept.saved.kind == Kind::Payment  ? "payment"
                             : kept.saved.kind == Kind::Receipt  ? "receipt"
                                                                 : "note";
    // A settled document is one that was set against something, or that something was set against.
    return "moved the " + std::string(was_settled ? "settled " : "") + kind + " " + name_of(kept.saved) +
           " to party " + std::to_string(party) + " by a plain update";
}

int RandomRun::fellow_of(bool customer) {
    int& fellow = customer ? fellow_customer_ : fellow_supplier_;
    if (fellow == 0)
        fellow = customer ? books_.customer("Kavya") : books_.supplier("Nirav");
    return fellow;
}

std::pair<Saved, QDate> RandomRun::item_of(Dice& dice, int party, bool billed, int branch) {
    std::vector<Saved> items;
    for (const int key :
         billed ? db_.all<int>("SELECT order_no FROM c_order WHERE ledcode = ? AND bil_status <> 'X' AND "
                               "COALESCE(sale_type, '') IN ('', 'B') AND total > 0 AND date <= ? ORDER BY 1",
                               {party, year_start_.addDays(330)})
                : db_.all<int>("SELECT pno FROM purchase WHERE ledcode = ? AND inv_stat <> 'X' AND "
                               "inv_type NOT IN ('G', 'R') AND invval > 0 AND invrcvdt <= ? ORDER BY 1",
                               {party, year_start_.addDays(330)}))
        items.push_back({.kind = billed ? Kind::Sale : Kind::Purchase, .key = key});
    Saved item;
    QDate from;
    if (items.empty() || dice.chance(40)) {
        from = year_start_.addDays(dice.between(0, 330));
        Entry bill = billed ? books_.sale(party, from) : books_.purchase(party, from);
        // The line moves no stock, so that no return or sale reaches it.
        taxed_line(bill, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12,
                   billed ? Kind::Sale : Kind::Purchase)
            .no_stock();
        item = bill.cash(0).branch(branch).save();
    } else {
        item = dice.one_of(items);
        from = billed ? db_.value<QDate>("SELECT date FROM c_order WHERE order_no = ?", {item.key})
                      : db_.value<QDate>("SELECT invrcvdt FROM purchase WHERE pno = ?", {item.key});
        if (from < year_start_)
            from = year_start_;
    }
    return {item, from};
}

std::string RandomRun::set_money_on_an_items_side() {
    Dice& dice = own_side_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    // A party of the state kept bill by bill, and an item on one side of its account: a bill to it, which
    // it owes, or a purchase from it, which we owe.
    const bool customer = dice.chance(60);
    const int party = customer ? customers_[0] : suppliers_[0];
    const bool billed = dice.chance(50);
    const auto [item, from] = item_of(dice, party, billed, branch);
    const QDate date = from.addDays(dice.between(0, 30));
    const Decimal amount = Decimal(dice.between(100, 30'000)) / 100;
    // The money stands on the item's own side: it is paid to the party where the item is its bill, and
    // received from it where the item is its purchase.
    const int throw_of_dice = dice.between(1, 100);
    std::string money;
    if (throw_of_dice <= 40 || ((!customer || !billed) && throw_of_dice > 75)) {
        Entry draft = billed ? books_.payment(party, date, amount) : books_.receipt(party, date, amount);
        if (dice.chance(60))
            draft.cheque(bank_, QString::number(dice.between(100'000, 999'999)));
        draft.settles(item, amount).branch(branch).save();
        money = billed ? "a payment" : "a receipt";
    } else if (throw_of_dice <= 75) {
        Entry voucher = books_.voucher(date, billed ? Nature::Payment : Nature::Receipt);
        if (billed)
            voucher.debit(party, amount).settles(item, amount).credit(bank_, amount);
        else
            voucher.debit(bank_, amount).credit(party, amount).settles(item, amount);
        voucher.branch(branch).save();
        money = billed ? "a voucher's debit line" : "a voucher's credit line";
    } else {
        // A debit note to her against her bill. A credit note on its item's side is none that the books
        // take (the audit names it impossible), so none is written.
        books_.debit_note_to(party, date, heads_[1])
            .amount(amount)
            .settles(item, amount)
            .branch(branch)
            .save();
        money = "a debit note";
    }
    return "set " + money + " of " + amount.std_text() + " against " + (billed ? "bill " : "purchase ") +
           std::to_string(item.key) + " on its own side of party " + std::to_string(party);
}

std::string RandomRun::realise_a_blank_cheque() {
    Dice& dice = blank_cheque_dice_;
    const std::vector<int> blanks = db_.all<int>(
        "SELECT d_rec_no FROM draft WHERE amount = 0 AND dd_status <> 'X' AND dd_nature = 'O' ORDER BY 1");
    if (blanks.empty() || dice.chance(30)) {
        const int party = dice.one_of({suppliers_[0], suppliers_[1], fellow_of(false)});
        const Saved blank = books_.payment(party, year_start_.addDays(dice.between(0, 350)), 0)
                                .cheque(bank_, QString::number(dice.between(1, 999)))
                                .branch(two_branches_ ? dice.between(1, 2) : 0)
                                .save();
        return "wrote blank cheque " + std::to_string(blank.key) + " to party " + std::to_string(party);
    }
    const int draft = dice.one_of(blanks);
    const Decimal amount = Decimal(dice.between(100, 200'000)) / 100;
    const int payee = db_.value<int>("SELECT paid_to FROM draft WHERE d_rec_no = ?", {draft});
    std::vector<int> others{suppliers_[0], fellow_of(false), customers_[2]};
    std::erase(others, payee);
    if (dice.chance(60)) {
        db_.exec("UPDATE draft SET amount = ? WHERE d_rec_no = ?", {amount, draft});
        return "realised blank cheque " + std::to_string(draft) + " at " + amount.std_text() +
               " by a plain update";
    }
    const int party = dice.one_of(others);
    db_.exec("UPDATE draft SET amount = ?, paid_to = ? WHERE d_rec_no = ?", {amount, party, draft});
    for (Kept& kept : documents_)
        if (kept.saved.kind == Kind::Payment && kept.saved.key == draft)
            kept.party = party;
    return "realised blank cheque " + std::to_string(draft) + " at " + amount.std_text() +
           " by a plain update for party " + std::to_string(party);
}

std::string RandomRun::save_a_voucher_of_several_tills() {
    Dice& dice = several_lines_dice_;
    const int till = books_.control_account("cash_ac");
    const bool received = dice.chance(50);
    const std::vector<int> parties =
        received ? std::vector<int>{customers_[0], customers_[1], customers_[2], fellow_of(true)}
                 : std::vector<int>{suppliers_[0], suppliers_[1], fellow_of(false)};
    const int first = dice.one_of(parties);
    int second = dice.one_of(parties);
    if (second == first)
        second = parties[(std::ranges::find(parties, first) - parties.begin() + 1) % parties.size()];
    const QDate date = year_start_.addDays(dice.between(0, 360));
    const int one_paise = dice.between(100, 100'000);
    const int other_paise = dice.between(100, 100'000);
    const Decimal one = Decimal(one_paise) / 100;
    const Decimal other = Decimal(other_paise) / 100;
    const Decimal whole = one + other;
    // The money side: cash and the bank, or two cash lines, dividing the whole anywhere.
    const Decimal cash = Decimal(dice.between(1, one_paise + other_paise - 1)) / 100;
    const int beside = dice.chance(25) ? till : bank_;
    // A party line now and then set against one of that party's bills that stand.
    const auto bill_of = [&](int party) -> std::optional<Saved> {
        const std::vector<int> bills =
            received
                ? db_.all<int>("SELECT order_no FROM c_order WHERE ledcode = ? AND bil_status <> 'X' AND "
                               "COALESCE(sale_type, '') IN ('', 'B') AND total > paid_amt + 1 ORDER BY 1",
                               {party})
                : db_.all<int>("SELECT pno FROM purchase WHERE ledcode = ? AND inv_stat <> 'X' AND "
                               "inv_type NOT IN ('G', 'R') AND invval > paid_amt + 1 ORDER BY 1",
                               {party});
        if (bills.empty() || !dice.chance(50))
            return std::nullopt;
        return Saved{.kind = received ? Kind::Sale : Kind::Purchase, .key = dice.one_of(bills)};
    };
    const std::optional<Saved> settled = bill_of(first);
    const Nature nature = dice.chance(30) ? Nature::Journal : received ? Nature::Receipt : Nature::Payment;
    Entry voucher = books_.voucher(date, nature);
    if (received) {
        voucher.debit(till, cash).debit(beside, whole - cash).credit(first, one);
        if (settled)
            voucher.settles(*settled, Decimal(1));
        voucher.credit(second, other);
    } else {
        voucher.debit(first, one);
        if (settled)
            voucher.settles(*settled, Decimal(1));
        voucher.debit(second, other).credit(till, cash).credit(beside, whole - cash);
    }
    const Saved saved = voucher.branch(two_branches_ ? dice.between(1, 2) : 0).save();
    return "saved voucher " + std::to_string(saved.key) + (received ? " receiving " : " paying ") +
           whole.std_text() + " of two parties by " + (beside == till ? "two cash lines" : "cash and bank");
}

std::string RandomRun::make_a_bill_live_after_others_money() {
    Dice& dice = made_live_dice_;
    const bool sale = dice.chance(60);
    const int owner = sale ? customers_[0] : suppliers_[0];
    const int settler = fellow_of(sale);
    const QDate date = year_start_.addDays(dice.between(0, 330));
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    const int item = dice.one_of(items_);
    const int quantity = dice.between(1, 5);
    const int rate = dice.between(10, 400);
    const auto bill_of = [&](int party) {
        Entry bill = sale ? books_.sale(party, date) : books_.purchase(party, date);
        taxed_line(bill, item, quantity, rate, 12, sale ? Kind::Sale : Kind::Purchase).no_stock();
        return bill.cash(0).branch(branch);
    };
    const Saved bill = bill_of(owner).save();
    const bool by_its_mark = dice.chance(50);
    if (by_its_mark)
        books_.cancel_by_its_mark(bill);
    else
        books_.cancel(bill);
    // Money of another party set against the bill while it stands cancelled.
    const Decimal amount = Decimal(dice.between(100, 5'000)) / 100;
    const QDate paid = date.addDays(dice.between(0, 30));
    const int throw_of_dice = dice.between(1, 100);
    std::string money;
    if (throw_of_dice <= 40) {
        Entry voucher = books_.voucher(paid, sale ? Nature::Receipt : Nature::Payment);
        if (sale)
            voucher.debit(bank_, amount).credit(settler, amount).settles(bill, amount);
        else
            voucher.credit(bank_, amount).debit(settler, amount).settles(bill, amount);
        voucher.branch(branch).save();
        money = "a voucher line";
    } else if (sale && throw_of_dice <= 70) {
        books_.credit_note_to(settler, paid, heads_[1])
            .amount(amount)
            .settles(bill, amount)
            .branch(branch)
            .save();
        money = "a credit note";
    } else {
        (sale ? books_.receipt(settler, paid, amount) : books_.payment(settler, paid, amount))
            .cheque(bank_, QString::number(dice.between(100'000, 999'999)))
            .settles(bill, amount)
            .branch(branch)
            .save();
        money = sale ? "a receipt" : "a payment";
    }
    // Live again under its own party, the settling party, or a third kept by its balance or bill by bill.
    const int party = dice.one_of({owner, settler, sale ? customers_[2] : owner});
    const bool saved_again = dice.chance(50);
    if (saved_again) {
        bill_of(party).save_over(bill);
    } else {
        const auto tables = sale ? std::pair{"c_order", "bsales"} : std::pair{"purchase", "bpurchase"};
        const std::string where = sale ? " WHERE order_no = ?" : " WHERE pno = ?";
        db_.exec(std::string("UPDATE ") + tables.second + " SET ledcode = ?" + where, {party, bill.key});
        db_.exec(std::string("UPDATE ") + tables.first + " SET " + (sale ? "bil_status" : "inv_stat") +
                     " = '', ledcode = ?" + where,
                 {party, bill.key});
    }
    return "made " + std::string(sale ? "bill " : "purchase ") + std::to_string(bill.key) + " live again " +
           (saved_again ? "by its saver" : "by its mark") + " under party " + std::to_string(party) +
           " after " + money + " of party " + std::to_string(settler) + " was set against it while cancelled";
}

std::optional<std::string> RandomRun::set_money_on_an_openings_side() {
    Dice& dice = opening_side_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    // A party of the run kept bill by bill: Asha and Veda open on bills, Bharat and Zelmira on their balance.
    const int party = dice.one_of({customers_[0], suppliers_[0], customers_[1], suppliers_[1]});
    const bool customer = is_among(customers_, party);
    if (!db_.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? AND balmthd = 'B'", {party}))
        return std::nullopt;
    const QString opening_side = db_.value<QString>(
        "SELECT UPPER(TRIM(COALESCE(opbalnat, ''))) FROM led_dbf WHERE ledcode = ?", {party});
    std::vector<SidedOpening> bills = db_.all<SidedOpening>(
        "SELECT o.o_rec_no, UPPER(COALESCE(NULLIF(TRIM(o.nature), ''), l.opbalnat)) AS side FROM op_date o "
        "JOIN led_dbf l USING (ledcode) WHERE o.ledcode = ? AND o.amount > 0 ORDER BY 1",
        {party});
    const bool by_bills = !bills.empty();
    std::erase_if(bills, [](const SidedOpening& bill) { return bill.side != "D" && bill.side != "C"; });
    Saved item;
    QString side;
    std::string what;
    if (by_bills && (bills.empty() || dice.chance(35))) {
        // A bill entered on the side where the money will stand: an advance in a customer's credit, a debit
        // in a supplier's; now and then one of no nature, which takes its party's opening nature.
        const bool no_nature = (opening_side == "D" || opening_side == "C") && dice.chance(30);
        side = no_nature ? opening_side : customer ? "C" : "D";
        const Decimal amount = Decimal(dice.between(10'000, 100'000)) / 100;
        const QString number = "OS/" + QString::number(++openings_written_);
        item = books_.opening_bill(party, number, year_start_.addDays(-dice.between(1, 60)),
                                   side == "C" ? -amount : amount);
        if (no_nature)
            db_.exec("UPDATE op_date SET nature = '' WHERE o_rec_no = ?", {item.key});
        openings_.push_back({item, party});
        what = std::string(no_nature ? "new opening bill of no nature " : "new opening bill ") +
               std::to_string(item.key);
    } else if (by_bills) {
        const SidedOpening& bill = dice.one_of(bills);
        item = {.kind = Kind::OpeningBill, .key = bill.o_rec_no};
        side = bill.side;
        what = "opening bill " + std::to_string(item.key);
    } else {
        if ((opening_side != "D" && opening_side != "C") ||
            !db_.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? AND opbal > 0", {party}))
            return std::nullopt;
        item = {.kind = Kind::OpeningBalance, .key = party};
        side = opening_side;
        what = "the opening balance";
    }
    // The money stands on the opening's own side: paid to the party where the opening is in its debit, and
    // received from it where it is in its credit.
    const bool paid = side == "D";
    const QDate date = year_start_.addDays(dice.between(0, 330));
    const Decimal amount = Decimal(dice.between(100, 30'000)) / 100;
    std::string money;
    if (dice.chance(55)) {
        Entry draft = paid ? books_.payment(party, date, amount) : books_.receipt(party, date, amount);
        if (dice.chance(50))
            draft.cheque(bank_, QString::number(dice.between(100'000, 999'999)));
        draft.settles(item, amount).branch(branch).save();
        money = paid ? "a payment" : "a receipt";
    } else {
        Entry voucher = books_.voucher(date, paid ? Nature::Payment : Nature::Receipt);
        if (paid)
            voucher.debit(party, amount).settles(item, amount).credit(bank_, amount);
        else
            voucher.debit(bank_, amount).credit(party, amount).settles(item, amount);
        voucher.branch(branch).save();
        money = paid ? "a voucher's debit line" : "a voucher's credit line";
    }
    return "set " + money + " against " + what + " on its own side of party " + std::to_string(party) +
           ", of " + amount.std_text();
}

std::optional<std::string> RandomRun::turn_a_note() {
    Dice& dice = note_turn_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::PartyNote, Kind::CompanyNote});
    if (kept.empty())
        return std::nullopt;
    // A live note that nothing is set against and that is set against no other note; a debit note only where
    // it is set against nothing but its own advance, so that no note turns into a credit note on the side of
    // an item it is set against.
    const std::vector<int> notes = db_.all<int>(
        "SELECT n.return_no FROM return1 n WHERE n.return_no IN (?) AND n.salepur IN ('L', 'X') AND "
        "n.status <> 'X' AND NOT EXISTS (SELECT 1 FROM rct_det a WHERE a.sorc_type = 'R' AND "
        "a.sorc_rec = n.return_no) AND NOT EXISTS (SELECT 1 FROM rct_det o WHERE o.vrec_type = 'R' AND "
        "o.v_rec_no = n.return_no AND (o.sorc_type = 'R' OR n.credit_nt <> 1 AND o.sorc_type <> 'A')) "
        "ORDER BY 1",
        {db::list(kept)});
    if (notes.empty())
        return std::nullopt;
    const int note = dice.one_of(notes);
    const bool credit = db_.value<int>("SELECT credit_nt FROM return1 WHERE return_no = ?", {note}) == 1;
    // The mark that the turn leaves is told apart from one that other work left before it, which stands.
    const int mark = clear_the_balances_mark();
    db_.exec("UPDATE return1 SET credit_nt = ? WHERE return_no = ?", {credit ? 0 : 1, note});
    // Where the turn leaves its items' paid figures to the balance correction, the next opening makes it.
    return "turned " + std::string(credit ? "credit" : "debit") + " note " + std::to_string(note) +
           " into a " + (credit ? "debit" : "credit") + " note by a plain update" +
           balances_corrected_as_the_next_opening(mark);
}

int RandomRun::clear_the_balances_mark() {
    const int mark = db_.value<int>("SELECT correct_balances FROM schema_version");
    db_.exec("UPDATE schema_version SET correct_balances = 0");
    return mark;
}

std::string RandomRun::balances_corrected_as_the_next_opening(int mark_before) {
    std::string said;
    if (db_.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0")) {
        const YearSettings settings = YearSettings::read(db_);
        stock::cor_bal(Year{db_, settings});
        said = ", and corrected the balances as the next opening does";
    }
    db_.exec("UPDATE schema_version SET correct_balances = ?", {mark_before});
    return said;
}

std::string RandomRun::set_a_bill_on_its_own_side() {
    Dice& dice = own_bill_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    if (dice.chance(50)) {
        // A new purchase set against another purchase from its supplier, as a bill's own adjustment stores
        // it; its line moves no stock, so that no return reaches it.
        const int party = dice.one_of(suppliers_);
        const auto [item, from] = item_of(dice, party, /*billed=*/false, branch);
        Entry purchase = books_.purchase(party, from.addDays(dice.between(0, 30)));
        taxed_line(purchase, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12,
                   Kind::Purchase)
            .no_stock();
        const Decimal amount =
            std::min((purchase.total() / 3).round(2), Decimal(dice.between(100, 10'000)) / 100);
        const Saved bought = purchase.settles(item, amount).cash(0).branch(branch).save();
        return "set purchase " + std::to_string(bought.key) + " on its own side against purchase " +
               std::to_string(item.key) + " of party " + std::to_string(party) + ", of " + amount.std_text();
    }
    // A new sale set against its customer's bill, opening bill or opening balance by a split of its own.
    const int party = dice.one_of(customers_);
    std::vector<Kept> openings;
    for (const Kept& kept : openings_)
        if (kept.party == party && (kept.saved.kind == Kind::OpeningBalance ||
                                    db_.exists("SELECT 1 FROM op_date WHERE o_rec_no = ?", {kept.saved.key})))
            openings.push_back(kept);
    char item = 'S';
    int number = 0;
    QDate from = year_start_;
    if (!openings.empty() && dice.chance(40)) {
        const Kept opening = dice.one_of(openings);
        item = opening.saved.kind == Kind::OpeningBalance ? 'L' : 'O';
        number = opening.saved.key;
    } else {
        const auto [bill, billed_on] = item_of(dice, party, /*billed=*/true, branch);
        number = bill.key;
        from = billed_on;
    }
    Entry sale = books_.sale(party, from.addDays(dice.between(0, 30)));
    taxed_line(sale, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, Kind::Sale)
        .no_stock();
    const Saved sold = sale.cash(0).branch(branch).save();
    const Decimal amount = std::min(sold.total, Decimal(dice.between(100, 20'000)) / 100);
    db_.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('S', ?, ?, ?, ?)",
        {sold.key, QString(QChar::fromLatin1(item)), number, amount});
    return "set sale " + std::to_string(sold.key) + " on its own side against " +
           (item == 'S'   ? "bill "
            : item == 'O' ? "opening bill "
                          : "the opening balance ") +
           std::to_string(number) + " of party " + std::to_string(party) + ", of " + amount.std_text() +
           " by a plain insert";
}

namespace {

/// The root group of `group`, as the account head window stores it beside the group.
QString root_of(db::Connection& db, const QString& group) {
    return db.value<QString>("SELECT COALESCE(MAX(org_group), ?) FROM t_group WHERE group_code = ?",
                             {group, group});
}

} // namespace

std::string RandomRun::change_a_party_as_another_program() {
    Dice& dice = changed_party_dice_;
    std::vector<int> parties = customers_;
    parties.insert(parties.end(), suppliers_.begin(), suppliers_.end());
    for (const int fellow : {fellow_customer_, fellow_supplier_})
        if (fellow != 0)
            parties.push_back(fellow);
    const int party = dice.one_of(parties);
    const std::string named = "party " + std::to_string(party);
    const int throw_of_dice = dice.between(1, 100);
    const int mark = clear_the_balances_mark();
    std::string said;
    if (throw_of_dice <= 50 && !is_among(balance_only_, party)) {
        db_.exec("UPDATE led_dbf SET balmthd = IF(UPPER(balmthd) = 'B', 'O', 'B') WHERE ledcode = ?",
                 {party});
        said = "turned the bill-by-bill mark of " + named;
    } else {
        // Its opening raised, lowered, set to nothing or turned to the other side.
        const Decimal opening = dice.chance(20) ? Decimal() : Decimal(dice.between(100, 200'000)) / 100;
        const char* side = dice.chance(50) ? "D" : "C";
        db_.exec("UPDATE led_dbf SET opbal = ?, opbalnat = ? WHERE ledcode = ?", {opening, side, party});
        said = "gave " + named + " an opening of " + opening.std_text() + " " + side;
    }
    return said + " by a plain update" + balances_corrected_as_the_next_opening(mark);
}

std::string RandomRun::move_a_party_across_groups() {
    Dice& dice = crossed_group_dice_;
    std::vector<int> parties = customers_;
    parties.insert(parties.end(), suppliers_.begin(), suppliers_.end());
    const int party = dice.one_of(parties);
    const int mark = clear_the_balances_mark();
    const bool customer = db_.value<QString>("SELECT TRIM(org_group) FROM led_dbf WHERE ledcode = ?",
                                             {party}) == db::group::customers;
    const QString group = customer ? db::group::suppliers : db::group::customers;
    db_.exec("UPDATE led_dbf SET group_code = ?, org_group = ? WHERE ledcode = ?",
             {group, root_of(db_, group), party});
    return "moved party " + std::to_string(party) + " into the " + (customer ? "suppliers'" : "customers'") +
           " group by a plain update" + balances_corrected_as_the_next_opening(mark);
}

std::string RandomRun::change_a_receiver_as_another_program() {
    Dice& dice = changed_receiver_dice_;
    const int mark = clear_the_balances_mark();
    std::string said;
    if (second_cash_ == 0 || dice.chance(50)) {
        if (second_bank_ == 0)
            second_bank_ = books_.bank("Second Bank");
        const bool first = db_.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? AND TRIM(address1) = ?",
                                      {cards_[0], QString::number(bank_)});
        const int bank = first ? second_bank_ : bank_;
        db_.exec("UPDATE led_dbf SET address1 = ? WHERE ledcode = ?", {QString::number(bank), cards_[0]});
        said = "gave card machine " + std::to_string(cards_[0]) + " bank " + std::to_string(bank);
    } else {
        const bool cash = db_.value<QString>("SELECT TRIM(org_group) FROM led_dbf WHERE ledcode = ?",
                                             {second_cash_}) == db::group::cash;
        const QString group = cash ? db::group::customers : db::group::cash;
        db_.exec("UPDATE led_dbf SET group_code = ?, org_group = ? WHERE ledcode = ?",
                 {group, root_of(db_, group), second_cash_});
        said = std::string(cash ? "took " : "put ") + "cash account " + std::to_string(second_cash_) +
               (cash ? " out of" : " into") + " the cash group";
    }
    return said + " by a plain update" + balances_corrected_as_the_next_opening(mark);
}

std::string RandomRun::name_a_control_account_anew() {
    Dice& dice = renamed_account_dice_;
    if (tills_.empty())
        tills_ = {books_.control_account("cash_ac"), books_.account("Till 2", db::group::cash)};
    const int mark = clear_the_balances_mark();
    const int throw_of_dice = dice.between(1, 100);
    // Each account named anew is one of its own, so that no account holds two of these roles at once; those
    // of taxes in the group of taxes, whose accounts' running totals keep no bill's taxes.
    const auto fresh = [&](const std::string& role, const QString& group) {
        return books_.account(QString::fromStdString(role) + " " + QString::number(++accounts_named_), group);
    };
    std::string said;
    if (throw_of_dice <= 20) {
        // The company's cash moves between its first account and a second, which stay cash accounts.
        const int till = books_.control_account("cash_ac") == tills_[1] ? tills_[0] : tills_[1];
        db_.exec("UPDATE ac_dbf SET cash_ac = ?", {till});
        said = "named account " + std::to_string(till) + " the company's cash";
    } else if (throw_of_dice <= 60) {
        // One of the accounts that the settings name for the commission, notes' add and less, VAT, CST, TCS
        // and the reverse charge's tax.
        static const std::vector<std::string> heads{"bnk_com_ac", "ret_ad_ls"};
        static const std::vector<std::string> taxes{"vat_ac", "cst_ac", "tcs_out_ac", "tcs_in_sale_ac",
                                                    "tax_on_rev_charg_ac"};
        const bool head = dice.chance(40);
        const std::string column = head ? dice.one_of(heads) : dice.one_of(taxes);
        const bool of_settings = column.starts_with("tc") || column.starts_with("tax");
        const int account = fresh(column, head ? db::group::indirect_expenses : db::group::taxes);
        db_.exec(std::string("UPDATE ") + (of_settings ? "oth_setting" : "ac_dbf") + " SET " + column +
                     " = ?",
                 {account});
        said = "named account " + std::to_string(account) + " " + column;
    } else {
        const std::vector<Decimal> rates =
            db_.all<Decimal>("SELECT DISTINCT tax_per FROM tax_slab ORDER BY 1");
        // The company's slabs stay, so that there is always a rate to name an account of.
        const Decimal rate = dice.one_of(rates);
        static const std::vector<std::string> columns{"o_sgst", "o_cgst", "o_igst", "i_sgst",
                                                      "i_cgst", "i_igst", "tax_ac"};
        const std::string column = dice.one_of(columns);
        const int account = fresh(column, db::group::taxes);
        db_.exec(std::string("UPDATE tax_slab SET ") + column + " = ? WHERE tax_per = ?", {account, rate});
        said = "named account " + std::to_string(account) + " " + column + " of the slabs of " +
               rate.std_text() + "%";
    }
    return said + " by a plain update" + balances_corrected_as_the_next_opening(mark);
}

namespace {

/// How a return or note stands as `turn_a_return_a_purchase_was_set_against` weighs it.
struct ReturnStand {
    QString salepur;
    int credit_nt = 0;
    QString eff_ac;
    QString cn_date;
    QDate date;
    int ledcode = 0;
};
DB_ROW(ReturnStand, salepur, credit_nt, eff_ac, cn_date, date, ledcode)

} // namespace

std::string RandomRun::set_a_purchase_against_a_return() {
    Dice& dice = returned_purchase_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    // What the purchase is set against: a customer's return or goods sent back to a supplier, our credit or
    // debit note, or a company's; the return's party is the purchase's, a note's a supplier or now and then
    // a customer who sells us goods.
    struct Shape {
        Kind kind;
        bool credit;
        const char* name;
    };
    static constexpr Shape shapes[] = {{Kind::PurchaseReturn, true, "goods sent back "},
                                       {Kind::SaleReturn, true, "a customer's return "},
                                       {Kind::PartyNote, false, "our debit note "},
                                       {Kind::PartyNote, true, "our credit note "},
                                       {Kind::CompanyNote, true, "a company's credit note "},
                                       {Kind::CompanyNote, false, "a company's debit note "}};
    const int throw_of_dice = dice.between(1, 100);
    const Shape& shape = shapes[throw_of_dice <= 30   ? 0
                                : throw_of_dice <= 50 ? 1
                                : throw_of_dice <= 62 ? 2
                                : throw_of_dice <= 74 ? 3
                                : throw_of_dice <= 87 ? 4
                                                      : 5];
    const bool goods = shape.kind == Kind::PurchaseReturn || shape.kind == Kind::SaleReturn;
    const bool of_customer = shape.kind == Kind::SaleReturn || (!goods && dice.chance(30));
    const int party = of_customer ? customers_[0] : suppliers_[0];
    // One of the run's own that has something left to set, as it stands, or one made for it.
    const std::vector<int> kept =
        keys_of_kept(goods ? std::initializer_list<Kind>{shape.kind, shape.kind == Kind::SaleReturn
                                                                         ? Kind::CustomerBreakage
                                                                         : Kind::DamageReturn}
                           : std::initializer_list<Kind>{shape.kind});
    const std::vector<int> standing =
        kept.empty()
            ? std::vector<int>{}
            : db_.all<int>("SELECT return_no FROM return1 WHERE return_no IN (?) AND ledcode = ? AND "
                           "status <> 'X' AND date BETWEEN ? AND ? AND amount - adj_amt >= 1 AND "
                           "(? OR credit_nt = ?) ORDER BY 1",
                           {db::list(kept), party, year_start_, year_start_.addDays(330), goods,
                            shape.credit ? 1 : 0});
    Saved back;
    QDate from;
    std::string stands = "of the run's";
    if (standing.empty() || dice.chance(60)) {
        from = year_start_.addDays(dice.between(0, 330));
        Entry entry = shape.kind == Kind::SaleReturn       ? books_.sale_return(party, from)
                      : shape.kind == Kind::PurchaseReturn ? books_.purchase_return(party, from)
                      : shape.kind == Kind::PartyNote
                          ? (shape.credit ? books_.credit_note_to(party, from, heads_[1])
                                          : books_.debit_note_to(party, from, heads_[1]))
                          : (shape.credit ? books_.credit_note_from(party, from, heads_[1])
                                          : books_.debit_note_from(party, from, heads_[1]));
        if (goods)
            // The line moves no stock, so that no sale or batch reaches it.
            taxed_line(entry, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, shape.kind)
                .no_stock();
        else
            entry.amount(Decimal(dice.between(100, 30'000)) / 100);
        back = entry.branch(branch).save();
        returns_set_against_.push_back(back);
        stands = "made for it";
    } else {
        back = {.kind = shape.kind, .key = dice.one_of(standing)};
        from = std::max(year_start_,
                        db_.value<QDate>("SELECT date FROM return1 WHERE return_no = ?", {back.key}));
    }
    const QDate date = std::clamp(from.addDays(dice.between(-10, 30)), year_start_, year_end);
    // A return made for it stands credited, without its credit note, with a credit note of no day, or with
    // one dated after the purchase, as another program may have written it.
    if (goods && stands == "made for it") {
        const int credited = dice.between(1, 100);
        if (credited <= 30)
            stands += ", credited";
        else if (credited <= 60) {
            const bool unmarked = shape.kind == Kind::SaleReturn && dice.chance(50);
            db_.exec(unmarked ? "UPDATE return1 SET eff_ac = 'N' WHERE return_no = ?"
                              : "UPDATE return1 SET credit_nt = 0, cn_date = '' WHERE return_no = ?",
                     {back.key});
            stands += unmarked ? ", its credit note reaching no account" : ", not credited";
        } else if (credited <= 75) {
            db_.exec("UPDATE return1 SET cn_date = '' WHERE return_no = ?", {back.key});
            stands += ", credited without its credit note's day";
        } else {
            const QDate noted = std::min(year_end, std::max(from, date).addDays(dice.between(1, 40)));
            db_.exec("UPDATE return1 SET cn_date = ? WHERE return_no = ?", {noted, back.key});
            stands += ", credited on " + noted.toString("dd/MM").toStdString();
        }
    }
    Entry purchase = books_.purchase(party, date);
    taxed_line(purchase, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, Kind::Purchase)
        .no_stock();
    const Decimal left =
        db_.value<Decimal>("SELECT amount - adj_amt FROM return1 WHERE return_no = ?", {back.key});
    const Decimal amount =
        std::max(Decimal(1),
                 std::min({(purchase.total() / 3).round(2), left, Decimal(dice.between(100, 10'000)) / 100}));
    const Saved bought =
        purchase.settles({.kind = Kind::PartyNote, .key = back.key}, amount).cash(0).branch(branch).save();
    return "set purchase " + std::to_string(bought.key) + " against " + shape.name +
           std::to_string(back.key) + " (" + stands + ") of party " + std::to_string(party) + ", of " +
           amount.std_text();
}

std::optional<std::string> RandomRun::turn_a_return_a_purchase_was_set_against() {
    Dice& dice = returned_turn_dice_;
    const std::size_t at =
        static_cast<std::size_t>(dice.between(0, static_cast<int>(returns_set_against_.size()) - 1));
    const Saved back = returns_set_against_[at];
    const std::optional<ReturnStand> row = db_.first<ReturnStand>(
        "SELECT salepur, credit_nt, COALESCE(eff_ac, '') AS eff_ac, cn_date, date, ledcode "
        "FROM return1 WHERE return_no = ? AND status <> 'X'",
        {back.key});
    if (!row) {
        returns_set_against_.erase(returns_set_against_.begin() + static_cast<std::ptrdiff_t>(at));
        return std::nullopt;
    }
    const auto& [salepur, credit_nt, eff_ac, cn_date, date, ledcode] = *row;
    const std::string named = "return " + std::to_string(back.key);
    const bool goods = salepur == "S" || salepur == "P";
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const int throw_of_dice = dice.between(1, 100);
    const int mark = clear_the_balances_mark();
    std::string said;
    if (goods && throw_of_dice <= 50) {
        const QDate day = std::min(year_end, std::max(date, year_start_).addDays(dice.between(0, 60)));
        if (credit_nt != 1 || (salepur == "S" && eff_ac != "Y")) {
            db_.exec("UPDATE return1 SET credit_nt = 1, eff_ac = 'Y', cn_date = ? WHERE return_no = ?",
                     {day, back.key});
            said = "credited " + named + " later, on " + day.toString("dd/MM").toStdString();
        } else if (cn_date.trimmed().isEmpty()) {
            db_.exec("UPDATE return1 SET cn_date = ? WHERE return_no = ?", {day, back.key});
            said =
                "gave the credit note of " + named + " its day back, " + day.toString("dd/MM").toStdString();
        } else {
            db_.exec("UPDATE return1 SET cn_date = '' WHERE return_no = ?", {back.key});
            said = "took the day of the credit note of " + named + " away";
        }
        said += " by a plain update";
    } else if (throw_of_dice <= 80) {
        const bool by_mark = dice.chance(50);
        if (by_mark)
            books_.cancel_by_its_mark(back);
        else
            books_.cancel(back);
        returns_set_against_.erase(returns_set_against_.begin() + static_cast<std::ptrdiff_t>(at));
        said = "cancelled " + named + ", which a purchase was set against, " +
               (by_mark ? "by its mark" : "by its window");
    } else {
        const int party = fellow_of(is_among(customers_, ledcode));
        db_.exec("UPDATE return1 SET ledcode = ? WHERE return_no = ?", {party, back.key});
        returns_set_against_.erase(returns_set_against_.begin() + static_cast<std::ptrdiff_t>(at));
        said = "moved " + named + ", which a purchase was set against, to party " + std::to_string(party) +
               " by a plain update";
    }
    return said + balances_corrected_as_the_next_opening(mark);
}

namespace {

/// How the steps of the kinds that set money against an item name it.
std::string item_named(const Saved& item) {
    const std::string key = std::to_string(item.key);
    switch (item.kind) {
    case Kind::Sale: return "bill " + key;
    case Kind::Purchase: return "purchase " + key;
    case Kind::SaleReturn: return "her return " + key;
    case Kind::PurchaseReturn: return "goods sent back " + key;
    case Kind::OpeningBill: return "opening bill " + key;
    default: return "note " + key;
    }
}

} // namespace

std::string RandomRun::settle_against(Dice& dice, const Saved& item, int party, bool debit, QDate day,
                                      int branch) {
    const Decimal set =
        std::max(Decimal(1), std::min((item.total / 2).round(2), Decimal(dice.between(100, 10'000)) / 100));
    // A note or a return is set against as the splits of notes name it.
    const Saved against =
        item.kind == Kind::Sale || item.kind == Kind::Purchase || item.kind == Kind::OpeningBill
            ? item
            : Saved{.kind = Kind::PartyNote, .key = item.key};
    const int throw_of_dice = dice.between(1, 100);
    if (throw_of_dice <= 40) {
        // Money with part of it on account.
        const Decimal whole = set + Decimal(dice.between(0, 5'000)) / 100;
        Entry draft = debit ? books_.receipt(party, day, whole) : books_.payment(party, day, whole);
        if (dice.chance(50))
            draft.cheque(bank_, QString::number(dice.between(100'000, 999'999)));
        draft.settles(against, set).branch(branch).save();
        return std::string(debit ? "a receipt of " : "a payment of ") + whole.std_text() + ", " +
               set.std_text() + " of it,";
    }
    if (throw_of_dice <= 60 && item.kind != Kind::OpeningBill) {
        (debit ? books_.credit_note_to(party, day, heads_[1]) : books_.debit_note_to(party, day, heads_[1]))
            .amount(set)
            .settles(against, set)
            .branch(branch)
            .save();
        return std::string(debit ? "our credit note of " : "our debit note of ") + set.std_text();
    }
    if (!debit || throw_of_dice <= 80 || item.kind == Kind::OpeningBill) {
        // The party's line last, which the split goes with.
        Entry voucher = books_.voucher(day);
        if (debit)
            voucher.debit(heads_[1], set).credit(party, set);
        else
            voucher.credit(heads_[1], set).debit(party, set);
        voucher.settles(against, set).branch(branch).save();
        return std::string(debit ? "a journal crediting the party " : "a journal debiting the party ") +
               set.std_text();
    }
    // Now and then a purchase of another party of the group, as only another program sets it.
    const bool another = dice.chance(25);
    Entry purchase = books_.purchase(another ? fellow_of(is_among(customers_, party)) : party, day);
    taxed_line(purchase, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, Kind::Purchase)
        .no_stock();
    const Decimal part = std::max(Decimal(1), std::min(set, (purchase.total() / 3).round(2)));
    purchase.settles(against, part).cash(0).branch(branch).save();
    return std::string(another ? "a purchase from another party, " : "a purchase from the party, ") +
           part.std_text() + " of it,";
}

void RandomRun::cancel_as_its_window(const Saved& document) {
    // A note's window lets go what other documents set against it; a bill's or purchase's makes that their
    // advance, or takes it off the purchases that set it.
    if (document.kind == Kind::PartyNote || document.kind == Kind::CompanyNote) {
        notes::set_cancelled({db_, YearSettings::read(db_)}, document.key, true);
        return;
    }
    books_.cancel(document);
    release_splits_against(document);
}

void RandomRun::make_live_by_its_mark(const Saved& document) {
    switch (document.kind) {
    case Kind::Sale: db_.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {document.key}); break;
    case Kind::Purchase:
        db_.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {document.key});
        db_.exec("UPDATE bpurchase SET inv_stat = '' WHERE pno = ?", {document.key});
        break;
    default: db_.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {document.key});
    }
}

std::string RandomRun::set_money_against_an_item_later_cancelled() {
    Dice& dice = cancelled_item_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const bool customer = dice.chance(55);
    const int party = customer ? customers_[0] : suppliers_[0];
    const QDate from = year_start_.addDays(dice.between(0, 330));
    // The item: a bill or our debit note to a customer, or her return; a purchase from a supplier or our
    // credit note to him, or goods sent back to him. Its lines move no stock, so that no return or sale
    // reaches it.
    const int shape = dice.between(1, 3);
    const bool debit = customer ? shape != 3 : shape == 3;
    const Kind kind = shape == 1   ? (customer ? Kind::Sale : Kind::Purchase)
                      : shape == 2 ? Kind::PartyNote
                                   : (customer ? Kind::SaleReturn : Kind::PurchaseReturn);
    Entry entry = shape == 1 ? (customer ? books_.sale(party, from) : books_.purchase(party, from))
                  : shape == 2
                      ? (customer ? books_.debit_note_to(party, from, heads_[1])
                                  : books_.credit_note_to(party, from, heads_[1]))
                      : (customer ? books_.sale_return(party, from) : books_.purchase_return(party, from));
    if (shape == 2)
        entry.amount(Decimal(dice.between(100, 30'000)) / 100);
    else
        taxed_line(entry, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, kind)
            .no_stock();
    if (shape == 1)
        entry.cash(0);
    std::string his;
    if (kind == Kind::Sale && !salesmen_.empty() && set_against_salesman_dice_.chance(50)) {
        const int salesman = set_against_salesman_dice_.one_of(salesmen_);
        entry.salesman(salesman);
        his = " of salesman " + std::to_string(salesman);
    }
    const Saved item = entry.branch(branch).save();
    // Cancelled before the split, after it, or left live for now.
    const int when = dice.between(1, 100);
    const bool by_mark = dice.chance(50);
    const auto cancel = [&] {
        if (by_mark)
            books_.cancel_by_its_mark(item);
        else
            cancel_as_its_window(item);
    };
    if (when <= 35)
        cancel();
    const std::string settler = settle_against(dice, item, party, debit,
                                               std::min(year_end, from.addDays(dice.between(0, 30))), branch);
    if (when > 35 && when <= 70)
        cancel();
    items_set_against_.push_back({item, party, when <= 70});
    const std::string how = when <= 35   ? " while it stood cancelled by its "
                            : when <= 70 ? ", then cancelled it by its "
                                         : "";
    return "set " + settler + " against " + item_named(item) + his + " of party " + std::to_string(party) +
           how + (when <= 70 ? (by_mark ? "mark" : "window") : "");
}

std::string RandomRun::cancel_or_revive_an_item_set_against() {
    Dice& dice = cancelled_turn_dice_;
    const std::size_t at =
        static_cast<std::size_t>(dice.between(0, static_cast<int>(items_set_against_.size()) - 1));
    SetAgainst& set = items_set_against_[at];
    const Saved item = set.item;
    const int mark = clear_the_balances_mark();
    std::string said;
    if (set.cancelled) {
        make_live_by_its_mark(item);
        said = "made " + item_named(item) + ", which something was set against, live again by its mark";
        // Now and then a bill or purchase made live on another party of its group, as another program may.
        if ((item.kind == Kind::Sale || item.kind == Kind::Purchase) && dice.chance(25)) {
            const int fellow = fellow_of(is_among(customers_, set.party));
            const int to =
                db_.value<int>(item.kind == Kind::Sale ? "SELECT ledcode FROM c_order WHERE order_no = ?"
                                                       : "SELECT ledcode FROM purchase WHERE pno = ?",
                               {item.key}) == fellow
                    ? set.party
                    : fellow;
            for (const char* table : item.kind == Kind::Sale
                                         ? std::initializer_list<const char*>{"c_order", "bsales"}
                                         : std::initializer_list<const char*>{"purchase", "bpurchase"})
                db_.exec(std::string("UPDATE ") + table + " SET ledcode = ? WHERE " +
                             (item.kind == Kind::Sale ? "order_no" : "pno") + " = ?",
                         {to, item.key});
            said += " on party " + std::to_string(to);
        }
    } else if (dice.chance(50)) {
        books_.cancel_by_its_mark(item);
        said = "cancelled " + item_named(item) + ", which something was set against, by its mark";
    } else {
        cancel_as_its_window(item);
        said = "cancelled " + item_named(item) + ", which something was set against, by its window";
    }
    set.cancelled = !set.cancelled;
    if (!set.cancelled && dice.chance(40))
        items_set_against_.erase(items_set_against_.begin() + static_cast<std::ptrdiff_t>(at));
    return said + balances_corrected_as_the_next_opening(mark);
}

namespace {

/// What kind of bill a sale is, and whether it stands cancelled.
struct BillStand {
    QString sale_type;
    QString bil_status;
};
DB_ROW(BillStand, sale_type, bil_status)

} // namespace

std::string RandomRun::set_money_against_a_stock_issue() {
    Dice& dice = stock_issue_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const int party = customers_[0];
    const QDate from = year_start_.addDays(dice.between(0, 330));
    const char* kind = dice.chance(70) ? "I" : "P";
    // Set against while it stands, while it stands cancelled by its mark (and then made live), or while it
    // is an ordinary bill that another program then makes a stock issue or a replacement.
    const int when = dice.between(1, 100);
    const bool cancelled_first = when > 50 && when <= 75;
    const bool ordinary_first = when > 75;
    Entry bill = books_.sale(party, from);
    taxed_line(bill, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, Kind::Sale)
        .no_stock();
    if (!ordinary_first)
        bill.set("sale_type", kind);
    std::string his;
    if (!salesmen_.empty() && set_against_salesman_dice_.chance(50)) {
        const int salesman = set_against_salesman_dice_.one_of(salesmen_);
        bill.salesman(salesman);
        his = " of salesman " + std::to_string(salesman);
    }
    const Saved issued = bill.cash(0).branch(branch).save();
    if (cancelled_first)
        books_.cancel_by_its_mark(issued);
    const std::string settler = settle_against(dice, issued, party, true,
                                               std::min(year_end, from.addDays(dice.between(0, 30))), branch);
    const int mark = clear_the_balances_mark();
    std::string how;
    if (cancelled_first) {
        make_live_by_its_mark(issued);
        how = ", set while it stood cancelled and then made live by its mark";
    } else if (ordinary_first) {
        for (const char* table : {"c_order", "bsales"})
            db_.exec(std::string("UPDATE ") + table + " SET sale_type = ? WHERE order_no = ?",
                     {kind, issued.key});
        how = ", set while it was an ordinary bill and then made so by a plain update";
    }
    issues_set_against_.push_back({issued, party, false});
    return "set " + settler + " against " + (kind[0] == 'I' ? "stock issue " : "replacement ") +
           std::to_string(issued.key) + his + how + balances_corrected_as_the_next_opening(mark);
}

std::string RandomRun::turn_a_stock_issue_set_against() {
    Dice& dice = stock_issue_turn_dice_;
    const std::size_t at =
        static_cast<std::size_t>(dice.between(0, static_cast<int>(issues_set_against_.size()) - 1));
    const Saved bill = issues_set_against_[at].item;
    const auto [sale_type, bil_status] =
        db_.first<BillStand>(
               "SELECT COALESCE(sale_type, '') AS sale_type, COALESCE(bil_status, '') AS bil_status FROM c_order "
               "WHERE order_no = ?",
               {bill.key})
            .value_or(BillStand{});
    const std::string named = "issued bill " + std::to_string(bill.key);
    const int mark = clear_the_balances_mark();
    std::string said;
    const int throw_of_dice = dice.between(1, 100);
    if (bil_status == "X") {
        make_live_by_its_mark(bill);
        said = "made " + named + ", which something was set against, live again by its mark";
    } else if (throw_of_dice <= 60) {
        const QString turned = sale_type.trimmed().isEmpty() ? QString(dice.chance(70) ? "I" : "P")
                               : dice.chance(80)             ? QString()
                               : sale_type == "I"            ? QString("P")
                                                             : QString("I");
        for (const char* table : {"c_order", "bsales"})
            db_.exec(std::string("UPDATE ") + table + " SET sale_type = ? WHERE order_no = ?",
                     {turned, bill.key});
        said = "turned " + named + ", which something was set against, " +
               (turned.isEmpty() ? std::string("into an ordinary bill")
                : turned == "I"  ? std::string("into a stock issue")
                                 : std::string("into a replacement")) +
               " by a plain update";
    } else {
        books_.cancel_by_its_mark(bill);
        said = "cancelled " + named + ", which something was set against, by its mark";
    }
    if (dice.chance(15))
        issues_set_against_.erase(issues_set_against_.begin() + static_cast<std::ptrdiff_t>(at));
    return said + balances_corrected_as_the_next_opening(mark);
}

std::string RandomRun::give_an_opening_bill_a_split() {
    Dice& dice = changed_opening_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    const bool customer = dice.chance(55);
    const int party = customer ? customers_[0] : suppliers_[0];
    // Most often on the side the party's opening bills stand.
    const bool debit = dice.chance(customer ? 65 : 35);
    const Decimal amount = Decimal(dice.between(1'000, 100'000)) / 100;
    // Entered as another program enters it, the party's first opening bill may mark the books.
    const int mark = clear_the_balances_mark();
    Fields columns;
    std::string his;
    if (customer && !salesmen_.empty() && set_against_salesman_dice_.chance(50)) {
        const int salesman = set_against_salesman_dice_.one_of(salesmen_);
        columns = {{"rep_code", salesman}};
        his = " of salesman " + std::to_string(salesman);
    }
    const Saved bill =
        books_.opening_bill(party, "OS/" + QString::number(++openings_changed_),
                            year_start_.addDays(-dice.between(5, 60)), debit ? amount : -amount, columns);
    openings_set_against_.push_back({bill, party, false});
    const std::string of_it = std::to_string(bill.key) + his + " of party " + std::to_string(party) +
                              " in its " + (debit ? "debit" : "credit");
    // A bill on the side other than the party's bills is now and then set against one of them itself, by a
    // split of its own as another program stores it.
    if (debit != customer && dice.chance(40)) {
        const auto [item, from] = item_of(dice, party, /*billed=*/customer, branch);
        const Decimal set =
            std::max(Decimal(1), std::min((amount / 2).round(2), Decimal(dice.between(100, 20'000)) / 100));
        // No trigger keeps the paid figures of a split written by itself: the correction works them out.
        db_.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, ?, ?, ?)",
            {bill.key, customer ? "S" : "P", item.key, set});
        const YearSettings settings = YearSettings::read(db_);
        stock::cor_bal(Year{db_, settings});
        return "set opening bill " + of_it + " against " + item_named(item) + ", of " + set.std_text() +
               " by a plain insert, and corrected the balances" +
               balances_corrected_as_the_next_opening(mark);
    }
    const std::string settler =
        settle_against(dice, bill, party, debit, year_start_.addDays(dice.between(0, 330)), branch);
    return "set " + settler + " against opening bill " + of_it + balances_corrected_as_the_next_opening(mark);
}

namespace {

/// An opening bill as it stands.
struct OpeningStand {
    int ledcode = 0;
    QString nature;
    Decimal amount;
};
DB_ROW(OpeningStand, ledcode, nature, amount)

} // namespace

std::optional<std::string> RandomRun::change_an_opening_bill_as_another_program() {
    Dice& dice = changed_opening_dice_;
    const std::size_t at =
        static_cast<std::size_t>(dice.between(0, static_cast<int>(openings_set_against_.size()) - 1));
    const SetAgainst set = openings_set_against_[at];
    const std::optional<OpeningStand> row = db_.first<OpeningStand>(
        "SELECT o.ledcode, UPPER(COALESCE(NULLIF(TRIM(o.nature), ''), l.opbalnat)) AS nature, o.amount "
        "FROM op_date o JOIN led_dbf l USING (ledcode) WHERE o.o_rec_no = ?",
        {set.item.key});
    if (!row) {
        openings_set_against_.erase(openings_set_against_.begin() + static_cast<std::ptrdiff_t>(at));
        return std::nullopt;
    }
    const Decimal signed_amount = row->nature == "C" ? -row->amount : row->amount;
    const std::string named = "opening bill " + std::to_string(set.item.key);
    const int mark = clear_the_balances_mark();
    std::string said;
    const int throw_of_dice = dice.between(1, 100);
    if (throw_of_dice <= 40) {
        db_.exec("UPDATE op_date SET nature = ? WHERE o_rec_no = ?",
                 {row->nature == "C" ? "D" : "C", set.item.key});
        books_.move_opening(row->ledcode, -signed_amount * 2);
        said = "turned " + named + ", which a split stands of or against, to the other side";
    } else if (throw_of_dice <= 70) {
        const int fellow = fellow_of(is_among(customers_, set.party));
        const int to = row->ledcode == fellow ? set.party : fellow;
        db_.exec("UPDATE op_date SET ledcode = ? WHERE o_rec_no = ?", {to, set.item.key});
        books_.move_opening(row->ledcode, -signed_amount);
        books_.move_opening(to, signed_amount);
        said = "gave " + named + ", which a split stands of or against, to party " + std::to_string(to);
    } else {
        db_.exec("DELETE FROM op_date WHERE o_rec_no = ?", {set.item.key});
        books_.move_opening(row->ledcode, -signed_amount);
        openings_set_against_.erase(openings_set_against_.begin() + static_cast<std::ptrdiff_t>(at));
        said = "deleted " + named + ", which a split stands of or against,";
    }
    return said + " by a plain update, with the openings" + balances_corrected_as_the_next_opening(mark);
}

namespace {

/// A purchase's kind and mark as they stand.
struct PurchaseStand {
    QString inv_type;
    QString pur_type;
    QString inv_stat;
};
DB_ROW(PurchaseStand, inv_type, pur_type, inv_stat)

/// The column and letter that make a purchase one that owes its supplier nothing by itself, by the throw
/// `kind` of 1 to 3: a stock receipt, one of type A, goods taken back.
std::pair<const char*, const char*> owing_nothing_mark(int kind) {
    return kind == 1   ? std::pair{"inv_type", "R"}
           : kind == 2 ? std::pair{"pur_type", "A"}
                       : std::pair{"inv_type", "G"};
}

std::string owing_nothing_named(int kind) {
    return kind == 1 ? "stock receipt " : kind == 2 ? "purchase of type A " : "goods taken back ";
}

/// The same with its article, as a change names what it turned a purchase into.
std::string owing_nothing_turned_into(int kind) {
    return kind == 1 ? "a stock receipt " : kind == 2 ? "a purchase of type A " : "goods taken back ";
}

} // namespace

std::string RandomRun::set_money_against_a_purchase_owing_nothing() {
    Dice& dice = owing_nothing_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    if (dice.chance(20)) {
        // Bought from a customer, it is set against one of her bills by a split of its own, as another
        // program stores it; no trigger keeps the figures of such a split, and the correction works them out.
        const int customer = customers_[0];
        const auto [bill, billed_on] = item_of(dice, customer, /*billed=*/true, branch);
        const int kind = dice.between(1, 3);
        const auto [column, letter] = owing_nothing_mark(kind);
        Entry entry = books_.purchase(customer, std::min(year_end, billed_on.addDays(dice.between(0, 30))));
        taxed_line(entry, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, Kind::Purchase)
            .no_stock();
        const Saved bought = entry.set(column, letter).cash(0).branch(branch).save();
        // A bill chosen among those kept names no total of its own.
        const Decimal total = db_.value<Decimal>("SELECT total FROM c_order WHERE order_no = ?", {bill.key});
        const Decimal set = std::max(Decimal(1), std::min((total / 2).round(2), (bought.total / 3).round(2)));
        const int mark = clear_the_balances_mark();
        db_.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('P', ?, 'S', ?, ?)",
            {bought.key, bill.key, set});
        stock::cor_bal(Year{db_, YearSettings::read(db_)});
        owing_nothing_set_against_.push_back({bought, customer, false});
        return "set " + owing_nothing_named(kind) + std::to_string(bought.key) + " of party " +
               std::to_string(customer) + " against " + item_named(bill) + ", of " + set.std_text() +
               " by a plain insert, and corrected the balances" +
               balances_corrected_as_the_next_opening(mark);
    }
    const int party = suppliers_[0];
    const QDate from = year_start_.addDays(dice.between(0, 330));
    const int kind = dice.between(1, 3);
    const auto [column, letter] = owing_nothing_mark(kind);
    // Set against while it stands so, while it stands cancelled by its mark (and then made live), or while
    // it is an ordinary purchase that another program then turns into one owing nothing.
    const int when = dice.between(1, 100);
    const bool cancelled_first = when > 60 && when <= 80;
    const bool ordinary_first = when > 80;
    Entry entry = books_.purchase(party, from);
    taxed_line(entry, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, Kind::Purchase)
        .no_stock();
    if (!ordinary_first)
        entry.set(column, letter);
    const Saved bought = entry.cash(0).branch(branch).save();
    if (cancelled_first)
        books_.cancel_by_its_mark(bought);
    const QDate day = std::min(year_end, from.addDays(dice.between(0, 30)));
    std::string settler;
    if (dice.chance(25)) {
        // An opening bill in his debit, set against it by a split of its own as another program stores it;
        // no trigger keeps the figures of such a split, and the correction works them out.
        const Decimal amount = Decimal(dice.between(1'000, 100'000)) / 100;
        const Decimal set =
            std::max(Decimal(1), std::min((bought.total / 2).round(2), (amount / 2).round(2)));
        const int mark = clear_the_balances_mark();
        const Saved bill = books_.opening_bill(party, "OR/" + QString::number(++owing_nothing_openings_),
                                               year_start_.addDays(-dice.between(5, 60)), amount);
        db_.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'P', ?, ?)",
            {bill.key, bought.key, set});
        stock::cor_bal(Year{db_, YearSettings::read(db_)});
        settler = "opening bill " + std::to_string(bill.key) + " in its debit, of " + set.std_text() +
                  " by a plain insert and corrected the balances" +
                  balances_corrected_as_the_next_opening(mark) + ",";
    } else {
        settler = settle_against(dice, bought, party, false, day, branch);
    }
    const int mark = clear_the_balances_mark();
    std::string how;
    if (cancelled_first) {
        make_live_by_its_mark(bought);
        how = ", set while it stood cancelled and then made live by its mark";
    } else if (ordinary_first) {
        for (const char* table : {"purchase", "bpurchase"})
            db_.exec(std::string("UPDATE ") + table + " SET " + column + " = ? WHERE pno = ?",
                     {letter, bought.key});
        how = ", set while it was an ordinary purchase and then made so by a plain update";
    }
    owing_nothing_set_against_.push_back({bought, party, false});
    return "set " + settler + " against " + owing_nothing_named(kind) + std::to_string(bought.key) + how +
           balances_corrected_as_the_next_opening(mark);
}

std::string RandomRun::turn_a_purchase_owing_nothing() {
    Dice& dice = owing_nothing_turn_dice_;
    const std::size_t at =
        static_cast<std::size_t>(dice.between(0, static_cast<int>(owing_nothing_set_against_.size()) - 1));
    const Saved bought = owing_nothing_set_against_[at].item;
    const std::optional<PurchaseStand> stand = db_.first<PurchaseStand>(
        "SELECT inv_type, pur_type, inv_stat FROM purchase WHERE pno = ?", {bought.key});
    if (!stand) {
        owing_nothing_set_against_.erase(owing_nothing_set_against_.begin() +
                                         static_cast<std::ptrdiff_t>(at));
        return "left alone a purchase set against that is gone";
    }
    const std::string named = "purchase " + std::to_string(bought.key);
    const int mark = clear_the_balances_mark();
    std::string said;
    const int throw_of_dice = dice.between(1, 100);
    if (stand->inv_stat == "X") {
        make_live_by_its_mark(bought);
        said = "made " + named + ", which something was set against, live again by its mark";
    } else if (throw_of_dice <= 60) {
        const bool owes = stand->inv_type != "R" && stand->inv_type != "G" && stand->pur_type != "A";
        const int kind = owes ? dice.between(1, 3) : 0;
        // Into one owing nothing, or back into an ordinary purchase.
        const QString inv_type = kind == 1 ? "R" : kind == 3 ? "G" : "";
        const QString pur_type = kind == 2 ? "A" : "";
        for (const char* table : {"purchase", "bpurchase"})
            db_.exec(std::string("UPDATE ") + table + " SET inv_type = ?, pur_type = ? WHERE pno = ?",
                     {inv_type, pur_type, bought.key});
        said = "turned " + named + ", which something was set against, into " +
               (owes ? owing_nothing_turned_into(kind) : std::string("an ordinary purchase ")) +
               "by a plain update";
    } else {
        books_.cancel_by_its_mark(bought);
        said = "cancelled " + named + ", which something was set against, by its mark";
    }
    if (dice.chance(15))
        owing_nothing_set_against_.erase(owing_nothing_set_against_.begin() +
                                         static_cast<std::ptrdiff_t>(at));
    return said + balances_corrected_as_the_next_opening(mark);
}

std::string RandomRun::move_a_supplier_across_the_state() {
    const int supplier = place_move_dice_.one_of(suppliers_);
    const int far = db_.value<int>("SELECT city_code FROM city WHERE city_name = 'Surat'");
    if (home_place_ == 0)
        home_place_ = books_.city("Nagpur");
    const bool outside = db_.value<int>("SELECT city_code FROM led_dbf WHERE ledcode = ?", {supplier}) == far;
    db_.exec("UPDATE led_dbf SET city_code = ? WHERE ledcode = ?", {outside ? home_place_ : far, supplier});
    return "moved supplier " + std::to_string(supplier) +
           (outside ? " within the state" : " outside the state");
}

std::optional<std::string> RandomRun::turn_a_draft_for_its_party() {
    Dice& dice = draft_turn_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Payment, Kind::Receipt});
    if (kept.empty())
        return std::nullopt;
    // A live payment or receipt set against nothing but bills, purchases, openings and its own advance: money
    // set against a voucher line or a note as its item follows rules of its own.
    const std::vector<int> drafts = db_.all<int>(
        "SELECT d.d_rec_no FROM draft d WHERE d.d_rec_no IN (?) AND d.dd_nature IN ('I', 'O') AND "
        "d.dd_status <> 'X' AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'D' AND "
        "s.v_rec_no = d.d_rec_no AND s.sorc_type NOT IN ('S', 'P', 'O', 'L', 'A')) ORDER BY 1",
        {db::list(kept)});
    if (drafts.empty())
        return std::nullopt;
    const int draft = dice.one_of(drafts);
    // The server assigns one column after another, so the two parties are read first.
    const int paid_by = db_.value<int>("SELECT COALESCE(paid_by, 0) FROM draft WHERE d_rec_no = ?", {draft});
    const int paid_to = db_.value<int>("SELECT COALESCE(paid_to, 0) FROM draft WHERE d_rec_no = ?", {draft});
    db_.exec("UPDATE draft SET dd_nature = IF(dd_nature = 'O', 'I', 'O'), paid_by = ?, paid_to = ? "
             "WHERE d_rec_no = ?",
             {paid_to, paid_by, draft});
    return "turned draft " + std::to_string(draft) + " to the other side of its party by a plain update";
}

std::string RandomRun::set_a_credit_note_on_an_items_side() {
    Dice& dice = own_side_credit_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    // Our credit note to a customer against a purchase from her, or a supplier's credit note to us against
    // our bill to him: the note and the item stand on one side of the party's account.
    const bool customer = dice.chance(50);
    const int party = customer ? customers_[0] : suppliers_[0];
    const auto [item, from] = item_of(dice, party, !customer, branch);
    const QDate date = from.addDays(dice.between(0, 30));
    const Decimal amount = Decimal(dice.between(100, 30'000)) / 100;
    (customer ? books_.credit_note_to(party, date, heads_[1])
              : books_.credit_note_from(party, date, heads_[1]))
        .amount(amount)
        .settles(item, amount)
        .branch(branch)
        .save();
    return std::string(customer ? "set our credit note " : "set a supplier's credit note ") + "of " +
           amount.std_text() + " against " + (customer ? "purchase " : "bill ") + std::to_string(item.key) +
           " on its own side of party " + std::to_string(party);
}

std::string RandomRun::cancel_a_purchase_holding_its_splits() {
    Dice& dice = cancelled_splits_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    // A purchase from a party kept bill by bill, set against the party's bill: a customer's, who sells us
    // goods, or our bill to a supplier.
    const int party = dice.chance(50) ? customers_[0] : suppliers_[0];
    const auto [bill, billed_on] = item_of(dice, party, /*billed=*/true, branch);
    const QDate date = billed_on.addDays(dice.between(0, 20));
    const auto open_of_bill = [&] {
        return db_.value<Decimal>("SELECT total - paid_amt FROM c_order WHERE order_no = ?", {bill.key});
    };
    Entry purchase = books_.purchase(party, date);
    taxed_line(purchase, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, Kind::Purchase)
        .no_stock();
    const Decimal own =
        std::min({open_of_bill(), (purchase.total() / 3).round(2), Decimal(dice.between(100, 10'000)) / 100});
    if (own > Decimal())
        purchase.settles(bill, own);
    const Saved bought = purchase.cash(0).branch(branch).save();
    // Money paid to the party against the purchase, by a payment or a payment voucher's debit line.
    const Decimal paid =
        std::min(bought.total - std::max(own, Decimal()), Decimal(dice.between(100, 20'000)) / 100);
    const QDate paid_on = date.addDays(dice.between(0, 15));
    std::string money = "no money";
    if (paid > Decimal()) {
        if (dice.chance(55)) {
            books_.payment(party, paid_on, paid).settles(bought, paid).branch(branch).save();
            money = "a payment";
        } else {
            books_.voucher(paid_on, Nature::Payment)
                .debit(party, paid)
                .settles(bought, paid)
                .credit(bank_, paid)
                .branch(branch)
                .save();
            money = "a voucher's debit line";
        }
    }
    const bool by_its_mark = dice.chance(60);
    if (by_its_mark)
        books_.cancel_by_its_mark(bought);
    else
        books_.cancel(bought);
    std::string said = "cancelled purchase " + std::to_string(bought.key) +
                       (by_its_mark ? " by its mark" : " by its saver") + " holding " +
                       (own > Decimal() ? "a split of its own" : "no split of its own") + " and " + money +
                       " set against it";
    // Another program gives the cancelled purchase a split of its own against the bill, and now and then
    // makes it live again by its mark.
    const Decimal left = open_of_bill();
    if (left <= Decimal() || dice.chance(40))
        return said;
    const Decimal split = std::min(left, bought.total);
    db_.insert("rct_det", {{"vrec_type", 'P'},
                           {"v_rec_no", bought.key},
                           {"sorc_type", 'S'},
                           {"sorc_rec", bill.key},
                           {"amount", split}});
    said += ", then gave it a split of its own of " + split.std_text() + " while cancelled";
    if (dice.chance(50)) {
        db_.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bought.key});
        said += " and made it live again by its mark";
    }
    return said;
}

std::string RandomRun::set_money_on_a_returns_side() {
    Dice& dice = return_side_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    // A customer's return, which credits her, or goods sent back to a supplier, which debit him.
    const bool customer = dice.chance(55);
    const int party = customer ? customers_[0] : suppliers_[0];
    const Kind kind = customer ? Kind::SaleReturn : Kind::PurchaseReturn;
    const std::vector<int> kept = keys_of_kept({kind});
    std::vector<int> returns;
    if (!kept.empty())
        // One that posts its party, and so stands on a side of its account: a customer's return with its
        // credit note that reaches the accounts, goods sent back with the supplier's credit note.
        returns = db_.all<int>(
            "SELECT return_no FROM return1 WHERE return_no IN (?) AND ledcode = ? AND status <> 'X' AND "
            "date <= ? AND credit_nt = 1 AND (salepur = 'P' OR eff_ac = 'Y') ORDER BY 1",
            {db::list(kept), party, year_start_.addDays(330)});
    int back = 0;
    QDate from;
    if (returns.empty() || dice.chance(40)) {
        from = year_start_.addDays(dice.between(0, 330));
        Entry entry = customer ? books_.sale_return(party, from) : books_.purchase_return(party, from);
        // The line moves no stock, so that no sale or batch reaches it.
        taxed_line(entry, dice.one_of(items_), dice.between(1, 5), dice.between(10, 400), 12, kind)
            .no_stock();
        back = entry.branch(branch).save().key;
    } else {
        back = dice.one_of(returns);
        from =
            std::max(year_start_, db_.value<QDate>("SELECT date FROM return1 WHERE return_no = ?", {back}));
    }
    // The money stands on the return's own side: received from the customer, paid to the supplier.
    const QDate date = from.addDays(dice.between(0, 30));
    const Decimal amount = Decimal(dice.between(100, 30'000)) / 100;
    const std::string money =
        store_money_against(dice, party, customer, date, amount, branch, 'R', back, /*journals=*/true);
    return "stored " + money + " against return " + std::to_string(back) + " on its own side of party " +
           std::to_string(party) + ", of " + amount.std_text();
}

std::optional<std::string> RandomRun::set_money_on_another_partys_opening() {
    Dice& dice = other_opening_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    const auto by_bills = [&](int party) {
        return db_.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? AND balmthd = 'B'", {party});
    };
    // Each opening of the party it stands on now: another program may have given an opening bill to
    // another party since it was kept.
    std::vector<Kept> openings;
    for (Kept kept : openings_) {
        if (kept.saved.kind != Kind::OpeningBalance) {
            const std::vector<int> owner =
                db_.all<int>("SELECT ledcode FROM op_date WHERE o_rec_no = ?", {kept.saved.key});
            if (owner.empty())
                continue;
            kept.party = owner.front();
        }
        if (by_bills(kept.party))
            openings.push_back(kept);
    }
    if (openings.empty())
        return std::nullopt;
    const Kept opening = dice.one_of(openings);
    const bool customer = !is_among(suppliers_, opening.party) && opening.party != fellow_supplier_;
    // Money of another party of the same kind, kept bill by bill.
    std::vector<int> others = customer ? std::vector<int>{customers_[0], customers_[1], fellow_of(true)}
                                       : std::vector<int>{suppliers_[0], suppliers_[1], fellow_of(false)};
    std::erase_if(others, [&](int party) { return party == opening.party || !by_bills(party); });
    if (others.empty())
        return std::nullopt;
    const int party = dice.one_of(others);
    const char item = opening.saved.kind == Kind::OpeningBalance ? 'L' : 'O';
    const QDate date = year_start_.addDays(dice.between(0, 330));
    const Decimal amount = Decimal(dice.between(100, 30'000)) / 100;
    const std::string money = store_money_against(dice, party, customer, date, amount, branch, item,
                                                  opening.saved.key, /*journals=*/false);
    return "stored " + money + " of party " + std::to_string(party) + " against " +
           (item == 'L' ? "the opening balance" : "opening bill " + std::to_string(opening.saved.key)) +
           " of party " + std::to_string(opening.party) + ", of " + amount.std_text();
}

std::optional<std::string> RandomRun::set_money_on_another_partys_line() {
    Dice& dice = other_line_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    const bool customer = dice.chance(50);
    // Parties of one kind, kept bill by bill: the line's and the money's. A line that the parties' own
    // windows write: a customer's on either side, a supplier's in his debit, where his payment may stand.
    std::vector<int> parties = customer ? std::vector<int>{customers_[0], customers_[1], fellow_of(true)}
                                        : std::vector<int>{suppliers_[0], suppliers_[1], fellow_of(false)};
    std::erase_if(parties, [&](int party) {
        return !db_.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? AND balmthd = 'B'", {party});
    });
    const std::vector<PartysLine> lines =
        parties.size() < 2
            ? std::vector<PartysLine>{}
            : db_.all<PartysLine>("SELECT v_rec_no, ledcode FROM vouchar WHERE ledcode IN (?) AND " +
                                      std::string(customer ? "cr_dr IN ('C', 'D')" : "cr_dr = 'D'") +
                                      " AND COALESCE(transact, '') NOT IN ('S', 'H', 'I', 'E')"
                                      " AND NOT from_other <=> 'P' ORDER BY v_rec_no",
                                  {db::list(parties)});
    if (lines.empty())
        return std::nullopt;
    const PartysLine line = dice.one_of(lines);
    std::erase(parties, line.ledcode);
    const int party = dice.one_of(parties);
    const QDate date = year_start_.addDays(dice.between(0, 330));
    const Decimal amount = Decimal(dice.between(100, 30'000)) / 100;
    const std::string money = store_money_against(dice, party, customer, date, amount, branch, 'V',
                                                  line.v_rec_no, /*journals=*/true);
    return "put " + money + " of party " + std::to_string(party) + " against voucher line " +
           std::to_string(line.v_rec_no) + " of party " + std::to_string(line.ledcode) + ", of " +
           amount.std_text();
}

std::string RandomRun::store_money_against(Dice& dice, int party, bool received, QDate date, Decimal amount,
                                           int branch, char sorc_type, int item, bool journals) {
    if (dice.chance(55)) {
        Entry draft = received ? books_.receipt(party, date, amount) : books_.payment(party, date, amount);
        if (dice.chance(50))
            draft.cheque(bank_, QString::number(dice.between(100'000, 999'999)));
        store_split_of(dice, 'D', draft.advance(amount).branch(branch).save().key, sorc_type, item, amount);
        return received ? "a receipt" : "a payment";
    }
    const bool journal = journals && dice.chance(30);
    const int other = journal ? heads_[1] : bank_;
    Entry voucher = books_.voucher(date, journal    ? Nature::Journal
                                         : received ? Nature::Receipt
                                                    : Nature::Payment);
    if (received)
        voucher.credit(party, amount).advance(amount).debit(other, amount);
    else
        voucher.debit(party, amount).advance(amount).credit(other, amount);
    store_split_of(dice, 'V', voucher.branch(branch).save().lines.at(0), sorc_type, item, amount);
    return received ? "a voucher's credit line" : "a voucher's debit line";
}

std::string RandomRun::set_a_credit_note_of_another_shape() {
    Dice& dice = other_credit_shape_dice_;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    // Our credit note to a supplier against a purchase from him, or a customer's credit note to us against
    // our bill to her: the note and the item stand on one side of the party's account.
    const bool supplier = dice.chance(50);
    const int party = supplier ? suppliers_[0] : customers_[0];
    const auto [item, from] = item_of(dice, party, /*billed=*/!supplier, branch);
    const QDate date = from.addDays(dice.between(0, 30));
    const Decimal amount = Decimal(dice.between(100, 30'000)) / 100;
    (supplier ? books_.credit_note_to(party, date, heads_[1])
              : books_.credit_note_from(party, date, heads_[1]))
        .amount(amount)
        .settles(item, amount)
        .branch(branch)
        .save();
    return std::string(supplier ? "gave our credit note to a supplier " : "gave a customer's credit note ") +
           "of " + amount.std_text() + " against " + (supplier ? "purchase " : "bill ") +
           std::to_string(item.key) + " on its own side of party " + std::to_string(party);
}

void RandomRun::store_split_of(Dice& dice, char vrec_type, int key, char sorc_type, int sorc_rec,
                               Decimal amount) {
    const QString own(QChar::fromLatin1(vrec_type));
    const QString against(QChar::fromLatin1(sorc_type));
    if (db_.value<int>("SELECT COUNT(*) FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {own, key}) ==
            1 &&
        dice.chance(50)) {
        db_.exec("UPDATE rct_det SET sorc_type = ?, sorc_rec = ?, amount = ? WHERE vrec_type = ? AND "
                 "v_rec_no = ?",
                 {against, sorc_rec, amount, own, key});
        return;
    }
    db_.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {own, key});
    db_.insert("rct_det", {{"vrec_type", own},
                           {"v_rec_no", key},
                           {"sorc_type", against},
                           {"sorc_rec", sorc_rec},
                           {"amount", amount}});
}

std::string RandomRun::edit_a_sold_batch() {
    Dice& dice = sold_batch_dice_;
    const std::vector<int> batches =
        db_.all<int>("SELECT DISTINCT b.p_rec_no FROM purch1 b JOIN purchase h ON h.pno = b.pno "
                     "JOIN c_order3 d ON d.p_rec_no = b.p_rec_no AND d.rec_type = 'S' ORDER BY 1");
    if (batches.empty())
        return save_new();
    const int batch = dice.one_of(batches);
    // A printed retail price now and then, on books that ask for one; mostly the expiry.
    const bool priced = !vat_era_ && dice.chance(25);
    const QDate expires = year_start_.addMonths(dice.between(3, 48));
    // The batch is saved again on both sides alike, as the purchase window saves a billed batch.
    const int raised = priced ? dice.between(1, 20) : 0;
    for (const char* table : {"purch1", "bpurch1"}) {
        if (priced)
            db_.exec(std::string("UPDATE ") + table + " SET mrp = mrp + ? WHERE p_rec_no = ?",
                     {raised, batch});
        else
            db_.exec(std::string("UPDATE ") + table + " SET exp_dt = ? WHERE p_rec_no = ?",
                     {expires.toString("MMyyyy"), batch});
    }
    edited_batches_.insert(batch);
    return std::string(priced ? "raised the printed price" : "gave another expiry") + " of batch " +
           std::to_string(batch) + " after sales drew on it";
}

std::string RandomRun::pay_ahead_of_her_credit() {
    // A customer for whom the payment window lists something of ours still owed to her after the year's
    // first day.
    std::vector<int> owed;
    for (const int customer : customers_)
        if (ahead_of_her_credit(customer, QDate()).isValid())
            owed.push_back(customer);
    // With nothing owed to her, she sells us goods first.
    if (owed.empty())
        return save_new(Kind::Purchase, later_credit_dice_.one_of(customers_));
    paying_ahead_ = true;
    const std::string done = save_new(later_credit_dice_.chance(50) ? Kind::Payment : Kind::Voucher,
                                      later_credit_dice_.one_of(owed));
    paying_ahead_ = false;
    return done;
}

std::string RandomRun::save_new(std::optional<Kind> kind, int party) {
    if (!kind && every_kind_ && dice_.chance(4))
        return work_a_job_card();
    Kept document{{kind ? *kind : dice_.one_of(kinds)}};
    document.party = dice_.one_of(is_with_supplier(document.saved.kind) ? suppliers_ : customers_);
    // Goods bought from an account of the cash group other than the till.
    if (purchase_terms_ && document.saved.kind == Kind::Purchase && purchase_terms_dice_.chance(10))
        document.party = second_cash();
    if (cross_kinds_ && (document.saved.kind == Kind::Sale || document.saved.kind == Kind::Purchase) &&
        document.party > 0 && cross_kind_dice_.chance(10))
        document.party = cross_kind_dice_.one_of(document.saved.kind == Kind::Sale ? suppliers_ : customers_);
    if (supplier_notes_ && document.saved.kind == Kind::PartyNote && supplier_note_dice_.chance(50))
        document.party = supplier_note_dice_.one_of(suppliers_);
    // Where the purchase window lists customers, so does the window of notes from a company.
    if (cross_kinds_ && document.saved.kind == Kind::CompanyNote && (kind || customer_note_dice_.chance(30)))
        document.party = customer_note_dice_.one_of(customers_);
    if (party != 0)
        document.party = party;
    if (document.saved.kind == Kind::ReturnInSale) {
        auto sale =
            std::ranges::find(documents_, Kind::Sale, [](const Kept& kept) { return kept.saved.kind; });
        if (sale == documents_.end())
            return save_new();
        // Where series are kept, now and then beside any bill kept, often another customer's.
        if (!series_.empty() && series_apart_dice_.chance(30)) {
            std::vector<std::size_t> sales;
            for (std::size_t place = 0; place < documents_.size(); ++place)
                if (documents_[place].saved.kind == Kind::Sale)
                    sales.push_back(place);
            sale = documents_.begin() + static_cast<std::ptrdiff_t>(series_apart_dice_.one_of(sales));
        }
        document.sale = sale->saved.key;
        document.branch = sale->branch;
    }
    return_at_the_counter(document);
    // Where some documents name no branch, a return beside a bill takes its bill's, whether it names one or
    // not.
    const bool follows_its_bill = no_branch_ && document.saved.kind == Kind::ReturnInSale;
    if (two_branches_ && document.branch == 0 && !follows_its_bill) {
        document.branch = branch_dice_.between(1, 2);
        if (no_branch_ && no_branch_dice_.chance(25))
            document.branch = 0;
    }
    if (!series_.empty() && takes_a_series(document.saved.kind)) {
        if (document.saved.kind == Kind::ReturnInSale) {
            document.series = std::ranges::find(documents_, document.sale, [](const Kept& kept) {
                                  return kept.saved.kind == Kind::Sale ? kept.saved.key : 0;
                              })->series;
            // Another program may store it under a series of its own, or none.
            if (series_apart_dice_.chance(35))
                document.series =
                    series_apart_dice_.chance(20) ? 0 : series_apart_dice_.one_of(series_).first;
        }
        // A receipt's window offers the series alone once they are kept; other documents may come in
        // without one.
        else if (document.saved.kind == Kind::Receipt || !series_dice_.chance(15))
            document.series = series_dice_.one_of(series_).first;
    }
    // A voucher's lines may name a bill series too, as the ledger of that series reads them.
    if (!series_.empty() && document.saved.kind == Kind::Voucher && series_line_dice_.chance(50))
        document.series = series_line_dice_.one_of(series_).first;
    if (voucher_types_ && document.saved.kind == Kind::Voucher && voucher_dice_.chance(40))
        document.transact = static_cast<char>(voucher_dice_.one_of({'S', 'S', 'H', 'P'}));
    if (other_vouchers_ && document.saved.kind == Kind::Voucher && document.transact == 0 &&
        other_voucher_dice_.chance(35)) {
        document.transact =
            static_cast<char>(other_voucher_dice_.one_of({'N', 'N', 'R', 'R', 'C', 'D', 'P', 'I'}));
        document.of_heads =
            document.transact == 'P' || (document.transact == 'R' && other_voucher_dice_.chance(30));
        // A receipt voucher may come from a supplier too.
        if (document.transact == 'R' && other_voucher_dice_.chance(25))
            document.party = other_voucher_dice_.one_of(suppliers_);
    }
    // A voucher whose lines payments may be set against names a supplier now and then.
    if (settle_voucher_lines_ && document.saved.kind == Kind::Voucher && voucher_dice_.chance(30))
        document.party = voucher_dice_.one_of(suppliers_);
    document.saved = composed(document).save();
    date_credit_note_apart(document.saved);
    vary_by_settings(document.saved);
    store_as_other_programs(document.saved);
    charge_purchase_lines(document.saved);
    raise_against_accounts(document.saved);
    mark_as_other_programs_do(document.saved);
    give_another_nature(document.saved);
    write_in_small_letters(document.saved);
    name_a_voucher_salesman(document.saved);
    store_boxes_of_no_size(document.saved);
    put_in_series(document);
    keep_serials(document.saved);
    carry_rows(document.saved);
    name_the_counter(document.saved);
    date_return_after_its_goods(document.saved);
    documents_.push_back(document);
    return "saved " + name_of(document.saved);
}

void RandomRun::date_return_after_its_goods(const Saved& saved) {
    if (!returns_after_goods_ || saved.kind != Kind::SaleReturn || saved.batches.empty() ||
        !returns_after_goods_dice_.chance(30))
        return;
    const QDate returned = db_.value<QDate>("SELECT date FROM return1 WHERE return_no = ?", {saved.key});
    const QDate day = std::max(year_start_, returned.addDays(-returns_after_goods_dice_.between(1, 45)));
    for (const std::string table : {"purchase", "bpurchase"})
        db_.exec("UPDATE " + table +
                     " SET invsedt = ?, invrcvdt = ? WHERE inv_type = 'G' AND pno IN (SELECT pno FROM purch1 "
                     "WHERE p_rec_no IN (?))",
                 {day, day, db::list(saved.batches)});
}

std::string RandomRun::change(std::size_t position) {
    Kept& document = documents_[position];
    const Saved old = document.saved;
    // The voucher window keeps a line that other documents have settled against as it is.
    if (settle_voucher_lines_ && old.kind == Kind::Voucher && !old.lines.empty() &&
        db_.exists("SELECT 1 FROM rct_det WHERE sorc_type = 'V' AND sorc_rec IN (?)", {db::list(old.lines)}))
        return "kept " + name_of(old);
    if (dice_.chance(55)) {
        const int party = document.party;
        // A note to a supplier moves to another supplier.
        const bool to_supplier = old.kind == Kind::PartyNote && is_among(suppliers_, party);
        if (dice_.chance(30))
            document.party =
                dice_.one_of(is_with_supplier(old.kind) || to_supplier ? suppliers_ : customers_);
        Entry entry = composed(document);
        // Goods returned beside a bill are held in its unit, so the bill keeps whether it is retail.
        if (old.kind == Kind::Sale && entry.is_retail_bill() != is_retail_bill(db_, old.key) &&
            has_goods_returned_beside(db_, old.key)) {
            if (entry.has_own_kind()) {
                document.party = party;
                return "kept " + name_of(old);
            }
            entry.retail(!entry.is_retail_bill());
        }
        // The note's window makes advances of what other documents set against a note that it saves again.
        if (settle_listed_ && (old.kind == Kind::CompanyNote || old.kind == Kind::PartyNote))
            notes::release_settlements(db_, old.key);
        document.saved = entry.save_over(old);
        // The purchase window shows a batch that sales drew on with the terms it holds now, and saves them
        // again on the billed copy as well.
        if (old.kind == Kind::Purchase && !edited_batches_.empty())
            db_.exec("UPDATE bpurch1 b JOIN purch1 a ON a.p_rec_no = b.p_rec_no SET b.mrp = a.mrp, "
                     "b.exp_dt = a.exp_dt WHERE b.p_rec_no IN (?)",
                     {db::list(std::vector<int>(edited_batches_.begin(), edited_batches_.end()))});
        date_credit_note_apart(document.saved);
        vary_by_settings(document.saved);
        charge_purchase_lines(document.saved);
        raise_against_accounts(document.saved);
        mark_as_other_programs_do(document.saved);
        give_another_nature(document.saved);
        write_in_small_letters(document.saved);
        name_a_voucher_salesman(document.saved);
        store_boxes_of_no_size(document.saved);
        put_in_series(document);
        keep_serials(document.saved);
        carry_rows(document.saved);
        name_the_counter(document.saved);
        release_splits_against(document.saved);
        return "edited " + name_of(old);
    }
    if (can_be_cancelled(old.kind) && dice_.chance(45)) {
        // A note is cancelled as its window cancels it: what other documents set against it becomes their
        // advance, and its own splits stay, taking nothing from their items.
        if (raw_cancels_ && cancels_by_its_mark(old) && raw_cancel_dice_.chance(50)) {
            books_.cancel_by_its_mark(old);
        } else if (settle_listed_ && (old.kind == Kind::CompanyNote || old.kind == Kind::PartyNote)) {
            const YearSettings settings = YearSettings::read(db_);
            notes::set_cancelled({db_, settings}, old.key, true);
        } else {
            books_.cancel(old);
        }
        release_splits_against(old);
        return "cancelled " + name_of(old);
    }
    if (raw_voucher_deletes_ && old.kind == Kind::Voucher && raw_delete_dice_.chance(50))
        db_.exec("DELETE FROM vouchar WHERE v_rec_no IN (?)", {db::list(old.lines)});
    else if (raw_draft_deletes_ && (old.kind == Kind::Payment || old.kind == Kind::Receipt) &&
             raw_draft_dice_.chance(50))
        db_.exec("DELETE FROM draft WHERE d_rec_no = ?", {old.key});
    else if (raw_bill_deletes_ && deletes_by_its_triggers(old) && raw_bill_dice_.chance(50))
        db_.exec(old.kind == Kind::Sale       ? "DELETE FROM c_order WHERE order_no = ?"
                 : old.kind == Kind::Purchase ? "DELETE FROM purchase WHERE pno = ?"
                                              : "DELETE FROM return1 WHERE return_no = ?",
                 {old.key});
    else
        books_.remove(old);
    documents_.erase(documents_.begin() + static_cast<std::ptrdiff_t>(position));
    if (old.kind == Kind::Sale)
        std::erase_if(documents_, [&](const Kept& kept) { return kept.sale == old.key; });
    return "deleted " + name_of(old);
}

std::string RandomRun::move_a_draw() {
    // Any kind of draw that the allocation of estimates gives a batch to alike; not a vehicle sale's, whose
    // vehicle the clerk picked and which no rebuild draws again.
    const auto draws = db_.all<Drawn>(
        "SELECT d.auto_id, COALESCE(l.item_code, r.item_code, t.item_code, c.item_code) AS item_code "
        "FROM c_order3 d LEFT JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no "
        "LEFT JOIN c_order o ON o.order_no = l.order_no "
        "LEFT JOIN return2 r ON d.rec_type = 'R' AND r.rt_rec_no = d.s_rec_no "
        "LEFT JOIN gud_tran t ON d.rec_type = 'T' AND t.t_rec_no = d.s_rec_no "
        "LEFT JOIN conv_stk c ON d.rec_type = 'J' AND c.c_rec_no = d.s_rec_no "
        "WHERE NOT o.sale_type <=> 'V' ORDER BY d.auto_id");
    if (draws.empty())
        return save_new();
    const Drawn& draw = dice_.one_of(draws);
    auto batches =
        db_.all<int>("SELECT p_rec_no FROM purch1 WHERE item_code = ? ORDER BY 1", {draw.item_code});
    batches.push_back(0);
    db_.update("c_order3", {{"p_rec_no", dice_.one_of(batches)}, {"quantity", dice_.between(1, 9)}},
               "auto_id = ?", {draw.auto_id});
    return "moved draw " + std::to_string(draw.auto_id);
}

std::string RandomRun::mark_as_synchronised() {
    constexpr std::array tables{"c_order", "c_order1", "c_order3", "bsales", "purchase",
                                "purch1",  "bpurch1",  "return1",  "draft",  "vouchar"};
    const std::string table = dice_.one_of(tables);
    db_.exec("UPDATE " + table + " SET online_status = 'I'");
    return "synchronised " + table;
}

std::string RandomRun::resize_an_item() {
    const int item = dice_.one_of(items_);
    const int boxsize = dice_.one_of({0, 1, 6, 10, 12});
    db_.update("product1", {{"boxsize", boxsize}}, "item_code = ?", {item});
    return "gave item " + std::to_string(item) + " a box size of " + std::to_string(boxsize);
}

std::string RandomRun::switch_a_line() {
    const auto lines = db_.all<int>("SELECT s_rec_no FROM c_order1 ORDER BY 1");
    if (lines.empty())
        return save_new();
    const int line = dice_.one_of(lines);
    // A line that gets its stock effect back has no draws until it is saved again.
    const bool off = dice_.chance(70);
    db_.update("c_order1", {{"not_ef_stk", off ? 'Y' : 'N'}}, "s_rec_no = ?", {line});
    return std::string(off ? "took the stock effect off" : "gave the stock effect back to") + " sale line " +
           std::to_string(line);
}

std::string RandomRun::turn_a_draft() {
    const auto drafts = db_.all<int>("SELECT d_rec_no FROM draft ORDER BY 1");
    if (drafts.empty())
        return save_new();
    const int draft = dice_.one_of(drafts);
    // Half the time its nature alone flips, which hands it to the other of its two accounts; else the two
    // swap with it, so that it turns into the other nature of the party it keeps.
    if (dice_.chance(50)) {
        db_.exec("UPDATE draft SET dd_nature = IF(dd_nature = 'O', 'I', 'O') WHERE d_rec_no = ?", {draft});
        return "turned draft " + std::to_string(draft) + " to its other account";
    }
    const int paid_by = db_.value<int>("SELECT COALESCE(paid_by, 0) FROM draft WHERE d_rec_no = ?", {draft});
    const int paid_to = db_.value<int>("SELECT COALESCE(paid_to, 0) FROM draft WHERE d_rec_no = ?", {draft});
    db_.exec("UPDATE draft SET dd_nature = IF(dd_nature = 'O', 'I', 'O'), paid_by = ?, paid_to = ?"
             " WHERE d_rec_no = ?",
             {paid_to, paid_by, draft});
    return "turned draft " + std::to_string(draft) + " for the same party";
}

std::string RandomRun::correct_stock(Dice& dice) {
    if (!corrections_.empty() && dice.chance(40)) {
        const auto chosen = corrections_.begin() + dice.between(0, static_cast<int>(corrections_.size()) - 1);
        db_.exec("DELETE FROM stockedit WHERE idstockedit = ?", {*chosen});
        const std::string undone = "undid stock correction " + std::to_string(*chosen);
        corrections_.erase(chosen);
        return undone;
    }
    const int item = dice.one_of(items_);
    const ItemTerms terms =
        db_.value<ItemTerms>("SELECT boxsize, casesize FROM product1 WHERE item_code = ?", {item});
    const int quantity = dice.between(1, 9);
    const Fields goods{{"item_code", item},
                       {"quantity", quantity},
                       {"boxsize", terms.boxsize},
                       {"casesize", terms.casesize}};
    int line = 0;
    const bool added = dice.chance(50);
    // The goods stand in the main godown, as every line of the books does.
    const int godown = db_.value<int>("SELECT COALESCE(MIN(godown_no), 0) FROM godown");
    if (added) {
        // In books kept on two branches the batch stands on one of them, as every document there names one.
        line = db_.insert("purch1", {{"pno", 0}});
        db_.update("purch1",
                   Fields(goods)
                       .set_all({{"stock", quantity},
                                 {"stock1", quantity * terms.units_per_pack()},
                                 {"godown_no", godown},
                                 {"br_code", two_branches_ ? dice.between(1, 2) : 0}})
                       .columns(),
                   "p_rec_no = ?", {line});
    } else {
        // The line belongs to no bill, so its draws are in packs.
        line = db_.insert("c_order1", {{"order_no", 0}});
        db_.update("c_order1", Fields(goods).set("godown_no", godown).columns(), "s_rec_no = ?", {line});
        auto batches = db_.all<int>(
            "SELECT p_rec_no FROM purch1 WHERE item_code = ? AND stock >= ? AND not_ef_stk <> 'Y' ORDER BY 1",
            {item, quantity});
        batches.push_back(0);
        db_.insert("c_order3", {{"rec_type", 'S'},
                                {"s_rec_no", line},
                                {"p_rec_no", dice.one_of(batches)},
                                {"quantity", quantity}});
    }
    corrections_.push_back(
        db_.insert("stockedit", {{"change_by", added ? quantity : -quantity}, {"sp_rec_no", line}}));
    return (added ? "added " : "took out ") + std::to_string(quantity) + " of item " + std::to_string(item);
}

void RandomRun::keep_serials(const Saved& saved) {
    if (reach_ == Reach::documents || saved.lines.empty() || !dice_.chance(50))
        return;
    const int line = dice_.one_of(saved.lines);
    if (saved.kind == Kind::Purchase) {
        for (int serials = dice_.between(1, 2); serials > 0; --serials)
            books_.insert("purch2", {{"ent_type", 'P'},
                                     {"p_rec_no", line},
                                     {"stock", 'Y'},
                                     {"serial_no", QString("SN%1").arg(dice_.between(1, 99'999))}});
        return;
    }
    if (saved.kind != Kind::Sale && saved.kind != Kind::PurchaseReturn)
        return;
    const auto in_stock = db_.all<int>("SELECT s.pp_rec_no FROM purch2 s JOIN purch1 USING (p_rec_no) "
                                       "WHERE s.ent_type = 'P' AND s.stock = 'Y' ORDER BY 1");
    if (in_stock.empty())
        return;
    const int serial = dice_.one_of(in_stock);
    if (saved.kind == Kind::Sale && dice_.chance(30)) {
        db_.update("purch2", {{"stock", 'N'}}, "pp_rec_no = ?", {serial});
        books_.insert("oth_info",
                      {{"ent_type", "SLSR"}, {"src_type", 'S'}, {"src_rec_no", line}, {"data_code", serial}});
        return;
    }
    // A marker may carry text after its eighth character.
    books_.take_serial(serial, saved.kind == Kind::Sale ? 'S' : 'R', line, dice_.chance(50) ? "blue" : "");
}

Entry RandomRun::composed(const Kept& document) {
    // The voucher window lists a party's bills of every series, whatever series its lines name.
    composing_series_ = document.saved.kind == Kind::Voucher ? 0 : document.series;
    const bool note = document.saved.kind == Kind::CompanyNote || document.saved.kind == Kind::PartyNote;
    composing_note_ = note ? document.saved.key : 0;
    composing_lines_ = document.saved.kind == Kind::Voucher ? document.saved.lines : std::vector<int>{};
    Entry entry = compose(document);
    composing_series_ = 0;
    composing_note_ = 0;
    composing_lines_.clear();
    if (document.series != 0)
        entry.set("ser_code", document.series);
    if (document.transact != 0 && document.transact != 'I') {
        // The voucher window's types by their lines' letter: contra 1, sale 2, purchase 3, payment and
        // expense 4, receipt and income 5, credit note 6, debit note 7.
        constexpr std::pair<char, int> natures[] = {{'N', 1}, {'S', 2}, {'H', 3}, {'P', 4},
                                                    {'R', 5}, {'C', 6}, {'D', 7}};
        entry.set("transact", document.transact)
            .set("nature",
                 std::ranges::find(natures, document.transact, &std::pair<char, int>::first)->second);
    }
    // Another program's voucher may hold a line of neither side, after the lines that balance it.
    if (foreign_marks_ && document.saved.kind == Kind::Voucher && document.transact != 'I' &&
        foreign_mark_dice_.chance(15)) {
        const int account = foreign_mark_dice_.one_of(
            {customers_[0], customers_[2], suppliers_[0], heads_.front(), heads_.back()});
        entry.credit(account, foreign_mark_dice_.between(1, 300))
            .set_line("cr_dr", foreign_mark_dice_.chance(50) ? "" : "N");
    }
    if (document.branch != 0)
        entry.branch(document.branch);
    const Kind kind = document.saved.kind;
    const bool of_goods = kind == Kind::Sale || kind == Kind::Purchase || kind == Kind::OpeningStock ||
                          kind == Kind::SaleReturn || kind == Kind::ReturnInSale ||
                          kind == Kind::PurchaseReturn || kind == Kind::CustomerBreakage ||
                          kind == Kind::DamageReturn || kind == Kind::SelfBreakage ||
                          kind == Kind::Transfer || kind == Kind::Conversion;
    if (varied_goods_ && of_goods && dice_.chance(50))
        entry.branch(dice_.between(1, 2));
    // A return or breakage that moves no stock at all, on its header and on every line.
    const bool goes_back = kind == Kind::SaleReturn || kind == Kind::CustomerBreakage ||
                           kind == Kind::PurchaseReturn || kind == Kind::DamageReturn ||
                           kind == Kind::SelfBreakage;
    if (stock_work_ && goes_back && stock_work_dice_.chance(8))
        entry.no_stock_anywhere();
    else if (header_marks_ && goes_back && header_mark_dice_.chance(10))
        entry.no_stock_on_the_header();
    vary_terms(entry, document);
    return entry;
}

void RandomRun::carry_rows(const Saved& saved) {
    if (!varied_goods_ || saved.kind != Kind::OpeningStock)
        return;
    for (const int line : saved.lines) {
        if (!dice_.chance(50) || db_.exists("SELECT 1 FROM l_y_stk WHERE t_p_rec_no = ?", {line}))
            continue;
        const QDate bought = year_start_.addDays(-dice_.between(30, 300));
        books_.insert("l_y_stk", {{"t_p_rec_no", line},
                                  {"item_code",
                                   db_.value<int>("SELECT item_code FROM purch1 WHERE p_rec_no = ?", {line})},
                                  {"ledcode", dice_.one_of(suppliers_)},
                                  {"br_code", dice_.one_of({0, 0, 1, 2})},
                                  {"invrcvdt", bought},
                                  {"invsedt", bought}});
    }
}

void RandomRun::keep_bill_series() {
    db_.exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    for (const char* name : {"A", "RX"})
        series_.emplace_back(books_.insert("sl_type", {{"ser_name", name}}), name);
    // An opening bill numbered under a series' name is of that series, as the account's window stores it.
    db_.exec("UPDATE op_date SET ser_code = ?, bill_no = CONCAT(?, '/', TRIM(bill_no)) WHERE o_rec_no = ?",
             {series_.front().first, series_.front().second, openings_.front().saved.key});
}

bool RandomRun::takes_a_series(Kind kind) const {
    return kind == Kind::Sale || kind == Kind::SaleReturn || kind == Kind::ReturnInSale ||
           kind == Kind::CustomerBreakage || kind == Kind::PartyNote || kind == Kind::Receipt;
}

void RandomRun::put_in_series(const Kept& document) {
    if (series_.empty() || document.saved.kind != Kind::Sale)
        return;
    if (document.series != 0) {
        const QString name =
            std::ranges::find(series_, document.series, &std::pair<int, QString>::first)->second;
        // A bill of a series is numbered under its name; a challan keeps its number alone.
        for (const char* table : {"c_order", "bsales"})
            db_.exec(
                std::string("UPDATE ") + table +
                    " SET bill_no = CONCAT(?, '/', TRIM(bill_no)) WHERE order_no = ? AND TRIM(bill_no) <> '' "
                    "AND bill_no NOT LIKE '%/%'",
                {name, document.saved.key});
    }
    // Another program may give the bill's copy on side B another series, or none.
    if (copy_series_dice_.chance(12)) {
        int other = copy_series_dice_.chance(25) ? 0 : copy_series_dice_.one_of(series_).first;
        if (other == document.series)
            other = other == 0 ? series_.front().first : 0;
        db_.exec("UPDATE bsales SET ser_code = ? WHERE order_no = ?", {other, document.saved.key});
    }
}

int RandomRun::second_cash() {
    // Made at its first bill, so that runs without every kind keep the accounts they always had.
    if (second_cash_ == 0)
        second_cash_ = books_.account("Counter Cash", db::group::cash);
    return second_cash_;
}

Decimal RandomRun::money() { return Decimal(dice_.between(100, 50'000)) / 100; }

Entry RandomRun::compose(const Kept& document) {
    const Kind kind = document.saved.kind;
    const int party = document.party;
    QDate date = year_start_.addDays(dice_.between(0, 360));
    if (before_the_year_ && (kind == Kind::Sale || kind == Kind::Purchase || kind == Kind::Voucher) &&
        outside_dice_.chance(10))
        date = year_start_.addDays(-outside_dice_.between(1, 45));
    // Money, vouchers and returns that another program dated before the year, which no carry link names.
    if (before_the_year_ &&
        (kind == Kind::Payment || kind == Kind::Receipt || kind == Kind::SaleReturn ||
         kind == Kind::ReturnInSale || kind == Kind::CustomerBreakage || kind == Kind::PurchaseReturn ||
         kind == Kind::DamageReturn || kind == Kind::CompanyNote || kind == Kind::PartyNote ||
         kind == Kind::Voucher) &&
        money_outside_dice_.chance(kind == Kind::Voucher ? 25 : 10))
        date = year_start_.addDays(-money_outside_dice_.between(1, 45));
    if (after_the_year_ && after_dice_.chance(10) &&
        (kind == Kind::Sale || kind == Kind::Purchase || kind == Kind::Voucher || kind == Kind::Payment ||
         kind == Kind::Receipt || kind == Kind::SaleReturn || kind == Kind::ReturnInSale ||
         kind == Kind::CustomerBreakage || kind == Kind::PurchaseReturn || kind == Kind::DamageReturn ||
         kind == Kind::CompanyNote || kind == Kind::PartyNote))
        date = year_start_.addYears(1).addDays(after_dice_.between(0, 29));
    if (edge_days_ && edge_day_dice_.chance(12))
        date = an_edge_day(edge_day_dice_);
    const int head = dice_.one_of(heads_);
    const Decimal amount = money() + 1;
    const bool either = dice_.chance(50);
    // An edit keeps the batches of a purchase or of opening stock, which other documents may have drawn on:
    // each keeps its item, as an entry window lets no drawn batch become another item's.
    kept_items_.clear();
    if ((kind == Kind::Purchase || kind == Kind::OpeningStock) && !document.saved.lines.empty())
        for (const int batch : document.saved.lines)
            kept_items_.push_back(
                db_.value<int>("SELECT COALESCE(MAX(item_code), 0) FROM purch1 WHERE p_rec_no = ?", {batch}));
    switch (kind) {
    case Kind::Sale: {
        const int buyer = dice_.chance(15) ? -dice_.between(0, 2) : party;
        if (every_kind_ && dice_.chance(20))
            return stock_issue(buyer, date);
        if (every_kind_ && dice_.chance(8))
            return lent_on_a_bill(party, date);
        // Goods sent to another branch, billed as a transfer.
        if (every_kind_ && dice_.chance(8))
            return with_bill_terms(books_.sale(buyer, date).set("sale_type", 'F'), kind);
        // A bill to the till itself, whose rest went to the bank named on it.
        if (every_kind_ && dice_.chance(4))
            return with_bill_terms(books_.sale(books_.control_account("cash_ac"), date).set("bank", bank_),
                                   kind);
        // Some bills go to a second cash account. Its own dice choose them, so that the other documents stay
        // as they would be without them.
        if (every_kind_ && cash_dice_.chance(12)) {
            Entry entry = with_bill_terms(books_.sale(second_cash(), date), kind);
            // Paid all in cash and by no card, the bill goes into the company's cash account instead.
            if (cash_dice_.chance(40))
                entry.in_cash();
            return entry;
        }
        Entry sale = with_bill_terms(books_.sale(buyer, date), kind);
        if (vat_era_ && buyer == customers_[1])
            sell_outside_the_state(sale);
        // The bill is composed all the same, so that the run's other documents stay as they would be.
        if (service_bills_ && service_dice_.chance(25))
            return service_bill(buyer, date);
        return sale;
    }
    case Kind::Purchase: {
        Entry purchase = books_.purchase(party, date);
        // Goods received without a bill to pay, and goods sent over from another branch.
        bool owes = true;
        if (every_kind_ && dice_.chance(12)) {
            purchase.set("inv_type", 'R');
            owes = false;
        } else if (every_kind_ && dice_.chance(8))
            purchase.set("pur_type", 'S');
        purchase = with_bill_terms(purchase, kind);
        with_central_tax(purchase, party);
        // A supplier outside the state may charge central sales tax by a percent, which the bill's
        // calculation code works out and the goods' cost keeps. Its own dice choose it, so that the other
        // documents stay as they were.
        if (vat_era_ && party == suppliers_[1] && cst_percent_dice_.chance(40))
            purchase.cst_percent(cst_percent_dice_.one_of({1, 2, 4}));
        // A bill on credit may be set against what the supplier owes us, by the items that are listed for
        // him on that side, for no more than a third of it; a stock receipt owes nothing to set.
        if (bill_splits_ && owes && !purchase.paid_in_cash() && bill_split_dice_.chance(30))
            set_against_listed_items(purchase, party, /*receivable=*/true, (purchase.total() / 3).round(2),
                                     /*with_advance=*/false, bill_split_dice_);
        // Another program may send goods in stock back on the bill, drawn on their batches.
        if (sent_back_as_others_ && owes && sent_back_dice_.chance(25)) {
            const int item = sent_back_dice_.one_of(items_);
            const int quantity = sent_back_dice_.between(1, 4);
            if (vat_era_)
                purchase.line(item, quantity, 10, Vat{5});
            else
                purchase.line(item, quantity, 10, Gst{12});
            purchase.returned();
        }
        return purchase;
    }
    case Kind::OpeningStock: return with_lines(books_.opening_stock(), kind);
    case Kind::SaleReturn: {
        Entry back = with_lines(books_.sale_return(party, date), kind);
        take_back_from_a_sale(back, party, date);
        with_central_tax(back, party);
        return with_settlement(with_returned_tcs(std::move(back)), party);
    }
    case Kind::ReturnInSale:
        return with_returned_tcs(
            with_lines(books_.return_beside({Kind::Sale, document.sale}, party, date), kind));
    case Kind::CustomerBreakage: return with_lines(books_.customer_breakage(party, date), kind);
    case Kind::PurchaseReturn: {
        Entry back = books_.purchase_return(party, date).set("credit_nt", either ? 1 : 0);
        // The supplier's credit note may come some days after the goods went back.
        if (every_kind_ && either && dice_.chance(40))
            back.set("cn_date",
                     std::min(date.addDays(dice_.between(1, 40)), year_start_.addYears(1).addDays(-1)));
        Entry lineless = back;
        Entry whole = with_returned_tcs(with_lines(std::move(back), kind));
        if (cases_returns_ && cases_sent_back_dice_.chance(30))
            send_back_a_case(whole);
        // Another program may keep a return in loose units, with a line that sends a whole box back beside
        // them.
        if (sent_back_as_others_ && sent_back_dice_.chance(20)) {
            whole.retail();
            const int item = sent_back_dice_.one_of(items_);
            if (vat_era_)
                whole.line(item, sent_back_dice_.between(1, 9), 2, Vat{5});
            else
                whole.line(item, sent_back_dice_.between(1, 9), 2, Gst{12});
            whole.set_line("case_qnt", 1);
        }
        with_central_tax(whole, party);
        // Some returns state only what they are worth and hold no lines, half of them with TCS of 1% within
        // it. The choice takes no draw of its own, so that the other documents stay as they were.
        const int paise = (amount * 100).to_int() % 100;
        if (!every_kind_ || paise % 10 != 3)
            return whole;
        if (paise % 20 == 3)
            lineless.tcs((amount / 101).round(2));
        return lineless.set("amount", amount);
    }
    case Kind::DamageReturn: return with_lines(books_.damage_return(party, date), kind);
    case Kind::SelfBreakage: return with_lines(books_.self_breakage(date), kind);
    case Kind::CompanyNote:
    case Kind::PartyNote: {
        const bool to_party = kind == Kind::PartyNote;
        // Our note to a supplier over what we sold him is a credit note, which its window sets against what
        // he owes.
        const bool credit = !noting_her_goods_ && (either || (note_across_kinds_ && to_party));
        // Now and then raised against a party of the other kind than its own.
        int against = head;
        if (notes_against_parties_ && party > 0 && party_against_dice_.chance(15))
            against = party_against_dice_.one_of(is_among(suppliers_, party) ? customers_ : suppliers_);
        Entry note = with_note_terms(to_party ? (credit ? books_.credit_note_to(party, date, against)
                                                        : books_.debit_note_to(party, date, against))
                                              : (credit ? books_.credit_note_from(party, date, against)
                                                        : books_.debit_note_from(party, date, against)));
        // The note's window spreads a credit note by itself: one to a customer over what he owes, one from
        // a company over what we owe it.
        const bool spread = settle_listed_ && credit && !note_across_kinds_ && settle_dice_.chance(50);
        // F4 spreads a debit note too, over the same items; what it does not set against them stays
        // unallocated.
        const bool spread_debit =
            spread_debit_notes_ && !credit && !note_across_kinds_ && debit_spread_dice_.chance(50);
        // A note to a supplier is spread by itself over what its window lists for him, with its own dice, so
        // that the other documents are set as they were: a credit note over his debit items, a debit note
        // over what we owe him.
        if (to_party && is_among(suppliers_, party)) {
            if (note_across_kinds_) {
                set_against_listed_items(note, party, /*receivable=*/true, note.total(),
                                         customer_note_dice_.chance(50), customer_note_dice_);
                return note;
            }
            if (supplier_note_dice_.chance(60))
                set_against_listed_items(note, party, /*receivable=*/credit, note.total(),
                                         supplier_note_dice_.chance(50), supplier_note_dice_);
            return note;
        }
        // A company's note to a customer, credit or debit, is set by its window against what the payable
        // side lists for her (her purchases above all), now and then with an advance of the rest, and the
        // rest stays unallocated; its own dice choose, so that the other notes are set as they were.
        if (!to_party && is_among(customers_, party)) {
            if (note_across_kinds_ || customer_note_dice_.chance(85))
                set_against_listed_items(note, party, /*receivable=*/false, note.total(),
                                         customer_note_dice_.chance(60), customer_note_dice_);
            return note;
        }
        // Another program's debit note of a series to a customer, set against goods she sold us, which the
        // note window lists only for a credit note to her.
        if (noting_her_goods_ && to_party && composing_series_ != 0 && is_among(customers_, party)) {
            set_against_listed_items(note, party, /*receivable=*/false, note.total(),
                                     series_note_dice_.chance(50), series_note_dice_, {},
                                     posting::ItemKind::purchase);
            return note;
        }
        if (spread)
            set_against_listed_items(note, party, to_party, note.total(), true, settle_dice_);
        if (spread_debit)
            set_against_listed_items(note, party, to_party, note.total(), false, debit_spread_dice_);
        else if (other_programs_ && !credit)
            set_against_a_credit_note(note, party, kind);
        return with_settlement(note, party);
    }
    case Kind::Payment: {
        // A payment to a customer set against what we owe her dated after it, as the payment window lists
        // her items whatever their day.
        if (paying_ahead_ && is_among(customers_, party)) {
            date = ahead_of_her_credit(party, date);
            Entry payment = books_.payment(party, date, amount);
            if (later_credit_dice_.chance(50))
                payment.cheque(bank_);
            set_against_listed_items(payment, party, /*receivable=*/false, amount, true, later_credit_dice_,
                                     date);
            return payment;
        }
        // Now and then a payment in cash, as the payment window makes them too.
        if (every_kind_ && dice_.chance(20))
            return with_possible_settlement(books_.payment(party, date, amount), party, kind, amount);
        Entry payment = books_.payment(party, date, amount).cheque(bank_).commission(either ? 20 : 0);
        if (every_mode_) {
            // A blank cheque holds a number and no amount; other payments leave the bank in any mode.
            if (mode_dice_.chance(6))
                return books_.payment(party, date, 0)
                    .cheque(bank_, QString::number(mode_dice_.between(1, 999)));
            const char mode =
                static_cast<char>(mode_dice_.one_of({'Q', 'Q', 'D', 'R', 'N', 'T', 'I', 'B', 'G'}));
            if (mode != 'Q')
                payment.set("cash_bank", mode)
                    .set("dd_no", QString("%1%2").arg(mode).arg(mode_dice_.between(1, 9999)));
        }
        return every_kind_ ? with_possible_settlement(payment, party, kind, amount)
                           : with_settlement(payment, party);
    }
    case Kind::Receipt: {
        Entry receipt = books_.receipt(party, date, amount).commission(either ? 5 : 0);
        // Received into the bank by cheque, draft or transfer.
        if (every_mode_ && mode_dice_.chance(40)) {
            receipt.cheque(bank_, QString::number(mode_dice_.between(100'000, 999'999)));
            const char mode = static_cast<char>(mode_dice_.one_of({'Q', 'Q', 'D', 'R', 'N', 'T'}));
            if (mode != 'Q')
                receipt.set("cash_bank", mode);
        }
        return every_kind_ ? with_possible_settlement(receipt, party, kind, amount)
                           : with_settlement(receipt, party);
    }
    case Kind::Transfer: return with_lines(books_.transfer(godown_, date), kind);
    case Kind::Conversion:
        return with_lines(books_.conversion(date), kind).line(dice_.one_of(items_), 3, amount).produced();
    default:
        // A journal debiting a customer set against what we owe her dated after it, as the voucher window
        // lists her items whatever their day.
        if (paying_ahead_ && document.transact == 0 && is_among(customers_, party)) {
            date = ahead_of_her_credit(party, date);
            Entry voucher = books_.voucher(date).credit(head, amount).debit(party, amount);
            set_against_listed_items(voucher, party, /*receivable=*/false, amount, true, later_credit_dice_,
                                     date);
            return voucher;
        }
        if (other_vouchers_ && (document.of_heads ||
                                (document.transact != 0 && QByteArray("NRCDI").contains(document.transact))))
            return other_voucher(document, date, amount);
        // A voucher may charge the party instead: of the window's other types a sale to a customer or what a
        // supplier is to pay back, and a journal now and then where payments are set against its lines.
        if ((document.transact != 0 || settle_voucher_lines_) &&
            voucher_dice_.chance(document.transact != 0 ? 50 : 30)) {
            // A supplier debited in a journal or a payment voucher is handed over to his bills; the line that
            // takes the splits comes last.
            const bool handed = settle_listed_ && (document.transact == 0 || document.transact == 'P') &&
                                is_among(suppliers_, party);
            // Where customers sell to us, a customer debited in a journal is now and then handed over to what
            // she is owed: her goods sold to us, her credit notes, lines to her credit.
            if (!handed && cross_kinds_ && settle_listed_ && document.transact == 0 &&
                is_among(customers_, party) && customer_debit_dice_.chance(40)) {
                Entry voucher = books_.voucher(date).credit(head, amount).debit(party, amount);
                set_against_listed_items(voucher, party, false, amount, true, customer_debit_dice_);
                return voucher;
            }
            if (!handed)
                return books_.voucher(date).debit(party, amount).credit(head, amount);
            Entry voucher = books_.voucher(date).credit(head, amount).debit(party, amount);
            set_against_listed_items(voucher, party, false, amount, true, settle_dice_);
            return voucher;
        }
        // Cash paid into the bank or drawn from it, dated before the year.
        if (before_the_year_ && date < year_start_ && money_outside_dice_.chance(50)) {
            const int till = books_.control_account("cash_ac");
            const bool deposit = money_outside_dice_.chance(50);
            return books_.voucher(date, Nature::Contra)
                .debit(deposit ? bank_ : till, amount)
                .credit(deposit ? till : bank_, amount);
        }
        Entry voucher = books_.voucher(date).debit(head, amount);
        if (either)
            voucher.debit(bank_, 10).credit(head, 10);
        voucher.credit(party, amount);
        // A customer credited in a journal is handed over to his bills.
        if (settle_listed_ && document.transact == 0 && is_among(customers_, party))
            set_against_listed_items(voucher, party, true, amount, true, settle_dice_);
        return with_settlement(voucher, party);
    }
}

Entry RandomRun::other_voucher(const Kept& document, QDate date, Decimal amount) {
    const int till = books_.control_account("cash_ac");
    const int head = other_voucher_dice_.one_of(heads_);
    const int party = document.party;
    const int cash_or_bank = other_voucher_dice_.one_of({till, bank_});
    Entry voucher = books_.voucher(date);
    switch (document.transact) {
    case 'N': {
        // Money moved between the till and the bank, or what a card account settles into the bank.
        const int from = other_voucher_dice_.one_of({till, bank_, cards_[0]});
        return voucher.debit(from == bank_ ? till : bank_, amount).credit(from, amount);
    }
    case 'R':
        // Received from a party, whose window hands a customer over to his bills, or for a head.
        voucher.debit(cash_or_bank, amount).credit(document.of_heads ? head : party, amount);
        if (!document.of_heads && settle_listed_ && is_among(customers_, party))
            set_against_listed_items(voucher, party, true, amount, true, settle_dice_);
        // The general voucher window hands a bill-wise supplier credited on a receipt over to his items too.
        if (!document.of_heads && supplier_receipts_ && is_among(suppliers_, party) &&
            supplier_receipt_dice_.chance(70))
            set_against_listed_items(voucher, party, true, amount, true, supplier_receipt_dice_);
        return voucher;
    case 'P':
        // An expense paid from the till or the bank.
        return voucher.debit(head, amount).credit(cash_or_bank, amount);
    case 'C':
        // The party credited against a head, a customer handed over to his bills.
        voucher.debit(head, amount).credit(party, amount);
        if (settle_listed_ && is_among(customers_, party))
            set_against_listed_items(voucher, party, true, amount, true, settle_dice_);
        return voucher;
    case 'D':
        // The party debited against a head; a supplier debited is handed over to his bills.
        voucher.credit(head, amount).debit(party, amount);
        if (settle_listed_ && is_among(suppliers_, party))
            set_against_listed_items(voucher, party, false, amount, true, settle_dice_);
        return voucher;
    default: break;
    }
    // A voucher of item lines names items where other lines name accounts, and reaches no account by them;
    // now and then it also moves money between two accounts.
    for (int lines = other_voucher_dice_.between(1, 3); lines > 0; --lines)
        voucher.debit(other_voucher_dice_.one_of(items_), money())
            .set_line("transact", other_voucher_dice_.chance(50) ? 'I' : 'E');
    voucher.credit(other_voucher_dice_.one_of(items_), amount).set_line("transact", 'E');
    if (other_voucher_dice_.chance(40))
        voucher.debit(head, 25).set_line("transact", 'J').credit(till, 25).set_line("transact", 'J');
    return voucher;
}

std::optional<std::string> RandomRun::resume_a_note() {
    std::vector<int> cancelled;
    for (const Kept& kept : documents_)
        if ((kept.saved.kind == Kind::CompanyNote || kept.saved.kind == Kind::PartyNote) &&
            db_.exists("SELECT 1 FROM return1 WHERE return_no = ? AND status = 'X'", {kept.saved.key}))
            cancelled.push_back(kept.saved.key);
    if (cancelled.empty())
        return std::nullopt;
    const int note = resume_dice_.one_of(cancelled);
    // As with a cancel, a note's trigger can raise no note that the note was set against, so a note with such
    // a split is resumed by its window.
    const auto kept = std::ranges::find_if(documents_, [&](const Kept& document) {
        return (document.saved.kind == Kind::CompanyNote || document.saved.kind == Kind::PartyNote) &&
               document.saved.key == note;
    });
    if (raw_cancels_ && raw_cancel_dice_.chance(50) && cancels_by_its_mark(kept->saved)) {
        db_.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {note});
        return "resumed note " + std::to_string(note) + " by its mark";
    }
    const YearSettings settings = YearSettings::read(db_);
    notes::set_cancelled({db_, settings}, note, false);
    return "resumed note " + std::to_string(note);
}

void RandomRun::set_against_listed_items(Entry& entry, int party, bool receivable, Decimal amount,
                                         bool with_advance, Dice& dice, QDate dated_after,
                                         std::optional<posting::ItemKind> only) {
    if (amount <= 0 || !db_.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? AND balmthd = 'B'", {party}))
        return;
    const YearSettings settings = YearSettings::read(db_);
    const Year year{db_, settings};
    posting::AdjustmentTable listed;
    if (receivable)
        posting::rcpt_adj(
            year, listed, party, {},
            composing_series_ == 0
                ? QString()
                : std::ranges::find(series_, composing_series_, &std::pair<int, QString>::first)->second);
    else
        posting::pymt_adj(year, listed, party, {});
    std::vector<const posting::AdjustmentRow*> items;
    for (const posting::AdjustmentRow& row : listed)
        if (!row.is_advance() && row.rest_amt() > 0 && (!dated_after.isValid() || row.date > dated_after) &&
            (!only || row.item.kind == *only) &&
            !(row.item.kind == posting::ItemKind::note && row.item.number == composing_note_) &&
            !(row.item.kind == posting::ItemKind::voucher_line &&
              is_among(composing_lines_, row.item.number)))
            items.push_back(&row);
    Decimal left = amount;
    for (int splits = dice.between(1, 3); splits > 0 && left > 0 && !items.empty(); --splits) {
        const auto chosen = items.begin() + dice.between(0, static_cast<int>(items.size()) - 1);
        const posting::AdjustmentRow& row = **chosen;
        items.erase(chosen);
        Decimal part = std::min(left, row.rest_amt());
        if (dice.chance(50))
            part = std::min(part, Decimal(dice.between(1, 300)));
        constexpr std::pair<posting::ItemKind, Kind> kinds_of_items[] = {
            {posting::ItemKind::purchase, Kind::Purchase},
            {posting::ItemKind::sale, Kind::Sale},
            {posting::ItemKind::note, Kind::PartyNote},
            {posting::ItemKind::opening_bill, Kind::OpeningBill},
            {posting::ItemKind::opening_balance, Kind::OpeningBalance},
            {posting::ItemKind::voucher_line, Kind::VoucherLine}};
        const Kind kind =
            std::ranges::find(kinds_of_items, row.item.kind, &std::pair<posting::ItemKind, Kind>::first)
                ->second;
        entry.settles({.kind = kind, .key = row.item.number}, part);
        left -= part;
    }
    if (with_advance && left > 0)
        entry.advance(left);
}

Entry RandomRun::with_lines(Entry entry, Kind kind) {
    const bool may_be_retail = kind == Kind::Sale || kind == Kind::SaleReturn || kind == Kind::SelfBreakage;
    if (may_be_retail && dice_.chance(30))
        entry.retail();
    if (dice_.chance(30))
        entry.unbilled();
    // Before GST, some documents were entered at rates with the tax in them.
    if (vat_era_ && dice_.chance(20))
        entry.tax_in_rate();
    for (int lines = dice_.between(1, 3); lines > 0; --lines)
        add_line(entry, kind);
    return entry;
}

void RandomRun::add_line(Entry& entry, Kind kind) {
    const bool comes_in = kind == Kind::Purchase || kind == Kind::OpeningStock;
    int item = dice_.one_of(items_);
    if (comes_in && !kept_items_.empty()) {
        if (kept_items_.front() != 0)
            item = kept_items_.front();
        kept_items_.erase(kept_items_.begin());
    }
    const int quantity = dice_.between(1, comes_in ? 40 : 15);
    const Decimal rate = money();
    if (const QString casesize = sold_in_cases(entry, item, kind); !casesize.isEmpty()) {
        taxed_line(entry, item, 1 + quantity % 2, rate * leading_number(casesize).round(3), 12, kind);
        entry.set_line("qnt_unit", "C").set_line("rate_of", "C").set_line("casesize", casesize);
    } else {
        taxed_line(entry, item, quantity, rate, 12, kind);
    }
    entry.discount(dice_.one_of({0, 0, 5}));
    if (kind == Kind::Transfer || kind == Kind::Conversion)
        return;
    if (numbered_batches_ && comes_in) {
        const int lot = batch_number_dice_.between(1, 3);
        entry.batch(QString("LOT%1").arg(lot), year_start_.addMonths(12 + 6 * lot).toString("MMyyyy"),
                    vat_era_ ? 0 : 40 + 10 * batch_number_dice_.between(0, 1));
    }
    if (dice_.chance(15))
        entry.deal(10, 1);
    else if (dice_.chance(20))
        entry.free(2);
    if (dice_.chance(10))
        entry.no_stock();
    // A customer may bring some goods back broken, on a return of its own or inside a bill; they go to the
    // broken stock. The choice takes no draw of its own, so that the other documents stay as they were.
    if (every_kind_ && (kind == Kind::SaleReturn || kind == Kind::ReturnInSale) && quantity % 4 == 0)
        entry.broken();
    if (broken_sent_back_ && kind == Kind::PurchaseReturn && quantity % 4 == 0)
        entry.broken();
    // Before GST, some goods were taxed on their printed retail price.
    const bool may_be_on_mrp = kind == Kind::Sale || kind == Kind::Purchase || kind == Kind::SaleReturn ||
                               kind == Kind::PurchaseReturn;
    if (vat_era_ && may_be_on_mrp && dice_.chance(20)) {
        entry.set_line("vat_on", 'M');
        if (kind == Kind::Sale)
            entry.set_line("pr_vat_on", 'M');
    }
    if (comes_in && dice_.chance(25))
        entry.set_line("short_qnt", 1).set_line("l_qnt", 5);
    if (!comes_in && dice_.chance(15))
        entry.estimate();
    if (!varied_goods_)
        return;
    // A line may fix its cases, and a retail return its whole boxes.
    if (dice_.chance(40))
        entry.set_line("case_qnt", dice_.between(0, 3));
}

QString RandomRun::sold_in_cases(const Entry& entry, int item, Kind kind) {
    if (!cases_sold_ || kind != Kind::Sale || entry.is_retail_bill() || !sold_cases_dice_.chance(25))
        return {};
    const QString casesize = db_.value<QString>("SELECT casesize FROM product1 WHERE item_code = ?", {item});
    const Decimal size = leading_number(casesize).round(3);
    return size >= 2 && size == size.floor() ? casesize : QString();
}

void RandomRun::make_vat_era() {
    vat_era_ = true;
    books_.vat_slabs(true);
}

void RandomRun::sell_outside_the_state(Entry& sale) {
    // An invoice for a buyer outside the state, or a bill; either may charge central sales tax on a line.
    if (dice_.chance(30))
        sale.set("inv_type", 'N');
    with_central_tax(sale, customers_[1]);
}

void RandomRun::with_central_tax(Entry& entry, int party) {
    const bool outside = party == customers_[1] || party == suppliers_[1];
    if (vat_era_ && outside && dice_.chance(40))
        entry.cst(Decimal(dice_.between(1, 300)) / 100);
}

Vat RandomRun::vat_rate(Kind kind) {
    // The value of goods bought or sold at a rate without a row would reach no account.
    const bool of_bills = kind == Kind::Sale || kind == Kind::Purchase || kind == Kind::OpeningStock ||
                          kind == Kind::Transfer || kind == Kind::Conversion || kind == Kind::SelfBreakage;
    const char* const rates[] = {"5", "12.5", "4"};
    return Vat{rates[dice_.between(0, of_bills ? 1 : 2)]};
}

Entry& RandomRun::taxed_line(Entry& entry, int item, int quantity, Number rate, int gst, Kind kind) {
    return vat_era_ ? entry.line(item, quantity, rate, vat_rate(kind))
                    : entry.line(item, quantity, rate, Gst{gst});
}

Entry& RandomRun::taxed_amount(Entry& entry, Number amount) {
    if (!vat_era_)
        return entry.amount(amount, Gst{18});
    // A note under VAT may hold the tax of several rates.
    entry.amount(amount, vat_rate(Kind::PartyNote));
    return dice_.chance(40) ? entry.amount(money(), vat_rate(Kind::PartyNote)) : entry;
}

Entry RandomRun::service_bill(int buyer, QDate date) {
    if (services_.empty())
        for (const char* name : {"Repairs", "Fitting"})
            services_.push_back(
                books_.item(name, {{"grp_prod", 'N'}, {"under", books_.expense(QString(name) + " Income")}}));
    Entry bill = books_.sale(buyer, date);
    bill.set("sale_type", 'S');
    for (int lines = service_dice_.between(1, 2); lines > 0; --lines) {
        const int item = service_dice_.one_of(services_);
        const int quantity = service_dice_.between(1, 3);
        const Decimal rate = Decimal(service_dice_.between(100, 50000)) / 100;
        if (vat_era_)
            bill.line(item, quantity, rate);
        else
            bill.line(item, quantity, rate, Gst{service_dice_.one_of({0, 18, 18})});
        bill.no_stock();
        if (service_dice_.chance(25))
            bill.discount(service_dice_.between(1, 10));
    }
    // Another program may bill goods on it too, which are sold at their rate.
    if (other_programs_ && other_program_dice_.chance(30)) {
        const int item = other_program_dice_.one_of(items_);
        const int quantity = other_program_dice_.between(1, 3);
        const Decimal rate = Decimal(other_program_dice_.between(100, 20'000)) / 100;
        if (vat_era_)
            bill.line(item, quantity, rate, Vat{5});
        else
            bill.line(item, quantity, rate, Gst{12});
        bill.no_stock();
    }
    if (service_dice_.chance(15)) {
        bill.line(service_dice_.one_of(services_), 1, service_dice_.between(10, 90),
                  vat_era_ ? Gst{} : Gst{18});
        bill.no_stock().returned();
    }
    if (service_dice_.chance(25))
        bill.charge(heads_.front(), service_dice_.one_of({50, -20}), charge_tax());
    if (service_dice_.chance(15))
        bill.tcs(Decimal(service_dice_.between(1, 250)) / 100);
    if (service_dice_.chance(30))
        bill.cash(Decimal(service_dice_.between(100, 50'000)) / 100);
    else if (service_dice_.chance(15))
        bill.in_cash();
    if (service_dice_.chance(15))
        bill.card(service_dice_.one_of(cards_), Decimal(service_dice_.between(100, 50'000)) / 100);
    return service_dice_.chance(50) ? bill.rounded() : bill;
}

Entry RandomRun::with_bill_terms(Entry entry, Kind kind) {
    entry = with_lines(entry, kind);
    if (dice_.chance(20)) {
        const int item = dice_.one_of(items_);
        taxed_line(entry, item, 2, 10, 12, Kind::Sale).returned();
        // Goods sent back inside a purchase bill may be broken ones, now and then moving no stock.
        if (broken_sent_back_ && kind == Kind::Purchase && item % 2 == 0) {
            entry.broken();
            if (stock_work_ && stock_work_dice_.chance(30))
                entry.no_stock();
        }
    }
    // Goods returned on a sale bill that may be cancelled by its mark: some broken, some moving no stock.
    if (kept_cancels_ && kind == Kind::Sale && kept_cancel_dice_.chance(15)) {
        taxed_line(entry, kept_cancel_dice_.one_of(items_), kept_cancel_dice_.between(1, 3), 10, 12,
                   Kind::Sale)
            .returned();
        if (kept_cancel_dice_.chance(40)) {
            if (broken_kept_)
                entry.broken();
        } else if (kept_cancel_dice_.chance(30)) {
            entry.no_stock();
        }
    }
    if (dice_.chance(30))
        entry.charge(heads_.front(), dice_.one_of({50, -20}), charge_tax());
    // Cartage paid in cash beside a purchase, which the supplier is not owed.
    if (every_kind_ && kind == Kind::Purchase && dice_.chance(15))
        entry.charge(heads_.front(), dice_.one_of({30, 75}), {}, {{"not_ef_vl", 'Y'}});
    // A charge of a purchase shared out over the values of its lines.
    if (every_kind_ && kind == Kind::Purchase && dice_.chance(10))
        entry.charge(heads_.front(), dice_.one_of({40, -15}), {}, {{"eff_vat", 'Y'}});
    if (every_kind_ && dice_.chance(20))
        entry.tcs(Decimal(dice_.between(1, 250)) / 100);
    if (dice_.chance(40))
        entry.cash(money());
    else if (every_kind_ && dice_.chance(15))
        entry.in_cash();
    if (kind == Kind::Sale && dice_.chance(20))
        entry.card(dice_.one_of(cards_), money());
    if (every_kind_ && kind == Kind::Sale)
        with_sale_extras(entry);
    return dice_.chance(50) ? entry.rounded() : entry;
}

void RandomRun::with_sale_extras(Entry& entry) {
    // Cartage shared out over the lines by the item-wise head.
    if (dice_.chance(15))
        entry.spread(heads_.front(), Decimal(dice_.between(100, 9000)) / 100);
    // Cartage that the customer pays in cash beside the bill.
    if (dice_.chance(12))
        entry.charge(heads_.front(), dice_.one_of({25, 60}), {}, {{"not_ef_vl", 'Y'}});
    // A card for more than the bill comes to, which leaves a cash or walk-in bill's cash below nothing.
    if (dice_.chance(20))
        entry.card(dice_.one_of(cards_), money() * 100);
}

Entry RandomRun::stock_issue(int buyer, QDate date) {
    // Goods that go out as a stock issue or a replacement are owed by no one, and go to a walk-in customer
    // as often as to an account.
    if (buyer > 0 && dice_.chance(40))
        buyer = -dice_.between(0, 2);
    Entry entry =
        with_lines(books_.sale(buyer, date).set("sale_type", dice_.chance(50) ? 'I' : 'P'), Kind::Transfer);
    // What a bill may carry besides its goods, though no one owes it here.
    if (dice_.chance(30))
        taxed_line(entry, dice_.one_of(items_), 2, 10, 12, Kind::Sale).returned();
    if (dice_.chance(40))
        entry.charge(heads_.front(), dice_.one_of({50, -20}), charge_tax());
    if (dice_.chance(30))
        entry.charge(heads_.front(), dice_.one_of({30, 75}), {}, {{"not_ef_vl", 'Y'}});
    if (dice_.chance(15))
        entry.tcs(Decimal(dice_.between(1, 250)) / 100);
    if (dice_.chance(35))
        entry.card(dice_.one_of(cards_), dice_.chance(30) ? money() * 100 : money());
    if (dice_.chance(30))
        entry.cash(money());
    else if (dice_.chance(20))
        entry.in_cash();
    return dice_.chance(50) ? entry.rounded() : entry;
}

void RandomRun::name_the_counter(const Saved& saved) {
    if (!every_kind_ || saved.kind != Kind::Sale || !dice_.chance(40) ||
        !db_.exists("SELECT 1 FROM c_order WHERE order_no = ? AND ledcode <= 0", {saved.key}))
        return;
    const int consumer = db_.insert("consumer", {{"name", QString("Walk-in %1").arg(saved.key)}});
    // The counter record may book the bill to the till, a bank, a card, or a customer's account.
    const int booked_to =
        dice_.one_of({0, books_.control_account("cash_ac"), bank_, cards_[0], cards_[1], customers_[0]});
    db_.exec("INSERT INTO rtl_sale (order_no, ac_eff, ledcode) VALUES (?, ?, ?) "
             "ON DUPLICATE KEY UPDATE ac_eff = VALUES(ac_eff), ledcode = VALUES(ledcode)",
             {saved.key, booked_to, consumer});
}

Entry RandomRun::lent_on_a_bill(int party, QDate date) {
    // Lent to a party, now and then to no one or to the till itself.
    const int lent_to = dice_.chance(10)   ? -dice_.between(0, 2)
                        : dice_.chance(10) ? books_.control_account("cash_ac")
                                           : party;
    Entry entry =
        books_.sale(lent_to, date).set("sale_type", 'C').calcode(dice_.one_of({' ', 'A', 'B', 'D'}));
    entry = with_lines(entry, Kind::Sale);
    if (dice_.chance(50))
        entry.scheme(dice_.between(1, 20));
    if (dice_.chance(25))
        taxed_line(entry, dice_.one_of(items_), 2, 10, 12, Kind::Sale).returned();
    if (dice_.chance(30))
        entry.charge(heads_.front(), dice_.one_of({50, -20}), charge_tax());
    if (dice_.chance(30))
        entry.charge(heads_.front(), dice_.one_of({40, -10}));
    if (dice_.chance(15))
        entry.charge(heads_.front(), dice_.one_of({30, -5}), {}, {{"not_ef_vl", 'Y'}});
    if (dice_.chance(30))
        entry.tcs(Decimal(dice_.between(1, 250)) / 100);
    // The party may pay some of it back at once, in cash or by card.
    if (dice_.chance(25))
        entry.cash(money());
    if (dice_.chance(30))
        entry.card(dice_.one_of(cards_), money());
    return dice_.chance(50) ? entry.rounded() : entry;
}

Entry RandomRun::with_note_terms(Entry entry) {
    if (dice_.chance(30))
        taxed_amount(entry, money());
    else
        entry.amount(money()).set("tax_amt", dice_.one_of({0, 18}));
    return with_returned_tcs(entry.add_less(dice_.between(-3, 3))
                                 .set("eff_amount", dice_.chance(80))
                                 .set("eff_tax_ac", dice_.chance(50)));
}

void RandomRun::vary_by_settings(const Saved& saved) {
    if (!varied_settings_)
        return;
    // A purchase names one of the customers, or its own supplier, as the seller of its goods.
    if (saved.kind == Kind::Purchase && names_sellers_ && settings_dice_.chance(30)) {
        const int seller = settings_dice_.chance(25) ? 0 : settings_dice_.one_of(customers_);
        db_.exec("UPDATE purchase SET seller_code = IF(? = 0, ledcode, ?) WHERE pno = ?",
                 {seller, seller, saved.key});
    }
    // A return of goods marked as a credit note whose note has not come yet.
    const bool goods = saved.kind == Kind::SaleReturn || saved.kind == Kind::PurchaseReturn ||
                       saved.kind == Kind::CustomerBreakage || saved.kind == Kind::DamageReturn;
    if (goods && settings_dice_.chance(10))
        db_.exec("UPDATE return1 SET cn_date = '' WHERE return_no = ? AND credit_nt = 1", {saved.key});
}

void RandomRun::set_against_a_credit_note(Entry& note, int party, Kind kind) {
    if (!note_on_note_dice_.chance(60) ||
        !db_.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? AND balmthd = 'B'", {party}))
        return;
    std::vector<Saved> credit_notes;
    for (const Kept& kept : documents_)
        if (kept.party == party && kept.saved.kind == kind && kept.saved.key != composing_note_ &&
            db_.exists("SELECT 1 FROM return1 WHERE return_no = ? AND ledcode = ? AND credit_nt = 1 AND "
                       "status <> 'X' AND amount - adj_amt >= 1",
                       {kept.saved.key, party}))
            credit_notes.push_back(kept.saved);
    if (credit_notes.empty())
        return;
    const Saved& credit_note = note_on_note_dice_.one_of(credit_notes);
    const Decimal rest =
        db_.value<Decimal>("SELECT amount - adj_amt FROM return1 WHERE return_no = ?", {credit_note.key});
    const Decimal part = std::min({rest, note.total(), Decimal(note_on_note_dice_.between(1, 50))});
    if (part > 0)
        note.settles(credit_note, part);
}

void RandomRun::store_as_other_programs(const Saved& saved) {
    if (!other_programs_)
        return;
    // A cess below nothing on a line of goods sent back; the stated amount stays, so that whatever was set
    // against the return still fits it.
    const bool to_supplier = saved.kind == Kind::PurchaseReturn || saved.kind == Kind::DamageReturn;
    if (to_supplier && other_program_dice_.chance(25)) {
        const int line =
            db_.value<int>("SELECT IFNULL(MIN(rt_rec_no), 0) FROM return2 WHERE return_no = ?", {saved.key});
        const Decimal cess = Decimal(other_program_dice_.between(1, 900)) / 100;
        if (line != 0)
            db_.exec("UPDATE return2 SET oth_chr_am = ? WHERE rt_rec_no = ?", {(-cess).std_text(), line});
    }
    // Control totals that add up to the invoice, with a deduction beside them.
    if (saved.kind == Kind::Purchase && other_program_dice_.chance(15)) {
        const Decimal less = Decimal(other_program_dice_.between(1, 2'000)) / 100;
        db_.exec("UPDATE purchase SET cntrl_box = 'Y', prd_val1 = invval + ?, less = ? WHERE pno = ?",
                 {less, less, saved.key});
    }
}

void RandomRun::raise_against_accounts(const Saved& saved) {
    if (!returns_raised_)
        return;
    // A return of its own, or the goods returned beside or inside the bill just saved.
    std::string which = "return_no = ?";
    if (saved.kind == Kind::Sale)
        which = "salepur = 'J' AND order_no = ?";
    else if (saved.kind == Kind::Purchase)
        which = "salepur = 'K' AND order_no = ?";
    else if (saved.kind != Kind::SaleReturn && saved.kind != Kind::CustomerBreakage &&
             saved.kind != Kind::ReturnInSale && saved.kind != Kind::PurchaseReturn &&
             saved.kind != Kind::DamageReturn && saved.kind != Kind::ReturnInPurchase)
        return;
    if (!raised_dice_.chance(30))
        return;
    const int against = raised_dice_.one_of(
        {customers_[0], customers_[1], suppliers_[0], suppliers_[1], heads_[0], heads_[1], bank_});
    const int claimed = raised_dice_.chance(60)
                            ? raised_dice_.one_of({db_.value<int>("SELECT claim_ac FROM ac_dbf LIMIT 1"),
                                                   bank_, customers_[2], suppliers_[1], heads_[1]})
                            : 0;
    db_.exec("UPDATE return1 SET against = ?, claim_ac = IF(salepur IN ('P', 'M'), ?, 0) WHERE " + which,
             {against, claimed, saved.key});
}

void RandomRun::mark_as_other_programs_do(const Saved& saved) {
    if (!foreign_marks_ || (saved.kind != Kind::Payment && saved.kind != Kind::Receipt))
        return;
    if (foreign_mark_dice_.chance(15))
        db_.exec("UPDATE draft SET dd_status = 'B' WHERE d_rec_no = ? AND dd_status = ''", {saved.key});
}

void RandomRun::give_another_nature(const Saved& saved) {
    if (!other_natures_ || (saved.kind != Kind::Payment && saved.kind != Kind::Receipt) ||
        !other_nature_dice_.chance(20))
        return;
    // Nor is a payment to a party kept by its balance that the run may keep bill by bill again: no report
    // but the ledger would reach it there, as it names the payer.
    if (saved.kind == Kind::Payment &&
        is_among(balance_only_, db_.value<int>("SELECT paid_to FROM draft WHERE d_rec_no = ?", {saved.key})))
        return;
    // Such a document is a receipt, whose party is its payer: a payment that its payee's splits follow
    // would leave them with no document of his.
    if (saved.kind == Kind::Payment &&
        db_.exists("SELECT 1 FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ?", {saved.key}))
        return;
    const std::vector<QString> natures{"", "R", "Z"};
    db_.exec("UPDATE draft SET dd_nature = ? WHERE d_rec_no = ?",
             {other_nature_dice_.one_of(natures), saved.key});
}

void RandomRun::date_credit_note_apart(const Saved& saved) {
    if (!credit_notes_apart_)
        return;
    const bool note = saved.kind == Kind::CompanyNote || saved.kind == Kind::PartyNote;
    const bool goods = saved.kind == Kind::SaleReturn || saved.kind == Kind::PurchaseReturn ||
                       saved.kind == Kind::CustomerBreakage || saved.kind == Kind::DamageReturn;
    if ((!note && !goods) || !credit_note_dice_.chance(25))
        return;
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const QDate day = db_.value<QDate>("SELECT date FROM return1 WHERE return_no = ?", {saved.key});
    // Those dated outside the year, some of them the carry's copies, keep their days.
    if (!day.isValid() || day < year_start_ || day > year_end)
        return;
    const QDate noted = std::clamp(day.addDays(credit_note_dice_.between(-30, 30)), year_start_, year_end);
    // A return without a credit note keeps none; a note's own date of a note is no posting day.
    db_.exec("UPDATE return1 SET cn_date = IF(credit_nt = 1 OR salepur IN ('L', 'X'), ?, cn_date) "
             "WHERE return_no = ?",
             {noted, saved.key});
    if ((saved.kind == Kind::SaleReturn || saved.kind == Kind::CustomerBreakage) &&
        credit_note_dice_.chance(20))
        db_.exec("UPDATE return1 SET eff_ac = 'N' WHERE return_no = ?", {saved.key});
}

Entry RandomRun::with_returned_tcs(Entry entry) {
    if (every_kind_ && dice_.chance(20))
        entry.tcs(Decimal(dice_.between(1, 150)) / 100);
    return entry;
}

std::string RandomRun::work_a_job_card() {
    if (!job_cards_.empty() && dice_.chance(25)) {
        const auto chosen = job_cards_.begin() + dice_.between(0, static_cast<int>(job_cards_.size()) - 1);
        const int jcid = *chosen;
        db_.exec("DELETE FROM jcard_det WHERE jcid = ?", {jcid});
        db_.exec("DELETE FROM jcard WHERE jcid = ?", {jcid});
        job_cards_.erase(chosen);
        return "deleted job card " + std::to_string(jcid);
    }
    // A card is billed to a customer's account, or to a walk-in customer by name, on its day of delivery.
    QDate taken_in = year_start_.addDays(dice_.between(0, 350));
    if (before_the_year_ && outside_dice_.chance(15))
        taken_in = year_start_.addDays(-outside_dice_.between(12, 45));
    // Taken in near the year's end and delivered, now and then, after it.
    if (after_the_year_ && after_dice_.chance(12))
        taken_in = year_start_.addYears(1).addDays(-after_dice_.between(1, 8));
    if (edge_days_ && edge_day_dice_.chance(12))
        taken_in = an_edge_day(edge_day_dice_);
    const bool gst = dice_.chance(60);
    const int number = static_cast<int>(job_cards_.size()) + dice_.between(1, 9) * 100;
    const bool to_party = dice_.chance(70);
    QString cname = to_party ? " " + QString::number(dice_.one_of(customers_)) : "Walk-in";
    if (to_party && job_cards_to_suppliers_ && job_card_supplier_dice_.chance(25))
        cname = " " + QString::number(job_card_supplier_dice_.one_of(suppliers_));
    const int jcid = insert_job_card(dice_, cname, number, taken_in, gst, [&] { return money(); });
    job_cards_.push_back(jcid);
    return "saved job card " + std::to_string(jcid);
}

int RandomRun::insert_job_card(Dice& dice, const QString& cname, int number, QDate taken_in, bool gst,
                               const std::function<Decimal()>& amount) {
    const int jcid = books_.insert("jcard", {{"cname", cname},
                                             {"jcno", number},
                                             {"jdate", taken_in},
                                             {"del_date", taken_in.addDays(dice.between(0, 10))},
                                             {"lab_blno", QString("L/%1").arg(number)},
                                             {"is_gst", gst ? 'Y' : 'N'},
                                             {"gst", gst ? 18 : 0},
                                             {"rounded", dice.chance(50) ? 'Y' : 'N'}});
    for (int lines = dice.between(1, 2); lines > 0; --lines) {
        const Decimal tax = Decimal(dice.between(0, 900)) / 100;
        books_.insert("jcard_det", {{"jcid", jcid},
                                    {"amt", amount() + 2 * tax},
                                    {"tax_amt", tax},
                                    {"cgst_amt", gst ? tax : Decimal()},
                                    {"discount", dice.one_of({0, 0, 5, 10})},
                                    {"ttype", "B"}});
    }
    return jcid;
}

Entry RandomRun::with_settlement(Entry entry, int party) {
    // With every kind of document, only payments and receipts settle bills, as their windows allow.
    if (every_kind_)
        return entry;
    // Bills, notes and the openings of the party, whichever is open or not.
    std::vector<Saved> items;
    for (const std::vector<Kept>* kept : {&openings_, &documents_})
        for (const Kept& item : *kept)
            if (item.party == party &&
                (item.saved.kind == Kind::Sale || item.saved.kind == Kind::Purchase ||
                 item.saved.kind == Kind::CompanyNote || item.saved.kind == Kind::PartyNote ||
                 item.saved.kind == Kind::OpeningBill || item.saved.kind == Kind::OpeningBalance))
                items.push_back(item.saved);
    if (items.empty() || dice_.chance(20))
        return entry;
    for (int splits = dice_.between(1, 2); splits > 0; --splits)
        entry.settles(dice_.one_of(items), dice_.between(1, 3));
    return entry;
}

Entry RandomRun::with_possible_settlement(Entry entry, int party, Kind kind, Decimal amount) {
    // What the entry window offers: the party's own bills on the other side that stand, up to the amount.
    // A receipt of a series is offered that series' bills alone, by the name their numbers begin with.
    QString series_bills;
    if (composing_series_ != 0)
        series_bills =
            std::ranges::find(series_, composing_series_, &std::pair<int, QString>::first)->second + "/%";
    std::vector<Saved> items;
    for (const Kept& kept : documents_) {
        const Saved& bill = kept.saved;
        if (kind == Kind::Receipt && bill.kind == Kind::Sale
                ? db_.exists("SELECT 1 FROM c_order WHERE order_no = ? AND ledcode = ? AND bil_status <> 'X' "
                             "AND sale_type NOT IN ('I', 'P') AND (? = '' OR bill_no LIKE ?)",
                             {bill.key, party, series_bills, series_bills})
                : kind == Kind::Payment && bill.kind == Kind::Purchase &&
                      db_.exists("SELECT 1 FROM purchase WHERE pno = ? AND ledcode = ? AND inv_stat <> 'X' "
                                 "AND inv_type NOT IN ('G', 'R')",
                                 {bill.key, party}))
            items.push_back(bill);
    }
    // Now and then it takes whatever its window lists instead; the run's other dice are thrown alike.
    Entry listed = entry;
    Decimal left = amount;
    if (!items.empty() && !dice_.chance(20))
        for (int splits = dice_.between(1, 2); splits > 0 && left > 0; --splits) {
            const Decimal part = std::min(Decimal(dice_.between(1, 3)), left);
            entry.settles(dice_.one_of(items), part);
            left -= part;
        }
    if (settle_voucher_lines_ && composing_series_ == 0 && left > 0 && voucher_dice_.chance(60))
        set_against_a_voucher_line(entry, party, kind, left, voucher_dice_);
    // A receipt of a series is offered the party's voucher lines of every series too.
    else if (settle_voucher_lines_ && composing_series_ != 0 && left > 0 && series_line_dice_.chance(40))
        set_against_a_voucher_line(entry, party, kind, left, series_line_dice_);
    if (settle_listed_ && settle_dice_.chance(35)) {
        set_against_listed_items(listed, party, kind == Kind::Receipt, amount, false, settle_dice_);
        return listed;
    }
    return entry;
}

void RandomRun::set_against_a_voucher_line(Entry& entry, int party, Kind kind, Decimal left, Dice& dice) {
    // The window lists the party's voucher lines on the other side but those of sale and purchase vouchers,
    // and to a supplier those that stand for a purchase, by what other documents leave open of them.
    const bool receipt = kind == Kind::Receipt;
    const std::vector<int> lines = db_.all<int>(
        "SELECT v.v_rec_no FROM vouchar v WHERE v.ledcode = ? AND v.cr_dr = ? AND v.transact NOT IN ('S', 'H', "
        "'I', 'E') AND (? OR v.from_other <> 'P') AND v.amount >= 3 + (SELECT COALESCE(SUM(s.amount), 0) FROM "
        "rct_det s WHERE s.sorc_type = 'V' AND s.sorc_rec = v.v_rec_no) ORDER BY v.v_rec_no",
        {party, receipt ? 'D' : 'C', receipt});
    if (lines.empty())
        return;
    entry.settles({.kind = Kind::VoucherLine, .key = dice.one_of(lines)},
                  std::min(Decimal(dice.between(1, 3)), left));
}

bool RandomRun::cancels_by_its_mark(const Saved& document) const {
    switch (document.kind) {
    case Kind::Sale:
    case Kind::Payment:
    case Kind::Receipt: return true;
    case Kind::Purchase:
        // A purchase's trigger can write no purchase, so another purchase set against it keeps its paid
        // figure though its split goes.
        return !db_.exists("SELECT 1 FROM rct_det WHERE sorc_type = 'P' AND sorc_rec = ? AND vrec_type = 'P'",
                           {document.key});
    default:
        // Nor can a note's write another note that it was set against.
        return !db_.exists("SELECT 1 FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ? AND sorc_type = 'R'",
                           {document.key});
    }
}

bool RandomRun::deletes_by_its_triggers(const Saved& document) {
    switch (document.kind) {
    case Kind::Sale:
        // The broken goods of a return inside or beside the bill are its writer's to take out.
        return !db_.exists("SELECT 1 FROM return1 WHERE order_no = ? AND salepur = 'J'", {document.key});
    case Kind::Purchase:
        // The server lets no purchase be written while one is being deleted, so what is set against the
        // lines of the vouchers that go with it is its writer's to release first.
        return !db_.exists("SELECT 1 FROM return1 WHERE order_no = ? AND salepur = 'K'", {document.key}) &&
               !db_.exists("SELECT 1 FROM purchase p JOIN vouchar v ON v.vno = p.vno AND p.vno <> 0 "
                           "WHERE p.pno = ? UNION ALL SELECT 1 FROM rev_charge WHERE pno = ?",
                           {document.key, document.key});
    case Kind::CompanyNote:
    case Kind::PartyNote:
        // Nor is a note written while one is being deleted, so what a note set against other notes is its
        // writer's to undo first.
        return !db_.exists("SELECT 1 FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ? AND sorc_type = 'R'",
                           {document.key});
    default: return false;
    }
}

void RandomRun::release_splits_against(const Saved& bill) {
    if (!every_kind_ || (bill.kind != Kind::Sale && bill.kind != Kind::Purchase))
        return;
    // A bill that is cancelled, or that an edit gives to another party or makes a stock issue or a stock
    // receipt, no longer takes what a payment or receipt set against it: that becomes the payment's or
    // receipt's advance.
    const bool sale = bill.kind == Kind::Sale;
    // The party of the settling document: a receipt's payer, a payment's payee, a note's or a voucher
    // line's own.
    const std::string settler =
        "COALESCE((SELECT IF(d.dd_nature = 'O', d.paid_to, d.paid_by) FROM draft d WHERE s.vrec_type = 'D' "
        "AND d.d_rec_no = s.v_rec_no), (SELECT r.ledcode FROM return1 r WHERE s.vrec_type = 'R' AND "
        "r.return_no = s.v_rec_no), (SELECT v.ledcode FROM vouchar v WHERE s.vrec_type = 'V' AND "
        "v.v_rec_no = s.v_rec_no))";
    const auto possible_for = [&](const std::string& party) {
        return sale ? "SELECT 1 FROM c_order c WHERE c.order_no = s.sorc_rec AND c.ledcode = " + party +
                          " AND c.bil_status <> 'X' AND c.sale_type NOT IN ('I', 'P')"
                    : "SELECT 1 FROM purchase p WHERE p.pno = s.sorc_rec AND p.ledcode = " + party +
                          " AND p.inv_stat <> 'X' AND p.inv_type NOT IN ('G', 'R')";
    };
    const std::string still_possible = possible_for(settler);
    const db::Values values{sale ? 'S' : 'P', bill.key};
    // What a purchase bought from the bill's party set against it comes off both paid figures instead, and
    // is owed on the purchase again, as a purchase keeps no advance. One set against another purchase stands
    // on that purchase's own side and paid neither, so it goes alone.
    const auto tables = sale ? std::pair{"c_order", "bsales"} : std::pair{"purchase", "bpurchase"};
    const char* key = sale ? "order_no" : "pno";
    // A bill or purchase that stands cancelled took nothing of what is set against it.
    const bool stands_cancelled =
        db_.exists(sale ? "SELECT 1 FROM c_order WHERE order_no = ? AND bil_status = 'X'"
                        : "SELECT 1 FROM purchase WHERE pno = ? AND inv_stat = 'X'",
                   {bill.key});
    for (const BoughtSplit& split : db_.all<BoughtSplit>(
             "SELECT s.rct_rec_no, s.v_rec_no, s.amount FROM rct_det s JOIN purchase b ON b.pno = s.v_rec_no "
             "WHERE s.vrec_type = 'P' AND s.sorc_type = ? AND s.sorc_rec = ? AND NOT EXISTS (" +
                 possible_for("b.ledcode") + ")",
             values)) {
        if (sale) {
            for (const char* table : {"purchase", "bpurchase"})
                db_.exec(std::string("UPDATE ") + table + " SET paid_amt = paid_amt - ? WHERE pno = ?",
                         {split.amount, split.v_rec_no});
            if (!stands_cancelled)
                for (const char* table : {tables.first, tables.second})
                    db_.exec(std::string("UPDATE ") + table + " SET paid_amt = paid_amt - ? WHERE " + key +
                                 " = ?",
                             {split.amount, bill.key});
        }
        db_.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {split.rct_rec_no});
    }
    const std::string released =
        " FROM rct_det s WHERE s.vrec_type IN ('D', 'R', 'V') AND s.sorc_type = ? AND s.sorc_rec = ? "
        "AND NOT EXISTS (" +
        still_possible + ")";
    const Decimal any = db_.value<Decimal>("SELECT COALESCE(SUM(s.amount), 0)" + released, values);
    if (any.is_zero())
        return;
    // A debit note's splits never paid what stands on its own side. The bill may already stand on another
    // party, whose own documents these splits are not.
    const Decimal amount =
        db_.value<Decimal>("SELECT COALESCE(SUM(IF(" + posting::takes_from_item("s", /*of_any_party=*/true) +
                               ", s.amount, 0)), 0)" + released,
                           values);
    db_.exec("UPDATE rct_det SET sorc_type = 'A', sorc_rec = 0 WHERE rct_rec_no IN (SELECT rct_rec_no FROM "
             "(SELECT s.rct_rec_no" +
                 released + ") chosen)",
             values);
    if (amount.is_zero() || stands_cancelled)
        return;
    // A bill's copy on side B is settled alike, as the settling of an entry window leaves it.
    for (const char* table : {tables.first, tables.second})
        db_.exec(std::string("UPDATE ") + table + " SET paid_amt = paid_amt - ? WHERE " + key + " = ?",
                 {amount, bill.key});
}

QDate RandomRun::an_edge_day(Dice& dice) const {
    const int throw_of_dice = dice.between(1, 100);
    if (throw_of_dice <= 25)
        return year_start_;
    if (throw_of_dice <= 50)
        return year_start_.addYears(1).addDays(-1);
    // The last day of a month or the first of the next, where one period of the reports ends and the next
    // begins.
    const QDate first = year_start_.addMonths(dice.between(1, 11));
    return dice.chance(50) ? first.addDays(-1) : first;
}

std::optional<std::string> RandomRun::move_a_document_between_years() {
    Dice& dice = year_move_dice_;
    // Mostly one that money was set against or that was set against something.
    const bool set = dice.chance(70);
    std::vector<const Kept*> movable;
    for (const Kept& kept : documents_) {
        const Saved& saved = kept.saved;
        const int key = saved.key;
        bool fits = false;
        bool holds_splits = false;
        switch (saved.kind) {
        case Kind::Sale:
            // Goods returned on the bill or beside it keep its day.
            fits = !db_.exists("SELECT 1 FROM return1 WHERE salepur = 'J' AND order_no = ?", {key});
            holds_splits = db_.exists("SELECT 1 FROM rct_det WHERE sorc_type = 'S' AND sorc_rec = ? OR "
                                      "vrec_type = 'S' AND v_rec_no = ?",
                                      {key, key});
            break;
        case Kind::Payment:
        case Kind::Receipt:
            fits = true;
            holds_splits = db_.exists(
                "SELECT 1 FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ? AND sorc_type <> 'A'", {key});
            break;
        case Kind::CompanyNote:
        case Kind::PartyNote:
            fits = true;
            holds_splits = db_.exists("SELECT 1 FROM rct_det WHERE sorc_type = 'R' AND sorc_rec = ? OR "
                                      "vrec_type = 'R' AND v_rec_no = ? AND sorc_type <> 'A'",
                                      {key, key});
            break;
        case Kind::Voucher:
            fits = !saved.lines.empty();
            holds_splits =
                fits && db_.exists("SELECT 1 FROM rct_det WHERE sorc_type = 'V' AND sorc_rec IN (?) OR "
                                   "vrec_type = 'V' AND v_rec_no IN (?) AND sorc_type <> 'A'",
                                   {db::list(saved.lines), db::list(saved.lines)});
            break;
        default: break;
        }
        if (fits && (!set || holds_splits))
            movable.push_back(&kept);
    }
    if (movable.empty())
        return std::nullopt;
    const Saved& saved = dice.one_of(movable)->saved;
    const QDate day = a_day_in_or_out_of_the_year(dice);
    const int mark = clear_the_balances_mark();
    switch (saved.kind) {
    case Kind::Sale:
        // A billed bill's copy on side B moves with it.
        for (const char* table : {"c_order", "bsales"})
            db_.exec(std::string("UPDATE ") + table + " SET date = ? WHERE order_no = ?", {day, saved.key});
        break;
    case Kind::Payment:
    case Kind::Receipt: db_.exec("UPDATE draft SET date = ? WHERE d_rec_no = ?", {day, saved.key}); break;
    case Kind::Voucher: db_.exec("UPDATE vouchar SET date = ? WHERE vno = ?", {day, saved.key}); break;
    default:
        // A note's own note date moves with it, where it has one.
        db_.exec("UPDATE return1 SET date = ?, cn_date = IF(cn_date = '', '', ?) WHERE return_no = ?",
                 {day, day, saved.key});
        break;
    }
    const char* named = saved.kind == Kind::Sale                                           ? "sale "
                        : saved.kind == Kind::Payment                                      ? "payment "
                        : saved.kind == Kind::Receipt                                      ? "receipt "
                        : saved.kind == Kind::Voucher                                      ? "voucher "
                        : saved.kind == Kind::CompanyNote || saved.kind == Kind::PartyNote ? "note "
                                                                                           : "document ";
    return std::string("moved ") + named + std::to_string(saved.key) + " to " + where_in_the_year(day) +
           " by a plain update" + balances_corrected_as_the_next_opening(mark);
}

QDate RandomRun::a_day_in_or_out_of_the_year(Dice& dice) const {
    const int throw_of_dice = dice.between(1, 100);
    if (throw_of_dice <= 25)
        return year_start_.addDays(-dice.between(1, 30));
    if (throw_of_dice <= 50)
        return year_start_.addYears(1).addDays(-1).addDays(dice.between(1, 30));
    if (throw_of_dice <= 75)
        return an_edge_day(dice);
    return year_start_.addDays(dice.between(0, 364));
}

std::string RandomRun::where_in_the_year(QDate day) const {
    return day.toString("dd/MM/yyyy").toStdString() + (day < year_start_ ? ", before the year,"
                                                       : day > year_start_.addYears(1).addDays(-1)
                                                           ? ", after the year,"
                                                           : ", within the year,");
}

namespace {

/// A party line of a voucher that was set against items or that other documents were set against, with the
/// line of the other side of its voucher that nothing is set against.
struct SetLine {
    int v_rec_no = 0;
    int vno = 0;
    /// What the first row of its own advance holds; 0 where it keeps none.
    Decimal advance;
    int counter = 0;
};
DB_ROW(SetLine, v_rec_no, vno, advance, counter)

} // namespace

std::optional<std::string> RandomRun::change_a_set_voucher() {
    Dice& dice = changed_voucher_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Voucher});
    if (kept.empty())
        return std::nullopt;
    const std::vector<SetLine> lines = db_.all<SetLine>(
        "SELECT v.v_rec_no, v.vno, COALESCE((SELECT a.amount FROM rct_det a WHERE a.vrec_type = "
        "'V' AND a.v_rec_no = v.v_rec_no AND a.sorc_type = 'A' ORDER BY a.rct_rec_no LIMIT 1), 0) AS advance, "
        "(SELECT MIN(c.v_rec_no) FROM vouchar c WHERE c.vno = v.vno AND UPPER(c.cr_dr) IN ('D', 'C') AND "
        "UPPER(c.cr_dr) <> UPPER(v.cr_dr) AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'V' "
        "AND s.v_rec_no = c.v_rec_no OR s.sorc_type = 'V' AND s.sorc_rec = c.v_rec_no)) AS counter "
        "FROM vouchar v WHERE v.vno IN (?) AND UPPER(v.cr_dr) IN ('D', 'C') AND (EXISTS (SELECT 1 FROM "
        "rct_det s WHERE s.vrec_type = 'V' AND s.v_rec_no = v.v_rec_no AND s.sorc_type <> 'A') OR EXISTS "
        "(SELECT 1 FROM rct_det s WHERE s.sorc_type = 'V' AND s.sorc_rec = v.v_rec_no)) ORDER BY v.v_rec_no",
        {db::list(kept)});
    if (lines.empty())
        return std::nullopt;
    const SetLine& line = dice.one_of(lines);
    const int mark = clear_the_balances_mark();
    std::string said;
    if (line.counter == 0 || dice.chance(40)) {
        const QDate year_end = year_start_.addYears(1).addDays(-1);
        const int throw_of_dice = dice.between(1, 100);
        const QDate day = throw_of_dice <= 20   ? year_start_.addDays(-dice.between(1, 30))
                          : throw_of_dice <= 40 ? year_end.addDays(dice.between(1, 30))
                          : throw_of_dice <= 70 ? an_edge_day(dice)
                                                : year_start_.addDays(dice.between(0, 364));
        db_.exec("UPDATE vouchar SET date = ? WHERE vno = ?", {day, line.vno});
        said = "moved voucher " + std::to_string(line.vno) + ", whose line " + std::to_string(line.v_rec_no) +
               " was set, to " + day.toString("dd/MM/yyyy").toStdString();
    } else {
        // Raised, or lowered by no more than its advance holds, so that its splits still make up its amount.
        Decimal by = Decimal(dice.between(100, 50'000)) / 100;
        if (line.advance > Decimal() && dice.chance(50))
            by = -std::min(by, line.advance);
        db_.exec("UPDATE vouchar SET amount = amount + ? WHERE v_rec_no IN (?, ?)",
                 {by, line.v_rec_no, line.counter});
        if (line.advance > Decimal())
            db_.exec("UPDATE rct_det SET amount = amount + ? WHERE vrec_type = 'V' AND v_rec_no = ? AND "
                     "sorc_type = 'A' ORDER BY rct_rec_no LIMIT 1",
                     {by, line.v_rec_no});
        said = std::string(by > Decimal() ? "raised" : "lowered") + " set line " +
               std::to_string(line.v_rec_no) + " of voucher " + std::to_string(line.vno) + " and line " +
               std::to_string(line.counter) + " by " + by.abs().std_text();
    }
    return said + " by a plain update" + balances_corrected_as_the_next_opening(mark);
}

std::string RandomRun::keep_or_set_money_on_account() {
    Dice& dice = later_set_dice_;
    // Money kept on account and still live is set, as its window saves it again on its day and for its
    // amount.
    std::erase_if(on_account_, [&](const Kept& kept) {
        return !db_.exists("SELECT 1 FROM draft WHERE d_rec_no = ? AND dd_status <> 'X'", {kept.saved.key});
    });
    if (!on_account_.empty() && dice.chance(50)) {
        const auto chosen = on_account_.begin() + dice.between(0, static_cast<int>(on_account_.size()) - 1);
        const Kept kept = *chosen;
        on_account_.erase(chosen);
        const bool received = kept.saved.kind == Kind::Receipt;
        const QDate day = db_.value<QDate>("SELECT date FROM draft WHERE d_rec_no = ?", {kept.saved.key});
        const Decimal amount =
            db_.value<Decimal>("SELECT amount FROM draft WHERE d_rec_no = ?", {kept.saved.key});
        Entry entry =
            received ? books_.receipt(kept.party, day, amount) : books_.payment(kept.party, day, amount);
        entry.branch(kept.branch);
        if (kept.series != 0)
            entry.set("ser_code", kept.series);
        composing_series_ = kept.series;
        set_against_listed_items(entry, kept.party, received, amount, /*with_advance=*/true, dice);
        composing_series_ = 0;
        entry.save_over(kept.saved);
        return std::string("set ") + (received ? "receipt " : "payment ") + std::to_string(kept.saved.key) +
               " of party " + std::to_string(kept.party) + ", kept on account since " +
               day.toString("dd/MM/yyyy").toStdString() + ", against the items its window lists";
    }
    const bool received = dice.chance(60);
    const std::vector<int> parties =
        db_.all<int>("SELECT ledcode FROM led_dbf WHERE ledcode IN (?) AND balmthd = 'B' ORDER BY ledcode",
                     {db::list(received ? customers_ : suppliers_)});
    if (parties.empty())
        return "kept no money on account";
    Kept kept{{received ? Kind::Receipt : Kind::Payment}};
    kept.party = dice.one_of(parties);
    kept.branch = two_branches_ ? dice.between(1, 2) : 0;
    // A receipt's window offers the series alone once they are kept.
    if (received && !series_.empty())
        kept.series = dice.one_of(series_).first;
    const QDate day = dice.chance(25) ? an_edge_day(dice) : year_start_.addDays(dice.between(0, 364));
    const Decimal amount = Decimal(dice.between(100, 300'000)) / 100;
    Entry entry =
        received ? books_.receipt(kept.party, day, amount) : books_.payment(kept.party, day, amount);
    entry.branch(kept.branch).advance(amount);
    if (kept.series != 0)
        entry.set("ser_code", kept.series);
    kept.saved = entry.save();
    on_account_.push_back(kept);
    return std::string("kept ") + (received ? "receipt " : "payment ") + std::to_string(kept.saved.key) +
           " of " + amount.std_text() + " on account";
}

void RandomRun::name_a_voucher_salesman(const Saved& saved) {
    Dice& dice = voucher_salesman_dice_;
    if (!voucher_salesmen_ || salesmen_.empty() || saved.kind != Kind::Voucher || saved.lines.empty() ||
        !dice.chance(40))
        return;
    // The lines are read first: the voucher's triggers write the accounts, which the update may not read.
    const std::vector<int> party_lines = db_.all<int>(
        "SELECT v.v_rec_no FROM vouchar v JOIN led_dbf l ON l.ledcode = v.ledcode WHERE v.vno = ? AND "
        "TRIM(l.org_group) IN (?, ?) ORDER BY v.v_rec_no",
        {saved.key, db::group::customers, db::group::suppliers});
    if (party_lines.empty())
        return;
    db_.exec("UPDATE vouchar SET rep_code = ? WHERE v_rec_no IN (?)",
             {dice.one_of(salesmen_), db::list(party_lines)});
    if (dice.chance(50))
        db_.exec("UPDATE vouchar SET dt_type = '1', sec_date = DATE_FORMAT(STR_TO_DATE(date, '%Y%m%d') + "
                 "INTERVAL ? DAY, '%Y%m%d') WHERE v_rec_no IN (?)",
                 {dice.between(0, 60), db::list(party_lines)});
}

std::string RandomRun::move_the_bank_across_groups(int account, const std::string& named) {
    const int mark = clear_the_balances_mark();
    const bool overdrawn = db_.value<QString>("SELECT TRIM(org_group) FROM led_dbf WHERE ledcode = ?",
                                              {account}) == db::group::bank_overdraft;
    const QString group = overdrawn ? db::group::bank : db::group::bank_overdraft;
    db_.exec("UPDATE led_dbf SET group_code = ?, org_group = ? WHERE ledcode = ?",
             {group, root_of(db_, group), account});
    return "moved " + named + std::to_string(account) +
           (overdrawn ? " back into the banks' group" : " into the overdrawn banks' group") +
           " by a plain update" + balances_corrected_as_the_next_opening(mark);
}

std::vector<int> RandomRun::money_kept() const {
    std::vector<int> kept = keys_of_kept({Kind::Payment, Kind::Receipt});
    for (const Saved& saved : paid_through_)
        kept.push_back(saved.key);
    return kept;
}

std::optional<std::string> RandomRun::clear_a_cheque() {
    Dice& dice = cleared_dice_;
    const std::vector<int> kept = money_kept();
    const std::vector<int> cheques =
        kept.empty()
            ? std::vector<int>{}
            : db_.all<int>("SELECT d_rec_no FROM draft WHERE d_rec_no IN (?) AND UPPER(cash_bank) IN "
                           "('Q', 'D') ORDER BY d_rec_no",
                           {db::list(kept)});
    if (cheques.empty())
        return std::nullopt;
    return clear_on_a_chosen_day(dice, dice.one_of(cheques), "money ");
}

std::string RandomRun::clear_on_a_chosen_day(Dice& dice, int cheque, const std::string& named) {
    const QDate dated = db_.value<QDate>("SELECT date FROM draft WHERE d_rec_no = ?", {cheque});
    const int throw_of_dice = dice.between(1, 100);
    QDate cleared;
    std::string when;
    if (throw_of_dice <= 35) {
        cleared = dated.addDays(dice.between(1, 25));
        when = "some days after its day";
    } else if (throw_of_dice <= 45) {
        cleared = dated;
        when = "on its day";
    } else if (throw_of_dice <= 60) {
        cleared = year_start_.addYears(1).addDays(dice.between(0, 39));
        when = "after the year's last day";
    } else if (throw_of_dice <= 75) {
        cleared = an_edge_day(dice);
        when = "on an edge day";
    } else if (throw_of_dice <= 85) {
        // As another program may store it.
        cleared = dated.addDays(-dice.between(1, 10));
        when = "before its own day";
    }
    db_.exec("UPDATE draft SET clear_date = ? WHERE d_rec_no = ?", {cleared, cheque});
    if (!cleared.isValid())
        return "took the clearing off " + named + std::to_string(cheque);
    return "cleared the cheque of " + named + std::to_string(cheque) + " " + when + ", " +
           cleared.toString("dd/MM/yyyy").toStdString();
}

std::optional<std::string> RandomRun::date_an_instrument_apart() {
    Dice& dice = instrument_date_dice_;
    const std::vector<int> kept = money_kept();
    if (kept.empty())
        return std::nullopt;
    const int money = dice.one_of(kept);
    const QDate dated = db_.value<QDate>("SELECT date FROM draft WHERE d_rec_no = ?", {money});
    const int throw_of_dice = dice.between(1, 100);
    const QDate day = throw_of_dice <= 40   ? dated.addDays(-dice.between(1, 20))
                      : throw_of_dice <= 70 ? dated.addDays(dice.between(1, 20))
                      : throw_of_dice <= 85 ? an_edge_day(dice)
                                            : QDate();
    db_.exec("UPDATE draft SET dd_date = ? WHERE d_rec_no = ?", {day, money});
    if (!day.isValid())
        return "took the instrument date off money " + std::to_string(money);
    return "gave money " + std::to_string(money) + " of " + dated.toString("dd/MM/yyyy").toStdString() +
           " the instrument date " + day.toString("dd/MM/yyyy").toStdString();
}

const std::vector<int>& RandomRun::loans() {
    if (loans_.empty()) {
        db_.exec("UPDATE ask_field SET odraft_prt_list = 1, idraft_prt_list = 1");
        loans_ = {books_.account("Partner Loan", db::group::loans),
                  books_.account("Family Loan", db::group::loans)};
    }
    return loans_;
}

std::pair<Saved, bool> RandomRun::cancel_or_delete_one_of(Dice& dice, std::vector<Saved>& documents) {
    const auto chosen = documents.begin() + dice.between(0, static_cast<int>(documents.size()) - 1);
    const Saved document = *chosen;
    documents.erase(chosen);
    // A voucher is deleted, as its window cancels none.
    const bool deleted = dice.chance(40) || document.kind == Kind::Voucher;
    if (deleted)
        books_.remove(document);
    else
        books_.cancel(document);
    return {document, deleted};
}

std::string RandomRun::cancel_or_delete_money_through(Dice& dice) {
    const auto [money, deleted] = cancel_or_delete_one_of(dice, paid_through_);
    return std::string(deleted ? "deleted " : "cancelled ") +
           (money.kind == Kind::Receipt ? "receipt " : "payment ") + std::to_string(money.key) +
           ", taken through another account";
}

std::string RandomRun::pay_through_another_account() {
    Dice& dice = through_dice_;
    loans();
    if (!paid_through_.empty() && dice.chance(25))
        return cancel_or_delete_money_through(dice);
    const bool received = dice.chance(50);
    return save_money_through(dice, received, std::nullopt);
}

std::string RandomRun::save_money_through(Dice& dice, bool received, std::optional<char> mode_given) {
    const int party = dice.one_of(received ? customers_ : suppliers_);
    int through = 0;
    std::string named;
    if (dice.chance(50)) {
        through = dice.one_of(loans_);
        named = "loan account ";
    } else {
        std::vector<int> others;
        for (const std::vector<int>* parties : {&customers_, &suppliers_})
            for (const int other : *parties)
                if (other != party)
                    others.push_back(other);
        through = dice.one_of(others);
        named = std::ranges::find(customers_, through) != customers_.end() ? "customer " : "supplier ";
    }
    // A receipt in cash goes to the till, whatever account is named, so money taken into another account
    // comes by cheque or transfer.
    const char mode = mode_given ? *mode_given
                      : received ? (dice.chance(60) ? 'Q' : 'T')
                                 : static_cast<char>(dice.one_of({'C', 'Q', 'T'}));
    const QDate day = dice.chance(20) ? an_edge_day(dice) : year_start_.addDays(dice.between(0, 364));
    const Decimal amount = Decimal(dice.between(100, 300'000)) / 100;
    Entry entry = received ? books_.receipt(party, day, amount) : books_.payment(party, day, amount);
    entry.cheque(through)
        .set("cash_bank", QString(QChar(mode)))
        .branch(two_branches_ ? dice.between(1, 2) : 0);
    // A receipt's window offers the series alone once they are kept.
    const int series = received && !series_.empty() ? dice.one_of(series_).first : 0;
    if (series != 0)
        entry.set("ser_code", series);
    composing_series_ = series;
    set_against_listed_items(entry, party, received, amount, /*with_advance=*/true, dice);
    composing_series_ = 0;
    const Saved saved = entry.save();
    paid_through_.push_back(saved);
    return std::string(received ? "took money " : "paid money ") + std::to_string(saved.key) + " of party " +
           std::to_string(party) + (received ? " into " : " through ") + named + std::to_string(through) +
           " in mode " + mode;
}

std::optional<std::string> RandomRun::move_a_goods_document_between_years() {
    Dice& dice = goods_year_move_dice_;
    // Mostly one that money was set against or that was set against something.
    const bool set = dice.chance(70);
    std::vector<const Kept*> movable;
    for (const Kept& kept : documents_) {
        const int key = kept.saved.key;
        const Kind kind = kept.saved.kind;
        bool holds_splits = false;
        if (kind == Kind::Purchase) {
            holds_splits = db_.exists(
                "SELECT 1 FROM rct_det WHERE sorc_type = 'P' AND sorc_rec = ? OR vrec_type = 'P' AND v_rec_no = ?",
                {key, key});
        } else if (kind == Kind::Sale) {
            // A sale only with goods returned on it or beside it, which another program moves with it.
            if (!db_.exists("SELECT 1 FROM return1 WHERE salepur = 'J' AND order_no = ?", {key}))
                continue;
            holds_splits = db_.exists(
                "SELECT 1 FROM rct_det WHERE sorc_type = 'S' AND sorc_rec = ? OR vrec_type = 'S' AND v_rec_no = ?",
                {key, key});
        } else if (std::ranges::find(returns_of_goods, kind) != returns_of_goods.end()) {
            holds_splits = db_.exists("SELECT 1 FROM rct_det WHERE sorc_type = 'R' AND sorc_rec = ? OR "
                                      "vrec_type = 'R' AND v_rec_no = ? AND sorc_type <> 'A'",
                                      {key, key});
        } else {
            continue;
        }
        if (!set || holds_splits)
            movable.push_back(&kept);
    }
    if (movable.empty())
        return std::nullopt;
    const Saved& saved = dice.one_of(movable)->saved;
    const QDate day = a_day_in_or_out_of_the_year(dice);
    const int balances = clear_the_balances_mark();
    const int stock = set_the_stock_mark_aside();
    std::string said;
    if (saved.kind == Kind::Purchase) {
        // Its copy on side B moves with it; the supplier's own bill date mostly too.
        const bool with_bill_date = dice.chance(70);
        for (const char* table : {"purchase", "bpurchase"})
            db_.exec(std::string("UPDATE ") + table + " SET invrcvdt = ?" +
                         (with_bill_date ? ", invsedt = ?" : "") + " WHERE pno = ?",
                     with_bill_date ? db::Values{day, day, saved.key} : db::Values{day, saved.key});
        said = "moved purchase " + std::to_string(saved.key) +
               (with_bill_date ? " and its bill date" : ", its bill date left,");
    } else if (saved.kind == Kind::Sale) {
        // Its copy on side B and the goods returned on it or beside it move with it.
        for (const char* table : {"c_order", "bsales"})
            db_.exec(std::string("UPDATE ") + table + " SET date = ? WHERE order_no = ?", {day, saved.key});
        db_.exec("UPDATE return1 SET date = ?, cn_date = IF(cn_date = '', '', ?) WHERE salepur = 'J' AND "
                 "order_no = ?",
                 {day, day, saved.key});
        said = "moved sale " + std::to_string(saved.key) + " with the goods returned on it";
    } else {
        // Its credit note's own date moves with it, where it has one.
        db_.exec("UPDATE return1 SET date = ?, cn_date = IF(cn_date = '', '', ?) WHERE return_no = ?",
                 {day, day, saved.key});
        said = "moved goods return " + std::to_string(saved.key);
    }
    said += " to " + where_in_the_year(day) + " by a plain update";
    said += balances_corrected_as_the_next_opening(balances);
    return said + corrected_as_the_next_opening(stock);
}

namespace {

/// A party line of a voucher that was set against items or that other documents were set against.
struct SetPartyLine {
    int v_rec_no = 0;
    int vno = 0;
    int ledcode = 0;
    Decimal amount;
    /// What its own splits set against items, and what they keep as its advance.
    Decimal set_amount, advance;
    /// A line of the other side of its voucher that nothing is set against, and its amount; 0 for none.
    int counter = 0;
    Decimal counter_amount;
};
DB_ROW(SetPartyLine, v_rec_no, vno, ledcode, amount, set_amount, advance, counter, counter_amount)

} // namespace

std::optional<std::string> RandomRun::change_a_set_voucher_line() {
    Dice& dice = changed_set_line_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Voucher});
    if (kept.empty())
        return std::nullopt;
    std::vector<int> parties = customers_;
    parties.insert(parties.end(), suppliers_.begin(), suppliers_.end());
    const std::string counter =
        "(SELECT MIN(c.v_rec_no) FROM vouchar c WHERE c.vno = v.vno AND UPPER(c.cr_dr) IN "
        "('D', 'C') AND UPPER(c.cr_dr) <> UPPER(v.cr_dr) AND NOT EXISTS (SELECT 1 FROM "
        "rct_det s WHERE s.vrec_type = 'V' AND s.v_rec_no = c.v_rec_no OR s.sorc_type = 'V' "
        "AND s.sorc_rec = c.v_rec_no))";
    const std::vector<SetPartyLine> lines = db_.all<SetPartyLine>(
        "SELECT v_rec_no, vno, ledcode, amount, set_amount, advance, counter, COALESCE((SELECT c.amount FROM "
        "vouchar c WHERE c.v_rec_no = counter), 0) AS counter_amount FROM (SELECT v.v_rec_no, v.vno, v.ledcode, v.amount, "
        "COALESCE((SELECT SUM(s.amount) FROM rct_det s WHERE s.vrec_type = 'V' AND s.v_rec_no = v.v_rec_no AND "
        "s.sorc_type <> 'A'), 0) AS set_amount, COALESCE((SELECT SUM(a.amount) FROM rct_det a WHERE "
        "a.vrec_type = 'V' AND a.v_rec_no = v.v_rec_no AND a.sorc_type = 'A'), 0) AS advance, COALESCE(" +
            counter +
            ", 0) AS counter FROM vouchar v WHERE v.vno IN (?) AND v.ledcode IN (?) AND UPPER(v.cr_dr) IN "
            "('D', 'C') AND (EXISTS (SELECT 1 FROM rct_det s WHERE s.vrec_type = 'V' AND s.v_rec_no = "
            "v.v_rec_no AND s.sorc_type <> 'A') OR EXISTS (SELECT 1 FROM rct_det s WHERE s.sorc_type = 'V' AND "
            "s.sorc_rec = v.v_rec_no))) l ORDER BY v_rec_no",
        {db::list(kept), db::list(parties)});
    const int throw_of_dice = dice.between(1, 100);
    std::vector<const SetPartyLine*> fitting;
    for (const SetPartyLine& line : lines)
        if (throw_of_dice <= 35 ? line.set_amount.is_zero()
            : throw_of_dice <= 70
                ? line.counter != 0
                : line.counter != 0 && line.set_amount > Decimal() && line.counter_amount >= line.amount)
            fitting.push_back(&line);
    if (fitting.empty())
        return std::nullopt;
    const SetPartyLine& line = *dice.one_of(fitting);
    const int mark = clear_the_balances_mark();
    std::string said;
    if (throw_of_dice <= 35) {
        // To another party of its group: what others set against the line stays set against it.
        const bool customer = std::ranges::find(customers_, line.ledcode) != customers_.end();
        std::vector<int> others;
        for (const int other : customer ? customers_ : suppliers_)
            if (other != line.ledcode)
                others.push_back(other);
        const int other = dice.one_of(others);
        db_.exec("UPDATE vouchar SET ledcode = ? WHERE v_rec_no = ?", {other, line.v_rec_no});
        said = "moved set line " + std::to_string(line.v_rec_no) + " of voucher " + std::to_string(line.vno) +
               " from party " + std::to_string(line.ledcode) + " to party " + std::to_string(other);
    } else if (throw_of_dice <= 70) {
        db_.exec("UPDATE vouchar SET cr_dr = IF(UPPER(cr_dr) = 'D', 'C', 'D') WHERE v_rec_no IN (?, ?)",
                 {line.v_rec_no, line.counter});
        said = "turned set line " + std::to_string(line.v_rec_no) + " of voucher " +
               std::to_string(line.vno) + " and line " + std::to_string(line.counter) + " to the other side";
    } else {
        // Below what its splits set, as much off the line of the other side, so that the voucher balances.
        const Decimal now =
            std::max((line.set_amount * dice.between(5, 95) / 100).round(2), Decimal(1) / 100);
        const Decimal by = line.amount - now;
        db_.exec("UPDATE vouchar SET amount = amount - ? WHERE v_rec_no IN (?, ?)",
                 {by, line.v_rec_no, line.counter});
        said = "lowered set line " + std::to_string(line.v_rec_no) + " of voucher " +
               std::to_string(line.vno) + " to " + now.std_text() + ", below the " +
               line.set_amount.std_text() + " its splits set, and line " + std::to_string(line.counter) +
               " by as much";
    }
    return said + " by a plain update" + balances_corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::date_a_company_note_apart() {
    Dice& dice = company_note_date_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::CompanyNote});
    const std::vector<int> notes =
        kept.empty()
            ? std::vector<int>{}
            : db_.all<int>("SELECT return_no FROM return1 WHERE return_no IN (?) AND UPPER(salepur) = "
                           "'L' ORDER BY return_no",
                           {db::list(kept)});
    if (notes.empty())
        return std::nullopt;
    const int note = dice.one_of(notes);
    const QDate dated = db_.value<QDate>("SELECT date FROM return1 WHERE return_no = ?", {note});
    const int throw_of_dice = dice.between(1, 100);
    const QDate day = throw_of_dice <= 35   ? dated.addDays(-dice.between(1, 40))
                      : throw_of_dice <= 55 ? dated.addDays(dice.between(1, 20))
                      : throw_of_dice <= 90 ? a_day_in_or_out_of_the_year(dice)
                                            : QDate();
    db_.exec("UPDATE return1 SET doc_date = ? WHERE return_no = ?", {day, note});
    if (!day.isValid())
        return "took the company's date off note " + std::to_string(note);
    return "gave note " + std::to_string(note) + " of " + dated.toString("dd/MM/yyyy").toStdString() +
           " the company's date " + where_in_the_year(day) + " as its window stores it";
}

std::optional<std::string> RandomRun::take_cash_into_another_account() {
    Dice& dice = cash_into_other_dice_;
    loans();
    // Cancelled or deleted as its window does, whichever kind took it.
    if (!paid_through_.empty() && dice.chance(20))
        return cancel_or_delete_money_through(dice);
    std::string said = save_money_through(dice, /*received=*/true, 'C');
    // As another program stores it: money in hand, beside an account that is not the till.
    db_.exec("UPDATE draft SET cash_bank1 = '2', dd_date = '' WHERE d_rec_no = ?",
             {paid_through_.back().key});
    return said + ", cash taken into that account by another program";
}

std::optional<std::string> RandomRun::move_a_sale_without_its_returns() {
    Dice& dice = sale_alone_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Sale});
    const std::vector<int> sales =
        kept.empty() ? std::vector<int>{}
                     : db_.all<int>("SELECT DISTINCT order_no FROM return1 WHERE order_no IN (?) ORDER BY 1",
                                    {db::list(kept)});
    if (sales.empty())
        return std::nullopt;
    const int sale = dice.one_of(sales);
    const QDate day = a_day_in_or_out_of_the_year(dice);
    const int balances = clear_the_balances_mark();
    const int stock = set_the_stock_mark_aside();
    for (const char* table : {"c_order", "bsales"})
        db_.exec(std::string("UPDATE ") + table + " SET date = ? WHERE order_no = ?", {day, sale});
    return "moved sale " + std::to_string(sale) + " to " + where_in_the_year(day) +
           " by a plain update, the goods returned on it or beside it left on their days" +
           balances_corrected_as_the_next_opening(balances) + corrected_as_the_next_opening(stock);
}

std::optional<std::string> RandomRun::clear_a_blank_cheque() {
    Dice& dice = blank_cleared_dice_;
    std::vector<int> kept = money_kept();
    for (const Saved& saved : loan_documents_)
        if (saved.kind != Kind::Voucher)
            kept.push_back(saved.key);
    // Cheques and drafts paid out that no document of the run stands for.
    const std::vector<int> cheques = db_.all<int>(
        "SELECT d_rec_no FROM draft WHERE dd_nature = 'O' AND UPPER(cash_bank) IN ('Q', 'D') AND "
        "d_rec_no NOT IN (?) ORDER BY d_rec_no",
        {db::list(kept.empty() ? std::vector<int>{0} : kept)});
    if (cheques.empty())
        return std::nullopt;
    const int cheque = dice.one_of(cheques);
    const bool blank = db_.value<Decimal>("SELECT amount FROM draft WHERE d_rec_no = ?", {cheque}).is_zero();
    return clear_on_a_chosen_day(dice, cheque, blank ? "blank cheque " : "cheque ");
}

std::optional<std::string> RandomRun::deal_with_a_loan() {
    Dice& dice = loan_party_dice_;
    const int loan = dice.one_of(loans());
    if (!loan_documents_.empty() && dice.chance(20)) {
        const auto [document, deleted] = cancel_or_delete_one_of(dice, loan_documents_);
        return std::string(deleted ? "deleted " : "cancelled ") + "loan document " +
               std::to_string(document.key);
    }
    const QDate day = dice.chance(20) ? an_edge_day(dice) : year_start_.addDays(dice.between(0, 364));
    const Decimal amount = Decimal(dice.between(100, 500'000)) / 100;
    const int branch = two_branches_ ? dice.between(1, 2) : 0;
    const int throw_of_dice = dice.between(1, 100);
    std::string said;
    if (throw_of_dice <= 60) {
        const bool received = throw_of_dice <= 30;
        const char mode = static_cast<char>(dice.one_of({'C', 'Q', 'T'}));
        Entry entry = received ? books_.receipt(loan, day, amount) : books_.payment(loan, day, amount);
        if (mode != 'C')
            entry.cheque(bank_).set("cash_bank", QString(QChar(mode)));
        entry.branch(branch);
        loan_documents_.push_back(entry.save());
        said = std::string(received ? "took money " : "paid money ") +
               std::to_string(loan_documents_.back().key) + (received ? " from" : " to") + " loan account " +
               std::to_string(loan) + " in mode " + mode;
    } else {
        // Against the till, the bank or a party.
        const int other = dice.one_of(
            {books_.control_account("cash_ac"), bank_, dice.one_of(customers_), dice.one_of(suppliers_)});
        const bool debit = dice.chance(50);
        Entry entry = books_.voucher(day);
        if (debit)
            entry.debit(loan, amount).credit(other, amount);
        else
            entry.credit(loan, amount).debit(other, amount);
        entry.branch(branch);
        loan_documents_.push_back(entry.save());
        said = "wrote voucher " + std::to_string(loan_documents_.back().key) +
               (debit ? " debiting" : " crediting") + " loan account " + std::to_string(loan) +
               " against account " + std::to_string(other);
    }
    return said + " on " + where_in_the_year(day);
}

namespace {

/// A document and its day.
struct DatedDocument {
    int key = 0;
    QDate day;
};
DB_ROW(DatedDocument, key, day)

} // namespace

QDate RandomRun::a_due_date(Dice& dice, QDate day) const {
    const int when = dice.between(1, 100);
    return when <= 45   ? day.addDays(dice.between(1, 60))
           : when <= 55 ? day
           : when <= 65 ? day.addDays(-dice.between(1, 20))
           : when <= 85 ? year_start_.addYears(1).addDays(dice.between(0, 60))
                        : QDate();
}

std::optional<std::string> RandomRun::give_a_due_date() {
    Dice& dice = due_date_dice_;
    const int throw_of_dice = dice.between(1, 100);
    if (throw_of_dice <= 25) {
        std::vector<int> parties = customers_;
        parties.insert(parties.end(), suppliers_.begin(), suppliers_.end());
        const int party = dice.one_of(parties);
        const int days = dice.chance(20) ? 0 : dice.between(1, 90);
        db_.exec("UPDATE led_dbf SET cr_days = ? WHERE ledcode = ?", {days, party});
        return "gave party " + std::to_string(party) + " " + std::to_string(days) + " credit days";
    }
    // A document of the kind that the throw chooses, and the column that holds its due date.
    struct Dated {
        Kind kind;
        std::string read;
        const char* update;
        const char* named;
    };
    const Dated dated =
        throw_of_dice <= 60
            ? Dated{Kind::Sale, "SELECT order_no AS `key`, date AS day FROM c_order WHERE order_no IN (?)",
                    "UPDATE c_order SET due_on = ? WHERE order_no = ?", "sale "}
        : throw_of_dice <= 85
            ? Dated{Kind::Purchase, "SELECT pno AS `key`, invrcvdt AS day FROM purchase WHERE pno IN (?)",
                    "UPDATE purchase SET due_date = ? WHERE pno = ?", "purchase "}
            : Dated{
                  Kind::Voucher,
                  "SELECT v.v_rec_no AS `key`, v.date AS day FROM vouchar v JOIN led_dbf l ON l.ledcode = v.ledcode WHERE "
                  "v.vno IN (?) AND TRIM(l.org_group) IN ('" +
                      std::string(db::group::customers) + "', '" + db::group::suppliers + "')",
                  "UPDATE vouchar SET dt_type = IF(? = '', '', '1'), sec_date = ? WHERE v_rec_no = ?",
                  "voucher line "};
    const std::vector<int> kept = keys_of_kept({dated.kind});
    const std::vector<DatedDocument> documents =
        kept.empty() ? std::vector<DatedDocument>{}
                     : db_.all<DatedDocument>(dated.read + " ORDER BY 1", {db::list(kept)});
    if (documents.empty())
        return std::nullopt;
    const auto& [key, day] = dice.one_of(documents);
    const QDate due = a_due_date(dice, day);
    if (dated.kind == Kind::Voucher)
        db_.exec(dated.update, {due, due, key});
    else
        db_.exec(dated.update, {due, key});
    // A purchase's copy on side B holds the same.
    if (dated.kind == Kind::Purchase)
        db_.exec("UPDATE bpurchase SET due_date = ? WHERE pno = ?", {due, key});
    if (dated.kind == Kind::Sale)
        db_.exec("UPDATE bsales SET due_on = ? WHERE order_no = ?", {due, key});
    if (!due.isValid())
        return "took the due date off " + std::string(dated.named) + std::to_string(key);
    return "gave " + std::string(dated.named) + std::to_string(key) + " of " +
           day.toString("dd/MM/yyyy").toStdString() + " the due date " + where_in_the_year(due) +
           " as its window stores it";
}

std::optional<std::string> RandomRun::give_a_line_a_cheque_date() {
    Dice& dice = cheque_date_dice_;
    const std::vector<int> kept = keys_of_kept({Kind::Voucher});
    const std::vector<DatedDocument> lines =
        kept.empty()
            ? std::vector<DatedDocument>{}
            : db_.all<DatedDocument>(
                  "SELECT v.v_rec_no AS `key`, v.date AS day FROM vouchar v JOIN led_dbf l ON l.ledcode = "
                  "v.ledcode WHERE v.vno IN (?) AND TRIM(l.org_group) IN (?, ?) ORDER BY 1",
                  {db::list(kept), db::group::customers, db::group::suppliers});
    if (lines.empty())
        return std::nullopt;
    const auto& [key, day] = dice.one_of(lines);
    const QDate cleared = dice.chance(20) ? QDate() : day.addDays(dice.between(1, 60));
    db_.exec("UPDATE vouchar SET dt_type = IF(? = '', '', '2'), sec_date = ? WHERE v_rec_no = ?",
             {cleared, cleared, key});
    if (!cleared.isValid())
        return "took the day of clearing off party line " + std::to_string(key);
    return "gave party line " + std::to_string(key) + " of " + day.toString("dd/MM/yyyy").toStdString() +
           " a day of clearing " + where_in_the_year(cleared);
}

std::optional<std::string> RandomRun::move_a_card_machine_to_another_bank() {
    Dice& dice = card_bank_dice_;
    if (second_bank_ == 0)
        second_bank_ = books_.bank("Second Bank");
    const int card = dice.one_of(cards_);
    const int now =
        db_.value<QString>("SELECT address1 FROM led_dbf WHERE ledcode = ?", {card}).trimmed().toInt();
    std::vector<int> others;
    for (const int bank : {bank_, second_bank_, 0})
        if (bank != now)
            others.push_back(bank);
    const int bank = dice.one_of(others);
    const int mark = clear_the_balances_mark();
    db_.exec("UPDATE led_dbf SET address1 = ? WHERE ledcode = ?",
             {bank != 0 ? QString::number(bank) : QString(), card});
    return "moved the money of card machine " + std::to_string(card) +
           (bank == 0 ? std::string(" into the machine itself") : " into bank " + std::to_string(bank)) +
           " by a plain update" + balances_corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::give_an_opening_bill_a_due_date() {
    Dice& dice = opening_due_dice_;
    const std::vector<DatedDocument> openings = db_.all<DatedDocument>(
        "SELECT o_rec_no AS `key`, STR_TO_DATE(inv_date, '%Y%m%d') AS day FROM op_date WHERE inv_date <> '' "
        "ORDER BY o_rec_no");
    if (openings.empty())
        return std::nullopt;
    const auto& [key, day] = dice.one_of(openings);
    const QDate due = a_due_date(dice, day);
    db_.exec("UPDATE op_date SET due_date = ? WHERE o_rec_no = ?", {ymd(due), key});
    if (!due.isValid())
        return "took the due date off opening bill " + std::to_string(key) + " by a plain update";
    return "gave opening bill " + std::to_string(key) + " of " + day.toString("dd/MM/yyyy").toStdString() +
           " the due date " + where_in_the_year(due) + " by a plain update";
}

std::optional<std::string> RandomRun::freeze_the_books_and_write_before() {
    Dice& dice = freeze_dice_;
    std::array columns{"all_freez_date", "payment_freez_date", "rec_freez_date"};
    const char* const column = dice.one_of(columns);
    if (dice.chance(20)) {
        db_.exec(std::string("UPDATE oth_setting SET ") + column + " = ''");
        return std::string("took the freeze off by a plain update of ") + column;
    }
    const QDate frozen = year_start_.addDays(dice.between(0, 364));
    db_.exec(std::string("UPDATE oth_setting SET ") + column + " = ?", {ymd(frozen)});
    // Money that our windows refuse on or before that day, written there by another program.
    const int loan = dice.one_of(loans());
    const QDate day = frozen.addDays(-dice.between(0, static_cast<int>(year_start_.daysTo(frozen))));
    const Decimal amount = Decimal(dice.between(100, 200'000)) / 100;
    const bool received = std::string_view(column) == "rec_freez_date" ||
                          (std::string_view(column) == "all_freez_date" && dice.chance(50));
    Entry entry = received ? books_.receipt(loan, day, amount) : books_.payment(loan, day, amount);
    entry.branch(two_branches_ ? dice.between(1, 2) : 0);
    loan_documents_.push_back(entry.save());
    return std::string("froze the books by ") + column + " through " + where_in_the_year(frozen) + ", then " +
           (received ? "took money " : "paid money ") + std::to_string(loan_documents_.back().key) +
           (received ? " from" : " to") + " loan account " + std::to_string(loan) + " on " +
           where_in_the_year(day) + " as another program";
}

std::optional<std::string> RandomRun::keep_a_loan_bill_by_bill_or_not() {
    Dice& dice = loan_bill_wise_dice_;
    const int loan = dice.one_of(loans());
    const bool bill_wise = db_.value<QString>("SELECT balmthd FROM led_dbf WHERE ledcode = ?", {loan}) == "B";
    const int mark = clear_the_balances_mark();
    db_.exec("UPDATE led_dbf SET balmthd = ? WHERE ledcode = ?", {bill_wise ? "O" : "B", loan});
    return std::string(bill_wise ? "kept loan account " + std::to_string(loan) + " bill by bill no longer"
                                 : "kept loan account " + std::to_string(loan) + " bill by bill") +
           " by a plain update" + balances_corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::book_a_purchase_of_no_account_through_a_voucher() {
    Dice& dice = no_account_voucher_dice_;
    const int code = dice.one_of({0, -1});
    const QDate day = year_start_.addDays(dice.between(0, 364));
    const Saved bought =
        books_.purchase(code, day).line(items_.front(), dice.between(1, 5), 10 * dice.between(1, 30)).save();
    const Decimal value = db_.value<Decimal>("SELECT invval FROM purchase WHERE pno = ?", {bought.key});
    Entry entry = books_.voucher(day);
    entry.credit(code, value).debit(heads_.back(), value);
    const Decimal paid = std::min(value, Decimal(10 * dice.between(0, 8)));
    if (paid > 0)
        entry.debit(code, paid).credit(books_.control_account("cash_ac"), paid);
    const int voucher = entry.save().key;
    for (const char* table : {"purchase", "bpurchase"})
        db_.exec(std::string("UPDATE ") + table + " SET vno = ? WHERE pno = ?", {voucher, bought.key});
    db_.exec("UPDATE vouchar SET transact = 'H', from_other = 'P' WHERE vno = ?", {voucher});
    return "booked purchase " + std::to_string(bought.key) + " of " + value.std_text() + " of no account (" +
           std::to_string(code) + ") through voucher " + std::to_string(voucher) + ", " + paid.std_text() +
           " of it paid from the till on the voucher, as another program";
}

std::optional<std::string> RandomRun::delete_a_party_while_its_documents_stand() {
    Dice& dice = deleted_party_dice_;
    const bool supplier = dice.chance(50);
    const QString name = QString("Gone %1").arg(++parties_deleted_);
    const int party = supplier ? books_.supplier(name) : books_.customer(name);
    const QDate year_end = year_start_.addYears(1).addDays(-1);
    const QDate day = year_start_.addDays(dice.between(0, 300));
    const auto later = [&] { return std::min(year_end, day.addDays(dice.between(0, 40))); };
    const int till = books_.control_account("cash_ac");
    const int item = items_.front();
    // The party's document, then by the dice goods back, a note, a voucher line and a cheque, each of the
    // party's side.
    struct Beside {
        std::function<void()> write;
        const char* said;
    };
    std::string made;
    std::vector<Beside> beside;
    if (supplier) {
        books_.purchase(party, day).line(item, dice.between(1, 5), 100).cash(dice.one_of({0, 0, 50})).save();
        made = "a purchase";
        beside = {
            {[&] { books_.purchase_return(party, later()).line(item, 1, 100).save(); }, ", goods sent back"},
            {[&] {
                 books_.debit_note_from(party, later(), heads_.front())
                     .amount(10 * dice.between(1, 9))
                     .save();
             },
             ", his note"},
            {[&] { books_.voucher(later()).debit(party, 40).credit(till, 40).save(); },
             ", a voucher paying him from the till"},
            {[&] { books_.payment(party, later(), 30).cheque(bank_).save(); }, ", a cheque paid to him"}};
    } else {
        books_.sale(party, day).line(item, dice.between(1, 5), 100).cash(dice.one_of({0, 0, 30})).save();
        made = "a bill";
        beside = {
            {[&] { books_.sale_return(party, later()).line(item, 1, 100).save(); }, ", goods brought back"},
            {[&] {
                 books_.credit_note_to(party, later(), heads_.front()).amount(10 * dice.between(1, 9)).save();
             },
             ", our note"},
            {[&] { books_.voucher(later()).debit(bank_, 60).credit(party, 60).save(); },
             ", his voucher line into the bank"},
            {[&] { books_.receipt(party, later(), 70).cheque(bank_).save(); }, ", his cheque into the bank"}};
    }
    for (const Beside& each : beside)
        if (dice.chance(50)) {
            each.write();
            made += each.said;
        }
    const int mark = clear_the_balances_mark();
    db_.exec("DELETE FROM led_dbf WHERE ledcode = ?", {party});
    return std::string("deleted ") + (supplier ? "supplier " : "customer ") + std::to_string(party) +
           " while " + made + " of his stood, as another program" +
           balances_corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::write_a_job_card_of_no_account() {
    Dice& dice = no_account_card_dice_;
    // A customer of its own, deleted once the card stands, or no name at all.
    const bool deleted = dice.chance(60);
    const int customer = deleted ? books_.customer(QString("Card gone %1").arg(cards_of_no_account_ + 1)) : 0;
    const QDate taken_in = year_start_.addDays(dice.between(0, 340));
    const bool gst = dice.chance(60);
    const int number = 9000 + ++cards_of_no_account_;
    const int jcid = insert_job_card(dice, deleted ? " " + QString::number(customer) : QString(), number,
                                     taken_in, gst, [&] { return Decimal(dice.between(100, 20'000)) / 100; });
    const std::string card = "job card " + std::to_string(jcid);
    if (!deleted)
        return "saved " + card + " of no name";
    const int mark = clear_the_balances_mark();
    db_.exec("DELETE FROM led_dbf WHERE ledcode = ?", {customer});
    return "saved " + card + " to customer " + std::to_string(customer) + " and deleted him while it stood" +
           balances_corrected_as_the_next_opening(mark);
}

namespace {

/// One who has no account: none, or a walk-in customer's code.
constexpr std::array no_account{0, -1, -2};

/// A line of `entry` taxed at 12% GST, or before GST at a VAT rate that `dice` chooses: of a bill's goods
/// one with an account of its own, of a return's or a note's now and then one without a row.
Entry& taxed_by(Dice& dice, bool vat_era, bool of_bills, Entry& entry, int item, int quantity, Number rate) {
    if (!vat_era)
        return entry.line(item, quantity, rate, Gst{12});
    const char* const rates[] = {"5", "12.5", "4"};
    return entry.line(item, quantity, rate, Vat{rates[dice.between(0, of_bills ? 1 : 2)]});
}

/// How the kinds of documents of no account name one of them.
std::string no_account_named(const Saved& document) {
    const std::string key = std::to_string(document.key);
    switch (document.kind) {
    case Kind::Purchase: return "purchase " + key;
    case Kind::PurchaseReturn: return "purchase return " + key;
    case Kind::DamageReturn: return "damage return " + key;
    default: return "note " + key;
    }
}

} // namespace

std::optional<std::string> RandomRun::sell_whole_boxes_of_an_item_of_no_size() {
    Dice& dice = whole_box_dice_;
    std::vector<int> unsized;
    for (const int item : items_)
        if (db_.exists("SELECT 1 FROM product1 WHERE item_code = ? AND boxsize = 0", {item}))
            unsized.push_back(item);
    if (unsized.empty() || customers_.empty())
        return std::nullopt;
    const int item = dice.one_of(unsized);
    const int boxes = dice.between(1, 3);
    Entry bill = books_.sale(dice.one_of(customers_), year_start_.addDays(dice.between(0, 360))).retail();
    taxed_by(dice, vat_era_, true, bill, item, dice.between(1, 9), Decimal(dice.between(100, 5'000)) / 100)
        .set_line("case_qnt", boxes);
    if (two_branches_)
        bill.branch(dice.between(1, 2));
    const Saved saved = bill.save();
    // The window counts the whole boxes of an item of no box size at nothing in the line's total.
    const int mark = set_the_stock_mark_aside();
    for (const char* lines : {"c_order1", "bsales1"})
        db_.exec(std::string("UPDATE ") + lines +
                     " SET boxsize = 0, tot_qnt = tot_qnt - case_qnt WHERE s_rec_no = ? AND case_qnt > 0",
                 {saved.lines.at(0)});
    return "sold " + std::to_string(boxes) + " whole boxes of item " + std::to_string(item) +
           " of no box size on retail bill " + std::to_string(saved.key) +
           ", their total counting them at nothing" + corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::send_goods_back_to_no_one() {
    Dice& dice = no_account_return_dice_;
    if (!returned_to_no_one_.empty() && dice.chance(35))
        return turn_a_document_of_no_account(dice, returned_to_no_one_);
    const int party = dice.one_of(no_account);
    const QDate date = year_start_.addDays(dice.between(0, 360));
    const bool damaged = dice.chance(30);
    Entry back = damaged ? books_.damage_return(party, date) : books_.purchase_return(party, date);
    const bool credited = dice.chance(60);
    back.set("credit_nt", credited ? 1 : 0);
    // The credit note may come some days after the goods went back.
    if (credited && dice.chance(40))
        back.set("cn_date", std::min(date.addDays(dice.between(1, 40)), year_start_.addYears(1).addDays(-1)));
    for (int lines = dice.between(1, 2); lines > 0; --lines)
        taxed_by(dice, vat_era_, false, back, dice.one_of(items_), dice.between(1, 3),
                 Decimal(dice.between(100, 20'000)) / 100);
    if (dice.chance(25))
        back.tcs(Decimal(dice.between(1, 150)) / 100);
    if (two_branches_)
        back.branch(dice.between(1, 2));
    const Saved saved = back.save();
    returned_to_no_one_.push_back(saved);
    return "sent goods back to no account " + std::to_string(party) + " in " +
           (damaged ? "damage return " : "purchase return ") + std::to_string(saved.key) +
           (credited ? ", credited" : ", not credited");
}

std::optional<std::string> RandomRun::write_a_note_of_no_account() {
    Dice& dice = no_account_note_dice_;
    const int party = dice.one_of(no_account);
    const QDate date = year_start_.addDays(dice.between(0, 360));
    const bool ours = dice.chance(50);
    const bool credit = dice.chance(50);
    const int against = dice.one_of({heads_[0], heads_[1], books_.control_account("cash_ac"), bank_});
    Entry note = ours ? (credit ? books_.credit_note_to(party, date, against)
                                : books_.debit_note_to(party, date, against))
                      : (credit ? books_.credit_note_from(party, date, against)
                                : books_.debit_note_from(party, date, against));
    const Decimal amount = Decimal(dice.between(100, 30'000)) / 100;
    if (dice.chance(35)) {
        if (vat_era_)
            note.amount(amount, Vat{std::array{"5", "12.5", "4"}[dice.between(0, 2)]});
        else
            note.amount(amount, Gst{18});
    } else {
        note.amount(amount);
    }
    if (dice.chance(25))
        note.tcs(Decimal(dice.between(1, 150)) / 100);
    if (dice.chance(25))
        note.add_less(dice.between(-3, 3));
    if (two_branches_)
        note.branch(dice.between(1, 2));
    const Saved saved = note.save();
    returned_to_no_one_.push_back(saved);
    return "wrote " + std::string(ours ? "our " : "a company's ") + (credit ? "credit" : "debit") + " note " +
           std::to_string(saved.key) + " of no account " + std::to_string(party);
}

std::optional<std::string> RandomRun::bill_no_party_on_credit() {
    Dice& dice = no_party_cash_dice_;
    // The cash figure that another program stores on a bill: none, a part of it, or all of it whatever
    // its cards paid.
    const auto cash_of = [&](Decimal total) {
        const int how = dice.between(1, 3);
        return how == 1 ? Decimal() : how == 2 ? (total * dice.between(1, 99) / 100).round(2) : total;
    };
    const auto store_cash = [&](int bill, Decimal cash) {
        for (const char* table : {"c_order", "bsales"})
            db_.exec(std::string("UPDATE ") + table +
                         " SET cash = ?, cash1 = ?, cs_cr = 'C' WHERE order_no = ?",
                     {cash, cash, bill});
    };
    const int throw_of_dice = dice.between(1, 100);
    std::string said;
    int mark = 0;
    if (throw_of_dice <= 30) {
        // A kept bill of no party given another cash figure; now and then a stock issue, a replacement or
        // cash lent, which no one owes whatever their cash column says.
        const bool owed_by_no_one = dice.chance(20);
        const auto bills =
            db_.all<int>("SELECT order_no FROM c_order WHERE ledcode <= 0 AND bil_status <> 'X' "
                         "AND (COALESCE(sale_type, '') IN ('I', 'P', 'C')) = ? ORDER BY order_no",
                         {owed_by_no_one});
        if (bills.empty())
            return std::nullopt;
        const int bill = dice.one_of(bills);
        const Decimal cash =
            cash_of(db_.value<Decimal>("SELECT total FROM c_order WHERE order_no = ?", {bill}));
        mark = clear_the_balances_mark();
        store_cash(bill, cash);
        said = "stored cash of " + cash.std_text() + " on bill " + std::to_string(bill) +
               " of no party by a plain update";
    } else if (throw_of_dice <= 55) {
        // A party's bill on credit that nothing is set against, and that no goods came back beside, given
        // to no party with the cash it holds.
        const std::vector<int> kept = keys_of_kept({Kind::Sale});
        const auto bills =
            kept.empty()
                ? std::vector<int>{}
                : db_.all<int>(
                      "SELECT order_no FROM c_order o WHERE order_no IN (?) AND ledcode > 0 AND "
                      "bil_status <> 'X' AND COALESCE(sale_type, '') IN ('', ' ', 'R') AND cash <> total "
                      "AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE (s.vrec_type = 'S' AND "
                      "s.v_rec_no = o.order_no) OR (s.sorc_type = 'S' AND s.sorc_rec = o.order_no)) "
                      "AND NOT EXISTS (SELECT 1 FROM return1 r WHERE r.salepur = 'J' AND "
                      "r.order_no = o.order_no) ORDER BY order_no",
                      {db::list(kept)});
        if (bills.empty())
            return std::nullopt;
        const int bill = dice.one_of(bills);
        const int party = dice.one_of(no_account);
        mark = clear_the_balances_mark();
        for (const char* table : {"c_order", "bsales"})
            db_.exec(std::string("UPDATE ") + table + " SET ledcode = ? WHERE order_no = ?", {party, bill});
        said = "gave bill " + std::to_string(bill) + " on credit to no party " + std::to_string(party) +
               " by a plain update";
    } else {
        const int party = dice.one_of(no_account);
        const QDate date = year_start_.addDays(dice.between(0, 360));
        Entry bill = books_.sale(party, date);
        if (dice.chance(25))
            bill.retail();
        for (int lines = dice.between(1, 2); lines > 0; --lines)
            taxed_by(dice, vat_era_, true, bill, dice.one_of(items_), dice.between(1, 4),
                     Decimal(dice.between(100, 20'000)) / 100);
        if (dice.chance(25))
            bill.charge(heads_.front(), dice.one_of({50, -20}), charge_tax());
        if (dice.chance(15))
            bill.charge(heads_.front(), dice.one_of({25, 60}), {}, {{"not_ef_vl", 'Y'}});
        if (dice.chance(20))
            bill.tcs(Decimal(dice.between(1, 250)) / 100);
        if (dice.chance(35))
            bill.card(dice.one_of(cards_), Decimal(dice.between(100, 20'000)) / 100);
        if (dice.chance(30))
            bill.unbilled();
        if (dice.chance(50))
            bill.rounded();
        if (two_branches_)
            bill.branch(dice.between(1, 2));
        mark = clear_the_balances_mark();
        // Written so at once, or saved as the window saves it and given its cash figure after.
        const bool at_once = dice.chance(50);
        Decimal cash;
        if (at_once) {
            cash = cash_of(bill.total());
            bill.set("cash", cash).set("cash1", cash).set("cs_cr", 'C');
        }
        const Saved saved = bill.save();
        if (!at_once) {
            cash = cash_of(saved.total);
            store_cash(saved.key, cash);
        }
        said = "wrote bill " + std::to_string(saved.key) + " of no party " + std::to_string(party) +
               " with cash of " + cash.std_text() + " by another program";
    }
    return said + balances_corrected_as_the_next_opening(mark);
}

std::optional<std::string> RandomRun::buy_from_no_one() {
    Dice& dice = no_account_purchase_dice_;
    if (!bought_from_no_one_.empty() && dice.chance(30))
        return turn_a_document_of_no_account(dice, bought_from_no_one_);
    const int party = dice.one_of(no_account);
    const QDate date = year_start_.addDays(dice.between(0, 360));
    Entry purchase = books_.purchase(party, date);
    for (int lines = dice.between(1, 2); lines > 0; --lines)
        taxed_by(dice, vat_era_, true, purchase, dice.one_of(items_), dice.between(1, 10),
                 Decimal(dice.between(100, 20'000)) / 100);
    if (dice.chance(25))
        purchase.charge(heads_.front(), dice.one_of({50, -20}), charge_tax());
    // Cartage paid in cash beside it, and a charge shared out over the values of its lines.
    if (dice.chance(20))
        purchase.charge(heads_.front(), dice.one_of({30, 75}), {}, {{"not_ef_vl", 'Y'}});
    if (dice.chance(15))
        purchase.charge(heads_.front(), dice.one_of({40, -15}), {}, {{"eff_vat", 'Y'}});
    if (dice.chance(20))
        purchase.tcs(Decimal(dice.between(1, 250)) / 100);
    if (dice.chance(30))
        purchase.unbilled();
    if (dice.chance(50))
        purchase.rounded();
    if (two_branches_)
        purchase.branch(dice.between(1, 2));
    // Paid in cash as its window stores it, or, as another program may, in part or not at all, written so
    // at once or after.
    std::string paid = "in cash";
    const int how = dice.between(1, 4);
    const auto part_of = [&](Decimal total) {
        return dice.chance(50) ? Decimal() : (total * dice.between(1, 99) / 100).round(2);
    };
    if (how == 1) {
        const Decimal cash = part_of(purchase.total());
        purchase.set("cash", cash);
        paid = "paid " + cash.std_text();
    }
    const Saved saved = purchase.save();
    if (how == 2) {
        const Decimal cash = part_of(saved.total);
        for (const char* table : {"purchase", "bpurchase"})
            db_.exec(std::string("UPDATE ") + table + " SET cash = ? WHERE pno = ?", {cash, saved.key});
        paid = "paid " + cash.std_text();
    }
    bought_from_no_one_.push_back(saved);
    return "bought from no account " + std::to_string(party) + " in purchase " + std::to_string(saved.key) +
           ", " + paid;
}

std::string RandomRun::turn_a_document_of_no_account(Dice& dice, std::vector<Saved>& kept) {
    const Saved document = dice.one_of(kept);
    const bool purchase = document.kind == Kind::Purchase;
    const bool note = document.kind == Kind::PartyNote || document.kind == Kind::CompanyNote;
    const std::string name = no_account_named(document);
    const int mark = clear_the_balances_mark();
    const bool cancelled =
        purchase ? db_.exists("SELECT 1 FROM purchase WHERE pno = ? AND inv_stat = 'X'", {document.key})
                 : db_.exists("SELECT 1 FROM return1 WHERE return_no = ? AND status = 'X'", {document.key});
    // Where each of its kind stands, and which of the party's own documents of that kind nothing is set
    // against.
    const char* table = purchase ? "purchase" : "return1";
    const char* key = purchase ? "pno" : "return_no";
    const char split = purchase ? 'P' : 'R';
    const auto give_to = [&](int to, int number) {
        db_.exec(std::string("UPDATE ") + table + " SET ledcode = ? WHERE " + key + " = ?", {to, number});
        if (purchase)
            db_.exec("UPDATE bpurchase SET ledcode = ? WHERE pno = ?", {to, number});
    };
    std::string said;
    const int throw_of_dice = dice.between(1, 100);
    if (cancelled && throw_of_dice <= 50) {
        make_live_by_its_mark(document);
        said = "made " + name + " of no account live again by its mark";
    } else if (!cancelled && throw_of_dice <= 35) {
        if (dice.chance(50)) {
            books_.cancel_by_its_mark(document);
            said = "cancelled " + name + " of no account by its mark";
        } else {
            cancel_as_its_window(document);
            said = "cancelled " + name + " of no account by its window";
        }
    } else if (throw_of_dice <= 70) {
        // Given to a party of its kind, and now and then back to no account.
        const std::vector<int>& parties = purchase || document.kind == Kind::PurchaseReturn ||
                                                  document.kind == Kind::DamageReturn ||
                                                  (note && dice.chance(50))
                                              ? suppliers_
                                              : customers_;
        const bool back = dice.chance(30);
        const int to = back ? dice.one_of(no_account) : dice.one_of(parties);
        give_to(to, document.key);
        said = "gave " + name + " of no account to " + (back ? "no account " : "party ") +
               std::to_string(to) + " by a plain update";
    } else {
        // One of the party's own documents of its kind, which nothing is set against and which holds no
        // goods sent back inside it, given to no account.
        const std::vector<int> own = keys_of_kept({document.kind});
        const std::string free =
            std::string("SELECT ") + key + " FROM " + table + " d WHERE " + key +
            " IN (?) AND ledcode > 0 AND NOT EXISTS (SELECT 1 FROM rct_det s WHERE (s.vrec_type = ? AND s.v_rec_no "
            "= d." +
            key + ") OR (s.sorc_type = ? AND s.sorc_rec = d." + key + "))" +
            (purchase ? " AND vno = 0 AND NOT EXISTS (SELECT 1 FROM return1 r WHERE r.salepur = 'K' AND "
                        "r.order_no = d.pno)"
                      : "") +
            " ORDER BY 1";
        const std::vector<int> candidates =
            own.empty() ? std::vector<int>{}
                        : db_.all<int>(free, {db::list(own), QString(split), QString(split)});
        if (candidates.empty())
            return "found no document of a party to give to no account" +
                   balances_corrected_as_the_next_opening(mark);
        const int number = dice.one_of(candidates);
        const int to = dice.one_of(no_account);
        give_to(to, number);
        said = "gave " + std::string(purchase ? "purchase " : "document ") + std::to_string(number) +
               " of a party to no account " + std::to_string(to) + " by a plain update";
    }
    return said + balances_corrected_as_the_next_opening(mark);
}

} // namespace samples
