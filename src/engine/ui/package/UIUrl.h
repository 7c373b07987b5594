#pragma once

#include <string>
#include <string_view>

namespace Orvo {

// The two parts of "ui://<package>/<item>", as views of the text that they were read from.
struct UIUrl {
    static constexpr std::string_view Scheme = "ui://";

    // Both parts are empty when the text is no such URL.
    [[nodiscard]] static UIUrl Parse(std::string_view text)
    {
        const size_t slash = text.find('/', Scheme.size());
        if (!text.starts_with(Scheme) || slash == std::string_view::npos) {
            return {};
        }
        return {text.substr(Scheme.size(), slash - Scheme.size()), text.substr(slash + 1)};
    }

    [[nodiscard]] std::string Text() const
    {
        return std::string(Scheme).append(package).append("/").append(item);
    }

    std::string_view package;
    std::string_view item;
};

}
