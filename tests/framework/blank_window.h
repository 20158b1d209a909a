#pragma once

#include "support/windows/window_test.h"

/// Opens a registered window whose forms the test makes itself.
struct BlankWindow : WindowTest {
    /// `build` fills the first form.
    void show(const std::function<void(ui::Form&)>& build, ui::Escape escape = ui::Escape::Back,
              const Command& command = {"CITY_ENT"}) {
        screens.set_stand_in([&](const dispatch::Opening& opening) {
            auto made = std::make_unique<ui::Window>(opening);
            build(*made->add_form({.name = "frmFirst", .title = "First", .escape = escape}));
            ui::show_window(std::move(made));
        });
        open(command);
    }
};
