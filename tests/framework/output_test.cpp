/*
 * Takes reports through the output dialog to each kind of end: printer, preview, file, attachment
 * and mail. F5 on the fixture's form opens the dialog, runs it for the current purpose and
 * composes a tiny report whose cells name their columns, so the result tells which columns were
 * printed and in what order. What a test does inside the callback of press() happens while the
 * dialog is open; what follows looks at the files, the database or the prompter. Purpose, spec and
 * page count must be set before F5 is pressed. A second fixture keeps one dialog alive across
 * reports.
 */
#include "blank_window.h"
#include "framework/fields.h"
#include "framework/output/delivery.h"
#include "framework/output/output_dialog.h"
#include "platform/files.h"
#include "support/peer.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

using namespace ui;
using platform::read_file;
using testing::ElementsAre;

namespace {

// The numbers are widths in characters. Party and City are ticked at first and make 16; Opening
// starts unticked and would bring the count to 86.
const ReportColumns party_columns{
    {"LEDNAME", "Party", "Name", 10}, {"CITY", "City", "City", 6}, {"OPBAL", "Opening", "Bal", 70, false}};

/// A report of one party: F5 opens its output dialog for `purpose`.
struct Output : BlankWindow {
    void SetUp() override {
        company.db().exec("UPDATE compinfo SET prn_cname = 'Asha Medicals', is_dmp = 'Y', paper_back = 1, "
                          "line_feed = 0, page_len = 0, page_wid = 0");
        company.db().exec("UPDATE ac_dbf SET firm_nm_rpt = 'N', firm_add_rpt = 'N', ver_line_rpt = 'N', "
                          "firm_tin_vat_rpt = 'N', firm_dlno_rpt = 'N'");
        reload();
        // The printer is a plain file among the reports, so the tests can read back the bytes sent
        // to it.
        print_to(in_reports("printer"));
        show([&](Form& form) {
            form.add(new TextField("txtAny", 5));
            form.bind(Qt::Key_F5, [&] { run_dialog(form); });
        });
    }

    void run_dialog(Form& form) {
        // A new dialog is made for each F5, so a choice seen again the next time must have been
        // stored outside it.
        OutputDialog dialog(session, spec, &form);
        dialog.set_columns(load_report_columns(session.db(), "PARTY LIST", party_columns));
        // The result is kept in file, which stays empty when the dialog is cancelled or no file is
        // made.
        file = dialog.run(purpose, [&](platform::Printout& out) {
            // The columns are asked for while composing, after the user has confirmed, so the
            // ticks and order just chosen apply.
            const auto columns = printed_columns(dialog.columns());
            const auto text_of = [](const platform::PrintColumn& column) { return column.key.toLower(); };
            platform::firm_heading(out);
            for (int page = 1; page <= pages; ++page) {
                out.line(platform::bold(row_line(columns, text_of, out.setup().heading.line_between)));
                // A page is ended between pages and not after the last, so the report has exactly
                // as many pages as asked for.
                if (page < pages)
                    out.new_page();
            }
            return true;
        });
    }

    QString in_reports(const QString& name) const { return QDir(settings.rep_path()).filePath(name); }

    OutputSpec spec{.files = {"AC_BOOK", "AC_LIST", "Ledger"}};
    Purpose purpose = Purpose::Print;
    int pages = 1;
    std::optional<QString> file;
};

} // namespace

TEST_F(Output, PrintsTheTickedColumnsInTheirOrderAndKeepsTheChoices) {
    press("F5", [&] {
        EXPECT_EQ(focused(), "OptPrintType1");
        // The firm's name was switched off in SetUp and is ticked here, which is why it heads the
        // printed text. The preview is clicked off so that the report goes straight to the
        // printer.
        press("Alt+H Space");
        EXPECT_TRUE(shows("chkWithAddress"));
        click("chkLineBetween");
        click("ChkPreview");
        find("lstPrnOrder").setFocus();
        // Moves Party, the first line, below City, so city is printed first and the second dialog
        // lists the columns in that order.
        press("Ctrl+Down");
        press("Alt+O");
        EXPECT_FALSE(shows("FrmPrnCriteria"));
    });

    EXPECT_THAT(
        read_file(in_reports("printer")).toStdString(),
        testing::AllOf(testing::StartsWith("\033j\036"),
                       testing::EndsWith("\033EAsha Medicals\033F\r\n\033E city  |ledname\033F\r\n")));
    EXPECT_EQ(session.context().ac.ver_line_rpt, 'Y');
    press("F5", [&] { EXPECT_THAT(lines_of("lstPrnOrder"), ElementsAre("x|City", "x|Party", "|Opening")); });
}

TEST_F(Output, HeadingTicksKeptForTheSessionLeaveTheStoredOnesAloneButNotTheColumns) {
    spec.heading_in_session = true;
    session.set_report_heading("Kept for now");
    press("F5", [&] {
        press("Alt+H Space");
        find("lstPrnOrder").setFocus();
        press("Ctrl+Down");
        press("Alt+O");
    });

    // The session's copy says Y while the table still says N: the heading tick lives in the
    // session alone. The column order below is read from the database and has changed.
    EXPECT_EQ(session.context().ac.firm_nm_rpt, 'Y');
    EXPECT_EQ(session.context().ac.jrnl_reg_head, "Kept for now") << "the context was read again";
    EXPECT_EQ(session.db().value<QString>("SELECT firm_nm_rpt FROM ac_dbf"), "N");
    EXPECT_THAT(load_report_columns(session.db(), "PARTY LIST"),
                testing::ElementsAre(testing::Field(&ReportColumn::fldname, "CITY"),
                                     testing::Field(&ReportColumn::fldname, "LEDNAME"),
                                     testing::Field(&ReportColumn::fldname, "OPBAL")));
}

TEST_F(Output, ThePrintPanelFollowsTheWidthOfTheColumns) {
    press("F5", [&] {
        auto& style = find<OptionField>("OptPrintStyle");
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :16");
        EXPECT_FALSE(shows("chkBold") || shows("cboFontName"));

        // Ticking Opening adds its 70 to the 16, and the style moves to one that is named for 96
        // characters.
        click_cell("lstPrnOrder", 2, 1);
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :86");
        EXPECT_EQ(style.option(style.index())->text(), "Condense-96");

        find("TxtPage_wid").setFocus();
        // The figures in the styles' names follow the page width, so entering 43 changes the pick,
        // and the count turns red.
        type("43\n");
        EXPECT_EQ(style.option(style.index())->text(), "Most Condense-86");
        const QWidget& count = find("lblCharCount");
        EXPECT_EQ(count.palette().color(count.foregroundRole()), Qt::red);

        // The second print type has fonts instead of condensed styles, so one set of controls
        // takes the place of the other.
        find<OptionField>("OptPrintType").set_index(1);
        settle();
        EXPECT_TRUE(shows("chkBold") && shows("cboFontName") && !shows("OptPrintStyle"));
    });
}

TEST_F(Output, DraggingAColumnMovesItWithoutTickingIt) {
    press("F5", [&] {
        auto& list = find<GridView>("lstPrnOrder");
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, list.cell_rect(2, 1).center());
        QTest::mouseMove(list.viewport(), list.cell_rect(0, 1).center());
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, list.cell_rect(0, 1).center());
        EXPECT_THAT(lines_of("lstPrnOrder"), ElementsAre("|Opening", "x|Party", "x|City"));
    });
}

TEST_F(Output, StaysOpenWithoutAColumnOrAPrinter) {
    press("F5", [&] {
        find("lstPrnOrder").setFocus();
        // The two Spaces untick Party and City, the columns that were ticked, which leaves nothing
        // to print.
        press("Space Down Space Alt+O");
        EXPECT_THAT(prompter.take_messages(), ElementsAre("No Column To Print"));

        click_cell("lstPrnOrder", 0, 0);
        click("ChkPreview");
        // A folder now stands where the printer's file should be, so opening it for writing fails
        // and the dialog has to stay.
        QDir().mkpath(in_reports("printer"));
        press("Alt+O");
        EXPECT_TRUE(prompter.take_messages().value(0).startsWith("Could not print on"));
        EXPECT_TRUE(shows("FrmPrnCriteria"));
    });
}

TEST_F(Output, ADotMatrixPrinterIsTriedAgainUntilTheUserGivesUp) {
    company.db().exec("UPDATE ask_field SET dmp_installed = 'Y'");
    reload();
    QDir().mkpath(in_reports("printer"));
    // The first answer asks for another try and the second gives up, so the question is put twice.
    // The text file is still there afterwards, whatever became of the printing.
    prompter.answers = {Answer::ok, Answer::cancel};

    EXPECT_FALSE(print_text(session, {"Zinc"}, "STOCK"));
    const QString question = "ERROR IN PRINTING, Esc TO Abort, Any Key To Continue";
    EXPECT_THAT(prompter.take_messages(), ElementsAre(question, question));
    EXPECT_TRUE(read_file(in_reports("STOCK.TXT")).endsWith("Zinc\r\n"));
}

TEST_F(Output, KeysConfirmAndGoBackFromTheButtonsToo) {
    spec.arrow_keys = true;
    purpose = Purpose::Attachment;
    for (const auto& [key, made] : {std::pair{"Esc", false}, {"Ctrl+Left", false}, {"Ctrl+Right", true}}) {
        press("F5", [&] {
            // The focus is put on the Ok button so that the keys are tried from there and not from
            // a field.
            find("cmdOk").setFocus();
            press(key);
            EXPECT_FALSE(shows("FrmPrnCriteria")) << key;
        });
        // The result is assigned anew at each F5, so a cancelled run cannot show the file of an
        // earlier one.
        EXPECT_EQ(file.has_value(), made) << key;
    }
}

TEST_F(Output, OnlyTheAddressesTakeAPaste) {
    purpose = Purpose::Mail;
    QGuiApplication::clipboard()->setText("a@z.test");
    press("F5", [&] {
        press("Ctrl+V Enter Enter Ctrl+V");
        // The two texts are joined, so an address that also reached the subject would appear
        // twice.
        EXPECT_EQ(text_of("TXTTO") + text_of("txtSubject"), "a@z.test");
    });
}

TEST_F(Output, AReportsOptionIsKeptOnceAndIsNoColumn) {
    db::Connection& db = session.db();
    // Three saves leave one row holding the last value. The report's name is written differently
    // when it is read back, so its letter case must not matter.
    for (const char* unit : {"1", "2", "2"})
        save_report_option(db, "Party List", "CBOQNTON", unit);

    EXPECT_EQ(load_report_option(db, "PARTY LIST", "CBOQNTON"), "2");
    EXPECT_EQ(load_report_option(db, "ITEM LIST", "CBOQNTON"), "");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rpt_fld_order WHERE type = 'EX'"), 1);
    EXPECT_EQ(load_report_columns(db, "PARTY LIST", party_columns).size(), 3U);
}

TEST_F(Output, ExportsProposeTheFirstFreeNameAndAddTheExtension) {
    const std::tuple<Purpose, const char*, const char*, const char*> exports[] = {
        {Purpose::ExportPdf, "Ledger1.PDF", "sales.PDF", "%PDF"},
        {Purpose::ExportTif, "Ledger1.TIF", "sales.TIF", "II*"},
        {Purpose::ExportText, "AC_LIST1.TXT", "sales.TXT", " ledname    city\r\n"},
    };
    // The first answer to the file prompt is a refusal, which gives no result; the second is a
    // name ending in a dot, to which the extension is added. Text proposes the second name of the
    // spec, PDF and TIF the third.
    for (const auto& [kind, proposed, made, start] : exports) {
        purpose = kind;
        prompter.files = {std::nullopt, in_reports("sales.")};
        press("F5", [&] { press("Alt+O"); });
        EXPECT_FALSE(file);
        press("F5", [&] { press("Alt+O"); });

        EXPECT_EQ(prompter.files_asked.back().proposal, in_reports(proposed));
        EXPECT_TRUE(read_file(in_reports(made)).startsWith(start));
        EXPECT_EQ(prompter.opened.back(), in_reports(made));
    }
}

TEST_F(Output, MailsThePickedAddressesAPdfWithoutAskingForAName) {
    const Peer smtp("smtp");
    company.db().exec("UPDATE compinfo SET mailserver = '127.0.0.1', mailport = ?, username = 'asha', "
                      "userpass = ?, mailon = 'firm.test', issslmail = 'N'",
                      {smtp.port(), settings.conceal(Peer::password)});
    company.db().exec(
        "INSERT INTO led_dbf (ledname, email1, email2) VALUES ('Zed Pharma', 'a@z.test', 'b@z.test')");
    company.db().exec("INSERT INTO contacts (email) VALUES ('c@x.test')");
    reload();
    purpose = Purpose::Mail;
    press("F5", [&] {
        // Enter has moved from TXTTO to TXTCC before F3 opens the list. The party's first address
        // goes where F3 was pressed and its second into the other field.
        press("Enter F3", [&] { type("z\n"); });
        EXPECT_EQ(text_of("TXTCC") + " " + text_of("TXTTO"), "a@z.test b@z.test");
        // The second pick takes the contact's address and replaces what stood in TXTCC, leaving
        // TXTTO alone.
        press("F3", [&] { press("Enter"); });
        // The message is one letter longer than the field takes, so 250 are kept.
        type("\nLedger\n" + QString(251, 'm'));
        EXPECT_EQ(find<QPlainTextEdit>("edtMessage").toPlainText().size(), 250);
        find<OptionField>("optMailFormat").set_index(1);
        press("Alt+O");
    });

    // The test stops here if no mail arrived, since the next line reads the first one.
    ASSERT_EQ(smtp.received().size(), 1U);
    const QJsonObject mail = smtp.received()[0];
    EXPECT_EQ(mail["To"].toString() + " " + mail["Cc"].toString(), "b@z.test c@x.test");
    EXPECT_TRUE(mail["files"].toString().contains("Ledger.PDF=%PDF"));
}

TEST_F(Output, TheTextPreviewHasNoCodesAndReturnsToADialogThatStays) {
    // With this set, Esc closes the text preview and the dialog beneath it is still open.
    spec.stays_open_after_text = true;
    press("F5", [&] {
        press("Alt+O", [&] {
            auto& lines = find<QPlainTextEdit>("txtLines");
            EXPECT_EQ(lines.toPlainText(), " ledname    city\n");
            type("++++++-");
            EXPECT_EQ(lines.font().pointSize(), 15);
            press("Esc");
        });
        EXPECT_TRUE(shows("FrmPrnCriteria") && !shows("FrmPreview"));
    });
}

TEST_F(Output, ThePagePreviewLeafsAndZooms) {
    pages = 3;
    press("F5", [&] {
        find<OptionField>("OptPrintType").set_index(1);
        press("Alt+O");
    });
    // The page preview outlives the dialog, so these keys are pressed after the callback of F5 has
    // returned.
    press("Ctrl+PgDown +");
    EXPECT_EQ(text_of("lblPage").simplified(), "Page 2 of 3 125%");
    press("End");
    EXPECT_TRUE(text_of("lblPage").startsWith("Page 3 of 3"));
    press("Esc");
    EXPECT_FALSE(shows("FrmPagePreview"));
    EXPECT_EQ(focused(), "txtAny");
}

TEST_F(Output, TheChooserOffersExcelFirst) {
    for (const auto& [keys, format] : {std::pair{"Enter Enter", ExportFormat::Excel},
                                       {"4 Alt+O", ExportFormat::Text},
                                       {"Esc", ExportFormat::None}}) {
        // The keys are set up beforehand because frmexport returns only once its dialog has been
        // answered.
        on_dialog([&] { press(keys); });
        EXPECT_EQ(frmexport(session), format) << keys;
    }
}

TEST_F(Output, OnlyAProtectedWorkbookTakesThePassword) {
    Setting row = settings.row();
    // The password is in the settings for both workbooks, and the first must ignore it. A plain
    // xlsx is a zip archive and begins with PK; one under a password is wrapped in another
    // container, yet keeps the same extension.
    row.excel_pw = "secret";
    settings.save(row);
    const platform::Workbook book{.columns = {{"Name"}}};

    EXPECT_TRUE(read_file(export_workbook(session, book, "ACBOOK")).startsWith("PK"));
    EXPECT_TRUE(
        read_file(export_workbook(session, book, "DUES", Protection::Password)).startsWith("\xd0\xcf"));
    EXPECT_THAT(prompter.opened, ElementsAre(in_reports("ACBOOK.xlsx"), in_reports("DUES.xlsx")));
}

namespace {

/// A window that keeps its output dialog from one report to the next, as the ledger does.
struct KeptOutput : BlankWindow {
    void SetUp() override {
        show([&](Form& form) {
            form.add(new TextField("txtAny", 5));
            form.bind(Qt::Key_F5, [&] {
                // Made at the first F5 and used again afterwards, so a click left over from one
                // report could still reach the dialog.
                if (!dialog)
                    dialog = std::make_unique<OutputDialog>(session, OutputSpec{}, &form);
                dialog->run(Purpose::Attachment, [this](platform::Printout& out) {
                    // Counts how often the dialog was really confirmed, since the report is
                    // composed only then.
                    ++composed;
                    out.line("Zinc");
                    return true;
                });
            });
        });
    }

    /// Over a menu, Alt+O reaches Ok as its shortcut, which clicks only a moment later.
    void alt_o_over_a_menu() {
        click("FrmPrnCriteria", Qt::RightButton);
        press("Alt+O");
    }

    // As a member of the fixture, the dialog is destroyed before the BlankWindow part beneath it.
    std::unique_ptr<OutputDialog> dialog;
    int composed = 0;
};

} // namespace

TEST_F(KeptOutput, OkByItsLetterActsOnlyWhileTheDialogIsOpen) {
    press("F5", [&] {
        alt_o_over_a_menu();
        // The click comes a moment after the key, so the test waits for the dialog to close
        // instead of checking at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shows("FrmPrnCriteria"); }));
    });
    EXPECT_EQ(composed, 1);

    press("F5", [&] {
        alt_o_over_a_menu();
        // Esc closes the dialog while the click of Ok is still to come.
        press("Esc");
        EXPECT_FALSE(shows("FrmPrnCriteria"));
    });
    // Gives the late click time to arrive; checked at once, the count would be 1 even if the click
    // did act afterwards.
    QTest::qWait(300);
    EXPECT_EQ(composed, 1) << "the dialog was confirmed after it had gone";
    EXPECT_THAT(prompter.take_messages(), testing::IsEmpty());
}
