/*
 * Turns a built statement into the view that the print takes: headings, period, salesmen and bill
 * detail come from the statement, and each product row becomes a row of ten cells.
 */
#pragma once

#include "salesstmt/printable_view.h"
#include "salesstmt/statement.h"

namespace salesstmt {

/// The product level of a statement as its view hands it to the print: a row for each product, in the
/// build's order.
inline PrintableView product_level_view(const Statement& statement) {
    // Designated initialisers must stay in the order in which PrintableView declares its members,
    // or this does not compile.
    PrintableView view{.view_code = "11",
                       .prog_name = prog_name(statement.mode()),
                       .mode = statement.mode(),
                       .title = prog_name(statement.mode()),
                       .fields = {{"ITEM_NAME"},
                                  {"PACKSIZE"},
                                  {"COM_NM_CD"},
                                  {"PROD_CODE"},
                                  {"QNT", FieldKind::Number},
                                  {"FREE_QNT", FieldKind::Number},
                                  {"_VALUE", FieldKind::Number},
                                  {"RET_QNT", FieldKind::Number},
                                  {"RET_VAL", FieldKind::Number},
                                  {"STOCK", FieldKind::Number}},
                       .period = statement.period,
                       .salesmen = chosen_salesmen(statement),
                       .bill_detail = statement.tordlst};
    // Cells carry no field name, so their order must match `fields` above; a cell moved or left
    // out would put figures under another heading. With no products the view has no rows.
    for (const ProductRow& row : statement.tprsmr)
        view.rows.push_back({{row.item_name, row.packsize, row.com_nm_cd, row.prod_code, row.qnt,
                              row.free_qnt, row.value, row.ret_qnt, row.ret_val, row.stock}});
    return view;
}

} // namespace salesstmt
