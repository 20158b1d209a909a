#include "db/schema.h"
#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "ledger/build.h"
#include "posting/engine.h"
#include "samples/audit.h"
#include "shell/company.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/choices.h"
#include "stock/statement/statement.h"
#include "support/test_server.h"
#include "support/test_session.h"

#include <QFile>

#include <ranges>

#include <gmock/gmock.h>

namespace shell {
namespace {

/// The figures of a year's books, keyed by the year's code, the kind of figure and the account or item,
/// as the lines of `samples/earlier/sample_figures.tsv` hold them.
using Figures = std::map<QString, QString>;

Figures expected_figures() {
    QFile file(earlier_file("sample_figures.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(file.errorString().toStdString());
    Figures figures;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith('#'))
            continue;
        const QStringList fields = line.split('\t');
        figures[fields.mid(0, 3).join('\t')] = fields.mid(3).join('\t');
    }
    return figures;
}

QString joined(std::initializer_list<QString> texts) { return QStringList(texts).join('\t'); }

/// The trial balance, each account's ledger and the stock statement of the open year, over the whole year.
void add_figures(const Year& year, Figures& figures) {
    const QString ccode = QString::number(year.settings.inf.ccode);
    const auto key = [&](const QString& kind, int code) {
        return joined({ccode, kind, QString::number(code)});
    };

    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    const auto trial_figures = [](const posting::TrialRow& row) {
        return joined({row.op_dr.text(), row.op_cr.text(), row.dr_amt.text(), row.cr_amt.text(),
                       row.bal_dr.text(), row.bal_cr.text()});
    };
    std::vector<int> accounts;
    for (const posting::TrialRow& row : trb.rows())
        if (row.gr_ledger == posting::RowKind::Ledger) {
            accounts.push_back(row.ledcode);
            figures[key("trial", row.ledcode)] = trial_figures(row);
        }
    figures[key("trial-total", 0)] = trial_figures(trb.totals());

    ledger::each_ledger(year, accounts, {}, [&](std::size_t place, const ledger::Ledger& book) {
        Decimal debits, credits;
        int postings = 0;
        for (const ledger::Row& row : book.rows)
            if (!row.yes_rem) {
                debits += row.db_amt;
                credits += row.cr_amt;
                ++postings;
            }
        figures[key("ledger", accounts[place])] =
            joined({book.r_op_bal().text(), QString::number(postings), debits.text(), credits.text(),
                    book.closing_balance().text()});
    });

    stock::StatementOptions options{.period = year.settings.period()};
    stock::choose_entries(year.db, stock::Choices::read(year.db).companies, options);
    const stock::Statement statement = stock::stock_statement(year, options);
    const auto stock_figures = [](const stock::Figures& row) {
        return joined({row.op_qnt.text(), row.op_value.text(), row.inward().text(), row.outward().text(),
                       row.cl_qnt.text(), row.cl_value.text()});
    };
    for (const stock::StatementRow& row : statement.items)
        figures[key("stock", row.item_code)] = stock_figures(row);
    figures[key("stock-batches", 0)] = stock_figures(statement.batches_total);
    figures[key("stock-items", 0)] = stock_figures(statement.items_total);
}

/// A sale line's draw on no batch.
struct UnbatchedDraw {
    int item_code = 0;
    Decimal quantity, boxsize;
    bool in_loose_units = false;
};
DB_ROW(UnbatchedDraw, item_code, quantity, boxsize, in_loose_units)

/// The earlier program's stock statement took off the sales and issues that found no batch, which these
/// books do not count in their stock reports: each item's goods out fall and its closing rises by what its
/// lines of the year drew on no batch, in packs, and so do the statement's totals.
void leave_out_sales_without_a_batch(const Year& year, Figures& expected) {
    if (year.settings.ac.est_eff_stk_rpt == 'Y')
        return;
    std::map<int, Decimal> drawn;
    Decimal in_all;
    for (const UnbatchedDraw& draw : year.db.all<UnbatchedDraw>(
             "SELECT l.item_code, d.quantity, l.boxsize, o.sale_type IN ('R', 'J') AS in_loose_units "
             "FROM c_order3 d "
             "JOIN c_order1 l ON l.s_rec_no = d.s_rec_no JOIN c_order o ON o.order_no = l.order_no "
             "WHERE d.rec_type = 'S' AND d.p_rec_no = 0 AND o.bil_status <> 'X' AND l.not_ef_stk <> 'Y' "
             "AND o.date <= ?",
             {year.settings.period().to})) {
        const Decimal packs = draw.in_loose_units
                                  ? draw.quantity / (draw.boxsize == 0 ? Decimal(1) : draw.boxsize)
                                  : draw.quantity;
        drawn[draw.item_code] += packs;
        in_all += packs;
    }
    const QString ccode = QString::number(year.settings.inf.ccode);
    const auto mend = [&](const QString& kind, int code, Decimal packs) {
        const auto found = expected.find(joined({ccode, kind, QString::number(code)}));
        if (found == expected.end() || packs == 0)
            return;
        QStringList fields = found->second.split('\t');
        fields[3] = (Decimal(fields[3].toStdString()) - packs).text();
        fields[4] = (Decimal(fields[4].toStdString()) + packs).text();
        found->second = fields.join('\t');
    };
    // An item's company, and the company that one stands under, carry its figures in their rows.
    std::map<int, Decimal> of_companies;
    for (const auto& [item, packs] : drawn) {
        mend("stock", item, packs);
        int above = item;
        for (int depth = 0; depth < 5; ++depth) {
            above = year.db.value<int>("SELECT under FROM product1 WHERE item_code = ?", {above});
            if (above == 0)
                break;
            of_companies[above] += packs;
        }
    }
    for (const auto& [company, packs] : of_companies)
        mend("stock", company, packs);
    mend("stock-batches", 0, in_all);
    mend("stock-items", 0, in_all);
}

/// The lines of `figures` that `expected` lacks or holds otherwise, each as "key: expected -> found".
std::vector<QString> differences(const Figures& expected, const Figures& figures) {
    std::vector<QString> lines;
    for (const auto& [key, value] : expected) {
        const auto found = figures.find(key);
        const QString shown = found == figures.end() ? "none" : found->second;
        if (shown != value)
            lines.push_back(key + ": " + value + " -> " + shown);
    }
    for (const auto& [key, value] : figures)
        if (!expected.contains(key))
            lines.push_back(key + ": none -> " + value);
    return lines;
}

/// The number of rows of every table of a database.
std::map<QString, int> row_counts(db::Connection& db) {
    std::map<QString, int> counts;
    for (const QString& table :
         db.all<QString>("SELECT table_name FROM information_schema.tables"
                         " WHERE table_schema = DATABASE() AND table_type = 'BASE TABLE'"))
        counts[table] = db.value<int>("SELECT COUNT(*) FROM " + db::quoted_name(table));
    return counts;
}

/// The sample company as the program of the previous stage made it, both years and the master database, in
/// the places of the session's own.
struct EarlierSampleCompany : testing::Test, TestSession {
    QString loaded(int ccode, const QString& dump) {
        const QString name =
            ccode == 0 ? company.base_name() : db::company_database(company.base_name(), ccode);
        load_earlier(name, dump);
        return name;
    }

    db::Connection master{test_server(), loaded(0, "sample_master.sql.xz")};
    db::Connection last_year{test_server(), loaded(1, "sample_last_year.sql.xz")};
    db::Connection this_year{test_server(), loaded(2, "sample_this_year.sql.xz")};
};

/// The rows of a table without its numbering key, each as one text, in order.
std::vector<QString> rows_of(db::Connection& db, const QString& table) {
    const auto columns =
        db.all<QString>("SELECT CONCAT('`', column_name, '`') FROM information_schema.columns"
                        " WHERE table_schema = DATABASE() AND table_name = ? AND extra <> "
                        "'auto_increment' ORDER BY ordinal_position",
                        {table});
    const QString query = "SELECT CONCAT_WS('|', " + QStringList(columns.begin(), columns.end()).join(", ") +
                          ") AS line FROM " + QString::fromStdString(db::quoted_name(table)) +
                          " ORDER BY line";
    return db.all<QString>(query.toStdString());
}

TEST_F(EarlierSampleCompany, OpensWithEveryRowAndGainsTheFormatsOfTheNewParts) {
    const std::array databases{&master, &last_year, &this_year};
    std::vector<std::map<QString, int>> before;
    for (db::Connection* db : databases)
        before.push_back(row_counts(*db));
    ASSERT_GT(before[2].at("c_order1"), 5'000);

    ASSERT_TRUE(sele2com(session, 2));
    // The earlier year follows the year that is opened.
    EXPECT_EQ(db::structure_version(last_year), db::newest_version(db::Structure::company));
    ASSERT_TRUE(sel_data(session, 1));

    // Nothing is told but the reminders of the bills that fall due on the day, which the clock gives.
    std::vector<std::string> messages;
    for (const QString& message : prompter.messages())
        messages.push_back(message.toStdString());
    EXPECT_THAT(messages, testing::Each(testing::AnyOf(testing::HasSubstr(" - Bill.No."),
                                                       testing::HasSubstr(" - Inv.No."),
                                                       testing::StartsWith("Total : "))));

    const QString base_name = company.base_name() + "new";
    db::create_master(test_server(), base_name);
    db::create_company(test_server(), base_name,
                       {2, "SAHYADRI MEDICO DISTRIBUTORS", session.year().settings.period()},
                       dbupkeep::equip_company);
    db::Connection made_master(test_server(), base_name);
    db::Connection made(test_server(), db::company_database(base_name, 2));
    const std::array made_counts{row_counts(made_master), row_counts(made)};
    for (std::size_t place = 0; place < databases.size(); ++place) {
        db::Connection& db = *databases[place];
        const bool is_company = place > 0;
        const std::map<QString, int>& new_counts = made_counts[is_company];
        SCOPED_TRACE(db.database().toStdString());
        EXPECT_EQ(db::structure_version(db),
                  db::newest_version(is_company ? db::Structure::company : db::Structure::master));
        std::map<QString, int> expected = before[place];
        expected["schema_version"] = 1;
        if (is_company) {
            // The company had no formats of its own; it gains the ready-made ones of a new company.
            for (const char* table : {"bil_form", "definedformat"}) {
                EXPECT_EQ(before[place].at(table), 0);
                expected[table] = new_counts.at(table);
                EXPECT_EQ(rows_of(db, table), rows_of(made, table)) << table;
            }
            EXPECT_EQ(dbupkeep::missing_triggers(db), QStringList());
            EXPECT_THAT(samples::stock_faults(db), testing::IsEmpty());
            EXPECT_THAT(samples::ledger_faults(db), testing::IsEmpty());
        }
        const std::map<QString, int> after = row_counts(db);
        EXPECT_EQ(after, expected);
        // It has every table of a new database, and no other.
        EXPECT_TRUE(std::ranges::equal(std::views::keys(after), std::views::keys(new_counts)));
    }
    // Once the draws of a year are checked, a second check finds each where the first left it.
    stock::cor_stk(session.year(), {.lregen = false});
    const samples::Figures checked = samples::stored_figures(last_year);
    stock::cor_stk(session.year(), {.lregen = false});
    EXPECT_THAT(samples::changed_figures(checked, samples::stored_figures(last_year)), testing::IsEmpty());
}

TEST_F(EarlierSampleCompany, BooksShowWhatTheEarlierProgramShowed) {
    Figures expected = expected_figures();
    ASSERT_GT(expected.size(), 2'000u);
    // The ledgers that now take each return as the trial balance posts it, and close at its figure: the
    // purchase returns without the damage sent back (code 11), the breakage with the damage at its goods
    // value (7), the round-off with the rounding of returns to suppliers (4), the output tax (124, 125) and
    // the party (412) with the return beside a bill that has no note of its own. Opening, postings, debits,
    // credits, closing.
    for (const auto& [key, mended] : std::initializer_list<std::pair<const char*, const char*>>{
             {"1\tledger\t11", "0\t16\t0\t11613.3\t-11613.3"},
             {"1\tledger\t4", "0\t687\t115.53\t175.42\t-59.89"},
             {"1\tledger\t7", "0\t32\t3938.21\t2872\t1066.21"},
             {"2\tledger\t11", "0\t12\t0\t6293.65\t-6293.65"},
             {"2\tledger\t124", "-253600.42\t271\t629.5\t189610.28\t-442581.2"},
             {"2\tledger\t125", "-253600.42\t271\t629.5\t189610.28\t-442581.2"},
             {"2\tledger\t4", "0\t519\t98.62\t129.87\t-31.25"},
             {"2\tledger\t412", "0\t2\t1272\t127.19\t1144.81"},
             {"2\tledger\t7", "0\t24\t3526.66\t2419.82\t1106.84"}})
        expected[key] = mended;

    Figures figures;
    ASSERT_TRUE(sele2com(session, 2));
    add_figures(session.year(), figures);
    leave_out_sales_without_a_batch(session.year(), expected);
    ASSERT_TRUE(sel_data(session, 1));
    add_figures(session.year(), figures);
    leave_out_sales_without_a_batch(session.year(), expected);

    EXPECT_THAT(differences(expected, figures), testing::IsEmpty());
}

} // namespace
} // namespace shell
