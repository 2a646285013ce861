#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable for as long as it lives, and then gives back what was there. A null value unsets it.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : mName(name) {
        if (const char* was = std::getenv(name)) mWas = was;
        Set(value);
    }
    ~EnvironmentVariable() { Set(mWas ? mWas->c_str() : nullptr); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    void Set(const char* value) const { value ? setenv(mName.c_str(), value, 1) : unsetenv(mName.c_str()); }

private:
    std::string mName;
    std::optional<std::string> mWas;
};

// While it lives no file of this process can grow, so that every write fails as on a full disk.
class FullDisk {
public:
    FullDisk() : mSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mBefore);
        const rlimit none{0, mBefore.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mBefore);
        std::signal(SIGXFSZ, mSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*mSignal)(int);
    rlimit mBefore{};
};
