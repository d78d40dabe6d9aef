// CanadianCivicLines: what the Canadian civic-line street rules share: the
// refusal of a line that opens with an ordinal, the cut of a trailing unit
// (sub-building) phrase, the give-back of the word a unit phrase swallowed
// after a French particle ("RUE DE LA GARE BUREAU 5"), and the values these
// rules append.
//
//     TextSegment rest(segment);
//     if (StartsWithOrdinal(rest, workspace, parser)) return false;
//     TextSegment unit = CutTrailingUnit(rest, 1, false);
//     if (!GiveBackParticleWord(rest, unit, true)) return false;
//
// Thread-safety: stateless; works on the caller's segments and result set.
#ifndef QV_PARSE_GRAMMARS_STREET_CANADIANCIVICLINES_H
#define QV_PARSE_GRAMMARS_STREET_CANADIANCIVICLINES_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/TextSegment.h"

namespace QV {

// Attribute word of the sub-building values of the civic-line rules.
constexpr std::int32_t kCivicUnitAttribute = 0x1000;

// True when the segment opens with an ordinal word ("1ST", "2E").
bool StartsWithOrdinal(const TextSegment& segment, ParseWorkspace* workspace,
                       GeneralParser& parser);

// True when the token of the segment's last word unit, as written and
// trimmed, is one of the particles "DU", "LA", "LE", "DE", "DES".
bool EndsInParticle(const TextSegment& segment, bool numbers = false);

// True when a word unit of the unit phrase reads "TH" (then a street name
// ending in a number gives its unit word back as a particle would).
bool HasThUnit(const TextSegment& unit);

// The longest sub-building suffix of `rest` (first-match as given), removed
// from it; tried with `passFlags`, and when that finds nothing and
// `thenPassTwo` is set, again in pass 2.
TextSegment CutTrailingUnit(TextSegment& rest, std::uint32_t passFlags, bool thenPassTwo,
                            bool firstMatch = true);

// When `rest` ends in a particle (with `numbers` also in a word of digits
// only), the unit phrase after it gives its first word back to the street
// name. Checked (`verify`): false when what is left of the unit is no
// longer wholly a sub-building phrase, and false when nothing is left
// unless `emptyGoesOn`, which then keeps an empty unit and gives nothing
// back. Unchecked: the word moves without a test.
bool GiveBackParticleWord(TextSegment& rest, TextSegment& unit, bool verify,
                          bool numbers = false, bool emptyGoesOn = false);

// The opening of the number-first civic lines: no leading ordinal, a
// trailing rural-location phrase cut off, a house number (both passes) and
// a street keyword cut from the front. False when a part is missing or
// nothing follows the number; what follows the keyword stays in `rest`.
bool CutCivicNumberAndKeyword(TextSegment& rest, ParseWorkspace* workspace,
                              GeneralParser& parser);

// The directional at the end of `rest` (IsLexiconClass200000Value1Token),
// removed; empty when there is none.
TextSegment CutTrailingDirectional(TextSegment& rest, ParseWorkspace* workspace,
                                   GeneralParser& parser);
// The same as a test: a directional was cut, something is left before it
// and that is not joined to it by a hyphen alone ("MAIN-W").
bool CutsTrailingDirectional(TextSegment& rest, ParseWorkspace* workspace,
                             GeneralParser& parser);

// The name part of a civic line with a unit: not a delivery-service phrase,
// not ending in a post-box word, a plain number, a sub-building or a
// particle.
bool CivicNameAllowed(const TextSegment& name, ParseWorkspace* workspace,
                      GeneralParser& parser);

// With a trailing street-type word, the leading one must be no street-type
// dictionary word (class 0x800) and the trailing one must be one ("RUE
// PRINCIPALE ROAD" passes, "AVENUE MAIN STREET" does not); true when there
// is no trailing word.
bool LeadingAndTrailingTypesAgree(const TextSegment& leading, const TextSegment& trailing);

// True when a word unit of the segment is a post-box, rural-route or
// general-delivery word.
bool HasDeliveryServiceWord(const TextSegment& segment);

// Appends a sub-building value over `part` with the civic-line attribute
// word (0x1000); nothing for an empty part, a full list or no result set.
void AddCivicUnit(GrammarResultSet* results, const TokenRange& part,
                  std::int32_t attribute = kCivicUnitAttribute);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_CANADIANCIVICLINES_H
