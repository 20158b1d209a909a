#include "db/private_server.h"
#include "samples/company/sample_company.h"
#include "session/settings.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace {

/// Makes the private server under another name first, so that an interrupted run leaves no half company.
void make_server_with_sample(const QString& folder, const QString& base_name) {
    const QString unfinished = folder + ".new";
    QDir(unfinished).removeRecursively();
    {
        const db::PrivateServer server(unfinished);
        samples::make_sample_company(server.endpoint(), base_name, QDate::currentDate());
    }
    if (!QDir().rename(unfinished, folder))
        throw std::runtime_error("Cannot make the folder " + folder.toStdString());
}

} // namespace

/// Gives a new installation the sample company. One that has data, or a shared server, is left as it is:
/// silently with `--if-new`, otherwise as a failure.
int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const Settings settings(platform::program_folder());
    const QString folder = settings.prog_path() + "/server";
    if (QFileInfo::exists(folder) || !settings.running().sql_host.isEmpty()) {
        if (QCoreApplication::arguments().contains("--if-new"))
            return 0;
        throw std::runtime_error(settings.prog_path().toStdString() + " has a data server already.");
    }
    std::cout << "Making the sample company..." << std::endl;
    make_server_with_sample(folder, settings.sql_main_dataname());
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
