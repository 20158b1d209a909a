#pragma once

#include "platform/printout.h"
#include "posting/cash_book.h"
#include "session/year.h"

namespace books {

/// What the print dialog asks of a print of the cash or journal book.
struct BookPrintOptions {
    Period range;  ///< a null date stands for the first or last day of the book in the window
    Period shown;  ///< the days of the book in the window; a null date stands for those of the year
    QString title; ///< "CASH BOOK"
    QString sub_title;
    platform::PageRange pages = {};
    bool date_range = true;
    bool page_no = true;
    bool with_narration = false;
};

/// Breaks a narration of up to 100 characters into lines of at most 55: at the last blank of the first 55
/// characters when that lies at column 45 or later, else after 55 characters and a hyphen.
QStringList wrap_narration(const QString& narration);

/// Lays out the book's shown rows of the chosen days as numbered pages: each day opens with the balance
/// brought into it and closes with its totals and closing balance, and a page that breaks within a day
/// carries the day's running totals forward.
void print_cash_book(platform::Printout& out, const posting::CashBook& book, const YearSettings& company,
                     const BookPrintOptions& options);

/// Lays out the journal's shown rows of the chosen days under the same headings.
void print_journal_book(platform::Printout& out, const std::vector<posting::CashRow>& rows,
                        const YearSettings& company, const BookPrintOptions& options);

/// Keeps the print dialog's choices that the company stores: the firm's name and the journal's narrations.
void save_book_print_choices(db::Connection& db, bool firm_name, bool with_narration);

} // namespace books
