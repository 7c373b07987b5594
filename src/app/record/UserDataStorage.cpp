#include "app/DataMgr.h"
#include "app/config/Tables.h"
#include "app/record/UserDataSystem.h"
#include "app/record/UserInfoJson.h"
#include "core/log/Log.h"
#include "core/time/TimeHelper.h"
#include "engine/platform/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Orvo {

namespace {

constexpr int StartingCash = 2000;
constexpr int StartingDice = 1;
constexpr int FirstGroup[] = {10010, 10020, 10030};
constexpr int WinsThatAskForRating[] = {1, 3, 5};

UserInfo NewPlayer(const std::string& today)
{
    UserInfo info{.cash = StartingCash, .dice = StartingDice, .resetRateTime = today};
    for (const int id : FirstGroup) {
        info.collectingTask.emplace_back(id, AtlasInfo{.id = id});
    }
    return info;
}

// Returns the key under which the text is now kept.
std::string KeepAside(Preferences& prefs, std::string text)
{
    for (int copy = 1;; ++copy) {
        std::string key = fmt::format("{}.unreadable.{}", UserData::PlayerPrefsName, copy);
        if (!prefs.HasKey(key)) {
            prefs.SetString(key, std::move(text));
            return key;
        }
    }
}

std::optional<UserInfo> ReadStoredRecord()
{
    Preferences& prefs = Engine::Get().Prefs();
    constexpr std::string_view key = UserData::PlayerPrefsName;
    // An integer under the key is an unreadable record too, not a missing one.
    const std::string text = prefs.HasKey(key) ? prefs.GetString(key, std::to_string(prefs.GetInt(key))) : "";
    if (text.empty()) {
        return std::nullopt;
    }

    try {
        return ParseUserInfo(text);
    } catch (const std::exception& fault) {
        Log::Error(
            fmt::format("The saved game cannot be read ({}). It is kept as \"{}\", and a new game starts.",
                        fault.what(), KeepAside(prefs, text)));
        return std::nullopt;
    }
}

// Such values are taken as they are; the game has to bear them.
void WarnOfWildValues(const UserData& self)
{
    const UserInfo& info = self.userInfo;
    if (info.cash < 0 || info.dice < 0 || info.dice_prog < 0 || info.dice_prog >= UserInfo::PointsPerDie) {
        Log::Warning(fmt::format("The saved game has values out of range: cash {}, dice {}, dice_prog {}",
                                 info.cash, info.dice, info.dice_prog));
    }

    std::vector<int> pictures = UserDataSystem::GetCollectingTask(self);
    pictures.insert(pictures.end(), info.collectFull.begin(), info.collectFull.end());
    if (info.hall_atlas_id != 0) {
        pictures.push_back(info.hall_atlas_id);
    }
    for (const int id : pictures) {
        if (DataMgr::tables->TbPuzzleConfig.GetOrDefault(id) == nullptr) {
            Log::Warning(fmt::format("The saved game names an unknown picture, which is not shown: {}", id));
        }
    }
}

}

void UserDataSystem::Awake(UserData& self)
{
    UserData::Instance = self;
    LoadData(self);
    InitRandomAtlas(self);
    // The last run may have ended between a group's last piece and the button that reports it.
    NextGroupCollectingAtlas(self);
}

void UserDataSystem::Destroy(UserData& self)
{
    SaveData(self);
}

void UserDataSystem::LoadData(UserData& self)
{
    const std::string today = TimeHelper::DateTimeNow().DateText();
    UserInfo& info = self.userInfo;

    if (std::optional<UserInfo> stored = ReadStoredRecord()) {
        info = std::move(*stored);
        WarnOfWildValues(self);
        if (info.guide_id != GuideStep::Finished) {
            // Every restart can cost the tutorial's stake, and it cannot be finished without one.
            info.guide_id = GuideStep::NotStarted;
            info.cash = std::max(info.cash, Tutorial::Stake);
        }
        info.resetRateTime = info.resetRateTime.value_or(today);
    } else {
        info = NewPlayer(today);
        SaveData(self);
    }

    if (!info.isRate && info.resetRateTime != today) {
        info.dayWinCount = 0;
    }
}

void UserDataSystem::SaveData(UserData& self)
{
    if (self.changesUnderWay > 0) {
        self.isSaveHeldBack = true;
        return;
    }
    Preferences& prefs = Engine::Get().Prefs();
    prefs.SetString(UserData::PlayerPrefsName, ToJson(self.userInfo));
    prefs.Flush();
}

UserDataSystem::Change::Change(UserData& self) : self_(self)
{
    ++self_.changesUnderWay;
}

UserDataSystem::Change::~Change()
{
    if (--self_.changesUnderWay > 0 || !std::exchange(self_.isSaveHeldBack, false)) {
        return;
    }
    // An operation may end by an exception: what it changed is still stored, and a failed save must not
    // end the program on its way out.
    try {
        SaveData(self_);
    } catch (const std::exception& fault) {
        Log::Error(fault);
    }
}

bool UserDataSystem::IsPopupUIEvaluate(const UserData& self)
{
    return !self.userInfo.isRate && std::ranges::count(WinsThatAskForRating, self.userInfo.dayWinCount) != 0;
}

void UserDataSystem::CompleteEvaluate(UserData& self)
{
    self.userInfo.isRate = true;
    SaveData(self);
}

}
