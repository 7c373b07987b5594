/*
 * Adds pressed, selected and grayed states to a panel, and passes a title and an icon on to the
 * parts named for them. A press sets `squash_` at once and a release animates it back to 1, while
 * DrawContent applies whatever value it has to the picture.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/draw/DrawList.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Stage.h"
#include "engine/ui/package/WidgetSpec.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/pictures/Image.h"

namespace Orvo {

namespace {

constexpr std::string_view TitleName = "title";
constexpr std::string_view IconName = "icon";

// A large button gives way by no more than a few pixels on each side.
constexpr float PressedScale = 0.94f;
constexpr float MaxSquashPixels = 20;
constexpr float ReboundSeconds = 0.18f;

// For a button whose parts have no greyed look of their own.
constexpr Color GrayedTint{0.55f, 0.55f, 0.55f, 1};

}

Button::Button(Stage& stage, const WidgetSpec& spec)
    : Panel(stage, spec), soundUrl_(spec.soundUrl), toggle_(spec.toggle)
{
}

// SetTitle and SetIcon reach only parts that are already descendants, so the children must be in
// place by now.
void Button::OnBuilt(const WidgetSpec& spec)
{
    Panel::OnBuilt(spec);
    if (spec.title) {
        SetTitle(*spec.title);
    }
    if (spec.iconUrl) {
        SetIcon(*spec.iconUrl);
    }
}

// Asks the nearest field first, so text set on that field directly is reported too.
std::string Button::Title() const
{
    const Handle<TextField> field = FindChild<TextField>(TitleName);
    return field ? field->Text() : title_;
}

void Button::SetTitle(std::string title)
{
    title_ = std::move(title);
    // Every matching field at any depth is set, those of nested panels included, though Title
    // reads only the nearest.
    for (Widget* part : Descendants()) {
        if (auto* field = part->name == TitleName ? dynamic_cast<TextField*>(part) : nullptr) {
            field->SetText(title_);
        }
    }
}

std::string Button::Icon() const
{
    const Handle<Image> icon = FindChild<Image>(IconName);
    return icon ? icon->Url() : "";
}

// Unlike the title, the URL is not kept by the button: with no image to take it, it is lost and
// Icon stays empty.
void Button::SetIcon(std::string_view url)
{
    for (Widget* part : Descendants()) {
        if (auto* icon = part->name == IconName ? dynamic_cast<Image*>(part) : nullptr) {
            icon->SetUrl(url);
        }
    }
}

// An unset member falls back to the button's own state and so matches. A condition that sets only
// `selected` to true is met by a selected button, pressed or not.
bool Button::Meets(const ButtonCondition& condition) const
{
    return condition.pressed.value_or(pressed_) == pressed_ &&
           condition.selected.value_or(selected) == selected && condition.grayed.value_or(grayed) == grayed;
}

void Button::SetPressed(bool pressed)
{
    if (pressed == pressed_) {
        return;
    }
    pressed_ = pressed;
    // A rebound still running would go on writing `squash_` over the pressed value.
    if (rebound_) {
        rebound_->Kill();
    }
    if (pressed) {
        // The larger side decides. At 100 pixels, 1 - 20 / 100 is 0.8, so 0.94 holds; at 1000 it
        // is 0.98, which takes 10 pixels off each end. The 1 keeps a button without size from
        // dividing by zero.
        squash_ = std::max(PressedScale, 1 - MaxSquashPixels / std::max({Size().x, Size().y, 1.0f}));
    } else {
        // Starts from the present value, and OutBack carries it a little past 1 before it settles.
        rebound_ = Tweens::Value(*this, squash_, 1, ReboundSeconds, [this](double value) {
                       squash_ = static_cast<float>(value);
                   }).SetEase(Ease::OutBack);
    }
}

void Button::Click()
{
    GetStage().PlaySound(soundUrl_);
    if (toggle_) {
        selected = !selected;
    }
    Panel::Click();
}

void Button::DrawContent(DrawList& list, const DrawContext& context)
{
    DrawContext look = context;
    // Scales about the centre: with the centre at x = 50 and a squash of 0.94, the shift is 3, and
    // 50 * 0.94 + 3 is 50 again.
    look.transform = context.transform * Affine{{squash_, 0}, {0, squash_}, Area().Centre() * (1 - squash_)};
    if (grayed && !HasGrayedLook()) {
        look.tint = context.tint * GrayedTint;
    }
    Panel::DrawContent(list, look);
}

}
