#pragma once

#include "framework/fields.h"
#include "framework/picker.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace ui {

/// Makes the fields of an entry screen, each tied to one member of its record, so that a field is declared
/// once and the form shows and reads the record as a whole.
template <class Record>
class BoundFields {
public:
    /// Puts the record into the fields.
    void show(const Record& record) const {
        for (const Tie& tie : ties_)
            tie.show(record);
    }
    /// The record with what the fields hold in place of their members.
    Record read(Record record) const {
        for (const Tie& tie : ties_)
            tie.read(record);
        return record;
    }

    /// Ties a field that none of the kinds below fits.
    void tie(std::function<void(const Record&)> show, std::function<void(Record&)> read) {
        ties_.push_back({std::move(show), std::move(read)});
    }
    /// A text, read without its outer blanks.
    TextField* text(const QString& name, QString Record::*member, int length, Typing typing = Typing::Upper) {
        auto* field = new TextField(name, length, typing);
        ties_.push_back({[=](const Record& record) {
                             // A stored text that is longer than may be typed must not be cut.
                             field->setMaxLength(std::max(length, static_cast<int>((record.*member).size())));
                             field->set_value(record.*member);
                         },
                         [=](Record& record) { record.*member = field->value(); }});
        return field;
    }
    /// An amount or a rate.
    NumberField* number(const QString& name, Decimal Record::*member, NumberRules rules = {}) {
        auto* field = new NumberField(name, rules);
        ties_.push_back({[=](const Record& record) { field->set_value(record.*member); },
                         [=](Record& record) { record.*member = field->value(); }});
        return field;
    }
    /// A whole number, blank when zero.
    NumberField* count(const QString& name, int Record::*member, int digits) {
        auto* field = new NumberField(name, {.digits = digits, .places = 0, .blank_when_zero = true});
        ties_.push_back({[=](const Record& record) { field->set_value(record.*member); },
                         [=](Record& record) { record.*member = field->whole(); }});
        return field;
    }
    /// A flag that is stored as 'Y' or 'N'.
    CheckField* flag(const QString& name, char Record::*member, const QString& caption) {
        auto* field = new CheckField(name, caption);
        ties_.push_back({[=](const Record& record) { field->setChecked(record.*member == 'Y'); },
                         [=](Record& record) { record.*member = field->isChecked() ? 'Y' : 'N'; }});
        return field;
    }
    /// A drop-down list whose values are stored letters or codes; any other value shows no entry.
    template <class Code, class Row>
    ChoiceField* choice(const QString& name, Code Row::*member, const std::vector<Choice>& choices) {
        auto* field = new ChoiceField(name, choices);
        ties_.push_back({[=](const Record& record) { field->set_value(int{record.*member}, -1); },
                         [=](Record& record) {
                             if (field->currentIndex() >= 0)
                                 record.*member = static_cast<Code>(field->code());
                         }});
        return field;
    }
    /// Option buttons whose values are stored letters.
    OptionField* options(const QString& name, char Record::*member, const std::vector<Choice>& choices) {
        auto* field = new OptionField(name, choices);
        ties_.push_back(
            {[=](const Record& record) { field->set_value(int{record.*member}); },
             [=](Record& record) { record.*member = static_cast<char>(field->value().toInt()); }});
        return field;
    }
    /// The code of another master.
    Picker* picker(const QString& name, int Record::*member, SearchRules rules,
                   const PickerLayout& layout = {}) {
        auto* field = new Picker(name, rules, layout);
        ties_.push_back({[=](const Record& record) { field->set_code(record.*member); },
                         [=](Record& record) { record.*member = field->code(); }});
        return field;
    }

private:
    struct Tie {
        std::function<void(const Record&)> show;
        std::function<void(Record&)> read;
    };

    std::vector<Tie> ties_;
};

} // namespace ui
