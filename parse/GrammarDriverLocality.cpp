// The locality grammar's level pre-pass, start and default build.
#include <string_view>

#include "lexicon/CountryWordRecords.h"
#include "parse/GrammarDriverParts.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/GrammarDrivers.h"
#include "parse/ParseWorkspace.h"
#include "parse/RuleApplicability.h"
#include "parse/grammars/RangePredicates.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryRecognition.h"

namespace QV {

namespace {

constexpr std::uint32_t kDeliveryLineOrigin = 4;

// 0, 1, 2 for the level families of ids 1, 2, 3 (and their 400s, 500s and
// 600s); -1 for any other id.
int LevelFamilyOf(std::int32_t id) {
  switch (id) {
    case 1: case 401: case 501: case 601: return 0;
    case 2: case 402: case 502: case 602: return 1;
    case 3: case 403: case 503: case 603: return 2;
    default: return -1;
  }
}

// The hint bit of a level word (1, 2, 4, 8, 16, 32); 0 for any other.
ElementHintMask LocalityBitOfLevel(std::uint32_t level) {
  // The level must be exactly one bit: 4 gives the mask at index 2, while 3, being two bits, gives
  // 0.
  for (int i = 0; i < 6; ++i) {
    if (level == (1u << i)) return kLocalityLevelMasks[i];
  }
  return 0;
}

bool IsListed(const std::int32_t* list, std::int32_t id) {
  // A zero ends the list early, so id 0 is never reported as listed.
  for (std::int32_t i = 0; i < kRuleIdListPlaces && list[i] != 0; ++i) {
    if (list[i] == id) return true;
  }
  return false;
}

bool Equals(const UniString& text, std::u16string_view word) {
  return std::u16string_view(text.GetUnits(), text.GetUnitLength()) == word;
}

// Strips the longest prefix, else suffix, of grammar g; the part (no units
// when none).
TextSegment Strip(TextSegment& s, std::int32_t g, bool suffixOnly = false) {
  // At most one part leaves s per call. The suffix is tried only while part is still empty, which
  // is also the case from the start when suffixOnly is set.
  TextSegment part;
  std::uint32_t pass = 1;
  if (!suffixOnly) s.TakeLongestPrefixOf(part, g, pass, false, true);
  if (part.HasNoUnits()) s.TakeLongestSuffixOf(part, g, pass, false, true);
  return part;
}

}  // namespace

// The three ids are consecutive from a country base: Canada gives 501, 502 and 503. A parser
// variant other than 0 gets 1, 2 and 3 for every country.
void GetLocalityLevelRuleIds(const GeneralParser& parser, std::int32_t (&ids)[3]) {
  std::int32_t base = 0;
  if (parser.GetParserVariant() == 0) {
    switch (parser.GetCountryIndex()) {
      case Country::kCAN: base = 500; break;
      case Country::kFRA: base = 400; break;
      case Country::kAUS: base = 600; break;
      default: break;
    }
  }
  for (int i = 0; i < 3; ++i) ids[i] = base + i + 1;
}

// Tries each listed level rule on a copy of the segment, corrects the level hints gathered there,
// and picks the first level that is left. The caller's segment is changed only when a level is
// chosen; the other two results leave it as it came.
LevelPrePass RunLocalityLevelPrePass(GeneralParser& parser, TextSegment& segment,
                                     GrammarRunState& state, std::uint32_t passFlags,
                                     std::uint64_t depth) {
  std::int32_t levelIds[3];
  GetLocalityLevelRuleIds(parser, levelIds);
  const std::int32_t* list = parser.GetRuleIdList(LocalityGrammar);
  const std::int32_t block = RuleIdBlockOf(LocalityGrammar);
  TextSegment work(segment);
  // The pinned bounds are what ExpandToBounds goes back to after each entry, so that every rule
  // starts from the full range even if the one before it shortened work.
  work.PinBounds();
  RuleRangeShape shape;
  for (std::int32_t i = 0; i < kRuleIdListPlaces && list[i] != 0; ++i) {
    const int family = LevelFamilyOf(list[i]);
    if (family >= 0) {
      // The listed id only selects the family; the rule that runs is the one for this country.
      // With parser variant 0 in France, a listed 2 runs rule 402, yet 2 is what gets recorded, at
      // its own index in the list.
      const std::int32_t id = levelIds[family];
      const GrammarRule* rule = parser.GetRuleTables().Find(LocalityGrammar, id);
      if (rule != nullptr && rule->recognize != nullptr &&
          IsRuleApplicable(*rule, id, work, passFlags, shape) &&
          rule->recognize(work, parser.GetWorkspace(), parser, state, RulePassValue(id, *rule))) {
        state.recordedRuleIds.lists[block][i] = list[i];
        work.SetRuleId(list[i]);
      }
    }
    work.ExpandToBounds();
  }

  // Levels the caller supplied separately stand: a level they hold is
  // dropped when another one is found, or refused in a delivery line.
  ElementHintMask h = work.GetHintMask();
  const bool deliveryLine = work.GetFirstToken().originFlags == kDeliveryLineOrigin;
  struct Adjust {
    std::int32_t refusal;
    ElementHintMask bit, others;
  };
  const Adjust adjust[] = {{5, C_LO3, C_LO1 | C_LO2}, {4, C_LO2, C_LO1 | C_LO3},
                           {3, C_LO1, C_LO2 | C_LO3}};
  // The levels are checked from 3 down to 1, and h changes on the way, so a dropped level no
  // longer counts as another one. With refusals 5 and 4 and hints C_LO3 and C_LO2, the first round
  // drops C_LO3; the second then finds no other level and keeps C_LO2.
  for (const Adjust& a : adjust) {
    if (!state.IsRefused(a.refusal) || (h & a.bit) == 0) continue;
    if (deliveryLine) return LevelPrePass::kRefused;
    if ((h & a.others) != 0) h &= ~a.bit;
  }
  // The first level whose mask is still in h wins. The segment takes over the attributes of work,
  // and then the corrected h, which must come second so that dropped bits do not return.
  for (int level = 0; level < 3; ++level) {
    if ((h & kLocalityLevelMasks[level]) == 0) continue;
    const std::int32_t chosen = levelIds[level];
    segment.CopyAttributes(work);
    segment.SetHintMask(h);
    const GrammarRule* rule = parser.GetRuleTables().Find(LocalityGrammar, chosen);
    // The success is recorded under the country's own id, not the listed one. If the table has no
    // such rule, pass mode 1 is used.
    segment.RecordGrammarSuccess(LocalityGrammar, passFlags, chosen, depth,
                                 rule != nullptr ? rule->passMode : 1);
    return LevelPrePass::kChosen;
  }
  return LevelPrePass::kNoChoice;
}

// Settles which rule applies, runs the build, and then compares the hinted levels with what the
// build put into the results. A level that is still open decides the level of this value, or turns
// it into a province.
bool StartSubGrammar9(GeneralParser& parser, const TokenRange& range, ParseToken& value,
                      GrammarBuildContext* context, GrammarResultSet* results) {
  if (range.IsEmpty()) return false;
  auto& locality = static_cast<LocalityValue&>(value);
  GrammarRunState& state = parser.GetGrammarRunState();
  TextSegment segment = TextSegment::ConstructFromRange(range);
  segment.PinBounds();
  const ElementHintMask mask = KIND_LOCALITY;

  // The level rule of the input level first, run directly.
  if (locality.GetRuleId(mask) == 0) {
    std::int32_t levelIds[3];
    GetLocalityLevelRuleIds(parser, levelIds);
    int level = -1;
    // The lowest of the first three level bits counts: Level 6 gives index 1. Levels 8, 16 and 32
    // have no level rule here and leave level at -1.
    for (int i = 0; i < 3 && level < 0; ++i) {
      if ((locality.Level & (1u << i)) != 0) level = i;
    }
    if (level >= 0 && IsListed(parser.GetRuleIdList(LocalityGrammar), levelIds[level])) {
      const GrammarRule* rule = parser.GetRuleTables().Find(LocalityGrammar, levelIds[level]);
      if (rule != nullptr && rule->recognize != nullptr &&
          rule->recognize(segment, parser.GetWorkspace(), parser, state, 1)) {
        locality.SetRule(levelIds[level], mask, segment.GetHintMask());
      }
      // The rule may have shortened the segment, so the full range is restored for the general
      // search or the build.
      segment.ExpandToBounds();
    }
  }
  // Reached with no rule when the level rule was not tried or did not match. The whole grammar is
  // then run in pass 1, and in pass 2 only if that finds nothing; a rule id of 0 records that both
  // failed.
  if (locality.GetRuleId(mask) == 0) {
    std::uint32_t pass = 1;
    bool found = ApplySubGrammar(LocalityGrammar, parser, segment, state, pass, true);
    if (!found) {
      pass = 2;
      found = ApplySubGrammar(LocalityGrammar, parser, segment, state, pass, true);
    }
    locality.SetRule(found ? segment.GetRuleId() : 0, mask, 0);
    segment.ExpandToBounds();
  }

  // A refused entry returns before the build. Past this point LeaveGrammar must run to match the
  // entry.
  if (!parser.EnterGrammar(LocalityGrammar, range)) return false;
  const bool india = parser.GetCountryIndex() == Country::kIND;
  // w collects the levels this value is expected to fill. For India the value's earlier hints are
  // ignored, only the bit of its Level counts, and it is written back before the build reads the
  // value.
  ElementHintMask w = india ? 0 : locality.GetHintMask();
  w |= LocalityBitOfLevel(locality.Level);
  if (india) locality.SetHintMask(w);
  const bool built = BuildWithRecordedRule(LocalityGrammar, parser, segment, value, context,
                                           results, &RunSubGrammar9Build, nullptr);
  parser.LeaveGrammar(LocalityGrammar);

  if (results != nullptr) {
    // Levels already held by an entry in the results are crossed off. What stays in w has no
    // holder yet.
    for (std::uint64_t i = 0; i < results->LocalityList.Count(); ++i) {
      w &= ~LocalityBitOfLevel(results->LocalityList[i].Level);
    }
    for (std::uint64_t i = 0; i < results->ProvinceList.Count(); ++i) {
      const std::uint32_t level = results->ProvinceList[i].Level;
      if (level == 1) w &= ~C_PV1;
      if (level == 2) w &= ~C_PV2;
      if (level == 4) w &= ~C_PV3;
    }
  }
  // The value takes the lowest open level. If w holds indexes 0 and 1 and the results already have
  // a locality of Level 1, the value gets Level 2. With nothing open, its Level stays.
  for (int i = 0; i < 6; ++i) {
    if ((w & kLocalityLevelMasks[i]) != 0) {
      locality.Level = 1u << i;
      break;
    }
  }
  const ElementHintMask provinces[3] = {C_PV1, C_PV2, C_PV3};
  for (int i = 0; i < 3; ++i) {
    // An open province level means the range is really a province. It is added with that level,
    // index 1 giving Level 2, and the locality texts are emptied so that the same words are not
    // reported twice. Only the first open level is served.
    if ((w & provinces[i]) == 0) continue;
    if (results != nullptr) {
      if (ProvinceToken* v = results->AddValue(results->ProvinceList, locality.range)) {
        v->Level = 1u << i;
      }
    }
    locality.Text3().TruncateTo(0);
    locality.Text1().TruncateTo(0);
    break;
  }
  return built;
}

// Rules out country names first, then strips a postal code and a province from the working copy s,
// and stores the rest in Text1. A false return comes only from the country tests, before the value
// has been written to.
bool RunSubGrammar9Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  const std::int32_t country = parser.GetCountryIndex();
  TextSegment s = CopyOf(segment);
  if (country == Country::kSRB && Equals(s.CopyMatchText(), u"KOSOVO")) return false;

  // Strip has a side effect on s. If a country name is found at either end, it is removed, the
  // lookup is skipped, and the steps below go on with the shortened s.
  if (IsInCountryLine(s, workspace) && Strip(s, CountryGrammar).HasNoUnits()) {
    CountryRecognitionResult recognition(parser.GetAllocator());
    CountryNameMatch match{};
    const UniString text = s.GetText(0);
    if (recognition.LookupCountryName(text, nullptr, match, true) == 0) {
      const bool strong = match.ucScore >= 90 && match.ucForm != 1 && match.ucForm != 2 &&
                          match.ucForm != 3;
      // The request's own country is no locality, so the build refuses it.
      if (strong && match.iCountry == country) return false;
      // The name of the former Antilles is accepted for the countries that followed it, but kept
      // as residue instead of a locality.
      if (strong && match.iCountry == Country::kANT &&
          (country == Country::kBES || country == Country::kCUW || country == Country::kSXM)) {
        if (results != nullptr) results->AddValue(results->ResidueList, s);
        return true;
      }
    }
  }
  if (country == Country::kNZL && s.GetUnitCount() >= 2) {
    // The prefix is only a test, so it is taken from a copy; the whole of s then goes to the
    // contact list.
    TextSegment copy = CopyOf(s);
    if (!copy.TakeLongestPrefixWhere(&IsLexiconClass20Token, workspace, parser, 0, 1).HasNoUnits()) {
      AddPart(results, &GrammarResultSet::ContactList, s);
      return true;
    }
  }
  // The code must go before the province search, which looks only at the end: in NSW 2000 the
  // province stands at the end only once the code is gone.
  const TextSegment postalCode = Strip(s, PostalCodeGrammar);
  if (!postalCode.HasNoUnits()) AddPart(results, &GrammarResultSet::PostalCodeList, postalCode);

  if (country != Country::kUKR) {
    // The province is taken from a copy, so when the split is refused below, s still holds the
    // province word as part of the name.
    TextSegment rest = CopyOf(s);
    TextSegment province;
    std::uint32_t pass = 1;
    rest.TakeLongestSuffixOf(province, ProvinceGrammar, pass, false, true);
    if (!province.HasNoUnits()) {
      TextSegment alone = TextSegment::ConstructFromRange(province);
      TextSegment restCopy = CopyOf(rest);
      const bool localityAlone = alone.MatchSubGrammar9(1, true);
      const bool particle =
          !restCopy.TakeLongestSuffixWhere(&IsNameParticle, workspace, parser, 0, 1).HasNoUnits();
      // The split stands only if the province words are not a locality by themselves, the rest
      // does not end in a name particle that needs a following word, and no province stands beside
      // the segment. Otherwise all of s becomes the name below.
      if (!localityAlone && !particle && !IsProvinceBeside(segment)) {
        AddPart(results, &GrammarResultSet::ProvinceList, province);
        locality.Text1() = rest.GetText(0);
        locality.Attribute |= 1;
        return true;
      }
    }
  }
  // When the postal code was all there was, the value gets no text but the build still succeeds.
  if (!s.HasNoUnits()) {
    locality.Text1() = s.GetText(0);
    locality.Attribute |= 1;
  }
  return true;
}

}  // namespace QV
