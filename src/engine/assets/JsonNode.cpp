/*
 * Wraps a JSON document so that reads check type and range, and a mismatch throws with the file
 * and the path of the node. Parse makes one shared Document, and a node is a pointer into its tree
 * together with a share in its ownership, so it stays valid after the node it came from is gone.
 * Members, items and values are reached through the checking methods, which report through Fail.
 */
#include "engine/assets/JsonNode.h"

#include "core/Exception.h"

#include <fmt/format.h>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Orvo {

using Json = nlohmann::ordered_json;

struct JsonNode::Document {
    std::string file;
    // Must not change once Parse has returned, because nodes point straight into it.
    Json root;
};

namespace {

// Copying a document and reading a tree from it both recurse, and must not run out of stack.
constexpr int MaxDepth = 100;
// Far beyond any length, angle or time, yet small enough that layouts which multiply a few stay finite.
constexpr double MaxMagnitude = 1e6;

// Of brackets outside strings. It is measured on the text, because the parser itself copies as it goes.
int DepthOf(std::string_view text)
{
    // The text {"a": [1, "]"]} gives 2, as the bracket within the string does not count.
    int depth = 0;
    int deepest = 0;
    bool quoted = false;
    for (size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            index += character == '\\' ? 1 : 0;
        } else if (character == '[' || character == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return deepest;
}

// A node does not carry its path, because only a failure needs it.
std::optional<std::string> PathTo(const Json& target, const Json& from)
{
    // Compares addresses, not values, so an equal value elsewhere in the tree is not mistaken for
    // the target.
    if (&from == &target) {
        return "";
    }
    if (!from.is_structured()) {
        return std::nullopt;
    }
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(target, item.value())) {
            // Built from the outside in: the keys of a second track come out as ".tracks[1].keys".
            return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

template <typename Vector>
Vector ReadVector(const JsonNode& node)
{
    // A single number fills every component, so 2 reads as (2, 2) for a vec2.
    if (node.IsNumber()) {
        return Vector(node.As<float>());
    }
    // Anything but a list is treated as an empty one, and so fails with the same message as a
    // wrong length.
    const std::vector<JsonNode> items = node.IsArray() ? node.Items() : std::vector<JsonNode>();
    if (std::ssize(items) != Vector::length()) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    Vector vector;
    for (int index = 0; index < Vector::length(); ++index) {
        vector[index] = items[index].As<float>();
    }
    return vector;
}

}

JsonNode::JsonNode(std::shared_ptr<const Document> document, const Json& value)
    : document_(std::move(document)), value_(&value)
{
}

JsonNode JsonNode::Parse(std::string_view text, std::string file)
{
    // Has to precede the parser, which would already recurse on the text. A depth of 100 passes
    // and 101 fails.
    if (DepthOf(text) > MaxDepth) {
        throw Exception(fmt::format("{}: malformed JSON: nested more than {} deep", file, MaxDepth));
    }
    auto document = std::make_shared<Document>(std::move(file));
    try {
        document->root = Json::parse(text);
    } catch (const Json::exception& error) {
        // Turns the library's exceptions into the program's own type, and adds the file's name.
        throw Exception(fmt::format("{}: malformed JSON: {}", document->file, error.what()));
    }
    return {document, document->root};
}

bool JsonNode::Has(std::string_view member) const
{
    // A node of another kind is a failure here, not a plain false, so optional members can only be
    // asked of an object.
    if (!IsObject()) {
        Fail("expected an object");
    }
    return value_->contains(member);
}

bool JsonNode::IsBool() const
{
    return value_->is_boolean();
}

bool JsonNode::IsNumber() const
{
    return value_->is_number();
}

bool JsonNode::IsString() const
{
    return value_->is_string();
}

bool JsonNode::IsArray() const
{
    return value_->is_array();
}

bool JsonNode::IsObject() const
{
    return value_->is_object();
}

bool JsonNode::IsText(std::string_view text) const
{
    return IsString() && value_->get_ref<const std::string&>() == text;
}

JsonNode JsonNode::operator[](std::string_view member) const
{
    if (!Has(member)) {
        Fail(fmt::format("the member \"{}\" is missing", member));
    }
    return {document_, *value_->find(member)};
}

std::vector<JsonNode> JsonNode::Items() const
{
    if (!IsArray()) {
        Fail("expected a list");
    }
    std::vector<JsonNode> items;
    items.reserve(value_->size());
    for (const Json& item : *value_) {
        items.push_back({document_, item});
    }
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const
{
    if (!IsObject()) {
        Fail("expected an object");
    }
    std::vector<std::pair<std::string, JsonNode>> members;
    members.reserve(value_->size());
    for (const auto& member : value_->items()) {
        members.emplace_back(member.key(), JsonNode(document_, member.value()));
    }
    return members;
}

template <typename T>
T JsonNode::As() const
{
    if constexpr (std::same_as<T, bool>) {
        if (!IsBool()) {
            Fail("expected true or false");
        }
        return value_->get<bool>();
    } else if constexpr (std::integral<T>) {
        // The parser stores whole numbers without a sign as unsigned and negative ones as signed,
        // so each is compared in its own type before it is converted. For an int, 3000000000
        // fails, and so does 1.0, which is stored as a floating-point number.
        const bool fits = value_->is_number_unsigned()
                              ? std::in_range<T>(value_->get<uint64_t>())
                              : value_->is_number_integer() && std::in_range<T>(value_->get<int64_t>());
        if (!fits) {
            Fail(fmt::format("expected a whole number from {} to {}", std::numeric_limits<T>::min(),
                             std::numeric_limits<T>::max()));
        }
        return value_->get<T>();
    } else if constexpr (std::floating_point<T>) {
        // Whole numbers are accepted too. The limit itself passes, so 1000000 is read and 1000001
        // fails.
        if (!IsNumber() || std::abs(value_->get<double>()) > MaxMagnitude) {
            Fail(fmt::format("expected a number from -{0} to {0}", MaxMagnitude));
        }
        return value_->get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (!IsString()) {
            Fail("expected a string");
        }
        return value_->get<std::string>();
    } else if constexpr (std::same_as<T, Color>) {
        // A node that is no string and a string that is no colour end in the same failure.
        const auto color = IsString() ? Color::Parse(value_->get_ref<const std::string&>()) : std::nullopt;
        if (!color) {
            Fail("expected a colour, #rrggbb or #rrggbbaa");
        }
        return *color;
    } else {
        return ReadVector<T>(*this);
    }
}

// The body of As is visible in this file only, so these are the types that other files can link
// against. A new one needs a line here.
template bool JsonNode::As() const;
template int JsonNode::As() const;
template uint64_t JsonNode::As() const;
template float JsonNode::As() const;
template double JsonNode::As() const;
template std::string JsonNode::As() const;
template Color JsonNode::As() const;
template glm::vec2 JsonNode::As() const;
template glm::vec3 JsonNode::As() const;
template glm::vec4 JsonNode::As() const;

void JsonNode::Fail(std::string_view reason) const
{
    // The tree is searched only now, when the message needs the path. For the root the path is
    // empty and is left out; otherwise a message reads like "clip.json: tracks[1].keys: expected a
    // list".
    std::string path = PathTo(*value_, document_->root).value_or("");
    if (path.starts_with('.')) {
        path.erase(0, 1);
    }
    throw Exception(fmt::format("{}: {}{}{}", document_->file, path, path.empty() ? "" : ": ", reason));
}

}
