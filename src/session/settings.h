#pragma once

#include "platform/dbf.h"
#include "platform/installation.h"
#include "session/setting.h"

/// Font sizes for a screen's width.
struct FontSizes {
    int fontsize;   ///< text and grids
    int lbl_fnt_sz; ///< labels
    double factor;  ///< pixels per character

    bool operator==(const FontSizes&) const = default;
};

/// This installation's settings: the table `SETTING` in the program folder and what follows from it.
///
/// `row()` is always what is stored. The folders, names and server below are those of this run: a saved
/// change reaches them at the next start, except where `save` says otherwise.
class Settings {
public:
    /// Opens the table and copies it to SETTING.XLS. A missing table is rebuilt from that copy, else from
    /// defaults.
    explicit Settings(const QString& program_folder);

    /// The table exists but cannot be read. The values are then those of the copy, and `save` replaces the
    /// table.
    bool is_damaged() const { return damaged_; }

    const Setting& row() const { return row_; }
    /// Stores the row, enciphering any password given plain. The work and report folders, the server and a
    /// transfer base name that is not empty take effect at once.
    void save(const Setting& row);

    const QString& prog_path() const { return prog_path_; }
    /// The work folder.
    QString temp_path() const;
    /// TEMP in the work folder, which every start empties.
    QString scratch_path() const;
    /// VARIABLES in the work folder, which holds the window registry.
    QString variables_path() const;
    /// The report folder.
    QString rep_path() const;
    /// The text printer: a device, a file, or "PRN" for the default print queue.
    QString prn_path() const;
    /// The base name of all databases.
    QString sql_main_dataname() const;
    /// Makes `base_name` the base name, now and for later starts.
    void set_sql_main_dataname(const QString& base_name);
    /// Makes `base_name` the base name for the rest of this run only.
    void set_running_base_name(const QString& base_name) { running_.sql_dbname = base_name; }
    /// The row as it stood at the start, with the changes that take effect at once.
    const Setting& running() const { return running_; }

    QString rpt_fnt_nm() const;
    int rpt_fnt_sz() const;
    /// The password of saved workbooks, in the clear.
    QString excel_pw() const;
    /// The font sizes for a frame of that many pixels.
    FontSizes chk_font(int frame_width) const;

    platform::Installation& installation() { return installation_; }
    const platform::Installation& installation() const { return installation_; }
    /// A stored password, of these settings or of a company's, in the clear.
    QString reveal(const QString& stored) const;
    /// The form in which a password is stored.
    QString conceal(const QString& password) const;

private:
    void load();
    void store(const Setting& row);
    Setting with_passwords_concealed(Setting row) const;

    QString prog_path_;
    platform::Installation installation_;
    platform::DbfTable table_;
    Setting row_;
    Setting running_;
    bool damaged_ = false;
};

/// The width class of a screen: 800, 1280, 1440, 1680 or 1900.
int width_class(int screen_width);
