/*
 * Sets the firm's name and address at the top of a report, taking the page width and the ticked
 * options from the printout's own setup.
 */
#include "stock/printouts/firm_heading.h"

#include "platform/printout.h"

namespace stock {

using namespace platform;

void prnhead(Printout& out) {
    const PrintSetup& setup = out.setup();
    out.text_only(Code::Normal);

    // The name is placed for double width in a preview too.
    const int name_offset = setup.page_width / 2 - static_cast<int>(setup.firm.name.size());
    // On a page 80 wide, a name of 30 starts at offset 40 - 30 = 10. One of 41 gives -1, so a text
    // page omits it.
    if (setup.heading.firm_name && (name_offset >= 0 || !out.is_text())) {
        const PrintLine name =
            Code::DoubleOn + Code::BoldOn + setup.firm.name + Code::DoubleOff + Code::BoldOff;
        out.aligned(PrintLine{}.at(name_offset + 1, name), times(14, true), Align::Centre);
    }
    if (setup.heading.with_address)
        for (const QString& line : setup.firm.address)
            if (line.size() < setup.page_width || !out.is_text())
                out.centred(line, times(10, true));
    out.blank();
}

} // namespace stock
