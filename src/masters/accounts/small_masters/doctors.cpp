#include "masters/accounts/small_masters/doctors.h"

#include "db/groups.h"
#include "db/transaction.h"

namespace masters {

DB_ROW(DoctorRecord, ledcode, ledname, address, phone, qualification, reg_no)

const MasterTable doctor_master{
    .list = MasterList::doctor,
    .table = "led_dbf",
    .key = "ledcode",
    .name = "ledname",
    .counted = "org_group = 'DR'",
    .listed = "SELECT ledcode AS code, ledname AS name, '' AS detail FROM led_dbf WHERE org_group = 'DR'",
    .uses = {"SELECT 1 FROM oth_info WHERE ent_type = 'SLRF' AND data_code = ?",
             "SELECT 1 FROM c_order WHERE ledcode = ?"},
};

DoctorRecord read_doctor(db::Connection& db, int ledcode) {
    return read_record<DoctorRecord>(
        db, doctor_master,
        "ledcode, ledname, address1 AS address, phone, address2 AS qualification, dlno AS reg_no", ledcode);
}

int save_doctor(db::Connection& db, const DoctorRecord& doctor) {
    db::Assignments columns{{"ledname", doctor.ledname},
                            {"address1", doctor.address},
                            {"phone", doctor.phone},
                            {"address2", doctor.qualification},
                            {"dlno", doctor.reg_no}};
    if (doctor.ledcode == 0)
        columns.insert(columns.end(),
                       {{"org_group", db::group::doctors}, {"group_code", db::group::doctors}});

    db::Transaction transaction(db);
    const int code = write_record(db, doctor_master, doctor.ledcode, columns);
    transaction.commit();
    return code;
}

} // namespace masters
