#include "engine/backend/desktop/DesktopBackend.h"

#include "core/log/Log.h"
#include "core/time/WallClock.h"
#include "engine/backend/desktop/Speakers.h"
#include "engine/backend/desktop/Window.h"
#include "engine/platform/NoStoreReviewManager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

namespace Orvo {

namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr auto MessageBoxTime = 10s;

std::atomic<bool> quitSignalled = false;

void CatchQuitSignals()
{
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { quitSignalled = true; });
    }
}

// The message box does not break long lines itself.
std::string Wrapped(std::string text)
{
    constexpr size_t Columns = 80;
    size_t lineStart = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '\n' || (text[index] == ' ' && index - lineStart >= Columns)) {
            text[index] = '\n';
            lineStart = index;
        }
    }
    return text;
}

}

DesktopBackend::DesktopBackend(std::string title, const Screen& screen,
                               const std::filesystem::path& dataFolder)
    : title_(std::move(title)), screen_(screen), data_(dataFolder)
{
    CatchQuitSignals();
    Window::ConnectToDisplay();
    speakers_ = Speakers::Open();

    // The World's timers run on this clock, so it must not jump when the system's clock is set.
    const auto utcAtStart = std::chrono::system_clock::now().time_since_epoch() - Now();
    WallClock::SetSource(
        [this, utcAtStart] {
            return std::chrono::floor<std::chrono::milliseconds>(utcAtStart + Now()).count();
        },
        WallClock::LocalTime::System);
}

DesktopBackend::~DesktopBackend()
{
    WallClock::SetSource({});
}

std::chrono::nanoseconds DesktopBackend::Now() const
{
    return steady_clock::now() - start_;
}

void DesktopBackend::WaitForFrame(int framesPerSecond)
{
    // A late frame is not made up for by hurrying the next ones.
    const auto period = std::chrono::nanoseconds(1s) / std::max(framesPerSecond, 1);
    frameDue_ = std::max(frameDue_ + period, steady_clock::now());
    std::this_thread::sleep_until(frameDue_);
}

std::vector<InputEvent> DesktopBackend::PollInput()
{
    std::vector<InputEvent> input = window_ ? window_->PollInput() : std::vector<InputEvent>();
    if (quitSignalled.exchange(false)) {
        input.push_back({InputEvent::Kind::Quit});
    }
    return input;
}

std::optional<glm::ivec2> DesktopBackend::OutputSize()
{
    // Loading the graphics driver takes a good part of a second. Opened only for the first picture, the
    // window does that during the game's wait on its loading screen, and not before it.
    if (!window_) {
        window_ = std::make_unique<Window>(title_, screen_);
        if (icon) {
            Log::Guard([&] { window_->SetIcon(*icon); });
        }
    }
    return window_->PictureSize();
}

void DesktopBackend::Present(const DrawList& list)
{
    window_->Present(list);
}

std::unique_ptr<ReviewManager> DesktopBackend::CreateReviewManager()
{
    return std::make_unique<NoStoreReviewManager>();
}

void DesktopBackend::KeepScreenAwake()
{
    SDL_DisableScreenSaver();
}

void DesktopBackend::ShowFailure(const std::string& message)
{
    if (!Window::HasDisplay()) {
        return;
    }
    if (window_) {
        window_->Hide();
    }

    // SDL's box blocks until it is answered, so it is shown by a process group that can be ended.
    const pid_t box = fork();
    if (box == 0) {
        setpgid(0, 0);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_.c_str(), Wrapped(message).c_str(), nullptr);
        _exit(EXIT_SUCCESS);
    }
    if (box < 0) {
        return;
    }
    setpgid(box, box);
    const auto deadline = steady_clock::now() + MessageBoxTime;
    while (waitpid(box, nullptr, WNOHANG) == 0) {
        if (quitSignalled || steady_clock::now() > deadline) {
            kill(-box, SIGKILL);
        }
        std::this_thread::sleep_for(20ms);
    }
}

}
