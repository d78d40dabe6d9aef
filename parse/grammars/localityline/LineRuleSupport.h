// LineRuleSupport: what the locality-line rules share: the slots of a
// locality-line value, the cuts by nested grammars, the appends to the
// result set and the tests of the fallback rules.
//
//     TextSegment code;
//     TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
//     if (code.HasNoUnits() || code.GetScore() < 80) return false;
//
// Thread-safety: stateless; works on the caller's parse only.
#ifndef QV_PARSE_GRAMMARS_LOCALITYLINE_LINERULESUPPORT_H
#define QV_PARSE_GRAMMARS_LOCALITYLINE_LINERULESUPPORT_H

#include <cstdint>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "text/StringList.h"

namespace QV {

// The ten slots of a LocalityLineValue, in the order of its Components.
enum LineSlot : int {
  kLineLocality1 = 0,
  kLineLocality2,
  kLineLocality3,
  kLinePostalCode,
  kLineProvince1,
  kLineProvince2,
  kLineProvince3,
  kLineCountry,
  kLineCountryCode,
  kLineResidue,
};
// The level words of the value: which locality levels the build filled
// (read by the shared build as the levels to look for) and whether it
// filled the first province level.
constexpr int kLocalityLevelsWord = 0;
constexpr int kProvinceLevelsWord = 5;

// Pass bits of the nested grammar calls.
constexpr std::uint32_t kLineFirstPass = 1;
constexpr std::uint32_t kLineBothPasses = 3;

// A value's slots start over the whole line: a build empties them all
// before it fills the ones it found.
void ClearLineSlots(LocalityLineValue& value, const TokenRange& line);
void SetLineSlot(LocalityLineValue& value, LineSlot slot, const TokenRange& piece);

// The longest prefix (suffix) of grammar g under the pass bits, removed
// from the source; `out` holds no unit (no token) when nothing matched.
void TakeGrammarPrefix(TextSegment& source, TextSegment& out, std::int32_t g,
                       std::uint32_t passFlags);
void TakeGrammarSuffix(TextSegment& source, TextSegment& out, std::int32_t g,
                       std::uint32_t passFlags);
void TakeGrammarPrefix(TokenRange& source, TokenRange& out, std::int32_t g,
                       std::uint32_t passFlags);
void TakeGrammarSuffix(TokenRange& source, TokenRange& out, std::int32_t g,
                       std::uint32_t passFlags);
// Grammar g accepts the whole range; `match` (when given) receives the
// accepted segment with its hints, weight and score.
bool GrammarAcceptsWhole(const TokenRange& range, std::int32_t g, std::uint32_t passFlags,
                         TextSegment* match = nullptr);

// The build of a postal code followed by an optional country: the longest
// postal-code prefix (first pass) into the postal-code slot, the country
// prefix of the rest into the country slot.
void BuildPostalCodeAndCountry(const TextSegment& line, LocalityLineValue& value);

// Appends a value over the piece to a list of the result set, with the
// level word and hint mask given (rule id 0); nothing for a full list, an
// empty piece or no result set.
LocalityToken* AppendLineLocality(GrammarResultSet* results, const TokenRange& piece,
                                  std::uint32_t level, ElementHintMask hints);
CountryToken* AppendLineCountry(GrammarResultSet* results, const TokenRange& piece,
                                std::uint32_t level);
PostalCodeToken* AppendLinePostalCode(GrammarResultSet* results, const TokenRange& piece,
                                      std::uint32_t level);
ResidueToken* AppendLineResidue(GrammarResultSet* results, const TokenRange& piece);

// The fallback rules' refusal of keyword spans: true when the segment
// carries span attribute 512, 1024, 4 or 8.
bool HasRefusedSpanAttribute(const TextSegment& segment);
// Some span of the range is a lexicon word of class `classBits`.
bool HasLexiconClassSpan(const TokenRange& range, std::uint32_t classBits);
// The first of the lexicon classes 0x800 (street types), 0x2000 (building
// words) and 0x400 that some span of the range holds; false when none.
bool HasStreetBuildingOrBoxWord(const TokenRange& range);

// The word lists of the free-form rules: the segment's match text (with
// the last token's trailing "." kept) cut into words at blanks and "/-(),".
void SplitLineWords(const TextSegment& segment, StringList& words);
// Removes the first run of words that the first-level locality rule
// accepts, unless those words joined form a plain lexicon word; true when
// a run was removed.
bool TakeLocalityWords(StringList& words, GeneralParser& parser);
// Removes the 1-based words first..last.
void RemoveWords(StringList& words, std::uint64_t first, std::uint64_t last);
// The request uses the standard rule tables (not the certified ones).
inline bool UsesStandardRuleTables(const GeneralParser& parser) {
  return parser.GetParserVariant() != 0;
}

// Every sub-range of a range that one grammar accepts (both passes), best
// first: higher score, then more tokens; equal entries keep the order in
// which they were found (by start, then by length).
class SubGrammarMatchSet {
 public:
  struct Entry {
    std::uint64_t offset;  // of the first token, from the range's start
    std::uint64_t count;   // tokens
    ElementHintMask hints;
    std::int32_t weight;
    std::int32_t score;
  };
  // Runs grammar g on every sub-range of `range`.
  void Collect(std::int32_t g, const TokenRange& range);
  bool IsEmpty() const { return m_entries.empty(); }
  std::uint64_t Count() const { return m_entries.size(); }
  const Entry& At(std::uint64_t i) const { return m_entries[i]; }
  // The sub-range of entry i (no attributes).
  void RangeOf(std::uint64_t i, TokenRange& out) const;
  static bool Overlap(const Entry& a, const Entry& b) {
    return a.offset < b.offset + b.count && b.offset < a.offset + a.count;
  }

 private:
  TokenRange m_base;
  std::vector<Entry> m_entries;
};

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_LOCALITYLINE_LINERULESUPPORT_H
