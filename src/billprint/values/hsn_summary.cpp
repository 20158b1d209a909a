/*
 * Sums the lines of a stored bill by HSN and GST rate, giving quantity, taxable value and the
 * three taxes for each pair. Reading and summing are apart: read_hsn_summary gathers the lines
 * with their schemes and tax effects from the database, and summarise_hsn works on those values
 * alone, so it can be given lines from elsewhere.
 */
#include "billprint/values/hsn_summary.h"

#include "billprint/values/line_valuers.h"
#include "core/text.h"
#include "db/row.h"
#include "db/value.h"

#include <QHash>

namespace billprint {
namespace {

// The calcode says which reductions come off before tax. For an amount of 1000, disc_per_amt 50,
// scheme 20 and disc_amt 30, 'A' or blank gives 1000, 'B' 900, 'C' 950 and 'D' 950, or 900 if
// tax_in_rt is 'Y'. Small letters work too; an unlisted code gives 0.
Decimal taxable_value(const HsnLine& line, char calcode, bool charges_taxed) {
    const Decimal base = line.prd_amt + (charges_taxed ? line.oth_chr_am : Decimal());
    switch (QChar::toUpper(static_cast<char32_t>(calcode))) {
    case 'A':
    case ' ':
    case '\0': return base;
    case 'B': return base - line.disc_per_amt - line.scheme - line.disc_amt;
    case 'C': return base - line.disc_per_amt;
    case 'D':
        return base - line.disc_amt - line.scheme - (line.tax_in_rt == 'Y' ? line.disc_per_amt : Decimal());
    default: return 0;
    }
}

struct StoredLine {
    int s_rec_no = 0, idhsn = 0;
    QString hsncode, hsn_descr;
    Decimal tot_qnt;
    QString casesize;
    Decimal gst;
    // Amounts held as QString here are turned into numbers by leading_number before they are
    // summed.
    QString prd_amt, disc_per_amt;
    Decimal disc_amt;
    QString oth_chr_am;
    Decimal vat_amt;
    QString cst_amt;
    Decimal igst_amt;
    char tax_in_rt = ' ';
};
DB_ROW(StoredLine, s_rec_no, idhsn, hsncode, hsn_descr, tot_qnt, casesize, gst, prd_amt, disc_per_amt,
       disc_amt, oth_chr_am, vat_amt, cst_amt, igst_amt, tax_in_rt)

struct Keyed {
    int key = 0;
    Decimal amount;
};
DB_ROW(Keyed, key, amount)

} // namespace

std::vector<HsnRow> summarise_hsn(const std::vector<HsnLine>& lines, char calcode, bool charges_taxed) {
    std::vector<HsnRow> rows;
    for (const HsnLine& line : lines) {
        const Decimal taxable = taxable_value(line, calcode, charges_taxed) + line.tax_effect;
        // Both parts of the key must match, so one HSN sold at two rates gets two rows. Rows keep
        // the order in which their pairs first appear, and the code and description come from that
        // first line.
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const HsnRow& r) { return r.idhsn == line.idhsn && r.gst == line.gst; });
        if (row == rows.end()) {
            HsnRow fresh;
            fresh.idhsn = line.idhsn;
            fresh.gst = line.gst;
            fresh.hsncode = line.hsncode;
            fresh.hsn_descr = line.hsn_descr;
            rows.push_back(fresh);
            row = rows.end() - 1;
        }
        // A case size that reads as zero leaves the quantity undivided.
        const Decimal size = is_blank(line.casesize) ? Decimal() : leading_number(line.casesize);
        // Counts in cases where a size is given: 120 pieces with case size "12" add 10.
        const Decimal quantity = size.is_zero() ? line.tot_qnt : line.tot_qnt / size;
        // The running sum is rounded after each line, so line order and count can show in the last
        // digit: three lines of 10 with case size 3 go 3.33, 6.66, 9.99.
        row->quantity = (row->quantity + quantity).round(2);
        row->basic = (row->basic + taxable).round(2);
        row->sgst = (row->sgst + line.vat_amt).round(2);
        row->cgst = (row->cgst + line.cst_amt).round(2);
        row->igst = (row->igst + line.igst_amt).round(2);
    }
    return rows;
}

std::vector<HsnRow> read_hsn_summary(db::Connection& db, int order_no) {
    const auto calcode = db.first<QString>("SELECT calcode FROM bsales WHERE order_no = ?", {order_no});
    // No bill with this number means an empty summary, and the line queries are not run.
    if (!calcode)
        return {};
    // The inner join leaves out lines whose item is not in product1, while an item without an hsn
    // row stays, with blank code and description.
    const auto stored = db.all<StoredLine>(
        "SELECT l.s_rec_no, p.idhsn, COALESCE(h.hsncode, '') AS hsncode, COALESCE(h.hsn_descr, '') AS hsn_descr, "
        "l.tot_qnt, l.casesize, l.gst, l.prd_amt, l.disc_per_amt, l.disc_amt, l.oth_chr_am, l.vat_amt, l.cst_amt, "
        "l.igst_amt, l.tax_in_rt FROM bsales1 l JOIN product1 p ON p.item_code = l.item_code "
        "LEFT JOIN hsn h ON h.idhsn = p.idhsn WHERE l.order_no = ? ORDER BY l.s_rec_no",
        {order_no});
    std::vector<int> keys;
    for (const StoredLine& line : stored)
        keys.push_back(line.s_rec_no);
    QHash<int, Decimal> schemes, effects;
    db.each<Keyed>("SELECT src_rec_no AS `key`, on_amt AS amount FROM oth_info WHERE ent_type = 'SLSC' "
                   "AND src_type = 'S' AND src_rec_no IN (?) ORDER BY auto_id",
                   {db::list(keys)}, [&](const Keyed& row) {
                       // Keeps the first entry by auto_id if a line has several; they are not
                       // added up. The tax effects below follow the same rule.
                       if (!schemes.contains(row.key))
                           schemes.insert(row.key, row.amount);
                   });
    db.each<Keyed>("SELECT sorc_rec AS `key`, amount FROM vat_eff WHERE data_type = 'S' AND sorc_rec IN (?) "
                   "ORDER BY auto_id",
                   {db::list(keys)}, [&](const Keyed& row) {
                       if (!effects.contains(row.key))
                           effects.insert(row.key, row.amount);
                   });
    std::vector<HsnLine> lines;
    // The values are matched to HsnLine by position, so their order must follow its fields. A line
    // without a scheme or tax effect gets a default Decimal from value().
    for (const StoredLine& row : stored)
        lines.push_back({row.idhsn, row.hsncode, row.hsn_descr, row.tot_qnt, row.casesize, row.gst,
                         leading_number(row.prd_amt), leading_number(row.disc_per_amt), row.disc_amt,
                         leading_number(row.oth_chr_am), row.vat_amt, leading_number(row.cst_amt),
                         row.igst_amt, row.tax_in_rt, schemes.value(row.s_rec_no),
                         effects.value(row.s_rec_no)});
    // An empty calcode is passed as a blank, which taxable_value treats like 'A'.
    return summarise_hsn(lines, calcode->isEmpty() ? ' ' : calcode->at(0).toLatin1(),
                         itemwise_charges_taxed(db));
}

} // namespace billprint
