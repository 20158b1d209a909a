#include "framework/grid.h"

#include <QScrollBar>

#include "framework/fields.h"
#include "framework/grid_measures.h"
#include "tests/framework/blank_window.h"

namespace {

using namespace ui;
using testing::ElementsAre;

struct Due {
    QString party;
    Decimal amount;
};

struct Grids : BlankWindow {
    Grids() {
        show([&](Form& form) {
            grid = form.add(new Grid<Due>(
                "grid", {{"Party", &Due::party, Chars{20}, Sortable, HeadingTip{"By party"}},
                         {"Amount", &Due::amount, Picture{"9,999.99"}, BlankWhenZero, Sortable, Summed}}));
            grid->set_rows({{"bhatia", 9000}, {"Asha", 1200.5_d}, {"Chawla", 0}, {"Bansal", 80}});
        });
    }

    QString initials() const {
        QString letters;
        for (const Due& due : grid->shown_rows())
            letters += due.party.left(2);
        return letters;
    }

    Grid<Due>* grid = nullptr;
};

TEST_F(Grids, ShowsPicturesAndSumsTheRowsThatPass) {
    EXPECT_THAT(lines_of("grid"), ElementsAre("bhatia|9,000.00", "Asha|1,200.50", "Chawla|", "Bansal|80.00"));
    EXPECT_EQ(grid->total_text(1), "10280.50");
    press("End");
    grid->set_filter([](const Due& due) { return due.amount < 5000; });
    EXPECT_EQ(grid->total_text(1), "1,280.50");
    EXPECT_EQ(grid->current()->party, "Bansal");
    grid->set_filter([](const Due&) { return false; });
    EXPECT_EQ(grid->current(), nullptr);
}

TEST_F(Grids, EachHeadingClickReversesTheLastWithTheSummaryOnTop) {
    grid->pin_to_top([](const Due& due) { return due.party == "Chawla"; });
    click_cell("grid", -1, 0);
    EXPECT_EQ(initials(), "ChAsBabh");
    click_cell("grid", -1, 1);
    EXPECT_EQ(initials(), "ChbhAsBa");

    grid->sort_by(SortOrder{0});
    click_cell("grid", -1, 0);
    EXPECT_EQ(initials(), "ChbhBaAs");
    grid->sort_by(SortOrder{1});
    click_cell("grid", -1, 1);
    EXPECT_EQ(initials(), "ChBaAsbh");
}

TEST_F(Grids, AHeadingShowsItsOwnTipAndOnlyOverTheHeading) {
    EXPECT_EQ(tip_of_cell("grid", -1, 0), "By party");
    EXPECT_EQ(tip_of_cell("grid", -1, 1), "");
    grid->setToolTip("Double Click To Open");
    EXPECT_EQ(tip_of_cell("grid", 0, 0), "Double Click To Open") << "the rows keep the grid's own tip";
    EXPECT_EQ(tip_of_cell("grid", -1, 0), "By party");
}

TEST_F(Grids, ALetterCyclesThroughItsRowsAndEnterDrillsDown) {
    QStringList opened;
    grid->jump_by_letter(0);
    grid->on_activate([&](const Due& due) { opened << due.party; });
    type("b\nb\nb\nz\na\n");
    EXPECT_THAT(opened, ElementsAre("bhatia", "Bansal", "bhatia", "bhatia", "Asha"));
}

TEST_F(Grids, WithNoLineHighlightedTheKeysStartFromAnEndAndEnterDoesNothing) {
    QStringList opened;
    grid->jump_by_letter(0);
    grid->on_activate([&](const Due& due) { opened << due.party; });
    const struct {
        const char* keys;
        int line;
    } cases[] = {{"Down", 0},
                 {"Up", 3},
                 {"PgDown", 0},
                 {"PgUp", 3},
                 {"Home", 0},
                 {"End", 3},
                 {"c", 2},
                 {"z", -1},
                 {"Space", -1},
                 {"Enter", -1},
                 {"Up Up", 2},
                 {"b b", 3},
                 {"Enter Down Enter", 0}};
    for (const auto& step : cases) {
        grid->clear_current();
        press(step.keys);
        EXPECT_EQ(grid->current_line(), step.line) << step.keys;
    }
    EXPECT_THAT(opened, ElementsAre("bhatia"));
}

TEST_F(Grids, NoHighlightOutlastsAFilterNewerRowsAndAResizeButNotOtherRows) {
    int changes = 0;
    grid->on_current([&](const Due*) { ++changes; });
    grid->clear_current();
    EXPECT_EQ(grid->current(), nullptr);
    EXPECT_EQ(changes, 1);

    grid->set_filter([](const Due& due) { return due.amount > 50; });
    grid->update_rows({{"Asha", 500}, {"bhatia", 900}}, &Due::party);
    EXPECT_EQ(grid->line_count(), 2);
    grid->setFixedHeight(grid->height() / 2);
    settle();
    EXPECT_EQ(grid->current(), nullptr);
    EXPECT_EQ(changes, 2);

    grid->set_rows({{"Asha", 500}});
    ASSERT_NE(grid->current(), nullptr);
    EXPECT_EQ(grid->current()->party, "Asha");
    grid->set_rows({});
    grid->update_rows({{"Asha", 60}}, &Due::party);
    ASSERT_NE(grid->current(), nullptr);
    EXPECT_EQ(grid->current()->party, "Asha");
}

TEST_F(Grids, NewerRowsKeepTheUsersPlace) {
    press("Down");
    grid->update_rows({{"New", 1}, {"Newer", 2}, {"Asha", 5}}, &Due::party);
    EXPECT_EQ(grid->current_line(), 2);
    grid->update_rows({{"New", 1}}, &Due::party);
    EXPECT_EQ(grid->current_line(), 0);
}

TEST_F(Grids, ACellIsTypedIntoUnlessRefusedOrAbandoned) {
    auto* field = new NumberField("editor");
    grid->edit_column(
        1, field, [=](const Due& due) { return field->set_value(due.amount), true; },
        [=](Due& due) { return field->value() < 500 && (due.amount = field->value(), true); });
    type("12\n34\t999\n");
    EXPECT_EQ(focused(), "editor");
    press("Esc");
    EXPECT_THAT(lines_of("grid"), ElementsAre("bhatia|12.00", "Asha|34.00", "Chawla|", "Bansal|80.00"));
    EXPECT_EQ(grid->total_text(1), "126.00");
    EXPECT_EQ(focused(), "grid");
}

struct Place {
    QString element;
    Decimal left;
    Decimal top;
};

struct PlacesGrid : BlankWindow {};

TEST_F(PlacesGrid, EnterThatMovesOnWalksTheCellsAndLeavesAfterTheLast) {
    show([&](Form& form) {
        auto* grid = form.add(new Grid<Place>("places", {{"Element", &Place::element, Chars{10}},
                                                         {"Left", &Place::left, Picture{"999.99"}},
                                                         {"Top", &Place::top, Picture{"999.99"}}}));
        grid->set_rows({{"Date", 10, 20}, {"Payee", 30, 40}});
        for (const auto member : {&Place::left, &Place::top}) {
            auto* field = new NumberField(member == &Place::left ? "txtLeft" : "txtTop");
            grid->edit_column(
                member == &Place::left ? 1 : 2, field,
                [=](const Place& place) { return field->set_value(place.*member), true; },
                [=](Place& place) { return place.*member = field->value(), true; });
        }
        grid->set_enter_moves_on();
        form.add(new TextField("after", 10));
    });
    auto& grid = find<Grid<Place>>("places");
    ASSERT_EQ(focused(), "places");
    press("Enter");
    EXPECT_EQ(focused(), "places") << "no cell was opened";
    EXPECT_EQ(grid.typing_column(), 2);
    type("55\n");
    EXPECT_EQ(grid.current_line(), 1) << "past the line's last cell, on to the next line's first";
    EXPECT_EQ(grid.typing_column(), 1);
    type("7");
    EXPECT_EQ(focused(), "txtLeft") << "typing opens the cell";
    press("Enter");
    press("Enter");
    EXPECT_EQ(focused(), "after") << "past the last cell, on to the next field";
    EXPECT_THAT(lines_of("places"), ElementsAre("Date|10.00|55.00", "Payee|7.00|40.00"));
}

TEST_F(Grids, DisplaySettingsApplyOnlyOnOkAndFrozenColumnsStayPut) {
    form().add_button(cmdsetting, [&] { frmdispsetting(*grid); });
    press("Alt+S", [&] {
        type("1\n40\n");
        press("Esc");
    });
    EXPECT_EQ(grid->display().frozen_columns, 0);
    press("Alt+S", [&] {
        type("1\n40\n");
        press("Alt+O");
    });
    EXPECT_EQ(grid->display().row_height, 40);

    grid->setFixedWidth(180);
    settle();
    const int amounts_were = grid->cell_rect(0, 1).left();
    press("Right");
    EXPECT_EQ(grid->cell_rect(0, 0).left(), 0);
    EXPECT_LT(grid->cell_rect(0, 1).left(), amounts_were);
}

TEST_F(Grids, NamesGiveUpToAThirdOfTheirRoomToFitButKeepItAllWhereTheGridScrolls) {
    grid->set_column_widths({300, 100});
    struct Case {
        int room, party, scrolled;
    };
    // Short by 60: the name gives that up. Short by 250, more than its third: the grid scrolls by all of it.
    for (const auto [room, party, scrolled] : {Case{400, 300, 0}, Case{340, 240, 0}, Case{150, 300, 250}}) {
        grid->setFixedWidth(room + grid->width() - grid->viewport()->width());
        settle();
        ASSERT_EQ(grid->viewport()->width(), room);
        EXPECT_EQ(grid->cell_rect(0, 0).width(), party) << room;
        EXPECT_EQ(grid->cell_rect(0, 1).width(), 100) << room;
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), scrolled) << room;
    }
}

TEST_F(Grids, RoomToSpareGoesFirstToAColumnWhoseTextsWouldBeCutShort) {
    grid->set_rows({{"Asha", 1200}, {"Bansal", 9999.99_d}});
    grid->set_column_widths({200, 40});
    const int figure = QFontMetrics(grid->cell_font()).horizontalAdvance("9,999.99");
    const int holds_figure = figure + cell_padding + 2;
    struct Case {
        int room;
        bool spare;
    };
    // No room to spare: the widths stay as given, the figure shrinks to fit. Room to spare: the amounts
    // take what they lack before the rest is shared out in proportion.
    for (const auto [room, spare] : {Case{240, false}, Case{240 + holds_figure, true}}) {
        grid->setFixedWidth(room + grid->width() - grid->viewport()->width());
        settle();
        ASSERT_EQ(grid->viewport()->width(), room);
        EXPECT_EQ(grid->cell_rect(0, 0).width() + grid->cell_rect(0, 1).width(), room);
        EXPECT_GE(grid->cell_rect(0, 0).width(), 200) << room;
        if (spare)
            EXPECT_GE(grid->cell_rect(0, 1).width(), holds_figure) << room;
        else
            EXPECT_EQ(grid->cell_rect(0, 1).width(), 40) << room;
    }
}

} // namespace
