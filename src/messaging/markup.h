#pragma once

#include <QString>

namespace messaging {

/// The text as the content of an HTML or XML element. Quotes stay as they are.
inline QString escape_markup(QString text) {
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace messaging
