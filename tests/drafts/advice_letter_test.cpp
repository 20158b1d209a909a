/*
 * Saves one payment to a supplier and checks the advice letter printed for it, first as text and
 * then as drawn pages. The payment settles a purchase bill in part and leaves the rest as an
 * advance, so the letter has both kinds of row in its table of bills. The text print is compared
 * line by line, while the drawn one is checked for font sizes and the lengths of its rules.
 */
#include "drafts/advice_letter.h"

#include "drafts/draft.h"
#include "platform/printout.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>
#include <map>

namespace {

using testing::ElementsAre;

TEST(AdviceLetter, NamesTheSumInWordsTheChequeAndTheBillsItSettles) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int pune = books.city("PUNE");
    const int supplier = books.supplier("VEDA LABS", {{"address1", "12 MG ROAD"}, {"city_code", pune}});
    books.purchase(supplier, "2025-05-02").line("Zinc 20", 1, 1000).set("invno", "P-1").save();
    db.exec("UPDATE compinfo SET prn_cname = 'SAHYADRI MEDICO', cadd1 = 'CAMP', ccity = '', top_margin = 0");
    // The number is 0 because the draft is not saved yet. The same key fills the adjustment table
    // and goes into the save as `listed`.
    const DocumentKey key{DocumentKind::Draft, 0};
    posting::AdjustmentTable tadj;
    posting::pymt_adj(company.year(), tadj, supplier, key);
    // The table holds a row for the open bill and one for the advance. Their amounts, 1000 and
    // 234, make up the 1234 that is paid.
    for (posting::AdjustmentRow& row : tadj)
        row.amount = row.is_advance() ? Decimal(234) : Decimal(1000);
    const Year year = company.year();
    const int d_rec_no = drafts::save_draft(year,
                                            {.date = day("2025-06-01"),
                                             .paid_to = supplier,
                                             .paid_by = 1,
                                             .amount = 1234,
                                             .mode = 'Q',
                                             .cheque = "501",
                                             .remark = "For May",
                                             .listed = key,
                                             .split_party = supplier},
                                            tadj)
                             .d_rec_nos.front();

    platform::Printout out({.type = platform::PrintType::Text, .page_length = 60});
    drafts::dd_print(out, year, d_rec_no, year.settings);
    QStringList lines;
    // Trimming leaves the margins and indents untested, but the blanks inside a line still count
    // in the comparisons below.
    for (const platform::PrintLine& line : out.lines())
        lines << line.text().trimmed();
    // The letter fills its page to the full length of 60 lines, empty ones included.
    EXPECT_EQ(lines.size(), 60);
    // The text print leaves a line free only where the letter has an empty line of its own.
    const qsizetype serial = lines.indexOf("S/No :1" + QString(58, ' ') + "Date :01/06/25");
    // A serial line that is not found gives -1, and the slice below would then start in the wrong
    // place.
    ASSERT_GE(serial, 0);
    EXPECT_THAT(lines.mid(serial + 1, 17),
                ElementsAre("", "To: VEDA LABS,", "12 MG ROAD,", "PUNE", "Dear Sir,", "Please find enclose :",
                            "", "A sum of Rs.1,234.00", "(Rs.  ONE THOUSAND TWO HUNDRED THIRTY FOUR ONLY)",
                            "", "By Cheque No.501", "", "", "", "For May", "Against Following Bills...", ""));
    // The empty lines were checked around the body above. Without them the rest of the letter can
    // be compared as one run.
    lines.removeAll(QString());
    EXPECT_THAT(lines.mid(0, 4),
                ElementsAre("PAYMENT TO SUPPLIER", QString(79, '-'), "SAHYADRI MEDICO", "CAMP"));
    // The widths fit together: the serial line is 7 + 58 + 14 = 79 places, as long as the dashes
    // around it, and the table is 53 wide, the bill's row being 3 + 14 + 8 + 6 + 8 + 6 + 8. The
    // advance comes before the bill and has neither date nor bill amount.
    EXPECT_THAT(lines.mid(4), ElementsAre(QString(79, '-'), "S/No :1" + QString(58, ' ') + "Date :01/06/25",
                                          "To: VEDA LABS,", "12 MG ROAD,", "PUNE", "Dear Sir,",
                                          "Please find enclose :", "A sum of Rs.1,234.00",
                                          "(Rs.  ONE THOUSAND TWO HUNDRED THIRTY FOUR ONLY)",
                                          "By Cheque No.501", "For May", "Against Following Bills...",
                                          "Bill No." + QString(9, ' ') + "Date" + QString(7, ' ') +
                                              "Bill Amount" + QString(4, ' ') + "Adj.Amount",
                                          QString(53, '-'), "Advance" + QString(40, ' ') + "234.00",
                                          "P-1" + QString(14, ' ') + "02/05/25" + QString(6, ' ') +
                                              "1,000.00" + QString(6, ' ') + "1,000.00",
                                          QString(53, '-'), "Stamp", "For, SAHYADRI MEDICO",
                                          "Authorised Signatory", QString(79, '=')));

    // Drawn pages give the serial and the signature 11 points, the remark ("For May") 9, and the body the
    // setup's size.
    platform::Printout drawn({.type = platform::PrintType::Pages});
    drafts::dd_print(drawn, year, d_rec_no, year.settings);
    // Sizes are kept by the first word of a text, so "For May" is found under "For" and the
    // signature under "For," with its comma. A later text with the same first word overwrites an
    // earlier one, and a word that was not drawn reads as 0 and fails the comparison.
    std::map<QString, int> points;
    std::vector<double> rules;
    for (const platform::Mark& mark : drawn.canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            points[text->text.trimmed().section(' ', 0, 0)] = text->font.points;
        else if (const auto* line = std::get_if<platform::LineMark>(&mark))
            rules.push_back(line->line.length());
    // The rules of the bills are as long as their table; the others run across the page.
    ASSERT_FALSE(rules.empty());
    // The longest rule stands for the full width, so the test needs no page size. The range must
    // not be empty here, as there would be no element to read.
    const double across = *std::ranges::max_element(rules);
    // The two short rules match the two lines of 53 dashes in the text print, under the table's
    // heading and below its last row.
    EXPECT_EQ(std::ranges::count_if(rules, [&](double length) { return length < across * 0.6; }), 2);
    const int body = drawn.setup().font.points;
    EXPECT_EQ(std::tuple(points["S/No"], points["For"], points["Stamp"], points["For,"], points["Authorised"],
                         points["Dear"]),
              std::tuple(11, 9, 11, 11, 11, body));
}

} // namespace
