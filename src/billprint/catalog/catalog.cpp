/*
 * Completes the stored rows of a print format with the fields of a built-in catalogue. The static
 * lists are turned into entries, each holding a search key and the row to add when the key is not
 * found; complete() walks the entries for one portion of the format and appends what is missing.
 * The portions are U, M, L, H and V: upper part, items, lower part, headings and page header.
 * Rules in the upper and item lists go by an entry's position, so a line put in the middle shifts
 * the rules behind it. Stored rows change only where their font is blank.
 */
#include "billprint/catalog/catalog.h"

#include "core/text.h"

#include <algorithm>
#include <set>

namespace billprint::catalog {

namespace {

/// A field of a list: its name (empty for a line of free text) and its caption.
struct Named {
    const char* name;
    const char* caption;
};

/// The widths by which stored values are compared, as the table holds them.
constexpr int name_width = 15;
constexpr int caption_width = 150;
constexpr int format_name_width = 25;

// Only the name and the caption are set. The other fields keep their defaults until a list builder
// gives them a value.
Row row_of(const Named& named) {
    Row row;
    row.fld_name = named.name;
    row.descr = named.caption;
    return row;
}

/// An entry keyed by its name, or by its caption for free text; `exact` adds the trailing blank.
Entry entry_of(const Named& named, bool exact) {
    Entry entry;
    // A line of free text has no name to be found by, so its caption has to serve as the key.
    const bool free_text = QString(named.name).isEmpty();
    entry.column = free_text ? KeyColumn::Caption : KeyColumn::Name;
    // matches_key() puts only the stored side in upper case, so the key must be in upper case
    // already. A caption loses its trailing blanks first: the one written as PHONE and a blank
    // becomes PHONE, and an exact key then ends in a single blank.
    entry.key = (free_text ? trim_right(named.caption) : QString(named.name)).toUpper();
    // Stored values are padded with blanks before they are compared, so a name that ends in a
    // blank does not match a longer one. SERIAL_NO with the blank refuses a stored SERIAL_NO2;
    // without it, the longer name would hide that SERIAL_NO is missing. A name of 15 characters,
    // such as N_RATE_QNT_UNIT, fills the width and has no room for the blank.
    if (exact)
        entry.key += ' ';
    // The row keeps the caption as it is written, trailing blanks included; only the key is
    // trimmed.
    entry.values = row_of(named);
    return entry;
}

// Both ends of a range belong to it, so {70, 70} stands for a single number.
bool in_ranges(int number, std::initializer_list<std::pair<int, int>> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const auto& range) { return number >= range.first && number <= range.second; });
}

// The upper set, numbered from 1 as its rules are.
const Named upper_set[] = {
    {"", "TIN(CST) "},
    {"", "ADDRESS #2"},
    {"", "ADDRESS #3"},
    {"", "CITY "},
    {"MPIN", "PIN"},
    {"", "TOP LINE OF THE BILL"},
    {"", "ADDRESS #1"},
    {"", "ADDRESS #2"},
    {"", "PHONE "},
    {"", "D.L.NO. "},
    {"", "TIN(VAT) "},
    {"", "GSTN"},
    {"", "SUB TITLE "},
    {"", "SUB TITLE #2 "},
    {"MDOCTOR", "Doctor Name"},
    {"MCHAL_NO", "Challan No."},
    {"MCARRIER", "Transporter Name"},
    {"MORDER_NO", "Order Number"},
    {"MORDER_DT", "Order Date"},
    {"MINV_NAME", "Invoice Name"},
    {"MBILL_NO", "Bill Number"},
    {"MCS_CR_MEMO", "Cash/Credit Memo"},
    {"MAPP_NO", "App. Number"},
    {"MDATE", "Bill Date "},
    {"MDAY", "Date in Day"},
    {"PARTY_NAME", "Name of the Party"},
    {"MADDRESS1", "Address #1 of the Party"},
    {"MADDRESS2", "Address #2 of the Party"},
    {"MADDRESS3", "Address #3 of the Party"},
    {"MDESTINATION", "Destination of Party"},
    {"MHEAD_QTR", "Head Qtr."},
    {"MDL_NO", "DL of the Party"},
    {"MDL_UPTO", "DL Upto of the Party"},
    {"MTIN_VAT", "Tin VAT of the Party"},
    {"MFOODLIC_NO", "Food Lic.of the Party"},
    {"MFOODLIC_UPTO", "Food Lic.Upto of Party"},
    {"MPHONE", "Phone of the Party"},
    {"MS_NO", "S.No."},
    {"MTR_NO", "T.R.No."},
    {"MTR_DATE", "T.R.Date"},
    {"MNO_OF_CASE", "No.Of Case"},
    {"MPRV_MRK", "Private Marka"},
    {"MDUE_ON", "Due Date"},
    {"MDSNO", "Dues Slip No"},
    {"MREMARK", "Remark "},
    {"MMR_NAME", "M.R. Name"},
    {"ASM_NAME", "ASM Name"},
    {"MTMP_ADD1", "Temprory Address1 "},
    {"MTMP_ADD2", "Temprory Address2 "},
    {"MTMP_ADD3", "Temprory Address3 "},
    {"MPEM_ADD1", "Permanent Address1 "},
    {"MPEM_ADD2", "Permanent Address2 "},
    {"MPEM_ADD3", "Permanent Address3 "},
    {"MSON_WIFE_OF", "Sun/Wife Of "},
    {"", "BLANK1"},
    {"", "BLANK2"},
    {"", "BLANK3"},
    {"", "BLANK4"},
    {"", "BLANK5"},
    {"MCOPY_NAME", "Original/Duplicate"},
    {"MCNNO", "C.N.Number"},
    {"MCNDATE", "C.N.Date"},
    {"MRET_REF", "Ref.No.(Return)"},
    {"MPARTY_REF", "Party Ref.No.(Return)"},
    {"MCHAL_PARTY", "Challan Party on Bill"},
    {"MCHAL_PRT_AD1", "Challan Party Add #1"},
    {"MCHAL_PRT_AD2", "Challan Party Add #2"},
    {"MCHAL_PRT_AD3", "Challan Party Add #3"},
    {"MCHAL_PRT_TIN_V", "Challan Party TIN(VAT)"},
    {"LOGO", "Company Logo"},
    {"LOGO_1", "Company Logo #2"},
    {"MTIME", "TIME"},
    {"MVEHICLE_NO", "VEHICLE No."},
    {"MJOBCARD_NO", "Job Card No."},
    {"MJOBCARD_DT", "Job Card Date"},
    {"MSERVICE_CAT", "Service Category"},
    {"MSERVICE_TYP", "Service Type"},
    {"MALLOTED_BY", "Alloted By"},
    {"MALLOTED_TO", "Alloted To"},
    {"MREG_NO", "Registration No."},
    {"MCHASISNO", "Chasis No."},
    {"MENGINENO", "Engine No."},
    {"MMODEL", "Model No."},
    {"MDT_O_SL", "Date of Sale"},
    {"MKILOMETER", "Kilometer"},
    {"MSERNO", "Service No"},
    {"MMOB_NO", "Mobile No."},
    {"MNEXTSERDT", "Next Ser. Date :"},
    {"MLABBILLNO", "Labour Bill No :"},
    {"MLABBILLDT", "Labour Bill Date :"},
    {"MCOLOR", "Colour :"},
    {"MPRICE_DATE", "Price Date"},
    {"MUSER_CODE", "Customer Code"},
    {"MCR_DAYS", "Cr.Days"},
    {"MMOBILE1", "Mobile#1 of the Party"},
    {"MMOBILE2", "Mobile#2 of the Party"},
    {"MINV_NM_WO_CSCR", "Inv.Name wo Cash/Credit"},
    {"MMODEL", "Model Number(Veh)"},
    {"MCOLOR", "Colour(Vehicle)"},
    {"MENGINENO", "Engine No.(Vehicle)"},
    {"MCHASISNO", "Chasis No.(Vehicle)"},
    {"MIT_PAN", "PAN of Party"},
    {"MNEPALI_DATE", "Date(Nepali)"},
    {"MRTL_SEC_PARTY", "Party in Medicine Retail(Print 2nd)"},
    {"MEXT_LIC_DTL", "Extra Lic.Detail"},
    {"MGSTN_TYPE", "GSTN/UIN of Party"},
    {"MGSTIN", "G.S.T.N. of Party"},
    {"MSTATE_NM", "State Name of Party"},
    {"MSTATE_CD", "State Code of Party"},
    {"MSHIP_NM", "Shipping Name"},
    {"MSHIP_AD1", "Shipping Address#1"},
    {"MSHIP_AD2", "Shipping Address#2"},
    {"MSHIP_AD3", "Shipping Address#3"},
    {"MSHIP_MOB", "Shipping Mobile"},
    {"MSHIP_GSTIN", "Shipping GSTIN"},
    {"MBR_NAME", "Branch Name"},
    {"MEINV_IRN", "E-INVOICE IRN"},
    {"MEINV_ACKNO", "E-INVOICE ACK No."},
    {"MEINV_ACKDT", "E-INVOICE ACK Dt."},
    {"MEWAY_BILLNO", "e-Way Bill No."},
    {"MEWAY_BILLDT", "e-Way Bill Dt"},
};

const char* upper_print_text(int number) {
    switch (number) {
    case 92: return "Price Date : ";
    case 93: return "Customer Code : ";
    case 107: return ": ";
    case 108: return "-";
    case 109: return "State : ";
    case 110: return "Shipping Name : ";
    case 111: return "Shipping Address#1 : ";
    case 112: return "Shipping Address#2 : ";
    case 113: return "Shipping Address#3 : ";
    case 114: return "Mobile : ";
    case 115: return "GSTIN : ";
    case 116: return "Branch : ";
    case 117: return "IRN : ";
    case 118: return "ACK No. : ";
    case 119: return "ACK Dt. : ";
    case 120: return "e-Way Bill No. :";
    case 121: return "e-Way Bill Dt :";
    default: return "";
    }
}

// Bills and job cards share this list. Lines for job cards are marked and not left out, because
// the type of the format is not known here; complete() sorts them out. The counter must move with
// every line of the set, since each rule below names its lines by number.
std::vector<Entry> ordinary_upper(const QString& gstin) {
    std::vector<Entry> entries;
    int number = 0;
    for (const Named& named : upper_set) {
        ++number;
        Entry entry = entry_of(
            named, in_ranges(number, {{1, 4}, {6, 11}, {13, 24}, {26, 29}, {32, 35}, {38, 54}, {70, 70}}));
        // The ranges leave out 70 and 71, the two logos, so this test and the next do not depend
        // on their order. A line that neither test names, such as 94, keeps the default of
        // chk_fld.
        if (in_ranges(number, {{29, 29}, {31, 31}, {35, 37}, {46, 47}, {61, 69}, {72, 93}, {95, 121}}))
            entry.values.chk_fld = 'Y';
        if (number == 70 || number == 71)
            entry.values.chk_fld = 'N';
        entry.values.text_2_prn = number == 12 ? "GSTN : " + gstin.trimmed() : upper_print_text(number);
        if (number == 106)
            entry.values.trail_spc = 1;
        if (in_ranges(number, {{74, 91}})) {
            entry.job_cards_only = true;
            entry.values.rec_type = 'J';
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Counted from 1 like the upper set, but with numbers of its own: the logo is 18 here and 70
// there.
const Named quotation_upper_set[] = {
    {"", "TOP LINE OF THE BILL"},
    {"", "PHONE "},
    {"", "D.L.NO. "},
    {"", "NAME OF THE FIRM "},
    {"", "TIN(VAT) "},
    {"", "TIN(CST) "},
    {"", "ADDRESS #1"},
    {"", "ADDRESS #2"},
    {"", "ADDRESS #3"},
    {"", "CITY "},
    {"", "SUB TITLE "},
    {"", "SUB TITLE #2 "},
    {"", "BLANK1"},
    {"", "BLANK2"},
    {"", "BLANK3"},
    {"", "BLANK4"},
    {"", "BLANK5"},
    {"LOGO", "Company Logo"},
    {"MREF_NO", "Ref.Number"},
    {"MDATE", "Date "},
    {"MDAY", "Date in Day"},
    {"PARTY_NAME", "Name of the Party"},
    {"MFATHER_NAME", "Name of the Father"},
    {"MFLAT", "Flat/Door"},
    {"MSTREET", "Street"},
    {"MTOLA", "Mohalla/Tola"},
    {"MVILLAGE", "Village/Ward"},
    {"MPANCHAYAT", "Panchayat"},
    {"MTHANA", "Thana"},
    {"MPOST", "Post"},
    {"MLANDMARK", "Landmark"},
    {"HYPOTHECATED", "Hypothecated To"},
    {"MPIN", "PIN"},
    {"MEMAIL", "eMAIL"},
    {"MMOBILE", "Mobile"},
    {"MDISTRICT", "District"},
};

std::vector<Entry> quotation_upper() {
    std::vector<Entry> entries;
    int number = 0;
    for (const Named& named : quotation_upper_set) {
        ++number;
        Entry entry = entry_of(named, in_ranges(number, {{1, 12}, {19, 20}, {22, 22}}));
        if (number == 18)
            entry.values.chk_fld = 'N';
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Two names occur twice: ITEM_NAME is 16 and 76, DISCOUNT is 30 and 79, counted from 1.
// ordinary_items() needs these places to tell them apart.
const Named item_set[] = {
    {"SALE_PRI_2", "2nd Sale Price"},
    {"SNO", "S.No."},
    {"SERIAL_NO", "Serial No."},
    {"SERIAL_NO2", "Serial No.#2"},
    {"BAT_SERIAL", "Battery Serial."},
    {"CHAR_SERIAL", "Charger Serial"},
    {"LOWER_UNIT", "Lower Unit"},
    {"QNT_UNIT", "Qnt.Unit"},
    {"RATE_UNIT", "Rate/Unit"},
    {"CASE_QNT", "Case"},
    {"CASE_PC_QNT", "Case & PC."},
    {"TOT_QNT", "Total Qty."},
    {"NET_DISC", "Net Discount"},
    {"DIS_PRD_VL", "Amount After Discount"},
    {"DIS_SCM_PRD_VL", "Amount After Disc&Scm"},
    {"ITEM_NAME", "Name of Item"},
    {"PRINT_NAME", "Print Name of Item"},
    {"PACKSIZE", "Packing"},
    {"COMPANY", "Company"},
    {"SEC_COMPANY", "Company(2nd)"},
    {"BATCH", "Batch"},
    {"EXP_DT", "Expiry"},
    {"QUANTITY", "Quantity"},
    {"QNT_FREE", "Qty+Free"},
    {"QNT_FREE_DEAL", "Qty+Free+Deal"},
    {"FREEDEAL", "Free/Deal"},
    {"FREE_QNT", "Free"},
    {"BONUS", "Bonus"},
    {"SALE_PRICE", "Sale Price"},
    {"DISCOUNT", "Disc."},
    {"REV_DISC", "Rev.Disc."},
    {"IC", "VAT"},
    {"NET_RATE", "Net Rate"},
    {"NET_RATE_Q", "Net Rate(As per Qnt)"},
    {"N_RATE_QNT_UNIT", "Qnt.Unit(for Net Rate)"},
    {"MRP", "M.R.P."},
    {"INCL_TAX", "Incl.Tax"},
    {"MFG_CODE", "Mfg.Code"},
    {"PROD_CODE", "Product Code"},
    {"PRD_AMT", "Product Amount"},
    {"SCM_AMT", "Scheme Amount"},
    {"DISC_SCM", "Scheme %"},
    {"RATE_SCM", "Rate Scheme"},
    {"AD_CHR_PER_U", "Add.Charge/Unit"},
    {"AD_CHR_PERU_AMT", "Add.Charge/U Amt"},
    {"PRDAMT_A_ADDCHR", "Product Amt+Ad.Chrg/U"},
    {"SCM_UNIT", "Scheme Unit"},
    {"VAT_AMT", "VAT Amount"},
    {"EXC_RATE", "Exc.Duty"},
    {"DISC_AMT", "Disc.Amount"},
    {"CST", "C.S.T."},
    {"FIN_AMT", "Final Amount"},
    {"MRP_VALUE", "MRP Value"},
    {"TAXABLE", "Taxable Value"},
    {"OTH_CHARGE", "Other Charge"},
    {"BAS_RATE", "Basic Rate"},
    {"CASE_UNIT", "Case Unit"},
    {"VAL_A_VAT", "Value after VAT"},
    {"PUR_PRICE", "PURCHASE PRICE"},
    {"REASON", "REASON"},
    {"BILL_NO", "BILL NO"},
    {"SALE_SNO", "SALE S.NO"},
    {"BILL_DATE", "BILL DATE"},
    {"DUE_DATE", "DUE DATE"},
    {"RATEMINUSDIS", "Rate-Discount"},
    {"RATEPLUSTAX", "Rate+Tax"},
    {"RT_M_DIS_P_TAX", "Rate-Dis.+Tax"},
    {"BASRATE_MIN_DIS", "Bas.Rate-Dis."},
    {"BASAMT_MIN_DIS", "Bas.Amt-Dis."},
    {"RATEDIVTAX", "Rate div by Tax"},
    {"NO_OF_CASE", "No.of Case(Ack)"},
    {"VAL_P_TX_M_DIS", "Prod.Value+Tax-Dis"},
    {"TAX_SYMBOL", "TAX SYMBOL"},
    {"AMTWODIS", "Amount Without Disc."},
    {"PRD_CAT", "Category Code"},
    {"ITEM_NAME", "Action Taken"},
    {"CHARGE", "Charge"},
    {"CHR_W_TAX", "Charge(W/O TAX)"},
    {"DISCOUNT", "Discount %"},
    {"DEAL_RATE", "Deal Rate"},
    {"THAN_DETAIL", "Than Detail"},
    {"REMARK", "Remark"},
    {"REJECTED", "Rejected"},
    {"SPR_MRP_DF", "MRP Rate Margin"},
    {"NET_MRP_DF", "MRP Net Rt Margin"},
    {"RACK", "RACK"},
    {"STRIP", "Strip"},
    {"LOOSE", "Loose"},
    {"RATE_STRIP_LOOS", "Rate of Strip/Loose"},
    {"QNT_IN_LWR_UNIT", "Qnt.In Lower Unit"},
    {"QNT_IN_3RD_UNIT", "Qnt.In 3rd Unit"},
    {"3RD_UNIT", "3rd Unit"},
    {"MFG_DATE", "Mfg.Date"},
    {"HSN_4_CODE", "HSN Code(4 digit)"},
    {"HSN_8_CODE", "HSN Code(8 digit)"},
    {"GST", "G.S.T."},
    {"SGST", "S.G.S.T."},
    {"CGST", "C.G.S.T."},
    {"GST_AMT", "GST Amount"},
    {"SGST_AMT", "SGST Amount"},
    {"CGST_AMT", "CGST Amount"},
    {"OTH_CHR_AMT", "Oth.Charge Amount"},
    {"OTH_CHR_PR", "Oth.Charge Percent"},
    {"GOD_CODE", "Godown Code"},
    {"MRP_NRT_DFPER", "MRP&Net Rate Diff%"},
};

// A name that is not in the set below is matched as a prefix, which makes its place in the list
// matter. GST comes before GST_AMT, so an empty format receives GST before the longer name could
// stand for it.
std::vector<Entry> ordinary_items() {
    // The entries whose key is the name and one blank. `DISCOUNT` is exact only at its first place.
    static const std::set<QString> exact{
        "SALE_PRI_2", "SNO",       "SERIAL_NO", "BAT_SERIAL", "CHAR_SERIAL", "LOWER_UNIT", "QNT_UNIT",
        "RATE_UNIT",  "CASE_QNT",  "TOT_QNT",   "NET_DISC",   "DIS_PRD_VL",  "SALE_PRICE", "IC",
        "NET_RATE",   "MRP",       "INCL_TAX",  "MFG_CODE",   "PROD_CODE",   "PRD_AMT",    "SCM_AMT",
        "VAT_AMT",    "DISC_AMT",  "CST",       "FIN_AMT",    "MRP_VALUE",   "TAXABLE",    "OTH_CHARGE",
        "BAS_RATE",   "CASE_UNIT", "VAL_A_VAT", "3RD_UNIT"};
    std::vector<Entry> entries;
    int number = 0;
    for (const Named& named : item_set) {
        ++number;
        const QString name = named.name;
        Entry entry = entry_of(named, exact.contains(name) || number == 30);
        // Two blanks in place of one. QNT_FREE still refuses a stored QNT_FREE_DEAL, and the
        // longer key comes to 13 + 2 = 15 characters, exactly the width of a name; one blank more
        // and it could not match.
        if (name == "QNT_FREE" || name == "QNT_FREE_DEAL")
            entry.key = name + "  ";
        // Item columns carry '1', where ordinary_lower() gives '2' to its totals.
        entry.values.fld_type = '1';
        if (number >= 76 && number <= 79) {
            entry.job_cards_only = true;
            entry.values.rec_type = 'J';
        }
        if (number == 76) {
            entry.column = KeyColumn::Caption;
            entry.key = "ACTION TAKEN";
        }
        if (number == 79)
            entry.requires_job_card_row = true;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// These five columns replace the whole ordinary list for a quotation. SNO alone takes the trailing
// blank; the other four are matched as prefixes.
std::vector<Entry> quotation_items() {
    std::vector<Entry> entries;
    for (const Named& named :
         {Named{"SNO", "S.No."}, Named{"PARTICULAR", "PARTICULAR"}, Named{"QUANTITY", "QUANTITY"},
          Named{"RATE", "RATE"}, Named{"AMOUNT", "AMOUNT"}}) {
        Entry entry = entry_of(named, QString(named.name) == "SNO");
        entry.values.fld_type = '1';
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Works like Named, with a text for text_2_prn added; a line that gives none gets an empty one.
struct Lower {
    const char* name;
    const char* caption;
    const char* print_text = "";
};

// quotation_lower() borrows the lines at indexes 2 to 10, from BOTTOM LINE #1 to Authorised
// Signatory, so a line inserted before or among them also needs a change to that loop. The rules
// of ordinary_lower() go by name and not by place.
const Lower lower_set[] = {
    {"MJOINED_CHAL", "Joined Challans"},
    {"MMR_NAME", "M.R. Name"},
    {"", "BOTTOM LINE #1"},
    {"", "BOTTOM LINE #2"},
    {"", "BOTTOM LINE #3"},
    {"", "BOTTOM LINE #4"},
    {"", "BOTTOM LINE #5"},
    {"", "For, Company Name"},
    {"", "Received By"},
    {"", "E.&O.E."},
    {"", "Authorised Signatory"},
    {"MAMT_A_ADLS", "Amount After Deal/Dis."},
    {"ADJDETONBILL", "Adjutstment Detail"},
    {"GR_PRN_LINE", "Goods Return"},
    {"CRNOTEONBILL", "Credit Note"},
    {"NO_OF_ITEM", "Number of Items"},
    {"NO_OF_ITM_1 ", "Number of Items"},
    {"GFIN_AMT_WO_GR", "Bill Amount Without GR"},
    {"GDISC_AMT_WO_GR", "Disc Amount Without GR"},
    {"GOODS_RET_AMT", "Goods Retrun Amount"},
    {"GDISC_AMT", "Disc.Amount Total"},
    {"GDISC1_AMT", "Disc.Amount Total(for Sep.Amt)"},
    {"GAD_CHR_P_UNIT", "Additional Charge(item Wise)"},
    {"GPRDAMT_A_ADCHR", "Prod.Amt+Add.Chrg(itemWise)"},
    {"GDIS_PRD_VL", "Amount After Disc."},
    {"GVAT_AMT", "VAT Total"},
    {"MVAT_ON_RS", "VAT ON RS. DETAIL"},
    {"GGST_AMT", "GST Total"},
    {"GIGST_AMT", "IGST Total"},
    {"GSGST_AMT", "SGST Total"},
    {"GCGST_AMT", "CGST Total"},
    {"GOTH_CHARGE", "Other Charges"},
    {"SUM_OTH_CHARGE", "SUM of Other Charges"},
    {"MRND_AMT", "Rounding"},
    {"MAMT_A_RND", "Amount After Rounding"},
    {"MAMT_A_RND2", "Amount After Rounding(X)"},
    {"MREMARK", "Remark"},
    {"MCR_DAYS", "Cr.Days"},
    {"GADD_LESS", "Add Less"},
    {"MCASH_PAID", "Cash Paid"},
    {"MCASH1_PAID", "Cash Paid#1"},
    {"MBACKDUES", "Back Dues"},
    {"MBACK_BEF_DUES", "Back Dues Before"},
    {"MINWORD", "Amount in Word"},
    {"MIN_1_WORD", "Amount in Word #2"},
    {"GPRD_AMT", "Product Value"},
    {"GNET_AMT", "Final Value"},
    {"GSCM_AMT", "Scheme Amount"},
    {"GSCM_PER_AMT", "Scheme % Amount"},
    {"GSCM_PR_AND_AMT", "Scheme % + Amount #1"},
    {"GSC_PR_AND_AMT2", "Scheme % + Amount #2"},
    {"GCST_AMT", "C.S.T.Total"},
    {"GINV_DIS_AMT", "Invoice Discount Amount"},
    {"GEXT_CHARGE", "Extra Charge"},
    {"GAMT_A_VAT", "Amt After Vat"},
    {"GVAL_P_TX_M_DIS", "Amt+Vat-Dis"},
    {"GTOT_QNT", "Total Qnty."},
    {"GTOT_THANQ", "Total Than"},
    {"GTOT_QNTWOTHAN", "Total Pc WO Than"},
    {"GCASE_PC_QNT", "Total Qnty.(Case & Pc.)"},
    {"GSEC_UNIT_TOT", "Total Qnty.(2nd Unit)"},
    {"G3RD_UNIT_TOT", "Total Qnty.(3rd Unit)"},
    {"GMRP_AMT", "M.R.P.Total"},
    {"GMRP1_AMT", "M.R.P.Total(bifurcated)"},
    {"GAMT_BIFUR", "Final Total(bifurcated)"},
    {"GTAXABLE", "Taxable Total"},
    {"GEXC_AMT", "Exc.Total"},
    {"", "BLANK1"},
    {"", "BLANK2"},
    {"", "BLANK3"},
    {"", "BLANK4"},
    {"", "BLANK5"},
    {"", "BLANK6"},
    {"", "BLANK7"},
    {"MRET_REF", "Ref.No.(Return)"},
    {"MDATE", "Bill Date"},
    {"MSERTAX", "Service Tax"},
    {"TWO_DOC_TOT", "SUM OF TWO DOC."},
    {"TWO_DOC_AMT_WRD", "SUM OF TWO DOC.(WORD)"},
    {"SIGNATURE", "Signature"},
    {"MCOUPON", "Coupon", "Coupon Total : "},
    {"PARTY_NAME", "Name of The Party"},
    {"MBILL_NO", "Bill No."},
    {"MTIME", "TIME"},
    {"MVEHICLE_NO", "VEHICLE No."},
    {"MPRV_MRK", "Private Marka"},
    {"MEINV_IRN", "E-INVOICE IRN", "IRN : "},
    {"MEINV_ACKNO", "E-INVOICE ACK No.", "ACK No. : "},
    {"MEINV_ACKDT", "E-INVOICE ACK Dt.", "ACK Dt. : "},
    {"MEWAY_BILLNO", "e-Way Bill No.", "e-Way Bill No. :"},
    {"MEWAY_BILLDT", "e-Way Bill Dt", "e-Way Bill Dt :"},
    {"GOTH_PR_AM", "Item Oth.Chr.Amt.Total"},
    {"MRET_CASH", "Returned Cash"},
    {"GNET_SAVING", "Net Saving"},
    {"mUSER_NAME", "USER NAME"},
    {"MSTATE_NM", "State Name of Party", "-"},
    {"MSTATE_CD", "State Code of Party", "State : "},
    {"MHSN_SUMMARY", "HSN SUMMARY", "HSN SUMMARY"},
    {"GTCS_AMT", "T.C.S.Amount", "Add TCS :"},
};

// Builds each line's key and then looks its name up in the sets below for its type and sign. The
// sets must hold names in upper case without trailing blanks, since they are compared with the
// normalised name and not with the text of lower_set.
std::vector<Entry> ordinary_lower() {
    static const std::set<QString> exact{
        "MMR_NAME",     "MAMT_A_ADLS", "ADJDETONBILL", "CRNOTEONBILL", "NO_OF_ITEM",    "GDISC_AMT",
        "GDISC1_AMT",   "GDIS_PRD_VL", "GVAT_AMT",     "GGST_AMT",     "GIGST_AMT",     "GSGST_AMT",
        "GCGST_AMT",    "MRND_AMT",    "MAMT_A_RND",   "MAMT_A_RND2",  "MREMARK",       "GADD_LESS",
        "MCASH_PAID",   "MINWORD",     "MIN_1_WORD",   "GPRD_AMT",     "GNET_AMT",      "GSCM_AMT",
        "GSCM_PER_AMT", "GCST_AMT",    "GINV_DIS_AMT", "GEXT_CHARGE",  "G3RD_UNIT_TOT", "MDATE",
        "MPRV_MRK",     "GTCS_AMT"};
    // Being a total and having a sign are separate matters. GTOT_QNT is a total without a sign,
    // while SUM_OTH_CHARGE has a '+' and is not in this set.
    static const std::set<QString> totals{
        "MAMT_A_ADLS",  "GFIN_AMT_WO_GR", "GDISC_AMT_WO_GR", "GOODS_RET_AMT",   "GDISC_AMT",
        "GDISC1_AMT",   "GAD_CHR_P_UNIT", "GPRDAMT_A_ADCHR", "GDIS_PRD_VL",     "GVAT_AMT",
        "MVAT_ON_RS",   "GGST_AMT",       "GIGST_AMT",       "GSGST_AMT",       "GCGST_AMT",
        "GOTH_CHARGE",  "MRND_AMT",       "MAMT_A_RND",      "GADD_LESS",       "MCASH_PAID",
        "MCASH1_PAID",  "MBACKDUES",      "MBACK_BEF_DUES",  "MIN_1_WORD",      "GPRD_AMT",
        "GNET_AMT",     "GSCM_AMT",       "GSCM_PER_AMT",    "GSCM_PR_AND_AMT", "GCST_AMT",
        "GINV_DIS_AMT", "GEXT_CHARGE",    "GAMT_A_VAT",      "GVAL_P_TX_M_DIS", "GTOT_QNT",
        "GTOT_THANQ",   "GTOT_QNTWOTHAN", "GCASE_PC_QNT",    "GSEC_UNIT_TOT",   "G3RD_UNIT_TOT",
        "GMRP_AMT",     "GMRP1_AMT",      "GAMT_BIFUR",      "GTAXABLE",        "GEXC_AMT",
        "MSERTAX",      "GOTH_PR_AM",     "MRET_CASH",       "GTCS_AMT"};
    static const std::set<QString> adding{
        "GAD_CHR_P_UNIT",  "GPRDAMT_A_ADCHR", "GDIS_PRD_VL", "GVAT_AMT",    "MVAT_ON_RS",      "GGST_AMT",
        "GIGST_AMT",       "GSGST_AMT",       "GCGST_AMT",   "GOTH_CHARGE", "SUM_OTH_CHARGE",  "GADD_LESS",
        "MBACKDUES",       "MBACK_BEF_DUES",  "GPRD_AMT",    "GNET_AMT",    "GSCM_AMT",        "GSCM_PER_AMT",
        "GSCM_PR_AND_AMT", "GSC_PR_AND_AMT2", "GCST_AMT",    "GAMT_A_VAT",  "GVAL_P_TX_M_DIS", "GTCS_AMT"};
    // No name is in both this set and the one before it. If one were, it would end up with '-', as
    // that test runs last.
    static const std::set<QString> less{"GFIN_AMT_WO_GR", "GDISC_AMT_WO_GR", "GOODS_RET_AMT", "GDISC_AMT",
                                        "GDISC1_AMT",     "MRND_AMT",        "MCASH_PAID",    "MCASH1_PAID",
                                        "GINV_DIS_AMT",   "GEXT_CHARGE",     "GOTH_PR_AM",    "MRET_CASH"};
    std::vector<Entry> entries;
    for (const Lower& lower : lower_set) {
        // Two lines are written unlike the rest: NO_OF_ITM_1 has a trailing blank and mUSER_NAME a
        // small letter. Without this step the first would miss its prefix key, and the second
        // could not be compared in upper case.
        const QString name = trim_right(lower.name).toUpper();
        const bool free_text = name.isEmpty();
        Entry entry = entry_of({lower.name, lower.caption}, free_text || exact.contains(name));
        // Replaces the key that entry_of() made, which would keep the blank after NO_OF_ITM_1 and
        // so turn a prefix into an exact key. Free lines get the blank in each case. MAMT_A_RND
        // needs it too, so that a stored MAMT_A_RND2 does not pass for it.
        entry.key =
            free_text ? QString(lower.caption).toUpper() + ' ' : name + (exact.contains(name) ? " " : "");
        // The stored name loses its trailing blank but keeps its case: the row says mUSER_NAME
        // while the search runs on MUSER_NAME.
        entry.values.fld_name = trim_right(lower.name);
        entry.values.text_2_prn = lower.print_text;
        if (totals.contains(name))
            entry.values.fld_type = '2';
        if (adding.contains(name))
            entry.values.calc_eff = '+';
        if (less.contains(name))
            entry.values.calc_eff = '-';
        // These three and MCOUPON are the lines that come with a format; the others keep the
        // default of format_fld.
        if (name == "MBACKDUES" || name == "MBACK_BEF_DUES" || name == "GTCS_AMT")
            entry.values.format_fld = "99,99,999.99";
        if (name == "MCOUPON")
            entry.values.format_fld = "99999";
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Yields twenty entries: nine free lines, MINWORD, GFINAL_AMT, eight comments and HYPOTHECATED.
// The last is the one whose key has no trailing blank.
std::vector<Entry> quotation_lower() {
    std::vector<Entry> entries;
    const auto add = [&](const Named& named) {
        const QString name = named.name;
        const bool exact =
            name.isEmpty() || name == "MINWORD" || name == "GFINAL_AMT" || name.startsWith("MCOMMENT");
        Entry entry = entry_of(named, exact);
        // The same pair of marks that the ordinary list gives to GNET_AMT.
        if (name == "GFINAL_AMT") {
            entry.values.fld_type = '2';
            entry.values.calc_eff = '+';
        }
        entries.push_back(std::move(entry));
    };
    // Indexes count from 0 here, unlike the line numbers of the upper and item sets. Only the
    // captions are taken over.
    for (int index = 2; index <= 10; ++index)
        add({"", lower_set[index].caption});
    add({"MINWORD", "Amount in Word"});
    add({"GFINAL_AMT", "Final Value"});
    static const char* const comments[] = {"MCOMMENT1", "MCOMMENT2", "MCOMMENT3", "MCOMMENT4",
                                           "MCOMMENT5", "MCOMMENT6", "MCOMMENT7", "MCOMMENT8"};
    static const char* const comment_captions[] = {"Comment#1", "Comment#2", "Comment#3", "Comment#4",
                                                   "Comment#5", "Comment#6", "Comment#7", "Comment#8"};
    // The two arrays are read side by side, so the bound must equal the length of both.
    for (int index = 0; index < 8; ++index)
        add({comments[index], comment_captions[index]});
    add({"HYPOTHECATED", "Hypothecated To"});
    return entries;
}

} // namespace

// Q and J are accepted in either case; any other letter, a blank included, falls back to a bill.
FormatType format_type_of(char letter) {
    switch (QChar(letter).toUpper().toLatin1()) {
    case 'Q': return FormatType::Quotation;
    case 'J': return FormatType::JobCard;
    default: return FormatType::Bill;
    }
}

// The GSTIN matters to the ordinary list alone, as a quotation has no GSTN line.
std::vector<Entry> upper_entries(FormatType type, const QString& company_gstin) {
    return type == FormatType::Quotation ? quotation_upper() : ordinary_upper(company_gstin);
}

// A job card takes the ordinary list too. The lines meant for it alone are already in that list,
// marked for complete() to use or skip.
std::vector<Entry> item_entries(FormatType type) {
    return type == FormatType::Quotation ? quotation_items() : ordinary_items();
}

std::vector<Entry> lower_entries(FormatType type) {
    return type == FormatType::Quotation ? quotation_lower() : ordinary_lower();
}

std::vector<Entry> page_header_entries() {
    // The page header's own list is the upper set without the lines that only the first page prints: the
    // firm's PIN and GST number, the repeated second address line, the third party address line, the dues
    // slip, the second logo, the time, the vehicle, and the fields from the invoice name without cash or
    // credit on. Its logo is looked up as a prefix.
    std::vector<Entry> entries;
    int number = 0;
    for (Entry& entry : ordinary_upper({})) {
        ++number;
        if (number == 5 || number == 8 || number == 12 || number == 29 || number == 44 ||
            in_ranges(number, {{71, 73}, {97, 121}}))
            continue;
        // With the blank gone, a LOGO_1 row in the page header is accepted as the logo, and no
        // LOGO row is added beside it.
        if (number == 70)
            entry.key = trim_right(entry.key);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Cuts or pads the stored value to the width and tests whether it begins with the key, which must
// be in upper case. A stored sno becomes SNO and twelve blanks, so both SNO and SNO with one blank
// match it. A key longer than the width matches nothing, and an empty key matches every value.
bool matches_key(const QString& stored, const QString& key, int width) {
    if (key.size() > width)
        return false;
    return stored.toUpper().leftJustified(width, ' ', true).startsWith(key);
}

void complete(std::vector<Row>& rows, std::span<const Entry> entries, char portion,
              const Completion& completion) {
    const QString format_name = completion.format_name.trimmed();
    // This key has no trailing blank, so the format name is matched as a prefix as well. It has to
    // fit into 25 characters, because a longer one matches no row.
    const QString name_key = format_name.toUpper();
    const auto of_format = [&](const Row& row) {
        return row.portion == portion && matches_key(row.for_name, name_key, format_name_width);
    };
    for (const Entry& entry : entries) {
        // The type is tested before the search, so a bill gets no job card line even when it has
        // no row for one.
        if (entry.job_cards_only && completion.type != FormatType::JobCard)
            continue;
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
            if (!of_format(row))
                return false;
            if (entry.requires_job_card_row && row.rec_type != 'J')
                return false;
            return entry.column == KeyColumn::Name ? matches_key(row.fld_name, entry.key, name_width)
                                                   : matches_key(row.descr, entry.key, caption_width);
        });
        if (found)
            continue;
        // The entry is a template that knows neither format nor portion; both are filled in here.
        // The name is stored trimmed but in its own case, as the upper-case form serves only the
        // search.
        Row added = entry.values;
        added.fld_id = 0;
        added.for_name = format_name;
        added.portion = portion;
        rows.push_back(std::move(added));
    }
}

// Goes over all the rows it is given, stored ones included, but fills only what is blank. A row
// with a font name and size 0 keeps the name and gets size 9.
void fill_fonts(std::vector<Row>& rows) {
    for (Row& row : rows) {
        if (row.font_name.trimmed().isEmpty())
            row.font_name = "COURIER NEW";
        if (row.font_size == 0)
            row.font_size = 9;
    }
}

// The fonts come after the completion so that rows just added are covered too. A quotation's rows
// keep the font they have, even a blank one.
void complete_upper(std::vector<Row>& rows, const Completion& completion) {
    complete(rows, upper_entries(completion.type, completion.company_gstin), 'U', completion);
    if (completion.type != FormatType::Quotation)
        fill_fonts(rows);
}

// Follows the same two steps as the upper part, with portion 'M'. The company's GSTIN in the
// completion is not used here.
void complete_items(std::vector<Row>& rows, const Completion& completion) {
    complete(rows, item_entries(completion.type), 'M', completion);
    if (completion.type != FormatType::Quotation)
        fill_fonts(rows);
}

// A missing line goes to the end of rows whatever its place in the list, so the order of rows is
// not the order of lower_set.
void complete_lower(std::vector<Row>& rows, const Completion& completion) {
    complete(rows, lower_entries(completion.type), 'L', completion);
    if (completion.type != FormatType::Quotation)
        fill_fonts(rows);
}

// Counts the rows and does not look at them, so the caller must pass heading rows only. complete()
// could not do this work: all headings have the same caption, and the first one found would answer
// for the rest.
void complete_headings(std::vector<Row>& rows, const Completion& completion) {
    // The size is unsigned and is cast before the subtraction. With more rows than slots the
    // result is negative and the loop does not run.
    const int missing = heading_slots - static_cast<int>(rows.size());
    for (int slot = 0; slot < missing; ++slot) {
        Row row;
        row.for_name = completion.format_name.trimmed();
        row.descr = "Heading";
        row.portion = 'H';
        rows.push_back(std::move(row));
    }
    // Headings get their fonts for a quotation too, unlike the upper, item and lower parts.
    fill_fonts(rows);
}

// Builds the page header in two passes: first it copies lines of the upper part that the header
// does not hold yet, then it adds what the catalogue still finds missing. upper must not be a view
// into rows, because appending can move the storage of rows.
void complete_page_header(std::vector<Row>& rows, std::span<const Row> upper, const Completion& completion) {
    const QString format_name = completion.format_name.trimmed();
    const QString name_key = format_name.toUpper();
    // The copy starts at the first upper row that is set to print and takes all rows from there
    // on, printed or not. If row 4 of 10 is the first, rows 4 to 10 are candidates and 1 to 3 are
    // passed over. When none is set to print, it starts at the beginning.
    const auto first_printed =
        std::find_if(upper.begin(), upper.end(), [](const Row& row) { return format::is_yes(row.print_it); });
    for (auto walk = first_printed == upper.end() ? upper.begin() : first_printed; walk != upper.end();
         ++walk) {
        const QString caption = trim_right(walk->descr);
        // Here whole captions are compared, without regard to case or trailing blanks, and not
        // prefixes. Copies made earlier in the loop count as held, so a caption that upper has
        // twice is copied once.
        const bool held = std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
            return row.portion == 'V' && matches_key(row.for_name, name_key, format_name_width) &&
                   trim_right(row.descr).compare(caption, Qt::CaseInsensitive) == 0;
        });
        if (held)
            continue;
        // Only the name and the caption are taken over. Other settings of the upper row, print_it
        // among them, start from their defaults in the page header.
        Row copied;
        copied.fld_name = walk->fld_name;
        copied.descr = walk->descr;
        copied.for_name = format_name;
        copied.portion = 'V';
        rows.push_back(std::move(copied));
    }
    // Runs after the copy, so that a line copied from the upper part answers its entry and is not
    // added a second time. With an empty upper part this pass alone fills the page header.
    complete(rows, page_header_entries(), 'V', completion);
    fill_fonts(rows);
}

} // namespace billprint::catalog
