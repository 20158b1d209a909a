/*
 * Keeps the issued declarations in the table dxi: lists them with their parties, deletes one,
 * proposes the next numbers, records a run and lays the list out as a workbook. Recording is the
 * guarded path: it takes a named server lock, opens a transaction, checks each book and serial
 * against the rows already there, and commits only after the caller's delivery step has succeeded.
 * Proposing numbers takes no lock and reserves nothing, so a proposal can be out of date by the
 * time a run is recorded, and the check made while recording decides.
 */
#include "reports/declarations/register.h"

#include "core/failure.h"
#include "db/connection.h"
#include "db/transaction.h"

#include <QScopeGuard>

namespace reports {

namespace {

// The period is read as text here, so that a line can carry both the stored characters and the
// dates parsed from them.
struct StoredDeclaration {
    int d_rec_no = 0;
    int msno = 0;
    int book_no = 0;
    int serial = 0;
    int ledcode = 0;
    QString datefrom, dateto;
    Decimal bill_amt, cn_amt;
    QString ledname, tin_vat, address1, city_name;
};
DB_ROW(StoredDeclaration, d_rec_no, msno, book_no, serial, ledcode, datefrom, dateto, bill_amt, cn_amt,
       ledname, tin_vat, address1, city_name)

struct Highest {
    int msno = 0;
    int book_no = 0;
    int serial = 0;
};
DB_ROW(Highest, msno, book_no, serial)

/// Waiting longer than this for another workstation's run means that it has hung.
constexpr int register_patience_seconds = 20;

/// Holds the register for the life of the object: a second workstation's run waits here.
class RegisterLock {
public:
    explicit RegisterLock(db::Connection& db) : db_(db) {
        // GET_LOCK gives 1 when the lock is obtained and 0 when the wait runs out. Such names are
        // shared by the whole server, so the database's name is put in front to keep the registers
        // of different databases apart. A throw here leaves the object unconstructed, so the
        // destructor does not run and releases nothing.
        if (db_.value<int>("SELECT GET_LOCK(CONCAT(DATABASE(), '.dxi'), ?)", {register_patience_seconds}) !=
            1)
            throw Failure("The Form D XI register is in use on another workstation. Try again.");
    }
    // Catches everything because an exception leaving a destructor would end the program.
    ~RegisterLock() {
        try {
            db_.value<int>("SELECT RELEASE_LOCK(CONCAT(DATABASE(), '.dxi'))");
        } catch (...) {
            // The lock ends with the connection anyway.
        }
    }
    RegisterLock(const RegisterLock&) = delete;
    RegisterLock& operator=(const RegisterLock&) = delete;

private:
    // The server ties the lock to the session that took it, so the release has to go over this
    // same connection, which must outlive the object.
    db::Connection& db_;
};

struct Holder {
    int d_rec_no = 0;
    int ledcode = 0;
    QDate datefrom, dateto;
};
DB_ROW(Holder, d_rec_no, ledcode, datefrom, dateto)

} // namespace

std::vector<RegisterLine> read_dxi_register(db::Connection& db) {
    std::vector<RegisterLine> lines;
    // The left joins keep a declaration whose party or city is gone, and COALESCE turns the
    // missing names into empty text.
    db.each<StoredDeclaration>(
        "SELECT d.d_rec_no, d.msno, d.book_no, d.serial, d.ledcode, d.datefrom, d.dateto, d.bill_amt, "
        "d.cn_amt, COALESCE(l.ledname, '') AS ledname, COALESCE(l.tin_vat, '') AS tin_vat, "
        "COALESCE(l.address1, '') AS address1, COALESCE(c.city_name, '') AS city_name FROM dxi d "
        "LEFT JOIN led_dbf l ON l.ledcode = d.ledcode LEFT JOIN city c ON c.city_code = l.city_code "
        "ORDER BY d.d_rec_no",
        {}, [&](const StoredDeclaration& row) {
            RegisterLine& line = lines.emplace_back();
            // Fills only the inherited part of the line; the party's fields and the stored dates
            // follow one by one.
            static_cast<Declaration&>(line) = {.d_rec_no = row.d_rec_no,
                                               .msno = row.msno,
                                               .book_no = row.book_no,
                                               .serial = row.serial,
                                               .ledcode = row.ledcode,
                                               .datefrom = date_from_ymd(row.datefrom.toStdString()),
                                               .dateto = date_from_ymd(row.dateto.toStdString()),
                                               .bill_amt = row.bill_amt,
                                               .cn_amt = row.cn_amt};
            line.ledname = row.ledname;
            line.tin_vat = row.tin_vat;
            line.address1 = row.address1;
            line.city_name = row.city_name;
            line.stored_from = row.datefrom;
            line.stored_to = row.dateto;
        });
    return lines;
}

void delete_declaration(db::Connection& db, int d_rec_no) {
    db::Transaction transaction(db);
    db.exec("DELETE FROM dxi WHERE d_rec_no = ?", {d_rec_no});
    transaction.commit();
}

NextNumbers proposed_numbers(db::Connection& db) {
    // Taken over the whole table, since the row with the highest book and serial need not have the
    // highest msno. With a highest msno of 40 and a last form at book 2, serial 7, the proposal is
    // 41, 2, 8.
    const auto serial = db.value<int>("SELECT COALESCE(MAX(msno), 0) FROM dxi");
    const auto last =
        db.first<Highest>("SELECT msno, book_no, serial FROM dxi ORDER BY book_no DESC, serial DESC "
                          "LIMIT 1");
    if (!last)
        return {serial + 1, 1, 1};
    // A full book moves on to the next: after book 2, serial 25 comes book 3, serial 1.
    if (last->serial >= forms_a_book)
        return {serial + 1, last->book_no + 1, 1};
    return {serial + 1, last->book_no, last->serial + 1};
}

bool record_declarations(db::Connection& db, const std::vector<Declaration>& declarations,
                         const std::function<bool()>& deliver) {
    // With nothing to record, delivery still runs and its answer is returned, without lock or
    // transaction; no delivery function counts as delivered.
    if (declarations.empty())
        return !deliver || deliver();
    // Declared before the transaction and so destroyed after it: the lock is still held while the
    // transaction ends.
    const RegisterLock lock(db);
    db::Transaction transaction(db);
    for (const Declaration& declaration : declarations) {
        // Sees the rows inserted earlier in this transaction too, so a book and serial repeated
        // within one run is checked against its first use.
        const auto held = db.all<Holder>(
            "SELECT d_rec_no, ledcode, datefrom, dateto FROM dxi WHERE book_no = ? AND serial = ? "
            "ORDER BY d_rec_no FOR UPDATE",
            {declaration.book_no, declaration.serial});
        if (held.empty()) {
            db.exec("INSERT INTO dxi (msno, book_no, serial, ledcode, datefrom, dateto, bill_amt, cn_amt) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {declaration.msno, declaration.book_no, declaration.serial, declaration.ledcode,
                     declaration.datefrom, declaration.dateto, declaration.bill_amt, declaration.cn_amt});
            continue;
        }
        // Should several rows share the numbers, the one with the lowest key decides.
        const Holder& holder = held.front();
        // If book 2, serial 7 is held by party 15 for April to June, the same party and period
        // passes as a reprint, while July to September is refused. The throw skips the commit for
        // the run's earlier declarations as well.
        if (holder.ledcode != declaration.ledcode || holder.datefrom != declaration.datefrom ||
            holder.dateto != declaration.dateto)
            throw Failure(QString("Book No. %1 Serial No. %2 is already issued to another party or period")
                              .arg(declaration.book_no)
                              .arg(declaration.serial));
        // Only the amounts change; the row keeps its key and the msno it was first recorded with.
        db.exec("UPDATE dxi SET bill_amt = ?, cn_amt = ? WHERE d_rec_no = ?",
                {declaration.bill_amt, declaration.cn_amt, holder.d_rec_no});
    }
    // A form that did not reach the paper leaves no row, so that the same numbers can be printed again.
    if (deliver && !deliver())
        return false;
    transaction.commit();
    return true;
}

platform::Workbook register_workbook(const std::vector<RegisterLine>& lines) {
    using platform::amount_format;
    using platform::CellValue;
    platform::Workbook book{.title = "DXI REGISTER", .merge_width = 6, .title_row_height = 25.5};
    book.fill<RegisterLine>(
        lines,
        {{"S.No.", [](const RegisterLine& line) -> CellValue { return line.msno; }, platform::count_format},
         {"Book No.", [](const RegisterLine& line) -> CellValue { return line.book_no; },
          platform::count_format},
         {"Book Serial", [](const RegisterLine& line) -> CellValue { return line.serial; },
          platform::count_format},
         {"Name of The Party", &RegisterLine::ledname},
         {"Address", &RegisterLine::address1},
         {"City", &RegisterLine::city_name},
         {"TIN(VAT)", &RegisterLine::tin_vat},
         {"Bill Amount", &RegisterLine::bill_amt, amount_format, platform::Total::Sum},
         {"C.N.Amount", &RegisterLine::cn_amt, amount_format, platform::Total::Sum}});
    // The row number equals the count of lines: 3 lines give 3, an empty list 0.
    book.total_row = {static_cast<int>(lines.size())};
    constexpr platform::CellLook ruled{.right = true, .rule_above = true, .rule_colour = 0xA80000};
    // Gives one look to each column, so it has to come after the fill that is handed the columns.
    book.total_looks.assign(book.columns.size(), ruled);
    return book;
}

} // namespace reports
