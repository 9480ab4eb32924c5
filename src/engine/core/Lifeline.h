#pragma once
// A liveness token. Whatever outlives a frame (a timer, a tween, a reply) can be tied to a
// lifeline and then does nothing once the lifeline is cut, even though the object behind it
// may still exist. Scenes cut theirs when they are destroyed, so callbacks that capture a
// scene stop at its destroy rather than at the end of its memory.
#include <memory>
#include <utility>

namespace engine {

using LifelineRef = std::weak_ptr<const void>;

class Lifeline {
public:
    Lifeline() : token_(std::make_shared<char>(0)), ref_(token_) {}
    // A reference taken after the cut is already expired; it is never the empty reference,
    // which would mean "tied to nothing" and let the callback run.
    LifelineRef ref() const { return ref_; }
    bool isAlive() const { return token_ != nullptr; }
    void cut() { token_.reset(); }

private:
    std::shared_ptr<const void> token_;
    LifelineRef ref_;
};

// True when no lifeline was given (an empty reference) or when the given one still lives.
inline bool lifelineHolds(const LifelineRef& ref) {
    const LifelineRef empty;
    const bool wasGiven = ref.owner_before(empty) || empty.owner_before(ref);
    return !wasGiven || !ref.expired();
}

// Wraps a callback so that it runs only while the lifeline holds.
template <class F>
auto whileAlive(LifelineRef ref, F f) {
    return [ref = std::move(ref), f = std::move(f)](auto&&... args) {
        if (lifelineHolds(ref)) f(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
