#include "db/connection.h"
#include "db/transaction.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

#include <QDir>
#include <QFile>

namespace {

/// Answers the print question: drawn pages or text, in preview.
void preview_as(Tour& tour, int output) {
    tour.find<ui::ChoiceField>("cmbOutput").set_value(output);
    tour.find<ui::CheckField>("chkPreview").setChecked(true);
    tour.click("cmdPrint");
}

struct BillprintTour : Tour {};

TEST_F(BillprintTour, Designer) {
    open("BILL_FORMAT");
    shot("billprint-designer-start");
    press("Alt+E");
    shot("billprint-designer-list");
    press("Down Down Down Return");
    shot("billprint-designer-upper");
    for (const char* page : {"middle", "lower", "others", "header", "other2", "page-header", "lines"}) {
        press("Ctrl+PgDown");
        shot(QString("billprint-designer-") + page);
    }
}

TEST_F(BillprintTour, Assignments) {
    session.open_window("frmbillprntype");
    shot("billprint-assignments");
}

/// Answers the print question that `keys` open with the output of code `output` (1 the text printer, 2 the
/// printer, 3 Word), in preview, and keeps what it gives as `name`: pictures of the preview and its pages, or
/// the Word document, beside the pictures.
void print_and_keep(Tour& tour, const QString& keys, int output, const QString& name) {
    const QString folder = tour.session.settings().rep_path();
    for (const QString& file : QDir(folder).entryList({"*.docx"}))
        QFile::remove(QDir(folder).filePath(file));
    // The saved document is then opened, which a screen without a word processor cannot do.
    if (output == 3)
        tour.on_dialog([&] { tour.press("Esc"); });
    tour.press(keys, [&] {
        tour.find<ui::ChoiceField>("cmbOutput").set_value(output);
        tour.find<ui::CheckField>("chkPreview").setChecked(true);
        tour.press("Alt+P");
    });
    if (output == 3) {
        const QStringList made = QDir(folder).entryList({"*.docx"});
        ASSERT_EQ(made.size(), 1);
        const QString copy = QDir(qEnvironmentVariable("TOUR_PICTURES", ".")).filePath(name + ".docx");
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(QDir(folder).filePath(made.front()), copy));
        return;
    }
    tour.shot(name);
    tour.save_previewed(name);
    tour.press("Esc");
}

struct PrintTour : Tour {
    /// Prints the documents listed for the window's dates on the text printer, drawn and in Word, saving each
    /// preview under `stem` and "-text" or "-pages", and the Word document beside them as `stem` "-word".
    void print_text_pages_and_word(const QString& stem) {
        for (const auto& [output, name] :
             {std::pair{1, stem + "-text"}, {2, stem + "-pages"}, {3, stem + "-word"}}) {
            press("Alt+O");
            print_and_keep(*this, "Alt+P", output, name);
        }
    }

    /// Lists the documents of the kind offered at `kind` in the window's list, and previews the first in the
    /// output at `output` (1 drawn pages).
    void preview(int kind, int output, const QString& name) {
        find<ui::ChoiceField>("cmbDocument").setCurrentIndex(kind);
        press("Alt+O");
        // The saved document is then opened, which a screen without a word processor cannot do.
        if (output == 2)
            on_dialog([&] { press("Esc"); });
        press("Alt+P", [&] {
            find<ui::ChoiceField>("cmbOutput").setCurrentIndex(output);
            find<ui::CheckField>("chkPreview").setChecked(true);
            shot(name + "-choices");
            press("Alt+P");
        });
        shot(name);
        press("Esc");
    }
};

TEST_F(PrintTour, SaleBill) {
    open("DOC_PRINT");
    shot("billprint-documents");
    press("Alt+O");
    shot("billprint-documents-listed");
    preview(0, 1, "billprint-sale-pages");
}

/// A retail bill whose first line of several loose units of an item sold in boxes is made one whole box of an
/// item without a box size and the rest loose, at the same value: the bill counts the box as one unit.
TEST_F(PrintTour, RetailBillOfNoBoxSize) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    const int line = db.value<int>(
        "SELECT l.s_rec_no FROM c_order1 l JOIN c_order o USING (order_no) WHERE o.sale_type = 'R' "
        "AND o.bil_status <> 'X' AND l.boxsize > 1 AND l.quantity >= 2 AND l.case_qnt = 0 "
        "ORDER BY o.date, o.order_no, l.s_rec_no LIMIT 1");
    const int bill = db.value<int>("SELECT order_no FROM c_order1 WHERE s_rec_no = ?", {line});
    const QDate date = db.value<QDate>("SELECT date FROM c_order WHERE order_no = ?", {bill});
    const int before =
        db.value<int>("SELECT COUNT(*) FROM c_order WHERE date = ? AND order_no < ?", {date, bill});
    db.exec(
        "UPDATE product1 SET boxsize = 0 WHERE item_code = (SELECT item_code FROM c_order1 WHERE s_rec_no = ?)",
        {line});
    db.exec("UPDATE c_order1 SET case_qnt = 1, quantity = quantity - 1, sale_price = sale_price / boxsize, "
            "boxsize = 0 WHERE s_rec_no = ?",
            {line});
    open("DOC_PRINT");
    find<ui::DateRange>("dateRange").set_dates(date, date);
    for (const auto& [output, name] : {std::pair{1, QString("billprint-retail-no-box-pages")},
                                       {0, QString("billprint-retail-no-box-text")}}) {
        press("Alt+O");
        for (int down = 0; down < before; ++down)
            press("Down");
        press("Alt+P", [&] {
            find<ui::ChoiceField>("cmbOutput").setCurrentIndex(output);
            find<ui::CheckField>("chkPreview").setChecked(true);
            press("Alt+P");
        });
        shot(name);
        save_previewed(name);
        press("Esc");
    }
}

/// A bill of a crore with two credit notes set against it, one of them cancelled, printed with the notes'
/// detail: the live note's line and the net payable, nothing of the cancelled one, on the text printer,
/// drawn and in Word.
TEST_F(PrintTour, SaleBillLessItsCreditNotes) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int customer = books.customer("SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES PVT LTD");
    const QDate day = session.year().settings.inf.finyr1.addDays(-1);
    const auto sale = books.sale(customer, day).line("Vat Syrup", 400, 25000).set("bill_no", "T/1").save();
    for (const int number : {905, 906}) {
        const auto note = books.sale_return(customer, day)
                              .line("Vat Syrup", 6, 25000)
                              .set("credit_nt", 1)
                              .set("cn_no", number)
                              .save();
        books.set_return_against_sale(note.key, sale.key, note.total);
        if (number == 906)
            books.cancel_by_its_mark(note);
    }
    db.exec(
        "INSERT INTO bil_form (for_name, fld_name, descr, `portion`, print_it) "
        "SELECT DISTINCT for_name, 'ADJDETONBILL', '1', 'M', 'Y' FROM bil_form WHERE TRIM(for_name) <> ''");
    open("DOC_PRINT");
    find<ui::DateRange>("dateRange").set_dates(day, day);
    print_text_pages_and_word("billprint-sale-less-notes");
}

/// A bill of 1,000 with the customer's own credit note of 150 and another customer's note of 100 set against
/// it: the own note's line and 850 payable, nothing of the other's, on the text printer, drawn and in Word.
TEST_F(PrintTour, SaleBillLessItsOwnNoteAndNotAnothers) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int customer = books.customer("SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES PVT LTD");
    const int other = books.customer("ASHA MEDICAL AND GENERAL STORES");
    const QDate day = session.year().settings.inf.finyr1.addDays(-1);
    const auto sale = books.sale(customer, day).line("Vat Syrup", 10, 100).set("bill_no", "T/2").save();
    for (const auto& [party, number, quantity, rate] :
         {std::tuple{customer, 907, 3, 50}, {other, 908, 1, 100}}) {
        const auto note = books.sale_return(party, day)
                              .line("Vat Syrup", quantity, rate)
                              .set("credit_nt", 1)
                              .set("cn_no", number)
                              .save();
        books.set_return_against_sale(note.key, sale.key, note.total);
    }
    db.exec(
        "INSERT INTO bil_form (for_name, fld_name, descr, `portion`, print_it) "
        "SELECT DISTINCT for_name, 'ADJDETONBILL', '1', 'M', 'Y' FROM bil_form WHERE TRIM(for_name) <> ''");
    open("DOC_PRINT");
    find<ui::DateRange>("dateRange").set_dates(day, day);
    print_text_pages_and_word("billprint-sale-less-own-note");
}

TEST_F(PrintTour, CreditNote) {
    open("DOC_PRINT");
    preview(4, 1, "billprint-credit-note-pages");
    preview(4, 0, "billprint-credit-note-text");
}

TEST_F(BillprintTour, PartyBills) {
    const QString customer =
        session.db()
            .value<QString>("SELECT l.ledname FROM c_order JOIN led_dbf l USING (ledcode) "
                            "WHERE TRIM(l.org_group) = '32' GROUP BY l.ledcode, l.ledname "
                            "ORDER BY COUNT(*) DESC LIMIT 1")
            .toUpper();
    session.open_window("frmpartybills");
    shot("billprint-party-bills-new");
    type(customer);
    press("Enter Enter Enter");
    shot("billprint-party-bills");
    press("Alt+D", [&] { preview_as(*this, 2); });
    shot("billprint-dues-slip-page");
    press("Esc");
    press("Alt+A", [&] { preview_as(*this, 1); });
    shot("billprint-acknowledgement-text");
    press("Esc");
}

/// A customer of seventy bills, T/101 to T/170 of 100 each, from 01/10, every one open and so ticked: a dues
/// slip of two pages, drawn, in Word and on the text printer, totalling 7,000, its second page opening with
/// the captions between their rules, as the first.
TEST_F(BillprintTour, DuesSlipOfSeventyBills) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int city = db.value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int lalit =
        books.customer("LALIT MEDICAL HALL", {{"city_code", city}, {"address1", "3, FORT LANE"}});
    for (int bill = 0; bill < 70; ++bill)
        books.sale(lalit, QDate(2026, 10, 1).addDays(bill))
            .line("Vat Syrup", 1, 100)
            .set("bill_no", QString("T/%1").arg(101 + bill))
            .save();
    session.open_window("frmpartybills");
    type("LALIT MEDICAL HALL");
    press("Enter Enter Enter");
    EXPECT_EQ(text_of("lblTicked"), "Ticked: 70 bills, 7,000.00");
    print_and_keep(*this, "Alt+D", 2, "billprint-dues-slip-seventy-bills-pages");
    print_and_keep(*this, "Alt+D", 3, "billprint-dues-slip-seventy-bills-word");
    db.exec("INSERT INTO bil_form (for_name, fld_name, descr) VALUES ('Dues Slip', 'DOS_WINDOW', 'D')");
    print_and_keep(*this, "Alt+D", 1, "billprint-dues-slip-seventy-bills-text");
}

/// A customer's bills when she sold us goods and was paid more for them than their value, on screen and in
/// every output of her dues slip. Kiran is billed T/31 of 500 on 01/12, sells us goods of 300 on 03/12 for
/// which we pay her 400 in cash, is billed T/32 of 200 on 05/12, is credited 50 for goods brought back on
/// 06/12 (set against T/32) and pays 520 on 10/12. Her ledger: 500 + 400 - 300 + 200 - 50 - 520 = 230. First
/// in, first out, the return and the receipt clear T/31 and 70 of the 100 she owes from 03/12, leaving 30 of
/// it and T/32 whole: T/31 open 0 and unticked, T/32 open 200 and ticked. Her slip lists T/32 alone, at 200
/// less the 50 set against it: 150, in words "ONE HUNDRED FIFTY".
TEST_F(BillprintTour, PartyBillsBesideAPurchasePaidBeyondItsValue) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int city = db.value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int kiran =
        books.customer("KIRAN MEDICAL STORES", {{"city_code", city}, {"address1", "12, STATION ROAD"}});
    books.sale(kiran, "2026-12-01").line("Vat Syrup", 5, 100).set("bill_no", "T/31").save();
    books.purchase(kiran, "2026-12-03").line("Vat Syrup", 3, 100).cash(400).set("invno", "KM/7").save();
    const auto later =
        books.sale(kiran, "2026-12-05").line("Vat Syrup", 2, 100).set("bill_no", "T/32").save();
    const auto back =
        books.sale_return(kiran, "2026-12-06").line("Vat Syrup", "0.5", 100).set("cn_no", 931).save();
    books.set_return_against_sale(back.key, later.key, back.total);
    books.receipt(kiran, "2026-12-10", 520).save();
    session.open_window("frmpartybills");
    type("KIRAN MEDICAL STORES");
    press("Enter Enter Enter");
    shot("billprint-party-bills-paid-beyond-value");
    EXPECT_THAT(lines_of("grdBills"), testing::ElementsAre("|T/31|01/12/26|01/12/26||500.00|0.00",
                                                           "x|T/32|05/12/26|05/12/26||200.00|200.00"));
    print_and_keep(*this, "Alt+D", 2, "billprint-dues-slip-paid-beyond-value-pages");
    print_and_keep(*this, "Alt+D", 3, "billprint-dues-slip-paid-beyond-value-word");
    print_and_keep(*this, "Alt+A", 2, "billprint-acknowledgement-paid-beyond-value-pages");
    // On a dot-matrix printer, as the format may ask.
    db.exec("INSERT INTO bil_form (for_name, fld_name, descr) SELECT DISTINCT for_name, 'DOS_WINDOW', 'D' "
            "FROM bil_form WHERE for_name IN ('Dues Slip', 'Sale Acknowledgement')");
    print_and_keep(*this, "Alt+D", 1, "billprint-dues-slip-paid-beyond-value-text");
    print_and_keep(*this, "Alt+A", 1, "billprint-acknowledgement-paid-beyond-value-text");
}

TEST_F(BillprintTour, Form22) {
    const db::Transaction undone(session.db());
    // The customer's first bill of the year, made a vehicle's, with the numbers its purchase wrote.
    const int bill = session.db().value<int>(
        "SELECT o.order_no FROM c_order o JOIN led_dbf l USING (ledcode) WHERE TRIM(l.org_group) = '32' "
        "AND o.bil_status <> 'X' ORDER BY l.ledname, o.date, o.order_no LIMIT 1");
    const QString customer = session.db().value<QString>(
        "SELECT l.ledname FROM c_order JOIN led_dbf l USING (ledcode) WHERE order_no = ?", {bill});
    session.db().exec("UPDATE c_order SET sale_type = 'V' WHERE order_no = ?", {bill});
    session.db().exec("INSERT INTO narration (ent_type, s_no, narration) SELECT DISTINCT 'P3', d.p_rec_no, "
                      "CONCAT(RPAD('HA10EFJ9K12345', 25, ' '), 'MBLHA10ALJ9K67890') FROM c_order3 d "
                      "JOIN c_order1 l USING (s_rec_no) WHERE l.order_no = ? AND d.rec_type = 'S'",
                      {bill});
    session.open_window("frmpartybills");
    type(customer.trimmed().toUpper());
    press("Enter Enter Enter");
    press("Alt+F", [&] { preview_as(*this, 2); });
    shot("billprint-form22-page");
    press("Esc");
}

TEST_F(BillprintTour, Quotation) {
    const db::Transaction undone(session.db());
    open("QUOTATION");
    type(
        "Q/101\nRavi Kumar\nShyam Kumar\n9876543210\n\n\nthe Temple\nMotihari\n\n12\nStation Road\n\nRampur\n\n\n"
        "Rampur\n845401\n");
    type("Splendor Plus, Black\n1\n72500\nHelmet\n2\n750\nRegistration and Insurance\n\n6850\n");
    click("txtQCmnt1");
    type("Delivery within a week of booking.\nPrices are ex-showroom and may change without notice.\n");
    shot("billprint-quotation");
    press("Ctrl+P", [&] { preview_as(*this, 2); });
    shot("billprint-quotation-page");
    press("Esc");
}

TEST_F(BillprintTour, ChequeMapping) {
    const db::Transaction undone(session.db());
    // A bank's leaf as a user maps it, in millimetres.
    session.db().exec(
        "INSERT INTO chqformat (f_name, fld_name, f_left, f_top, f_width, f_style, font_name, prefix, suffix, "
        "fld_desc) VALUES "
        "('SBI LEAF', 'CHQ_DATE', 152, 8, 40, 1, 'Courier New,12,B', '', '', ''), "
        "('SBI LEAF', 'CHQ_CROSS', 10, 12, 0, 0, '', '', '', ''), "
        "('SBI LEAF', 'CHQ_PAYEE', 22, 21, 130, 0, 'Arial,11,B', '', '', ''), "
        "('SBI LEAF', 'CHQ_AMOUNT', 158, 35, 0, 0, 'Arial,12,B', '**', '/-', ''), "
        "('SBI LEAF', 'CHQ_LINE1', 32, 29, 118, 0, 'Arial,10', '', '', ''), "
        "('SBI LEAF', 'CHQ_LINE2', 10, 37, 0, 0, '', '', '', ''), "
        "('SBI LEAF', 'CHQ_COMPANY', 138, 55, 0, 0, 'Arial,9,B', '', '', 'For SAHYADRI MEDICO DISTRIBUTORS'), "
        "('SBI LEAF', 'CHQ_SIGN1', 140, 72, 0, 0, '', '', '', 'Partner'), "
        "('SBI LEAF', 'CHQ_SIGN2', 0, 0, 0, 0, '', '', '', 'Partner'), "
        "('SBI LEAF', 'CHQ_SIZE', 0, 92.9, 203, 0, '', '', '', '')");
    open("CHQ_PRN_SETUP");
    shot("billprint-cheque-mapping-new");
    type("SBI LEAF\n");
    shot("billprint-cheque-mapping");
    press("Alt+M");
    shot("billprint-cheque-sample");
    press("Esc");
}

TEST_F(BillprintTour, ChequeBanks) {
    const db::Transaction undone(session.db());
    session.db().exec("INSERT INTO chqformat (f_name, fld_name) VALUES ('SBI LEAF', 'CHQ_PAYEE')");
    const int bank =
        session.db().value<int>("SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '11' ORDER BY ledcode");
    session.db().exec("INSERT INTO chq_bank (bank_code, f_name) VALUES (?, 'SBI LEAF')", {bank});
    open("BNK_CHQF_ASS");
    shot("billprint-cheque-banks");
}

TEST_F(BillprintTour, OtherChargeReceipt) {
    open("OTH_RCPT");
    shot("billprint-other-charge-receipt");
    press("Esc");
    const db::Transaction undone(session.db());
    const int party = session.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '32' AND hidden <> 'Y' ORDER BY ledcode LIMIT 1");
    const int charge =
        session.db().value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'LABOUR CHARGES'");
    const int vno = session.db().value<int>("SELECT COALESCE(MAX(vno), 0) + 1 FROM vouchar");
    session.db().exec("INSERT INTO vouchar (vno, date, nature, cr_dr, ledcode, amount, ref) VALUES "
                      "(?, '20260410', 5, 'D', ?, 850, 'OC/7'), (?, '20260410', 5, 'C', ?, 850, 'OC/7')",
                      {vno, party, vno, charge});
    session.open_window("FrmOthChRcpt", vno);
    press("Ctrl+P", [&] { preview_as(*this, 2); });
    shot("billprint-other-charge-receipt-page");
    press("Esc");
}

} // namespace

namespace {

TEST_F(PrintTour, DesignerRoad) {
    const db::Transaction undone(session.db());
    open("BILL_FORMAT");
    press("Alt+N");
    shot("billprint-road-predefined");
    press("Down Down Down Return");
    // Upper Part: a label before the firm's name, a space after it.
    press("Right Right Right Right Right Right Right");
    type("M/S\n");
    press("Right Right Right");
    type("1\n");
    shot("billprint-road-upper");
    press("Ctrl+PgDown");
    press("Right Right Right");
    type("4\n");
    shot("billprint-road-middle");
    press("Ctrl+PgDown");
    press("Right Right Right Right Right Right");
    type("99,99,999.99\n");
    shot("billprint-road-lower");
    press("Ctrl+PgDown");
    press("Space");
    shot("billprint-road-others");
    press("Ctrl+PgDown");
    type("Sr.\n");
    shot("billprint-road-header");
    press("Ctrl+PgDown");
    find<QWidget>("setMPAGE_LENGTH").setFocus();
    type("66\t");
    // Pages drawn by the page printer, with the columns that belong to them.
    find<ui::OptionField>("setDOS_WINDOW").option(0)->setFocus();
    press("Right");
    shot("billprint-road-other2");
    press("Ctrl+PgDown");
    press("Right Right Right Right Right Right Right");
    type("Page\n");
    shot("billprint-road-page-header");
    press("Ctrl+PgDown");
    type("1\t3\t");
    find<QWidget>("GrdVerUpper").setFocus();
    press("Down");
    type("10\n20\n300\n");
    press("Space");
    shot("billprint-road-lines");
    press("Alt+A", [&] {
        shot("billprint-road-save-as");
        type("MY GST BILL\n");
    });
    shot("billprint-road-saved-list");
    press("Down Down Down Down Return");
    shot("billprint-road-reopened-upper");
    for (const char* page : {"middle", "lower", "others", "header", "other2", "page-header", "lines"}) {
        press("Ctrl+PgDown");
        shot(QString("billprint-road-reopened-") + page);
    }
    press("Alt+B");
    press("Alt+X");
    session.open_window("frmbillprntype");
    for (const char* list : {"CboGst_Sale_state", "CboGst_Sale_out", "CboGst_cons_inv"}) {
        find<QWidget>(list).setFocus();
        type("MY");
    }
    shot("billprint-road-assigned");
    press("Alt+S");
    open("DOC_PRINT");
    preview(0, 1, "billprint-road-printed");
}

} // namespace

namespace {

TEST_F(BillprintTour, DesignerKinds) {
    open("BILL_FORMAT_Q");
    press("Alt+N");
    shot("billprint-kinds-q-list");
    press("Return");
    shot("billprint-kinds-q-upper");
    press("Ctrl+PgDown");
    shot("billprint-kinds-q-middle");
    press("Ctrl+PgDown");
    shot("billprint-kinds-q-lower");
    press("Alt+B");
    press("Alt+X");
    open("BILL_FORMAT_J");
    press("Alt+N");
    press("Return");
    shot("billprint-kinds-j-upper");
    press("Ctrl+PgDown");
    shot("billprint-kinds-j-middle");
    for (int page = 0; page < 4; ++page)
        press("Ctrl+PgDown");
    find<ui::OptionField>("setDOS_WINDOW").option(0)->setFocus();
    press("Right");
    shot("billprint-kinds-j-window");
    press("Ctrl+PgUp Ctrl+PgUp Ctrl+PgUp Ctrl+PgUp");
    shot("billprint-kinds-j-window-middle");
    press("Ctrl+PgUp");
    shot("billprint-kinds-j-window-upper");
    // The item table's and the heading's "Font" columns show "COURIER NEW" whole in the ten characters that
    // the pages give them, beside the field's name, which stays in view.
    press("Ctrl+PgDown");
    for (int column = 0; column < 16; ++column)
        press("Right");
    shot("billprint-kinds-j-window-middle-fonts");
    press("Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown");
    for (int column = 0; column < 12; ++column)
        press("Right");
    shot("billprint-kinds-j-window-header-fonts");
}

} // namespace

namespace {

/// A party of 30 credit days, as the sale window leaves her bills: CREDIT DAYS MEDICAL is billed C/1 of 500
/// on 05/12, given no due date (so stored as its own day), and C/2 of 300 on 06/12 due 20/12. The list of her
/// bills and her dues slip, drawn, in Word and on the text printer, show C/1 due 30 days on, on 04/01/2027,
/// and C/2 on 20/12/2026, both ticked, 800 in all.
TEST_F(BillprintTour, DuesSlipOfAPartyOfCreditDays) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    bill_a_party_of_credit_days();
    session.open_window("frmpartybills");
    type("CREDIT DAYS MEDICAL");
    press("Enter Enter Enter");
    shot("billprint-party-bills-credit-days");
    EXPECT_THAT(lines_of("grdBills"), testing::ElementsAre("x|C/1|05/12/26|04/01/27||500.00|500.00",
                                                           "x|C/2|06/12/26|20/12/26||300.00|300.00"));
    EXPECT_EQ(text_of("lblTicked"), "Ticked: 2 bills, 800.00");
    const QString name = "billprint-dues-slip-credit-days";
    print_and_keep(*this, "Alt+D", 2, name + "-pages");
    print_and_keep(*this, "Alt+D", 3, name + "-word");
    const QString word = kept_document_text(name + "-word.docx", "word/document.xml");
    for (const char* due : {"04/01/2027", "20/12/2026"})
        EXPECT_TRUE(word.contains(due)) << due;
    db.exec("INSERT INTO bil_form (for_name, fld_name, descr) VALUES ('Dues Slip', 'DOS_WINDOW', 'D')");
    print_and_keep(*this, "Alt+D", 1, name + "-text");
    QFile text(QDir(qEnvironmentVariable("TOUR_PICTURES", ".")).filePath(name + "-text.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(text.readAll());
    for (const char* due : {"04/01/2027", "20/12/2026"})
        EXPECT_TRUE(lines.contains(due)) << due;
    // The acknowledgement of the ticked bills, in every output.
    const QString acknowledged = "billprint-acknowledgement-credit-days";
    print_and_keep(*this, "Alt+A", 2, acknowledged + "-pages");
    print_and_keep(*this, "Alt+A", 3, acknowledged + "-word");
    EXPECT_TRUE(kept_document_text(acknowledged + "-word.docx", "word/document.xml").contains("800.00"));
    db.exec(
        "INSERT INTO bil_form (for_name, fld_name, descr) VALUES ('Sale Acknowledgement', 'DOS_WINDOW', 'D')");
    print_and_keep(*this, "Alt+A", 1, acknowledged + "-text");
}

} // namespace

namespace {

/// A bill's "Due" as the sale window leaves its due date, printed by the GST invoice with that field in its
/// upper part (in the place of the E-Way bill number, which these bills have none of): on 20/01/27 C/41 of
/// 500 to CREDIT DAYS MEDICAL, of 30 credit days, given no due date and so stored due on its own day, prints
/// "Due   : 19/02/2027", 30 days on, as its dues slip and the dues lists give it; C/42 of 300 to PROMPT
/// PAYERS MEDICAL, of no credit days, stored due on its day, prints "Due   : 20/01/2027"; C/43 of 200 to her
/// of no due date prints no due line. On the text printer, drawn and in Word.
TEST_F(PrintTour, SaleBillsDueAfterTheirPartysCreditDays) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int city = db.value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int late = books.customer("CREDIT DAYS MEDICAL", {{"city_code", city}, {"cr_days", 30}});
    const int prompt = books.customer("PROMPT PAYERS MEDICAL", {{"city_code", city}});
    const QDate day(2027, 1, 20);
    for (const auto& [party, bill, quantity, due] :
         {std::tuple{late, "C/41", 5, day}, {prompt, "C/42", 3, day}, {prompt, "C/43", 2, QDate()}}) {
        const int key =
            books.sale(party, day).line("Vat Syrup", quantity, 100).set("bill_no", bill).save().key;
        db.exec("UPDATE c_order SET due_on = ? WHERE order_no = ?",
                {due.isValid() ? due.toString("yyyyMMdd") : QString(), key});
    }
    db.exec(
        "UPDATE bil_form SET fld_name = 'MDUE_ON', text_2_prn = 'Due   :' WHERE fld_name = 'MEWAY_BILLNO' "
        "AND `portion` = 'U' AND for_name = 'GST Invoice'");
    open("DOC_PRINT");
    find<ui::DateRange>("dateRange").set_dates(day, day);
    const QDir pictures(qEnvironmentVariable("TOUR_PICTURES", "."));
    for (const auto& [place, name, due] :
         {std::tuple{0, QString("billprint-sale-due-after-credit-days"), QString("19/02/2027")},
          {1, QString("billprint-sale-due-on-its-day"), QString("20/01/2027")},
          {2, QString("billprint-sale-due-on-none"), QString()}}) {
        const auto choose = [&, place = place] {
            press("Alt+O");
            for (int down = 0; down < place; ++down)
                press("Down");
        };
        choose();
        print_and_keep(*this, "Alt+P", 2, name + "-pages");
        choose();
        print_and_keep(*this, "Alt+P", 3, name + "-word");
        const QString word = kept_document_text(name + "-word.docx", "word/document.xml");
        EXPECT_EQ(word.contains("Due"), !due.isEmpty()) << name.toStdString();
        EXPECT_TRUE(word.contains(due)) << name.toStdString();
        db.exec("INSERT INTO bil_form (for_name, fld_name, descr) VALUES ('GST Invoice', 'DOS_WINDOW', 'D')");
        choose();
        print_and_keep(*this, "Alt+P", 1, name + "-text");
        db.exec("DELETE FROM bil_form WHERE for_name = 'GST Invoice' AND fld_name = 'DOS_WINDOW'");
        QFile text(pictures.filePath(name + "-text.txt"));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString lines = QString::fromUtf8(text.readAll());
        EXPECT_EQ(lines.contains("Due   : " + due), !due.isEmpty()) << name.toStdString();
    }
}

} // namespace
