/*
 * Turns the gathered rows of the stock reports into printed lines, and supplies the names and
 * default columns of each report type. A cell is found by its column's key, so the key strings in
 * the column builders, in the cell functions and in the lists of keys have to agree; an unknown
 * key gives an empty cell. print_ledger drops the columns that don't apply, makes the text of
 * every cell, widens the columns, and only then builds the heading and the rows, because the
 * widths must be final by that time. The finished lines go to print_listing with two callbacks,
 * one for the first page's heading and one for the later pages'.
 */
#include "stockreports/goods_ledger/output.h"

#include "core/picture.h"
#include "core/text.h"
#include "platform/listing.h"

#include <array>

namespace goods_ledger {

using namespace platform;

namespace {

struct ReportNames {
    const char* prog_name;
    const char* window_title;
    const char* report_title;
};

// An entry is found by the numeric value of its ReportType, so the order here must follow the
// enumerators. A new type needs its entry at the matching place.
constexpr std::array<ReportNames, 10> names = {{
    {"GOODS LEDGER", "Goods Ledger", "Goods Ledger"},
    {"STOCK REGISTER", "Stock Register", "Stock Register"},
    {"FREE GOODS LEDGER", "Goods Ledger (Free)", "Free Goods Ledger"},
    {"BREAKAGE GOODS LEDGER", "Goods Ledger (Damage)", "Breakage Goods Ledger"},
    {"PURCHASE TRACKING", "Purchase Analysis", "PURCHASE TRACKING"},
    {"PARTY SALE PURCHASE", "Party Sale Purchase", "Party Sale Purchase"},
    {"COMPANY FREE LEDGER", "Free Ledger Company Wise", "Company Free Ledger"},
    {"PRESCRIPTION REGISTER", "Prescription Register", "Prescription Register"},
    {"CATEGORY WISE REPORT", "Category Wise Report", "Category Wise Report"},
    {"MINES REGISTER", "Mines Register", "Mines Register"},
}};

// at() checks the index, so a type without an entry throws std::out_of_range instead of reading
// past the table.
const ReportNames& names_of(ReportType type) { return names.at(static_cast<std::size_t>(type)); }

// Screen and paper get the same caption here; a column that needs a shorter one on paper goes
// through two_line_column.
ReportColumn column(const char* key, const char* caption, int width, bool ticked) {
    return {
        .fldname = key, .caption = caption, .prn_caption = caption, .prn_width = width, .print_this = ticked};
}

/// A column whose screen heading has two lines, of which paper takes the first.
ReportColumn two_line_column(const char* key, const char* caption, const char* printed, int width) {
    ReportColumn shown = column(key, caption, width, true);
    shown.prn_caption = printed;
    return shown;
}

// One set serves all the ledgers. A party report differs only in the caption of LEDNAME, which
// then stands over product names; the key stays the same, so ledger_cell fills it as before.
ReportColumns ledger_columns(bool party_report) {
    return {column("TDATE", " Date", 8, true),
            column("TRAN_NAT", "Nature", 10, true),
            column("DOC_NO", " Document Number", 15, true),
            column("BATCH", " Batch", 12, true),
            column("EXP_DT", "Exp.Dt", 7, false),
            column("ENGINE_NO", " Engine No", 25, false),
            column("CHASIS_NO", " Chasis No", 25, false),
            two_line_column("PUR_QTY", "Received Quantity", "Received", 11),
            two_line_column("ISS_QTY", "Issued Quantity", "Issued", 11),
            column("BALANCE", " Balance", 11, true),
            column("AMOUNT", " Amount", 12, true),
            column("LEDNAME", party_report ? " Name of The Product" : " Name of The Party", 30, true),
            column("ADDRESS", "Address", 30, false),
            column("DLNO", "D.L.No.", 15, false),
            column("PUR_PRICE", " Rate", 10, false),
            column("DEAL", " Deal", 10, false),
            column("DISCOUNT", " Disc.", 9, false)};
}

ReportColumns register_columns(bool mines) {
    ReportColumns columns{column("DATE", " Date", 8, true), column("OPENING", " Opening", 11, true),
                          column("RECEIVED", " Received", 11, true), column("TOTAL", " Total", 11, true),
                          column("SALE", " Sale", 11, true)};
    // The mines register leaves out the two stock transfer columns and so has six columns where
    // the stock register has eight. They are added before CLOSING to keep that one last.
    if (!mines) {
        columns.push_back(column("STK_IN", " Stk.In", 11, true));
        columns.push_back(column("STK_OUT", " Stk.Out", 11, true));
    }
    columns.push_back(column("CLOSING", " Closing", 11, true));
    return columns;
}

ReportColumns tracking_columns() {
    ReportColumns columns{column("TDATE", " Date", 8, true), column("DOC_NO", "Doc.No.", 15, false),
                          column("LEDNAME", " Party", 30, true), column("BATCH", " Batch", 12, false),
                          column("DEAL", " Deal", 9, true)};
    // Each entry holds a key, its caption and the key of the figure to compare it with. The first
    // entry is a comparison itself, for the DEAL column already in the list, so it has no third
    // key.
    const std::array<std::array<const char*, 3>, 6> pairs = {{{"DEAL_CMP", " Comp.", nullptr},
                                                              {"DIS", "Discount", "DIS_CMP"},
                                                              {"RATE", " Rate", "RATE_CMP"},
                                                              {"LCOST", " L.Cost", "LCOST_CMP"},
                                                              {"MRP", "MRP", "MRP_CMP"},
                                                              {"OTH", "Oth.Char.", "OTH_CMP"}}};
    // Added outside the loop, which starts at 1, so that the null third key of this entry is never
    // passed to column().
    columns.push_back(column(pairs[0][0], pairs[0][1], 8, true));
    for (std::size_t at = 1; at < pairs.size(); ++at) {
        columns.push_back(column(pairs[at][0], pairs[at][1], at == 1 ? 7 : 10, true));
        columns.push_back(column(pairs[at][2], " Comp.", 8, true));
    }
    return columns;
}

// The two reports share their columns apart from the doctor's name, which only the prescription
// register has, and the licence number, which is there in both but ticked only for the category
// report.
ReportColumns category_columns(bool prescription) {
    ReportColumns columns{column("TRAN_NAT", "Type", 4, true), column("TDATE", " Date", 8, true),
                          column("DOC_NO", "Doc.No.", 9, true)};
    if (prescription)
        columns.push_back(column("DOC_NAME", "Name of The Doctor", 20, true));
    for (ReportColumn each :
         {column("LEDNAME", "Name of The Party", 28, true),
          column("ADDRESS", "Address of The Party", 20, true), column("DLNO", "D.L.No.", 10, !prescription),
          column("ITEM_NAME", "Name of The Product", 25, true), column("QUANTITY", " Quantity", 10, true),
          column("BATCH", " Batch", 12, true), column("EXP_DT", "Exp.Dt", 7, true),
          column("MFG_NAME", " Manufacturer", 25, true)})
        columns.push_back(each);
    return columns;
}

// The index is the number of decimals: entry 0 has none, entry 3 has three. quantity_picture
// clamps to 0 to 6 to match these seven entries, so both must change together.
constexpr std::array<const char*, 7> quantity_patterns = {
    "9999999", "9999999.9", "9999999.99", "9999999.999", "9999999.9999", "9999999.99999", "9999999.999999"};
/// The printed amount of a line, "99,99,999.99", grouped on to the crore and beyond when a line needs it.
constexpr Picture amount_picture{"99,99,99,999.99"};
constexpr Picture rate_picture{"9999999.99"};
constexpr Picture grouped_picture{"9,99,999.99"};

/// A figure too large for its picture keeps its digits; the column widens for it.
QString number_cell(Decimal value, Picture picture, bool blank_when_zero = true) {
    return blank_when_zero && value == 0 ? QString() : picture.in_full(value);
}

// The comma appears only when both parts have text after trimming: "Main Road" and "Pune" give
// "Main Road,Pune", while a blank city leaves "Main Road" alone.
QString address_of(const QString& address, const QString& city) {
    const QString a = address.trimmed(), c = city.trimmed();
    return a + (!a.isEmpty() && !c.isEmpty() ? "," : "") + c;
}

QString discount_cell(Decimal discount) {
    if (discount == 0)
        return {};
    // A whole discount is written without decimals, any other with two. Padding to 8 before the
    // sign makes 9 characters, the default width of the DISCOUNT column: 5 becomes seven blanks,
    // "5" and "%".
    const QString digits = discount == discount.round(0) ? discount.round(0).text() : discount.text(2);
    return pad_left(digits, 8) + "%";
}

/// A printed line: the ledger's rows of one batch, day, kind and document together.
struct LedgerLine {
    const Movement* first = nullptr;
    const Movement* last = nullptr;
    Decimal pur_qty, iss_qty, amount;
    /// What the line's rows received (openings left out) and sold of what moves stock, as the band counts
    /// it: a cancelled document, an estimate and a line without stock effect are listed but move nothing.
    Decimal received, sold;
};

// Only neighbouring rows are joined, so the result depends on the order of the input: rows of the
// same document with another one between them give separate lines. Two adjacent rows that receive
// 10 and 5 under one batch, day, kind and document become one line of 15.
std::vector<LedgerLine> grouped_lines(const std::vector<Movement>& rows) {
    std::vector<LedgerLine> lines;
    for (const Movement& row : rows) {
        // The test for an empty list must come first, because back() on an empty vector is
        // undefined.
        if (lines.empty() || !same_as_stored(lines.back().first->batch, row.batch) ||
            lines.back().first->tdate != row.tdate || lines.back().first->tran_nat != row.tran_nat ||
            lines.back().first->doc_no != row.doc_no)
            lines.push_back({&row, &row});
        // Taken after the possible push_back, which may move the elements and would leave an
        // earlier reference dangling.
        LedgerLine& line = lines.back();
        // Moves on with every row, so that the line ends up with the balance reached after its
        // last row.
        line.last = &row;
        line.pur_qty += row.pur_qty;
        line.iss_qty += row.iss_qty;
        line.amount += row.amount;
        // The printed quantities above add up every row, while these two sums take only rows that
        // count. That is why the totals under a nature's condition can be smaller than the sum of
        // the column.
        if (row.counts() && row.tran_nat != "OS")
            line.received += row.pur_qty;
        if (row.counts() && row.tran_type == 2)
            line.sold += row.iss_qty;
    }
    return lines;
}

// Quantities and the amount are the sums of the whole line. The texts, the rate, the deal and the
// discount come from its first row alone, so differing values in the later rows of a group are not
// printed.
QString ledger_cell(const LedgerLine& line, const QString& key, Picture quantity) {
    const Movement& row = *line.first;
    if (key == "TDATE")
        return dmy_short(row.tdate);
    if (key == "TRAN_NAT")
        return row.tran_nat;
    if (key == "DOC_NO")
        return row.doc_no;
    if (key == "BATCH")
        return row.batch;
    if (key == "EXP_DT")
        return row.exp_dt;
    if (key == "ENGINE_NO")
        return row.engine_no;
    if (key == "CHASIS_NO")
        return row.chasis_no;
    if (key == "PUR_QTY")
        return number_cell(line.pur_qty, quantity);
    if (key == "ISS_QTY")
        return number_cell(line.iss_qty, quantity);
    // A cancelled document, a breakage beside the rows and a godown move are listed but move no balance,
    // and the grid shows none on their rows; a balance of 0 there would be no figure of the stock.
    if (key == "BALANCE")
        return line.last->is_listed_movement() ? number_cell(line.last->balance, quantity, false) : QString();
    if (key == "AMOUNT")
        return number_cell(line.amount, amount_picture);
    if (key == "LEDNAME")
        return row.ledname;
    if (key == "ADDRESS")
        return address_of(row.address, row.city_name);
    if (key == "DLNO")
        return row.dlno;
    // The rate has a fixed picture of two decimals and does not follow the stock decimals that the
    // quantities use.
    if (key == "PUR_PRICE")
        return number_cell(row.pur_price, rate_picture);
    if (key == "DEAL")
        return row.deal;
    if (key == "DISCOUNT")
        return discount_cell(row.discount);
    return {};
}

QString register_cell(const RegisterRow& row, const QString& key, Picture quantity) {
    // A row that shows no date is the total row, and its label takes the place of the date.
    if (key == "DATE")
        return row.show_date ? dmy_short(row.date) : "Total:-";
    const std::pair<const char*, Decimal> figures[] = {
        {"OPENING", row.opening}, {"RECEIVED", row.received}, {"TOTAL", row.total},    {"SALE", row.sale},
        {"CLOSING", row.closing}, {"STK_IN", row.stk_in},     {"STK_OUT", row.stk_out}};
    // Zeros are left blank in all these columns, opening and closing included, unlike the balance
    // of a ledger line.
    for (const auto& [name, value] : figures)
        if (key == name)
            return number_cell(value, quantity);
    return {};
}

QString tracking_cell(const TrackingRow& row, const QString& key) {
    if (key == "TDATE")
        return dmy_short(row.tdate);
    if (key == "DOC_NO")
        return row.doc_no;
    if (key == "LEDNAME")
        return row.ledname;
    if (key == "BATCH")
        return row.batch;
    if (key == "DEAL")
        return row.deal;
    const std::pair<const char*, Decimal> figures[] = {
        {"DEAL_CMP", row.deal_cmp}, {"DIS", row.dis},     {"DIS_CMP", row.dis_cmp},     {"RATE", row.rate},
        {"RATE_CMP", row.rate_cmp}, {"LCOST", row.lcost}, {"LCOST_CMP", row.lcost_cmp}, {"MRP", row.mrp},
        {"MRP_CMP", row.mrp_cmp},   {"OTH", row.oth},     {"OTH_CMP", row.oth_cmp}};
    // All comparison figures use the same grouped picture with two decimals, whatever the stock
    // decimals are, and a zero is left blank.
    for (const auto& [name, value] : figures)
        if (key == name)
            return number_cell(value, grouped_picture);
    return {};
}

QString category_cell(const Movement& row, const QString& key) {
    // Holds the columns that are printed just as stored. The date, the address and the quantity
    // need converting and are handled before the table is searched.
    const std::pair<const char*, QString> texts[] = {
        {"TRAN_NAT", row.tran_nat}, {"DOC_NO", row.doc_no}, {"DOC_NAME", row.doc_name},
        {"LEDNAME", row.ledname},   {"DLNO", row.dlno},     {"ITEM_NAME", row.item_name},
        {"BATCH", row.batch},       {"EXP_DT", row.exp_dt}, {"MFG_NAME", row.mfg_name}};
    if (key == "TDATE")
        return dmy_short(row.tdate);
    if (key == "ADDRESS")
        return address_of(row.address, row.city_name);
    if (key == "QUANTITY")
        return number_cell(row.quantity, grouped_picture);
    for (const auto& [name, text] : texts)
        if (key == name)
            return text;
    return {};
}

// The keys answered here are those that in_day_summary accepts. A key added to only one of the two
// would either be dropped before printing or print an empty column.
QString day_cell(const DaySummaryRow& row, const QString& key, Picture quantity) {
    if (key == "TDATE")
        return dmy_short(row.tdate);
    if (key == "TRAN_NAT")
        return row.tran_nat;
    if (key == "PUR_QTY")
        return number_cell(row.pur_qty, quantity);
    if (key == "ISS_QTY")
        return number_cell(row.iss_qty, quantity);
    if (key == "BALANCE")
        return number_cell(row.balance, quantity, false);
    if (key == "AMOUNT")
        return number_cell(row.amount, amount_picture);
    return {};
}

/// A cell at its column's width: numbers to the right, texts to the left.
QString fitted(const QString& text, const PrintColumn& column) {
    if (column.align == Align::Right)
        return fitted_number(text, column.width);
    return pad_right(cut(text, column.width), column.width);
}

/// `line` behind `indent` blanks, the fraction dropped and never fewer than none.
PrintLine indented(double indent, const PrintLine& line, const PrintLine& codes = {}) {
    // Columns count from 1, hence the + 1: an indent of 12.5 drops to 12 and starts the line at
    // column 13. A negative indent, from a text wider than the page, starts it at column 1.
    return PrintLine{codes}.at(std::max(0, static_cast<int>(indent)) + 1, line);
}

/// The first page's heading of a text print. Its lines count on the page as the paging expects them to: the
/// firm's name and the period as two lines each, the margin, the codes, the title and the subject as none.
void first_text_heading(Printout& out, const ShownReport& shown) {
    const PrintSetup& setup = out.setup();
    const HeadingOptions& ticked = setup.heading;
    const Firm& firm = setup.firm;
    const double half = setup.page_width / 2.0;
    // Prints a line around the middle of the page and returns the 1 it adds to the count. On a
    // page 80 wide, a text of 20 characters gets 40 - 10 = 30 blanks.
    const auto centred = [&](const QString& text) {
        out.text_only(indented(half - text.size() / 2.0, text));
        return 1;
    };
    out.text_only();
    out.text_only(Code::Normal);
    int counted = 0;
    if (ticked.firm_name) {
        const QString name = firm.name.trimmed();
        // For a printer the name is placed as if each character took two columns: 20 characters on
        // a page of 80 get 20 blanks, where otherwise they get 30.
        const double indent = setup.to_printer ? half - name.size() : half - name.size() / 2.0;
        out.text_only(indented(indent, bold(name), Code::Normal));
        counted += 2;
    }
    if (ticked.with_address)
        for (const QString& line : firm.address)
            if (!line.trimmed().isEmpty())
                counted += centred(line.trimmed());
    if (ticked.with_tin) {
        const QString tin = (firm.tin_cst.isEmpty() ? QString() : "TIN(CST) : " + firm.tin_cst) +
                            (firm.tin_vat.isEmpty() ? QString() : "TIN(VAT) : " + firm.tin_vat);
        if (!tin.isEmpty())
            counted += centred(tin);
    }
    if (ticked.with_dl_no && !firm.dl_no.isEmpty())
        counted += centred("D.L.No.: " + firm.dl_no);
    out.text_only();
    // The blank line under the firm's details counts even when none of them is ticked.
    ++counted;
    const QString title = report_title(shown.type);
    // The factor 0.6 is half of 1.2 columns for each character of this type style, so a title of
    // 20 characters starts 12 columns left of the middle. The subject below is placed in the same
    // way.
    if (!title.isEmpty())
        out.text_only(indented(half - 0.6 * title.size(), double_width(more_condensed(title))));
    out.text_only(
        indented(half - 0.6 * shown.particular.size(), double_width(more_condensed(shown.particular))));
    // The fixed 11.5 centres a text of 23 characters; the length of the period is not measured.
    out.text_only(indented(half - 11.5, dmy(shown.period.from) + " - " + dmy(shown.period.to)));
    // Must come last, as it sets the page's count outright. With the firm's name, two address
    // lines, a TIN line and a licence line, counted is 2 + 2 + 1 + 1 + 1 = 7, and the 2 for the
    // period make it 9.
    out.set_lines_used(counted + 2);
}

// Text pages keep their own line count and are placed by character columns, so they take a
// separate path; the other pages rely on the shared heading helpers.
void first_heading(Printout& out, const ShownReport& shown) {
    if (out.is_text())
        return first_text_heading(out, shown);
    firm_heading(out);
    title_line(out, report_title(shown.type));
    title_line(out, shown.particular);
    out.centred(dmy(shown.period.from) + " - " + dmy(shown.period.to), times(10, true));
}

/// The heading of every later page. On a text page the margin above it counts for nothing, and the heading
/// for three lines.
void later_heading(Printout& out, const ShownReport& shown) {
    if (out.is_text()) {
        out.set_lines_used(0);
        out.blank(3);
    }
    const QString title = report_title(shown.type);
    if (!title.isEmpty())
        out.line(PrintLine{Code::Normal}.at(1, title));
    out.line(PrintLine{Code::Normal}.at(1, shown.later_particular + "  " + dmy_short(shown.period.from) +
                                               " - " + dmy_short(shown.period.to)));
    if (out.is_text())
        out.set_lines_used(3);
}

// Tells print_ledger which types keep a row whose cells are all blank; for the other types such a
// row is skipped.
bool is_ledger(ReportType type) {
    switch (type) {
    case ReportType::GoodsLedger:
    case ReportType::FreeLedger:
    case ReportType::BreakageLedger:
    case ReportType::PartySalePurchase:
    case ReportType::CompanyFreeLedger: return true;
    default: return false;
    }
}

} // namespace

QString prog_name(ReportType type) { return names_of(type).prog_name; }
QString window_title(ReportType type) { return names_of(type).window_title; }
QString report_title(ReportType type) { return names_of(type).report_title; }

// The types that aren't named fall to the ledger columns, so a new report type gets those unless
// it is given a case of its own.
ReportColumns default_columns(ReportType type) {
    switch (type) {
    case ReportType::StockRegister: return register_columns(false);
    case ReportType::MinesRegister: return register_columns(true);
    case ReportType::PurchaseTracking: return tracking_columns();
    case ReportType::PrescriptionRegister: return category_columns(true);
    case ReportType::CategoryReport: return category_columns(false);
    default: return ledger_columns(type == ReportType::PartySalePurchase);
    }
}

// Lists the keys whose cells hold figures, over all the report types. DEAL is not among them,
// because its cell is printed as stored text, while DEAL_CMP is a number. A new numeric column has
// to be added here too.
QStringList figure_columns() {
    return {"PUR_QTY",  "ISS_QTY", "BALANCE", "AMOUNT",   "PUR_PRICE", "DISCOUNT",  "OPENING",
            "RECEIVED", "TOTAL",   "SALE",    "STK_IN",   "STK_OUT",   "CLOSING",   "DEAL_CMP",
            "DIS",      "DIS_CMP", "RATE",    "RATE_CMP", "LCOST",     "LCOST_CMP", "MRP",
            "MRP_CMP",  "OTH",     "OTH_CMP", "QUANTITY"};
}

bool in_day_summary(const QString& key) {
    static const QStringList known{"TDATE", "TRAN_NAT", "PUR_QTY", "ISS_QTY", "BALANCE", "AMOUNT"};
    return known.contains(key);
}

// Blanks around the number are given up before the number itself. At width 5, "  123.5" is trimmed
// and fits, while "1234.5" still needs 6 places and gives "*****". The result always has exactly
// the given width, provided that isn't negative.
QString fitted_number(const QString& text, int width) {
    if (text.size() <= width)
        return pad_left(text, width);
    const QString trimmed = text.trimmed();
    return trimmed.size() <= width ? pad_left(trimmed, width) : QString(width, '*');
}

// Values outside 0 to 6 take the nearest end: -1 gives no decimals and 9 gives six.
Picture quantity_picture(int decimals) {
    return Picture(quantity_patterns.at(static_cast<std::size_t>(std::clamp(decimals, 0, 6))));
}

void print_ledger(Printout& out, const ShownReport& shown, const PrintColumns& given) {
    const HeadingOptions& ticked = out.setup().heading;
    const Picture quantity = quantity_picture(shown.stock_decimals);
    // A copy, since columns are removed and widened below. Removal must be finished before any
    // cell is made, because a cell is later found by its column's position.
    PrintColumns columns = given;
    // A party's rows, like those of one nature, reach no stock balance: the screen hides it, and so does the
    // print.
    if (shown.nature_filter || shown.party_filter)
        std::erase_if(columns, [](const PrintColumn& column) { return column.key == "BALANCE"; });
    // A day sums its documents: a column that it knows nothing of is left out, not printed empty.
    if (shown.day_summary)
        std::erase_if(columns, [](const PrintColumn& column) { return !in_day_summary(column.key); });
    // The cells of every line first, so that a figure too wide for its column can widen it.
    struct Cells {
        // One text for each remaining column, in the same order as columns.
        QStringList texts;
        bool rules = false;
    };
    std::vector<Cells> table;
    // Calls text_of at once for every column and keeps only the resulting strings, so the row and
    // anything the callback refers to need not outlive the call.
    const auto add = [&](const std::function<QString(const PrintColumn&)>& text_of, bool rules) {
        Cells cells{{}, rules};
        for (const PrintColumn& column : columns)
            cells.texts << text_of(column);
        table.push_back(std::move(cells));
    };

    Decimal received, sold;
    // The first branch that fits decides which rows are printed. The two category reports are
    // tested before the day summary, so they print their own rows even when a summary is present.
    if (shown.registers &&
        (shown.type == ReportType::StockRegister || shown.type == ReportType::MinesRegister)) {
        for (const RegisterRow& row : *shown.registers)
            add([&](const PrintColumn& column) { return register_cell(row, column.key, quantity); }, false);
    } else if (shown.tracking && shown.type == ReportType::PurchaseTracking) {
        for (const TrackingRow& row : *shown.tracking)
            add([&](const PrintColumn& column) { return tracking_cell(row, column.key); }, false);
    } else if (shown.type == ReportType::PrescriptionRegister || shown.type == ReportType::CategoryReport) {
        for (const Movement& row : *shown.rows)
            add([&](const PrintColumn& column) { return category_cell(row, column.key); }, false);
    } else if (shown.day_summary) {
        for (const DaySummaryRow& row : *shown.day_summary) {
            // Opening rows, of nature "OS", are left out of the received total just as
            // grouped_lines leaves them out, so both ways of printing arrive at the same kind of
            // total.
            if (row.tran_nat != "OS")
                received += row.pur_qty;
            if (row.tran_type == 2)
                sold += row.iss_qty;
            add([&](const PrintColumn& column) { return day_cell(row, column.key, quantity); }, true);
        }
    } else if (shown.rows) {
        for (const LedgerLine& line : grouped_lines(*shown.rows)) {
            received += line.received;
            sold += line.sold;
            add([&](const PrintColumn& column) { return ledger_cell(line, column.key, quantity); }, true);
        }
    }

    // Under a nature's condition the received and sold totals stand in their columns: what the band counts,
    // the rows that move stock, as the day summary's rows hold them too.
    const auto total_of = [&](const PrintColumn& column) {
        const Decimal total = column.key == "PUR_QTY" ? received : column.key == "ISS_QTY" ? sold : Decimal{};
        return total == 0 ? QString() : quantity.in_full(total);
    };
    std::vector<QStringList> texts;
    for (const Cells& cells : table)
        texts.push_back(cells.texts);
    // The totals are measured along with the cells, since a sum can need more room than any single
    // row. Without this a total could end up as stars under a column wide enough for its rows.
    if (shown.nature_filter) {
        QStringList totals;
        for (const PrintColumn& column : columns)
            totals << total_of(column);
        texts.push_back(totals);
    }
    widen_for_figures(columns, texts);
    // Built after the widening, so that the captions stand over columns of the final width. The
    // callbacks refer to shown, which outlives the listing.
    Listing listing{[&](Printout& page) { first_heading(page, shown); },
                    [&](Printout& page) { later_heading(page, shown); }, heading_line(columns)};
    const qsizetype width = listing.heading.size();
    for (const Cells& cells : table) {
        const QString line = row_line(
            columns,
            [&](const PrintColumn& column) {
                // The position of the column in the vector is the index of its text. This works
                // because row_line is given columns itself; a reference to a copy of a column
                // would make the subtraction meaningless.
                return fitted(cells.texts.at(&column - columns.data()), column);
            },
            ticked.line_between);
        if (line.trimmed().isEmpty() && !is_ledger(shown.type))
            continue;
        // The bar replaces the first character instead of being put before it, so the row keeps
        // the width of the heading.
        listing.lines.emplace_back(
            ticked.line_between && shown.bar_before_first && !line.isEmpty() ? "|" + line.mid(1) : line);
        // Rules between rows belong to ledger lines and day summaries only; the registers,
        // purchase tracking and the category reports add their rows with rules off.
        if (cells.rules && ticked.row_line)
            listing.lines.emplace_back(QString(width, '-'));
    }

    // With row_line ticked, a ledger's last row has already been followed by its own rule, so no
    // closing line is added.
    if (!ticked.row_line)
        listing.lines.emplace_back(QString(width, '_'));
    const bool by_category =
        shown.type == ReportType::PrescriptionRegister || shown.type == ReportType::CategoryReport;
    // Under a nature's condition one row of totals below the columns replaces the labelled list.
    // The category reports have neither unless such a condition is set.
    if (shown.nature_filter) {
        listing.lines.emplace_back(row_line(
            columns, [&](const PrintColumn& column) { return fitted_number(total_of(column), column.width); },
            false));
    } else if (!by_category) {
        struct Closing {
            const char* label;
            Decimal total;
            bool of_stock; ///< what stands before or after the rows, which one party's rows do not reach
        };
        const Closing closing[] = {{"Opening Qnty. : ", shown.totals.opening, true},
                                   {"Received Qnty.: ", shown.totals.receipt, false},
                                   {"Sold Qnty.    : ", shown.totals.sold, false},
                                   {"Issued Qnty.  : ", shown.totals.issued, false},
                                   {"Balance Qnty. : ", shown.totals.balance, true}};
        // A total with a fraction shows it, as the band under the grid does, where it fits: a company's run
        // counts in cases, and a free goods ledger often in less than one. Under a party's condition the
        // band shows no opening and no balance, and nor does the print.
        for (const auto& [label, total, of_stock] : closing) {
            if (of_stock && shown.party_filter)
                continue;
            // A fraction is shown only if the text fits in 8 characters: 12.25 prints as it is,
            // while 123456.25 needs 9 and prints as 123456. A whole number of 9 digits stays
            // complete, because rightJustified pads but does not cut by default.
            const QString exact = total == total.round(0) ? total.round(0).text() : total.text(2);
            // A total too wide for its room takes more, and is never starred.
            listing.lines.emplace_back(label +
                                       (exact.size() <= 8 ? exact : total.round(0).text()).rightJustified(8));
        }
    }
    print_listing(out, listing);
}

} // namespace goods_ledger
