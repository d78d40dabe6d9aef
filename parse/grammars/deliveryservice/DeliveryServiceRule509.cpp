// Delivery-service rule 509: a Canadian station word and the station's name or number, an
// optional rural designator at the end ("STN A", "SUCC CENTRE-VILLE").
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"
#include "text/CharClass.h"

namespace QV {
namespace {

// Recognizes a station word with the text that names the station, after setting aside an optional
// rural designator. The recognizer refuses remainders that look like a street or hold a plain
// number; the builder repeats the split and lets the character classes of the name decide which
// fields are filled.
constexpr std::uint64_t kMostStationUnits = 5;
constexpr std::uint32_t kRuralStreetLevel = 2;

bool RecognizeDelivery509(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1);
  // Counted after the designator is gone but with the station word still present, so a one-unit
  // station word leaves room for four more units.
  if (rest.GetUnitCount() > kMostStationUnits) return false;
  if (rest.TakeLongestPrefixWhere(&IsLexiconClass400Value100000Token, workspace, parser, 0, 1)
          .HasNoUnits()) {
    return false;
  }
  // One token made up of digits is enough to refuse the match, wherever it stands in the name.
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    if (rest.GetToken(i).digitsOnly != 0) return false;
  }
  TextSegment street;
  TextSegment probe(rest);
  std::uint32_t pass = kDeliveryFirstPass;
  probe.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
  if (!street.HasNoUnits()) return false;
  // Also refuses a name that begins with a street keyword, even when the search above found no
  // complete street.
  TextSegment keyword(rest);
  if (!keyword.TakeLongestPrefixWhere(&IsStreetKeywordToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  MarkDelivery(segment, passValue, 100, 60, 1);
  return true;
}

bool BuildDelivery509(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  TextSegment rest(segment);
  AddStreetPiece(results, rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1),
                 kRuralStreetLevel);
  const TextSegment station =
      rest.TakeLongestPrefixWhere(&IsLexiconClass400Value100000Token, workspace, parser, 0, 1);
  const UniString name = rest.GetText(0);
  // "STN A" contains a letter, so STN becomes the prefix and A the type. Text without letters is
  // stored as the number, with the station word as the type.
  if ((name.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0) {
    DeliveryPrefixText(value) = station.GetText(0);
    DeliveryTypeText(value) = name;
  } else {
    DeliveryTypeText(value) = station.GetText(0);
    DeliveryNumberText(value) = name;
  }
  return true;
}

}  // namespace


QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 509) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeDelivery509,
    &BuildDelivery509};

}  // namespace QV
