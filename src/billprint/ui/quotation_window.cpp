/*
 * Lets the user enter, change, list, delete and print the quotations of a year. The DocumentWindow
 * base drives the work through the overridden steps, while show() and typed() carry a
 * rows::Quotation to the fields and back. shown_ is the row as last shown or saved: is_changed()
 * compares the fields with it, and typed() starts from it. Any change to a priced line runs
 * show_total(), which works out the amounts again. print() saves first where needed and then
 * prints the quotation as it is stored, not as it stands in the fields.
 */
#include "billprint/documents/quotations.h"
#include "billprint/engine/loaders.h"
#include "billprint/ui/document_prints.h"
#include "billprint/ui/windows.h"
#include "core/failure.h"
#include "core/picture.h"
#include "db/rows/quotation.h"
#include "framework/date_box.h"
#include "framework/document_window.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "session/session.h"

#include <QLabel>

#include <array>

namespace billprint {

namespace {

// Compares the rows column by column through the assignments the database layer makes of them, so
// a column added there is compared without a change here. The four-iterator form of std::equal
// also gives false when the lists differ in length.
bool same_row(const rows::Quotation& one, const rows::Quotation& other) {
    const auto first = db::assignments(one);
    const auto second = db::assignments(other);
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const db::Assignment& a, const db::Assignment& b) {
                          return a.column == b.column && a.value == b.value;
                      });
}

/// One of the five priced lines of a quotation.
struct LineFields {
    ui::TextField* description;
    ui::NumberField* quantity;
    ui::NumberField* rate;
    QLabel* amount;
};

/// The quotations of the year: the customer and the address, the financier, five priced lines with their
/// total and eight lines of comment. Ctrl+P saves what was changed and prints the quotation.
class QuotationWindow : public ui::DocumentWindow {
public:
    // The order matters: lay_out() makes the line and comment fields, which clear_document() then
    // fills through show(). start() comes last, with the number the screen was opened with, when
    // the fields and the first shown_ are ready.
    explicit QuotationWindow(const dispatch::Opening& opening) : DocumentWindow(opening, spec()) {
        lay_out();
        clear_document();
        start(opening.argument(0).number());
    }

private:
    // Static because it is called for the base class's constructor argument, before any member of
    // this class exists.
    static ui::DocumentSpec spec() {
        return {.entry = {.name = "frmquotation",
                          .title = "QUOTATION",
                          .look = ui::Look::Other,
                          .extent = ui::Extent::Full,
                          .escape = ui::Escape::PreviousField},
                .list_title = "List of Quotations",
                .number_caption = "No."};
    }

    void lay_out() {
        auto* left = new ui::FieldRows;
        auto* right = new ui::FieldRows;
        // Down the left column, the customer; down the right, the address.
        left->add("Ref. No. :", ref_no_);
        left->add("Customer :", party_);
        left->add("Father's Name :", fname_);
        left->add("Mobile :", mobile_);
        left->add("E-mail :", email_);
        left->add("Financier :", financier_);
        left->add("Landmark :", landmark_);
        left->add("District :", city_);
        right->add("Date :", date_);
        right->add("Flat :", flat_);
        right->add("Street :", street_);
        right->add("Tola :", tola_);
        right->add("Village :", village_);
        right->add("Panchayat :", panchayat_);
        right->add("Thana :", thana_);
        right->add("Post Office :", post_);
        right->add("PIN :", pin_);
        financier_->setMinimumContentsLength(30);
        entry()->add(ui::side_by_side({left, right, nullptr}));

        auto* lines = new ui::FieldRows("Particulars, Quantity, Rate and Amount");
        // Fields are named from 1 while the array counts from 0: index 0 makes txtCmnt1, txtQnt1,
        // txtPrice1 and lblAmt1.
        for (std::size_t index = 0; index < lines_.size(); ++index) {
            const QString n = QString::number(index + 1);
            auto& line = lines_[index];
            line = {new ui::TextField("txtCmnt" + n, 150),
                    new ui::NumberField("txtQnt" + n, {.digits = 9, .places = 3, .blank_when_zero = true}),
                    new ui::NumberField("txtPrice" + n, {.digits = 9, .places = 2, .blank_when_zero = true}),
                    ui::value_label("lblAmt" + n, {}, false)};
            line.description->set_width(40);
            // Reserves room for the longest amount the picture can show and a space, so the label
            // does not grow and shrink as figures are typed.
            line.amount->setMinimumWidth(line.amount->fontMetrics().horizontalAdvance("99,99,99,999.99 "));
            line.amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lines->add(n + ".", line.description);
            lines->beside("Qty", line.quantity);
            lines->beside("Rate", line.rate);
            lines->beside({}, line.amount);
            // The description is watched along with the figures because filling or clearing it
            // decides whether the line counts. The casts give the three fields the one type that
            // the braced list needs.
            for (QLineEdit* field :
                 {static_cast<QLineEdit*>(line.quantity), static_cast<QLineEdit*>(line.rate),
                  static_cast<QLineEdit*>(line.description)})
                connect(field, &QLineEdit::textChanged, this, [this] { show_total(); });
        }
        lines->add("Total", total_);
        entry()->add(lines);

        // The eight comment lines stand in two columns of four, so that every box keeps its full height.
        std::array<ui::FieldRows*, 2> columns{new ui::FieldRows, new ui::FieldRows};
        for (std::size_t index = 0; index < comments_.size(); ++index) {
            comments_[index] = new ui::TextField("txtQCmnt" + QString::number(index + 1), 150);
            comments_[index]->set_width(50);
            // Indices 0 to 3 go to the first column and 4 to 7 to the second, so comment 5, at
            // index 4, stands at the top of the second.
            columns[index / 4]->add(QString::number(index + 1) + ".", comments_[index]);
        }
        auto* comments = new ui::FieldRows("Comments");
        comments->add({}, ui::side_by_side({columns[0], columns[1], nullptr}));
        entry()->add(comments, 1);
        entry()->add_print_key([this] { print(); });

        // Filled before the constructor calls clear_document(), so that the choices are there when
        // show() sets a financier.
        financier_->set_choices(quotation_financiers(session().db()));
    }

    // The row on screen.

    rows::Quotation typed() const {
        // Starting from shown_ keeps the columns that have no field on screen, such as qid; a
        // fresh row would lose them on saving.
        rows::Quotation row = shown_;
        row.ref_no = ref_no_->value();
        row.date = date_->date();
        row.party = party_->value();
        row.fname = fname_->value();
        row.flat = flat_->value();
        row.street = street_->value();
        row.tola = tola_->value();
        row.village = village_->value();
        row.panchayat = panchayat_->value();
        row.thana = thana_->value();
        row.post = post_->value();
        row.pin = pin_->value();
        row.landmark = landmark_->value();
        row.city = city_->value();
        row.mobile = mobile_->value();
        row.email = email_->value();
        row.hypo_code = financier_->code();
        // The table numbers its columns instead of using rows of its own, so these arrays map a
        // line's index to its columns: index 2 writes cmnt3, qnt3 and price3. The order must match
        // that of the arrays in show().
        QString* descriptions[] = {&row.cmnt1, &row.cmnt2, &row.cmnt3, &row.cmnt4, &row.cmnt5};
        Decimal* quantities[] = {&row.qnt1, &row.qnt2, &row.qnt3, &row.qnt4, &row.qnt5};
        Decimal* rates[] = {&row.price1, &row.price2, &row.price3, &row.price4, &row.price5};
        for (std::size_t index = 0; index < lines_.size(); ++index) {
            *descriptions[index] = lines_[index].description->value();
            *quantities[index] = lines_[index].quantity->value();
            *rates[index] = lines_[index].rate->value();
        }
        QString* comments[] = {&row.qcmnt1, &row.qcmnt2, &row.qcmnt3, &row.qcmnt4,
                               &row.qcmnt5, &row.qcmnt6, &row.qcmnt7, &row.qcmnt8};
        for (std::size_t index = 0; index < comments_.size(); ++index)
            *comments[index] = comments_[index]->value();
        return row;
    }

    // Fills each field from the row and makes it the state that later changes are measured
    // against.
    void show(const rows::Quotation& row) {
        // Set before the fields are filled, because each changed line field runs show_total(), and
        // that calls typed(), which copies shown_.
        shown_ = row;
        ref_no_->set_value(row.ref_no);
        date_->set_date(row.date);
        party_->set_value(row.party);
        fname_->set_value(row.fname);
        flat_->set_value(row.flat);
        street_->set_value(row.street);
        tola_->set_value(row.tola);
        village_->set_value(row.village);
        panchayat_->set_value(row.panchayat);
        thana_->set_value(row.thana);
        post_->set_value(row.post);
        pin_->set_value(row.pin);
        landmark_->set_value(row.landmark);
        city_->set_value(row.city);
        mobile_->set_value(row.mobile);
        email_->set_value(row.email);
        financier_->set_value(row.hypo_code);
        const QString descriptions[] = {row.cmnt1, row.cmnt2, row.cmnt3, row.cmnt4, row.cmnt5};
        const Decimal quantities[] = {row.qnt1, row.qnt2, row.qnt3, row.qnt4, row.qnt5};
        const Decimal rates[] = {row.price1, row.price2, row.price3, row.price4, row.price5};
        for (std::size_t index = 0; index < lines_.size(); ++index) {
            lines_[index].description->set_value(descriptions[index]);
            lines_[index].quantity->set_value(quantities[index]);
            lines_[index].rate->set_value(rates[index]);
        }
        const QString comments[] = {row.qcmnt1, row.qcmnt2, row.qcmnt3, row.qcmnt4,
                                    row.qcmnt5, row.qcmnt6, row.qcmnt7, row.qcmnt8};
        for (std::size_t index = 0; index < comments_.size(); ++index)
            comments_[index]->set_value(comments[index]);
        // Reads the row back from the fields, so that whatever a field alters in a value on taking
        // it is part of shown_. Otherwise is_changed() could report a change that the user never
        // made.
        shown_ = typed();
        show_total();
    }

    /// Each line's amount and the quotation's total; a line without a description shows none, as it counts
    /// and prints nothing.
    void show_total() {
        // An amount of zero is left blank as well, so a line with a description but no rate shows
        // no figure.
        for (const auto& line : lines_) {
            const Decimal amount = quotation_line_amount(line.quantity->value(), line.rate->value());
            const bool counts = !line.description->value().trimmed().isEmpty() && !amount.is_zero();
            line.amount->setText(counts ? Picture("99,99,99,999.99").trimmed(amount) : QString());
        }
        // The total comes from the whole typed row through quotation_total(), which
        // list_documents() uses too, so the window and the list work it out alike.
        total_->setText(Picture("99,99,99,999.99").trimmed(quotation_total(typed())));
    }

    // The document window's steps.

    void clear_document() override {
        // A new row supplies the empty values, and show() also resets shown_, so a cleared window
        // does not count as changed. The date is today, or the last day of the year if that has
        // passed.
        rows::Quotation row;
        row.date = std::min(session().context().period().to, QDate::currentDate());
        show(row);
    }

    std::pair<ui::DocumentMode, QString> load_document(int number) override {
        // The check stands before show(), so a number that is not found throws and leaves the
        // fields and shown_ as they were.
        const auto row = read_quotation(session().db(), number);
        if (!row)
            throw Failure("The quotation is not found");
        show(*row);
        return {ui::DocumentMode::Saved, {}};
    }

    // typed() takes over from shown_ what is not on screen, so only the values of the fields can
    // make a difference.
    bool is_changed() const override { return !same_row(typed(), shown_); }

    bool save_document() override {
        // The row is read once, so the values checked here are the ones saved and then kept in
        // shown_.
        const rows::Quotation row = typed();
        if (row.party.isEmpty()) {
            session().prompter().message("Customer Name is Blank");
            party_->setFocus();
            return false;
        }
        // The date is checked only for a new quotation, whose number is still 0; saving an
        // existing one skips may_save_on().
        if (number() == 0 && !may_save_on(row.date))
            return false;
        // A new quotation has no earlier row and passes nullopt; a change passes the row as last
        // shown along with the typed one.
        const int saved =
            save_quotation(session().db(), number() == 0 ? std::nullopt : std::optional(shown_), row);
        // The window itself still has number 0 here, so the number given to a new quotation is
        // kept for print() to open it by.
        if (number() == 0)
            saved_ = saved;
        // Reached only once the save has gone through; if that throws, shown_ stays as it was and
        // the fields still count as changed.
        shown_ = row;
        return true;
    }

    bool delete_document() override {
        delete_quotation(session().db(), number());
        return true;
    }

    std::vector<ui::ListedDocument> list_documents(QDate from, QDate to) override {
        std::vector<ui::ListedDocument> listed;
        // The amount is worked out from each row's lines, as the total on screen is.
        for (const rows::Quotation& row : quotations_between(session().db(), from, to))
            listed.push_back({.number = row.qid,
                              .date = row.date,
                              .reference = row.ref_no,
                              .account = row.party,
                              .amount = quotation_total(row)});
        return listed;
    }

    void focus_header() override { ref_no_->setFocus(); }
    void focus_body() override { lines_.front().description->setFocus(); }

    /// Saves what was changed, then prints the quotation in the format of its document code.
    void print() {
        // A new quotation is saved even if nothing was typed, since printing reads it back by its
        // number. An empty one stops at the customer's name, and nothing is printed.
        if (number() == 0 || is_changed()) {
            if (!save_document())
                return;
            // After a first save the window may still have number 0, so the saved quotation is
            // opened to give it one. If it is 0 even then, there is nothing to load and the print
            // ends.
            if (number() == 0) {
                open_document(saved_);
                if (number() == 0)
                    return;
            }
        }
        // Optional because the document is filled inside the guarded call; it may be used only
        // after that call has returned true.
        std::optional<Document> document;
        if (!ui::guarded(this, [&] {
                // The namespace is needed: a plain load_document would find this class's own
                // method, which fills the window instead of returning a Document.
                document = billprint::load_document(session().year(), Kind::Quotation, number());
            }))
            return;
        print_with_choices(session(), this, {std::move(*document)});
    }

    ui::TextField* ref_no_ = new ui::TextField("txtRefNo", 20);
    ui::DateBox* date_ = new ui::DateBox("txtDate", ui::year_rules(session()));
    ui::TextField* party_ = new ui::TextField("txtParty", 100);
    ui::TextField* fname_ = new ui::TextField("txtFName", 100);
    ui::TextField* flat_ = new ui::TextField("txtFlat", 50);
    ui::TextField* street_ = new ui::TextField("txtStreet", 50);
    ui::TextField* tola_ = new ui::TextField("txtTola", 50);
    ui::TextField* village_ = new ui::TextField("txtVillage", 50);
    ui::TextField* panchayat_ = new ui::TextField("txtPanchayat", 50);
    ui::TextField* thana_ = new ui::TextField("txtThana", 50);
    ui::TextField* post_ = new ui::TextField("txtPost", 50);
    ui::TextField* pin_ = new ui::TextField("txtPin", 20);
    ui::TextField* landmark_ = new ui::TextField("txtLandmark", 50);
    ui::TextField* city_ = new ui::TextField("txtCity", 50);
    ui::TextField* mobile_ = new ui::TextField("txtMobile", 20);
    ui::TextField* email_ = new ui::TextField("txtEmail", 100);
    ui::ChoiceField* financier_ = new ui::ChoiceField("cmbFinancier");
    // The pointers here and in comments_ are null until lay_out() sets them, so typed(), show()
    // and show_total() must not run before it.
    std::array<LineFields, 5> lines_{};
    QLabel* total_ = ui::value_label("lblTotal");
    std::array<ui::TextField*, 8> comments_{};
    // Serves both as the state to compare with and as the source of the columns that have no
    // field.
    rows::Quotation shown_;
    int saved_ = 0; ///< the number of the quotation saved last
};

} // namespace

void frmquotation(const dispatch::Opening& opening) {
    ui::show_window(std::make_unique<QuotationWindow>(opening));
}

} // namespace billprint
