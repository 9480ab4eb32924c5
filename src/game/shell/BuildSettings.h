#pragma once
// The settings of the build: the addresses, keys and identifiers of the services the game
// talks to. They ship in one file, <resources>/config/settings.json (copied there by the build
// from config/settings.json), read once at start-up. Each value can be replaced by an
// environment variable, so that a deployment brings its own keys without a rebuild:
//
//   variable                        setting            form
//   QUORVANE_BACKEND_URL            backendUrl         http(s) address of the backend's REST interface, ending in "/1/"
//   QUORVANE_APPLICATION_ID         applicationId      backend application identifier, 40 letters and digits
//   QUORVANE_REST_KEY               restKey            backend REST key, 40 letters and digits
//   QUORVANE_ANALYTICS_KEY          analyticsKey       20 upper-case letters and digits
//   QUORVANE_VIDEO_AD_APP_ID        videoAdAppId       video-ad network's app identifier, 24 hexadecimal digits
//   QUORVANE_STORE_URL              storeUrl           the game's store page, http(s)
//   QUORVANE_SUPPORT_EMAIL          supportEmail       the support e-mail address
//   QUORVANE_PROBE_URL              probeUrl           connectivity probe: the root of a web site, plain http
//   QUORVANE_PROMOTED_OBJECT_ID     promotedObjectId   backend object id of the promoted game, 10 letters and digits
//   QUORVANE_PROMOTED_STORE_URL     promotedStoreUrl   the promoted game's store page, http(s)
//   QUORVANE_LEADERBOARD_<T>        gameNetwork.leaderboardID[T], T a rank threshold (0, 1500, ... 19500)
//   QUORVANE_ACHIEVEMENT_RANK_<T>   gameNetwork.achievementRanking[T], T a rank threshold
//   QUORVANE_ACHIEVEMENT_COINS_<T>  the identifier of gameNetwork.achievementCoins whose points threshold is T
//   QUORVANE_ACHIEVEMENT_WORDS_<T>  the identifier of gameNetwork.achievementWords whose solved-words threshold is T
//
// Game-network identifiers are 18 letters and digits, each used once. An empty variable counts
// as unset. Every setting must be present in the file, with the form above; the four tables
// hold exactly the thresholds below. A problem throws BuildSettingsError naming the file (or
// the variable) and the setting, never its value: most of these are keys. Nothing here logs.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace game {

// Rank thresholds (solved words) that key the leaderboards and the rank achievements.
inline constexpr std::array<int, 13> RANK_THRESHOLDS = {
    0, 1500, 3000, 4000, 6000, 7500, 10500, 12000, 13500, 15000, 16500, 18000, 19500};
// Points totals that earn an achievement.
inline constexpr std::array<int, 22> COIN_ACHIEVEMENT_THRESHOLDS = {
    10, 30, 50, 100, 111, 200, 222, 250, 300, 333, 400, 444, 500, 555, 666, 999, 1000, 2000, 2048, 3000, 4500, 5000};
// Solved-word totals that earn an achievement.
inline constexpr std::array<int, 14> WORD_ACHIEVEMENT_THRESHOLDS = {
    1, 5, 10, 20, 25, 30, 60, 100, 200, 500, 1000, 1500, 2000, 5000};

// Where the file sits inside the resource folder.
inline constexpr const char* K_BUILD_SETTINGS_FILE = "config/settings.json";

class BuildSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The identifiers issued by the game network, in the orientation the achievements code reads them.
struct GameNetworkIdentifiers {
    std::map<int, std::string> leaderboardID;       // rank threshold -> leaderboard identifier
    std::map<int, std::string> achievementRanking;  // rank threshold -> achievement identifier
    std::map<std::string, int> achievementCoins;    // achievement identifier -> points threshold
    std::map<std::string, int> achievementWords;    // achievement identifier -> solved-words threshold
};

struct BuildSettings {
    std::string backendUrl;
    std::string applicationId;
    std::string restKey;
    std::string analyticsKey;
    std::string videoAdAppId;
    std::string storeUrl;
    std::string supportEmail;
    std::string probeUrl;
    std::string promotedObjectId;
    std::string promotedStoreUrl;
    GameNetworkIdentifiers gameNetwork;

    // Looks a variable up by name; nothing when it is unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // The process environment (std::getenv).
    static Environment processEnvironment();

    // Reads <resourceDir>/config/settings.json, then applies the environment.
    static BuildSettings load(const std::filesystem::path& resourceDir,
                              const Environment& environment = processEnvironment());

    // The same from a text already read; `source` names it in errors.
    static BuildSettings parse(const std::string& text, const std::string& source, const Environment& environment);
};

}  // namespace game
