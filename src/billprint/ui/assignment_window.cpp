#include "billprint/designer/assignments.h"
#include "billprint/format/document_kinds.h"
#include "billprint/ui/designer_screens.h"
#include "dispatch/screens.h"
#include "framework/buttons.h"
#include "framework/fields.h"
#include "framework/window.h"
#include "session/session.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace billprint::ui {

namespace {

constexpr ::ui::ButtonKind cmdsave{"CMDSAVE", "&Save", "save", "Save This Bill/Challan"};
constexpr ::ui::ButtonKind cmdexit{"CMDEXIT", "E&xit", "exit", "Close This Program"};

/// The kinds stand in two columns, so that all of them fit the screen.
constexpr int kinds_per_column = 18;

/// "Bill Printing Style": the first and second format of every kind of document.
class AssignmentWindow : public ::ui::Window {
public:
    explicit AssignmentWindow(const dispatch::Opening& opening) : Window(opening) {
        // Nothing opens unless the formats and their assignments can be read.
        choices_ = designer::read_assignments(session().db());
        form_ = add_form({"frmbillprntype", "Bill Printing Style", ::ui::Look::Other});
        auto* table = new QWidget;
        auto* grid = new QGridLayout(table);
        grid->setHorizontalSpacing(6);
        int place = 0;
        for (const format::DocumentKind& kind : format::document_kinds()) {
            const int row = place % kinds_per_column;
            const int column = place / kinds_per_column * 4;
            ++place;
            auto* caption = new QLabel(kind.caption);
            grid->addWidget(caption, row, column);
            const bool hidden = QString(kind.caption).isEmpty();
            for (const int order : {1, 2}) {
                const char* name = order == 1 ? kind.first_list : kind.second_list;
                if (!name)
                    continue;
                auto* list = new ::ui::ChoiceField(name, entries_for(kind.code, order));
                list->set_value(choices_.assigned[{kind.code, order}]);
                list->setMinimumContentsLength(18);
                grid->addWidget(list, row, column + order);
                lists_.push_back({{kind.code, order}, list});
                list->setHidden(hidden);
            }
            caption->setHidden(hidden);
        }
        grid->setColumnMinimumWidth(3, 16);
        form_->add(table);
        form_->add_button(cmdsave, [this] { save(); });
        form_->add_button(cmdexit, [this] { exit(); });
    }

private:
    /// Every format, and a stored name that no format bears, then the blank entry, which assigns none.
    std::vector<Choice> entries_for(const QString& code, int order) const {
        std::vector<Choice> entries;
        for (const QString& name : choices_.formats)
            entries.push_back({name, name});
        const QString stored = choices_.assigned.at({code, order});
        if (!stored.isEmpty() && std::none_of(choices_.formats.begin(), choices_.formats.end(),
                                              [&](const QString& name) { return name == stored; }))
            entries.push_back({stored, stored});
        entries.push_back({"", QString()});
        return entries;
    }

    void save() {
        std::map<designer::AssignmentSlot, QString> chosen;
        for (const auto& [slot, list] : lists_)
            chosen[slot] = list->value();
        designer::save_assignments(session().db(), chosen);
        exit();
    }

    designer::AssignmentChoices choices_;
    ::ui::Form* form_;
    std::vector<std::pair<designer::AssignmentSlot, ::ui::ChoiceField*>> lists_;
};

} // namespace

void add_assignment_screen(dispatch::Screens& screens) {
    screens.add("frmbillprntype", [](const dispatch::Opening& opening) {
        // The window has no registry row to keep it single, so a second request brings the open one forward.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* open = top->findChild<::ui::Window*>(opening.screen)) {
                open->activate();
                return;
            }
        ::ui::open<AssignmentWindow>(opening);
    });
}

} // namespace billprint::ui
