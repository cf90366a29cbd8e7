#include <benchmark/benchmark.h>

#include "host/Host.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareImage.h"

namespace updater {
namespace {

class IdlePump : public MessagePump {
public:
    void processMessages() override {}
};

FirmwareImage image;

// One load of the built-in text as an update run does it.
void loadBuiltInImage(benchmark::State& state) {
    IdlePump pump;
    for (auto _ : state) {
        image.length = 0;
        benchmark::DoNotOptimize(loadApplicationImage(image, builtInFirmwareLines(), pump));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(loadBuiltInImage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace updater
