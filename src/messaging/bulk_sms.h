#pragma once

#include "messaging/sms.h"

#include <QStringList>

#include <vector>

class Session;

namespace messaging {

/// One document of the bulk SMS service, and which of the groups of messages it carries.
struct SmsBatch {
    QString document;
    std::size_t first_group = 0;
    std::size_t group_count = 0;
    int messages = 0;
};

/// The groups of messages (one group a party) in documents of the service: a document closes after the group
/// that brings it to 100 messages or more, so a party's messages are never parted. Every value is escaped.
std::vector<SmsBatch> bulk_sms_batches(const QString& sender_id, const std::vector<std::vector<Sms>>& groups);

/// Hands each document to `send_bulk_sms`, each in turn kept as `file`; the file of the last one stays. Gives
/// what became of each.
std::vector<SmsOutcome> send_bulk_batches(Session& session, const WebAccount& account,
                                          const std::vector<SmsBatch>& batches, const QString& file);

} // namespace messaging
