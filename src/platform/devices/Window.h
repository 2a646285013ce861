#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/Graphics.h"
#include "platform/devices/WindowPlace.h"

// An image in memory that is painted bit by bit, in white.
class StencilImage : public Image {
public:
    // `coverage` holds a byte a pixel, in rows that are `stride` bytes apart.
    virtual void Paint(IVec2 corner, IVec2 size, const uint8_t* coverage, int stride) = 0;
};

// The surface that the game is drawn on: a window of the desktop, or pixels that nobody sees but in a screenshot.
class Window final : public Graphics {
public:
    // Resizable. With a size it shows at once; without one it is the player's window, which stays hidden until
    // `ShowWhereItWas`. Throws when there is no display.
    static std::unique_ptr<Window> Open(std::optional<IVec2> size = {});
    // Needs no display, and starts OpenGL only when it first draws.
    static std::unique_ptr<Window> Offscreen(IVec2 size);
    // Tells of an error that ends the game in a box of its own, and returns once it is closed. Where there is no
    // display it shows nothing.
    static void ShowError(const std::string& title, const std::string& message);

    IVec2 ScreenSize() const override;
    std::unique_ptr<Image> OpenImage(const std::filesystem::path& file) override;
    void Prefetch(const Image& image) override;
    std::unique_ptr<Image> DecodeImage(std::string_view bytes, IVec2& size) override;
    void Draw(Color background, std::span<const DrawBatch> batches) override;

    // Clear at first.
    std::unique_ptr<StencilImage> NewStencil(IVec2 size);
    // Adds to the frame that `Draw` began.
    void DrawOver(std::span<const DrawBatch> batches);
    // Both end the frame. The second throws when the file cannot be written.
    void Present();
    // Until the rasteriser has finished what it was given, so that it takes no time from what is measured next.
    void WaitUntilDrawn();
    void SavePng(const std::filesystem::path& file);

    // How many pixels one unit of the desktop's pointer positions is.
    Vec2 PixelDensity() const;
    void KeepScreenAwake(bool awake);

    // The player's window keeps its frame, whether it is maximised and whether it is on the full screen in the
    // preferences. Another window neither reads nor stores them.
    void ShowWhereItWas();
    // After SDL has told of a move or a new size.
    void NoteFrame();
    // After SDL has told that the window is maximised.
    void NoteMaximised();
    // Between a window and the whole of its display. Any window can switch.
    void ToggleFullScreen();

private:
    class Renderer;
    class Picture;

    Renderer& Started();
    static std::unique_ptr<Window> Opened(std::optional<IVec2> size);

    // Images watch it, as they may outlive the window.
    std::shared_ptr<Renderer> mRenderer;
    std::optional<IVec2> mOffscreenSize;
    // Only for the player's window.
    std::optional<WindowPlace> mPlace;
};
