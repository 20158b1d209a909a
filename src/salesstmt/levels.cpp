/*
 * Builds what the statement view shows and prints at its three levels: the products, the parties
 * of one product, and that product's bill lines. Drilling runs downward: an item code goes into
 * party_rows, and one of the rows it returns goes with the same code into bill_rows. Both scan the
 * statement's detail lines afresh, so nothing is kept between calls and the statement is never
 * changed. The totals and printable records are then made from the rows the caller passes, except
 * the product total and the chart, which read the statement's product summary.
 */
#include "salesstmt/levels.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/picture.h"

namespace salesstmt {
namespace {

// Shared by the total captions of all three levels, so their figures group alike: the last three
// whole digits, then pairs.
constexpr Picture total_picture{"99,99,99,999.99"};

/// A line's quantity on the statement's unit: converted by its own case size on the secondary unit.
Decimal on_unit(const Statement& statement, Decimal quantity, const DetailRow& line) {
    // Convert before summing: each line brings its own case size, and a sum over mixed case sizes
    // could no longer be converted.
    return statement.unit() == QuantityOn::Secondary ? in_secondary_unit(quantity, line) : quantity;
}

bool searches_by_code(const YearSettings& settings) {
    return settings.ask.prod_srch_on == 'C' && settings.ask.ask_prd_cd == 'Y';
}

QString breakage_word(const YearSettings& settings) {
    const QString word = settings.ask.brk_exp_name.trimmed();
    return word.isEmpty() ? QStringLiteral("Damage") : word;
}

QString date_text(QDate date) { return date.isValid() ? date.toString("dd/MM/yyyy") : QString(); }

/// The limits of the statement to one area, company and party, as print heading lines 3 to 5.
void limit_headings(const Statement& statement, Level level, PrintableView& view) {
    // Slots 0 and 1 are left alone here, because printable_parties and printable_bills write the
    // product and the bill level's party there.
    if (statement.city)
        view.headings[2] = "City : " + statement.city->name.trimmed();
    if (statement.company)
        view.headings[3] = "Company : " + statement.company->name.trimmed();
    // Product level only; the bill level takes its party heading from its rows instead.
    if (level == Level::Product && statement.party)
        view.headings[4] = "Party : " + statement.party->name.trimmed();
}

PrintableView printable_base(const Statement& statement, Level level, const QString& title) {
    PrintableView view = printable_of(statement, view_code(level), ViewFamily::ProductStatement, title);
    limit_headings(statement, level, view);
    view.salesmen = chosen_salesmen(statement);
    // Other modes keep the default bill detail of a new view.
    if (statement.mode() == Mode::Agent)
        view.bill_detail = statement.tordlst;
    return view;
}

} // namespace

QString level_code(Level level) {
    switch (level) {
    case Level::Product: return "PROD";
    case Level::Party: return "PPROD";
    case Level::Bill: return "BILL";
    }
    // Reached only by a value outside the enumeration, since each level returns above.
    return {};
}

QString view_code(Level level) {
    switch (level) {
    case Level::Product: return "11";
    case Level::Party: return "12";
    case Level::Bill: return "13";
    }
    return {};
}

// The one test for the return mode: the product and party totals and the titles ask it, so they
// switch to returned figures together.
bool counts_returns(Mode mode) { return mode == Mode::CustomerBreakage; }

QString ProductBillRow::kind_text() const {
    if (tran_type == 'S')
        return "Sale  ";
    if (tran_type == 'P')
        return "Pur.";
    // Any type other than 'S' and 'P' counts as a return, the same split that bill_rows and
    // document_of make.
    return "Return";
}

std::vector<PartyRow> party_rows(const Statement& statement, int item_code) {
    const bool secondary = statement.unit() == QuantityOn::Secondary;
    // Grouped by the party, its name and place, and on the secondary unit its case size.
    using Key = std::tuple<QString, int, QString, int, QString>;
    // The map hands the groups back sorted by name first, and the code in the key keeps two
    // parties of one name apart.
    std::map<Key, PartyRow> groups;
    for (const DetailRow& line : statement.tsldtl) {
        if (line.item_code != item_code)
            continue;
        // Left empty on the primary unit, so that lines of different case sizes fall into one
        // group; on the secondary unit a party with two case sizes gets two rows.
        const QString casesize = secondary ? line.casesize : QString();
        // The first line of a group creates its row, with data_type 'B' by default. Later lines
        // assign the same identifying fields again, as these are part of the key, and only add to
        // the four figures.
        PartyRow& row = groups[{line.ledname, line.ledcode, line.city_name, line.city_code, casesize}];
        row.ledcode = line.ledcode;
        row.ledname = line.ledname;
        row.city_name = line.city_name;
        row.city_code = line.city_code;
        row.item_code = item_code;
        row.casesize = casesize;
        row.qnt += on_unit(statement, line.qnt, line);
        row.value += line.value;
        row.ret_qnt += on_unit(statement, line.ret_qnt, line);
        row.ret_val += line.ret_val;
    }
    std::vector<PartyRow> rows;
    // One place more than the groups, for the "All Parties" row inserted in front.
    rows.reserve(groups.size() + 1);
    for (auto& [key, row] : groups) {
        // Renamed only after grouping, so the groups still follow the stored name and place. The
        // new caption can break the map's name order, which is why the rows are sorted once more.
        if (row.ledcode == -2) {
            row.ledname = "Cash Party";
            row.city_name.clear();
        }
        rows.push_back(std::move(row));
    }
    // The renamed cash party keeps its place by name, as a rebuilt level must hold the same order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PartyRow& a, const PartyRow& b) { return a.ledname < b.ledname; });
    // Counts rows, not parties: one party split into two case sizes also gets the sum row. With
    // values of 300 and 200 that row shows 500.
    if (rows.size() > 1 && !statement.party) {
        PartyRow all;
        // This mark is what all_parties() tests; party_total relies on it to leave the row out, as
        // otherwise the 500 would be counted twice.
        all.data_type = 'A';
        all.ledname = "All Parties";
        all.item_code = item_code;
        for (const PartyRow& row : rows) {
            all.qnt += row.qnt;
            all.value += row.value;
            all.ret_qnt += row.ret_qnt;
            all.ret_val += row.ret_val;
        }
        rows.insert(rows.begin(), std::move(all));
    }
    return rows;
}

std::vector<ProductBillRow> bill_rows(const Statement& statement, int item_code, const PartyRow& party) {
    std::vector<ProductBillRow> rows;
    for (const DetailRow& line : statement.tsldtl) {
        // The "All Parties" row keeps ledcode 0, so its mark is tested before any code is
        // compared. Case size plays no part: both rows of a party split by case size lead to the
        // same lines.
        if (line.item_code != item_code || (!party.all_parties() && line.ledcode != party.ledcode))
            continue;
        ProductBillRow& row = rows.emplace_back();
        row.order_no = line.order_no;
        row.tran_type = line.tran_type;
        row.date = line.date;
        row.ledname = line.ledname;
        row.ledcode = line.ledcode;
        // Chooses which pair of figures the row carries: quantity and value for a sale or
        // purchase, the returned pair for the rest. From here on a return is told apart by
        // tran_type alone, as its amount carries no sign of its own.
        const bool sold = line.tran_type == 'S' || line.tran_type == 'P';
        row.qnt = on_unit(statement, sold ? line.qnt : line.ret_qnt, line);
        row.amount = sold ? line.value : line.ret_val;
        row.sorc_rec = line.sorc_rec;
        row.vat_amt = line.vat_amt;
        row.cst_amt = line.cst_amt;
        row.igst_amt = line.igst_amt;
    }
    // Stable, so lines of one date stay in the order of the statement's detail lines.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ProductBillRow& a, const ProductBillRow& b) { return a.date < b.date; });
    return rows;
}

DocumentKey document_of(const ProductBillRow& row, Mode mode) {
    // The default key stands for no document.
    if (mode == Mode::Order || row.order_no == 0)
        return {};
    const DocumentKind kind = row.tran_type == 'S'   ? DocumentKind::Sale
                              : row.tran_type == 'P' ? DocumentKind::Purchase
                                                     : DocumentKind::Return;
    return {kind, row.order_no};
}

QString product_total(const Statement& statement) {
    Decimal value, returned;
    for (const ProductRow& row : statement.tprsmr) {
        value += row.value;
        returned += row.ret_val;
    }
    // Tested first, since in the return mode the returned value stands alone, without the
    // subtraction below.
    if (counts_returns(statement.mode()))
        return total_picture.trimmed(returned);
    if (returned.is_zero())
        return total_picture.trimmed(value);
    // Value, returns and net: 5000 sold and 500 returned end in a net of 4500.
    return total_picture.trimmed(value) + " - " + total_picture.trimmed(returned) + " = " +
           total_picture.trimmed(value - returned);
}

QString party_total(Mode mode, const std::vector<PartyRow>& rows) {
    Decimal total;
    for (const PartyRow& row : rows)
        if (!row.all_parties())
            total += counts_returns(mode) ? row.ret_val : row.value;
    return total_picture.trimmed(total);
}

// Adds the amounts as bill_rows chose them, without looking at the type: a sale of 300 and a
// return of 50 total 350, where product_total would show the net.
QString bill_total(const std::vector<ProductBillRow>& rows) {
    Decimal total;
    for (const ProductBillRow& row : rows)
        total += row.amount;
    return total_picture.trimmed(total);
}

QString company_caption(const YearSettings& settings) {
    const QString word = settings.ac.company_label.trimmed();
    return word.isEmpty() ? QStringLiteral("Company") : word;
}

QString level_title(Level level, Mode mode, const YearSettings& settings) {
    const QString word = tran_word(mode, settings);
    // The return mode has titles of its own and must be settled before the general ones, which are
    // built on the transaction word.
    if (counts_returns(mode)) {
        switch (level) {
        case Level::Product: return "Product Damage Received Statement";
        case Level::Party: return breakage_word(settings) + " Received Statement";
        case Level::Bill: return breakage_word(settings) + " Received Statement" + " (Bill Wise Detail)";
        }
    }
    // One title serves all three levels of an order statement.
    if (mode == Mode::Order)
        return word + " Statement(Customer Order)";
    switch (level) {
    case Level::Product: return word + " Statement(Product Summary)";
    case Level::Party: return word + " Statement (of a Product)";
    case Level::Bill: return "Product " + word + " Statement (Bill Wise Detail)";
    }
    return {};
}

// Each end is decided by itself: no dates give "From Beginning To Last", and a first date alone
// gives, for example, "01/04/2023 To Last".
QString view_period_text(const Criteria& criteria) {
    const QString from =
        criteria.from.isValid() ? date_text(criteria.from) : QStringLiteral("From Beginning");
    const QString to = criteria.to.isValid() ? " - " + date_text(criteria.to) : QStringLiteral(" To Last");
    return from + to;
}

QString product_label(const ProductRow& product, const YearSettings& settings) {
    // Products without a code fall back to the name, so the label doesn't go blank merely because
    // the search is by code. The text is returned untrimmed; the printable headings trim it
    // themselves.
    if (searches_by_code(settings) && !product.prod_code.trimmed().isEmpty())
        return product.prod_code;
    return product.item_name;
}

std::vector<HeadingPair> level_headings(Level level, const Statement& statement, const YearSettings& settings,
                                        const Drilled& drilled) {
    std::vector<HeadingPair> lines{{"Period : ", view_period_text(statement.criteria)}};
    // A null pointer in drilled simply drops its line, so a caller may fill in only what the level
    // has.
    if (level != Level::Product && drilled.product)
        lines.push_back({"Product : ", product_label(*drilled.product, settings)});
    if (level == Level::Bill && drilled.party)
        lines.push_back({"Party : ", drilled.party->ledname});
    if (statement.city)
        lines.push_back({"City : ", statement.city->name});
    if (statement.company)
        lines.push_back({company_caption(settings) + ":", statement.company->name});
    // This is the party the statement is limited to, unlike the drilled party above; the level
    // tests keep the two from appearing together.
    if (level == Level::Product && statement.party)
        lines.push_back({"Party :", statement.party->name});
    return lines;
}

std::vector<ProductBar> top_products(const Statement& statement) {
    // A product of several summary rows (case sizes, MRPs) is one bar, by its name and key.
    std::map<std::pair<QString, int>, Decimal> values;
    // Only the sale value counts; returned values are not taken off.
    for (const ProductRow& row : statement.tprsmr)
        values[{row.item_name, row.item_code}] += row.value;
    std::vector<ProductBar> bars;
    // Names are cut to 35 letters after the summing, so two products alike in their first 35
    // letters remain separate bars.
    for (const auto& [key, value] : values)
        bars.push_back({key.first.left(35), key.second, value});
    // Stable, so products of equal value stay in the map's order of name and code.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const ProductBar& a, const ProductBar& b) { return a.value > b.value; });
    // With 17 products, the fifteenth and sixteenth at 500 and the last at 400, the search starts
    // at the sixteenth, stops at the last and leaves 16 bars. If all the rest tie, it finds the
    // end and nothing is erased.
    if (bars.size() > 15) {
        const Decimal fifteenth = bars[14].value;
        bars.erase(std::find_if(bars.begin() + 15, bars.end(),
                                [&](const ProductBar& bar) { return bar.value < fifteenth; }),
                   bars.end());
    }
    return bars;
}

PrintableView printable_of(const Statement& statement, const QString& view_code, ViewFamily family,
                           const QString& title) {
    PrintableView view;
    view.view_code = view_code;
    view.prog_name = prog_name(statement.mode());
    view.mode = statement.mode();
    view.title = title;
    view.family = family;
    view.period = statement.period;
    return view;
}

PrintableView printable_products(const Statement& statement, const YearSettings&,
                                 const std::vector<ProductRow>& rows, const QString& title) {
    PrintableView view = printable_base(statement, Level::Product, title);
    using K = FieldKind;
    // Fields and cells are matched by position, so a change to this list needs the same change in
    // the row below.
    view.fields = {{"ITEM_NAME", K::Text}, {"PACKSIZE", K::Text},  {"PROD_CODE", K::Text},
                   {"COM_NM_CD", K::Text}, {"QNT", K::Number},     {"FREE_QNT", K::Number},
                   {"_VALUE", K::Number},  {"RET_QNT", K::Number}, {"RET_VAL", K::Number},
                   {"STOCK", K::Number},   {"MRP", K::Number},     {"CASE_QNT", K::Number},
                   {"L_QNT", K::Number},   {"SRATE", K::Number}};
    // Swaps only the figure under QNT, and only for sales and purchases; FREE_QNT is written
    // either way.
    const bool with_free = statement.criteria.options.with_free_col &&
                           (statement.mode() == Mode::Sale || statement.mode() == Mode::Purchase);
    for (const ProductRow& row : rows)
        view.rows.push_back({{row.item_name, row.packsize, row.prod_code, row.com_nm_cd,
                              with_free ? row.qnt_min_free : row.qnt, row.free_qnt, row.value, row.ret_qnt,
                              row.ret_val, row.stock, row.mrp, row.case_qnt, row.l_qnt, row.srate}});
    return view;
}

PrintableView printable_parties(const Statement& statement, const YearSettings& settings,
                                const ProductRow& product, const std::vector<PartyRow>& rows,
                                const QString& title) {
    PrintableView view = printable_base(statement, Level::Party, title);
    view.headings[0] = "Product : " + product_label(product, settings).trimmed();
    using K = FieldKind;
    view.fields = {{"LEDNAME", K::Text},  {"CITY_NAME", K::Text}, {"QNT", K::Number},
                   {"_VALUE", K::Number}, {"RET_QNT", K::Number}, {"RET_VAL", K::Number}};
    // The second member of each row marks the totals row.
    for (const PartyRow& row : rows)
        view.rows.push_back(
            {{row.ledname, row.city_name, row.qnt, row.value, row.ret_qnt, row.ret_val}, row.all_parties()});
    return view;
}

PrintableView printable_bills(const Statement& statement, const YearSettings& settings,
                              const ProductRow& product, const std::vector<ProductBillRow>& rows,
                              const QString& title) {
    PrintableView view = printable_base(statement, Level::Bill, title);
    view.headings[0] = "Product : " + product_label(product, settings).trimmed();
    // Compares each row with the first. On an empty list the test is never called, so front() is
    // not reached and several is false.
    const bool several = std::any_of(rows.begin(), rows.end(), [&](const ProductBillRow& row) {
        return row.ledcode != rows.front().ledcode;
    });
    view.headings[1] = several ? QStringLiteral("All Party")
                               : "Party : " + (rows.empty() ? QString() : rows.front().ledname.trimmed());
    using K = FieldKind;
    view.fields = {{"TRAN_TYPE", K::Text}, {"SORC_REC", K::Text},  {"DATE", K::Date},
                   {"LEDNAME", K::Text},   {"QNT", K::Number},     {"AMOUNT", K::Number},
                   {"VAT_AMT", K::Number}, {"CST_AMT", K::Number}, {"IGST_AMT", K::Number}};
    // Index 3 is LEDNAME. The column goes when a single party is named in the heading, and the row
    // loop must skip its cell under the same condition, or the later cells would shift against
    // their fields.
    if (!several)
        view.fields.erase(view.fields.begin() + 3);
    for (const ProductBillRow& row : rows) {
        ViewRow& line = view.rows.emplace_back();
        line.cells = {QString(QChar(row.tran_type)), row.sorc_rec, row.date};
        if (several)
            line.cells.emplace_back(row.ledname);
        // Same order as the last five fields.
        for (const Decimal figure : {row.qnt, row.amount, row.vat_amt, row.cst_amt, row.igst_amt})
            line.cells.emplace_back(figure);
    }
    return view;
}

} // namespace salesstmt
