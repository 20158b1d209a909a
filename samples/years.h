#pragma once

#include "samples/catalogue.h"

/// Whole generated years. Each goes into an empty company and follows that company's financial year.
namespace samples {

/// Raise it when the generator writes other rows than before: the busy year is then made afresh.
inline constexpr int generator_version = 6;

/// A year of some 150 documents of every kind, saved one by one through the triggers. For tests.
Catalogue make_small_year(db::Connection& db, unsigned seed = 1);

/// A year of any size, loaded in bulk into a company whose triggers are not installed yet.
Catalogue load_year(db::Connection& db, const Scale& scale, unsigned seed = 1);

} // namespace samples
