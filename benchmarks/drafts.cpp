/*
 * Times the work on supplier payments: the account and payment lists, open items, saving,
 * deleting, cancelling, blank cheques, the advice letter, the SMS and the list's output to files.
 * The cases that need a payment with splits get it from ten_splits, which fills an adjustment
 * table and returns the draft that belongs to it; both then go together to save_draft. Saving
 * lowers what is open on the bills, so these cases change the data that later ones choose from.
 * Deleting and cancelling use up a payment per go and therefore work from a stock saved in
 * advance.
 */
#include "benchmarks/harness/bench.h"
#include "drafts/advice_letter.h"
#include "drafts/draft.h"
#include "drafts/list_print.h"
#include "drafts/payment_list.h"
#include "drafts/sms.h"
#include "lookups/account_lists.h"
#include "platform/printout.h"
#include "platform/workbook.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

using posting::AdjustmentTable;

// The number 0 marks a payment that has not been saved yet; it is used both to list the open items
// and in the draft itself.
constexpr DocumentKey new_payment{DocumentKind::Draft, 0};

/// The supplier settled bill by bill who has the most purchases.
int busiest_supplier(bench::Run& run) {
    // Equal counts are settled by the lower ledcode. The query has no limit and relies on value
    // taking the first row.
    return run.db().value<int>("SELECT p.ledcode FROM purchase p JOIN led_dbf l USING (ledcode) "
                               "WHERE l.balmthd = 'B' GROUP BY p.ledcode ORDER BY COUNT(*) DESC, 1");
}

/// The supplier settled bill by bill with the most bills still open.
int most_open_bills(bench::Run& run) {
    // Only bills with at least 10 still open count, the same bound that ten_splits sets on a row.
    // A bill of 500 with 495 paid has 5 open and is left out.
    return run.db().value<int>("SELECT p.ledcode FROM purchase p JOIN led_dbf l USING (ledcode) "
                               "WHERE l.balmthd = 'B' AND p.invval - p.paid_amt >= 10 GROUP BY p.ledcode "
                               "ORDER BY COUNT(*) DESC, 1");
}

int a_bank(bench::Run& run) {
    return run.db().value<int>("SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '11' ORDER BY ledcode");
}

/// A cheque payment that sets a rupee against each of ten open bills of a supplier. Each save takes another
/// rupee off those bills.
drafts::Draft ten_splits(bench::Run& run, AdjustmentTable& tadj) {
    const int supplier = most_open_bills(run);
    // Fills the caller's table with the supplier's open items. The loop below then marks amounts
    // in that same table, so the caller must save it together with the returned draft.
    posting::pymt_adj(run.year(), tadj, supplier, new_payment);
    int given = 0;
    // Advances and rows with less than 10 open are passed over, and the loop stops giving after
    // ten rows. A bill with exactly 10 open is taken once; after that save it has 9 left and the
    // next call looks past it.
    for (posting::AdjustmentRow& row : tadj)
        if (!row.is_advance() && row.rest_amt() >= 10 && given < 10) {
            row.amount = 1;
            // Counts the rows and, at one rupee each, is also their sum, so it can serve below as
            // the amount of the payment: ten rows make a payment of 10 with nothing left unsplit.
            // Any other amount per row would need a separate sum.
            ++given;
        }
    if (given < 10)
        throw std::runtime_error("the busiest supplier has fewer than ten open bills");
    return {.date = run.year().settings.period().to,
            .paid_to = supplier,
            .paid_by = a_bank(run),
            .amount = given,
            .mode = 'Q',
            .cheque = "990001",
            .remark = "Ten bills",
            .listed = new_payment,
            .split_party = supplier};
}

/// The newest payment of the year.
int a_payment(bench::Run& run) {
    // Payments with a zero amount are left out, so the newest record number alone does not decide.
    return run.db().value<int>("SELECT MAX(d_rec_no) FROM draft WHERE dd_nature = 'O' AND amount <> 0");
}

std::vector<int> year_list(bench::Run& run) {
    std::vector<int> numbers;
    for (const drafts::ListedPayment& payment :
         drafts::create_dd_list(run.year(), false, run.year().settings.period()))
        numbers.push_back(payment.d_rec_no);
    return numbers;
}

const bench::Case lists{"the payment window's two account lists", {.times_r = 0.05}, [](bench::Run& run) {
                            run.measure([&] {
                                lookups::create_party_draft(run.year(), lookups::DraftList::PaidTo);
                                lookups::create_party_draft(run.year(), lookups::DraftList::PaidThru);
                            });
                        }};

const bench::Case list{"the year's payment list", {.times_r = 0.1}, [](bench::Run& run) {
                           run.measure([&] { year_list(run); });
                       }};

const bench::Case items{"the busiest supplier's open items", {.times_r = 0.03}, [](bench::Run& run) {
                            const int supplier = busiest_supplier(run);
                            run.measure([&] {
                                // The table is declared inside the callback, so each go fills an
                                // empty one.
                                AdjustmentTable tadj;
                                posting::pymt_adj(run.year(), tadj, supplier, new_payment);
                            });
                        }};

const bench::Case save{"saving a payment with ten splits", {.times_r = 0.02}, [](bench::Run& run) {
                           AdjustmentTable tadj;
                           // Draft and table are made once. The draft is constant and keeps its
                           // key of a new payment, so each go saves one more payment and not a
                           // change to the last.
                           const drafts::Draft draft = ten_splits(run, tadj);
                           run.measure([&] { drafts::save_draft(run.year(), draft, tadj); });
                       }};

/// One saved payment for each go of a benchmark that uses one up.
std::vector<int> payments_to_use(bench::Run& run) {
    std::vector<int> saved;
    for (int go = 0; go < 5; ++go) {
        AdjustmentTable tadj;
        // The splits are chosen again for every payment, because the save before has changed what
        // is open on the bills.
        const drafts::Draft draft = ten_splits(run, tadj);
        // save_draft returns a list of record numbers; a single cheque payment is found at its
        // front.
        saved.push_back(drafts::save_draft(run.year(), draft, tadj).d_rec_nos.front());
    }
    return saved;
}

const bench::Case remove{"deleting a payment with ten splits", {.times_r = 0.02}, [](bench::Run& run) {
                             std::vector<int> saved = payments_to_use(run);
                             // Each go takes the last number off the list, so none is deleted
                             // twice. The stock of five must cover all goes, as back on an empty
                             // vector is undefined.
                             run.measure([&] {
                                 drafts::delete_draft(run.year(), saved.back());
                                 saved.pop_back();
                             });
                         }};

const bench::Case cancel{"cancelling a payment with ten splits", {.times_r = 0.02}, [](bench::Run& run) {
                             std::vector<int> saved = payments_to_use(run);
                             run.measure([&] {
                                 // A payment is used once only: the same call on a payment already
                                 // cancelled could resume it, which is different work.
                                 drafts::cancel_or_resume(run.year(), saved.back());
                                 saved.pop_back();
                             });
                         }};

const bench::Case range{"a range of 51 blank cheques", {.times_r = 0.1}, [](bench::Run& run) {
                            // The draft carries neither amount nor cheque number; the numbers come
                            // from the range passed beside it.
                            drafts::Draft draft{.date = run.year().settings.period().to,
                                                .paid_to = busiest_supplier(run),
                                                .paid_by = a_bank(run),
                                                .mode = 'Q',
                                                .remark = "Cheque book"};
                            qint64 first = 770000;
                            run.measure([&] {
                                // Both ends belong to the range: 770000 to 770050 makes 51
                                // cheques.
                                drafts::save_blank_cheques(run.year(), draft,
                                                           drafts::cheque_range(QString::number(first),
                                                                                QString::number(first + 50)));
                                // The step is wider than a range, so the next go starts at 770100
                                // and never meets a number already saved.
                                first += 100;
                            });
                        }};

const bench::Case letter{
    "the advice letter", {.times_r = 0.02}, [](bench::Run& run) {
        AdjustmentTable tadj;
        // The letter is printed from a payment saved just before, so its ten splits are certain to
        // be there.
        const int saved = drafts::save_draft(run.year(), ten_splits(run, tadj), tadj).d_rec_nos.front();
        run.measure([&] {
            platform::Printout out;
            drafts::dd_print(out, run.year(), saved, run.year().settings);
        });
    }};

const bench::Case sms{"the payment SMS with its dues", {.times_r = 0.03}, [](bench::Run& run) {
                          const int payment = a_payment(run);
                          // The party is read from the payment itself, so that the dues in the
                          // message belong to the one who was paid.
                          const int party =
                              run.db().value<int>("SELECT paid_to FROM draft WHERE d_rec_no = ?", {payment});
                          const QString stored = "Paid <XXXAMOUNT,9> on <XXXDATE,8> <XXXMODE,30> to "
                                                 "<XXXLEDNAME,30>, dues <XXXDUES,9>. <XXXCNAME,30>";
                          // The dues are worked out inside the callback, so their cost is part of
                          // the message's time.
                          run.measure([&] {
                              drafts::payment_sms(run.db(), stored, payment,
                                                  drafts::dues_at_year_end(run.year(), party), "Firm");
                          });
                      }};

const bench::Case text_file{
    "the year's payment list printed to a text file", {.times_r = 0.2}, [](bench::Run& run) {
        // The payment numbers and columns are read once beforehand; the time covers the layout and
        // the writing of the file.
        const std::vector<int> numbers = year_list(run);
        const ReportColumns columns = drafts::payment_list_columns(run.db());
        const QString path = QDir::temp().filePath("DDLIST.TXT");
        run.measure([&] {
            platform::Printout out;
            drafts::list_prn(out, run.year(), numbers, columns);
            // Opening for writing empties the file, so each go replaces the list of the one
            // before. The file is closed when this object goes out of scope at the end of the go.
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                throw std::runtime_error("the text file cannot be written");
            // The file is opened without text mode, so the line ends are written out in full, and
            // the text is turned into the system's local 8-bit encoding.
            for (const platform::PrintLine& line : out.lines())
                file.write((line.text() + "\r\n").toLocal8Bit());
        });
        QFile::remove(path);
    }};

const bench::Case workbook{"the year's payment list as a workbook", {.times_r = 0.5}, [](bench::Run& run) {
                               const std::vector<int> numbers = year_list(run);
                               const QString path = QDir::temp().filePath("DDLIST.xlsx");
                               run.measure([&] {
                                   // Building the sheet and writing it to disk are both measured,
                                   // and each go writes to the same path.
                                   platform::write_workbook(
                                       drafts::list_to_excel(run.year(), numbers, run.year().settings), path);
                               });
                               QFile::remove(path);
                           }};

} // namespace
