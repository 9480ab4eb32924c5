#pragma once
// A clipped box whose content scrolls when dragged. Its x and y are its top-left corner.
// Children inserted into it go into its scrolling content, placed from the content's top-left.
// A drag of more than dragThreshold units scrolls the content with the finger (vertically,
// and horizontally unless locked), within the content's extent; a touch that does not drag so
// far is left alone, so the row under it still gets its tap. Once a drag scrolls, the touch
// makes no tap. Touch listeners of rows that claim their touches keep them from the view.
#include <memory>

#include "engine/display/Container.h"

namespace engine {

struct ScrollViewOptions {
    double left = 0, top = 0;
    double width = 320, height = 480;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
};

class ScrollView : public Container {
public:
    ScrollView(Token t, const ScrollViewOptions& options);
    static std::shared_ptr<ScrollView> create(const ScrollViewOptions& options);

    // The scrolling group; its x and y are the scroll offsets (0 or less).
    Group& content() const { return *content_; }
    double scrollX() const { return content_->x; }
    double scrollY() const { return content_->y; }

    bool horizontalScrollDisabled, verticalScrollDisabled;
    double dragThreshold = 6;

protected:
    void insertObject(size_t index, std::shared_ptr<DisplayObject> child) override;

private:
    bool onTouch(const TouchEvent& event);
    double clampOffset(double offset, double viewSize, double contentEnd) const;

    std::shared_ptr<Group> content_;
    bool dragging_ = false;
    double startX_ = 0, startY_ = 0;
};

}  // namespace engine
