// A Bahraini house word or number sign before a number ("H 12", "BLDG
// 12").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSplitters.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The join of the texts as written.
constexpr ElementHintMask kWrittenJoin = 0x10000;

// Recognition and building run the same split into word, sign and rest. The recognizer needs only
// its success and drops the three parts; the builder calls it again to get their texts.
bool RecognizeHouseNumberRule71(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment word;
  TextSegment sign;
  TextSegment rest;
  if (!SplitHouseWordPrefix(segment, workspace, parser, word, sign, rest)) return false;
  // The weight passed is 1 less what the segment already carries: 0 gives 1, and 1 gives 0, so a
  // marked segment is not counted twice.
  segment.AddHint(D_NR, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule71(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TextSegment word;
  TextSegment sign;
  TextSegment rest;
  const bool split = SplitHouseWordPrefix(segment, workspace, parser, word, sign, rest);
  // The house word goes to the remainder text, as the marker text is kept for the sign. The three
  // texts are assigned even when the split fails, and the caller learns of that from the return
  // value.
  RemainderText(value) = word.GetText(kWrittenJoin);
  MarkerText(value) = sign.GetText(kWrittenJoin);
  NumberText(value) = rest.GetText(kWrittenJoin);
  return split;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 71) = {
    1, 18, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule71,
    &BuildHouseNumberRule71};

}  // namespace QV
