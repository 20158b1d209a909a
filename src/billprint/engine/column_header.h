#pragma once

namespace billprint {

struct PrintContext;

/// How the captions are put out: as text lines, drawn, or typed into Word.
enum class CaptionOutput { Text, Pages, Word };

/// Builds the item table's rules (`MHOR1_LINE`, `MHOR2_LINE`, which callers empty first) and, for a document
/// with item lines, prints the column header: a rule, the captions and a rule (`print_prod_header`).
void print_prod_header(PrintContext& context);

/// Word output: the characters across the item table, the width of its captions and lines (`MTOT_WID`
/// without the six that the page's width allows beside them).
int word_table_characters(const PrintContext& context);

/// Word output: a rule across the item table, in the captions' look, ending where the table ends.
void word_table_rule(PrintContext& context);

/// Composes the captions into `MSTR` (and on text output the second line into `MSTR1`); on pages draws both
/// lines (`get_or_print_header`).
void get_or_print_header(PrintContext& context, CaptionOutput output);

} // namespace billprint
