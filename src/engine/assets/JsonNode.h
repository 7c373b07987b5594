#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvo {

// A place in a JSON asset. It keeps the document alive, and every failure to read it is an exception
// that names the file and the member.
class JsonNode {
public:
    [[nodiscard]] static JsonNode Parse(std::string_view text, std::string file);

    [[nodiscard]] bool Has(std::string_view member) const;
    [[nodiscard]] bool IsBool() const;
    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsString() const;
    [[nodiscard]] bool IsArray() const;
    [[nodiscard]] bool IsObject() const;

    [[nodiscard]] JsonNode operator[](std::string_view member) const;
    [[nodiscard]] std::vector<JsonNode> Items() const;
    // In the file's order.
    [[nodiscard]] std::vector<std::pair<std::string, JsonNode>> Members() const;

    // T is bool, int, uint64_t, float, double, std::string, Color, or a glm vector of 2, 3 or 4 floats, for
    // which one number stands for all.
    template <typename T>
    [[nodiscard]] T As() const;

    // Leaves `value` as it is when there is no such member.
    template <typename T>
    void Read(std::string_view member, T& value) const
    {
        if (Has(member)) {
            value = (*this)[member].template As<T>();
        }
    }

    // The value that this string names.
    template <typename T>
    [[nodiscard]] T Choose(std::initializer_list<std::pair<std::string_view, T>> choices) const
    {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (IsText(name)) {
                return value;
            }
            names.append(names.empty() ? "" : ", ").append(name);
        }
        Fail("expected one of " + names);
    }

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);

    [[nodiscard]] bool IsText(std::string_view text) const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
};

}
