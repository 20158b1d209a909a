// The returns and notes that name an account: as their party, as what they are raised against, or as
// their claim account.

#include "core/phrases.h"
#include "core/text.h"
#include "db/by_code.h"
#include "ledger/builder/settlements.h"
#include "ledger/builder/sources.h"
#include "posting/return_postings.h"
#include "session/codes.h"
#include "session/document_key.h"

namespace ledger {
namespace {

using posting::ReturnDocument;
using posting::ReturnLine;

struct TaxNumbers {
    int ledcode = 0;
    QString it_pan, gstin;
};
DB_ROW(TaxNumbers, ledcode, it_pan, gstin)

Line note_line(const ReturnDocument& note, const QString& text, int ledcode) {
    return {note.date, text, return_key(note.return_no), note_type(note), DataType::Plain, ledcode};
}

QString reference(const ReturnDocument& note) {
    const bool dated_apart = note.doc_date.isValid() && note.doc_date != note.date;
    return "Ref.No." + note.ref_no.trimmed() + (dated_apart ? " Dated " + dmy(note.doc_date) : "");
}

/// The PANs of the parties from whom tax was deducted. A GSTIN holds its owner's after the state's code.
ByNumber<QString> read_pans(Build& build) {
    ByNumber<QString> pans;
    if (build.sheet(build.oth.tds_ac))
        build.db.each<TaxNumbers>(
            "SELECT ledcode, it_pan, gstin FROM led_dbf WHERE ledcode IN (SELECT ledcode FROM return1 WHERE against = ?)",
            {build.oth.tds_ac}, [&](const TaxNumbers& party) {
                pans[party.ledcode] = is_blank(party.it_pan) ? party.gstin.mid(2, 10) : party.it_pan;
            });
    return pans;
}

/// Reads what the documents need, and writes each in its three roles.
class ReturnWriter {
public:
    explicit ReturnWriter(Build& build)
        : build_(build), own_{"return1 r", "r.return_no", build.own("r.ledcode")},
          adjustments_(build, DocumentKind::Return, own_), narrations_(build.narrations("CN", own_)),
          pans_(read_pans(build)),
          series_(db::by_code<QString>(build.db, "SELECT ser_code AS code, ser_name AS value FROM sl_type")),
          bill_series_(
              build.options.series == 0
                  ? ByNumber<int>()
                  : db::by_code<int>(build.db, "SELECT r.return_no AS code, " +
                                                   posting::series_of_its_bill(build.viewed_side(), "r") +
                                                   " AS value FROM return1 r WHERE r.salepur = 'J'")) {}

    void write_against(Sheet& sheet, const ReturnDocument& document) const {
        if ((!build_.reading().contains(document.date) &&
             !(is_note(document.salepur) && posting::counts_before_the_year(document, build_.period.from))) ||
            !build_.exists(document.ledcode))
            return;
        // A return of goods posts nothing to the account that it is raised against, nor to its claim account:
        // its goods and tax go where the trial balance and the running totals post them. So both list it
        // as memoranda that count in no balance, a ledger of one bill series those of its series alone.
        if (goes_to_supplier(document.salepur) && build_.in_series(document.ser_code))
            sheet.memorandum({document.date,
                              "Memorandum: Cr " +
                                  build_.name(document.claim_ac != 0 ? document.claim_ac : document.ledcode),
                              return_key(document.return_no)},
                             posting::chk_pr_retu(document).goods_value(/*is_gst=*/false));
        else if (is_note(document.salepur))
            write_note_against(sheet, document);
    }

    void write_claim(Sheet& sheet, const ReturnDocument& document) const {
        if (!build_.reading().contains(document.date) || !goes_to_supplier(document.salepur) ||
            !document.is_credit_note() || !build_.in_series(document.ser_code))
            return;
        const auto totals = posting::chk_pr_retu(document);
        const auto write = [&](int other, DrCr side, Decimal amount) {
            if (!amount.is_zero())
                sheet.memorandum(
                    {document.date,
                     QString("Memorandum: ") + (side == DrCr::Dr ? "Dr " : "Cr ") + build_.name(other),
                     return_key(document.return_no)},
                    amount);
        };
        // The goods of damage sent back go to the breakage account, as the trial balance posts them.
        write(document.salepur == ReturnKind::Damage ? build_.ac.brk_exp_cd : build_.ac.pur_ret_ac, DrCr::Dr,
              totals.goods_value(/*is_gst=*/false));
        write(build_.ac.vat_ac, DrCr::Dr, totals.gvat_amt);
        write(build_.ac.pur_dis_ac, DrCr::Cr, totals.gdisc_in_ac);
        if (document.cn_date.isValid())
            write(document.ledcode, DrCr::Cr, totals.gtotal);
    }

    void write_own(Sheet& sheet, const ReturnDocument& document) const {
        if (!reaches_party(document))
            return;
        if (is_note(document.salepur))
            write_own_note(sheet, document);
        else if (goes_to_supplier(document.salepur))
            write_return_to_supplier(sheet, document);
        else
            write_return_by_customer(sheet, document);
        sheet.narration({document.date, narrations_.of(document.return_no), return_key(document.return_no)});
        adjustments_.chk_adjustment(sheet, document.return_no, credited_on(document));
    }

private:
    bool reaches_party(const ReturnDocument& document) const {
        const ReturnKind kind = document.salepur;
        if (is_note(kind))
            return (build_.reading().contains(document.date) ||
                    posting::counts_before_the_year(document, build_.period.from)) &&
                   (kind == ReturnKind::CompanyNote || build_.in_series(document.ser_code));
        // A return kept apart from its sale is credited to the party with or without a note of its own; one
        // dated before the year counts in the opening balance, like its bill. It stands under its bill, and
        // so in the bill's series, as the outstanding of a series sets it against the bill or, beside
        // another party's, lists it with the unadjusted entries.
        if (kind == ReturnKind::InSale)
            return document.date.isValid() && document.date <= build_.reading().to &&
                   document.with_bill != 'Y' && build_.in_series(bill_series_.of(document.return_no));
        if (!document.is_credit_note())
            return false;
        // One credited before the year that the carry did not copy counts in the opening balance.
        const bool credited = build_.reading().contains(document.cn_date) ||
                              posting::counts_before_the_year(document, build_.period.from);
        if (comes_from_customer(kind))
            return credited && build_.in_series(document.ser_code) && document.eff_ac;
        return goes_to_supplier(kind) && credited;
    }

    QString series_of(const ReturnDocument& document) const {
        return document.ser_code == 0 ? "" : series_.of(document.ser_code).trimmed() + "/";
    }

    void write_note_against(Sheet& sheet, const ReturnDocument& note) const {
        const Decimal amount = posting::note_value(note);
        if (amount.is_zero())
            return;
        const Line line = note_line(note, build_.name(note.ledcode), note.against);
        sheet.post(line, opposite(note.party_side()), amount);
        if (is_blank(note.ref_no))
            return;
        const bool deducts_tax = note.salepur == ReturnKind::PartyNote && note.against == build_.oth.tds_ac;
        sheet.remark(line.below(deducts_tax ? labelled("D.N.No.", note.ref_no) +
                                                  labelled(", PAN ", pans_.of(note.ledcode))
                                            : reference(note)));
    }

    void write_own_note(Sheet& sheet, const ReturnDocument& note) const {
        const bool from_company = note.salepur == ReturnKind::CompanyNote;
        const Line line = note_line(note, build_.name(note.against), note.ledcode);
        sheet.post(line, note.party_side(), posting::party_amount(note, build_.year));
        if (is_blank(note.ref_no))
            return;
        sheet.remark(line.below(from_company
                                    ? reference(note)
                                    : "Ref.No." + series_of(note) + (note.is_credit_note() ? "CN/" : "DN/") +
                                          note.ref_no.trimmed()));
    }

    void write_return_to_supplier(Sheet& sheet, const ReturnDocument& document) const {
        QString text = "Pur. Return Ref. No. PR/" + document.ref_no.trimmed();
        if (document.salepur == ReturnKind::Damage)
            text = document.cn_no != 0 ? "Cr.Note No.CN/" + digits(document.cn_no)
                                       : build_.name(build_.ac.brk_exp_cd);
        sheet.debit({credited_on(document), text, return_key(document.return_no), TranType::CreditNote},
                    posting::party_amount(document, build_.year));
    }

    void write_return_by_customer(Sheet& sheet, const ReturnDocument& document) const {
        const int other =
            document.salepur == ReturnKind::CustomerBreakage ? build_.ac.brk_exp_cd : build_.ac.sl_ret_ac;
        const Line line{credited_on(document), build_.name(other),
                        document.salepur == ReturnKind::InSale ? sale_key(document.order_no)
                                                               : return_key(document.return_no),
                        TranType::CreditNote};
        // The party is credited with the tax collected on the goods as well, rounded with it.
        sheet.credit(line, posting::party_amount(document, build_.year));
        sheet.remark(
            line.below(document.cn_no == 0
                           ? "Sale Return Ref. No." + series_of(document) + "SR/" + document.ref_no.trimmed()
                           : "Cr.Note No." + series_of(document) + "CN/" + digits(document.cn_no)));
    }

    const Build& build_;
    const Selection own_;
    const Adjustments adjustments_;
    const ByNumber<QString> narrations_;
    const ByNumber<QString> pans_;
    const ByNumber<QString> series_;
    /// The series of the bill that each return kept apart from it stands under, by the return's number, as
    /// the view reads the bill; read for a ledger of one series alone.
    const ByNumber<int> bill_series_;
};

} // namespace

void return_data(Build& build) {
    const db::Value accounts = build.accounts();
    auto documents =
        build.returns(posting::note_against("r") + " IN (?) OR r.claim_ac IN (?) OR r.ledcode IN (?)",
                      {accounts, accounts, accounts});
    if (documents.empty())
        return;
    std::ranges::stable_sort(documents, {}, &ReturnDocument::date);
    const ReturnWriter writer(build);
    for (const auto& [role, write] : {std::pair(&ReturnDocument::against, &ReturnWriter::write_against),
                                      {&ReturnDocument::claim_ac, &ReturnWriter::write_claim},
                                      {&ReturnDocument::ledcode, &ReturnWriter::write_own}})
        for (const ReturnDocument& document : documents)
            if (Sheet* sheet = build.sheet(document.*role))
                (writer.*write)(*sheet, document);
}

} // namespace ledger
