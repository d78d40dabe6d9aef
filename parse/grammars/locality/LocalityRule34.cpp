// Locality rule 34: a Mexican settlement-type word ("COLONIA", "BARRIO",
// "SECTOR" ...) alone or followed by one number, read as a dependent
// locality.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr const char* kSettlementWords[] = {"REGION", "COLONIA", "FRACC",  "UNIDAD HABITACIONAL",
                                            "SMZA",   "SM",      "SMZ",    "SUPERMANZANA",
                                            "BARRIO", "PUEBLO",  "SECTOR", "COL"};

bool IsSettlementWord(const UniString& text) {
  for (const char* word : kSettlementWords) {
    if (text.EqualsAscii(word)) return true;
  }
  return false;
}

bool RecognizeLocality34(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  if (segment.IsEmpty() || !IsSettlementWord(segment.GetFirstToken().matchText)) return false;
  TextSegment rest(segment);
  rest.DropFrontUnits(1);
  if (!HasNoCharacters(rest)) {
    if (rest.GetFirstToken().digitsOnly == 0) return false;
    rest.DropFrontUnits(1);
    if (!HasNoCharacters(rest)) return false;
  }
  AddLocalityHint(segment, C_LO2, 1, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 34) = {
    6, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality34,
    &BuildNameAtLevel<0x2>};

}  // namespace QV
