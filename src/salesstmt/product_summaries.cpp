#include "salesstmt/product_summaries.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "db/connection.h"
#include "db/row.h"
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
        figures.qnt = in_secondary_unit(figures.qnt, line.casesize);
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

using Lines = std::vector<const DetailRow*>;
/// The order of a line in a walk: up to four numbers, compared in turn.
using Key = std::array<std::int32_t, 4>;

/// The lines in the order of their keys; lines of equal keys keep the statement's order.
template <class KeyOf>
Lines ordered(const Statement& statement, KeyOf key_of) {
    std::vector<std::pair<Key, std::uint32_t>> keyed;
    keyed.reserve(statement.tsldtl.size());
    for (std::size_t index = 0; index < statement.tsldtl.size(); ++index)
        keyed.emplace_back(key_of(statement.tsldtl[index]), static_cast<std::uint32_t>(index));
    std::sort(keyed.begin(), keyed.end());
    Lines lines;
    lines.reserve(keyed.size());
    for (const auto& [key, index] : keyed)
        lines.push_back(&statement.tsldtl[index]);
    return lines;
}

/// The number of runs of lines with the same key, for the rows that a walk will write: a large summary is
/// given its room before it is written, so that it is not moved as it grows.
template <class KeyOf>
std::size_t runs_of(const Lines& lines, KeyOf key) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < lines.size(); ++index)
        count += index == 0 || key(*lines[index]) != key(*lines[index - 1]);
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

/// Orders by party name, company name, product name and, last, the product or its MRP to two places.
Lines by_party_names(const Statement& statement, bool by_mrp) {
    NameRanks parties(
        statement, [](const DetailRow& line) { return line.ledcode; },
        [](const DetailRow& line) -> const QString& { return line.ledname; });
    NameRanks companies(
        statement, [](const DetailRow& line) { return line.comp_code; },
        [](const DetailRow& line) -> const QString& { return line.comp_name; });
    NameRanks items(
        statement, [](const DetailRow& line) { return line.item_code; },
        [](const DetailRow& line) -> const QString& { return line.item_name; });
    return ordered(statement, [&](const DetailRow& line) {
        return Key{parties.of(line.ledcode), companies.of(line.comp_code), items.of(line.item_code),
                   by_mrp ? static_cast<std::int32_t>((line.mrp.round(2) * 100).to_int64()) : line.item_code};
    });
}

SummaryRow product_row(const DetailRow& line, const Figures& figures) {
    SummaryRow row;
    row.item_name = product_text(line);
    row.packsize = line.packsize;
    row.item_code = line.item_code;
    row.prod_code = line.prod_code;
    row.qnt = figures.qnt;
    row.tot_value = figures.value;
    return row;
}

SummaryRow total_row(const QString& caption, const Figures& figures, bool with_quantity) {
    SummaryRow row;
    row.data_type = 'D';
    row.item_name = caption;
    row.qnt = with_quantity ? figures.qnt : Decimal();
    row.tot_value = figures.value;
    return row;
}

/// Walks runs of lines with the same key, calling `each` with the range of each run.
template <class Key, class Each>
void runs(const Lines& lines, std::size_t begin, std::size_t end, Key key, Each each) {
    for (std::size_t start = begin; start < end;) {
        std::size_t stop = start + 1;
        while (stop < end && key(*lines[stop]) == key(*lines[start]))
            ++stop;
        each(start, stop);
        start = stop;
    }
}

void company_product_party(const Statement& statement, std::vector<SummaryRow>& rows) {
    const Lines lines = ordered(statement, [](const DetailRow& line) {
        return Key{line.comp_code, line.item_code, line.ledcode, 0};
    });
    const auto company = [](const DetailRow& line) { return line.comp_code; };
    const auto item = [](const DetailRow& line) { return std::pair(line.comp_code, line.item_code); };
    const auto party = [](const DetailRow& line) {
        return std::tuple(line.comp_code, line.item_code, line.ledcode);
    };
    rows.reserve(2 * runs_of(lines, company) + 2 * runs_of(lines, item) + runs_of(lines, party));
    runs(lines, 0, lines.size(), std::mem_fn(&DetailRow::comp_code), [&](std::size_t begin, std::size_t end) {
        SummaryRow& heading = rows.emplace_back();
        heading.data_type = 'A';
        heading.item_name = cut(lines[begin]->comp_name);
        heading.comp_code = lines[begin]->comp_code;
        Figures company;
        runs(lines, begin, end, std::mem_fn(&DetailRow::item_code), [&](std::size_t first, std::size_t last) {
            SummaryRow& product = rows.emplace_back();
            product.item_name = cut("     " + lines[first]->item_name);
            product.prod_code = lines[first]->prod_code;
            product.item_code = lines[first]->item_code;
            Figures item;
            runs(lines, first, last, std::mem_fn(&DetailRow::ledcode), [&](std::size_t from, std::size_t to) {
                Figures party;
                for (std::size_t index = from; index < to; ++index)
                    party += figures_of(statement, *lines[index]);
                SummaryRow& row = rows.emplace_back();
                row.data_type = 'C';
                row.item_name = cut("          " + lines[from]->ledname);
                row.city_name = lines[from]->city_name;
                row.ledcode = lines[from]->ledcode;
                row.qnt = party.qnt;
                row.tot_value = party.value;
                item += party;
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

void party_product_bill(const Statement& statement, std::vector<SummaryRow>& rows) {
    const Lines lines = by_party_names(statement, false);
    rows.reserve(
        lines.size() + 2 * runs_of(lines, std::mem_fn(&DetailRow::ledcode)) +
        runs_of(lines, [](const DetailRow& line) { return std::pair(line.ledcode, line.item_code); }));
    // One caption shared by every product total.
    const QString product_total = QString(20, ' ') + "Product Total :";
    runs(lines, 0, lines.size(), std::mem_fn(&DetailRow::ledcode), [&](std::size_t begin, std::size_t end) {
        party_heading(rows, *lines[begin]);
        Figures party;
        runs(lines, begin, end, std::mem_fn(&DetailRow::item_code), [&](std::size_t first, std::size_t last) {
            Figures item;
            for (std::size_t index = first; index < last; ++index) {
                const DetailRow& line = *lines[index];
                const Figures figures = figures_of(statement, line);
                SummaryRow& row = rows.emplace_back();
                row.bill_line = &line;
                // The product's name opens its first line; the bill numbers stand under one another.
                if (index == first) {
                    row.opens_product = true;
                    row.prod_code = line.prod_code;
                    row.item_code = line.item_code;
                }
                row.qnt = figures.qnt;
                row.tot_value = figures.value;
                item += figures;
            }
            rows.push_back(total_row(product_total, item, true));
            party += item;
        });
        rows.push_back(total_row(QString(15, ' ') + "Party Total :", party, false));
    });
}

/// The product rows of a group, one for each run of `same`, with the group's total after them.
template <class Same>
Figures product_rows(const Statement& statement, const Lines& lines, std::size_t begin, std::size_t end,
                     Same same, std::vector<SummaryRow>& rows) {
    Figures group;
    runs(lines, begin, end, same, [&](std::size_t first, std::size_t last) {
        Figures item;
        for (std::size_t index = first; index < last; ++index)
            item += figures_of(statement, *lines[index]);
        rows.push_back(product_row(*lines[first], item));
        group += item;
    });
    return group;
}

void party_product(const Statement& statement, std::vector<SummaryRow>& rows) {
    const Lines lines = by_party_names(statement, false);
    rows.reserve(
        2 * runs_of(lines, std::mem_fn(&DetailRow::ledcode)) +
        runs_of(lines, [](const DetailRow& line) { return std::pair(line.ledcode, line.item_code); }));
    runs(lines, 0, lines.size(), std::mem_fn(&DetailRow::ledcode), [&](std::size_t begin, std::size_t end) {
        party_heading(rows, *lines[begin]);
        SummaryRow& heading = rows.back();
        heading.prod_code = lines[begin]->party_code;
        heading.item_name = heading.item_name.trimmed();
        if (!heading.city_name.trimmed().isEmpty())
            heading.item_name = cut(heading.item_name + "," + heading.city_name.trimmed());
        const Figures party =
            product_rows(statement, lines, begin, end, std::mem_fn(&DetailRow::item_code), rows);
        rows.push_back(total_row(QString(15, ' ') + "Party Total :", party, true));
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
    const Lines lines = by_party_names(statement, true);
    rows.reserve(2 * runs_of(lines, std::mem_fn(&DetailRow::ledcode)) +
                 runs_of(lines, [](const DetailRow& line) {
                     return std::tuple(line.ledcode, line.item_code, line.mrp);
                 }));
    std::vector<int> first_sales;
    runs(lines, 0, lines.size(), std::mem_fn(&DetailRow::ledcode), [&](std::size_t begin, std::size_t) {
        if (lines[begin]->tran_type == 'S')
            first_sales.push_back(lines[begin]->order_no);
    });
    const auto salesmen = salesmen_of(db, first_sales);
    runs(lines, 0, lines.size(), std::mem_fn(&DetailRow::ledcode), [&](std::size_t begin, std::size_t end) {
        const DetailRow& first = *lines[begin];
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
        const auto same = [](const DetailRow& line) { return std::pair(line.item_code, line.mrp); };
        const std::size_t start = rows.size();
        const Figures party = product_rows(statement, lines, begin, end, same, rows);
        // Each product row carries the MRP of its group.
        std::size_t row = start;
        runs(lines, begin, end, same,
             [&](std::size_t first_line, std::size_t) { rows[row++].mrp = lines[first_line]->mrp; });
        rows.push_back(total_row(QString(15, ' ') + "Party Total :", party, false));
    });
}

void city_product(const Statement& statement, std::vector<SummaryRow>& rows) {
    const Lines lines = ordered(statement, [](const DetailRow& line) {
        return Key{line.city_code, line.comp_code, line.item_code, line.month()};
    });
    rows.reserve(
        2 * runs_of(lines, std::mem_fn(&DetailRow::city_code)) +
        runs_of(lines, [](const DetailRow& line) { return std::pair(line.city_code, line.item_code); }));
    runs(lines, 0, lines.size(), std::mem_fn(&DetailRow::city_code), [&](std::size_t begin, std::size_t end) {
        SummaryRow& heading = rows.emplace_back();
        heading.data_type = 'A';
        heading.item_name = cut(lines[begin]->city_name);
        heading.city_name = lines[begin]->city_name;
        const Figures city =
            product_rows(statement, lines, begin, end, std::mem_fn(&DetailRow::item_code), rows);
        rows.push_back(total_row(QString(15, ' ') + "Area Total :", city, true));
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
