// The text tests of the leaf predicates.

#include "cjk/checks/TokenPredicateLeaves.h"

namespace QV {
namespace {

// The MatchInfo length, read as the unsigned count it is.
std::uint32_t LengthOf(const CjkToken& t) {
  // A negative length turns into a very large one, so -1 reads as 4294967295 and such a token
  // ranks as the longer in the tests below.
  return static_cast<std::uint32_t>(t.GetMatchInfo().GetLength());
}

}  // namespace

bool HasDigitPredicate::Test(const CjkToken& t) const {
  return t.HasClass() && (t.GetText().GetClassFlags() & CC_DIGIT) != 0;
}

bool PrefixRelationPredicate::Test(const CjkToken& t) const {
  if (!t.HasClass() || m_b == nullptr || !m_b->HasClass()) return false;
  // At equal lengths the bound token's text is the one looked for at the start of the tested text.
  const bool testedShorter = LengthOf(t) < LengthOf(*m_b);
  const UniString& shorter = testedShorter ? t.GetText() : m_b->GetText();
  const UniString& longer = testedShorter ? m_b->GetText() : t.GetText();
  return longer.StartsWith(shorter);
}

bool SuffixRelationPredicate::Test(const CjkToken& t) const {
  if (!t.HasClass() || m_b == nullptr || !m_b->HasClass()) return false;
  // Empty texts are ruled out here, whereas the prefix test leaves them to StartsWith.
  if (t.GetText().IsEmpty() || m_b->GetText().IsEmpty()) return false;
  const bool testedShorter = LengthOf(t) < LengthOf(*m_b);
  const UniString& shorter = testedShorter ? t.GetText() : m_b->GetText();
  const UniString& longer = testedShorter ? m_b->GetText() : t.GetText();
  return longer.EndsWith(shorter);
}

bool BoundEndsWithPredicate::Test(const CjkToken& t) const {
  if (!t.HasClass() || m_b == nullptr || !m_b->HasClass()) return false;
  if (t.GetText().IsEmpty() || m_b->GetText().IsEmpty()) return false;
  // This runs one way only: a tested token longer than the bound one fails, even if its text ends
  // with the bound text.
  return LengthOf(*m_b) >= LengthOf(t) && m_b->GetText().EndsWith(t.GetText());
}

}  // namespace QV
