// Measures the real game on a full seventh street. The figures mean something only in a release build.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/base/Logging.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/Files.h"
#include "scene/guests/GuestManager.h"
#include "scene/startup/TitleUI.h"
#include "tools/driver/Driver.h"
#include "tools/tour/Tour.h"

namespace {

constexpr int kCrowd = 300;
constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;

// The game's managers live for the process, so all measurements share one run.
Driver* gDriver = nullptr;

double Milliseconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Reload() {
    Scenes::Load("Game");
    gDriver->Wait(kFrame);
}

// A frame in which those who have left are replaced.
void CrowdedFrame(size_t guests) {
    GuestManager& manager = *GuestManager::Instance();
    for (int row = 0; manager.mListGuest.size() < guests; row ^= 1) manager.CreateGuest(BuildingSlotLocateDir(row));
    gDriver->Wait(kFrame);
}

void CrowdedSeconds(size_t guests, int seconds) {
    for (int frame = 0; frame < seconds * Driver::kFramesPerSecond; ++frame) CrowdedFrame(guests);
}

void Settle(size_t guests) {
    Reload();
    CrowdedSeconds(guests, 30);
    Tour::CloseAll();
}

// The main thread's own work, without the time that it waits for the rasteriser's threads.
double ThreadMilliseconds(const Action& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

// Runs first, so that nothing has been opened before. The game's own time leaves the drawing out; the drawn time adds
// the main thread's part of drawing: uploading pictures and glyphs, and handing the batches over.
void FirstOpeningOfEachPopup(benchmark::State& state) {
    Settle(0);
    // The rest of loading the scene: the street's pictures are decoded when it is first drawn.
    state.counters["street_first_drawn_ms"] = ThreadMilliseconds([] { gDriver->Draw(); });
    gDriver->WaitUntilDrawn();
    double slowest = 0;
    double slowestDrawn = 0;
    for (auto _ : state) {
        for (const Tour::Stop& stop : Tour::PopupStops()) {
            // There is no street after the seventh.
            if (stop.name == "BuyStreetPopup") continue;
            const double opening = Milliseconds(stop.open);
            double longestFrame = 0;
            double longestDrawn = 0;
            for (int frame = 0; frame < 20; ++frame) {
                const double work = Milliseconds([] {
                    gDriver->Wait(kFrame);
                    Renderer::BuildFrame();
                });
                const double drawing = ThreadMilliseconds([] { gDriver->Draw(); });
                // The software rasteriser shares the processor; a graphics card would take it elsewhere.
                gDriver->WaitUntilDrawn();
                const double own = frame == 0 ? opening + work : work;
                longestFrame = std::max(longestFrame, own);
                longestDrawn = std::max(longestDrawn, own + drawing);
            }
            if (longestFrame > slowest) state.SetLabel(stop.name);
            slowest = std::max(slowest, longestFrame);
            slowestDrawn = std::max(slowestDrawn, longestDrawn);
            Tour::CloseAll();
        }
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["slowest_drawn_frame_ms"] = slowestDrawn;
}
BENCHMARK(FirstOpeningOfEachPopup)->Iterations(1)->Unit(benchmark::kMillisecond);

void SecondOfPlay(benchmark::State& state) {
    Settle(state.range(0));
    for (auto _ : state) CrowdedSeconds(state.range(0), 1);
    state.counters["times_real_time"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    // Of the street's camera, which gathers first.
    Renderer::Gather(*Camera::All().front());
    state.counters["street_nodes_visited"] = static_cast<double>(Renderer::VisitedNodes());
    state.counters["street_drawables"] = static_cast<double>(Renderer::Gather(*Camera::All().front()).size());
    Renderer::Gather(*Camera::All().back());
    state.counters["interface_nodes_visited"] = static_cast<double>(Renderer::VisitedNodes());
}
BENCHMARK(SecondOfPlay)->Arg(kCrowd)->Arg(10 * kCrowd)->MinTime(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void DrawnFrame(benchmark::State& state) {
    Settle(kCrowd);
    size_t mostCalls = 0;
    for (auto _ : state) {
        CrowdedFrame(kCrowd);
        Tour::CloseAll();
        mostCalls = std::max(mostCalls, Renderer::BuildFrame().size());
    }
    state.counters["most_draw_calls"] = static_cast<double>(mostCalls);
}
BENCHMARK(DrawnFrame)->Iterations(5000)->Unit(benchmark::kMillisecond);

void LoadingTheGameScene(benchmark::State& state) {
    for (auto _ : state) {
        Reload();
        Renderer::BuildFrame();
    }
}
BENCHMARK(LoadingTheGameScene)->Iterations(20)->Unit(benchmark::kMillisecond);

// Eight hours in fifty stretches, with a reload between them and a few frames really drawn in each.
void MemoryOverEightHours(benchmark::State& state) {
    constexpr int kStretches = 50;
    const TemporaryFolder folder;
    for (auto _ : state) {
        for (int stretch = 1; stretch <= kStretches; ++stretch) {
            Reload();
            CrowdedSeconds(kCrowd, 8 * 3600 / kStretches);
            Tour::CloseAll();
            gDriver->Shot(folder.Path() / "frame.png");
            gDriver->TakeSounds();
            if (stretch == 5) state.counters["early_mb"] = ResidentMegabytes();
        }
    }
    state.counters["final_mb"] = ResidentMegabytes();
}
BENCHMARK(MemoryOverEightHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const TemporaryFolder data;
    Driver::Options options;
    options.dataDir = data.Path();
    Driver driver(options);
    gDriver = &driver;
    SetLoggingEnabled(false);
    Tour::LoadSave(driver, SAVES_DIR "/full.txt");
    driver.Start("Game");
    // As the title scene would.
    for (const std::string_view atlas : TitleUI::kPopupAtlases) Pictures::Prefetch(atlas);
    benchmark::RunSpecifiedBenchmarks();
}
