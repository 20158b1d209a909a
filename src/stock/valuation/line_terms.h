#pragma once

#include "core/case_size.h"
#include "core/decimal.h"

#include <QString>

/// The small terms that purchase, sale and return lines share.
namespace stock {

/// The case size that every reader of lines shares.
using ::CaseSize;

/// The calculation code of a line, which says what comes off its value before tax.
enum class CalcCode : char { Blank = ' ', A = 'A', B = 'B', C = 'C', D = 'D', Other = '?' };

/// Reads a stored code as it stands: a small letter is `Other`.
CalcCode calc_code(const QString& calcode);

} // namespace stock
