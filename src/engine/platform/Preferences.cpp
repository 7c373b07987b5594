/*
 * Keeps the saved values in memory as a map, filled once from the JSON file at construction and
 * written back whole by Flush. Setters touch only the map and mark it changed, so a Flush with
 * nothing new costs no write. If an unreadable file cannot be renamed at the start, Flush tries
 * again before it writes.
 */
#include "engine/platform/Preferences.h"

#include "engine/assets/JsonNode.h"
#include "engine/backend/DataFolder.h"
#include "engine/platform/Console.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvo {

Preferences::Preferences(DataFolder& folder) : folder_(folder)
{
    try {
        Load();
    } catch (const std::exception& fault) {
        // Load may have stored some keys before it met the fault.
        values_.clear();
        std::string outcome;
        try {
            outcome = "It is kept as " + folder_.SetAside(FileName).string();
        } catch (const std::exception& renameFault) {
            blocked_ = true;
            outcome = fmt::format("It is left as it is ({})", renameFault.what());
        }
        Console::Get().Error(fmt::format("The saved data is unreadable: {}. {}, and the game starts afresh.",
                                         fault.what(), outcome));
    }
}

void Preferences::Load()
{
    const std::optional<std::string> text = folder_.Read(FileName);
    if (!text) {
        return;
    }
    for (const auto& [key, node] : JsonNode::Parse(*text, folder_.PathOf(FileName)).Members()) {
        values_[key] = node.IsNumber() ? Value(node.As<int>()) : Value(node.As<std::string>());
    }
}

bool Preferences::HasKey(std::string_view key) const
{
    return values_.contains(key);
}

template <typename T>
T Preferences::Get(std::string_view key, T fallback) const
{
    const auto found = values_.find(key);
    // The pointer is null when the key holds the other type: GetString on a key that holds 5 gives
    // the fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const
{
    return Get(key, std::move(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    return Get(key, fallback);
}

void Preferences::SetString(std::string_view key, std::string value)
{
    Set(key, std::move(value));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::Set(std::string_view key, Value value)
{
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so without isNew, storing 0 under a new key would not
    // count as a change.
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::Flush()
{
    if (!changed_) {
        return;
    }
    try {
        // If the rename fails again it throws past the write below, so the unreadable file is not
        // overwritten and blocked_ stays set.
        if (blocked_ && std::filesystem::exists(folder_.PathOf(FileName))) {
            Console::Get().Log("The unreadable saved data is kept as " + folder_.SetAside(FileName).string());
        }
        blocked_ = false;

        nlohmann::json document;
        for (const auto& [key, value] : values_) {
            std::visit([&](const auto& held) { document[key] = held; }, value);
        }
        folder_.Write(FileName,
                      document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        // Reached only when the write did not throw, so a failed save is tried again at the next
        // flush.
        changed_ = false;
    } catch (const std::exception& fault) {
        Console::Get().Error(fmt::format("The game was not saved: {}", fault.what()));
    }
}

}
