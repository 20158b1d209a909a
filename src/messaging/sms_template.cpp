#include "messaging/sms_template.h"

#include "core/text.h"
#include "messaging/web_service.h"

#include <algorithm>

namespace messaging {

namespace {

QString fitted(const TemplateValue& value, int width) {
    const QString text = value.text.trimmed();
    switch (value.fit) {
    // A placeholder without a width holds nothing.
    case TemplateValue::Fit::Cut: return text.left(std::max(width, 0)).trimmed();
    case TemplateValue::Fit::Digits: return text.size() > width ? QString(std::max(width, 0), u'*') : text;
    case TemplateValue::Fit::Whole: break;
    }
    return text;
}

/// Where the word's first placeholder begins; -1 when the template has none.
qsizetype placeholder_of(const QString& stored, const QString& word) {
    const QString start = "<XXX" + word;
    for (qsizetype at = stored.indexOf(start); at >= 0; at = stored.indexOf(start, at + 1)) {
        const qsizetype after = at + start.size();
        // "<XXXDATE" must not be taken for the beginning of a longer word.
        if (after < stored.size() && (stored[after] == ',' || stored[after] == '>'))
            return at;
    }
    return -1;
}

} // namespace

QString fill_template(const QString& stored, const std::vector<TemplateValue>& values) {
    std::vector<std::pair<QString, QString>> filled;
    for (const TemplateValue& value : values) {
        const qsizetype begin = placeholder_of(stored, value.word);
        const qsizetype end = begin < 0 ? -1 : stored.indexOf('>', begin);
        if (end < 0)
            continue;
        const QString placeholder = stored.mid(begin, end - begin + 1);
        const qsizetype comma = placeholder.indexOf(',');
        // No message is longer; a width typed beyond it is taken as it.
        constexpr int widest = 9'999;
        const int width =
            comma < 0 ? 0
                      : std::clamp<Decimal>(leading_number(placeholder.mid(comma + 1)), 0, widest).to_int();
        const QString text = fitted(value, width);
        filled.emplace_back(placeholder, value.percent_encoded ? url_encode(text) : text);
    }
    // One pass over the template, so that no value is taken for a placeholder itself.
    QString message;
    for (qsizetype at = 0; at < stored.size();) {
        const auto found = std::ranges::find_if(
            filled, [&](const auto& pair) { return QStringView(stored).mid(at).startsWith(pair.first); });
        if (found == filled.end()) {
            message += stored[at++];
            continue;
        }
        message += found->second;
        at += found->first.size();
    }
    return message;
}

} // namespace messaging
