/*
 * Appends text lines within the page range, but counts skipped ones in mline_printed too.
 */
#include "billprint/engine/context.h"

namespace billprint {

void PrintContext::put_line(platform::PrintLine line, char portion, int item_code) {
    if (page_in_range())
        tprn1.append(std::move(line), portion, item_code);
    ++copy.mline_printed;
}

} // namespace billprint
