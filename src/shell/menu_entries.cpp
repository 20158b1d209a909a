/*
 * Builds the main menu's two fixed lists of entries, one for an open company and one for when
 * there is none, and tells which commands wait for open windows to close. Each list is made on its
 * first use and stays unchanged from then on. An entry that more than one of these places needs is
 * a named constant, so that its command code is written once. The order of the full list counts,
 * as `update_menu_template` numbers the rows by their place in the list it is given.
 */
#include "shell/menu_entries.h"

namespace shell {
namespace {

// The menus' letters are the only ones that an open window lets through with Alt: C, M, T, R, O, W and X.
constexpr auto company = "&Company";
constexpr auto masters = "&Masters";
constexpr auto transactions = "&Transactions";
// The slash nests the menus: this one is Accounts inside Reports. The six constants under Reports
// begin with the same text, and their own letters differ: A, O, S, G, L and T.
constexpr auto accounts = "&Reports/&Accounts";
constexpr auto outstanding = "&Reports/&Outstanding";
constexpr auto stock = "&Reports/&Stock";
constexpr auto goods = "&Reports/&Goods Ledgers";
// The l is marked because S already opens Stock in this menu.
constexpr auto sales = "&Reports/Sa&les and Purchases";
constexpr auto statutory = "&Reports/&Tax and Transport";
// The o is marked because T already opens Transactions.
constexpr auto tools = "T&ools";

const MenuEntry select_company{company, "&Select Company", "COMP_SELECT"};
// The empty braces hold the place of the hotkey. Without them "ADMIN" would become the hotkey, and
// the entry would be open to everyone.
const MenuEntry restore{company, "&Restore", "RESTORE", {}, for_administrator};
// Named for `waits_for_open_windows`, which compares its command; the list without a company does
// not offer it.
const MenuEntry new_company{company, "New &Company", "frmcreate_comp", {}, for_administrator};
const MenuEntry clear_data{company, "C&lear Data", "frmcleardata", {}, for_administrator};
const MenuEntry calculator{tools, "C&alculator", "FRMCALC", "F10"};
const MenuEntry settings{tools, "&Settings", "DATA_PATH", "F4"};
const MenuEntry remote_support{tools, "&Remote Support", "START_TEAMVIEWER"};

} // namespace

// Compares the command code alone, with no regard to the argument, so two entries of one command
// get the same answer. Letter case counts: "frmcleardata" gives true, "FRMCLEARDATA" and "BKUP"
// give false.
bool waits_for_open_windows(const QString& prog_name) {
    return prog_name == year_change || prog_name == new_company.prog_name ||
           prog_name == clear_data.prog_name;
}

// A command and its argument must stand here only once as a pair, since `update_menu_template`
// finds rows by both. "CARY_DATA" may stand twice because one entry has no argument and the other
// has "D", which makes their actions "CARY_DATA" and "CARY_DATA_D". A new caption keeps the row,
// but a new command code or argument makes a new entry: each user with a menu gets it, even one
// from whom the old entry was taken, and the old row goes with any caption of the user's own.
const std::vector<MenuEntry>& menu_entries() {
    // Copies the constants above on the first call, so that call must come after they are
    // initialised, not from the initialiser of a global in another file.
    static const std::vector<MenuEntry> entries{
        select_company,
        {company, "Change Financial &Year", year_change, "F2"},
        {company, "&New Financial Year", "CARY_DATA", {}, for_administrator},
        {company, "Carry &Data Again", "CARY_DATA", {}, for_administrator, "D"},
        {company, "&Backup", "BKUP"},
        restore,
        new_company,
        clear_data,
        {company, "New &User", "SETPASS_NEW", {}, for_administrator},
        {company, "Change &Password", "SETPASS_EDIT", {}, for_administrator},

        {masters, "&Account Heads and Parties", "AC_HEAD_ENT"},
        {masters, "Account &Groups", "GRUP_ENT"},
        {masters, "&Party Groups", "GRUP2_ENT"},
        {masters, "Ci&ties and Areas", "CITY_ENT"},
        {masters, "&Doctors", "DOC_ENT"},
        {masters, "Salesman R&eceipt Books", "SMAN_RCPT_BOOK_ENT"},
        {masters, "&Items", "PRODUCT_ENTRY"},
        {masters, "&Companies", "COMP_ENT"},
        {masters, "Di&scount Setting", "DISC_SETTING"},
        {masters, "&Rate Setting", "RATE_SETTING"},
        {masters, "G&odowns", "GODOWN_ENT"},
        {masters, "&Bill Series", "BILL_SER_ENT"},
        {masters, "C&heque Mapping", "CHQ_PRN_SETUP"},
        {masters, "Cheque &Format of Banks", "BNK_CHQF_ASS"},
        {masters, "Bill Series by Second Gro&up", "BILL_SER_ENT_GRP"},

        {transactions, "&Voucher", "VOUCHAR"},
        {transactions, "&Dated Vouchers", "SINGLE_VOUCHAR"},
        {transactions, "&Expense and Income Vouchers", "PROD_VOUCHAR"},
        {transactions, "&Payment to Supplier", "DD_TO_COMPANY"},
        {transactions, "Blank Cheque Entry", "BLANK_CHQ_ENTRY"},
        {transactions, "&Receipt from Party", "DD_FROM_PARTY"},
        {transactions, "Note from &Company", "CN_DN_ENTRY"},
        {transactions, "&Note to Party", "CN_DN_TO_PARTY"},
        {transactions, "&Import from Tagged Company", "INV_IMPORT"},
        {transactions, "E&xport to Tagged Company", "frmexportdata"},
        {transactions, "&Mailed Bills", "OTH_PARTY_WEBINV_IMPORT"},
        {transactions, "Prin&t Documents", "DOC_PRINT"},
        {transactions, "&Quotation", "QUOTATION"},
        {transactions, "&Other Charge from Party", "OTH_RCPT"},

        {accounts, "Account &Ledger", "ACLEDGER"},
        {accounts, "&GST Ledger", "GST_LEDGER"},
        {accounts, "&Bank Reconciliation", "BANK_RECON"},
        {accounts, "&Trial Balance", "TRIAL_BALANCE"},
        {accounts, "&Cash Book", "CASHBOOK"},
        {accounts, "&Journal Book", "JRNLBOOK"},
        {accounts, "&Day Book", "TRANS_RPT"},
        {accounts, "Cash &Paid Register", "CASH_PAID_REG"},
        {accounts, "Cash &Received Register", "CASH_RCVD_REG"},
        {accounts, "&Outgoing Drafts", "DD_OUT_STMT"},
        {accounts, "&Incoming Drafts", "DD_IN_STMT"},
        {accounts, "Blank Che&ques", "BLANK_CHQ_REPORT"},
        {accounts, "&Expenses", "EXPENSEREPORT"},

        {outstanding, "Bills &Receivable", "MBILL_RCVBLE"},
        {outstanding, "Bills Receivable by &Salesman", "SMAN_M_RCVBLE"},
        {outstanding, "Bills &Payable", "MINV_PAYABLE"},
        {outstanding, "&Dues List", "ABILL_RCVBLE"},
        {outstanding, "Dues List by Sales&man", "S_ABILL_RCVBLE"},
        {outstanding, "&Bill-wise Dues by Salesman", "S_BBILL_RCVBLE"},
        {outstanding, "Dues &to Suppliers", "AINV_PAYABLE"},
        {outstanding, "Purchase Bills by D&ue Date", "DUES_DATE_RPT"},
        {outstanding, "&Advances", "ADV_RPT"},
        {outstanding, "&Interest Calculation", "INTR_CALC"},
        {outstanding, "Party's Bi&lls", "frmpartybills"},

        {stock, "&Stock Statement", "STOCK_REPORT"},
        {stock, "Stock Tria&l", "STOCK_TRIAL"},
        {stock, "&Group Wise Stock", "2NDGRP_STK_REPORT"},
        {stock, "&Finished Goods Stock", "IDEA_REPORT"},
        {stock, "&Negative Stock", "NEG_STK_REPORT"},
        {stock, "&Breakage Stock", "BRK_STOCK_REPORT"},
        {stock, "Ol&d Stock", "OLD_STOCK"},
        {stock, "Stock as a &Plain List", "DRUG_STOCK_REPORT"},
        {stock, "Stock Without &Conversions", "PARTY_STOCK_REPORT"},
        {stock, "&Vehicle Stock", "VEH_STOCK_REPORT"},
        {stock, "&Expiry", "EXP_RPT"},
        {stock, "Es&timates", "EST_RPT"},
        {stock, "&Immovable Stock", "IMMV_STOCK"},
        {stock, "&Overstock", "OVER_STK"},
        {stock, "&Returns to Company", "DAMAGE_TO_COMP"},

        {goods, "&Goods Ledger", "GOODS_LEDGER"},
        {goods, "&Stock Register", "STOCK_REG"},
        {goods, "&Free Goods Ledger", "FREE_LEDGER"},
        {goods, "&Breakage Ledger", "BRK_LEDGER"},
        {goods, "Purchase &Tracking", "PUR_ANALYSIS"},
        {goods, "&Party Sale and Purchase", "PARTY_SL_PUR"},
        {goods, "P&rescription Register", "PRES_REG"},
        {goods, "&Category Report", "CAT_W_RPT"},
        {goods, "&Mines Register", "MINES_REG"},
        {goods, "Free Ledger Company &Wise", "COMP_FREE_LEDGER"},

        {sales, "Product &Sale Statement", "PROD_SL_STMT"},
        {sales, "&Agent Sale Statement", "SALE_SMR"},
        {sales, "Customer &Breakage Statement", "PROD_CBRK_STMT"},
        {sales, "Product &Purchase Statement", "PROD_PUR_STMT"},
        {sales, "Product &Order Report", "LIST_ORDER"},

        {statutory, "Transporter Report, &Purchases", "CARR_RPT_P"},
        {statutory, "Transporter Report, &Sales", "CARR_RPT_S"},
        {statutory, "&VAT on Free Goods", "FREEVATLEDGER"},
        {statutory, "Form D V&III", "D8"},
        {statutory, "D&XI Register", "DXI_RPT"},
        {statutory, "Form D XI &Declarations", "DXI"},

        calculator,
        settings,
        {tools, "&Colours", "MAIN_COLOR"},
        {tools, "&Bill Formats", "BILL_FORMAT"},
        {tools, "&Quotation Formats", "BILL_FORMAT_Q"},
        {tools, "&Job Card Formats", "BILL_FORMAT_J"},
        {tools, "Bill &Printing Style", "frmbillprntype"},
        {tools, "Correct S&tock", "COR_STK", {}, for_administrator},
        {tools, "Correct Ba&lances", "COR_BAL", {}, for_administrator},
        {tools, "&Database Upkeep", "FRMUPKEEP", {}, for_administrator},
        {tools, "Check for &Update", "CHECK_UPDATE", {}, for_administrator},
        remote_support,
    };
    // The list lives until the program ends, so a caller may hold on to the reference.
    return entries;
}

// Backup is written out here instead of shared, because the full list offers the same command to
// everyone. This list must not be given to `update_menu_template`, which would delete from each
// user's menu whatever is not in it.
const std::vector<MenuEntry>& entries_without_company() {
    // Without a company only an administrator may reach the books, after a login.
    static const std::vector<MenuEntry> entries{
        select_company, {company, "&Backup", "BKUP", {}, for_administrator},
        clear_data,     restore,
        calculator,     settings,
        remote_support};
    return entries;
}

} // namespace shell
