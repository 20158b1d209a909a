#include "framework/year_field.h"

#include "session/session.h"

#include <QSignalBlocker>

namespace ui {

YearField::YearField(Session& session) : ChoiceField("cmbYear"), session_(session) {
    std::vector<Choice> years;
    for (const YearChoice& year : session.create_cmb_year())
        years.push_back({year.text, year.ccode});
    set_choices(years);
}

QString YearField::earlier_year() const { return code() == session_.ccode() ? QString() : currentText(); }

bool YearField::reach() {
    if (session_.make_public_conn(code())) {
        reached_ = currentIndex();
        return true;
    }
    session_.prompter().show({.text = "Data for Financial Year " + currentText() + " Does Not Exist",
                              .icon = Icon::stop,
                              .timeout = std::chrono::seconds(5)});
    // Back to the year reached before, or to the open one when it is that year which is gone.
    const QSignalBlocker quiet(this);
    setCurrentIndex(reached_ != currentIndex() ? reached_ : 0);
    reached_ = currentIndex();
    return false;
}

} // namespace ui
