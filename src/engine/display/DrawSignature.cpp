/*
 * Folds the background, the content size and the fields of the shown objects into one 64-bit
 * digest, for telling whether the picture changed. The walk goes depth first: common fields are
 * signed, then accept() picks the overload for the type, and groups recurse into their children.
 * Digest and stop flag build up over the walk and are not reset, so each signature takes a new
 * Signer. Strings go through std::hash, which need only agree within one run, so digests are not
 * for storing.
 */
#include "engine/display/DrawSignature.h"

#include <bit>
#include <functional>
#include <string_view>

namespace engine {
namespace {

class Signer : private DisplayVisitor {
public:
    // Stops after signing `last` when it is given.
    explicit Signer(const DisplayObject* last = nullptr) : last_(last) {}

    uint64_t sign(const Display& display) {
        add(display.backgroundColor);
        add(display.contentWidth());
        add(display.contentHeight());
        object(display.stage());
        return hash_;
    }
    bool reachedLast() const { return reached_; }

private:
    // Each word is folded in by an xor and a step that is one-to-one on the digest, so a change
    // of any single field always changes the digest; order matters, so moving an object up or
    // down its group does too.
    void word(uint64_t v) {
        // Multiplying by an odd number modulo 2^64 can be undone, and so can the shifted xor
        // below; that keeps the step one-to-one.
        hash_ = (hash_ ^ v) * 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 29;
    }
    // Compares bits, not values: 0.0 and -0.0 sign differently.
    void add(double v) { word(std::bit_cast<uint64_t>(v)); }
    void add(Color c) {
        word(uint64_t{std::bit_cast<uint32_t>(c.r)} << 32 | std::bit_cast<uint32_t>(c.g));
        word(uint64_t{std::bit_cast<uint32_t>(c.b)} << 32 | std::bit_cast<uint32_t>(c.a));
    }
    void add(std::string_view s) {
        word(s.size());
        word(std::hash<std::string_view>{}(s));
    }

    enum Kind : uint64_t { kGroup = 1, kContainer, kRect, kRoundedRect, kLine, kImage, kText, kEnd };

    void object(const DisplayObject& o) {
        // A hidden object adds nothing, nor do its children, so changes inside a hidden group
        // leave the digest alone.
        if (reached_ || !o.isVisible || o.alpha <= 0) return;
        add(o.x);
        add(o.y);
        add(o.anchorX);
        add(o.anchorY);
        add(o.xScale);
        add(o.yScale);
        add(o.rotation);
        add(o.alpha);
        o.accept(*this);
        // Set after accept(), so a group given as last is signed with its children. Later objects
        // are skipped, while the groups around it still add their end marks.
        if (&o == last_) reached_ = true;
    }
    void children(const Group& group) {
        for (const auto& child : group.children()) object(*child);
        // Without the end mark, an object that is last in a nested group would sign the same as
        // one placed just after that group.
        word(kEnd);
    }
    void rect(const Rect& r) {
        add(r.width);
        add(r.height);
        add(r.fill);
        add(r.stroke);
        add(r.strokeWidth);
    }

    void visit(const Group& g) override {
        word(kGroup);
        children(g);
    }
    void visit(const Container& c) override {
        word(kContainer);
        add(c.width);
        add(c.height);
        children(c);
    }
    void visit(const Rect& r) override {
        word(kRect);
        rect(r);
    }
    void visit(const RoundedRect& r) override {
        word(kRoundedRect);
        rect(r);
        add(r.cornerRadius);
    }
    void visit(const Line& l) override {
        word(kLine);
        // The count comes first, so that coordinates cannot be taken for the fields after them.
        word(l.points.size());
        for (const Point& p : l.points) {
            add(p.x);
            add(p.y);
        }
        add(l.stroke);
        add(l.strokeWidth);
    }
    void visit(const Image& i) override {
        word(kImage);
        add(i.width);
        add(i.height);
        add(i.fill);
        add(i.cacheKey());
    }
    void visit(const Text& t) override {
        word(kText);
        add(t.cacheKey());
        add(t.fill);
    }

    uint64_t hash_ = 0xCBF29CE484222325ull;
    const DisplayObject* last_;
    bool reached_ = false;
};

}  // namespace

uint64_t drawSignature(const Display& display) { return Signer().sign(display); }

std::optional<uint64_t> drawSignatureThrough(const Display& display, const DisplayObject* last) {
    Signer signer(last);
    const uint64_t digest = signer.sign(display);
    // Not reached when last is null, hidden, inside a hidden group or not on this stage.
    if (!signer.reachedLast()) return std::nullopt;
    return digest;
}

}  // namespace engine
