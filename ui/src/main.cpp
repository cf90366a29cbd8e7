// The entry point: builds the window on the chosen device backend and runs
// the event loop until the window has closed.

#include "device/Backend.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/IspLink.h"
#include "ui/Form1.h"
#include "ui/QtHost.h"

#include <QApplication>

#include <exception>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    using namespace updater;
    try {
        QApplication application(argc, argv);

        // The records that live as long as the process.
        auto link = std::make_unique<IspLink>();
        auto image = std::make_unique<FirmwareImage>();
        TargetInfo target;
        SystemClock clock;
        DeviceBackend backend = selectDeviceBackend();

        TForm1 form({*link, target, *image}, {*backend.bus, backend.registerNotices, clock});
        form.show();
        application.exec();
    } catch (const std::exception& error) {
        std::cerr << "receiver-updater: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "receiver-updater: unexpected error\n";
    }
    return 0;
}
