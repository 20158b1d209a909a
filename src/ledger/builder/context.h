#pragma once

#include "db/where.h"
#include "ledger/build.h"
#include "ledger/builder/sheet.h"
#include "ledger/builder/texts.h"
#include "posting/returns.h"

#include <unordered_map>

namespace posting {
struct JobCard;
struct PurchaseBill;
struct SaleBill;
class TaxSlabs;
} // namespace posting

namespace ledger {

/// Something for each of a number of documents, by the document's number.
template <class T>
class ByNumber {
public:
    ByNumber() = default;
    ByNumber(std::unordered_map<int, T> values) : values_(std::move(values)) {}

    T& operator[](int number) { return values_[number]; }

    /// What a document has; an empty value when it has nothing.
    const T& of(int number) const {
        static const T nothing{};
        const auto found = values_.find(number);
        return found == values_.end() ? nothing : found->second;
    }

private:
    std::unordered_map<int, T> values_;
};

/// Some documents of one table, by which all that hangs on them is read in one query.
struct Selection {
    std::string table; ///< with its alias
    std::string key;   ///< the column of their numbers
    db::Where where{};

    /// " FROM ... WHERE ...", with any joins between the two.
    std::string from(const std::string& joins = {}) const {
        return " FROM " + table + " " + joins + " WHERE " + where.sql;
    }
    /// A subquery of their numbers, in parentheses.
    std::string numbers() const { return "(SELECT " + key + from() + ")"; }
};

/// One build: its books and choices, a sheet for each account, and what more than one source reads.
class Build {
public:
    /// Reads the accounts with their opening balances. A code that is given twice gets one sheet.
    Build(const Year& books, const Options& choices, const std::vector<int>& accounts);
    ~Build();

    const Year year;
    const Options options;
    db::Connection& db;
    const rows::AskField& ask;
    const rows::AcDbf& ac;
    const rows::OthSetting& oth;
    const Period period;
    std::vector<Sheet> sheets;

    /// The sheet of an account; null when it is not being built.
    Sheet* sheet(int ledcode);
    /// Whether the account is being built.
    bool builds(int ledcode) const { return places_.contains(ledcode); }
    /// The codes of the accounts being built, for `IN (?)`.
    db::Value accounts() const;
    /// The condition that `column` names an account being built.
    db::Where own(const std::string& column) const {
        return db::Where().add(column + " IN (?)", {accounts()});
    }
    /// The same, where a code that names no account is the till's (`posting::account_or_till`), as of a
    /// voucher line or a side of a payment or receipt.
    db::Where own_or_till(const std::string& column) const {
        if (ac.cash_ac == 0 || !builds(ac.cash_ac))
            return own(column);
        return db::Where().add("(" + column + " IN (?) OR NOT EXISTS (SELECT 1 FROM led_dbf holder WHERE " +
                                   "holder.ledcode = " + column + "))",
                               {accounts()});
    }
    /// The days whose documents the ledgers read: the year, and after its last day, on which a document
    /// dated later counts (`enter` dates its rows so).
    Period reading() const { return year.settings.counted(period); }
    /// Adds that the date in `column` is given. Sales, purchases and vouchers dated before the year count in
    /// the openings, as the trial balance posts them, and documents dated after it on its last day; payments
    /// and receipts are read by `posting::drafts_posted_by`, which leaves out the carry's copies, and returns
    /// and notes by the day they are posted.
    db::Where& up_to_end(db::Where& where, const std::string& column) const {
        return where.add(column + " <> '' AND " + column + " <= ?", {reading().to});
    }
    db::Where& up_to_end(db::Where&& where, const std::string& column) const {
        return up_to_end(where, column);
    }
    /// The condition that `column` names the chosen branch, if there is one.
    db::Where in_branch(const std::string& column) const { return db::Where().only(column, options.branch); }

    /// The side that the books are kept on.
    Side side() const;
    bool side_a() const { return side() == Side::A; }

    /// The side that the bills come from, given the view as well.
    Side viewed_side() const { return options.show_ledger_of == View::Billed ? Side::B : side(); }
    bool views_side_a() const { return viewed_side() == Side::A; }
    /// Whether side and view take a purchase that has, or lacks, a copy on side B.
    bool takes_purchase(bool billed) const;
    /// Whether a document is of the chosen bill series, if there is one.
    bool in_series(int ser_code) const { return options.series == 0 || ser_code == options.series; }

    /// Whether there is such an account.
    bool exists(int ledcode) const { return names_.contains(ledcode); }
    /// The name of any account; empty when there is none.
    QString name(int ledcode) const;
    /// Whether an account is in the cash group.
    bool is_cash(int ledcode) const;

    /// The valued sale bills of the side and branch, by number.
    const std::vector<posting::SaleBill>& sales();
    /// The valued purchases of the side, year and branch, by number, for posting to `sheet`.
    const std::vector<posting::PurchaseBill>& purchases(Sheet& sheet);
    /// The billed job cards of the year, by day of delivery. One without that day counts on its own date.
    const std::vector<posting::JobCard>& job_cards();
    /// The tax rates.
    const posting::TaxSlabs& slabs();
    /// The returns and notes `r` of the branch that meet a condition, by number, without the cancelled ones.
    std::vector<posting::ReturnDocument>
    returns(std::string_view condition, const db::Values& values = {},
            posting::ReturnLines lines = posting::ReturnLines::ToSettle) const;
    /// The narrations of one kind that some documents have.
    ByNumber<QString> narrations(const char* ent_type, const Selection& documents) const;

private:
    struct Name {
        QString ledname;
        bool is_cash = false;
    };
    struct Kept;

    std::unordered_map<int, Name> names_;
    std::unordered_map<int, std::size_t> places_;
    std::unique_ptr<Kept> kept_;
};

/// The day on which the books take a return or note: a return of goods on that of its credit note, or else
/// its own; a note on its own, whatever note date it holds.
inline QDate credited_on(const posting::ReturnHeader& document) { return posting::posted_on(document); }

/// The day on which the books take back the goods of a customer's return: that of its credit note, or for a
/// return kept apart from its sale bill that of the return itself.
inline QDate returned_on(const posting::ReturnHeader& document) {
    return document.salepur == ReturnKind::InSale ? document.date : document.cn_date;
}

/// " C.N.No.12", or for a return without that number " Ref.No." and its reference behind `kind`.
inline QString note_or_reference(const posting::ReturnHeader& document, const QString& kind = {}) {
    return document.cn_no != 0 ? " C.N.No." + digits(document.cn_no)
                               : " Ref.No." + kind + document.ref_no.trimmed();
}

/// Whether a return or note shows as a credit or a debit note. A return beside a bill credits its party
/// whether or not a note was made of it.
inline TranType note_type(const posting::ReturnHeader& document) {
    return document.is_credit_note() || document.salepur == ReturnKind::InSale ? TranType::CreditNote
                                                                               : TranType::DebitNote;
}

/// One amount summed over the lines of a return or note that pass a test.
template <class Test>
Decimal sum_of_lines(const posting::ReturnDocument& document, Decimal posting::ReturnLine::*amount,
                     Test test) {
    Decimal sum;
    for (const posting::ReturnLine& line : document.lines)
        if (test(line))
            sum += line.*amount;
    return sum;
}

/// The same over all its lines.
inline Decimal sum_of_lines(const posting::ReturnDocument& document, Decimal posting::ReturnLine::*amount) {
    return sum_of_lines(document, amount, [](const posting::ReturnLine&) { return true; });
}

} // namespace ledger
