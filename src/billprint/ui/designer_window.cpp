/*
 * Edits one bill format on eight tabbed pages: grids for its portions, controls for its settings,
 * and grids for its ruled lines. The path of the data is a circle around `design_`: load() fills
 * it, show_design() spreads it over the controls, take_pages() collects the controls again, and
 * saving or copying works on the result. The setting controls are built from the table of setting
 * keys and filed by key, and the same table drives showing and collecting them. `state_` decides
 * which buttons and lists are visible. The pages have to be built before the first design is
 * shown, since showing looks up controls that building creates.
 */
#include "billprint/designer/design.h"
#include "billprint/ui/designer_screens.h"
#include "billprint/ui/portion_columns.h"
#include "core/failure.h"
#include "core/text.h"
#include "dispatch/screens.h"
#include "framework/buttons.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/window.h"
#include "platform/files.h"
#include "session/prompter.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

#include <QBoxLayout>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

#include <array>

namespace billprint::ui {

namespace {

using designer::Design;
using designer::FormatType;
using designer::Source;
using format::LineList;
using format::SettingKey;
using format::SettingPage;

constexpr ::ui::ButtonKind cmdnew{"CmdNew", "&New", "new", "Start a format from a ready-made one"};
constexpr ::ui::ButtonKind cmdedit{"CmdEdit", "&Edit", "edit", "Open a saved format"};
constexpr ::ui::ButtonKind cmdexit{"CmdExit", "E&xit", "exit"};
constexpr ::ui::ButtonKind cmdsave{"CMDSAVE", "&Save", "save", "Save Entry"};
constexpr ::ui::ButtonKind cmdsaveas{"CmdSaveAs", "Save &As", "save", "Save Entry"};
constexpr ::ui::ButtonKind cmddelete{"CmdDelete", "&Delete", "delete"};
constexpr ::ui::ButtonKind cmdscript{"cmdScript", "Scr&ipt", "export", "Create Script for the format"};
constexpr ::ui::ButtonKind cmdback{"CMDBACK", "&Back", "back"};

/// A format's name in one of the lists.
struct Listed {
    QString name;
};

// The heading is empty because the label "Select A Format" beside the list already says what it
// holds.
const ::ui::Columns<Listed> listed_columns{{"", &Listed::name, ::ui::Chars{25}}};

/// The state of the window, which decides what it shows.
enum class State { Start, Choosing, Editing };

/// The grid of one portion.
struct PortionPage {
    char portion;
    ::ui::Grid<Row>* grid;
};

/// A line of the "Line&Box" page.
struct LineRow {
    // The label "#1" to "#10" is made for the screen alone; take_lines() carries just the line
    // back.
    QString label;
    format::RuledLine line;
};

// Works on one format at a time, of the type given at the opening. Between load() and take_pages()
// the controls may be newer than `design_`, so whatever writes the design has to call take_pages()
// first, as save() and make_gst_copy() do.
class DesignerWindow : public ::ui::Window {
public:
    // The type comes from the first letter of the opening's argument and stays fixed for the life
    // of the window. `pages_` is created before lay_top(), which puts it into the layout, and the
    // pages are added after that.
    explicit DesignerWindow(const dispatch::Opening& opening)
        : Window(opening), type_(catalog::format_type_of(first_letter(opening.argument(0).text()))) {
        form_ = add_form({"frmbillformat", "Bill Printing Format", ::ui::Look::Other, ::ui::Extent::Full});
        pages_ = new QTabWidget;
        pages_->setObjectName("pgfFormat");
        pages_->setFocusPolicy(Qt::NoFocus);
        lay_top();
        // The order of these calls is the order of the tabs, and it also fills
        // `pages_of_portions_` as U, M, L, H, V. pick() counts on entry 0 being the upper part and
        // item_line_width() on entry 1 being the item table.
        portion_page('U', "Upper Part", "grdUpperformat");
        portion_page('M', "Middle Part", "GrdLowerFormat");
        portion_page('L', "Lower Part", "grdLastformat");
        settings_page(SettingPage::Others, "Others");
        portion_page('H', "Header", "GrdHeaderFormat");
        settings_page(SettingPage::Other2, "Other#2");
        portion_page('V', "Page Header", "grdPageHeader");
        line_page();
        // Choosing a portion's page puts it on its first printed row, the page header apart.
        QObject::connect(pages_, &QTabWidget::currentChanged, pages_, [this](int index) {
            for (PortionPage& page : pages_of_portions_)
                if (page.portion != 'V' && pages_->widget(index)->isAncestorOf(page.grid))
                    page.grid->select([](const Row& row) { return format::is_yes(row.print_it); });
        });
        add_buttons();
        form_->bind(QKeySequence("Ctrl+G"), [this] { make_gst_copy(); });
        form_->bind(
            QKeySequence("Ctrl+PgDown"), [this] { turn_page(1); }, [this] { return pages_->isEnabled(); });
        form_->bind(
            QKeySequence("Ctrl+PgUp"), [this] { turn_page(-1); }, [this] { return pages_->isEnabled(); });
        // In the editing state this does nothing, so a format being edited is not left this way;
        // the Back button calls go_back() directly.
        form_->on_back([this] {
            if (state_ == State::Start)
                exit();
            else if (state_ == State::Choosing)
                go_back();
        });
        // The last format is loaded before the state is set, so the window opens in the start
        // state with that format visible behind its three buttons.
        open_time_load();
        show_state(State::Start);
    }

private:
    // An empty argument gives a blank. A character outside Latin-1 gives the null character, as
    // QChar::toLatin1() defines it.
    static char first_letter(const QString& text) { return text.isEmpty() ? ' ' : text.at(0).toLatin1(); }

    // ---- the top row, the lists and the buttons ----

    /// The label and the name stand above the pages; a list of formats drops over them from beside the label.
    void lay_top() {
        // Row 0 holds the label and the name, row 1 the pages across three columns. The two lists
        // are placed into cells that the pages also cover, which is why their stacking matters.
        auto* body = new QWidget;
        auto* grid = new QGridLayout(body);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(6);
        select_label_ = new QLabel("Select A Format : ");
        select_label_->setObjectName("Label1");
        name_label_ = new QLabel;
        name_label_->setObjectName("LblFormatName");
        QFont bold = name_label_->font();
        bold.setBold(true);
        name_label_->setFont(bold);
        grid->addWidget(select_label_, 0, 0);
        grid->addWidget(name_label_, 0, 1);
        grid->addWidget(pages_, 1, 0, 1, 3);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(1, 1);
        // The pages stay in their place whether the label and the name are shown or not.
        grid->setRowMinimumHeight(0, select_label_->sizeHint().height());
        for (auto* list : {saved_, predefined_}) {
            list->look_like_list();
            // Both lists share one handler, and the list that was activated tells whether the name
            // is a saved or a predefined format.
            list->on_activate([this, list](const Listed& picked) {
                pick(picked.name, list == saved_ ? Source::Saved : Source::Predefined);
            });
            // The space bar picks as Enter does.
            form_->bind(
                Qt::Key_Space,
                [this, list] {
                    // The name is passed from a copy of the row that lives until pick() returns,
                    // so loading the design does not depend on the row in the grid.
                    if (const Listed* picked = list->current())
                        pick(Listed(*picked).name, list == saved_ ? Source::Saved : Source::Predefined);
                },
                [list] { return list->hasFocus(); });
            // A name holds 25 characters; the list is as wide as that.
            list->setFixedWidth(list->fontMetrics().horizontalAdvance(QString(30, 'M')));
            // The list spans both rows from column 1 and so overlaps the pages. Without raise()
            // the pages could cover it.
            grid->addWidget(list, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignLeft);
            list->raise();
        }
        form_->add(body, 1);
    }

    void add_buttons() {
        // show_state() goes by these indexes: 0 to 2 are the buttons of the start state, 3 to 7
        // those of the other two. A button inserted here shifts both ranges.
        buttons_[0] = form_->add_button(cmdnew, [this] { offer(Source::Predefined); });
        buttons_[1] = form_->add_button(cmdedit, [this] { offer(Source::Saved); });
        buttons_[2] = form_->add_button(cmdexit, [this] { exit(); });
        buttons_[3] = form_->add_button(cmdsave, [this] { save(false); });
        buttons_[4] = form_->add_button(cmdsaveas, [this] { save(true); });
        buttons_[5] = form_->add_button(cmddelete, [this] { delete_format(); });
        buttons_[6] = form_->add_button(cmdscript, [this] { script(); });
        buttons_[7] = form_->add_button(cmdback, [this] { go_back(); });
    }

    void show_state(State state) {
        // Everything that depends on the state is set here, so a change of state goes through this
        // method rather than through `state_` alone.
        state_ = state;
        const bool start = state == State::Start;
        for (int index = 0; index < 3; ++index)
            buttons_[index]->setVisible(start);
        for (int index = 3; index < 8; ++index)
            buttons_[index]->setVisible(!start);
        select_label_->setVisible(!start);
        name_label_->setVisible(state == State::Editing);
        // The lists are hidden here, but showing one is left to offer(), which knows which of the
        // two was asked for.
        if (state != State::Choosing) {
            saved_->hide();
            predefined_->hide();
        }
        if (state == State::Editing)
            pages_->setEnabled(true);
    }

    // Fills one list with the names of the window's type and opens it. With no names it returns
    // before the state changes, so the user stays where the request was made.
    void offer(Source source) {
        auto* list = source == Source::Saved ? saved_ : predefined_;
        std::vector<Listed> names;
        for (const QString& name : designer::format_names(session().db(), source, type_))
            names.push_back({name});
        if (names.empty())
            return;
        // The list shows every name, as far as the pages below leave room.
        list->set_lines_wanted(std::min(static_cast<int>(names.size()), 16));
        list->set_rows(std::move(names));
        // The list is shown before it takes the focus, since a hidden widget cannot hold the
        // keyboard.
        show_state(State::Choosing);
        list->show();
        list->set_current_line(0);
        list->setFocus();
    }

    void go_back() {
        // Changes just what is visible. The loaded design and the contents of the pages stay until
        // the next load() replaces them.
        if (saved_->isVisible() || predefined_->isVisible() || state_ != State::Start)
            show_state(State::Start);
        buttons_[0]->setFocus();
    }

    bool list_shown() const { return saved_->isVisible(); }

    /// Shows the next or the previous page and puts the keyboard on its first field.
    void turn_page(int by) {
        // Adding the count keeps the dividend from going negative. With eight pages, one step back
        // from page 0 gives (0 - 1 + 8) % 8 = 7, the last page, and one step on from 7 gives 0.
        const int count = pages_->count();
        pages_->setCurrentIndex((pages_->currentIndex() + by + count) % count);
        QWidget* page = pages_->currentWidget();
        for (PortionPage& portion : pages_of_portions_)
            if (page->isAncestorOf(portion.grid)) {
                // Changing the page already selects the first printed row on the portions other
                // than the page header. Selecting here as well gives the page header the same
                // start when it is reached by the keys.
                portion.grid->select([](const Row& row) { return format::is_yes(row.print_it); });
                portion.grid->setFocus();
                return;
            }
        // A page without a portion grid has no fixed first field, so its children are searched.
        // isVisibleTo(page) passes over those that are hidden themselves, and the disabled ones
        // are left out as well.
        for (QWidget* child : page->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus && child->isEnabled() && child->isVisibleTo(page)) {
                child->setFocus();
                return;
            }
    }

    // ---- loading ----

    void open_time_load() {
        // Fills the pages with the format that designer::last_format_name() gives, for looking at.
        // With no such name the pages keep the empty state in which they were built.
        const QString name = designer::last_format_name(session().db());
        if (name.isEmpty())
            return;
        load(name, Source::Saved);
        // Nothing has been picked yet, so there is no current format for Save, Delete or the GST copy to act
        // on.
        design_.name.clear();
        // The pages are enabled again when show_state() enters the editing state. The two
        // page-turning keys test the same flag, so they do nothing until then.
        pages_->setEnabled(false);
    }

    void pick(const QString& name, Source source) {
        session().prompter().notice(name);
        load(name, source);
        // The label takes the name that was picked from the list, and it becomes visible with the
        // editing state set next.
        name_label_->setText(name);
        show_state(State::Editing);
        // Tab 0 and the first entry of `pages_of_portions_` are both the upper part, so the focus
        // lands in the grid that has just been brought to the front.
        pages_->setCurrentIndex(0);
        pages_of_portions_[0].grid->setFocus();
    }

    void load(const QString& name, Source source) {
        // Replaces the whole design, so typing not yet collected by take_pages() is lost with it.
        // The business's GST number goes along with the request.
        design_ = designer::load_design(session().db(), name, source, type_, session().context().inf.gstn);
        show_design();
    }

    void show_design() {
        for (PortionPage& page : pages_of_portions_) {
            page.grid->set_rows(design_.portion(page.portion));
            // The filter reads `design_` through `this`, so it judges by the design as it stands
            // when it runs. The portion letter is copied because the loop's reference does not
            // outlive the loop.
            page.grid->set_filter([this, portion = page.portion](const Row& row) {
                return designer::shown(design_, portion, row);
            });
            page.grid->select([](const Row& row) { return format::is_yes(row.print_it); });
        }
        show_settings();
        show_lines();
        // Comes after show_settings(), which sets the choice between text and page printing that
        // decides which columns are shown.
        show_print_mode();
    }

    /// Puts what the pages hold back into the design.
    void take_pages() {
        // The reverse of show_design(). An open cell is closed before the rows are read; otherwise
        // the text being typed would be missing from the design.
        for (PortionPage& page : pages_of_portions_) {
            page.grid->finish_edit();
            design_.portion(page.portion) = page.grid->rows();
        }
        take_settings();
        take_lines();
    }

    /// Shows the keys that a save or a copy gave the rows, keeping the user's place.
    void show_keys() {
        for (PortionPage& page : pages_of_portions_) {
            // The line is noted before the rows are replaced and set again afterwards. A negative
            // line, meaning none, becomes the first.
            const int line = page.grid->current_line();
            page.grid->rows() = design_.portion(page.portion);
            page.grid->refresh();
            page.grid->set_current_line(std::max(line, 0));
        }
    }

    // ---- the portion pages ----

    void portion_page(char portion, const QString& caption, const QString& grid_name) {
        // Builds one grid from portion_columns(). A column has the same index in the grid as in
        // that table, and the editors, the space bar, the colour key and show_print_mode() all use
        // the index for both, so the grid may neither skip nor reorder columns.
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        const auto& columns = portion_columns(portion);
        ::ui::Columns<Row> shown;
        for (const PortionColumn& column : columns) {
            // Member and entry are copied out so that the callback can hold them by value after
            // the loop has moved on.
            const Member member = column.member;
            const Entry entry = column.entry;
            ::ui::Column<Row> grid_column(column.heading, [this, member, entry](const Row& row) {
                // A link is stored as the name of a field but shown as that field's caption, so
                // this column cannot use the plain text of the member.
                if (entry == Entry::Below)
                    return below_caption(row);
                return member_text(row, member);
            });
            grid_column.chars = column.width;
            // The two long headings of the lower part are told again when the mouse rests on them.
            if (portion == 'L' && (column.member == Member::pwfoth || column.member == Member::notprnself))
                grid_column.heading_tip = column.heading;
            // A font's name is told whole in the narrow column that the pages give it.
            if (entry == Entry::Font)
                grid_column.flags |= ::ui::Squeezed;
            // A number's picture stands to the right, as the number does, and is never cut short.
            if (entry == Entry::Number || entry == Entry::Colour || entry == Entry::SubOrder ||
                member == Member::format_fld)
                grid_column.flags |= ::ui::AlignRight;
            shown.push_back(std::move(grid_column));
        }
        auto* grid = new ::ui::Grid<Row>(grid_name, std::move(shown));
        // The field's name stays in view while its settings scroll sideways.
        grid->set_frozen_columns(1);
        // The print text of the upper part and the page header shows in bold on a bold row.
        const int print_text = portion == 'U' || portion == 'V' ? 8 : -1;
        // Column 0 is bright red for a row that is printed and dark for one that is not. For the
        // other portions `print_text` is -1, which equals no column index, so none of their cells
        // turns bold.
        grid->style_cells([print_text](const Row& row, int column) {
            ::ui::RowStyle style;
            if (column == 0)
                style.fore = format::is_yes(row.print_it) ? QColor(255, 0, 0) : QColor(64, 0, 0);
            style.bold = column == print_text && format::is_yes(row.bold);
            return style;
        });
        layout->addWidget(grid, 1);
        // Editors are added per column after the grid exists; take_typing() gives the read-only
        // ones none.
        for (std::size_t index = 0; index < columns.size(); ++index)
            take_typing(*grid, portion, static_cast<int>(index), columns[index]);
        // True tells the grid that the click on the heading was dealt with. That holds for a font
        // heading of the item table or the header portion; other headings return false.
        grid->on_heading([this, grid, portion](int column) {
            if (portion_columns(portion)[static_cast<size_t>(column)].entry != Entry::Font ||
                (portion != 'M' && portion != 'H'))
                return false;
            one_font_for_all(*grid);
            return true;
        });
        if (portion == 'M' || portion == 'H')
            layout->addWidget(width_tools(*grid, portion));
        pages_->addTab(page, caption);
        pages_of_portions_.push_back({portion, grid});
        // The condition leaves the space bar alone while a cell is open, so that blanks can be
        // typed into texts.
        form_->bind(
            Qt::Key_Space, [this, grid, portion] { step_value(*grid, portion); },
            [grid] { return grid->hasFocus() && !grid->is_editing(); });
        form_->bind(
            QKeySequence("Shift+C"), [this, grid, portion] { pick_colour(*grid, portion); },
            [grid, portion] {
                // The column is tested for being 0 or more before it is used as an index. A
                // negative value cast to size_t would become a huge index. pick_colour() relies on
                // this condition and does not test again.
                return grid->hasFocus() && !grid->is_editing() && grid->typing_column() >= 0 &&
                       portion_columns(portion)[static_cast<size_t>(grid->typing_column())].entry ==
                           Entry::Colour;
            });
    }

    QString below_caption(const Row& row) const {
        // The captions are filed under trimmed upper-case names, so the stored link is brought to
        // the same form first. A link without a caption shows as an empty cell.
        const auto found = design_.below_captions.find(row.below_fld.trimmed().toUpper());
        return found == design_.below_captions.end() ? QString() : found->second;
    }

    /// The digits that a number cell takes: a colour's eight, the lower part's blank lines one.
    static int digits_of(char portion, const PortionColumn& column) {
        if (column.entry == Entry::Colour)
            return 8;
        // Examples: blank lines in the lower part take a single digit, the same member in another
        // portion takes four.
        return portion == 'L' && column.member == Member::blank_line ? 1 : 4;
    }

    /// The caption of a lower row's link as the list of this format's item columns offers it; empty when the
    /// list lacks it, so that leaving the cell as it stands takes the link away.
    QString listed_below_caption(const Row& row) const {
        const QString caption = below_caption(row);
        const bool listed = std::any_of(design_.below_columns.begin(), design_.below_columns.end(),
                                        [&](const designer::Named& named) {
                                            return named.caption.compare(caption, Qt::CaseInsensitive) == 0;
                                        });
        // Differs from below_caption() when the linked field has a caption but is not among the
        // columns offered: the cell shows the caption, while its editor opens empty.
        return listed ? caption : QString();
    }

    /// The characters that a text cell takes: no more than its column of the table holds.
    static int length_of(const PortionColumn& column) {
        // The limit of four digits is tested first, because it follows from the kind of entry and
        // not from the member.
        if (column.entry == Entry::Digits4)
            return 4;
        switch (column.member) {
        case Member::format_fld: return 30;
        case Member::font_name:
        case Member::below_fld: return 50;
        default: return 60;
        }
    }

    // Gives a column its editor and two callbacks. The first fills the field and returns false to
    // keep the cell closed; the second hands the text to store() and returns its verdict. The grid
    // is captured by reference, so it has to live as long as its editors.
    void take_typing(::ui::Grid<Row>& grid, char portion, int index, const PortionColumn& column) {
        if (column.entry == Entry::ReadOnly)
            return;
        // Numbers and texts get different fields, but both are read through text(), so store()
        // receives a string in either case.
        auto* field =
            column.entry == Entry::Number || column.entry == Entry::Colour || column.entry == Entry::SubOrder
                ? new ::ui::NumberField(QString("txt%1%2").arg(portion).arg(index),
                                        {.digits = digits_of(portion, column), .places = 0})
                : new ::ui::TextField(QString("txt%1%2").arg(portion).arg(index), length_of(column));
        const Member member = column.member;
        const Entry entry = column.entry;
        const auto load = [this, field, member, entry, &grid](const Row& row) {
            // A link can be set on rows of type '2' and no others. step_value() makes the same
            // test for the space bar, and the two have to agree.
            if (entry == Entry::Below && row.fld_type != '2')
                return false;
            // A font chosen in the dialog fills the cell; after a cancelled one a name may be typed.
            if (entry == Entry::Font && choose_font(grid, row))
                return false;
            field->setText(entry == Entry::Below ? listed_below_caption(row) : member_text(row, member));
            return true;
        };
        grid.edit_column(index, field, load, [this, field, member, entry, portion, &grid](Row& row) {
            return store(grid, portion, row, member, entry, field->text());
        });
    }

    // Checks the typed text by the kind of its column and writes it into the row; false refuses it
    // and leaves the member unchanged. The branches are tried in order: fixed lists, the
    // sub-order, single letters, digits, links, and last the free texts. Width and order are
    // adjusted afterwards, once the value is in the row.
    bool store(::ui::Grid<Row>& grid, char portion, Row& row, Member member, Entry entry,
               const QString& text) {
        const QString value = text.trimmed();
        const QStringList values = list_values(entry);
        // An empty text skips this branch and is stored by a later one, so a column with a fixed
        // list can also be emptied.
        if (!values.isEmpty() && !value.isEmpty()) {
            // Values match whole in either case. For a DosFont entry a matching first letter is
            // enough, and the first value of the list that begins with it is taken.
            const auto found = std::find_if(values.begin(), values.end(), [&](const QString& known) {
                return known.compare(value, Qt::CaseInsensitive) == 0 ||
                       (entry == Entry::DosFont && known.front() == value.front().toUpper());
            });
            if (found == values.end())
                return false;
            // Stores the spelling of the list, not the one typed, so step_value() can find the
            // value again by exact comparison.
            set_member(row, member, *found);
        } else if (entry == Entry::SubOrder) {
            // A text without a number counts as 0 and passes; 0, 1 and 2 are accepted, while 3
            // brings the notice and is refused.
            const int number = format::whole_number(value);
            if (number < 0 || number > 2) {
                session().prompter().notice("Not A Valid Value");
                return false;
            }
            set_member(row, member, value);
        } else if (const QString letters = letters_of(entry); !letters.isEmpty()) {
            // One of the column's letters, in either case, or blank.
            if (!value.isEmpty() && (value.size() > 1 || !letters.contains(value.front().toUpper())))
                return false;
            set_member(row, member, value);
        } else if (entry == Entry::Digits4) {
            if (!std::all_of(value.begin(), value.end(), [](QChar letter) { return letter.isDigit(); }))
                return false;
            set_member(row, member, value);
        } else if (entry == Entry::Below) {
            // The link names the stored item column of this format that bears the caption chosen.
            const auto found = std::find_if(design_.below_columns.begin(), design_.below_columns.end(),
                                            [&](const designer::Named& named) {
                                                return named.caption.compare(value, Qt::CaseInsensitive) == 0;
                                            });
            // Only a caption of the list is taken; an empty cell takes the link away.
            if (found == design_.below_columns.end() && !value.isEmpty())
                return false;
            // What is stored is the field's name, while the user typed its caption.
            row.below_fld = found == design_.below_columns.end() ? QString() : found->name;
        } else {
            // Free text is stored as typed rather than trimmed, so blanks at its start or end are
            // passed on.
            set_member(row, member, text);
        }
        // Clearing the graphic width of an item column asks for a computed one: letter width times
        // the column's characters, one more, and the leading spaces. With a letter 7 pixels wide,
        // 10 characters and 2 leading spaces that is 7 * (10 + 1 + 2) = 91. A row without a font
        // size keeps the 0.
        if (portion == 'M' && member == Member::gwid && row.gwid == 0 && row.font_size != 0)
            row.gwid = letter_width(row) * (column_width(row) + 1 + row.lead_spc);
        // These members decide the order of the rows. This step comes last because sorting may put
        // another row in the place that `row` refers to.
        if (member == Member::prn_order || member == Member::sub_order || member == Member::text_align)
            reorder(grid, portion, row);
        return true;
    }

    /// Keeps the grid in its order after a row's place changed.
    void reorder(::ui::Grid<Row>& grid, char portion, const Row& changed) {
        // `changed` may be one of the rows about to be sorted and would then refer to a different
        // one afterwards. The copy is what the selection below compares with.
        const Row kept = changed;
        auto& rows = grid.rows();
        // The item table and the header go by their print order alone, the other portions by the
        // text that upper_order() builds. The sort is stable, so rows with equal keys keep their
        // present order.
        if (portion == 'M' || portion == 'H')
            std::stable_sort(rows.begin(), rows.end(),
                             [](const Row& a, const Row& b) { return a.prn_order < b.prn_order; });
        else
            std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
                return QString::compare(designer::upper_order(a), designer::upper_order(b)) < 0;
            });
        grid.refresh();
        // The row is found again by id, name and description, because its line number may have
        // changed with the sort.
        grid.select([&](const Row& row) {
            return row.fld_id == kept.fld_id && row.fld_name == kept.fld_name && row.descr == kept.descr;
        });
    }

    static int letter_width(const Row& row) {
        QFont font(row.font_name.trimmed());
        // Qt does not accept a pixel size of 0 or less, so the size is raised to at least 1.
        font.setPixelSize(std::max(row.font_size, 1));
        return QFontMetrics(font).horizontalAdvance('A');
    }

    // Moves the cell on to the next value of its list and from the last back to the first. Columns
    // without a list are left alone.
    void step_value(::ui::Grid<Row>& grid, char portion) {
        Row* row = grid.current();
        const int column = grid.typing_column();
        if (!row || column < 0)
            return;
        const PortionColumn& spec = portion_columns(portion)[static_cast<size_t>(column)];
        QStringList values = list_values(spec.entry);
        if (spec.entry == Entry::Below) {
            if (row->fld_type != '2')
                return;
            // The empty entry in front is the step that takes a link away. With two captions the
            // order is blank, first, second, blank.
            values = {QString()};
            for (const designer::Named& named : design_.below_columns)
                values.push_back(named.caption);
            // A caption that is not in the list gives -1, so the next step lands on index 0, the
            // empty entry.
            const int at = static_cast<int>(values.indexOf(below_caption(*row)));
            const QString next = values[(at + 1) % values.size()];
            // Links go through store(), which turns the caption into the field's name. The fixed
            // lists below already hold the values to be stored and are set directly.
            store(grid, portion, *row, spec.member, spec.entry, next);
            grid.refresh();
            return;
        }
        // Besides passing over columns without values, this keeps the remainder below from
        // dividing by a size of 0.
        if (values.isEmpty())
            return;
        // A stored value that the list does not know gives -1 and is replaced by the first value
        // on the next press.
        const int at = static_cast<int>(values.indexOf(member_text(*row, spec.member)));
        set_member(*row, spec.member, values[(at + 1) % values.size()]);
        grid.refresh();
    }

    // True means that a font was chosen and written, upon which the caller keeps the cell closed;
    // after a cancelled dialog the cell opens for typing a name. A row without a font starts the
    // dialog at Courier New 10.
    bool choose_font(::ui::Grid<Row>& grid, const Row& row) {
        const QString name = row.font_name.trimmed();
        const auto font = session().prompter().choose_font(name.isEmpty() ? ChosenFont{"COURIER NEW", 10}
                                                                          : ChosenFont{name, row.font_size});
        if (!font)
            return false;
        // `row` is const here, so the font is written through the grid's current row, which is the
        // one whose cell is being opened.
        Row* current = grid.current();
        current->font_name = font->name;
        current->font_size = QString::number(font->size).left(2).toInt();
        grid.refresh();
        return true;
    }

    void pick_colour(::ui::Grid<Row>& grid, char portion) {
        Row* row = grid.current();
        if (!row)
            return;
        const Member member = portion_columns(portion)[static_cast<size_t>(grid.typing_column())].member;
        // A reference into the row, so the assignment below changes the row itself. A colour
        // column that is not `fcolor` is taken as `bcolor`.
        int& colour = member == Member::fcolor ? row->fcolor : row->bcolor;
        // A cancelled dialog leaves the colour as it was.
        if (const auto chosen = session().prompter().choose_colour(colour))
            colour = *chosen;
        grid.refresh();
    }

    void one_font_for_all(::ui::Grid<Row>& grid) {
        // The dialog starts with the font of the first line that is printed and has print order 1.
        // If there is no such line, or it names no font, the dialog starts from the default.
        const Row* first = nullptr;
        for (int line = 0; line < grid.line_count() && !first; ++line)
            if (format::is_yes(grid.at(line).print_it) && grid.at(line).prn_order == 1)
                first = &grid.at(line);
        const auto font =
            session().prompter().choose_font(first && !first->font_name.trimmed().isEmpty()
                                                 ? ChosenFont{first->font_name.trimmed(), first->font_size}
                                                 : ChosenFont{});
        if (!font)
            return;
        // The font goes to every line of the grid, whether it is printed or not, and replaces both
        // name and size.
        for (int line = 0; line < grid.line_count(); ++line) {
            grid.at(line).font_name = font->name;
            grid.at(line).font_size = QString::number(font->size).left(2).toInt();
        }
        grid.refresh();
    }

    QWidget* width_tools(::ui::Grid<Row>& grid, char portion) {
        auto* tools = new QWidget;
        auto* row = new QHBoxLayout(tools);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        // Both portions get this button, with the portion letter captured because the two count
        // their characters differently.
        auto* recalculate = new ::ui::Button({"CmdGwid", "ReCalculate G.Wid", ""},
                                             [this, &grid, portion] { recalculate_widths(grid, portion); });
        row->addWidget(recalculate);
        // The count of characters belongs to the item table alone. Its label is kept in
        // `space_used_` too, so that suggest_dmp_style() can bring it up to date from another
        // page.
        if (portion == 'M') {
            auto* count = new QLabel("0");
            count->setObjectName("TxtSpcUsed");
            count->setMinimumWidth(50);
            count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row->addWidget(new ::ui::Button({"Command1", "Calc.Space", ""}, [count, this] {
                count->setText(QString::number(item_line_width()));
            }));
            row->addWidget(count);
            row->addSpacing(8);
            space_used_ = count;
        }
        return tools;
    }

    // Counts from the rows now in the item grid, so changes not yet saved are included. The item
    // table is entry 1 of `pages_of_portions_` by the order in which the constructor builds the
    // pages.
    int item_line_width() {
        ::ui::Grid<Row>& grid = *pages_of_portions_[1].grid;
        std::vector<const Row*> shown;
        for (int line = 0; line < grid.line_count(); ++line)
            shown.push_back(&grid.at(line));
        return line_characters(shown);
    }

    void recalculate_widths(::ui::Grid<Row>& grid, char portion) {
        for (int line = 0; line < grid.line_count(); ++line) {
            Row& row = grid.at(line);
            // Rows that are not printed keep their width, and so do rows without a font size, for
            // which no text could be measured.
            if (!format::is_yes(row.print_it) || row.font_size == 0)
                continue;
            // The item table takes its characters from column_width(), the header from
            // `spc_to_use`. Leading spaces are added, and one more character when the row has a
            // character before its text.
            const int width = portion == 'M' ? column_width(row) : row.spc_to_use;
            const int count = row.lead_spc + (row.char_bef != ' ' ? 1 : 0) + width;
            QFont font(row.font_name.trimmed());
            font.setPixelSize(row.font_size);
            // The width of the alphabet divided by 26 is that of an average letter. The
            // multiplication comes first to limit rounding: with 200 pixels and 13 characters, 200
            // * 13 / 26 is 100, while 200 / 26 * 13 in whole numbers would be 91.
            row.gwid = QFontMetrics(font).horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZ") * count / 26;
        }
        grid.refresh();
    }

    // ---- the settings pages ----

    /// Whether a text setting keeps its value in `TEXT_2_PRN`.
    static bool in_print_text(const SettingKey& key) {
        using format::RowForm;
        // Both show_settings() and take_settings() ask this, so a text goes back to the member it
        // came from: `text2` when true, `text` otherwise.
        return key.encoding == format::Encoding::FlagAndText ||
               (key.encoding == format::Encoding::Text &&
                (key.form == RowForm::D || key.form == RowForm::E || key.form == RowForm::F));
    }

    void settings_page(SettingPage which, const QString& caption) {
        auto* page = new QWidget;
        auto* columns = new QHBoxLayout(page);
        std::array<::ui::FieldRows*, 2> halves{new ::ui::FieldRows, new ::ui::FieldRows};
        int placed = 0;
        // The keys of the page are collected before a control is made, because halving them needs
        // their number.
        std::vector<const SettingKey*> keys;
        for (const SettingKey& key : format::setting_keys())
            if (key.page == which)
                keys.push_back(&key);
        for (const SettingKey* key : keys) {
            // The pictures take the left of "Other#2" and the rest its right; "Others" halves its keys.
            const bool picture = key->encoding == format::Encoding::Logo ||
                                 key->encoding == format::Encoding::Picture ||
                                 key->encoding == format::Encoding::Watermark;
            // On "Others" an odd key goes to the left: of 7 keys, (7 + 1) / 2 = 4 stand left and 3
            // right. `placed` counts on that page alone, since "Other#2" divides by kind.
            const int half = which == SettingPage::Other2
                                 ? (picture ? 0 : 1)
                                 : (placed++ < static_cast<int>(keys.size() + 1) / 2 ? 0 : 1);
            add_setting(*halves[static_cast<size_t>(half)], *key);
        }
        for (auto* half : halves)
            columns->addWidget(half, 1, Qt::AlignTop);
        if (which == SettingPage::Other2) {
            auto* style = new QLabel("Normal");
            style->setObjectName("DmpStyle");
            // The suggestion stands beside the last setting, the tax summary's style.
            halves[1]->beside("", new ::ui::Button({"Command2", "Dmp Style", ""},
                                                   [this, style] { suggest_dmp_style(*style); }));
            halves[1]->beside("", style);
        }
        pages_->addTab(page, caption);
    }

    // Makes the control for one key and files it in the map for its kind. show_settings() and
    // take_settings() reach controls through these maps and pass over a key that is in none, so a
    // new encoding needs a case here and handling in both.
    void add_setting(::ui::FieldRows& rows, const SettingKey& key) {
        using format::Encoding;
        // The control's name leaves out the blank that some keys end with. The maps use the key as
        // it stands, blank included, so look-ups have to do the same.
        const QString name = QString("set") + QString(key.key).trimmed();
        // A check box would take an ampersand of its caption for the letter of its access key.
        const QString caption = QString(key.caption).replace('&', "&&");
        switch (key.encoding) {
        case Encoding::Flag:
        case Encoding::YesNo: {
            // The tax rates' two lines stand under a caption of their own.
            const bool tax_rates = std::string_view(key.key) == "VAT_BIFUR";
            auto* check = rows.add(tax_rates ? "Print Style :" : "", new ::ui::CheckField(name, caption));
            checks_[key.key] = check;
            if (tax_rates)
                check->on_change([this, check] {
                    // Without the rates the detail has no place, so unticking clears it before it
                    // is disabled. The detail's box is looked up at the time of the change, which
                    // lets the two controls be built in either order.
                    if (!check->isChecked())
                        checks_["VAT_DETAIL"]->setChecked(false);
                    checks_["VAT_DETAIL"]->setEnabled(check->isChecked());
                });
            break;
        }
        case Encoding::FlagAndText: {
            auto* check = rows.add("", new ::ui::CheckField(name, caption));
            // This key stands in two maps, the flag in `checks_` and the text in `texts_`, and
            // each half is shown and collected by itself.
            checks_[key.key] = check;
            texts_[key.key] = rows.beside("Text", new ::ui::TextField(name + "Text", key.length));
            break;
        }
        case Encoding::Position:
        case Encoding::Choice:
        case Encoding::DmpStyle:
        case Encoding::FinalLine: {
            std::vector<Choice> choices;
            // If the list has a blank item of its own, a second one is not added. The dot-matrix
            // style gets none, because one of its styles has to be chosen.
            const bool has_blank = std::any_of(key.items.begin(), key.items.end(),
                                               [](const QString& item) { return item.trimmed().isEmpty(); });
            if (key.encoding != Encoding::DmpStyle && !has_blank)
                choices.push_back({"", QString()});
            // For a position the value is the place counted from 1, so the third item gives "3";
            // for the others it is the item's text. A blank item is displayed as two spaces.
            for (int index = 0; index < key.items.size(); ++index)
                choices.push_back(
                    {key.items[index].trimmed().isEmpty() ? "  " : key.items[index],
                     key.encoding == Encoding::Position ? QString::number(index + 1) : key.items[index]});
            auto* list = rows.add(key.caption, new ::ui::ChoiceField(name, choices));
            lists_[key.key] = list;
            if (key.encoding == Encoding::DmpStyle)
                list->on_change([this, list] { set_item_pitch(list->currentText()); });
            break;
        }
        case Encoding::DosWindow: {
            auto* option = rows.add(key.caption,
                                    new ::ui::OptionField(name, {{"Dos Based", "D"}, {"Window Based", "W"}}));
            dos_window_ = option;
            // Changing the way of printing shows other columns in the portion grids at once.
            option->on_change([this] { show_print_mode(); });
            break;
        }
        case Encoding::Text:
            // A length of 0 means no limit in the table, and the field then takes 60 characters.
            texts_[key.key] = rows.add(key.caption, new ::ui::TextField(name, key.length ? key.length : 60));
            // The count of items stands inside its sentence.
            if (std::string_view(key.key) == "ITEM_FOR_LINE")
                rows.beside("", new QLabel("Items"));
            break;
        case Encoding::Number: {
            // `length` is the largest number here, not a count of digits: 999 gives three digits,
            // 99 gives two.
            auto* number = rows.add(
                key.caption, new ::ui::NumberField(name, {.digits = key.length > 99 ? 3 : 2, .places = 0}));
            numbers_[key.key] = number;
            if (std::string_view(key.key) == "MPAGE_LENGTH")
                number->setToolTip("For continuous printing write 999");
            break;
        }
        case Encoding::Logo:
        case Encoding::Picture:
        case Encoding::Watermark: add_picture(rows, key, name); break;
        // Boxes get no control here; line_page() builds their fields beside the ruled lines.
        case Encoding::Box: break;
        }
    }

    /// The fields of a picture setting.
    struct PictureFields {
        ::ui::TextField* path;
        ::ui::NumberField* height = nullptr;
        ::ui::NumberField* width = nullptr;
        ::ui::CheckField* separate = nullptr;
        ::ui::NumberField* left = nullptr;
        ::ui::NumberField* top = nullptr;
        ::ui::CheckField* each_page = nullptr;
        ::ui::TextField* place = nullptr;
        // A null member is a field that the encoding does not have, so members are tested before
        // use. Height and width exist wherever the preview does, which is why size_preview() tests
        // the preview alone.
        QLabel* preview = nullptr;
    };

    /// A preview fills a box as high and as wide as the picture's size, at least 15 pixels each way.
    static void size_preview(const PictureFields& fields) {
        if (fields.preview)
            fields.preview->setFixedSize(std::max(fields.width->whole(), 15),
                                         std::max(fields.height->whole(), 15));
    }

    // An empty path or a file that cannot be read gives a null pixmap, which leaves the preview
    // blank.
    static void show_picture(const PictureFields& fields) {
        if (fields.preview)
            fields.preview->setPixmap(QPixmap(fields.path->text()));
    }

    void add_picture(::ui::FieldRows& rows, const SettingKey& key, const QString& name) {
        // A path is kept whole, as long as its column holds.
        PictureFields fields{new ::ui::TextField(name, 500)};
        // The path is changed by the button and not by typing, so the preview and the path change
        // together.
        fields.path->setReadOnly(true);
        fields.path->set_width(24);
        rows.add(key.caption, fields.path);
        const bool watermark = key.encoding == format::Encoding::Watermark;
        rows.beside(
            "", new ::ui::Button({"cmdPick", "...", ""}, [this, path = fields.path, watermark, name] {
                const auto chosen = session().prompter().choose_file(
                    {FileRequest::Kind::open, "Picture", path->text(),
                     watermark ? "Pictures (*.jpg *.gif *.png *.jpeg)" : "Pictures (*.jpg *.gif *.png)"});
                // Cancelling takes the picture away, as the page always did; the preview follows the path.
                path->setText(chosen.value_or(QString()));
                // The fields are looked up by name at the time of the click, because they are
                // filed in `pictures_` only at the end of this method.
                show_picture(pictures_[name]);
            }));
        if (watermark) {
            fields.place = rows.add("Position -T,L,H,W:", new ::ui::TextField(name + "Place", 15));
        } else {
            // Logos and plain pictures have a size and a preview; the extra fields below are for
            // logos, and the one for each page is for the first logo alone.
            fields.height =
                rows.add("Height", new ::ui::NumberField(name + "Height", {.digits = 4, .places = 0}));
            fields.width =
                rows.beside("Width", new ::ui::NumberField(name + "Width", {.digits = 4, .places = 0}));
            if (key.encoding == format::Encoding::Logo) {
                fields.separate = rows.add("", new ::ui::CheckField(name + "Line", "Logo in Seperate Line"));
                fields.left =
                    rows.add("Left", new ::ui::NumberField(
                                         name + "Left", {.digits = 4, .places = 0, .blank_when_zero = true}));
                fields.top = rows.beside(
                    "Top",
                    new ::ui::NumberField(name + "Top", {.digits = 4, .places = 0, .blank_when_zero = true}));
                if (std::string_view(key.key) == "LOGO_PATH")
                    fields.each_page = rows.beside("", new ::ui::CheckField(name + "Each", "On Each Page"));
            }
            fields.preview = new QLabel;
            fields.preview->setObjectName(name + "Preview");
            fields.preview->setScaledContents(true);
            fields.preview->setFrameShape(QFrame::Box);
            // The preview starts at its smallest size. The signal connected below is sent for
            // typing but not when the program sets a value, so loading a format does not resize
            // the preview through it.
            fields.preview->setFixedSize(15, 15);
            rows.beside("", fields.preview);
            for (auto* size : {fields.height, fields.width})
                QObject::connect(size, &QLineEdit::textEdited, fields.preview,
                                 [fields] { size_preview(fields); });
        }
        // Two steps lead from a key to its fields: the key to the control's name, then the name to
        // the fields. The button's callback knows the name alone and enters at the second step.
        pictures_[name] = fields;
        picture_keys_[key.key] = name;
    }

    // Goes through the key table and fills whatever control is filed under each key. The tests are
    // separate and not alternatives, because a flag with a text is in two maps.
    void show_settings() {
        using format::Encoding;
        for (const SettingKey& key : format::setting_keys()) {
            const format::SettingValue& value = design_.setting(key.key);
            if (checks_.contains(key.key))
                checks_[key.key]->setChecked(format::ticked(value));
            if (texts_.contains(key.key))
                texts_[key.key]->set_value(in_print_text(key) ? value.text2 : value.text);
            if (numbers_.contains(key.key))
                numbers_[key.key]->set_value(Decimal(value.text.toInt()));
            if (lists_.contains(key.key)) {
                // The choices are rows of the lower portion, which differ from format to format,
                // so the list is filled anew whenever a format is shown.
                if (key.encoding == Encoding::FinalLine) {
                    std::vector<Choice> choices{{"", QString()}};
                    for (const designer::Named& line : design_.final_lines)
                        choices.push_back({trim_right(line.caption), line.name});
                    lists_[key.key]->set_choices(choices);
                    // The entry is found by its caption and not by its key. Trailing blanks are
                    // removed on both sides, and a caption that is not found selects entry 0, the
                    // blank one.
                    const int at = lists_[key.key]->findText(trim_right(value.text2));
                    lists_[key.key]->setCurrentIndex(std::max(at, 0));
                } else {
                    // The stored "0" stands for no position and is shown as the blank entry, whose
                    // value is empty; take_settings() turns it back into "0".
                    lists_[key.key]->set_value(
                        key.encoding == Encoding::Position && value.text == "0" ? QString() : value.text);
                }
            }
            if (picture_keys_.contains(key.key)) {
                const PictureFields& fields = pictures_[picture_keys_[key.key]];
                fields.path->set_value(value.text2);
                show_picture(fields);
                if (fields.height) {
                    fields.height->set_value(Decimal(value.height));
                    fields.width->set_value(Decimal(value.width));
                }
                if (fields.separate) {
                    fields.separate->setChecked(value.separate_line);
                    fields.left->set_value(Decimal(value.left));
                    fields.top->set_value(Decimal(value.top));
                }
                if (fields.each_page)
                    fields.each_page->setChecked(value.each_page);
                if (fields.place)
                    fields.place->set_value(value.place);
                // The signature's preview follows its size at the opening; the logos' keep theirs.
                if (key.encoding == Encoding::Picture)
                    size_preview(fields);
            }
        }
        if (dos_window_)
            dos_window_->set_value(design_.setting("DOS_WINDOW").text);
        // Set after the loop, when both boxes hold the values of this format, whatever order the
        // keys come in.
        checks_["VAT_DETAIL"]->setEnabled(checks_["VAT_BIFUR"]->isChecked());
        // A box keeps its first line in `height` and its last in `width`; take_settings() writes
        // them back in the same way.
        for (int box = 0; box < 3; ++box) {
            const format::SettingValue& value = design_.setting(box_keys[box]);
            box_fields_[box][0]->set_value(Decimal(value.height));
            box_fields_[box][1]->set_value(Decimal(value.width));
        }
    }

    void take_settings() {
        using format::Encoding;
        for (const SettingKey& key : format::setting_keys()) {
            // A reference into the design, so that members for which the key has no control keep
            // what they were loaded with.
            format::SettingValue& value = design_.setting(key.key);
            if (checks_.contains(key.key))
                value.text = checks_[key.key]->isChecked() ? (key.encoding == Encoding::YesNo ? "Y" : "1")
                                                           : (key.encoding == Encoding::YesNo ? "N" : "0");
            if (texts_.contains(key.key)) {
                const QString text = texts_[key.key]->text().trimmed();
                (in_print_text(key) ? value.text2 : value.text) = text;
            }
            if (numbers_.contains(key.key))
                value.text = QString::number(numbers_[key.key]->whole());
            if (lists_.contains(key.key)) {
                ::ui::ChoiceField& list = *lists_[key.key];
                if (key.encoding == Encoding::FinalLine) {
                    // The key of the chosen row and its caption are stored together. Entry 0 is
                    // the blank one, for which the caption is cleared too.
                    value.text = list.value();
                    value.text2 = list.currentIndex() > 0 ? list.currentText() : QString();
                } else if (key.encoding == Encoding::Position) {
                    value.text = list.value().isEmpty() ? "0" : list.value();
                } else if (key.encoding == Encoding::DmpStyle) {
                    // An empty choice is not stored for this setting; "Most Condense" takes its
                    // place.
                    value.text = list.value().isEmpty() ? "Most Condense" : list.value();
                } else {
                    value.text = list.value();
                }
            }
            if (picture_keys_.contains(key.key)) {
                const PictureFields& fields = pictures_[picture_keys_[key.key]];
                value.text2 = fields.path->text();
                if (fields.height) {
                    value.height = fields.height->whole();
                    value.width = fields.width->whole();
                }
                if (fields.separate) {
                    value.separate_line = fields.separate->isChecked();
                    value.left = fields.left->whole();
                    value.top = fields.top->whole();
                }
                if (fields.each_page)
                    value.each_page = fields.each_page->isChecked();
                if (fields.place)
                    value.place = fields.place->text();
            }
        }
        if (dos_window_)
            design_.setting("DOS_WINDOW").text = dos_window_->value().toString();
        // The boxes have fields of their own outside the maps, so they are collected separately.
        for (int box = 0; box < 3; ++box) {
            format::SettingValue& value = design_.setting(box_keys[box]);
            value.height = box_fields_[box][0]->whole();
            value.width = box_fields_[box][1]->whole();
        }
    }

    /// The dot-matrix style sets the pitch of every item column and heading.
    void set_item_pitch(const QString& style) {
        const QString pitch = format::pitch_of_dmp_style(style);
        // A text that is no known style gives no pitch, and the rows then keep the one they have.
        if (pitch.isEmpty())
            return;
        for (PortionPage& page : pages_of_portions_)
            if (page.portion == 'M' || page.portion == 'H') {
                // Changes the rows in the grid; the design receives them with the next
                // take_pages().
                for (Row& row : page.grid->rows())
                    row.text_wid = pitch;
                page.grid->refresh();
            }
    }

    void suggest_dmp_style(QLabel& label) {
        // Works from what the pages show now, saved or not. The result is a suggestion in the
        // label; the chosen style is left alone.
        const int width = numbers_["MPAGE_WIDTH"]->whole();
        const int characters = item_line_width();
        if (space_used_)
            space_used_->setText(QString::number(characters));
        // Without a page width nothing can be fitted, so the label keeps its last text.
        if (width != 0)
            label.setText(format::fitting_dmp_style(characters, width));
    }

    /// Shows the columns of the printing mode chosen and hides the others.
    void show_print_mode() {
        // While the option has not been built the window counts as text printing.
        const bool window_based = dos_window_ && dos_window_->value().toString() == "W";
        for (PortionPage& page : pages_of_portions_) {
            const auto& columns = portion_columns(page.portion);
            for (std::size_t index = 0; index < columns.size(); ++index) {
                const Mode mode = columns[index].mode;
                // A column of both modes is shown throughout. For the others the two comparisons
                // have to agree: with page printing a `Mode::Window` column gives true == true and
                // is shown, while with text printing it gives true == false and is hidden.
                page.grid->show_column(static_cast<int>(index),
                                       mode == Mode::Both || (mode == Mode::Window) == window_based);
            }
        }
        // One key stands in for all three controls. The test matters because looking up a missing
        // key with [] would add a null pointer to the map and then call through it.
        if (numbers_.contains("MPAPER_BACK")) {
            numbers_["MPAPER_BACK"]->setEnabled(!window_based);
            numbers_["MLINE_FEED"]->setEnabled(!window_based);
            lists_["PAPER_SIZE"]->setEnabled(window_based);
        }
    }

    // ---- lines and boxes ----

    static constexpr std::array<const char*, 3> box_keys{"BOX1", "BOX2", "BOX3"};

    void line_page() {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* boxes = new ::ui::FieldRows;
        for (int box = 0; box < 3; ++box) {
            const QString number = QString::number(box + 1);
            // Index 0 is the first line of the box and index 1 its last, the order in which
            // show_settings() and take_settings() use them.
            box_fields_[box][0] = new ::ui::NumberField("txtUbox" + number + "s", {.digits = 2, .places = 0});
            box_fields_[box][1] = new ::ui::NumberField("txtUbox" + number + "t", {.digits = 2, .places = 0});
            if (box == 0)
                boxes->add("Upper Part  Box #1", box_fields_[box][0]);
            else
                boxes->beside(box == 1 ? "#2 :" : "#3 :", box_fields_[box][0]);
            boxes->beside("-", box_fields_[box][1]);
        }
        layout->addWidget(boxes);
        auto* grids = new QHBoxLayout;
        const char* captions[] = {"Upper Part Vertical Line", "Upper Part Horizontal Line",
                                  "Lower Part Vertical Line", "Lower Part Horizontal Line"};
        const char* names[] = {"GrdVerUpper", "GrdHorUpper", "GrdVerLower", "GrdHorLower"};
        // The lists run upper vertical, upper horizontal, lower vertical, lower horizontal, as in
        // `LineList` and in `design_.lines`. Hence an even number is vertical and a number below 2
        // belongs to the upper part.
        for (int list = 0; list < 4; ++list) {
            auto* column = new QVBoxLayout;
            column->addWidget(new QLabel(captions[list]));
            const bool vertical = list % 2 == 0;
            const bool upper = list < 2;
            auto* grid = new ::ui::Grid<LineRow>(
                names[list],
                {{list == 0 ? " Desc" : "Desc", &LineRow::label, ::ui::Chars{5}},
                 {" Top", [](const LineRow& row) { return row.line.top; }, ::ui::Chars{5}},
                 {" Left", [](const LineRow& row) { return row.line.left; }, ::ui::Chars{5}},
                 {vertical ? (list == 0 ? " Down" : "Down") : "Right",
                  [](const LineRow& row) { return row.line.end; }, ::ui::Chars{5}},
                 {"On Pg", [](const LineRow& row) { return QString(QChar(row.line.page)).trimmed(); },
                  ::ui::Chars{5}}});
            grid->set_lines_wanted(10);
            grid->set_enter_moves_on();
            // Cells 1 to 3 are top, left and end. Cell 0 is the label and cell 4 the page code,
            // which is handled apart below.
            for (int cell = 1; cell <= 3; ++cell) {
                auto* field = new ::ui::NumberField(QString("txtLine%1%2").arg(list).arg(cell),
                                                    {.digits = 4, .places = 0});
                grid->edit_column(
                    cell, field,
                    [field, cell](const LineRow& row) {
                        field->set_value(Decimal(cell == 1   ? row.line.top
                                                 : cell == 2 ? row.line.left
                                                             : row.line.end));
                        return true;
                    },
                    [field, cell](LineRow& row) {
                        (cell == 1   ? row.line.top
                         : cell == 2 ? row.line.left
                                     : row.line.end) = field->whole();
                        return true;
                    });
            }
            // The codes begin with the blank, which stands for a line that is not drawn; the upper
            // and lower parts have different letters for their pages.
            const QString codes = upper ? " AFX" : " ALX";
            form_->bind(
                Qt::Key_Space,
                [grid, codes] {
                    LineRow* row = grid->current();
                    if (!row)
                        return;
                    // A code that is not in the list gives -1 and is treated as the blank, so the
                    // next press makes it 'A'. From 'X', at 3, the step is (3 + 1) % 4 = 0, the
                    // blank again.
                    const int at = static_cast<int>(codes.indexOf(QChar(row->line.page)));
                    row->line.page = codes[(std::max(at, 0) + 1) % codes.size()].toLatin1();
                    grid->refresh();
                },
                [grid] { return grid->hasFocus() && !grid->is_editing() && grid->typing_column() == 4; });
            // The first callback returns false, so this cell does not open for typing and its code
            // changes by the space bar alone.
            grid->edit_column(
                4, new ::ui::TextField(QString("txtPage%1").arg(list), 1),
                [](const LineRow&) { return false; }, [](LineRow&) { return true; });
            column->addWidget(grid);
            grids->addLayout(column);
            line_grids_[list] = grid;
        }
        grids->addStretch(1);
        layout->addLayout(grids);
        layout->addStretch(1);
        pages_->addTab(page, "Line&&Box");
    }

    void show_lines() {
        for (int list = 0; list < 4; ++list) {
            std::vector<LineRow> rows;
            // Labels count from 1 and the stored lines from 0, hence the `n - 1`.
            for (int n = 1; n <= format::lines_per_list; ++n)
                rows.push_back({"#" + QString::number(n), design_.lines[static_cast<size_t>(list)][n - 1]});
            line_grids_[list]->set_rows(std::move(rows));
        }
    }

    void take_lines() {
        for (int list = 0; list < 4; ++list) {
            line_grids_[list]->finish_edit();
            const auto& rows = line_grids_[list]->rows();
            // The second bound keeps the loop within the grid's rows if it holds fewer than ten;
            // lines beyond them stay as they are in the design.
            for (int n = 0; n < format::lines_per_list && n < static_cast<int>(rows.size()); ++n)
                design_.lines[static_cast<size_t>(list)][n] = rows[static_cast<size_t>(n)].line;
        }
    }

    // ---- what the buttons do ----

    void save(bool as_new) {
        // Nothing is saved while the list of saved formats is open, nor under an empty name; Save
        // As may go on without a name because it asks for one.
        if (list_shown() || (design_.name.isEmpty() && !as_new))
            return;
        QString name = design_.name;
        if (as_new) {
            const auto typed = session().prompter().input({"Format Name :", "Bill Format", design_.name});
            if (!typed)
                return;
            // The name is trimmed before it is cut to 25 characters, so leading blanks do not use
            // up the space. A name of blanks alone ends the save.
            name = typed->trimmed().left(format::format_name_length);
            if (name.isEmpty())
                return;
        }
        // The pages are collected after the question for the name, so a cancelled Save As leaves
        // the design untouched.
        take_pages();
        designer::save_design(session().db(), design_, name);
        show_keys();
        if (as_new) {
            // Saving under a new name ends at the list of saved formats, while a plain save stays
            // in the editor.
            offer(Source::Saved);
            return;
        }
        session().prompter().notice("Saved");
    }

    void delete_format() {
        if (list_shown() || design_.name.isEmpty())
            return;
        // The answer offered first is No, so that confirming by habit does not delete the format.
        if (!session().prompter().confirm("Sure To Delete Format " + design_.name.trimmed(), "Bill Format",
                                          Answer::no))
            return;
        designer::delete_format(session().db(), design_.name);
        go_back();
        session().prompter().notice("Deleted");
    }

    void script() {
        if (list_shown())
            return;
        const QString text = designer::format_script(session().db(), design_.name);
        // The file has a fixed name in the scratch folder, so each script takes the place of the
        // one before.
        const QString path = QDir(session().settings().scratch_path()).filePath("billformat.sql");
        platform::replace_file(path, text.toUtf8());
    }

    void make_gst_copy() {
        // Collected first, so that the copy is made from what the pages show, including changes
        // not yet saved.
        take_pages();
        const QString source = design_.name;
        designer::CopyResult result = designer::CopyResult::Nothing;
        // The name was noted above because the copy works on `design_` itself. When guarded()
        // reports a failure the name is put back, so that a later save does not go to the copy's
        // name.
        if (!guarded(session().prompter(), [&] { result = designer::gst_copy(session().db(), design_); })) {
            design_.name = source;
            return;
        }
        switch (result) {
        case designer::CopyResult::Nothing: return;
        case designer::CopyResult::CantCreate: session().prompter().notice("Can't Create!"); return;
        case designer::CopyResult::AlreadyExists: session().prompter().notice("Already Exists !"); return;
        case designer::CopyResult::Created:
            // On success the grids take over the keys of the copy, and the list of saved formats
            // opens for the next choice.
            show_keys();
            offer(Source::Saved);
            session().prompter().notice("Created!");
            return;
        }
    }

    FormatType type_;
    // The format being edited. An empty name means that none has been picked, and Save and Delete
    // then do nothing.
    Design design_;
    State state_ = State::Start;
    ::ui::Form* form_;
    QTabWidget* pages_;
    QLabel* select_label_;
    QLabel* name_label_;
    QLabel* space_used_ = nullptr;
    ::ui::Grid<Listed>* saved_ = new ::ui::Grid<Listed>("List1", listed_columns);
    ::ui::Grid<Listed>* predefined_ = new ::ui::Grid<Listed>("LstPreDefinedFormat", listed_columns);
    std::array<::ui::Button*, 8> buttons_{};
    // In the order U, M, L, H, V; entries 0 and 1 are used by index.
    std::vector<PortionPage> pages_of_portions_;
    // The four maps from here on are filed by setting key, and the controls in them belong to the
    // pages.
    std::map<QString, ::ui::CheckField*> checks_;
    std::map<QString, ::ui::TextField*> texts_;
    std::map<QString, ::ui::NumberField*> numbers_;
    std::map<QString, ::ui::ChoiceField*> lists_;
    std::map<QString, PictureFields> pictures_; ///< by the name of the path box
    std::map<QString, QString> picture_keys_;   ///< the path box of each picture key
    ::ui::OptionField* dos_window_ = nullptr;
    std::array<std::array<::ui::NumberField*, 2>, 3> box_fields_{};
    // Indexed like `design_.lines`, one grid for each of the four lists.
    std::array<::ui::Grid<LineRow>*, 4> line_grids_{};
};

} // namespace

void add_designer_screens(dispatch::Screens& screens) {
    // The designer is opened without a search for one already open, unlike the assignment window,
    // whose own registration makes that search.
    screens.add("frmbillformat", ::ui::open<DesignerWindow>);
    add_assignment_screen(screens);
}

} // namespace billprint::ui
