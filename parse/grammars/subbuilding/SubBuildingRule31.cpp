// Sub-building rule 31 (ARG, BRA, CHL, ESP): a storey number with its
// ordinal sign, after PISO or before a floor word ("PISO 3 º", "3 º PISO");
// scores 80, or 100 with the floor word after it.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Matches a number and an ordinal sign, with an optional PISO in front and an optional floor word
// behind. Recognition only strips and tests a copy of the range. The build walks the same layout
// again and gives each piece its own field, keeping number and sign together.
constexpr std::uint32_t kFloorWordClass = 0x4000;
constexpr std::int32_t kStoreyKind = 16;

bool IsOrdinalSign(const UniString& text) {
  // Takes the feminine and masculine ordinal signs and also the degree sign, which is often typed
  // in their place.
  return text.GetCharLength() == 1 &&
         (text.FirstCodePoint() == 0x00AA || text.FirstCodePoint() == 0x00BA ||
          text.FirstCodePoint() == 0x00B0);
}

bool IsBlankOnly(const UniString& text) {
  // An empty text passes too, so "3º" and "3 º" are treated alike.
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (text.CodePointAt(i) != u' ') return false;
  }
  return true;
}

// Drops a leading PISO; true when it stood there.
bool DropFloorWord(TokenRange& rest) {
  if (rest.IsEmpty() || !rest.GetFirstToken().matchText.EqualsAscii("PISO")) return false;
  rest.DropFront(1);
  return true;
}

bool RecognizeSubBuilding31(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The result is not needed, as PISO is optional: "3 º" alone goes on and scores 80.
  DropFloorWord(rest);
  if (rest.GetCount() < 2 || rest.GetCount() > 3) return false;
  const TokenEntry& number = rest.GetToken(0);
  // A dash or comma between number and sign ends the match here.
  if (!IsBlankOnly(number.trailingSeparators) || number.digitsOnly == 0) return false;
  if (!IsOrdinalSign(rest.GetToken(1).text)) return false;
  std::int32_t score = 80;
  if (rest.GetCount() == 3) {
    // The third token must belong to the floor word class; any other word there rejects the
    // segment rather than lowering the score.
    if (!TokenRange::ConstructSub(rest, 2, 1)
             .FindLexiconClass(kFloorWordClass, 0, false, 0, TokenRange::kWholeRange)) {
      return false;
    }
    score = 100;
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 0);
  segment.AddHint(D_SBLDG, 1);
  return true;
}

bool BuildSubBuilding31(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  // PISO is tested here again instead of through DropFloorWord, because its text has to be stored
  // before it is dropped.
  if (!rest.IsEmpty() && rest.GetFirstToken().matchText.EqualsAscii("PISO")) {
    sub.Text3() = TokenRange::ConstructSub(rest, 0, 1).GetText(0);
    rest.DropFront(1);
  }
  // Recognition allows a third token only if it is a floor word. Once it is off the back, Text2
  // gets just the number and the sign.
  if (rest.GetCount() == 3) {
    sub.Text1() = TokenRange::ConstructSub(rest, 2, 1).GetText(0);
    rest.DropBack(1);
  }
  sub.Text2() = rest.GetText(0);
  // Plain assignment: it replaces bits that were set before, where rule 33 adds its bit with OR.
  sub.ExtraAttribute = kStoreyKind;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 31) = {
    2, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding31, &BuildSubBuilding31};

}  // namespace QV
