/*
 * Builds the entry window for receipt books on top of SmallMaster: a salesman, a series, a range
 * of numbers and an issue date. The constructor fills the salesman picker before start() and
 * checks the range when the last number is left. One method shows a record for both loading and
 * clearing, and accepts_name tests series and salesman together instead of the name alone.
 */
#include "framework/date_box.h"
#include "lookups/master_lists.h"
#include "masters/accounts/small_masters/receipt_books.h"
#include "masters/accounts/ui/small_masters/windows.h"
#include "masters/common/ui/small_master.h"
#include "session/session.h"
#include "session/year.h"

namespace masters {
namespace {

class ReceiptBookWindow : public SmallMaster {
public:
    explicit ReceiptBookWindow(const dispatch::Opening& opening)
        : SmallMaster(opening, receipt_book_master,
                      {.noun = "Book",
                       .count_word = " Books",
                       .input_name = "Input Series of the Book",
                       .name_is_empty = "Series is Empty...",
                       .detail_chars = 40}) {
        salesman_ = add_field("Salesman :", new_picker("TxtMr_name", 35));
        salesman_->set_rows(lookups::salesmen(db()));
        series_ = add_name("Series :", 20);
        add_field("First No. :", first_);
        add_field("Last No. :", last_);
        add_field("Date of Issue :", issued_);
        // Only a forward move is checked, so the user can still go back and correct the first
        // number. With first 101, a last of 100 is refused, while 101 passes as a book of one
        // number.
        chain().check(last_, [this](ui::Leave leave) {
            if (!leave.forward() || last_->whole() >= first_->whole())
                return true;
            prompter().stop("Last No. can't be less than First No.");
            return false;
        });
        start();
    }

private:
    /// One salesman may hold books of one series only once; others may hold the same series.
    bool accepts_name(bool) override {
        // The argument is ignored, so a duplicate is refused both while the entry is being filled
        // and when it is saved.
        if (!holds_series(db(), series_->value(), salesman_->code(), edited()))
            return true;
        prompter().frmmsgbox({"Duplicate Entry !"});
        return false;
    }

    void show_book(const ReceiptBookRecord& book) {
        salesman_->set_code(book.mr_code);
        series_->set_value(book.series);
        first_->set_value(book.vol1);
        last_->set_value(book.vol2);
        // The default record from clear_all has an invalid date, so a new book starts with the
        // session's current date. A stored book without a date shows that date too, and saving it
        // then stores it.
        issued_->set_date(book.iss_date.isValid() ? book.iss_date : session().context().inf.currdate);
    }

    void clear_all() override { show_book({}); }

    void load(int code) override { show_book(read_receipt_book(db(), code)); }

    void save(int code) override {
        save_receipt_book(db(), {code, salesman_->code(), series_->value(), first_->whole(), last_->whole(),
                                 issued_->date()});
    }

    ui::Picker* salesman_ = nullptr;
    ui::TextField* series_ = nullptr;
    // No decimal places, since save and the range check read these fields as whole numbers.
    ui::NumberField* first_ = new ui::NumberField("txtVol1", {.digits = 6, .places = 0});
    ui::NumberField* last_ = new ui::NumberField("txtVol2", {.digits = 6, .places = 0});
    ui::DateBox* issued_ = new ui::DateBox("txtIssDate");
};

} // namespace

void open_receipt_book_master(const dispatch::Opening& opening) { ui::open<ReceiptBookWindow>(opening); }

} // namespace masters
