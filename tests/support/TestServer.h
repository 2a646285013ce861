#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A real HTTP server on a free port of this machine. A path without a reply gets 404.
class TestServer {
public:
    using Headers = std::map<std::string, std::string>;

    struct Request {
        std::string method;
        std::string path;
        // By their names in lower case.
        Headers headers;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        Headers headers = {};
        // Says nothing for as long as the server lives.
        bool hang = false;
    };

    TestServer();
    ~TestServer();

    std::string Url(const std::string& path = {}) const;
    // Returns the path's address.
    std::string Serve(const std::string& path, Reply reply);
    // Oldest first.
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> mState;
};

// Runs frames in which no time passes until the network has brought the condition about, and throws if it never does.
void AwaitNetwork(const std::function<bool()>& condition);
