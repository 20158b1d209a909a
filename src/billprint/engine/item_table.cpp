/*
 * Walks the item lines of a document, or of a return printed with it, values them, sums them into
 * the totals of the copy and prints them as a table. `middle_print` runs the same walk to measure
 * and to print: it loads settings and lookups, orders the lines, and has `BillValues` fill
 * `context.line`, from which the amounts in `context.item` and then the totals are built. When
 * printing, a line goes on through `print_line`, `run_columns` and `extra_lines`. These steps
 * share `context`, so a return that counts against its document must be walked after the
 * document's own lines.
 */
#include "billprint/engine/item_table.h"

#include "billprint/engine/bill_values.h"
#include "billprint/engine/column_header.h"
#include "billprint/engine/column_step.h"
#include "billprint/engine/context.h"
#include "billprint/engine/group_totals.h"
#include "billprint/engine/line_order.h"
#include "billprint/engine/page_overflow.h"
#include "billprint/engine/pen.h"
#include "billprint/engine/suborder_lines.h"
#include "billprint/engine/totals_block.h"
#include "billprint/engine/upper_portion.h"
#include "core/text.h"
#include "db/connection.h"
#include "session/codes.h"
#include "session/year.h"

#include <algorithm>
#include <numeric>

namespace billprint {

namespace {

struct ItemHsn {
    int item_code = 0;
    QString hsncode;
};

DB_ROW(ItemHsn, item_code, hsncode)

struct QuantitySettings {
    int qnt_deci = 0;
    QString qunit_col_in_sale;
};
DB_ROW(QuantitySettings, qnt_deci, qunit_col_in_sale)

struct RemarkRow {
    QString ent_type;
    int s_no = 0;
    QString narration;
};
DB_ROW(RemarkRow, ent_type, s_no, narration)

struct UnitName {
    int u_code = 0;
    QString u_name;
};
DB_ROW(UnitName, u_code, u_name)

struct SchemeRow {
    QString src_type;
    int src_rec_no = 0;
    Decimal amount, per, on_amt;
    QString eff_vat;
};
DB_ROW(SchemeRow, src_type, src_rec_no, amount, per, on_amt, eff_vat)

struct ItemNameRow {
    // `company` holds the `packsize` of the product that `under` points to, cut to eight
    // characters when it is stored, and `sec_company` the `mfg_name` that `under2` points to.
    int item_code = 0;
    QString company, sec_company, category, rack;
    int category_code = 0;
};
DB_ROW(ItemNameRow, item_code, company, sec_company, category, rack, category_code)

struct GodownRow {
    int godown_no = 0;
    QString user_code;
};
DB_ROW(GodownRow, godown_no, user_code)

struct BatchRow {
    // The sale line that drew from the batch, not a key of the batch itself; a sale line with
    // several draws has several rows.
    int s_rec_no = 0;
    QDate mfg_dt;
    int mfg_code = 0;
    QString user_code;
    Decimal wh_sl_rate, sale_pri_2, mrp;
    QString rec_type, batch;
};
DB_ROW(BatchRow, s_rec_no, mfg_dt, mfg_code, user_code, wh_sl_rate, sale_pri_2, mrp, rec_type, batch)

struct SecondPrice {
    QString batch;
    Decimal mrp, sale_pri_2;
};
DB_ROW(SecondPrice, batch, mrp, sale_pri_2)

struct VatEffect {
    QString data_type;
    int sorc_rec = 0;
};
DB_ROW(VatEffect, data_type, sorc_rec)

struct AdjustmentRow {
    int src_rec_no = 0;
    Decimal adjustment;
};
DB_ROW(AdjustmentRow, src_rec_no, adjustment)

struct LineCharge {
    int src_rec_no = 0;
    // Taken as an amount: `middle_print` turns it into the line's `mext_charge`.
    int data_code = 0;
};
DB_ROW(LineCharge, src_rec_no, data_code)

using platform::Code;

/// One entry of the line list, with what the driver reads of its row.
/// The key of a document line: the one that its serial numbers, remarks and vehicle details name.
int key_of(const ItemLine::Row& row) {
    // The variant holds pointers to rows, so `get_if` yields a pointer to a pointer. Job and order
    // lines are not looked up by such a key and give 0.
    if (const auto* const* sale = std::get_if<const rows::COrder1*>(&row))
        return (*sale)->s_rec_no;
    if (const auto* const* purchase = std::get_if<const rows::Purch1*>(&row))
        return (*purchase)->p_rec_no;
    if (const auto* const* note = std::get_if<const rows::Return2*>(&row))
        return (*note)->rt_rec_no;
    return 0;
}

// The row is borrowed from the document, so a list of entries must not outlive it. What a kind of
// line does not have keeps its default: a job line leaves quantity, free, deal and MRP at zero or
// empty.
struct Entry {
    ItemLine::Row row;
    int item_code = 0;
    // For a purchase this is `bst` even on a GST document, while `table_rate` is then `gst`; for
    // the other kinds the two are equal.
    Decimal group_rate; ///< the rate by which the line groups are told apart
    Decimal table_rate; ///< its key in the tables by tax rate
    Decimal discount;
    Decimal quantity;
    QString free, deal;
    Decimal mrp;
    int boxsize = 0;
    UnitSizes units;                          ///< its sizes in its other units, where its kind has cases
    // Points to the row for the lines of a sale document and is null otherwise, also for the lines
    // of a return printed inside a sale.
    const rows::COrder1* sale_line = nullptr; ///< a sale's own line
};

// Builds an entry from any of the row types. The choices are made at compile time, because the
// types differ in their members and a plain `if` around a missing member would not compile.
template <class Row>
Entry entry_of(const Row& row, Decimal group_rate, Decimal table_rate) {
    Entry entry;
    entry.row = &row;
    entry.item_code = row.item_code;
    entry.group_rate = group_rate;
    entry.table_rate = table_rate;
    entry.discount = row.discount;
    if constexpr (!std::is_same_v<Row, rows::JcardDet>) {
        entry.quantity = row.quantity;
        entry.free = row.free;
        entry.deal = row.deal;
        entry.mrp = row.mrp;
    }
    if constexpr (std::is_same_v<Row, rows::COrder1> || std::is_same_v<Row, rows::Purch1> ||
                  std::is_same_v<Row, rows::Return2>)
        entry.boxsize = row.boxsize;
    if constexpr (requires { row.casesize; })
        entry.units = {.casesize = row.casesize, .case_qnt = row.case_qnt};
    if constexpr (requires { row.casesize3; })
        entry.units.casesize3 = row.casesize3;
    return entry;
}

/// The list of a return's lines: by the format's order for a note of its own, by key inside a bill.
std::vector<Entry> note_entries(const ReturnDocument& note, bool gst, ItemOrder order, bool own) {
    // The sort moves positions, not rows, so the document stays as it was. Inside a bill, lines
    // with the keys 7, 3 and 5 give the places 1, 2, 0. A note of its own follows the order that
    // the format sets.
    std::vector<std::size_t> places;
    if (own) {
        places = note_line_order(note.lines, order);
    } else {
        places.resize(note.lines.size());
        std::iota(places.begin(), places.end(), 0);
        std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
            return note.lines[a].row.rt_rec_no < note.lines[b].row.rt_rec_no;
        });
    }
    std::vector<Entry> entries;
    for (const std::size_t place : places) {
        const auto& row = note.lines[place].row;
        const Decimal rate = gst ? row.gst : row.ic;
        entries.push_back(entry_of(row, rate, rate));
    }
    return entries;
}

// Picks and orders the lines of one walk and gives them their rates. A return passed in takes
// precedence over the document's own lines. The entries point into the document or the return,
// which must stay in place until the walk ends.
std::vector<Entry> line_list(const Document& document, const ReturnDocument* returned, bool gst,
                             ItemOrder order) {
    if (returned)
        return note_entries(*returned, gst, order, false);
    std::vector<Entry> entries;
    switch (document.kind) {
    case Kind::Purchase: {
        const auto& purchase = std::get<PurchaseDocument>(document.rows);
        std::vector<const rows::Purch1*> lines;
        for (const auto& line : purchase.lines)
            lines.push_back(&line.row);
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto* a, const auto* b) { return a->p_rec_no < b->p_rec_no; });
        for (const auto* line : lines)
            entries.push_back(entry_of(*line, line->bst, gst ? line->gst : line->bst));
        break;
    }
    case Kind::Return:
    case Kind::Breakage: return note_entries(std::get<ReturnDocument>(document.rows), gst, order, true);
    case Kind::JobBill:
    case Kind::JobCard: {
        const auto& job = std::get<JobDocument>(document.rows);
        // `B` lines go on the job bill and `A` lines on the job card, so the two kinds print
        // different lines of one job.
        const char wanted = document.kind == Kind::JobBill ? 'B' : 'A';
        std::vector<const rows::JcardDet*> lines;
        for (const auto& line : job.lines)
            if (line.row.ttype == wanted)
                lines.push_back(&line.row);
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto* a, const auto* b) { return a->detid < b->detid; });
        for (const auto* line : lines)
            entries.push_back(entry_of(*line, job.header.gst, job.header.gst));
        break;
    }
    case Kind::Order: {
        const auto& order_document = std::get<OrderDocument>(document.rows);
        // The rows can include lines of other orders, so they are picked by the document's key.
        for (const auto& line : order_document.lines)
            if (line.row.order_no == document.key) {
                const Decimal rate = gst ? line.row.gst : line.row.ic;
                entries.push_back(entry_of(line.row, rate, rate));
            }
        break;
    }
    default: {
        const auto* sale = std::get_if<SaleDocument>(&document.rows);
        if (!sale)
            break;
        for (const std::size_t place : sale_line_order(sale->lines, order)) {
            const auto& row = sale->lines[place].row;
            const Decimal rate = gst ? row.gst : row.ic;
            auto entry = entry_of(row, rate, rate);
            entry.sale_line = &row;
            entries.push_back(entry);
        }
    }
    }
    return entries;
}

/// Whether a line belongs to a group: the first of two groups takes taxed lines (with `MNET_PRODUCT` also the
/// discounted ones), the second the rest.
bool in_group(const TableState& table, const Entry& entry, int group, int groups) {
    // With one group a line belongs to it whatever its rate. With two, a line falls into exactly
    // one: at rate 0 and discount 5 it is in the first when `yes_net` is set and in the second
    // when it is not.
    if (groups == 1)
        return true;
    const bool first = table.yes_net ? !entry.group_rate.is_zero() || !entry.discount.is_zero()
                                     : !entry.group_rate.is_zero();
    return group == 1 ? first : !first;
}

void read_settings(PrintContext& context) {
    auto& table = context.table;
    const auto number = [&](const char16_t* key) { return context.setting(key).whole(); };
    table.mitem_order = number(u"ITEM_ORDER");
    context.copy.kline_gap = context.setting(u"MLINE_GAP").number().to_double();
    context.copy.mqnt_free_align = number(u"QNT_FREE_ALIGN");
    table.mdeal_seperator = context.setting(u"DEAL_SEPERATOR").fixed_text();
    table.mqnt_w_dec_zero = number(u"QNT_W_DEC_ZERO");
    table.mnet_0_disc_tax = number(u"NET_IF_0_DIS_TX");
    table.mitem_for_line = number(u"ITEM_FOR_LINE");
    table.mitem_in_2nd_ln = number(u"ITEM_IN_2ND_LN");
    table.m_middleinbold = number(u"MIDDLEINBOLD");
    table.m_case_in_integer = number(u"CASE_IN_INTEGER");
    table.mdiscamt_scmper = number(u"DISCAMT_SCMPER");
    table.mdiscamt_discper = number(u"DISCAMT_DISCPER");
    // Styles 0 and 1 both become 1 and any other number becomes 2, so `run_columns` needs to test
    // for 1 alone.
    const int style = number(u"SUB_ORD_STYL");
    table.msub_ord_styl = style == 0 || style == 1 ? 1 : 2;
    table.mqnt_to_case = number(u"QNT_TO_CASE");
}

/// The totals that a walk of the document's own lines starts from zero.
void zero_totals(PrintContext& context) {
    // `gsale_value` is carried over the reset of the settlement, since the walk does not sum it
    // again and it would be lost.
    context.amounts = {};
    auto& settlement = context.settlement;
    const Decimal sale_value = settlement.gsale_value;
    settlement = {};
    settlement.gsale_value = sale_value;
    context.rates.dtax.assign(1, Decimal());
    context.rates.damt.assign(1, {});
    context.rates.dfamt.assign(1, Decimal());
    context.rates.dmrp_val.assign(1, Decimal());
}

// The key under which an item's price is remembered. Item 42 gives a key starting with `00042M`,
// followed by the MRP rounded to four places. The leading zeros give codes up to 99999 the same
// length, and `print_line` splits the key at the `M`.
QString mrp_key(int item_code, Decimal mrp) {
    return QString::number(item_code).rightJustified(5, '0') + "M" + mrp.round(4).text();
}

/// The working values of the line just valued, and its taxes by the kind of document. The lines of returns
/// printed inside a sale or purchase count against it.
void fill_item_values(PrintContext& context, bool gst, bool out_state) {
    const auto& line = context.line;
    auto& item = context.item;
    const bool negative = context.table.yes_neg;
    // The amounts below take their sign here. The taxes do not: `middle_print` has already turned
    // them, and a second sign would turn them back. A return of 100 with tax 5 that counts against
    // its document thus gives -100 and -5, and -105 with tax.
    const Decimal sign = negative ? Decimal(-1) : Decimal(1);
    item.mprd_amt = sign * line.prop_prod_amt;
    item.mcst_amt = sign * line.prop_cst_amt;
    item.mdisc_amt = sign * line.prop_disc_amt;
    item.mamtwodis = sign * line.amtwodis;
    item.mdisc1_amt = sign * line.prop_disc1_amt;
    item.mscm_amt = sign * line.prop_scm_amt;
    item.mscm_pr_and_amt = sign * line.prop_scm_per_and_amt;
    item.mscm_per_amt = sign * line.prop_scm_per_amt;
    item.mfin_amt = sign * line.prop_final_amt;
    item.mdis_prd_vl = sign * line.prop_dis_prd_vl;
    item.mdis_scm_prd_vl = sign * line.prop_dis_scm_prd_vl;
    if (!gst) {
        item.mvat_amt = line.prop_vat_amt;
        item.mval_a_vat = item.mprd_amt + item.mcst_amt + item.mvat_amt;
        item.mbasamt_min_dis = item.mprd_amt + item.mcst_amt - item.mdisc_amt;
        // `prop_exc_amt` is not among the amounts that `middle_print` turns, so it takes its sign
        // here.
        item.mexc_amt = sign * line.prop_exc_amt;
    } else {
        // Across states there is one tax, IGST; within a state it is split into SGST and CGST.
        // `mgst_amt` is the whole tax in both cases, so the sums below need no second choice.
        if (out_state) {
            item.migst_amt = line.prop_igst_amt;
            item.mgst_amt = item.migst_amt;
        } else {
            item.msgst_amt = line.prop_sgst_amt;
            item.mcgst_amt = line.prop_cgst_amt;
            item.mgst_amt = item.msgst_amt + item.mcgst_amt;
        }
        item.mval_a_vat = item.mprd_amt + item.mgst_amt;
        item.mbasamt_min_dis = item.mprd_amt - item.mdisc_amt;
    }
    item.mval_p_tx_m_dis = item.mval_a_vat - item.mdisc_amt;
    if (!negative) {
        item.moth_chr_pr_am = line.oth_chr_pr_amt;
        item.mad_chr_p_unit = line.ad_chr_p_unit;
        item.mprdamt_a_addchr = item.mprd_amt + item.mad_chr_p_unit;
    }
    // The change from product value to final amount, in percent: 200 and 180 give -10. A zero
    // product value leaves it at zero and avoids a division by zero.
    if (!item.mprd_amt.is_zero())
        item.mnet_disc = (item.mfin_amt - item.mprd_amt) * 100 / item.mprd_amt;
}

/// Adds the line just valued to the tables by tax rate and to the running totals of the copy.
void add_to_totals(PrintContext& context, Kind kind, Decimal table_rate, bool gst, bool out_state) {
    // Needs a line whose `mtaxable`, `mmrp_value`, `mext_charge` and `mtot_qnt` are already set,
    // because the sums read them here. A second call for the same line in one walk would count it
    // twice.
    const auto& line = context.line;
    const auto& item = context.item;
    auto& amounts = context.amounts;
    auto& settlement = context.settlement;
    const bool job = kind == Kind::JobBill || kind == Kind::JobCard;
    if (kind != Kind::JobBill) {
        // The tables keep two tax sums for a rate: SGST and CGST within a state, IGST and zero
        // across states, VAT and zero without GST.
        const Decimal first = gst ? (out_state ? item.migst_amt : item.msgst_amt) : item.mvat_amt;
        const Decimal second = gst && !out_state ? item.mcgst_amt : Decimal();
        add_to_rate_tables(context, table_rate, line.prop_vat_on, first, second, line.prop_final_amt,
                           item.mmrp_value);
    }
    amounts.gprd_amt += item.mprd_amt;
    amounts.gdisc_amt += item.mdisc_amt;
    amounts.gmrp_amt += item.mmrp_value;
    amounts.gtaxable += item.mtaxable;
    if (!gst)
        amounts.gvat_amt += item.mvat_amt;
    if (job) {
        if (gst) {
            settlement.gsgst_amt += item.msgst_amt;
            settlement.gcgst_amt += item.mcgst_amt;
            settlement.ggst_amt += item.msgst_amt + item.mcgst_amt;
        }
    } else {
        settlement.gsgst_amt += item.msgst_amt;
        settlement.gcgst_amt += item.mcgst_amt;
        settlement.gigst_amt += item.migst_amt;
        settlement.ggst_amt += item.mgst_amt;
        if (!gst)
            amounts.gcst_amt += item.mcst_amt;
        amounts.gamtwodis += item.mamtwodis;
        amounts.gdisc1_amt += item.mdisc1_amt;
        amounts.gscm_amt += item.mscm_amt;
        amounts.gscm_per_amt += item.mscm_per_amt;
        amounts.gscm_pr_and_amt += item.mscm_pr_and_amt;
        amounts.gsc_pr_and_amt2 += item.mscm_pr_and_amt;
        amounts.gext_charge += item.mext_charge;
        amounts.gdis_prd_vl += item.mdis_prd_vl;
        amounts.gamt_a_vat += item.mval_a_vat;
        amounts.gval_p_tx_m_dis += item.mval_p_tx_m_dis;
        amounts.gtot_qnt += line.mtot_qnt;
        amounts.gexc_amt += item.mexc_amt;
        amounts.goth_pr_am += item.moth_chr_pr_am;
        settlement.gad_chr_p_unit += item.mad_chr_p_unit;
        amounts.gprdamt_a_adchr += item.mprdamt_a_addchr;
    }
}

} // namespace

// Finds the slot of a rate or opens a new one, and adds the amounts to it. From an empty start,
// lines at 5, 12 and 5 use the slots 0, 1 and 0 and leave `curr_dime`, the count of slots given
// out, at 2. Slots stand in the order in which the rates first appear, not by size.
void add_to_rate_tables(PrintContext& context, Decimal rate, Decimal taxable, Decimal first, Decimal second,
                        Decimal final_amount, Decimal mrp_value) {
    auto& rates = context.rates;
    auto& dime = context.copy.curr_dime;
    std::size_t slot = 0;
    // The first rate takes slot 0 without a search, since the zero waiting there is a placeholder
    // and not a rate in use.
    if (dime == 0) {
        dime = 1;
    } else {
        // `zero_totals` cuts the tables to one slot without touching `curr_dime`, so the search is
        // bounded by the real length as well and cannot run past the end.
        const auto used = std::min<std::size_t>(static_cast<std::size_t>(dime), rates.dtax.size());
        const auto found = std::find(rates.dtax.begin(), rates.dtax.begin() + static_cast<long>(used), rate);
        slot = static_cast<std::size_t>(found - rates.dtax.begin());
        if (slot == used) {
            slot = static_cast<std::size_t>(dime);
            ++dime;
        }
    }
    // The four tables are brought to one length and are not shortened here, so a slot stands for
    // the same rate in each of them.
    const std::size_t size = std::max(rates.dtax.size(), slot + 1);
    rates.dtax.resize(size);
    rates.damt.resize(size);
    rates.dfamt.resize(size);
    rates.dmrp_val.resize(size);
    rates.dtax[slot] = rate;
    rates.damt[slot].taxable += taxable;
    rates.damt[slot].first += first;
    rates.damt[slot].second += second;
    rates.dfamt[slot] += final_amount;
    rates.dmrp_val[slot] += mrp_value;
}

// Null for a code without a product row, which callers have to test. The pointer goes into
// `items_` and ends when `read_items` loads another document.
const rows::Product1* ItemTableDriver::item_of(int item_code) const {
    const auto found = items_.find(item_code);
    return found == items_.end() ? nullptr : &found->second;
}

// Gathers the keys of a document's lines first and then asks for them in lists, instead of
// querying line by line. The results stay in the driver for the next walk of the same document,
// and `middle_print` copies those that the columns need into the table state.
void ItemTableDriver::read_items(const Document& document, const ReturnDocument* returned) {
    // The address alone does not tell documents apart, since a later one can stand in the same
    // place, so kind and key are compared too. A match keeps what is loaded, which lets a second
    // walk of the document reuse what the first has read.
    if (items_of_ == &document && items_of_key_ == std::pair(document.kind, document.key) &&
        items_of_return_ == returned)
        return;
    items_of_ = &document;
    items_of_key_ = {document.kind, document.key};
    items_of_return_ = returned;
    items_.clear();
    descriptions_.clear();
    hsn_codes_.clear();
    extra_charges_.clear();
    std::vector<int> codes;
    const auto collect = [&](const auto& lines) {
        for (const auto& line : lines)
            codes.push_back(line.row.item_code);
    };
    // Takes the codes from any document type whose lines carry one. The `requires` test is checked
    // at compile time and not run, so `front()` is not called on an empty list.
    std::visit(
        [&](const auto& rows) {
            if constexpr (requires { rows.lines.front().row.item_code; })
                collect(rows.lines);
        },
        document.rows);
    if (returned)
        collect(returned->lines);
    if (const auto settings =
            year_.db.first<QuantitySettings>("SELECT qnt_deci, qunit_col_in_sale FROM ask_field LIMIT 1")) {
        qnt_deci_ = settings->qnt_deci;
        qunit_col_in_sale_ = settings->qunit_col_in_sale.trimmed() == "Y";
    }
    remarks_.clear();
    // The places 0, 1 and 2 stand for sale, purchase and return lines, in step with `effect_kinds`
    // and `remark_kinds` below; the three orders must change together.
    std::vector<int> remark_keys[3];
    if (const auto* sale = std::get_if<SaleDocument>(&document.rows))
        for (const auto& line : sale->lines)
            remark_keys[0].push_back(line.row.s_rec_no);
    if (const auto* purchase = std::get_if<PurchaseDocument>(&document.rows))
        for (const auto& line : purchase->lines)
            remark_keys[1].push_back(line.row.p_rec_no);
    if (const auto* note = std::get_if<ReturnDocument>(&document.rows))
        for (const auto& line : note->lines)
            remark_keys[2].push_back(line.row.rt_rec_no);
    if (returned)
        for (const auto& line : returned->lines)
            remark_keys[2].push_back(line.row.rt_rec_no);
    schemes_.clear();
    const auto read_schemes = [&](const char* source, const std::vector<int>& keys) {
        if (keys.empty())
            return;
        year_.db.each<SchemeRow>(
            "SELECT src_type, src_rec_no, amount, per, on_amt, eff_vat FROM oth_info "
            "WHERE ent_type = 'SLSC' AND src_type = ? AND src_rec_no IN (?) ORDER BY auto_id",
            {QString(source), db::list(keys)}, [&](const SchemeRow& row) {
                // The source letter is part of the key, since a sale line and a return line can
                // bear the same number.
                schemes_.emplace(
                    std::pair(source[0], row.src_rec_no),
                    TableState::Scheme{row.amount, row.per, row.on_amt, row.eff_vat.trimmed() == "Y"});
            });
    };
    read_schemes("S", remark_keys[0]);
    read_schemes("R", remark_keys[2]);
    lookups_ = {};
    year_.db.each<GodownRow>(
        "SELECT godown_no, user_code FROM godown WHERE is_godown = 'Y'", {},
        [&](const GodownRow& row) { lookups_.godown_codes.emplace(row.godown_no, row.user_code.trimmed()); });
    if (!remark_keys[0].empty()) {
        // The batch of a sale line is the purchase line of its smallest draw.
        std::vector<BatchRow> rows;
        // Sorted by quantity, so the smallest draw comes first and later rows of the same sale
        // line are dropped by `emplace`: of draws of 10 and 4, the batch of the 4 is kept. Draws
        // without a purchase line and those of type `R` do not count. The rows are collected
        // before they are stored, because the second prices are looked up by their MRPs.
        year_.db.each<BatchRow>(
            "SELECT d.s_rec_no, p.mfg_dt, p.mfg_code, IFNULL(m.user_code, '') AS user_code, p.wh_sl_rate, "
            "p.sale_pri_2, p.mrp, p.rec_type, p.batch FROM c_order3 d "
            "JOIN purch1 p ON p.p_rec_no = d.p_rec_no LEFT JOIN mfg m ON m.mfg_code = p.mfg_code "
            "WHERE d.s_rec_no IN (?) AND d.p_rec_no <> 0 AND d.rec_type <> 'R' ORDER BY d.quantity, d.auto_id",
            {db::list(remark_keys[0])}, [&](const BatchRow& row) { rows.push_back(row); });
        // Goods taken back without a second price of their own take that of a batch like them.
        std::vector<Decimal> mrps;
        for (const auto& row : rows)
            if (row.rec_type.trimmed() == "G" && row.sale_pri_2.is_zero())
                mrps.push_back(row.mrp);
        std::vector<SecondPrice> prices;
        if (!mrps.empty())
            year_.db.each<SecondPrice>(
                "SELECT batch, mrp, sale_pri_2 FROM purch1 WHERE sale_pri_2 <> 0 AND mrp IN (?) ORDER BY p_rec_no",
                {db::list(mrps)}, [&](const SecondPrice& price) { prices.push_back(price); });
        for (const auto& row : rows) {
            Decimal second = row.sale_pri_2;
            if (row.rec_type.trimmed() == "G" && second.is_zero()) {
                // The search goes from the closer likeness to the looser: first the same MRP and
                // batch, then the same MRP alone. `prices` is sorted by `p_rec_no`, so the lowest
                // record wins in either search. With no match the second price stays zero.
                auto like = std::find_if(prices.begin(), prices.end(), [&](const SecondPrice& price) {
                    return price.mrp == row.mrp && price.batch.trimmed() == row.batch.trimmed();
                });
                if (like == prices.end())
                    like = std::find_if(prices.begin(), prices.end(),
                                        [&](const SecondPrice& price) { return price.mrp == row.mrp; });
                if (like != prices.end())
                    second = like->sale_pri_2;
            }
            lookups_.batches.emplace(
                row.s_rec_no,
                TableState::Batch{row.mfg_dt, row.mfg_code, row.user_code.trimmed(), row.wh_sl_rate, second});
        }
    }
    if (!remark_keys[0].empty())
        year_.db.each<AdjustmentRow>(
            "SELECT src_rec_no, adjustment FROM adjustment WHERE src_type = 'S' AND src_rec_no IN (?) ORDER BY auto_id",
            {db::list(remark_keys[0])},
            [&](const AdjustmentRow& row) { lookups_.adjustments.emplace(row.src_rec_no, row.adjustment); });
    const char* const effect_kinds[3] = {"S", "P", "R"};
    for (int kind = 0; kind < 3; ++kind)
        if (!remark_keys[kind].empty())
            year_.db.each<VatEffect>(
                "SELECT data_type, sorc_rec FROM vat_eff WHERE data_type = ? AND sorc_rec IN (?)",
                {QString(effect_kinds[kind]), db::list(remark_keys[kind])}, [&](const VatEffect& row) {
                    lookups_.vat_effects.emplace(effect_kinds[kind][0], row.sorc_rec);
                });
    const char* const remark_kinds[3] = {"RS", "P1", "RR"};
    for (int kind = 0; kind < 3; ++kind)
        if (!remark_keys[kind].empty())
            year_.db.each<RemarkRow>(
                "SELECT ent_type, s_no, narration FROM narration WHERE ent_type = ? AND s_no IN (?) "
                "ORDER BY auto_id",
                {QString(remark_kinds[kind]), db::list(remark_keys[kind])}, [&](const RemarkRow& row) {
                    remarks_.emplace(std::pair(row.ent_type.trimmed(), row.s_no), row.narration);
                });
    if (codes.empty())
        return;
    descriptions_ = read_descriptions(year_.db, codes);
    // The inner join gives no row for an item without an HSN entry; `middle_print` then passes on
    // an empty code.
    year_.db.each<ItemHsn>("SELECT p.item_code, h.hsncode FROM product1 p JOIN hsn h ON h.idhsn = p.idhsn "
                           "WHERE p.item_code IN (?)",
                           {db::list(codes)},
                           [&](const ItemHsn& row) { hsn_codes_.emplace(row.item_code, row.hsncode); });
    if (const auto* sale = std::get_if<SaleDocument>(&document.rows); sale && !sale->lines.empty()) {
        std::vector<int> keys;
        for (const auto& line : sale->lines)
            keys.push_back(line.row.s_rec_no);
        year_.db.each<LineCharge>(
            "SELECT src_rec_no, data_code FROM oth_info WHERE ent_type = 'SLOT' AND src_rec_no IN (?) "
            "ORDER BY auto_id",
            {db::list(keys)},
            [&](const LineCharge& row) { extra_charges_.emplace(row.src_rec_no, row.data_code); });
    }
    year_.db.each<rows::Product1>("SELECT * FROM product1 WHERE item_code IN (?)", {db::list(codes)},
                                  [&](const rows::Product1& item) { items_.emplace(item.item_code, item); });
    // Left joins with `IFNULL` keep an item whose links lead nowhere, with empty texts and a
    // category code of 0; inner joins would drop it.
    year_.db.each<ItemNameRow>(
        "SELECT p.item_code, IFNULL(c.packsize, '') AS company, IFNULL(g.mfg_name, '') AS sec_company, "
        "IFNULL(t.user_code, '') AS category, IFNULL(r.city_name, '') AS rack, "
        "IFNULL(t.mfg_code, 0) AS category_code FROM product1 p "
        "LEFT JOIN product1 c ON c.item_code = p.under LEFT JOIN mfg g ON g.mfg_code = p.under2 "
        "LEFT JOIN mfg t ON t.mfg_code = p.type_code LEFT JOIN city r ON r.city_code = p.loc_code "
        "WHERE p.item_code IN (?)",
        {db::list(codes)}, [&](const ItemNameRow& row) {
            lookups_.item_names.emplace(
                row.item_code, TableState::ItemNames{row.company.left(8), row.sec_company, row.category,
                                                     row.rack.trimmed(), row.category_code});
        });
    // Unit codes come from the product rows, so this has to follow the query that fills `items_`.
    // A code of 0 is no unit.
    std::vector<int> units;
    for (const auto& [code, item] : items_)
        for (const int unit : {item.unit_code1, item.unit_code2, item.unit_code3})
            if (unit != 0)
                units.push_back(unit);
    unit_names_.clear();
    if (!units.empty())
        year_.db.each<UnitName>("SELECT u_code, u_name FROM munit WHERE u_code IN (?)", {db::list(units)},
                                [&](const UnitName& unit) { unit_names_.emplace(unit.u_code, unit.u_name); });
    // Comes last because it asks `item_of` which items have serial numbers or are vehicles.
    read_extras(document, returned);
}

// Works out which serial numbers, cloth pieces and vehicle details are to be read, and loads them.
// It depends on `items_` and on the column names in `columns_`, which `middle_print` sets before
// it calls `read_items`.
void ItemTableDriver::read_extras(const Document& document, const ReturnDocument* returned) {
    extras_ = {};
    vehicles_.reset();
    const auto asks_serials = [&](int item_code) {
        const auto* item = item_of(item_code);
        return item && item->ask_serial == 'Y';
    };
    const auto is_vehicle = [&](int item_code) {
        const auto* item = item_of(item_code);
        return item && item->prd_type == 'V';
    };
    ExtrasWanted wanted;
    for (const auto& column : columns_) {
        const QString name = column.trimmed().toUpper();
        wanted.serial_columns = wanted.serial_columns || name == "SERIAL_NO" || name == "SERIAL_NO2" ||
                                name == "BAT_SERIAL" || name == "CHAR_SERIAL";
    }
    // A sale's cloth pieces count in its cases and totals whether or not a column shows them.
    wanted.pieces = true;
    std::vector<int> vehicle_keys;
    bool vehicle_document = false;
    if (const auto* sale = std::get_if<SaleDocument>(&document.rows)) {
        // Vehicle details need both a sale of type `V` and an item of type `V`; other items on the
        // same bill are left out.
        vehicle_document = sale->header.sale_type == 'V';
        for (const auto& line : sale->lines) {
            wanted.sale_keys.push_back(line.row.s_rec_no);
            if (asks_serials(line.row.item_code))
                wanted.serial_keys.push_back(line.row.s_rec_no);
            if (vehicle_document && is_vehicle(line.row.item_code))
                vehicle_keys.push_back(line.row.s_rec_no);
        }
    } else if (const auto* note = std::get_if<ReturnDocument>(&document.rows)) {
        // A return of vehicles to their supplier prints their details.
        vehicle_document = static_cast<ReturnKind>(note->header.salepur) == ReturnKind::Purchase;
        for (const auto& line : note->lines)
            if (vehicle_document && is_vehicle(line.row.item_code))
                vehicle_keys.push_back(line.row.rt_rec_no);
    }
    if (returned && document.kind == Kind::Sale)
        for (const auto& line : returned->lines)
            wanted.note_keys.push_back(line.row.rt_rec_no);
    if (document.kind != Kind::Sale) {
        wanted.serial_columns = false;
        wanted.pieces = false;
    }
    extras_ = read_line_extras(year_.db, wanted);
    // `vehicles_` stays empty without keys, which is what `extra_lines` tests before it prints
    // details.
    if (!vehicle_keys.empty())
        vehicles_ = read_vehicle_details(year_.db, vehicle_keys,
                                         std::holds_alternative<ReturnDocument>(document.rows));
}

// Makes one walk over the lines, for the document itself or, with `returned`, for a return printed
// in it. Both passes value the lines and build the totals; the measuring pass counts lines in
// `mto_prn` and prints none of them. The order for a line is fixed: value it, turn the taxes, fill
// `item`, add to the totals, then print, as the later steps read what the earlier ones set.
void ItemTableDriver::middle_print(PrintContext& context, const Document& document, TablePass pass,
                                   const ReturnDocument* returned) {
    auto& table = context.table;
    const Kind kind = document.kind;
    const bool printing = pass == TablePass::Print;
    const bool gst = context.frame.mgst_bill;
    const bool out_state = context.header.document.mout_state == "Y";
    const bool job = kind == Kind::JobBill || kind == Kind::JobCard;
    const bool sale_kind = std::holds_alternative<SaleDocument>(document.rows);
    const bool own = returned == nullptr;

    if (context.draws() && context.ors) {
        auto& copy = context.copy;
        copy.xtheight = 0;
        // A return that is not counted in the bill gets a heading of its own: the printing pass
        // draws it, the measuring pass adds one line height to `xtheight` for it.
        const bool separate_note = !own && sale_kind && returned->header.with_bill != 'Y';
        if (separate_note && printing) {
            context.ors->cur_top += copy.mlf;
            context.columns.mhor1_line = {};
            context.columns.mhor2_line = {};
            print_prod_header(context);
        } else if (separate_note) {
            copy.xtheight += copy.mlf;
        }
        final_amt_print(context, Pass::Measure, TotalsMode::Full, year_.db, prompter_);
        if (own && sale_kind)
            lower_print(context, Pass::Measure, values_, prompter_);
    }

    table.mstr = false;
    table.mpc_decimal = 3;
    // A firm value of 2 gives 2 places; zero, a negative value or no firm gives 3.
    if (context.firm) {
        const int digits = context.firm->pc_decimal;
        table.mpc_decimal = digits > 0 ? digits : 3;
    }
    // True when the lines count against the document: a return marked `with_bill` inside a sale,
    // or any return inside a purchase. The sign of the amounts and taxes and the reset of the
    // totals depend on it.
    table.yes_neg = !own && ((sale_kind && returned->header.with_bill == 'Y') || kind == Kind::Purchase);
    table.msub_order_cnt = 1;
    for (const auto& column : context.columns.dfld_array)
        if (column.row.sub_order == 2)
            table.msub_order_cnt = 2;
    // A return that counts against the document goes on from the totals of the lines walked before
    // it; zeroing them here would leave just the return's own amounts.
    if (!table.yes_neg)
        zero_totals(context);
    // Has to come before the line gap just below and the ordering of the lines further down, which
    // use the values read here.
    read_settings(context);
    if (context.draws() && context.ors)
        context.ors->cur_top += context.copy.kline_gap;
    // Set before `read_items`, whose extras depend on which serial columns the format has.
    columns_.clear();
    for (const auto& column : context.columns.dfld_array)
        columns_.push_back(column.row.fld_name);
    read_items(document, returned);
    // Column code gets `context` and not the driver, so the lookups are copied into the table
    // state on each walk, also when `read_items` found its data still loaded.
    table.qnt_deci = qnt_deci_;
    table.remarks = remarks_;
    table.unit_names = unit_names_;
    table.schemes = schemes_;
    table.item_names = lookups_.item_names;
    table.godown_codes = lookups_.godown_codes;
    table.batches = lookups_.batches;
    table.vat_effects = lookups_.vat_effects;
    table.adjustments = lookups_.adjustments;
    table.qunit_col_in_sale = qunit_col_in_sale_;

    const auto entries = line_list(document, returned, gst, item_order_of(table.mitem_order));
    table.list_size = static_cast<int>(entries.size());
    // Starts the list of prices afresh with the first line's key; `print_line` compares the lines
    // with it to find an item sold at two MRPs.
    if (own && sale_kind && !entries.empty())
        table.dmrp = {mrp_key(entries.front().item_code, entries.front().mrp)};
    if (!printing) {
        ++context.copy.mto_prn;
    } else {
        table.yes_zero = context.setting(u"MZERO_TAX").whole() == 1;
        table.yes_net = context.setting(u"MNET_PRODUCT").whole() == 1;
    }
    table.spc_code.clear();
    table.mcond1_item_printed = false;

    // With two groups the list is walked twice and a line is taken in one of the rounds. The test
    // by group stands before the valuing, so a line is valued and summed once.
    const int groups = printing && (table.yes_zero || table.yes_net) ? 2 : 1;
    auto& settlement = context.settlement;
    for (int group = 1; group <= groups; ++group) {
        const bool any = std::any_of(entries.begin(), entries.end(),
                                     [&](const Entry& e) { return in_group(table, e, group, groups); });
        // The subtotal stands between the groups, so it needs lines on both sides; a document
        // whose lines are all in one group gets none.
        if (group == 2 && any && table.mcond1_item_printed && printing && table.mstr) {
            if (context.word) {
                word_table_rule(context);
            } else if (!context.draws()) {
                context.put_line(context.columns.mhor1_line, 'M');
            } else if (context.ors) {
                auto& pen = *context.ors;
                pen.cur_top += context.copy.mlf + 2;
                const double left = context.frame.mleft_margin.to_double();
                pen.hor_line(left, left + context.columns.mpixel_used);
            }
            sub_grp_total(context);
            table.spc_code = context.copy.oprn1_cd;
        }
        // Counts the entries still to come in the list, also those of the other group: three
        // entries give 2, 1 and 0. `print_line` takes a number above zero as a sign that the table
        // goes on.
        context.copy.mrest_prod = table.list_size;
        for (const Entry& entry : entries) {
            --context.copy.mrest_prod;
            context.column.kleft_margin = context.frame.mleft_margin.to_double();
            table.msrl_cnt = 0;
            table.serials = {};
            table.pieces.clear();
            // Serial pointers name a sale's own lines: a purchase or note line of the same number has none.
            if (const auto* item = item_of(entry.item_code);
                item && item->ask_serial == 'Y' && std::holds_alternative<const rows::COrder1*>(entry.row)) {
                table.serials = proc_serial(extras_, key_of(entry.row));
                table.msrl_cnt = table.serials.count();
            }
            if (!in_group(table, entry, group, groups))
                continue;
            if (group == 1)
                table.mcond1_item_printed = true;

            // Cleared for each line, because some amounts are set for certain kinds of line alone
            // and would otherwise keep the values of the line before.
            context.line = {};
            context.item = {};
            table.is_case = false;
            auto& line = context.line;
            auto& item = context.item;

            // The type of the row picks the valuation. `line_list` takes its entries from the rows
            // that the document holds, so the `std::get` calls find the type they ask for.
            std::visit(
                [&](const auto* row) {
                    using Row = std::remove_cvref_t<decltype(*row)>;
                    if (!own) {
                        if constexpr (std::is_same_v<Row, rows::Return2>)
                            values_.cal_ret_prn_value(context, *returned, *row);
                    } else if constexpr (std::is_same_v<Row, rows::Purch1>) {
                        values_.cal_pur_prn_value(context, std::get<PurchaseDocument>(document.rows), *row,
                                                  context.frame.mwith_adj == 1);
                    } else if constexpr (std::is_same_v<Row, rows::Return2>) {
                        values_.cal_ret_prn_value(context, std::get<ReturnDocument>(document.rows), *row);
                    } else if constexpr (std::is_same_v<Row, rows::JcardDet>) {
                        values_.cal_ser_prn_value(context, std::get<JobDocument>(document.rows), *row);
                    } else if constexpr (std::is_same_v<Row, rows::Order2>) {
                        values_.cal_ord_prn_value(context, std::get<OrderDocument>(document.rows), *row);
                    } else {
                        values_.cal_sale_prn_value(context, std::get<SaleDocument>(document.rows), *row,
                                                   context.frame.mwith_adj == 1);
                    }
                },
                entry.row);

            line.prop_dis_prd_vl = line.prop_prod_amt - line.prop_disc_amt;
            // In a sale `prop_disc1_amt` comes off as well, unless `calcode` is `C`: 100 with
            // discounts of 10 and 5 gives 85, and 90 for `C`.
            if (kind == Kind::Sale && sale_kind &&
                std::get<SaleDocument>(document.rows).header.calcode != 'C')
                line.prop_dis_prd_vl -= line.prop_disc1_amt;
            line.prop_dis_scm_prd_vl =
                line.prop_prod_amt - line.prop_disc_amt - line.prop_disc1_amt - line.prop_scm_per_and_amt;
            // The taxes and the taxable value are turned here, the other amounts in
            // `fill_item_values`. The tables by rate take the taxable value straight from `line`,
            // so it has to be negative there already.
            if (table.yes_neg) {
                for (Decimal* tax : {&line.prop_vat_on, &line.prop_vat_amt, &line.prop_sgst_amt,
                                     &line.prop_cgst_amt, &line.prop_igst_amt})
                    *tax = -*tax;
            }

            // The value at MRP, through the rate where the line has no MRP.
            const rows::COrder1* sale_line = own ? entry.sale_line : nullptr;
            if (!job) {
                Decimal quantity =
                    sale_line ? values_.calc_quantity(context, std::get<SaleDocument>(document.rows).header,
                                                      *sale_line)
                              : entry.quantity;
                // Free goods count at MRP when there is no deal: 10 sold and `2` free make 12,
                // while a deal leaves 10. For a sale's own line the quantity is the one from
                // `calc_quantity`, without this step.
                if (!sale_line && leading_number(entry.deal).is_zero())
                    quantity += leading_number(entry.free);
                // A line without an MRP is valued at its rate, so 12 at a rate of 50 count as 600.
                Decimal value = (quantity * (entry.mrp.is_zero() ? line.prod_rate : entry.mrp)).round(2);
                bool retail = false;
                if (sale_kind)
                    retail = std::get<SaleDocument>(document.rows).header.sale_type == 'R';
                else if (const auto* note = std::get_if<ReturnDocument>(&document.rows))
                    retail = note->header.retail == 'Y';
                // In retail the value is divided by the box size: 600 with a box of 10 becomes 60.
                // A box size of 0 skips the division.
                if (retail && entry.boxsize != 0)
                    value = value / entry.boxsize;
                if (!own)
                    value = -value;
                item.mmrp_value = value;
            }

            if (sale_line) {
                const auto charge = extra_charges_.find(sale_line->s_rec_no);
                item.mext_charge = charge == extra_charges_.end() ? Decimal() : Decimal(charge->second);
            }
            fill_item_values(context, gst, out_state);
            if (!job) {
                // Free `1` with deal `10` becomes the bonus `1+10` and leaves `mfree_qnt` at zero;
                // without a deal the bonus stays empty and `mfree_qnt` is 1.
                const QString free = entry.free.trimmed(), deal = entry.deal.trimmed();
                if (!leading_number(free).is_zero() && !leading_number(deal).is_zero())
                    item.mbonus = free + "+" + deal;
                else
                    item.mfree_qnt = leading_number(free);
                if (sale_line)
                    line.mtot_qnt = values_.calc_quantity(
                        context, std::get<SaleDocument>(document.rows).header, *sale_line);
                else
                    line.mtot_qnt = entry.quantity + (deal.isEmpty() ? leading_number(free) : Decimal());
            }
            item.mtaxable = line.prop_vat_on;

            add_to_totals(context, kind, entry.table_rate, gst, out_state);
            if (!job) {
                if (!entry.units.casesize.trimmed().isEmpty())
                    values_.calc_qnt_in_other_unit(context, entry.units, OtherUnit::Case);
                if (kind != Kind::Order && !entry.units.casesize3.trimmed().isEmpty())
                    values_.calc_qnt_in_other_unit(context, entry.units, OtherUnit::ThirdUnit);
            }
            if (sale_line) {
                // A cloth line counts its pieces; any other its quantity.
                if (const auto pieces = extras_.pieces.find(sale_line->s_rec_no);
                    pieces != extras_.pieces.end())
                    table.pieces = pieces->second;
                // Two entries with counts of 3 and 2 add 5 to the cases of the line and to
                // `gtot_thanq`. The line's quantity goes to `gtot_qntwothan` just when it has no
                // pieces.
                for (const Piece& piece : table.pieces) {
                    line.mcase_qnt += piece.count;
                    settlement.gtot_thanq += piece.count;
                }
                if (table.pieces.empty())
                    settlement.gtot_qntwothan += line.mtot_qnt;
            }

            // The measuring pass ends here for a line: its totals are complete and nothing of it
            // has been printed.
            if (!printing) {
                ++context.copy.mto_prn;
                continue;
            }
            ItemLine shown{.row = entry.row,
                           .item = item_of(entry.item_code),
                           .returned = !own,
                           .with_bill = table.yes_neg,
                           .hsn_code = hsn_codes_.contains(entry.item_code) ? hsn_codes_.at(entry.item_code)
                                                                            : QString()};
            // `msno` is raised inside `print_line`, so it is still 0 here for the first line of
            // the copy. `spc_code` goes along so that description lines begin with the same code
            // as the item line.
            print_line(context, shown,
                       {.item_code = entry.item_code,
                        .quantity = entry.quantity,
                        .free = leading_number(entry.free),
                        .deal = leading_number(entry.deal),
                        .first_item_row = context.copy.msno == 0,
                        .line_start = table.spc_code},
                       sale_line ? sale_line->mark_chr : ' ', entry.mrp);
        }
    }
    context.copy.mrest_prod = 0;
}

// Prints one item line with what hangs below it, then turns the page if a text page is nearly
// full. The order on paper is the first run of columns, the item's descriptions, the second run,
// and the further lines from `extra_lines`. For drawn pages and Word the page is checked inside
// the loop instead.
void ItemTableDriver::print_line(PrintContext& context, const ItemLine& line, const DescribedLine& facts,
                                 char mark, Decimal mrp) {
    const int item_code = facts.item_code;
    auto& table = context.table;
    auto& copy = context.copy;
    auto& text = context.column;
    const bool sale_own = context.frame.mprog == Kind::Sale && !line.returned;
    const bool text_output = context.run.mdos_wind != OutputKind::Pages && !context.run.word;
    const bool bat_mrp_bold = copy.m2bat_mrp_bold.trimmed() == "1" && sale_own && text_output;
    ++copy.msno;

    // Marks an item that the document sells at more than one MRP. Prices of unmarked lines are
    // remembered, so item 42 at 50, 55 and 50 has its second line marked and the others not. A
    // `mark` of `M` marks a line without this comparison.
    bool marked = false;
    if (sale_own) {
        marked = mark == 'M';
        const QString own_key = mrp_key(item_code, mrp);
        const QString code_part = own_key.section('M', 0, 0) + "M";
        if (!marked)
            marked = std::any_of(table.dmrp.begin(), table.dmrp.end(), [&](const QString& key) {
                return key.startsWith(code_part) && key != own_key;
            });
        if (!marked && std::find(table.dmrp.begin(), table.dmrp.end(), own_key) == table.dmrp.end())
            table.dmrp.push_back(own_key);
    }

    // Cleared once for the item and not for each run, as `extra_lines` reads it after the runs.
    table.rem_arr.clear();
    for (int run = 1; run <= table.msub_order_cnt; ++run) {
        text.mfld = {};
        text.xtext.clear();
        text.xtext1.clear();
        text.xspc_char.clear();
        text.sub_order_loop = run;
        text.x = context.frame.mleft_margin.to_double();
        text.kleft_margin = text.x;
        text.mark_it = marked;
        if (text_output)
            text.mfld = platform::PrintLine(table.spc_code);
        // Once a symbol is set, a sale's own lines without a mark get a blank in its place, which
        // keeps the columns after it in line.
        const QString symbol = copy.m2bat_mrp_symbl.trimmed();
        if (!symbol.isEmpty() && sale_own) {
            const bool shown = mark != ' ' && mark != '\0';
            text.mfld += platform::PrintLine(shown ? symbol : QStringLiteral(" "));
            text.xspc_char = shown ? symbol : QStringLiteral(" ");
        }
        text.yes_data = false;
        table.serial_cursors = {};
        if (context.frame.mprog == Kind::Sale)
            table.serial_cursors =
                fetch_serial(extras_, key_of(line.row), line.returned, line.item ? line.item->serial_mth : 0);
        const std::vector<platform::PrintLine> continued = run_columns(context, line, run);
        if (((marked && bat_mrp_bold) || table.m_middleinbold == 1) &&
            context.run.mdos_wind == OutputKind::TextPrinter && !context.frame.is_preview)
            text.mfld = platform::bold(text.mfld);
        const int code = context.frame.mprog == Kind::Sale ? item_code : 0;
        // An empty second run leaves `yes_data` false, and no blank line is printed for it.
        if (text.yes_data && !context.word && !context.draws()) {
            context.put_line(text.mfld, 'I', code);
            for (const auto& further : continued)
                context.put_line(further, 'I', code);
        }
        if (context.word) {
            context.word->paragraph({{.text = text.mfld.text(),
                                      .font = copy.mfont_name,
                                      .points = static_cast<double>(copy.mfont_size)}});
            // The last line goes on to the next page with what follows the table, when that does not fit.
            if (copy.mrest_prod > 0)
                turn_word_page(context, prompter_,
                               copy.mrest_prod > 1 ? 3 : 1 + word_lines_after_table(context));
        }
        if (context.draws() && context.ors) {
            auto& pen = *context.ors;
            const auto face = font_of(copy.mfont_name, copy.mfont_size, copy.mstyle);
            const double height = face.line_height();
            copy.mtheight = height + copy.kline_gap;
            if (text.yes_data)
                pen.cur_top += copy.mtheight;
            if (!text.xtext1.isEmpty()) {
                const double right = context.frame.mrspg_wid.to_double();
                pen.text_in_box(text.xitem_pos, right - text.xitem_pos, text.xtext1, face,
                                platform::Align::Left);
                pen.cur_top += copy.mtheight;
            }
            // The descriptions drawn next move the pen by this height, so it is set before them.
            copy.mlf = height;
            chk_eject(context, prompter_, copy.mrest_prod > 0, false);
        }
        // Done after the first run, so that descriptions stand right under the item line and above
        // its second-line fields.
        if (run == 1 && !context.word && descriptions_.contains(item_code))
            item_descr_prn(context, facts, descriptions_);
    }
    extra_lines(context, line, facts);
    // A rule after every so many items: on pages after the last as well, in text not at the table's end.
    if (table.mitem_for_line > 0 && copy.msno % table.mitem_for_line == 0) {
        if (context.draws() && context.ors) {
            const double left = context.frame.mleft_margin.to_double();
            context.ors->hor_line(left, left + context.columns.mpixel_used);
        } else if (!context.draws() && copy.msno != table.list_size) {
            context.put_line(context.columns.mhor2_line, 'M');
        }
    }

    auto& frame = context.frame;
    // A length of 999 means that the page is not turned. Four lines are kept in reserve: a page of
    // 60 turns once 56 lines are printed, as 56 + 4 is no longer below 60.
    if (!text_output || frame.mpage_len == 999 || copy.mline_printed + 4 < frame.mpage_len)
        return;
    turn_text_page(context, year_, prompter_,
                   {.after_text = "/J", .after_default = "/I", .closing = " Continued "});
    context.columns.mhor1_line = {};
    context.columns.mhor2_line = {};
    print_prod_header(context);
}

// Runs the columns of one sub-order over the line and repeats this until no column asks for
// another record through `next_record`. Leaves the main line in `text.mfld` for the caller and
// returns the continuation lines without their trailing blanks.
std::vector<platform::PrintLine> ItemTableDriver::run_columns(PrintContext& context, const ItemLine& line,
                                                              int run) {
    auto& text = context.column;
    auto& table = context.table;
    const bool text_output = !context.draws() && !context.word;
    // Kept so that a continuation line begins with the same codes and symbol as the main line.
    const platform::PrintLine opening = text.mfld;
    platform::PrintLine main_line;
    std::vector<platform::PrintLine> continued;
    text.org_rec = true;
    for (;;) {
        text.next_record = false;
        for (const auto& column : context.columns.dfld_array) {
            // Run 1 takes the columns whose `sub_order` is not 2 and run 2 those where it is, so a
            // column is printed in one of the runs.
            if ((column.row.sub_order == 2) != (run == 2))
                continue;
            // Below its column, a second-line field is brought under its partner by the separators between.
            if (run == 2 && !context.draws() && table.msub_ord_styl == 1)
                text.mfld += platform::PrintLine(column.separators);
            const int before = text.mfld.width();
            column_step(context, column, line);
            // A text continuation line keeps only the serial numbers, each in its column's place.
            if (!text.org_rec && text_output && !is_serial_column(column.row.fld_name)) {
                // A column that takes the line from 20 to 28 places is cut back to 20 and given 8
                // blanks, which keeps the later columns in place.
                const int added = text.mfld.width() - before;
                text.mfld = text.mfld.cut(before) + platform::PrintLine(QString(std::max(0, added), ' '));
            }
            if (!context.frame.is_preview)
                table.mstr = true;
        }
        if (text.org_rec)
            main_line = text.mfld;
        else
            continued.push_back(text.mfld.trimmed_right());
        if (!text.next_record)
            break;
        // The pen has to go down a line and back to the left margin here, since `print_line` does
        // not print the returned lines on drawn pages.
        if (context.draws() && context.ors) {
            context.ors->cur_top += context.copy.mlf + 2;
            text.x = context.frame.mleft_margin.to_double();
        }
        text.org_rec = false;
        text.mfld = opening;
    }
    // After several rounds `mfld` holds the last continuation line, so the main line is put back
    // for the caller to print.
    text.mfld = main_line;
    text.org_rec = true;
    return continued;
}

// Prints what does not fit in the item's line: further remark lines, further serial numbers or
// cloth pieces, and vehicle details, in this order. It relies on `rem_arr` and `msrl_cnt` still
// holding the values of the same item, so it has to run before the next line is taken up.
void ItemTableDriver::extra_lines(PrintContext& context, const ItemLine& line, const DescribedLine& facts) {
    auto& table = context.table;
    const auto& array = context.columns.dfld_array;
    const int item_code = facts.item_code;
    const int code = context.frame.mprog == Kind::Sale ? item_code : 0;
    // The size of the array stands for a missing column, so a result has to be tested against it
    // before it is used as an index.
    const auto column_named = [&](std::u16string_view name) {
        for (std::size_t index = 0; index < array.size(); ++index)
            if (format::same_name(array[index].row.fld_name, name))
                return index;
        return array.size();
    };

    // The further lines of a remark of several lines, under the remark's column.
    if (table.rem_arr.size() > 1 && !context.word) {
        const std::size_t remark = column_named(u"REMARK");
        // Without a `REMARK` column, text output starts these lines at the left edge, while drawn
        // output skips them.
        const int start = remark == array.size() ? 0 : static_cast<int>(array[remark].start);
        for (std::size_t index = 1; index < table.rem_arr.size(); ++index) {
            if (!context.draws())
                context.put_line(QString(start, ' ') + table.rem_arr[index], 'I', code);
            else if (remark < array.size())
                suborder_2_printing(context, prompter_, remark, table.rem_arr[index].trimmed(), false);
        }
    }

    // The further serial numbers, or else the further cloth pieces of a sale's own line.
    if (table.msrl_cnt > 0) {
        further_serial_lines(context, prompter_, item_code);
    } else if (context.frame.mprog == Kind::Sale && !line.returned && !context.word) {
        // `THAN1` is preferred, and `THAN_DETAIL` is looked for when the format lacks it; with
        // neither, no further pieces are printed.
        std::size_t pieces = column_named(u"THAN1");
        if (pieces == array.size())
            pieces = column_named(u"THAN_DETAIL");
        if (pieces < array.size())
            prepare_suborder2(context, prompter_, pieces, item_code);
    }

    // The details of a vehicle sold, or sent back to its supplier.
    if (vehicles_ && !context.word && line.item && line.item->prd_type == 'V') {
        // A return printed inside another document gets no vehicle details: `is_return` is false
        // for it, and its row is not a sale row.
        const bool is_return = std::holds_alternative<const rows::Return2*>(line.row) && !line.returned;
        if (is_return || std::holds_alternative<const rows::COrder1*>(line.row))
            veh_prn(context, *vehicles_, key_of(line.row), is_return, facts);
    }
}

} // namespace billprint
