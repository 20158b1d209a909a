/*
 * Keeps a set of books for samples: it opens accounts, items and tax slabs as plain rows, and
 * writes, cancels and deletes documents over them. The master methods go through insert, and most
 * of them lay the caller's columns over defaults. The document methods fill a Document and hand it
 * to an entry; save then gives it to a Writer, which picks the routine by kind. The Saved that
 * comes back holds the key and lines by which cancel and remove find the document again. Saving,
 * cancelling and removing each run inside the store's atomically, because one document touches
 * splits, draws and batches in several steps that must follow in order.
 */
#include "samples/books.h"

#include "db/groups.h"
#include "posting/adjustment/adjustment.h"
#include "samples/writer.h"
#include "stock/rebuild/allocation.h"

#include <algorithm>
#include <stdexcept>

namespace samples {
namespace {

// Where an account group stands in the tree, copied onto each account opened in it. The initial
// depth of 0 is what an account gets when its group has no row.
struct GroupPlace {
    QString org_group;
    int depth = 0;
};
DB_ROW(GroupPlace, org_group, depth)

Fields party_columns(const Fields& columns) {
    // The GSTIN decides the type only as a default: with none given the type is U, otherwise G.
    // The caller's columns go on last, so an explicit gstn_type still counts.
    return Fields{{"balmthd", 'B'}, {"gstn_type", columns.text("gstin").isEmpty() ? 'U' : 'G'}}.set_all(
        columns);
}

Fields product_columns(const QString& name, char grp_prod) {
    return {{"item_name", name},
            {"item_w_spc", name.toUpper().remove(' ')},
            {"grp_prod", grp_prod},
            {"hidden", 'N'}};
}

/// Moves an account's opening balance by a debit, or when negative by a credit.
void move_opening(db::Connection& db, int account, Decimal amount) {
    // The sum is done on one signed figure, debit positive and credit negative. An opening of 100
    // C moved by 30 becomes 30 - 100 = -70.
    amount += db.value<Decimal>("SELECT IF(opbalnat = 'D', opbal, -opbal) FROM led_dbf WHERE ledcode = ?",
                                {account});
    // The signed figure is split again into an amount without sign and its side, so -70 is stored
    // as 70 C. A balance of exactly zero is stored as a debit.
    db.update("led_dbf", {{"opbal", amount.abs()}, {"opbalnat", amount < 0 ? 'C' : 'D'}}, "ledcode = ?",
              {account});
}

// The returns and breakages share the default branch, so a new kind without a case of its own
// would be written as a goods return.
Saved write(Writer& writer, Kind kind) {
    switch (kind) {
    case Kind::Sale: return writer.sale();
    case Kind::Purchase: return writer.purchase();
    case Kind::OpeningStock: return writer.opening_stock();
    case Kind::CompanyNote:
    case Kind::PartyNote: return writer.note();
    case Kind::Payment:
    case Kind::Receipt: return writer.draft();
    case Kind::Voucher: return writer.voucher();
    case Kind::Transfer: return writer.transfer();
    case Kind::Conversion: return writer.conversion();
    default: return writer.goods_return();
    }
}

/// Turns what other documents had set against these open items into advances; a purchase's comes off it.
void release_splits(db::Connection& db, char sorc_type, const std::vector<int>& items) {
    posting::release_splits_against(db, posting::ItemKind{sorc_type}, items);
}

/// Undoes what voucher lines about to go set against items, and turns what was set against them into
/// advances.
void let_voucher_lines_go(Store& store, const std::vector<int>& lines) {
    // A voucher line can stand on both sides of a settlement, so what it set against items is
    // undone line by line, and what others set against it is released for all the lines at once.
    // The line rows must still be there for both.
    for (const int line : lines)
        undo_splits(store, 'V', line);
    release_splits(store.db(), 'V', lines);
}

// Settlements are let go before the rows are deleted, since afterwards no line would be left to
// settle them by.
void remove_voucher_lines(Store& store, const std::vector<int>& lines) {
    let_voucher_lines_go(store, lines);
    store.db().exec("DELETE FROM vouchar WHERE v_rec_no IN (?)", {db::list(lines)});
}

/// The lines of the vouchers that a purchase's delete takes with it: those that it made, and those of its
/// reverse-charge entries. The server lets no purchase be written while one is being deleted, so what was set
/// against them is released before.
std::vector<int> lines_going_with_purchase(db::Connection& db, int pno) {
    // AND binds tighter than OR here, so there are two separate groups. Lines marked P count if
    // they carry the purchase's own voucher number or the vno1 of its first reverse-charge entry
    // by idrc. Lines marked R count under the vno of any of its reverse-charge entries, or under a
    // vno1 that is not 0.
    return db.all<int>(
        "SELECT v.v_rec_no FROM vouchar v JOIN purchase p ON p.pno = ? WHERE v.from_other = 'P' AND (v.vno = p.vno "
        "OR v.vno = (SELECT e.vno1 FROM rev_charge e WHERE e.pno = p.pno ORDER BY e.idrc LIMIT 1)) "
        "OR v.from_other = 'R' AND v.vno IN (SELECT e.vno FROM rev_charge e WHERE e.pno = p.pno UNION "
        "SELECT e.vno1 FROM rev_charge e WHERE e.pno = p.pno AND e.vno1 <> 0) ORDER BY v.v_rec_no",
        {pno});
}

// The order is the same for the kinds that settle: returns kept inside the bill go first, then the
// document's own splits, then what others set against it, and its row last. Opening stock,
// transfers and conversions are deleted by their line numbers instead of the key.
void remove_document(Store& store, const Saved& document) {
    db::Connection& db = store.db();
    const int key = document.key;
    switch (document.kind) {
    case Kind::Sale:
        remove_returns_inside(store, 'J', key, false);
        release_splits(db, 'S', {key});
        db.exec("DELETE FROM c_order WHERE order_no = ?", {key});
        break;
    case Kind::Purchase:
        remove_returns_inside(store, 'K', key, false);
        // A purchase can set amounts against items as well as be settled by others, so both
        // directions are cleared here, where a sale needs only the release.
        undo_splits(store, 'P', key);
        release_splits(db, 'P', {key});
        let_voucher_lines_go(store, lines_going_with_purchase(db, key));
        db.exec("DELETE FROM purchase WHERE pno = ?", {key});
        break;
    case Kind::OpeningStock:
        // The transfers are dealt with while the batch rows that they drew on still exist.
        send_transfers_nowhere(db, document.lines);
        db.exec("DELETE FROM purch1 WHERE p_rec_no IN (?)", {db::list(document.lines)});
        break;
    case Kind::Payment:
    case Kind::Receipt:
        undo_splits(store, 'D', key);
        db.exec("DELETE FROM draft WHERE d_rec_no = ?", {key});
        break;
    case Kind::Voucher: remove_voucher_lines(store, document.lines); break;
    // The key of a single voucher line is the line's own number, so it goes in as a list of one; a
    // whole voucher brings the numbers in its lines.
    case Kind::VoucherLine: remove_voucher_lines(store, {key}); break;
    case Kind::Transfer:
        db.exec("DELETE FROM gud_tran WHERE t_rec_no IN (?)", {db::list(document.lines)});
        break;
    case Kind::Conversion:
        db.exec("DELETE FROM conv_stk WHERE c_rec_no IN (?)", {db::list(document.lines)});
        break;
    case Kind::OpeningBill:
    case Kind::OpeningBalance:
        throw std::logic_error("An opening is changed in the account master, not deleted");
    default:
        // The triggers take its broken goods out of the broken stock.
        undo_splits(store, 'R', key);
        release_splits(db, 'R', {key});
        db.exec("DELETE FROM return1 WHERE return_no = ?", {key});
    }
}

/// A draw on a batch, with what its line takes goods by.
struct MovedDraw {
    // The row of c_order3 itself, by which the old draw is deleted before it is made again.
    int auto_id = 0;
    // Says which table s_rec_no points into: S for c_order1, R for return2, T for gud_tran. The
    // number alone does not identify a line.
    char rec_type = 'S';
    int s_rec_no = 0;
    int item_code = 0;
    Decimal quantity;
    bool loose = false; ///< in loose units
    QString batch;      ///< the number that the line asks for
    int box = 1;        ///< the loose units of a pack of the line
};
// The names stand in the same order as the columns selected in draws_on_purchase; change the two
// together.
DB_ROW(MovedDraw, auto_id, rec_type, s_rec_no, item_code, quantity, loose, batch, box)

/// The draws on a purchase's batches, by the lines that made them.
std::vector<MovedDraw> draws_on_purchase(db::Connection& db, int pno) {
    // The type of each draw chooses the table that its line is looked up in. A sale line is loose
    // when its bill is of type R or J, a return line when its bill is marked retail, and other
    // lines are not. A missing box size becomes 1 through COALESCE and a stored 0 becomes 1
    // through GREATEST. The rows come in the order of auto_id, so earlier draws get the first
    // choice of the remaining batches.
    return db.all<MovedDraw>(
        "SELECT d.auto_id, d.rec_type, d.s_rec_no, p.item_code, d.quantity, CASE d.rec_type "
        " WHEN 'S' THEN (SELECT o.sale_type IN ('R', 'J') FROM c_order1 l JOIN c_order o USING (order_no) "
        "  WHERE l.s_rec_no = d.s_rec_no) "
        " WHEN 'R' THEN (SELECT r.retail = 'Y' FROM return2 l JOIN return1 r USING (return_no) "
        "  WHERE l.rt_rec_no = d.s_rec_no) ELSE FALSE END AS loose, CASE d.rec_type "
        " WHEN 'S' THEN (SELECT batch FROM c_order1 WHERE s_rec_no = d.s_rec_no) "
        " WHEN 'R' THEN (SELECT batch FROM return2 WHERE rt_rec_no = d.s_rec_no) "
        " WHEN 'T' THEN (SELECT batch FROM gud_tran WHERE t_rec_no = d.s_rec_no) ELSE '' END AS batch, "
        "GREATEST(COALESCE(CASE d.rec_type "
        " WHEN 'S' THEN (SELECT boxsize FROM c_order1 WHERE s_rec_no = d.s_rec_no) "
        " WHEN 'R' THEN (SELECT boxsize FROM return2 WHERE rt_rec_no = d.s_rec_no) END, 1), 1) AS box "
        "FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no WHERE p.pno = ? ORDER BY d.auto_id",
        {pno});
}

/// Draws the goods that a draw took from a cancelled purchase on the batches still in stock, as the stock
/// correction draws them again: those of the line's number first, then the oldest; what none has waits on
/// no batch.
void draw_again(Store& store, const MovedDraw& moved, const std::vector<int>& cancelled) {
    // The old row goes before the batches are read, so the line does not hold its goods twice. The
    // batches are read anew for each moved draw, not once for the whole purchase.
    store.db().exec("DELETE FROM c_order3 WHERE auto_id = ?", {moved.auto_id});
    std::vector<Batch> batches = store.batches_in_stock(moved.item_code);
    std::erase_if(batches,
                  [&](const Batch& batch) { return std::ranges::count(cancelled, batch.p_rec_no) > 0; });
    // A transfer never draws on the batch that it made.
    if (moved.rec_type == 'T') {
        // Gives 0 when the transfer line has no batch of its own making; 0 also stands for no
        // batch in the draws below, so nothing is then struck off.
        const int made = store.db().value<int>(
            "SELECT COALESCE(MAX(n_p_rec_no), 0) FROM gud_tran WHERE t_rec_no = ?", {moved.s_rec_no});
        std::erase_if(batches, [&](const Batch& batch) { return batch.p_rec_no == made; });
    }
    // The partition must be stable: within the batches of the wanted number, and within the rest,
    // the order that batches_in_stock gave is kept.
    std::ranges::stable_partition(batches, [&](const Batch& batch) { return batch.batch == moved.batch; });
    // Each batch gives what the stock correction would let it give the line, as a line's first draws do.
    stock::OutgoingLine line;
    line.retail = moved.loose;
    line.boxsize = moved.box;
    Decimal wanted = moved.quantity;
    for (const Batch& batch : batches) {
        stock::OpenBatch open;
        // A batch without a usable box size counts as packs of one, as the line's own box size
        // does in the query above.
        open.boxsize = std::max(batch.boxsize, 1);
        open.stock = batch.stock;
        open.stock1 = batch.stock1;
        // Each batch gives the smaller of what is still wanted and what it may give. With 10
        // wanted and batches that allow 6 and 3, the draws are 6 and 3, and 1 is left over. Once
        // nothing is wanted, taken is 0 and the remaining batches are passed by.
        const Decimal taken = std::min(wanted, stock::can_draw(open, line));
        if (taken <= 0)
            continue;
        store.draw({moved.rec_type, moved.s_rec_no, batch.p_rec_no, taken});
        wanted -= taken;
    }
    // What is left is still recorded, on batch 0, so that the draws of the line add up to the
    // quantity moved.
    if (wanted > 0)
        store.draw({moved.rec_type, moved.s_rec_no, 0, wanted});
}

// Marks the document as cancelled and keeps its rows, unlike remove_document. undo_settlements
// decides only whether the document's own splits are taken back; a purchase's goods are drawn
// again either way, and a sale is just marked.
void cancel_document(Store& store, const Saved& document, bool undo_settlements) {
    db::Connection& db = store.db();
    const int key = document.key;
    // Checked before anything is written, because the default branch below would otherwise treat
    // any other kind as a return.
    if (!can_be_cancelled(document.kind))
        throw std::logic_error("This kind of document cannot be cancelled");
    switch (document.kind) {
    case Kind::Sale: db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {key}); break;
    case Kind::Purchase:
        // A cancelled purchase sets nothing against the supplier's items, as a cancelled payment does not.
        {
            if (undo_settlements)
                undo_splits(store, 'P', key);
            // What was drawn on its batches was never there, so it is drawn again on the batches that are,
            // before the mark, which then finds nothing left for the stock correction. The batches that
            // transfers made of its goods in other godowns hold only what the transfers moved, which goes
            // back where it came from.
            send_transfers_nowhere(
                db, db.all<int>(
                        "SELECT p_rec_no FROM purch1 WHERE pno = ? AND rec_type = 'T' AND not_ef_stk <> 'Y'",
                        {key}));
            // These batches are not yet marked when the goods are drawn again, so they may still
            // show stock. The list keeps draw_again from choosing one that is about to be emptied.
            const std::vector<int> cancelled = db.all<int>(
                "SELECT p_rec_no FROM purch1 WHERE pno = ? AND rec_type NOT IN ('O', 'G')", {key});
            // The draws are fetched in full before the first pass, so the rows that draw_again
            // adds are not themselves moved.
            for (const MovedDraw& moved : draws_on_purchase(db, key))
                draw_again(store, moved, cancelled);
            // The server empties its batches at the mark; the twins follow.
            db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {key});
            // The mark has to come after the redraw, and it goes on the bills and their batches in
            // both the main tables and the b tables.
            db.exec("UPDATE bpurchase SET inv_stat = 'X' WHERE pno = ?", {key});
            db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE pno = ? AND not_ef_stk <> 'Y'", {key});
            db.exec("UPDATE bpurch1 SET not_ef_stk = 'Y' WHERE pno = ?", {key});
            break;
        }
    case Kind::Payment:
    case Kind::Receipt:
        // Without this step the splits stay in place and only the status changes, which is what
        // cancel_by_its_mark asks for.
        if (undo_settlements)
            undo_splits(store, 'D', key);
        db.exec("UPDATE draft SET dd_status = 'X' WHERE d_rec_no = ?", {key});
        break;
    default:
        // The triggers give back what the lines drew and take the broken goods out of the broken stock.
        if (undo_settlements)
            undo_splits(store, 'R', key);
        db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {key});
    }
}

} // namespace

// store_ refers to the object that own_store_ holds, so own_store_ must be declared before it in
// the class: members are initialised in order of declaration, not in the order written here.
Books::Books(db::Connection& db) : own_store_(std::make_unique<Store>(db)), store_(*own_store_) {}

// Works on the caller's store and owns nothing; that store must outlive these books.
Books::Books(Store& store) : store_(store) {}

// Defaulted here, where Store is a complete type, as the unique_ptr needs in order to destroy it.
Books::~Books() = default;

int Books::customer(const QString& name, const Fields& columns) {
    return account(name, db::group::customers, party_columns(columns));
}

int Books::supplier(const QString& name, const Fields& columns) {
    return account(name, db::group::suppliers, party_columns(columns));
}

// Every kind of account comes through here. The group's row gives the account its place in the
// tree; if the group is unknown, the group itself serves as its org_group at depth 0. The caller's
// columns are applied last, over the defaults.
int Books::account(const QString& name, const QString& group, const Fields& columns) {
    const GroupPlace place =
        store_.db()
            .first<GroupPlace>("SELECT org_group, depth FROM t_group WHERE group_code = ?", {group})
            .value_or(GroupPlace{group});
    return insert("led_dbf", Fields{{"ledname", name},
                                    {"tallyname", name},
                                    {"group_code", group},
                                    {"org_group", place.org_group},
                                    {"depth", place.depth},
                                    {"opbalnat", 'D'},
                                    {"hidden", 'N'}}
                                 .set_all(columns));
}

int Books::bank(const QString& name, const Fields& columns) {
    return account(name, db::group::bank, columns);
}

int Books::expense(const QString& name, const Fields& columns) {
    return account(name, db::group::indirect_expenses, columns);
}

// Saves four documents around one item and returns only the first sale. One purchase is cancelled,
// with freight 45 and cartage 20, and one stands, with 15 and 75. So the purchases that stand
// carry freight 15, not 60, and cartage 75, not 95. Only the cartage lines have the not_ef_vl
// mark.
Saved Books::charges_beside_and_tcs(int customer, int supplier, int freight, int cartage) {
    const Fields beside{{"not_ef_vl", 'Y'}};
    const Saved bill =
        sale(customer, "2025-04-20").line("Zinc", 1, 1000, Gst{12}).charge(freight, 40).tcs("1.10").save();
    cancel(purchase(supplier, "2025-07-15")
               .line("Zinc", 10, 100)
               .charge(freight, 45)
               .charge(cartage, 20, {}, beside)
               .save());
    purchase(supplier, "2025-08-10")
        .line("Zinc", 10, 100)
        .charge(freight, 15)
        .charge(cartage, 75, {}, beside)
        .save();
    sale(-1, "2025-08-20").line("Zinc", 1, 500, Gst{12}).tcs("0.56").in_cash().save();
    return bill;
}

// Each of the two places, inside the state and outside, gets a row for 5 and one for 12.5 percent,
// and two more with on_mrp: four rows in all, or eight. Sales and purchase accounts are opened
// anew for each row. The account returned is the tax account that both 5 percent rows share.
int Books::vat_slabs(bool on_mrp) {
    const int vat5 = expense("VAT 5%");
    for (const char outside : {' ', 'Y'}) {
        const QString place = outside == 'Y' ? " OUTSIDE" : "";
        insert("tax_slab", {{"tax_per", 5},
                            {"tax_on", 'R'},
                            {"out_state", outside},
                            {"sout_state", outside},
                            {"tax_ac", vat5},
                            {"sale_ac", expense("SALES VAT 5%" + place)},
                            {"purchase_ac", expense("PURCHASE VAT 5%" + place)}});
        // This row names no tax account, unlike the 5 percent row, so the account returned does
        // not cover this rate.
        insert("tax_slab", {{"tax_per", "12.5"},
                            {"tax_on", 'R'},
                            {"out_state", outside},
                            {"sout_state", outside},
                            {"sale_ac", expense("SALES VAT 12.5%" + place)},
                            {"purchase_ac", expense("PURCHASE VAT 12.5%" + place)}});
        // Goods taxed on their printed retail price have rows of their own, whose accounts take the VAT
        // with the goods.
        if (on_mrp)
            for (const char* rate : {"5", "12.5"})
                insert("tax_slab",
                       {{"tax_per", rate},
                        {"tax_on", 'M'},
                        {"out_state", outside},
                        {"sout_state", outside},
                        {"sale_ac", expense(QString("SALES ON MRP %1%").arg(rate) + place)},
                        {"purchase_ac", expense(QString("PURCHASE ON MRP %1%").arg(rate) + place)}});
    }
    return vat5;
}

// A card is an account in the bank group whose address1 holds the code of the bank behind it, as
// text. A bank of 0 leaves that column without a value.
int Books::card(const QString& name, int bank) {
    return account(name, db::group::bank,
                   {{"balmthd", 'S'}, {"address1", bank != 0 ? QString::number(bank) : QString()}});
}

int Books::salesman(const QString& name, const Fields& columns) {
    return account(name, db::group::salesmen, columns);
}

int Books::city(const QString& name, const Fields& columns) {
    return insert("city",
                  Fields{{"city_name", name}, {"city_type", "City"}, {"out_state", 'N'}}.set_all(columns));
}

// Companies and items live in the same table and are told apart by grp_prod, G here and P for an
// item; item_code relies on this to leave companies out.
int Books::company(const QString& name, const Fields& columns) {
    return insert("product1", product_columns(name, 'G').set_all(columns));
}

// The usual columns describe an item that keeps stock by batch and expiry in packs of one. The
// caller's columns come after them, so a test can change just one.
int Books::item(const QString& name, const Fields& columns) {
    const Fields usual{{"boxsize", 1}, {"stock", 'Y'}, {"batch", 'Y'}, {"expiry", 'Y'}, {"exp_type", 'M'}};
    return insert("product1", product_columns(name, 'P').set_all(usual).set_all(columns));
}

int Books::godown(const QString& name) {
    return insert("godown", {{"godown_nm", name.toUpper()}, {"alow_sale", 'Y'}});
}

int Books::insert(const std::string& table, const Fields& columns) {
    return store_.db().insert(table, columns.columns());
}

// Writes the split row directly, without a Writer. The v columns name the return that gives the
// amount and the sorc columns the sale that it is set against.
void Books::set_return_against_sale(int return_no, int sale, Number amount) {
    insert("rct_det", {{"vrec_type", "R"},
                       {"v_rec_no", return_no},
                       {"sorc_type", "S"},
                       {"sorc_rec", sale},
                       {"amount", amount}});
}

// Takes the serial out of stock and adds a second row as the marker of the line that took it. In
// that row p_rec_no holds the number of the serial's row, not of a batch.
void Books::take_serial(int serial, char kind, int line, const QString& note) {
    store_.db().update("purch2", {{"stock", 'N'}}, "pp_rec_no = ?", {serial});
    QString marker = QString("*$%1").arg(line);
    if (!note.isEmpty())
        marker = marker.leftJustified(8) + note;
    insert("purch2", {{"ent_type", kind}, {"p_rec_no", serial}, {"serial_no", marker}, {"stock", 'N'}});
}

// Builds by hand what a stock correction leaves: a sale line under order 0, which belongs to no
// bill, its draw on the batch, and a stockedit row. Taking out 3 gives a line and a draw of 3 and
// a change_by of -3. Returns the number of the line.
int Books::take_out_by_correction(int batch, Number quantity, const Fields& line) {
    db::Connection& db = store_.db();
    const int corrected = db.insert("c_order1", {{"order_no", 0}});
    const Decimal taken = quantity;
    // The quantity is set after the caller's columns, so the line always agrees with the draw
    // below.
    db.update("c_order1", Fields(line).set("quantity", taken).columns(), "s_rec_no = ?", {corrected});
    db.insert("c_order3",
              {{"rec_type", 'S'}, {"s_rec_no", corrected}, {"p_rec_no", batch}, {"quantity", taken}});
    db.insert("stockedit", {{"change_by", -taken}, {"sp_rec_no", corrected}});
    return corrected;
}

// An item can be named before it exists: a name that is not found is opened with the usual
// columns. If several items share the name, the lowest code is taken. An empty name means that the
// reference already carries the code.
int Books::item_code(const ItemRef& wanted) {
    if (wanted.name.isEmpty())
        return wanted.code;
    const int code = store_.db().value<int>(
        "SELECT item_code FROM product1 WHERE item_name = ? AND grp_prod <> 'G' ORDER BY item_code",
        {wanted.name});
    return code != 0 ? code : item(wanted.name);
}

int Books::control_account(const std::string& column) { return store_.control_account(column); }

// Clearing the balance first makes this a replacement, where move_opening alone would add to what
// is there. The total has no sign, so the side can be read only from the account.
Saved Books::opening_balance(int account, Number amount) {
    store_.db().exec("UPDATE led_dbf SET opbal = 0 WHERE ledcode = ?", {account});
    move_opening(account, amount);
    return {.kind = Kind::OpeningBalance, .key = account, .total = amount.abs()};
}

// The bill also moves the party's opening balance, which keeps the two in step. Bills of 100 and
// -40 on an account at zero leave an opening of 60 D, with one row of 100 D and one of 40 C. The
// due date is the bill date plus the party's credit days, unless the caller gives another.
Saved Books::opening_bill(int party, const QString& number, Day date, Number amount, const Fields& columns) {
    move_opening(party, amount);
    Fields row{{"ledcode", party},       {"bill_no", number},
               {"inv_date", date},       {"due_date", date.addDays(store_.party(party).cr_days)},
               {"amount", amount.abs()}, {"nature", amount < 0 ? 'C' : 'D'}};
    return {.kind = Kind::OpeningBill, .key = insert("op_date", row.set_all(columns)), .total = amount.abs()};
}

// The qualified name is needed: inside the class, the plain name would find this method and not
// the function above.
void Books::move_opening(int account, Number amount) { samples::move_opening(store_.db(), account, amount); }

Entry Books::opening_stock() { return entry({.kind = Kind::OpeningStock}); }

Entry Books::sale(int party, Day date) { return entry({Kind::Sale, party, date}); }

Entry Books::purchase(int supplier, Day date) { return entry({Kind::Purchase, supplier, date}); }

Entry Books::sale_return(int party, Day date) { return entry({Kind::SaleReturn, party, date}); }

Entry Books::customer_breakage(int party, Day date) { return entry({Kind::CustomerBreakage, party, date}); }

// The field other carries the key of the sale that the return belongs to. Its meaning goes with
// the kind: a transfer puts the receiving godown there, and a note the document it is against.
Entry Books::return_beside(const Saved& sale, int party, Day date) {
    return entry({.kind = Kind::ReturnInSale, .party = party, .date = date, .other = sale.key});
}

Entry Books::purchase_return(int supplier, Day date) { return entry({Kind::PurchaseReturn, supplier, date}); }

Entry Books::damage_return(int supplier, Day date) { return entry({Kind::DamageReturn, supplier, date}); }

Entry Books::self_breakage(Day date) { return entry({.kind = Kind::SelfBreakage, .date = date}); }

Entry Books::transfer(int to_godown, Day date) {
    return entry({.kind = Kind::Transfer, .date = date, .other = to_godown});
}

Entry Books::conversion(Day date) { return entry({.kind = Kind::Conversion, .date = date}); }

Entry Books::note(Kind kind, bool credit, int party, Day date, int against) {
    return entry({.kind = kind, .party = party, .date = date, .credit_note = credit, .other = against});
}

// The four note methods differ in two things: from a supplier gives a CompanyNote and to a party a
// PartyNote, while the flag tells credit from debit.
Entry Books::credit_note_from(int supplier, Day date, int against) {
    return note(Kind::CompanyNote, true, supplier, date, against);
}

Entry Books::debit_note_from(int supplier, Day date, int against) {
    return note(Kind::CompanyNote, false, supplier, date, against);
}

Entry Books::credit_note_to(int party, Day date, int against) {
    return note(Kind::PartyNote, true, party, date, against);
}

Entry Books::debit_note_to(int party, Day date, int against) {
    return note(Kind::PartyNote, false, party, date, against);
}

Entry Books::payment(int party, Day date, Number amount) {
    return entry({.kind = Kind::Payment, .party = party, .date = date, .amount = amount});
}

Entry Books::receipt(int party, Day date, Number amount) {
    return entry({.kind = Kind::Receipt, .party = party, .date = date, .amount = amount});
}

Entry Books::voucher(Day date, Nature nature) {
    return entry({.kind = Kind::Voucher, .date = date, .nature = nature});
}

// With old the Writer gets the document as it was saved before; null means a new one. The result
// is declared outside the lambda so that it outlives the block, and if the writing throws, nothing
// is returned.
Saved Books::save(const Document& document, const Saved* old) {
    Saved saved;
    store_.atomically([&] {
        Writer writer(store_, document, old);
        saved = write(writer, document.kind);
    });
    return saved;
}

// Builds a Writer only to work out the total of a return, so it needs no atomically and no earlier
// document.
Decimal Books::total_of(const Document& document) { return Writer(store_, document, nullptr).return_total(); }

// Takes back the document's own settlements along with the cancelling, for the kinds that have
// them.
void Books::cancel(const Saved& document) {
    store_.atomically([&] { cancel_document(store_, document, true); });
}

// Leaves the document's splits as they were, so its amounts remain set against items after the
// mark.
void Books::cancel_by_its_mark(const Saved& document) {
    store_.atomically([&] { cancel_document(store_, document, false); });
}

void Books::remove(const Saved& document) {
    store_.atomically([&] { remove_document(store_, document); });
}

} // namespace samples
