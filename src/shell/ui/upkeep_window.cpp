#include "shell/ui/upkeep_window.h"

#include "dbupkeep/housekeeping.h"
#include "dbupkeep/indexes.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "session/session.h"

#include <QListWidget>

namespace shell {
namespace {

std::vector<Choice> table_choices() {
    std::vector<Choice> choices{{"All tables", ""}};
    for (const QString& table : dbupkeep::indexed_tables())
        choices.push_back({table, table + ' '});
    return choices;
}

class UpkeepWindow : public ui::Dialog {
public:
    explicit UpkeepWindow(Session& session) : Dialog(session, {"FRMUPKEEP", "Database Upkeep"}) {
        auto* indexes = add(new ui::FieldRows("Indexes"));
        indexes->add("Table :", table_);
        indexes->beside({}, new ui::Button({"cmdIndex", "Make &Indexes"}, [this] { make_indexes(); }));

        auto* engine = add(new ui::FieldRows("Storage Engine"));
        engine->add("Every table :",
                    new ui::Button({"cmdEngine", "&Convert to InnoDB"}, [this] { change_engine(); }));
        add(new QLabel("A line for each table: 1 converted, -1 refused."));
        add(results_)->setObjectName("lstResults");
        add_button(ui::cmdback, [this] { dismiss(); });
    }

private:
    void make_indexes() { dbupkeep::sql_index(session().db(), session().prompter(), table_->value()); }

    void change_engine() {
        const Progress progress = session().progress();
        results_->clear();
        progress("Please Wait..");
        dbupkeep::change_engine(session().db(), [&](int result) {
            results_->addItem(QString::number(result));
            results_->scrollToBottom();
            progress("Please Wait..");
        });
        session().prompter().clear_notice();
    }

    ui::ChoiceField* table_ = new ui::ChoiceField("cboTable", table_choices());
    QListWidget* results_ = new QListWidget;
};

} // namespace

void frmupkeep(Session& session) { UpkeepWindow(session).exec(); }

} // namespace shell
