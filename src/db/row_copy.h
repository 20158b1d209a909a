#pragma once

#include "db/bulk_insert.h"
#include "db/connection.h"

namespace db {

/// Which columns a copied row takes from its original. By default it takes every column, its key too, so that
/// a copy into an empty table keeps the keys that other rows name, and the server numbers on after them.
struct CopyColumns {
    /// When not empty, the copy takes only these columns; the others get their defaults.
    std::vector<std::string> only;
    /// Columns that the copy does not take, such as `tag_id`; they get their defaults.
    std::vector<std::string> leave_out;
    /// The server numbers the copy anew instead of giving it the original's key.
    bool new_key = false;
    /// The copy leaves out `tag_id`, where the table has one, since it is the twin of no row that the
    /// original's twin is.
    bool without_tag = false;
};

/// The column that the server numbers, or null when the table has none.
const Field* server_numbered(const Layout& layout);

/// Writes a row, read from one database, into the same table of another, column by column. A column named in
/// `overrides` takes the value given there, whether the copy takes it or not. Gives back the copy's key: the
/// value of the table's server-numbered column (kept, given or numbered anew), or 0 for a table without one.
/// Every column named must be one of the table's. As a record reads NULL as its member's empty value, the
/// copy holds NULL where the original does only for an empty text or date of a column that may be NULL.
int copy_row(Connection& to, const Layout& layout, const void* row, const CopyColumns& columns = {},
             const Assignments& overrides = {});

template <Record Row>
int copy_row(Connection& to, const Row& row, const CopyColumns& columns = {},
             const Assignments& overrides = {}) {
    return copy_row(to, Row::layout(), &row, columns, overrides);
}

/// The columns and values that `copy_row` writes, for bringing a copy made earlier up to date.
Assignments copied_values(const Layout& layout, const void* row, const CopyColumns& columns = {},
                          const Assignments& overrides = {});

template <Record Row>
Assignments copied_values(const Row& row, const CopyColumns& columns = {},
                          const Assignments& overrides = {}) {
    return copied_values(Row::layout(), &row, columns, overrides);
}

/// Copies a side B row as the twin of the side A row whose copy has the key `side_a_key`, which it takes.
int copy_twin(Connection& to, const Layout& layout, const void* row, int side_a_key,
              const CopyColumns& columns = {}, Assignments overrides = {});

template <Record Row>
int copy_twin(Connection& to, const Row& row, int side_a_key, const CopyColumns& columns = {},
              Assignments overrides = {}) {
    return copy_twin(to, Row::layout(), &row, side_a_key, columns, std::move(overrides));
}

/// The key of a row and of its copy.
struct CopiedKey {
    int from = 0;
    int to = 0;

    friend bool operator==(const CopiedKey&, const CopiedKey&) = default;
};

/// Copies the rows of `from`'s table that meet `where` into the same table of `to`, in the order of their
/// keys, and gives the key of each and of its copy.
template <Record Row>
std::vector<CopiedKey> copy_rows(Connection& from, Connection& to, std::string_view where,
                                 const Values& values, const CopyColumns& columns = {}) {
    const Layout layout = Row::layout();
    const Field* key = server_numbered(layout);
    std::vector<CopiedKey> keys;
    for (const Row& row :
         from.all<Row>("SELECT * FROM " + quoted(layout.table) + " WHERE " + std::string(where) +
                           (key ? " ORDER BY " + quoted(key->name) : std::string()),
                       values))
        keys.push_back({key ? static_cast<int>(stored_value(*key, &row).integer()) : 0,
                        copy_row(to, layout, &row, columns)});
    return keys;
}

/// Copies many rows of one table into another database, a few thousand to a statement. It suits rows whose
/// keys the program gives, or whose new keys nobody needs. Call finish() to write the last ones.
class BulkCopy {
public:
    /// Each row added gives a value for each of the `overridden` columns, in that order. A `writing` thread
    /// writes the statements as `BulkInsert` says.
    BulkCopy(Connection& to, const Layout& layout, const CopyColumns& columns = {},
             const std::vector<std::string>& overridden = {}, WritingThread* writing = nullptr);

    void add(const void* row, Values overrides = {});
    void finish() { insert_.finish(); }

private:
    std::vector<const Field*> taken_;
    std::size_t overridden_ = 0;
    BulkInsert insert_;
};

/// BulkCopy for the records of one table.
template <Record Row>
class BulkCopyOf : public BulkCopy {
public:
    explicit BulkCopyOf(Connection& to, const CopyColumns& columns = {},
                        const std::vector<std::string>& overridden = {}, WritingThread* writing = nullptr)
        : BulkCopy(to, Row::layout(), columns, overridden, writing) {}

    void add(const Row& row, Values overrides = {}) { BulkCopy::add(&row, std::move(overrides)); }
};

/// Copies the rows of `from`'s table that meet `where` into the same table of `to`, in bulk, with the same
/// values for every row in `overrides`. By default the copies keep their keys, so that the server numbers on
/// after them.
template <Record Row>
void bulk_copy_table(Connection& from, Connection& to, const CopyColumns& columns = {},
                     const std::string& where = "TRUE", const Assignments& overrides = {}) {
    std::vector<std::string> names;
    Values values;
    for (const Assignment& assignment : overrides) {
        names.push_back(assignment.column);
        values.push_back(assignment.value);
    }
    BulkCopyOf<Row> copy(to, columns, names);
    from.each<Row>("SELECT * FROM " + quoted(Row::layout().table) + " WHERE " + where, {},
                   [&](const Row& row) { copy.add(row, values); });
    copy.finish();
}

} // namespace db
