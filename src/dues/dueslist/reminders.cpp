/*
 * Turns outstanding dues into reminders, by SMS or by WhatsApp. Both SMS senders share one path:
 * the settings and template are checked first, the parties are filtered and their texts filled in,
 * and the lot is then batched and sent, with refusals counted at the end. The WhatsApp path uses
 * neither the SMS settings nor the stored template; it asks the user, leaves out parties already
 * waiting in the queue, and hands over the rest. The SMS senders only read the lists they are
 * given, while the WhatsApp run clears ticks in its summary as it goes.
 */
#include "dues/dueslist/reminders.h"

#include "core/failure.h"
#include "core/picture.h"
#include "messaging/bulk_sms.h"
#include "messaging/sms_template.h"
#include "messaging/web_service.h"
#include "messaging/whatsapp_queue.h"
#include "session/session.h"
#include "session/settings.h"

#include <QDir>

#include <set>

namespace dues {
namespace {

// Passed both to the lookup of waiting parties and to the queueing of new texts, so the two calls
// must go on using the same value.
const QString for_prog = "DUES LIST";

/// The settings and template of a run, or none when the user has been told what is missing.
struct SmsRun {
    messaging::WebAccount account;
    QString sender_id;
    QString text;
    QString firm;
};

// Runs before a party is looked at, so a missing setting or template ends the run with one message
// and the callers just return.
std::optional<SmsRun> prepare_sms(Session& session) {
    const Setting& setting = session.settings().row();
    if (setting.smsid.trimmed().isEmpty() || setting.senderid.trimmed().isEmpty()) {
        session.prompter().message("Invalid ID or Password", Icon::none);
        return std::nullopt;
    }
    // With several active templates of type D, the one with the lowest smsid is used. No row at
    // all becomes an empty text and so gets the same message as a blank template.
    const QString text =
        session.db()
            .first<QString>("SELECT smstext FROM smslist WHERE smstype = 'D' AND is_active = 'Y' "
                            "ORDER BY smsid LIMIT 1")
            .value_or(QString());
    if (text.trimmed().isEmpty()) {
        session.prompter().message("SMS not set", Icon::stop);
        return std::nullopt;
    }
    // The values go in by position. The last three fields are all strings, so reordering them in
    // SmsRun would still compile and would swap sender, template and firm.
    return SmsRun{{setting.brax_id, setting.brax_pw},
                  setting.senderid.trimmed(),
                  text,
                  session.context().oth.firmname_in_sms.trimmed()};
}

// A party with two numbers gets the text on both. Two blank numbers give an empty list, which the
// callers leave out of the parties they send.
std::vector<messaging::Sms> reminders_to(const QString& mobile1, const QString& mobile2,
                                         const QString& text) {
    std::vector<messaging::Sms> reminders;
    for (const QString& mobile : {mobile1, mobile2})
        if (!mobile.trimmed().isEmpty())
            reminders.push_back({mobile.trimmed(), text});
    return reminders;
}

/// Hands each document to the SMS service, and tells how many messages it refused.
void send_documents(Session& session, const SmsRun& run,
                    const std::vector<std::vector<messaging::Sms>>& parties) {
    const std::vector<messaging::SmsBatch> batches = messaging::bulk_sms_batches(run.sender_id, parties);
    const std::vector<messaging::SmsOutcome> outcomes = messaging::send_bulk_batches(
        session, run.account, batches, QDir(session.settings().rep_path()).filePath("sms.xml"));
    int refused = 0;
    // Outcomes are matched to batches by position. The count is of messages, not batches: refused
    // batches of 40 and 25 are reported as 65.
    for (std::size_t at = 0; at < batches.size(); ++at)
        if (outcomes[at] == messaging::SmsOutcome::Refused)
            refused += batches[at].messages;
    if (refused > 0)
        session.prompter().message(
            QString("%1 messages were not sent: the SMS service refused them.").arg(refused), Icon::warning);
}

} // namespace

QString fill_template(const QString& text, const QString& party, Decimal amount, const QString& firm) {
    using Fit = messaging::TemplateValue::Fit;
    return messaging::fill_template(
        text, {{.word = "LEDNAME", .text = party, .fit = Fit::Cut, .percent_encoded = true},
               {.word = "AMOUNT", .text = amount.round(2).text(2), .fit = Fit::Digits},
               {.word = "BEFDT", .text = "Before 31st March", .fit = Fit::Whole},
               {.word = "CNAME", .text = firm, .fit = Fit::Cut}});
}

// The amount is grouped here, so 1234567.5 reads 12,34,567.50. The firm is put in as given; the
// caller has already trimmed it.
QString whatsapp_text(const QString& party, Decimal amount, const QString& firm) {
    return "Dear " + party.trimmed() + ", Your current outstanding is Rs. " +
           Picture("99,99,99,999.99").trimmed(amount) + " Regards, " + firm + " (Dunmarrow)";
}

void send_detail_sms(Session& session, const Dues& dues) {
    const std::optional<SmsRun> run = prepare_sms(session);
    if (!run)
        return;
    std::vector<std::vector<messaging::Sms>> parties;
    // City and total rows are passed over, and a negative total still counts as one to send. Rows
    // are not grouped by party, so each row with send_it set and a total yields its own reminders.
    for (const DuesRow& row : dues.rows)
        if (row.kind == RowKind::Party && row.send_it && row.tot_amt != 0)
            if (auto reminders = reminders_to(row.mobile1, row.mobile2,
                                              fill_template(run->text, row.ledname, row.tot_amt, run->firm));
                !reminders.empty())
                parties.push_back(std::move(reminders));
    send_documents(session, *run, parties);
}

void send_summary_sms(Session& session, const std::vector<PartyDues>& summary) {
    const std::optional<SmsRun> run = prepare_sms(session);
    if (!run)
        return;
    std::vector<std::vector<messaging::Sms>> parties;
    // The tick alone chooses here: unlike the detail list, a zero amount is not held back.
    for (const PartyDues& party : summary)
        if (party.ticked)
            if (auto reminders =
                    reminders_to(party.mobile1, party.mobile2,
                                 fill_template(run->text, party.ledname, party.amount, run->firm));
                !reminders.empty())
                parties.push_back(std::move(reminders));
    send_documents(session, *run, parties);
}

void whatsapp_reminders(Session& session, std::vector<PartyDues>& summary,
                        const messaging::ProcessList& processes) {
    Prompter& prompter = session.prompter();
    // Ticks are untouched until this is answered yes.
    if (prompter.show({.text = "Are you sure",
                       .icon = Icon::question,
                       .title = "Send Whatsapp",
                       .buttons = Buttons::yes_no,
                       .default_answer = Answer::no}) != Answer::yes)
        return;
    const auto& context = session.context();
    const QString firm = context.oth.firmname_in_sms.trimmed().isEmpty()
                             ? context.inf.cname.trimmed()
                             : context.oth.firmname_in_sms.trimmed();
    // Gathered before the loop below, which clears the ticks this one reads, so that the queue is
    // asked once for all parties. Say A has no number, B is waiting and C is free: numbered holds
    // B and C, waiting holds B, status gets lines for A and B, and only C gets a text.
    std::vector<int> numbered;
    for (const PartyDues& party : summary)
        if (party.ticked && !party.whatsapp.trimmed().isEmpty())
            numbered.push_back(party.ledcode);
    const std::vector<int> waiting = messaging::waiting_parties(session, for_prog, numbered);
    const std::set<int> queued(waiting.begin(), waiting.end());

    QString status;
    std::vector<messaging::WhatsAppText> texts;
    for (PartyDues& party : summary) {
        // Reads the tick and clears it in one step, so parties that are then held back lose theirs
        // too and must be ticked again for another run.
        if (!std::exchange(party.ticked, false))
            continue;
        if (party.whatsapp.trimmed().isEmpty())
            status += party.ledname.trimmed() + ": Add Whatsapp number. \r";
        else if (queued.contains(party.ledcode))
            status += "Whatsapp to " + party.ledname.trimmed() + " Already in Queue \r";
        else
            texts.push_back(
                {party.ledcode, party.whatsapp.trimmed(), whatsapp_text(party.ledname, party.amount, firm)});
    }
    if (!status.isEmpty()) {
        if (texts.empty()) {
            prompter.message("Need to update Whatsapp number for selected name", Icon::stop,
                             "Whatsapp Status");
            return;
        }
        // Nothing has been queued yet, so any answer but yes drops all the texts gathered.
        if (prompter.show({.text = status + "\rSend whatsapp to other numbers?",
                           .icon = Icon::question,
                           .title = "Whatsapp Status",
                           .buttons = Buttons::yes_no}) != Answer::yes)
            return;
    }
    // Reached with no texts only when no party was ticked, since a ticked one leaves either a text
    // or a status line.
    if (texts.empty())
        return;
    messaging::send_whatsapp_texts(session, for_prog, texts, processes);
    prompter.notice("Sending Whatsapp..");
}

} // namespace dues
