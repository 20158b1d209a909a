/*
 * Collects the account numbers that the settings name, and reads the four settings tables of a
 * year's database.
 */
#include "session/year.h"

std::vector<int> YearSettings::posting_accounts() const {
    std::vector<int> accounts{ac.bnk_chr_ac,      ac.bnk_com_ac,  ac.brk_exp_cd,     ac.cash_ac,
                              ac.claim_ac,        ac.cst_ac,      ac.disc_ac,        ac.ioc_ac,
                              ac.pur_dif_ac,      ac.pur_dis_ac,  ac.pur_ret_ac,     ac.ret_ad_ls,
                              ac.scheme_ac,       ac.ser_bil_ac,  ac.ser_tax_ac,     ac.sl_ret_ac,
                              ac.sl_rnd_ac,       ac.sr_eff_ac,   ac.trnf_sl_ac,     ac.vat_ac,
                              oth.ad_chr_u_ac,    oth.cess_ac,    oth.othchr_pur_ac, oth.tax_on_rev_charg_ac,
                              oth.tcs_in_sale_ac, oth.tcs_out_ac, oth.tds_ac};
    // Settings left at 0 name no account. An account named by two settings stays in the list
    // twice.
    std::erase(accounts, 0);
    return accounts;
}

YearSettings YearSettings::read(db::Connection& db) {
    auto inf = db.first<rows::Compinfo>("SELECT * FROM compinfo LIMIT 1");
    // Checked before the other tables are read and before `inf` is dereferenced, so a database
    // without a company row ends in a `Failure` that names it.
    if (!inf)
        throw Failure("The database " + db.database() + " holds no company");
    return {std::move(*inf), db.value<rows::AskField>("SELECT * FROM ask_field LIMIT 1"),
            db.value<rows::AcDbf>("SELECT * FROM ac_dbf LIMIT 1"),
            db.value<rows::OthSetting>("SELECT * FROM oth_setting LIMIT 1")};
}
