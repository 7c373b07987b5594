// GameDriver's line protocol: one command a line, each answered by one line of JSON.

#include "core/Exception.h"
#include "playtest/GameDriver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

namespace Orvo {

namespace {

using Json = nlohmann::ordered_json;

// The carriage return is among them because getline leaves it on a line that ends in CR LF.
constexpr std::string_view Blanks = " \t\r\n";
constexpr double MaxCoordinate = 1e6;
// About 24.8 days. The bound also keeps Drag's product of milliseconds and frame rate well inside
// 64 bits.
constexpr double MaxMilliseconds = std::numeric_limits<int32_t>::max();

// The words of a command line, taken one by one. A word that is missing or malformed throws.
class Words {
public:
    // Trailing blanks are cut once here, so AtEnd is true exactly when no word is left. For a line
    // of blanks the search gives npos, which wraps to 0 when 1 is added, and the rest is empty.
    explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(Blanks) + 1)) {}

    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }

    std::string_view Next(std::string_view what)
    {
        // Rest empties rest_, and what follows the word is then put back: "drag 1 2" gives "drag"
        // and leaves " 1 2", whose leading blank the next call skips.
        const std::string_view text = Rest(what);
        const std::string_view word = text.substr(0, text.find_first_of(Blanks));
        rest_ = text.substr(word.size());
        return word;
    }

    // Blanks inside it included.
    std::string_view Rest(std::string_view what)
    {
        if (AtEnd()) {
            throw Exception(fmt::format("expected {}", what));
        }
        const std::string_view text = std::exchange(rest_, {});
        // A non-blank is always found, since rest_ is not empty and ends in one.
        return text.substr(text.find_first_not_of(Blanks));
    }

    template <typename T>
    T Number(std::string_view what, T lowest, T highest)
    {
        const std::string_view word = Next(what);
        T value{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        // The number must fill the word, so "12px" is refused. NaN needs its own test because it
        // compares false with both bounds; infinity fails against them.
        if (error != std::errc() || end != word.end() || std::isnan(value) || value < lowest ||
            value > highest) {
            throw Exception(fmt::format(R"(expected {}, not "{}")", what, word));
        }
        return value;
    }

    // Fractions are accepted and rounded: 16.5 becomes 17.
    int64_t Milliseconds() { return std::llround(Number("a time in milliseconds", 0.0, MaxMilliseconds)); }

    glm::vec2 Point()
    {
        const double x = Number("an x coordinate", -MaxCoordinate, MaxCoordinate);
        const double y = Number("a y coordinate", -MaxCoordinate, MaxCoordinate);
        return {x, y};
    }

    // Called before a command acts, so that a malformed one has no effect.
    void End()
    {
        if (!AtEnd()) {
            throw Exception(fmt::format(R"(unexpected "{}")", Rest("more")));
        }
    }

private:
    std::string_view rest_;
};

// To a hundredth of a pixel, and whole where it is whole.
Json Pixels(float value)
{
    // 12.346 becomes 12.35, while 12.001 becomes 12 and is written as an integer, without ".0".
    const double rounded = std::round(static_cast<double>(value) * 100) / 100;
    return rounded == std::trunc(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

Json Describe(const WidgetInfo& widget)
{
    const Rect& rect = widget.rect;
    return {{"shown", widget.shown},
            {"reachable", widget.reachable},
            {"grayed", widget.grayed},
            {"selected", widget.selected},
            {"text", widget.text},
            {"url", widget.url},
            {"rect",
             {Pixels(rect.position.x), Pixels(rect.position.y), Pixels(rect.size.x), Pixels(rect.size.y)}},
            {"children", widget.children}};
}

// Gives the members of the answer besides "ok".
Json Run(GameDriver& driver, Words words)
{
    const std::string_view command = words.Next("a command");
    if (command == "tap") {
        // Rest takes the remainder of the line, so names may contain blanks and no End is needed.
        return {{"hit", driver.Tap(words.Rest("a path"))}};
    }
    if (command == "get") {
        return Describe(driver.Get(words.Rest("a path")));
    }
    if (command == "state") {
        words.End();
        return driver.State();
    }

    if (command == "wait") {
        const int64_t milliseconds = words.Milliseconds();
        words.End();
        driver.Wait(milliseconds);
    } else if (command == "touch") {
        const glm::vec2 point = words.Point();
        words.End();
        driver.Touch(point);
    } else if (command == "drag") {
        // Each value is read in a statement of its own, because C++ does not fix the order in
        // which function arguments are evaluated.
        const glm::vec2 from = words.Point();
        const glm::vec2 to = words.Point();
        const int64_t milliseconds = words.Milliseconds();
        words.End();
        driver.Drag(from, to, milliseconds);
    } else if (command == "stack") {
        std::vector<int> values;
        // Runs at least once, so "stack" without a value throws. Only the number format and sign
        // are checked here; Stack checks the card range.
        do {
            values.push_back(words.Number("a card's value", 0, std::numeric_limits<int>::max()));
        } while (!words.AtEnd());
        driver.Stack(values);
    } else if (command == "focus") {
        const bool focused = words.Number("0 or 1", 0, 1) == 1;
        words.End();
        driver.Focus(focused);
    } else if (command == "login") {
        words.End();
        driver.OpenLogin();
    } else if (command == "shot") {
        driver.Shot(words.Rest("a file"));
    } else if (command == "quit") {
        words.End();
        // The exit status is not part of the answer; Serve returns it.
        driver.Quit();
    } else {
        throw Exception(fmt::format(R"(unknown command "{}")", command));
    }
    // Commands with nothing to tell add no members, so their answer is just "ok".
    return Json::object();
}

}

Json GameDriver::Execute(std::string_view line)
{
    try {
        // Put in first, and ordered_json keeps that order, so "ok" leads the answer.
        Json answer = {{"ok", true}};
        answer.update(Run(*this, Words(line)));
        return answer;
    } catch (const std::exception& fault) {
        // Turning the fault into an answer lets Serve go on to the next line. If the game ended
        // during the command, this answer is still written before the loop stops.
        return {{"ok", false}, {"error", fault.what()}};
    }
}

int GameDriver::Serve(std::istream& input, std::ostream& output)
{
    // The game is checked before getline, so no further line is consumed once it has ended. The
    // dump has no indentation and thus stays on one line, and the flush lets a caller wait for
    // each answer.
    for (std::string line; !HasEnded() && output && std::getline(input, line);) {
        // An error may quote input that is not UTF-8.
        output << Execute(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    return Quit();
}

}
