/*
 * Ties the save file, window, speaker and typesetter to the engine for one run. The constructor
 * lends them out through Prefs and TheHost, Step and Draw run a frame, and the destructor takes
 * the loans back. Quit or SaveAfterError must come before destruction if progress is to be
 * written.
 */
#include "platform/Application.h"

#include "engine/base/Logging.h"
#include "engine/host/Host.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Engine.h"

Application::Application(std::unique_ptr<SaveFile> save, std::unique_ptr<Window> window,
                         std::unique_ptr<Speaker> speaker)
    : mSave(std::move(save)), mWindow(std::move(window)), mSpeaker(std::move(speaker)), mTypesetter(*mWindow) {
    // A run that came before in this process, as the driver's do, leaves nothing for this one to meet.
    Engine::Reset();
    Prefs::Attach(mSave.get());
    TheHost() = {.graphics = mWindow.get(), .typesetter = &mTypesetter, .audio = mSpeaker.get()};
}

// This body runs before the members are destroyed, so the devices still exist while pictures are
// unloaded and the pointers to them withdrawn.
Application::~Application() {
    Pictures::UnloadAll();
    TheHost() = {};
    Prefs::Attach(nullptr);
}

void Application::Step(float realSeconds) {
    mSpeaker->Advance(realSeconds);
    Engine::Step(realSeconds);
    mBanner.Advance(realSeconds);
    // Notices are taken after the engine's step, so those it raised appear in the same frame, and
    // after the banner's, so they lose no time.
    for (const Notice notice : Notices::Take()) mBanner.Show(notice);
}

void Application::Draw() {
    mTypesetter.ReleaseGlyphs();
    Engine::Draw();
    mBanner.Draw(*mWindow, mTypesetter);
}

void Application::SetPaused(bool paused) {
    mSpeaker->SetSuspended(paused);
    Engine::SetPaused(paused);
}

bool Application::Quit() {
    // The engine quits first, so that anything it stores while quitting is part of the commit.
    Engine::Quit();
    return Prefs::Commit();
}

void Application::SaveAfterError() {
    // A failure is only logged, so that the error that ended the game remains the one reported.
    if (!Prefs::Commit()) LogError("The progress could not be saved after the error.");
}
