#include "billprint/engine/composer.h"
#include "billprint/ui/screens.h"
#include "billprint/values/printed_values.h"
#include "session/session.h"

namespace billprint {

EngineParts books_engine_parts() {
    return {.values = [](Session& session, const Year& year) -> std::unique_ptr<BillValues> {
                return std::make_unique<PrintedValues>(year, session.prompter());
            },
            .composer = [](Session& session, const Year& year,
                           BillValues& values) -> std::unique_ptr<CopyComposer> {
                return std::make_unique<DocumentComposer>(year, values, session.prompter());
            }};
}

} // namespace billprint
