#include "admin/ui/year_change_window.h"

#include "admin/year_change.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/year.h"

#include <QKeyEvent>
#include <QLabel>

namespace admin {
namespace {

/// The message line, which takes the one key that answers it.
class MessageLine : public QLabel {
public:
    MessageLine() {
        setObjectName("Label3");
        setWordWrap(true);
        setFocusPolicy(Qt::NoFocus);
        setMinimumSize(330, 48);
    }

    /// Shows a message in a colour and hands the next key to `take`.
    void ask(const QString& text, const QColor& colour, std::function<void(QKeyEvent*)> take) {
        setText(text);
        setStyleSheet("color: " + colour.name() + "; font-weight: bold");
        take_ = std::move(take);
        setFocusPolicy(Qt::StrongFocus);
        setFocus();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool modifier_alone = event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control ||
                                    event->key() == Qt::Key_Alt || event->key() == Qt::Key_Meta;
        if (!take_ || modifier_alone)
            return QLabel::keyPressEvent(event);
        std::exchange(take_, {})(event);
    }

private:
    std::function<void(QKeyEvent*)> take_;
};

const QColor red{Qt::red};
const QColor dark_green{0, 100, 0};

QString years_of(const ChainYear& year) {
    return QString("%1-%2").arg(year.finyr.year()).arg(year.finyr1.year());
}

bool says_yes(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->text() == "y" ||
           event->text() == "Y";
}

class YearChangeWindow : public ui::Dialog {
public:
    explicit YearChangeWindow(Session& session) : Dialog(session, {"frmchgfinyr", "Change Financial Year"}) {
        const QDate working = session.context().inf.currdate;
        const QDate shown = working.isValid() ? working : QDate::currentDate();
        auto* rows = add(new ui::FieldRows);
        rows->add("Old Date :", old_date_)->set_date(shown);
        rows->add("New Date :", new_date_)->set_date(shown);
        old_date_->setEnabled(false);
        add(answer_);
        proceed_ = add_button({"cmdProceed", "Proceed >>", "next"}, [this] { proceed(); });
        exit_ = add_button({"cmdExit", "E&xit", "exit"}, [this] { dismiss(); });
        bind(
            QKeySequence(Qt::Key_Return), [this] { proceed(); }, [this] { return new_date_->hasFocus(); });
    }

private:
    void proceed() {
        const QDate date = new_date_->date();
        if (!date.isValid())
            return;
        proceed_->hide();
        exit_->hide();
        new_date_->setEnabled(false);
        const YearSearch search = find_year(session().master(), session().ccode(), date);
        switch (search.walk) {
        case YearWalk::inside: set_working_date(session(), date); return accept();
        case YearWalk::no_next: return tell("Books For The Next Financial Year Does Not Exist");
        case YearWalk::no_previous: return tell("Books For The Previous Financial Year Does Not Exist");
        case YearWalk::not_found: return tell("Invalid Date");
        case YearWalk::found: return offer(search.year);
        }
    }

    /// A message after which any key closes the window.
    void tell(const QString& text) {
        answer_->ask(text, red, [this](QKeyEvent*) { dismiss(); });
    }

    void offer(const ChainYear& year) {
        answer_->ask("Change To Financial Year" + years_of(year), dark_green, [this, year](QKeyEvent* key) {
            if (!says_yes(key))
                return dismiss();
            if (!session().connections().check_db(year.ccode))
                return tell("Books Are Not Available " + years_of(year));
            // A year that could not be marked current is told, and the window closes on the year that is
            // open.
            bool changed = false;
            guard([&] { changed = change_year(session(), year.ccode); })();
            if (changed)
                return accept();
            dismiss();
        });
    }

    ui::DateBox* old_date_ = new ui::DateBox("txtOldDate", {.complete_year = false});
    ui::DateBox* new_date_ =
        new ui::DateBox("txtNewDAte", {.complete_year = false, .outside = ui::Outside::Accepted});
    MessageLine* answer_ = new MessageLine;
    ui::Button* proceed_;
    ui::Button* exit_;
};

} // namespace

void frmchgfinyr(Session& session) { YearChangeWindow(session).exec(); }

} // namespace admin
