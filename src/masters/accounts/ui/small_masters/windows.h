#pragma once

#include "dispatch/screens.h"

namespace masters {

/// Opens the master of cities and areas.
void open_city_master(const dispatch::Opening& opening);
/// Opens the master of doctors.
void open_doctor_master(const dispatch::Opening& opening);
/// Opens the master of the salesmen's receipt books.
void open_receipt_book_master(const dispatch::Opening& opening);
/// Opens the master of account groups, or with the argument true that of party groups.
void open_group_master(const dispatch::Opening& opening);

} // namespace masters
