#include "billprint/format/settings.h"

#include "core/text.h"

#include <algorithm>
#include <array>

namespace billprint::format {

namespace {

using enum SettingPage;
using enum Encoding;
using enum SaveStage;
using Form = RowForm;

const QStringList item_order_items{"No Order",
                                   "Item Wise",
                                   "Group+Item Wise",
                                   "Main Group+Group+Item Wise",
                                   "Main Group+Item Wise",
                                   "Sec.Group+Item Wise",
                                   "Sec.Group+CompanyWise"};

const std::vector<SettingKey>& table() {
    static const std::vector<SettingKey> keys{
        {"DMPSTYLE",
         Other2,
         DmpStyle,
         Form::B,
         AfterUpperPortions,
         "For DMP :  Style - ",
         0,
         {"Normal", "Condense", "More Condense", "Most Condense"}},
        {"LINE_BEF_HD", Others, Flag, Form::A, AfterUpperPortions, "Line Before Heading"},
        {"LINE_AFT_HD", Others, Flag, Form::A, AfterUpperPortions, "Line After Heading"},
        {"LINE_AFT_DETAIL", Others, Flag, Form::A, AfterUpperPortions, "Line After Detail Printing"},
        {"QNT_FREE_ALIGN", Others, Flag, Form::A, AfterUpperPortions, "Qnty.&Free In Same Col."},
        {"DISC_SCM_COL", Others, Flag, Form::B, AfterUpperPortions, "Disc.&Scm.Amt in Same Col."},
        {"SCMPER_QPS_COL", Others, Flag, Form::B, AfterUpperPortions, "Scm. Per & Qps in Same Col."},
        {"DISCAMT_SCMPER", Others, Flag, Form::B, AfterUpperPortions, "Disc Amt.&Scm.Per in Same Col."},
        {"DISCAMT_DISCPER", Others, Flag, Form::B, AfterUpperPortions, "Disc Per & Disc Amt in Same Col."},
        {"QNT_TO_CASE", Others, Flag, Form::A, AfterUpperPortions, "Convert Quantity To Sec.Unit"},
        {"VAT_BIFUR", Others, Flag, Form::B, AfterUpperPortions, "Print Seperate TAX %"},
        {"VAT_DETAIL", Others, FlagAndText, Form::BPlus, AfterUpperPortions, "With On Rs.", 60},
        {"DEAL_SEPERATOR", Others, Text, Form::D, AfterUpperPortions, "Separator For Deal", 1},
        {"CONTD_TEXT", Other2, Text, Form::D, AfterUpperPortions, "Contd.Text", 10},
        {"SAMESHIPPINGADR", Others, YesNo, Form::G, AfterUpperPortions,
         "Print same in shipping address if blank"},
        {"2BATCH_MRP_SYM", Others, Text, Form::B, AfterUpperPortions, "Symbol for 2 Batch/Mrp Stock ", 1},
        {"2BATCH_MRP_BOLD", Others, Flag, Form::B, AfterUpperPortions, "Print 2 Batch/Mrp In Bold"},
        {"AMTWORDBRACKET", Others, Text, Form::B, AfterUpperPortions, "Surround Amount In Word By", 1},
        {"ITEM_FOR_LINE", Others, Text, Form::A, AfterUpperPortions, "Draw Line After Print of ", 1},
        {"HDR_W_OTH_DOC", Others, Text, Form::F, AfterUpperPortions, "Print When With Other Doc.", 60},
        {"GSTINFORUNREG", Others, Text, Form::E, AfterUpperPortions, "GSTIN for Unreg", 60},
        {"LOGO_PATH", Other2, Logo, Form::Own, AfterUpperPortions, "Logo Path :"},
        {"LOGO_PATH1", Other2, Logo, Form::Own, AfterUpperPortions, "Logo Path :"},
        {"SIGN_PATH", Other2, Picture, Form::Own, AfterUpperPortions, "Signature Path :"},
        {"BOX1", LineBox, Box, Form::Own, Boxes, "#1"},
        {"BOX2", LineBox, Box, Form::Own, Boxes, "#2 :"},
        {"BOX3", LineBox, Box, Form::Own, Boxes, "#3 :"},
        {"WM_PATH", Other2, Watermark, Form::Own, AfterLines, "Water Mark File :", 15},
        {"ITEM_COUNT",
         Others,
         Position,
         Form::A,
         AfterLower,
         "Product Counting :",
         0,
         {"Record Counting", "Product Counting"}},
        {"LWR_SIDE_WISE", Other2, Flag, Form::A, AfterLower, "Lower Part Side Wise"},
        {"ADD_ITEM_TO_ONE", Other2, Flag, Form::A, AfterLower, "Add Same Item at one place"},
        {"BILL_ON_FULL_PG", Other2, Flag, Form::A, AfterLower, "Full Page Printing"},
        {"FULL_PG_STYLE",
         Others,
         Position,
         Form::A,
         AfterLower,
         "Full Page Style :",
         0,
         {"Totalling Where Printing Finished and Details On Last",
          "Totalling and details where Printing Finished ", "Totalling and details on the last of page"}},
        {"MPAGE_LENGTH", Other2, Number, Form::A, AfterLower, "Page Length :", 999},
        {"MPAGE_WIDTH", Other2, Number, Form::A, AfterLower, "Page Width :", 999},
        {"MBOT_MARGIN", Other2, Number, Form::A, AfterLower, "Bottom Margin :", 99},
        {"MLEFT_MARGIN", Other2, Number, Form::A, AfterLower, "Left Margin : ", 999},
        {"MTOP_MARGIN", Other2, Number, Form::A, AfterLower, "Top Margin : ", 99},
        {"MFG_IN_LAST", Others, Flag, Form::C, AfterLower, "Manuf.Detail In Last"},
        {"MPAPER_BACK", Other2, Number, Form::A, AfterLower, "Paper Back :", 99},
        {"MLINE_FEED", Other2, Number, Form::A, AfterLower, "Line Feed :", 99},
        {"MLINE_GAP", Other2, Number, Form::A, AfterLower, "Line Gap :", 99},
        {"ADJDETONBILL", Others, Flag, Form::A, AfterLower, "Deduct Adjustment On Bill"},
        {"CRNOTEONBILL", Others, Flag, Form::A, AfterLower, "Credit Note Detai On Bill"},
        {"CITYWITHADDRESS", Others, Flag, Form::A, AfterLower, "Print City With Address"},
        {"HEADERINBOLD", Others, Flag, Form::A, AfterLower, "Print Header In Bold"},
        {"MIDDLEINBOLD", Others, Flag, Form::A, AfterLower, "Print Middle Part In Bold"},
        {"ITEM_IN_2ND_LN", Others, Flag, Form::A, AfterLower, "Truncate Item Name to 2nd Line"},
        {"MZERO_TAX ", Others, Flag, Form::A, AfterLower, "Zero Tax Products on top"},
        {"CHL_DETAIL ", Others, Flag, Form::A, AfterLower, "Challan Detail on Bill"},
        {"SEP_GOD_PRN", Others, Flag, Form::A, AfterAlignment, "Print Godown Seperate "},
        {"CASE_IN_INTEGER", Others, Flag, Form::A, AfterAlignment, "Print Case In Integer only"},
        {"GDISC_PER_AMT", Others, Flag, Form::A, AfterAlignment,
         "Disc.Per And Disc.Amt (Total) In Sep. Line"},
        {"MDISC_PER_AMT", Others, Flag, Form::A, AfterAlignment, "Add Value of Dis.Per To Disc.Amt Column"},
        {"QNT_W_DEC_ZERO",
         Others,
         Position,
         Form::A,
         AfterAlignment,
         "Qnt With 0 After Decimal",
         0,
         {"Print Zero Always", "Print All Zero If Decimal", "Print No Zero in Decimal"}},
        {"NET_IF_0_DIS_TX", Others, Flag, Form::A, AfterAlignment, "Print 'NET' if Discount & Tax is zero"},
        {"TOTAL_ON_ECH_PG", Others, Flag, Form::A, AfterAlignment, "Total on Each Page"},
        {"PAGE_ORIENT",
         Other2,
         Choice,
         Form::A,
         AfterAlignment,
         "Page Orientation :",
         0,
         {"PORTRAIT", "LANDSCAPE"}},
        {"PAPER_SIZE", Other2, Choice, Form::A, AfterAlignment, "Paper Size :", 0, {"  ", "A4", "A3", "A5"}},
        {"ITEM_ORDER ", Others, Position, Form::A, AfterAlignment, "Print Order :", 0, item_order_items},
        {"SUB_ORD_STYL",
         Other2,
         Position,
         Form::A,
         AfterAlignment,
         "SubOrder Style :",
         0,
         {"Below Column", "Straight"}},
        {"CATEGORYWISE", Others, Flag, Form::A, AfterAlignment, "Print Category Wise"},
        {"DOS_WINDOW",
         Other2,
         DosWindow,
         Form::A,
         AfterAlignment,
         "Printing :",
         0,
         {"Dos Based", "Window Based"}},
        {"PORT", Other2, Text, Form::A, AfterAlignment, "Port :"},
        {"GR_PRN_LINE", Others, Text, Form::A, AfterAlignment, "To Print Before Goods Return", 50},
        {"FINAL_AMT_LINE", Others, FinalLine, Form::J, AfterAlignment, "Final Amout line"},
        {"TAX_SUMMARY", Other2, Number, Form::A, AfterAlignment, "Tax Summary Style", 99},
    };
    return keys;
}

/// The whole number that a stored text begins with, kept within what the columns hold.
int whole_of(const QString& text) {
    const Decimal largest(99999999);
    return std::clamp(leading_number(text).trunc(), -largest, largest).to_int();
}

bool writes_descr(RowForm form) { return form != Form::D && form != Form::E && form != Form::F; }

} // namespace

std::span<const SettingKey> setting_keys() { return table(); }

int whole_number(const QString& text) { return whole_of(text); }

const SettingKey* find_setting_key(QStringView name) {
    const auto& keys = table();
    const auto found = std::find_if(keys.begin(), keys.end(),
                                    [&](const SettingKey& key) { return same_name(QString(key.key), name); });
    return found == keys.end() ? nullptr : &*found;
}

QString dmp_style_of(const QString& stored) {
    if (stored.startsWith('N'))
        return "Normal";
    if (stored.startsWith('C'))
        return "Condense";
    if (stored.startsWith("More"))
        return "More Condense";
    return "Most Condense";
}

QString pitch_of_dmp_style(const QString& style) {
    static const std::array<std::pair<const char*, const char*>, 4> pitches{{{"Normal", "80(N)"},
                                                                             {"Condense", "96(C)"},
                                                                             {"More Condense", "133(MRC)"},
                                                                             {"Most Condense", "160(MC)"}}};
    // "More Condense" and "Most Condense" begin alike only to "Mo", so the order of the test does not matter.
    for (const auto& [word, pitch] : pitches)
        if (style.startsWith(QString(word), Qt::CaseInsensitive))
            return pitch;
    return {};
}

QString fitting_dmp_style(int characters, int page_width) {
    const auto within = [&](int numerator, int denominator) {
        return characters <= page_width * numerator / denominator;
    };
    return characters <= page_width ? "Normal"
           : within(119, 100)       ? "Condense"
           : within(166, 100)       ? "More Condense"
           : within(2, 1)           ? "Most Condense"
                                    : "Error";
}

SettingValue read_setting(const SettingKey& key, const Row* row) {
    SettingValue value;
    const auto text = [&] { return row ? row->descr : QString(); };
    switch (key.encoding) {
    case Flag: value.text = row && leading_number(row->descr) == Decimal(1) ? "1" : "0"; break;
    case YesNo: value.text = row && row->descr.trimmed() == "Y" ? "Y" : "N"; break;
    case Position: {
        const int position = whole_of(text());
        value.text = QString::number(position >= 1 && position <= key.items.size() ? position : 0);
        break;
    }
    case Choice: {
        const QString stored = trim_right(text());
        const auto found = std::find_if(key.items.begin(), key.items.end(),
                                        [&](const QString& item) { return trim_right(item) == stored; });
        value.text = found == key.items.end() ? QString() : *found;
        break;
    }
    case Number: value.text = QString::number(std::max(whole_of(text()), 0)); break;
    case DmpStyle: value.text = dmp_style_of(text()); break;
    case DosWindow: value.text = text().trimmed() == "W" ? "W" : "D"; break;
    case FlagAndText:
        value.text = row && leading_number(row->descr) == Decimal(1) ? "1" : "0";
        value.text2 = row ? row->text_2_prn.trimmed() : QString();
        break;
    case FinalLine:
        value.text = row ? row->descr.trimmed() : QString();
        value.text2 = row ? trim_right(row->text_2_prn) : QString();
        break;
    case Text:
        if (writes_descr(key.form))
            value.text = row ? row->descr.trimmed() : QString();
        else
            value.text2 = row ? row->text_2_prn.trimmed() : QString();
        break;
    case Logo:
    case Picture:
    case Watermark:
        if (!row)
            break;
        value.text2 = row->text_2_prn.trimmed();
        value.height = row->prn_order;
        value.width = row->sub_order;
        value.separate_line = key.encoding == Logo && row->blank_line != 0;
        if (key.encoding == Logo) {
            value.left = whole_of(row->below_fld.left(4));
            value.top = whole_of(row->below_fld.mid(4, 4));
        }
        value.each_page = row->prn_alws == 'A';
        if (key.encoding == Watermark) {
            value.height = value.width = 0;
            value.place = row->text_wid.trimmed();
        }
        break;
    case Box:
        if (row) {
            value.height = row->prn_order;
            value.width = row->sub_order;
        }
        break;
    }
    return value;
}

void write_setting(const SettingKey& key, const SettingValue& value, Row& row, bool inserting, char type) {
    switch (key.encoding) {
    case Logo:
    case Picture:
        row.text_2_prn = value.text2;
        row.prn_order = value.height;
        row.sub_order = value.width;
        if (key.encoding == Logo) {
            row.blank_line = value.separate_line ? 1 : 0;
            row.below_fld = logo_position(value.left, value.top);
            if (std::string_view(key.key) == "LOGO_PATH")
                row.prn_alws = value.each_page ? 'A' : 'F';
        }
        return;
    case Watermark:
        row.text_2_prn = value.text2;
        row.text_wid = value.place.left(key.length);
        row.prog_type = type;
        return;
    case Box:
        row.prn_order = value.height;
        row.sub_order = value.width;
        if (inserting) {
            row.portion = 'U';
            row.prog_type = type;
        }
        return;
    default: break;
    }
    const auto fit = [&](const QString& text) { return key.length > 0 ? text.left(key.length) : text; };
    if (key.encoding == Text && !writes_descr(key.form))
        row.text_2_prn = fit(value.text2);
    else if (writes_descr(key.form))
        row.descr = key.encoding == Text ? fit(value.text) : value.text;
    if (key.encoding == FlagAndText || key.encoding == FinalLine)
        row.text_2_prn = fit(value.text2);
    if (key.encoding == DmpStyle)
        row.tbl_name.clear();
    const bool on_insert_type = key.form == Form::B || key.form == Form::BPlus || key.form == Form::C ||
                                key.form == Form::E || key.form == Form::F || key.form == Form::G;
    if (key.form == Form::B || key.form == Form::BPlus)
        row.portion = 'M';
    if (key.form == Form::F)
        row.portion = 'H';
    if (inserting && key.form == Form::C)
        row.portion = 'L';
    if (inserting && on_insert_type)
        row.prog_type = type;
}

QString line_prefix(LineList list) {
    switch (list) {
    case LineList::UpperVertical: return "U_VER_LINE";
    case LineList::UpperHorizontal: return "U_HOR_LINE";
    case LineList::LowerVertical: return "L_VER_LINE";
    case LineList::LowerHorizontal: return "L_HOR_LINE";
    }
    return {};
}

char line_portion(LineList list) {
    return list == LineList::UpperVertical || list == LineList::UpperHorizontal ? 'U' : 'L';
}

bool is_line_key(QStringView key) {
    const QString upper = key.toString().toUpper();
    return upper.startsWith("U_VER_LINE") || upper.startsWith("U_HOR_LINE") ||
           upper.startsWith("L_VER_LINE") || upper.startsWith("L_HOR_LINE");
}

QString line_code(const RuledLine& line) {
    return QString::number(line.top).rightJustified(4) + QString::number(line.left).rightJustified(4) +
           QString::number(line.end).rightJustified(4) + QChar(line.page == '\0' ? ' ' : line.page);
}

RuledLine read_line_code(const QString& code) {
    RuledLine line;
    line.top = whole_of(code.mid(0, 4).trimmed());
    line.left = whole_of(code.mid(4, 4).trimmed());
    line.end = whole_of(code.mid(8, 4).trimmed());
    line.page = code.size() > 12 ? code[12].toLatin1() : ' ';
    return line;
}

QString logo_position(int left, int top) {
    return QString::number(left).rightJustified(4) + QString::number(top).rightJustified(4);
}

QString padded_name(const QString& name) { return name.trimmed().leftJustified(format_name_length); }

} // namespace billprint::format
