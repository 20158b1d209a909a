#pragma once

#include "core/decimal.h"
#include "core/text.h"
#include "session/codes.h"

#include <QDate>

#include <span>
#include <vector>

struct YearSettings;

/// Which batches an outgoing line takes its goods from. Nothing here touches the database.
namespace stock {

/// The kinds of outgoing line, as `c_order3.rec_type` holds them.
enum class DrawKind : char { Sale = 'S', Return = 'R', Transfer = 'T', Conversion = 'J', Breakage = 'B' };

/// `stk_ded_mth` of a company that keeps its stock by batch number and MRP.
inline constexpr int batch_wise_stock = -1;

/// A line that takes goods out of stock.
struct OutgoingLine {
    DrawKind rec_type = DrawKind::Sale;
    int rec_no = 0;
    int item_code = 0;
    QDate date = {};
    Decimal s_qnt = {}; ///< The quantity to find, free goods included: packs, or loose units when `retail`.
    QString batch = {}; ///< Without trailing blanks. Empty matches any batch.
    Decimal mrp = {};
    Decimal rate = {};
    int godown_no = 0; ///< 0 for any.
    bool retail = false;
    int boxsize = 1;
    SaleType sale_type = SaleType::Ordinary;
    int own_batch = 0; ///< The batch that a transfer made, and so cannot take from.
    /// The one batch that the line takes from, whatever it matches: that of the goods taken back which a
    /// conversion of a returned line takes apart. 0 for any.
    int only_batch = 0;
    /// The batch that the line takes from before any other, whatever it matches: the one that a line of self
    /// breakage names as the batch that it writes off. 0 for none.
    int first_batch = 0;
    /// The branch whose batches alone the line takes from, as a write-off of expired goods of an item kept by
    /// item takes them from its note's branch. 0 for any.
    int br_code = 0;
    /// Whether the last pass may take from batches received after the line's date.
    bool takes_later_receipts = true;
    /// The places that its draws are written with: a batch gives it no more than that many places can hold.
    int draw_places = 3;
    /// Printed prices that the line takes besides its own `mrp`: those of the further batches of its number
    /// that it drew on before their purchases gave them other prices (`keep_to_the_prices_drawn`).
    std::vector<Decimal> prices_drawn = {};

    int box() const { return boxsize == 0 ? 1 : boxsize; }
    /// Whether the line is waiting for the number of whichever batch it gets.
    bool is_estimate() const { return rec_type == DrawKind::Sale && same_as_stored(batch, u"ESTIMATE"); }
};

/// A batch that lines may draw on.
struct OpenBatch {
    int p_rec_no = 0;
    QDate received = {}; ///< None for opening stock, which comes before all else.
    QString batch = {};
    Decimal mrp = {};
    Decimal wh_sl_rate = {};
    int godown_no = 0;
    int boxsize = 1;     ///< Never 0.
    Decimal stock = {};  ///< Packs left.
    Decimal stock1 = {}; ///< Loose units left.
    /// Goods moved in from another godown, which are there only from the day of their transfer.
    bool is_moved_in = false;
    /// The branch that received it, as the stock statement places it; given only where a line of its item
    /// keeps to a branch (`OutgoingLine::br_code`).
    int br_code = 0;
};

/// Whether the line may take from the batch at all: its one batch where it names one, and a batch of its
/// branch where it keeps to one. A stored draw on any other is a misfit.
bool may_draw_on(const OutgoingLine& line, const OpenBatch& batch);

/// What the batch can give the line, in the units of the line.
Decimal can_give(const OpenBatch& batch, const OutgoingLine& line);
/// What a draw of the line may take from the batch, at the places of the line's draws: what the batch can
/// give, and for loose units of another box no more than takes the packs that it holds. Nothing where it
/// cannot give the least draw.
Decimal can_draw(const OpenBatch& batch, const OutgoingLine& line);
/// Whether a stored draw of the line fits the batch: what the draw takes off it is there.
bool holds_draw(const OpenBatch& batch, const OutgoingLine& line, Decimal quantity);
/// Takes a draw of the line off the batch, or gives it back when `quantity` is negative, as the triggers of
/// draws move a batch of the line's box: so the allocation and the check of stored draws leave it alike.
void take_draw(OpenBatch& batch, const OutgoingLine& line, Decimal quantity);
/// Puts what a transfer drew on a batch into the batch that it made, or takes it out when `packs` is
/// negative, as the triggers of its draws move it: a transfer counts whole packs.
void move_into(OpenBatch& arrival, Decimal packs);

/// What a line takes from one batch, in the units of the line.
struct Share {
    const OpenBatch* batch = nullptr;
    Decimal quantity;
};

/// The batches that a line got.
struct Allocation {
    std::vector<Share> shares;
    Decimal unmet; ///< What found no stock.

    /// The number that an estimate takes over once all of it found batches: that of the last batch that has
    /// one. Empty for none, and while part of the line still waits for a batch, so that it goes on waiting.
    QString estimate_batch_number() const;
};

/// First in, first out, from the closest match that the company's deduction method asks for to the loosest.
class Allocator {
public:
    Allocator(const YearSettings& settings, int godowns_in_use);

    /// Finds the line's quantity in its item's batches, which are in order of receipt, and lowers them.
    Allocation allocate(const OutgoingLine& line, std::span<OpenBatch* const> batches) const;

    /// Whether a step before the last two lets the line take from the batch, whatever its day: the steps by
    /// which the first two passes find goods, and by which the last one reaches the goods of later days
    /// before its loosest steps take any other.
    bool admits_before_the_loosest_steps(const OutgoingLine& line, const OpenBatch& batch) const;
    /// Whether a step before the last lets the line take from the batch: the last pass walks the goods of
    /// every day by its one step of godowns before its last step takes any batch.
    bool admits_before_the_last_step(const OutgoingLine& line, const OpenBatch& batch) const;
    /// Whether some step of the company's method lets the line take from the batch, on whatever day it came
    /// in. By batch number a line takes only batches of its own number, MRP and godown, so a stored draw on
    /// another is one that no rebuild would make, and a check takes it for a misfit.
    bool may_ever_take(const OutgoingLine& line, const OpenBatch& batch) const;
    /// Whether the line, by batch number where printed prices count, would take the batch but for its price:
    /// a batch of the number that the line names, and of its godown, whose price is another. False for a line
    /// that names no number, which takes only batches of its own price, and under any other method.
    bool takes_but_for_its_mrp(const OutgoingLine& line, const OpenBatch& batch) const;
    /// Whether lines keep to their batch numbers and printed prices: by batch number where prices count.
    bool keeps_numbers_and_prices() const { return method_ == batch_wise_stock && keeps_mrp_; }
    /// Whether the loosest steps may take a batch that no step before them would let the line take.
    bool may_draw_loosely() const;
    /// Whether every step before the last two weighs a line's rate against its batch's, so that a batch of
    /// the line's own number, MRP and godown may still be one that only the loosest steps let it take.
    bool closer_steps_weigh_rates() const;

private:
    bool meets(unsigned conditions, const OutgoingLine& line, const OpenBatch& batch) const;

    int method_;
    bool keeps_mrp_;
    bool matches_rate_;
    bool has_godowns_;
};

} // namespace stock
