// Locality-line rule 3 (FRA): a line read as words: postal code, locality,
// the lexicon's delivery marker word with its office number, and an
// optional own country ("75008 PARIS CEDEX 08"). Without the marker word a
// country is refused; the build keeps the marker and its number inside the
// locality.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/WordListSplitSearch.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/CharClass.h"

namespace QV {
namespace {

constexpr char16_t kRecognizeSeparators[] = u"/-,";
constexpr char16_t kBuildSeparators[] = u"/-(),";
constexpr std::uint32_t kMostNumberChars = 3;

bool RecognizeLine3(TextSegment& segment, ParseWorkspace*, GeneralParser& parser, GrammarRunState&,
                    std::uint32_t passValue) {
  StringList words(parser.GetAllocator());
  SplitLineWordsAt(segment.CopyMatchTextWithTail(UniString::ConstructFromUnitsCounted(u".", 1)),
                   kRecognizeSeparators, words);
  std::uint64_t count = 0;
  std::int32_t score = 0;
  if (!FindPostalCodePrefix(words, parser, count, score, passValue)) return false;
  RemoveWords(words, 1, count);
  if (words.GetCount() == 0) return false;
  if (!FindLocalityPrefix(words, parser, count, 1, UsesStandardRuleTables(parser))) return false;
  RemoveWords(words, 1, count);
  if (words.GetCount() == 0) return false;
  const auto pass = static_cast<std::int32_t>(passValue);
  const bool marker = MatchClass20000Head(words, parser.GetCountryIndex(), count);
  if (marker) {
    RemoveWords(words, 1, count);
    if (words.GetCount() == 0) {
      SetLineHints(segment, C_PC | C_LO1, 2);
      segment.SetScore(pass, 100, 60);
      return true;
    }
  }
  count = CountOwnCountryWords(words, parser.GetCountryIndex());
  if (count > 0) RemoveWords(words, 1, count);
  if (words.GetCount() != 0 || !marker) return false;
  SetLineHints(segment, C_PC | C_LO1 | C_CO | C_ISO, 3);
  segment.SetScore(pass, 100, 60);
  return true;
}

// The first word holds no letter and has at most three characters.
bool IsShortNumberWord(const StringList& words) {
  const StringList::Node* head = words.GetHead();
  if (head == nullptr) return false;
  return (head->text.GetClassFlags() & (CC_UPPER | CC_LOWER)) == 0 &&
         head->text.GetCharLength() <= kMostNumberChars;
}

bool BuildLine3(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  const UniString source = line.CopyMatchText();
  StringList words(parser.GetAllocator());
  SplitLineWordsAt(source, kBuildSeparators, words);
  std::uint64_t count = 0;
  std::int32_t score = 0;
  if (FindPostalCodePrefix(words, parser, count, score, kLineBothPasses)) {
    SetLineSlotByText(v, kLinePostalCode, line,
                      TakeJoinedWords(words, count, source, kBuildSeparators));
  }
  UniString locality(parser.GetAllocator());
  if (FindLocalityPrefix(words, parser, count, 1, UsesStandardRuleTables(parser))) {
    locality = TakeJoinedWords(words, count, source, kBuildSeparators);
  }
  std::uint64_t markerCount = 0;
  const UniString blank = UniString::ConstructFromUnitsCounted(u" ", 1);
  if (MatchClass20000Head(words, parser.GetCountryIndex(), markerCount)) {
    locality.Append(blank);
    locality.Append(words.GetHead()->text);
    RemoveWords(words, 1, 1);
  }
  if (IsShortNumberWord(words)) {
    locality.Append(blank);
    locality.Append(words.GetHead()->text);
    RemoveWords(words, 1, 1);
  }
  locality.TrimIfSpaced();
  SetLineSlotByText(v, kLineLocality1, line, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  if (words.GetCount() != 0) {
    count = CountOwnCountryWords(words, parser.GetCountryIndex());
    if (count > 0) {
      SetLineSlotByText(v, kLineCountry, line,
                        TakeJoinedWords(words, count, source, kBuildSeparators));
    }
    if (words.GetCount() != 0) {
      SetLineSlotByText(v, kLineResidue, line,
                        TakeJoinedWords(words, words.GetCount(), source, kBuildSeparators));
    }
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 3) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine3, &BuildLine3};

}  // namespace QV
