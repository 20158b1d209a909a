/*
 * Turns one line of a sale, return, purchase, job card or order into the print context's line
 * values. Each valuer gathers the settings its line needs, hands them to a plain calculating
 * function and stores the result through put. Rows from side tables are fetched for a whole
 * document at once and held until a different document asks for its own, so lines should be valued
 * document by document. The context's frame and document header must be filled beforehand, since
 * the GST and state choices of several valuers come from them.
 */
#include "billprint/values/line_valuers.h"

#include "db/row.h"
#include "db/value.h"
#include "session/codes.h"

namespace billprint {
namespace {

struct SchemeRow {
    int src_rec_no = 0;
    Decimal per, amount;
    char eff_vat = ' ', not_ef_vl = ' ';
    Decimal on_amt;
};
DB_ROW(SchemeRow, src_rec_no, per, amount, eff_vat, not_ef_vl, on_amt)

struct KeyedAmount {
    int key = 0;
    Decimal amount;
};
DB_ROW(KeyedAmount, key, amount)

struct ItemUnits {
    int item_code = 0, unit_code1 = 0, unit_code2 = 0;
};
DB_ROW(ItemUnits, item_code, unit_code1, unit_code2)

int key_of(const rows::COrder1& line) { return line.s_rec_no; }
int key_of(const rows::Return2& line) { return line.rt_rec_no; }
int key_of(const rows::Order2& line) { return line.o_rec_no; }

/// Puts the values that a valuer worked out into the context's line, leaving the engine's own fields.
void put(LineValues& into, const LineValues& from) {
    // The whole struct is overwritten so that nothing of the previous line lingers, which is why
    // the engine's fields are copied out first and written back afterwards. A further field that
    // the engine keeps for itself has to be restored here too.
    const LineValues kept = into;
    into = from;
    into.ratedivtax = kept.ratedivtax;
    into.mtot_qnt = kept.mtot_qnt;
    into.mcase_qnt = kept.mcase_qnt;
    into.mcase_pc_qnt = kept.mcase_pc_qnt;
    into.mqnt_in_3rd_unit = kept.mqnt_in_3rd_unit;
}

} // namespace

// Only one document's rows are held: a different kind or key replaces them, and a reference
// returned earlier then shows the new ones. The first call decides which lines are looked up, so
// it must get all the lines of the document, not just the one being valued. A source of ' ' skips
// its query. A Placed type needs a row with an item_code and a key_of overload.
template <class Placed>
const LineValuers::Reads& LineValuers::reads(std::pair<char, int> document, const std::vector<Placed>& lines,
                                             char scheme_source, char effect_source) {
    if (reads_.document == document)
        return reads_;
    reads_ = Reads{document};
    std::vector<int> keys, items;
    for (const auto& placed : lines) {
        keys.push_back(key_of(placed.row));
        items.push_back(placed.row.item_code);
    }
    db::Connection& db = year_.db;
    if (scheme_source != ' ')
        db.each<SchemeRow>("SELECT src_rec_no, per, amount, eff_vat, not_ef_vl, on_amt FROM oth_info "
                           "WHERE ent_type = 'SLSC' AND src_type = ? AND src_rec_no IN (?) ORDER BY auto_id",
                           {QString(QChar(scheme_source)), db::list(keys)}, [&](const SchemeRow& row) {
                               // Rows arrive in auto_id order and the first one for a line is
                               // kept; a plain insert would let a later row replace it.
                               if (!reads_.schemes.contains(row.src_rec_no))
                                   reads_.schemes.insert(row.src_rec_no,
                                                         {row.per, row.amount, row.eff_vat == 'Y',
                                                          row.not_ef_vl == 'Y' || row.not_ef_vl == '2',
                                                          row.on_amt});
                           });
    if (effect_source != ' ')
        db.each<KeyedAmount>(
            "SELECT sorc_rec AS `key`, amount FROM vat_eff WHERE data_type = ? AND sorc_rec IN (?)",
            {QString(QChar(effect_source)), db::list(keys)},
            [&](const KeyedAmount& row) { reads_.tax_effects.insert(row.key, row.amount); });
    if (effect_source == 'S')
        db.each<KeyedAmount>(
            "SELECT src_rec_no AS `key`, adjustment AS amount FROM adjustment WHERE src_type = 'S' AND src_rec_no IN (?)",
            {db::list(keys)},
            [&](const KeyedAmount& row) { reads_.adjustments.insert(row.key, row.amount); });
    // Units are looked up for every kind of document that comes here, because a scheme's amount
    // can be per first or per second unit.
    db.each<ItemUnits>("SELECT item_code, unit_code1, unit_code2 FROM product1 WHERE item_code IN (?)",
                       {db::list(items)}, [&](const ItemUnits& row) {
                           reads_.units.insert(row.item_code, {row.unit_code1, row.unit_code2});
                       });
    return reads_;
}

bool itemwise_charges_taxed(db::Connection& db) {
    const auto first = db.first<QString>(
        "SELECT eff_vat FROM oth_charge WHERE ent_type = 'SLE' AND itemwise = 'Y' ORDER BY oth_id LIMIT 1");
    // No matching charge head counts as not taxed.
    return first && *first == "Y";
}

bool LineValuers::charge_taxed() {
    // The optional holds a false answer as well as a true one, so the query is not repeated when
    // the charges are untaxed.
    if (!charge_taxed_)
        charge_taxed_ = itemwise_charges_taxed(year_.db);
    return *charge_taxed_;
}

SaleValuing LineValuers::sale_valuing(const PrintContext& context, const rows::COrder& header,
                                      bool with_adjustment) {
    const YearSettings& settings = year_.settings;
    SaleValuing valuing;
    valuing.gst = context.frame.mgst_bill;
    valuing.out_state = context.header.document.mout_state == "Y";
    valuing.keeps_stock = settings.ask.maintain_stock == 'Y';
    valuing.qunit_col = settings.ask.qunit_col_in_sale == 'Y';
    // Trimming turns a blank setting into an empty string, which matches none of the digit codes
    // it is compared with.
    valuing.disc_calc = QString(QChar(settings.ac.disc_calc)).trimmed();
    valuing.sale_type = header.sale_type;
    valuing.case_eff = header.case_eff == 'Y';
    valuing.vat_on_fr = header.vat_on_fr == 'Y';
    valuing.calcode = header.calcode;
    valuing.item_in_one = context.frame.item_in_one;
    valuing.with_adjustment = with_adjustment;
    // The first call may query the database and fill the cached answer, so this method cannot be
    // const.
    valuing.charge_taxed = charge_taxed();
    return valuing;
}

void LineValuers::sale(PrintContext& context, const SaleDocument& sale, const rows::COrder1& row,
                       bool with_adjustment) {
    // The side is part of the cache key, so a side B sale does not pick up rows held for the same
    // order number on the other side.
    const Reads& read = reads({sale.side_b ? 'B' : 'S', sale.header.order_no}, sale.lines, 'S', 'S');
    SaleLineTerms terms;
    if (const auto scheme = read.schemes.find(row.s_rec_no); scheme != read.schemes.end())
        terms.scheme = *scheme;
    terms.tax_effect = read.tax_effects.value(row.s_rec_no);
    if (const auto adjustment = read.adjustments.find(row.s_rec_no); adjustment != read.adjustments.end())
        terms.adjustment = *adjustment;
    // An item without a row gets 0 for both codes.
    std::tie(terms.unit_code1, terms.unit_code2) = read.units.value(row.item_code);
    const SaleLineResult result =
        sale_line_values(SaleLine::from_row(row), terms, sale_valuing(context, sale.header, with_adjustment));
    put(context.line, result.values);
    // These sums are added to, not set, so each line must be valued once per bill; valuing it
    // again would count its tax twice.
    context.frame.mgen_vat += result.gen_vat;
    context.frame.mgenvat_on += result.genvat_on;
    context.frame.mfree_vat += result.free_vat;
    context.frame.mfreevat_on += result.freevat_on;
}

ReturnValuing LineValuers::return_valuing(const PrintContext& context, bool gst) const {
    ReturnValuing valuing;
    valuing.gst = gst;
    valuing.out_state = context.header.document.mout_state == "Y";
    valuing.keeps_stock = year_.settings.ask.maintain_stock == 'Y';
    valuing.disc_calc = QString(QChar(year_.settings.ac.disc_calc)).trimmed();
    return valuing;
}

// Nothing is looked up here, so the rows held for the surrounding sale stay in place for its next
// line.
void LineValuers::sale_return(PrintContext& context, const SaleDocument& sale, const rows::Return2& row) {
    ReturnValuing valuing = return_valuing(context, context.frame.mgst_bill);
    valuing.retail = sale.header.sale_type == 'R' || sale.header.sale_type == 'J';
    valuing.printed_alone = false;
    // A return inside a bill reads no scheme, so its item's units do not count either.
    const ReturnLineTerms terms;
    put(context.line, return_line_values(row, terms, valuing));
}

void LineValuers::purchase(PrintContext& context, const PurchaseDocument& purchase, const rows::Purch1& row,
                           bool with_adjustment) {
    // The state comes from the purchase line itself, not from the context's document as it does
    // for sales and returns.
    const PurchaseValuing valuing{purchase.header.is_gst == 'Y', row.out_state == 'Y', with_adjustment};
    put(context.line, purchase_line_values(row, valuing));
}

void LineValuers::note(PrintContext& context, const ReturnDocument& note, const rows::Return2& row) {
    const Reads& read = reads({'R', note.header.return_no}, note.lines, 'R', ' ');
    ReturnValuing valuing = return_valuing(context, note.header.is_gst == 'Y');
    valuing.retail = note.header.retail == 'Y';
    const char kind = note.header.salepur;
    // Decides whether disc_amt still counts on a line whose calcode is 'A'. Kinds other than 'S',
    // 'C' and 'J' keep it, and so does an InSale note whose with_bill is 'Y'.
    valuing.amount_off_under_a = !is_any_of(kind, "SCJ") || (kind == static_cast<char>(ReturnKind::InSale) &&
                                                             note.header.with_bill == 'Y');
    ReturnLineTerms terms;
    if (const auto scheme = read.schemes.find(row.rt_rec_no); scheme != read.schemes.end())
        terms.scheme = *scheme;
    std::tie(terms.unit_code1, terms.unit_code2) = read.units.value(row.item_code);
    put(context.line, return_line_values(row, terms, valuing));
}

void LineValuers::job(PrintContext& context, const JobDocument& job, const rows::JcardDet& row) {
    put(context.line, job_line_values(row, job.header.is_gst == 'Y'));
}

void LineValuers::order(PrintContext& context, const OrderDocument& order, const rows::Order2& row) {
    const Reads& read = reads({'O', order.header.order_no}, order.lines, 'O', ' ');
    OrderLineTerms terms;
    if (const auto scheme = read.schemes.find(row.o_rec_no); scheme != read.schemes.end())
        terms.scheme = *scheme;
    std::tie(terms.unit_code1, terms.unit_code2) = read.units.value(row.item_code);
    put(context.line, order_line_values(row, terms, context.header.document.mout_state == "Y"));
}

Decimal LineValuers::quantity(const rows::COrder& header, const rows::COrder1& line) const {
    // Just the two header fields below are filled in and the rest keep their defaults, so the
    // quantity needs no print context and reads no charge head.
    SaleValuing valuing;
    valuing.sale_type = header.sale_type;
    valuing.case_eff = header.case_eff == 'Y';
    return sale_line_quantity(SaleLine::from_row(line), valuing);
}

} // namespace billprint
