#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "platform/Launch.h"

class Application;
class SilentSpeaker;

// Runs the real game under a script instead of a player. Time moves only when it is told to, in frames of 1/60 s, so
// the same options, save and calls give the same run. Points are window pixels from the top left. A call that cannot
// be carried out throws.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Options : LaunchOptions {
        DateTime clock = DateTime::From(2031, 3, 5, 9, 50).value();
        uint64_t seed = 1;
        IVec2 size{640, 1136};
        // Opens a window and draws every frame.
        bool show = false;
    };

    explicit Driver(const Options& options);
    ~Driver();

    // Runs the first frame of a scene, by default the game's first.
    void Start(std::string scene = {});
    void Wait(double seconds);
    // False when the condition does not come to hold in that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Tap(Vec2 point);
    // The path of a reachable target.
    void Tap(const std::string& path);
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void TurnWheel(Vec2 point, float notches);
    void PressBack();

    void Pause();
    void Resume();
    // Does nothing once the game has quit.
    void Quit();
    bool HasStarted() const { return mStage != Stage::Ready; }
    bool HasQuit() const { return mStage == Stage::Over; }

    // Draws the current frame as the window would, decoding the pictures that it shows for the first time.
    void Draw();
    // Until the rasteriser has finished the frames drawn so far.
    void WaitUntilDrawn();
    void Shot(const std::filesystem::path& file);
    // The clips started since the last call.
    std::vector<std::string> TakeSounds();
    // What the platform's banner says; empty while it is not shown.
    std::string NoticeText() const;
    // Where the latest frame drawn showed the banner; empty when it showed none.
    Rect NoticeBox() const;

private:
    enum class Stage { Ready, Running, Over };

    void RequireRunning() const;
    void RequireAwake() const;
    // One frame after the input, which the paused game would not take.
    void Feed(const std::function<void()>& input);
    void RunFrame();
    // Runs game code. After an error in it the game is over, and nothing more is saved.
    void Guarded(const std::function<void()>& work);

    // The asset roots and the user folders that the launch chooses for the process, given back when the driver goes
    // or fails to start, so that a later driver in the same process starts as this one did.
    struct Surroundings {
        Surroundings();
        ~Surroundings();
        Surroundings(const Surroundings&) = delete;
        Surroundings& operator=(const Surroundings&) = delete;

        std::vector<std::filesystem::path> assetRoots;
        std::filesystem::path userFolder;
    };

    Surroundings mSurroundings;
    std::unique_ptr<Application> mApplication;
    SilentSpeaker* mSpeaker;
    Stage mStage = Stage::Ready;
    int64_t mFrames = 0;
    bool mShow;
};
