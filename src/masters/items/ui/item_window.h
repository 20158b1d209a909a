#pragma once

#include "dispatch/screens.h"
#include "masters/items/item.h"

namespace masters {

/// Opens the item window. Its arguments are the item (none, "N" for a new one, "Z" for one made in passing
/// from a purchase, or a code), the caller, and the letter of an `EntType`.
void open_item_window(const dispatch::Opening& opening);

/// How the composition window hands over the drugs of an item that has no code yet. They stay with the item
/// window of that name, until it saves the item or gives it up.
void keep_drugs_of_new_item(const QString& item_window, std::vector<Drug> drugs);

} // namespace masters
