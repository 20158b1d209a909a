#pragma once

#include "framework/grid.h"
#include "lookups/parties.h"
#include "session/codes.h"

#include <QLabel>

class Session;

namespace lookups {

/// A grid of parties, whose columns the company's settings show, order and size.
class PartyGrid : public ui::Grid<SaleParty> {
public:
    /// The form of reverse-charge expenses shows neither licences, sales nor the mobile number.
    enum class Use { sale, reverse_charge };

    /// It starts hidden; the window shows it when a party is wanted.
    explicit PartyGrid(const Session& session, Use use = Use::sale);

    /// The column of the names, for a search box.
    int name_column() const { return name_column_; }

private:
    int name_column_ = 0;
};

/// The parties of one entry window, shown in any number of its grids. It follows the account master.
class PartyPick : public QObject {
public:
    /// `bill_date` is asked each time the list is made.
    PartyPick(Session& session, QObject* window, SaleType sale_type, std::function<QDate()> bill_date);

    /// Makes a grid for one of the window's forms.
    PartyGrid* add_grid(PartyGrid::Use use = PartyGrid::Use::sale);
    /// Makes the list afresh. Each grid keeps its place.
    void party_list(const PartyFilter& filter = {});

private:
    Session& session_;
    SaleType sale_type_;
    std::function<QDate()> bill_date_;
    std::vector<QPointer<PartyGrid>> grids_;
};

/// The address lines and the balance of the party that was chosen.
class PartyBalance : public QWidget {
public:
    explicit PartyBalance(const Session& session);

    /// Shows that party.
    void current_balance(const SaleParty& party);
    /// What it owes; negative when it is owed.
    Decimal backdues() const { return backdues_; }

private:
    const Session& session_;
    QLabel* address1_;
    QLabel* address2_;
    QLabel* balance_;
    Decimal backdues_;
};

} // namespace lookups
