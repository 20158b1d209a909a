// The pick lists of the entry screens, each on a form made for the occasion.

#include "db/transaction.h"
#include "framework/search_box.h"
#include "lookups/ui/batch_pick.h"
#include "lookups/ui/party_pick.h"
#include "lookups/ui/product_pick.h"
#include "samples/books.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

namespace {

using namespace lookups;

// Opens a fresh sale form for each pick list, fills the list from the tour's session and takes
// pictures of it. A test calls start, adds its grid or pick and has it load its rows, then calls
// enter before it types or presses keys. The dates and the stocked item come from the session's
// own books.
struct PickLists : Tour {
    ui::Form& start(const QString& title, ui::Extent extent = ui::Extent::Tall) {
        auto made = std::make_unique<ui::Window>(dispatch::Opening{session});
        made->add_form({"frmSale", title, ui::Look::Sale, extent});
        // The window is given away here, so the form is fetched again through form() and not
        // through the emptied pointer.
        ui::show_window(std::move(made));
        return form();
    }

    /// Gives the keyboard to the first field, once the pieces are in view.
    void enter() {
        // Settling comes first, so activate acts on a form whose added pieces are already laid
        // out.
        settle();
        form().activate();
    }

    // The last day of the books' period and not the clock's date, so the pictures don't change
    // with the day of the run.
    const QDate today = session.context().period().to;
    // The item with the most purchase rows still in stock, to give the batch lists several rows;
    // of two items with 3 such rows each, the lower code wins.
    const int item = session.db().value<int>(
        "SELECT item_code FROM purch1 WHERE stock > 0 GROUP BY item_code ORDER BY COUNT(*) DESC, item_code");
};

TEST_F(PickLists, Parties) {
    session.db().exec("UPDATE compinfo SET sldlno = 'T420', slvalue = 'T5'");
    session.create_master();
    ui::Form& sale = start("Party");
    auto* pick = new PartyPick(session, &sale, SaleType::Ordinary, [this] { return today; });
    PartyGrid* grid = pick->add_grid();
    sale.add(new ui::SearchBox("txtParty", grid, grid->name_column()));
    auto* balance = sale.add(new PartyBalance(session));
    sale.add(grid, 1)->show();
    // With no current row the party is null, and an empty SaleParty is passed on in its place.
    grid->on_current([=](const SaleParty* party) { balance->current_balance(party ? *party : SaleParty{}); });
    pick->party_list();
    enter();
    type("m");
    shot("lookups-parties");
}

TEST_F(PickLists, Products) {
    ui::Form& sale = start("Product");
    auto* pick = new ProductPick(session);
    sale.add(new ui::SearchBox("txtProduct", &pick->products(), 0));
    sale.add(pick, 1);
    // One pick shows two lists in turn: the companies are pictured before the products are
    // prepared.
    pick->company_list();
    shot("lookups-companies");
    pick->prepare_product_list({.is_sale = true, .bill_level = 1});
    enter();
    type("c");
    shot("lookups-products");
}

TEST_F(PickLists, Stock) {
    start("Stock").add(new StockGrid(session), 1)->prepare_stock({item, today, SaleType::Retail});
    enter();
    press("Down");
    shot("lookups-stock");
}

TEST_F(PickLists, KnownBatches) {
    start("Known Batches", ui::Extent::Full).add(new KnownBatchGrid(session), 1)->batch_list(item, today);
    enter();
    press("Down");
    shot("lookups-known-batches");
}

/// The pick lists of the stock, of the known batches and of the products in books kept by batch number,
/// of an item bought under one batch number in two spellings.
TEST_F(PickLists, ABatchNumberInOtherLettersByBatchNumber) {
    // Declared first, so it outlives every step that reads the changed books.
    const db::Transaction undone(session.db());
    const int ferrum = keep_a_batch_number_in_other_letters();
    session.create_master();
    start("Stock").add(new StockGrid(session), 1)->prepare_stock({ferrum, today, SaleType::Retail});
    enter();
    shot("lookups-stock-by-batch-number");
    // Each start opens a further window over the earlier ones, so enter must follow it before any
    // keys are sent.
    start("Known Batches", ui::Extent::Full).add(new KnownBatchGrid(session), 1)->batch_list(ferrum, today);
    enter();
    shot("lookups-known-batches-by-batch-number");
    ui::Form& sale = start("Product");
    auto* pick = new ProductPick(session);
    sale.add(new ui::SearchBox("txtProduct", &pick->products(), 0));
    sale.add(pick, 1);
    pick->prepare_product_list({.is_sale = true, .bill_level = 1});
    enter();
    type("ferrum");
    shot("lookups-products-by-batch-number");
}

} // namespace
