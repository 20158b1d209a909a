/*
 * Builds the rows of one ledger sheet. Every row goes through append, which numbers it from the
 * shared counter msno_ and cuts its text to the column; the other methods then add an amount or
 * mark the row as a remark.
 */
#include "ledger/builder/sheet.h"

#include "core/amounts.h"
#include "core/text.h"
#include "ledger/builder/texts.h"

namespace ledger {

Row& Sheet::append(const Line& line) {
    // After number 4, Next gives 5, Same repeats 5, and None gives 0 but leaves the counter at 5.
    if (line.serial == Serial::Next)
        ++msno_;
    return rows.emplace_back(Row{.sno = line.serial == Serial::None ? 0 : msno_,
                                 .ledcode = line.ledcode,
                                 .date = line.date,
                                 .particular = cut(line.text, particular_width),
                                 .src_rec = line.key,
                                 .tran_type = line.type,
                                 .data_type = line.data_type});
}

Row& Sheet::post(const Line& line, DrCr side, Decimal amount) {
    Row& row = append(line);
    row.show_date = true;
    (side == DrCr::Dr ? row.db_amt : row.cr_amt) = paise(amount);
    return row;
}

// A zero amount leaves no row and uses up no number, whereas post writes it.
void Sheet::post_any(const Line& line, DrCr side, Decimal amount) {
    if (!amount.is_zero())
        post(line, side, amount);
}

void Sheet::pay_or_receive(Line line, Decimal debit) {
    // A debit of -250 becomes a receipt credited with 250.
    line.type = debit > 0 ? TranType::Payment : TranType::Receipt;
    post_any(line, debit > 0 ? DrCr::Dr : DrCr::Cr, debit.abs());
}

void Sheet::remark(const Line& line) {
    if (!is_blank(line.text))
        append(line).yes_rem = true;
}

void Sheet::register_line(const Line& line) {
    if (!is_blank(line.text)) {
        Row& row = append(line);
        row.yes_rem = true;
        row.in_register = true;
    }
}

// The amount appears only within the text; both amount columns stay unset.
void Sheet::memorandum(const Line& line, Decimal amount) {
    Row& row = append(line.saying(memorandum_text(line.text, amount)));
    row.show_date = true;
    row.yes_rem = true;
}

void Sheet::narration(const Line& line) {
    if (line.text.trimmed().size() <= narration_width)
        return remark(line);
    // Only a text too long for one remark is bracketed, before it is split.
    for (const QString& piece : brek_narr("(" + line.text.trimmed() + ")"))
        remark(line.saying(piece));
}

void Sheet::detail(QDate date, const QString& text) {
    static const QString no_document = "XXXXXXX";
    remark({date, text, no_document, TranType::None, DataType::Detail, 0, Serial::Same});
}

} // namespace ledger
