/*
 * Builds the reminder messages for parties with something outstanding, one for each mobile number
 * that a party's ledger holds. The numbers are read in one query first; the amount then comes from
 * the rows' dues or from the total rows, depending on how many parties the full list has.
 */
#include "dues/outstanding/sms_list.h"

#include "core/picture.h"
#include "core/text.h"
#include "db/connection.h"

#include <map>
#include <set>

namespace outstanding {

namespace {

struct Mobiles {
    int ledcode = 0;
    QString mobile1, mobile2;
};
DB_ROW(Mobiles, ledcode, mobile1, mobile2)

constexpr Picture amount_picture{"99,99,999.99"};

} // namespace

std::vector<SmsLine> sms_list(db::Connection& db, const std::vector<OutstandingRow>& all,
                              const std::vector<OutstandingRow>& shown, const QString& text) {
    // Taken from all the rows and not the shown ones: a filter that leaves one of three parties
    // visible still takes the path by total rows.
    std::set<int> codes;
    for (const OutstandingRow& row : all)
        if (row.ledcode != 0)
            codes.insert(row.ledcode);
    std::map<int, Mobiles> mobiles;
    db.each<Mobiles>("SELECT ledcode, mobile1, mobile2 FROM led_dbf WHERE ledcode IN (?)",
                     {db::list(std::vector<int>(codes.begin(), codes.end()))},
                     [&](const Mobiles& party) { mobiles[party.ledcode] = party; });

    std::vector<SmsLine> lines;
    const auto remind = [&](int ledcode, Decimal amount) {
        const QString message = cut(text.trimmed() + " Amount " + amount_picture.trimmed(amount), 160);
        // A code that the query did not return gets an empty entry here, whose blank numbers add
        // no line.
        const Mobiles& party = mobiles[ledcode];
        for (const QString& mobile : {party.mobile1, party.mobile2})
            if (!is_blank(mobile))
                lines.push_back({cut(mobile.trimmed(), 11), message});
    };
    if (codes.size() == 1) {
        Decimal dues;
        for (const OutstandingRow& row : shown)
            dues += row.dues_amt;
        remind(*codes.begin(), dues);
        return lines;
    }
    for (const OutstandingRow& row : shown)
        if (row.kind == RowKind::Total)
            remind(row.ledcode, row.tot_dues);
    return lines;
}

} // namespace outstanding
