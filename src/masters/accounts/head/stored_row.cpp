#include "masters/accounts/head/stored_row.h"

#include "core/picture.h"
#include "session/codes.h"

#include <QStringList>

namespace masters {
namespace {

using Row = rows::LedDbf;

template <class... Members>
void copy(const Row& from, Row& into, Members... members) {
    ((into.*members = from.*members), ...);
}

/// What only a party has, and any other account has empty.
void copy_party_terms(const Row& from, Row& row) {
    copy(from, row, &Row::balmthd, &Row::address1, &Row::address2, &Row::contact1, &Row::contact2,
         &Row::con1_ph, &Row::con2_ph, &Row::city_code, &Row::rpt_area, &Row::phone, &Row::pin, &Row::dlno,
         &Row::dl_type, &Row::dl_upto, &Row::tin_vat, &Row::tin_cst, &Row::cr_limit, &Row::cr_days,
         &Row::bill_limit, &Row::it_pan);
}

/// What only a party's entry changes.
void take_party_details(const Row& entry, Row& row) {
    copy(entry, row, &Row::address3, &Row::braxid, &Row::so_wo, &Row::tmp_add1, &Row::tmp_add2,
         &Row::tmp_add3, &Row::email1, &Row::email2, &Row::userpass, &Row::mobile1, &Row::mobile2,
         &Row::dl_type1, &Row::fd_lic_no, &Row::fdlic_upto, &Row::gstn_type, &Row::nature, &Row::carrier_cd,
         &Row::mr_code, &Row::ext_lic_no);
    row.userid = entry.email1;
    row.iss_tx_inv = entry.iss_tx_inv == 'Y' && !entry.tin_vat.isEmpty() ? 'Y' : 'N';
    row.cash_party = entry.cash_party == 'Y' ? 'Y' : 'N';
    row.tax_o_free = entry.tax_o_free == 'Y' ? 'Y' : 'N';
    // A party for which no identity document was chosen is stored with none, as the window showed it.
    row.ext_lic_typ = entry.ext_lic_typ == identity::aadhaar || entry.ext_lic_typ == identity::voter_card
                          ? entry.ext_lic_typ
                          : ' ';
}

void take_gst_terms(const Row& entry, const AccountKind& kind, Row& row) {
    const bool kept = kind.keeps_gst_terms();
    row.achead_gst = kept ? entry.achead_gst : 0;
    row.input_claim = kept && entry.input_claim == 'Y' ? 'Y' : 'N';
    row.idhsn = kept ? entry.idhsn : 0;
    if (kept)
        row.rev_charge = entry.rev_charge;
}

} // namespace

Row filled_row(const Row& stored, const AccountEntry& entry, const AccountKind& kind) {
    constexpr int closing_stock_width = 12;
    Row row = stored;
    copy(entry, row, &Row::ledname, &Row::ledalias, &Row::group_code, &Row::user_code, &Row::opbal);
    row.org_group = kind.root;
    if (entry.opbal > 0)
        row.opbalnat = entry.opbalnat;
    row.hidden = entry.hidden == 'Y' ? 'Y' : 'N';
    row.gstin = kind.is_party() || kind.is_bank() ? entry.gstin : QString();
    row.inv_prefix = kind.is_supplier() ? entry.inv_prefix : QString();
    take_gst_terms(entry, kind, row);

    if (kind.is_party()) {
        copy_party_terms(entry, row);
        take_party_details(entry, row);
        return row;
    }
    copy_party_terms({}, row);
    if (kind.is_stock())
        row.address1 = fixed_width(entry.closing_stock, closing_stock_width, 2);
    else if (stored.balmthd == balancing::card)
        copy(stored, row, &Row::balmthd, &Row::address1);
    return row;
}

db::Assignments entered_columns(const Row& row) {
    static const QStringList kept_elsewhere =
        QString(
            "ledcode cldr clcr ob_paid copied l_y_code depth dis_per doj prn_order tallyname ticked whatsapp "
            "online_status not_in_order allow_col allow_order show_deal show_discount show_dues show_rate "
            "show_stock")
            .split(' ');
    db::Assignments columns = db::assignments(row);
    std::erase_if(columns, [](const db::Assignment& one) {
        return kept_elsewhere.contains(QString::fromStdString(one.column));
    });
    return columns;
}

} // namespace masters
