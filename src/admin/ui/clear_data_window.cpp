#include "admin/ui/clear_data_window.h"

#include "admin/clear_data.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "session/connections.h"
#include "session/session.h"

#include <chrono>

namespace admin {
namespace {

using namespace std::chrono_literals;

const ui::Columns<ClearableTable> table_columns{
    {"", &ClearableTable::ticked, ui::Chars{3}},
    {" Files", &ClearableTable::name, ui::Chars{30}},
};

/// The codes that may be chosen: the open company's alone, or with none open every company of the master
/// list.
std::vector<Choice> company_codes(Session& session) {
    std::vector<int> codes{session.ccode()};
    if (!session.is_company_open())
        codes = session.master().all<int>("SELECT ccode FROM compinfo ORDER BY ccode");
    std::vector<Choice> choices;
    for (const int code : codes)
        choices.push_back({QString::number(code).rightJustified(10), QString::number(code)});
    return choices;
}

class ClearDataWindow : public ui::Dialog {
public:
    explicit ClearDataWindow(Session& session) : Dialog(session, {"frmcleardata", "Clear Data"}) {
        add(new ui::FieldRows)->add("Code", code_);
        code_->set_choices(company_codes(session));
        code_->setEnabled(!session.is_company_open());
        add(grid_, 1);
        grid_->setMinimumHeight(360);
        grid_->on_tick([this](ClearableTable& row, int) {
            row.ticked = !row.ticked;
            grid_->refresh();
        });
        grid_->on_heading([this](int column) {
            if (column != 0)
                return false;
            const bool any = std::ranges::any_of(grid_->rows(), &ClearableTable::ticked);
            for (ClearableTable& row : grid_->rows())
                row.ticked = !any;
            grid_->refresh();
            return true;
        });
        chain().on_leave(code_, [this](ui::Leave) { show_tables(); });
        add_button({"Command1", "&Proceed", "next"}, [this] { proceed(); });
        add_button({"Command2", "E&xit", "exit"}, [this] { dismiss(); });
        show_tables();
    }

private:
    /// The chosen company's connection; null when its data cannot be reached.
    db::Connection* chosen() const {
        const int code = code_->value().toInt();
        if (code == 0)
            return nullptr;
        if (session().is_company_open() && code == session().ccode())
            return &session().db();
        return session().connections().connect_to_backyr(code);
    }

    void show_tables() {
        db::Connection* db = chosen();
        grid_->set_rows(db ? clearable_tables(*db) : std::vector<ClearableTable>());
    }

    void proceed() {
        if (code_->value().toInt() == 0) {
            session().prompter().show({.text = "Please Specify Code", .icon = Icon::stop, .timeout = 1s});
            code_->setFocus();
            return;
        }
        if (session().prompter().show({.text = "This will delete selected data\nAre you sure to continue..?",
                                       .icon = Icon::question,
                                       .buttons = Buttons::yes_no,
                                       .default_answer = Answer::no}) != Answer::yes)
            return;
        db::Connection* db = chosen();
        if (!db) {
            session().prompter().notice("DATA NOT FOUND");
            return;
        }
        QStringList tables;
        for (const ClearableTable& row : grid_->rows()) {
            if (row.ticked)
                tables << row.name;
        }
        clear_tables(*db, tables);
        session().prompter().show({.text = "Data cleared\nRestart the application to take effect.",
                                   .icon = Icon::information,
                                   .title = {}});
    }

    ui::ChoiceField* code_ = new ui::ChoiceField("cboCode");
    ui::Grid<ClearableTable>* grid_ = new ui::Grid<ClearableTable>("grdFiles", table_columns);
};

} // namespace

void frmcleardata(Session& session) { ClearDataWindow(session).exec(); }

} // namespace admin
