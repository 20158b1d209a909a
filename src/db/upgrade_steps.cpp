#include "db/upgrade_steps.h"

#include "db/transaction.h"

#include <QFile>
#include <QRegularExpression>

namespace db {

// A step that needs a loop, a condition on what the database holds or arithmetic that the server would get
// wrong is written here, as a function of a Connection, and listed in the table of its structure with its
// number and a name in the manner of the SQL files.

namespace {

/// Runs a file of seed rows again. Each of its inserts leaves a row of the same key alone, so the file that
/// seeds a new company also brings its rows to an earlier one, and they are written once.
std::string seed_script(const QString& seed_file) {
    QFile file(":/schema/" + seed_file);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(0, seed_file + ": " + file.errorString());
    return file.readAll().toStdString();
}

UpgradeStep seed_again(int number, const QString& name, const QString& seed_file) {
    return {number, name, [seed_file](Connection& db) { db.exec_script(seed_script(seed_file)); }};
}

/// Runs the statements of an earlier SQL step again, for books that a later fault brought back to what that
/// step mended. Each of its conditions on the recorded version asks for books before this step's number.
UpgradeStep repeat_step(int number, const QString& name, const QString& earlier_step) {
    return {
        number, name, [number, earlier_step](Connection& db) {
            QString script = QString::fromStdString(seed_script("upgrades/company/" + earlier_step + ".sql"));
            // The version is asked as the column of the mark's update, or as the value of a query on the
            // versions' table.
            const QRegularExpression asked("(version\\)?\\s*<\\s*)" +
                                           QString::number(earlier_step.section('_', 0, 0).toInt()) + "\\b");
            if (!script.contains(asked))
                throw Error(0, earlier_step + " asks for no books of an earlier version");
            db.exec_script(script.replace(asked, QString("\\1%1").arg(number)).toStdString());
        }};
}

/// A ready-made format as an earlier version seeded it: its table, its name and the digest of its rows.
struct EarlierFormat {
    const char* table;
    const char* name;
    const char* digest;
};

/// The columns of a format's rows, without the key and the mirror's mark, as the formats held them when the
/// ready-made ones were renewed.
constexpr const char* format_columns =
    "bcolor, below_fld, blank_line, bold, calc_eff, char_aft, char_bef, chk_fld, descr, dos_font, fcolor, "
    "fld_name, fld_type, fld_type1, font_name, font_size, for_name, format_fld, gwid, last_spc, lead_spc, "
    "line_after, line_bef, n_pr_w_oth, notprnself, `portion`, print_it, print_zero, prn_alws, prn_order, "
    "prn_w_blnk, prog_type, pwfoth, rec_type, rotate, sideprint, spc_to_use, sub_align, sub_order, sub_tl_bld, "
    "sub_total, tbl_name, text_2_prn, text_align, text_wid, trail_spc, txt_al_cd, underline, xcord, ycord";

/// One text for all the rows of a format, whatever their keys and order: two formats of the same rows give
/// the same digest, and a format that lost, gained or changed a row gives another.
QString format_digest(Connection& db, const std::string& table, const QString& name) {
    QString quoted;
    for (const QString& column : QString(format_columns).split(", "))
        quoted += (quoted.isEmpty() ? "QUOTE(" : ", QUOTE(") + column + ")";
    return db.value<QString>("SELECT IFNULL(SHA2(GROUP_CONCAT(line ORDER BY line SEPARATOR '\\n'), 256), '') "
                             "FROM (SELECT CONCAT_WS('|', " +
                                 quoted.toStdString() + ") AS line FROM " + table +
                                 " WHERE for_name = ?) AS format_rows",
                             {name});
}

/// The ready-made formats as versions 8 to 11 seeded them.
const std::vector<EarlierFormat> earlier_formats = {
    {"bil_form", "GST Invoice", "4b32d40d631e49655c8983313171b372b2dcf7f35e2b65124568ac219fee5992"},
    {"bil_form", "GST Credit Note", "230f4a1e888b48009516b1242ea3ceaa711ff70bd522228f532c7bb2dc1adfe3"},
    {"bil_form", "Sale Acknowledgement", "d06fe47c56234d5f6b46f63e7a9a3c4fa350e6c1270bc14587d562c0d38f322d"},
    {"bil_form", "Dues Slip", "3e1eb942d094b5c3e0d604fe816b850f95814e34d54e9fd92b6cb0444d9232ee"},
    {"bil_form", "Quotation", "321fda92c2aa05645f4aa53baca20a70aafa91584dc896286d6a6c990e17780b"},
    {"bil_form", "Other Charge Receipt", "2579b3797edc4ebc22471b585697ad34fccbb7a1d7c6b007ee327c4bc08a880a"},
    {"bil_form", "Form 22", "5359538199021d03f75ea6271bf6ea2a8f3798d5b19efdd80187f62e8a63a868"},
    {"definedformat", "GST Invoice", "56a4d382ee66f78bff0d79a54382cdec35a481731b45034a90690e4722d746cd"},
    {"definedformat", "GST Credit Note", "bb3d5d5805a4124a4fe109f9f461a8f2a6b95bc27459ef1fd7d3fa5d28815b72"},
    {"definedformat", "Sale Acknowledgement",
     "b3aae59defd6c88a255e40128822e35981fd5a540b8859a34cd1f7a03fc854de"},
    {"definedformat", "Dues Slip", "24047945518b2e712a379a27bf16a7d687e06ddde6d337f2b89344116351ddfb"},
    {"definedformat", "Quotation", "7a147c6bedaad642134d49f39996ad305e1b560e9899399cfa80e38e2b3dee7b"},
    {"definedformat", "Other Charge Receipt",
     "e4751a44d858da7c7219050afdc34bf243ab74d3e50b7675a83963c48243ae80"},
    {"definedformat", "Form 22", "7b9843c5b25a15f18dbd526395035164b1e929c490dd25d4ae2d7ecbb3b7ee67"},
};

/// The ready-made formats of the documents without an item table as version 12 seeded them, each row on a
/// white ground that hid what stood beside it on its line.
const std::vector<EarlierFormat> painted_formats = {
    {"bil_form", "Sale Acknowledgement", "ddf880e800d34bf004f27e16594f548c832a46c5f9014326f16a90b9e20ecacf"},
    {"bil_form", "Dues Slip", "1c8b968460522b5dbc5551a7f5ab52938ef1a80626ba3271ec2ed09470f35f0f"},
    {"bil_form", "Quotation", "24705e260558ebba704f83050a9f2963ae044374014d7237d747357fc5373f69"},
    {"bil_form", "Other Charge Receipt", "f02581f40b2bed9270bca379f2945378dbed9746283908e9021016c623829a8c"},
    {"bil_form", "Form 22", "8a672ec855730c843e49d942ff25e933e23ceb917685634a218a5516dd2ae803"},
    {"definedformat", "Sale Acknowledgement",
     "0df62dbb61de1e588476acf53055028ba04b743a7146fcfef7519f46e2536aa3"},
    {"definedformat", "Dues Slip", "804c5d73d0494221984a5f439ec0cf1b045a722b5c470351fc7aef85940b026e"},
    {"definedformat", "Quotation", "ce06d37ca3b1fd0a944f81934fa87b9f639ec3f24cc05cd0991bebbf96fab21d"},
    {"definedformat", "Other Charge Receipt",
     "d14a5a2aa9d8626491a57760b14630fa99e699d52129e27fec673422398fb06a"},
    {"definedformat", "Form 22", "39f762b9383354b54cc7d8983c88864178101343a45b63d8f54818d8dd1d68b6"},
};

/// The acknowledgement and the dues slip as version 14 seeded them, which printed a long one on in
/// the lower half of its sheet, down to the sheet's edge, and without a heading.
const std::vector<EarlierFormat> half_sheet_formats = {
    {"bil_form", "Sale Acknowledgement", "c263bad3d99b3fd0d333ae41c3fe6dbb099eaa95e2df8b86e82ed60c69daf9d2"},
    {"bil_form", "Dues Slip", "53814cf283bebbe862deef997d847561a8693198bb10347725a4efa0a373b3cc"},
    {"definedformat", "Sale Acknowledgement",
     "fdb262bb3985510a0e96028731a22480bcd393d7e7475bd5e977f61fde6edb30"},
    {"definedformat", "Dues Slip", "eb0d095b22923cbad374cfbe43082b60cfc681bf94d3ccc3e9c7287e2c9330fb"},
};

/// The formats as versions 15 to 17 seeded them: invoices and credit notes whose long ones ran
/// "Continued...." off the sheet's foot and whose totals stood at normal pitch under a condensed table on the
/// text printer, a credit note that did not name the bills returned, and an acknowledgement, a quotation and
/// a dues slip whose tables filled part of the page across which their other lines ran.
const std::vector<EarlierFormat> unfinished_output_formats = {
    {"bil_form", "GST Invoice", "7f86a2e22f45172917b538361050bafd945f940aa6829bbc0de8b73fc78edefc"},
    {"bil_form", "GST Credit Note", "090d0f9e910a6877a3c99a1816dff34f6941bb66475b27f9702cb83a86d3ceb1"},
    {"bil_form", "Sale Acknowledgement", "80251fcab5dcbb361ed4028db32a75245e9fe94ff647ab9237ad6c3414ca4e11"},
    {"bil_form", "Quotation", "4cc6d7abf4bc378eebd525b4d4dca6dfcf25d7f84141cb235618f164bbf17066"},
    {"bil_form", "Dues Slip", "ded269aba964428ae2b5f13f016f2e960b944ee682407c5aeb3a0c75a883db96"},
    {"definedformat", "GST Invoice", "62701ed98c9b18918c287427d696d99b6965a83ed4a18bb42928ec9fd42d5e7e"},
    {"definedformat", "GST Credit Note", "6754a0d4b4e832bda3b7a2f84818226284b452beb32619b5bbc9f2147f7b4bcc"},
    {"definedformat", "Sale Acknowledgement",
     "66e2755eb1cf6fb8e9198d7cd3d10aec254d2b65a4f0a939d229a721b74a201c"},
    {"definedformat", "Quotation", "cc2ede4ce3cce5d098e084b3dbc436110b2ac5adc4c4270792198bcf197ca32d"},
};

/// The invoice and the credit note as versions 18 to 178 seeded them: the invoice named no final amount row,
/// so a credit note set against a bill and the amount then payable printed in a picture of six whole digits
/// grouped by thousands, and the total rows set a figure of a crore against their captions.
const std::vector<EarlierFormat> unnamed_final_amount_formats = {
    {"bil_form", "GST Invoice", "010ff5f4644e950b3b497f925136b899cf278d785360252f5a697ffcf3a455e9"},
    {"bil_form", "GST Credit Note", "2492cebb8f55f503c6809f8641db37adc0782e22b8b317fbb771f4a7f8826d0b"},
    {"definedformat", "GST Invoice", "3e47cc5211e8d1a09880e1abd33401dc05b8a0e25942d05f79d31a2428c53ee6"},
    {"definedformat", "GST Credit Note", "628974d02203af96af1b311c9245c1fd1d4f322d3bebd240106fc1359ed98818"},
};

/// Gives the ready-made formats that still hold the rows of an earlier version the rows of this one's seed
/// files. A format whose rows differ from those in any way was changed by its user, and keeps them.
UpgradeStep renew_formats(int number, const QString& name, std::vector<EarlierFormat> formats) {
    return {number, name, [formats](Connection& db) {
                db.exec("SET SESSION group_concat_max_len = 16777216");
                db.exec("DROP TEMPORARY TABLE IF EXISTS ready_made_rows");
                db.exec("CREATE TEMPORARY TABLE ready_made_rows LIKE bil_form");
                const auto into_scratch = [](std::string script) {
                    for (std::size_t at = script.find("bil_form"); at != std::string::npos;
                         at = script.find("bil_form", at))
                        script.replace(at, 8, "ready_made_rows");
                    return script;
                };
                for (const char* file :
                     {"company_seed/70_bill_formats.sql", "company_seed/71_document_formats.sql"})
                    db.exec_script(into_scratch(seed_script(file)));
                const std::string columns = format_columns;
                for (const EarlierFormat& format : formats) {
                    if (format_digest(db, format.table, format.name) != format.digest)
                        continue;
                    Transaction transaction(db);
                    const std::string table = format.table;
                    db.exec("DELETE FROM " + table + " WHERE for_name = ?", {QString(format.name)});
                    // The designer's copies are made again below, from the renewed rows.
                    if (table == "bil_form")
                        db.exec("INSERT INTO bil_form (" + columns + ") SELECT " + columns +
                                    " FROM ready_made_rows WHERE for_name = ? ORDER BY fld_id",
                                {QString(format.name)});
                    transaction.commit();
                }
                // Copies only the formats that have no copy, so that a run cut off after a deletion makes
                // the copy when the step runs again.
                db.exec_script(into_scratch(seed_script("company_seed/75_predefined_formats.sql")));
                db.exec("DROP TEMPORARY TABLE ready_made_rows");
            }};
}

} // namespace

std::vector<UpgradeStep> code_steps(Structure structure) {
    switch (structure) {
    case Structure::company:
        return {seed_again(3, "0003_bill_formats", "company_seed/70_bill_formats.sql"),
                seed_again(7, "0007_document_formats", "company_seed/71_document_formats.sql"),
                seed_again(8, "0008_predefined_formats", "company_seed/75_predefined_formats.sql"),
                renew_formats(12, "0012_finished_formats", earlier_formats),
                renew_formats(14, "0014_unpainted_document_formats", painted_formats),
                renew_formats(15, "0015_continued_party_bills", half_sheet_formats),
                renew_formats(18, "0018_finished_document_outputs", unfinished_output_formats),
                renew_formats(179, "0179_ready_made_final_amount_line", unnamed_final_amount_formats),
                // A bill or purchase that stood cancelled took whatever was set against it; made live again,
                // or given its party, by an earlier version, it kept in its paid figure what another party's
                // payment, receipt, note or voucher line had set against it meanwhile. Such splits become
                // their documents' advances, as step 109 made them, and books that held any are corrected.
                repeat_step(116, "0116_splits_against_bills_made_live_again",
                            "0109_splits_against_bills_of_other_parties"),
                // A merge of two accounts moved the source's documents with every split, those against the
                // opening bills and the opening balance that the source keeps too: another party's money set
                // against them, as step 96 found after a move. Such splits become their documents'
                // advances, as a merge now leaves them, and books that held any are corrected.
                repeat_step(123, "0123_splits_of_merged_accounts_against_their_openings",
                            "0096_splits_against_openings_of_another_party"),
                // A payment or receipt that another program gave splits short of its amount while it stood
                // cancelled, and then made live again, kept what they left nowhere, as step 100 found of
                // money set in part while its party was kept by its balance. That rest becomes its advance,
                // as the server now makes it, and books that held any are corrected.
                repeat_step(132, "0132_money_made_live_again_with_splits_short_of_it",
                            "0100_money_partly_set_while_kept_by_its_balance"),
                // A merge of two accounts by an earlier version left what one's documents had set against
                // the other's bills and purchases, which took nothing while they were apart, unraised on the
                // paid figures once they were one, as a merge now raises them: a paid figure apart from what
                // its splits take, which step 119 found for books before it. Books merged since are found so
                // and corrected.
                repeat_step(138, "0138_paid_figures_of_merged_accounts_apart_from_their_splits",
                            "0119_paid_figures_apart_from_their_splits"),
                // A sale's draw that another program wrote, took out or changed in quantity changed the
                // share of the goods brought back of its line that each of the line's draws bears, and an
                // earlier version moved the draw's own goods alone: a batch left short of its line and its
                // share as step 178 finds one, which books upgraded since may hold. Books holding one are
                // corrected.
                repeat_step(181, "0181_draws_changed_off_the_goods_brought_back_of_them",
                            "0178_draws_moved_off_the_goods_brought_back_of_them")};
    case Structure::master: return {};
    }
    return {};
}

} // namespace db
