/*
 * Supplies the columns that a statement's view can print, in two stages. First the view code, and
 * for invoices the mode, picks a table of defaults, which is turned into report columns with
 * captions, widths and ticks. Later a catalogue of such columns is narrowed to what the view holds
 * and the year's settings allow. An entry with an empty field name marks where the months go; it
 * passes through the narrowing so that the view's own month columns can be put there.
 */
#include "salesstmt/print_columns.h"

#include "salesstmt/printable_view.h"
#include "session/year.h"

namespace salesstmt {
namespace {

/// A column of a view as the company is first given it.
struct DefaultColumn {
    const char* fldname; ///< empty for the month placeholder
    int width;
    bool ticked;
    const char* caption = nullptr; ///< the field's own caption when none
};

// A field without an entry is captioned with its own name. The lookup is exact, so names must be
// in capitals as in the tables below. The hash is built once, at the first call.
QString caption_of(const QString& fldname) {
    static const QHash<QString, QString> captions{
        {"SNO", "S.No."},
        {"ITEM_NAME", "Name of The Product"},
        {"PACKSIZE", "Pack"},
        {"PROD_CODE", "Code"},
        {"COM_NM_CD", "Company"},
        {"MRP", "M.R.P."},
        {"CASE_QNT", "Case Qnt."},
        {"L_QNT", "Loose Qnt."},
        {"CASE_PC", "Case.Pcs"},
        {"QNT", "Qnt."},
        {"FREE_QNT", "Free"},
        {"SRATE", "Rate"},
        {"_VALUE", "Value"},
        {"RET_QNT", "Ret.Qnt."},
        {"RET_VAL", "Ret.Value"},
        {"STOCK", "Stock"},
        {"LEDNAME", "Name of The Party"},
        {"CITY_NAME", "Area"},
        {"TRAN_TYPE", "Type"},
        {"SORC_REC", "Bill No."},
        {"DATE", "Date"},
        {"AMOUNT", "Amount"},
        {"TOT_VALUE", "Total Value"},
        {"TOT_QNT", "Total Qnt."},
        {"INVNO", "Inv.No."},
        {"NO_OF_ITEM", "Items"},
        {"DISC_AMT", "Discount"},
        {"VAT_AMT", "SGST/VAT"},
        {"CST_AMT", "CGST/CST"},
        {"IGST_AMT", "IGST"},
        {"NET_AMT", "Net Amount"},
        {"INVVAL", "Inv.Value"},
        {"INVDT", "Inv.Date"},
        {"", "Months"},
    };
    return captions.value(fldname, fldname);
}

using Defaults = std::vector<DefaultColumn>;

const Defaults products{
    {"SNO", 4, false},      {"ITEM_NAME", 30, true}, {"PACKSIZE", 10, true}, {"PROD_CODE", 10, false},
    {"COM_NM_CD", 8, true}, {"MRP", 8, false},       {"CASE_QNT", 8, false}, {"L_QNT", 8, false},
    {"CASE_PC", 8, false},  {"QNT", 10, true},       {"FREE_QNT", 8, false}, {"SRATE", 8, false},
    {"_VALUE", 14, true},   {"RET_QNT", 10, true},   {"RET_VAL", 12, true},  {"STOCK", 8, true}};
const Defaults parties_of_product{{"LEDNAME", 30, true}, {"CITY_NAME", 15, true}, {"QNT", 10, true},
                                  {"_VALUE", 14, true},  {"RET_QNT", 10, true},   {"RET_VAL", 12, true}};
const Defaults bills_of_product{{"TRAN_TYPE", 4, true}, {"SORC_REC", 13, true}, {"DATE", 10, true},
                                {"LEDNAME", 30, true},  {"QNT", 10, true},      {"AMOUNT", 14, true}};
const Defaults bills{{"TRAN_TYPE", 4, true},
                     {"SORC_REC", 10, true},
                     {"DATE", 10, true},
                     {"QNT", 10, true},
                     {"AMOUNT", 12, true}};
// COM_NM_CD would be captioned Company by the general list, but here it carries the product's
// name, so the entry brings its own caption.
const Defaults month_products{{"COM_NM_CD", 30, true, "Name of The Product"},
                              {"", 12, true},
                              {"TOT_QNT", 10, true},
                              {"TOT_VALUE", 15, true}};
const Defaults month_parties{{"LEDNAME", 30, true}, {"QNT", 10, true}, {"TOT_VALUE", 15, true}};

// The name column is COM_NM_CD whether the rows are parties, companies or cities, so the caller
// gives its caption. Only the pointer is kept, so the text must outlive the columns, as a string
// literal does. The month placeholder stands between the names and the total.
Defaults months_of(const char* name_caption, bool with_city) {
    Defaults columns{{"COM_NM_CD", 30, true, name_caption}};
    if (with_city)
        columns.push_back({"CITY_NAME", 15, true});
    columns.push_back({"", 12, true});
    columns.push_back({"TOT_VALUE", 15, true});
    return columns;
}

// The mode changes ticks, not the list or its order. Purchases start with the invoice value and
// date ticked and with discount, VAT_AMT and net amount unticked; other modes are the reverse.
// CST_AMT and IGST_AMT start unticked in both.
Defaults invoices(Mode mode) {
    const bool purchase = mode == Mode::Purchase;
    return {{"DATE", 10, true},         {"INVNO", 12, true},      {"LEDNAME", 32, true},
            {"NO_OF_ITEM", 5, true},    {"AMOUNT", 12, true},     {"DISC_AMT", 10, !purchase},
            {"VAT_AMT", 10, !purchase}, {"CST_AMT", 10, false},   {"IGST_AMT", 10, false},
            {"NET_AMT", 12, !purchase}, {"INVVAL", 12, purchase}, {"INVDT", 10, purchase}};
}

// The flag only ticks the MRP column, which is listed either way.
Defaults product_summary(bool mrp_wise) {
    return {{"PROD_CODE", 8, false}, {"ITEM_NAME", 50, true}, {"PACKSIZE", 10, false}, {"MRP", 10, mrp_wise},
            {"CITY_NAME", 20, true}, {"QNT", 10, true},       {"TOT_VALUE", 12, true}};
}

// Several codes share a table because their levels show the same columns. The mode matters only
// for code 25. An unknown code gives an empty list, and so no columns, rather than an error.
Defaults defaults_of(Mode mode, const QString& code) {
    if (code == "11")
        return products;
    if (code == "12")
        return parties_of_product;
    if (code == "13")
        return bills_of_product;
    if (code == "21")
        return months_of("Name of The Party", true);
    if (code == "22")
        return months_of("Name of The Company", false);
    if (code == "23")
        return months_of("Name of The City", false);
    if (code == "41" || code == "61")
        return months_of("Name of The Company", false);
    if (code == "42" || code == "51" || code == "62")
        return month_products;
    if (code == "52" || code == "63")
        return month_parties;
    if (code == "43" || code == "53" || code == "64")
        return bills;
    if (code == "25")
        return invoices(mode);
    // Of these four codes only 33 has the MRP ticked.
    if (code == "24" || code == "31" || code == "32" || code == "33")
        return product_summary(code == "33");
    return {};
}

// The settings are asked first, so a product code or pack that is switched off stays out even
// where the view has the field.
bool is_offered(const ReportColumn& column, const PrintableView& view, const YearSettings& settings) {
    const QString field = column.fldname.trimmed().toUpper();
    if (field == "PROD_CODE" && settings.ask.ask_prd_cd != 'Y')
        return false;
    if (field == "PACKSIZE" && settings.ask.ask_prod_pack != 'Y')
        return false;
    // The named fields and the month placeholder pass without being in the view. Any other must be
    // found there: INVNO in a product summary gives -1 and is dropped.
    return field.isEmpty() || field == "SNO" || field == "CASE_PC" || field == "SRATE" ||
           view.field_index(field) >= 0;
}

} // namespace

ReportColumns default_print_columns(Mode mode, const QString& view_code) {
    ReportColumns columns;
    for (const DefaultColumn& column : defaults_of(mode, view_code)) {
        const QString caption = column.caption ? QString(column.caption) : caption_of(column.fldname);
        // Only the two quantities of the product view get two decimals; every other column starts
        // with 0.
        const bool quantity =
            view_code == "11" && (QString(column.fldname) == "QNT" || QString(column.fldname) == "RET_QNT");
        // The caption on screen and the printed one start the same, and dvalue records the view
        // code to which the column belongs.
        columns.push_back({.fldname = column.fldname,
                           .caption = caption,
                           .prn_caption = caption,
                           .prn_width = column.width,
                           .print_this = column.ticked,
                           .dec_width = quantity ? 2 : 0,
                           .dvalue = view_code});
    }
    return columns;
}

ReportColumns offered_columns(const ReportColumns& catalogue, const PrintableView& view,
                              const YearSettings& settings) {
    ReportColumns offered;
    // The catalogue's order is kept, along with the widths, captions and ticks that its columns
    // carry.
    for (const ReportColumn& column : catalogue)
        if (is_offered(column, view, settings))
            offered.push_back(column);
    // Month columns come from the view's fields, in their order, not from the catalogue.
    // ZAPR_AMT23 with the label APR Amt is always taken, while a month field with _QNT in its name
    // is taken only when the view offers month quantities.
    std::vector<MonthColumn> months;
    for (const ViewField& field : view.fields)
        if (field.is_month() && (!field.is_month_quantity() || view.month_quantities))
            months.push_back({field.name, field.month_label});
    // The placeholder is still among the offered columns here, since the filter lets empty names
    // through; without it the months would have no marked place.
    return with_month_columns(offered, months);
}

} // namespace salesstmt
