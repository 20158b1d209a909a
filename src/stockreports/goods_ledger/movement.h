#pragma once

#include "core/decimal.h"
#include "session/year.h"
#include "stock/valuation/line_terms.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

/// The goods ledger: every movement of an item, or of a company's items, a category's or a party's, with
/// its running balance, and the registers built on those movements.
namespace goods_ledger {

/// The ten reports of the window, by the numbers that the menu passes.
enum class ReportType {
    GoodsLedger = 0,
    StockRegister = 1,
    FreeLedger = 2,
    BreakageLedger = 3,
    PurchaseTracking = 4,
    PartySalePurchase = 5,
    CompanyFreeLedger = 6,
    PrescriptionRegister = 7,
    CategoryReport = 8,
    MinesRegister = 9,
};

/// The unit in which quantities are counted ("Qnty On :").
enum class QuantityOn { Primary = 1, Secondary = 2, FixedSecondary = 3, Third = 4 };

/// The rows of the prescription register and the category report.
enum class SalePurchase { Both = 1, SaleOnly = 2, PurchaseOnly = 3 };

/// Whether a report counts the free goods of its lines alone: the free goods ledger of an item or a company's
/// items, and the company free ledger that sums the latter by item.
inline bool counts_free_goods(ReportType type) {
    return type == ReportType::FreeLedger || type == ReportType::CompanyFreeLedger;
}

struct Request;
/// Whether the run lists the goods that its bills and carried lines received short as rows of their own: the
/// ledgers and registers of stock and the free goods ledgers, for one item or a company's items alike.
bool lists_shortages(const Request& request);

/// What a run is about and how it counts.
struct Request {
    ReportType type = ReportType::GoodsLedger;
    /// The item, the category (types 7 and 8) or the party (type 5).
    int code = 0;
    /// A run over a company's items: these are the items, and `code` is the company.
    bool group = false;
    std::vector<int> items = {};
    QuantityOn unit = QuantityOn::Primary;
    bool by_invoice_date = false; ///< "Inv. Date" dates purchases by their bill
    int br_code = 0;              ///< 0: every branch
    bool with_breakage = false;
    SalePurchase sale_purchase = SalePurchase::SaleOnly;
};

/// The side of a movement (`NATURE`), in the order in which a day's movements stand.
namespace nature {
inline constexpr char none = ' '; ///< the openings that a filter adds
inline constexpr char receipt = 'A';
inline constexpr char shortage = 'B';
inline constexpr char issue = 'C';
inline constexpr char memo = 'D';     ///< breakage shown for information
inline constexpr char transfer = 'X'; ///< between godowns
} // namespace nature

/// What one godown move drew on a batch for the batch it made, in the move's branch; all 0 for no move.
struct GodownMove {
    int drawn = 0, made = 0, br_code = 0;
    bool operator==(const GodownMove&) const = default;
    auto operator<=>(const GodownMove&) const = default;
};

/// What a row moved on the batches of one number, expiry and MRP, in the run's unit, with its part of the
/// row's value.
struct BatchShare {
    QString batch, exp_dt; ///< as the row shows them
    Decimal mrp, quantity, amount;
    /// Of a godown move: the move it is part of, which the batch or MRP condition counts only where the
    /// opening counts it.
    GodownMove move = {};
};

/// A row that drew on batches of other numbers or MRPs than the one it names: the row as it was built, and
/// what it moved on the batches of each number, expiry and MRP. A batch or MRP condition shows the row with
/// what it moved on the batches that the condition keeps, as the opening counts each batch's own stock. A
/// godown move's shares are what it brought into the batch it made and, below nothing, what it took out of
/// the batches it drew on: under such a condition it counts what they come to.
struct DrawnApart {
    char nature = ' ';      ///< of the row as built
    bool cancelled = false; ///< of the row as built
    BatchShare named;
    std::vector<BatchShare> shares;
};

/// One movement of stock: a row of the ledger.
struct Movement {
    int item_code = 0;
    QString ledname; ///< the party; the two godowns of a transfer; the item in the party report
    int ledcode = 0;
    QString address, city_name, dlno;
    QDate tdate; ///< null on opening rows
    bool cancelled = false;
    QString src_rec; ///< the document key: "P12", "S40", "R7"; "T" and "J" open nothing; "0" for openings
    QString doc_no;
    QString tran_nat;
    char nature = nature::none;
    int tran_type = 0; ///< 1 receipt, 2 sale, 3 purchase return, 4 sale return, 5 breakage and shortage, 6
    QString batch;
    QString exp_dt; ///< "MM/YYYY", or blank
    Decimal pur_qty, iss_qty, balance;
    QString deal;
    Decimal pur_price, discount, amount;
    bool filter_opening = false; ///< an opening row that the filter made, in view whatever it says
    int p_rec_no = 0;
    bool eff_stock = true;
    Decimal mrp;
    QString engine_no, chasis_no;
    QString item_name, mfg_name, doc_name; ///< types 7 and 8
    Decimal quantity;                      ///< types 7 and 8
    QString name_addr;                     ///< types 7 and 8
    int bill_val = 0;                      ///< a sale's bill number, by which a day's sales stand
    QString disc_scm;
    Decimal scm_per;
    int godown_no = 0;
    QString godown_nm;
    /// None where the row moved the batches it names alone. Few rows have one, and it is not changed once
    /// made, so that copies of a row share it and a row without one stays narrow.
    std::shared_ptr<const DrawnApart> drawn_apart;
    /// Where the row moved one batch that it names in other letters than the batch's own (a line retyped by
    /// another program): the batch's letters, in which a part of a batch is sought, as the opening seeks it.
    QString kept_letters;
    /// A godown move without a row of its own (of goods that came on no listed bill, or, in a branch's run,
    /// into a batch of another branch), which the ledger lists only under a batch or MRP condition that keeps
    /// a batch it moved goods between.
    bool listed_under_batches_only = false;
    /// Goods too few for the three places that a row shows: it stands at 0, and is listed for its worth.
    bool too_few_to_show = false;
    /// Goods brought back of a sale's part that found no batch, which stand beside that part, in no batch.
    bool waits_with_its_sale = false;

    /// The batch number in which a batch condition seeks a part of a batch: that of the batch it moved.
    const QString& batch_sought() const { return kept_letters.isEmpty() ? batch : kept_letters; }
    /// Whether the row moves the running balance.
    bool counts() const {
        return nature != nature::memo && nature != nature::transfer && !cancelled && eff_stock;
    }
    /// Whether the row is listed among the movements that may move it at all.
    bool is_listed_movement() const {
        return nature != nature::memo && nature != nature::transfer && !cancelled;
    }
};

/// Gives `row` the shares of what it moved on each batch it drew on, in the run's unit, where some of them
/// name another batch number or MRP than the row; shares of one number, expiry and MRP are taken together.
/// Where they are all of one batch that the row names in other letters, the row notes the batch's letters.
void share_out(Movement& row, const std::vector<BatchShare>& shares);
/// `exact` goods at the three places that `row` shows them; where too few for them, the row says so.
Decimal to_places(Movement& row, Decimal exact);
/// Whether a row that shows `shown` goods is listed: where it shows some, or where it holds goods too few to
/// show that are worth a paisa or more, which it shows as 0 beside their worth, as the server's sum of them
/// is not nothing. A row of neither quantity nor a paisa of worth is left out. The openings keep to the
/// same rule.
bool is_listed(const Movement& row, Decimal shown);

/// The order of the running balance: undated rows first, then by date, side and bill number. Stable.
void sort_by_date_nature(std::vector<Movement>& rows);
/// A sale's bill number, by which sales stand within a day; 0 for every other row.
int bill_value_of(const Movement& row);

/// The ways in which the quantities of a line are brought into the run's unit.
struct Units {
    QuantityOn choice = QuantityOn::Primary;
    bool per_case = false; ///< a company run and types 7 and 8 count in cases even on "Primary Unit"

    static Units of(const Request& request);
    /// Whether a line's fixed secondary quantity stands in place of its quantity.
    bool reads_case_qnt() const { return choice == QuantityOn::FixedSecondary; }
    /// `primary` in the run's unit, by the line's unit relations.
    Decimal convert(Decimal primary, const QString& casesize, const QString& casesize3) const;
    /// The same by the relation of the run's unit, already read: the third one's on "Third Unit
    /// (Calculated)", else the secondary one's.
    Decimal convert(Decimal primary, const stock::CaseSize& size) const;
    /// The same for quantities that have no fixed secondary figure of their own (shortages, conversions out,
    /// openings): on "Fixed on Secondary Unit" they take the secondary factor.
    Decimal convert_unfixed(Decimal primary, const QString& casesize, const QString& casesize3) const;
};

/// The free units in `taken` of a line whose free and deal are both written: taken × deal ÷ (free + deal).
Decimal get_free(const QString& free, const QString& deal, Decimal taken);
/// The free part of a line of `quantity`: that share when both are written, else `free` as a number.
Decimal free_part(const QString& free, const QString& deal, Decimal quantity);
/// The deal text of a line: `free` alone when `deal` is blank, else "free+deal"; at most 10 characters.
QString deal_calc(const QString& free, const QString& deal);

/// "10%", " 5%", "12.50%": a percentage as the discount column writes it; empty for 0.
QString percent_text(Decimal percent);

/// The finishing steps that every build ends with: the discount texts and the bill numbers.
void finish_rows(std::vector<Movement>& rows);

/// A row of the summary by party and kind (`TSUMM`).
struct PartySummary {
    int no_of_rec = 0;
    int ledcode = 0;
    QString ledname, tran_nat;
    Decimal pur_qty, iss_qty;
};

/// The rows grouped by party and kind, in name order, those of cancelled documents left out.
std::vector<PartySummary> summarise_by_party(const std::vector<Movement>& rows);

} // namespace goods_ledger
