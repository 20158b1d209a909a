#pragma once

#include "stock/rebuild/outgoing_lines.h"
#include "stock/rebuild/stored_batches.h"

/// The draws that a regeneration of all items finds stored, and which of them it can leave where they are.
namespace stock {

/// The step in which the old draws go.
inline constexpr char purging[] = "Removing Data From Tmp.Stock File";

/// Deletes the draws of these keys, a stretch at a time, showing how many are gone under `purging`.
void delete_draws(db::Connection& db, std::span<const int> keys, const Progress& progress = {});

/// What one draw of a line takes: from which batch, and how much.
struct Drawn {
    int p_rec_no = 0;
    Decimal quantity;

    bool operator==(const Drawn&) const = default;
};

/// A stored draw.
struct StoredDraw {
    int auto_id = 0;
    char rec_type = ' ';
    int s_rec_no = 0;
    int p_rec_no = 0;
    Decimal quantity;
    bool is_sale = false;   ///< As the server compares its kind with 'S'.
    bool is_marked = false; ///< For the online copy.
    bool is_kept = false;
    bool is_taken = false; ///< Its row is written over with a new draw.

    std::pair<char, int> line() const { return {rec_type, s_rec_no}; }
};
DB_ROW(StoredDraw, auto_id, rec_type, s_rec_no, p_rec_no, quantity, is_sale, is_marked)

/// Every stored draw, as it stands now where the read `locks`, which then holds each until the transaction
/// ends.
std::vector<StoredDraw> read_every_draw(db::Connection& db, bool locks);

/// Locks every stored draw, as `read_every_draw` does, without reading them.
void hold_every_draw(db::Connection& db);

/// What the choice of an earlier line's batches looks at, with its item, read alone for every such line of
/// the items.
struct LabelOfLine {
    int rec_no = 0;
    int item_code = 0;
    QDate date;
    QString batch;
    Decimal mrp;
    int godown_no = 0;
};
DB_ROW(LabelOfLine, rec_no, item_code, date, batch, mrp, godown_no)

/// The labels of the items' lines before a day, by kind.
using Labels = std::vector<std::pair<DrawKind, LabelOfLine>>;

/// Reads the labels of the items' lines before `from`.
Labels read_labels_before(db::Connection& db, const ListedItems& items, QDate from);

/// Puts draws in the order of their lines, and of their keys within a line, as the redraw walks them; labels
/// in the order of their lines. Quick where they stand so already.
void put_by_line(std::vector<StoredDraw>& draws);
void put_by_line(Labels& labels);

/// What a writer read, on a connection of its own, of what a redraw of some items from a day replays: every
/// draw and the items' sale lines from that day, which its transaction had locked, and the labels of their
/// lines before it, as committed; the draws and labels by line (`put_by_line`), so that the redraw need not
/// sort them.
struct ReadAhead {
    QDate from;
    AheadLines lines;
    Labels labels;
    bool lines_taken = false; ///< By a redraw.
    std::vector<StoredDraw> draws;
};

/// Every stored draw but those that stay whatever the replay gives: the draws of vehicle sales and of sales
/// whose line or bill is gone. A line whose draws come out of the replay as they are stored, in order, keeps
/// them under their keys, so that only the lines that changed are written: deleting and inserting every draw
/// of the year is most of the server's work otherwise.
class StoredDraws {
public:
    /// `lines` are all that the replay allocates.
    StoredDraws(db::Connection& db, const std::vector<ReplayedLine>& lines, const Progress& progress);
    /// For a regeneration of some items: `draws` are all those of their lines, which go unless they are kept.
    /// Every other draw stays as it is, and so do the marks of those kept, whose rows do not change. Where
    /// the reads `lock`, the highest key is read as it stands now and its end of the table held.
    StoredDraws(db::Connection& db, std::vector<StoredDraw> draws, bool locks, const Progress& progress);

    /// The line's stored draws, in the order of their keys.
    std::span<const StoredDraw> of_line(const LineKey& line) const;

    /// True when the line's draws are stored as `draws`, which then stay. A line is kept once at most.
    bool keep(const LineKey& line, std::span<const Drawn> draws);

    /// The keys of the line's stored draws that are not kept, in their order, whose rows its new draws or
    /// others are then written over: they no longer go.
    std::vector<int> take_rows(const LineKey& line);

    /// Deletes the draws that were neither kept nor taken, and takes from those that were kept the marks for
    /// the online copy, which a new row does not have. Gives the key above which new draws are numbered.
    int remove_rest();

private:
    /// Sets apart the sale draws whose lines were not replayed but which stay all the same.
    void set_apart_staying(const std::vector<StoredDraw>& unsure);

    db::Connection& db_;
    const Progress& progress_;
    std::vector<StoredDraw> draws_; ///< By line, and in the order of their keys within it.
    int last_staying_ = 0;
    bool is_whole_ = true; ///< Of all items, so that every draw is read and the online copy takes all anew.
    bool locks_ = false;
};

} // namespace stock
