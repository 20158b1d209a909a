/*
 * Makes the bar chart of a month-wise level from its rows, the order they are listed in, their
 * ticks and the current row. level_chart picks one of three forms: several ticked rows compared
 * month by month, the months of the current row, or, for a single month, a ranking by total. The
 * ranking goes through rank, which merges, sorts and cuts the rows and labels them with
 * shortened_label. No state is kept, and an empty result means there is nothing to chart.
 */
#include "salesstmt/month_wise.h"

#include "salesstmt/month_wise_parts.h"

#include <algorithm>

namespace salesstmt {

using month_wise_parts::month_letters;

namespace {

// Needs a valid date: QDate counts months from 1 and gives 0 for an invalid one, while the table
// starts at 0.
QString three_letters(QDate month) { return month_letters[month.month() - 1]; }

/// The axis of a level's rows; none where the level does not chart.
std::optional<QString> row_axis(MonthWiseKind kind, char letter) {
    switch (kind) {
    case MonthWiseKind::Party:
        return letter == 'A'   ? "Party"
               : letter == 'B' ? "Company"
               : letter == 'C' ? std::optional<QString>("Product")
                               : std::nullopt;
    case MonthWiseKind::Company:
        return letter == 'A' ? "Company" : letter == 'B' ? std::optional<QString>("Product") : std::nullopt;
    // Leaves the switch for the city axes below.
    case MonthWiseKind::City: break;
    }
    return letter == 'A'   ? "City"
           : letter == 'B' ? "Company"
           : letter == 'C' ? std::optional<QString>("Product")
                           : std::nullopt;
}

/// The fifteen largest totals, largest first, with those tied with the fifteenth; rows of one name and code
/// make one bar.
void rank(MonthChart& chart, const std::vector<const MonthRow*>& rows, int width) {
    // A list rather than a map, so that equal totals keep the order in which the rows came.
    std::vector<std::pair<std::pair<QString, int>, Decimal>> sums;
    for (const MonthRow* row : rows) {
        // The name is cut before comparing: rows of one code whose names differ only after width
        // letters share a bar.
        const auto key = std::pair(row->com_nm_cd.left(width), row->compcode);
        auto found =
            std::find_if(sums.begin(), sums.end(), [&](const auto& sum) { return sum.first == key; });
        if (found == sums.end())
            sums.push_back({key, row->tot_value});
        else
            found->second += row->tot_value;
    }
    std::stable_sort(sums.begin(), sums.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    MonthChart::Series series{"Amount", {}};
    for (std::size_t index = 0; index < sums.size(); ++index) {
        // Totals tied with the fifteenth stay: if the sixteenth equals it and the seventeenth is
        // lower, 16 bars are drawn.
        if (index >= 15 && sums[index].second != sums[14].second)
            break;
        chart.labels << shortened_label(sums[index].first.first, width);
        series.values.push_back(sums[index].second);
    }
    chart.series.push_back(std::move(series));
}

} // namespace

QString shortened_label(const QString& name, int width) {
    const QString padded = name.left(width).leftJustified(width);
    QString label = padded.trimmed();
    // Padding to width lets the end of a shorter name count as a space. Only a name that fills the
    // width without a space from the fifteenth letter on is returned uncut here.
    if (label.size() <= 15 || padded.indexOf(' ', 14) < 0)
        return label;
    // Cuts at the first space or bracket from the fifteenth letter on: "Paracetamol Tablets 500
    // mg" at width 30 breaks at place 19 and becomes "Paracetamol Tablets".
    for (int place = 14; place < std::min<int>(25, padded.size()); ++place)
        if (padded[place] == ' ' || padded[place] == '(') {
            label = padded.left(place + 1).trimmed();
            break;
        }
    return label.size() > 20 ? label.left(20) : label;
}

std::optional<MonthChart> level_chart(MonthWiseKind kind, MonthLevel level, const std::vector<QDate>& months,
                                      const std::vector<MonthRow>& rows, const std::vector<int>& order,
                                      int current) {
    const auto axis = row_axis(kind, level_letter(level));
    if (!axis || months.empty())
        return std::nullopt;
    MonthChart chart;
    chart.label_axis = *axis;
    std::vector<const MonthRow*> ticked;
    // at() throws on an index outside rows, so the unchecked accesses through order further down
    // rest on this pass.
    for (int index : order)
        if (rows.at(index).ticked)
            ticked.push_back(&rows[index]);
    const bool several_months = months.size() > 1;
    if (ticked.size() > 1 && several_months) {
        chart.monthly = chart.legend = true;
        // Rounds 24 bars up to whole rows: 12 months allow 2 rows, 5 months allow 5, and more than
        // 24 months still allow one.
        const std::size_t most = (24 + months.size() - 1) / months.size();
        std::vector<const MonthRow*> taken(ticked.begin(), ticked.begin() + std::min(most, ticked.size()));
        for (const MonthRow* row : taken)
            chart.labels << row->com_nm_cd.left(25).trimmed();
        for (std::size_t month = 0; month < months.size(); ++month) {
            MonthChart::Series series{three_letters(months[month]), {}};
            // amt is read by the month's position, so each row needs an entry for every month.
            for (const MonthRow* row : taken)
                series.values.push_back(row->amt[month]);
            chart.series.push_back(std::move(series));
        }
        return chart;
    }
    if (ticked.size() <= 1 && several_months) {
        // The bars are the months of one row, which the legend names.
        chart.monthly = chart.legend = true;
        chart.label_axis = "Month";
        // current is an index into rows, not into order, and may point at no row.
        if (current < 0 || current >= static_cast<int>(rows.size()))
            return std::nullopt;
        MonthChart::Series series{rows[current].com_nm_cd.trimmed(), {}};
        for (std::size_t month = 0; month < months.size(); ++month) {
            chart.labels << three_letters(months[month]);
            series.values.push_back(rows[current].amt[month]);
        }
        chart.series.push_back(std::move(series));
        return chart;
    }
    // One month remains: two or more ticked rows are ranked among themselves, otherwise all listed
    // rows are. Totals rows are left out, as they would be ranked beside the rows they sum.
    std::vector<const MonthRow*> ranked;
    if (ticked.size() > 1) {
        for (const MonthRow* row : ticked)
            if (!row->is_totals())
                ranked.push_back(row);
    } else {
        for (int index : order)
            if (!rows[index].is_totals())
                ranked.push_back(&rows[index]);
    }
    rank(chart, ranked, ticked.size() > 1 ? 30 : 25);
    return chart;
}

} // namespace salesstmt
