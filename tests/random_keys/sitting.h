#pragma once

#include <QString>

class Clerk;
class Sightings;
class TestCompany;

/// Stands in the list of entries for a new installation: the program starts on the company's server, where
/// no master database of its name is yet, and offers the companies as it does at start-up.
inline constexpr char new_installation[] = "NEW_INSTALLATION";
/// Stands for the main window with no other window open: its menus, its global keys, and whatever they open.
inline constexpr char home_page[] = "HOME_PAGE";

/// Starts the program on the company, with the real main window, screens and message boxes, and lets the
/// clerk make `moves` moves in what one entry of the menu opens. Then the clerk must get back to the home
/// page by keyboard. A move that never ends kills the test program. Before each move the sightings look
/// at the forms that exist.
void sit_at(TestCompany& company, const QString& prog_name, Clerk& clerk, int moves, Sightings& sightings);
