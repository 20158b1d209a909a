#pragma once

#include "billprint/engine/bill_print.h"
#include "billprint/engine/bill_values.h"
#include "billprint/format_rows.h"
#include "samples/books.h"
#include "support/scripted_prompter.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

namespace billprint::fixtures {

/// Keeps what the engine delivered instead of printing it.
struct RecordingOutputs : Outputs {
    struct Text {
        std::vector<platform::PrintLine> lines;
        QString stem, printer;
        platform::PaperFeed feed;
    };
    std::vector<Text> printed, saved, previewed;
    int pages_printed = 0, pages_previewed = 0;
    std::vector<QString> pages_saved;
    /// The printer takes the lines, refuses them (false: the user gave up) or fails.
    enum class Printer { Takes, GivenUp, Fails } printer = Printer::Takes;

    bool print_text(const std::vector<platform::PrintLine>& lines, const QString& stem, const QString& to,
                    platform::PaperFeed feed) override {
        if (printer == Printer::Fails)
            throw std::runtime_error("Cannot print on " + to.toStdString());
        printed.push_back({lines, stem, to, feed});
        return printer == Printer::Takes;
    }
    std::optional<QString> save_text(const std::vector<platform::PrintLine>& lines, const QString& stem,
                                     platform::PaperFeed feed) override {
        saved.push_back({lines, stem, {}, feed});
        return stem + "1.TXT";
    }
    void preview_text(const std::vector<platform::PrintLine>& lines) override {
        previewed.push_back({lines, {}, {}, {}});
    }
    bool pages_fail = false; ///< the page printer fails, as one that is not installed does
    void print_pages(const platform::Canvas&) override {
        if (pages_fail)
            throw std::runtime_error("No printer is installed.");
        ++pages_printed;
    }
    void preview_pages(const platform::Canvas&) override { ++pages_previewed; }
    std::optional<QString> save_pages(const platform::Canvas&, PageFile, const QString& stem, bool) override {
        pages_saved.push_back(stem);
        return stem + "1.PDF";
    }
    QString save_word(const platform::WordDocument&, const QString& stem) override { return stem + ".docx"; }
};

/// Stands in for the copy composition: a line naming each copy, on as many pages as asked.
struct MarkingComposer : CopyComposer {
    int pages = 1;
    void chal_bill_print(PrintContext& context, const Document& document) override {
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                ++context.frame.mpage_no;
            context.put_line(QString("%1 %2 page %3")
                                 .arg(document.key)
                                 .arg(context.frame.mcopy_name)
                                 .arg(context.frame.mpage_no),
                             'I');
        }
    }
};

/// Gives hand-figured values where the engine asks for them.
struct FixedValues : BillValues {
    QString title = "TAX INVOICE";
    Decimal dues;
    std::vector<int> dues_asked;

    void cal_sale_prn_value(PrintContext&, const SaleDocument&, const rows::COrder1&, bool) override {}
    void cal_sale_prn_value(PrintContext&, const SaleDocument&, const rows::Return2&, bool) override {}
    void cal_pur_prn_value(PrintContext&, const PurchaseDocument&, const rows::Purch1&, bool) override {}
    void cal_ret_prn_value(PrintContext&, const ReturnDocument&, const rows::Return2&) override {}
    void cal_ser_prn_value(PrintContext&, const JobDocument&, const rows::JcardDet&) override {}
    void cal_ord_prn_value(PrintContext&, const OrderDocument&, const rows::Order2&) override {}
    Decimal calc_quantity(const PrintContext&, const rows::COrder&, const rows::COrder1& line) override {
        return line.quantity;
    }
    void calc_qnt_in_other_unit(PrintContext&, const UnitSizes&, OtherUnit) override {}
    void unit_printing(PrintContext&, const ItemColumn&) override {}
    void chk_inv_name(PrintContext& context, const SaleDocument&, int which) override {
        (which == 1 ? context.header.document.minv_name : context.header.document.minv_nm_wo_cscr) = title;
    }
    void back_dues_calc(PrintContext& context, int ledcode, std::optional<QDate>) override {
        dues_asked.push_back(ledcode);
        context.header.document.mbackdues = dues;
    }
    /// The final amount is the goods' value, once the printing pass has added it up.
    void final_values(PrintContext& context, const Document&, int pass) override {
        if (pass == 2)
            context.amounts.mamt_a_adls = context.amounts.gprd_amt;
    }
    std::vector<HsnRow> hsn;
    std::vector<HsnRow> hsn_summary(PrintContext&, int) override { return hsn; }
    void othrcpt_middle(PrintContext&, const Document&) override {}
    void quotation_middle(PrintContext&, const Document&) override {}
    void dues_slip_middle(PrintContext&, const Document&) override {}
    void ack_middle(PrintContext&, const Document&) override {}
    void form22_prn(PrintContext&, const Document&) override {}
};

/// A company with formats of its own in place of the ready-made ones, an engine over it and the doubles
/// around it.
struct EngineTest : ::testing::Test {
    EngineTest() { company.db().exec("DELETE FROM bil_form"); }

    TestCompany company;
    samples::Books books{company.db()};
    ScriptedPrompter prompter;
    RecordingOutputs outputs;
    MarkingComposer composer;
    FixedValues values;
    Year year = company.year();
    BillPrint engine{
        {year, company.master(), prompter, outputs, values, composer, "/dev/usb/lp0", 10, "DESK1", 7}};

    /// Stores the rows as the format `name`.
    void format(const QString& name, std::vector<format::Row> rows) {
        for (auto row : rows) {
            row.for_name = name;
            company.db().insert(row);
        }
    }
    /// Assigns a format to a document code.
    void assign(const QString& code, const QString& name, int order = 1) {
        format::Row row;
        row.fld_name = code;
        row.descr = name;
        row.prn_order = order;
        company.db().insert(row);
    }
};

} // namespace billprint::fixtures
