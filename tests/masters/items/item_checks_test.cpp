/*
 * Runs one table of typed keys against a single stored item and compares what key_clash answers
 * with the expected question, flags and notice. Each case puts its own four letters into a copy of
 * the year's settings before the call. The answer is flattened into a tuple, so one comparison
 * covers all of it and a failure names its case.
 */
#include "masters/items/item_checks.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace masters {
namespace {

struct Case {
    const char* what;
    KeyField field;
    QString text;
    // When true, the check is given the stored item's own code, so its own name is no clash.
    bool is_own = false;
    /// The values of chk_dup_prdnm, force_dup_prdnm, chk_dup_prdcd and force_dup_prdcd.
    const char* settings = "YYYY";
    /// The question, whether it asks to proceed, whether declining holds the field, and the notice; "-" for
    /// no clash.
    std::tuple<QString, bool, bool, QString> clash = {"-", false, false, ""};
};

TEST(ItemChecks, ADuplicateIsAskedAboutAndHeldAsTheCompanyWants) {
    TestCompany company;
    samples::Books books{company.db()};
    books.company("VEDA");
    // The one item bears all four keys; its code is kept for the case that edits it.
    const int zinc = books.item("Zinc", {{"alias_name", "ZN"}, {"prod_code", "Z1"}, {"barcode", "890"}});
    const QString entry = "Duplicate Entry !";
    const std::vector<Case> cases = {
        {"a name that is another's alias", KeyField::name, "zn", false, "YYYY", {entry, false, true, ""}},
        {"a name let through after the question",
         KeyField::name,
         "ZINC",
         false,
         "YNYY",
         {entry, false, false, ""}},
        {"a name left untested", KeyField::name, "Zinc", false, "NYYY"},
        {"the item's own name", KeyField::name, "Zinc", true},
        {"an alias, whatever the settings", KeyField::alias, "Zinc", false, "NNNN", {entry, false, true, ""}},
        {"a product code",
         KeyField::prod_code,
         "Z1",
         false,
         "YYYY",
         {entry, false, true, "Duplicate Product"}},
        {"a product code let through",
         KeyField::prod_code,
         "Z1",
         false,
         "YYYN",
         {entry, false, false, "Duplicate Product"}},
        {"a product code only noticed",
         KeyField::prod_code,
         "Z1",
         false,
         "YYNY",
         {"", false, true, "Duplicate Product"}},
        {"a barcode, whatever the settings",
         KeyField::barcode,
         "890",
         false,
         "NNNN",
         {"Duplicate Barcode !, Proceed", true, true, ""}},
        {"a blank barcode", KeyField::barcode, "  ", false},
        {"a code that no item bears", KeyField::prod_code, "Z2", false},
    };
    for (const Case& test : cases) {
        YearSettings settings = company.year().settings;
        // Letters go by position, so settings needs at least four: "YYYN" sets only
        // force_dup_prdcd to N, and declining then no longer holds the field.
        std::tie(settings.ask.chk_dup_prdnm, settings.ask.force_dup_prdnm, settings.ask.chk_dup_prdcd,
                 settings.ask.force_dup_prdcd) =
            std::tuple(test.settings[0], test.settings[1], test.settings[2], test.settings[3]);
        const auto clash = key_clash(company.db(), settings, test.field, test.text, test.is_own ? zinc : 0);
        // "-" keeps no clash apart from a clash with an empty question, as when a product code is
        // only noticed. The null QString equals the expected "", since Qt compares null and empty
        // strings as equal.
        const auto found = clash ? std::tuple(clash->question, clash->asks_to_proceed,
                                              clash->holds_when_declined, clash->notice)
                                 : std::tuple(QString("-"), false, false, QString());
        EXPECT_EQ(found, test.clash) << test.what;
    }
}

} // namespace
} // namespace masters
