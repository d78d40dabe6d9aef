// Delivery-service rule 550: Canadian words with a delivery-service word
// after them ("MAIN STATION PO BOX 5", "12 34 GD"): a trailing rural
// designator goes to the street list, a number at the end of the words in
// front becomes the number, those words the type, and the keyword phrase
// is handed on as a delivery service of its own.
#include "parse/GeneralParser.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"
#include "text/CharClass.h"
#include "text/StringList.h"

namespace QV {
namespace {

// Pass flags of the house-number grammar's look at the front: both passes.
constexpr std::uint32_t kHouseNumberPasses = 3;

UniString Blank() { return UniString::ConstructFromUnitsCounted(u" ", 1); }

// Words first..last (inclusive, within the list) joined with blanks; empty
// when last < first or the list is empty.
UniString JoinWords(StringList& words, std::uint64_t first, std::uint64_t last) {
  if (words.GetCount() == 0 || last < first || first >= words.GetCount()) return UniString();
  if (last >= words.GetCount()) last = words.GetCount() - 1;
  return words.Join(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last), Blank());
}

void SplitAtBlanks(UniString text, StringList& words) { SplitIntoWords(text, Blank(), words); }

bool RecognizeDelivery550(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment rural = rest.TakeLongestSuffixWhere(&IsPostBoxPhrase, workspace, parser, 0, 1);
  TextSegment number;
  std::uint32_t pass = kHouseNumberPasses;
  TextSegment(rest).TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, true);
  if (!HasNoCharacters(number)) return false;
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitAtBlanks(rest.GetText(0), words);
  std::uint64_t first = 0, last = 0;
  if (!FindDeliveryServiceWord(words, segment.GetCountryIndex(), first, last) || first == 0) {
    return false;
  }
  segment.AddHint(rural.GetHintMask() | D_DS, rural.GetWeight() + 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// The digits-only words at the end of `lead`, joined without blanks in
// input order; `firstWord` receives the index of the first of them. Empty
// when the last word is not digits only.
UniString TrailingNumber(const UniString& lead, std::uint64_t& firstWord,
                         ZBRL::Allocator* allocator) {
  StringList words(allocator);
  SplitAtBlanks(lead, words);
  UniString number;
  firstWord = words.GetCount();
  std::uint64_t i = words.GetCount();
  while (i > 0) {
    UniString candidate = JoinWords(words, i - 1, i - 1);
    candidate.Append(number);
    if (!IsAllDecimalDigits(candidate)) break;
    number = candidate;
    firstWord = --i;
  }
  return number;
}

bool BuildDelivery550(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  const std::int32_t country = segment.GetCountryIndex();
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitAtBlanks(segment.GetText(0), words);
  std::uint64_t a = 0, b = 0;
  if (FindPostBoxWords(words, country, a, b)) {
    TokenRange rural(segment);
    rural.MatchesText(JoinWords(words, a, b));
    AddStreetPiece(results, rural, 2);
    words.RemoveRange(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
  }
  std::uint64_t first = 0, last = 0;
  if (!FindDeliveryServiceWord(words, country, first, last)) first = last = 0;
  UniString lead = first > 0 ? JoinWords(words, 0, first - 1) : UniString();
  if ((lead.GetClassFlags() & CC_DIGIT) != 0) {
    std::uint64_t j = 0;
    const UniString number = TrailingNumber(lead, j, parser.GetAllocator());
    if (!number.IsEmpty()) {
      DeliveryNumberText(value) = number;
      lead = j > 0 ? JoinWords(words, 0, j - 1) : UniString();
    }
  }
  DeliveryTypeText(value) = lead;
  TokenRange phrase(segment);
  phrase.MatchesText(JoinWords(words, first, words.GetCount()));
  AddDeliveryPiece(results, phrase);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 550) = {
    5, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeDelivery550,
    &BuildDelivery550};

}  // namespace QV
