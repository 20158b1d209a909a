#include "salesstmt/product_summaries.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "db/connection.h"
#include "db/row.h"
#include "platform/large_pages.h"
#include "salesstmt/levels.h"

namespace salesstmt {
namespace {

struct BillSalesman {
    int src_rec_no = 0;
    QString ledname;
};

DB_ROW(BillSalesman, src_rec_no, ledname)

/// The figures of a line, as every kind adds them.
struct Figures {
    Decimal qnt, value;

    Figures& operator+=(const Figures& other) {
        qnt += other.qnt;
        value += other.value;
        return *this;
    }
};

Figures figures_of(const Statement& statement, const DetailRow& line) {
    Figures figures = counts_returns(statement.mode())
                          ? Figures{line.ret_qnt, line.ret_val}
                          : Figures{line.qnt - line.ret_qnt, line.value - line.ret_val};
    if (statement.unit() == QuantityOn::Secondary)
        figures.qnt = in_secondary_unit(figures.qnt, line);
    return figures;
}

/// Appends a text cut or padded to a width. A summary of bill lines writes three for every line, so they go
/// into the row's own text without copies of their own.
void append_padded(QString& to, QStringView text, qsizetype width) {
    text = text.left(width);
    to.append(text);
    to.resize(to.size() + width - text.size(), u' ');
}
QString cut(QString text) { return text.left(60); }
/// Appends a date as dd/mm/yyyy.
void append_date(QString& to, QDate date) {
    if (!date.isValid())
        return;
    const int day = date.day(), month = date.month(), year = date.year();
    const char16_t text[] = {
        char16_t('0' + day / 10),         char16_t('0' + day % 10),        u'/',
        char16_t('0' + month / 10),       char16_t('0' + month % 10),      u'/',
        char16_t('0' + year / 1000 % 10), char16_t('0' + year / 100 % 10), char16_t('0' + year / 10 % 10),
        char16_t('0' + year % 10)};
    to.append(QStringView(text, 10));
}
/// Five blanks and the product's name in 30 places.
QString product_text(const DetailRow& line) {
    QString text;
    text.reserve(35);
    text.resize(5, u' ');
    append_padded(text, line.item_name, 30);
    return text;
}

/// A line as a walk reads it: its figures, worked out once, and the codes whose runs make the groups,
/// outer first. A walk keeps them beside one another in its own order, so that it touches the statement's
/// line only where a group begins and needs its names.
struct Step {
    Figures figures;
    Decimal mrp;
    const DetailRow* line = nullptr;
    std::array<std::int32_t, 3> codes{};
};
using Walk = std::vector<Step>;
/// The order of a line in a walk: up to four numbers, compared in turn.
using Key = std::array<std::int32_t, 4>;

/// The lines in the order of their keys, with their group codes; lines of equal keys keep the statement's
/// order. The figures and codes are read in one pass in the statement's order, which is the order in
/// which the lines lie.
template <class KeyOf, class CodesOf>
Walk walk_of(const Statement& statement, KeyOf key_of, CodesOf codes_of) {
    const auto& detail = statement.tsldtl;
    std::vector<std::pair<Key, std::uint32_t>> keyed;
    platform::reserve_in_large_pages(keyed, detail.size());
    Walk steps;
    platform::reserve_in_large_pages(steps, detail.size());
    for (std::size_t index = 0; index < detail.size(); ++index) {
        const DetailRow& line = detail[index];
        keyed.emplace_back(key_of(line), static_cast<std::uint32_t>(index));
        steps.push_back({figures_of(statement, line), line.mrp, &line, codes_of(line)});
    }
    std::sort(keyed.begin(), keyed.end());
    Walk walk;
    platform::reserve_in_large_pages(walk, keyed.size());
    for (const auto& [key, index] : keyed)
        walk.push_back(steps[index]);
    return walk;
}

/// The number of runs of lines with the same key, for the rows that a walk will write: a large summary is
/// given its room before it is written, so that it is not moved as it grows.
template <class KeyOf>
std::size_t runs_of(const Walk& walk, KeyOf key) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < walk.size(); ++index)
        count += index == 0 || key(walk[index]) != key(walk[index - 1]);
    return count;
}

/// The place of each code's name among the names, so that codes of one name share a place. Codes that lie
/// close together, as they mostly do, find their place in a table by code.
class NameRanks {
public:
    template <class Code, class Name>
    NameRanks(const Statement& statement, Code code_of, Name name_of) {
        const auto& lines = statement.tsldtl;
        std::int64_t low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
        for (const DetailRow& line : lines) {
            low = std::min<std::int64_t>(low, code_of(line));
            high = std::max<std::int64_t>(high, code_of(line));
        }
        dense_ = !lines.empty() && high - low < static_cast<std::int64_t>(lines.size()) + 65536;
        // The first name of each code.
        std::vector<std::pair<int, const QString*>> names;
        if (dense_) {
            low_ = low;
            table_.assign(static_cast<std::size_t>(high - low + 1), -1);
            for (const DetailRow& line : lines)
                if (std::int32_t& slot = place(code_of(line)); slot < 0) {
                    slot = 0;
                    names.emplace_back(code_of(line), &name_of(line));
                }
        } else {
            for (const DetailRow& line : lines)
                if (sparse_.try_emplace(code_of(line), 0).second)
                    names.emplace_back(code_of(line), &name_of(line));
        }
        std::vector<const QString*> sorted;
        sorted.reserve(names.size());
        for (const auto& [code, name] : names)
            sorted.push_back(name);
        const auto before = [](const QString* a, const QString* b) { return *a < *b; };
        std::sort(sorted.begin(), sorted.end(), before);
        for (const auto& [code, name] : names) {
            const auto rank = std::lower_bound(sorted.begin(), sorted.end(), name, before) - sorted.begin();
            (dense_ ? place(code) : sparse_[code]) = static_cast<std::int32_t>(rank);
        }
    }

    std::int32_t of(int code) { return dense_ ? place(code) : sparse_.at(code); }

private:
    std::int32_t& place(int code) { return table_[static_cast<std::size_t>(code - low_)]; }

    bool dense_ = false;
    std::int64_t low_ = 0;
    std::vector<std::int32_t> table_;
    std::unordered_map<int, std::int32_t> sparse_;
};

/// The codes of the groups under each party: the party, then the product.
std::array<std::int32_t, 3> party_codes(const DetailRow& line) { return {line.ledcode, line.item_code, 0}; }

/// Orders by party name, company name, product name and, last, the product or its MRP to two places.
Walk by_party_names(const Statement& statement, bool by_mrp) {
    NameRanks parties(
        statement, [](const DetailRow& line) { return line.ledcode; },
        [](const DetailRow& line) -> const QString& { return line.ledname; });
    NameRanks companies(
        statement, [](const DetailRow& line) { return line.comp_code; },
        [](const DetailRow& line) -> const QString& { return line.comp_name; });
    NameRanks items(
        statement, [](const DetailRow& line) { return line.item_code; },
        [](const DetailRow& line) -> const QString& { return line.item_name; });
    return walk_of(
        statement,
        [&](const DetailRow& line) {
            return Key{parties.of(line.ledcode), companies.of(line.comp_code), items.of(line.item_code),
                       by_mrp ? static_cast<std::int32_t>((line.mrp.round(2) * 100).to_int64())
                              : line.item_code};
        },
        party_codes);
}

/// Whether two texts are the same, which texts shared from one entry are at a glance.
bool same_text(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

/// Texts made from a name, once for each code: a summary of the year has a row for each of its groups, and
/// most groups of one code repeat its text.
class TextsByCode {
public:
    template <class Make>
    const QString& of(int code, const QString& name, Make make) {
        auto [place, fresh] = texts_.try_emplace(code);
        if (fresh || !same_text(place->second.first, name))
            place->second = {name, make(name)};
        return place->second.second;
    }

private:
    std::unordered_map<int, std::pair<QString, QString>> texts_;
};

/// The product rows under a party or city: the product's name in 30 places after 5 blanks, its pack size,
/// number and code. The lines take their product columns from the item's own entry, so the item code alone
/// tells a product's row: it is made from the product's first line and copied to its other groups.
class ProductRows {
public:
    /// The row of the product of a step whose second code is the item's.
    SummaryRow of(const Step& step, const Figures& figures) {
        auto [place, fresh] = made_.try_emplace(step.codes[1]);
        SummaryRow& made = place->second;
        if (fresh) {
            const DetailRow& line = *step.line;
            made.item_name = product_text(line);
            made.packsize = line.packsize;
            made.item_code = line.item_code;
            made.prod_code = line.prod_code;
        }
        SummaryRow row = made;
        row.qnt = figures.qnt;
        row.tot_value = figures.value;
        return row;
    }

private:
    std::unordered_map<int, SummaryRow> made_;
};

SummaryRow total_row(const QString& caption, const Figures& figures, bool with_quantity) {
    SummaryRow row;
    row.data_type = 'D';
    row.item_name = caption;
    row.qnt = with_quantity ? figures.qnt : Decimal();
    row.tot_value = figures.value;
    return row;
}

/// Walks runs of steps with the same key, calling `each` with the range of each run.
template <class Key, class Each>
void runs(const Walk& walk, std::size_t begin, std::size_t end, Key key, Each each) {
    for (std::size_t start = begin; start < end;) {
        std::size_t stop = start + 1;
        while (stop < end && key(walk[stop]) == key(walk[start]))
            ++stop;
        each(start, stop);
        start = stop;
    }
}

/// The code of a level of the walk's groups: 0 the outermost.
template <std::size_t Level>
constexpr auto code = [](const Step& step) { return step.codes[Level]; };

/// The figures of a run of steps, added.
Figures added(const Walk& walk, std::size_t begin, std::size_t end) {
    Figures sum;
    for (std::size_t index = begin; index < end; ++index)
        sum += walk[index].figures;
    return sum;
}

void company_product_party(const Statement& statement, std::vector<SummaryRow>& rows) {
    const Walk walk = walk_of(
        statement,
        [](const DetailRow& line) {
            return Key{line.comp_code, line.item_code, line.ledcode, 0};
        },
        [](const DetailRow& line) {
            return std::array<std::int32_t, 3>{line.comp_code, line.item_code, line.ledcode};
        });
    const auto item = [](const Step& step) { return std::pair(step.codes[0], step.codes[1]); };
    const auto party = [](const Step& step) { return step.codes; };
    platform::reserve_in_large_pages(rows, 2 * runs_of(walk, code<0>) + 2 * runs_of(walk, item) +
                                               runs_of(walk, party));
    TextsByCode party_texts;
    runs(walk, 0, walk.size(), code<0>, [&](std::size_t begin, std::size_t end) {
        SummaryRow& heading = rows.emplace_back();
        heading.data_type = 'A';
        heading.item_name = cut(walk[begin].line->comp_name);
        heading.comp_code = walk[begin].line->comp_code;
        Figures company;
        runs(walk, begin, end, code<1>, [&](std::size_t first, std::size_t last) {
            const DetailRow& line = *walk[first].line;
            SummaryRow& product = rows.emplace_back();
            product.item_name = cut("     " + line.item_name);
            product.prod_code = line.prod_code;
            product.item_code = line.item_code;
            Figures item;
            runs(walk, first, last, code<2>, [&](std::size_t from, std::size_t to) {
                const Figures sum = added(walk, from, to);
                const DetailRow& party = *walk[from].line;
                SummaryRow& row = rows.emplace_back();
                row.data_type = 'C';
                row.item_name = party_texts.of(party.ledcode, party.ledname,
                                               [](const QString& name) { return cut("          " + name); });
                row.city_name = party.city_name;
                row.ledcode = party.ledcode;
                row.qnt = sum.qnt;
                row.tot_value = sum.value;
                item += sum;
            });
            rows.push_back(total_row("     Product Total :", item, true));
            company += item;
        });
        rows.push_back(total_row("Company Total :", company, true));
    });
}

void party_heading(std::vector<SummaryRow>& rows, const DetailRow& line) {
    SummaryRow& heading = rows.emplace_back();
    heading.data_type = 'A';
    heading.item_name = cut(line.ledname);
    heading.city_name = line.city_name;
    heading.comp_code = line.ledcode;
}

/// The codes of the party and product groups.
std::pair<std::int32_t, std::int32_t> party_and_item(const Step& step) {
    return {step.codes[0], step.codes[1]};
}

void party_product_bill(const Statement& statement, std::vector<SummaryRow>& rows) {
    const Walk walk = by_party_names(statement, false);
    platform::reserve_in_large_pages(rows, walk.size() + 2 * runs_of(walk, code<0>) +
                                               runs_of(walk, party_and_item));
    // One caption shared by every product total, and one by every party total.
    const QString product_total = QString(20, ' ') + "Product Total :";
    const QString party_total = QString(15, ' ') + "Party Total :";
    runs(walk, 0, walk.size(), code<0>, [&](std::size_t begin, std::size_t end) {
        party_heading(rows, *walk[begin].line);
        Figures party;
        runs(walk, begin, end, code<1>, [&](std::size_t first, std::size_t last) {
            Figures item;
            for (std::size_t index = first; index < last; ++index) {
                const Step& step = walk[index];
                SummaryRow& row = rows.emplace_back();
                row.bill_line = step.line;
                // The product's name opens its first line; the bill numbers stand under one another.
                if (index == first) {
                    row.opens_product = true;
                    row.prod_code = step.line->prod_code;
                    row.item_code = step.line->item_code;
                }
                row.qnt = step.figures.qnt;
                row.tot_value = step.figures.value;
                item += step.figures;
            }
            rows.push_back(total_row(product_total, item, true));
            party += item;
        });
        rows.push_back(total_row(party_total, party, false));
    });
}

/// The product rows of a group, one for each run of `same`, with the group's total after them.
template <class Same>
Figures product_rows(const Walk& walk, std::size_t begin, std::size_t end, Same same, ProductRows& products,
                     std::vector<SummaryRow>& rows) {
    Figures group;
    runs(walk, begin, end, same, [&](std::size_t first, std::size_t last) {
        const Figures item = added(walk, first, last);
        rows.push_back(products.of(walk[first], item));
        group += item;
    });
    return group;
}

void party_product(const Statement& statement, std::vector<SummaryRow>& rows) {
    const Walk walk = by_party_names(statement, false);
    platform::reserve_in_large_pages(rows, 2 * runs_of(walk, code<0>) + runs_of(walk, party_and_item));
    const QString party_total = QString(15, ' ') + "Party Total :";
    ProductRows products;
    runs(walk, 0, walk.size(), code<0>, [&](std::size_t begin, std::size_t end) {
        const DetailRow& first = *walk[begin].line;
        party_heading(rows, first);
        SummaryRow& heading = rows.back();
        heading.prod_code = first.party_code;
        heading.item_name = heading.item_name.trimmed();
        if (!heading.city_name.trimmed().isEmpty())
            heading.item_name = cut(heading.item_name + "," + heading.city_name.trimmed());
        const Figures party = product_rows(walk, begin, end, code<1>, products, rows);
        rows.push_back(total_row(party_total, party, true));
    });
}

/// The salesman of each sale that begins a party's lines, in one query.
std::unordered_map<int, QString> salesmen_of(db::Connection& db, const std::vector<int>& sales) {
    std::unordered_map<int, QString> names;
    if (sales.empty())
        return names;
    db.each<BillSalesman>(
        "SELECT o.src_rec_no, l.ledname FROM oth_info o JOIN led_dbf l ON l.ledcode = o.data_code "
        "WHERE o.ent_type = 'SLMR' AND o.src_rec_no IN (?)",
        {db::list(sales)}, [&](const BillSalesman& row) { names.emplace(row.src_rec_no, row.ledname); });
    return names;
}

void party_product_mrp(db::Connection& db, const Statement& statement, std::vector<SummaryRow>& rows) {
    const Walk walk = by_party_names(statement, true);
    // A group of one product and exactly one MRP.
    const auto same = [](const Step& step) { return std::pair(step.codes[1], step.mrp); };
    platform::reserve_in_large_pages(rows, 2 * runs_of(walk, code<0>) + runs_of(walk, [](const Step& step) {
                                               return std::tuple(step.codes[0], step.codes[1], step.mrp);
                                           }));
    std::vector<int> first_sales;
    runs(walk, 0, walk.size(), code<0>, [&](std::size_t begin, std::size_t) {
        if (walk[begin].line->tran_type == 'S')
            first_sales.push_back(walk[begin].line->order_no);
    });
    const auto salesmen = salesmen_of(db, first_sales);
    const QString party_total = QString(15, ' ') + "Party Total :";
    ProductRows products;
    runs(walk, 0, walk.size(), code<0>, [&](std::size_t begin, std::size_t end) {
        const DetailRow& first = *walk[begin].line;
        SummaryRow& heading = rows.emplace_back();
        heading.data_type = 'A';
        heading.item_name = cut(first.ledname);
        QString place = first.address.trimmed();
        if (!first.city_name.trimmed().isEmpty())
            place += (place.isEmpty() ? "" : ",") + first.city_name.trimmed();
        heading.city_name = place.left(40);
        heading.comp_code = first.ledcode;
        if (first.tran_type == 'S')
            if (const auto found = salesmen.find(first.order_no); found != salesmen.end())
                heading.mr_name = found->second;
        const std::size_t start = rows.size();
        const Figures party = product_rows(walk, begin, end, same, products, rows);
        // Each product row carries the MRP of its group.
        std::size_t row = start;
        runs(walk, begin, end, same,
             [&](std::size_t first_step, std::size_t) { rows[row++].mrp = walk[first_step].mrp; });
        rows.push_back(total_row(party_total, party, false));
    });
}

void city_product(const Statement& statement, std::vector<SummaryRow>& rows) {
    const Walk walk = walk_of(
        statement,
        [](const DetailRow& line) {
            return Key{line.city_code, line.comp_code, line.item_code, line.month()};
        },
        [](const DetailRow& line) {
            return std::array<std::int32_t, 3>{line.city_code, line.item_code, 0};
        });
    platform::reserve_in_large_pages(rows, 2 * runs_of(walk, code<0>) + runs_of(walk, party_and_item));
    const QString area_total = QString(15, ' ') + "Area Total :";
    ProductRows products;
    runs(walk, 0, walk.size(), code<0>, [&](std::size_t begin, std::size_t end) {
        SummaryRow& heading = rows.emplace_back();
        heading.data_type = 'A';
        heading.item_name = cut(walk[begin].line->city_name);
        heading.city_name = walk[begin].line->city_name;
        const Figures city = product_rows(walk, begin, end, code<1>, products, rows);
        rows.push_back(total_row(area_total, city, true));
    });
}

} // namespace

QString SummaryRow::text() const {
    if (!bill_line)
        return item_name;
    QString text;
    text.reserve(57);
    if (opens_product) {
        text.resize(5, u' ');
        append_padded(text, bill_line->item_name, 30);
    } else {
        text.resize(35, u' ');
    }
    append_padded(text, bill_line->sorc_rec, 10);
    text.append(u"| ");
    append_date(text, bill_line->date);
    return text;
}

SummaryKind summary_kind_of(QChar letter) {
    switch (letter.toUpper().toLatin1()) {
    case 'A': return SummaryKind::CompanyProductParty;
    case 'C': return SummaryKind::PartyProduct;
    case 'D': return SummaryKind::PartyProductMrp;
    case 'F': return SummaryKind::CityProduct;
    default: return SummaryKind::PartyProductBill;
    }
}

std::vector<SummaryRow> product_summary(db::Connection& db, const Statement& statement, SummaryKind kind) {
    std::vector<SummaryRow> rows;
    switch (kind) {
    case SummaryKind::CompanyProductParty: company_product_party(statement, rows); break;
    case SummaryKind::PartyProductBill: party_product_bill(statement, rows); break;
    case SummaryKind::PartyProduct: party_product(statement, rows); break;
    case SummaryKind::PartyProductMrp: party_product_mrp(db, statement, rows); break;
    case SummaryKind::CityProduct: city_product(statement, rows); break;
    }
    return rows;
}

Decimal summary_total(SummaryKind kind, const std::vector<SummaryRow>& rows) {
    const char counted = kind == SummaryKind::CompanyProductParty ? 'C' : 'B';
    Decimal total;
    for (const SummaryRow& row : rows)
        if (row.data_type == counted)
            total += row.tot_value;
    return total;
}

QString summary_title(SummaryKind kind, Mode mode, const YearSettings& settings) {
    if (counts_returns(mode)) {
        const QString word = settings.ask.brk_exp_name.trimmed();
        return (word.isEmpty() ? QStringLiteral("Damage") : word) + " Received Statement" +
               " (All Product, Party Wise)";
    }
    return "Product " + tran_word(mode, settings) +
           (kind == SummaryKind::CityProduct ? " Statement (All Product, City Wise)"
                                             : " Statement (All Product, Party Wise)");
}

QString summary_view_code(SummaryKind kind) {
    switch (kind) {
    case SummaryKind::CompanyProductParty: return "31";
    case SummaryKind::PartyProductBill: return "24";
    case SummaryKind::PartyProductMrp: return "33";
    default: return "32";
    }
}

PrintableView printable_summary(const Statement& statement, SummaryKind kind,
                                const std::vector<SummaryRow>& rows, const QString& title) {
    PrintableView view = printable_of(statement, summary_view_code(kind), ViewFamily::ProductSummary, title);
    if (const QString salesman = statement.criteria.salesmen.box_text.trimmed(); !salesman.isEmpty())
        view.headings[0] = "MR : " + salesman;
    using K = FieldKind;
    view.fields = {{"PROD_CODE", K::Text},   {"ITEM_NAME", K::Text}, {"PACKSIZE", K::Text},
                   {"MRP", K::Number},       {"CITY_NAME", K::Text}, {"QNT", K::Number},
                   {"TOT_VALUE", K::Number}, {"MR_NAME", K::Text}};
    for (const SummaryRow& row : rows)
        view.rows.push_back({{row.prod_code, row.text(), row.packsize, row.mrp, row.city_name, row.qnt,
                              row.tot_value, row.mr_name}});
    return view;
}

} // namespace salesstmt
