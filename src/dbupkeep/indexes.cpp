#include "dbupkeep/indexes.h"

#include "dbupkeep/attempt.h"
#include "session/prompter.h"

namespace dbupkeep {

namespace {

/// The indexed columns of a table, in the upper case of the notices. Each has a plain index of its own.
struct Indexed {
    QString table;
    QStringList columns;
};

// clang-format off
/// Dropped and made afresh by every run.
const std::vector<Indexed> rebuilt{
    {"BATCH_FILE", {"ITEM_CODE", "INVDATE"}},
    {"DRAFT", {"DATE", "PAID_BY", "PAID_TO", "DD_NATURE", "SER_CODE", "DD_STATUS", "D_REC_NO"}},
    {"LED_DBF", {"ORG_GROUP", "LEDCODE", "CITY_CODE", "GROUP_CODE", "TAG_ID"}},
    {"BSALES", {"DATE", "ORDER_NO", "BILL_NO", "LEDCODE", "BIL_STATUS", "TAG_ID", "SALE_TYPE", "INV_TYPE",
                "CS_CR"}},
    {"BSALES1", {"ORDER_NO", "S_REC_NO", "ITEM_CODE", "TAG_ID"}},
    {"C_ORDER", {"DATE", "ORDER_NO", "BILL_NO", "LEDCODE", "BIL_STATUS", "APP_NO", "SALE_TYPE", "INV_TYPE",
                 "TAG_ID", "CS_CR"}},
    {"C_ORDER1", {"ORDER_NO", "S_REC_NO", "ITEM_CODE", "TAG_ID", "GODOWN_NO"}},
    {"C_ORDER2", {"ORDER_NO"}},
    {"C_ORDER3", {"S_REC_NO", "P_REC_NO", "REC_TYPE"}},
    {"CARRIER", {"CARRIER_CD", "CARRIER_NM"}},
    {"CITY", {"CITY_CODE", "UNDER", "CITY_TYPE", "TAG_ID"}},
    {"CONV_STK", {"P_REC_NO", "NATURE"}},
    {"GUD_TRAN", {"T_REC_NO", "N_P_REC_NO", "TRAN_NO", "ITEM_CODE", "TRAN_DATE", "FROM_CD", "TO_CD"}},
    {"JCARD", {"ORDER_NO", "CITY_CODE"}},
    {"MUNIT", {"U_CODE"}},
    {"NARRATION", {"S_NO", "ENT_TYPE"}},
    {"OP_DATE", {"LEDCODE", "O_REC_NO"}},
    {"OTH_INFO", {"ENT_TYPE", "SRC_REC_NO", "DATA_CODE"}},
    {"PRODUCT1", {"ITEM_CODE", "UNDER", "UNDER2", "GRP_PROD", "HIDDEN", "PRD_TYPE", "LOC_CODE", "UNIT_CODE2",
                  "TAG_ID"}},
    {"PURCH1", {"P_REC_NO", "PNO", "MFG_CODE", "GODOWN_NO", "ITEM_CODE", "NOT_EF_STK", "REC_TYPE", "TAG_ID",
                "IN_TRANSIT", "STOCK", "STOCK1"}},
    {"BPURCH1", {"P_REC_NO", "ITEM_CODE", "TAG_ID"}},
    {"PURCH2", {"ENT_TYPE", "PP_REC_NO", "P_REC_NO", "SERIAL_NO", "TAG_ID"}},
    {"GODOWN", {"GODOWN_NO"}},
    {"MFG", {"MFG_CODE", "ENT_TYPE", "TAG_ID"}},
    {"PARTY_DIS", {"ENT_TYPE", "LEDCODE", "ITEM_CODE"}},
};

/// Made only where they are missing.
const std::vector<Indexed> added{
    {"PURCHASE", {"PNO", "VNO", "LEDCODE", "PUR_TYPE", "INVSEDT", "INVRCVDT", "INV_TYPE", "DUE_DATE",
                  "TAG_ID"}},
    {"BPURCHASE", {"PNO", "LEDCODE", "TAG_ID"}},
    {"RCT_DET", {"SORC_REC", "V_REC_NO"}},
    {"RETURN1", {"RETURN_NO", "ORDER_NO", "SALEPUR", "RETAIL", "DATE", "LEDCODE", "VAT_ON", "CN_DATE",
                 "CREDIT_NT", "SER_CODE", "STATUS", "TAG_ID",
                 // An account's ledger finds the notes that name it on any of three columns.
                 "AGAINST", "CLAIM_AC"}},
    {"RETURN2", {"RETURN_NO", "SP_REC_NO", "P_REC_NO", "ITEM_CODE", "NOT_EF_STK", "VAT_ON", "TAG_ID",
                 "RT_REC_NO"}},
    {"RT_SLAB", {"ENT_TYPE", "ITEM_CODE", "BILL_ICODE"}},
    {"SHORTAGE", {"ITEM_CODE"}},
    {"VAT_EFF", {"SORC_REC", "DATA_TYPE"}},
    {"VOUCHAR", {"VNO", "TRANSACT", "DATE", "LEDCODE", "CR_DR", "V_REC_NO"}},
    {"SL_TYPE", {"SER_CODE"}},
    {"L_Y_STK", {"T_P_REC_NO", "F_P_REC_NO", "ITEM_CODE", "LEDCODE"}},
    {"L_Y_FILE", {"ENT_TYPE", "CURR_REC", "L_Y_CODE"}},
    {"BIL_FORM", {"FLD_ID", "FOR_NAME", "FLD_NAME", "PORTION", "PRINT_IT", "FLD_TYPE", "FLD_TYPE1",
                  "REC_TYPE"}},
    {"TAX_SLAB", {"SALE_AC", "PURCHASE_AC", "VAT_AC", "TAX_ON", "TAX_PER"}},
    {"PROD_PACK", {"ITEM_CODE", "PACK_CODE"}},
    {"PURCH3", {"P_REC_NO", "PACK_CODE"}},
    {"GEN_MASTER", {"GEN_CODE", "GEN_NAME"}},
    // The owner keys by which the delete triggers find dependent rows. Without an index each delete would
    // read, and lock, the whole table.
    {"BATCH_STOCK", {"ITEM_CODE"}},
    {"BILTY", {"P_REC_NO"}},
    {"BPURCH1", {"PNO"}},
    {"C_ORDER4", {"S_REC_NO"}},
    {"CLAIM2", {"CLAIM_NO"}},
    {"CONV_STK", {"S_REC_NO"}},
    {"ORDER2", {"S_REC_NO", "REQUIRED"}},
    {"OTH_INFO", {"TRGT_ORD"}},
    {"PROD_PROF", {"PROFID"}},
    {"PURCH4", {"P_REC_NO"}},
    {"PURCH_JEWEL", {"P_REC_NO"}},
    {"PYMT_MODE", {"ORDER_NO"}},
    {"REV_CHARGE", {"PNO"}},
    {"REV_CHARGE1", {"IDRC"}},
    {"SHIP_ADR", {"SORC_REC"}},
    {"STK_EFF", {"P_REC_NO"}},
    {"TCS_DN", {"RETURN_NO"}},
    {"THAN_DETAIL", {"S_REC_NO"}},
    // The receiving bank of a bill, by which a bank's ledger finds what was paid into it.
    {"C_ORDER", {"BANK"}},
    {"BSALES", {"BANK"}},
};

/// Indexes of several columns, each named: one from which a frequent read takes all that it needs without
/// reading the rows (the next serial of a payment or a receipt, the largest among the drafts of its nature),
/// and one by which a read finds the few rows of a kind that no single column tells.
struct Covering {
    QString table;
    QString name;
    QStringList columns;
};
const std::vector<Covering> covering{
    {"DRAFT", "DD_NATURE_DATE_SNO", {"DD_NATURE", "DATE", "SNO"}},
    // The splits of one kind of settling document, which the outstanding and the due dates add up by document.
    {"RCT_DET", "VREC_TYPE_V_REC_NO", {"VREC_TYPE", "V_REC_NO"}},
};
// clang-format on

QString index_name(const QString& table, const QString& column) {
    return table == "GUD_TRAN" && column == "T_REC_NO" ? "T_P_REC_NO" : column;
}

/// Three names begin those of other tables, so they are asked for with a blank after them.
bool is_selected(const QString& table, const QString& asked) {
    static const QStringList ending_in_blank{"BSALES", "C_ORDER", "JCARD"};
    return asked.trimmed().isEmpty() ||
           asked.startsWith(ending_in_blank.contains(table) ? table + ' ' : table);
}

std::string alter(const QString& table) { return "ALTER TABLE " + db::quoted_name(table.toLower()) + ' '; }

std::string add_index(const QString& name, const QString& column) {
    return "ADD INDEX " + db::quoted_name(name) + " (" + db::quoted_name(column) + ')';
}

std::string add_index(const Covering& index) {
    std::string columns;
    for (const QString& column : index.columns)
        columns += (columns.empty() ? "" : ", ") + db::quoted_name(column);
    return "ADD INDEX " + db::quoted_name(index.name) + " (" + columns + ')';
}

} // namespace

QStringList indexed_tables() {
    QStringList tables;
    for (const auto* set : {&rebuilt, &added})
        for (const Indexed& indexed : *set)
            tables << indexed.table;
    for (const Covering& index : covering)
        tables << index.table;
    // A table can have indexes of both kinds.
    tables.removeDuplicates();
    tables.sort();
    return tables;
}

void index_columns(db::Connection& db, Prompter& prompter, const QString& table, const QString& column,
                   const QString& name) {
    prompter.notice("Indexing " + table + ' ' + column);
    attempt(db, alter(table) + "DROP INDEX " + db::quoted_name(name));
    if (attempt(db, alter(table) + add_index(name, column)))
        prompter.message("Indexing Problem in " + table + " For " + column, Icon::warning);
}

void sql_index(db::Connection& db, Prompter& prompter, const QString& table, AskFirst ask) {
    if (ask == AskFirst::yes && !prompter.confirm("Sure to Index", "Attention", Answer::no))
        return;
    for (const Indexed& indexed : rebuilt)
        if (is_selected(indexed.table, table))
            for (const QString& column : indexed.columns)
                index_columns(db, prompter, indexed.table, column, index_name(indexed.table, column));
    for (const Indexed& indexed : added)
        if (is_selected(indexed.table, table))
            for (const QString& column : indexed.columns)
                attempt(db, alter(indexed.table) + add_index(column, column));
    for (const Covering& index : covering)
        if (is_selected(index.table, table))
            attempt(db, alter(index.table) + add_index(index));
    prompter.notice("Done");
}

void add_missing_indexes(db::Connection& db) {
    const auto listed =
        db.all<QString>("SELECT UPPER(CONCAT(table_name, '.', index_name))"
                        " FROM information_schema.statistics WHERE table_schema = DATABASE()");
    const std::set<QString> present(listed.begin(), listed.end());
    std::map<QString, std::string> additions;
    for (const auto* set : {&rebuilt, &added})
        for (const auto& [table, columns] : *set)
            for (const QString& column : columns)
                if (const QString name = index_name(table, column); !present.contains(table + '.' + name))
                    additions[table] += add_index(name, column) + ',';
    for (const Covering& index : covering)
        if (!present.contains(index.table + '.' + index.name))
            additions[index.table] += add_index(index) + ',';
    for (const auto& [table, clauses] : additions)
        require(db, alter(table) + clauses.substr(0, clauses.size() - 1));
}

} // namespace dbupkeep
