// The reader of the configuration tables: any document is refused or gives rows that are found by their ids.

#include "app/config/ConfigRows.h"
#include "app/config/ConfigTable.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

namespace Orvo {

namespace {

template <typename Row>
void ReadAs(const nlohmann::json& document)
{
    std::optional<ConfigTable<Row>> table;
    try {
        table.emplace(document);
    } catch (const Exception&) {
        return;
    }
    if (table->DataList().size() != document.size()) {
        std::abort();
    }
    for (const Row& row : table->DataList()) {
        if (&table->Get(row.id) != &row || ToString(row).empty()) {
            std::abort();
        }
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto document = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    ReadAs<GuideConfig>(document);
    ReadAs<MapNode>(document);
    ReadAs<PuzzleConfig>(document);
    ReadAs<ShopConfig>(document);
    return 0;
}

}
