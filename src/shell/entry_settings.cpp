/*
 * Loads the message templates and the date limits for entries from the database into one
 * EntrySettings, and writes an edited copy back. Both directions find a template's row through the
 * same query, so a save updates the row that a load showed. Saving needs the settings as they were
 * loaded, since it compares against them to decide what to write.
 */
#include "shell/entry_settings.h"

#include "core/dates.h"
#include "db/row.h"
#include "db/transaction.h"

namespace shell {

namespace {

struct FreezeRow {
    QString all_freez_date;
    QString payment_freez_date;
    int payment_back_date = 0;
    QString rec_freez_date;
    int rec_back_date = 0;
};
DB_ROW(FreezeRow, all_freez_date, payment_freez_date, payment_back_date, rec_freez_date, rec_back_date)

struct TemplateRow {
    int smsid = 0;
    QString smstext;
};
DB_ROW(TemplateRow, smsid, smstext)

/// The kinds of message and the words that their senders fill.
std::vector<MessageTemplate> template_kinds() {
    return {{'C', "Payment SMS :", {"LEDNAME", "AMOUNT", "DATE", "MODE", "DUES", "CNAME"}},
            {'P', "Receipt SMS :", {"LEDNAME", "AMOUNT", "MODE", "DATE", "DUES", "CNAME"}},
            {'D', "Dues SMS :", {"LEDNAME", "AMOUNT", "BEFDT", "CNAME"}}};
}

// Where a kind has several active rows, the lowest smsid wins; the others are neither shown nor
// changed.
constexpr char first_active[] =
    "SELECT smsid, smstext FROM smslist WHERE smstype = ? AND is_active = 'Y' ORDER BY smsid LIMIT 1";

} // namespace

EntrySettings entry_settings(db::Connection& db) {
    EntrySettings settings{.templates = template_kinds()};
    for (MessageTemplate& stored : settings.templates)
        stored.text = db.value<TemplateRow>(first_active, {QString(stored.kind)}).smstext.trimmed();
    const auto freeze =
        db.value<FreezeRow>("SELECT all_freez_date, payment_freez_date, payment_back_date, rec_freez_date, "
                            "rec_back_date FROM oth_setting LIMIT 1");
    settings.all_freez_date = date_from_ymd(freeze.all_freez_date.trimmed().toStdString());
    settings.payment_freez_date = date_from_ymd(freeze.payment_freez_date.trimmed().toStdString());
    settings.payment_back_date = freeze.payment_back_date;
    settings.rec_freez_date = date_from_ymd(freeze.rec_freez_date.trimmed().toStdString());
    settings.rec_back_date = freeze.rec_back_date;
    return settings;
}

void save_entry_settings(db::Connection& db, const EntrySettings& before, const EntrySettings& settings) {
    if (settings == before)
        return;
    db::Transaction transaction(db);
    for (const MessageTemplate& entered : settings.templates) {
        const auto was = std::ranges::find(before.templates, entered.kind, &MessageTemplate::kind);
        // An unchanged template is skipped, so its row is left as it stands in the database. A
        // kind absent from `before` counts as changed.
        if (was != before.templates.end() && was->text == entered.text)
            continue;
        // Clearing a text blanks its existing row, whereas a blank text with no active row adds
        // none.
        if (const auto row = db.first<TemplateRow>(first_active, {QString(entered.kind)}))
            db.exec("UPDATE smslist SET smstext = ? WHERE smsid = ?", {entered.text.trimmed(), row->smsid});
        else if (!entered.text.trimmed().isEmpty())
            db.insert("smslist", {{"smstype", QString(entered.kind)},
                                  {"is_active", "Y"},
                                  {"smstext", entered.text.trimmed()}});
    }
    // Runs even when only a template changed. Without a WHERE it gives all rows the same values,
    // so the unordered LIMIT 1 of the load may pick any. Negative day counts become zero: -3 is
    // stored as 0.
    db.exec("UPDATE oth_setting SET all_freez_date = ?, payment_freez_date = ?, payment_back_date = ?, "
            "rec_freez_date = ?, rec_back_date = ?",
            {ymd(settings.all_freez_date), ymd(settings.payment_freez_date),
             std::max(settings.payment_back_date, 0), ymd(settings.rec_freez_date),
             std::max(settings.rec_back_date, 0)});
    transaction.commit();
}

} // namespace shell
