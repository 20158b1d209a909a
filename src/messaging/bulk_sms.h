#pragma once

#include "messaging/sms.h"

#include <vector>

namespace messaging {

/// One document of the bulk SMS service and the messages that it carries.
struct BulkBatch {
    QString document;
    std::vector<std::size_t> messages; ///< their places in the list that was given
};

/// The messages in documents of the service: a document closes after the party whose messages bring it to 100
/// or more, so one party's messages travel together. Every value is escaped.
std::vector<BulkBatch> bulk_batches(const QString& sender_id, const std::vector<std::vector<Sms>>& parties);

} // namespace messaging
