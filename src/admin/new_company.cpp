#include "admin/new_company.h"

#include "admin/company_codes.h"
#include "core/failure.h"
#include "db/groups.h"
#include "db/row_copy.h"
#include "db/rows/back_color.h"
#include "db/rows/batch_file.h"
#include "db/rows/bil_form.h"
#include "db/rows/bpurch1.h"
#include "db/rows/bpurchase.h"
#include "db/rows/bsales.h"
#include "db/rows/bsales1.h"
#include "db/rows/c_order.h"
#include "db/rows/c_order1.h"
#include "db/rows/c_order2.h"
#include "db/rows/c_order3.h"
#include "db/rows/carrier.h"
#include "db/rows/city.h"
#include "db/rows/conv_stk.h"
#include "db/rows/draft.h"
#include "db/rows/fore_color.h"
#include "db/rows/godown.h"
#include "db/rows/gud_tran.h"
#include "db/rows/l_y_file.h"
#include "db/rows/led_dbf.h"
#include "db/rows/mfg.h"
#include "db/rows/munit.h"
#include "db/rows/narration.h"
#include "db/rows/op_date.h"
#include "db/rows/oth_charge.h"
#include "db/rows/oth_info.h"
#include "db/rows/party_dis.h"
#include "db/rows/product1.h"
#include "db/rows/pur_ent_setting.h"
#include "db/rows/purch1.h"
#include "db/rows/purch2.h"
#include "db/rows/purchase.h"
#include "db/rows/pymt_mode.h"
#include "db/rows/rct_det.h"
#include "db/rows/return1.h"
#include "db/rows/return2.h"
#include "db/rows/rpt_back_color.h"
#include "db/rows/rpt_fld_order.h"
#include "db/rows/rpt_fore_color.h"
#include "db/rows/rt_slab.h"
#include "db/rows/sl_type.h"
#include "db/rows/smslist.h"
#include "db/rows/t_group.h"
#include "db/rows/tax_slab.h"
#include "db/rows/vat_eff.h"
#include "db/rows/vouchar.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "dbupkeep/triggers.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

namespace admin {
namespace {

/// Copies the rows of a table that meet `where`, with their keys, so that the server numbers on after them.
/// A copy is the twin of no row, so it takes no `tag_id`.
template <db::Record Row>
void copy_table(db::Connection& from, db::Connection& to, const std::string& where = "TRUE") {
    db::bulk_copy_table<Row>(from, to, {.without_tag = true}, where);
}

/// A table whose rows, in both companies, take their own key as `tag_id`, so that a row and its copy are
/// twins.
struct Linked {
    const char* table;
    const char* key;
};

constexpr Linked head_links[] = {{"led_dbf", "ledcode"}, {"city", "city_code"}, {"carrier", "carrier_cd"}};
constexpr Linked product_links[] = {
    {"product1", "item_code"}, {"mfg", "mfg_code"}, {"munit", "u_code"}, {"godown", "godown_no"}};
constexpr Linked purchase_links[] = {
    {"purchase", "pno"}, {"bpurchase", "pno"}, {"purch1", "p_rec_no"}, {"bpurch1", "p_rec_no"}};
constexpr Linked sale_links[] = {
    {"c_order", "order_no"}, {"bsales", "order_no"}, {"c_order1", "s_rec_no"}, {"bsales1", "s_rec_no"}};
constexpr Linked return_links[] = {{"return1", "return_no"}, {"return2", "rt_rec_no"}};

void link(db::Connection& db, std::span<const Linked> tables) {
    for (const Linked& linked : tables)
        db.exec("UPDATE " + db::quoted(linked.table) + " SET tag_id = " + db::quoted(linked.key));
}

/// The fields that a new company's row takes from the window, and those that start afresh.
db::Assignments identity_of(const CompanyEntry& entry, int ccode) {
    db::Assignments fields{
        {"ccode", ccode},
        {"backcode", 0},
        {"nextcode", 0},
        {"finyr", entry.year.from},
        {"finyr1", entry.year.to},
        {"tag_with", 0},
        {"trnf_code", 0},
        {"cname", entry.cname.trimmed()},
        {"prn_cname", entry.prn_cname.trimmed()},
        {"cadd1", entry.cadd1.trimmed()},
        {"cadd2", entry.cadd2.trimmed()},
        {"cadd3", entry.cadd3.trimmed()},
        {"ccity", entry.ccity.trimmed()},
        {"place", entry.place.trimmed()},
        {"bus_style", entry.bus_style.trimmed()},
        {"tin_vat", entry.tin_vat.trimmed()},
        {"tin_cst", entry.tin_cst.trimmed()},
        {"dlno", entry.dlno.trimmed()},
        // Stored as the box shows it.
        {"dl_upto", entry.dl_upto.isValid() ? entry.dl_upto.toString("dd/MM/yyyy") : QString()},
    };
    for (const char* day : {"lastdate", "currdate", "v_lastdate", "v_currdate"})
        fields.push_back({day, entry.year.from});
    for (const char* counter :
         {"no_of_tran", "inv_nm_o", "billno", "vno", "c_brk_no", "pr_no", "sr_no", "s_brk_no", "yc_brk_no",
          "tax_inv_no", "gen_inv_no", "mrp_inv_no", "tf_inv_no", "cash_m_no", "crdt_m_no", "crn_no", "rpl_no",
          "chal_no", "app_no"})
        fields.push_back({counter, 0});
    return fields;
}

/// The control accounts of a company that has only its cash account.
constexpr const char* account_links[] = {"bnk_com_ac", "sl_rnd_ac",  "brk_exp_cd", "claim_ac",   "pur_dif_ac",
                                         "vat_ac",     "disc_ac",    "pur_dis_ac", "bnk_chr_ac", "pur_ret_ac",
                                         "sl_ret_ac",  "ioc_ac",     "scheme_ac",  "ser_bil_ac", "ser_tax_ac",
                                         "trnf_sl_ac", "rtl_inv_no", "sr_eff_ac"};

void copy_settings(db::Connection& base, db::Connection& made, const CompanyEntry& entry, int ccode) {
    const YearSettings settings = YearSettings::read(base);
    db::Assignments identity = identity_of(entry, ccode);
    identity.push_back({"current", true});
    db::copy_row(made, settings.inf, {}, identity);
    db::copy_row(made, settings.ask, {}, {{"ccode", ccode}});
    db::copy_row(made, settings.ac, {}, {{"ccode", ccode}});

    copy_table<rows::TGroup>(base, made);
    copy_table<rows::BilForm>(base, made);
    copy_table<rows::BackColor>(base, made);
    copy_table<rows::ForeColor>(base, made);
    copy_table<rows::RptBackColor>(base, made);
    copy_table<rows::RptForeColor>(base, made);
    copy_table<rows::RptFldOrder>(base, made);
    copy_table<rows::PurEntSetting>(base, made);
    copy_table<rows::Smslist>(base, made);
}

void copy_heads(db::Connection& base, db::Connection& made, const CompanyEntry& entry) {
    if (!entry.carry_heads) {
        made.insert("led_dbf", {{"ledcode", 1},
                                {"ledname", "CASH A/C"},
                                {"group_code", db::group::cash},
                                {"org_group", db::group::cash},
                                {"tag_id", 1}});
        db::Assignments links{{"cash_ac", 1}};
        for (const char* account : account_links)
            links.push_back({account, 0});
        made.update("ac_dbf", links, "TRUE");
        return;
    }
    copy_table<rows::LedDbf>(base, made);
    copy_table<rows::City>(base, made);
    copy_table<rows::TaxSlab>(base, made);
    copy_table<rows::Carrier>(base, made);
    if (entry.with_opening)
        copy_table<rows::OpDate>(base, made);
    else
        made.exec("UPDATE led_dbf SET opbal = 0, clcr = 0, cldr = 0");
}

void copy_documents(db::Connection& base, db::Connection& made, const CompanyEntry& entry) {
    if (entry.carry_products) {
        copy_table<rows::Product1>(base, made);
        copy_table<rows::Mfg>(base, made);
        copy_table<rows::Munit>(base, made);
        copy_table<rows::Godown>(base, made);
        copy_table<rows::RtSlab>(base, made);
    }
    if (entry.carry_vouchers) {
        copy_table<rows::Vouchar>(base, made);
        copy_table<rows::Narration>(base, made);
        copy_table<rows::Draft>(base, made);
        copy_table<rows::RctDet>(base, made);
        // So do the copies of payments that its carry made, which no other payment before the year is.
        copy_table<rows::LYFile>(base, made, "ent_type = 'DR'");
    }
    if (entry.carry_purchases) {
        copy_table<rows::Purchase>(base, made);
        copy_table<rows::Bpurchase>(base, made);
        copy_table<rows::Purch1>(base, made);
        copy_table<rows::Bpurch1>(base, made);
        copy_table<rows::Purch2>(base, made);
        copy_table<rows::BatchFile>(base, made);
        copy_table<rows::OthCharge>(base, made);
        copy_table<rows::OthInfo>(base, made, "src_type = 'P'");
        copy_table<rows::VatEff>(base, made, "data_type = 'P'");
    }
    if (entry.carry_sales) {
        copy_table<rows::COrder>(base, made);
        copy_table<rows::Bsales>(base, made);
        copy_table<rows::COrder1>(base, made);
        copy_table<rows::Bsales1>(base, made);
        copy_table<rows::COrder2>(base, made);
        copy_table<rows::COrder3>(base, made);
        copy_table<rows::SlType>(base, made);
        copy_table<rows::PartyDis>(base, made);
        copy_table<rows::OthInfo>(base, made, "src_type = 'S'");
        copy_table<rows::VatEff>(base, made, "data_type = 'S'");
        copy_table<rows::PymtMode>(base, made);
        copy_table<rows::GudTran>(base, made);
        copy_table<rows::ConvStk>(base, made);
    }
    if (entry.carry_returns) {
        copy_table<rows::Return1>(base, made);
        copy_table<rows::Return2>(base, made);
        // The copies that the base company's carry made of returns of its year before stay such copies,
        // which post nothing there; one that no link names counts in the openings.
        copy_table<rows::LYFile>(base, made, "ent_type IN ('R1', 'R2')");
    }
}

/// Refuses, before anything is made, to copy documents that would lie outside the new company's year, where
/// no report of it would take them as the base company's reports do. The payments, returns and notes that
/// the base company's own year-end carry brought in, dated before its year, stay what they are when the new
/// year begins where the base company's does.
void check_documents_in_year(db::Connection& base, const CompanyEntry& entry) {
    const QDate base_start = base.value<QDate>("SELECT finyr FROM compinfo");
    const auto outside = [&](const std::string& table, const std::string& column, bool carried_kind) {
        const std::string before = carried_kind && base_start == entry.year.from ? "FALSE" : column + " < ?";
        db::Values values{entry.year.to};
        if (before != "FALSE")
            values.push_back(entry.year.from);
        return base.exists("SELECT 1 FROM " + table + " WHERE " + column + " <> '' AND (" + column +
                               " > ? OR " + before + ") LIMIT 1",
                           values);
    };
    const bool refused =
        (entry.carry_vouchers && (outside("vouchar", "date", false) || outside("draft", "date", true))) ||
        (entry.carry_purchases && outside("purchase", "invrcvdt", false)) ||
        (entry.carry_sales && outside("c_order", "date", false)) ||
        (entry.carry_returns && outside("return1", "date", true));
    if (refused)
        throw Failure("Date is outside Financial Year");
}

/// The links between the two companies, written into both.
void link_companies(db::Connection& db, const CompanyEntry& entry) {
    link(db, entry.carry_heads ? std::span<const Linked>(head_links) : std::span(head_links).first(1));
    if (entry.carry_products)
        link(db, product_links);
    if (entry.carry_purchases)
        link(db, purchase_links);
    if (entry.carry_sales)
        link(db, sale_links);
    if (entry.carry_returns)
        link(db, return_links);
}

/// What a run has made so far, to be taken back when it fails.
struct Made {
    db::Endpoint server;
    QString database;
    QString master;

    void take_back() const noexcept {
        for (const QString& name : {database, master}) {
            try {
                if (!name.isEmpty())
                    db::drop_database(server, name);
            } catch (const db::Error&) {
                // The failure that led here is the one to tell; a company left marked counts as absent.
            }
        }
    }
};

/// Lists the new company in the master database `into`, from the open company's row in the master in use,
/// through another connection, so that its transaction holds the row too.
void list_company(db::Connection& through, const QString& master, const QString& into, int open_ccode,
                  const CompanyEntry& entry, int ccode) {
    through.exec("DROP TEMPORARY TABLE IF EXISTS xcomp");
    through.exec("CREATE TEMPORARY TABLE xcomp AS SELECT * FROM " + db::quoted_name(master) +
                     ".compinfo WHERE ccode = ?",
                 {open_ccode});
    db::Assignments identity = identity_of(entry, ccode);
    identity.push_back({"current", true});
    through.update("xcomp", identity, "TRUE");
    through.exec("INSERT INTO " + db::quoted_name(into) + ".compinfo SELECT * FROM xcomp");
    through.exec("DROP TEMPORARY TABLE xcomp");
}

/// A company of the master list.
struct ListedCompany {
    int ccode = 0;
    QString cname;
    QDate finyr;
    QDate finyr1;
};
DB_ROW(ListedCompany, ccode, cname, finyr, finyr1)

} // namespace

std::vector<Choice> base_companies(db::Connection& master) {
    std::vector<Choice> choices;
    for (const ListedCompany& company :
         master.all<ListedCompany>("SELECT ccode, cname, finyr, finyr1 FROM compinfo ORDER BY ccode DESC"))
        choices.push_back({QString::number(company.ccode).rightJustified(5) + "  " +
                               company.cname.left(40).leftJustified(40) + "  " + dmy(company.finyr) + "-" +
                               dmy(company.finyr1),
                           company.ccode});
    return choices;
}

Period proposed_year(QDate today) {
    const int first = today.month() <= 3 ? today.year() - 1 : today.year();
    return {QDate(first, 4, 1), QDate(first + 1, 3, 31)};
}

bool name_in_use(const db::Endpoint& server, const QString& name) {
    return db::Connection(server).exists(
        "SELECT 1 FROM information_schema.schemata WHERE LOWER(schema_name) LIKE LOWER(?)",
        {db::like_literal(name) + '%'});
}

int create_comp(Session& session, const CompanyEntry& entry) {
    Connections& connections = session.connections();
    const db::Endpoint server = connections.server();
    const QString base_name = session.settings().sql_main_dataname();
    const QString names = entry.separate_master.trimmed();
    const QString family = names.isEmpty() ? base_name : names;
    int ccode = next_free_code(session.master(), server, base_name, session.ccode() + 1);
    if (!names.isEmpty())
        ccode = next_free_code(session.master(), server, names, ccode);

    db::Connection base(server, db::company_database(base_name, entry.base_ccode));
    check_documents_in_year(base, entry);
    Made made{server};
    try {
        if (!names.isEmpty()) {
            db::create_master(server, names);
            made.master = names;
        }
        made.database = db::company_database(family, ccode);
        db::make_company_database(server, made.database);

        db::Connection company(server, made.database);
        db::Transaction filling(company);
        copy_settings(base, company, entry, ccode);
        copy_heads(base, company, entry);
        copy_documents(base, company, entry);
        const bool linked = entry.tag || entry.for_transfer;
        if (linked)
            link_companies(company, entry);
        // The running totals of the copied heads count the base company's documents, of which the new company
        // may have none, so its opening works them out afresh.
        if (entry.carry_heads)
            company.exec("UPDATE schema_version SET correct_balances = 1");
        filling.commit();
        dbupkeep::equip_company(company);

        // The base company's changes, the master row and the new database's completion go in by one commit,
        // the last, so that a run that fails or is cut off before it leaves no company listed and the base
        // company as it was.
        db::Transaction linking(base);
        if (linked)
            link_companies(base, entry);
        if (entry.tag)
            base.exec("UPDATE compinfo SET tag_with = ?", {ccode});
        if (entry.for_transfer)
            base.exec("UPDATE compinfo SET trnf_code = ?", {ccode});
        list_company(base, session.master().database(), family, session.ccode(), entry, ccode);
        db::finish_database_in(base, made.database);
        linking.commit();
        try {
            db::finish_database(company);
        } catch (const db::Error&) {
            // The mark holds the row that the commit wrote, so the company counts as whole all the same.
        }
    } catch (...) {
        made.take_back();
        throw;
    }

    if (!names.isEmpty()) {
        session.settings().set_running_base_name(names);
        connections.connect_master();
    }
    const int open = session.ccode();
    if (session.hooks.sel_data(ccode)) {
        // Items come with the stock totals of the base company's batches, which may not have come along.
        if (entry.carry_products)
            session.hooks.cor_stk();
    } else if (open != 0) {
        session.hooks.sel_data(open);
    }
    return ccode;
}

} // namespace admin
