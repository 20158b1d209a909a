#include "admin/next_year.h"

#include "admin/company_codes.h"
#include "core/failure.h"
#include "db/row_copy.h"
#include "db/rows/ac_dbf.h"
#include "db/rows/ask_field.h"
#include "db/rows/back_color.h"
#include "db/rows/batch_file.h"
#include "db/rows/bil_form.h"
#include "db/rows/branch.h"
#include "db/rows/carrier.h"
#include "db/rows/chq_bank.h"
#include "db/rows/chqformat.h"
#include "db/rows/city.h"
#include "db/rows/compinfo.h"
#include "db/rows/consumer.h"
#include "db/rows/contacts.h"
#include "db/rows/definedformat.h"
#include "db/rows/fore_color.h"
#include "db/rows/godown.h"
#include "db/rows/hsn.h"
#include "db/rows/impformat.h"
#include "db/rows/led_dbf.h"
#include "db/rows/master/compinfo.h"
#include "db/rows/mfg.h"
#include "db/rows/munit.h"
#include "db/rows/narr_set.h"
#include "db/rows/oth_charge.h"
#include "db/rows/oth_info.h"
#include "db/rows/oth_setting.h"
#include "db/rows/party_dis.h"
#include "db/rows/product1.h"
#include "db/rows/pur_ent_setting.h"
#include "db/rows/rpt_back_color.h"
#include "db/rows/rpt_fld_order.h"
#include "db/rows/rpt_fore_color.h"
#include "db/rows/rt_slab.h"
#include "db/rows/sk_al_db.h"
#include "db/rows/sk_del_d.h"
#include "db/rows/sl_type.h"
#include "db/rows/smslist.h"
#include "db/rows/state.h"
#include "db/rows/t_group.h"
#include "db/rows/tank.h"
#include "db/rows/tank_dip.h"
#include "db/rows/tax_slab.h"
#include "db/rows/tnk_chrt.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "dbupkeep/indexes.h"
#include "dbupkeep/triggers.h"
#include "stock/rebuild/stock_rebuild.h"

#include <future>
#include <memory>
#include <optional>

namespace admin {

namespace {

/// The counters of a company row that start again at 0 in a new year.
const char* const year_counters[] = {"no_of_tran", "inv_nm_o",   "billno",    "vno",       "c_brk_no",
                                     "pr_no",      "sr_no",      "s_brk_no",  "yc_brk_no", "tax_inv_no",
                                     "gen_inv_no", "mrp_inv_no", "tf_inv_no", "cash_m_no", "crdt_m_no",
                                     "crn_no",     "rpl_no",     "chal_no",   "app_no"};

/// The columns of a new year's company row that are not the open year's: its code, its chain, its dates and
/// its counters.
db::Assignments new_year_identity(int ccode, int backcode, const Period& year, int trnf_code = 0) {
    db::Assignments values{{"ccode", ccode},        {"backcode", backcode},    {"nextcode", 0},
                           {"finyr", year.from},    {"finyr1", year.to},       {"lastdate", year.from},
                           {"currdate", year.from}, {"v_lastdate", year.from}, {"v_currdate", year.from},
                           {"current", "Y"},        {"tag_with", 0},           {"trnf_code", trnf_code}};
    for (const char* counter : year_counters)
        values.push_back({counter, 0});
    return values;
}

/// Whose database a filling makes: the new year's, or its twin's in the transfer family.
struct Filling {
    int ccode = 0;
    int backcode = 0;
    int trnf_code = 0;
    bool twin = false;
};

// The settings rows and the masters of the open year, written into the new year's database (from the
// schema alone) with the keys that they have, so that every code means what it meant. The twin gets them
// from the open year's twin, but for the branches, contacts and import formats, and keeps its counters.
void fill_next_year(db::Connection& from, db::Connection& to, const Filling& filling, const Period& open_year,
                    const CarryOptions& options) {
    const Period year = next_year_of(open_year);
    const int ccode = filling.ccode;
    db::bulk_copy_table<rows::Compinfo>(from, to, {}, "TRUE",
                                        new_year_identity(ccode, filling.backcode, year, filling.trnf_code));
    db::bulk_copy_table<rows::AskField>(from, to, {}, "TRUE", {{"ccode", ccode}});
    if (filling.twin) {
        db::bulk_copy_table<rows::AcDbf>(from, to, {}, "TRUE", {{"ccode", ccode}});
    } else {
        db::bulk_copy_table<rows::OthSetting>(from, to, {}, "TRUE",
                                              {{"gst_taxinv_no", 0},
                                               {"gst_rtlinv_no", 0},
                                               {"gst_bosinv_no", 0},
                                               {"gst_serinv_no", 0},
                                               {"stk_iss_order_no", 0}});
        db::bulk_copy_table<rows::AcDbf>(from, to, {}, "TRUE",
                                         {{"ccode", ccode}, {"rtl_inv_no", 0}, {"dsno", 0}});
    }

    db::bulk_copy_table<rows::BackColor>(from, to);
    db::bulk_copy_table<rows::ForeColor>(from, to);
    db::bulk_copy_table<rows::RptForeColor>(from, to);
    db::bulk_copy_table<rows::RptBackColor>(from, to);
    db::bulk_copy_table<rows::RptFldOrder>(from, to);
    db::bulk_copy_table<rows::PurEntSetting>(from, to);
    db::bulk_copy_table<rows::TGroup>(from, to);
    to.exec("UPDATE t_group SET l_y_code = group_code");
    if (options.heads) {
        // Nothing of an opening is settled yet in a year that has just begun.
        db::bulk_copy_table<rows::LedDbf>(from, to,
                                          {.leave_out = {"opbal", "opbalnat", "cldr", "clcr", "ob_paid"}},
                                          "TRUE", {{"opbalnat", "D"}});
        to.exec("UPDATE led_dbf SET l_y_code = ledcode");
        db::bulk_copy_table<rows::OthCharge>(from, to);
        db::bulk_copy_table<rows::OthInfo>(from, to, {.new_key = true}, "ent_type = 'PRCO' ORDER BY auto_id");
        db::bulk_copy_table<rows::TaxSlab>(from, to);
    }
    db::bulk_copy_table<rows::Carrier>(from, to);
    db::bulk_copy_table<rows::Godown>(from, to);
    db::bulk_copy_table<rows::Mfg>(from, to);
    db::bulk_copy_table<rows::BatchFile>(from, to);
    db::bulk_copy_table<rows::Munit>(from, to);
    db::bulk_copy_table<rows::NarrSet>(from, to);
    db::bulk_copy_table<rows::BilForm>(from, to);
    db::bulk_copy_table<rows::Definedformat>(from, to);
    db::bulk_copy_table<rows::City>(from, to);
    to.exec("UPDATE city SET l_y_code = city_code");
    db::bulk_copy_table<rows::Consumer>(from, to);
    db::bulk_copy_table<rows::State>(from, to);
    if (!filling.twin) {
        db::bulk_copy_table<rows::Branch>(from, to);
        db::bulk_copy_table<rows::Contacts>(from, to);
        db::bulk_copy_table<rows::Impformat>(from, to);
    }
    db::bulk_copy_table<rows::Chqformat>(from, to);
    db::bulk_copy_table<rows::ChqBank>(from, to);
    db::bulk_copy_table<rows::PartyDis>(from, to);
    db::bulk_copy_table<rows::Tank>(from, to);
    db::bulk_copy_table<rows::TankDip>(from, to);
    db::bulk_copy_table<rows::TnkChrt>(from, to);
    db::bulk_copy_table<rows::SkAlDb>(from, to);
    if (options.items) {
        // Items start without stock; their opening lines give it to them.
        db::bulk_copy_table<rows::Product1>(from, to, {}, "TRUE",
                                            {{"stock_qnt", 0},
                                             {"stock1_qnt", 0},
                                             {"case_stk", 0},
                                             {"bstock_qnt", 0},
                                             {"bstock1_qn", 0},
                                             {"bcase_stk", 0}});
        to.exec("UPDATE product1 SET l_y_code = item_code");
    }
    db::bulk_copy_table<rows::SkDelD>(from, to);
    if (filling.twin)
        db::bulk_copy_table<rows::SlType>(from, to);
    else
        db::bulk_copy_table<rows::SlType>(from, to, {}, "TRUE",
                                          {{"bill_no1", 0},
                                           {"bill_no2", 0},
                                           {"bill_no3", 0},
                                           {"bill_no4", 0},
                                           {"curr1_bill", 0},
                                           {"curr2_bill", 0},
                                           {"curr3_bill", 0},
                                           {"curr4_bill", 0}});
    db::bulk_copy_table<rows::RtSlab>(from, to, {}, "TRUE", {{"date", year.from}, {"to_date", year.to}});
    db::bulk_copy_table<rows::Smslist>(from, to);
    db::bulk_copy_table<rows::Hsn>(from, to);
}

/// Lists a new year in the master database of its family (`family`, a base name) beside the open one, which
/// names it as its next, through the connection of the open year, so that its transaction holds these rows
/// too.
void list_next_year(db::Connection& from, db::Connection& master, const QString& family, int open_code,
                    const db::Assignments& identity, bool required = true) {
    const auto row = listed_year(master, open_code);
    if (!row && !required)
        return;
    if (!row)
        throw Failure("The master database does not list the open year");
    const std::string table = db::quoted_name(family) + ".compinfo";
    std::string columns, marks;
    db::Values values;
    for (const db::Assignment& value : db::copied_values(*row, {}, identity)) {
        columns += (columns.empty() ? "" : ", ") + db::quoted(value.column);
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(value.value);
    }
    from.exec("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")", values);
    from.exec("UPDATE " + table + " SET nextcode = ? WHERE ccode = ?", {identity.front().value, open_code});
}

/// The twin of the open year and the one that its new year gets.
struct Twins {
    QString family; ///< the transfer family's base name
    int open = 0;
    int made = 0;
    QString name() const { return db::company_database(family, made); }
    QString open_name() const { return db::company_database(family, open); }
};

/// The open year's twin that a new year's twin is made from, and its code for the new one; no twin when the
/// open year has none or it cannot be reached.
Twins twins_of(const YearRun& run, const YearSettings& open, int ccode) {
    Twins twins{run.transfer_base, open.inf.trnf_code, 0};
    if (twins.open == 0 || twins.family.isEmpty() || !db::database_exists(run.server, twins.open_name()) ||
        !db::database_exists(run.server, twins.family))
        return {};
    db::Connection master(run.server, twins.family);
    const int start = twins.family.compare(run.base_name, Qt::CaseInsensitive) == 0
                          ? ccode + 1
                          : master.value<int>("SELECT COALESCE(MAX(ccode), 0) FROM compinfo") + 1;
    // In one family with the years the twin's code comes after the new year's, which is not listed yet.
    twins.made = next_free_code(master, run.server, twins.family, start);
    return twins;
}

/// Gives a new database its indexes, routines and triggers. The indexes are made on a connection of their
/// own beside the rest, as each of these changes waits mostly for the server's files.
void equip_new_database(const YearRun& run, db::Connection& db) {
    db::Connection indexer(run.server, db.database());
    run.observe(indexer);
    std::future<void> indexes =
        std::async(std::launch::async, [&indexer] { dbupkeep::add_missing_indexes(indexer); });
    dbupkeep::sql_routine(db);
    dbupkeep::restore_missing_triggers(db);
    indexes.get();
}

/// The year before as a new year's run reads it: its transaction on the run's connection, and connections
/// beside it whose reads see the year as that transaction did when it began, before the run changed
/// anything there. They begin at one moment: while they begin, a connection of their own holds every table of
/// the year locked against writing, so that no other writer's commit falls between them.
struct OldYear {
    OldYear(const YearRun& run, db::Connection& from)
        : filler(run.server, from.database()), beside(run.server, from.database()),
          trial(run.server, from.database()) {
        run.observe(filler);
        run.observe(beside);
        run.observe(trial);
        std::string tables;
        for (const QString& table : from.all<QString>(
                 "SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE()"
                 " AND table_type = 'BASE TABLE' ORDER BY table_name"))
            tables += (tables.empty() ? "" : ", ") + db::quoted_name(table) + " READ";
        db::Connection lock(run.server, from.database());
        run.observe(lock);
        lock.exec("LOCK TABLES " + tables);
        transaction.emplace(from, db::Reads::from_now);
        filler_view.emplace(filler);
        beside_view.emplace(beside);
        trial_view.emplace(trial);
        lock.exec("UNLOCK TABLES");
    }

    db::Connection filler; ///< for the new year's settings and masters
    db::Connection beside; ///< for the steps (`Carry::from_as_begun`)
    db::Connection trial;  ///< for the trial balance (`Carry::trial_as_begun`)
    std::optional<db::Transaction> transaction;
    std::optional<db::Snapshot> filler_view, beside_view, trial_view;
};

void drop_quietly(const db::Endpoint& server, const QString& name) {
    try {
        db::drop_database(server, name);
    } catch (const db::Error&) {
        // The failure that led here is the one to tell; a database left unfinished is dropped at its next
        // use.
    }
}

} // namespace

std::optional<rows::master::Compinfo> listed_year(db::Connection& master, int ccode) {
    return master.first<rows::master::Compinfo>("SELECT * FROM compinfo WHERE ccode = ?", {ccode});
}

CarryResult create_next_year(const YearRun& run, const CarryOptions& options) {
    if (!run.is_server)
        throw Failure("Only Server Can do this");
    db::Connection master(run.server, run.base_name);
    db::Connection from(run.server, db::company_database(run.base_name, run.ccode));
    run.observe(master);
    run.observe(from);
    const YearSettings open = YearSettings::read(from);
    const int ccode = next_free_code(master, run.server, run.base_name,
                                     master.value<int>("SELECT COALESCE(MAX(ccode), 0) FROM compinfo") + 1);
    const QString name = db::company_database(run.base_name, ccode);
    const Twins twins = twins_of(run, open, ccode);
    const Period year = next_year_of(open.period());

    run.progress("Creating New Financial Year");
    CarryResult result{ccode, {}};
    db::make_company_database(run.server, name);
    bool twin_made = false;
    try {
        // The connections in the new databases tell another copy's start, for the whole run, that they are
        // being made.
        db::Connection to(run.server, name);
        run.observe(to);
        if (twins.made) {
            db::make_company_database(run.server, twins.name());
            twin_made = true;
        }
        std::unique_ptr<db::Connection> twin;
        if (twins.made) {
            twin = std::make_unique<db::Connection>(run.server, twins.name());
            run.observe(*twin);
        }
        if (options.stock)
            correct_items_drawn_against_the_rules(from, open);
        OldYear old_year(run, from);
        // The master rows that the new year gets are marked as carried in the year before.
        from.exec("UPDATE led_dbf SET copied = ?", {options.heads ? "Y" : "N"});
        from.exec("UPDATE product1 SET copied = ?", {options.items ? "Y" : "N"});

        YearSettings next;
        std::optional<db::Transaction> new_year, twin_year;
        // The new year's stock is rebuilt from its lines and draws once it is committed, so the triggers of
        // its batches and draws need not post what the steps write meanwhile. The twin is not rebuilt, and
        // its triggers post as ever.
        std::optional<db::SessionFlag> rebuilt_after;
        Carry carry{from, open, to, next, CarryMode::NewYear, run.side, run.progress};
        carry.warn_of_false_accounts = run.warn_of_false_accounts;
        carry.free_goods_left = run.free_goods_left;
        carry.twin = twin.get();
        carry.from_as_begun = &old_year.beside;
        carry.trial_as_begun = &old_year.trial;
        carry.batch_list_carried = options.batch_list && (options.items || !options.stock);
        // Without a twin, the batch list goes into the new year by a connection and a transaction of its own
        // once the year is equipped: the year counts as absent until the run is whole all the same.
        std::future<void> listing;
        const auto list_batches = [&] {
            db::Connection lister(run.server, name);
            run.observe(lister);
            db::Transaction listed(lister);
            Carry into_list{from, open, lister, next, CarryMode::NewYear, run.side, {}};
            cary_batch_list(into_list, old_year.filler);
            listed.commit();
        };
        // The new databases are filled and equipped, and the batch list written into them, on a thread of
        // their own, which reads the year before through a connection of its own; the steps meanwhile work in
        // the year before alone until they need the new year.
        std::future<void> making = std::async(std::launch::async, [&] {
            {
                db::Transaction filling(to);
                fill_next_year(old_year.filler, to, {ccode, open.inf.ccode, twins.made, false}, open.period(),
                               options);
                filling.commit();
            }
            equip_new_database(run, to);
            if (twin) {
                db::Connection open_twin(run.server, twins.open_name());
                db::Transaction filling(*twin);
                fill_next_year(open_twin, *twin, {twins.made, twins.open, 0, true}, open.period(), options);
                filling.commit();
                equip_new_database(run, *twin);
            }
            next = YearSettings::read(to);
            new_year.emplace(to);
            if (twin)
                twin_year.emplace(*twin);
            rebuilt_after.emplace(to, "stock_posted");
            if (carry.batch_list_carried && twin)
                cary_batch_list(carry, old_year.filler);
            else if (carry.batch_list_carried)
                listing = std::async(std::launch::async, list_batches);
        });
        carry.receiving_ready = [&making] {
            if (making.valid())
                making.get();
        };
        try {
            run_steps(carry, options);
        } catch (...) {
            // The thread uses the new databases until it ends.
            if (making.valid())
                making.wait();
            throw;
        }
        rebuilt_after.reset();
        if (listing.valid())
            listing.get();
        from.update("compinfo", {{"nextcode", ccode}}, "TRUE");
        new_year->commit();
        if (twin_year)
            twin_year->commit();
        run.progress("Correcting Stocks in New Year");
        stock::cor_stk(Year{to, YearSettings::read(to), Side::A});

        // The master rows, the open twin's marks and the new databases' completion go in with the old year's
        // changes, by one commit on the old year's connection: until it the new year counts as absent, and
        // after it the run is whole.
        list_next_year(from, master, run.base_name, run.ccode,
                       new_year_identity(ccode, run.ccode, year, twins.made));
        if (twins.made) {
            db::Connection family(run.server, twins.family);
            // A twin that its family's master does not list gets no row there either.
            list_next_year(from, family, twins.family, twins.open,
                           new_year_identity(twins.made, twins.open, year), false);
            const std::string open_twin = db::quoted_name(twins.open_name());
            from.exec("UPDATE " + open_twin + ".compinfo SET nextcode = ?", {twins.made});
            from.exec("UPDATE " + open_twin + ".led_dbf SET copied = ?", {options.heads ? "Y" : "N"});
            from.exec("UPDATE " + open_twin + ".product1 SET copied = ?", {options.items ? "Y" : "N"});
            db::finish_database_in(from, twins.name());
        }
        db::finish_database_in(from, name);
        old_year.transaction->commit();
        result.left_out = std::move(carry.left_out);
    } catch (...) {
        drop_quietly(run.server, name);
        if (twin_made)
            drop_quietly(run.server, twins.name());
        throw;
    }
    for (const QString& made : {name, twins.made ? twins.name() : QString()}) {
        if (made.isEmpty())
            continue;
        try {
            db::Connection done(run.server, made);
            db::finish_database(done);
        } catch (const db::Error&) {
            // The year is complete, as the row in its mark says; a mark left so does no harm.
        }
    }
    return result;
}

CarryResult carry_again(const YearRun& run, const CarryOptions& options) {
    db::Connection to(run.server, db::company_database(run.base_name, run.ccode));
    run.observe(to);
    const YearSettings year = YearSettings::read(to);
    if (year.inf.backcode == 0)
        throw Failure("No Back year ref. Found");
    run.progress("Selecting Previous Financial Year");
    db::Connection from(run.server, db::company_database(run.base_name, year.inf.backcode));
    run.observe(from);
    const YearSettings previous = YearSettings::read(from);
    run.progress("Selected Previous Financial Year");

    // The open year's twin, when it can be reached, receives what the steps carry.
    std::unique_ptr<db::Connection> twin;
    const QString twin_name = db::company_database(run.transfer_base, year.inf.trnf_code);
    if (year.inf.trnf_code != 0 && !run.transfer_base.isEmpty() &&
        db::database_exists(run.server, twin_name)) {
        twin = std::make_unique<db::Connection>(run.server, twin_name);
        run.observe(*twin);
    }

    if (options.stock)
        correct_items_drawn_against_the_rules(from, previous);
    db::Transaction old_year(from);
    db::Transaction this_year(to);
    std::optional<db::Transaction> twin_year;
    if (twin)
        twin_year.emplace(*twin);
    Carry carry{from, previous, to, year, CarryMode::Again, run.side, run.progress};
    carry.warn_of_false_accounts = run.warn_of_false_accounts;
    carry.free_goods_left = run.free_goods_left;
    carry.twin = twin.get();
    run_steps(carry, options);
    this_year.commit();
    if (twin_year)
        twin_year->commit();
    old_year.commit();
    run.progress("Selecting Current Financial Year");
    return {run.ccode, std::move(carry.left_out)};
}

} // namespace admin
