#pragma once

#include "db/endpoint.h"

/// This test program's own database server, started at first use and gone when the program ends.
const db::Endpoint& test_server();

/// A new, empty folder that is removed when the test program ends, or after a crash by the next one.
QString scratch_folder();
