#pragma once

#include "masters/accounts/head/opening.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace masters {

/// Beside the account's name: the company's opening totals, the count of accounts, the time and the last
/// save.
class StatusPanel : public QWidget {
public:
    StatusPanel();

    void show_totals(const OpeningTotals& totals);
    void show_serial(std::optional<int> accounts);
    /// Says how the last save ended; an empty text takes that away.
    void show_message(const QString& text);

private:
    QLabel *debit_, *credit_, *side_, *difference_, *serial_, *serial_caption_, *message_;
};

} // namespace masters
