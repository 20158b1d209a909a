/*
 * Works out two things for entry lines: the scheme amount, and the marker 'M' that tells stock
 * bought with VAT on the MRP. The scheme is plain arithmetic on the values handed in. The marker
 * of sale lines comes from their first batch allocation, read for the whole document at once, and
 * falls back to the line's own value where there is none; for a purchase line two characters
 * decide.
 */
#include "billprint/values/entry_values.h"

#include "billprint/values/line_shares.h"
#include "core/text.h"
#include "db/error.h"
#include "db/row.h"
#include "db/value.h"

#include <QHash>

namespace billprint {

Decimal calc_scm(const SchemeEntry& line, const SchemeWorking& working) {
    Decimal scheme;
    // Free goods count as units when given as a plain number: 10 with free "2" makes 12, while a
    // deal such as "10+1" adds nothing.
    const Decimal units = line.quantity + (line.free.contains('+') ? Decimal() : leading_number(line.free));
    if (!line.rate_scm.is_zero()) {
        const bool in_second = line.qnt_u_cd != 0 && line.qnt_u_cd == line.unit2_cd;
        const Decimal a = or_one(working.fir_part), b = or_one(working.sec_part);
        // Converts the units to the unit that the rate is for. With parts 1 and 10, 3 first units
        // at 0.50 per second unit give 0.50 * 3 * 10 = 15.00, and 20 second units at 5 per first
        // unit give 5 * 20 / 10 = 10.00.
        const Decimal factor =
            line.rt_scm_typ == 2 ? (in_second ? Decimal(1) : b / a) : (in_second ? a / b : Decimal(1));
        scheme += (line.rate_scm * units * factor).round(2);
    }
    if (!line.disc_scm.is_zero()) {
        Decimal base = working.tamt;
        if (line.ds_scm_typ == 2)
            base = working.tamt - working.kdisc_amt;
        else if (line.ds_scm_typ == 3)
            base = working.tamt + working.vat_amt - (line.calcode == 'A' ? Decimal() : working.kdisc_amt);
        // With an amount of 1000, first discount 100, VAT 45 and 2 percent, the scheme is 20.00 by
        // default, 18.00 for type 2 and 18.90 for type 3, or 20.90 if calcode is 'A'. It is
        // rounded apart from the rate scheme.
        scheme += (base * line.disc_scm / 100).round(2);
    }
    return scheme;
}

namespace {

struct Allocation {
    int s_rec_no = 0;
    QString rec_type, batch_vat_on, purchase_vat_on;
};
DB_ROW(Allocation, s_rec_no, rec_type, batch_vat_on, purchase_vat_on)

} // namespace

std::vector<char> pr_vat_on(db::Connection& db, bool cumulative_stock, const rows::COrder& header,
                            const std::vector<rows::COrder1>& lines) {
    QHash<int, Allocation> first;
    if (!cumulative_stock) {
        std::vector<int> keys;
        for (const auto& line : lines)
            keys.push_back(line.s_rec_no);
        try {
            db.each<Allocation>(
                "SELECT c.s_rec_no, COALESCE(p.rec_type, '') AS rec_type, COALESCE(p.vat_on, '') AS batch_vat_on, "
                "COALESCE(h.vat_on, '') AS purchase_vat_on FROM c_order3 c LEFT JOIN purch1 p ON p.p_rec_no = c.p_rec_no "
                "LEFT JOIN purchase h ON h.pno = p.pno WHERE c.s_rec_no IN (?) AND c.p_rec_no <> 0 ORDER BY c.auto_id",
                {db::list(keys)}, [&](const Allocation& row) {
                    // Rows come in auto_id order, so the earliest allocation of a line decides and
                    // later ones are ignored.
                    if (!first.contains(row.s_rec_no))
                        first.insert(row.s_rec_no, row);
                });
        } catch (const db::Error& error) {
            // Markers without their batches would be wrong: the caller ends with the server's words.
            throw db::Error(error.code(), error.message() + "/Bill_Print");
        }
    }
    std::vector<char> markers;
    for (const auto& line : lines) {
        const auto found = first.constFind(line.s_rec_no);
        if (found == first.cend()) {
            // Reached for lines without an allocation, and for the whole document under cumulative
            // stock, where the query is skipped.
            markers.push_back(header.inv_type == 'N' ? ' ' : line.vat_on);
            continue;
        }
        // For these two types the batch's own basis is enough; for others the purchase header must
        // say 'M' as well.
        const bool own = found->rec_type == "O" || found->rec_type == "S";
        const bool batch_m = found->batch_vat_on == "M";
        markers.push_back(batch_m && (own || found->purchase_vat_on == "M") ? 'M' : ' ');
    }
    return markers;
}

char pr_vat_on(char line_vat_on, char header_vat_on) {
    return line_vat_on == 'M' && header_vat_on == 'M' ? 'M' : ' ';
}

} // namespace billprint
