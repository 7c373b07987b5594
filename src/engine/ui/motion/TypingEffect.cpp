/*
 * Reveals text by raising the field's count of shown characters, either one call at a time or from
 * a linear tween. Starting, printing all and cancelling each stop the earlier timer first, so two
 * never print together.
 */
#include "engine/ui/motion/TypingEffect.h"

#include "engine/tween/Tween.h"

namespace Orvo {

void TypingEffect::Start()
{
    StopTimer();
    if (field_) {
        field_->shownCharacters = 0;
    }
}

bool TypingEffect::Print()
{
    if (!IsPrinting()) {
        return false;
    }
    ++field_->shownCharacters;
    return true;
}

void TypingEffect::PrintAll(float secondsPerCharacter)
{
    StopTimer();
    if (!IsPrinting()) {
        return;
    }
    const int count = field_->CharacterCount() - field_->shownCharacters;
    // The timer prints through an effect of its own, so that this one may be moved or dropped meanwhile.
    auto print = [effect = TypingEffect(*field_), printed = 0](double due) mutable {
        // Catches up after a long frame: with 2 printed and 4.3 due, it prints 2 more.
        for (; printed + 1 <= due; ++printed) {
            effect.Print();
        }
    };
    // Linear easing keeps the pace even: 20 characters at 0.05 s each take 1 s.
    timer_ = Tweens::Value(*field_, 0, count, static_cast<float>(count) * secondsPerCharacter, print)
                 .SetEase(Ease::Linear);
}

bool TypingEffect::IsPrinting() const
{
    return field_ && field_->shownCharacters < field_->CharacterCount();
}

void TypingEffect::Cancel()
{
    StopTimer();
    if (field_) {
        field_->shownCharacters = TextField::AllCharacters;
    }
}

void TypingEffect::StopTimer()
{
    if (timer_) {
        timer_->Kill();
    }
}

}
