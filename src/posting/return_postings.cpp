#include "posting/return_postings.h"

#include "core/amounts.h"
#include "db/by_code.h"
#include "db/transaction.h"
#include "posting/amounts.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/gst_postings.h"
#include "posting/steps.h"
#include "posting/vat_accounts.h"

#include <algorithm>
#include <iterator>

namespace posting {
namespace {

struct PartySum {
    int ledcode = 0;
    Decimal amount;
};
DB_ROW(PartySum, ledcode, amount)

constexpr int missing_cst_account = 4;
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
    if (ac.cst_ac == 0 && is_note(document.salepur) && !document.is_gst &&
        std::ranges::any_of(document.lines,
                            [](const ReturnLine& line) { return line.cst_amt + line.igst_amt != 0; }))
        trb.addtonotfoundac(missing_cst_account, "CST A/c");
}

/// The lines of a return that count in what it posts (see `ReturnLines::ToSettle`).
ReturnDocument settled_lines(ReturnDocument document) {
    if (!is_note(document.salepur))
        std::erase_if(document.lines, [](const ReturnLine& line) { return line.not_to_stl; });
    return document;
}

// An export voucher has fixed positions, and all of a document's tax in one of them.

/// A row of an export voucher at its position.
struct Placed {
    int pos = 0;
    Posting posting;
};

/// The postings of a voucher, without their positions.
Postings unplaced(const std::vector<Placed>& placed) {
    Postings postings;
    for (const Placed& row : placed)
        postings.push_back(row.posting);
    return postings;
}

void place_each(std::vector<Placed>& placed, int pos, const Postings& postings) {
    for (const Posting& posting : postings)
        placed.push_back({pos, posting});
}

/// What a purchase return posts, each row at its place in the return's export voucher: 1 the party, 2 the
/// goods, 3 the discount, 4 every tax with the cess, 5 the rounding, 6 the TCS.
std::vector<Placed> purchase_return_rows(const ReturnDocument& document, const Year& year,
                                         const TaxSlabs& slabs) {
    const rows::AcDbf& ac = year.settings.ac;
    const PurchaseReturnTotals totals = chk_pr_retu(document);
    std::vector<Placed> placed{{1, {document.ledcode, DrCr::Dr, document.amount}},
                               {2, {goods_account(document, ac), DrCr::Cr, returned_to_supplier(document)}},
                               {3, {ac.pur_dis_ac, DrCr::Dr, totals.gdisc_in_ac}}};
    Postings taxes;
    if (document.is_gst) {
        for (const ReturnLine& line : document.lines)
            add_gst(taxes, slabs.gst(line.gst), GstFlow::Input, document.out_state, DrCr::Cr,
                    {line.vat_amt, line.cst_amt, line.igst_amt});
    } else {
        taxes.push_back({ac.vat_ac, DrCr::Cr, totals.gvat_amt});
    }
    taxes.push_back({year.settings.oth.cess_ac, DrCr::Cr, totals.gcess});
    place_each(placed, 4, taxes);
    placed.push_back({5, by_sign(ac.sl_rnd_ac, DrCr::Cr, supplier_return_rounding(document))});
    // The supplier collected the TCS on the goods and gives it back with them, whatever its sign, so the TCS
    // account of purchases takes it out again.
    placed.push_back({6, by_sign(year.settings.oth.tcs_out_ac, DrCr::Cr, document.tcs_amt)});
    return placed;
}

void add_returned_tax(Postings& postings, const ReturnHeader& header, const ReturnedTax& tax,
                      const Year& year, const TaxSlabs& slabs) {
    if (header.is_gst) {
        add_gst(postings, slabs.gst(tax.gst), GstFlow::Output, header.out_state, DrCr::Dr,
                {tax.vat_amt, tax.cst_amt, tax.igst_amt});
        return;
    }
    postings.push_back(
        {returned_vat_account(slabs, tax.vat, year.settings.ac.vat_ac), DrCr::Dr, tax.vat_amt});
}

/// What a return from a customer posts, each row at its place in the return's export voucher: 1 the party,
/// 2 the goods, 3 the discount, 4 the scheme, 5 every tax, 6 the rounding, 7 the TCS.
std::vector<Placed> sale_return_rows(const ReturnDocument& document, const Year& year,
                                     const TaxSlabs& slabs) {
    const rows::AcDbf& ac = year.settings.ac;
    const SaleReturnTotals totals = chk_sl_retu(document, rate_meaning(year));
    // A walk-in customer, or one of a cash bill, has no account and is refunded from the till, as the cash
    // ledger and the day book have it; so are goods that one brings back beside a bill, which the bill's
    // total does not hold.
    const bool from_customer =
        comes_from_customer(document.salepur) || document.salepur == ReturnKind::InSale;
    const int party = from_customer && has_no_account(document.ledcode) ? ac.cash_ac : document.ledcode;
    std::vector<Placed> placed{{1, {party, DrCr::Cr, credited_to_customer(document, year)}},
                               {2, {goods_account(document, ac), DrCr::Dr, returned_goods(document, year)}},
                               {3, {ac.disc_ac, DrCr::Cr, totals.gdisc_in_ac}},
                               {4, {ac.scheme_ac, DrCr::Cr, totals.gscm_amt_in_ac}}};
    if (totals.g_vat_amt + totals.g_igst_amt != 0) {
        Postings taxes;
        for (const ReturnedTax& tax : totals.taxes)
            add_returned_tax(taxes, document, tax, year, slabs);
        place_each(placed, 5, taxes);
    }
    placed.push_back({6, by_sign(ac.sl_rnd_ac, DrCr::Dr, customer_return_rounding(document, year))});
    // The party is credited with the TCS whatever its sign, and so the TCS account takes it back.
    placed.push_back({7, by_sign(year.settings.oth.tcs_in_sale_ac, DrCr::Dr, document.tcs_amt)});
    return placed;
}

Decimal note_total(const ReturnDocument& note) {
    Decimal total = note_value(note) + note.add_less + note.tcs_amt;
    for (const ReturnLine& line : note.lines)
        total += line.vat_amt + line.cst_amt + line.igst_amt;
    return total;
}

/// The tax of a note's lines, on the side opposite its party's.
Postings note_taxes(const ReturnDocument& note, const Year& year, const TaxSlabs& slabs) {
    const DrCr other_side = opposite(note.party_side());
    const GstFlow flow = note.salepur == ReturnKind::CompanyNote ? GstFlow::Input : GstFlow::Output;
    Postings postings;
    // The party takes every tax that a line carries, and so each tax goes to its own account, even on a line
    // that carries both halves of GST and IGST. Under VAT, the tax on goods sent out of the state goes to
    // the CST account.
    for (const ReturnLine& line : note.lines) {
        if (note.is_gst) {
            add_each_gst(postings, slabs.gst(line.gst), flow, other_side,
                         {line.vat_amt, line.cst_amt, line.igst_amt});
        } else {
            postings.push_back(
                {note_vat_account(slabs, line.ic, year.settings.ac.vat_ac), other_side, line.vat_amt});
            postings.push_back({year.settings.ac.cst_ac, other_side, line.cst_amt + line.igst_amt});
        }
    }
    return postings;
}

/// The party takes a note's TCS whatever its sign, and the TCS account the other side of it.
Posting note_tcs(const ReturnDocument& note, const Year& year) {
    const rows::OthSetting& oth = year.settings.oth;
    return by_sign(note.salepur == ReturnKind::CompanyNote ? oth.tcs_out_ac : oth.tcs_in_sale_ac,
                   opposite(note.party_side()), note.tcs_amt);
}

Postings note_postings(const ReturnDocument& note, const Year& year, const TaxSlabs& slabs) {
    const DrCr other_side = opposite(note.party_side());
    Postings postings{{note.ledcode, note.party_side(), note_total(note)},
                      {note.against, other_side, note_value(note)},
                      by_sign(year.settings.ac.ret_ad_ls, other_side, note.add_less)};
    std::ranges::copy(note_taxes(note, year, slabs), std::back_inserter(postings));
    if (note.tcs_amt != 0)
        postings.push_back(note_tcs(note, year));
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

/// A note's voucher holds what the trial balance posts for it, so that it balances as the books do: the
/// party on its own side, the account against the note's value, the tax of its lines on their accounts,
/// the add/less and the TCS.
std::vector<Placed> note_voucher(const ReturnDocument& note, const Year& year, const TaxSlabs& slabs) {
    const DrCr other_side = opposite(note.party_side());
    std::vector<Placed> placed{{1, {note.ledcode, note.party_side(), note_total(note)}},
                               {2, {note.against, other_side, note_value(note)}}};
    for (const Posting& tax : note_taxes(note, year, slabs))
        placed.push_back({3, tax});
    placed.push_back({4, by_sign(year.settings.ac.ret_ad_ls, other_side, note.add_less)});
    placed.push_back({5, note_tcs(note, year)});
    return placed;
}

/// A return's voucher holds what the trial balance posts for it, in position order.
std::vector<Placed> export_voucher(const ReturnDocument& whole, const Year& year, const TaxSlabs& slabs) {
    const ReturnDocument document = settled_lines(whole);
    std::vector<Placed> placed = is_note(document.salepur) ? note_voucher(document, year, slabs)
                                 : goes_to_supplier(document.salepur)
                                     ? purchase_return_rows(document, year, slabs)
                                     : sale_return_rows(document, year, slabs);
    std::ranges::stable_sort(placed, {}, &Placed::pos);
    return placed;
}

/// A row below nothing stands on the other side.
void add_to_tvch(std::vector<ExportRow>& tvch, const ReturnHeader& header, QDate date, const Placed& placed) {
    const Posting posting = by_sign(placed.posting.ledcode, placed.posting.side, placed.posting.amount);
    const int pos = placed.pos;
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

int returned_vat_account(const TaxSlabs& slabs, Decimal rate, int company_vat_ac) {
    return vat_account(slabs.vat(rate,
                                 [](const rows::TaxSlab& candidate) {
                                     return candidate.tax_on == on_rate && candidate.out_state != 'Y';
                                 }),
                       company_vat_ac);
}

int note_vat_account(const TaxSlabs& slabs, Decimal rate, int company_vat_ac) {
    return vat_account(slabs.vat(rate, [](const rows::TaxSlab& slab) { return slab.out_state != 'Y'; }),
                       company_vat_ac);
}

Decimal credited_to_customer(const ReturnDocument& document, const Year& year) {
    if (document.lines.empty())
        return document.amount;
    const Decimal total = chk_sl_retu(document, rate_meaning(year)).totamt + document.tcs_amt;
    return total + round_off(total, document.rounded);
}

Decimal returned_goods(const ReturnDocument& document, const Year& year) {
    if (document.lines.empty())
        return document.amount - document.tcs_amt;
    return chk_sl_retu(document, rate_meaning(year)).goods_value(document.is_gst);
}

Decimal customer_return_rounding(const ReturnDocument& document, const Year& year) {
    if (document.lines.empty())
        return 0;
    return round_off(chk_sl_retu(document, rate_meaning(year)).totamt + document.tcs_amt, document.rounded);
}

Decimal note_value(const ReturnDocument& note) {
    Decimal value;
    for (const ReturnLine& line : note.lines)
        value += line.prd_amt;
    return note.lines.empty() ? note.amount : value;
}

Decimal returned_to_supplier(const ReturnDocument& whole) {
    const ReturnDocument document = settled_lines(whole);
    if (document.lines.empty())
        return document.amount - document.tcs_amt;
    return paise(chk_pr_retu(document).goods_value(document.is_gst));
}

Decimal supplier_return_rounding(const ReturnDocument& whole) {
    const ReturnDocument document = settled_lines(whole);
    if (document.lines.empty())
        return 0;
    return document.amount - document.tcs_amt - paise(chk_pr_retu(document).gtotal);
}

Decimal party_amount(const ReturnDocument& document, const Year& year) {
    if (goes_to_supplier(document.salepur))
        return document.amount;
    if (!is_note(document.salepur))
        return credited_to_customer(settled_lines(document), year);
    return note_total(document);
}

std::vector<ReturnApart> returns_apart_from_bills(const Year& year, db::Where where) {
    where.add("r.salepur = 'J' AND r.with_bill <> 'Y'");
    std::vector<ReturnApart> returns;
    for (const ReturnDocument& document : read_returns(year, where, ReturnLines::ToSettle))
        returns.push_back({document.return_no, document.order_no, document.ledcode, document.date,
                           credited_to_customer(document, year)});
    return returns;
}

bool counts_before_the_year(const ReturnHeader& header, QDate year_start) {
    switch (header.salepur) {
    case ReturnKind::InSale: return header.with_bill != 'Y';
    case ReturnKind::Purchase:
    case ReturnKind::Damage:
    case ReturnKind::Sale:
    case ReturnKind::CustomerBreakage:
        return !header.carried && header.is_credit_note() && header.cn_date.isValid() &&
               header.cn_date < year_start;
    case ReturnKind::CompanyNote:
    case ReturnKind::PartyNote: return !header.carried && header.date.isValid() && header.date < year_start;
    default: return false;
    }
}

std::optional<QDate> posting_date(const ReturnHeader& header, const Scope& scope) {
    const auto when = [](bool taken, QDate date) { return taken ? std::optional(date) : std::nullopt; };
    // What the carry never brings (goods taken back beside a bill, and a return or note that it did not copy)
    // counts before the year, like a bill, in the openings of a scope that runs from the year's start.
    const auto in_openings = [&](QDate day) {
        return day.isValid() && day < scope.year_start && scope.period.from <= scope.year_start &&
               scope.period.to >= scope.year_start;
    };
    const bool credited = header.is_credit_note() && (scope.period.contains(header.cn_date) ||
                                                      (!header.carried && in_openings(header.cn_date)));
    switch (header.salepur) {
    case ReturnKind::Purchase:
    case ReturnKind::Damage: return when(credited, header.cn_date);
    case ReturnKind::Sale:
    case ReturnKind::CustomerBreakage: return when(credited && header.eff_ac, header.cn_date);
    case ReturnKind::InSale:
        return when(header.with_bill != 'Y' &&
                        (scope.period.contains(header.date) || in_openings(header.date)),
                    header.date);
    case ReturnKind::CompanyNote:
    case ReturnKind::PartyNote:
        return when(scope.year_so_far().contains(header.date) ||
                        (!header.carried && in_openings(header.date)),
                    header.date);
    default: return std::nullopt;
    }
}

Postings return_postings(const ReturnDocument& whole, const Year& year, const TaxSlabs& slabs) {
    if (is_note(whole.salepur))
        return note_postings(whole, year, slabs);
    const ReturnDocument document = settled_lines(whole);
    return unplaced((goes_to_supplier(document.salepur) ? purchase_return_rows
                                                        : sale_return_rows)(document, year, slabs));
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
    auto documents =
        read_returns(year, db::Where().only("r.br_code", scope.branch).add(has_a_party_to_take_it("r")));
    std::ranges::stable_partition(documents,
                                  [](const ReturnHeader& header) { return !is_note(header.salepur); });

    std::vector<ExportRow> tvch;
    TrialBalance missing;
    for (const ReturnDocument& document : documents) {
        const auto date = posting_date(document, scope);
        if (!date || *date < scope.period.from)
            continue;
        note_missing_accounts(document, year.settings.ac, missing);
        for (const Placed& placed : export_voucher(document, year, slabs))
            add_to_tvch(tvch, document, *date, placed);
    }
    name_accounts(year, tvch);
    return {std::move(tvch), missing.notfoundac()};
}

std::map<int, Decimal> carried_beside_openings(const Year& year, const std::vector<int>& parties) {
    std::map<int, Decimal> carried;
    if (parties.empty())
        return carried;
    for (const bool paid_to : {true, false}) {
        const std::string party = paid_to ? "d.paid_to" : "d.paid_by";
        for (const auto& [ledcode, amount] : year.db.all<PartySum>(
                 "SELECT " + party +
                     " AS ledcode, SUM(d.amount) AS amount FROM draft d WHERE d.dd_status <> 'X' AND " +
                     party + " IN (?) AND " + carried_draft() + " GROUP BY " + party,
                 {db::list(parties)}))
            carried[ledcode] += paid_to ? amount : -amount;
    }
    for (const ReturnDocument& document :
         read_returns(year, db::Where().add("r.ledcode IN (?) AND EXISTS (SELECT 1 FROM l_y_file f WHERE "
                                            "f.ent_type = 'R1' AND f.curr_rec = r.return_no)",
                                            {db::list(parties)}))) {
        if (!document.carried)
            continue;
        std::optional<DrCr> side;
        switch (document.salepur) {
        case ReturnKind::Purchase:
        case ReturnKind::Damage:
            if (document.is_credit_note())
                side = DrCr::Dr;
            break;
        case ReturnKind::Sale:
        case ReturnKind::CustomerBreakage:
            if (document.is_credit_note())
                side = DrCr::Cr;
            break;
        case ReturnKind::CompanyNote:
        case ReturnKind::PartyNote: side = document.party_side(); break;
        default: break;
        }
        if (side)
            carried[document.ledcode] += (*side == DrCr::Dr ? 1 : -1) * party_amount(document, year);
    }
    return carried;
}

} // namespace posting
