#pragma once

#include "billprint/engine/composer.h"
#include "billprint/values/printed_values.h"

namespace billprint {

/// What prints documents over a year's books: their values and bodies, their item table and the composition
/// of their copies, made once for the prints of a window.
class DocumentPrinter {
public:
    DocumentPrinter(const Year& year, Prompter& prompter)
        : values_(year, prompter), composer_(year, values_, prompter) {}
    DocumentPrinter(const DocumentPrinter&) = delete;
    DocumentPrinter& operator=(const DocumentPrinter&) = delete;

    BillValues& values() { return values_; }
    CopyComposer& composer() { return composer_; }

private:
    PrintedValues values_;
    DocumentComposer composer_;
};

} // namespace billprint
