#pragma once

#include "db/value.h"
#include "posting/adjustment/adjustment.h"

namespace posting {

/// Reads one party's items. Each comes as a row whose `paid_amt` counts every document's splits.
class PartyItems {
public:
    /// The party's ledger opening.
    struct Opening {
        AdjustmentRow row;
        char nature = ' '; ///< 'D' or 'C'
        bool is_supplier = false;
    };
    struct OpeningBill {
        AdjustmentRow row; ///< its reference is the bare bill number
        char nature = ' '; ///< 'D', 'C', or blank for that of the ledger opening
    };
    struct Note {
        AdjustmentRow row; ///< its reference is the bare one typed, its amount without `add_less`
        bool is_to_party = false;
        int cn_no = 0;
        Decimal header_amount;
        Decimal add_less;
    };
    struct Sale {
        AdjustmentRow row;
        QString bill_no;
        int s_no = 0;
    };

    /// Which of the party's rows to read: a condition on the item's table, which goes by the name `item`.
    struct Filter {
        std::string sql = "TRUE";
        db::Values values = {};
    };

    PartyItems(db::Connection& db, int ledcode) : db_(db), ledcode_(ledcode) {}

    Opening opening() const;
    // Each in date order.
    std::vector<OpeningBill> opening_bills() const;
    std::vector<AdjustmentRow> purchases(const Filter& filter) const;
    std::vector<Sale> sales(const Filter& filter) const;
    std::vector<Note> notes(const Filter& filter) const;
    std::vector<AdjustmentRow> voucher_lines(const Filter& filter) const;

private:
    template <class Row>
    std::vector<Row> read(const std::string& select, const Filter& filter, const char* order) const;

    db::Connection& db_;
    int ledcode_;
};

} // namespace posting
