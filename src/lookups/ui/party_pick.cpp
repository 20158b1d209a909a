/*
 * Shows the parties of a sale for picking, and the balance and address of the one picked.
 * `PartyGrid` arranges its columns once, at construction, from the company's settings. `PartyPick`
 * reads the parties and hands the same result to each grid made by `add_grid`, both on request and
 * whenever the party master list is reported as changed. `PartyBalance` is separate and shows
 * whichever party it is given.
 */
#include "lookups/ui/party_pick.h"

#include "core/text.h"
#include "framework/fields.h"
#include "framework/theme.h"
#include "lookups/refresh.h"
#include "lookups/ui/reported.h"
#include "session/session.h"
#include "session/year.h"

#include <QGridLayout>

#include <algorithm>

namespace lookups {
namespace {

using ui::Chars;

/// A party's alias is a row of its own, so that a highlighted alias stays highlighted.
auto party_key(const SaleParty& party) { return std::pair(party.ledcode, party.ledname); }

/// A column with its default width, and its setting: "T" to show it, a digit for its place, then its width.
struct PartyColumn {
    ui::Column<SaleParty> column;
    QString setting;
    // Counts only while the setting is blank.
    int default_place;
    int rank; ///< decides between columns that ask for the same place
    // False for columns that are hidden in a grid for reverse charge.
    bool in_reverse_charge;

    /// The columns without a place come last, and stay in the order in which they are declared.
    std::pair<int, int> position() const {
        // In "T325" the second character asks for place 3. Anything but a digit there reads as 0,
        // meaning no place.
        const int place = is_blank(setting) ? default_place : setting.mid(1, 1).toInt();
        // Places have one digit, so 10 sorts after them all. With blank settings four columns want
        // place 8, and their ranks 8 to 11 settle the order.
        return place == 0 ? std::pair(10, 0) : std::pair(place, rank);
    }
};

std::vector<PartyColumn> party_columns(const YearSettings& settings) {
    // Binds by position, so these names must follow the order of the members of `YearSettings`.
    const auto& [inf, ask, ac, oth] = settings;
    const QString code = is_blank(ac.ac_cd_nm) ? "A/c Code" : ac.ac_cd_nm.trimmed();
    const QString tax = oth.gst_mode == 'Y' ? " GSTIN" : " TIN VAT";
    const Picture amount{"99,99,99,999.99"};
    return {
        {{" Party Name", &SaleParty::ledname, Chars{25}}, inf.slpartynm, 1, 1, true},
        {{code, &SaleParty::user_code, Chars{10}}, inf.slpartycd, 2, 2, true},
        {{" Address", &SaleParty::address1, Chars{30}}, inf.slpartyadd, 8, 8, true},
        {{" City", &SaleParty::city_name, Chars{15}}, inf.slcity, 5, 5, true},
        {{" D.L.No.", &SaleParty::dlno, Chars{11}}, inf.sldlno, 3, 3, false},
        {{tax, &SaleParty::tin_vat, Chars{11}}, inf.sltinvat, 4, 4, true},
        {{" Full Address", &SaleParty::fuladd, Chars{50}}, inf.slfulladd, 6, 6, true},
        {{" Sale Value", &SaleParty::slval, Chars{12}, amount, ui::BlankWhenZero}, inf.slvalue, 7, 7, false},
        {{" DL.Type", &SaleParty::dl_type1, Chars{3}}, ac.show_dl_type1_sl, 8, 9, false},
        {{" Mobile", &SaleParty::mobile1, Chars{3}}, inf.slmobile, 8, 10, false},
        {{"Food Lic.", &SaleParty::fd_lic_no, Chars{3}}, ac.slfoodlicno, 8, 11, false},
    };
}

QFont party_font() {
    QFont font = ui::theme().text_font();
    if (font.pixelSize() == 12)
        font.setPixelSize(13);
    return font;
}

} // namespace

PartyGrid::PartyGrid(const Session& session, Use use) : Grid("grdParty", {}) {
    auto arrangement = party_columns(session.context());
    // Must be stable, since all columns without a place compare equal.
    std::ranges::stable_sort(arrangement, {}, &PartyColumn::position);
    ui::Columns<SaleParty> columns;
    for (PartyColumn& entry : arrangement) {
        // A blank setting does not start with 'T' either, so it hides its column. Hidden columns
        // stay in the grid and still count in its column numbers.
        if (!entry.setting.startsWith('T') || (use == Use::reverse_charge && !entry.in_reverse_charge))
            entry.column.flags |= ui::Hidden;
        // The width starts at the third character: "T325" gives 25. Zero or no number keeps the
        // default width.
        if (const int width = leading_number(entry.setting.mid(2)).to_int(); width > 0)
            entry.column.chars = width;
        // Rank 1 is the party name. Its index is taken just before it is added, so it is right for
        // the sorted order.
        if (entry.rank == 1)
            name_column_ = static_cast<int>(columns.size());
        columns.push_back(entry.column);
    }
    set_columns(std::move(columns));
    look_like_list();
    setFont(party_font());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    hide();
}

PartyPick::PartyPick(Session& session, QObject* window, SaleType sale_type, std::function<QDate()> bill_date)
    : QObject(window), session_(session), sale_type_(sale_type), bill_date_(std::move(bill_date)) {
    // A refresh calls `party_list` without a filter argument, so a filter given earlier is not
    // applied again.
    follow(session, this, {MasterList::party}, [this] { party_list(); });
}

PartyGrid* PartyPick::add_grid(PartyGrid::Use use) {
    return grids_.emplace_back(new PartyGrid(session_, use));
}

void PartyPick::party_list(const PartyFilter& filter) {
    reported(session_, [&] {
        // Read once for all grids; the bill date is asked for at each call, so a date changed in
        // the window takes effect at the next listing.
        const auto parties = lookups::party_list(session_.year(), sale_type_, bill_date_(), filter);
        for (PartyGrid* grid : grids_) {
            // Entries that no longer point to a grid are passed over.
            if (grid)
                grid->update_rows(parties, party_key);
        }
    });
}

PartyBalance::PartyBalance(const Session& session)
    : session_(session), address1_(ui::value_label("lblAdd1", {}, false)),
      address2_(ui::value_label("lblAdd2", {}, false)),
      balance_(ui::value_label("lblBalance", CurrentBalance{}.caption)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(address1_, 0, 0);
    layout->addWidget(address2_, 1, 0);
    layout->addWidget(balance_, 0, 1, Qt::AlignRight);
}

void PartyBalance::current_balance(const SaleParty& party) {
    // Starts from defaults, so after a failed read the previous party's dues and caption are
    // replaced and not left standing. The addresses come from `party` itself and are shown either
    // way.
    CurrentBalance balance;
    reported(session_, [&] { balance = lookups::current_balance(session_.db(), party.ledcode); });
    backdues_ = balance.backdues;
    balance_->setText(balance.caption);
    address1_->setText(party.address1.trimmed());
    address2_->setText(party.address2.trimmed());
}

} // namespace lookups
