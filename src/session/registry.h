#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Registry;

/// The two halves of the registry.
enum class WindowKind {
    entry,  ///< entry and master windows, mirrored in `PUR_ENT_VR`
    report, ///< report windows, mirrored in `REPORT1_VR`
};

/// One open window's row. The window owns it, and leaves the registry and the window list by destroying it.
class RegistryRow {
public:
    ~RegistryRow();
    RegistryRow(const RegistryRow&) = delete;
    RegistryRow& operator=(const RegistryRow&) = delete;

    WindowKind kind() const { return kind_; }
    /// The session number.
    int ses_no() const { return ses_no_; }
    /// The number of its bar in the window list.
    int xbar() const { return xbar_; }
    /// The display name, which tells the kind of screen.
    const QString& prog_name() const { return prog_name_; }
    /// The window name, by which a called window finds its caller.
    const QString& form_name() const { return form_name_; }

    /// Its bar in the window list, as in "R-CASHBOOK- 2".
    QString bar_caption() const;
    /// Marks the bar of a master with " EDIT - ", or its own `mark`, while it is editing.
    void set_editing(bool editing, const QString& mark = " EDIT - ");
    /// Gives the bar the letter of the other kind, as one settings window has.
    void set_bar_kind(WindowKind kind);

    /// How the window is brought forward; the window sets it.
    void on_activate(std::function<void()> action) { activate_ = std::move(action); }
    /// Shows the window and gives it the keyboard.
    void activate() const;

private:
    friend class Registry;
    RegistryRow() = default;

    QPointer<Registry> registry_;
    WindowKind kind_{};
    int ses_no_ = 0;
    int xbar_ = 0;
    QString prog_name_;
    QString form_name_;
    bool editing_ = false;
    QString edit_mark_;
    std::optional<WindowKind> bar_kind_;
    std::function<void()> activate_;
};

/// The open windows of this running copy.
class Registry : public QObject {
    Q_OBJECT

public:
    /// Whether the window name is the form's name followed by the session number, or that name alone.
    enum class Naming { numbered, fixed };

    /// Registers a window under the next session and bar numbers.
    [[nodiscard]] std::unique_ptr<RegistryRow> add(WindowKind kind, const QString& prog_name,
                                                   const QString& form, Naming naming = Naming::numbered);

    /// The live rows, oldest first.
    const std::vector<RegistryRow*>& rows() const { return rows_; }
    bool is_empty() const { return rows_.empty(); }
    /// The first window of that kind whose display name, padded with blanks, begins with `searched`.
    /// Null when there is none.
    RegistryRow* find(WindowKind kind, const QString& searched,
                      Qt::CaseSensitivity letter_case = Qt::CaseInsensitive) const;
    /// The window of that name, whatever the letter case; null when it has closed.
    RegistryRow* find_window(const QString& form_name) const;

    /// Writes PUR_ENT_VR.DBF and REPORT1_VR.DBF into the folder, now (throwing on failure) and after every
    /// change.
    void mirror_in(const QString& folder);

signals:
    /// A window came or went, or its bar has another caption.
    void changed();

private:
    friend class RegistryRow;
    void remove(const RegistryRow* row);
    void rows_changed(WindowKind kind);
    void write_mirror(WindowKind kind) const;

    std::vector<RegistryRow*> rows_;
    QString mirror_folder_;
};
