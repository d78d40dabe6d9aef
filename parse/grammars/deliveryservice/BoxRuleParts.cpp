#include "parse/grammars/deliveryservice/BoxRuleParts.h"

#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {

namespace {

constexpr std::uint32_t kLexiconLevelMask = 0x3FFFFF;
constexpr std::int32_t kCertifiedMode = 0;

}  // namespace

bool IsSpacedRdText(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return !s.HasNoUnits() && s.GetMatchText().EqualsAscii("R D");
}

bool IsQualifierWordSegment(const TextSegment& s, const ParseWorkspace* settings,
                            GeneralParser* parser) {
  return IsLexiconClass400Value20000Token(s, settings, parser);
}

bool PassesOriginTest(const TokenRange& segment, const GeneralParser& parser) {
  if (parser.GetRequest().modeUsed != kCertifiedMode) return true;
  const std::uint32_t origin = segment.GetFirstToken().originFlags;
  return origin >= 2 && origin <= 6;
}

bool RecognizeWholeBoxAddingWeight(TextSegment& segment, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState&,
                                   std::uint32_t passValue) {
  if (!IsPostBoxToken(segment, workspace, &parser)) return false;
  MarkDelivery(segment, passValue, 100, 60, segment.GetWeight() + 1);
  return true;
}

bool BuildWholeBoxWithLexiconFlags(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                   GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                                   GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  DeliveryTypeText(value) = segment.GetText(0);
  value.Level |= segment.GetLexiconValue(WORD_POST_BOX) & kLexiconLevelMask;
  return true;
}

void AddHouseNumberPiece(GrammarResultSet* results, const TokenRange& piece) {
  if (results == nullptr) return;
  HouseNumberToken* part = results->AddValue(results->HouseNumberList, piece);
  if (part == nullptr) return;
  part->Link = -1;
  part->Level = 0x80000000u;
  part->Attribute = 0;
  part->ExtraAttribute = 0;
}

void AddLocalityPiece(GrammarResultSet* results, const TokenRange& piece, ElementHintMask hints,
                      std::uint32_t level) {
  if (results == nullptr) return;
  LocalityToken* part = results->AddValue(results->LocalityList, piece);
  if (part == nullptr) return;
  part->SetRule(0, 0, hints);
  part->Level = level;
  part->Attribute = 0;
  part->ExtraAttribute = 0;
}

}  // namespace QV
