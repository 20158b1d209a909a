#include "shell/ui/status_strip.h"

#include "framework/fields.h"
#include "framework/lifetime.h"
#include "framework/window.h"
#include "session/registry.h"
#include "session/session.h"
#include "session/year.h"
#include "shell/sale_summary.h"

#include <QBoxLayout>
#include <QResizeEvent>
#include <QToolButton>

using namespace std::chrono_literals;

namespace shell {
namespace {

constexpr auto ticker_interval = 5s;

/// The least width of a window's tab: a few letters of its caption and the ellipsis.
constexpr int least_tab = 64;

/// The caption a tab shows whole, kept beside the one it may show shortened.
constexpr auto full_caption = "fullCaption";

/// Sets `text` on a tab, shortened at its end to fit `width` pixels with the tab's own padding.
void show_within(QToolButton& tab, const QString& text, int width) {
    tab.setText(text);
    const int chrome = tab.sizeHint().width() - tab.fontMetrics().horizontalAdvance(text);
    if (tab.sizeHint().width() > width)
        tab.setText(tab.fontMetrics().elidedText(text, Qt::ElideRight, std::max(width - chrome, 0)));
}

constexpr auto strip_style = R"(
    #statusStrip { background: %1 }
    QLabel { color: #e8eef5 }
    #edtscroll { color: #ffe39a }
    #lblSide { background: %2; color: #17212b; border-radius: 9px; padding: 1px 10px; margin: 4px 0 }
    QToolButton { color: #e8eef5; background: transparent; border: none; padding: 5px 12px }
    QToolButton:hover { background: rgba(255, 255, 255, 40) }
    QToolButton:checked { background: #f5f7fa; color: #17212b }
)";

} // namespace

StatusStrip::StatusStrip(Session& session, ui::Workspace& workspace)
    : session_(session), workspace_(workspace), tabs_(new QHBoxLayout),
      ticker_(ui::value_label("edtscroll", {}, false)), company_(ui::value_label("lblCompany", {}, false)),
      side_(ui::value_label("lblSide")) {
    setObjectName("statusStrip");
    setAttribute(Qt::WA_StyledBackground);
    setMinimumHeight(28);
    ticker_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    tabs_->setSpacing(1);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(8, 0, 10, 0);
    line->setSpacing(12);
    line->addLayout(tabs_);
    line->addWidget(ticker_, 1);
    line->addStretch();
    line->addWidget(company_);
    line->addWidget(side_);

    for (const auto changed : {&Session::company_changed, &Session::context_changed, &Session::side_changed,
                               &Session::colours_changed})
        connect(&session, changed, this, &StatusStrip::show_company);
    for (const auto changed : {&Session::company_changed, &Session::reminders_changed})
        connect(&session, changed, this, &StatusStrip::create_scroll_file);
    connect(&session.registry(), &Registry::changed, this, &StatusStrip::show_windows);
    connect(&workspace, &ui::Workspace::active_window_changed, this, &StatusStrip::show_windows);
    connect(&ticker_timer_, &QTimer::timeout, this, &StatusStrip::show_next_reminder);
    show_company();
    create_scroll_file();
}

void StatusStrip::show_company() {
    const bool side_a = session_.side() == Side::A;
    const QColor ground = ui::scheme(session_, ui::Look::Other).band.strip;
    setStyleSheet(
        QString(strip_style).arg(ui::blend(ground, Qt::black, 45).name(), side_a ? "#d2e3f3" : "#ffc94d"));

    const rows::Compinfo& inf = session_.context().inf;
    const QStringList facts{inf.cname, inf.finyr.toString("yyyy") + inf.finyr1.toString("-yy"),
                            session_.user().uname};
    company_text_ = session_.is_company_open() ? facts.join("   ·   ") : "No Company Selected";
    company_tail_ = session_.is_company_open() ? company_text_.mid(facts.front().size()) : QString();
    company_->setToolTip(company_text_);
    side_->setText(side_a ? "Side A" : "Side B");
    side_->setVisible(session_.is_company_open());
    fit_texts();
}

void StatusStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit_texts();
}

void StatusStrip::fit_texts() {
    const auto* line = static_cast<QHBoxLayout*>(layout());
    const QMargins margins = line->contentsMargins();
    const int room = width() - margins.left() - margins.right() - 2 * line->spacing() -
                     (side_->isVisible() ? side_->sizeHint().width() + line->spacing() : 0);
    QList<QToolButton*> tabs;
    for (int at = 0; at < tabs_->count(); ++at)
        if (auto* tab = qobject_cast<QToolButton*>(tabs_->itemAt(at)->widget()))
            tabs << tab;

    // The tabs keep their captions whole while the company's line can give way to a quarter of the strip;
    // beyond that they share what it leaves, each shortened alike, and no tab gets less than its least.
    company_->setText(company_text_);
    const int spacing = tabs.isEmpty() ? 0 : tabs_->spacing() * int(tabs.size() - 1);
    int whole = spacing;
    for (QToolButton* tab : tabs) {
        tab->setText(tab->property(full_caption).toString());
        whole += tab->sizeHint().width();
    }
    int company = std::min(company_->sizeHint().width(), std::max(room - whole, room / 4));
    if (!tabs.isEmpty() && whole > room - company) {
        const int share = std::max((room - company - spacing) / int(tabs.size()), least_tab);
        for (QToolButton* tab : tabs)
            show_within(*tab, tab->property(full_caption).toString(), share);
        company = std::min(company, room - spacing - share * int(tabs.size()));
    }
    if (company_->sizeHint().width() > company) {
        // The firm's name gives way first, so that the year and the user stay in sight.
        const QFontMetrics metrics = company_->fontMetrics();
        const int left = company - 4 - metrics.horizontalAdvance(company_tail_);
        const QString name = company_text_.chopped(company_tail_.size());
        company_->setText(left >= metrics.horizontalAdvance(name.left(4) + QChar(0x2026))
                              ? metrics.elidedText(name, Qt::ElideRight, left) + company_tail_
                              : metrics.elidedText(company_text_, Qt::ElideRight, std::max(company - 4, 0)));
    }
}

void StatusStrip::show_windows() {
    while (const std::unique_ptr<QLayoutItem> old{tabs_->takeAt(0)}) {
        old->widget()->hide();
        ui::delete_when_idle(old->widget());
    }
    for (const RegistryRow* row : session_.registry().rows()) {
        auto* tab = new QToolButton;
        tab->setText(row->bar_caption().replace("&", "&&"));
        tab->setProperty(full_caption, tab->text());
        tab->setToolTip(row->bar_caption());
        tab->setFocusPolicy(Qt::NoFocus);
        tab->setCheckable(true);
        tab->setChecked(workspace_.active_window() && workspace_.active_window()->registry_row() == row);
        // Bringing a window forward may show a message, in whose loop the tabs are made anew. A click that
        // lands while a dialog is open brings nothing forward, since no user could have made it.
        ui::lasts_while_busy(tab);
        connect(tab, &QToolButton::clicked, this, [tab, row] {
            if (!ui::lies_under_modal(tab))
                ui::guarded(tab, [row] { row->activate(); });
        });
        tabs_->addWidget(tab);
    }
    ticker_->setVisible(session_.registry().is_empty() && !reminders_.isEmpty());
    fit_texts();
}

void StatusStrip::create_scroll_file() {
    reminders_ = ticker_lines(session_);
    next_reminder_ = 0;
    show_next_reminder();
    show_windows();
    ticker_timer_.start(ticker_interval);
}

void StatusStrip::show_next_reminder() {
    if (reminders_.isEmpty())
        return;
    const qsizetype shown = next_reminder_++ % reminders_.size();
    ticker_->setText(
        QString("Reminder %1 of %2:  %3").arg(shown + 1).arg(reminders_.size()).arg(reminders_[shown]));
}

} // namespace shell
