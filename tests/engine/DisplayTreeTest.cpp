#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Group.h"
#include "engine/display/ScrollView.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/testing/MonospaceText.h"

using namespace engine;

namespace {

// The object is not in a group yet; the name is what names() and the searches identify it by.
std::shared_ptr<Rect> named(const std::string& name, double w = 10, double h = 10) {
    auto r = Rect::create(w, h);
    r->name = name;
    return r;
}

std::vector<std::string> names(const Group& g) {
    std::vector<std::string> out;
    for (const auto& c : g.children()) out.push_back(c->name);
    return out;
}

// The tolerance absorbs floating-point error, as from the sine and cosine of a quarter turn.
void expectBounds(const Bounds& b, double x0, double y0, double x1, double y1) {
    EXPECT_NEAR(b.xMin, x0, 1e-9);
    EXPECT_NEAR(b.yMin, y0, 1e-9);
    EXPECT_NEAR(b.xMax, x1, 1e-9);
    EXPECT_NEAR(b.yMax, y1, 1e-9);
}

}  // namespace

TEST(Group, KeepsOrderInsertsAtPositionsAndRestacks) {
    auto g = Group::create();
    g->insert(named("a"));
    g->insert(named("c"));
    // Positions count from 0 and push later children along; 99 lies past the end and appends.
    g->insert(1, named("b"));
    g->insert(0, named("first"));
    g->insert(99, named("last"));
    EXPECT_EQ(names(*g), (std::vector<std::string>{"first", "a", "b", "c", "last"}));

    // Child 1 is "a". The front is the end of the list, because later children are drawn over
    // earlier ones; toBack moves a child to index 0.
    g->child(1)->toFront();
    EXPECT_EQ(names(*g), (std::vector<std::string>{"first", "b", "c", "last", "a"}));
    g->child(3)->toBack();
    EXPECT_EQ(names(*g), (std::vector<std::string>{"last", "first", "b", "c", "a"}));

    // removeSelf hands back a shared pointer, so the object outlives its removal and can still be
    // examined.
    auto removed = g->child(2)->removeSelf();
    EXPECT_EQ(removed->name, "b");
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(g->numChildren(), 4u);
    EXPECT_EQ(g->indexOf(*removed), Group::npos);
}

TEST(Group, InsertingAChildOfAnotherGroupMovesIt) {
    auto a = Group::create();
    auto b = Group::create();
    auto r = a->insert(named("r"));
    // No removal from the old group is needed first: insert takes the child out of a, so an object
    // never has two parents.
    b->insert(r);
    EXPECT_EQ(a->numChildren(), 0u);
    EXPECT_EQ(b->numChildren(), 1u);
    EXPECT_EQ(r->parent(), b.get());
}

TEST(Group, RefusesToHoldItselfOrAnAncestorOrADestroyedObject) {
    auto outer = Group::create();
    auto inner = outer->insert(Group::create());
    // Inner already sits in outer, so accepting outer here would close a cycle in the tree.
    EXPECT_THROW(inner->insert(outer), std::invalid_argument);
    EXPECT_THROW(inner->insert(inner), std::invalid_argument);
    auto dead = named("dead");
    dead->destroy();
    EXPECT_THROW(outer->insert(dead), std::invalid_argument);
}

namespace {
class Badge : public Group {
public:
    // The constructor is public because make_shared has to call it; create supplies the Token it
    // asks for.
    explicit Badge(Token t) : Group(t) {}
    static std::shared_ptr<Badge> create() { return std::make_shared<Badge>(Token{}); }
    int count = 0;
};
}  // namespace

TEST(Group, TypedSubclassesKeepTheirFieldsAndAreFoundTyped) {
    auto root = Group::create();
    auto badge = Badge::create();
    badge->count = 7;
    badge->name = "badge";
    badge->insert(named("inside"));
    root->insert(named("before"));
    root->insert(badge);
    EXPECT_EQ(root->childAs<Badge>(1)->count, 7);
    EXPECT_EQ(root->childAs<Badge>(0), nullptr) << "a plain rect is no badge";
    // findByName returns the base type, hence the cast; comparing with badge shows that it is the
    // same object and not a copy.
    EXPECT_EQ(std::dynamic_pointer_cast<Badge>(root->findByName("badge")), badge);
    EXPECT_EQ(badge->child(0)->name, "inside");
}

TEST(Group, ChildrenOutliveTheirGroupOnlyWhenHeldElsewhere) {
    std::weak_ptr<DisplayObject> dropped;
    std::shared_ptr<Rect> kept;
    {
        auto g = Group::create();
        // The pointer that insert returns is dropped at the end of the statement, which leaves the
        // group as the only owner.
        dropped = g->insert(named("dropped"));
        kept = g->insert(named("kept"));
    }
    EXPECT_TRUE(dropped.expired());
    ASSERT_TRUE(kept);
    // The parent link must be cleared when the group dies, or the surviving child would point at
    // freed memory.
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST(Group, FindsByNameDepthFirstInDrawingOrder) {
    auto root = Group::create();
    auto inner = root->insert(Group::create());
    inner->insert(named("tile"));
    root->insert(named("tile"));
    root->insert(named("other"));
    // Inner is child 0 of root and its whole subtree is searched before root's next child, so the
    // nested tile comes before the direct one.
    EXPECT_EQ(root->findByName("tile")->parent(), inner.get());
    EXPECT_EQ(root->findAllByName("tile").size(), 2u);
    EXPECT_EQ(root->findByName("missing"), nullptr);
}

TEST(DisplayObject, DestroyDropsChildrenAndListenersAndLeavesTheParent) {
    auto root = Group::create();
    auto g = root->insert(Group::create());
    std::weak_ptr<DisplayObject> child = g->insert(named("child"));
    int calls = 0;
    auto probe = std::make_shared<int>(0);
    std::weak_ptr<int> captured = probe;
    // The listener captures a copy of probe. After the reset below that copy is the only owner, so
    // captured expires exactly when the listener is freed.
    g->addTapListener([&calls, probe](const TapEvent&) { return ++calls > 0; });
    probe.reset();
    EXPECT_FALSE(captured.expired());

    // The test still holds g, so the object can be questioned after destroy has emptied it and
    // detached it from root.
    g->destroy();
    EXPECT_TRUE(g->isDestroyed());
    EXPECT_EQ(root->numChildren(), 0u);
    EXPECT_TRUE(child.expired());
    EXPECT_FALSE(g->hasTapListeners());
    EXPECT_TRUE(captured.expired()) << "a destroyed object's listeners let go of what they captured";
}

// A 40 x 20 rect's placement within a parent, and the box it should cover in content coordinates.
// Rotation is in degrees.
struct BoundsCase {
    const char* what;
    double x, y, anchorX, anchorY, xScale, yScale, rotation;
    double parentX, parentY, parentScale;
    Bounds expected;
};

void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.what; }

class RectBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(RectBounds, InContentCoordinates) {
    const auto& c = GetParam();
    auto parent = Group::create();
    parent->x = c.parentX;
    parent->y = c.parentY;
    parent->xScale = parent->yScale = c.parentScale;
    auto r = parent->insert(Rect::create(40, 20));
    r->x = c.x;
    r->y = c.y;
    r->anchorX = c.anchorX;
    r->anchorY = c.anchorY;
    r->xScale = c.xScale;
    r->yScale = c.yScale;
    r->rotation = c.rotation;
    expectBounds(r->contentBounds(), c.expected.xMin, c.expected.yMin, c.expected.xMax, c.expected.yMax);
    EXPECT_DOUBLE_EQ(r->contentWidth(), 40) << "content size is the object's own, unscaled";
    EXPECT_DOUBLE_EQ(r->contentHeight(), 20);
}

// For "scaled parent" the left edge is 5 + 2 * 10 = 25 and the right edge 25 + 2 * 40 = 105. For
// "quarter turn" the 40 x 20 box becomes 20 x 40 about (100, 50), giving 90 to 110 across and 30
// to 70 down.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectBounds,
    ::testing::Values(BoundsCase{"centre anchor", 100, 50, 0.5, 0.5, 1, 1, 0, 0, 0, 1, {80, 40, 120, 60}},
                      BoundsCase{"top-left anchor", 100, 50, 0, 0, 1, 1, 0, 0, 0, 1, {100, 50, 140, 70}},
                      BoundsCase{"bottom-right anchor", 100, 50, 1, 1, 1, 1, 0, 0, 0, 1, {60, 30, 100, 50}},
                      BoundsCase{"scaled around anchor", 100, 50, 0.5, 0.5, 2, 0.5, 0, 0, 0, 1, {60, 45, 140, 55}},
                      BoundsCase{"quarter turn", 100, 50, 0.5, 0.5, 1, 1, 90, 0, 0, 1, {90, 30, 110, 70}},
                      BoundsCase{"moved parent", 0, 0, 0.5, 0.5, 1, 1, 0, 10, 20, 1, {-10, 10, 30, 30}},
                      BoundsCase{"scaled parent", 10, 10, 0, 0, 1, 1, 0, 5, 5, 2, {25, 25, 105, 65}}),
    [](const auto& info) {
        std::string n = info.param.what;
        // GoogleTest allows only letters, digits and underscores in a case's name: "top-left
        // anchor" becomes "top_left_anchor". The cast is needed because isalnum is undefined for
        // negative values.
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Group, ContentSizeCoversEveryChildVisibleOrNot) {
    auto g = Group::create();
    g->x = 500;  // a group's own position is not part of its content size
    auto a = g->insert(Rect::create(20, 20));
    a->x = -10;
    auto hidden = g->insert(Rect::create(10, 60));
    hidden->x = 50;
    hidden->isVisible = false;
    auto clear = g->insert(Rect::create(4, 4));
    clear->alpha = 0;
    clear->y = -40;
    // The first rect sets the left edge at -10 - 10 = -20, the hidden one the right edge at 50 + 5
    // = 55 and the bottom at 30, and the clear one the top at -40 - 2 = -42.
    expectBounds(g->localBounds(), -20, -42, 55, 30);
    EXPECT_DOUBLE_EQ(g->contentWidth(), 75);
    EXPECT_DOUBLE_EQ(g->contentHeight(), 72);
    expectBounds(g->contentBounds(), 480, -42, 555, 30);
    EXPECT_DOUBLE_EQ(Group::create()->contentWidth(), 0) << "an empty group has no size";
}

TEST(Container, ClipsItsBoundsToItsBox) {
    auto c = Container::create(100, 50);
    c->x = 200;
    c->y = 100;
    // Far larger than the box on every side, so the bounds would grow if the container counted its
    // children as a plain group does.
    auto big = c->insert(Rect::create(400, 400));
    (void)big;
    expectBounds(c->contentBounds(), 150, 75, 250, 125);
}

TEST(ScrollView, PutsInsertedChildrenIntoItsContentFromTheTopLeft) {
    auto sv = ScrollView::create({.left = 0, .top = 30, .width = 320, .height = 450});
    auto row = sv->insert(named("row", 320, 60));
    // The row's parent is the inner content group, not the scroll view; code that walks up from a
    // row meets that group first.
    EXPECT_EQ(row->parent(), &sv->content());
    EXPECT_EQ(sv->content().numChildren(), 1u);
    expectBounds(sv->contentBounds(), 0, 30, 320, 480);
}

TEST(Line, BoundsIncludeHalfTheStroke) {
    auto line = Line::create(10, 20, 110, 20);
    line->strokeWidth = 4;
    // Half of 4 is 2, added at the line's ends as well as above and below it.
    expectBounds(line->contentBounds(), 8, 18, 112, 22);
}

TEST(Stage, HasSceneOverlayAndSystemLayersInDrawingOrder) {
    auto stage = Stage::create();
    ASSERT_EQ(stage->numChildren(), 3u);
    // Index order is drawing order, so the system layer comes out on top of the other two.
    EXPECT_EQ(stage->child(0).get(), &stage->sceneLayer());
    EXPECT_EQ(stage->child(1).get(), &stage->overlayLayer());
    EXPECT_EQ(stage->child(2).get(), &stage->systemLayer());
    auto r = stage->sceneLayer().insert(named("r"));
    EXPECT_EQ(r->stage(), stage.get());
    EXPECT_EQ(Rect::create(1, 1)->stage(), nullptr);
}

TEST(Stage, FocusIsHeldWeakly) {
    auto stage = Stage::create();
    auto r = stage->sceneLayer().insert(named("r"));
    stage->setFocus(r.get());
    EXPECT_EQ(stage->focus(), r);
    // The test still holds r, so being destroyed is enough to lose the focus, even while the
    // object lives on.
    r->destroy();
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST(Text, MeasuresAtCreationAndAgainWhenItsTextChanges) {
    auto measurer = std::make_shared<harness::MonospaceText>();
    auto t = Text::create(measurer, {.text = "ABCD", .font = "Nexa Bold", .fontSize = 20});
    EXPECT_DOUBLE_EQ(t->width(), 40);
    EXPECT_DOUBLE_EQ(t->height(), 24);
    t->setText("ÉTÉ");
    // Counted by UTF-8 bytes, the three letters would be five and measure 50.
    EXPECT_DOUBLE_EQ(t->width(), 30) << "accented letters count once each";
    auto boxed = Text::create(measurer, {.text = "one two three", .fontSize = 10, .width = 30, .height = 100,
                                         .align = TextAlign::center});
    // With a box given, the size is the box's and not the text's. At 5 per letter only six letters
    // fit into 30, so "one two" (35) breaks and each word gets a line.
    EXPECT_DOUBLE_EQ(boxed->width(), 30);
    EXPECT_DOUBLE_EQ(boxed->height(), 100);
    EXPECT_EQ(boxed->layout().lines.size(), 3u);
}
