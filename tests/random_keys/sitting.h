#pragma once

#include <QString>

class Clerk;
class TestCompany;

/// Starts the program on the company, with the real main window, screens and message boxes, and lets the
/// clerk make `moves` moves in what one entry of the menu opens. Then the clerk must get back to the home
/// page by keyboard. A move that never ends kills the test program.
void sit_at(TestCompany& company, const QString& prog_name, Clerk& clerk, int moves);
