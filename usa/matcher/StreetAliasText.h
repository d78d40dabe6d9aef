// The street-alias database's texts taken apart, and the lookups the alias
// routines share.
//
// An alias text: type letter, first street "P1|P2|P3|P4", "§" (0xA7),
// second type letter, second street, "#", range list (items separated by
// "|": a number range, a range and "!" and its ZIP code, or "%").
//
//     AliasText a(allocator);
//     a.Parse("A|MAIN|ST|§B|MAIN|STREET|#%");   // type 'A', W2 "MAIN STREET"
//
// Thread-safety: one alias routine on the request's thread.

#ifndef QV_USA_MATCHER_STREETALIASTEXT_H
#define QV_USA_MATCHER_STREETALIASTEXT_H

#include <cstdint>

#include "base/Allocator.h"
#include "usa/ByteString.h"
#include "usa/UsAddressParts.h"
#include "usa/matcher/UsTableAccess.h"

namespace QV {

// The request flags and candidate fields the alias routines share.
namespace AliasFields {
inline constexpr int kRunDeliveryLineScan = 9;  // selects the short key set
inline constexpr int kRunTypeOOverride = 79;    // type "O" applies without comparing
inline constexpr int kFlagNumberMatched = 17;   // written by the number-range match
inline constexpr int kPartsPrimaryNumber = 0;   // the street block's primary number
}  // namespace AliasFields

struct AliasText {
  explicit AliasText(ZBRL::Allocator* a)
      : first(a), second(a), secondWhole(a), ranges(a), secondParts(a) {}
  // Takes `text` apart (the pieces of a text without "§" or "#" stay empty).
  void Parse(const ByteString& text);
  // The first street with its bars as blanks, double blanks made single,
  // trimmed.
  ByteString NormalisedFirst() const;

  char type = 0;
  char secondType = 0;
  ByteString first;        // four-part form
  ByteString second;       // four-part form
  ByteString secondWhole;  // W2: the second street's parts joined by blanks
  ByteString ranges;
  UsAddressParts secondParts;
};

// The alias group of `key` in the street-alias database (0 when absent or
// the database is not usable) and the group's ids, at most `limit` of them.
std::uint32_t FindAliasGroup(const UsTableAccess& aliases, const ByteString& key);
void ReadAliasIds(const UsTableAccess& aliases, std::uint32_t group, UsWordList& ids,
                  std::uint64_t limit = ~std::uint64_t{0});
// The alias text of `id` (empty for 0).
ByteString ReadAliasText(const UsTableAccess& aliases, std::uint32_t id);
// One item of a range list: with a "!" after its first character, the
// number text before it and the ZIP code after it (into `zip`); otherwise
// the whole item is the number text and `zip` keeps its value.
void SplitRangeItem(const ByteString& item, ByteString& number, ByteString& zip);
// The four street parts of `parts` become those of four-part text `text`
// (an empty part clears), then the whole street is rebuilt.
void AssignFourParts(UsAddressParts& parts, const ByteString& text);

}  // namespace QV

#endif  // QV_USA_MATCHER_STREETALIASTEXT_H
