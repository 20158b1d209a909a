// Every save, delete, cancel, merge, import, export and rebuild that a window offers, with each of its
// statements failing in turn.

#include "admin/backup.h"
#include "app/screens.h"
#include "db/schema.h"
#include "framework/fields.h"
#include "messaging/whatsapp_queue.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "samples/books.h"
#include "session/connections.h"
#include "shell/company_accounts.h"
#include "shell/entry_settings.h"
#include "shell/restore.h"
#include "support/faults.h"
#include "support/test_server.h"
#include "support/windows/window_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One way in which the user writes to the books.
struct Write {
    // Becomes part of the test's name, so it has to be unique in the table and free of spaces and
    // dashes, which GoogleTest refuses in a parameter name.
    const char* name;
    // With an approach, this opens the window before the failures begin. With null keys it is
    // opened inside the attempts instead, as for the two rebuilds, which do their work on opening.
    const char* command;
    /// The keys that lead up to it.
    const char* approach;
    /// The keys that do it, and again after a failure. Empty: the order panel's Save. Null: the command
    /// itself.
    const char* keys;
    /// A query that finds a row once it is done, and none before.
    const char* proof;
    /// The keys for the dialog that opens on the way, if one does.
    const char* in_dialog = nullptr;
    /// What the user types when asked for a text.
    const char* typed = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Write.
// PrintToStringParamName uses it too, which is how a row's name ends up in the name of its test.
void PrintTo(const Write& write, std::ostream* out) { *out << write.name; }

// The rows lean on the books that FailedSave seeds, so the two have to change together. A deletion
// leaves no row to find, so its proof selects from DUAL, which gives one row exactly when the old
// record has gone. NOT IN yields null rather than true once the column holds a null, and such a
// proof would then never come true. Amounts keep old and new records apart: 5 is typed for a new
// payment or receipt, while 7 and 9 belong to the seeded ones. BlankCheques looks for 103, the
// last of 101 to 103, so a range cut short does not count.
const Write writes[] = {
    {"NewAccount", "AC_HEAD_ENT", "Enter Q", "Alt+A", "FROM led_dbf WHERE ledname = 'Q'"},
    {"EditedAccount", "AC_HEAD_ENT", "Alt+E A S Enter Q", "Alt+A",
     "FROM c_order JOIN led_dbf USING (ledcode) WHERE ledname <> 'ASHA'"},
    {"DeletedAccount", "AC_HEAD_ENT", "Alt+E I D Enter", "Ctrl+T",
     "FROM DUAL WHERE 'IDLE' NOT IN (SELECT ledname FROM led_dbf)"},
    {"MergedAccount", "AC_HEAD_ENT", "Alt+E A S", "Ctrl+M",
     "FROM c_order JOIN led_dbf USING (ledcode) WHERE ledname = 'IDLE'", "I D Alt+O"},
    {"PartyOutOfOrders", "AC_HEAD_ENT", "Alt+E A S Enter", "Ctrl+O", "FROM led_dbf WHERE not_in_order = '1'"},
    {"OrderRights", "AC_HEAD_ENT", "Alt+E A S Alt+T Space", "", "FROM led_dbf WHERE allow_order = 'Y'"},
    {"NewPlace", "CITY_ENT", "Enter Enter Q", "Alt+S", "FROM city WHERE city_name = 'Q'"},
    {"DeletedPlace", "CITY_ENT", "Alt+E P U Enter", "Ctrl+T",
     "FROM DUAL WHERE 'PUNE' NOT IN (SELECT city_name FROM city)"},
    {"EditedPlace", "CITY_ENT", "Alt+E A G Enter Q", "Alt+S", "FROM city WHERE city_name = 'Q'"},
    {"NewDoctor", "DOC_ENT", "Enter Q", "Alt+S", "FROM led_dbf WHERE ledname = 'Q'"},
    {"DeletedDoctor", "DOC_ENT", "Alt+E D O Enter", "Ctrl+T",
     "FROM DUAL WHERE 'DOC' NOT IN (SELECT ledname FROM led_dbf)"},
    {"NewGroup", "GRUP_ENT", "Enter Q Enter B", "Alt+S", "FROM t_group WHERE group_name = 'Q'"},
    {"EditedGroup", "GRUP_ENT", "Alt+E S H Enter Q", "Alt+S", "FROM t_group WHERE group_name = 'Q'"},
    {"DeletedGroup", "GRUP_ENT", "Alt+E S H Enter", "Ctrl+T",
     "FROM DUAL WHERE 'SHOPS' NOT IN (SELECT group_name FROM t_group)"},
    {"NewPartyGroup", "GRUP2_ENT", "Enter Q", "Alt+S", "FROM t_group WHERE group_name = 'Q'"},
    {"NewCompany", "COMP_ENT", "Enter Q", "Alt+S", "FROM product1 WHERE item_name = 'Q'"},
    {"EditedCompany", "COMP_ENT", "Alt+E Y Enter Q", "Alt+S", "FROM product1 WHERE item_name = 'Q'"},
    {"DeletedCompany", "COMP_ENT", "Alt+E Y Enter", "Ctrl+T",
     "FROM DUAL WHERE 'YOGI' NOT IN (SELECT item_name FROM product1)"},
    {"SavedFormat", "BILL_FORMAT", "Alt+E Down Down Enter", "Alt+S",
     "FROM bil_form WHERE for_name = 'GST Credit Note' AND fld_name = 'MDOCTOR'"},
    {"GstCopyOfFormat", "BILL_FORMAT", "Alt+E Down Down Enter", "Ctrl+G",
     "FROM bil_form WHERE for_name = 'G_GST Credit Note'"},
    {"FormatSavedAs", "BILL_FORMAT", "Alt+E Down Down Enter", "Alt+A",
     "FROM bil_form WHERE for_name = 'KEYED COPY' AND fld_name = 'MDOCTOR'", nullptr, "KEYED COPY"},
    {"DeletedFormat", "BILL_FORMAT", "Alt+E End Enter", "Alt+D",
     "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM bil_form WHERE for_name = 'ZZ SPARE')"},
    {"NewItem", "PRODUCT_ENTRY", "Enter Q", "Alt+S", "FROM product1 WHERE item_name = 'Q'"},
    {"EditedItem", "PRODUCT_ENTRY", "Alt+E Z Enter Q", "Alt+S", "FROM product1 WHERE item_name = 'Q'"},
    {"DeletedItem", "PRODUCT_ENTRY", "Alt+E B", "Ctrl+T",
     "FROM DUAL WHERE 'BALM' NOT IN (SELECT item_name FROM product1)"},
    {"MergedItem", "PRODUCT_ENTRY", "Alt+E Z", "Ctrl+M",
     "FROM c_order1 JOIN product1 USING (item_code) WHERE item_name = 'BALM'", "B Alt+O"},
    {"ItemOrderSetting", "PRODUCT_ENTRY", "Alt+E Z Alt+T Enter Space", "",
     "FROM product1 WHERE order_if_nostock = 'Y'"},
    {"StockOfOneItem", "PRODUCT_ENTRY", "Alt+E Z Enter", "Ctrl+C", "FROM product1 WHERE stock_qnt = 8"},
    {"StripSizeOfOneItem", "PRODUCT_ENTRY", "Alt+E Z Enter Enter Enter Enter Enter End 5", "Ctrl+S",
     "FROM purch1 WHERE boxsize > 1"},
    {"Discount", "DISC_SETTING", "A Enter 7 Enter", "Alt+S", "FROM party_dis WHERE dis_per = 7"},
    {"Rate", "RATE_SETTING", "A Enter Tab 7 Enter", "Alt+S", "FROM party_dis WHERE ent_type = 'R'"},
    {"CopiedDiscount", "DISC_SETTING", "A S Alt+C", "I D Enter",
     "FROM party_dis JOIN led_dbf USING (ledcode) WHERE ledname = 'IDLE'"},
    {"DayBookCash", "TRANS_RPT", "1 0 / 0 4 Enter Alt+R Down Down Down", "Right 5 Enter",
     "FROM c_order JOIN bsales USING (order_no) WHERE c_order.cash = 5 AND bsales.cash = 5"},
    {"PrintOrder", "MBILL_RCVBLE", "Return F4 7 Return", "Alt+O", "FROM led_dbf WHERE prn_order = 7"},
    {"NewBillSeries", "BILL_SER_ENT", "Enter Q Enter", "Alt+S", "FROM sl_type WHERE ser_name = 'Q'"},
    {"EditedBillSeries", "BILL_SER_ENT", "Alt+E Enter Q", "Alt+S", "FROM sl_type WHERE ser_name = 'Q'"},
    {"DeletedBillSeries", "BILL_SER_ENT", "Alt+E Enter", "Ctrl+T",
     "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM sl_type)"},
    {"NewGodown", "GODOWN_ENT", "Enter Q", "Alt+S",
     "FROM godown WHERE godown_nm = 'Q' AND godown_no IN (SELECT godown_no FROM purch1)"},
    {"EditedGodown", "GODOWN_ENT", "Alt+E Enter Q", "Alt+S", "FROM godown WHERE godown_nm = 'Q'"},
    {"DeletedGodown", "GODOWN_ENT", "Alt+E Enter", "Ctrl+T",
     "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM godown)"},
    {"Colours", "MAIN_COLOR", "", "Alt+S", "FROM ac_dbf WHERE pur_ent_font_bold = 'N'"},
    {"NewVoucher", "VOUCHAR",
     "Enter 0 1 / 0 6 / 2 5 Enter Enter Enter I Enter 5 Enter Enter Enter V Enter Enter Enter", "Alt+S",
     "FROM vouchar WHERE amount = 5"},
    {"EditedVoucher", "VOUCHAR", "Alt+L Enter Enter Enter Enter Q", "Alt+S",
     "FROM vouchar WHERE remark = 'Q'"},
    {"DeletedVoucher", "VOUCHAR", "Alt+L Enter", "Alt+D",
     "FROM DUAL WHERE 7 NOT IN (SELECT amount FROM vouchar)"},
    {"DatedVouchers", "SINGLE_VOUCHAR",
     "Enter Enter V E Enter R 1 Enter Enter 0 1 / 0 6 / 2 5 Enter F R Enter 6 Enter Enter Esc", "Alt+S",
     "FROM vouchar WHERE amount = 6 AND date = '20250601'"},
    {"NewPayment", "DD_TO_COMPANY", "0 1 / 0 6 / 2 5 Enter P A Y Enter C A S H Enter Enter Enter 5 Enter",
     "Alt+S", "FROM draft WHERE amount = 5"},
    {"DeletedPayment", "DD_TO_COMPANY", "Alt+L Enter", "Ctrl+T",
     "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM draft WHERE amount = 7)"},
    {"CancelledPayment", "DD_TO_COMPANY", "Alt+L Enter", "Ctrl+X",
     "FROM draft WHERE dd_nature = 'O' AND dd_status = 'X'"},
    {"BlankCheques", "BLANK_CHQ_ENTRY",
     "0 1 / 0 6 / 2 5 Enter V E Enter S B Enter Enter 0 1 0 1 Enter 0 1 0 3 Enter B O O K Enter", "Alt+S",
     "FROM draft WHERE cheque = 103"},
    {"NewReceipt", "DD_FROM_PARTY", "0 1 / 0 6 / 2 5 Enter Enter P A Y E R Enter 5 Enter", "Alt+S",
     "FROM draft WHERE dd_nature = 'I' AND amount = 5"},
    {"DeletedReceipt", "DD_FROM_PARTY", "Alt+L Enter", "Ctrl+T",
     "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM draft WHERE amount = 9)"},
    {"CancelledReceipt", "DD_FROM_PARTY", "Alt+L Enter", "Ctrl+X", "FROM draft WHERE dd_status = 'X'"},
    {"NewReceiptBook", "SMAN_RCPT_BOOK_ENT", "Enter S A L Enter Q Enter 1 Enter 9 Enter", "Alt+S",
     "FROM mr_rcpt_book WHERE series = 'Q'"},
    {"DeletedReceiptBook", "SMAN_RCPT_BOOK_ENT", "Alt+E Z Enter", "Ctrl+T",
     "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM mr_rcpt_book WHERE series = 'Z')"},
    {"NewNote", "CN_DN_ENTRY", "Alt+N V E Enter Enter Enter Enter Enter F R Enter 5 0 Enter", "Alt+S",
     "FROM return1 WHERE amount = 50"},
    {"DeletedNote", "CN_DN_ENTRY",
     "Alt+N V E Enter Enter Enter Enter Enter F R Enter 5 0 Enter Alt+S Alt+L Enter", "Ctrl+T",
     "FROM delete_log WHERE table_name = 'return1'"},
    {"CancelledNote", "CN_DN_ENTRY",
     "Alt+N V E Enter Enter Enter Enter Enter F R Enter 5 0 Enter Alt+S Alt+L Enter", "Ctrl+X",
     "FROM return1 WHERE status = 'X'"},
    {"StockRebuild", "COR_STK", nullptr, nullptr, "FROM product1 WHERE stock_qnt = 8"},
    {"BalanceRebuild", "COR_BAL", nullptr, nullptr, "FROM led_dbf WHERE ledname = 'ASHA' AND cldr = 200"},
    {"EstimateGivenABatch", "EST_RPT", "1 0 0 4 2 5 Enter Ctrl+C", "Enter",
     "FROM c_order3 WHERE rec_type = 'S' AND quantity = 3 AND p_rec_no > 0"},
    {"ExpiredWrittenOff", "EXP_RPT", "9 9 9 Enter Enter Down Space", "Alt+S",
     "FROM return1 WHERE salepur = 'G'"},
    {"NewQuotation", "QUOTATION", "Q Enter R", "Alt+S", "FROM quotation WHERE party = 'R'"},
    {"DeletedQuotation", "QUOTATION", "Alt+L Enter", "Alt+D",
     "FROM DUAL WHERE 'OLD' NOT IN (SELECT party FROM quotation)"},
    {"ChequeFormat", "CHQ_PRN_SETUP", "S Enter 5 Enter", "Alt+S",
     "FROM chqformat WHERE f_name = 'S' AND f_left = 5"},
    {"DeletedChequeFormat", "CHQ_PRN_SETUP", "O L D Enter", "Alt+D",
     "FROM DUAL WHERE 'OLD' NOT IN (SELECT f_name FROM chqformat)"},
    {"BankChequeFormat", "BNK_CHQF_ASS", "Down", "Alt+S",
     "FROM chq_bank JOIN led_dbf ON ledcode = bank_code"},
    {"DeclarationsRecorded", "DXI", "0 1 0 4 2 5 Enter 3 0 0 6 2 5 Enter Alt+O Ctrl+A", "Alt+V",
     "FROM dxi WHERE book_no = 1 AND serial = 2"},
    {"DeletedDeclaration", "DXI_RPT", "Home", "Ctrl+T", "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM dxi)"},
    {"StatementOptions", "PROD_SL_STMT", "Tab", "Ctrl+Return",
     "FROM oth_setting WHERE prdslstmt_sr_tax_nilstk = 'NNNNN'"},
};

// Seeds one set of books that serves the whole table of writes and the single tests below. Each
// record is there for some write to edit, delete, merge or recompute, and its name and amounts are
// chosen so that no proof holds beforehand. A test opens its window, then hands the saving step to
// attack(), which repeats it under failures until it goes through, and finally looks in the
// database for the result.
struct FailedSave : WindowTest {
    FailedSave() {
        app::wire(session, screens);
        db.exec("UPDATE compinfo SET idstate = 1");
        samples::Books books(db);
        books.city("PUNE");
        const int agra = books.city("AGRA");
        // IDLE has no bills, which makes it the account to delete and the one to merge ASHA into.
        // MergedAccount looks for a bill under IDLE, so giving it one here would make that proof
        // true from the start.
        books.customer("IDLE");
        books.insert("led_dbf", {{"ledname", "DOC"}, {"org_group", "DR"}, {"group_code", "DR"}});
        books.insert("t_group",
                     {{"group_code", "40"}, {"group_name", "SHOPS"}, {"under", "32"}, {"ent_type", 'A'}});
        // BALM is neither bought nor sold here. MergedItem moves ZINC's bill lines to it and looks
        // for a line under BALM, so a sale of BALM in these books would spoil the proof.
        books.item("BALM", {{"under", books.company("YOGI")}});
        books.item("ZINC", {{"under", books.company("ALPHA")}});
        const int veda = books.supplier("VEDA");
        // Ten bought here and two sold to ASHA below leave a stock of 8, the figure that
        // StockRebuild and StockOfOneItem look for. Changing either quantity means changing both
        // proofs.
        books.purchase(veda, "2025-04-02").line("ZINC", 10, "80.00").save();
        // The 7 is what DeletedVoucher looks for, and it has to be the only voucher of that
        // amount, as the proof asks for no 7 at all in the table.
        books.voucher("2025-06-02").debit(books.expense("FREIGHT"), 7).credit(veda, 7).save();
        const int asha = books.customer("ASHA", {{"city_code", agra}});
        // Two at 100.00 make 200, the balance that BalanceRebuild has to arrive at. This is also
        // the bill that moves when ASHA is renamed to an existing account or merged.
        books.sale(asha, "2025-04-10").line("ZINC", 2, "100.00").save();
        books.item("MINT", {{"under", books.company("MEGA")}});
        books.purchase(veda, "2025-04-02").line("MINT", 5, "10.00").batch("M1", "122025").save();
        // An estimate for 3 of the 5 MINT in batch M1, with no batch of its own yet, for
        // EstimateGivenABatch to fill. Account code -1 matches no account made here, so the
        // estimate drops out of the joins with led_dbf, and queries for ASHA's bill can leave it
        // out with ledcode > 0.
        books.sale(asha, "2025-04-10").line("MINT", 3, "20.00").estimate().set("ledcode", -1).save();
        const int zinc = db.value<int>("SELECT item_code FROM product1 WHERE item_name = 'ZINC'");
        // A discount of 5 for ASHA on ZINC. Discount replaces it with 7, CopiedDiscount carries it
        // to IDLE, and Rate looks for a row of type R, of which there is none yet.
        db.insert("party_dis", {{"ent_type", 'D'}, {"ledcode", asha}, {"item_code", zinc}, {"dis_per", 5}});
        // Deliberately wrong, so that the recount has something to correct: 99 has to become 10 -
        // 2 = 8. Without this line the stock could be right already and the proof true before the
        // write.
        db.exec("UPDATE product1 SET stock_qnt = 99 WHERE item_name = 'ZINC'");
        // Wrong on purpose as well; the rebuild has to bring it from 7 to 200.
        db.exec("UPDATE led_dbf SET cldr = 7 WHERE ledname = 'ASHA'");
        const int payee = books.supplier("PAYEE", {{"balmthd", 'S'}});
        const int paid = db.insert("draft", {{"sno", "1"}, {"dd_nature", 'O'}});
        db.update(
            "draft",
            {{"date", "20250601"}, {"paid_to", payee}, {"paid_by", 1}, {"amount", 7}, {"cash_bank", 'C'}},
            "d_rec_no = ?", {paid});
        // The bank that BlankCheques picks by typing S B, and the one that BankChequeFormat gives
        // a format.
        books.bank("SBI");
        books.insert("quotation", {{"party", "OLD"}, {"date", "20250601"}});
        books.insert("chqformat", {{"f_name", "OLD"}, {"fld_name", "CHQ_DATE"}});
        // Series Z is the book to delete. NewReceiptBook uses series Q with the same salesman and
        // the same range of 1 to 9.
        db.insert("mr_rcpt_book",
                  {{"mr_code", books.salesman("SALES")}, {"series", "Z"}, {"vol1", 1}, {"vol2", 9}});
        const int payer = books.customer("PAYER", {{"balmthd", 'S'}});
        const int received = db.insert("draft", {{"sno", "1"}, {"dd_nature", 'I'}});
        db.update(
            "draft",
            {{"date", "20250602"}, {"paid_to", 1}, {"paid_by", payer}, {"amount", 9}, {"cash_bank", 'C'}},
            "d_rec_no = ?", {received});
        // The one bill series in the table. DeletedBillSeries expects sl_type to be empty
        // afterwards, so a second series here would keep its proof from ever coming true; the same
        // goes for the one godown and the one dxi row below.
        books.insert("sl_type", {{"ser_name", "A"}});
        books.godown("MAIN");
        // Serial 1 is taken, so DeclarationsRecorded looks for serial 2 of the same book.
        books.insert("dxi", {{"msno", 1}, {"book_no", 1}, {"serial", 1}, {"ledcode", asha}});
        // Builds a format that can be deleted by copying an existing one through a temporary
        // table, which lets the name and ids be changed before the rows go back into bil_form. The
        // ids move up by 100000 so that the copies have numbers of their own, and the name ZZ
        // SPARE puts the format last in the list, where the End key of DeletedFormat finds it.
        db.exec("CREATE TEMPORARY TABLE spare SELECT * FROM bil_form WHERE for_name = 'GST Credit Note'");
        db.exec("UPDATE spare SET for_name = 'ZZ SPARE', fld_id = fld_id + 100000");
        db.exec("INSERT INTO bil_form SELECT * FROM spare");
        db.exec("DROP TEMPORARY TABLE spare");
        reload();
        // Connected last, after the seeding and the reload, so that nothing announced by those is
        // counted. The three signals share one counter because a failed write may send none of
        // them.
        const auto count = [this] { ++announcements; };
        connect(&session, &Session::account_changed, this, count);
        connect(&session, &Session::item_changed, this, count);
        connect(&session, &Session::master_changed, this, count);
    }

    /// Runs the action for a user who says yes to every question.
    void attack(db::Connection& connection, const std::function<void()>& action) {
        // One try. The prompter starts empty each time, so that the messages of the previous
        // failure are not counted again, and gets five yeses for the questions asked on the way.
        // Since this also drops queued inputs, an action that needs typed text has to queue it
        // itself on each run.
        const auto attempt = [&] {
            prompter = {};
            prompter.answers.assign(5, Answer::yes);
            guarded(session, action);
        };
        // Looks at what the user was told after a failed try. Questions are removed first, being
        // the boxes with buttons other than a single OK; what is left has to be one message
        // carrying the injected fault. The ASSERT leaves only this lambda, but that is enough to
        // keep boxes[0] from being read when there is no box.
        const auto only_the_failure_is_told = [&] {
            std::erase_if(prompter.boxes, [](const Message& box) { return box.buttons != Buttons::ok; });
            ASSERT_EQ(prompter.boxes.size(), 1U) << prompter.messages().join('|').toStdString();
            EXPECT_THAT(prompter.boxes[0].text.toStdString(), testing::HasSubstr(injected_fault));
            EXPECT_THAT(prompter.notices, IsEmpty());
            // The counter is never set back, so an announcement made during the approach fails
            // this too, and a second attack in one test would start with whatever the first one's
            // success had announced.
            EXPECT_EQ(announcements, 0);
        };
        // Failures are planted on the given connection alone, so a caller has to pass the one its
        // action writes through: the books for the windows, the master database for the WhatsApp
        // queue, the tagged company for an export. The last try runs without a failure, which is
        // why callers can check for the finished work afterwards.
        fail_each_statement(connection, attempt, only_the_failure_is_told, Faults::until_commit);
    }

    // Set before the constructor's body runs, so the seeding can use it. It stays on the first
    // company's books even when a test moves the session to another year, as NewYear does.
    db::Connection& db = company.db();
    int announcements = 0;
};

// Pairs the seeded books with one row of the table, so that each row starts from fresh books and
// no write sees what another one left.
struct FailedWrite : FailedSave, testing::WithParamInterface<Write> {};

TEST_P(FailedWrite, ChangesNothingClaimsNothingAndCanBeRepeated) {
    const Write& write = GetParam();
    // The proofs start at FROM, and the SELECT is added here, so one that needs a join or a
    // condition can hold it all in its own text.
    const auto is_done = [&] { return db.exists(std::string("SELECT 1 ") + write.proof); };
    // A proof that already holds would pass at the end whatever the write did, so the test stops
    // here.
    ASSERT_FALSE(is_done());
    // The approach runs before any failure is planted. That matters for DeletedNote and
    // CancelledNote, whose approach saves a note with Alt+S so that there is one to delete or
    // cancel.
    if (write.approach) {
        open(write.command);
        press(write.approach);
    }
    // A failure may come before the dialog, whose steps then wait for the next attempt.
    bool steps_wait = false;
    // Clears the flag before pressing anything, so that a failure during the dialog's own keys
    // still makes the next try register the steps again.
    const auto work_dialog = [&] {
        steps_wait = false;
        press(write.in_dialog);
    };
    attack(session.db(), [&] {
        // Queued inside the action because each try begins with an empty prompter; queued outside,
        // the text would be gone by the first try.
        if (write.typed)
            prompter.inputs.assign(1, QString(write.typed));
        // Registers the steps once per dialog. Say the first try fails before the dialog opens:
        // the flag stays true, the second try adds nothing, and the dialog then uses the steps
        // left from the first. Registering on each try would leave spare steps behind to act on
        // some later dialog.
        if (write.in_dialog && !std::exchange(steps_wait, true))
            on_dialog(work_dialog);
        // The null test comes first because press needs a string. The order panel is recognised by
        // being on screen, not by the empty keys, so a row whose approach leaves that panel open
        // gets its Save clicked whatever its keys say.
        if (!write.keys)
            open(write.command);
        else if (shows("cnrOrderSetting"))
            click("Image2");
        else
            press(write.keys);
    });
    // Reached after the try without failures. The messages are added because a save that was
    // refused for some other reason explains itself there.
    EXPECT_TRUE(is_done()) << prompter.messages().join('|').toStdString();
}

// The empty first argument leaves out the prefix, so a test is called
// FailedWrite.ChangesNothingClaimsNothingAndCanBeRepeated/NewAccount, for example.
INSTANTIATE_TEST_SUITE_P(, FailedWrite, testing::ValuesIn(writes), testing::PrintToStringParamName());

TEST_F(FailedSave, WhatsAppNumber) {
    // The steps are registered before the window opens, because open_window returns only after
    // they have closed the dialog. The number is typed once, outside attack, so it also has to
    // survive in the field through each failed save.
    on_dialog([&] {
        type("98220");
        attack(session.db(), [&] { press("Alt+S"); });
    });
    // The condition skips the estimate under code -1 and leaves ASHA, whose bill this is.
    session.open_window("frmaddpartydetails", db.value<int>("SELECT ledcode FROM c_order WHERE ledcode > 0"));
    EXPECT_THAT(db.all<QString>("SELECT ledname FROM led_dbf WHERE whatsapp = '98220'"), ElementsAre("ASHA"));
}

TEST_F(FailedSave, ClearedData) {
    // The window stays open after the clearing succeeds, so Esc has to end it; otherwise
    // open_window would not return to the checks.
    on_dialog([&] {
        attack(session.db(), [&] { press("Alt+P"); });
        press("Esc");
    });
    session.open_window("frmcleardata");
    // Clearing takes the bills and keeps the accounts, so both halves are checked; an emptied
    // led_dbf would mean that it went too far.
    EXPECT_FALSE(db.exists("SELECT 1 FROM c_order"));
    EXPECT_TRUE(db.exists("SELECT 1 FROM led_dbf"));
}

// A new year that fails, at a step of the old year or at its listing in the master database, tells why, makes
// no year and leaves both databases as they were; once the cause is gone it runs through. Carrying again
// into it fails as whole.
TEST_F(FailedSave, NewYear) {
    Setting row = settings.row();
    row.server = true;
    settings.save(row);
    samples::Books books(db);
    // An unbilled sale on the last day of the year, for the box chkCaryChal to carry over. It is
    // needed for the first refusal: a row trigger on DELETE fires only if there is a row to delete
    // from c_order.
    books.sale(db.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'ASHA'"), "2026-03-31")
        .line("ZINC", 1, "100.00")
        .unbilled()
        .save();
    // The tail shared by the triggers, the table being named in front of it. SQLSTATE 45000 is the
    // general state for errors raised by the user, and the text is the injected fault, so the same
    // message can be looked for. Unlike a failure planted on one connection, a trigger refuses the
    // write whichever connection sends it.
    const std::string refusal =
        std::string(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '") + injected_fault + "'";
    const QString next = db::company_database(company.base_name(), 2);
    // Two rounds, one with a step in the old year refused and one with the listing in the master
    // database refused. The trigger goes at the end of each round, so that the second has one
    // cause of failure and the run after the loop has none.
    for (db::Connection* refusing : {&db, &company.master()}) {
        SCOPED_TRACE(refusing->database().toStdString());
        refusing->exec("CREATE TRIGGER refused BEFORE " +
                       std::string(refusing == &db ? "DELETE ON c_order" : "INSERT ON compinfo") + refusal);
        // Taken after the trigger is in place and before the window opens, so a difference can
        // come only from the carrying itself.
        const auto before = table_checksums(db);
        const auto master_before = table_checksums(company.master());
        prompter = {};
        on_dialog([&] {
            click("chkCaryChal");
            click("CmdOk");
        });
        open("CARY_DATA");
        EXPECT_THAT(prompter.messages().join('|').toStdString(), testing::HasSubstr(injected_fault));
        EXPECT_THAT(prompter.notices, testing::Not(testing::Contains("DONE")));
        EXPECT_EQ(table_checksums(db), before);
        EXPECT_EQ(table_checksums(company.master()), master_before);
        // The new year has a database of its own, and rolling back a transaction does not remove a
        // database in MySQL. Equal checksums therefore do not show that it is gone, and this has
        // to be asked separately.
        EXPECT_FALSE(db::database_exists(test_server(), next));
        EXPECT_EQ(session.ccode(), 1);
        refusing->exec("DROP TRIGGER refused");
    }
    prompter = {};
    on_dialog([&] {
        click("chkCaryChal");
        click("CmdOk");
    });
    open("CARY_DATA");
    EXPECT_THAT(prompter.notices, testing::Contains("DONE"));
    // An ASSERT, since the rest depends on the session having moved to the new year: were it still
    // on the old one, receiving and db would be the same books.
    ASSERT_EQ(session.ccode(), 2);

    // Carrying again, refused as it writes the openings of the new year, leaves both years as they were.
    db::Connection& receiving = session.db();
    receiving.exec("CREATE TRIGGER refused BEFORE UPDATE ON led_dbf" + refusal);
    const auto old_before = table_checksums(db);
    const auto new_before = table_checksums(receiving);
    prompter = {};
    on_dialog([&] {
        click("ChkCaryAcHead");
        click("CmdOk");
    });
    open(Command{"CARY_DATA", "D"});
    EXPECT_THAT(prompter.messages().join('|').toStdString(), testing::HasSubstr(injected_fault));
    EXPECT_THAT(prompter.notices, testing::Not(testing::Contains("DONE")));
    EXPECT_EQ(table_checksums(db), old_before);
    EXPECT_EQ(table_checksums(receiving), new_before);
    receiving.exec("DROP TRIGGER refused");
}

// A new company refused as the master lists it tells why, and leaves no database and no link behind.
TEST_F(FailedSave, NewCompany) {
    // Changes one field of the stored settings and writes the whole row back, so the others keep
    // their values.
    Setting row = settings.row();
    row.server = true;
    settings.save(row);
    company.master().exec(std::string("CREATE TRIGGER refused BEFORE INSERT ON compinfo FOR EACH ROW SIGNAL "
                                      "SQLSTATE '45000' SET MESSAGE_TEXT = '") +
                          injected_fault + "'");
    const auto before = table_checksums(db);
    // Used for the refused try and again for the good one. After a refusal the form is still there
    // and needs Esc to let open_window return; after success it has closed itself, and an Esc
    // would go to whatever is in front, hence the test for txtCname.
    const auto create = [&] {
        prompter = {};
        on_dialog([&] {
            type("Second Traders\n");
            press("Alt+C");
            if (shows("txtCname"))
                press("Esc");
        });
        session.open_window("frmcreate_comp");
    };
    create();
    EXPECT_THAT(prompter.messages().join('|').toStdString(), testing::HasSubstr(injected_fault));
    EXPECT_THAT(prompter.messages(), testing::Not(testing::Contains("Done")));
    EXPECT_EQ(table_checksums(db), before);
    // Company 1 is the one in use, so a database under number 2 could only come from the refused
    // try.
    EXPECT_FALSE(db::database_exists(test_server(), db::company_database(company.base_name(), 2)));
    EXPECT_EQ(session.ccode(), 1);

    company.master().exec("DROP TRIGGER refused");
    create();
    EXPECT_THAT(prompter.messages(), testing::Contains("Done"));
    EXPECT_EQ(session.ccode(), 2);
}

TEST_F(FailedSave, WhatsAppQueue) {
    // The queue lives in the master database, so the failures go there and not to the books.
    attack(session.master(), [&] { messaging::send_whatsapp(session, {"AC LEDGER", 1, "98220", "a.pdf"}); });
    // Exactly one row is expected: had a failed try left its row behind, the file would appear
    // twice.
    EXPECT_THAT(company.master().all<QString>("SELECT file_name FROM wsap_master"), ElementsAre("a.pdf"));
}

TEST_F(FailedSave, WhatsAppTexts) {
    // Two texts in one call, so that a failure can fall between them. If the first were kept on
    // its own, the repeats would add to it and the list below would be longer than two.
    attack(session.master(), [&] {
        messaging::send_whatsapp_texts(session, "DUES LIST",
                                       {{1, "98220", "Dear ASHA"}, {2, "98221", "Dear BINA"}});
    });
    EXPECT_THAT(company.master().all<QString>("SELECT text_mess FROM wsap_master ORDER BY auto_id"),
                ElementsAre("Dear ASHA", "Dear BINA"));
}

TEST_F(FailedSave, MailAndOrderAccounts) {
    attack(session.db(),
           [&] { shell::save_company_accounts(session, {.username = "asha", .orderuid = "shop"}); });
    // The two names sit in different parts of the session's context, and joining them checks both
    // at once: "asha" and "shop" give "ashashop". This reads the session's own copy, so a save
    // that reached only the database would fail here.
    EXPECT_EQ(session.context().inf.username + session.context().oth.orderuid, "ashashop");
}

TEST_F(FailedSave, MessageTemplatesAndFreezing) {
    const shell::EntrySettings before = shell::entry_settings(db);
    shell::EntrySettings changed = before;
    changed.templates.front().text = "Paid <XXXAMOUNT,8>";
    changed.payment_back_date = 7;
    // The same pair is passed on each try. That holds up because a failed save leaves the database
    // as it was, so `before` still describes what is stored when the next try begins.
    attack(db, [&] { shell::save_entry_settings(db, before, changed); });
    EXPECT_EQ(shell::entry_settings(db), changed);
}

TEST_F(FailedSave, BillPrintingStyle) {
    session.open_window("frmbillprntype");
    auto& acknowledgement = find<ui::ChoiceField>("CboSlAck");
    // Chosen once, before the failures; the repeats press only Alt+S, so the window has to keep
    // the choice after a failed save.
    acknowledgement.setCurrentIndex(acknowledgement.findText("GST Invoice"));
    attack(session.db(), [&] { press("Alt+S"); });
    EXPECT_THAT(
        db.all<QString>("SELECT TRIM(descr) FROM bil_form WHERE for_name = '' AND fld_name = 'SALE_ACKNOW'"
                        " AND prn_order = 1"),
        ElementsAre("GST Invoice"));
}

/// The books tagged with a company that holds an invoice of a supplier tagged here, at a day of sales here.
// A restore whose statements fail in turn, up to the one that puts the backup in the books' place, tells why
// and leaves both databases as they were, with nothing of the backup beside them; then it goes through.
TEST_F(FailedSave, Restore) {
    admin::BackupJob job{
        .ccode = 1, .base_name = company.base_name(), .folder = scratch_folder() + "/BACKUP"};
    admin::take_backup(session, job);
    const QString unpacked = scratch_folder() + "/unpacked";
    platform::make_folder(unpacked);
    platform::extract_archive(admin::archive_of(job), unpacked);
    const shell::Backup backup = shell::find_backup(unpacked);
    // Read before the name is overwritten. Backup and books then differ in the company's name, so
    // getting this one back in both databases shows that the restore took place.
    const QString name = db.value<QString>("SELECT cname FROM compinfo");
    db.exec("UPDATE compinfo SET cname = 'LATER'");
    company.master().exec("UPDATE compinfo SET cname = 'LATER'");
    const auto master_before = table_checksums(company.master());

    // The failures that `fail_each_statement` plants on this connection reach the restore's own.
    db::Connection planted(test_server(), db.database());
    const auto restore = [&] {
        prompter = {};
        // Begins as false on each try and is shared by the restore's connections, since the swap
        // seen on one of them has to stop the failures on the others.
        bool swapped = false;
        guarded(session, [&] {
            shell::gd_restore(session, backup, [&](db::Connection& connection) {
                // A dump's statements are loaded one by one; a failure among them is planted at the first
                // and then at every so many, since any of them ends the load alike.
                constexpr int sampled = 100;
                // Tells the connection that loads the dump from the rest by the name of its
                // database. It is worked out once per connection and copied into the hook.
                const bool loading = connection.database().contains("_restoring_");
                // The hook is mutable because `loaded` is its own counter, starting at 0 for each
                // connection.
                connection.before_statement = [&, loading, loaded = 0](std::string_view sql) mutable {
                    // While loading, the statements counted 0, 100, 200 and so on are passed on,
                    // that is the 1st, the 101st and the 201st. On other connections `!loading` is
                    // true, so the counter is not touched and each statement is passed on.
                    if (!swapped && planted.before_statement && (!loading || loaded++ % sampled == 0))
                        planted.before_statement(sql);
                    // Set after the statement has been passed on, so the RENAME itself can still
                    // be made to fail. From then on the backup is in place and nothing can be
                    // expected to be as before, so later statements are left alone.
                    swapped = swapped || sql.starts_with("RENAME TABLE");
                };
            });
        });
    };
    const int statements = fail_each_statement(planted, restore, [&] {
        EXPECT_THAT(prompter.messages().join('|').toStdString(), testing::HasSubstr(injected_fault));
        EXPECT_THAT(prompter.notices, testing::Not(testing::Contains("Finished!")));
        EXPECT_EQ(table_checksums(company.master()), master_before);
        EXPECT_FALSE(
            db.exists("SELECT 1 FROM information_schema.schemata WHERE schema_name LIKE '%restoring%'"));
    });
    // Guards the test itself: if the hook no longer reached the restore, there would be hardly a
    // failure to plant and the checks above would pass without being run.
    EXPECT_GT(statements, 2);
    EXPECT_THAT(prompter.notices, testing::Contains("Finished!"));
    EXPECT_EQ(db.value<QString>("SELECT cname FROM compinfo"), name);
    EXPECT_EQ(company.master().value<QString>("SELECT cname FROM compinfo"), name);
}

// Adds a second company to the seeded books and ties the two together, so that invoices and rates
// can come in from it and a day's bills can go out to it.
struct FailedTransfer : FailedSave {
    FailedTransfer() {
        // The working date is the day of ASHA's sale, 10 April 2025, which ExportedDay later looks
        // for in the other company.
        db.exec("UPDATE compinfo SET tag_with = 2, currdate = '20250410'");
        Setting row = settings.row();
        row.trnf_dir = company.base_name();
        settings.save(row);
        samples::Books books_there(there);
        // The codes are those of these books. They go into tag_id over there, which is how the
        // other company's VEDA and ZINC are matched to the ones here even though their own codes
        // may differ.
        const int veda = db.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'VEDA'");
        const int zinc = db.value<int>("SELECT item_code FROM product1 WHERE item_name = 'ZINC'");
        books_there.item("ZINC", {{"tag_id", zinc}});
        books_there.purchase(books_there.supplier("VEDA", {{"tag_id", veda}}), "2025-05-02")
            .line("ZINC", 10, "80.00")
            .set("invno", "AB123")
            .set("inv_type", 'T')
            .save();
        // The rates that ImportedRates expects to arrive, 95 and 120, which together make 215.
        there.exec("UPDATE purch1 SET wh_sl_rate = 95, mrp = 120");
        reload();
    }

    // Members are set up before the constructor's body, so the second company exists by the time
    // books are written into it.
    db::Connection& there = company.add_company(2, {day("2025-04-01"), day("2026-03-31")});
};

TEST_F(FailedTransfer, ImportedInvoice) {
    open("INV_IMPORT");
    click("grdPurEdit");
    // Enter alone is repeated, so the invoice has to stay selected in the grid after a failed
    // import.
    attack(session.db(), [&] { press("Enter"); });
    EXPECT_TRUE(db.exists("SELECT 1 FROM purchase WHERE invno = 'AB123'"));
}

TEST_F(FailedTransfer, ImportedRates) {
    open("INV_IMPORT");
    attack(session.db(), [&] { click("Command1"); });
    EXPECT_EQ(db.value<Decimal>("SELECT rate1 + mrp1 FROM product1 WHERE item_name = 'ZINC'"), Decimal(215));
}

TEST_F(FailedTransfer, ExportedDay) {
    // Tags each account and item with its own code, so that whatever the day's bills refer to has
    // a counterpart code to go out under.
    db.exec("UPDATE led_dbf SET tag_id = ledcode");
    db.exec("UPDATE product1 SET tag_id = item_code");
    // Once an export has been tried, another needs the window opened again.
    attack(*session.connections().tagged(), [&] {
        session.open_window("frmexportdata");
        settle();
        press("Alt+O");
        press("Alt+B");
    });
    EXPECT_TRUE(there.exists("SELECT 1 FROM c_order WHERE date = '20250410'"));
}

} // namespace
