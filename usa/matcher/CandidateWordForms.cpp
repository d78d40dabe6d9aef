// CassMatcher::StandardizeLastCandidateWords: the standard forms of the
// street suffix and the unit designators of the candidate added last.
#include "usa/CassProcessor.h"
#include "usa/ParseString.h"
#include "usa/WordStandardForms.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

namespace {

constexpr std::uint32_t kUnitClass = 2;
constexpr std::uint32_t kSuffixClass = 128;

// Where a source text of the candidate and its standard form live.
using Field = LazyByteString& (*)(CassCandidate&);
struct WordPair {
  Field source;
  Field target;
  std::uint32_t mask;
};

// The suffix's standard form is the spelled-out type (the field the line
// parser fills with the long form for the parsed street too).
constexpr WordPair kPairs[] = {
    {[](CassCandidate& c) -> LazyByteString& { return c.Parts.StreetSuffix; },
     [](CassCandidate& c) -> LazyByteString& { return c.Parts.ExtraTexts[kPartsSuffixWord]; },
     kSuffixClass},
    {[](CassCandidate& c) -> LazyByteString& { return c.UnitDesignator1; },
     [](CassCandidate& c) -> LazyByteString& { return c.UnitDesignator1Alt; }, kUnitClass},
    {[](CassCandidate& c) -> LazyByteString& { return c.UnitDesignator2; },
     [](CassCandidate& c) -> LazyByteString& { return c.UnitDesignator2Alt; }, kUnitClass},
    {[](CassCandidate& c) -> LazyByteString& { return c.UnitDesignator3; },
     [](CassCandidate& c) -> LazyByteString& { return c.UnitDesignator3Alt; }, kUnitClass},
};

}  // namespace

void CassMatcher::StandardizeLastCandidateWords() {
  if (m_stCandidatesAdded == 0) return;
  for (const WordPair& pair : kPairs) {
    // The candidate is looked up again for every pair: the standardiser
    // allocates on the matcher's allocator and must never see a stale one.
    CassCandidate& c = LastCandidate();
    const ByteString& source = pair.source(c).Get();
    if (source.GetLength() == 0 || pair.target(c).Get().GetLength() != 0) continue;
    ParseString word(m_pAllocator);
    word.AssignByteString(source);
    ParseString first(m_pAllocator), second(m_pAllocator), third(m_pAllocator),
        fourth(m_pAllocator);
    StandardiseWordLong(m_pAllocator, word, pair.mask, &first, &second, &third, &fourth,
                        &m_pEmbeddedTables);
    LazyByteString& target = pair.target(LastCandidate());
    if (first.IsEmpty()) {
      ClearLazy(target);
    } else {
      target.Set(ByteString(m_pAllocator, first.GetText(),
                            static_cast<std::uint32_t>(first.GetLength())));
    }
  }
}

}  // namespace QV
