#include "shell/table_probe.h"

#include "db/connection.h"
#include "session/prompter.h"

namespace shell {
namespace {

struct Probe {
    const char* table;
    const char* column;
};

constexpr Probe probes[] = {
    {"ac_dbf", "ccode"},
    {"ask_field", "ccode"},
    {"back_color", "auto_id"},
    {"batch_file", "auto_id"},
    {"bil_form", "fld_id"},
    {"bpurch1", "p_rec_no"},
    {"bpurchase", "pno"},
    {"branch", "br_code"},
    {"bsales", "order_no"},
    {"bsales1", "s_rec_no"},
    {"c_order", "order_no"},
    {"c_order1", "s_rec_no"},
    {"c_order2", "order_no"},
    {"c_order3", "auto_id"},
    {"carrier", "carrier_cd"},
    {"city", "city_code"},
    {"compinfo", "ccode"},
    {"composition", "item_code"},
    {"conv_stk", "c_rec_no"},
    {"draft", "d_rec_no"},
    {"fore_color", "auto_id"},
    {"gen_master", "gen_code"},
    {"godown", "godown_no"},
    {"group_led", "idgroup_led"},
    {"gud_tran", "tran_no"},
    {"jcard", "jcid"},
    {"jcard_det", "jcid"},
    {"l_y_file", "l_y_code"},
    {"l_y_stk", "f_p_rec_no"},
    {"led_dbf", "ledcode"},
    {"mfg", "mfg_code"},
    {"munit", "u_code"},
    {"narr_set", "id"},
    {"narration", "auto_id"},
    {"op_date", "o_rec_no"},
    {"order1", "order_no"},
    {"order2", "order_no"},
    {"oth_charge", "oth_id"},
    {"oth_info", "auto_id"},
    {"party_dis", "auto_id"},
    {"prod_prof", "prodprofid"},
    {"product1", "item_code"},
    {"pur_ent_setting", "ledcode"},
    {"purch1", "p_rec_no"},
    {"purch2", "p_rec_no"},
    {"purchase", "pno"},
    {"rct_det", "v_rec_no"},
    {"return1", "return_no"},
    {"return2", "rt_rec_no"},
    {"rpt_back_color", "auto_id"},
    {"rpt_fld_order", "fldid"},
    {"rpt_fore_color", "auto_id"},
    {"rt_slab", "item_code"},
    {"shortage", "item_code"},
    {"sl_cert", "order_no"},
    {"sl_type", "ser_code"},
    {"stockedit", "idstockedit"},
    {"t_group", "group_code"},
    {"tax_slab", "taxid"},
    {"vat_eff", "auto_id"},
    {"vouchar", "v_rec_no"},
};

/// Whether the failure is the server's, or the way to it, rather than the table's.
bool is_unreachable(const db::Error& error) {
    constexpr unsigned first_client_error = 2000;
    constexpr unsigned last_client_error = 2999;
    constexpr unsigned server_shutdown = 1053;
    constexpr unsigned connection_killed = 1927;
    return (error.code() >= first_client_error && error.code() <= last_client_error) ||
           error.code() == server_shutdown || error.code() == connection_killed;
}

/// Adds the probe's table to the damaged ones when the server cannot read it. A lost connection is made
/// again by the next statement, so the probe is tried once more before the server is called unreachable.
void add_table(QStringList& damaged, db::Connection& db, const Probe& probe) {
    const std::string sql =
        "SELECT " + db::quoted(probe.column) + " FROM " + db::quoted(probe.table) + " LIMIT 1";
    for (int attempt = 1;; ++attempt) {
        try {
            db.exists(sql);
            return;
        } catch (const db::Error& error) {
            if (!is_unreachable(error)) {
                damaged << probe.table;
                return;
            }
            if (attempt == 2)
                throw;
        }
    }
}

} // namespace

bool is_tables_ok(db::Connection& db, Prompter& prompter) {
    QStringList damaged;
    try {
        for (const Probe& probe : probes)
            add_table(damaged, db, probe);
    } catch (const db::Error& error) {
        prompter.message(error.message());
        return false;
    }
    if (!damaged.isEmpty())
        prompter.message(damaged.join(',') + " needs to be repair before use");
    return damaged.isEmpty();
}

} // namespace shell
