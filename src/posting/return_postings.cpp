#include "posting/return_postings.h"

#include "core/amounts.h"
#include "db/by_code.h"
#include "db/transaction.h"
#include "posting/amounts.h"
#include "posting/gst_postings.h"
#include "posting/steps.h"

namespace posting {
namespace {

constexpr int missing_add_less_account = 12;
constexpr int missing_breakage_account = 14;
constexpr int missing_sale_return_account = 15;

/// The account that takes the value of the returned goods.
int goods_account(const ReturnHeader& header, const rows::AcDbf& ac) {
    if (header.salepur == ReturnKind::Damage || header.salepur == ReturnKind::CustomerBreakage)
        return ac.brk_exp_cd;
    return header.salepur == ReturnKind::Purchase ? ac.pur_ret_ac : ac.sl_ret_ac;
}

void note_missing_accounts(const ReturnDocument& document, const rows::AcDbf& ac, TrialBalance& trb) {
    if (ac.brk_exp_cd == 0 &&
        (goes_to_supplier(document.salepur) || document.salepur == ReturnKind::CustomerBreakage))
        trb.addtonotfoundac(missing_breakage_account, "Brk.Exp A/c");
    if (ac.sl_ret_ac == 0 && document.salepur == ReturnKind::Sale)
        trb.addtonotfoundac(missing_sale_return_account, "Sale Return A/c");
    if (ac.ret_ad_ls == 0 && is_note(document.salepur) && !document.is_gst && !document.lines.empty() &&
        document.add_less != 0)
        trb.addtonotfoundac(missing_add_less_account, "Add/Less in C.N./D.N. From Supplier");
}

/// The lines of a return that count in what it posts (see `ReturnLines::ToSettle`).
ReturnDocument settled_lines(ReturnDocument document) {
    if (!is_note(document.salepur))
        std::erase_if(document.lines, [](const ReturnLine& line) { return line.not_to_stl; });
    return document;
}

Postings purchase_return_postings(const ReturnDocument& document, const Year& year, const TaxSlabs& slabs) {
    const rows::AcDbf& ac = year.settings.ac;
    const PurchaseReturnTotals totals = chk_pr_retu(document);
    Postings postings{{document.ledcode, DrCr::Dr, document.amount},
                      {goods_account(document, ac), DrCr::Cr, paise(totals.goods_value(document.is_gst))},
                      {ac.pur_dis_ac, DrCr::Dr, totals.gdisc_in_ac},
                      {year.settings.oth.cess_ac, DrCr::Cr, totals.gcess},
                      by_sign(ac.sl_rnd_ac, DrCr::Cr, supplier_return_rounding(document))};
    if (document.is_gst) {
        for (const ReturnLine& line : document.lines)
            add_gst(postings, slabs.gst(line.gst), GstFlow::Input, document.out_state, DrCr::Cr,
                    {line.vat_amt, line.cst_amt, line.igst_amt});
    } else {
        postings.push_back({ac.vat_ac, DrCr::Cr, totals.gvat_amt});
    }
    return postings;
}

void add_returned_tax(Postings& postings, const ReturnHeader& header, const ReturnedTax& tax,
                      const Year& year, const TaxSlabs& slabs) {
    if (header.is_gst) {
        add_gst(postings, slabs.gst(tax.gst), GstFlow::Output, header.out_state, DrCr::Dr,
                {tax.vat_amt, tax.cst_amt, tax.igst_amt});
        return;
    }
    const rows::TaxSlab& slab = slabs.vat(tax.vat, [](const rows::TaxSlab& candidate) {
        return candidate.tax_on == on_rate && candidate.out_state != 'Y';
    });
    postings.push_back({vat_account(slab, year.settings.ac.vat_ac), DrCr::Dr, tax.vat_amt});
}

Postings sale_return_postings(const ReturnDocument& document, const Year& year, const TaxSlabs& slabs) {
    const rows::AcDbf& ac = year.settings.ac;
    const SaleReturnTotals totals = chk_sl_retu(document, rate_meaning(year));
    const Decimal total = totals.totamt + document.tcs_amt;
    const Decimal rounding = round_off(total, document.rounded);
    Postings postings{{document.ledcode, DrCr::Cr, credited_to_customer(document, year)},
                      {goods_account(document, ac), DrCr::Dr, totals.goods_value(document.is_gst)},
                      {ac.disc_ac, DrCr::Cr, totals.gdisc_in_ac},
                      {ac.scheme_ac, DrCr::Cr, totals.gscm_amt_in_ac},
                      by_sign(ac.sl_rnd_ac, DrCr::Dr, rounding)};
    if (totals.g_vat_amt + totals.g_igst_amt != 0)
        for (const ReturnedTax& tax : totals.taxes)
            add_returned_tax(postings, document, tax, year, slabs);
    // The party is credited with the TCS whatever its sign, and so the TCS account takes it back.
    if (document.tcs_amt != 0)
        postings.push_back(by_sign(year.settings.oth.tcs_in_sale_ac, DrCr::Dr, document.tcs_amt));
    return postings;
}

Decimal note_value(const ReturnDocument& note) {
    Decimal value;
    for (const ReturnLine& line : note.lines)
        value += line.prd_amt;
    return note.lines.empty() ? note.amount : value;
}

Decimal note_total(const ReturnDocument& note) {
    Decimal total = note_value(note) + note.add_less + note.tcs_amt;
    for (const ReturnLine& line : note.lines)
        total += line.vat_amt + line.cst_amt + line.igst_amt;
    return total;
}

int note_vat_account(Decimal rate, const Year& year, const TaxSlabs& slabs) {
    return vat_account(slabs.vat(rate, [](const rows::TaxSlab& slab) { return slab.out_state != 'Y'; }),
                       year.settings.ac.vat_ac);
}

Postings note_postings(const ReturnDocument& note, const Year& year, const TaxSlabs& slabs) {
    const bool from_company = note.salepur == ReturnKind::CompanyNote;

    const DrCr other_side = opposite(note.party_side());
    Postings postings{{note.ledcode, note.party_side(), note_total(note)},
                      {note.against, other_side, note_value(note)},
                      by_sign(year.settings.ac.ret_ad_ls, other_side, note.add_less)};
    for (const ReturnLine& line : note.lines) {
        if (note.is_gst)
            add_gst(postings, slabs.gst(line.gst), from_company ? GstFlow::Input : GstFlow::Output,
                    note.out_state, other_side, {line.vat_amt, line.cst_amt, line.igst_amt});
        else
            postings.push_back({note_vat_account(line.ic, year, slabs), other_side, line.vat_amt});
    }
    const rows::OthSetting& oth = year.settings.oth;
    // The party takes the TCS whatever its sign, and its account the other side of it.
    if (note.tcs_amt != 0)
        postings.push_back(
            by_sign(from_company ? oth.tcs_out_ac : oth.tcs_in_sale_ac, other_side, note.tcs_amt));
    return postings;
}

void post_documents(const Run& run, const std::vector<ReturnDocument>& documents, bool notes) {
    // A return credited before the period stands in the openings, as a bill or a voucher of those days does;
    // left out, every party with one would open and close a later period at other figures than its ledger.
    const Scope year_so_far{run.scope.year_so_far(), run.scope.year_start, run.scope.branch};
    for (const ReturnDocument& document : documents) {
        const auto date = posting_date(document, year_so_far);
        if (!date || is_note(document.salepur) != notes)
            continue;
        note_missing_accounts(document, run.year.settings.ac, run.trb);
        run.trb.post(return_postings(document, run.year, run.slabs), *date);
    }
}

// An export voucher has fixed positions, and all of a document's tax in one of them.

Postings purchase_return_voucher(const ReturnDocument& document, const rows::AcDbf& ac) {
    const PurchaseReturnTotals totals = chk_pr_retu(document);
    const Decimal rounding = round_off(totals.gtotal, document.rounded);
    return {{document.ledcode, DrCr::Dr, totals.gtotal + rounding},
            {goods_account(document, ac), DrCr::Cr, totals.goods_value(/*is_gst=*/false)},
            {ac.pur_dis_ac, DrCr::Dr, totals.gdisc_in_ac},
            {ac.vat_ac, DrCr::Cr, totals.gvat_amt},
            by_sign(ac.sl_rnd_ac, DrCr::Cr, rounding)};
}

Postings sale_return_voucher(const ReturnDocument& document, const Year& year) {
    const rows::AcDbf& ac = year.settings.ac;
    const SaleReturnTotals totals = chk_sl_retu(document, rate_meaning(year));
    const Decimal total = totals.totamt + document.tcs_amt;
    const Decimal rounding = round_off(total, document.rounded);
    return {{document.ledcode, DrCr::Cr, total + rounding},
            {goods_account(document, ac), DrCr::Dr, totals.goods_value(/*is_gst=*/false)},
            {ac.disc_ac, DrCr::Cr, totals.gdisc_in_ac},
            {ac.scheme_ac, DrCr::Cr, totals.gscm_amt},
            {ac.vat_ac, DrCr::Dr, totals.g_vat_amt},
            by_sign(ac.sl_rnd_ac, DrCr::Dr, rounding)};
}

Postings note_voucher(const ReturnDocument& note, const Year& year, const TaxSlabs& slabs) {
    const int vat_ac =
        note.lines.empty() ? year.settings.ac.vat_ac : note_vat_account(note.lines.front().ic, year, slabs);
    return {{note.ledcode, DrCr::Dr, note_total(note)},
            {note.against, DrCr::Cr, note.eff_amount ? note.amount : 0},
            {note.eff_tax_ac ? vat_ac : note.against, DrCr::Cr, note.tax_amt},
            by_sign(year.settings.ac.ret_ad_ls, DrCr::Cr, note.add_less)};
}

Postings export_voucher(const ReturnDocument& whole, const Year& year, const TaxSlabs& slabs) {
    const ReturnDocument document = settled_lines(whole);
    if (is_note(document.salepur))
        return note_voucher(document, year, slabs);
    return goes_to_supplier(document.salepur) ? purchase_return_voucher(document, year.settings.ac)
                                              : sale_return_voucher(document, year);
}

void add_to_tvch(std::vector<ExportRow>& tvch, const ReturnHeader& header, QDate date, const Posting& posting,
                 int pos) {
    const Decimal amount = paise(posting.amount);
    if (amount == 0)
        return;
    ExportRow& row = tvch.emplace_back();
    row.ledcode = posting.ledcode;
    row.vdate = row.edate = date;
    row.invno = header.cn_no != 0 ? "C.N." + QString::number(header.cn_no) : "Ref." + header.ref_no.trimmed();
    row.order_no = header.return_no;
    (posting.side == DrCr::Dr ? row.dr_amt : row.cr_amt) = amount;
    row.dr_cr = posting.side;
    row.pos = pos;
}

void name_accounts(const Year& year, std::vector<ExportRow>& tvch) {
    auto names = db::by_code<QString>(year.db, "SELECT ledcode AS code, tallyname AS value FROM led_dbf");
    for (ExportRow& row : tvch)
        row.ledname = names[row.ledcode];
}

} // namespace

Decimal credited_to_customer(const ReturnDocument& document, const Year& year) {
    const Decimal total = chk_sl_retu(document, rate_meaning(year)).totamt + document.tcs_amt;
    return total + round_off(total, document.rounded);
}

Decimal supplier_return_rounding(const ReturnDocument& document) {
    return document.amount - paise(chk_pr_retu(settled_lines(document)).gtotal);
}

Decimal party_amount(const ReturnDocument& document, const Year& year) {
    if (goes_to_supplier(document.salepur))
        return document.amount;
    if (!is_note(document.salepur))
        return credited_to_customer(settled_lines(document), year);
    Decimal amount = document.amount;
    if (amount.is_zero())
        for (const ReturnLine& line : document.lines)
            amount += line.prd_amt + line.vat_amt + line.cst_amt + line.igst_amt;
    return amount + document.add_less + document.tcs_amt;
}

std::vector<ReturnApart> returns_apart_from_bills(const Year& year, db::Where where) {
    where.add("r.salepur = 'J' AND r.with_bill <> 'Y'");
    std::vector<ReturnApart> returns;
    for (const ReturnDocument& document : read_returns(year, where, ReturnLines::ToSettle))
        returns.push_back({document.return_no, document.order_no, document.ledcode, document.date,
                           credited_to_customer(document, year)});
    return returns;
}

std::optional<QDate> posting_date(const ReturnHeader& header, const Scope& scope) {
    const auto when = [](bool taken, QDate date) { return taken ? std::optional(date) : std::nullopt; };
    const bool credited = header.is_credit_note() && scope.period.contains(header.cn_date);
    switch (header.salepur) {
    case ReturnKind::Purchase:
    case ReturnKind::Damage: return when(credited, header.cn_date);
    case ReturnKind::Sale:
    case ReturnKind::CustomerBreakage: return when(credited && header.eff_ac, header.cn_date);
    case ReturnKind::InSale:
        return when(header.with_bill != 'Y' && scope.period.contains(header.date), header.date);
    case ReturnKind::CompanyNote:
    case ReturnKind::PartyNote: return when(scope.year_so_far().contains(header.date), header.date);
    default: return std::nullopt;
    }
}

Postings return_postings(const ReturnDocument& whole, const Year& year, const TaxSlabs& slabs) {
    if (is_note(whole.salepur))
        return note_postings(whole, year, slabs);
    const ReturnDocument document = settled_lines(whole);
    return (goes_to_supplier(document.salepur) ? purchase_return_postings
                                               : sale_return_postings)(document, year, slabs);
}

void chk_return(const Run& run, const std::vector<ReturnDocument>& documents) {
    post_documents(run, documents, false);
}

void chk_breakage(const Run& run, const std::vector<ReturnDocument>& documents) {
    post_documents(run, documents, true);
}

ReturnExport export_returns(const Year& year, const Scope& scope) {
    const db::Snapshot snapshot(year.db);
    const TaxSlabs slabs(year.db);
    auto documents = read_returns(year, db::Where().only("r.br_code", scope.branch));
    std::ranges::stable_partition(documents,
                                  [](const ReturnHeader& header) { return !is_note(header.salepur); });

    std::vector<ExportRow> tvch;
    TrialBalance missing;
    for (const ReturnDocument& document : documents) {
        const auto date = posting_date(document, scope);
        if (!date)
            continue;
        note_missing_accounts(document, year.settings.ac, missing);
        for (int pos = 0; const Posting& posting : export_voucher(document, year, slabs))
            add_to_tvch(tvch, document, *date, posting, ++pos);
    }
    name_accounts(year, tvch);
    return {std::move(tvch), missing.notfoundac()};
}

} // namespace posting
