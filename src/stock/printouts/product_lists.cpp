#include "core/text.h"
#include "stock/printouts/sheet.h"

namespace stock {

using namespace platform;

namespace {

using Kind = PreparedLine::Kind;

/// The widest pitch in which a heading of `length` characters fits the page; none when not even the
/// narrowest.
PrintLine pitch_for(int length, int page_width) {
    constexpr int normal_line = 79;
    const std::pair<int, PrintLine> pitches[] = {{normal_line, {}},
                                                 {95, Code::CondensedOn},
                                                 {133, Code::MoreCondensedOn},
                                                 {160, Code::MostCondensedOn}};
    for (const auto& [characters, code] : pitches)
        if (length * normal_line <= (page_width - 1) * characters)
            return code;
    return {};
}

/// Where the product detail and the product summary differ in their common steps.
struct Manner {
    bool of_damage;
    ExactFit fit;         ///< of the single company's name, and of the title above a company
    PrintLine blank_line; ///< what the empty lines of a page step before a company hold
};

/// The common steps of the two printouts of prepared lines.
class ProductList {
public:
    ProductList(Printout& out, const PrintOptions& options, const PreparedLines& prepared, Manner manner)
        : out_(out), options_(options), thead_(prepared.thead), manner_(std::move(manner)),
          sheet_(out, options, manner_.of_damage) {
        sheet_.firm_heading();
        sheet_.title(ExactFit::LeftOut);
        if (options.single_company && !prepared.lines.empty() && prepared.lines.front().kind == Kind::Company)
            sheet_.company_name(prepared.lines.front().text, manner_.fit);
        each4_pageprn();
    }

    void company(const QString& name) {
        if (!options_.single_company) {
            if (std::exchange(has_company_, true))
                make_room_for_company();
            out_.line(bold(name));
            is_under_rule_ = false;
        }
        if (options_.each_on_fresh_page)
            each4_pageprn();
    }

    void body(const QString& text) {
        out_.line(text);
        is_under_rule_ = false;
    }

    /// Totals that follow each other, or a heading, share the rule between them.
    void framed_total(const QString& text) {
        if (!std::exchange(is_under_rule_, true))
            rule();
        out_.line(text);
        rule();
    }

    /// To be called when more lines follow.
    void continue_when_full() {
        if (!sheet_.is_full())
            return;
        // A page that ends with a framed total is already closed by its rule.
        if (!is_under_rule_)
            rule();
        sheet_.next_page({}, Code::Normal);
        sheet_.title(ExactFit::LeftOut);
        each4_pageprn();
    }

    void append(const Appendix& appendix) {
        thead_ = appendix.heading;
        constexpr int lines_before_the_first = 5;
        if (sheet_.is_full(lines_before_the_first))
            sheet_.next_page({}, Code::Normal);
        out_.blank();
        out_.line(Code::Normal + bold(appendix.title));
        each4_pageprn();
        for (const QString& line : appendix.lines) {
            continue_when_full();
            body(line);
        }
    }

    void fill_page() { sheet_.fill_page(); }

private:
    /// The heading block.
    void each4_pageprn() {
        const int width = static_cast<int>(thead_.size());
        out_.rule(width, Code::Normal + pitch_for(width, out_.setup().page_width));
        out_.line(thead_);
        out_.rule(width);
        is_under_rule_ = true;
    }

    void rule() { out_.rule(static_cast<int>(thead_.trimmed().size())); }

    void make_room_for_company() {
        if (options_.each_on_fresh_page) {
            sheet_.next_page(Code::Normal, manner_.blank_line);
            sheet_.firm_heading();
        } else if (sheet_.is_full(1)) {
            sheet_.next_page(manner_.blank_line, manner_.blank_line);
            sheet_.title(manner_.fit);
            each4_pageprn();
        }
    }

    Printout& out_;
    const PrintOptions& options_;
    QString thead_;
    Manner manner_;
    Sheet sheet_;
    bool has_company_ = false;
    bool is_under_rule_ = false;
};

/// The cells of the product summary that wait to be printed as one line.
class CellLine {
public:
    CellLine(ProductList& list, int record_len) : list_(list), record_len_(record_len) {}

    int count() const { return count_; }

    void add(const QString& cell) {
        constexpr int gap = 2;
        text_ = count_ == 0 ? cell
                            : pad_right(text_, count_ * (record_len_ + gap) - gap) + QString(gap, ' ') +
                                  cell.trimmed();
        ++count_;
    }

    void print() {
        if (std::exchange(count_, 0) > 0)
            list_.body(text_);
    }

private:
    ProductList& list_;
    int record_len_;
    int count_ = 0;
    QString text_;
};

} // namespace

void prd_det_prn(Printout& out, const PrintOptions& options, const PreparedLines& prepared) {
    ProductList list(out, options, prepared, {false, ExactFit::Printed, Code::Normal});
    for (const PreparedLine& line : prepared.lines) {
        switch (line.kind) {
        case Kind::Company: list.company(line.text); break;
        case Kind::Body: list.body(line.text); break;
        case Kind::Total: list.framed_total(line.text); break;
        case Kind::PlainTotal: out.line(line.text); break;
        }
        if (&line != &prepared.lines.back())
            list.continue_when_full();
    }
}

void prd_sum_prn(Printout& out, const PrintOptions& options, const PreparedLines& prepared,
                 const SummaryLayout& layout) {
    ProductList list(out, options, prepared, {options.is_breakage, ExactFit::LeftOut, {}});
    CellLine cells(list, layout.record_len);
    for (const PreparedLine& line : prepared.lines) {
        if (line.kind == Kind::Company) {
            cells.print();
            list.company(line.text);
        } else if (line.kind == Kind::Body) {
            cells.add(line.text);
            if (cells.count() < layout.columns)
                continue;
            cells.print();
            if (&line != &prepared.lines.back())
                list.continue_when_full();
        } else if (!options.is_trial() && layout.columns <= 1) {
            list.framed_total(line.text);
        }
    }
    cells.print();

    if (!options.is_trial())
        for (const Appendix& appendix : layout.appendices)
            list.append(appendix);
    if (options.full_page)
        list.fill_page();
}

} // namespace stock
