/*
 * Times the printing of bills at several depths: the values alone, a party's dues and bills, the
 * body of a slip, the designer's work on formats, and whole prints. A case finds its bill,
 * customer or format first and gives the work to be timed to run.measure as a callback. The whole
 * prints go through SalePrint, which loads nothing itself: it takes documents, sets up values,
 * composer and engine anew, and sends the result to CountingOutputs. Those outputs keep only
 * counts, so a print that delivers nothing can be told from a quick one.
 */
#include "benchmarks/harness/bench.h"
#include "billprint/designer/assignments.h"
#include "billprint/designer/design.h"
#include "billprint/documents/bodies.h"
#include "billprint/documents/outstanding.h"
#include "billprint/documents/party_bills.h"
#include "billprint/engine/columns.h"
#include "billprint/engine/composer.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/print_run.h"
#include "billprint/values/final_values.h"
#include "billprint/values/hsn_summary.h"
#include "billprint/values/line_valuers.h"
#include "billprint/values/party_dues.h"
#include "billprint/values/printed_values.h"
#include "db/connection.h"
#include "session/prompter.h"

namespace {

using namespace billprint;

/// A bill of at least ten lines on both sides of the busy year.
int ten_line_bill(bench::Run& run) {
    // Sorting by the count picks the bill nearest to ten lines from above, and order_no settles
    // ties, so the choice stays the same on the same data. With bill 7 of 12 lines and bills 9 and
    // 11 of 10 lines each, the result is 9.
    return run.db().value<int>(
        "SELECT l.order_no FROM c_order1 l JOIN bsales b ON b.order_no = l.order_no "
        "GROUP BY l.order_no HAVING COUNT(*) >= 10 ORDER BY COUNT(*), l.order_no LIMIT 1");
}

const bench::Case bill_values{
    "the values, totals and HSN summary of a 10-line bill", {.times_r = 0.01}, [](bench::Run& run) {
        const Year year = run.year();
        const int bill = ten_line_bill(run);
        run.measure([&] {
            // The load is inside the callback, so reading the bill counts towards the time.
            const Document document = load_document(year, Kind::Sale, bill);
            // The rows are a variant; std::get throws if the loaded document is not a sale.
            const auto& sale = std::get<SaleDocument>(document.rows);
            LineValuers valuers(year);
            PrintContext context;
            std::vector<RateRow> rates;
            // Both passes work on the same context and rates, and complete_totals runs once at the
            // end of each, after the lines have been valued.
            for (int pass = 1; pass <= 2; ++pass) {
                for (const auto& line : sale.lines) {
                    // The line values are cleared for each line so that nothing of the line before
                    // remains, while the amounts in the context stay because they add up over the
                    // lines.
                    context.line = {};
                    valuers.sale(context, sale, line.row, false);
                    context.amounts.gprd_amt += context.line.prop_prod_amt;
                }
                complete_totals(context, rates, {}, {});
            }
            read_hsn_summary(year.db, bill);
        });
    }};

const bench::Case previous_dues{
    "the previous dues of the busiest customer", {.times_r = 0.03}, [](bench::Run& run) {
        const int customer = run.busiest_customer();
        const Year year = run.year();
        run.measure([&] { party_dues(year, customer); });
    }};

const bench::Case open_bills{
    "the open bills of the busiest customer", {.times_r = 0.05}, [](bench::Run& run) {
        const int customer = run.busiest_customer();
        const Year year = run.year();
        run.measure([&] { check_outstanding(year, customer, 30); });
    }};

/// Answers nothing: a print that asks has gone wrong.
class SilentUser : public bench::HastyUser {
public:
    // Throwing ends the benchmark with the message's text, where an answer would let a print that
    // went wrong be timed as a good one.
    Answer show(const Message& message) override {
        throw std::logic_error("the print said: " + message.text.toStdString());
    }
    // An optional holding 0 is a choice, the first entry, and not the absence of one.
    std::optional<int> pick(const QStringList&, int) override { return 0; }
};

const bench::Case bills_window{"the party's bills of the busiest customer, with what is open of each",
                               {.times_r = 0.05},
                               [](bench::Run& run) {
                                   const Year year = run.year();
                                   const int customer = run.busiest_customer();
                                   const auto period = year.settings.period();
                                   run.measure([&] { party_bills(year, customer, period.from, period.to); });
                               }};

// Builds one column of the slip's main portion. Name, order, width and picture vary from column to
// column; the other settings are the same for the whole slip, and an empty picture leaves the
// value without a format.
format::Row slip_column(const char* name, int order, int width, const char* picture = "") {
    format::Row row;
    row.portion = 'M';
    row.fld_name = name;
    row.prn_order = order;
    row.fld_type = '1';
    row.print_it = 'Y';
    row.spc_to_use = width;
    row.format_fld = picture;
    row.trail_spc = 1;
    return row;
}

const bench::Case dues_slip{
    "a dues slip of 50 bills", {.times_r = 0.02}, [](bench::Run& run) {
        const Year year = run.year();
        const int customer = run.busiest_customer();
        const auto period = year.settings.period();
        PartyBillsDocument slip{customer, period.to, 1, {}};
        // The slip takes the first 50 bills in the order party_bills gives them. A customer with
        // fewer bills gets a shorter slip, and no error is raised.
        for (const auto& bill : party_bills(year, customer, period.from, period.to))
            if (slip.bills.size() < 50)
                slip.bills.push_back(
                    {bill.order_no, bill.bill_no, bill.date, bill.due_on, customer, bill.total, true});
        SilentUser user;
        DocumentBodies bodies(year, user);
        run.measure([&] {
            // The context is new in each go, so columns and lines of an earlier slip cannot pile
            // up in it, while bodies is shared by all goes.
            PrintContext context;
            context.run.mdos_wind = OutputKind::TextFile;
            context.frame.mpage_len = 999;
            context.form =
                format::Format("Dues Slip", {slip_column("SNO", 1, 4, "999"), slip_column("BILL_NO", 2, 14),
                                             slip_column("BILL_DATE", 3, 8), slip_column("DUE_DATE", 4, 10),
                                             slip_column("NO_OF_CASE", 5, 10),
                                             slip_column("FIN_AMT", 6, 14, "9,99,99,999.99")});
            // This call receives only the context, so the form must already be set in it, and the
            // columns must be built before dues_slip prints with them.
            build_item_columns(context);
            bodies.dues_slip(context, slip);
        });
    }};

/// The ready-made invoice as the designer opens it, some 450 rows with its catalog rows.
designer::Design opened_invoice(bench::Run& run) {
    return designer::load_design(run.db(), "GST Invoice", designer::Source::Saved, designer::FormatType::Bill,
                                 {});
}

const bench::Case format_load{"the designer's opening of a format", {.times_r = 0.01}, [](bench::Run& run) {
                                  run.measure([&] { opened_invoice(run); });
                              }};

const bench::Case format_save{
    "the designer's save of a format of 450 rows", {.times_r = 0.05}, [](bench::Run& run) {
        designer::Design design = opened_invoice(run);
        // This save ahead of the measuring creates the format under its new name, so that every
        // measured save meets a format that is already stored, the first go included.
        designer::save_design(run.db(), design, "Bench Invoice");
        run.measure([&] { designer::save_design(run.db(), design, "Bench Invoice"); });
    }};

const bench::Case gst_copy{"the GST copy of a format", {.times_r = 0.1}, [](bench::Run& run) {
                               const designer::Design opened = opened_invoice(run);
                               // Each go copies from a source name of its own, "Bench Source 1",
                               // then "Bench Source 2" and so on, so no go meets the name that an
                               // earlier one used.
                               int go = 0;
                               run.measure([&] {
                                   // A fresh copy of the opened design is renamed in each go,
                                   // which leaves the opened one unchanged and keeps its loading
                                   // out of the time.
                                   designer::Design design = opened;
                                   design.name = QString("Bench Source %1").arg(++go);
                                   designer::gst_copy(run.db(), design);
                               });
                           }};

const bench::Case assignment_save{
    "the save of every format assignment", {.times_r = 0.02}, [](bench::Run& run) {
        // The assignments are saved back just as they were read, so the goes leave the same
        // choices in place and repeat the same work.
        const auto choices = designer::read_assignments(run.db());
        run.measure([&] { designer::save_assignments(run.db(), choices.assigned); });
    }};

/// Takes every output without keeping it, and counts the text lines and pages that reached it.
struct CountingOutputs : Outputs {
    // Text outputs add to lines and page outputs to pages. SalePrint::print only asks whether both
    // are still zero, so the same canvas may count twice, once in a preview and once in a save.
    std::size_t lines = 0, pages = 0;
    bool print_text(const std::vector<platform::PrintLine>& text, const QString&, const QString&,
                    platform::PaperFeed) override {
        lines += text.size();
        return false;
    }
    // Returning the stem reports a save under that name, although no file is written.
    std::optional<QString> save_text(const std::vector<platform::PrintLine>& text, const QString& stem,
                                     platform::PaperFeed) override {
        lines += text.size();
        return stem;
    }
    void preview_text(const std::vector<platform::PrintLine>& text) override { lines += text.size(); }
    void print_pages(const platform::Canvas& canvas) override { pages += canvas.pages().size(); }
    void preview_pages(const platform::Canvas& canvas) override { pages += canvas.pages().size(); }
    std::optional<QString> save_pages(const platform::Canvas& canvas, PageFile, const QString& stem,
                                      bool) override {
        pages += canvas.pages().size();
        return stem;
    }
    // Neither counter moves here, so a print that yields nothing but a Word document ends in the
    // exception of SalePrint::print.
    QString save_word(const platform::WordDocument&, const QString& stem) override { return stem; }
};

/// Prints sale bills of the busy year in the ready-made format, through the engine as the print window does.
struct SalePrint {
    // The master connection is opened here for the print alone, next to the year that the run
    // supplies, and both last for all prints made with this object.
    explicit SalePrint(bench::Run& run) : year(run.year()), master(run.server(), bench::base_name) {}

    /// Prints the documents into one output of the type; throws when nothing reached it.
    void print(const std::vector<Document>& documents, PrintType type) {
        // The counters belong to this one call, so the check at its end cannot be satisfied by an
        // earlier print.
        CountingOutputs outputs;
        SilentUser user;
        // Each object is handed to the ones after it: values to the composer, and both to the
        // engine. The order of declaration also makes the engine go first at the end, before the
        // things it was given.
        PrintedValues values(year, user);
        DocumentComposer composer(year, values, user);
        BillPrint engine({year, master, user, outputs, values, composer, "/dev/null", 10, "BENCH", 1});
        // The number of ticked documents is given only for several: 200 documents pass 200, a
        // single one passes 0.
        print_documents(
            engine, user, documents,
            {.type = type, .ticked = documents.size() > 1 ? static_cast<int>(documents.size()) : 0});
        if (outputs.lines == 0 && outputs.pages == 0)
            throw std::logic_error("the print delivered nothing");
    }

    // Public because the cases load their documents through this same year before or during the
    // print.
    Year year;
    db::Connection master;
};

const bench::Case bill_to_text{
    "a 10-line sale bill from its key to text lines", {.times_r = 0.02}, [](bench::Run& run) {
        SalePrint print(run);
        const int bill = ten_line_bill(run);
        run.measure([&] { print.print({load_document(print.year, Kind::Sale, bill)}, PrintType::TextFile); });
    }};

const bench::Case bill_to_pages{
    "a 10-line sale bill from its key to pages", {.times_r = 0.02}, [](bench::Run& run) {
        SalePrint print(run);
        const int bill = ten_line_bill(run);
        // The pages end in CountingOutputs, which only counts them, so the saving of a PDF file is
        // no part of the time.
        run.measure([&] { print.print({load_document(print.year, Kind::Sale, bill)}, PrintType::Pdf); });
    }};

const bench::Case long_bill{"a 150-line sale bill to text lines", {.times_r = 0.1}, [](bench::Run& run) {
                                SalePrint print(run);
                                // The busy year's bills are short: the lines of a 10-line bill, fifteen times
                                // over, make a long one.
                                Document document = load_document(print.year, Kind::Sale, ten_line_bill(run));
                                auto& lines = std::get<SaleDocument>(document.rows).lines;
                                // This has to be a copy: inserting a vector's own elements through
                                // its own iterators is not allowed, and the loop below must add
                                // the original lines, not the grown list.
                                const auto ten = lines;
                                // The lines grow by whole copies until there are 150 or more, and
                                // the resize cuts off the rest. A bill of 12 lines reaches 156
                                // after twelve insertions and loses 6. The loop ends only because
                                // the bill has lines, which ten_line_bill asks for.
                                while (lines.size() < 150)
                                    lines.insert(lines.end(), ten.begin(), ten.end());
                                lines.resize(150);
                                run.measure([&] { print.print({document}, PrintType::TextFile); });
                            }};

const bench::Case many_bills{
    "200 sale bills in one run to one text file", {.times_r = 3}, [](bench::Run& run) {
        SalePrint print(run);
        const auto bills = run.db().all<int>("SELECT order_no FROM c_order WHERE bill_no <> '' "
                                             "ORDER BY order_no LIMIT 200");
        run.measure([&] {
            // The loading of all the bills is measured too, and they go to print in a single call,
            // so that they share one engine and one output.
            std::vector<Document> documents;
            for (const int bill : bills)
                documents.push_back(load_document(print.year, Kind::Sale, bill));
            print.print(documents, PrintType::TextFile);
        });
    }};

} // namespace
