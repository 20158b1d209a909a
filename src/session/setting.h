#pragma once

#include <QString>

/// The row in use of the local table `SETTING`. Passwords are held enciphered: see `Settings::reveal`.
struct Setting {
    // Folders and printing
    QString data_path;
    QString temp_path;  ///< work folder
    QString rep_path;   ///< report folder
    QString prn_path;   ///< text printer: a device, a file or "PRN"
    QString prog_path;  ///< backup folder offered when no company is open
    QString bill_path;  ///< where downloaded bills go
    QString browser_pt; ///< folder of the browser that sends WhatsApp messages

    // Database
    QString sql_dbname; ///< base name: the master database, and with a company code a company's
    QString sql_host;   ///< empty for the private server
    QString sql_port;
    QString sql_user;
    QString sql_pass;
    QString trnf_dir; ///< base name of the transfer and tagged companies
    bool lan = false;
    bool server = false; ///< this computer runs the database server
    QString system_id;   ///< name of this computer

    // Screen
    QString h_key;     ///< a captured key combination, such as Ctrl+K
    QString font_name; ///< menu font
    int font_size = 0;
    int txt_800 = 0, lbl_800 = 0; ///< text and label font sizes by screen width
    int txt_1280 = 0, lbl_1280 = 0;
    int txt_1440 = 0, lbl_1440 = 0;
    int txt_1680 = 0, lbl_1680 = 0;
    int txt_1900 = 0, lbl_1900 = 0;

    // Reports
    int rpttype = 1;      ///< output type of the report engine
    bool showprev = true; ///< preview by default
    QString male_fl_t;    ///< mailed reports: "P" PDF, "I" image, else text
    QString rpt_fnt_nm;
    int rpt_fnt_sz = 0;
    QString excel_pw; ///< password of saved workbooks

    // Accounts
    QString brax_id, brax_pw; ///< web service
    QString smsid, smspass, senderid;
    QString bk_ml_serv; ///< mail server of the backup account
    int bk_ml_port = 0;
    QString bk_ml_pass;
    QString ftp_host;
    int ftp_type = 0;
    QString bk_ftp_us, bk_ftp_pw; ///< FTP login for backups
    QString bl_ftp_us, bl_ftp_pw; ///< FTP login for bills
    QString orgimscd;

    // Program update
    bool prg_upd = false; ///< an update has been downloaded
    QString quillup;      ///< "RUNNING" while the update loader runs

    int ent_type = 1; ///< 1 marks the row in use

    bool operator==(const Setting&) const = default;
};
