/*
 * Keeps the list of open windows, numbers them, and mirrors them into two DBF files once a folder
 * is set. A window gets its row from `add` and owns it, while the registry holds a plain pointer
 * that the row's destructor takes out again. Additions and removals rewrite the mirror of their
 * kind and then emit `changed`; caption changes only emit it.
 */
#include "session/registry.h"

#include "platform/dbf.h"
#include "platform/files.h"

#include <algorithm>

namespace {

constexpr int number_width = 3;
constexpr int form_name_width = 25;

int prog_name_width(WindowKind kind) { return kind == WindowKind::entry ? 25 : 35; }

} // namespace

// `registry_` is a QPointer, so it is null when the registry was destroyed before the row.
RegistryRow::~RegistryRow() {
    if (registry_)
        registry_->remove(this);
}

// A report row "CASHBOOK" with bar 2 gives "R-CASHBOOK- 2"; while editing, `edit_mark_` replaces
// the "- ".
QString RegistryRow::bar_caption() const {
    return QString(bar_kind_.value_or(kind_) == WindowKind::entry ? "E-" : "R-") + prog_name_.trimmed() +
           (editing_ ? edit_mark_ : "- ") + QString::number(xbar_);
}

void RegistryRow::set_editing(bool editing, const QString& mark) {
    editing_ = editing;
    edit_mark_ = mark;
    if (registry_)
        emit registry_->changed();
}

void RegistryRow::set_bar_kind(WindowKind kind) {
    bar_kind_ = kind;
    if (registry_)
        emit registry_->changed();
}

void RegistryRow::activate() const {
    if (activate_)
        activate_();
}

std::unique_ptr<RegistryRow> Registry::add(WindowKind kind, const QString& prog_name, const QString& form,
                                           Naming naming) {
    std::unique_ptr<RegistryRow> row(new RegistryRow);
    // The new numbers are one above the highest still open, over both kinds: with 1 and 3 open the
    // next is 4, and once 3 has closed too it is 2.
    for (const RegistryRow* open : rows_) {
        row->ses_no_ = std::max(row->ses_no_, open->ses_no_);
        row->xbar_ = std::max(row->xbar_, open->xbar_);
    }
    ++row->ses_no_;
    ++row->xbar_;
    row->registry_ = this;
    row->kind_ = kind;
    row->prog_name_ = prog_name.left(prog_name_width(kind));
    // Form "led" in session 4 becomes "led4", which keeps several windows of one form apart for
    // `find_window`.
    row->form_name_ = naming == Naming::fixed ? form : form + QString::number(row->ses_no_);
    rows_.push_back(row.get());
    rows_changed(kind);
    return row;
}

RegistryRow* Registry::find(WindowKind kind, const QString& searched, Qt::CaseSensitivity letter_case) const {
    const auto found = std::ranges::find_if(rows_, [&](const RegistryRow* row) {
        // The padding lets a search for "CASH " with its blank find "CASH" but not "CASHBOOK".
        return row->kind_ == kind &&
               row->prog_name_.leftJustified(prog_name_width(kind)).startsWith(searched, letter_case);
    });
    return found == rows_.end() ? nullptr : *found;
}

RegistryRow* Registry::find_window(const QString& form_name) const {
    const auto found = std::ranges::find_if(rows_, [&](const RegistryRow* row) {
        return row->form_name_.compare(form_name, Qt::CaseInsensitive) == 0;
    });
    return found == rows_.end() ? nullptr : *found;
}

void Registry::mirror_in(const QString& folder) {
    mirror_folder_ = folder;
    // Called directly rather than through `rows_changed`, which would swallow a file error that
    // the caller must see.
    write_mirror(WindowKind::entry);
    write_mirror(WindowKind::report);
}

void Registry::remove(const RegistryRow* row) {
    std::erase(rows_, row);
    // The row is still whole here, as its destructor's body is running, so its kind can be read.
    rows_changed(row->kind_);
}

void Registry::rows_changed(WindowKind kind) {
    try {
        if (!mirror_folder_.isEmpty())
            write_mirror(kind);
    } catch (const platform::FileError& error) {
        // Nothing reads the mirror during the run, so a full disk must not keep a window from opening or
        // closing.
        qWarning("%s", error.what());
    }
    emit changed();
}

void Registry::write_mirror(WindowKind kind) const {
    using Type = platform::DbfField::Type;
    platform::DbfTable table{{{"SES_NO", Type::number, number_width},
                              {"PROG_NAME", Type::text, prog_name_width(kind)},
                              {"FORM_NAME", Type::text, form_name_width},
                              {"XBAR", Type::number, number_width}}};
    for (const RegistryRow* row : rows_) {
        if (row->kind_ != kind)
            continue;
        table.rows.push_back({{"SES_NO", QString::number(row->ses_no_)},
                              {"PROG_NAME", row->prog_name_},
                              {"FORM_NAME", row->form_name_},
                              {"XBAR", QString::number(row->xbar_)}});
    }
    platform::write_dbf(mirror_folder_ + (kind == WindowKind::entry ? "/PUR_ENT_VR.DBF" : "/REPORT1_VR.DBF"),
                        table);
}
