#include "reports/declarations/statement.h"

#include "core/text.h"
#include "db/transaction.h"
#include "posting/return_postings.h"
#include "posting/return_value.h"
#include "posting/sales.h"
#include "session/document_key.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace reports {

namespace {

using posting::ReturnDocument;
using posting::ReturnLine;

struct Party {
    int ledcode = 0;
    QString ledname;
    QString org_group;
};
DB_ROW(Party, ledcode, ledname, org_group)

/// A document's value at each of its rates, before the statement's rates are known.
struct Valued {
    DeclaredDocument document;
    std::map<Decimal, std::pair<Decimal, Decimal>> by_rate; ///< taxable value and tax
};

Decimal rate_of(bool is_gst, Decimal gst, Decimal vat) { return is_gst ? gst : vat; }

/// A bill without a number shows its serial, which only side A keeps.
Valued valued_sale(const posting::SaleBill& bill, bool has_serial) {
    Valued valued{{.ledcode = bill.ledcode,
                   .kind = DeclaredKind::Sale,
                   .ref_no = !is_blank(bill.bill_no) ? bill.bill_no.trimmed()
                             : has_serial            ? bill.s_no.text(0)
                                                     : QString(),
                   .date = bill.date,
                   .final_amt = bill.total(),
                   .key = sale_key(bill.order_no)}};
    for (const posting::SaleRow& row : bill.rows) {
        auto& [basic, tax] = valued.by_rate[rate_of(row.is_gst, row.gst, row.ic)];
        basic += row.basic_amt;
        tax += row.vat_amt + row.pvat_amt + row.cst_amt + row.igst_amt + row.ic_amt;
    }
    return valued;
}

QString credit_note_number(const ReturnDocument& note) {
    if (note.cn_no != 0)
        return "CN/" + QString::number(note.cn_no);
    return (note.salepur == ReturnKind::PartyNote ? "CN/" : "SR/") + note.ref_no.trimmed();
}

/// A return valued as the party's ledger values it, without the lines that are not to be settled: it comes
/// to what the party is credited, its TCS with it; one without lines is worth what it states, at no rate.
Valued valued_return(ReturnDocument document, QDate credited, const Year& year,
                     posting::RateMeaning meaning) {
    std::erase_if(document.lines, [](const ReturnLine& line) { return line.not_to_stl; });
    Valued valued{{.ledcode = document.ledcode,
                   .kind = DeclaredKind::CreditNote,
                   .ref_no = credit_note_number(document),
                   .date = credited,
                   .final_amt = posting::party_amount(document, year),
                   .key = return_key(document.return_no)}};
    posting::SaleReturnTotals totals;
    for (const ReturnLine& line : document.lines) {
        const auto value = posting::chk_sr_val(document, line, meaning, totals);
        const Decimal tax = line.vat_amt + line.cst_amt + line.igst_amt;
        auto& [basic, taxed] = valued.by_rate[rate_of(document.is_gst, line.gst, line.ic)];
        basic += value.mcalc1 - tax;
        taxed += tax;
    }
    if (document.lines.empty())
        valued.by_rate[Decimal{}].first += posting::returned_goods(document, year);
    return valued;
}

/// A note to a party: its rate rows, or its lump amount at no rate. It comes to what the party is credited:
/// its lines with their taxes when it has any, else its amount, with its add/less and TCS.
Valued valued_note(const ReturnDocument& note, QDate credited, const Year& year) {
    Valued valued{{.ledcode = note.ledcode,
                   .kind = DeclaredKind::CreditNote,
                   .ref_no = credit_note_number(note),
                   .date = credited,
                   .final_amt = posting::party_amount(note, year),
                   .key = return_key(note.return_no)}};
    for (const ReturnLine& line : note.lines) {
        auto& [basic, tax] = valued.by_rate[rate_of(note.is_gst, line.gst, line.ic)];
        basic += line.prd_amt;
        tax += line.vat_amt + line.cst_amt + line.igst_amt;
    }
    if (note.lines.empty())
        valued.by_rate[Decimal{}].first += note.amount;
    return valued;
}

} // namespace

std::vector<const DeclaredDocument*> DeclarationStatement::of(int ledcode) const {
    std::vector<const DeclaredDocument*> found;
    const auto first = std::ranges::lower_bound(documents, ledcode, {}, &DeclaredDocument::ledcode);
    for (auto document = first; document != documents.end() && document->ledcode == ledcode; ++document)
        found.push_back(&*document);
    return found;
}

DeclarationStatement read_declaration_statement(const Year& year, Period period) {
    const db::Snapshot snapshot(year.db);
    // The parties are those sold to: the customers, and the suppliers a sale was billed to.
    std::unordered_map<int, QString> named;
    std::set<int> suppliers;
    year.db.each<Party>("SELECT ledcode, ledname, org_group FROM led_dbf WHERE org_group IN ('31', '32')", {},
                        [&](const Party& party) {
                            named.emplace(party.ledcode, party.ledname);
                            if (party.org_group == "31")
                                suppliers.insert(party.ledcode);
                        });

    // A statement that ends on the year's last day declares there the documents dated after it, as the
    // books count them.
    const Period reading = year.settings.counted(period);
    std::vector<Valued> valued;
    const bool has_serial = posting::book_side(year) == Side::A;
    for (const posting::SaleBill& bill : posting::chk_sale4(year, {.period = reading, .date_filter = true}))
        // A stock issue is no sale, and a bill that lends cash carries no goods.
        if (bill.sale_type != SaleType::StockIssue && bill.sale_type != SaleType::CashOnCredit &&
            named.contains(bill.ledcode) && reading.contains(bill.date)) {
            valued.push_back(valued_sale(bill, has_serial));
            valued.back().document.date = year.settings.counted_on(bill.date);
        }

    // A credit note is declared in the period in which the books credit it: a return on the day of its
    // credit note, when it reaches the accounts, a note and a return made in a bill but credited apart
    // from it on their own day.
    const auto notes =
        posting::read_returns(year, db::Where()
                                        .add("(r.salepur IN ('S', 'C', 'X') AND r.credit_nt = 1 OR "
                                             "r.salepur = 'J' AND r.with_bill <> 'Y')")
                                        .add("(r.date BETWEEN ? AND ? OR r.cn_date BETWEEN ? AND ?)",
                                             {reading.from, reading.to, reading.from, reading.to}));
    const posting::RateMeaning meaning = posting::rate_meaning(year);
    const posting::Scope scope{reading, year.settings.period().from};
    for (const ReturnDocument& note : notes) {
        const std::optional<QDate> credited = posting::posting_date(note, scope);
        // A note to a supplier credits him beside his purchases, and is declared to no one; the goods he
        // returned of a sale are.
        if (!named.contains(note.ledcode) || !credited || !reading.contains(*credited) ||
            (note.salepur == ReturnKind::PartyNote && suppliers.contains(note.ledcode)))
            continue;
        const QDate on = year.settings.counted_on(*credited);
        valued.push_back(note.salepur == ReturnKind::PartyNote ? valued_note(note, on, year)
                                                               : valued_return(note, on, year, meaning));
    }

    DeclarationStatement statement{.period = period};
    std::set<Decimal> rates;
    for (const Valued& document : valued)
        for (const auto& [rate, amounts] : document.by_rate)
            rates.insert(rate);
    statement.rates.assign(rates.begin(), rates.end());

    std::map<int, DeclaredParty> parties;
    for (Valued& document : valued) {
        DeclaredDocument& row = document.document;
        row.basic.assign(statement.rates.size(), Decimal{});
        row.tax.assign(statement.rates.size(), Decimal{});
        for (const auto& [rate, amounts] : document.by_rate) {
            const auto slab = std::ranges::lower_bound(statement.rates, rate) - statement.rates.begin();
            row.basic[slab] += amounts.first;
            row.tax[slab] += amounts.second;
        }
        DeclaredParty& party = parties[row.ledcode];
        party.ledcode = row.ledcode;
        party.ledname = named[row.ledcode];
        (row.kind == DeclaredKind::Sale ? party.sale_total : party.cn_total) += row.final_amt;
        statement.documents.push_back(std::move(row));
    }
    std::ranges::stable_sort(statement.documents, [](const DeclaredDocument& a, const DeclaredDocument& b) {
        return std::tie(a.ledcode, a.kind, a.date) < std::tie(b.ledcode, b.kind, b.date);
    });
    for (auto& [code, party] : parties)
        statement.parties.push_back(std::move(party));
    std::ranges::stable_sort(statement.parties, {}, [](const DeclaredParty& party) {
        return std::pair(party.ledname.trimmed().toUpper(), party.ledcode);
    });
    return statement;
}

QString quarter_label(Period period) {
    static const std::map<std::pair<int, int>, QString> quarters{
        {{4, 6}, "( 1st Qtr.)"}, {{7, 9}, "( 2nd Qtr.)"}, {{10, 12}, "( 3rd Qtr.)"}, {{1, 3}, "( 4th Qtr.)"}};
    const auto found = quarters.find({period.from.month(), period.to.month()});
    return found == quarters.end() ? QString() : found->second;
}

Period quarter_of(QDate day) {
    const QDate first(day.year(), (day.month() - 1) / 3 * 3 + 1, 1);
    return {first, first.addMonths(3).addDays(-1)};
}

} // namespace reports
