#pragma once

#include "db/rows/tax_slab.h"
#include "posting/posting.h"
#include "session/codes.h"

namespace posting {

/// The three taxes of GST.
struct GstAmounts {
    Decimal sgst;
    Decimal cgst;
    Decimal igst;
};

/// Tax paid to suppliers, or tax collected from customers.
enum class GstFlow { Input, Output };

/// Adds the postings of GST to the accounts of its slab: IGST outside the state, SGST and CGST within it.
inline void add_gst(Postings& postings, const rows::TaxSlab& slab, GstFlow flow, bool out_state, DrCr side,
                    const GstAmounts& tax) {
    const bool input = flow == GstFlow::Input;
    if (out_state) {
        postings.push_back({input ? slab.i_igst : slab.o_igst, side, tax.igst});
    } else {
        postings.push_back({input ? slab.i_sgst : slab.o_sgst, side, tax.sgst});
        postings.push_back({input ? slab.i_cgst : slab.o_cgst, side, tax.cgst});
    }
}

/// Adds the postings of GST stated tax by tax: each of SGST, CGST and IGST to its own account of the slab,
/// whichever side of the state the document says it is on, so that all the tax that its party is charged
/// reaches an account.
inline void add_each_gst(Postings& postings, const rows::TaxSlab& slab, GstFlow flow, DrCr side,
                         const GstAmounts& tax) {
    for (const bool outside : {false, true})
        add_gst(postings, slab, flow, outside, side, tax);
}

} // namespace posting
