/*
 * Lets a user build a list of entries for one party, copied from the ledger or typed, and shows
 * the interest on it. The list is held twice, in the grid and in `entries_`: a typed change is
 * copied from the grid to `entries_`, and a change made to `entries_` goes back through
 * `show_entries`. Copying, recalculating, rounding and deleting all end by refreshing the grid
 * that way. The arithmetic is left to `calculate` and `round_interest`, which fill in the entries
 * handed to them and return the total for the label.
 */
#include "dues/interest/interest.h"
#include "dues/interest/ui/screens.h"
#include "framework/buttons.h"
#include "framework/choices.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/picker.h"
#include "framework/window.h"
#include "session/registry.h"
#include "session/session.h"

#include <QLabel>

namespace interest {

using namespace ui;

namespace {

constexpr ButtonKind cmdcalculate{"cmdCalculate", "Calculate"};
constexpr Picture amount_picture{"99,99,99,999.99"};
// These are places in the list that `entry_columns` returns, counted from 0. A column moved or
// inserted there must be matched here, or an editor is attached to the wrong column.
constexpr int nature_column = 0;
constexpr int date_column = 1;
constexpr int dr_column = 2;
constexpr int cr_column = 3;

// The two amount columns are blank at zero, so a debit shows nothing under Cr.Amount; a zero
// balance is not blanked. Balance, Days and Interest get no editor, as they are results of
// `calculate`.
Columns<InterestEntry> entry_columns() {
    return {{"Nature", [](const InterestEntry& entry) { return nature_text(entry.nature); }, Chars{8}},
            {"Date", &InterestEntry::edate, Chars{10}},
            {"Dr.Amount", &InterestEntry::dr_amt, Chars{14}, amount_picture, BlankWhenZero},
            {"Cr.Amount", &InterestEntry::cr_amt, Chars{14}, amount_picture, BlankWhenZero},
            {"Balance", &InterestEntry::balance, Chars{14}, amount_picture},
            {"Days", &InterestEntry::days, Chars{6}},
            {"Interest", &InterestEntry::interest, Chars{12}, amount_picture}};
}

/// Interest on one account, from entries that the user copies from the books and may change.
class InterestWindow : public Window {
public:
    explicit InterestWindow(const dispatch::Opening& opening) : Window(opening) {
        // The registry row can be null, so it is tested before use.
        if (registry_row())
            registry_row()->set_bar_kind(WindowKind::entry);
        form_ = add_form({"frmIntCal", "Interest Calculation", Look::StockStatement, Extent::Full});
        auto* terms = new FieldRows;
        form_->add(terms);
        date_ = terms->add("Date :", new DateBox("txtDate", year_rules(session(), TypedYear::MovedIn)));
        // `recalculate` falls back on this same day when the box holds no valid date.
        date_->set_date(session().context().inf.finyr1);
        rate_ = terms->add("Interest Rate :", new NumberField("txtIntRate", {.digits = 3, .places = 2}));
        grace_ = terms->beside("Grace Period", new NumberField("TxtGracePeriod", {.digits = 3, .places = 0}));
        // Left and Right step through the list as Up and Down do, and both wrap round at its ends.
        party_ = terms->add("Party :", new Picker("txtParty", {.wrap = true, .sideways = true},
                                                  {.detail_chars = {20, 11},
                                                   .lines = 15,
                                                   .shown_when_empty = false,
                                                   .headings = {"Party name", "City", "TIN VAT"}}));
        std::vector<PickRow> parties;
        // The two details must stay in the order of the headings that follow the name: city, then
        // TIN VAT.
        for (const InterestParty& party : interest_parties(session().year()))
            parties.push_back({party.code, party.name, {party.city_name, party.tin_vat}, party.alias});
        party_->set_rows(std::move(parties));
        terms->beside("", new Button(cmdcalculate, [this] { recalculate(); }));
        rounded_ = terms->beside("", new CheckField("ChkRound", "Rounded Interest"));
        // No fresh calculation is needed here: `round_interest` starts from the unrounded figures,
        // so switching back and forth loses nothing. The handler uses `total_` and `grid_`, which
        // are set further down, so it must not run before the constructor has finished.
        rounded_->on_change([this] {
            total_->setText(
                Picture("99,99,99,999.99").trimmed(round_interest(entries_, rounded_->isChecked())));
            show_entries();
        });
        // A party chosen starts a fresh list, with one row to type into.
        form_->chain().check(party_, [this](Leave leave) {
            // Moving backwards, or moving on with no party held, leaves the list alone. Moving on
            // with a party clears it, even when the party is the same as before. The check returns
            // true in every case, so it never holds the user in the box.
            if (leave.forward() && party_->held_code() != 0) {
                account_ = party_->held_code();
                entries_ = {InterestEntry{}};
                show_entries();
                grid_->setFocus();
            }
            return true;
        });

        grid_ = form_->add(new Grid<InterestEntry>("grdEntries", entry_columns()), 1);
        grid_->set_enter_moves_on();
        take_nature_and_date();
        take_amounts();
        form_->add_hot_key(Qt::CTRL | Qt::Key_C, "Copy Ledger", [this] { copy(); });
        form_->add_hot_key(Qt::CTRL | Qt::Key_T, "Delete Entry", [this] { delete_entry(); });
        form_->hot_keys().add(new QLabel("Interest Total :"));
        total_ = value_label("lblTotal", "0.00");
        form_->hot_keys().add(total_);
        form_->add_button(cmdexit, [this] { exit(); });
    }

private:
    /// The nature is typed by its first letter: D, C or S.
    void take_nature_and_date() {
        auto* nature = new TextField("txtNature", 6, Typing::Upper);
        grid_->edit_column(
            nature_column, nature,
            [nature](const InterestEntry& entry) {
                nature->set_value(nature_text(entry.nature));
                return true;
            },
            [this, nature](InterestEntry& entry) {
                // Only the first letter decides, so "C" and "CR" both give a credit. An empty box
                // or another letter returns false before anything is changed, and the entry keeps
                // its nature.
                const QString typed = nature->value();
                if (typed.startsWith('C'))
                    entry.nature = Nature::Credit;
                else if (typed.startsWith('S'))
                    entry.nature = Nature::Sale;
                else if (typed.startsWith('D'))
                    entry.nature = Nature::Debit;
                else
                    return false;
                // The rounding handler works on `entries_` without reading the grid, then puts it
                // back there. Without this copy it would overwrite what was just typed.
                entries_ = grid_->rows();
                return true;
            });
        auto* date = new DateBox("txtEDate", year_rules(session(), TypedYear::MovedIn));
        grid_->edit_column(
            date_column, date,
            [date](const InterestEntry& entry) {
                date->set_date(entry.edate);
                return true;
            },
            [this, date](InterestEntry& entry) {
                entry.edate = date->date();
                entries_ = grid_->rows();
                return true;
            });
    }

    void take_amounts() {
        // The lambdas capture `column` and `field` by value, because both are out of scope by the
        // time the grid calls them.
        for (const int column : {dr_column, cr_column}) {
            auto* field = new NumberField(column == dr_column ? "txtDrAmt" : "txtCrAmt", {.digits = 8});
            grid_->edit_column(
                column, field,
                [field, column](const InterestEntry& entry) {
                    field->set_value(column == dr_column ? entry.dr_amt : entry.cr_amt);
                    return true;
                },
                [this, field, column](InterestEntry& entry) {
                    (column == dr_column ? entry.dr_amt : entry.cr_amt) = field->value();
                    entries_ = grid_->rows();
                    return true;
                });
        }
    }

    // The copied entries replace the whole list, typed rows included. They must be shown before
    // `recalculate`, which prefers the grid's rows and would otherwise bring back the old ones. If
    // `copy_ledger` throws, `entries_` still holds the earlier list.
    void copy() {
        account_ = party_->held_code();
        entries_ = copy_ledger(session().year(), account_);
        show_entries();
        recalculate();
    }

    void delete_entry() {
        const InterestEntry* entry = grid_->current();
        if (!entry)
            return;
        // Adding the sides gives the amount whichever one it stands on: 0.00 debit and 500.00
        // credit give 500.00.
        session().prompter().notice("Deleted Entry of Rs." +
                                    fixed_width(entry->dr_amt + entry->cr_amt, 11, 2));
        // The distance from the first row is the index to erase, 2 for the third row. It is taken
        // while `entry` still points into the grid's rows, before `show_entries` replaces them.
        const auto place = entry - grid_->rows().data();
        entries_ = grid_->rows();
        entries_.erase(entries_.begin() + place);
        show_entries();
    }

    void recalculate() {
        // The grid's rows come first, since they are what the user sees; `entries_` serves only
        // when the grid has none.
        entries_ = grid_->rows().empty() ? entries_ : grid_->rows();
        // The entries are worked on in place and put in date order, so the rows may come back in
        // another order than they were typed.
        const Decimal total =
            calculate(entries_,
                      {.to = date_->date().isValid() ? date_->date() : session().context().inf.finyr1,
                       .rate = rate_->value(),
                       .grace = grace_->whole(),
                       .rounded = rounded_->isChecked()},
                      session().context());
        total_->setText(Picture("99,99,99,999.99").trimmed(total));
        show_entries();
    }

    void show_entries() { grid_->set_rows(entries_); }

    Form* form_;
    DateBox* date_;
    NumberField* rate_;
    NumberField* grace_;
    Picker* party_;
    CheckField* rounded_;
    Grid<InterestEntry>* grid_;
    QLabel* total_;
    // It starts with one blank entry that the constructor does not pass to the grid; choosing a
    // party shows a fresh one.
    std::vector<InterestEntry> entries_{InterestEntry{}};
    int account_ = 0;
};

} // namespace

void add_screens(dispatch::Screens& screens) { screens.add("frmintcal", open<InterestWindow>); }

} // namespace interest
