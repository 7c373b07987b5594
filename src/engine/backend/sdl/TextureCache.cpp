/*
 * Keeps the textures that draw lists need and finds them by paint. Prepare comes first in each
 * frame: it chooses a level for each sprite, uploads the changed rows of bitmaps, loads missing
 * files and then evicts what has gone unused longest. TextureOf and CoverageOf just look up what
 * it left in `prepared_`. That list points into the two maps, whose entries do not move when
 * others are added.
 */
#include "engine/backend/sdl/TextureCache.h"

#include "engine/assets/types/Sprite.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/platform/Console.h"
#include "engine/platform/Screen.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <utility>

namespace Orvo {

namespace {

// The budget is as much as this many pictures of the whole output, and never less than at the design size.
constexpr size_t BudgetInScreens = 12;
// A sprite that has shrunk gets its coarser level once that was wanted for so many frames on end.
constexpr int64_t SettleFrames = 20;

}

TextureCache::TextureCache(SDL_Renderer& renderer) : renderer_(renderer)
{
    // The decoders would otherwise be set up on first use, by several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

TextureCache::~TextureCache()
{
    IMG_Quit();
}

void TextureCache::Prepare(const DrawList& list, LevelChoice choice)
{
    constexpr Screen design;
    const glm::ivec2 outputSize = list.OutputSize();
    const float outputScale = std::min(static_cast<float>(outputSize.x) / design.width,
                                       static_cast<float>(outputSize.y) / design.height);
    // Counting starts at 1, which leaves 0 in an entry to mean never.
    ++frame_;
    prepared_.clear();
    std::vector<SpriteEntry*> missing;
    for (const DrawBatch& batch : list.Batches()) {
        const Paint& paint = batch.paint;
        if ((!paint.sprite && !paint.bitmap) || Find(paint)) {
            continue;
        }
        SpriteEntry* level = paint.sprite ? &ChooseLevel(paint, outputScale, choice) : nullptr;
        Entry& entry = level ? level->second : Update(*paint.bitmap);
        // The mark is set before the file is loaded, so two paints that share an entry queue it
        // once. It also stays set when decoding fails, so a broken file is not tried again each
        // frame.
        if (level && !std::exchange(entry.loaded, true)) {
            missing.push_back(level);
        }
        entry.lastUsed = frame_;
        prepared_.emplace_back(paint, &entry);
    }
    // Loading goes before eviction, so that the budget is checked with the new textures counted.
    Load(missing);
    Evict(BudgetInScreens * sizeof(Pixel) *
          std::max(outputSize.x * outputSize.y, design.width * design.height));
}

const TextureCache::Entry* TextureCache::Find(const Paint& paint) const
{
    const auto found =
        std::ranges::find(prepared_, paint, [](const auto& prepared) { return prepared.first; });
    return found == prepared_.end() ? nullptr : found->second;
}

SDL_Texture* TextureCache::TextureOf(const Paint& paint) const
{
    const Entry* entry = Find(paint);
    return entry ? entry->texture.get() : nullptr;
}

const Coverage& TextureCache::CoverageOf(const Paint& paint) const
{
    static const Coverage nothing;
    const Entry* entry = Find(paint);
    return entry ? entry->coverage : nothing;
}

TextureCache::SpriteEntry& TextureCache::EntryOf(const Paint& paint, int level)
{
    // Finds the entry or adds a blank one, so merely asking about a level loads nothing.
    return *sprites_.try_emplace({paint.sprite->levels[level].file, paint.silhouette}).first;
}

TextureCache::SpriteEntry& TextureCache::ChooseLevel(const Paint& paint, float outputScale,
                                                     LevelChoice choice)
{
    SpriteEntry& wanted = EntryOf(paint, paint.level);
    Entry& entry = wanted.second;
    // A gap of a frame or more starts a new run. The test for 0 is needed in frame 1, where
    // `frame_ - 1` is 0 as well.
    if (entry.lastWanted == 0 || entry.lastWanted < frame_ - 1) {
        entry.firstWanted = frame_;
    }
    entry.lastWanted = frame_;
    // A level wanted without a gap since frame 100 is taken from frame 120 on, even if it has to
    // be loaded.
    if (entry.loaded || choice == LevelChoice::Exact || frame_ - entry.firstWanted >= SettleFrames) {
        return wanted;
    }

    const std::vector<Sprite::Level>& levels = paint.sprite->levels;
    // Goes upwards from the wanted level, so the nearest finer one that is loaded stands in.
    for (int finer = paint.level + 1; finer < std::ssize(levels); ++finer) {
        if (SpriteEntry& standIn = EntryOf(paint, finer); standIn.second.loaded) {
            return standIn;
        }
    }
    // One that has just outgrown a level is most likely on its way to its own size.
    int level = paint.level;
    // The coarser level was drawn in the last frame, so the sprite is growing. With scales of 0.5,
    // 1, 2 and 4 and an output scale of 2, a sprite that grows into level 1 gets level 2 at once,
    // which spares loading level 1 on the way.
    if (level > 0 && EntryOf(paint, level - 1).second.lastUsed == frame_ - 1 && frame_ > 1) {
        while (level + 1 < std::ssize(levels) && levels[level + 1].scale <= std::round(outputScale)) {
            ++level;
        }
    }
    return EntryOf(paint, level);
}

void TextureCache::Load(std::span<SpriteEntry* const> missing)
{
    if (missing.empty()) {
        return;
    }
    // A new screen brings dozens of files at once, so they are decoded side by side.
    std::vector<std::packaged_task<ImageFile()>> jobs;
    std::vector<std::future<ImageFile>> images;
    for (const SpriteEntry* level : missing) {
        // The key is captured by reference, which holds because map entries stay in place while
        // the workers run.
        jobs.emplace_back([&key = level->first] { return ImageFile::Decode(key.first, key.second); });
        images.push_back(jobs.back().get_future());
    }
    std::atomic<size_t> nextJob = 0;
    // The number of hardware threads may be reported as 0, so there is at least one worker, and at
    // most four.
    std::vector<std::jthread> workers(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter gives each job to exactly one worker. `jobs` no longer grows by
            // now, so the workers can index it without a lock.
            for (size_t job = nextJob++; job < jobs.size(); job = nextJob++) {
                jobs[job]();
            }
            // SDL frees a thread's error text only for the threads that it has started itself.
            SDL_TLSCleanup();
        });
    }

    // Workers only decode; textures are made here, on the calling thread. Taking a result waits
    // for its job and rethrows its exception, which costs that one entry its texture and lets the
    // rest go on.
    for (size_t index = 0; index < missing.size(); ++index) {
        try {
            ImageFile image = images[index].get();
            Entry& entry = missing[index]->second;
            CreateTexture(entry, image.coverage.size);
            SDL_UpdateTexture(entry.texture.get(), nullptr, image.surface->pixels, image.surface->pitch);
            entry.coverage = std::move(image.coverage);
        } catch (const std::exception& fault) {
            Console::Get().Error(fault.what());
        }
    }
}

TextureCache::Entry& TextureCache::Update(const Bitmap& bitmap)
{
    Entry& entry = bitmaps_[bitmap.Id()];
    const bool isNew = !entry.texture;
    if (!isNew && entry.revision == bitmap.Revision()) {
        return entry;
    }
    const glm::ivec2 size = bitmap.Size();
    int top = 0;
    int bottom = size.y;
    if (isNew) {
        CreateTexture(entry, size);
    } else {
        // Both searches end, because a newer bitmap revision means that some row is newer too. If
        // rows 3 and 7 have changed, rows 3 to 7 are uploaded as one block.
        while (bitmap.RowRevision(top) <= entry.revision) {
            ++top;
        }
        while (bitmap.RowRevision(bottom - 1) <= entry.revision) {
            --bottom;
        }
    }
    const SDL_Rect rows{0, top, size.x, bottom - top};
    // The bitmap's rows lie one after another in memory, so the first one's address serves for the
    // whole block.
    SDL_UpdateTexture(entry.texture.get(), &rows, bitmap.Row(top).data(),
                      size.x * static_cast<int>(sizeof(Pixel)));
    entry.revision = bitmap.Revision();
    return entry;
}

// The entry must not have a texture yet, or its old bytes would stay in the total.
void TextureCache::CreateTexture(Entry& entry, glm::ivec2 size)
{
    entry.texture =
        Own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
            "cannot create a texture");
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.bytes = sizeof(Pixel) * size.x * size.y;
    bytes_ += entry.bytes;
}

void TextureCache::Evict(size_t budget)
{
    if (bytes_ <= budget) {
        return;
    }
    std::vector<Entry*> unused;
    const auto collect = [&](auto& entries) {
        for (auto& [key, entry] : entries) {
            // What this frame uses is spared, since `prepared_` points at it, so a single frame
            // may exceed the budget. Broken files have no texture and keep their mark.
            if (entry.texture && entry.lastUsed < frame_) {
                unused.push_back(&entry);
            }
        }
    };
    collect(sprites_);
    collect(bitmaps_);
    std::ranges::sort(unused, {}, &Entry::lastUsed);
    for (Entry* entry : unused) {
        if (bytes_ > budget) {
            bytes_ -= entry->bytes;
            *entry = {};
        }
    }
    // A bitmap that is drawn again later gets a new entry and a full upload.
    std::erase_if(bitmaps_, [](const auto& bitmap) { return !bitmap.second.texture; });
}

}
