/*
 * Packs groups of messages into XML documents for the bulk SMS service, then hands them over one
 * after another. The packing touches neither session nor disk. The sending reuses a single file
 * name, and its outcomes come in the order of the batches, so the group range in a batch tells
 * which parties an outcome concerns.
 */
#include "messaging/bulk_sms.h"

#include "messaging/markup.h"
#include "platform/files.h"

#include <QFile>

namespace messaging {
namespace {

constexpr int messages_per_document = 100;

// The values also land inside quoted attributes, so quotes are replaced too, and last, or the '&'
// of "&quot;" would itself be escaped.
QString escaped(const QString& text) { return escape_markup(text).replace('"', "&quot;"); }

} // namespace

std::vector<SmsBatch> bulk_sms_batches(const QString& sender_id,
                                       const std::vector<std::vector<Sms>>& groups) {
    const QString start = "<Sender From=\"" + escaped(sender_id.trimmed()) + "\"><Messages>";
    std::vector<SmsBatch> batches;
    SmsBatch open{start};
    // With groups of 60, 50 and 10 messages the first document closes at 110 with groups 0 and 1;
    // the next has first_group 2 and group_count 1.
    const auto close = [&](std::size_t next_group) {
        open.document += "</Messages></Sender>";
        open.group_count = next_group - open.first_group;
        batches.push_back(std::move(open));
        open = {start, next_group};
    };
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (const Sms& sms : groups[group]) {
            open.document += "<Msg Number=\"" + escaped(sms.mobile.trimmed()) + "\"><Text>" +
                             escaped(sms.text) + "</Text></Msg>";
            ++open.messages;
        }
        if (open.messages >= messages_per_document)
            close(group + 1);
    }
    if (open.messages > 0)
        close(groups.size());
    return batches;
}

std::vector<SmsOutcome> send_bulk_batches(Session& session, const WebAccount& account,
                                          const std::vector<SmsBatch>& batches, const QString& file) {
    QFile::remove(file);
    std::vector<SmsOutcome> outcomes;
    for (std::size_t at = 0; at < batches.size(); ++at) {
        platform::replace_file(file, batches[at].document.toUtf8());
        outcomes.push_back(send_bulk_sms(session, account, batches[at].document));
        if (at + 1 < batches.size())
            QFile::remove(file);
    }
    return outcomes;
}

} // namespace messaging
