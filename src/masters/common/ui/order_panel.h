#pragma once

#include "framework/fields.h"
#include "framework/form.h"
#include "framework/grid_view.h"

#include <QFrame>

namespace masters {

/// The button that opens an `OrderPanel`.
inline constexpr ui::ButtonKind cmd_order_setting{"cmdOrderSetting", "Order Se&tting", "setting",
                                                  "App Setting"};

/// The panel in which one row of a master's list gets its settings for the order service. It lies over the
/// list's lower right corner; Esc, a click on the list and the form's going away close it unsaved.
class OrderPanel : public QFrame {
public:
    OrderPanel(ui::Form& form, ui::GridView& list);

    /// Where the window puts its fields.
    ui::FieldRows& fields() const { return *fields_; }
    /// Shows the panel, whose fields are filled. It stays open when `save` throws.
    void open(ui::Action save);

protected:
    bool event(QEvent* event) override;

private:
    void place();
    void put_away();

    ui::GridView& list_;
    ui::FieldRows* fields_ = new ui::FieldRows("Order Setting");
    ui::Action save_;
};

} // namespace masters
