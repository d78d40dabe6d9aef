/*
 * Takes Canadian civic lines apart from both ends and tests the pieces, for street rules to
 * combine. The cut functions shorten the caller's rest in place, so the order of calls decides
 * what each one sees, and a false result can leave rest already shortened. The plain tests take
 * const segments and do their trial cuts on copies. Once a trailing unit is cut, the give-back
 * functions can move a word from its front to the end of the street name, which relies on the two
 * segments adjoining.
 */
#include "parse/grammars/street/CanadianCivicLines.h"

#include "lexicon/WordClassDictionary.h"
#include "parse/GrammarDriverParts.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {

bool StartsWithOrdinal(const TextSegment& segment, ParseWorkspace* workspace,
                       GeneralParser& parser) {
  TextSegment probe(segment);
  return !probe.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1)
              .HasNoUnits();
}

bool EndsInParticle(const TextSegment& segment, bool numbers) {
  // An empty segment has no last unit, and the count minus one would be no valid index.
  if (segment.HasNoUnits()) return false;
  UniString word(segment.GetUnitToken(segment.GetUnitCount() - 1).text);
  return MatchesStaticWordList(word, numbers);
}

bool HasThUnit(const TextSegment& unit) {
  for (std::uint64_t u = 0; u < unit.GetUnitCount(); ++u) {
    if (unit.GetUnitToken(u).matchText.EqualsAscii("TH")) return true;
  }
  return false;
}

namespace {

// Whether the whole of `unit` is a sub-building phrase.
bool IsWholeUnitPhrase(const TextSegment& unit) {
  TextSegment copy(unit);
  TextSegment again(unit);
  std::uint32_t pass = 1;
  copy.TakeLongestSuffixOf(again, SubBuildingGrammar, pass, false, true);
  // The emptiness test is needed because an empty phrase would compare 0 units with 0 and pass.
  return !unit.HasNoUnits() && again.GetUnitCount() == unit.GetUnitCount();
}

// A word that is both a street type and a unit word ("EXTENSION", "FLAT")
// opening the unit phrase right before a unit word of its own ("JORDANE
// EXTENSION APT 314"): the street's type, given back to a street name that
// ends in no type.
void GiveBackStreetType(TextSegment& rest, TextSegment& unit) {
  // Three units are the least that leave something after the second one. In the example rest is
  // "JORDANE" and unit is "EXTENSION APT 314"; "APT 314" must still read as a whole unit phrase
  // before "EXTENSION" moves over.
  if (rest.HasNoUnits() || unit.GetUnitCount() < 3) return;
  const TextSegment first = TextSegment::ConstructSub(unit, 0, 1);
  const TextSegment second = TextSegment::ConstructSub(unit, 1, 1);
  const TextSegment last = TextSegment::ConstructSub(rest, rest.GetUnitCount() - 1, 1);
  if (first.HasLexiconClass(WORD_STREET_TYPE) == 0 ||
      second.HasLexiconClass(WORD_SUB_BUILDING) == 0 ||
      last.HasLexiconClass(WORD_STREET_TYPE) != 0) {
    return;
  }
  TextSegment tail(unit);
  tail.DropFrontUnits(1);
  if (!IsWholeUnitPhrase(tail)) return;
  unit.DropFrontUnits(1);
  rest.ExtendBackUnits(1);
}

}  // namespace

TextSegment CutTrailingUnit(TextSegment& rest, std::uint32_t passFlags, bool thenPassTwo,
                            bool firstMatch) {
  TextSegment unit(rest);
  std::uint32_t pass = passFlags;
  rest.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, false, firstMatch);
  if (unit.HasNoUnits() && thenPassTwo) {
    // The second try needs a fresh copy of rest, as the failed one left unit empty.
    unit = rest;
    pass = 2;
    rest.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, false, firstMatch);
  }
  GiveBackStreetType(rest, unit);
  return unit;
}

// With rest "RUE DE LA" and unit "GARE BUREAU 5", the result is "RUE DE LA GARE" and "BUREAU 5".
// When the check refuses, unit has already lost its first word while rest is unchanged, so the
// pair no longer covers the line.
bool GiveBackParticleWord(TextSegment& rest, TextSegment& unit, bool verify, bool numbers,
                          bool emptyGoesOn) {
  if (!EndsInParticle(rest, numbers)) return true;
  if (!verify) {
    unit.DropFrontUnits(1);
    rest.ExtendBackUnits(1);
    return true;
  }
  unit.DropFrontUnits(1);
  if (unit.HasNoUnits()) return emptyGoesOn;
  if (!IsWholeUnitPhrase(unit)) return false;
  rest.ExtendBackUnits(1);
  return true;
}

bool CutCivicNumberAndKeyword(TextSegment& rest, ParseWorkspace* workspace,
                              GeneralParser& parser) {
  if (StartsWithOrdinal(rest, workspace, parser)) return false;
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  // The number is cut on the left of the test so that the emptiness check sees what the cut
  // leaves.
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  return !rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
              .HasNoUnits();
}

TextSegment CutTrailingDirectional(TextSegment& rest, ParseWorkspace* workspace,
                                   GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser,
                                     kStreetAnyUnits, 1);
}

bool CutsTrailingDirectional(TextSegment& rest, ParseWorkspace* workspace,
                             GeneralParser& parser) {
  if (CutTrailingDirectional(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) {
    return false;
  }
  // Reads what follows the last word left: in "MAIN-W" that is exactly "-" and refuses, while a
  // hyphen with blanks around it does not equal "-" and passes.
  return !rest.GetLastUnitToken().trailingSeparators.EqualsAscii("-");
}

bool CivicNameAllowed(const TextSegment& name, ParseWorkspace* workspace,
                      GeneralParser& parser) {
  if (name.HasNoUnits()) return false;
  if (TextSegment(name).MatchSubGrammar4(1, true)) return false;
  const TextSegment last = TextSegment::ConstructSub(name, name.GetUnitCount() - 1, 1);
  if (IsPostBoxToken(last, workspace, &parser)) return false;
  if (name.GetLastUnitToken().digitsOnly != 0) return false;
  // CutTrailingUnit shortens its argument, so it gets a copy; a unit found there in pass 1 refuses
  // the name.
  TextSegment copy(name);
  if (!CutTrailingUnit(copy, 1, false).HasNoUnits()) return false;
  return !EndsInParticle(name);
}

bool LeadingAndTrailingTypesAgree(const TextSegment& leading, const TextSegment& trailing) {
  if (trailing.HasNoUnits()) return true;
  return leading.HasLexiconClass(WORD_STREET_TYPE) == 0 &&
         trailing.HasLexiconClass(WORD_STREET_TYPE) != 0;
}

bool HasDeliveryServiceWord(const TextSegment& segment) {
  for (std::uint64_t u = 0; u < segment.GetUnitCount(); ++u) {
    std::uint32_t kind = 0;
    if (ParseDeliveryServiceWords(segment.GetUnitMatchText(u), segment.GetCountryIndex(), kind)) {
      return true;
    }
  }
  return false;
}

void AddCivicUnit(GrammarResultSet* results, const TokenRange& part, std::int32_t attribute) {
  SubBuildingToken* unit = AddPart(results, &GrammarResultSet::SubBuildingList, part);
  if (unit != nullptr) unit->Attribute = attribute;
}

}  // namespace QV
