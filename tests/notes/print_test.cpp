/*
 * Saves credit and debit notes into a test company's database, prints them back by number and
 * compares the result with exact lines. In the fixture a note goes through `save`, whose number
 * feeds `printed`; `texts` then drops the printer codes and `between` cuts out the block under
 * test. Printing reads the database again, so the tests can change rows after saving and see the
 * change in the next printout. One test draws pages instead and checks fonts and alignment, and
 * the last calls the month and rate helpers without a database.
 */
#include "notes/print.h"

#include "core/amount_in_words.h"
#include "core/failure.h"
#include "notes/note.h"
#include "platform/canvas.h"
#include "platform/printout.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using notes::Mode;
using notes::Note;
using notes::RateRow;
using platform::Align;
using platform::Code;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The lambda keeps its own copy of `part`, because the matcher is run after this function has
// returned.
auto holding(const QString& part) {
    return testing::Truly([part](const QString& line) { return line.contains(part); });
}
auto beginning(const QString& part) {
    return testing::Truly([part](const QString& line) { return line.startsWith(part); });
}

class NotePrint : public testing::Test {
protected:
    // The members are built before this body runs, so `db` is ready here. The first test's heading
    // depends on these values: one address line and the GSTIN, with nothing printed for the fields
    // left empty.
    NotePrint() {
        db.exec("UPDATE compinfo SET prn_cname = 'SHREE TRADERS', cadd1 = 'MAIN ROAD', cadd2 = '', "
                "gstn = '27AAAPS1234F1Z5', dlno = '', topline = ''");
    }

    // Only the rate and the amount are given; the row passes through `amount_left` before it is
    // returned. `row(12, 1000)` later prints as 60.00 SGST and 60.00 CGST, and with `out_state` as
    // 120.00 IGST.
    static RateRow row(Decimal rate, Decimal amount, bool out_state = false) {
        RateRow typed{.tax_per = rate, .amount = amount};
        notes::amount_left(typed, true, out_state);
        return typed;
    }

    // Takes the note by value and overwrites mode, nature, date and reference, so whatever a test
    // sets in those is lost. A `ledcode` of 0 stands for no choice and becomes `asha`. The result
    // is the number that `printed` and the directly inserted rows need.
    int save(Note note) {
        note.mode = Mode::ToParty;
        note.ledcode = note.ledcode != 0 ? note.ledcode : asha;
        note.against = rate_difference;
        note.date = QDate(2025, 6, 10);
        note.ref_no = notes::proposed_reference(db, note.credit, 0);
        return notes::save_note(company.year(), note, {}).return_no;
    }

    // Each call starts with a fresh printout, so the lines belong to this one note even when a
    // test prints it repeatedly.
    std::vector<platform::PrintLine> printed(int return_no) {
        platform::Printout out;
        notes::note_print(out, company.year(), return_no);
        return out.lines();
    }

    static std::vector<QString> texts(const std::vector<platform::PrintLine>& lines) {
        std::vector<QString> all;
        for (const platform::PrintLine& line : lines)
            all.push_back(line.text());
        return all;
    }

    /// The lines from the first that begins with `first` up to the one before the line that begins with
    /// `end`.
    static std::vector<QString> between(const std::vector<QString>& lines, const QString& first,
                                        const QString& end) {
        // An empty `first` matches the very first line, which is how a test takes the heading from
        // the top.
        const auto from =
            std::ranges::find_if(lines, [&](const QString& line) { return line.startsWith(first); });
        // The search starts at `from`, so an earlier line that begins with `end` is passed over.
        // If `first` is not found the result is empty; if `end` is not found it runs to the last
        // line.
        const auto to =
            std::find_if(from, lines.end(), [&](const QString& line) { return line.startsWith(end); });
        return {from, to};
    }

    // The order of these members matters: `db` refers into `company`, `books` works on `db`, and
    // the codes below come from rows that `books` inserts during construction.
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int pune = books.city("PUNE");
    const int asha = books.customer("Asha Medicals", {{"address1", "12, Station Road"},
                                                      {"city_code", pune},
                                                      {"pin", "411001"},
                                                      {"gstin", "27ABCDE1234F1Z9"}});
    const int rate_difference = books.expense("Rate Difference");
};

TEST_F(NotePrint, ANoteOfOneRateIsALetterWithItsTaxesTotalAndWords) {
    const int number = save({.credit = true,
                             .add_less = -10,
                             .tcs_amt = 5,
                             .remark = "Rate difference",
                             .rates = {row(12, 1000)}});
    // The lines are kept beside their texts because the printer codes are checked as well.
    const std::vector<platform::PrintLine> lines = printed(number);
    const std::vector<QString> text = texts(lines);
    const QString rule(79, u'-');
    EXPECT_THAT(between(text, QString(), "Ref.No."),
                ElementsAre("", QString(27, u' ') + "SHREE TRADERS", QString(35, u' ') + "MAIN ROAD",
                            QString(35, u' ') + "GSTIN  : 27AAAPS1234F1Z5 ",
                            QString(33, u' ') + "Credit Note", rule));
    // The firm's name is double width and bold in letter quality; the tax line at 12 letters an inch.
    EXPECT_THAT(lines[1].codes(), ElementsAre(platform::PrintLine::PlacedCode{27, Code::LetterQuality},
                                              platform::PrintLine::PlacedCode{27, Code::Widen},
                                              platform::PrintLine::PlacedCode{27, Code::BoldOn},
                                              platform::PrintLine::PlacedCode{40, Code::BoldOff},
                                              platform::PrintLine::PlacedCode{40, Code::DraftQuality}));
    EXPECT_EQ(lines[3].codes().front().code, Code::Elite);
    EXPECT_EQ(lines[3].codes().back().code, Code::Pica);

    const QString dated = "Date : 10/06/2025";
    // Ten characters of reference, 52 spaces and 17 of date make 79, the width of the rule below.
    EXPECT_THAT(between(text, "Ref.No.", "Remark"),
                ElementsAre("Ref.No.: 1" + QString(52, u' ') + dated, rule, "To,", "  M/S Asha Medicals",
                            "  12, Station Road", "  PUNE - 411001", " GSTIN :27ABCDE1234F1Z9", rule,
                            "Against : Rate Difference"));
    // Every amount in columns 19 to 30; add/less and TCS are neither printed nor in the total.
    EXPECT_THAT(between(text, "Remark", "(Rs."),
                ElementsAre("Remark :  Rate difference", "         Amount :     1,000.00",
                            "     SGST    6% :        60.00", "     CGST    6% :        60.00",
                            QString(18, u' ') + QString(12, u'-'), "          Total :     1,120.00"));
    const auto words =
        std::ranges::find_if(lines, [](const auto& line) { return line.text().startsWith("(Rs."); });
    // Stops the test here if the words are missing, since the lines below dereference the
    // iterator.
    ASSERT_NE(words, lines.end());
    EXPECT_EQ(words->text(), "(Rs." + digtochr(1120).trimmed() + ")");
    EXPECT_EQ(words->codes().front().code, Code::Elite);
    // These search for part of a line, which works because none of the expected amounts, such as
    // 1,000.00, 60.00 and 1,120.00, contains either text.
    EXPECT_THAT(text, Not(Contains(holding("10.00"))));
    EXPECT_THAT(text, Not(Contains(holding("5.00"))));
    // The signature at the foot: "For, " and the name, two empty lines, the signatory, one empty line.
    ASSERT_GE(text.size(), 5U);
    // The size check above must come first: the size is unsigned, and subtracting from a smaller
    // one would wrap round.
    EXPECT_EQ(text[text.size() - 5], QString(59, u' ') + "For, SHREE TRADERS");
    EXPECT_EQ(text[text.size() - 2], QString(62, u' ') + "AUTHORISED SIGNATORY");
    EXPECT_EQ(text.back(), "");
}

TEST_F(NotePrint, RatesHalvesIgstLumpAmountsAndVatPrintAsTheirLines) {
    // SGST and CGST at half of 5% in the one-decimal form, each line's amount first.
    const int halves = save({.rates = {row(5, 333), row(18, 100)}});
    EXPECT_THAT(between(texts(printed(halves)), "         Amount", "(Rs."),
                ElementsAre("         Amount :       333.00", "         Amount :       100.00",
                            "     SGST  2.5% :         8.33", "     CGST  2.5% :         8.33",
                            "     SGST    9% :         9.00", "     CGST    9% :         9.00",
                            QString(18, u' ') + QString(12, u'-'), "          Total :       467.66"));

    // A party out of the state pays IGST at the full rate.
    const int igst = save({.credit = false, .out_state = true, .rates = {row(12, 1000, true)}});
    EXPECT_THAT(between(texts(printed(igst)), "         Amount", "(Rs."),
                ElementsAre("         Amount :     1,000.00", "     IGST   12% :       120.00",
                            QString(18, u' ') + QString(12, u'-'), "          Total :     1,120.00"));
    EXPECT_THAT(texts(printed(igst)), Contains(QString(33, u' ') + "Debit  Note"));

    // A lump amount prints with the nature and no total; its words are of the lump amount.
    const int lump = save({.amount = 2500, .add_less = 15});
    const std::vector<QString> lump_text = texts(printed(lump));
    // The block runs right up to the words, so it also proves that no tax, rule or total line
    // comes between. The add/less of 15 leaves 2,500.00 unchanged.
    EXPECT_THAT(between(lump_text, "Against", "(Rs."),
                ElementsAre("Against : Rate Difference", "Credit Note Amount  :     2,500.00"));
    EXPECT_THAT(lump_text, Contains("(Rs." + digtochr(2500).trimmed() + ")"));
    // A remark too long for a printed line loses what lies beyond its 100th character.
    db.exec("INSERT INTO narration (s_no, ent_type, narration) VALUES (?, 'CN', ?)",
            {lump, QString(60, u'a') + QString(60, u'b')});
    // "Remark :  " takes 10 of the 100 characters, which leaves room for the 60 a's and 30 of the
    // 60 b's.
    EXPECT_THAT(texts(printed(lump)), Contains("Remark :  " + QString(60, u'a') + QString(30, u'b')));

    // A note of VAT prints one VAT line per line, with the rate that it was kept under.
    Note vat{.is_gst = false, .rates = {{.tax_per = 12.5_d, .amount = 400, .sgst_amt = 50}}};
    const int vat_note = save(vat);
    EXPECT_THAT(between(texts(printed(vat_note)), "         Amount", "(Rs."),
                ElementsAre("         Amount :       400.00", "     VAT 12.5% :         50.00",
                            QString(18, u' ') + QString(12, u'-'), "          Total :       450.00"));
}

TEST_F(NotePrint, ATdsNoteNamesWhatItCoversAndListsItsPurchases) {
    const int supplier = books.supplier("Om Pharma");
    // Saved before the purchases because the `tcs_dn` rows below refer to its number. Its amount
    // of 300 is the sum of their 100 and 200.
    const int number = save({.credit = false, .ledcode = supplier, .amount = 300});
    const int first = books.insert("purchase", {{"invno", "OM/17"},
                                                {"invsedt", "20250502"},
                                                {"invrcvdt", "20250504"},
                                                {"invval", 12000},
                                                {"ledcode", supplier}});
    const int second = books.insert("purchase", {{"invno", "OM/21"},
                                                 {"invsedt", "20250520"},
                                                 {"invrcvdt", "20250521"},
                                                 {"invval", 18000},
                                                 {"ledcode", supplier}});
    // Here `ledcode` holds the key of the purchase, not of the supplier; the table's invoice
    // numbers and dates come from that purchase. The bases of 10000 and 20000 differ from the
    // invoice values of 12000 and 18000, so mixed-up columns would show.
    for (const auto& [pno, on, tds] : {std::tuple{first, 10000, 100}, std::tuple{second, 20000, 200}})
        books.insert("tcs_dn", {{"entfrom", 1},
                                {"enttype", 1},
                                {"for_period", "062025"},
                                {"ledcode", pno},
                                {"pymt_amt", on},
                                {"tcs_amt", tds},
                                {"return_no", number}});
    const std::vector<QString> text = texts(printed(number));
    // `save` did set a nature on this note, yet the line for it gives way to the one naming the
    // TDS.
    EXPECT_THAT(text, Not(Contains(beginning("Against"))));
    // The sum named is the first purchase's base, not the 30000 of both, and the period "062025"
    // is printed as "June,2025".
    EXPECT_THAT(text, Contains("TDS  on Rs.10000.00 on Purchase for Period June,2025"));
    const QString underscores(78, u'_');
    EXPECT_THAT(
        between(text, "   Invoice No.", QString(59, u' ') + "For,"),
        testing::ElementsAreArray(std::vector<testing::Matcher<QString>>{
            testing::Eq("   Invoice No.     Inv.Date Rcv.Date Invoice Value         TDS On   TDS Amount"),
            testing::Eq(underscores),
            testing::Eq(" 1.OM/17           02/05/25 04/05/25     12,000.00      10,000.00       100.00"),
            testing::Eq(" 2.OM/21           20/05/25 21/05/25     18,000.00      20,000.00       200.00"),
            testing::Eq(underscores), testing::Eq(QString(51, u' ') + "     30,000.00       300.00")}));

    // A TCS note names the TCS and has no table.
    db.exec("UPDATE tcs_dn SET enttype = 0, entfrom = 0, for_period = ''");
    const std::vector<QString> tcs = texts(printed(number));
    EXPECT_THAT(tcs, Contains("TCS on Payment on Rs.10000.00"));
    EXPECT_THAT(tcs, Not(Contains(beginning("   Invoice No."))));

    // With its row gone, the number no longer leads to a note, and printing must throw with
    // exactly this message instead of giving an empty page.
    db.exec("DELETE FROM return1 WHERE return_no = ?", {number});
    EXPECT_THAT([&] { printed(number); },
                testing::ThrowsMessage<Failure>(testing::StrEq(notes::deleted_meanwhile)));
}

TEST_F(NotePrint, DrawnPagesCarryTheSameLinesInTheirFaces) {
    const int number = save({.credit = true, .rates = {row(12, 1000)}});
    // `printed` is not used here, as it makes a default printout and returns lines, while this
    // test needs the canvas.
    platform::Printout out({.type = platform::PrintType::Pages});
    notes::note_print(out, company.year(), number);
    ASSERT_EQ(out.canvas().pages().size(), 1U);
    // Marks are looked up by their trimmed text; if a text is drawn twice, the later mark replaces
    // the earlier.
    std::map<QString, platform::TextMark> texts;
    for (const platform::Mark& mark : out.canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            texts[text->text.trimmed()] = *text;
    // Checked before the lookups because `operator[]` on a map would insert a default mark for a
    // missing text.
    ASSERT_TRUE(texts.contains("SHREE TRADERS"));
    EXPECT_EQ(texts["SHREE TRADERS"].font.points, 18);
    EXPECT_EQ(texts["SHREE TRADERS"].align, Align::Centre);
    ASSERT_TRUE(texts.contains("Date : 10/06/2025"));
    EXPECT_EQ(texts["Date : 10/06/2025"].align, Align::Right);
    EXPECT_EQ(texts["Date : 10/06/2025"].font.family, "Courier New");
    // On a page the amount is a mark of its own, apart from the "Total" label it shares a line
    // with in text.
    ASSERT_TRUE(texts.contains("1,120.00"));
    EXPECT_TRUE(texts["1,120.00"].font.bold) << "the total in bold";
    ASSERT_TRUE(texts.contains("Rs." + digtochr(1120).trimmed())) << "the words without parentheses";
    EXPECT_EQ(texts["AUTHORISED SIGNATORY"].align, Align::Right);
}

TEST(NotePrintParts, MonthsAndRates) {
    EXPECT_EQ(notes::conv_month("06"), "June");
    EXPECT_EQ(notes::conv_month("07"), "July");
    EXPECT_EQ(notes::conv_month("12"), "Dec");
    // A number past 12 or text that is no number gives an empty name, not a failure.
    EXPECT_EQ(notes::conv_month("13"), "");
    EXPECT_EQ(notes::conv_month("ab"), "");
    // Each result is five characters wide, which keeps the tax lines aligned. Whole rates have no
    // decimals; others have one, so 12.25 is rounded to 12.3.
    EXPECT_EQ(notes::printed_rate(18), "  18%");
    EXPECT_EQ(notes::printed_rate(2.5_d), " 2.5%");
    EXPECT_EQ(notes::printed_rate(12.25_d), "12.3%");
}

} // namespace
