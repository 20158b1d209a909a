#include "admin/next_year.h"
#include "db/schema.h"
#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "platform/printout.h"
#include "samples/audit.h"
#include "samples/company/sample_company.h"
#include "samples/random_run.h"
#include "stock/batch_figures.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/build.h"
#include "stockreports/goods_ledger/ledger_fixture.h"
#include "stockreports/goods_ledger/random_books.h"
#include "stockreports/goods_ledger/rare_books.h"
#include "stockreports/goods_ledger/registers.h"
#include "stockreports/goods_ledger/run.h"
#include "stockreports/goods_ledger/transit_books.h"
#include "support/scripted_prompter.h"
#include "support/test_server.h"

#include <cstdlib>
#include <map>
#include <set>
#include <span>

namespace goods_ledger {
namespace {

// A figure of stock is the same whichever report reaches it. A ledger filtered from a day opens at the
// balance that its own unfiltered rows reach the day before and closes where they close; the stock register
// of the same rows and the stock statement of the same period stand at the same figures; and a party's report
// counts each of its documents as the ledger's rows of that party count it, on the days they stand. The free
// goods ledgers follow the same rules over the free goods alone: a company's run lists an item's free goods
// as the item's own run does, its company free ledger sums what those rows count, and a row's value is the
// share of its line that its free goods carry, the same on every unit.

/// Quantities are rounded to three places on each row; the sums of many rows of loose units may part by that.
bool near(Decimal a, Decimal b) { return (a - b).abs() <= Decimal("0.02"); }

Decimal moved(const Movement& row) { return row.pur_qty - row.iss_qty; }

/// The days of a document's rows, as a fault names them.
std::string days_of(const std::set<QDate>& days) {
    std::string said;
    for (const QDate& day : days)
        said += (said.empty() ? "" : ", ") + day.toString(Qt::ISODate).toStdString();
    return said;
}

const char* unit_name(QuantityOn unit) {
    switch (unit) {
    case QuantityOn::Primary: return "primary";
    case QuantityOn::Secondary: return "secondary";
    case QuantityOn::FixedSecondary: return "fixed";
    case QuantityOn::Third: return "third";
    }
    return "";
}

/// Works the rules over one year's books and lists every place where they fail.
class Agreement {
public:
    Agreement(const Year& year, std::vector<QDate> froms) : year_(year), froms_(std::move(froms)) {}

    /// The ledger of one request, whole and from each day, with its register and, in packs, the statement.
    void check_ledger(const Request& request) {
        const std::vector<Movement>& rows = rows_of(request);
        if (rows.empty())
            return;
        const std::string name = label(request);
        std::vector<Movement> whole = rows;
        ledger_filter(year_, request, false, {}, whole, &rows);
        const Totals all = get_bal(whole);
        Decimal carried;
        for (const Movement& row : rows)
            if (!row.tdate.isValid() && row.counts())
                carried += moved(row);
        expect(all.opening, carried, name + " opens the year at its carried rows");

        // The register of the goods ledger's items as its own window runs it, from rows built for it.
        std::vector<Movement> register_rows = rows;
        Request of_register = request;
        of_register.type = ReportType::StockRegister;
        const std::vector<RegisterRow> days =
            request.type == ReportType::GoodsLedger
                ? run_report(year_, of_register, {.item_code = request.code}, 3).registers
                : stock_register(year_, register_rows);
        const auto last_day =
            std::find_if(days.rbegin(), days.rend(), [](const RegisterRow& day) { return day.show_date; });
        if (last_day != days.rend())
            expect(last_day->closing, all.balance, name + " register closes with the ledger");

        for (const QDate from : froms_) {
            const std::string at = name + " from " + from.toString(Qt::ISODate).toStdString();
            Decimal before;
            for (const Movement& row : whole)
                if (row.counts() && (!row.tdate.isValid() || row.tdate < from))
                    before += moved(row);
            const Filter filter{.from = from};
            std::vector<Movement> filtered = rows;
            ledger_filter(year_, request, false, filter, filtered, &rows);
            const Totals part = get_bal(
                filtered, [&](const Movement& row) { return passes(row, filter, year_.settings.period()); });
            expect(part.opening, before, at + " opens at the balance of the day before");
            expect(part.balance, all.balance, at + " closes with the whole ledger");
            const auto day_row = std::ranges::find_if(
                days, [&](const RegisterRow& day) { return day.show_date && day.date == from; });
            if (day_row != days.end())
                expect(day_row->opening, before, at + " register opens the day at the ledger's balance");
            // To a day as well: it closes at the balance that the rows reach that day, as the register does.
            const Filter span{.from = from, .to = std::min(from.addDays(45), year_.settings.period().to)};
            Decimal through;
            for (const Movement& row : whole)
                if (row.counts() && (!row.tdate.isValid() || row.tdate <= span.to))
                    through += moved(row);
            const Totals spanned = get_bal(
                filtered, [&](const Movement& row) { return passes(row, span, year_.settings.period()); });
            const std::string to = at + " to " + span.to.toString(Qt::ISODate).toStdString();
            expect(spanned.opening, before, to + " opens at the balance of the day before");
            expect(spanned.balance, through, to + " closes at the balance of its last day");
            const auto last_row = std::ranges::find_if(
                days, [&](const RegisterRow& day) { return day.show_date && day.date == span.to; });
            if (last_row != days.end())
                expect(last_row->closing, through, to + " register closes the day at the ledger's balance");
            if (!request.group && request.unit == QuantityOn::Primary &&
                request.type == ReportType::GoodsLedger)
                check_statement(request, from, before, all.balance, at);
            check_batch_filters(request, rows, from, at);
            check_outputs(request, rows, filter, before, all.balance, at);
            check_conditions(request, rows, from, before, all.balance, at);
        }
    }

    /// The same ledger from the day under each nature and under a party: a nature's rows make no openings
    /// and list exactly the rows of that nature, so that the natures' rows together move the stock from the
    /// day's opening to the close; "Sale&Purchase" lists the sales and the purchases together. One item under
    /// a party lists that party's rows alone, with no openings; a company's run under a party keeps the
    /// openings of the day.
    void check_conditions(const Request& request, const std::vector<Movement>& rows, QDate from,
                          Decimal opening, Decimal closing, const std::string& at) {
        const Period year = year_.settings.period();
        const auto dated_from = [&](const Movement& row) { return row.tdate.isValid() && row.tdate >= from; };
        std::set<QString> natures;
        for (const Movement& row : rows)
            if (!row.tran_nat.trimmed().isEmpty())
                natures.insert(row.tran_nat.trimmed());
        const auto in_view_under = [&](const Filter& filter) {
            Run run{.request = request, .stock_decimals = 3, .rows = rows, .built = rows};
            apply_filter(year_, run, filter);
            return std::pair{run.rows_in_view(year), run.totals};
        };
        // The print under a nature's condition ends on one line whose received and issued columns hold what
        // the band counts of the rows in view.
        const auto expect_printed_totals = [&](const Filter& filter, const std::string& what) {
            Run run{.request = request, .stock_decimals = 3, .rows = rows, .built = rows};
            apply_filter(year_, run, filter);
            const std::vector<Movement> listed = run.rows_in_view(year);
            platform::Printout out;
            print_ledger(out, shown_report(run, year_.settings, listed, nullptr),
                         printed_columns(default_columns(request.type), figure_columns()));
            QString heading, last;
            for (const platform::PrintLine& line : out.lines()) {
                if (heading.isEmpty() && line.text().contains("Received") && line.text().contains("Issued"))
                    heading = line.text();
                if (!line.text().trimmed().isEmpty())
                    last = line.text();
            }
            const auto figure_ending_under = [&](const char* caption) {
                const qsizetype end = heading.indexOf(caption) + static_cast<qsizetype>(strlen(caption));
                return Decimal::parse(last.mid(end - 11, 11).trimmed().toStdString()).value_or(Decimal{});
            };
            expect_value(figure_ending_under("Received"), run.totals.receipt,
                         what + " print's received total");
            expect_value(figure_ending_under("Issued"), run.totals.sold, what + " print's sold total");
        };
        // Under such a condition the ledger makes no openings and lists the rows from the day that it keeps.
        const auto expect_alone = [&](const std::vector<Movement>& listed, const std::string& what,
                                      const std::function<bool(const Movement&)>& kept) {
            const auto wanted = std::ranges::count_if(rows, [&](const Movement& row) {
                return dated_from(row) && kept(row) && passes(row, {}, year);
            });
            if (std::ranges::any_of(listed, &Movement::filter_opening))
                faults.push_back(what + " makes openings");
            if (std::cmp_not_equal(listed.size(), wanted))
                faults.push_back(what + " lists " + std::to_string(listed.size()) + " rows where " +
                                 std::to_string(wanted) + " are kept");
        };
        const auto moved_by = [](const std::vector<Movement>& listed) {
            Decimal sum;
            for (const Movement& row : listed)
                if (row.counts())
                    sum += moved(row);
            return sum;
        };
        Decimal over_natures, sales_and_purchases;
        for (const QString& kind : natures) {
            const auto [listed, totals] = in_view_under({.from = from, .nature = kind});
            const std::string what = at + " nature '" + kind.toStdString() + "'";
            expect_alone(listed, what, [&](const Movement& row) { return row.tran_nat.trimmed() == kind; });
            expect(totals.balance, moved_by(listed), what + " balance of its rows");
            expect_printed_totals({.from = from, .nature = kind}, what);
            over_natures += moved_by(listed);
            if (kind.startsWith("Sale") || kind.startsWith("Purchase"))
                sales_and_purchases += moved_by(listed);
        }
        expect(opening + over_natures, closing, at + " natures' rows move the opening to the close");
        if (!natures.empty()) {
            const auto [listed, totals] = in_view_under({.from = from, .nature = "Sale&Purchase"});
            expect(moved_by(listed), sales_and_purchases, at + " nature 'Sale&Purchase' sales and purchases");
        }

        const auto party = std::ranges::find_if(rows, [&](const Movement& row) {
            return row.ledcode > 0 && dated_from(row) && row.is_listed_movement();
        });
        if (party == rows.end())
            return;
        const std::string what = at + " party " + std::to_string(party->ledcode);
        const auto [listed, totals] = in_view_under({.ledcode = party->ledcode, .from = from});
        if (request.group) {
            expect(totals.opening, opening, what + " company run opens at the day's opening");
            return;
        }
        expect_alone(listed, what, [&](const Movement& row) { return row.ledcode == party->ledcode; });
    }

    /// The ledger with "With Breakage": the breakage that it lists besides, from customers and sent to the
    /// maker, is shown for information and moves nothing; every other row is the ledger's own, so that it
    /// opens and closes where the ledger without them does.
    void check_with_breakage(const Request& request) {
        Request with = request;
        with.with_breakage = true;
        const std::vector<Movement>& plain = rows_of(request);
        const std::vector<Movement> rows = get_data(year_, with);
        const std::string name = label(request) + " with breakage";
        using Key = std::tuple<QString, char, int, QString, QString>;
        std::map<Key, std::pair<Decimal, Decimal>> own, listed;
        for (const Movement& row : plain)
            if (row.is_listed_movement()) {
                auto& [in, out] = own[{row.src_rec, row.nature, row.tran_type, row.batch, row.tran_nat}];
                in += row.pur_qty;
                out += row.iss_qty;
            }
        for (const Movement& row : rows) {
            if (row.nature == nature::memo) {
                if (row.tran_type != 5 && row.tran_type != 6)
                    faults.push_back(name + " " + row.src_rec.toStdString() + " breakage of class " +
                                     std::to_string(row.tran_type));
                continue;
            }
            if (row.is_listed_movement()) {
                auto& [in, out] = listed[{row.src_rec, row.nature, row.tran_type, row.batch, row.tran_nat}];
                in += row.pur_qty;
                out += row.iss_qty;
            }
        }
        std::map<Key, std::pair<Decimal, Decimal>> keys = own;
        keys.insert(listed.begin(), listed.end());
        for (const auto& [key, unused] : keys) {
            const auto mine = listed.contains(key) ? listed[key] : std::pair<Decimal, Decimal>{};
            const auto theirs = own.contains(key) ? own[key] : std::pair<Decimal, Decimal>{};
            const std::string at = name + " " + std::get<0>(key).toStdString() + " " +
                                   std::get<4>(key).toStdString() + " batch " +
                                   std::get<3>(key).toStdString();
            expect(mine.first, theirs.first, at + " received as without");
            expect(mine.second, theirs.second, at + " issued as without");
        }
    }

    /// The print and the sheet of the ledger filtered from a day, as the window makes them: the print's
    /// closing lines stand at the opening of that day and at the close, and the sheet's rows that move stock
    /// take it from nothing to the close, the balance of the last of them the close.
    void check_outputs(const Request& request, const std::vector<Movement>& rows, const Filter& filter,
                       Decimal opening, Decimal closing, const std::string& at) {
        Run run{.request = request, .stock_decimals = 3, .rows = rows, .built = rows};
        apply_filter(year_, run, filter);
        const std::vector<Movement> in_view = run.rows_in_view(year_.settings.period());

        platform::Printout out;
        print_ledger(out, shown_report(run, year_.settings, in_view, nullptr),
                     printed_columns(default_columns(request.type), figure_columns()));
        std::map<QString, QString> closing_lines;
        for (const platform::PrintLine& line : out.lines())
            for (const char* label : {"Opening Qnty. : ", "Balance Qnty. : "})
                if (line.text().startsWith(label))
                    closing_lines[label] = line.text().mid(static_cast<qsizetype>(strlen(label))).trimmed();
        for (const auto& [label, wanted] :
             {std::pair{"Opening Qnty. : ", opening}, {"Balance Qnty. : ", closing}}) {
            const QString printed = closing_lines[label];
            // A total too wide for its room prints whole.
            expect_value(Decimal::parse(printed.toStdString()).value_or(Decimal{}), wanted,
                         at + " print's " + QString(label).trimmed().toStdString(),
                         printed.contains('.') ? Decimal{} : Decimal("0.5"));
        }

        const platform::Workbook book = workbook_of(run, year_.settings).book;
        const auto column = [&](const char* title) {
            return static_cast<std::size_t>(
                std::ranges::find(book.columns, QString(title), &platform::SheetColumn::title) -
                book.columns.begin());
        };
        const auto figure = [](const std::vector<platform::CellValue>& cells, std::size_t at) {
            return at < cells.size() && std::holds_alternative<Decimal>(cells[at])
                       ? std::get<Decimal>(cells[at])
                       : Decimal{};
        };
        if (book.rows.size() != in_view.size()) {
            faults.push_back(at + " sheet lists " + std::to_string(book.rows.size()) + " rows where " +
                             std::to_string(in_view.size()) + " are in view");
            return;
        }
        Decimal moved_on_sheet, last_balance;
        for (std::size_t line = 0; line < in_view.size(); ++line) {
            if (!in_view[line].counts())
                continue;
            const std::vector<platform::CellValue>& cells = book.rows[line].cells;
            moved_on_sheet += figure(cells, column("Received")) - figure(cells, column("Issued"));
            last_balance = figure(cells, column("Balance"));
        }
        expect(moved_on_sheet, closing, at + " sheet's rows reach the close");
        expect(last_balance, closing, at + " sheet's last balance is the close");
    }

    /// The same ledger under a batch, part-of-batch or MRP condition from the day: it opens at the balance
    /// that the rows of those batches reach the day before and closes where those rows close.
    void check_batch_filters(const Request& request, const std::vector<Movement>& rows, QDate from,
                             const std::string& at) {
        std::vector<Filter> filters;
        // A company's run offers no list of batches, but takes a part of a batch typed: that of its first
        // item's batches.
        const int item = request.group ? (request.items.empty() ? 0 : request.items.front()) : request.code;
        const std::vector<QString> batches = item_batches(year_, item);
        for (std::size_t i = 0; i < batches.size() && i < 3; ++i)
            filters.push_back({.batch = batches[i], .from = from});
        if (!batches.empty() && batches.front().size() > 1)
            filters.push_back({.batch_part = batches.front().left(batches.front().size() - 1), .from = from});
        const std::vector<Decimal> mrps = item_mrps(year_, item);
        for (std::size_t i = 0; i < mrps.size() && i < 2; ++i)
            if (mrps[i] != 0)
                filters.push_back({.mrp = mrps[i], .from = from});
        for (const Filter& filter : filters) {
            const Filter condition{.batch = filter.batch, .batch_part = filter.batch_part, .mrp = filter.mrp};
            // The rows of those batches as the condition shows them over the year, a line drawn on batches of
            // other numbers or MRPs with what it moved on those kept: they open the year at the carried rows
            // of those batches.
            std::vector<Movement> year_rows = rows;
            ledger_filter(year_, request, false, condition, year_rows, &rows);
            Decimal carried, opened, before, closing;
            // An undated row drawn on batches of other numbers or MRPs (a stock correction's line of no bill)
            // counts what it moved on those kept, as the condition shows every such row.
            std::vector<Movement> undated;
            std::ranges::copy_if(rows, std::back_inserter(undated),
                                 [](const Movement& row) { return !row.tdate.isValid(); });
            show_shares(undated, condition);
            for (const Movement& row : undated)
                if (row.counts() && passes(row, condition, year_.settings.period()))
                    carried += moved(row);
            for (const Movement& row : year_rows) {
                if (!row.counts() || !passes(row, condition, year_.settings.period()))
                    continue;
                closing += moved(row);
                if (!row.tdate.isValid() || row.tdate < from)
                    before += moved(row);
                if (row.filter_opening)
                    opened += moved(row);
            }
            std::vector<Movement> filtered = rows;
            ledger_filter(year_, request, false, filter, filtered, &rows);
            const Totals part = get_bal(
                filtered, [&](const Movement& row) { return passes(row, filter, year_.settings.period()); });
            const std::string what = at + " batch '" + filter.batch.toStdString() + "' part '" +
                                     filter.batch_part.toStdString() + "' mrp " + filter.mrp.std_text();
            expect(opened, carried, what + " opens the year at the carried rows of those batches");
            expect(part.opening, before, what + " opens at the balance of the day before");
            expect(part.balance, closing, what + " closes where its rows close");
        }
    }

    /// The breakage ledger of one request from each day: it opens at the broken goods that its own rows of
    /// the year reach the day before, and closes where the whole ledger closes.
    void check_breakage(Request request) {
        request.type = ReportType::BreakageLedger;
        const std::vector<Movement>& rows = rows_of(request);
        if (rows.empty())
            return;
        const std::string name = label(request) + " breakage";
        std::vector<Movement> whole = rows;
        ledger_filter(year_, request, false, {}, whole);
        const Totals all = get_bal(whole);
        for (const QDate from : froms_) {
            Decimal before;
            for (const Movement& row : whole)
                if (row.counts() && row.tdate < from)
                    before += moved(row);
            const Filter filter{.from = from};
            std::vector<Movement> filtered = rows;
            ledger_filter(year_, request, false, filter, filtered);
            const Totals part = get_bal(
                filtered, [&](const Movement& row) { return passes(row, filter, year_.settings.period()); });
            const std::string at = name + " from " + from.toString(Qt::ISODate).toStdString();
            expect(part.opening, before, at + " opens at the balance of the day before");
            expect(part.balance, all.balance, at + " closes with the whole ledger");
        }
    }

    /// A company's run against its items' own runs in the unit it counts in (cases on "Primary Unit"): each
    /// item's rows in it reach the balance that the item's own rows reach before every day and at the close.
    /// With the ledger's openings held to its rows, the company's ledger so opens and closes at the sum of
    /// its items' ledgers, and through them at the statement.
    void check_company(const Request& company) {
        Request own = company;
        own.group = false;
        own.items.clear();
        if (own.unit == QuantityOn::Primary)
            own.unit = QuantityOn::Secondary;
        std::vector<QDate> days = froms_;
        days.push_back(year_.settings.period().to.addDays(1));
        // Every row of an item's own run is the item's, whatever it names.
        const auto before = [&](const std::vector<Movement>& rows, int item, QDate day) {
            Decimal balance;
            for (const Movement& row : rows)
                if ((item == 0 || row.item_code == item) && row.counts() &&
                    (!row.tdate.isValid() || row.tdate < day))
                    balance += moved(row);
            return balance;
        };
        const std::vector<Movement>& rows = rows_of(company);
        for (const int item : company.items) {
            own.code = item;
            const std::vector<Movement>& item_rows = rows_of(own);
            for (const QDate day : days)
                expect(before(rows, item, day), before(item_rows, 0, day),
                       label(company) + " item " + std::to_string(item) + " before " +
                           day.toString(Qt::ISODate).toStdString() + " as its own run");
        }
    }

    /// A party's report against the ledger rows of each item that name the party.
    void check_party(int party, const std::vector<int>& items) {
        using Key = std::tuple<int, QString, char>;
        std::map<Key, std::pair<Decimal, Decimal>> reported, in_ledgers;
        std::map<Key, Decimal> reported_value, ledger_value;
        // Each document's rows stand on the day the ledger lists it.
        std::map<Key, std::set<QDate>> reported_days, ledger_days;
        // A retail return names the customer on its document and "CASH" on the ledger's row.
        std::map<Key, std::pair<Decimal, Decimal>> any_party;
        for (const Movement& row : get_data(year_, {.type = ReportType::PartySalePurchase, .code = party})) {
            // The ledger leaves out a sale's row of nothing, a part of a few loose units of a large box that
            // rounds to nothing at three places, where the report lists every part with its value; such a
            // part worth a paisa or more the ledger lists at nothing with its worth.
            if (row.tran_type == 2 && !is_listed(row, row.iss_qty))
                continue;
            auto& [in, out] = reported[{row.item_code, row.src_rec, row.nature}];
            in += row.pur_qty;
            out += row.iss_qty;
            reported_value[{row.item_code, row.src_rec, row.nature}] += row.amount;
            reported_days[{row.item_code, row.src_rec, row.nature}].insert(row.tdate);
        }
        for (const int item : items)
            for (const Movement& row : get_data(year_, {.code = item})) {
                static const QStringList kinds{"Purchase", "Sale", "Sale(E)", "Issue", "Sl.Ret.", "Pr.Ret."};
                // The report lists a stock receipt of the party's among its purchases; the ledger names no
                // party on its row.
                const bool receipt = row.tran_nat.trimmed() == "Receipt";
                if (!kinds.contains(row.tran_nat.trimmed()) && !receipt)
                    continue;
                auto& [any_in, any_out] = any_party[{row.item_code, row.src_rec, row.nature}];
                any_in += row.pur_qty;
                any_out += row.iss_qty;
                if (row.ledcode != party || receipt)
                    continue;
                auto& [in, out] = in_ledgers[{row.item_code, row.src_rec, row.nature}];
                in += row.pur_qty;
                out += row.iss_qty;
                ledger_value[{row.item_code, row.src_rec, row.nature}] += row.amount;
                ledger_days[{row.item_code, row.src_rec, row.nature}].insert(row.tdate);
            }
        for (const auto& [key, quantities] : in_ledgers) {
            const std::string at = side_name() + " party " + std::to_string(party) + " item " +
                                   std::to_string(std::get<0>(key)) + " " + std::get<1>(key).toStdString();
            const auto found = reported.find(key);
            if (found == reported.end()) {
                faults.push_back(at + ": in the ledger, not in the party's report");
                continue;
            }
            expect(found->second.first, quantities.first, at + " received");
            expect(found->second.second, quantities.second, at + " issued");
            expect_value(reported_value[key], ledger_value[key], at + " value");
            if (reported_days[key] != ledger_days[key])
                faults.push_back(at + ": listed on " + days_of(reported_days[key]) +
                                 " where the ledger lists it on " + days_of(ledger_days[key]));
        }
        for (const auto& [key, quantities] : reported)
            if (!in_ledgers.contains(key) && (quantities.first != 0 || quantities.second != 0) &&
                std::ranges::find(items, std::get<0>(key)) != items.end()) {
                const std::string at = side_name() + " party " + std::to_string(party) + " item " +
                                       std::to_string(std::get<0>(key)) + " " +
                                       std::get<1>(key).toStdString();
                const auto found = any_party.find(key);
                if (found == any_party.end()) {
                    faults.push_back(at + ": in the party's report, not in the ledger");
                    continue;
                }
                expect(quantities.first, found->second.first, at + " received, as the ledger's row");
                expect(quantities.second, found->second.second, at + " issued, as the ledger's row");
            }
    }

    /// A company's free goods ledger and its company free ledger against each item's own free goods ledger,
    /// and the values of the free goods against the goods ledger's rows.
    void check_free_ledgers(const Request& company) {
        Request free = company;
        free.type = ReportType::FreeLedger;
        const std::string name = label(free);
        std::map<int, std::map<RowKey, Counted>> by_item;
        for (const Movement& row : rows_of(free))
            add(by_item[row.item_code], row);
        for (const int item : company.items) {
            // A company's run counts in cases where an item's own run counts in the unit chosen.
            Request own{.type = ReportType::FreeLedger,
                        .code = item,
                        .unit = company.unit,
                        .br_code = company.br_code};
            if (own.unit == QuantityOn::Primary || own.unit == QuantityOn::FixedSecondary)
                own.unit = QuantityOn::Secondary;
            std::map<RowKey, Counted> item_rows;
            for (const Movement& row : rows_of(own))
                add(item_rows, row);
            compare(by_item[item], item_rows,
                    name + " item " + std::to_string(item) + " against its own run");
            // An item's free goods have no fixed secondary figure: on that choice they stand in packs, and
            // its shortages with them.
            if (company.unit == QuantityOn::FixedSecondary) {
                std::map<RowKey, Counted> fixed, packs;
                own.unit = QuantityOn::FixedSecondary;
                for (const Movement& row : rows_of(own))
                    add(fixed, row);
                own.unit = QuantityOn::Primary;
                for (const Movement& row : rows_of(own))
                    add(packs, row);
                compare(fixed, packs, label(own) + " item " + std::to_string(item) + " fixed as in packs");
            }
        }

        Request summed = company;
        summed.type = ReportType::CompanyFreeLedger;
        std::map<int, FreeLedgerRow> ledger;
        for (const FreeLedgerRow& row : company_free_ledger(year_.db, rows_of(summed)))
            ledger[row.item_code] = row;
        for (const auto& [item, rows] : by_item) {
            Counted counted;
            for (const auto& [key, sums] : rows)
                counted.in += sums.in, counted.out += sums.out;
            const FreeLedgerRow& row = ledger[item];
            const std::string at = label(summed) + " item " + std::to_string(item);
            expect(row.pur_qty, counted.in, at + " received");
            expect(row.iss_qty, counted.out, at + " issued");
            expect(row.balance, counted.in - counted.out, at + " balance");
        }
    }

    /// A free row's value is its line's value shared by the free goods, whatever the unit and in a company's
    /// run: each is held to the share that the item's free goods ledger in packs gives it, and that one to
    /// the goods ledger's row of the same line.
    void check_free_values(const Request& request) {
        Request free = request;
        free.type = ReportType::FreeLedger;
        const std::string name = label(free);
        const auto values_of = [&](const Request& of) {
            std::map<RowKey, std::vector<const Movement*>> values;
            for (const Movement& row : rows_of(of))
                if (row.is_listed_movement() && row.nature != nature::shortage)
                    values[key_of(row)].push_back(&row);
            return values;
        };
        const auto in_packs = [&](int item) {
            return Request{.type = ReportType::FreeLedger, .code = item, .br_code = request.br_code};
        };
        std::map<int, std::map<RowKey, std::vector<const Movement*>>> packs;
        for (const auto& [key, rows] : values_of(free)) {
            const int item = std::get<5>(key);
            if (!packs.contains(item))
                packs[item] = values_of(in_packs(item));
            Decimal value, wanted;
            for (const Movement* row : rows)
                value += row->amount;
            // Goods too few to show in one unit stand at 0 with their worth; only a row worth less than a
            // paisa is left out, which the compare's paisa covers.
            if (const auto found = packs[item].find(key); found != packs[item].end())
                for (const Movement* row : found->second)
                    wanted += row->amount;
            expect_value(value, wanted,
                         name + " item " + std::to_string(item) + " " + describe(key) + " value as in packs");
        }
        if (request.group || request.unit != QuantityOn::Primary)
            return;
        std::map<RowKey, std::vector<const Movement*>> goods;
        for (const Movement& row : rows_of({.code = request.code, .br_code = request.br_code}))
            goods[key_of(row)].push_back(&row);
        for (const auto& [key, rows] : values_of(free)) {
            const auto found = goods.find(key);
            if (rows.size() != 1 || found == goods.end() || found->second.size() != 1)
                continue;
            const Movement& row = *rows.front();
            const Movement& whole = *found->second.front();
            const Decimal quantity = whole.pur_qty + whole.iss_qty;
            if (quantity == 0)
                continue;
            // The rows' quantities stand to three places, which the share read from them inherits.
            const Decimal free = row.pur_qty + row.iss_qty;
            const Decimal slack =
                (whole.amount * Decimal("0.0005") * (quantity.abs() + free.abs()) / (quantity * quantity))
                    .abs();
            expect_value(row.amount, whole.amount * free / quantity,
                         name + " " + describe(key) + " value as its share of the line", slack);
        }
    }

    std::vector<std::string> faults;

private:
    using RowKey = std::tuple<QString, char, int, QString, int, int>;
    struct Counted {
        Decimal in, out;
    };
    static RowKey key_of(const Movement& row) {
        return {row.src_rec, row.nature, row.tran_type, row.batch, row.p_rec_no, row.item_code};
    }
    static std::string describe(const RowKey& key) {
        return std::get<0>(key).toStdString() + " " + std::get<1>(key) + " batch " +
               std::get<3>(key).toStdString();
    }
    static void add(std::map<RowKey, Counted>& rows, const Movement& row) {
        if (!row.counts())
            return;
        Counted& sums = rows[key_of(row)];
        sums.in += row.pur_qty;
        sums.out += row.iss_qty;
    }
    void compare(const std::map<RowKey, Counted>& got, const std::map<RowKey, Counted>& wanted,
                 const std::string& at) {
        std::map<RowKey, Counted> keys = got;
        keys.insert(wanted.begin(), wanted.end());
        for (const auto& [key, unused] : keys) {
            const auto a = got.find(key), b = wanted.find(key);
            const Counted mine = a == got.end() ? Counted{} : a->second;
            const Counted theirs = b == wanted.end() ? Counted{} : b->second;
            expect(mine.in, theirs.in, at + " " + describe(key) + " received");
            expect(mine.out, theirs.out, at + " " + describe(key) + " issued");
        }
    }
    void expect_value(Decimal got, Decimal wanted, const std::string& what, Decimal slack = {}) {
        if ((got - wanted).abs() > Decimal("0.01") + slack)
            faults.push_back(what + ": " + got.std_text() + " where " + wanted.std_text());
    }
    const std::vector<Movement>& rows_of(const Request& request) {
        const auto key = std::make_tuple(static_cast<int>(request.type), request.code, request.group,
                                         static_cast<int>(request.unit), request.br_code);
        auto found = cache_.find(key);
        if (found == cache_.end())
            found = cache_.emplace(key, get_data(year_, request)).first;
        return found->second;
    }

    void check_statement(const Request& request, QDate from, Decimal opening, Decimal closing,
                         const std::string& at) {
        stock::StatementOptions options{.period = {from, year_.settings.period().to},
                                        .companies = stock::all_companies(year_.db),
                                        .br_code = request.br_code};
        options.date_type = request.by_invoice_date ? stock::DateType::Invoiced : stock::DateType::Received;
        const stock::Statement statement = stock::item_statement(year_, options);
        Decimal op_qnt, cl_qnt;
        for (const stock::StatementRow& row : statement.items)
            if (row.item_code == request.code) {
                op_qnt += row.op_qnt;
                cl_qnt += row.cl_qnt;
            }
        expect(op_qnt, opening, at + " statement opens with the ledger");
        expect(cl_qnt, closing, at + " statement closes with the ledger");
        check_cases(request, options, stock::QuantityUnit::Case, at);
        // In the third unit each row splits by its third size; where no batch has one, as in cases of a pack.
        if (!holds_third_sizes_)
            holds_third_sizes_ = year_.db.exists("SELECT 1 FROM purch1 WHERE TRIM(casesize3) <> ''");
        if (*holds_third_sizes_)
            check_cases(request, options, stock::QuantityUnit::Third, at + " third unit");
    }

    /// The same statement in cases: each batch's whole cases and loose units hold the packs that it shows,
    /// at its opening, its closing, its sales, its purchases and its receipts, above nothing or below it, and
    /// so do the item's, where its batches share one case size. A remainder of less than a pack is shown in
    /// parts of a case, so only whole numbers of packs are read back.
    void check_cases(const Request& request, stock::StatementOptions options, stock::QuantityUnit unit,
                     const std::string& at) {
        options.unit = unit;
        const stock::Statement statement = stock::item_statement(year_, options);
        using Column =
            std::tuple<stock::CaseSplit stock::CaseSplits::*, Decimal stock::Figures::*, const char*>;
        const Column columns[] = {{&stock::CaseSplits::op, &stock::Figures::op_qnt, "opening"},
                                  {&stock::CaseSplits::cl, &stock::Figures::cl_qnt, "closing"},
                                  {&stock::CaseSplits::sl, &stock::Figures::sl_qnt, "sale"},
                                  {&stock::CaseSplits::pur, &stock::Figures::pur_qnt, "purchase"},
                                  {&stock::CaseSplits::rcvd, &stock::Figures::rcvd_qnt, "receipt"}};
        // The packs of the whole cases that a row's text shows; a remainder of less than a pack beside whole
        // cases that do not come to whole packs (cases of a fraction) is shown in parts of a case.
        const auto whole_cases = [&](const stock::StatementRow& row, const CaseSize& size,
                                     const Column& column) -> std::optional<Decimal> {
            const auto& [split, figure, what] = column;
            const Decimal packs = row.*figure;
            const QString text = (row.in_cases.*split).text.trimmed();
            if (text.isEmpty() || packs != packs.trunc())
                return std::nullopt;
            const QStringList parts = text.mid(text.startsWith('-') ? 1 : 0).split('.');
            const Decimal cases =
                size.packs_of(Decimal::parse(parts.value(0).toStdString()).value_or(Decimal{}));
            if (cases != cases.trunc())
                return std::nullopt;
            return cases;
        };
        const auto check = [&](const stock::StatementRow& row, const CaseSize& size, const Column& column,
                               const std::string& whose) {
            const auto& [split, figure, what] = column;
            const Decimal packs = row.*figure;
            const QString text = (row.in_cases.*split).text.trimmed();
            const std::optional<Decimal> in_whole_cases = whole_cases(row, size, column);
            if (!in_whole_cases)
                return;
            const QStringList parts = text.mid(text.startsWith('-') ? 1 : 0).split('.');
            const Decimal cases = *in_whole_cases;
            const Decimal read = (cases + Decimal::parse(parts.value(1).toStdString()).value_or(Decimal{})) *
                                 (text.startsWith('-') ? -1 : 1);
            if ((read - packs).abs() > Decimal("0.5"))
                faults.push_back(at + " statement's " + what + " in cases of " + whose + ": \"" +
                                 text.toStdString() + "\" where it holds " + packs.std_text() +
                                 " in cases of " + size.fir_part.std_text() + "/" + size.sec_part.std_text());
        };
        std::optional<CaseSize> shared;
        bool one_size = true;
        std::vector<const stock::StatementRow*> batches;
        for (const stock::StatementRow& row : statement.batches) {
            if (row.item_code != request.code || row.prd_type != stock::PrdType::Batch ||
                row.data_type != stock::DataType::Goods)
                continue;
            batches.push_back(&row);
            if (!shared)
                shared = row.casesize;
            else if (shared->fir_part != row.casesize.fir_part || shared->sec_part != row.casesize.sec_part)
                one_size = false;
            for (const Column& column : columns)
                check(row, row.casesize, column, "batch " + row.batch.toStdString());
        }
        if (!shared || !one_size)
            return;
        for (const stock::StatementRow& item : statement.items) {
            if (item.item_code != request.code || item.data_type != stock::DataType::Goods)
                continue;
            // Remainders of less than a pack, shown in parts of a case, add up in the item as they stand.
            for (const Column& column : columns)
                if (std::ranges::all_of(batches, [&](const stock::StatementRow* row) {
                        const Decimal packs = row->*std::get<1>(column);
                        return packs == packs.trunc() &&
                               ((row->in_cases.*std::get<0>(column)).text.trimmed().isEmpty() ||
                                whole_cases(*row, *shared, column));
                    }))
                    check(item, *shared, column, "the item");
        }
    }

    void expect(Decimal got, Decimal wanted, const std::string& what) {
        if (!near(got, wanted))
            faults.push_back(what + ": " + got.std_text() + " where " + wanted.std_text());
    }
    std::string side_name() const { return year_.side == Side::A ? "side A" : "side B"; }
    std::string label(const Request& request) const {
        const char* type = request.type == ReportType::FreeLedger          ? " free"
                           : request.type == ReportType::CompanyFreeLedger ? " company free ledger"
                                                                           : "";
        return side_name() + type +
               (request.group ? " company run" : " item " + std::to_string(request.code)) + " branch " +
               std::to_string(request.br_code) + " " + unit_name(request.unit);
    }

    const Year& year_;
    std::vector<QDate> froms_;
    std::map<std::tuple<int, int, bool, int, int>, std::vector<Movement>> cache_;
    std::optional<bool> holds_third_sizes_;
};

/// Every check over the items, units, branches and sides asked for.
struct Coverage {
    std::vector<int> items;
    std::vector<QuantityOn> units;
    std::vector<int> branches = {0};
    std::vector<int> parties = {};
    std::vector<QDate> froms;
    bool estimates_count = true;  ///< sales without a batch count in the stock reports
    bool by_invoice_date = false; ///< purchases dated by their bill
};

std::vector<std::string> faults_of(db::Connection& db, const Coverage& coverage) {
    // Sales without a batch move the rows as they move the statement, where the company counts them.
    db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = ?", {coverage.estimates_count ? "Y" : "N"});
    db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
    // A party left out of the orders is left out of what the statement counts as sold, not of its stock.
    db.exec("UPDATE led_dbf SET not_in_order = '1' WHERE ledcode = "
            "(SELECT ledcode FROM c_order WHERE ledcode > 0 ORDER BY order_no LIMIT 1)");
    std::vector<std::string> faults;
    for (const Side side : {Side::A, Side::B}) {
        const YearSettings settings = YearSettings::read(db);
        const Year year{db, settings, side};
        Agreement agreement(year, coverage.froms);
        const int maker = db.value<int>("SELECT COALESCE(MIN(under), 0) FROM product1 WHERE grp_prod = 'P'");
        for (const QuantityOn unit : coverage.units)
            for (const int branch : coverage.branches) {
                for (const int item : coverage.items)
                    agreement.check_breakage({.code = item, .unit = unit, .br_code = branch});
                for (const ReportType type : {ReportType::GoodsLedger, ReportType::FreeLedger}) {
                    for (const int item : coverage.items) {
                        agreement.check_ledger({.type = type,
                                                .code = item,
                                                .unit = unit,
                                                .by_invoice_date = coverage.by_invoice_date,
                                                .br_code = branch});
                        if (type == ReportType::FreeLedger)
                            agreement.check_free_values({.code = item, .unit = unit, .br_code = branch});
                        agreement.check_with_breakage({.type = type,
                                                       .code = item,
                                                       .unit = unit,
                                                       .by_invoice_date = coverage.by_invoice_date,
                                                       .br_code = branch});
                    }
                    const Request company{.type = type,
                                          .code = maker,
                                          .group = true,
                                          .items = coverage.items,
                                          .unit = unit,
                                          .by_invoice_date = coverage.by_invoice_date,
                                          .br_code = branch};
                    agreement.check_ledger(company);
                    agreement.check_with_breakage(company);
                    if (type == ReportType::GoodsLedger)
                        agreement.check_company(company);
                    if (type == ReportType::FreeLedger) {
                        agreement.check_free_ledgers(company);
                        agreement.check_free_values(company);
                    }
                }
            }
        for (const int party : coverage.parties)
            agreement.check_party(party, coverage.items);
        faults.insert(faults.end(), agreement.faults.begin(), agreement.faults.end());
    }
    return faults;
}

std::vector<int> codes(db::Connection& db, const std::string& sql) { return db.all<int>(sql); }

const std::vector<QuantityOn> every_unit{QuantityOn::Primary, QuantityOn::Secondary,
                                         QuantityOn::FixedSecondary, QuantityOn::Third};

/// Every ledger, register, statement and party report of `items`, on every unit and on `branches`, for
/// every customer and supplier, from each of `froms`.
Coverage every_report(db::Connection& db, std::vector<int> items, std::vector<QDate> froms,
                      std::vector<int> branches = {0, 1, 2}) {
    return {.items = std::move(items),
            .units = every_unit,
            .branches = std::move(branches),
            .parties = codes(db, "SELECT ledcode FROM led_dbf WHERE group_code IN ('31', '32') ORDER BY 1"),
            .froms = std::move(froms)};
}

/// The random books of `write_random_books`, of each seed.
class RandomBooks : public testing::TestWithParam<unsigned> {};

/// Writes the random books of a seed with `wanted` and holds every goods item's ledger on `units` and
/// `branches` from two days of the year.
void expect_ledgers_where_their_rows_stand(unsigned seed, const BookOptions& wanted,
                                           std::vector<QuantityOn> units, std::vector<int> branches) {
    TestCompany company;
    write_random_books(company, seed, wanted);
    db::Connection& db = company.db();

    const QDate start = company.year().settings.inf.finyr;
    const Coverage coverage{.items = goods_items(db),
                            .units = std::move(units),
                            .branches = std::move(branches),
                            .froms = {start.addDays(100), start.addDays(300)}};
    expect_none(faults_of(db, coverage));
}

TEST_P(RandomBooks, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    write_random_books(company, GetParam(), {.saved_as_the_windows_do = true});
    db::Connection& db = company.db();

    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(
        db, every_report(db, goods_items(db), {start.addDays(45), start.addDays(160), start.addDays(300)})));
}

/// Items merged into others packed in strips and cases of other sizes: each row counts its own line's sizes,
/// and each opening counts as the rows before it, in every unit.
TEST_P(RandomBooks, EveryLedgerOpensAndClosesWhereItsRowsStandAfterItemsPackedApartAreMerged) {
    expect_ledgers_where_their_rows_stand(GetParam(), {.merged_apart = true}, every_unit, {0, 2});
}

/// Items packed anew in cases of other sizes, whose later lines and moved batches are packed otherwise than
/// the batches they draw on, and sale returns that take goods back from the sale line that they left: each
/// row counts its own line's cases, and each opening counts as the rows before it, in every unit.
TEST_P(RandomBooks, EveryLedgerOpensAndClosesWhereItsRowsStandAfterItemsArePackedAnew) {
    expect_ledgers_where_their_rows_stand(GetParam(), {.packed_anew = true}, every_unit, {0, 2});
}

/// Books of items packed anew sell whole cases on some lines of their bills, and each such line's total
/// quantity counts its cases by their size, with its free packs on top (1 case of 12 and 2 free: 14).
TEST(RandomBooksWritten, ItemsPackedAnewAreSoldInCasesCountedByTheirSize) {
    TestCompany company;
    // Seed 2: since these books buy and sell vehicles too, seed 1 sells nothing in cases within its steps.
    write_random_books(company, 2, {.packed_anew = true});
    const std::vector<QString> off = company.db().all<QString>(
        "SELECT CONCAT_WS(' ', s_rec_no, quantity, casesize, free, deal, tot_qnt) FROM c_order1 WHERE "
        "qnt_unit = 'C' AND tot_qnt <> quantity * CAST(casesize AS DECIMAL(12, 3)) + IF(TRIM(deal) = '', "
        "CAST(free AS DECIMAL(12, 3)), 0)");
    EXPECT_THAT(off, testing::IsEmpty());
    EXPECT_GT(company.db().value<int>("SELECT COUNT(*) FROM c_order1 WHERE qnt_unit = 'C'"), 0);
}

/// Gives some lines a third unit of their own, as another program saves them with the relation of its day
/// while the item's is another, or writes it otherwise: another whole size, a fraction, none, or the item's
/// with a blank before it; a purchase line's copy on side B alike. Its own dice (`seed` + 390395) choose the
/// lines and the sizes.
void give_lines_third_units_of_their_own(db::Connection& db, unsigned seed) {
    samples::Dice dice(seed + 390395);
    const std::vector<QString> sizes{"2", "10/4", "", "6"};
    const std::vector<std::pair<const char*, const char*>> tables{
        {"purch1", "p_rec_no"}, {"c_order1", "s_rec_no"}, {"return2", "rt_rec_no"}};
    // Of purchase lines, those of bills and the batches of goods taken back on bills, and of return lines,
    // those that took nothing back into a batch of their own: a batch that a move or a conversion made takes
    // its relation from what made it.
    for (const auto& [table, key] : tables)
        for (const int line :
             db.all<int>(std::string("SELECT ") + key + " FROM " + table +
                         (std::string(table) == "purch1"    ? " WHERE pno <> 0 AND rec_type NOT IN ('T', 'C')"
                          : std::string(table) == "return2" ? " WHERE p_rec_no = 0"
                                                            : "") +
                         " ORDER BY 1")) {
            if (!dice.chance(15))
                continue;
            const QString size = dice.one_of(sizes);
            const bool blank_before = dice.chance(30);
            for (const char* lines : {table, std::string(table) == "purch1"     ? "bpurch1"
                                             : std::string(table) == "c_order1" ? "bsales1"
                                                                                : ""})
                if (*lines)
                    db.exec(std::string("UPDATE ") + lines + " SET casesize3 = " +
                                (blank_before ? "CONCAT(' ', casesize3)" : "?") + " WHERE " + key + " = ?",
                            blank_before ? db::Values{line} : db::Values{size, line});
        }
}

/// Items packed in third units of a whole size, of a fraction or of none, on every line and item alike, and
/// some lines with a third unit of their own as another program saves them: the statement in the third unit
/// splits each batch and item by its third size as it does by its cases, and each ledger opens and closes
/// where its rows stand in every unit.
TEST_P(RandomBooks, EveryLedgerOpensAndClosesWhereItsRowsStandInThirdUnits) {
    TestCompany company;
    write_random_books(company, GetParam());
    db::Connection& db = company.db();
    const std::string size = "ELT(item_code % 3 + 1, '4', '5/2', '')";
    for (const char* table : {"product1", "purch1", "bpurch1", "c_order1", "bsales1", "return2"})
        db.exec(std::string("UPDATE ") + table + " SET casesize3 = " + size);
    give_lines_third_units_of_their_own(db, GetParam());

    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, {.items = goods_items(db),
                               .units = every_unit,
                               .branches = {0},
                               .froms = {start.addDays(100), start.addDays(300)}}));
}

/// Returns and breakage marked as moving no stock on their header alone are listed and count nothing.
TEST_P(RandomBooks, EveryLedgerOpensAndClosesWhereItsRowsStandWithReturnsMarkedOnTheirHeader) {
    expect_ledgers_where_their_rows_stand(GetParam(), {.marked_on_header = true},
                                          {QuantityOn::Primary, QuantityOn::Secondary}, {0, 1});
}

/// Goods bought in numbered batches of a few expiries and MRPs: each ledger filtered on a batch, a part of a
/// batch or an MRP opens and closes where the rows of those batches stand, as the whole ledger does.
TEST_P(RandomBooks, EveryLedgerOpensAndClosesWhereItsRowsStandInNumberedBatches) {
    TestCompany company;
    write_random_books(company, GetParam(), {.numbered_batches = true});
    db::Connection& db = company.db();

    const QDate start = company.year().settings.inf.finyr;
    expect_none(
        faults_of(db, every_report(db, goods_items(db), {start.addDays(100), start.addDays(250)}, {0, 2})));
}

/// Where the company does not count sales that found no batch in its stock reports, the ledger marks them
/// and the statement leaves them out alike.
TEST_P(RandomBooks, EveryLedgerOpensAndClosesWhereItsRowsStandWhereSalesWithoutABatchDoNotCount) {
    TestCompany company;
    write_random_books(company, GetParam());
    db::Connection& db = company.db();

    const QDate start = company.year().settings.inf.finyr;
    const Coverage coverage{.items = goods_items(db),
                            .units = {QuantityOn::Primary},
                            .branches = {0, 1},
                            .froms = {start.addDays(60), start.addDays(200)},
                            .estimates_count = false};
    expect_none(faults_of(db, coverage));
}

/// Purchases dated by their bill, which may stand before or after the goods came in.
TEST_P(RandomBooks, EveryLedgerOpensAndClosesWhereItsRowsStandWithPurchasesDatedByTheirBill) {
    TestCompany company;
    write_random_books(company, GetParam());
    db::Connection& db = company.db();

    const QDate start = company.year().settings.inf.finyr;
    date_bills_apart_from_their_goods(company);
    const Coverage coverage{.items = goods_items(db),
                            .units = every_unit,
                            .branches = {0, 2},
                            .froms = {start.addDays(45), start.addDays(160), start.addDays(300)},
                            .by_invoice_date = true};
    expect_none(faults_of(db, coverage));
}

/// The batches as a rebuild leaves them, which the pick lists show, stand where the statement closes them;
/// transfers drawn in part on no batch and transfers into batches that hold no stock among them.
TEST_P(RandomBooks, EveryBatchStandsWhereTheStatementClosesIt) {
    TestCompany company;
    write_random_books(company, GetParam(), {.saved_as_the_windows_do = true});
    expect_none(stock::batches_apart_from_statement(company.year()));
}

/// RANDOM_RUN_SEEDS=50 build/dev/bin/stockreports_goods_ledger_tests --gtest_filter='Seeds/RandomBooks*'
/// attacks longer.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBooks, testing::Range(first_seed(), seed_count() + 1));

/// The small year that an earlier version made, brought up to date as an opening does it.
TEST(EarlierBooks, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    db::Connection db{test_server(), earlier_small_year(company)};

    const QDate start = YearSettings::read(db).inf.finyr;
    const Coverage coverage{
        .items = goods_items(db, 6),
        .units = every_unit,
        .parties =
            codes(db, "SELECT ledcode FROM led_dbf WHERE group_code IN ('31', '32') ORDER BY 1 LIMIT 4"),
        .froms = {start.addDays(60), start.addDays(200)}};
    expect_none(faults_of(db, coverage));
}

/// The sample company that a new installation is given, in its second year.
TEST(SampleBooks, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    db::Connection db{test_server(), sample_second_year(company)};

    const QDate start = YearSettings::read(db).inf.finyr;
    const Coverage coverage{
        .items = codes(db, "SELECT DISTINCT item_code FROM c_order1 ORDER BY 1 LIMIT 5"),
        .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
        .parties = codes(db, "SELECT DISTINCT ledcode FROM c_order WHERE ledcode > 0 ORDER BY 1 LIMIT 3"),
        .froms = {start.addDays(20), start.addDays(60)}};
    expect_none(faults_of(db, coverage));
}

/// The hand figures of `write_rare_books` in the reports that show them: zinc on branch 1 opens 01/05 at
/// 108 + 10 − 3 − 12 − 6 + 2 − 5 = 94 and closes at 94 − 2.5 + 4 + 1.6 − 1 − 5 − 4 − 24 = 63.1 on side A, in
/// the ledger and the statement alike; branch 2 holds its 27.5 carried; side B leaves the challan out (+5).
/// Asha's party report counts the zinc that she took, 12 + 6 + 5 + 2.5 + 5 = 30.5 (side B 25.5), and brought
/// back, 2 + 4 + 1.6 = 7.6; the free goods ledger holds the 12 free packs.
TEST(RareBooks, EachReportGivesTheHandFigures) {
    TestCompany company;
    const RareItems items = write_rare_books(company);
    const QDate may = day("2025-05-01");
    const auto ends = [&](Side side, const Request& request, QDate from) {
        const Year year = company.year(side);
        std::vector<Movement> rows = get_data(year, request);
        const std::vector<Movement> built = rows;
        const Filter filter{.from = from};
        ledger_filter(year, request, false, filter, rows, &built);
        const Totals totals =
            get_bal(rows, [&](const Movement& row) { return passes(row, filter, year.settings.period()); });
        return std::pair{totals.opening, totals.balance};
    };
    const auto statement = [&](Side side, int br_code) {
        const Year year = company.year(side);
        for (const stock::StatementRow& row :
             stock::item_statement(year, {.period = {may, year.settings.period().to},
                                         .companies = stock::all_companies(company.db()),
                                         .br_code = br_code})
                 .items)
            if (row.item_code == items.zinc)
                return std::pair{row.op_qnt, row.cl_qnt};
        return std::pair<Decimal, Decimal>{};
    };
    using Ends = std::pair<Decimal, Decimal>;
    EXPECT_EQ(ends(Side::A, {.code = items.zinc, .br_code = 1}, may), Ends(Decimal("94"), Decimal("63.1")));
    EXPECT_EQ(statement(Side::A, 1), Ends(Decimal("94"), Decimal("63.1")));
    EXPECT_EQ(ends(Side::B, {.code = items.zinc, .br_code = 1}, may), Ends(Decimal("99"), Decimal("68.1")));
    EXPECT_EQ(ends(Side::A, {.code = items.zinc, .br_code = 2}, may), Ends(Decimal("27.5"), Decimal("27.5")));
    EXPECT_EQ(statement(Side::A, 2), Ends(Decimal("27.5"), Decimal("27.5")));
    EXPECT_EQ(ends(Side::A, {.code = items.zinc}, may), Ends(Decimal("121.5"), Decimal("90.6")));
    EXPECT_EQ(ends(Side::B, {.code = items.zinc}, may), Ends(Decimal("126.5"), Decimal("95.6")));
    EXPECT_EQ(ends(Side::A, {.type = ReportType::FreeLedger, .code = items.zinc}, may), Ends(12, 12));

    for (const auto& [side, taken] :
         {std::pair{Side::A, Decimal("30.5")}, std::pair{Side::B, Decimal("25.5")}}) {
        Decimal issued, received;
        for (const Movement& row :
             get_data(company.year(side), {.type = ReportType::PartySalePurchase, .code = items.party}))
            if (row.ledcode == items.zinc && row.counts()) {
                issued += row.iss_qty;
                received += row.pur_qty;
            }
        EXPECT_EQ(issued, taken) << int(side);
        EXPECT_EQ(received, Decimal("7.6")) << int(side);
    }
}

/// The documents that random books make few of, worked by hand: each item closes where `write_rare_books`
/// figures it, on each side, and every ledger, register, statement and party report agrees with it from
/// several days, on every unit and branch.
TEST(RareBooks, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const RareItems items = write_rare_books(company);
    db::Connection& db = company.db();
    struct Closing {
        Side side;
        int item;
        Decimal packs;
    };
    for (const Closing& closing :
         {Closing{Side::A, items.zinc, Decimal("90.6")}, Closing{Side::B, items.zinc, Decimal("95.6")},
          Closing{Side::A, items.kit, 1}, Closing{Side::A, items.iron, 70}, Closing{Side::B, items.iron, 70},
          Closing{Side::A, items.cobalt, Decimal("36.3")}, Closing{Side::B, items.cobalt, Decimal("36.3")},
          Closing{Side::A, items.nickel, -3}, Closing{Side::B, items.nickel, -3}}) {
        const Year year = company.year(closing.side);
        std::vector<Movement> rows = get_data(year, {.code = closing.item});
        ledger_filter(year, {.code = closing.item}, false, {}, rows);
        EXPECT_EQ(get_bal(rows).balance, closing.packs) << closing.item << " side " << int(closing.side);
    }
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(
        db, every_report(db, items.all(),
                         {start.addDays(9), start.addDays(30), start.addDays(40), start.addDays(70)})));
    // Where sales without a batch do not count, nickel's waiting line is listed and moves nothing.
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::Secondary},
                               .branches = {0, 1},
                               .froms = {start.addDays(30), start.addDays(70)},
                               .estimates_count = false}));
}

/// The hand figures of `write_rare_returns`, on both sides, in the ledger filtered from a day and in the
/// statement of the same period: tin on branch 1 opens the year at its carried 4.3 and closes at 30.4; from
/// 25/04 it opens at 46.4 (the resumed return and breakage of that day fall inside), from 11/05 at 41.4 and
/// on the year's last day at 35.4; branch 2 opens the year at its carried 10 and closes at 7, from 03/04
/// opening at 6; lead from 11/05 opens at 40 (the case of 10 came back on 10/05) and the solder at 0 before
/// 25/05. Copper: 50.5 bought, a retail bill of 2 boxes taking back 1 box, 2 loose units and 1 free (in
/// loose units on a retail line: 1.3), 10 + 1 free sold and 1 case of 5 + 1 free of it brought back (6), and
/// a retail return to the supplier of 2 boxes, 5 loose units and 1 free (2.6): from 15/04
/// 50.5 + 1.3 − 2 − 11 = 38.8, closing 42.2. Brass from 08/04 opens at 34.3 − 1.5 − 6 = 26.8, and on the
/// year's last day at 26.8 + 12 − 7 = 31.8; it closes at 33.8. Pewter's waiting sale stands at −5 until
/// 10/04, when 2 of its goods come back beside it: −3 from then on.
TEST(RareReturns, EachReportGivesTheHandFigures) {
    TestCompany company;
    const ReturnItems items = write_rare_returns(company);
    using Ends = std::pair<Decimal, Decimal>;
    struct Case {
        int item;
        int br_code;
        const char* from;
        Ends wanted;
    };
    const Case cases[] = {
        {items.tin, 1, "2025-04-01", {Decimal("4.3"), Decimal("30.4")}},
        {items.tin, 1, "2025-04-25", {Decimal("46.4"), Decimal("30.4")}},
        {items.tin, 1, "2025-05-11", {Decimal("41.4"), Decimal("30.4")}},
        {items.tin, 1, "2026-03-31", {Decimal("35.4"), Decimal("30.4")}},
        {items.tin, 2, "2025-04-01", {10, 7}},
        {items.tin, 2, "2025-04-03", {6, 7}},
        {items.tin, 2, "2026-03-31", {7, 7}},
        {items.tin, 0, "2025-04-25", {Decimal("53.4"), Decimal("37.4")}},
        {items.lead, 0, "2025-05-11", {40, 40}},
        {items.lead, 1, "2025-04-10", {50, 40}},
        {items.solder, 1, "2025-05-25", {0, 1}},
        {items.copper, 1, "2025-04-01", {0, Decimal("42.2")}},
        {items.copper, 0, "2025-04-15", {Decimal("38.8"), Decimal("42.2")}},
        {items.brass, 1, "2025-04-01", {0, Decimal("33.8")}},
        {items.brass, 0, "2025-04-08", {Decimal("26.8"), Decimal("33.8")}},
        {items.brass, 1, "2026-03-31", {Decimal("31.8"), Decimal("33.8")}},
        {items.pewter, 1, "2025-04-10", {-5, -3}},
        {items.pewter, 0, "2025-04-11", {-3, -3}},
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const Case& c : cases) {
            const QDate from = day(c.from);
            const Request request{.code = c.item, .br_code = c.br_code};
            std::vector<Movement> rows = get_data(year, request);
            const std::vector<Movement> built = rows;
            const Filter filter{.from = from};
            ledger_filter(year, request, false, filter, rows, &built);
            const Totals totals = get_bal(
                rows, [&](const Movement& row) { return passes(row, filter, year.settings.period()); });
            const std::string what = "side " + std::to_string(int(side)) + " item " + std::to_string(c.item) +
                                     " branch " + std::to_string(c.br_code) + " from " + c.from;
            EXPECT_EQ(Ends(totals.opening, totals.balance), c.wanted) << what << " ledger";
            Ends stated;
            for (const stock::StatementRow& row :
                 stock::item_statement(year, {.period = {from, year.settings.period().to},
                                             .companies = stock::all_companies(company.db()),
                                             .br_code = c.br_code})
                     .items)
                if (row.item_code == c.item) {
                    stated.first += row.op_qnt;
                    stated.second += row.cl_qnt;
                }
            EXPECT_EQ(stated, c.wanted) << what << " statement";
        }
        // Asha took 4 + 26 + 12 + 1.5 + 10 + 5 = 58.5 of tin and brought back 1 + 7 + 1.3 + 2.3 + 3 + 4
        // = 18.6.
        Decimal issued, received;
        for (const Movement& row :
             get_data(year, {.type = ReportType::PartySalePurchase, .code = items.party}))
            if (row.ledcode == items.tin && row.counts()) {
                issued += row.iss_qty;
                received += row.pur_qty;
            }
        EXPECT_EQ(issued, Decimal("58.5")) << int(side);
        EXPECT_EQ(received, Decimal("18.6")) << int(side);
    }
}

/// On "Fixed on Secondary Unit" a retail line's whole boxes and loose units are packs, then cases by its case
/// size, as its fixed quantity holds boxes, not cases. Brass, 6 boxes to a case: its retail bill of 1 box and
/// 5 loose units issues 1.5 / 6 = 0.25 (it issued its 1 box as a case). Tin, 12 boxes to a case: its retail
/// return of 2 boxes and 3 loose units receives 2.3 / 12 = 0.192 (2), its retail return to the supplier of 1
/// box and 4 loose units issues 1.4 / 12 = 0.117 (1), and its retail bill of 15 loose units 1.5 / 12 = 0.125
/// (nothing). Copper, 5 boxes to a case: its retail return to the supplier of 2 boxes, 5 loose units and 1
/// free issues 2.6 / 5 = 0.52 (2), its retail bill of 2 boxes 2 / 5 = 0.4 (nothing). The returns inside
/// those bills took the factor already: 1.3 / 12 = 0.108 and 1.3 / 5 = 0.26. The party report counts the
/// same, and brass from 04/04 opens at its 6 fixed cases less its shortage of 2 packs (0.333) and the retail
/// bill: 5.417 (it opened at 4.667).
TEST(RareReturns, OnTheFixedSecondaryUnitARetailLineCountsItsGoodsInCases) {
    TestCompany company;
    const ReturnItems items = write_rare_returns(company);
    struct Case {
        int item;
        const char* date;
        const char* kind;
        bool to_supplier;
        Decimal wanted;
    };
    const Case cases[] = {
        {items.brass, "2025-04-03", "Sale", false, Decimal("0.25")},
        {items.tin, "2025-04-20", "Sl.Ret.", false, Decimal("0.192")},
        {items.tin, "2025-04-22", "Pr.Ret.", true, Decimal("0.117")},
        {items.tin, "2025-04-12", "Sale", false, Decimal("0.125")},
        {items.tin, "2025-04-12", "Sl.Ret.", false, Decimal("0.108")},
        {items.copper, "2025-04-20", "Pr.Ret.", true, Decimal("0.52")},
        {items.copper, "2025-04-06", "Sale", false, Decimal("0.4")},
        {items.copper, "2025-04-06", "Sl.Ret.", false, Decimal("0.26")},
    };
    // The ledger of an item names the party (a retail return names "CASH"), the party report the item.
    const auto moved = [](const std::vector<Movement>& rows, const Case& c, std::optional<int> code) {
        Decimal quantity;
        for (const Movement& row : rows)
            if (row.counts() && (!code || row.ledcode == *code) && row.tdate == day(c.date) &&
                row.tran_nat.trimmed() == c.kind)
                quantity += row.pur_qty + row.iss_qty;
        return quantity;
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const Case& c : cases) {
            const int party = c.to_supplier ? items.supplier : items.party;
            const std::string what = "side " + std::to_string(int(side)) + " item " + std::to_string(c.item) +
                                     " " + c.date + " " + c.kind;
            EXPECT_EQ(
                moved(get_data(year, {.code = c.item, .unit = QuantityOn::FixedSecondary}), c, std::nullopt),
                c.wanted)
                << what;
            EXPECT_EQ(moved(get_data(year, {.type = ReportType::PartySalePurchase,
                                            .code = party,
                                            .unit = QuantityOn::FixedSecondary}),
                            c, c.item),
                      c.wanted)
                << what << " party report";
        }
        const Request brass{.code = items.brass, .unit = QuantityOn::FixedSecondary};
        std::vector<Movement> rows = get_data(year, brass);
        const std::vector<Movement> built = rows;
        const Filter filter{.from = day("2025-04-04")};
        ledger_filter(year, brass, false, filter, rows, &built);
        const Totals totals =
            get_bal(rows, [&](const Movement& row) { return passes(row, filter, year.settings.period()); });
        EXPECT_EQ(totals.opening, Decimal("5.417")) << int(side);
    }
}

/// Every ledger, register, statement and party report of `write_rare_returns` agrees with its rows from the
/// year's first day, the day of the resumed return, a day among the moved batch's returns and the year's last
/// day, on every unit and branch.
TEST(RareReturns, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const ReturnItems items = write_rare_returns(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(
        faults_of(db, every_report(db, items.all(),
                                   {start, start.addDays(24), start.addDays(40), start.addDays(364)})));
    // Where sales without a batch do not count, and with purchases dated by their bill, which may then stand
    // before or after the goods came in.
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                               .branches = {0, 1, 2},
                               .froms = {start, start.addDays(24), start.addDays(364)},
                               .estimates_count = false}));
    date_bills_apart_from_their_goods(company);
    expect_none(faults_of(db, {.items = items.all(),
                               .units = every_unit,
                               .branches = {0, 1, 2},
                               .froms = {start, start.addDays(24), start.addDays(40), start.addDays(364)},
                               .by_invoice_date = true}));
}

/// The hand figures of `write_rare_kinds`, closing the year on both sides, on every unit: gauze (1 to a case)
/// 20 + 2 free, 1 short, 6 sold, 3 loose sold, 2 boxes brought back loose, 2 sent back: 12, and in fixed
/// cases 20 − 1 − 5 − 3 + 2 − 2 = 11; bronze (cases of 5/2, third unit 25) 55.5 − 10 − 2.5 + 10 − 5 + 10 (2
/// cases of 5 brought back) + 22 − 3 short − 5 made into gold − 2.2 broken = 69.8 packs, 69.8 × 2 / 5 = 27.92
/// cases, 2.792 third units, and in fixed cases 20 − 4 − 1 + 4 − 2 + 2 + 8 − 1.2 − 2 − 0.88 = 22.92; silver
/// 30 − 2.5 − 20 / 15 + 22 / 15 = 27.634 (fixed 3 − 0.208 − 0.111 + 0.122 = 2.803); gold on branch 1, the kit
/// made less the 4 sold from the batch moved there from branch 2 (the move counts on branch 1 at both ends):
/// −3.
TEST(RareKinds, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const KindItems items = write_rare_kinds(company);
    struct Case {
        int item;
        QuantityOn unit;
        int br_code;
        Decimal wanted;
    };
    const Case cases[] = {
        {items.gauze, QuantityOn::Primary, 0, 12},
        {items.gauze, QuantityOn::FixedSecondary, 0, 11},
        {items.bronze, QuantityOn::Primary, 0, Decimal("69.8")},
        {items.bronze, QuantityOn::Secondary, 0, Decimal("27.92")},
        {items.bronze, QuantityOn::Third, 0, Decimal("2.792")},
        {items.bronze, QuantityOn::FixedSecondary, 0, Decimal("22.92")},
        {items.silver, QuantityOn::Primary, 0, Decimal("27.634")},
        {items.silver, QuantityOn::FixedSecondary, 0, Decimal("2.803")},
        {items.gold, QuantityOn::Primary, 1, -3},
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const Case& c : cases) {
            const Request request{.code = c.item, .unit = c.unit, .br_code = c.br_code};
            std::vector<Movement> rows = get_data(year, request);
            const std::vector<Movement> built = rows;
            ledger_filter(year, request, false, {}, rows, &built);
            EXPECT_EQ(get_bal(rows).balance, c.wanted) << "side " << int(side) << " item " << c.item << " "
                                                       << unit_name(c.unit) << " branch " << c.br_code;
        }
    }
}

/// Every ledger, register, statement and party report of `write_rare_kinds` agrees with its rows from several
/// days, on every unit and branch.
TEST(RareKinds, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const KindItems items = write_rare_kinds(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, every_report(db, items.all(),
                                           {start, start.addDays(5), start.addDays(9), start.addDays(13),
                                            start.addDays(25), start.addDays(40)})));
}

/// What the counted rows of the ledger of `request` move up to `to` and on it, as its filter leaves them.
Decimal moved_through(const Year& year, const Request& request, const QDate& to) {
    std::vector<Movement> rows = get_data(year, request);
    const std::vector<Movement> built = rows;
    ledger_filter(year, request, false, {}, rows, &built);
    Decimal through;
    for (const Movement& row : rows)
        if (row.counts() && (!row.tdate.isValid() || row.tdate <= to))
            through += moved(row);
    return through;
}
/// The hand figures of `write_rare_edits`, on both sides, at the close and on days between: mica 15 (18 on
/// 30/04, after the goods sent back), talc 18 (−3 on 01/04, the correction before its purchase), quartz 0.5,
/// onyx 14 (−6 on 30/04, before its sale found a batch), amber −3, jade 18.8; and in cases of 12 mica 15 / 12
/// = 1.25.
TEST(RareEdits, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const EditItems items = write_rare_edits(company);
    struct Case {
        int item;
        QuantityOn unit;
        const char* to;
        Decimal wanted;
    };
    const Case cases[] = {
        {items.mica, QuantityOn::Primary, "2026-03-31", 15},
        {items.mica, QuantityOn::Primary, "2025-04-30", 18},
        {items.mica, QuantityOn::Primary, "2025-04-20", 26},
        {items.mica, QuantityOn::Secondary, "2026-03-31", Decimal("1.25")},
        {items.talc, QuantityOn::Primary, "2026-03-31", 18},
        {items.talc, QuantityOn::Primary, "2025-04-01", -3},
        {items.quartz, QuantityOn::Primary, "2026-03-31", Decimal("0.5")},
        {items.onyx, QuantityOn::Primary, "2026-03-31", 14},
        {items.onyx, QuantityOn::Primary, "2025-04-30", -6},
        {items.amber, QuantityOn::Primary, "2026-03-31", -3},
        {items.jade, QuantityOn::Primary, "2026-03-31", Decimal("18.8")},
        {items.opal, QuantityOn::Primary, "2026-03-31", 19},
        {items.opal, QuantityOn::Primary, "2025-04-12", 21},
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const Case& c : cases) {
            EXPECT_EQ(moved_through(year, {.code = c.item, .unit = c.unit}, day(c.to)), c.wanted)
                << "side " << static_cast<char>(side) << " item " << c.item << " " << unit_name(c.unit)
                << " to " << c.to;
        }
    }
}

/// Every ledger, register, statement and party report of `write_rare_edits` agrees with its rows from the
/// year's first day, the days of the edit, the deleted sale and the moves, and the year's last day, on every
/// unit and branch.
TEST(RareEdits, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const EditItems items = write_rare_edits(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, every_report(db, items.all(),
                                           {start, start.addDays(11), start.addDays(19), start.addDays(32),
                                            start.addDays(65), start.addDays(364)})));
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                               .branches = {0, 1},
                               .froms = {start.addDays(11), start.addDays(65)},
                               .estimates_count = false}));
}

/// The hand figures of `write_rare_numbers` on each side and branch: agate 37.5 | 40.5 (branch 1 22.5,
/// branch 2 15 | 18; 48.5 on 12/04, before the sale from A1), beryl 1 (5 on 22/04, before the goods sent
/// back), coral 16 (20 on 30/03), pearl 0.5 | 1.5, jasper 10 | 16 (branch 1 20, branch 2 −10 | −4; −10 | −4
/// on 04/06, before its waiting lines found a batch); and agate in cases of 12 as its rows add up, each to
/// three places: 2.5 + 1.667 − 0.125 − 0.5 − 0.333 + 0.167 − 0.25 = 3.126, on side B without the
/// challan 3.376.
TEST(RareNumbers, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const NumberItems items = write_rare_numbers(company);
    struct Case {
        int item;
        int branch;
        QuantityOn unit;
        const char* to;
        Decimal side_a, side_b;
    };
    const Case cases[] = {
        {items.agate, 0, QuantityOn::Primary, "2026-03-31", Decimal("37.5"), Decimal("40.5")},
        {items.agate, 1, QuantityOn::Primary, "2026-03-31", Decimal("22.5"), Decimal("22.5")},
        {items.agate, 2, QuantityOn::Primary, "2026-03-31", 15, 18},
        {items.agate, 0, QuantityOn::Primary, "2025-04-12", Decimal("48.5"), Decimal("48.5")},
        {items.agate, 0, QuantityOn::Secondary, "2026-03-31", Decimal("3.126"), Decimal("3.376")},
        {items.beryl, 0, QuantityOn::Primary, "2026-03-31", 1, 1},
        {items.beryl, 1, QuantityOn::Primary, "2025-04-22", 5, 5},
        {items.coral, 0, QuantityOn::Primary, "2026-03-31", 16, 16},
        {items.coral, 1, QuantityOn::Primary, "2026-03-30", 20, 20},
        {items.pearl, 0, QuantityOn::Primary, "2026-03-31", Decimal("0.5"), Decimal("1.5")},
        {items.jasper, 0, QuantityOn::Primary, "2026-03-31", 10, 16},
        {items.jasper, 2, QuantityOn::Primary, "2026-03-31", -10, -4},
        {items.jasper, 1, QuantityOn::Primary, "2026-03-31", 20, 20},
        {items.jasper, 0, QuantityOn::Primary, "2025-06-04", -10, -4},
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const Case& c : cases) {
            EXPECT_EQ(moved_through(year, {.code = c.item, .unit = c.unit, .br_code = c.branch}, day(c.to)),
                      side == Side::A ? c.side_a : c.side_b)
                << "side " << static_cast<char>(side) << " item " << c.item << " branch " << c.branch << " "
                << unit_name(c.unit) << " to " << c.to;
        }
    }
}

/// Every ledger, register, statement and party report of `write_rare_numbers`, as saved or regenerated,
/// agrees with its rows from the year's first day, the days of the moves, the edit and the return, and the
/// year's last day, on every unit and branch.
void expect_rare_numbers_agree(bool regenerated) {
    TestCompany company;
    const NumberItems items = write_rare_numbers(company, regenerated);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, every_report(db, items.all(),
                                           {start, start.addDays(8), start.addDays(11), start.addDays(19),
                                            start.addDays(24), start.addDays(364)})));
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                               .branches = {0, 1, 2},
                               .froms = {start.addDays(11), start.addDays(364)},
                               .estimates_count = false}));
}

TEST(RareNumbers, EveryLedgerOpensAndClosesWhereItsRowsStand) { expect_rare_numbers_agree(false); }

TEST(RareNumbers, EveryLedgerOpensAndClosesWhereItsRowsStandOnceRegenerated) {
    expect_rare_numbers_agree(true);
}

/// Dates every purchase's bill, on both sides, four days after its goods came.
void bill_every_purchase_four_days_after_its_goods(db::Connection& db) {
    for (const char* table : {"purchase", "bpurchase"})
        db.exec(
            std::string("UPDATE ") + table +
            " SET invsedt = DATE_FORMAT(DATE_ADD(invrcvdt, INTERVAL 4 DAY), '%Y%m%d') WHERE inv_type <> 'G'");
}

/// The fifth hand-figured year with every purchase billed four days after its goods came, run by invoice
/// date: every ledger, register, statement and party report still agrees with its rows.
TEST(RareNumbers, EveryLedgerByInvoiceDateOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const NumberItems items = write_rare_numbers(company);
    db::Connection& db = company.db();
    bill_every_purchase_four_days_after_its_goods(db);
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, {.items = items.all(),
                               .units = every_unit,
                               .branches = {0, 1, 2},
                               .froms = {start, start.addDays(6), start.addDays(66)},
                               .by_invoice_date = true}));
}

/// A purchase given another batch number and MRP after a godown move drew on it and sales drew on the moved
/// goods, then a customer's return of the old number: flint (10 to a box, cases of 12) 30 bought as S1 at 50
/// on 01/04, 10 moved to the depot on 05/04, a retail bill of 15 loose units and a bill of 4 from the moved
/// batch, the purchase made S9 at 55, 2 sold from it and 1 brought back as S1: S9 30 − 10 − 2 = 18, the moved
/// S1 10 − 1.5 − 4 = 4.5, the goods taken back 1, the item 23.5. Every report agrees with its rows, and a
/// correction changes nothing.
TEST(RareNumbers, APurchaseNumberedAnewAfterAMoveAgreesOnEveryRoad) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    const int flint = books.item("Flint", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    const auto bought = [&](const char* number, int mrp) {
        samples::Entry entry = books.purchase(supplier, "2025-04-01").branch(1).line(flint, 30, 20);
        return packed_as(10, "12")(entry.batch(number, "122027", mrp));
    };
    const samples::Saved purchase = bought("S1", 50).save();
    const int moved = books.transfer(books.godown("DEPOT"), "2025-04-05")
                          .branch(1)
                          .line(flint, 10)
                          .from(purchase.lines[0])
                          .save()
                          .batches.at(0);
    books.sale(party, "2025-04-08")
        .branch(1)
        .retail()
        .line(flint, 15, 3)
        .from(moved)
        .set_line("boxsize", 10)
        .save();
    books.sale(party, "2025-04-09").branch(1).line(flint, 4, 30).from(moved).save();
    bought("S9", 55).save_over(purchase);
    books.sale(party, "2025-04-12").branch(1).line(flint, 2, 30).from(purchase.lines[0]).save();
    books.sale_return(party, "2025-04-15").branch(1).line(flint, 1, 30).batch("S1", "122027", 50).save();

    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT_WS(' ', batch, ROUND(mrp), stock) FROM purch1 ORDER BY p_rec_no"),
        testing::ElementsAre("S9 55 18.0000", "S1 50 4.5000", "S1 50 1.0000"));
    EXPECT_EQ(db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {flint}),
              Decimal("23.5"));
    const QDate start = company.year().settings.inf.finyr;
    expect_none(
        faults_of(db, every_report(db, {flint}, {start, start.addDays(6), start.addDays(10)}, {0, 1})));
    const samples::Figures saved = samples::stored_figures(db);
    stock::cor_stk(company.year(), {.lregen = false});
    EXPECT_THAT(samples::changed_figures(saved, samples::stored_figures(db)), testing::IsEmpty());
}

/// An item's hand figure at the close of a day.
struct DayClosing {
    int item;
    const char* to;
    Decimal wanted;
};

/// Each item of `hand` closes its day at its hand figure, on both sides.
void expect_day_closings(TestCompany& company, std::span<const DayClosing> hand) {
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const DayClosing& c : hand)
            EXPECT_EQ(moved_through(year, {.code = c.item}, day(c.to)), c.wanted)
                << "side " << static_cast<char>(side) << " item " << c.item << " to " << c.to;
    }
}

/// The hand figures of `write_rare_moves` on both sides: ruby 29 (41 on 12/04, after the goods taken back
/// into the moved batch; 24 on 20/04, before the 5 brought back), topaz 31.7 with spinel's 14 merged into it
/// (35 + 14 on 09/05, before the conversion; 17 + 14 on 17/05, before the loose return; 35 + 19 on 19/04,
/// before spinel's sale, conversion and breakage), garnet 4 (1 on 09/05), spinel nothing, lapis 21 with its
/// 15 in transit.
TEST(RareMoves, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const MoveItems items = write_rare_moves(company);
    const DayClosing cases[] = {
        {items.ruby, "2026-03-31", 29},  {items.ruby, "2025-04-12", 41},
        {items.ruby, "2025-04-20", 24},  {items.topaz, "2026-03-31", Decimal("31.7")},
        {items.topaz, "2025-05-09", 49}, {items.topaz, "2025-05-17", 31},
        {items.topaz, "2025-04-19", 54}, {items.garnet, "2026-03-31", 4},
        {items.garnet, "2025-05-09", 1}, {items.spinel, "2026-03-31", 0},
        {items.lapis, "2026-03-31", 21},
    };
    expect_day_closings(company, cases);
}

/// Every ledger, register, statement and party report of `write_rare_moves` agrees with its rows from the
/// year's first day, the days of the move, the expiry's edit, the sale in cases, the conversion and the loose
/// return, on every unit and branch.
TEST(RareMoves, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const MoveItems items = write_rare_moves(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(
        db, every_report(db, items.all(),
                         {start, start.addDays(4), start.addDays(6), start.addDays(19), start.addDays(24),
                          start.addDays(39), start.addDays(47), start.addDays(364)})));
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                               .branches = {0, 1},
                               .froms = {start.addDays(19), start.addDays(364)},
                               .estimates_count = false}));
}

/// The hand figures of `write_rare_issues` on both sides: zircon 30 (34 on 05/04 after the issue, 37 on
/// 08/04, 35 on 12/04, the challan billed since), citrine 72 until its live bill of 09/04 and 65 after it,
/// the cancelled bills moving nothing, peridot 10.5 carried, 42.5 on 02/04, 38.5 on 10/04 and 38 (branch 1
/// alike, branch 2 nothing), amethyst 20 until the year's last day and 14.5, emerald 2, sapphire 18 once its
/// waiting challan is billed from S1, 15 once the challan taking 1 back is billed, 13.5 after the loose units
/// sent back, the issue cancelled by its mark moving nothing, tourmaline 8.4 carried, 32.4 bought, 30.4 after
/// the replacement taking 1 back, 24.4 with the bill made live again, jet 30.5 bought, 30.3 after the loose
/// bill and its return, 29.8 after the loose bill at strips of 20 and 29.3, moonstone 14 and 17.
TEST(RareIssues, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const IssueItems items = write_rare_issues(company);
    struct Case {
        int item;
        int branch;
        const char* to;
        Decimal packs;
    };
    const Case cases[] = {
        {items.zircon, 0, "2025-04-05", 34},
        {items.zircon, 0, "2025-04-08", 37},
        {items.zircon, 0, "2025-04-12", 35},
        {items.zircon, 0, "2026-03-31", 30},
        {items.citrine, 0, "2025-04-08", 72},
        {items.citrine, 0, "2025-04-09", 65},
        {items.citrine, 0, "2026-03-31", 65},
        {items.peridot, 0, "2025-04-01", Decimal("10.5")},
        {items.peridot, 0, "2025-04-02", Decimal("42.5")},
        {items.peridot, 0, "2025-04-10", Decimal("38.5")},
        {items.peridot, 0, "2026-03-31", 38},
        {items.peridot, 1, "2026-03-31", 38},
        {items.peridot, 2, "2026-03-31", 0},
        {items.amethyst, 0, "2026-03-30", 20},
        {items.amethyst, 0, "2026-03-31", Decimal("14.5")},
        {items.emerald, 0, "2026-03-31", 2},
        {items.sapphire, 0, "2025-04-05", 18},
        {items.sapphire, 0, "2025-04-09", 15},
        {items.sapphire, 1, "2025-04-13", Decimal("13.5")},
        {items.sapphire, 0, "2026-03-31", Decimal("13.5")},
        {items.tourmaline, 0, "2025-04-01", Decimal("32.4")},
        {items.tourmaline, 1, "2025-04-04", Decimal("30.4")},
        {items.tourmaline, 0, "2025-04-10", Decimal("24.4")},
        {items.tourmaline, 0, "2026-03-31", Decimal("24.4")},
        {items.jet, 0, "2025-04-01", Decimal("30.5")},
        {items.jet, 0, "2025-04-06", Decimal("30.3")},
        {items.jet, 1, "2025-04-12", Decimal("29.8")},
        {items.jet, 0, "2026-03-31", Decimal("29.3")},
        {items.moonstone, 0, "2025-04-08", 14},
        {items.moonstone, 0, "2026-03-31", 17},
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const Case& c : cases)
            EXPECT_EQ(moved_through(year, {.code = c.item, .br_code = c.branch}, day(c.to)), c.packs)
                << "side " << static_cast<char>(side) << " item " << c.item << " branch " << c.branch
                << " to " << c.to;
    }
}

/// Every ledger, register, statement and party report of `write_rare_issues` agrees with its rows from the
/// year's first day, the days of the issue, its return, the replacement, the bill cancelled by its mark, the
/// challan and the year's last day, on every unit and branch.
TEST(RareIssues, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const IssueItems items = write_rare_issues(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, every_report(db, items.all(),
                                           {start, start.addDays(2), start.addDays(4), start.addDays(6),
                                            start.addDays(7), start.addDays(9), start.addDays(12),
                                            start.addDays(13), start.addDays(19), start.addDays(364)})));
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                               .branches = {0, 1, 2},
                               .froms = {start.addDays(9), start.addDays(364)},
                               .estimates_count = false}));
}

/// The hand figures of `write_rare_cases` on both sides: topaz 25.5 bought (24 in 2 cases, 5 loose units, 3
/// free, 2 short), 13.5 after the case sold, 11 after 25 loose units, 12.6 after 1 box and 6 loose units
/// brought back and 10.6 after the cash bill, whose goods taken back broken stand in the broken stock alone;
/// in fixed cases of 12 the purchase counts its 2 cases less the 2 packs short, its free packs and loose
/// units being in no case (as the third year's gauze and bronze): 2 − 2 / 12 = 1.833, and 0.833 once a case
/// is sold; garnet 15 on 03/04 and 22 after the purchase sending 3 back inside it, the cancelled one moving
/// nothing; spinel 4 on 04/04, 7 on 07/04, 5 on 10/04 and 6; flint 4 made and 2.5; basalt 28 (branch 1 30,
/// branch 2 −2 after its move, the 4 sold and the 2 back); marble 18 carried, 16.6 on 04/04 and 17.8 on 06/04
/// on branch 2, 14.8 in all (branch 1 −3); slate −5 from 03/04 and 15 from 06/04; pumice 38 bought, 13 after
/// 2 cases and 1 free sold, 38 after as many brought back in cases, and 37.9; in fixed cases 3, 1, 3 and
/// 2.992.
TEST(RareCases, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const CaseItems items = write_rare_cases(company);
    struct Case {
        int item;
        QuantityOn unit;
        int branch;
        const char* to;
        Decimal wanted;
    };
    const QuantityOn packs = QuantityOn::Primary, cases = QuantityOn::FixedSecondary;
    const Case hand[] = {
        {items.topaz, packs, 0, "2025-04-02", Decimal("25.5")},
        {items.topaz, packs, 1, "2025-04-05", Decimal("13.5")},
        {items.topaz, packs, 0, "2025-04-06", 11},
        {items.topaz, packs, 0, "2025-04-08", Decimal("12.6")},
        {items.topaz, packs, 0, "2026-03-31", Decimal("10.6")},
        {items.topaz, packs, 2, "2026-03-31", 0},
        {items.topaz, cases, 0, "2025-04-02", Decimal("1.833")},
        {items.topaz, cases, 0, "2025-04-05", Decimal("0.833")},
        {items.garnet, packs, 0, "2025-04-03", 15},
        {items.garnet, packs, 0, "2025-04-06", 22},
        {items.garnet, packs, 1, "2026-03-31", 22},
        {items.spinel, packs, 0, "2025-04-04", 4},
        {items.spinel, packs, 0, "2025-04-07", 7},
        {items.spinel, packs, 0, "2025-04-10", 5},
        {items.spinel, packs, 1, "2026-03-31", 6},
        {items.flint, packs, 0, "2025-04-10", 4},
        {items.flint, packs, 0, "2026-03-31", Decimal("2.5")},
        {items.basalt, packs, 0, "2026-03-31", 28},
        {items.basalt, packs, 1, "2026-03-31", 30},
        {items.basalt, packs, 2, "2025-04-05", 0},
        {items.basalt, packs, 2, "2026-03-31", -2},
        {items.marble, packs, 0, "2025-04-01", 18},
        {items.marble, packs, 2, "2025-04-04", Decimal("16.6")},
        {items.marble, packs, 2, "2026-03-31", Decimal("17.8")},
        {items.marble, packs, 1, "2026-03-31", -3},
        {items.marble, packs, 0, "2026-03-31", Decimal("14.8")},
        {items.slate, packs, 0, "2025-04-02", 0},
        {items.slate, packs, 0, "2025-04-05", -5},
        {items.slate, packs, 0, "2026-03-31", 15},
        {items.pumice, packs, 0, "2025-04-01", 38},
        {items.pumice, packs, 0, "2025-04-03", 13},
        {items.pumice, packs, 1, "2025-04-05", 38},
        {items.pumice, packs, 0, "2026-03-31", Decimal("37.9")},
        {items.pumice, cases, 0, "2025-04-01", 3},
        {items.pumice, cases, 0, "2025-04-03", 1},
        {items.pumice, cases, 0, "2025-04-05", 3},
        {items.pumice, cases, 0, "2026-03-31", Decimal("2.992")},
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const Case& c : hand)
            EXPECT_EQ(moved_through(year, {.code = c.item, .unit = c.unit, .br_code = c.branch}, day(c.to)),
                      c.wanted)
                << "side " << static_cast<char>(side) << " item " << c.item << " " << unit_name(c.unit)
                << " branch " << c.branch << " to " << c.to;
    }
}

/// Every ledger, register, statement and party report of `write_rare_cases` agrees with its rows from the
/// year's first day, the day of the moves out of another branch's batches, the day that goods taken back are
/// taken apart, the day the loose units are brought back and the year's last day, on every unit and branch,
/// where sales without a batch count and where they do not.
TEST(RareCases, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const CaseItems items = write_rare_cases(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(
        db, every_report(db, items.all(), {start, start.addDays(4), start.addDays(9), start.addDays(364)})));
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                               .branches = {0, 1, 2},
                               .froms = {start.addDays(7), start.addDays(364)},
                               .estimates_count = false}));
}

/// The eighth year written where sales without a batch lower the stock at once and waiting sales are given
/// the batches that come in: each item closes at its hand figure (topaz 10.6, garnet 22, spinel 6, flint 2.5,
/// basalt 28, marble 14.8, slate 15, pumice 37.9) and every ledger agrees with its rows, on both sides, every
/// branch and the units of packs and fixed cases.
TEST(RareCases, WhereEstimatesAreAdjustedEveryLedgerStandsWhereItsRowsStand) {
    TestCompany company;
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    const CaseItems items = write_rare_cases(company);
    const Decimal hand[] = {Decimal("10.6"), 22, 6, Decimal("2.5"), 28, Decimal("14.8"), 15, Decimal("37.9")};
    for (const Side side : {Side::A, Side::B})
        for (std::size_t at = 0; at < items.all().size(); ++at)
            EXPECT_EQ(moved_through(company.year(side), {.code = items.all()[at]}, day("2026-03-31")),
                      hand[at])
                << "side " << static_cast<char>(side) << " item " << items.all()[at];
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(company.db(), {.items = items.all(),
                                         .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                                         .branches = {0, 1, 2},
                                         .froms = {start, start.addDays(4), start.addDays(364)}}));
}

/// The hand figures of `write_rare_turns` on both sides: teak 44 bought with its free goods, 44 after the
/// customer's breakage (which goes to the broken stock alone), 62 after the bill sending 2 sound and 2 broken
/// back inside it, and 56 after 5 and 1 free sent back; cedar 20 after the sale, 24 after 4 taken back, 22
/// after 2 sold from the moved goods taken back, and 24 once 2 of the first sale come back into the batch
/// given another MRP; maple 10.5 carried, 8 after 25 loose units, 7.5 after 10 loose units in strips of 20,
/// and 7.7 after 4 loose units of the first bill come back in strips of 20; birch 16 after 4 taken apart, the
/// deleted conversion moving nothing; bower 2 made, and 1 once one is sold on no batch; pine 20 on branch 1
/// all year, on branch 2 0 after its move, −4 after the challan saved as a bill, and −7 after the second;
/// 13 in all; ash 10 on branch 1 and −4 on branch 2 once its bill is saved again there, 6 in all.
TEST(RareTurns, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const TurnItems items = write_rare_turns(company);
    struct Case {
        int item;
        int branch;
        const char* to;
        Decimal wanted;
    };
    const Case hand[] = {
        {items.teak, 0, "2025-04-01", 44},
        {items.teak, 0, "2025-04-03", 44},
        {items.teak, 1, "2025-04-05", 62},
        {items.teak, 0, "2026-03-31", 56},
        {items.teak, 2, "2026-03-31", 0},
        {items.cedar, 0, "2025-04-03", 20},
        {items.cedar, 0, "2025-04-05", 24},
        {items.cedar, 0, "2025-04-09", 22},
        {items.cedar, 1, "2026-03-31", 24},
        {items.maple, 0, "2025-04-01", Decimal("10.5")},
        {items.maple, 0, "2025-04-02", 8},
        {items.maple, 0, "2025-04-06", Decimal("7.5")},
        {items.maple, 1, "2026-03-31", Decimal("7.7")},
        {items.birch, 0, "2025-04-03", 16},
        {items.birch, 0, "2025-04-05", 16},
        {items.birch, 1, "2026-03-31", 16},
        {items.bower, 0, "2025-04-03", 2},
        {items.bower, 0, "2026-03-31", 1},
        {items.pine, 1, "2026-03-31", 20},
        {items.pine, 2, "2025-04-03", 0},
        {items.pine, 2, "2025-04-05", -4},
        {items.pine, 2, "2026-03-31", -7},
        {items.pine, 0, "2025-04-06", 16},
        {items.pine, 0, "2026-03-31", 13},
        {items.ash, 1, "2026-03-31", 10},
        {items.ash, 2, "2025-04-09", 0},
        {items.ash, 2, "2026-03-31", -4},
        {items.ash, 0, "2026-03-31", 6},
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const Case& c : hand)
            EXPECT_EQ(moved_through(year, {.code = c.item, .br_code = c.branch}, day(c.to)), c.wanted)
                << "side " << static_cast<char>(side) << " item " << c.item << " branch " << c.branch
                << " to " << c.to;
    }
    EXPECT_EQ(company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {items.teak}),
              1);
}

/// Every ledger, register, statement and party report of `write_rare_turns` agrees with its rows from the
/// year's first day, the day of the move by branch 2, the day the goods taken back are sold from the depot,
/// the day of the cedar brought back at its new MRP and the year's last day, on every unit and branch, and
/// from the challans' first day where sales without a batch do not count.
TEST(RareTurns, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const TurnItems items = write_rare_turns(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, every_report(db, items.all(),
                                           {start, start.addDays(2), start.addDays(8), start.addDays(11),
                                            start.addDays(364)})));
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                               .branches = {0, 1, 2},
                               .froms = {start.addDays(4), start.addDays(364)},
                               .estimates_count = false}));
}

/// The ninth year's cedar under a batch or MRP condition, each row counted by what it moved on the batches
/// of that number or MRP as they stand now: C1, now at MRP 60, takes its purchase of 30, the sale of 10
/// typed at 50 and the 2 of it brought back (22; from 04/04 and 10/04 it opens at 20); CR and its moved part
/// at 50 take the 4 taken back, the move between them counting nothing, and the 2 sold from the depot (2;
/// from 06/04 it opens at 4, from 10/04 at 2). Both sides alike.
TEST(RareTurns, ABatchGivenAnotherMrpCountsUnderAConditionAsItStandsNow) {
    TestCompany company;
    const TurnItems items = write_rare_turns(company);
    struct Case {
        Filter condition;
        const char* from;
        Decimal opening, closing;
    };
    const Case cases[] = {
        {{.mrp = Decimal(60)}, "2025-04-04", 20, 22}, {{.mrp = Decimal(60)}, "2025-04-10", 20, 22},
        {{.mrp = Decimal(50)}, "2025-04-06", 4, 2},   {{.mrp = Decimal(50)}, "2025-04-10", 2, 2},
        {{.batch = "C1"}, "2025-04-04", 20, 22},      {{.batch = "CR"}, "2025-04-06", 4, 2},
        {{.batch = "CR"}, "2025-04-10", 2, 2},
    };
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        const Request request{.code = items.cedar};
        const std::vector<Movement> rows = get_data(year, request);
        for (const Case& c : cases) {
            Filter filter = c.condition;
            filter.from = day(c.from);
            std::vector<Movement> shown = rows;
            ledger_filter(year, request, false, filter, shown, &rows);
            const Totals totals = get_bal(
                shown, [&](const Movement& row) { return passes(row, filter, year.settings.period()); });
            const std::string at = std::string("side ") + static_cast<char>(side) + " " +
                                   filter.description(year.settings.period()).toStdString();
            EXPECT_EQ(totals.opening, c.opening) << at;
            EXPECT_EQ(totals.balance, c.closing) << at;
        }
    }
}

/// The ninth year written in books kept by batch number: each item closes at its hand figure on both sides
/// (teak 56, cedar 24, maple 7.7, birch 16, bower 1, pine 13, ash 6), and, where sales without a batch do not
/// count, cedar still closes at 24, its first sale staying on C1 after its purchase took MRP 60, while
/// bower's sale on no batch leaves it at 2; every ledger agrees with its rows, on both sides, every branch
/// and the units of packs and fixed cases, either way.
TEST(RareTurns, WhereStockIsKeptByBatchNumberEveryLedgerStandsWhereItsRowsStand) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const TurnItems items = write_rare_turns(company);
    const QDate start = company.year().settings.inf.finyr;
    const QDate end = day("2026-03-31");
    for (const bool estimates_count : {true, false}) {
        db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = ?", {estimates_count ? "Y" : "N"});
        const Decimal hand[] = {56, 24, Decimal("7.7"), 16, estimates_count ? 1 : 2, 13, 6};
        for (const Side side : {Side::A, Side::B})
            for (std::size_t at = 0; at < items.all().size(); ++at)
                EXPECT_EQ(moved_through(company.year(side), {.code = items.all()[at]}, end), hand[at])
                    << "side " << static_cast<char>(side) << " item " << items.all()[at] << " estimates "
                    << estimates_count;
        expect_none(faults_of(db, {.items = items.all(),
                                   .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                                   .branches = {0, 1, 2},
                                   .froms = {start, start.addDays(4), start.addDays(364)},
                                   .estimates_count = estimates_count}));
    }
}

/// The ninth year written where sales without a batch lower the stock at once and waiting sales are given
/// the batches that come in: each item closes at its hand figure (teak 56, cedar 24, maple 7.7, birch 16,
/// bower 1, pine 13, ash 6) and every ledger agrees with its rows, on both sides, every branch and the units
/// of packs and fixed cases.
TEST(RareTurns, WhereEstimatesAreAdjustedEveryLedgerStandsWhereItsRowsStand) {
    TestCompany company;
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    const TurnItems items = write_rare_turns(company);
    const Decimal hand[] = {56, 24, Decimal("7.7"), 16, 1, 13, 6};
    for (const Side side : {Side::A, Side::B})
        for (std::size_t at = 0; at < items.all().size(); ++at)
            EXPECT_EQ(moved_through(company.year(side), {.code = items.all()[at]}, day("2026-03-31")),
                      hand[at])
                << "side " << static_cast<char>(side) << " item " << items.all()[at];
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(company.db(), {.items = items.all(),
                                         .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                                         .branches = {0, 1, 2},
                                         .froms = {start, start.addDays(4), start.addDays(364)}}));
}

/// The hand figures of `write_rare_crossings` on both sides: oak 20 until 6 are sold from the depot and 4
/// taken back into the main godown the same day (18); yew 15 after one line drew on three godowns and 18 once
/// 3 of it come back, the last day's move changing nothing; elm 20 after 10 sent back and 2 after 18 sold;
/// fir 44 with its free goods, 32 after 10 and 2 free sold, 38 after 5 and 1 free brought back; larch 14
/// after 6 taken apart; resin 3 made, 1 after 2 sold, 2 after 1 brought back; poplar −5 from its sale of
/// 05/04 until the purchase it drew on comes on 10/04 (15); willow 20 until 5 are sold from its expired
/// batch (15); alder 55 on its deal and 44 after 11 sold; spruce 10 carried, 8 after 2 broken, 5 after 3
/// sold, and 2 broken.
TEST(RareCrossings, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const CrossItems items = write_rare_crossings(company);
    const DayClosing hand[] = {
        {items.oak, "2025-04-02", 20},
        {items.oak, "2025-04-05", 18},
        {items.oak, "2026-03-31", 17},
        {items.yew, "2025-04-06", 15},
        {items.yew, "2025-04-08", 18},
        {items.yew, "2026-03-31", 18},
        {items.elm, "2025-04-03", 20},
        {items.elm, "2026-03-31", 2},
        {items.fir, "2025-04-01", 44},
        {items.fir, "2025-04-03", 32},
        {items.fir, "2026-03-31", 38},
        {items.larch, "2026-03-31", 14},
        {items.resin, "2025-04-03", 3},
        {items.resin, "2025-04-04", 5},
        {items.resin, "2025-04-05", 3},
        {items.resin, "2026-03-31", 4},
        {items.poplar, "2025-04-04", 0},
        {items.poplar, "2025-04-05", -5},
        {items.poplar, "2025-04-07", -3},
        {items.poplar, "2025-04-09", -3},
        {items.poplar, "2026-03-31", 17},
        {items.willow, "2025-06-09", 20},
        {items.willow, "2025-06-14", 15},
        {items.willow, "2026-03-31", 17},
        {items.alder, "2025-04-01", 55},
        {items.alder, "2026-03-31", 44},
        {items.spruce, "2025-04-01", 10},
        {items.spruce, "2025-04-04", 8},
        {items.spruce, "2026-03-31", 5},
        {items.hazel, "2025-04-07", 0},
        {items.hazel, "2025-04-08", 20},
        {items.hazel, "2026-03-31", 18},
        {items.rowan, "2025-04-03", 0},
        {items.rowan, "2025-04-05", -4},
        {items.rowan, "2026-03-31", 16},
        {items.teal, "2025-04-04", 33},
        {items.teal, "2026-03-31", Decimal("31.7")},
        {items.moss, "2025-04-03", 20},
        {items.moss, "2025-04-04", Decimal("19.5")},
        {items.moss, "2026-03-31", Decimal("19.7")},
    };
    expect_day_closings(company, hand);
    for (const auto& [item, broken] : {std::pair{items.oak, 1}, std::pair{items.spruce, 2}})
        EXPECT_EQ(company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {item}),
                  broken);
}

/// Every ledger, register, statement and party report of `write_rare_crossings` agrees with its rows from the
/// year's first day and the days of the first moves, sales and returns, on every unit and branch.
TEST(RareCrossings, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const CrossItems items = write_rare_crossings(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(
        db, every_report(db, items.all(), {start, start.addDays(2), start.addDays(4), start.addDays(5)})));
}

/// The same from the day of the returns of 08/04, the day poplar's purchase comes, the day after willow's
/// expired batch is sold and the year's last day, and, where sales without a batch do not count, from 05/04
/// and the year's last day.
TEST(RareCrossings, LaterLedgersOpenAndCloseWhereTheirRowsStand) {
    TestCompany company;
    const CrossItems items = write_rare_crossings(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(
        db, every_report(db, items.all(),
                         {start.addDays(7), start.addDays(9), start.addDays(71), start.addDays(364)})));
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                               .branches = {0, 1, 2},
                               .froms = {start.addDays(4), start.addDays(364)},
                               .estimates_count = false}));
}

/// The tenth year written otherwise: each item closes at its hand figure on both sides, and every ledger
/// agrees with its rows.
void expect_crossings_to_stand_where_stock_is_kept(const char* setting) {
    const Decimal hand[] = {17, 18, 2, 38, 14, 4, 17, 17, 44, 5, 18, 16, Decimal("31.7"), Decimal("19.7")};
    TestCompany company;
    db::Connection& db = company.db();
    db.exec(std::string("UPDATE ac_dbf SET ") + setting);
    const CrossItems items = write_rare_crossings(company);
    const QDate start = company.year().settings.inf.finyr;
    for (const Side side : {Side::A, Side::B})
        for (std::size_t at = 0; at < items.all().size(); ++at)
            EXPECT_EQ(moved_through(company.year(side), {.code = items.all()[at]}, day("2026-03-31")),
                      hand[at])
                << setting << " side " << static_cast<char>(side) << " item " << items.all()[at];
    expect_none(faults_of(db, {.items = items.all(),
                               .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                               .branches = {0, 1},
                               .froms = {start, start.addDays(4), start.addDays(364)}}));
}

TEST(RareCrossings, WhereStockIsKeptByBatchNumberEveryLedgerStandsWhereItsRowsStand) {
    expect_crossings_to_stand_where_stock_is_kept("stk_ded_mth = -1");
}

TEST(RareCrossings, WhereStockIsKeptByBatchAndGodownEveryLedgerStandsWhereItsRowsStand) {
    expect_crossings_to_stand_where_stock_is_kept("stk_ded_mth = 3");
}

TEST(RareCrossings, WhereEstimatesAreAdjustedEveryLedgerStandsWhereItsRowsStand) {
    expect_crossings_to_stand_where_stock_is_kept("adj_est_sl_pur = 'Y'");
}

/// The eleventh year's items close at their hand figures on both sides, the broken stock among them.
TEST(RareGodowns, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const GodownItems items = write_rare_godowns(company);
    const DayClosing hand[] = {
        {items.sandal, "2025-04-02", Decimal("32.5")},
        {items.sandal, "2025-04-03", Decimal("28.5")},
        {items.sandal, "2026-03-31", 27},
        {items.gum, "2025-04-02", 0},
        {items.gum, "2025-04-03", 2},
        {items.gum, "2026-03-31", Decimal("1.5")},
        {items.myrtle, "2025-04-01", 48},
        {items.myrtle, "2025-04-05", 46},
        {items.myrtle, "2026-03-31", 40},
        {items.cypress, "2025-04-02", 0},
        {items.cypress, "2025-04-03", -4},
        {items.cypress, "2026-03-31", 16},
        {items.cherry, "2025-04-03", 14},
        {items.cherry, "2025-04-04", 14},
        {items.cherry, "2025-04-05", 13},
        {items.cherry, "2026-03-31", 10},
        {items.walnut, "2025-04-02", 20},
        {items.walnut, "2026-03-31", 17},
        {items.aspen, "2025-04-01", Decimal("10.5")},
        {items.aspen, "2025-04-03", Decimal("9.3")},
        {items.aspen, "2026-03-31", Decimal("9.7")},
    };
    expect_day_closings(company, hand);
    EXPECT_EQ(
        company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {items.cherry}), 3);
}

/// Every ledger, register, statement and party report of `write_rare_godowns` agrees with its rows from the
/// year's first day and each day of its moves, sales and returns, on every unit and branch.
TEST(RareGodowns, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const GodownItems items = write_rare_godowns(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, every_report(db, items.all(),
                                           {start, start.addDays(1), start.addDays(2), start.addDays(3),
                                            start.addDays(4), start.addDays(5), start.addDays(6)})));
}

/// The year that `write` makes where sales without a batch do not count, and kept by batch number, by batch
/// and godown and with estimates adjusted: every ledger on `branches` agrees with its rows.
template <class Write>
void expect_rows_wherever_stock_is_kept(Write write, std::vector<int> branches) {
    for (const char* setting :
         {"stk_ded_mth = 0", "stk_ded_mth = -1", "stk_ded_mth = 3", "adj_est_sl_pur = 'Y'"}) {
        SCOPED_TRACE(setting);
        TestCompany company;
        db::Connection& db = company.db();
        db.exec(std::string("UPDATE ac_dbf SET ") + setting);
        const auto items = write(company);
        const QDate start = company.year().settings.inf.finyr;
        expect_none(faults_of(db, {.items = items.all(),
                                   .units = {QuantityOn::Primary, QuantityOn::FixedSecondary},
                                   .branches = branches,
                                   .froms = {start, start.addDays(4), start.addDays(364)},
                                   .estimates_count = std::string_view(setting) != "stk_ded_mth = 0"}));
    }
}

/// The eleventh year wherever stock is kept.
TEST(RareGodowns, EveryLedgerStandsWhereItsRowsStandWhereverStockIsKept) {
    expect_rows_wherever_stock_is_kept(write_rare_godowns, {0, 1, 2});
}

/// The eleventh year carried into the next, where aspen's carried AS (9.7: 9 packs and 7 loose units) is sold
/// loose on branch 2 on 03/04, 17 loose units (8), and 5 loose units of that sale are brought back into it on
/// 06/04 (8.5): the item and its batch stand at the hand figures on both sides, and every ledger, register,
/// statement and party report of the new year agrees with its rows, on every unit and branch.
TEST(RareGodowns, ACarriedBatchSoldLooseInTheNewYearAndBroughtBackAgreesOnEveryRoad) {
    TestCompany company;
    const GodownItems items = write_rare_godowns(company);
    admin::YearRun run{test_server(), company.base_name(), TestCompany::ccode, Side::A, true};
    run.free_goods_left = free_goods_left;
    const int ccode =
        admin::create_next_year(run, {.items = true, .balances = true, .heads = true, .stock = true}).ccode;
    db::Connection next(test_server(), db::company_database(company.base_name(), ccode));
    const int aspen = next.value<int>("SELECT item_code FROM product1 WHERE l_y_code = ?", {items.aspen});
    const int as =
        next.value<int>("SELECT p_rec_no FROM purch1 WHERE item_code = ? AND batch = 'AS'", {aspen});
    const int party = next.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'Asha Medicals'");
    samples::Books books{next};
    samples::Entry loose = books.sale(party, "2026-04-03").branch(2).retail().line(aspen, 17, 3);
    const int sold = loose.from(as).set_line("boxsize", 10).save().lines[0];
    samples::Entry back = books.sale_return(party, "2026-04-06").branch(2).retail().line(aspen, 5, 3);
    of_sold_line(back, sold).set_line("boxsize", 10).save();
    const Year year{next, YearSettings::read(next), Side::A};
    stock::cor_stk(year, {.lregen = false});

    for (const Side side : {Side::A, Side::B}) {
        const Year of_side{next, YearSettings::read(next), side};
        for (const auto& [to, wanted] :
             {std::pair{"2026-04-01", Decimal("9.7")}, std::pair{"2026-04-03", Decimal(8)},
              std::pair{"2026-04-06", Decimal("8.5")}})
            EXPECT_EQ(moved_through(of_side, {.code = aspen}, day(to)), wanted)
                << "side " << static_cast<char>(side) << " to " << to;
    }
    EXPECT_EQ(next.all<QString>("SELECT CONCAT_WS(' ', ROUND(p.stock, 3), ROUND(b.stock, 3)) FROM purch1 p "
                                "JOIN bpurch1 b ON b.p_rec_no = p.p_rec_no WHERE p.p_rec_no = ?",
                                {as}),
              std::vector<QString>{"8.500 8.500"});
    const QDate start = year.settings.inf.finyr;
    expect_none(faults_of(next, every_report(next, {aspen}, {start, start.addDays(2), start.addDays(5)})));
}

/// The eleventh year with every purchase billed four days after its goods came, run by invoice date: the
/// moves, sales and returns of its goods come before their bills, and every ledger, register, statement and
/// party report still agrees with its rows.
TEST(RareGodowns, EveryLedgerByInvoiceDateOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const GodownItems items = write_rare_godowns(company);
    db::Connection& db = company.db();
    bill_every_purchase_four_days_after_its_goods(db);
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, {.items = items.all(),
                               .units = every_unit,
                               .branches = {0, 1, 2},
                               .froms = {start, start.addDays(4), start.addDays(6)},
                               .by_invoice_date = true}));
}

/// The twelfth year's items close at their hand figures on both sides; dill, bought on side A alone, at 35 on
/// side A and at what side B's bills moved (20 − 5) on side B.
TEST(RareEdges, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const EdgeItems items = write_rare_edges(company);
    const DayClosing hand[] = {
        {items.rue, "2025-04-01", 0},
        {items.rue, "2025-04-03", 10},
        {items.rue, "2025-04-05", 6},
        {items.rue, "2026-03-31", 6},
        {items.basil, "2025-04-01", 108},
        {items.basil, "2025-04-02", 96},
        {items.basil, "2026-03-31", 84},
        {items.pesto, "2025-04-02", 4},
        {items.pesto, "2026-03-30", 4},
        {items.pesto, "2026-03-31", 3},
        {items.clove, "2025-04-07", 30},
        {items.clove, "2026-03-31", 28},
        {items.sage, "2025-04-01", 10},
        {items.sage, "2025-04-02", 6},
        {items.sage, "2025-04-05", 9},
        {items.sage, "2026-03-31", 9},
        {items.mint, "2025-04-09", 20},
        {items.mint, "2026-03-31", 15},
        {items.tansy, "2026-03-30", 10},
        {items.tansy, "2026-03-31", 7},
        {items.caraway, "2025-04-01", Decimal("24.6")},
        {items.caraway, "2025-04-06", Decimal("24.6")},
        {items.caraway, "2025-04-07", Decimal("23.1")},
        {items.caraway, "2026-03-31", Decimal("23.6")},
        {items.anise, "2025-04-01", Decimal("10.4")},
        {items.anise, "2025-04-04", Decimal("7.4")},
        {items.anise, "2025-04-10", Decimal("17.9")},
        {items.anise, "2025-04-12", Decimal("17.4")},
        {items.anise, "2026-03-30", Decimal("17.4")},
        {items.anise, "2026-03-31", Decimal("19.4")},
    };
    expect_day_closings(company, hand);
    const Year year = company.year(Side::A);
    EXPECT_EQ(moved_through(year, {.code = items.dill}, day("2025-04-01")), 40);
    EXPECT_EQ(moved_through(year, {.code = items.dill}, day("2026-03-31")), 35);
    EXPECT_EQ(moved_through(company.year(Side::B), {.code = items.dill}, day("2026-03-31")), 15);
    // Fennel's 15 waiting for a batch count only where sales without a batch count in the stock reports.
    for (const auto& [counted, waiting] : {std::pair{"N", Decimal(0)}, std::pair{"Y", Decimal(-15)}}) {
        company.db().exec("UPDATE ac_dbf SET est_eff_stk_rpt = ?", {counted});
        for (const Side side : {Side::A, Side::B})
            for (const auto& [to, wanted] :
                 {std::pair{"2025-04-01", Decimal(0)}, std::pair{"2025-04-03", Decimal(10)},
                  std::pair{"2025-04-05", waiting}, std::pair{"2026-03-31", waiting}})
                EXPECT_EQ(moved_through(company.year(side), {.code = items.fennel}, day(to)), wanted)
                    << counted << " side " << static_cast<char>(side) << " to " << to;
    }
}

/// Every ledger, register, statement and party report of `write_rare_edges` agrees with its rows from the
/// year's first day, the days of the moves away and back and of the loose return, and its last day, on every
/// unit and branch.
TEST(RareEdges, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const EdgeItems items = write_rare_edges(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(
        db, every_report(db, items.all(),
                         {start, start.addDays(2), start.addDays(5), start.addDays(8), start.addDays(364)})));
}

/// The twelfth year wherever stock is kept.
TEST(RareEdges, EveryLedgerStandsWhereItsRowsStandWhereverStockIsKept) {
    expect_rows_wherever_stock_is_kept(write_rare_edges, {0, 1});
}

/// The twelfth year with every purchase billed four days after its goods came, run by invoice date.
TEST(RareEdges, EveryLedgerByInvoiceDateOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const EdgeItems items = write_rare_edges(company);
    db::Connection& db = company.db();
    bill_every_purchase_four_days_after_its_goods(db);
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(db, {.items = items.all(),
                               .units = every_unit,
                               .branches = {0, 1},
                               .froms = {start, start.addDays(4), start.addDays(6), start.addDays(364)},
                               .by_invoice_date = true}));
}

/// A hand-figured year that `write` makes, carried into the next: the receiving year, its items and the year
/// before's, for documents of both years written after the carry and carried again.
template <class Items, Items (*write)(TestCompany&)>
struct CarriedYear {
    TestCompany company;
    db::Connection& db = company.db();
    const Items items = write(company);
    admin::YearRun run = [this] {
        admin::YearRun made{test_server(), company.base_name(), TestCompany::ccode, Side::A, true};
        made.free_goods_left = free_goods_left;
        return made;
    }();
    const int ccode =
        admin::create_next_year(run, {.items = true, .balances = true, .heads = true, .stock = true}).ccode;
    db::Connection next{test_server(), db::company_database(company.base_name(), ccode)};
    samples::Books books{db};
    samples::Books now{next};
    const int party = next.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'Asha Medicals'");

    /// The new year's item that the year before's `item` became.
    int carried(int item) {
        return next.value<int>("SELECT item_code FROM product1 WHERE l_y_code = ?", {item});
    }
    /// The opening line of the new year that carries the year before's batch `old`.
    int opening_of(int old) {
        return next.value<int>("SELECT curr_rec FROM l_y_file WHERE ent_type = 'P1' AND l_y_code = ?", {old});
    }
    int batch(const char* number) {
        return db.value<int>("SELECT p_rec_no FROM purch1 WHERE batch = ? ORDER BY p_rec_no LIMIT 1",
                             {number});
    }
    void carry_again() {
        admin::YearRun again = run;
        again.ccode = ccode;
        admin::carry_again(again, {.items = true, .heads = true, .stock = true});
    }
    /// Each item of `hand` closes the new year at its figure on both sides, and every ledger, register,
    /// statement and party report of the new year agrees with its rows.
    void expect_new_year(std::span<const std::pair<int, Decimal>> hand) {
        std::vector<int> carried_items;
        for (const Side side : {Side::A, Side::B}) {
            const Year of_side{next, YearSettings::read(next), side};
            for (const auto& [item, wanted] : hand)
                EXPECT_EQ(moved_through(of_side, {.code = carried(item)}, day("2027-03-31")), wanted)
                    << "side " << static_cast<char>(side) << " item " << item;
        }
        for (const auto& [item, wanted] : hand)
            carried_items.push_back(carried(item));
        const QDate start = YearSettings::read(next).inf.finyr;
        expect_none(
            faults_of(next, every_report(next, carried_items, {start, start.addDays(1), start.addDays(2)})));
    }
};

/// The twelfth year carried into the next.
using CarriedEdges = CarriedYear<EdgeItems, write_rare_edges>;

/// The twelfth year carried into the next, both years then moving: the new year sells 16 loose units of
/// caraway's carried CA1 (12.6 packs of 10 in 2 fixed cases of 12) on 02/04; the year before then sells 5
/// more loose units of CA1 on its last day (12.1 packs; 2 − 0.5 / 12 = 1.958 fixed cases), and the stock is
/// carried again. CA1 opens the new year at 12.1 packs and 1.958 fixed cases on both sides, and holds 12.1 −
/// 1.6 = 10.5; caraway 23.1 − 1.6 = 21.5. Before, the side B copy of the line kept the 2 fixed cases of the
/// first carry, and side B's ledger on "Fixed on Secondary Unit" opened apart from its carried rows.
TEST(RareEdges, ABatchCarriedAgainOpensAtItsFixedCasesLeftOnBothSides) {
    CarriedEdges years;
    const int old_ca1 = years.batch("CA1");
    const int ca1 = years.opening_of(old_ca1);
    const auto packed = packed_as(10, "12");
    samples::Entry sold = years.now.sale(years.party, "2026-04-02").branch(2).retail();
    packed(sold.line(years.carried(years.items.caraway), 16, 3).from(ca1)).save();
    samples::Entry last_day = years.books.sale(years.items.party, "2026-03-31").branch(2).retail();
    packed(last_day.line(years.items.caraway, 5, 3).from(old_ca1)).save();
    years.carry_again();

    EXPECT_EQ(
        years.next.value<QString>("SELECT CONCAT_WS(' ', ROUND(p.quantity, 3), ROUND(p.case_qnt, 3), "
                                  "ROUND(b.case_qnt, 3), ROUND(p.stock, 3), ROUND(b.stock, 3)) FROM purch1 "
                                  "p JOIN bpurch1 b USING (p_rec_no) WHERE p.p_rec_no = ?",
                                  {ca1}),
        "12.100 1.958 1.958 10.500 10.500");
    const std::pair<int, Decimal> hand[] = {{years.items.caraway, Decimal("21.5")}};
    years.expect_new_year(hand);
}

/// The twelfth year carried into the next, the new year then selling 2 of tansy's carried TN (7) on 03/04 and
/// 3 of mint's carried M1 (15) on 04/04; the year before then sells the 7 left of TN on its last day and M1's
/// purchase is cancelled, and the stock is carried again. Neither batch is held by the year before any more,
/// and the new year draws on both lines, which stay: each opens at nothing, holding 0 − 2 = −2 and 0 − 3 =
/// −3, on both sides. Before, both lines kept what the first run carried (TN 7 and 5 left, M1 15 and 12).
TEST(RareEdges, ALineTheNewYearDrawsOnCarriesNothingOnceTheYearBeforeNoLongerHoldsItsBatch) {
    CarriedEdges years;
    const int old_tn = years.batch("TN");
    const int old_m1 = years.batch("M1");
    const int tn = years.opening_of(old_tn);
    const int m1 = years.opening_of(old_m1);
    const auto boxed = boxed_as(10);
    boxed(years.now.sale(years.party, "2026-04-03")
              .branch(1)
              .line(years.carried(years.items.tansy), 2, 30)
              .from(tn))
        .save();
    boxed(years.now.sale(years.party, "2026-04-04")
              .branch(1)
              .line(years.carried(years.items.mint), 3, 30)
              .from(m1))
        .save();
    boxed(years.books.sale(years.items.party, "2026-03-31")
              .branch(1)
              .line(years.items.tansy, 7, 30)
              .from(old_tn))
        .save();
    years.books.cancel({.kind = samples::Kind::Purchase,
                        .key = years.db.value<int>("SELECT pno FROM purch1 WHERE p_rec_no = ?", {old_m1})});
    years.carry_again();

    EXPECT_EQ(
        years.next.all<QString>("SELECT CONCAT_WS(' ', p.batch, ROUND(p.quantity, 3), ROUND(p.pur_price, 2), "
                                "ROUND(p.stock, 3), ROUND(b.quantity, 3), ROUND(b.stock, 3)) FROM purch1 p "
                                "JOIN bpurch1 b USING (p_rec_no) WHERE p.p_rec_no IN (?, ?) ORDER BY p.batch",
                                {tn, m1}),
        (std::vector<QString>{"M1 0.000 0.00 -3.000 0.000 -3.000", "TN 0.000 0.00 -2.000 0.000 -2.000"}));
    const std::pair<int, Decimal> hand[] = {{years.items.tansy, Decimal(-2)},
                                            {years.items.mint, Decimal(-3)}};
    years.expect_new_year(hand);
    EXPECT_EQ(years.next.all<QString>("SELECT CONCAT_WS(' ', ROUND(stock_qnt, 3), ROUND(bstock_qnt, 3)) FROM "
                                      "product1 WHERE item_code IN (?, ?) ORDER BY item_code",
                                      {years.carried(years.items.mint), years.carried(years.items.tansy)}),
              (std::vector<QString>{"-3.000 -3.000", "-2.000 -2.000"}));
}

/// The twelfth year carried into a next year that keeps its stock by batch number, its stock so counted; the
/// year before then sells 3 of tansy's TN (7 carried) on its last day and mint's M1 purchase is cancelled,
/// and the stock is carried again, twice. TN now receives 7 − 3 = 4; M1 receives nothing with its line taken
/// out, and its 5 sold before the cancel arrive sold under M1 on the issue sale of the first day, as fennel's
/// 15 sold on no batch beyond what came in arrive under no number. The issue sale's lines wait for the stock
/// correction of the next opening to lower their items, and the books are marked for it; it then finds the
/// same stock by batch number, and side A at mint 0 − 5 = −5, tansy 4 and fennel 0 − 15 = −15, side B at
/// 0, 4 and 0. Before, TN kept 7, M1 its 15 received and the issue sale counted nowhere; the books were
/// marked only by taking M1's line out, and a run taking nothing out left the issue sale unposted.
TEST(RareEdges, ACarryAgainCountsTheStockByBatchNumberOfWhatItChanges) {
    CarriedEdges years;
    years.next.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    stock::rebuild_batch_stock(years.next, {});
    const int old_tn = years.batch("TN");
    boxed_as(10)(years.books.sale(years.items.party, "2026-03-31")
                     .branch(1)
                     .line(years.items.tansy, 3, 30)
                     .from(old_tn))
        .save();
    years.books.cancel(
        {.kind = samples::Kind::Purchase,
         .key = years.db.value<int>("SELECT pno FROM purch1 WHERE p_rec_no = ?", {years.batch("M1")})});
    const std::vector<int> items = {years.carried(years.items.mint), years.carried(years.items.tansy),
                                    years.carried(years.items.fennel)};
    const auto by_number = [&] {
        return years.next.all<QString>("SELECT CONCAT_WS(' ', batch, rcvd_qnt, sale_qnt) FROM batch_stock "
                                       "WHERE item_code IN (?) ORDER BY item_code, batch",
                                       {db::list(items)});
    };
    const std::vector<QString> hand = {"M1 0.000 5.000", "TN 4.000 0.000", " 0.000 15.000"};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        years.next.exec("UPDATE schema_version SET correct_stock = 0");
        years.carry_again();
        EXPECT_EQ(by_number(), hand);
        EXPECT_EQ(years.next.value<int>("SELECT correct_stock FROM schema_version"), 1);
    }
    EXPECT_TRUE(stock::correct_marked_stock(Year{years.next, YearSettings::read(years.next), Side::A}));
    EXPECT_EQ(by_number(), hand);
    EXPECT_EQ(years.next.all<QString>("SELECT CONCAT_WS(' ', item_name, ROUND(stock_qnt, 3), "
                                      "ROUND(bstock_qnt, 3)) FROM product1 WHERE item_code IN (?) "
                                      "ORDER BY item_code",
                                      {db::list(items)}),
              (std::vector<QString>{"Mint -5.000 0.000", "Tansy 4.000 4.000", "Fennel -15.000 0.000"}));
}

/// The twelfth year carried into the next, with basil's BA1 (96 and 12 free, less 12 converted and a case of
/// 12 sold) carried as 84 packs of which 12 came free. The year before then sells 2 on its last day, and the
/// stock is carried again: 82, of which 70 paid and 12 free. That sale is then cancelled and the 2 given free
/// instead, and the stock is carried again: still 82 packs, held whole, now 72 paid and 10 free, on the line
/// and its side B copy alike, and nothing is marked for the stock correction. Before, the copy kept 70 and 12
/// and the books were marked, the change of the free goods alone taken for another program's.
TEST(RareEdges, ACarriedLineWhoseFreeGoodsAloneAreCountedAnewTakesThemOnBothSides) {
    CarriedEdges years;
    const int old_ba1 = years.batch("BA1");
    const int ba1 = years.opening_of(old_ba1);
    const auto line_and_copy = [&] {
        return years.next.value<QString>(
            "SELECT CONCAT_WS(' ', ROUND(p.quantity, 3), p.free, p.deal, ROUND(p.stock, 3), '|', "
            "ROUND(b.quantity, 3), b.free, b.deal, ROUND(b.stock, 3), '|', s.correct_stock) FROM purch1 p "
            "JOIN bpurch1 b USING (p_rec_no) JOIN schema_version s WHERE p.p_rec_no = ?",
            {ba1});
    };
    const auto last_day = [&] { return years.books.sale(years.items.party, "2026-03-31").branch(1); };
    const samples::Saved paid = last_day().line(years.items.basil, 2, 20).from(old_ba1).save();
    years.carry_again();
    EXPECT_EQ(line_and_copy(), "82.000 70 12 82.000 | 82.000 70 12 82.000 | 0");
    years.books.cancel(paid);
    last_day().line(years.items.basil, 0, 20).free(2).from(old_ba1).save();
    years.carry_again();
    EXPECT_EQ(line_and_copy(), "82.000 72 10 82.000 | 82.000 72 10 82.000 | 0");
}

/// Gives the line `line` of `db` a side B copy of its terms and goods.
void give_side_b_copy(db::Connection& db, int line) {
    const std::string copied =
        "p_rec_no, pno, rec_type, item_code, batch, mrp, exp_dt, godown_no, br_code, "
        "boxsize, casesize, case_qnt, quantity, free, deal, stock, stock1, wh_sl_rate, "
        "sale_pri_2, flat_rate, pur_price, vat_on";
    db.exec("INSERT INTO bpurch1 (" + copied + ") SELECT " + copied + " FROM purch1 WHERE p_rec_no = ?",
            {line});
}

/// The twelfth year carried into the next, where dill's D1 (20 bought on side A alone, 5 sent back) is
/// carried as 15 with no side B copy; the year before's D1 then gets its side B copy, and the stock is
/// carried again. The opening line stays as it was, and its new copy holds its 15 as the line does: dill
/// closes the new year at 15 + 20 = 35 on both sides. Before, the copy went in empty and side B stayed at
/// D2's 20.
TEST(RareEdges, ASideBCopyGivenToACarriedLineHoldsWhatTheLineHolds) {
    CarriedEdges years;
    const int old_d1 = years.batch("D1");
    const int d1 = years.opening_of(old_d1);
    give_side_b_copy(years.db, old_d1);
    years.carry_again();
    EXPECT_EQ(years.next.value<QString>("SELECT CONCAT_WS(' ', ROUND(p.quantity, 3), ROUND(p.stock, 3), "
                                        "ROUND(b.quantity, 3), ROUND(b.stock, 3), ROUND(b.stock1, 3)) FROM "
                                        "purch1 p JOIN bpurch1 b USING (p_rec_no) WHERE p.p_rec_no = ?",
                                        {d1}),
              "15.000 15.000 15.000 15.000 150.000");
    const std::pair<int, Decimal> hand[] = {{years.items.dill, Decimal(35)}};
    years.expect_new_year(hand);
}

/// The same where the new year has sold D1's 15 on 02/04 before its copy comes: the copy holds nothing of its
/// 15, as the line does, dill closes at 20 on both sides, and nothing is marked for the stock correction.
/// Before, giving the copy its quantities while it held nothing marked the books, as another program's change
/// of a twin's quantities alone does.
TEST(RareEdges, ASideBCopyGivenToACarriedLineDrawnDownToNothingMarksNothing) {
    CarriedEdges years;
    const int old_d1 = years.batch("D1");
    const int d1 = years.opening_of(old_d1);
    boxed_as(10)(years.now.sale(years.party, "2026-04-02")
                     .branch(1)
                     .line(years.carried(years.items.dill), 15, 30)
                     .from(d1))
        .save();
    years.next.exec("UPDATE schema_version SET correct_stock = 0");
    give_side_b_copy(years.db, old_d1);
    years.carry_again();
    EXPECT_EQ(years.next.value<QString>(
                  "SELECT CONCAT_WS(' ', ROUND(p.quantity, 3), ROUND(p.stock, 3), "
                  "ROUND(b.quantity, 3), ROUND(b.stock, 3), s.correct_stock) FROM purch1 p "
                  "JOIN bpurch1 b USING (p_rec_no) JOIN schema_version s WHERE p.p_rec_no = ?",
                  {d1}),
              "15.000 0.000 15.000 0.000 0");
    const std::pair<int, Decimal> hand[] = {{years.items.dill, Decimal(20)}};
    years.expect_new_year(hand);
}

/// Every carried opening line of `again` (a year carried into and then carried again), with its side B copy
/// and its first terms and serials, every item's totals on both sides (packs, loose units, cases) and its
/// broken stock, and the stock by batch number, stand as in `fresh`, a year carried afresh from the same year
/// before.
void expect_carried_alike(db::Connection& again, db::Connection& fresh) {
    const std::string lines =
        "SELECT CONCAT_WS(' ', f.l_y_code, p.batch, p.exp_dt, ROUND(p.mrp, 2), p.godown_no, ROUND(p.quantity, 3), "
        "p.free, p.deal, "
        "ROUND(p.l_qnt, 3), ROUND(p.case_qnt, 3), ROUND(p.pur_price, 2), ROUND(p.stock, 3), ROUND(p.stock1, 3), "
        "'|', ROUND(b.quantity, 3), b.free, b.deal, ROUND(b.case_qnt, 3), ROUND(b.stock, 3), ROUND(b.stock1, 3), "
        "'|', ROUND(t.quantity, 3), t.free, t.deal, ROUND(t.pur_price, 2), t.invno, ROUND(t.l_qnt, 3)) "
        "FROM purch1 p JOIN l_y_file f ON f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no "
        "LEFT JOIN bpurch1 b ON b.p_rec_no = p.p_rec_no LEFT JOIN l_y_stk t ON t.f_p_rec_no = f.l_y_code "
        "ORDER BY f.l_y_code";
    const std::vector<QString> carried = again.all<QString>(lines);
    EXPECT_FALSE(carried.empty());
    EXPECT_EQ(carried, fresh.all<QString>(lines));
    const std::string items =
        "SELECT CONCAT_WS(' ', item_name, ROUND(stock_qnt, 3), ROUND(bstock_qnt, 3), ROUND(stock1_qnt, 2), "
        "ROUND(bstock1_qn, 2), ROUND(case_stk, 3), ROUND(bcase_stk, 3), ROUND(brk_stock, 3)) "
        "FROM product1 WHERE grp_prod = 'P' ORDER BY item_name";
    EXPECT_EQ(again.all<QString>(items), fresh.all<QString>(items));
    const std::string by_number =
        "SELECT CONCAT_WS(' ', i.item_name, b.batch, ROUND(b.mrp, 2), ROUND(b.rcvd_qnt, 3), "
        "ROUND(b.sale_qnt, 3)) FROM batch_stock b JOIN product1 i USING (item_code) "
        "WHERE b.rcvd_qnt <> 0 OR b.sale_qnt <> 0 ORDER BY 1";
    EXPECT_EQ(again.all<QString>(by_number), fresh.all<QString>(by_number));
    const std::string serials =
        "SELECT CONCAT_WS(' ', f.l_y_code, s.ent_type, s.l_y_code, s.serial_no, s.stock) FROM purch2 s "
        "JOIN l_y_file f ON f.ent_type = 'P1' AND f.curr_rec = s.p_rec_no WHERE s.ent_type IN ('P', '2') "
        "ORDER BY f.l_y_code, s.l_y_code, s.ent_type";
    EXPECT_EQ(again.all<QString>(serials), fresh.all<QString>(serials));
}

/// A guard: the twelfth year carried into the next, and the year before then moving in every way its batches
/// can (3 of tansy's TN sold, 5 of clove's CL1 moved to the depot, 5 loose units of caraway's CA1 and of
/// anise's AN2 sold, 2 of basil's BA1 sold and 1 of them brought back, mint's M1 purchase cancelled): carried
/// again, every opening line, its side B copy, its first terms and every item's totals on both sides stand
/// as a new year carried afresh from the same year before has them.
TEST(RareEdges, ACarryRunAgainStandsAsAFreshCarryOfTheSameYear) {
    CarriedEdges years;
    const auto boxed = boxed_as(10);
    const auto sale = [&](const char* date, int branch) {
        return years.books.sale(years.items.party, date).branch(branch);
    };
    boxed(sale("2026-03-31", 1).line(years.items.tansy, 3, 30).from(years.batch("TN"))).save();
    moved_batch(years.books, "DEPOT", "2026-03-31", 1, years.items.clove, 5, years.batch("CL1"));
    packed_as(10,
              "12")(sale("2026-03-31", 2).retail().line(years.items.caraway, 5, 3).from(years.batch("CA1")))
        .save();
    boxed_as(20)(sale("2026-03-31", 2).retail().line(years.items.anise, 5, 3).from(years.batch("AN2")))
        .save();
    const int ba_sold =
        boxed(sale("2026-03-30", 1).line(years.items.basil, 2, 30).from(years.batch("BA1"))).save().lines[0];
    samples::Entry back =
        years.books.sale_return(years.items.party, "2026-03-31").branch(1).line(years.items.basil, 1, 30);
    of_sold_line(boxed(back), ba_sold).save();
    years.books.cancel(
        {.kind = samples::Kind::Purchase,
         .key = years.db.value<int>("SELECT pno FROM purch1 WHERE p_rec_no = ?", {years.batch("M1")})});
    years.carry_again();
    const int fresh_code =
        admin::create_next_year(years.run, {.items = true, .balances = true, .heads = true, .stock = true})
            .ccode;
    db::Connection fresh{test_server(), db::company_database(years.company.base_name(), fresh_code)};
    expect_carried_alike(years.next, fresh);
}

/// A serial of a carried line that the new year sells: the year before's line that the opening line carries,
/// the serial's number and the day of the bill.
struct CarriedSerialSold {
    int l_y_code = 0;
    QString serial_no;
    QDate day;
};

/// The opening line of `next` that carries the year before's line `l_y_code`; 0 where there is none.
int opening_line_of(db::Connection& next, int l_y_code) {
    return next.value<int>("SELECT COALESCE(MAX(curr_rec), 0) FROM l_y_file WHERE ent_type = 'P1' AND "
                           "l_y_code = ?",
                           {l_y_code});
}

/// Sells on its day in `next` the serial of `sold` on a bill of one pack of the opening line that carries it
/// to the first customer of the name Asha, marked as the sale window marks it; gives the bill.
samples::Saved sell_carried_serial(db::Connection& next, const CarriedSerialSold& sold) {
    const int line = opening_line_of(next, sold.l_y_code);
    const int item = next.value<int>("SELECT item_code FROM purch1 WHERE p_rec_no = ?", {line});
    const int serial = next.value<int>(
        "SELECT pp_rec_no FROM purch2 WHERE ent_type = 'P' AND p_rec_no = ? AND serial_no = ?",
        {line, sold.serial_no});
    samples::Books books(next);
    const int customer = next.value<int>("SELECT MIN(ledcode) FROM led_dbf WHERE ledname = 'Asha'");
    const samples::Saved bill = books.sale(customer, sold.day).line(item, 1, 30).from(line).save();
    books.take_serial(serial, 'S', bill.lines.at(0));
    return bill;
}

/// The new year sells one to three carried serials in stock, each on an opening line holding a pack, in its
/// first month, as its dice (`seed` + 390294) choose; gives what it sold with the bills.
std::vector<std::pair<CarriedSerialSold, samples::Saved>> sell_carried_serials(db::Connection& next,
                                                                               unsigned seed) {
    samples::Dice dice(seed + 390294);
    const QDate start = next.value<QDate>("SELECT finyr FROM compinfo");
    std::vector<std::pair<CarriedSerialSold, samples::Saved>> sold;
    for (int bills = dice.between(1, 3); bills > 0; --bills) {
        const auto in_stock = next.all<QString>(
            "SELECT CONCAT(f.l_y_code, '|', s.serial_no) FROM purch2 s JOIN purch1 p USING (p_rec_no) "
            "JOIN l_y_file f ON f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no WHERE s.ent_type = 'P' "
            "AND s.stock = 'Y' AND p.pno = 0 AND p.stock >= 1 AND p.in_transit <> 'Y' ORDER BY s.pp_rec_no");
        if (in_stock.empty())
            break;
        const QStringList chosen = dice.one_of(in_stock).split('|');
        const CarriedSerialSold serial{chosen[0].toInt(), chosen[1], start.addDays(dice.between(0, 30))};
        sold.emplace_back(serial, sell_carried_serial(next, serial));
    }
    return sold;
}

/// Changes one to four of the lines that a carry opened in `next`, as another program or the opening stock
/// window may between the carry and its run again, by dice of their own (`seed` + 390394): a line's quantity
/// and value, or its batch number, expiry and printed price, on side A alone or with its copy on side B, or a
/// line deleted with its copy where nothing of the new year draws on it; lines holding serials are left. The
/// stock is then corrected as the next opening does where the changes mark the books. Gives what it did.
std::vector<std::string> change_carried_lines(db::Connection& next, unsigned seed) {
    samples::Dice dice(seed + 390394);
    std::vector<std::string> done;
    for (int changes = dice.between(1, 4); changes > 0; --changes) {
        const std::vector<int> lines = next.all<int>(
            "SELECT p.p_rec_no FROM purch1 p JOIN l_y_file f ON f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no "
            "WHERE p.pno = 0 AND f.dele_ted <> 'Y' AND NOT EXISTS (SELECT 1 FROM purch2 s WHERE s.p_rec_no = "
            "p.p_rec_no) ORDER BY p.p_rec_no");
        if (lines.empty())
            break;
        const int line = dice.one_of(lines);
        const bool with_copy = dice.chance(50);
        const int kind = dice.between(1, 3);
        const std::string tables = with_copy ? "purch1 p LEFT JOIN bpurch1 b USING (p_rec_no)" : "purch1 p";
        if (kind == 1) {
            const int more = dice.between(-2, 5);
            next.exec("UPDATE " + tables + " SET p.quantity = GREATEST(p.quantity + ?, 1), " +
                          "p.pur_price = ROUND(p.pur_price * 1.1, 2)" +
                          (with_copy ? ", b.quantity = GREATEST(b.quantity + ?, 1), "
                                       "b.pur_price = ROUND(b.pur_price * 1.1, 2)"
                                     : "") +
                          " WHERE p.p_rec_no = ?",
                      with_copy ? db::Values{more, more, line} : db::Values{more, line});
            done.push_back("line " + std::to_string(line) + " given " + std::to_string(more) + " more");
        } else if (kind == 2) {
            next.exec("UPDATE " + tables +
                          " SET p.batch = CONCAT(TRIM(p.batch), 'N'), p.exp_dt = '122031', " +
                          "p.mrp = p.mrp + 1" +
                          (with_copy ? ", b.batch = CONCAT(TRIM(b.batch), 'N'), b.exp_dt = '122031', "
                                       "b.mrp = b.mrp + 1"
                                     : "") +
                          " WHERE p.p_rec_no = ?",
                      {line});
            done.push_back("line " + std::to_string(line) + " given another batch");
        } else if (!next.exists("SELECT 1 FROM c_order3 WHERE p_rec_no = ?", {line})) {
            next.exec("DELETE FROM bpurch1 WHERE p_rec_no = ?", {line});
            next.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {line});
            done.push_back("line " + std::to_string(line) + " deleted");
        }
    }
    stock::correct_marked_stock(Year{next, YearSettings::read(next), Side::A});
    return done;
}

/// Seeded random books carried into the next year, which then sees the year before move on (as many random
/// steps again, with its stock then corrected), and carried again: every carried line, its copy, its terms
/// and every item's totals, saleable and broken, stand as a fresh carry of the same year before has them.
/// Serial goods are bought and sold in the year before, and bills that sold them deleted, before the carry
/// and between it and its run again; the new year sells carried serials between the carry and its run
/// again, and the fresh carry is given the same bills, and the serials stand as it has them. A bill of a
/// serial whose line the year before has since emptied, which a fresh carry does not bring, holds that line
/// at nothing less the serial's pack, its serial sold; the new year then deletes the bill, and carried a
/// third time the line goes, as it never came in the fresh carry.
TEST(RandomCarries, ACarryRunAgainStandsAsAFreshCarryOfTheSameYear) {
    for (unsigned seed = first_seed(); seed < first_seed() + seed_count(); ++seed) {
        SCOPED_TRACE(seed);
        TestCompany company;
        // Every third seed keeps its stock by batch number.
        if (seed % 3 == 0)
            company.db().exec("UPDATE ac_dbf SET stk_ded_mth = -1");
        write_random_books(company, seed, {.serial_goods = true});
        admin::YearRun run{test_server(), company.base_name(), TestCompany::ccode, Side::A, true};
        run.free_goods_left = free_goods_left;
        const admin::CarryOptions every = {.items = true, .balances = true, .heads = true, .stock = true};
        admin::YearRun again = run;
        again.ccode = admin::create_next_year(run, every).ccode;
        std::vector<std::pair<CarriedSerialSold, samples::Saved>> sold_next;
        std::string carried_changed;
        // In books kept by batch number no writer counts a sale in that stock as it is saved, so the new
        // year's bills wait for the correction at its next opening.
        bool sales_marked = false;
        {
            db::Connection carried{test_server(), db::company_database(company.base_name(), again.ccode)};
            sold_next = sell_carried_serials(carried, seed);
            sales_marked = carried.value<int>("SELECT correct_stock FROM schema_version") != 0;
            for (const std::string& change : change_carried_lines(carried, seed))
                carried_changed += change + "; ";
        }
        SCOPED_TRACE("carried lines changed: " + carried_changed);
        samples::RandomRun later(company.db(), seed + 5000, samples::RandomRun::Reach::documents);
        later.make_every_kind();
        later.sell_serial_goods();
        later.move_serial_goods();
        for (int step = 0; step < 120; ++step)
            later.step();
        stock::cor_stk(company.year(), {.lregen = true});
        admin::carry_again(again, {.items = true, .heads = true, .stock = true});
        db::Connection next{test_server(), db::company_database(company.base_name(), again.ccode)};
        // Only the issue sale of batches sold beyond what they received, where stock is kept by batch number,
        // those bills, and what the new year drew on a line that the run emptied wait for the correction at
        // the next opening.
        for (const auto& [serial, bill] : sold_next)
            sales_marked =
                sales_marked || next.exists("SELECT 1 FROM purch1 WHERE p_rec_no = ? AND quantity = 0",
                                            {opening_line_of(next, serial.l_y_code)});
        const Year opened{next, YearSettings::read(next), Side::A};
        if (!sales_marked && !next.exists("SELECT 1 FROM c_order WHERE sale_type = 'I'")) {
            EXPECT_FALSE(stock::correct_marked_stock(opened));
            // Books left unmarked hold what a correction would make of them.
            const auto figures = [&] {
                return next.all<QString>(
                    "SELECT CONCAT_WS(' ', 'batch', p_rec_no, ROUND(stock, 3)) FROM purch1 UNION ALL SELECT "
                    "CONCAT_WS(' ', 'item', item_code, ROUND(stock_qnt, 3), ROUND(bstock_qnt, 3)) FROM product1");
            };
            const std::vector<QString> unmarked = figures();
            stock::cor_stk(opened);
            EXPECT_EQ(figures(), unmarked) << "a correction of books left unmarked";
        } else
            stock::correct_marked_stock(opened);
        db::Connection fresh{test_server(), db::company_database(company.base_name(),
                                                                 admin::create_next_year(run, every).ccode)};
        // Each line that the fresh carry does not bring holds nothing less a pack for each serial that the
        // new year sold of it, on both sides, those serials sold.
        std::map<int, int> sold_of_emptied;
        for (const auto& [serial, bill] : sold_next)
            if (opening_line_of(fresh, serial.l_y_code) == 0)
                ++sold_of_emptied[serial.l_y_code];
        for (const auto& [serial, bill] : sold_next) {
            if (!sold_of_emptied.contains(serial.l_y_code)) {
                sell_carried_serial(fresh, serial);
                continue;
            }
            SCOPED_TRACE(serial.serial_no.toStdString());
            const int line = opening_line_of(next, serial.l_y_code);
            const QString held = QString("-%1.000").arg(sold_of_emptied[serial.l_y_code]);
            EXPECT_EQ(next.value<QString>(
                          "SELECT CONCAT_WS(' ', ROUND(p.quantity, 3), ROUND(p.pur_price, 2), "
                          "ROUND(p.stock, 3), ROUND(b.stock, 3), s.stock) FROM purch1 p LEFT JOIN bpurch1 b "
                          "USING (p_rec_no) JOIN purch2 s ON s.p_rec_no = p.p_rec_no AND s.ent_type = 'P' "
                          "WHERE p.p_rec_no = ? AND s.serial_no = ?",
                          {line, serial.serial_no}),
                      next.exists("SELECT 1 FROM bpurch1 WHERE p_rec_no = ?", {line})
                          ? QString("0.000 0.00 %1 %1 N").arg(held)
                          : QString("0.000 0.00 %1 N").arg(held));
        }
        // The new year then deletes those bills, and carried a third time those lines go.
        for (const auto& [serial, bill] : sold_next)
            if (sold_of_emptied.contains(serial.l_y_code))
                samples::Books(next).remove(bill);
        if (!sold_of_emptied.empty()) {
            admin::carry_again(again, {.items = true, .heads = true, .stock = true});
            stock::correct_marked_stock(opened);
        }
        stock::correct_marked_stock(Year{fresh, YearSettings::read(fresh), Side::A});
        expect_carried_alike(next, fresh);
    }
}

/// The thirteenth year's items close at their hand figures on both sides, goods in transit among them.
TEST(RareTransits, EachItemClosesAtItsHandFigures) {
    TestCompany company;
    const TransitItems items = write_rare_transits(company);
    const DayClosing hand[] = {
        {items.quince, "2025-04-01", 10},
        {items.quince, "2025-04-05", 25},
        {items.quince, "2025-04-08", 11},
        {items.quince, "2026-03-31", 11},
        {items.sorrel, "2025-04-01", 20},
        {items.sorrel, "2025-04-10", 32},
        {items.sorrel, "2026-03-31", 27},
        {items.lovage, "2025-04-01", 10},
        {items.lovage, "2025-04-06", 9},
        {items.lovage, "2026-03-31", 9},
        {items.chervil, "2025-04-01", Decimal("8.5")},
        {items.chervil, "2026-03-31", Decimal("8.5")},
    };
    expect_day_closings(company, hand);
    expect_none(samples::stock_faults(company.db()));
}

/// Every ledger, register, statement and party report of `write_rare_transits` agrees with its rows.
TEST(RareTransits, EveryLedgerOpensAndClosesWhereItsRowsStand) {
    TestCompany company;
    const TransitItems items = write_rare_transits(company);
    db::Connection& db = company.db();
    const QDate start = company.year().settings.inf.finyr;
    expect_none(faults_of(
        db, every_report(db, items.all(),
                         {start, start.addDays(4), start.addDays(7), start.addDays(9), start.addDays(364)})));
}

/// The thirteenth year wherever stock is kept.
TEST(RareTransits, EveryLedgerStandsWhereItsRowsStandWhereverStockIsKept) {
    expect_rows_wherever_stock_is_kept(write_rare_transits, {0, 1});
}

/// The thirteenth year carried into the next.
using CarriedTransits = CarriedYear<TransitItems, write_rare_transits>;

/// The stock correction changes nothing of `next`, whose stock is then what its documents give, goods brought
/// back on lines without a batch of their own back in the batches that their sale drew on.
void expect_stock_corrected_as_it_stands(db::Connection& next) {
    const samples::Figures stored = samples::stored_figures(next);
    stock::cor_stk(Year{next, YearSettings::read(next), Side::A}, {.lregen = true});
    expect_none(samples::changed_figures(stored, samples::stored_figures(next)));
    expect_none(samples::stock_faults(next, {.unbatched_returns = true}));
}

/// The thirteenth year's new year closes quince, sorrel and lovage at their hand figures and chervil at its
/// carried 8.5, on both sides and in every report, and its correction changes nothing.
void expect_carried_transits(CarriedTransits& years, Decimal quince, Decimal sorrel, Decimal lovage) {
    const std::pair<int, Decimal> hand[] = {{years.items.quince, quince},
                                            {years.items.sorrel, sorrel},
                                            {years.items.lovage, lovage},
                                            {years.items.chervil, Decimal("8.5")}};
    years.expect_new_year(hand);
    expect_stock_corrected_as_it_stands(years.next);
}

/// The thirteenth year carried into the next: sorrel's S2, still in transit, opens the new year in transit
/// with its 12 on both sides, beside S1's 15 (27); quince opens at Q2's 11, lovage at LO's 6 and the moved
/// batch's 3 in the depot, chervil at 8.5 (a guard).
TEST(RareTransits, GoodsStillInTransitOpenTheNewYearInTransit) {
    CarriedTransits years;
    const int s2 = years.opening_of(years.batch("S2"));
    EXPECT_EQ(years.next.value<QString>(
                  "SELECT CONCAT_WS(' ', p.in_transit, ROUND(p.quantity, 3), ROUND(p.stock, 3), "
                  "ROUND(b.quantity, 3), ROUND(b.stock, 3)) FROM purch1 p JOIN bpurch1 b USING (p_rec_no) "
                  "WHERE p.p_rec_no = ?",
                  {s2}),
              "Y 12.000 12.000 12.000 12.000");
    expect_carried_transits(years, 11, 27, 9);
}

/// The thirteenth year carried into the next, both years then moving, and carried again (a guard):
/// - quince: the new year sells 15 on no batch on 02/04, which draws Q2's 11 and waits for 4; Q3, 10 bought
///   in transit on 03/04, arrives and the correction draws the 4 on it: Q2 0, Q3 6, quince 6;
/// - sorrel: the new year sells 4 of S1 on 02/04; in the year before S2 arrives, 3 of it sold on 31/03;
///   carried again, S2 brings 9, no longer in transit, and S1 15 holds 11: 20;
/// - lovage: the new year moves 2 of LO to the depot on 02/04 and sells 1 of them on 03/04; the year before
///   sells 1 of LO on 31/03: carried again, LO brings 5 and holds 3, its move 2 and holds 1, the depot's LO
///   3: 7, its line and side B copy alike.
TEST(RareTransits, ArrivalsMovesAndSalesOfBothYearsStandAfterACarryAgain) {
    CarriedTransits years;
    const auto boxed = boxed_as(10);
    const Year opened{years.next, YearSettings::read(years.next), Side::A};
    const int s1 = years.opening_of(years.batch("S1"));
    boxed(years.now.sale(years.party, "2026-04-02")
              .branch(1)
              .line(years.carried(years.items.sorrel), 4, 30)
              .from(s1))
        .save();
    const int old_s2 = years.batch("S2");
    years.db.exec("UPDATE purch1 SET in_transit = '' WHERE p_rec_no = ?", {old_s2});
    boxed(years.books.sale(years.items.party, "2026-03-31")
              .branch(1)
              .line(years.items.sorrel, 3, 30)
              .from(old_s2))
        .save();

    const int old_lo = years.batch("LO");
    const int lo = years.opening_of(old_lo);
    const int lovage = years.carried(years.items.lovage);
    const int lo_moved = moved_batch(years.now, "DEPOT", "2026-04-02", 1, lovage, 2, lo);
    boxed(years.now.sale(years.party, "2026-04-03").branch(1).line(lovage, 1, 30).from(lo_moved)).save();
    boxed(years.books.sale(years.items.party, "2026-03-31")
              .branch(1)
              .line(years.items.lovage, 1, 30)
              .from(old_lo))
        .save();

    const int quince = years.carried(years.items.quince);
    boxed(years.now.sale(years.party, "2026-04-02").branch(1).line(quince, 15, 30).estimate()).save();
    const int supplier = years.next.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'Veda Labs'");
    samples::Entry q3 =
        years.now.purchase(supplier, "2026-04-03").branch(1).line(quince, 10, 20).batch("Q3", "122027", 50);
    const int q3_line = boxed(q3.set_line("in_transit", "Y")).save().lines[0];
    stock::cor_stk(opened, {.lregen = false});
    years.next.exec("UPDATE purch1 SET in_transit = '' WHERE p_rec_no = ?", {q3_line});
    stock::cor_stk(opened, {.lregen = true});
    years.carry_again();

    EXPECT_EQ(years.next.all<QString>(
                  "SELECT CONCAT_WS(' ', p.batch, p.in_transit, ROUND(p.quantity, 3), ROUND(p.stock, 3), "
                  "ROUND(b.quantity, 3), ROUND(b.stock, 3)) FROM purch1 p JOIN bpurch1 b USING (p_rec_no) "
                  "WHERE p.p_rec_no IN (?, ?, ?, ?, ?) ORDER BY p.p_rec_no",
                  {years.opening_of(years.batch("Q2")), s1, years.opening_of(old_s2), lo, lo_moved}),
              (std::vector<QString>{"Q2  11.000 0.000 11.000 0.000", "S1  15.000 11.000 15.000 11.000",
                                    "S2  9.000 9.000 9.000 9.000", "LO  5.000 3.000 5.000 3.000",
                                    "LO  2.000 1.000 2.000 1.000"}));
    EXPECT_EQ(years.next.value<QString>("SELECT ROUND(stock, 3) FROM purch1 WHERE p_rec_no = ?", {q3_line}),
              "6.000");
    expect_carried_transits(years, 6, 20, 7);
}

/// Yew, one to a box, Y1 bought as 3 on 01/04 with the serials SN1, SN2 and SN3 (`serials`, their rows in the
/// year before), on books that `carry` carries into the next year.
struct CarriedSerials {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    RareParties parties = open_rare_books(db, books);
    int yew = books.item("Yew", {{"under", parties.maker}, {"boxsize", 1}});
    int y1 = books.purchase(parties.supplier, "2025-04-01")
                 .branch(1)
                 .line(yew, 3, 20)
                 .batch("Y1", "122027", 50)
                 .save()
                 .lines[0];
    std::map<QString, int> serials = [this] {
        std::map<QString, int> rows;
        for (const char* number : {"SN1", "SN2", "SN3"}) {
            books.insert("purch2",
                         {{"ent_type", 'P'}, {"p_rec_no", y1}, {"stock", 'Y'}, {"serial_no", number}});
            rows[number] = db.value<int>("SELECT MAX(pp_rec_no) FROM purch2");
        }
        return rows;
    }();
    admin::YearRun run = [this] {
        admin::YearRun made{test_server(), company.base_name(), TestCompany::ccode, Side::A, true};
        made.free_goods_left = free_goods_left;
        return made;
    }();
    std::unique_ptr<db::Connection> next;
    std::unique_ptr<samples::Books> now;
    int opening = 0; ///< Y1's opening line in the new year

    /// Makes the next year, carrying the items and the stock.
    void carry() {
        run.ccode = TestCompany::ccode;
        const int ccode =
            admin::create_next_year(run, {.items = true, .balances = true, .heads = true, .stock = true})
                .ccode;
        next =
            std::make_unique<db::Connection>(test_server(), db::company_database(company.base_name(), ccode));
        now = std::make_unique<samples::Books>(*next);
        opening = next->value<int>("SELECT p_rec_no FROM purch1 WHERE batch = 'Y1'");
        run.ccode = ccode;
    }
    /// Carries the stock again into the next year.
    void carry_again() { admin::carry_again(run, {.items = true, .heads = true, .stock = true}); }

    /// A bill of one pack of `batch` that takes the serial `serial`, as the sale window marks it.
    static samples::Saved sell(samples::Books& with, int customer, samples::Day date, int item, int batch,
                               int serial) {
        const samples::Saved sold = with.sale(customer, date).branch(1).line(item, 1, 30).from(batch).save();
        with.take_serial(serial, 'S', sold.lines[0]);
        return sold;
    }
    /// The year before sells its serial `number` of Y1 on `date`.
    samples::Saved sell_before(const char* number, samples::Day date) {
        return sell(books, parties.party, date, yew, y1, serials[number]);
    }
    /// The year before sells all 3 packs of Y1 on `date`, choosing none of their serials.
    void empty_y1_before(samples::Day date) {
        books.sale(parties.party, date).branch(1).line(yew, 3, 30).from(y1).save();
    }
    /// The new year sells the serial `number` of Y1's opening line on `date`.
    samples::Saved sell_now(const char* number, samples::Day date) {
        return sell(*now, next->value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'Asha Medicals'"),
                    date, next->value<int>("SELECT item_code FROM product1 WHERE l_y_code = ?", {yew}),
                    opening,
                    next->value<int>("SELECT pp_rec_no FROM purch2 WHERE serial_no = ? AND ent_type = 'P'",
                                     {number}));
    }
    /// Y1's opening line in the new year: its quantity and what it holds.
    QString opening_line() {
        return next->value<QString>(
            "SELECT CONCAT_WS(' ', ROUND(quantity, 3), ROUND(stock, 3)) FROM purch1 WHERE p_rec_no = ?",
            {opening});
    }
    /// Each serial of Y1 in the new year with its mark of stock.
    std::vector<QString> marks() {
        return next->all<QString>(
            "SELECT CONCAT_WS(' ', s.serial_no, s.stock) FROM purch2 s JOIN purch1 p USING "
            "(p_rec_no) WHERE s.ent_type = 'P' AND p.batch = 'Y1' ORDER BY s.serial_no");
    }
};

/// A line of serial-numbered goods whose serials are sold in both years, carried again: yew's Y1, SN1 sold on
/// 05/04, is carried at 2 with SN1 sold and SN2 and SN3 in stock. The new year sells SN2 on 03/04; the year
/// before then sells SN3 on 30/03 and its sale of SN1 is deleted, which gives SN1 back to its stock. Carried
/// again, Y1 brings 2 and holds 1, SN1 is in stock and SN3 sold, as the year before holds them, and SN2 stays
/// sold by the new year's bill. Before, the carry again kept each serial's mark of the first run: SN1 sold
/// and SN3 in stock, where Y1's one pack left is SN1.
TEST(RareTransits, SerialsCarriedAgainAreInStockAsTheYearBeforeHoldsThemUnlessTheNewYearTookThem) {
    CarriedSerials years;
    const samples::Saved first_sold = years.sell_before("SN1", "2025-04-05");
    years.carry();
    EXPECT_EQ(years.marks(), (std::vector<QString>{"SN1 N", "SN2 Y", "SN3 Y"}));

    years.sell_now("SN2", "2026-04-03");
    years.sell_before("SN3", "2026-03-30");
    years.books.remove(first_sold);
    ASSERT_EQ(years.db.value<QString>("SELECT stock FROM purch2 WHERE pp_rec_no = ?", {years.serials["SN1"]}),
              "Y");
    years.carry_again();

    EXPECT_EQ(years.opening_line(), "2.000 1.000");
    EXPECT_EQ(years.marks(), (std::vector<QString>{"SN1 Y", "SN2 N", "SN3 N"}));
    expect_none(samples::stock_faults(*years.next));
}

/// The thirteenth year carried into the next, where the new year sells 3 of lovage's carried LO (6) on 02/04,
/// brings 2 of them back into a batch of their own in the depot on 04/04 and 1 into the batch that the sale
/// drew on on 05/04; the year before then sells 1 of LO on 31/03 and the stock is carried again, and the next
/// opening corrects what it is marked for. LO brings 5 and holds 5 − 3 + 1 = 3, the batch taken back 2 in the
/// depot, the depot's LO 3: lovage 8 (a guard).
TEST(RareTransits, GoodsOfACarriedBatchBroughtBackIntoTheDepotStandAfterACarryAgain) {
    CarriedTransits years;
    const auto boxed = boxed_as(10);
    const int old_lo = years.batch("LO");
    const int lo = years.opening_of(old_lo);
    const int lovage = years.carried(years.items.lovage);
    const int sold = boxed(years.now.sale(years.party, "2026-04-02").branch(1).line(lovage, 3, 30).from(lo))
                         .save()
                         .lines[0];
    samples::Entry back = years.now.sale_return(years.party, "2026-04-04").branch(1).line(lovage, 2, 30);
    const int taken = boxed(back.set_line("sp_rec_no", sold).batch("LO", "122027", 50)).save().batches.at(0);
    const int depot = years.next.value<int>("SELECT godown_no FROM godown WHERE godown_nm = 'DEPOT'");
    for (const char* batches : {"purch1", "bpurch1"})
        years.next.exec(std::string("UPDATE ") + batches + " SET godown_no = ? WHERE p_rec_no = ?",
                        {depot, taken});
    samples::Entry into_its_batch =
        years.now.sale_return(years.party, "2026-04-05").branch(1).line(lovage, 1, 30);
    of_sold_line(boxed(into_its_batch), sold).save();
    boxed(years.books.sale(years.items.party, "2026-03-31")
              .branch(1)
              .line(years.items.lovage, 1, 30)
              .from(old_lo))
        .save();
    years.carry_again();
    stock::correct_marked_stock(Year{years.next, YearSettings::read(years.next), Side::A});

    EXPECT_EQ(years.next.all<QString>(
                  "SELECT CONCAT_WS(' ', ROUND(p.quantity, 3), ROUND(p.stock, 3), ROUND(b.stock, 3), "
                  "p.godown_no = ?) FROM purch1 p JOIN bpurch1 b USING (p_rec_no) WHERE p.p_rec_no IN (?, ?) "
                  "ORDER BY p.p_rec_no",
                  {depot, lo, taken}),
              (std::vector<QString>{"5.000 3.000 3.000 0", "2.000 2.000 2.000 1"}));
    const std::pair<int, Decimal> hand[] = {{years.items.lovage, 8}};
    years.expect_new_year(hand);
    expect_stock_corrected_as_it_stands(years.next);
}

/// The thirteenth year carried into the next, where the new year sells 4 of sorrel on no batch on 02/04,
/// which the correction draws on the carried S1; S1's purchase in the year before is then cancelled (its sale
/// of 5 waits there), and the stock is carried again. S1 carries nothing and holds 0 − 4 = −4, sorrel 12 − 4
/// = 8, and the books are marked: the 4 drawn on a line that brings nothing draw where goods stand, and S2 is
/// still in transit, so at the next opening's correction they wait: S1 0 and sorrel's totals 12 on both
/// sides, its reports 8 where sales without a batch count. Carried a third time, S1, which nothing draws on
/// now, goes. Before, the run marked nothing, and the first correction after it moved the stock (S1 −4 to 0,
/// sorrel 8 to 12).
TEST(RareTransits, SalesOnACarriedLineThatNowBringsNothingAreDrawnAnewAtTheNextOpening) {
    CarriedTransits years;
    const int sorrel = years.carried(years.items.sorrel);
    const int old_s1 = years.batch("S1");
    const int s1 = years.opening_of(old_s1);
    boxed_as(10)(years.now.sale(years.party, "2026-04-02").branch(1).line(sorrel, 4, 30).estimate()).save();
    const Year opened{years.next, YearSettings::read(years.next), Side::A};
    stock::cor_stk(opened, {.lregen = false});
    years.books.cancel({.kind = samples::Kind::Purchase,
                        .key = years.db.value<int>("SELECT pno FROM purch1 WHERE p_rec_no = ?", {old_s1})});
    stock::cor_stk(years.company.year(), {.lregen = true});
    years.carry_again();

    const auto figures = [&] {
        return years.next.value<QString>(
            "SELECT CONCAT_WS(' ', ROUND(p.quantity, 3), ROUND(p.stock, 3), ROUND(b.stock, 3), "
            "ROUND(i.stock_qnt, 3), ROUND(i.bstock_qnt, 3)) FROM purch1 p JOIN bpurch1 b USING (p_rec_no) "
            "JOIN product1 i ON i.item_code = p.item_code WHERE p.p_rec_no = ?",
            {s1});
    };
    EXPECT_EQ(figures(), "0.000 -4.000 -4.000 8.000 8.000");
    EXPECT_EQ(years.next.value<int>("SELECT correct_stock FROM schema_version"), 1);
    EXPECT_TRUE(stock::correct_marked_stock(opened));
    EXPECT_EQ(figures(), "0.000 0.000 0.000 12.000 12.000");
    EXPECT_EQ(years.next.all<QString>("SELECT CONCAT_WS(' ', p_rec_no, ROUND(quantity, 3)) FROM c_order3"),
              std::vector<QString>{"0 4.000"});
    years.next.exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    expect_carried_transits(years, 11, 8, 9);

    years.carry_again();
    EXPECT_FALSE(years.next.exists("SELECT 1 FROM purch1 WHERE p_rec_no = ?", {s1}));
    EXPECT_EQ(years.next.value<int>("SELECT correct_stock FROM schema_version"), 0);
    expect_carried_transits(years, 11, 8, 9);
}

/// Yew's Y1 carried at 3 with SN1, SN2 and SN3 in stock; the new year sells SN1 on 03/04, and Y1's purchase
/// in the year before is then cancelled. Carried again, Y1 carries nothing and holds 0 − 1 = −1, and none of
/// its serials is in stock: SN1 sold by the new year's bill, SN2 and SN3 gone with the goods, as a fresh
/// carry brings no Y1 at all. Before, SN2 and SN3 stayed in stock on a line that carries nothing.
TEST(RareTransits, SerialsOfACarriedLineThatNowBringsNothingAreOutOfStock) {
    CarriedSerials years;
    years.carry();
    years.sell_now("SN1", "2026-04-03");
    years.books.cancel({.kind = samples::Kind::Purchase,
                        .key = years.db.value<int>("SELECT pno FROM purch1 WHERE p_rec_no = ?", {years.y1})});
    stock::cor_stk(years.company.year(), {.lregen = true});
    years.carry_again();

    EXPECT_EQ(years.opening_line(), "0.000 -1.000");
    EXPECT_EQ(years.marks(), (std::vector<QString>{"SN1 N", "SN2 N", "SN3 N"}));
}

/// Yew's Y1 carried at 3 with SN1, SN2 and SN3 in stock; the new year sells SN1 on 03/04, and the year before
/// then sells all 3 packs of Y1 on 20/03. Carried again, Y1 carries nothing and holds 0 − 1 = −1, and the
/// books are marked; the next opening's correction leaves SN1's draw of 1 on Y1, as a line that chose a
/// serial takes that serial's pack, so Y1 still holds −1, yew −1 on both sides, and every batch and item
/// holds what its lines and draws give. Before, the correction put Y1 at 0 beside SN1's draw of 1 (and yew at
/// 0).
TEST(RareTransits, ASerialSoldOnACarriedLineThatNowBringsNothingStaysTakenFromItThroughTheCorrection) {
    CarriedSerials years;
    years.carry();
    years.sell_now("SN1", "2026-04-03");
    years.empty_y1_before("2026-03-20");
    years.carry_again();
    ASSERT_EQ(years.opening_line(), "0.000 -1.000");
    ASSERT_EQ(years.next->value<int>("SELECT correct_stock FROM schema_version"), 1);

    stock::correct_marked_stock(Year{*years.next, YearSettings::read(*years.next), Side::A});
    EXPECT_EQ(years.opening_line(), "0.000 -1.000");
    EXPECT_EQ(years.next->all<QString>(
                  "SELECT CONCAT_WS(' ', rec_type, p_rec_no, ROUND(quantity, 3)) FROM c_order3"),
              std::vector<QString>{QString("S %1 1.000").arg(years.opening)});
    EXPECT_EQ(years.next->value<QString>("SELECT CONCAT_WS(' ', ROUND(stock_qnt, 3), ROUND(bstock_qnt, 3)) "
                                         "FROM product1 WHERE l_y_code = ?",
                                         {years.yew}),
              "-1.000 -1.000");
    expect_none(samples::stock_faults(*years.next));
}

/// As above, and the new year's customer brings SN1's pack back on 10/04 on a return that keeps no batch of
/// its own: what comes back of the sale's draw on Y1 comes back into Y1, which after the next opening's
/// correction holds 0 − 1 + 1 = 0, yew 0 on both sides, and every batch and item holds what its lines and
/// draws give.
TEST(RareTransits, GoodsBroughtBackOfASerialSoldOnACarriedLineThatNowBringsNothingComeBackIntoIt) {
    CarriedSerials years;
    years.carry();
    const int sold = years.sell_now("SN1", "2026-04-03").lines[0];
    samples::Entry back =
        years.now
            ->sale_return(
                years.next->value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'Asha Medicals'"),
                "2026-04-10")
            .branch(1)
            .line(years.next->value<int>("SELECT item_code FROM product1 WHERE l_y_code = ?", {years.yew}), 1,
                  30);
    of_sold_line(back, sold).save();
    // Another program writes no batch for the goods brought back.
    years.next->exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    years.empty_y1_before("2026-03-20");
    years.carry_again();
    years.next->exec("UPDATE schema_version SET correct_stock = 1");

    stock::correct_marked_stock(Year{*years.next, YearSettings::read(*years.next), Side::A});
    EXPECT_EQ(years.opening_line(), "0.000 0.000");
    EXPECT_EQ(years.next->value<QString>("SELECT CONCAT_WS(' ', ROUND(stock_qnt, 3), ROUND(bstock_qnt, 3)) "
                                         "FROM product1 WHERE l_y_code = ?",
                                         {years.yew}),
              "0.000 0.000");
    expect_none(samples::stock_faults(*years.next, {.unbatched_returns = true}));
    // The stock statement closes Y1 at the same 0 − 1 + 1.
    const Year now{*years.next, YearSettings::read(*years.next), Side::A};
    bool stated = false;
    for (const stock::BatchRow& batch : stock::batch_stock(
             now, {.period = now.settings.period(), .companies = stock::all_companies(*years.next)}))
        if (batch.p_rec_no == years.opening) {
            stated = true;
            EXPECT_EQ(std::tie(batch.sl_qnt, batch.s_ret_qnt, batch.cl_qnt), std::tuple(1, 1, 0));
        }
    EXPECT_TRUE(stated);
}

/// Yew's SN1 sold in the year before on 30/03, after the year was made; carried again, SN1 comes over sold
/// and SN2 and SN3 in stock. A regenerate of the new year, where no line chose SN1, leaves it sold, and so it
/// does where the carry made the year with SN1 sold (05/04): SN1 N, SN2 Y, SN3 Y. Before, the regenerate put
/// every carried serial back in stock, so that the sale window offered SN1 again.
TEST(RareTransits, ARegenerateLeavesACarriedSerialSoldInTheYearBeforeSold) {
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "carried again" : "carried once");
        CarriedSerials years;
        if (again) {
            years.carry();
            years.sell_before("SN1", "2026-03-30");
            years.carry_again();
        } else {
            years.sell_before("SN1", "2025-04-05");
            years.carry();
        }
        ASSERT_EQ(years.marks(), (std::vector<QString>{"SN1 N", "SN2 Y", "SN3 Y"}));
        years.sell_now("SN2", "2026-04-03");
        stock::cor_stk(Year{*years.next, YearSettings::read(*years.next), Side::A}, {.lregen = true});
        EXPECT_EQ(years.marks(), (std::vector<QString>{"SN1 N", "SN2 N", "SN3 Y"}));
    }
}

/// The thirteenth year carried into the next, where the new year sells 20 of sorrel on no batch on 02/04,
/// which the correction draws on the carried S1's 15, 5 waiting, as S2's 12 are still in transit; in the year
/// before S2 then arrives, and the stock is carried again. S2 opens the new year no longer in transit, and
/// the books are marked: the 5 waiting take S2's goods at the next opening's correction, S1 0, S2 12 − 5 = 7,
/// nothing waiting, sorrel 15 + 12 − 20 = 7 on both sides and in every report. Before, nothing was marked and
/// sorrel stood at S2's 12 with 5 waiting, where the correction gives 7.
TEST(RareTransits, SalesWaitingInTheNewYearTakeGoodsThatArriveInTheYearBeforeCarriedAgain) {
    CarriedTransits years;
    const int sorrel = years.carried(years.items.sorrel);
    const int old_s2 = years.batch("S2");
    const int s1 = years.opening_of(years.batch("S1"));
    const int s2 = years.opening_of(old_s2);
    boxed_as(10)(years.now.sale(years.party, "2026-04-02").branch(1).line(sorrel, 20, 30).estimate()).save();
    const Year opened{years.next, YearSettings::read(years.next), Side::A};
    stock::cor_stk(opened, {.lregen = false});
    const auto draws = [&] {
        return years.next.all<QString>(
            "SELECT CONCAT_WS(' ', p_rec_no = ?, p_rec_no = ?, ROUND(quantity, 3)) "
            "FROM c_order3 ORDER BY p_rec_no",
            {s1, s2});
    };
    ASSERT_EQ(draws(), (std::vector<QString>{"0 0 5.000", "1 0 15.000"}));
    years.db.exec("UPDATE purch1 SET in_transit = '' WHERE p_rec_no = ?", {old_s2});
    years.carry_again();

    const auto figures = [&] {
        return years.next.all<QString>(
            "SELECT CONCAT_WS(' ', p.batch, p.in_transit, ROUND(p.stock, 3), ROUND(b.stock, 3), "
            "ROUND(i.stock_qnt, 3), ROUND(i.bstock_qnt, 3)) FROM purch1 p JOIN bpurch1 b USING (p_rec_no) "
            "JOIN product1 i ON i.item_code = p.item_code WHERE p.p_rec_no IN (?, ?) ORDER BY p.p_rec_no",
            {s1, s2});
    };
    EXPECT_EQ(figures(),
              (std::vector<QString>{"S1  0.000 0.000 12.000 12.000", "S2  12.000 12.000 12.000 12.000"}));
    EXPECT_EQ(years.next.value<int>("SELECT correct_stock FROM schema_version"), 1);
    EXPECT_TRUE(stock::correct_marked_stock(opened));
    EXPECT_EQ(figures(),
              (std::vector<QString>{"S1  0.000 0.000 7.000 7.000", "S2  7.000 7.000 7.000 7.000"}));
    EXPECT_EQ(draws(), (std::vector<QString>{"1 0 15.000", "0 1 5.000"}));
    years.next.exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    expect_carried_transits(years, 11, 7, 9);
}

/// Fig, one to a box, in books kept by batch number: F1 bought as 3 on 01/04, 1 of it moved to the depot on
/// 05/04 (a batch of its own that receives nothing under its number), and 4 of F1 sold on 10/04, the 2 F1
/// holds in the main godown and 2 waiting. F1 went out 4 against the 3 it received, so the next year opens
/// the depot's F1 at 1 beside an issue sale of 4 − 3 = 1 F1, which the rebuild that ends the making draws on
/// that line (fig 1 − 1 = 0 on both sides, its side B copy holding what is left of it). The year before then
/// sells the depot's 1 on 31/03, and the stock is carried again, twice: the depot's F1 has nothing left and
/// only the issue sale that the run replaces drew on its line, so the line goes with its links, as a fresh
/// carry never brings it; the new issue sale of 5 − 3 = 2 waits at the next opening's correction: fig 0 − 2 =
/// −2 on side A and 0 on side B, which the issue sale does not reach, and F1 stands at 0 received and 2 sold
/// by batch number; kiwi's K1, 5 bought, opens at 5 throughout. Before, the line stayed at 0 until a third
/// carry took it out.
TEST(RareEdges, ACarriedLineOnlyTheReplacedIssueSaleDrewOnGoesOnceItHasNothingLeft) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    samples::Books books{db};
    const RareParties parties = open_rare_books(db, books);
    const int fig = books.item("Fig", {{"under", parties.maker}, {"boxsize", 1}});
    const int f1 = books.purchase(parties.supplier, "2025-04-01")
                       .branch(1)
                       .line(fig, 3, 20)
                       .batch("F1", "122027", 50)
                       .save()
                       .lines[0];
    const int depot = moved_batch(books, "DEPOT", "2025-04-05", 1, fig, 1, f1);
    const int kiwi = books.item("Kiwi", {{"under", parties.maker}, {"boxsize", 1}});
    books.purchase(parties.supplier, "2025-04-01")
        .branch(1)
        .line(kiwi, 5, 20)
        .batch("K1", "122027", 50)
        .save();
    books.sale(parties.party, "2025-04-10").branch(1).line(fig, 4, 30).from(f1, 2).from(0, 2).save();
    stock::cor_stk(company.year(), {.lregen = true});
    admin::YearRun run{test_server(), company.base_name(), TestCompany::ccode, Side::A, true};
    run.free_goods_left = free_goods_left;
    const admin::CarryOptions every = {.items = true, .balances = true, .heads = true, .stock = true};
    admin::YearRun again = run;
    again.ccode = admin::create_next_year(run, every).ccode;
    db::Connection next{test_server(), db::company_database(company.base_name(), again.ccode)};
    const int line =
        next.value<int>("SELECT curr_rec FROM l_y_file WHERE ent_type = 'P1' AND l_y_code = ?", {depot});
    const auto item = [&] {
        return next.value<QString>("SELECT CONCAT_WS(' ', ROUND(stock_qnt, 3), ROUND(bstock_qnt, 3)) FROM "
                                   "product1 WHERE l_y_code = ?",
                                   {fig});
    };
    ASSERT_EQ(next.value<QString>("SELECT CONCAT_WS(' ', ROUND(quantity, 3), ROUND(stock, 3)) FROM purch1 "
                                  "WHERE p_rec_no = ?",
                                  {line}),
              "1.000 0.000");
    ASSERT_EQ(item(), "0.000 0.000");

    books.sale(parties.party, "2026-03-31").branch(1).line(fig, 1, 30).from(depot).save();
    const Year opened{next, YearSettings::read(next), Side::A};
    for (int run_again = 1; run_again <= 2; ++run_again) {
        SCOPED_TRACE(run_again);
        admin::carry_again(again, {.items = true, .heads = true, .stock = true});
        EXPECT_FALSE(next.exists("SELECT 1 FROM purch1 WHERE p_rec_no = ?", {line}));
        EXPECT_FALSE(next.exists("SELECT 1 FROM l_y_file WHERE ent_type = 'P1' AND l_y_code = ?", {depot}));
        EXPECT_FALSE(next.exists("SELECT 1 FROM l_y_stk WHERE f_p_rec_no = ?", {depot}));
        stock::correct_marked_stock(opened);
        EXPECT_EQ(item(), "-2.000 0.000");
        EXPECT_EQ(next.all<QString>("SELECT CONCAT_WS(' ', batch, ROUND(rcvd_qnt, 3), ROUND(sale_qnt, 3)) "
                                    "FROM batch_stock WHERE item_code = (SELECT item_code FROM product1 "
                                    "WHERE l_y_code = ?)",
                                    {fig}),
                  std::vector<QString>{"F1 0.000 2.000"});
    }
    db::Connection fresh{
        test_server(), db::company_database(company.base_name(), admin::create_next_year(run, every).ccode)};
    expect_carried_alike(next, fresh);
}

} // namespace
} // namespace goods_ledger

namespace goods_ledger {
namespace {

/// A stock correction of another program takes 7 of zinc out on a line of no bill, drawn 2 on the carried
/// LOT1 of 2 and 5 on LOT3, bought 10 on 01/06: its undated row stands under LOT1, its first batch, and under
/// a batch condition counts what it moved on the batches kept. The ledger of LOT1 opens the year at
/// 2 − 2 = 0 and closes there, that of LOT3 opens at −5 and closes at 10 − 5 = 5, the whole at 2 − 7 = −5 and
/// 5; every report's audit holds, in every unit.
TEST(RareCorrections, ACorrectionDrawnOnBatchesOfTwoNumbersOpensEachAtItsShare) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
    const int lot1 = books.opening_stock().line(zinc, 2, 15).batch("LOT1", "122027", 50).save().lines[0];
    const int lot3 = books.purchase(books.supplier("Veda Labs"), "2025-06-01")
                         .line(zinc, 10, 20)
                         .batch("LOT3", "122027", 50)
                         .save()
                         .lines[0];
    const int line = db.insert("c_order1", {{"order_no", 0}});
    db.update("c_order1", {{"item_code", zinc}, {"quantity", 7}, {"boxsize", 1}}, "s_rec_no = ?", {line});
    for (const auto& [batch, quantity] : {std::pair{lot1, 2}, std::pair{lot3, 5}})
        db.insert("c_order3",
                  {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", quantity}});
    db.insert("stockedit", {{"change_by", -7}, {"sp_rec_no", line}});
    const Year& year = company.year();
    for (const auto& [batch, opening, closing] :
         {std::tuple{QString(), -5, 5}, std::tuple{QString("LOT1"), 0, 0},
          std::tuple{QString("LOT3"), -5, 5}}) {
        SCOPED_TRACE(batch.toStdString());
        const Request request{.code = zinc};
        std::vector<Movement> rows = get_data(year, request);
        const Filter filter{.batch = batch};
        ledger_filter(year, request, false, filter, rows);
        const Totals totals =
            get_bal(rows, [&](const Movement& row) { return passes(row, filter, year.settings.period()); });
        EXPECT_EQ(totals.opening, opening);
        EXPECT_EQ(totals.balance, closing);
    }
    const QDate start = year.settings.inf.finyr;
    expect_none(faults_of(db, every_report(db, {zinc}, {start.addDays(30), start.addDays(100)})));
}

} // namespace
} // namespace goods_ledger
