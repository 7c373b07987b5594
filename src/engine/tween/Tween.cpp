/*
 * Runs a change of progress over time, alone or as one of several on a shared time line. Seek is
 * the one way forward: it applies the moment asked for and, once the end is reached, kills the
 * tween and runs its completion. A sequence overrides Apply to seek its entries, each by the time
 * since its own start, so sequences can nest.
 */
#include "engine/tween/Tween.h"

#include "core/Exception.h"
#include "core/log/Log.h"

#include <algorithm>
#include <utility>

namespace Orvo {

Tween::Tween(Lifetime owner, double seconds, Change change)
    : owner_(std::move(owner)), duration_(seconds > 0 ? seconds : 0), change_(std::move(change))
{
}

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    complete_ = std::move(callback);
    return *this;
}

void Tween::Kill()
{
    if (!IsDestroyed()) {
        Retire();
        OnKilled();
    }
}

bool Tween::IsOver()
{
    if (!IsDestroyed() && owner_.IsOver()) {
        Kill();
    }
    return IsDestroyed();
}

void Tween::Seek(double seconds)
{
    if (IsOver()) {
        return;
    }
    Apply(Playhead::Reaches(seconds, duration_) ? duration_ : seconds);
    // What was just applied may have killed it, ended its owner or made a sequence longer.
    if (IsOver() || !Playhead::Reaches(seconds, duration_)) {
        return;
    }
    // Killed before the completion runs, so that a callback which kills it again changes nothing.
    Kill();
    if (const auto complete = std::exchange(complete_, nullptr)) {
        Log::Guard(complete);
    }
}

void Tween::Apply(double seconds)
{
    if (change_) {
        // A duration of 0 goes straight to 1 and is never divided by.
        const float time = seconds < duration_ ? static_cast<float>(seconds / duration_) : 1;
        Log::Guard([&] { change_(Evaluate(ease_, time)); });
    }
}

Sequence::Sequence(Lifetime owner) : Tween(std::move(owner), 0, nullptr) {}

Sequence& Sequence::Append(Tween& tween)
{
    lastAppend_ = duration_;
    return Insert(lastAppend_, tween);
}

Sequence& Sequence::Join(Tween& tween)
{
    return Insert(lastAppend_, tween);
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // Takes no time and leaves lastAppend_ alone, so a later Join still starts with the tween
    // before the callback.
    const auto instant = std::make_shared<Tween>(owner_, 0, nullptr);
    return Insert(duration_, instant->OnComplete(std::move(callback)));
}

Sequence& Sequence::Insert(double start, Tween& tween)
{
    if (tween.inSequence_ || &tween == this) {
        throw InvalidOperationException("a tween can be part of one other sequence only");
    }
    if (IsDestroyed()) {
        // Otherwise it would go on playing by itself.
        tween.Kill();
        return *this;
    }
    tween.inSequence_ = true;
    entries_.push_back({start, std::static_pointer_cast<Tween>(tween.shared_from_this())});
    // After a tween of 0.5 s and a joined one of 0.8 s, the next Append starts at 0.8.
    duration_ = std::max(duration_, start + tween.duration_);
    return *this;
}

void Sequence::Apply(double seconds)
{
    // By index, since a callback may add entries or kill the sequence.
    for (size_t index = 0; index < entries_.size() && !IsOver(); ++index) {
        // A copy, since entries_ may grow and move, or be emptied, during Seek.
        const Entry entry = entries_[index];
        if (Playhead::Reaches(seconds, entry.start)) {
            entry.tween->Seek(seconds - entry.start);
        }
    }
}

void Sequence::OnKilled()
{
    for (const Entry& entry : std::exchange(entries_, {})) {
        entry.tween->Kill();
    }
}

}
