/*
 * Checks the deletion triggers of the schema by inserting rows, deleting a parent row and reading
 * what is left. Where everything under a document must go, expect_cascade fills the tables for two
 * like documents, deletes one and compares the row counts. The other tests write their rows by
 * hand, because there some rows must be changed rather than deleted, or must survive although
 * their numbers match. The delete_log table is read through journal() to see which deletions were
 * recorded and in what order. Counts cover whole tables, so each test relies on starting with
 * those tables empty.
 */
#include "upkeep_test.h"

namespace {

/// A row that hangs on a document. In `values` each % stands for the document's number, so that its
/// lines are %0, and so on.
struct Dependant {
    const char* table;
    const char* values;
};

// The helpers work through the connection and the query functions inherited from UpkeepTest. A
// cascade that takes too much fails just as one that takes too little, since the rows of document
// 2 are counted too.
class Cascades : public UpkeepTest {
protected:
    /// Makes documents 1 and 2 alike and deletes the first: of each table exactly half must go.
    void expect_cascade(const std::string& deletion, std::initializer_list<Dependant> rows) {
        // Rows expected to remain in each table, which is the number listed for one document. The
        // purchase test lists vouchar four times, so eight rows go in and four must stay. QString
        // keys compare the text of the names, where const char* keys would compare addresses.
        std::map<QString, int> rows_of_one;
        for (const auto& [table, values] : rows) {
            ++rows_of_one[table];
            // For document 1, "p_rec_no = %0, pno = %" becomes "p_rec_no = 10, pno = 1". The table
            // name is filled in by arg() before the values are appended, so arg() never takes a %
            // in the values for a placeholder of its own.
            for (const char* number : {"1", "2"})
                db.exec(QString("INSERT INTO %1 SET ").arg(table).toStdString() +
                        QString(values).replace('%', number).toStdString());
        }
        db.exec(deletion);
        // The whole table is counted without a condition, so a row added by a trigger would also
        // upset the result.
        for (const auto& [table, expected] : rows_of_one)
            EXPECT_EQ(count(table), expected) << table.toStdString();
    }

    // Sorting by auto_id gives the entries in the order they were written, which lets the callers
    // check what comes first or last.
    QStringList journal() {
        return texts("CONCAT_WS(' ', table_name, p_key, key_value)", "delete_log ORDER BY auto_id");
    }
};

TEST_F(Cascades, APurchaseTakesAllThatHangsOnIt) {
    expect_cascade("DELETE FROM purchase WHERE pno = 1",
                   {{"purchase", "pno = %, vno = %1"},
                    {"bpurchase", "pno = %"},
                    {"rev_charge", "idrc = %5, pno = %, vno = %2, vno1 = %3"},
                    {"rev_charge1", "idrc = %5"},
                    {"vouchar", "vno = %1, from_other = 'P'"},
                    {"vouchar", "vno = %3, from_other = 'P'"},
                    {"vouchar", "vno = %2, from_other = 'R'"},
                    {"vouchar", "vno = %3, from_other = 'R'"},
                    {"return1", "return_no = %6, order_no = %, salepur = 'K'"},
                    {"tcs_dn", "return_no = %6"},
                    {"return2", "rt_rec_no = %7, return_no = %6"},
                    {"purch1", "p_rec_no = %0, pno = %"},
                    {"bpurch1", "p_rec_no = %0"},
                    {"bpurch1", "p_rec_no = %9, pno = %"},
                    {"purch2", "p_rec_no = %0, ent_type = 'P'"},
                    {"purch2", "p_rec_no = %0, ent_type = '2'"},
                    {"purch2", "p_rec_no = %0, ent_type = 'K'"},
                    {"purch2", "p_rec_no = %7, ent_type = 'R'"},
                    {"purch4", "p_rec_no = %0"},
                    {"vat_eff", "sorc_rec = %0, data_type = 'P'"},
                    {"stk_eff", "p_rec_no = %0"},
                    {"purch_jewel", "p_rec_no = %0, rec_type = 'P'"},
                    {"bilty", "p_rec_no = %0"},
                    {"oth_info", "src_rec_no = %, src_type = 'P'"},
                    {"oth_info", "src_rec_no = %6, src_type = 'R', ent_type = '+'"},
                    {"oth_info", "src_rec_no = %7, src_type = 'R', ent_type = 'SLSC'"},
                    {"narration", "s_no = %, ent_type = 'PU'"},
                    {"narration", "s_no = %0, ent_type = 'P1'"},
                    {"narration", "s_no = %0, ent_type = 'P3'"},
                    {"narration", "s_no = %6, ent_type = 'RT'"},
                    {"narration", "s_no = %6, ent_type = 'CN'"},
                    {"narration", "s_no = %7, ent_type = 'BS'"}});
    // The purchase is journalled ahead of its lines, the reverse of a sale, whose own entry comes
    // last.
    EXPECT_EQ(journal().first(), "purchase PNO 1");
    // Only these entries are required; others may stand among them in any order.
    EXPECT_THAT(journal(), testing::IsSupersetOf({"purch1 P_REC_NO 10", "rev_charge idrc 15",
                                                  "return1 RETURN_NO 16", "return2 RT_REC_NO 17"}));
}

TEST_F(Cascades, ASaleTakesAllThatHangsOnIt) {
    expect_cascade("DELETE FROM c_order WHERE order_no = 1",
                   {{"c_order", "order_no = %"},
                    {"bsales", "order_no = %"},
                    {"c_order1", "s_rec_no = %0, order_no = %"},
                    {"bsales1", "s_rec_no = %0"},
                    {"bsales1", "s_rec_no = %9, order_no = %"},
                    {"c_order2", "order_no = %"},
                    {"c_order3", "s_rec_no = %0, rec_type = 'S'"},
                    {"c_order4", "s_rec_no = %0"},
                    {"return1", "order_no = %, salepur = 'J'"},
                    {"sl_cert", "order_no = %"},
                    {"rtl_sale", "order_no = %"},
                    {"pymt_mode", "order_no = %"},
                    {"ship_adr", "sorc_rec = %, sorc_type = 'S'"},
                    {"purch2", "p_rec_no = %0, ent_type = 'S'"},
                    {"purch2", "p_rec_no = %0, ent_type = '4'"},
                    {"purch2", "serial_no = '*$%0', ent_type = '4'"},
                    {"vat_eff", "sorc_rec = %0, data_type = 'S'"},
                    {"purch_jewel", "p_rec_no = %0, rec_type = 'S'"},
                    {"than_detail", "s_rec_no = %0"},
                    {"conv_stk", "s_rec_no = %0"},
                    {"oth_info", "src_rec_no = %, src_type = 'S', ent_type = '+'"},
                    {"oth_info", "src_rec_no = %, ent_type = 'SLMR'"},
                    {"oth_info", "src_rec_no = %, ent_type = 'CUPN'"},
                    {"oth_info", "src_rec_no = %0, src_type = 'S', ent_type = 'SLSC'"},
                    {"oth_info", "src_rec_no = %0, ent_type = 'VEHI'"},
                    {"oth_info", "data_code = %0, ent_type = 'VAN'"},
                    {"narration", "s_no = %, ent_type = 'SP'"},
                    {"narration", "s_no = %, ent_type = 'SL'"},
                    {"narration", "s_no = %0, ent_type = 'RS'"},
                    {"narration", "s_no = %0, ent_type = 'SV'"}});
    EXPECT_EQ(journal().last(), "c_order ORDER_NO 1");
    // Exactly one entry is allowed, so a line that is reached in two ways must still be journalled
    // once.
    EXPECT_EQ(journal().count("c_order1 S_REC_NO 10"), 1);
}

// The six-digit line number 123456 is set against 1234567, which begins with the same digits, so a
// comparison by prefix alone would also catch the serial of another line.
TEST_F(Cascades, ASaleReleasesItsJobCardCouponOrderAndSerials) {
    run(R"(INSERT INTO c_order (order_no) VALUES (1);
           INSERT INTO c_order1 (s_rec_no, order_no) VALUES (123456, 1);
           INSERT INTO jcard (order_no) VALUES (1), (2);
           INSERT INTO oth_info (ent_type, src_rec_no, trgt_ord, eff_vat) VALUES ('CUPN', 5, 1, 'Y');
           INSERT INTO oth_info (ent_type, src_rec_no, data_code) VALUES ('SLSR', 123456, 2);
           INSERT INTO order2 (o_rec_no, s_rec_no, required)
               VALUES (1, 123456, ''), (2, 0, 'O1'), (3, 123456, 'O9'), (4, 77, 'O11');
           INSERT INTO purch2 (pp_rec_no, ent_type, stock) VALUES (1, 'P', 'N'), (2, 'P', 'N'), (3, 'P', 'N');
           INSERT INTO purch2 (ent_type, serial_no, p_rec_no) VALUES ('S', '*$123456 blue', 1), ('S', '*$1234567', 3);
           DELETE FROM c_order;)");
    EXPECT_EQ(numbers("order_no", "jcard ORDER BY jcid"), "0 | 2");
    // One value means that the 'SLSR' row is gone, while the 'CUPN' row stays with its flag turned
    // from Y to N.
    EXPECT_EQ(texts("eff_vat", "oth_info"), QStringList{"N"});
    // Row 1 stays but loses its link to the sale line. Row 2, marked O1, and row 3, marked O9 and
    // linked to the line, are deleted. Row 4 stays, as its O11 merely begins like O1.
    EXPECT_EQ(numbers("o_rec_no, s_rec_no", "order2 ORDER BY o_rec_no"), "1 0 | 4 77");
    // Stock row 1 is freed through the 'S' row with serial '*$123456 blue', and row 2 through
    // data_code 2 of the 'SLSR' row. Row 3 remains N because it belongs to '*$1234567', which
    // itself survives.
    EXPECT_EQ(texts("CONCAT(stock, serial_no)", "purch2 ORDER BY pp_rec_no"),
              (QStringList{"Y", "Y", "N", "*$1234567"}));
}

TEST_F(Cascades, RowsOfOtherDocumentsWithTheSameNumbersSurvive) {
    run(R"(INSERT INTO c_order (order_no) VALUES (7);
           INSERT INTO c_order1 (s_rec_no, order_no) VALUES (8, 7);
           INSERT INTO return1 (return_no) VALUES (7);
           INSERT INTO return2 (rt_rec_no, return_no) VALUES (9, 7);
           INSERT INTO oth_info (ent_type, src_type, src_rec_no) VALUES
               ('SLSC', 'S', 7), ('SLSR', 'S', 7), ('SLOT', 'S', 7), ('VEHI', 'S', 7), ('SLSC', 'R', 7),
               ('SLSC', 'R', 8), ('SLSC', 'O', 8), ('SLSC', 'S', 9), ('+', 'P', 7);
           INSERT INTO purch2 (ent_type, serial_no, p_rec_no) VALUES ('S', '*$80', 8), ('R', '*$90', 9), ('R', '*$8', 1);
           INSERT INTO return1 (return_no, order_no, salepur) VALUES (1, 7, 'K');
           INSERT INTO conv_stk (s_rec_no, etype) VALUES (8, 'R');
           DELETE FROM c_order;
           DELETE FROM return1 WHERE return_no = 7;)");
    EXPECT_EQ(count("oth_info"), 9);
    EXPECT_EQ(count("purch2"), 3);
    EXPECT_EQ(count("return1"), 1);
    EXPECT_EQ(count("conv_stk"), 1);
}

TEST_F(Cascades, AReturnLinePutsItsSerialsBack) {
    run(R"(INSERT INTO return2 (rt_rec_no) VALUES (9);
           INSERT INTO purch2 (pp_rec_no, ent_type, stock, serial_no, p_rec_no)
               VALUES (9, 'P', 'N', 'A1', 1), (10, 'R', '', '*$9', 9);
           DELETE FROM return2;)");
    EXPECT_EQ(texts("stock", "purch2"), QStringList{"Y"});
}

// Setting dd_status to 'X' on draft 1 removes its adjustment but leaves its narration, whereas
// deleting draft 2 removes both. Draft 3 gets an empty status and keeps its adjustment.
TEST_F(Cascades, PaymentsAndVoucherLinesLoseTheirAdjustmentsAndNarrations) {
    run(R"(INSERT INTO draft (d_rec_no) VALUES (1), (2), (3);
           INSERT INTO vouchar (v_rec_no, vno) VALUES (3, 5), (1, 5);
           INSERT INTO rct_det (vrec_type, v_rec_no) VALUES ('D', 1), ('D', 2), ('D', 3), ('V', 3), ('V', 1);
           INSERT INTO narration (ent_type, s_no) VALUES ('DR', 1), ('DR', 2), ('VO', 5), ('SO', 5), ('V1', 3), ('V1', 1);
           UPDATE draft SET dd_status = IF(d_rec_no = 1, 'X', '');
           DELETE FROM draft WHERE d_rec_no = 2;
           DELETE FROM vouchar WHERE v_rec_no = 3;)");
    EXPECT_EQ(texts("CONCAT(vrec_type, v_rec_no)", "rct_det ORDER BY 1"), (QStringList{"D3", "V1"}));
    EXPECT_EQ(texts("CONCAT(ent_type, ' ', s_no)", "narration ORDER BY 1"), (QStringList{"DR 1", "V1 1"}));
}

TEST_F(Cascades, ClaimsAndProfilesLoseTheirContents) {
    expect_cascade("DELETE FROM claim1 WHERE claim_no = 1",
                   {{"claim1", "claim_no = %"}, {"claim2", "claim_no = %"}});
    run(R"(INSERT INTO mfg (mfg_code, ent_type) VALUES (1, 'F'), (2, 'G');
           INSERT INTO prod_prof (profid) VALUES (1), (2);
           DELETE FROM mfg;)");
    // Both mfg rows are deleted, yet only profile 1 goes, because the cascade applies to ent_type
    // 'F' and not to 'G'.
    EXPECT_EQ(numbers("profid", "prod_prof"), "2");
    // Deleting a claim leaves no entry for it in the journal, unlike a purchase or a sale.
    EXPECT_THAT(journal(), testing::Not(testing::Contains("claim1 CLAIM_NO 1")));
}

} // namespace
