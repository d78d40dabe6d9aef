// Writing a hint combination into an address record: every group becomes an
// element entry by its hint; streets, house numbers, sub-buildings and
// delivery services are analysed by their sub-grammar when it recognised the
// group, and written as plain text otherwise.

#include "hints/HintContext.h"
#include "hints/HintParser.h"
#include "hints/HintStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/ParseValue.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// One of the compass letters a Canadian address writes before a street's
// name (N, S, E, W, and O for ouest).
bool IsCanadianCompassLetter(const UniString& text) {
  return text.EqualsAscii("N") || text.EqualsAscii("S") || text.EqualsAscii("E") ||
         text.EqualsAscii("W") || text.EqualsAscii("O");
}

// The number group ends in a compass letter written apart from its digits
// (555 W), right before a street without a compass letter of its own after
// it: a letter joined to the digits (555W) is the number's.
bool IsCompassLetterBeforeStreet(const TokenRange& number, const TokenRange& street) {
  const std::uint64_t n = number.GetCount();
  if (n < 2 || number.GetStart() + n != street.GetStart() || street.IsEmpty()) return false;
  return !number.GetToken(n - 2).trailingSeparators.IsEmpty() &&
         IsCanadianCompassLetter(number.GetToken(n - 1).matchText) &&
         !IsCanadianCompassLetter(street.GetToken(street.GetCount() - 1).matchText);
}

// Where a French locality group's distribution mark starts: its word CEDEX
// after the commune, last or before the office number's digits ("ANTONY
// CEDEX", "PARIS CEDEX 02"); 0 when the group has none.
std::uint64_t FrenchCedexMarkStart(const TokenRange& g) {
  const std::uint64_t n = g.GetCount();
  for (const std::uint64_t k : {n - 1, n - 2}) {
    if (k == 0 || k >= n || !g.GetToken(k).matchText.EqualsAscii("CEDEX")) continue;
    if (k + 1 == n || g.GetToken(k + 1).digitsOnly != 0) return k;
  }
  return 0;
}

// The next locality level after a C_LO1 group, from 1 up to 32.
std::uint32_t NextLocalityLevel(std::uint32_t level) { return level < 32 ? level * 2 : 32; }

std::uint32_t LocalityLevelOf(ElementHintMask hint) {
  switch (hint) {
    case C_LO6: return 32;
    case C_LO5: return 16;
    case C_LO4: return 8;
    case C_LO3: return 4;
    case C_LO2: return 2;
    default: return 0;
  }
}

// Values in the result set besides those of the allowed lists.
std::uint64_t OtherValues(const GrammarResultSet& s, bool allowHouseNumbers,
                          bool allowSubBuildings) {
  std::uint64_t n = s.CountryList.Count() + s.LocalityList.Count() + s.PostalCodeList.Count() +
                    s.ProvinceList.Count() + s.StreetList.Count() + s.BuildingList.Count() +
                    s.DeliveryServiceList.Count() + s.OrganizationList.Count() +
                    s.DepartmentList.Count() + s.ContactList.Count() + s.FunctionList.Count() +
                    s.ResidueList.Count();
  if (!allowHouseNumbers) n += s.HouseNumberList.Count();
  if (!allowSubBuildings) n += s.SubBuildingList.Count();
  return n;
}

// True when `type` is empty or is one whole token of the group: a type
// word the grammar cut off a word ("Hauptstrasse") is not a type apart.
bool IsWholeTokenOrEmpty(const UniString& type, const TokenRange& group) {
  if (type.IsEmpty()) return true;
  UniString upper(type);
  upper.ToUpper();
  for (std::uint64_t k = 0; k < group.GetCount(); ++k) {
    if (group.GetTokenUnchecked(k).matchText.HasSameUnits(upper)) return true;
  }
  return false;
}

// A value found inside a group is written on its own only when it covers
// less than the group: the group itself would be analysed again without
// end.
bool StrictlyInside(const TokenRange& inner, const TokenRange& group) {
  if (inner.IsEmpty() || inner.GetCount() >= group.GetCount()) return false;
  return inner.GetStart() >= group.GetStart() &&
         inner.GetStart() + inner.GetCount() <= group.GetStart() + group.GetCount();
}

// The delivery services of the result set that lie strictly inside the
// group, when every one does; 0 otherwise (the group is then written whole).
std::uint64_t ServicesInside(const GrammarResultSet& s, const TokenRange& group) {
  for (std::uint64_t d = 0; d < s.DeliveryServiceList.Count(); ++d) {
    if (!StrictlyInside(s.DeliveryServiceList[d].range, group)) return 0;
  }
  return s.DeliveryServiceList.Count();
}

// The three token-info values of delivery-service entry k: the origin of
// the range it was read from.
void SetDeliveryServiceOrigins(AddressRecord& record, std::uint64_t k, const TokenRange& range) {
  record.SetDeliveryServiceTokenInfo1(k, static_cast<std::int64_t>(range.GetOriginRef()));
  record.SetDeliveryServiceTokenInfo2(k, static_cast<std::int64_t>(range.GetOriginAux()));
  record.SetDeliveryServiceTokenInfo3(k, range.GetOriginFlags());
}

// The one house number of a street analysis that ends the group, with the
// street's words before it; nullptr where there is none, or several.
const TokenRange* TrailingNumber(const GrammarResultSet& results, const TokenRange& group) {
  if (results.HouseNumberList.Count() != 1) return nullptr;
  const TokenRange& found = results.HouseNumberList[0].range;
  if (!StrictlyInside(found, group) || found.GetStart() == group.GetStart() ||
      found.GetStart() + found.GetCount() != group.GetStart() + group.GetCount()) {
    return nullptr;
  }
  return &found;
}

template <class Value>
void PrepareValue(Value& value, const TokenRange& group) {
  value.SetRule(group.GetRuleId(), Value::kKindMask, group.GetHintMask());
  value.Level = 1;
  value.Attribute = 0;
}

}  // namespace

void HintParser::EmitCombination(const HintCombination& c, AddressRecord& record) {
  record.addressCode.AssignNumber(static_cast<std::uint64_t>(c.GetScore() < 0 ? 0 : c.GetScore()));
  if (!m_recipient.IsEmpty()) {
    const std::uint64_t i = record.AddContactEntry(1, 0);
    record.SetContactElementListText(i, 1, m_recipient);
  }
  std::uint32_t localityLevel = 1;
  const TokenRange* street1 = nullptr;
  const TokenRange* street2 = nullptr;
  const TokenRange* number = nullptr;
  for (std::uint64_t k = c.GetGroupCount(); k-- > 0;) {
    const TokenRange& g = c.GetGroup(k);
    const ElementHintMask hint = g.GetHintMask();
    if (g.IsEmpty()) continue;
    if (hint == C_PV1) {
      const std::uint64_t i = record.AddProvinceEntry(1);
      record.SetProvinceAttr2(i, 0);
      record.SetProvinceElementListText(i, 3, g.GetText(0));
    } else if (hint == C_LO1 || LocalityLevelOf(hint) != 0) {
      const std::uint32_t level = hint == C_LO1 ? localityLevel : LocalityLevelOf(hint);
      if (hint == C_LO1) localityLevel = NextLocalityLevel(localityLevel);
      const std::uint64_t i = record.AddLocalityEntry(level);
      record.SetLocalityAttr2(i, 0);
      record.SetLocalityElementListText(i, 1, g.GetText(0));
      // A French commune with its distribution mark ("ANTONY CEDEX", "PARIS
      // CEDEX 02" with the office number): the mark is the locality's
      // sorting code, as the line parser writes it.
      if (const std::uint64_t mark = m_country == Country::kFRA ? FrenchCedexMarkStart(g) : 0;
          mark != 0) {
        const TokenRange commune = TokenRange::ConstructSub(g, 0, mark);
        const TokenRange code = TokenRange::ConstructSub(g, mark, g.GetCount() - mark);
        record.SetLocalityElementListText(i, 1, commune.GetText(0));
        record.SetLocalityElementListText(i, 6, code.GetText(0));
      }
    } else if (hint == C_PC) {
      const std::uint64_t i = record.AddPostalCodeEntry(0);
      record.SetPostalCodeAttr2(i, 0);
      record.SetPostalCodeElementListText(i, 3, g.GetText(0));
    } else if (const std::uint64_t unitEnd = hint == D_SBLDG ? BritishUnitBeforeHouseName(g) : 0;
               unitEnd != 0) {
      const TokenRange unit = TokenRange::ConstructSub(g, 0, unitEnd);
      const TokenRange name = TokenRange::ConstructSub(g, unitEnd, g.GetCount() - unitEnd);
      const std::uint64_t k = record.AddSubBuildingEntry(1, 0, 0);
      record.SetSubBuildingAttr3(k, 0);
      record.SetSubBuildingElementListText(k, 1, unit.GetText(0));
      const std::uint64_t i = record.AddBuildingEntry(1, 0, 0);
      record.SetBuildingAttr3(i, 0);
      record.SetBuildingElementListText(i, 1, name.GetText(0));
    } else if (hint == D_BLDG || (hint == D_SBLDG && IsBritishHouseName(g))) {
      const std::uint64_t i = record.AddBuildingEntry(1, 0, 0);
      record.SetBuildingAttr3(i, 0);
      record.SetBuildingElementListText(i, 1, g.GetText(0));
    } else if (hint == D_SBLDG) {
      const std::uint64_t i = record.AddSubBuildingEntry(1, 0, 0);
      record.SetSubBuildingAttr3(i, 0);
      record.SetSubBuildingElementListText(i, 1, g.GetText(0));
    } else if (hint == D_DS) {
      WriteDeliveryService(record, g, 1);
    } else if (hint == D_ST) {
      if (street1 == nullptr) {
        street1 = &g;
      } else if (street2 == nullptr) {
        street2 = &g;
      }
    } else if (hint == D_NR) {
      if (number == nullptr) number = &g;
    }
  }
  if (street1 != nullptr && street2 != nullptr) {
    if (m_country == Country::kGBR) {
      WriteStreet(record, street1, nullptr, 1);
      WriteStreet(record, street2, number, 2);
    } else {
      WriteStreet(record, street1, number, 1);
      WriteStreet(record, street2, nullptr, 2);
    }
  } else if (street1 != nullptr) {
    // A Canadian street's compass letter written before its name right
    // after the number ("555 W HASTINGS ST") is the street's directional,
    // written after the type as the Canadian files hold it, where a reading
    // took it for the number's letter.
    TokenRange digits;
    const bool compass = m_country == Country::kCAN && number != nullptr &&
                         IsCompassLetterBeforeStreet(*number, *street1);
    if (compass) digits = TokenRange::ConstructSub(*number, 0, number->GetCount() - 1);
    WriteStreet(record, street1, compass ? &digits : number, 1);
    if (compass && record.GetStreetCount() != 0 &&
        record.GetStreetElementList(record.GetStreetCount() - 1, 6).Count() == 0) {
      record.SetStreetElementListText(record.GetStreetCount() - 1, 6,
                                      number->GetToken(number->GetCount() - 1).matchText);
    }
  } else if (number != nullptr) {
    WriteHouseNumber(record, -1, *number, 1);
  }
  record.processingFlag2 = c.IsPatternMatched() ? 1 : 0;
  if (c.GetState() == 1) record.processingFlag1 = 1;
  if (c.GetState() == 2) record.processingFlag1 = 0;
}

void HintParser::WriteStreet(AddressRecord& record, const TokenRange* street,
                             const TokenRange* number, std::uint32_t level) {
  const bool hasNumber = number != nullptr && !number->IsEmpty();
  if (street == nullptr || street->IsEmpty()) {
    if (hasNumber) WriteHouseNumber(record, -1, *number, level);
    return;
  }
  const std::uint64_t i = record.AddStreetEntry(level, 0, 0);
  // A group the combination's rating left unanalysed is analysed here, as
  // a line would be, so that its type word is read as a type ("LAMBTON
  // QY"); such a group is taken as a street only, without a number of its
  // own (the reading that keeps "12 Main" whole as a street stays whole),
  // and only with its type a word of its own ("Hauptstrasse" stays whole).
  // A group whose analysis is not taken is written whole as the name, a
  // directional the analysis cut off included.
  TokenRange analysed(*street);
  analysed.CopyAttributes(*street);
  TokenRange directional;
  const bool analysedHere = analysed.GetRuleId() == 0;
  if (analysedHere) AnalyseStreetGroup(analysed, directional);
  if (analysed.GetRuleId() != 0) {
    GrammarResultSet results(m_allocator, analysed);
    StreetValue value(m_allocator, analysed);
    PrepareValue(value, analysed);
    const bool read = StartSubGrammar7(*m_parser, analysed, value, nullptr, &results);
    // Beside a house number of its own, a number the analysis reads at the
    // end of the group, after a street of a name and a type ("W 34TH ST #
    // 12"), is the unit, as on a street line ("ROUTE 66" keeps its number).
    const TokenRange* unit = analysedHere && hasNumber && read && !value.Text(1).IsEmpty() &&
                                     !value.Text(3).IsEmpty()
                                 ? TrailingNumber(results, analysed)
                                 : nullptr;
    const bool ok = read &&
                    OtherValues(results, (!hasNumber && !analysedHere) || unit != nullptr, false) == 0 &&
                    (!analysedHere || IsWholeTokenOrEmpty(value.Text(3), analysed)) &&
                    (directional.IsEmpty() || value.Text(5).IsEmpty());
    if (ok && !directional.IsEmpty()) value.Text(5) = directional.GetText(0);
    if (ok) {
      record.SetStreetAttr3(i, static_cast<std::uint32_t>(value.ExtraAttribute));
      record.SetStreetAttr1(i, static_cast<std::uint32_t>(value.Attribute));
      const int lists[6] = {2, 3, 4, 5, 6, 9};
      for (int t = 0; t < 6; ++t) record.SetStreetElementListText(i, lists[t], value.Text(t + 1));
      record.SetStreetTokenInfo1(i, static_cast<std::int64_t>(value.range.GetOriginRef()));
      record.SetStreetTokenInfo2(i, static_cast<std::int64_t>(value.range.GetOriginAux()));
      record.SetStreetTokenInfo3(i, value.range.GetOriginFlags());
      if (hasNumber) WriteHouseNumber(record, static_cast<std::int64_t>(i), *number, level);
      if (unit != nullptr) {
        WriteUnit(record, *unit);
        return;
      }
      for (std::uint64_t k = 0; k < results.HouseNumberList.Count(); ++k) {
        const TokenRange& found = results.HouseNumberList[k].range;
        if (StrictlyInside(found, analysed)) {
          WriteHouseNumber(record, static_cast<std::int64_t>(i), found, level);
        }
      }
      return;
    }
  }
  record.SetStreetAttr3(i, 0);
  // A Canadian street the grammar does not read keeps its last word apart
  // as the street type where it is one ("ELM ST"): as one name, the search
  // under the postal code took any street of the code's type for it.
  // So does a German one ending in "St." ("Hohe St.": Str. short of its r),
  // as the line parser writes it.
  const std::uint64_t n = street->GetCount();
  if (n >= 2 && ((m_country == Country::kCAN &&
                  (street->GetWordInfoAt(n - 1, 1).classBits & WORD_STREET_TYPE) != 0) ||
                 IsGermanStWithItsStop(street->GetToken(n - 1), m_country))) {
    record.SetStreetElementListText(i, 2, TokenRange::ConstructSub(*street, 0, n - 1).GetText(0));
    record.SetStreetElementListText(i, 4, TokenRange::ConstructSub(*street, n - 1, 1).GetText(0));
  } else {
    UniString name = street->GetText(0);
    // A Brazilian highway with its kilometre mark after a comma is one
    // street ("ROD. BR-116, KM 445"): its name is written without it.
    if (IsKilometreHighway(*street)) name.RemoveCodePoint(u',');
    record.SetStreetElementListText(i, 2, name);
  }
  if (hasNumber) WriteHouseNumber(record, static_cast<std::int64_t>(i), *number, level);
}

void HintParser::AnalyseStreetGroup(TokenRange& group, TokenRange& directional) {
  std::uint32_t pass = 3;
  SubGrammarTester& tester = m_context->GetTester();
  if (tester.Test(group, StreetGrammar, &pass) || group.GetRuleId() != 0) return;
  // The street grammar reads a directional after the street type only
  // behind one before the name ("N MAIN ST NW"), where the street lines of
  // the United States read "K ST NW" as the name, its type and the
  // directional after them. A group the grammar leaves unread is read
  // without its last directional word, which then becomes the street's
  // directional after the type.
  TokenRange rest(group);
  rest.CopyAttributes(group);
  TokenRange last = rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, nullptr,
                                                *m_parser, 1, 1);
  if (last.IsEmpty() || rest.IsEmpty()) return;
  pass = 3;
  if (!tester.Test(rest, StreetGrammar, &pass) || rest.GetRuleId() == 0) return;
  group = rest;
  directional = last;
}

void HintParser::WriteHouseNumber(AddressRecord& record, std::int64_t street,
                                  const TokenRange& number, std::uint32_t level) {
  if (number.IsEmpty()) return;
  const std::uint64_t i = street < 0 ? record.AddStreetEntry(level, 0, 0)
                                     : static_cast<std::uint64_t>(street);
  record.SetStreetAttr2(i, 1);
  const std::uint64_t j = record.AddStreetPart(i, 0, 0);
  TokenRange n(number);
  n.CopyAttributes(number);
  if (n.GetRuleId() == 0) {
    std::uint32_t pass = 3;
    m_context->GetTester().Test(n, HouseNumberGrammar, &pass);
  }
  if (n.GetRuleId() != 0) {
    GrammarResultSet results(m_allocator, n);
    HouseNumberValue value(m_allocator, n);
    PrepareValue(value, n);
    if (StartSubGrammar10(*m_parser, n, value, nullptr, &results) &&
        OtherValues(results, true, true) == 0) {
      record.SetStreetPartElementListText(i, j, 2, value.Text(2));
      record.SetStreetPartElementListText(i, j, 0, value.Text(1));
      record.SetStreetPartElementListText(i, j, 4, value.Text(4));
      record.SetStreetPartTokenInfo1(i, j, static_cast<std::int64_t>(value.range.GetOriginRef()));
      record.SetStreetPartTokenInfo2(i, j, static_cast<std::int64_t>(value.range.GetOriginAux()));
      record.SetStreetPartTokenInfo3(i, j, value.range.GetOriginFlags());
      for (std::uint64_t k = 0; k < results.SubBuildingList.Count(); ++k) {
        const TokenRange& found = results.SubBuildingList[k].range;
        if (StrictlyInside(found, n)) WriteSubBuilding(record, found, 1);
      }
      for (std::uint64_t k = 0; k < results.HouseNumberList.Count(); ++k) {
        const TokenRange& found = results.HouseNumberList[k].range;
        if (StrictlyInside(found, n)) {
          WriteHouseNumber(record, static_cast<std::int64_t>(i), found, level);
        }
      }
      return;
    }
  }
  record.SetStreetPartAttr1(i, j, 0);
  record.SetStreetPartElementListText(i, j, 0, number.GetText(0));
}

void HintParser::WriteUnit(AddressRecord& record, const TokenRange& unit) {
  // A number sign written against its number stands apart from it ("#12"
  // as "# 12"), as a street line's unit is written.
  UniString text = unit.GetText(0);
  if (text.GetUnitLength() >= 2 && text.GetUnits()[0] == u'#' && text.GetUnits()[1] != u' ') {
    UniString spaced(m_allocator);
    spaced.AppendAscii("# ");
    spaced.Append(UniString::ConstructSubstring(text, 1, -1));
    text = spaced;
  }
  const std::uint64_t k = record.AddSubBuildingEntry(1, 0, 0);
  record.SetSubBuildingAttr3(k, 0);
  record.SetSubBuildingElementListText(k, 1, text);
}

bool HintParser::IsBritishHouseName(const TokenRange& group) const {
  if (m_country != Country::kGBR) return false;
  for (std::uint64_t t = 0; t < group.GetCount(); ++t)
    if (group.GetToken(t).hasDigits != 0) return false;
  // A unit read with its value ("FLAT A": FLAT and A) stays the
  // sub-building; a name with a building word ("ROSE COTTAGE") has none.
  TokenRange unit(group);
  std::uint32_t pass = 3;
  if (!m_context->GetTester().Test(unit, SubBuildingGrammar, &pass)) return true;
  GrammarResultSet results(m_allocator, unit);
  SubBuildingValue value(m_allocator, unit);
  PrepareValue(value, unit);
  return StartSubGrammar8(*m_parser, unit, value, nullptr, &results) && value.Text(2).IsEmpty();
}

std::uint64_t HintParser::BritishUnitBeforeHouseName(const TokenRange& group) const {
  if (m_country != Country::kGBR || group.GetCount() < 3) return 0;
  for (std::uint64_t end = 2; end + 2 <= group.GetCount(); ++end) {
    TokenRange unit = TokenRange::ConstructSub(group, 0, end);
    const TokenRange name = TokenRange::ConstructSub(group, end, group.GetCount() - end);
    if (IsBritishHouseName(unit) || !IsBritishHouseName(name)) continue;
    std::uint32_t pass = 3;
    if (m_context->GetTester().Test(unit, SubBuildingGrammar, &pass)) return end;
  }
  return 0;
}

void HintParser::WriteSubBuilding(AddressRecord& record, const TokenRange& group,
                                  std::uint32_t level) {
  if (group.IsEmpty()) return;
  const std::uint64_t k = record.AddSubBuildingEntry(level, 0, 0);
  if (group.GetRuleId() != 0) {
    GrammarResultSet results(m_allocator, group);
    SubBuildingValue value(m_allocator, group);
    PrepareValue(value, group);
    if (StartSubGrammar8(*m_parser, group, value, nullptr, &results) &&
        OtherValues(results, false, false) == 0) {
      record.SetSubBuildingLevelFlags(k, value.Level);
      record.SetSubBuildingAttr1(k, static_cast<std::uint32_t>(value.Attribute));
      record.SetSubBuildingAttr3(k, static_cast<std::uint32_t>(value.ExtraAttribute));
      record.SetSubBuildingElementListText(k, 2, value.Text(3));
      record.SetSubBuildingElementListText(k, 1, value.Text(1));
      record.SetSubBuildingElementListText(k, 3, value.Text(4));
      record.SetSubBuildingTokenInfo1(k, static_cast<std::int64_t>(value.range.GetOriginRef()));
      record.SetSubBuildingTokenInfo2(k, static_cast<std::int64_t>(value.range.GetOriginAux()));
      record.SetSubBuildingTokenInfo3(k, value.range.GetOriginFlags());
      return;
    }
  }
  record.SetSubBuildingAttr3(k, 0);
  record.SetSubBuildingElementListText(k, 1, group.GetText(0));
}

void HintParser::WriteDeliveryService(AddressRecord& record, const TokenRange& group,
                                      std::uint32_t level) {
  if (group.IsEmpty()) return;
  const std::uint64_t k = record.AddDeliveryServiceEntry(level);
  // A group the rating left unanalysed is read by the delivery-service
  // grammar first, as the house number is, so that the box number becomes
  // the service's number ("PO BOX 1234" written whole lost it). The second
  // pass only when the first finds nothing, as a line is read: it reads a
  // box with its station ("PO BOX 1234 STN ADELAIDE").
  TokenRange analysed(group);
  analysed.CopyAttributes(group);
  for (std::uint32_t pass : {1u, 2u}) {
    if (analysed.GetRuleId() != 0) break;
    m_context->GetTester().Test(analysed, DeliveryServiceGrammar, &pass);
  }
  if (analysed.GetRuleId() != 0 && WriteAnalysedDeliveryService(record, k, analysed, level)) return;
  // A Canadian box whose first reading leaves its station as another
  // element ("PO BOX 1234 STATION ADELAIDE": the station taken for a unit)
  // is read by the second pass, as its line is.
  if (m_country == Country::kCAN) {
    TokenRange second(group);
    std::uint32_t pass = 2;
    if (m_context->GetTester().Test(second, DeliveryServiceGrammar, &pass) &&
        WriteAnalysedDeliveryService(record, k, second, level)) {
      return;
    }
  }
  record.SetDeliveryServiceAttr3(k, 0);
  record.SetDeliveryServiceElementListText(k, 1, group.GetText(0));
}

bool HintParser::WriteAnalysedDeliveryService(AddressRecord& record, std::uint64_t k,
                                              const TokenRange& analysed, std::uint32_t level) {
  GrammarResultSet results(m_allocator, analysed);
  DeliveryServiceValue value(m_allocator, analysed);
  PrepareValue(value, analysed);
  if (!StartSubGrammar4(*m_parser, analysed, value, nullptr, &results) ||
      OtherValues(results, false, false) != ServicesInside(results, analysed)) {
    return false;
  }
  record.SetDeliveryServiceElementListText(k, 1, value.Text(4));
  if (!value.Text(5).IsEmpty()) {
    record.SetDeliveryServiceElementListText(k, 5, value.Text(5));
    const std::uint64_t part = record.AddLastDeliveryServicePart();
    record.SetDeliveryServicePartElementListText(k, part, 0, value.Text(5));
  }
  record.SetDeliveryServiceAttr3(k, static_cast<std::uint32_t>(value.ExtraAttribute));
  SetDeliveryServiceOrigins(record, k, value.range);
  // A service the grammar found inside the group (the station of a box,
  // "PO BOX 1234 STN ADELAIDE") is a delivery service of its own, a level
  // after the group's, written whole as the parse of a line writes it.
  for (std::uint64_t d = 0; d < results.DeliveryServiceList.Count(); ++d) {
    const TokenRange& found = results.DeliveryServiceList[d].range;
    const std::uint64_t inner = record.AddDeliveryServiceEntry(level + 1);
    record.SetDeliveryServiceAttr3(inner, 0);
    record.SetDeliveryServiceElementListText(inner, 1, found.GetText(0));
    SetDeliveryServiceOrigins(record, inner, found);
  }
  return true;
}

}  // namespace QV
