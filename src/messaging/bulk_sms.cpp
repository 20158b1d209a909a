#include "messaging/bulk_sms.h"

#include "messaging/markup.h"

namespace messaging {

namespace {

constexpr std::size_t messages_per_document = 100;

QString escaped(const QString& text) { return escape_markup(text).replace('"', "&quot;"); }

} // namespace

std::vector<BulkBatch> bulk_batches(const QString& sender_id, const std::vector<std::vector<Sms>>& parties) {
    const QString start = "<Sender From=\"" + escaped(sender_id.trimmed()) + "\"><Messages>";
    const QString end = "</Messages></Sender>";
    std::vector<BulkBatch> batches;
    BulkBatch batch{start, {}};
    std::size_t place = 0;
    for (const std::vector<Sms>& party : parties) {
        for (const Sms& sms : party) {
            batch.document += "<Msg Number=\"" + escaped(sms.mobile.trimmed()) + "\"><Text>" +
                              escaped(sms.text) + "</Text></Msg>";
            batch.messages.push_back(place++);
        }
        if (batch.messages.size() >= messages_per_document) {
            batch.document += end;
            batches.push_back(std::exchange(batch, {start, {}}));
        }
    }
    if (!batch.messages.empty()) {
        batch.document += end;
        batches.push_back(std::move(batch));
    }
    return batches;
}

} // namespace messaging
