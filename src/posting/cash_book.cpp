/*
 * Builds a cash book by turning cash movements into ordered rows and then working out balances by
 * row and by day. cashbook folds movements before the period into the opening balance, groups the
 * rest by date and section, and hands each group to a RowWriter, which numbers the entries and
 * appends their rows. Day totals are summed from those rows, so they must exist before
 * cal_balance, which sorts the rows, runs the balance down them and ends by calling dl_cl_bal for
 * the days. Debits to cash count as positive throughout.
 */
#include "posting/cash_book.h"

#include "db/transaction.h"
#include "posting/cash_movements.h"
#include "session/codes.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace posting {
namespace {

constexpr int particular_width = 225;
constexpr int serial_digits = 7;

struct Account {
    int ledcode = 0;
    QString ledname;
    Decimal opbal;
    char opbalnat = ' ';
};
DB_ROW(Account, ledcode, ledname, opbal, opbalnat)

using Accounts = std::unordered_map<int, Account>;

Accounts read_accounts(const Year& year) {
    Accounts accounts;
    step("4", [&] {
        year.db.each<Account>("SELECT ledcode, ledname, opbal, opbalnat FROM led_dbf", {},
                              [&](const Account& account) { accounts[account.ledcode] = account; });
    });
    return accounts;
}

// A movement with no heading of its own is placed by its side: debits under receipts, credits
// under payments.
CashSection section_of(const CashMovement& movement) {
    return movement.heading.value_or(movement.side == DrCr::Dr ? CashSection::Receipts
                                                               : CashSection::Payments);
}

void set_amount(CashRow& row, DrCr side, Decimal amount) {
    row.tran_type = side == DrCr::Dr ? CashSide::Receipt : CashSide::Payment;
    (side == DrCr::Dr ? row.db_amt : row.cr_amt) = amount;
}

/// Turns movements into the entries, remarks, headings and details of the book.
class RowWriter {
public:
    // Both arguments are held by reference, so they must outlive the writer; looking up an unknown
    // ledger code adds a blank account to the caller's map.
    RowWriter(Accounts& accounts, std::vector<CashRow>& rows) : accounts_(accounts), rows_(rows) {}

    void add_opening(Decimal balance) {
        if (balance == 0)
            return;
        CashRow row{.particular = "OPENING BALANCE",
                    .opening = true,
                    .ledname = "OPENING BALANCE",
                    .sno = opening_sno};
        // The amount columns hold magnitudes, with the sign shown by the column: an opening of
        // -250 becomes a credit of 250.
        set_amount(row, balance > 0 ? DrCr::Dr : DrCr::Cr, balance.abs());
        rows_.push_back(row);
    }

    /// Adds the movements of one day and section.
    void add_section(std::span<const CashMovement> movements) {
        // The first movement decides for the whole group, so the span must not be empty and must
        // hold a single section.
        if (movements.front().heading) {
            add_heading(movements);
            return;
        }
        for (const CashMovement& movement : movements)
            add_entry(movement);
    }

private:
    /// A row that belongs to the current entry.
    CashRow row_for(const CashMovement& movement) const {
        return {.date = movement.date,
                .tran_type = movement.side == DrCr::Dr ? CashSide::Receipt : CashSide::Payment,
                .src_rec = movement.src_rec,
                .sno = sno_,
                .indx_fld = indx_fld_};
    }

    void begin_entry(const CashMovement& movement) {
        // Skips the number reserved for the opening row, so no entry can share it.
        if (++sno_ == opening_sno)
            ++sno_;
        // Zero padding makes text order agree with number order: section 2 with serial 12 gives
        // "020000012", which sorts before serial 100. This holds while serials fit in seven
        // digits.
        indx_fld_ = '0' + QString::number(static_cast<int>(section_of(movement))) +
                    QString::number(sno_).rightJustified(serial_digits, '0');
    }

    void add_main_row(CashRow row, DrCr side, Decimal amount) {
        row.show_date = true;
        row.particular = (side == DrCr::Dr ? "To " : "By ") + row.ledname;
        set_amount(row, side, amount);
        rows_.push_back(std::move(row));
    }

    void add_entry(const CashMovement& movement) {
        // A commission that directly follows a row with the same src_rec stays in that entry and
        // shares its serial and sort key; any other movement starts a new entry.
        if (!movement.is_commission || rows_.empty() || rows_.back().src_rec != movement.src_rec)
            begin_entry(movement);
        CashRow row = row_for(movement);
        row.ledcode = movement.ledcode;
        row.ledname = accounts_[movement.ledcode].ledname;
        // An account with no name, or a code missing from the ledger, falls back to the movement's
        // numbers so that the line still says something.
        if (row.ledname.isEmpty())
            row.ledname = movement.numbers;
        if (movement.is_commission)
            row.cmnt_type = CashRemark::Commission;
        add_main_row(std::move(row), movement.side, movement.amount);
        add_remark(movement, CashRemark::Numbers, movement.numbers);
        add_remark(movement, CashRemark::Narration, movement.narration);
    }

    void add_remark(const CashMovement& movement, CashRemark kind, const QString& text) {
        if (text.isEmpty())
            return;
        CashRow row = row_for(movement);
        // Two characters are kept back for the brackets, so a long text is cut to 223 and the
        // result is at most 225.
        row.particular = '(' + text.left(particular_width - 2) + ')';
        row.yes_rem = true;
        row.cmnt_type = kind;
        rows_.push_back(std::move(row));
    }

    void add_heading(std::span<const CashMovement> bills) {
        Decimal total;
        for (const CashMovement& bill : bills)
            total += bill.amount;
        begin_entry(bills.front());
        CashRow heading = row_for(bills.front());
        // The heading stands for several bills, so it must not keep the src_rec copied from the
        // first.
        heading.src_rec.clear();
        heading.ledname = bills.front().heading == CashSection::CashSales ? "Cash Sales" : "Credit Sales";
        // A negative total moves to the credit side as a positive amount: bills of 100 and -300
        // give a credit of 200.
        add_main_row(std::move(heading), total < 0 ? DrCr::Cr : DrCr::Dr, total.abs());
        for (const CashMovement& bill : bills)
            add_detail(bill, rows_.back().tran_type);
    }

    /// A detail row tells its amount in words: one in its columns would move the balance a second time.
    void add_detail(const CashMovement& bill, CashSide side_of_heading) {
        CashRow row = row_for(bill);
        // The side comes from the heading because cal_balance sorts on tran_type before is_detail;
        // a differing side could put a detail above its heading.
        row.tran_type = side_of_heading;
        row.ledcode = bill.ledcode;
        row.ledname = accounts_[bill.ledcode].ledname;
        row.particular = "  " + (bill.numbers + " Rs." + bill.amount.text(2) + ' ' + row.ledname).trimmed();
        row.is_detail = true;
        row.show_it = false;
        rows_.push_back(std::move(row));
    }

    Accounts& accounts_;
    std::vector<CashRow>& rows_;
    int sno_ = 0;
    QString indx_fld_;
};

std::vector<DayBalance> day_totals(const std::vector<CashRow>& rows, Period days) {
    std::vector<DayBalance> totals;
    // One element is made for each day without gaps, which lets a row find its total by its
    // distance from the first day.
    for (QDate day = days.from; day <= days.to; day = day.addDays(1))
        totals.push_back({day});
    for (const CashRow& row : rows) {
        // The opening row has no date and is left out here; dl_cl_bal brings that amount in
        // through r_op_bal.
        if (!days.contains(row.date))
            continue;
        DayBalance& day = totals[days.from.daysTo(row.date)];
        day.db_amt += row.db_amt;
        day.cr_amt += row.cr_amt;
    }
    return totals;
}

/// How much of a text goes on one line: up to its last blank that fits, unless that leaves the line short.
qsizetype break_point(const QString& text, int width) {
    constexpr int shortest_line = 45;
    // The blank stays at the end of the line it closes. With a width of 60, a last blank at index
    // 50 gives a length of 51, but one at index 30 gives 31, under 45, so the cut falls at 60.
    // With no blank the sum is 0 and the cut is also at the width.
    const qsizetype after_blank = text.lastIndexOf(' ', width - 1) + 1;
    return after_blank >= shortest_line ? after_blank : width;
}

} // namespace

CashBook cashbook(const Year& year, Period period, const Progress& progress) {
    const Period whole = year.settings.period();
    // Each missing end of the period is filled separately from the financial year in the settings.
    period = {period.from.isValid() ? period.from : whole.from, period.to.isValid() ? period.to : whole.to};

    const db::Snapshot snapshot(year.db);
    Accounts accounts = read_accounts(year);
    std::vector<CashMovement> movements = cash_movements(year, period.to, progress);
    progress("Arranging");

    CashBook book;
    const Account& cash = accounts[year.settings.ac.cash_ac];
    book.r_op_bal = opening_as_debit(cash.opbal, cash.opbalnat);
    const auto is_earlier = [&](const CashMovement& movement) { return movement.date < period.from; };
    // These movements must be added before the erase below removes them, or the opening balance
    // would miss them.
    for (const CashMovement& movement : movements | std::views::filter(is_earlier))
        book.r_op_bal += movement.side == DrCr::Dr ? movement.amount : -movement.amount;
    std::erase_if(movements, is_earlier);

    const auto place = [](const CashMovement& movement) {
        return std::pair(movement.date, section_of(movement));
    };
    // Stability keeps the order of cash_movements within a day and section, which sets the serials
    // and lets a commission follow its own entry.
    std::ranges::stable_sort(movements, {}, place);
    RowWriter writer(accounts, book.rows);
    writer.add_opening(book.r_op_bal);
    for (auto first = movements.begin(); first != movements.end();) {
        // The group runs to the first movement with a later date or section. It includes at least
        // *first, so the loop moves on and add_section never gets an empty span.
        const auto last = std::ranges::upper_bound(first, movements.end(), place(*first), {}, place);
        writer.add_section({first, last});
        first = last;
    }

    book.days = day_totals(book.rows, {whole.from, std::min(period.to, whole.to)});
    cal_balance(book);
    return book;
}

void cal_balance(CashBook& book) {
    // An undated opening row sorts first, since a null QDate is less than any valid one. Within an
    // entry, cmnt_type sets the order of main rows and remarks, and is_detail puts a heading
    // before its bills.
    std::ranges::stable_sort(book.rows, [](const CashRow& a, const CashRow& b) {
        const auto place = [](const CashRow& row) {
            return std::tie(row.date, row.indx_fld, row.cmnt_type, row.tran_type, row.is_detail);
        };
        return place(a) < place(b);
    });
    // Starts at zero because a nonzero opening is itself a row; starting from r_op_bal would count
    // it twice.
    Decimal balance;
    for (CashRow& row : book.rows) {
        balance += row.db_amt - row.cr_amt;
        // Remarks and details get no balance. The opening row does not set show_date either, so
        // the first row is admitted by position.
        if (row.show_date || &row == &book.rows.front())
            row.balance = balance;
    }
    dl_cl_bal(book);
}

// Uses each day's db_amt and cr_amt as they stand, without summing the rows again. With an opening
// of 500, receipts of 200 and payments of 50, the day changes by 150 and closes at 650, which the
// next day starts from.
void dl_cl_bal(CashBook& book) {
    DayBalance before{.balance = book.r_op_bal};
    for (DayBalance& day : book.days) {
        day.cash_chng = day.db_amt - day.cr_amt;
        day.balance = before.balance + day.cash_chng;
        day.cum_db_amt = before.cum_db_amt + day.db_amt;
        day.cum_cr_amt = before.cum_cr_amt + day.cr_amt;
        before = day;
    }
}

// Returns an empty list when the trimmed text fits the width, so a caller gets lines only if a
// break was needed. After two breaks the remainder goes whole on the third line, which may exceed
// the width; the added dash can also make a broken line one character longer than it.
QStringList brek_narr(const QString& narration, int width) {
    constexpr int most_breaks = 2;
    QString rest = narration.trimmed();
    QStringList lines;
    while (rest.size() > width && lines.size() < most_breaks) {
        const qsizetype length = break_point(rest, width);
        lines << rest.left(length) + '-';
        rest.remove(0, length);
    }
    return lines.isEmpty() ? lines : lines << rest;
}

} // namespace posting
