#pragma once

// The sources of a ledger's rows. Each has its own tests of side, view, branch, series, year and
// cancellation, and they differ on purpose: compare before making two of them one.

#include "ledger/builder/context.h"

namespace ledger {

// The documents that name an account. Each source reads once for all the accounts of the build.

/// Sale bills, net of the goods returned on them, with what was paid on them.
void sale_data(Build& build);
/// Voucher lines, each shown as the accounts on the other side.
void vouchar_data(Build& build);
/// Payments and receipts: first those that come to the account, then those that leave it.
void draft_data(Build& build);
/// Card payments, in the card account or else in the bank that it settles into.
void swipe_mac_sale(Build& build);
/// The labour bills of a party.
void jobcard(Build& build);
/// Purchases from the account, then those of which it is the seller.
void chk_party_purch(Build& build);
/// Returns and notes: raised against the account, claimed to it, and its own.
void return_data(Build& build);
/// The charges and deductions of bills that are booked to the account.
void charge_data(Build& build);
/// The lines of service bills whose item names the account as its income account.
void chk_gst_out(Build& build);
/// What the bills put on the sale, purchase and tax accounts of the tax rates.
void tax_rate_data(Build& build);

// The control accounts, whose postings follow from documents that do not name them.

/// Breakage expense: damage sent back to companies, and breakage taken from customers.
void chk_br_exp(Build& build, Sheet& sheet);
/// Cash that moves with bills, purchases, job cards and returns.
void chk_cash(Build& build, Sheet& sheet);
/// What an invoice states beyond the sum of its parts.
void c_pur_diff(Build& build, Sheet& sheet);
/// The bank's commission on payments.
void chk_bnk_com(Build& build, Sheet& sheet);
/// Central sales tax.
void chk_cst(Build& build, Sheet& sheet);
/// The labour of each day's job cards.
void chk_ser_bill(Build& build, Sheet& sheet);
/// The tax on that labour.
void chk_ser_tax(Build& build, Sheet& sheet);
/// The round-off of bills, purchases, returns and job cards.
void chk_rnd(Build& build, Sheet& sheet);
/// Sale discounts that are not taken off the sale accounts.
void chk_disc(Build& build, Sheet& sheet);
/// Claims for goods received short.
void chk_claim(Build& build, Sheet& sheet);
/// Purchase discounts that are not taken off the purchase accounts.
void c_pur_disc(Build& build, Sheet& sheet);
/// Sale returns.
void chk_sl_ret(Build& build, Sheet& sheet);
/// The additions and deductions of notes.
void ret_ad_ls(Build& build, Sheet& sheet);
/// Cess on the lines of purchases, sales and purchase returns.
void chk_cess_ac(Build& build, Sheet& sheet);
/// The additional charge per unit sold.
void chk_ad_chr_u(Build& build, Sheet& sheet);
/// Other charges on purchase lines.
void chk_othchr_pur(Build& build, Sheet& sheet);
/// Tax on reverse charge: debited as payable, credited as claimed.
void tax_on_rev_charg_chk(Build& build, Sheet& sheet);
/// Transfer sales.
void chk_sl_transfers(Build& build, Sheet& sheet);
/// Purchase returns; damage goes to breakage.
void chk_pur_ret(Build& build, Sheet& sheet);
/// The schemes of sales and sale returns.
void chk_sl_scheme(Build& build, Sheet& sheet);
/// TCS paid to suppliers.
void tcs_out(Build& build, Sheet& sheet);
/// TCS collected from customers.
void tcs_in_sale(Build& build, Sheet& sheet);
/// The charge that is spread over the lines of sales.
void item_wise_oth_charge(Build& build, Sheet& sheet);

// The job cards' part in other accounts.

/// What walk-in customers paid for labour, for the cash account.
void job_card_cash(Build& build, Sheet& sheet);
/// The round-off of each day's labour bills.
void job_card_round_off(Build& build, Sheet& sheet);

} // namespace ledger
