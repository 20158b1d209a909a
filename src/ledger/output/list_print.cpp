/*
 * Chooses accounts and prints them as a table with columns picked by the user. chosen_accounts
 * loads the details, drops those that miss a condition and sorts the rest; print_ac_list then
 * turns each account into a line and passes the whole to print_listing. The two are joined only by
 * the vector of details, so the list is printed in the order it is given. list_fields ties a
 * column's key to the function that yields its text.
 */
#include "ledger/output/list_print.h"

#include "core/phrases.h"
#include "core/picture.h"
#include "core/text.h"
#include "lookups/master_lists.h"

#include <set>

namespace ledger {
namespace {

using namespace platform;

QString full_address(const AccountDetails& account) {
    return joined({account.address1.trimmed(), account.address2.trimmed(), account.city_name.trimmed()});
}

QString opening_balance(const AccountDetails& account) {
    // An opening of no side counts in no book, and stands as none.
    return !account.has_opening() ? "" : account.opening_side() + " " + fixed_width(account.opbal, 11, 2);
}

// Makes the text function for a column of two fields: "a" and "b" give "a,b", and a blank second
// field gives just "a".
auto both(QString AccountDetails::*first, QString AccountDetails::*second) {
    return [=](const AccountDetails& account) {
        return (account.*first).trimmed() + (is_blank(account.*second) ? "" : "," + account.*second);
    };
}

/// A group and all that lie under it.
std::set<QString> family_of(db::Connection& db, const QString& group_code) {
    const std::vector<lookups::GroupRow> groups = lookups::create_grp_party(db);
    std::set<QString> family{group_code};
    // Repeats until a pass adds nothing, because a group may be listed before the one it lies
    // under. With C under B listed ahead of B under A, the first pass from A finds B, the second
    // C, and the third ends the loop. Groups that lie under each other in a ring end it too, as
    // the set takes each code once.
    for (std::size_t known = 0; std::exchange(known, family.size()) < family.size();)
        for (const lookups::GroupRow& group : groups)
            if (family.contains(group.under))
                family.insert(group.group_code);
    return family;
}

/// The title stands where a printer's double width centres it, in a file and a preview as well.
void list_title_line(Printout& out) {
    constexpr int half_line = 40;
    constexpr double columns_per_letter = 0.6;
    const QString title = list_title;
    // The 17 letters of the title give 40 - 10.2 = 29.8, cut to 29 blanks, so it starts at column
    // 30.
    const int blanks = static_cast<int>(half_line - columns_per_letter * static_cast<double>(title.size()));
    out.aligned(PrintLine{}.at(blanks + 1, double_width(more_condensed(title))), times(10, true),
                Align::Centre);
}

void prn3head(Printout& out) {
    const HeadingOptions& ticked = out.setup().heading;
    out.text_only();
    out.text_only(Code::Normal);
    firm_heading(out, {.firm_name = ticked.firm_name, .with_address = ticked.with_address});
    out.text_only();
    list_title_line(out);
}

// Null for a key that no field has. cell_text then gives an empty cell, and with_figures leaves
// the column as it was chosen.
const ListField* field_of(const PrintColumn& column) {
    for (const ListField& field : list_fields())
        if (column.key == QLatin1String(field.key))
            return &field;
    return nullptr;
}

QString cell_text(const AccountDetails& account, const PrintColumn& column) {
    const ListField* field = field_of(column);
    return field ? field->text(account) : QString();
}

/// The columns as chosen, each figure marked as one.
PrintColumns with_figures(PrintColumns columns) {
    for (PrintColumn& column : columns)
        if (const ListField* field = field_of(column))
            column.figure = column.figure || field->figure;
    return columns;
}

} // namespace

std::span<const ListField> list_fields() {
    using A = AccountDetails;
    // Static because the span returned here and the pointers from field_of refer to it after the
    // call. Chosen columns find their field by key alone, so a key that is changed here leaves
    // their cells empty.
    static const ListField fields[] = {
        {"LEDNAME", "A/c Name", 32, true, &A::ledname},
        {"ADDRESS", "Address", 30, true, &A::address1},
        {"ADDR_CITY", "Address With City", 50, false, full_address},
        {"CITY_NAME", "City", 14, true, &A::city_name},
        {"GROUP_NAME", "Group", 22, false, &A::group_name},
        {"TIN_VAT", "GSTIN", 15, false, &A::gstin},
        {"DLNO", "D.L.No.", 25, false, &A::dlno},
        {"DL_UPTO", "D.L.Upto", 10, false, &A::dl_upto},
        {"OPBAL", "Opening Balance", 15, false, opening_balance, true},
        {"IT_PAN", "PAN", 10, false, &A::it_pan},
        {"EMAIL", "eMail", 35, false, both(&A::email1, &A::email2)},
        {"MOBILE", "Mobile", 23, false, both(&A::mobile1, &A::mobile2)},
        {"FOOD_LIC_NO", "Food Lic.No.", 15, false, &A::fd_lic_no},
        {"FOOD_LIC_UPTO", "Food Lic.Upto", 13, false, &A::fdlic_upto},
        {"EXT_LIC_DTL", "Extra Lic", 20, false, &A::extra_licence},
    };
    return fields;
}

std::vector<AccountDetails> chosen_accounts(db::Connection& db, const std::vector<ListedAccount>& names,
                                            const ListChoice& choice) {
    // Worked out for an empty code as well, but the condition below then ignores it.
    const std::set<QString> groups = family_of(db, choice.group_code);
    std::vector<AccountDetails> accounts = details_of(db, names);
    std::erase_if(accounts, [&](const AccountDetails& account) {
        // Each account is either With or Without, never Any, so Any has to be let through by its
        // own test below.
        const Registration registration =
            is_blank(account.gstin) ? Registration::Without : Registration::With;
        // An account goes as soon as one condition fails; an empty group code, city 0 and Any
        // switch theirs off.
        return (!choice.group_code.isEmpty() && !groups.contains(account.group_code)) ||
               (choice.city_code != 0 && account.city_code != choice.city_code) ||
               (choice.registration != Registration::Any && choice.registration != registration);
    });
    if (choice.order != ListOrder::Name)
        std::ranges::stable_sort(
            accounts,
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; },
            choice.order == ListOrder::Group ? &AccountDetails::group_name : &AccountDetails::city_name);
    return accounts;
}

void print_ac_list(Printout& out, const std::vector<AccountDetails>& accounts, const PrintColumns& chosen) {
    const HeadingOptions& ticked = out.setup().heading;
    const PrintColumns columns = with_figures(chosen);
    out.set_page_length(default_page_length);
    // The same heading serves the first page and the further ones.
    Listing listing{prn3head, prn3head, heading_line(columns)};
    // The rules are as long as the caption line, so they follow the chosen columns.
    const qsizetype width = listing.heading.size();
    for (const AccountDetails& account : accounts) {
        const auto text_of = [&](const PrintColumn& column) { return cell_text(account, column); };
        listing.lines.emplace_back(row_line(columns, text_of, ticked.line_between));
        if (ticked.row_line)
            listing.lines.emplace_back(QString(width, '-'));
    }
    // With row lines the last account already has a rule under it; otherwise one closes the list
    // before the count.
    if (!ticked.row_line)
        listing.lines.emplace_back(QString(width, '_'));
    listing.lines.push_back(PrintLine{}.at(11, QString("%1 A/Cs").arg(accounts.size())));
    print_listing(out, listing);
}

} // namespace ledger
