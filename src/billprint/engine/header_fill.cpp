/*
 * Fills the header, party and other printable fields of a print context from one loaded document,
 * adding what its rows lack by further queries. A short-lived reader holds references into the
 * context and runs its steps in a fixed order, since later steps read what earlier ones left: the
 * title needs the UPI payments, the address lines need the city, and the shipping address may copy
 * the finished party. Walk-in customers have no usable ledger, so their names, addresses and
 * mobiles are cut from fixed places in narration texts. The functions after the reader join a city
 * to an address line, turn a stored time to the twelve-hour form and tell whether a document is a
 * GST one.
 */
#include "billprint/engine/header_fill.h"

#include "billprint/engine/bill_values.h"
#include "billprint/engine/context.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/rows/c_order2.h"
#include "db/rows/city.h"
#include "db/rows/led_dbf.h"
#include "db/rows/oth_info.h"
#include "db/rows/state.h"
#include "session/codes.h"
#include "session/sale_due.h"

#include <QLocale>

#include <unordered_map>

namespace billprint {

namespace {

/// The Nepali calendar's date of a day, as the trade counts it: that many days later.
constexpr int nepali_offset_days = 20717;
/// The widest address line that a city is joined to.
constexpr int address_width = 54;

// The date is kept as text, as its query cuts the stored value to the first ten characters.
struct EwayBill {
    QString ewaybillno, ewaybill_date;
};
DB_ROW(EwayBill, ewaybillno, ewaybill_date)

struct Einvoice {
    QString irn, ack_no;
    QDate ack_date;
};
DB_ROW(Einvoice, irn, ack_no, ack_date)

struct Shipping {
    QString firm_name, address1, address2, address3, mobile, gstin;
};
DB_ROW(Shipping, firm_name, address1, address2, address3, mobile, gstin)

/// The maker of the batch that a sale line drew from.
struct LineMaker {
    int s_rec_no = 0;
    int mfg_code = 0;
};
DB_ROW(LineMaker, s_rec_no, mfg_code)

struct Consumer {
    QString name, address1, address2, mobile1;
};
DB_ROW(Consumer, name, address1, address2, mobile1)

QString long_date(const QDate& date) { return date.isValid() ? date.toString("dd/MM/yyyy") : QString(); }
// An invalid date gives an empty text, so a field without a date stays empty instead of showing a
// made-up day.
QString short_date(const QDate& date) { return date.isValid() ? date.toString("dd/MM/yy") : QString(); }

/// Characters `from` to `to` of a fixed-place text, counted from 1, before anything is trimmed.
QString slice(const QString& text, int from, int to = -1) {
    // QString::mid counts from 0 and takes a length, so 51 to 100 becomes 50 characters from index
    // 50. Without an end the rest of the text is taken, and a start past the end gives an empty
    // text, which is how short narrations read as blank fields.
    return text.mid(from - 1, to < 0 ? -1 : to - from + 1);
}

/// The reads of one document's header values.
class Reader {
public:
    // The reader keeps references and copies nothing, so the context, the document and the sources
    // must outlive it.
    Reader(PrintContext& context, const Document& document, const HeaderSources& sources)
        : context_(context), document_(document), sources_(sources), db_(sources.year.db),
          document_values_(context.header.document), party_(context.header.party),
          other_(context.header.other) {}

    void fill();

private:
    Kind kind() const { return document_.kind; }
    bool sale_kind() const { return is_sale_kind(kind()); }
    // Each of these accessors gives null when the document holds rows of another type, so they
    // serve as type tests as well. Sale rows are shared by several kinds, which is why many steps
    // test the kind besides.
    const SaleDocument* sale() const { return std::get_if<SaleDocument>(&document_.rows); }
    const PurchaseDocument* purchase() const { return std::get_if<PurchaseDocument>(&document_.rows); }
    const ReturnDocument* note() const { return std::get_if<ReturnDocument>(&document_.rows); }
    const OrderDocument* order() const { return std::get_if<OrderDocument>(&document_.rows); }
    const JobDocument* job() const { return std::get_if<JobDocument>(&document_.rows); }
    const QuotationDocument* quotation() const { return std::get_if<QuotationDocument>(&document_.rows); }
    const ReceiptDocument* receipt() const { return std::get_if<ReceiptDocument>(&document_.rows); }
    const PartyBillsDocument* party_bills() const { return std::get_if<PartyBillsDocument>(&document_.rows); }

    // One table serves remarks, walk-in names, addresses, mobiles and batch details. The type
    // decides what the key counts: an order number for SL and SP, a return number for CN and RT, a
    // purchase number for PU, a batch for P3. A wrong pairing would fetch some other document's
    // text.
    QString narration(const char* type, int key) {
        return db_.value<QString>("SELECT narration FROM narration WHERE ent_type = ? AND s_no = ? LIMIT 1",
                                  {type, key});
    }
    /// A detail of a sale or order, looked up by its own kind of source.
    std::optional<rows::OthInfo> detail(const char* type) {
        // A key of 0 means that the document has no such source, and no query is made. Among
        // several details of one type the one with the lowest auto_id is taken.
        const auto [key, source] = detail_key();
        if (key == 0)
            return std::nullopt;
        return db_.first<rows::OthInfo>(
            "SELECT * FROM oth_info WHERE ent_type = ? AND src_rec_no = ? AND src_type = ? ORDER BY auto_id LIMIT 1",
            {type, key, source});
    }
    // Sales and orders are numbered apart, so the letter goes with the number: order 15 and sale
    // 15 are different sources. A return looks up the details of the sale it names, hence its S.
    std::pair<int, QString> detail_key() const {
        if (const auto* s = sale())
            return {s->c_order.order_no, "S"};
        if (const auto* o = order())
            return {o->header.order_no, "O"};
        if (const auto* n = note())
            return {n->header.order_no, "S"};
        return {0, {}};
    }
    QString ledger_name(int ledcode) {
        // Code 0 stands for no ledger and gives an empty name without a query.
        return ledcode
                   ? db_.value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {ledcode}).trimmed()
                   : QString();
    }
    std::optional<rows::City> city(int code) {
        return code ? db_.first<rows::City>("SELECT * FROM city WHERE city_code = ?", {code}) : std::nullopt;
    }
    QString hypothecated(int code) {
        // The mfg table is asked for rows of type H alone, so a code that belongs to another type
        // of entry gives no name here.
        return code ? db_.value<QString>("SELECT mfg_name FROM mfg WHERE mfg_code = ? AND ent_type = 'H'",
                                         {code})
                    : QString();
    }
    int party_code() const;

    void dispatch_of_sale();
    void number_and_dates();
    void references();
    void people_and_remarks();
    void shipping_and_makers();
    void titles();
    void party();
    void ledger_party(const rows::LedDbf& ledger, bool receipt);
    void cash_party();
    void city_values(int city_code);
    void challan_party();
    void vehicle();

    PrintContext& context_;
    const Document& document_;
    const HeaderSources& sources_;
    db::Connection& db_;
    DocumentValues& document_values_;
    PartyValues& party_;
    OtherValues& other_;
    QString city_line_; ///< the city that the party's city gave, for the address
};

// Job cards, quotations and receipts give 0 here, but the party step has dealt with them before it
// asks for a code.
int Reader::party_code() const {
    if (const auto* s = sale())
        return s->header.ledcode;
    if (const auto* p = purchase())
        return p->header.ledcode;
    if (const auto* n = note())
        return n->header.ledcode;
    if (const auto* o = order())
        return o->header.ledcode;
    if (const auto* b = party_bills())
        return b->ledcode;
    return 0;
}

// Values without a row keep the empty state that the fill step gave them, so a sale without an
// e-way bill or e-invoice needs no branch of its own.
void Reader::dispatch_of_sale() {
    const int key = document_.key;
    if (const auto way =
            db_.first<EwayBill>("SELECT ewaybillno, LEFT(ewaybill_date, 10) AS ewaybill_date FROM c_order2 "
                                "WHERE order_no = ? AND ewaybillno IS NOT NULL LIMIT 1",
                                {key})) {
        document_values_.meway_billno = way->ewaybillno.trimmed();
        document_values_.meway_billdt = way->ewaybill_date;
    }
    if (const auto invoice = db_.first<Einvoice>(
            "SELECT irn, ack_no, ack_date FROM einvoice WHERE order_no = ? LIMIT 1", {key})) {
        document_values_.meinv_irn = invoice->irn.trimmed();
        document_values_.meinv_ackno = invoice->ack_no.trimmed();
        document_values_.meinv_ackdt = short_date(invoice->ack_date);
    }
    // SUM over no rows is NULL, which becomes 0 here. The title step adds this amount to the cash
    // when it decides between a cash and a credit memo, so this must run before it.
    document_values_.xpay_by_upi =
        db_.value<Decimal>("SELECT IFNULL(SUM(amount), 0) FROM pymt_mode WHERE order_no = ?", {key});
}

// The document's own number is set first as the fallback, and the branches below replace it where
// a kind builds its number otherwise. Each branch picks only its date; the date fields are worked
// out once at the end.
void Reader::number_and_dates() {
    auto& values = document_values_;
    values.mbill_no = document_.number;
    QDate date;
    if (const auto* s = sale()) {
        const auto& header = s->header;
        // Number 123 with suffix A gives 123/A, and with a blank suffix plain 123, without a
        // trailing slash.
        values.mbill_no =
            header.bill_no.trimmed() +
            (header.bill_suffix.trimmed().isEmpty() ? QString() : "/" + header.bill_suffix.trimmed());
        date = header.date;
        // A bill with a blank time takes the time of its order record.
        values.mtime = twelve_hour(header.time.trimmed().isEmpty() ? s->c_order.time : header.time);
        // A due date of the bill's own day is none of its own, as the sale window stores the bill's day there
        // when it is given none: the bill falls due after its party's credit days, as its dues slip and the
        // dues lists read it.
        const int credit_days =
            header.ledcode > 0
                ? db_.value<int>("SELECT cr_days FROM led_dbf WHERE ledcode = ?", {header.ledcode})
                : 0;
        if (const QDate due = printed_due_date(header.date, header.due_on, credit_days); due.isValid())
            values.mdue_on = long_date(due);
        values.mret_cash = s->c_order.cash1 - s->c_order.cash;
        context_.together.gtcs_amt = header.tcs_amt;
        // A blank mark is trimmed to an empty text, so the field holds either a letter or nothing.
        values.mout_state = QString(QChar(header.out_state)).trimmed();
        values.mbr_code = header.br_code;
    } else if (const auto* p = purchase()) {
        const auto& header = p->header;
        // A purchase of type M is numbered from the company's prefix and its challan number, as in
        // RC/45 for a prefix RC; the others carry the supplier's invoice number.
        values.mbill_no = header.inv_type == 'M'
                              ? sources_.year.settings.inf.rev_ch_cd.trimmed() + "/" + header.chalno.trimmed()
                              : header.invno;
        // The date invsedt goes first, and invrcvdt stands in when it is not valid.
        date = header.invsedt.isValid() ? header.invsedt : header.invrcvdt;
        values.mdue_on = long_date(header.due_date);
        context_.together.gtcs_amt = header.tcs_amt;
        // The purchase's mark is read from its first line, so a purchase without lines is given an
        // empty one.
        values.mout_state =
            p->lines.empty() ? QString() : QString(QChar(p->lines.front().row.out_state)).trimmed();
        values.mbr_code = header.br_code;
    } else if (const auto* n = note()) {
        date = n->header.date;
        values.mout_state = QString(QChar(n->header.out_state)).trimmed();
        values.mbr_code = n->header.br_code;
    } else if (const auto* o = order()) {
        values.mbill_no = o->header.ref_no;
        date = o->header.date;
    } else if (const auto* j = job()) {
        date = j->header.jdate;
    } else if (const auto* q = quotation()) {
        date = q->header.date;
    } else if (const auto* r = receipt()) {
        date = r->lines.front().date;
    } else if (const auto* b = party_bills(); b && kind() == Kind::DuesSlip) {
        // An acknowledgement has no date of its own; a dues slip has its date and number.
        date = b->date;
        values.mdsno = QString::number(b->dsno);
        values.mbill_no.clear();
    }
    // The other kinds hold no such mark in their rows and get a plain N.
    if (!sale() && !purchase() && !note())
        values.mout_state = "N";
    if (values.mbr_code)
        values.mbr_name =
            db_.value<QString>("SELECT br_name FROM branch WHERE br_code = ?", {values.mbr_code});
    // A document with no date, such as an acknowledgement, gets an empty date here and keeps its
    // day and Nepali date empty.
    values.mdate = long_date(date);
    if (date.isValid()) {
        // The C locale keeps the day's name in English whatever language the machine is set to.
        values.mday = QLocale::c().dayName(date.dayOfWeek(), QLocale::LongFormat);
        // The result is an ordinary calendar date moved forward and printed in the same pattern:
        // 01/01/2024 gives 20/09/2080.
        values.mnepali_date = long_date(date.addDays(nepali_offset_days));
    }
}

// Gathers the numbers and dates that tie a document to others, each kind from its own rows. The
// job card's branch also fills the vehicle and service fields, which belong to the card's header.
void Reader::references() {
    auto& values = document_values_;
    if (const auto* s = sale()) {
        values.mchal_no = s->c_order.challan_no;
        values.ms_no = QString::number(s->c_order.s_no);
        values.mapp_no = QString::number(s->c_order.app_no);
        if (const auto row = db_.first<rows::COrder2>("SELECT * FROM c_order2 WHERE order_no = ? LIMIT 1",
                                                      {s->c_order.order_no})) {
            values.morder_no = row->orderno;
            values.morder_dt = long_date(row->order_dt);
            values.mtr_no = row->tr_no;
            values.mtr_date = long_date(row->tr_date);
            values.mno_of_case = row->no_of_case;
            values.mprv_mrk = row->prv_mrk;
            values.mvehicle_no = row->veh_no;
        }
        // Users are kept in the master database, so this query does not go through the year's
        // connection.
        if (s->c_order.user_id)
            values.muser_name =
                sources_.master.value<QString>("SELECT uname FROM user WHERE uid = ?", {s->c_order.user_id});
    } else if (const auto* p = purchase()) {
        // A purchase holds one challan number, which serves as both the challan and the order
        // reference.
        values.mchal_no = p->header.chalno;
        values.morder_no = p->header.chalno;
        values.morder_dt = long_date(p->header.chaldate);
        values.mtr_no = p->header.lr_no;
        values.mtr_date = long_date(p->header.lr_date);
        values.mno_of_case = p->header.no_of_case;
    } else if (const auto* n = note()) {
        const auto& header = n->header;
        const auto kind = static_cast<ReturnKind>(header.salepur);
        // The prefix depends on the kind and then on the return's letter. With reference 12, a
        // sales return prints SR/12 and any other return PR/12, while a damage prints BC/12 and
        // any other breakage BR/12.
        if (document_.kind == Kind::Return)
            values.mret_ref = (kind == ReturnKind::Sale ? "SR/" : "PR/") + header.ref_no;
        else
            values.mret_ref = (kind == ReturnKind::Damage ? "BC/" : "BR/") + header.ref_no;
        if (document_.kind == Kind::Return)
            values.mparty_ref = header.doc_no;
        // Note 7 gives CN/7, or A/CN/7 in a series named A. A note number of 0 leaves the bare
        // CN/.
        const QString number = "CN/" + (header.cn_no ? QString::number(header.cn_no) : QString());
        QString series;
        if (header.ser_code)
            series = db_.value<QString>("SELECT ser_name FROM sl_type WHERE ser_code = ?", {header.ser_code})
                         .trimmed();
        values.mcnno = series.isEmpty() ? number : series + "/" + number;
        values.mcndate = long_date(header.cn_date);
    } else if (const auto* j = job()) {
        const auto& card = j->header;
        other_.mjobcard_no = QString::number(card.jcno);
        other_.mjobcard_dt = long_date(card.jdate);
        // The code of a service category is looked up in the city table, so its name comes back as
        // a city name.
        if (const auto category = city(card.jcategory))
            other_.mservice_cat = category->city_name.trimmed();
        other_.mserno = QString::number(card.ser_no);
        // Despite its name, next_sr_dt is a count of days: a card of 01/03/2024 with 45 gives
        // 15/04/2024. The check keeps an invalid card date from being moved.
        if (card.jdate.isValid())
            other_.mnextserdt = long_date(card.jdate.addDays(card.next_sr_dt));
        other_.malloted_by = ledger_name(card.alloted_by);
        other_.malloted_to = ledger_name(card.alloted_to);
        other_.mreg_no = card.reg_no;
        other_.mchasisno = card.chasisno;
        other_.mengineno = card.engineno;
        other_.mmodel = card.model_no;
        other_.mcolor = card.kolor;
        other_.mdt_o_sl = short_date(card.dt_of_sl);
        other_.mkilometer = QString::number(card.km);
        other_.mlabbillno = card.lab_blno;
        other_.mlabbilldt = short_date(card.del_date);
        values.msertax = card.tax;
        values.msertaxper = card.gst;
    } else if (const auto* q = quotation()) {
        values.mref_no = q->header.ref_no;
    } else if (const auto* r = receipt()) {
        // The loop runs to the end, so with several references the last one that is not blank is
        // kept.
        for (const auto& line : r->lines)
            if (!line.ref.trimmed().isEmpty())
                values.mref_no = line.ref;
    }
}

// Finds the carrier, the doctor, the salesman with the person above him, and the remarks. Where a
// kind keeps a code in its header it is read there; otherwise it comes from the details table by
// type.
void Reader::people_and_remarks() {
    auto& values = document_values_;
    if (const auto* p = purchase()) {
        if (p->header.carrier_cd)
            values.mcarrier = db_.value<QString>("SELECT carrier_nm FROM carrier WHERE carrier_cd = ?",
                                                 {p->header.carrier_cd});
    } else if (kind() == Kind::Sale || kind() == Kind::Form22 || kind() == Kind::Order) {
        // The details row holds just a code, whose meaning follows from its type: a carrier for
        // SLTR, a ledger for SLRF and SLMR.
        if (const auto carrier = detail("SLTR"))
            values.mcarrier = db_.value<QString>("SELECT carrier_nm FROM carrier WHERE carrier_cd = ?",
                                                 {carrier->data_code});
        if (const auto doctor = detail("SLRF"))
            values.mdoctor = ledger_name(doctor->data_code);
    }
    // A return has its salesman's code in its own header, while a breakage finds it through the
    // details of the sale it names.
    if (const auto* n = note(); n && kind() == Kind::Return) {
        values.mmr_name = ledger_name(n->header.mr_code);
    } else if (sale() || order() || (note() && kind() == Kind::Breakage)) {
        if (const auto salesman = detail("SLMR")) {
            const int code = salesman->data_code;
            values.mmr_name = ledger_name(code);
            // The ledger's under field gives the code of the one above the salesman. With no
            // salesman the query is skipped, and a 0 leaves the name empty.
            if (const int above =
                    code ? db_.value<int>("SELECT under FROM led_dbf WHERE ledcode = ?", {code}) : 0)
                values.asm_name = ledger_name(above);
        }
    }
    // Sales and orders share the type SL and are told apart by their order number alone.
    if (const auto* p = purchase())
        values.mremark = narration("PU", p->header.pno);
    else if (const auto* n = note())
        values.mremark = narration("CN", n->header.return_no);
    else if (receipt())
        values.mremark = narration("VO", document_.key);
    else if (const auto* s = sale())
        values.mremark = narration("SL", s->c_order.order_no);
    else if (const auto* o = order())
        values.mremark = narration("SL", o->header.order_no);
    if (const auto* s = sale())
        values.mjoined_chal = narration("SJ", s->c_order.order_no);
    else if (const auto* o = order())
        values.mjoined_chal = narration("SJ", o->header.order_no);
}

// Works on sale rows only: the shipping address is read for a sale bill, the makers for a sale
// bill and a Form 22.
void Reader::shipping_and_makers() {
    const auto* s = sale();
    if (!s)
        return;
    if (kind() == Kind::Sale) {
        if (const auto ship =
                db_.first<Shipping>("SELECT firm_name, address1, address2, address3, mobile, gstin "
                                    "FROM ship_adr WHERE sorc_rec = ? AND sorc_type = 'S' LIMIT 1",
                                    {document_.key})) {
            other_.mship_nm = ship->firm_name;
            other_.mship_ad1 = ship->address1;
            other_.mship_ad2 = ship->address2;
            other_.mship_ad3 = ship->address3;
            other_.mship_mob = ship->mobile;
            other_.mship_gstin = ship->gstin;
        }
    }
    if (kind() != Kind::Sale && kind() != Kind::Form22)
        return;
    std::vector<int> lines;
    for (const auto& line : s->lines)
        lines.push_back(line.row.s_rec_no);
    if (lines.empty())
        return;
    std::unordered_map<int, int> maker_of_line;
    // A line may have drawn from several batches. The rows come with the smallest quantity first
    // and try_emplace keeps the first one, so a line that drew 5 from maker 12 and 2 from maker 7
    // counts as maker 7. Equal quantities go by auto_id.
    db_.each<LineMaker>(
        "SELECT c3.s_rec_no, p.mfg_code FROM c_order3 c3 JOIN purch1 p ON p.p_rec_no = c3.p_rec_no "
        "WHERE c3.s_rec_no IN (?) AND c3.p_rec_no <> 0 ORDER BY c3.s_rec_no, c3.quantity, c3.auto_id",
        {db::list(lines)},
        [&](const LineMaker& draw) { maker_of_line.try_emplace(draw.s_rec_no, draw.mfg_code); });
    // Going through the lines again, and not through the map, keeps the makers in the order of the
    // document; the map has no order of its own.
    for (const int line : lines) {
        const auto found = maker_of_line.find(line);
        if (found == maker_of_line.end() || found->second == 0)
            continue;
        // Code 42 becomes a star, three spaces and 42. The fixed width makes equal codes equal
        // texts, which the search for duplicates relies on.
        const QString entry = "*" + QString::number(found->second).rightJustified(5);
        if (std::find(context_.header.dmfg.begin(), context_.header.dmfg.end(), entry) ==
            context_.header.dmfg.end())
            context_.header.dmfg.push_back(entry);
    }
}

void Reader::titles() {
    auto& values = document_values_;
    const auto& form = context_.form;
    values.minv_name = form.setting(u"MINV_NAME").fixed_text();
    // This is noted before the title can be worked out below, so that it still tells whether the
    // format itself gave one.
    const bool fixed = !values.minv_name.isEmpty();
    values.minv_nm_wo_cscr = form.setting(u"MINV_NM_WO_CSCR").fixed_text();
    const auto* s = sale();
    if (kind() != Kind::Sale || !s)
        return;
    // A title is worked out only where the format has no text of its own; the number tells which
    // of the two titles to fill.
    if (!fixed)
        sources_.values.chk_inv_name(context_, *s, 1);
    if (values.minv_nm_wo_cscr.isEmpty())
        sources_.values.chk_inv_name(context_, *s, 2);
    const auto memo = form.setting(u"MCS_CR_MEMO");
    // The memo wording goes with a title fixed by the format, and needs its row to exist and be
    // marked for printing.
    if (!fixed || !memo.exists() || !format::is_yes(memo.row().print_it))
        return;
    const auto& header = s->header;
    bool cash = false;
    // A bill with no cash or credit mark is judged by its payments. With a total of 500, cash 300
    // and UPI 200 make a cash memo, but cash 300 alone a credit memo. A marked bill is cash for S,
    // or when it is in the cash customer's name.
    if (header.cs_cr == ' ')
        cash = header.cash == header.total || header.cash + values.xpay_by_upi == header.total;
    else
        cash = header.cs_cr == 'S' || header.ledcode == cash_customer;
    values.mcs_cr_memo = cash ? "Cash Memo" : "Credit Memo";
}

void Reader::city_values(int city_code) {
    const auto found = city(city_code);
    if (!found)
        return;
    // The name is kept aside as well, for the address lines that the party step lays out
    // afterwards. An unknown city leaves it empty.
    city_line_ = found->city_name.trimmed();
    party_.mdestination = city_line_;
    if (const auto above = city(found->under))
        party_.mhead_qtr = above->city_name.trimmed();
    if (const auto state =
            db_.first<rows::State>("SELECT * FROM state WHERE idstate = ?", {found->idstate})) {
        party_.mstate_nm = state->statename;
        // The code is padded with a zero to two digits, so 9 prints as 09.
        party_.mstate_cd = QString::number(state->tax_cd).rightJustified(2, QChar(0x30));
    }
}

// Copies a ledger's fields as they stand and leaves the city out of the address lines, which the
// caller arranges. A receipt goes without the credit days and the temporary address.
void Reader::ledger_party(const rows::LedDbf& ledger, bool receipt) {
    party_.party_name = ledger.ledname;
    party_.muser_code = ledger.user_code;
    if (!receipt && ledger.cr_days)
        party_.mcr_days = QString::number(ledger.cr_days) + " Days";
    party_.mson_wife_of = ledger.so_wo;
    // The lines are trimmed because the caller tests them for being empty, and a line of blanks
    // would otherwise count as filled.
    party_.maddress1 = ledger.address1.trimmed();
    party_.maddress2 = ledger.address2.trimmed();
    party_.maddress3 = ledger.address3.trimmed();
    party_.mpin = ledger.pin;
    party_.mit_pan = ledger.it_pan;
    party_.mdl_no = ledger.dlno;
    party_.mdl_upto = ledger.dl_upto;
    party_.mfoodlic_no = ledger.fd_lic_no;
    party_.mfoodlic_upto = ledger.fdlic_upto;
    party_.mtin_vat = ledger.tin_vat;
    party_.mgstin = ledger.gstin;
    party_.mgstn_type = "GSTIN";
    // The label depends on the type only when there is a number: U and G give GSTIN, C gives
    // COMPOSITE GSTIN, anything else UIN.
    if (!ledger.gstin.trimmed().isEmpty())
        party_.mgstn_type = ledger.gstn_type == 'U' || ledger.gstn_type == 'G' ? "GSTIN"
                            : ledger.gstn_type == 'C'                          ? "COMPOSITE GSTIN"
                                                                               : "UIN";
    party_.mphone = ledger.phone;
    party_.mmobile1 = ledger.mobile1;
    party_.mmobile2 = ledger.mobile2;
    if (!ledger.ext_lic_no.trimmed().isEmpty())
        party_.mext_lic_dtl =
            (ledger.ext_lic_typ == 'A' ? "Adhar No." : "Voter Card-") + ledger.ext_lic_no.trimmed();
    city_values(ledger.city_code);
    if (!receipt) {
        party_.mtmp_add1 = ledger.tmp_add1;
        party_.mtmp_add2 = ledger.tmp_add2;
        party_.mtmp_add3 = ledger.tmp_add3;
    }
}

// The customer's text is kept under SP for a sale, OP for an order and RT for a return or
// breakage. Characters 1 to 50 are the name; what follows depends on the window that stored it.
void Reader::cash_party() {
    const auto* s = sale();
    QString text;
    if (s)
        text = narration("SP", s->c_order.order_no);
    else if (const auto* o = order())
        text = narration("OP", o->header.order_no);
    else if (const auto* n = note())
        text = narration("RT", n->header.return_no);
    // The layout follows the sale's stored type and not the kind being printed, since the same
    // vehicle sale can be printed in several forms.
    const bool vehicle_window = s && s->header.sale_type == static_cast<char>(SaleType::Vehicle);
    if (vehicle_window) {
        party_.party_name = slice(text, 1, 50).trimmed();
        party_.mson_wife_of = slice(text, 51, 100).trimmed();
        if (kind() == Kind::Sale) {
            const QString permanent = narration("S1", s->c_order.order_no);
            const QString temporary = narration("S2", s->c_order.order_no);
            // Each narration holds three address lines of 40 characters, cut at 1, 41 and 81.
            std::tie(party_.mpem_add1, party_.mpem_add2, party_.mpem_add3) =
                std::tuple(slice(permanent, 1, 40), slice(permanent, 41, 80), slice(permanent, 81, 120));
            std::tie(party_.mtmp_add1, party_.mtmp_add2, party_.mtmp_add3) =
                std::tuple(slice(temporary, 1, 40), slice(temporary, 41, 80), slice(temporary, 81, 120));
        }
    } else {
        party_.party_name = slice(text, 1, 50).trimmed();
        party_.mrtl_sec_party = party_.party_name;
        party_.maddress1 = slice(text, 51, 125).trimmed();
        // A walk-in has no registration of its own. The fill step afterwards puts the wording for
        // an unregistered party in the emptied GSTIN.
        party_.mgstin.clear();
        party_.mgstn_type.clear();
        party_.mtin_vat.clear();
    }
    if (s && kind() == Kind::Sale)
        party_.hypothecated = hypothecated(s->c_order.hypo_code);
    if (vehicle_window) {
        party_.mmobile1 = slice(narration("SM", s->c_order.order_no), 1, 10);
    } else {
        QString mobile;
        if (const auto* n = note(); n && kind() == Kind::Return)
            mobile = narration("SM", n->header.return_no);
        else if (const auto* o = order())
            mobile = narration("OM", o->header.order_no);
        else if (s)
            mobile = narration("SM", s->c_order.order_no);
        // Outside the vehicle window this text holds two fields: the second address line in
        // characters 1 to 40 and the mobile from 41. A vehicle sale keeps the mobile right at the
        // start.
        party_.maddress2 = slice(mobile, 1, 40);
        party_.mmobile1 = slice(mobile, 41, 61);
    }
    // Only a sale bill whose text is blank looks for a registered consumer, so a typed name is not
    // replaced by the one on record.
    if (s && kind() == Kind::Sale && text.trimmed().isEmpty()) {
        if (const auto consumer = db_.first<Consumer>(
                "SELECT c.name, c.address1, c.address2, c.mobile1 FROM rtl_sale r JOIN consumer c ON c.ledcode = r.ledcode "
                "WHERE r.order_no = ? LIMIT 1",
                {s->c_order.order_no})) {
            party_.party_name = consumer->name;
            party_.maddress1 = consumer->address1;
            party_.maddress2 = consumer->address2;
            party_.mmobile1 = consumer->mobile1;
            party_.mrtl_sec_party = party_.party_name;
            if (party_.maddress1.trimmed().isEmpty() && !party_.maddress2.trimmed().isEmpty())
                party_.maddress1 = party_.maddress2;
        }
    }
}

// Each kind with a party of its own kind of record is handled first and returns. What remains is
// either a walk-in or a ledger account. In all the address layouts the city goes on the last
// filled line if it fits there, and otherwise on a line of its own.
void Reader::party() {
    const bool joins = context_.form.setting(u"CITYWITHADDRESS").whole() == 1;
    if (const auto* r = receipt()) {
        // A receipt's party is the ledger of its first debit line; without one the party stays
        // empty.
        const auto debit = std::find_if(r->lines.begin(), r->lines.end(),
                                        [](const auto& line) { return line.cr_dr == 'D'; });
        if (debit != r->lines.end())
            if (const auto ledger =
                    db_.first<rows::LedDbf>("SELECT * FROM led_dbf WHERE ledcode = ?", {debit->ledcode})) {
                ledger_party(*ledger, true);
                const QString candidate = joins ? city_line_ : QString();
                // The right side runs only when the city does not fit on the third line, and then
                // puts it on the fourth.
                if (!party_.maddress3.isEmpty())
                    join_city(party_.maddress3, candidate) || (party_.maddress4 = candidate, true);
                else if (party_.maddress2.isEmpty())
                    party_.maddress2 = candidate;
                else if (!join_city(party_.maddress2, candidate))
                    party_.maddress4 = candidate;
            }
        return;
    }
    if (const auto* q = quotation()) {
        const auto& header = q->header;
        party_.party_name = header.party;
        // The fields are matched by position, so both lists must keep the same order.
        std::tie(other_.mfather_name, other_.mflat, other_.mstreet, other_.mtola, other_.mvillage,
                 other_.mpanchayat, other_.mthana, other_.mpost) =
            std::tuple(header.fname, header.flat, header.street, header.tola, header.village,
                       header.panchayat, header.thana, header.post);
        party_.mpin = header.pin;
        other_.mlandmark = header.landmark;
        other_.memail = header.email;
        other_.mdistrict = header.city;
        other_.mmobile = header.mobile;
        party_.hypothecated = hypothecated(header.hypo_code);
        return;
    }
    if (const auto* j = job()) {
        const auto& card = j->header;
        // A card of an account party holds a blank and the party's code in its customer text, which is no
        // name to print: the bill names the party.
        constexpr int code_width = 6;
        // For a text of a blank and 123, the six characters after the blank are read as ledger
        // 123. A text that starts with anything else is printed as the name.
        party_.party_name = card.cname.startsWith(' ')
                                ? ledger_name(leading_number(card.cname.mid(1, code_width)).to_int())
                                : card.cname;
        party_.mmobile1 = card.mob_no;
        other_.mmob_no = card.mob_no;
        party_.maddress1 = card.add1.trimmed();
        party_.maddress2 = card.add2.trimmed();
        city_values(card.city_code);
        const QString candidate = joins ? city_line_ : QString();
        // The city is first put on the third line and cleared from there once it has found a place
        // higher up, so it is not printed twice.
        party_.maddress3 = candidate;
        if (!party_.maddress2.isEmpty()) {
            if (join_city(party_.maddress2, candidate))
                party_.maddress3.clear();
        } else if (party_.maddress1.isEmpty()) {
            party_.maddress1 = candidate;
            party_.maddress3.clear();
        } else if (join_city(party_.maddress1, candidate)) {
            party_.maddress3.clear();
        }
        return;
    }
    const int code = party_code();
    // A purchase goes on to the ledger whatever its code is, as its supplier is no walk-in
    // customer.
    if (kind() != Kind::Purchase && (code == 0 || is_walk_in(code))) {
        cash_party();
        return;
    }
    const auto ledger = db_.first<rows::LedDbf>("SELECT * FROM led_dbf WHERE ledcode = ?", {code});
    if (!ledger)
        return;
    ledger_party(*ledger, false);
    if (const auto* s = sale(); s && kind() == Kind::Sale) {
        // An account sale may carry a second name and address in the text that a walk-in uses. The
        // name goes only to the secondary party, while an address replaces the ledger's first
        // line. This comes before the city is placed, so that the city joins the replaced line.
        const QString second = narration("SP", s->c_order.order_no);
        party_.mrtl_sec_party = party_.party_name;
        if (!second.trimmed().isEmpty()) {
            party_.mrtl_sec_party = slice(second, 1, 50).trimmed();
            if (const QString rest = slice(second, 51).trimmed(); !rest.isEmpty())
                party_.maddress1 = rest;
        }
        party_.hypothecated = hypothecated(s->c_order.hypo_code);
    }
    const QString candidate = joins ? city_line_ : QString();
    // The city starts on the fourth line and moves up from there, by the last address line that is
    // filled.
    party_.maddress4 = candidate;
    if (!party_.maddress3.isEmpty()) {
        if (join_city(party_.maddress3, candidate))
            party_.maddress4.clear();
    } else if (!party_.maddress2.isEmpty()) {
        if (!joins)
            party_.maddress3 = std::exchange(party_.maddress4, {});
        else if (join_city(party_.maddress2, candidate))
            party_.maddress4.clear();
    } else if (!party_.maddress1.isEmpty()) {
        if (!joins) {
            party_.maddress2 = std::exchange(party_.maddress4, {});
        } else {
            if (party_.maddress1.trimmed().size() + candidate.trimmed().size() <= address_width)
                party_.maddress1 += ", " + candidate;
            else
                party_.maddress2 = candidate;
            // The city now stands on the first line, or on the second where the first had no room,
            // so the fourth is emptied in both cases.
            party_.maddress4.clear();
        }
    } else {
        party_.maddress1 = std::exchange(party_.maddress4, {});
    }
}

// Names the party of the challan behind a sale bill. It runs after the party step because it may
// replace the destination and head quarter set there.
void Reader::challan_party() {
    const auto* s = sale();
    if (!s || kind() != Kind::Sale)
        return;
    if (s->header.ledcode == cash_customer) {
        // The walk-in's text is cut differently here: after the name, characters 51 to 90 make the
        // first address line and the rest the second.
        const QString text = narration("SP", s->c_order.order_no);
        party_.mchal_party = slice(text, 1, 50).trimmed();
        party_.mchal_prt_ad1 = slice(text, 51, 90).trimmed();
        party_.mchal_prt_ad2 = slice(text, 91).trimmed();
        party_.mchal_prt_tin_v.clear();
        return;
    }
    // The code comes from the order record and not from the bill's header, so the challan can name
    // another party than the bill.
    const auto ledger =
        db_.first<rows::LedDbf>("SELECT * FROM led_dbf WHERE ledcode = ?", {s->c_order.ledcode});
    if (!ledger)
        return;
    party_.mchal_party = ledger->ledname;
    party_.mchal_prt_ad1 = ledger->address1.trimmed();
    party_.mchal_prt_ad2 = ledger->address2.trimmed();
    party_.mchal_prt_tin_v = ledger->tin_vat;
    const auto found = city(ledger->city_code);
    const bool joins = context_.form.setting(u"CITYWITHADDRESS").whole() == 1;
    const QString candidate = found && joins ? found->city_name.trimmed() : QString();
    party_.mchal_prt_ad3 = candidate;
    if (!party_.mchal_prt_ad2.isEmpty()) {
        if (join_city(party_.mchal_prt_ad2, candidate))
            party_.mchal_prt_ad3.clear();
    } else if (party_.mchal_prt_ad1.isEmpty()) {
        party_.mchal_prt_ad1 = std::exchange(party_.mchal_prt_ad3, {});
    } else if (join_city(party_.mchal_prt_ad1, candidate)) {
        party_.mchal_prt_ad3.clear();
    }
    // The destination follows the challan's party whether or not the format joins cities to
    // addresses.
    if (found) {
        party_.mdestination = found->city_name.trimmed();
        if (const auto above = city(found->under))
            party_.mhead_qtr = above->city_name.trimmed();
    }
}

// Takes the vehicle's details from the batch of the first line that has one, then stops, so
// further vehicles on the bill are not shown.
void Reader::vehicle() {
    const auto* s = sale();
    if (!s || kind() != Kind::VehicleBill || s->lines.empty())
        return;
    for (const auto& line : s->lines) {
        const int batch = db_.value<int>(
            "SELECT p_rec_no FROM c_order3 WHERE s_rec_no = ? AND rec_type = 'S' ORDER BY auto_id LIMIT 1",
            {line.row.s_rec_no});
        if (!batch)
            continue;
        // The batch's text has fixed places: the engine number in 1 to 25, the chassis number in
        // 26 to 50 and the colour in 71 to 95.
        const QString text = narration("P3", batch);
        other_.mengineno = slice(text, 1, 25);
        other_.mchasisno = slice(text, 26, 50);
        other_.mcolor = slice(text, 71, 95);
        other_.mmodel = line.place.item_name;
        return;
    }
}

// Runs the steps in the order their results need. The UPI amount comes before the titles, the
// party before the challan's party, and the GSTIN's fallback before the shipping address that
// copies it.
void Reader::fill() {
    // The header is assigned in place, so the references taken by the constructor stay valid, and
    // nothing of a document printed before is carried over. The TCS amount lies outside the header
    // and is cleared on its own.
    context_.header = {};
    context_.together.gtcs_amt = 0;
    if (kind() == Kind::Sale)
        dispatch_of_sale();
    number_and_dates();
    references();
    people_and_remarks();
    shipping_and_makers();
    if (const auto* s = sale()) {
        // Of the two dues rows the one that comes first in the format decides, and on equal keys
        // it is MBACKDUES. If that row is not to be printed the dues are not worked out here, even
        // when the other row is.
        const auto* dues = context_.form.first_named(u"MBACKDUES");
        const auto* before = context_.form.first_named(u"MBACK_BEF_DUES");
        const auto* first = !dues ? before
                            : !before
                                ? dues
                                : (format::order_key(*dues) <= format::order_key(*before) ? dues : before);
        if (first && format::is_yes(first->print_it))
            sources_.values.back_dues_calc(context_, s->c_order.ledcode, std::nullopt);
    }
    titles();
    party();
    if (party_.mgstin.trimmed().isEmpty()) {
        // A setting that exists gives its own text, even an empty one; UNID is used only where the
        // format lacks the setting.
        const auto unregistered = context_.form.setting(u"GSTINFORUNREG");
        party_.mgstin = unregistered.exists() ? unregistered.fixed_text() : QStringLiteral("UNID");
    }
    challan_party();
    // With no shipping name found, a format that asks for it repeats the party. By now the party's
    // lines hold the joined city, so the copy matches them.
    if (other_.mship_nm.isEmpty() &&
        format::same_name(context_.form.setting(u"SAMESHIPPINGADR").text(), u"Y")) {
        other_.mship_nm = party_.party_name;
        other_.mship_ad1 = party_.maddress1;
        other_.mship_ad2 = party_.maddress2;
        other_.mship_ad3 = party_.maddress3;
        other_.mship_mob = party_.mmobile1;
        other_.mship_gstin = party_.mgstin;
    }
    vehicle();
}

} // namespace

// The two characters of the separator count towards the width: 40 and 12 make exactly 54 and are
// joined, 41 and 12 are not. On false the line is unchanged and the caller must place the city
// elsewhere. An empty city adds nothing to a line that has room.
bool join_city(QString& line, const QString& city) {
    if (line.size() + 2 + city.size() > address_width)
        return false;
    if (!city.isEmpty())
        line += ", " + city;
    return true;
}

// Only the first five characters count, so 14:35:10 gives 2:35 PM. Hours up to 12 keep their
// digits: 09:05 gives 09:05 AM and 12:10 gives 12:10 PM. A shorter text, or one without a colon in
// third place, gives an empty text.
QString twelve_hour(const QString& stored) {
    const QString time = stored.left(5);
    if (time.size() < 5 || time[2] != ':')
        return {};
    const int hour = time.left(2).toInt();
    if (hour > 12)
        return QString::number(hour - 12) + ":" + time.mid(3, 2) + " PM";
    return time + (hour == 12 ? " PM" : " AM");
}

// There is one overload for each type of document, so a type added to the variant does not compile
// until it is given an answer here.
bool is_gst_document(const Document& document) {
    struct {
        bool operator()(const SaleDocument& s) const { return s.header.is_gst == 'Y'; }
        bool operator()(const PurchaseDocument& p) const { return p.header.is_gst == 'Y'; }
        bool operator()(const ReturnDocument& n) const { return n.header.is_gst == 'Y'; }
        bool operator()(const JobDocument& j) const { return j.header.is_gst == 'Y'; }
        // An order keeps no mark of its own; its lines carry GST rates in the GST era, and their tax is
        // valued as SGST and CGST, or IGST, which the totals then take.
        bool operator()(const OrderDocument& o) const {
            // One line with a rate is enough; an order without lines is no GST document.
            return std::any_of(o.lines.begin(), o.lines.end(),
                               [](const auto& line) { return !line.row.gst.is_zero(); });
        }
        bool operator()(const QuotationDocument&) const { return false; }
        bool operator()(const ReceiptDocument&) const { return false; }
        bool operator()(const PartyBillsDocument&) const { return false; }
    } const gst;
    return std::visit(gst, document.rows);
}

void fill_header_values(PrintContext& context, const Document& document, const HeaderSources& sources) {
    Reader(context, document, sources).fill();
}

} // namespace billprint
