/*
 * Gathers dispatches into one entry per form and lays the result out as a sheet. A single pass
 * over the dispatches adds each row to the form with its book and serial, while a second map under
 * the same key notes which forms had a dispatch in the period. Forms without one are dropped at
 * the end and the rest are sorted by number.
 */
#include "reports/dispatch_forms/form_d8.h"

#include "core/text.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "platform/workbook.h"

#include <algorithm>
#include <map>

namespace reports {

namespace {

struct Dispatch {
    QString book_no, sl_no, no_of_case, tr_date, date, bill_no, city_name;
    int has_sale = 0;
    Decimal total;
};
DB_ROW(Dispatch, book_no, sl_no, no_of_case, tr_date, date, bill_no, city_name, has_sale, total)

} // namespace

std::vector<DispatchForm> form_d8_statement(db::Connection& db, Period period) {
    const db::Snapshot snapshot(db);
    std::map<std::pair<QString, QString>, DispatchForm> forms;
    std::map<std::pair<QString, QString>, bool> in_period;
    db.each<Dispatch>(
        "SELECT d.book_no, d.sl_no, d.no_of_case, d.tr_date, COALESCE(o.date, '') AS date, "
        "COALESCE(o.bill_no, '') AS bill_no, COALESCE(c.city_name, '') AS city_name, o.order_no IS NOT NULL "
        "AS has_sale, COALESCE(o.total, 0) AS total FROM c_order2 d LEFT JOIN c_order o ON o.order_no = "
        "d.order_no LEFT JOIN led_dbf l ON l.ledcode = o.ledcode LEFT JOIN city c ON c.city_code = l.city_code "
        "WHERE d.book_no <> '' ORDER BY d.order_no",
        {}, [&](const Dispatch& row) {
            // Trimmed, so that numbers differing only in outer spaces fall on the same form.
            const std::pair key(row.book_no.trimmed(), row.sl_no.trimmed());
            DispatchForm& form = forms[key];
            form.bookno = key.first;
            form.sno = key.second;
            // Added before the date is tested, which is why cases outside the period count too.
            form.qty += leading_number(row.no_of_case);
            const QDate day = date_from_ymd((is_blank(row.tr_date) ? row.date : row.tr_date).toStdString());
            if (!day.isValid() || !period.contains(day))
                return;
            // Rows arrive by order_no, so the date kept is that of the lowest order number in the
            // period, not necessarily the earliest date.
            if (!in_period[key]) {
                in_period[key] = true;
                form.idate = day;
            }
            // A dispatch without a sale has put its form in the statement by now, but adds no
            // amount, bill or city.
            if (!row.has_sale)
                return;
            form.amount += row.total;
            // Bills 101 and 102 give "101,102"; what goes beyond 40 characters is cut off, though
            // its amount is still counted.
            form.bill_no =
                cut(form.bill_no + (form.bill_no.isEmpty() ? "" : ",") + row.bill_no.trimmed(), 40);
            if (!is_blank(row.city_name))
                form.dest = cut(row.city_name.trimmed(), 20);
        });
    std::vector<DispatchForm> statement;
    for (auto& [key, form] : forms)
        if (in_period[key])
            statement.push_back(std::move(form));
    // The map is in text order, where "10" comes before "9"; this puts 9 first. Forms with equal
    // numbers keep their text order.
    std::ranges::stable_sort(statement, {}, [](const DispatchForm& form) {
        return std::pair(leading_number(form.bookno), leading_number(form.sno));
    });
    return statement;
}

platform::Workbook form_d8_workbook(const std::vector<DispatchForm>& forms, Period period) {
    using platform::CellValue;
    using platform::text_format;
    platform::Workbook book{.title = "DVIII Statement",
                            .headings = {{dmy(period.from) + " - " + dmy(period.to), true}},
                            .merge_width = 9,
                            .title_row_height = 25.5};
    book.fill<DispatchForm>(
        forms,
        {{" Date ",
          [](const DispatchForm& form) -> CellValue {
              return form.idate.isValid() ? " " + dmy(form.idate) : QString(9, ' ');
          }},
         {"Book No.", &DispatchForm::bookno},
         {"S.No.", &DispatchForm::sno},
         {"Qnty.", [](const DispatchForm& form) -> CellValue { return form.qty.text(2); }, text_format},
         {"Amount", &DispatchForm::amount, platform::amount_format, platform::Total::Sum},
         {"Bill No.", &DispatchForm::bill_no},
         {"Destination", &DispatchForm::dest}});
    // A blank row stands between the column titles and the forms.
    book.rows.insert(book.rows.begin(), platform::SheetRow{});
    // One entry per column: four plain ones, then the look of the Amount total.
    book.total_looks = {
        {}, {}, {}, {}, {.bold = true, .right = true, .rule_above = true, .rule_colour = 0xA80000}};
    return book;
}

} // namespace reports
