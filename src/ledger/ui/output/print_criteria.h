#pragma once

#include "framework/date_box.h"
#include "framework/output/output_dialog.h"
#include "ledger/output/print_options.h"

namespace ledger {

/// The options of a printed ledger, letter or summary.
class PrintCriteria : public ui::OutputDialog {
public:
    /// What one showing is for.
    struct Showing {
        ui::Purpose purpose = ui::Purpose::Print;
        Period year{};  ///< of the ledgers
        Period range{}; ///< the days proposed
        /// The titles proposed for one ledger; nothing where each account gets its own.
        std::optional<PrintedAccount> account{};
        bool is_summary = false; ///< which has no options
        bool has_several = false;
    };

    PrintCriteria(Session& session, QWidget* report);

    /// Shows the dialog until the print is delivered or the user goes back. Gives the file made, if any.
    std::optional<QString> ask(const Showing& showing, const Compose& compose);

    PrintOptions options() const;
    /// `account` under the titles that the user left.
    PrintedAccount titled(PrintedAccount account) const;

private:
    void add_fields();
    void add_ticks();
    void reset(const Showing& showing);
    void show_period();
    void show_width();

    ui::FieldRows* fields_;
    QWidget* ticks_;
    ui::OptionField* layout_;
    ui::DateRange* dates_;
    ui::TextField* period_;
    ui::TextField* title_;
    ui::TextField* sub_title_;
    ui::CheckField* date_range_;
    ui::CheckField* page_no_;
    ui::CheckField* with_narration_;
    ui::CheckField* with_balance_;
    ui::CheckField* with_items_;
    ui::CheckField* continuous_;
    ui::CheckField* reset_page_no_;
};

} // namespace ledger
