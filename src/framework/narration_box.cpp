/*
 * Lets the user pick a remark from a list and puts its text into the field. The dialog places
 * itself over the field when shown, and the check on the picker accepts it once a row is
 * confirmed. The field's text changes only after acceptance.
 */
#include "framework/narration_box.h"

#include "framework/fields.h"
#include "framework/form.h"
#include "framework/picker.h"

#include <QShowEvent>

namespace ui {

namespace {

/// The box of ready-made remarks, which opens over the remark that F3 was pressed in.
class NarrationBox : public Dialog {
public:
    NarrationBox(Session& session, QWidget* remark)
        : Dialog(session, {.name = "frmNarration", .title = "Narration"}, remark), remark_(remark) {
        band().hide();
    }

private:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        const QPoint corner = remark_->mapToGlobal(QPoint());
        // The box is at least as wide as the remark: 300 pixels over a remark of 420 become 420.
        setGeometry(corner.x(), corner.y(), std::max(width(), remark_->width()), height());
    }

    QWidget* remark_;
};

} // namespace

void choose_remark(Session& session, TextField* remark, const std::vector<ReadyRemark>& remarks, int page) {
    NarrationBox dialog(session, remark);
    auto* box =
        dialog.add(new Picker("txtnarration", {.length = 20, .page = page, .pages_from_top = page > 0},
                              {.name_chars = 12, .detail_chars = {50}}));
    std::vector<PickRow> rows;
    for (size_t line = 0; line < remarks.size(); ++line)
        rows.push_back({static_cast<int>(line) + 1, remarks[line].code, {remarks[line].text}});
    box->set_rows(std::move(rows));
    box->take_only_going_on();
    dialog.chain().check(box, [&](Leave leave) {
        if (leave.confirmed() && box->row())
            dialog.accept();
        return true;
    });
    // The first detail of the row is the remark's text, as filled in above; blanks go before the
    // cut, so they use up none of the length.
    if (dialog.exec() && box->row())
        remark->setText(box->row()->details.value(0).trimmed().left(remark->maxLength()));
    remark->setFocus();
    remark->end(false);
}

} // namespace ui
