#include "admin/ui/screens.h"

#include "admin/next_year.h"
#include "dispatch/screens.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "posting/engine.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"
#include "stockreports/goods_ledger/build.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>

namespace admin {
namespace {

/// The two last digits of a year.
QString yy(int year) { return QString::number(year % 100).rightJustified(2, '0'); }

/// The new-year window: the ticks of what to carry, and the run.
class CarryWindow : public ui::Dialog {
public:
    CarryWindow(Session& session, CarryMode mode)
        : Dialog(session, {"frmcarydata", caption(session, mode)}), mode_(mode) {
        auto* ticks = add(new QWidget);
        auto* grid = new QGridLayout(ticks);
        grid->setContentsMargins(0, 0, 0, 0);
        const std::array left{challans_, items_, balances_, sale_notes_, purchase_returns_};
        const std::array right{heads_, stock_, supplier_notes_, breakage_returns_, batch_list_};
        // The keys walk down the left column, then down the right one.
        for (std::size_t row = 0; row < left.size(); ++row)
            grid->addWidget(left[row], static_cast<int>(row), 0);
        for (std::size_t row = 0; row < right.size(); ++row)
            grid->addWidget(right[row], static_cast<int>(row), 1);
        message_->setObjectName("LBLMESSAGE");
        message_->setAlignment(Qt::AlignCenter);
        message_->hide();
        add(message_);

        items_->on_change([this] { stock_->setChecked(items_->isChecked()); });
        heads_->on_change([this] { balances_->setChecked(heads_->isChecked()); });
        if (mode == CarryMode::Again) {
            for (ui::CheckField* tick : {challans_, items_, balances_, sale_notes_, purchase_returns_, heads_,
                                         stock_, supplier_notes_, breakage_returns_, batch_list_}) {
                const QSignalBlocker quiet(tick);
                tick->setChecked(false);
            }
            challans_->setEnabled(false);
        }
        add_button({"CmdOk", "Proceed >>>", "next"}, [this] { proceed(); });
        add_button({"cmdExit", "E&xit", "exit"}, [this] { dismiss(); });
    }

    /// The warning that a next year exists already, which stops nothing.
    void warn_of_next_year() {
        const YearSettings& open = session().context();
        if (open.inf.nextcode == 0)
            return;
        const auto next = listed_year(session().master(), open.inf.nextcode);
        if (!next)
            return;
        session().prompter().show({QString("You Are In %1-%2\nAnd Books For %3-%4 Exist")
                                       .arg(open.period().from.year())
                                       .arg(open.period().to.year())
                                       .arg(next->finyr.year())
                                       .arg(next->finyr1.year()),
                                   Icon::stop, "Attention", Buttons::ok_cancel});
    }

private:
    static QString caption(Session& session, CarryMode mode) {
        const YearSettings& open = session.context();
        if (mode == CarryMode::NewYear) {
            const Period next = next_year_of(open.period());
            return "Create Financial Year " + yy(next.from.year()) + "-" + yy(next.to.year());
        }
        const auto previous = listed_year(session.master(), open.inf.backcode);
        if (open.inf.backcode == 0 || !previous)
            return "No Back year ref. Found";
        return "Carry Data From " + yy(previous->finyr.year()) + "-" + yy(previous->finyr1.year());
    }

    CarryOptions options() const {
        return {.challans = challans_->isChecked(),
                .items = items_->isChecked(),
                .balances = balances_->isChecked(),
                .sale_notes = sale_notes_->isChecked(),
                .purchase_returns = purchase_returns_->isChecked(),
                .heads = heads_->isChecked(),
                .stock = stock_->isChecked(),
                .supplier_notes = supplier_notes_->isChecked(),
                .breakage_returns = breakage_returns_->isChecked(),
                .batch_list = batch_list_->isChecked()};
    }

    void show_progress(const QString& text) {
        message_->setText(text);
        session().prompter().progress(text, 0, 0);
    }

    void proceed() {
        const CarryOptions chosen = options();
        if (mode_ == CarryMode::Again && !chosen.any()) {
            session().prompter().notice("Nothing Done ! ");
            dismiss();
            return;
        }
        if (mode_ == CarryMode::Again && session().context().inf.backcode == 0) {
            session().prompter().stop("No Back year ref. Found");
            dismiss();
            return;
        }
        for (QAbstractButton* control : findChildren<QAbstractButton*>())
            control->hide();
        message_->show();

        Session& session = this->session();
        YearRun run{session.connections().server(),
                    session.settings().sql_main_dataname(),
                    session.ccode(),
                    session.side(),
                    session.settings().row().server,
                    Progress([this](const QString& step, qint64, qint64) { show_progress(step); })};
        run.transfer_base = session.settings().row().trnf_dir;
        run.warn_of_false_accounts = [&session](const Year& year) {
            posting::warn_of_false_accounts(year, posting::Scope::whole(year), session.prompter());
        };
        run.free_goods_left = goods_ledger::free_goods_left;
        CarryResult result;
        const bool done = guarded(session.prompter(), [&] {
            result = mode_ == CarryMode::NewYear ? create_next_year(run, chosen) : carry_again(run, chosen);
        });
        session.prompter().clear_notice();
        if (done) {
            session.prompter().notice("DONE");
            if (!result.left_out.isEmpty())
                session.prompter().message("Not carried:\n" + result.left_out.join('\n'), Icon::information);
            // A new year that will not open leaves the year that was open in use.
            if (mode_ == CarryMode::NewYear && !session.hooks.sel_data(result.ccode))
                session.hooks.sel_data(run.ccode);
        }
        dismiss();
    }

    CarryMode mode_;
    ui::CheckField* challans_ = new ui::CheckField("chkCaryChal", "Carry Challan");
    ui::CheckField* items_ = new ui::CheckField("ChkCaryItem", "Carry Products", true);
    ui::CheckField* balances_ = new ui::CheckField("chkCaryBal", "With  Balance");
    ui::CheckField* sale_notes_ = new ui::CheckField("chkCaryPslCN", "Carry Pending Sale CN");
    ui::CheckField* purchase_returns_ = new ui::CheckField("chkCaryPprCN", "Carry Pending Purchase Ret. CN");
    ui::CheckField* heads_ = new ui::CheckField("ChkCaryAcHead", "Carry Account Head", true);
    ui::CheckField* stock_ = new ui::CheckField("chkCaryStk", "With Stock", true);
    ui::CheckField* supplier_notes_ = new ui::CheckField("ChkCarySupCn", "Carry Pending Supplier C.N.");
    ui::CheckField* breakage_returns_ =
        new ui::CheckField("chkCary_C_BrkExp", "Carry Pending Brk./Exp. To Company");
    ui::CheckField* batch_list_ = new ui::CheckField("ChkCaryBatchList", "Carry Batch List");
    QLabel* message_ = new QLabel("Nothing Done");
};

void open_cary_data(const dispatch::Opening& opening) {
    const QString argument =
        opening.arguments.empty() ? QString() : opening.arguments.front().text().trimmed();
    const CarryMode mode = argument.toUpper() == "D" ? CarryMode::Again : CarryMode::NewYear;
    CarryWindow window(opening.session, mode);
    window.warn_of_next_year();
    window.exec();
}

} // namespace

void add_carry_screens(dispatch::Screens& screens) { screens.add("frmcarydata", open_cary_data); }

} // namespace admin
