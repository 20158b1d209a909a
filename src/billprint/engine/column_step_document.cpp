#include "billprint/engine/column_step_handlers.h"

namespace billprint::column_handlers {

namespace {

/// `REMARK`: the line's remark; one of several lines shows its first, and the others follow the item line.
void remark_column(ColumnStep& step) {
    auto& context = step.context();
    const Kind kind = context.frame.mprog;
    if (kind != Kind::Purchase && kind != Kind::Sale && kind != Kind::Return && kind != Kind::Breakage)
        return;
    const auto& line = step.line();
    std::pair<QString, int> key;
    if (const auto* note = as<rows::Return2>(line))
        key = {"RR", note->rt_rec_no};
    else if (const auto* purchase = as<rows::Purch1>(line))
        key = {"P1", purchase->p_rec_no};
    else if (const auto* sale = as<rows::COrder1>(line))
        key = {"RS", sale->s_rec_no};
    const auto found = context.table.remarks.find(key);
    const QString remark = found == context.table.remarks.end() ? QString() : found->second;
    if (!remark.contains('\r')) {
        step.add_to_mfld(remark);
        return;
    }
    QString text = remark.trimmed();
    text.replace("\r\n", "\r");
    const QStringList lines = text.split('\r');
    context.table.rem_arr.assign(lines.begin(), lines.end());
    step.add_to_mfld(lines.front());
}

} // namespace

QString short_date(const QDate& date) { return date.isValid() ? date.toString("dd/MM/yy") : QString(); }

const std::unordered_map<QString, Handler>& document_handlers() {
    static const std::unordered_map<QString, Handler> table{
        {"SNO", [](ColumnStep& s) { number_column(s, s.context().copy.msno); }},
        {"GOD_CODE",
         [](ColumnStep& s) {
             const auto& codes = s.context().table.godown_codes;
             const auto found = codes.find(LINE_NUMBER(godown_no)(s.line()).to_int());
             s.add_to_mfld(found == codes.end() ? QString() : found->second);
         }},
        {"REMARK", remark_column},
        {"REJECTED",
         [](ColumnStep& s) {
             const Kind kind = s.context().frame.mprog;
             if (kind != Kind::Return && kind != Kind::Breakage)
                 return;
             const auto* document = s.context().document;
             const auto* note = document ? std::get_if<ReturnDocument>(&document->rows) : nullptr;
             const auto* line = as<rows::Return2>(s.line());
             s.add_to_mfld(note && line && note->header.salepur == 'C' && line->not_to_stl == 'Y'
                               ? QStringLiteral("REJECTED")
                               : QString());
         }},
        {"REASON",
         [](ColumnStep& s) {
             if (const auto* note = as<rows::Return2>(s.line()))
                 s.add_to_mfld(note->reason);
         }},
        {"BILL_NO",
         [](ColumnStep& s) {
             if (const auto* note = as<rows::Return2>(s.line()))
                 s.add_to_mfld(note->bill_no);
         }},
        {"BILL_DATE",
         [](ColumnStep& s) {
             if (const auto* note = as<rows::Return2>(s.line()))
                 s.add_to_mfld(short_date(note->bill_date));
         }},
    };
    return table;
}

} // namespace billprint::column_handlers
