/*
 * Maps the window's argument and the stored option letters to typed values, and turns the marks of
 * the criteria lists into the codes that the build binds to its queries. Two kinds of tick matter:
 * `ticked` belongs to one entry, `code_ticked` to every entry of a code. `settle_salesmen`
 * rewrites the first and leaves the second, so `chosen_codes` can still read the salesmen
 * afterwards.
 */
#include "salesstmt/criteria.h"

namespace salesstmt {
namespace {

struct ModeText {
    Mode mode;
    const char* prog_name;
    const char* heading;
};

constexpr ModeText mode_texts[] = {
    {Mode::Sale, "Product Sale Statement", "Product Sale Statement"},
    {Mode::Agent, "Agent Sale Statement", "Agent Sale Statement"},
    {Mode::CustomerBreakage, "Cust.Breakage Statement", "Product Damage Received Statement"},
    {Mode::Purchase, "Product Pur.Statement", "Product Purchase Statement"},
    {Mode::Order, "Product Order Report", "Customer Order"},
};

// The fallback is by position: the order row must stay fifth in `mode_texts`, or an unlisted mode
// takes another mode's texts.
const ModeText& text_of(Mode mode) {
    for (const ModeText& text : mode_texts)
        if (text.mode == mode)
            return text;
    return mode_texts[4];
}

} // namespace

// The whole trimmed text must be the letter: " s " gives sales, while "SALE" matches nothing and
// gives orders.
Mode mode_of(const QString& argument) {
    const QString letter = argument.trimmed().toUpper();
    for (const ModeText& text : mode_texts)
        if (letter == QChar(static_cast<char>(text.mode)))
            return text.mode;
    return Mode::Order;
}

QString prog_name(Mode mode) { return text_of(mode).prog_name; }

QString criteria_heading(Mode mode) { return text_of(mode).heading; }

QString tran_word(Mode mode, const YearSettings& settings) {
    switch (mode) {
    case Mode::Sale:
    case Mode::Agent: return "Sale";
    case Mode::Purchase: return "Purchase";
    case Mode::Order: return "Order";
    case Mode::CustomerBreakage: return settings.ask.brk_exp_name.trimmed();
    }
    return {};
}

// The position is the key, so `text()` must write in this same order. "YNY" turns on returns and
// nil sale; the two missing letters read as off, as does a small 'y'.
Options Options::from_text(const QString& text) {
    const auto on = [&](int position) { return text.size() > position && text[position] == 'Y'; };
    return {.with_return = on(0),
            .without_tax = on(1),
            .with_nil = on(2),
            .with_self_break = on(3),
            .with_cust_brk_return = on(4)};
}

QString Options::text() const {
    QString letters;
    for (bool on : {with_return, without_tax, with_nil, with_self_break, with_cust_brk_return})
        letters += on ? 'Y' : 'N';
    return letters;
}

// Each bound falls back on its own: with no start and an end of 30 June, the period runs from the
// first day of the year to 30 June.
Period Criteria::period(const YearSettings& settings) const {
    const Period year = settings.period();
    return {from.isValid() ? from : year.from, to.isValid() ? to : year.to};
}

ChosenCodes chosen_codes(const Criteria& criteria, bool products_restricted) {
    ChosenCodes codes;
    if (criteria.products.any_ticked())
        codes.products = criteria.products.ticked_codes();
    else if (products_restricted) {
        // An alias repeats its item's code, so each code is taken once. A narrowed list without
        // rows gives an empty set, which is not the same as none.
        std::vector<int> listed;
        for (const ProductEntry& row : criteria.products.rows)
            if (std::find(listed.begin(), listed.end(), row.item_code) == listed.end())
                listed.push_back(row.item_code);
        codes.products = std::move(listed);
    }

    // All parties count when none is ticked, or every entry is.
    const auto& parties = criteria.parties.rows;
    const bool all_parties =
        !criteria.parties.any_ticked() ||
        std::all_of(parties.begin(), parties.end(), [](const PartyEntry& row) { return row.marks.ticked; });
    if (!all_parties)
        codes.parties = criteria.parties.ticked_codes();
    else if (criteria.areas.any_ticked()) {
        // With areas ticked, the parties in the list stand for the choice, even though no party
        // was picked out by itself.
        std::vector<int> listed;
        for (const PartyEntry& row : parties)
            if (std::find(listed.begin(), listed.end(), row.ledcode) == listed.end())
                listed.push_back(row.ledcode);
        codes.parties = std::move(listed);
    }

    // Whether every salesman counts is settled by `settle_salesmen`; the queries read the ticked codes.
    codes.salesmen = criteria.salesmen.ticked_codes();
    return codes;
}

// Call it once per Continue: after a partial choice the ticks are gone, and a second call would
// copy their absence over the confirmations.
bool settle_salesmen(PickList<SalesmanEntry>& salesmen, Mode mode, const YearSettings& settings) {
    auto& rows = salesmen.rows;
    const auto counted =
        std::count_if(rows.begin(), rows.end(), [](const SalesmanEntry& row) { return row.marks.counted(); });
    // A salesman confirmed and then unticked still counts, yet names no salesman to take: then all count too,
    // rather than none.
    const bool all =
        counted == 0 || counted == static_cast<long>(rows.size()) || salesmen.ticked_codes().empty();
    if (all)
        for (SalesmanEntry& row : rows)
            row.marks.confirmed = true;
    else
        for (SalesmanEntry& row : rows) {
            // The copy must come before the clearing. With 2 of 5 entries ticked, those 2 end
            // confirmed and none ticked.
            row.marks.confirmed = row.marks.ticked;
            row.marks.ticked = false;
        }
    // Sales answer true whenever the company does not ask for the salesman, whatever was ticked;
    // the marks are settled all the same.
    return all || (mode == Mode::Sale && settings.ask.ask_mr_name != 'Y');
}

} // namespace salesstmt
