/*
 * Loads a bill format from bil_form or definedformat into a Design, saves it, and lists, deletes,
 * copies and scripts formats. A load splits the rows by portion, lets the catalog add the missing
 * ones and sorts each portion for display. A save first works out a Plan in memory from the stored
 * rows and the design, and only then sends deletes, updates and inserts. The keys of new rows go
 * back into the design after the commit, so the next save updates those rows instead of adding
 * them again. The GST copy plans against no stored rows and rearranges that plan before writing
 * it.
 */
#include "billprint/designer/design.h"

#include "core/failure.h"
#include "core/text.h"
#include "db/bulk_update.h"
#include "db/connection.h"
#include "db/transaction.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace billprint::designer {

namespace {

using format::named_any;
using format::same_name;

// The enum's values are the stored letters themselves, so the cast yields what prog_type holds: '
// ', 'Q' or 'J'.
char type_letter(FormatType type) { return static_cast<char>(type); }

// The name is trimmed and put in capitals but the prefixes are not, so they must be written in
// capitals here.
bool starts_with_any(const QString& name, std::initializer_list<const char*> prefixes) {
    const QString upper = name.trimmed().toUpper();
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const char* prefix) { return upper.startsWith(prefix); });
}

/// The settings of the item table that the print reads and no page of the designer shows.
bool unshown_setting(const Row& row) {
    // The load keeps these rows aside in design.unshown, because left_out drops all three from the
    // item rows and a save under another name has to carry them over.
    return row.portion == 'M' && named_any(row.fld_name, {u"FONTNAME", u"FONTSIZE", u"TAX_O_FR_SYMBL"});
}

/// The rows that the load of each portion leaves out.
bool left_out(char portion, const Row& row) {
    // A row left out here is not lost: the save reads the stored rows again and removes nothing
    // but emptied ruled lines, so what the pages never loaded stays in the table.
    switch (portion) {
    case 'U':
        return starts_with_any(row.fld_name, {"BOX", "U_VER_LINE", "U_HOR_LINE", "L_VER_LINE", "L_HOR_LINE"});
    case 'M':
        return named_any(row.fld_name, {u"DMPSTYLE", u"FONTNAME", u"FONTSIZE", u"LINE_BEF_HD", u"LINE_AFT_HD",
                                        u"LINE_AFT_DETAIL", u"QNT_FREE_ALIGN", u"DISCAMT_SCMPER",
                                        u"DISC_SCM_COL", u"VAT_BIFUR", u"TAX_O_FR_SYMBL"});
    case 'L':
        return named_any(row.fld_name, {u"MFG_IN_LAST", u"MBOT_MARGIN", u"MTOP_MARGIN", u"MPAGE_LENGTH",
                                        u"MPAGE_WIDTH", u"BILL_ON_FULL_PG", u"LINE_AFT_HD", u"QNT_FREE_ALIGN",
                                        u"ITEM_COUNT", u"MLINE_FEED", u"MPAPER_BACK"});
    case 'V': return starts_with_any(row.fld_name, {"BOX"});
    default: return false;
    }
}

// Ranks rows that share a line and a sub-order. Blank and NUL count as left, and an unknown letter
// sorts with the right-aligned rows.
int alignment_rank(char align) {
    switch (align) {
    case 'L':
    case ' ':
    case '\0': return 1;
    case 'C': return 2;
    default: return 3;
    }
}

// The sort is stable, so rows of equal prn_order stay as they came: stored ones by key, then those
// that the catalog appended.
void order_by_print_order(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.prn_order < b.prn_order; });
}

void order_by_lines(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return QString::compare(upper_order(a), upper_order(b), Qt::CaseSensitive) < 0;
    });
}

// Item columns and headings follow prn_order alone. In the other portions several rows can share a
// line, so sub_order and alignment count as well.
void order_portion(char portion, std::vector<Row>& rows) {
    if (portion == 'M' || portion == 'H')
        order_by_print_order(rows);
    else
        order_by_lines(rows);
}

constexpr std::array<char, 5> portions{'U', 'M', 'H', 'V', 'L'};

// The table name goes into the statement as text, so it must be a constant of the code, as
// bil_form and definedformat are; the format's name is bound as a value.
std::vector<Row> read_rows(db::Connection& db, const char* table, const QString& name) {
    return db.all<Row>(std::string("SELECT * FROM ") + table + " WHERE for_name = ? ORDER BY fld_id", {name});
}

// ---- the save, worked out on the stored rows before anything is written ----

/// The rows of one name as they will be after a save, and what must be sent to make them so.
struct Plan {
    QString name; ///< trimmed
    char type = ' ';
    std::vector<Row> stored; ///< as read, in key order
    std::vector<Row> rows;   ///< as they will be
    // This list and the next run parallel to rows, which does not grow once plan_save has filled
    // it, so an index means the same row in all three.
    std::vector<bool> touched;
    std::vector<bool> removed;
    // A deque, because push_back leaves references to its elements valid. The GST copy holds
    // pointers to some rows while it adds others, which a vector would break.
    std::deque<Row> added; ///< new rows, in the order of their keys to come
    /// For each work row that becomes a new row: its portion, its place in the portion, its place in `added`.
    struct NewKey {
        char portion;
        std::size_t row;
        std::size_t added;
    };
    std::vector<NewKey> new_keys;

    /// Every live row that passes, stored rows first, each as a pointer that stays valid until `add`.
    std::vector<Row*> find(const std::function<bool(const Row&)>& test) {
        std::vector<Row*> found;
        for (std::size_t index = 0; index < rows.size(); ++index)
            if (!removed[index] && test(rows[index])) {
                // Being found counts as being changed: a stored row that passes is marked for the
                // update even when the caller only asks whether it exists.
                touched[index] = true;
                found.push_back(&rows[index]);
            }
        for (Row& row : added)
            if (test(row))
                found.push_back(&row);
        return found;
    }
    Row& add(Row row) {
        // A row copied from a work row may still bear the key of the format it was loaded from;
        // the server will number the new one.
        row.fld_id = 0;
        added.push_back(std::move(row));
        return added.back();
    }
    // A stored row is only marked and keeps its slot, so that the indexes of the others hold. An
    // added row has nothing in the database yet and is simply dropped.
    void remove(const Row* row) {
        for (std::size_t index = 0; index < rows.size(); ++index)
            if (&rows[index] == row)
                removed[index] = true;
        std::erase_if(added, [&](const Row& candidate) { return &candidate == row; });
    }
    Row* stored_by_key(int key) {
        // Key 0 means that the work row has no stored counterpart, as with the rows of a
        // ready-made format.
        if (key == 0)
            return nullptr;
        for (std::size_t index = 0; index < rows.size(); ++index)
            if (rows[index].fld_id == key && !removed[index]) {
                touched[index] = true;
                return &rows[index];
            }
        return nullptr;
    }
};

/// Copies the columns that a portion's save takes from a work row.
void copy_columns(char portion, const Row& from, Row& to, char type) {
    // The name, descr, portion and key are not copied: a stored row keeps its own, and a new row
    // already has them from its work row. A column that the groups below do not take for a portion
    // likewise keeps the value it had.
    to.prn_order = from.prn_order;
    to.sub_order = from.sub_order;
    to.text_align = from.text_align;
    to.text_wid = from.text_wid;
    to.bold = from.bold;
    to.print_it = from.print_it;
    to.line_bef = from.line_bef;
    to.line_after = from.line_after;
    to.spc_to_use = from.spc_to_use;
    to.text_2_prn = from.text_2_prn;
    to.lead_spc = from.lead_spc;
    to.trail_spc = from.trail_spc;
    to.font_name = from.font_name;
    to.font_size = from.font_size;
    to.pwfoth = from.pwfoth;
    to.notprnself = from.notprnself;
    to.fcolor = from.fcolor;
    to.bcolor = from.bcolor;
    to.rotate = from.rotate;
    const bool u = portion == 'U', m = portion == 'M', l = portion == 'L', h = portion == 'H',
               v = portion == 'V';
    if (!h)
        to.format_fld = from.format_fld;
    if (u || l || v) {
        to.underline = from.underline;
        to.blank_line = from.blank_line;
        to.prn_alws = from.prn_alws;
        to.n_pr_w_oth = from.n_pr_w_oth;
        to.prn_w_blnk = from.prn_w_blnk;
    }
    if (u || v) {
        to.sub_align = from.sub_align;
        to.chk_fld = from.chk_fld;
        to.dos_font = from.dos_font;
    }
    if (u || m || v)
        to.rec_type = from.rec_type;
    if (m || h) {
        to.char_bef = from.char_bef;
        to.char_aft = from.char_aft;
        to.gwid = from.gwid;
    }
    if (m)
        to.print_zero = from.print_zero;
    if (l) {
        to.sub_total = from.sub_total;
        to.sub_tl_bld = from.sub_tl_bld;
    }
    if (u || l)
        to.below_fld = from.below_fld;
    if (u) {
        to.xcord = from.xcord;
        to.ycord = from.ycord;
    }
    to.prog_type = type;
}

// A work row whose key is among the stored rows updates that row in place; one with key 0, or with
// the key of another format's row, becomes a new row. Under a name that has no rows yet, every
// work row that passes the two tests below is therefore an insert.
void plan_portion(Plan& plan, const Design& design, char portion) {
    const auto& rows = design.portion(portion);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Row& work = rows[index];
        // Rows hidden for this format type are passed over: this step does not overwrite their
        // stored columns, and a format saved under a new name does not receive them.
        if (!shown(design, portion, work))
            continue;
        // Ruled lines are written by plan_lines from design.lines. The load does not leave the L_
        // rows out of the lower portion, so without this test a format saved under a new name
        // could get them twice.
        if ((portion == 'U' && starts_with_any(work.fld_name, {"U_VER_LINE", "U_HOR_LINE"})) ||
            (portion == 'L' && starts_with_any(work.fld_name, {"L_VER_LINE", "L_HOR_LINE"})))
            continue;
        if (Row* stored = plan.stored_by_key(work.fld_id)) {
            copy_columns(portion, work, *stored, plan.type);
            continue;
        }
        // A new row starts from every column of the row it was loaded from, so that what the pages do not
        // show (such as the side block and the spaces after a value) is copied too.
        Row added = work;
        added.for_name = plan.name;
        added.online_status = ' ';
        copy_columns(portion, work, added, plan.type);
        plan.add(std::move(added));
        // Ties the work row to its coming key. The places need not be consecutive for the work
        // rows, because settings and ruled lines are added to the same deque between the portions.
        plan.new_keys.push_back({portion, index, plan.added.size() - 1});
    }
}

void plan_setting(Plan& plan, const Design& design, const format::SettingKey& key) {
    const bool box = key.encoding == format::Encoding::Box;
    const auto found = plan.find([&](const Row& row) {
        // A box setting counts only in the upper portion; the other settings match by name in
        // whatever portion they stand.
        return same_name(row.fld_name, QString(key.key)) && (!box || row.portion == 'U');
    });
    const format::SettingValue& value = design.setting(key.key);
    // All rows of the name are written, so that duplicates agree no matter which one a load picks.
    for (Row* row : found)
        format::write_setting(key, value, *row, false, plan.type);
    if (!found.empty())
        return;
    Row row;
    row.for_name = format::padded_name(plan.name);
    row.fld_name = key.key;
    format::write_setting(key, value, row, true, plan.type);
    plan.add(std::move(row));
}

// Each key is written at its own stage. Where a setting and a portion's work row share one stored
// row, the step that runs later has the last word on the columns that both write.
void plan_settings(Plan& plan, const Design& design, format::SaveStage stage) {
    for (const format::SettingKey& key : format::setting_keys())
        if (key.stage == stage)
            plan_setting(plan, design, key);
}

void plan_lines(Plan& plan, const Design& design) {
    using format::LineList;
    for (const LineList list : {LineList::UpperVertical, LineList::UpperHorizontal, LineList::LowerVertical,
                                LineList::LowerHorizontal}) {
        const char portion = format::line_portion(list);
        for (int n = 1; n <= format::lines_per_list; ++n) {
            const format::RuledLine& line = design.lines[static_cast<size_t>(list)][n - 1];
            const QString key = format::line_key(list, n);
            auto found = plan.find(
                [&](const Row& row) { return same_name(row.fld_name, key) && row.portion == portion; });
            if (line.empty()) {
                // The search has marked a stored row as touched, but removal wins: write_plan does
                // not update a removed row.
                if (!found.empty())
                    plan.remove(found.front());
                continue;
            }
            if (!found.empty()) {
                found.front()->descr = format::line_code(line);
                continue;
            }
            Row row;
            row.for_name = format::padded_name(plan.name);
            row.fld_name = key;
            row.descr = format::line_code(line);
            row.portion = portion;
            row.prog_type = plan.type;
            plan.add(std::move(row));
        }
    }
}

// Derives txt_al_cd from text_align: L or blank gives '1', C gives '2', R gives '3', and another
// letter leaves the code alone. The test passes every row, so all stored rows that were not
// removed end up touched and are sent by the save, even if no other step changed them.
void set_alignment_codes(Plan& plan) {
    for (Row* row : plan.find([](const Row&) { return true; })) {
        switch (row->text_align) {
        case 'L':
        case ' ': row->txt_al_cd = '1'; break;
        case 'C': row->txt_al_cd = '2'; break;
        case 'R': row->txt_al_cd = '3'; break;
        default: break;
        }
    }
}

// The order of the steps is part of the result. Added rows get their keys in the order of adding
// and loads read by key, so it decides which of two rows with equal print orders comes first
// later. The lower portion comes after the ruled lines and the settings of three stages.
Plan plan_save(std::vector<Row> stored, const Design& design, const QString& name) {
    Plan plan;
    plan.name = name;
    plan.type = type_letter(design.type);
    plan.rows = stored;
    plan.stored = std::move(stored);
    plan.touched.assign(plan.rows.size(), false);
    plan.removed.assign(plan.rows.size(), false);
    for (const char portion : {'U', 'M', 'H', 'V'})
        plan_portion(plan, design, portion);
    // A copy keeps its source's font; a format saved again keeps its own rows.
    for (const Row& row : design.unshown)
        if (plan.find([&](const Row& held) {
                    return held.portion == row.portion && same_name(held.fld_name, row.fld_name);
                })
                .empty()) {
            Row copied = row;
            copied.for_name = name;
            plan.add(std::move(copied));
        }
    plan_settings(plan, design, format::SaveStage::AfterUpperPortions);
    plan_settings(plan, design, format::SaveStage::Boxes);
    plan_lines(plan, design);
    plan_settings(plan, design, format::SaveStage::AfterLines);
    plan_portion(plan, design, 'L');
    plan_settings(plan, design, format::SaveStage::AfterLower);
    set_alignment_codes(plan);
    // What this stage writes comes after the alignment codes, so the step above cannot overwrite
    // it here.
    plan_settings(plan, design, format::SaveStage::AfterAlignment);
    return plan;
}

/// The columns that a save writes: all but the key (for inserts) and the mark that the triggers keep.
std::vector<std::string> written_columns(bool with_key) {
    // values_of must skip the same fields in the same order, or values would land in the wrong
    // columns. An update needs the key to find its row; an insert leaves it out because the server
    // assigns it.
    std::vector<std::string> columns;
    for (const db::Field& field : Row::layout().fields) {
        if (field.name == "online_status" || (field.is_auto && !with_key))
            continue;
        columns.emplace_back(field.name);
    }
    return columns;
}

db::Values values_of(const Row& row, bool with_key) {
    db::Values values;
    for (const db::Field& field : Row::layout().fields) {
        if (field.name == "online_status" || (field.is_auto && !with_key))
            continue;
        values.push_back(field.value(field.in(&row)));
    }
    return values;
}

/// Sends the plan; answers the keys of the added rows, in order.
std::vector<int> write_plan(db::Connection& db, const Plan& plan) {
    std::vector<int> gone;
    for (std::size_t index = 0; index < plan.rows.size(); ++index)
        if (plan.removed[index])
            gone.push_back(plan.rows[index].fld_id);
    // An empty IN list is not valid SQL, so nothing is sent when no row goes.
    if (!gone.empty())
        db.exec("DELETE FROM bil_form WHERE fld_id IN (?)", {db::list(gone)});

    db::BulkUpdate updates(db, "bil_form", written_columns(true));
    for (std::size_t index = 0; index < plan.rows.size(); ++index)
        if (plan.touched[index] && !plan.removed[index])
            updates.add(values_of(plan.rows[index], true));
    updates.finish();

    // Rows go in by hundreds; the server numbers the rows of one statement one after another.
    const std::vector<std::string> columns = written_columns(false);
    // The statement's head names the columns once, and the group of marks is repeated for each
    // row: three columns give "(?,?,?)". Both follow the order of the columns list, on which the
    // values rely.
    std::string head = "INSERT INTO bil_form (";
    std::string one = "(";
    for (std::size_t index = 0; index < columns.size(); ++index) {
        head += (index ? "," : "") + db::quoted(columns[index]);
        one += index ? ",?" : "?";
    }
    head += ") VALUES ";
    one += ')';
    std::vector<int> keys;
    constexpr std::size_t batch = 100;
    // For example, 250 new rows go in as 100, 100 and 50. With none, the loop does not run and the
    // answer is empty.
    for (std::size_t first = 0; first < plan.added.size(); first += batch) {
        const std::size_t last = std::min(plan.added.size(), first + batch);
        std::string sql = head;
        db::Values values;
        for (std::size_t index = first; index < last; ++index) {
            sql += (index > first ? "," : "") + one;
            for (db::Value& value : values_of(plan.added[index], false))
                values.push_back(std::move(value));
        }
        db.exec(sql, values);
        // The statement's own insert id may be a trigger's; the server's function names this table's first
        // row.
        const int start = static_cast<int>(db.value<std::int64_t>("SELECT LAST_INSERT_ID()"));
        // With a first key of 501, the batch gets 501, 502 and so on. The batches follow each
        // other in order, so keys[i] belongs to added[i], which take_keys relies on.
        for (std::size_t index = first; index < last; ++index)
            keys.push_back(start + static_cast<int>(index - first));
    }
    return keys;
}

// Work rows are named by their place in the portion, so no portion may be sorted or changed
// between the planning and this call. Rows added for settings, ruled lines and unshown settings
// have no entry in new_keys, and their keys are not kept.
void take_keys(Design& design, const Plan& plan, const std::vector<int>& keys) {
    for (const Plan::NewKey& key : plan.new_keys) {
        Row& row = design.portion(key.portion)[key.row];
        row.fld_id = keys[key.added];
        row.for_name = plan.name;
    }
}

// The cut can fall just after a blank between two words, so the result is trimmed a second time.
QString save_name_of(const QString& name) {
    return name.trimmed().left(format::format_name_length).trimmed();
}

// A name that already has rows may be written only if the design was loaded from it or last saved
// under it. A ready-made format has an empty saved_name, so saving it under a name in use throws
// before anything is written.
std::vector<Row> stored_rows_for_save(db::Connection& db, const Design& design, const QString& name) {
    std::vector<Row> stored = read_rows(db, "bil_form", name);
    if (!stored.empty() && !same_name(name, design.saved_name))
        throw Failure("A Format of This Name Already Exists");
    return stored;
}

// ---- the GST copy's rearrangement ----

struct Copy {
    // The methods look at plan.added alone, which holds the whole copy because gst_copy plans
    // against no stored rows.
    Plan& plan;

    /// The copy's row of a name in a portion with the lowest key; null when it has none. Heading rows may
    /// bear the names of their columns, and a step of the item table must not take those.
    Row* row(char portion, const char* name) {
        for (Row& row : plan.added)
            if (row.portion == portion && same_name(row.fld_name, QString(name)))
                return &row;
        return nullptr;
    }
    /// That row, or a new one with the defaults.
    Row& row_or_new(char portion, const char* name, bool& existed) {
        Row* found = row(portion, name);
        existed = found != nullptr;
        if (found)
            return *found;
        // The new row has no portion from here; the caller must set it, since row and printed look
        // rows up by portion.
        Row added;
        added.for_name = plan.name;
        added.fld_name = name;
        return plan.add(std::move(added));
    }
    Row& row_or_new(char portion, const char* name) {
        bool existed = false;
        return row_or_new(portion, name, existed);
    }
    // The pointers stay good while rows are added, but the list is a snapshot: a row switched on
    // afterwards is not in it, and one switched off still is.
    std::vector<Row*> printed(char portion) {
        std::vector<Row*> rows;
        for (Row& row : plan.added)
            if (row.portion == portion && format::is_yes(row.print_it))
                rows.push_back(&row);
        return rows;
    }
    Row* printed(char portion, const char* name) {
        for (Row* row : printed(portion))
            if (same_name(row->fld_name, QString(name)))
                return row;
        return nullptr;
    }
};

// Scales the reference column's gwid to a spc_to_use of 4, the value that the HSN column gets:
// gwid 100 with spc_to_use 10 gives 100 * 4 / 10 = 40. Without a spc_to_use the length of the
// picture stands in, so "999.99" with gwid 90 gives 90 * 4 / 6 = 60. With neither, or with no
// reference, the width is 30.
int reference_width(const Row* reference) {
    if (!reference)
        return 30;
    if (reference->spc_to_use > 0)
        return (Decimal(reference->gwid) * Decimal(4) / Decimal(reference->spc_to_use)).round(0).to_int();
    const QString picture = reference->format_fld.trimmed();
    if (!picture.isEmpty())
        return (Decimal(reference->gwid) * Decimal(4) / Decimal(static_cast<int>(picture.size())))
            .round(0)
            .to_int();
    return 30;
}

// Puts the HSN and GST columns into the table and leaves in counter the number that the next step
// builds on. Say the highest printed order is 9: HSN gets 10. A printed IC column at 5 hands its
// place to GST, moves to 15 unprinted, and the counter is 5. Without one, GST goes to 11 and the
// counter is 11.
void rearrange_items(Copy& copy, int& counter) {
    auto printed = copy.printed('M');
    int m_max = 0;
    for (const Row* row : printed)
        m_max = std::max(m_max, row->prn_order);
    // A table that prints the GST rate already is a GST bill's: another HSN column, and the rate moved to the
    // end away from its heading, would only spoil it.
    if (copy.printed('M', "GST")) {
        counter = m_max + 2;
        return;
    }
    // The first printed column lends its font and proportions. It is taken as a copy, so changes
    // made to the rows below cannot alter it; a table without a printed column lends the defaults.
    const Row reference = printed.empty() ? Row{} : *printed.front();
    const int width = reference_width(printed.empty() ? nullptr : &reference);

    Row& hsn = copy.row_or_new('M', "HSN_4_CODE");
    hsn.fld_name = "HSN_4_CODE";
    hsn.descr = "HSN Code(4 digit)";
    hsn.portion = 'M';
    hsn.prn_order = m_max + 1;
    hsn.print_it = 'Y';
    hsn.spc_to_use = 4;
    hsn.font_name = reference.font_name;
    hsn.font_size = reference.font_size;
    hsn.gwid = width;

    // Keeps the defaults when no IC column is printed, and GST then takes its line and character
    // settings from those.
    Row vat_rate;
    if (Row* ic = copy.printed('M', "IC")) {
        vat_rate = *ic;
        counter = ic->prn_order;
        ic->print_it = 'N';
        ic->prn_order += 10;
    } else {
        counter = m_max + 2;
    }
    Row& gst = copy.row_or_new('M', "GST");
    gst.fld_name = "GST";
    gst.descr = "G.S.T.";
    gst.portion = 'M';
    gst.prn_order = counter;
    gst.print_it = 'Y';
    gst.format_fld = "999%";
    gst.font_name = reference.font_name;
    gst.font_size = reference.font_size;
    gst.gwid = width;
    gst.line_after = vat_rate.line_after;
    gst.line_bef = vat_rate.line_bef;
    gst.char_aft = vat_rate.char_aft;
    gst.char_bef = vat_rate.char_bef;
}

void rearrange_upper(Copy& copy, int& counter) {
    if (Row* found = copy.printed('U', "MTIN_VAT")) {
        const Row tin = *found;
        found->print_it = 'N';
        found->prn_order = counter + 10;
        bool existed = false;
        Row& type = copy.row_or_new('U', "MGSTN_TYPE", existed);
        type.fld_name = "MGSTN_TYPE";
        type.portion = 'U';
        type.prn_order = tin.prn_order;
        type.sub_order = tin.sub_order;
        type.print_it = 'Y';
        type.text_wid = tin.text_wid;
        type.trail_spc = 1;
        type.font_name = tin.font_name;
        type.font_size = tin.font_size;
        type.descr = existed ? "GSTIN/UIN Type of Party" : "GSTIN/UIN type of Party";
        Row& gstin = copy.row_or_new('U', "MGSTIN");
        gstin.fld_name = "MGSTIN";
        gstin.descr = "G.S.T.N. of Party";
        gstin.portion = 'U';
        gstin.prn_order = tin.prn_order;
        gstin.sub_order = tin.sub_order + 1;
        gstin.print_it = 'Y';
        gstin.text_wid = tin.text_wid;
        gstin.text_2_prn = ":";
        gstin.font_name = tin.font_name;
        gstin.font_size = tin.font_size;
    }
    // A party's state that the format prints already keeps its own line and captions.
    if (copy.printed('U', "MSTATE_CD") || copy.printed('U', "MSTATE_NM"))
        return;
    Row anchor;
    // The anchor is the lowest address line that is printed: the third, else the second, else the
    // first. If none is printed it stays a default row.
    for (const char* name : {"MADDRESS3", "MADDRESS2", "MADDRESS1"})
        if (const Row* address = copy.printed('U', name)) {
            anchor = *address;
            break;
        }
    for (Row& row : copy.plan.added) {
        if (row.portion != 'U')
            continue;
        const bool code = same_name(row.fld_name, u"MSTATE_CD");
        if (!code && !same_name(row.fld_name, u"MSTATE_NM"))
            continue;
        row.prn_order = anchor.prn_order + 1;
        row.sub_order = code ? 1 : 2;
        row.print_it = 'Y';
        row.text_wid = anchor.text_wid;
        row.text_2_prn = code ? "State :" : "-";
        row.font_name = anchor.font_name;
        row.font_size = anchor.font_size;
    }
    for (Row* row : copy.printed('U')) {
        if (same_name(row->fld_name, u"MSTATE_CD") || same_name(row->fld_name, u"MSTATE_NM"))
            continue;
        if (row->prn_order > anchor.prn_order) {
            row->prn_order += 1;
            // The counter follows the last row moved and is handed on to rearrange_lower. If no
            // row moves, it keeps the number from the item table.
            counter = row->prn_order;
        }
    }
}

void rearrange_lower(Copy& copy, int counter) {
    Row* found = copy.printed('L', "GVAT_AMT");
    if (!found)
        return;
    // A copy, because the row's own prn_order is overwritten next while the new rows and the shift
    // below still need the old one.
    const Row vat = *found;
    found->print_it = 'N';
    found->prn_order = counter + 20;
    const auto place = [&](const char* name, const char* caption, const char* text, int line) {
        Row& row = copy.row_or_new('L', name);
        row.fld_name = name;
        row.descr = caption;
        row.portion = 'L';
        row.prn_order = line;
        row.print_it = 'Y';
        row.format_fld = vat.format_fld;
        row.text_2_prn = text;
        row.text_align = 'R';
        row.text_wid = vat.text_wid;
        row.font_name = vat.font_name;
        row.font_size = vat.font_size;
        row.below_fld = vat.below_fld;
    };
    place("GSGST_AMT", "SGST Total", "SGST", vat.prn_order);
    place("GCGST_AMT", "CGST Total", "CGST", vat.prn_order + 1);
    for (Row* row : copy.printed('L')) {
        if (same_name(row->fld_name, u"GSGST_AMT") || same_name(row->fld_name, u"GCGST_AMT"))
            continue;
        if (row->prn_order > vat.prn_order)
            row->prn_order += 1;
    }
}

// Only the first printed heading whose text begins with VAT in capitals is changed, and its whole
// text becomes GST; the search stops there.
void rearrange_headings(Copy& copy) {
    for (Row* row : copy.printed('H'))
        if (row->text_2_prn.trimmed().startsWith("VAT")) {
            row->text_2_prn = "GST";
            return;
        }
}

/// Makes the copy the format of GST invoices within the state wherever its source is assigned.
void assign_copy(db::Connection& db, const QString& source, const QString& copy) {
    // All places of the source are read before the first write, so the changes in the loop cannot
    // alter the list. A source that is assigned nowhere leaves the assignments alone.
    const auto orders =
        db.all<int>("SELECT prn_order FROM bil_form WHERE for_name = '' AND TRIM(descr) = ? ORDER BY fld_id",
                    {source.trimmed()});
    for (const int order : orders) {
        // Orders 0 and 1 both stand for the first place, and anything higher for the second. If
        // the source holds the same place for several kinds, the same row is written again with
        // the same name.
        const int position = order <= 1 ? 1 : 2;
        if (db.exists("SELECT 1 FROM bil_form WHERE fld_name = 'GST_SALE_ST' AND prn_order = ?", {position}))
            db.exec("UPDATE bil_form SET descr = ? WHERE fld_name = 'GST_SALE_ST' AND prn_order = ?",
                    {copy, position});
        else
            db.exec("INSERT INTO bil_form (fld_name, prn_order, descr) VALUES ('GST_SALE_ST', ?, ?)",
                    {position, copy});
    }
}

} // namespace

/// A format's name and the type of one of its rows.
struct NameAndType {
    QString for_name;
    char prog_type = ' ';
};
DB_ROW(NameAndType, for_name, prog_type)

std::vector<Row>& Design::portion(char letter) {
    switch (letter) {
    case 'U': return upper;
    case 'M': return items;
    case 'L': return lower;
    case 'H': return headings;
    // The letter 'V' comes here, but so does any unknown letter, so callers must pass one of the
    // five.
    default: return page_header;
    }
}

const std::vector<Row>& Design::portion(char letter) const {
    // The cast only borrows the switch of the other overload; nothing is changed, and the caller
    // gets a const reference.
    return const_cast<Design*>(this)->portion(letter);
}

const format::SettingValue& Design::setting(const char* key) const {
    // A key without an entry is answered with one shared empty value, so the returned reference is
    // valid in that case too.
    static const format::SettingValue none;
    const auto found = settings.find(key);
    return found == settings.end() ? none : found->second;
}

bool shown(const Design& design, char portion, const Row& row) {
    const bool ordinary_row = row.rec_type == ' ' || row.rec_type == '\0';
    // A bill shows only rows with a blank or NUL rec_type in the upper portion, the page header
    // and the item table. A job card's item table shows rows of type J, and SNO whatever its type,
    // while a quotation shows everything. The save uses the same test, so a row hidden here is not
    // written from the design either.
    switch (portion) {
    case 'U':
    case 'V': return design.type != FormatType::Bill || ordinary_row;
    case 'M':
        if (design.type == FormatType::Bill)
            return ordinary_row;
        if (design.type == FormatType::JobCard)
            return row.rec_type == 'J' || same_name(row.fld_name, u"SNO");
        return true;
    default: return true;
    }
}

QString upper_order(const Row& row) {
    return QString::number(row.prn_order).rightJustified(2) +
           QString::number(row.sub_order).rightJustified(2) + QString::number(alignment_rank(row.text_align));
}

std::vector<QString> format_names(db::Connection& db, Source source, FormatType type) {
    const char* table = source == Source::Saved ? "bil_form" : "definedformat";
    std::vector<QString> names;
    QString last;
    bool first = true;
    db.each<NameAndType>(std::string("SELECT for_name, prog_type FROM ") + table +
                             " WHERE TRIM(for_name) <> '' ORDER BY for_name, fld_id",
                         {}, [&](const NameAndType& row) {
                             const QString name = row.for_name.trimmed();
                             // The rows arrive grouped by name and in key order, so the first row
                             // of a name alone decides its type and the others are passed over.
                             if (!first && same_name(name, last))
                                 return;
                             first = false;
                             last = name;
                             const char letter = QChar(row.prog_type).toUpper().toLatin1();
                             // Stored letters are read leniently: 'q' counts as a quotation, and
                             // NUL as an ordinary bill.
                             if ((letter == '\0' ? ' ' : letter) == type_letter(type))
                                 names.push_back(name);
                         });
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

// Answers the last name in name order, not the one saved most recently, and an empty name when no
// format is saved.
QString last_format_name(db::Connection& db) {
    const auto name = db.first<QString>(
        "SELECT TRIM(for_name) FROM bil_form WHERE TRIM(for_name) <> '' ORDER BY for_name DESC LIMIT 1");
    return name.value_or(QString());
}

Design load_design(db::Connection& db, const QString& name, Source source, FormatType type,
                   const QString& company_gstin) {
    Design design;
    design.type = type;
    design.name = name.trimmed();
    design.saved_name = source == Source::Saved ? design.name : QString();

    // One read of the saved rows: the format's own, and the item columns of every format for the captions
    // of the links below them.
    const auto saved = db.all<Row>(
        "SELECT * FROM bil_form WHERE for_name = ? OR (`portion` = 'M' AND fld_type = '1') ORDER BY fld_id",
        {design.name});
    std::vector<Row> own;
    for (const Row& row : saved) {
        if (same_name(row.for_name, design.name))
            own.push_back(row);
        if (row.portion == 'M' && row.fld_type == '1') {
            const QString key = row.fld_name.trimmed().toUpper();
            // When several formats have the same column, the row with the lowest key gives the
            // caption, as later ones find the name taken.
            if (!design.below_captions.contains(key))
                design.below_captions[key] = row.descr.trimmed();
        }
    }
    std::vector<Row> source_rows = own;
    if (source == Source::Predefined) {
        // The ready-made rows are not the saved rows of any format, whatever keys they bear.
        source_rows = read_rows(db, "definedformat", design.name);
        for (Row& row : source_rows)
            row.fld_id = 0;
    }
    for (const char portion : portions) {
        auto& rows = design.portion(portion);
        for (const Row& row : source_rows)
            if (row.portion == portion && !left_out(portion, row))
                rows.push_back(row);
        order_portion(portion, rows);
    }
    for (const Row& row : source_rows)
        if (unshown_setting(row))
            design.unshown.push_back(row);

    const catalog::Completion completion{design.name, type, company_gstin};
    // Completion appends its rows at the end, so each portion is sorted again afterwards. The
    // upper portion must be completed and sorted before the page header, which is built from its
    // shown rows in display order.
    catalog::complete_upper(design.upper, completion);
    order_portion('U', design.upper);
    catalog::complete_items(design.items, completion);
    order_portion('M', design.items);
    catalog::complete_headings(design.headings, completion);
    order_portion('H', design.headings);
    catalog::complete_lower(design.lower, completion);
    order_portion('L', design.lower);
    std::vector<Row> upper_shown;
    for (const Row& row : design.upper)
        if (shown(design, 'U', row))
            upper_shown.push_back(row);
    catalog::complete_page_header(design.page_header, upper_shown, completion);
    order_portion('V', design.page_header);

    // Settings, ruled lines and the two lists after them come from the saved rows of this name,
    // even when the portions come from a ready-made format. A setting without a saved row is read
    // from null.
    for (const format::SettingKey& key : format::setting_keys()) {
        const bool box = key.encoding == format::Encoding::Box;
        const auto found = std::find_if(own.begin(), own.end(), [&](const Row& row) {
            return same_name(row.fld_name, QString(key.key)) && (!box || row.portion == 'U');
        });
        design.settings[key.key] = format::read_setting(key, found == own.end() ? nullptr : &*found);
    }
    for (int list = 0; list < 4; ++list)
        for (int n = 1; n <= format::lines_per_list; ++n) {
            const QString key = format::line_key(static_cast<format::LineList>(list), n);
            const auto found = std::find_if(own.begin(), own.end(),
                                            [&](const Row& row) { return same_name(row.fld_name, key); });
            if (found != own.end())
                design.lines[static_cast<size_t>(list)][n - 1] = format::read_line_code(found->descr);
        }
    for (const Row& row : own) {
        if (row.portion == 'M' && row.fld_type == '1')
            design.below_columns.push_back({row.descr.trimmed(), row.fld_name.trimmed()});
        if (row.portion == 'L' && row.fld_type == '2')
            design.final_lines.push_back({row.descr, row.fld_name.trimmed()});
    }
    // Case and blanks at the end do not count in the order, and equal captions stay in key order.
    std::stable_sort(
        design.final_lines.begin(), design.final_lines.end(), [](const Named& a, const Named& b) {
            return QString::compare(trim_right(a.caption), trim_right(b.caption), Qt::CaseInsensitive) < 0;
        });
    return design;
}

void save_design(db::Connection& db, Design& design, const QString& name) {
    const QString save_name = save_name_of(name);
    // A blank name writes nothing and leaves the design as it was.
    if (save_name.isEmpty())
        return;
    // Opened before the stored rows are read, so the check of the name, the plan and the writing
    // all belong to one transaction.
    db::Transaction transaction(db);
    const Plan plan = plan_save(stored_rows_for_save(db, design, save_name), design, save_name);
    const std::vector<int> keys = write_plan(db, plan);
    transaction.commit();
    // Done only after the commit, so that a failed write cannot leave the design with keys of rows
    // that do not exist. The names change last for the same reason.
    take_keys(design, plan, keys);
    design.name = save_name;
    design.saved_name = save_name;
}

bool is_assigned(db::Connection& db, const QString& name) {
    return db.exists("SELECT 1 FROM bil_form WHERE for_name = '' AND TRIM(descr) = ?", {name.trimmed()});
}

void delete_format(db::Connection& db, const QString& name) {
    // Check and delete share one transaction. The check throws before anything is deleted, since
    // an assignment would otherwise name a format without rows.
    db::Transaction transaction(db);
    if (is_assigned(db, name))
        throw Failure("This Format Is Assigned, Remove It From Assign Format");
    db.exec("DELETE FROM bil_form WHERE for_name = ?", {name.trimmed()});
    transaction.commit();
}

QString gst_copy_name(const QString& name) {
    // The prefix counts towards the length limit, so a name that already fills it loses its last
    // two characters.
    return ("G_" + name.trimmed()).left(format::format_name_length).trimmed();
}

CopyResult gst_copy(db::Connection& db, Design& design) {
    const QString source = design.name.trimmed();
    if (source.isEmpty())
        return CopyResult::Nothing;
    // Case does not count, so "g_retail" is refused as "G_Retail" is, and a copy is not copied
    // again.
    if (source.left(2).toUpper() == "G_")
        return CopyResult::CantCreate;
    const QString copy_name = gst_copy_name(source);
    db::Transaction transaction(db);
    if (db.exists("SELECT 1 FROM bil_form WHERE for_name = ?", {copy_name}))
        return CopyResult::AlreadyExists;
    // With no stored rows given, no key of the design is found and every row of the copy becomes
    // an insert; the rows of the source stay as they are.
    Plan plan = plan_save({}, design, copy_name);
    Copy copy{plan};
    int counter = 0;
    // The order is needed: the counter passes from the item table through the upper portion to the
    // lower one, and sets how far out the replaced TIN and VAT rows are moved.
    rearrange_items(copy, counter);
    rearrange_upper(copy, counter);
    rearrange_lower(copy, counter);
    rearrange_headings(copy);
    // The rows that the copy aligns anew get the codes by which the engine orders a line.
    set_alignment_codes(plan);
    const std::vector<int> keys = write_plan(db, plan);
    assign_copy(db, source, copy_name);
    transaction.commit();
    take_keys(design, plan, keys);
    design.name = copy_name;
    design.saved_name = copy_name;
    return CopyResult::Created;
}

QString format_script(db::Connection& db, const QString& name) {
    const QString trimmed = name.trimmed();
    // The script is made from the stored rows, so changes that are still only in a design are not
    // in it.
    if (trimmed.isEmpty() || !db.exists("SELECT 1 FROM bil_form WHERE for_name = ?", {trimmed}))
        throw Failure("Save the Format First");
    std::string columns;
    std::string quoted;
    for (const db::Field& field : Row::layout().fields) {
        // Only the key is left out, so that the rows are numbered anew wherever the script is run.
        if (field.is_auto)
            continue;
        const std::string column = db::quoted(field.name);
        columns += (columns.empty() ? "" : ",") + column;
        // For columns a and b this builds QUOTE(a),',',QUOTE(b): the server itself puts quotes and
        // escapes around each value, and the literal commas separate them in the finished line.
        quoted += (quoted.empty() ? "" : ",',',") + std::string("QUOTE(") + column + ")";
    }
    // Each row yields one complete INSERT statement, in key order, so running the script adds the
    // rows in the order they have here.
    const auto lines =
        db.all<QString>("SELECT CONCAT('INSERT INTO bil_form (" + columns + ") VALUES (', " + quoted +
                            ", ');') FROM bil_form WHERE for_name = ? ORDER BY fld_id",
                        {trimmed});
    QString script;
    for (const QString& line : lines)
        script += line + '\n';
    return script;
}

} // namespace billprint::designer
