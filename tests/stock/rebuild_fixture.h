#pragma once

#include "stock/stock_fixture.h"

namespace stock {

/// Reads stored figures as short texts.
class StoredStock : public StockFixture {
protected:
    /// Each row of a query whose one column is built with CONCAT_WS, without idle decimals.
    static QStringList rows_in(db::Connection& books, const std::string& columns, const std::string& from) {
        QStringList rows;
        for (const QString& row : books.all<QString>("SELECT CONCAT_WS('|', " + columns + ") FROM " + from)) {
            QStringList cells = row.split('|');
            for (QString& cell : cells)
                if (const auto number = Decimal::parse(cell.toStdString()); number && cell.contains('.'))
                    cell = number->text();
            rows << cells.join('|');
        }
        return rows;
    }
    QStringList rows(const std::string& columns, const std::string& from) {
        return rows_in(db, columns, from);
    }
    QString row(const std::string& columns, const std::string& from) { return rows(columns, from).join(' '); }

    /// "B1|10 B2|5": the batch numbers and quantities of a line's draws.
    QString draws(int line, char kind = 'S') {
        return row("COALESCE(p.batch, '-'), d.quantity",
                   "c_order3 d LEFT JOIN purch1 p USING (p_rec_no) WHERE d.rec_type = '" +
                       std::string(1, kind) + "' AND d.s_rec_no = " + std::to_string(line) +
                       " ORDER BY d.auto_id");
    }
    QString left(int batch) {
        return row("stock, stock1", "purch1 WHERE p_rec_no = " + std::to_string(batch));
    }
    QString of_item(int item, const std::string& columns = "stock_qnt, bstock_qnt") {
        return row(columns, "product1 WHERE item_code = " + std::to_string(item));
    }

    db::Connection& db = company.db();
};

} // namespace stock
