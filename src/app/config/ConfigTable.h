#pragma once

#include "core/Exception.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace Orvo {

class Tables;

// The read-only rows of one file, by id and in file order. References to them last as long as the table.
template <typename Row>
class ConfigTable {
public:
    explicit ConfigTable(const nlohmann::json& document);
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    [[nodiscard]] const std::unordered_map<int, const Row*>& DataMap() const { return _dataMap; }
    [[nodiscard]] const std::vector<Row>& DataList() const { return _dataList; }

    [[nodiscard]] const Row& Get(int key) const;
    [[nodiscard]] const Row& operator[](int key) const { return Get(key); }
    [[nodiscard]] const Row* GetOrDefault(int key) const;

    void ResolveRef(const Tables& tables) const;

private:
    std::unordered_map<int, const Row*> _dataMap;
    std::vector<Row> _dataList;
};

}
