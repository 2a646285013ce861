#pragma once

#include <iosfwd>

class Driver;

// Carries out one command a line, up to `quit` or the end of the script, and answers each with one line of JSON.
// docs/driver.md lists the commands. False when any of them failed.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers);
