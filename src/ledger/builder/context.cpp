/*
 * Prepares what the sources of a ledger build share: account names, one sheet for each account
 * asked for, and the documents of the year. Names, sheets and openings are set up at once by the
 * constructor. Sales, purchases, job cards and tax slabs are read on first request and then kept,
 * so that later sources work from the same reading.
 */
#include "ledger/builder/context.h"

#include "db/by_code.h"
#include "db/groups.h"
#include "ledger/builder/openings.h"
#include "posting/job_cards.h"
#include "posting/purchases.h"
#include "posting/sales.h"
#include "posting/tax_slabs.h"

namespace ledger {
namespace {

struct AccountName {
    int ledcode = 0;
    QString ledname;
    bool is_cash = false;
};
DB_ROW(AccountName, ledcode, ledname, is_cash)

} // namespace

/// What is read when the first source asks for it.
struct Build::Kept {
    // An unset optional means not read yet. An empty list is a finished reading that found
    // nothing, and is not repeated.
    std::optional<std::vector<posting::SaleBill>> sales;
    std::optional<std::vector<posting::PurchaseBill>> purchases;
    std::optional<std::vector<posting::JobCard>> job_cards;
    std::optional<posting::TaxSlabs> slabs;
};

Build::Build(const Year& books, const Options& choices, const std::vector<int>& accounts)
    : year(books), options(choices), db(books.db), ask(books.settings.ask), ac(books.settings.ac),
      oth(books.settings.oth), period(books.settings.period()), kept_(std::make_unique<Kept>()) {
    // Names come first because each sheet takes its account's name as it is made.
    db.each<AccountName>(
        "SELECT ledcode, ledname, org_group = ? AS is_cash FROM led_dbf", {db::group::cash},
        [&](const AccountName& account) {
            names_.emplace(account.ledcode, Name{account.ledname.trimmed(), account.is_cash});
        });
    // Codes of zero or less and repeats get no sheet: 7, 0, 7, 9 gives 7 the place 0 and 9 the
    // place 1.
    for (const int ledcode : accounts)
        if (ledcode > 0 && places_.emplace(ledcode, sheets.size()).second)
            sheets.emplace_back(Account{ledcode, name(ledcode)});
    // Runs last, once the sheets are there.
    get_ob(*this);
}

// Defined here, where Kept is complete, as the unique_ptr needs that to delete it.
Build::~Build() = default;

// Null for an account that this build has no sheet for.
Sheet* Build::sheet(int ledcode) {
    const auto found = places_.find(ledcode);
    return found == places_.end() ? nullptr : &sheets[found->second];
}

db::Value Build::accounts() const { return db::list(std::views::keys(places_)); }

Side Build::side() const { return posting::book_side(year); }

bool Build::takes_purchase(bool billed) const {
    // Outside the unbilled view a billed purchase always passes, and an unbilled one only if
    // views_side_a() holds.
    return options.show_ledger_of == View::Unbilled ? !billed : billed || views_side_a();
}

QString Build::name(int ledcode) const {
    const auto found = names_.find(ledcode);
    return found == names_.end() ? QString() : found->second.ledname;
}

// exists() is asked first because at() throws on an unknown code.
bool Build::is_cash(int ledcode) const { return exists(ledcode) && names_.at(ledcode).is_cash; }

const std::vector<posting::SaleBill>& Build::sales() {
    if (!kept_->sales)
        kept_->sales = posting::chk_sale4(year, {.period = reading(), .branch = options.branch});
    return *kept_->sales;
}

const std::vector<posting::PurchaseBill>& Build::purchases(Sheet& sheet) {
    // Set before the check for a kept list, so that a sheet served from an earlier reading is
    // marked too.
    sheet.values_purchases = true;
    if (!kept_->purchases)
        kept_->purchases = posting::chk_purch(year, posting::Scope::read_whole(year, options.branch));
    return *kept_->purchases;
}

const std::vector<posting::JobCard>& Build::job_cards() {
    if (!kept_->job_cards) {
        // A job card names no branch, so only the company's ledgers take it, as its trial balance does.
        kept_->job_cards =
            options.branch == 0 ? posting::read_job_cards(year) : std::vector<posting::JobCard>{};
        // Has to come before the erasing below, which compares del_date: a card without a delivery
        // date is judged by its own date. Both steps run once, on the fresh reading.
        for (posting::JobCard& card : *kept_->job_cards)
            if (!card.del_date.isValid())
                card.del_date = card.jdate;
        // A card delivered after the year's end counts on its last day, as the trial balance has it.
        std::erase_if(*kept_->job_cards,
                      [&](const posting::JobCard& card) { return card.del_date > reading().to; });
    }
    return *kept_->job_cards;
}

const posting::TaxSlabs& Build::slabs() { return kept_->slabs ? *kept_->slabs : kept_->slabs.emplace(db); }

std::vector<posting::ReturnDocument> Build::returns(std::string_view condition, const db::Values& values,
                                                    posting::ReturnLines lines) const {
    // The caller's condition only narrows the returns that already pass the tests of branch, date
    // and party.
    return posting::read_returns(year,
                                 in_branch("r.br_code")
                                     .add(posting::dated_if_credited("r"))
                                     .add(posting::has_a_party_to_take_it("r"))
                                     .add(condition, values),
                                 lines);
}

ByNumber<QString> Build::narrations(const char* ent_type, const Selection& documents) const {
    // The values of the selection are bound again along with its subquery, after ent_type. A
    // document without a narration has no entry in the result.
    db::Where where;
    where.add("ent_type = ? AND narration <> ''", {ent_type})
        .add("s_no IN " + documents.numbers(), documents.where.values);
    auto texts = db::by_code<QString>(
        db, "SELECT s_no AS code, narration AS value FROM narration WHERE " + where.sql + " ORDER BY auto_id",
        where.values);
    for (QString& text : texts | std::views::values)
        text = text.trimmed();
    return texts;
}

} // namespace ledger
