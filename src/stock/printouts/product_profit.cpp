/*
 * Prints a stock statement that sets each product's net sales against the cost of the goods it
 * used up. The entry function builds one statement object, whose print lays down the headings and
 * then takes each section through begin and print_products. Every row is totted up once for its
 * own line and again into the section's totals and the grand totals. Sheet says when the page is
 * full, and is asked after each row, while the foot totals still have room.
 */
#include "core/text.h"
#include "stock/printouts/sheet.h"

namespace stock {

using namespace platform;

namespace {

constexpr Picture quantity{"999,999.99"};
constexpr Picture amount{"99,99,999.99"};
constexpr int name_width = 25;
constexpr int pack_width = 10;

/// Each is as wide as its column.
const QStringList headings{pad_right("Particular", name_width),
                           " Pack Size ",
                           "  Op. Qnt. ",
                           "  Op. Value ",
                           " Received ",
                           "Purchase Val.",
                           "  Issued   ",
                           "  Sale Value",
                           "  Cl. Qnt. ",
                           "  Cl. Value ",
                           "   Profit ",
                           "% Profit"};

/// The money figures of some products, as they are printed.
struct Trading {
    int products = 0;
    Decimal opening, purchases, sales, closing;

    // Opening, purchases and closing are rounded row by row before they are summed, so that their
    // totals agree with the two-decimal figures printed above them.
    void add(const Figures& item) {
        ++products;
        opening += item.op_value.round(2);
        purchases += (item.pur_value - item.p_ret_val).round(2);
        sales += item.sl_value - item.s_ret_val;
        closing += item.cl_value.round(2);
    }
    // The cost of the goods that left the stock. With opening 100, purchases 50 and closing 30 it
    // is 120, so sales of 150 give a profit of 30, printed as 30 * 100 / 120 = 25%.
    Decimal cost() const { return opening + purchases - closing; }
    Decimal profit() const { return sales - cost(); }
};

QString percentage(Decimal percent) { return in_mask(percent, Picture{"9999.99"}) + '%'; }

// A zero still takes the mask's full width, so the columns after it stay in place.
QString blank_when_zero(Decimal number, Picture mask) {
    return number == 0 ? QString(mask.width(), ' ') : in_mask(number, mask);
}

QString product_line(const StatementRow& item) {
    Trading money;
    money.add(item);
    // Each cell must be as wide as its heading: the 10 characters of `quantity` and a space fill
    // the 11 of "Op. Qnt.". Twelve cells and eleven bars make 157 characters.
    const QStringList cells{pad_right(item.item_name, name_width),
                            ' ' + pad_right(item.packsize, pack_width),
                            in_mask(item.op_qnt, quantity) + ' ',
                            in_mask(money.opening, amount),
                            blank_when_zero(item.pur_qnt - item.p_ret_qnt, quantity),
                            blank_when_zero(money.purchases, amount) + ' ',
                            blank_when_zero(item.sl_qnt - item.s_ret_qnt, quantity) + ' ',
                            blank_when_zero(money.sales, amount),
                            in_mask(item.cl_qnt, quantity) + ' ',
                            in_mask(money.closing, amount),
                            in_mask(money.profit(), Picture{"9999999.99"}),
                            percentage(money.cost() == 0 ? Decimal{} : money.profit() * 100 / money.cost())};
    return cells.join('|');
}

/// A company's totals, or at a page's foot its totals so far, which say so.
PrintLine totals_line(const Trading& totals, bool so_far = false) {
    PrintLine line =
        QString(QString::number(totals.products).rightJustified(4) + " Products" + (so_far ? " so far" : ""));
    // Each position is where that figure ends in `product_line`, so the two must change together:
    // 25 + 1 + 11 + 1 + 11 + 1 + 12 = 62 for the opening value.
    line.ending_at(62, in_mask(totals.opening, amount))
        .ending_at(86, in_mask(totals.purchases, amount))
        .ending_at(112, in_mask(totals.sales, amount))
        .ending_at(137, in_mask(totals.closing, amount))
        .ending_at(148, in_mask(totals.profit(), Picture{"99999999.99"}));
    // This space falls under the bar at 149, so the percentage stands at 150 to 157 as in the
    // rows. Without a cost there is nothing to divide by, and it is left out.
    line += " ";
    if (totals.cost() != 0)
        line += percentage(totals.profit() * 100 / totals.cost());
    return bold(line);
}

class ProfitStatement {
public:
    ProfitStatement(Printout& out, const PrintOptions& options)
        : out_(out), options_(options), sheet_(out, options) {}

    // Meant to run once for each object, as `grand_totals_` is not cleared between runs. With no
    // sections, the headings and totals of zero are still printed.
    void print(const std::vector<Section>& sections) {
        sheet_.firm_heading();
        sheet_.title(sheet_.fit_when(ExactFit::Printed, ExactFit::LeftOut));
        if (options_.single_company && !sections.empty())
            company_name(sections.front(), ExactFit::Printed);
        each5_pageprn();
        for (const Section& section : sections) {
            // The first section is known by its address, so the loop must go by reference and not
            // over copies.
            begin(section, &section == &sections.front());
            print_products(section);
        }
        print_totals(grand_totals_);
        out_.text_only(Code::Normal);
    }

private:
    /// The heading block.
    void each5_pageprn() {
        std::vector<int> widths;
        for (const QString& heading : headings)
            widths.push_back(static_cast<int>(heading.size()));
        sheet_.ruled_heading(widths, headings.join('|'));
    }

    void company_name(const Section& section, ExactFit fit) {
        sheet_.company_name(section.name, fit, Code::Normal, Code::MostCondensedOn);
    }

    void print_totals(const Trading& totals, bool so_far = false) {
        out_.rule(profit_line_width);
        out_.line(totals_line(totals, so_far));
    }

    /// A company whose products run on names itself again where they go on, where its first page has it.
    void continue_on_next_page(ExactFit title_fit, const Section* continued = nullptr) {
        sheet_.next_page({}, Code::Normal);
        sheet_.title(title_fit);
        const Section named{continued ? continued->name + " (Contd.)" : QString()};
        if (continued && options_.single_company)
            company_name(named, ExactFit::Printed);
        each5_pageprn();
        if (continued && !options_.single_company)
            company_name(named, ExactFit::LeftOut);
    }

    void begin(const Section& section, bool is_first) {
        if (!options_.single_company) {
            if (!is_first && options_.each_on_fresh_page) {
                sheet_.next_page({}, {});
                sheet_.firm_heading();
            } else if (!is_first && sheet_.is_full(1)) {
                // The extra line asked of `is_full` is for the company's name. No section is
                // passed on, as the name is printed just below and would otherwise appear twice.
                continue_on_next_page(ExactFit::Printed);
            }
            company_name(section, ExactFit::LeftOut);
        }
        if (options_.each_on_fresh_page)
            each5_pageprn();
    }

    void print_products(const Section& section) {
        Trading totals;
        for (const StatementRow* item : section.items) {
            out_.line(product_line(*item));
            totals.add(*item);
            grand_totals_.add(*item);
            // A page that fills with a company's last product ends with that company's own totals, and the
            // next company begins a page of its own; within a company the foot carries its totals so far.
            if (sheet_.is_full() && item != section.items.back()) {
                // `is_full` answers yes while up to four lines are left, and these totals take two
                // of them.
                print_totals(totals, true);
                continue_on_next_page(sheet_.fit_when(ExactFit::LeftOut, ExactFit::Printed), &section);
            }
        }
        if (!options_.single_company)
            print_totals(totals);
    }

    Printout& out_;
    const PrintOptions& options_;
    Sheet sheet_;
    Trading grand_totals_;
};

} // namespace

void prd_spc_prn(Printout& out, const PrintOptions& options, const std::vector<Section>& sections) {
    ProfitStatement(out, options).print(sections);
}

} // namespace stock
