#pragma once

#include "samples/audit.h"

namespace transfer {

/// What the batch-wise stock table holds, by item, batch number and MRP: received, gone out and the rate.
/// Its rows are known by their label, since a rebuild numbers them afresh.
inline samples::Figures batch_wise_figures(db::Connection& db) {
    samples::Figures figures;
    for (const QString& row :
         db.all<QString>("SELECT CONCAT_WS('|', item_code, batch, mrp, rcvd_qnt, sale_qnt, wh_sl_rate) "
                         "FROM batch_stock")) {
        const QStringList cells = row.split('|');
        const std::string label = "batch_stock " + cells.mid(0, 3).join(' ').toStdString();
        std::string& held = figures[label];
        held += (held.empty() ? "" : ", ") + cells.mid(3).join(' ').toStdString();
    }
    return figures;
}

} // namespace transfer
