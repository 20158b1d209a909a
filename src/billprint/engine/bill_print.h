#pragma once

#include "billprint/engine/context.h"
#include "billprint/engine/outputs.h"
#include "platform/word_document.h"
#include "session/year.h"

#include <optional>

class Prompter;

namespace billprint {

class BillValues;

/// The composition of one copy of a document, which the document print calls once for each copy.
class CopyComposer {
public:
    virtual ~CopyComposer() = default;
    virtual void chal_bill_print(PrintContext& context, const Document& document) = 0;
};

/// What the engine borrows from its caller for as long as it lives.
struct Services {
    const Year& year;
    db::Connection& master;
    Prompter& prompter;
    Outputs& outputs;
    BillValues& values;
    CopyComposer& composer;
    QString printer;         ///< the installation's text printer
    int menu_font_size = 10; ///< the installation's screen font, for the menu of formats
    QString system_id;       ///< this computer, in the print log
    int user_id = 0;
};

/// How one document is printed.
struct DocumentPrint {
    QString format; ///< `MFOR_NAME`
    int copies = 1;
    bool preview = false;
    bool from_other = false;    ///< printed with the document before it
    bool next_document = false; ///< another document follows on the same output
    int count = 0;              ///< the documents of the run; 0 when the host prints one
    bool with_total = false;    ///< the last sale of the run prints the total of all bills
    QString pages;              ///< the pages asked for ("3-5", "4", "-5"); empty for all
    int with_adjustment = 0;    ///< 1: line discounts are the extra discounts of the adjustments
};

/// The pages of a range asked for, by its text: "3-5", "3-" and "-5", or one page; anything else is all.
std::pair<int, int> page_range(const QString& asked);

/// The engine object that a host keeps for its prints: a run of documents, each printed copy by copy in its
/// format, ending in one output.
class BillPrint {
public:
    explicit BillPrint(Services services);

    PrintContext& context() { return context_; }
    const Services& services() const { return services_; }
    const PrintContext& context() const { return context_; }

    /// Begins a run of the print type: the output kind, an empty set of text lines, no pages yet.
    void start_run(PrintType type, const QString& session_number = {});
    /// Sets the format of a document code, asking when it has several and nothing was printed yet; with a
    /// bill series' pair offers the two names instead. Gives whether the code names a format.
    bool find_format(const QString& code, bool from_series = false);
    /// Takes the format's output (`DOS_WINDOW`); gives the print type that it makes the run's.
    std::optional<PrintType> dos_wind_printing();
    /// The paper and orientation of drawn pages, from the first document's format.
    void open_session();
    /// Prints one document in the current format (`bill_print`).
    void bill_print(const Document& document, const DocumentPrint& print);
    /// Starts the next document of drawn pages on a new page.
    void eject();
    /// The end of a run of drawn pages or Word: the printer, the preview or the file, under `file`.
    void show_preview(const QString& file, bool preview);
    /// The end of a run of several documents on a text printer or into a text file: the stems of the kept
    /// file and of the proposed name.
    void write_run_text(const QString& kept, const QString& proposed, bool preview);

    /// The sale documents of the output being gathered, not yet counted.
    const std::vector<int>& uncounted() const { return uncounted_; }

private:
    void read_page_settings();
    void set_up_word_page();
    void print_copies(const Document& document);
    void text_output(const DocumentPrint& print);
    /// Sends text lines to the printer or a file; whether they reached a printer whole.
    bool deliver_text(bool preview, const QString& kept, const QString& proposed);
    void count_prints();
    platform::PaperFeed feed() const;

    Services services_;
    PrintContext context_;
    platform::WordDocument word_;
    std::vector<int> uncounted_;
    bool side_b_ = false;
};

} // namespace billprint
