#pragma once

#include <QString>

#include <vector>

class Session;

namespace ui {

class TextField;

/// A ready-made remark and the short code that it is chosen by.
struct ReadyRemark {
    QString code;
    QString text;
};

/// F3 in a remark: a box over it offers the ready-made remarks by their codes; the one taken replaces the
/// remark, cut to the remark's length. The focus goes back to the remark with the caret at its end. With a
/// `page`, PgDn and PgUp go that many rows from the top one in view; otherwise as many as are in view.
void choose_remark(Session& session, TextField* remark, const std::vector<ReadyRemark>& remarks,
                   int page = 0);

} // namespace ui
