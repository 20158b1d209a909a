#pragma once

#include "core/decimal.h"

#include <QStringList>

#include <optional>

class Session;

namespace shell {

/// A text with a point, without its trailing zeros and then a trailing point.
QString trim_zero(QString text);

/// The evaluations of all calculators, kept in the local table `CALC`.
class CalcHistory {
public:
    explicit CalcHistory(const QString& program_folder) : path_(program_folder + "/CALC.DBF") {}

    /// Newest first.
    QStringList expressions() const;
    void append(const QString& expression, const QString& result) const;
    /// Hides every row; order numbers go on from where they were.
    void clear() const;

private:
    QString path_;
};

/// The calculator's display and memory: one operation at a time, each result carried into the next.
class Calculator {
public:
    static constexpr int display_width = 30;
    static constexpr int lines_kept = 3;

    explicit Calculator(CalcHistory history) : history_(std::move(history)) {}

    const QString& display() const { return display_; }
    int cursor() const { return cursor_; }
    /// The last expressions evaluated, newest first.
    const QStringList& last_expressions() const { return last_expressions_; }
    const CalcHistory& history() const { return history_; }

    /// Takes a digit, a point, an operator, "=" or "%". False when the character is refused.
    bool type(QChar key);
    /// Takes the display as the user has edited it, or an expression from the history.
    void set_display(const QString& text, int cursor);
    /// Rounds the display's first number to two decimals.
    void round();
    /// Empties the display, the memory and the last expressions.
    void clear();

    void memory_store() { memory_ = first_number(); }
    void memory_add() { memory_ = memory_.value_or(0) + first_number(); }
    void memory_recall();
    void memory_clear() { memory_.reset(); }

private:
    int operator_place() const;
    bool ends_with_operator() const;
    Decimal first_number() const;
    bool insert(QChar key);
    bool type_operator(QChar key);
    void evaluate(bool percent, const QString& next_operator);
    void show(const QString& text);

    CalcHistory history_;
    QString display_;
    int cursor_ = 0;
    /// The minus that begins the display belongs to a result or to the memory's value, and is no operator.
    bool signed_first_ = false;
    std::optional<Decimal> memory_;
    QStringList last_expressions_;
};

/// Remembers where the calculator stands for the open company. A failure is not reported.
void save_calculator_place(Session& session, int left, int top);

} // namespace shell
