#pragma once

class Session;

namespace admin {

/// Copies the open company whole, every table with its rows as of one moment, into a database under the next
/// free code, and keeps a side master (the base name followed by "a") in which that code stands for the open
/// company's throughout the year chain. The copy has no triggers or routines, and the master list does not
/// name it. Gives the new code. On a failure it throws, and the copy is dropped.
int copy_data(Session& session);

} // namespace admin
