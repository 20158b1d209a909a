/*
 * Shows the reminders in a grid and sends those not yet marked as sent. send gathers the unsent
 * lines, has them split into batches, sends batch after batch and marks the lines of each one that
 * went out. The sent flag in the grid's rows is the only record of progress, so pressing Send
 * again tries just what is left.
 */
#include "dues/outstanding/ui/sms_dialog.h"

#include "framework/form.h"
#include "framework/grid.h"
#include "messaging/bulk_sms.h"
#include "session/session.h"
#include "session/settings.h"

namespace outstanding {

namespace {

using ui::Chars;

const ui::ButtonKind cmdsend{"cmdSend", "&Send", "message"};

class SmsDialog : public ui::Dialog {
public:
    SmsDialog(Session& session, std::vector<SmsLine> lines, QWidget* over)
        : Dialog(session, {"frmSms", "Send SMS", ui::Look::Other}, over),
          grid_(new ui::Grid<SmsLine>("grdSms", {{"Mobile No.", &SmsLine::mobile, Chars{12}},
                                                 {"Message", &SmsLine::message, Chars{60}},
                                                 {"Sent", &SmsLine::sent, Chars{5}}})) {
        add(grid_, 1);
        grid_->set_rows(std::move(lines));
        add_button(cmdsend, [this] { send(); });
        add_button(ui::cmdback, [this] { dismiss(); });
    }

private:
    void send() {
        const Setting& setting = session().settings().row();
        if (setting.smsid.trimmed().isEmpty() || setting.senderid.trimmed().isEmpty())
            return session().prompter().message("Invalid ID or Password", Icon::none);
        std::vector<std::size_t> unsent;
        std::vector<std::vector<messaging::Sms>> messages;
        for (std::size_t line = 0; line < grid_->rows().size(); ++line) {
            const SmsLine& sms = grid_->rows()[line];
            if (!sms.sent) {
                unsent.push_back(line);
                messages.push_back({{sms.mobile, sms.message}});
            }
        }
        int not_sent = 0;
        // Each line is a group of its own, so a batch's groups are its lines.
        for (const messaging::SmsBatch& batch : messaging::bulk_sms_batches(setting.senderid, messages)) {
            const messaging::WebAccount account{setting.brax_id, setting.brax_pw};
            if (messaging::send_bulk_sms(session(), account, batch.document) != messaging::SmsOutcome::Sent) {
                // A failed batch is counted and its lines stay unsent, while the batches after it
                // are still tried.
                not_sent += batch.messages;
                continue;
            }
            for (std::size_t group = batch.first_group; group < batch.first_group + batch.group_count;
                 ++group)
                grid_->rows()[unsent[group]].sent = true;
        }
        // The flags were changed directly in the rows, so the grid has to be told to show them.
        grid_->refresh();
        if (not_sent > 0)
            session().prompter().message(QString("%1 messages were not sent.").arg(not_sent), Icon::warning);
    }

    ui::Grid<SmsLine>* grid_;
};

} // namespace

// The lines are taken by value: sent marks live in the dialog's grid and do not reach the caller's
// list.
void frmsms(Session& session, std::vector<SmsLine> lines, QWidget* over) {
    SmsDialog(session, std::move(lines), over).exec();
}

} // namespace outstanding
