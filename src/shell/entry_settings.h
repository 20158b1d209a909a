#pragma once

#include <QDate>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace shell {

/// The message template that a kind of message is sent by: the first active one of its kind.
struct MessageTemplate {
    char kind = ' '; ///< 'C' payments, 'P' receipts, 'D' dues
    QString caption;
    /// The field words that it may hold, in the order in which they are filled.
    QStringList words;
    QString text;

    bool operator==(const MessageTemplate&) const = default;
};

/// What the company settles for its entries: its message templates and how far back entries are frozen.
struct EntrySettings {
    std::vector<MessageTemplate> templates;
    QDate all_freez_date;      ///< every entry, through this day; null for none
    QDate payment_freez_date;  ///< payments, through this day
    int payment_back_date = 0; ///< payments in the days before the latest one; 0 for none
    QDate rec_freez_date;      ///< receipts, through this day
    int rec_back_date = 0;     ///< receipts in the days before the latest one; 0 for none

    bool operator==(const EntrySettings&) const = default;
};

EntrySettings entry_settings(db::Connection& db);

/// Stores what differs from `before`, in one transaction. A template without an active row of its kind gets
/// one.
void save_entry_settings(db::Connection& db, const EntrySettings& before, const EntrySettings& settings);

} // namespace shell
