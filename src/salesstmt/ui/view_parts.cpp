#include "salesstmt/ui/view_parts.h"

#include <QHBoxLayout>

namespace salesstmt {

TotalLine::TotalLine(const QString& caption) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    caption_ = new QLabel(caption);
    caption_->setObjectName("Label1");
    total_ = new QLabel;
    total_->setObjectName("LBLTOTAL");
    QFont bold = total_->font();
    bold.setBold(true);
    total_->setFont(bold);
    // Caption and figure stay together at the buttons, also where no hot-key panel takes the room.
    row->addStretch();
    row->addWidget(caption_);
    row->addWidget(total_);
}

QString total_caption(Mode mode, const YearSettings& settings) {
    switch (mode) {
    case Mode::Order: return "Total Order :";
    case Mode::CustomerBreakage: return "Total Return :";
    default: return "Total " + tran_word(mode, settings);
    }
}

} // namespace salesstmt
