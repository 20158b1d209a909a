#pragma once

#include "core/decimal.h"

#include <QHash>
#include <QString>

#include <boost/describe/members.hpp>

#include <functional>
#include <variant>

namespace billprint {

struct PrintContext;

/// A field of the print context that a stored name reaches, or none.
using Field = std::variant<std::monostate, QString*, Decimal*, int*>;

/// The table by which format rows print values: a stored name, blind to case and to surrounding blanks, leads
/// to its field of the print context. A name that leads nowhere prints empty.
class Names {
public:
    using Reach = std::function<Field(PrintContext&)>;

    /// Adds a name; a later entry of the same name replaces the earlier one.
    void add(const QString& name, Reach reach);

    /// Adds every described member of the struct that `part` reaches, under its own name.
    template <class Part>
    void add_members(Part& (*part)(PrintContext&)) {
        boost::mp11::mp_for_each<boost::describe::describe_members<Part, boost::describe::mod_public>>(
            [&](auto member) {
                add(QString::fromLatin1(member.name),
                    [part, pointer = member.pointer](PrintContext& context) -> Field {
                        return &(part(context).*pointer);
                    });
            });
    }

    /// The field of `name` in `context`.
    Field find(PrintContext& context, QStringView name) const;
    Field find(const PrintContext& context, QStringView name) const {
        return find(const_cast<PrintContext&>(context), name);
    }
    bool knows(QStringView name) const { return reaches_.contains(key(name)); }

private:
    static QString key(QStringView name) { return name.trimmed().toString().toUpper(); }

    QHash<QString, Reach> reaches_;
};

/// The one table of every printable name, built at its first use.
const Names& print_names();

/// A field's value as a text: a text as it stands, a number in its plain decimals, nothing for none.
QString text_of(const Field& field);

/// A field's value as a number: a text's leading number, 0 for none.
Decimal number_of(const Field& field);

} // namespace billprint
