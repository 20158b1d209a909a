#pragma once

#include "posting/scope.h"

namespace posting {

/// What a job card's discount is reckoned on.
enum class DiscountOn {
    amount,              ///< the amount with all its tax, as the books and the labour bill take it
    amount_less_tax_amt, ///< less `tax_amt` alone, as the day book takes it
};

/// A line of a job card.
struct JobLine {
    int jcid = 0;
    Decimal amt{};     ///< with tax
    Decimal tax_amt{}; ///< SGST, or service tax
    Decimal cgst_amt{};
    Decimal discount{}; ///< per cent

    /// The labour less its discount. Reckoned on `amount_less_tax_amt` it keeps the CGST; otherwise it is
    /// without tax.
    Decimal labour(DiscountOn base) const;
};
DB_ROW(JobLine, jcid, amt, tax_amt, cgst_amt, discount)

/// A service job that has its labour bill.
struct JobCard {
    int jcid = 0;
    int jcno = 0;
    QDate jdate{};
    QDate del_date{}; ///< day of delivery, on which it is posted
    QString lab_blno{};
    QString cname{}; ///< a cash customer's name, or a blank and a party's code
    bool rounded = false;
    bool is_gst = false;
    Decimal gst{};
    std::vector<JobLine> lines{};
    /// Whether `cname` names a party's code that no account has (one deleted while the card stands).
    bool of_no_account = false;

    /// Whether the customer pays cash and has no account: a cash customer's, or a party's code that no
    /// account has, whose card is of no party as a cash bill is.
    bool is_cash() const { return of_no_account || (!cname.isEmpty() && cname.front() != ' '); }
    /// The account that `cname` names.
    int party() const;
    /// The labour of all the lines, each less its discount.
    Decimal labour(DiscountOn base) const;
};
DB_ROW(JobCard, jcid, jcno, jdate, del_date, lab_blno, cname, rounded, is_gst, gst)

/// The value of a job card.
struct JobCardValue {
    /// The labour after discount, without tax; valued on `amount_less_tax_amt` it keeps the CGST.
    Decimal xamt;
    Decimal xtax_amt; ///< the tax that `xamt` leaves out
    Decimal cgst_amt; ///< the CGST in it
    Decimal mrnd_amt; ///< round-off
    Decimal mtotamt;  ///< bill total
};

/// The billed job cards with their lines, by day of delivery. A card billed but not yet delivered posts
/// nothing until its day of delivery is written.
std::vector<JobCard> read_job_cards(const Year& year);

/// Values a job card, its discount reckoned on `base`. The trial balance and every ledger take it on the
/// whole amount, so that each account's ledger closes at its trial-balance line; the day book on the amount
/// less `tax_amt`, which changes the bill total only where there is a discount.
JobCardValue jcard_amt(const JobCard& card, DiscountOn base = DiscountOn::amount);

} // namespace posting
