#pragma once

#include "framework/choices.h"
#include "framework/form.h"
#include "stock/statement/choices.h"

namespace ui {
class DateBox;
class DateRange;
class TickList;
} // namespace ui

namespace stock {

/// Which stock statement a menu entry asks for.
struct ReportKind {
    QString rpt_type; ///< "REPORT", "TRIAL" or "OLD STOCK"
    GroupType group_type = GroupType::Company;
    Subject subject = Subject::AllStock;
    std::optional<char> prd_type = {};

    /// The heading of its forms.
    QString title() const;
};

/// Asks for the period, the companies and the other choices of a stock statement.
class CriteriaForm : public ui::Form {
public:
    /// `confirmed` runs on Ok.
    CriteriaForm(Session& session, ReportKind kind, ui::Action confirmed);

    /// The choices as they stand. Throws a Failure that says what is missing.
    StatementOptions options() const;

private:
    const std::vector<ListEntry>& entries() const;
    ui::TickList* make_list();
    ui::FieldRows* make_scope();
    ui::FieldRows* make_valuation();
    std::vector<ListEntry> chosen_entries() const;

    ReportKind kind_;
    Choices choices_;
    ui::DateRange* period_;
    ui::TickList* list_;
    ui::ChoiceField *branch_, *godown_, *gst_, *vat_;
    ui::EnumField<InvoiceType>* invoices_;
    ui::EnumField<DateType>* date_type_;
    ui::EnumField<Trial>* trial_;
    ui::DateBox* received_before_;
    ui::EnumField<QuantityUnit>* unit_;
    ui::EnumField<ValuationBasis>* valuation_;
    ui::EnumField<SaleValueBasis>* sales_;
    ui::NumberField *change_, *immovable_days_;
    ui::CheckField *with_tax_, *with_expired_;
};

} // namespace stock
