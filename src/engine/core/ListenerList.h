#pragma once
// An ordered list of listeners that may be added or removed while it is being dispatched:
// a removal marks the entry, a listener added during a dispatch waits for the next one, and
// marked entries are swept once no dispatch is running. Every listener gets an id for removal.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint64_t;

template <class Fn>
class ListenerList {
public:
    ListenerId add(Fn fn) {
        const ListenerId id = ++lastId_;
        entries_.push_back({id, std::move(fn), true, dispatchDepth_ > 0});
        return id;
    }

    // True when the id was present and live.
    bool remove(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id && e.live) {
                e.live = false;
                sweepIfIdle();
                return true;
            }
        return false;
    }

    void clear() {
        for (auto& e : entries_) e.live = false;
        sweepIfIdle();
    }

    bool empty() const {
        for (const auto& e : entries_)
            if (e.live) return false;
        return true;
    }

    size_t size() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e.live ? 1 : 0;
        return n;
    }

    // Calls visit(fn) for every live listener, in order of addition, until visit returns
    // true. Returns whether one did. Listeners added during this dispatch are skipped.
    template <class Visit>
    bool dispatchUntil(Visit&& visit) {
        ++dispatchDepth_;
        bool claimed = false;
        // Index loop: entries added during the dispatch may reallocate the vector.
        for (size_t i = 0; i < entries_.size() && !claimed; ++i) {
            if (!entries_[i].live || entries_[i].addedDuringDispatch) continue;
            Fn fn = entries_[i].fn;  // a copy: the listener may remove itself
            claimed = visit(fn);
        }
        --dispatchDepth_;
        sweepIfIdle();
        return claimed;
    }

private:
    struct Entry {
        ListenerId id;
        Fn fn;
        bool live;
        bool addedDuringDispatch;
    };

    void sweepIfIdle() {
        if (dispatchDepth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.live; });
        for (auto& e : entries_) e.addedDuringDispatch = false;
    }

    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
    int dispatchDepth_ = 0;
};

}  // namespace engine
