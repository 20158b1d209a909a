/*
 * Builds the page of fields on which an account is typed, as captioned sections in a grid, and
 * ties nearly all of them to members of `AccountEntry` through `bound`. The constructor makes
 * every field once, whatever the account. `lay_out` then shows those that suit the kind of account
 * and the year's settings, and ends with `follow_contents`, which adapts fields that depend on
 * what others hold and also runs as the user types or chooses.
 */
#include "masters/accounts/ui/head/entry_fields.h"

#include "core/text.h"
#include "masters/accounts/head/checks.h"
#include "session/year.h"

#include <QGridLayout>

namespace masters {
namespace {

using Entry = AccountEntry;
using ui::Typing;

// The rules shared by the pickers of this page, which differ in the length and, for the account
// group, in a page of 3 instead of 6.
ui::SearchRules picking(int length, int page = 6) {
    return {.length = length, .page = page, .pages_from_top = true};
}

// Choices carry an int, while the entry keeps these codes as single letters; `follow_contents`
// casts one back to `char`.
Choice letter(const char* text, char code) { return {text, int{code}}; }

// The settings may rename a caption; a blank name keeps the usual one.
QString caption_or(const QString& own, const char* usual) { return is_blank(own) ? usual : own; }

// Gives the field back, so that the call can wrap a field while it is being added.
ui::TextField* remembering(ui::TextField* field) {
    field->remember_entries();
    return field;
}

} // namespace

// Row 0 holds the account section over two columns with the status beside it, row 1 address,
// contact and licences, row 2 tax, credit and despatch, and row 3 the GST section over two
// columns. The signals are connected last, since the fields exist only after their sections are
// built.
AccountFields::AccountFields(const YearSettings& settings, QWidget* status)
    : page(new QWidget), settings_(settings) {
    constexpr int columns = 3, caption_width = 102;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(20);
    const auto put = [&](ui::FieldRows* section, int line, int column, int span = 1) {
        // With the width hints ignored, the equal column stretches alone set the widths, so a
        // section with wide fields does not squeeze its neighbours.
        section->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        section->set_caption_width(caption_width);
        grid->addWidget(section, line, column, 1, span, Qt::AlignTop);
        return section;
    };
    put(account_section(), 0, 0, 2);
    grid->addWidget(status, 0, 2, Qt::AlignTop);
    party_sections_ = {put(address_section(), 1, 0), put(contact_section(), 1, 1),
                       put(licence_section(), 1, 2)};
    // Kept apart from `party_sections_`, because a bank shows this section too.
    tax_ = put(tax_section(), 2, 0);
    party_sections_.insert(party_sections_.end(),
                           {put(credit_section(), 2, 1), put(despatch_section(), 2, 2)});
    gst_head_ = put(gst_head_section(), 3, 0, 2);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    // The row count is the index just past the last row, here 4. That empty row takes the spare
    // height and keeps the sections at the top.
    grid->setRowStretch(grid->rowCount(), 1);

    for (ui::ChoiceField* choice : {licence_type, gstin_type})
        QObject::connect(choice, &QComboBox::currentIndexChanged, page, [this] { follow_contents(); });
    // `textEdited` comes from the user's typing, not from a text set by the program. After filling
    // these fields in code, `follow_contents` has to be called, directly or through `lay_out`.
    for (QLineEdit* field : std::initializer_list<QLineEdit*>{opening, mobile1, tin_vat})
        QObject::connect(field, &QLineEdit::textEdited, page, [this] { follow_contents(); });
}

ui::FieldRows* AccountFields::account_section() {
    auto* rows = new ui::FieldRows("Account");
    name = rows->add("A/C Head ", bound.text("txtachead", &Entry::ledname, 75));
    name->set_width(62);
    alias = rows->add("Alias", bound.text("txtalias", &Entry::ledalias, 35));
    rows->beside(caption_or(settings_.ac.ac_cd_nm, "A/C Code"),
                 bound.text("TXTUSER_CODE", &Entry::user_code, 10));
    // Made directly and not through `bound`, so neither filling nor reading the bound fields
    // covers the group.
    group = rows->add("A/C Group", new ui::Picker("cboACGroup", picking(35, 3)));
    category_ = rows->beside({}, ui::value_label("lblorggroup", {}, false));
    opening = rows->add("Opening Balance", bound.number("txtobal", &Entry::opbal));
    side = rows->beside({}, bound.choice("TXTOPDC", &Entry::opbalnat,
                                         {letter("Dr.", debit_side), letter("Cr.", credit_side)}));
    side->cycle_on_space();
    closing_stock = rows->beside("Closing Balance", bound.number("TXTCLBAL", &Entry::closing_stock));
    balancing =
        rows->beside("Method of Balancing", bound.options("optbill", &Entry::balmthd,
                                                          {letter("Balance Only", balancing::balance_only),
                                                           letter("Bill By Bill", balancing::bill_by_bill)}));
    return rows;
}

ui::FieldRows* AccountFields::address_section() {
    // Place and area are the same sort of picker and differ only in the name and the member they
    // fill.
    const auto place = [this](const char* field_name, int Entry::*member) {
        ui::Picker* picker =
            bound.picker(field_name, member, picking(20), {.name_chars = 24, .detail_chars = {10}});
        picker->setToolTip("F9 New City/Area");
        picker->list().setToolTip("F9  New City/Area");
        picker->take_when_empty();
        return picker;
    };
    auto* rows = new ui::FieldRows("Address");
    address1 = rows->add("Address #1", remembering(bound.text("txtAdd1", &Entry::address1, 40)));
    address2 = rows->add("Address #2", remembering(bound.text("txtAdd2", &Entry::address2, 40)));
    rows->add("Address #3", remembering(bound.text("TxtAdd3", &Entry::address3, 40)));
    city = rows->add("Place ", place("txtCity", &Entry::city_code));
    rows->beside("Pin", bound.text("txtpin", &Entry::pin, 6, Typing::Digits));
    area = rows->add("Area", place("txtArea", &Entry::rpt_area));
    return rows;
}

ui::FieldRows* AccountFields::contact_section() {
    auto* rows = new ui::FieldRows("Contact");
    rows->add("Phone", bound.text("txtPhone", &Entry::phone, 25));
    email1 = rows->add("e Mail #1", remembering(bound.text("txtemail1", &Entry::email1, 40, Typing::Any)));
    email2 = rows->add("e Mail #2", remembering(bound.text("txtemail2", &Entry::email2, 40, Typing::Any)));
    rows->add("Login Password :", bound.text("txtUserPass", &Entry::password, 15, Typing::Password));
    mobile1 = rows->add("Mobile ", remembering(bound.text("txtMob1", &Entry::mobile1, 11, Typing::Any)));
    mobile2 = rows->beside({}, remembering(bound.text("txtMob2", &Entry::mobile2, 11, Typing::Any)));
    return rows;
}

ui::FieldRows* AccountFields::licence_section() {
    auto* rows = new ui::FieldRows("Licences");
    licence_type = rows->add("Lic.Type", bound.choice("LstDlType", &Entry::dl_type,
                                                      {letter("D.L.Number", licence::drug_licence),
                                                       letter("Reg.Number", licence::registration)}));
    // Added without a caption; `follow_contents` writes it, as it may name the chosen type of
    // licence.
    licence_caption_ = rows->caption_of(rows->add({}, bound.text("txtdlnum", &Entry::dlno, 40)));
    rows->add("Up to", bound.text("txtValid", &Entry::dl_upto, 10, Typing::Any));
    holder = rows->beside(
        {}, bound.choice("cboDLType1", &Entry::dl_type1,
                         {letter("Pharmacy", licence::pharmacy), letter("Patient", licence::patient)}));
    food_licence = rows->add("Food Lic.No.", bound.text("txtFoodLicNo", &Entry::fd_lic_no, 30));
    food_licence->set_width(16);
    rows->beside("Up to", bound.text("txtFoodLicUpto", &Entry::fdlic_upto, 8, Typing::Any));
    rows->add("Ext.Iinfo", bound.choice("CboExtInfo", &Entry::ext_lic_typ,
                                        {letter("Adhar card", identity::aadhaar),
                                         letter("Voter card", identity::voter_card)}));
    rows->beside({}, bound.text("TxtExtNo", &Entry::ext_lic_no, 15, Typing::Any));
    // Depends on the settings alone, not on the kind of account, so it is decided once here and
    // `lay_out` leaves it be.
    licence_type->setVisible(settings_.ask.ask_dl_no == 'Y');
    holder->setVisible(settings_.ask.ask_dl_no == 'Y');
    return rows;
}

ui::FieldRows* AccountFields::tax_section() {
    using namespace masters::gstin_type;
    auto* rows = new ui::FieldRows("Tax");
    pan_ = rows->add("IT PAN", bound.text("txtITPAN", &Entry::it_pan, 15, Typing::Any));
    gstin_type = rows->add(
        "GSTIN Type :",
        bound.choice("LstGst_type", &Entry::gstn_type,
                     {letter("Regular", regular), letter("UIN", uin), letter("Composition", composition),
                      letter("Unregistered", unregistered), letter("Consumer", consumer)}));
    gstin = rows->add("GSTIN", bound.text("TxtGSTN", &Entry::gstin, 15));
    // Kept because `lay_out` changes this caption for years without GST.
    gstin_caption_ = rows->caption_of(gstin);
    gstin->set_width(17);
    tin_vat = rows->add("TIN VAT", bound.text("txtvat", &Entry::tin_vat, tin_length));
    tax_invoice = rows->beside({}, bound.flag("ChkTaxIssInv", &Entry::iss_tx_inv, "Issue Tax Inv."));
    tin_cst_ = rows->add("TIN CST", bound.text("txtcst", &Entry::tin_cst, tin_length));
    return rows;
}

ui::FieldRows* AccountFields::credit_section() {
    auto* rows = new ui::FieldRows("Credit");
    // Whole amounts of up to seven digits; a limit of zero shows as blank.
    rows->add("Cr. Limit", bound.number("txtcrlimit", &Entry::cr_limit,
                                        {.digits = 7, .places = 0, .blank_when_zero = true}));
    rows->beside("Cr. Days", bound.count("txtcrdays", &Entry::cr_days, 3));
    rows->add("Credit Bill ", bound.count("TxtBillLimit", &Entry::bill_limit, 1))->set_width(3);
    rows->beside({}, new QLabel("No."));
    rows->add("Cash Party :", bound.flag("chkCashParty", &Entry::cash_party, {}));
    return rows;
}

ui::FieldRows* AccountFields::despatch_section() {
    const ui::SearchRules rules = picking(25);
    auto* rows = new ui::FieldRows("Despatch");
    carrier = rows->add("Carrier", bound.picker("txtcarrier", &Entry::carrier_cd, rules));
    carrier->take_when_empty();
    salesman = rows->add(caption_or(settings_.inf.mr_name, "SalesMan"),
                         bound.picker("txtMr", &Entry::mr_code, rules, {.shown_when_empty = false}));
    return rows;
}

ui::FieldRows* AccountFields::gst_head_section() {
    using namespace reverse_charge;
    auto* rows = new ui::FieldRows("GST");
    gst_rate = rows->add("GST :", bound.number("TxtGST", &Entry::achead_gst, {.digits = 2}));
    rows->beside({}, new QLabel("%"));
    input_claim = rows->add({}, bound.flag("ChkInputTaxClaim", &Entry::input_claim, "Input Tax Claim"));
    rows->add("Reverse Charge ",
              bound.choice("LstRevCharge", &Entry::rev_charge,
                           {letter("Not Applicable", not_applicable), letter("Applicable", applicable),
                            letter("Compulsory", compulsory)}));
    // Starts without choices, so the minimum length below gives the box a width of about ten
    // characters until it has some.
    hsn = rows->add("HSN : ", bound.choice("CboHsn", &Entry::idhsn, {}));
    hsn->setMinimumContentsLength(10);
    return rows;
}

// The picker of salesmen must have its list before this runs, as its visibility depends on the
// number of lines. The kind is stored first because `follow_contents`, called at the end, reads
// it.
void AccountFields::lay_out(const AccountKind& kind) {
    kind_ = kind;
    const bool party = kind.is_party();
    const bool gst = settings_.oth.gst_mode == 'Y';
    category_->setText(kind.category());
    closing_stock->setVisible(kind.is_stock());
    balancing->setVisible(party);
    for (QWidget* section : party_sections_)
        section->setVisible(party);
    salesman->setVisible(salesman->list().line_count() > 0);

    // A bank sees just the GSTIN box of this section, as the other fields here ask for a party.
    tax_->setVisible(party || kind.is_bank());
    pan_->setVisible(party);
    gstin_type->setVisible(party && gst);
    // Hidden only for a party in a year without GST, which gets the two TIN fields instead. A bank
    // in such a year keeps the box, captioned "TIN CST".
    gstin->setVisible(gst || !party);
    // Before GST a bank's number goes in the same box, under the caption of the party's second number.
    gstin_caption_->setText(gst ? "GSTIN" : "TIN CST");
    for (QWidget* field : std::initializer_list<QWidget*>{tin_vat, tax_invoice, tin_cst_})
        field->setVisible(party && !gst);
    gst_head_->setVisible(kind.is_gst_head());
    follow_contents();
}

// Sets each state from the present contents and settings, so it can be called at any time and
// repeated without harm.
void AccountFields::follow_contents() {
    // Debit or credit is asked only for an opening balance above zero.
    side->setVisible(opening->value() > 0);
    // The second number normally waits for the first, but one that is already there stays open to
    // change even if the first is blank.
    mobile2->setEnabled(!mobile1->value().isEmpty() || !mobile2->value().isEmpty());
    tax_invoice->setEnabled(!tin_vat->value().isEmpty());
    // Only a party has a GSTIN type to go by; for other kinds the box is open whatever the hidden
    // type field holds.
    gstin->setEnabled(!kind_.is_party() || has_gstin(static_cast<char>(gstin_type->code())));
    // Where the settings ask for the licence type, the caption repeats the chosen type, such as
    // "D.L.Number"; otherwise it is the general "Lic.Number".
    licence_caption_->setText(settings_.ask.ask_dl_no == 'Y' ? licence_type->currentText() : "Lic.Number");
}

// Works on the sections and not on the page, because the page also carries the status widget,
// which would be disabled with it.
void AccountFields::set_enabled(bool enabled) {
    for (ui::FieldRows* section : page->findChildren<ui::FieldRows*>())
        section->setEnabled(enabled);
}

} // namespace masters
