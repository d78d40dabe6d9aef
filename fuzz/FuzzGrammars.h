// Grammar rules built once per fuzz process.
//
// A CJK grammar class builds its rules for its first live object and frees
// them with its last one. A target that makes its GrammarSets on the input's
// fresh heap would build and free every class's rules for every input,
// which costs more than most scans. KeepElementGrammars and
// KeepLineGrammars make one object of each class on the default allocator
// for the rest of the process: the rules are built once (on that
// allocator), the sets made per input share them, and the input's heap
// holds only what the scans made.

#ifndef QV_FUZZ_FUZZGRAMMARS_H
#define QV_FUZZ_FUZZGRAMMARS_H

#include <cstddef>
#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/LineGrammars.h"
#include "cjk/framework/TokenClass.h"

namespace QV::FuzzGrammars {

// The kept objects, reachable from here so that the leak check at exit
// passes them over.
inline void* g_kept[256];
inline std::int32_t g_keptCount = 0;

inline void Kept(void* object) {
  if (g_keptCount < 256) g_kept[g_keptCount++] = object;
}

// One GrammarSet of each element id from `firstId` to `lastId` of `country`,
// kept until the process ends (never destroyed: the class's exit clean-up
// frees the rules of a class left with one object).
inline void KeepElementGrammars(std::int32_t country, std::int32_t firstId, std::int32_t lastId) {
  ZBRL::Allocator* keep = ZBRL::GetDefaultAllocator();
  for (std::int32_t id = firstId; id <= lastId; ++id) {
    Kept(new GrammarSet(keep, keep, country, id, TOKEN_CLASS_NONE));
  }
}

// The CJK line grammar of `country` and the Hong Kong one, kept likewise.
inline void KeepLineGrammars(std::int32_t country) {
  ZBRL::Allocator* keep = ZBRL::GetDefaultAllocator();
  Kept(new LineGrammarCJK(keep, keep, country));
  Kept(new LineGrammarHKG(keep, keep, 93));
}

// Runs `keep` once, with the first input that is not empty. libFuzzer's
// first call is an empty input whose coverage it does not count: the rules
// built with a counted input keep a target's coverage figure comparable
// with a run that built them for every input.
template <class Keep>
void KeepOnce(std::size_t size, Keep keep) {
  static bool kept = false;
  if (kept || size == 0) return;
  kept = true;
  keep();
}

}  // namespace QV::FuzzGrammars

#endif  // QV_FUZZ_FUZZGRAMMARS_H
