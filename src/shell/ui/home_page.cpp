/*
 * Builds the page from a banner, a middle part with sales panels, a line of keys and an advert,
 * and keeps it in step with the session through signals. A change of company renews texts, panels
 * and wallpaper, a change of context only the texts and advert, and a change of side only the
 * panels. The middle part is never updated in place: show_panels() builds a new widget and swaps
 * it for the old one, and does so only while the page is visible. The background, wallpaper and
 * banner colour are painted by the page itself beneath its child widgets.
 */
#include "shell/ui/home_page.h"

#include "core/phrases.h"
#include "framework/bars.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/theme.h"
#include "messaging/downloads.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/working_date.h"
#include "session/year.h"
#include "shell/sale_summary.h"
#include "shell/ui/panels.h"

#include <QBoxLayout>
#include <QPainter>
#include <QShowEvent>

namespace shell {
namespace {

constexpr int gap = 16;
constexpr int advert_width = 300;
constexpr int advert_height = 720;
// Above the last three digits it groups by two, with room for nine digits before the point.
constexpr Picture amount_picture{"99,99,99,999.99"};

// The download that refreshes the advert and the label that shows it both take the path from here,
// so they cannot drift apart.
QString advert_file(const Session& session) { return session.settings().prog_path() + "/icon/dm_ad.png"; }

QColor accent(const Session& session) { return ui::scheme(session, ui::Look::Other).band.strip; }

/// The keys that work on this page: F12 and the masters and reports need an open company.
QString keys_text(bool company_open) {
    QStringList keys{"<b>Alt+C</b> Company"};
    if (company_open)
        keys << "<b>Alt+M</b> Masters"
             << "<b>Alt+R</b> Reports";
    keys << "<b>F4</b> Settings"
         << "<b>F10</b> Calculator";
    if (company_open)
        keys << "<b>F12</b> Side A/B";
    keys << "<b>Alt+X</b> Exit";
    // Rich text would run the spaces between the keys together without this style.
    return "<div style='white-space: pre'>" + keys.join("        ") + "</div>";
}

QLabel* banner_label(const QString& name, int pixels, bool bold) {
    QLabel* label = ui::value_label(name, {}, bold);
    // Bold also decides the colour: white for the main lines, a pale blue for the lesser ones.
    label->setStyleSheet(QString("color: %1; font-size: %2px").arg(bold ? "white" : "#d5e3f1").arg(pixels));
    return label;
}

ui::Series series_of(const QString& name, const std::vector<SaleTotal>& totals) {
    ui::Series series{name, {}};
    std::ranges::transform(totals, std::back_inserter(series.values), &SaleTotal::amount);
    return series;
}

// Labels and values come from the same totals in the same order, so the two lists match by index.
// No totals give no labels, by which make_panels() leaves a chart out.
ui::Chart chart_of(const std::vector<SaleTotal>& totals, const QString& label_format) {
    ui::Chart chart{.series = {series_of("This year", totals)}};
    for (const SaleTotal& total : totals)
        chart.labels << total.first_day.toString(label_format);
    return chart;
}

template <class Row>
ui::Grid<Row>* list_of(const QString& name, ui::Columns<Row> columns, std::vector<Row> rows) {
    auto* grid = new ui::Grid<Row>(name, std::move(columns));
    // The lists are for reading only; the keyboard stays with the page.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setFrameShape(QFrame::NoFrame);
    grid->look_like_list();
    // The size must be read before the rows are moved away in the next step.
    grid->set_lines_wanted(static_cast<int>(rows.size()));
    grid->set_rows(std::move(rows));
    return grid;
}

// Takes its own copy of the days, since the list shows them in the reverse of the order in which
// they are handed over.
Panel* daily_list(std::vector<SaleTotal> days) {
    std::ranges::reverse(days);
    return new Panel(
        "grdsale", "Daily Sales",
        list_of<SaleTotal>("lstSale",
                           {{"Day", &SaleTotal::first_day, ui::Chars{11}, ui::DateFormat{"ddd d MMM"}},
                            {"Bills", &SaleTotal::bills, ui::Chars{5}, ui::Summed},
                            {"Amount", &SaleTotal::amount, ui::Chars{14}, amount_picture, ui::Summed}},
                           std::move(days)));
}

Panel* order_list(std::vector<NewOrder> orders) {
    auto* panel = new Panel("grdneworder", "New Orders",
                            list_of<NewOrder>("lstOrder",
                                              {{"Order", &NewOrder::ref_no, ui::Chars{8}},
                                               {"Party", &NewOrder::ledname, ui::Chars{20}},
                                               {"Amount", &NewOrder::amount, ui::Chars{14}, amount_picture}},
                                              std::move(orders)));
    panel->make_foldable();
    return panel;
}

} // namespace

// The labels exist before make_banner() lays them out. The panels start as an empty widget, so
// show_panels() always has something to replace.
HomePage::HomePage(Session& session)
    : session_(session), name_(banner_label("lblName", 30, true)),
      details_(banner_label("lblDetails", 14, false)), date_(banner_label("lblDate", 18, true)),
      year_(banner_label("lblYear", 14, false)), keys_(ui::value_label("lblKeys", {}, false)),
      advert_(new QLabel), column_(new QVBoxLayout), panels_(new QWidget) {
    setObjectName("homePage");
    setFocusPolicy(Qt::StrongFocus);
    advert_->setObjectName("container1");
    advert_->setScaledContents(true);
    advert_->setFixedWidth(advert_width);
    advert_->setMaximumHeight(advert_height);
    // With its height ignored, the picture cannot force the window to be taller; it is stretched
    // to the room there is, up to the maximum.
    advert_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);

    keys_->setTextFormat(Qt::RichText);
    keys_->setAlignment(Qt::AlignCenter);
    keys_->setContentsMargins(0, 6, 0, 6);

    column_->setSpacing(0);
    column_->addWidget(make_banner());
    column_->addWidget(panels_, 1);
    column_->addWidget(keys_);
    auto* across = new QHBoxLayout(this);
    across->setContentsMargins({});
    across->setSpacing(0);
    across->addLayout(column_, 1);
    across->addWidget(advert_);

    for (const auto changed : {&Session::company_changed, &Session::context_changed})
        connect(&session, changed, this, &HomePage::show_company);
    for (const auto changed : {&Session::company_changed, &Session::side_changed})
        connect(&session, changed, this, &HomePage::show_panels);
    // Once the download reports a new picture, the file is read again. The page owns the helper as
    // its parent.
    connect(new messaging::AdvertRefresh(session.settings(), advert_file(session), this),
            &messaging::AdvertRefresh::refreshed, this, &HomePage::set_ad_image);
    const auto show_wallpaper = [this] { set_wallpaper(session_.context().inf.wallpaper); };
    connect(&session, &Session::company_changed, this, show_wallpaper);
    // Both are called once by hand, as a company may already be open when the page is built. The
    // panels wait for the first showEvent().
    show_wallpaper();
    show_company();
}

QWidget* HomePage::make_banner() {
    banner_ = new QWidget;
    auto* grid = new QGridLayout(banner_);
    grid->setContentsMargins(28, 16, 28, 16);
    grid->setColumnStretch(0, 1);
    grid->addWidget(name_, 0, 0);
    grid->addWidget(details_, 1, 0);
    grid->addWidget(date_, 0, 1, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(year_, 1, 1, Qt::AlignRight);
    // A long name or address is cut off rather than widening the page.
    for (QLabel* label : {name_, details_})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return banner_;
}

void HomePage::show_company() {
    const rows::Compinfo& inf = session_.context().inf;
    const bool open = session_.is_company_open();
    name_->setText(open ? inf.cname : "Dunmarrow");
    details_->setText(open ? joined({inf.cadd1, inf.cadd2, inf.ccity}, ", ")
                           : "Accounting, billing and inventory");
    // With a company open the date shown is the session's working date, which need not be today's.
    date_->setText((open ? working_date(session_) : QDate::currentDate()).toString("dddd, d MMMM yyyy"));
    year_->setText(open ? "Financial year " + dmy(inf.finyr) + " to " + dmy(inf.finyr1)
                        : "Version " + QCoreApplication::applicationVersion());
    keys_->setText(keys_text(open));
    // The advert shows only without a company, so it is decided anew here.
    set_ad_image();
}

void HomePage::set_wallpaper(const QString& file) {
    // A blank name and a file that cannot be read both give a null pixmap, for which paintEvent()
    // draws no picture.
    wallpaper_ = file.trimmed().isEmpty() ? QPixmap() : QPixmap(file.trimmed());
    update();
}

void HomePage::set_ad_image() {
    // Through QImage the file itself is read each time, whereas loading it straight into a QPixmap
    // goes by way of Qt's pixmap cache.
    advert_->setPixmap(session_.is_company_open() ? QPixmap()
                                                  : QPixmap::fromImage(QImage(advert_file(session_))));
    // With a company open, or with no usable file, the pixmap is null; hiding the label gives its
    // width to the panels.
    advert_->setVisible(!advert_->pixmap().isNull());
}

void HomePage::show_panels() {
    // Spares the queries while another screen covers the page; showEvent() makes up for it on
    // return.
    if (!isVisible())
        return;
    QWidget* fresh = nullptr;
    try {
        fresh = session_.is_company_open() ? make_panels() : new QWidget;
    } catch (const db::Error& error) {
        // The probe has told of damaged tables, and the next action will tell of a lost server.
        qWarning("The sale panels could not be filled: %s", error.what());
        // An empty widget takes the place of the old panels, so figures of another company or side
        // do not stay on view.
        fresh = new QWidget;
    }
    // replaceWidget() hands back the old layout item, which the caller has to delete. The old
    // widget is separate from it and goes in the next step, after panels_ already points to the
    // new one.
    delete column_->replaceWidget(panels_, fresh);
    delete std::exchange(panels_, fresh);
}

QWidget* HomePage::make_panels() const {
    // Both queries run before the first widget is made, so a db::Error from them leaves nothing
    // half built behind.
    const SaleSummary sales = summarise_sales(session_);
    std::vector<NewOrder> orders = new_orders(session_);

    auto* panels = new QWidget;
    auto* column = new QVBoxLayout(panels);
    column->setContentsMargins(gap + 4, gap + 4, gap + 4, gap - 6);
    column->setSpacing(gap);
    auto* recent = new QHBoxLayout;
    auto* yearly = new QHBoxLayout;
    // The two lines share the height equally; the order list below them takes only what it needs.
    column->addLayout(recent, 1);
    column->addLayout(yearly, 1);
    const auto add_chart = [&](QHBoxLayout* line, const QString& name, const QString& heading,
                               ui::Chart chart) {
        // A chart without data gets no panel, and the others in its line share the room.
        if (!chart.labels.isEmpty())
            line->addWidget(new Panel(name, heading, new ui::Bars(std::move(chart), accent(session_))), 1);
    };

    if (!sales.listed_days.empty())
        recent->addWidget(daily_list(sales.listed_days), 1);
    add_chart(recent, "salechart7days", "Last Seven Days", chart_of(sales.days, "ddd d"));
    add_chart(recent, "salechartweekly", "Week by Week", chart_of(sales.weeks, "d MMM"));
    add_chart(yearly, "salechartmonthly", "Month by Month", chart_of(sales.months, "MMM"));
    // Both years are drawn over the labels of this year, so they need equally many values. With 12
    // months against 12 the chart appears; with none for last year against 12 it is left out. If
    // both are empty, add_chart() drops it.
    if (sales.last_year.size() == sales.this_year.size()) {
        ui::Chart both = chart_of(sales.this_year, "MMM");
        // Put in front, so that the earlier year comes first in the chart.
        both.series.insert(both.series.begin(), series_of("Last year", sales.last_year));
        both.legend = true;
        add_chart(yearly, "salechartwithbackyr", "Against Last Year", both);
    }
    // Remembered here because the orders are moved into their list in the next step, while the
    // answer is needed once more below.
    const bool no_orders = orders.empty();
    if (!no_orders)
        column->addWidget(order_list(std::move(orders)));
    if (recent->isEmpty() && yearly->isEmpty() && no_orders) {
        // A new company's page would otherwise stand empty, as if something had failed.
        for (QHBoxLayout* line : {recent, yearly}) {
            // removeItem() only takes the line out of the column, so it must be deleted as well.
            // Both are empty at this point and hold no widgets.
            column->removeItem(line);
            delete line;
        }
        QLabel* none = ui::value_label("lblNoSales", "There are no sales in this financial year yet.", false);
        none->setAlignment(Qt::AlignCenter);
        column->addWidget(none, 1);
    }
    return panels;
}

void HomePage::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, as when a minimised window is restored, and
    // do not cause new queries.
    if (!event->spontaneous())
        show_panels();
}

// The order matters: the ground covers the whole page, the wallpaper lies on it, and the banner is
// painted last.
void HomePage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = accent(session_);
    QLinearGradient ground(0, 0, 0, height());
    ground.setStops({{0, ui::blend(colour, Qt::white, 94)}, {1, ui::blend(colour, Qt::white, 86)}});
    painter.fillRect(rect(), ground);
    if (!wallpaper_.isNull()) {
        // It stays between the banner and the line of keys, whose texts must be legible.
        const QRect area(0, banner_->height(), width(), keys_->y() - banner_->height());
        // The picture keeps its proportions and covers the whole area, and the clip cuts off the
        // excess. One of 400 by 300 in an area of 800 by 300 grows to 800 by 600 and loses 150 at
        // the top and at the bottom.
        QRect filled({}, wallpaper_.size().scaled(area.size(), Qt::KeepAspectRatioByExpanding));
        filled.moveCenter(area.center());
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(filled, wallpaper_);
        // The banner lies outside the clipped area and would not be painted if the clip stayed on.
        painter.setClipping(false);
    }
    QLinearGradient banner(0, 0, banner_->width(), 0);
    banner.setStops({{0, ui::blend(colour, Qt::black, 45)}, {1, colour}});
    painter.fillRect(banner_->geometry(), banner);
}

} // namespace shell
