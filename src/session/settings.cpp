/*
 * Loads the settings at start, hands them out and writes changes back. The constructor calls
 * `load`, which tries the table, then the spreadsheet copy, then defaults; unless the table is
 * damaged, it then enciphers plain passwords and updates the files. `row_` mirrors the stored row
 * in use, and `running_` is what this run works with. `save` and `set_sql_main_dataname` go
 * through `store`, then copy chosen fields to `running_`. Paths, printer, base name and report
 * font come from `running_`, screen font sizes and the workbook password from `row_`.
 */
#include "session/settings.h"

#include "platform/files.h"
#include "session/setting_table.h"

#include <QDir>

#include <algorithm>

namespace {

using platform::DbfRow;

constexpr auto table_file = "/SETTING.DBF";
constexpr auto copy_file = "/SETTING.XLS";
constexpr auto default_base_name = "dunmarrow";

// A password member left out of this list would be stored as it is given.
constexpr QString Setting::*passwords[] = {&Setting::sql_pass, &Setting::excel_pw,   &Setting::brax_pw,
                                           &Setting::smspass,  &Setting::bk_ml_pass, &Setting::bk_ftp_pw,
                                           &Setting::bl_ftp_pw};

/// A range of frame widths with the fields of its font sizes and their defaults.
struct WidthBand {
    int widest;
    int width_class;
    int Setting::*text;
    int Setting::*label;
    int default_text;
    int default_label;
};

// Ordered by `widest`, since `band_of` takes the first band that is wide enough: 1366 falls in the
// band of 1440.
constexpr WidthBand width_bands[] = {
    {800, 800, &Setting::txt_800, &Setting::lbl_800, 11, 10},
    {1280, 1280, &Setting::txt_1280, &Setting::lbl_1280, 12, 11},
    {1440, 1440, &Setting::txt_1440, &Setting::lbl_1440, 14, 12},
    {1680, 1680, &Setting::txt_1680, &Setting::lbl_1680, 15, 13},
    {1950, 1900, &Setting::txt_1900, &Setting::lbl_1900, 16, 14},
};

/// The band of a width; the last one for anything wider.
const WidthBand& band_of(int width) {
    return *std::find_if(std::begin(width_bands), std::end(width_bands) - 1,
                         [width](const WidthBand& band) { return width <= band.widest; });
}

double pixels_per_character(int text_size) {
    constexpr std::pair<int, double> from_size[] = {{23, 19.5}, {21, 17.5}, {20, 16.5},
                                                    {19, 15.5}, {17, 14.5}, {15, 13.5},
                                                    {13, 11.5}, {12, 10.5}, {11, 9.5}};
    constexpr double otherwise = 14.5;
    // Runs from largest to smallest, so the first match is the nearest step down: 14 misses 15 and
    // stops at 13, giving 11.5.
    for (const auto& [smallest, factor] : from_size) {
        if (text_size >= smallest)
            return factor;
    }
    return otherwise;
}

DbfRow default_row(const QString& program_folder) {
    Setting setting;
    setting.data_path = program_folder;
    setting.temp_path = program_folder + "/BRAX_TEMP";
    setting.rep_path = program_folder + "/BRAX_RPT";
    setting.sql_dbname = default_base_name;
    setting.server = true;
    DbfRow row;
    setting_table::into_row(setting, row);
    return row;
}

// Needs at least one row, which `load` sees to. The first row whose ENT_TYPE is 1 wins; without
// one, the first row is used.
DbfRow& row_in_use(std::vector<DbfRow>& rows) {
    const auto marked = std::ranges::find_if(rows, [](const DbfRow& row) { return row["ENT_TYPE"] == "1"; });
    return marked == rows.end() ? rows.front() : *marked;
}

QString or_else(const QString& value, const QString& fallback) { return value.isEmpty() ? fallback : value; }

} // namespace

Settings::Settings(const QString& program_folder)
    : prog_path_(program_folder), installation_(program_folder) {
    platform::make_folder(prog_path_, platform::Access::OwnerOnly);
    const bool existed = QFile::exists(prog_path_ + table_file);
    load();
    // Returns before either file is written, so the damaged table and the copy stay on disk as
    // they were.
    if (damaged_)
        return;

    const std::vector<DbfRow> as_read = table_.rows;
    for (DbfRow& row : table_.rows) {
        setting_table::into_row(with_passwords_concealed(setting_table::from_row(row)), row);
    }
    running_ = row_ = setting_table::from_row(row_in_use(table_.rows));
    // Also true when `into_row` merely trimmed a text or added a missing field.
    const bool concealed = table_.rows != as_read;
    if (!existed || concealed)
        platform::write_dbf(prog_path_ + table_file, table_);
    // A copy that the table was rebuilt from is left as it is, unless it held a password in the clear.
    if (existed || (concealed && QFile::exists(prog_path_ + copy_file)))
        setting_table::write_spreadsheet(prog_path_ + copy_file, table_);
}

void Settings::load() {
    table_ = {setting_table::fields()};
    if (QFile::exists(prog_path_ + table_file)) {
        try {
            table_.rows = platform::read_dbf(prog_path_ + table_file).rows;
            // A readable table whose first row lacks DATA_PATH counts as damaged; one without rows
            // does not, but falls through to the copy below.
            damaged_ = !table_.rows.empty() && !table_.rows.front().contains("DATA_PATH");
        } catch (const platform::FileError&) {
            damaged_ = true;
        }
    }
    if (damaged_ || table_.rows.empty())
        table_.rows = setting_table::read_spreadsheet(prog_path_ + copy_file);
    if (table_.rows.empty())
        table_.rows = {default_row(prog_path_)};
    running_ = row_ = setting_table::from_row(row_in_use(table_.rows));
}

Setting Settings::with_passwords_concealed(Setting row) const {
    for (const auto password : passwords) {
        // Without this test, saving a row taken from `row()` would encipher its passwords a second
        // time.
        if (!platform::Cipher::is_enciphered(row.*password))
            row.*password = conceal(row.*password);
    }
    return row;
}

void Settings::store(const Setting& row) {
    // Works on a copy, so a throw from `into_row` or from the write leaves the members as they
    // were. `row_` is then read back from the stored row and so holds trimmed texts and enciphered
    // passwords.
    platform::DbfTable table = table_;
    DbfRow& stored = row_in_use(table.rows);
    setting_table::into_row(with_passwords_concealed(row), stored);
    platform::write_dbf(prog_path_ + table_file, table);
    row_ = setting_table::from_row(stored);
    table_ = std::move(table);
    damaged_ = false;
}

void Settings::save(const Setting& row) {
    store(row);
    for (const auto field : {&Setting::temp_path, &Setting::rep_path, &Setting::sql_host, &Setting::sql_port,
                             &Setting::sql_user, &Setting::sql_pass}) {
        running_.*field = row_.*field;
    }
    running_.trnf_dir = or_else(row_.trnf_dir, running_.trnf_dir);
}

QString Settings::temp_path() const {
    // `absoluteFilePath` returns an absolute path unchanged and puts a relative one under the
    // program folder.
    return QDir(prog_path_).absoluteFilePath(or_else(running_.temp_path, prog_path_));
}

QString Settings::scratch_path() const { return temp_path() + "/TEMP"; }

QString Settings::variables_path() const { return temp_path() + "/VARIABLES"; }

QString Settings::rep_path() const {
    return QDir(prog_path_).absoluteFilePath(or_else(running_.rep_path, "RPT"));
}

QString Settings::prn_path() const { return or_else(running_.prn_path, "PRN"); }

QString Settings::sql_main_dataname() const { return or_else(running_.sql_dbname, default_base_name); }

void Settings::set_sql_main_dataname(const QString& base_name) {
    Setting row = row_;
    row.sql_dbname = base_name;
    store(row);
    running_.sql_dbname = row_.sql_dbname;
}

QString Settings::rpt_fnt_nm() const { return or_else(running_.rpt_fnt_nm, "COURIER NEW"); }

int Settings::rpt_fnt_sz() const {
    constexpr int default_size = 10;
    return running_.rpt_fnt_sz > 0 ? running_.rpt_fnt_sz : default_size;
}

QString Settings::excel_pw() const { return reveal(row_.excel_pw); }

FontSizes Settings::chk_font(int frame_width) const {
    const WidthBand& band = band_of(frame_width);
    // A frame wider than the last band's 1950 gets the defaults, even though `band_of` returns
    // that band. With `ent_type` 1 and a width of 1024, a stored text size of 13 and label size of
    // 0 give 13, the default label 11 and a factor of 11.5.
    const bool chosen = frame_width <= band.widest && row_.ent_type == 1 && row_.*band.text > 0;
    const int text = chosen ? row_.*band.text : band.default_text;
    const int label = chosen && row_.*band.label > 0 ? row_.*band.label : band.default_label;
    return {text, label, pixels_per_character(text)};
}

QString Settings::reveal(const QString& stored) const {
    // A plain password is returned as it is; after a damaged start the values have not been
    // through `with_passwords_concealed`.
    return platform::Cipher::is_enciphered(stored) ? installation_.cipher().decipher(stored) : stored;
}

QString Settings::conceal(const QString& password) const { return installation_.cipher().encipher(password); }

int width_class(int screen_width) { return band_of(screen_width).width_class; }
