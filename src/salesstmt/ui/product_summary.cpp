/*
 * Lists one product summary of a statement in a single grid, with headings and totals as styled
 * rows, and switches to the MRP-wise summary and back. `open` takes the statement and kind, and
 * `show_kind` then sets the columns, rows, total and headings; the F7 key goes through `show_kind`
 * too. `kind_` and the grid's rows are what printing and export read, so both give the summary on
 * screen. The text of the F7 tile also serves as the record of which of the two summaries is
 * shown.
 */
#include "salesstmt/ui/product_summary.h"

#include <utility>

#include "framework/grid.h"
#include "framework/hot_keys.h"
#include "framework/output/export_chooser.h"
#include "framework/theme.h"
#include "framework/window.h"
#include "salesstmt/ui/statement_print.h"
#include "salesstmt/ui/view_parts.h"

namespace salesstmt {
namespace {

constexpr Picture total_picture{"99,99,99,999.99"};

/// `frmProdSumm`: one product summary of the statement, with the MRP-wise summary a key away.
class ProductSummaryForm : public ui::Form {
public:
    explicit ProductSummaryForm(ui::Window& window)
        : Form(window.session(),
               {"frmProdSumm", "Product Summary", ui::Look::StockStatement, ui::Extent::Full}),
          window_(window) {
        add(grid_, 1);
        // An even pitch, so that the bill numbers of the bill-line kind stand under one another.
        QFont even = ui::theme().text_font();
        even.setFamily("Courier New");
        // Where the named family is not installed, the hint makes Qt look for another font of even
        // pitch.
        even.setStyleHint(QFont::Monospace);
        grid_->setFont(even);
        grid_->style_rows([](const SummaryRow& row) {
            ui::RowStyle style;
            if (row.is_heading())
                style.kind = ui::RowStyle::GroupHeading;
            else if (row.is_total())
                style.kind = ui::RowStyle::GroupTotal;
            return style;
        });
        add_print_key([this] { print(ui::Purpose::Print); });
        mrp_tile_ = add_hot_key(Qt::Key_F7, "MRP Wise", [this] { toggle_mrp(); });
        add_to_foot(total_);
        add_button(ui::cmdsend, [this] { print(ui::Purpose::Mail); });
        add_button(ui::cmdexcel, [this] { export_summary(); });
        add_button(ui::cmdback, [this] { dismiss(); });
    }

    /// Opens on a kind, the F7 tile reading "MRP Wise".
    void open(std::shared_ptr<const Statement> statement, SummaryKind kind) {
        // The rows shown point into their statement, which must last until they are replaced.
        const auto previous = std::exchange(statement_, std::move(statement));
        // F7 overwrites this on the way to the MRP-wise summary, but setting it here keeps no kind
        // from an earlier opening. The tile's text has to be reset as well, since `toggle_mrp`
        // decides by it.
        returning_to_ = kind;
        mrp_tile_->set_description("MRP Wise");
        show_kind(kind);
    }

private:
    void show_kind(SummaryKind kind) {
        // Comes first because `columns` reads the member, not the parameter. Further down the rows
        // must be set before the total, which is added up from the grid.
        kind_ = kind;
        const YearSettings& company = session().context();
        total_->set_caption(total_caption(statement_->mode(), company));
        grid_->set_columns(columns(company));
        grid_->set_rows(product_summary(session().year().db, *statement_, kind));
        total_->set_total(total_picture.trimmed(summary_total(kind, grid_->rows())));
        show_headings(band(), summary_title(kind, statement_->mode(), company),
                      {{"Period : ", view_period_text(statement_->criteria)}});
        grid_->setFocus();
    }

    // The columns depend on both the kind and the company's settings. With product codes and pack
    // sizes switched on, `PartyProductMrp` has seven: code, text, pack size, MRP, city, quantity
    // and value. With both off, `CityProduct` has three: text, quantity and value.
    ui::Columns<SummaryRow> columns(const YearSettings& company) const {
        const QString heading = kind_ == SummaryKind::CompanyProductParty ? "Company / Product / Party"
                                : kind_ == SummaryKind::PartyProduct      ? "Company / Party / Product"
                                : kind_ == SummaryKind::CityProduct       ? "City / Product"
                                                                          : "Party / Product ";
        ui::Columns<SummaryRow> columns;
        // A code length of zero or less gives a width of 8 characters.
        if (company.ask.ask_prd_cd == 'Y')
            columns.push_back({"Prod.Code", &SummaryRow::prod_code,
                               ui::Chars{company.ask.prd_cd_len > 0 ? company.ask.prd_cd_len : 8}});
        columns.push_back(
            {heading, &SummaryRow::text, ui::Chars{kind_ == SummaryKind::PartyProductMrp ? 40 : 50}});
        if (company.ask.ask_prod_pack == 'Y')
            columns.push_back({"PACK SIZE", &SummaryRow::packsize, ui::Chars{10}});
        if (kind_ == SummaryKind::PartyProductMrp)
            columns.push_back(
                {"MRP", &SummaryRow::mrp, ui::Chars{10}, Picture{"999999.99"}, ui::BlankWhenZero});
        if (kind_ != SummaryKind::PartyProduct && kind_ != SummaryKind::CityProduct)
            columns.push_back({"CITY NAME", &SummaryRow::city_name, ui::Chars{20}});
        columns.push_back(
            {"Quantity", &SummaryRow::qnt, ui::Chars{10}, Picture{"9999999.99"}, ui::BlankWhenZero});
        columns.push_back({"Total Value", &SummaryRow::tot_value, ui::Chars{12}, Picture{"99,99,999.99"},
                           ui::BlankWhenZero});
        return columns;
    }

    /// F7: the MRP-wise summary, and again the summary that was shown before it.
    void toggle_mrp() {
        // Reads the state from the tile. Opened on `PartyProduct`, the tile says "MRP Wise": the
        // first F7 remembers that kind, changes the text to "Summary" and shows the MRP rows; the
        // second finds no "MRP" in the text and shows `PartyProduct` again. A new wording must
        // keep "MRP" in the one text and out of the other.
        if (mrp_tile_->description().contains("MRP", Qt::CaseInsensitive)) {
            returning_to_ = kind_;
            mrp_tile_->set_description("Summary");
            show_kind(SummaryKind::PartyProductMrp);
        } else {
            mrp_tile_->set_description("MRP Wise");
            show_kind(returning_to_);
        }
    }

    // Takes the rows and the title from the screen, so nothing is fetched again for printing or
    // mail.
    PrintableView printable() const {
        return printable_summary(*statement_, kind_, grid_->rows(), band().title());
    }

    void print(ui::Purpose purpose) { print_statement(*this, printable(), purpose); }

    void export_summary() {
        // Passes two ways out: one builds a sheet from the rows in the grid once the period is
        // known, the other sends a print purpose through `print`, as the print key does.
        export_view(
            *this, *statement_,
            [this](const SheetPeriod& period) {
                return summary_sheet(*statement_, session().context(), period, grid_->rows(),
                                     statement_->criteria.salesmen.box_text);
            },
            [this](ui::Purpose purpose) { print(purpose); });
    }

    ui::Window& window_;
    // Held for as long as the grid shows rows, since those point into it.
    std::shared_ptr<const Statement> statement_;
    SummaryKind kind_ = SummaryKind::PartyProductBill;
    SummaryKind returning_to_ = SummaryKind::PartyProductBill;
    ui::HotKey* mrp_tile_ = nullptr;
    TotalLine* total_ = new TotalLine("Total");
    ui::Grid<SummaryRow>* grid_ = new ui::Grid<SummaryRow>("grdProdSumm", {});
};

} // namespace

void open_product_summary(ui::Window& window, std::shared_ptr<const Statement> statement, SummaryKind kind) {
    // The name must match the one given to `Form` in the constructor for the existing form to be
    // found and used again.
    auto* form = window.findChild<ProductSummaryForm*>("frmProdSumm");
    if (!form)
        form = window.adopt(new ProductSummaryForm(window));
    form->open(std::move(statement), kind);
    window.show_form(form);
}

} // namespace salesstmt
