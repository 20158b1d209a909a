"""Generates a record struct for each table of the schema: generate_rows.py SCHEMA_FOLDER OUTPUT_FOLDER.

Table `led_dbf` becomes `rows::LedDbf` in "db/rows/led_dbf.h", and the master database's `user` becomes
`rows::master::User` in "db/rows/master/user.h". Only files whose text changes are written, so that a new
column recompiles just the users of its table.
"""

import copy
import re
import sys
from dataclasses import dataclass
from pathlib import Path

# The first pattern that matches an SQL type gives the member's type.
MEMBER_TYPES = [
    (r"CHAR\(1\)", "char"),
    (r"CHAR\(8\)|DATE", "QDate"),
    (r"DATETIME|TIMESTAMP", "QDateTime"),
    (r"(VAR)?CHAR\(\d+\)|\w*TEXT|TIME", "QString"),
    (r"BIGINT", "std::int64_t"),
    (r"\w*INT", "int"),
    (r"DECIMAL\(.*\)", "Decimal"),
    (r"\w*BLOB", "QByteArray"),
]
CPP_KEYWORDS = set(
    "auto bool break case char class const default delete do double else enum export float for if inline int "
    "layout long new operator private public register return short signals signed slots static switch template "
    "this union unix using".split()
)
COLUMN = re.compile(r"`?([a-z_][a-z0-9_]*)`? +([A-Z]+(?:\([\d, ]+\))?)(.*)")
BANNER = "// Generated from the schema by generate_rows.py.\n"


@dataclass
class Column:
    name: str
    type: str
    default: str
    is_auto: bool
    is_nullable: bool
    is_key: bool

    @property
    def member(self):
        return self.name + "_" if self.name in CPP_KEYWORDS else self.name

    def declaration(self):
        return f"    {self.type} {self.member} = {self.start_value()};\n"

    def start_value(self):
        if self.type == "char":
            return f"'{self.default or ' '}'"
        if self.type == "QString" and self.default:
            return f'R"({self.default})"'
        if self.type == "Decimal" and self.default.strip("0."):
            return f'Decimal("{self.default}")'
        if self.type in ("int", "std::int64_t"):
            return self.default or "0"
        return "{}"


def parse_column(text):
    match = COLUMN.match(text)
    if not match:
        return None
    name, sql_type, rest = match.groups()
    member_type = next((cpp for pattern, cpp in MEMBER_TYPES if re.fullmatch(pattern, sql_type)), None)
    if not member_type:
        sys.exit(f"generate_rows.py: column {name} has the unknown type {sql_type}")
    default = re.search(r"DEFAULT \(?(?:'([^']*)'|(-?[\d.]+))", rest)
    is_auto = "AUTO_INCREMENT" in rest
    return Column(
        name,
        member_type,
        (default[1] or default[2] or "") if default else "",
        is_auto,
        is_nullable="NOT NULL" not in rest and not is_auto,
        is_key="PRIMARY KEY" in rest,
    )


def parse_tables(folder):
    tables = {}
    for script in sorted(folder.glob("*.sql")):
        columns = None
        for line in script.read_text().splitlines():
            line = line.split("-- ")[0].strip()
            if match := re.match(r"CREATE TABLE `?(\w+)`? LIKE `?(\w+)", line):
                tables[match[1]] = copy.deepcopy(tables[match[2]])
            elif match := re.match(r"CREATE TABLE `?(\w+)", line):
                columns = tables[match[1]] = []
            elif match := re.match(r"ALTER TABLE `?(\w+)`? ADD COLUMN (.*)", line):
                tables[match[1]].append(parse_column(match[2]))
            elif line.startswith(")"):
                columns = None
            elif columns is None:
                continue
            elif line.startswith("PRIMARY KEY"):
                for column in columns:
                    column.is_key = column.name in re.findall(r"\w+", line)
            elif column := parse_column(line):
                columns.append(column)
    return tables


def struct_name(table):
    return "".join(word.capitalize() for word in table.split("_"))


def header(namespace, table, columns):
    name = struct_name(table)
    return (
        f'{BANNER}#pragma once\n\n#include "db/row.h"\n\n#include <QDateTime>\n\n'
        f"namespace {namespace} {{\n\nstruct {name} {{\n"
        + "".join(column.declaration() for column in columns)
        + f"\n    static db::Layout layout();\n}};\n\n}} // namespace {namespace}\n"
    )


def layout(namespace, table, columns):
    name = f"{namespace}::{struct_name(table)}"
    fields = "".join(
        f'        db::field<{c.type}>("{c.name}", offsetof({name}, {c.member}), '
        f"{int(c.is_key)}, {int(c.is_auto)}, {int(c.is_nullable)}),\n"
        for c in columns
    )
    return (
        f"\ndb::Layout {name}::layout() {{\n    static constexpr db::Field fields[] = {{\n{fields}    }};\n"
        f'    return {{db::Layout::Kind::Record, fields, "{table}"}};\n}}\n'
    )


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def main(schema, output):
    includes, layouts = "", ""
    for database, namespace, folder in [("company", "rows", "db/rows"), ("master", "rows::master", "db/rows/master")]:
        for table, columns in parse_tables(schema / database).items():
            write_if_changed(output / folder / f"{table}.h", header(namespace, table, columns))
            includes += f'#include "{folder}/{table}.h"\n'
            layouts += layout(namespace, table, columns)
    write_if_changed(output / "db/rows/layouts.cpp", BANNER + includes + layouts)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
