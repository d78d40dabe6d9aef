// SkipSpaces: the leaf that moves the position over white space (U+0020,
// U+00A0, U+2000-U+200B, U+202F, U+205F, U+3000, U+FEFF; not a tab).
//
// Consuming leaves run a temporary SkipSpaces on the stack before they look
// at the text, so it has id 0 and takes no id from the counter.
//
// Thread-safety: as Rule.

#ifndef QV_CJK_FRAMEWORK_SKIPSPACES_H
#define QV_CJK_FRAMEWORK_SKIPSPACES_H

#include <cstdint>

#include "cjk/framework/Rule.h"

namespace QV {

class SkipSpaces : public Rule {
 public:
  SkipSpaces() : Rule(0) {}
  SkipSpaces(const SkipSpaces& other) : Rule(other.GetId()) {}

  std::uint64_t GetSize() const override { return sizeof(SkipSpaces); }
  Rule* CloneInto(void* storage) const override;
  // False while the failure flag is set; otherwise moves over white space
  // and returns true, recording and appending nothing.
  bool Parse(MatchContext& context) const override;
  void DescribeStart(StartShape& shape, StartAnalysis& analysis) const override;
  void Accept(RuleVisitor& visitor) const override;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_SKIPSPACES_H
