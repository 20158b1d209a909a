#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "session/year.h"

namespace salesstmt {

/// What a statement gathers. The letters are the stored ones of the window's argument.
enum class Mode : char {
    Sale = 'S',             ///< product sales
    Agent = 'L',            ///< sales by salesman
    CustomerBreakage = 'C', ///< breakage received from customers
    Purchase = 'P',         ///< product purchases
    Order = 'O',            ///< customer orders
};

/// The mode of the window's argument; none gives orders.
Mode mode_of(const QString& argument);
/// The report title: the registry's program name, and the key of the saved unit and print columns.
QString prog_name(Mode mode);
/// The heading of the criteria window.
QString criteria_heading(Mode mode);
/// The transaction word of captions: "Sale", "Purchase", "Order" or the company's word for breakage.
QString tran_word(Mode mode, const YearSettings& settings);

enum class QuantityOn { Primary = 1, Secondary = 2 };
/// Which date of a purchase places it in the period.
enum class PurchaseDate { Receiving = 1, Invoice = 2 };

/// The five options that one text keeps for every mode, and the free column, which is not kept.
struct Options {
    bool with_return = false;          ///< "With Goods Return "
    bool without_tax = false;          ///< "Without Tax :"
    bool with_nil = false;             ///< "With Nil Sale"
    bool with_self_break = false;      ///< "With Self Breakage"
    bool with_cust_brk_return = false; ///< "With Cust.Brk Return ", never shown
    bool with_free_col = false;        ///< "With Free Col"

    /// From `prdslstmt_sr_tax_nilstk`: a 'Y' for each option that is on, a missing letter counting as 'N'.
    static Options from_text(const QString& text);
    /// The five letters to keep.
    QString text() const;
};

/// The marks of an entry of a criteria list.
struct Marks {
    bool ticked = false;      ///< the tick that the list shows on this entry; `PickList::set_tick` sets it
    bool confirmed = false;   ///< chosen when the list's box was last left, or by Select All
    bool included = false;    ///< an area or company that lies under a chosen one
    bool code_ticked = false; ///< the tick of its code: the last one given to any entry of the code

    /// Whether the entry counts as chosen where the window names a single choice.
    bool counted() const { return ticked || confirmed; }
};

/// An entry of the area list.
struct AreaEntry {
    QString city_name;
    int city_code = 0;
    QString city_type;
    int under = 0;      ///< the parent area, 0 for none
    QString under_city; ///< its name
    Marks marks = {};

    int code() const { return city_code; }
    const QString& name() const { return city_name; }
};

/// An entry of the party list; an alias is a further entry with the same code.
struct PartyEntry {
    QString ledname, city_name;
    QString fuladr; ///< the first address line and the area, as the list shows them
    int ledcode = 0;
    int city_code = 0;
    QString address1, address2;
    int rpt_area = 0; ///< a second area of the party
    Marks marks = {};

    int code() const { return ledcode; }
    const QString& name() const { return ledname; }
};

/// An entry of the company list; an alias is a further entry with the same code.
struct CompanyEntry {
    QString compname;
    QString packsize; ///< the company's short code
    int compcode = 0;
    int under = 0; ///< the parent company, 0 for none
    Marks marks = {};

    int code() const { return compcode; }
    const QString& name() const { return compname; }
};

/// An entry of the product list; an alias is a further entry with the same code.
struct ProductEntry {
    QString item_name, prod_code;
    int item_code = 0;
    QString packsize, comp_name;
    int comp_code = 0;
    QString com_nm_cd; ///< the company's short code
    int under = 0;     ///< the company's parent
    bool alias = false;
    Marks marks = {};

    int code() const { return item_code; }
    const QString& name() const { return item_name; }
};

/// An entry of the salesman list; an alias is a further entry with the same code.
struct SalesmanEntry {
    QString mr_name;
    int ledcode = 0;
    Marks marks = {};

    int code() const { return ledcode; }
    const QString& name() const { return mr_name; }
};

/// One of the five criteria lists, with what its search box holds.
template <class Entry>
struct PickList {
    std::vector<Entry> rows; ///< in name order, or the products by code when they are searched so
    QString box_text;
    int box_code = 0; ///< the code of the entry that the box names, 0 when it is empty

    /// Whether some entry shows a tick.
    bool any_ticked() const {
        for (const Entry& row : rows)
            if (row.marks.ticked)
                return true;
        return false;
    }
    /// The ticked codes, each once, in list order: those whose last tick was set.
    std::vector<int> ticked_codes() const;
    /// The codes that are ticked or included, each once.
    std::vector<int> chosen_codes() const;
    /// The one entry that is ticked or confirmed; null when none or several are.
    const Entry* single_counted() const;

    /// Sets or clears the tick of one entry, which its code takes.
    void set_tick(std::size_t index, bool ticked);
    /// Ticks and confirms every entry.
    void select_all();
    /// Clears every mark.
    void clear_all();
    /// What leaving the list's box does with the ticks: with none, an entry that the box found is ticked and
    /// confirmed; with one, it is confirmed; with several, they are the choice and their codes alone stay
    /// ticked. Answers the entry that is then chosen alone, if any.
    std::optional<std::size_t> confirm(std::optional<std::size_t> found);
    /// The list shown again after the statement: every mark cleared, and the entry that the box names ticked.
    /// Answers that entry, if any.
    std::optional<std::size_t> reset_marks();
};

/// A bill series: sales whose bill number begins with its name and "/", and returns of its code.
struct BillSeries {
    int code = 0;
    QString name;
};

/// Everything Continue reads of the criteria window.
struct Criteria {
    Mode mode = Mode::Sale;
    QDate from, to; ///< a null date stands for the bound of the financial year
    QuantityOn unit = QuantityOn::Primary;
    PurchaseDate purchase_date = PurchaseDate::Receiving;
    std::optional<BillSeries> series; ///< none for "ALL", or when the company has none
    int branch = 0;                   ///< 0 for "All", or when no branch is offered
    Options options;

    PickList<AreaEntry> areas;
    PickList<PartyEntry> parties;
    PickList<CompanyEntry> companies;
    PickList<ProductEntry> products;
    PickList<SalesmanEntry> salesmen;

    /// The period that the dates stand for within the year.
    Period period(const YearSettings& settings) const;
};

/// What the build reads of the lists: the codes it binds to its queries.
struct ChosenCodes {
    /// The items whose lines count; none when the list holds every item and nothing is ticked.
    std::optional<std::vector<int>> products;
    /// The parties whose lines count; none for no party condition, which keeps the cash sales too.
    std::optional<std::vector<int>> parties;
    /// The salesmen whose sales count, as ticked; the build takes every salesman where all count as chosen.
    std::optional<std::vector<int>> salesmen;
};

/// The codes of the criteria. `products_restricted` says whether the product list was narrowed to the chosen
/// companies. The salesmen are read as `settle_salesmen` left them.
ChosenCodes chosen_codes(const Criteria& criteria, bool products_restricted);

/// The step of the salesmen at Continue: when none or every entry counts, or no salesman's code is ticked,
/// all are chosen and confirmed;
/// otherwise the ticks become the confirmations and the ticks are cleared, as the print reads them.
/// Answers whether every salesman counts as chosen.
bool settle_salesmen(PickList<SalesmanEntry>& salesmen, Mode mode, const YearSettings& settings);

// Template members, for the five entry kinds.

template <class Entry>
std::vector<int> PickList<Entry>::ticked_codes() const {
    std::vector<int> codes;
    for (const Entry& row : rows)
        if (row.marks.code_ticked && std::find(codes.begin(), codes.end(), row.code()) == codes.end())
            codes.push_back(row.code());
    return codes;
}

template <class Entry>
std::vector<int> PickList<Entry>::chosen_codes() const {
    std::vector<int> codes;
    for (const Entry& row : rows)
        if ((row.marks.code_ticked || row.marks.included) &&
            std::find(codes.begin(), codes.end(), row.code()) == codes.end())
            codes.push_back(row.code());
    return codes;
}

template <class Entry>
const Entry* PickList<Entry>::single_counted() const {
    const Entry* found = nullptr;
    for (const Entry& row : rows) {
        if (!row.marks.counted())
            continue;
        if (found)
            return nullptr;
        found = &row;
    }
    return found;
}

template <class Entry>
void PickList<Entry>::set_tick(std::size_t index, bool ticked) {
    rows.at(index).marks.ticked = ticked;
    const int code = rows[index].code();
    for (Entry& row : rows)
        if (row.code() == code)
            row.marks.code_ticked = ticked;
}

template <class Entry>
void PickList<Entry>::select_all() {
    for (Entry& row : rows)
        row.marks.ticked = row.marks.confirmed = row.marks.code_ticked = true;
}

template <class Entry>
void PickList<Entry>::clear_all() {
    for (Entry& row : rows)
        row.marks = {};
}

template <class Entry>
std::optional<std::size_t> PickList<Entry>::confirm(std::optional<std::size_t> found) {
    std::vector<std::size_t> ticked;
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (rows[index].marks.ticked)
            ticked.push_back(index);
    if (ticked.empty()) {
        if (!found || *found >= rows.size())
            return std::nullopt;
        set_tick(*found, true);
        rows[*found].marks.confirmed = true;
        return found;
    }
    if (ticked.size() == 1) {
        set_tick(ticked.front(), true);
        rows[ticked.front()].marks.confirmed = true;
        return ticked.front();
    }
    for (Entry& row : rows)
        row.marks.code_ticked = row.marks.confirmed = false;
    for (std::size_t index : ticked) {
        rows[index].marks.confirmed = true;
        set_tick(index, true);
    }
    return std::nullopt;
}

template <class Entry>
std::optional<std::size_t> PickList<Entry>::reset_marks() {
    clear_all();
    if (box_code == 0)
        return std::nullopt;
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (rows[index].code() == box_code) {
            set_tick(index, true);
            return index;
        }
    return std::nullopt;
}

} // namespace salesstmt
