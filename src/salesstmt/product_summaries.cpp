#include "salesstmt/product_summaries.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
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

QString padded(const QString& text, int width) { return text.left(width).leftJustified(width); }
QString cut(QString text) { return text.left(60); }
/// dd/mm/yyyy, written by hand: a summary of bill lines writes one for every line.
QString date_text(QDate date) {
    if (!date.isValid())
        return {};
    const int day = date.day(), month = date.month(), year = date.year();
    const char16_t text[] = {
        char16_t('0' + day / 10),         char16_t('0' + day % 10),        u'/',
        char16_t('0' + month / 10),       char16_t('0' + month % 10),      u'/',
        char16_t('0' + year / 1000 % 10), char16_t('0' + year / 100 % 10), char16_t('0' + year / 10 % 10),
        char16_t('0' + year % 10)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

using Lines = std::vector<const DetailRow*>;
/// The order of a line in a walk: up to four numbers, compared in turn.
using Key = std::array<std::int64_t, 4>;

/// The lines in the order of their keys; lines of equal keys keep the statement's order. `rows` is given room
/// for a row and a half for each distinct key, so that a large summary is not moved as it grows.
template <class KeyOf>
Lines ordered(const Statement& statement, KeyOf key_of, std::vector<SummaryRow>& rows) {
    std::vector<std::pair<Key, std::size_t>> keyed;
    keyed.reserve(statement.tsldtl.size());
    for (std::size_t index = 0; index < statement.tsldtl.size(); ++index)
        keyed.emplace_back(key_of(statement.tsldtl[index]), index);
    std::sort(keyed.begin(), keyed.end());
    std::size_t distinct = 0;
    for (std::size_t index = 0; index < keyed.size(); ++index)
        distinct += index == 0 || keyed[index].first != keyed[index - 1].first;
    rows.reserve(rows.size() + distinct + distinct / 2 + 16);
    Lines lines;
    lines.reserve(keyed.size());
    for (const auto& [key, index] : keyed)
        lines.push_back(&statement.tsldtl[index]);
    return lines;
}

/// The place of each code's name among the names, so that codes of one name share a place.
class NameRanks {
public:
    template <class Code, class Name>
    NameRanks(const Statement& statement, Code code_of, Name name_of) {
        std::unordered_map<int, const QString*> names;
        for (const DetailRow& line : statement.tsldtl)
            names.try_emplace(code_of(line), &name_of(line));
        std::vector<const QString*> sorted;
        sorted.reserve(names.size());
        for (const auto& [code, name] : names)
            sorted.push_back(name);
        const auto before = [](const QString* a, const QString* b) { return *a < *b; };
        std::sort(sorted.begin(), sorted.end(), before);
        for (const auto& [code, name] : names)
            ranks_.emplace(code,
                           std::lower_bound(sorted.begin(), sorted.end(), name, before) - sorted.begin());
    }

    /// The place of a code; lines of one code often follow one another, so the last is kept at hand.
    std::int64_t of(int code) {
        if (code != last_code_) {
            last_code_ = code;
            last_rank_ = ranks_.at(code);
        }
        return last_rank_;
    }

private:
    std::unordered_map<int, std::int64_t> ranks_;
    int last_code_ = std::numeric_limits<int>::min();
    std::int64_t last_rank_ = 0;
};

/// Orders by party name, company name, product name and, last, the product or its MRP to two places.
Lines by_party_names(const Statement& statement, bool by_mrp, std::vector<SummaryRow>& rows) {
    NameRanks parties(
        statement, [](const DetailRow& line) { return line.ledcode; },
        [](const DetailRow& line) -> const QString& { return line.ledname; });
    NameRanks companies(
        statement, [](const DetailRow& line) { return line.comp_code; },
        [](const DetailRow& line) -> const QString& { return line.comp_name; });
    NameRanks items(
        statement, [](const DetailRow& line) { return line.item_code; },
        [](const DetailRow& line) -> const QString& { return line.item_name; });
    return ordered(
        statement,
        [&](const DetailRow& line) {
            return Key{parties.of(line.ledcode), companies.of(line.comp_code), items.of(line.item_code),
                       by_mrp ? (line.mrp.round(2) * 100).to_int64() : line.item_code};
        },
        rows);
}

SummaryRow product_row(const DetailRow& line, const Figures& figures) {
    SummaryRow row;
    row.item_name = "     " + padded(line.item_name, 30);
    row.packsize = line.packsize;
    row.item_code = QString::number(line.item_code);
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
    const Lines lines = ordered(
        statement,
        [](const DetailRow& line) {
            return Key{line.comp_code, line.item_code, line.ledcode, 0};
        },
        rows);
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
            product.item_code = QString::number(lines[first]->item_code);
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
    const Lines lines = by_party_names(statement, false, rows);
    runs(lines, 0, lines.size(), std::mem_fn(&DetailRow::ledcode), [&](std::size_t begin, std::size_t end) {
        party_heading(rows, *lines[begin]);
        Figures party;
        runs(lines, begin, end, std::mem_fn(&DetailRow::item_code), [&](std::size_t first, std::size_t last) {
            Figures item;
            for (std::size_t index = first; index < last; ++index) {
                const DetailRow& line = *lines[index];
                const Figures figures = figures_of(statement, line);
                SummaryRow& row = rows.emplace_back();
                // The product's name opens its first line; the bill numbers stand under one another.
                QString text;
                text.reserve(57);
                if (index == first) {
                    text += "     " + padded(line.item_name, 30);
                    row.prod_code = line.prod_code;
                    row.item_code = QString::number(line.item_code);
                } else {
                    text.fill(' ', 35);
                }
                text += padded(line.sorc_rec, 10);
                text += "| ";
                text += date_text(line.date);
                row.item_name = std::move(text);
                row.qnt = figures.qnt;
                row.tot_value = figures.value;
                item += figures;
            }
            rows.push_back(total_row(QString(20, ' ') + "Product Total :", item, true));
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
    const Lines lines = by_party_names(statement, false, rows);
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
    const Lines lines = by_party_names(statement, true, rows);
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
    const Lines lines = ordered(
        statement,
        [](const DetailRow& line) {
            return Key{line.city_code, line.comp_code, line.item_code, line.month()};
        },
        rows);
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
    if (kind == SummaryKind::PartyProductBill)
        rows.reserve(statement.tsldtl.size() + statement.tsldtl.size() / 4);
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
    using K = FieldKind;
    view.fields = {{"PROD_CODE", K::Text},   {"ITEM_NAME", K::Text}, {"PACKSIZE", K::Text},
                   {"MRP", K::Number},       {"CITY_NAME", K::Text}, {"QNT", K::Number},
                   {"TOT_VALUE", K::Number}, {"MR_NAME", K::Text}};
    for (const SummaryRow& row : rows)
        view.rows.push_back({{row.prod_code, row.item_name, row.packsize, row.mrp, row.city_name, row.qnt,
                              row.tot_value, row.mr_name}});
    return view;
}

} // namespace salesstmt
