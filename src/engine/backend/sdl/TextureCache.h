#pragma once

#include "engine/backend/sdl/Sdl.h"
#include "engine/draw/Coverage.h"
#include "engine/draw/DrawList.h"

#include <map>
#include <string>
#include <vector>

namespace Orvo {

// Whether a sprite whose size on the screen is changing may be drawn from a finer level than suits it.
enum class LevelChoice { Thrifty, Exact };

// The textures of sprites and bitmaps, made on first use and dropped, longest unused first, when they
// outgrow their budget. Owned by the SdlRenderer.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer);
    ~TextureCache();

    // Makes ready what a frame needs. A broken file is logged once.
    void Prepare(const DrawList& list, LevelChoice choice);

    // For the paints of that frame. Where a paint has no picture, or its file is broken, there is no texture
    // and nothing is covered.
    [[nodiscard]] SDL_Texture* TextureOf(const Paint& paint) const;
    [[nodiscard]] const Coverage& CoverageOf(const Paint& paint) const;

private:
    // A level's file, and whether it is the silhouette.
    using SpriteKey = std::pair<std::string, bool>;

    struct Entry {
        SdlPtr<SDL_Texture> texture;
        Coverage coverage;
        size_t bytes = 0;
        int64_t lastUsed = 0;
        // A sprite's level: it was loaded or found broken, and the run of frames in which it was wanted.
        bool loaded = false;
        int64_t firstWanted = 0;
        int64_t lastWanted = 0;
        // A bitmap: the revision that the texture shows.
        uint64_t revision = 0;
    };

    using SpriteEntry = std::map<SpriteKey, Entry>::value_type;

    [[nodiscard]] const Entry* Find(const Paint& paint) const;
    SpriteEntry& EntryOf(const Paint& paint, int level);
    SpriteEntry& ChooseLevel(const Paint& paint, float outputScale, LevelChoice choice);
    void Load(std::span<SpriteEntry* const> missing);
    Entry& Update(const Bitmap& bitmap);
    void CreateTexture(Entry& entry, glm::ivec2 size);
    void Evict(size_t budget);

    SDL_Renderer& renderer_;
    std::map<SpriteKey, Entry> sprites_;
    std::map<uint64_t, Entry> bitmaps_;
    std::vector<std::pair<Paint, const Entry*>> prepared_;
    int64_t frame_ = 0;
    size_t bytes_ = 0;
};

}
