/*
 * Drives grids in a real window by key, click and resize, and checks what they show, highlight,
 * add up and paint. The fixtures build a form with a small grid of known rows, and the tests then
 * compare the shown lines, the current line, the cell boxes or the focus. Where a look matters
 * rather than a value, the grid is rendered into PaintedParts, which keeps the texts and polygons
 * with their places. After a change of size, order or width the tests call settle() before they
 * measure, since layout has to catch up first.
 */
#include "framework/grid.h"

#include <QPaintEngine>
#include <QScrollBar>

#include "framework/fields.h"
#include "framework/grid_footer.h"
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
            // The rows hold the cases the tests lean on: two names under the letter b, one in
            // small letters, and a zero that BlankWhenZero shows as an empty cell.
            grid->set_rows({{"bhatia", 9000}, {"Asha", 1200.5_d}, {"Chawla", 0}, {"Bansal", 80}});
        });
    }

    // Joins the first two letters of the shown rows in their shown order; the rows as first set
    // give "bhAsChBa".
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
    // 9,000 + 1,200.50 + 0 + 80 is 10,280.50, one digit more than the picture 9,999.99 has room
    // for, so the total is shown without its comma. The filtered total of 1,280.50 fits and keeps
    // it.
    EXPECT_EQ(grid->total_text(1), "10280.50");
    press("End");
    grid->set_filter([](const Due& due) { return due.amount < 5000; });
    EXPECT_EQ(grid->total_text(1), "1,280.50");
    EXPECT_EQ(grid->current()->party, "Bansal");
    grid->set_filter([](const Due&) { return false; });
    EXPECT_EQ(grid->current(), nullptr);
}

TEST_F(Grids, EachHeadingClickReversesTheLastWithTheSummaryOnTop) {
    // Chawla would come last by name and has the smallest amount, so its place at the top in all
    // four orders shows that the pin outranks the sort in both directions.
    grid->pin_to_top([](const Due& due) { return due.party == "Chawla"; });
    click_cell("grid", -1, 0);
    EXPECT_EQ(initials(), "ChAsBabh");
    click_cell("grid", -1, 1);
    EXPECT_EQ(initials(), "ChbhAsBa");

    // The sort_by calls order the grid without a click. A column's second click must still give
    // the reverse of its first: names rose and now fall, amounts fell and below they rise.
    grid->sort_by(SortOrder{0});
    click_cell("grid", -1, 0);
    EXPECT_EQ(initials(), "ChbhBaAs");
    grid->sort_by(SortOrder{1});
    click_cell("grid", -1, 1);
    EXPECT_EQ(initials(), "ChBaAsbh");
}

TEST_F(Grids, AHeadingShowsItsOwnTipAndOnlyOverTheHeading) {
    EXPECT_EQ(tip_of_cell("grid", -1, 0), "By party");
    // Row -1 stands for the headings. A heading with no tip of its own gives an empty one.
    EXPECT_EQ(tip_of_cell("grid", -1, 1), "");
    grid->setToolTip("Double Click To Open");
    EXPECT_EQ(tip_of_cell("grid", 0, 0), "Double Click To Open") << "the rows keep the grid's own tip";
    EXPECT_EQ(tip_of_cell("grid", -1, 0), "By party");
}

TEST_F(Grids, ALetterCyclesThroughItsRowsAndEnterDrillsDown) {
    QStringList opened;
    grid->jump_by_letter(0);
    grid->on_activate([&](const Due& due) { opened << due.party; });
    // The second b goes on to Bansal and the third wraps round to bhatia. No name begins with z,
    // so the highlight stays and Enter opens bhatia again.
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
    // Of the Enters in the table just the last finds a highlighted line, the one Down has put
    // there, so one name is opened in all.
    EXPECT_THAT(opened, ElementsAre("bhatia"));
}

TEST_F(Grids, NoHighlightOutlastsAFilterNewerRowsAndAResizeButNotOtherRows) {
    int changes = 0;
    grid->on_current([&](const Due*) { ++changes; });
    grid->clear_current();
    EXPECT_EQ(grid->current(), nullptr);
    EXPECT_EQ(changes, 1);

    // The filter, the newer rows and the resize together call the listener just once more,
    // although nothing is highlighted before or after them. Both new rows pass the filter, so the
    // missing highlight is not for want of lines.
    grid->set_filter([](const Due& due) { return due.amount > 50; });
    grid->update_rows({{"Asha", 500}, {"bhatia", 900}}, &Due::party);
    EXPECT_EQ(grid->line_count(), 2);
    grid->setFixedHeight(grid->height() / 2);
    settle();
    EXPECT_EQ(grid->current(), nullptr);
    EXPECT_EQ(changes, 2);

    // Unlike update_rows, set_rows starts afresh and highlights a row even after the highlight was
    // cleared.
    grid->set_rows({{"Asha", 500}});
    ASSERT_NE(grid->current(), nullptr);
    EXPECT_EQ(grid->current()->party, "Asha");
    // An empty grid has no cleared highlight to respect, so the update that brings its first row
    // highlights that row. The filter is still on, and 60 passes it.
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
    // The first function loads the editor from the row, the second stores it back and answers
    // whether the entry was taken. The comparison comes before the assignment, so a refused figure
    // never touches the row.
    grid->edit_column(
        1, field, [=](const Due& due) { return field->set_value(due.amount), true; },
        [=](Due& due) { return field->value() < 500 && (due.amount = field->value(), true); });
    // Enter stores 12 and Tab stores 34, both going on to the next row. 999 is refused, which
    // keeps the editor open on Chawla until Esc drops the entry and leaves the old zero.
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
        // Both columns get an editor of their own. The functions run long after this loop has
        // ended, so they capture the field and the member pointer by value.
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
    // Typing starts in column 1, the first that can be edited, so this Enter passes over Left,
    // which keeps its 10.00, and stops at Top.
    press("Enter");
    EXPECT_EQ(focused(), "places") << "no cell was opened";
    EXPECT_EQ(grid.typing_column(), 2);
    type("55\n");
    EXPECT_EQ(grid.current_line(), 1) << "past the line's last cell, on to the next line's first";
    EXPECT_EQ(grid.typing_column(), 1);
    type("7");
    EXPECT_EQ(focused(), "txtLeft") << "typing opens the cell";
    // The first Enter stores 7 and goes on to Top; the second passes that cell unopened, which is
    // why Payee keeps 40.00, and leaves the grid.
    press("Enter");
    press("Enter");
    EXPECT_EQ(focused(), "after") << "past the last cell, on to the next field";
    EXPECT_THAT(lines_of("places"), ElementsAre("Date|10.00|55.00", "Payee|7.00|40.00"));
}

TEST_F(Grids, DisplaySettingsApplyOnlyOnOkAndFrozenColumnsStayPut) {
    form().add_button(cmdsetting, [&] { frmdispsetting(*grid); });
    // The two entries are the frozen columns and then the row height. Esc must throw both away,
    // though they have already been typed and entered.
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

    // The grid is made too narrow for its columns, so that Right has to scroll. Party, the one
    // frozen column, stays at the left edge while the amounts slide towards it.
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
        // The room wanted is that of the viewport, while setFixedWidth sets the whole widget. What
        // frame and bars take up is therefore added, and the assertion below stops the case if
        // that share has changed on the way.
        grid->setFixedWidth(room + grid->width() - grid->viewport()->width());
        settle();
        ASSERT_EQ(grid->viewport()->width(), room);
        EXPECT_EQ(grid->cell_rect(0, 0).width(), party) << room;
        // The amounts keep their 100 in all three cases: a shortage is met by the name or by
        // scrolling, never by a figure.
        EXPECT_EQ(grid->cell_rect(0, 1).width(), 100) << room;
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), scrolled) << room;
    }
}

TEST_F(Grids, RoomToSpareGoesFirstToAColumnWhoseTextsWouldBeCutShort) {
    grid->set_rows({{"Asha", 1200}, {"Bansal", 9999.99_d}});
    grid->set_column_widths({200, 40});
    // Measured in the grid's own cell font, so the case does not depend on which font the machine
    // provides.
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

/// What a widget paints, as the texts and filled shapes it draws, each where it stands on the widget.
class PaintedParts : public QPaintDevice {
public:
    struct Text {
        QString text;
        QRectF place;
    };

    // Rendering asks at once for metric() and paintEngine(), which use size_ and engine_. Both
    // members are built before the constructor's body runs, and texts and shapes are complete when
    // it returns.
    explicit PaintedParts(QWidget& widget) : size_(widget.size()) { widget.render(this); }

    std::vector<Text> texts;
    std::vector<QRectF> shapes;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        // A device pixel ratio of 1 keeps the recorded places in the widget's own coordinates, so
        // they can be compared with cell_rect(). The scaled ratio has to say the same in Qt's
        // integer form.
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features makes QPainter hand drawing over as it is instead of working it
        // out beforehand, so the transform has to be applied here.
        explicit Engine(PaintedParts& parts) : QPaintEngine(AllFeatures), parts_(parts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        // Qt passes on just what has changed, so the last transform is kept for the drawing calls
        // that follow.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform)
                transform_ = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        // Rectangles are dropped on purpose of the search for shapes: a cell's background would
        // otherwise be found inside a heading before the arrow, which arrives as a polygon.
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            // Text is placed by its baseline. With the baseline at 20, an ascent of 12 and a
            // descent of 3, the box runs from 8 to 23.
            const QRectF place(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            parts_.texts.push_back({item.text(), transform_.mapRect(place)});
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
            parts_.shapes.push_back(
                transform_.map(QPolygonF(QList<QPointF>(points, points + count))).boundingRect());
        }

    private:
        PaintedParts& parts_;
        QTransform transform_;
    };

    QSize size_;
    // Mutable because paintEngine() is const in Qt and yet must return an engine that can be
    // written to.
    mutable Engine engine_{*this};
};

struct SqueezedGrids : BlankWindow {
    SqueezedGrids() {
        show([&](Form& form) {
            grid = form.add(new Grid<Due>(
                "grid", {{"Name of The Party", &Due::party, Chars{20}, Squeezed},
                         {"Amount Outstanding", &Due::amount, Picture{"9,999.99"}, BlankWhenZero}}));
            grid->set_rows({{"SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES PVT LTD", 9000}});
        });
    }

    /// The texts painted within the grid's box of `row` (-1 the headings) and `column`, left to right.
    QStringList texts_in(const PaintedParts& parts, int row, int column) const {
        // cell_rect() counts from the viewport, the recorded places from the widget's corner, so
        // the box is moved by the viewport's position. A text belongs to the box that holds its
        // centre, even if its ends stick out.
        const QRect box = grid->cell_rect(row, column).translated(grid->viewport()->pos());
        QStringList texts;
        for (const auto& [text, place] : parts.texts)
            if (box.contains(place.center().toPoint()))
                texts << text;
        return texts;
    }

    Grid<Due>* grid = nullptr;
};

TEST_F(SqueezedGrids, ANameTooLongToNarrowGoesOnInASecondLineWhereTheRowHoldsTwo) {
    const QFontMetrics letters(grid->cell_font());
    const int name = letters.horizontalAdvance(grid->rows()[0].party);
    // The name would need its letters narrowed to under half their width: broken at the space nearest its
    // middle (the 28th of 54 letters), each half shows whole.
    grid->set_column_widths({name * 45 / 100 + 2 * cell_padding, 100});
    // The row holds two lines of letters. Half the name against 45 hundredths of its width needs
    // narrowing to about nine tenths, little enough for both halves to show whole.
    grid->set_display({.row_height = 2 * letters.height() + 4});
    settle();
    EXPECT_THAT(texts_in(PaintedParts(*grid), 0, 0),
                ElementsAre("SHREE SIDDHIVINAYAK MEDICAL", "AND GENERAL STORES PVT LTD"));
    // A name with no space to break at is cut as before.
    grid->rows()[0].party.remove(' ');
    // The name was changed in place through rows(), so the grid is told to refresh before it is
    // painted again.
    grid->refresh();
    settle();
    const QStringList cut = texts_in(PaintedParts(*grid), 0, 0);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_TRUE(cut[0].endsWith(QChar(0x2026))) << cut[0].toStdString();
}

TEST_F(SqueezedGrids, TheArrowOfTheOrderStandsBesideAHeadingThatFillsItsColumn) {
    const QFontMetrics headings(heading_font(grid->cell_font()));
    // The columns are exactly as wide as their headings and padding, which leaves the arrow no
    // free space to stand in by chance.
    grid->set_column_widths({headings.horizontalAdvance("Name of The Party") + 2 * cell_padding,
                             headings.horizontalAdvance("Amount Outstanding") + 2 * cell_padding});
    for (const int column : {0, 1}) {
        grid->sort_by(SortOrder{column});
        settle();
        const PaintedParts parts(*grid);
        const QRect heading = grid->cell_rect(-1, column).translated(grid->viewport()->pos());
        const auto arrow = std::ranges::find_if(
            parts.shapes, [&](const QRectF& shape) { return heading.contains(shape.center().toPoint()); });
        ASSERT_NE(arrow, parts.shapes.end()) << column;
        for (const auto& [text, place] : parts.texts) {
            if (heading.contains(place.center().toPoint())) {
                EXPECT_FALSE(place.intersects(*arrow)) << text.toStdString();
            }
        }
    }
}

struct FooterUnderGrid : BlankWindow {
    FooterUnderGrid() {
        show([&](Form& form) {
            grid = form.add(new Grid<Due>(
                "grid", {{"Party", &Due::party, Chars{20}}, {"Amount", &Due::amount, Picture{"9,999.99"}}}));
            grid->set_rows({{"Asha", 1200.5_d}});
            auto* footer = form.add(new GridFooter(grid));
            // The numbers are the footer's line and then the grid's column: total and figure stand
            // one above the other under the amounts, count under the names.
            footer->place(total, 0, 1);
            footer->place(figure, 1, 1);
            footer->place(count, 0, 0, Qt::AlignLeft);
        });
    }

    /// Where a widget's box begins and ends across the screen.
    static std::pair<int, int> across(const QWidget* widget) {
        // Grid and labels have different parents, so their edges are compared in screen
        // coordinates. The right edge is one past the last pixel, as in cell() below.
        const QPoint left = widget->mapToGlobal(QPoint(0, 0));
        return {left.x(), left.x() + widget->width()};
    }

    Grid<Due>* grid = nullptr;
    QLabel* total = value_label("lblTotal");
    Figure* figure = new Figure({}, "lblFigure");
    QLabel* count = value_label("lblCount");
};

/// A total under a column ends where the column's figures end, and a count under a name begins where the
/// names begin: within the cells' padding, whether it is a bare label or a figure with margins of its own.
TEST_F(FooterUnderGrid, EachFigureStandsWhereTheTextsOfItsColumnStand) {
    total->setText("1,200.50");
    figure->set({}, "1,200.50");
    count->setText("1 Records");
    settle();
    const auto cell = [&](int column) {
        const QRect box = grid->cell_rect(0, column);
        return std::pair(grid->viewport()->mapToGlobal(box.topLeft()).x() + cell_padding,
                         grid->viewport()->mapToGlobal(box.topLeft()).x() + box.width() - cell_padding);
    };
    EXPECT_EQ(across(total).second, cell(1).second);
    // The figure's own box includes its margins, so the label inside it is measured instead.
    EXPECT_EQ(across(figure->findChild<QLabel*>("lblFigure")).second, cell(1).second);
    EXPECT_EQ(across(count).first, cell(0).first);
}

} // namespace
