/*
 * Follows one touch at a time through session_, which holds its id, its start and the objects that
 * may still be tapped. touch() finds the objects under the point, delivers the event to the focus
 * object or down the hits, then narrows the candidates and finally offers them the tap. Listeners
 * run between these steps, so objects, focus and session can change on the way.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

std::string_view touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began: return "began";
        case TouchPhase::moved: return "moved";
        case TouchPhase::ended: return "ended";
        case TouchPhase::cancelled: return "cancelled";
    }
    return "";
}

TouchDispatcher::TouchDispatcher(Stage& stage, const Clock& clock, ErrorHandler onError)
    : stage_(stage), clock_(clock), onError_(std::move(onError)) {}

std::vector<std::shared_ptr<DisplayObject>> TouchDispatcher::objectsAt(Point at) const {
    std::vector<std::shared_ptr<DisplayObject>> hits;
    bool shielded = false;
    stage_.collectHits(at, hits, shielded);
    return hits;
}

// Reads session_ unchecked, so a touch must be under way.
TouchEvent TouchDispatcher::makeEvent(TouchPhase phase, Point at) {
    TouchEvent e;
    e.phase = phase;
    e.x = at.x;
    e.y = at.y;
    e.xStart = session_->start.x;
    e.yStart = session_->start.y;
    e.id = session_->id;
    e.time = clock_.nowMs();
    // Captures the id by value: a kept copy of the event that is used after its touch is over, or
    // during one with another id, changes nothing.
    e.cancelTapHook = [this, id = session_->id] {
        if (session_ && session_->id == id) session_->tapCancelled = true;
    };
    return e;
}

template <class Dispatch>
void TouchDispatcher::offerTopDown(const std::vector<std::shared_ptr<DisplayObject>>& objects, Dispatch&& dispatch) {
    for (const auto& object : objects) {
        if (object->isDestroyed()) continue;  // by a listener above it, during this event
        bool claimed = true;                  // a listener that throws ends the event's way down
        runGuarded(onError_, [&] { claimed = dispatch(*object); });
        if (claimed) return;
    }
}

void TouchDispatcher::deliver(TouchEvent& event, const std::vector<std::shared_ptr<DisplayObject>>& hits) {
    if (auto focus = stage_.focus()) {
        // The focus object gets the event even when the point is not over it.
        runGuarded(onError_, [&] { focus->dispatchTouch(event); });
        return;
    }
    offerTopDown(hits, [&](DisplayObject& object) { return object.dispatchTouch(event); });
}

void TouchDispatcher::keepCandidatesUnder(const std::vector<std::shared_ptr<DisplayObject>>& hits) {
    // Candidates are only ever removed, so a touch that slides off a button and back again no
    // longer taps it. Destroyed objects drop out too.
    std::erase_if(session_->tapCandidates, [&](const std::weak_ptr<DisplayObject>& w) {
        auto object = w.lock();
        return !object || std::find(hits.begin(), hits.end(), object) == hits.end();
    });
}

void TouchDispatcher::deliverTap(Point at, const std::vector<std::shared_ptr<DisplayObject>>& hits) {
    // Read afresh, because a listener of "ended" may have set or released the focus.
    auto focus = stage_.focus();
    std::vector<std::shared_ptr<DisplayObject>> targets;
    for (const auto& object : hits) {  // topmost first
        const bool wasCandidate =
            std::any_of(session_->tapCandidates.begin(), session_->tapCandidates.end(),
                        [&](const std::weak_ptr<DisplayObject>& w) { return w.lock() == object; });
        if (wasCandidate && (!focus || focus == object)) targets.push_back(object);
    }
    TapEvent tap;
    tap.x = at.x;
    tap.y = at.y;
    tap.time = clock_.nowMs();
    offerTopDown(targets, [&](DisplayObject& object) { return object.dispatchTap(tap); });
}

void TouchDispatcher::touch(TouchPhase phase, int id, Point at) {
    if (phase == TouchPhase::began) {
        if (session_ || stage_.touchesBlocked()) return;
        // The session must exist before makeEvent and deliver, which rely on it. Candidates are
        // also gathered before delivery, so a tap listener added during "began" does not make its
        // object one.
        session_ = Session{id, at, {}, false};
        const auto hits = objectsAt(at);
        for (const auto& object : hits)
            if (object->hasTapListeners()) session_->tapCandidates.push_back(object);
        TouchEvent event = makeEvent(phase, at);
        deliver(event, hits);
        return;
    }
    if (!session_ || session_->id != id) return;
    const auto hits = objectsAt(at);
    TouchEvent event = makeEvent(phase, at);
    deliver(event, hits);
    // A listener may have called touch() itself and closed the session, which the next steps
    // dereference.
    if (!session_) return;
    keepCandidatesUnder(hits);
    if (phase == TouchPhase::moved) return;
    if (phase == TouchPhase::ended && !session_->tapCancelled) deliverTap(at, hits);
    // Closed last, so isTouching() is still true while tap listeners run. A cancelled touch comes
    // straight here without a tap.
    session_.reset();
}

}  // namespace engine
