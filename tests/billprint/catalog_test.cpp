/*
 * Checks how a print format's stored rows are completed from the built-in catalog. Each test hands
 * a completion function a list of rows, empty or partly filled, with the format's name, its type
 * and the company's GST number, then counts and inspects what was added. The functions change the
 * list in place: held rows stay at the front and missing ones are appended. The page header also
 * takes the upper rows as input, so those must be completed before it.
 */
#include "billprint/catalog/catalog.h"

#include <gmock/gmock.h>

namespace billprint::catalog {
namespace {

// A row as a saved format holds it. Its field id of 1 and its ARIAL 12 differ from what the
// catalog gives its own rows, so a test can tell a held row from an added one. The format name
// matters as well: completion for "Plain" does not count a row of another format as held.
Row stored(char portion, const char* name, const char* caption = "", const char* format = "Plain") {
    Row row;
    row.fld_id = 1;
    row.portion = portion;
    row.fld_name = name;
    row.descr = caption;
    row.for_name = format;
    row.font_name = "ARIAL";
    row.font_size = 12;
    return row;
}

// The match is exact and minds case, so "mUSER_NAME" and "MUSER_NAME" count as different names
// here, even where completion takes one for the other.
int count_named(const std::vector<Row>& rows, const QString& name) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [&](const Row& row) { return row.fld_name == name; }));
}

// Blanks around either caption are ignored, but case is not.
bool has_caption(const std::vector<Row>& rows, const QString& caption) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const Row& row) { return row.descr.trimmed() == caption.trimmed(); });
}

// The number of rows that completion must produce for one portion and format type when it starts
// from nothing.
struct EmptyPortion {
    const char* portion;
    FormatType type;
    std::size_t rows;
};

TEST(Catalog, AnEmptyPortionReceivesTheWholeCatalogOfItsType) {
    // A job card's item table has 105 rows against a bill's 101: the four more are its own item
    // name, charge, charge without tax and discount. A change to the catalog has to be carried
    // into these counts.
    const EmptyPortion cases[] = {
        {"upper", FormatType::Bill, 102},     {"upper", FormatType::JobCard, 116},
        {"upper", FormatType::Quotation, 36}, {"items", FormatType::Bill, 101},
        {"items", FormatType::JobCard, 105},  {"items", FormatType::Quotation, 5},
        {"lower", FormatType::Bill, 99},      {"lower", FormatType::JobCard, 99},
        {"lower", FormatType::Quotation, 20}, {"headings", FormatType::Bill, 32},
    };
    for (const EmptyPortion& test : cases) {
        std::vector<Row> rows;
        const Completion completion{"Plain", test.type, "27AAA"};
        const QString portion = test.portion;
        if (portion == "upper")
            complete_upper(rows, completion);
        else if (portion == "items")
            complete_items(rows, completion);
        else if (portion == "lower")
            complete_lower(rows, completion);
        else
            complete_headings(rows, completion);
        EXPECT_EQ(rows.size(), test.rows) << test.portion << ' ' << static_cast<char>(test.type);
        const std::size_t before = rows.size();
        // Running completion over its own result shows that each added row satisfies the key that
        // added it. Otherwise a format would grow each time it is completed.
        if (portion == "upper")
            complete_upper(rows, completion);
        else if (portion == "items")
            complete_items(rows, completion);
        else if (portion == "lower")
            complete_lower(rows, completion);
        EXPECT_EQ(rows.size(), before) << "a second run adds nothing to " << test.portion;
        const bool filled = test.type != FormatType::Quotation;
        // The check works both ways: bill and job card rows must come in COURIER NEW 9, and a
        // quotation's first row must not have that pair.
        EXPECT_EQ(rows.front().font_name == "COURIER NEW" && rows.front().font_size == 9, filled)
            << test.portion;
        EXPECT_EQ(rows.front().for_name, "Plain");
        EXPECT_EQ(rows.front().fld_id, 0);
    }
}

TEST(Catalog, JobCardsGetTheirOwnRowsBesideTheOrdinaryOnes) {
    std::vector<Row> items;
    complete_items(items, {"Card", FormatType::JobCard, {}});
    // From an empty list both the ordinary row and the job card row of this name are added, hence
    // two. A saved job card that holds only its own row keeps just that one.
    EXPECT_EQ(count_named(items, "ITEM_NAME"), 2);
    EXPECT_EQ(count_named(items, "DISCOUNT"), 2);
    EXPECT_TRUE(std::all_of(items.begin(), items.end(), [](const Row& row) { return row.fld_type == '1'; }));

    std::vector<Row> upper;
    complete_upper(upper, {"Card", FormatType::JobCard, {}});
    const auto model =
        std::find_if(upper.begin(), upper.end(), [](const Row& row) { return row.fld_name == "MMODEL"; });
    // An assertion rather than an expectation, because the lines below dereference the iterator
    // and must not run at the end of the list.
    ASSERT_NE(model, upper.end());
    EXPECT_EQ(model->descr, "Model No.");
    EXPECT_EQ(model->rec_type, 'J');
    EXPECT_EQ(count_named(upper, "MMODEL"), 1);

    std::vector<Row> bill;
    // The same field name in a bill's upper part carries another caption, a check field and a
    // blank record type, so the catalog's row depends on the format type and not on the name
    // alone.
    complete_upper(bill, {"Bill", FormatType::Bill, {}});
    const auto vehicle =
        std::find_if(bill.begin(), bill.end(), [](const Row& row) { return row.fld_name == "MMODEL"; });
    ASSERT_NE(vehicle, bill.end());
    EXPECT_EQ(vehicle->descr, "Model Number(Veh)");
    EXPECT_EQ(vehicle->chk_fld, 'Y');
    EXPECT_EQ(vehicle->rec_type, ' ');
}

TEST(Catalog, ASavedJobCardGetsOnlyItsHiddenItemRowsAgain) {
    // What a job card format keeps of its item table: the serial and the job card rows.
    std::vector<Row> items{
        stored('M', "SNO", "S.No.", "Card"), stored('M', "ITEM_NAME", "Action Taken", "Card"),
        stored('M', "CHARGE", "Charge", "Card"), stored('M', "CHR_W_TAX", "Charge(W/O TAX)", "Card"),
        stored('M', "DISCOUNT", "Discount %", "Card")};
    // Starts at 1 because the serial in front is an ordinary row; the four after it become job
    // card rows.
    for (std::size_t job = 1; job < items.size(); ++job)
        items[job].rec_type = 'J';
    // Of the 101 ordinary rows three are already satisfied, which leaves 98 to add to the five
    // held.
    complete_items(items, {"Card", FormatType::JobCard, {}});
    // The ordinary rows come back but for the serial, the item name and the discount, which the job card
    // rows of those names satisfy; no job card row is added a second time.
    EXPECT_EQ(items.size(), 5u + 98u);
    // Skipping five rows leaves just the added ones, as completion appends behind what was held.
    EXPECT_TRUE(
        std::none_of(items.begin() + 5, items.end(), [](const Row& row) { return row.rec_type == 'J'; }));
    EXPECT_EQ(count_named(items, "ITEM_NAME"), 1);

    // The firm's GST number line takes the company's number as it stands when the line is added.
    std::vector<Row> upper;
    // The number is passed with blanks around it to show that they are trimmed before it joins the
    // printed text.
    complete_upper(upper, {"Card", FormatType::JobCard, " 27AAACS1234F1Z5 "});
    const auto gstn =
        std::find_if(upper.begin(), upper.end(), [](const Row& row) { return row.descr == "GSTN"; });
    ASSERT_NE(gstn, upper.end());
    EXPECT_EQ(gstn->text_2_prn, "GSTN : 27AAACS1234F1Z5");
}

// One held row and one catalog key: `added` tells whether completion must still add the key's row
// beside the held one. Rows without a field name are looked up by caption instead.
struct Lookup {
    const char* portion;
    Row held;
    const char* wanted;
    bool added;
    bool by_caption = false;
};

TEST(Catalog, KeysFindTheirRowsExactlyOrAsPrefixes) {
    // Whether a key is exact or a prefix depends on the portion and type as well as the key.
    // LOGO_1 does not stand for LOGO in a bill's upper part, so LOGO is added, but in a
    // quotation's it does. Likewise RATE_UNIT satisfies a quotation's RATE.
    const Lookup cases[] = {
        {"items", stored('M', "GST_AMT"), "GST", false},           // a prefix key finds a longer name
        {"items", stored('M', "MRP_VALUE"), "MRP", true},          // an exact key does not
        {"items", stored('M', "QNT_FREE_DEAL"), "QNT_FREE", true}, // two blanks
        {"items", stored('M', "SERIAL_NO2"), "SERIAL_NO", true},
        {"items", stored('M', "DISCOUNT", "Disc."), "DISCOUNT", false},
        {"upper", stored('U', "MADDRESS1", "Address #1 of the Party"), "ADDRESS #1", false, true},
        {"upper", stored('U', "MPHONE", "Phone of the Party"), "PHONE ", false, true},
        {"upper", stored('U', "", "SUB TITLE #2"), "SUB TITLE ", false, true},
        {"upper", stored('U', "MGSTN_TYPE", "GSTN/UIN of Party"), "GSTN", false, true},
        {"upper", stored('U', "LOGO_1", "Company Logo #2"), "LOGO", true},
        {"upper", stored('U', "MDATE", "Bill Date", "Other"), "MDATE", true}, // another format's row
        {"quotation items", stored('M', "RATE_UNIT", "Rate/Unit"), "RATE", false},
        {"quotation upper", stored('U', "LOGO_1", "Company Logo #2"), "LOGO", false},
        {"lower", stored('L', "GTOT_QNTWOTHAN"), "GTOT_QNT", false},
        {"lower", stored('L', "MUSER_NAME"), "mUSER_NAME", false},
        {"lower", stored('L', "", "Bottom Line #1"), "BOTTOM LINE #1", false, true},
    };
    for (const Lookup& test : cases) {
        std::vector<Row> rows{test.held};
        const QString portion = test.portion;
        // The start of the portion's name picks the format type and its end picks the function, so
        // "quotation items" completes items as a quotation.
        const Completion completion{
            "Plain", portion.startsWith("quotation") ? FormatType::Quotation : FormatType::Bill, {}};
        if (portion.endsWith("items"))
            complete_items(rows, completion);
        else if (portion.endsWith("upper"))
            complete_upper(rows, completion);
        else
            complete_lower(rows, completion);
        const QString wanted = test.wanted;
        // Counting starts behind the held row. Otherwise a held DISCOUNT would itself count as one
        // and look like an addition.
        const int added =
            test.by_caption
                ? static_cast<int>(std::count_if(rows.begin() + 1, rows.end(),
                                                 [&](const Row& row) {
                                                     // Only unnamed rows count here, so a named row with
                                                     // a similar caption is no match. The wanted key is
                                                     // trimmed because prefix keys such as "PHONE " end
                                                     // in a blank.
                                                     return row.fld_name.isEmpty() &&
                                                            row.descr.trimmed().toUpper() == wanted.trimmed();
                                                 }))
                : count_named({rows.begin() + 1, rows.end()}, wanted);
        EXPECT_EQ(added, test.added ? 1 : 0) << test.portion << ' ' << test.wanted;
        EXPECT_EQ(rows.front().font_name, "ARIAL") << "a stored font stays";
    }
}

TEST(Catalog, TheLowerSetCarriesItsTotalsAttributes) {
    std::vector<Row> rows;
    complete_lower(rows, {"Plain", FormatType::Bill, {}});
    // Returns a copy of the first row of that name. The name must be in the completed set, spelled
    // in its exact case, since the search result is dereferenced directly.
    const auto row = [&](const char* name) {
        return *std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.fld_name == name; });
    };
    EXPECT_EQ(row("GTCS_AMT").fld_type, '2');
    EXPECT_EQ(row("GTCS_AMT").calc_eff, '+');
    EXPECT_EQ(row("GTCS_AMT").format_fld, "99,99,999.99");
    EXPECT_EQ(row("GTCS_AMT").text_2_prn, "Add TCS :");
    EXPECT_EQ(row("MRND_AMT").calc_eff, '-');
    // This row has a blank field type yet still a '+' effect, so neither attribute can be derived
    // from the other.
    EXPECT_EQ(row("SUM_OTH_CHARGE").fld_type, ' ');
    EXPECT_EQ(row("SUM_OTH_CHARGE").calc_eff, '+');
    EXPECT_EQ(row("mUSER_NAME").descr, "USER NAME");
    EXPECT_EQ(count_named(rows, "MDATE"), 1);
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const Row& row) { return row.chk_fld != ' '; }));
}

TEST(Catalog, HeadingSlotsFillUpToThirtyTwoAndNeverRemove) {
    // Slots are counted, not compared: the held rows are identical and blank, yet five of them
    // leave only 27 to add. Forty are more than the set needs and all stay.
    for (const auto& [held, after] : {std::pair{0, 32}, {5, 32}, {32, 32}, {40, 40}}) {
        std::vector<Row> rows(static_cast<std::size_t>(held), stored('H', ""));
        complete_headings(rows, {"Plain", FormatType::Bill, {}});
        EXPECT_EQ(static_cast<int>(rows.size()), after) << held;
    }
}

TEST(Catalog, ThePageHeaderOverAnEmptyUpperPartGetsItsOwnListOfItsType) {
    for (const auto& [type, count] : {std::pair{FormatType::Bill, 70u}, {FormatType::JobCard, 88u}}) {
        std::vector<Row> page_header;
        complete_page_header(page_header, {}, {"Plain", type, "27AAA"});
        EXPECT_EQ(page_header.size(), count);
        // Its logo key is a prefix: a second logo already there stands for it.
        std::vector<Row> with_second_logo{stored('V', "LOGO_1", "Company Logo #2")};
        // In a bill's upper part the same held row would not stop LOGO from being added; the page
        // header's list looks it up more loosely.
        complete_page_header(with_second_logo, {}, {"Plain", type, {}});
        EXPECT_EQ(count_named(with_second_logo, "LOGO"), 0);
    }
}

TEST(Catalog, ThePageHeaderCopiesTheQuotationUpperRowsAndAddsFiftyOfItsOwn) {
    std::vector<Row> upper;
    complete_upper(upper, {"Quote", FormatType::Quotation, {}});
    ASSERT_EQ(upper.size(), 36u);
    std::vector<Row> page_header;
    // The upper rows must be complete by now, because the header copies what it is given: 36
    // copied and 50 of its own make 86.
    complete_page_header(page_header, upper, {"Quote", FormatType::Quotation, {}});
    EXPECT_EQ(page_header.size(), 36u + 50u);
    // A copied row carries only its name and caption.
    const auto logo = std::find_if(page_header.begin(), page_header.end(),
                                   [](const Row& row) { return row.fld_name == "LOGO"; });
    // The copy leaves the check field blank and moves the row to portion 'V', so it belongs to the
    // page header and no longer to the upper part.
    EXPECT_EQ(logo->chk_fld, ' ');
    EXPECT_EQ(logo->portion, 'V');
}

TEST(Catalog, ThePageHeaderCopyStartsAtTheFirstPrintedUpperRow) {
    std::vector<Row> upper{stored('U', "MDOCTOR", "Doctor Name"), stored('U', "MBILL_NO", "Bill Number"),
                           stored('U', "MTIME", "TIME")};
    // Only the middle row is printed, so copying starts at the bill number and goes on through the
    // unprinted time row. The doctor stands before it and is passed over.
    upper[1].print_it = 'Y';
    std::vector<Row> page_header;
    complete_page_header(page_header, upper, {"Plain", FormatType::Bill, {}});
    // One row, not two: a copied row also satisfies the header's own list.
    EXPECT_EQ(count_named(page_header, "MTIME"), 1);
    // The doctor is not copied; the own list adds it with its own caption.
    EXPECT_EQ(count_named(page_header, "MDOCTOR"), 1);
    EXPECT_TRUE(has_caption(page_header, "TIME"));
    // None of the three upper rows has this name, so the row comes from the header's own list,
    // with its text to print.
    const auto price = std::find_if(page_header.begin(), page_header.end(),
                                    [](const Row& row) { return row.fld_name == "MPRICE_DATE"; });
    EXPECT_EQ(price->text_2_prn, "Price Date : ");
}

} // namespace
} // namespace billprint::catalog
