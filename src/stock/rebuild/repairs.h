#pragma once

class Session;

namespace stock {

/// Makes good a stock rebuild or balance correction that was killed, which the open company shows by the
/// triggers that it lacks. Nobody may work in a company for which this throws.
void recover_corrections(Session& session);

/// Asks the server to repair each table of the open company.
void repair_tables(Session& session);

/// Bills keep no figure that needs correcting, so this only answers the user.
void cor_bill(Session& session);

} // namespace stock
