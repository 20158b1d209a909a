#pragma once

// The accounts that take the value and the VAT of each kind of document under VAT. The trial balance posts
// by these, and the ledgers of the rates' accounts list by them, so that each ledger holds what the trial
// balance gives its account.

#include "posting/purchases.h"
#include "posting/sales.h"
#include "posting/tax_slabs.h"

namespace posting {

/// A sale row's VAT: the account of the first rate that fits its rate, basis and place, or the company's.
int sale_vat_account(const TaxSlabs& slabs, const SaleBill& bill, const SaleRow& row, int company_vat_ac);

/// The account that takes the value of a sale row under VAT.
int vat_sale_account(const TaxSlabs& slabs, const SaleBill& bill, const SaleRow& row);

/// The account that takes the value of a purchase row under VAT.
int vat_purchase_account(const TaxSlabs& slabs, const PurchaseBill& bill, const PurchaseRow& row);

/// A purchase row's VAT, likewise.
int purchase_vat_account(const TaxSlabs& slabs, const PurchaseBill& bill, const PurchaseRow& row,
                         int company_vat_ac);

/// The VAT that a return from a customer gives back, of one line's rate.
int returned_vat_account(const TaxSlabs& slabs, Decimal rate, int company_vat_ac);

/// The VAT of a note's line: the account of its rate within the state, or the company's.
int note_vat_account(const TaxSlabs& slabs, Decimal rate, int company_vat_ac);

} // namespace posting
