#pragma once

#include "billprint/engine/context.h"
#include "billprint/engine/document.h"
#include "billprint/values/other_line_values.h"
#include "billprint/values/sale_line_values.h"
#include "session/year.h"

#include <QHash>

#include <optional>

namespace billprint {

/// Whether the first sale charge head that is spread over the lines is taxed with them.
bool itemwise_charges_taxed(db::Connection& db);

/// The line valuers of a print: each fills the print context's line values from one line, reading what the
/// lines of a document need once for the whole document, and the sale charge heads once for the print.
class LineValuers {
public:
    explicit LineValuers(const Year& year) : year_(year) {}

    void sale(PrintContext& context, const SaleDocument& sale, const rows::COrder1& line,
              bool with_adjustment);
    /// A line returned with a sale, valued as a return inside the bill.
    void sale_return(PrintContext& context, const SaleDocument& sale, const rows::Return2& line);
    void purchase(PrintContext& context, const PurchaseDocument& purchase, const rows::Purch1& line,
                  bool with_adjustment);
    void note(PrintContext& context, const ReturnDocument& note, const rows::Return2& line);
    void job(PrintContext& context, const JobDocument& job, const rows::JcardDet& line);
    void order(PrintContext& context, const OrderDocument& order, const rows::Order2& line);

    /// A sale line's whole quantity in its lowest unit.
    Decimal quantity(const rows::COrder& header, const rows::COrder1& line) const;

    /// How the lines of a sale are valued in this company.
    SaleValuing sale_valuing(const PrintContext& context, const rows::COrder& header, bool with_adjustment);

private:
    /// What the lines of one document have besides themselves, by line key.
    struct Reads {
        std::pair<char, int> document{' ', 0}; ///< the kind of its lines, and its key
        QHash<int, SaleScheme> schemes;
        QHash<int, Decimal> tax_effects;
        QHash<int, Decimal> adjustments;
        QHash<int, std::pair<int, int>> units; ///< by item code
    };

    /// The reads of a document, made when it is first valued.
    template <class Placed>
    const Reads& reads(std::pair<char, int> document, const std::vector<Placed>& lines, char scheme_source,
                       char effect_source);
    bool charge_taxed();
    ReturnValuing return_valuing(const PrintContext& context, bool gst) const;

    const Year& year_;
    Reads reads_;
    std::optional<bool> charge_taxed_;
};

} // namespace billprint
