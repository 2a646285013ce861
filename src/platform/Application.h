#pragma once

#include <memory>

#include "platform/SaveFile.h"
#include "platform/devices/NoticeBanner.h"
#include "platform/devices/PangoTypesetter.h"
#include "platform/devices/Speaker.h"
#include "platform/devices/Window.h"

// The engine with the save file and the devices that it is lent. The event loop runs it for a player, and the driver
// for a script.
class Application {
public:
    static constexpr const char* kFirstScene = "Splash";

    Application(std::unique_ptr<SaveFile> save, std::unique_ptr<Window> window, std::unique_ptr<Speaker> speaker);
    // Writes nothing, since an error may have cut the last frame short: after an error `SaveAfterError` does.
    ~Application();

    void Step(float realSeconds);
    // Leaves the frame in the window, to be presented or saved.
    void Draw();
    void SetPaused(bool paused);
    // False when the latest progress could not be saved.
    bool Quit();
    // After an error that ends the game, what has been played is written as on quitting, so that it is not lost with
    // the changes that wait for their commit. Nothing of the game runs any more.
    void SaveAfterError();

    Window& GetWindow() { return *mWindow; }
    NoticeBanner& Banner() { return mBanner; }

private:
    std::unique_ptr<SaveFile> mSave;
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<Speaker> mSpeaker;
    PangoTypesetter mTypesetter;
    NoticeBanner mBanner;
};
