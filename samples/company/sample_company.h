#pragma once

#include "db/endpoint.h"

#include <QDate>

namespace samples {

/// The company codes of the sample company's two years.
inline constexpr int sample_last_year = 1;
inline constexpr int sample_this_year = 2;

/// Makes the sample company, a medicine distributor: the financial year of `today` up to that day, and the
/// year before it, chained. The master database is made when it is missing, and must list no company.
void make_sample_company(const db::Endpoint& server, const QString& base_name, QDate today);

} // namespace samples
