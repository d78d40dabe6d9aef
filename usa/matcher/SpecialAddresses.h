// The built-in special addresses of the US path: delivery lines that begin
// "PX US ARMY", delivery lines that must not be taken for special lines, and
// four fixed combinations of ZIP code, organisation and street.
//
//     if (!IsExcludedSpecialLine(line) && StartsWithPxUsArmy(line)) ...
//     if (IsBuiltInSpecialCandidate(candidate, organisation)) ...
//
// Thread-safety: pure; any thread.

#ifndef QV_USA_MATCHER_SPECIALADDRESSES_H
#define QV_USA_MATCHER_SPECIALADDRESSES_H

#include "usa/ByteString.h"
#include "usa/CassCandidate.h"

namespace QV {

// The text begins with "PX US ARMY".
bool StartsWithPxUsArmy(const ByteString& text);
// The text begins with one of the exclusion prefixes ("7 GATEWAY CTR" ...
// "MAIN", "FARMHOUSE", "MILL RD").
bool IsExcludedSpecialLine(const ByteString& text);
// The candidate's Zip, the organisation (upper-cased on a copy) and the
// candidate's WholeStreet form one of the built-in special candidates.
bool IsBuiltInSpecialCandidate(const CassCandidate& candidate, const ByteString& organisation);
// ZIP followed by city (cut to 28 characters) is one of the built-in
// ZIP-and-city pairs. The built-in list holds no pair.
bool IsBuiltInZipCityPair(const ByteString& zipAndCity);

}  // namespace QV

#endif  // QV_USA_MATCHER_SPECIALADDRESSES_H
