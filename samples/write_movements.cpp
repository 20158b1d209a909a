#include "samples/writer.h"

namespace samples {

namespace {

/// The batches that lines of a godown move or a conversion made on `date` and that other lines drew on.
std::vector<int> drawn_on(db::Connection& db, const std::string& made_of_lines, const std::vector<int>& lines,
                          const QDate& date) {
    if (lines.empty())
        return {};
    return db.all<int>(
        "SELECT made FROM (" + made_of_lines +
            ") m WHERE EXISTS (SELECT 1 FROM c_order3 d WHERE d.p_rec_no = m.made) ORDER BY made",
        {db::list(lines), date});
}

/// Saved again on its day, a move or conversion makes its batches anew: the draws on each former batch go to
/// the new batch of the same item, number, MRP, godown and box where it holds them on both sides, as a
/// rebuild keeps a draw on goods that were there for it. A former batch whose draws find no such batch keeps
/// them, and its delete leaves them for the stock correction, which the books are then marked for.
void keep_draws_on_goods_made_again(db::Connection& db, const std::vector<int>& former,
                                    const std::vector<int>& made) {
    if (made.empty())
        return;
    for (const int old : former) {
        const std::optional<int> same = db.first<int>(
            "SELECT n.p_rec_no FROM purch1 o JOIN purch1 n ON n.item_code = o.item_code AND n.batch <=> o.batch "
            "AND n.mrp <=> o.mrp AND n.godown_no <=> o.godown_no AND n.boxsize <=> o.boxsize "
            "AND n.rec_type = o.rec_type WHERE o.p_rec_no = ? AND n.p_rec_no IN (?) ORDER BY n.p_rec_no LIMIT 1",
            {old, db::list(made)});
        if (!same)
            continue;
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE p_rec_no = ?", {*same, old});
        if (db.exists("SELECT 1 FROM purch1 WHERE p_rec_no = ? AND (stock < 0 OR stock1 < 0) UNION ALL "
                      "SELECT 1 FROM bpurch1 WHERE p_rec_no = ? AND (stock < 0 OR stock1 < 0)",
                      {*same, *same}))
            db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE p_rec_no = ?", {old, *same});
    }
}

} // namespace

Saved Writer::transfer() {
    db::Connection& db = store_.db();
    std::vector<int> former_lines;
    std::vector<int> former;
    if (old_) {
        // The former lines give back what they drew before the new ones draw, and go once the draws on the
        // batches that they made have found the new ones.
        former_lines = db.all<int>("SELECT t_rec_no FROM gud_tran WHERE tran_no = ?", {old_->key});
        former = drawn_on(db,
                          "SELECT n_p_rec_no AS made FROM gud_tran WHERE t_rec_no IN (?) AND tran_date = ? "
                          "AND n_p_rec_no > 0",
                          former_lines, document_.date);
        if (!former_lines.empty())
            db.exec("DELETE d FROM c_order3 d JOIN gud_tran t ON d.rec_type = t.tran_type "
                    "AND d.s_rec_no = t.t_rec_no WHERE t.t_rec_no IN (?)",
                    {db::list(former_lines)});
    }
    saved_.key = old_ ? old_->key : store_.next_number("tran_no", "gud_tran");
    for (const Valued& valued : lines_) {
        const Line& line = valued.line;
        const Allocation allocation = allocate(valued);
        const Batch& source = allocation.first;
        const Decimal value = (line.quantity * source.flat_rate).round(2);
        // The goods moved stay on the side of the batch that they left, as a billed bill's pick list and the
        // twins of every other batch keep them.
        const bool billed = source.p_rec_no != 0 ? store_.is_billed(source.p_rec_no) : document_.billed;
        const int arrived = write_batch(batch_columns(valued, source.pno, 'T')
                                            .set_all(label_of(line, source))
                                            .set_all({{"godown_no", document_.other},
                                                      {"pur_price", value},
                                                      {"flat_rate", source.flat_rate.text(7)},
                                                      {"wh_sl_rate", source.wh_sl_rate},
                                                      {"gst", source.gst}}),
                                        0, true, billed);
        Fields row{{"tran_no", saved_.key},     {"tran_date", document_.date}, {"tran_type", 'T'},
                   {"item_code", line.item},    {"batch", source.batch},       {"mrp", source.mrp},
                   {"quantity", line.quantity}, {"sale_price", value},         {"from_cd", source.godown_no},
                   {"to_cd", document_.other},  {"n_p_rec_no", arrived},       {"br_code", document_.branch}};
        saved_.lines.push_back(
            store_.add(tables::transfers, row.set_all(document_.overrides).set_all(line.overrides)));
        write_draws('T', saved_.lines.back(), valued, allocation);
    }
    if (!former_lines.empty()) {
        keep_draws_on_goods_made_again(db, former, saved_.batches);
        db.exec("DELETE FROM gud_tran WHERE t_rec_no IN (?)", {db::list(former_lines)});
    }
    return saved_;
}

Saved Writer::conversion() {
    db::Connection& db = store_.db();
    std::vector<int> former_lines;
    std::vector<int> former;
    if (old_) {
        // As a move saved again: what the former lines took apart comes back before the new lines draw.
        former_lines =
            db.all<int>("SELECT c_rec_no FROM conv_stk WHERE conv_id = ? AND etype <> 'R'", {old_->key});
        former = drawn_on(db,
                          "SELECT p_rec_no AS made FROM conv_stk WHERE c_rec_no IN (?) AND date = ? "
                          "AND nature = 'I' AND p_rec_no > 0",
                          former_lines, document_.date);
        if (!former_lines.empty())
            db.exec(
                "DELETE d FROM c_order3 d JOIN conv_stk c ON d.rec_type = 'J' AND d.s_rec_no = c.c_rec_no "
                "WHERE c.c_rec_no IN (?) AND c.nature <> 'I'",
                {db::list(former_lines)});
    }
    saved_.key = old_ ? old_->key : store_.next_number("conv_id", "conv_stk");
    for (const Valued& valued : lines_) {
        const Line& line = valued.line;
        Fields row{
            {"conv_id", saved_.key},
            {"doc_no", saved_.key},
            {"date", document_.date},
            {"nature", line.produced ? 'I' : 'O'},
            {"item_code", line.item},
            {"quantity", line.quantity},
            {"amount", valued.value.goods},
            // The goods made have a twin on side B whatever the conversion, as the saving of the
            // goods made from a return gives them one.
            {"p_rec_no", line.produced ? write_batch(batch_columns(valued, 0, 'J'), 0, true, true) : 0},
            {"br_code", document_.branch}};
        saved_.lines.push_back(
            store_.add(tables::conversions, row.set_all(document_.overrides).set_all(line.overrides)));
        if (!line.produced)
            write_draws('J', saved_.lines.back(), valued, allocate(valued));
    }
    if (!former_lines.empty()) {
        keep_draws_on_goods_made_again(db, former, saved_.batches);
        db.exec("DELETE FROM conv_stk WHERE c_rec_no IN (?)", {db::list(former_lines)});
    }
    return saved_;
}

} // namespace samples
