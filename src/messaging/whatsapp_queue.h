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

/// Puts the file into the master database's queue, unless one of that report still waits for the party, and
/// starts the companion program that works the queue. Throws when the queue cannot be written.
void send_whatsapp(const Session& session, const WhatsAppFile& file, const ProcessList& processes = {});

} // namespace messaging
