#include "platform/devices/Window.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <semaphore>
#include <stdexcept>
#include <string>

#include "engine/base/Logging.h"
#include "engine/base/Text.h"
#include "platform/Owned.h"
#include "platform/devices/SdlSubsystem.h"

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Pictures decoded at once, leaving the game a core or two.
constexpr std::ptrdiff_t kDecoders = 4;
// SDL's error box on X draws in X's own fonts and does not wrap. At the 7 pixels a character of xfonts-base the box is
// then 450 pixels wide, which leaves room on an 800-pixel screen for the wider fonts of other packages.
constexpr size_t kBoxColumns = 60;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Surface NewSurface(IVec2 size, Uint32 format) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, SDL_BITSPERPIXEL(format), format));
    if (!surface) Fail("An image cannot be made");
    return surface;
}

// Where there is no display, SDL settles for a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

// The process that shows an error box, while it does.
pid_t gBoxOwner = 0;

// Runs in each child forked while a box shows, which is the box: it ends when its owner does.
void EndWithTheBoxOwner() {
    if (gBoxOwner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The owner may have ended before the request was made.
    if (getppid() != gBoxOwner) _exit(EXIT_FAILURE);
}

// A closed terminal sends SIGHUP. SDL makes SIGTERM and SIGINT a request to quit, after which the game saves, but
// leaves SIGHUP to end the process at once.
void HangUpAsTermination(int) {
    std::raise(SIGTERM);
}

// While it lives, a hang-up ends the game as SIGTERM does.
class QuitOnHangUp {
public:
    QuitOnHangUp() {
        struct sigaction termination {};
        sigaction(SIGTERM, nullptr, &termination);
        sigaction(SIGHUP, nullptr, &mBefore);
        // Where SIGTERM is not caught it would end the game as unsaved, and a hang-up that was ignored, as under
        // nohup, stays so.
        const bool caught = termination.sa_handler != SIG_DFL && termination.sa_handler != SIG_IGN;
        if (!caught || mBefore.sa_handler == SIG_IGN) return;
        struct sigaction hangUp {};
        hangUp.sa_handler = HangUpAsTermination;
        hangUp.sa_flags = SA_RESTART;
        sigemptyset(&hangUp.sa_mask);
        mPassing = sigaction(SIGHUP, &hangUp, nullptr) == 0;
    }
    QuitOnHangUp(const QuitOnHangUp&) = delete;
    QuitOnHangUp& operator=(const QuitOnHangUp&) = delete;
    ~QuitOnHangUp() {
        if (mPassing) sigaction(SIGHUP, &mBefore, nullptr);
    }

private:
    struct sigaction mBefore {};
    bool mPassing = false;
};

// What of each display a window may cover.
std::vector<DesktopRect> UsableDisplays() {
    std::vector<DesktopRect> displays;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(index, &bounds) == 0)
            displays.push_back({{bounds.x, bounds.y}, {bounds.w, bounds.h}});
    }
    return displays;
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255));
}

}  // namespace

// SDL's window and renderer.
class Window::Renderer {
public:
    void Start(std::optional<IVec2> size) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (!mVideo.emplace(SDL_INIT_VIDEO).IsRunning() || !HasDisplay()) {
            throw std::runtime_error("There is no display to open a window on.");
        }
        mHangUp.emplace();

        const IVec2 opening = size ? *size : FitWindow(std::nullopt, UsableDisplays()).size;
        mWindow.reset(
            SDL_CreateWindow("Velloran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opening.x, opening.y,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (size ? 0 : SDL_WINDOW_ALLOW_HIGHDPI)));
        if (!mWindow) Fail("The window cannot be opened");
        mHandle.reset(SDL_CreateRenderer(mWindow.get(), -1, SDL_RENDERER_PRESENTVSYNC));
        if (!mHandle) Fail("The window cannot be drawn on");
        // Only now, because SDL may have replaced the window to suit the renderer, and the desktop knows nothing of
        // the smallest size of the one before.
        if (size) {
            SDL_ShowWindow(mWindow.get());
        } else {
            SDL_SetWindowMinimumSize(mWindow.get(), kSmallestWindowSize.x, kSmallestWindowSize.y);
        }
    }

    SDL_Window* NativeWindow() const { return mWindow.get(); }
    SDL_Renderer* Handle() const { return mHandle.get(); }

    void Draw(const DrawBatch& batch, SDL_Texture* texture) {
        const IVec2 low(RoundToInt(batch.clip.min.x), RoundToInt(batch.clip.min.y));
        const IVec2 high(RoundToInt(batch.clip.max.x), RoundToInt(batch.clip.max.y));
        if (high.x <= low.x || high.y <= low.y) return;
        const SDL_Rect clip{low.x, low.y, high.x - low.x, high.y - low.y};
        SDL_RenderSetClipRect(Handle(), &clip);

        const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(Handle(), blend);
        if (texture) SDL_SetTextureBlendMode(texture, blend);

        mVertices.clear();
        for (const Vertex& v : batch.vertices) {
            // SDL drops the whole batch over one coordinate that rounding has carried past the edge.
            mVertices.push_back(
                {{v.position.x, v.position.y}, {v.r, v.g, v.b, v.a}, {Clamp01(v.uv.x), Clamp01(v.uv.y)}});
        }
        const int quads = static_cast<int>(mVertices.size() / 4);
        for (int quad = static_cast<int>(mIndices.size() / 6); quad < quads; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) mIndices.push_back(quad * 4 + corner);
        }
        SDL_RenderGeometry(Handle(), texture, mVertices.data(), quads * 4, mIndices.data(), quads * 6);
    }

private:
    std::optional<SdlSubsystem> mVideo;
    // After the subsystem, so that the hang-up is given back before SDL gives back SIGTERM.
    std::optional<QuitOnHangUp> mHangUp;
    Owned<SDL_Window, SDL_DestroyWindow> mWindow;
    Owned<SDL_Renderer, SDL_DestroyRenderer> mHandle;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

namespace {

// A picture file's pixels, or why there are none.
struct Decoded {
    Surface pixels;
    std::string error;
};

Decoded Decode(const std::filesystem::path& file) {
    Decoded decoded{Surface(IMG_Load(file.c_str()))};
    if (!decoded.pixels) decoded.error = SDL_GetError();
    return decoded;
}

// Decodes a picture file on a thread of its own, a few at a time.
std::future<Decoded> DecodeBeside(std::filesystem::path file) {
    // SDL_image readies its decoders when first asked, without a lock, so the first asking is done here.
    static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)formats;
    return std::async(std::launch::async, [file = std::move(file)] {
        static std::counting_semaphore<> decoders(kDecoders);
        decoders.acquire();
        Decoded decoded = Decode(file);
        decoders.release();
        // SDL keeps a thread's error text until it is told that the thread is done.
        SDL_TLSCleanup();
        return decoded;
    });
}

}  // namespace

// Every image of a window. It becomes a texture when it is first drawn, and a file is decoded then unless it was
// prefetched.
class Window::Picture final : public StencilImage {
public:
    explicit Picture(std::filesystem::path file) : mFile(std::move(file)) {}
    explicit Picture(Surface pixels) : mPixels(std::move(pixels)) {}

    ~Picture() override {
        // A renderer takes its textures with it.
        if (mTexture && !mRenderer.expired()) SDL_DestroyTexture(mTexture);
    }

    void Paint(IVec2 corner, IVec2 size, const uint8_t* coverage, int stride) override {
        for (int y = 0; y < size.y; ++y) {
            Uint32* row = PixelAt(corner.x, corner.y + y);
            for (int x = 0; x < size.x; ++x) row[x] = Uint32{coverage[y * stride + x]} << 24 | 0xFFFFFF;
        }
        const SDL_Rect painted{corner.x, corner.y, size.x, size.y};
        SDL_UnionRect(&mStale, &painted, &mStale);
    }

    void Prefetch() const {
        if (!mFile.empty() && mRenderer.expired() && !mDecoding.valid()) mDecoding = DecodeBeside(mFile);
    }

    // Null when the picture cannot be shown.
    SDL_Texture* Texture(const std::shared_ptr<Renderer>& renderer) const {
        if (mRenderer.expired()) {
            mRenderer = renderer;
            std::string error;
            mTexture = Upload(renderer->Handle(), error);
            if (!mTexture) ReportProblem(fmt::format("The picture {} is unusable: {}", mFile.string(), error));
        } else if (mTexture && !SDL_RectEmpty(&mStale)) {
            SDL_UpdateTexture(mTexture, &mStale, PixelAt(mStale.x, mStale.y), mPixels->pitch);
        }
        mStale = {};
        return mTexture;
    }

private:
    Uint32* PixelAt(int x, int y) const { return static_cast<Uint32*>(mPixels->pixels) + y * mPixels->pitch / 4 + x; }

    // A file's pixels are not kept once they are a texture; a new renderer has them decoded again.
    SDL_Texture* Upload(SDL_Renderer* renderer, std::string& error) const {
        SDL_Surface* pixels = mPixels.get();
        Decoded decoded;
        if (!mFile.empty()) {
            decoded = mDecoding.valid() ? mDecoding.get() : Decode(mFile);
            pixels = decoded.pixels.get();
        }
        SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
        error = pixels ? SDL_GetError() : decoded.error;
        return texture;
    }

    std::filesystem::path mFile;
    mutable std::future<Decoded> mDecoding;
    Surface mPixels;
    mutable std::weak_ptr<Renderer> mRenderer;
    mutable SDL_Texture* mTexture = nullptr;
    mutable SDL_Rect mStale{};
};

std::unique_ptr<Window> Window::Open(std::optional<IVec2> size) {
    // The player's loop reads the events that SDL makes of the signals, and the display's own driver draws, also after
    // an offscreen window in the same process.
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return Opened(size);
}

std::unique_ptr<Window> Window::Opened(std::optional<IVec2> size) {
    auto window = std::make_unique<Window>();
    window->mRenderer = std::make_shared<Renderer>();
    window->mRenderer->Start(size);
    if (!size) window->mPlace.emplace();
    return window;
}

void Window::ShowError(const std::string& title, const std::string& message) {
    // SDL would turn SIGTERM and SIGINT into events, which nobody reads while the box waits.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const SdlSubsystem video(SDL_INIT_VIDEO);
    const std::string_view driver = video.IsRunning() ? SDL_GetCurrentVideoDriver() : "dummy";
    if (driver == "offscreen" || driver == "dummy") return;

    // SDL forks to draw the box, or to run zenity on Wayland, and the child would outlive a game that is killed.
    static const bool followed = pthread_atfork(nullptr, nullptr, EndWithTheBoxOwner) == 0;
    if (followed) gBoxOwner = getpid();
    const std::string lines = WrapLines(message, kBoxColumns);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
    gBoxOwner = 0;
}

std::unique_ptr<Window> Window::Offscreen(IVec2 size) {
    auto window = std::make_unique<Window>();
    window->mOffscreenSize = size;
    return window;
}

Window::Renderer& Window::Started() {
    if (!mRenderer) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events that SDL would turn the signals into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        mRenderer = Opened(mOffscreenSize)->mRenderer;
    }
    return *mRenderer;
}

IVec2 Window::ScreenSize() const {
    if (mOffscreenSize) return *mOffscreenSize;
    IVec2 size;
    SDL_GetRendererOutputSize(mRenderer->Handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

std::unique_ptr<Image> Window::OpenImage(const std::filesystem::path& file) {
    return std::make_unique<Picture>(file);
}

void Window::Prefetch(const Image& image) {
    static_cast<const Picture&>(image).Prefetch();
}

std::unique_ptr<Image> Window::DecodeImage(std::string_view bytes, IVec2& size) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return nullptr;
    Surface pixels(IMG_Load_RW(stream.get(), 0));
    if (!pixels) return nullptr;
    size = {pixels->w, pixels->h};
    return std::make_unique<Picture>(std::move(pixels));
}

std::unique_ptr<StencilImage> Window::NewStencil(IVec2 size) {
    Surface pixels = NewSurface(size, SDL_PIXELFORMAT_ARGB8888);
    // Clear white, or filtering would darken the edges.
    SDL_FillRect(pixels.get(), nullptr, 0x00FFFFFF);
    return std::make_unique<Picture>(std::move(pixels));
}

void Window::Draw(Color background, std::span<const DrawBatch> batches) {
    SDL_Renderer* renderer = Started().Handle();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(renderer);
    DrawOver(batches);
}

void Window::DrawOver(std::span<const DrawBatch> batches) {
    Renderer& renderer = Started();
    for (const DrawBatch& batch : batches) {
        if (batch.vertices.empty()) continue;
        SDL_Texture* texture = batch.image ? static_cast<const Picture*>(batch.image)->Texture(mRenderer) : nullptr;
        if (texture || !batch.image) renderer.Draw(batch, texture);
    }
}

void Window::Present() {
    SDL_RenderPresent(Started().Handle());
}

void Window::WaitUntilDrawn() {
    // Reading a pixel back waits for every drawing before it.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(Started().Handle(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void Window::SavePng(const std::filesystem::path& file) {
    const Surface shot = NewSurface(ScreenSize(), SDL_PIXELFORMAT_RGB24);
    const bool saved =
        SDL_RenderReadPixels(Started().Handle(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot.get(), file.c_str()) == 0;
    if (!saved) Fail(fmt::format("{} cannot be written", file.string()));
    Present();
}

Vec2 Window::PixelDensity() const {
    if (mOffscreenSize) return Vec2(1);
    IVec2 size;
    SDL_GetWindowSize(mRenderer->NativeWindow(), &size.x, &size.y);
    return Vec2(ScreenSize()) / Vec2(glm::max(size, 1));
}

void Window::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::ShowWhereItWas() {
    if (!mPlace) return;
    SDL_Window* window = mRenderer->NativeWindow();
    *mPlace = WindowPlace::Stored();
    const DesktopRect guess = FitWindow(mPlace->frame, UsableDisplays());
    SDL_SetWindowSize(window, guess.size.x, guess.size.y);
    SDL_SetWindowPosition(window, guess.corner.x, guess.corner.y);
    SDL_ShowWindow(window);
    // SDL places the window by its inside, and learns only from the shown window how wide its borders are.
    SDL_PumpEvents();
    WindowBorders borders;
    SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right);
    const DesktopRect frame = FitWindow(mPlace->frame, UsableDisplays(), borders);
    SDL_SetWindowSize(window, frame.size.x, frame.size.y);
    SDL_SetWindowPosition(window, frame.corner.x, frame.corner.y);
    mPlace->frame = frame;
    // From the frame, so that the desktop goes back to it when the window is restored or leaves the full screen.
    if (mPlace->maximised) SDL_MaximizeWindow(window);
    if (mPlace->fullScreen && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        LogError(fmt::format("The window cannot fill the screen: {}", SDL_GetError()));
        mPlace->fullScreen = false;
    }
    mPlace->Store();
}

void Window::NoteFrame() {
    if (!mPlace) return;
    SDL_Window* window = mRenderer->NativeWindow();
    // Minimised, hidden or on the full screen, it shows neither its frame nor whether it is maximised.
    const Uint32 flags = SDL_GetWindowFlags(window);
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) return;
    mPlace->maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    // The frame to go back to is the one from before.
    if (!mPlace->maximised) {
        DesktopRect frame;
        SDL_GetWindowPosition(window, &frame.corner.x, &frame.corner.y);
        SDL_GetWindowSize(window, &frame.size.x, &frame.size.y);
        mPlace->frame = frame;
    }
    mPlace->Store();
}

void Window::NoteMaximised() {
    if (!mPlace) return;
    // SDL forgets it when a maximised window comes back from being minimised, and would then have the window leave the
    // full screen at its frame. Telling it again changes nothing on the desktop.
    SDL_MaximizeWindow(mRenderer->NativeWindow());
    NoteFrame();
}

void Window::ToggleFullScreen() {
    if (mOffscreenSize) return;
    SDL_Window* window = mRenderer->NativeWindow();
    NoteFrame();
    const bool fill = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0;
    // On the full screen SDL forgets that the window was maximised, and on leaving it tells the desktop what it holds.
    if (!fill && mPlace && mPlace->maximised) SDL_MaximizeWindow(window);
    if (SDL_SetWindowFullscreen(window, fill ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return LogError(fmt::format("The window cannot switch to or from the full screen: {}", SDL_GetError()));
    }
    if (!mPlace) return;
    // Not every desktop gives the window its size back. Its place is left to the desktop, as SDL knows nothing of the
    // edges of a window that has been on the full screen.
    if (!fill && !mPlace->maximised && mPlace->frame) {
        SDL_SetWindowSize(window, mPlace->frame->size.x, mPlace->frame->size.y);
    }
    mPlace->fullScreen = fill;
    mPlace->Store();
}
