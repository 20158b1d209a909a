#include "admin/ui/screens.h"
#include "db/rows/purch1.h"
#include "db/rows/purchase.h"
#include "db/transaction.h"
#include "framework/date_box.h"
#include "samples/audit.h"
#include "samples/years.h"
#include "session/connections.h"
#include "session/settings.h"
#include "shell/company.h"
#include "stock/rebuild/stock_rebuild.h"
#include "support/faults.h"
#include "support/windows/window_test.h"
#include "transfer/export.h"
#include "transfer/invoice_import.h"

#include <map>

namespace transfer {
namespace {

// The columns that both the export and the import carry, besides the party and the item. What was paid on a
// purchase stays with the payments that settled it, which neither carries.
const std::vector<std::string> header_columns{
    "invno",      "invsedt",    "invrcvdt", "totval",    "invval",     "inv_stat",   "carrier_cd",
    "lr_no",      "lr_date",    "lr_given", "rnd_amt",   "cash",       "pur_type",   "vat_on",
    "vat_on_fr",  "tax_in_rt",  "cash_dis", "vat_ic",    "rd_per_no",  "no_of_case", "cs_dis_on",
    "cs_dis_amt", "chalno",     "chaldate", "chq_dd_no", "vehicle_no", "due_date",   "inv_type",
    "taxtype",    "prd_val1",   "prd_val2", "prd_val3",  "tax1",       "tax2",       "tax3",
    "less",       "not_ef_stk", "is_gst"};
const std::vector<std::string> line_columns{
    "batch",     "pur_price", "quantity",   "free",       "deal",       "wh_sl_rate", "sale_pri_2",
    "discount",  "bst",       "cst",        "exc_rate",   "mrp",        "calcode",    "exp_dt",
    "godown_no", "locked",    "mfg_code",   "adjustment", "boxsize",    "tax_o_free", "vat_amt",
    "discount1", "incl_tax",  "vat_on",     "case_rate",  "casesize",   "case_qnt",   "oth_charge",
    "disc_amt",  "tax_in_rt", "l_qnt",      "margin_per", "in_transit", "not_ef_stk", "short_qnt",
    "flat_rate", "rec_type",  "oth_chr_am", "oth_chr_pr", "out_state",  "casesize3",  "igst_amt",
    "gst",       "cst_amt"};

template <class Row>
std::map<std::string, db::Value> values_of(const Row& row) {
    std::map<std::string, db::Value> values;
    for (db::Assignment& column : db::assignments(row))
        values.emplace(std::move(column.column), std::move(column.value));
    return values;
}

/// Where a copy differs from its original in the columns named: "column: original / copy".
template <class Row>
QStringList differences(const Row& original, const Row& copy, std::vector<std::string> columns) {
    const auto from = values_of(original), to = values_of(copy);
    QStringList found;
    for (const std::string& column : columns)
        if (!(from.at(column) == to.at(column)))
            found << QString::fromStdString(column + ": " + from.at(column).bytes() + " / " +
                                            to.at(column).bytes());
    return found;
}

/// A seeded company with a year of documents, and its tagged copy of the same year made by the new-company
/// window with both tag ticks, so that every party and item has the same code in both and names it as its
/// tag.
struct RoundTrip : WindowTest {
    RoundTrip() {
        admin::add_screens(screens);
        samples::make_small_year(company.db());
        session.hooks.sel_data = [this](int ccode) { return shell::sel_data(session, ccode); };
        Setting row = settings.row();
        row.server = true;
        row.trnf_dir = company.base_name();
        settings.save(row);
        reload();
        on_dialog([&] {
            type("Tagged Traders\n");
            find<ui::DateBox>("txtFinYr").set_date(day("2025-04-01"));
            find<ui::DateBox>("txtFinYr1").set_date(day("2026-03-31"));
            for (const char* tick : {"chkCaryAcHead", "chkCaryProduct", "chkTag", "chk_for_tran"})
                click(tick);
            press("Alt+C");
        });
        session.open_window("frmcreate_comp");
        session.open_company(TestCompany::ccode);
        // The items come over with the stock totals of this company, though none of its batches does.
        there().exec("UPDATE product1 SET stock_qnt = 0, stock1_qnt = 0, case_stk = 0, bstock_qnt = 0, "
                     "bstock1_qn = 0, bcase_stk = 0");
    }

    db::Connection& here() { return session.db(); }
    db::Connection& there() { return *session.connections().tagged(); }

    std::vector<rows::Purchase> purchases(db::Connection& db, const std::string& where,
                                          const db::Values& values) {
        return db.all<rows::Purchase>("SELECT * FROM purchase WHERE " + where + " ORDER BY pno", values);
    }
    std::vector<rows::Purch1> lines(db::Connection& db, int pno) {
        return db.all<rows::Purch1>("SELECT * FROM purch1 WHERE pno = ? ORDER BY p_rec_no", {pno});
    }

    const Period june{day("2025-06-01"), day("2025-06-30")};
};

TEST_F(RoundTrip, AnExportedMonthComesBackLineByLineAndKeepsTheTaggedBooksTrue) {
    ASSERT_EQ(session.context().inf.tag_with, 2);
    ASSERT_NE(session.connections().tagged(), nullptr);
    ASSERT_EQ(untagged_for_export(here(), june), QStringList{});
    ASSERT_EQ(samples::stock_faults(there()), std::vector<std::string>{});
    ASSERT_EQ(samples::ledger_faults(there()), std::vector<std::string>{});

    const auto originals = purchases(here(), "invrcvdt BETWEEN ? AND ?", {june.from, june.to});
    ASSERT_FALSE(originals.empty());
    const Exported done = export_documents(here(), there(), june);
    EXPECT_EQ(done.purchases, static_cast<int>(originals.size()));
    EXPECT_GT(done.sales, 0);

    EXPECT_EQ(samples::ledger_faults(there()), std::vector<std::string>{});
    // The goods that the returns inside the bills took back came with their batches, but with no return, so
    // they are in no stock there, as its rebuild counts them.
    ASSERT_TRUE(there().exists(
        "SELECT 1 FROM purch1 WHERE rec_type = 'G' AND p_rec_no NOT IN (SELECT p_rec_no FROM return2)"));
    EXPECT_EQ(samples::stock_faults(there()), std::vector<std::string>{});

    const auto exported = purchases(there(), "1 = 1", {});
    ASSERT_EQ(exported.size(), originals.size());
    for (size_t at = 0; at < exported.size(); ++at) {
        // The invoice list offers no purchase of these kinds, such as those that hold goods taken back, so
        // none of them is imported.
        if (std::string_view("GCVR").find(exported[at].inv_type) != std::string_view::npos)
            continue;
        const Imported imported = import_invoice(here(), there(), exported[at].pno);
        ASSERT_EQ(imported.untagged, "");
        const rows::Purchase& original = originals[at];
        const rows::Purchase back = purchases(here(), "pno = ?", {imported.pno}).front();
        EXPECT_EQ(back.ledcode, original.ledcode);
        EXPECT_EQ(differences(original, back, header_columns), QStringList{}) << original.pno;
        EXPECT_EQ(back.paid_amt, Decimal()) << original.pno;
        const auto original_lines = lines(here(), original.pno);
        const auto back_lines = lines(here(), imported.pno);
        ASSERT_EQ(back_lines.size(), original_lines.size()) << original.pno;
        for (size_t line = 0; line < back_lines.size(); ++line) {
            EXPECT_EQ(back_lines[line].item_code, original_lines[line].item_code);
            EXPECT_EQ(differences(original_lines[line], back_lines[line], line_columns), QStringList{})
                << original.pno;
        }
    }
    EXPECT_EQ(samples::stock_faults(here()), std::vector<std::string>{});
    EXPECT_EQ(samples::ledger_faults(here()), std::vector<std::string>{});
}

TEST_F(RoundTrip, AFailedStatementOfTheExportOrOfTheImportLeavesBothCompaniesAsTheyWere) {
    const Period days{day("2025-06-01"), day("2025-06-07")};
    const auto here_before = table_checksums(here());
    fail_each_statement(there(), [&] { export_documents(here(), there(), days); });
    EXPECT_EQ(table_checksums(here()), here_before);

    export_documents(here(), there(), days);
    const int invoice = purchases(there(), "1 = 1", {}).front().pno;
    const auto there_before = table_checksums(there());
    fail_each_statement(
        here(), [&] { import_invoice(here(), there(), invoice); },
        [&] { EXPECT_EQ(table_checksums(there()), there_before); }, Faults::until_commit);
}

} // namespace
} // namespace transfer
namespace transfer {
namespace {

// Thousands of rows of a table go in several statements, which must not reach the server before the rows that
// they depend on. Books tagged to themselves take a copy of their own year, and its stock is what a rebuild
// of the books, which keeps the draws that still fit, makes of the original and the copy together.
TEST(ExportInBulk, AYearOfManyDocumentsGoesOverWithItsBooksTrue) {
    TestCompany company;
    samples::load_year(company.db(), samples::sample_scale);
    company.db().exec("UPDATE led_dbf SET tag_id = ledcode");
    company.db().exec("UPDATE product1 SET tag_id = item_code");
    db::Connection tagged(company.db().endpoint(), company.db().database());
    const int lines = company.db().value<int>("SELECT COUNT(*) FROM c_order1");
    stock::cor_stk(company.year());

    export_documents(company.db(), tagged, company.year().settings.period());
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM c_order1"), 2 * lines);
    EXPECT_EQ(samples::ledger_faults(company.db()), std::vector<std::string>{});
    const samples::Figures copied = samples::stored_figures(company.db());
    stock::cor_stk(company.year());
    EXPECT_EQ(samples::changed_figures(copied, samples::stored_figures(company.db())),
              std::vector<std::string>{});
}

} // namespace
} // namespace transfer
