/*
 * Runs WrapLines over a table of texts, each with a width and the lines expected from it.
 */
#include "engine/base/Text.h"

#include <gtest/gtest.h>

TEST(Text, WrapsAtBlanksAndAfterSlashesInPathsAndCutsOnlyWhatCannotBreak) {
    const struct {
        const char* text;
        // Counts characters and not bytes: the accented example fills 9 columns with 12 bytes
        // before its break.
        size_t columns;
        // Blanks at a break vanish, but empty lines stay. A slash may end a line only if it fits:
        // "abc/" is too wide for 3, so the slash moves down.
        const char* wrapped;
    } cases[] = {
        {"Velloran is already running.", 28, "Velloran is already running."},
        {"one two three four", 10, "one two\nthree four"},
        {"abcde fghij", 5, "abcde\nfghij"},
        {"one    two", 5, "one\ntwo"},
        {"/home/someone/.local/share", 12, "/home/\nsomeone/\n.local/share"},
        {"ab/cd", 3, "ab/\ncd"},
        {"abc/de", 3, "abc\n/de"},
        {"in (/ab/cd", 6, "in\n(/ab/\ncd"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"one\n\ntwo three", 5, "one\n\ntwo\nthree"},
        {"caf\xC3\xA9 d\xC3\xA9j\xC3\xA0 vu", 9, "caf\xC3\xA9 d\xC3\xA9j\xC3\xA0\nvu"},
        {"\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC\xEB\xA7\x88", 4,
         "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC\n\xEB\xA7\x88"},
        {"A save cannot be kept in /media/usb/velloran (Read-only file system).", 30,
         "A save cannot be kept in\n/media/usb/velloran (Read-only\nfile system)."},
    };
    for (const auto& [text, columns, wrapped] : cases) {
        EXPECT_EQ(WrapLines(text, columns), wrapped) << text;
    }
}
