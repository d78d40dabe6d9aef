// Delivery-service rule 13 (TWN): a delivery phrase anywhere in the range,
// with words in front of it kept as leading text and a number, a box word or
// nothing at all after it.
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/deliveryservice/DeliveryServiceRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLeadingTextLevel = 0x40;
constexpr std::uint64_t kLongestPhrase = 4;

enum class After { kNone, kNumber, kBoxWord, kWholePiece };

struct PhraseSplit {
  TokenRange before, phrase, after;
  After kind = After::kNone;
};

bool HasBoxWord(const TokenRange& after) {
  for (std::uint64_t i = 0; i < after.GetCount(); ++i) {
    const UniString& text = after.GetToken(i).matchText;
    if (text.FindAscii("BOX", 0) >= 0 || text.FindAscii("NO", 0) >= 0) return true;
  }
  return false;
}

// The first start, and at it the longest span of at most four tokens, that
// is a delivery-service word; then what follows decides.
PhraseSplit FindPhrase(const TokenRange& range) {
  PhraseSplit split;
  const std::uint64_t n = range.GetCount();
  for (std::uint64_t j = 0; j < n; ++j) {
    for (std::uint64_t length = kLongestPhrase; length >= 1; --length) {
      if (j + length > n) continue;
      if ((range.GetWordInfoAt(j, length).classBits & WORD_POST_BOX) == 0) continue;
      split.before = TokenRange::ConstructSub(range, 0, j);
      split.phrase = TokenRange::ConstructSub(range, j, length);
      split.after = TokenRange::ConstructTail(range, j + length);
      const UniString& digits = split.after.GetMatchText();
      if (!digits.IsEmpty() && IsAllDecimalDigits(digits)) {
        split.kind = After::kNumber;
      } else if (HasBoxWord(split.after)) {
        split.kind = After::kBoxWord;
      } else if (split.after.IsEmpty() && split.phrase.CoversWholeOrigin()) {
        split.kind = After::kWholePiece;
      }
      return split;
    }
  }
  return split;
}

bool RecognizeDelivery13(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  if (FindPhrase(segment).kind == After::kNone) return false;
  segment.AddHint(D_DS, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildDelivery13(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  DeliveryServiceValue& value = AsDelivery(token);
  const PhraseSplit split = FindPhrase(segment);
  if (split.kind == After::kNone) return false;
  DeliveryLeadingText(value) = split.before.GetText(0);
  DeliveryTypeText(value) = split.phrase.GetText(0);
  if (split.kind != After::kWholePiece) DeliveryNumberText(value) = split.after.GetText(0);
  value.Level |= kLeadingTextLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(DeliveryServiceGrammar, 13) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeDelivery13, &BuildDelivery13};

}  // namespace QV
