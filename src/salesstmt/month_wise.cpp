#include "salesstmt/month_wise.h"

#include "salesstmt/month_wise_parts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace salesstmt {

namespace month_wise_parts {

const char* const month_letters[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QString single_name(const std::optional<Named>& named) { return named ? named->name.trimmed() : QString(); }

} // namespace month_wise_parts

using namespace month_wise_parts;

namespace {

/// What one line adds to its month: sales less returns, or in a breakage statement the returns alone.
struct Figures {
    Decimal amount, quantity;
};

Figures figures_of(const DetailRow& row, Mode mode) {
    if (mode == Mode::CustomerBreakage)
        return {row.ret_val, row.ret_qnt};
    return {row.value - row.ret_val, row.qnt - row.ret_qnt};
}

/// The place of a line's month in the list; -1 outside it.
class MonthIndex {
public:
    explicit MonthIndex(const std::vector<QDate>& months)
        : first_(months.empty() ? 0 : months.front().year() * 12 + months.front().month()),
          count_(static_cast<int>(months.size())) {}

    int operator()(QDate date) const {
        if (!date.isValid())
            return -1;
        int year = 0, month = 0, day = 0;
        date.getDate(&year, &month, &day);
        const int index = year * 12 + month - first_;
        return index >= 0 && index < count_ ? index : -1;
    }

private:
    int first_, count_;
};

/// How a walk stores what it sums.
struct Storing {
    bool quantities = false; ///< the month quantities
    bool total_quantity = false;
    bool secondary = false; ///< quantities in the secondary unit
};

/// One ordered pass over the lines that are kept: a row for each run of one group key, its month figures
/// summed. Each line's keys and month are worked out once; lines of equal order stay in the detail's order,
/// so a rebuilt level holds the same rows in the same order.
template <class Keep, class OrderKey, class GroupKey, class Start>
std::vector<MonthRow> walk(const Statement& statement, const std::vector<QDate>& months, Keep keep,
                           OrderKey order, GroupKey group, Start start, Storing storing) {
    struct Keyed {
        std::tuple<int, int, int, int> order;
        std::pair<int, int> group;
        int month;
        const DetailRow* line;
    };
    const MonthIndex month_index(months);
    std::vector<Keyed> lines;
    lines.reserve(statement.tsldtl.size());
    for (const DetailRow& row : statement.tsldtl) {
        if (!keep(row))
            continue;
        const int month = month_index(row.date);
        // The month number stands in the keys, as the months of one period never share one.
        const int number = month >= 0 ? months[month].month() : 0;
        lines.push_back({order(row, number), group(row), month, &row});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Keyed& a, const Keyed& b) { return a.order < b.order; });

    std::vector<MonthRow> rows;
    std::optional<std::pair<int, int>> current;
    const Mode mode = statement.mode();
    for (const Keyed& keyed : lines) {
        const DetailRow& line = *keyed.line;
        if (!current || *current != keyed.group) {
            current = keyed.group;
            MonthRow& row = rows.emplace_back();
            row.amt.assign(months.size(), Decimal());
            row.qnt.assign(months.size(), Decimal());
            start(row, line);
        }
        if (keyed.month < 0)
            continue;
        MonthRow& row = rows.back();
        const Figures figures = figures_of(line, mode);
        row.amt[keyed.month] += figures.amount;
        row.tot_value += figures.amount;
        if (storing.quantities) {
            const Decimal quantity =
                storing.secondary ? in_secondary_unit(figures.quantity, line) : figures.quantity;
            row.qnt[keyed.month] += quantity;
            if (storing.total_quantity)
                row.tot_qnt += quantity;
        }
    }
    if (storing.total_quantity)
        for (MonthRow& row : rows)
            row.tot_qnt = row.tot_qnt.round(2);
    return rows;
}

/// Appends the totals: the month columns summed over the rows, and `total` as their value.
void append_totals(std::vector<MonthRow>& rows, const std::vector<QDate>& months, const QString& name) {
    MonthRow totals;
    totals.data_type = 'A';
    totals.com_nm_cd = name;
    totals.amt.assign(months.size(), Decimal());
    totals.qnt.assign(months.size(), Decimal());
    for (const MonthRow& row : rows) {
        for (std::size_t month = 0; month < months.size(); ++month)
            totals.amt[month] += row.amt[month];
        totals.tot_value += row.tot_value;
    }
    rows.push_back(std::move(totals));
}

void name_company(MonthRow& row, const DetailRow& line) {
    row.compcode = line.comp_code;
    row.com_nm_cd = line.comp_name.left(30);
}

/// How many companies the criteria chose: those ticked, confirmed or lying under a chosen group.
int chosen_companies(const Criteria& criteria) {
    std::vector<int> codes;
    for (const CompanyEntry& entry : criteria.companies.rows)
        if ((entry.marks.counted() || entry.marks.code_ticked || entry.marks.included) &&
            std::find(codes.begin(), codes.end(), entry.compcode) == codes.end())
            codes.push_back(entry.compcode);
    return static_cast<int>(codes.size());
}

const CompanyEntry* company_entry(const Criteria& criteria, int code) {
    for (const CompanyEntry& entry : criteria.companies.rows)
        if (entry.compcode == code)
            return &entry;
    return nullptr;
}

bool secondary_counts(const Statement& statement) {
    return statement.unit() == QuantityOn::Secondary && statement.mode() != Mode::CustomerBreakage;
}

} // namespace

std::vector<QDate> month_list(const Period& period) {
    QDate month(period.from.year(), period.from.month(), 1);
    std::vector<QDate> months{month};
    for (month = month.addMonths(1); month <= period.to; month = month.addMonths(1))
        months.push_back(month);
    return months;
}

QString month_field(QDate month, bool quantity) {
    return QString("Z%1_%2%3")
        .arg(QString(month_letters[month.month() - 1]).toUpper(), quantity ? "QNT" : "AMT")
        .arg(month.year() % 100, 2, 10, QChar('0'));
}

QString month_heading(QDate month) {
    if (month.month() == 6)
        return "June";
    if (month.month() == 7)
        return "July";
    return month_letters[month.month() - 1];
}

std::vector<MonthRow> first_level(const Statement& statement, const std::vector<QDate>& months,
                                  MonthWiseKind kind, std::optional<int> parent) {
    const auto all = [](const DetailRow&) { return true; };
    switch (kind) {
    case MonthWiseKind::Company: {
        std::vector<MonthRow> rows;
        if (parent) {
            const int code = *parent;
            rows = walk(
                statement, months, [code](const DetailRow& row) { return row.under == code; },
                [](const DetailRow& row, int month) { return std::tuple(row.comp_code, month, 0, 0); },
                [](const DetailRow& row) { return std::pair(row.comp_code, 0); },
                [](MonthRow& row, const DetailRow& line) {
                    name_company(row, line);
                    row.prncode = line.com_nm_cd;
                },
                {});
        } else {
            rows = walk(
                statement, months, all,
                [](const DetailRow& row, int month) {
                    return std::tuple(row.under, row.comp_code, month, 0);
                },
                [](const DetailRow& row) { return std::pair(row.under, row.under != 0 ? 0 : row.comp_code); },
                [&](MonthRow& row, const DetailRow& line) {
                    if (line.under == 0) {
                        name_company(row, line);
                        row.prncode = line.com_nm_cd;
                        return;
                    }
                    row.compcode = line.under;
                    if (const CompanyEntry* group = company_entry(statement.criteria, line.under)) {
                        row.com_nm_cd = group->compname.left(30);
                        row.prncode = group->packsize;
                    }
                },
                {});
        }
        if (!statement.company)
            append_totals(rows, months, "All Companies");
        else if (chosen_companies(statement.criteria) > 1)
            append_totals(rows, months, "All Division");
        return rows;
    }
    case MonthWiseKind::Party:
        return walk(
            statement, months, all,
            [](const DetailRow& row, int month) { return std::tuple(row.ledcode, month, 0, 0); },
            [](const DetailRow& row) { return std::pair(row.ledcode, 0); },
            [](MonthRow& row, const DetailRow& line) {
                row.compcode = line.ledcode;
                row.com_nm_cd = line.ledname.left(30);
                row.city_name = line.city_name;
                row.address = line.address;
            },
            {.quantities = true, .secondary = secondary_counts(statement)});
    case MonthWiseKind::City: break;
    }
    return walk(
        statement, months, all,
        [](const DetailRow& row, int month) { return std::tuple(row.city_code, month, row.comp_code, 0); },
        [](const DetailRow& row) { return std::pair(row.city_code, 0); },
        [](MonthRow& row, const DetailRow& line) {
            row.compcode = line.city_code;
            row.com_nm_cd = line.city_name.left(30);
        },
        {});
}

std::vector<MonthRow> city_companies(const Statement& statement, const std::vector<QDate>& months, int city) {
    return walk(
        statement, months, [city](const DetailRow& row) { return row.city_code == city; },
        [](const DetailRow& row, int month) { return std::tuple(row.comp_code, month, 0, 0); },
        [](const DetailRow& row) { return std::pair(row.comp_code, 0); }, name_company, {});
}

std::vector<MonthRow> party_companies(const Statement& statement, const std::vector<QDate>& months,
                                      int party) {
    auto rows = walk(
        statement, months, [party](const DetailRow& row) { return row.ledcode == party; },
        [](const DetailRow& row, int month) { return std::tuple(row.comp_code, month, 0, 0); },
        [](const DetailRow& row) { return std::pair(row.comp_code, 0); }, name_company, {});
    if (!statement.company)
        append_totals(rows, months, "All Companies");
    return rows;
}

std::vector<MonthRow> company_products(const Statement& statement, const std::vector<QDate>& months,
                                       int company, std::optional<int> city, std::optional<int> party) {
    const auto keep = [=](const DetailRow& row) {
        if (city)
            return row.city_code == *city && row.comp_code == company;
        if (party && row.ledcode != *party)
            return false;
        return company == 0 || row.comp_code == company;
    };
    auto rows = walk(
        statement, months, keep,
        [](const DetailRow& row, int month) { return std::tuple(row.comp_code, row.item_code, month, 0); },
        [](const DetailRow& row) { return std::pair(row.item_code, 0); },
        [](MonthRow& row, const DetailRow& line) {
            row.data_type = ' ';
            row.compcode = line.item_code;
            row.com_nm_cd = line.item_name.left(30);
        },
        {.quantities = true, .total_quantity = true});
    return rows;
}

std::vector<ProductPartyRow> product_parties(const Statement& statement, std::optional<int> city, int company,
                                             int item) {
    std::vector<const DetailRow*> lines;
    for (const DetailRow& row : statement.tsldtl)
        if (row.comp_code == company && row.item_code == item && (!city || row.city_code == *city))
            lines.push_back(&row);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const DetailRow* a, const DetailRow* b) { return a->ledcode < b->ledcode; });
    std::vector<ProductPartyRow> rows;
    for (const DetailRow* line : lines) {
        if (rows.empty() || rows.back().ledcode != line->ledcode)
            rows.push_back({.ledcode = line->ledcode, .ledname = line->ledname.left(35)});
        const Figures figures = figures_of(*line, statement.mode());
        rows.back().qnt += figures.quantity;
        rows.back().tot_value += figures.amount;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ProductPartyRow& a, const ProductPartyRow& b) {
        return a.ledname < b.ledname;
    });
    return rows;
}

std::vector<BillRow> party_product_bills(const Statement& statement, int party, int item) {
    std::vector<BillRow> rows;
    for (const DetailRow& line : statement.tsldtl) {
        if (line.ledcode != party || line.item_code != item)
            continue;
        const bool ret = line.tran_type == 'R';
        rows.push_back({.order_no = line.order_no,
                        .tran_type = line.tran_type,
                        .date = line.date,
                        .qnt = ret ? line.ret_qnt : line.qnt,
                        .amount = ret ? line.ret_val : line.value,
                        .sorc_rec = line.sorc_rec,
                        .vat_amt = line.vat_amt,
                        .cst_amt = line.cst_amt,
                        .igst_amt = line.igst_amt});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BillRow& a, const BillRow& b) { return a.date < b.date; });
    return rows;
}

Decimal data_total(const std::vector<MonthRow>& rows) {
    Decimal total;
    for (const MonthRow& row : rows)
        if (!row.is_totals())
            total += row.tot_value;
    return total;
}

QString drilled_name(const Statement& statement, MonthLevel level, int code, const QString& shown) {
    const auto name_of = [&](auto code_of, auto name) {
        for (const DetailRow& line : statement.tsldtl)
            if (code_of(line) == code)
                return name(line);
        return shown;
    };
    switch (table_of(level)) {
    case MonthTable::Products:
        return name_of([](const DetailRow& line) { return line.item_code; },
                       [](const DetailRow& line) { return line.item_name; });
    case MonthTable::Parties:
        return name_of([](const DetailRow& line) { return line.ledcode; },
                       [](const DetailRow& line) { return line.ledname; });
    case MonthTable::Bills: return shown;
    case MonthTable::Sum: break;
    }
    // A level of sums lists parties at the first level of the party opening, cities at that of the city
    // opening, and companies everywhere else.
    if (level == MonthLevel::A)
        return name_of([](const DetailRow& line) { return line.ledcode; },
                       [](const DetailRow& line) { return line.ledname; });
    if (level == MonthLevel::C)
        return name_of([](const DetailRow& line) { return line.city_code; },
                       [](const DetailRow& line) { return line.city_name; });
    return name_of([](const DetailRow& line) { return line.comp_code; },
                   [](const DetailRow& line) { return line.comp_name; });
}

// The levels.

namespace {

struct LevelText {
    MonthLevel level;
    const char* name;
    char letter;
    MonthTable table;
};

constexpr LevelText level_texts[] = {
    {MonthLevel::A, "A", 'A', MonthTable::Sum},
    {MonthLevel::A1, "1A", 'B', MonthTable::Sum},
    {MonthLevel::A2, "2A", 'C', MonthTable::Products},
    {MonthLevel::LastA, "LASTA", 'D', MonthTable::Bills},
    {MonthLevel::B, "B", 'A', MonthTable::Sum},
    {MonthLevel::B1, "1B", 'B', MonthTable::Products},
    {MonthLevel::B2, "2B", 'C', MonthTable::Parties},
    {MonthLevel::LastB, "LASTB", 'D', MonthTable::Bills},
    {MonthLevel::C, "C", 'A', MonthTable::Sum},
    {MonthLevel::C1, "1C", 'B', MonthTable::Sum},
    {MonthLevel::C2, "2C", 'C', MonthTable::Products},
    {MonthLevel::C3, "3C", 'D', MonthTable::Parties},
    {MonthLevel::LastC, "LASTC", 'E', MonthTable::Bills},
};

const LevelText& text_of(MonthLevel level) {
    for (const LevelText& text : level_texts)
        if (text.level == level)
            return text;
    return level_texts[0];
}

MonthWiseKind kind_of(MonthLevel level) {
    const int index = static_cast<int>(level);
    return index <= static_cast<int>(MonthLevel::LastA)   ? MonthWiseKind::Party
           : index <= static_cast<int>(MonthLevel::LastB) ? MonthWiseKind::Company
                                                          : MonthWiseKind::City;
}

} // namespace

QString level_name(MonthLevel level) { return text_of(level).name; }
char level_letter(MonthLevel level) { return text_of(level).letter; }
MonthTable table_of(MonthLevel level) { return text_of(level).table; }

MonthLevel first_of(MonthWiseKind kind) {
    switch (kind) {
    case MonthWiseKind::Party: return MonthLevel::A;
    case MonthWiseKind::Company: return MonthLevel::B;
    case MonthWiseKind::City: break;
    }
    return MonthLevel::C;
}

std::optional<MonthLevel> drilled_from(MonthLevel level) {
    if (level == MonthLevel::LastA || level == MonthLevel::LastB || level == MonthLevel::LastC)
        return std::nullopt;
    return static_cast<MonthLevel>(static_cast<int>(level) + 1);
}

std::optional<MonthLevel> back_from(MonthLevel level) {
    if (level == first_of(kind_of(level)))
        return std::nullopt;
    return static_cast<MonthLevel>(static_cast<int>(level) - 1);
}

QString view_code(MonthWiseKind kind, MonthLevel level) {
    const char letter = level_letter(level);
    switch (kind) {
    case MonthWiseKind::Party:
        return letter == 'A' ? "21" : letter == 'B' ? "41" : letter == 'C' ? "42" : "43";
    case MonthWiseKind::Company:
        return letter == 'A' ? "22" : letter == 'B' ? "51" : letter == 'C' ? "52" : "53";
    case MonthWiseKind::City: break;
    }
    return letter == 'A' ? "23" : letter == 'B' ? "61" : letter == 'C' ? "62" : letter == 'D' ? "63" : "64";
}

// Headings.

QString level_title(MonthWiseKind kind, MonthLevel level, const HeadingContext& context) {
    switch (level) {
    case MonthLevel::A:
    case MonthLevel::B:
    case MonthLevel::C: {
        const char* opening = kind == MonthWiseKind::Party     ? "Party Wise "
                              : kind == MonthWiseKind::Company ? "Company Wise "
                                                               : "City Wise ";
        return opening + context.tran_word + " Summary";
    }
    case MonthLevel::C1: return "Sale Statement For A City (Company Wise)";
    case MonthLevel::A1: return "Sale Statement For A Party (Company Wise)";
    case MonthLevel::A2: return "Sale Statement For A Party (For A Company)";
    case MonthLevel::B1: return "Sale Statement (For A Company)";
    case MonthLevel::C2: return "City Sale Statement (For A Company)";
    case MonthLevel::B2: return "Sale Statement (For A Product)";
    case MonthLevel::C3: return "City Sale Statement (For a Product)";
    case MonthLevel::LastA:
    case MonthLevel::LastB:
    case MonthLevel::LastC: break;
    }
    return "Sale Statement For A Party (For A Product)";
}

std::vector<HeadingLine> level_headings(const Statement& statement, MonthWiseKind kind, MonthLevel level,
                                        const MonthPath& path, const HeadingContext& context) {
    std::vector<HeadingLine> lines{{"Period : ", view_period_text(statement.criteria)}};
    const auto add = [&](const QString& caption, const QString& value) {
        if (!value.trimmed().isEmpty())
            lines.push_back({caption, value.trimmed()});
    };
    const QString city = single_name(statement.city), company = single_name(statement.company),
                  product = single_name(statement.product), party = single_name(statement.party);
    switch (level) {
    case MonthLevel::A:
    case MonthLevel::B:
    case MonthLevel::C:
        if (kind != MonthWiseKind::City)
            add("City : ", city);
        if (kind != MonthWiseKind::Company)
            add(context.company_label + ":", company);
        add("Product :", product);
        if (kind != MonthWiseKind::Party)
            add("Party :", party);
        break;
    case MonthLevel::C1:
        add("City : ", path.city.name);
        add("Party : ", party);
        add("Product :", product);
        break;
    case MonthLevel::A1:
        add("Party : ", path.party.name);
        add("City : ", city);
        add("Product :", product);
        break;
    case MonthLevel::A2:
    case MonthLevel::B1:
    case MonthLevel::C2:
        if (kind == MonthWiseKind::Party)
            add("Party : ", path.party_city.trimmed().isEmpty()
                                ? path.party.name
                                : path.party.name.trimmed() + ", " + path.party_city.trimmed());
        if (kind == MonthWiseKind::City)
            add("City : ", path.city.name);
        add("Company : ", path.company.code == 0 ? QString("All Companies") : path.company.name);
        if (kind != MonthWiseKind::City)
            add("City : ", city);
        if (kind != MonthWiseKind::Party)
            add("Party : ", party);
        break;
    case MonthLevel::B2:
    case MonthLevel::C3:
        if (kind == MonthWiseKind::City)
            add("City : ", path.city.name);
        add("Company : ", path.company.name);
        add("Product : ", path.product.name);
        if (kind == MonthWiseKind::Company)
            add("City : ", city);
        break;
    case MonthLevel::LastA:
    case MonthLevel::LastB:
    case MonthLevel::LastC:
        add("Party : ", path.party.name);
        add("Company : ", path.company.name);
        add("Product : ", context.product_by_code && !path.product_code.trimmed().isEmpty()
                              ? path.product_code
                              : path.product.name);
        add("City : ", city);
        break;
    }
    return lines;
}

QString run_together(const std::vector<HeadingLine>& lines) {
    QString text;
    for (const HeadingLine& line : lines)
        text += line.caption + line.value;
    return text;
}

// The printable record.

std::array<QString, 5> print_headings(const Statement& statement, MonthLevel level, const MonthPath& path) {
    std::array<QString, 5> lines;
    // A name of the statement is printed only when the criteria chose one; a name drilled into always.
    const auto chosen = [](const QString& caption, const std::optional<Named>& named) {
        const QString name = single_name(named);
        return name.isEmpty() ? QString() : caption + name;
    };
    const auto drilled = [](const QString& caption, const Named& named) {
        return caption + named.name.trimmed();
    };
    const QString city = "City : ", company = "Company : ", party = "Party : ", product = "Product : ";
    switch (level) {
    case MonthLevel::A:
        lines[2] = chosen(city, statement.city);
        lines[3] = chosen(company, statement.company);
        lines[4] = chosen(product, statement.product);
        break;
    case MonthLevel::A1:
        lines[0] = drilled(party, path.party);
        lines[2] = chosen(city, statement.city);
        lines[4] = chosen(product, statement.product);
        break;
    case MonthLevel::A2:
        lines[0] = drilled(party, path.party);
        lines[1] = drilled(company, path.company);
        lines[2] = chosen(city, statement.city);
        break;
    case MonthLevel::LastA:
        lines[0] = drilled(party, path.party);
        lines[1] = drilled(company, path.company);
        lines[2] = chosen(city, statement.city);
        lines[4] = chosen(product, statement.product);
        break;
    case MonthLevel::B:
        lines[2] = chosen(city, statement.city);
        lines[3] = chosen(party, statement.party);
        lines[4] = chosen(product, statement.product);
        break;
    case MonthLevel::B1:
        lines[1] = drilled(company, path.company);
        lines[2] = chosen(city, statement.city);
        lines[3] = chosen(party, statement.party);
        break;
    case MonthLevel::B2:
        lines[1] = drilled(company, path.company) + drilled("  " + product, path.product);
        lines[2] = chosen(city, statement.city);
        break;
    case MonthLevel::LastB:
        lines[0] = drilled(party, path.party);
        lines[1] = drilled(company, path.company) + drilled("  " + product, path.product);
        lines[2] = chosen(city, statement.city);
        break;
    case MonthLevel::C:
        lines[2] = chosen(company, statement.company);
        lines[3] = chosen(party, statement.party);
        lines[4] = chosen(product, statement.product);
        break;
    case MonthLevel::C1:
        lines[0] = drilled(city, path.city);
        lines[3] = chosen(party, statement.party);
        lines[4] = chosen(product, statement.product);
        break;
    case MonthLevel::C2:
        lines[0] = drilled(city, path.city);
        lines[1] = drilled(company, path.company);
        lines[3] = chosen(party, statement.party);
        break;
    case MonthLevel::C3:
        // The parties of one product: the product, for no one party has been chosen at this level.
        lines[0] = drilled(company, path.company);
        lines[1] = drilled(city, path.city) + drilled("  " + product, path.product);
        break;
    case MonthLevel::LastC:
        lines[0] = drilled(company, path.company) + drilled(" " + product, path.product);
        lines[1] = drilled(city, path.city) + drilled(" " + party, path.party);
        break;
    }
    return lines;
}

PrintableView printable_level(const Statement& statement, MonthWiseKind kind, MonthLevel level,
                              const std::vector<QDate>& months, bool with_quantity, const LevelRows& shown,
                              const QString& title, const MonthPath& path) {
    PrintableView view;
    view.view_code = view_code(kind, level);
    view.prog_name = prog_name(statement.mode());
    view.mode = statement.mode();
    view.title = title;
    view.family = ViewFamily::MonthWise;
    view.period = statement.period;
    view.headings = print_headings(statement, level, path);

    const MonthTable table = table_of(level);
    if (table == MonthTable::Sum || table == MonthTable::Products) {
        const bool quantities = table == MonthTable::Products || (level == MonthLevel::A && with_quantity);
        view.month_quantities = quantities;
        view.fields = {{"COM_NM_CD", FieldKind::Text}, {"COMPCODE", FieldKind::Number}};
        if (table == MonthTable::Sum)
            view.fields.insert(
                view.fields.end(),
                {{"PRNCODE", FieldKind::Text}, {"CITY_NAME", FieldKind::Text}, {"ADDRESS", FieldKind::Text}});
        view.fields.push_back({"TOT_VALUE", FieldKind::Number});
        if (table == MonthTable::Products)
            view.fields.push_back({"TOT_QNT", FieldKind::Number});
        for (const QDate& month : months) {
            const QString letters = QString(month_letters[month.month() - 1]).toUpper();
            view.fields.push_back({month_field(month, false), FieldKind::Number, letters + " Amt"});
            if (quantities)
                view.fields.push_back({month_field(month, true), FieldKind::Number, letters + " Qnt"});
        }
        for (int index : shown.order) {
            const MonthRow& row = shown.months->at(index);
            ViewRow& out = view.rows.emplace_back();
            out.totals = row.is_totals();
            out.cells = {row.com_nm_cd, Decimal(row.compcode)};
            if (table == MonthTable::Sum)
                out.cells.insert(out.cells.end(), {row.prncode, row.city_name, row.address});
            out.cells.push_back(row.tot_value);
            if (table == MonthTable::Products)
                out.cells.push_back(row.tot_qnt);
            for (std::size_t month = 0; month < months.size(); ++month) {
                out.cells.push_back(row.amt[month]);
                if (quantities)
                    out.cells.push_back(row.qnt[month]);
            }
        }
    } else if (table == MonthTable::Parties) {
        view.fields = {{"LEDCODE", FieldKind::Number},
                       {"LEDNAME", FieldKind::Text},
                       {"QNT", FieldKind::Number},
                       {"TOT_VALUE", FieldKind::Number}};
        for (int index : shown.order) {
            const ProductPartyRow& row = shown.parties->at(index);
            view.rows.push_back({{Decimal(row.ledcode), row.ledname, row.qnt, row.tot_value}});
        }
    } else {
        view.fields = {
            {"ORDER_NO", FieldKind::Number}, {"TRAN_TYPE", FieldKind::Text}, {"DATE", FieldKind::Date},
            {"SORC_REC", FieldKind::Text},   {"QNT", FieldKind::Number},     {"AMOUNT", FieldKind::Number},
            {"VAT_AMT", FieldKind::Number},  {"CST_AMT", FieldKind::Number}, {"IGST_AMT", FieldKind::Number}};
        for (int index : shown.order) {
            const BillRow& row = shown.bills->at(index);
            view.rows.push_back(
                {{Decimal(row.order_no), QString(QChar(row.tran_type)), row.date, row.sorc_rec, row.qnt,
                  row.amount, row.vat_amt, row.cst_amt, row.igst_amt}});
        }
    }
    return view;
}
} // namespace salesstmt
