#include "billprint/engine/column_step_handlers.h"

#include "core/amounts.h"
#include "core/picture.h"
#include "core/text.h"

#include <map>

namespace billprint::column_handlers {

namespace {

using format::has;
using format::is_yes;
using format::same_name;

/// The GST rate of a line: sale, purchase, return and order lines carry one.
Decimal gst_rate_of(const ItemLine& line) {
    return std::visit(
        [](const auto* row) -> Decimal {
            if constexpr (requires { row->gst; })
                return row->gst;
            else
                return {};
        },
        line.row);
}

/// The rate of a GST column: a whole rate prints without decimals in the same width.
void rate_column(ColumnStep& step, Decimal rate) {
    step.format_fld();
    if (rate == rate.trunc())
        step.picture().replace('.', '9');
    step.add_number(rate);
}

/// Strips and loose units: only a column with a picture prints them.
void strips_or_loose(ColumnStep& step, bool strips) {
    const QString picture = step.column().row.format_fld.trimmed();
    if (picture.isEmpty())
        return;
    const auto& line = step.line();
    Decimal quantity;
    if (const auto* purchase = as<rows::Purch1>(line))
        quantity = strips ? purchase->quantity : purchase->l_qnt;
    else if (const auto* sale = as<rows::COrder1>(line))
        quantity = strips ? sale->case_qnt : sale->quantity;
    else if (const auto* note = as<rows::Return2>(line))
        quantity = strips ? note->case_qnt : note->quantity;
    else if (const auto* order = as<rows::Order2>(line))
        quantity = strips ? order->case_qnt : order->quantity;
    if (line.returned && line.with_bill)
        quantity = -quantity;
    const int mode = step.context().setting(u"QNT_W_DEC_ZERO").whole();
    const char align = step.column().row.text_align == 'L' ? 'L' : 'R';
    const QString text = numeric_arrange(picture, quantity, align, mode);
    step.append(is_yes(step.column().row.print_zero) || !quantity.is_zero()
                    ? text
                    : QString(static_cast<int>(picture.size()), ' '));
    step.context().column.yes_data = true;
}

/// The net-rate form: with a picture a plain number in its width and decimals, zeros included (or the number
/// through the picture itself, `through_picture`); without one the value in "9999999.99" kept to the column's
/// width, or filled with "*" where that would lose a digit or the sign.
void net_rate_column(ColumnStep& step, Decimal value, bool through_picture = false) {
    const QString picture = step.picture();
    QString shown;
    if (!picture.isEmpty() && through_picture) {
        shown = Picture(picture.toStdString()).format(value);
    } else if (!picture.isEmpty()) {
        const qsizetype point = picture.lastIndexOf('.');
        const int decimals = point < 0 ? 0 : static_cast<int>(picture.size() - point - 1);
        shown = fixed_width(value, static_cast<int>(picture.size()), decimals);
    } else {
        const QString full = Picture("9999999.99").format(value);
        const int width = step.width();
        const QString dropped = full.left(std::max<qsizetype>(0, full.size() - width));
        shown = dropped.trimmed().isEmpty() ? full.right(width) : QString(width, '*');
    }
    step.append(shown);
    if (!value.is_zero())
        step.context().column.yes_data = true;
}

/// The tax rate of a line: GST on GST documents, else its VAT rate.
Decimal tax_rate_of(const ItemLine& line, bool gst) {
    return gst ? gst_rate_of(line) : LINE_NUMBER(ic)(line);
}

/// `NET_DISC`: "NET" for no net discount, else the signed percentage in the picture's width.
void net_discount(ColumnStep& step) {
    const QString picture = step.column().row.format_fld.trimmed();
    const int width = static_cast<int>(picture.size());
    const Decimal value = step.context().item.mnet_disc;
    QString shown;
    if (value.is_zero())
        shown = QString("NET").leftJustified(width + 1);
    else
        shown = QString(value > Decimal() ? "+" : "-") +
                (picture.isEmpty() ? value.abs().text() : Picture(picture.toStdString()).format(value.abs()));
    step.append(shown);
    step.context().column.yes_data = true;
}

/// `DISC_AMT`: on orders the line's discount, or "NET" where it has neither tax nor discount; elsewhere the
/// amounts that the format's settings choose.
void discount_amount(ColumnStep& step) {
    auto& context = step.context();
    step.format_fld();
    if (context.frame.mprog == Kind::Order) {
        if (tax_rate_of(step.line(), context.frame.mgst_bill).is_zero() &&
            LINE_NUMBER(discount)(step.line()).is_zero()) {
            step.append(QString("NET").rightJustified(static_cast<int>(step.picture().size())));
            return;
        }
        step.add_number(context.item.mdisc_amt);
        return;
    }
    Decimal value = context.setting(u"DISC_SCM_COL").text() == "1"
                        ? LINE_NUMBER(disc_amt)(step.line()) + context.item.mscm_amt
                        : context.item.mdisc1_amt;
    if (context.setting(u"MDISC_PER_AMT").whole() == 1)
        value += context.item.mdisc_amt;
    step.add_number(value);
}

/// `OTH_CHR_AMT` and `OTH_CHR_PR`: sale and return lines only.
void other_charge_column(ColumnStep& step, Decimal value) {
    const Kind kind = step.context().frame.mprog;
    if (kind != Kind::Sale && kind != Kind::Return)
        return;
    number_column(step, value);
}

/// A sale line sold at a rate of its own rather than its batch's wholesale rate prints "FLAT" for no
/// discount.
bool sold_flat(ColumnStep& step) {
    const auto batch = batch_of_sale(step);
    const Decimal rate = basic_line_rate(step.line());
    return batch && !rate.is_zero() && rate != batch->wh_sl_rate;
}

/// The discount percentage columns: the signed difference from the tax rate (`DISC_MIN_TAX`, on the text
/// line only) or the discount itself with the sign reversed (`REV_DISC`); "NET" where there is none.
void discount_words(ColumnStep& step, bool less_tax) {
    auto& context = step.context();
    const QString stored = step.column().row.format_fld.trimmed();
    const int width = static_cast<int>(stored.size());
    const Decimal discount = LINE_NUMBER(discount)(step.line());
    const Decimal rate = tax_rate_of(step.line(), context.frame.mgst_bill);
    const auto formatted = [&](Decimal value) {
        return stored.isEmpty() ? value.text() : Picture(stored.toStdString()).format(value).trimmed();
    };
    context.column.yes_data = true;
    if (less_tax) {
        QString shown;
        if (discount.is_zero() && rate.is_zero())
            shown = QString(as<rows::COrder1>(step.line()) && as<rows::COrder1>(step.line())->p_rec_no != 0 &&
                                    sold_flat(step)
                                ? " FLAT"
                                : " NET")
                        .leftJustified(width + 1);
        else if (discount == rate)
            shown = width <= 3 ? QStringLiteral("Net") : QString("Net").rightJustified(width + 1);
        else
            shown = (QString(discount > rate ? "-" : "+") + formatted((discount - rate).abs()))
                        .rightJustified(width + 1);
        append_apart(step, shown, {});
        return;
    }
    if (discount.is_zero()) {
        const QString shown = QString(sold_flat(step) ? " FLAT" : " NET").leftJustified(width + 1);
        append_apart(step, shown, shown);
        return;
    }
    QString sign = discount > Decimal() ? "-" : "+";
    if (discount > Decimal() && is_sale_kind(context.frame.mprog) && !rate.is_zero())
        sign = " ";
    const QString value = sign + formatted(discount.abs());
    append_apart(step, value.rightJustified(width + 1), value);
}

/// `DISCOUNT`: the line's percentage, its discount amount where the format asks for it, or "NET" where the
/// line has neither tax nor discount and the format says so.
void discount_column(ColumnStep& step) {
    auto& context = step.context();
    step.format_fld();
    const int width = static_cast<int>(step.picture().size());
    const bool adjusted = context.frame.mwith_adj == 1;
    const bool net_if_none = context.table.mnet_0_disc_tax == 1;
    const auto net = [&] {
        step.append(QString("NET").rightJustified(width));
        context.column.yes_data = true;
    };
    if (const auto* purchase = as<rows::Purch1>(step.line()); purchase && !step.line().returned) {
        const Decimal percent = adjusted ? purchase->adjustment : purchase->discount;
        if (purchase->bst.is_zero() && percent.is_zero() && net_if_none)
            return net();
        step.add_number(percent);
        if (format::is_yes(step.column().row.print_zero))
            context.column.yes_data = true;
        return;
    }
    Decimal percent = LINE_NUMBER(discount)(step.line());
    if (const auto* sale = as<rows::COrder1>(step.line()); adjusted && sale && !step.line().returned) {
        const auto found = context.table.adjustments.find(sale->s_rec_no);
        if (found != context.table.adjustments.end())
            percent = found->second;
    }
    const Decimal amount = LINE_NUMBER(disc_amt)(step.line());
    if (!amount.is_zero() && context.table.mdiscamt_discper == 1) {
        const QString nines = width > 3 ? QString(width - 3, '9') + ".99" : QStringLiteral("9.99");
        step.append(Picture(nines.toStdString()).format(amount));
        context.column.yes_data = true;
        return;
    }
    if (tax_rate_of(step.line(), context.frame.mgst_bill).is_zero() && percent.is_zero()) {
        if (net_if_none)
            return net();
        // A zero that the column prints marks the line, as on a purchase.
        if (format::is_yes(step.column().row.print_zero))
            context.column.yes_data = true;
    }
    step.add_number(percent);
}

/// `DEAL_RATE`: the rate of a unit where paid and free units share the price; blanks without a deal.
void deal_rate(ColumnStep& step) {
    step.format_fld();
    const auto& line = step.line();
    const Decimal free = leading_number(std::visit(
        [](const auto* row) -> QString {
            if constexpr (requires { row->free; })
                return row->free;
            else
                return {};
        },
        line.row));
    const Decimal deal = leading_number(std::visit(
        [](const auto* row) -> QString {
            if constexpr (requires { row->deal; })
                return row->deal;
            else
                return {};
        },
        line.row));
    const Decimal quantity = LINE_NUMBER(quantity)(line);
    if (free.is_zero() || deal.is_zero() || quantity.is_zero()) {
        step.append(QString(static_cast<int>(step.picture().size()), ' '));
        return;
    }
    const Decimal price = as<rows::Return2>(line) ? LINE_NUMBER(rate)(line) : LINE_NUMBER(sale_price)(line);
    const Decimal rate = price * free / (quantity * (free + deal));
    step.add_to_mfld(Picture(step.picture().toStdString()).format(rate));
}

/// The margin of a sale line's MRP over its selling or net rate, in per cent; never a mark of data.
void mrp_margin(ColumnStep& step, bool over_net_rate) {
    auto& context = step.context();
    const auto* sale = as<rows::COrder1>(step.line());
    if (context.frame.mprog != Kind::Sale || !sale || step.line().returned)
        return;
    Decimal rate;
    if (!(sale->quantity + sale->case_qnt).is_zero()) {
        if (over_net_rate)
            rate = context.line.prop_net_rate;
        else if (!context.line.mtot_qnt.is_zero())
            rate = sale->sale_price / context.line.mtot_qnt;
    }
    const Decimal margin =
        sale->mrp.is_zero() || rate.is_zero() ? Decimal() : ((sale->mrp - rate) * 100 / rate).round(2);
    const bool had_data = context.column.yes_data;
    if (!margin.is_zero())
        net_rate_column(step, margin);
    else if (!step.picture().isEmpty())
        step.append(Picture(step.picture().toStdString()).format(Decimal()));
    else
        step.append(QString(step.width(), ' '));
    context.column.yes_data = had_data;
}

/// A quantity of a return taken into the bill prints negative.
Decimal signed_quantity(const ItemLine& line, Decimal quantity) {
    return line.returned && line.with_bill ? -quantity : quantity;
}

/// A quantity shown in whole cases where the format asks for it and it makes whole cases.
Decimal in_whole_cases(ColumnStep& step, Decimal quantity) {
    auto& table = step.context().table;
    const Decimal size = leading_number(LINE_TEXT(casesize)(step.line()));
    if (table.mqnt_to_case != 1 || size.is_zero() || size == Decimal(1))
        return quantity;
    const Decimal cases = quantity / size;
    if (cases.is_zero() || cases != cases.trunc())
        return quantity;
    table.is_case = true;
    return cases;
}

/// A quantity in the company's decimals, trimmed and shaped by the format's way with decimal zeros.
QString quantity_text(const PrintContext& context, Decimal quantity, int mode) {
    const int decimals = std::clamp(context.table.qnt_deci, 0, 9);
    const QString picture =
        decimals > 0 ? QString(10 - decimals, '9') + "." + QString(decimals, '9') : QString(11, '9');
    return numeric_arrange(picture, quantity, 'L', mode).trimmed();
}

/// The free goods of a line as a short text: ".5" for half a unit, nothing for none.
QString free_part(Decimal free) {
    const QString text = fixed_width(free, 20, 4).trimmed();
    QString whole = text.section('.', 0, 0), fraction = text.section('.', 1);
    while (fraction.endsWith('0'))
        fraction.chop(1);
    if (whole == "0")
        whole.clear();
    else if (whole == "-0")
        whole = "-";
    return whole + (fraction.isEmpty() ? QString() : "." + fraction);
}

/// `QUANTITY` and `QNT_IN_LWR_UNIT`: the quantity through the column's picture.
void quantity_column(ColumnStep& step, bool in_lower_unit) {
    auto& context = step.context();
    const auto& line = step.line();
    const Decimal stored = LINE_NUMBER(quantity)(line);
    const Decimal cases = LINE_NUMBER(case_qnt)(line);
    if (!stored.is_zero())
        context.column.yes_data = true;
    const QString picture = step.column().row.format_fld.trimmed();
    if (picture.isEmpty())
        return;
    Decimal quantity = stored;
    if (const auto* sale = as<rows::COrder1>(line); sale && context.frame.mprog == Kind::Sale) {
        const auto* document =
            context.document ? std::get_if<SaleDocument>(&context.document->rows) : nullptr;
        const char kind = document ? document->header.sale_type : ' ';
        const Decimal size = leading_number(sale->casesize);
        if (kind == 'R' || kind == 'J')
            quantity = boxed_units(sale->case_qnt, sale->boxsize) + sale->quantity;
        else if (in_lower_unit && !size.is_zero())
            quantity = !has(sale->qnt_unit)    ? sale->case_qnt * size
                       : sale->qnt_unit == 'C' ? sale->quantity * size
                                               : sale->quantity;
    }
    quantity = signed_quantity(line, quantity);
    if (!in_lower_unit && !context.table.qunit_col_in_sale)
        quantity = in_whole_cases(step, quantity);
    const char align = step.column().row.text_align == 'L' ? 'L' : 'R';
    QString text = numeric_arrange(picture, quantity, align, context.table.mqnt_w_dec_zero);
    if (!format::is_yes(step.column().row.print_zero) && (stored + cases).is_zero())
        text = QString("0").rightJustified(static_cast<int>(text.size()));
    step.append(text);
}

/// `QNT_FREE_DEAL`: the quantity followed by the deal in the format's brackets, or by its free goods.
void quantity_free_deal(ColumnStep& step) {
    auto& context = step.context();
    const auto& line = step.line();
    const Decimal stored = LINE_NUMBER(quantity)(line);
    const Decimal quantity = in_whole_cases(step, signed_quantity(line, stored));
    const QString a = quantity_text(context, quantity, context.table.mqnt_w_dec_zero);
    const QString free = LINE_TEXT(free)(line).trimmed(), deal = LINE_TEXT(deal)(line).trimmed();
    const int width = step.width();
    QString shown;
    if (!leading_number(free).is_zero() && !leading_number(deal).is_zero()) {
        const QString opening = context.table.mdeal_seperator;
        static const std::map<QString, QString> closings{{"(", ")"}, {"[", "]"}, {"{", "}"}, {"<", ">"}};
        const auto closing = closings.find(opening);
        const QString b =
            opening + free + "+" + deal + (closing == closings.end() ? QString() : closing->second);
        const int gap = width - static_cast<int>(a.size() + b.size());
        if (gap > 2)
            shown = a + "  " + b + QString(gap - 2, ' ');
        else if (gap > 0)
            shown = a + QString(gap, ' ') + b;
        else
            shown = a + b;
    } else {
        const QString part = free_part(context.item.mfree_qnt);
        shown = (part.isEmpty() ? a : a + "+" + part).leftJustified(width);
    }
    step.append(shown);
    if (!stored.is_zero())
        context.column.yes_data = true;
}

/// `CASE_QNT` and `QNT_IN_3RD_UNIT`: only a column with a picture prints them.
void other_unit_column(ColumnStep& step, Decimal value) {
    const QString picture = step.column().row.format_fld.trimmed();
    if (picture.isEmpty())
        return;
    const char align = step.column().row.text_align == 'L' || step.column().row.text_align == 'C'
                           ? step.column().row.text_align
                           : 'R';
    if (value.is_zero()) {
        step.append(QString(static_cast<int>(picture.size()), ' '));
        return;
    }
    step.append(numeric_arrange(picture, value, align, step.context().table.mqnt_w_dec_zero));
    step.context().column.yes_data = true;
}

/// The sale's header, when a sale is being printed.
const rows::COrder* sale_header(const PrintContext& context) {
    const auto* sale = context.document ? std::get_if<SaleDocument>(&context.document->rows) : nullptr;
    return sale ? &sale->header : nullptr;
}

/// The sale-rate form: the basic line rate, but a retail sale's own line by its quantity in loose units.
Decimal sale_rate(ColumnStep& step) {
    const auto& line = step.line();
    const auto* sale = as<rows::COrder1>(line);
    const auto* header = sale_header(step.context());
    if (sale && !line.returned && header && (header->sale_type == 'R' || header->sale_type == 'J')) {
        const Decimal loose = boxed_units(sale->case_qnt, sale->boxsize) + sale->quantity;
        return loose.is_zero() ? Decimal() : sale->sale_price / loose;
    }
    return basic_line_rate(line);
}

/// The decimals of the column's picture, or `otherwise` without one.
int picture_decimals(const ColumnStep& step, int otherwise) {
    const QString picture = step.column().row.format_fld.trimmed();
    if (picture.isEmpty())
        return otherwise;
    const qsizetype point = picture.lastIndexOf('.');
    return point < 0 ? 0 : static_cast<int>(picture.size() - point - 1);
}

/// A rate through the column's picture; without one through "999.99", blanks filling the column's width on
/// the text line, and on the drawn text too when `pad_drawn`.
void rate_with_tax_column(ColumnStep& step, Decimal rate, bool pad_drawn) {
    if (!step.picture().isEmpty()) {
        step.add_number(rate);
        return;
    }
    const QString text = Picture("999.99").format(rate);
    const QString padding(std::max(0, step.width() - static_cast<int>(text.size())), ' ');
    append_apart(step, text + padding, pad_drawn ? text + padding : text);
    if (!rate.is_zero())
        step.context().column.yes_data = true;
}

/// The rate with tax of a line as the rate columns show it: purchases and returns their stored rates.
Decimal rate_with_tax(ColumnStep& step, Decimal own_value) {
    const auto& line = step.line();
    if (line.returned || as<rows::Return2>(line))
        return LINE_NUMBER(rate)(line);
    if (const auto* purchase = as<rows::Purch1>(line))
        return purchase->wh_sl_rate;
    return own_value;
}

/// A rate that has its form only with a picture; without one it goes through "999.99".
void pictured_rate(ColumnStep& step, Decimal rate) {
    if (step.picture().isEmpty())
        step.picture() = "999.99";
    step.add_number(rate);
}

/// "Rs" and an amount, filled to the picture's width.
QString rupees(Decimal amount, int width) {
    return ("Rs" + Picture("9999.99").format(amount)).leftJustified(width);
}

/// `DISC_SCM`: the discount amount where the format asks for it, the scheme's percentage, or its amount where
/// the format has no rate-scheme column.
void scheme_percent(ColumnStep& step) {
    auto& context = step.context();
    step.format_fld();
    const int width = static_cast<int>(step.picture().size());
    const Decimal discount = LINE_NUMBER(disc_amt)(step.line());
    const auto scheme = scheme_of(step);
    const bool rate_column =
        std::any_of(context.columns.dfld_array.begin(), context.columns.dfld_array.end(),
                    [](const ItemColumn& c) { return same_name(c.row.fld_name, u"RATE_SCM"); });
    QString shown;
    if (!discount.is_zero() && context.table.mdiscamt_scmper == 1) {
        shown = rupees(discount, width);
    } else if (!scheme.per.is_zero()) {
        QString picture = step.picture();
        if (!picture.contains('%'))
            picture = picture.mid(1) + "%";
        shown = Picture(picture.toStdString()).format(scheme.per);
    } else if (!scheme.on_amt.is_zero() && !rate_column) {
        shown = rupees(scheme.on_amt, width);
    } else {
        shown = QString(width, ' ');
    }
    step.append(shown);
    if (!shown.trimmed().isEmpty())
        context.column.yes_data = true;
}

/// `BAS_RATE`: the sale rate without its tax, where the rate carries the tax.
Decimal basic_rate(ColumnStep& step) {
    auto& context = step.context();
    const auto& line = step.line();
    const Decimal quantity = LINE_NUMBER(quantity)(line);
    const Decimal cases = LINE_NUMBER(case_qnt)(line);
    const Decimal size = leading_number(LINE_TEXT(casesize)(line));
    Decimal counted = quantity;
    const auto* header = sale_header(context);
    if (as<rows::COrder1>(line) && header && header->case_eff == 'Y')
        counted += cases * size;
    std::pair<char, int> key{' ', 0};
    if (const auto* note = as<rows::Return2>(line))
        key = {'R', note->rt_rec_no};
    else if (const auto* sale = as<rows::COrder1>(line))
        key = {'S', sale->s_rec_no};
    else if (const auto* purchase = as<rows::Purch1>(line))
        key = {'P', purchase->p_rec_no};
    const bool gst = context.frame.mgst_bill;
    const Decimal tax = gst                                        ? gst_rate_of(line)
                        : as<rows::Purch1>(line) && !line.returned ? LINE_NUMBER(bst)(line)
                                                                   : LINE_NUMBER(ic)(line);
    const Decimal rate = sale_rate(step);
    if (context.table.vat_effects.contains(key))
        return rate * 100 / (100 + tax);
    if (LINE_LETTER(tax_in_rt)(line) != 'Y' || counted.is_zero())
        return rate;
    if (gst)
        return rate * 100 / (100 + gst_rate_of(line));
    const char rate_of = LINE_LETTER(rate_of)(line), unit = LINE_LETTER(qnt_unit)(line);
    Decimal units = counted;
    if (rate_of == 'P' && unit == 'C' && !size.is_zero())
        units = counted * size;
    else if (rate_of == 'C' && unit == 'P' && !size.is_zero())
        units = counted / size;
    else if (rate_of == 'C' && !has(unit) && cases * size == quantity)
        units = cases;
    return units.is_zero() ? rate : rate - context.item.mvat_amt / units;
}

} // namespace

void number_column(ColumnStep& step, Decimal value) {
    step.format_fld();
    step.add_number(value);
}

void append_apart(ColumnStep& step, const QString& line_text, const QString& drawn) {
    step.context().column.mfld += platform::PrintLine(line_text);
    step.context().column.xtext += drawn;
}

Decimal basic_line_rate(const ItemLine& line) {
    if (line.returned || as<rows::Return2>(line))
        return LINE_NUMBER(rate)(line);
    if (const auto* purchase = as<rows::Purch1>(line))
        return purchase->wh_sl_rate;
    if (const auto* order = as<rows::Order2>(line))
        return order->quantity.is_zero() ? Decimal() : order->pur_price / order->quantity;
    if (const auto* sale = as<rows::COrder1>(line))
        return sale->quantity.is_zero() ? Decimal() : sale->sale_price / sale->quantity;
    return {};
}

TableState::Scheme scheme_of(ColumnStep& step) {
    const auto& line = step.line();
    std::pair<char, int> key{' ', 0};
    if (const auto* note = as<rows::Return2>(line))
        key = {'R', note->rt_rec_no};
    else if (const auto* sale = as<rows::COrder1>(line))
        key = {'S', sale->s_rec_no};
    const auto& schemes = step.context().table.schemes;
    const auto found = schemes.find(key);
    return found == schemes.end() ? TableState::Scheme{} : found->second;
}

bool scheme_kind(const PrintContext& context) {
    const Kind kind = context.frame.mprog;
    return kind == Kind::Sale || kind == Kind::Return || kind == Kind::Breakage;
}

const std::unordered_map<QString, Handler>& line_handlers() {
    static const std::unordered_map<QString, Handler> table{
        {"PRD_AMT", [](ColumnStep& s) { number_column(s, s.context().item.mprd_amt); }},
        {"FIN_AMT", [](ColumnStep& s) { number_column(s, s.context().item.mfin_amt); }},
        {"VAL_A_VAT", [](ColumnStep& s) { number_column(s, s.context().item.mval_a_vat); }},
        {"VAL_P_TX_M_DIS", [](ColumnStep& s) { number_column(s, s.context().item.mval_p_tx_m_dis); }},
        {"BASAMT_MIN_DIS", [](ColumnStep& s) { number_column(s, s.context().item.mbasamt_min_dis); }},
        {"PRDAMT_A_ADDCHR", [](ColumnStep& s) { number_column(s, s.context().item.mprdamt_a_addchr); }},
        {"SCM_AMT", [](ColumnStep& s) { number_column(s, s.context().line.prop_scm_per_and_amt); }},
        {"VAT_AMT", [](ColumnStep& s) { number_column(s, s.context().item.mvat_amt); }},
        {"DIS_PRD_VL", [](ColumnStep& s) { number_column(s, s.context().item.mdis_prd_vl); }},
        {"DIS_SCM_PRD_VL", [](ColumnStep& s) { number_column(s, s.context().item.mdis_scm_prd_vl); }},
        {"TOT_QNT", [](ColumnStep& s) { number_column(s, s.context().line.mtot_qnt); }},
        {"MRP_VALUE", [](ColumnStep& s) { number_column(s, s.context().item.mmrp_value); }},
        {"TAXABLE", [](ColumnStep& s) { number_column(s, s.context().item.mtaxable); }},
        {"EXC_RATE", [](ColumnStep& s) { number_column(s, LINE_NUMBER(exc_rate)(s.line())); }},
        {"CST", [](ColumnStep& s) { number_column(s, LINE_NUMBER(cst)(s.line())); }},
        {"MRP", [](ColumnStep& s) { number_column(s, LINE_NUMBER(mrp)(s.line())); }},
        {"IC",
         [](ColumnStep& s) {
             const bool purchase = as<rows::Purch1>(s.line()) != nullptr;
             number_column(s, purchase ? LINE_NUMBER(bst)(s.line()) : LINE_NUMBER(ic)(s.line()));
         }},
        {"CHARGE",
         [](ColumnStep& s) {
             if (as<rows::JcardDet>(s.line()))
                 number_column(s, LINE_NUMBER(amt)(s.line()));
         }},
        {"OTH_CHR_AMT", [](ColumnStep& s) { other_charge_column(s, LINE_NUMBER(oth_chr_am)(s.line())); }},
        {"OTH_CHR_PR", [](ColumnStep& s) { other_charge_column(s, LINE_NUMBER(oth_chr_pr)(s.line())); }},
        {"NET_RATE_Q", [](ColumnStep& s) { net_rate_column(s, s.context().line.mnet_rate_q); }},
        {"NET_RATE", [](ColumnStep& s) { net_rate_column(s, s.context().line.prop_net_rate); }},
        {"OTH_CHARGE",
         [](ColumnStep& s) {
             if (s.context().frame.mprog == Kind::Sale)
                 net_rate_column(s, s.line().returned ? Decimal() : s.context().item.mext_charge, true);
         }},
        {"NET_DISC",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Order)
                 net_discount(s);
         }},
        {"DISC_AMT", discount_amount},
        {"BAS_RATE", [](ColumnStep& s) { pictured_rate(s, basic_rate(s)); }},
        {"BASE_RATE", [](ColumnStep& s) { pictured_rate(s, basic_rate(s)); }},
        {"RATE_SCM",
         [](ColumnStep& s) {
             if (scheme_kind(s.context()))
                 pictured_rate(s, scheme_of(s).amount);
         }},
        {"DISC_SCM",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Order)
                 scheme_percent(s);
         }},
        // The line's discount by its percentage.
        {"PER_DISC_AMT", [](ColumnStep& s) { number_column(s, s.context().item.mdisc_amt); }},
        {"SALE_PRICE", [](ColumnStep& s) { pictured_rate(s, sale_rate(s)); }},
        {"RATEDIVTAX",
         [](ColumnStep& s) {
             const Decimal rate = sale_rate(s) * 100 / (100 + gst_rate_of(s.line()));
             s.context().line.ratedivtax = rate;
             pictured_rate(s, rate);
         }},
        {"BASRATE_MIN_DIS",
         [](ColumnStep& s) {
             Decimal counted = LINE_NUMBER(quantity)(s.line());
             const auto* header = sale_header(s.context());
             if (as<rows::COrder1>(s.line()) && header && header->case_eff == 'Y')
                 counted += LINE_NUMBER(case_qnt)(s.line()) * leading_number(LINE_TEXT(casesize)(s.line()));
             const int decimals = picture_decimals(s, 2);
             pictured_rate(s, counted.is_zero()
                                  ? sale_rate(s)
                                  : (s.context().item.mbasamt_min_dis / counted).round(decimals));
         }},
        {"RATE_STRIP_LOOS",
         [](ColumnStep& s) {
             const Kind kind = s.context().frame.mprog;
             if (kind != Kind::Sale && kind != Kind::Return && kind != Kind::Breakage)
                 return;
             Decimal rate = kind == Kind::Sale ? sale_rate(s) : LINE_NUMBER(rate)(s.line());
             const Decimal box = LINE_NUMBER(boxsize)(s.line());
             if (!LINE_NUMBER(quantity)(s.line()).is_zero() && !box.is_zero())
                 rate = rate / box;
             pictured_rate(s, rate);
         }},
        {"RATEMINUSDIS",
         [](ColumnStep& s) {
             if (s.context().frame.mprog == Kind::Order)
                 return;
             const Decimal rate = basic_line_rate(s.line());
             const Decimal off = (rate * LINE_NUMBER(discount)(s.line()) / 100).round(picture_decimals(s, 2));
             rate_with_tax_column(s, rate - off, false);
         }},
        {"RATEPLUSTAX",
         [](ColumnStep& s) {
             rate_with_tax_column(s, rate_with_tax(s, s.context().line.rateplustax), true);
         }},
        {"RT_M_DIS_P_TAX",
         [](ColumnStep& s) {
             rate_with_tax_column(s, rate_with_tax(s, s.context().line.ratemindisplustax), true);
         }},
        {"AMTWODIS",
         [](ColumnStep& s) {
             if (!s.picture().isEmpty())
                 s.add_number(s.context().item.mamtwodis);
         }},
        {"PUR_PRICE",
         [](ColumnStep& s) {
             const auto* purchase = as<rows::Purch1>(s.line());
             if (!purchase || s.context().frame.mprog != Kind::Purchase)
                 return;
             Decimal rate;
             if (!purchase->quantity.is_zero()) {
                 rate = leading_number(purchase->net_rate);
                 if (rate.is_zero())
                     rate = purchase->pur_price / purchase->quantity;
             }
             number_column(s, rate);
         }},
        {"DISCMINTAX",
         [](ColumnStep& s) {
             const bool gst = s.context().frame.mgst_bill;
             const Decimal rate = gst                          ? gst_rate_of(s.line())
                                  : as<rows::Purch1>(s.line()) ? LINE_NUMBER(bst)(s.line())
                                                               : LINE_NUMBER(ic)(s.line());
             const Decimal difference = LINE_NUMBER(discount)(s.line()) - rate;
             if (difference.is_zero()) {
                 s.add_to_mfld(QString());
                 return;
             }
             const QString size = s.picture().isEmpty()
                                      ? difference.abs().text()
                                      : Picture(s.picture().toStdString()).format(difference.abs()).trimmed();
             s.add_to_mfld((difference > Decimal() ? "+" : "-") + size);
         }},
        {"AD_CHR_PER_U", [](ColumnStep& s) { pictured_rate(s, LINE_NUMBER(ad_chr_per_u)(s.line())); }},
        {"AD_CHR_PERU_AMT",
         [](ColumnStep& s) {
             const auto* sale = as<rows::COrder1>(s.line());
             pictured_rate(s, sale ? sale->tot_qnt * leading_number(sale->ad_chr_per_u)
                                   : LINE_NUMBER(oth_charge)(s.line()));
         }},
        {"CHR_W_TAX",
         [](ColumnStep& s) {
             if (const auto* job = as<rows::JcardDet>(s.line()))
                 number_column(s, job->amt - job->tax_amt - job->cgst_amt);
         }},
        {"MRP_NRT_DFPER",
         [](ColumnStep& s) {
             const Decimal mrp = LINE_NUMBER(mrp)(s.line());
             const Decimal net = s.context().line.prop_net_rate;
             number_column(s,
                           mrp.is_zero() || net.is_zero() ? Decimal() : ((mrp - net) * 100 / mrp).round(2));
         }},
        {"QUANTITY", [](ColumnStep& s) { quantity_column(s, false); }},
        {"QNT_IN_LWR_UNIT", [](ColumnStep& s) { quantity_column(s, true); }},
        {"QNT_FREE_DEAL", quantity_free_deal},
        {"QNT_FREE",
         [](ColumnStep& s) {
             const Decimal quantity =
                 in_whole_cases(s, signed_quantity(s.line(), LINE_NUMBER(quantity)(s.line())));
             const QString a = quantity_text(s.context(), quantity, 3);
             const QString part = free_part(s.context().item.mfree_qnt);
             s.add_to_mfld(part.isEmpty() ? a : a + "+" + part);
         }},
        {"FREE_QNT",
         [](ColumnStep& s) {
             if (s.context().frame.mprog == Kind::Order)
                 return;
             const QString picture = s.column().row.format_fld.trimmed();
             const Decimal free = s.context().item.mfree_qnt;
             const char align = s.column().row.text_align == 'L' || s.column().row.text_align == 'C'
                                    ? s.column().row.text_align
                                    : 'R';
             s.add_to_mfld(picture.isEmpty()
                               ? free.text()
                               : numeric_arrange(picture, free, align, s.context().table.mqnt_w_dec_zero));
             s.context().column.yes_data = true;
         }},
        {"BONUS",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Order)
                 s.add_to_mfld(s.context().item.mbonus);
         }},
        {"FREEDEAL",
         [](ColumnStep& s) {
             const QString free = LINE_TEXT(free)(s.line()).trimmed(),
                           deal = LINE_TEXT(deal)(s.line()).trimmed();
             s.add_to_mfld(!leading_number(free).is_zero() && !leading_number(deal).is_zero()
                               ? free + "+" + deal
                               : free);
         }},
        {"CASE_PC_QNT", [](ColumnStep& s) { s.add_to_mfld(s.context().line.mcase_pc_qnt); }},
        {"CASE_QNT", [](ColumnStep& s) { other_unit_column(s, s.context().line.mcase_qnt); }},
        {"QNT_IN_3RD_UNIT", [](ColumnStep& s) { other_unit_column(s, s.context().line.mqnt_in_3rd_unit); }},
        {"DISC_MIN_TAX",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Order)
                 discount_words(s, true);
         }},
        {"REV_DISC",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Order)
                 discount_words(s, false);
         }},
        {"DISCOUNT",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Order)
                 discount_column(s);
         }},
        {"DEAL_RATE",
         [](ColumnStep& s) {
             if (s.context().frame.mprog != Kind::Order)
                 deal_rate(s);
         }},
        {"CASESIZE",
         [](ColumnStep& s) {
             s.format_fld();
             const QString stored = std::visit(
                 [](const auto* row) -> QString {
                     if constexpr (requires { row->casesize; })
                         return row->casesize.trimmed();
                     else
                         return {};
                 },
                 s.line().row);
             const int width = static_cast<int>(s.picture().size());
             s.append(stored.isEmpty() && !format::is_yes(s.column().row.print_zero)
                          ? QString(width, ' ')
                          : stored.rightJustified(width));
             if (!stored.isEmpty())
                 s.context().column.yes_data = true;
         }},
        {"SPR_MRP_DF", [](ColumnStep& s) { mrp_margin(s, false); }},
        {"NET_MRP_DF", [](ColumnStep& s) { mrp_margin(s, true); }},
        {"TAX_SYMBOL",
         [](ColumnStep& s) {
             const bool gst = s.context().frame.mgst_bill;
             const bool purchase = as<rows::Purch1>(s.line()) != nullptr;
             const Decimal rate = gst        ? gst_rate_of(s.line())
                                  : purchase ? LINE_NUMBER(bst)(s.line())
                                             : LINE_NUMBER(ic)(s.line());
             s.add_to_mfld(rate == Decimal("12.5") || rate == Decimal("13.5") ? QStringLiteral("*")
                                                                              : QStringLiteral(" "));
         }},
        {"INCL_TAX",
         [](ColumnStep& s) {
             const char incl = std::visit(
                 [](const auto* row) -> char {
                     if constexpr (requires { row->incl_tax; })
                         return row->incl_tax;
                     else
                         return ' ';
                 },
                 s.line().row);
             s.add_to_mfld(incl == 'Y' ? QStringLiteral("I") : QStringLiteral("L"));
         }},
        {"STRIP", [](ColumnStep& s) { strips_or_loose(s, true); }},
        {"LOOSE", [](ColumnStep& s) { strips_or_loose(s, false); }},
        {"GST_AMT",
         [](ColumnStep& s) {
             const auto& line = s.context().line;
             s.format_fld();
             s.add_number(s.context().header.document.mout_state == "Y"
                              ? line.prop_igst_amt
                              : line.prop_cgst_amt + line.prop_sgst_amt);
         }},
        {"SGST_AMT", [](ColumnStep& s) { s.format_fld(), s.add_number(s.context().line.prop_sgst_amt); }},
        {"CGST_AMT", [](ColumnStep& s) { s.format_fld(), s.add_number(s.context().line.prop_cgst_amt); }},
        {"IGST_AMT", [](ColumnStep& s) { s.format_fld(), s.add_number(s.context().line.prop_igst_amt); }},
        {"GST", [](ColumnStep& s) { rate_column(s, gst_rate_of(s.line())); }},
        {"IGST", [](ColumnStep& s) { rate_column(s, gst_rate_of(s.line())); }},
        {"SGST", [](ColumnStep& s) { rate_column(s, gst_rate_of(s.line()) / 2); }},
        {"CGST", [](ColumnStep& s) { rate_column(s, gst_rate_of(s.line()) / 2); }},
    };
    return table;
}

} // namespace billprint::column_handlers
