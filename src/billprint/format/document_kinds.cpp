#include "billprint/format/document_kinds.h"

#include <array>
#include <vector>

namespace billprint::format {

namespace {

constexpr std::array<DocumentKind, 36> kinds{{
    {"MRPINV", "MRP Invoice", "CboMrpInv", "CboMrpInv1"},
    {"TAXINV", "VAT TAX Invoice", "CboTaxInv", "CboTaxInv1"},
    {"RCMINV", "RCM Invoice", "CboRcmInv", "CboRcmInv1"},
    {"TFINV", "TaxFree Invoice", "CboTfInv", "CboTfInv1"},
    {"CHALLAN", "Challan", "CboChallan", "CboChallan1"},
    {"GST_SALE_ST", "GST Invoice(State)", "CboGst_Sale_state", "CboGst_Sale_state1"},
    {"CONS_INV", "Consumer Inv.", "CboConsInv", "CboconsInv1"},
    {"CONS_CHAL", "Consumer Chal", "CboConsChal", "CboConsChal1"},
    {"PURCHASE", "Purchase Invoice", "CBOPURCHASE", nullptr},
    {"CBREKCN", "Cust.Break CN:", "cboCBREKcn", "cboCBREKcn1"},
    {"CBREKMEMO", "Cust Brk. Memo:", "cboCBREKMemo", "cboCBREKMemo1"},
    {"SRETCN", "SALES RET CN:", "CBOSRETCN", "CBOSRETCN1"},
    {"JOB_BILL", "Job Service Bill :", "cboServiceBill", "cboServiceBill1"},
    {"PBREKCN", "Brk. To Comp", "cboBrktoComp", "cbobrktocomp1"},
    {"PRETCN", "Pur. Ret", "cboPurRet", "cboPurRet1"},
    {"SALE_ACKNOW", "Sale Acknoledgment", "CboSlAck", "CboSlAck1"},
    {"GST_SALE_OUT", "GST Invoice(OutState)", "CboGst_Sale_out", "CboGst_Sale_out1"},
    {"QUOTATION", "Quotation", "CboQuotation", "CboQuotation1"},
    {"REPLACEMENT", "Replacement Note", "CboReplacement", "CboReplacement1"},
    {"ORD_FROM_PARTY", "Order From Party", "CboOrderFromParty", "CboOrderFromParty1"},
    {"ESTIMATE", "Estimate", "CboEstimate", "CboEstimate1"},
    {"GOD_SLIP", "Godown Slip", "CboGodSlip", "CboGodSlip1"},
    {"DUES_SLIP", "Dues Slip", "cboDuesSlip", "cboDuesSlip1"},
    {"GATE_PASS", "Gate Pass", "CboGatePass", "CboGatePass1"},
    {"STK_RCPT", "Stock Receipt", "CboStockRcpt", nullptr},
    {"OTH_RCPT", "Other Charge Rcpt", "CboOthChrRcpt", nullptr},
    {"JOB_CARD", "Job Card ", "CboJobCard", "CboJobCard1"},
    {"STK_TRAN", "Stock Transfer", "CboStockTran", "CboStockTran1"},
    {"FORM22", "FORM 22", "CboForm22", nullptr},
    {"STK_ISSUE", "Stock Issue", "CboStockIssue", nullptr},
    {"SRETMEMO", "SALES RET MEMO:", "CboSRetMemo", "CboSRetMemo1"},
    {"RSTK_ISSUE", "Retail Stock Issue", "CboRtlStkIssue", nullptr},
    {"GST_CONS_INV", "GST Consumer Inv.", "CboGst_cons_inv", "CboGst_cons_inv1"},
    {"SER_BILL", "Service Bill", "CboSaleSerBill", "CboSaleSerBill1"},
    {"EXPINV", "Export Invoice", "CboExpInv", "CboExpInv1"},
    {"MRP1STPOINT", "", "CboMrp1stPoint", "CboMrp1stPoint1"},
}};

std::vector<AssignmentStep> build_steps() {
    using enum AssignmentRule;
    std::vector<AssignmentStep> steps{
        {"GST_SALE_ST", 1, B}, {"SER_BILL", 1, B},    {"GST_SALE_OUT", 1, B}, {"GST_CONS_INV", 1, B},
        {"MRPINV", 1, D},      {"MRP1STPOINT", 1, A}, {"TAXINV", 1, D},       {"TFINV", 1, D},
        {"CHALLAN", 1, D},     {"RCMINV", 1, A},      {"EXPINV", 1, A},       {"ESTIMATE", 1, A},
        {"CONS_INV", 1, A},    {"CONS_CHAL", 1, A},
    };
    for (const char* code :
         {"GST_SALE_ST", "SER_BILL", "GST_SALE_OUT", "GST_CONS_INV", "MRPINV", "MRP1STPOINT", "TAXINV",
          "RCMINV", "EXPINV", "TFINV", "CHALLAN", "ESTIMATE", "CONS_INV", "CONS_CHAL"})
        steps.push_back({code, 2, C});
    steps.push_back({"PURCHASE", 1, E});
    struct Rest {
        const char* code;
        bool second;
    };
    for (const Rest rest :
         {Rest{"SRETCN", true}, {"SRETMEMO", true},    {"CBREKCN", true},        {"CBREKMEMO", true},
          {"JOB_BILL", true},   {"JOB_CARD", true},    {"STK_TRAN", true},       {"FORM22", false},
          {"PRETCN", true},     {"PBREKCN", true},     {"SALE_ACKNOW", true},    {"QUOTATION", true},
          {"OTH_RCPT", false},  {"REPLACEMENT", true}, {"ORD_FROM_PARTY", true}, {"GOD_SLIP", true},
          {"DUES_SLIP", true},  {"GATE_PASS", true},   {"STK_RCPT", false},      {"STK_ISSUE", false},
          {"RSTK_ISSUE", false}}) {
        steps.push_back({rest.code, 1, A});
        if (rest.second)
            steps.push_back({rest.code, 2, C});
    }
    return steps;
}

} // namespace

std::span<const DocumentKind> document_kinds() { return kinds; }

std::span<const AssignmentStep> assignment_steps() {
    static const std::vector<AssignmentStep> steps = build_steps();
    return steps;
}

} // namespace billprint::format
