/*
 * Accepts a post-box phrase, its number and a name by peeling the first two off a copy and testing
 * what is left as the name. The name's position decides which end is peeled, so the same steps
 * serve both orders. The segment is marked only at the end; every earlier exit leaves it
 * unchanged.
 */
#include "parse/grammars/deliveryservice/BoxWithName.h"

#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {

namespace {

// Lexicon classes a locality name may not hold: postal-code, building and
// sub-building words.
constexpr std::uint32_t kNameStopClasses[] = {0x800, 0x2000, 0x4000};
constexpr std::int32_t kCertifiedMode = 0;

bool HasCharacters(const TokenRange& piece) { return !piece.GetMatchText().IsEmpty(); }

}  // namespace

bool RecognizeBoxWithName(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          std::uint32_t passValue, bool nameFirst) {
  if (parser.GetRequest().modeUsed == kCertifiedMode) {
    const std::uint32_t origin = segment.GetFirstToken().originFlags;
    if (origin < 2 || origin > 6) return false;
  }
  TokenRange rest(segment);
  // With the name in front the cuts run from the right: "ST DENIS BP 12" loses 12, then BP.
  // Otherwise they run from the left: "BP 12 ST DENIS" loses BP, then 12. Either way the name
  // remains.
  const TokenRange first =
      nameFirst ? rest.TakeLongestSuffixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1)
                : rest.TakeLongestPrefixWhere(&IsPostBoxToken, workspace, parser, 0, 1);
  if (!HasCharacters(first) || rest.IsEmpty()) return false;
  // Optional, so the result is ignored. With the name in front, this removes a sign standing
  // between phrase and number, which would otherwise keep the phrase from ending the rest.
  rest.TakeLongestSuffixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
  if (rest.IsEmpty()) return false;
  const TokenRange second =
      nameFirst ? rest.TakeLongestSuffixWhere(&IsPostBoxToken, workspace, parser, 0, 1)
                : rest.TakeLongestPrefixWhere(&IsDigitGroupsToken, workspace, parser, 0, 1);
  if (!HasCharacters(second) || rest.IsEmpty()) return false;
  for (std::uint32_t wordClass : kNameStopClasses) {
    if (rest.FindLexiconClass(wordClass, 0, false, TokenRange::kWholeRange,
                              TokenRange::kWholeRange)) {
      return false;
    }
  }
  // Only the first token is tested, so digits further on in the name don't refuse it.
  if (rest.GetFirstToken().digitsOnly != 0) return false;
  TextSegment whole(segment);
  TextSegment line;
  std::uint32_t pass = kDeliveryFirstPass;
  // Runs on the whole segment, not on the name, and any locality line found at its start refuses
  // the rule, even one that covers only part of it.
  whole.TakeLongestPrefixOf(line, LocalityLineGrammar, pass, false, true);
  if (!line.HasNoUnits()) return false;
  MarkDelivery(segment, passValue, 90, 60, 1);
  return true;
}

}  // namespace QV
