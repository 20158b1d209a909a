// Payments and receipts.

#include "core/phrases.h"
#include "core/text.h"
#include "db/groups.h"
#include "db/where.h"
#include "ledger/builder/settlements.h"
#include "ledger/builder/sources.h"
#include "ledger/uncleared.h"
#include "posting/drafts_and_vouchers.h"
#include "session/codes.h"
#include "session/document_key.h"

#include <map>

namespace ledger {
namespace {

/// A name and what must follow it whole: a long name gives way, so that what follows is never the part that
/// the particulars' width cuts off.
QString name_before(const QString& name, const QString& tail) {
    return name.left(std::max<qsizetype>(particular_width - tail.size(), 0)) + tail;
}

/// A payee's remark under a cheque: its name and ",Rs." with the amount.
QString with_amount(const QString& name, Decimal amount) {
    return name_before(name, ",Rs." + amount.text(2));
}

/// How the money went (`CASH_BANK`); a document may carry other letters.
enum class Mode : char { Cash = 'C', Cheque = 'Q', Draft = 'D', Neft = 'N', Rtgs = 'R', Transfer = 'T' };

struct Document {
    int d_rec_no = 0;
    QDate date, clear_date;
    int paid_by = 0;
    int paid_to = 0;
    DraftNature dd_nature = DraftNature::Payment;
    bool cancelled = false;
    Mode cash_bank = Mode::Cash;
    Decimal amount, commission;
    QString cheque, dd_no, bank, mr_no;
    int ser_code = 0;

    /// Every nature but a payment's is a receipt's, as the trial balance and the running totals post it.
    bool is_payment() const { return dd_nature == DraftNature::Payment; }
    Decimal counted_amount() const { return cancelled ? 0 : amount; }
};
DB_ROW(Document, d_rec_no, date, clear_date, paid_by, paid_to, dd_nature, cancelled, cash_bank, amount,
       commission, cheque, dd_no, bank, mr_no, ser_code)

/// The payments that one cheque makes on one day, or any other document alone.
using Batch = std::vector<const Document*>;

/// The payee's remark on how a payment was made.
QString payment_mode(const Document& payment) {
    const QString numbers = labelled(" No.", payment.dd_no) + labelled(" Vide Cheque ", payment.cheque);
    switch (payment.cash_bank) {
    case Mode::Cheque: return "Cheque No." + payment.cheque;
    case Mode::Draft: return "D.D. No." + payment.dd_no;
    case Mode::Cash: return labelled("D.D. No.", payment.dd_no);
    case Mode::Neft: return "NEFT" + numbers;
    case Mode::Rtgs: return "RTGS" + numbers;
    case Mode::Transfer: return "TRANSFER" + numbers;
    }
    return {};
}

/// The paying bank's label for the number of a payment.
QString payment_number_label(Mode mode) {
    switch (mode) {
    case Mode::Transfer: return "Transfer Doc.No.";
    case Mode::Rtgs: return "RTGS Doc.No.";
    case Mode::Neft: return "NEFT Doc.No.";
    default: return "D.D. No.";
    }
}

/// The payer's remark on how a receipt came.
QString receipt_mode(const Document& receipt) {
    switch (receipt.cash_bank) {
    case Mode::Transfer: return "By Transfer " + receipt.dd_no;
    case Mode::Rtgs: return "By RTGS " + receipt.dd_no;
    case Mode::Neft: return "By NEFT " + receipt.dd_no;
    case Mode::Cheque: return labelled("By Cheque ", receipt.dd_no);
    default: return labelled("BY DRAFT No.", receipt.dd_no);
    }
}

/// The receiving bank's remark on a receipt.
QString receipt_reference(const Document& receipt) {
    if (is_blank(receipt.dd_no))
        return labelled("Ch.No.", receipt.cheque);
    switch (receipt.cash_bank) {
    case Mode::Draft: return "D.D.No." + receipt.dd_no;
    case Mode::Cheque: return "Cheque No." + receipt.dd_no;
    case Mode::Transfer: return "TRN.No." + receipt.dd_no;
    default: return "Ref.No." + receipt.dd_no;
    }
}

Line line_of(const Document& document, const QString& text, DataType data_type = DataType::Plain) {
    return {document.date, text, draft_key(document.d_rec_no),
            document.is_payment() ? TranType::Payment : TranType::Receipt, data_type};
}

/// Reads the documents in which one column names an account of the build, and writes their rows.
class DraftWriter {
public:
    DraftWriter(Build& build, const std::string& column)
        : build_(build), selection_{"draft d", "d.d_rec_no", read_by(build, column)},
          adjustments_(build, DocumentKind::Draft, selection_),
          settled_(chk_adj_for_kc_pk(build, DocumentKind::Draft, selection_)),
          narrations_(build.narrations("DR", selection_)) {
        build.db.each<Document>("SELECT d_rec_no, date, clear_date, " +
                                    posting::account_or_till("d.paid_by") + " AS paid_by, " +
                                    posting::account_or_till("d.paid_to") +
                                    " AS paid_to, dd_nature, dd_status = 'X' AS cancelled, cash_bank, "
                                    "amount, commission, cheque, dd_no, bank, mr_no, ser_code" +
                                    selection_.from() + " ORDER BY d_rec_no",
                                selection_.where.values, [&](Document& document) { take(document); });
    }

    void write_debits() const {
        for (const Document& document : documents_) {
            if (!build_.exists(document.paid_by))
                continue;
            Sheet& sheet = *build_.sheet(document.paid_to);
            if (document.is_payment())
                write_payment_to(sheet, document);
            else
                write_receipt_into(sheet, document);
            write_adjustments(sheet, document);
        }
    }

    void write_credits() const {
        for (const Batch& batch : batches()) {
            const Document& first = *batch.front();
            Sheet& sheet = *build_.sheet(first.paid_by);
            if (first.is_payment() && !is_blank(first.cheque))
                write_cheque(sheet, batch);
            for (const Document* document : batch) {
                if (document->is_payment())
                    write_payment_by(sheet, *document);
                else
                    write_receipt_from(sheet, *document);
                if (QString& last = sheet.rows.back().particular; document->cancelled)
                    last = cut(trim_right(last) + " (Can.)", particular_width);
                else
                    write_adjustments(sheet, *document);
            }
        }
    }

private:
    /// Those that name an account of the build in `column`, up to the days that the ledgers read; one dated
    /// before the year that the carry did not bring over counts in the opening balance.
    static db::Where read_by(const Build& build, const std::string& column) {
        // A side that names no account is the till's, as the trial balance posts it.
        db::Where where = build.own_or_till(column);
        posting::drafts_posted_by(where, build.reading().to).only("d.br_code", build.options.branch);
        return where;
    }

    /// In a reconciliation a cheque or draft stands on the day it cleared, and one still out on none. A
    /// cancelled one that never cleared will not: it stands on its own day, with the commission that the
    /// books still charge for it, so that only what is really on its way parts the bank from the books.
    void take(Document& document) {
        const bool needs_clearing = document.cash_bank == Mode::Cheque || document.cash_bank == Mode::Draft;
        if (build_.options.is_brs && needs_clearing && (!document.cancelled || document.clear_date.isValid()))
            document.date = document.clear_date;
        if (document.date.isValid() && (shows_all() || !settled_.of(document.d_rec_no).is_zero()))
            documents_.push_back(std::move(document));
    }

    bool shows_all() const { return build_.options.show_ledger_of == View::All; }

    /// In the billed or unbilled view the party sees only what was settled; the bank keeps the whole.
    Decimal party_amount(const Document& document) const {
        return shows_all() || document.cancelled ? document.counted_amount() : settled_.of(document.d_rec_no);
    }

    std::vector<Batch> batches() const {
        std::vector<Batch> result;
        std::map<std::tuple<int, QDate, QString>, std::size_t> cheques;
        for (const Document& document : documents_) {
            if (!build_.exists(document.paid_to) ||
                (!document.is_payment() && !build_.in_series(document.ser_code)))
                continue;
            std::size_t place = result.size();
            if (document.is_payment() && !is_blank(document.cheque))
                place =
                    cheques.try_emplace({document.paid_by, document.date, document.cheque.trimmed()}, place)
                        .first->second;
            (place == result.size() ? result.emplace_back() : result[place]).push_back(&document);
        }
        return result;
    }

    void write_payment_to(Sheet& sheet, const Document& payment) const {
        const QString payer = build_.is_cash(payment.paid_by) ? "Cash Pymt" : build_.name(payment.paid_by);
        const Line line = line_of(payment, payment.cancelled ? payer + " (X)" : payer);
        sheet.debit(line, party_amount(payment));
        sheet.remark(line.below(payment_mode(payment)));
        sheet.remark(line.below(narrations_.of(payment.d_rec_no)));
    }

    void write_receipt_into(Sheet& sheet, const Document& receipt) const {
        const Line line = line_of(receipt, build_.name(receipt.paid_by));
        sheet.debit(line, receipt.counted_amount());
        sheet.remark(line.below(receipt_reference(receipt) + labelled(" Bank-", receipt.bank)));
    }

    void write_receipt_from(Sheet& sheet, const Document& receipt) const {
        const Line line = line_of(receipt, build_.name(receipt.paid_to), DataType::Money);
        const QString mode = receipt.paid_to == build_.ac.cash_ac ? "Cash Rcpt" : receipt_mode(receipt);
        sheet.credit(line, party_amount(receipt));
        sheet.narration(line.below(mode + labelled(" Bank-", receipt.bank)));
        sheet.remark(line.below(narrations_.of(receipt.d_rec_no)));
        sheet.remark(line.below(labelled("Rcpt No.", receipt.mr_no)));
    }

    static void write_cheque(Sheet& sheet, const Batch& payments) {
        Decimal amount;
        for (const Document* payment : payments)
            amount += payment->counted_amount() + payment->commission;
        const Document& first = *payments.front();
        sheet.credit(line_of(first, labelled("By Cheque No. ", first.cheque) + labelled(" Bank-", first.bank),
                             DataType::Money),
                     amount);
    }

    /// Under a cheque the amounts are only remarks: the cheque's own row carries them.
    void write_payment_by(Sheet& sheet, const Document& payment) const {
        const auto write = [&](int account, Decimal stated, Decimal counted) {
            const Line line = line_of(payment, build_.name(account), DataType::Money);
            if (is_blank(payment.cheque))
                sheet.credit(line, counted);
            else
                sheet.remark(line.saying(with_amount(line.text, stated)));
        };
        write(payment.paid_to, payment.amount, payment.counted_amount());
        if (!payment.commission.is_zero())
            write(build_.ac.bnk_com_ac, payment.commission, payment.commission);
        sheet.remark({payment.date, labelled(payment_number_label(payment.cash_bank), payment.dd_no),
                      draft_key(payment.d_rec_no)});
    }

    void write_adjustments(Sheet& sheet, const Document& document) const {
        if (!db::group::holds_money(sheet.account.org_group))
            adjustments_.chk_adjustment(sheet, document.d_rec_no, document.date);
    }

    Build& build_;
    const Selection selection_;
    const Adjustments adjustments_;
    const ByNumber<Decimal> settled_;
    const ByNumber<QString> narrations_;
    std::vector<Document> documents_; ///< each under the date of its rows
};

/// What the bank held on the year's first day differs from the closing balance that the year opens with by
/// the cheques of the years before that it had not cleared by then; those cleared since stand on their days.
/// Each counts at the whole of what the bank takes or gives for it, whatever its carried copy is worth.
void write_cheques_of_earlier_years(Build& build) {
    std::vector<int> banks;
    for (const Sheet& sheet : build.sheets)
        banks.push_back(sheet.account.ledcode);
    for (const EarlierCheque& cheque :
         cheques_of_earlier_years(build.year, build.options.years_before, banks, build.options.branch)) {
        Sheet& sheet = *build.sheet(cheque.bank);
        sheet.account.opening += cheque.deposit ? -cheque.amount : cheque.amount;
        if (!cheque.clear_date.isValid())
            continue;
        const QString key = cheque.copy == 0 ? QString() : draft_key(cheque.copy);
        const QString dated = " Dt." + cheque.date.toString("dd/MM/yy");
        if (cheque.as_posted) {
            sheet.post(
                {cheque.clear_date, name_before(cheque.other, dated), {}, TranType::None, DataType::Money},
                cheque.deposit ? DrCr::Dr : DrCr::Cr, cheque.amount);
        } else if (cheque.deposit) {
            const Line line{cheque.clear_date, cheque.other, key, TranType::Receipt};
            sheet.debit(line, cheque.amount);
            sheet.remark(line.below(labelled("Cheque No.", cheque.cheque) + dated +
                                    labelled(" Bank-", cheque.bank_name)));
        } else {
            const Line line{cheque.clear_date, labelled("By Cheque No. ", cheque.cheque) + dated, key,
                            TranType::Payment, DataType::Money};
            // Under it the payee and the commission, as the cheque's own year lists them: a cancelled
            // cheque at what it stated, marked so, its commission being all that the bank takes.
            sheet.credit(line, cheque.amount);
            sheet.remark(line.saying(with_amount(cheque.other, cheque.stated)));
            if (!cheque.commission.is_zero())
                sheet.remark(line.saying(with_amount(build.name(build.ac.bnk_com_ac), cheque.commission)));
            if (QString& last = sheet.rows.back().particular; cheque.cancelled)
                last = cut(trim_right(last) + " (Can.)", particular_width);
        }
    }
}

} // namespace

void draft_data(Build& build) {
    DraftWriter(build, "d.paid_to").write_debits();
    DraftWriter(build, "d.paid_by").write_credits();
    if (build.options.is_brs && !build.options.years_before.empty())
        write_cheques_of_earlier_years(build);
}

void chk_bnk_com(Build& build, Sheet& sheet) {
    db::Where where = build.in_branch("d.br_code");
    posting::drafts_posted_by(where.add("d.dd_nature = 'O' AND d.commission <> 0"), build.reading().to);
    build.db.each<Document>("SELECT d.d_rec_no, d.date, " + posting::account_or_till("d.paid_by") +
                                " AS paid_by, d.commission, d.dd_no FROM draft d WHERE " + where.sql +
                                " ORDER BY d.d_rec_no",
                            where.values, [&](const Document& payment) {
                                if (!build.exists(payment.paid_by))
                                    return;
                                const Line line = line_of(payment, build.name(payment.paid_by));
                                sheet.debit(line, payment.commission);
                                sheet.remark(line.saying(labelled("D.D.No.", payment.dd_no)));
                            });
}

} // namespace ledger
