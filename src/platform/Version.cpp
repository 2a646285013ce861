/*
 * Returns VELLORAN_VERSION as a view, without copying the text.
 */
#include "platform/Version.h"

std::string_view ApplicationVersion() {
    return VELLORAN_VERSION;
}
