#include "stock/rebuild/allocation.h"

#include "session/year.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace stock {
namespace {

/// What a step asks of a batch.
enum Condition : unsigned {
    any = 0,
    batch_no = 1,
    mrp_rounded = 2,
    mrp_exact = 4,
    rate = 8,
    mrp_or_rate = 16,
    godown = 32,
    skip = 64,
};

/// The steps of a deduction method. The first pass has a stricter first step of its own.
struct Method {
    unsigned opening_step;
    std::array<unsigned, 6> steps;
};

constexpr unsigned same_batch = batch_no | godown;
constexpr unsigned same_label = same_batch | mrp_rounded;
constexpr unsigned same_price = mrp_or_rate | godown;
constexpr unsigned same_rates = mrp_rounded | rate | godown;

constexpr Method batch_wise{same_label | rate, {same_label, same_label, skip, skip, skip, skip}};
constexpr Method batch_wise_break_up{any, {any, same_label, skip, skip, skip, skip}};
/// The goods that a conversion takes apart name no batch and no printed price of their own: held to its
/// price alone, a conversion would find no batch where none of its item has that price, and the goods taken
/// apart would stay in stock beside the goods made of them. Where the batches of its price lack them, it
/// takes them from any batch of its item, as it takes any number.
constexpr Method batch_wise_conversion{same_label | rate,
                                       {same_label, same_label, same_batch, skip, skip, skip}};
constexpr Method unknown_method{skip, {skip, skip, skip, skip, godown, any}};
/// By `stk_ded_mth`.
constexpr Method methods[] = {
    {same_label | rate, {same_rates, skip, skip, skip, godown, any}},
    {same_label | rate, {same_rates, same_label, same_batch, same_price, godown, any}},
    {same_batch | mrp_exact, {mrp_exact | godown, same_label, same_batch, same_price, godown, any}},
    {same_batch, {same_batch, same_batch, same_batch, same_price, godown, any}},
    {same_price, {same_price, same_price, same_price, same_price, godown, any}},
    {godown, {godown, godown, godown, godown, godown, any}},
    {any, {any, any, any, any, any, any}},
};

struct Pass {
    bool is_opening;
    std::size_t steps;
    bool sees_later_receipts;
};

constexpr Pass passes[] = {{true, 2, false}, {false, 4, false}, {false, 6, true}};

const Method& method_for(int stk_ded_mth, const OutgoingLine& line) {
    if (stk_ded_mth == batch_wise_stock)
        return line.sale_type == SaleType::BreakUp     ? batch_wise_break_up
               : line.rec_type == DrawKind::Conversion ? batch_wise_conversion
                                                       : batch_wise;
    return stk_ded_mth >= 0 && stk_ded_mth < std::ssize(methods) ? methods[stk_ded_mth] : unknown_method;
}

/// The least that a draw written with these places can take.
Decimal least_draw(int places) {
    static const Decimal steps[] = {1, 0.1_d, 0.01_d, 0.001_d, 0.0001_d};
    return steps[std::clamp(places, 0, static_cast<int>(std::size(steps)) - 1)];
}

/// How far, in packs, a batch's packs and its loose units may stand apart by the roundings of loose draws.
const Decimal rounding = 0.01_d;

/// A batch's loose units are counted to the unit, while its packs fall by each draw of loose units rounded to
/// three places, and so can end up to half a thousandth a draw below what those units make. A line of packs
/// gets the packs that the loose units show, so that it fits alike before or after them; the batch's packs
/// may then end a rounding below nothing, as a batch's last loose units leave them. Packs further below their
/// loose units are not a rounding, and the packs count.
Decimal packs_held(const OpenBatch& batch) {
    if (batch.boxsize <= 1)
        return batch.stock;
    const Decimal by_units = batch.stock1 / batch.boxsize;
    return by_units > batch.stock && by_units - batch.stock < rounding ? by_units : batch.stock;
}

/// Takes what the batch has of the unmet quantity; true when that was all of it. The batch gives only what
/// the places of the line's draws can hold, so that no draw is written larger than what its batch holds.
bool draw(OpenBatch& batch, const OutgoingLine& line, Allocation& allocation) {
    const Decimal at_hand = can_draw(batch, line);
    if (at_hand <= 0)
        return false;
    const bool covers = at_hand >= allocation.unmet;
    const Decimal taken = covers ? allocation.unmet : at_hand;
    allocation.shares.push_back({&batch, taken});
    allocation.unmet -= taken;
    take_draw(batch, line, taken);
    return covers;
}

} // namespace

bool may_draw_on(const OutgoingLine& line, const OpenBatch& batch) {
    return (line.only_batch == 0 || batch.p_rec_no == line.only_batch) &&
           (line.br_code == 0 || batch.br_code == line.br_code);
}

/// Loose units of different boxes compare through packs, so that only the packs left count there.
Decimal can_give(const OpenBatch& batch, const OutgoingLine& line) {
    if (line.retail)
        return batch.boxsize != line.box() ? packs_held(batch) * line.box() : batch.stock1;
    return packs_held(batch);
}

Decimal can_draw(const OpenBatch& batch, const OutgoingLine& line) {
    Decimal at_hand = can_give(batch, line).trunc(line.draw_places);
    // Loose units of another box take their packs rounded at three places, which may come to more than the
    // packs that the units were reckoned from; and a draw that takes none of its packs takes nothing.
    if (line.retail && batch.boxsize != line.box()) {
        const auto packs = [&] { return (at_hand / line.box()).round(3); };
        const Decimal held = packs_held(batch);
        while (at_hand > 0 && packs() > held)
            at_hand -= least_draw(line.draw_places);
        if (packs() <= 0)
            return 0;
    }
    return std::max(at_hand, Decimal{});
}

/// Loose units take their packs at three places, so a draw of them also fits where those rounded packs are
/// there: between different boxes the packs are all that count, and in the batch's own box its loose units
/// may fall short of the draw by no more than the rounding by which they stand apart from its packs.
bool holds_draw(const OpenBatch& batch, const OutgoingLine& line, Decimal quantity) {
    constexpr int pack_places = 3;
    if (can_give(batch, line) >= quantity)
        return true;
    if (!line.retail || (quantity / line.box()).round(pack_places) > packs_held(batch))
        return false;
    return batch.boxsize != line.box() || quantity - batch.stock1 < rounding * batch.boxsize;
}

/// Loose units come out of the packs at three places, as the triggers take them out and give them back. A
/// batch counts its loose units by its own box, so packs taken from it take that many loose units each,
/// whatever the line's box: its packs and loose units stay one figure, and a later line fits alike by either.
void take_draw(OpenBatch& batch, const OutgoingLine& line, Decimal quantity) {
    constexpr int pack_places = 3, stored_places = 4;
    const Decimal packs = line.retail ? (quantity / line.box()).round(pack_places) : quantity;
    const Decimal units = line.retail ? quantity * batch.boxsize / line.box() : quantity * batch.boxsize;
    batch.stock -= packs;
    batch.stock1 -= units.round(stored_places);
}

void move_into(OpenBatch& arrival, Decimal packs) {
    arrival.stock += packs;
    arrival.stock1 += packs * arrival.boxsize;
}

QString Allocation::estimate_batch_number() const {
    if (unmet > 0)
        return {};
    for (const Share& share : shares | std::views::reverse)
        if (!share.batch->batch.isEmpty())
            return share.batch->batch;
    return {};
}

Allocator::Allocator(const YearSettings& settings, int godowns_in_use)
    : method_(settings.ac.stk_ded_mth), keeps_mrp_(settings.ask.ask_mrp == 'Y'),
      matches_rate_(settings.inf.sl_rt_cont != 'R'), has_godowns_(godowns_in_use > 1) {}

Allocation Allocator::allocate(const OutgoingLine& line, std::span<OpenBatch* const> batches) const {
    const Method& method = method_for(method_, line);
    const Decimal least = least_draw(line.draw_places);
    Allocation allocation{{}, line.s_qnt.round(line.draw_places)};
    const auto may_draw = [&](const OpenBatch& batch) {
        return can_give(batch, line) >= least && batch.p_rec_no != line.own_batch && may_draw_on(line, batch);
    };
    // A batch that the line names as its first it takes from before any other, on whatever day it came in.
    if (line.first_batch != 0)
        for (OpenBatch* batch : batches)
            if (batch->p_rec_no == line.first_batch && !(batch->is_moved_in && batch->received > line.date) &&
                may_draw(*batch) && draw(*batch, line, allocation))
                return allocation;
    for (const Pass& pass : passes) {
        for (std::size_t step = 0; step < pass.steps; ++step) {
            const unsigned conditions =
                pass.is_opening && step == 0 ? method.opening_step : method.steps[step];
            if (conditions == skip)
                continue;
            for (OpenBatch* batch : batches) {
                const bool is_later = batch->received > line.date;
                if (!(pass.sees_later_receipts && line.takes_later_receipts) && is_later)
                    break;
                if (batch->is_moved_in && is_later)
                    continue;
                const bool may_take = line.only_batch != 0 || meets(conditions, line, *batch);
                if (may_take && may_draw(*batch) && draw(*batch, line, allocation))
                    return allocation;
            }
        }
    }
    return allocation;
}

bool Allocator::admits_before_the_loosest_steps(const OutgoingLine& line, const OpenBatch& batch) const {
    const Method& method = method_for(method_, line);
    constexpr std::size_t closer_steps = 4;
    return std::ranges::any_of(method.steps | std::views::take(closer_steps),
                               [&](unsigned step) { return step != skip && meets(step, line, batch); });
}

bool Allocator::admits_before_the_last_step(const OutgoingLine& line, const OpenBatch& batch) const {
    const Method& method = method_for(method_, line);
    return std::ranges::any_of(method.steps | std::views::take(method.steps.size() - 1),
                               [&](unsigned step) { return step != skip && meets(step, line, batch); });
}

bool Allocator::may_ever_take(const OutgoingLine& line, const OpenBatch& batch) const {
    if (line.only_batch != 0 || (line.first_batch != 0 && batch.p_rec_no == line.first_batch))
        return true;
    const Method& method = method_for(method_, line);
    const auto admits = [&](unsigned step) { return step != skip && meets(step, line, batch); };
    return admits(method.opening_step) || std::ranges::any_of(method.steps, admits);
}

bool Allocator::takes_but_for_its_mrp(const OutgoingLine& line, const OpenBatch& batch) const {
    return keeps_numbers_and_prices() && line.sale_type != SaleType::BreakUp &&
           line.rec_type != DrawKind::Conversion && !line.batch.isEmpty() &&
           batch.mrp.round(2) != line.mrp.round(2) && meets(same_batch, line, batch);
}

bool Allocator::may_draw_loosely() const {
    // By batch number a line never leaves its batch, and where every step admits any batch of a godown, only
    // godowns can set the loosest steps apart.
    constexpr int any_batch = 6, godowns_alone = 5;
    return method_ != batch_wise_stock && method_ != any_batch && (method_ != godowns_alone || has_godowns_);
}

bool Allocator::closer_steps_weigh_rates() const {
    const Method& method = method_for(method_, {});
    constexpr std::size_t closer_steps = 4;
    const unsigned rates = (matches_rate_ ? unsigned{rate} : 0u) | (keeps_mrp_ ? 0u : unsigned{mrp_or_rate});
    return rates != 0 &&
           std::ranges::all_of(method.steps | std::views::take(closer_steps),
                               [&](unsigned step) { return step == skip || (step & rates) != 0; });
}

bool Allocator::meets(unsigned conditions, const OutgoingLine& line, const OpenBatch& batch) const {
    const auto asks = [&](Condition condition) { return (conditions & condition) != 0; };
    // A price differs where it is none of those that the line takes.
    const auto differs_from_all = [&](const auto& differs) {
        return differs(line.mrp) && std::ranges::all_of(line.prices_drawn, differs);
    };
    const auto mrp_differs = [&] {
        return differs_from_all([&](const Decimal& mrp) { return batch.mrp != mrp; });
    };
    const auto rate_differs = [&] { return batch.wh_sl_rate != line.rate; };
    // The batch number, the dearest to compare, is weighed last.
    return !(asks(godown) && has_godowns_ && line.godown_no != 0 && batch.godown_no != line.godown_no) &&
           !(asks(rate) && matches_rate_ && !line.retail && rate_differs()) &&
           !(asks(mrp_exact) && keeps_mrp_ && mrp_differs()) &&
           !(asks(mrp_or_rate) && (keeps_mrp_ ? mrp_differs() : rate_differs())) &&
           !(asks(mrp_rounded) && keeps_mrp_ &&
             differs_from_all([&](const Decimal& mrp) { return batch.mrp.round(2) != mrp.round(2); })) &&
           !(asks(batch_no) && !line.batch.isEmpty() && !same_as_stored(batch.batch, line.batch));
}

} // namespace stock
