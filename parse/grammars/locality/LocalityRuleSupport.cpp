/*
 * Supplies the tests, marks and build steps from which the numbered locality rules are put
 * together. A recognizer splits a segment with the nested grammars or looks its text up in the
 * keyword tables and, on success, records hints, a weight and a score in the segment. The matching
 * build later splits the segment again, writes name and level into the value, and hands what is
 * left to the result set as children. Nothing is kept here between the two steps, so a recognizer
 * and its build must cut the segment in the same way; a change to one split has to be made in the
 * other.
 */
#include "parse/grammars/locality/LocalityRuleSupport.h"

#include "lexicon/WordClassDictionary.h"
#include "lexicon/DictionaryEntryStore.h"
#include "parse/grammars/KnownNameTests.h"
#include "parse/grammars/DistrictNameTests.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/KeywordTableKeys.h"
#include <string>
#include "lexicon/KeywordTables.h"
#include "parse/GeneralParser.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Shared by the word test and the token test below, so that both agree on what counts as a
// qualifier.
constexpr std::uint32_t kQualifierValue = 0x100;

// Runs the postal-code grammar at one end of a copy of the segment.
bool TakesPostalCode(const TextSegment& segment, bool prefix) {
  // A successful take removes units from the segment it runs on, so the trial uses a copy and the
  // caller's segment stays whole.
  TextSegment rest(segment);
  TextSegment part;
  std::uint32_t pass = 1;
  if (prefix) {
    rest.TakeLongestPrefixOf(part, PostalCodeGrammar, pass, false, true);
  } else {
    rest.TakeLongestSuffixOf(part, PostalCodeGrammar, pass, false, true);
  }
  return !HasNoCharacters(part);
}

}  // namespace

void MarkLocality(TextSegment& segment, ElementHintMask hints, std::uint32_t passValue) {
  // The second argument is added to the weight, so the difference brings it to exactly 1: a
  // segment of weight 3 gets -2, one of weight 0 gets 1. Running this twice still gives 1, whereas
  // MarkLocalityWeighted grows by 2 with each call.
  segment.AddHint(hints, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

void MarkLocalityWeighted(TextSegment& segment, ElementHintMask hints, std::uint32_t passValue) {
  segment.AddHint(hints, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

bool HasPostalCodeAtAnEnd(const TextSegment& segment, bool prefixOnly) {
  // The prefix trial goes first, and the suffix grammar runs only when that fails and the caller
  // wants both ends.
  if (TakesPostalCode(segment, true)) return true;
  return !prefixOnly && TakesPostalCode(segment, false);
}

bool HasPostalCodeSuffix(const TextSegment& segment) { return TakesPostalCode(segment, false); }

UniString MatchTextWithStop(const TextSegment& segment) {
  UniString stop;
  stop.AppendAscii(".");
  return segment.CopyMatchTextWithTail(stop);
}

bool IsKnownLocalityName(const UniString& text, std::int32_t country) {
  UniString copy(text);
  // The result of this call is used as the yes or no answer of the name test. It works on the
  // copy, so whatever it does to its argument stays away from the caller's text.
  return SplitOnPunctuation(copy, country);
}

bool IsKnownDependentLocalityName(const UniString& text, std::int32_t country) {
  UniString copy(text);
  return SplitOnPunctuationSecondary(copy, country);
}

bool IsKnownLevel3Name(const UniString& text, std::int32_t country) {
  UniString copy(text);
  return NormalizeDistrictPrefix(copy, country);
}

bool IsLocalityQualifierWord(const UniString& word, std::int32_t country) {
  if (word.IsEmpty()) return false;
  UniString copy(word);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(copy, country, true, entry);
  // An entry of 0 means the word was not found. It and the class flag are tested before the value
  // is read, so no value is asked for a word that lacks the class.
  return entry != 0 && (flags & WORD_LOCALITY_TYPE) != 0 &&
         (GetDictionaryEntryValue(static_cast<std::int32_t>(entry), WORD_LOCALITY_TYPE) &
          kQualifierValue) != 0;
}

bool IsLocalityQualifierToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return HasSegmentClass(s, WORD_LOCALITY_TYPE, kQualifierValue, false);
}

bool IsLocalityTypeWord(const UniString& word, std::int32_t country) {
  return IsLexiconClass20000Flag200000Word(word, country);
}

std::uint32_t LevelOfLocalityHint(ElementHintMask hint) {
  // Matches a single hint exactly, so a mask of several hints has to go through LevelFromHintMask,
  // which picks one of them first.
  switch (hint) {
    case C_LO1: return 0x1;
    case C_LO2: return 0x2;
    case C_LO3: return 0x4;
    case C_LO4: return 0x8;
    case C_LO5: return 0x10;
    case C_LO6: return 0x20;
    default: return 0;
  }
}

std::uint32_t LevelFromHintMask(ElementHintMask mask, const ElementHintMask (&order)[6],
                                std::uint32_t defaultLevel) {
  if (mask == 0) return defaultLevel;
  // The order decides when several hints are set: for C_LO1 | C_LO2, kLocalityFirstOrder gives 0x1
  // and kDependentFirstOrder gives 0x2. A mask that holds other hints only gives 0, not the
  // default level.
  for (ElementHintMask hint : order) {
    if ((mask & hint) != 0) return LevelOfLocalityHint(hint);
  }
  return 0;
}

LocalityToken* AddLocalityChild(GrammarResultSet* results, const TokenRange& part,
                                ElementHintMask hint, std::uint32_t level) {
  if (results == nullptr) return nullptr;
  LocalityToken* child = results->AddValue(results->LocalityList, part);
  if (child == nullptr) return nullptr;
  // A hint mask that the child already carries is kept, and `hint` only fills an empty one. The
  // level below is overwritten in either case, so the two need not correspond.
  if (child->GetHintMask() == 0) child->SetRule(0, 0, hint);
  child->Level = level;
  child->Attribute = 0;
  child->ExtraAttribute = 0;
  return child;
}

ResidueToken* AddResidueChild(GrammarResultSet* results, const TokenRange& part) {
  if (results == nullptr) return nullptr;
  return results->AddValue(results->ResidueList, part);
}

void AssignLocalityName(LocalityValue& value, const TokenRange& range) {
  value.Text1() = range.GetText(0);
}

void BuildLocalityFromHints(const TextSegment& segment, LocalityValue& value,
                            const ElementHintMask (&order)[6], std::uint32_t defaultLevel) {
  AssignLocalityName(value, segment);
  // The mask is read from the value, not from the segment, so it must be recorded there before the
  // build runs. ORing keeps level bits that are already set.
  value.Level |= LevelFromHintMask(value.GetHintMask(), order, defaultLevel);
}

bool BuildTwoLocalities(TextSegment& segment, LocalityValue& value, GrammarResultSet* results,
                        std::uint32_t firstLevel, ElementHintMask secondHint,
                        std::uint32_t secondLevel) {
  TextSegment rest(segment);
  TextSegment first;
  std::uint32_t pass = 1;
  // Takes the prefix with the same arguments as TakeLocalityPrefix, so the split is the one that a
  // recognizer using that helper accepted. Afterwards `rest` holds only the units behind the first
  // locality.
  rest.TakeLongestPrefixOf(first, LocalityGrammar, pass, false, true);
  value.Level = firstLevel;
  AssignLocalityName(value, first);
  if (!HasNoCharacters(rest)) AddLocalityChild(results, rest, secondHint, secondLevel);
  return true;
}

bool PassesOriginTest(const TextSegment& segment, const GeneralParser& parser) {
  constexpr std::uint32_t kHighestLineOrigin = 4;
  if (parser.GetParserVariant() != 0) return true;
  return segment.GetFirstToken().originFlags > kHighestLineOrigin;
}

std::uint64_t LongestLeadingLocality(const TextSegment& segment, std::int32_t country) {
  std::uint64_t found = 0;
  // The search does not stop at the first miss, because a longer name can be known where a shorter
  // one is not: if lengths 1 and 3 are known but 2 is not, the result is 3. The cost is one name
  // test for each unit.
  for (std::uint64_t n = 1; n <= segment.GetUnitCount(); ++n) {
    const TextSegment head = TextSegment::ConstructSub(segment, 0, n);
    if (IsKnownLocalityName(head.GetText(0), country)) found = n;
  }
  return found;
}

bool IsFollowedByComma(const TextSegment& part) {
  // Trimming changes the text, so it is done on a copy of the token's separators. A comma followed
  // by a blank passes, while a comma together with another mark does not.
  UniString separator = part.GetLastUnitToken().trailingSeparators;
  separator.TrimIfSpaced();
  return separator.EqualsAscii(",");
}

bool PassesInputPartTest(const TextSegment& segment, const GeneralParser& parser, bool exactPart) {
  constexpr std::uint64_t kSeparateLocalityPart = 5;
  if (parser.GetParserVariant() != 0) return true;
  const std::uint64_t part = segment.GetFirstToken().originReference;
  return exactPart ? part == kSeparateLocalityPart : part >= kSeparateLocalityPart;
}

// Takes units off the caller's own segment and leaves it shortened, also when it fails after the
// name was found. A caller that still needs the full segment must pass a copy.
bool ReadsAsLocalityQualifierNumber(TextSegment& segment, SegmentPredicate isNumber,
                                    ShortPart shortPart, ParseWorkspace* workspace,
                                    GeneralParser& parser) {
  const std::uint64_t name = LongestLeadingLocality(segment, parser.GetCountryIndex());
  if (name == 0) return false;
  segment.DropFrontUnits(name);
  const TextSegment qualifier = segment.TakeLongestPrefixWhere(
      IsLocalityQualifierToken, workspace, parser, kLocalityAnyUnits, 1);
  if (HasNoCharacters(qualifier)) return false;
  const TextSegment number =
      segment.TakeLongestSuffixWhere(isNumber, workspace, parser, kLocalityAnyUnits, 1);
  // The comma and length limits apply only when a number was found. With kQualifier, a qualifier
  // of four characters is refused before a number but accepted without one.
  if (!HasNoCharacters(number)) {
    if (IsFollowedByComma(qualifier)) return false;
    const TextSegment& limited = shortPart == ShortPart::kNumber ? number : qualifier;
    if (limited.GetText(0).GetCharLength() > 3) return false;
  }
  // The qualifier was taken from the front and the number from the back, so any word between them
  // is still here and refuses the segment.
  return HasNoCharacters(segment);
}

void BuildLocalityAndQualifier(const TextSegment& segment, LocalityValue& value,
                               std::int32_t country) {
  // Repeats the search of ReadsAsLocalityQualifierNumber, so name and qualifier are divided at the
  // same unit as in the recognition.
  const std::uint64_t name = LongestLeadingLocality(segment, country);
  value.Text1() = TextSegment::ConstructSub(segment, 0, name).GetText(0);
  value.Text2() = TextSegment::ConstructTail(segment, name).GetText(0);
  value.Level = 1;
}

bool IsShortLetterWord(const UniString& word) {
  if (word.GetCharLength() > 3) return false;
  bool letter = false;
  for (std::uint32_t i = 0; i < word.GetUnitLength(); ++i) {
    const char16_t c = word.GetUnits()[i];
    if (c >= u'0' && c <= u'9') return false;
    // Code units above 0xBF count as letters, which covers accented Latin and other scripts
    // without a table. Other marks are passed over: "A-B" is accepted, "A1" is refused for its
    // digit, and an empty word is refused because no letter was seen.
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c > 0xBF) letter = true;
  }
  return letter;
}

bool IsKnownNameKey(UniString text, std::int32_t country, bool keepUnfiltered) {
  // Only a text of several words can lose its first one, so a name that consists of a type word
  // alone is still looked up.
  if (text.FindChar(' ', 0) >= 0) {
    UniString rest(text);
    const UniString first = UniString::TakeHeadAt(' ', rest);
    if (IsLocalityTypeWord(first, country)) text = rest;
  }
  // The code is joined on before the folding, so that name and code are folded together. Leaving
  // aside what the two passes change, "SAN JUAN" in Mexico becomes "SAN JUANMEX", and "SANJUANMEX"
  // once the blanks are removed.
  text.AppendAscii(std::string(CountryAlpha3Code(country)).c_str());
  text.ApplyConversionPass(0, 0);
  text.ToUpper();
  // Saved after conversion and upper-casing, so the fallback key differs from the normal one only
  // by the filter.
  const UniString unfiltered(text);
  text.ApplyFilterPass(0);
  if (IsBlankText(text)) {
    if (!keepUnfiltered) return false;
    text = unfiltered;
  }
  UniString blank;
  blank.AppendAscii(" ");
  text.RemoveAll(blank);
  return !text.IsEmpty() && LookupKeywordTable(text, 4, false) != 0;
}

void AddLocalityHint(TextSegment& segment, ElementHintMask hints, std::int32_t weight,
                     std::uint32_t passValue) {
  segment.AddHint(hints, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

TextSegment TakeLocalityPrefix(TextSegment& rest) {
  // Stays empty when no rule accepts a prefix, and `rest` is then the full segment. Callers test
  // the returned part with HasNoCharacters.
  TextSegment part;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(part, LocalityGrammar, pass, false, true);
  return part;
}

TextSegment TakeLocalitySuffix(TextSegment& rest) {
  TextSegment part;
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(part, LocalityGrammar, pass, false, true);
  return part;
}

namespace {

// Takes the join after the first locality off the front of `rest`.
bool TakeJoin(TextSegment& rest, const TextSegment& first, LocalityJoin join) {
  switch (join) {
    case LocalityJoin::kAdjacent: return true;
    // The slash is no unit of its own but stands in the separators after the first locality's last
    // unit, so nothing is dropped from `rest`.
    case LocalityJoin::kSlash: {
      if (rest.HasNoUnits()) return false;
      UniString separator = first.GetLastUnitToken().trailingSeparators;
      separator.TrimIfSpaced();
      return separator.EqualsAscii("/");
    }
    case LocalityJoin::kVia:
      // At least two units are needed, "VIA" and one more for the second locality.
      if (rest.GetUnitCount() <= 1 || !rest.GetUnitToken(0).matchText.EqualsAscii("VIA")) {
        return false;
      }
      rest.DropFrontUnits(1);
      return true;
  }
  return false;
}

}  // namespace

bool ReadsAsJoinedLocalities(const TextSegment& segment, LocalityJoin join, bool dependentSecond) {
  TextSegment rest(segment);
  // Only the longest prefix is tried. If the join or the second locality does not fit behind it,
  // the segment is refused without a retry on a shorter prefix.
  const TextSegment first = TakeLocalityPrefix(rest);
  if (HasNoCharacters(first) || !first.HasSpanFlag10()) return false;
  if (!TakeJoin(rest, first, join)) return false;
  const TextSegment second = TakeLocalitySuffix(rest);
  // The suffix must use up all that the join left, so a word between the two localities refuses
  // the segment.
  if (!HasNoCharacters(rest) || HasNoCharacters(second)) return false;
  return dependentSecond ? second.HasSpanFlag20() : second.HasSpanFlag10();
}

bool BuildLocalitiesJoinedByVia(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&) {
  auto& value = static_cast<LocalityValue&>(token);
  TextSegment rest(segment);
  const TextSegment first = TakeLocalityPrefix(rest);
  value.Level = 0x1;
  // The unit after the first locality is taken as the joining word without being compared with
  // "VIA"; the recognizer has to have checked it. For "A VIA B" the value is A, the residue VIA
  // and the child B.
  if (!rest.HasNoUnits()) {
    AddResidueChild(results, TextSegment::ConstructSub(rest, 0, 1));
    rest.DropFrontUnits(1);
  }
  AssignLocalityName(value, first);
  if (!HasNoCharacters(rest)) AddLocalityChild(results, rest, C_LO2, 0x2);
  return true;
}

StreetToken* AddStreetChild(GrammarResultSet* results, const TokenRange& part) {
  if (results == nullptr) return nullptr;
  // Read before the street is added, when the count equals the zero-based position of the new
  // entry: with two streets in the list, the third gets Link 2.
  const std::uint64_t position = results->StreetList.Count();
  StreetToken* street = results->AddValue(results->StreetList, part);
  if (street == nullptr) return nullptr;
  street->Link = static_cast<std::int32_t>(position);
  street->Level = 0;
  street->Attribute = 0;
  street->ExtraAttribute = 0;
  return street;
}

bool RecognizeLocalityNameAlone(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                                GrammarRunState&, std::uint32_t passValue) {
  // The name test reads the keyword tables alone; it goes first so that a
  // segment no table knows never pays for the postal-code trials.
  if (!IsKnownLocalityName(MatchTextWithStop(segment), parser.GetCountryIndex())) return false;
  if (HasPostalCodeAtAnEnd(segment, true)) return false;
  const std::uint64_t units = segment.GetUnitCount();
  // Written as i + 1 < units because the count is unsigned, and units - 1 would wrap for an empty
  // segment. With three units only the separators after the first two are tested.
  for (std::uint64_t i = 0; i + 1 < units; ++i) {
    UniString separator = segment.GetUnitToken(i).trailingSeparators;
    separator.TrimIfSpaced();
    if (separator.EqualsAscii("/")) return false;
  }
  if (HasPostalCodeSuffix(segment)) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

bool BuildLocalityNameOnly(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  AssignLocalityName(static_cast<LocalityValue&>(value), segment);
  return true;
}

bool IsThaiSegment(const TextSegment& segment, const GeneralParser& parser) {
  // The country is tested first, so the text is scanned only in a Thai parse. Rule 8 refuses what
  // this accepts and rule 800 requires it, which keeps the two rules apart.
  return parser.GetCountryIndex() == Country::kTHA &&
         RangeTextHasClass4000(segment, nullptr, nullptr);
}

bool IsThaiKeywordSegment(const TextSegment& segment, const GeneralParser& parser,
                          std::int32_t type) {
  return IsThaiSegment(segment, parser) && IsThaiKeywordTable4Or5Range(segment, type);
}

bool IsPlainPart(const TokenRange& part) { return !part.FindAnyLexiconClass(false); }

}  // namespace QV
