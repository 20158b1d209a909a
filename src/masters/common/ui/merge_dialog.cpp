/*
 * Asks which record the source is to be merged into and gives back that record's code; the merge
 * itself is left to the caller. The search box moves the grid's current row, and each move
 * rewrites the text that names source and target. That current row is also the answer, read once
 * the dialog has been accepted.
 */
#include "masters/common/ui/merge_dialog.h"

#include "framework/form.h"
#include "session/session.h"

namespace masters {
namespace {

// A name "ABC" with the detail "X" gives "ABC,X", and without a detail just "ABC".
QString described(const ui::PickRow& row) {
    const QString detail = row.details.value(0).trimmed();
    return row.name.trimmed() + (detail.isEmpty() ? QString() : ',' + detail);
}

class FrmMerge : public ui::Dialog {
public:
    FrmMerge(Session& session, MergeOffer offer)
        : Dialog(session, {"frmMerge", "Merge", ui::Look::Other, ui::Extent::Tall}),
          offer_(std::move(offer)) {
        add(search_line_)->add({}, box_);
        add(grid_, 1)->set_rows(std::move(offer_.targets));
        add(summary_)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        add_button({"Cmdok1", "&Ok", "tick"}, [this] { confirm(); });
        add_button({"Cmdback1", "&Back", "back"}, [this] { dismiss(); });
        bind_keys();

        search_by(offer_.search);
        // Set after the first sorting, so the summary is written once by hand at the end of the
        // constructor.
        grid_->on_current([this](const ui::PickRow*) { show_summary(); });
        grid_->select([this](const ui::PickRow& row) { return row.code == offer_.source.code; });
        box_->show_current();
        show_summary();
    }

    int target() const { return grid_->current()->code; }

private:
    void bind_keys() {
        chain().on_key(box_, Qt::Key_Return, {});
        chain().on_key(grid_, Qt::Key_Return, {});
        chain().on_key(box_, Qt::Key_Tab, [this] { switch_search(); });
    }

    void search_by(const MergeSearch& search) {
        search_line_->caption_of(box_)->setText(search.caption);
        box_->set_column(search.column);
        grid_->sort_by(ui::SortOrder{search.column});
    }

    void switch_search() {
        if (offer_.searches_on_tab.empty())
            return;
        // With two searches the Tabs take entries 0, 1, 0 and so on. The opening search comes
        // round again only if it is in the list too.
        search_by(offer_.searches_on_tab[tabs_++ % offer_.searches_on_tab.size()]);
        box_->show_current();
    }

    void show_summary() {
        const QString into = grid_->current() ? described(*grid_->current()) : QString();
        summary_->setText("Merge \n" + described(offer_.source) + "\n to \n" + into);
    }

    void confirm() {
        const Message question{
            .text = "Sure To Change", .icon = Icon::information, .buttons = Buttons::yes_no};
        // Without a current row nothing is asked and the dialog closes as if declined. That is why
        // `target` can read the row without a check after an accepted dialog.
        if (grid_->current() && session().prompter().show(question) == Answer::yes)
            accept();
        else
            dismiss();
    }

    // Must stay declared before the grid and the box, whose initialisers read it; the box needs
    // the grid as well.
    MergeOffer offer_;
    std::size_t tabs_ = 0;
    ui::FieldRows* search_line_ = new ui::FieldRows;
    ui::Grid<ui::PickRow>* grid_ = new ui::Grid<ui::PickRow>(offer_.grid_name, offer_.columns);
    ui::SearchBox* box_ = new ui::SearchBox(offer_.box_name, grid_, offer_.search.column, offer_.rules);
    QLabel* summary_ = ui::value_label("Edit1");
};

} // namespace

std::optional<int> frmmerge(Session& session, MergeOffer offer) {
    FrmMerge dialog(session, std::move(offer));
    return dialog.exec() ? std::optional(dialog.target()) : std::nullopt;
}

} // namespace masters
