#pragma once

#include <QString>

#include <vector>

/// Text messages, which the web service delivers through an SMS gateway.
namespace messaging {

/// What one field word of a message template is replaced by.
struct TemplateValue {
    enum class Fit {
        Cut,    ///< the first so many characters of the text, trimmed
        Digits, ///< a figure in at most so many places; a wider one gives asterisks
        Whole,  ///< the text as it is; the width is not used
    };

    QString word; ///< as in "<XXXLEDNAME,20>"
    QString text;
    Fit fit = Fit::Cut;
    bool percent_encoded = false; ///< the fitted text goes to a gateway that takes it inside a URL
};

/// Fills a template of placeholders "<XXX" word "," width ">". Each word's first placeholder ends at the
/// first ">" after it, and every copy of that exact placeholder takes the value; the words may stand in any
/// order, and words that the template does not use need no value.
QString fill_template(const QString& stored, const std::vector<TemplateValue>& values);

} // namespace messaging
