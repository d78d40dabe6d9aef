// The shared parts of the province rules.
#include "parse/grammars/province/ProvinceRuleSupport.h"

#include "parse/GeneralParser.h"
#include "words/ProvinceRecognition.h"

namespace QV {

namespace {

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

void SetLevelWhenUnset(ProvinceValue& value) {
  if ((value.Level & kLevelBits) == 0) value.Level |= kFirstLevel;
}

}  // namespace

void NormalizeRegionText(UniString& text) {
  if (text.IsEmpty()) return;
  ZBRL::Allocator* allocator = text.GetAllocator();
  text.ReplaceAllFast(Ascii(allocator, "."), Ascii(allocator, ". "));
  if (text.IsEmpty()) return;
  text.ReplaceAllFast(Ascii(allocator, "  "), Ascii(allocator, " "));
}

RegionMatch RecognizeRegion(const UniString& text, std::int32_t country,
                            ZBRL::Allocator* allocator) {
  ProvinceMatch found{};
  RegionMatch match;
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
  const std::uint32_t allowed = match.nameLength + (test.recognizeFirst ? 0 : 1);
  if (allowed < length) return false;
  MarkProvince(segment, passValue, test.score != kConfidenceScore ? test.score : match.confidence,
               test.pass2Score);
  return true;
}

void MarkProvince(TextSegment& segment, std::uint32_t passValue, std::int32_t s1,
                  std::int32_t s2) {
  segment.AddHint(C_PV1, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), s1, s2);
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
  value.Level = level;
  return true;
}

bool BuildProvinceName(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<ProvinceValue&>(token);
  value.Text2() = segment.GetText(0);
  SetLevelWhenUnset(value);
  return true;
}

}  // namespace QV
