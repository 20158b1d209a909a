#include "platform/programs.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace platform {
namespace {

constexpr int repaint_interval_ms = 30;

/// The kernel keeps only this much of a process's name.
constexpr int kept_name_length = 15;

void prepare(QProcess& process, const Command& command) {
    const auto or_nothing = [](const QString& file) {
        return file.isEmpty() ? QProcess::nullDevice() : file;
    };
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setWorkingDirectory(command.folder);
    if (!command.input_file.isEmpty() || command.input.isEmpty())
        process.setStandardInputFile(or_nothing(command.input_file));
    process.setStandardOutputFile(or_nothing(command.output_file));
}

/// The name of the process with this folder under /proc; empty when it has ended.
QString process_name(const QString& folder) {
    QFile file(folder + "/stat");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString stat = QString::fromUtf8(file.readAll()); // "id (name) state ..."
    const qsizetype first = stat.indexOf('(') + 1;
    const qsizetype end = stat.lastIndexOf(')');
    if (end < first || stat.mid(end).startsWith(") Z"))
        return {};
    const QString name = stat.mid(first, end - first);
    if (name.size() < kept_name_length)
        return name;
    const QString program = QFileInfo(QFile::symLinkTarget(folder + "/exe")).fileName();
    return program.startsWith(name) ? program : name;
}

} // namespace

RunResult run_program(const Command& command) {
    QProcess process;
    prepare(process, command);
    process.start();
    if (!process.waitForStarted())
        return {false, command.program + ": " + process.errorString()};
    if (command.input_file.isEmpty() && !command.input.isEmpty()) {
        // A program that ends without reading all of it only closes the pipe, which QProcess takes calmly.
        process.write(command.input);
        process.closeWriteChannel();
    }
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(repaint_interval_ms))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const bool succeeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return {succeeded, succeeded || !errors.isEmpty() ? errors : QString(command.program + " failed")};
}

bool start_program(const Command& command) {
    QProcess process;
    prepare(process, command);
    return process.startDetached();
}

std::vector<Process> own_processes() {
    std::vector<Process> processes;
    for (const QFileInfo& folder : QDir("/proc").entryInfoList({"[1-9]*"}, QDir::Dirs)) {
        const qint64 id = folder.fileName().toLongLong();
        if (folder.ownerId() != getuid() || id == getpid())
            continue;
        if (const QString name = process_name(folder.filePath()); !name.isEmpty())
            processes.push_back({id, name});
    }
    return processes;
}

void end_process(const Process& process) {
    if (process.id > 0) // other numbers stand for whole groups of processes
        kill(static_cast<pid_t>(process.id), SIGTERM);
}

} // namespace platform
