/*
 * Checks that a document key, a letter with a number, is turned into the command that opens that
 * document. `switch_prog` looks the document up in the books of the year it is given and sends a
 * command through the session, which the test session collects in `commands`. A key that leads
 * nowhere sends no command and shows no message.
 */
#include "dispatch/drill_down.h"

#include "support/test_session.h"

#include <gmock/gmock.h>

namespace {

class DrillDown : public testing::Test, protected TestSession {};

TEST_F(DrillDown, OpensEachKindOfDocumentInItsOwnYear) {
    db::Connection* const year = &company.add_company(2, financial_year_of(day("2024-04-01")));
    // Some rows lead on to another document. Voucher 1 comes from a purchase and has vno 70, which
    // purchase 2 shares, so V1 opens purchase 2; voucher 2 has vno 71, which no purchase has, so
    // V2 opens nothing. Return 4 opens its order 123, while return 5 names order 9, which does not
    // exist.
    year->exec_script(R"(
        INSERT INTO purchase (pno, inv_type, vno) VALUES (1, 'H', 0), (2, 'G', 70), (12345, 'M', 0), (123456, 'V', 0);
        INSERT INTO c_order (order_no, sale_type) VALUES (123, 'R'), (1234567, 'X');
        INSERT INTO return1 (return_no, salepur, retail, order_no) VALUES
            (1, 'S', 'Y', 0), (2, 'S', '', 0), (3, 'X', '', 0), (4, 'J', '', 123), (5, 'J', '', 9), (6, 'Q', '', 0);
        INSERT INTO draft (d_rec_no, dd_nature) VALUES (1, 'I'), (2, 'O'), (3, 'Z'), (4, '');
        INSERT INTO vouchar (v_rec_no, vno, from_other) VALUES (1, 70, 'P'), (2, 71, 'P'), (123456, 72, 'R'), (1234567, 73, '');
    )");
    // Padding with blanks or zeros does not change the number. V123456 is found by its record
    // number but opens with its vno, 72. A draft of the unknown nature 'Z' is treated as one from
    // a party.
    const std::pair<const char*, Command> cases[] = {
        {"P    1", {"PURCHASE_ENTRY", 1, "W", "C", year}},
        {"P2", {"PURCHASE_ENTRY", 2, "W", "", year}},
        {"P12345", {"PURCHASE_ENTRY", 12345, "W", "M", year}},
        {"P123456", {"PURCHASE_ENTRY", 123456, "W", "V", year}},
        {"P00001", {"PURCHASE_ENTRY", 1, "W", "C", year}},
        {"S  123", {"SALE_ENTRY", 123, "W", "R", false, year}},
        {"S1234567", {"SALE_ENTRY", 1234567, "W", "", false, year}},
        {"R1", {"SALES RETURN(RETAIL)", 1, "W", "", year}},
        {"C2", {"Sales Return", 2, "W", "", year}},
        {"R3", {"CN_DN_TO_PARTY", 3, "W", "", year}},
        {"R4", {"SALE_ENTRY", 123, "W", "R", false, year}},
        {"D1", {"DD_FROM_PARTY", 1, "W", year}},
        {"D2", {"DD_TO_COMPANY", 2, "W", year}},
        {"D3", {"DD_FROM_PARTY", 3, "W", year}},
        {"D4", {"DD_FROM_PARTY", 4, "W", year}},
        {"V1", {"PURCHASE_ENTRY", 2, "W", "I", year}},
        {"V123456", {"VOUCHAR", 72, "W", year}},
        {"V1234567", {"VOUCHAR", 73, "W", year}},
        {"V000001", {"PURCHASE_ENTRY", 2, "W", "I", year}},
    };
    const auto parts = [](const Command& c) {
        return std::tie(c.code, c.argument, c.called_by, c.param1, c.param2, c.param3);
    };
    for (const auto& [key, expected] : cases) {
        dispatch::switch_prog(session, key, "W", year);
        ASSERT_EQ(commands.size(), 1) << key;
        EXPECT_EQ(parts(commands[0]), parts(expected)) << key;
        // Emptied for the next key, since the size check expects exactly one command.
        commands.clear();
    }

    // P1234567 must not be cut to 123456, a purchase that exists, and the lower-case p1 is no key
    // for purchase 1.
    for (const char* key : {"", "P", "P9", "p1", "O1", "R5", "R6", "R9", "D0", "V2", "P1234567"})
        dispatch::switch_prog(session, key, "W", year);
    dispatch::switch_prog(session, DocumentKey{}, "W", year);
    dispatch::switch_prog(session, DocumentKey{DocumentKind::JobCard, 1}, "W", year);
    // Without a year the lookup falls to the session's own company, whose books lack the purchase
    // inserted above.
    dispatch::switch_prog(session, "P1", "W");
    EXPECT_THAT(commands, testing::IsEmpty());
    EXPECT_THAT(prompter.messages(), testing::IsEmpty());
}

TEST_F(DrillDown, TakesAWholeDocumentKey) {
    company.db().exec("INSERT INTO draft (d_rec_no, dd_nature) VALUES (100001, 'I')");
    // The key is given as kind and number, with no text to read, and the number 100001 must arrive
    // whole.
    dispatch::switch_prog(session, DocumentKey{DocumentKind::Draft, 100001}, "W");
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].code, "DD_FROM_PARTY");
    EXPECT_EQ(commands[0].argument, 100001);
}

} // namespace
