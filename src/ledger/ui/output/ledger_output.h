#pragma once

#include "ledger/shown.h"

#include <memory>

class QWidget;

namespace ledger {

class ListCriteria;
class PrintCriteria;

/// Every way out of one ledger window. It keeps the print choices for as long as it lives. Each call returns
/// when its dialogs are closed.
class LedgerOutput {
public:
    LedgerOutput(Session& session, QWidget* window);
    ~LedgerOutput();

    /// Prints the ledger or its confirmation letter, or from the month view the summary.
    void print(const Shown& shown);
    void mail(const Shown& shown);
    /// Asks for a format, and exports.
    void export_ledger(const Shown& shown);
    /// Queues a PDF for the account's WhatsApp number. A joint or combined ledger goes to nobody.
    void whatsapp(const Shown& shown);

    /// Prints the ledger or the letter of each of the request's accounts.
    void print_ledgers(const Request& request);
    /// Prints the list of account heads.
    void print_list(const std::vector<ListedAccount>& listed);
    /// Asks for a group and a format. A workbook takes the `whole` list, the other formats what is `listed`.
    void export_list(const std::vector<ListedAccount>& listed, ListOf whole);

private:
    PrintCriteria& print_criteria();
    ListCriteria& list_criteria();

    Session& session_;
    QWidget* window_;
    std::unique_ptr<PrintCriteria> print_criteria_;
    std::unique_ptr<ListCriteria> list_criteria_;
};

} // namespace ledger
