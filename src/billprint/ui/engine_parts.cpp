#include "billprint/composer.h"
#include "billprint/printed_values.h"
#include "billprint/ui/screens.h"
#include "session/session.h"

#include <stdexcept>

namespace billprint {

namespace {

/// The values of documents printed from the books. The documents without an item table have bodies of
/// their own, which this program does not print yet: asking for one stops the print with a message rather
/// than print a document without its body.
class BooksValues final : public PrintedValues {
public:
    using PrintedValues::PrintedValues;

    void othrcpt_middle(PrintContext&, const Document&) override { unavailable("other charge receipts"); }
    void quotation_middle(PrintContext&, const Document&) override { unavailable("quotations"); }
    void dues_slip_middle(PrintContext&, const Document&) override { unavailable("dues slips"); }
    void ack_middle(PrintContext&, const Document&) override { unavailable("acknowledgements"); }
    void form22_prn(PrintContext&, const Document&) override { unavailable("Form 22"); }

private:
    [[noreturn]] static void unavailable(const char* what) {
        throw std::runtime_error(std::string("The print of ") + what + " is not available.");
    }
};

} // namespace

EngineParts books_engine_parts() {
    return {.values = [](Session&, const Year& year) -> std::unique_ptr<BillValues> {
                return std::make_unique<BooksValues>(year);
            },
            .composer = [](Session& session, const Year& year,
                           BillValues& values) -> std::unique_ptr<CopyComposer> {
                return std::make_unique<DocumentComposer>(year, values, session.prompter());
            }};
}

} // namespace billprint
