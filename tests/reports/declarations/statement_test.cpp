/*
 * Checks which sales and credit notes are declared for a party in a period, and how the register
 * of issued declaration forms is numbered, rewritten and trimmed. Tests enter documents through
 * samples::Books into the fixture's company, read them back as a DeclarationStatement for a period
 * and compare party totals, while documents() flattens each document to one line of text. The
 * register tests reuse the same parties, because a register row shows its party by name. They
 * write through record_declarations and read the table back, so they check what was stored and not
 * what was passed in.
 */
#include "reports/declarations/forms.h"
#include "reports/declarations/register.h"
#include "reports/declarations/statement.h"

#include "core/failure.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using namespace reports;
using samples::Gst;
using testing::ElementsAre;

class DeclarationData : public testing::Test {
protected:
    // Without an argument this reads April to June 2025, so a test that enters later documents
    // must pass its own period to see them.
    DeclarationStatement read(Period period = {QDate(2025, 4, 1), QDate(2025, 6, 30)}) {
        return read_declaration_statement(company.year(), period);
    }

    /// Each document as "code kind number date final basic... tax...".
    static std::vector<QString> documents(const DeclarationStatement& statement) {
        // Texts compare in one step, and a failed expectation prints the whole document.
        std::vector<QString> shown;
        for (const DeclaredDocument& document : statement.documents) {
            // The cast to char prints the kind as its code: 1 for a bill and 2 for a credit note
            // in the expectations below.
            QString text = QString("%1 %2 %3 %4 %5")
                               .arg(document.ledcode)
                               .arg(static_cast<char>(document.kind))
                               .arg(document.ref_no, dmy(document.date), document.final_amt.text(2));
            // The basics of all rates come first and the taxes after them, both in the order of
            // statement.rates. With rates 5 and 12 the last four figures are basic at 5, basic at
            // 12, tax at 5, tax at 12, and a rate the document does not use shows 0.00.
            for (const Decimal& basic : document.basic)
                text += " " + basic.text(2);
            for (const Decimal& tax : document.tax)
                text += " " + tax.text(2);
            shown.push_back(text);
        }
        return shown;
    }

    // The order of these members matters: books needs the open company, and the parties are
    // entered through books. C++ initialises members in the order they are declared, so moving
    // company down would hand books a connection that does not exist yet.
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("ASHA MEDICALS");
    const int bina = books.customer("BINA STORES");
    const int veda = books.supplier("VEDA LABS");
};

TEST_F(DeclarationData, ListsEachCustomersBillsAndCreditNotesByRate) {
    // Bina's bill is entered before Asha's but expected after it, so the statement cannot simply
    // keep the order of entry.
    books.sale(bina, "2025-05-02").line("Zinc", 10, "100.00", Gst{12}).set("bill_no", "B/7").save();
    // The 12% line comes before the 5% line, while the rates are expected in rising order. The
    // bill is worth 10 x 100 + 120 and 2 x 50 + 5, together 1225.
    books.sale(asha, "2025-04-10")
        .line("Zinc", 10, "100.00", Gst{12})
        .line("Balm", 2, "50.00", Gst{5})
        .set("bill_no", "A/1")
        .save();
    books.sale_return(asha, "2025-05-20").line("Zinc", 1, "100.00", Gst{12}).save();
    // Outside the period, cancelled, a stock issue or cash lent: none of them is declared. A sale billed to a
    // supplier is, to him; a note to him credits him beside his purchases, and is not.
    books.sale(asha, "2025-07-01").line("Zinc", 1, "100.00", Gst{12}).save();
    books.cancel(books.sale(asha, "2025-04-11").line("Zinc", 1, "100.00", Gst{12}).save());
    books.sale(asha, "2025-04-12").line("Zinc", 1, "100.00", Gst{12}).set("sale_type", "I").save();
    books.sale(asha, "2025-04-14").set("sale_type", 'C').line("Zinc", 1, 300).save();
    books.sale(veda, "2025-04-13").line("Zinc", 1, "100.00", Gst{12}).set("bill_no", "V/3").save();
    books.credit_note_to(veda, "2025-04-15", books.expense("Rebate")).amount("40.00").save();

    const DeclarationStatement statement = read();
    EXPECT_THAT(statement.rates, ElementsAre(5_d, 12_d));
    ASSERT_EQ(statement.parties.size(), 3);
    EXPECT_EQ(statement.parties[0].ledname, "ASHA MEDICALS");
    EXPECT_EQ(statement.parties[0].sale_total, 1225_d) << "1000 + 120 and 100 + 5";
    EXPECT_EQ(statement.parties[0].cn_total, 112_d);
    EXPECT_EQ(statement.parties[1].sale_total, 1120_d);
    EXPECT_EQ(statement.parties[2].ledname, "VEDA LABS");
    EXPECT_EQ(statement.parties[2].sale_total, 112_d) << "100 + 12";
    EXPECT_EQ(statement.parties[2].cn_total, 0_d);
    const auto shown = documents(statement);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], QString("%1 1 A/1 10/04/2025 1225.00 100.00 1000.00 5.00 120.00").arg(asha));
    // The test gives the return no number of its own, so only the text before and after the number
    // is compared.
    EXPECT_TRUE(shown[1].startsWith(QString("%1 2 ").arg(asha))) << shown[1].toStdString();
    EXPECT_EQ(shown[2], QString("%1 1 B/7 02/05/2025 1120.00 0.00 1000.00 0.00 120.00").arg(bina));
    EXPECT_TRUE(documents(statement)[1].endsWith("20/05/2025 112.00 0.00 100.00 0.00 12.00"));
    EXPECT_EQ(shown[3], QString("%1 1 V/3 13/04/2025 112.00 0.00 100.00 0.00 12.00").arg(veda));
}

/// A credit note is declared at what the party's account is credited with, in the period in which it is
/// credited, as the trial balance and the ledger post it.
TEST_F(DeclarationData, ACreditNoteIsDeclaredAtWhatTheBooksCreditInThePeriodTheyCreditIt) {
    // A return without lines is worth what it states, 25 with its TCS of 0.25, at no rate.
    const int lineless = books.insert("return1", {{"date", ""}});
    // The date starts blank and is filled in here with the fields that make the return count: the
    // party, the credit note flag and its date, and the effect on the account.
    company.db().exec(
        "UPDATE return1 SET ledcode = ?, salepur = 'S', credit_nt = 1, eff_ac = 'Y', "
        "date = '20250512', cn_date = '20250512', amount = 25, tcs_amt = 0.25 WHERE return_no = ?",
        {asha, lineless});
    // A breakage credits its TCS too: 30.03.
    books.customer_breakage(asha, "2025-05-14").line("Zinc", 1, "30.00").tcs(0.03_d).save();
    // A note is worth its line of 100 with 18% tax and its add/less of 2, whatever its header says: 120.
    const auto note = books.credit_note_to(asha, "2025-05-16", books.expense("Rebate"))
                          .amount(100, Gst{18})
                          .add_less(2)
                          .save();
    // Only the header changes. If the statement took its amount from there, the note would show
    // 500 instead of the 120 its lines and add/less come to.
    company.db().exec("UPDATE return1 SET amount = 500 WHERE return_no = ?", {note.key});
    // A return whose credit note came in July is credited then; one that reaches no account never is.
    books.sale_return(asha, "2025-06-10").line("Zinc", 1, "40.00").set("cn_date", day("2025-07-02")).save();
    // If this one were declared, the first quarter would come to 235.03 instead of 175.03.
    books.sale_return(asha, "2025-06-11").line("Zinc", 1, "60.00").set("eff_ac", "N").save();

    const DeclarationStatement first = read();
    ASSERT_EQ(first.parties.size(), 1);
    EXPECT_EQ(first.parties[0].cn_total, 175.03_d) << "25 + 30.03 + 120";
    const auto shown = documents(first);
    ASSERT_EQ(shown.size(), 3);
    // The rates here are 0 and 18, so the figures after the final amount are two basics and two
    // taxes. TCS is part of the final amount but of no column: 25.00 less 0.25 leaves 24.75 at
    // rate 0.
    EXPECT_TRUE(shown[0].endsWith("12/05/2025 25.00 24.75 0.00 0.00 0.00")) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].endsWith("14/05/2025 30.03 30.00 0.00 0.00 0.00")) << shown[1].toStdString();
    // The add/less of 2 is likewise only in the final amount: 100 + 18 + 2 is 120, while the
    // columns hold 100 and 18.
    EXPECT_TRUE(shown[2].endsWith("16/05/2025 120.00 0.00 100.00 0.00 18.00")) << shown[2].toStdString();

    const DeclarationStatement second = read({QDate(2025, 7, 1), QDate(2025, 9, 30)});
    ASSERT_EQ(second.parties.size(), 1);
    EXPECT_EQ(second.parties[0].cn_total, 40_d);
    // With no taxed document in this quarter the only rate is 0, so a single basic and a single
    // tax follow the amount.
    EXPECT_TRUE(documents(second).at(0).endsWith("02/07/2025 40.00 40.00 0.00"))
        << documents(second)[0].toStdString();
}

/// Goods taken back in a bill but credited apart from it are a credit note of the day they are credited, as
/// the party's ledger and the output tax take them: Asha's bill of 1,000 + 120 of 10/06 with 200 + 24 and
/// TCS 0.22 taken back on 05/07 declares 1,120 sold in the first quarter and 224.22 credited in the second.
/// Goods taken back on the bill itself come off that bill: Bina's 500 less 100.
TEST_F(DeclarationData, GoodsTakenBackInABillButCreditedApartAreACreditNote) {
    const auto bill = books.sale(asha, "2025-06-10").line("Zinc", 1, "1000.00", Gst{12}).save();
    books.return_beside(bill, asha, "2025-07-05").line("Zinc", 1, "200.00", Gst{12}).tcs(0.22_d).save();
    books.sale(bina, "2025-06-12").line("Zinc", 1, "500.00").line("Zinc", 1, "100.00").returned().save();

    const DeclarationStatement first = read();
    ASSERT_EQ(first.parties.size(), 2);
    // The bill keeps its full 1,120 although goods from it came back later; taking them off here
    // as well would count them twice.
    EXPECT_EQ(first.parties[0].sale_total, 1120_d);
    EXPECT_EQ(first.parties[0].cn_total, 0_d);
    EXPECT_EQ(first.parties[1].sale_total, 400_d);
    EXPECT_EQ(first.parties[1].cn_total, 0_d);

    const DeclarationStatement second = read({QDate(2025, 7, 1), QDate(2025, 9, 30)});
    // Bina has nothing in this quarter and so is not listed, and Asha appears with a credit note
    // alone.
    ASSERT_EQ(second.parties.size(), 1);
    EXPECT_EQ(second.parties[0].ledcode, asha);
    EXPECT_EQ(second.parties[0].cn_total, 224.22_d);
    const auto shown = documents(second);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].endsWith("SR/1 05/07/2025 224.22 200.00 24.00")) << shown[0].toStdString();
}

TEST_F(DeclarationData, ReadsTheSelectedSide) {
    books.sale(asha, "2025-04-10").line("Zinc", 10, "100.00", Gst{12}).set("bill_no", "A/1").save();
    // This sale is worth 112, which is the whole difference between the sides: 1120 + 112 is 1232
    // on side A.
    books.sale(asha, "2025-04-11").line("Zinc", 1, "100.00", Gst{12}).set("bill_no", "A/2").unbilled().save();
    const auto sides = [&](Side side) {
        return read_declaration_statement(company.year(side), {QDate(2025, 4, 1), QDate(2025, 6, 30)})
            .parties.at(0)
            .sale_total;
    };
    EXPECT_EQ(sides(Side::A), 1232_d);
    EXPECT_EQ(sides(Side::B), 1120_d) << "the unbilled sale is on side A alone";
}

TEST_F(DeclarationData, SuppliersAreThoseWithBilledPurchasesTaxedOnTheRetailPrice) {
    const int zeta = books.supplier("ZETA PHARMA");
    const int yogi = books.supplier("YOGI DRUGS");
    // The three purchases share vat_on M and differ in one thing each: Zeta's is unbilled and
    // Yogi's has inv_type G. Either is enough to keep a supplier off the list.
    books.purchase(veda, "2025-04-02").line("Zinc", 1, "10.00").set("vat_on", "M").save();
    books.purchase(zeta, "2025-04-02").line("Zinc", 1, "10.00").set("vat_on", "M").unbilled().save();
    books.purchase(yogi, "2025-04-02")
        .line("Zinc", 1, "10.00")
        .set("vat_on", "M")
        .set("inv_type", "G")
        .save();
    const auto suppliers = read_mrp_suppliers(company.db());
    ASSERT_EQ(suppliers.size(), 1);
    EXPECT_EQ(suppliers[0].ledname, "VEDA LABS");
}

TEST_F(DeclarationData, QuartersAreLabelledByTheirMonths) {
    EXPECT_EQ(quarter_label({QDate(2025, 4, 1), QDate(2025, 6, 30)}), "( 1st Qtr.)");
    // Quarters count from April, so January to March is the fourth.
    EXPECT_EQ(quarter_label({QDate(2026, 1, 1), QDate(2026, 3, 31)}), "( 4th Qtr.)");
    // Two months are not a quarter, and such a period gets an empty label instead of the nearest
    // one.
    EXPECT_EQ(quarter_label({QDate(2025, 4, 1), QDate(2025, 5, 31)}), "");
    // The parentheses around Period{...} are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(quarter_of(QDate(2025, 8, 15)), (Period{QDate(2025, 7, 1), QDate(2025, 9, 30)}));
}

// Adds to the parties of DeclarationData what the register tests need: a way to build a
// declaration for April to June and a way to read the stored rows as text.
class DeclarationRegister : public DeclarationData {
protected:
    // The running number msno is set equal to the serial within the book, so one argument drives
    // both; the test of the proposed numbers relies on this.
    Declaration declaration(int book, int serial, int ledcode, Decimal amount) const {
        return {.msno = serial,
                .book_no = book,
                .serial = serial,
                .ledcode = ledcode,
                .datefrom = QDate(2025, 4, 1),
                .dateto = QDate(2025, 6, 30),
                .bill_amt = amount};
    }

    std::vector<QString> rows() {
        std::vector<QString> shown;
        // The three texts go into one arg call, which fills its markers in a single pass, so a
        // percent sign in a party's name would not be taken for another marker.
        for (const RegisterLine& line : read_dxi_register(company.db()))
            shown.push_back(QString("%1/%2 %3 %4 %5")
                                .arg(line.book_no)
                                .arg(line.serial)
                                .arg(line.ledname, line.stored_from, line.bill_amt.text(2)));
        return shown;
    }
};

TEST_F(DeclarationRegister, AReprintRewritesTheAmountsAndAnotherPartyIsRefused) {
    // An empty register proposes 1, not 0.
    EXPECT_EQ(proposed_numbers(company.db()).serial, 1);
    record_declarations(company.db(), {declaration(1, 24, asha, 100_d), declaration(1, 25, bina, 200_d)});
    const NextNumbers next = proposed_numbers(company.db());
    // The highest msno is 25, so 26 is next. The highest book is 1, so the next run is offered
    // book 2, starting again at serial 1.
    EXPECT_EQ((std::tuple(next.serial, next.book, next.book_serial)), std::tuple(26, 2, 1));

    // The same book, serial, party and period count as the same form: the amount goes from 100 to
    // 150 and no third row appears.
    record_declarations(company.db(), {declaration(1, 24, asha, 150_d)});
    EXPECT_THAT(rows(),
                ElementsAre("1/24 ASHA MEDICALS 20250401 150.00", "1/25 BINA STORES 20250401 200.00"));

    try {
        // The order of the two forms matters: the first is acceptable and the second clashes with
        // Bina's 1/25, so the test sees whether the first is undone when the second is refused.
        record_declarations(company.db(), {declaration(2, 1, asha, 10_d), declaration(1, 25, asha, 300_d)});
        FAIL() << "a form of another party was taken";
    } catch (const Failure& refused) {
        EXPECT_EQ(refused.message(), "Book No. 1 Serial No. 25 is already issued to another party or period");
    }
    EXPECT_EQ(rows().size(), 2) << "nothing of the refused run stays";
}

TEST_F(DeclarationRegister, ARunIsRecordedWhollyOrNotAtAll) {
    fail_each_statement(
        company.db(),
        [&] {
            // Recording the same two forms again rewrites their rows, so this action can be
            // repeated and still leave two.
            record_declarations(company.db(),
                                {declaration(1, 1, asha, 100_d), declaration(1, 2, bina, 200_d)});
        },
        {}, Faults::until_commit);
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(DeclarationRegister, DeletesOneDeclarationAndKeepsOneWhosePartyIsGone) {
    // No party of this company is meant by 999, so the second row has no name to show. It must
    // still be listed, or its number would seem free.
    record_declarations(company.db(), {declaration(1, 1, asha, 100_d), declaration(1, 2, 999, 200_d)});
    const auto lines = read_dxi_register(company.db());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].ledname, "");
    // The key is the row's own d_rec_no, not its book and serial.
    delete_declaration(company.db(), lines[0].d_rec_no);
    // The two spaces after 1/2 enclose the empty party name.
    EXPECT_THAT(rows(), ElementsAre("1/2  20250401 200.00"));
}

} // namespace
