#include "messaging/received_bills.h"

#include "messaging/exchange.h"
#include "session/session.h"
#include "session/settings.h"

#include <QDir>
#include <QDomDocument>

#include <algorithm>
#include <array>

namespace messaging {
namespace {

using namespace std::chrono_literals;

struct BillField {
    const char* tag; ///< how the element's name begins
    QString ReceivedBill::*member;
    int width;
};

constexpr std::array<BillField, 5> bill_fields{{
    {"FROMNAME", &ReceivedBill::mfrom, 25},
    {"SUBJECT", &ReceivedBill::msubject, 50},
    {"MAILDATE", &ReceivedBill::mdate, 15},
    {"ATTFILE", &ReceivedBill::mfile, 50},
    {"", &ReceivedBill::mmsg, 250},
}};

/// Gathers the bills: each is a run of elements that begins with its sender, however they are grouped.
class BillReader {
public:
    std::vector<ReceivedBill> bills;

    /// False when the reading has to end.
    bool read_below(const QDomElement& parent) {
        for (auto element = parent.firstChildElement(); !element.isNull();
             element = element.nextSiblingElement())
            if (!read_value(element) || !read_below(element))
                return false;
        return true;
    }

private:
    bool read_value(const QDomElement& element) {
        if (element.firstChild().isElement())
            return true;
        const BillField& field = *std::ranges::find_if(bill_fields, [&](const BillField& candidate) {
            return element.tagName().startsWith(candidate.tag, Qt::CaseInsensitive);
        });
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isText())
                last_text_ = child.nodeValue().trimmed();
            if (!last_text_)
                return false;
            if (field.member == &ReceivedBill::mfrom)
                bills.emplace_back();
            if (!bills.empty())
                bills.back().*field.member = last_text_->left(field.width);
        }
        return true;
    }

    std::optional<QString> last_text_;
};

QString bill_folder(const Settings& settings) {
    const QString chosen = settings.row().bill_path.trimmed();
    return QDir(settings.prog_path()).filePath(chosen.isEmpty() ? "BILLS" : chosen);
}

} // namespace

std::vector<ReceivedBill> read_xml(const QString& file) {
    QFile source(file);
    QDomDocument document;
    BillReader reader;
    if (source.open(QIODevice::ReadOnly) && document.setContent(&source))
        reader.read_below(document.documentElement());
    return reader.bills;
}

bool has_web_account(Session& session) {
    const Setting& row = session.settings().row();
    return !row.brax_id.trimmed().isEmpty() && !row.brax_pw.trimmed().isEmpty();
}

std::vector<ReceivedBill> fetch_received_bills(Session& session) {
    Prompter& prompter = session.prompter();
    if (!has_web_account(session)) {
        prompter.message("Ormadine ID Not present", Icon::none, "Dunmarrow");
        return {};
    }
    prompter.notice("Please wait while trying to check BRAX server");
    const bool fetched = show_mail(session, session.settings().row().brax_id.trimmed());
    prompter.clear_notice();
    if (!fetched) {
        prompter.show({.text = "Connection Error Try Again", .timeout = 1000ms});
        return {};
    }
    return read_xml(QDir(session.settings().prog_path()).filePath(mail_detail_file));
}

QString download_for_import(Session& session, const ReceivedBill& bill) {
    const QString folder = bill_folder(session.settings());
    dnld_bill(session, bill.mfile, folder);

    // A copy from an earlier download serves as well when this one failed.
    const QFileInfo file(QDir(folder), plain_file_name(bill.mfile));
    return file.isFile() && session.prompter().confirm("Restore This File") ? file.filePath() : QString();
}

} // namespace messaging
