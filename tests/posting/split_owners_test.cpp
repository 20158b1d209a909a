#include "posting/adjustment/settlements.h"

#include "support/test_company.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

using testing::IsEmpty;

namespace {

constexpr int asha = 601;   // opens in her debit
constexpr int veda = 602;   // opens in his credit
constexpr int gita = 603;   // opens on no side
constexpr int hari = 604;   // opens in his debit, in a small letter
constexpr int nobody = 699; // no account of that code is stored

const std::vector<posting::ItemKind> every_kind = {posting::ItemKind::purchase,
                                                   posting::ItemKind::sale,
                                                   posting::ItemKind::note,
                                                   posting::ItemKind::opening_bill,
                                                   posting::ItemKind::opening_balance,
                                                   posting::ItemKind::voucher_line,
                                                   posting::ItemKind::advance};

/// Hand-made books with every kind of settling document set against every kind of item, written row by row as
/// another program may write them, each split's amount its own number. The readers of the outstanding tell in
/// the program which of them take from their items and which stand on account; the server's routines, which
/// the triggers and the balance correction use, tell it over the same rows, and the two must agree on each.
class SplitOwners : public testing::Test {
protected:
    SplitOwners() {
        db.exec_script(R"(
INSERT INTO led_dbf (ledcode, ledname, opbalnat, org_group, balmthd) VALUES
    (601, 'Asha', 'D', '', 'B'), (602, 'Veda', 'C', '31', 'B'), (603, 'Gita', '', '', 'B'),
    (604, 'Hari', 'd', '', 'B'), (650, 'Bank', '', '', '');
INSERT INTO c_order (order_no, ledcode, date, total, bil_status) VALUES
    (11, 601, '20250501', 1000, ''), (12, 602, '20250502', 900, ''), (13, 601, '20250503', 800, 'X'),
    (14, -1, '20250504', 700, ''), (15, 601, '20250505', 600, 'x'), (16, 604, '20250506', 500, '');
INSERT INTO purchase (pno, ledcode, invrcvdt, invval, inv_stat) VALUES
    (21, 602, '20250501', 1000, ''), (22, 601, '20250502', 900, ''), (23, 602, '20250503', 800, 'X'),
    (24, 603, '20250504', 700, '');
INSERT INTO op_date (o_rec_no, ledcode, nature, amount, inv_date) VALUES
    (31, 601, 'D', 400, '20250331'), (32, 601, 'C', 300, '20250331'), (33, 601, '', 200, '20250331'),
    (34, 602, '', 400, '20250331'), (35, 603, '', 300, '20250331'), (36, 604, 'c', 200, '20250331'),
    (37, 699, 'D', 100, '20250331'), (38, 602, 'd', 150, '20250331');
INSERT INTO return1 (return_no, ledcode, against, salepur, credit_nt, status, date, amount) VALUES
    (47, 601, 0, 'X', 1, '', '20250510', 100),
    (51, 601, 0, 'X', 1, '', '20250510', 100), (52, 601, 0, 'X', 0, '', '20250510', 100),
    (53, 601, 0, 'X', 1, 'X', '20250510', 100), (54, 602, 0, 'L', 1, '', '20250510', 100),
    (55, 602, 0, 'L', 0, '', '20250510', 100), (56, 603, 601, 'X', 1, '', '20250510', 100),
    (58, 601, 0, 'S', 1, '', '20250510', 100), (59, 604, 0, 'J', 1, '', '20250510', 100),
    (60, 603, 602, 'L', 0, '', '20250510', 100);
INSERT INTO vouchar (v_rec_no, vno, date, ledcode, cr_dr, amount, from_other) VALUES
    (57, 1, '20250515', 601, 'D', 100, ''),
    (61, 2, '20250515', 601, 'C', 100, ''), (62, 3, '20250515', 601, 'D', 100, ''),
    (63, 4, '20250515', 602, 'D', 100, ''), (64, 5, '20250515', 602, 'C', 100, ''),
    (65, 6, '20250515', 602, 'C', 100, 'P'), (66, 7, '20250515', 604, 'c', 100, ''),
    (67, 8, '20250515', 0, 'C', 100, ''), (68, 9, '20250515', 603, 'D', 100, ''),
    (89, 11, '20250515', 601, '', 100, '');
INSERT INTO draft (d_rec_no, dd_nature, paid_by, paid_to, date, dd_status) VALUES
    (40, 'O', 650, 601, '20250320', ''), (41, 'I', 601, 650, '20250520', ''), (42, 'O', 650, 601, '20250520', ''),
    (43, 'O', 650, 602, '20250520', ''), (44, 'I', 602, 650, '20250520', ''), (45, 'I', 601, 650, '20250520', 'X'),
    (46, 'o', 650, 602, '20250520', ''), (48, 'Z', 601, 650, '20250520', ''), (49, 'I', 0, 650, '20250520', ''),
    (39, 'O', 650, 604, '20250520', ''), (38, 'I', 603, 650, '20250520', '');
INSERT INTO l_y_file (curr_rec, ent_type) VALUES (40, 'DR');
)");
        // Every settler against every item, the documents 99 (a payment), 98 (a note) and 97 (a line) no
        // longer stored among them; each of a note's letters, and a line named by a letter of its own.
        const std::vector<std::pair<char, int>> settlers = {
            {'D', 38}, {'D', 39}, {'D', 40}, {'D', 41}, {'D', 42}, {'D', 43}, {'D', 44}, {'D', 45},
            {'D', 46}, {'D', 48}, {'D', 49}, {'D', 99}, {'R', 51}, {'R', 52}, {'C', 53}, {'R', 54},
            {'B', 55}, {'R', 56}, {'R', 58}, {'R', 59}, {'R', 60}, {'R', 98}, {'V', 61}, {'V', 62},
            {'V', 63}, {'V', 64}, {'V', 65}, {'J', 66}, {'V', 67}, {'V', 68}, {'V', 89}, {'V', 97}};
        const std::vector<std::pair<char, int>> items = {
            {'S', 11},   {'S', 12},   {'S', 13},     {'S', 14}, {'S', 15}, {'S', 16},   {'S', 19},
            {'P', 21},   {'P', 22},   {'P', 23},     {'P', 24}, {'O', 31}, {'O', 32},   {'O', 33},
            {'O', 34},   {'O', 35},   {'O', 36},     {'O', 37}, {'O', 38}, {'L', asha}, {'L', veda},
            {'L', gita}, {'L', hari}, {'L', nobody}, {'R', 47}, {'V', 57}, {'V', 89},   {'A', 0}};
        std::string rows;
        int number = 0;
        for (const auto& [settler, document] : settlers)
            for (const auto& [kind, item] : items) {
                // A note set against a note writes that note's row from its own note's trigger, which the
                // server refuses, and marks the books for the correction: the notes' other splits are
                // weighed.
                if (kind == 'R' && std::string_view("RBC").find(settler) != std::string_view::npos)
                    continue;
                ++number;
                rows += (rows.empty() ? "" : ", ") + std::string("(") + std::to_string(number) + ", '" +
                        settler + "', " + std::to_string(document) + ", '" + kind + "', " +
                        std::to_string(item) + ", " + std::to_string(number) + ")";
            }
        db.exec("INSERT INTO rct_det (rct_rec_no, vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES " +
                rows);
    }

    /// The splits that take from their items, as "D41>S11", by the server's rule: its document stored, and
    /// taking by the rule of the triggers and the balance correction.
    QStringList taking_by_the_server(const std::string& of_party = {}) {
        return sorted(db.all<QString>(
            "SELECT CONCAT(s.vrec_type, s.v_rec_no, '>', s.sorc_type, s.sorc_rec) FROM rct_det s WHERE "
            "split_takes_from_item(s.vrec_type, s.v_rec_no, s.sorc_type, s.sorc_rec) AND " +
            stored_settler + (of_party.empty() ? "" : " AND " + item_of_party(of_party))));
    }

    /// The splits that stand as their documents' advances, as "D41 #5" by their amounts, by the server's
    /// rule: set against no item and taking it; or against a bill, purchase, opening, note or voucher line,
    /// by a payment, receipt, note or voucher line, of another party than its document's own or on its item's
    /// own side of the party's account (but for a debit note or a cancelled note, which keep no such advance,
    /// a return that reaches no account or whose credit note has no day, which the books hold nothing of,
    /// and a cancelled payment or receipt or a voucher line of neither side, which stands nowhere); or
    /// against a voucher line of neither side, which posts nothing, or a cancelled bill, purchase, note or
    /// return, a stock issue or a replacement, which post nothing either, but a note's no longer stored.
    QStringList on_account_by_the_server(const std::string& of_party = {}) {
        const std::string off_the_books = "n.salepur IN ('S', 'C', 'P', 'M') AND (return_side(n.salepur, "
                                          "n.credit_nt, n.eff_ac, n.with_bill) IS NULL OR n.cn_date = '')";
        return sorted(db.all<QString>(
            "SELECT CONCAT(IF(s.vrec_type = 'B', 'R', s.vrec_type), s.v_rec_no, ' #', s.rct_rec_no) FROM "
            "rct_det s WHERE (s.sorc_type = 'A' AND s.sorc_rec = 0 AND "
            "split_takes_from_item(s.vrec_type, s.v_rec_no, s.sorc_type, s.sorc_rec) AND " +
            stored_settler +
            " OR s.sorc_type IN ('S', 'P', 'O', 'L', 'V', 'R') AND s.vrec_type NOT IN ('P', 'S', 'O') AND NOT EXISTS ("
            "SELECT 1 FROM draft d WHERE s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no AND d.dd_status = 'X') AND "
            "NOT EXISTS (SELECT 1 FROM vouchar w WHERE s.vrec_type NOT IN ('R', 'B', 'C', 'D') AND w.v_rec_no = "
            "s.v_rec_no AND NOT w.from_other <=> 'P' AND NOT w.cr_dr IN ('C', 'D')) AND ("
            "NOT split_joins_own_party(s.vrec_type, s.v_rec_no, s.sorc_type, s.sorc_rec) AND NOT EXISTS ("
            "SELECT 1 FROM return1 n WHERE s.vrec_type IN ('R', 'B', 'C') AND n.return_no = s.v_rec_no"
            " AND (n.credit_nt <> 1 OR n.status = 'X' OR " +
            off_the_books +
            "))"
            " OR NOT EXISTS (SELECT 1 FROM return1 n WHERE s.vrec_type IN ('R', 'B', 'C')"
            " AND n.return_no = s.v_rec_no AND (n.credit_nt <> 1 OR n.status = 'X' OR " +
            off_the_books +
            "))"
            " AND (NOT split_takes_by_kinds(s.vrec_type, s.v_rec_no, s.sorc_type, s.sorc_rec) OR (s.sorc_type = 'V'"
            " AND EXISTS (SELECT 1 FROM vouchar i WHERE i.v_rec_no = s.sorc_rec AND NOT COALESCE(i.cr_dr, '') IN"
            " ('C', 'D')) OR s.sorc_type = 'S' AND bill_owing_nothing(s.sorc_rec) OR s.sorc_type = 'P' AND EXISTS ("
            "SELECT 1 FROM purchase i WHERE i.pno = s.sorc_rec AND i.inv_stat = 'X') OR s.sorc_type = 'R' AND "
            "EXISTS (SELECT 1 FROM return1 i WHERE i.return_no = s.sorc_rec AND i.status = 'X'))"
            " AND NOT (s.vrec_type IN ('R', 'B', 'C') AND NOT EXISTS (SELECT 1 FROM return1 n"
            " WHERE n.return_no = s.v_rec_no)))))" +
            (of_party.empty() ? "" : " AND " + document_of_party(of_party))));
    }

    /// Each item's stored paid figure less what the splits set against it take by the server's rule, as
    /// "S11 -30", for every item that holds one: a sale's or purchase's paid figure, a note's adjusted
    /// amount, a party's opening paid (its opening balance and its opening bills).
    std::map<QString, QString> stored_beyond_the_rule() {
        const std::string taken =
            "(SELECT COALESCE(SUM(s.amount), 0) FROM rct_det s WHERE "
            "split_takes_from_item(s.vrec_type, s.v_rec_no, s.sorc_type, s.sorc_rec) AND " +
            stored_settler + " AND ";
        std::map<QString, QString> beyond;
        for (
            const std::string& select :
            // A cancelled bill, purchase, note or return, and a return that reaches no account, holds nothing
            // of what is set against it.
            {"SELECT CONCAT('S', order_no, ' ', paid_amt - IF(bil_status = 'X', 0, " + taken +
                 "s.sorc_type = 'S' AND s.sorc_rec = order_no))) FROM c_order",
             "SELECT CONCAT('P', pno, ' ', paid_amt - IF(inv_stat = 'X', 0, " + taken +
                 "s.sorc_type = 'P' AND s.sorc_rec = pno))) FROM purchase",
             "SELECT CONCAT('R', return_no, ' ', adj_amt - IF(status = 'X' OR " +
                 posting::returns_off_the_books("return1") + ", 0, " + taken +
                 "s.sorc_type = 'R' AND s.sorc_rec = return_no))) FROM return1",
             "SELECT CONCAT('L', ledcode, ' ', ob_paid - " + taken +
                 "(s.sorc_type = 'L' AND s.sorc_rec = ledcode OR s.sorc_type = 'O' AND s.sorc_rec IN "
                 "(SELECT o_rec_no FROM op_date WHERE op_date.ledcode = led_dbf.ledcode)))) FROM led_dbf WHERE ledcode "
                 "BETWEEN 601 AND 699"})
            for (const QString& row : db.all<QString>(select)) {
                const QStringList parts = row.split(' ');
                if (parts[1] != "0.00")
                    beyond[parts[0]] = parts[1];
            }
        return beyond;
    }

    static QStringList taking(const std::vector<posting::SettlingSplit>& splits) {
        QStringList found;
        for (const posting::SettlingSplit& split : splits)
            if (split.takes)
                found << QString(QChar(split.vrec_type)) + QString::number(split.v_rec_no) + '>' +
                             QChar(static_cast<char>(split.item.kind)) + QString::number(split.item.number);
        return sorted(found);
    }

    static QStringList on_account(const std::vector<posting::AdvanceSplit>& advances) {
        QStringList found;
        for (const posting::AdvanceSplit& advance : advances)
            found << QString(QChar(advance.vrec_type)) + QString::number(advance.v_rec_no) + " #" +
                         advance.amount.text(0);
        return sorted(found);
    }

    static QStringList sorted(QStringList list) {
        list.sort();
        return list;
    }

    static QStringList sorted(const std::vector<QString>& rows) {
        return sorted(QStringList(rows.begin(), rows.end()));
    }

    /// Whether the split's item belongs to the party, as the readers of a few parties find their items.
    static std::string item_of_party(const std::string& party) {
        return "CASE s.sorc_type WHEN 'S' THEN (SELECT ledcode FROM c_order WHERE order_no = s.sorc_rec)"
               " WHEN 'P' THEN (SELECT ledcode FROM purchase WHERE pno = s.sorc_rec)"
               " WHEN 'R' THEN (SELECT ledcode FROM return1 WHERE return_no = s.sorc_rec)"
               " WHEN 'O' THEN (SELECT ledcode FROM op_date WHERE o_rec_no = s.sorc_rec)"
               " WHEN 'V' THEN (SELECT ledcode FROM vouchar WHERE v_rec_no = s.sorc_rec)"
               " WHEN 'L' THEN s.sorc_rec END = " +
               party;
    }

    /// Whether the split's document belongs to the party: a payment or receipt of either of its accounts.
    static std::string document_of_party(const std::string& party) {
        return "CASE WHEN s.vrec_type = 'D' THEN EXISTS (SELECT 1 FROM draft WHERE d_rec_no = s.v_rec_no"
               " AND " +
               party +
               " IN (paid_by, paid_to))"
               " WHEN s.vrec_type IN ('R', 'B', 'C') THEN (SELECT ledcode FROM return1 WHERE return_no = s.v_rec_no) = " +
               party + " ELSE (SELECT ledcode FROM vouchar WHERE v_rec_no = s.v_rec_no) = " + party + " END";
    }

    static inline const std::string stored_settler =
        "CASE WHEN s.vrec_type IN ('R', 'B', 'C') THEN EXISTS (SELECT 1 FROM return1 WHERE return_no = s.v_rec_no)"
        " WHEN s.vrec_type = 'D' THEN EXISTS (SELECT 1 FROM draft WHERE d_rec_no = s.v_rec_no)"
        " ELSE EXISTS (SELECT 1 FROM vouchar WHERE v_rec_no = s.v_rec_no) END";

    TestCompany company;
    db::Connection& db = company.db();
};

TEST_F(SplitOwners, TheReadersOfEveryPartyTellWhatEachSplitTakesAsTheServerDoes) {
    const QStringList server = taking_by_the_server();
    // The books hold each answer: Asha's receipt takes from her bill and from her opening balance in her
    // debit, but not from Veda's bill, nor from her own purchase or her opening bill in her credit, which
    // stand on their own side of her account; our payment to her takes nothing from her bill.
    ASSERT_TRUE(server.contains("D41>S11") && server.contains("D41>L601"));
    ASSERT_FALSE(server.contains("D41>S12") || server.contains("D41>P22") || server.contains("D41>O32") ||
                 server.contains("D42>S11"));
    EXPECT_EQ(taking(posting::settling_splits(db, every_kind)), server);

    posting::SplitLookups kept;
    EXPECT_EQ(taking(posting::settling_splits(db, every_kind, {}, &kept)), server);
    EXPECT_EQ(on_account(posting::advance_splits(db, {}, &kept)), on_account_by_the_server());
}

TEST_F(SplitOwners, TheReadersOfEveryPartyTellWhatStandsOnAccountAsTheServerDoes) {
    const QStringList server = on_account_by_the_server();
    ASSERT_THAT(server, testing::Not(IsEmpty()));
    EXPECT_EQ(on_account(posting::advance_splits(db)), server);
}

TEST_F(SplitOwners, TheReadersOfOnePartyTellWhatItsSplitsTakeAndWhatStandsOnAccountAsTheServerDoes) {
    for (const int party : {asha, veda, gita, hari}) {
        SCOPED_TRACE(party);
        const std::string code = std::to_string(party);
        EXPECT_EQ(taking(posting::settling_splits(db, every_kind, {party})), taking_by_the_server(code));
        EXPECT_EQ(on_account(posting::advance_splits(db, {party})), on_account_by_the_server(code));
    }
}

/// Another program deletes, moves, turns or cancels each settling document in turn: every item's stored paid
/// figure changes by exactly what the document's splits took from it by the rule, or the books are marked for
/// the balance correction, which writes them from the splits.
TEST_F(SplitOwners, EachDocumentTakesOffItsItemsWhatItsSplitsTookWhenAnotherProgramChangesIt) {
    const std::vector<std::string> changes = {
        "UPDATE draft SET paid_by = 604 WHERE d_rec_no = 41",
        "UPDATE draft SET dd_nature = 'O', paid_by = 650, paid_to = 601 WHERE d_rec_no = 48",
        "UPDATE draft SET dd_nature = 'I', paid_by = 602, paid_to = 650 WHERE d_rec_no = 43",
        "UPDATE draft SET dd_status = 'X' WHERE d_rec_no = 42",
        "UPDATE vouchar SET cr_dr = 'D' WHERE v_rec_no = 61",
        "UPDATE vouchar SET cr_dr = 'C' WHERE v_rec_no = 63",
        "UPDATE vouchar SET cr_dr = '' WHERE v_rec_no = 62",
        "UPDATE vouchar SET cr_dr = 'C' WHERE v_rec_no = 89",
        "UPDATE vouchar SET from_other = '' WHERE v_rec_no = 65",
        "UPDATE vouchar SET from_other = 'P' WHERE v_rec_no = 65",
        "UPDATE vouchar SET ledcode = 603 WHERE v_rec_no = 62",
        "UPDATE vouchar SET ledcode = 603 WHERE v_rec_no = 64",
        "UPDATE return1 SET ledcode = 604 WHERE return_no = 51",
        "UPDATE return1 SET status = 'X' WHERE return_no = 58",
        "DELETE FROM draft WHERE d_rec_no = 38",
        "DELETE FROM draft WHERE d_rec_no = 39",
        "DELETE FROM draft WHERE d_rec_no = 44",
        "DELETE FROM draft WHERE d_rec_no = 46",
        "DELETE FROM draft WHERE d_rec_no = 49",
        "UPDATE draft SET paid_to = 603 WHERE d_rec_no = 40",
        "DELETE FROM draft WHERE d_rec_no = 45",
        "DELETE FROM vouchar WHERE v_rec_no = 65",
        "DELETE FROM vouchar WHERE v_rec_no = 61",
        "DELETE FROM vouchar WHERE v_rec_no = 67",
        "DELETE FROM vouchar WHERE v_rec_no = 68",
        "DELETE FROM return1 WHERE return_no = 54",
        "DELETE FROM return1 WHERE return_no = 51",
        "DELETE FROM return1 WHERE return_no = 52",
        "DELETE FROM return1 WHERE return_no = 56",
        "DELETE FROM return1 WHERE return_no = 60"};
    std::map<QString, QString> before = stored_beyond_the_rule();
    for (const std::string& change : changes) {
        SCOPED_TRACE(change);
        db.exec(change);
        // Inside a note's own trigger the server writes no note, and the books are marked for the correction:
        // the notes' figures are left to it, and every other figure is weighed.
        const bool notes_wait = db.value<int>("SELECT correct_balances FROM schema_version") == 1;
        db.exec("UPDATE schema_version SET correct_balances = 0");
        const std::map<QString, QString> after = stored_beyond_the_rule();
        const auto figure = [](const std::map<QString, QString>& figures, const QString& item) {
            const auto found = figures.find(item);
            return found == figures.end() ? QString("0.00") : found->second;
        };
        std::set<QString> items;
        for (const auto& [item, beyond] : before)
            items.insert(item);
        for (const auto& [item, beyond] : after)
            items.insert(item);
        QStringList moved;
        for (const QString& item : items)
            if (figure(before, item) != figure(after, item) && !(notes_wait && item.startsWith('R')))
                moved << item + ' ' + figure(before, item) + " -> " + figure(after, item);
        EXPECT_THAT(moved, IsEmpty());
        before = after;
    }
}

/// A line that a purchase made for itself takes what it sets against an opening whatever side that stands
/// on, one of no side too: Gita opens on no side, and such a line sets 200 against her opening balance and
/// 100 against her opening bill of no nature, 300 paid on her openings. Deleted or moved to another account
/// by another program, it takes the 300 off again.
TEST_F(SplitOwners, ALinePurchaseMadeForItselfGivesBackWhatItTookFromAnOpeningOfNoSide) {
    for (const char* change : {"DELETE FROM vouchar WHERE v_rec_no = 69",
                               "UPDATE vouchar SET ledcode = 601 WHERE v_rec_no = 69"}) {
        SCOPED_TRACE(change);
        db.exec("INSERT INTO vouchar (v_rec_no, vno, date, ledcode, cr_dr, amount, from_other) VALUES "
                "(69, 10, '20250515', 603, 'C', 300, 'P')");
        db.exec("INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES "
                "('V', 69, 'L', 603, 200), ('V', 69, 'O', 35, 100)");
        db.exec("UPDATE led_dbf SET ob_paid = 300 WHERE ledcode = 603");
        db.exec(change);
        EXPECT_EQ(db.value<QString>("SELECT CONCAT(ob_paid) FROM led_dbf WHERE ledcode = 603"),
                  QString("0.00"));
        db.exec("DELETE FROM vouchar WHERE v_rec_no = 69");
        db.exec("DELETE FROM rct_det WHERE vrec_type = 'V' AND v_rec_no = 69");
    }
}

/// Asha's bill is paid 200 by our credit note to her, or by a line crediting her, whose split another program
/// stored under another letter of its kind ('C' for a note, 'J' for a line), which every reader takes as the
/// document's. Deleted, moved or turned by another program, the document's trigger moves no figure of such a
/// split, so it marks the books for the balance correction, which writes the bill's figure from the splits;
/// under its own letter a line's split comes off at once and marks nothing.
TEST_F(SplitOwners, SplitsUnderAnotherLetterOfTheirKindMarkTheBooksForTheCorrection) {
    struct Case {
        const char* letter;
        const char* change;
        bool marks;
    };
    for (const Case& test : {Case{"C", "DELETE FROM return1 WHERE return_no = 70", true},
                             Case{"C", "UPDATE return1 SET ledcode = 603 WHERE return_no = 70", true},
                             Case{"J", "DELETE FROM vouchar WHERE v_rec_no = 70", true},
                             Case{"J", "UPDATE vouchar SET ledcode = 603 WHERE v_rec_no = 70", true},
                             Case{"J", "UPDATE vouchar SET cr_dr = 'D' WHERE v_rec_no = 70", true},
                             Case{"V", "DELETE FROM vouchar WHERE v_rec_no = 70", false}}) {
        SCOPED_TRACE(test.change);
        db.exec("INSERT INTO return1 (return_no, ledcode, salepur, credit_nt, date, amount) VALUES "
                "(70, 601, 'X', 1, '20250510', 200)");
        db.exec("INSERT INTO vouchar (v_rec_no, vno, date, ledcode, cr_dr, amount) VALUES "
                "(70, 11, '20250515', 601, 'C', 200)");
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES (?, 70, 'S', 11, 200)",
            {test.letter});
        db.exec("UPDATE c_order SET paid_amt = 200 WHERE order_no = 11");
        db.exec("UPDATE schema_version SET correct_balances = 0");
        db.exec(test.change);
        EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), test.marks ? 1 : 0);
        if (!test.marks) {
            EXPECT_EQ(db.value<QString>("SELECT CONCAT(paid_amt) FROM c_order WHERE order_no = 11"),
                      QString("0.00"));
        }
        db.exec("DELETE FROM return1 WHERE return_no = 70");
        db.exec("DELETE FROM vouchar WHERE v_rec_no = 70");
        db.exec("DELETE FROM rct_det WHERE v_rec_no = 70");
    }
}

} // namespace
