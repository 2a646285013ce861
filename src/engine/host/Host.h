#pragma once

class Audio;
class Graphics;
class Typesetter;

// The devices that the platform lends to the engine. In a test without a platform they are null: the screen then has
// the design size, texts have no extent, and nothing is drawn or heard.
struct Host {
    Graphics* graphics = nullptr;
    Typesetter* typesetter = nullptr;
    Audio* audio = nullptr;

    // What the game asks of the platform's loop.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
    bool quitRequested = false;
};

inline Host& TheHost() {
    static Host host;
    return host;
}
