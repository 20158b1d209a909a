/*
 * Tests what was typed into an account's fields and hands back a message or a yes or no. Nothing
 * is stored here, so acting on the result is left to the caller. The GSTIN functions share the
 * places below: in "27ABCDE1234F1Z5" the state is "27", the letters "ABCDE", the digits "1234" and
 * the registration "1".
 */
#include "masters/accounts/head/checks.h"

#include "core/text.h"
#include "session/codes.h"
#include "session/year.h"

#include <algorithm>

namespace masters {
namespace {

constexpr int gstin_length = 15;
/// The places of a GSTIN, from 0: the state, then the letters and digits of the PAN, later the registration.
constexpr int letters_at = 2, digits_at = 7, digits_end = 11, registration_at = 12;

bool all_between(const QString& text, char first, char last) {
    return std::ranges::all_of(text,
                               [&](QChar letter) { return letter >= QChar(first) && letter <= QChar(last); });
}

} // namespace

std::optional<NameClash> name_clash(const Year& year, const QString& text, int ledcode) {
    const rows::AskField& ask = year.settings.ask;
    const auto first_with = [&](const std::string& column) {
        return year.db.value<int>(
            "SELECT ledcode FROM led_dbf WHERE " + column + " = ? ORDER BY ledcode LIMIT 1", {text});
    };
    if (text.isEmpty())
        return {};
    // The alias is looked up only when no account has the text as its name. Finding the edited
    // account itself is no clash; a new one has ledcode 0, so whatever is found counts as another.
    if (const int named = first_with("ledname"); named != 0) {
        if (named != ledcode && ask.chk_dup_lednm == 'Y')
            return NameClash{"Duplicate Ledger ", ask.force_dup_lednm == 'Y'};
    } else if (const int aliased = first_with("ledalias"); aliased != 0) {
        if (aliased != ledcode && ask.chk_dup_ledalias == 'Y')
            return NameClash{"Duplicate (Alias) ", ask.force_dup_ledalias == 'Y'};
    }
    return {};
}

QString gstin_fault(db::Connection& db, const QString& gstin) {
    if (gstin.isEmpty())
        return {};
    // Without padding, "27ABCDE" would yield an empty text for the digits, and all_between holds
    // for an empty text.
    const QString padded = pad_right(gstin, gstin_length);
    if (!all_between(padded.mid(digits_at, digits_end - digits_at), '0', '9'))
        return "Wrong GSTIN";
    if (!all_between(padded.mid(letters_at, digits_at - letters_at), 'A', 'Z'))
        return "Wrong GSTIN, Wrong characters after state code";
    if (!db.exists("SELECT 1 FROM state WHERE tax_cd = ?", {leading_number(gstin.left(letters_at))}))
        return "Wrong GSTIN, State code is not valid";
    // The length comes last, so it is reported only for a number whose earlier places all passed.
    return gstin.size() < gstin_length ? "Wrong GSTIN, length less than 15" : "";
}

QString gstin_registrations(const QString& gstin) {
    constexpr int digits_and_letters = 36;
    // Read in base 36, "3" means 3 and "A" means 10. A missing or unreadable character gives 0 and
    // so no message.
    const int count = gstin.mid(registration_at, 1).toInt(nullptr, digits_and_letters);
    return count > 1 ? QString("This company/person has %1 registrations").arg(count) : QString();
}

bool passes_as_email(const QString& address) {
    return address.isEmpty() || (address.contains('@') && address.contains('.'));
}

// The total is signed towards the opening's side: for a debit opening, bills of 500 debit and 700
// credit give -200 and fail. No bills give 0 and pass.
bool bills_agree(const AccountEntry& entry, const AccountKind& kind) {
    return !kind.is_customer() || entry.balmthd != balancing::bill_by_bill ||
           bills_total(entry.bills, entry.opbalnat) >= 0;
}

} // namespace masters
