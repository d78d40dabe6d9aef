// The shared parts of the province rules.
#include "parse/grammars/province/ProvinceRuleSupport.h"

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/grammars/KnownNameTests.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/KeywordTableKeys.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/ProvinceRecognition.h"

#include <string>
#include <string_view>

namespace QV {

namespace {

// Turns a segment's text into one of two things the province rules can test: a region match with a
// confidence, or a folded key for the keyword tables. A recognise step tests that result and marks
// the segment with hint, weight and score only once every test has passed, so a refused segment is
// left unmarked. The build steps run on the segment's text again and fill Text1 or Text2 and the
// level. Nothing is kept between the two steps.
constexpr std::uint32_t kLevelBits = 0x7;
constexpr std::uint32_t kFirstLevel = 1;

UniString Ascii(ZBRL::Allocator* allocator, const char* text) {
  UniString s(allocator);
  s.AppendAscii(text);
  return s;
}

// Text2 := the text, or Text1 when it abbreviates a region of the country.
void AssignByForm(const TextSegment& segment, ProvinceValue& value, GeneralParser& parser) {
  const UniString text = segment.GetText(0);
  if (IsProvinceAbbreviation(parser.GetAllocator(), text, segment.GetCountryIndex())) {
    value.Text1() = text;
  } else {
    value.Text2() = text;
  }
}

// Only the low three bits count as the level, and the levels 1, 2 and 4 that the rules use each
// fill one of them. Other bits survive: 0x10 becomes 0x11, while 4 stays 4.
void SetLevelWhenUnset(ProvinceValue& value) {
  if ((value.Level & kLevelBits) == 0) value.Level |= kFirstLevel;
}

// The states and territories of Australia in the key form (no country code).
constexpr std::u16string_view kAustralianStateWords[] = {
    u"ACT",  u"AUSTRALIANCAPITALTERRIT3", u"NORTHERNTERRITORY", u"NSW",
    u"NT",   u"QLAND",    u"QLD",      u"QUEENSLAND",     u"SA",      u"SOUTHAUSTRALIA",
    u"STHAUST", u"TAS",   u"TASMANIA", u"V",              u"VIC",     u"VICTORIA",
    u"WA",   u"WESTAUST", u"WESTERNAUSTRALIA"};

}  // namespace

void NormalizeRegionText(UniString& text) {
  if (text.IsEmpty()) return;
  ZBRL::Allocator* allocator = text.GetAllocator();
  // The two replacements depend on their order. "ST.X" becomes "ST. X" at once; "ST. X" first
  // becomes "ST.  X", and the second step takes the extra blank out again. A final full stop gains
  // a blank after it, so the text can grow.
  text.ReplaceAllFast(Ascii(allocator, "."), Ascii(allocator, ". "));
  if (text.IsEmpty()) return;
  text.ReplaceAllFast(Ascii(allocator, "  "), Ascii(allocator, " "));
}

RegionMatch RecognizeRegion(const UniString& text, std::int32_t country,
                            ZBRL::Allocator* allocator) {
  ProvinceMatch found{};
  RegionMatch match;
  // A failed look-up returns the default match, whose confidence 0 fails any minimum above 0.
  if (LookupProvinceName(allocator, text, found, country) != 0) return match;
  match.kind = found.ucRegionKind;
  match.nameLength = found.uiAsciiNameLength;
  match.codeLength = found.ucAbbreviationLength;
  match.confidence = found.ucScore;
  match.entryId = found.uiRegionId;
  return match;
}

RegionMatch RecognizeSegmentText(const TextSegment& segment, GeneralParser& parser,
                                 bool recognizeFirst, std::uint32_t& length) {
  UniString text = segment.CopyMatchTextWithTail(Ascii(parser.GetAllocator(), "."));
  const std::int32_t country = segment.GetCountryIndex();
  RegionMatch match;
  // The look-up sees the text either as written or normalised, but the length handed back is
  // measured after normalisation in both cases.
  if (recognizeFirst) match = RecognizeRegion(text, country, parser.GetAllocator());
  NormalizeRegionText(text);
  if (!recognizeFirst) match = RecognizeRegion(text, country, parser.GetAllocator());
  length = text.GetCharLength();
  return match;
}

bool RecognizeRegionName(TextSegment& segment, GeneralParser& parser, const RegionNameTest& test,
                         std::uint32_t passValue) {
  std::uint32_t length = 0;
  const RegionMatch match = RecognizeSegmentText(segment, parser, test.recognizeFirst, length);
  if (match.confidence < test.minConfidence) return false;
  if (test.usualKindsOnly && match.kind != 1 && match.kind != 2 && match.kind != 6 &&
      match.kind != 8) {
    return false;
  }
  // Refuses text longer than the name it matched; shorter text passes. For a name of 6 characters,
  // a normalised length of 7 passes only when the look-up ran on normalised text, and 8 fails
  // either way.
  const std::uint32_t allowed = match.nameLength + (test.recognizeFirst ? 0 : 1);
  if (allowed < length) return false;
  // With kConfidenceScore the match supplies the score, so rule 401 gives 99 or 100.
  MarkProvince(segment, passValue, test.score != kConfidenceScore ? test.score : match.confidence,
               test.pass2Score);
  return true;
}

bool HoldsCountryNameOnCountryLine(const TextSegment& segment, ParseWorkspace* workspace) {
  if (!IsInCountryLine(segment, workspace)) return false;
  TextSegment rest(segment);
  TextSegment country;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(country, CountryGrammar, pass, false, true);
  // The end is tried only when no country was found at the start.
  if (country.HasNoUnits()) rest.TakeLongestSuffixOf(country, CountryGrammar, pass, false, true);
  return !country.HasNoUnits();
}

void MarkProvince(TextSegment& segment, std::uint32_t passValue, std::int32_t s1,
                  std::int32_t s2) {
  // AddHint takes a change of weight, not a new weight: from 3 the step is -2, from 0 it is +1,
  // and both end at 1.
  segment.AddHint(C_PV1, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), s1, s2);
}

void MarkProvinceLevel(TextSegment& segment, ElementHintMask hint, bool weightStep,
                       std::uint32_t passValue, std::int32_t s1, std::int32_t s2) {
  segment.AddHint(hint, weightStep ? 1 : 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), s1, s2);
}

bool MakeProvinceKey(const TextSegment& segment, GeneralParser& parser, std::uint32_t fold,
                     bool withCountry, bool refuseBlank, UniString& key) {
  UniString text = segment.CopyMatchTextWithTail(Ascii(parser.GetAllocator(), "."));
  // This test comes before any write to the key, which keeps the caller's key unchanged on
  // refusal.
  if (refuseBlank && IsBlankText(text)) return false;
  if ((text.GetClassFlags() & CC_SPACE) != 0) text.TrimSimple();
  FoldKeywordKeyText(text, 0);
  const std::uint32_t length = text.GetCharLength();
  // With fold 25, AUSTRALIANCAPITALTERRITORY has 26 characters, so 23 are kept and the 3 cut off
  // are counted: AUSTRALIANCAPITALTERRIT3. A key of exactly 25 stays whole. Long names with the
  // same kept part and the same length share one key. The fold must be at least 2.
  if (length > fold) {
    const std::uint32_t kept = fold - 2;
    text.TruncateTo(kept);
    text.AppendAscii(std::to_string(length - kept).c_str());
  }
  // The code is added after folding, so it is never cut and does not count towards the limit.
  if (withCountry) {
    const std::string_view code = CountryAlpha3Code(segment.GetCountryIndex());
    text.AppendAsciiN(code.data(), static_cast<std::int32_t>(code.size()));
  }
  key.Assign(text);
  return true;
}

// Compares whole keys, so the key must be made with the short fold and without the country code;
// with the code added, NSW would not match.
bool IsAustralianStateWord(const UniString& key) {
  const std::u16string_view units(key.GetUnits(),
                                  key.GetUnitLength());
  for (const std::u16string_view word : kAustralianStateWords) {
    if (units == word) return true;
  }
  return false;
}

bool IsProvinceKeyInTable(UniString& key, std::int32_t table, bool longLookup) {
  return (longLookup ? LookupKeywordTableLong(key, table, false)
                     : LookupKeywordTable(key, table, false)) != 0;
}

bool RecognizeProvinceKeyword(TextSegment& segment, GeneralParser& parser,
                              const ProvinceKeywordTest& test, std::uint32_t passValue) {
  UniString key(parser.GetAllocator());
  // One flag picks both the fold and the look-up, which keeps the key's form in step with its
  // table.
  const std::uint32_t fold = test.longLookup ? kLongProvinceKeyFold : kShortProvinceKeyFold;
  if (!MakeProvinceKey(segment, parser, fold, true, test.refuseBlank, key)) return false;
  if (!IsProvinceKeyInTable(key, test.table, test.longLookup)) return false;
  MarkProvinceLevel(segment, test.hint, test.weightStep, passValue, 100, 60);
  return true;
}

bool IsProvinceDesignatorWord(const WordInfo& info) {
  return info.entryNumber > 0 && (info.classBits & WORD_PROVINCE) != 0;
}

bool DropProvinceDesignatorPrefix(TextSegment& range,
                                  std::initializer_list<std::u16string_view> phrases) {
  TokenRange prefix(range);
  // The longest leading part wins. For "PROVINCE OF HEBEI" the back is dropped until "PROVINCE OF"
  // matches, before "PROVINCE" alone is tried, and "HEBEI" remains. If the whole range matches, it
  // ends up empty, so rules 8 and 9 test for that.
  while (!prefix.IsEmpty()) {
    if (IsProvinceDesignatorWord(prefix.GetWordInfoAt(0, prefix.GetCount()))) break;
    const UniString text = prefix.CopyMatchText();
    const std::u16string_view units(text.GetUnits(), text.GetUnitLength());
    bool named = false;
    for (const std::u16string_view phrase : phrases) named = named || units == phrase;
    if (named) break;
    prefix.DropBack(1);
  }
  if (prefix.IsEmpty()) return false;
  range.Subtract(prefix);
  return true;
}

bool BuildProvinceByForm(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&) {
  auto& value = static_cast<ProvinceValue&>(token);
  AssignByForm(segment, value, parser);
  SetLevelWhenUnset(value);
  return true;
}

bool BuildProvinceAtLevel(const TextSegment& segment, ProvinceValue& value,
                          GeneralParser& parser, std::uint32_t level) {
  AssignByForm(segment, value, parser);
  // Replaces the whole level, unlike SetLevelWhenUnset, which keeps a level already there.
  value.Level = level;
  return true;
}

bool BuildProvinceName(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<ProvinceValue&>(token);
  // Takes the text of the whole segment, so "CO CORK" keeps its designator, and even a short form
  // goes to Text2.
  value.Text2() = segment.GetText(0);
  SetLevelWhenUnset(value);
  return true;
}

}  // namespace QV
