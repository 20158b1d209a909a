/*
 * Works out which purchase bills of one year fall due in a date range and how much of each is
 * paid, then totals the pending ones by supplier name or prints them. bills_due first gathers
 * payments by purchase number in a map and then reads the bills, so each bill gets its paid and
 * remaining amounts as it is built. due_summary and print_due_bills take that finished list and
 * read no database. The print branches throughout on text output versus drawn pages.
 */
#include "dues/outstanding/due_dates.h"

#include "core/picture.h"
#include "core/text.h"
#include "db/transaction.h"
#include "db/where.h"
#include "dues/outstanding/rows.h"
#include "posting/adjustment/settlements.h"
#include "posting/purchases.h"

#include <cmath>
#include <map>

namespace outstanding {

namespace {

using platform::Code;
using platform::PrintLine;
using platform::Printout;

// Receives one row of the query in bills_due. The fields go by the names of the selected columns,
// which is why the computed payment column there is aliased to `cash`.
struct StoredBill {
    int pno = 0;
    int ledcode = 0;
    QString ledname, invno, chq_dd_no;
    QDate invsedt, invrcvdt, due_date;
    Decimal invval, cash;
};
DB_ROW(StoredBill, pno, ledcode, ledname, invno, chq_dd_no, invsedt, invrcvdt, due_date, invval, cash)

constexpr Picture value_picture{"9,99,999.99"};
// The last column starts at 84 and its picture is 11 characters wide, so a row reaches column 94.
// Move the columns and this width together.
constexpr int block_width = 94;

PrintLine condensed(const QString& text) { return Code::CondensedOn + PrintLine{text} + Code::CondensedOff; }

QString heading_text() {
    return PrintLine{}
        .at(2, PrintLine{"Party"})
        .at(33, PrintLine{"Invoice no."})
        .at(49, PrintLine{"Inv.Dt"})
        .at(56, PrintLine{"Rcv.Dt"})
        .at(70, PrintLine{"Value"})
        .at(76, PrintLine{"Due.Dt"})
        .at(84, PrintLine{"Paid Amount"})
        .text();
}

/// A figure too large for the picture prints whole, as long as the column holds it.
QString value_text(Decimal value) {
    // A zero becomes blanks of the picture's width, so an unpaid bill shows an empty paid column.
    // rightJustified pads but does not cut, so a longer figure stays whole.
    return value.is_zero() ? QString(value_picture.width(), ' ')
                           : value_picture.in_full(value).rightJustified(value_picture.width());
}

// Name and invoice number are cut before they are padded, so long ones cannot run into the next
// column: 15 characters from 33 end at 47, before the date at 50.
QString row_text(const DueBill& bill) {
    return PrintLine{pad_right(cut(bill.ledname, 30), 30)}
        .at(33, PrintLine{pad_right(cut(bill.invno, 15), 15)})
        .at(50, PrintLine{dd_mm(bill.invsedt)})
        .at(57, PrintLine{dd_mm(bill.invrcvdt)})
        .at(64, PrintLine{value_text(bill.amount)})
        .at(77, PrintLine{dd_mm(bill.due_date)})
        .at(84, PrintLine{value_text(bill.paid_amt)})
        .text();
}

class DueBillsPrint {
public:
    DueBillsPrint(Printout& out, const DueDatePrint& print) : out_(out), print_(print) {}

    void run(const std::vector<DueBill>& bills) {
        first_heading();
        column_block();
        for (const DueBill& bill : bills) {
            // The break comes before the row is printed, so no bill starts with two lines or fewer
            // left, and a new page repeats the column headings.
            if (out_.lines_left() <= 2) {
                out_.new_page();
                later_heading();
                column_block();
            }
            out_.line(condensed(row_text(bill)));
        }
        if (out_.is_text()) {
            // The count taken here is put back after the closing rule, so the rule does not use up
            // a line of the page. The blanks then fill what is left, or are five when nothing is.
            const int used = out_.lines_used();
            out_.text_only(PrintLine{QString(79, '=')});
            out_.set_lines_used(used);
            if (out_.lines_left() > 0)
                out_.blank(out_.lines_left());
            else
                out_.blank(5);
        }
    }

private:
    /// Blanks that put the middle of `width` characters on the 40th column; halves are dropped.
    static QString centring(double width) {
        // A width of 21 gives 10.5, cut to 10, so 30 blanks. From a width of 80 on there are none,
        // as a negative count is held at 0.
        return QString(std::max(0, 40 - static_cast<int>(width / 2)), ' ');
    }

    // A top margin of zero or less means two lines. In text with the code wanted, a set margin of
    // 3 sends Normal on all three lines, while the default sends it on the first of its two.
    void margin(bool with_code) {
        const int lines = print_.top_margin > 0 ? print_.top_margin : 2;
        for (int line = 0; line < lines; ++line)
            if (out_.is_text())
                out_.line(with_code && (print_.top_margin > 0 || line == 0) ? PrintLine{Code::Normal}
                                                                            : PrintLine{});
            else
                out_.blank();
    }

    void centred(const PrintLine& text, int width, const platform::Font& font) {
        if (out_.is_text())
            out_.line(PrintLine{centring(width)} + text);
        else
            out_.centred(text, font);
    }

    void first_heading() {
        margin(true);
        const auto& firm = out_.setup().firm;
        if (!print_.preprinted) {
            const QString name = firm.name;
            // A double-width character takes two columns, so half the printed width is the full
            // character count: a name of 10 starts after 30 blanks. Output to a file takes the
            // plain branch, where centring halves the count.
            if (out_.is_text() && print_.to_printer)
                out_.line(PrintLine{QString(std::max(0, 40 - static_cast<int>(name.size())), ' ')} +
                          platform::double_width(PrintLine{name}));
            else
                centred(PrintLine{name}, static_cast<int>(name.size()), platform::times(14));
        }
        // The address is left out only when the paper is pre-printed and address_on_top is off.
        if (!print_.preprinted || print_.address_on_top)
            for (const QString& line : firm.address)
                centred(PrintLine{line}, static_cast<int>(line.size()), platform::Font{"Arial", 9});
        title_and_dates();
    }

    // Later pages repeat the title, dates and page number, but not the firm's name and address,
    // and their margin carries no printer code.
    void later_heading() {
        margin(false);
        title_and_dates();
    }

    void title_and_dates() {
        const QString title = print_.title.trimmed();
        if (!title.isEmpty()) {
            // The title is centred by its scaled width, not its character count: "Dues List" has 9
            // characters, 9 × 1.1765 rounds up to 11, half of that is cut to 5, and 35 blanks go
            // before it.
            if (out_.is_text() && print_.to_printer)
                out_.line(PrintLine{centring(std::ceil(static_cast<double>(title.size()) * 1.1765))} +
                          platform::double_width(platform::more_condensed(PrintLine{title})));
            else
                centred(PrintLine{title}, static_cast<int>(title.size()), platform::Font{"Arial", 12});
        }
        const QString dates = "Date From : " + print_.from + " to " + print_.to;
        const QString page_no = QString("Page No. %1").arg(out_.page_no(), 4);
        if (out_.is_text()) {
            out_.line(
                PrintLine{centring(static_cast<double>(dates.size())) + dates}.at(66, PrintLine{page_no}));
        } else {
            out_.centred(PrintLine{dates}, platform::Font{"Arial", 8});
            out_.beside(PrintLine{page_no}, platform::Font{"Courier New", 8}, platform::Align::Right);
        }
    }

    /// Text: three lines that count as four. Pages: the heading between two rules.
    void column_block() {
        if (!out_.is_text()) {
            out_.rule(block_width);
            out_.line(PrintLine{heading_text()});
            out_.rule(block_width);
            return;
        }
        out_.line(condensed(QString(block_width, '-')));
        out_.line(condensed(heading_text()));
        out_.line(condensed(QString(block_width, '-')));
        out_.set_lines_used(out_.lines_used() + 1);
    }

    // Both are references to the caller's objects, which must outlive this one.
    Printout& out_;
    const DueDatePrint& print_;
};

/// What live documents set against each item, by its number.
std::map<int, Decimal> settled_items(db::Connection& db, posting::ItemKind kind) {
    // Several splits against one item add up. An item that nothing was set against has no entry,
    // so callers must allow for a missing key.
    std::map<int, Decimal> settled;
    for (const posting::SettlingSplit& split : posting::settling_splits(db, {kind}))
        if (!split.cancelled && split.takes)
            settled[split.item.number] += split.amount;
    return settled;
}

/// A carried bill: an opening bill of the open year and the purchase of the year before that it stands for.
struct CarriedBill {
    // o_rec_no numbers the bill in the open year, pno the purchase in the year before.
    int o_rec_no = 0;
    int pno = 0;
};
DB_ROW(CarriedBill, o_rec_no, pno)

/// What the open year set against the opening bills that its carry made of purchases, by their number in
/// the year before. The carry links each such bill to its purchase by "P" and the purchase's number.
std::map<int, Decimal> paid_since_the_carry(db::Connection& open_year) {
    // The sums come keyed by opening bill and are re-keyed by purchase, so that they can be added
    // to the older year's own.
    const std::map<int, Decimal> settled = settled_items(open_year, posting::ItemKind::opening_bill);
    std::map<int, Decimal> paid;
    // SUBSTRING counts from 1, so "P123" gives 123. The pattern admits only P followed by digits;
    // without it a code such as "P12A" would be cast to 12 and credit the wrong purchase.
    open_year.each<CarriedBill>(
        "SELECT o_rec_no, CAST(SUBSTRING(l_y_code, 2) AS UNSIGNED) AS pno FROM op_date "
        "WHERE l_y_code REGEXP '^P[0-9]+$'",
        {}, [&](const CarriedBill& bill) {
            // Opening bills with no settlement are passed over, and two that name the same
            // purchase are added together.
            if (const auto found = settled.find(bill.o_rec_no); found != settled.end())
                paid[bill.pno] += found->second;
        });
    return paid;
}

} // namespace

std::vector<DueBill> bills_due(db::Connection& db, QDate from, QDate to, db::Connection* carried_into,
                               Side side) {
    // Held until the function returns, since the settlements and the bills are read from `db` by
    // separate queries.
    const db::Snapshot snapshot(db);
    // One map collects three sources under the purchase number: settlements of this year, those
    // made after the carry, and what the bill itself set against other items. All must be in
    // before the bills are read below.
    std::map<int, Decimal> settled = settled_items(db, posting::ItemKind::purchase);
    if (carried_into)
        for (const auto& [pno, paid] : paid_since_the_carry(*carried_into))
            settled[pno] += paid;
    // A bill set against the supplier's items is paid by what it set.
    for (const auto& [pno, set] : posting::settled_by_purchases(db))
        settled[pno] += set;
    db::Where where;
    // A stock receipt falls due for nothing: it brings goods without a debt.
    where.add("p.inv_stat <> 'X' AND p.inv_type NOT IN ('G', 'R') AND p.pur_type <> 'A' AND p.due_date <> '' "
              "AND p.due_date >= ? AND " +
                  posting::held_on(side, "p"),
              {from});
    // The condition and its value are added together, after those for `from`, so the values stay
    // in the order of the question marks. An invalid `to` leaves the range open.
    if (to.isValid())
        where.add("p.due_date <= ?", {to});
    std::vector<DueBill> bills;
    // The inner join drops a purchase whose ledcode has no row in led_dbf. Bills due on the same
    // day come in order of pno.
    db.each<StoredBill>(
        "SELECT p.pno, p.ledcode, l.ledname, p.invno, p.chq_dd_no, p.invsedt, p.invrcvdt, p.due_date,"
        " p.invval, " +
            posting::paid_beside_settlements("p") +
            " AS cash FROM purchase p JOIN led_dbf l ON l.ledcode = p.ledcode WHERE " + where.sql +
            " ORDER BY p.due_date, p.pno",
        where.values, [&](const StoredBill& stored) {
            // For a bill of 1,000 with 200 in `cash` and 300 in the map, paid_amt is 500 and
            // rest_amt 500. Indexing the map adds a default entry for a bill without settlements,
            // so `settled` cannot be const.
            DueBill bill{.ledcode = stored.ledcode,
                         .ledname = stored.ledname.trimmed(),
                         .amount = stored.invval,
                         .invsedt = stored.invsedt,
                         .invrcvdt = stored.invrcvdt,
                         .invno = stored.invno.trimmed(),
                         .chq_dd_no = stored.chq_dd_no.trimmed(),
                         .due_date = stored.due_date,
                         .paid_amt = stored.cash + settled[stored.pno],
                         .sorc_rec = "P" + QString::number(stored.pno),
                         .earlier_year = carried_into != nullptr};
            // Goes below zero when more was paid than billed: 1,000 less 1,200 leaves -200, and
            // is_pending still holds for such a bill.
            bill.rest_amt = bill.amount - bill.paid_amt;
            bills.push_back(std::move(bill));
        });
    return bills;
}

std::vector<DueSummary> due_summary(const std::vector<DueBill>& bills) {
    // Keyed by name rather than ledcode, which merges suppliers of the same name and returns the
    // lines sorted by name.
    std::map<QString, DueSummary> by_name;
    for (const DueBill& bill : bills) {
        // Settled bills are skipped before the map is touched, so a supplier with nothing pending
        // gets no line. An overpaid bill counts and lowers the rest: 500 and -200 give two bills
        // and 300.
        if (!bill.is_pending())
            continue;
        DueSummary& line = by_name[bill.ledname];
        line.ledname = bill.ledname;
        ++line.inv_cnt;
        line.amount += bill.amount;
        line.paid_amt += bill.paid_amt;
        line.rest_amt += bill.rest_amt;
    }
    std::vector<DueSummary> summary;
    for (auto& [name, line] : by_name)
        summary.push_back(line);
    return summary;
}

// Prints the bills in the order given and does not filter them, so settled ones appear too unless
// the caller removes them.
void print_due_bills(Printout& out, const DueDatePrint& print, const std::vector<DueBill>& bills) {
    DueBillsPrint(out, print).run(bills);
}

} // namespace outstanding
