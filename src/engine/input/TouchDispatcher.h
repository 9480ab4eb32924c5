#pragma once
// Turns raw touches (mouse or touch screen, already in content coordinates) into touch and tap
// events on the display tree.
//
// Touch events go to the objects under the point, topmost first; each object's listeners are
// called until one returns true, and an unclaimed event passes to the next object below (a
// group comes after its children). While the stage's focus is held, every event goes to the
// focus object alone. A tap is a touch that begins and ends on the same object without
// leaving it; it goes, after the touch's "ended", to the objects it was made on, topmost first,
// until one claims it; while the focus is held only the focus object can be tapped.
//
// Hidden objects (isVisible false or alpha 0, up the tree) take no touches; nothing below a
// touch shield (a modal overlay) takes touches; new touches are ignored while the stage blocks
// them (scene effects). One touch at a time: a second finger is ignored until the first lifts.
// Exceptions from listeners go to the error handler.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/UnhandledError.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/time/Clock.h"

namespace engine {

class TouchDispatcher {
public:
    TouchDispatcher(Stage& stage, const Clock& clock, ErrorHandler onError);

    // One raw touch event at a content point; id tells touches apart.
    void touch(TouchPhase phase, int id, Point at);
    bool isTouching() const { return session_.has_value(); }

    // The objects under a content point, topmost first (what a touch there would reach).
    std::vector<std::shared_ptr<DisplayObject>> objectsAt(Point at) const;

private:
    struct Session {
        int id;
        Point start;
        std::vector<std::weak_ptr<DisplayObject>> tapCandidates;
        bool tapCancelled = false;
    };

    TouchEvent makeEvent(TouchPhase phase, Point at);
    // Calls dispatch on each object in turn, topmost first, until one claims the event.
    template <class Dispatch>
    void offerTopDown(const std::vector<std::shared_ptr<DisplayObject>>& objects, Dispatch&& dispatch);
    void deliver(TouchEvent& event, const std::vector<std::shared_ptr<DisplayObject>>& hits);
    void keepCandidatesUnder(const std::vector<std::shared_ptr<DisplayObject>>& hits);
    void deliverTap(Point at, const std::vector<std::shared_ptr<DisplayObject>>& hits);

    Stage& stage_;
    const Clock& clock_;
    ErrorHandler onError_;
    std::optional<Session> session_;
};

}  // namespace engine
