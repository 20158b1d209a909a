/*
 * Holds the constant table that leads from a command's code to the screen it stands for, and the
 * lookups that read it. A row is made by one of four small factories, refined by chained setters,
 * and stored as a plain Branch when the program is compiled. find_branch picks the row by the
 * beginning of the command's code and by the row's own test, if it has one. value_of then turns an
 * argument slot of that row into a value, taken from the same command or fixed in the row. The
 * order of the rows decides between codes that begin alike, so it is part of the table's meaning.
 */
#include "dispatch/command_table.h"

#include "core/text.h"
#include "dispatch/permissions.h"

namespace dispatch {

namespace {

using enum Passed;
using Arguments = decltype(Branch::arguments);

/// Lets a row of the table name only what sets it apart.
struct Row : Branch {
    // Attaches a rule for a screen that should have one instance; rows that never call this leave
    // the member as Branch starts it. Without an argument the rule is OneInstance with its own
    // defaults, while a row such as GODOWN_ENT gives its own notice and a second text. The value
    // is wrapped in std::optional here because set deduces one type from both of its arguments,
    // and a bare OneInstance would not match the optional member.
    constexpr Row& single(OneInstance rule = {}) { return set(one_instance, std::optional(rule)); }
    // Makes the row depend on the command itself. find_branch runs the test after the code has
    // matched, and a false result sends the search on to the later rows. Rows that share a code
    // therefore go from the special to the general, the last without a test, as with the three
    // rows of RAWFIN_ITEM. The test is a plain function pointer, so a lambda that captures
    // something cannot be given.
    constexpr Row& when(bool (*test)(const Command&)) { return set(applies, test); }
    // Unlike when, this has no part in choosing the row: find_branch does not look at it, so a
    // refusal never leads to another row. The test gets the session and not the command, and
    // whoever uses the row has to run it. ITEM_TAG has both kinds on one row: asks_for_items
    // chooses between the two captions, and a_company_is_tagged is the condition that both rows
    // carry.
    constexpr Row& only_if(bool (*test)(Session&)) { return set(permitted, test); }
    // For a row whose window goes by another name than its screen: DXI has the screen "frmdxistmt"
    // and the window name "frmSaleStmt". The pointer is stored and the text is not copied, so pass
    // a string literal, which lasts as long as the table.
    constexpr Row& named_after(const char* form) { return set(window_name, form); }
    // Clears a flag where the other setters fill something in, so a row is numbered unless it says
    // otherwise. BILL_FORMAT and its two longer forms each have to say it, since rows take nothing
    // from one another.
    constexpr Row& unnumbered() { return set(is_numbered, false); }
    // Independent of the listing: DISC_SETTING and RATE_SETTING are entry rows and still ask for
    // the bar. A new row that needs it has to ask too, whichever factory makes it.
    constexpr Row& with_report_bar() { return set(has_report_bar, true); }

    // The one place where the setters write. T is deduced from the member and from the value, and
    // both must give exactly the same type; a mismatch stops the build instead of being converted
    // silently. Being constexpr, it can run while the compiler builds the table.
    template <class T>
    constexpr Row& set(T& member, T value) {
        member = value;
        // Returning the row itself is what lets the calls be chained. In the table the row is a
        // temporary, and its Branch part is copied into the array before the temporary ends. A
        // reference kept from such a chain beyond its own statement would point at a row that no
        // longer exists.
        return *this;
    }
};

// Makes a factory for one kind of row. The returned lambda keeps the listing by value, so it stays
// valid after this function has returned, and it can be called in a constant expression, which the
// constexpr table requires of everything that builds it.
constexpr auto listed_as(Listing listing) {
    // The arguments come last and may be left out, as for E_INV, whose screen is given none.
    // Otherwise their positions count: the first slot of the list is the screen's first argument,
    // and so on. BAR_CODE_GEN, for example, lists called_by before argument, where most rows that
    // pass both do the opposite.
    return [listing](const char* code, const char* name, const char* screen, Arguments arguments = {}) {
        // The inner braces fill the Branch inside the Row, by position, so they depend on the
        // order in which Branch declares its first five members. The name and the screen have the
        // same type: if those two changed places in Branch, this would still compile and swap them
        // in every row. The members not listed here keep their initial values until a setter
        // changes them.
        return Row{{code, listing, name, screen, arguments}};
    };
}

// As an example, entry("E_INV", "e-INVOICE", "FRMEINVOICE") gives a row with that code,
// Listing::entry, that name and that screen, and no arguments. Setters may follow, in any order,
// since each writes a member of its own.
constexpr auto entry = listed_as(Listing::entry);
// The listing is stated for each row and cannot be told from the code or the caption:
// REPORT_COLUMN, a setting, is a report row, while RATE_SETTING is an entry row. Moving a row from
// one factory to another changes its listing and nothing else.
constexpr auto report = listed_as(Listing::report);
// DATA_PATH is the one row made with this.
constexpr auto dialog = listed_as(Listing::dialog);
// In these rows the second text is not always a title. BKUP and RESTORE carry a sentence about
// failure there, and COR_STK and COR_BAL a request to close the open windows, so do not treat the
// name of a utility row as a caption without looking at it.
constexpr auto utility = listed_as(Listing::utility);

// Sets the notice and leaves the other members of the rule at their defaults. It is shared by
// small master screens such as MANUF_ENT, REASON and PACKING, which all open "FRMMFG_ENT" and
// differ in the number they pass.
constexpr OneInstance no_notice{.notice = ""};

// The letter is a template argument because a row stores a bare function pointer, which has no
// room for a captured value. Each letter used in the table thus becomes a function of its own,
// argument_begins<'R'> and argument_begins<'D'>.
template <char letter>
bool argument_begins(const Command& command) {
    // Letter case does not matter, and an empty text begins with no letter. For RAWFIN_ITEM, "r"
    // or "R" leads to the raw items row and "d" or "D" to the finished items row. Anything else,
    // nothing at all included, falls through to the formula row, which has no test.
    return command.argument.text().startsWith(letter, Qt::CaseInsensitive);
}

// Chooses between two rows that differ in their caption: ORD_CM_ENTRY becomes "Stockist Wise
// Order" when the flag is set and "Req. of A Company" when it is not, and OB_ADJ chooses between
// supplier and party in the same way. Both rows of a pair also pass param1 on, so the screen
// learns of the choice from its argument and not from the caption.
bool param1_is_true(const Command& command) { return command.param1.flag(); }

// Minds letter case, unlike argument_begins: "I" leads to ITEM TAGGING, while "i" and every other
// text lead to PARTY TAGGING. Both rows pass param1 on unchanged.
bool asks_for_items(const Command& command) { return command.param1.text().startsWith('I'); }

// Goes through value_of instead of reading the argument directly, so the test and the screen work
// from the same number. A result of 2 gives the FORM 20 row and any other the ordinary certificate
// row; both then pass that number to the screen. If the way argument_as_number is worked out
// changes, this choice changes with it.
bool asks_for_form_20(const Command& command) { return value_of(argument_as_number, command).number() == 2; }

// A code is found by its beginning, so of two that begin alike the longer stands first.
constexpr Branch branches[] = {
    entry("CMD_EXEC", "Command Exec", "frmcommand").unnumbered(),
    entry("DOC_PRINT", "PRINT DOCUMENTS", "frmdocprint").single(),
    report("ADR_PRN", "ADDRESS PRINTING", "frmaddressprint").unnumbered(),
    utility("CARY_DATA", " hey what u want! ", "frmcarydata", {argument}),
    utility("BKUP", " Can't Take Backup ! ", "FRMBKUP", {param1}),
    utility("RESTORE", " Can't Restore ! ", "FRMRES"),
    utility("CHK_ERROR", "", "FRMCHKERROR"),
    utility("COR_STK", " Close the open windows first ", "cor_stk"),
    utility("COR_BAL", " Close the open windows first ", "cor_bal"),
    utility("COMP_SELECT", " oof! ", "FRMSELECTCOMP"),
    report("CASHBOOK", "CASHBOOK", "FRMCASHBOOK", {argument, called_by, false})
        .single({"An Instance of Cash book is Already Running"}),
    report("JEWELARY_ISS_REC", "ISSUE RECEIPT REGISTER", "frmstkissreg").single(),
    report("JRNLBOOK", "Journal Book", "FRMCASHBOOK", {argument, called_by, true})
        .single({"An Instance of Journal book is Already Running"}),
    report("IDEA_REPORT", "STOCK REPORT", "frmStock_Report", {argument, called_by, "REPORT", 0, false, "D"}),
    report("2NDGRP_STK_REPORT", "STOCK REPORT", "frmStock_Report", {argument, called_by, "REPORT", 2}),
    report("DRUG_STOCK_REPORT", "STOCK REPORT", "frmStock_Report", {argument, called_by, "REPORT", 3}),
    report("VEH_STOCK_REPORT", "STOCK REPORT", "frmStock_Report",
           {argument, called_by, "REPORT", 0, false, "V"}),
    report("BRK_STOCK_REPORT", "STOCK REPORT", "frmStock_Report", {argument, called_by, "REPORT", 0, true}),
    report("NEG_STK_REPORT", "STOCK REPORT", "frmStock_Report", {argument, called_by, "REPORT"}),
    report("PARTY_STOCK_REPORT", "STOCK REPORT", "frmStock_Report", {argument, called_by, "REPORT", 4}),
    report("OLD_STOCK", "STOCK REPORT", "frmStock_Report", {argument, called_by, "OLD STOCK"}),
    report("STOCK_REPORT", "STOCK REPORT", "frmStock_Report", {argument, called_by, "REPORT"}),
    report("STOCK_TRIAL", "STOCK REPORT", "frmStock_Report", {argument, called_by, "TRIAL"}),
    report("ACLEDGER", "A/C LEDGER", "frmAcc_Ledger", {argument, called_by}),
    report("GST_LEDGER", "A/C LEDGER", "frmAcc_Ledger", {combined_gst_ledger, called_by}),
    report("PENDING_ORDER", "ORDER REPORT", "FRMORDERREPORT"),
    report("LIST_ORDER", "Product Order Report", "FRMAREASLSTMT", {"O"}),
    report("BANK_RECON", "Bank Reconcillation", "frmAcc_Ledger", {argument, called_by, true}),
    report("ACGRP_DETAIL", "A/C GROUP DETAIL", "FRMGRP_DET"),
    entry("STK_JRNL", "Stock Journal", "frmstkjrnl"),
    entry("OTH_RCPT", "OTHER CHARGE FROM PARTY", "FrmOthChRcpt"),
    entry("RCM_ENTRY", "RCM Expense Entry", "frmrevcharge"),
    entry("PURCHASE_ENTRY", "Purchase   ", "frmPurch_entry", {argument, called_by, param1, param2}),
    entry("GST_IN_ENTRY", "GST Inward Entry", "frmPurch_entry", {argument, called_by, param1, param2}),
    entry("SALE_ENTRY", "SALE   ", "FRMSALES", {argument, called_by, param1, param2, param3}),
    entry("E_INV", "e-INVOICE", "FRMEINVOICE"),
    entry("EWAY_BILL", "EWAYBILL GENERATION", "FRMEWAYBILLDET"),
    entry("PRODUCT_ENTRY", "Item Entry ", "FRMitem", {argument, called_by})
        .single({"An Instance of Item Entry is Already Running"}),
    entry("RAWFIN_ITEM", "RAW ITEMS CREATION", "frmitem_raw", {argument}).single().when(argument_begins<'R'>),
    entry("RAWFIN_ITEM", "FINISHED ITEM CREATION", "frmitem_raw", {argument})
        .single()
        .when(argument_begins<'D'>),
    entry("RAWFIN_ITEM", "SET RAW/FINISHED FORMULA", "frmitem_raw", {argument}).single(),
    entry("HSN_ITEM_REL", "HSN Item Relation", "frmhsn_item_relation")
        .single({"An Instance of HSN & GST Entry is Already Running"}),
    entry("HSN_ENT", "HSN Entry", "frmhsn_ent").single(),
    entry("JEWEL_ITEM", "JEWELARY ITEM ENTRY", "FRMJEWEL_ITEM").single(),
    entry("NON_INV_ITEM", "Non inventory item entry", "frmnonstockitem")
        .single({"An Instance of NON INVENTORY ITEM ENTRY is Already Running"}),
    entry("JEWELARY_ISSUE", "STOCK ISSUE", "frmstock_issue").single(),
    entry("VEH_ENTRY", "VEHCILE ENTRY", "FRMVEH_ENTRY").single(),
    entry("ORD_ALL_PRD", "SHORT LIST", "FRMSHORTLIST"),
    entry("ORD_CM_ENTRY", "Stockist Wise Order", "frmordertocompany", {argument, called_by, param1})
        .when(param1_is_true),
    entry("ORD_CM_ENTRY", "Req. of A Company", "frmordertocompany", {argument, called_by, param1}),
    report("PROFIT_REP", "Profit Report", "frmprofit_report", {argument, called_by, ""}),
    report("EXT_DL_RPT", "Extra Deal Report", "frmprofit_report", {argument, called_by, "D"}),
    entry("BILL_FORMAT_Q", "Bill Format", "frmbillformat", {"Q"}).single({.activates = false}).unnumbered(),
    entry("BILL_FORMAT_J", "Bill Format", "frmbillformat", {"J"}).single({.activates = false}).unnumbered(),
    entry("BILL_FORMAT", "Bill Format", "frmbillformat", {param1}).single({.activates = false}).unnumbered(),
    entry("VEH_FORMAT", "VEH PRINT", "frmVEHPRINT").unnumbered(),
    entry("CHQ_PRN_SETUP", "CHEQUE MAPPING", "frmchqsetup"),
    entry("BNK_CHQF_ASS", "CHEQUE FORMAT ASSIGMENT", "frmchqbank"),
    entry("DD_TO_COMPANY", "Draft to Company", "frmDraft", {argument, called_by, param1}),
    entry("BLANK_CHQ_ENTRY", "Draft to Company", "frmDraft", {-1, called_by, param1}),
    entry("DD_FROM_PARTY", "Draft From Party", "frmdraftfromparty", {argument, called_by, param1}),
    entry("MR SALES RETURN", "Sales Return", "frmSales_ret", {argument, called_by, false, true, "", param2}),
    entry("SALES RETURN(RETAIL)", "Sales Return", "frmSales_ret",
          {argument, called_by, false, false, "R", param2}),
    entry("SALES RETURN", "Sales Return", "frmSales_ret", {argument, called_by, false, false, "", param2}),
    entry("PURCH RETURN", "PURCH RETURN", "frmPurch_ret", {argument, called_by, false, param1, param2}),
    report("TCS_DEBIT_NOTE", "Collection Statment for TCS", "frmtcs_dn", {"C"}),
    report("TDS_DEBIT_NOTE", "Purchase Statement for TDS", "frmtcs_dn", {"D"}),
    entry("CN_DN_ENTRY", "CN.DN.Entry From Company", "frmCnDnFromComp_Ent",
          {argument, called_by, false, param2}),
    entry("CN_DN_TO_PARTY", "CN.DN.To Party", "frmCnDnFromComp_Ent", {argument, called_by, true, param2}),
    entry("SELF_BREAKAGE", "SELF BREAKAGE", "FRMSELFBREAK", {argument, called_by, param2}).single(),
    entry("BRK_FROM_CUST", "Breakage From Cust.", "frmSales_ret",
          {argument, called_by, true, false, false, param2}),
    entry("DAMAGE RETURN", "DAMAGE RETURN", "frmPurch_ret", {argument, called_by, true, false, param2})
        .single({"An Instance of Damage Return is Already Running"}),
    entry("VOUCHAR", "VOUCHAR", "frmVch_ent", {argument, called_by, param1}),
    entry("SINGLE_VOUCHAR", "SINGLE VOUCHAR", "frmSingleVch_ent"),
    entry("PROD_VOUCHAR", "PRODUCT VOUCHAR", "frmprod_vch", {argument, called_by}),
    entry("PARTY_CN_ADJ", "SALE CNDN ADJ.", "FRMSALE_CNDN_ADJ", {argument, called_by, true}),
    entry("DISC_SETTING", "Discount Setting", "frmDis_Set", {" "}).single().with_report_bar(),
    entry("RATE_SETTING", "Rate Setting", "frmDis_Set", {"R"}).single().with_report_bar(),
    entry("MANUF_ENT", "MANUFACTURER", "FRMMFG_ENT", {0}).single(no_notice),
    entry("REASON", "REASON", "FRMMFG_ENT", {1}).single(no_notice),
    entry("2NDIT_GROUP", "2ND ITEM GROUP", "FRMMFG_ENT", {2}).single(no_notice),
    entry("TRANSPORTER", "TRANSPORTER", "FRMMFG_ENT", {3}).single(no_notice),
    entry("PACKING", "PACKING", "FRMMFG_ENT", {5}).single(no_notice),
    entry("FINANCER", "FINANCER", "FRMMFG_ENT", {6}).single(no_notice),
    entry("DRUG", "DRUG", "FRMMFG_ENT", {7}).single(no_notice),
    entry("COMPOSITION", "COMPOSITION ENTRY", "FRMCOMPOSITION", {argument, called_by}).single(no_notice),
    entry("PROD_PROF", "PROFILE ENTRY", "FRMPROFILE").single(no_notice),
    report("GOODS_LEDGER", "GOODS LEDGER", "frmGoodsLedger", {argument, 0}),
    report("STOCK_REG", "STOCK REGISTER", "frmGoodsLedger", {argument, 1}),
    report("FREE_LEDGER", "FREE GOODS LEDGER", "frmGoodsLedger", {argument, 2}),
    report("BRK_LEDGER", "BREAKAGE GOODS LEDGER", "frmGoodsLedger", {argument, 3}),
    report("PUR_ANALYSIS", "PURCHASE TRACKING", "frmGoodsLedger", {argument, 4}),
    report("PARTY_SL_PUR", "PARTY SALE PURCHASE", "frmGoodsLedger", {argument, 5}),
    report("PRES_REG", "PRESCRIPTION REGISTER", "frmGoodsLedger", {argument, 7}),
    report("CAT_W_RPT", "CATEGORY WISE REPORT", "frmGoodsLedger", {argument, 8}),
    report("MINES_REG", "MINES REGISTER", "frmGoodsLedger", {argument, 9}),
    report("COMP_FREE_LEDGER", "COMPANY FREE LEDGER", "frmGoodsLedger", {argument, 6}),
    report("VEH_SL_RPT", "Vehicle Purchase Report", "frmvehsale_rpt", {"S"}),
    report("VEH_PUR_RPT", "Vehicle Purchase Report", "frmvehsale_rpt", {"P"}),
    report("SH_RCV_REPORT", "Short Recieved Report", "frmshortsupply"),
    report("MINES_SUMMARY", "MONTHLY SUMMARY", "frmmonth_summary"),
    report("PROD_SL_STMT", "Product Sale Statement", "FRMAREASLSTMT", {"S"}),
    report("SALE_SMR", "Agent Sale Statement", "FRMAREASLSTMT", {"L"}),
    report("PROD_CBRK_STMT", "Cust.Breakage Statement", "FRMAREASLSTMT", {"C"}),
    report("PROD_PUR_STMT", "Product Pur.Statement", "FRMAREASLSTMT", {"P"}),
    report("IMEI_RPT", "IMEI REPORT", "frmimireport", {argument}),
    report("STK_COR_RPT", "STOCK CORR.REPORT", "frmimireport", {argument}),
    report("RT_I_1112", "SALES TAX RETURN", "frmrt1_1112", {argument}).single(),
    report("RT_I_1617", "SALES TAX RETURN", "frmrt1_1617", {argument}).single(),
    report("RT_I_6PER", "SALES TAX RETURN", "frmrt1_6PER", {argument}).single(),
    report("JVAT", "SALES TAX RETURN", "frmNewRT1", {2}).single({"An Instance of JVAT is Already Running"}),
    report("TRIAL_BALANCE", "Trial Balance", "FRMtrial_bal")
        .single({"An Instance of Same is Already Running"}),
    report("GROUP_LEDGER", "Trial Balance", "FRMtrial_bal", {true})
        .single({"An Instance of Same is Already Running"}),
    report("TRADING P/L", "Trading P/L", "FRMtd_pl").single(),
    report("TALLY_EXPORT", "TALLY EXPORT", "frmtallyexport").single(),
    report("DXI_RPT", "DXI REPORT", "FRMDXI_RPT").single(),
    report("SUPPLIER_SALE", "SUPPLIER SALE", "frmsupplier_sale"),
    report("SALE_STMT", "SALE STATEMENT", "frmSaleStmt", {1, false}),
    report("G_SALE_STMT", "SALE STATEMENT", "frmSaleStmt", {1, true}),
    report("CN_ISS_REG", "C.N.ISSUED STATEMENT", "frmSaleStmt", {2, false}),
    report("G_CN_ISS_REG", "C.N.ISSUED STATEMENT", "frmSaleStmt", {2, true}),
    report("DXI", "DXI STATEMENT", "frmdxistmt", {3, false}).named_after("frmSaleStmt"),
    report("DOCTOR_RPT", "DOCTOR REPORT", "frmSaleStmt", {4, true}),
    report("G_DN_ISS_REG", "D.N.ISSUED STATEMENT", "frmSaleStmt", {5, false}),
    report("PUR_STMT", "PUR.REG.", "frmPurStmt", {1, false}),
    report("G_PUR_STMT", "PUR.REG.", "frmPurStmt", {1, true}),
    report("CN_REC_REG", "CN REGISTER", "frmPurStmt", {2, false}),
    report("G_CN_REC_REG", "CN REGISTER", "frmPurStmt", {2, true}),
    report("DN_REC_REG", "DN REGISTER", "frmPurStmt", {3, false}),
    report("G_DN_REC_REG", "DN REGISTER", "frmPurStmt", {3, true}),
    report("UNADJ_CN", "UNADJUSTED C.N.", "FRMUNADJCN")
        .single({"An Instance of Unadjusted C.N. is Already Running"}),
    report("DD_OUT_STMT", "DRAFT(O)REG", "frmDraft_IREG", {"O"})
        .single({"An Instance of Draft Outgoing Register is Already Running"}),
    report("DD_IN_STMT", "DRAFT(I)REG", "frmDraft_IREG", {"I"}).single(),
    report("CASH_PAID_REG", "CASH PAID REG.", "FRMCASHP_REG")
        .single({"An Instance of Cash Paid Register is Already Running"}),
    report("CASH_RCVD_REG", "CASH RECEIVED REG.", "FRMCASHrec_reg")
        .single({"An Instance of Cash Received Register is Already Running"}),
    entry("AC_HEAD_ENT", "PARTY", "FRMACHEAD", {called_by, param1}),
    entry("ALL_PARTY_EDT", "Party Info Edit", "FRMPARTYEDIT"),
    entry("COMP_INF", "Company Information", "frmPurSetting")
        .single({"An Instance of company edit is Already Running"})
        .only_if(company_password_is_given),
    entry("GRUP_ENT", "GROUP", "FRMGRP_ENT").single({"An Instance of Group is Already Running"}),
    entry("GRUP2_ENT", "GROUP", "FRMGRP_ENT", {true}).single({"An Instance of Group is Already Running"}),
    entry("NARR_SET_ENT", "NARRATION", "FRMNARR_SET_ENT")
        .single({"An Instance of Narration is Already Running"}),
    dialog("DATA_PATH", "", "frmdatasetting"),
    entry("MAIN_COLOR", "Entry/Edit Color", "FRMcolor_set").single(),
    report("REPORT_COLUMN", "REPORT COLUMN SETTING", "FRMRPT_FLD_ORDER").single(),
    report("CARR_RPT_P", "TRANSPORTER REPORT", "frmcarrier_rpt", {""})
        .single({"An Instance of Transporter Report is Already Running"}),
    report("CARR_RPT_S", "TRANSPORTER REPORT", "frmcarrier_rpt", {"S"})
        .single({"An Instance of Transporter Report is Already Running"}),
    report("COM_RPT", "Commission Report", "frmcomm_rpt").single(),
    report("EXP_RPT", "Expiry Report", "frmExpiry_Rpt").single(),
    report("PRICE_LIST", "Price List", "FRMPriceList").single(),
    entry("GODOWN_ENT", "GODOWN ENTRY", "FRMGODOWN_ENT")
        .single({"An Instance of Godown is Already Running", "GODOWN"}),
    entry("BILL_SER_ENT_GRP", "BILL SERIES", "FRMBILL_SER_ENT", {true})
        .single({"An Instance of Bill Series is Already Running"}),
    entry("BILL_SER_ENT", "BILL SERIES", "FRMBILL_SER_ENT", {argument})
        .single({"An Instance of Bill Series is Already Running"}),
    entry("TAX_SLAB", "TAX SLAB ENTRY", "FRMTAX_SLAB").single(),
    entry("GST_SLAB", "GST TAX SLAB ENTRY", "FRMTAX_SLAB", {true}).single(),
    entry("SMAN_RCPT_BOOK_ENT", "SALESMAN RCPT BOOK ENTRY", "FRMMR_RCPT_BOOK")
        .single({"An Instance of Salesman Receipt Book Entry is Already Running"}),
    entry("DOC_ENT", "DOCTOR", "FRMDOC_ENT").single({"An Instance of Doctor is Already Running"}),
    entry("MR_ENT", "REP.ENTRY", "FRMMR_ENT").single({"An Instance of Rep.Entry is Already Running"}),
    entry("CITY_ENT", "CITY", "FRMCITY").single({"An Instance of City is Already Running"}),
    entry("COMP_ENT", "COMPANY", "FRMCOMP_ENT", {1})
        .single({.notice = "An Instance of Company is Already Running", .letter_case = Qt::CaseSensitive}),
    entry("UNIT_ENT", "UNIT", "FRMUNIT_ENT").single({"An Instance of Unit is Already Running"}),
    report("TRANS_RPT", "Daily Transaction Report", "frmDailyTran").single(),
    entry("RATE_CONTROL", "RATE CONTROL", "FRMRATECONTROL").single(),
    entry("RATE_SLAB", "RATE CONTROL", "FRMRATECONTROL", {"S"}).single(),
    report("INV_RPT", "Invoice Tracking", "FRMPUR_INV"),
    report("REP_REPORT", "MR REPORT", "FRMMR_RPT"),
    report("DAMAGE_TO_COMP", "RETURN TO COMPANY", "FRMCNREG"),
    report("EST_RPT", "ESTIMATE REPORT", "FRMEST_RPT"),
    report("LOCK_RPT", "LOCK REPORT", "FRMLOCK_RPT"),
    report("ADV_RPT", "ADVANCE REPORT", "FRMADV_RPT"),
    entry("SALE_CERT_ENT", "FORM 20", "FRMSL_CERT", {argument_as_number}).when(asks_for_form_20),
    entry("SALE_CERT_ENT", "SALE CERTICATE ENTRY", "FRMSL_CERT", {argument_as_number}),
    report("MINV_PAYABLE", "COMPANY OUTSTANDING", "frmCOM_OUST", {1}),
    report("MBILL_RCVBLE", "PARTY OUTSTANDING", "frmCOM_OUST", {2}),
    report("SMAN_M_RCVBLE", "PARTY OUTSTANDING", "frmCOM_OUST", {2, true}),
    report("AINV_PAYABLE", "COMPANY OUTSTANDING", "FRMDUESLIST", {true, false, false}),
    report("ABILL_RCVBLE", "DUES LIST", "FRMDUESLIST", {false, false, false}),
    report("S_ABILL_RCVBLE", "DUES LIST", "FRMDUESLIST", {false, true, false}),
    report("S_BBILL_RCVBLE", "DUES LIST", "FRMDUESLIST", {false, true, true}),
    report("PYMTOUST", "PAYMENT + OUTSTANDING  ", "FRMPYMT_OUST", {"P"}),
    report("RCPTOUST", "RECEIPT + OUTSTANDING  ", "FRMPYMT_OUST", {"S"}),
    report("UNADJ_CRED", "Unadjusted(Creditors)", "FRMPYMT_OUST", {"CU"}),
    report("UNADJ_DEBT", "Unadjusted(Debtors)", "FRMPYMT_OUST", {"DU"}),
    report("PYMT_REG", "COLLECTION REGISTER", "frmPymtReg", {"P", 0}),
    report("PYMT_BILL_REG", "COLLECTION REGISTER", "frmPymtReg", {"C", 0}),
    report("SMAN_PYMT_REG", "COLLECTION REGISTER", "frmPymtReg", {"P", 1}),
    report("SMAN1_PYMT_REG", "COLLECTION REGISTER", "frmPymtReg", {"P", 2}),
    report("DUES_DATE_RPT", "DUES DATE REPORT", "FRMDUESDATE", {false}),
    entry("POTH_CHR_ENT", "OTHER CHARGES", "FRMOTHCHARGE", {"PUE"}),
    entry("SOTH_CHR_ENT", "OTHER CHARGES", "FRMOTHCHARGE", {"SLE"}),
    entry("JOTH_CHR_ENT", "OTHER CHARGES", "FRMOTHCHARGE", {"SJE"}),
    entry("OOTH_CHR_ENT", "OTHER CHARGES", "FRMOTHCHARGE", {"OTH"}),
    entry("AC_ASSIGN", "Sale Purchase A/c Setting", "frmslpurac_setting"),
    entry("GOVT_VEH_ENT", "PARTY VEHICLE", "frmpartyveh"),
    entry("OB_ADJ", "SUPPLIER OB ADJ", "FRMOB_ADJ", {param1}).when(param1_is_true),
    entry("OB_ADJ", "PARTY OB ADJ", "FRMOB_ADJ", {param1}),
    entry("ITEM_TAG", "ITEM TAGGING", "FRMITEM_TAGGING", {param1})
        .when(asks_for_items)
        .only_if(a_company_is_tagged),
    entry("ITEM_TAG", "PARTY TAGGING", "FRMITEM_TAGGING", {param1}).only_if(a_company_is_tagged),
    report("EXPENSEREPORT", "EXPENSE REPORT", "FRMEXPN_RPT", {argument, called_by}).single(),
    entry("STOCK_CORR", "STOCK EDIT", "FRMSTOCKEDIT")
        .single({"An Instance of Stock Correction is Already Running"}),
    entry("BLOCK_ENTRY", "BLOCK/PANCHAYAT", "FRMBLOCK").single(),
    entry("PDS_ENTRY", "PDS ENTRY/EDIT", "FRMPDS").single(),
    entry("TANK_ENTRY", "TANK ENTRY/EDIT", "FRMTANK").single(),
    entry("ALLOT_ENT", "ALLOTMENT ENTRY/EDIT", "FRMALLOTMENT").single(),
    entry("DELI_ENT", "SKODEL ENTRY/EDIT", "frmskodel").single(),
    entry("SKO_REC_ISS", "SKO REC.ISS.", "frmskoreciss").single(),
    entry("CASH_RCPT", "CASH RECEIPT", "frmcashrcpt").single(),
    report("LIFT_RPT", "SKO LIFTING REPORT", "frmlift_report").single(),
    report("LAPSED_RPT", "LAPSE REPORT", "frmpdslapsed").single(),
    report("TANK_RPT", "TANK REPORT", "frmtankreport").single(),
    report("GOVT_BILL", "GOVT.BILL", "frmgovtbillprn").single(),
    entry("GODOWN_TRANSFER", "GODOWN TRANSFER", "frmstock_tran", {argument, called_by}).single(),
    entry("QUOTATION", "QUOTATION  ", "frmquotation")
        .single({"An Instance of QUOTATION  is Already Running"}),
    entry("OSTOCK", "OPENING STOCK", "frmos").single({"An Instance of OPENING STOCK  is Already Running"}),
    entry("SCM_ENTRY", "SCHEME ENTRY", "frmscm_ent")
        .single({"An Instance of Scheme Entry is Already Running", "SCHEME ENTRY"})
        .named_after("FRMMAIN"),
    entry("COUPON_ENTRY", "COUPON ENTRY", "frmscm_ent", {"C"})
        .single({"An Instance of Scheme Entry is Already Running", "SCHEME ENTRY"})
        .named_after("FRMMAIN"),
    report("SCM_RPT", "SCHEME REPORT", "frmscheme_rpt"),
    report("VAT_RPT", "VAT REPORT", "FRMVAT_RPT"),
    report("LOG_RPT", "LOG REPORT", "frmtessalylog"),
    report("FREEVATLEDGER", "FREE VAT LEDGER", "frmfreevatledger"),
    entry("VAN_ENTRY", "VAN ENTRY", "frmvan_entry"),
    entry("SER_ACT", "SERVICE ACTION", "frmseraction").single(),
    entry("BRANCH", "BRANCH", "frmserprob", {"B"}).single(),
    entry("SER_PROB", "SERVICE PROBLEMS", "frmserprob", {"P"}).single(),
    entry("SER_TYPE", "SERVICE TYPE", "frmserprob", {"T"}).single(),
    entry("RACK", "RACK", "frmserprob", {"R"}).single(),
    entry("PROD_TYPE", "PRODUCT TYPE", "frmserprob", {"X"}).single(),
    entry("SER_BOY1", "SER BOY1", "frmserviceemp", {"S1"}).single(),
    entry("SER_BOY2", "SER BOY2", "frmserviceemp", {"S2"}).single(),
    entry("JOB_CARD", "JOB CARD", "frmjcard", {argument}).single(),
    entry("INV_IMPORT_XL_CSV", "PURCHASE IMPORT(XLS/CSV)", "frmimportfile_asn")
        .single({"An Instance of IMPORT PURCHASE is Already Running"}),
    entry("INV_IMP_MAPPING", "PUR.IMPORT MAPPING", "frmimportall")
        .single({"An Instance of Import Mapping is Already Running"}),
    entry("INV_IMPORT", "PURCHASE IMPORT", "frminv_imp_2ndcomp")
        .single({"An Instance of Invoice Import is Already Running"}),
    entry("OTH_PARTY_INV_IMPORT", "PURCHASE IMPORT", "FRMPURIMPORT", {"", argument})
        .single({"An Instance of IMPORT PURCHASE is Already Running"}),
    entry("3RD_PARTY_INV_IMPORT", "PURCHASE IMPORT", "FRMPURIMPORT", {"", argument})
        .single({"An Instance of IMPORT PURCHASE is Already Running"}),
    entry("OTH_PARTY_WEBINV_IMPORT", "WEB INV IMPORT", "frmbillmail").single(),
    report("LAB_BILL", "LABOUR BILL REPORT", "frmlabourbill_rpt").single(),
    report("PERFORM_RPT", "PERFORMANCE REPORT", "frmperformancerpt").single(),
    report("RAK_REG", "RAKHTI REGISTER", "frmrakhti_register", {"R"}).single(),
    report("CHH_REG", "CHHUTTI REGISTER", "frmrakhti_register", {"C"}).single(),
    report("CHH_REP", "RAKHTI REPORT", "frmrakhti_report").single(),
    entry("RPROD_ENT", "RAKHTI PRODUCT", "frmrakhtiprod")
        .single({"An Instance of Rakhti Product  is Already Running"}),
    entry("RAKHTI", "RAKHTI ENTRY", "frmrakhti").single({"An Instance of Rakhti Entry  is Already Running"}),
    entry("CHHUTTI", "CHHUTTI ENTRY", "frmchhutti")
        .single({"An Instance of CHHUTTI Entry  is Already Running"}),
    report("MEM_TREE", "MEMBER TREE", "frmmembertree")
        .single({"An Instance of Member Report is Already Running"}),
    report("KEY_SEARCH", "KEY SEARCH", "frmkeysearch").single(),
    report("PEXP_RPT", "PUR.EXP.REPORT", "frmpurexp_rpt")
        .single({"An Instance of Pur.Expense is Already Running"}),
    report("INTR_CALC", "Interest Calculation", "frmintcal").single(),
    report("REM_RPT", "REMARK STATEMENT", "frmremark_rpt")
        .single({"An Instance of Remark Report is Already Running"}),
    report("D8", "FORM D VIII", "frmd8").single(),
    report("SER_RPT", "SERVICE REPORT", "frmservicereport").single(),
    report("SER_DUE", "SERVICE DUE DATE REPORT", "frmservice_due_date").single(),
    entry("ORD_BOOKING", "ORDER BOOKING", "frmorderbooking")
        .single({"An Instance of Order Booking is Already Running"}),
    report("IT_DEAL_DISC", "ITEM DISCOUNT REPORT", "frmitemdiscrpt")
        .single({"An Instance of Item Deal/Disc.Report is Already Running"}),
    report("PURCHASE_DEAL", "PURCHASE DEAL REPORT", "frmitemdiscrpt", {"", "DEAL"}).single(),
    report("SUPLIER_W_BRK", "SUPPLIER WISE DAMAGE RCVD", "frmsupplierreturns"),
    report("COMP_W_BRK", "COMPANY WISE DAMAGE RCVD", "frmsupplierreturns", {true}),
    report("BLANK_CHQ_REPORT", "BLANK CHQ REPORT", "frmblankchq"),
    report("BAR_CODE_GEN", "BAR CODE GENERATOR", "frmcreate_barcode", {called_by, argument})
        .single({"An Instance of Bar Code Gen. is Already Running"}),
    entry("GROUP_LED", "PARTY GROUP ASSINGMENT", "frmgroup_led", {"P"})
        .single({"A PARTY GROUP ASSIGNMENT is Already Running"}),
    entry("ITEM_SMS", "ITEM SMS", "frmgroup_led", {"S"}).single({"A ITEM SMS is Already Running"}),
    report("IMMV_STOCK", "IMMOVABLE STOCK REPORT", "frmimmov_rpt", {1}),
    report("OVER_STK", "OVERSTOCK REPORT", "frmimmov_rpt", {2}),
    report("CONV_STK", "STOCK CONVERSION REPORT", "frmstkconvrpt"),
    entry("PARTY_COMP_ASSIGN", "PARTY COMP ASSIGN", "frmpartycompassign"),
    report("PYMT_ADJ", "PAYMENT ADJUSTMENT", "frmpayadjust", {false}),
    report("MILK_RPT", "DAILY SALE & A/c REPORT", "frmmilkrpt"),
    report("GSTR1_3B_REC", "GSTR1 vs GSTR3B vs Books", "frmgstr1_3bmatch"),
    report("GSTR1", "GSTR-1", "frmgstreturn"),
    report("GSTR-2", "GSTR-2", "frmgstr2"),
    report("GSTR-3B", "GSTR-3B", "frmgstr3b"),
    report("GSTR-4", "GSTR-4", "frmgstr4"),
    report("GSTR9", "GSTR-9", "frmgstr9"),
    report("GSTR2_INV_REC", "GSTR-2 INV RECONC.", "frmgstr2matchnew"),
    report("AR_PYMT_ADJ", "AREA WISE ADJUSTMENT", "frmpayadjust", {true}),
    entry("COMP_CONTACT", "COMPANY CONTACT", "frmcompany_contact")
        .single({"An Instance of Company Contacts is Already Running"}),
    entry("ADD_CONTACTS", "CONTACT LIST", "frmcontact")
        .single({"An Instance of Creating Contacts is Already Running"}),
    report("PRT_PERF_RPT", "PARTY SALE PERFORMANCE REPORT", "frmparty_sale_age_anl")
        .single({"An Instance of This Program is Already Running"}),
    report("PROD_DIFF_IN_PURCH", "Product Diff.in Purcahse", "frmpurdiffrpt")
        .single({"An Instance of This Program is Already Running"}),
    report("AVG_PYMT_PRD", "Average Payment Period Report", "frmavpymtprd")
        .single({"An Instance of This Program is Already Running"}),
    report("CESS_STMT", "Cess Statement", "frmcessstmt")
        .single({"An Instance of This Program is Already Running"}),
    entry("SWIPE_MACHINE", "SWIPE MACHINE", "frmswipeoption")
        .single({"An Instance of Creating Swipe Machine is Already Running"}),
    entry("COPY_VCH", "VOUCHAR COPY", "frmcopyvch").single(),
    entry("BILL_DISP_ENT", "Bill Dispatch Entry", "frmbilldispatch")
        .single({"An Instance of Bill Dispatch is Already Running"}),
    report("BILL_DISP_REPORT", "Bill Dispatch Report", "frmdispatch_report")
        .single({"An Instance of This Program is Already Running"}),
    report("GOODS_TAKEN_OUT_RPT", "Bill Dispatch Summary", "frmdispatchempsum")
        .single({"An Instance of This Program is Already Running"}),
    report("AIOCD_SETTING", "AIOCD Setting", "frmaiocd"),
    report("IQVIA_SETTING", "IQVIA SETTING", "frmiqvia"),
};

// Fetches the part of the command that a slot names. The rows are constants and know nothing of
// the command at hand, so they hold just the name of the part, and the value is looked up here
// when it is wanted.
Argument passed_value(Passed passed, const Command& command) {
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // an enumerator added to Passed without a line here. Without its own case, a new enumerator
    // would give an empty Argument.
    switch (passed) {
    case argument: return command.argument;
    case argument_as_number:
        // Adds the argument's own number to the one at the start of its text, so that a caller may
        // supply either. The sum equals the number meant as long as one of the two parts is 0:
        // with 0 from number() and 2 from the text it is 0 + 2 = 2, the value that
        // asks_for_form_20 looks for.
        return command.argument.number() + leading_number(command.argument.text()).to_int();
    case called_by: return command.called_by;
    case param1: return command.param1;
    case param2: return command.param2;
    case param3: return command.param3;
    }
    // Reached when the value is none of the enumerators handled above. It also gives the function
    // a result on every path.
    return {};
}

} // namespace

// A view of the array itself, in table order, without a copy; the array lasts as long as the
// program, so the view does too. A code is not a unique key in it: RAWFIN_ITEM stands in three
// rows and OB_ADJ in two, so a caller that lists the commands meets such codes more than once.
std::span<const Branch> command_table() { return branches; }

// Returns the first row whose code begins the command's code, whatever the letter case, and whose
// test, if any, agrees. What follows the row's code in the command is ignored, which is why the
// order matters: were "SALES RETURN" placed before "SALES RETURN(RETAIL)", the retail command
// would stop at the plain row and lose its "R" argument. The same holds for GSTR1_3B_REC before
// GSTR1 and DXI_RPT before DXI. The pointer leads into the constant table, so the caller must not
// free it.
const Branch* find_branch(const Command& command) {
    // The code is compared before the test is run, so a test sees only commands whose code fits
    // its row. The match is at the beginning alone: "DRUG_STOCK_REPORT" does not find the row
    // "STOCK_REPORT", but it would find "DRUG" if that row came first. An empty code in a row
    // would match every command and hide all the rows after it.
    for (const Branch& branch : branches)
        if (command.code.startsWith(branch.code, Qt::CaseInsensitive) &&
            (!branch.applies || branch.applies(command)))
            return &branch;
    // No row fits, as for an unknown or an empty code, and the caller has to check for this. A
    // failed test alone does not lead here with the present rows, because each code that has rows
    // with a test also has a last row without one.
    return nullptr;
}

// Gives the value for one slot of a row. In CASHBOOK the slots are argument, called_by and false:
// the first two are read from the command, and the third is false whatever the command holds.
// JRNLBOOK opens the same screen with true in that place, which is how one screen serves two
// commands. An unused slot gives an empty Argument.
Argument value_of(const Slot& slot, const Command& command) {
    // std::visit needs the same result type for every alternative, so the lambda states Argument
    // outright. That also gives the bare braces below a type to build, and lets each constant be
    // converted on return.
    return std::visit(
        [&]<class Held>(Held held) -> Argument {
            // Decided by type at compile time, so each alternative compiles just its own branch;
            // with an ordinary if, passed_value would have to accept a bool or a text as well.
            // Passed needs its own branch, because its enumerators name a part of the command and
            // are not values to hand on. The last branch takes all other types as they are, so a
            // type added to Slot must convert to Argument by itself or get a branch here.
            if constexpr (std::same_as<Held, Passed>)
                return passed_value(held, command);
            else if constexpr (std::same_as<Held, std::monostate>)
                return {};
            else
                return held;
        },
        slot);
}

} // namespace dispatch
