/*
 * Saves eight sale bills through the sample books, values each again as the bill print does, and
 * compares the sum with the total stored at saving. For each bill the document is loaded by its
 * key, its lines are valued one at a time into a shared print context, the charges are read
 * straight from the database, and the round-off comes last. The two totals agree only while saving
 * and printing use the same arithmetic.
 */
#include "billprint/engine/loaders.h"
#include "billprint/engine_fixture.h"
#include "billprint/values/final_values.h"
#include "billprint/values/line_valuers.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

using samples::Gst;

/// Bills as the sale window stores them: their lines valued for print, with their charges, the GST on those
/// and the round-off, come to the stored total.
struct BillTotals : fixtures::EngineTest {
    int asha = books.customer("Asha Medicals");
    int freight = books.expense("Freight Outward");

    Decimal printed_total(const samples::Saved& sale) {
        const Document document = load_document(year, Kind::Sale, sale.key);
        const auto& rows = std::get<SaleDocument>(document.rows);
        LineValuers valuers(year);
        PrintContext context;
        // The valuers read the bill's tax regime and state from the context, so both are set
        // before the first line is valued.
        context.frame.mgst_bill = rows.header.is_gst == 'Y';
        context.header.document.mout_state = QString(QChar(rows.header.out_state));
        Decimal lines;
        for (const auto& line : rows.lines) {
            // The context outlives the loop, so each line starts from an empty slate and no amount
            // of the line before can reach this one's final amount.
            context.line = {};
            valuers.sale(context, rows, line.row, false);
            lines += context.line.prop_final_amt;
        }
        // The sign turns only the amount; the three taxes are added as they are stored. A charge
        // of 50.00 with 9.00 of GST in all adds 59.00.
        const auto charges = company.db().all<Decimal>(
            "SELECT CASE WHEN ent_type = '-' THEN -amount ELSE amount END + sgst_amt + cgst_amt + igst_amt "
            "FROM oth_info "
            "WHERE src_type = 'S' AND src_rec_no = ? AND ent_type IN ('+', '-')",
            {sale.key});
        for (const Decimal charge : charges)
            lines += charge;
        // Rounding works on the whole sum, so it has to follow the charges. A sum of 100.20
        // becomes 101 in style 'U' and 100 otherwise.
        if (rows.header.rounded == 'Y')
            lines = year.settings.ask.round_style == 'U' ? lines.ceil() : lines.round();
        return lines;
    }
};

TEST_F(BillTotals, LinesChargesAndRoundOffMakeTheStoredTotal) {
    const std::vector<samples::Saved> bills = {
        books.sale(asha, "2025-04-10").line("Zinc", 10, "100.00", Gst{12}).discount(10).save(),
        books.sale(asha, "2025-04-11")
            .line("Zinc", 12, "45.50", Gst{5})
            .deal(10, 2)
            .discount_amount("7.00")
            .save(),
        books.sale(asha, "2025-04-12")
            .line("Iron", 5, "80.00", Gst{18})
            .free(1)
            .scheme("12.00")
            .line("Zinc", 3, "33.33", Gst{12})
            .charge(freight, "50.00", Gst{18})
            .rounded()
            .save(),
        books.sale(asha, "2025-04-13").tax_in_rate().line("Zinc", 7, "112.00", Gst{12}).discount(5).save(),
        books.sale(asha, "2025-04-14").calcode('B').line("Iron", 4, "250.00", Gst{18}).discount(2).save(),
        books.sale(asha, "2025-04-16").line("Zinc", 10, "50.00", samples::Vat{5}).discount(3).save(),
        books.sale(asha, "2025-04-17").retail().line("Zinc", 25, "50.00", Gst{12}).save(),
        books.sale(asha, "2025-04-15").out_of_state().line("Zinc", 9, "19.99", Gst{12}).rounded().save(),
    };
    // The comparison is exact, to the last decimal. A mismatch does not stop the loop, so one run
    // reports the key of every bill that differs.
    for (const auto& bill : bills)
        EXPECT_EQ(printed_total(bill), bill.total) << "sale " << bill.key;
}

} // namespace
} // namespace billprint
