#include "billprint/values/party_dues.h"
#include "session/codes.h"

#include "db/error.h"
#include "db/row.h"
#include "db/value.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/job_cards.h"
#include "posting/return_postings.h"
#include "posting/returns.h"

namespace billprint {
namespace {

struct Party {
    QString org_group;
    Decimal opbal;
    char opbalnat = ' ';
};
DB_ROW(Party, org_group, opbal, opbalnat)

struct Sides {
    Decimal debit, credit;
};
DB_ROW(Sides, debit, credit)

/// Whether a return or note puts its party in debit, and whether it counts at all.
std::optional<DrCr> side_of(const posting::ReturnDocument& document) {
    switch (document.salepur) {
    case ReturnKind::Purchase:
    case ReturnKind::Damage: return document.is_credit_note() ? std::optional(DrCr::Dr) : std::nullopt;
    case ReturnKind::Sale:
    case ReturnKind::CustomerBreakage:
        return document.is_credit_note() ? std::optional(DrCr::Cr) : std::nullopt;
    case ReturnKind::InSale: return DrCr::Cr;
    case ReturnKind::CompanyNote:
    case ReturnKind::PartyNote: return document.party_side();
    default: return std::nullopt;
    }
}

Decimal dues_of(const Year& year, int ledcode, std::optional<QDate> until) {
    db::Connection& db = year.db;
    if (ledcode == -1 || ledcode == -2)
        return 0;
    const auto party =
        db.first<Party>("SELECT org_group, opbal, opbalnat FROM led_dbf WHERE ledcode = ?", {ledcode});
    if (!party || party->org_group.trimmed() == "14")
        return 0;

    Decimal debit, credit;
    const Decimal opening = opening_as_debit(party->opbal, party->opbalnat);
    (opening > 0 ? debit : credit) += opening.abs();
    const auto add = [&](std::string_view sql, const db::Values& values) {
        const Sides sides = db.value<Sides>(sql, values);
        debit += sides.debit;
        credit += sides.credit;
    };
    // What was paid on a bill by card or other modes is the party's credit as its cash is, as in its ledger.
    // A stock issue or a replacement is owed by no one, nor is anything paid on it.
    const std::string owed = "s.ledcode = ? AND s.bil_status <> 'X' AND s.sale_type NOT IN ('I', 'P')";
    const std::string sales = "FROM c_order s WHERE " + owed;
    const std::string cards =
        "COALESCE((SELECT SUM(m.amount) FROM pymt_mode m JOIN c_order s ON s.order_no = m.order_no WHERE " +
        owed;
    // A sale dated after the year's last day is owed on that day, as the books count it.
    if (until)
        until = year.settings.counts_up_to(*until);
    if (until)
        add("SELECT COALESCE(SUM(s.total), 0) AS debit, COALESCE(SUM(s.cash), 0) + " + cards +
                " AND s.date <= ?), 0) AS credit " + sales + " AND s.date <= ?",
            {ledcode, *until, ledcode, *until});
    else
        add("SELECT COALESCE(SUM(s.total), 0) AS debit, COALESCE(SUM(s.cash), 0) + " + cards +
                "), 0) AS credit " + sales,
            {ledcode, ledcode});
    // A purchase booked through the voucher that it made is owed by that voucher's lines, counted below.
    add("SELECT COALESCE(SUM(cash), 0) AS debit, COALESCE(SUM(invval), 0) AS credit FROM purchase "
        "WHERE ledcode = ? AND inv_stat <> 'X' AND inv_type NOT IN ('G', 'R') AND pur_type <> 'A' "
        "AND vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P')",
        {ledcode});
    // A voucher's item lines hold an item's code, which is no party's.
    add("SELECT COALESCE(SUM(CASE WHEN cr_dr = 'D' THEN amount END), 0) AS debit, "
        "COALESCE(SUM(CASE WHEN cr_dr = 'C' THEN amount END), 0) AS credit FROM vouchar WHERE ledcode = ? "
        "AND transact NOT IN ('I', 'E')",
        {ledcode});
    // A payment, return or note of the year before that the year's carry brought over to be settled here is
    // in the party's opening balance already.
    const QDate year_start = year.settings.inf.finyr;
    add("SELECT COALESCE(SUM(CASE WHEN d.paid_to = ? THEN d.amount END), 0) AS debit, "
        "COALESCE(SUM(CASE WHEN d.paid_by = ? THEN d.amount END), 0) AS credit FROM draft d "
        "WHERE d.dd_status <> 'X' AND (d.paid_to = ? OR d.paid_by = ?) "
        "AND NOT " +
            posting::carried_draft(),
        {ledcode, ledcode, ledcode, ledcode});

    for (const auto& documents : {party_returns(year, ledcode), notes_raised_against(year, ledcode)})
        for (const PartyReturn& document : documents)
            if (!document.carried(year_start))
                (document.side == DrCr::Dr ? debit : credit) += document.amount;
    for (const posting::JobCard& card : party_job_cards(db, ledcode))
        if (!until || card.del_date <= *until)
            debit += posting::jcard_amt(card).mtotamt;
    const Decimal dues = debit - credit;
    return dues < 0 ? Decimal() : dues;
}

} // namespace

std::vector<PartyReturn> party_returns(const Year& year, int ledcode) {
    // A return made on a bill but credited by itself is the party's credit as any other return; one deducted
    // on the bill is already out of its total. A customer's return that does not reach the accounts (`EFF_AC`
    // not 'Y') is no credit, as in its ledger, and nor is a return whose credit note has no day yet.
    const Year side_a{year.db, year.settings, Side::A};
    auto documents =
        posting::read_returns(side_a, db::Where()
                                          .add("r.ledcode = ? AND (r.salepur IN ('M', 'P', 'L', 'X') OR "
                                               "r.salepur IN ('S', 'C') AND r.eff_ac = 'Y' OR "
                                               "r.salepur = 'J' AND r.with_bill <> 'Y')",
                                               {ledcode})
                                          .add(posting::dated_if_credited("r")));
    std::ranges::stable_sort(documents, {}, &posting::ReturnDocument::date);
    std::vector<PartyReturn> returns;
    for (const posting::ReturnDocument& document : documents)
        if (const auto side = side_of(document))
            returns.push_back({document.date,
                               goes_to_supplier(document.salepur) || document.salepur == ReturnKind::Sale ||
                                       document.salepur == ReturnKind::CustomerBreakage
                                   ? document.cn_date
                                   : document.date,
                               *side, posting::party_amount(document, side_a),
                               posting::counts_before_the_year(document, year.settings.inf.finyr)});
    return returns;
}

std::vector<PartyReturn> notes_raised_against(const Year& year, int ledcode) {
    // A note whose own party has no account is read by no ledger.
    const Year side_a{year.db, year.settings, Side::A};
    auto notes =
        posting::read_returns(side_a, db::Where().add("r.against = ? AND r.salepur IN ('L', 'X') AND "
                                                      "r.ledcode IN (SELECT ledcode FROM led_dbf)",
                                                      {ledcode}));
    std::ranges::stable_sort(notes, {}, &posting::ReturnDocument::date);
    std::vector<PartyReturn> raised;
    for (const posting::ReturnDocument& note : notes)
        if (const Decimal value = posting::note_value(note); !value.is_zero())
            raised.push_back({note.date, note.date, opposite(note.party_side()), value,
                              posting::counts_before_the_year(note, year.settings.inf.finyr)});
    return raised;
}

std::vector<posting::JobCard> party_job_cards(db::Connection& db, int ledcode) {
    auto cards = db.all<posting::JobCard>(
        "SELECT jcid, jcno, jdate, del_date, lab_blno, cname, rounded, is_gst, gst FROM jcard "
        "WHERE lab_blno <> '' AND del_date IS NOT NULL AND LEFT(cname, 1) = ' ' "
        "AND CAST(SUBSTRING(cname, 2, 6) AS SIGNED) = ? ORDER BY del_date, jcid",
        {ledcode});
    std::erase_if(cards,
                  [&](const posting::JobCard& card) { return card.is_cash() || card.party() != ledcode; });
    if (cards.empty())
        return cards;
    std::map<int, posting::JobCard*> by_id;
    std::vector<int> ids;
    for (posting::JobCard& card : cards) {
        by_id[card.jcid] = &card;
        ids.push_back(card.jcid);
    }
    db.each<posting::JobLine>(
        "SELECT jcid, amt, tax_amt, cgst_amt, discount FROM jcard_det WHERE jcid IN (?)", {db::list(ids)},
        [&](const posting::JobLine& line) { by_id.at(line.jcid)->lines.push_back(line); });
    return cards;
}

Decimal party_dues(const Year& year, int ledcode, std::optional<QDate> until) {
    try {
        return dues_of(year, ledcode, until);
    } catch (const db::Error& error) {
        // The server's own words, marked as the printer's, end the print or the message that wanted the dues.
        throw db::Error(error.code(), error.message() + "/Bill_Print");
    }
}

} // namespace billprint
