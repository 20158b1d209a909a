#include "samples/random_run.h"

#include "db/connection.h"

#include <array>

namespace samples {
namespace {

/// Bills come up more often than the rest, since the rest hangs on them.
constexpr std::array kinds{Kind::Sale,         Kind::Sale,           Kind::Sale,
                           Kind::Sale,         Kind::Purchase,       Kind::Purchase,
                           Kind::Purchase,     Kind::OpeningStock,   Kind::SaleReturn,
                           Kind::ReturnInSale, Kind::PurchaseReturn, Kind::CustomerBreakage,
                           Kind::DamageReturn, Kind::SelfBreakage,   Kind::CompanyNote,
                           Kind::PartyNote,    Kind::Payment,        Kind::Receipt,
                           Kind::Voucher,      Kind::Transfer,       Kind::Conversion};

bool is_with_supplier(Kind kind) {
    return kind == Kind::Purchase || kind == Kind::PurchaseReturn || kind == Kind::DamageReturn ||
           kind == Kind::CompanyNote || kind == Kind::Payment;
}

std::string name_of(const Saved& saved) {
    return "document " + std::to_string(saved.key) + " of kind " +
           std::to_string(static_cast<int>(saved.kind));
}

} // namespace

RandomRun::RandomRun(db::Connection& db, unsigned seed)
    : db_(db), books_(db), dice_(seed), year_start_(db.value<QDate>("SELECT finyr FROM compinfo")) {
    const Fields far{{"city_code", books_.city("Surat", {{"out_state", 'Y'}})}};
    customers_ = {books_.customer("Asha"), books_.customer("Bharat", far),
                  books_.customer("Chetan", {{"balmthd", 'O'}})};
    suppliers_ = {books_.supplier("Veda"), books_.supplier("Zelmira", far)};
    heads_ = {books_.expense("Freight"), books_.expense("Rent")};
    bank_ = books_.bank("Bank");
    books_.godown("Main");
    godown_ = books_.godown("Annexe");
    items_ = {books_.item("Syrup"), books_.item("Tablet", {{"boxsize", 10}, {"casesize", "20"}}),
              books_.item("Capsule", {{"boxsize", 12}, {"casesize", "6/1"}}),
              books_.item("Gauze", {{"boxsize", 0}})};
}

std::string RandomRun::step() {
    const int throw_of_dice = dice_.between(1, 100);
    if (documents_.empty() || throw_of_dice <= 45)
        return save_new();
    if (throw_of_dice <= 52)
        return move_a_draw();
    if (throw_of_dice <= 55)
        return mark_as_synchronised();
    return change(dice_.between(0, static_cast<int>(documents_.size()) - 1));
}

std::string RandomRun::save_new() {
    Kept document{{dice_.one_of(kinds)}};
    document.party = dice_.one_of(is_with_supplier(document.saved.kind) ? suppliers_ : customers_);
    if (document.saved.kind == Kind::ReturnInSale) {
        const auto sale =
            std::ranges::find(documents_, Kind::Sale, [](const Kept& kept) { return kept.saved.kind; });
        if (sale == documents_.end())
            return save_new();
        document.sale = sale->saved.key;
    }
    document.saved = compose(document).save();
    documents_.push_back(document);
    return "saved " + name_of(document.saved);
}

std::string RandomRun::change(std::size_t position) {
    Kept& document = documents_[position];
    const Saved old = document.saved;
    if (dice_.chance(55)) {
        if (dice_.chance(30))
            document.party = dice_.one_of(is_with_supplier(old.kind) ? suppliers_ : customers_);
        document.saved = compose(document).save_over(old);
        return "edited " + name_of(old);
    }
    if (can_be_cancelled(old.kind) && dice_.chance(45)) {
        books_.cancel(old);
        return "cancelled " + name_of(old);
    }
    books_.remove(old);
    documents_.erase(documents_.begin() + static_cast<std::ptrdiff_t>(position));
    if (old.kind == Kind::Sale)
        std::erase_if(documents_, [&](const Kept& kept) { return kept.sale == old.key; });
    return "deleted " + name_of(old);
}

std::string RandomRun::move_a_draw() {
    const auto draws = db_.all<int>("SELECT auto_id FROM c_order3 WHERE rec_type = 'S' ORDER BY auto_id");
    if (draws.empty())
        return save_new();
    const int draw = dice_.one_of(draws);
    auto batches = db_.all<int>("SELECT p.p_rec_no FROM c_order3 d JOIN c_order1 l USING (s_rec_no) "
                                "JOIN purch1 p USING (item_code) WHERE d.auto_id = ? ORDER BY 1",
                                {draw});
    batches.push_back(0);
    db_.update("c_order3", {{"p_rec_no", dice_.one_of(batches)}, {"quantity", dice_.between(1, 9)}},
               "auto_id = ?", {draw});
    return "moved draw " + std::to_string(draw);
}

std::string RandomRun::mark_as_synchronised() {
    constexpr std::array tables{"c_order", "c_order1", "c_order3", "bsales", "purchase",
                                "purch1",  "bpurch1",  "return1",  "draft",  "vouchar"};
    const std::string table = dice_.one_of(tables);
    db_.exec("UPDATE " + table + " SET online_status = 'I'");
    return "synchronised " + table;
}

Decimal RandomRun::money() { return Decimal(dice_.between(100, 50'000)) / 100; }

Entry RandomRun::compose(const Kept& document) {
    const Kind kind = document.saved.kind;
    const int party = document.party;
    const QDate date = year_start_.addDays(dice_.between(0, 360));
    const int head = dice_.one_of(heads_);
    const Decimal amount = money() + 1;
    const bool either = dice_.chance(50);
    switch (kind) {
    case Kind::Sale:
        return with_bill_terms(books_.sale(dice_.chance(15) ? -dice_.between(0, 2) : party, date), kind);
    case Kind::Purchase: return with_bill_terms(books_.purchase(party, date), kind);
    case Kind::OpeningStock: return with_lines(books_.opening_stock(), kind);
    case Kind::SaleReturn: return with_settlement(with_lines(books_.sale_return(party, date), kind), party);
    case Kind::ReturnInSale:
        return with_lines(books_.return_beside({Kind::Sale, document.sale}, party, date), kind);
    case Kind::CustomerBreakage: return with_lines(books_.customer_breakage(party, date), kind);
    case Kind::PurchaseReturn:
        return with_lines(books_.purchase_return(party, date).set("credit_nt", either ? 1 : 0), kind);
    case Kind::DamageReturn: return with_lines(books_.damage_return(party, date), kind);
    case Kind::SelfBreakage: return with_lines(books_.self_breakage(date), kind);
    case Kind::CompanyNote:
        return with_note_terms(either ? books_.credit_note_from(party, date, head)
                                      : books_.debit_note_from(party, date, head));
    case Kind::PartyNote:
        return with_note_terms(either ? books_.credit_note_to(party, date, head)
                                      : books_.debit_note_to(party, date, head));
    case Kind::Payment:
        return with_settlement(books_.payment(party, date, amount).cheque(bank_).commission(either ? 20 : 0),
                               party);
    case Kind::Receipt:
        return with_settlement(books_.receipt(party, date, amount).commission(either ? 5 : 0), party);
    case Kind::Transfer: return with_lines(books_.transfer(godown_, date), kind);
    case Kind::Conversion:
        return with_lines(books_.conversion(date), kind).line(dice_.one_of(items_), 3, amount).produced();
    default:
        Entry voucher = books_.voucher(date).debit(head, amount);
        if (either)
            voucher.debit(bank_, 10).credit(head, 10);
        return with_settlement(voucher.credit(party, amount), party);
    }
}

Entry RandomRun::with_lines(Entry entry, Kind kind) {
    const bool may_be_retail = kind == Kind::Sale || kind == Kind::SaleReturn || kind == Kind::SelfBreakage;
    if (may_be_retail && dice_.chance(30))
        entry.retail();
    if (dice_.chance(30))
        entry.unbilled();
    for (int lines = dice_.between(1, 3); lines > 0; --lines)
        add_line(entry, kind);
    return entry;
}

void RandomRun::add_line(Entry& entry, Kind kind) {
    const bool comes_in = kind == Kind::Purchase || kind == Kind::OpeningStock;
    const int item = dice_.one_of(items_);
    const int quantity = dice_.between(1, comes_in ? 40 : 15);
    entry.line(item, quantity, money(), Gst{12}).discount(dice_.one_of({0, 0, 5}));
    if (kind == Kind::Transfer || kind == Kind::Conversion)
        return;
    if (dice_.chance(15))
        entry.deal(10, 1);
    else if (dice_.chance(20))
        entry.free(2);
    if (dice_.chance(10))
        entry.no_stock();
    if (comes_in && dice_.chance(25))
        entry.set_line("short_qnt", 1).set_line("l_qnt", 5);
    if (!comes_in && dice_.chance(15))
        entry.estimate();
}

Entry RandomRun::with_bill_terms(Entry entry, Kind kind) {
    entry = with_lines(entry, kind);
    if (dice_.chance(20))
        entry.line(dice_.one_of(items_), 2, 10, Gst{12}).returned();
    if (dice_.chance(30))
        entry.charge(heads_.front(), dice_.one_of({50, -20}), Gst{18});
    if (dice_.chance(40))
        entry.cash(money());
    return dice_.chance(50) ? entry.rounded() : entry;
}

Entry RandomRun::with_note_terms(Entry entry) {
    if (dice_.chance(30))
        entry.amount(money(), Gst{18});
    else
        entry.amount(money()).set("tax_amt", dice_.one_of({0, 18}));
    return entry.add_less(dice_.between(-3, 3))
        .set("eff_amount", dice_.chance(80))
        .set("eff_tax_ac", dice_.chance(50));
}

Entry RandomRun::with_settlement(Entry entry, int party) {
    const auto bill = std::ranges::find_if(documents_, [&](const Kept& kept) {
        return kept.party == party && (kept.saved.kind == Kind::Sale || kept.saved.kind == Kind::Purchase);
    });
    return bill == documents_.end() ? entry : entry.settles(bill->saved, 1);
}

} // namespace samples
