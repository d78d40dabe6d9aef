// Small text and list helpers that the CASS matcher and the CASS checks
// share: the street text the street searches look up, the shortening of
// long city names, directional-word tests and id-list searches.
//
//     ByteString street(allocator);
//     BuildStreetMatchText(street, processor);     // "123 MAIN ST" -> "MAIN ST"
//     city.AbbreviateCityName ... AbbreviateCityName(city, 13);
//
// Thread-safety: pure functions on the caller's texts (the abbreviation
// lists are the read-only program-wide constants).

#ifndef QV_USA_MATCHER_MATCHERTEXTHELPERS_H
#define QV_USA_MATCHER_MATCHERTEXTHELPERS_H

#include <cstdint>

#include "refdata/ArrayView.h"
#include "usa/ByteString.h"

namespace QV {

struct CassProcessor;

// The processor text the street match starts from: the organisation when
// run flag 28 is set, else the second delivery line when it is at least as
// long as the first and holds letters and digits, else the delivery line.
const ByteString& SelectMatchLineSource(const CassProcessor& p);
// The delivery text without its house number, the parsed unit and the
// parsed urbanization words, or the parsed whole street when nothing else
// is left. Writes `out` (on its allocator) and returns it.
ByteString& BuildStreetMatchText(ByteString& out, const CassProcessor& p);
// Applies the 76 city-word abbreviations, then the 19 further ones while
// the name is longer than `maximum`, then removes vowels, then cuts.
ByteString& AbbreviateCityName(ByteString& city, std::uint32_t maximum);
// (E, W), (S, N), (NE, SW), (NW, SE) either way round.
bool AreOppositeDirections(const ByteString& a, const ByteString& b);
// A cardinal direction and a diagonal that holds it, either way round.
bool AreAdjacentDirections(const ByteString& a, const ByteString& b);
// The directional abbreviations spelled out ("NE" is "NORTHEAST"); any other
// text only upper-cased.
ByteString& ExpandDirection(ByteString& text);
// Index of the first element equal to `id`; false when absent.
bool FindIdIndex(const std::uint32_t* ids, std::uint64_t count, std::uint32_t id,
                 std::uint64_t* index);
// Whether the stored (big-endian) ids hold `id`.
bool ContainsStoredId(const StoredId* ids, std::uint64_t count, std::uint32_t id);

// An upper-cased copy.
ByteString Uppercased(const ByteString& text);
// The text holds a range sign ("=", "-", "%", "+" or "~"): a range entry,
// never a single number.
bool HoldsRangeSign(const ByteString& text);
// The last word (no leading blank), and the text without its first word
// (empty for a text of one word).
ByteString LastWordOf(const ByteString& text);
ByteString WithoutFirstWordOf(const ByteString& text);
// The leading decimal number of a text (0 without leading digits; at most
// 18 digits count, so it never overflows).
std::uint64_t LeadingDecimal(const ByteString& text);
// Digits followed by an ordinal ending ("3RD", "21ST").
bool IsOrdinalNumber(const ByteString& text);
// A loose comparison of UsTextComparer on fresh copies (the comparisons
// edit their arguments).
using LooseRule = bool (*)(ByteString&, ByteString&);
bool LooseOnCopies(LooseRule rule, const ByteString& a, const ByteString& b);

}  // namespace QV

#endif  // QV_USA_MATCHER_MATCHERTEXTHELPERS_H
