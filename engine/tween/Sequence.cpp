/*
 * Builds a sequence's timeline by editing the pooled records behind the handles. Each method
 * checks that the sequence may still change, and where a tween is passed in, that it may be
 * placed; a refused call leaves the timeline as it was and still returns the handle for chaining.
 * The record holds the items sorted by start time, the duration at which appends begin, and the
 * start of the last placement, which Join reuses.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

// The sequence behind `id` if it may still be built: live, not playing, not placed itself.
TweenRecord* Buildable(TweenId id, const char* what) {
    // A dead handle or an absent manager gives nullptr without a warning; only a started or nested
    // sequence logs one.
    TweenRecord* seq = TweenManager::HasCurrent() ? TweenManager::Current().Find(id) : nullptr;
    if (seq && (seq->started || seq->IsNested())) {
        Log::Warning("TWEEN: {}: a sequence cannot change once it plays or sits in another", what);
        return nullptr;
    }
    return seq;
}

// A tween that may go into `seq`: live, not playing, not placed elsewhere, not `seq` itself.
TweenRecord* Placeable(const TweenRecord& seq, TweenId child, const char* what) {
    TweenRecord* r = TweenManager::Current().Find(child);
    // Refusing nested tweens keeps each one under a single parent. As Buildable refuses a nested
    // sequence too, no sequence can end up inside itself.
    if (!r || r == &seq || r->started || r->IsNested()) {
        Log::Warning(
            "TWEEN: {}: only a tween that is active, not playing and not in a sequence "
            "can be placed",
            what);
        return nullptr;
    }
    return r;
}

void Place(TweenRecord& seq, uint32_t seqIndex, TweenRecord& child, uint32_t childIndex,
           double at) {
    child.parent = seqIndex;
    // upper_bound goes past items with an equal start, so tweens placed at the same time stay in
    // the order they were added.
    const auto after =
        std::upper_bound(seq.items.begin(), seq.items.end(), at,
                         [](double t, const SequenceItem& item) { return t < item.start; });
    seq.items.insert(after, SequenceItem{childIndex, at});
    // Appending plain tweens of 2 s and 3 s starts them at 0 and 2 and gives a duration of 5;
    // joining a 1 s tween then starts it at 2 and leaves 5.
    seq.duration = std::max(seq.duration, at + child.FullDuration());
    seq.lastPlaced = at;
}

void PlaceCallback(TweenRecord& seq, uint32_t seqIndex, double at, std::function<void()> callback) {
    TweenManager& manager = TweenManager::Current();
    const TweenId call = manager.Create(TweenKind::Callback);
    TweenRecord& child = *manager.Find(call);
    // The callback is stored as the completion handler of a child tween, so it takes a place on
    // the timeline like any other item.
    child.onComplete = std::move(callback);
    Place(seq, seqIndex, child, call.index, at);
}

void ShiftAll(TweenRecord& seq, double seconds) {
    for (SequenceItem& item : seq.items) {
        item.start += seconds;
    }
    seq.duration += seconds;
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (TweenRecord* seq = Buildable(id, "Append")) {
        if (TweenRecord* child = Placeable(*seq, tween.Id(), "Append")) {
            Place(*seq, id.index, *child, tween.Id().index, seq->duration);
        }
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenRecord* seq = Buildable(id, "Join")) {
        if (TweenRecord* child = Placeable(*seq, tween.Id(), "Join")) {
            Place(*seq, id.index, *child, tween.Id().index, seq->lastPlaced);
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (TweenRecord* seq = Buildable(id, "Insert")) {
        if (TweenRecord* child = Placeable(*seq, tween.Id(), "Insert")) {
            Place(*seq, id.index, *child, tween.Id().index, std::max(0.0f, time));
        }
    }
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    if (TweenRecord* seq = Buildable(id, "Prepend")) {
        if (TweenRecord* child = Placeable(*seq, tween.Id(), "Prepend")) {
            // Shifts first, so that the new child at 0 is not moved with the rest; the shift also
            // adds its length to the duration.
            ShiftAll(*seq, child->FullDuration());
            child->parent = id.index;
            // Goes straight to the front, since Place would put a child without length behind the
            // items already at 0.
            seq->items.insert(seq->items.begin(), SequenceItem{tween.Id().index, 0});
            seq->lastPlaced = 0;
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRecord* seq = Buildable(id, "AppendInterval")) {
        // Remembers where the interval starts, so a following Join runs alongside the gap while an
        // Append comes after it.
        seq->lastPlaced = seq->duration;
        seq->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRecord* seq = Buildable(id, "PrependInterval")) {
        ShiftAll(*seq, std::max(0.0f, seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenRecord* seq = Buildable(id, "AppendCallback")) {
        // Placing a callback also moves `lastPlaced`, so a Join after it starts at the callback's
        // time.
        PlaceCallback(*seq, id.index, seq->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (TweenRecord* seq = Buildable(id, "InsertCallback")) {
        PlaceCallback(*seq, id.index, std::max(0.0f, time), std::move(callback));
    }
    return *this;
}

}  // namespace Engine
