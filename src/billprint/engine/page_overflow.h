#pragma once

#include <QString>

class Prompter;
struct Year;
struct YearSettings;

namespace billprint {

struct PrintContext;

/// The page test of drawn pages (`chk_eject`). When the page, or the half sheet in use, has no room left for
/// a line and what is measured to follow, it closes the page (a rule, the column rules, "Continued....", the
/// frame lines), goes on on the next page or the lower half of the sheet, and starts that with the
/// continuation line, the page header and, for an item line, the column header. Text and Word do nothing
/// here.
void chk_eject(PrintContext& context, Prompter& prompter, bool is_item = false, bool rules_follow = false);

/// The page test of Word output, after a line of a table: when the page has room for fewer than `needed`
/// further lines, it closes the page as drawn pages are closed (a rule across the table and "Continued....",
/// ending with it), and opens the next with the continuation line, the page header and the captions. True
/// when it turned the page.
bool turn_word_page(PrintContext& context, Prompter& prompter, int needed);

/// The lines that Word output keeps free under the last lines of a table for what follows them: a line for
/// each line of the totals and of the lower portion with the blank lines after it, and the rules.
int word_lines_after_table(const PrintContext& context);

/// The totals of the document so far, at a text page break: its net amount, round-off and final amount, which
/// the totals block then prints in its page-total form.
void page_total_values(PrintContext& context, const YearSettings& settings);

/// Prints the totals of a text page at its break (`each_page_total`): those values, then the totals block's
/// rows of print order 1.
void each_page_total(PrintContext& context, const Year& year, Prompter& prompter);

/// What stands around the document's number in the continuation line of a text page: after the format's
/// `CONTD_TEXT`, or after "Bill No." when the format has none, and at the line's end.
struct ContinuedWords {
    QString after_text;
    QString after_default;
    QString closing;
};

/// Turns a text page after a line (`break_text_page`): the rule, the page's totals when the format asks, and
/// "Continued on Page", blank lines to the page's end, then on the next page three blank lines, the
/// continuation line when the document has a number, and the page header. The caller follows with its
/// captions.
void turn_text_page(PrintContext& context, const Year& year, Prompter& prompter, const ContinuedWords& words);

} // namespace billprint
