/*
 * Runs a modal grid of text lines and returns what the user leaves in it. The constructor loads
 * the lines into the grid, and store() writes each edited line back. Back, Esc and Shift+Tab all
 * end in finish(), and frmmoredetail() reads lines() whatever exec() returned, so there is no way
 * to discard the edits.
 */
#include "masters/items/ui/more_detail.h"

#include "core/text.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "framework/grid.h"

namespace masters {
namespace {

class FrmMoreDetail : public ui::Dialog {
public:
    FrmMoreDetail(Session& session, const QStringList& lines, int width)
        : Dialog(session, {"FrmMoreDetail", "More Detail"}), field_(new ui::TextField("txtDescr", width)),
          grid_(new ui::Grid<QString>(
              "grdDescr", {{"", [](const QString& line) { return line; }, ui::Chars{width + 8}}})) {
        std::vector<QString> rows(lines.begin(), lines.end());
        // With two lines given, this adds row 2, where the cursor is placed below.
        rows.emplace_back();
        add(grid_)->set_rows(std::move(rows));
        grid_->set_lines_wanted(10);
        grid_->set_current_line(grid_->line_count() - 1);
        grid_->edit_column(
            0, field_,
            [this](const QString& line) {
                field_->set_value(line);
                return true;
            },
            [this](QString& line) { return store(line); });
        add_button(ui::cmdback, [this] { finish(); });
        bind(Qt::Key_Escape, [this] { finish(); });
        bind(Qt::SHIFT | Qt::Key_Tab, [this] { finish(); });
    }

    QStringList lines() const {
        QStringList lines(grid_->rows().begin(), grid_->rows().end());
        // Blank rows go wherever they stand, not just at the end: "a", "", "b" comes back as "a",
        // "b".
        lines.removeIf([](const QString& line) { return is_blank(line); });
        return lines;
    }

private:
    /// The last line is always blank, ready for more.
    bool store(QString& line) {
        line = trim_right(field_->text());
        if (!grid_->rows().back().isEmpty())
            grid_->rows().emplace_back();
        return true;
    }

    // The open edit is closed first, because lines() reads the grid's rows and not the field.
    void finish() {
        grid_->finish_edit();
        accept();
    }

    ui::TextField* field_;
    ui::Grid<QString>* grid_;
};

} // namespace

QStringList frmmoredetail(Session& session, const QStringList& lines, int width) {
    FrmMoreDetail dialog(session, lines, width);
    dialog.exec();
    return dialog.lines();
}

} // namespace masters
