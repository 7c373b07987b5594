/*
 * Moves puzzle pieces between the stored collection of each picture in the current group and
 * randomAtlas, the pool of pieces still to be won, which is not part of the stored record. A win
 * takes a piece out of the pool and a loss puts it back. The ninth piece completes a picture and
 * adds its id to collectFull; once the whole group is there, NextGroupCollectingAtlas brings in
 * the next group and rebuilds the pool. Changes to the record are followed by SaveData.
 */
#include "app/DataMgr.h"
#include "app/Saturate.h"
#include "app/Steps.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "core/log/Log.h"
#include "core/random/RandomGenerator.h"
#include "ui/UIEvent.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvo {

namespace {

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

int RandomPiece(const std::vector<int>& pieces)
{
    return pieces.empty() ? 0 : RandomGenerator::RandomArray(pieces);
}

}

std::vector<int> UserDataSystem::GetCollectingTask(const UserData& self)
{
    std::vector<int> ids;
    ids.reserve(self.userInfo.collectingTask.size());
    for (const auto& [id, atlas] : self.userInfo.collectingTask) {
        ids.push_back(id);
    }
    return ids;
}

AtlasInfo* UserDataSystem::GetAtlasInfoById(UserData& self, int fullid)
{
    for (auto& [id, atlas] : self.userInfo.collectingTask) {
        if (id == fullid) {
            return &atlas;
        }
    }
    return nullptr;
}

// Appends to the pool without clearing it, so a caller that rebuilds the pool must empty it first.
// A picture 10010 that holds 10011 and 10013 adds 10012 and 10014 to 10019; a complete picture
// adds nothing.
void UserDataSystem::InitRandomAtlas(UserData& self)
{
    for (const auto& [id, atlas] : self.userInfo.collectingTask) {
        for (int k = 1; k <= AtlasInfo::PieceCount && !atlas.complete; ++k) {
            // The id comes from the stored record and may be any int, so the sum saturates instead
            // of overflowing.
            const int piece = SaturatingAdd(id, k);
            if (!Contains(atlas.collectAtlas, piece)) {
                self.randomAtlas.push_back(piece);
            }
        }
    }
}

int UserDataSystem::DropRandomAtlas(const UserData& self)
{
    return RandomPiece(self.randomAtlas);
}

// Draws only from unfinished pictures, so a piece of a completed one is never offered for loss.
int UserDataSystem::LostRandomAtlas(const UserData& self)
{
    std::vector<int> pieces;
    for (const auto& [id, atlas] : self.userInfo.collectingTask) {
        if (!atlas.complete) {
            pieces.insert(pieces.end(), atlas.collectAtlas.begin(), atlas.collectAtlas.end());
        }
    }
    return RandomPiece(pieces);
}

void UserDataSystem::DropPuzzle(UserData& self, int id)
{
    // Integer division drops the last digit: piece 10013 gives 10013 / 10 * 10 = 10010.
    const int picture = AtlasInfo::PictureOf(id);
    AtlasInfo* atlas = GetAtlasInfoById(self, picture);
    if (atlas == nullptr) {
        Log::Error(fmt::format("DropPuzzle:{}", id));
        return;
    }
    // A piece already held or not in the pool changes nothing, so a repeated call cannot count it
    // twice towards the nine.
    if (Contains(atlas->collectAtlas, id) || !Contains(self.randomAtlas, id)) {
        return;
    }

    atlas->collectAtlas.push_back(id);
    if (atlas->collectAtlas.size() == AtlasInfo::PieceCount) {
        atlas->complete = true;
        self.userInfo.collectFull.push_back(picture);
    }
    std::erase(self.randomAtlas, id);
    SaveData(self);
}

bool UserDataSystem::LostPuzzle(UserData& self, int id)
{
    AtlasInfo* atlas = GetAtlasInfoById(self, AtlasInfo::PictureOf(id));
    if (atlas == nullptr) {
        Log::Error(fmt::format("LostPuzzle:{}", id));
        return false;
    }
    // Nothing erased means the piece was not held; it must not enter the pool then, or it could be
    // there twice.
    if (std::erase(atlas->collectAtlas, id) == 0) {
        return false;
    }
    self.randomAtlas.push_back(id);
    SaveData(self);
    return true;
}

int UserDataSystem::GetCollectTotalNum(const UserData& self)
{
    size_t total = 0;
    for (const auto& [id, atlas] : self.userInfo.collectingTask) {
        total += atlas.collectAtlas.size();
    }
    return Saturate(total);
}

bool UserDataSystem::IsCollectFullById(const UserData& self, int id)
{
    return Contains(self.userInfo.collectFull, id);
}

int UserDataSystem::GetHallAtlasId(const UserData& self)
{
    return self.userInfo.hall_atlas_id;
}

// A picture that is not in collectFull is ignored, and the earlier choice stays.
void UserDataSystem::SetHallAtlasId(UserData& self, int id)
{
    if (IsCollectFullById(self, id)) {
        self.userInfo.hall_atlas_id = id;
        SaveData(self);
    }
}

void UserDataSystem::NextGroupCollectingAtlas(UserData& self)
{
    const auto isComplete = [&](int id) { return IsCollectFullById(self, id); };
    // A group with fewer than three pictures never passes this check, so it stays current. Passing
    // it also proves that collectFull is not empty, which max needs below.
    if (std::ranges::count_if(GetCollectingTask(self), isComplete) != UserInfo::GroupSize) {
        return;
    }

    UserInfo& info = self.userInfo;
    info.collectingTask.clear();
    // Ids go on from the highest completed picture: after 10010, 10020 and 10030 come 10040, 10050
    // and 10060. An id missing from the table is skipped but still uses up its turn, so the new
    // group can be smaller or empty.
    int id = std::ranges::max(info.collectFull);
    for (int i = 0; i < UserInfo::GroupSize; ++i) {
        id = SaturatingAdd(id, AtlasInfo::IdStep);
        if (DataMgr::tables->TbPuzzleConfig.GetOrDefault(id) != nullptr) {
            info.collectingTask.emplace_back(id, AtlasInfo{.id = id});
        }
    }

    SaveData(self);
    // The pool is rebuilt before the event goes out, so listeners see the new group together with
    // its pieces.
    self.randomAtlas.clear();
    InitRandomAtlas(self);
    Publish(self, UIEvent::ChangePuzzleComponent{});
}

}
