#pragma once

#include <QDate>

class Session;

/// The computer's date or the open company's own, as the company has chosen.
QDate working_date(const Session& session);
