/*
 * Leads from the user's request to a built ledger, and works out which part of it the window
 * shows. build_ledger finds the books and codes of the chosen year first. The methods of Shown
 * then read the ledger together with the view's range and type, changing neither. The expanding
 * functions at the end set the row flags that Shown::lists consults.
 */
#include "ledger/shown.h"

#include "core/failure.h"
#include "core/picture.h"
#include "session/session.h"

#include <QSet>

#include <algorithm>

namespace ledger {
namespace {

constexpr Picture balance_picture("99,99,99,999.99");
/// How many accounts of a joint ledger its heading names.
constexpr qsizetype most_names = 3;

QStringList distinct(const std::vector<ListedAccount>& accounts, QString ListedAccount::*text) {
    QStringList texts;
    for (const ListedAccount& account : accounts)
        texts << account.*text;
    texts.removeDuplicates();
    return texts;
}

// Five names become "A + B + C + 2 more".
QString first_few(const QStringList& names) {
    const QString named = names.mid(0, most_names).join(" + ");
    return names.size() > most_names ? named + QString(" + %1 more").arg(names.size() - most_names) : named;
}

// A bill and its details share a serial, so one test on it reaches both. The bill's flag and those
// of its details change together here, which keeps them in step.
template <class Test>
void set_expanded(Ledger& ledger, bool expanded, Test is_meant) {
    for (Row& row : ledger.rows) {
        if (row.can_grow && is_meant(row.sno))
            row.expanded = expanded;
        if (row.data_type == DataType::Detail && is_meant(row.sno))
            row.show_it = expanded;
    }
}

} // namespace

Year year_of(const Session& session, const Request& request) {
    db::Connection* books = session.make_public_conn(request.ccode);
    if (!books)
        throw Failure("Data for Financial Year " + request.earlier_year + " Does Not Exist");
    return session.year(books);
}

std::vector<db::Connection*> books_of_the_years_before(const Session& session, const Request& request) {
    const std::vector<YearChoice> years = session.create_cmb_year();
    std::vector<db::Connection*> books;
    const auto chosen = std::ranges::find(years, request.ccode, &YearChoice::ccode);
    if (chosen == years.end())
        return books;
    // The list of years must run from the latest to the earliest, since whatever follows the
    // chosen year is taken as earlier.
    for (auto earlier = std::next(chosen); earlier != years.end(); ++earlier) {
        // A year that cannot be reached ends the walk, whether it shows as null or as a Failure.
        // The books found so far are still returned, and they form a run without gaps.
        try {
            db::Connection* year = session.make_public_conn(earlier->ccode);
            if (!year)
                break;
            books.push_back(year);
        } catch (const Failure&) {
            break;
        }
    }
    return books;
}

std::vector<int> codes_of(const Session& session, const Request& request) {
    std::vector<int> codes;
    for (const ListedAccount& account : request.accounts)
        codes.push_back(account.ledcode);
    // The list already holds the open year's codes; only an earlier year needs them translated.
    return request.earlier_year.isEmpty() ? codes : codes_in_year(session, std::move(codes), request.ccode);
}

Ledger build_ledger(const Session& session, const Request& request) {
    const std::vector<int> codes = request.gst ? std::vector<int>() : codes_of(session, request);
    const Year year = year_of(session, request);
    // The options are copied because the request is const; the earlier books are opened only for a
    // reconciliation, which alone gets them here.
    Options options = request.options;
    if (options.is_brs)
        options.years_before = books_of_the_years_before(session, request);
    Ledger ledger = request.gst ? build_ledger(year, *request.gst, options, session.progress())
                                : build_ledger(year, codes, options, session.progress());
    session.prompter().clear_notice();
    return ledger;
}

// A hidden detail is refused first, whatever else is chosen. A chosen type then decides alone and
// the range is ignored; rows without a type have an empty word and drop out.
bool Shown::lists(const Row& row) const {
    if (row.data_type == DataType::Detail && !row.show_it)
        return false;
    if (!tran_type.isEmpty())
        return conv_tran(row.tran_type) == tran_type;
    return any_date || period.contains(row.date);
}

bool Shown::lists(const MonthRow& month) const {
    return month.disp_type == disp_type || month.disp_type == DispType::Opening;
}

Decimal Shown::brought_forward() const {
    Decimal balance = ledger.r_op_bal();
    if (any_date || !tran_type.isEmpty())
        return balance;
    // The last dated row before the range wins, so the rows must stand in date order. With an
    // opening of 1000 and one earlier credit of 300, the result is 700. Undated rows carry zero
    // running totals, and an invalid date sorts before any valid one, so without the validity test
    // they would reset the balance to zero.
    for (const Row& row : ledger.rows)
        if (row.date.isValid() && row.date < period.from)
            balance = row.balance();
    return balance;
}

Period Shown::whole_period() const {
    return request.options.is_brs ? Period{{1900, 1, 1}, {3001, 12, 31}} : ledger.year;
}

Period Shown::period_of(const MonthRow& month) const {
    if (month.disp_type == DispType::Opening)
        return whole_period();
    // The first month opens at the year's first day, not at the 1st: a year that starts on 10
    // April gives 10 to 30 April. The entry at index 1 is taken as that month, after the one at
    // index 0.
    const bool is_first = month.disp_type == DispType::Month && month.l_date == ledger.months[1].l_date;
    return {is_first ? ledger.year.from : month_start(month.l_date), month.l_date};
}

QString Shown::balance_text(const Row& row) const {
    if (row.yes_rem)
        return {};
    const bool is_credit = row.balance() < 0;
    const char* mark = ledger.holds_money() ? (is_credit ? "- " : "+ ") : (is_credit ? "Cr " : "Dr ");
    return mark + balance_picture.in_full(row.balance().abs());
}

QString Shown::name() const {
    const ListedAccount* account = request.single();
    if (account && !account->city_name.isEmpty())
        return account->ledname + ", " + account->city_name;
    // An account without a city also ends here, and its name alone is the result.
    return first_few(distinct(request.accounts, &ListedAccount::ledname));
}

QString Shown::group() const {
    const QString groups = first_few(distinct(request.accounts, &ListedAccount::group_name));
    return request.earlier_year.isEmpty() ? groups
                                          : groups + QString(10, ' ') + '[' + request.earlier_year + ']';
}

void expand_bills(Ledger& ledger, bool expanded, std::optional<int> sno) {
    set_expanded(ledger, expanded, [sno](int serial) { return !sno || serial == *sno; });
}

bool has_item_lines(const Ledger& ledger, bool shown) {
    return std::ranges::any_of(ledger.rows, [shown](const Row& row) {
        return row.data_type == DataType::Detail && row.show_it == shown;
    });
}

// Bills are matched by document key, because a rebuilt ledger may number its rows anew. The keys
// are then turned into the new serials, which reach the details too. A bill that is gone or no
// longer has details is passed over, and nothing is collapsed.
void keep_expanded(const Ledger& before, Ledger& ledger) {
    QSet<QString> bills;
    for (const Row& row : before.rows)
        if (row.expanded)
            bills.insert(row.src_rec);
    QSet<int> serials;
    for (const Row& row : ledger.rows)
        if (row.can_grow && bills.contains(row.src_rec))
            serials.insert(row.sno);
    set_expanded(ledger, true, [&](int serial) { return serials.contains(serial); });
}

} // namespace ledger
