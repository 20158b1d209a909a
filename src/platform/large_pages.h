#pragma once

#include <cstddef>

namespace platform {

/// Asks that the memory from `begin` for `bytes`, about to be written whole, be given in large pages where
/// the system offers them: a table of many wide rows then costs the system a few hundred faults instead of
/// one for each small page. Only a hint: the memory is the same to the program, whatever the answer.
void prefer_large_pages(void* begin, std::size_t bytes);

} // namespace platform
