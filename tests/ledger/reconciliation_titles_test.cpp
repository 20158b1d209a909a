#include "framework/fields.h"
#include "ledger/ui/screens.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

/// A reconciliation printed from the list of banks, one bank or many at once, bears the title that its window
/// bears, as one printed from its own window does: "Ledger of ZENITH BANK" gave its statement the name of the
/// bank's ledger, whose figures stand on other days.
struct ReconciliationTitles : WindowTest {
    ReconciliationTitles() {
        ledger::add_screens(screens);
        const int asha = books.customer("Asha");
        books.receipt(asha, "2025-05-20", 500)
            .cheque(books.bank("Zenith Bank"), "111")
            .set("clear_date", QDate(2025, 5, 22))
            .save();
        books.receipt(asha, "2025-05-21", 300)
            .cheque(books.bank("Apex Bank"), "112")
            .set("clear_date", QDate(2025, 5, 23))
            .save();
        company.db().exec("UPDATE compinfo SET is_dmp = 'Y'");
        reload();
    }

    QStringList titles() const {
        QStringList lines;
        for (const QString& line :
             QString(platform::read_file(QDir(settings.rep_path()).filePath("AC_BOOK.TXT"))).split('\n'))
            if (line.contains(" of "))
                lines << line.simplified();
        return lines;
    }

    samples::Books books{company.db()};
};

TEST_F(ReconciliationTitles, EachBankPrintedFromTheListBearsTheTitleOfItsStatement) {
    open("BANK_RECON");
    press("F12 Ctrl+A");
    press("Ctrl+Enter", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        press("Alt+O", [&] { press("Esc"); });
    });
    EXPECT_THAT(titles(), testing::ElementsAre("Bank Reconcillation Statement of APEX BANK",
                                               "Bank Reconcillation Statement of ZENITH BANK"));
}

/// So does its workbook, which was titled "A/c Ledger ZENITH BANK".
TEST_F(ReconciliationTitles, AReconciliationsWorkbookBearsTheTitleOfItsStatement) {
    open("BANK_RECON");
    type("zenith b\n");
    press("Alt+X", [&] { press("Alt+O"); });
    ASSERT_FALSE(prompter.opened.empty());
    const QTemporaryDir unpacked;
    platform::extract_archive(prompter.opened.back(), unpacked.path());
    QByteArray sheet = platform::read_file(unpacked.filePath("xl/worksheets/sheet1.xml"));
    if (QFile::exists(unpacked.filePath("xl/sharedStrings.xml")))
        sheet += platform::read_file(unpacked.filePath("xl/sharedStrings.xml"));
    EXPECT_TRUE(sheet.contains("Bank Reconcillation Statement of Zenith Bank"));
    EXPECT_FALSE(sheet.contains("A/c Ledger"));
}

} // namespace
