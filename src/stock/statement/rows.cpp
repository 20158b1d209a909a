/*
 * Adds and rounds a whole set of statement figures by walking one table of member pointers, so
 * that both operations cover the same fields.
 */
#include "stock/statement/rows.h"

namespace stock {
namespace {

// Order carries no meaning here, but each member must stand exactly once: one listed twice would
// be added twice.
constexpr Figure all_figures[] = {
    &Figures::op_qnt,     &Figures::op_qnt2,    &Figures::cl_qnt,     &Figures::cl_qnt2,
    &Figures::pur_befo,   &Figures::pur_befo2,  &Figures::pur_qnt,    &Figures::pur_qnt2,
    &Figures::rcvd_qnt,   &Figures::rcvd_qnt2,  &Figures::trnsit_qnt, &Figures::sl_befo,
    &Figures::sl_befo2,   &Figures::sl_qnt,     &Figures::sl_qnt2,    &Figures::iss_qnt,
    &Figures::iss_qnt2,   &Figures::free_qnt,   &Figures::s_ret_befo, &Figures::s_ret_befo2,
    &Figures::s_ret_qnt,  &Figures::s_ret_qnt2, &Figures::p_ret_befo, &Figures::p_ret_befo2,
    &Figures::p_ret_qnt,  &Figures::p_ret_qnt2, &Figures::b_ret_befo, &Figures::b_ret_befo2,
    &Figures::s_brk_qnt,  &Figures::s_brk_qnt2, &Figures::stk_in_bef, &Figures::stk_in,
    &Figures::stk_out,    &Figures::op_value,   &Figures::cl_value,   &Figures::pur_value,
    &Figures::trnsit_val, &Figures::sl_value,   &Figures::s_ret_val,  &Figures::p_ret_val,
    &Figures::s_brk_val,
};
// Compares sizes, so it holds only while Figures consists of Decimal members alone; a new member
// left out of the table stops the build.
static_assert(std::size(all_figures) * sizeof(Decimal) == sizeof(Figures),
              "a figure is missing from the list");

} // namespace

Figures& Figures::operator+=(const Figures& other) {
    for (const Figure figure : all_figures)
        this->*figure += other.*figure;
    return *this;
}

// Rounds in place, so the dropped digits are lost to later sums; zero figures are skipped, as
// rounding leaves their value unchanged.
void Figures::round(int decimals) {
    for (const Figure figure : all_figures)
        if (!(this->*figure).is_zero())
            this->*figure = (this->*figure).round(decimals);
}

} // namespace stock
