/*
 * Turns a document's key into a command for its entry screen. The key's first letter picks a
 * finder and the digits after it give the number; the finder reads the stored row to choose the
 * command code and, for purchases and sales, a type letter. A finder that gets no usable row
 * returns nothing, and no command is sent. Otherwise the command goes to the session's menu_prog,
 * with the connection of the year in which the document was looked up.
 */
#include "dispatch/drill_down.h"

#include "core/text.h"
#include "db/connection.h"
#include "session/codes.h"
#include "session/session.h"

namespace dispatch {

namespace {

struct Return {
    ReturnKind salepur{};
    bool retail = false;
    int order_no = 0;
};
DB_ROW(Return, salepur, retail, order_no)

struct VoucherLine {
    char from_other = ' ';
    int vno = 0;
};
DB_ROW(VoucherLine, from_other, vno)

/// The screen of each kind of return or note.
const std::map<ReturnKind, const char*> return_codes{
    {ReturnKind::Purchase, "PURCH RETURN"},      {ReturnKind::Sale, "Sales Return"},
    {ReturnKind::SelfBreakage, "SELF_BREAKAGE"}, {ReturnKind::CustomerBreakage, "BRK_FROM_CUST"},
    {ReturnKind::Damage, "DAMAGE RETURN"},       {ReturnKind::CompanyNote, "CN_DN_Entry"},
    {ReturnKind::PartyNote, "CN_DN_TO_PARTY"},
};

/// The stored type's letter, when it is one that the entry screen tells apart.
QString known_letter(char type, std::string_view known) {
    // With "VIR" as the known letters, 'I' gives "I" and 'X' gives an empty string.
    return known.find(type) == std::string_view::npos ? QString() : QString(QChar(type));
}

/// Finds the command that opens a document of one year.
class Documents {
public:
    Documents(db::Connection& year, QString called_by) : year_(year), called_by_(std::move(called_by)) {}

    std::optional<Command> purchase(int pno) const {
        const auto type = year_.first<char>("SELECT inv_type FROM purchase WHERE pno = ?", {pno});
        if (!type)
            return std::nullopt;
        return purchase_entry(pno, *type == 'H' ? "C" : known_letter(*type, "VRIM"));
    }

    std::optional<Command> sale(int order_no) const {
        const auto type = year_.first<char>("SELECT sale_type FROM c_order WHERE order_no = ?", {order_no});
        if (!type)
            return std::nullopt;
        return Command{"SALE_ENTRY", order_no, called_by_, known_letter(*type, "VIR"), false, &year_};
    }

    std::optional<Command> return_or_note(int return_no) const {
        const auto found = year_.value<Return>(
            "SELECT salepur, retail, order_no FROM return1 WHERE return_no = ?", {return_no});
        // This kind opens the sale it belongs to, so the order's number replaces the return's.
        if (found.salepur == ReturnKind::InSale)
            return sale(found.order_no);
        // Kinds outside the map have no screen; the test also keeps at() below from throwing.
        if (!return_codes.contains(found.salepur))
            return std::nullopt;
        // The retail flag counts for a sale return alone: return 12 of that kind opens "SALES
        // RETURN(RETAIL)" when flagged and "Sales Return" when not.
        const bool is_retail = found.salepur == ReturnKind::Sale && found.retail;
        return Command{is_retail ? "SALES RETURN(RETAIL)" : return_codes.at(found.salepur), return_no,
                       called_by_, "", &year_};
    }

    std::optional<Command> draft(int d_rec_no) const {
        const auto nature =
            year_.first<DraftNature>("SELECT dd_nature FROM draft WHERE d_rec_no = ?", {d_rec_no});
        if (!nature)
            return std::nullopt;
        // Every nature but a payment's is a receipt's, as the books post it and the receipt list shows it.
        return Command{*nature == DraftNature::Payment ? "DD_TO_COMPANY" : "DD_FROM_PARTY", d_rec_no,
                       called_by_, &year_};
    }

    /// A line opens its whole voucher, or the purchase that made it.
    std::optional<Command> voucher_line(int v_rec_no) const {
        const auto line =
            year_.first<VoucherLine>("SELECT from_other, vno FROM vouchar WHERE v_rec_no = ?", {v_rec_no});
        if (!line)
            return std::nullopt;
        if (line->from_other != 'P')
            return Command{"VOUCHAR", line->vno, called_by_, &year_};
        const auto pno = year_.first<int>("SELECT pno FROM purchase WHERE vno = ?", {line->vno});
        // The type is passed as "I" outright, where purchase() takes it from the stored row.
        return pno ? std::optional(purchase_entry(*pno, "I")) : std::nullopt;
    }

private:
    Command purchase_entry(int pno, const QString& type) const {
        return {"PURCHASE_ENTRY", pno, called_by_, type, &year_};
    }

    // Held by reference, and its address goes into the commands, so the connection has to outlive
    // their use and not just this object.
    db::Connection& year_;
    QString called_by_;
};

// R and C share a finder because the stored kind, not the key's letter, chooses the screen.
const std::map<QChar, std::optional<Command> (Documents::*)(int) const> finders{
    {u'P', &Documents::purchase},       {u'S', &Documents::sale},  {u'R', &Documents::return_or_note},
    {u'C', &Documents::return_or_note}, {u'D', &Documents::draft}, {u'V', &Documents::voucher_line},
};

} // namespace

void switch_prog(Session& session, const QString& key, const QString& called_by, db::Connection* year) {
    // The empty test comes first because front() needs a character; the letter test lets at()
    // below rely on finding its entry.
    if (key.isEmpty() || !finders.contains(key.front()))
        return;
    guarded(session, [&] {
        // Keys are padded to five places (six for a voucher line), but a busy company's numbers outgrow that.
        const int number = leading_number(key.mid(1)).to_int();
        // A key of "P   42" gives 42 here; a zero stops before any query is made.
        if (number == 0)
            return;
        // With no year given, the session's own connection is used, so the command's year pointer
        // is set even for the open year.
        const Documents documents(year ? *year : session.db(), called_by);
        if (const auto command = (documents.*finders.at(key.front()))(number))
            session.menu_prog(*command);
    });
}

// Adds only the test for a blank key, then leaves the work to the overload above.
void switch_prog(Session& session, const DocumentKey& key, const QString& called_by, db::Connection* year) {
    if (!key.is_blank())
        switch_prog(session, key.text(), called_by, year);
}

} // namespace dispatch
