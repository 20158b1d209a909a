#pragma once

#include <QStringList>

class Session;

namespace masters {

/// Lets the user edit an item's description, in lines of at most `width` characters, and gives the result.
QStringList frmmoredetail(Session& session, const QStringList& lines, int width);

} // namespace masters
