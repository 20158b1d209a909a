#pragma once

#include "dues/dueslist/dues.h"
#include "messaging/processes.h"

#include <QDateTime>
#include <QStringList>

class Session;

namespace dues {

/// The dues template filled in for one party: its name (cut, then percent-encoded), its amount, the words
/// for the date and the firm's name. Each placeholder reads "<XXXNAME,width>".
QString fill_template(const QString& text, const QString& party, Decimal amount, const QString& firm);

/// The WhatsApp text of a party's dues.
QString whatsapp_text(const QString& party, Decimal amount, const QString& firm);

/// One message for each party of the detail list that has a mobile number and a total.
void send_detail_sms(Session& session, const Dues& dues);

/// One message for each ticked party of the summary that has a mobile number.
void send_summary_sms(Session& session, const std::vector<PartyDues>& summary);

/// Queues a WhatsApp message for each ticked party of the summary that has a number and none waiting, and
/// starts the companion program that sends them. Every tick is cleared, whatever the user answers.
void whatsapp_reminders(Session& session, std::vector<PartyDues>& summary,
                        const messaging::ProcessList& processes = {});

} // namespace dues
