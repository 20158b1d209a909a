#include "ledger/builder/openings.h"

#include "db/groups.h"
#include "ledger/builder/context.h"
#include "posting/return_postings.h"
#include "session/codes.h"

namespace ledger {
namespace {

struct StoredAccount {
    int ledcode = 0;
    QString group_code, org_group;
    Decimal opbal;
    char opbalnat = ' ';
    char balmthd = ' ';
};
DB_ROW(StoredAccount, ledcode, group_code, org_group, opbal, opbalnat, balmthd)

struct OpeningBill {
    int ledcode = 0;
    Decimal amount;
    char nature = ' '; ///< blank: that of the account's opening balance
    int ser_code = 0;
};
DB_ROW(OpeningBill, ledcode, amount, nature, ser_code)

Decimal as_debit(Decimal amount, char nature) { return nature == debit_side ? amount : -amount; }

Decimal as_debit(const OpeningBill& bill, const StoredAccount& account) {
    return as_debit(bill.amount, bill.nature == ' ' ? account.opbalnat : bill.nature);
}

/// The account's opening, or of one bill series the sum of its opening bills of that series. An opening of
/// no side counts nothing, nor do its bills, in every series as in all of them.
Decimal opening_of(const StoredAccount& account, const std::vector<OpeningBill>& bills, int series) {
    if (series == 0 || !opening_side(account.opbalnat))
        return opening_as_debit(account.opbal, account.opbalnat);
    Decimal sum;
    for (const OpeningBill& bill : bills)
        if (bill.ser_code == series)
            sum += as_debit(bill, account);
    return sum;
}

bool keeps_bills(const StoredAccount& account) {
    return (account.org_group == db::group::suppliers || account.org_group == db::group::customers) &&
           account.balmthd == balancing::bill_by_bill;
}

/// Bills on both sides that net to the opening balance agree with it too, and so do bills that net to it
/// with the payments, returns and notes that the year's carry brought over beside them (`carried`, debit
/// above 0), which the opening holds.
bool bills_differ(const StoredAccount& account, const std::vector<OpeningBill>& bills, Decimal carried) {
    if (!keeps_bills(account) || bills.empty())
        return false;
    Decimal sum;
    Decimal net;
    for (const OpeningBill& bill : bills) {
        sum += bill.amount;
        net += as_debit(bill, account);
    }
    return sum != account.opbal && net + carried != opening_as_debit(account.opbal, account.opbalnat);
}

} // namespace

void get_ob(Build& build) {
    ByNumber<std::vector<OpeningBill>> bills;
    build.db.each<OpeningBill>("SELECT ledcode, amount, nature, ser_code FROM op_date WHERE ledcode IN (?)",
                               {build.accounts()},
                               [&](const OpeningBill& bill) { bills[bill.ledcode].push_back(bill); });
    const auto accounts = build.db.all<StoredAccount>(
        "SELECT ledcode, group_code, org_group, opbal, opbalnat, balmthd FROM led_dbf WHERE ledcode IN (?)",
        {build.accounts()});
    std::vector<int> with_bills;
    for (const StoredAccount& stored : accounts)
        if (keeps_bills(stored) && !bills.of(stored.ledcode).empty())
            with_bills.push_back(stored.ledcode);
    const std::map<int, Decimal> carried = posting::carried_beside_openings(build.year, with_bills);
    for (const StoredAccount& stored : accounts) {
        Account& account = build.sheet(stored.ledcode)->account;
        account.group_code = stored.group_code;
        account.org_group = stored.org_group;
        account.opening = opening_of(stored, bills.of(stored.ledcode), build.options.series);
        account.opening_bills_differ =
            bills_differ(stored, bills.of(stored.ledcode),
                         carried.contains(stored.ledcode) ? carried.at(stored.ledcode) : Decimal());
    }
}

} // namespace ledger
