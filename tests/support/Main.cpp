#include <gtest/gtest.h>

#include "engine/base/Assets.h"
#include "tests/support/Folders.h"

std::filesystem::path SourceFolder() {
    return SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return BUILD_DIR;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Assets::SetRoots({SourceFolder() / "tests/fixtures", BuildFolder() / "assets"});
    return RUN_ALL_TESTS();
}
