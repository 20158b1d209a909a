/*
 * Holds the fixed list of company tables that a backup can take and flattens it into catalogue
 * rows. The list is kept as groups, each with its tables inside it, so that a description, a kind
 * of data and the sale and purchase marks are written once and apply to the group's tables unless
 * a table says otherwise. `backup_catalogue` walks groups and tables in the order written, settles
 * those defaults and numbers the rows as it goes. The order of the entries is therefore data:
 * moving one changes the record numbers of the rows after it.
 */
#include "admin/backup.h"

namespace admin {
namespace {

/// One table of a group.
struct Table {
    const char* name;
    const char* description = nullptr; ///< null: the group's own
    // A table may differ from its group: `munit` is 'M' in group 27, which is 'T'. Since the
    // fields are filled by position, `chq_bank` passes 0 here only to reach `listed` and still
    // inherits its group's 'T'.
    char data_type = 0;                ///< 0: the group's own
    // Becomes `show_it`. An unlisted table still gets a row, ticked like the others.
    bool listed = true;
};

/// A group of the catalogue, with the tables that it holds in record order.
struct Group {
    // The numbers have gaps (6 is followed by 10), so a group can't be found by using its `fid` as
    // an index.
    int fid;
    const char* description;
    char data_type;
    // Independent of `purchase`: a group may belong to both, as 1 does, or to neither, as 20 does.
    bool sale;
    bool purchase;
    // The first entry matters: its row comes first in record order, and so decides the tick of the
    // group.
    std::vector<Table> tables;
};

// Takes description and kind from the group. An unlisted table with a description of its own, such
// as `ac_dbf`, is written out in full instead.
Table hidden(const char* name) { return {name, nullptr, 0, false}; }

/// The groups that stand for one table each, of transactions unless marked.
Group single(int fid, const char* table, const char* description, char data_type = 'T') {
    // Both marks are false here, so a group of one table that belongs to sale or purchase, such as
    // 24, has to be written out in full.
    return {fid, description, data_type, false, false, {{table}}};
}

const std::vector<Group>& groups() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Group> all{
        {1, "Product", 'M', true, true, {{"Product1"}, hidden("prod_prof"), hidden("prod_pack")}},
        {2, "Party", 'M', true, true, {{"Led_dbf"}, hidden("tax_slab")}},
        {3, "Purchase #1", 'T', false, true, {{"purchase"}, hidden("purch1"), hidden("purch2")}},
        {4, "Purchase #2", 'T', false, true, {{"Bpurchase"}, hidden("Bpurch1")}},
        {5,
         "Challan",
         'T',
         true,
         false,
         {{"C_ORDER"}, hidden("C_ORDER1"), hidden("C_ORDER2"), hidden("C_ORDER3")}},
        {6, "Sale", 'T', true, false, {{"BSALES"}, hidden("BSALES1")}},
        single(10, "DRAFT", "Draft"),
        {11, "Vouchar", 'T', false, true, {{"VOUCHAR"}}},
        single(12, "rct_det", "Adjustments"),
        {13, "Goods Return #1", 'T', true, true, {{"return1"}, hidden("return2")}},
        {20, "Order", 'T', false, false, {{"order1"}, hidden("order2")}},
        {23, "Narration", 'T', true, true, {{"NARRATION"}}},
        {24, "City", 'M', true, true, {{"CITY"}}},
        single(25, "l_y_stk", "Last Year Stock"),
        {26, "Manufacturers", 'M', false, true, {{"MFG"}}},
        {27, "Op Date", 'T', false, false, {{"op_date"}, {"munit", "Units", 'M'}}},
        {28, "Groups", 'M', false, false, {{"t_group"}, {"CARRIER", "Transporters"}}},
        {29, "Godowns", 'M', false, false, {{"Godown"}, {"narr_set", "Predefine Narrations"}}},
        single(30, "gud_tran", "Goods Transfers"),
        {31, "Other Informations", 'T', true, true, {{"oth_info"}}},
        single(32, "sl_type", "Sale Types", 'M'),
        single(33, "bil_form", "Bill Formats", 'M'),
        single(35, "PARTY_DIS", "Party Discounts"),
        single(36, "RT_SLAB", "Rate Slab"),
        single(37, "sl_cert", "Sale Certificate"),
        single(38, "shortage", "Shortage"),
        single(39, "Dxi", "D XI Register"),
        {41,
         "Sko Detail",
         'T',
         false,
         false,
         {{"TNK_CHRT"}, hidden("TANK_DIP"), hidden("TANK"), hidden("SK_DEL_D"), hidden("SK_AL_DB")}},
        {47,
         "Company Info.",
         'M',
         false,
         false,
         {{"compinfo"},
          {"ac_dbf", "Company A/c File", 'T', false},
          {"ask_field", "Company Ask Setting", 'T', false},
          {"user", "User"}}},
        {48, "Other Setting", 'M', false, false, {hidden("Pur_ent_setting"), hidden("rpt_fld_order")}},
        {49,
         "Color File",
         'M',
         false,
         false,
         {{"back_color"}, hidden("fore_color"), hidden("rpt_back_color"), hidden("rpt_fore_color")}},
        {51, "Vat Effect", 'T', true, true, {{"vat_eff"}}},
        {52, "Stk Effect", 'T', true, true, {{"Stk_eff"}, {"quotation", "Quotation"}}},
        single(53, "conv_stk", "Conv_stk"),
        single(54, "TESSALYLOG", "TESSALYLOG"),
        single(55, "L_Y_FILE", "L_Y_FILE"),
        single(56, "JCARD", "JCARD"),
        single(57, "JCARD_DET", "JCARD_DET"),
        single(58, "BOOKING", "BOOKING"),
        single(59, "BOOKING1", "BOOKING1"),
        single(60, "rakhti", "RAKHTI"),
        single(61, "BATCH_FILE", "BATCH FILE"),
        single(62, "OTH_CHARGE", "OTH_CHARGE"),
        single(63, "C_ORDER4", "C_ORDER4"),
        single(64, "PURCH4", "PURCH4"),
        single(65, "COMPOSITION", "COMPOSITION"),
        single(66, "ADJUSTMENT", "ADJUSTMENT"),
        single(67, "BRANCH", "BRANCH"),
        single(68, "CLAIM1", "CLAIM#1"),
        single(69, "CLAIM2", "CLAIM#2"),
        single(70, "CONTACTS", "CONTACTS"),
        single(71, "GEN_MASTER", "General Master"),
        single(72, "GROUP_LED", "GROUP LEDGER"),
        single(73, "OTH_SETTING", "OTHER SETTING"),
        single(74, "HSN", "HSN"),
        {75, "Non Inventory Item", 'T', false, false, {{"ITEM"}, {"STOCK_ISSUE", "STOCK ISSUE"}}},
        single(76, "PROD_JEWEL", "Jewelery Product"),
        single(77, "PURCH_JEWEL", "Jewelery Purchase"),
        single(78, "REV_CHARGE", "Rev.Charge#1"),
        single(79, "REV_CHARGE1", "Rev.Charge#2"),
        single(80, "SMSLIST", "SMS LIST"),
        single(81, "STOCKEDIT", "STOCK CORRECTION"),
        single(82, "STATE", "STATE"),
        single(83, "SHIP_ADR", "SHIP_ADR"),
        single(84, "MR_RCPT_BOOK", "MR_RCPT_BOOK"),
        {85, "Payment Mode", 'T', false, false, {{"PYMT_MODE"}, {"IMPFORMAT", "Invoice Import Format"}}},
        single(86, "RTL_SALE", "Retail Sale"),
        single(87, "CONSUMER", "CONSUMBER"),
        {88, "Cheque Format", 'T', false, false, {{"chqformat"}, {"chq_bank", "Cheque Bank Rel", 0, false}}},
        single(89, "Than_detail", "Than Details"),
        single(90, "delete_log", "Delete log"),
        {91, "Bilty", 'T', false, false, {{"bilty_nakal"}, {"bilty", "bilty", 0, false}}},
        single(92, "BATCH_STOCK", "Batch Stock"),
        {93, "Item Formula", 'T', false, false, {{"itemformula"}, {"tcs_dn", "TCS D.N."}}},
        single(94, "einvoice", "e-Invoice"),
    };
    return all;
}

} // namespace

// Each call builds a new vector, so ticks changed in one catalogue don't show in another.
std::vector<CatalogueRow> backup_catalogue() {
    std::vector<CatalogueRow> rows;
    for (const Group& group : groups()) {
        // Must stay a reference: `first` compares addresses, and a copy would never match the
        // group's front element.
        for (const Table& table : group.tables) {
            // In a group of several kinds of stock effect only its first table belongs to sale and purchase.
            const bool first = &table == &group.tables.front();
            // In group 52 `Stk_eff` keeps both marks and `quotation` gets neither; in group 13
            // `return2` shares both with `return1`.
            const bool flagged = group.fid != 52 || first;
            // `ticked` isn't named, so it keeps its default of true. `record` is the size before
            // the row is added, counting from 0 across groups: `Product1` gets 0, `prod_pack` 2
            // and `Led_dbf`, the first of the next group, 3.
            rows.push_back({.fid = group.fid,
                            .fname = table.name,
                            .fdesc = table.description ? table.description : group.description,
                            .data_type = table.data_type ? table.data_type : group.data_type,
                            .show_it = table.listed,
                            .sale_file = group.sale && flagged,
                            .pur_file = group.purchase && flagged,
                            .record = static_cast<int>(rows.size())});
        }
    }
    return rows;
}

} // namespace admin
