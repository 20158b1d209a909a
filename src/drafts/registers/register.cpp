#include "drafts/registers/register.h"

#include "core/dates.h"
#include "core/picture.h"
#include "db/by_code.h"
#include "db/row.h"
#include "platform/listing.h"
#include "platform/printout.h"
#include "platform/workbook.h"
#include "session/year.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace drafts::registers {

namespace {

/// A draft of a register as its row holds it, with the codes of its two accounts.
struct StoredDraft {
    int d_rec_no = 0;
    QDate dd_date;
    QString dd_no;
    QString cheque;
    Decimal amount;
    Decimal commission;
    int paid_by = 0;
    int paid_to = 0;
    int ser_code = 0;
    char dd_status = ' ';
};
DB_ROW(StoredDraft, d_rec_no, dd_date, dd_no, cheque, amount, commission, paid_by, paid_to, ser_code,
       dd_status)

using namespace platform;

constexpr Picture amount_picture("99,99,999.99");
constexpr Picture commission_picture("99,999.99");
constexpr Picture count_picture("99999");
constexpr Picture total_picture("99,99,99,999.99");
constexpr Picture commission_total_picture("99,99,999.99");
constexpr int name_width = 35;
constexpr int remark_width = 100;

/// The party's own column, which a print for one party leaves out.
QString party_column(DraftNature nature) { return nature == DraftNature::Receipt ? "PAID_THRU" : "PAID_TO"; }

QString value_of(const RegisterRow& row, const QString& key) {
    if (key == "DD_DATE")
        return dmy_short(row.dd_date);
    if (key == "DD_NO")
        return row.dd_no;
    if (key == "AMOUNT")
        return row.amount.is_zero() ? QString() : amount_picture.in_full(row.amount).trimmed();
    if (key == "COMMISSION")
        return row.commission.is_zero() ? QString() : commission_picture.in_full(row.commission).trimmed();
    if (key == "CHEQUE")
        return row.cheque;
    if (key == "PAID_THRU")
        return row.paid_thru;
    if (key == "PAID_TO")
        return row.paid_to;
    if (key == "REMARK")
        return row.remark;
    return {};
}

bool is_figure(const QString& key) { return key == "AMOUNT" || key == "COMMISSION"; }

/// The columns printed: the date and the amount always, the others when ticked.
PrintColumns printed_columns(const ReportColumns& columns, const RegisterHeading& heading) {
    static const QStringList known{"DD_DATE", "DD_NO",     "AMOUNT",  "COMMISSION",
                                   "CHEQUE",  "PAID_THRU", "PAID_TO", "REMARK"};
    PrintColumns printed;
    for (const ReportColumn& column : columns) {
        const QString key = column.fldname.trimmed().toUpper();
        const bool always = key == "DD_DATE" || key == "AMOUNT";
        if (!known.contains(key) || (!always && !column.print_this) ||
            (!heading.party.isEmpty() && key == party_column(heading.nature)))
            continue;
        printed.push_back({key, column.prn_caption.trimmed(), column.prn_width,
                           is_figure(key) ? Align::Right : Align::Left, is_figure(key)});
    }
    return printed;
}

/// Title, period, party and page number above the columns of every page.
std::function<void(Printout&)> page_heading(const QString& title, const RegisterHeading& heading, int& page,
                                            bool firm) {
    return [title, heading, &page, firm](Printout& out) {
        out.blank(3);
        if (firm) {
            // A text page names the address only under the firm's name; a drawn one whenever it is ticked.
            HeadingOptions ticked = out.setup().heading;
            ticked.with_dl_no = false;
            ticked.with_tin = false;
            ticked.with_address = ticked.with_address && (ticked.firm_name || !out.is_text());
            firm_heading(out, ticked);
            // The two tax numbers run on in one line.
            const Firm& books = out.setup().firm;
            const QString tin = (books.tin_cst.isEmpty() ? QString() : "TIN(CST) : " + books.tin_cst) +
                                (books.tin_vat.isEmpty() ? QString() : "TIN(VAT) : " + books.tin_vat);
            if (out.setup().heading.with_tin && !tin.isEmpty())
                out.centred(PrintLine(tin), times(10, true));
        }
        for (const QString& line :
             {title, heading.period,
              heading.party.isEmpty() ? QString() : "For Party :" + heading.party.trimmed()})
            if (!line.trimmed().isEmpty())
                out.centred(PrintLine(line.trimmed()), times(10, true));
        const int width = out.setup().page_width > 0 ? out.setup().page_width : 80;
        const QString number = "Page-" + QString::number(++page).rightJustified(4);
        out.aligned(cell(number, width, Align::Right), out.setup().font, Align::Right);
    };
}

void lay_out(Printout& out, Listing& listing, const QString& title, const RegisterHeading& heading,
             int& page) {
    const bool each_page = out.setup().heading.on_each_page;
    listing.heading_rule = u'.';
    listing.text_break = TextBreak::Underscored;
    listing.first_heading = page_heading(title, heading, page, true);
    listing.later_heading = page_heading(title, heading, page, each_page);
    print_listing(out, listing);
}

} // namespace

std::vector<RegisterRow> read_register(const Year& year, DraftNature nature) {
    // The drafts dated after the year's last day are the year's too, and stand on that day.
    const Period period = year.settings.counted(year.settings.period());
    const db::Values values{QString(QChar(static_cast<char>(nature))), period.from, period.to};
    const std::string of_the_year = "d.dd_nature = ? AND d.date BETWEEN ? AND ?";
    // A receipt's number stands under "Cheque No." for a cheque and under "Draft No." for a draft.
    const std::string numbers = nature == DraftNature::Receipt
                                    ? "CASE WHEN d.cash_bank = 'D' THEN d.dd_no ELSE '' END AS dd_no, "
                                      "CASE WHEN d.cash_bank = 'Q' THEN d.dd_no ELSE d.cheque END AS cheque, "
                                    : "d.dd_no, d.cheque, ";
    // The drafts come in the order of their keys, which the server reads without sorting. The names and
    // the remarks take one query each rather than a search for every draft.
    auto drafts = year.db.all<StoredDraft>("SELECT d.d_rec_no, d.date AS dd_date, " + numbers +
                                               "d.amount, d.commission, d.paid_by, d.paid_to, d.ser_code, "
                                               "d.dd_status FROM draft d WHERE " +
                                               of_the_year + " ORDER BY d.d_rec_no",
                                           values);
    for (StoredDraft& draft : drafts)
        draft.dd_date = year.settings.counted_on(draft.dd_date);
    std::ranges::stable_sort(drafts, {}, &StoredDraft::dd_date);

    const auto names = db::by_code<QString>(year.db, "SELECT ledcode AS code, ledname AS value FROM led_dbf");
    // The first remark of a draft is its own.
    const auto remarks = db::by_code<QString>(
        year.db,
        "SELECT n.s_no AS code, n.narration AS value FROM narration n JOIN draft d ON d.d_rec_no = n.s_no "
        "WHERE n.ent_type = 'DR' AND " +
            of_the_year + " ORDER BY n.auto_id",
        values);
    const auto text_of = [](const std::unordered_map<int, QString>& texts, int code, int width) {
        const auto found = texts.find(code);
        return found == texts.end() ? QString() : found->second.trimmed().left(width);
    };

    std::vector<RegisterRow> rows;
    rows.reserve(drafts.size());
    for (StoredDraft& draft : drafts) {
        // A supplier whose account is gone is no party that a choice can match.
        const int party = nature == DraftNature::Receipt  ? draft.paid_by
                          : names.contains(draft.paid_to) ? draft.paid_to
                                                          : 0;
        rows.push_back({.d_rec_no = draft.d_rec_no,
                        .dd_date = draft.dd_date,
                        .dd_no = draft.dd_no.trimmed(),
                        .cheque = draft.cheque.trimmed(),
                        .amount = draft.amount,
                        .commission = draft.commission,
                        .paid_thru = text_of(names, draft.paid_by, name_width),
                        .paid_to = text_of(names, draft.paid_to, name_width),
                        .remark = text_of(remarks, draft.d_rec_no, remark_width),
                        .party = party,
                        .ser_code = draft.ser_code,
                        .dd_status = draft.dd_status});
    }
    return rows;
}

bool RegisterFilter::passes(const RegisterRow& row) const {
    return (party == 0 || row.party == party) && (!from.isValid() || row.dd_date >= from) &&
           (!to.isValid() || row.dd_date <= to) && (ser_code == 0 || row.ser_code == ser_code);
}

void put_in_order(std::vector<RegisterRow>& rows, DraftNature nature, bool by_party) {
    const auto key = [nature, by_party](const RegisterRow& row) {
        const QString name = (nature == DraftNature::Receipt ? row.paid_thru : row.paid_to).toUpper();
        const QString date = row.dd_date.toString("yyyyMMdd");
        return by_party ? name + '\x01' + date : date + name;
    };
    std::ranges::stable_sort(rows, {}, key);
}

RegisterTotals totals_of(const std::vector<RegisterRow>& rows) {
    RegisterTotals totals;
    for (const RegisterRow& row : rows) {
        ++totals.count;
        totals.amount += row.amount;
        totals.commission += row.commission;
    }
    return totals;
}

QString totals_text(const RegisterTotals& totals) {
    const auto padded = [](const QString& text) { return ' ' + text.trimmed() + ' '; };
    return padded(count_picture.format(totals.count)) +
           " Drafts    D.D.Amount :" + padded(total_picture.in_full(totals.amount)) + "   Commission" +
           padded(commission_total_picture.in_full(totals.commission));
}

std::vector<SummaryRow> party_summary(const std::vector<RegisterRow>& rows, bool by_paid_to) {
    std::map<QString, SummaryRow> by_name;
    for (const RegisterRow& row : rows) {
        const QString name = by_paid_to ? row.paid_to : row.paid_thru;
        SummaryRow& summed = by_name[name];
        summed.name = name;
        ++summed.count;
        summed.amount += row.amount;
        summed.commission += row.commission;
    }
    std::vector<SummaryRow> summary;
    for (auto& [name, row] : by_name)
        summary.push_back(row);
    return summary;
}

ReportColumns register_columns(db::Connection& db, DraftNature nature) {
    const bool incoming = nature == DraftNature::Receipt;
    const auto column = [](const char* name, const char* caption, const char* printed, int width,
                           bool ticked) {
        return ReportColumn{.fldname = name,
                            .caption = caption,
                            .prn_caption = printed,
                            .prn_width = width,
                            .print_this = ticked};
    };
    ReportColumns columns = load_report_columns(
        db, incoming ? "DRAFT(I)REG" : "DRAFT(O)REG",
        {column("DD_DATE", "Date", "Date", 8, true), column("DD_NO", "Draft No.", "Draft No.", 12, true),
         column("AMOUNT", "Amount", "Amount", 13, true),
         column("COMMISSION", "Commission", "Comm.", 9, !incoming),
         column("CHEQUE", "Cheque No.", "Cheque No.", 12, true),
         column("PAID_THRU", "Paid By", "Paid By", 25, true),
         column("PAID_TO", "Paid To", "Paid To", 25, true), column("REMARK", "Remark", "Remark", 30, false)});
    // The window keeps its choices while it is open, and stores none of them.
    for (ReportColumn& kept : columns)
        kept.fldid = 0;
    return columns;
}

QString register_title(DraftNature nature) {
    return nature == DraftNature::Receipt ? "Incoming Draft Register" : "Outgoing Draft Register";
}

QString period_text(QDate from, QDate to) {
    const auto shown = [](QDate date) { return date.toString("dd/MM/yyyy"); };
    if (from.isValid() && to.isValid())
        return shown(from) + "-" + shown(to);
    if (from.isValid())
        return shown(from);
    if (to.isValid())
        return "Before " + shown(to);
    return {};
}

int heading_width(const ReportColumns& columns, const RegisterHeading& heading) {
    return static_cast<int>(heading_line(printed_columns(columns, heading)).size());
}

void print_register(Printout& out, const std::vector<RegisterRow>& rows, const ReportColumns& columns,
                    const RegisterHeading& heading) {
    const PrintColumns printed = printed_columns(columns, heading);
    Listing listing{.heading = heading_line(printed)};
    const bool line_between = out.setup().heading.line_between;
    // The bar stands before every column but the first of the list, also when that one is not printed.
    const bool first_chosen = !printed.empty() && !columns.empty() &&
                              printed.front().key == columns.front().fldname.trimmed().toUpper();
    for (const RegisterRow& row : rows)
        listing.lines.push_back(row_line(
            printed, [&](const PrintColumn& column) { return value_of(row, column.key); }, line_between,
            first_chosen));
    int page = 0;
    lay_out(out, listing, register_title(heading.nature), heading, page);

    int rule_width = 0, amount_offset = 0;
    for (const PrintColumn& column : printed) {
        if (column.key == "AMOUNT")
            amount_offset = rule_width;
        rule_width += column.width + 1;
    }
    const RegisterTotals totals = totals_of(rows);
    if (!out.setup().heading.row_line)
        out.line(QString(rule_width, u'_'));
    out.line(bold(PrintLine(QString(std::max(0, amount_offset - 1), u' ') +
                            total_picture.in_full(totals.amount).rightJustified(total_picture.width()))));
    out.line(bold(PrintLine(QString(5, u' ') + QString::number(totals.count) + " Drafts ")));
}

void print_summary(Printout& out, const std::vector<SummaryRow>& rows, const RegisterHeading& heading) {
    Listing listing{.heading = ' ' + cell("Name of the Party", 35) + ' ' + QString(6, u' ') + ' ' +
                               cell("Amount", 15, Align::Right) + ' ' + cell("Comm.", 12, Align::Right)};
    int count = 0;
    Decimal amount;
    for (const SummaryRow& row : rows) {
        const auto figure = [](const Picture& picture, Decimal value, int width) {
            return cell(value.is_zero() ? QString() : picture.in_full(value).trimmed(), width, Align::Right);
        };
        listing.lines.push_back(PrintLine(' ' + cell(row.name.left(35), 35) + ' ' +
                                          cell(count_picture.format(row.count).trimmed(), 6, Align::Right) +
                                          ' ' + figure(total_picture, row.amount, 15) + ' ' +
                                          figure(commission_total_picture, row.commission, 12)));
        count += row.count;
        amount += row.amount;
    }
    int page = 0;
    const QString title = heading.nature == DraftNature::Receipt ? "Incoming Draft Register Summary"
                                                                 : "Outging Draft Register Summary";
    lay_out(out, listing, title, heading, page);
    out.line(QString(72, u'_'));
    out.line(bold(PrintLine(QString(30, u' ') + QString::number(count) + " Drafts of Rs :" +
                            total_picture.in_full(amount).rightJustified(total_picture.width()))));
}

std::pair<QDate, QDate> workbook_period(const Year& year, DraftNature nature, QDate from, QDate to) {
    const Period period = year.settings.period();
    if (!to.isValid()) {
        const QString latest = year.db.value<QString>(
            "SELECT COALESCE(MAX(date), '') FROM draft WHERE dd_nature = ? AND date <> ''",
            {QString(QChar(static_cast<char>(nature)))});
        to = latest.isEmpty() ? period.to : QDate::fromString(latest, "yyyyMMdd");
    }
    return {from.isValid() ? from : period.from, to};
}

QString workbook_name(DraftNature nature, QDate from, QDate to) {
    return QString(nature == DraftNature::Receipt ? "INCM-DRAFT " : "OUTGOING-DRAFT ") +
           from.toString("dd-MM") + " to " + to.toString("dd-MM");
}

Workbook register_workbook(const Year& year, DraftNature nature, const std::vector<RegisterRow>& rows,
                           QDate from, QDate to) {
    const auto [start, end] = workbook_period(year, nature, from, to);
    const YearSettings& firm = year.settings;
    const bool own_font = !firm.ac.excel_font.trimmed().isEmpty();
    Workbook book{.sheet_name = "DD_CHQ_STMT",
                  .firm_name = firm.inf.prn_cname.trimmed(),
                  .title = nature == DraftNature::Receipt ? "DRAFT/CHEQUE RECEIVED STATEMENT"
                                                          : "DRAFT/CHEQUE PAID STATEMENT",
                  .headings = {{dmy_short(start) + " to " + dmy_short(end), false}},
                  .merge_width = 7,
                  .title_row_height = 25.5,
                  .font = own_font ? firm.ac.excel_font.trimmed() : QString("Courier New"),
                  .points = own_font ? firm.ac.excel_size : 8,
                  // The dates' column is fitted to them and then set to 8 digits.
                  .columns = {{"Date", text_format, Total::None, 8},
                              {"D.D.No."},
                              {"Amount", amount_format, Total::Sum},
                              {"Comm.", amount_format, Total::Sum},
                              {"Cheque No."},
                              {"Paid By"},
                              {"Paid To"},
                              {"Remark"}}};
    for (const RegisterRow& row : rows)
        book.rows.push_back({{row.dd_date.toString("dd/MM/yyyy"), row.dd_no, row.amount, row.commission,
                              row.cheque, row.paid_thru, row.paid_to, row.remark}});
    book.total_row = {QString(), count_picture.format(static_cast<int>(rows.size())).mid(1) + " Records"};
    // The two sums stand out in bold under a thin dark red rule.
    const CellLook sum_look{.bold = true, .right = true, .rule_above = true, .rule_colour = 0xA80000};
    book.total_looks = {{}, {}, sum_look, sum_look};
    return book;
}

} // namespace drafts::registers
