// CjkToken: a token produced by a grammar (its class and match attributes),
// and CjkTokenHandle, the counted handle through which tokens are shared.
//
// Stand-in: the CJK token of the strategy machine replaces this with its full
// token (strings, shared class array); only class and MatchInfo are here.
//
// Thread-safety: counts are plain integers; one thread at a time.

#ifndef QV_CJK_FRAMEWORK_CJKTOKEN_H
#define QV_CJK_FRAMEWORK_CJKTOKEN_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/MatchInfo.h"

namespace QV {

class CjkToken {
 public:
  CjkToken(std::int32_t tokenClass, const MatchInfo& info) : m_class(tokenClass), m_info(info) {}
  virtual ~CjkToken() = default;

  std::int32_t GetTokenClass() const { return m_class; }
  const MatchInfo& GetMatchInfo() const { return m_info; }

 private:
  std::int32_t m_class;
  MatchInfo m_info;
};

struct CjkTokenHandle {
  ZBRL::Allocator* allocator = nullptr;
  CjkToken* token = nullptr;
  std::uint64_t tokenSize = 0;
  std::int32_t* count = nullptr;

  // A handle of count 1 of a new token on `allocator`; throws
  // OutOfMemoryException, freeing what it took.
  static CjkTokenHandle Make(ZBRL::Allocator* allocator, std::int32_t tokenClass,
                             const MatchInfo& info);

  std::int32_t GetCount() const { return count != nullptr ? *count : 0; }
  CjkTokenHandle Share() const {
    if (count != nullptr) ++*count;
    return *this;
  }
  // Drops this handle's use and empties it; the last use destroys and frees
  // the token and the count.
  void Release();
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_CJKTOKEN_H
