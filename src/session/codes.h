#pragma once

#include "core/decimal.h"

#include <optional>
#include <string>
#include <string_view>

// The stored letters and numbers that more than one folder branches on. A column may also hold letters that
// have no name here.

/// The letters of `opbalnat`, `cr_dr` and an opening bill's `nature`, for the columns that may also be blank.
inline constexpr char debit_side = 'D';
inline constexpr char credit_side = 'C';

/// The side of an account's opening balance (`opbalnat`): 'D' and 'C' name one; any other letter, or none,
/// names no side, and the account opens at nothing, as the trial balance and the running totals count it.
/// Every book and list of accounts reads the opening by this rule.
inline std::optional<char> opening_side(char opbalnat) {
    if (opbalnat == debit_side || opbalnat == credit_side)
        return opbalnat;
    return std::nullopt;
}

/// What an account's opening balance `opbal` on the side `opbalnat` puts on its debit side, by the rule of
/// `opening_side`.
inline Decimal opening_as_debit(Decimal opbal, char opbalnat) {
    const std::optional<char> side = opening_side(opbalnat);
    return !side ? Decimal() : *side == debit_side ? opbal : -opbal;
}

/// The two sides of an account.
enum class DrCr : char { Dr = debit_side, Cr = credit_side };

/// The other side.
constexpr DrCr opposite(DrCr side) { return side == DrCr::Dr ? DrCr::Cr : DrCr::Dr; }

/// How an account is kept (`balmthd`).
namespace balancing {
inline constexpr char balance_only = 'O';
inline constexpr char bill_by_bill = 'B';
/// Marks a card account, which has the code of its bank in `address1`.
inline constexpr char card = 'S';
} // namespace balancing

/// The party codes of customers who have no account.
inline constexpr int cash_customer = -1;
inline constexpr int counter_customer = -2;

/// Whether a party code is one of those.
constexpr bool is_walk_in(int ledcode) { return ledcode == cash_customer || ledcode == counter_customer; }
/// Whether a customer's code names no account: a walk-in customer's, or none at all on a cash bill. The till
/// refunds what such a customer brings back.
constexpr bool has_no_account(int ledcode) { return ledcode == 0 || is_walk_in(ledcode); }

/// The kinds of sale bill (`sale_type`).
enum class SaleType : char {
    Ordinary = ' ',
    Retail = 'R',
    JobCard = 'J',
    Service = 'S', ///< each item names its own income account
    Vehicle = 'V',
    Jewellery = 'W',
    ToSalesman = 'T',
    CashOnCredit = 'C', ///< paid out of cash and debited to the party; no sale
    BreakUp = 'B',      ///< of goods that are not stocked themselves, but as the items of their formula
    Transfer = 'F',
    StockIssue = 'I',
    Replacement = 'P',
};

/// Whether quantities are loose units and not packs.
constexpr bool counts_loose(SaleType type) { return type == SaleType::Retail || type == SaleType::JobCard; }

/// The kinds of purchase (`inv_type`).
enum class PurchaseType : char {
    Ordinary = ' ',
    OpeningStock = 'O',
    Conversion = 'C',
    StockReceipt = 'R', ///< goods that come without a debt
    TakenBack = 'G',    ///< holds the batch that a customer's return made
};

/// The `rec_type` of a batch that a customer's return made.
inline constexpr char taken_back_batch = 'G';
/// The `rec_type` of a batch that a godown transfer made in the godown that it sent goods to.
inline constexpr char transferred_batch = 'T';

/// The kinds of return and note (`salepur`).
enum class ReturnKind : char {
    Purchase = 'P',
    Damage = 'M', ///< broken goods sent back to a company
    InPurchase = 'K',
    Sale = 'S',
    CustomerBreakage = 'C',
    InSale = 'J',
    SelfBreakage = 'G',
    CompanyNote = 'L',
    PartyNote = 'X',
};

/// The carry rows of the year, joined in place of `l_y_stk`: one for each carried batch. Where another
/// program names a batch in several, the first stands for the purchase that first brought it, so that the
/// batch is still one batch wherever it is read.
inline constexpr char first_carry_rows[] =
    "(SELECT * FROM l_y_stk WHERE f_p_rec_no IN (SELECT MIN(f_p_rec_no) FROM l_y_stk GROUP BY t_p_rec_no))";

/// Whether a return is kept on a document that is cancelled: deducted on a sale bill (`salepur` 'J',
/// `with_bill` 'Y') whose `bil_status` is 'X', or booked inside a purchase (`salepur` 'K') whose `inv_stat`
/// is 'X'; `document_status` is that bill's or purchase's mark. Goods returned on a document are part of it,
/// and a cancelled document moves no stock: such a return brings nothing back, sends nothing out and moves
/// no broken stock. A return beside a cancelled bill is a document of its own, and still moves its goods.
constexpr bool is_kept_on_a_cancelled_document(char salepur, char with_bill, char document_status) {
    return document_status == 'X' &&
           ((salepur == static_cast<char>(ReturnKind::InSale) && with_bill == 'Y') ||
            salepur == static_cast<char>(ReturnKind::InPurchase));
}

/// The same as an SQL condition on the return header `header`.
inline std::string is_kept_on_a_cancelled_document(std::string_view header) {
    const std::string h(header);
    return "(" + h + ".salepur = 'J' AND " + h +
           ".with_bill = 'Y' AND EXISTS (SELECT 1 FROM c_order kept WHERE kept.order_no = " + h +
           ".order_no AND kept.bil_status = 'X') OR " + h +
           ".salepur = 'K' AND EXISTS (SELECT 1 FROM purchase kept WHERE kept.pno = " + h +
           ".order_no AND kept.inv_stat = 'X'))";
}

/// An SQL condition on the conversion row `conversion` (`conv_stk`): it takes apart goods that a return kept
/// on a cancelled document, or a return that is cancelled itself, took back (`etype` 'R', `conv_id` naming
/// the return). Those goods never came back, so such a conversion moves nothing: it takes nothing out of the
/// batch of goods taken back, and the batches of its parts bring nothing in.
inline std::string takes_apart_goods_kept_on_a_cancelled_document(std::string_view conversion) {
    const std::string c(conversion);
    return "(" + c + ".etype = 'R' AND EXISTS (SELECT 1 FROM return1 apart WHERE apart.return_no = " + c +
           ".conv_id AND (apart.status = 'X' OR " + is_kept_on_a_cancelled_document("apart") + ")))";
}

/// An SQL condition on the batch `batch` (`purch1`): the conversion that made it (`rec_type` 'J') takes apart
/// goods kept on a cancelled document (`takes_apart_goods_kept_on_a_cancelled_document`), so it brought
/// nothing.
inline std::string made_of_goods_kept_on_a_cancelled_document(std::string_view batch) {
    const std::string b(batch);
    // Read once for all batches, not once a batch: the conversions' parts are not keyed by their batch.
    return "(" + b + ".rec_type = 'J' AND " + b +
           ".p_rec_no IN (SELECT made.p_rec_no FROM conv_stk made WHERE made.nature = 'I' AND " +
           takes_apart_goods_kept_on_a_cancelled_document("made") + "))";
}

/// An SQL condition on the return header `header`: it is kept on or beside a bill that lends cash, or kept
/// on a document that is cancelled (`is_kept_on_a_cancelled_document`). A bill lending cash took no goods
/// out of stock, so its returns bring none back.
inline std::string is_inside_cash_lent_or_cancelled(std::string_view header) {
    const std::string h(header);
    return "(" + h + ".salepur = 'J' AND EXISTS (SELECT 1 FROM c_order lent WHERE lent.order_no = " + h +
           ".order_no AND lent.sale_type = 'C') OR " + is_kept_on_a_cancelled_document(header) + ")";
}

/// Whether a line of a return moves no stock: by its own mark, or outside a sale bill by its header's, which
/// marks every line of the return. A return inside a sale bill has the bill for its header, and only its
/// lines' marks count.
constexpr bool moves_no_stock(char salepur, char header_mark, char line_mark) {
    return line_mark == 'Y' || (salepur != static_cast<char>(ReturnKind::InSale) && header_mark == 'Y');
}

/// The same as an SQL condition on the return header `header` and its line `line`.
inline std::string moves_no_stock(std::string_view header, std::string_view line) {
    const std::string h(header);
    return "(" + std::string(line) + ".not_ef_stk = 'Y' OR " + h + ".salepur <> 'J' AND " + h +
           ".not_ef_stk = 'Y')";
}

/// An SQL condition on the sale line `line`: a correction of stock takes its goods out, on no bill. The same,
/// read beside its header `header` joined on the left: it stands on a bill, or is such a line. Such a line
/// has no day of its own and stands before every document of the year, as a batch that a correction adds
/// stands in the opening.
inline std::string corrects_stock(std::string_view line) {
    return "EXISTS (SELECT 1 FROM stockedit e WHERE e.change_by <= 0 AND e.sp_rec_no = " + std::string(line) +
           ".s_rec_no)";
}
inline std::string is_on_a_bill_or_corrects_stock(std::string_view header, std::string_view line) {
    return "(" + std::string(header) + ".order_no IS NOT NULL OR " + corrects_stock(line) + ")";
}
/// An SQL expression: the branch of the batch whose key is `p_rec_no`, where its goods came in, as the stock
/// statement counts its receipt: a conversion's made part on the conversion's branch, a batch of a purchase
/// (or moved from one, or of goods taken back) on its header's (another program may move a header alone, and
/// a batch of goods taken back names no branch of its own), carried goods moved between godowns on the
/// move's; else, and where that row is gone, the branch its own line names. A correction of stock on a line
/// of no bill stands on the branch of the batch it drew on.
inline std::string branch_of_batch(std::string_view p_rec_no) {
    return "(SELECT CASE WHEN cb.rec_type = 'J' THEN COALESCE((SELECT cv.br_code FROM conv_stk cv WHERE "
           "cv.nature = 'I' AND cv.p_rec_no = cb.p_rec_no LIMIT 1), cb.br_code) WHEN cb.pno <> 0 THEN "
           "COALESCE((SELECT h.br_code FROM purchase h WHERE h.pno = cb.pno), cb.br_code) WHEN cb.rec_type = "
           "'T' THEN COALESCE((SELECT gt.br_code FROM gud_tran gt WHERE gt.n_p_rec_no = cb.p_rec_no LIMIT 1), "
           "cb.br_code) ELSE cb.br_code END FROM purch1 cb WHERE cb.p_rec_no = " +
           std::string(p_rec_no) + ")";
}
/// The same as `corrects_stock`, put so that the server finds such lines from the corrections, which are few.
inline std::string is_among_the_lines_that_correct_stock(std::string_view line) {
    return std::string(line) + ".s_rec_no IN (SELECT e.sp_rec_no FROM stockedit e WHERE e.change_by <= 0)";
}

/// An SQL condition on the return line `line`: the sale line that it names is one of this year's. The line
/// keeps the code of its sale's year; a code of 0 names no other year, so it is this year's, as the return
/// window reads it. Takes the year's code as its one value.
inline std::string names_this_years_sale(std::string_view line) {
    return "(" + std::string(line) + ".ccode IN (0, ?))";
}
/// An SQL condition on the return line `line`: the sale line that it names holds the line's item, so that its
/// goods, without a batch of their own, come back into that sale line's batches. A line that names a sale
/// line of another item brings nothing back.
inline std::string names_a_sale_of_its_item(std::string_view line) {
    const std::string named(line);
    return "EXISTS (SELECT 1 FROM c_order1 sold WHERE sold.s_rec_no = " + named +
           ".sp_rec_no AND sold.item_code = " + named + ".item_code)";
}

/// An SQL expression on the return header `header` and its line `line`: the units that one of the line's
/// `QUANTITY` stands for, its case size where it counts cases, as `units_per_returned` reads it; 1 on a
/// retail return, which counts loose units.
inline std::string units_per_returned(std::string_view header, std::string_view line) {
    const std::string l(line);
    const std::string size = "ROUND(leading_number(" + l + ".casesize), 3)";
    return "IF(" + std::string(header) + ".retail <> 'Y' AND " + l + ".qnt_unit = 'C' AND " + size +
           " > 0, " + size + ", 1)";
}

/// The same of a line's code, given the year's.
constexpr bool names_this_years_sale(int line_ccode, int year_ccode) {
    return line_ccode == 0 || line_ccode == year_ccode;
}

/// Whether it is a credit or debit note rather than a return of goods.
constexpr bool is_note(ReturnKind kind) {
    return kind == ReturnKind::CompanyNote || kind == ReturnKind::PartyNote;
}

/// Whether it sends goods back to a supplier, on a document of its own.
constexpr bool goes_to_supplier(ReturnKind kind) {
    return kind == ReturnKind::Purchase || kind == ReturnKind::Damage;
}

/// Whether it takes goods back from a customer, on a document of its own.
constexpr bool comes_from_customer(ReturnKind kind) {
    return kind == ReturnKind::Sale || kind == ReturnKind::CustomerBreakage;
}

/// Which way a draft goes (`dd_nature`).
enum class DraftNature : char { Payment = 'O', Receipt = 'I' };

/// What VAT is charged on (`vat_on`): the printed retail price, or the rate.
inline constexpr char on_mrp = 'M';
inline constexpr char on_rate = 'R';

/// Whether a one-letter code is among `letters`.
constexpr bool is_any_of(char code, std::string_view letters) {
    return letters.find(code) != std::string_view::npos;
}
