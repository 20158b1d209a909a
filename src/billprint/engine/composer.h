#pragma once

#include "billprint/engine/copy_composition.h"
#include "billprint/engine/item_table.h"

namespace billprint {

/// The composition of a document's copies together with the item table that walks its lines: what a print
/// run is given to compose real documents.
class DocumentComposer : public CopyComposer {
public:
    DocumentComposer(const Year& year, BillValues& values, Prompter& prompter)
        : table_(year, values, prompter), composition_(year, values, table_, prompter) {}

    void chal_bill_print(PrintContext& context, const Document& document) override {
        composition_.chal_bill_print(context, document);
    }

private:
    ItemTableDriver table_;
    CopyComposition composition_;
};

} // namespace billprint
