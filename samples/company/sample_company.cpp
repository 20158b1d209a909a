#include "samples/company/sample_company.h"

#include "db/groups.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "dbupkeep/triggers.h"
#include "samples/bulk_store.h"
#include "samples/company/carry.h"
#include "samples/trader.h"
#include "samples/years.h"

namespace samples {
namespace {

constexpr auto company_name = "SAHYADRI MEDICO DISTRIBUTORS";
constexpr unsigned this_years_seed = 2;

/// Gives a year its letterhead and its place in the chain, in its own database and in the master's list.
void describe_year(db::Connection& master, db::Connection& db, int ccode, QDate working_day) {
    const bool is_current = ccode == sample_this_year;
    const db::Assignments columns{{"cadd1", "14, AUSHADH BHAVAN"},
                                  {"cadd2", "MARKET YARD ROAD"},
                                  {"ccity", "PUNE"},
                                  {"place", "PUNE"},
                                  {"dlno", "20B/40771, 21B/51771"},
                                  {"bus_style", "MEDICINE WHOLESALE"},
                                  {"backcode", is_current ? sample_last_year : 0},
                                  {"nextcode", is_current ? 0 : sample_this_year},
                                  {"current", is_current},
                                  {"currdate", working_day},
                                  {"lastdate", working_day}};
    master.update("compinfo", columns, "ccode = ?", {ccode});
    db.update("compinfo", columns, "TRUE");
    db.update("compinfo", {{"idstate", home_state}, {"gstn", invented_gstin(home_state, 0)}}, "TRUE");
}

void link_masters(db::Connection& last_year, db::Connection& this_year) {
    for (const auto& [table, key] : {std::pair{"led_dbf", "ledcode"},
                                     {"product1", "item_code"},
                                     {"city", "city_code"},
                                     {"t_group", "group_code"}}) {
        last_year.update(table, {{"copied", true}}, "TRUE");
        this_year.exec(std::string("UPDATE ") + table + " SET l_y_code = " + key);
    }
}

Catalogue load_following_year(db::Connection& last_year, db::Connection& db, Period year, QDate today) {
    db::Transaction transaction(db);
    BulkStore store(db);
    Books books(store);
    const Catalogue catalogue = make_catalogue(books, sample_scale);
    carry_forward(last_year, books, catalogue.capital);
    Trader(store, catalogue, sample_scale, year, this_years_seed).trade_until(today);
    store.finish();
    transaction.commit();

    // A stock account shows the closing stock that is noted on it.
    last_year.update("led_dbf",
                     {{"address1", db.value<QString>("SELECT opbal FROM led_dbf WHERE org_group = ?",
                                                     {db::group::stock})}},
                     "org_group = ?", {db::group::stock});
    return catalogue;
}

/// The kinds of document that the trader's daily round never makes.
void add_rare_documents(db::Connection& db, const Catalogue& catalogue, QDate today) {
    Books books(db);
    const Party& supplier = catalogue.suppliers.front();
    const int customer = catalogue.customers.back().code;
    const Product& product = catalogue.products[supplier.products.front()];
    const auto with_packs = [&](Entry entry, int packs, Decimal rate) {
        return entry.line(product.code, packs, rate, Gst{product.gst});
    };
    const QString expiry = today.addYears(2).toString("MMyyyy");

    const Entry bought = with_packs(books.purchase(supplier.code, today), 50, product.cost)
                             .batch("N101", expiry, product.mrp)
                             .set_line("wh_sl_rate", product.rate);
    with_packs(bought, 2, product.cost)
        .returned()
        .batch("N101", expiry, product.mrp)
        .set("invno", "INV-A1")
        .set("invsedt", today)
        .rounded()
        .save();

    const Entry bill = with_packs(books.sale(customer, today), 10, product.rate)
                           .batch("N101", expiry, product.mrp)
                           .rounded();
    books.cancel(bill.save());
    // The pack comes back from an earlier batch: one of the bill's own, taken back on the day of the bill,
    // would be drawn on by the bill itself when the stock is worked out afresh.
    with_packs(books.return_beside(bill.save(), customer, today), 1, product.rate)
        .batch("N099", expiry, product.mrp)
        .save();
}

/// A few transporters, and their particulars on three purchases and sales in four, as the entry screens of
/// another program would have kept them: a transporter, a T.R. number and date, a road permit and cases.
void add_transport(db::Connection& db) {
    std::vector<int> carriers;
    for (const char* name : {"DECCAN ROADLINES", "KONKAN CARGO MOVERS", "SAHYADRI TRANSPORT CO."})
        carriers.push_back(db.insert("carrier", {{"carrier_nm", name}}));
    db.exec("UPDATE purchase SET carrier_cd = CASE MOD(pno, 3) WHEN 0 THEN ? WHEN 1 THEN ? ELSE ? END, "
            "lr_no = CONCAT('LR/', pno), lr_date = invrcvdt, rd_per_no = CONCAT('RP', 4000 + pno), "
            "no_of_case = CONCAT(1 + MOD(pno, 6), ' CASES') WHERE MOD(pno, 4) <> 0",
            {carriers[0], carriers[1], carriers[2]});
    const std::string chosen = " FROM c_order WHERE ledcode > 0 AND MOD(order_no, 4) <> 0";
    db.exec("INSERT INTO c_order2 (order_no, tr_no, tr_date, no_of_case) SELECT order_no, "
            "CONCAT('TR/', order_no), date, CONCAT(1 + MOD(order_no, 5))" +
            chosen +
            " ON DUPLICATE KEY UPDATE tr_no = VALUES(tr_no), tr_date = VALUES(tr_date), "
            "no_of_case = VALUES(no_of_case)");
    db.exec("INSERT INTO oth_info (ent_type, src_type, src_rec_no, data_code) SELECT 'SLTR', 'S', order_no, "
            "CASE MOD(order_no, 3) WHEN 0 THEN ? WHEN 1 THEN ? ELSE ? END" +
                chosen,
            {carriers[0], carriers[1], carriers[2]});
}

/// A cheque leaf of the common size for the company's bank, so that a cheque payment prints at once. Places
/// are millimetres from the leaf's top left corner, less the 8 that the printing adds to each.
void add_cheque_leaf(db::Connection& db, int bank) {
    constexpr auto format = "CTS LEAF";
    struct Place {
        const char* field;
        int left, top, width;
        int style;
        const char* font;
        const char* prefix;
        QString text;
    };
    const Place places[] = {
        {"CHQ_DATE", 153, 2, 42, 0, "Arial,12,B", "", {}},
        {"CHQ_CROSS", 0, 0, 0, 1, "", "", {}},
        {"CHQ_PAYEE", 22, 16, 130, 0, "Arial,11", "", {}},
        {"CHQ_AMOUNT", 158, 31, 38, 0, "Arial,12,B", "**", {}},
        {"CHQ_LINE1", 34, 24, 125, 0, "Arial,11", "", {}},
        {"CHQ_LINE2", 10, 31, 120, 0, "Arial,11", "", {}},
        {"CHQ_COMPANY", 128, 44, 70, 0, "Arial,10,B", "", "For " + QString(company_name)},
        {"CHQ_SIGN1", 150, 62, 40, 0, "", "", "Proprietor"},
        {"CHQ_SIGN2", 0, 0, 0, 0, "", "", {}},
        {"CHQ_SIZE", 0, 0, 0, 0, "", "", {}},
    };
    for (const Place& place : places)
        db.insert("chqformat", {{"f_name", format},
                                {"fld_name", place.field},
                                {"f_left", place.left},
                                {"f_top", place.top},
                                {"f_width", place.width},
                                {"f_style", place.style},
                                {"font_name", place.font},
                                {"prefix", place.prefix},
                                {"fld_desc", place.text}});
    db.insert("chq_bank", {{"bank_code", bank}, {"f_name", format}});
}

/// The texts of the payment, receipt and dues messages and the name that signs a reminder, which a new user
/// would otherwise write first.
void add_message_texts(db::Connection& db) {
    const std::pair<const char*, const char*> texts[] = {
        {"C", "Dear <XXXLEDNAME,20>, paid Rs.<XXXAMOUNT,10> on <XXXDATE,8> by <XXXMODE,20>. <XXXCNAME,30>"},
        {"P", "Dear <XXXLEDNAME,20>, received Rs.<XXXAMOUNT,10> <XXXMODE,20> on <XXXDATE,8>. "
              "Dues Rs.<XXXDUES,10>. <XXXCNAME,30>"},
        {"D", "Dear <XXXLEDNAME,20>, please pay Rs.<XXXAMOUNT,10> <XXXBEFDT,8>. <XXXCNAME,30>"},
    };
    for (const auto& [kind, text] : texts)
        db.insert("smslist", {{"smstype", kind}, {"is_active", "Y"}, {"smstext", text}});
    db.update("oth_setting", {{"firmname_in_sms", company_name}}, "TRUE");
}

} // namespace

void make_sample_company(const db::Endpoint& server, const QString& base_name, QDate today) {
    if (!db::database_exists(server, base_name))
        db::create_master(server, base_name);
    const Period year = financial_year_of(today);
    const Period year_before = financial_year_of(year.from.addDays(-1));
    db::create_company(server, base_name, {sample_last_year, company_name, year_before});
    db::create_company(server, base_name, {sample_this_year, company_name, year});

    db::Connection master(server, base_name);
    db::Connection last_year(server, db::company_database(base_name, sample_last_year));
    db::Connection this_year(server, db::company_database(base_name, sample_this_year));
    describe_year(master, last_year, sample_last_year, year_before.to);
    describe_year(master, this_year, sample_this_year, today);

    load_year(last_year, sample_scale);
    const Catalogue catalogue = load_following_year(last_year, this_year, year, today);
    link_masters(last_year, this_year);
    dbupkeep::equip_company(last_year);
    dbupkeep::equip_company(this_year);
    add_rare_documents(this_year, catalogue, today);
    add_transport(this_year);
    add_cheque_leaf(this_year, catalogue.bank);
    add_message_texts(this_year);
}

} // namespace samples
