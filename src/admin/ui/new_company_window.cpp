#include "admin/ui/new_company_window.h"

#include "admin/full_copy.h"
#include "admin/new_company.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"

#include <QGridLayout>
#include <QScopeGuard>

#include <chrono>

namespace admin {
namespace {

using namespace std::chrono_literals;

class NewCompanyWindow : public ui::Dialog {
public:
    explicit NewCompanyWindow(Session& session) : Dialog(session, {"frmcreate_comp", "Company Creation"}) {
        auto* firm = new ui::FieldRows;
        firm->add("Company Name :", cname_);
        firm->add("Print Name :", prn_cname_);
        firm->add("Address #1 :", cadd1_);
        firm->add("#2 :", cadd2_);
        firm->add("#3 :", cadd3_);
        firm->add("City :", ccity_);
        firm->add("Place :", place_);
        firm->add("TIN (VAT) :", tin_vat_);
        firm->add("TIN (CST) :", tin_cst_);
        firm->add("DL Number :", dlno_);
        firm->add("DL Upto :", dl_upto_);
        firm->add("Business Style :", bus_style_);
        firm->add("Financial Year :", finyr_);
        firm->beside("-", finyr1_);
        firm->add("Base Company :", base_);
        firm->add("DB Name :", new_master_);

        auto* options = new QWidget;
        auto* column = new QVBoxLayout(options);
        for (ui::CheckField* box : {heads_, opening_, products_, vouchers_, purchases_, sales_, returns_,
                                    tag_, for_transfer_, separate_master_, full_data_})
            column->addWidget(box);
        column->addStretch();
        tag_->setToolTip("Only for Invoice Import");
        for_transfer_->setToolTip("Break Bill to This Firm");

        auto* sides = add(new QWidget);
        auto* grid = new QHBoxLayout(sides);
        grid->setContentsMargins({});
        grid->addWidget(firm, 1);
        grid->addWidget(options);
        firm_ = firm;

        const Period year = proposed_year(QDate::currentDate());
        finyr_->set_date(year.from);
        finyr1_->set_date(year.to);
        base_->set_choices(base_companies(session.master()));
        show_new_master(false);
        opening_->setEnabled(false);
        follow_rules();
        chain().on_leave(cname_, [this](ui::Leave) {
            if (prn_cname_->value().isEmpty())
                prn_cname_->set_value(cname_->value());
        });

        create_ = add_button({"cmdCreate", "&Create", "save"}, [this] { create(); });
        create_->setEnabled(base_->count() > 0);
        add_button({"CMDEXIT", "EXIT", "exit"}, [this] { dismiss(); });
    }

private:
    /// Ticks and unticks that the user makes carry others with them; the program's own do not.
    void follow_rules() {
        const auto on_click = [this](ui::CheckField* box, std::function<void(bool)> rule) {
            connect(box, &QCheckBox::clicked, this, [rule = std::move(rule)](bool ticked) { rule(ticked); });
        };
        on_click(heads_, [this](bool ticked) {
            if (!ticked)
                opening_->setChecked(false);
            opening_->setEnabled(ticked);
        });
        on_click(sales_, [this](bool ticked) {
            if (ticked)
                return hold({purchases_, returns_, heads_, products_});
            purchases_->setEnabled(true);
            release_after_documents();
        });
        on_click(purchases_, [this](bool ticked) {
            if (ticked)
                return hold({returns_, heads_, products_});
            release_after_documents();
        });
        for (ui::CheckField* box : {returns_, vouchers_}) {
            on_click(box, [this](bool ticked) {
                if (ticked)
                    return hold({heads_, products_});
                if (!sales_->isChecked() && !purchases_->isChecked() && !returns_->isChecked() &&
                    !vouchers_->isChecked())
                    release({heads_, products_});
            });
        }
        on_click(separate_master_, [this](bool ticked) {
            show_new_master(ticked);
            if (!ticked)
                return;
            new_master_->set_value(session().settings().sql_main_dataname() + "_new");
            new_master_->setFocus();
        });
    }

    static void hold(std::initializer_list<ui::CheckField*> boxes) {
        for (ui::CheckField* box : boxes) {
            box->setChecked(true);
            box->setEnabled(false);
        }
    }
    static void release(std::initializer_list<ui::CheckField*> boxes) {
        for (ui::CheckField* box : boxes)
            box->setEnabled(true);
    }
    void release_after_documents() {
        if (sales_->isChecked() || purchases_->isChecked())
            return;
        release({returns_});
        if (!vouchers_->isChecked())
            release({heads_, products_});
    }

    void show_new_master(bool shown) {
        new_master_->setVisible(shown);
        firm_->caption_of(new_master_)->setVisible(shown);
    }

    void create() {
        Prompter& prompter = session().prompter();
        if (!session().settings().row().server)
            return prompter.message("Only Server Can do this");
        // Making a company takes some seconds, which the wait window tells of meanwhile.
        const auto working = [&prompter](const QString& text) {
            prompter.notice(text);
            return qScopeGuard([&prompter] { prompter.clear_notice(); });
        };
        if (full_data_->isChecked()) {
            {
                const auto notice = working("Copying the company");
                copy_data(session());
            }
            prompter.show({.text = "DONE", .timeout = 2s});
            return;
        }
        if (!passes_checks())
            return;
        {
            const auto notice = working("Making the company");
            create_comp(session(), entry());
        }
        prompter.show({.text = "Done", .timeout = 1s});
        accept();
    }

    bool passes_checks() {
        Prompter& prompter = session().prompter();
        const auto refuse = [&](QWidget* field, const QString& text) {
            prompter.message(text);
            field->setFocus();
            return false;
        };
        if (cname_->value().isEmpty())
            return refuse(cname_, "Empty Company Name");
        for (ui::DateBox* day : {finyr_, finyr1_}) {
            if (!day->date().isValid())
                return refuse(day, "Empty Financial Year");
        }
        if (!separate_master_->isChecked())
            return true;
        if (new_master_->value().isEmpty())
            return refuse(new_master_, "Please New DB Name");
        if (name_in_use(session().connections().server(), new_master_->value())) {
            prompter.frmmsgbox({"Please Change the DB Name", "This Name already in Use"});
            new_master_->setFocus();
            return false;
        }
        return true;
    }

    CompanyEntry entry() const {
        return {.cname = cname_->value(),
                .prn_cname = prn_cname_->value(),
                .cadd1 = cadd1_->value(),
                .cadd2 = cadd2_->value(),
                .cadd3 = cadd3_->value(),
                .ccity = ccity_->value(),
                .place = place_->value(),
                .tin_vat = tin_vat_->value(),
                .tin_cst = tin_cst_->value(),
                .dlno = dlno_->value(),
                .dl_upto = dl_upto_->date(),
                .bus_style = bus_style_->value(),
                .year = {finyr_->date(), finyr1_->date()},
                .base_ccode = base_->code(),
                .carry_heads = heads_->isChecked(),
                .with_opening = opening_->isChecked(),
                .carry_products = products_->isChecked(),
                .carry_vouchers = vouchers_->isChecked(),
                .carry_purchases = purchases_->isChecked(),
                .carry_sales = sales_->isChecked(),
                .carry_returns = returns_->isChecked(),
                .tag = tag_->isChecked(),
                .for_transfer = for_transfer_->isChecked(),
                .separate_master = separate_master_->isChecked() ? new_master_->value() : QString()};
    }

    static ui::DateBox* date_box(const QString& name) {
        return new ui::DateBox(
            name, {.complete_year = false, .outside = ui::Outside::Accepted, .four_digit_year = true});
    }

    ui::FieldRows* firm_ = nullptr;
    ui::TextField* cname_ = new ui::TextField("txtCname", 30);
    ui::TextField* prn_cname_ = new ui::TextField("txtPrnName", 35);
    ui::TextField* cadd1_ = new ui::TextField("txtAdd1", 30);
    ui::TextField* cadd2_ = new ui::TextField("txtAdd2", 30);
    ui::TextField* cadd3_ = new ui::TextField("txtAdd3", 30);
    ui::TextField* ccity_ = new ui::TextField("txtCity", 25);
    // As wide as the stored place, which the declarations print in 15 characters.
    ui::TextField* place_ = new ui::TextField("txtPlace", 15);
    ui::TextField* tin_vat_ = new ui::TextField("txtTinVat", 20);
    ui::TextField* tin_cst_ = new ui::TextField("txtTinCst", 20);
    ui::TextField* dlno_ = new ui::TextField("txtDlNo", 20);
    ui::DateBox* dl_upto_ = date_box("txtDlUpto");
    ui::TextField* bus_style_ = new ui::TextField("txtBusinessStyle", 20);
    ui::DateBox* finyr_ = date_box("txtFinYr");
    ui::DateBox* finyr1_ = date_box("txtFinYr1");
    ui::ChoiceField* base_ = new ui::ChoiceField("cboBaseComp");
    ui::TextField* new_master_ = new ui::TextField("txtNewDB", 25);

    ui::CheckField* heads_ = new ui::CheckField("chkCaryAcHead", ": Carry Account Heads");
    ui::CheckField* opening_ = new ui::CheckField("chkOpening", ": With Opening");
    ui::CheckField* products_ = new ui::CheckField("chkCaryProduct", ": Carry Products");
    ui::CheckField* vouchers_ = new ui::CheckField("chkVouchar", ": Carry Vouchar");
    ui::CheckField* purchases_ = new ui::CheckField("chkPurchase", ": Carry Purchase");
    ui::CheckField* sales_ = new ui::CheckField("chkSale", ": Cary Sale");
    ui::CheckField* returns_ = new ui::CheckField("chkReturn", ": Carry Return");
    ui::CheckField* tag_ = new ui::CheckField("chkTag", ": Tag To Base Company");
    ui::CheckField* for_transfer_ = new ui::CheckField("chk_for_tran", ": For Transfered Entry");
    ui::CheckField* separate_master_ = new ui::CheckField("chkSepMasterDB", ": Seperate Master DB");
    ui::CheckField* full_data_ = new ui::CheckField("chkWithAllData", "With Full Data");
    ui::Button* create_ = nullptr;
};

} // namespace

void frmcreate_comp(Session& session) { NewCompanyWindow(session).exec(); }

} // namespace admin
