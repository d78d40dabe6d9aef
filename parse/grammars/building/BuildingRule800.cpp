// Building rule 800 (THA): a Thai-script line that begins with one of the
// Thai building words (the condominium and flat words) and holds no
// street: the word goes to the pre-descriptor, the rest of the line to the
// name.
#include <algorithm>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/ThaiKeywordWords.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The building word at the start of the text: its level flag and its
// length in the text as written (both 0 when there is none).
bool FindLeadingBuildingWord(const UniString& text, std::int32_t& levelFlag,
                             std::int32_t& length) {
  levelFlag = 0;
  length = 0;
  return MatchThaiBuildingPrefix(text, Country::kTHA, levelFlag, length);
}

bool RecognizeBuilding800(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (parser.GetCountryIndex() != Country::kTHA) return false;
  if (!RangeTextHasClass4000(segment, workspace, &parser)) return false;
  std::int32_t levelFlag = 0, length = 0;
  if (!FindLeadingBuildingWord(segment.GetText(0), levelFlag, length)) return false;
  // Every proper tail of the line, down to its last token alone, must be
  // refused as a street; the whole line is not offered.
  TokenRange tail(segment);
  for (;;) {
    tail.DropFront(1);
    if (tail.IsEmpty()) break;
    TextSegment street = TextSegment::ConstructFromRange(tail);
    if (street.MatchSubGrammar7(1, true)) return false;
  }
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding800(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  const UniString text = segment.GetText(0);
  std::int32_t levelFlag = 0, length = 0;
  FindLeadingBuildingWord(text, levelFlag, length);
  const std::int32_t total = static_cast<std::int32_t>(text.GetCharLength());
  // Never past the end, whatever the transliteration made of the text.
  length = std::min(length, total);
  building.Text3() = UniString::ConstructLeft(text, length);
  UniString name(text);
  name.KeepRight(total - length);
  building.Text1() = name;
  building.Attribute |= 0x1;
  building.Level |= static_cast<std::uint32_t>(levelFlag);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 800) = {
    4, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding800, &BuildBuilding800};

}  // namespace QV
