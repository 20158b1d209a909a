#pragma once

#include "core/dates.h"
#include "core/decimal.h"

#include <QString>
#include <optional>
#include <vector>

namespace books {

/// What the search window looks for.
enum class FindOption { Date, Amount, Particular, Remark };
enum class Criterion { EqualTo, GreaterThan, LessThan };
/// "Exact" means that the particulars begin with the text.
enum class TextMatch { Exact, PartOf };

struct FindRequest {
    FindOption option = FindOption::Date;
    QString text;
    Criterion criterion = Criterion::EqualTo;
    TextMatch match = TextMatch::Exact;
};

/// A line of the list that is searched, as the search compares it.
struct SearchLine {
    QDate date;
    Decimal db_amt;
    Decimal cr_amt;
    Decimal balance;
    QString particular;
    bool yes_rem = false;
};

/// What the lists searched differ in.
enum class SearchedList { CashBook, DayBalances, Journal };

/// The outcome of "Find Next": the line found, and a notice when there is one to give.
struct Found {
    std::optional<int> line;
    QString notice;
};

/// The search of the cash book window. A new search finds the first line from the top; "Find Next" again goes
/// on after the current line with the test that the first one ended on, and wraps round to the top.
class BookSearch {
public:
    /// The next "Find Next" starts from the top.
    void restart() { continuing_ = false; }
    Found find_next(const std::vector<SearchLine>& lines, int current, const FindRequest& request,
                    SearchedList list, Period year);

private:
    enum class Field { Date, Debit, Credit, Balance, Text };

    bool meets(const SearchLine& line, Field field) const;
    std::optional<int> first_from(const std::vector<SearchLine>& lines, int from, Field field) const;

    FindRequest request_;
    QDate date_;
    Decimal amount_;
    Field field_ = Field::Date;
    bool continuing_ = false;
};

} // namespace books
