#pragma once

#include "core/decimal.h"

#include <QString>

#include <boost/describe/class.hpp>

#include <vector>

namespace billprint {

/// What a document's heading and footer print about it, as ready texts. They are read before its first copy,
/// and a value that the kind does not fill prints empty. Formats print them by these names.
struct DocumentValues {
    QString mbill_no, mdate, mtime, mday, mnepali_date, mref_no, mdsno, mret_ref, mparty_ref, mcnno, mcndate;
    QString mchal_no, ms_no, mapp_no, meway_billno, meway_billdt, meinv_irn, meinv_ackno, meinv_ackdt;
    Decimal xpay_by_upi; ///< paid through the payment modes
    QString mout_state;  ///< Y across states
    int mbr_code = 0;
    QString mbr_name;
    QString morder_no, morder_dt, mtr_no, mtr_date, mno_of_case, mprv_mrk, mvehicle_no, mdue_on, muser_name;
    QString mcarrier, mdoctor, mmr_name, asm_name, mremark, mjoined_chal;
    Decimal mbackdues;      ///< the party's dues over all dates
    Decimal mback_bef_dues; ///< the dues before this bill
    Decimal mret_cash;      ///< cash returned to the customer
    Decimal msertax, msertaxper;
    QString minv_name, minv_nm_wo_cscr, mcs_cr_memo;
};
BOOST_DESCRIBE_STRUCT(DocumentValues, (),
                      (mbill_no, mdate, mtime, mday, mnepali_date, mref_no, mdsno, mret_ref, mparty_ref,
                       mcnno, mcndate, mchal_no, ms_no, mapp_no, meway_billno, meway_billdt, meinv_irn,
                       meinv_ackno, meinv_ackdt, xpay_by_upi, mout_state, mbr_code, mbr_name, morder_no,
                       morder_dt, mtr_no, mtr_date, mno_of_case, mprv_mrk, mvehicle_no, mdue_on, muser_name,
                       mcarrier, mdoctor, mmr_name, asm_name, mremark, mjoined_chal, mbackdues,
                       mback_bef_dues, mret_cash, msertax, msertaxper, minv_name, minv_nm_wo_cscr,
                       mcs_cr_memo))

/// The party of a document, and the party of its challan.
struct PartyValues {
    QString party_name, muser_code, mcr_days, mson_wife_of, maddress1, maddress2, maddress3, maddress4, mpin;
    QString mit_pan, mdl_no, mdl_upto, mfoodlic_no, mfoodlic_upto, mtin_vat, mgstin, mgstn_type, mphone;
    QString mmobile1, mmobile2, mext_lic_dtl, mdestination, mhead_qtr, mstate_nm, mstate_cd;
    QString mtmp_add1, mtmp_add2, mtmp_add3, mpem_add1, mpem_add2, mpem_add3, mrtl_sec_party, hypothecated;
    QString mchal_party, mchal_prt_ad1, mchal_prt_ad2, mchal_prt_ad3, mchal_prt_tin_v;
};
BOOST_DESCRIBE_STRUCT(PartyValues, (),
                      (party_name, muser_code, mcr_days, mson_wife_of, maddress1, maddress2, maddress3,
                       maddress4, mpin, mit_pan, mdl_no, mdl_upto, mfoodlic_no, mfoodlic_upto, mtin_vat,
                       mgstin, mgstn_type, mphone, mmobile1, mmobile2, mext_lic_dtl, mdestination, mhead_qtr,
                       mstate_nm, mstate_cd, mtmp_add1, mtmp_add2, mtmp_add3, mpem_add1, mpem_add2, mpem_add3,
                       mrtl_sec_party, hypothecated, mchal_party, mchal_prt_ad1, mchal_prt_ad2, mchal_prt_ad3,
                       mchal_prt_tin_v))

/// A quotation's customer, the shipping address, a job card and a sold vehicle.
struct OtherValues {
    QString mfather_name, mflat, mstreet, mtola, mvillage, mpanchayat, mthana, mpost, mlandmark, memail,
        mdistrict;
    QString mmobile;
    QString mship_nm, mship_ad1, mship_ad2, mship_ad3, mship_mob, mship_gstin;
    QString mjobcard_no, mjobcard_dt, mservice_cat, mservice_typ, mserno, mnextserdt, malloted_by,
        malloted_to;
    QString mreg_no, mchasisno, mengineno, mmodel, mcolor, mdt_o_sl, mkilometer, mlabbillno, mlabbilldt,
        mmob_no;
};
BOOST_DESCRIBE_STRUCT(OtherValues, (),
                      (mfather_name, mflat, mstreet, mtola, mvillage, mpanchayat, mthana, mpost, mlandmark,
                       memail, mdistrict, mmobile, mship_nm, mship_ad1, mship_ad2, mship_ad3, mship_mob,
                       mship_gstin, mjobcard_no, mjobcard_dt, mservice_cat, mservice_typ, mserno, mnextserdt,
                       malloted_by, malloted_to, mreg_no, mchasisno, mengineno, mmodel, mcolor, mdt_o_sl,
                       mkilometer, mlabbillno, mlabbilldt, mmob_no))

/// Every header value of a document.
struct HeaderValues {
    DocumentValues document;
    PartyValues party;
    OtherValues other;
    std::vector<QString> dmfg;      ///< the batches' manufacturers, each "*" and its code in five places
    std::vector<QString> dcategory; ///< the items' categories, in the same form
};

} // namespace billprint
