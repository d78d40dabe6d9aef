// Locality rule 9: a Turkish locality followed by the name of Turkey
// ("KADIKOY TURKIYE"); the country's words become a country child.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/WordListSplitSearch.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"
#include "text/StringList.h"

namespace QV {
namespace {

constexpr std::uint32_t kNoLevel = 0x80000000u;

UniString Separators() { return UniString::ConstructFromUnitsCounted(u"/-,", 3); }

// The words of the segment's text, split at blanks and "/-,".
void SplitWords(UniString text, StringList& words) { SplitIntoWords(text, Separators(), words); }

// The leading words that locality rule 1 takes, and the count of the
// country's own name words that follow them; false without a locality.
bool ReadLocalityAndCountry(const StringList& words, GeneralParser& parser, std::uint64_t& locality,
                            std::uint64_t& country) {
  locality = country = 0;
  if (!FindLocalityPrefix(words, parser, locality, 1) || locality == 0) return false;
  StringList rest(words.GetAllocator());
  std::uint32_t i = 0;
  for (const StringList::Node* n = words.GetHead(); n != nullptr; n = n->next, ++i) {
    if (i >= locality) rest.AppendUnique(n->text, false);
  }
  std::int32_t n = 0;
  if (rest.GetCount() > 0 && IsOwnCountryNamePrefix(rest, parser.GetCountryIndex(), n)) {
    country = static_cast<std::uint64_t>(n);
  }
  return true;
}

// Words first..last as they stand in `text`, searched from `from`: from
// where the first word starts to where the last one ends, separators
// included; `end` receives the offset after it. Joined with blanks when
// the words are not found in order.
UniString RejoinWordsAsInText(const StringList& words, std::uint32_t first, std::uint32_t last,
                              const UniString& text, std::int32_t from, std::int32_t& end) {
  const UniString* firstWord = nullptr;
  const UniString* lastWord = nullptr;
  UniString joined;
  std::uint32_t i = 0;
  for (const StringList::Node* n = words.GetHead(); n != nullptr && i <= last; n = n->next, ++i) {
    if (i < first) continue;
    if (i == first) firstWord = &n->text;
    lastWord = &n->text;
    if (!joined.IsEmpty()) joined.AppendAscii(" ");
    joined.Append(n->text);
  }
  end = from;
  if (firstWord == nullptr) return joined;
  const std::int32_t start = text.Find(*firstWord, from);
  if (start < 0) return joined;
  const std::int32_t lastStart =
      lastWord == firstWord
          ? start
          : text.Find(*lastWord, start + static_cast<std::int32_t>(firstWord->GetUnitLength()));
  if (lastStart < 0) return joined;
  end = lastStart + static_cast<std::int32_t>(lastWord->GetUnitLength());
  return UniString::ConstructSubstring(text, start, end - start);
}

bool RecognizeLocality9(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t) {
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitWords(MatchTextWithStop(segment), words);
  std::uint64_t locality = 0, country = 0;
  if (!ReadLocalityAndCountry(words, parser, locality, country)) return false;
  if (locality >= words.GetCount()) return false;
  if (locality + country != words.GetCount()) return false;
  // The weight becomes 2; the score is left as it stands.
  segment.AddHint(C_LO1 | C_ISO | C_CO, 2 - segment.GetWeight());
  return true;
}

bool BuildLocality9(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  const UniString text = segment.CopyMatchText();
  StringListLease wordsLease(parser.GetAllocator());
  StringList& words = *wordsLease;
  SplitWords(text, words);
  std::uint64_t k = 0, country = 0;
  ReadLocalityAndCountry(words, parser, k, country);
  locality.Level = 0x1;
  if (k == 0) return true;
  const auto last = static_cast<std::uint32_t>(k - 1);
  std::int32_t end = 0;
  locality.Text1() = RejoinWordsAsInText(words, 0, last, text, 0, end);
  if (country == 0) return true;
  const UniString name = RejoinWordsAsInText(
      words, last + 1, static_cast<std::uint32_t>(k + country - 1), text, end, end);
  TokenRange part(segment);
  part.MatchesText(name);
  AddChildValue(results, &GrammarResultSet::CountryList, part, kNoLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 9) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality9,
    &BuildLocality9};

}  // namespace QV
