/*
 * Builds the entry window for doctors on top of SmallMaster, with five text fields and no parent
 * picker. The constructor adds the fields, sets the special keys of the address and phone, and
 * calls start() last. Loading and clearing share one method that fills the fields from a record,
 * while save collects them into a record again.
 */
#include "masters/accounts/small_masters/doctors.h"
#include "masters/accounts/ui/small_masters/windows.h"
#include "masters/common/ui/small_master.h"

namespace masters {
namespace {

class DoctorWindow : public SmallMaster {
public:
    explicit DoctorWindow(const dispatch::Opening& opening)
        : SmallMaster(opening, doctor_master,
                      {.noun = "Doctor",
                       .count_word = " Doctors",
                       .input_name = "Input Doctor Name ! ",
                       .name_is_empty = "Doctor Name is Empty..."}) {
        name_ = add_name("Doctor Name :", 35);
        add_field("Address :", address_);
        add_field("Phone :", phone_);
        add_field("Qualification :", qualification_);
        add_field("Reg.No. :", reg_no_);

        for (ui::TextField* field : {phone_, reg_no_})
            field->setStatusTip("Type Registratio Number of The Doctor");
        for (const Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            chain().on_key(address_, arrow, {});
        // The cursor goes behind the existing text without marking it, so typing adds to the
        // address instead of replacing it.
        chain().on_enter(address_, [this] { address_->end(false); });
        chain().on_key(phone_, Qt::Key_Escape, [this] { leave_entry(); });
        start();
    }

private:
    // A field added to the window must be set here as well, or it would keep the previous doctor's
    // text after a load or a clear.
    void show_doctor(const DoctorRecord& doctor) {
        name_->set_value(doctor.ledname);
        address_->set_value(doctor.address);
        phone_->set_value(doctor.phone);
        qualification_->set_value(doctor.qualification);
        reg_no_->set_value(doctor.reg_no);
    }

    // A default record carries empty texts, which blanks the fields.
    void clear_all() override { show_doctor({}); }

    void load(int code) override { show_doctor(read_doctor(db(), code)); }

    void save(int code) override {
        // The values are matched by position, and five of them are texts, so a swapped pair would
        // compile and store the wrong columns.
        save_doctor(db(), {code, name_->value(), address_->value(), phone_->value(), qualification_->value(),
                           reg_no_->value()});
    }

    ui::TextField* name_;
    ui::TextField* address_ = new ui::TextField("txtAddress", 40, ui::Typing::Upper);
    ui::TextField* phone_ = new ui::TextField("txtPhone", 25, ui::Typing::Upper);
    ui::TextField* qualification_ = new ui::TextField("txtQualification", 25, ui::Typing::Upper);
    ui::TextField* reg_no_ = new ui::TextField("txtRegNo", 20, ui::Typing::Upper);
};

} // namespace

void open_doctor_master(const dispatch::Opening& opening) { ui::open<DoctorWindow>(opening); }

} // namespace masters
