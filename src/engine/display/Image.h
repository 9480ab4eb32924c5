#pragma once
// A picture file drawn at a declared size. The fill colour tints it (white leaves it as it is),
// which is how white-on-transparent pictures take a theme colour. Make images through Display,
// which picks the "@2x" or "@4x" file for the screen's scale.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

class Image : public DisplayObject {
public:
    Image(Token t, std::filesystem::path file, double w, double h);
    static std::shared_ptr<Image> create(std::filesystem::path file, double width, double height) {
        return std::make_shared<Image>(Token{}, std::move(file), width, height);
    }

    double width, height;
    Color fill = Color::white();
    void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }

    // The file actually drawn, and a stamp of its state when the image was made: a file
    // written again later (a snapshot saved at every win) is read afresh by the next image.
    const std::filesystem::path& file() const { return file_; }
    const std::string& cacheKey() const { return cacheKey_; }

    Bounds localBounds() const override { return anchoredBox(width, height); }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }

private:
    std::filesystem::path file_;
    std::string cacheKey_;
};

}  // namespace engine
