/*
 * Loads, seeds and stores the column layout of reports and turns it into what the printer needs.
 * Rows of `rpt_fld_order` serve two purposes, told apart by `type`: an 'EX' row holds the value of
 * one control, the others are columns. Loading a layout without rows first inserts the defaults
 * and then reads them back, so that the columns carry the `fldid` by which `save_report_columns`
 * finds them. Expanding months and adding up widths work on the list in memory alone.
 */
#include "session/report_columns.h"

#include "db/transaction.h"

DB_ROW(ReportColumn, fldname, caption, prn_caption, prn_width, print_this, dec_width, dvalue, fldid)

namespace {

// Shared by the reading and the saving of an option, which must bind the report first and the
// control second. The control's name sits in `prn_caption` and its value in `dvalue`.
constexpr char option_row[] = "prog_name = ? AND type = 'EX' AND prn_caption = ?";

// `fldid` breaks ties between rows of equal `order_no`, so the order is the same at each load.
ReportColumns stored_columns(db::Connection& db, const QString& prog_name) {
    return db.all<ReportColumn>(
        "SELECT fldname, caption, prn_caption, prn_width, print_this, dec_width, dvalue, fldid "
        "FROM rpt_fld_order WHERE prog_name = ? AND type <> 'EX' ORDER BY order_no, fldid",
        {prog_name});
}

/// Inserts the columns in their order, in one transaction.
void insert_columns(db::Connection& db, const QString& prog_name, const ReportColumns& columns) {
    db::Transaction transaction(db);
    for (int order_no = 1; const ReportColumn& column : columns) {
        // `fldid` is not sent, so one that the passed columns carry is ignored.
        db.insert("rpt_fld_order", {{"prog_name", prog_name},
                                    {"order_no", order_no++},
                                    {"fldname", column.fldname},
                                    {"caption", column.caption},
                                    {"prn_caption", column.prn_caption},
                                    {"prn_width", column.prn_width},
                                    {"print_this", column.print_this},
                                    {"dec_width", column.dec_width},
                                    {"dvalue", column.dvalue}});
    }
    // Reached only when each insert has succeeded. A partly written set would count as stored at
    // the next load, and the missing defaults would never be added.
    transaction.commit();
}

ReportColumns stored_view_columns(db::Connection& db, const QString& prog_name, const QString& view_code) {
    return db.all<ReportColumn>(
        "SELECT fldname, caption, prn_caption, prn_width, print_this, dec_width, dvalue, fldid "
        "FROM rpt_fld_order WHERE prog_name = ? AND type <> 'EX' AND dvalue = ? ORDER BY order_no, fldid",
        {prog_name, view_code});
}

} // namespace

ReportColumns load_report_columns(db::Connection& db, const QString& prog_name, const QString& view_code,
                                  const ReportColumns& defaults) {
    // With no defaults there is nothing to seed, and the empty list goes back as it is.
    if (auto stored = stored_view_columns(db, prog_name, view_code); !stored.empty() || defaults.empty())
        return stored;
    ReportColumns seeded = defaults;
    // The code replaces whatever `dvalue` the defaults carry. The query below selects by it, so a
    // column inserted under another code would not come back.
    for (ReportColumn& column : seeded)
        column.dvalue = view_code;
    insert_columns(db, prog_name, seeded);
    return stored_view_columns(db, prog_name, view_code);
}

// Columns ITEM, blank, TOTAL with the months APR and MAY become ITEM, APR, MAY, TOTAL. A name made
// of spaces counts as blank too, and each placeholder in the list is expanded.
ReportColumns with_month_columns(const ReportColumns& columns, const std::vector<MonthColumn>& months) {
    ReportColumns expanded;
    for (const ReportColumn& column : columns) {
        if (!column.fldname.trimmed().isEmpty()) {
            expanded.push_back(column);
            continue;
        }
        for (const MonthColumn& month : months) {
            ReportColumn shown = column;
            shown.fldname = month.fldname;
            shown.caption = month.caption;
            shown.prn_caption = month.caption;
            shown.print_this = true;
            // With the placeholder's own id, `save_report_columns` would write the position and
            // tick of each month over the placeholder's row.
            shown.fldid = 0;
            expanded.push_back(shown);
        }
    }
    return expanded;
}

// The query does not look at `dvalue`, so for a report with several views this gives the columns
// of all of them together.
ReportColumns load_report_columns(db::Connection& db, const QString& prog_name,
                                  const ReportColumns& defaults) {
    if (auto stored = stored_columns(db, prog_name); !stored.empty() || defaults.empty())
        return stored;
    insert_columns(db, prog_name, defaults);
    return stored_columns(db, prog_name);
}

// Positions are counted from 1 by place in the list, so the list should hold the whole layout: a
// row left out keeps its old `order_no` and mixes with the new ones. Changed captions and widths
// are not written.
void save_report_columns(db::Connection& db, const ReportColumns& columns) {
    for (int order_no = 1; const ReportColumn& column : columns) {
        db.update("rpt_fld_order", {{"order_no", order_no++}, {"print_this", column.print_this}}, "fldid = ?",
                  {column.fldid});
    }
}

QString load_report_option(db::Connection& db, const QString& prog_name, const QString& control) {
    return db.value<QString>(std::string("SELECT dvalue FROM rpt_fld_order WHERE ") + option_row,
                             {prog_name, control});
}

void save_report_option(db::Connection& db, const QString& prog_name, const QString& control,
                        const QString& value) {
    if (db.exists(std::string("SELECT 1 FROM rpt_fld_order WHERE ") + option_row, {prog_name, control}))
        db.update("rpt_fld_order", {{"dvalue", value}}, option_row, {prog_name, control});
    else
        db.insert("rpt_fld_order", {{"prog_name", prog_name.toUpper()},
                                    {"type", "EX"},
                                    {"prn_caption", control},
                                    {"dvalue", value}});
}

// Changes the database only. The settings already loaded in the session follow through
// `Session::set_heading_defaults` or a reload.
void save_heading_options(db::Connection& db, const platform::HeadingOptions& options) {
    db.exec("UPDATE ac_dbf SET firm_nm_rpt = ?, firm_add_rpt = ?, firm_nm_each_page = ?, hor_line_rpt = ?, "
            "ver_line_rpt = ?",
            {options.firm_name, options.with_address, options.on_each_page, options.row_line,
             options.line_between});
}

platform::PrintColumns printed_columns(const ReportColumns& columns, const QStringList& right_aligned) {
    platform::PrintColumns printed;
    for (const ReportColumn& column : columns) {
        // The comparison is case-sensitive, so `right_aligned` must hold names in capitals: a
        // column "amt " gets the key "AMT", which matches "AMT" but not "amt".
        const QString key = column.fldname.trimmed().toUpper();
        const bool figure = right_aligned.contains(key);
        if (column.print_this)
            printed.push_back({key, column.prn_caption, column.prn_width,
                               figure ? platform::Align::Right : platform::Align::Left, figure});
    }
    return printed;
}

int printed_width(const ReportColumns& columns) {
    int width = 0;
    for (const ReportColumn& column : columns)
        width += column.print_this ? column.prn_width : 0;
    return width;
}

// The extra 1 counts for the first ticked column too. Ticked widths 10 and 8 beside an unticked 5
// give 11 + 9 = 20, where `printed_width` gives 18.
int printed_line_width(const ReportColumns& columns) {
    int width = 0;
    for (const ReportColumn& column : columns)
        width += column.print_this ? column.prn_width + 1 : 0;
    return width;
}
