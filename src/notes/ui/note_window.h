#pragma once

namespace dispatch {
struct Opening;
}

namespace notes {

/// The entry of credit and debit notes: from a company, or, when the command says so, to a party.
void frmcndnfromcomp_ent(const dispatch::Opening& opening);

} // namespace notes
