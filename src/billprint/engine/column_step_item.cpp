#include "billprint/engine/column_step_handlers.h"

namespace billprint::column_handlers {

namespace {

/// The item's name, cut to the column; with `ITEM_IN_2ND_LN` a long name ends in a hyphen and its rest is
/// carried to the next line of drawn pages; the mark of taxed free goods follows it.
void item_name(ColumnStep& step) {
    auto& context = step.context();
    const int width = step.width();
    const QString name = step.line().item ? step.line().item->item_name : QString();
    QString shown;
    if (context.setting(u"ITEM_IN_2ND_LN").whole() == 1 && name.trimmed().size() > width) {
        shown = name.left(width - 1) + "-";
        const QString rest = name.mid(width - 1);
        context.column.xtext1 = rest.trimmed().size() > width ? rest.left(width) : rest.trimmed();
    } else {
        shown = name.size() >= width ? name.left(width) : name.leftJustified(width);
    }
    const Kind kind = context.frame.mprog;
    const QString symbol = context.copy.mtof_symbl.trimmed();
    if (kind != Kind::JobBill && kind != Kind::JobCard && kind != Kind::Order && !symbol.isEmpty()) {
        // Sale, purchase and return lines all say whether their free goods bear tax.
        const bool taxed_free = std::visit(
            [](const auto* row) {
                if constexpr (requires {
                                  row->tax_o_free;
                                  row->free;
                              })
                    return row->tax_o_free == 'Y' && !row->free.trimmed().isEmpty();
                else
                    return false;
            },
            step.line().row);
        shown += taxed_free ? symbol : QStringLiteral(" ");
    }
    step.append(shown);
    if (!name.trimmed().isEmpty())
        context.column.yes_data = true;
}

/// A unit's name in the column's width on the text line, and as it is (within the width) on drawn pages.
void unit_text(ColumnStep& step, const QString& name) {
    const int width = step.width();
    const QString cut = name.size() >= width ? name.left(width) : name;
    append_apart(step, cut.leftJustified(width), cut);
}

/// The unit in which the quantity columns showed the line's quantity.
QString quantity_unit(ColumnStep& step, char stored_unit) {
    const auto& table = step.context().table;
    const bool in_cases = table.qunit_col_in_sale ? stored_unit == 'C' : table.is_case;
    return unit_name(step, in_cases ? 2 : 1);
}

/// `QNT_UNIT` and `N_RATE_QNT_UNIT`: the unit that the quantity was shown in, blanks for a line without one.
void quantity_unit_column(ColumnStep& step) {
    if (LINE_NUMBER(quantity)(step.line()).is_zero())
        return step.append(QString(step.width(), ' '));
    unit_text(step, quantity_unit(step, LINE_LETTER(qnt_unit)(step.line())));
    step.context().column.yes_data = true;
}

/// What the item's columns name besides the item row.
TableState::ItemNames names_of(ColumnStep& step) {
    const auto& names = step.context().table.item_names;
    const auto found = step.line().item ? names.find(step.line().item->item_code) : names.end();
    return found == names.end() ? TableState::ItemNames{} : found->second;
}

/// Adds a code to a legend list once, as "*" and the code in five places.
void add_to_legend(std::vector<QString>& legend, int code) {
    if (code == 0)
        return;
    const QString entry = "*" + QString::number(code).rightJustified(5);
    if (std::find(legend.begin(), legend.end(), entry) == legend.end())
        legend.push_back(entry);
}

} // namespace

QString unit_name(ColumnStep& step, int which) {
    const auto* item = step.line().item;
    if (!item)
        return {};
    const int code = which == 1 ? item->unit_code1 : which == 2 ? item->unit_code2 : item->unit_code3;
    const auto& names = step.context().table.unit_names;
    const auto found = names.find(code);
    return found == names.end() ? QString() : found->second.trimmed();
}

const std::unordered_map<QString, Handler>& item_handlers() {
    static const std::unordered_map<QString, Handler> table{
        {"ITEM_NAME", item_name},
        {"COMPANY", [](ColumnStep& s) { s.add_to_mfld(names_of(s).company); }},
        {"SEC_COMPANY", [](ColumnStep& s) { s.add_to_mfld(names_of(s).sec_company); }},
        {"RACK", [](ColumnStep& s) { s.add_to_mfld(names_of(s).rack); }},
        {"PRD_CAT",
         [](ColumnStep& s) {
             const auto names = names_of(s);
             s.add_to_mfld(names.category);
             add_to_legend(s.context().header.dcategory, names.category_code);
         }},
        {"SCM_UNIT",
         [](ColumnStep& s) {
             if (!scheme_kind(s.context()))
                 return;
             const auto scheme = scheme_of(s);
             s.add_to_mfld(scheme.amount.is_zero() ? QString() : unit_name(s, scheme.in_second_unit ? 2 : 1));
             if (!scheme.amount.is_zero())
                 s.context().column.yes_data = true;
         }},
        {"LOWER_UNIT",
         [](ColumnStep& s) {
             const bool had_data = s.context().column.yes_data;
             if (LINE_NUMBER(quantity)(s.line()).is_zero())
                 s.append(QString(s.width(), ' '));
             else
                 unit_text(s, unit_name(s, 1));
             s.context().column.yes_data = had_data;
         }},
        {"3RD_UNIT", [](ColumnStep& s) { unit_text(s, unit_name(s, 3)); }},
        {"QNT_UNIT", quantity_unit_column},
        {"N_RATE_QNT_UNIT", quantity_unit_column},
        {"FREE_UNIT",
         [](ColumnStep& s) {
             const QString free = LINE_TEXT(free)(s.line()).trimmed(),
                           deal = LINE_TEXT(deal)(s.line()).trimmed();
             const QString shown = free.isEmpty() ? QString() : deal.isEmpty() ? free : free + "+" + deal;
             if (shown.contains('+'))
                 append_apart(s, QString(s.width(), ' '), {});
             else
                 unit_text(s, unit_name(s, 1));
             if (!shown.isEmpty())
                 s.context().column.yes_data = true;
         }},
        {"CASE_UNIT",
         [](ColumnStep& s) {
             s.add_to_mfld(s.context().line.mcase_qnt.is_zero() ? QString() : unit_name(s, 2));
         }},
        {"RATE_UNIT",
         [](ColumnStep& s) {
             if (s.context().frame.mprog == Kind::Purchase)
                 return;
             const Decimal rate = basic_line_rate(s.line());
             if (!rate.is_zero() && !LINE_NUMBER(quantity)(s.line()).is_zero())
                 unit_text(s, unit_name(s, LINE_LETTER(rate_of)(s.line()) == 'C' ? 2 : 1));
             else
                 s.append(QString(s.width(), ' '));
             if (!rate.is_zero())
                 s.context().column.yes_data = true;
         }},
        {"PROD_CODE",
         [](ColumnStep& s) { s.add_to_mfld(s.line().item ? s.line().item->prod_code : QString()); }},
        {"PRINT_NAME",
         [](ColumnStep& s) {
             const auto* item = s.line().item;
             s.add_to_mfld(!item                                  ? QString()
                           : item->print_name.trimmed().isEmpty() ? item->item_name
                                                                  : item->print_name);
         }},
        {"PACKSIZE",
         [](ColumnStep& s) { s.add_to_mfld(s.line().item ? s.line().item->packsize : QString()); }},
        {"HSN_4_CODE", [](ColumnStep& s) { s.add_to_mfld(s.line().hsn_code.left(4).trimmed()); }},
        {"HSN_8_CODE", [](ColumnStep& s) { s.add_to_mfld(s.line().hsn_code.trimmed()); }},
    };
    return table;
}

} // namespace billprint::column_handlers
