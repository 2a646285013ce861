/*
 * Exercises the platform services from outside: stored secrets, links handed to the desktop, the
 * device's language and id, and logged events. Each test calls a service and then reads back what
 * it kept, through the service itself or from the folders UserFolders names.
 */
#include <gtest/gtest.h>

#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/ProtectedStore.h"
#include "platform/Reporting.h"
#include "platform/UserFolders.h"
#include "tests/support/Environment.h"

namespace fs = std::filesystem;

TEST(ProtectedStore, KeepsSecretsInFilesOfTheOwnerAlone) {
    EXPECT_EQ(ProtectedStore::Get("../token"), "");
    ASSERT_TRUE(ProtectedStore::Set("../token", "s3cret"));
    EXPECT_EQ(ProtectedStore::Get("../token"), "s3cret");

    // Takes the first entry, so it relies on the folder holding nothing but this secret. The
    // ASSERT above stops the test before an empty folder could be dereferenced.
    const fs::directory_entry file = *fs::directory_iterator(UserFolders::Data() / "credentials");
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_TRUE(ProtectedStore::Delete("../token"));
    EXPECT_EQ(ProtectedStore::Get("../token"), "");
}

TEST(Desktop, OpensOnlyWebAndMailLinks) {
    EXPECT_TRUE(Desktop::OpenLink("https://example.org/a?b=c"));
    for (const char* link : {"", "file:///etc/passwd", "--help", "/bin/sh", "https://example.org/ x"}) {
        EXPECT_FALSE(Desktop::OpenLink(link)) << link;
    }
    // A refused link must not replace the last one opened.
    EXPECT_EQ(Desktop::LastLink(), "https://example.org/a?b=c");

    EXPECT_TRUE(Desktop::ComposeMail("me@example.org?cc=x", "A & é", "1\n2"));
    // The ? and = of the address are escaped, so cc stays part of the address instead of becoming
    // a header.
    EXPECT_EQ(Desktop::LastLink(), "mailto:me@example.org%3Fcc%3Dx?subject=A%20%26%20%C3%A9&body=1%0A2");
}

TEST(Device, TheLanguageComesFromTheLocaleAndTheIdStays) {
    const EnvironmentVariable chosen("LANGUAGE", nullptr);
    for (const auto& [locale, language] : {std::pair{"ko_KR.UTF-8", "ko"}, {"fr:en", "fr"}, {"C.UTF-8", "en"}}) {
        chosen.Set(locale);
        EXPECT_EQ(Device::SystemLanguage(), language);
    }
    const std::string id = Device::UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST(Analytics, KeepsTheLatestEventsInBoundedSpace) {
    // About 519,000 bytes of text, well over the 300,000 allowed below, so older events have to
    // go.
    for (int i = 0; i < 5000; ++i) Analytics::LogEvent(std::string(100, 'x') + std::to_string(i));

    const auto events = Analytics::TakeEvents();
    EXPECT_LT(events.size(), 5000u);
    EXPECT_TRUE(events.back().ends_with("4999"));
    uintmax_t bytes = 0;
    for (const auto& file : fs::directory_iterator(UserFolders::Cache())) bytes += file.file_size();
    EXPECT_LT(bytes, 300'000u);
}
