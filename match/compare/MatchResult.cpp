// Clearing of the result record.

#include "match/compare/MatchResult.h"

#include <cstring>

namespace QV {

void ClearMatchResult(MatchResult& result) {
  std::memset(static_cast<void*>(&result), 0, sizeof result);
}

}  // namespace QV
