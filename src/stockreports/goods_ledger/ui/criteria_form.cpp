/*
 * Shows the list from which a report is run, beside the options of the run, and hands the choice
 * on as a Request. kind_ says which list is in the grid: the constructor picks it from the report
 * type, F6, Back and Enter on a company change it, and form_1_arrangement then reloads the grid
 * and fits the headings, buttons and search column to it. go_on reads the highlighted row and the
 * option fields, builds the Request and calls the Continue callback; the form runs no report
 * itself. Export and print take the rows that the grid shows at that moment.
 */
#include "stockreports/goods_ledger/ui/criteria_form.h"

#include "core/text.h"
#include "framework/branch_field.h"
#include "framework/output/delivery.h"
#include "framework/output/output_dialog.h"
#include "framework/search_box.h"
#include "platform/listing.h"
#include "session/session.h"
#include "stock/statement/chosen_items.h"
#include "stockreports/goods_ledger/output.h"

#include <QBoxLayout>

namespace goods_ledger {

using namespace ui;

namespace {

constexpr Picture stock_picture{"99999.99"};

// True for the company free ledger as well, although that one opens on the list of companies, so
// code that means a plain product report tests for that type separately.
bool lists_products(ReportType type) {
    return type != ReportType::PartySalePurchase && type != ReportType::PrescriptionRegister &&
           type != ReportType::CategoryReport;
}

} // namespace

CriteriaForm::CriteriaForm(Session& session, ReportType type, Continue run)
    : Form(session, {.name = "frmCriteria",
                     .title = window_title(type),
                     .look = Look::StockStatement,
                     .extent = Extent::Full}),
      type_(type), run_(std::move(run)) {
    // The grid comes first because the search box is built on it. The layouts give these widgets a
    // Qt parent, which deletes them, so the pointers kept here own nothing.
    grid_ = new Grid<ListRow>("grdProduct", {});
    grid_->look_like_list();
    box_ = new SearchBox("txtProduct", grid_, 0, {.length = 30, .wrap = true});
    heading_ = new HeaderLabel("");
    count_ = new QLabel;
    count_->setObjectName("lblCount");

    auto* sides = new QHBoxLayout;
    body().addLayout(sides, 1);
    auto* left = new QVBoxLayout;
    sides->addLayout(left, 1);
    left->addWidget(box_);
    left->addWidget(heading_);
    left->addWidget(grid_, 1);
    auto* options = new QVBoxLayout;
    sides->addLayout(options);
    options->addWidget(add_options());
    options->addStretch();

    // The tiles and buttons must exist before form_1_arrangement runs at the end of the
    // constructor, since it hides, shows and renames them.
    add_tiles();
    excel_ = add_button(cmdexcel, [this] { export_list(); });
    ok_ = add_button({"cmdContinue", "OK", "next", "Show Report", true}, [this] { go_on(); });
    back_ = add_button(cmdback, [this] { switch_list(); });
    add_button(cmdexit, [this] { dismiss(); });
    bind(QKeySequence("Ctrl+Return"), [this] { go_on(); });
    // Activating a line goes straight to go_on, on a company list too, whereas Enter in the box
    // and a double click may open the company instead.
    grid_->on_activate([this](const ListRow&) { go_on(); });
    // On the company list Enter in the box opens the company's products; where Ok is offered it runs.
    const auto enter_in_box = [this] {
        // isHidden tells whether Ok itself was hidden; isVisible would also be false whenever the
        // whole form is off the screen.
        if (kind_ == ListKind::Companies && ok_->isHidden())
            open_company();
        else
            go_on();
    };
    box_->on_accept(enter_in_box);
    connect(grid_, &GridView::double_clicked, this, guard(enter_in_box));

    const bool for_text = type == ReportType::PrescriptionRegister || type == ReportType::CategoryReport;
    box_->setHidden(for_text);
    excel_->setHidden(!lists_products(type) && type != ReportType::CompanyFreeLedger);
    // The type settles the first list only, and kind_ must be set before the call below, which
    // loads the grid by it.
    kind_ = type == ReportType::PartySalePurchase   ? ListKind::Parties
            : for_text                              ? ListKind::Categories
            : type == ReportType::CompanyFreeLedger ? ListKind::Companies
                                                    : ListKind::Products;
    form_1_arrangement();
}

FieldRows* CriteriaForm::add_options() {
    const YearSettings& settings = session().context();
    auto* rows = new FieldRows;
    rows->setObjectName("options");
    unit_ = rows->add(
        "Qnty On :",
        new EnumField<QuantityOn>("cboQntOn", {{"Primary Unit", QuantityOn::Primary},
                                               {"Secondary Unit (Calculated)", QuantityOn::Secondary},
                                               {"Fixed on Secondary Unit", QuantityOn::FixedSecondary}}));
    if (settings.ac.ask_third_unit == 'Y')
        unit_->addItem("Third Unit (Calculated)", static_cast<int>(QuantityOn::Third));
    unit_->setHidden(settings.ask.ask_sec_unit != 'Y');
    decimals_ = rows->add("Decimal :", new NumberField("spnStkDeci", {.digits = 1, .places = 0}));
    decimals_->setToolTip("Number of Decimal Places in Stock Quantity");
    // The field takes one digit, and the stored setting is brought into the range 0 to 6: a stored
    // 9 proposes 6, and a negative one proposes 0.
    decimals_->set_value(std::clamp(settings.inf.stk_deci, 0, 6));
    date_type_ =
        rows->add("Report on :", new ChoiceField("CboDateType", {{"Rcv. Date", 1}, {"Inv. Date", 2}}));
    sale_purchase_ =
        rows->add("", new EnumField<SalePurchase>("CboSalePurchase",
                                                  {{"With Sale & Purchase", SalePurchase::Both},
                                                   {"With Sale Only", SalePurchase::SaleOnly},
                                                   {"With Purchase Only", SalePurchase::PurchaseOnly}}));
    // This is preset for each report type, though the field shows only for the prescription
    // register and the category report. request_for sends the choice along whether the field is
    // hidden or not.
    sale_purchase_->choose(SalePurchase::SaleOnly);
    with_breakage_ = rows->add("", new CheckField("chkWithBreakage", "With Breakage"));
    branch_ = rows->add("Branch :", new BranchField(session()));
    branch_->setHidden(settings.ac.ask_branch != 'Y');

    const bool by_category = type_ == ReportType::PrescriptionRegister || type_ == ReportType::CategoryReport;
    date_type_->setHidden(by_category);
    sale_purchase_->setHidden(!by_category);
    with_breakage_->setHidden(type_ != ReportType::GoodsLedger);
    return rows;
}

void CriteriaForm::add_tiles() {
    list_tile_ = add_hot_key(Qt::Key_F6, "Company List", [this] { switch_list(); });
    order_tile_ = add_hot_key(Qt::Key_F3, "Comp.Wise", [this] { switch_order(); });
    print_tile_ = add_print_key([this] { print_list(); });
    const bool products = lists_products(type_);
    list_tile_->setHidden(!products || type_ == ReportType::CompanyFreeLedger);
    order_tile_->setHidden(!products || type_ == ReportType::CompanyFreeLedger);
    print_tile_->setHidden(!products);
    hot_keys().add(count_);
    // Their keys work though the tiles are hidden: on the free ledger of a company F6 turns to the products,
    // and on a category list they only change the tiles' captions.
    if (type_ != ReportType::PartySalePurchase && list_tile_->isHidden()) {
        bind(Qt::Key_F6, [this] { switch_list(); });
        bind(Qt::Key_F3, [this] { switch_order(); });
    }
}

// Other methods rely on these positions. With codes in use the code is column 0 and the name
// column 1, otherwise the name is column 0. The company and the stock must stay the last two
// columns, because switch_order finds the company by counting back from the end.
Columns<ListRow> CriteriaForm::columns() const {
    const YearSettings& settings = session().context();
    // A stored width of 0 gives way to the fallback: with prod_len 0 the name is 25 characters
    // wide, with prod_len 40 it is 40.
    const auto chars = [](int stored, int otherwise) { return Chars{stored == 0 ? otherwise : stored}; };
    switch (kind_) {
    case ListKind::Categories: return {{"", &ListRow::item_name, Chars{25}}};
    case ListKind::Companies:
        return {{"", &ListRow::item_name, Chars{30}}, {"", &ListRow::packsize, Chars{8}}};
    case ListKind::Parties:
        return {{"", &ListRow::item_name, Chars{35}}, {"", &ListRow::city_name, Chars{40}}};
    default: break;
    }
    Columns<ListRow> list;
    if (searches_by_code(settings))
        list.push_back({"", &ListRow::prod_code, chars(settings.ask.prd_cd_len, 20)});
    list.push_back({"", &ListRow::item_name, chars(settings.inf.prod_len, 25)});
    if (settings.ask.ask_prod_pack == 'Y')
        list.push_back({"", &ListRow::packsize, chars(settings.inf.pack_len, 10)});
    list.push_back({"", &ListRow::comp_name, Chars{25}});
    list.push_back({"", [](const ListRow& row) { return row.stock_qnt.round(2); }, Chars{9}, stock_picture,
                    BlankWhenZero});
    return list;
}

// A change of list ends here. The caller sets kind_ first, and the rows, columns, captions and
// buttons follow from it. The by-company flag is cleared on each reload, together with the caption
// of its tile.
void CriteriaForm::form_1_arrangement() {
    db::Connection& db = session().db();
    std::optional<int> company;
    QString heading;
    switch (kind_) {
    case ListKind::Categories:
        grid_->set_rows(category_list(db));
        heading = "List of Product Category";
        break;
    case ListKind::Companies:
        grid_->set_rows(company_list(db));
        heading = "List of Companies";
        break;
    case ListKind::Parties:
        grid_->set_rows(party_list(db));
        heading = "List of Party";
        break;
    case ListKind::CompanyProducts: {
        // The grid still holds the companies at this point, and the highlighted one gives the code
        // and the heading. Both are read before set_rows replaces the rows that the pointer looks
        // into. With nothing highlighted the code would be 0, a case that open_company turns away
        // beforehand.
        const ListRow* chosen = grid_->current();
        company = chosen ? chosen->item_code : 0;
        heading = "List of " + (chosen ? chosen->packsize.trimmed() : QString());
        grid_->set_columns(columns());
        grid_->set_rows(product_list(session(), type_, company));
        break;
    }
    case ListKind::Products:
        grid_->set_rows(product_list(session(), type_));
        heading = "List of Products";
        break;
    }
    grid_->set_columns(columns());
    by_company_ = false;
    order_tile_->set_description("Comp.Wise");
    const bool products = kind_ == ListKind::Products || kind_ == ListKind::CompanyProducts;
    const bool by_code = products && kind_ == ListKind::Products && searches_by_code(session().context());
    // The full product list searches by code where codes are in use. The products of one company
    // are searched by name, which is column 1 when the code stands before it. In the remaining
    // cases the box searches column 0.
    box_->set_column(by_code || !products ? 0 : (searches_by_code(session().context()) ? 1 : 0));
    heading_->setText(heading);
    list_tile_->set_description(kind_ == ListKind::Products ? "Company List" : "Item List");
    order_tile_->setHidden(kind_ != ListKind::Products || !lists_products(type_) ||
                           type_ == ReportType::CompanyFreeLedger);
    const bool company_list = kind_ == ListKind::Companies;
    // On the company list Ok is offered for the company free ledger alone. For the other reports
    // that list leads on to the products of a company, and Back returns to the full product list.
    ok_->setHidden(company_list && type_ != ReportType::CompanyFreeLedger);
    back_->setHidden(!company_list || type_ == ReportType::CompanyFreeLedger);
    count_->setText(QString::number(grid_->line_count()) + " Records");
    box_->restart();
    if (box_->isVisible())
        box_->setFocus();
    else
        grid_->setFocus();
}

// F6 and Back both come here. The companies, and the products of one company, give way to the full
// product list, and that one to the companies. A category list has nothing to switch to, so only
// the tile's caption flips and no rows are loaded.
void CriteriaForm::switch_list() {
    if (kind_ == ListKind::Categories) {
        const bool to_items = list_tile_->description().contains("Company");
        list_tile_->set_description(to_items ? "Item List" : "Company List");
        return;
    }
    if (kind_ == ListKind::Parties)
        return;
    kind_ = kind_ == ListKind::Products ? ListKind::Companies : ListKind::Products;
    form_1_arrangement();
}

// Only kind_ changes before the reload, since form_1_arrangement takes the company from the line
// that is still highlighted.
void CriteriaForm::open_company() {
    if (!grid_->current())
        return;
    kind_ = ListKind::CompanyProducts;
    form_1_arrangement();
}

// Re-sorts the full product list in place, without reading it again. On another list the key flips
// the caption and leaves the rows and by_company_ alone.
void CriteriaForm::switch_order() {
    if (kind_ != ListKind::Products) {
        const bool to_items = order_tile_->description() == "Comp.Wise";
        order_tile_->set_description(to_items ? "Item Wise" : "Comp.Wise");
        return;
    }
    by_company_ = !by_company_;
    order_tile_->set_description(by_company_ ? "Item Wise" : "Comp.Wise");
    const int name_column = searches_by_code(session().context()) ? 1 : 0;
    // Counted from the end because the code and pack columns come and go. With both shown there
    // are five columns and the company is column 3; with neither there are three and it is column
    // 1.
    const int company_column = grid_->column_count() - 2;
    grid_->sort_by(by_company_ ? std::optional(SortOrder{company_column})
                               : std::optional(SortOrder{name_column}));
    box_->setFocus();
}

// GoodsLedgerWindow calls this and then go_on, so the line highlighted here is the one that is
// run, even though this form has not been shown.
bool CriteriaForm::select_code(int code) {
    return grid_->select([code](const ListRow& row) { return row.item_code == code; });
}

Request CriteriaForm::request_for(const ListRow& row) const {
    // A unit or branch field that the settings hide is not read: the unit is then Primary and the
    // branch 0. The test is isHidden rather than isVisible because a window opened on a code
    // builds its request before this form is ever on screen.
    Request request{.type = type_,
                    .code = row.item_code,
                    .unit = unit_->isHidden() ? QuantityOn::Primary : unit_->chosen(),
                    .by_invoice_date = date_type_->code() == 2,
                    .br_code = branch_->isHidden() ? 0 : branch_->code(),
                    .with_breakage = with_breakage_->isChecked(),
                    .sale_purchase = sale_purchase_->chosen()};
    // A company run on a product report stands for a group, and its item list is prepared here
    // from the company's code and name. Hiding Ok on the company list does not keep such rows
    // away, since Ctrl+Return and activating a line call go_on directly.
    if (row.is_company() && lists_products(type_)) {
        request.group = true;
        request.items = stock::prepare_item_list(session().db(), {{row.item_code, row.item_name, true}});
    }
    return request;
}

void CriteriaForm::go_on() {
    const ListRow* row = grid_->current();
    // With nothing highlighted, a product or company list still runs, on an empty ListRow, and the
    // receiver decides what to show. A category or party list does nothing.
    if (!row) {
        if (kind_ == ListKind::Categories || kind_ == ListKind::Parties)
            return;
        run_(request_for(ListRow{}), ListRow{}, decimals_->whole());
        return;
    }
    // The row belongs to the grid. The callback gets a copy, which stays good even if the grid's
    // rows change during the run.
    const ListRow chosen = *row;
    run_(request_for(chosen), chosen, decimals_->whole());
}

void CriteriaForm::export_list() {
    platform::Workbook book;
    const bool products = kind_ != ListKind::Companies;
    // The rows are those the grid shows now, and by_company_ is passed on so that the sheet can
    // follow the order chosen with F3.
    const std::vector<ListRow> rows =
        in_sheet_order(grid_->shown_rows(), kind_ == ListKind::Products, by_company_);
    if (kind_ == ListKind::Products) {
        const YearSettings& settings = session().context();
        const QString code_head =
            settings.ask.prd_cd_name.trimmed().isEmpty() ? "Code" : settings.ask.prd_cd_name.trimmed();
        book.title = "List of Products";
        // The serial number is the row's position in `rows`, worked out from its address: the
        // element at data() + 2 gets 3. It holds only for references to elements of this very
        // vector, so the rows must not be copied or moved before fill has run.
        std::vector<platform::SheetField<ListRow>> fields{
            {"S/N", [&rows](const ListRow& row) { return static_cast<int>(&row - rows.data()) + 1; },
             platform::count_format},
            {"Name of The Product", [](const ListRow& row) { return row.item_name; }}};
        if (settings.ask.ask_prd_cd == 'Y')
            fields.push_back({code_head, [](const ListRow& row) { return row.prod_code; }});
        if (settings.ask.ask_prod_pack == 'Y')
            fields.push_back({"Pack Size", [](const ListRow& row) { return row.packsize; }});
        fields.push_back({"Company", [](const ListRow& row) { return row.comp_name; }});
        book.fill<ListRow>(rows, fields);
    } else {
        const ListRow* current = grid_->current();
        book.title = products ? "List of Products of " + (current ? current->comp_name.trimmed() : QString())
                              : "List of Companies";
        // The sheet sets the list in two blocks side by side, and the right one takes the odd row.
        // Five rows give half 2 and right 3: the left block holds 1 and 2, the right block 3, 4
        // and 5. An empty list gives no lines at all.
        const qsizetype half = static_cast<qsizetype>(rows.size() / 2);
        const QString name_head = products ? "Name of The Products" : "Name of The Company";
        const QString code_head = products ? "Pack Size" : "Code";
        book.columns = {{"S/N", platform::count_format}, {name_head}, {code_head},
                        {"S/N", platform::count_format}, {name_head}, {code_head}};
        const qsizetype right = static_cast<qsizetype>(rows.size()) - half;
        for (qsizetype line = 0; line < right; ++line) {
            auto& cells = book.rows.emplace_back().cells;
            if (line < half) {
                const ListRow& row = rows[static_cast<std::size_t>(line)];
                cells = {static_cast<int>(line + 1), row.item_name, row.packsize};
            } else {
                // The blanks keep the right block in columns four to six when the left block has
                // run out, as on the third line of five rows.
                cells = {std::monostate{}, std::monostate{}, std::monostate{}};
            }
            const ListRow& row = rows[static_cast<std::size_t>(half + line)];
            cells.insert(cells.end(), {static_cast<int>(half + line + 1), row.item_name, row.packsize});
        }
    }
    book.title_row_height = 28;
    // The header is copied from the title before the book is moved away in the call below.
    book.page_header = book.title;
    export_workbook(session(), std::move(book), kind_ == ListKind::Companies ? "COMPANY LIST" : "ITEM LIST",
                    Protection::Password);
}

void CriteriaForm::print_list() {
    if (!lists_products(type_))
        return;
    const YearSettings& settings = session().context();
    const bool with_company = kind_ != ListKind::Companies;
    // Paper has its own fallback for the name, 30 characters against 25 on the screen.
    const int name_width = settings.inf.prod_len == 0 ? 30 : settings.inf.prod_len;
    const int pack_width = settings.inf.pack_len == 0 ? 10 : settings.inf.pack_len;
    OutputDialog dialog(session(),
                        {.name = "frmReportCriteria",
                         .title = "Report Criteria",
                         .files = {"PROD_LIST", "PROD_LIST", "PROD_LIST"},
                         .arrow_keys = true},
                        this);
    dialog.set_text_width(79);
    // The rows are taken once, before the dialog opens, so the lines and the count at the foot
    // agree.
    const std::vector<ListRow> rows = grid_->shown_rows();
    dialog.run(Purpose::Print, [&](platform::Printout& out) {
        const QString title = with_company ? "List of Products" : "List of Companies";
        platform::Listing listing{[&](platform::Printout& page) {
                                      platform::firm_heading(page);
                                      page.blank();
                                      platform::title_line(page, title);
                                  },
                                  [&](platform::Printout& page) { platform::title_line(page, title); },
                                  with_company
                                      ? pad_right("Products", name_width) + " " +
                                            (pack_width > 7 ? pad_right("Packing", pack_width) + " " : "") +
                                            "Company Name" + QString(18, ' ')
                                      : pad_right("Companies", name_width)};
        // The name and the pack size are cut and padded to fixed widths so that the bars stand
        // under each other. The company comes last at its own length: with widths 30 and 10 it
        // starts after 42 characters and has 37 left of the 79.
        for (const ListRow& row : rows)
            listing.lines.emplace_back(pad_right(cut(row.item_name, name_width), name_width) + "|" +
                                       pad_right(cut(row.packsize, pack_width), pack_width) +
                                       (with_company ? "|" + row.comp_name : QString()));
        // The rule and the count are printed for an empty list too, which then ends in 0.
        listing.lines.emplace_back(QString(10, ' ') + QString(31, '_'));
        listing.lines.emplace_back(QString(10, ' ') + QString::number(rows.size()) +
                                   (with_company ? " Products" : " Companies"));
        platform::print_listing(out, listing);
        return true;
    });
}

} // namespace goods_ledger
