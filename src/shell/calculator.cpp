/*
 * Runs a two-operand calculator on a line of text and keeps its expressions in a DBF file. `type`
 * sorts the keys: digits go to `insert`, operators to `type_operator`, and a finished expression
 * to `evaluate`, which shows the result and appends it to the history. The calculation's state
 * between keys is the display text itself, its cursor and `signed_first_`, which tells a leading
 * minus sign from an operator. `operator_place` derives the split into two numbers from the text
 * and that flag.
 */
#include "shell/calculator.h"

#include "core/text.h"
#include "db/connection.h"
#include "platform/dbf.h"
#include "platform/files.h"
#include "session/session.h"

#include <QRegularExpression>

namespace shell {
namespace {

const QRegularExpression any_operator("[-+*/]");
constexpr int result_decimals = 7;
constexpr int result_width = 18;
// Made of a character that is also an operator, so `operator_place` has to test for this text
// before it searches.
const QString overflow(result_width, '*');

platform::DbfTable read_history(const QString& path) {
    using Type = platform::DbfField::Type;
    try {
        return platform::read_dbf(path);
    } catch (const platform::FileError&) {
        return {{{"CEXPR", Type::text, Calculator::display_width},
                 {"CRES", Type::text, Calculator::display_width},
                 {"PORDER", Type::number, 6}}};
    }
}

QString written(Decimal number) {
    const QString text = number.text(result_decimals);
    // The length is taken before trimming, so trailing zeros count towards the 18.
    return text.size() > result_width ? overflow : trim_zero(text);
}

Decimal combine(Decimal a, QChar operation, Decimal b, bool percent) {
    // With a percent sign, 200 + 10 adds the 20 that is 10 percent of 200; for * and / that amount
    // is itself the result.
    const Decimal second = percent ? percent_of(a, b) : b;
    if (operation == '+')
        return a + second;
    if (operation == '-')
        return a - second;
    if (percent)
        return second;
    return operation == '*' ? a * b : a / b;
}

} // namespace

QString trim_zero(QString text) {
    // Searching from the point on spares the zeros of whole numbers: 10.500 becomes 10.5, 10.000
    // becomes 10 and 100 stays.
    static const QRegularExpression needless(R"(\.?0*$)");
    return text.contains('.') ? text.left(text.indexOf(needless, text.indexOf('.'))) : text;
}

QStringList CalcHistory::expressions() const {
    QStringList expressions;
    for (const platform::DbfRow& row : read_history(path_).rows)
        expressions.prepend(row["CEXPR"]);
    return expressions;
}

void CalcHistory::append(const QString& expression, const QString& result) const {
    platform::DbfTable table = read_history(path_);
    // Cleared rows are counted too, so the numbering goes on: with 3 deleted and 2 kept, the next
    // is 6.
    const QString porder = QString::number(table.deleted_rows.size() + table.rows.size() + 1);
    table.rows.push_back({{"CEXPR", expression}, {"CRES", result}, {"PORDER", porder}});
    platform::write_dbf(path_, table);
}

void CalcHistory::clear() const {
    platform::DbfTable table = read_history(path_);
    std::ranges::move(table.rows, std::back_inserter(table.deleted_rows));
    table.rows.clear();
    platform::write_dbf(path_, table);
}

bool Calculator::type(QChar key) {
    if (display_ == overflow)
        show({});
    if (QString(key).contains(any_operator))
        return type_operator(key);
    if (key == '=') {
        if (operator_place() >= 0 && !ends_with_operator())
            evaluate(false, {});
        return true;
    }
    if (key == '%' && operator_place() >= 0) {
        evaluate(true, {});
        return true;
    }
    const int place = operator_place();
    // The number that the cursor is in, so that both sides of the operator can have a decimal
    // point.
    const QString operand = place < 0         ? display_
                            : cursor_ > place ? display_.mid(place + 1)
                                              : display_.left(place);
    if ((key >= '0' && key <= '9') || (key == '.' && !operand.contains('.')))
        return insert(key);
    cursor_ = static_cast<int>(display_.size());
    return false;
}

bool Calculator::type_operator(QChar key) {
    if (operator_place() < 0)
        return insert(key);
    if (ends_with_operator()) {
        display_.back() = key;
        cursor_ = static_cast<int>(display_.size());
    } else {
        // With 5+3 shown, a minus gives 8-, ready for the next number.
        evaluate(false, key);
    }
    return true;
}

bool Calculator::insert(QChar key) {
    if (display_.size() >= display_width)
        return false;
    display_.insert(cursor_++, key);
    return true;
}

void Calculator::evaluate(bool percent, const QString& next_operator) {
    // Callers make sure that the display holds an operator, since a place of -1 could not index
    // it.
    const int place = operator_place();
    const QString expression = percent && !display_.endsWith('%') ? display_ + '%' : display_;
    QString result = overflow;
    try {
        result = written(combine(leading_number(display_.left(place)), display_[place],
                                 leading_number(display_.mid(place + 1)), expression.endsWith('%')));
    } catch (const std::overflow_error&) {
        // Shown as asterisks, like a result of too many digits.
    } catch (const std::domain_error&) {
        // So is a division by zero.
    }
    // No operator follows an overflow: the text would no longer equal `overflow`, and its
    // asterisks would be taken for operators.
    show(result == overflow ? result : result + next_operator);
    last_expressions_ = (QStringList{expression} + last_expressions_).mid(0, lines_kept);
    history_.append(expression, display_);
}

void Calculator::set_display(const QString& text, int cursor) {
    if (text != display_) {
        // In a newly typed -5 the minus is an operator after an empty first number; in -5+3 a
        // second operator follows, so the minus is a sign.
        const bool keeps_sign = signed_first_ || text.indexOf(any_operator, 1) > 0;
        signed_first_ = text.startsWith('-') && keeps_sign;
    }
    display_ = text;
    cursor_ = cursor;
}

void Calculator::round() {
    if (!ends_with_operator())
        show(written(first_number().round(2)));
}

void Calculator::clear() {
    show({});
    memory_.reset();
    last_expressions_.clear();
}

void Calculator::memory_recall() {
    const QString value = memory_ ? written(*memory_) : QString();
    if (!ends_with_operator()) {
        show(value);
    } else if (display_.size() + value.size() <= display_width) {
        display_ += value;
        cursor_ = static_cast<int>(display_.size());
    }
}

int Calculator::operator_place() const {
    return display_ == overflow ? -1
                                : static_cast<int>(display_.indexOf(any_operator, signed_first_ ? 1 : 0));
}

bool Calculator::ends_with_operator() const {
    // An empty display has a place of -1, and its size less 1 is -1 too, hence the first test.
    return !display_.isEmpty() && operator_place() == display_.size() - 1;
}

Decimal Calculator::first_number() const { return leading_number(display_); }

void Calculator::show(const QString& text) {
    display_ = text;
    cursor_ = static_cast<int>(text.size());
    signed_first_ = text.startsWith('-');
}

void save_calculator_place(Session& session, int left, int top) {
    try {
        session.db().exec("UPDATE compinfo SET calc_left = ?, calc_top = ?", {left, top});
        session.create_master();
    } catch (const db::Error& error) {
        qWarning("The calculator's place was not saved: %s", error.what());
    }
}

} // namespace shell
