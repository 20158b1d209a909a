#include "masters/accounts/ui/head/status_panel.h"

#include "core/picture.h"
#include "framework/fields.h"

#include <QGridLayout>
#include <QTime>
#include <QTimer>

namespace masters {
namespace {

constexpr int highest_serial = 9999;
constexpr int tick_milliseconds = 100;
/// 15 characters with 2 decimals, grouped in lakhs and crores as every other amount of the program.
constexpr Picture amount_picture{"99,99,99,999.99"};

QLabel* running_clock() {
    QLabel* clock = ui::value_label("LBLTIME", {}, false);
    const auto tick = [clock] { clock->setText(QTime::currentTime().toString("HH:mm:ss")); };
    auto* timer = new QTimer(clock);
    QObject::connect(timer, &QTimer::timeout, clock, tick);
    timer->start(tick_milliseconds);
    tick();
    return clock;
}

} // namespace

StatusPanel::StatusPanel()
    : debit_(ui::value_label("lbldramount")), credit_(ui::value_label("lblcramount")),
      side_(ui::value_label("lbldrcr")), difference_(ui::value_label("lbldiff")),
      serial_(ui::value_label("lblSerial")), serial_caption_(new QLabel("Serial No.")),
      message_(ui::value_label("LblMessage")) {
    auto* figures = new QGridLayout;
    figures->setContentsMargins(8, 0, 8, 0);
    figures->setSpacing(8);
    figures->setColumnStretch(2, 1);
    int line = 0;
    for (const auto& [caption, figure] :
         {std::pair{"Debit", debit_}, {"Credit", credit_}, {"Diff:", difference_}}) {
        figures->addWidget(new QLabel(caption), line, 0);
        figures->addWidget(figure, line++, 2, Qt::AlignRight);
    }
    figures->addWidget(side_, line - 1, 1);
    message_->setForegroundRole(QPalette::Link);
    QWidget* last_line = ui::side_by_side({serial_caption_, serial_, nullptr, message_, running_clock()});
    last_line->setContentsMargins(8, 0, 8, 0);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(8);
    column->addWidget(new ui::HeaderLabel("Opening Balance Status"));
    column->addLayout(figures);
    column->addSpacing(10);
    column->addWidget(last_line);
}

void StatusPanel::show_totals(const OpeningTotals& totals) {
    debit_->setText(amount_picture.in_full(totals.cldr));
    credit_->setText(amount_picture.in_full(totals.clcr));
    side_->setText(totals.larger_side());
    const Decimal by = (totals.cldr - totals.clcr).abs();
    difference_->setText(by.is_zero() ? QString("Net") : amount_picture.in_full(by));
}

void StatusPanel::show_serial(std::optional<int> accounts) {
    serial_caption_->setVisible(accounts.has_value());
    serial_->setText(accounts ? QString::number(std::min(*accounts, highest_serial)) : QString());
}

void StatusPanel::show_message(const QString& text) { message_->setText(text); }

} // namespace masters
