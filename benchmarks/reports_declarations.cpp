#include "benchmarks/harness/bench.h"
#include "reports/declarations/forms.h"

namespace {

using namespace reports;

/// The forms and sale statements of every customer of the year's first quarter, as one run lays them out.
const bench::Case every_customer{
    "Form D XI for every customer of a quarter", {.times_r = 1.5}, [](bench::Run& run) {
        const Year year = run.year();
        const Period quarter = quarter_of(year.settings.inf.finyr);
        run.measure([&] {
            const DeclarationStatement statement = read_declaration_statement(year, quarter);
            std::vector<int> ticked;
            for (const DeclaredParty& party : statement.parties)
                ticked.push_back(party.ledcode);
            compose_declarations({.statement = statement,
                                  .ticked = ticked,
                                  .details = read_party_details(run.db(), ticked),
                                  .suppliers = read_mrp_suppliers(run.db()),
                                  .options = {.with_suppliers = true, .to_workbook = true}});
        });
    }};

} // namespace
