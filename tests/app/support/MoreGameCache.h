#pragma once
// The cross-promotion cache of a game in a test: the cached list and its banner pictures,
// written where the backend sync would have put them.
//
//   apptest::MoreGameCache cache(game);
//   cache.add("a1");                       // a record, its picture cached in both languages
//   cache.add("b2", {.en = false});        // its English picture missing
//   cache.write();                         // "MoreGameData/moregame-data", dated now
//
// Call add and write after game.start(), which makes the folders. With mirrorToDisk, the
// pictures are real files on disk, so that screenshots draw them.
#include "app/support/GameHarness.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>

namespace apptest {

// A banner picture of one colour, as a PNG file's bytes: 151 x 51 at scale 2.
inline std::string bannerPng(unsigned color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 302, 102, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF, 255));
    const auto file = std::filesystem::temp_directory_path() / ("quorvane-banner-" + std::to_string(::getpid()) + ".png");
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

struct MoreGameEntry {
    bool en = true;             // its picture cached for English
    bool fr = true;             // and for French
    std::string storeUrl{};     // by default a web page named after the id
    unsigned color = 0x4C8BE0;  // the picture's one colour
};

class MoreGameCache {
public:
    using Entry = MoreGameEntry;

    explicit MoreGameCache(GameHarness& game, bool mirrorToDisk = false) : game_(game) {
        if (mirrorToDisk) {
            std::random_device seed;
            disk_ = std::filesystem::temp_directory_path() /
                    ("quorvane-moregame-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
            game_.fakes.files.mirrorOnDisk(engine::Directory::Caches, disk_);
        }
    }
    ~MoreGameCache() {
        std::error_code ignored;
        if (!disk_.empty()) std::filesystem::remove_all(disk_, ignored);
    }
    MoreGameCache(const MoreGameCache&) = delete;
    MoreGameCache& operator=(const MoreGameCache&) = delete;

    // A record as the backend sends it, with its captions in both languages.
    static core::Json record(const std::string& id, const std::string& storeUrl = "") {
        return {{"objectId", id},
                {"textBanner", "Play " + id},
                {"textBannerFr", "Jouez à " + id},
                {"bannerUrl", "https://example.org/banners/" + id + ".png"},
                {"storeUrl", storeUrl.empty() ? "https://example.org/app/" + id : storeUrl}};
    }

    MoreGameCache& add(const std::string& id, Entry entry = {}) {
        records_.push_back(record(id, entry.storeUrl));
        if (entry.en) cachePicture("en", id, entry.color);
        if (entry.fr) cachePicture("fr", id, entry.color);
        return *this;
    }
    void cachePicture(const std::string& language, const std::string& id, unsigned color = 0x4C8BE0) {
        game_.fakes.files.write(engine::Directory::Caches, "MoreGameImage/" + language + "/" + id + ".png",
                               bannerPng(color));
    }

    // Writes the list, dated lastUpdatedDate (by default now, so that no sync is due).
    void write(std::optional<int64_t> lastUpdatedDate = std::nullopt) {
        date = lastUpdatedDate.value_or(game_.app.wallClock());
        game_.writeDocument("MoreGameData/moregame-data",
                            core::Json{{"lastUpdatedDate", date}, {"moreGame", records_}}.dump());
    }
    // The date now stored.
    int64_t storedDate() const {
        return game_.documentJson("MoreGameData/moregame-data").value("lastUpdatedDate", int64_t{-1});
    }

    int64_t date = 0;

private:
    GameHarness& game_;
    core::Json records_ = core::Json::array();
    std::filesystem::path disk_;
};

}  // namespace apptest
