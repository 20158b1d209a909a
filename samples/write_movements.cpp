#include "samples/writer.h"

namespace samples {

Saved Writer::transfer() {
    if (old_)
        store_.db().exec("DELETE FROM gud_tran WHERE tran_no = ?", {old_->key});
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
    return saved_;
}

Saved Writer::conversion() {
    if (old_)
        store_.db().exec("DELETE FROM conv_stk WHERE conv_id = ? AND etype <> 'R'", {old_->key});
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
    return saved_;
}

} // namespace samples
