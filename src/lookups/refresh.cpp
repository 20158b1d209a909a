#include "lookups/refresh.h"

#include "session/session.h"
#include "session/year.h"

#include <algorithm>

namespace lookups {
namespace {

/// Keeps the sale item list, as a child of the session.
class SharedItems : public QObject {
public:
    static SharedItems& of(Session& session) {
        for (QObject* child : session.children()) {
            if (auto* shared = dynamic_cast<SharedItems*>(child))
                return *shared;
        }
        return *new SharedItems(session);
    }

    const SaleItems& current(const Year& year) {
        if (items_)
            upd_item_list(year, *items_);
        // A connection that was made again has lost its queue.
        if (!items_ || conid_ != year.db.id()) {
            items_ = create_item_sale(year);
            conid_ = year.db.id();
        }
        return *items_;
    }

    void forget() { items_.reset(); }

    /// Takes this connection's queued changes now: into the list when there is one, else nowhere, since the
    /// list is then read whole when it is first wanted.
    void catch_up(const Year& year) {
        if (items_ && conid_ == year.db.id())
            upd_item_list(year, *items_);
        else
            forget_queued_items(year.db);
    }

private:
    explicit SharedItems(Session& session) : QObject(&session) {
        connect(&session, &Session::company_changed, this, &SharedItems::forget);
        // These change many items at once, and queue none.
        connect(&session, &Session::master_changed, this, [this](MasterList list) {
            if (list == MasterList::rate_control || list == MasterList::company)
                forget();
        });
    }

    std::optional<SaleItems> items_;
    std::int64_t conid_ = 0;
};

} // namespace

void upd_tbl(Session& session, MasterList list) { emit session.master_changed(list); }

void stock_corrected(Session& session) {
    SharedItems::of(session).forget();
    upd_tbl(session, MasterList::item);
}

void follow(Session& session, QObject* owner, std::vector<MasterList> lists, std::function<void()> rebuild) {
    SharedItems::of(session); // so that it hears of a change before any window does
    QObject::connect(&session, &Session::master_changed, owner,
                     [&session, lists = std::move(lists), rebuild = std::move(rebuild)](MasterList list) {
                         if (std::ranges::count(lists, list) > 0)
                             guarded(session, rebuild);
                     });
}

void catch_up_items(Session& session) { SharedItems::of(session).catch_up(session.year()); }

const SaleItems& mslprdsl(Session& session) { return SharedItems::of(session).current(session.year()); }

} // namespace lookups
