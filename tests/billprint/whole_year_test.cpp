/*
 * Prints the sale bills of a sample year as text and checks each against the database: its final
 * amount against the stored total, its tax table against the posted rows summed by rate. One
 * engine serves the whole run, so the recorded output is cleared before each print and the tax
 * tables are read before the next one replaces them. The dues printed on the way are kept by party
 * and compared with the ledger once the bills are done. Return notes follow the same path, but
 * only their amount is checked.
 */
#include "billprint/engine/loaders.h"
#include "billprint/engine/print_run.h"
#include "billprint/engine_fixture.h"
#include "billprint/values/document_printer.h"
#include "core/text.h"
#include "ledger/build.h"
#include "posting/sales.h"
#include "samples/years.h"

#include <map>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;

/// A format that prints a bill's final amount and the party's dues, each on a line of its own.
void check_format(db::Connection& db) {
    // Rows already in the table are removed first, so that a print can find only the format and
    // assignments added here.
    db.exec("DELETE FROM bil_form");
    std::vector<format::Row> rows{setting("MPAGE_LENGTH", "999"),
                                  RowBuilder('L', "MAMT_A_ADLS", 1).printed().text("FINAL"),
                                  RowBuilder('L', "MBACKDUES", 2).printed().text("DUES")};
    // The rows carry the same name, "Check", that the assignments below give in descr, which ties
    // one format to every code in the list.
    for (auto& row : rows) {
        row.for_name = "Check";
        row.chk_fld = 'Y';
        db.insert(row);
    }
    for (const char* code : {"GST_SALE_ST", "GST_SALE_OUT", "GST_CONS_INV", "TAXINV", "TFINV", "MRPINV",
                             "CONS_INV", "CHALLAN", "CONS_CHAL", "SER_BILL", "REPLACEMENT", "SRETCN",
                             "SRETMEMO", "CBREKCN", "CBREKMEMO", "PRETCN", "PBREKCN"}) {
        format::Row assignment;
        assignment.fld_name = code;
        assignment.descr = "Check";
        assignment.prn_order = 1;
        db.insert(assignment);
    }
}

/// The amount after a caption on the printed lines, or nothing when no line has it.
std::optional<Decimal> printed(const std::vector<platform::PrintLine>& lines, const QString& caption) {
    // The first line that starts with the caption decides. Blanks around the text are trimmed
    // first, so the column where the format places it does not matter.
    for (const auto& line : lines)
        if (const QString text = line.text().trimmed(); text.startsWith(caption))
            return leading_number(text.mid(caption.size()).trimmed());
    return std::nullopt;
}

// Sums for one tax rate. The same type holds the posted side and the printed side, so that the two
// can be compared field by field.
struct Rates {
    Decimal taxable, first, second;
    int lines = 0;
    bool charged = false; ///< a charge with GST adds to the rate, whose taxable value the posting keeps apart
};

TEST(WholeYear, EveryBillPrintsItsValuedTaxesAndStoredTotalAndEveryCustomerItsLedgerClosing) {
    TestCompany company;
    samples::make_small_year(company.db());
    auto& db = company.db();
    check_format(db);
    const Year year = company.year();
    ScriptedPrompter prompter;
    fixtures::RecordingOutputs outputs;
    DocumentPrinter printer(year, prompter);
    BillPrint engine({year, company.master(), prompter, outputs, printer.values(), printer.composer(),
                      "/dev/usb/lp0", 10, "DESK1", 7});

    // Keyed by party. A later bill of the same party overwrites the earlier figure, so one printed
    // amount per party is left to compare.
    std::map<int, Decimal> dues;
    int compared = 0;
    for (const auto& bill : posting::chk_sale4(year, {.period = year.settings.period()})) {
        // A bill that a return reduces prints the return as a credit note of its own, after its total.
        if (db.exists("SELECT 1 FROM return1 WHERE order_no = ? AND salepur = 'J'", {bill.order_no}))
            continue;
        const Document document = load_document(year, Kind::Sale, bill.order_no, bill.bill_no);
        outputs.saved.clear();
        print_documents(engine, prompter, {document}, {.type = PrintType::TextFile});
        // Stops the test here if nothing was saved, since back() on an empty list below would be
        // undefined; the prompter's messages then tell why.
        ASSERT_EQ(outputs.saved.size(), 1u) << prompter.messages().join("|").toStdString();
        const auto& lines = outputs.saved.back().lines;
        const Decimal stored =
            db.value<Decimal>("SELECT total FROM c_order WHERE order_no = ?", {bill.order_no});
        // A missing FINAL line gives an empty optional, which never equals a Decimal, so it fails
        // here like a wrong amount.
        EXPECT_EQ(printed(lines, "FINAL"), stored) << "sale " << bill.order_no;
        EXPECT_EQ(bill.total(), stored) << "sale " << bill.order_no;

        // The tax-rate rows of the print, against the rows that the posting values by rate.
        std::map<Decimal, Rates> valued, shown;
        for (const auto& row : bill.rows) {
            // A row with no item and no rate belongs to no tax rate; one with no item but a rate
            // is kept as a charge and marks its rate as charged.
            if (row.item_code == 0 && row.gst.is_zero() && row.ic.is_zero())
                continue;
            auto& rates = valued[bill.is_gst ? row.gst : row.ic];
            rates.taxable += row.basic_amt;
            rates.charged = rates.charged || row.item_code == 0;
            // An out-of-state bill has a single tax, so its second sum stays zero; any other bill
            // splits the tax into vat_amt and cst_amt.
            rates.first += bill.out_state ? row.igst_amt : row.vat_amt;
            rates.second += bill.out_state ? Decimal() : row.cst_amt;
        }
        const auto& tables = engine.context().rates;
        // The two tables run in parallel, a rate in one and its amounts at the same index in the
        // other. Adding up lets a rate that occurs twice count as one.
        for (std::size_t index = 0; index < tables.dtax.size() && index < tables.damt.size(); ++index) {
            auto& rates = shown[tables.dtax[index]];
            rates.taxable += tables.damt[index].taxable;
            rates.first += tables.damt[index].first;
            rates.second += tables.damt[index].second;
        }
        // A printed rate that was not posted is accepted only if both its taxes are zero.
        for (const auto& [rate, taxes] : shown)
            EXPECT_TRUE(valued.contains(rate) || (taxes.first.is_zero() && taxes.second.is_zero()))
                << "sale " << bill.order_no
                << " prints a rate that it has not: " << rate.text().toStdString();
        for (const auto& [rate, taxes] : valued) {
            // The posting rounds each line's taxable value, the print the sum of the rate's lines.
            const int lines = std::max<int>(
                1,
                static_cast<int>(db.value<int>("SELECT COUNT(*) FROM c_order1 WHERE order_no = ? AND gst = ?",
                                               {bill.order_no, rate})));
            // Each line may add a rounding difference of 0.01, so a rate with three lines may
            // differ by 0.03. The floor of one line above keeps the tolerance from falling to
            // zero.
            if (!taxes.charged) {
                EXPECT_LE((shown[rate].taxable.round(2) - taxes.taxable).abs(), Decimal("0.01") * lines)
                    << "sale " << bill.order_no << " at " << rate.text().toStdString();
            }
            // Taxes must agree exactly, without a tolerance. Indexing a rate that was not printed
            // creates zero sums, so a rate left out of the print fails unless its posted taxes are
            // zero too.
            EXPECT_EQ(shown[rate].first, taxes.first)
                << "sale " << bill.order_no << " at " << rate.text().toStdString();
            EXPECT_EQ(shown[rate].second, taxes.second)
                << "sale " << bill.order_no << " at " << rate.text().toStdString();
        }
        if (const auto owed = printed(lines, "DUES"))
            dues[bill.ledcode] = *owed;
        ++compared;
    }
    // Guards against a run that passes because nearly all bills were skipped.
    EXPECT_GT(compared, 50);

    // Every return and breakage note prints the amount that it was saved with, rounded as it was.
    int notes = 0;
    for (const int number : db.all<int>(
             "SELECT return_no FROM return1 WHERE salepur IN ('S', 'C', 'P', 'M') ORDER BY return_no")) {
        const Document document = load_document(year, Kind::Return, number);
        outputs.saved.clear();
        print_documents(engine, prompter, {document}, {.type = PrintType::TextFile});
        ASSERT_EQ(outputs.saved.size(), 1u) << prompter.messages().join("|").toStdString();
        EXPECT_EQ(printed(outputs.saved.back().lines, "FINAL"),
                  db.value<Decimal>("SELECT amount FROM return1 WHERE return_no = ?", {number}))
            << "return " << number;
        ++notes;
    }
    EXPECT_GT(notes, 5);

    int customers = 0, owing = 0;
    for (const auto& [ledcode, owed] : dues) {
        if (ledcode <= 0) {
            EXPECT_EQ(owed, 0) << "cash party " << ledcode;
            continue;
        }
        // Only a balance owed by the party is printed as dues: a closing of 400 must print 400, a
        // closing of -250 must print 0.
        const Decimal closing = ledger::build_ledger(year, {ledcode}).closing_balance();
        EXPECT_EQ(owed, closing > 0 ? closing : Decimal()) << "party " << ledcode;
        ++customers;
        owing += owed > 0 ? 1 : 0;
    }
    EXPECT_GT(customers, 5);
    // Without a party that owes something, the comparison above could pass on zeros alone.
    EXPECT_GT(owing, 0);
}

} // namespace
} // namespace billprint
