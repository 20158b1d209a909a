#pragma once

#include "samples/books.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace stock {

/// A company with one maker and one of its items, and the statement of June.
class StockFixture : public testing::Test {
protected:
    /// A batch bought on credit at `rate`, without tax; gives its key.
    int buy(int item, const char* date, Decimal quantity, Decimal rate, const QString& batch = "B1",
            const QString& expiry = "122027") {
        return books.purchase(supplier, date)
            .line(item, quantity, rate)
            .batch(batch, expiry, 50)
            .save()
            .lines[0];
    }
    samples::Entry sale(int item, const char* date, Decimal quantity, Decimal rate = 30) {
        return books.sale(party, date).line(item, quantity, rate);
    }

    /// Sales that found no batch move the stock in the reports.
    void counting_sales_without_a_batch() { company.db().exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'"); }

    const StatementOptions& of_everything() {
        options.companies = all_companies(company.db());
        return options;
    }
    Statement statement(Side side = Side::A) { return stock_statement(company.year(side), of_everything()); }

    /// A batch's row; an empty one when it is not in the statement.
    BatchRow batch(int p_rec_no, Side side = Side::A) {
        for (const BatchRow& row : batch_stock(company.year(side), of_everything()))
            if (row.p_rec_no == p_rec_no)
                return row;
        return {};
    }
    /// The first item row of an item.
    StatementRow item_row(int item) {
        for (const StatementRow& row : statement().items)
            if (row.item_code == item)
                return row;
        return {};
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int party = books.customer("Asha Medicals");
    const int supplier = books.supplier("Veda Labs");
    const int maker = books.company("Veda");
    const int zinc = books.item("Zinc", {{"under", maker}});
    StatementOptions options{.period = {day("2025-06-01"), day("2025-06-30")}};
};

} // namespace stock
