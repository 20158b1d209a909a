#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <vector>

#include "framework/form.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/output/output_dialog.h"
#include "framework/title_band.h"
#include "salesstmt/levels.h"
#include "salesstmt/view_sheets.h"
#include "session/session.h"

namespace salesstmt {

/// The heading lines of a view as its band shows them, the first centred.
inline void show_headings(ui::TitleBand& band, const QString& title, const std::vector<HeadingPair>& lines) {
    band.set_title(title);
    std::vector<std::vector<ui::Caption>> captions;
    for (const HeadingPair& line : lines)
        captions.push_back({{line.caption, line.value}});
    band.set_captions(captions, 1);
}

/// The total line of a view: its caption and its figure, at the left of its buttons.
class TotalLine : public QWidget {
public:
    explicit TotalLine(const QString& caption);
    void set_caption(const QString& caption) { caption_->setText(caption); }
    void set_total(const QString& total) { total_->setText(total); }
    QString total() const { return total_->text(); }

private:
    QLabel* caption_;
    QLabel* total_;
};

/// "Total " and the transaction word, "Total Order :" in the order statement, "Total Return :" otherwise.
QString total_caption(Mode mode, const YearSettings& settings);

/// The Export button of a view: the format chosen, then for Excel the sheet that `sheet_of` makes for the
/// period, saved and opened, and for the other formats the print dialog's file or mail through `print`.
template <class SheetOf, class Print>
void export_view(ui::Form& form, const Statement& statement, SheetOf sheet_of, Print print) {
    const ui::ExportFormat format = ui::frmexport(form.session(), &form);
    if (format == ui::ExportFormat::None)
        return;
    if (format != ui::ExportFormat::Excel)
        return print(*ui::purpose_of(format));
    Sheet sheet = sheet_of(sheet_period(form.session().year().db, statement));
    ui::export_workbook(form.session(), std::move(sheet.book), sheet.stem);
}

} // namespace salesstmt
