#pragma once

#include "masters/common/master_table.h"

namespace masters {

/// The prescribing doctors, who share the table, the codes and the names of the accounts.
extern const MasterTable doctor_master;

/// A doctor as the doctor master edits one.
struct DoctorRecord {
    int ledcode = 0;
    QString ledname;
    QString address = {};
    QString phone = {};
    QString qualification = {};
    QString reg_no = {};
};

DoctorRecord read_doctor(db::Connection& db, int ledcode);

/// Saves a doctor and gives the code.
int save_doctor(db::Connection& db, const DoctorRecord& doctor);

} // namespace masters
