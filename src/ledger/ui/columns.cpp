/*
 * Describes the columns of the month, detail and day grids: heading, source of the value, width
 * and format. The month and detail columns must keep the order of the enums in the header. Month
 * and day columns depend on their row alone, whereas the detail balance also asks the `Shown` it
 * was given, each time a cell is drawn.
 */
#include "ledger/ui/columns.h"

namespace ledger {

using ui::AlignRight;
using ui::BlankWhenZero;
using ui::Chars;

ui::Columns<MonthRow> month_columns() {
    // Static, because the `balance` lambda captures nothing and is still called after this
    // function has returned.
    static constexpr Picture amount("99,99,99,999.99");
    const auto balance = [](const MonthRow& month) {
        return month.bal_amt.is_zero() ? QString() : month.bal_nat + ' ' + amount.in_full(month.bal_amt);
    };
    return {{"   Month", &MonthRow::name, Chars{20}},
            {"Debit   \nAmount   ", &MonthRow::db_amt, Chars{22}, amount, BlankWhenZero},
            {"Credit  \nAmount   ", &MonthRow::cr_amt, Chars{22}, amount, BlankWhenZero},
            {" Balance ", balance, Chars{25}, AlignRight}};
}

// The balance column keeps a reference to `shown`, which must therefore outlive the grid.
ui::Columns<const Row*> detail_columns(const Shown& shown) {
    // Debits and credits are grouped as the balance beside them is, so that a crore reads alike in both.
    constexpr Picture amount("99,99,99,999.99");
    // Gives a value only for rows with `show_date` set, so other rows show neither a date nor
    // amounts of their own.
    const auto of_posting = [](auto member) {
        return
            [member](const Row* row) { return row->show_date ? std::optional(row->*member) : std::nullopt; };
    };
    return {
        {"Date ", of_posting(&Row::date), Chars{5}, ui::DateFormat{"dd/MM"}, AlignRight},
        {" Particular", &Row::particular, Chars{40}},
        {"", [](const Row* row) { return conv_tran(row->tran_type); }, Chars{5}},
        {" Dr.Amount ", of_posting(&Row::db_amt), Chars{15}, amount, BlankWhenZero},
        {" Cr.Amount ", of_posting(&Row::cr_amt), Chars{15}, amount, BlankWhenZero},
        {" Balance ", [&shown](const Row* row) { return shown.balance_text(*row); }, Chars{18}, AlignRight}};
}

ui::Columns<DayBalance> day_columns() {
    // Every figure of a day is grouped alike, to the crore and beyond.
    static constexpr Picture amount("99,99,99,999.99");
    const auto balance = [](const DayBalance& day) {
        return (day.balance > 0 ? "(+) " : "(-) ") + amount.in_full(day.balance.abs());
    };
    // The sign is written apart from the figure, hence abs(): a change of -500 gives "(-) " and
    // the figure for 500, and no change gets no sign.
    const auto change = [](const DayBalance& day) {
        const Decimal by = day.cash_chng();
        return (by > 0 ? "(+) " : by < 0 ? "(-) " : "") + amount.in_full(by.abs());
    };
    return {{" Date", &DayBalance::date, Chars{6}, ui::DateFormat{"dd/MM"}},
            {" Balance", balance, Chars{17}, AlignRight},
            {" Cash Change", change, Chars{17}, AlignRight},
            {" Dr.Amount", &DayBalance::db_amt, Chars{12}, amount, BlankWhenZero},
            {" Cr.Amount", &DayBalance::cr_amt, Chars{12}, amount, BlankWhenZero},
            {"Cum.Dr.Amt.", &DayBalance::cum_db_amt, Chars{14}, amount, BlankWhenZero},
            {"Cum.Cr.Amt.", &DayBalance::cum_cr_amt, Chars{14}, amount, BlankWhenZero}};
}

} // namespace ledger
