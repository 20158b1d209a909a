/*
 * Tests how the designer loads, edits, saves, copies, scripts, deletes and assigns bill formats. A
 * format is a set of bil_form rows that share for_name: field rows, setting rows and ruled lines.
 * A Design holds them as work rows, one list for each page, beside its settings and lines. Saving
 * writes new keys and the new name back into the Design, so a test that goes on with the same
 * object goes on with the saved format. Results are read back both through the designer and
 * through format::read_format, the reader that printing uses.
 */
#include "billprint/designer/assignments.h"
#include "billprint/designer/design.h"
#include "billprint/engine/context.h"
#include "billprint/engine/header_fill.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/upper_portion.h"
#include "billprint/engine_fixture.h"

#include "core/failure.h"
#include "support/faults.h"

#include <QFile>

#include <gmock/gmock.h>

namespace billprint::designer {
namespace {

using format::LineList;
using format::RuledLine;
using format::SettingValue;

// Finds a row by its exact name, without ignoring case or blanks. The pointer leads into the
// vector, so it holds only until rows are added or removed, and it is null when the name is not
// there.
Row* named(std::vector<Row>& rows, const QString& name) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.fld_name == name; });
    return found == rows.end() ? nullptr : &*found;
}

/// The first row of a portion that bears a name.
const Row* in_portion(const format::Format& form, char portion, const char* name) {
    // The pointer that is returned leads into the rows of the form, so it may be used only while
    // the form lives.
    for (const Row& row : form.portion(static_cast<format::Portion>(portion)))
        if (format::same_name(row.fld_name, QString(name)))
            return &row;
    return nullptr;
}

std::size_t count_rows(db::Connection& db, const QString& name) {
    return static_cast<std::size_t>(
        db.value<int>("SELECT COUNT(*) FROM bil_form WHERE for_name = ?", {name}));
}

/// The columns that a save writes, to compare a saved row with the one read back.
std::vector<db::Value> written(const Row& row) {
    std::vector<db::Value> values;
    // The key, online_status and for_name are left out, because a copy may differ from its source
    // in them. Going through the layout brings a column added later into the comparison by itself.
    for (const db::Field& field : Row::layout().fields)
        if (!field.is_auto && field.name != "online_status" && field.name != "for_name")
            values.push_back(field.value(field.in(&row)));
    return values;
}

struct DesignerStore : ::testing::Test {
    // Each test gets a company of its own, so formats saved by one test are not seen by another.
    // The company must be declared before the connection, which refers into it.
    TestCompany company;
    db::Connection& db = company.db();

    Design load(const QString& name, Source source = Source::Saved, FormatType type = FormatType::Bill) {
        return load_design(db, name, source, type, "27AAACD1234F1Z5");
    }
};

/// Changes something on every page: a field, a heading, a lower link, a setting of each encoding, a line and
/// a box.
void edit_everything(Design& design) {
    // The rows are used without a null check, so the design must hold all the names looked up here
    // and at least one heading.
    Row* party = named(design.upper, "PARTY_NAME");
    party->text_2_prn = "Party : ";
    party->print_it = 'Y';
    party->text_align = 'C';
    party->fcolor = 255;
    named(design.items, "BATCH")->spc_to_use = 11;
    design.headings.back().text_2_prn = "Lot";
    design.headings.back().print_it = 'Y';
    Row* total = named(design.lower, "GTCS_AMT");
    total->print_it = 'Y';
    total->below_fld = "FIN_AMT";
    named(design.page_header, "MBILL_NO")->print_it = 'Y';
    design.setting("LINE_BEF_HD").text = "1";
    design.setting("SAMESHIPPINGADR").text = "Y";
    // The key is written with its trailing blank here, while the reader used for printing is asked
    // for it without the blank.
    design.setting("ITEM_ORDER ").text = "3";
    design.setting("PAGE_ORIENT").text = "LANDSCAPE";
    design.setting("DEAL_SEPERATOR").text2 = "(";
    design.setting("MPAGE_LENGTH").text = "999";
    design.setting("DMPSTYLE").text = "Condense";
    design.setting("DOS_WINDOW").text = "W";
    design.setting("VAT_DETAIL") = {"1", "On Rs."};
    // These members share one row when saved. Left and top go into below_fld as two numbers of
    // four characters, "  20   5", and each_page becomes the letter A in prn_alws.
    design.setting("LOGO_PATH") = {.text2 = "/pictures/logo.png",
                                   .height = 60,
                                   .width = 90,
                                   .separate_line = true,
                                   .left = 20,
                                   .top = 5,
                                   .each_page = true};
    design.setting("WM_PATH") = {.text2 = "/pictures/mark.png", .place = "10,20,60,90"};
    design.setting("BOX2") = {.height = 2, .width = 5};
    design.setting("GR_PRN_LINE").text = "Goods returned";
    // A line is stored in descr as three numbers of four characters and its letter, here "  10  20
    // 300A".
    design.line(LineList::UpperVertical, 2) = {10, 20, 300, 'A'};
    design.line(LineList::LowerHorizontal, 10) = {1, 2, 3, 'L'};
}

TEST_F(DesignerStore, EachSeededFormatReadsBackAsWrittenAfterSaveAs) {
    for (const QString& seeded : {QString("GST Invoice"), QString("GST Credit Note")}) {
        Design design = load(seeded);
        edit_everything(design);
        // Only the first ten characters are kept, so the names become "GST Invoic Copy" and "GST
        // Credit Copy".
        const QString copy = seeded.left(10) + " Copy";
        save_design(db, design, copy);
        EXPECT_EQ(design.name, copy);

        Design again = load(copy);
        for (const char portion : {'U', 'M', 'H', 'L', 'V'}) {
            // The catalogs find every row that the save wrote, and the rows read back as written.
            std::vector<Row> saved, read;
            // Setting rows that a save writes with a portion's letter join that portion at the next opening.
            const auto field_row = [](const Row& row) {
                return !format::find_setting_key(row.fld_name) && !format::is_line_key(row.fld_name);
            };
            // Only rows that the designer shows are compared. The saved side comes from the design
            // in memory, which by now holds the keys that the save gave out.
            for (const Row& row : design.portion(portion))
                if (shown(design, portion, row) && field_row(row))
                    saved.push_back(row);
            for (const Row& row : again.portion(portion))
                if (shown(again, portion, row) && field_row(row))
                    read.push_back(row);
            ASSERT_EQ(read.size(), saved.size()) << seeded.toStdString() << ' ' << portion;
            // Both sides are put in the order of their keys, so that the loop can compare them by
            // index whatever order the pages keep.
            std::sort(saved.begin(), saved.end(),
                      [](const Row& a, const Row& b) { return a.fld_id < b.fld_id; });
            std::sort(read.begin(), read.end(),
                      [](const Row& a, const Row& b) { return a.fld_id < b.fld_id; });
            for (std::size_t index = 0; index < read.size(); ++index) {
                // A key of 0 marks a row that is not in the table, one that the load added from
                // its catalog.
                ASSERT_NE(read[index].fld_id, 0);
                EXPECT_EQ(read[index].fld_id, saved[index].fld_id);
                Row expected = saved[index];
                // Two columns are not carried over as they stand: prog_type is saved as a blank,
                // and txt_al_cd is worked out from the alignment during the save. Its value is
                // checked separately below.
                expected.prog_type = ' ';
                expected.txt_al_cd = read[index].txt_al_cd;
                EXPECT_EQ(written(read[index]), written(expected))
                    << seeded.toStdString() << ' ' << portion << ' ' << expected.fld_name.toStdString();
            }
        }
        for (const format::SettingKey& key : format::setting_keys())
            EXPECT_EQ(again.setting(key.key), design.setting(key.key)) << key.key;
        EXPECT_EQ(again.lines, design.lines);
        // The alignment 'C' set on this row is stored as the code 2.
        EXPECT_EQ(named(again.upper, "PARTY_NAME")->txt_al_cd, '2');

        // The engine reads the same.
        const format::Format printed = format::read_format(db, copy);
        // Printing goes through a different reader, so the raw columns are checked as well: a row
        // could survive the designer's own round trip and still be unreadable to the engine.
        EXPECT_EQ(printed.setting(u"ITEM_ORDER").text(), "3");
        EXPECT_EQ(printed.setting(u"PAGE_ORIENT").text(), "LANDSCAPE");
        EXPECT_EQ(printed.setting(u"DMPSTYLE").text(), "Condense");
        EXPECT_EQ(printed.setting(u"DEAL_SEPERATOR").fixed_text(), "(");
        EXPECT_EQ(printed.setting(u"LOGO_PATH").row().below_fld, "  20   5");
        EXPECT_EQ(printed.setting(u"LOGO_PATH").row().prn_alws, 'A');
        EXPECT_EQ(printed.setting(u"U_VER_LINE2").row().descr, "  10  20 300A");
        EXPECT_EQ(printed.setting(u"U_VER_LINE2").row().portion, 'U');
        EXPECT_EQ(printed.setting(u"BOX2").row().sub_order, 5);
        EXPECT_EQ(printed.setting(u"GR_PRN_LINE").row().descr, "Goods returned");
        EXPECT_EQ(in_portion(printed, 'L', "GTCS_AMT")->below_fld, "FIN_AMT");
        // The format that the copy came from is as it was.
        EXPECT_EQ(format::read_format(db, seeded).setting(u"ITEM_ORDER").text(), "");
    }
}

TEST_F(DesignerStore, ASecondSaveInsertsNothingAndAClearedLineLosesItsRow) {
    Design design = load("GST Invoice");
    edit_everything(design);
    save_design(db, design, "Twice");
    const std::size_t rows = count_rows(db, "Twice");
    // The first save put the new keys into the design, so this one updates those rows. Without the
    // keys it would insert each row again.
    save_design(db, design, "Twice");
    EXPECT_EQ(count_rows(db, "Twice"), rows);
    // An empty line is not stored as a row of zeros: the save deletes the row that it had, hence
    // exactly one row less.
    design.line(LineList::UpperVertical, 2) = {};
    save_design(db, design, "Twice");
    EXPECT_EQ(count_rows(db, "Twice"), rows - 1);
    EXPECT_FALSE(format::read_format(db, "Twice").setting(u"U_VER_LINE2").exists());
}

TEST_F(DesignerStore, SavingUnderAnotherSavedFormatsNameIsRefused) {
    Design design = load("GST Credit Note");
    const std::size_t before = count_rows(db, "GST Invoice");
    // The name is compared without regard to case and trailing blanks, so this is the existing GST
    // Invoice. The refusal comes before anything is written, and the design keeps its old name.
    EXPECT_THROW(save_design(db, design, "gst invoice "), Failure);
    EXPECT_EQ(count_rows(db, "GST Invoice"), before);
    EXPECT_EQ(design.name, "GST Credit Note");
}

TEST_F(DesignerStore, AFailedSaveWritesNothingAndKeepsTheWorkRowsAndTheirKeys) {
    Design design = load("GST Invoice");
    edit_everything(design);
    // A copy to compare with, because save_design changes the name and the keys in the design that
    // it is given.
    const Design before = design;
    fail_each_statement(
        db, [&] { save_design(db, design, "Faulty"); },
        [&] {
            // After a failure the design must be as before. A key left over from a save that was
            // undone would make the next save update a row that does not exist.
            EXPECT_EQ(design.name, before.name);
            for (std::size_t index = 0; index < design.upper.size(); ++index)
                ASSERT_EQ(design.upper[index].fld_id, before.upper[index].fld_id);
        });
    // The action also ran through in the end, so the failures before it did not spoil the design
    // for a later save.
    EXPECT_GT(count_rows(db, "Faulty"), 0u);
}

TEST_F(DesignerStore, AReadyMadeFormatStartsWithoutKeysAndWithItsSavedTwinsSettings) {
    // Every format that comes with a company is also a ready-made one; the quotation's is of its own type.
    EXPECT_THAT(format_names(db, Source::Predefined, FormatType::Bill),
                ::testing::ElementsAre("Dues Slip", "Form 22", "GST Credit Note", "GST Invoice",
                                       "Other Charge Receipt", "Sale Acknowledgement"));
    EXPECT_THAT(format_names(db, Source::Predefined, FormatType::Quotation),
                ::testing::ElementsAre("Quotation"));
    EXPECT_THAT(format_names(db, Source::Predefined, FormatType::JobCard),
                ::testing::ElementsAre("JOB CARD"));
    Design design = load("GST Invoice", Source::Predefined);
    // With no keys, the first save inserts each row as a new one and leaves the ready-made format
    // alone.
    EXPECT_TRUE(std::all_of(design.upper.begin(), design.upper.end(),
                            [](const Row& row) { return row.fld_id == 0; }));
    // The ready-made rows are joined by the settings of the saved format of the same name.
    EXPECT_EQ(design.setting("PAPER_SIZE").text, "A4");
    // Its twin's name is taken, so it is kept under a new one.
    EXPECT_THROW(save_design(db, design, "GST Invoice"), Failure);
    save_design(db, design, "My Invoice");
    EXPECT_EQ(format::read_format(db, "My Invoice").setting(u"PAPER_SIZE").text(), "A4");
    // The twin was laid out for an A4 page of 76 columns.
    EXPECT_EQ(format::read_format(db, "My Invoice").setting(u"MPAGE_WIDTH").whole(), 76);

    // The job card is loaded under its own type, and shown decides which of its item rows count as
    // columns on that page.
    Design card = load("JOB CARD", Source::Predefined, FormatType::JobCard);
    std::vector<QString> columns;
    for (const Row& row : card.items)
        if (shown(card, 'M', row))
            columns.push_back(row.descr);
    EXPECT_THAT(columns,
                ::testing::IsSupersetOf({QString("S.No."), QString("Action Taken"), QString("Charge")}));
    EXPECT_EQ(columns.size(), 5u) << "the serial number and the four job card columns";
}

TEST_F(DesignerStore, DeleteRefusesAnAssignedFormat) {
    // GST Invoice is assigned to a print step, so deleting it would leave that step naming a
    // format that is gone.
    EXPECT_THROW(delete_format(db, "GST Invoice"), Failure);
    EXPECT_GT(count_rows(db, "GST Invoice"), 0u);
    Design design = load("GST Invoice");
    save_design(db, design, "Spare");
    // The trailing blank does not hinder the deletion; the rows of "Spare" are found all the same.
    delete_format(db, "Spare ");
    EXPECT_EQ(count_rows(db, "Spare"), 0u);
}

/// A format of the VAT days: the VAT rate at column 5 of 9, the TIN on line 7, the VAT total on line 3.
Design vat_format(db::Connection& db) {
    Design design = load_design(db, "GST Invoice", Source::Saved, FormatType::Bill, {});
    // All item columns are switched off first, so that just the nine named below print and their
    // orders run from 1 to 9 without gaps.
    for (Row& row : design.items)
        row.print_it = 'N';
    int order = 0;
    for (const char* name :
         {"SNO", "ITEM_NAME", "BATCH", "QUANTITY", "IC", "MRP", "SALE_PRICE", "DISCOUNT", "FIN_AMT"}) {
        Row* row = named(design.items, name);
        row->print_it = 'Y';
        row->prn_order = ++order;
        row->spc_to_use = 10;
        row->gwid = 250;
    }
    // The bar is set to see whether the column that takes the place of IC in the GST copy takes
    // its separator too.
    named(design.items, "IC")->char_bef = '|';
    for (Row& row : design.upper)
        if (row.fld_name == "MTIN_VAT") {
            row.print_it = 'Y';
            row.prn_order = 7;
            row.sub_order = 2;
        } else if (row.fld_name == "MADDRESS2") {
            row.print_it = 'Y';
            row.prn_order = 4;
        } else if (row.fld_name == "MADDRESS1" || row.fld_name == "MSTATE_NM" ||
                   row.fld_name == "MSTATE_CD") {
            row.print_it = 'N';
        }
    for (Row& row : design.lower)
        if (row.fld_name == "GVAT_AMT") {
            row.print_it = 'Y';
            row.prn_order = 3;
        } else if (format::is_yes(row.print_it) && row.prn_order >= 3) {
            row.prn_order += 5;
        }
    design.headings.front().text_2_prn = "VAT %";
    design.headings.front().print_it = 'Y';
    // Saved here so that the design has its keys and the name Old VAT, from which the name of the
    // GST copy is formed.
    save_design(db, design, "Old VAT");
    return design;
}

TEST_F(DesignerStore, TheGstCopyRearrangesTheFormatAndIsAssignedToGstInvoices) {
    Design design = vat_format(db);
    db.exec("INSERT INTO bil_form (fld_name, prn_order, descr) VALUES ('TAXINV', 1, 'Old VAT'), "
            "('CHALLAN', 2, 'Old VAT')");
    ASSERT_EQ(gst_copy(db, design), CopyResult::Created);
    EXPECT_EQ(design.name, "G_Old VAT");
    const format::Format copy = format::read_format(db, "G_Old VAT");
    // Looks through the items, then the upper and then the lower portion, and gives null when none
    // of them has the name.
    const auto row = [&](const char* name) {
        for (const char portion : {'M', 'U', 'L'})
            if (const Row* found = in_portion(copy, portion, name))
                return found;
        return static_cast<const Row*>(nullptr);
    };
    // HSN_4_CODE is added behind the nine columns, at 10. GST takes over the fifth place from IC
    // together with its bar, and IC moves behind all of them, to 15, and no longer prints.
    EXPECT_EQ(row("HSN_4_CODE")->prn_order, 10);
    EXPECT_EQ(row("HSN_4_CODE")->gwid, 100);
    EXPECT_EQ(row("GST")->prn_order, 5);
    EXPECT_EQ(row("GST")->char_bef, '|');
    EXPECT_EQ(row("IC")->prn_order, 15);
    EXPECT_EQ(row("IC")->print_it, 'N');
    EXPECT_EQ(row("MTIN_VAT")->print_it, 'N');
    // The GSTIN takes the TIN's place on line 7, which lies below the address and so moves down a line.
    EXPECT_EQ(row("MGSTN_TYPE")->prn_order, 8);
    EXPECT_EQ(row("MGSTN_TYPE")->sub_order, 2);
    // The GSTIN follows its caption on the same line, at the next place after 2.
    EXPECT_EQ(row("MGSTIN")->sub_order, 3);
    EXPECT_EQ(row("MSTATE_CD")->prn_order, 5);
    EXPECT_EQ(row("MSTATE_CD")->text_2_prn, "State :");
    EXPECT_EQ(row("MSTATE_NM")->sub_order, 2);
    EXPECT_EQ(row("GSGST_AMT")->prn_order, 3);
    EXPECT_EQ(row("GCGST_AMT")->prn_order, 4);
    EXPECT_EQ(row("GVAT_AMT")->print_it, 'N');
    EXPECT_EQ(row("GCGST_AMT")->txt_al_cd, '3');
    const auto headings = copy.portion(format::Portion::Captions);
    EXPECT_TRUE(std::any_of(headings.begin(), headings.end(),
                            [](const Row& row) { return row.text_2_prn == "GST"; }));
    EXPECT_THAT(format::assigned_formats(db, "GST_SALE_ST"), ::testing::ElementsAre("G_Old VAT"));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM bil_form WHERE fld_name = 'GST_SALE_ST' AND prn_order = 2"),
              1);
    // The source is unchanged, and a second copy is refused.
    EXPECT_EQ(in_portion(format::read_format(db, "Old VAT"), 'M', "IC")->print_it, 'Y');
    // The copy changed design.name to its own, so the source name is put back to ask for the same
    // copy again.
    design.name = "Old VAT";
    EXPECT_EQ(gst_copy(db, design), CopyResult::AlreadyExists);
    // A name that already begins with the prefix, in either case, cannot be copied once more.
    design.name = "g_Old VAT";
    EXPECT_EQ(gst_copy(db, design), CopyResult::CantCreate);
    // The name is cut to 25 characters with the prefix counted: 2 + 23.
    EXPECT_EQ(gst_copy_name(QString(25, 'x')), "G_" + QString(23, 'x'));
}

TEST_F(DesignerStore, TheGstCopyOfAGstFormatKeepsItsItemTableAndItsStateLine) {
    Design design = load("GST Invoice");
    ASSERT_EQ(gst_copy(db, design), CopyResult::Created);
    const format::Format source = format::read_format(db, "GST Invoice");
    const format::Format copy = format::read_format(db, "G_GST Invoice");
    // Collects place, text and alignment of the printed rows only, so rows that the copy adds or
    // changes without printing them do not disturb the comparison.
    const auto printed = [](const format::Format& form, char portion) {
        std::vector<std::tuple<QString, int, int, QString, char>> rows;
        for (const Row& row : form.portion(static_cast<format::Portion>(portion)))
            if (format::is_yes(row.print_it))
                rows.emplace_back(row.fld_name.trimmed(), row.prn_order, row.sub_order, row.text_2_prn,
                                  row.text_align);
        return rows;
    };
    EXPECT_EQ(printed(copy, 'M'), printed(source, 'M'));
    EXPECT_EQ(printed(copy, 'U'), printed(source, 'U'));
    EXPECT_THAT(format::assigned_formats(db, "GST_SALE_ST"), ::testing::ElementsAre("G_GST Invoice"));
}

TEST_F(DesignerStore, ACopyTakesTheFontThatNoPageShows) {
    Design design = load("GST Invoice");
    save_design(db, design, "Mine");
    // Loaded afresh, because the save renamed the design to Mine and the GST copy would otherwise
    // be made from that.
    design = load("GST Invoice");
    ASSERT_EQ(gst_copy(db, design), CopyResult::Created);
    for (const char* name : {"Mine", "G_GST Invoice"}) {
        const format::Format copy = format::read_format(db, name);
        EXPECT_EQ(copy.setting(u"FONTNAME").text(), "COURIER NEW") << name;
        EXPECT_EQ(copy.setting(u"FONTSIZE").whole(), 7) << name;
    }
    // Saved again, a format holds its font once.
    design = load("Mine");
    // The font has no page of its own, so the save carries it over separately. Saving a format
    // that already has it must not add a second row.
    save_design(db, design, "Mine");
    EXPECT_EQ(
        db.value<int>("SELECT COUNT(*) FROM bil_form WHERE for_name = 'Mine' AND fld_name = 'FONTSIZE'"), 1);
}

TEST_F(DesignerStore, AFailedGstCopyWritesNothing) {
    Design design = vat_format(db);
    fail_each_statement(db, [&] {
        // Each attempt starts from the source name, whatever name the one before left in the
        // design.
        design.name = "Old VAT";
        gst_copy(db, design);
    });
}

TEST_F(DesignerStore, TheScriptRecreatesTheFormatWithEveryValue) {
    Design design = load("GST Invoice");
    // Quotes of both kinds and backslashes in the text, and an apostrophe in the format's name,
    // test that the script writes them so that the database reads back the same characters.
    named(design.upper, "PARTY_NAME")->text_2_prn = "It's \"ours\" \\ C:\\x";
    save_design(db, design, "Quo'ted");
    EXPECT_THROW(format_script(db, "Unsaved"), Failure);
    const QString script = format_script(db, "Quo'ted");
    // The script names no keys, so running it gives the rows new ones and cannot collide with rows
    // that are there.
    EXPECT_FALSE(script.contains("fld_id"));
    const auto before = db.all<Row>("SELECT * FROM bil_form WHERE for_name = 'Quo''ted' ORDER BY fld_id");
    // The format is removed first, so the rows read afterwards can only come from the script.
    db.exec("DELETE FROM bil_form WHERE for_name = 'Quo''ted'");
    db.exec_script(script.toStdString());
    const auto after = db.all<Row>("SELECT * FROM bil_form WHERE for_name = 'Quo''ted' ORDER BY fld_id");
    ASSERT_EQ(after.size(), before.size());
    // The script inserts the rows in their old order, so sorting by the new keys brings the same
    // rows side by side.
    for (std::size_t index = 0; index < after.size(); ++index)
        EXPECT_EQ(written(after[index]), written(before[index]));
    EXPECT_EQ(named(design.upper, "PARTY_NAME")->text_2_prn,
              in_portion(format::read_format(db, "Quo'ted"), 'U', "PARTY_NAME")->text_2_prn);
}

struct DesignedPrint : fixtures::EngineTest {
    // Puts the ready-made formats into the company of the engine fixture, as the test below starts
    // from its GST Invoice.
    DesignedPrint() {
        QFile file(":/schema/company_seed/70_bill_formats.sql");
        if (file.open(QIODevice::ReadOnly))
            company.db().exec_script(file.readAll().toStdString());
    }
};

TEST_F(DesignedPrint, AFormatSavedByTheDesignerPrintsAsDesigned) {
    auto& db = company.db();
    Design design = load_design(db, "GST Invoice", Source::Saved, FormatType::Bill, {});
    Row* party = named(design.upper, "PARTY_NAME");
    party->text_2_prn = "Buyer :";
    Row* doctor = named(design.upper, "MTIME");
    doctor->print_it = 'N';
    save_design(db, design, "Designed");

    const Year year = company.year();
    const int asha = books.customer("Asha Medicals", {{"address1", "MG Road"}});
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).set("bill_no", "12").save();
    auto& context = engine.context();
    // The context keeps a pointer to the settings, so the year above must live until printing is
    // done.
    context.firm = &year.settings.inf;
    context.form = format::read_format(db, "Designed");
    context.frame.mpage_wid = 132;
    context.frame.is_preview = true;
    // The heading is printed from values in the context, so they must be filled in before
    // upper_print runs.
    fill_header_values(context, load_document(year, Kind::Sale, sale.key), {year, company.master(), values});
    upper_print(context, Block::Upper, prompter);
    std::vector<QString> lines;
    for (const auto& line : context.tprn1.lines())
        lines.push_back(line.line.text().trimmed());
    // The text set in the designer and the customer's name have to meet on one line, with a blank
    // between them. Finding it on some line is enough, since its position belongs to the format.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith("Buyer : Asha Medicals");
    })) << lines.size();
}

} // namespace
} // namespace billprint::designer

namespace billprint::designer {
namespace {

TEST_F(DesignerStore, AssignmentsReadAndSaveByTheRulesOfTheirSteps) {
    // These rows cover the odd cases: a first format stored under order 0, a format name that no
    // longer exists, and a step that has only a second format.
    db.exec("INSERT INTO bil_form (fld_name, prn_order, descr) VALUES ('GST_SALE_ST', 0, 'GST Invoice'), "
            "('PURCHASE', 2, 'Gone Format'), ('STK_RCPT', 2, 'GST Invoice')");
    AssignmentChoices choices = read_assignments(db);
    EXPECT_THAT(choices.formats,
                ::testing::ElementsAre("Dues Slip", "Form 22", "GST Credit Note", "GST Invoice",
                                       "Other Charge Receipt", "Quotation", "Sale Acknowledgement"));
    EXPECT_EQ((choices.assigned[{"TAXINV", 1}]), "GST Invoice");
    // The row is stored with order 2, yet it is offered as the first choice of its step.
    EXPECT_EQ((choices.assigned[{"PURCHASE", 1}]), "Gone Format");
    EXPECT_EQ((choices.assigned[{"SRETCN", 2}]), "");

    // The choices are changed in a copy and passed whole, so the slots left untouched are saved as
    // they were read.
    auto chosen = choices.assigned;
    chosen[{"SRETCN", 2}] = "GST Invoice";
    chosen[{"TAXINV", 1}] = "";
    save_assignments(db, chosen);
    EXPECT_THAT(format::assigned_formats(db, "SRETCN"),
                ::testing::ElementsAre("GST Credit Note", "GST Invoice"));
    EXPECT_TRUE(format::assigned_formats(db, "TAXINV").empty());
    // Rule B leaves a first format of order 0 and adds one of order 1; a name that no format bears is kept.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM bil_form WHERE fld_name = 'GST_SALE_ST'"), 3);
    EXPECT_EQ(db.value<QString>("SELECT descr FROM bil_form WHERE fld_name = 'PURCHASE'"), "Gone Format");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM bil_form WHERE fld_name = 'STK_RCPT' AND prn_order = 2"),
              1);
    const int rows = db.value<int>("SELECT COUNT(*) FROM bil_form WHERE for_name = ''");
    // 20 rows stood; of the 66 slots the 17 ready-made first formats and the purchase had one, so 48 were
    // added.
    EXPECT_EQ(rows, 20 + 48);
    // By now each slot has its row, so saving the same choices again updates rows and adds none.
    save_assignments(db, chosen);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM bil_form WHERE for_name = ''"), rows);
    // Saving empty choices is made to fail at each statement in turn, to show that the save is one
    // unit.
    fail_each_statement(db, [&] { save_assignments(db, {}); });
}

} // namespace
} // namespace billprint::designer

namespace billprint::designer {
namespace {

TEST_F(DesignerStore, EveryReadyMadeFormatReadsBackWholeAfterSaveAs) {
    struct Case {
        const char* name;
        Source source;
        FormatType type;
    };
    // JOB CARD is taken from the ready-made formats and the others from the saved ones. The copies
    // are all read back as saved formats of the same type.
    for (const Case& each : {Case{"Dues Slip", Source::Saved, FormatType::Bill},
                             Case{"Form 22", Source::Saved, FormatType::Bill},
                             Case{"Other Charge Receipt", Source::Saved, FormatType::Bill},
                             Case{"Sale Acknowledgement", Source::Saved, FormatType::Bill},
                             Case{"Quotation", Source::Saved, FormatType::Quotation},
                             Case{"JOB CARD", Source::Predefined, FormatType::JobCard}}) {
        Design design = load(each.name, each.source, each.type);
        // One setting is changed, so the last check can tell that the copy holds its own value,
        // 96, and not the one that it started with.
        design.setting("MPAGE_WIDTH").text = "96";
        const QString copy = QString(each.name) + " 2";
        save_design(db, design, copy);
        const Design again = load(copy, Source::Saved, each.type);
        for (const char portion : {'U', 'M', 'H', 'L', 'V'}) {
            std::size_t shown_before = 0, shown_after = 0;
            // The condition counts as 0 or 1. Setting rows are left out on both sides, because
            // they are compared by key further down.
            for (const Row& row : design.portion(portion))
                shown_before += shown(design, portion, row) && !format::find_setting_key(row.fld_name);
            for (const Row& row : again.portion(portion)) {
                if (!shown(again, portion, row) || format::find_setting_key(row.fld_name))
                    continue;
                ++shown_after;
                EXPECT_NE(row.fld_id, 0) << each.name << ' ' << portion << ' ' << row.fld_name.toStdString()
                                         << ": the catalog added a row that the save had written";
            }
            EXPECT_EQ(shown_after, shown_before) << each.name << ' ' << portion;
        }
        for (const format::SettingKey& key : format::setting_keys())
            EXPECT_EQ(again.setting(key.key), design.setting(key.key)) << each.name << ' ' << key.key;
        EXPECT_EQ(format::read_format(db, copy).setting(u"MPAGE_WIDTH").whole(), 96) << each.name;
    }
}

} // namespace
} // namespace billprint::designer
