#include "admin/carry.h"
#include "core/text.h"
#include "db/bulk_insert.h"
#include "db/row_copy.h"
#include "db/rows/bpurch1.h"
#include "db/rows/l_y_file.h"
#include "db/rows/l_y_stk.h"
#include "db/rows/purch1.h"
#include "db/rows/purch2.h"
#include "db/transaction.h"
#include "stock/rebuild/allocation.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stock/valuation/line_terms.h"

#include <algorithm>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace admin {

namespace {

struct PurchaseTerms {
    int pno = 0;
    QString invno;
    QDate invsedt, invrcvdt;
    int ledcode = 0;
    Decimal cash_dis;
    char is_gst = ' ';
    char vat_on = ' ';
};
DB_ROW(PurchaseTerms, pno, invno, invsedt, invrcvdt, ledcode, cash_dis, is_gst, vat_on)

/// The columns of an opening line that come from the batch's line as they stand. The batch stays in its
/// branch, whose stock it is.
const std::vector<std::string> kept_of_line = {
    "batch",      "flat_rate",  "wh_sl_rate", "sale_pri_2", "bst",        "cst",
    "gst",        "mrp",        "calcode",    "exp_dt",     "godown_no",  "locked",
    "mfg_code",   "adjustment", "boxsize",    "tax_o_free", "incl_tax",   "case_rate",
    "casesize",   "casesize3",  "case_qnt",   "tax_in_rt",  "margin_per", "in_transit",
    "not_ef_stk", "exc_rate",   "net_rate",   "barcode",    "item_descr", "br_code"};

/// The same for its side B copy.
const std::vector<std::string> kept_of_side_b = {
    "batch",     "wh_sl_rate", "sale_pri_2", "bst",       "cst",        "gst",       "exc_rate",
    "mrp",       "calcode",    "godown_no",  "exp_dt",    "mfg_code",   "boxsize",   "tax_o_free",
    "locked",    "adjustment", "incl_tax",   "case_rate", "casesize",   "casesize3", "case_qnt",
    "tax_in_rt", "flat_rate",  "not_ef_stk", "barcode",   "item_descr", "net_rate",  "br_code"};

/// Some columns of a record, in their order.
template <db::Record Row>
class Columns {
public:
    explicit Columns(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            for (const db::Field& field : Row::layout().fields)
                if (field.name == name)
                    fields_.push_back(&field);
    }

    /// Appends the values of these columns of `row`.
    void add_values(const Row& row, db::Values& values) const {
        for (const db::Field* field : fields_)
            values.push_back(db::stored_value(*field, &row));
    }

private:
    std::vector<const db::Field*> fields_;
};

/// Whether two values to be stored are the same, a number being the same whether given whole or not.
bool same_value(const db::Value& a, const db::Value& b) {
    using Kind = db::Value::Kind;
    const auto number = [](const db::Value& value) -> std::optional<Decimal> {
        if (value.kind() == Kind::Integer)
            return Decimal(value.integer());
        if (value.kind() == Kind::Number)
            return Decimal::parse(value.bytes());
        return std::nullopt;
    };
    const auto first = number(a);
    const auto second = number(b);
    if (first && second)
        return *first == *second;
    return a == b;
}

bool same_values(const db::Values& a, const db::Values& b) { return std::ranges::equal(a, b, same_value); }

/// "a = VALUES(a), ..." for the columns that an insert of a row that exists writes over.
std::string written_over(const std::vector<std::string>& columns) {
    std::string tail = "ON DUPLICATE KEY UPDATE ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        tail += (i ? ", " : "") + db::quoted(columns[i]) + " = VALUES(" + db::quoted(columns[i]) + ")";
    return tail;
}

/// What the receiving year has drawn from a line: what it received less what is left.
struct Drawn {
    Decimal packs;
    Decimal units;
};

Drawn drawn_from(const rows::Purch1& line) {
    const Decimal box(std::max(line.boxsize, 1));
    const Decimal free = line.deal.isEmpty() ? leading_number(line.free) : Decimal();
    const Decimal received = line.l_qnt + box * (line.quantity + free - leading_number(line.short_qnt));
    return {(received / box).round(4) - line.stock, received - line.stock1};
}

/// The terms of the first purchase of a batch, for the opening line's link to it.
rows::LYStk terms_of(const rows::Purch1& line, const std::map<int, PurchaseTerms>& purchases,
                     const std::map<int, rows::LYStk>& earlier_terms) {
    rows::LYStk terms;
    if (line.rec_type == 'O') {
        if (const auto earlier = earlier_terms.find(line.p_rec_no); earlier != earlier_terms.end()) {
            terms = earlier->second;
            terms.cash_dis = Decimal();
            return terms;
        }
        terms.is_gst = 'N';
    } else if (const auto found = purchases.find(line.pno); found != purchases.end()) {
        terms.invno = found->second.invno;
        terms.invsedt = found->second.invsedt;
        terms.invrcvdt = found->second.invrcvdt;
        terms.ledcode = found->second.ledcode;
        terms.cash_dis = found->second.cash_dis;
        terms.is_gst = found->second.is_gst;
    }
    terms.quantity = line.quantity;
    terms.free = line.free;
    terms.deal = line.deal;
    terms.discount = line.discount;
    terms.discount1 = line.discount1;
    terms.qps = line.qps;
    terms.disc_amt = line.disc_amt;
    terms.bst = line.bst;
    terms.cst = line.cst;
    terms.gst = line.gst;
    terms.calcode = line.calcode;
    terms.pur_price = line.pur_price;
    terms.vat_amt = line.vat_amt;
    terms.cst_amt = line.cst_amt;
    terms.igst_amt = line.igst_amt;
    terms.adjustment = line.adjustment;
    terms.oth_chr_pr = line.oth_chr_pr;
    terms.oth_charge = line.oth_charge;
    terms.exp_per = line.exp_per;
    return terms;
}

/// What a batch holds at the close, to the thousandth of a pack that its opening line can hold, so that a
/// later run finds the line as it wrote it. The statement leaves out a line's goods received short, which
/// never came in and which the opening line does not carry again, so that the next year neither holds nor
/// claims them.
Decimal held_at_close(const stock::BatchRow& batch) { return batch.cl_qnt.round(3); }

/// The fixed cases that a batch holds at the close, as "Fixed on Secondary Unit" counts them: its own less
/// those of what went out and of what it received short.
Decimal cases_at_close(const stock::BatchRow& batch) { return batch.cl_qnt2.round(3); }

// A batch that has nothing left loses the opening line that an earlier run gave it, unless the receiving
// year draws on it.
void remove_line(db::Connection& db, int old_line, int line_no) {
    db.exec("DELETE FROM purch2 WHERE p_rec_no = ? AND ent_type IN ('P', '2')", {line_no});
    db.exec("DELETE FROM narration WHERE s_no = ? AND ent_type IN ('P3', 'P4')", {line_no});
    db.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {line_no});
    db.exec("DELETE FROM l_y_file WHERE ent_type = 'P1' AND l_y_code = ?", {old_line});
    db.exec("DELETE FROM l_y_stk WHERE f_p_rec_no = ?", {old_line});
}

// The twin loses its copy of such a line in the same way, found by the link of the batch's twin key.
void remove_opening_line(Carry& carry, const rows::Purch1& old_line, int line_no,
                         const std::map<int, rows::LYFile>& twin_links) {
    remove_line(carry.to, old_line.p_rec_no, line_no);
    if (!carry.twin || old_line.tag_id == 0)
        return;
    if (const auto link = twin_links.find(old_line.tag_id); link != twin_links.end())
        remove_line(*carry.twin, old_line.tag_id, link->second.curr_rec);
}

struct NarrationKey {
    int s_no = 0;
    QString ent_type;
    QString narration;
};
DB_ROW(NarrationKey, s_no, ent_type, narration)

struct SerialLink {
    int pp_rec_no = 0;
    char ent_type = ' ';
    int l_y_code = 0;
    QString serial_no;
    char stock = ' ';
};
DB_ROW(SerialLink, pp_rec_no, ent_type, l_y_code, serial_no, stock)

/// An opening line as this run writes it.
struct OpeningLine {
    int number = 0;
    const rows::Purch1* from = nullptr; ///< the batch's line in the year before
    const rows::Purch1* now = nullptr;  ///< the line that an earlier run made, if it is still there
    int item_code = 0;
    char vat_on = ' ';
    Decimal packs, rate;
    Decimal free;                  ///< the free goods among the packs, which the line carries apart
    bool taxes_over_loose = false; ///< goods taken back whose taxes the year shared over their loose units
    int twin_line = 0;             ///< the twin's copy of the line, 0 for none
    bool twin_made = false;        ///< that copy is made by this run
};

/// The key that a line has in the other side: its twin's copy, or else its own number.
int tag_of(const OpeningLine& opening) { return opening.twin_line ? opening.twin_line : opening.number; }

/// The quantities of an opening line, with what is left of it after the receiving year's draws: quantity,
/// free, deal, short, loose, value, stock and loose stock. The quantity is all that the batch holds, paid and
/// free; when it keeps free goods, its free and deal say how many of them were paid for and how many came
/// free ("70+4" for 74 packs of which 4 free), as a line bought under a deal does, so that its free goods
/// ledger opens where it closed.
db::Values quantities_of(const OpeningLine& opening) {
    const Decimal box(std::max(opening.from->boxsize, 1));
    const Decimal units = opening.packs * box;
    const Drawn drawn = opening.now ? drawn_from(*opening.now) : Drawn{};
    const bool keeps_free = opening.free > 0;
    return {opening.packs,
            keeps_free ? (opening.packs - opening.free).text() : QString(),
            keeps_free ? opening.free.text() : QString(),
            "",
            0,
            (opening.packs * opening.rate).round(4),
            (units / box).round(4) - drawn.packs,
            units - drawn.units};
}

/// What a line that an earlier run made holds once it carries nothing: no goods and no value, and what the
/// receiving year has drawn from it taken off nothing.
db::Values emptied_quantities(const rows::Purch1& now) {
    const Drawn drawn = drawn_from(now);
    return {0, "", "", "", 0, 0, 0, -drawn.packs, -drawn.units};
}

/// The items of the issue sale of batches sold beyond what they received that an earlier run made, which a
/// run replaces.
std::vector<int> items_of_issue_sale(db::Connection& db) {
    return db.all<int>(
        "SELECT DISTINCT l.item_code FROM c_order1 l JOIN c_order o ON o.order_no = l.order_no "
        "WHERE o.sale_type = 'I' AND o.order_no = (SELECT MAX(stk_iss_order_no) FROM oth_setting)");
}

/// The lines that the receiving year draws on. In books kept by batch number the draws of the issue sale of
/// batches sold beyond what they received that an earlier run made, which the stock correction gave it, are
/// left out: this run replaces that sale (`cary_batch_neg_stock`), so they are the carry's own and go with
/// it, and a line that only they drew on is drawn on by nothing once the run ends.
std::set<int> lines_the_year_draws_on(db::Connection& to) {
    const bool issue_sale_replaced = to.value<int>("SELECT stk_ded_mth FROM ac_dbf LIMIT 1") == -1;
    const std::vector<int> lines =
        issue_sale_replaced
            ? to.all<int>("SELECT DISTINCT d.p_rec_no FROM c_order3 d WHERE d.p_rec_no > 0 AND NOT EXISTS "
                          "(SELECT 1 FROM c_order1 l JOIN c_order o ON o.order_no = l.order_no "
                          "WHERE d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no AND o.sale_type = 'I' "
                          "AND o.order_no = (SELECT MAX(stk_iss_order_no) FROM oth_setting))")
            : to.all<int>("SELECT DISTINCT p_rec_no FROM c_order3 WHERE p_rec_no > 0");
    return {lines.begin(), lines.end()};
}

struct LineTag {
    int p_rec_no = 0;
    int tag_id = 0;
};
DB_ROW(LineTag, p_rec_no, tag_id)

/// What the stock step needs of the receiving year's twin, read once, and the copies that it makes there of
/// the opening lines that have a side B copy.
class TwinStock {
public:
    explicit TwinStock(Carry& carry) : carry_(carry) {
        if (!carry.twin)
            return;
        db::Connection& twin = *carry.twin;
        for (const LineTag& line : twin.all<LineTag>("SELECT p_rec_no, tag_id FROM purch1 WHERE tag_id <> 0"))
            lines_.emplace(line.tag_id, line.p_rec_no);
        last_line = twin.value<int>("SELECT COALESCE(MAX(p_rec_no), 0) FROM purch1");
        for (const int tag : twin.all<int>("SELECT tag_id FROM bpurch1 WHERE tag_id <> 0"))
            side_b_.insert(tag);
        for (const rows::LYFile& link :
             twin.all<rows::LYFile>("SELECT * FROM l_y_file WHERE ent_type = 'P1'"))
            links.emplace(link.l_y_code, link);
        for (const int key : twin.all<int>("SELECT f_p_rec_no FROM l_y_stk"))
            terms_.insert(key);
        items_ = carry.twin_items();
        accounts_ = carry.twin_accounts();
    }

    /// The batch's key in the twin of the year before whose copy here is `line_no`'s copy there; 0 for none.
    int old_key_of(int line_no) const {
        const auto copy = lines_.find(line_no);
        if (copy == lines_.end())
            return 0;
        for (const auto& [old_key, link] : links)
            if (link.curr_rec == copy->second)
                return old_key;
        return 0;
    }

    /// The twin's largest line number.
    int last_line = 0;
    /// The twin's links of its opening lines, by the batch's key in the twin of the year before.
    std::map<int, rows::LYFile> links;

    /// Gives a line its copy in the twin: the one there, or one to be made under the twin's next number.
    void place(OpeningLine& opening) {
        if (!carry_.twin)
            return;
        if (const auto found = lines_.find(opening.number); found != lines_.end()) {
            opening.twin_line = found->second;
        } else {
            opening.twin_line = ++last_line;
            opening.twin_made = true;
        }
    }

    /// Writes the copies that the twin lacks, with their side B copies, links and terms, as the new lines
    /// stand in `line_values`, whose columns are `columns`.
    template <class LineValues, class TermsFor>
    void write(const std::vector<OpeningLine>& openings, const LineValues& line_values,
               const std::vector<std::string>& columns, const TermsFor& terms_for) {
        db::Connection& twin = *carry_.twin;
        const auto at = [&](const char* name) {
            return static_cast<std::size_t>(std::ranges::find(columns, name) - columns.begin());
        };
        std::vector<std::size_t> side_b_at;
        std::vector<std::string> side_b_columns;
        for (const std::string& column : columns)
            for (const db::Field& field : rows::Bpurch1::layout().fields)
                if (field.name == column) {
                    side_b_at.push_back(at(column.c_str()));
                    side_b_columns.push_back(column);
                }
        std::vector<std::string> term_columns;
        for (const db::Field& field : rows::LYStk::layout().fields)
            if (field.name != "online_status" && field.name != "exp_per")
                term_columns.emplace_back(field.name);
        const Columns<rows::LYStk> term_fields(term_columns);

        db::BulkInsert lines(twin, "purch1", columns);
        db::BulkInsert side_b(twin, "bpurch1", side_b_columns);
        db::BulkInsert links_made(twin, "l_y_file", {"ent_type", "l_y_code", "curr_rec", "dele_ted"});
        db::BulkInsert terms_made(twin, "l_y_stk", term_columns);
        std::vector<int> tagged;
        for (const OpeningLine& opening : openings) {
            if (!opening.twin_line)
                continue;
            db::Values values = line_values(opening, true);
            values[at("p_rec_no")] = opening.twin_line;
            values[at("item_code")] = translated(items_, opening.item_code);
            values[at("tag_id")] = opening.number;
            if (opening.twin_made) {
                lines.add(values);
                tagged.push_back(opening.number);
            }
            if (!side_b_.contains(opening.number)) {
                db::Values copy;
                for (const std::size_t index : side_b_at)
                    copy.push_back(values[index]);
                side_b.add(std::move(copy));
            }
            const int twin_key = opening.from->tag_id;
            if (twin_key == 0)
                continue;
            if (!links.contains(twin_key))
                links_made.add({"P1", twin_key, opening.twin_line, ""});
            if (!terms_.contains(twin_key)) {
                rows::LYStk terms = terms_for(opening);
                terms.f_p_rec_no = twin_key;
                terms.t_p_rec_no = opening.twin_line;
                terms.ledcode = translated(accounts_, terms.ledcode);
                db::Values term_values;
                term_fields.add_values(terms, term_values);
                terms_made.add(std::move(term_values));
            }
        }
        lines.finish();
        side_b.finish();
        links_made.finish();
        terms_made.finish();
        // The receiving year's side B copies name the twin's copy, as their lines do.
        carry_.to.exec("UPDATE bpurch1 b JOIN purch1 p USING (p_rec_no) SET b.tag_id = p.tag_id"
                       " WHERE b.p_rec_no IN (?) AND b.tag_id <> p.tag_id",
                       {db::list(tagged)});
    }

private:
    Carry& carry_;
    std::map<int, int> lines_; ///< the twin's lines by the receiving year's line that they copy
    std::set<int> side_b_;     ///< the receiving year's lines whose side B copy the twin has
    std::set<int> terms_;
    CodeMap items_, accounts_;
};

/// The terms of a batch's first purchase, which its opening line keeps.
rows::LYStk first_terms(const OpeningLine& opening, const std::map<int, PurchaseTerms>& purchases,
                        const std::map<int, rows::LYStk>& earlier_terms) {
    rows::LYStk terms = terms_of(*opening.from, purchases, earlier_terms);
    // Its loose units go with it, so that the new year shares its taxes over as many packs as this one did.
    if (opening.taxes_over_loose) {
        terms.l_qnt = opening.from->l_qnt;
        terms.boxsize = opening.from->boxsize;
    }
    terms.f_p_rec_no = opening.from->p_rec_no;
    terms.t_p_rec_no = opening.number;
    terms.item_code = opening.from->item_code;
    return terms;
}

/// Writes the first terms of each opening line.
void write_first_terms(Carry& carry, const std::vector<OpeningLine>& openings,
                       const std::map<int, PurchaseTerms>& purchases,
                       const std::map<int, rows::LYStk>& earlier_terms) {
    std::vector<std::string> term_columns;
    for (const db::Field& field : rows::LYStk::layout().fields)
        if (field.name != "online_status")
            term_columns.emplace_back(field.name);
    db::BulkInsert term_rows(carry.to, "l_y_stk", term_columns, written_over(term_columns));
    const Columns<rows::LYStk> term_fields(term_columns);
    // Terms that an earlier run wrote as they are now are left alone.
    std::map<int, db::Values> terms_now;
    for (const rows::LYStk& terms : carry.to.all<rows::LYStk>("SELECT * FROM l_y_stk"))
        term_fields.add_values(terms, terms_now[terms.f_p_rec_no]);
    for (const OpeningLine& opening : openings) {
        const rows::LYStk terms = first_terms(opening, purchases, earlier_terms);
        db::Values values;
        term_fields.add_values(terms, values);
        if (const auto now = terms_now.find(terms.f_p_rec_no);
            now != terms_now.end() && same_values(now->second, values))
            continue;
        term_rows.add(std::move(values));
    }
    term_rows.finish();
}

/// The narrations and serial numbers that the batches of the year before keep.
struct OldNotesAndSerials {
    std::map<std::pair<int, QString>, QString> notes;
    std::map<int, std::vector<rows::Purch2>> serials; ///< by their line
};

OldNotesAndSerials read_notes_and_serials(db::Connection& from) {
    OldNotesAndSerials old;
    for (
        const NarrationKey& note : from.all<NarrationKey>(
            "SELECT s_no, ent_type, narration FROM narration WHERE ent_type IN ('P3', 'P4') ORDER BY auto_id DESC"))
        old.notes[{note.s_no, note.ent_type}] = note.narration;
    for (rows::Purch2& serial :
         from.all<rows::Purch2>("SELECT * FROM purch2 WHERE ent_type IN ('P', '2') ORDER BY pp_rec_no"))
        old.serials[serial.p_rec_no].push_back(std::move(serial));
    return old;
}

/// Gives the opening lines the narrations and serial numbers of their batches, each in stock as it was, and
/// the twin's copies their narrations. A serial that an earlier run carried follows the year before into
/// stock or out of it, unless a line of the receiving year took it: one sold there after the first run is
/// not offered again, and one that the receiving year sold stays sold. A line that now carries nothing
/// (`emptied`) holds none of its serials in stock but those that a line of the receiving year took back.
void carry_notes_and_serials(Carry& carry, const std::vector<OpeningLine>& openings,
                             const std::vector<int>& emptied, const OldNotesAndSerials& old) {
    carry.progress("Writing Opening Stock Serials");
    const std::map<std::pair<int, QString>, QString>& old_notes = old.notes;
    std::map<std::pair<int, QString>, QString> notes_now;
    for (
        const NarrationKey& note : carry.to.all<NarrationKey>(
            "SELECT s_no, ent_type, narration FROM narration WHERE ent_type IN ('P3', 'P4') ORDER BY auto_id DESC"))
        notes_now[{note.s_no, note.ent_type}] = note.narration;
    const std::map<int, std::vector<rows::Purch2>>& old_serials = old.serials;
    std::map<std::pair<char, int>, SerialLink> serials_now;
    for (
        const SerialLink& serial : carry.to.all<SerialLink>(
            "SELECT pp_rec_no, ent_type, l_y_code, serial_no, stock FROM purch2 WHERE ent_type IN ('P', '2')"))
        serials_now[{serial.ent_type, serial.l_y_code}] = serial;
    // The serials that lines of the receiving year took: a marker row ('*$' and the line's key) names its
    // serial's row, and so does a sale line's link to it.
    std::set<int> taken_now;
    for (const int serial : carry.to.all<int>(
             "SELECT p_rec_no FROM purch2 WHERE ent_type NOT IN ('P', '2') AND serial_no LIKE '*$%' "
             "UNION SELECT data_code FROM oth_info WHERE ent_type = 'SLSR'"))
        taken_now.insert(serial);
    int last_serial = carry.to.value<int>("SELECT COALESCE(MAX(pp_rec_no), 0) FROM purch2");

    std::map<std::pair<int, QString>, QString> twin_notes;
    if (carry.twin)
        for (const NarrationKey& note : carry.twin->all<NarrationKey>(
                 "SELECT s_no, ent_type, narration FROM narration WHERE ent_type IN ('P3', 'P4')"
                 " ORDER BY auto_id DESC"))
            twin_notes[{note.s_no, note.ent_type}] = note.narration;
    std::optional<db::BulkInsert> twin_new_notes;
    if (carry.twin)
        twin_new_notes.emplace(*carry.twin, "narration",
                               std::vector<std::string>{"ent_type", "s_no", "narration"});
    db::BulkInsert new_notes(carry.to, "narration", {"ent_type", "s_no", "narration"});
    db::BulkCopyOf<rows::Purch2> new_serials(carry.to, {.without_tag = true},
                                             {"pp_rec_no", "p_rec_no", "l_y_code"});
    for (const OpeningLine& opening : openings) {
        for (const char* kind : {"P3", "P4"}) {
            const auto old = old_notes.find({opening.from->p_rec_no, kind});
            if (old == old_notes.end())
                continue;
            const auto now = notes_now.find({opening.number, kind});
            if (now == notes_now.end())
                new_notes.add({kind, opening.number, old->second});
            else if (now->second != old->second)
                carry.to.update("narration", {{"narration", old->second}}, "s_no = ? AND ent_type = ?",
                                {opening.number, kind});
            if (!opening.twin_line)
                continue;
            const auto twin_now = twin_notes.find({opening.twin_line, kind});
            if (twin_now == twin_notes.end())
                twin_new_notes->add({kind, opening.twin_line, old->second});
            else if (twin_now->second != old->second)
                carry.twin->update("narration", {{"narration", old->second}}, "s_no = ? AND ent_type = ?",
                                   {opening.twin_line, kind});
        }
        if (const auto serials = old_serials.find(opening.from->p_rec_no); serials != old_serials.end())
            for (const rows::Purch2& serial : serials->second) {
                const auto now = serials_now.find({serial.ent_type, serial.pp_rec_no});
                if (now == serials_now.end()) {
                    new_serials.add(serial, {++last_serial, opening.number, serial.pp_rec_no});
                    continue;
                }
                if (now->second.serial_no != serial.serial_no)
                    carry.to.update("purch2", {{"serial_no", serial.serial_no}}, "pp_rec_no = ?",
                                    {now->second.pp_rec_no});
                if (serial.ent_type == 'P' && now->second.stock != serial.stock &&
                    !taken_now.contains(now->second.pp_rec_no))
                    carry.to.update("purch2", {{"stock", serial.stock}}, "pp_rec_no = ?",
                                    {now->second.pp_rec_no});
            }
    }
    new_notes.finish();
    if (twin_new_notes)
        twin_new_notes->finish();
    new_serials.finish();
    if (!emptied.empty())
        carry.to.exec(
            "UPDATE purch2 SET stock = 'N' WHERE ent_type = 'P' AND stock = 'Y' AND p_rec_no IN (?) "
            "AND pp_rec_no NOT IN (?)",
            {db::list(emptied), db::list(taken_now)});
}

} // namespace

namespace {

/// What the stock step reads of the year before's purchase lines: the lines by their keys, the terms of their
/// purchases, the first terms that its own opening lines kept, and the lines' side B copies.
struct OldLines {
    std::map<int, rows::Purch1> lines;
    std::map<int, PurchaseTerms> purchases;
    std::map<int, rows::LYStk> earlier_terms;
    std::map<int, rows::Bpurch1> side_b;
};

/// Reads the lines of `wanted` through `db`, or every line when it names none or more than can be named.
OldLines read_old_lines(db::Connection& db, const std::set<int>* wanted) {
    OldLines old;
    const bool every_line = !wanted || wanted->size() > 50'000;
    const std::string of_lines = every_line ? "TRUE" : "p_rec_no IN (?) OR LTRIM(short_qnt) LIKE '-%'";
    const db::Values wanted_lines = every_line ? db::Values{} : db::Values{db::list(*wanted)};
    for (rows::Purch1& line : db.all<rows::Purch1>("SELECT * FROM purch1 WHERE " + of_lines, wanted_lines))
        old.lines.emplace(line.p_rec_no, std::move(line));
    db.each<PurchaseTerms>(
        "SELECT pno, invno, invsedt, invrcvdt, ledcode, cash_dis, is_gst, vat_on FROM purchase", {},
        [&](const PurchaseTerms& purchase) { old.purchases.emplace(purchase.pno, purchase); });
    for (rows::LYStk& terms : db.all<rows::LYStk>("SELECT * FROM l_y_stk"))
        old.earlier_terms.emplace(terms.t_p_rec_no, std::move(terms));
    // The side B copies of the lines read, named by their keys: the server finds them at once where it would
    // go through the lines again.
    std::vector<int> read_lines;
    for (const auto& [key, line] : old.lines)
        read_lines.push_back(key);
    for (rows::Bpurch1& line :
         every_line
             ? db.all<rows::Bpurch1>("SELECT * FROM bpurch1 WHERE p_rec_no IN (SELECT p_rec_no FROM purch1)")
             : db.all<rows::Bpurch1>("SELECT * FROM bpurch1 WHERE p_rec_no IN (?)", {db::list(read_lines)}))
        old.side_b.emplace(line.p_rec_no, std::move(line));
    return old;
}

/// The closing stock of every batch of the year before, as the statement gives it on the side in use.
std::vector<stock::BatchRow> closing_stock(Carry& carry) {
    const Year year = carry.from_year();
    stock::StatementOptions options;
    options.period = carry.from_settings.period();
    options.companies = stock::all_companies(carry.from);
    options.quantities_only = true;
    // The statement tells each part of its work under the name that the carry gives it.
    const std::map<QString, QString> captions = {{"Reading purchases", "Checking Purchase"},
                                                 {"Reading sales", "Checking sale"},
                                                 {"Reading conversions", "Checking Transfer"},
                                                 {"Reading returns", "Checking G.R."},
                                                 {"Reading breakage", "Checking Breakage"}};
    const Progress statement_progress([&](const QString& step, qint64 done, qint64 total) {
        const auto caption = captions.find(step);
        carry.progress(caption == captions.end() ? step : caption->second, done, total);
    });
    std::vector<stock::BatchRow> batches = stock::batch_stock(year, options, statement_progress);
    // A statement of side B that counts its own sales keeps the batches not billed at nothing received, so
    // that what its documents drew on them counts; the carry opens the batches of the side alone.
    std::erase_if(batches, [](const stock::BatchRow& batch) { return batch.received_elsewhere; });
    return batches;
}

} // namespace

struct StockAhead {
    std::vector<stock::BatchRow> batches;
    OldLines old;
};

std::shared_ptr<StockAhead> read_stock_ahead(Carry& carry) {
    carry.progress("Running Query");
    // Every line is read, since the links of an earlier run, which name lines to read, are in the receiving
    // year; a second connection reads them beside the statement.
    std::future<OldLines> beside;
    if (carry.from_as_begun)
        beside = std::async(std::launch::async,
                            [&carry] { return read_old_lines(*carry.from_as_begun, nullptr); });
    auto ahead = std::make_shared<StockAhead>();
    ahead->batches = closing_stock(carry);
    ahead->old = beside.valid() ? beside.get() : read_old_lines(carry.from, nullptr);
    return ahead;
}

// The closing stock of every batch becomes an opening line of the receiving year under the same terms,
// linked to the line that it came from; a later run brings those lines up to date. Everything that the loop
// needs is read before it, and the lines go in by bulk statements whose updates the triggers post. Once all
// that the step needs of the year before is read, the year before's trial balance is started beside the
// writing (`start_trial_balance`). The batch list, when it is carried too, is written meanwhile beside the
// statement (`carry_batch_list_apart`).
void cary_stock(Carry& carry, bool with_batch_list, const std::shared_ptr<StockAhead>& ahead) {
    if (!ahead)
        carry.progress("Running Query");
    // Books kept by batch number count each line's goods under its label and each sale line's under its own.
    // Into a year in use a run counts that stock afresh for the items whose opening lines it writes, empties
    // or takes out, and whose issue sale of batches sold beyond what they received it replaces, so that what
    // it changes marks nothing for the stock correction.
    const bool counts_by_number =
        carry.mode == CarryMode::Again && carry.to_settings.ac.stk_ded_mth == stock::batch_wise_stock;
    std::optional<db::SessionFlag> counted;
    if (counts_by_number)
        counted.emplace(carry.to, stock::batch_stock_counted, true);
    std::set<int> recounted;
    // What the step reads of the receiving year and the twin it reads first, so that the batch list can be
    // written there beside the statement, which reads only the year before.
    std::map<int, rows::LYFile> links;
    for (const rows::LYFile& link :
         carry.to.all<rows::LYFile>("SELECT * FROM l_y_file WHERE ent_type = 'P1'"))
        links.emplace(link.l_y_code, link);
    std::map<int, rows::Purch1> current;
    for (rows::Purch1& line : carry.to.all<rows::Purch1>("SELECT * FROM purch1"))
        current.emplace(line.p_rec_no, std::move(line));
    const auto side_b_now = carry.to.all<int>("SELECT p_rec_no FROM bpurch1");
    const std::set<int> has_side_b(side_b_now.begin(), side_b_now.end());
    const std::set<int> drawn_on = lines_the_year_draws_on(carry.to);
    const CodeMap items = carry.items();
    // A new batch's line takes a number after every line and every number a link holds: a carried line that
    // another program deleted without giving it up is made again under its link's number.
    int last_line = current.empty() ? 0 : current.rbegin()->first;
    for (const auto& [old_line, link] : links)
        last_line = std::max(last_line, link.curr_rec);
    TwinStock twin(carry);
    last_line = std::max(last_line, twin.last_line);
    std::future<void> listing;
    if (with_batch_list)
        listing = carry_batch_list_apart(carry);

    const Year year = carry.from_year();
    const std::vector<stock::BatchRow> batches = ahead ? std::move(ahead->batches) : closing_stock(carry);
    carry.progress("Calculating Stock");

    // Of the year before, only the lines that may hold something at the close and those that an earlier run
    // carried are read whole, when they are few enough to be named: a line holds its closing less what it
    // received short.
    OldLines old;
    if (ahead) {
        old = std::move(ahead->old);
    } else {
        std::set<int> wanted;
        for (const stock::BatchRow& batch : batches)
            if (batch.cl_qnt > Decimal())
                wanted.insert(batch.p_rec_no);
        for (const auto& [old_line, link] : links)
            wanted.insert(old_line);
        old = read_old_lines(carry.from, &wanted);
    }
    std::map<int, rows::Purch1>& lines = old.lines;
    const std::map<int, PurchaseTerms>& purchases = old.purchases;
    const std::map<int, rows::LYStk>& earlier_terms = old.earlier_terms;
    std::map<int, rows::Bpurch1>& side_b = old.side_b;
    // The loop may take lines out of the receiving year and the twin, whose connections are then free again.
    if (listing.valid())
        listing.get();

    // A line that an earlier run carried and the receiving year draws on stays, since those draws name it;
    // but where the year before no longer holds its batch (sold out, or its purchase cancelled or deleted) it
    // carries nothing of it, so that the year opens where the year before closed.
    std::vector<const rows::Purch1*> emptied;
    const auto empty_line = [&](const rows::LYFile& link) {
        if (const auto now = current.find(link.curr_rec); now != current.end() && link.dele_ted != 'Y')
            emptied.push_back(&now->second);
    };
    // The items of the lines taken out, gathered apart on the thread that takes most of them out.
    std::set<int> items_taken_out;
    const auto remove_line_of = [&](const rows::Purch1& old_line, int line_no) {
        if (const auto now = current.find(line_no); now != current.end())
            items_taken_out.insert(now->second.item_code);
        remove_opening_line(carry, old_line, line_no, twin.links);
    };
    std::vector<OpeningLine> openings;
    std::vector<std::pair<int, int>> new_links;
    std::vector<int> without_side_b;
    qint64 done = 0;
    for (const stock::BatchRow& batch : batches) {
        ++done;
        if (done % 1000 == 0 || done == static_cast<qint64>(batches.size()))
            carry.progress(QString("%1/%2. %3")
                               .arg(done, 6)
                               .arg(static_cast<qint64>(batches.size()), 6)
                               .arg(batch.item_name.trimmed()),
                           done, static_cast<qint64>(batches.size()));
        const auto found_line = lines.find(batch.p_rec_no);
        if (found_line == lines.end())
            continue;
        rows::Purch1& line = found_line->second;
        const auto link = links.find(batch.p_rec_no);
        const Decimal held = held_at_close(batch);
        if (held <= Decimal()) {
            if (link != links.end() && !drawn_on.contains(link->second.curr_rec))
                remove_line_of(line, link->second.curr_rec);
            else if (link != links.end())
                empty_line(link->second);
            continue;
        }
        const auto item = items.find(line.item_code);
        if (item == items.end()) {
            carry.left_out << QString("Batch %1 of %2: the item is not in the new year")
                                  .arg(line.batch.trimmed(), batch.item_name.trimmed());
            continue;
        }
        // The opening line keeps the batch's terms but for its fixed cases, which are those that are left, as
        // its packs are; its side B copy keeps the same.
        line.case_qnt = cases_at_close(batch);
        // It opens on the branch where the statement holds the batch at the close, which for a purchase's
        // goods is the branch of its header, whatever branch the line names (another program may move the
        // header alone), and for a batch that a godown move made of them the purchase's branch too.
        line.br_code = batch.br_code;
        if (const auto billed = side_b.find(batch.p_rec_no); billed != side_b.end()) {
            billed->second.case_qnt = line.case_qnt;
            billed->second.br_code = line.br_code;
        }
        OpeningLine opening{.from = &line,
                            .item_code = item->second,
                            .packs = held,
                            .rate = batch.flat_rate,
                            .taxes_over_loose = batch.taxes_over_loose};
        if (link == links.end()) {
            opening.number = ++last_line;
            new_links.emplace_back(batch.p_rec_no, opening.number);
        } else {
            if (link->second.dele_ted == 'Y')
                continue;
            opening.number = link->second.curr_rec;
            if (const auto now = current.find(opening.number); now != current.end())
                opening.now = &now->second;
        }
        opening.vat_on = line.vat_on;
        if (opening.vat_on == ' ' && line.rec_type != 'O')
            if (const auto purchase = purchases.find(line.pno); purchase != purchases.end())
                opening.vat_on = purchase->second.vat_on;
        if (!side_b.contains(batch.p_rec_no))
            without_side_b.push_back(opening.number);
        else
            twin.place(opening);
        openings.push_back(opening);
    }

    // The negative stock step reads what it needs of both years now, while their connections are free.
    const std::function<void()> negative_stock = cary_batch_neg_stock(carry);
    // The lines that lose their batch, and the links and first terms of the opening lines, do not wait for
    // the free goods: they go into the receiving year on a thread of their own while the year before is read
    // for those, and so does the work that the run gives to be done beside (`Carry::beside_free_goods`).
    std::future<void> first_writing = std::async(std::launch::async, [&] {
        // A batch carried before that the statement no longer holds (its purchase deleted or cancelled, or
        // its line without stock effect) has nothing left, as one that came down to 0 has. On side B the
        // statement holds only the lines that have a side B copy: a line without one is out of its sight, not
        // gone.
        std::set<int> in_statement;
        for (const stock::BatchRow& batch : batches)
            in_statement.insert(batch.p_rec_no);
        for (const auto& [old_key, link] : links) {
            if (in_statement.contains(old_key))
                continue;
            rows::Purch1 old_line;
            if (const auto found = lines.find(old_key); found != lines.end()) {
                if (carry.side == Side::B && !side_b.contains(old_key))
                    continue;
                old_line = found->second;
            } else {
                old_line.p_rec_no = old_key;
                old_line.tag_id = twin.old_key_of(link.curr_rec);
            }
            if (drawn_on.contains(link.curr_rec))
                empty_line(link);
            else
                remove_line_of(old_line, link.curr_rec);
        }

        db::BulkInsert link_rows(carry.to, "l_y_file", {"ent_type", "l_y_code", "curr_rec"});
        for (const auto& [old_line, number] : new_links)
            link_rows.add({"P1", old_line, number});
        link_rows.finish();
        write_first_terms(carry, openings, purchases, earlier_terms);
        if (carry.beside_free_goods)
            std::exchange(carry.beside_free_goods, nullptr)();
    });

    if (carry.free_goods_left) {
        std::map<int, Decimal> held;
        for (const OpeningLine& opening : openings)
            held.emplace(opening.from->p_rec_no, opening.packs);
        const std::map<int, Decimal> free = carry.free_goods_left(year, held);
        for (OpeningLine& opening : openings)
            if (const auto found = free.find(opening.from->p_rec_no); found != free.end())
                opening.free = found->second.round(3);
    }

    // The rest of the step reads nothing more of the year before, whose connection is then free for its
    // trial balance while the receiving year is written.
    const OldNotesAndSerials old_notes_and_serials = read_notes_and_serials(carry.from);
    start_trial_balance(carry);
    first_writing.get();
    carry.progress("Writing Opening Stock");

    const auto terms_for = [&](const OpeningLine& opening) {
        return first_terms(opening, purchases, earlier_terms);
    };

    // Into a year that is being made the lines go with their quantities at once: its stock is rebuilt from
    // them when the carry ends. Into a year in use a new line goes in empty, with its side B copy, and the
    // update that fills it posts its stock, as every writer's does.
    const bool rebuilt_after = carry.mode == CarryMode::NewYear;
    const std::vector<std::string> fixed_columns = {
        "p_rec_no",  "pno", "rec_type", "item_code", "vat_on",  "tag_id",   "discount",
        "discount1", "qps", "disc_amt", "vat_amt",   "cst_amt", "igst_amt", "oth_charge"};
    const std::vector<std::string> quantity_columns = {"quantity", "free",      "deal",  "short_qnt",
                                                       "l_qnt",    "pur_price", "stock", "stock1"};
    std::vector<std::string> line_columns = fixed_columns;
    line_columns.insert(line_columns.end(), kept_of_line.begin(), kept_of_line.end());
    std::vector<std::string> filled_columns = line_columns;
    filled_columns.insert(filled_columns.end(), quantity_columns.begin(), quantity_columns.end());
    const std::vector<std::string> emptied_written = {"quantity",  "free",     "deal",  "short_qnt", "l_qnt",
                                                      "pur_price", "case_qnt", "stock", "stock1"};
    std::vector<std::string> emptied_columns = {"p_rec_no"};
    emptied_columns.insert(emptied_columns.end(), emptied_written.begin(), emptied_written.end());
    const Columns<rows::Purch1> kept_fields(kept_of_line);
    const Columns<rows::Bpurch1> kept_side_b_fields(kept_of_side_b);

    const auto line_values = [&](const OpeningLine& opening, bool filled) {
        db::Values values{opening.number,
                          0,
                          'O',
                          opening.item_code,
                          opening.vat_on,
                          tag_of(opening),
                          0,
                          0,
                          0,
                          0,
                          0,
                          0,
                          0,
                          0};
        kept_fields.add_values(*opening.from, values);
        if (filled)
            for (db::Value& value : quantities_of(opening))
                values.push_back(std::move(value));
        return values;
    };

    carry.progress("Writing Opening Stock Lines");
    db::BulkInsert new_lines(carry.to, "purch1", rebuilt_after ? filled_columns : line_columns);
    std::vector<std::string> side_b_columns = {"p_rec_no", "tag_id", "item_code", "pur_price", "vat_on"};
    side_b_columns.insert(side_b_columns.end(), kept_of_side_b.begin(), kept_of_side_b.end());
    if (rebuilt_after)
        side_b_columns.insert(side_b_columns.end(), {"quantity", "free", "deal", "stock", "stock1"});
    db::BulkInsert side_b_rows(carry.to, "bpurch1", side_b_columns);
    // A side B copy that an earlier run made keeps its terms, but its fixed cases are a figure of stock:
    // where the line's change, to those that the batch has left, the copy's follow, as its quantities follow
    // the line's.
    std::vector<int> side_b_kept;
    // A side B copy given to a line that an earlier run made goes in empty too, and takes what the line holds
    // once the line is written.
    std::vector<int> side_b_added;
    for (const OpeningLine& opening : openings) {
        if (!opening.now)
            new_lines.add(line_values(opening, rebuilt_after));
        const auto billed = side_b.find(opening.from->p_rec_no);
        if (billed != side_b.end() && has_side_b.contains(opening.number) && opening.now &&
            opening.now->case_qnt != opening.from->case_qnt)
            side_b_kept.push_back(opening.number);
        if (billed != side_b.end() && !has_side_b.contains(opening.number)) {
            if (opening.now)
                side_b_added.push_back(opening.number);
            db::Values values{opening.number, tag_of(opening), opening.item_code,
                              (opening.packs * opening.rate).round(4), opening.vat_on};
            kept_side_b_fields.add_values(billed->second, values);
            if (rebuilt_after) {
                db::Values quantities = quantities_of(opening);
                values.insert(values.end(),
                              {quantities[0], quantities[1], quantities[2], quantities[6], quantities[7]});
            }
            side_b_rows.add(std::move(values));
        }
    }
    new_lines.finish();
    side_b_rows.finish();
    carry.to.exec("DELETE FROM bpurch1 WHERE p_rec_no IN (?)", {db::list(without_side_b)});
    if (carry.twin) {
        carry.twin->exec("DELETE FROM purch1 WHERE tag_id IN (?)", {db::list(without_side_b)});
        carry.twin->exec("DELETE FROM bpurch1 WHERE tag_id IN (?)", {db::list(without_side_b)});
    }

    if (!rebuilt_after) {
        std::vector<std::string> written = filled_columns;
        std::erase(written, "p_rec_no");
        carry.progress("Writing Opening Stock Quantities");
        db::BulkInsert filled_lines(carry.to, "purch1", filled_columns, written_over(written));
        const Columns<rows::Purch1> filled_fields(filled_columns);
        const auto at = [&](const char* name) {
            return static_cast<std::size_t>(std::ranges::find(filled_columns, name) - filled_columns.begin());
        };
        const std::size_t free_at = at("free"), deal_at = at("deal");
        std::vector<db::Values> free_counted_anew;
        std::vector<int> lines_counted_anew;
        for (const OpeningLine& opening : openings) {
            db::Values values = line_values(opening, true);
            // A line that an earlier run wrote as it is now is left alone.
            if (opening.now) {
                db::Values stored;
                filled_fields.add_values(*opening.now, stored);
                if (same_values(stored, values))
                    continue;
                stored[free_at] = values[free_at];
                stored[deal_at] = values[deal_at];
                if (same_values(stored, values)) {
                    free_counted_anew.push_back(std::move(values));
                    lines_counted_anew.push_back(opening.number);
                    continue;
                }
            }
            recounted.insert(opening.item_code);
            filled_lines.add(std::move(values));
        }
        filled_lines.finish();
        // A line that holds the same packs, of which the year before now counts other free goods, moves no
        // stock: it and its side B copy take the new count with the triggers kept out (@stock_posted), which
        // would take the change of its free goods alone for another program's change of what it brought.
        if (!free_counted_anew.empty()) {
            const db::SessionFlag posted(carry.to, "stock_posted");
            db::BulkInsert free_lines(carry.to, "purch1", filled_columns, written_over(written));
            for (db::Values& values : free_counted_anew)
                free_lines.add(std::move(values));
            free_lines.finish();
            carry.to.exec(
                "UPDATE bpurch1 b JOIN purch1 p USING (p_rec_no) SET b.free = p.free, b.deal = p.deal "
                "WHERE p.p_rec_no IN (?)",
                {db::list(lines_counted_anew)});
        }
        db::BulkInsert emptied_lines(carry.to, "purch1", emptied_columns, written_over(emptied_written));
        bool emptied_any = false;
        for (const rows::Purch1* now : emptied) {
            db::Values values = emptied_quantities(*now);
            if (now->quantity == 0 && now->l_qnt == 0 && now->pur_price == 0 && now->case_qnt == 0 &&
                leading_number(now->free) == 0 && leading_number(now->short_qnt) == 0)
                continue;
            values.insert(values.begin(), now->p_rec_no);
            recounted.insert(now->item_code);
            emptied_lines.add(std::move(values));
            side_b_kept.push_back(now->p_rec_no);
            emptied_any = true;
        }
        emptied_lines.finish();
        // What the receiving year drew on a line that now brings nothing draws where goods stand, or waits
        // for them, as the stock correction puts it: the run marks the books for that correction at their
        // next opening, as it does for the issue sale, rather than redraw the receiving year's lines itself.
        if (emptied_any)
            carry.to.exec("UPDATE schema_version SET correct_stock = 1");
        // Its quantities, which post nothing, go in with the triggers kept out, which would take them for
        // another program's change of a twin's quantities alone; what it holds goes in after them, posted.
        if (!side_b_added.empty()) {
            {
                const db::SessionFlag posted(carry.to, "stock_posted");
                carry.to.exec(
                    "UPDATE bpurch1 b JOIN purch1 p USING (p_rec_no) SET b.quantity = p.quantity, "
                    "b.free = p.free, b.deal = p.deal, b.short_qnt = p.short_qnt, b.l_qnt = p.l_qnt "
                    "WHERE p.p_rec_no IN (?)",
                    {db::list(side_b_added)});
            }
            carry.to.exec("UPDATE bpurch1 b JOIN purch1 p USING (p_rec_no) SET b.stock = p.stock, "
                          "b.stock1 = p.stock1 WHERE p.p_rec_no IN (?)",
                          {db::list(side_b_added)});
        }
        if (!side_b_kept.empty())
            carry.to.exec("UPDATE bpurch1 b JOIN purch1 p USING (p_rec_no) SET b.case_qnt = p.case_qnt "
                          "WHERE p.p_rec_no IN (?) AND NOT b.case_qnt <=> p.case_qnt",
                          {db::list(side_b_kept)});
    }

    if (carry.twin) {
        carry.progress("Writing Opening Stock of the Twin");
        twin.write(openings, line_values, filled_columns, terms_for);
    }

    std::vector<int> emptied_numbers;
    for (const rows::Purch1* now : emptied)
        emptied_numbers.push_back(now->p_rec_no);
    carry_notes_and_serials(carry, openings, emptied_numbers, old_notes_and_serials);
    if (counts_by_number)
        for (const int item : items_of_issue_sale(carry.to))
            recounted.insert(item);
    negative_stock();
    if (counts_by_number) {
        recounted.insert(items_taken_out.begin(), items_taken_out.end());
        for (const int item : items_of_issue_sale(carry.to))
            recounted.insert(item);
        if (!recounted.empty())
            stock::rebuild_batch_stock(carry.to,
                                       {.codes = {recounted.begin(), recounted.end()}, .locks = true});
    }
}

} // namespace admin
