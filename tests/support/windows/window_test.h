#pragma once

#include <gmock/gmock.h>

#include "support/test_session.h"
#include "support/windows/window_driver.h"

/// The fixture of window tests: a fresh company, a scripted `prompter` for the message boxes, and a driver.
///
///     struct City : WindowTest {
///         City() { masters::add_screens(screens); }
///     };
struct WindowTest : testing::Test, TestSession, WindowDriver {
    WindowTest() : WindowDriver(session) {}
};
