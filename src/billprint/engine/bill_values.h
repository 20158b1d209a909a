#pragma once

#include "billprint/engine/document.h"
#include "core/decimal.h"

#include <QDate>

#include <optional>
#include <vector>

namespace billprint {

struct ItemColumn;
struct PrintContext;

/// The other units in which a line's quantity can be printed.
enum class OtherUnit { Case, ThirdUnit };

/// A line's sizes in its other units and its stored cases, as every kind of line with cases keeps them.
struct UnitSizes {
    QString casesize;  ///< the packs a case: n, or a/b
    QString casesize3; ///< the same of the third unit
    Decimal case_qnt;  ///< the cases stored on the line
};

/// One row of a sale's summary by HSN code and GST rate.
struct HsnRow {
    Decimal basic; ///< the taxable value
    Decimal quantity;
    Decimal gst; ///< the rate
    Decimal sgst, cgst, igst;
    int idhsn = 0;
    QString hsncode;
    QString hsn_descr;
};

/// What a printed bill's values are worked out by: the line valuers, the totals of a copy, the titles, the
/// dues, the HSN summary and the bodies of the documents that have no item table. The engine calls them
/// where its steps say; they read and set the print context. Each read that fails throws, ending the print.
class BillValues {
public:
    virtual ~BillValues() = default;

    /// The values of a sale's own line, with its extra discounts when `with_adjustment`.
    virtual void cal_sale_prn_value(PrintContext& context, const SaleDocument& sale,
                                    const rows::COrder1& line, bool with_adjustment) = 0;
    /// The values of a line returned with a sale, which the sale's lines are reduced by.
    virtual void cal_sale_prn_value(PrintContext& context, const SaleDocument& sale,
                                    const rows::Return2& line, bool with_adjustment) = 0;
    virtual void cal_pur_prn_value(PrintContext& context, const PurchaseDocument& purchase,
                                   const rows::Purch1& line, bool with_adjustment) = 0;
    virtual void cal_ret_prn_value(PrintContext& context, const ReturnDocument& note,
                                   const rows::Return2& line) = 0;
    virtual void cal_ser_prn_value(PrintContext& context, const JobDocument& job,
                                   const rows::JcardDet& line) = 0;
    virtual void cal_ord_prn_value(PrintContext& context, const OrderDocument& order,
                                   const rows::Order2& line) = 0;

    /// A sale line's whole quantity in its lowest unit.
    virtual Decimal calc_quantity(const PrintContext& context, const rows::COrder& header,
                                  const rows::COrder1& line) = 0;
    /// A line's quantity in cases or in the third unit, with their totals.
    virtual void calc_qnt_in_other_unit(PrintContext& context, const UnitSizes& line, OtherUnit unit) = 0;
    /// The value of a case or third-unit column, added to the column's text.
    virtual void unit_printing(PrintContext& context, const ItemColumn& column) = 0;

    /// A sale's title: 1 with the cash or credit memo words where the company asks for them, 2 without.
    virtual void chk_inv_name(PrintContext& context, const SaleDocument& sale, int which) = 0;
    /// The party's dues into `mBACKDUES`, over all dates or up to `until`.
    virtual void back_dues_calc(PrintContext& context, int ledcode, std::optional<QDate> until) = 0;
    /// Completes the totals of a copy: 1 after the measuring pass, 2 after the printing pass.
    virtual void final_values(PrintContext& context, const Document& document, int pass) = 0;
    /// The side B sale's rows by HSN code and rate.
    virtual std::vector<HsnRow> hsn_summary(PrintContext& context, int order_no) = 0;

    /// The bodies of the documents without an item table.
    virtual void othrcpt_middle(PrintContext& context, const Document& document) = 0;
    virtual void quotation_middle(PrintContext& context, const Document& document) = 0;
    virtual void dues_slip_middle(PrintContext& context, const Document& document) = 0;
    virtual void ack_middle(PrintContext& context, const Document& document) = 0;
    virtual void form22_prn(PrintContext& context, const Document& document) = 0;
};

} // namespace billprint
