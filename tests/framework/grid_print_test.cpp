/*
 * Checks a grid of sales as it goes out on paper, once as a text file exported through the output
 * dialog and once laid straight onto a Printout. The fixture puts the grid in a window and binds
 * F5 to the dialog; exported() works that dialog by key and returns the file's lines, so a test
 * filters and sorts the grid before calling it. Expected lines are compared to the character,
 * padding included.
 */
#include "framework/output/grid_print.h"

#include "framework/grid.h"
#include "platform/files.h"
#include "tests/framework/blank_window.h"

#include <QRegularExpression>

using namespace ui;
using testing::ElementsAre;

namespace {

struct Sale {
    QString party;
    QDate date;
    Decimal amount;
    bool paid = false;
    QString secret = "hidden";
};

/// A grid of sales in a report whose F5 exports the grid as a text list.
struct GridPrint : BlankWindow {
    void SetUp() override {
        company.db().exec("UPDATE compinfo SET prn_cname = 'Asha Medicals'");
        company.db().exec("UPDATE ac_dbf SET firm_nm_rpt = 'Y', firm_add_rpt = 'N', ver_line_rpt = 'N'");
        reload();
        show([&](Form& form) {
            grid = form.add(new Grid<Sale>(
                "grdSales", {{"Party", &Sale::party, Chars{10}},
                             {"Date", &Sale::date, Chars{8}},
                             {"Bill\nAmount", &Sale::amount, Chars{9}, Picture{"99,999.99"}, Summed},
                             {"Paid", &Sale::paid, Chars{2}, AlignLeft},
                             {"Open", [](const Sale&) { return QString("Open"); }, AsButton},
                             {"Secret", &Sale::secret, Hidden}}));
            // The line of 45 falls under the first test's filter of 100, so a total taken over all
            // three rows would be 1,545.50 instead of the expected 1,500.50.
            grid->set_rows({{"Asha", {2025, 4, 5}, 1200.5_d, true},
                            {"Chetan", {2025, 4, 9}, 45},
                            {"Bina", {2025, 4, 7}, 300}});
            form.bind(Qt::Key_F5, [&] {
                OutputDialog dialog(session, OutputSpec{.files = {"SALES", "SALES", "Sales"}}, &form);
                print_grid(dialog, Purpose::ExportText, *grid, title);
            });
        });
    }

    /// The lines of the file exported under `name`.
    QStringList exported(const QString& name) {
        // The name is passed with its final dot, as in "sales.", because the dialog adds just the
        // extension: the file read back is "sales.TXT".
        const QString path = QDir(settings.rep_path()).filePath(name);
        prompter.files = {path};
        press("F5", [&] { press("Alt+O"); });
        return QString::fromUtf8(platform::read_file(path + "TXT")).split("\r\n");
    }

    GridTitle title{"Sales List", {2025, 4, 1}, {2025, 4, 30}};
    Grid<Sale>* grid = nullptr;
};

} // namespace

TEST_F(GridPrint, PrintsTheShownLinesInTheirOrderWithTheTotalsOfThoseLines) {
    grid->set_filter([](const Sale& sale) { return sale.amount > 100; });
    grid->sort_by(SortOrder{0, true});

    const QStringList lines = exported("sales.");

    EXPECT_EQ(lines.filter("Asha Medicals").size(), 1);
    EXPECT_EQ(lines.filter("Sales List").size(), 1);
    // A column takes one blank and then its width: 1 + 10, 1 + 8, 1 + 11 and 1 + 4, 37 in all.
    // Bill Amount and Paid are longer than their Chars{9} and Chars{2}, so there the heading sets
    // the width.
    const QString heading = " Party     " + QString(" Date    ") + " Bill Amount" + " Paid";
    const qsizetype at = lines.indexOf(heading);
    ASSERT_GT(at, 0);
    EXPECT_EQ(lines[at - 2],
              "From 01/04/2025 to 30/04/2025  Page No.: 1"); // too wide to end under the heading
    const QString rule(heading.size(), u'-');
    EXPECT_THAT(lines.mid(at - 1, 8), ElementsAre(rule, heading, rule, " Bina       07/04/25      300.00",
                                                  " Asha       05/04/25    1,200.50 Y", rule,
                                                  " Total" + QString(18, u' ') + "1,500.50", rule));
}

TEST_F(GridPrint, ALongListRepeatsItsHeadingOnEveryPage) {
    std::vector<Sale> sales;
    // Thirty lines of 10 come to the 300.00 expected of the total, and with the headings they
    // overrun one page of 40 but not two.
    for (int day = 1; day <= 30; ++day)
        sales.push_back({"Party " + QString::number(day), {2025, 4, day}, 10});
    grid->set_rows(sales);
    platform::Printout out(platform::PrintSetup{.page_length = 40});

    print_grid(out, *grid, {"Sales List"});

    QStringList lines;
    for (const platform::PrintLine& line : out.lines())
        lines << line.text().trimmed();
    EXPECT_EQ(lines.filter("Page No.: ").size(), 2);
    EXPECT_EQ(lines.filter("Page No.: 2").size(), 1);
    EXPECT_EQ(lines.count("Party      Date     Bill Amount Paid"), 2);
    EXPECT_EQ(lines.count("Contd."), 1);
    EXPECT_EQ(lines.filter("Party ").size(), 30 + 2);
    EXPECT_EQ(lines.filter(QRegularExpression("^Total +300.00$")).size(), 1);
}
