/*
 * Scrolls by moving an inner group, content_, inside a fixed box. Inserted children are forwarded
 * to that group, and a touch listener on the view itself turns drags into content offsets. A touch
 * starts by recording the offsets, becomes a drag past the threshold, and then holds the stage's
 * focus until it ends.
 */
#include "engine/display/ScrollView.h"

#include <algorithm>

#include "engine/display/Stage.h"

namespace engine {

ScrollView::ScrollView(Token t, const ScrollViewOptions& options)
    : Container(t, options.width, options.height),
      horizontalScrollDisabled(options.horizontalScrollDisabled),
      verticalScrollDisabled(options.verticalScrollDisabled) {
    anchorX = 0;
    anchorY = 0;
    x = options.left;
    y = options.top;
    content_ = Group::create();
    content_->name = "scrollContent";
    // insertOwn bypasses the forwarding in insertObject, which would try to put content_ into
    // itself and throw.
    insertOwn(npos, content_);
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

std::shared_ptr<ScrollView> ScrollView::create(const ScrollViewOptions& options) {
    return std::make_shared<ScrollView>(Token{}, options);
}

void ScrollView::insertObject(size_t index, std::shared_ptr<DisplayObject> child) {
    content_->insert(index, std::move(child));
}

double ScrollView::clampOffset(double offset, double viewSize, double contentEnd) const {
    // A view of 480 over content ending at 700 allows offsets from -220 to 0; content ending at
    // 300 gives 0 for both limits, so it stays put.
    const double lowest = std::min(0.0, viewSize - contentEnd);
    return std::clamp(offset, lowest, 0.0);
}

bool ScrollView::onTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::began:
            dragging_ = false;
            startX_ = content_->x;
            startY_ = content_->y;
            return true;
        case TouchPhase::moved: {
            const double dx = horizontalScrollDisabled ? 0 : e.x - e.xStart;
            const double dy = verticalScrollDisabled ? 0 : e.y - e.yStart;
            // A locked axis counts as 0, so moving along it never starts a drag.
            if (!dragging_ && std::max(std::abs(dx), std::abs(dy)) > dragThreshold) {
                dragging_ = true;
                e.cancelTap();
                if (Stage* s = stage()) s->setFocus(this);
            }
            if (dragging_) {
                // Measured afresh on each move, so content added during a drag extends the range.
                const Bounds extent = content_->localBounds();
                const double right = extent.isEmpty() ? 0 : extent.xMax;
                const double bottom = extent.isEmpty() ? 0 : extent.yMax;
                content_->x = clampOffset(startX_ + dx, width, right);
                content_->y = clampOffset(startY_ + dy, height, bottom);
            }
            return true;
        }
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (dragging_) {
                // The focus is released only if this view still has it, so another object's focus
                // is kept.
                if (Stage* s = stage(); s && s->focus().get() == this) s->setFocus(nullptr);
                dragging_ = false;
            }
            return true;
    }
    return true;
}

}  // namespace engine
