#include "billprint/engine/column_step_handlers.h"

#include "billprint/engine/suborder_lines.h"
#include "core/picture.h"

namespace billprint::column_handlers {

namespace {

/// A serial column: the first of the line's serial list, or else the current row of its serial cursor, which
/// steps on and asks for a continuation pass while a further row follows. An empty serial number shows no
/// text at all; the other serial columns show blanks.
void serial_column(ColumnStep& s, std::size_t which) {
    auto& table = s.context().table;
    QString value;
    if (table.msrl_cnt > 0) {
        const std::vector<std::optional<QString>>* lists[] = {&table.serials.serial, &table.serials.serial2,
                                                              &table.serials.battery, &table.serials.charger};
        const auto& list = *lists[which];
        value = !list.empty() && list.front() ? *list.front() : QString(25, ' ');
    } else {
        auto& cursor = table.serial_cursors[which];
        if (!cursor.open || cursor.values.empty()) {
            value = QString(25, ' ');
        } else {
            value = cursor.values[cursor.at];
            if (cursor.at + 1 < cursor.values.size()) {
                ++cursor.at;
                s.context().column.next_record = true;
            }
        }
    }
    if (which == 0 && value.trimmed().isEmpty())
        return;
    s.add_to_mfld(value);
}

QString batch_of(const ItemLine& line) {
    if (const auto* sale = as<rows::COrder1>(line))
        return sale->batch;
    if (const auto* purchase = as<rows::Purch1>(line))
        return purchase->batch;
    if (const auto* note = as<rows::Return2>(line))
        return note->batch;
    return {};
}

QString expiry_of(const ItemLine& line, Kind kind) {
    QString stored;
    if (const auto* sale = as<rows::COrder1>(line))
        stored = sale->exp_dt;
    else if (const auto* purchase = as<rows::Purch1>(line))
        stored = purchase->exp_dt;
    else if (const auto* note = as<rows::Return2>(line))
        stored = note->exp_dt;
    const bool as_stored = kind == Kind::Purchase || kind == Kind::Return || kind == Kind::Breakage;
    if (!as_stored)
        stored.remove('/');
    if (stored.left(2).trimmed().isEmpty())
        return {};
    const bool daily = line.item && line.item->exp_type == 'D';
    return daily ? stored.mid(0, 2) + "/" + stored.mid(2, 2) + "/" + stored.mid(4, 2)
                 : stored.mid(0, 2) + "/" + stored.mid(4, 2);
}

} // namespace

std::optional<TableState::Batch> batch_of_sale(ColumnStep& step) {
    const auto* sale = as<rows::COrder1>(step.line());
    if (!sale || step.line().returned || step.context().frame.mprog != Kind::Sale)
        return std::nullopt;
    const auto& batches = step.context().table.batches;
    const auto found = batches.find(sale->s_rec_no);
    return found == batches.end() ? std::nullopt : std::optional(found->second);
}

const std::unordered_map<QString, Handler>& batch_handlers() {
    static const std::unordered_map<QString, Handler> table{
        {"SALE_PRI_2",
         [](ColumnStep& s) {
             const auto batch = batch_of_sale(s);
             const Decimal price = batch ? batch->sale_pri_2 : Decimal();
             s.append(s.picture().isEmpty() ? price.text()
                                            : Picture(s.picture().toStdString()).format(price));
             if (!price.is_zero())
                 s.context().column.yes_data = true;
         }},
        {"MFG_DATE",
         [](ColumnStep& s) {
             if (s.context().frame.mprog == Kind::Order)
                 return;
             QDate made;
             if (const auto* purchase = as<rows::Purch1>(s.line());
                 purchase && s.context().frame.mprog == Kind::Purchase)
                 made = purchase->mfg_dt;
             else if (const auto batch = batch_of_sale(s))
                 made = batch->mfg_dt;
             s.add_to_mfld(short_date(made));
         }},
        {"MFG_CODE",
         [](ColumnStep& s) {
             const auto batch = batch_of_sale(s);
             s.add_to_mfld(batch ? batch->mfg_user_code : QString());
         }},
        {"SERIAL_NO", [](ColumnStep& s) { serial_column(s, 0); }},
        {"SERIAL_NO2", [](ColumnStep& s) { serial_column(s, 1); }},
        {"BAT_SERIAL", [](ColumnStep& s) { serial_column(s, 2); }},
        {"CHAR_SERIAL", [](ColumnStep& s) { serial_column(s, 3); }},
        {"THAN1",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Sale || s.line().returned)
                 return;
             const auto& pieces = s.context().table.pieces;
             s.add_to_mfld(pieces.empty() ? QStringLiteral("0") : piece_text(pieces.front(), false));
         }},
        {"THAN_DETAIL",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Sale || s.line().returned)
                 return;
             const auto& pieces = s.context().table.pieces;
             s.add_to_mfld(pieces.empty() ? QString(10, ' ') : piece_text(pieces.front(), true));
         }},
        {"BATCH",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Order)
                 s.add_to_mfld(batch_of(s.line()));
         }},
        {"EXP_DT",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Order)
                 s.add_to_mfld(expiry_of(s.line(), s.context().frame.mprog));
         }},
    };
    return table;
}

} // namespace billprint::column_handlers
