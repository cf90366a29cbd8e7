// The entry point: builds the window on the chosen device backend and runs
// the event loop until the window has closed.

#include "device/Backend.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/IspLink.h"
#include "ui/QtHost.h"
#include "ui/UpdaterApplication.h"
#include "ui/UpdaterWindow.h"

#include <exception>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    using namespace updater;
    try {
        UpdaterApplication application(argc, argv);

        // The records that live as long as the process.
        auto link = std::make_unique<IspLink>();
        auto image = std::make_unique<FirmwareImage>();
        TargetInfo target;
        SystemClock clock;
        QtLog log;
        DeviceBackend backend = selectDeviceBackend(log);

        UpdaterWindow window({*link, target, *image}, {*backend.bus, backend.registerNotices, clock, log});
        window.show();
        application.exec();
        return application.escapedExceptions() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "receiver-updater: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "receiver-updater: unexpected error\n";
    }
    return 1;
}
