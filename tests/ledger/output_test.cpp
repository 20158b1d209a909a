/*
 * Drives the account ledger and bank reconciliation screens by keys and clicks, then checks what
 * they leave behind: a text print, workbooks, exported files, and rows in the WhatsApp queue. The
 * fixture fills the books before a test opens a screen, and the tests add their own accounts and
 * documents to them. Prints are checked through the text file in the reports folder, so a print
 * has to run before its lines are read. Messages, opened files and file names asked for go through
 * the prompter, which stands in for the user.
 */
#include "framework/fields.h"
#include "ledger/ui/screens.h"
#include "messaging/whatsapp.h"
#include "platform/files.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

#include <QDir>
#include <QTest>

using platform::read_file;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Two customers with a bill each, and one with only an opening balance.
struct LedgerOutputs : WindowTest {
    // The members declared further down are already initialised when this body runs, so it can
    // bill asha and bela. Asha comes to 100 + 250 = 350 over two months, which gives the tests an
    // April balance to carry into May.
    LedgerOutputs() {
        ledger::add_screens(screens);
        books.sale(asha, "2025-04-10").line("Zinc", 1, 100).save();
        books.sale(asha, "2025-05-12").line("Zinc", 1, 250).save();
        books.sale(bela, "2025-04-11").line("Zinc", 1, 70).save();
        books.opening_balance(books.customer("Chitra"), 40);
        company.db().exec("UPDATE compinfo SET is_dmp = 'Y'");
        reload();
    }

    /// The lines of the last text print, without their spacing.
    QStringList printed() const {
        // The file is read afresh on each call, so a second print replaces what an earlier call
        // returned. Runs of spaces become one, which lets a test compare a line without knowing
        // the column widths.
        QStringList lines;
        for (const QString& line : QString(read_file(in_reports("AC_BOOK.TXT"))).split('\n'))
            lines << line.simplified();
        // With blank lines gone, back() is the last line that has text.
        lines.removeAll(QString());
        return lines;
    }
    void preview() {
        press("Alt+O", [&] { press("Esc"); });
    }
    void send_by_whatsapp() {
        // The handler is set before the click because the dialog opens during the click.
        on_dialog([&] { press("Alt+O"); });
        click("cmdWhatsApp");
    }
    QString in_reports(const QString& name) const { return QDir(settings.rep_path()).filePath(name); }
    // The argument is pasted into the SQL, so it may be an expression as well as a column.
    // Ordering by auto_id puts the oldest message first.
    std::vector<QString> queued(const std::string& what) {
        return company.master().all<QString>("SELECT " + what + " FROM wsap_master ORDER BY auto_id");
    }

    // Declaration order matters here: books must exist before the accounts made from it, and pune
    // before asha, who takes it as her city.
    samples::Books books{company.db()};
    const int pune = books.city("Pune");
    const int asha = books.customer(
        "Asha", {{"gstin", "27ASHA"}, {"address1", "MG Road"}, {"city_code", pune}, {"whatsapp", "98220"}});
    // Bela is given no WhatsApp number, which the refusal test relies on, and her alias gets a
    // line of its own in the account list.
    const int bela = books.customer("Bela", {{"ledalias", "Zenith"}});
};

TEST_F(LedgerOutputs, TheViewDecidesBetweenSummaryAndLedger) {
    open({"ACLEDGER", asha});
    press("Ctrl+P", [&] {
        EXPECT_FALSE(shows("TxtTitle"));
        preview();
    });
    EXPECT_EQ(printed().back(), "Total 350.00 0.00 Dr. 350.00");

    // From the first row, two steps down pass April and reach May, so Enter opens the ledger of
    // May alone.
    press("Home Down Down Enter");
    press("Ctrl+P", [&] {
        EXPECT_EQ(text_of("TxtTitle") + '|' + text_of("TxtSubTitle"),
                  "Ledger of Asha (GSTIN-27ASHA)|MG Road, Pune");
        EXPECT_FALSE(shows("chkResetPageno"));
        press("Enter Enter Enter");
        EXPECT_EQ(text_of("txtHeading").trimmed(), "From 01/05/25 to 31/05/25");
        click("ChkPrnWithNarr");
        preview();
        EXPECT_TRUE(shows("FrmPrnCriteria"));
    });
    // April's bill of 100 is brought forward, and May's 250 takes it to 350.
    EXPECT_TRUE(printed().contains("Opening Balance 100.00"));
    EXPECT_TRUE(printed().contains("Dr. Closing Balance 350.00"));
    // Unticking the narration box is remembered in the session after the print window has closed.
    EXPECT_EQ(session.context().ac.jrnl_reg_prn_narr, 'N');
}

/// A bank's reconciliation is titled as its window is, and its ledger as a ledger.
TEST_F(LedgerOutputs, AReconciliationIsPrintedUnderItsOwnTitle) {
    const int bank = books.bank("Zenith Bank");
    books.receipt(asha, "2025-05-20", 500).cheque(bank, "111").save();
    // The title is read while the print window is up, and contains() then asks for a printed line
    // equal to the whole of it.
    const auto title_of_detail = [&] {
        press("F5");
        QString title;
        press("Ctrl+P", [&] {
            title = text_of("TxtTitle");
            preview();
        });
        EXPECT_TRUE(printed().contains(title)) << title.toStdString();
        return title;
    };
    open("BANK_RECON");
    type("zenith b\n");
    EXPECT_EQ(title_of_detail(), "Bank Reconcillation Statement of Zenith Bank");
    open({"ACLEDGER", bank});
    EXPECT_EQ(title_of_detail(), "Ledger of Zenith Bank");
}

// Chitra has an opening balance but no rows, so ticking all the accounts still prints no ledger
// for her. The second preview overwrites the first, so the checks after the block see only the
// letters.
TEST_F(LedgerOutputs, EachTickedAccountWithRowsGetsItsOwnLetter) {
    open("ACLEDGER");
    press("F12 Ctrl+A");
    press("Ctrl+Enter", [&] {
        EXPECT_TRUE(shows("chkResetPageno") && !find("TxtTitle").isEnabled());
        preview();
        const QStringList titles = printed().filter("Ledger of ");
        EXPECT_TRUE(titles.contains("Ledger of ASHA") && titles.contains("Ledger of BELA"));
        EXPECT_FALSE(titles.contains("Ledger of CHITRA"));

        find<ui::OptionField>("OptLed_conf").set_index(1);
        preview();
    });
    EXPECT_EQ(printed().filter("Traders Asha").size(), 1);
    EXPECT_TRUE(printed().contains("Dr. Closing Balance 70.00"));
}

// The bill of 45 falls short of the opening of 50, yet the warning does not stop the print. The
// close is 50 + 100 + 250 = 400, so the opening bill is not added on top of the balance.
TEST_F(LedgerOutputs, AMultiplePrintWarnsOfOpeningBillsThatDoNotAddUp) {
    books.opening_bill(asha, "1", "2025-03-01", 45);
    books.opening_balance(asha, 50);
    open("ACLEDGER");
    press("F12 Ctrl+A");
    press("Ctrl+Enter", [&] { preview(); });

    EXPECT_THAT(prompter.messages(), ElementsAre("Opening Balance and Bill Wise Detail Doesn't Mismatch"));
    EXPECT_TRUE(printed().contains("Dr. Closing Balance 400.00"));
}

// Asha's code was 900 last year, while her present code then belonged to Another. Looking up the
// old books by the present code would therefore find the wrong party; l_y_code leads to the bill
// of 33. The GSTIN in the title is the one entered on this year's account.
TEST_F(LedgerOutputs, AnEarlierYearIsPrintedUnderItsOwnDatesAndTheRightParty) {
    db::Connection& last = company.add_company(2, financial_year_of(day("2024-04-01")));
    company.master().exec("UPDATE compinfo SET backcode = 2 WHERE ccode = 1");
    company.db().exec("UPDATE led_dbf SET l_y_code = 900 WHERE ledcode = ?", {asha});
    samples::Books old_books(last);
    old_books.customer("Another", {{"ledcode", asha}});
    old_books.sale(old_books.customer("Asha", {{"ledcode", 900}}), "2024-06-20").line("Zinc", 1, 33).save();

    open("ACLEDGER");
    find<ui::ChoiceField>("cmbYear").setCurrentIndex(1);
    type("asha\n");
    press("F5");
    press("Ctrl+P", [&] {
        press("Enter");
        type("1506\n");
        // The two dates are joined without a gap: 15/06/24 and 30/06/24. The typed 1506 takes its
        // year from the earlier year chosen, and the bill of 20 June falls inside the period.
        EXPECT_EQ(text_of("txtSDate") + text_of("txtLDate"), "15/06/2430/06/24");
        preview();
    });
    for (const char* line :
         {"F.Y. 2024 - 2025", "Ledger of Asha (GSTIN-27ASHA)", "Dr. Closing Balance 33.00"})
        EXPECT_TRUE(printed().contains(line)) << line;
}

// Dev Clinic sits in a group under 32 and is listed with the customers, while the supplier Veda is
// not. The count of 5 includes the line for Bela's alias.
TEST_F(LedgerOutputs, TheListTakesAGroupWithThoseUnderIt) {
    books.insert("t_group",
                 {{"group_code", "90"}, {"group_name", "Clinics"}, {"under", "32"}, {"org_group", "32"}});
    books.account("Dev Clinic", "90");
    books.supplier("Veda");
    open("ACLEDGER");
    press("Ctrl+P", [&] { press("Alt+O"); });
    press("Esc");
    EXPECT_THAT(
        printed().mid(printed().indexOf("ASHA MG Road Pune")),
        ElementsAre("ASHA MG Road Pune", "BELA", "CHITRA", "DEV CLINIC", "ZENITH", testing::_, "5 A/Cs"));

    press("Ctrl+P", [&] {
        find<ui::ChoiceField>("cboCity").set_value(pune);
        find<ui::OptionField>("OptGrp1").set_index(2);
        press("Alt+O");
    });
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Nothing Printed"));
    press("Ctrl+P", [&] {
        find("Combo1").setFocus();
        press("Home");
        EXPECT_FALSE(shows("cboCity"));
        // The city box is hidden for this choice and must read All, or a city nobody can see would
        // narrow the list.
        EXPECT_EQ(text_of("cboCity"), "All");
    });
}

TEST_F(LedgerOutputs, BothWorkbooksAreMadeAndOpened) {
    open("ACLEDGER");
    press("Alt+X", [&] {
        press("Alt+O", [&] { press("Alt+O"); });
        EXPECT_FALSE(shows("FrmExcelCriteria"));
    });
    type("asha\n");
    press("Alt+X", [&] { press("Alt+O"); });
    EXPECT_THAT(prompter.opened, ElementsAre(in_reports("ACLIST.xlsx"), in_reports("ACBOOK.xlsx")));
}

// The name is given without an extension, and each format adds its own. The first bytes tell the
// kinds apart: %PDF opens a PDF and II* a little-endian TIFF. The text is matched with its two
// spaces because the file is read raw here.
TEST_F(LedgerOutputs, ALedgerIsExportedAsPdfTifAndText) {
    open({"ACLEDGER", asha});
    press("F5");
    const struct {
        const char* format;
        const char* file;
        const char* content;
    } cases[] = {{"2", "l.PDF", "%PDF"}, {"3", "l.TIF", "II*"}, {"4", "l.TXT", "Dr.  Closing Balance"}};
    for (const auto& [format, file, content] : cases) {
        prompter.files.push_back(in_reports("l"));
        // Two handlers are queued before Alt+X, one for each dialog in turn: the first picks the
        // format, the second confirms.
        on_dialog([&, key = format] { press(QString(key) + " Alt+O"); });
        on_dialog([&] { press("Alt+O"); });
        press("Alt+X");
        EXPECT_TRUE(read_file(in_reports(file)).contains(content)) << file;
    }
    EXPECT_EQ(read_file(in_reports("AC_BOOK.TXT")), read_file(in_reports("l.TXT")));
}

// The browser folder holds a space and a semicolon, so a path passed loosely through a shell would
// split or run a second command. The script's count of 2 arguments shows that it arrived whole,
// with its spaces written as (SPACE).
TEST_F(LedgerOutputs, WhatsAppQueuesOneOpenFileForAPartyAndStartsTheCompanion) {
    const QString browser = settings.prog_path() + "/my browser; true";
    const QString program = messaging::companion_program(settings);
    platform::make_folder(browser);
    platform::replace_file(browser + "/chrome", {});
    // The script writes to a side file and renames it, so the wait below cannot find a
    // half-written .args.
    platform::replace_file(program,
                           "#!/bin/sh\necho \"$#|$1|$2\" > \"$0.new\" && mv \"$0.new\" \"$0.args\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    Setting row = settings.row();
    row.browser_pt = browser;
    settings.save(row);

    open({"ACLEDGER", asha});
    send_by_whatsapp();
    send_by_whatsapp();
    EXPECT_THAT(queued("CONCAT_WS('|', text_file, mobile_no, key_fld, mess_stat, for_prog)"),
                ElementsAre(QString("F|98220|%1|N|AC LEDGER").arg(asha)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(program + ".args"); }));
    EXPECT_EQ(QString(read_file(program + ".args")),
              "2|WHATSAPP|" + settings.prog_path() + "/my(SPACE)browser;(SPACE)true\n");

    // Two sends made one row while the first was still at N. Once that row is marked X, a further
    // send queues a new one with a file of its own.
    company.master().exec("UPDATE wsap_master SET mess_stat = 'X'");
    send_by_whatsapp();
    const std::vector<QString> files = queued("file_name");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files[0], files[1]);
    EXPECT_TRUE(read_file(files[1]).startsWith("%PDF"));
}

// Without a number, the screen for party details is asked for with Bela's code. With two accounts
// ticked, nothing is queued. The table is dropped last, since queued() reads it.
TEST_F(LedgerOutputs, WhatsAppSendsNothingWithoutANumberAQueueOrASingleParty) {
    open({"ACLEDGER", bela});
    click("cmdWhatsApp");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Whatsapp number not found"));
    EXPECT_EQ(unbuilt.at(0).screen, "frmaddpartydetails");
    EXPECT_EQ(unbuilt.at(0).argument(0).number(), bela);

    open("ACLEDGER");
    type("asha");
    press("F11 Down F11 Enter");
    click("cmdWhatsApp");
    EXPECT_TRUE(queued("file_name").empty());

    open({"ACLEDGER", asha});
    company.master().exec("DROP TABLE wsap_master");
    send_by_whatsapp();
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_THAT(prompter.messages()[0].toStdString(), HasSubstr("was not queued"));
}

} // namespace
