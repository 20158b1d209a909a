#pragma once

#include "core/case_size.h"
#include "core/decimal.h"

#include <QDate>

namespace stock {

/// The quantities and values of a batch, or their sums.
///
/// `op` is opening and `cl` closing; `pur` bought, `rcvd` taken in on a stock receipt, `trnsit` in transit;
/// `sl` sold, `iss` issued; `s_ret` and `p_ret` sale and purchase returns; `b_ret` and `s_brk` self breakage.
/// `befo` counts what moved before the period. Quantities are packs, and with a trailing 2 counted cases.
struct Figures {
    Decimal op_qnt, op_qnt2, cl_qnt, cl_qnt2;
    Decimal pur_befo, pur_befo2, pur_qnt, pur_qnt2, rcvd_qnt, rcvd_qnt2, trnsit_qnt;
    Decimal sl_befo, sl_befo2, sl_qnt, sl_qnt2, iss_qnt, iss_qnt2, free_qnt;
    Decimal s_ret_befo, s_ret_befo2, s_ret_qnt, s_ret_qnt2, p_ret_befo, p_ret_befo2, p_ret_qnt, p_ret_qnt2;
    Decimal b_ret_befo, b_ret_befo2, s_brk_qnt, s_brk_qnt2;
    Decimal stk_in_bef, stk_in, stk_out; ///< transfers between godowns
    Decimal op_value, cl_value, pur_value, trnsit_val, sl_value, s_ret_val, p_ret_val, s_brk_val;

    /// All that came in within the period, and all that went out.
    Decimal inward() const { return pur_qnt + rcvd_qnt + s_ret_qnt + stk_in; }
    Decimal outward() const { return sl_qnt + iss_qnt + p_ret_qnt + s_brk_qnt + stk_out; }

    Figures& operator+=(const Figures& other);
    /// Rounds every figure.
    void round(int decimals);
};

/// One of the figures, for tables of columns.
using Figure = Decimal Figures::*;

/// An item and the list entry through which it came into the statement.
struct ItemInfo {
    int item_code = 0;
    QString prod_code, item_name, packsize, upc, barcode;
    int under2 = 0; ///< its second group
    bool hidden = false;
    int compcode = 0;
    QString compname;
};

/// What a batch is known by. Purchase lines that agree in all of it are one batch to the reader.
struct BatchInfo {
    QString batch;
    QString exp_dt; ///< "mm/yyyy" or "dd/mm/yy"
    Decimal mrp;
    bool incl_tax = false;
    /// The size by which the row's goods are shown in cases and loose units: one pack to a case unless the
    /// statement counts cases.
    CaseSize casesize;

    QDate invrcvdt;
    QDate last_sale;
    Decimal flat_rate; ///< the cost per unit
};

/// One purchase line with all that has happened to it.
struct BatchRow : ItemInfo, BatchInfo, Figures {
    int p_rec_no = 0;
    int godown_no = 0;
    Decimal wh_sl_rate;
    bool expired = false; ///< on the first day of the period
    /// Received in another branch than the statement's, on side A alone, or after the period, and kept at
    /// nothing received.
    bool received_elsewhere = false;
    /// Received here, but after the period: its goods are not in it yet, while a godown move that drew on
    /// them before they came counts on its day, as a sale drawn on them does.
    bool came_later = false;
    /// Received on this side in another branch than the statement's: real goods of the company, which a
    /// godown move of this branch may have drawn on or brought into.
    bool of_another_branch = false;
    int br_code = 0; ///< of its receipt
    /// Of another tax rate, GST rate or kind of VAT than the statement's: counted as the whole statement
    /// counts it, so that a godown move between it and a batch of the statement's counts in both, and left
    /// out at the end.
    bool not_chosen = false;
    /// What its line received short, in packs and in fixed cases, which its figures leave out.
    Decimal shortage, shortage2;
    /// Goods taken back in loose units, whose taxes are shared over their loose units too.
    bool taxes_over_loose = false;
};

/// A quantity as whole cases and the units left over.
struct CaseSplit {
    Decimal cases;
    Decimal loose;
    /// "      2.005" for two cases and five units; empty on a row that has none.
    QString text;
};

/// The quantities of a row that are also shown in cases.
struct CaseSplits {
    CaseSplit op, cl, pur, rcvd, trnsit, sl, iss;
};

/// The kinds of row, in the order in which they stand within a company.
enum class DataType : char { Header = 'A', Goods = 'B', Total = 'D' };
/// The kinds of a row of goods, in the order in which they stand within an item.
enum class PrdType : char { None = ' ', Batch = 'A', Item = 'B' };

/// A row of the finished statement. Header and total rows name their company or group in `item_name`.
struct StatementRow : ItemInfo, BatchInfo, Figures {
    DataType data_type = DataType::Goods;
    PrdType prd_type = PrdType::Batch;
    QString first_com; ///< the group's name
    CaseSplits in_cases;

    // Item rows
    int prd_cnt = 0; ///< its batch rows
    QString location;
    Decimal over_stock; ///< the closing stock beyond the period's net sales
    Decimal ov_st_val;

    // The batch statement, after `color_set`
    int prd_pos = 0;  ///< the position among the item's rows
    int data_col = 0; ///< 1 and 2 by turns from item to item
    /// The closing stock of its batches, each at its own cost and none below nothing, as the statement's
    /// closing value counts them at cost.
    Decimal cl_cost;

    /// What stands in the batch column.
    QString batch_caption() const { return prd_type == PrdType::Item ? "All batches" : batch; }
    /// The stock on the shelves: without what is in transit.
    Decimal phys_qnt() const { return cl_qnt - trnsit_qnt; }
    Decimal phys_val() const { return cl_value - trnsit_val; }
};

/// A company's totals. Those of a main company include its divisions'.
struct CompanyTotal : Figures {
    int item_code = 0;
    QString item_name;
    bool main_comp = false;
};

/// A batch with stock that has been neither sold nor received for too long.
struct ImmovableRow : ItemInfo {
    QString batch, exp_dt;
    Decimal mrp, cl_qnt;
    Decimal cl_value; ///< at cost
    QDate last_sale;  ///< the eve of the year when it was never sold
    QDate pur_date;
    bool expired = false;
    int lock_days = 0; ///< since the last sale
};

} // namespace stock
