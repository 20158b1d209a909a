#pragma once

#include "ledger/ledger.h"
#include "posting/posting.h"
#include "session/codes.h"

namespace ledger {

/// Where a new row stands among the rows of its day.
enum class Serial {
    Next, ///< after all so far
    Same, ///< with the row before it
    None, ///< ahead of all numbered rows
};

/// A row to be written, but for its amount.
struct Line {
    QDate date{};
    QString text{};
    QString key{};
    TranType type = TranType::None;
    DataType data_type = DataType::Plain;
    int ledcode = 0;
    Serial serial = Serial::Next;

    /// The same line with another text.
    Line saying(QString other) const {
        return {date, std::move(other), key, type, data_type, ledcode, serial};
    }
    /// A line that goes under this one: of its day and document, but of no type.
    Line below(QString other) const {
        return {.date = date, .text = std::move(other), .key = key, .ledcode = ledcode, .serial = serial};
    }
};

/// The rows of one account, in the order in which they are written.
class Sheet {
public:
    explicit Sheet(Account of) : account(std::move(of)) {}

    /// Appends a posting. The amount is kept to the paisa, and may be nil or negative.
    Row& post(const Line& line, DrCr side, Decimal amount);
    Row& debit(const Line& line, Decimal amount) { return post(line, DrCr::Dr, amount); }
    Row& credit(const Line& line, Decimal amount) { return post(line, DrCr::Cr, amount); }
    /// Appends a posting unless its amount is nil.
    void post_any(const Line& line, DrCr side, Decimal amount);
    /// Appends a debit as a payment, or a negative one as a receipt; nothing for nil.
    void pay_or_receive(Line line, Decimal debit);

    /// Appends a remark, unless it is blank.
    void remark(const Line& line);
    /// Appends a remark of a register kept beside the account, such as its claims, which a printed ledger
    /// carries whether or not it prints narrations.
    void register_line(const Line& line);
    /// Appends a remark that is wrapped, in parentheses, when it is long.
    void narration(const Line& line);
    /// Appends an item or charge of the bill just posted.
    void detail(QDate date, const QString& text);
    /// Appends a line without an amount that yet shows a balance and counts as a record.
    Row& append(const Line& line);
    /// Appends a dated memorandum: a remark that ends with `amount` and counts in no balance, for what no
    /// document posts to the account.
    void memorandum(const Line& line, Decimal amount);

    /// The serial last given out.
    int msno() const { return msno_; }

    Account account;
    std::vector<Row> rows;
    bool values_purchases = false; ///< see `Ledger`

private:
    int msno_ = 0;
};

} // namespace ledger
