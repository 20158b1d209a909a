#include "ledger/ui/search_form.h"

#include "core/text.h"
#include "framework/fields.h"
#include "ledger/search.h"
#include "session/session.h"

#include <QRegularExpressionValidator>

namespace ledger {
namespace {

enum FindKind { by_date, by_amount, by_particular };

constexpr int longest_search = 25;

class SearchForm : public ui::Form {
public:
    SearchForm(Session& session, ui::Grid<const Row*>& grid, const Shown& shown);

    /// Empties the box, fits it to the kind of search, and gives it the keyboard.
    void start();

private:
    void set_up_box();
    RowTest typed_test(std::span<const Row* const> rows) const;
    void find();

    ui::Grid<const Row*>& grid_;
    const Shown& shown_;
    ui::OptionField* kind_ = new ui::OptionField("OptFindOption", {{"Date"}, {"Amount"}, {"Particular"}});
    ui::TextField* box_ = new ui::TextField("TxtFindStr", longest_search, ui::Typing::Upper);
    const QValidator* capitals_ = box_->validator();
    const QValidator* amounts_ =
        new QRegularExpressionValidator(QRegularExpression(R"(\d{0,12}(\.\d{0,2})?)"), this);
    RowTest test_; ///< of the search that is going on; empty before a new one
};

SearchForm::SearchForm(Session& session, ui::Grid<const Row*>& grid, const Shown& shown)
    : Form(session, {"frmSearch", "Search", ui::Look::StockStatement}), grid_(grid), shown_(shown) {
    auto* rows = add(new ui::FieldRows);
    rows->add("Find  :", kind_);
    rows->add("Find What", box_);
    add_button(ui::cmdfindnext, [this] { find(); });
    add_button(ui::cmdback, [this] { dismiss(); });

    kind_->on_change([this, rows] {
        const QAbstractButton* option = kind_->option(kind_->index());
        rows->caption_of(kind_)->setText("Find " + option->text());
        option->underMouse() ? start() : set_up_box();
    });
    chain().on_enter(box_, [this] { test_ = {}; });
    connect(box_, &QLineEdit::textEdited, this, [this] { test_ = {}; });
    chain().on_key(box_, Qt::Key_Return, [this] { find(); });
    chain().on_key(box_, QKeySequence::Copy, [this] { box_->copy(); });
}

void SearchForm::start() {
    set_up_box();
    box_->setFocus();
}

void SearchForm::set_up_box() {
    const int kind = kind_->index();
    // A date is typed whole, four-figure year and all, and a part of one is refused rather than completed:
    // so the box stays one text field with a mask, not a date box.
    box_->setInputMask(kind == by_date ? "99/99/9999;_" : "");
    if (kind != by_date)
        box_->setMaxLength(longest_search);
    box_->setValidator(kind == by_amount ? amounts_ : capitals_);
    box_->clear();
    box_->setCursorPosition(0);
    test_ = {};
}

/// Empty when the box holds nothing to look for.
RowTest SearchForm::typed_test(std::span<const Row* const> rows) const {
    if (kind_->index() == by_date) {
        const QDate day = QDate::fromString(box_->text(), "dd/MM/yyyy");
        return shown_.ledger.year.contains(day) ? dated(day) : RowTest();
    }
    if (kind_->index() == by_amount) {
        const Decimal amount = leading_number(box_->text());
        return amount.is_zero() ? RowTest() : amounting_to(amount, rows);
    }
    return is_blank(box_->text()) ? RowTest() : beginning_with(box_->text());
}

void SearchForm::find() {
    const std::vector<const Row*> rows = grid_.shown_rows();
    const int after = test_ ? grid_.current_line() : -1;
    if (!test_)
        test_ = typed_test(rows);
    if (!test_) {
        if (kind_->index() == by_date)
            session().prompter().notice("Invalid Date");
        return box_->setFocus();
    }
    const std::optional<int> line = find_next(rows, test_, after);
    if (!line)
        return session().prompter().notice(" No Record Found ! ");
    grid_.set_current_line(*line);
    // This form lies over the middle of the grid.
    grid_.scroll_to_top();
}

} // namespace

ui::Action add_search(ui::Window& window, ui::Grid<const Row*>& grid, const Shown& shown) {
    auto* form = window.adopt(new SearchForm(window.session(), grid, shown));
    return [&window, form] {
        window.open_over(form);
        form->start();
    };
}

} // namespace ledger
