// Window tests run on Qt's offscreen platform, no display needed; the
// Windows build's Qt has none, and runs them on its own platform under
// wine, on the X display the tests are given.

#include "ui/UpdaterApplication.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // A closed window moves a leftover firmware file to the user's trash: the
    // tests' home and trash are their own, removed at the end.
    const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                       ("window-tests-home-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(home / "data");
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home / "data").string()));
    int status = 0;
    {
        updater::UpdaterApplication application(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    std::filesystem::remove_all(home);
    return status;
}
