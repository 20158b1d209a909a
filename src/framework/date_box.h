#pragma once

#include <QDate>
#include <QWidget>

class QLabel;

#include "framework/fields.h"

class Session;

namespace ui {

/// What a date outside the financial year does when its box is left.
enum class Outside {
    Accepted,
    Message, ///< a message box, on Enter or Tab
    Notice,  ///< a passing notice, however the box is left
};

/// What Enter or Tab does with a date typed in full that lies outside the financial year.
enum class TypedYear {
    Kept,    ///< it stays as typed, for `outside` or the window's own check to judge
    MovedIn, ///< its year gives way to the one that its month takes in the financial year
};

/// How a date box behaves.
struct DateRules {
    QDate
        first; ///< the financial year, which bounds "+", "-", the wheel and the calendar; null for no bounds
    QDate last;
    bool complete_year = true; ///< Enter or Tab gives a day and month typed alone their year in the year
    TypedYear typed_year = TypedYear::Kept; ///< what a complete date typed outside the year becomes
    Outside outside = Outside::Message;
    QString outside_text = "Date is outside Financial Year";
    bool down_confirms = false;   ///< Down counts as Enter
    bool calendar = true;         ///< a right click opens a month calendar
    bool calendar_in_year = true; ///< a day picked outside the financial year gives way to one of its ends
    QDate on_entry = {};          ///< what an empty box takes when it gets the focus
    bool four_digit_year = false; ///< shown and typed as dd/mm/yyyy; two digits typed still name this century
    bool range_checked = true;    ///< the second box of a range refuses a date before the first
};

/// The default rules for the open financial year.
DateRules year_rules(const Session& session, TypedYear typed_year = TypedYear::Kept);

/// A date typed as dd/mm/yy. "+", "-" and the wheel step it by a day. An impossible date cannot be left.
class DateBox : public TextField, public Field {
    Q_OBJECT
public:
    explicit DateBox(const QString& name, DateRules rules = {});

    /// The date; null while the box is empty.
    QDate date() const;
    void set_date(QDate date);
    /// The rules, to change them.
    DateRules& rules() { return rules_; }
    /// How the box was last left.
    Leave last_leave() const { return last_leave_; }
    bool leaving(Leave leave) override;

signals:
    /// The box has passed its checks and is being left.
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class DateRange;

    bool is_blank() const;
    QString shown(QDate date) const;
    bool in_year(QDate date) const;
    void complete(Leave leave);
    bool passes(Leave leave);
    void step(int days);
    void show_calendar();
    void take_from_calendar(QDate day);

    DateRules rules_;
    QDate given_;                    // keeps the century of a date that the program set
    const DateBox* start_ = nullptr; // set in the box that ends a range
    bool starts_range_ = false;
    Leave last_leave_{Leave::Mouse};
};

/// What leaving the first box of a range does to the second.
enum class RangeFill {
    Nothing,
    MonthEnd,          ///< however the first box is left
    MonthEndOnward,    ///< however the first box is left but by Esc
    MonthEndOnConfirm, ///< only when it is left by Enter or Tab
    /// Into an empty second box only, however the first is left; a month typed into the first box other
    /// than the one that it last held, or a year after the second's, empties the second.
    MonthEndWhenEmpty,
};

/// Two date boxes, "txtSDate" and "txtLDate". The second takes the first one's date when it is entered empty,
/// and refuses an earlier date with "Invalid Range".
class DateRange : public QWidget {
    Q_OBJECT
public:
    explicit DateRange(const DateRules& rules, RangeFill fill = RangeFill::MonthEnd,
                       const QString& between = "To");

    DateBox* from_box() const { return from_; }
    DateBox* to_box() const { return to_; }
    QDate from() const { return from_->date(); }
    QDate to() const { return to_->date(); }
    void set_dates(QDate from, QDate to);

    /// Lets R in the first box switch between one date and a period, starting with one date. Then the second
    /// box and its label are hidden, the second date follows the first, and `caption` reads "Date :" or
    /// "From :". In a period a second date that is empty or too early becomes the end of the first's month.
    void switch_on_r(QLabel* caption);
    bool is_period() const { return is_period_; }

signals:
    /// Either date has changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_mode();
    void follow_first();
    void forget_end_of_other_month();

    DateBox* from_;
    DateBox* to_;
    QLabel* between_;
    QLabel* caption_ = nullptr;
    bool is_period_ = true;
    int month_ = 0; ///< that of the first date as it was last left or set
};

} // namespace ui
