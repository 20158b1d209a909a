#pragma once

#include "db/rows/chqformat.h"
#include "platform/canvas.h"

#include <QDate>

#include <vector>

namespace billprint {

/// How a cheque is crossed, as the payment window's list offers it.
enum class Crossing { AccountPayee = 1, CrossOnly = 2, Nothing = 3 };

/// What one cheque says.
struct Cheque {
    QString payee;
    QDate date;
    Decimal amount; ///< 0 leaves the amount blank, in figures and in words
    Crossing crossing = Crossing::AccountPayee;
};

/// A stored font text "face,size,style": a missing face or size is the report font's, a style other than B
/// is normal weight.
platform::Font cheque_font(const QString& text, const platform::Font& report);

/// The amount in figures, grouped the Indian way; without paise in whole rupees when `whole_rupees`.
QString cheque_figures(Decimal amount, bool whole_rupees);

/// The two lines of the amount in words: the first ends at the last blank at which it fits `width` and holds
/// at most 70 characters (the first word alone when no blank does), the second takes the rest.
std::pair<QString, QString> split_words(const QString& words, const platform::Font& font, double width);

/// The texts of the date boxes: eight single digits in styles 0 and 1, else day, month and the year's
/// two halves.
std::vector<QString> date_boxes(QDate date, int style);

/// The sheet of a cheque: the leaf of 203.0 by 92.9 mm, or the standard paper that a non-zero code of the
/// printing system names (1 Letter, 5 Legal, 8 A3, 9 A4, 11 A5, 20 envelope No. 10, 27 DL, 28 C5). It is
/// never shrunk.
platform::PageFormat cheque_sheet(int paper_code);

/// Composes the leaf on the canvas by the rows of its format, which give millimetres from the leaf's top
/// left corner; every vertical place lies 8 mm lower. Nothing is kept from one cheque to the next.
void compose_cheque(platform::Canvas& canvas, const std::vector<rows::Chqformat>& format,
                    const Cheque& cheque, const platform::Font& report);

} // namespace billprint
