/*
 * Checks the ready-made bill formats a new company starts with, from their rows in the database to
 * the printed heading. The first test follows the codes of sales and returns to their formats and
 * measures the item columns. The second completes each stored format from the catalog, as the
 * designer does, and compares captions before and after. The last loads the seed script afresh,
 * fills the header from a saved sale and prints the upper part; there the form, firm and frame
 * must be set before the values are filled, and the values before the print.
 */
#include "billprint/catalog/catalog.h"
#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine/header_fill.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/upper_portion.h"
#include "billprint/engine_fixture.h"

#include <gmock/gmock.h>

#include <set>

namespace billprint {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

TEST(SeedFormats, EverySaleAndReturnCodeHasItsReadyMadeFormat) {
    TestCompany company;
    auto& db = company.db();
    for (const char* code : {"GST_SALE_ST", "GST_SALE_OUT", "GST_CONS_INV", "TAXINV", "TFINV", "MRPINV",
                             "CONS_INV", "CHALLAN", "CONS_CHAL", "SER_BILL", "REPLACEMENT"})
        EXPECT_THAT(format::assigned_formats(db, code), ElementsAre("GST Invoice")) << code;
    // Sales returns, purchase returns and breakage, as notes or memos, share one format.
    // ElementsAre also fails when a code has a second format beside it.
    for (const char* code : {"SRETCN", "SRETMEMO", "CBREKCN", "CBREKMEMO", "PRETCN", "PBREKCN"})
        EXPECT_THAT(format::assigned_formats(db, code), ElementsAre("GST Credit Note")) << code;

    PrintContext context;
    context.form = format::read_format(db, "GST Invoice");
    EXPECT_EQ(context.setting(u"PAPER_SIZE").text(), "A4");
    EXPECT_EQ(context.setting(u"MPAGE_WIDTH").whole(), 76);
    context.copy.mprn1_cd.clear();
    build_item_columns(context);
    // An assertion that stops the test, since back() below must not be called on an empty list.
    ASSERT_EQ(context.columns.dfld_array.size(), 14u);
    // Fourteen columns of 116 characters, with a blank between each two, print in condensed pitch, where each
    // counts as 0.6 of a normal one: 129 x 0.6 = 77.4 normal characters, within an 80-column carriage, and
    // the totals under the amount column end there.
    EXPECT_EQ(context.columns.dfld_array.back().right_edge, Decimal("77.4"));
    EXPECT_EQ(context.columns.dos_spc_befo, Decimal("77.4"));
    // The sum above holds only while the columns share one pitch, so a column given another width
    // has to fail here.
    for (const auto& column : context.columns.dfld_array)
        EXPECT_EQ(column.row.text_wid.trimmed(), "133(MRC)") << column.row.fld_name.toStdString();
    EXPECT_EQ(context.setting(u"LINE_AFT_DETAIL").whole(), 1);
}

/// The designer offers each field of a ready-made format once, under the caption by which its catalog names
/// it: a row that prints one of the firm's own lines takes that line's caption, so the catalog adds no second
/// line for it, and no row is captioned by its field name.
TEST(SeedFormats, TheDesignerOffersEachFieldOfAReadyMadeFormatOnceUnderItsCaption) {
    using catalog::Completion;
    TestCompany company;
    auto& db = company.db();
    // Captions are compared without outer blanks and in capitals, so two that differ in just those
    // count as the same one.
    const auto caption_key = [](const format::Row& row) { return row.descr.trimmed().toUpper(); };
    int formats = 0;
    // A name found in both tables is checked once in each, as the copy may differ from the saved
    // format.
    for (const char* table : {"bil_form", "definedformat"})
        for (const QString& name : db.all<QString>(std::string("SELECT DISTINCT for_name FROM ") + table +
                                                   " WHERE for_name <> ''")) {
            SCOPED_TRACE((table + (" " + name)).toStdString());
            ++formats;
            // Reads one portion in the order of fld_id, without boxes and rules, which have no
            // caption to offer. In LIKE the _ stands for any one character, so the last pattern
            // drops a name with LINE anywhere after its first character. The table name is joined
            // into the text because a bound value cannot stand for it.
            const auto read = [&](char portion) {
                return db.all<format::Row>(std::string("SELECT * FROM ") + table +
                                               " WHERE for_name = ? AND `portion` = ? AND fld_name NOT LIKE "
                                               "'BOX%' AND fld_name NOT LIKE '%_LINE%' ORDER BY fld_id",
                                           {name, QString(portion)});
            };
            const auto stored_upper = read('U');
            const QString type = db.value<QString>(
                std::string("SELECT prog_type FROM ") + table + " WHERE for_name = ? LIMIT 1", {name});
            // An empty type is passed on as a blank, since an empty string has no first character
            // to read.
            const Completion completion{
                name, catalog::format_type_of(type.isEmpty() ? ' ' : type[0].toLatin1()), ""};
            // A field may fill a line that the catalog names by the same word ("GSTN").
            std::set<QString> line_captions;
            // Collects the captions of catalog entries without a field, which are the firm's own
            // lines. A stored row that fills such a line may bear a caption equal to its field
            // name, so the check below lets it through.
            for (const auto& entries :
                 {catalog::upper_entries(completion.type, ""), catalog::page_header_entries(),
                  catalog::lower_entries(completion.type)})
                for (const catalog::Entry& entry : entries)
                    if (entry.values.fld_name.isEmpty())
                        line_captions.insert(caption_key(entry.values));
            // The completion works on a copy, because the rows as stored are needed again for the
            // last check.
            std::vector<format::Row> upper = stored_upper;
            catalog::complete_upper(upper, completion);
            std::vector<format::Row> page_header = read('V');
            // The count is taken before the completion. Rows below it are the stored ones and rows
            // from it on are the catalog's, which relies on the completion adding at the end.
            const size_t stored_page_header = page_header.size();
            // The page header is completed against the upper rows, so those must be complete by
            // now.
            catalog::complete_page_header(page_header, upper, completion);
            std::vector<format::Row> lower = read('L');
            const size_t stored_lower = lower.size();
            catalog::complete_lower(lower, completion);

            for (const auto& [rows, stored] :
                 {std::pair{&upper, stored_upper.size()}, std::pair{&page_header, stored_page_header},
                  std::pair{&lower, stored_lower}}) {
                // A fresh set for each portion: the same caption may stand in the upper part and
                // again in the lower one.
                std::set<QString> held;
                for (size_t i = 0; i < stored; ++i) {
                    const format::Row& row = (*rows)[i];
                    if (!row.fld_name.trimmed().isEmpty() && !line_captions.contains(caption_key(row))) {
                        EXPECT_NE(caption_key(row), row.fld_name.trimmed().toUpper())
                            << row.fld_name.toStdString();
                    }
                    held.insert(caption_key(row));
                }
                // An added row with a caption already held would offer the same field twice in the
                // designer.
                for (size_t i = stored; i < rows->size(); ++i) {
                    EXPECT_FALSE(held.contains(caption_key((*rows)[i])))
                        << (*rows)[i].portion << " " << (*rows)[i].descr.toStdString();
                }
            }
            // A named row of the upper part carries the caption of the catalog's entry for its field.
            for (const format::Row& row : stored_upper)
                for (const catalog::Entry& entry : catalog::upper_entries(completion.type, ""))
                    if (!row.fld_name.trimmed().isEmpty() &&
                        format::same_name(entry.values.fld_name, row.fld_name) &&
                        (!entry.job_cards_only || completion.type == catalog::FormatType::JobCard)) {
                        // The first entry that fits the field decides, and the loop ends there.
                        // Entries meant for job cards are passed over for other types, as they may
                        // caption the same field differently.
                        EXPECT_EQ(row.descr.trimmed(), entry.values.descr.trimmed())
                            << row.fld_name.toStdString();
                        break;
                    }
        }
    // Without this count the test would pass on empty tables, where the loops above check nothing.
    EXPECT_EQ(formats, 15); // seven saved formats, their seven ready-made copies and the job card
}

// Empties bil_form and runs the seed script again, so the formats under test are those of the
// script and not rows the base fixture may have put there.
struct SeedHeading : fixtures::EngineTest {
    SeedHeading() {
        company.db().exec("DELETE FROM bil_form");
        company.db().exec_script(seed_script());
    }
    // Static because the constructor calls it and it needs nothing of the fixture. A resource that
    // cannot be opened gives an empty script and no error here; the heading test then has no
    // seeded format to print.
    static std::string seed_script() {
        QFile file(":/schema/company_seed/70_bill_formats.sql");
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

TEST_F(SeedHeading, TheFirmAndThePartyHeadTheInvoice) {
    company.db().exec(
        "UPDATE compinfo SET prn_cname = 'Dunmarrow Pharma', cadd1 = 'Station Road', ccity = 'Pune', "
        "gstn = '27AAACD1234F1Z5', dlno = 'MH-PZ-1'");
    // The year is read again after the update, so that its settings hold the new name and address.
    const Year reread = company.year();
    const int asha = books.customer("Asha Medicals", {{"address1", "MG Road"}, {"gstin", "27ASHA"}});
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).set("bill_no", "12").save();
    auto& context = engine.context();
    // The context keeps a pointer into this local year, so the year must live until the printing
    // is done.
    context.firm = &reread.settings.inf;
    context.form = format::read_format(company.db(), "GST Invoice");
    context.frame.mpage_wid = 76;
    context.frame.is_preview = true;
    fill_header_values(context, load_document(reread, Kind::Sale, sale.key),
                       {reread, company.master(), values});
    upper_print(context, Block::Upper, prompter);
    std::vector<QString> lines;
    for (const auto& line : context.tprn1.lines())
        lines.push_back(line.line.text().trimmed());
    // Other lines may stand around these and their order is not checked. Street and city must be
    // joined on one line, as must the two registration numbers.
    EXPECT_THAT(lines, ::testing::IsSupersetOf({QString("Dunmarrow Pharma"), QString("Station Road, Pune"),
                                                QString("GSTIN : 27AAACD1234F1Z5   D.L. No. : MH-PZ-1")}));
    // The party and the bill number share a line. Its two ends are checked and the blanks between
    // them are left free.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith("M/s. Asha Medicals") && line.endsWith("No.   : 12");
    })) << lines.size();
    // Each would also accept an empty print, but the checks above have already called for lines.
    EXPECT_THAT(context.tprn1.lines(), Each(::testing::Field(&PrintedLine::portion, 'U')));
}

} // namespace
} // namespace billprint
