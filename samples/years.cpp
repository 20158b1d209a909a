#include "samples/years.h"

#include "db/transaction.h"
#include "samples/bulk_store.h"
#include "samples/trader.h"

namespace samples {
namespace {

Catalogue trade_first_year(Store& store, const Scale& scale, unsigned seed) {
    db::Connection& db = store.db();
    const Period year{db.value<QDate>("SELECT finyr FROM compinfo"),
                      db.value<QDate>("SELECT finyr1 FROM compinfo")};
    db.exec("UPDATE compinfo SET idstate = ?", {home_state});
    Books books(store);
    const Catalogue catalogue = make_catalogue(books, scale);
    Trader trader(store, catalogue, scale, year, seed);
    trader.open_first_year();
    trader.trade_until(year.to);
    return catalogue;
}

} // namespace

Catalogue make_small_year(db::Connection& db, unsigned seed) {
    Store store(db);
    return trade_first_year(store, small_scale, seed);
}

Catalogue load_year(db::Connection& db, const Scale& scale, unsigned seed) {
    db::Transaction transaction(db);
    const int marked = db.value<int>("SELECT correct_stock FROM schema_version");
    BulkStore store(db);
    const Catalogue catalogue = trade_first_year(store, scale, seed);
    store.finish();
    // The store writes its lines with their goods, which no trigger posts, and then every batch's and item's
    // stock from the documents itself: the mark that its lines set is left as it stood before.
    db.exec("UPDATE schema_version SET correct_stock = ?", {marked});
    transaction.commit();
    return catalogue;
}

} // namespace samples
