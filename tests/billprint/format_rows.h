#pragma once

#include "billprint/format/format.h"

namespace billprint::fixtures {

/// A format row, built up by chained calls, as the designer would store it.
struct RowBuilder {
    format::Row row;

    RowBuilder(char portion, const QString& name, int order = 0, int sub_order = 0) {
        row.portion = portion;
        row.fld_name = name;
        row.prn_order = order;
        row.sub_order = sub_order;
        row.txt_al_cd = '1';
    }
    RowBuilder& printed() {
        row.print_it = 'Y';
        return *this;
    }
    /// A printed item column of the given width.
    RowBuilder& column(int width) {
        row.fld_type = '1';
        row.spc_to_use = width;
        return printed();
    }
    RowBuilder& separators(char before, char after = ' ') {
        row.char_bef = before;
        row.char_aft = after;
        return *this;
    }
    RowBuilder& blanks(int lead, int trail) {
        row.lead_spc = lead;
        row.trail_spc = trail;
        return *this;
    }
    RowBuilder& pitch(const QString& code) {
        row.text_wid = code;
        return *this;
    }
    RowBuilder& value(const QString& descr) {
        row.descr = descr;
        return *this;
    }
    RowBuilder& text(const QString& text) {
        row.text_2_prn = text;
        return *this;
    }
    RowBuilder& picture(const QString& picture) {
        row.format_fld = picture;
        return *this;
    }
    RowBuilder& job_card() {
        row.rec_type = 'J';
        return *this;
    }
    RowBuilder& aligned(char code) {
        row.txt_al_cd = code;
        return *this;
    }
    /// Aligned by its letter ('L', 'C' or 'R'), with the code that the designer stores beside it.
    RowBuilder& aligned_to(char letter) {
        row.text_align = letter;
        return aligned(letter == 'C' ? '2' : letter == 'R' ? '3' : '1');
    }
    /// A total that prints under the item column `below`.
    RowBuilder& total_under(const QString& below) {
        row.fld_type = '2';
        row.below_fld = below;
        return *this;
    }
    operator format::Row() const { return row; }
};

/// A setting row.
inline format::Row setting(const QString& key, const QString& value) {
    format::Row row;
    row.fld_name = key;
    row.descr = value;
    row.portion = 'M';
    return row;
}

} // namespace billprint::fixtures
