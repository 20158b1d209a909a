/*
 * Reads and writes the cheque formats, the format chosen for each bank, and the payment a cheque
 * is made out for. A format is the set of chqformat rows that share an f_name, and chq_bank ties a
 * bank's ledger code to such a name. payment_cheque follows that tie from the paying bank to give
 * the name with which cheque_format loads the rows. Each function that changes a table does so
 * within a transaction of its own.
 */
#include "billprint/documents/cheque_store.h"

#include "db/groups.h"
#include "db/row.h"
#include "db/transaction.h"

namespace billprint {

namespace {

struct NamedFormat {
    QString name;
    int code = 0;
};
DB_ROW(NamedFormat, name, code)

struct StoredBank {
    int ledcode = 0;
    QString ledname;
    QString f_name;
};
DB_ROW(StoredBank, ledcode, ledname, f_name)

struct StoredPayment {
    int paid_by = 0;
    int paid_to = 0;
    QDate date;
    Decimal amount;
    QString payee;
    QString format;
};
DB_ROW(StoredPayment, paid_by, paid_to, date, amount, payee, format)

} // namespace

// A format has many rows but is listed once; its code is the lowest id among them.
std::vector<Choice> cheque_format_names(db::Connection& db) {
    std::vector<Choice> names;
    db.each<NamedFormat>("SELECT f_name AS name, MIN(id) AS code FROM chqformat WHERE TRIM(f_name) <> '' "
                         "GROUP BY f_name ORDER BY f_name",
                         {}, [&](const NamedFormat& row) {
                             names.push_back({row.name.trimmed(), row.code});
                         });
    return names;
}

// The order by id matters to the composer, which takes the first row of a name when there are
// several. An unknown name gives an empty list.
std::vector<rows::Chqformat> cheque_format(db::Connection& db, const QString& name) {
    return db.all<rows::Chqformat>("SELECT * FROM chqformat WHERE f_name = ? ORDER BY id", {name});
}

// Replaces the format as a whole: the old rows go and the new ones come in the same transaction,
// so an element left out of `elements` is gone and an empty list removes the format.
void save_cheque_format(db::Connection& db, const QString& name,
                        const std::vector<rows::Chqformat>& elements) {
    db::Transaction saving(db);
    db.exec("DELETE FROM chqformat WHERE f_name = ?", {name});
    // Works on a copy, which drops the id and name it was loaded with; rows read from one format
    // can thus be saved under another name.
    for (rows::Chqformat row : elements) {
        row.id = 0;
        row.f_name = name;
        db.insert(row);
    }
    saving.commit();
}

bool cheque_format_exists(db::Connection& db, const QString& name) {
    return db.exists("SELECT 1 FROM chqformat WHERE f_name = ?", {name});
}

bool cheque_format_in_use(db::Connection& db, const QString& name) {
    return db.exists("SELECT 1 FROM chq_bank WHERE f_name = ?", {name});
}

// Touches only the format's rows. A bank's choice of this name in chq_bank stays, so a caller that
// cares asks cheque_format_in_use first.
void delete_cheque_format(db::Connection& db, const QString& name) {
    db::Transaction deleting(db);
    db.exec("DELETE FROM chqformat WHERE f_name = ?", {name});
    deleting.commit();
}

// Lists every ledger of the two bank groups, with an empty format for a bank that has no row in
// chq_bank. MIN picks one name should a bank have several.
std::vector<BankChequeFormat> bank_cheque_formats(db::Connection& db) {
    std::vector<BankChequeFormat> banks;
    db.each<StoredBank>("SELECT l.ledcode, l.ledname, COALESCE((SELECT MIN(b.f_name) FROM chq_bank b WHERE "
                        "b.bank_code = l.ledcode), '') AS f_name FROM led_dbf l WHERE TRIM(l.org_group) IN "
                        "(?, ?) ORDER BY l.ledname",
                        {db::group::bank, db::group::bank_overdraft}, [&](const StoredBank& bank) {
                            banks.push_back({bank.ledcode, bank.ledname, bank.f_name.trimmed()});
                        });
    return banks;
}

// Clears the whole table first, so `banks` must be the full list: a bank missing from it loses its
// format.
void save_bank_cheque_formats(db::Connection& db, const std::vector<BankChequeFormat>& banks) {
    db::Transaction saving(db);
    db.exec("DELETE FROM chq_bank");
    for (const auto& bank : banks)
        db.insert("chq_bank", {{"bank_code", bank.bank_code}, {"f_name", bank.format}});
    saving.commit();
}

// No value means there is no such payment; a payment whose bank has no format comes back with an
// empty format name instead. The left join keeps a payment whose payee has no ledger row, with an
// empty payee. The crossing isn't read here and stays at its default, account payee.
std::optional<PaymentCheque> payment_cheque(db::Connection& db, int d_rec_no) {
    const auto payment = db.first<StoredPayment>(
        "SELECT d.paid_by, d.paid_to, d.date, d.amount, COALESCE(l.ledname, '') AS payee, "
        "COALESCE((SELECT b.f_name FROM chq_bank b WHERE b.bank_code = d.paid_by LIMIT 1), '') AS format "
        "FROM draft d LEFT JOIN led_dbf l ON l.ledcode = d.paid_to WHERE d.d_rec_no = ?",
        {d_rec_no});
    if (!payment)
        return std::nullopt;
    return PaymentCheque{
        .format = payment->format,
        .cheque = {.payee = payment->payee, .date = payment->date, .amount = payment->amount}};
}

} // namespace billprint
