#pragma once
// The entries the frame loop moves on once a frame (timers, tweens), whose callbacks may make or
// end entries while the pass runs. An entry ends by marking itself (its isLive() turns false),
// so the pass never loses its place; entries made during a pass wait for the next one; ended
// entries are swept once the pass is over. T provides bool isLive() const.
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class FrameList {
public:
    void add(std::shared_ptr<T> entry) { (inPass_ ? added_ : entries_).push_back(std::move(entry)); }

    // Calls step(entry) for each entry there was when the pass began, live or not, then sweeps.
    template <class Step>
    void pass(Step&& step) {
        inPass_ = true;
        for (size_t i = 0; i < entries_.size(); ++i) {
            const std::shared_ptr<T> entry = entries_[i];  // alive through its own callbacks
            step(entry);
        }
        inPass_ = false;
        std::erase_if(entries_, [](const std::shared_ptr<T>& e) { return !e->isLive(); });
        for (auto& e : added_)
            if (e->isLive()) entries_.push_back(std::move(e));
        added_.clear();
    }

    // The live entries, those made during a pass included. A copy, so that ending them may run
    // callbacks that make others.
    std::vector<std::shared_ptr<T>> live() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto* list : {&entries_, &added_})
            for (const auto& e : *list)
                if (e->isLive()) out.push_back(e);
        return out;
    }

private:
    std::vector<std::shared_ptr<T>> entries_;
    std::vector<std::shared_ptr<T>> added_;  // made during a pass
    bool inPass_ = false;
};

}  // namespace engine
