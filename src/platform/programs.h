#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

/// Other programs. They are always started with an argument list, never through a shell.
namespace platform {

/// A program and how to start it.
struct Command {
    QString program; ///< a path, or a name to look for in PATH
    QStringList arguments{};
    QString folder{};      ///< the working folder; empty: ours
    QString input_file{};  ///< read as standard input; empty: no input
    QString output_file{}; ///< replaced by the standard output; empty: the output is dropped
    QByteArray input{};    ///< without an `input_file`: the whole standard input of `run_program`
};

/// How a program ended.
struct RunResult {
    bool succeeded = false; ///< it started, did not crash, and gave the exit status 0
    QString errors;         ///< its error output, or why it could not run
};

/// Runs the program to its end, keeping the windows painted.
[[nodiscard]] RunResult run_program(const Command& command);

/// Starts the program and leaves it to itself; false when it could not be started.
bool start_program(const Command& command);

/// A running program.
struct Process {
    qint64 id;
    QString name;
};

/// The user's own running programs, this one apart.
std::vector<Process> own_processes();

/// Asks a running program to end.
void end_process(const Process& process);

} // namespace platform
