#pragma once

#include "session/codes.h"
#include "stock/returns/line_saving.h"
#include "stock/returns/work_row.h"

/// Saves the lines of goods back from a customer. Each call is written whole or throws and writes nothing.
namespace stock::sr_br_save {

/// Saves a line, new or saved before, and gives it as stored. Broken goods join the broken stock; others
/// become a batch of their own. With `mjust_save` a new line's key goes into the row.
rows::Return2 add_record(const ReturnEntry& entry, SaleReturnRow& row, char line_type,
                         SaleType sale_type = SaleType::Ordinary, bool mjust_save = true);

/// Deletes a line that was taken out of the document, with what it did to the stock: a broken line's goods
/// leave the broken stock by the type that the line was saved with, whatever type is passed.
void del_record(const ReturnEntry& entry, const SaleReturnRow& row, char line_type, bool retail = false);

} // namespace stock::sr_br_save
