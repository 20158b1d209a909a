#pragma once

#include "db/endpoint.h"

/// This test program's own database server, started at first use and gone when the program ends.
const db::Endpoint& test_server();

/// A new, empty folder that is removed when the test program ends, or after a crash by the next one.
QString scratch_folder();

/// Makes the database `name` anew from a dump of `samples/earlier/`, which holds databases made by earlier
/// versions of the program. A dump whose name ends in ".xz" is packed by xz.
void load_earlier(const QString& name, const QString& dump);

/// The path of a file of `samples/earlier/`.
QString earlier_file(const QString& name);
