#pragma once

#include "core/decimal.h"

#include <QString>

/// A case size written "n" or "a/b": a counted case is a / b pieces, and a case entered as a quantity is a.
struct CaseSize {
    Decimal fir_part = 1;
    Decimal sec_part = 1;

    static CaseSize from_text(const QString& casesize);
    /// `packs` in cases of this size; as they stand where the size names no case of its own.
    Decimal cases_of(Decimal packs) const;
    /// The packs that `cases` counted cases of this size hold: the way back of `cases_of`.
    Decimal packs_of(Decimal cases) const;
};
