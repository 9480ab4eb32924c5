#pragma once
// The base of the game's ad wrappers: each operation does nothing unless a wrapper replaces it.
// The game only ever initialises one network at start; nothing is requested or shown.
namespace online {

class AdsAbstract {
public:
    virtual ~AdsAbstract() = default;
    virtual void init() {}
    virtual void show() {}
    virtual void hide() {}
};

}  // namespace online
