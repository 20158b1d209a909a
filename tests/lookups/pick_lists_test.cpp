/*
 * Checks the grids that forms use to pick a party, a product or a batch: their columns, how they
 * follow changes to the masters, and how keys move through them. Most tests store rows through one
 * connection and let the session's own connection read them, so a grid shows a change only after
 * upd_tbl or a new read. PickLists drives the grids directly, while PickByKeys puts them in a real
 * window beside a search box and types into it.
 */
#include "framework/search_box.h"
#include "lookup_books.h"
#include "lookups/refresh.h"
#include "lookups/ui/batch_pick.h"
#include "lookups/ui/party_pick.h"
#include "lookups/ui/product_pick.h"
#include "support/windows/window_test.h"

namespace {

using namespace lookups;

struct PickLists : WindowTest {
    // Leaves hidden columns out and gives the rest from left to right as heading and width, so one
    // comparison covers visibility, order and size.
    static QString headings(const ui::GridView& grid) {
        QStringList shown;
        for (int index = 0; index < grid.column_count(); ++index) {
            if (!grid.column(index).has(ui::Hidden))
                shown << grid.column(index).heading + ':' + QString::number(grid.column(index).chars);
        }
        return shown.join('|');
    }

    db::Connection& db = company.db();
    samples::Books books{db};
};

TEST_F(PickLists, SettingsShowOrderAndSizeThePartyColumns) {
    // T shows a column and F hides it; the next digit is its place and the rest its width. T230
    // puts the name second at 30 characters, T1 leaves the city at its usual 15, and place 0 goes
    // last.
    db.exec("UPDATE compinfo SET slpartynm = 'T230', slpartycd = 'T0', slcity = 'T1', sltinvat = 'T118', "
            "sldlno = 'F1', slvalue = 'T9'");
    db.exec("UPDATE oth_setting SET gst_mode = 'Y'");
    reload();

    const PartyGrid grid(session);
    EXPECT_EQ(headings(grid), " GSTIN:18| City:15| Party Name:30| Sale Value:12|A/c Code:10");
    // The settings move columns about, so the name's index has to be asked of the grid.
    EXPECT_EQ(grid.column(grid.name_column()).heading, " Party Name");
    EXPECT_EQ(headings(PartyGrid(session, PartyGrid::Use::reverse_charge)),
              " GSTIN:18| City:15| Party Name:30|A/c Code:10");

    db.exec("UPDATE compinfo SET slpartynm = '', slpartycd = '', slpartyadd = '', slcity = '', sldlno = '', "
            "sltinvat = '', slfulladd = '', slvalue = '', slmobile = ''");
    db.exec("UPDATE ac_dbf SET show_dl_type1_sl = '', slfoodlicno = ''");
    reload();
    EXPECT_EQ(headings(PartyGrid(session)), "") << "a column without a setting is not shown";
}

TEST_F(PickLists, EveryPartyGridFollowsTheAccountMasterAndKeepsItsPlace) {
    books.customer("Mehta");
    PartyPick pick(session, nullptr, SaleType::CashOnCredit, [] { return day("2025-08-17"); });
    // These grids have no parent window, so the test owns them. Being declared after the pick,
    // they are destroyed before it.
    const std::unique_ptr<PartyGrid> grids[]{std::unique_ptr<PartyGrid>(pick.add_grid()),
                                             std::unique_ptr<PartyGrid>(pick.add_grid())};
    pick.party_list();
    books.customer("Asha");
    upd_tbl(session, MasterList::city);
    // Asha is already stored, but a change of cities does not make the party list read again.
    EXPECT_EQ(grids[0]->line_count(), 1);

    upd_tbl(session, MasterList::party);
    for (const auto& grid : grids) {
        EXPECT_EQ(listed(grid->rows(), &SaleParty::ledname), "Asha|Mehta");
        // Asha now sorts above Mehta, so keeping the place means following the party, not the row
        // number.
        EXPECT_EQ(grid->current()->ledname, "Mehta");
    }
}

TEST_F(PickLists, ProductsAndCompaniesFollowOnlyTheirOwnMasters) {
    const int zinc = books.item("Zinc 20");
    ProductPick of_products(session), of_companies(session);
    of_products.prepare_product_list({});
    of_companies.company_list();
    // The item update takes its changes from a queue, so a new item is queued as well as stored.
    queue_item_change(db, books.item("Balm"));
    books.company("Veda");

    upd_tbl(session, MasterList::item);
    EXPECT_EQ(listed(of_products.products().rows(), &Product::item_name), "Balm|Zinc 20");
    EXPECT_EQ(of_companies.companies().line_count(), 0);
    upd_tbl(session, MasterList::company);
    EXPECT_EQ(of_companies.companies().line_count(), 1);
    upd_tbl(session, MasterList::purchase);
    EXPECT_EQ(of_companies.products().line_count(), 2);

    db.exec("UPDATE product1 SET rate1 = 12 WHERE item_code = ?", {zinc});
    upd_tbl(session, MasterList::rate_control);
    // The search looks inside the name and passes over case and blanks: "c2" is found in "Zinc 20"
    // across the space.
    of_products.search_part("c2");
    ASSERT_EQ(of_products.products().line_count(), 1);
    EXPECT_EQ(of_products.products().current()->rate1, 12);
}

TEST_F(PickLists, TheSharedListIsReadAgainAfterALostConnection) {
    EXPECT_TRUE(mslprdsl(session).empty());
    // Ends the session's connection from the test's own, which stays usable. Balm is stored but
    // not queued, so finding two items proves the whole list was read again, not just the queued
    // change.
    db.exec("KILL ?", {session.db().id()});
    books.item("Balm");
    queue_item_change(db, books.item("Zinc"));
    EXPECT_EQ(mslprdsl(session).size(), 2u);
}

TEST_F(PickLists, AFailedReadIsShownAndLeavesNoBatchOfTheItemBefore) {
    books.purchase(books.supplier("Veda"), "2025-05-01").line("Zinc", 10, 80).save();
    const StockRequest request{books.item_code("Zinc"), day("2025-06-01")};
    StockGrid grid(session);
    grid.prepare_stock(request);
    EXPECT_EQ(grid.line_count(), 1);

    // Makes the next read fail. The grid held a batch until now, and it must end up empty so that
    // nobody can pick stock left from an earlier read.
    session.db().before_statement = [](std::string_view) { throw db::Error(1, "Gone"); };
    grid.prepare_stock(request);
    session.db().before_statement = {};
    EXPECT_EQ(prompter.messages(), QStringList{"Gone/Bill_Print"});
    EXPECT_EQ(grid.line_count(), 0);
}

struct PickByKeys : PickLists {
    /// Opens a window whose one form holds what `build` puts there.
    void show(const std::function<void(ui::Form&)>& build) {
        screens.set_stand_in([&](const dispatch::Opening& opening) {
            auto made = std::make_unique<ui::Window>(opening);
            build(*made->add_form({.name = "frmSale", .title = "Sale", .extent = ui::Extent::Tall}));
            ui::show_window(std::move(made));
        });
        open("CITY_ENT");
    }
};

TEST_F(PickByKeys, LettersFindAPartyOrItsAliasAndEnterTakesIt) {
    db.exec("DELETE FROM led_dbf");
    books.customer("Asha", {{"ledalias", "Zed"}});
    books.customer("Mehta");
    books.customer("Mohan");
    PartyPick* pick = nullptr;
    QString taken;
    show([&](ui::Form& form) {
        pick = new PartyPick(session, &form, SaleType::Retail, [] { return day("2025-08-17"); });
        PartyGrid* grid = pick->add_grid();
        // The grid pointer is a local of the build function and is copied into the handler, which
        // runs long after that function has returned.
        form.add(new ui::SearchBox("txtParty", grid, grid->name_column()))->on_accept([&taken, grid] {
            taken = grid->current()->ledname;
        });
        form.add(grid, 1)->show();
        pick->party_list();
    });
    const auto highlighted = [this] { return find<PartyGrid>("grdParty").current()->ledname; };
    ASSERT_EQ(lines_of("grdParty").size(), 5);

    const struct {
        const char* keys;
        const char* box;
        const char* party;
    } steps[]{{"m", "M", "Mehta"},
              {"x", "M", "Mehta"},
              {"o", "MO", "Mohan"},
              {"Down", "Zed", "Zed"},
              {"Down", "Zed", "Zed"},
              {"Home", "  --Blank--", "  --Blank--"},
              {"Up", "  --Blank--", "  --Blank--"},
              {"z", "Z", "Zed"}};
    for (const auto& step : steps) {
        if (QString(step.keys).size() == 1)
            type(step.keys);
        else
            press(step.keys);
        EXPECT_EQ(text_of("txtParty"), step.box) << step.keys;
        EXPECT_EQ(highlighted(), step.party) << step.keys;
    }

    books.customer("Bina");
    upd_tbl(session, MasterList::party);
    // Zed and Asha share one account code, so the code alone could not tell which of the two rows
    // to highlight again.
    EXPECT_EQ(highlighted(), "Zed") << "the alias keeps the highlight, not its party's own name";
    press("Enter");
    EXPECT_EQ(taken, "Zed");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(PickByKeys, AProductIsFoundByTheFirstLettersOfItsName) {
    books.item("Zinc 20", {{"alias_name", "Bright"}, {"under", books.company("Veda")}});
    books.item("Balm");
    books.item("Zeta");
    show([&](ui::Form& form) {
        auto* pick = new ProductPick(session);
        form.add(new ui::SearchBox("txtProduct", &pick->products(), 0));
        form.add(pick, 1);
        pick->prepare_product_list({});
    });
    const auto highlighted = [this] { return find<ui::Grid<Product>>("grdProduct").current()->item_name; };
    EXPECT_EQ(text_of("lblList"), "All Products");
    type("z");
    EXPECT_EQ(highlighted(), "Zeta");
    type("i");
    EXPECT_EQ(highlighted(), "Zinc 20");
    // Both letters must go first, or b would be tried as ZIB. B alone then stops at Balm, and BR
    // reaches Bright, the alias of Zinc 20.
    press("Backspace Backspace");
    type("b");
    EXPECT_EQ(highlighted(), "Balm");
    type("r");
    EXPECT_EQ(highlighted(), "Bright");
}

} // namespace
