// A small kind of document, kept in memory, worked through the document entry window and its typed lines.

#include "framework/date_box.h"
#include "framework/document_window.h"
#include "framework/line_rows.h"
#include "session/document_save.h"
#include "support/windows/window_test.h"

#include <QScrollBar>

namespace {

using testing::ElementsAre;

struct Jotting {
    QDate date;
    QString reference;
    std::vector<std::pair<QString, Decimal>> lines; ///< a negative amount stands under the second heading
    bool from_elsewhere = false;
};

/// Jottings of a day: a date and reference, then lines of a name and an amount under Paid or Received.
class JottingWindow : public ui::DocumentWindow {
public:
    JottingWindow(const dispatch::Opening& opening, std::map<int, Jotting>& store, int number)
        : DocumentWindow(opening, {.entry = {.name = "frmJotting", .title = "Jottings"},
                                   .list_title = "Saved Jottings"}),
          store_(store) {
        auto* header = new ui::FieldRows;
        header->add("Date", date_);
        header->beside("Ref.", reference_);
        entry()->add(header);
        entry()->add(rows_, 1);
        add_line();
        start(number);
    }

    ui::LineRows* rows_ = new ui::LineRows("rows", {{"Name", 20}, {"Paid", 12}, {"Received", 12}},
                                           {1, "lblPaid", "lblReceived", "txtPaid", "txtReceived"});

private:
    void add_line() {
        const QString n = QString::number(rows_->count());
        auto* name = new ui::TextField("txtName" + n, 20);
        auto* amount = new ui::NumberField("txtAmount" + n);
        auto* comment = new ui::TextField("txtComment" + n, 40);
        const int line = rows_->add_line({name, amount}, {comment});
        entry()->chain().on_leave(name, [this, line, name](ui::Leave) {
            rows_->place_under(line, name->value().startsWith('R') ? 1 : 0);
        });
        entry()->chain().on_leave(comment, [this, line](ui::Leave leave) {
            if (leave.forward() && line == rows_->count() - 1)
                add_line();
        });
        names_.push_back(name);
        amounts_.push_back(amount);
    }

    void clear_document() override {
        date_->set_date(day("2025-06-01"));
        reference_->clear();
        rows_->remove_lines_from(1);
        names_.resize(1);
        amounts_.resize(1);
        names_[0]->clear();
        amounts_[0]->set_value(0);
    }

    std::pair<ui::DocumentMode, QString> load_document(int number) override {
        const Jotting& jotting = store_.at(number);
        date_->set_date(jotting.date);
        reference_->set_value(jotting.reference);
        names_[0]->set_value(jotting.lines.at(0).first);
        amounts_[0]->set_value(jotting.lines.at(0).second);
        if (jotting.from_elsewhere)
            return {ui::DocumentMode::ViewOnly, "Made by a Purchase"};
        return {ui::DocumentMode::Saved, {}};
    }

    bool is_changed() const override {
        return !reference_->value().isEmpty() || !names_[0]->value().isEmpty();
    }

    bool save_document() override {
        if (!may_save_on(date_->date()))
            return false;
        Jotting jotting{date_->date(), reference_->value()};
        for (size_t line = 0; line < names_.size(); ++line)
            if (!names_[line]->value().isEmpty())
                jotting.lines.emplace_back(names_[line]->value(), amounts_[line]->value());
        store_[number() != 0 ? number() : static_cast<int>(store_.size()) + 1] = jotting;
        return true;
    }

    bool delete_document() override { return store_.erase(number()) == 1; }

    std::vector<ui::ListedDocument> list_documents(QDate from, QDate to) override {
        std::vector<ui::ListedDocument> listed;
        for (const auto& [number, jotting] : store_)
            if (jotting.date >= from && jotting.date <= to)
                listed.push_back({.number = number,
                                  .date = jotting.date,
                                  .reference = jotting.reference,
                                  .account = jotting.lines.at(0).first,
                                  .amount = jotting.lines.at(0).second});
        return listed;
    }

    void focus_header() override { date_->setFocus(); }
    void focus_body() override {
        names_[0]->setFocus();
        names_[0]->selectAll();
    }

    std::map<int, Jotting>& store_;
    ui::DateBox* date_ = new ui::DateBox("txtDate", ui::year_rules(session()));
    ui::TextField* reference_ = new ui::TextField("txtRef", 10);
    std::vector<ui::TextField*> names_;
    std::vector<ui::NumberField*> amounts_;
};

struct DocumentEntry : WindowTest {
    DocumentEntry() {
        screens.set_stand_in([this](const dispatch::Opening& opening) {
            ui::show_window(std::make_unique<JottingWindow>(opening, store, std::exchange(number, 0)));
        });
    }

    JottingWindow& jottings() const { return static_cast<JottingWindow&>(*window()); }

    /// The document that the next window is opened for.
    int number = 0;
    std::map<int, Jotting> store;
};

TEST_F(DocumentEntry, ASavedDocumentClearsTheFormAndReopensFromTheListInItsMode) {
    open("CITY_ENT");
    EXPECT_EQ(text_of("lblMode"), "New Entry");
    type("\tA-1\nRent\n750\n");
    press("Alt+S");
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[1].reference, "A-1");
    EXPECT_THAT(store[1].lines, ElementsAre(std::pair{QString("Rent"), Decimal(750)}));
    EXPECT_EQ(text_of("txtRef"), "");
    EXPECT_EQ(focused(), "txtDate");

    press("Alt+L");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("01/06/2025|1|A-1|Rent|750.00"));
    press("Enter");
    EXPECT_EQ(text_of("lblMode"), "Saved Entry No. 1");
    EXPECT_TRUE(shows("cmdDelete"));
    EXPECT_EQ(focused(), "txtName0");

    // A saved document that was opened from the list goes back there once it is saved.
    type("Rates\n");
    press("Alt+S");
    EXPECT_EQ(store[1].lines.at(0).first, "Rates");
    EXPECT_TRUE(shows("grdList"));
}

TEST_F(DocumentEntry, ADocumentSavedOnTheWayToTheListIsStoredOnceAndAskedAboutOnce) {
    open("CITY_ENT");
    type("\tA-4\tRent");
    prompter.answers = {Answer::yes};
    press("Alt+L");
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store.at(1).reference, "A-4");
    press("Enter");
    EXPECT_THAT(prompter.messages(), ElementsAre("Save the Changes"))
        << "opening a listed document asks nothing more";
    EXPECT_EQ(text_of("txtRef"), "A-4");
    EXPECT_EQ(store.size(), 1u);

    // Let go, the changes are asked about once too.
    prompter.answers = {Answer::no};
    press("Alt+N");
    prompter.take_messages();
    type("\tA-5\tRent");
    prompter.answers = {Answer::no};
    press("Alt+L Enter");
    EXPECT_THAT(prompter.messages(), ElementsAre("Save the Changes"));
    EXPECT_EQ(store.size(), 1u);
}

TEST_F(DocumentEntry, LeavingAChangedDocumentAsksFirstAndNoIsTheDefault) {
    open("CITY_ENT");
    type("\tA-2");
    prompter.answers = {Answer::no};
    press("Alt+X");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Save the Changes");
    EXPECT_EQ(prompter.boxes[0].title, "Attention");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::yes_no);
    EXPECT_EQ(prompter.boxes[0].default_answer, Answer::no);
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(store.empty());

    open("CITY_ENT");
    type("\tA-3");
    prompter.answers = {Answer::yes};
    press("Alt+N");
    EXPECT_EQ(store.at(1).reference, "A-3");
    EXPECT_EQ(text_of("txtRef"), "");
}

TEST_F(DocumentEntry, AViewOnlyDocumentShowsWhyAndCannotBeSaved) {
    store[4] = {day("2025-06-02"), "P-9", {{"Stock", 10}}, true};
    number = 4;
    open("CITY_ENT");
    EXPECT_EQ(text_of("lblMode"), "View Only: Made by a Purchase");
    EXPECT_FALSE(shows("cmdSave"));
    EXPECT_FALSE(shows("cmdDelete"));
    press("Alt+X");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(DocumentEntry, AWindowOpenedForOneDocumentGoesBackAfterItsSaveOrDelete) {
    store[2] = {day("2025-06-02"), "P-9", {{"Stock", 10}}};
    number = 2;
    open("CITY_ENT");
    type("Store\n");
    press("Alt+S");
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(store.at(2).lines.at(0).first, "Store");

    number = 2;
    open("CITY_ENT");
    prompter.answers = {Answer::yes};
    press("Alt+D");
    EXPECT_EQ(prompter.boxes.back().default_answer, Answer::no);
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(window(), nullptr);
}

TEST_F(DocumentEntry, NothingIsSavedOnOrBeforeTheLockDate) {
    company.db().exec("UPDATE compinfo SET lock_date = '20250601'");
    reload();
    open("CITY_ENT");
    type("\tA-1\nRent\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre(transaction_locked));
    EXPECT_TRUE(store.empty());
    press("Alt+B");
    type("02/06/25\n");
    press("Alt+S");
    EXPECT_EQ(store.size(), 1u);
}

TEST_F(DocumentEntry, TypedLinesStandUnderTheirHeadingAndScrollIntoView) {
    open("CITY_ENT");
    ui::LineRows& rows = *jottings().rows_;
    type("\t\nReceived\n");
    EXPECT_THAT(prompter.messages(), ElementsAre());
    EXPECT_EQ(focused(), "txtAmount0");
    EXPECT_EQ(rows.heading_of(0), 1);
    EXPECT_EQ(find("txtAmount0").mapTo(&rows, QPoint()).x(),
              rows.heading_label(1)->mapTo(&rows, QPoint()).x());
    for (int line = 0; line < 30; ++line)
        type("\n\n\n");
    press("Shift+Tab");
    EXPECT_EQ(rows.count(), 31);
    const QScrollBar* bar = rows.view().verticalScrollBar();
    const QWidget* name = &find("txtName30");
    const int bottom = name->mapTo(rows.view().widget(), QPoint()).y() + name->height();
    EXPECT_EQ(focused(), "txtName30");
    EXPECT_EQ(bar->value() + rows.view().viewport()->height() - bottom, 30);

    find("txtName0").setFocus();
    settle();
    EXPECT_EQ(bar->value(), find("txtName0").mapTo(rows.view().widget(), QPoint()).y());
}

} // namespace
