#pragma once

#include "posting/scope.h"
#include "session/codes.h"

namespace posting {

/// The `INV_TYPE` of an invoice to another state.
constexpr char out_of_state_invoice = 'N';
/// The `INV_TYPE` of an invoice at retail prices.
constexpr char mrp_invoice = 'M';
/// The VAT basis of goods that are sold as if out of the state.
constexpr char as_out_of_state = 'O';

/// The SQL sum that the sale charge row `c` adds to what its bill's party owes, before its sign, as the sale
/// postings value it: the tax of a taxed charge, and its amount unless that is paid in cash beside the bill
/// untaxed, which the till takes, or is spread into the value of the bill's lines, where it is counted,
/// without being a taxed charge that counts as sale value (`taxed_charges_are_sales`).
inline std::string owed_for_sale_charge(const std::string& c, bool taxed_charges_are_sales) {
    return "IF(" + c + ".gst <> 0, " + c + ".sgst_amt + " + c + ".cgst_amt + " + c + ".igst_amt, 0) + IF(" +
           (taxed_charges_are_sales ? c + ".gst <> 0 OR " : std::string()) + "(" + c +
           ".eff_vat <> 'Y' AND NOT (" + c + ".not_ef_vl = 'Y' AND " + c + ".gst = 0)), " + c + ".amount, 0)";
}

/// What decides the accounts of a sale line.
struct SaleRate {
    bool is_return = false; ///< goods returned on the bill; all amounts are negative
    bool is_gst = false;
    bool out_state = false;
    char calcode = ' ';
    char pr_vat_on = on_rate; ///< VAT basis of the sale account: R rate, M retail price, O as out of state
    int item_code = 0;        ///< a service item's on a bill of services; else 0
    Decimal gst{};
    Decimal ic{};          ///< VAT rate
    bool unplaced = false; ///< its document is marked neither within the state nor out of it

    bool operator==(const SaleRate&) const = default;
};

/// The lines, kept returns or taxed charges of one bill at one rate: each valued alone, then summed.
struct SaleRow : SaleRate {
    Decimal basic_amt{}; ///< for the sale account
    Decimal ic_amt{};    ///< VAT on the retail price, which goes with the sale account
    Decimal vat_amt{};   ///< VAT or SGST of a bill of the period
    Decimal pvat_amt{};  ///< the same of a bill before the period
    Decimal cst_amt{};   ///< CST or CGST
    Decimal igst_amt{};
    Decimal eff_disc{};   ///< for the discount account
    Decimal scm_amt{};    ///< scheme, with the amount discount where that is shown apart
    Decimal oth_chr_am{}; ///< item-wise charge outside the taxable value; not negated on a return
    Decimal ad_chr{};     ///< additional charge per unit
    Decimal tot_amt{};    ///< the share of the bill total

    /// Adds the amounts of another row.
    SaleRow& operator+=(const SaleRow& other);
};

/// The header of a sale bill.
struct SaleHeader {
    int order_no = 0;
    QDate date{};
    int ledcode = 0; ///< the party; 0, -1 and -2 are cash customers
    SaleType sale_type = SaleType::Ordinary;
    Decimal s_no{}; ///< the serial on side A; side B has none and carries the bill's total here
    QString bill_no{};
    bool rounded = false;
    Decimal cash{};
    Decimal tcs_amt{};
    char calcode = ' ';
    char inv_type = ' '; ///< N out-of-state invoice, M invoice at retail prices
    bool out_state = false;
    bool is_gst = false;
    int bank = 0;
    int sep_scm = 0; ///< 1 when the bill shows its scheme apart
    int br_code = 0;
    bool unplaced = false; ///< marked neither within the state nor out of it

    /// The number after the last '/' of the bill number.
    int bill_val() const;
    /// The text before the first '/' of a bill number that has two or more.
    QString ser_name() const;
};
DB_ROW(SaleHeader, order_no, date, ledcode, sale_type, s_no, bill_no, rounded, cash, tcs_amt, calcode,
       inv_type, out_state, is_gst, bank, sep_scm, br_code, unplaced)

/// A sale bill valued by tax rate. A return kept on it counts under the bill's date and party.
struct SaleBill : SaleHeader {
    std::vector<SaleRow> rows{};
    Decimal gtot_amt{}; ///< the sum of the rows' `tot_amt`
    Decimal oth_char{}; ///< the charges that are not among the rows
    Decimal rnd_amt{};  ///< round-off

    /// The bill's value without TCS.
    Decimal value() const { return gtot_amt + oth_char + rnd_amt; }
    /// What the party owes for it.
    Decimal total() const { return value() + tcs_amt; }
};

/// What a rounded bill comes to: the next or the nearest rupee, as the company has it.
inline Decimal rounded_bill(const Year& year, Decimal total) {
    return year.settings.ask.round_style == 'U' ? total.ceil() : total.round();
}

/// Cash sales and credit sales (`CS_CR`).
enum class SaleTerms : char { Cash = 'S', Credit = 'C' };

/// Which sale bills are valued.
struct SaleFilter {
    Period period{};
    int branch = 0;           ///< 0 for all
    int party = 0;            ///< 0 for all
    bool date_filter = false; ///< leaves out the bills before the period
    std::optional<SaleTerms> only{};
};

/// Values the sale bills of the books' side up to the period's end, in order of `order_no`. Cancelled bills
/// are left out, and so are the lines and charges of stock issues and replacements, and bills without rows.
std::vector<SaleBill> chk_sale4(const Year& year, const SaleFilter& filter);

/// The customer of the sale bill or return row `row` as the books take it, as SQL: its code, or 0 where it
/// names a code above 0 that no account has (a customer deleted while his documents stand, or a code another
/// program wrote). Such a document is of no party, as a cash bill or a walk-in customer's is: the till takes
/// the bill whole and refunds the goods brought back.
std::string customer_or_none(std::string_view row);

/// How the lists of a party's bills name a sale: by its bill number; on side A, where it has none, by
/// "Challan " and its challan number, else by "S.No." and its serial. A side B copy has no other number.
QString sale_number(const QString& bill_no, const QString& challan_no, int s_no, Side side);

} // namespace posting
