#pragma once
// Small pieces that several engine tests build scenes and pictures with.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include "engine/scene/Scene.h"
#include "support/ScreenshotDir.h"

namespace engine::testsupport {

inline std::filesystem::path shotDir() { return ::testsupport::screenshotDir(); }

// A scene made of a function, for tests.
class FunctionScene : public Scene {
public:
    explicit FunctionScene(std::function<void(Scene&)> build) : build_(std::move(build)) {}
    void create(const SceneEvent&) override { build_(*this); }

private:
    std::function<void(Scene&)> build_;
};

}  // namespace engine::testsupport
