// ProvinceRuleSupport: what the rules of the province grammar share: the
// normalisation of province texts, the region-name recognition with the
// fields the rules read, and the build steps of most rules.
//
//     RegionMatch m = RecognizeRegion(parser, u"BAYERN", Country::kDEU);
//     // m.confidence 100, m.nameLength 6
//
// Thread-safety: stateless; works on the caller's texts and value only.
#ifndef QV_PARSE_GRAMMARS_PROVINCE_PROVINCERULESUPPORT_H
#define QV_PARSE_GRAMMARS_PROVINCE_PROVINCERULESUPPORT_H

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "text/UniString.h"

namespace QV {

// What a region-name recognition found (all 0 when nothing).
struct RegionMatch {
  std::uint8_t kind = 0;         // kind of the region entry (1-9, 21)
  std::uint32_t nameLength = 0;  // characters of the entry's full name
  std::uint8_t codeLength = 0;   // characters of its abbreviation
  std::uint8_t confidence = 0;   // 0-100, 100 for an exact match
  std::uint32_t entryId = 0;     // 0: no entry
};

// Every "." followed by a blank, then double blanks made single.
void NormalizeRegionText(UniString& text);
// The region of the country that the text names.
RegionMatch RecognizeRegion(const UniString& text, std::int32_t country,
                            ZBRL::Allocator* allocator);
// The score of a match is its confidence.
constexpr std::int32_t kConfidenceScore = -1;

// How a region-name rule judges a recognition of the segment's match text
// (a trailing full stop kept).
struct RegionNameTest {
  std::uint8_t minConfidence;
  bool usualKindsOnly;   // kinds 1, 2, 6 and 8 only
  bool recognizeFirst;   // recognise before normalising, no extra character
  std::int32_t score;    // s1 of the score pair; kConfidenceScore: the confidence
  std::int32_t pass2Score;
};
// Recognises the text and, when the test passes, marks the segment C_PV1
// with weight 1.
bool RecognizeRegionName(TextSegment& segment, GeneralParser& parser, const RegionNameTest& test,
                         std::uint32_t passValue);
// The match and the length of the text it was judged on (normalised),
// without the test; kind 3 is refused by rule 1 only, so the caller tests.
RegionMatch RecognizeSegmentText(const TextSegment& segment, GeneralParser& parser,
                                 bool recognizeFirst, std::uint32_t& length);

// On the line that named the country: the segment begins (else ends) with
// a part the country grammar accepts. False on every other line.
bool HoldsCountryNameOnCountryLine(const TextSegment& segment, ParseWorkspace* workspace);

// Hint word |= C_PV1, weight := 1, the score by pass (s1, or under pass 2
// s2, s1 - 40 when s2 is 0).
void MarkProvince(TextSegment& segment, std::uint32_t passValue, std::int32_t s1,
                  std::int32_t s2);

// Hint word |= `hint`, the weight set to 1 (`weightStep` false) or raised
// by 1, the score by pass as MarkProvince.
void MarkProvinceLevel(TextSegment& segment, ElementHintMask hint, bool weightStep,
                       std::uint32_t passValue, std::int32_t s1, std::int32_t s2);

// ---- Province keys ---------------------------------------------------------

// Fold limits: the short keyword tables and the state list, the long tables.
constexpr std::uint32_t kShortProvinceKeyFold = 25;
constexpr std::uint32_t kLongProvinceKeyFold = 57;
// The key of the segment's match text (a trailing full stop kept): trimmed,
// converted (pass 0), upper-cased, filtered and without blanks (the
// upper-cased text when that leaves nothing); a key of more than `fold`
// characters keeps its first fold - 2 and the count of those cut off; then
// the workspace country's alpha-3 code when `withCountry`. False, key
// untouched, when `refuseBlank` and the text is empty or U+0020 blanks only.
bool MakeProvinceKey(const TextSegment& segment, GeneralParser& parser, std::uint32_t fold,
                     bool withCountry, bool refuseBlank, UniString& key);
// The key is one of the Australian state and territory words, in their key
// form ("NSW", "QLD", "AUSTRALIANCAPITALTERRIT3" ...).
bool IsAustralianStateWord(const UniString& key);

// How a keyword rule looks its key up.
struct ProvinceKeywordTest {
  std::int32_t table;      // keyword table (11, 12, 13)
  bool longLookup;         // fold 57 and the long look-up, else fold 25 and the short
  bool refuseBlank;
  ElementHintMask hint;    // C_PV1, C_PV2 or C_PV3
  bool weightStep;         // weight + 1, else weight := 1
};
// The segment's key (country code appended) in the test's table: the
// segment is marked with score (100, 60).
bool RecognizeProvinceKeyword(TextSegment& segment, GeneralParser& parser,
                              const ProvinceKeywordTest& test, std::uint32_t passValue);
// The key is in the table (the long or the short look-up); the key may be
// changed by the look-up.
bool IsProvinceKeyInTable(UniString& key, std::int32_t table, bool longLookup);

// ---- Designators -----------------------------------------------------------

// The province designator word of the lexicon (class bit 0x8000).
bool IsProvinceDesignatorWord(const WordInfo& info);
// Shortens a copy of the range from the back until the whole copy is a
// province designator word or its match text is one of `phrases` (tried in
// order); then the range loses that leading part and the answer is true.
// Nothing found: the range stays whole, false.
bool DropProvinceDesignatorPrefix(TextSegment& range,
                                  std::initializer_list<std::u16string_view> phrases);

// ---- Build steps (each returns true) ------------------------------------------

// The range's text as abbreviation (Text1) when it abbreviates a region of
// the country, else as name (Text2); an unset level becomes 1.
bool BuildProvinceByForm(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&);
// The text as BuildProvinceByForm, then level := `level`.
bool BuildProvinceAtLevel(const TextSegment& segment, ProvinceValue& value,
                          GeneralParser& parser, std::uint32_t level);
// BuildProvinceAtLevel as a rule's build step.
template <std::uint32_t Level>
bool BuildProvinceLevel(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&) {
  return BuildProvinceAtLevel(segment, static_cast<ProvinceValue&>(token), parser, Level);
}
// The range's text as name, no recognition; an unset level becomes 1.
bool BuildProvinceName(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_PROVINCE_PROVINCERULESUPPORT_H
