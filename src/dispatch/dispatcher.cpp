/*
 * Turns a command into an open window by taking one table row through a fixed chain: permission,
 * the refusal of a utility, the refusal of a second instance, registration, and last the call to
 * the screens. The registry is the state they share: the refusals read it and registration adds to
 * it. Since a refusal ends the command before registration, it leaves no row behind.
 */
#include "dispatch/dispatcher.h"

#include "dispatch/command_table.h"
#include "session/registry.h"
#include "session/session.h"

namespace dispatch {

namespace {

// Dialogs and utilities come out as reports too, so a single-instance search for one of them asks
// for the report kind.
WindowKind kind_of(const Branch& branch) {
    return branch.listing == Listing::entry ? WindowKind::entry : WindowKind::report;
}

/// A utility replaces or copies the data under the open windows, so it needs them closed.
bool refuse_utility(Session& session, const Branch& branch) {
    if (branch.listing != Listing::utility || session.registry().is_empty())
        return false;
    if (const QString notice = branch.name; !notice.isEmpty())
        session.prompter().notice(notice);
    return true;
}

// True ends the command, even when the running window closed while the box was up and nothing
// could be brought forward.
bool refuse_second_instance(Session& session, const Branch& branch) {
    if (!branch.one_instance)
        return false;
    const OneInstance& rule = *branch.one_instance;
    const QString searched = rule.searched ? rule.searched : branch.name;
    const auto running = [&] { return session.registry().find(kind_of(branch), searched, rule.letter_case); };
    if (!running())
        return false;

    const QString notice = rule.notice ? rule.notice : "An Instance of " + searched + " is Already Running";
    if (!notice.isEmpty())
        session.prompter().stop(notice);
    // Looked up again, since the window may have closed while the box was up.
    if (const RegistryRow* row = running(); row && rule.activates)
        row->activate();
    return true;
}

std::shared_ptr<RegistryRow> register_window(Registry& registry, const Branch& branch) {
    if (branch.listing != Listing::entry && branch.listing != Listing::report)
        return nullptr;
    std::shared_ptr<RegistryRow> row =
        registry.add(kind_of(branch), branch.name, branch.window_name ? branch.window_name : branch.screen,
                     branch.is_numbered ? Registry::Naming::numbered : Registry::Naming::fixed);
    // The row was added under the kind that kind_of gives; the bar is set apart from it.
    if (branch.has_report_bar)
        row->set_bar_kind(WindowKind::report);
    return row;
}

// Empty slots are skipped, not passed as blanks, so later values move up: argument, empty, true
// gives two arguments, with true as the second.
std::vector<Argument> arguments_for(const Branch& branch, const Command& command) {
    std::vector<Argument> arguments;
    for (const Slot& slot : branch.arguments)
        if (!std::holds_alternative<std::monostate>(slot))
            arguments.push_back(value_of(slot, command));
    return arguments;
}

} // namespace

void menu_prog(Session& session, const Screens& screens, const Command& command) {
    guarded(session, [&] {
        const Branch* branch = find_branch(command);
        if (!branch || (branch->permitted && !branch->permitted(session)))
            return;
        if (refuse_utility(session, *branch) || refuse_second_instance(session, *branch))
            return;
        // Braced fields are evaluated in the order written, so the window is registered before its
        // arguments are worked out.
        screens.open({.session = session,
                      .row = register_window(session.registry(), *branch),
                      .screen = branch->screen,
                      .code = branch->code,
                      .called_by = command.called_by,
                      .arguments = arguments_for(*branch, command)});
    });
}

// Asks neither permission nor the registry, so true does not mean that the command would open now.
bool has_screen(const Screens& screens, const QString& code) {
    const Branch* branch = find_branch({code});
    return branch && screens.has(branch->screen);
}

} // namespace dispatch
