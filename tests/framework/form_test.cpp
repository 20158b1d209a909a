#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include "core/failure.h"
#include "framework/box_prompter.h"
#include "framework/fields.h"
#include "session/registry.h"
#include "tests/framework/blank_window.h"

namespace {

using namespace ui;
using testing::ElementsAre;

struct Forms : BlankWindow {
    void show_fields(Escape escape = Escape::PreviousField) {
        show(
            [](Form& form) {
                auto* rows = form.add(new FieldRows);
                rows->add("Name", new TextField("name", 5, Typing::Upper));
                rows->add("Amount", new NumberField("amount", {.digits = 3}));
                rows->beside("", new ChoiceField("side", {{"Dr.", "D"}, {"Cr.", "C"}}))->cycle_on_space();
                rows->add("Method", new OptionField("method", {{"Balance Only"}, {"Bill By Bill"}}));
                rows->add("", new CheckField("tick", "Tick"));
                form.add_buttons<CmdGroup2>();
            },
            escape);
    }
};

TEST_F(Forms, KeysWalkTheChainPastHiddenAndDisabledFields) {
    show_fields();
    QStringList stops;
    for (const char* key : {"Enter", "Down", "Tab", "Enter", "Down", "Up", "Shift+Tab", "Esc"}) {
        press(key);
        stops << focused();
    }
    EXPECT_THAT(stops,
                ElementsAre("amount", "side", "method1", "tick", "cmdSave", "tick", "method1", "side"));

    find("method").hide();
    find("tick").setEnabled(false);
    press("Enter");
    EXPECT_EQ(focused(), "cmdSave");
    EXPECT_FALSE(shows("methodCaption"));
}

TEST_F(Forms, FieldsTakeOnlyWhatTheyMay) {
    show_fields();
    type("abcdefg\n12x345.678\n ");
    EXPECT_EQ(text_of("name"), "ABCDE");
    EXPECT_EQ(find<NumberField>("amount").value(), 123.67_d);
    EXPECT_EQ(find<ChoiceField>("side").value(), "C");

    press("Shift+Tab");
    type("7\n");
    EXPECT_EQ(text_of("amount"), "7.00");
}

TEST_F(Forms, ALengthLimitCutsBetweenWholeCharacters) {
    show_fields();
    auto& name = find<TextField>("name"); // five long
    const QString face = QString::fromUcs4(U"\U0001F600"), note = QString::fromUcs4(U"\U0001D11E");
    // Each of these two takes two places of the limit; a cut may not fall between its halves.
    const struct {
        QString text;
        int cursor;
        QString inserted, kept;
    } cases[] = {
        {"", 0, "abcd" + face, "ABCD"},           {"", 0, "ab" + face + note, "AB" + face},
        {"", 0, face + note + face, face + note}, {"abcd", 1, face, "ABCD"},
        {"abc", 3, note + face, "ABC" + note},
    };
    for (const auto& [text, cursor, inserted, kept] : cases) {
        name.setText(text);
        name.setCursorPosition(cursor);
        name.insert(inserted);
        EXPECT_EQ(name.text(), kept) << inserted.toStdString();
        name.setText(text + inserted);
        EXPECT_EQ(name.text(), kept) << "set";
    }
}

TEST_F(Forms, AnOpenDropDownListTakesItsEntryAndMovesOn) {
    show_fields();
    find<ChoiceField>("side").open_on_entry();
    press("Enter Enter Down Enter");
    EXPECT_EQ(text_of("side"), "Cr.");
    EXPECT_EQ(focused(), "method1");
}

TEST_F(Forms, AlignedRowsStartTheirFieldsTogetherAndEveryBoxSetsItsTextInAlike) {
    show([](Form& form) {
        auto* short_captions = form.add(new FieldRows("Stock To Include"));
        short_captions->add("Godown :", new TextField("godown", 10));
        auto* long_captions = form.add(new FieldRows("Quantities And Values"));
        long_captions->add("Immovable After Days :", new QLineEdit)->setObjectName("days");
        align_captions({short_captions, long_captions});
    });
    const auto text_start = [&](const char* name) {
        const QWidget& box = find(name);
        return box.mapTo(box.window(), box.inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft()).x();
    };
    EXPECT_EQ(text_start("godown"), text_start("days"));
}

TEST_F(Forms, AButtonsAltKeyIsNotLostInAnOpenDropDownList) {
    show_fields();
    bool saved = false;
    find<Button>("cmdSave").on_click([&] { saved = true; });
    find<ChoiceField>("side").open_on_entry();
    press("Enter Enter Down");
    ASSERT_TRUE(QApplication::activePopupWidget());
    press("Alt+S");
    EXPECT_TRUE(saved);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(text_of("side"), "Dr.") << "the entry only highlighted is not taken";
}

TEST_F(Forms, ARefusingCheckHoldsTheFocusAgainstKeysAndClicks) {
    show_fields();
    std::vector<Leave::By> seen;
    bool saved = false;
    find<Button>("cmdSave").on_click([&] { saved = true; });
    form().chain().check(&find("name"), [&](Leave leave) {
        seen.push_back(leave.by);
        return !text_of("name").isEmpty();
    });
    press("Enter Tab Alt+S");
    click("cmdSave");
    EXPECT_THAT(seen, ElementsAre(Leave::Enter, Leave::Tab, Leave::Mouse, Leave::Mouse));
    EXPECT_EQ(focused(), "name");
    EXPECT_FALSE(saved);

    type("a");
    click("cmdSave");
    EXPECT_TRUE(saved);
}

TEST_F(Forms, EscStepsBackAndAgainAtOnceLeavesAFieldThatRefusesIt) {
    show_fields();
    int refusals = 0;
    form().chain().check(&find("amount"), [&](Leave) {
        ++refusals;
        return false;
    });
    press("Enter Esc");
    EXPECT_EQ(focused(), "amount");
    press("Left Esc");
    EXPECT_EQ(focused(), "amount") << "the second Esc came after another key";
    EXPECT_EQ(refusals, 2);
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(Forms, AFailingActionIsShownAndTheEntryStays) {
    show_fields();
    find<Button>("cmdSave").on_click([] { throw Failure("Server has gone"); });
    type("asha");
    press("Alt+S");
    EXPECT_THAT(prompter.messages(), ElementsAre("Server has gone"));
    EXPECT_EQ(text_of("name"), "ASHA");
}

TEST_F(Forms, AClickThatLandsWhileTheButtonsActionRunsIsIgnored) {
    show_fields();
    int saves = 0;
    find<Button>("cmdSave").on_click([&] {
        // The wait window of a long save keeps the screen painted, while the click of an Alt letter lands.
        if (++saves == 1)
            find<Button>("cmdSave").animateClick();
        QTest::qWait(300);
    });
    press("Alt+S");
    QTest::qWait(300);
    EXPECT_EQ(saves, 1);
    press("Alt+S");
    EXPECT_EQ(saves, 2);
}

TEST_F(Forms, EscOnSaveDoesNothingAndOnBackGoesBack) {
    show_fields(Escape::Back);
    int backs = 0;
    find<Button>("cmdBack").on_click([&] { ++backs; });
    find("cmdSave").setFocus();
    press("Esc");
    EXPECT_EQ(backs, 0);
    press("Tab Esc");
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(window());
}

TEST_F(Forms, AFormKeepsTheFunctionKeysButForTheCalculator) {
    show_fields();
    QStringList ran;
    for (const char* key : {"F5", "F10", "F12"})
        new QShortcut(QKeySequence(key), window()->window(),
                      [&ran, key] { ran << QString("global ") + key; });
    HotKey* tile = form().add_hot_key(Qt::Key_F5, "Summary", [&] { ran << "tile"; });
    form().hot_keys().fold();
    press("F5 F10 F12");
    tile->hide();
    press("F5");
    EXPECT_THAT(ran, ElementsAre("tile", "global F10"));
}

TEST_F(Forms, ATileClickThatLandsOnceTheWindowHasEndedOrWhileItsActionRunsIsIgnored) {
    show_fields();
    int runs = 0;
    HotKey* tile = nullptr;
    tile = form().add_hot_key(Qt::Key_F5, "Summary", [&] {
        if (++runs == 1)
            tile->click();
    });
    tile->click();
    EXPECT_EQ(runs, 1);
    const QPointer<HotKey> still_there = tile;
    window()->exit();
    ASSERT_TRUE(still_there) << "it goes once the running key is over";
    tile->click();
    EXPECT_EQ(runs, 1);
}

TEST_F(Forms, FoldedTilesComeOutUnderThePointerAndStayAMoment) {
    show_fields();
    form().add_hot_key(Qt::Key_F5, "Summary", {});
    form().hot_keys().fold();
    settle();
    EXPECT_FALSE(shows("hotF5"));
    QEnterEvent enter({}, {}, {});
    QEvent leave(QEvent::Leave);
    for (QEvent* event : {static_cast<QEvent*>(&enter), &leave}) {
        QCoreApplication::sendEvent(&form().hot_keys(), event);
        EXPECT_TRUE(shows("hotF5") && !shows("cmdHotkey"));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shows("hotF5") && shows("cmdHotkey"); }, 10'000));
}

TEST_F(Forms, ACardIsDraggedByItsTitle) {
    show_fields();
    const QPoint before = form().pos();
    QWidget* title = &find("lblTitle");
    QTest::mousePress(title, Qt::LeftButton, {}, {10, 5});
    QTest::mouseMove(title, {50, 35});
    QTest::mouseRelease(title, Qt::LeftButton, {}, {10, 5});
    settle();
    EXPECT_EQ(form().pos() - before, QPoint(40, 30));
}

TEST_F(Forms, SubFormsGiveBackTheFocusAndTheLastOneEndsTheWindow) {
    show_fields(Escape::Back);
    Form* list = window()->add_form({"frmList", "List"});
    list->add(new TextField("search", 10));
    press("Enter");
    for (const auto opening : {&Window::open_over, &Window::show_form}) {
        (window()->*opening)(list);
        EXPECT_EQ(focused(), "search");
        EXPECT_EQ(shows("name"), opening == &Window::open_over);
        press("Esc");
        EXPECT_EQ(focused(), "amount");
    }
    press("Esc");
    EXPECT_FALSE(window());
    EXPECT_TRUE(session.registry().is_empty());
}

TEST_F(Forms, AnEndingWindowBringsItsCallerForward) {
    show_fields();
    press("Enter");
    Window* caller = window();
    int activations = 0;
    form().on_activate([&] { ++activations; });
    show([](Form&) {}, Escape::Back, {"DOC_ENT"});
    show([](Form&) {}, Escape::Back, {.code = "GRUP_ENT", .called_by = caller->name() + ".frmFirst"});
    press("Esc");
    EXPECT_EQ(window(), caller);
    EXPECT_EQ(focused(), "amount");
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(session.registry().rows().size(), 2);
}

TEST_F(Forms, AModalWindowHoldsTheKeysOverTheWorkspaceAndOthersOpenBeneathIt) {
    show_fields();
    Window* beneath = window();
    screens.set_stand_in([](const dispatch::Opening& opening) {
        auto made = std::make_unique<Window>(opening, WindowOptions{.modal = true});
        made->add_form({.name = "frmModal", .title = "Modal", .escape = Escape::Back})
            ->add(new TextField("code", 5, Typing::Upper));
        show_window(std::move(made));
    });
    open("MAIN_COLOR");
    Window* modal = window();
    ASSERT_NE(modal, beneath);
    EXPECT_EQ(QApplication::activeModalWidget(), modal);
    EXPECT_EQ(modal->geometry(), QRect(beneath->mapToGlobal(QPoint()), beneath->size()));
    type("ab");
    EXPECT_EQ(text_of("code"), "AB");

    // A window opened meanwhile waits under it and comes forward when it ends.
    show([](Form& form) { form.add(new TextField("other", 5)); }, Escape::Back, {"DOC_ENT"});
    EXPECT_EQ(window(), modal);
    EXPECT_EQ(focused(), "code");
    press("Esc");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(focused(), "other");
    EXPECT_EQ(session.registry().rows().size(), 2);
}

TEST_F(Forms, StoredColoursAreRedFirstAndReachTheFocusedField) {
    company.db().exec("UPDATE back_color SET input_other = 10 + 256 * 20 + 65536 * 30");
    reload();
    show_fields();
    EXPECT_EQ(find("name").palette().color(QPalette::Base), QColor(10, 20, 30));
    press("Enter");
    EXPECT_EQ(find("name").palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(int2rgb(255 + 256 * 5), "(255,005,000)");
}

TEST_F(Forms, ButtonModeZeroHasItsOwnColoursAndWhitenessDerivesTheSecond) {
    company.db().exec("UPDATE ask_field SET cmd_grad_mode = 0, cmd_whiteness = 40, cmd_height = 32");
    reload();
    show_fields();
    EXPECT_EQ(theme().buttons.second, QColor(140, 102, 179));
    EXPECT_EQ(find("cmdSave").height(), 32);
    EXPECT_EQ(change_colors({200, 100, 0}, -30), QColor(140, 70, 0));
}

TEST_F(Forms, BoxesAnswerByKeyAndGiveTheFocusBack) {
    show_fields();
    BoxPrompter boxes;
    const Message question{.text = "DELETE", .buttons = Buttons::yes_no, .default_answer = Answer::no};
    const std::pair<const char*, Answer> cases[] = {
        {"Enter", Answer::no}, {"Y", Answer::yes}, {"Shift+Tab Enter", Answer::yes}, {"Esc", Answer::no}};
    for (const auto& [keys, answer] : cases) {
        on_dialog([this, keys = keys] { press(keys); });
        EXPECT_EQ(boxes.show(question), answer) << keys;
        EXPECT_EQ(focused(), "name");
    }
    on_dialog([&] { EXPECT_TRUE(QTest::qWaitFor([&] { return !shows("frmMsgBox"); })); });
    boxes.show({.text = "Saved", .timeout = std::chrono::milliseconds(20)});
    on_dialog([&] { type("new\n"); });
    EXPECT_EQ(boxes.input({"Name", "Title", "old"}), "new");
}

TEST_F(Forms, AWindowClosedInsideALoopOfItsOwnCheckLastsUntilTheCheckIsOver) {
    show_fields();
    const QPointer<Window> screen = window();
    auto* name = &find<TextField>("name");
    std::vector<bool> lasted;
    form().chain().check(name, [&](Leave) {
        // The check's message runs a loop of its own, inside which the window is closed.
        BoxPrompter().show({.text = "Name Not Found"});
        lasted.push_back(!screen.isNull());
        // As a date box does when its own message is over.
        name->setCursorPosition(0);
        return false;
    });
    on_dialog([&] {
        screen->exit();
        QTest::qWait(50);
        press("Enter");
    });
    type("asha\n");
    settle();
    EXPECT_THAT(lasted, ElementsAre(true));
    EXPECT_FALSE(screen) << "it goes once the check is over";
    EXPECT_TRUE(session.registry().is_empty());
}

TEST_F(Forms, NoClickOrKeyReachesAFormWhileADialogOverItRuns) {
    show_fields();
    int saves = 0, tiles = 0;
    find<Button>("cmdSave").on_click([&] { ++saves; });
    HotKey* tile = form().add_hot_key(Qt::Key_F5, "Summary", [&] { ++tiles; });
    QWidget* name = &find("name");
    on_dialog([&] {
        // As the click of an Alt letter pressed just before the dialog lands in its loop.
        find<Button>("cmdSave").click();
        tile->click();
        QTest::keyClick(name, Qt::Key_F5);
        QTest::keyClicks(name, "x");
        press("Enter");
    });
    BoxPrompter().show({.text = "Saved"});
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(tiles, 0);
    EXPECT_EQ(text_of("name"), "");

    press("F5 Alt+S");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(tiles, 1);
}

TEST_F(Forms, AClickBesideAPopUpWhileADialogOverItRunsLeavesThePopUpOpen) {
    show_fields();
    Form* pop_up = window()->add_form({.name = "frmPopUp", .title = "Pop-up"});
    pop_up->add(new TextField("note", 5));
    pop_up->dismiss_on_click_outside();
    window()->open_over(pop_up);
    ASSERT_TRUE(shows("frmPopUp"));
    on_dialog([&] {
        // As a click on the window beside the pop-up that lands while the box is open.
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(2, 2));
        press("Enter");
    });
    BoxPrompter().show({.text = "Saved"});
    EXPECT_TRUE(shows("frmPopUp"));

    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(shows("frmPopUp")) << "the user's own click beside it closes it";
}

TEST_F(Forms, ANoticeGoesWithTheNextKeyWhichStillArrives) {
    show_fields();
    BoxPrompter boxes;
    boxes.notice("[B] Side");
    EXPECT_TRUE(shows("waitWindow"));
    type("a");
    EXPECT_FALSE(shows("waitWindow"));
    EXPECT_EQ(text_of("name"), "A");
}

TEST_F(Forms, AWaitTakesTheNextRealKeyAndEndsWithItsNotice) {
    show_fields();
    BoxPrompter boxes;
    QTimer::singleShot(200, [&] { QTest::keyClick(&find("name"), 'Y', Qt::ShiftModifier); });
    EXPECT_EQ(boxes.wait_for_key("Sure ?"), "Y");
    EXPECT_EQ(text_of("name"), "");

    QTimer::singleShot(200, [&] { boxes.clear_notice(); });
    EXPECT_EQ(boxes.wait_for_key("Sure ?"), "");
}

/// A box of 300 lines, far taller than the screen: the box stays whole on the screen, and its
/// text scrolls within it by its keys down to the last line.
TEST_F(Forms, ABoxTallerThanTheScreenStaysOnItAndScrollsToItsLastLine) {
    show_fields();
    QStringList lines;
    for (int n = 1; n <= 300; ++n)
        lines << "ITEM " + QString::number(n) + " Not Tagged";
    on_dialog([&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        const QRect screen = box->screen()->availableGeometry(), frame = box->frameGeometry();
        EXPECT_GE(frame.top(), screen.top());
        EXPECT_LE(frame.bottom(), screen.bottom()) << frame.height() << " of " << screen.height();
        auto* text = box->findChild<QLabel*>("lblText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), lines.join('\n'));
        auto* area = box->findChild<QScrollArea*>("lblTextArea");
        ASSERT_NE(area, nullptr);
        // The button keeps the keyboard, and End brings the last line into view.
        EXPECT_EQ(focused(), "cmdOk");
        press("End");
        const QRect seen(QPoint(0, area->verticalScrollBar()->value()), area->viewport()->size());
        EXPECT_TRUE(seen.contains(0, text->height() - 1));
        EXPECT_GE(text->height(), 300 * text->fontMetrics().lineSpacing());
        press("Enter");
    });
    BoxPrompter().show({.text = lines.join('\n'), .icon = Icon::stop});
}

} // namespace
