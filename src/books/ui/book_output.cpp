/*
 * Turns the cash book or journal book on screen into a print, a mail or an export. Printing,
 * mailing and the exports that have a purpose of their own share one dialog, made at the first use
 * and kept until the window's BookOutput goes. An Excel export goes around that dialog and takes
 * the rows and view straight from the book handed in. In the dialog, the book is laid out by a
 * callback that reads the fields at the moment it is called.
 */
#include "books/ui/book_output.h"

#include "books/book_workbook.h"
#include "books/cash_book_print.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/output/delivery.h"
#include "framework/output/output_dialog.h"
#include "session/session.h"

#include <QGridLayout>

namespace books {

using namespace ui;

namespace {

constexpr int text_width = 79;

} // namespace

/// "Print Criteria": the days, the titles, the pages and the ticks of a print of the book.
class BookOutput::Dialog : public OutputDialog {
public:
    Dialog(Session& session, QWidget* window, BookKind kind)
        : OutputDialog(session, spec_of(kind), window), kind_(kind) {
        auto* fields = add_criteria(new FieldRows);
        dates_ = fields->add("Date From", new DateRange(year_rules(session, TypedYear::MovedIn)));
        title_ = fields->add("Title", new TextField("TxtTitle", 200));
        sub_title_ = fields->add("Sub Title", new TextField("TxtSubTitle", 200));
        for (TextField* field : {title_, sub_title_})
            field->set_width(55);
        add_page_range(*fields);

        auto* ticks = add_criteria(new QWidget);
        auto* grid = new QGridLayout(ticks);
        grid->setContentsMargins({});
        date_range_ = new CheckField("ChkPrnDtRng", " Print Date Range of Report ?");
        page_no_ = new CheckField("ChkPrnPageNo", " Print Page No.of Report");
        with_narration_ = new CheckField("ChkPrnWithNarr", "Print With Narration");
        grid->addWidget(date_range_, 0, 0);
        grid->addWidget(page_no_, 0, 1);
        grid->addWidget(with_narration_, 1, 0);
        // Of the choices, only the narration tick is handed on to be stored, under the firm name
        // in the heading; the callback reads it when the save happens.
        on_save([this](db::Connection& db) {
            save_book_print_choices(db, heading().firm_name, with_narration_->isChecked());
        });
    }

    /// Shows the dialog with its choices set afresh, and delivers the book.
    void deliver(Purpose purpose, const BookInView& shown) {
        // The title, the page range and the ticks are set on each call, so a title typed for one
        // print does not carry over to the next. The sub title and the days are not set here.
        const QString title = kind_ == BookKind::Cash ? "CASH BOOK" : "JOURNAL BOOK";
        title_->set_value(title);
        propose_mail({}, {}, title);
        set_page_range({});
        date_range_->setChecked(true);
        page_no_->setChecked(true);
        with_narration_->setChecked(session().context().ac.jrnl_reg_prn_narr == 'Y');
        set_text_width(text_width);
        // The options are built inside the callback, so they hold what the user entered in the
        // dialog and not the values proposed above. The callback refers to the caller's book
        // without copying it, so that book must still exist when the callback runs.
        run(purpose, [&](platform::Printout& out) {
            const BookPrintOptions options{.range = {dates_->from(), dates_->to()},
                                           .shown = shown.period,
                                           .title = title_->value(),
                                           .sub_title = sub_title_->value(),
                                           .pages = page_range(),
                                           .date_range = date_range_->isChecked(),
                                           .page_no = page_no_->isChecked(),
                                           .with_narration = with_narration_->isChecked()};
            if (kind_ == BookKind::Cash)
                print_cash_book(out, shown.book, session().context(), options);
            else
                print_journal_book(out, shown.book.rows, session().context(), options);
            return true;
        });
    }

private:
    // Static because the constructor calls it for the base class's argument, before kind_ or any
    // other member exists.
    static OutputSpec spec_of(BookKind kind) {
        const QString stem = kind == BookKind::Cash ? "CASHBOOK" : "JRNLBOOK";
        return {.look = Look::CashBook,
                .files = {stem, stem, stem},
                .arrow_keys = true,
                .keeps_choices_on_back = true};
    }

    BookKind kind_;
    DateRange* dates_;
    TextField* title_;
    TextField* sub_title_;
    CheckField* date_range_;
    CheckField* page_no_;
    CheckField* with_narration_;
};

BookOutput::BookOutput(Session& session, QWidget* window, BookKind kind)
    : session_(session), window_(window), kind_(kind) {}

// Defined here, where Dialog is complete, because the header only declares it and unique_ptr needs
// the full type to delete it.
BookOutput::~BookOutput() = default;

void BookOutput::print(const BookInView& book) {
    if (!dialog_)
        dialog_ = std::make_unique<Dialog>(session_, window_, kind_);
    dialog_->deliver(Purpose::Print, book);
}

void BookOutput::mail(const BookInView& book) {
    if (!dialog_)
        dialog_ = std::make_unique<Dialog>(session_, window_, kind_);
    dialog_->deliver(Purpose::Mail, book);
}

// A format that is neither Excel nor one with a purpose does nothing, and then no dialog is made.
void BookOutput::export_book(const BookInView& book) {
    const ExportFormat format = frmexport(session_, window_);
    if (format == ExportFormat::Excel) {
        export_workbook(session_, book_workbook(session_.context(), book.shown, book.book, kind_, book.view),
                        "CASHBOOK");
    } else if (const auto purpose = purpose_of(format)) {
        if (!dialog_)
            dialog_ = std::make_unique<Dialog>(session_, window_, kind_);
        dialog_->deliver(*purpose, book);
    }
}

} // namespace books
