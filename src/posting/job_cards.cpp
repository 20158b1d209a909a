/*
 * Reads the billed and delivered job cards and values them. `read_job_cards` attaches the lines
 * and settles whether each card's party has an account; `jcard_amt` then works from the card
 * alone, adding up labour, tax and round-off on the chosen discount base.
 */
#include "posting/job_cards.h"

#include "core/amounts.h"
#include "core/text.h"
#include "posting/amounts.h"

#include <unordered_map>
#include <unordered_set>

namespace posting {

// Skips the blank that marks a party and reads the number in the six characters after it. It means
// nothing for a cash customer's name, so callers ask `is_cash` first.
int JobCard::party() const {
    constexpr int code_width = 6;
    return leading_number(cname.mid(1, code_width)).to_int();
}

// For 118 with 9 of each tax and 10 per cent discount, `amount` gives 118 - 18 - 11.80 = 88.20,
// and `amount_less_tax_amt` gives 109 - 10.90 = 98.10, with the CGST still in it.
Decimal JobLine::labour(DiscountOn base) const {
    switch (base) {
    case DiscountOn::amount: return amt - tax_amt - cgst_amt - percent_in_paise(amt, discount);
    case DiscountOn::amount_less_tax_amt: return amt - tax_amt - percent_in_paise(amt - tax_amt, discount);
    }
    return {};
}

Decimal JobCard::labour(DiscountOn base) const {
    Decimal sum;
    for (const JobLine& line : lines)
        sum += line.labour(base);
    return sum;
}

std::vector<JobCard> read_job_cards(const Year& year) {
    auto cards = year.db.all<JobCard>(
        "SELECT jcid, jcno, jdate, del_date, lab_blno, cname, rounded, is_gst, gst "
        "FROM jcard WHERE lab_blno <> '' AND del_date IS NOT NULL ORDER BY del_date, jcid");
    if (cards.empty())
        return cards;
    std::unordered_map<int, std::vector<JobLine>> lines;
    year.db.each<JobLine>("SELECT jcid, amt, tax_amt, cgst_amt, discount FROM jcard_det", {},
                          [&](const JobLine& line) { lines[line.jcid].push_back(line); });
    std::vector<int> parties;
    for (JobCard& card : cards) {
        card.lines = std::move(lines[card.jcid]);
        // `of_no_account` is still false here, so `cname` alone decides, and an empty one counts
        // as a party's.
        if (!card.is_cash())
            parties.push_back(card.party());
    }
    // A card of a party that no account has is the till's, as a bill of such a code is.
    if (!parties.empty()) {
        const std::vector<int> held =
            year.db.all<int>("SELECT ledcode FROM led_dbf WHERE ledcode IN (?)", {db::list(parties)});
        const std::unordered_set<int> accounts(held.begin(), held.end());
        for (JobCard& card : cards)
            card.of_no_account = !card.is_cash() && !accounts.contains(card.party());
    }
    return cards;
}

JobCardValue jcard_amt(const JobCard& card, DiscountOn base) {
    JobCardValue value;
    value.xamt = card.labour(base);
    const bool labour_keeps_cgst = base == DiscountOn::amount_less_tax_amt;
    for (const JobLine& line : card.lines) {
        // CGST that the labour already holds must stay out of the tax, or the total would count it
        // twice. The line above comes to 88.20 + 18 = 106.20 or 98.10 + 9 = 107.10 before
        // round-off.
        value.xtax_amt += labour_keeps_cgst ? line.tax_amt : line.tax_amt + line.cgst_amt;
        value.cgst_amt += line.cgst_amt;
    }
    value.mrnd_amt = round_off(value.xamt + value.xtax_amt, card.rounded);
    value.mtotamt = value.xamt + value.xtax_amt + value.mrnd_amt;
    return value;
}

} // namespace posting
