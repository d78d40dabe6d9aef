// Candidate rules that split or reassign a street text: a street text that
// runs on past its type word into a place or building ("HIGH STREET
// KENSINGTON"), a name with a comma or slash between two elements, a name
// that is itself a street-type word behind a type word ("AVENUE ROAD"), a
// Mexican "ENTRE" clause, a one-word street that is a delivery-service
// word, a French organization that is a street, a Czech street left in a
// residue or second locality, and a delivery service that is a street.

#include "lexicon/WordClassDictionary.h"
#include "processors/rules/CandidateRuleTexts.h"
#include "processors/base/CountryProcessor.h"
#include "processors/base/EntryErasers.h"
#include "text/constants/CountryIndex.h"
#include "words/ElementNormalizer.h"
#include "words/KeywordHelpers.h"

namespace QV {

using candidate_rules::CarriesRuleBit;
using candidate_rules::SetHouseNumber;
using candidate_rules::StreetListText;
using RuleTexts::CopyOrigin;
using RuleTexts::JoinedWithBlank;

namespace {

// Splits a street text into words or at a separator, asks the keyword lexicon what the pieces are,
// and files them as street elements, buildings, localities, residue or other entries of a
// candidate copy. Element list 2 of a street holds its name, list 3 the type word before it, list
// 4 the one after it and list 9 additional information. Pieces are read from the original
// candidate and written to the copy, which ApplyCandidateRulesGuarded then judges. The two split
// rules may append several copies in turn, each starting from the original, until one is accepted.
constexpr std::uint32_t kStreetTypeAsNameBit = 19;  // rule set 1
constexpr std::uint32_t kEntreBit = 43;             // rule set 0
// Same number as kStreetTypeAsNameBit but in the other rule set, so a bit identifies a rule only
// together with its set.
constexpr std::uint32_t kSplitAtTypeBit = 19;       // rule set 0
constexpr std::uint32_t kSplitAtSeparatorBit = 23;  // rule set 0
constexpr std::uint32_t kToDeliveryServiceBit = 2;  // rule set 0
constexpr std::uint32_t kFraOrganizationBit = 28;   // rule set 0
constexpr std::uint32_t kCzeResidueBit = 29;        // rule set 0
constexpr std::uint32_t kFromDeliveryServiceBit = 9;  // rule set 0
constexpr std::int16_t kStreetTypeWords = 1;
constexpr std::int16_t kKind2Words = 2;
constexpr std::int16_t kBuildingWords = 3;
// A residue entry made by a move carries this level flag only.
constexpr std::uint32_t kResidueFlags = 0x80000000u;
// Delivery-service words score at least this against the street text.
constexpr std::int32_t kDeliveryWordScore = 799999;
constexpr std::int32_t kSureDeliveryWordScore = 900000;
// The first reference option word: the street rest may be a locality.
constexpr std::uint16_t kRestAsLocality = 0x1;

// Keyword tests on a copy of the word: the lexicon may normalise it.
bool IsKeyword(const UniString& word, std::int32_t country, std::int16_t kind, bool strict) {
  UniString probe(word);
  return IsElementKeyword(probe, country, kind, strict);
}

// True when the lexicon files the word (trimmed; case, blanks and
// apostrophes do not count) under the abbreviation class for the country
// or for every country. The dictionary has one abbreviation class, so every
// type asks it.
bool IsCountryAbbreviationWord(const UniString& word, std::int32_t country,
                               std::uint32_t /*type*/) {
  UniString probe(word);
  probe.TrimSimple();
  return HasWordClass(probe, country, WORD_ABBREVIATION, true);
}

// The type words so plain that the reading with the name as type word
// replaces the given one.
bool IsPlainStreetType(const UniString& word) {
  for (const char* plain : {"ST", "STREET", "ROAD", "RD", "AVE", "AVENUE"}) {
    if (word.EqualsAscii(plain)) return true;
  }
  return false;
}

}  // namespace

// Up to three readings are tried in order: the words behind the type word as a known locality or
// else a building, the same words as a locality without the lookup, and for Britain a building
// name in front of the street name. A reading that is not accepted lets the next one run.
bool CountryProcessor::RuleSplitStreetAtType(CandidateRecord& candidate, std::uint64_t a,
                                             bool lineKind) {
  if (IsRuleBlocked(candidate, kSplitAtTypeBit, 0)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  const std::int32_t c = m_eCountry;
  UniString words(m_pAllocator);
  candidate.AddressRecord::GetStreetText(a, words, false, false);
  UniString acc = UniString::TakeFirstWord(words);
  UniString type(m_pAllocator);
  bool found = false;
  // A comma after the first word switches the search off. The first word itself is not tested
  // either, so a text that opens with its type word is not split there.
  if (!acc.EndsWithAscii(",")) {
    while (!words.IsEmpty() && !found) {
      UniString w = UniString::TakeFirstWord(words);
      if (IsKeyword(w, c, kStreetTypeWords, true)) {
        type = w;
        found = true;
      } else {
        // For "HIGH STREET KENSINGTON" acc stays HIGH, type becomes STREET and words is left with
        // KENSINGTON, which is what rest refers to below.
        acc = JoinedWithBlank(acc, w);
      }
    }
  }
  const UniString& rest = words;
  UniString upperRest(m_pAllocator, rest);
  upperRest.ToUpper();
  // Digits or a compass word behind the type word belong to the street, as in "MAIN STREET NORTH",
  // so they do not start a place or building.
  if (found && !rest.IsEmpty() && !rest.IsAllDigits() && !upperRest.EqualsAscii("NORTH") &&
      !upperRest.EqualsAscii("SOUTH") && !upperRest.EqualsAscii("WEST") &&
      !upperRest.EqualsAscii("EAST")) {
    if (!(c == Country::kGBR && CarriesRuleBit(candidate, 2, 0) && CarriesRuleBit(candidate, 2, 7))) {
      CandidateRecord& copy = AppendRuleCopy(candidate, kSplitAtTypeBit, 0);
      copy.SetStreetElementListText(a, 2, acc);
      copy.SetStreetElementListText(a, 4, type);
      // The rest is looked up in the locality form the reference data keys.
      UniString value(m_pAllocator, rest);
      UniString key(m_pAllocator);
      GetElementNormalizer().Normalize(key, value, kWordLocality);
      // The normalised key serves the lookup alone; the entry receives the words as written. With
      // three or more localities already present the rest becomes a building even if its name is
      // known.
      if (candidate.GetLocalityCount() <= 2 && IsKnownLocalityName(key)) {
        const std::uint64_t l = copy.AddLocality(rest, 0);
        CopyOrigin(copy.localityEntries[l].fields, candidate.streetEntries[a].fields);
      } else {
        const std::uint64_t b = copy.AddBuilding(rest, 0, 0);
        CopyOrigin(copy.buildingEntries[b].fields, candidate.streetEntries[a].fields);
      }
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
    const std::uint64_t l1 = candidate.FindLocalityEntryByLevel(1, false);
    // This reading needs the option, the line kind, an empty list 4 and room for a locality:
    // either there is none yet, or the single one is the level 1 entry at index 0.
    if ((m_ui16ReferenceOptions & kRestAsLocality) != 0 && lineKind &&
        candidate.GetStreetElementList(a, 4).IsEmpty() &&
        (candidate.GetLocalityCount() == 0 ||
         (candidate.GetLocalityCount() == 1 && l1 == 0))) {
      CandidateRecord& copy = AppendRuleCopy(candidate, kSplitAtTypeBit, 0);
      copy.SetStreetElementListText(a, 2, acc);
      copy.SetStreetElementListText(a, 4, type);
      const std::uint64_t l = copy.AddLocality(rest, 0);
      CopyOrigin(copy.localityEntries[l].fields, candidate.streetEntries[a].fields);
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
  }
  if (c == Country::kGBR && candidate.GetStreetCount() == 1) {
    // "ROSE COURT KENSINGTON": a building name with its type word before
    // the street's own name.
    UniString name = StreetListText(candidate, a, 2);
    const UniString last = UniString::TakeLastWord(name);
    // At least two words must be left once the last one is off. "ROSE COURT KENSINGTON" leaves
    // "ROSE COURT", giving building name ROSE, building type COURT and street KENSINGTON; "COURT
    // KENSINGTON" leaves one word and is passed over.
    if (name.FindChar(u' ', 0) >= 0) {
      const UniString t = UniString::TakeLastWord(name);
      if (IsKeyword(t, c, kBuildingWords, true) || IsKeyword(t, c, kStreetTypeWords, true)) {
        CandidateRecord& copy = AppendRuleCopy(candidate, kSplitAtTypeBit, 0);
        const std::uint64_t b = copy.AddBuildingEntry(kAddedLevel1, 0, 0);
        CopyOrigin(copy.buildingEntries[b].fields, candidate.streetEntries[a].fields);
        copy.SetBuildingElementListText(b, 1, name);
        copy.SetBuildingElementListText(b, 3, t);
        copy.SetStreetElementListText(a, 2, last);
        // The number stood before the building words, so it goes with the building and not with
        // the shortened street.
        if (copy.GetStreetPartCount(a) > 0) copy.MoveStreetPartsToBuilding(a, b);
        return ApplyCandidateRulesGuarded(copy);
      }
    }
  }
  return false;
}

namespace {

// Where the text on one side of a split street name goes when it is not
// the street: a locality when the country's lexicon knows it, else a
// building with the street's origin line and order. Answers the building's
// index, or none for a locality.
constexpr std::uint64_t kNoBuilding = ~std::uint64_t{0};

std::uint64_t PlaceSplitText(ZBRL::Allocator* allocator, std::int32_t country,
                             CandidateRecord& copy, const CandidateRecord& source,
                             std::uint64_t a, const UniString& text) {
  // A word that is also filed as an abbreviation is too ambiguous to be taken for a place and
  // becomes a building.
  if (IsCountryLexiconWord(allocator, text, country, 0) &&
      !IsCountryAbbreviationWord(text, country, 0)) {
    copy.AddLocality(text, source.GetStreetTokenInfo1(a));
    return kNoBuilding;
  }
  return copy.AddBuilding(text, source.GetStreetTokenInfo1(a), source.GetStreetTokenInfo2(a));
}

}  // namespace

// The text after the separator: a building made of it also keeps the
// street's origin kind (the text before the separator does not).
void CountryProcessor::PlaceSplitStreetText(CandidateRecord& copy, const CandidateRecord& source,
                                            std::uint64_t a, const UniString& text) {
  const std::uint64_t b = PlaceSplitText(m_pAllocator, m_eCountry, copy, source, a, text);
  if (b != kNoBuilding) copy.SetBuildingTokenInfo3(b, source.GetStreetTokenInfo3(a));
}

// The flags choose which side may be the street. With ownNumber and the number first only the left
// side is tried, with ownNumber and the number last only the right side, and without ownNumber the
// left side and then the right. noSuffix and noPrefix say that there is no type word behind or
// before the name to carry along with the displaced side.
bool CountryProcessor::RuleSplitStreetAtSeparator(CandidateRecord& candidate, std::uint64_t a,
                                                  bool noSuffix, bool noPrefix, bool ownNumber) {
  if (IsRuleBlocked(candidate, kSplitAtSeparatorBit, 0)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  const std::int32_t c = m_eCountry;
  const UniString name = StreetListText(candidate, a, 2);
  const std::int32_t len = static_cast<std::int32_t>(name.GetCharLength());
  std::int32_t d = -1;
  if (c == Country::kESP) {
    // A Spanish slash well inside the name separates two elements.
    for (std::int32_t p = name.FindChar(u'/', 0); p >= 0; p = name.FindChar(u'/', p + 1)) {
      // At least six characters must stand before the slash and five behind it. In a name of 12
      // characters only position 6 qualifies. Without such a slash the comma is looked for
      // instead.
      if (p >= 6 && p < len - 5) {
        d = p;
        break;
      }
    }
  }
  if (d < 0) {
    d = name.FindChar(u',', 0);
    // Covers both a missing comma (-1) and one with fewer than four characters in front of it.
    if (d <= 3) return false;
  }
  // At least two characters must follow the separator, counted before trimming. "MAIN, CITY" has
  // length 10 and the comma at 4, so 5 characters, blank included, go to the right side.
  if (d >= len - 2) return false;
  UniString left = UniString::ConstructLeft(name, d);
  UniString right = UniString::ConstructRight(name, len - d - 1);
  left.TrimSimple();
  right.TrimSimple();
  if (c == Country::kTHA) {
    // Raised in place, so for Thailand the right side is also stored in capitals later on.
    right.ToUpper();
    if (right.StartsWithAscii("LANE") || right.StartsWithAscii("LN")) return false;
  }
  if ((noPrefix && left.IsEmpty()) || (noSuffix && right.IsEmpty())) return false;
  // A left side that is nothing but a type word is no element of its own, so the separator does
  // not divide two names.
  if (IsKeyword(left, c, kStreetTypeWords, false) || IsKeyword(left, c, kBuildingWords, false)) {
    return false;
  }
  if (noSuffix && ownNumber &&
      (IsKeyword(right, c, kStreetTypeWords, false) || IsKeyword(right, c, kBuildingWords, false))) {
    return false;
  }
  UniString n(m_pAllocator);
  candidate.GetStreetText(a, n, true);
  const bool numberFirst = m_ucHouseNumberFirst != 0;
  bool moved = false;
  if (!numberFirst) {
    // Where the number follows the street and none has been found, a digit in the first word on
    // the right suggests the number itself, as in "HAUPTSTRASSE, 12A", and splitting there would
    // turn it into a place or building.
    if (n.IsEmpty() && UniString::ConstructFirstWord(right).FindFirstDigit() >= 0) return false;
  }
  const auto residueNumber = [&n](CandidateRecord& copy) {
    const std::uint64_t r = copy.AddResidueEntry(kResidueFlags, 0);
    copy.SetResidueElementListText(r, 1, n);
  };
  if (numberFirst || !ownNumber) {
    // The street is the left side.
    CandidateRecord& copy = AppendRuleCopy(candidate, kSplitAtSeparatorBit, 0);
    if (!noSuffix) {
      // The type word stood behind the right side in the text, so it leaves the street together
      // with it. The flag moved records that right now ends with that word.
      right = JoinedWithBlank(right, StreetListText(candidate, a, 4));
      copy.GetStreetElementList(a, 4).Clear();
      moved = true;
    }
    copy.SetStreetElementListText(a, 2, left);
    // A right side equal to the house number is only a repetition and goes to the residue, not to
    // a new building.
    if (right.HasSameUnits(n)) {
      residueNumber(copy);
    } else if (c == Country::kGBR && IsPostalCodeText(right)) {
      while (copy.GetPostalCodeCount() > 0) copy.MovePostalCodeToResidue(0, false);
      copy.SetPostalCodeElementListText(copy.AddPostalCodeEntry(1), 3, right);
    } else if (AllowsRuleMove(copy, right)) {
      // AllowsRuleMove has taken over the right side here, so nothing more is placed. The result
      // is returned directly, and the right side is not tried as the street even if the copy is
      // refused.
      if (copy.GetStreetCount() > 1) {
        copy.SetStreetTokenInfo1(copy.GetStreetCount() - 1, candidate.GetStreetTokenInfo1(a));
      }
      return ApplyCandidateRulesGuarded(copy);
    } else {
      PlaceSplitStreetText(copy, candidate, a, right);
    }
    if (ApplyCandidateRulesGuarded(copy)) return true;
    if (ownNumber && numberFirst) return false;
  }
  // The street is the right side.
  CandidateRecord& copy = AppendRuleCopy(candidate, kSplitAtSeparatorBit, 0);
  // The type word before the name now belongs to the displaced left side. This copy is fresh, so
  // nothing done for the first reading carries over to it.
  if (!noPrefix) {
    left = JoinedWithBlank(StreetListText(candidate, a, 3), left);
    copy.GetStreetElementList(a, 3).Clear();
  }
  // The first reading joined the type word to right, and it has to come off again here: "PARK"
  // with "ROAD" had become "PARK ROAD", which gives back ROAD for list 4 and leaves PARK as the
  // name.
  if (moved) copy.SetStreetElementListText(a, 4, UniString::TakeLastWord(right));
  // With the number first and none found so far, a right side that opens with a digit brings its
  // own. "MILL, 12 HIGH" gives house number 12, street HIGH and MILL as the place or building.
  if (n.IsEmpty() && !ownNumber && numberFirst &&
      UniString::ConstructFirstWord(right).FindFirstDigit() == 0) {
    const UniString number = UniString::TakeFirstWord(right);
    copy.SetStreetPartElementListText(a, copy.AddStreetPart(a, 0, 0), 0, number);
  }
  copy.SetStreetElementListText(a, 2, right);
  if (left.HasSameUnits(n)) {
    residueNumber(copy);
  } else {
    PlaceSplitText(m_pAllocator, c, copy, candidate, a, left);
  }
  return ApplyCandidateRulesGuarded(copy);
}

// The name moves to the type position and the word in front of it becomes the name: list 3 AVENUE
// with list 2 ROAD turns into list 2 AVENUE with list 4 ROAD. Both lists are read from the
// original, so the first assignment cannot spoil the second.
bool CountryProcessor::RuleStreetTypeAsName(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kStreetTypeAsNameBit, 1)) return false;
  const std::int32_t c = m_eCountry;
  if (c != Country::kAUS && c != Country::kCAN && c != Country::kGBR && c != Country::kNZL &&
      c != Country::kUSA) {
    return false;
  }
  if (a >= candidate.GetStreetCount()) return false;
  UniString name = StreetListText(candidate, a, 2);
  name.ToUpper();
  if (!IsElementKeyword(name, c, kStreetTypeWords, true)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kStreetTypeAsNameBit, 1);
  // Tested on the raised working copy, since the words compared are in capitals. For ROAD the
  // original is retired, while for a type word outside that short list both readings stay in play.
  if (IsPlainStreetType(name)) candidate.m_bActive = 0;
  copy.SetStreetElementList(a, 4, candidate.GetStreetElementList(a, 2));
  copy.SetStreetElementList(a, 2, candidate.GetStreetElementList(a, 3));
  copy.GetStreetElementList(a, 3).Clear();
  return ApplyCandidateRulesGuarded(copy);
}

// Looks at the first count streets and skips those with something in list 4 or 6. A refused copy
// does not end the search, and the next street gets its turn.
bool CountryProcessor::RuleMEXEntreToAddInfo(CandidateRecord& candidate, std::uint64_t count) {
  if (IsRuleBlocked(candidate, kEntreBit, 0)) return false;
  if (m_eCountry != Country::kMEX) return false;
  for (std::uint64_t i = 0; i < count && i < candidate.GetStreetCount(); ++i) {
    if (!candidate.GetStreetElementList(i, 4).IsEmpty() ||
        !candidate.GetStreetElementList(i, 6).IsEmpty()) {
      continue;
    }
    const UniString name = StreetListText(candidate, i, 2);
    UniString upper(m_pAllocator, name);
    upper.ToUpper();
    // The position found in the raised text cuts the name as written. "JUAREZ ENTRE 5 Y 7" has 18
    // characters and a match at 7, so JUAREZ stays as the name and the last 11 characters, "ENTRE
    // 5 Y 7", go to list 9.
    const std::int32_t p = upper.FindAscii("ENTRE", 0);
    if (p < 0) continue;
    CandidateRecord& copy = AppendRuleCopy(candidate, kEntreBit, 0);
    UniString before = UniString::ConstructLeft(name, p);
    before.TrimSimple();
    copy.SetStreetElementListText(i, 2, before);
    copy.SetStreetElementListText(
        i, 9, UniString::ConstructRight(name, static_cast<std::int32_t>(name.GetCharLength()) - p));
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  return false;
}

bool CountryProcessor::RuleStreetToDeliveryService(CandidateRecord& candidate, std::uint64_t a) {
  if (IsRuleBlocked(candidate, kToDeliveryServiceBit, 0)) return false;
  if (a >= candidate.GetStreetCount()) return false;
  UniString text(m_pAllocator);
  candidate.AddressRecord::GetStreetText(a, text, false, false);
  if (text.FindChar(u' ', 0) >= 0) return false;
  text.ToUpper();
  // Starting from the threshold makes one comparison serve both as the lower limit and as the
  // search for the best word: 800000 is the lowest score that counts. Above 900000 the original is
  // also retired for Germany.
  std::int32_t best = kDeliveryWordScore;
  bool found = false;
  for (const UniString& word : m_lstDeliveryServiceWords) {
    const std::int32_t score = ScoreStreetNamePair(text, word);
    if (score > best) {
      best = score;
      found = true;
    }
  }
  if (!found) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kToDeliveryServiceBit, 0);
  if (m_eCountry == Country::kDEU && best > kSureDeliveryWordScore) candidate.m_bActive = 0;
  copy.ConvertStreetToDeliveryService(a, true);
  return ApplyCandidateRulesGuarded(copy);
}

// Exchanges the roles of the single street and the single organization when the organization text
// opens with a street-type word. One of the two must also have an origin kind of 1, 2 or 4.
bool CountryProcessor::RuleFRAOrganizationToStreet(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kFraOrganizationBit, 0)) return false;
  if (m_eCountry != Country::kFRA || candidate.GetStreetCount() != 1 ||
      candidate.GetOrganizationCount() != 1) {
    return false;
  }
  const auto lineKind = [](std::uint32_t k) { return k == 1 || k == 2 || k == 4; };
  if (!lineKind(candidate.GetStreetTokenInfo3(0)) &&
      !lineKind(candidate.GetOrganizationTokenInfo3(0))) {
    return false;
  }
  UniString r(m_pAllocator);
  candidate.GetOrganizationText(0, r);
  const UniString type = UniString::TakeFirstWord(r);
  if (!IsKeyword(type, m_eCountry, kStreetTypeWords, true)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFraOrganizationBit, 0);
  UniString p(m_pAllocator);
  candidate.AddressRecord::GetStreetText(0, p, false, false);
  std::uint64_t k = 0;
  if (IsKeyword(UniString::ConstructFirstWord(p), m_eCountry, kBuildingWords, true)) {
    // The street was the building ("RESIDENCE LES PINS"), the organization
    // the street.
    copy.MoveStreetToBuilding(0, true);
    // The former street has just become a building, so a new entry is needed and its index
    // replaces the default 0 in k. The organization's words are consumed by it, hence the erase.
    k = copy.AddStreetEntry(kAddedLevel1, 0, 0);
    copy.SetStreetTokenInfo1(k, candidate.GetOrganizationTokenInfo1(0));
    EraseEntry(copy.organizationEntries, 0);
  } else {
    copy.GetOrganizationElementList(0, 2).Clear();
    copy.GetOrganizationElementList(0, 3).Clear();
    // Here the two simply swap: organization "RUE DE PARIS" with street DUPONT becomes street type
    // RUE, name "DE PARIS" and organization DUPONT. Entry 0 is reused, so k stays 0.
    copy.SetOrganizationElementListText(0, 1, p);
    copy.ClearStreetEntry(0);
  }
  copy.SetStreetElementListText(k, 3, type);
  copy.SetStreetElementListText(k, 2, r);
  return ApplyCandidateRulesGuarded(copy);
}

// Runs only while street entry 0 is absent or has no text. The first residue is preferred as the
// source, and the second locality (index 1) is used when there is no residue at all.
bool CountryProcessor::RuleCZEStreetFromResidue(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kCzeResidueBit, 0)) return false;
  if (m_eCountry != Country::kCZE) return false;
  if (candidate.GetStreetCount() > 0) {
    UniString street(m_pAllocator);
    candidate.AddressRecord::GetStreetText(0, street, false, false);
    if (!street.IsEmpty()) return false;
  }
  const bool fromResidue = candidate.GetResidueCount() > 0;
  UniString source(m_pAllocator);
  if (fromResidue) {
    candidate.GetResidueText(0, source);
  } else if (candidate.GetLocalityCount() >= 2) {
    candidate.GetLocalityText(1, source, true);
  } else {
    return false;
  }
  if (source.IsEmpty()) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kCzeResidueBit, 0);
  // An existing entry without text is reused, so a house number attached to it is not left behind
  // on a second street.
  if (copy.GetStreetCount() == 0) copy.AddStreetEntry(1, 0, 0);
  UniString rest(m_pAllocator, source);
  const UniString first = UniString::TakeFirstWord(rest);
  UniString head(m_pAllocator, source);
  const UniString last = UniString::TakeLastWord(head);
  // The first word is tested before the last, so a text with a type word at both ends keeps the
  // front one as type and the other within the name. Without a type word the whole source is the
  // name.
  if (IsKeyword(first, m_eCountry, kStreetTypeWords, true)) {
    copy.ClearStreetEntry(0);
    copy.SetStreetElementListText(0, 3, first);
    copy.SetStreetElementListText(0, 2, rest);
  } else if (IsKeyword(last, m_eCountry, kStreetTypeWords, true)) {
    copy.SetStreetElementListText(0, 2, head);
    copy.SetStreetElementListText(0, 4, last);
  } else {
    copy.SetStreetElementListText(0, 2, source);
  }
  if (fromResidue) {
    // The residue entry itself remains with its first three lists emptied, whereas a locality used
    // as the source is removed completely. Either way the words do not occur twice in the copy.
    for (int e : {0, 1, 2}) copy.GetResidueElementList(0, e).Clear();
  } else {
    copy.RemoveLocalityEntry(1);
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Two separate paths: where m_bGermanSpeaking is set the whole text becomes the street name, and
// otherwise only Canadian texts of two or more words that end in a street-type word, or in one
// followed by a number, are taken.
bool CountryProcessor::RuleDeliveryServiceToStreet(CandidateRecord& candidate, std::uint64_t d) {
  if (IsRuleBlocked(candidate, kFromDeliveryServiceBit, 0)) return false;
  if (d >= candidate.GetDeliveryServiceCount()) return false;
  UniString t(m_pAllocator);
  candidate.GetDeliveryServiceText(d, t, false, true);
  if (m_bGermanSpeaking != 0) {
    if (IsKeyword(t, m_eCountry, kKind2Words, false)) return false;
    CandidateRecord& copy = AppendRuleCopy(candidate, kFromDeliveryServiceBit, 0);
    const std::uint64_t s = copy.AddStreetEntry(kAddedLevel1, 0, 0);
    copy.SetStreetElementListText(s, 2, t);
    // Parts are moved before the delivery service is erased below, since index d no longer refers
    // to it afterwards.
    copy.MovePartsFromDeliveryServiceToStreet(d, s);
    copy.SetStreetTokenInfo3(s, candidate.GetDeliveryServiceTokenInfo3(d));
    EraseDeliveryServiceEntry(copy, d);
    return ApplyCandidateRulesGuarded(copy);
  }
  if (m_eCountry != Country::kCAN || t.FindChar(u' ', 0) < 0) return false;
  // "12 CONCESSION RD 5": a rural route written as a delivery service.
  UniString w = UniString::TakeLastWord(t);
  if (w.EqualsAscii("ROUTE")) return false;
  UniString num(m_pAllocator);
  // For "CONCESSION RD 5" the 5 is set aside as num, RD becomes the type word and CONCESSION is
  // left in t. The second blank test makes sure a name remains in front of the type word. When a
  // sub-building already exists there is no place for the number, so it is not split off.
  if (w.IsAllDigits() && t.FindChar(u' ', 0) >= 0 && candidate.GetSubBuildingCount() == 0) {
    num = w;
    w = UniString::TakeLastWord(t);
  }
  if (!IsKeyword(w, m_eCountry, kStreetTypeWords, false)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, kFromDeliveryServiceBit, 0);
  const std::int64_t line = candidate.GetDeliveryServiceTokenInfo1(d);
  if (num.IsEmpty()) {
    // When this answers true the original is retired and the copy goes on without the street entry
    // built below.
    if (AllowsCandidateRules(copy, d, t)) {
      candidate.m_bActive = 0;
      return ApplyCandidateRulesGuarded(copy);
    }
  } else {
    // The trailing number becomes the part of a new sub-building and is given the origin line of
    // the delivery service it came from.
    const std::uint64_t u = copy.AddSubBuildingEntry(kAddedLevel1, 0, 0);
    const std::uint64_t part = copy.AddSubBuildingPart(u);
    copy.SetSubBuildingPartElementListText(u, part, 0, num);
    copy.subBuildingEntries[u].parts[part].fields.token1 = line;
  }
  if (candidate.GetDeliveryServiceTokenInfo3(d) != 4096 && m_ucHouseNumberFirst == 1) {
    // Both digit sets are reset before the single digits are set, as a later reset would wipe them
    // out.
    copy.statusCodes.ResetDigits1();
    copy.statusCodes.ResetDigits2();
    copy.statusCodes.SetDigit2(8, 4);
    if (!num.IsEmpty()) copy.statusCodes.SetDigit2(14, 4);
  }
  const std::uint64_t s = copy.AddStreetEntry(kAddedLevel1, 0, 0);
  copy.SetStreetElementListText(s, 2, t);
  copy.SetStreetElementListText(s, 4, w);
  UniString number(m_pAllocator);
  // The delivery service's own number becomes the house number, so "12 CONCESSION RD 5" ends as
  // number 12, name CONCESSION, type RD and sub-building 5.
  candidate.GetDeliveryServiceNumberText(d, number, true);
  SetHouseNumber(copy, s, number);
  copy.SetStreetTokenInfo1(s, line);
  copy.SetStreetTokenInfo3(s, candidate.GetDeliveryServiceTokenInfo3(d));
  EraseDeliveryServiceEntry(copy, d);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
