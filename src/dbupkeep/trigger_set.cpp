/*
 * Builds the lists of triggers that a company's database should have, as names and SQL text, and
 * leaves the running of that SQL to its callers. The posting triggers are listed by hand and take
 * their statements from the schema scripts; the change marks and the delete journal are generated
 * from one list of mirrored tables and their key columns. Each public function builds its list on
 * the first call and hands out the same constant list afterwards, and all_triggers joins the
 * three. A table added to the mirrored ones gets a change mark and, unless it journals itself, a
 * journal trigger with no further code.
 */
#include "dbupkeep/trigger_set.h"

#include "db/script.h"

#include <algorithm>

namespace dbupkeep {

namespace {

// One posting trigger. The order of the rows becomes the order of creation, and the trigger's name
// must be spelt as in its script, because the creating statement is looked up by it.
struct Step {
    std::string_view table;
    std::string_view trigger;
    // Marks may repeat: "/34" stands for triggers of both led_dbf and op_date, so a mark narrows
    // down which creation was refused without always naming it.
    const char* mark;
};

// clang-format off
/// Their bodies are in db/schema/triggers/.
constexpr Step steps[] = {
    {"bpurch1", "update_bpurch1", "/1"}, {"bpurch1", "insert_bpurch1", "/1b"}, {"bpurch1", "del_bpurch1", "/2"},
    {"bpurchase", "del_bpurchase", "/3"},
    {"c_order3", "add_c_order3", "/4"}, {"c_order3", "upd_c_order3", "/4C3"},
    {"c_order3", "del_c_order3", "/5"},
    {"purch1", "update_purch1", "/6"}, {"purch1", "insert_purch1", "/6b"}, {"purch1", "del_purch1", "/7"},
    {"purchase", "insert_purchase", "/8"}, {"purchase", "update_purchase", "/9"}, {"purchase", "cancel_purchase", "/9"},
    {"purchase", "del_purchase", "/10"},
    {"return1", "update_return1", "/11"}, {"return1", "cancel_return1", "/11"}, {"return1", "del_return1", "/12"},
    {"claim1", "del_claim1", "CLAIM/12"},
    {"return2", "del_return2", "/13"}, {"return2", "insert_return2", "/13b"},
    {"return2", "update_return2", "/13c"},
    {"conv_stk", "del_conv_stk", "/14"}, {"conv_stk", "update_conv_stk", "/14"},
    {"bsales", "del_bsales", "/15"}, {"bsales", "update_bsales", "/15"},
    {"c_order", "del_c_order", "/16"}, {"c_order", "update_c_order", "/16b B"}, {"c_order", "cancel_c_order", "/16b B"},
    {"c_order1", "del_c_order1", "/17a"}, {"c_order1", "update_c_order1", "/17b"},
    {"pymt_mode", "insert_pymt_mode", "/17c"}, {"pymt_mode", "update_pymt_mode", "/17c"},
    {"pymt_mode", "del_pymt_mode", "/17c"},
    {"draft", "update_draft", "/18"}, {"draft", "cancel_draft", "/18"}, {"draft", "del_draft", "/19"},
    {"vouchar", "insert_vouchar", "/20"}, {"vouchar", "update_vouchar", "/20"},
    {"vouchar", "del_vouchar", "/21"},
    {"gud_tran", "del_gud_tran", "/22"}, {"gud_tran", "update_gud_tran", "/22"},
    {"purch4", "update_purch4", "/23"}, {"purch4", "del_purch4", "/24"}, {"purch4", "ins_purch4", "/25"},
    {"c_order4", "update_c_order4", "/26"}, {"c_order4", "del_c_order4", "/27"},
    {"mfg", "mfg_AFTER_DELETE", "/28"},
    {"stockedit", "stockedit_AFTER_DELETE", "/28"}, {"stockedit", "insert_stockedit", "/28"},
    {"stockedit", "update_stockedit", "/28"},
    {"rev_charge", "del_rev_charge", "/3"}, {"rev_charge", "update_rev_charge", "/33"},
    {"rev_charge1", "insert_rev_charge1", "/33"}, {"rev_charge1", "update_rev_charge1", "/33"},
    {"rev_charge1", "del_rev_charge1", "/33"},
    {"jcard", "insert_jcard", "/29"}, {"jcard", "update_jcard", "/29"}, {"jcard", "del_jcard", "/29"},
    {"jcard_det", "insert_jcard_det", "/30"}, {"jcard_det", "update_jcard_det", "/30"},
    {"jcard_det", "del_jcard_det", "/30"},
    {"oth_info", "insert_oth_info", "/31"}, {"oth_info", "update_oth_info", "/31"},
    {"oth_info", "del_oth_info", "/31"},
    {"ask_field", "update_ask_field", "/32"},
    {"led_dbf", "update_led_dbf", "/34"}, {"led_dbf", "del_led_dbf", "/34"},
    {"op_date", "update_op_date", "/34"},
    {"op_date", "del_op_date", "/34"},
    {"ac_dbf", "update_ac_dbf", "/35"}, {"oth_setting", "update_oth_setting", "/35"},
    {"tax_slab", "update_tax_slab", "/35"}, {"tax_slab", "insert_tax_slab", "/35"},
    {"tax_slab", "del_tax_slab", "/35"},
};
// clang-format on

/// A table that the online copy mirrors.
struct Mirrored {
    // In lower case. It goes into the trigger's name as well as its SQL, so a table may be listed
    // just once: a second row would ask for a second trigger of the same name.
    std::string table;
    /// The journal holds this name letter for letter, and the online copy expects it so.
    std::string key;
};

// clang-format off
const Mirrored mirrored[] = {
    {"ac_dbf", "CCODE"}, {"ask_field", "CCODE"}, {"batch_file", "AUTO_ID"}, {"bil_form", "FLD_ID"},
    {"bill_dispatch", "AUTO_ID"}, {"booking", "BKID"}, {"booking1", "DET_ID"}, {"bpurch1", "P_REC_NO"},
    {"bpurchase", "PNO"}, {"branch", "BR_CODE"}, {"bsales", "ORDER_NO"}, {"bsales1", "S_REC_NO"},
    {"c_order", "ORDER_NO"}, {"c_order1", "S_REC_NO"}, {"c_order2", "ORDER_NO"}, {"c_order3", "AUTO_ID"},
    {"c_order4", "idc_order4"}, {"carrier", "CARRIER_CD"}, {"chq_bank", "f_id"}, {"chqformat", "id"},
    {"city", "CITY_CODE"}, {"compinfo", "CCODE"}, {"composition", "idcomposition"}, {"consumer", "ledcode"},
    {"contacts", "idcontacts"}, {"conv_stk", "C_REC_NO"}, {"draft", "D_REC_NO"}, {"gen_master", "GEN_CODE"},
    {"godown", "GODOWN_NO"}, {"group_led", "IDGROUP_LED"}, {"gud_tran", "T_REC_NO"}, {"hsn", "idhsn"},
    {"impformat", "id"}, {"jcard", "JCID"}, {"jcard_det", "DETID"}, {"l_y_file", "AUTO_ID"},
    {"l_y_stk", "F_P_REC_NO"}, {"led_dbf", "LEDCODE"}, {"mfg", "MFG_CODE"}, {"mr_rcpt_book", "BOOK_ID"},
    {"munit", "U_CODE"}, {"narr_set", "ID"}, {"narration", "AUTO_ID"}, {"op_date", "O_REC_NO"},
    {"order1", "ORDER_NO"}, {"order2", "O_REC_NO"}, {"oth_charge", "OTH_ID"}, {"oth_info", "AUTO_ID"},
    {"oth_setting", "AUTO_ID"}, {"party_dis", "AUTO_ID"}, {"prod_prof", "PRODPROFID"},
    {"product1", "ITEM_CODE"}, {"pur_ent_setting", "AUTO_ID"}, {"purch1", "P_REC_NO"},
    {"purch2", "PP_REC_NO"}, {"purch4", "idpurch4"}, {"purchase", "PNO"}, {"pymt_mode", "pid"},
    {"quotation", "QID"}, {"rct_det", "RCT_REC_NO"}, {"return1", "RETURN_NO"}, {"return2", "RT_REC_NO"},
    {"rev_charge", "idrc"}, {"rev_charge1", "R_REC_NO"}, {"rt_slab", "RREC_NO"}, {"rtl_sale", "order_no"},
    {"ship_bill", "AUTO_ID"}, {"shortage", "AUTO_ID"}, {"sl_cert", "ORDER_NO"}, {"sl_type", "SER_CODE"},
    {"smslist", "SMSID"}, {"state", "idstate"}, {"stk_eff", "AUTO_ID"}, {"stock_issue", "idsi"},
    {"stockedit", "idstockedit"}, {"t_group", "AUTO_ID"}, {"tax_slab", "TAXID"}, {"than_detail", "t_rec_no"},
    {"vat_eff", "AUTO_ID"}, {"vouchar", "V_REC_NO"},
};
// clang-format on

/// These write their journal row as the last step of their own cascade.
constexpr std::string_view self_journalling[] = {"c_order", "c_order1", "return1", "return2"};

// Loads the scripts once, before the loop, and then looks up one statement for each step, for
// instance by "TRIGGER del_purch4". The result keeps the order of the steps.
std::vector<Trigger> read_posting_triggers() {
    const std::vector<std::string> statements = db::statements_in(":/schema/triggers");
    std::vector<Trigger> triggers;
    for (const Step& step : steps) {
        const std::string name(step.trigger);
        triggers.push_back(
            {name, std::string(step.table), db::creation_of("TRIGGER " + name, statements), step.mark});
    }
    return triggers;
}

/// The tables whose lines a godown holds. A move of their lines between godowns marks them itself, and their
/// triggers stay out of it while the session's @godown_move is set (see masters/godowns).
constexpr std::string_view moved_by_godown[] = {"purch1", "bpurch1", "c_order1", "bsales1", "return2"};

// For hsn this gives the trigger before_upd_hsn. A row that was "I" and would stay "I" becomes
// "E". An update that takes a row from "E" to "I" passes unchanged, since the old value is not
// "I"; that is how a row can be set to synchronised again.
std::vector<Trigger> make_change_marks() {
    std::vector<Trigger> triggers;
    for (const auto& [table, key] : mirrored) {
        // Triggers are dropped and looked for by name. With another prefix here, those already in
        // a database would no longer be found and would stay beside the new ones.
        const std::string name = "before_upd_" + table;
        // Ends without a semicolon, because the text is used in two ways: alone as the whole body,
        // or inside the outer IF, which adds "; END IF" itself. A user variable that was never set
        // reads as NULL, so ordinary sessions do get the mark; a value of 0 is not NULL and holds
        // it back.
        const std::string mark = "IF OLD.online_status = 'I' AND NEW.online_status = 'I'"
                                 " THEN SET NEW.online_status = 'E'; END IF";
        // In an IF of its own: the server readies all the columns that an IF's condition names first.
        const std::string body = std::ranges::count(moved_by_godown, table) > 0
                                     ? "IF @godown_move IS NULL THEN " + mark + "; END IF"
                                     : mark;
        triggers.push_back(
            {name, table, "CREATE TRIGGER " + name + " BEFORE UPDATE ON " + table + " FOR EACH ROW " + body});
    }
    return triggers;
}

// For {"hsn", "idhsn"} the trigger inserts 'hsn', 'idhsn' and OLD.idhsn. It runs before the row
// goes and as part of the same statement, so if the journal row cannot be written the row is not
// deleted either.
std::vector<Trigger> make_delete_journal() {
    std::vector<Trigger> triggers;
    for (const auto& [table, key] : mirrored) {
        // A trigger here as well would journal one deletion twice. These tables still get their
        // change marks, which do not look at this list.
        if (std::ranges::count(self_journalling, table) > 0)
            continue;
        const std::string name = "before_delete_" + table;
        // The key is used twice: quoted, as text for the journal, and after OLD as a column. The
        // server ignores letter case in the column name but keeps the quoted text as it is.
        triggers.push_back({name, table,
                            "CREATE TRIGGER " + name + " BEFORE DELETE ON " + table +
                                " FOR EACH ROW INSERT INTO delete_log (table_name, p_key, key_value)"
                                " VALUES ('" +
                                table + "', '" + key + "', OLD." + key + ')'});
    }
    return triggers;
}

} // namespace

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference. If reading the scripts throws, nothing is stored and the next call tries again.
const std::vector<Trigger>& posting_triggers() {
    static const std::vector<Trigger> triggers = read_posting_triggers();
    return triggers;
}

const std::vector<Trigger>& change_marks() {
    static const std::vector<Trigger> triggers = make_change_marks();
    return triggers;
}

const std::vector<Trigger>& delete_journal() {
    static const std::vector<Trigger> triggers = make_delete_journal();
    return triggers;
}

// Copies the three lists into one, posting triggers first. This is also the order in which missing
// triggers are put back.
const std::vector<Trigger>& all_triggers() {
    static const std::vector<Trigger> triggers = [] {
        std::vector<Trigger> all;
        for (const auto* set : {&posting_triggers(), &change_marks(), &delete_journal()})
            all.insert(all.end(), set->begin(), set->end());
        return all;
    }();
    return triggers;
}

} // namespace dbupkeep
