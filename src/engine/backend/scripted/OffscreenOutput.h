#pragma once

#include "engine/backend/sdl/SdlRenderer.h"

#include <filesystem>

namespace Orvo {

// A renderer that needs no display. The ScriptedBackend makes it when the first picture is asked for.
class OffscreenOutput {
public:
    explicit OffscreenOutput(glm::ivec2 size);

    [[nodiscard]] glm::ivec2 Size() const { return size_; }

    void Render(const DrawList& list);
    [[nodiscard]] std::vector<Pixel> ReadPixels(const DrawList& list);
    void SavePng(const DrawList& list, const std::filesystem::path& file);

private:
    glm::ivec2 size_;
    SdlPtr<SDL_Window> window_;
    SdlRenderer renderer_;
};

}
