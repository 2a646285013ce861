/*
 * Puts the category before each message and passes it to the engine's log, i as a warning and e as
 * an error that a stored flag can silence.
 */
#include "foundation/Log.h"

#include "engine/base/Format.h"
#include "engine/base/Logging.h"
#include "foundation/Stored.h"

void Log::i(std::string_view category, std::string_view message) {
    LogWarning(Format("[{0}] {1}", category, message));
}

void Log::i(Category category, std::string_view message) {
    i(NameOf(category), message);
}

void Log::i(std::string_view message) {
    i(Category::Default, message);
}

void Log::e(Category category, std::string_view message) {
    // For Http the key is "LOGHttp".
    if (Stored::GetFlag(Format("LOG{0}", category), true)) LogError(Format("[{0}] {1}", category, message));
}

void Log::e(std::string_view message) {
    e(Category::Default, message);
}
