/*
 * Builds the configuration tables by giving Tables a loader that turns a table name into an
 * address, loads that text asset and parses it as JSON.
 */
#include "app/config/LoadTables.h"

#include "engine/assets/Package.h"
#include "engine/assets/types/TextAsset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvo {

std::string TableAddress(std::string_view name)
{
    return fmt::format("Assets/Art/Configs/{}.json", name);
}

Ref<const Tables> LoadTables(Package& package)
{
    // Declared outside the loader so that the handler below can name the table in hand. Tables
    // builds one table before asking for the next, so errors in rows carry the right address too.
    std::string address;
    try {
        return std::make_shared<const Tables>([&](std::string_view name) {
            address = TableAddress(name);
            const Ref<const TextAsset> file = package.Load<TextAsset>(address).Get<TextAsset>();
            if (!file) {
                throw Exception("the file is missing");
            }
            return nlohmann::json::parse(file->text);
        });
    } catch (const std::exception& fault) {
        throw Exception(fmt::format("{}: {}", address, fault.what()));
    }
}

}
