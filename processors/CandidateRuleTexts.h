// Text steps the candidate rules share: reading an element list as one
// text, and writing a street's house number.

#ifndef QV_PROCESSORS_CANDIDATERULETEXTS_H
#define QV_PROCESSORS_CANDIDATERULETEXTS_H

#include <cstdint>

#include "processors/CandidateRecord.h"
#include "text/CharClass.h"

namespace QV::candidate_rules {

// List `e` of street entry `a` as one text.
inline UniString StreetListText(const CandidateRecord& c, std::uint64_t a, int e) {
  return c.GetStreetElementList(a, e).JoinText();
}

// The house number of street `a` becomes `number`: in the first part
// sub-entry's number list, a part being added when the street has none.
inline void SetHouseNumber(CandidateRecord& c, std::uint64_t a, const UniString& number) {
  if (c.GetStreetPartCount(a) == 0) c.AddStreetPart(a, 0, 0);
  c.SetStreetPartElementListText(a, 0, 0, number);
}

inline bool HasCharAboveLatin1(const UniString& text) {
  return (text.GetClassFlags() & CC_NON_LATIN1) != 0;
}

}  // namespace QV::candidate_rules

#endif  // QV_PROCESSORS_CANDIDATERULETEXTS_H
