#pragma once

#include "db/error.h"
#include "salesstmt/build.h"
#include "salesstmt/criteria_lists.h"
#include "samples/books.h"
#include "session/report_columns.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace salesstmt {

/// A company with a maker, two items, a customer, a supplier and a salesman, and the criteria of any mode
/// over its lists as the window first shows them.
class StatementFixture : public testing::Test {
protected:
    Criteria criteria_of(Mode mode) {
        const Year year = company.year();
        Criteria criteria;
        criteria.mode = mode;
        criteria.areas.rows = area_list(company.db());
        criteria.parties.rows = party_list(company.db(), mode, year.settings);
        criteria.companies.rows = company_list(company.db());
        criteria.products.rows = product_list(company.db(), year.settings);
        criteria.salesmen.rows = mr_list(company.db());
        return criteria;
    }
    Statement build(const Criteria& criteria, ListState lists = {}) {
        return build_statement(company.year(side), criteria, lists);
    }
    /// Ticks every entry of the code, as a click on each of its rows would.
    template <class Entry>
    static void tick(PickList<Entry>& list, int code) {
        for (std::size_t index = 0; index < list.rows.size(); ++index)
            if (list.rows[index].code() == code)
                list.set_tick(index, true);
    }
    /// Ticks the first entry of the code, as a click would.
    template <class Entry>
    static void tick_one(PickList<Entry>& list, int code) {
        for (std::size_t index = 0; index < list.rows.size(); ++index)
            if (list.rows[index].code() == code)
                return list.set_tick(index, true);
    }
    void run(const std::string& sql) { company.db().exec(sql); }

    /// The rows of one item.
    static std::vector<const DetailRow*> lines_of(const Statement& statement, int item) {
        std::vector<const DetailRow*> lines;
        for (const DetailRow& row : statement.tsldtl)
            if (row.item_code == item)
                lines.push_back(&row);
        return lines;
    }
    static const ProductRow* product(const Statement& statement, int item) {
        for (const ProductRow& row : statement.tprsmr)
            if (row.item_code == item)
                return &row;
        return nullptr;
    }

    TestCompany company;
    samples::Books books{company.db()};
    Side side = Side::A;
    const int city = books.city("Kollam");
    const int party = books.customer("Asha Medicals", {{"city_code", city}, {"address1", "Main Road"}});
    const int supplier = books.supplier("Veda Labs");
    const int maker = books.company("Veda", {{"packsize", "VDA"}});
    const int zinc = books.item("Zinc", {{"under", maker}, {"packsize", "10S"}, {"boxsize", 10}});
    const int iron = books.item("Iron", {{"under", maker}, {"packsize", "1X30"}});
    const int salesman = books.salesman("Ravi");
};

} // namespace salesstmt
