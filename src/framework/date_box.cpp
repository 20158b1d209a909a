/*
 * Reads, completes and checks dates typed into a masked box, and ties two such boxes into a range.
 * Leaving a box runs `leaving`, which fills in a blank year with `complete`, judges the date with
 * `passes` and only then emits `left`. The range uses that signal to fill its second box. `given_`
 * remembers the date last put in by `set_date`; as long as the text still reads as that date,
 * `date` returns it with its century, and otherwise the text is parsed.
 */
#include "framework/date_box.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTextCharFormat>
#include <QToolButton>
#include <algorithm>

#include "core/dates.h"
#include "framework/form.h"
#include "framework/icons.h"
#include "session/session.h"
#include "session/year.h"

namespace ui {
namespace {

constexpr int date_length = 8;
constexpr int long_date_length = 10;
constexpr int first_year_of_last_century = 70;

/// The numbers typed into a box; -1 for a part left blank.
struct TypedDate {
    int day, month, year;
};

// A part that is missing or blank reads as -1, so "15/06/" gives 15, 6 and -1, and a typed 0 stays
// apart from nothing typed.
TypedDate read(const QString& text) {
    const auto part = [&](int index) {
        const QString digits = text.section('/', index, index).trimmed();
        return digits.isEmpty() ? -1 : digits.toInt();
    };
    return {part(0), part(1), part(2)};
}

} // namespace

DateRules year_rules(const Session& session, TypedYear typed_year) {
    const Period year = session.context().period();
    return {.first = year.from, .last = year.to, .typed_year = typed_year};
}

DateBox::DateBox(const QString& name, DateRules rules)
    : TextField(name, rules.four_digit_year ? long_date_length : date_length), rules_(std::move(rules)) {
    setInputMask(rules_.four_digit_year ? "00/00/0000; " : "00/00/00; ");
    // The mask alone would take the digits of any script, and no date can be read from those.
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9/ ]*"), this));
    if (rules_.calendar)
        setToolTip("Right Click to Take Date");
}

QDate DateBox::date() const {
    // Two digits lose the century: 01/04/1965 set by the program shows as 01/04/65, which would be
    // parsed as 2065.
    if (text() == shown(given_))
        return given_;
    const TypedDate typed = read(text());
    if (typed.year < 0)
        return {};
    constexpr int two_digits = 100;
    if (typed.year >= two_digits)
        return {typed.year, typed.month, typed.day};
    // 69 becomes 2069 and 70 becomes 1970. A blank or impossible day or month makes an invalid
    // date, which callers see as null.
    return {typed.year + (typed.year < first_year_of_last_century ? 2000 : 1900), typed.month, typed.day};
}

QString DateBox::shown(QDate date) const { return rules_.four_digit_year ? dmy(date) : dmy_short(date); }

void DateBox::set_date(QDate date) {
    // Stored before the text changes, because `setText` emits `textChanged` and slots of
    // `DateRange` then call `date`, which compares the text with `given_`.
    given_ = date;
    setText(shown(date));
    setCursorPosition(0);
}

bool DateBox::is_blank() const { return text().remove('/').trimmed().isEmpty(); }

// Without bounds every date is in the year. With them a null date is outside, since it compares as
// earlier than any valid one.
bool DateBox::in_year(QDate date) const {
    return rules_.first.isNull() || (rules_.first <= date && date <= rules_.last);
}

void DateBox::complete(Leave leave) {
    const TypedDate typed = read(text());
    const bool moves_into_year = rules_.complete_year && rules_.typed_year == TypedYear::MovedIn &&
                                 leave.confirmed() && !in_year(date());
    if (typed.year >= 0 && !moves_into_year)
        return;
    const Period year =
        rules_.first.isNull() ? financial_year_of(QDate::currentDate()) : Period{rules_.first, rules_.last};
    constexpr int april = 4;
    // The month picks the year, which takes a period from April to March: in 01/04/2024 to
    // 31/03/2025, 15/06 becomes 15/06/2024 and 15/01 becomes 15/01/2025.
    const QDate completed((typed.month >= april ? year.from : year.to).year(), typed.month, typed.day);
    // A day that the year lacks, such as 29/02 outside a leap year, leaves the text as typed for
    // `passes` to judge.
    if (completed.isValid())
        set_date(completed);
}

bool DateBox::passes(Leave leave) {
    Prompter& prompter = form_of(this)->session().prompter();
    if (date().isNull()) {
        prompter.notice("Invalid Date");
        return false;
    }
    // Rewrites the text in its full form, 5/4/24 as 05/04/24, and fixes the century in `given_`.
    set_date(date());
    // An empty first box holds a null date, which no valid date precedes, so it bars nothing.
    if (leave.confirmed() && start_ && rules_.range_checked && date() < start_->date()) {
        prompter.stop("Invalid Range");
        return false;
    }
    if (in_year(date()) || rules_.outside == Outside::Accepted)
        return true;
    // A notice refuses the leave however it is made; a message refuses only a confirmed one, and
    // any other way out passes without a word.
    if (rules_.outside == Outside::Notice)
        prompter.notice(rules_.outside_text);
    else if (leave.confirmed())
        prompter.stop(rules_.outside_text);
    else
        return true;
    return false;
}

bool DateBox::leaving(Leave leave) {
    // Changed before it is stored, so that `passes` and the range, which reads `last_leave_` when
    // `left` is emitted, both take Down for Enter.
    if (leave.by == Leave::Down && rules_.down_confirms)
        leave.by = Leave::Enter;
    last_leave_ = leave;
    // A blank box skips the checks but still emits `left`, so slots have to test the date
    // themselves.
    if (!is_blank()) {
        complete(leave);
        if (!passes(leave)) {
            setCursorPosition(0);
            return false;
        }
    }
    emit left();
    return true;
}

void DateBox::step(int days) {
    if (date().isNull() || isReadOnly())
        return;
    const QDate next = date().addDays(days);
    // Only the bound in the direction of the step counts, so a date beyond the year can be stepped
    // back towards it: with a year ending 31/03/2025, 10/04/2025 still goes down to 09/04/2025.
    const bool at_bound = rules_.first.isValid() && (days > 0 ? next > rules_.last : next < rules_.first);
    if (!at_bound)
        set_date(next);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const int place = cursorPosition();
    if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
        step(key == Qt::Key_Plus ? 1 : -1);
    } else if ((key == Qt::Key_Slash || key == Qt::Key_Period) && place % 3 == 1) {
        // "5/" stands for "05/".
        const QChar digit = displayText().at(place - 1);
        // Behind the first digit of a part the cursor stands at 1, 4 or 7. At 1 it goes back to 0,
        // and "05" overwrites the whole part.
        setCursorPosition(place - 1);
        insert(QString("0") + digit);
    } else if (key != Qt::Key_Slash && key != Qt::Key_Period) {
        // A slash or full stop at any other place never gets here and is dropped, as the mask
        // already holds the separators.
        TextField::keyPressEvent(event);
    }
}

void DateBox::wheelEvent(QWheelEvent* event) {
    if (const int turn = event->angleDelta().y())
        step(turn > 0 ? 1 : -1);
}

void DateBox::contextMenuEvent(QContextMenuEvent*) {
    if (rules_.calendar && !isReadOnly())
        show_calendar();
}

void DateBox::focusInEvent(QFocusEvent* event) {
    TextField::focusInEvent(event);
    // A popup that closes gives the focus back with this reason; the text and the cursor then stay
    // as they were.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    if (is_blank())
        set_date(start_ ? start_->date() : rules_.on_entry);
    setCursorPosition(0);
}

void DateBox::show_calendar() {
    // Gives a day and month typed alone their year, so that the calendar can open on that day.
    complete({Leave::Mouse});
    auto* calendar = new QCalendarWidget(this);
    calendar->setObjectName("calendar");
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setAttribute(Qt::WA_NoMouseReplay);
    calendar->setPalette(scheme_of(this).palette());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setWeekdayTextFormat(Qt::Saturday, {});
    calendar->setContentsMargins(6, 6, 6, 6);
    calendar->setMinimumSize(272, 220);
    calendar->setAutoFillBackground(true);
    calendar->setBackgroundRole(QPalette::Highlight);
    for (QToolButton* button : calendar->findChildren<QToolButton*>())
        if (button->text().isEmpty())
            button->setIcon(icon(button->objectName().contains("prev") ? "back" : "next"));
    // The last valid day wins: the one in the box, else the entry date, else the first day of the
    // year.
    for (const QDate day : {rules_.first, rules_.on_entry, date()})
        if (day.isValid())
            calendar->setSelectedDate(day);
    for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(calendar, signal, this, [this, calendar](QDate day) {
            // Closing only schedules the deletion, so the calendar outlives the slot that it is
            // closed in.
            calendar->close();
            take_from_calendar(day);
        });
    }
    calendar->move(mapToGlobal(rect().bottomLeft()));
    calendar->show();
    calendar->setFocus();
}

void DateBox::take_from_calendar(QDate day) {
    if (rules_.calendar_in_year && !in_year(day)) {
        // The boxes of a range go to their own ends whichever side the day lies on: in the year
        // from 01/04/2024 to 31/03/2025, 10/05/2025 becomes 01/04/2024 in the first box, but
        // 31/03/2025 in the second or in a single box.
        const bool takes_first = starts_range_ || (!start_ && day < rules_.first);
        day = takes_first ? rules_.first : rules_.last;
    }
    set_date(day);
    setFocus();
}

DateRange::DateRange(const DateRules& rules, RangeFill fill, const QString& between)
    : from_(new DateBox("txtSDate", rules)), to_(new DateBox("txtLDate", rules)) {
    setObjectName("dateRange");
    from_->starts_range_ = true;
    to_->start_ = from_;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(10);
    row->addWidget(from_);
    between_ = new QLabel(between);
    row->addWidget(between_);
    row->addWidget(to_);
    row->addStretch();
    setFocusProxy(from_);
    for (DateBox* box : {from_, to_})
        connect(box, &QLineEdit::textChanged, this, &DateRange::changed);
    if (fill == RangeFill::Nothing)
        return;
    // `textEdited` is not emitted by `setText`, so dates set by the program do not empty the
    // second box.
    if (fill == RangeFill::MonthEndWhenEmpty)
        connect(from_, &QLineEdit::textEdited, this, [this] { forget_end_of_other_month(); });
    connect(from_, &DateBox::left, this, [this, fill] {
        if (from().isValid())
            month_ = from().month();
        const bool fills = fill == RangeFill::MonthEndWhenEmpty ? !to().isValid()
                           : fill == RangeFill::MonthEnd        ? true
                           : fill == RangeFill::MonthEndOnward  ? from_->last_leave().by != Leave::Esc
                                                                : from_->last_leave().confirmed();
        if (from().isValid() && fills)
            to_->set_date(month_end(from()));
        // Runs after the fill, so that while one date is asked for, the first date replaces the
        // month end.
        if (caption_)
            follow_first();
    });
}

void DateRange::switch_on_r(QLabel* caption) {
    caption_ = caption;
    is_period_ = false;
    from_->installEventFilter(this);
    connect(from_, &QLineEdit::textChanged, this, [this] { follow_first(); });
    show_mode();
}

bool DateRange::eventFilter(QObject* watched, QEvent* event) {
    if (watched == from_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_R) {
        is_period_ = !is_period_;
        show_mode();
        follow_first();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DateRange::show_mode() {
    between_->setVisible(is_period_);
    to_->setVisible(is_period_);
    if (caption_)
        caption_->setText(is_period_ ? "From :" : "Date :");
}

void DateRange::follow_first() {
    const QDate first = from();
    if (!first.isValid()) {
        // A half-typed first date leaves the second alone; only emptying the first box empties it.
        if (from_->is_blank() && !to_->is_blank())
            to_->set_date({});
        return;
    }
    if (!is_period_)
        to_->set_date(first);
    else if (!to().isValid() || to() < first)
        to_->set_date(month_end(first));
}

void DateRange::forget_end_of_other_month() {
    if (!to().isValid())
        return;
    // A part of the text is taken once all its digits are typed; two of the year name the second's century.
    const QStringList parts = from_->text().split('/');
    const QString month_typed = parts.value(1).trimmed(), year_typed = parts.value(2).trimmed();
    const bool long_year = from_->rules_.four_digit_year;
    bool is_month = false, is_year = false;
    const int month = month_typed.size() == 2 ? month_typed.toInt(&is_month) : 0;
    int year = year_typed.size() == (long_year ? 4 : 2) ? year_typed.toInt(&is_year) : 0;
    // 26 typed against a second date in 2025 becomes 2026, which is later and so empties the
    // second box.
    if (!long_year)
        year += to().year() / 100 * 100;
    if ((is_month && month != month_) || (is_year && year > to().year()))
        to_->set_date({});
}

void DateRange::set_dates(QDate from, QDate to) {
    month_ = from.isValid() ? from.month() : 0;
    from_->set_date(from);
    // Comes last, because after `switch_on_r` setting the first date can move the second through
    // `follow_first`.
    to_->set_date(to);
}

} // namespace ui
