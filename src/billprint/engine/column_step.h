#pragma once

#include "billprint/engine/columns.h"
#include "billprint/engine/document.h"
#include "db/rows/product1.h"

#include <variant>

namespace billprint {

struct PrintContext;

/// The line of a document whose columns are being printed, with its item.
struct ItemLine {
    using Row = std::variant<const rows::COrder1*, const rows::Purch1*, const rows::Return2*,
                             const rows::Order2*, const rows::JcardDet*>;
    Row row;
    const rows::Product1* item = nullptr;
    bool returned = false;  ///< a line of a return printed inside a sale or purchase
    bool with_bill = false; ///< and its return was taken into the bill
    QString hsn_code;       ///< the item's HSN code
};

/// What a column's value is written by: its helpers over the column and the line being printed.
class ColumnStep {
public:
    ColumnStep(PrintContext& context, const ItemColumn& column, const ItemLine& line);

    PrintContext& context() { return context_; }
    const ItemColumn& column() const { return column_; }
    const ItemLine& line() const { return line_; }
    /// The column's width in characters: its stored width, or 5 when that is 0 (`xLEN`).
    int width() const { return xlen_; }
    /// The column's picture without blanks (`MFORMAT`), which `format_fld` may set to "9999.99".
    QString& picture() { return mformat_; }

    /// Puts a text after the column's label, cut or padded to the width (`add_to_mfld`).
    void add_to_mfld(const QString& text);
    /// Puts a number after the label, through the picture or in its plain decimals.
    void add_to_mfld(Decimal number);
    /// The picture of the column, or "9999.99" when it has none (`format_fld`).
    void format_fld();
    /// A number that prints through the picture when the column prints zeros or the number is not 0, else
    /// blanks of the picture's width.
    void add_number(Decimal number);
    /// Appends to the line and the column's own text.
    void append(const QString& text);

private:
    PrintContext& context_;
    const ItemColumn& column_;
    const ItemLine& line_;
    int xlen_;
    QString mformat_;
};

/// A number in a picture with the format's way of showing a quantity's decimals (`QNT_W_DEC_ZERO`: 1 always,
/// 3 without trailing zeros, any other only when not all zero), aligned in the picture's width by a letter
/// ('L' left, 'C' centred, anything else right); a longer text is not cut (`numeric_arrange`).
QString numeric_arrange(const QString& picture, Decimal value, char alignment, int decimals_mode);

/// Whether a column shows serial numbers: `SERIAL_NO`, `SERIAL_NO2`, `BAT_SERIAL` or `CHAR_SERIAL`.
bool is_serial_column(const QString& name);

/// Writes a column of an item line: its pitch, its opening, its value by its name and its closing (the column
/// step). A name without a handler shows only the opening and closing.
void column_step(PrintContext& context, const ItemColumn& column, const ItemLine& line);

} // namespace billprint
