#pragma once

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

/// The totals of the document so far, at a text page break: its net amount, round-off and final amount, which
/// the totals block then prints in its page-total form.
void page_total_values(PrintContext& context, const YearSettings& settings);

/// Prints the totals of a text page at its break (`each_page_total`): those values, then the totals block's
/// rows of print order 1.
void each_page_total(PrintContext& context, const Year& year, Prompter& prompter);

} // namespace billprint
