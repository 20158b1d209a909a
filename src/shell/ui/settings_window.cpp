/*
 * Edits the program's settings, the installation's keys and the open company's accounts and entry
 * rules in one dialog. The constructor reads them into working copies, and the page methods build
 * controls that write each change straight into those copies. The pages are locked until F2 calls
 * start_editing(). Nothing is stored before save_options(), which both save buttons call, so
 * leaving by Exit drops the copies with the dialog.
 */
#include "shell/ui/settings_window.h"

#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/form.h"
#include "framework/picker.h"
#include "messaging/installation_keys.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company_accounts.h"
#include "shell/entry_settings.h"
#include "shell/settings_rules.h"

#include <QBoxLayout>
#include <QFontDialog>
#include <QScreen>
#include <QTabWidget>

namespace shell {
namespace {

constexpr int text_length = platform::dbf_widest_text;
constexpr int text_width = 30;
/// Folders are long: a home folder alone takes a third of this.
constexpr int path_width = 44;
constexpr int login_width = 12;
/// The most characters of a user name, a host or a password.
constexpr int login_part_length = 100;
/// The server's own limits, which the table's fields follow.
constexpr int database_name_length = 64;
constexpr int server_user_length = 80;
/// The server's list reaches down to the buttons.
constexpr int database_lines = 15;

// The width follows from the height the button asks for plus 8 pixels, so it stays nearly square
// at any text size.
ui::Button* choice_button(const char* name, ui::Action action) {
    auto* button = new ui::Button({name, "..."}, std::move(action));
    button->setFixedWidth(button->sizeHint().height() + 8);
    return button;
}

// The controls keep references to the working copies among the members. Those copies must
// therefore stay where they are while the dialog lives, and must not be replaced behind the
// controls, which would go on showing the old values.
class SettingsWindow : public ui::Dialog {
public:
    explicit SettingsWindow(Session& session)
        : Dialog(session, {"frmdatasetting", "Setting"}), settings_(session.settings()),
          entered_(settings_.row()), company_(company_accounts(session)) {
        pages_ = add(new QTabWidget);
        pages_->setObjectName("pages");
        pages_->setFocusPolicy(Qt::NoFocus);
        add_page("&General", {paths(), screen_fonts()});
        add_page("&Accounts", {accounts(), web_services()});
        // The entry settings are read before the page is made, since its boxes bind to them.
        // Without this page `entries_.templates` stays empty, which save_options() takes as a sign
        // to leave them alone.
        if (session.is_company_open() && session.user().is_admin) {
            entries_before_ = entries_ = entry_settings(session.db());
            add_page("&Company", {one_above_other({company_mail(), order_service()}), company_entries()});
        }
        add(ui::value_label("lblNote", "Changes Will Take Effect From Next Time"));

        add_hot_key(Qt::Key_F2, "Start Editing", [this] { start_editing(); });
        // dismiss() closes the dialog with the changes stored but makes exec() false, so the
        // program runs on. When saving throws, the dialog is not closed by this action.
        add_button({"cmdSave", "&Save", "save", "Save The Changes"}, [this] {
            save_options();
            dismiss();
        });
        // accept() makes exec() true, which tells the caller to end the program so that the
        // settings take effect at the next start.
        add_button({"cmdSaveExit", "Save&&&Exit", "tick", "Save The Changes"}, [this] {
            save_options();
            accept();
        });
        add_button({"cmdExit", "E&xit", "exit"}, [this] { dismiss(); });
    }

private:
    ui::TextField* box(const QString& name, int length, int width, ui::Typing typing = ui::Typing::Any) {
        auto* field = new ui::TextField(name, length, typing);
        field->set_width(width);
        chain().allow_paste(field);
        return field;
    }

    // Ties a box to a string of the working copies. `value` must outlive the box.
    ui::TextField* text(const QString& name, QString& value, int width = text_width, int length = text_length,
                        ui::Typing typing = ui::Typing::Any) {
        auto* field = box(name, length, width, typing);
        field->set_value(value);
        // Connected after the value is set, so that filling the box does not write back. Capturing
        // the reference parameter by reference binds the function to the caller's string itself,
        // which is still there when this method has returned.
        connect(field, &QLineEdit::textChanged, this, [field, &value] { value = field->value(); });
        return field;
    }

    /// The base name, typed or taken from the server's list.
    ui::Picker* database_box() {
        auto* field =
            new ui::Picker("txtDatabase", {}, {.name_chars = text_width - 1, .lines = database_lines});
        // The picker has no rows until the button beside it fetches them, so the stored name has
        // to stand as free text.
        field->take_free_text(database_name_length);
        field->set_width(text_width);
        field->set_value(entered_.sql_dbname);
        chain().allow_paste(field);
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { entered_.sql_dbname = field->value(); });
        return field;
    }

    // A zero shows as an empty box. Two digits allow values up to 99, enough for font sizes; ports
    // ask for 5 digits.
    ui::NumberField* number(const QString& name, int& value, int digits = 2) {
        auto* field = new ui::NumberField(name, {.digits = digits, .places = 0, .blank_when_zero = true});
        field->set_value(value);
        connect(field, &QLineEdit::textChanged, this, [field, &value] { value = field->whole(); });
        return field;
    }

    static ui::CheckField* tick(const QString& name, const QString& caption, bool& value) {
        auto* field = new ui::CheckField(name, caption, value);
        field->on_change([field, &value] { value = field->isChecked(); });
        return field;
    }

    /// A stored password is never shown: the box starts empty, and counts only once it has been typed into.
    ui::TextField* password(const QString& name, QString& enciphered, int width = 11) {
        auto* field = box(name, login_part_length, width, ui::Typing::Password);
        field->setPlaceholderText(enciphered.isEmpty() ? "" : "(stored)");
        // textEdited comes only from the user's typing, so an untouched box leaves the stored
        // password as it is. Each edit enciphers the whole text again. The placeholder is cleared,
        // as otherwise "(stored)" would come back when the user empties the box.
        connect(field, &QLineEdit::textEdited, this, guard([this, field, &enciphered] {
                    field->setPlaceholderText({});
                    enciphered = settings_.conceal(field->value());
                }));
        return field;
    }

    // The name makes both object names: "Web" gives "txtWebUser" and "txtWebPassword". The user is
    // bound as plain text, the secret only in its enciphered form.
    void add_login(ui::FieldRows* rows, const QString& caption, const QString& name, QString& user,
                   QString& secret) {
        rows->add(caption, text("txt" + name + "User", user, login_width, login_part_length));
        rows->beside("Password :", password("txt" + name + "Password", secret));
    }

    QWidget* paths() {
        auto* rows = new ui::FieldRows("Database and Folders");
        database_ = rows->add("DataBase", database_box());
        // The server is asked for its names only when the button is pressed, so the dialog opens
        // without waiting for it. The numbers start at 1, since the size is read before the row is
        // added.
        rows->beside({}, choice_button("cmdDatabase", [this] {
                         std::vector<ui::PickRow> names;
                         for (const QString& name : base_names_on_server(session()))
                             names.push_back({static_cast<int>(names.size()) + 1, name});
                         database_->set_rows(std::move(names));
                         database_->offer();
                     }));
        // With this policy Qt sends a signal on a right click instead of showing the box's own
        // menu; here it starts the capture of the hot key.
        database_->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(database_, &QWidget::customContextMenuRequested, this, guard([this] { capture_hot_key(); }));

        rows->add("Transfer Path :",
                  text("txtTransfer", entered_.trnf_dir, text_width, database_name_length));
        rows->add("Temp Path :", text("txtTemp", entered_.temp_path, path_width));
        rows->add("Report Path :", text("txtReport", entered_.rep_path, path_width));
        auto* host = rows->add("MySQL Host :", text("txtHost", entered_.sql_host, 15));
        // The tick starts set when no host is stored. It belongs to no field of the settings:
        // save_options() reads it and clears the host if it is set.
        own_server_ = rows->beside(
            {}, new ui::CheckField("chkOwnServer", "Private server", entered_.sql_host.isEmpty()));
        // Typing a host takes the tick away. Emptying the box again does not bring it back,
        // because both conditions must hold: after "a" the tick is off, and it stays off when "a"
        // is erased.
        connect(host, &QLineEdit::textEdited, this, [this, host] {
            own_server_->setChecked(own_server_->isChecked() && host->value().isEmpty());
        });
        // A port takes up to five digits: a shared server may listen above 9999.
        rows->add("MySQL Port :", text("txtPort", entered_.sql_port, 6, 5, ui::Typing::Digits));
        // The placeholder is only shown. An empty box leaves `sql_user` empty and does not put
        // "root" into it.
        rows->add("MySQL User :", text("txtUser", entered_.sql_user, 10, server_user_length))
            ->setPlaceholderText("root");
        rows->beside("Password :", password("txtPassword", entered_.sql_pass));
        rows->add("Bill Export Path :", text("txtBill", entered_.bill_path, path_width));
        rows->add("Printer Path :", text("txtPrinter", entered_.prn_path, path_width));
        rows->add("Org Ims Code", text("txtOrgIms", entered_.orgimscd, 15, 50));
        rows->add("System ID", text("txtSystem", entered_.system_id, 15, 30));
        rows->beside({}, tick("chkLan", "LAN ", entered_.lan));
        rows->beside({}, tick("chkServer", "SERVER ", entered_.server));
        // Made with box() and not text(), so it is bound to no setting and is never saved from
        // here.
        shown_only(rows->add("Program Path :", box("txtProgram", text_length, path_width)))
            ->set_value(settings_.prog_path());
        return rows;
    }

    QWidget* screen_fonts() {
        // The array is local but its members refer to fields of `entered_`. number() therefore
        // binds to those fields, and the controls do not depend on the array after this method
        // returns.
        const struct {
            int width;
            int& text;
            int& label;
        } classes[] = {{800, entered_.txt_800, entered_.lbl_800},
                       {1280, entered_.txt_1280, entered_.lbl_1280},
                       {1440, entered_.txt_1440, entered_.lbl_1440},
                       {1680, entered_.txt_1680, entered_.lbl_1680},
                       {1900, entered_.txt_1900, entered_.lbl_1900}};

        auto* rows = new ui::FieldRows("Fonts");
        // Read-only for the user, yet bound like the others: when choose_menu_font() sets a new
        // name, textChanged carries it into `entered_`. The size below works in the same way.
        auto* name = shown_only(rows->add("Menu Font Name :", text("txtFontName", entered_.font_name, 18)));
        auto* size = number("txtFontSize", entered_.font_size);
        // The button sits between name and size, so the size box is made first and added to the
        // rows afterwards. Both pointers are copied into the function.
        rows->beside({}, choice_button("cmdFont", [=, this] { choose_menu_font(name, size); }));
        shown_only(rows->add("Menu Font Size :", size));
        for (const auto& sizes : classes) {
            // The width names the row and its boxes: 1280 gives "1280*xxx", "txtText1280" and
            // "txtLabel1280".
            const QString width = QString::number(sizes.width);
            rows->add(width + "*xxx", new QLabel("Text"));
            rows->beside({}, number("txtText" + width, sizes.text));
            rows->beside("Label", number("txtLabel" + width, sizes.label));
        }
        // The hint names the row that counts on the screen where this dialog is, so the user knows
        // which sizes to change.
        const QSize pixels = screen()->size();
        const QString hint = QString("Current Resolution is %1 X %2\nSo Use %3*xxx Setting");
        rows->add({},
                  ui::value_label(
                      "lblHint",
                      hint.arg(pixels.width()).arg(pixels.height()).arg(width_class(pixels.width())), false));
        return rows;
    }

    QWidget* accounts() {
        auto* rows = new ui::FieldRows("Mail, SMS and FTP");
        add_login(rows, "Web Service ID :", "Web", entered_.brax_id, entered_.brax_pw);
        add_login(rows, "SMS ID :", "Sms", entered_.smsid, entered_.smspass);
        rows->add("SMS Sender ID :", text("txtSender", entered_.senderid, login_width, 20));
        rows->add("Backup Mail Server :", text("txtMailServer", entered_.bk_ml_serv));
        rows->add("Mail Port :", number("txtMailPort", entered_.bk_ml_port, 5));
        rows->beside("Password :", password("txtMailPassword", entered_.bk_ml_pass));
        rows->add("FTP Host :", text("txtFtpHost", entered_.ftp_host));
        auto* way =
            rows->add("FTP Way :", new ui::ChoiceField("cboFtpType", {{"Standard", 1}, {"Classic", 2}}));
        // Set before on_change(), so that showing the stored way is not taken for a change.
        way->set_value(entered_.ftp_type);
        way->on_change([this, way] { entered_.ftp_type = way->code(); });
        add_login(rows, "Backup FTP User :", "BackupFtp", entered_.bk_ftp_us, entered_.bk_ftp_pw);
        add_login(rows, "Bill FTP User :", "BillFtp", entered_.bl_ftp_us, entered_.bl_ftp_pw);
        rows->add("Browser Folder :", text("txtBrowser", entered_.browser_pt));
        rows->add("Workbook Password :", password("txtExcelPassword", entered_.excel_pw));
        return rows;
    }

    QWidget* web_services() {
        constexpr int width = 24;
        auto* rows = new ui::FieldRows("Web Services");
        for (const messaging::InstallationKey& key : messaging::installation_keys) {
            // The boxes keep a reference to the map's value. Adding further keys does not move the
            // entries of a std::map, so the references stay good; a container that moves its
            // elements would break them.
            QString& value = entered_keys_[key.key] = settings_.installation().value(key.key);
            // A secret key gets a password box, which never shows the stored value; the others are
            // shown as they are.
            rows->add(QString(key.label) + " :",
                      key.secret ? password(key.key, value, width) : text(key.key, value, width));
        }
        return rows;
    }

    QWidget* company_mail() {
        auto* rows = new ui::FieldRows("Mailbox for Reports");
        rows->add("Address :", text("txtMailbox", company_.username, login_width, login_part_length));
        rows->beside("@", text("txtMailDomain", company_.mailon, 15, login_part_length));
        rows->add("Password :", password("txtMailboxPassword", company_.userpass));
        rows->add("Mail Server :",
                  text("txtMailboxServer", company_.mailserver, text_width, login_part_length));
        rows->add("Mail Port :", number("txtMailboxPort", company_.mailport, 5));
        rows->beside({}, tick("chkSsl", "SSL", company_.issslmail));
        return rows;
    }

    /// The message templates, each with the words that it may hold, and the freezing of entries.
    QWidget* company_entries() {
        constexpr int template_width = 36;
        constexpr int template_length = 1000;
        auto* rows = new ui::FieldRows("Messages and Freezing");
        rows->add({},
                  ui::value_label("lblSmsHint", "A word is written <XXXword,width>: <XXXLEDNAME,20>", false));
        // The boxes write into the elements of `entries_.templates` themselves, so no template may
        // be added or removed while the dialog lives.
        for (MessageTemplate& stored : entries_.templates) {
            rows->add(stored.caption,
                      text(QString("txtSms") + stored.kind, stored.text, template_width, template_length));
            rows->add({},
                      ui::value_label(QString("lblSmsWords") + stored.kind, stored.words.join(' '), false));
        }
        rows->add("Entries Frozen upto :", date("txtAllFreezDate", entries_.all_freez_date));
        rows->add("Payments Frozen upto :", date("txtPaymentFreezDate", entries_.payment_freez_date));
        // Three digits allow up to 999 days.
        rows->add("Days Before Last Payment :", number("txtPaymentBackDate", entries_.payment_back_date, 3));
        rows->add("Receipts Upto :", date("txtRecFreezDate", entries_.rec_freez_date));
        rows->add("Receipts Back Days :", number("txtRecBackDate", entries_.rec_back_date, 3));
        return rows;
    }

    // Ties a date box to a date of the working copies in the same way as text().
    ui::DateBox* date(const QString& name, QDate& value) {
        auto* field =
            new ui::DateBox(name, {.complete_year = false, .calendar = true, .four_digit_year = true});
        field->set_date(value);
        connect(field, &QLineEdit::textChanged, this, [field, &value] { value = field->date(); });
        return field;
    }

    QWidget* order_service() {
        auto* rows = new ui::FieldRows("Online Orders");
        add_login(rows, "Order Service ID :", "Order", company_.orderuid, company_.orderupass);
        rows->add("Database Host :", text("txtOrderHost", company_.server_ip, text_width, login_part_length));
        add_login(rows, "Database User :", "OrderDatabase", company_.server_id, company_.server_pass);
        return rows;
    }

    // Keeps the user from typing into a field and keeps the focus off it. Its value can still be
    // set by the program, and the field is returned so that calls can be chained.
    static ui::TextField* shown_only(ui::TextField* field) {
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        return field;
    }

    static QWidget* one_above_other(std::initializer_list<QWidget*> parts) {
        auto* column = new QWidget;
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins({});
        for (QWidget* part : parts)
            stack->addWidget(part);
        // The stretch takes the spare height, so the parts stay together at the top.
        stack->addStretch();
        return column;
    }

    void add_page(const QString& caption, std::initializer_list<QWidget*> columns) {
        QWidget* page = ui::side_by_side(columns);
        page->layout()->setContentsMargins(12, 10, 12, 10);
        // The columns are locked and not the page or the tabs, so that all pages can be looked
        // through before editing starts. A disabled column locks everything in it, the "..."
        // buttons included. start_editing() unlocks just the columns collected here.
        for (QWidget* column : columns) {
            column->setEnabled(false);
            columns_.push_back(column);
        }
        pages_->addTab(page, caption);
    }

    void start_editing() {
        for (QWidget* column : columns_)
            column->setEnabled(true);
        // The columns are enabled first, because a disabled field cannot take the focus.
        chain().focus_first();
    }

    void choose_menu_font(ui::TextField* name, ui::NumberField* size) {
        constexpr int largest = 99;
        bool chosen = false;
        // A size of zero becomes -1, for which Qt takes its default. When the user cancels, Qt
        // hands back the font it was given, so only `chosen` tells whether to take the result.
        const QFont font =
            QFontDialog::getFont(&chosen, QFont(name->value(), size->whole() > 0 ? size->whole() : -1), this);
        if (chosen) {
            name->set_value(font.family());
            // The box holds two digits, so 120 becomes 99. A font sized in pixels reports -1
            // points and becomes 0, which shows as an empty box.
            size->set_value(std::clamp(font.pointSize(), 0, largest));
        }
    }

    void capture_hot_key() {
        Prompter& prompter = session().prompter();
        // The first key is waited for in a statement of its own. As two arguments of one call, the
        // waits could run in either order and swap the keys.
        const QString first = prompter.wait_for_key("Press C/A");
        // The hot key has no box of its own: it is shown as a notice and kept in the working copy
        // until the settings are saved.
        entered_.h_key = hot_key_name(first, prompter.wait_for_key("Press Any Key"));
        prompter.notice(entered_.h_key);
    }

    // Stores the copies one after another: the settings, the installation's keys, the accounts and
    // the entry settings. An exception in one step leaves the earlier ones stored and the later
    // ones undone.
    void save_options() {
        Setting row = settings_to_save(settings_.row(), entered_);
        // The tick wins over the box: a host that is still written there is dropped when the
        // private server is ticked.
        if (own_server_->isChecked())
            row.sql_host.clear();
        settings_.save(row);
        for (const auto& [key, value] : entered_keys_) {
            // Only keys that differ from the stored ones are written. An untouched password still
            // holds its stored form and so compares equal.
            if (value != settings_.installation().value(key))
                settings_.installation().set_value(key, value);
        }
        save_company_accounts(session(), company_);
        // Skipped when the company page was not built or nothing on it has changed, which also
        // spares reading the company's settings anew.
        if (!entries_.templates.empty() && entries_ != entries_before_) {
            save_entry_settings(session().db(), entries_before_, entries_);
            // The freezing is kept in the company's settings, which every check reads.
            session().create_master();
        }
    }

    // Must stay above `entered_`: members are initialized in the order of their declaration, and
    // `entered_` is read through this reference.
    Settings& settings_;
    Setting entered_;
    CompanyAccounts company_;
    // The state as read, kept unchanged so that saving can tell what the user has altered.
    EntrySettings entries_before_;
    EntrySettings entries_;
    std::map<QString, QString> entered_keys_;
    QTabWidget* pages_ = nullptr;
    std::vector<QWidget*> columns_;
    ui::Picker* database_ = nullptr;
    ui::CheckField* own_server_ = nullptr;
};

} // namespace

// True only after Save&Exit. A plain Save returns false although the changes are stored.
bool frmdatasetting(Session& session) { return SettingsWindow(session).exec(); }

} // namespace shell
