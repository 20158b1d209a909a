/*
 * Finds lines in a book list for a search that can be continued. The first call stores the request
 * and settles on one field to test; later calls reuse both until `restart` is called.
 */
#include "books/book_search.h"

#include "core/text.h"

namespace books {

bool BookSearch::meets(const SearchLine& line, Field field) const {
    const auto compare = [&](Decimal value) {
        switch (request_.criterion) {
        case Criterion::EqualTo: return value == amount_;
        case Criterion::GreaterThan: return value > amount_;
        case Criterion::LessThan: return value < amount_;
        }
        return false;
    };
    switch (field) {
    case Field::Date: return line.date == date_;
    case Field::Debit: return compare(line.db_amt);
    case Field::Credit: return compare(line.cr_amt);
    case Field::Balance: return compare(line.balance);
    case Field::Text: {
        // Remark lines match only a remark search, and other lines only a search of particulars.
        if (line.yes_rem != (request_.option == FindOption::Remark))
            return false;
        const QString wanted = request_.text.trimmed();
        return request_.match == TextMatch::Exact ? line.particular.startsWith(wanted, Qt::CaseInsensitive)
                                                  : line.particular.contains(wanted, Qt::CaseInsensitive);
    }
    }
    return false;
}

std::optional<int> BookSearch::first_from(const std::vector<SearchLine>& lines, int from, Field field) const {
    for (int line = std::max(from, 0); line < static_cast<int>(lines.size()); ++line)
        if (meets(lines[static_cast<size_t>(line)], field))
            return line;
    return std::nullopt;
}

Found BookSearch::find_next(const std::vector<SearchLine>& lines, int current, const FindRequest& request,
                            SearchedList list, Period year) {
    if (request.option == FindOption::Date) {
        const QDate date = QDate::fromString(request.text, "dd/MM/yyyy");
        if (!year.contains(date))
            return {.notice = "Invalid Date"};
    }
    if (request.text.trimmed().isEmpty())
        return {};
    if (continuing_) {
        std::optional<int> line = first_from(lines, current + 1, field_);
        if (!line)
            line = first_from(lines, 0, field_);
        return line ? Found{line} : Found{.notice = " No Record Found ! "};
    }

    request_ = request;
    continuing_ = true;
    date_ = QDate::fromString(request.text, "dd/MM/yyyy");
    amount_ = leading_number(request.text.trimmed());
    switch (request.option) {
    case FindOption::Date: field_ = Field::Date; break;
    case FindOption::Particular:
    case FindOption::Remark: field_ = Field::Text; break;
    case FindOption::Amount:
        if (list == SearchedList::DayBalances) {
            field_ = Field::Balance;
            break;
        }
        // Takes the first column that holds a match and keeps it in `field_` for later calls. The
        // journal is never searched by balance.
        for (const Field field : {Field::Debit, Field::Credit, Field::Balance}) {
            if (field == Field::Balance && list == SearchedList::Journal)
                break;
            field_ = field;
            if (first_from(lines, 0, field))
                break;
        }
        break;
    }
    // A first search without a match returns neither line nor notice.
    return {first_from(lines, 0, field_)};
}

} // namespace books
