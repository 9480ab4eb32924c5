#pragma once
// The game's one logger. Levelled messages (info, error, debug) print only when their level is
// at most the current one, which is K_INFO for a whole run: debug lines and record dumps stay
// silent in a normal game. Note the order: K_ERROR lies above K_INFO, so log(K_ERROR, ...) is
// dropped too. print() is the plain console line, whatever the level: the puzzle core writes
// through it, and so does every report of a damaged file that the game recovers from, so that
// those are always seen. Lines go to stderr unless a sink is given (tests record them).
#include "game/core/ConsoleLog.h"
#include "game/core/RecordJson.h"

#include <functional>
#include <string>
#include <string_view>

namespace shell {

class VRKLog : public core::ConsoleLog {
public:
    static constexpr int K_INFO = 1;
    static constexpr int K_ERROR = 2;
    static constexpr int K_DEBUG = 3;

    using Sink = std::function<void(std::string_view line)>;

    // The level is fixed for the life of the logger; only tests ask for another one.
    explicit VRKLog(Sink sink = stderrSink(), int level = K_INFO);

    int level() const { return level_; }

    void log(int level, const std::string& message);
    void debug(const std::string& message) { log(K_DEBUG, message); }
    void info(const std::string& message) { log(K_INFO, message); }

    // Pretty-prints a record, only at K_DEBUG.
    void dump(const core::Json& record);

    // A console line, printed at every level.
    void print(const std::string& line) override;

    static Sink stderrSink();

private:
    Sink sink_;
    int level_;
};

}  // namespace shell
