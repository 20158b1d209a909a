#pragma once

#include <QString>

#include <optional>

class QWidget;
class Session;

namespace ui {

/// An account or a contact that has a mail address. A contact has only the first.
struct Addressee {
    QString name;
    QString email1;
    QString email2;
};

/// Lets the user choose among the company's accounts and contacts; nothing after Back or Esc.
std::optional<Addressee> frmmaillist(Session& session, QWidget* over = nullptr);

} // namespace ui
