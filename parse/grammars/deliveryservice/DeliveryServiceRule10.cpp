// Delivery-service rule 10 (DEU): a post-box number of five or more digits,
// alone or after a post-box word that marks such numbers ("POSTFACH 100123").
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

// Takes one token or two: the last must be a long run of digits, and a word before it must be a
// post-box word whose lexicon value carries a certain bit. The build tests none of this again; it
// relies on the range having passed recognition and lets the token count alone decide whether
// there is a type word.
constexpr ElementHintMask kLongNumberHint = 0x800000;
constexpr std::uint32_t kLongNumberWordBit = 0x40000;
constexpr std::uint32_t kLongNumberLevel = 2;

bool RecognizeDelivery10(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  const std::uint64_t n = segment.GetCount();
  if (n != 1 && n != 2) return false;
  const UniString& digits = segment.GetToken(n - 1).matchText;
  // At least five characters are needed: 10012 passes and 1001 does not. The length test also
  // turns away an empty text.
  if (!IsAllDecimalDigits(digits) || digits.GetCharLength() <= 4) return false;
  if (n == 2) {
    const TokenRange word = TokenRange::ConstructSub(segment, 0, 1);
    // Being a post-box word is not enough: without kLongNumberWordBit in its lexicon value the
    // pair is refused, however long the number is.
    if (!IsPostBoxToken(TextSegment::ConstructFromRange(word), workspace, &parser) ||
        (word.GetLexiconValue(WORD_POST_BOX) & kLongNumberWordBit) == 0) {
      return false;
    }
  }
  segment.AddHint(D_DS | kLongNumberHint, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildDelivery10(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  const std::uint64_t n = segment.GetCount();
  DeliveryNumberText(value) = segment.GetLastToken().text;
  if (n == 2) {
    DeliveryTypeText(value) = segment.GetToken(0).text;
  } else {
    // A lone number has no type word, so the type text is set to an empty string on its own
    // allocator instead of keeping what it held.
    DeliveryTypeText(value) = UniString(DeliveryTypeText(value).GetAllocator());
  }
  value.Level = kLongNumberLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 10) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery10, &BuildDelivery10};

}  // namespace QV
