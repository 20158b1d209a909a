#include "billprint/format/format.h"
#include "framework/tick_list.h"
#include "masters/bill_series/bill_series.h"
#include "masters/bill_series/ui/screens.h"
#include "masters/common/ui/small_master.h"
#include "session/session.h"
#include "session/year.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <algorithm>

namespace masters {
namespace {

constexpr int format_chars = 25;
constexpr int counter_digits = 9;
constexpr int summary_lines = 8;

/// A line of the list of chosen companies.
struct ChosenLine {
    QString text;
};

/// A count in two places, as the list of chosen companies numbers them; more than two digits do not fit.
QString in_two_places(int count) { return count > 99 ? "**" : QString::number(count).rightJustified(2, ' '); }

ui::NumberField* new_counter(const QString& name) {
    return new ui::NumberField(name, {.digits = counter_digits, .places = 0});
}

class BillSeriesWindow : public SmallMaster {
public:
    BillSeriesWindow(const dispatch::Opening& opening, SeriesList list)
        : SmallMaster(opening, bill_series_master,
                      {.noun = "Series",
                       .count_word = " Series",
                       .input_name = "Input Bill Series Name",
                       .name_is_empty = "Name is Empty..."}),
          list_(list) {
        name_ = add_name("Series Name :", 4);
        add_field("For Company :", with_summary());
        add_field("Bill No.(T)", bill_no_t_);
        add_field("Bill No.(R)", bill_no_r_);
        add_field("Bill No.(TF)", bill_no_tf_);
        tax_format_ = add_field("Tax Inv.Format :", new_format_box("TxtTaxFormat"));
        rtl_format_ = add_field("Rtl Inv.Format :", new_format_box("TxtRtlFormat"));
        tf_format_ = add_field("Tax Free Format :", new_format_box("TxtTfFormat"));
        mrp_format_ = add_field("Mrp Inv.Format :", new_format_box("TxtMrpFormat"));
        if (session().year().settings.oth.gst_mode == 'Y')
            mrp_format_->hide();

        read_choices();
        companies_->grid().set_lines_wanted(8);
        // The tile is for the list of companies, and the key acts nowhere else.
        ui::HotKey* tick_key = entry().add_hot_key(Qt::Key_F12, "(de)Select", [this] {
            if (!companies_->isAncestorOf(QApplication::focusWidget()))
                return;
            companies_->toggle_current();
            companies_->box()->restart();
        });
        tick_key->setFocusPolicy(Qt::NoFocus);
        tick_key->hide();
        connect(qApp, &QApplication::focusChanged, tick_key, [this, tick_key](QWidget*, QWidget* now) {
            tick_key->setVisible(now && companies_->isAncestorOf(now));
        });
        // Enter chooses the company found, and never takes a choice back.
        companies_->box()->on_accept([this] {
            if (searched_ && companies_->grid().current())
                set_tick(*companies_->grid().current(), true);
            chain().move({ui::Leave::Enter});
        });
        chain().on_enter(companies_, [this] { searched_ = false; });
        companies_->box()->installEventFilter(this);
        // Left by the mouse, the box keeps the list as it was.
        chain().on_leave(companies_, [this](ui::Leave leave) {
            if (leave.confirmed())
                show_chosen();
        });
        start();
    }

protected:
    /// Until a letter or Backspace searches the companies, Up and Down leave their box as any other.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != companies_->box() || event->type() != QEvent::KeyPress)
            return SmallMaster::eventFilter(watched, event);
        const auto& press = *static_cast<QKeyEvent*>(event);
        const bool typed = !press.text().isEmpty() && press.text().front().isPrint() &&
                           !(press.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typed || press.key() == Qt::Key_Backspace) {
            searched_ = true;
        } else if (!searched_ && (press.key() == Qt::Key_Down || press.key() == Qt::Key_Up)) {
            chain().move({press.key() == Qt::Key_Down ? ui::Leave::Down : ui::Leave::Up});
            return true;
        }
        return SmallMaster::eventFilter(watched, event);
    }

private:
    static ui::Picker* new_format_box(const QString& name) {
        // A letter that begins no name is dropped without a word.
        auto* box = new_picker(name, format_chars, 0, ui::Unmatched::Dropped);
        box->setToolTip("Leave it empty for no format of its own");
        return box;
    }

    /// The companies' box and list, with the list of the chosen ones beside them.
    QWidget* with_summary() {
        auto* both = new QWidget;
        auto* beside = new QHBoxLayout(both);
        beside->setContentsMargins({});
        auto* summary_column = new QVBoxLayout;
        summary_column->setContentsMargins(0, companies_->box()->sizeHint().height() + 2, 0, 0);
        summary_column->addWidget(summary_);
        summary_column->addStretch();
        beside->addWidget(companies_, 1);
        beside->addLayout(summary_column);
        summary_->look_like_list();
        summary_->setFocusPolicy(Qt::NoFocus);
        // Its room is kept while nothing is chosen, so that the window keeps its size.
        QSizePolicy keeps_room(QSizePolicy::Preferred, QSizePolicy::Fixed);
        keeps_room.setRetainSizeWhenHidden(true);
        summary_->setSizePolicy(keeps_room);
        summary_->hide();
        return both;
    }

    /// Numbers the chosen companies in the list beside the box, shown while any is chosen; gives their count.
    int list_chosen() {
        std::vector<ChosenLine> lines;
        for (const ui::TickRow& row : companies_->grid().rows())
            if (row.ticked)
                lines.push_back({in_two_places(static_cast<int>(lines.size()) + 1) + ". " + row.name});
        const int chosen = static_cast<int>(lines.size());
        summary_->set_rows(std::move(lines));
        // The list only shows what is chosen: no line of it is picked.
        summary_->clear_current();
        summary_->set_lines_wanted(std::clamp(chosen, 1, summary_lines));
        summary_->setVisible(chosen > 0);
        return chosen;
    }

    /// Left by Enter or Tab, the box gives the count of the chosen companies, which the list beside it names.
    void show_chosen() {
        if (const int chosen = list_chosen(); chosen > 0)
            companies_->box()->setText(in_two_places(chosen) + " Selected");
    }

    void read_choices() {
        std::vector<ui::PickRow> formats;
        int code = 0;
        for (const QString& name : billprint::format::stored_format_names(db()))
            formats.push_back({++code, name});
        for (ui::Picker* box : format_boxes())
            box->set_rows(formats);

        std::vector<ui::TickRow> choices;
        for (const ListedRecord& choice : series_choices(db(), list_))
            choices.push_back({choice.code, choice.name});
        companies_->set_rows(std::move(choices));
    }

    std::array<ui::Picker*, 4> format_boxes() const {
        return {tax_format_, rtl_format_, tf_format_, mrp_format_};
    }

    void set_tick(ui::TickRow& row, bool ticked) {
        row.ticked = ticked;
        companies_->grid().refresh();
    }

    void clear_all() override {
        name_->clear();
        companies_->box()->restart();
        for (ui::TickRow& row : companies_->grid().rows())
            row.ticked = false;
        companies_->grid().refresh();
        for (ui::NumberField* counter : {bill_no_t_, bill_no_r_, bill_no_tf_})
            counter->set_value(Decimal());
        for (ui::Picker* box : format_boxes())
            box->set_value({});
        // The list beside the companies never names those of another entry.
        list_chosen();
    }

    void load(int code) override {
        const SeriesRecord series = read_series(db(), code);
        clear_all();
        name_->set_value(series.ser_name);
        bill_no_t_->set_value(Decimal(series.bill_no1));
        bill_no_r_->set_value(Decimal(series.bill_no2));
        bill_no_tf_->set_value(Decimal(series.bill_no4));
        // A name that no format bears any longer stays until the box is visited.
        tax_format_->set_value(series.tax_format.trimmed());
        rtl_format_->set_value(series.rtl_format.trimmed());
        tf_format_->set_value(series.tf_format.trimmed());
        mrp_format_->set_value(series.mrp_format.trimmed());

        auto& rows = companies_->grid().rows();
        for (const int listed :
             listed_codes(list_ == SeriesList::companies ? series.item_code : series.sec_grp)) {
            const auto found = std::ranges::find(rows, listed, &ui::TickRow::code);
            if (found == rows.end())
                continue;
            found->ticked = true;
            companies_->grid().select([&](const ui::TickRow& row) { return &row == &*found; });
            companies_->box()->show_current();
        }
        companies_->grid().refresh();
        list_chosen();
    }

    void save(int code) override {
        std::vector<int> chosen;
        for (const ui::TickRow& row : companies_->grid().rows())
            if (row.ticked)
                chosen.push_back(row.code);
        save_series(db(), transfer(),
                    {.ser_code = code,
                     .ser_name = name_->value(),
                     .bill_no1 = bill_no_t_->whole(),
                     .bill_no2 = bill_no_r_->whole(),
                     .bill_no4 = bill_no_tf_->whole(),
                     .tax_format = tax_format_->value(),
                     .rtl_format = rtl_format_->value(),
                     .tf_format = tf_format_->value(),
                     .mrp_format = mrp_format_->value(),
                     .chosen = std::move(chosen)},
                    list_);
    }

    const SeriesList list_;
    bool searched_ = false; ///< the companies have been searched since their box got the focus
    ui::TextField* name_;
    ui::TickList* companies_ = new ui::TickList(
        "Comp", {.name_chars = 30, .search = {.length = 30, .wrap = true}, .tick_on_leave = true});
    ui::Grid<ChosenLine>* summary_ =
        new ui::Grid<ChosenLine>("LstSelComp", {{"", &ChosenLine::text, ui::Chars{34}}});
    ui::NumberField* bill_no_t_ = new_counter("TxtBill_no_T");
    ui::NumberField* bill_no_r_ = new_counter("TxtBill_no_R");
    ui::NumberField* bill_no_tf_ = new_counter("TxtBill_no_TF");
    ui::Picker* tax_format_;
    ui::Picker* rtl_format_;
    ui::Picker* tf_format_;
    ui::Picker* mrp_format_;
};

} // namespace

void open_bill_series_master(const dispatch::Opening& opening) {
    const SeriesList list =
        opening.argument(0).is_empty() ? SeriesList::companies : SeriesList::second_groups;
    ui::show_window(std::make_unique<BillSeriesWindow>(opening, list));
}

void add_bill_series_screens(dispatch::Screens& screens) {
    screens.add("FRMBILL_SER_ENT", open_bill_series_master);
}

} // namespace masters
