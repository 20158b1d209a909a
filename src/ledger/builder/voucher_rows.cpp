#include "core/phrases.h"
#include "db/where.h"
#include "ledger/builder/settlements.h"
#include "ledger/builder/sources.h"
#include "posting/drafts_and_vouchers.h"
#include "session/codes.h"
#include "session/document_key.h"

#include <map>
#include <tuple>

namespace ledger {
namespace {

/// The `DT_TYPE` of a line that has a second date, on which the bank cleared it.
constexpr char has_second_date = '2';

struct VoucherLine {
    int v_rec_no = 0;
    int vno = 0;
    int ledcode = 0; ///< an item's code on an item line
    bool is_item = false;
    bool of_purchase = false;
    QDate date, sec_date;
    char dt_type = ' ';
    char cr_dr = ' ';
    Decimal amount;
    int nature = 0;
    int ser_code = 0;
    QString ref, remark, item_name;

    DrCr side() const { return cr_dr == credit_side ? DrCr::Cr : DrCr::Dr; }
    /// Whether the line names a side: one of neither posts nothing.
    bool posts() const { return cr_dr == debit_side || cr_dr == credit_side; }
    bool counters(const VoucherLine& own) const {
        return cr_dr != own.cr_dr && (is_item || ledcode != own.ledcode);
    }
};
DB_ROW(VoucherLine, v_rec_no, vno, ledcode, is_item, of_purchase, date, sec_date, dt_type, cr_dr, amount,
       nature, ser_code, ref, remark, item_name)

/// The purchase that made a voucher.
struct Purchase {
    int vno = 0;
    int pno = 0;
    int ledcode = 0;
    QString invno;
    QDate invsedt, invrcvdt;
    bool billed = false;
};
DB_ROW(Purchase, vno, pno, ledcode, invno, invsedt, invrcvdt, billed)

/// The accounts' own lines, by the numbers in `key`. A line that names neither side posts nothing, as the
/// trial balance and the running totals have it; one that names no account is the till's.
Selection own_lines(const Build& build, const std::string& key) {
    db::Where where = build.own_or_till("w.ledcode");
    build.up_to_end(where.add("w.transact NOT IN ('I', 'E') AND w.cr_dr IN ('D', 'C')"), "w.date")
        .only("w.br_code", build.options.branch);
    return {"vouchar w", key, where};
}

std::vector<VoucherLine> read_lines(const Build& build, const Selection& vouchers) {
    db::Where where = build.in_branch("v.br_code");
    build.up_to_end(where, "v.date").add("v.vno IN " + vouchers.numbers(), vouchers.where.values);
    return build.db.all<VoucherLine>(
        "SELECT v.v_rec_no, v.vno, " + posting::voucher_line_account() +
            " AS ledcode, v.transact IN ('I', 'E') AS is_item, v.from_other = 'P' AS of_purchase, "
            "v.date, v.sec_date, v.dt_type, v.cr_dr, v.amount, v.nature, v.ser_code, v.ref, v.remark, i.item_name "
            "FROM vouchar v LEFT JOIN product1 i ON v.transact IN ('I', 'E') AND i.item_code = v.ledcode WHERE " +
            where.sql + " ORDER BY v.v_rec_no",
        where.values);
}

/// Reads all that hangs on the vouchers, and writes each own line with it.
class VoucherWriter {
public:
    VoucherWriter(const Build& build, const Selection& vouchers, const std::vector<VoucherLine>& lines)
        : build_(build), adjustments_(build, DocumentKind::Voucher, own_lines(build, "w.v_rec_no")),
          settled_(chk_adj_for_kc_pk(build, DocumentKind::Voucher, own_lines(build, "w.v_rec_no"))),
          narrations_(build.narrations("VO", vouchers)) {
        for (const VoucherLine& line : lines)
            lines_[line.vno].push_back(&line);
        build.db.each<Purchase>("SELECT vno, pno, ledcode, invno, invsedt, invrcvdt, "
                                "EXISTS (SELECT 1 FROM bpurchase b WHERE b.pno = p.pno) AS billed "
                                "FROM purchase p WHERE vno IN " +
                                    vouchers.numbers() + " ORDER BY pno DESC",
                                vouchers.where.values,
                                [&](const Purchase& purchase) { purchases_[purchase.vno] = purchase; });
    }

    /// Writes a line, and answers what its counter lines leave of it, a debit above 0. `uncovered` is what
    /// they left of the account's earlier lines of the voucher on the line's day; on its last of that day
    /// (`last`) the whole stands on a row of its own.
    Decimal write(Sheet& sheet, const VoucherLine& own, Decimal uncovered, bool last) const {
        if (const Purchase& purchase = purchases_.of(own.vno); own.of_purchase && purchase.pno != 0) {
            write_purchase(sheet, own, purchase);
            if (last)
                write_uncovered(sheet, own, uncovered);
            return uncovered;
        }
        return write_counter_lines(sheet, own, uncovered, last);
    }

private:
    void write_purchase(Sheet& sheet, const VoucherLine& own, const Purchase& purchase) const {
        // A stock receipt owes nothing by itself, but the lines of its voucher reach the accounts all the
        // same.
        if (!build_.takes_purchase(purchase.billed))
            return;
        const auto invoice = [&](const char* dated) {
            return invoice_number(purchase.invno) + dated + dmy_short(purchase.invsedt);
        };
        // Each line stands on its own day, as the trial balance posts it, which may not be the purchase's.
        Line line{ledger_date(own),
                  build_.name(purchase.ledcode),
                  purchase_key(purchase.pno),
                  TranType::Purchase,
                  DataType::Money,
                  purchase.ledcode};
        if (own.ledcode != purchase.ledcode) {
            sheet.post(line, own.side(), own.amount);
            sheet.remark({line.date, invoice("dt.")});
        } else if (own.side() == DrCr::Cr) {
            sheet.credit(line.saying("Pur." + invoice("Dt.")), own.amount);
        } else {
            line.type = TranType::Sale;
            sheet.debit(line.saying("Cash Pymt "), own.amount);
        }
    }

    Decimal write_counter_lines(Sheet& sheet, const VoucherLine& own, Decimal uncovered, bool last) const {
        const Decimal amount =
            build_.options.show_ledger_of == View::All ? own.amount : settled_.of(own.v_rec_no);
        Decimal rest = amount;
        // The line's settlements stand under its last row, on that row's day: the line's own, where another
        // program dated the voucher's lines apart, or the day the bank cleared the counter line.
        QDate last_row_day = own.date;
        // The lines on the other side name what the line is set against; the voucher's lines of neither side
        // only name what those leave, as no other line stands against it then.
        for (const bool sided : {true, false})
            for (const VoucherLine* other : lines_.of(own.vno)) {
                const Decimal taken = std::min(other->amount, rest);
                if (other->posts() != sided || !other->counters(own) || taken.is_zero())
                    continue;
                rest -= taken;
                // A row stands on its own line's day, as the trial balance posts the line, where another
                // program dated the voucher's lines apart; a reconciliation takes the day the bank cleared
                // the counter line.
                const Line line{is_cleared(*other) ? other->sec_date : own.date,
                                name_of(*other),
                                voucher_key(other->v_rec_no),
                                tran_type_of(other->nature),
                                DataType::Money,
                                other->ledcode};
                sheet.post(line, own.side(), taken);
                sheet.narration({line.date, own.remark, line.key});
                last_row_day = line.date;
            }
        // The trial balance posts the account's lines whole. What the lines on the other side leave of them
        // (in a voucher that does not balance, as only another program writes one) stands against no account,
        // as the counterpart of a line without an account does; where the account's lines cover each other
        // (a line on each side), nothing is left.
        uncovered += own.side() == DrCr::Dr ? rest : -rest;
        if (last)
            write_uncovered(sheet, own, uncovered);
        if (amount > 0) {
            adjustments_.chk_adjustment(sheet, own.v_rec_no, last_row_day);
            write_narration(sheet, *lines_.of(own.vno).front(), own, last_row_day);
        }
        return uncovered;
    }

    /// What the lines on the other side left of the account's lines, a debit above 0, on a row against no
    /// account after its last line.
    void write_uncovered(Sheet& sheet, const VoucherLine& last, Decimal uncovered) const {
        if (uncovered.is_zero())
            return;
        const Line line{
            ledger_date(last), {}, voucher_key(last.v_rec_no), tran_type_of(last.nature), DataType::Money};
        sheet.post(line, uncovered > 0 ? DrCr::Dr : DrCr::Cr, uncovered.abs());
        sheet.narration({line.date, last.remark, line.key});
    }

    /// The narration stands on the day of the voucher's first line. Where another program dated the lines
    /// apart, it follows the rows of the line it explains instead, on the day of their last row, as the
    /// line's settlements do, so that it does not stand away from them on another day.
    void write_narration(Sheet& sheet, const VoucherLine& first, const VoucherLine& own,
                         QDate last_row_day) const {
        QString text = narrations_.of(first.vno);
        const QDate date = first.date == own.date ? ledger_date(first) : last_row_day;
        sheet.narration({date, text.remove('\x02').remove('\r'), voucher_key(first.v_rec_no)});
    }

    bool is_cleared(const VoucherLine& line) const {
        return build_.options.is_brs && line.dt_type == has_second_date && line.sec_date.isValid();
    }
    QDate ledger_date(const VoucherLine& line) const { return is_cleared(line) ? line.sec_date : line.date; }

    QString name_of(const VoucherLine& line) const {
        if (line.is_item)
            return line.item_name;
        const QString reference = labelled("(No.", line.ref);
        return build_.name(line.ledcode) + (reference.isEmpty() ? "" : reference + ")");
    }

    const Build& build_;
    const Adjustments adjustments_;
    const ByNumber<Decimal> settled_;
    const ByNumber<QString> narrations_;
    ByNumber<std::vector<const VoucherLine*>> lines_;
    ByNumber<Purchase> purchases_;
};

} // namespace

void vouchar_data(Build& build) {
    const Selection vouchers = own_lines(build, "w.vno");
    const std::vector<VoucherLine> lines = read_lines(build, vouchers);
    if (lines.empty())
        return;
    const VoucherWriter writer(build, vouchers, lines);
    // A line of neither side stands in no ledger, as the trial balance and the running totals have it, though
    // it was read with a voucher that another account's line brought in.
    // What the other side leaves of an account's lines is netted over its lines of one voucher and one day,
    // on which the trial balance posts them.
    std::vector<const VoucherLine*> own;
    using Group = std::tuple<int, int, QDate>;
    const auto group_of = [](const VoucherLine& line) { return Group{line.vno, line.ledcode, line.date}; };
    std::map<Group, const VoucherLine*> last_of_group;
    for (const VoucherLine& line : lines)
        if (build.sheet(line.ledcode) && !line.is_item && line.posts() && build.in_series(line.ser_code)) {
            own.push_back(&line);
            last_of_group[group_of(line)] = &line;
        }
    std::map<Group, Decimal> uncovered;
    for (const VoucherLine* line : own) {
        Decimal& left = uncovered[group_of(*line)];
        left =
            writer.write(*build.sheet(line->ledcode), *line, left, last_of_group.at(group_of(*line)) == line);
    }
}

} // namespace ledger
