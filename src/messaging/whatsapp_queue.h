#pragma once

#include "messaging/processes.h"

class Session;

namespace messaging {

/// A file for a party's WhatsApp number.
struct WhatsAppFile {
    QString for_prog; ///< the report that sends it, such as "AC LEDGER"
    int ledcode = 0;
    QString mobile_no;
    QString file_name; ///< the full path
};

/// A text message for a party's WhatsApp number.
struct WhatsAppText {
    int ledcode = 0;
    QString mobile_no;
    QString text;
};

/// Which of these parties still have a message of that report waiting: one whose status is anything but
/// complete. Throws when the queue cannot be read.
std::vector<int> waiting_parties(const Session& session, const QString& for_prog,
                                 const std::vector<int>& parties);

/// Puts the messages into the master database's queue in one statement, all with the same time stamp, and
/// starts the companion program that works the queue. Throws when the queue cannot be written.
void send_whatsapp_texts(const Session& session, const QString& for_prog,
                         const std::vector<WhatsAppText>& texts, const ProcessList& processes = {});

/// Puts the file into the master database's queue, unless one of that report still waits for the party, and
/// starts the companion program that works the queue. Throws when the queue cannot be written.
void send_whatsapp(const Session& session, const WhatsAppFile& file, const ProcessList& processes = {});

} // namespace messaging
