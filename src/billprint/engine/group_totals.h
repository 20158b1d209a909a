#pragma once

namespace billprint {

struct PrintContext;

/// Where the second group of item lines begins: takes the first group's totals into the sub-total fields and
/// prints the format's sub-total rows under the columns that they name (`sub_grp_total`). The lines reach the
/// text lines only.
void sub_grp_total(PrintContext& context);

} // namespace billprint
