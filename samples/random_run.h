#pragma once

#include "posting/adjustment/adjustment.h"
#include "samples/books.h"
#include "samples/dice.h"
#include "stock/returns/work_row.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>

namespace samples {

/// A sale line that goods may be taken back from.
struct SoldLine {
    int s_rec_no = 0;
    int item_code = 0;
    int ledcode = 0;
    QDate date;
    int br_code = 0;
    Decimal quantity, rate;
    QString casesize;
    /// It drew on a batch packed in cases of another size than its own.
    bool packed_apart = false;
};

/// Seeded random work on a few accounts and items: saves, edits, cancellations and deletes of every kind of
/// document, with awkward terms. After any step `stock_faults` and `ledger_faults` must find nothing.
class RandomRun {
public:
    /// What the run does besides saving, editing, cancelling and deleting documents and moving their draws.
    enum class Reach {
        everything, ///< also serials, stock corrections, resized items, switched lines and turned drafts
        documents,  ///< only the documents, and moves of their draws
    };

    /// Makes its masters in `db`.
    RandomRun(db::Connection& db, unsigned seed, Reach reach = Reach::everything);

    /// From now on also makes the documents and terms on which the reports of an account may part: stock
    /// issues and replacements with charges, returned lines, cards and cash, cash bills, cash lent on bills,
    /// cards for more than a bill, TCS on bills, notes and returns, cartage paid beside a purchase or a sale,
    /// job cards, purchase returns whose credit note comes later, stock receipts, transfers billed to a
    /// branch or received from one, charges spread over a bill's lines, counter bills whose counter record
    /// books them to another account, bills to the till with a bank named on them, and bills to a second cash
    /// account. It gives the company an item-wise sale charge head, taxed or not.
    void make_every_kind();

    /// Does one thing, and says what.
    std::string step();

    /// From now on also makes the goods rows that the plain run leaves out: documents of two branches, lines
    /// with a fixed secondary quantity, retail returns in boxes beside loose units, and carried batches with
    /// the carry row that a new year writes, which may name no branch.
    void vary_goods() { varied_goods_ = true; }

    /// From now on also, now and then, makes a bill to a party paid all in cash beside its cards, changes
    /// whether bills paid all in cash are shown to their parties, books a purchase through a voucher whose
    /// lines are written after it, and removes such a voucher's lines again. Its own dice choose when, so
    /// that the documents stay those of the run without it, but for the steps that this takes.
    void vary_postings() { varied_postings_ = true; }

    /// From now on taxes documents as in the years before GST: goods with VAT at 5%, whose rows name
    /// accounts of their own, or at 12.5%, whose rows name none; returns and notes also at 4%, which has no
    /// row at all; and charges untaxed. The company's VAT account takes the tax that no row's account does.
    /// Some documents are at rates with the tax in them, some lines are taxed on the printed retail price,
    /// and the documents of the parties outside the state may carry central sales tax, their sales now and
    /// then as invoices of their own kind ('N').
    void make_vat_era();

    /// From now on puts each new document on branch 1 or 2, and a return beside a bill on its bill's. The
    /// branches are drawn apart from the run's other choices, so the books are otherwise those of a run
    /// without them.
    void put_on_two_branches() { two_branches_ = true; }

    /// With `put_on_two_branches`, from now on leaves some new documents of every kind on no branch, and a
    /// return beside a bill on its bill's, even none. Its own dice choose which, so that the other documents
    /// stay on the branches of a run without it.
    void leave_some_on_no_branch() { no_branch_ = true; }

    /// From now on dates some new sales, purchases, vouchers and job cards some days before the year's first
    /// day, as another program may write them; the year's carry brings none of these kinds. So it does some
    /// payments, receipts, returns and notes, which the carry would have linked to their originals, and some
    /// of the vouchers so dated move money between the till and the bank (contra). Its own dice choose which,
    /// so that the documents are otherwise those of a run without it.
    void date_some_before_the_year() { before_the_year_ = true; }

    /// From now on dates some new documents of every kind that reaches an account (sales, purchases,
    /// returns, notes, payments, receipts, vouchers and job cards delivered) some days after the year's last
    /// day, as another program may write them. Its own dice choose which, so that the documents are
    /// otherwise those of a run without it.
    void date_some_after_the_year() { after_the_year_ = true; }

    /// From now on keeps two bill series and puts new documents of customers in one of them: bills, whose
    /// numbers then bear the series' name, receipts, returns and notes; a return beside a bill goes in its
    /// bill's, or now and then, as another program may store it, in a series of its own or none, and the
    /// bill it stands beside is often another customer's. By dice of their own it also gives some bills'
    /// copies on side B another series than the bill, or none, as another program may. A receipt sets parts
    /// only against the bills of its own series, as its window lists them. Its own dice choose the series,
    /// and now and then none, so that the documents are otherwise those of a run without it.
    void keep_bill_series();

    /// From now on stores some vouchers as the voucher window's sale, purchase and payment vouchers do, with
    /// their own kinds of line ('S', 'H' and 'P'), and some of those debit the customer or the supplier. Its
    /// own dice choose which, so that the documents are otherwise those of a run without it.
    void write_vouchers_of_every_type() { voucher_types_ = true; }

    /// From now on, now and then, sets part of a payment or receipt against one of the party's voucher lines
    /// that its window lists, and leaves a voucher so settled as it is. Its own dice choose when.
    void settle_voucher_lines() { settle_voucher_lines_ = true; }

    /// From now on sends some goods back broken on purchase returns and inside purchase bills; they leave the
    /// broken stock. The lines are chosen by what they already are, so that the documents are otherwise those
    /// of a run without it.
    void send_back_broken_goods() { broken_sent_back_ = true; }

    /// From now on pays and receives money in every mode the payment and receipt windows offer: receipts by
    /// cheque, draft and bank transfer into the bank, some with a bank charge, payments by draft, transfer
    /// and the instant modes too, and now and then a blank cheque. Its own dice choose when.
    void pay_in_every_mode() { every_mode_ = true; }

    /// From now on also stores the voucher window's other types: contras between the till, the bank and a
    /// card account, receipt vouchers, credit and debit note vouchers, expense and income vouchers, and now
    /// and then a voucher of item lines, whose lines name items and reach no account. Its own dice choose
    /// which.
    void write_vouchers_of_the_other_types() { other_vouchers_ = true; }

    /// From now on sets notes and the voucher lines of bill-wise parties against the items that their windows
    /// list for them, the rest kept as an advance, and lets payments and receipts, now and then, take any
    /// item that their windows list: opening bills and balances, notes and voucher lines besides the bills.
    /// Its own dice choose when.
    void settle_as_their_windows_list() { settle_listed_ = true; }

    /// From now on, now and then, spreads a debit note over the items that its window lists for its party,
    /// as F4 does: one from a company over what we owe it, one to a customer over what he owes. What is not
    /// set against them stays unallocated. Its own dice choose which notes and items.
    void spread_debit_notes() { spread_debit_notes_ = true; }

    /// From now on the receipt vouchers that credit a bill-wise supplier are handed over to his items, as the
    /// voucher window hands them: set against what `rcpt_adj` lists for him (his debit voucher lines, notes
    /// and openings), the rest kept as an advance. Its own dice choose when and what.
    void hand_supplier_receipts_over() { supplier_receipts_ = true; }

    /// From now on a purchase bill on credit, now and then, sets part of its value against the supplier's
    /// items on the other side that the receivable list offers for him (his debit voucher lines, notes and
    /// openings), as a bill's adjustment stores it (`VREC_TYPE` 'P'); what it does not set stays owed on the
    /// bill. Its own dice choose when and what.
    void settle_by_bills() { bill_splits_ = true; }

    /// From now on some of the notes to a party are ours to a supplier, credit and debit, with TCS now and
    /// then as other notes: a credit note set against the supplier's debit items that its window lists
    /// (`rcpt_adj`), a debit note against what we owe him (`pymt_adj`), each with an advance of the rest now
    /// and then, as the note window spreads them by itself. Its own dice choose which notes and what.
    void write_notes_to_suppliers() { supplier_notes_ = true; }

    /// From now on, now and then, resumes a cancelled note through the note window's own resume
    /// (`notes::set_cancelled`), which puts its allocations back on their items. Its own dice choose when and
    /// which.
    void resume_cancelled_notes() { resume_notes_ = true; }
    /// From now on, as another program may write them, a return of goods now and then holds a credit note
    /// dated some days before or after it, a note a note date of its own beside its day, and a customer's
    /// return or breakage now and then a credit note not marked to reach the accounts. Its own dice choose
    /// which and when, so that the documents are otherwise those of a run without it.
    void date_credit_notes_apart() { credit_notes_apart_ = true; }

    /// From now on, as another program may write them, a return of goods (by a customer or to a supplier,
    /// beside or inside a bill too) now and then names an account that it is raised against, a party, a head
    /// or the bank, and a return to a supplier an account that it is claimed to; no window of this system
    /// names either. Its own dice choose which and what, so that the documents are otherwise those of a run
    /// without it.
    void raise_returns_against_accounts() { returns_raised_ = true; }

    /// From now on, now and then, a note (a company's or ours to a party) is raised against a party of the
    /// other kind than its own party (a customer for a supplier's note, a supplier for a customer's), as the
    /// note window lets a clerk raise it against any account outside the cash group. Its own dice choose
    /// which and whom, so that the documents are otherwise those of a run without it.
    void raise_notes_against_parties() { notes_against_parties_ = true; }

    /// Gives the company, by dice of its own, settings of the sale and purchase windows that the plain run
    /// leaves at their defaults: bills rounded up to the next rupee, schemes kept in the taxable value, taxed
    /// bill charges counted as sale value, and purchases that name a seller. From then on, by the same dice,
    /// some purchases name a seller beside their supplier, some returns of goods keep their credit note
    /// undated, as another program writes one before the note comes, and now and then a service bill (kind
    /// S) of a repair, whose income goes to its item's account, is made to a customer, a walk-in customer or
    /// as a cash bill. Call it before the first step; the other documents stay those of a run without it, but
    /// for the steps that this takes.
    void vary_company_settings();

    /// From now on, as another program may write them, now and then a voucher holds a line of neither side
    /// (its `CR_DR` neither 'D' nor 'C') beside its own, which reaches no account, and a payment or receipt
    /// a status other than blank or cancelled ('B'), which stays live. Its own dice choose which, so that the
    /// documents are otherwise those of a run without it.
    void write_marks_of_other_programs() { foreign_marks_ = true; }

    /// From now on also works stock as the item and stock windows do besides the documents: now and then it
    /// merges one item into another packed alike, writes a batch off as expiring, and cancels the goods sent
    /// back inside a purchase bill while the bill stands. Some
    /// returns and breakage move no stock at all, and some goods sent back broken inside a purchase bill move
    /// none. Its own dice choose when, so that the documents are otherwise those of a run without it, but for
    /// the steps that this takes.
    void vary_stock_work() { stock_work_ = true; }

    /// From now on, now and then, draws on the goods that a godown move brought into the batch that it made:
    /// moves some of them on to a third godown, or converts some of them into another item, on the move's day
    /// or later. Its own dice choose when, so that the documents are otherwise those of a run without it, but
    /// for the steps that this takes.
    void move_moved_goods() { moved_goods_ = true; }
    /// From now on, now and then, gives an item and all its lines another strip size, as the item window's
    /// correction does, and leaves its stock to that correction alone. Its own dice choose when, which item
    /// and which size, so that the documents are otherwise those of a run without it, but for the steps
    /// that this takes. Mostly the new strips hold a whole number of the old ones; now and then, by dice of
    /// their own, they do not, so that loose quantities take the new size to the places that their columns
    /// keep.
    void correct_strip_sizes() { strip_sizes_ = true; }
    /// With `vary_stock_work`, from now on merges items packed differently too, in strips or cases of other
    /// sizes, as the item list lets a clerk do: the target then holds batches of several sizes. The dice
    /// are those of `vary_stock_work`, so the documents stay those of a run without it but for the merges.
    void merge_items_packed_apart() { merge_apart_ = true; }
    /// From now on, now and then, packs an item anew in cases of another size, as the item window lets a
    /// clerk do (its lines and batches keep the sizes they were written with), so that later lines, and the
    /// batches that godown moves make, are packed otherwise than the batches they draw on; and a sale
    /// return, now and then, takes goods back from the sale line that they left, as the return window's
    /// sale history does: the line names that sale line and keeps its case size, and its goods open in the
    /// batches it drew on. Its own dice choose when and what, so that the documents are otherwise those of
    /// a run without it, but for the steps that this takes and the lines that it adds.
    void return_goods_packed_anew() { packed_anew_ = true; }
    /// With `return_goods_packed_anew`, from now on some items are packed anew in cases of a fraction, a
    /// packs to b cases ("25/2", "15/4", "10/3"). Its own dice choose when and which size, so that the
    /// documents are otherwise those of a run without it.
    void pack_in_cases_of_fractions() { fraction_cases_ = true; }
    /// With `return_goods_packed_anew`, from now on some of the lines that take goods back from a sale line
    /// keep no batch of their own and a year code of 0, as another program writes them: their goods come
    /// back into the batches that the sale line drew on. Its own dice choose which lines, so that the
    /// documents are otherwise those of a run without it.
    void bring_goods_back_into_their_batches() { into_sold_batches_ = true; }
    /// With `return_goods_packed_anew`, from now on some of the lines that take goods back from a sale line
    /// count their quantity in whole cases of the sale's size (`qnt_unit` 'C') at a case's rate (`rate_of`
    /// 'C'), as another program writes them, and some returns to suppliers send back a case of an item packed
    /// in cases on a line of their own that counts it so. Its own dice choose which lines and how many cases,
    /// so that the documents are otherwise those of a run without it.
    void return_goods_in_cases() { cases_returns_ = true; }
    /// From now on some lines of bills that are not retail sell whole cases of an item packed in cases: one
    /// or two cases (`qnt_unit` 'C'), each of the case size's first number of packs, at a case's rate
    /// (`rate_of` 'C'), as another program writes them. Its own dice choose which lines, so that the
    /// documents are otherwise those of a run without it.
    void sell_goods_in_cases() { cases_sold_ = true; }
    /// From now on now and then sends goods back to their supplier as another program may: a line of goods
    /// in stock sent back inside a purchase bill (`salepur` 'K', line 'R'), drawn on their batches, and a
    /// purchase return kept in loose units (`retail` 'Y') whose last line sends back a whole box beside them.
    /// Its own dice choose which, so that the documents are otherwise those of a run without it.
    void send_goods_back_as_other_programs() { sent_back_as_others_ = true; }
    /// With `vary_stock_work`, from now on now and then ticks more batches beside the one that a write-off
    /// from the expiry list takes, of any branch, so that one write-off may write off several batches, in a
    /// note for each branch that received them. Its own dice choose how many and which, so that the
    /// documents are otherwise those of a run without it.
    void write_off_several_batches() { several_write_offs_ = true; }
    /// From now on keeps some of the run's items by item (`cum_stk` 'Y'), as the item window makes them in a
    /// company that keeps its stock so, and with `vary_stock_work` now and then ticks a batch of one of them
    /// beside the one that a write-off from the expiry list takes, of any branch: the write-off takes the
    /// expired goods of such an item from the batches of its note's branch by the company's rules. Its own
    /// dice choose the items and the batches, so that the documents are otherwise those of a run without it.
    void keep_items_by_item();
    /// From now on, now and then, marks a return or breakage as moving no stock on its header alone, its
    /// lines unmarked, as another program may write one; its lines then move nothing, as every reader takes
    /// the header's mark outside a sale bill. Its own dice choose which.
    void mark_returns_on_their_header() { header_marks_ = true; }
    /// From now on gives the goods bought or carried a batch number, an expiry and, on GST books, an MRP,
    /// a few of each per item, as a clerk types them; the sales and returns drawn on them name them as the
    /// bill window does. Its own dice choose them, so that the documents are otherwise those of a run
    /// without it.
    void number_batches() { numbered_batches_ = true; }
    /// From now on some bills are for services, whose items name their own income accounts: one or two
    /// service lines, taxed or not, now and then with a discount, a service taken back on the bill, a charge,
    /// TCS, cash and a card, of a party or a walk-in customer. Its own dice choose which bills and what, so
    /// that the documents are otherwise those of a run without it.
    void write_service_bills() { service_bills_ = true; }
    /// From now on, now and then, stores kinds of document that only another program writes: a goods line
    /// on a service bill (of `write_service_bills` or `vary_company_settings`), a cess below nothing on a
    /// line of goods sent back to a supplier, and a purchase entered by control totals that state a
    /// deduction beside them, and a debit note set against a credit note of the other side of its party's
    /// account, which no list of this system offers. Its own dice choose which and what, so that the
    /// documents are otherwise those of a run without it. Where bill series are kept, by dice of their own
    /// (`series_note_dice_`), now and then our debit note to a customer whom a purchase of ours still owes,
    /// in a series, is set against such purchases, which the note window never lists for a debit note to a
    /// customer.
    void write_other_programs_kinds() { other_programs_ = true; }
    /// From now on, on GST books, now and then writes a reverse-charge entry of a supplier's invoice: one or
    /// two lines of a rate, within the state or outside it, their tax payable, claimed or both, on a day of
    /// the year, before or after it or on none; now and then with the voucher of its expense (`FROM_OTHER`
    /// 'R', deleted with it) and for one of the supplier's purchases (deleted with it). Later it changes a
    /// line's tax or flags, moves an entry to another day or deletes it. Its own dice choose when and what,
    /// so that the documents are otherwise those of a run without it, but for the steps that this takes.
    void write_reverse_charges() { reverse_charges_ = true; }
    /// From now on, as another program may store them, now and then a receipt, or a payment that sets
    /// nothing against anything, holds a nature other than a payment's or a receipt's (`DD_NATURE` blank,
    /// 'R' or 'Z'): the books take it as a receipt, whose party is its payer. Its own dice choose which, so
    /// that the documents are otherwise those of a run without it.
    void write_drafts_of_other_natures() { other_natures_ = true; }
    /// From now on, now and then a voucher that goes is deleted as another program deletes it, with nothing
    /// that its lines set against items undone first: the server takes it off those items as the lines go.
    /// Its own dice choose which, so that the documents are otherwise those of a run without it.
    void delete_vouchers_as_other_programs() { raw_voucher_deletes_ = true; }
    /// From now on, now and then a payment or receipt that goes is deleted as another program deletes it,
    /// with nothing that it set against items undone first: the server takes it off those items as it goes.
    /// Its own dice choose which, so that the documents are otherwise those of a run without it.
    void delete_drafts_as_other_programs() { raw_draft_deletes_ = true; }
    /// From now on, now and then a sale, a purchase or a note that goes is deleted as another program deletes
    /// it, with nothing undone first: the server leaves what other documents set against it on their
    /// account and takes off its items what its own splits raised. Only documents whose delete needs nothing
    /// of their writer beyond that are so chosen: no bill with a return inside it or beside it, no purchase
    /// that goes with vouchers, no note set against other notes. Its own dice choose which, so that the
    /// documents are otherwise those of a run without it.
    void delete_bills_as_other_programs() { raw_bill_deletes_ = true; }
    /// From now on, now and then a sale, a purchase, a note, a payment or a receipt that is cancelled is
    /// cancelled as another program does it, by its mark alone, with nothing that was set against it or
    /// that it set against items undone first, and a note resumed so: the server leaves the books as this
    /// system's cancel does (`samples::Books::cancel_by_its_mark`). No note set against other notes is so
    /// chosen, whose figures the server cannot reach, nor a purchase that another purchase was set against.
    /// Its own dice choose which, so that the documents are otherwise those of a run without it.
    void cancel_as_other_programs() { raw_cancels_ = true; }
    /// From now on, now and then, gives a sale bill goods returned on it, some of them broken where
    /// `with_broken_goods` says so and some moving no stock, and cancels a bill that holds goods kept on it:
    /// a sale by its mark, as another program does, leaving the return kept on it live, or a purchase with
    /// goods sent back inside it, by its window or by its mark. Its own dice choose when and which, alike
    /// with broken goods or without, so that the documents are otherwise those of a run without it, but for
    /// the steps that this takes.
    void cancel_bills_holding_kept_goods(bool with_broken_goods = true) {
        kept_cancels_ = true;
        broken_kept_ = with_broken_goods;
    }
    /// From now on, in books that keep stock by batch number, now and then moves the draw of a sale line or
    /// of goods sent back to a supplier onto another item's batch of the same number and MRP that holds
    /// enough, as another program may draw it and the check of draws keeps it. Its own dice choose when and
    /// which, so that the documents are otherwise those of a run without it, but for the steps that this
    /// takes.
    void draw_across_items() { crossing_draws_ = true; }
    /// Gives the company, by dice of its own, whether the scheme of a bill on the printed retail price goes
    /// to the scheme account (`MRP_SALE_SCM_EFF`), and from then on, by the same dice, now and then gives a
    /// bill of goods that is neither retail nor of a kind of its own, or a customer's return, a scheme off
    /// its first line under one of the four orders of deductions (calcode blank, A, B or D), a bill now and
    /// then an amount off beside; some of those bills are bills on the printed retail price (`INV_TYPE` 'M').
    /// Call it before the first step; the documents are otherwise those of a run without it.
    void give_schemes_on_bills();
    /// From now on, now and then, buys from the second cash account, enters a purchase under another order
    /// of deductions with a cash discount, and gives a line of a purchase other charges and cess, which its
    /// invoice value (and its cash, where it was paid in cash) takes in as the purchase window adds them. Its
    /// own dice choose which and what, so that the documents are otherwise those of a run without it.
    void vary_purchase_terms() { purchase_terms_ = true; }
    /// From now on, now and then, takes goods back from those without an account of their own: a walk-in
    /// customer, a cash bill (party 0) and the till, on returns and breakage of their own, and beside one of
    /// their bills. Its own dice choose which, so that the documents are otherwise those of a run without it.
    void take_back_at_the_counter() { counter_returns_ = true; }
    /// Places the parties in areas, some of them lying in others, and names some by an alias; makes two
    /// salesmen, gives some customers one of them and some opening bills one, and from then on, now and then,
    /// books a bill to a salesman other than its party's, as the bill window lets a clerk do. Its own dice
    /// choose which and what; no party that has a place of its own is moved, so that the documents are
    /// otherwise those of a run without it. Call it before the first step.
    void book_to_areas_and_salesmen();
    /// Stores some letters as another program may, in small letters: the sides of some accounts' openings
    /// and of their opening bills, how some parties and cards are kept (`BALMTHD`), and from then on, now
    /// and then, the sides of a voucher's lines and the nature of a payment or receipt; and leaves some
    /// openings with no side at all ('X' or blank), so that the account opens at nothing. The server
    /// compares such letters without regard to case, and so must every report. Its own dice choose which,
    /// so that the documents are otherwise those of a run without it. Call it before the first step.
    void store_letters_as_other_programs();
    /// From now on, now and then, bills a job card to a supplier's account instead of a customer's, as
    /// another program may: his ledger is charged with it. Its own dice choose which and whom, so that the
    /// documents are otherwise those of a run without it.
    void bill_job_cards_to_suppliers() { job_cards_to_suppliers_ = true; }
    /// Lets the sale window list suppliers and the purchase window customers (`SL_PARTY_LIST` and
    /// `PUR_PARTY_LIST` 1), and from now on, now and then, bills a sale to a supplier or buys goods from a
    /// customer: the party's ledger takes it beside his own kind of bills. Now and then, too, a note from a
    /// company, credit or debit, comes from a customer, as the note window then lists them (some from one
    /// whom a purchase of ours still owes), and is set against what that window lists for her on the payable
    /// side (her purchases, her credit voucher lines); and our credit note goes to a supplier who still owes
    /// a sale of ours, set against what its window lists for him on the receivable side; each now and then
    /// with an advance of the rest. Its own dice choose which and whom, so that the documents are otherwise
    /// those of a run without it, but for the steps that this takes. With `settle_as_their_windows_list`,
    /// by dice of their own (`later_credit_dice_`), now and then a payment to a customer or a journal
    /// debiting her is set against her credit items dated after it, as the payment and voucher windows list
    /// them whatever their day, the rest kept as an advance.
    void sell_to_suppliers_and_buy_from_customers();
    /// From now on, now and then, works lines as the return windows and the estimate report save them,
    /// through their savers rather than straight into the tables: a customer's line taken back or broken,
    /// in packs or, on a retail return, in boxes beside loose units; a line sent back to a supplier, drawn
    /// on a batch in stock, or sent back broken; each of them now and then saved again with other goods,
    /// another type or no stock effect, or deleted; and a sale line that waits for a batch given one that
    /// held stock on its day, divided where the batch is short. The returns that hold these lines are its
    /// own. Its own dice choose when and what, so that the documents are otherwise those of a run without
    /// it, but for the steps that this takes.
    void save_lines_as_the_windows_do() { window_lines_ = true; }
    /// From now on, now and then, leaves the goods that a new customer's return takes back in batches dated
    /// some days before the return, as a return dated anew keeps the batches that its goods first came back
    /// into. Its own dice choose which and how far, so that the documents are otherwise those of a run
    /// without it.
    void date_returns_after_their_goods() { returns_after_goods_ = true; }
    /// From now on, now and then, edits a party's opening as the account window saves it: sets an opening
    /// bill to nothing or lowers it, often below what the year's money has set against it, now and then
    /// lowering the opening to the bills left; saves a party that keeps bills as "Balance Only", which drops
    /// its bills, and keeps it so; or enters opening bills for a party kept bill by bill that opens by its
    /// balance alone, often after money was set against that balance. The bills always make up the opening.
    /// Its own dice choose when, whom and what, so that the documents are otherwise those of a run without
    /// it, but for the steps that this takes.
    void edit_openings_as_the_account_window_does() { opening_edits_ = true; }
    /// With `edit_openings_as_the_account_window_does`, from now on the bills that it enters or leaves now
    /// and then fall short of the opening, as the bill detail lets Continue leave a rest above nothing; and
    /// now and then a party is saved "Balance Only" and, after the run's work went on for it and a payment
    /// or receipt, a note or a journal line of the party was saved meanwhile, "Bill by Bill" again, with
    /// bills that make up its opening, fall short of it, or none. Its own dice (`short_opening_dice_`)
    /// choose when, whom and what, so that the documents are otherwise those of a run without it, but for
    /// the steps that this takes.
    void leave_openings_short_and_keep_bills_again() { short_openings_ = true; }
    /// From now on, now and then, writes a document of a crore or more: a sale bill, with a receipt set
    /// against it, a purchase, with a payment set against it, or a journal between a customer and a head; the
    /// goods of such a bill move no stock, so that no return takes goods back at its rate. Its own dice
    /// choose when, what and how much (one to three crore), so that the documents are otherwise those of a
    /// run without it, but for the steps that this takes.
    void write_figures_of_a_crore() { crore_figures_ = true; }
    /// From now on, now and then, moves a sale, a purchase, a note, a payment or a receipt of a party to
    /// another party of its kind by a plain update of its party, as another program may (a billed bill's or
    /// purchase's copy on side B with it), mostly one that money was set against or that was set against
    /// something; and turns a sale that money was set against into a stock issue or a replacement so. Its
    /// own dice choose when and which, so that the documents are otherwise those of a run without it, but
    /// for the steps that this takes.
    void move_documents_as_other_programs() { moved_documents_ = true; }
    /// From now on, now and then, gives a bought batch that sales drew on another expiry or, now and then,
    /// another printed retail price, as another program's purchase entry saves the batch again; the lines
    /// drawn on it keep what they were saved with. Its own dice choose when and which, so that the documents
    /// are otherwise those of a run without it, but for the steps that this takes.
    void edit_sold_batches() { sold_batch_edits_ = true; }
    /// From now on, now and then, takes goods apart on a return kept on a sale bill, as the return window
    /// saves a line of a kit into the items of its formula (free goods, at no rate, since the bill window
    /// that would take their value off the bill's totals is not the one saving; the item given a formula of
    /// two parts of another item if it has none), and later cancels such a bill by its mark, as another
    /// program does, leaving the return on it live. The run writes such a bill no more. Its own dice choose
    /// when and which, so that the documents are otherwise those of a run without it, but for the steps that
    /// this takes.
    void take_goods_apart_on_bills_later_cancelled() { taken_apart_ = true; }
    /// From now on, now and then, changes the quantity alone of a godown move whose batch a sale drew on,
    /// by a plain update of the move's row as another program may, most often to less than it moved and
    /// now and then to more. Its own dice (`resized_move_dice_`) choose when, which and how much, so that
    /// the documents are otherwise those of a run without it, but for the steps that this takes.
    void resize_drawn_moves_as_other_programs() { resized_moves_ = true; }
    /// From now on, now and then, cancels a purchase that a godown move drew on by a plain update of its
    /// mark, as another program may, and makes it live again so. The run writes such a purchase no more. Its
    /// own dice (`resumed_move_dice_`) choose when and which, so that the documents are otherwise those of a
    /// run without it, but for the steps that this takes.
    void resume_purchases_moved_out_of() { resumed_moves_ = true; }
    /// From now on, now and then, deletes a line of a purchase that a godown move drew on by a plain delete
    /// of its row, as another program may. The run writes that purchase no more. Its own dice
    /// (`deleted_line_dice_`) choose when and which, so that the documents are otherwise those of a run
    /// without it, but for the steps that this takes.
    void delete_purchase_lines_moved_out_of() { deleted_moved_lines_ = true; }
    /// From now on, now and then, sets money against an item on its own side of a party's account, as
    /// another program may: a receipt or a receipt voucher's credit line against a purchase from the party
    /// who pays it, a payment or a payment voucher's debit line against a bill of the party paid, and to a
    /// customer a debit note against her bill; the item an
    /// existing one of the party or one made for it, its line moving no stock. Its own dice
    /// (`own_side_dice_`) choose when and what, so that the documents are otherwise those of a run without
    /// it, but for the steps that this takes.
    void set_money_on_its_items_side() { own_side_money_ = true; }
    /// From now on, now and then, writes a blank cheque, or realises one as another program does, by a plain
    /// update of its amount, now and then moving it to another payee besides. Its own dice
    /// (`blank_cheque_dice_`) choose when and what, so that the documents are otherwise those of a run
    /// without it, but for the steps that this takes.
    void realise_blank_cheques_as_other_programs() { realised_blanks_ = true; }
    /// From now on, now and then, saves a voucher of two party lines against a cash line and a bank line (or
    /// two cash lines): money received from two customers or paid to two suppliers, a party line now and
    /// then set against one of that party's bills. Its own dice (`several_lines_dice_`) choose when and
    /// what, so that the documents are otherwise those of a run without it, but for the steps that this
    /// takes.
    void write_vouchers_of_several_parties_and_tills() { several_lines_ = true; }
    /// From now on, now and then, cancels a new bill or purchase, sets money of another party against it
    /// while it stands cancelled (a receipt or payment, a voucher line, or a credit note to a customer), and
    /// makes it live again under its own party, the settling party or a third, by its saver or by its mark
    /// and party alone, as another program may. Its line moves no stock. Its own dice
    /// (`made_live_dice_`) choose when and what, so that the documents are otherwise those of a run without
    /// it, but for the steps that this takes.
    void make_bills_live_after_other_parties_money() { made_live_ = true; }
    /// From now on, now and then, writes the batch number of a bought, sold or returned line in other letters
    /// by a plain update of the line (and of its copy on side B), as another program may type it: in small
    /// letters, its case turned with blanks after it, with blanks after it alone, or with a blank inside it,
    /// which makes it another number. Its own dice (`other_letters_dice_`) choose when, which and how, so
    /// that the documents are otherwise those of a run without it, but for the steps that this takes.
    void write_batch_numbers_in_other_letters() { other_letters_ = true; }
    /// From now on, now and then, deletes a line of broken goods sent back to a supplier, on a purchase or
    /// damage return that the run wrote, through the return window's saver, which gives the goods back to
    /// the broken stock. The run writes that return no more. Its own dice (`broken_line_dice_`) choose when
    /// and which, so that the documents are otherwise those of a run without it, but for the steps that this
    /// takes.
    void delete_broken_goods_sent_back() { broken_lines_deleted_ = true; }
    /// From now on, now and then, gives the lines of a purchase that bear a batch number that sales drew on
    /// another printed retail price, higher or lower, on both sides, as another program's purchase entry
    /// saves the number again at another price; the sale lines keep the price they were saved with. Its own
    /// dice (`number_price_dice_`) choose when, which and what, so that the documents are otherwise those of
    /// a run without it, but for the steps that this takes.
    void price_numbered_batches_anew() { numbers_priced_anew_ = true; }
    /// From now on, now and then, makes a cancelled sale bill of the run live again by its mark alone, as
    /// another program may. Its own dice (`live_again_dice_`) choose when and which, so that the documents
    /// are otherwise those of a run without it, but for the steps that this takes.
    void make_cancelled_bills_live_again() { bills_made_live_ = true; }
    /// From now on, now and then, deletes a godown move's row or a conversion's row whose batch, or whose
    /// made goods' batch, a sale drew on, and inserts the same row again, as another program rewrites its
    /// rows. Its own dice (`rewritten_move_dice_`) choose when and which, so that the documents are otherwise
    /// those of a run without it, but for the steps that this takes.
    void insert_moves_and_conversions_again() { moves_inserted_again_ = true; }
    /// From now on, now and then, sets money against an opening of a party kept bill by bill on its own side
    /// of the party's account, as another program may: a receipt or a receipt voucher's credit line against
    /// an opening bill or balance in the party's credit, a payment or a payment voucher's debit line against
    /// one in its debit; the opening an existing one or a bill entered for it (an advance in a customer's
    /// credit, a debit in a supplier's, now and then one of no nature, which takes its party's opening
    /// nature). Its own dice (`opening_side_dice_`) choose when and what, so that the documents are otherwise
    /// those of a run without it, but for the steps that this takes.
    void set_money_on_its_openings_side() { openings_own_side_ = true; }
    /// From now on, now and then, turns a live note of the run into the other kind, credit or debit, by a
    /// plain update of its kind, as another program may: one that nothing is set against and that is set
    /// against no other note, a debit note only where it holds nothing but its own advance. Where the turn
    /// leaves its items' paid figures to the balance correction, the run corrects the balances then, as the
    /// next opening does. Its own dice (`note_turn_dice_`) choose when and which, so that the documents are
    /// otherwise those of a run without it, but for the steps that this takes.
    void turn_notes_as_other_programs() { turned_notes_ = true; }
    /// From now on, now and then, sets a credit note against an item on its own side of the party's account,
    /// as only another program writes it: ours to a customer against a purchase from her, a supplier's to us
    /// against our bill to him; the item an existing one of the party or one made for it, its line moving no
    /// stock. Its own dice (`own_side_credit_dice_`) choose when and what, so that the documents are
    /// otherwise those of a run without it, but for the steps that this takes.
    void set_credit_notes_on_their_items_side() { own_side_credits_ = true; }
    /// From now on, now and then, turns a live payment or receipt of the run into the other nature for the
    /// party it keeps, its payer and payee swapped, by a plain update, as another program may: one set
    /// against nothing but bills, purchases, openings and its own advance. Its own dice (`draft_turn_dice_`)
    /// choose when and which, so that the documents are otherwise those of a run without it, but for the
    /// steps that this takes.
    void turn_drafts_for_their_party() { turned_drafts_ = true; }
    /// From now on, now and then, moves a supplier to a place on the other side of the state, as the account
    /// window lets a clerk do after his bills were entered: they keep the taxes they were worked out with.
    /// Its own dice (`place_move_dice_`) choose when and whom; a move comes before a step and takes none, so
    /// that the documents are those of a run without it, taxed by the places their parties then have.
    void move_suppliers_across_the_state() { moved_places_ = true; }
    /// From now on, now and then, cancels a purchase that holds splits: one of its own against a bill of its
    /// party and money set against it (a payment or a payment voucher's debit line), cancelled by its saver
    /// or by its mark; and then, now and then, writes it a split of its own against its party's bill while it
    /// stands cancelled, as only another program does, and makes it live again by its mark or leaves it so.
    /// Its own dice (`cancelled_splits_dice_`) choose when and what, so that the documents are otherwise
    /// those of a run without it, but for the steps that this takes.
    void cancel_purchases_holding_their_splits() { cancelled_splits_ = true; }
    /// From now on, now and then, sets money against a return on the return's own side of its party's
    /// account, as only another program writes it: a receipt or a voucher's credit line of a customer
    /// against her return, a payment or a voucher's debit line of a supplier against goods sent back to him;
    /// the return one of the run's or one made for it, its line moving no stock. Its own dice
    /// (`return_side_dice_`) choose when and what, so that the documents are otherwise those of a run
    /// without it, but for the steps that this takes.
    void set_money_on_its_returns_side() { returns_own_side_ = true; }
    /// From now on, now and then, sets one party's money against another party's opening bill or opening
    /// balance, as only another program writes it: a receipt or a voucher's credit line of a customer
    /// against another customer's opening, a payment or a voucher's debit line of a supplier against another
    /// supplier's. Its own dice (`other_opening_dice_`) choose when and what, so that the documents are
    /// otherwise those of a run without it, but for the steps that this takes.
    void set_money_on_other_parties_openings() { other_openings_ = true; }
    /// From now on, now and then, sets a credit note against an item on its own side of the party's account
    /// in the two shapes that `set_credit_notes_on_their_items_side` leaves out, as only another program
    /// writes them: ours to a supplier against a purchase from him, a customer's to us against our bill to
    /// her; the item an existing one of the party or one made for it, its line moving no stock. Its own dice
    /// (`other_credit_shape_dice_`) choose when and what, so that the documents are otherwise those of a run
    /// without it, but for the steps that this takes.
    void set_credit_notes_of_the_other_shapes() { other_credit_shapes_ = true; }
    /// From now on, now and then, sets one party's money against another party's voucher line, as only
    /// another program writes it: a receipt or a voucher's credit line of a customer against another
    /// customer's line, a payment or a voucher's debit line of a supplier against another supplier's. Its own
    /// dice (`other_line_dice_`) choose when and what, so that the documents are otherwise those of a run
    /// without it, but for the steps that this takes.
    void set_money_on_other_parties_lines() { other_lines_ = true; }
    /// From now on, now and then, changes the goods of a purchase line by a plain update, as another program
    /// may: its quantity raised or lowered, free goods given or goods received short, on the line alone or on
    /// its twin too, now and then by a statement that reads the item table beside it; the run writes that
    /// purchase no more, and where the change marks the books the stock is corrected as the next opening
    /// does. Its own dice (`changed_line_dice_`) choose when, which and what, so that the documents are
    /// otherwise those of a run without it, but for the steps that this takes.
    void change_purchase_lines_as_other_programs() { changed_lines_ = true; }
    /// From now on, now and then, writes a purchase line holding goods (with its twin, or on side A alone)
    /// into a purchase, or deletes one, by a plain statement outside our savers, as another program may; the
    /// run writes that purchase no more, and where the change marks the books the stock is corrected as the
    /// next opening does. Its own dice (`raw_line_dice_`) choose when, which and what, so that the documents
    /// are otherwise those of a run without it, but for the steps that this takes.
    void insert_and_delete_purchase_lines_as_other_programs() { raw_lines_ = true; }
    /// From now on, now and then, changes a stock setting that the triggers post by, as another program may:
    /// the deduction method (any of its values, by batch number among them) or whether sales on no batch
    /// lower their items; a document is saved under it, and the setting is set back as it was. Where a
    /// change marks the books the stock is corrected as the next opening does.
    /// Its own dice (`stock_setting_dice_`) choose when and what, so that the documents are otherwise those
    /// of a run without it, but for the steps that this takes.
    void change_stock_settings_as_other_programs() { stock_settings_ = true; }
    /// From now on, now and then, puts a kept purchase's line in transit by a plain update, or brings in one
    /// that is in transit, as another program may; the run writes that purchase no more, and where the change
    /// marks the books the stock is corrected as the next opening does. Its own dice (`transit_dice_`) choose
    /// when and which, so that the documents are otherwise those of a run without it, but for the steps that
    /// this takes.
    void bring_goods_through_transit_as_other_programs() { transit_ = true; }
    /// From now on, now and then, sets a new purchase against another purchase from its supplier, or a new
    /// sale against its customer's bill, opening bill or opening balance, as only another program writes
    /// them: the purchase's own adjustment, and a split of the sale (`VREC_TYPE` 'S') by a plain insert.
    /// Its own dice (`own_bill_dice_`) choose when and what, so that the documents are otherwise those of a
    /// run without it, but for the steps that this takes.
    void set_bills_on_their_own_side() { own_side_bills_ = true; }
    /// From now on, now and then, changes a party's account by a plain update, as another program may: its
    /// bill-by-bill mark put on or taken off, or its opening balance and side; where the change marks the
    /// books, the balances are corrected as the next opening does. Its own dice (`changed_party_dice_`)
    /// choose when, whom and what, so that the documents are otherwise those of a run without it, but for
    /// the steps that this takes.
    void change_parties_as_other_programs() { changed_parties_ = true; }
    /// From now on, now and then, moves one of the run's customers or suppliers into the other group by a
    /// plain update, as another program may, and corrects the balances as the next opening does where the
    /// move marks the books; the run goes on writing that party's documents as before. Its own dice
    /// (`crossed_group_dice_`) choose when and whom.
    void move_parties_across_groups() { crossed_groups_ = true; }
    /// From now on, now and then, gives the card machine that pays into the bank another bank, or takes the
    /// second cash account out of the cash group or into it again, by a plain update, and corrects the
    /// balances as the next opening does. Its own dice (`changed_receiver_dice_`) choose when and what.
    void change_receivers_as_other_programs() { changed_receivers_ = true; }
    /// From now on, now and then, names anew an account that the company's settings name for its cash, the
    /// bank's commission, what notes add or take off, the TCS or the VAT, or an account of a tax slab, by a
    /// plain update, and corrects the balances as the next opening does. Its own dice
    /// (`renamed_account_dice_`) choose when and what.
    void name_control_accounts_as_other_programs() { renamed_accounts_ = true; }
    /// From now on, now and then, sets a new purchase against a return or note of its party through the
    /// purchase's own adjustment, as only another program lists them: a customer's return or goods sent
    /// back to a supplier, each credited, not credited, credited without its credit note's day or with a
    /// credit note dated after the purchase; our credit or debit note, or a company's; the return or note
    /// one of the run's or one made for it, its line moving no stock. Later, now and then, such a return is
    /// credited, its credit note's day taken away or given back, cancelled by its window or by its mark, or
    /// moved to another party, by a plain update, and the balances corrected as the next opening does where
    /// the change marks the books. Its own dice (`returned_purchase_dice_` and `returned_turn_dice_`) choose
    /// when and what, so that the documents are otherwise those of a run without it, but for the steps that
    /// this takes.
    void set_purchases_against_returns_and_notes() { purchases_on_returns_ = true; }
    /// With `keep_items_by_item` and `vary_stock_work`, from now on now and then ticks, beside the batches
    /// that a write-off from the expiry list takes, a batch of an item kept by item that stands in another
    /// godown than the first or on a branch: the note writes off the item's expired goods from its batches by
    /// the company's rules, as the expiry list writes them off. Its own dice (`placed_write_off_dice_`)
    /// choose when and which, so that the documents are otherwise those of a run without it.
    void write_off_items_kept_by_item_in_godowns_and_branches() { placed_write_offs_ = true; }
    /// From now on, now and then, gives a live purchase's line of whole packs in stock serials, as the
    /// purchase window stores them, sells a serial in stock on a bill of one pack drawn on its batch, marking
    /// it as the sale window does, or deletes through its remover a bill of one line that sold a serial and
    /// that the run does not otherwise work on (one of this kind's, or of an earlier run's on the same
    /// books), which gives the serial back to the stock. Its own dice (`serial_dice_`) choose when and which,
    /// so that the documents are otherwise those of a run without it, but for the steps that this takes.
    void sell_serial_goods() { serials_sold_ = true; }
    /// From now on, now and then, gives a live purchase's line of whole packs in stock serials, moves a
    /// serial in stock to another godown on a move of one pack drawn on its batch, marking it as the move
    /// window does, and works on the batches that such moves made: puts one in transit or brings it in by a
    /// plain update, as another program may (the stock then corrected as the next opening does where that
    /// marks the books), sells a pack of one on a bill drawn on it, takes back a pack of such a bill on a
    /// line naming the sale (into a batch of its own or into the batches the sale drew on, the stock then
    /// corrected as the next opening does where that marks the books), or moves a pack
    /// of one on to a third godown. Its own dice (`moved_serial_dice_`) choose when and which, so that the
    /// documents are otherwise those of a run without it, but for the steps that this takes.
    void move_serial_goods() { serials_moved_ = true; }
    /// From now on, now and then, sets money (a receipt or payment, a journal voucher's line), a note or a
    /// purchase of a party kept bill by bill against one of its bills, purchases, notes or returns (a
    /// purchase now and then another party's, as only another program sets it), and cancels that item by its
    /// window or by its mark, before the split or after it, or leaves it live; later, now and then, such an
    /// item is made live again by its mark, a bill or purchase now and then on another party, or cancelled,
    /// by a plain update, and the balances corrected as the next opening does where the change marks the
    /// books. A bill may name a salesman. Its own dice (`cancelled_item_dice_` and `cancelled_turn_dice_`)
    /// choose when and what, so that the documents are otherwise those of a run without it, but for the steps
    /// that this takes.
    void set_money_against_items_later_cancelled() { cancelled_items_ = true; }
    /// From now on, now and then, bills a customer a stock issue or a replacement and sets money, a note, a
    /// journal voucher's line or a purchase (hers, or now and then another party's) against it: while it
    /// stands, while it stands cancelled by its mark, or while it is an ordinary bill that another program
    /// then makes a stock issue. Later, now and then, such a bill is turned into an ordinary bill or back,
    /// cancelled by its mark or made live again, by a plain update, and the balances corrected as the next
    /// opening does where the change marks the books. A bill may name a salesman. Its own dice
    /// (`stock_issue_dice_` and `stock_issue_turn_dice_`) choose when and what, so that the documents are
    /// otherwise those of a run without it, but for the steps that this takes.
    void set_money_against_stock_issues() { stock_issues_settled_ = true; }
    /// From now on, now and then, gives a party kept bill by bill an opening bill in its debit or its credit,
    /// now and then a salesman's, with a receipt, a payment or a journal voucher's line set against it, or,
    /// on the side other than the party's bills, set against one of them itself as another program stores it;
    /// later, now and then, another program turns such a bill to the other side, gives it to another party or
    /// deletes it, moving the parties' openings with it, and the balances are corrected as the next opening
    /// does where the change marks the books. Its own dice (`changed_opening_dice_`) choose when and what, so
    /// that the documents are otherwise those of a run without it, but for the steps that this takes.
    void change_opening_bills_with_splits_as_other_programs() { changed_openings_ = true; }
    /// From now on, now and then, cancels a live return of goods of the run (a customer's return or breakage,
    /// goods sent back to a supplier, a self breakage or a damage return) by its mark alone, as another
    /// program may, and makes one so cancelled live again by its mark; the run writes that return no more,
    /// and where the change marks the books the stock is corrected as the next opening does. Its own dice
    /// (`cancelled_return_dice_`) choose when and which, so that the documents are otherwise those of a run
    /// without it, but for the steps that this takes.
    void cancel_returns_by_their_mark() { returns_cancelled_by_mark_ = true; }
    /// From now on, now and then, deletes one line of a return of goods of the run by a plain delete of its
    /// row, as another program may, its header left as it was; the run writes that return no more, and where
    /// the delete marks the books the stock is corrected as the next opening does. Its own dice
    /// (`deleted_return_line_dice_`) choose when and which, so that the documents are otherwise those of a
    /// run without it, but for the steps that this takes.
    void delete_return_lines_as_other_programs() { return_lines_deleted_ = true; }
    /// From now on, now and then, buys goods of which nothing came: a purchase of one line whose goods were
    /// all received short, under one of the item's batch numbers where batches are numbered, so that its
    /// batch brings nothing. Its own dice (`nothing_received_dice_`) choose when and what, so that the
    /// documents are otherwise those of a run without it, but for the steps that this takes.
    void buy_goods_that_never_came() { nothing_received_ = true; }
    /// From now on, now and then, buys a vehicle (an item of `PRD_TYPE` 'V', one vehicle a batch, numbered
    /// of its own, bought one at a time) or sells one in stock on a vehicle sale (`SALE_TYPE` 'V') drawn on
    /// the batch the clerk picks, any of those in stock, not the earliest, on the branch of its purchase in
    /// books on two branches, as the vehicle sale window saves it. Its own dice (`vehicle_dice_`) choose when
    /// and what, so that the documents are otherwise those of a run without it, but for the steps that this
    /// takes.
    void buy_and_sell_vehicles() { vehicles_ = true; }
    /// From now on, now and then, writes a retail bill of one to three whole boxes beside loose units of an
    /// item of no box size and stores its line as the sale window does: its box size 0 and its total counting
    /// those boxes at nothing (2 boxes and 5 loose units a total of 5), on both sides, while its draws take
    /// each box as one unit; the stock is corrected as the next opening does where that marks the books. Its
    /// own dice (`whole_box_dice_`) choose when, which item and how many.
    void sell_whole_boxes_of_no_size() { whole_boxes_of_no_size_ = true; }
    /// From now on, now and then, gives a kept purchase another day of receipt, and now and then another
    /// bill date, within the year on side A alone by a plain update of its header, its copy on side B left
    /// on the days it named, as another program writing the one table may. The run writes that purchase no
    /// more, and where the change marks the books the stock is corrected as the next opening does. Its own
    /// dice (`side_a_date_dice_`) choose when, which and what days.
    void redate_purchases_on_side_a_alone_as_other_programs() { side_a_dates_ = true; }
    /// From now on, now and then, changes a part of a conversion of the run by a plain statement, as another
    /// program may: the quantity of a part it used raised or lowered, a part it used deleted, or a part it
    /// made deleted with its batch; the run writes that conversion no more, and where the change marks the
    /// books the stock is corrected as the next opening does. Its own dice (`changed_conversion_dice_`)
    /// choose when, which and what, so that the documents are otherwise those of a run without it, but for
    /// the steps that this takes.
    void change_conversions_as_other_programs() { conversions_changed_ = true; }
    /// From now on, now and then, gives a purchase, a return of goods, a godown move or a conversion of the
    /// run another day, some days earlier or later within the year, by a plain update of its date, as another
    /// program may, after lines drew on what it brought or drew themselves; the run writes that document no
    /// more, and where the change marks the books the stock is corrected as the next opening does. Its own
    /// dice
    /// (`redated_dice_`) choose when, which and how far, so that the documents are otherwise those of a run
    /// without it, but for the steps that this takes.
    void redate_stock_documents_as_other_programs() { stock_redated_ = true; }
    /// From now on dates some new documents of every kind, and some job cards, on the edges of the year and
    /// of its months, where one period of the reports ends and the next begins: the year's first and last
    /// days, and the last day of a month or the first of the next. Its own dice (`edge_day_dice_`) choose
    /// which and which day, so that the documents are otherwise those of a run without it.
    void date_some_on_the_edges() { edge_days_ = true; }
    /// From now on, now and then, moves a kept sale, note, payment, receipt or voucher to another day by a
    /// plain update of its date, as another program may: out of the year, some days before its first day or
    /// after its last, onto an edge of the year or of a month, or back into the year; mostly one that money
    /// was set against or that was set against something. A sale with goods returned on it or beside it is
    /// left where it is. Its own dice (`year_move_dice_`) choose when, which and where, so that the
    /// documents are otherwise those of a run without it, but for the steps that this takes.
    void move_documents_between_years_as_other_programs() { year_moves_ = true; }
    /// From now on, now and then, changes a kept voucher whose party line was set against items, or that
    /// other documents were set against, by plain updates as another program may: all its lines moved to
    /// another day (in the year, onto an edge, or out of it), or the party line's amount raised, or lowered
    /// by no more than its advance holds, with its advance and a line of the other side that nothing is set
    /// against moved by as much, so that the voucher still balances and the line's splits still make up its
    /// amount where they did. Its own dice (`changed_voucher_dice_`) choose when, which and what, so that
    /// the documents are otherwise those of a run without it, but for the steps that this takes.
    void change_set_vouchers_as_other_programs() { changed_vouchers_ = true; }
    /// From now on, now and then, pays or receives money of a party kept bill by bill all on account, and
    /// some steps later, as its window saves it again on its day and for its amount, sets it against the
    /// items that the window lists for the party (bills, openings, notes and voucher lines, dated before or
    /// after it), the rest kept as its advance. Its own dice (`later_set_dice_`) choose when, whom and what,
    /// so that the documents are otherwise those of a run without it, but for the steps that this takes.
    void set_money_on_account_later() { later_set_ = true; }
    /// With `book_to_areas_and_salesmen`, from now on, now and then, names a salesman on the party lines of
    /// a voucher just saved, and gives some of them a due date of their own (`DT_TYPE` '1', `SEC_DATE`), as
    /// the voucher window stores them; a new year carries such lines as opening bills of that salesman and
    /// that due date. Its own dice (`voucher_salesman_dice_`) choose which and what, so that the documents
    /// are otherwise those of a run without it.
    void name_salesmen_on_voucher_lines() { voucher_salesmen_ = true; }
    /// From now on, now and then, moves the bank that payments, receipts, vouchers and the card machine use
    /// into the group of overdrawn banks, or back into the banks' group, by a plain update, as another
    /// program may, and corrects the balances as the next opening does where that marks the books; the run
    /// goes on using it as before. Its own dice (`overdraft_dice_`) choose when.
    void move_the_bank_into_overdraft() { overdraft_ = true; }
    /// From now on, now and then, buys from a supplier kept bill by bill goods that owe him nothing by
    /// themselves (a stock receipt, a purchase of type A, or goods taken back as another program stores
    /// them) and sets money (a payment, a journal voucher's line), our debit note or an opening bill in his
    /// debit against it: while it stands so, while it stands cancelled by its mark (and is then made live),
    /// or while it is an ordinary purchase that another program then turns into one of these; now and then
    /// such a purchase bought from a customer is set against her bill itself, as another program stores it.
    /// Later, now and then, another program turns such a purchase into an ordinary one or back, or into
    /// another of these kinds, cancels it by its mark or makes it live again, by a plain update, and the
    /// balances are corrected as the next opening does where the change marks the books. Its own dice
    /// (`owing_nothing_dice_` and `owing_nothing_turn_dice_`) choose when and what, so that the documents
    /// are otherwise those of a run without it, but for the steps that this takes.
    void set_money_against_purchases_owing_nothing() { owing_nothing_purchases_ = true; }
    /// From now on, now and then, changes a godown move of the run by a plain update of its row, as another
    /// program may: the godown it moves goods from or to, or its item (to another packed alike), after lines
    /// drew on what it brought; the run writes that move no more, and where the change marks the books the
    /// stock is corrected as the next opening does. Its own dice (`changed_move_dice_`) choose when, which
    /// and what, so that the documents are otherwise those of a run without it, but for the steps that this
    /// takes.
    void change_moves_as_other_programs() { moves_changed_ = true; }
    /// From now on, now and then, changes a part of a conversion of the run by a plain update, as another
    /// program may: a part used given another item (packed alike), or a part turned into a part made or used;
    /// the run writes that conversion no more, and where the change marks the books the stock is corrected
    /// as the next opening does. Its own dice (`conversion_item_dice_`) choose when, which and what, so that
    /// the documents are otherwise those of a run without it, but for the steps that this takes.
    void change_conversions_item_or_nature() { conversion_items_changed_ = true; }
    /// From now on, now and then, changes a goods line of a sale of the run that drew on stock by a plain
    /// update of the line (and of its copy on side B), as another program may: its quantity raised or
    /// lowered, its batch number typed as another of the item's, or its item (to another packed alike); its
    /// draws are left as they were, the run writes that sale no more, and where the change marks the books
    /// the stock is corrected as the next opening does. Its own dice (`changed_sale_line_dice_`) choose when,
    /// which and what, so that the documents are otherwise those of a run without it, but for the steps that
    /// this takes.
    void change_sale_lines_as_other_programs() { sale_lines_changed_ = true; }
    /// From now on, now and then, changes a line of a return of goods of the run by a plain update, as
    /// another program may: its batch number typed as another of the item's, or, on a line that took no
    /// goods back into a batch of its own, its quantity raised or lowered or its item (to another packed
    /// alike); the run writes that return no more, and where the change marks the books the stock is
    /// corrected as the next opening does. Its own dice (`changed_return_line_dice_`) choose when, which and
    /// what, so that the documents are otherwise those of a run without it, but for the steps that this
    /// takes.
    void change_return_lines_as_other_programs() { return_lines_changed_ = true; }
    /// With `vary_stock_work`, from now on, now and then, cancels a write-off that the expiry list wrote by
    /// the mark of its note, as another program may, makes one so cancelled live again, or moves a written
    /// off line and its draw onto another batch of its item that holds enough, by plain updates; where the
    /// change marks the books the stock is corrected as the next opening does. Its own dice
    /// (`write_off_turn_dice_`) choose when, which and what, so that the documents are otherwise those of a
    /// run without it, but for the steps that this takes.
    void change_write_offs_as_other_programs() { write_offs_changed_ = true; }
    /// From now on, now and then, moves goods of a bought batch that bears no serial to another godown on a
    /// move of the move window, and puts the batch that the move made in transit by a plain update, as
    /// another program may, or brings such a batch in again; where the change marks the books the stock is
    /// corrected as the next opening does. Its own dice (`moved_into_transit_dice_`) choose when, which and
    /// how much, so that the documents are otherwise those of a run without it, but for the steps that this
    /// takes.
    void move_goods_into_batches_in_transit() { moved_into_transit_ = true; }
    /// From now on, now and then, gives a return of goods of the run (a customer's return or breakage, goods
    /// sent back to a supplier, a self breakage or a damage return) a day some days before the year's first
    /// day by a plain update of its date, as another program may write it; the run writes that return no
    /// more, and where the change marks the books the stock is corrected as the next opening does. Its own
    /// dice (`returns_before_year_dice_`) choose when, which and how far, so that the documents are otherwise
    /// those of a run without it, but for the steps that this takes.
    void date_returns_before_the_year() { returns_before_year_ = true; }
    /// Turns on the seven changes above, from `change_moves_as_other_programs` to
    /// `date_returns_before_the_year`, as the stock suites work them together; the moves into batches put in
    /// transit only `with_moves_into_transit`.
    void change_stock_in_place_as_other_programs(bool with_moves_into_transit = true) {
        change_moves_as_other_programs();
        change_conversions_item_or_nature();
        change_sale_lines_as_other_programs();
        change_return_lines_as_other_programs();
        change_write_offs_as_other_programs();
        if (with_moves_into_transit)
            move_goods_into_batches_in_transit();
        date_returns_before_the_year();
    }
    /// From now on, now and then, clears a cheque or draft of a payment or receipt, as their windows store a
    /// clearing date (`CLEAR_DATE`, for modes Q and D alone): some days after its day, on its day, on an edge
    /// of the year or of a month, or after the year's last day, so that the year leaves it uncleared and a
    /// new year carries it; as another program may, some days before its own day; and now and then takes the
    /// clearing off again. Its own dice (`cleared_dice_`) choose when, which and what day, so that the
    /// documents are otherwise those of a run without it, but for the steps that this takes.
    void clear_cheques_at_the_bank() { cleared_cheques_ = true; }
    /// From now on, now and then, gives a payment or receipt an instrument date (`DD_DATE`) apart from its
    /// day, some days before or after it or on an edge of the year, or none, as another program may store it.
    /// Its own dice (`instrument_date_dice_`) choose when, which and what day, so that the documents are
    /// otherwise those of a run without it, but for the steps that this takes.
    void date_instruments_apart() { instruments_dated_ = true; }
    /// From its first step on lets the payment and receipt windows list parties and the loans group among the
    /// accounts that pay or take the money (`ODRAFT_PRT_LIST` and `IDRAFT_PRT_LIST` 1), and now and then pays
    /// a supplier through a loan account, a customer or another supplier, in cash, by cheque or by transfer,
    /// or takes a customer's money by cheque or transfer into one of them, set against what the window lists
    /// for the party where it is kept bill by bill, the rest on account; later, now and then, cancels or
    /// deletes such money as its window does. Its own dice (`through_dice_`) choose when, whom, through what
    /// and how much, so that the documents are otherwise those of a run without it, but for the steps that
    /// this takes.
    void pay_through_loans_and_parties() { through_others_ = true; }
    /// From now on, now and then, moves a kept purchase, return of goods, or sale with goods returned on it
    /// or beside it, to another day by a plain update of its date, as another program may: some days before
    /// the year's first day or after its last, onto an edge of the year or of a month, or back into the year;
    /// mostly one that money was set against or that was set against something. A purchase's own bill date
    /// moves with it, or now and then stays; a sale's returns move with it. The
    /// balances and the stock are corrected as the next opening does where the change marks the books. Its
    /// own dice (`goods_year_move_dice_`) choose when, which and where, so that the documents are otherwise
    /// those of a run without it, but for the steps that this takes.
    void move_purchases_and_returns_between_years_as_other_programs() { goods_year_moves_ = true; }
    /// From now on, now and then, changes the party line of a kept voucher that was set against items, or
    /// that other documents were set against, by a plain update, as another program may: moves it to another
    /// party of its group where its own splits hold nothing but its advance; turns it, with a line of the
    /// other side that nothing is set against, to the other side; or lowers it, with that line, below what
    /// its splits set, which stay as they are. The balances are corrected as the next opening does where the
    /// change marks the books. Its own dice (`changed_set_line_dice_`) choose when, which and what, so that
    /// the documents are otherwise those of a run without it, but for the steps that this takes.
    void change_set_voucher_lines_as_other_programs() { changed_set_lines_ = true; }
    /// From now on, now and then, gives a kept note from a company the company's own document date
    /// (`DOC_DATE`) apart from its day, some days before or after it, on an edge of the year or out of it, or
    /// none, as the note window stores the date that the company's note bears. Its own dice
    /// (`company_note_date_dice_`) choose when, which and what day, so that the documents are otherwise
    /// those of a run without it, but for the steps that this takes.
    void date_company_notes_apart() { company_notes_dated_ = true; }
    /// From now on, now and then, moves a card machine (the one that pays into the bank, or the one that
    /// keeps the money itself) into the group of overdrawn banks, or back into the banks' group, by a plain
    /// update, as another program may, and corrects the balances as the next opening does where that marks
    /// the books; the run goes on using it as before. Its own dice (`card_overdraft_dice_`) choose when and
    /// which.
    void move_card_machines_into_overdraft() { overdrawn_cards_ = true; }
    /// With `vary_stock_work`, from now on, now and then, deletes a write-off that the expiry list wrote,
    /// live or cancelled by its mark, or one of its lines, by a plain delete, as another program may; where
    /// the delete marks the books the stock is corrected as the next opening does. Its own dice
    /// (`deleted_write_off_dice_`) choose when, which and what.
    void delete_write_offs_as_other_programs() { write_offs_deleted_ = true; }
    /// From now on, now and then, moves a kept purchase, after lines drew on what it brought, by a plain
    /// update as another program may: one of its lines into another godown, or the purchase with its lines
    /// onto another branch; the run writes that purchase no more, and where the
    /// change marks the books the stock is corrected as the next opening does. Its own dice
    /// (`purchase_place_dice_`) choose when, which and where.
    void move_purchases_to_other_places_as_other_programs() { purchases_placed_ = true; }
    /// From now on, now and then, moves a goods line of a kept sale that drew on stock onto another kept
    /// sale of another day that counts its lines as the line's own sale does (in loose units or in packs,
    /// with its cases or without them), or a kept sale with no goods returned on it or beside it to another
    /// day within the year, by a plain update of the line or the bill (and of its copy on side B), as another
    /// program may; its draws stay as they were, the run writes those sales no more, and where the change
    /// marks the books the stock is corrected as the next opening does. Its own dice
    /// (`moved_sale_line_dice_`) choose when, which and where.
    void move_sale_lines_as_other_programs() { sale_lines_moved_ = true; }
    /// From now on, now and then, gives a part made of a kept conversion another item packed alike by a plain
    /// update, as another program may: with the batch that it made, or the part alone, whose goods stand
    /// under its batch's item; the run writes that conversion no more, and where the change marks the books
    /// the stock is corrected as the next opening does. Its own dice (`made_part_item_dice_`) choose when,
    /// which and what.
    void change_made_parts_items_as_other_programs() { made_parts_changed_ = true; }
    /// From now on, now and then, changes the batch that a line of a kept customer's return took goods back
    /// into by a plain statement, as another program may: gives it another batch number, expiry or printed
    /// price (and its copy on side B), or deletes it with its copy; the run writes that return no more, and
    /// where the change marks the books the stock is corrected as the next opening does. Its own dice
    /// (`taken_back_batch_dice_`) choose when, which and what.
    void change_taken_back_batches_as_other_programs() { taken_back_batches_changed_ = true; }
    /// From now on, now and then, corrects stock as the item window's correction writes it, in runs of
    /// documents too: adds stock as a batch of its own, takes it out on a line of no bill, or undoes such a
    /// correction. Its own dice (`own_corrections_dice_`) choose when and what, so that the documents are
    /// otherwise those of a run without it, but for the steps that this takes.
    void correct_stock_beside_the_documents() { corrections_beside_ = true; }
    /// Turns on the six changes above, from `delete_write_offs_as_other_programs` to
    /// `correct_stock_beside_the_documents`, as the stock suites work them together.
    void change_more_stock_as_other_programs() {
        delete_write_offs_as_other_programs();
        move_purchases_to_other_places_as_other_programs();
        move_sale_lines_as_other_programs();
        change_made_parts_items_as_other_programs();
        change_taken_back_batches_as_other_programs();
        correct_stock_beside_the_documents();
    }
    /// From now on, now and then, moves the header of a kept purchase, after lines drew on what it brought,
    /// onto another branch by a plain update of it (and of its copy on side B), as another program may, its
    /// lines left naming the branch they named; in books kept on two branches onto the other one. The run
    /// writes that purchase no more, and where the change marks the books the stock is corrected as the next
    /// opening does. Its own dice (`purchase_header_dice_`) choose when, which and where.
    void move_purchase_headers_alone_as_other_programs() { purchase_headers_moved_ = true; }
    /// From now on, now and then, moves the header of a kept purchase as
    /// `move_purchase_headers_alone_as_other_programs` does, but on side A alone, its copy on side B left on
    /// the branch it named, as another program writing the one table may. Its own dice
    /// (`side_a_header_dice_`) choose when, which and where.
    void move_purchase_headers_on_side_a_alone_as_other_programs() { side_a_headers_moved_ = true; }
    /// From now on, now and then, stores a receipt in cash whose money is taken into a customer's, a
    /// supplier's or a loan account rather than the till (`CASH_BANK` 'C' with `PAID_TO` naming it), as
    /// another program may store it where the receipt window sends cash to the till, set against what the
    /// window lists for the party where it is kept bill by bill, the rest on account; such money is
    /// cancelled or deleted later as `pay_through_loans_and_parties` does its own. It lets the windows list
    /// parties and the loans group as that kind does. Its own dice (`cash_into_other_dice_`) choose when,
    /// whom, into what and how much, so that the documents are otherwise those of a run without it, but for
    /// the steps that this takes.
    void take_cash_into_other_accounts_as_other_programs() { cash_into_others_ = true; }
    /// From now on, now and then, moves a kept sale that goods were returned on or beside to another day by
    /// a plain update of its date and its copy's, as another program may, leaving the returns on their own
    /// days: before the year's first day or after its last, onto an edge of the year or of a month, or back
    /// into the year. The balances and the stock are corrected as the next opening does where the change
    /// marks the books. Its own dice (`sale_alone_dice_`) choose when, which and where, so that the documents
    /// are otherwise those of a run without it, but for the steps that this takes.
    void move_sales_without_their_returns_as_other_programs() { sales_moved_alone_ = true; }
    /// From now on, now and then, clears a cheque or draft of a payment that the run keeps no document of
    /// (a blank cheque, filled in since or still blank, or one of another kind's money), on a day as
    /// `clear_cheques_at_the_bank` chooses one, or takes its clearing off again, as another program may. Its
    /// own dice (`blank_cleared_dice_`) choose when, which and what day.
    void clear_blank_cheques_as_other_programs() { blanks_cleared_ = true; }
    /// From now on, now and then, pays a loan account or takes money from one as the payment's or receipt's
    /// own party, in cash, by cheque or by transfer, or writes a voucher that debits or credits a loan
    /// account against the till, the bank or a party; later, now and then, cancels or deletes such money
    /// as its window does. Its own dice (`loan_party_dice_`) choose when, which loan, how and how much.
    void deal_with_loans_as_parties() { loans_as_parties_ = true; }
    /// From now on, now and then, gives a party credit days (`CR_DAYS`), a kept sale a due date of its own
    /// (`DUE_ON`), a kept purchase one (`DUE_DATE`) or a voucher's party line a second date (`DT_TYPE` '1'
    /// and `SEC_DATE`): some days after the document's day, on it, before it as another program may, after
    /// the year's last day, or none, by a plain update as their windows store them. Its own dice
    /// (`due_date_dice_`) choose when, which and what.
    void give_credit_days_and_due_dates() { due_dates_ = true; }
    /// From now on, now and then, moves either card machine's money into another bank (the company's bank
    /// or a second one) or into none, so that the machine keeps it itself, by a plain update of the bank
    /// that the machine names, as another program may, and corrects the balances as the next opening does
    /// where that marks the books; the run goes on using the machine as before. Its own dice
    /// (`card_bank_dice_`) choose when, which machine and which bank.
    void move_card_machines_to_other_banks() { card_banks_moved_ = true; }
    /// From now on, now and then, gives a party's opening bill a due date of its own (some days after its
    /// bill date, on it, before it, after the year's last day) or takes it off, by a plain update as another
    /// program or an earlier year's carry may store it. Its own dice (`opening_due_dice_`) choose when, which
    /// and what.
    void give_opening_bills_due_dates_as_other_programs() { opening_dues_ = true; }
    /// From now on, now and then, freezes the books for every kind of entry, for payments or for receipts
    /// through a day of the year, or takes such a freeze off, by a plain update of the company's settings,
    /// and writes money of a loan account dated on or before the day frozen, as another program may where
    /// our windows refuse it. Its own dice (`freeze_dice_`) choose when, which freeze, what day and what
    /// money.
    void freeze_the_books_as_other_programs() { frozen_books_ = true; }
    /// From now on, now and then, keeps a loan account bill by bill or no longer, by a plain update of its
    /// balance method as the account window stores it, so that its later money is written with its splits
    /// on account as a bill-wise party's is. Its own dice (`loan_bill_wise_dice_`) choose when and which.
    void keep_loans_bill_by_bill() { loans_bill_wise_ = true; }
    /// From now on, now and then, buys goods of no account (none, or a walk-in's code) and books the purchase
    /// through a voucher written after it, as another program may: the voucher credits that code with the
    /// purchase's value and debits a head, and some pay part of it from the till on the voucher itself,
    /// debiting the code. Its own dice (`no_account_voucher_dice_`) choose when, which code and what.
    void book_purchases_of_no_account_through_vouchers() { no_account_vouchers_ = true; }
    /// From now on, now and then, makes a customer or a supplier of its own, writes documents under it (a
    /// customer's bill, goods he brings back, our credit note to him, his voucher line and his cheque into
    /// the bank; a supplier's purchase paid in part in cash, goods sent back to him, his note, our voucher
    /// line paying him from the till and our cheque to him) and deletes the account while they stand, as
    /// another program may where our windows refuse it, then corrects the balances as the next opening does.
    /// Its own dice (`deleted_party_dice_`) choose when, which kind of party and which documents.
    void delete_parties_while_their_documents_stand() { deleted_parties_ = true; }
    /// From now on, now and then, gives a voucher's party line a second date of the type that names a
    /// cheque's day of clearing (`DT_TYPE` '2': some days after the line's own day), or takes it off, by a
    /// plain update as another program may store it; such a date is no due date. Its own dice
    /// (`cheque_date_dice_`) choose when, which line and what day.
    void give_party_lines_cheque_dates_as_other_programs() { cheque_dates_ = true; }
    /// Turns on the twelve changes above, from `take_cash_into_other_accounts_as_other_programs` to
    /// `give_party_lines_cheque_dates_as_other_programs`, as the one-balance suites work them together.
    void deal_with_money_as_other_programs() {
        take_cash_into_other_accounts_as_other_programs();
        move_sales_without_their_returns_as_other_programs();
        clear_blank_cheques_as_other_programs();
        deal_with_loans_as_parties();
        give_credit_days_and_due_dates();
        move_card_machines_to_other_banks();
        give_opening_bills_due_dates_as_other_programs();
        freeze_the_books_as_other_programs();
        keep_loans_bill_by_bill();
        book_purchases_of_no_account_through_vouchers();
        delete_parties_while_their_documents_stand();
        give_party_lines_cheque_dates_as_other_programs();
    }

    /// From now on, now and then, sends goods back to one who has no account (code 0, or a walk-in's code -1
    /// or -2) as a purchase return or a return of damaged goods, with its credit note or without, now and
    /// then with TCS or with its credit note some days later, as another program may write it; and later
    /// turns such a return or a note of `write_notes_of_no_account` as `turn_a_document_of_no_account` does.
    /// Its own dice (`no_account_return_dice_`) choose when, which and how.
    void send_goods_back_to_no_account() { no_account_returns_ = true; }
    /// From now on, now and then, writes a credit or debit note to or from one who has no account (code 0,
    /// -1 or -2), raised against a head, the till or the bank, of a lump amount or taxed, now and then with
    /// TCS or an amount added or taken off, as another program may write it. Its own dice
    /// (`no_account_note_dice_`) choose when and how.
    void write_notes_of_no_account() { no_account_notes_ = true; }
    /// From now on, now and then, writes a sale bill of no party (code 0, -1 or -2) whose cash column is not
    /// its total less its cards (on credit, or paid in part, in cash and by card), or stores another cash
    /// figure on a kept bill of no party, or gives a party's bill that nothing is set against to no party,
    /// each by a plain update of the bill and its copy as another program may, correcting the balances as
    /// the next opening does where that marks the books. Its own dice (`no_party_cash_dice_`) choose when,
    /// which and how.
    void bill_no_party_apart_from_its_cash() { no_party_cash_ = true; }
    /// From now on, now and then, buys goods from one who has no account (code 0, -1 or -2), paid in cash,
    /// in part or not at all, now and then with charges in its value or paid in cash beside it, or with TCS;
    /// and later turns such a purchase as `turn_a_document_of_no_account` does. Its own dice
    /// (`no_account_purchase_dice_`) choose when, which and how.
    void buy_from_no_account() { no_account_purchases_ = true; }
    /// From now on, now and then, writes a job card billed and delivered within the year to no account: of
    /// an empty name, as another program may store it, or to a customer of its own that is then deleted
    /// while the card stands (by a plain delete, as another program may where our windows refuse it), and
    /// corrects the balances as the next opening does where that marks the books. Its own dice
    /// (`no_account_card_dice_`) choose when, which and what.
    void write_job_cards_of_no_account() { no_account_cards_ = true; }
    /// Turns on the five kinds above, from `send_goods_back_to_no_account` to
    /// `write_job_cards_of_no_account`, as the one-balance suites work them together.
    void write_documents_of_no_account() {
        send_goods_back_to_no_account();
        write_notes_of_no_account();
        bill_no_party_apart_from_its_cash();
        buy_from_no_account();
        write_job_cards_of_no_account();
    }

private:
    /// A document that has not been deleted.
    struct Kept {
        Saved saved;
        int party = 0;
        /// The sale that a return beside it goes with.
        int sale = 0;
        /// The branch the document was put on; 0 leaves it to the rest of the run.
        int branch = 0;
        /// The bill series the document was put in; 0 for none.
        int series = 0;
        /// Of a voucher, the kind of its lines as the voucher window's type stores them; 0 for the run's own.
        /// 'I' stands for a voucher of item lines.
        char transact = 0;
        /// Of a voucher of the other types, an expense or income voucher rather than a payment or receipt.
        bool of_heads = false;
    };

    /// Saves a new document, of `kind` or of one that the dice choose, to `party` or to one that they choose.
    std::string save_new(std::optional<Kind> kind = {}, int party = 0);
    /// Saves one of the notes of `sell_to_suppliers_and_buy_from_customers` to a party of the other kind:
    /// from a customer whom a purchase of ours still owes, or ours to a supplier who still owes a sale of
    /// ours.
    std::string save_a_note_across_kinds();
    /// One of the changes that `vary_postings` asks for.
    std::string vary_a_posting();
    /// One of the changes that `vary_stock_work` asks for.
    std::string work_stock();
    /// Gives an item and its lines another strip size, as the item window's correction does.
    std::string give_another_strip_size();
    /// Moves all lines of one item to another, as the item list's merge does.
    std::string merge_two_items();
    /// Gives a batch in stock an expiry, if it has none, and writes it off from the expiry list.
    std::string write_off_a_batch();
    /// One of the savings of `save_lines_as_the_windows_do`.
    std::string save_as_a_window();
    /// Saves a new line of goods taken back or sent back through its saver, on a return of its own.
    std::string save_a_return_line();
    /// The keys of the documents kept of any of `kinds`, in the order they were saved.
    std::vector<int> keys_of_kept(std::initializer_list<Kind> kinds) const;
    /// Forgets the kept document of any of `kinds` saved under `key`, which another program changed in place,
    /// so that the run writes it no more.
    void write_no_more(std::initializer_list<Kind> kinds, int key);
    /// The rows that `sql` reads of the run's kept documents of `kind`, whose keys it takes as its one
    /// parameter (`IN (?)`); none where the run keeps none.
    template <typename Row>
    std::vector<Row> rows_of_kept(Kind kind, const char* sql);
    /// One change of `resize_drawn_moves_as_other_programs`; none where no move's batch was drawn on.
    std::optional<std::string> resize_a_drawn_move();
    /// One change of `resume_purchases_moved_out_of`; none where no purchase was moved out of.
    std::optional<std::string> cancel_and_resume_a_moved_purchase();
    /// One change of `delete_purchase_lines_moved_out_of`; none where no purchase line was moved out of.
    std::optional<std::string> delete_a_moved_purchase_line();
    /// An item of `party` on one side of its account, a bill to it where `billed` and else a purchase from
    /// it, that stands, or one made for it on `branch` whose line moves no stock; with the first day that
    /// money may be set against it.
    std::pair<Saved, QDate> item_of(Dice& dice, int party, bool billed, int branch);
    /// One document of `set_money_on_its_items_side`.
    std::string set_money_on_an_items_side();
    /// One document of `set_money_on_its_openings_side`; none where the party chosen keeps no opening with
    /// a side of its own.
    std::optional<std::string> set_money_on_an_openings_side();
    /// One change of `turn_notes_as_other_programs`; none where the run keeps no note that may turn.
    std::optional<std::string> turn_a_note();
    /// One note of `set_credit_notes_on_their_items_side`.
    std::string set_a_credit_note_on_an_items_side();
    /// One purchase of `cancel_purchases_holding_their_splits`.
    std::string cancel_a_purchase_holding_its_splits();
    /// One split of `set_money_on_its_returns_side`.
    std::string set_money_on_a_returns_side();
    /// One split of `set_money_on_other_parties_openings`; none where the run keeps no opening of a party
    /// kept bill by bill.
    std::optional<std::string> set_money_on_another_partys_opening();
    /// One split of `set_money_on_other_parties_lines`; none where no party kept bill by bill has a line.
    std::optional<std::string> set_money_on_another_partys_line();
    /// One note of `set_credit_notes_of_the_other_shapes`.
    std::string set_a_credit_note_of_another_shape();
    /// One change of `change_purchase_lines_as_other_programs`; none where the run keeps no purchase line.
    std::optional<std::string> change_a_purchase_line();
    /// One change of `insert_and_delete_purchase_lines_as_other_programs`; none where the run keeps no
    /// purchase line.
    std::optional<std::string> insert_or_delete_a_purchase_line();
    /// One change of `change_stock_settings_as_other_programs`.
    std::string change_a_stock_setting();
    /// One line of `bring_goods_through_transit_as_other_programs`; none where no line can go or come.
    std::optional<std::string> move_a_line_through_transit();
    /// One document of `set_bills_on_their_own_side`.
    std::string set_a_bill_on_its_own_side();
    /// One change of `change_parties_as_other_programs`.
    std::string change_a_party_as_another_program();
    /// One move of `move_parties_across_groups`.
    std::string move_a_party_across_groups();
    /// One change of `change_receivers_as_other_programs`.
    std::string change_a_receiver_as_another_program();
    /// One change of `name_control_accounts_as_other_programs`.
    std::string name_a_control_account_anew();
    /// One purchase of `set_purchases_against_returns_and_notes`.
    std::string set_a_purchase_against_a_return();
    /// One change of `set_purchases_against_returns_and_notes` to a return that a purchase was set against;
    /// none where no such return can take one.
    std::optional<std::string> turn_a_return_a_purchase_was_set_against();
    /// One step of `sell_serial_goods`; none where nothing fits the step that the dice chose.
    std::optional<std::string> work_serial_goods();
    /// Gives a line of a live purchase in stock, none of whose packs bears a serial, one to three serials by
    /// `dice`; none where no line fits.
    std::optional<std::string> give_a_bought_line_serials(Dice& dice);
    /// One step of `move_serial_goods`; none where nothing fits the step that the dice chose.
    std::optional<std::string> work_moved_serials();
    /// A document of `set_money_against_items_later_cancelled` or `set_money_against_stock_issues` that
    /// something was set against.
    struct SetAgainst {
        Saved item;
        int party = 0;
        bool cancelled = false;
    };
    /// Saves on `day` the settler of `item`, which stands in the debit of `party` where `debit` says so:
    /// money with part of it on account, a note, a journal voucher's line, or, against an item in the party's
    /// debit, a purchase; and says what it set.
    std::string settle_against(Dice& dice, const Saved& item, int party, bool debit, QDate day, int branch);
    /// One change of `cancel_returns_by_their_mark`; none where no return fits.
    std::optional<std::string> cancel_or_revive_a_return_by_its_mark();
    /// One delete of `delete_return_lines_as_other_programs`; none where the run keeps no return line.
    std::optional<std::string> delete_a_return_line();
    /// One purchase of `buy_goods_that_never_came`.
    std::string buy_goods_that_never_came_once();
    /// One purchase or sale of `buy_and_sell_vehicles`.
    std::string buy_or_sell_a_vehicle();
    /// One change of `change_conversions_as_other_programs`; none where the run keeps no conversion.
    std::optional<std::string> change_a_conversion();
    /// One change of `redate_stock_documents_as_other_programs`; none where the run keeps no such document.
    std::optional<std::string> redate_a_stock_document();
    /// One change of `redate_purchases_on_side_a_alone_as_other_programs`; none where the run keeps no
    /// purchase.
    std::optional<std::string> redate_a_purchase_on_side_a_alone();
    /// One change by `dice` of a kept document of the kinds `kinds` to another day within the year, on side A
    /// alone where `side_a_alone` says so, where a purchase then now and then takes another bill date too.
    std::optional<std::string> redate_a_document(Dice& dice, const std::vector<Kind>& kinds,
                                                 bool side_a_alone);
    /// One item of `set_money_against_items_later_cancelled`.
    std::string set_money_against_an_item_later_cancelled();
    /// One change of `set_money_against_items_later_cancelled` to an item that something was set against.
    std::string cancel_or_revive_an_item_set_against();
    /// One bill of `set_money_against_stock_issues`.
    std::string set_money_against_a_stock_issue();
    /// One change of `set_money_against_stock_issues` to a bill that something was set against.
    std::string turn_a_stock_issue_set_against();
    /// Cancels a sale, purchase, note or return as its window does.
    void cancel_as_its_window(const Saved& document);
    /// Makes a cancelled sale, purchase, note or return live again by a plain update of its mark alone.
    void make_live_by_its_mark(const Saved& document);
    /// One opening bill of `change_opening_bills_with_splits_as_other_programs`.
    std::string give_an_opening_bill_a_split();
    /// One change of `change_opening_bills_with_splits_as_other_programs` to such an opening bill; none
    /// where the bill chosen is gone.
    std::optional<std::string> change_an_opening_bill_as_another_program();
    /// A day on an edge of the year or of one of its months, by `dice`.
    QDate an_edge_day(Dice& dice) const;
    /// One move of `move_documents_between_years_as_other_programs`; none where the run keeps no document
    /// that may move.
    std::optional<std::string> move_a_document_between_years();
    /// One change of `change_set_vouchers_as_other_programs`; none where no kept voucher fits.
    std::optional<std::string> change_a_set_voucher();
    /// One step of `set_money_on_account_later`: money saved on account, or such money set later.
    std::string keep_or_set_money_on_account();
    /// What `name_salesmen_on_voucher_lines` does to a voucher just saved.
    void name_a_voucher_salesman(const Saved& saved);
    /// One move of `move_the_bank_into_overdraft` or `move_card_machines_into_overdraft`: `account`, which
    /// the step names as `named`, into the overdrawn banks' group or back.
    std::string move_the_bank_across_groups(int account, const std::string& named);
    /// Clears the books' mark for the balance correction, so that what a change of another program marks is
    /// told from what other work left: gives the mark as it stood.
    int clear_the_balances_mark();
    /// Corrects the balances as the next opening does where the books are marked for it, and says so; a
    /// mark that other work left before (`mark_before`) stands.
    std::string balances_corrected_as_the_next_opening(int mark_before);
    /// Clears the books' mark for the stock correction, so that what a change of another program marks is
    /// told from what other work left: gives the mark as it stood.
    int set_the_stock_mark_aside();
    /// Leaves the kept purchase `purchase` to another program, which the run writes no more, and clears the
    /// books' mark for the stock correction, so that what the program's change marks is told from what other
    /// work left: gives the mark as it stood.
    int leave_to_another_program(int purchase);
    /// Corrects the stock as the next opening does where the books are marked for it, and says so; a mark
    /// that other work left before (`mark_before`) stands.
    std::string corrected_as_the_next_opening(int mark_before);
    /// Saves `party`'s receipt or payment, or a voucher's line crediting or debiting it (now and then of a
    /// journal, where `journals`), and stores its split against the item given (`store_split_of`). Says what
    /// it saved.
    std::string store_money_against(Dice& dice, int party, bool received, QDate date, Decimal amount,
                                    int branch, char sorc_type, int item, bool journals);
    /// Stores the split of a payment, receipt (`vrec_type` 'D') or voucher line ('V') saved with its whole
    /// amount as its advance as another program does: in place of that advance, against the item given, by
    /// an update of that row or a delete and an insert, as the dice choose.
    void store_split_of(Dice& dice, char vrec_type, int key, char sorc_type, int sorc_rec, Decimal amount);
    /// One change of `turn_drafts_for_their_party`; none where the run keeps no payment or receipt that may
    /// turn.
    std::optional<std::string> turn_a_draft_for_its_party();
    /// One move of `move_suppliers_across_the_state`.
    std::string move_a_supplier_across_the_state();
    /// One step of the work but for the moves of `move_suppliers_across_the_state`.
    std::string take_a_step();
    /// One blank cheque of `realise_blank_cheques_as_other_programs`, written or realised.
    std::string realise_a_blank_cheque();
    /// One voucher of `write_vouchers_of_several_parties_and_tills`.
    std::string save_a_voucher_of_several_tills();
    /// One bill of `make_bills_live_after_other_parties_money`, from its save to its making live again.
    std::string make_a_bill_live_after_others_money();
    /// The second customer or supplier of the state kept bill by bill, made when first asked for.
    int fellow_of(bool customer);
    /// One change of `write_batch_numbers_in_other_letters`; none where no line names a batch number.
    std::optional<std::string> retype_a_batch_number();
    /// One change of `delete_broken_goods_sent_back`; none where the run keeps no such line.
    std::optional<std::string> delete_a_broken_line_sent_back();
    /// One change of `price_numbered_batches_anew`; none where no sale drew on a numbered bought line.
    std::optional<std::string> price_a_numbered_batch_anew();
    /// One change of `make_cancelled_bills_live_again`; none where the run keeps no cancelled bill.
    std::optional<std::string> make_a_cancelled_bill_live();
    /// One change of `insert_moves_and_conversions_again`; none where no sale drew on such a batch.
    std::optional<std::string> insert_a_move_again();
    /// Saves one of the lines of `save_a_return_line` again, otherwise, or deletes it.
    std::string save_a_return_line_again();
    /// Gives a sale line that waits for a batch one in stock, as the estimate report does.
    std::string give_a_waiting_line_a_batch();
    /// Cancels a return kept inside a purchase bill that stands.
    std::string cancel_goods_sent_back();
    /// One of the draws that `move_moved_goods` asks for.
    std::string draw_on_moved_goods();
    /// Gives an item cases of another size, as the item window does; or takes goods back from a sale line on
    /// a return of their own; or moves goods of a batch packed otherwise than its item is now.
    std::string pack_an_item_anew();
    /// The sale lines of `party` (0: of anyone) up to `by` that goods may be taken back from.
    std::vector<SoldLine> sold_lines(int party, QDate by);
    /// Adds a line that takes some goods of `sold` back, as the return window's sale history does.
    void take_back(Entry& entry, const SoldLine& sold);
    /// Adds to a sale return a line that takes goods back from one of the party's sale lines, now and then.
    void take_back_from_a_sale(Entry& entry, int party, QDate date);
    /// With `return_goods_in_cases`, now and then adds to goods sent back to a supplier a line of one whole
    /// case of an item packed in cases, counted so (`qnt_unit` 'C') at a case's rate (`rate_of` 'C').
    void send_back_a_case(Entry& entry);
    /// Dates some lines of a voucher that books a purchase of `purchased` away from it: all before, all
    /// after, or its payment of the supplier from the till after.
    void redate_booking(int voucher, QDate purchased, int supplier, int till);
    /// A voucher written by hand as a purchase's (`TRANSACT` 'H') near a day: crediting the supplier, or
    /// debiting a customer.
    void write_purchase_voucher(QDate near, int supplier);
    std::string change(std::size_t position);
    std::string move_a_draw();
    std::string mark_as_synchronised();
    std::string resize_an_item();
    /// Switches a sale line's stock effect, as a cancelled bill or its writer does.
    std::string switch_a_line();
    /// Turns a payment into a receipt or back, which moves its commission.
    std::string turn_a_draft();
    /// Adds stock as a batch of its own, takes it out as a line without a bill, or undoes such a correction,
    /// as `dice` choose.
    std::string correct_stock(Dice& dice);
    /// Gives a purchase's batches serials, or lets an outgoing line take one that is in stock.
    void keep_serials(const Saved& saved);

    Entry compose(const Kept& document);
    /// `compose`, with the varied goods terms when they are asked for.
    Entry composed(const Kept& document);
    /// Gives carried batches their carry rows, now and then.
    void carry_rows(const Saved& saved);
    Entry with_lines(Entry entry, Kind kind);
    Entry with_bill_terms(Entry entry, Kind kind);
    /// Cartage paid in cash beside a sale, and now and then a card for more than the bill.
    void with_sale_extras(Entry& entry);
    /// A stock issue or a replacement, with charges, charges paid in cash beside it, returned lines, TCS,
    /// cards and cash.
    Entry stock_issue(int buyer, QDate date);
    Entry with_note_terms(Entry entry);
    /// A bill of services to `buyer`, by the dice of `write_service_bills`, which `vary_company_settings`
    /// bills too.
    Entry service_bill(int buyer, QDate date);
    /// Names the walk-in customer of a counter bill, and now and then books the bill to another account.
    void name_the_counter(const Saved& saved);
    /// Dates the batches of a customer's return before it, by the dice of `date_returns_after_their_goods`.
    void date_return_after_its_goods(const Saved& saved);
    /// Cash lent on a bill of goods, with discounts, a scheme, charges, a kept return, TCS and cards.
    Entry lent_on_a_bill(int party, QDate date);
    Entry with_settlement(Entry entry, int party);
    /// Sets parts of a payment's or receipt's `amount` against the party's own bills that stand, as its
    /// window lets it.
    Entry with_possible_settlement(Entry entry, int party, Kind kind, Decimal amount);
    /// Sets up to `left` of a payment or receipt against a voucher line of the party that its window lists.
    void set_against_a_voucher_line(Entry& entry, int party, Kind kind, Decimal left, Dice& dice);
    /// A voucher of one of the types that `write_vouchers_of_the_other_types` stores.
    Entry other_voucher(const Kept& document, QDate date, Decimal amount);
    /// Sets up to `amount` of a document against the items that its window lists for `party`, receivable or
    /// payable, and keeps the rest as an advance. Nothing when the party is not kept bill by bill. With
    /// `dated_after`, only items dated after that day; with `only`, only items of that kind.
    void set_against_listed_items(Entry& entry, int party, bool receivable, Decimal amount, bool with_advance,
                                  Dice& dice, QDate dated_after = {},
                                  std::optional<posting::ItemKind> only = std::nullopt);
    /// Cancels a bill that holds goods kept on it: a sale by its mark, or a purchase with goods sent back
    /// inside it.
    std::string cancel_a_bill_with_goods_kept_on_it();
    /// Saves a payment to a customer or a journal debiting her, set against her credit items dated after it.
    std::string pay_ahead_of_her_credit();
    /// Moves a draw onto another item's batch of the same number and MRP, as `draw_across_items` asks.
    std::string draw_on_another_items_batch();
    /// One of the edits of `edit_openings_as_the_account_window_does`.
    std::string edit_an_opening();
    /// One of the documents of `write_figures_of_a_crore`.
    std::string write_a_crore();
    /// Saves a party that the run saved as "Balance Only" "Bill by Bill" again, after saving one of its
    /// payments, receipts, notes or journal lines meanwhile.
    std::string keep_bill_by_bill_again();
    /// One of the moves of `move_documents_as_other_programs`.
    std::string move_a_document_to_another_party();
    /// One of the edits of `edit_sold_batches`.
    std::string edit_a_sold_batch();
    /// Takes goods apart on a return kept on a sale bill, or cancels such a bill, as
    /// `take_goods_apart_on_bills_later_cancelled` asks.
    std::string take_apart_on_a_bill();
    /// A day some days before one of the items that the payment window lists for `party`, or `day` if none.
    QDate ahead_of_her_credit(int party, QDate day);
    /// Saves our debit note to a customer whom a purchase of ours still owes, set against such purchases.
    std::string note_against_her_goods();
    /// Resumes one of the cancelled notes, if any, as its window resumes it.
    std::optional<std::string> resume_a_note();
    /// Makes advances of what payments and receipts set against a bill that can no longer take it.
    void release_splits_against(const Saved& bill);
    /// Whether the triggers alone take a document out as its writer does (`delete_bills_as_other_programs`).
    bool deletes_by_its_triggers(const Saved& document);
    /// Whether the triggers alone cancel a document's settlements as its writer does
    /// (`cancel_as_other_programs`).
    bool cancels_by_its_mark(const Saved& document) const;
    /// Tax collected at source on a note or return, now and then.
    /// What `date_credit_notes_apart` makes of a return or note just saved.
    void date_credit_note_apart(const Saved& saved);
    /// Saves a service bill of `vary_company_settings`, its party and day by that switch's dice.
    std::string bill_a_service();
    /// One of the entries or changes that `write_reverse_charges` asks for.
    std::string work_a_reverse_charge();
    /// What `vary_company_settings` does to a document just saved.
    void vary_by_settings(const Saved& saved);
    /// What `write_other_programs_kinds` does to a document just saved.
    void store_as_other_programs(const Saved& saved);
    /// Now and then sets a debit note being written against a live credit note of the same kind of its
    /// bill-wise party, by no more than the credit note has left, as `write_other_programs_kinds` asks.
    void set_against_a_credit_note(Entry& note, int party, Kind kind);
    /// What `raise_returns_against_accounts` does to a document just saved.
    void raise_against_accounts(const Saved& saved);
    /// What `give_schemes_on_bills` and `vary_purchase_terms` do to a document being composed.
    void vary_terms(Entry& entry, const Kept& document);
    /// What `vary_purchase_terms` does to the lines of a purchase just saved.
    void charge_purchase_lines(const Saved& saved);
    /// What `take_back_at_the_counter` makes of a return about to be composed: its party, and beside which
    /// bill it goes.
    void return_at_the_counter(Kept& document);
    /// Marks a payment or receipt just saved as `write_marks_of_other_programs` asks.
    void mark_as_other_programs_do(const Saved& saved);
    /// Gives a payment or receipt just saved another nature, as `write_drafts_of_other_natures` asks.
    void give_another_nature(const Saved& saved);
    /// Writes the sides or nature of a voucher, payment or receipt just saved in small letters, as
    /// `store_letters_as_other_programs` asks.
    void write_in_small_letters(const Saved& saved);
    /// Stores a box size of 0, as the item holds it, on some sale and return lines of an item without a box
    /// size, where the writer stored 1 (the windows store the item's own): both count a whole box as one
    /// loose unit, so no figure moves, and every reader is held to reading 0 so.
    void store_boxes_of_no_size(const Saved& saved);
    /// Writes now and then the cancel marks, kinds and flags of a document just saved in small letters, with
    /// what its splits name it by, as `store_letters_as_other_programs` asks.
    void write_flags_in_small_letters(const Saved& saved);
    Entry with_returned_tcs(Entry entry);
    /// Saves a job card with its lines, or deletes one.
    std::string work_a_job_card();
    /// Writes a job card of `cname`, taken in on `taken_in` and delivered and billed as `number` by `dice`
    /// some days later, of one or two lines worth `amount` each before their taxes; gives its key.
    int insert_job_card(Dice& dice, const QString& cname, int number, QDate taken_in, bool gst,
                        const std::function<Decimal()>& amount);
    void add_line(Entry& entry, Kind kind);
    /// A line taxed with GST at `gst` per cent, or with a VAT rate in the years before GST.
    Entry& taxed_line(Entry& entry, int item, int quantity, Number rate, int gst, Kind kind);
    /// With `sell_goods_in_cases`, the case size in which a new line of `item` on a sale sells whole cases,
    /// or nothing.
    QString sold_in_cases(const Entry& entry, int item, Kind kind);
    /// A note's line of tax.
    Entry& taxed_amount(Entry& entry, Number amount);
    /// The tax of a charge: none before GST.
    Gst charge_tax() const { return vat_era_ ? Gst{} : Gst{18}; }
    /// Before GST, a sale to the party outside the state may be an invoice of its own kind ('N'), and may
    /// charge central sales tax on its first line.
    void sell_outside_the_state(Entry& sale);
    /// Before GST, central sales tax now and then on the first line of a document of a party outside the
    /// state.
    void with_central_tax(Entry& entry, int party);
    /// A VAT rate for a line of a document of this kind.
    Vat vat_rate(Kind kind);
    Decimal money();
    /// The second cash account, made when first asked for.
    int second_cash();
    /// Whether documents of this kind are put in a bill series.
    bool takes_a_series(Kind kind) const;
    /// Puts a saved document in its series, and a bill's number under the series' name, as bills of a
    /// series are numbered.
    void put_in_series(const Kept& document);

    db::Connection& db_;
    Reach reach_;
    bool varied_goods_ = false;
    bool varied_postings_ = false;
    /// The voucher numbers through which purchases were booked, whose lines stand.
    std::vector<int> booking_vouchers_;
    Books books_;
    Dice dice_;
    Dice cash_dice_;      ///< chooses the bills to the second cash account
    Dice posting_dice_;   ///< chooses the changes of `vary_postings`
    Dice shape_dice_;     ///< chooses the lines of a voucher that books a purchase
    Dice date_dice_;      ///< chooses the days of those lines, and the vouchers written as purchases' by hand
    Dice branch_dice_;    ///< chooses the branch of each new document
    Dice no_branch_dice_; ///< chooses the new documents that name no branch
    Dice outside_dice_;   ///< chooses the new documents dated before the year, and their days
    /// chooses the payments, receipts, returns and notes dated before the year, their days, and the contra
    /// vouchers among the vouchers so dated
    Dice money_outside_dice_;
    Dice after_dice_;         ///< chooses the new documents dated after the year, and their days
    Dice series_dice_;        ///< chooses the bill series of each new document of a customer
    Dice voucher_dice_;       ///< chooses the vouchers stored as the voucher window's other types
    Dice mode_dice_;          ///< chooses the modes of payments and receipts
    Dice other_voucher_dice_; ///< chooses the vouchers of `write_vouchers_of_the_other_types`
    Dice settle_dice_;        ///< chooses the items that notes, voucher lines and drafts are set against
    Dice debit_spread_dice_;  ///< chooses the debit notes that `spread_debit_notes` spreads, and their items
    Dice stock_work_dice_;  ///< chooses the changes of `vary_stock_work`, and the returns that move no stock
    Dice moved_goods_dice_; ///< chooses the draws of `move_moved_goods`
    Dice strip_size_dice_;  ///< chooses the corrections of `correct_strip_sizes`
    Dice uneven_size_dice_; ///< chooses the corrections to strips that hold no whole number of the old ones
    Dice supplier_receipt_dice_; ///< chooses the receipt vouchers of suppliers handed over, and their items
    Dice bill_split_dice_;       ///< chooses the purchases set against the supplier's items, and those items
    Dice packed_anew_dice_;      ///< chooses the items of `return_goods_packed_anew` and the lines taken back
    Dice header_mark_dice_;      ///< chooses the returns of `mark_returns_on_their_header`
    Dice supplier_note_dice_;    ///< chooses the notes to suppliers, their parties and their items
    Dice resume_dice_;           ///< chooses when a cancelled note is resumed, and which
    Dice credit_note_dice_;  ///< chooses the returns and notes of `date_credit_notes_apart`, and their days
    Dice batch_number_dice_; ///< chooses the batch numbers, expiries and MRPs of `number_batches`
    Dice service_dice_;      ///< chooses the bills of `write_service_bills` and their lines and terms
    Dice settings_dice_; ///< chooses the settings of `vary_company_settings`, its sellers and undated notes
    Dice other_program_dice_;  ///< chooses the documents of `write_other_programs_kinds` and what they hold
    Dice reverse_charge_dice_; ///< chooses the entries of `write_reverse_charges`, their lines and changes
    Dice raised_dice_;         ///< chooses the returns of `raise_returns_against_accounts` and their accounts
    Dice foreign_mark_dice_;   ///< chooses the voucher lines and drafts of `write_marks_of_other_programs`
    Dice into_sold_batches_dice_; ///< chooses the lines of `bring_goods_back_into_their_batches`
    Dice other_nature_dice_;      ///< chooses the drafts of `write_drafts_of_other_natures` and their natures
    Dice scheme_dice_;            ///< chooses the setting and the schemes of `give_schemes_on_bills`
    Dice purchase_terms_dice_;    ///< chooses the purchases of `vary_purchase_terms` and their terms
    Dice counter_dice_;           ///< chooses the returns of `take_back_at_the_counter` and their parties
    Dice write_off_dice_;         ///< chooses the batches that `write_off_several_batches` adds
    Dice returned_scheme_dice_;   ///< chooses the goods returned on a bill that `give_schemes_on_bills` gives
                                  ///< a scheme
    Dice area_dice_;            ///< chooses the places, aliases and salesmen of `book_to_areas_and_salesmen`
    Dice kept_by_item_dice_;    ///< chooses the items of `keep_items_by_item` and the batches written off
    Dice window_line_dice_;     ///< chooses the savings of `save_lines_as_the_windows_do` and their lines
    Dice returned_off_dice_;    ///< chooses the returned goods that `give_schemes_on_bills` gives an amount
                                ///< off under calcode A or none
    Dice raw_delete_dice_;      ///< chooses the vouchers of `delete_vouchers_as_other_programs`
    Dice cases_returns_dice_;   ///< chooses the lines of `return_goods_in_cases` and their cases
    Dice cases_sent_back_dice_; ///< chooses the returns to suppliers of `return_goods_in_cases` that send
                                ///< back a case
    Dice raw_draft_dice_;       ///< chooses the payments and receipts of `delete_drafts_as_other_programs`
    Dice small_letter_dice_;    ///< chooses the letters of `store_letters_as_other_programs`
    Dice stored_discount_dice_; ///< chooses the returned goods of `give_schemes_on_bills` whose stored
                                ///< discount holds their amount off
    Dice raw_bill_dice_;    ///< chooses the sales, purchases and notes of `delete_bills_as_other_programs`
    Dice no_box_size_dice_; ///< chooses the lines of `store_boxes_of_no_size`
    Dice flag_letter_dice_; ///< chooses the documents whose flags and kinds it writes in small letters
    Dice raw_cancel_dice_;  ///< chooses the documents of `cancel_as_other_programs`
    Dice
        job_card_supplier_dice_; ///< chooses the job cards of `bill_job_cards_to_suppliers` and their parties
    Dice signed_tax_dice_;   ///< chooses the returned goods of `give_schemes_on_bills` that keep a tax below
                             ///< nothing, as another program may store it
    Dice sent_back_dice_;    ///< chooses the bills and returns of `send_goods_back_as_other_programs`
    Dice cross_kind_dice_;   ///< chooses the bills of `sell_to_suppliers_and_buy_from_customers` and the
                             ///< parties they go to
    Dice note_on_note_dice_; ///< chooses the debit notes of `write_other_programs_kinds` set against credit
                             ///< notes, and what they set
    Dice cst_percent_dice_;  ///< chooses the purchases before GST that charge central sales tax by a percent,
                             ///< and the percent
    /// chooses the notes from a company that `sell_to_suppliers_and_buy_from_customers` sends to customers,
    /// and what their window sets them against
    Dice customer_note_dice_;
    /// chooses the returns beside a bill that `keep_bill_series` stores under a series of their own
    Dice series_apart_dice_;
    /// chooses the bills whose copies on side B `keep_bill_series` gives another series, and that series
    Dice copy_series_dice_;
    /// chooses the vouchers whose lines name a bill series where `keep_bill_series` keeps them, and the
    /// series
    Dice series_line_dice_;
    Dice returns_after_goods_dice_; ///< chooses the returns of `date_returns_after_their_goods` and the days
    Dice fraction_case_dice_; ///< chooses the items of `pack_in_cases_of_fractions` packed so, and the sizes
    Dice party_against_dice_; ///< chooses the notes of `raise_notes_against_parties` and their parties
    /// chooses the journals debiting a customer that are set against what she is owed, where
    /// `sell_to_suppliers_and_buy_from_customers` is on, and what they set
    Dice customer_debit_dice_;
    /// chooses the goods returned on bills and the bills holding goods kept on them that
    /// `cancel_bills_holding_kept_goods` cancels
    Dice kept_cancel_dice_;
    /// chooses the payments and journals that `sell_to_suppliers_and_buy_from_customers` sets against a
    /// customer's credit dated after them, and what they set
    Dice later_credit_dice_;
    /// chooses the debit notes of a series to a customer that `write_other_programs_kinds` sets against
    /// purchases from her, and what they set
    Dice series_note_dice_;
    Dice crossing_dice_; ///< chooses the draws of `draw_across_items` and the batches they move onto
    /// chooses the edits of `edit_openings_as_the_account_window_does`, their parties and their bills
    Dice opening_edit_dice_;
    Dice crore_dice_; ///< chooses the documents of `write_figures_of_a_crore` and their figures
    /// chooses the opening bills that fall short of the opening, and the parties saved "Bill by Bill" again,
    /// what was saved for them meanwhile and their bills
    Dice short_opening_dice_;
    Dice moved_party_dice_; ///< chooses the documents of `move_documents_as_other_programs` and their parties
    Dice sold_batch_dice_;  ///< chooses the batches of `edit_sold_batches` and what they are given
    /// chooses the bills of `take_goods_apart_on_bills_later_cancelled`, their goods and when they are
    /// cancelled
    Dice taken_apart_dice_;
    Dice resized_move_dice_; ///< chooses the moves of `resize_drawn_moves_as_other_programs` and their
                             ///< quantity
    /// chooses the purchases of `resume_purchases_moved_out_of` and when they are cancelled and made live
    /// again
    Dice resumed_move_dice_;
    Dice deleted_line_dice_; ///< chooses the purchase lines of `delete_purchase_lines_moved_out_of`
    Dice own_side_dice_;     ///< chooses the documents of `set_money_on_its_items_side` and their items
    Dice blank_cheque_dice_; ///< chooses the cheques of `realise_blank_cheques_as_other_programs`
    /// chooses the vouchers of `write_vouchers_of_several_parties_and_tills`, their lines and splits
    Dice several_lines_dice_;
    /// chooses the bills of `make_bills_live_after_other_parties_money`, the money and the party made live
    Dice made_live_dice_;
    Dice other_letters_dice_;  ///< chooses the lines of `write_batch_numbers_in_other_letters` and their
                               ///< letters
    Dice broken_line_dice_;    ///< chooses the lines of `delete_broken_goods_sent_back`
    Dice number_price_dice_;   ///< chooses the lines of `price_numbered_batches_anew` and their price
    Dice live_again_dice_;     ///< chooses the bills of `make_cancelled_bills_live_again`
    Dice rewritten_move_dice_; ///< chooses the rows of `insert_moves_and_conversions_again`
    /// chooses the money of `set_money_on_its_openings_side`, its parties and their openings
    Dice opening_side_dice_;
    Dice note_turn_dice_; ///< chooses the notes of `turn_notes_as_other_programs`
    /// chooses the notes of `set_credit_notes_on_their_items_side` and their items
    Dice own_side_credit_dice_;
    Dice draft_turn_dice_; ///< chooses the payments and receipts of `turn_drafts_for_their_party`
    Dice sold_cases_dice_; ///< chooses the sale lines of `sell_goods_in_cases`
    Dice place_move_dice_; ///< chooses the moves of `move_suppliers_across_the_state` and whom they move
    /// chooses the purchases of `cancel_purchases_holding_their_splits`, their splits and how they end
    Dice cancelled_splits_dice_;
    Dice return_side_dice_; ///< chooses the money of `set_money_on_its_returns_side` and its returns
    /// chooses the money of `set_money_on_other_parties_openings`, its parties and the openings
    Dice other_opening_dice_;
    /// chooses the notes of `set_credit_notes_of_the_other_shapes` and their items
    Dice other_credit_shape_dice_;
    /// chooses the money of `set_money_on_other_parties_lines`, its parties and the lines
    Dice other_line_dice_;
    Dice changed_line_dice_;  ///< chooses the lines of `change_purchase_lines_as_other_programs` and their
                              ///< goods
    Dice raw_line_dice_;      ///< chooses the lines of `insert_and_delete_purchase_lines_as_other_programs`
    Dice stock_setting_dice_; ///< chooses the changes of `change_stock_settings_as_other_programs`
    Dice transit_dice_;       ///< chooses the lines of `bring_goods_through_transit_as_other_programs`
    /// chooses the documents of `set_bills_on_their_own_side` and their items
    Dice own_bill_dice_;
    /// chooses the changes of `change_parties_as_other_programs`
    Dice changed_party_dice_;
    /// chooses the changes of `change_receivers_as_other_programs`
    Dice changed_receiver_dice_;
    /// chooses the changes of `name_control_accounts_as_other_programs`
    Dice renamed_account_dice_;
    /// chooses the moves of `move_parties_across_groups`
    Dice crossed_group_dice_;
    /// chooses the purchases of `set_purchases_against_returns_and_notes`, their returns and notes
    Dice returned_purchase_dice_;
    /// chooses the changes of `set_purchases_against_returns_and_notes` to the returns set against
    Dice returned_turn_dice_;
    /// chooses the batches of `write_off_items_kept_by_item_in_godowns_and_branches`
    Dice placed_write_off_dice_;
    /// chooses the steps of `sell_serial_goods` and their lines, serials and bills
    Dice serial_dice_;
    /// chooses the steps of `move_serial_goods`, their serials, batches, godowns, days and bills
    Dice moved_serial_dice_;
    /// chooses the items of `set_money_against_items_later_cancelled`, what is set against them and when they
    /// are cancelled
    Dice cancelled_item_dice_;
    /// chooses the changes of `set_money_against_items_later_cancelled` to the items set against
    Dice cancelled_turn_dice_;
    /// chooses the bills of `set_money_against_stock_issues` and what is set against them
    Dice stock_issue_dice_;
    /// chooses the changes of `set_money_against_stock_issues` to the bills set against
    Dice stock_issue_turn_dice_;
    /// chooses the opening bills of `change_opening_bills_with_splits_as_other_programs`, their splits and
    /// what other programs do to them
    Dice changed_opening_dice_;
    /// chooses whether the bills of these three kinds name a salesman, and whom
    Dice set_against_salesman_dice_;
    QDate year_start_;
    std::vector<int> customers_, suppliers_, heads_, items_;
    int bank_ = 0;
    /// One that pays into the bank, one that keeps the money itself.
    std::vector<int> cards_;
    int godown_ = 0;
    std::vector<Kept> documents_;
    /// Opening bills and balances that the run may settle.
    std::vector<Kept> openings_;
    std::vector<int> corrections_;
    std::vector<int> job_cards_;
    /// The items of the batches that an edit of a purchase or of opening stock keeps, in their order.
    std::vector<int> kept_items_;
    bool every_kind_ = false;
    bool vat_era_ = false;
    bool two_branches_ = false;
    bool no_branch_ = false;
    bool before_the_year_ = false;
    bool after_the_year_ = false;
    bool voucher_types_ = false;
    bool settle_voucher_lines_ = false;
    /// The codes of the bill series kept, and the names their bills' numbers begin with; none until
    /// `keep_bill_series`.
    std::vector<std::pair<int, QString>> series_;
    /// The series of the document being composed, whose receipt sets parts against its series' bills alone.
    int composing_series_ = 0;
    /// The note being composed anew, and the lines of a voucher, which are never set against themselves.
    int composing_note_ = 0;
    std::vector<int> composing_lines_;
    bool broken_sent_back_ = false;
    bool every_mode_ = false;
    bool other_vouchers_ = false;
    bool settle_listed_ = false;
    bool spread_debit_notes_ = false;
    bool stock_work_ = false;
    bool moved_goods_ = false;
    /// The godown that goods moved once are moved on to; 0 until the first such move.
    int depot_ = 0;
    bool strip_sizes_ = false;
    bool merge_apart_ = false;
    bool supplier_receipts_ = false;
    bool bill_splits_ = false;
    bool packed_anew_ = false;
    bool fraction_cases_ = false;
    bool into_sold_batches_ = false;
    bool cases_returns_ = false;
    bool cases_sold_ = false;
    bool several_write_offs_ = false;
    /// The items that `keep_items_by_item` keeps by item.
    std::vector<int> items_by_item_;
    bool header_marks_ = false;
    bool supplier_notes_ = false;
    bool resume_notes_ = false;
    bool credit_notes_apart_ = false;
    bool returns_raised_ = false;
    bool notes_against_parties_ = false;
    bool varied_settings_ = false;
    bool names_sellers_ = false;
    bool numbered_batches_ = false;
    bool service_bills_ = false;
    bool other_programs_ = false;
    bool reverse_charges_ = false;
    /// The reverse-charge entries written that stand.
    std::vector<int> reverse_charge_entries_;
    bool foreign_marks_ = false;
    bool other_natures_ = false;
    bool raw_voucher_deletes_ = false;
    bool raw_draft_deletes_ = false;
    bool raw_bill_deletes_ = false;
    bool raw_cancels_ = false;
    bool schemes_ = false;
    bool purchase_terms_ = false;
    bool counter_returns_ = false;
    bool small_letters_ = false;
    bool job_cards_to_suppliers_ = false;
    /// The salesmen of `book_to_areas_and_salesmen`; none without it.
    std::vector<int> salesmen_;
    bool window_lines_ = false;
    /// A line saved through its saver that stands: on which return, as what, and as it was last saved.
    struct WindowLine {
        int return_no = 0;
        char salepur = 0; ///< of its return: 'S' from a customer, 'P' to a supplier
        char line_type = 0;
        bool retail = false;
        stock::SaleReturnRow taken_back = {};
        stock::PurchaseReturnRow sent_back = {};
    };
    std::vector<WindowLine> window_lines_saved_;
    bool sent_back_as_others_ = false;
    /// The service items, each under an income account of its own; none until the first service bill.
    std::vector<int> services_;
    /// A cash account besides the company's, which some bills are made out to; 0 until the first of them.
    int second_cash_ = 0;
    bool cross_kinds_ = false;
    /// The note being saved is one of `save_a_note_across_kinds`.
    bool note_across_kinds_ = false;
    bool returns_after_goods_ = false;
    /// The document being composed is one of `pay_ahead_of_her_credit`.
    bool paying_ahead_ = false;
    bool kept_cancels_ = false;
    /// Some of the goods returned on bills by `cancel_bills_holding_kept_goods` are broken.
    bool broken_kept_ = false;
    bool crossing_draws_ = false;
    /// The note being composed is one of `note_against_her_goods`.
    bool noting_her_goods_ = false;
    bool opening_edits_ = false;
    bool crore_figures_ = false;
    /// The parties that the run saved as "Balance Only" and that stay so.
    std::vector<int> balance_only_;
    bool short_openings_ = false;
    /// A second customer and a second supplier of the state, kept bill by bill, whom
    /// `move_documents_as_other_programs` moves documents to; 0 until the first of them.
    int fellow_customer_ = 0;
    int fellow_supplier_ = 0;
    bool moved_documents_ = false;
    bool sold_batch_edits_ = false;
    /// The batches that `edit_a_sold_batch` gave another expiry or price.
    std::set<int> edited_batches_;
    bool taken_apart_ = false;
    /// The bills that goods were taken apart on and that are not cancelled yet, the first the oldest.
    std::vector<Saved> taken_apart_bills_;
    bool resized_moves_ = false;
    bool resumed_moves_ = false;
    bool deleted_moved_lines_ = false;
    bool own_side_money_ = false;
    bool realised_blanks_ = false;
    bool several_lines_ = false;
    bool made_live_ = false;
    bool other_letters_ = false;
    bool broken_lines_deleted_ = false;
    bool numbers_priced_anew_ = false;
    bool bills_made_live_ = false;
    bool moves_inserted_again_ = false;
    bool openings_own_side_ = false;
    /// The opening bills that `set_money_on_its_openings_side` entered.
    int openings_written_ = 0;
    bool turned_notes_ = false;
    bool own_side_credits_ = false;
    bool turned_drafts_ = false;
    bool moved_places_ = false;
    /// The place within the state that `move_suppliers_across_the_state` moves suppliers to; 0 until the
    /// first such move.
    int home_place_ = 0;
    bool cancelled_splits_ = false;
    bool returns_own_side_ = false;
    bool other_openings_ = false;
    bool other_credit_shapes_ = false;
    bool other_lines_ = false;
    bool changed_lines_ = false;
    bool raw_lines_ = false;
    bool stock_settings_ = false;
    bool transit_ = false;
    bool own_side_bills_ = false;
    bool changed_parties_ = false;
    bool changed_receivers_ = false;
    bool renamed_accounts_ = false;
    bool crossed_groups_ = false;
    bool placed_write_offs_ = false;
    bool serials_sold_ = false;
    /// How many serials `sell_serial_goods` has given lines.
    int serials_given_ = 0;
    /// The second bank that `change_receivers_as_other_programs` and `move_card_machines_to_other_banks`
    /// give a card machine; 0 until the first such change.
    int second_bank_ = 0;
    /// The company's first cash account and a second, which `name_control_accounts_as_other_programs` names
    /// its cash in turn; none until the first such change.
    std::vector<int> tills_;
    /// How many accounts `name_control_accounts_as_other_programs` has made to name.
    int accounts_named_ = 0;
    bool purchases_on_returns_ = false;
    /// The returns and notes that `set_purchases_against_returns_and_notes` set a purchase against and that
    /// are neither cancelled nor moved yet.
    std::vector<Saved> returns_set_against_;
    bool serials_moved_ = false;
    bool cancelled_items_ = false;
    /// The items of `set_money_against_items_later_cancelled` that something was set against.
    std::vector<SetAgainst> items_set_against_;
    bool stock_issues_settled_ = false;
    /// The bills of `set_money_against_stock_issues` that something was set against.
    std::vector<SetAgainst> issues_set_against_;
    bool changed_openings_ = false;
    /// The opening bills of `change_opening_bills_with_splits_as_other_programs` that stand.
    std::vector<SetAgainst> openings_set_against_;
    /// How many opening bills `change_opening_bills_with_splits_as_other_programs` has entered.
    int openings_changed_ = 0;
    Dice cancelled_return_dice_;    ///< chooses the returns of `cancel_returns_by_their_mark`
    Dice deleted_return_line_dice_; ///< chooses the lines of `delete_return_lines_as_other_programs`
    Dice nothing_received_dice_;    ///< chooses the purchases of `buy_goods_that_never_came` and their goods
    /// chooses the conversions of `change_conversions_as_other_programs`, their parts and what is changed
    Dice changed_conversion_dice_;
    bool returns_cancelled_by_mark_ = false;
    /// The returns that `cancel_returns_by_their_mark` cancelled and that are not live again.
    std::vector<Saved> returns_cancelled_;
    bool return_lines_deleted_ = false;
    bool nothing_received_ = false;
    bool conversions_changed_ = false;
    Dice
        redated_dice_; ///< chooses the documents of `redate_stock_documents_as_other_programs` and their days
    bool stock_redated_ = false;
    Dice edge_day_dice_;        ///< chooses the documents of `date_some_on_the_edges` and their days
    Dice year_move_dice_;       ///< chooses the moves of `move_documents_between_years_as_other_programs`
    Dice changed_voucher_dice_; ///< chooses the changes of `change_set_vouchers_as_other_programs`
    bool edge_days_ = false;
    bool year_moves_ = false;
    bool changed_vouchers_ = false;
    Dice later_set_dice_; ///< chooses the money of `set_money_on_account_later`, its party and its items
    bool later_set_ = false;
    /// The money that `set_money_on_account_later` saved on account and has not set yet.
    std::vector<Kept> on_account_;
    Dice voucher_salesman_dice_; ///< chooses the lines of `name_salesmen_on_voucher_lines` and what they name
    bool voucher_salesmen_ = false;
    Dice overdraft_dice_; ///< chooses when `move_the_bank_into_overdraft` moves the bank
    bool overdraft_ = false;
    /// One purchase of `set_money_against_purchases_owing_nothing`.
    std::string set_money_against_a_purchase_owing_nothing();
    /// One change of `set_money_against_purchases_owing_nothing` to a purchase that something was set
    /// against.
    std::string turn_a_purchase_owing_nothing();
    /// chooses the purchases of `set_money_against_purchases_owing_nothing` and what is set against them
    Dice owing_nothing_dice_;
    /// chooses the changes of `set_money_against_purchases_owing_nothing` to the purchases set against
    Dice owing_nothing_turn_dice_;
    bool owing_nothing_purchases_ = false;
    /// The purchases of `set_money_against_purchases_owing_nothing` that something was set against.
    std::vector<SetAgainst> owing_nothing_set_against_;
    /// How many opening bills `set_money_against_purchases_owing_nothing` has entered.
    int owing_nothing_openings_ = 0;
    /// A kind of work a step may take: on while `on`, thrown by `dice` at one chance in `odds`, and done by
    /// `take`, which finds nothing to work on now and then.
    struct WorkKind {
        bool RandomRun::*on;
        Dice RandomRun::*dice;
        int odds;
        std::optional<std::string> (RandomRun::*take)();
    };
    /// What the first of `kinds`, in their order, that is on, whose dice fall and that finds work, did; each
    /// kind's dice thrown only while it is on, as a run without it throws none of them.
    std::optional<std::string> first_kind_taken(std::initializer_list<WorkKind> kinds);
    /// One change of `change_moves_as_other_programs`.
    std::optional<std::string> change_a_move();
    /// One change of `change_conversions_item_or_nature`.
    std::optional<std::string> change_a_conversions_item_or_nature();
    /// One change of `change_sale_lines_as_other_programs`.
    std::optional<std::string> change_a_sale_line();
    /// One change of `change_return_lines_as_other_programs`.
    std::optional<std::string> change_a_return_line();
    /// One change of `change_write_offs_as_other_programs`.
    std::optional<std::string> change_a_write_off();
    /// One move or change of `move_goods_into_batches_in_transit`.
    std::optional<std::string> move_goods_into_a_batch_in_transit();
    /// One return of `date_returns_before_the_year`.
    std::optional<std::string> date_a_return_before_the_year();
    /// Another item of the run packed as `item` is, in strips and cases of one size; 0 where none is.
    int item_packed_alike(Dice& dice, int item);
    /// Where a line of goods stands, as `change_a_line_in_place` changes it: its table, its copy on side B
    /// (none for a return), its key, how its quantity is moved by a number (%1), what its document is called,
    /// and whether it may take another quantity or item.
    struct GoodsLineTable {
        const char* lines;
        const char* twins;
        const char* key;
        const char* quantity_set;
        const char* document;
        /// Whether the line may be given another quantity or item.
        bool goods_may_change;
    };
    /// Gives the line of goods `key` of `document`, of `item`, `quantity` whole packs and batch number
    /// `batch`, by a plain update of the line and its copy, another quantity, batch number or item, as the
    /// dice choose, and says what; says nothing where it found nothing to change.
    std::string change_a_line_in_place(Dice& dice, const GoodsLineTable& table, int key, int document,
                                       int item, int quantity, const QString& batch);
    Dice changed_move_dice_;      ///< chooses the moves of `change_moves_as_other_programs` and what changes
    Dice conversion_item_dice_;   ///< chooses the parts of `change_conversions_item_or_nature` and what
    Dice changed_sale_line_dice_; ///< chooses the lines of `change_sale_lines_as_other_programs` and what
    Dice changed_return_line_dice_; ///< chooses the lines of `change_return_lines_as_other_programs` and what
    Dice write_off_turn_dice_;      ///< chooses the write-offs of `change_write_offs_as_other_programs`
    Dice moved_into_transit_dice_;  ///< chooses the moves of `move_goods_into_batches_in_transit`
    Dice returns_before_year_dice_; ///< chooses the returns of `date_returns_before_the_year` and their days
    bool moves_changed_ = false;
    bool conversion_items_changed_ = false;
    bool sale_lines_changed_ = false;
    bool return_lines_changed_ = false;
    bool write_offs_changed_ = false;
    bool moved_into_transit_ = false;
    bool returns_before_year_ = false;
    /// The write-off notes that the expiry list wrote while `change_write_offs_as_other_programs` was on, and
    /// of those the ones that it cancelled and that are not live again.
    std::vector<int> write_offs_, write_offs_cancelled_;
    /// The batches that `move_goods_into_batches_in_transit` made and put in transit.
    std::vector<int> moved_into_transit_batches_;
    /// A day some days before the year's first day or after its last, on an edge of the year or of a month,
    /// or within the year, by `dice`.
    QDate a_day_in_or_out_of_the_year(Dice& dice) const;
    /// `day`, and whether it falls before the year, after it or within it.
    std::string where_in_the_year(QDate day) const;
    /// The keys of the payments and receipts that the run keeps, those of `pay_through_loans_and_parties`
    /// too.
    std::vector<int> money_kept() const;
    /// One clearing of `clear_cheques_at_the_bank`; none where no cheque or draft is kept.
    std::optional<std::string> clear_a_cheque();
    /// One instrument date of `date_instruments_apart`; none where no payment or receipt is kept.
    std::optional<std::string> date_an_instrument_apart();
    /// One step of `pay_through_loans_and_parties`: money paid or taken through another account, or such
    /// money cancelled or deleted.
    std::string pay_through_another_account();
    /// One move of `move_purchases_and_returns_between_years_as_other_programs`; none where the run keeps no
    /// purchase or return of goods that fits.
    std::optional<std::string> move_a_goods_document_between_years();
    /// One change of `change_set_voucher_lines_as_other_programs`; none where no kept voucher line fits.
    std::optional<std::string> change_a_set_voucher_line();
    /// One date of `date_company_notes_apart`; none where no note from a company is kept.
    std::optional<std::string> date_a_company_note_apart();
    Dice cleared_dice_;           ///< chooses the cheques of `clear_cheques_at_the_bank` and their days
    Dice instrument_date_dice_;   ///< chooses the money of `date_instruments_apart` and its dates
    Dice through_dice_;           ///< chooses the money of `pay_through_loans_and_parties` and its accounts
    Dice goods_year_move_dice_;   ///< chooses the purchases and returns moved between years, and their days
    Dice changed_set_line_dice_;  ///< chooses the changes of `change_set_voucher_lines_as_other_programs`
    Dice company_note_date_dice_; ///< chooses the notes of `date_company_notes_apart` and their dates
    bool cleared_cheques_ = false;
    bool instruments_dated_ = false;
    bool through_others_ = false;
    bool goods_year_moves_ = false;
    bool changed_set_lines_ = false;
    bool company_notes_dated_ = false;
    /// The loan accounts that `pay_through_loans_and_parties` pays through; none until its first step.
    std::vector<int> loans_;
    /// The money that `pay_through_loans_and_parties` saved and has not cancelled or deleted.
    std::vector<Saved> paid_through_;
    Dice card_overdraft_dice_; ///< chooses when `move_card_machines_into_overdraft` moves a card machine
    bool overdrawn_cards_ = false;
    /// One delete of `delete_write_offs_as_other_programs`; none where no write-off is kept.
    std::optional<std::string> delete_a_write_off();
    /// One move of `move_purchases_to_other_places_as_other_programs`; none where no kept purchase fits.
    std::optional<std::string> move_a_purchase_to_another_place();
    /// One move of `move_sale_lines_as_other_programs`; none where no kept sale fits.
    std::optional<std::string> move_a_sale_line();
    /// One change of `change_made_parts_items_as_other_programs`; none where no kept conversion made goods
    /// of an item packed as another is.
    std::optional<std::string> change_a_made_parts_item();
    /// One change of `change_taken_back_batches_as_other_programs`; none where no kept return took goods
    /// back into a batch of its own.
    std::optional<std::string> change_a_taken_back_batch();
    /// One correction of `correct_stock_beside_the_documents`.
    std::optional<std::string> correct_stock_beside();
    Dice deleted_write_off_dice_; ///< chooses the write-offs of `delete_write_offs_as_other_programs`
    Dice
        purchase_place_dice_; ///< chooses the purchases of `move_purchases_to_other_places_as_other_programs`
    Dice moved_sale_line_dice_;  ///< chooses the lines and sales of `move_sale_lines_as_other_programs`
    Dice made_part_item_dice_;   ///< chooses the parts of `change_made_parts_items_as_other_programs`
    Dice taken_back_batch_dice_; ///< chooses the batches of `change_taken_back_batches_as_other_programs`
    Dice own_corrections_dice_;  ///< chooses the corrections of `correct_stock_beside_the_documents`
    bool write_offs_deleted_ = false;
    bool purchases_placed_ = false;
    bool sale_lines_moved_ = false;
    bool made_parts_changed_ = false;
    bool taken_back_batches_changed_ = false;
    bool corrections_beside_ = false;
    /// The loan accounts of `pay_through_loans_and_parties` and of the kinds beside it, made on first need,
    /// with the windows' lists of payers and payees opened to parties and the loans group.
    const std::vector<int>& loans();
    /// Cancels or deletes one of `documents`, chosen by `dice`, as its window does (a voucher is deleted),
    /// takes it off them, and gives it and whether it was deleted.
    std::pair<Saved, bool> cancel_or_delete_one_of(Dice& dice, std::vector<Saved>& documents);
    /// Cancels or deletes one of the money that `pay_through_loans_and_parties` and the kinds beside it took
    /// through another account, and says what.
    std::string cancel_or_delete_money_through(Dice& dice);
    /// Saves money of a party paid or taken through another account (a loan account, or another party) as
    /// `pay_through_loans_and_parties` does, in `mode` or one that the dice choose, and says what.
    std::string save_money_through(Dice& dice, bool received, std::optional<char> mode);
    /// Gives cheque or draft `cheque`, of `dated`, a clearing day as `clear_cheques_at_the_bank` chooses it,
    /// or none, and says what; `named` says whose it is.
    std::string clear_on_a_chosen_day(Dice& dice, int cheque, const std::string& named);
    /// One receipt of `take_cash_into_other_accounts_as_other_programs`.
    std::optional<std::string> take_cash_into_another_account();
    /// One move of `move_sales_without_their_returns_as_other_programs`; none where no kept sale fits.
    std::optional<std::string> move_a_sale_without_its_returns();
    /// One clearing of `clear_blank_cheques_as_other_programs`; none where no such cheque is stored.
    std::optional<std::string> clear_a_blank_cheque();
    /// One step of `deal_with_loans_as_parties`.
    std::optional<std::string> deal_with_a_loan();
    /// One change of `give_credit_days_and_due_dates`; none where nothing fits.
    std::optional<std::string> give_a_due_date();
    /// A due date for a document of `day`, as the changes of due dates choose one: some days after it, on
    /// it, before it, after the year's last day, or none.
    QDate a_due_date(Dice& dice, QDate day) const;
    Dice cash_into_other_dice_; ///< chooses the receipts of `take_cash_into_other_accounts_as_other_programs`
    Dice sale_alone_dice_;      ///< chooses the sales of `move_sales_without_their_returns_as_other_programs`
    Dice blank_cleared_dice_;   ///< chooses the cheques of `clear_blank_cheques_as_other_programs`
    Dice loan_party_dice_;      ///< chooses the money and vouchers of `deal_with_loans_as_parties`
    Dice due_date_dice_;        ///< chooses the changes of `give_credit_days_and_due_dates`
    bool cash_into_others_ = false;
    bool sales_moved_alone_ = false;
    bool blanks_cleared_ = false;
    bool loans_as_parties_ = false;
    bool due_dates_ = false;
    /// The money and vouchers of `deal_with_loans_as_parties` that are not cancelled or deleted.
    std::vector<Saved> loan_documents_;
    /// One move of `move_card_machines_to_other_banks`.
    std::optional<std::string> move_a_card_machine_to_another_bank();
    Dice card_bank_dice_; ///< chooses the moves of `move_card_machines_to_other_banks`
    bool card_banks_moved_ = false;
    /// One move of `move_purchase_headers_alone_as_other_programs`; none where no kept purchase is there.
    std::optional<std::string> move_a_purchase_header_alone();
    /// One move of `move_purchase_headers_on_side_a_alone_as_other_programs`.
    std::optional<std::string> move_a_purchase_header_on_side_a_alone();
    /// One move of a kept purchase by `dice`: its header alone onto another branch (on side A alone where
    /// `side_a_alone` says so), or, as `move_purchases_to_other_places_as_other_programs` moves it, a line
    /// into another godown or the purchase with its lines onto another branch.
    std::optional<std::string> move_a_purchase(Dice& dice, bool header_alone, bool side_a_alone = false);
    Dice purchase_header_dice_; ///< chooses the purchases of `move_purchase_headers_alone_as_other_programs`
    bool purchase_headers_moved_ = false;
    /// chooses the purchases of `move_purchase_headers_on_side_a_alone_as_other_programs`
    Dice side_a_header_dice_;
    bool side_a_headers_moved_ = false;
    Dice vehicle_dice_; ///< chooses the steps of `buy_and_sell_vehicles`, their vehicles and days
    bool vehicles_ = false;
    int vehicle_item_ = 0; ///< the vehicle item of `buy_and_sell_vehicles`, made on its first purchase
    int vehicles_bought_ = 0;
    /// One bill of `sell_whole_boxes_of_no_size`; none where no item of the run has no box size.
    std::optional<std::string> sell_whole_boxes_of_an_item_of_no_size();
    Dice whole_box_dice_; ///< chooses the bills of `sell_whole_boxes_of_no_size`
    bool whole_boxes_of_no_size_ = false;
    Dice side_a_date_dice_; ///< chooses the purchases of `redate_purchases_on_side_a_alone_as_other_programs`
    bool side_a_dates_ = false;

    /// One change of `give_opening_bills_due_dates_as_other_programs`; none where no opening bill is stored.
    std::optional<std::string> give_an_opening_bill_a_due_date();
    /// One step of `freeze_the_books_as_other_programs`.
    std::optional<std::string> freeze_the_books_and_write_before();
    /// One change of `keep_loans_bill_by_bill`.
    std::optional<std::string> keep_a_loan_bill_by_bill_or_not();
    Dice opening_due_dice_;    ///< chooses the changes of `give_opening_bills_due_dates_as_other_programs`
    Dice freeze_dice_;         ///< chooses the dates and money of `freeze_the_books_as_other_programs`
    Dice loan_bill_wise_dice_; ///< chooses the changes of `keep_loans_bill_by_bill`
    bool opening_dues_ = false;
    bool frozen_books_ = false;
    bool loans_bill_wise_ = false;

    /// One purchase of `book_purchases_of_no_account_through_vouchers`.
    std::optional<std::string> book_a_purchase_of_no_account_through_a_voucher();
    /// One party of `delete_parties_while_their_documents_stand`.
    std::optional<std::string> delete_a_party_while_its_documents_stand();
    Dice no_account_voucher_dice_; ///< chooses the purchases of
                                   ///< `book_purchases_of_no_account_through_vouchers`
    Dice deleted_party_dice_;      ///< chooses the parties of `delete_parties_while_their_documents_stand`
    bool no_account_vouchers_ = false;
    bool deleted_parties_ = false;
    /// One change of `give_party_lines_cheque_dates_as_other_programs`; none where no party line is kept.
    std::optional<std::string> give_a_line_a_cheque_date();
    /// How many parties `delete_parties_while_their_documents_stand` has made.
    int parties_deleted_ = 0;
    /// One step of `send_goods_back_to_no_account`: a new return, or a turn of a kept return or note.
    std::optional<std::string> send_goods_back_to_no_one();
    /// One note of `write_notes_of_no_account`.
    std::optional<std::string> write_a_note_of_no_account();
    /// One step of `bill_no_party_apart_from_its_cash`.
    std::optional<std::string> bill_no_party_on_credit();
    /// One step of `buy_from_no_account`: a new purchase, or a turn of a kept one.
    std::optional<std::string> buy_from_no_one();
    /// One card of `write_job_cards_of_no_account`.
    std::optional<std::string> write_a_job_card_of_no_account();
    /// Turns one of `kept`, documents of no account, by `dice`: cancels it by its window or its mark, makes
    /// it live again by its mark, gives it to a party of its kind by a plain update, or gives one of that
    /// party's own documents of its kind, which nothing is set against, to no account so, correcting the
    /// balances as the next opening does where that marks the books.
    std::string turn_a_document_of_no_account(Dice& dice, std::vector<Saved>& kept);
    Dice no_account_return_dice_;   ///< chooses the returns and turns of `send_goods_back_to_no_account`
    Dice no_account_note_dice_;     ///< chooses the notes of `write_notes_of_no_account`
    Dice no_party_cash_dice_;       ///< chooses the bills of `bill_no_party_apart_from_its_cash`
    Dice no_account_purchase_dice_; ///< chooses the purchases and turns of `buy_from_no_account`
    Dice no_account_card_dice_;     ///< chooses the cards of `write_job_cards_of_no_account`
    bool no_account_cards_ = false;
    int cards_of_no_account_ = 0; ///< how many cards `write_job_cards_of_no_account` has written
    Dice cheque_date_dice_;       ///< chooses the lines of `give_party_lines_cheque_dates_as_other_programs`
    bool cheque_dates_ = false;
    bool no_account_returns_ = false;
    bool no_account_notes_ = false;
    bool no_party_cash_ = false;
    bool no_account_purchases_ = false;
    /// The returns and notes of no account that these kinds wrote, and their purchases of no account.
    std::vector<Saved> returned_to_no_one_, bought_from_no_one_;
};

} // namespace samples
