/*
 * Turns a ledger, or the list of accounts, into a workbook under a common heading. Each sheet is
 * described as a set of columns, a title with a member or a function that gives the cell, and fill
 * applies them to the records. Several text helpers pad with blanks to a fixed width, which lines
 * up because the sheet's font is monospaced.
 */
#include "ledger/output/workbooks.h"

#include "core/picture.h"
#include "ledger/output/figures.h"
#include "ledger/output/list_print.h"
#include "session/year.h"

namespace ledger {
namespace {

using namespace platform;

Workbook headed(const YearSettings& company, const QString& sheet_name, const QString& title,
                int merge_width) {
    return {.sheet_name = sheet_name,
            .title = company.inf.cadd1.trimmed(),
            .headings = {{"GSTIN : " + company.inf.gstn.trimmed(), true}, {title, true}},
            .merge_width = merge_width,
            .page_header = title,
            .title_row_height = 33,
            .font = "Courier New",
            .points = 8};
}

// A row that shows no date gets blanks even where it holds one.
QString date_text(const Row& row) { return row.show_date ? " " + dmy(row.date) : QString(11, ' '); }

// The mark takes 4 characters and the figure is padded to 14, which makes the 18 blanks of a
// remark. A balance of -1500 is marked "Cr. " or, for money, "(-) "; zero counts as a debit.
QString balance_text(const Row& row, bool money) {
    if (row.yes_rem)
        return QString(18, ' ');
    const bool is_credit = row.balance() < 0;
    const char* word = money ? (is_credit ? "(-) " : "(+) ") : (is_credit ? "Cr. " : "Db. ");
    return word + figure(row.balance().abs()).rightJustified(14);
}

/// A posting's amount; a remark, such as a narration or a memorandum, posts none and shows none.
auto amount_of(Decimal Row::*amount) {
    // The member pointer picks the debit or the credit, so one function serves both columns. The
    // empty cell differs from a zero, which a posting still shows in its unused column.
    return [amount](const Row& row) { return row.yes_rem ? CellValue{} : CellValue{row.*amount}; };
}

QString opening_text(const AccountDetails& account) {
    // An opening of no side counts in no book, and stands as none.
    return account.has_opening() ? account.opening_side() + fixed_width(account.opbal, 11, 2)
                                 : "   " + fixed_width(Decimal(), 11, 2);
}

QString food_licence(const AccountDetails& account) {
    return account.fd_lic_no.isEmpty() ? QString(12, ' ') : " " + account.fd_lic_no;
}

} // namespace

Workbook ledger_workbook(const YearSettings& company, const Ledger& ledger, const QString& ledname,
                         bool reconciliation) {
    const QString title = (reconciliation ? "Bank Reconcillation Statement of " : "A/c Ledger ") + ledname;
    Workbook book = headed(company, "AC BOOK", title, 4);
    // The cells follow the order of the columns below: no date, the caption, no nature, then debit
    // and credit. A zero opening gets no row.
    if (ledger.r_op_bal() != 0) {
        const Totals opening = Totals::of_balance(ledger.r_op_bal());
        book.rows.push_back({{{}, QString("Opening Balance"), {}, opening.tot_dr, opening.tot_cr}});
    }
    const bool money = ledger.holds_money();
    // Every row is written, whether or not its bill is expanded on the screen. Details do not
    // distort the two sums, because amount_of leaves their cells empty.
    book.fill<Row>(ledger.rows, {{"Date", date_text},
                                 {"Particular", &Row::particular},
                                 {"Nature", [](const Row& row) { return conv_tran(row.tran_type); }},
                                 {"Debit Amount", amount_of(&Row::db_amt), amount_format, Total::Sum},
                                 {"Credit Amount", amount_of(&Row::cr_amt), amount_format, Total::Sum},
                                 {"Balance", [money](const Row& row) { return balance_text(row, money); }}});
    return book;
}

Workbook list_workbook(const YearSettings& company, std::vector<AccountDetails> accounts,
                       const QString& group_code) {
    using A = AccountDetails;
    // The counter lives outside the column's function, which holds it by reference and raises it
    // at each call. The accounts are therefore filtered before fill runs, so that the numbers
    // belong to the accounts that remain.
    int serial = 0;
    std::vector<SheetField<A>> fields{
        {"S/N", [&serial](const A&) { return ++serial; }, count_format},
        {"Name of The A/c Head", &A::ledname},
        {"A/c Group", &A::group_name},
        {"Address of The Party", &A::address1},
        {"City", &A::city_name},
        {"PIN", &A::pin},
        {"Code", &A::user_code},
        {"TIN (VAT)", &A::tin_vat},
        {"GSTIN", &A::gstin},
        {"Opening Balance", opening_text},
        {"D.L.No.", &A::dlno},
        {"D.L.Upto", &A::dl_upto},
        {"eMAIL#1", &A::email1},
        {"eMAIL#2", &A::email2},
        {"Phone", &A::phone},
        {"Mobile#1", &A::mobile1},
        {"Mobile#2", &A::mobile2},
        {"Food Lic.No.", food_licence},
        {"Food Lic.Upto", &A::fdlic_upto},
        {"PAN", &A::it_pan},
        {"Extra Lic", &A::extra_licence},
    };
    // The column is found by its title, so the text here must match the one in the list above.
    if (company.ask.ask_us_cd != 'Y')
        std::erase_if(fields, [](const SheetField<A>& field) { return field.title == "Code"; });
    if (!group_code.isEmpty())
        std::erase_if(accounts, [&](const A& account) { return account.group_code != group_code; });

    Workbook book = headed(company, "LIST", list_title, 5);
    book.fill<A>(accounts, fields);
    return book;
}

} // namespace ledger
