// The fuzz targets linked into the replay program: each target's libFuzzer
// entry point, renamed when it is compiled (fuzz/FuzzTargets.cmake), under
// the target's name. The table is generated at configure time.

#ifndef QV_FUZZ_REPLAY_FUZZREPLAYTARGETS_H
#define QV_FUZZ_REPLAY_FUZZREPLAYTARGETS_H

#include <cstddef>
#include <cstdint>

namespace QV::FuzzReplay {

using EntryPoint = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
  const char* name;
  EntryPoint run;
};

extern const Target kTargets[];
extern const std::size_t kTargetCount;

}  // namespace QV::FuzzReplay

#endif  // QV_FUZZ_REPLAY_FUZZREPLAYTARGETS_H
