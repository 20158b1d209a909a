#include "billprint/format/format.h"

#include "core/text.h"
#include "db/connection.h"

#include <algorithm>

namespace billprint::format {

namespace {

/// White in the stored colour numbers: red, green and blue each at 255.
constexpr int white = 0xFFFFFF;
/// A format's name is stored in 25 characters.
constexpr int name_length = 25;

} // namespace

QString order_key(const Row& row) {
    return QChar(row.portion) + QString::number(row.prn_order).rightJustified(3) + QChar(row.txt_al_cd) +
           QString::number(row.sub_order).rightJustified(2);
}

bool same_name(QStringView stored, QStringView name) {
    return trim_right(stored.toString()).compare(trim_right(name.toString()), Qt::CaseInsensitive) == 0;
}

bool named_any(QStringView stored, std::initializer_list<QStringView> names) {
    return std::any_of(names.begin(), names.end(), [&](QStringView name) { return same_name(stored, name); });
}

QString Setting::text() const { return row_ ? row_->descr.trimmed() : QString(); }

Decimal Setting::number() const { return row_ ? leading_number(row_->descr) : Decimal(); }

QString Setting::fixed_text() const { return row_ ? row_->text_2_prn.trimmed() : QString(); }

Format::Format(QString name, std::vector<Row> rows) : name_(std::move(name)), rows_(std::move(rows)) {
    std::vector<std::pair<QString, std::size_t>> keys;
    keys.reserve(rows_.size());
    for (std::size_t index = 0; index < rows_.size(); ++index)
        keys.emplace_back(order_key(rows_[index]), index);
    // Texts compare by their characters, not by the server's collation; equal keys keep the order read.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    std::vector<Row> ordered;
    ordered.reserve(rows_.size());
    for (const auto& key : keys)
        ordered.push_back(std::move(rows_[key.second]));
    rows_ = std::move(ordered);
}

std::span<const Row> Format::portion(Portion portion) const {
    const char letter = static_cast<char>(portion);
    const auto first =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.portion == letter; });
    const auto last = std::find_if(first, rows_.end(), [&](const Row& row) { return row.portion != letter; });
    return {first, last};
}

Setting Format::setting(QStringView key) const { return Setting(first_named(key)); }

const Row* Format::first_named(QStringView name) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const Row& row) { return same_name(row.fld_name, name); });
    return found == rows_.end() ? nullptr : &*found;
}

Format read_format(db::Connection& db, const QString& name) {
    auto rows = db.all<Row>(
        "SELECT *, IFNULL(bcolor, ?) AS bcolor FROM bil_form WHERE for_name = ? ORDER BY `portion`, prn_order, fld_id",
        {white, name});
    return Format(name, std::move(rows));
}

std::vector<QString> assigned_formats(db::Connection& db, const QString& document_code) {
    std::vector<QString> names;
    db.each<QString>("SELECT descr FROM bil_form WHERE fld_name = ? AND TRIM(descr) <> '' AND for_name = '' "
                     "ORDER BY prn_order, fld_id",
                     {document_code}, [&](const QString& descr) {
                         const QString name = trim_right(descr.left(name_length));
                         if (std::none_of(names.begin(), names.end(),
                                          [&](const QString& known) { return same_name(known, name); }))
                             names.push_back(name);
                     });
    return names;
}

std::vector<QString> stored_format_names(db::Connection& db) {
    std::vector<QString> names;
    db.each<QString>("SELECT DISTINCT for_name FROM bil_form WHERE TRIM(for_name) <> '' ORDER BY for_name",
                     {}, [&](const QString& stored) {
                         const QString name = trim_right(stored.left(name_length));
                         if (names.empty() || !same_name(names.back(), name))
                             names.push_back(name);
                     });
    return names;
}

bool is_item_column(const Row& row, char kind) {
    if (row.fld_type != '1' || !is_yes(row.print_it))
        return false;
    if (kind != 'J' && kind != 'K')
        return true;
    return row.rec_type == 'J' || same_name(row.fld_name, u"SNO");
}

bool prints_in(const Row& row, Together together) {
    const auto [from_other, next] = together;
    const bool pwfoth = is_yes(row.pwfoth);
    const bool not_on_self = is_yes(row.notprnself);
    bool prints = true;
    if (pwfoth)
        prints = from_other && !next;
    if (from_other)
        prints = pwfoth;
    if (not_on_self)
        prints = !next && from_other;
    if (next && is_yes(row.n_pr_w_oth))
        prints = false;
    if (!next && !from_other && !not_on_self)
        prints = true;
    return prints || is_yes(row.prn_alws);
}

bool group_line_prints_in(const Row& row, Together together) {
    return !together.from_other || is_yes(row.pwfoth);
}

} // namespace billprint::format
