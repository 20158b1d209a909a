#pragma once

#include <QString>

#include <vector>

class Session;

namespace messaging {

/// A bill that another user posted to this one.
struct ReceivedBill {
    QString mfrom{};
    QString msubject{};
    QString mdate{}; ///< as the service wrote it
    QString mfile{}; ///< the posted name of the bill file
    QString mmsg{};

    bool operator==(const ReceivedBill&) const = default;
};

/// The bills of a list that the service sent; none when the file is missing or not well-formed.
std::vector<ReceivedBill> read_xml(const QString& file);

/// Whether the settings hold the id and the password of an account at the web service.
bool has_web_account(Session& session);

/// Asks the service for the bills posted to this installation's account; none, after a message, when that
/// fails.
std::vector<ReceivedBill> fetch_received_bills(Session& session);

/// Downloads the bill's file into the bill folder. Gives its path when the user wants it imported, else
/// nothing.
QString download_for_import(Session& session, const ReceivedBill& bill);

} // namespace messaging
