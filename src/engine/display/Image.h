#pragma once
// A picture file drawn at a declared size. The fill colour tints it (white leaves it as it is),
// which is how white-on-transparent pictures take a theme colour. Make images through Display,
// which picks the "@2x" or "@4x" file for the screen's scale; a picture read through the
// platform's files (a snapshot kept in the caches) is made from its PNG bytes with fromPng.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

class Image : public DisplayObject {
public:
    Image(Token t, std::filesystem::path file, double w, double h);
    Image(Token t, std::shared_ptr<const std::string> png, double w, double h);
    static std::shared_ptr<Image> create(std::filesystem::path file, double width, double height) {
        return std::make_shared<Image>(Token{}, std::move(file), width, height);
    }
    // A picture held as the bytes of a PNG file; bytes that do not decode draw nothing.
    static std::shared_ptr<Image> fromPng(std::string png, double width, double height) {
        return std::make_shared<Image>(Token{}, std::make_shared<const std::string>(std::move(png)), width, height);
    }

    double width, height;
    Color fill = Color::white();
    void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }

    // The file actually drawn (empty for a picture made from bytes), and a stamp of its state
    // when the image was made: a file written again later (a snapshot saved at every win) is
    // read afresh by the next image.
    const std::filesystem::path& file() const { return file_; }
    const std::string& cacheKey() const { return cacheKey_; }
    // The PNG bytes of a picture made from them, else null.
    const std::shared_ptr<const std::string>& png() const { return png_; }

    Bounds localBounds() const override { return anchoredBox(width, height); }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }

private:
    std::filesystem::path file_;
    std::shared_ptr<const std::string> png_;
    std::string cacheKey_;
};

}  // namespace engine
