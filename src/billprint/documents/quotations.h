#pragma once

#include "billprint/engine/document.h"
#include "core/choice.h"
#include "core/decimal.h"
#include "db/connection.h"
#include "db/rows/quotation.h"

#include <QDate>

#include <optional>
#include <vector>

namespace billprint {

/// The financiers a quotation may name, by name, after a blank for none.
std::vector<Choice> quotation_financiers(db::Connection& db);

/// The stored quotation of this number, if any.
std::optional<rows::Quotation> read_quotation(db::Connection& db, int qid);

/// Stores a quotation in one transaction: a new one when `stored` is none, giving its number, else the
/// changes from `stored`, giving `stored`'s number.
int save_quotation(db::Connection& db, const std::optional<rows::Quotation>& stored,
                   const rows::Quotation& row);

/// Deletes a quotation in one transaction.
void delete_quotation(db::Connection& db, int qid);

/// The quotations dated within the two dates, by date and number.
std::vector<rows::Quotation> quotations_between(db::Connection& db, QDate from, QDate to);

} // namespace billprint
