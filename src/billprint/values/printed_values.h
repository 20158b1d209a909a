#pragma once

#include "billprint/documents/bodies.h"
#include "billprint/engine/bill_values.h"
#include "billprint/values/final_values.h"
#include "billprint/values/line_valuers.h"

#include <QHash>

#include <optional>

namespace billprint {

/// The values of printed documents, read from the year's books: the line values, the titles, the totals,
/// the quantities in other units, the HSN summary, the party's dues and the bodies of the documents without
/// an item table. What a document's lines need is read once for the document, the charge heads once for the
/// print.
class PrintedValues : public BillValues {
public:
    PrintedValues(const Year& year, Prompter& prompter)
        : year_(year), valuers_(year), bodies_(year, prompter) {}

    void cal_sale_prn_value(PrintContext& context, const SaleDocument& sale, const rows::COrder1& line,
                            bool with_adjustment) override;
    void cal_sale_prn_value(PrintContext& context, const SaleDocument& sale, const rows::Return2& line,
                            bool with_adjustment) override;
    void cal_pur_prn_value(PrintContext& context, const PurchaseDocument& purchase, const rows::Purch1& line,
                           bool with_adjustment) override;
    void cal_ret_prn_value(PrintContext& context, const ReturnDocument& note,
                           const rows::Return2& line) override;
    void cal_ser_prn_value(PrintContext& context, const JobDocument& job,
                           const rows::JcardDet& line) override;
    void cal_ord_prn_value(PrintContext& context, const OrderDocument& order,
                           const rows::Order2& line) override;
    Decimal calc_quantity(const PrintContext& context, const rows::COrder& header,
                          const rows::COrder1& line) override;
    void calc_qnt_in_other_unit(PrintContext& context, const UnitSizes& line, OtherUnit unit) override;
    void unit_printing(PrintContext& context, const ItemColumn& column) override;
    void chk_inv_name(PrintContext& context, const SaleDocument& sale, int which) override;
    void back_dues_calc(PrintContext& context, int ledcode, std::optional<QDate> until) override;
    void final_values(PrintContext& context, const Document& document, int pass) override;
    std::vector<HsnRow> hsn_summary(PrintContext& context, int order_no) override;
    void othrcpt_middle(PrintContext& context, const Document& document) override;
    void quotation_middle(PrintContext& context, const Document& document) override;
    void dues_slip_middle(PrintContext& context, const Document& document) override;
    void ack_middle(PrintContext& context, const Document& document) override;
    void form22_prn(PrintContext& context, const Document& document) override;

    /// The terms by which a document's totals are completed.
    FinalTerms final_terms(const PrintContext& context, const Document& document, int pass) const;

private:
    /// The other charges of a document, read once for it.
    const std::vector<OtherCharge>& other_charges(const Document& document);

    const Year& year_;
    LineValuers valuers_;
    DocumentBodies bodies_;
    std::optional<QHash<int, QString>> head_names_; ///< the printed names of the charge heads, by account
    /// What the sale of that number was paid by card or other modes, read once for all its passes.
    mutable std::optional<std::pair<int, Decimal>> cards_of_;
    std::pair<char, int> charges_of_{' ', 0};
    std::vector<OtherCharge> charges_;
};

/// The rows of a copy's tables by tax rate, and the same put back.
std::vector<RateRow> rate_rows(const RateTables& tables);
void put_rate_rows(RateTables& tables, const std::vector<RateRow>& rows);

} // namespace billprint
