/*
 * Keeps the state that the windows of one running copy share: the connections, the open company's
 * code, its settings and its colours. Opening a company connects it and reads its settings, then
 * sets the code, the twin connections and the colours, and announces the company last, so that
 * listeners find everything in place. Work on the books goes through `year()`, which joins a
 * connection, its settings and the active side, and refuses the open company while its options are
 * unreadable. Settings of other years are read when first needed and kept by connection.
 */
#include "session/session.h"

#include "platform/print_setup.h"
#include "session/colours.h"
#include "session/connections.h"
#include "session/registry.h"
#include "session/settings.h"
#include "session/year.h"

using namespace std::chrono_literals;

namespace {

/// One link of a company's chain of years in the master database.
struct ChainedYear {
    int ccode = 0;
    // The `ccode` of the year before; the chain ends where no row has that code.
    int backcode = 0;
    QString finyr;
    QString finyr1;
};
DB_ROW(ChainedYear, ccode, backcode, finyr, finyr1)

/// The rows of a table that the company can open without: the probe has already named it if it is damaged.
template <class Row>
std::vector<Row> rows_if_readable(db::Connection& db, std::string_view sql) {
    try {
        return db.all<Row>(sql);
    } catch (const db::Error&) {
        return {};
    }
}

// Gives a default row when the table is empty or cannot be read; the caller cannot tell these
// cases apart.
template <class Row>
Row only_row(db::Connection& db) {
    const auto rows =
        rows_if_readable<Row>(db, "SELECT * FROM " + std::string(Row::layout().table) + " LIMIT 1");
    return rows.empty() ? Row{} : rows.front();
}

} // namespace

struct Session::State {
    State(const Settings& settings, std::function<db::Endpoint()> find_server)
        : connections(settings, std::move(find_server)) {}

    /// A company opens without an option table that cannot be read, so that it can be backed up or repaired.
    void read_context_as_far_as_possible(db::Connection& db) {
        try {
            context = YearSettings::read(db);
            // Cleared only once the full read has succeeded, so an earlier fault stays on record
            // until then.
            options_fault.clear();
        } catch (const db::Error& error) {
            // This row is the one part a company cannot open without. If it is absent, the first
            // error goes on to the caller.
            auto inf = db.first<rows::Compinfo>("SELECT * FROM compinfo LIMIT 1");
            if (!inf)
                throw;
            // Each option table is read by itself, so damage to one leaves the values of the
            // others intact. The damaged one gets default values, which is why the fault is
            // recorded for `year()` to check.
            context = {std::move(*inf), only_row<rows::AskField>(db), only_row<rows::AcDbf>(db),
                       only_row<rows::OthSetting>(db)};
            options_fault = error.message();
        }
    }

    Connections connections;
    Registry registry;
    int ccode = 0;
    YearSettings context;
    QString options_fault; ///< why `context` lacks some options; no books are computed without them
    // Settings of years other than the open one. Adding an entry to a map does not move the
    // others, so a reference to one stays good.
    std::map<db::Connection*, YearSettings> earlier_contexts;
    Colours colours;
};

Session::Session(Settings& settings, Prompter& prompter, std::function<db::Endpoint()> find_server)
    : settings_(settings), prompter_(prompter),
      state_(std::make_unique<State>(settings, std::move(find_server))), side_(Side::A) {}

// Defined here because deleting `state_` needs the full definition of `State`, which the header
// only declares.
Session::~Session() = default;

Registry& Session::registry() const { return state_->registry; }
Connections& Session::connections() const { return state_->connections; }
int Session::ccode() const { return state_->ccode; }
db::Connection& Session::master() const { return connections().master(); }
const YearSettings& Session::context() const { return state_->context; }
const Colours& Session::colours() const { return state_->colours; }

// The result calls back into this session and so must not outlive it.
Progress Session::progress() const {
    return Progress(
        [this](const QString& step, qint64 done, qint64 total) { prompter_.progress(step, done, total); });
}

db::Connection& Session::db() const {
    if (!connections().company())
        throw Failure("No Company Selected");
    return *connections().company();
}

// A failed switch does not return to the company that was open before: it ends with none open, and
// the error goes on to the caller.
void Session::open_company(int ccode) {
    try {
        state_->read_context_as_far_as_possible(connections().connect_company(ccode));
    } catch (...) {
        close_company();
        throw;
    }
    state_->ccode = ccode;
    // The codes of the twins come from the settings just read, so this cannot come before the
    // read.
    connections().connect_twins(context().inf.tag_with, context().inf.trnf_code);
    create_setting();
    emit company_changed();
}

// The state is emptied before the signals, so a listener already sees code 0, empty settings and
// zero colours.
void Session::close_company() {
    connections().close_company();
    state_->ccode = 0;
    state_->context = {};
    state_->colours = {};
    emit colours_changed();
    emit company_changed();
}

// `db()` comes first, so that having no company is reported as such and not as an options fault.
Year Session::year() const {
    db::Connection& company = db();
    if (!state_->options_fault.isEmpty())
        throw Failure("The company's options cannot be read\n" + state_->options_fault);
    return {company, context(), side_};
}

Year Session::year(db::Connection* connection) const {
    // The open year takes this way even when its connection is passed, so that its current
    // settings are used and the options fault is still checked.
    if (!connection || connection == connections().company())
        return year();
    auto known = state_->earlier_contexts.find(connection);
    if (known == state_->earlier_contexts.end())
        known = state_->earlier_contexts.emplace(connection, YearSettings::read(*connection)).first;
    return {*connection, known->second, side_};
}

std::vector<YearChoice> Session::create_cmb_year() const {
    constexpr std::size_t most_years = 5;
    const auto chain = master().all<ChainedYear>("SELECT ccode, backcode, finyr, finyr1 FROM compinfo");
    // Takes the third and fourth characters of each date: "20240401" and "20250331" give "24-25".
    const auto year_text = [](const QString& from, const QString& to) {
        return from.mid(2, 2) + "-" + to.mid(2, 2);
    };

    std::vector<YearChoice> years;
    // Follows `backcode` from the open year to the one before, and so on. The limit of five also
    // ends a chain whose links run in a circle.
    for (auto link = std::ranges::find(chain, ccode(), &ChainedYear::ccode);
         link != chain.end() && years.size() < most_years;
         link = std::ranges::find(chain, link->backcode, &ChainedYear::ccode)) {
        years.push_back({year_text(link->finyr, link->finyr1), link->ccode});
    }
    // A company that the master's list does not hold still gets its own year, from its own
    // settings.
    if (years.empty())
        years.push_back({year_text(ymd(context().inf.finyr), ymd(context().inf.finyr1)), ccode()});
    return years;
}

db::Connection* Session::make_public_conn(int ccode) const {
    if (ccode == this->ccode())
        return connections().company();
    db::Connection* year = connections().connect_to_backyr(ccode);
    // Only settings already kept are read again; for a year not yet used, `year()` reads them on
    // first need.
    try {
        // That year's settings may have been changed while it was the open one.
        if (const auto known = state_->earlier_contexts.find(year); known != state_->earlier_contexts.end())
            known->second = YearSettings::read(*year);
    } catch (const Failure&) {
        return nullptr;
    }
    return year;
}

// While the options are whole, only a full read may replace them, so a failure leaves the old
// values standing. After a fault the tolerant read is tried again, which clears the fault once the
// tables can be read.
void Session::create_master() {
    try {
        if (state_->options_fault.isEmpty())
            state_->context = YearSettings::read(db());
        else
            state_->read_context_as_far_as_possible(db());
    } catch (const Failure& failure) {
        prompter_.show({.text = failure.message(), .title = {}, .timeout = 1s});
        return;
    }
    emit context_changed();
}

// No `context_changed` follows, so a window that copied these settings has to ask `context()`
// again.
void Session::set_heading_defaults(const platform::HeadingOptions& options) {
    const auto flag = [](bool ticked) { return ticked ? 'Y' : 'N'; };
    rows::AcDbf& ac = state_->context.ac;
    ac.firm_nm_rpt = flag(options.firm_name);
    ac.firm_add_rpt = flag(options.with_address);
    ac.firm_nm_each_page = flag(options.on_each_page);
    ac.hor_line_rpt = flag(options.row_line);
    ac.ver_line_rpt = flag(options.line_between);
}

void Session::set_report_heading(const QString& text) { state_->context.ac.jrnl_reg_head = text; }

// A colour table that cannot be read leaves only its own group at the defaults. The four rows are
// matched to `Colours` by position.
void Session::create_setting() {
    state_->colours = {only_row<rows::BackColor>(db()), only_row<rows::ForeColor>(db()),
                       only_row<rows::RptBackColor>(db()), only_row<rows::RptForeColor>(db())};
    emit colours_changed();
}

// Listeners are told even when the side is the one already active.
void Session::set_side(Side side) {
    side_ = side;
    emit side_changed();
}

void Session::save_in_logfile(const QString& prog_name, const QString& action) const {
    try {
        master().insert("tessalylog", {{"ccode", ccode()},
                                       {"user_id", user_.uid},
                                       {"prog_name", prog_name},
                                       {"action", action},
                                       {"system_id", settings_.running().system_id}});
    } catch (const db::Error& error) {
        // A `db::Error` ends here as a warning, so the action being recorded goes on without its
        // log row.
        qWarning("The action was not logged: %s", error.what());
    }
}
