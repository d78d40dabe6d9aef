// Locality-line rule 22 (AND): a line read as words: postal code, dependent
// locality, locality, province and an optional own country. The rule sets
// no score, and the locality levels it found stay marked on the segment
// when a later step fails.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/WordListSplitSearch.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// The postal code that starts the line's words, with at least one word
// after it.
bool TakeLeadingCode(const TextSegment& segment, GeneralParser& parser, std::uint32_t passValue,
                     StringList& words) {
  SplitRecognizeWords(segment, words);
  // A single word cannot hold both a code and something after it, so the search is skipped.
  if (words.GetCount() < 2) return false;
  std::uint64_t count = 0;
  std::int32_t score = 0;
  if (!FindPostalCodePrefix(words, parser, count, score, passValue)) return false;
  RemoveWords(words, 1, count);
  // The count test above is not enough, because a code may span several words: two words that both
  // belong to the code end here with an empty list.
  return words.GetCount() != 0;
}

// Works on a word list and never cuts the segment, which only receives hints. Each find reports
// its length in count, and those words are removed before the next find, which looks at the front
// again.
bool RecognizeLine22(TextSegment& segment, ParseWorkspace*, GeneralParser& parser, GrammarRunState&,
                     std::uint32_t passValue) {
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  if (!TakeLeadingCode(segment, parser, passValue, words)) return false;
  const bool standard = UsesStandardRuleTables(parser);
  std::uint64_t count = 0;
  // The locality levels mark the segment as soon as they are found.
  if (!FindLocalityPrefix(words, parser, count, 2, standard)) return false;
  // Weight 0 marks the level without weighing the line; the weight comes with the final hints.
  segment.AddHint(C_LO2, 0);
  RemoveWords(words, 1, count);
  if (words.GetCount() == 0) return false;
  if (!FindLocalityPrefix(words, parser, count, 1, standard)) return false;
  segment.AddHint(C_LO1, 0);
  RemoveWords(words, 1, count);
  if (words.GetCount() == 0) return false;
  if (!FindProvincePrefix(words, parser, count, 1, passValue, standard)) return false;
  RemoveWords(words, 1, count);
  const ElementHintMask line = C_PC | C_PV2 | C_LO1 | C_LO2;
  if (words.GetCount() == 0) {
    SetLineHints(segment, line, 4);
    return true;
  }
  count = CountOwnCountryWords(words, parser.GetCountryIndex());
  // The country must cover the whole remainder: two country words out of three left refuse the
  // line.
  if (count == 0 || count != words.GetCount()) return false;
  SetLineHints(segment, line | C_CO | C_ISO, 5);
  return true;
}

// More lenient than the recognizer: a piece that is not found takes no words, and the reading goes
// on with the next one. It gets no pass value, so the code and province searches use both passes.
bool BuildLine22(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  const UniString source = line.CopyMatchText();
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitLineWordsAt(source, kBuildWordSeparators, words);
  const bool standard = UsesStandardRuleTables(parser);
  std::uint64_t count = 0;
  std::int32_t score = 0;
  // Captures count by reference. The search in the argument runs before this body, so the count
  // used is the new one; after a failed search it is set to 0, so an old count cannot take words.
  auto take = [&](bool found, LineSlot slot) {
    if (!found) count = 0;
    SetLineSlotByText(v, slot, line, TakeJoinedWords(words, count, source, kBuildWordSeparators));
  };
  take(FindPostalCodePrefix(words, parser, count, score, kLineBothPasses), kLinePostalCode);
  take(FindLocalityPrefix(words, parser, count, 2, standard), kLineLocality2);
  if (words.GetCount() != 0) {
    take(FindLocalityPrefix(words, parser, count, 1, standard), kLineLocality1);
    v.Trailing[kLocalityLevelsWord] = 1;
  }
  if (words.GetCount() != 0) {
    take(FindProvincePrefix(words, parser, count, 1, kLineBothPasses, standard), kLineProvince1);
    v.Trailing[kProvinceLevelsWord] = 1;
  }
  if (words.GetCount() != 0) {
    count = CountOwnCountryWords(words, parser.GetCountryIndex());
    if (count > 0) {
      // Join takes the first and last index from 0, while RemoveWords starts at 1: for two words,
      // Join gets 0 and 1, RemoveWords 1 and 2.
      UniString country = words.Join(0, static_cast<std::uint32_t>(count - 1),
                                     UniString::ConstructFromUnitsCounted(u" ", 1));
      RemoveWords(words, 1, count);
      SetLineSlotByText(v, kLineCountry, line, country);
    }
  }
  count = words.GetCount();
  // Passing true keeps the count just set, so the remaining words go to the residue slot together.
  if (count != 0) take(true, kLineResidue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 22) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine22, &BuildLine22};

}  // namespace QV
