/*
 * Starts the game under a Driver with a sample save and photographs it. The subject decides the
 * path: a language leads through scenes, popups and streets in ShootEverything, anything else to
 * the contact sheets. Both load the save before the driver starts the game, and both end in an
 * exit code that also reflects the problems collected on the way.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "engine/scene/Scenes.h"
#include "foundation/PrefsManager.h"
#include "platform/Files.h"
#include "tools/driver/Driver.h"
#include "tools/tour/ContactSheets.h"
#include "tools/tour/Tour.h"
#include "world/streets/StreetManager.h"

namespace {

void ShootEverything(Driver& driver, const std::filesystem::path& folder) {
    const auto shootAfter = [&](double seconds, const std::string& name) {
        driver.Wait(seconds);
        driver.Shot(folder / (name + ".png"));
    };
    driver.Start();
    shootAfter(1, "scene-Splash");
    for (const std::string scene : {"Title", "Synop", "Game"}) {
        Scenes::Load(scene);
        // The Game scene gets 20 seconds to settle, the other two 4.
        shootAfter(scene == "Game" ? 20 : 4, "scene-" + scene);
    }
    for (const Tour::Stop& stop : Tour::PopupStops()) {
        // Closing first keeps the previous stop's popup, or one the game opened itself, out of the
        // next picture.
        Tour::CloseAll();
        stop.open();
        shootAfter(1.4, stop.name);
    }
    // Every street then comes with its first buildings.
    StreetManager::Instance().InitStreet();
    for (int street = StreetManager::kFirstStreet; street <= StreetManager::kLastStreet; ++street) {
        Tour::MoveToStreet(driver, street);
        driver.Wait(12);
        // Popups may have come up during the 12 seconds; the further second lets them disappear
        // before the shot.
        Tour::CloseAll();
        shootAfter(1, Format("street-{0}", street));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path save;
    std::filesystem::path folder;
    std::string subject;
    CLI::App commandLine("Takes the screenshots of tools/gallery.", "velloran-tour");
    commandLine.add_option("save", save, "The script of the sample save \"rich\"")->required();
    commandLine.add_option("folder", folder, "Where the pictures go")->required();
    commandLine.add_option("subject", subject, "A language such as ENG, or \"sheets\"")->required();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const auto language = EnumFromName<LangType>(subject);
        // Declared before the driver so that it is destroyed after it: the data folder must last
        // as long as the game uses it.
        const TemporaryFolder data;
        Driver::Options options;
        options.dataDir = data.Path();
        // The sheets need a square window; the language tour keeps the default size.
        if (!language) options.size = IVec2{2272};
        Driver driver(options);
        SetLoggingEnabled(false);
        Tour::LoadSave(driver, save);
        std::filesystem::create_directories(folder);
        if (language) {
            // Set before ShootEverything starts the game, so that the splash scene already has the
            // language.
            PrefsManager::SetLangType(*language);
            ShootEverything(driver, folder);
        } else {
            driver.Start("Game");
            DrawContactSheets(driver, folder);
        }
        // Problems make the run fail even though the pictures have been written.
        return TakeProblems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "velloran-tour: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
