#pragma once

#include "db/connection.h"
#include "db/rows/tax_slab.h"

#include <algorithm>

namespace posting {

/// The company's tax rates with their accounts. A rate that is not there gives a slab without accounts,
/// whose postings are dropped.
class TaxSlabs {
public:
    explicit TaxSlabs(db::Connection& db)
        : slabs_(db.all<rows::TaxSlab>("SELECT * FROM tax_slab ORDER BY taxid")) {}

    /// The first slab of a GST rate.
    const rows::TaxSlab& gst(Decimal rate) const {
        return first([&](const rows::TaxSlab& slab) { return slab.is_gst == 'Y' && slab.tax_per == rate; });
    }

    /// The first slab of a VAT rate that `fits`.
    template <class Test>
    const rows::TaxSlab& vat(Decimal rate, Test fits) const {
        return first([&](const rows::TaxSlab& slab) {
            return slab.is_gst != 'Y' && slab.tax_per == rate && fits(slab);
        });
    }

    /// Every slab, in the order of their keys.
    const std::vector<rows::TaxSlab>& all() const { return slabs_; }

private:
    template <class Test>
    const rows::TaxSlab& first(Test test) const {
        const auto found = std::ranges::find_if(slabs_, test);
        return found == slabs_.end() ? none_ : *found;
    }

    std::vector<rows::TaxSlab> slabs_;
    rows::TaxSlab none_{};
};

/// The account that takes the VAT of a slab: its own, or else the company's.
inline int vat_account(const rows::TaxSlab& slab, int company_vat_ac) {
    return slab.tax_ac != 0 ? slab.tax_ac : company_vat_ac;
}

} // namespace posting
