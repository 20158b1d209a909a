#include "benchmarks/harness/busy_year.h"

#include "benchmarks/harness/bench.h"
#include "db/schema.h"
#include "db/upgrade.h"
#include "dbupkeep/indexes.h"
#include "dbupkeep/triggers.h"
#include "samples/years.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <mysql.h>
#include <sys/file.h>

#include <filesystem>
#include <iostream>

namespace bench {
namespace {

const db::PrivateServer::Options server_options{.buffer_pool_mb = 1024};
/// Checkouts with different tables each have their year; the ones least lately made go.
constexpr int years_kept = 3;

constexpr std::string_view sale_lines =
    "SELECT o.order_no, o.date, o.ledcode, o.sale_type, l.quantity, l.prd_amt, l.disc_per_amt, l.scm_amt, "
    "l.gst, l.vat_amt, l.cst_amt, l.igst_amt FROM c_order o JOIN c_order1 l USING (order_no)";

/// Changes with the tables, with the upgrade steps and with the generator, but not with a comment. A year is
/// made at the newest version of its structure, so that a program whose steps have moved on makes its own
/// rather than timing their run on the first opening of a kept one; seed rows reach the books by a step too.
QString year_name() {
    const QRegularExpression comments_and_blanks(R"(--[^\n]*|\s)");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* folder : {":/schema/company", ":/schema/master"}) {
        for (const QFileInfo& script : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
            QFile file(script.filePath());
            file.open(QIODevice::ReadOnly);
            hash.addData(QString::fromUtf8(file.readAll()).remove(comments_and_blanks).toUtf8());
        }
    }
    for (const db::Structure structure : {db::Structure::company, db::Structure::master})
        for (const db::UpgradeStep& step : db::upgrade_steps(structure))
            hash.addData(QString("%1 %2\n").arg(step.number).arg(step.name).toUtf8());
    return QString("year-%1-%2")
        .arg(samples::generator_version)
        .arg(QString::fromLatin1(hash.result().toHex().left(12)));
}

void make_year(const QString& folder) {
    std::cout << "Making the busy year, which takes a few minutes and is kept for later runs" << std::endl;
    const db::PrivateServer server(folder, server_options);
    db::create_master(server.endpoint(), base_name);
    db::create_company(server.endpoint(), base_name,
                       {ccode, "BUSY DISTRIBUTORS", financial_year_of({2025, 4, 1})});
    db::Connection db(server.endpoint(), db::company_database(base_name, ccode));
    samples::load_year(db, samples::busy_scale);
    dbupkeep::add_missing_indexes(db);
    for (const QString& table : db.all<QString>("SHOW TABLES"))
        db.exec("ANALYZE TABLE " + db::quoted_name(table));
}

void drop_old_years(const QString& cache) {
    for (const QFileInfo& year :
         QDir(cache).entryInfoList({"year-*"}, QDir::Dirs, QDir::Time).mid(years_kept - 1))
        QDir(year.filePath()).removeRecursively();
}

} // namespace

BusyYear::BusyYear(bool afresh)
    : cache_(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/dunmarrow-bench"),
      lock_(cache_ + "/lock") {
    QDir().mkpath(cache_);
    if (!lock_.open(QIODevice::WriteOnly))
        throw Failure(lock_.errorString());
    if (flock(lock_.handle(), LOCK_EX | LOCK_NB) != 0) {
        std::cout << "Waiting for another run of the benchmarks" << std::endl;
        flock(lock_.handle(), LOCK_EX);
    }

    const QString kept = cache_ + '/' + year_name();
    const QString copy = cache_ + "/copy";
    QDir(copy).removeRecursively();
    if (afresh)
        QDir(kept).removeRecursively();
    if (!QFileInfo::exists(kept)) {
        drop_old_years(cache_);
        make_year(copy);
        std::filesystem::rename(copy.toStdString(), kept.toStdString());
    }
    std::filesystem::copy(kept.toStdString(), copy.toStdString(), std::filesystem::copy_options::recursive);

    server_ = std::make_unique<db::PrivateServer>(copy, server_options);
    db_ = std::make_unique<db::Connection>(server_->endpoint(), db::company_database(base_name, ccode));
    // The kept year has no triggers, so that each checkout measures its own.
    dbupkeep::equip_company(*db_);
}

BusyYear::~BusyYear() {
    db_.reset();
    server_.reset();
    QDir(cache_ + "/copy").removeRecursively();
}

void BusyYear::read_sale_lines() const {
    const std::unique_ptr<MYSQL, decltype(&mysql_close)> client(mysql_init(nullptr), mysql_close);
    const db::Endpoint& server = server_->endpoint();
    MYSQL_RES* rows = nullptr;
    if (mysql_real_connect(client.get(), nullptr, qPrintable(server.user), nullptr,
                           qPrintable(db_->database()), 0, qPrintable(server.socket), 0) &&
        mysql_real_query(client.get(), sale_lines.data(), sale_lines.size()) == 0)
        rows = mysql_use_result(client.get());
    if (!rows)
        throw Failure(mysql_error(client.get()));
    while (mysql_fetch_row(rows)) {
    }
    mysql_free_result(rows);
}

} // namespace bench
