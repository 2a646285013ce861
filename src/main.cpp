#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "engine/base/Logging.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "platform/EventLoop.h"
#include "platform/Launch.h"
#include "platform/SaveFile.h"
#include "platform/UserFolders.h"
#include "platform/Version.h"
#include "ui/localisation/LangPack.h"

namespace {

// What command-line programs exit with when they are called wrongly.
constexpr int kUsageError = 2;

// Says what happened, as a game that never started has not stopped.
std::string ErrorTitle(const std::exception& error, bool started) {
    const auto* inUse = dynamic_cast<const SaveInUse*>(&error);
    if (inUse && inUse->Holder() == SaveInUse::By::Game) return "Velloran is already running";
    return started ? "Velloran has stopped" : "Velloran cannot start";
}

void Play(const LaunchOptions& options, bool& started) {
    PrepareLaunch(options);
    // In this order, a second instance shows no window and a missing display is the only complaint.
    auto save = std::make_unique<SaveFile>(UserFolders::Data());
    auto window = Window::Open();
    Application application(std::move(save), std::move(window), Speaker::Open());
    application.Banner().SetTranslator([](std::string_view key) { return LangPack::Get(key); });

    GameRandom() = RandomSource(std::random_device()());
    bool saved = false;
    started = true;
    try {
        Scenes::Load(Application::kFirstScene);
        RunEventLoop(application);
        saved = application.Quit();
    } catch (...) {
        application.SaveAfterError();
        throw;
    }
    if (!saved) throw std::runtime_error("The latest progress could not be saved.");
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    bool verbose = false;
    CLI::App commandLine("Velloran, an idle tycoon game.", "velloran");
    commandLine.set_version_flag("--version", "Velloran " + std::string(ApplicationVersion()));
    commandLine.add_option("--data-dir", options.dataDir, "Keep the save and all other files here")->type_name("DIR");
    commandLine.add_option("--config", options.config, "Read further settings from this file")->type_name("FILE");
    commandLine.add_flag("--verbose", verbose, "Also log information, not only warnings and errors");
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + CLI::FailureMessage::simple(app, error);
    });
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version are printed and succeed.
        return commandLine.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kUsageError;
    }
    SetShownLogLevel(verbose ? LogLevel::Info : LogLevel::Warning);

    bool started = false;
    try {
        Play(options, started);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "velloran: " << error.what() << '\n';
        // Whoever started the game from a menu sees no standard error.
        Window::ShowError(ErrorTitle(error, started), error.what());
        return EXIT_FAILURE;
    }
}
