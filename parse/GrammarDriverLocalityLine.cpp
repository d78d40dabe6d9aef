// The locality-line grammar's start (registration of the parts and level
// reconciliation) and its default build (the split of a last line).
#include <vector>

#include "parse/GrammarDriverParts.h"
#include "parse/GrammarDrivers.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/WordHelpers.h"

namespace QV {

namespace {

// The request's own country named by the whole segment, in the recognise
// shape that TakeLongestPrefixByRule asks for.
bool IsOwnCountryNameRange(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                           GrammarRunState&, std::uint32_t) {
  return IsOwnCountryNameToken(segment, workspace, &parser);
}

// The parts of a locality-line value.
enum Part { kLocality1, kLocality2, kLocality3, kPostalCode, kProvince1, kProvince2, kProvince3,
            kCountry1, kCountry2, kResidue };
// Limits separate runs of leftover tokens. A token that directly follows the last run extends it
// and does not count against the limit.
constexpr std::uint64_t kMostLeftovers = 10;
// A postal code with a lower score is not taken, and its tokens stay in the line for the other
// recognisers.
constexpr std::int32_t kLeastPostalCodeScore = 40;
constexpr ElementHintMask kProvinceBits[3] = {C_PV1, C_PV2, C_PV3};

int LocalityLevelIndex(std::uint32_t level) {
  // Only a single bit has an index: 4 gives 2, while a combined level such as 3 gives -1.
  for (int i = 0; i < 6; ++i) {
    if (level == (1u << i)) return i;
  }
  return -1;
}
int ProvinceLevelIndex(std::uint32_t level) {
  for (int i = 0; i < 3; ++i) {
    if (level == (1u << i)) return i;
  }
  return -1;
}

void SetPart(LocalityLineValue& v, Part part, const TokenRange& range) {
  v.Components[part].Assign(range);
}

// The longest prefix of W that the locality rule `id` recognises.
TokenRange LocalityRulePrefix(TokenRange& w, std::int32_t id, ParseWorkspace* workspace,
                              GeneralParser& parser, GrammarRunState& state) {
  const GrammarRule* rule = parser.GetRuleTables().Find(LocalityGrammar, id);
  return w.TakeLongestPrefixByRule(rule != nullptr ? rule->recognize : nullptr, workspace,
                                   parser, state);
}

void AddOrKeepPostalCode(LocalityLineValue& v, const TokenRange& part, GrammarResultSet* results) {
  // The value has room for one postal code. The first one found fills it, and later ones go
  // straight to the results.
  if (v.Components[kPostalCode].IsEmpty()) {
    SetPart(v, kPostalCode, part);
  } else {
    AddPart(results, &GrammarResultSet::PostalCodeList, part);
  }
}

// Whether the province grammar takes the whole of `range`.
bool IsWholeProvince(const TokenRange& range) {
  TextSegment segment = TextSegment::ConstructFromRange(range);
  segment.PinBounds();
  return segment.MatchSubGrammar(ProvinceGrammar, 3, true);
}

// A line whose first province stands beside a name that no locality rule
// knows, with another province after it on the line or after the line
// ("New Victoria QLD", "Victoria Point QLD", "Lake Tasmania NSW", "New
// Victoria" before "QLD 0218"): the first province word is part of the
// locality's name, joined to its neighbour among the leftovers, and the
// province after it is the address's province.
void KeepProvinceWordInName(LocalityLineValue& v, std::vector<TokenRange>& leftovers,
                            const TokenRange& line) {
  if (!v.Components[kLocality1].IsEmpty() || v.Components[kProvince1].IsEmpty()) return;
  // A copy is needed, because the component is overwritten further down while first is still in
  // use.
  const TokenRange first(v.Components[kProvince1]);
  const std::uint64_t firstEnd = first.GetStart() + first.GetCount();
  // The size of the list stands for not found, in both name and next.
  std::size_t name = leftovers.size(), next = leftovers.size();
  for (std::size_t i = 0; i < leftovers.size(); ++i) {
    const TokenRange& rest = leftovers[i];
    // The first leftover touching the province on either side is the name. The other branch looks
    // for a later leftover that is a whole province, and cannot pick the one chosen as the name.
    const bool beside = rest.GetStart() + rest.GetCount() == first.GetStart() ||
                        rest.GetStart() == firstEnd;
    if (beside && name == leftovers.size()) {
      name = i;
    } else if (rest.GetStart() >= firstEnd && next == leftovers.size() && IsWholeProvince(rest)) {
      next = i;
    }
  }
  if (name == leftovers.size()) return;
  TokenRange& rest = leftovers[name];
  // The name after the province word may end in the line's province.
  TokenRange tail;
  // In Victoria Point QLD the leftover after Victoria may be Point QLD: the suffix search then
  // gives the tail QLD and shortens the name to Point. If the province would use up the whole
  // leftover, the tail is dropped so that a name remains.
  if (v.Components[kProvince2].IsEmpty() && next == leftovers.size() &&
      rest.GetStart() == firstEnd) {
    TokenRange copy(rest);
    std::uint32_t pass = 3;
    copy.TakeLongestSuffixOf(tail, ProvinceGrammar, pass, false, true);
    if (copy.IsEmpty()) tail = TokenRange();
    if (!tail.IsEmpty()) rest.Assign(copy);
  }
  const bool onLine = !v.Components[kProvince2].IsEmpty() || next < leftovers.size() ||
                      !tail.IsEmpty();
  // Without a second province the first one is the address's own and must stay. A tail makes
  // onLine true, so a leftover shortened above never leaves the function here.
  if (!onLine && !IsProvinceBeside(line)) return;
  // Ranges are joined only at the back. When the province word comes first, the join starts from
  // it, as for Victoria and Point; otherwise the word is appended to the name, as for New and
  // Victoria.
  if (rest.GetStart() == firstEnd) {
    TokenRange joined(first);
    joined.AppendAdjacent(rest);
    rest.Assign(joined);
  } else {
    rest.AppendAdjacent(first);
  }
  // The remaining provinces move up one place. When the second province is only beside the line,
  // kProvince2 is empty, so the line ends up with no province and leaves that to its neighbour.
  if (!v.Components[kProvince2].IsEmpty() || !onLine) {
    v.Components[kProvince1].Assign(v.Components[kProvince2]);
    v.Components[kProvince2].Assign(v.Components[kProvince3]);
    v.Components[kProvince3] = TokenRange::ConstructSub(v.Components[kProvince3], 0, 0);
    return;
  }
  if (!tail.IsEmpty()) {
    v.Components[kProvince1].Assign(tail);
    return;
  }
  // The leftover is copied into the component before it is erased. The erase also ends the use of
  // rest, which refers into the same list.
  v.Components[kProvince1].Assign(leftovers[next]);
  leftovers.erase(leftovers.begin() + static_cast<std::ptrdiff_t>(next));
}

// A name that no locality rule knows right before a locality that is also
// a province's name and ends the line's words, with no province on the
// line ("Smallville Quebec V2Z 8J1"): the name is the locality, the
// province word its province.
void TakeProvinceAfterName(LocalityLineValue& v, std::vector<TokenRange>& leftovers) {
  const TokenRange& locality = v.Components[kLocality1];
  if (locality.IsEmpty() || !v.Components[kProvince1].IsEmpty()) return;
  const std::uint64_t end = locality.GetStart() + locality.GetCount();
  // A leftover after the locality means that the locality does not end the words. Postal codes are
  // not among the leftovers, so V2Z 8J1 behind Quebec does not stop this.
  for (const TokenRange& rest : leftovers) {
    if (rest.GetStart() >= end) return;
  }
  for (std::size_t i = 0; i < leftovers.size(); ++i) {
    if (leftovers[i].GetStart() + leftovers[i].GetCount() != locality.GetStart()) continue;
    if (!IsWholeProvince(locality)) return;
    // Here locality refers to the component itself, so it must be copied to the province before
    // the next line overwrites it.
    v.Components[kProvince1].Assign(locality);
    v.Components[kLocality1].Assign(leftovers[i]);
    leftovers.erase(leftovers.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

}  // namespace

// Eats the line from the front, with postal codes also taken from the end. Each round stores a
// recognised part in the value or sets one token aside; the leftovers are then joined to the
// locality, made the locality, or reported as residue.
bool RunSubGrammar3Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState& state) {
  auto& v = static_cast<LocalityLineValue&>(value);
  state.allRulesFlag = 1;
  // All parts start as empty ranges of this segment, since later steps use emptiness to tell
  // whether a place is free. It also removes parts left by a rule's own build that failed before
  // this one.
  for (TokenRange& part : v.Components) part = TokenRange::ConstructSub(segment, 0, 0);
  TokenRange w(segment);
  // Locality rule 1 gets the first try at the line's start, ahead of the postal code search in the
  // loop.
  TokenRange first = LocalityRulePrefix(w, 1, workspace, parser, state);
  if (!first.IsEmpty()) SetPart(v, kLocality1, first);

  std::vector<TokenRange> leftovers;
  const std::uint32_t levels = v.Trailing[0];
  // Each round either removes a recognised part or drops one token, so w shrinks every time and
  // the loop ends.
  while (!w.IsEmpty()) {
    // A postal code at the front, else at the end.
    bool taken = false;
    // Both ends are tried on a copy, the front first. w changes only when the code scores at least
    // 40 and really shortens the range, so a weak code costs nothing.
    for (bool suffix : {false, true}) {
      TokenRange copy(w);
      TokenRange code;
      std::uint32_t pass = 3;
      if (suffix) {
        copy.TakeLongestSuffixOf(code, PostalCodeGrammar, pass, false, true);
      } else {
        copy.TakeLongestPrefixOf(code, PostalCodeGrammar, pass, false, true);
      }
      if (!code.IsEmpty() && copy.GetCount() < w.GetCount() &&
          code.GetScore() >= kLeastPostalCodeScore) {
        AddOrKeepPostalCode(v, code, results);
        w = copy;
        taken = true;
        break;
      }
    }
    // After any success the round starts over, so a postal code that has now come to the front is
    // seen before the other parts.
    if (taken) continue;
    // The levels the line's rule announced, then locality 1 while empty.
    const std::pair<std::uint32_t, Part> wanted[] = {
        {1, kLocality1}, {2, kLocality2}, {4, kLocality3}};
    // Only the first announced level that matches is taken in a round. The part's position gives
    // the rule id: kLocality2 is 1, so rule 2 is used.
    for (const auto& [bit, part] : wanted) {
      if ((levels & bit) == 0 || taken) continue;
      TokenRange found = LocalityRulePrefix(w, static_cast<std::int32_t>(part) + 1, workspace,
                                            parser, state);
      if (!found.IsEmpty()) SetPart(v, part, found), taken = true;
    }
    // Locality 1 is tried even when it was not announced, but only until it has been found.
    if (!taken && v.Components[kLocality1].IsEmpty()) {
      TokenRange found = LocalityRulePrefix(w, 1, workspace, parser, state);
      if (!found.IsEmpty()) SetPart(v, kLocality1, found), taken = true;
    }
    if (taken) continue;
    TextSegment country = w.TakeLongestPrefixByRule(&IsOwnCountryNameRange, workspace, parser,
                                                    state);
    if (!country.IsEmpty()) {
      SetPart(v, kCountry1, country);
      continue;
    }
    TextSegment province = w.TakeLongestPrefixByRule(&TryProvinceRulePair4, workspace, parser, state);
    if (!province.IsEmpty()) {
      bool placed = false;
      // Provinces fill the three places in the order they stand in the line. A fourth one joins
      // the leftovers.
      for (Part part : {kProvince1, kProvince2, kProvince3}) {
        if (!placed && v.Components[part].IsEmpty()) SetPart(v, part, province), placed = true;
      }
      if (!placed && leftovers.size() < kMostLeftovers) leftovers.push_back(TokenRange(province));
      continue;
    }
    // The first token is left over.
    TokenRange token = TokenRange::ConstructSub(w, 0, 1);
    w.DropFront(1);
    // Neighbouring tokens form one run, so a name of several unknown words stays together. A
    // recognised part in between starts a new run.
    if (!leftovers.empty() && leftovers.back().GetStart() + leftovers.back().GetCount() ==
                                  token.GetStart()) {
      leftovers.back().ExtendBack(1);
    } else if (leftovers.size() < kMostLeftovers) {
      leftovers.push_back(token);
    }
  }

  // The order matters. The first call needs an empty kLocality1 and the second a filled one, and
  // both must come before the step below, which promotes a leftover to kLocality1 and would shut
  // the first call out.
  KeepProvinceWordInName(v, leftovers, segment);
  TakeProvinceAfterName(v, leftovers);
  // With no locality recognised, the leftover with the most characters becomes one. The comparison
  // is strict, so the earlier of two equally long runs wins.
  if (!leftovers.empty() && v.Components[kLocality1].IsEmpty()) {
    std::size_t best = leftovers.size();
    std::uint32_t bestLength = 0;
    for (std::size_t i = 0; i < leftovers.size(); ++i) {
      const std::uint32_t length = leftovers[i].GetMatchText().GetCharLength();
      if (length > bestLength) best = i, bestLength = length;
    }
    if (best < leftovers.size()) {
      SetPart(v, kLocality1, leftovers[best]);
      leftovers.erase(leftovers.begin() + static_cast<std::ptrdiff_t>(best));
    }
  }
  // Leftovers touching the locality are joined to it on either side, and the rest is residue. The
  // locality grows during the loop, so a later leftover may touch what an earlier one added.
  for (TokenRange& rest : leftovers) {
    TokenRange& locality = v.Components[kLocality1];
    if (!locality.IsEmpty() && rest.GetStart() == locality.GetStart() + locality.GetCount()) {
      locality.AppendAdjacent(rest);
    } else if (!locality.IsEmpty() && locality.GetStart() == rest.GetStart() + rest.GetCount()) {
      // Appending works only at the back, so the leftover in front is extended by the locality and
      // then replaces it.
      rest.AppendAdjacent(locality);
      locality.Assign(rest);
    } else if (results != nullptr && !rest.IsEmpty()) {
      results->AddValue(results->ResidueList, rest);
    }
  }
  return true;
}

// Fills the value's parts, copies them into the results, and finally changes the levels and kinds
// of entries until they fit the hints of the line's rule as far as possible.
bool StartSubGrammar3(GeneralParser& parser, const TokenRange& range, ParseToken& value,
                      GrammarBuildContext* context, GrammarResultSet* results) {
  if (range.IsEmpty()) return false;
  auto& v = static_cast<LocalityLineValue&>(value);
  TextSegment segment = TextSegment::ConstructFromRange(range);
  FindRuleForValue(LocalityLineGrammar, parser, segment, value);
  // No grammar entry and no busy mark around the build.
  GrammarRunState& state = parser.GetGrammarRunState();
  const std::int32_t id = v.GetRuleId(C_CSLL);
  const GrammarRule* rule = parser.GetRuleTables().Find(LocalityLineGrammar, id);
  // The build of the rule found comes first. The default split runs when there is no such build or
  // when it returns false.
  bool built = rule != nullptr && rule->build != nullptr &&
               rule->build(segment, value, context, results, parser.GetWorkspace(), parser, state);
  if (!built) {
    built = RunSubGrammar3Build(segment, value, context, results, parser.GetWorkspace(), parser,
                                state);
  }
  // Without a result set the parts exist only in the value, and there is nothing to reconcile.
  if (results == nullptr) return built;

  // The parts into the result set.
  auto record = [](auto* added) {
    if (added == nullptr) return;
    added->range.SetRuleId(0);
    // The rule is cleared, but the hint mask is passed back in, so a level hint set just before
    // the call survives.
    added->SetRule(0, 0, added->GetHintMask());
  };
  const Part localities[3] = {kLocality1, kLocality2, kLocality3};
  for (int i = 0; i < 3; ++i) {
    if (v.Components[localities[i]].IsEmpty()) continue;
    LocalityToken* added = results->AddValue(results->LocalityList, v.Components[localities[i]]);
    if (added != nullptr) {
      // The part's place becomes a level bit: the third locality, index 2, gets Level 4.
      added->Level = 1u << i;
      added->SetHintMask(kLocalityLevelMasks[i]);
    }
    record(added);
  }
  if (!v.Components[kPostalCode].IsEmpty()) {
    record(AddPart(results, &GrammarResultSet::PostalCodeList, v.Components[kPostalCode]));
  }
  const Part provinces[3] = {kProvince1, kProvince2, kProvince3};
  for (int i = 0; i < 3; ++i) {
    if (v.Components[provinces[i]].IsEmpty()) continue;
    ProvinceToken* added = results->AddValue(results->ProvinceList, v.Components[provinces[i]]);
    if (added != nullptr) added->Level = 1u << i;
    record(added);
  }
  for (Part country : {kCountry1, kCountry2}) {
    if (!v.Components[country].IsEmpty()) {
      record(AddPart(results, &GrammarResultSet::CountryList, v.Components[country]));
    }
  }
  if (!v.Components[kResidue].IsEmpty()) {
    record(results->AddValue(results->ResidueList, v.Components[kResidue]));
  }

  // Level reconciliation with the line's hints.
  const ElementHintMask h = v.GetHintMask();
  bool localityPresent[6] = {}, provincePresent[3] = {};
  auto& locs = results->LocalityList;
  auto& provs = results->ProvinceList;
  // The whole lists are read, not just the parts added above, so entries put there by the build
  // count as well.
  for (std::uint64_t i = 0; i < locs.Count(); ++i) {
    const int l = LocalityLevelIndex(locs[i].Level);
    if (l >= 0) localityPresent[l] = true;
  }
  for (std::uint64_t i = 0; i < provs.Count(); ++i) {
    const int l = ProvinceLevelIndex(provs[i].Level);
    if (l >= 0) provincePresent[l] = true;
  }
  for (int l = 0; l < 6; ++l) {
    if (localityPresent[l] || (h & kLocalityLevelMasks[l]) == 0) continue;
    for (std::uint64_t i = 0; i < locs.Count(); ++i) {
      const int old = LocalityLevelIndex(locs[i].Level);
      // Only a locality whose own level is not hinted may move, so no wanted level is emptied to
      // fill another. If index 1 is hinted and index 0 is not, a locality of Level 1 becomes Level
      // 2.
      if (old < 0 || old == l || (h & kLocalityLevelMasks[old]) != 0) continue;
      locs[i].Level = 1u << l;
      locs[i].SetRule(locs[i].GetRawRuleId(KIND_LOCALITY), locs[i].GetOwnerMask(),
                      kLocalityLevelMasks[l]);
      localityPresent[l] = true;
      break;
    }
  }
  for (int l = 0; l < 3; ++l) {
    if (provincePresent[l] || (h & kProvinceBits[l]) == 0) continue;
    for (std::uint64_t i = 0; i < provs.Count(); ++i) {
      const int old = ProvinceLevelIndex(provs[i].Level);
      if (old < 0 || old == l) continue;
      provs[i].Level = 1u << l;
      provs[i].SetRule(provs[i].GetRawRuleId(KIND_PROVINCE), provs[i].GetOwnerMask(),
                       kProvinceBits[l]);
      provincePresent[l] = true;
      break;
    }
  }
  for (int l = 0; l < 6; ++l) {
    if (localityPresent[l] || (h & kLocalityLevelMasks[l]) == 0) continue;
    for (std::uint64_t i = 0; i < provs.Count(); ++i) {
      const int old = ProvinceLevelIndex(provs[i].Level);
      // A province may become a locality only if its province level is not hinted. This pass sees
      // just the locality levels that moving localities could not fill.
      if (old < 0 || (h & kProvinceBits[old]) != 0) continue;
      if (LocalityToken* added = results->AddValue(locs, provs[i].range)) {
        added->Level = 1u << l;
        added->SetHintMask(kLocalityLevelMasks[l]);
      }
      // The range is read from the province before the entry is removed, and the break follows at
      // once, so the shifted indexes are not used.
      provs.Remove(i);
      localityPresent[l] = true;
      break;
    }
  }
  // The reverse case. If only C_PV1 is hinted and the results hold just a locality of Level 1,
  // that entry is replaced by a province of Level 1 with the same range.
  for (int l = 0; l < 3; ++l) {
    if (provincePresent[l] || (h & kProvinceBits[l]) == 0) continue;
    for (std::uint64_t i = 0; i < locs.Count(); ++i) {
      const int old = LocalityLevelIndex(locs[i].Level);
      if (old < 0 || (h & kLocalityLevelMasks[old]) != 0) continue;
      if (ProvinceToken* added = results->AddValue(provs, locs[i].range)) added->Level = 1u << l;
      locs.Remove(i);
      provincePresent[l] = true;
      break;
    }
  }
  return built;
}

}  // namespace QV
