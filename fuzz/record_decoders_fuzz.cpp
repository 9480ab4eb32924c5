// Fuzzes the decoders of every stored record: any bytes read as a stored file either decode,
// or are refused with the store's or the record's own error. A record that decodes must
// encode and decode back to itself (absent fields stay absent, unknown keys are kept). The
// careful load of the owners of files takes any bytes without throwing.
#include "MemoryFileStore.h"
#include "game/core/BlockRecord.h"
#include "game/core/CategoryRecord.h"
#include "game/core/CreditsState.h"
#include "game/core/ErrorStateRecord.h"
#include "game/core/GUIDHelper.h"
#include "game/core/GameState1.h"
#include "game/core/GameStates.h"
#include "game/core/JsonFile.h"
#include "game/core/LatestState.h"
#include "game/core/PlayerDataRecord.h"
#include "game/core/WordToGuess.h"
#include "game/core/loadsave.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

template <typename Record>
void roundTrip(const core::Json& value) {
    Record record;
    try {
        record = Record::fromJson(value);
    } catch (const core::RecordError&) {
        return;
    }
    const std::string text = core::JsonFile::encode(record.toJson());
    const core::Json reread = core::Json::parse(text, nullptr, false);
    if (reread.is_discarded()) std::abort();
    if (!(Record::fromJson(reread) == record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::MemoryFileStore files;
    fuzzing::SilentLog log;
    fuzzing::SilentAnalytics analytics;
    core::ErrorStateTrackingHelper errors(files, log);
    core::loadsave store(files, analytics, log, errors);
    files.writeFile(core::Directory::Documents, "state", std::string(reinterpret_cast<const char*>(data), size));

    core::Json value;
    try {
        value = store.loadTable("state");
    } catch (const core::StoreError&) {
        return 0;
    }
    roundTrip<core::GameState1>(value);
    roundTrip<core::GameStates>(value);
    roundTrip<core::BlockRecord>(value);
    roundTrip<core::CategoryRecord>(value);
    roundTrip<core::WordToGuess>(value);
    roundTrip<core::PlayerDataRecord>(value);
    roundTrip<core::LatestState>(value);
    roundTrip<core::ErrorStateRecord>(value);
    roundTrip<core::CreditsState>(value);
    roundTrip<core::GuidRecord>(value);
    // Stored values are written back through the store; that must never throw.
    store.saveTable(value, "state");
    // Nor may the careful load that every owner of a file uses, whatever the file holds.
    files.writeFile(core::Directory::Documents, "careful", std::string(reinterpret_cast<const char*>(data), size));
    (void)store.loadRecord<core::GameStates>("careful");
    (void)store.loadRecord<core::GameState1>("careful");
    (void)store.loadStored("careful", core::TopLevel::List);
    return 0;
}
