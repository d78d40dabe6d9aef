// The address-line builder of the result-format context: the formatted
// lines along the country's step list, the delivery line store and the
// recipient formatted lines (see ResultFormatContext.h).
#include "QV_XMLParser/Parameters.h"
#include "format/ResultFormatContext.h"
#include "format/standardise/ElementFormatter.h"
#include "format/builders/AreaBuilders.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/ElementBuilderDispatcher.h"
#include "format/builders/LineWiseBuilders.h"
#include "format/builders/LocalityLineBuilders.h"
#include "format/builders/WholeRecordChains.h"
#include "format/lines/AddressLineTexts.h"
#include "format/lines/LineGroupComposition.h"
#include "lexicon/CountryNameTables.h"
#include "lexicon/CountryRecognitionDictionary.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Fills the attached record's line stores on demand. The formatted lines come from running the
// country's eighteen step codes in order; a step can compose a line from elements or copy stored
// delivery or recipient lines, which are then built first if they are absent. The Ensure methods
// are const yet write to the record through m_result, and they treat a store that already has
// lines as finished. FormatType decides which recipient items get into the output, and
// FormatWithCountry whether the country does.
enum FormatTypeValue : std::int32_t {
  kWithContact = 0,
  kAddressOnly = 1,
  kWithOrganization = 2,
  kWithOrganizationContact = 3,
  kAll = 4,
  kWithOrganizationDepartment = 5,
};

// Compares class flags, not characters, and needs an exact match, so one character that brings in
// another class makes the result false. Emptiness is tested separately by the callers.
bool IsOnlyBlanks(const UniString& text) { return text.GetClassFlags() == CharClassOf(U' '); }

// A text that is neither empty nor made of blanks only.
bool IsUsable(const UniString& text) { return !text.IsEmpty() && !IsOnlyBlanks(text); }

// The list holds some text other than blanks.
bool HasText(const ElementItemList& list) { return IsUsable(list.JoinText()); }

// Copies of the items of `line` whose kinds `keep` accepts (value, kind and
// flag only; a contact item's non-empty before text first as an item of its
// own); with `blanks` also the items whose value is blanks only.
template <typename Keep>
void FilterRecipientItems(const ElementItemList& line, Keep keep, bool blanks,
                          ElementItemList& out) {
  // Callers reuse one list for several lines, so the items of the previous line have to go first.
  out.Clear();
  for (std::uint64_t k = 0; k < line.Count(); ++k) {
    const ElementItem& item = line.Item(k);
    // Tested before `keep`, so that blank items survive whatever their kind and still separate the
    // kept items.
    if (blanks && !item.value.IsEmpty() && IsOnlyBlanks(item.value)) {
      out.AppendValue(item.value, item.kind, item.flag);
      continue;
    }
    if (!keep(item.kind)) continue;
    // Only contact items carry their before text over; for other kinds it is dropped. A contact
    // with before text "A" and value "B" becomes two items, "A" then "B", with the same kind and
    // flag.
    if (item.kind == kItemContact && !item.before.IsEmpty()) {
      out.AppendValue(item.before, item.kind, item.flag);
    }
    out.AppendValue(item.value, item.kind, item.flag);
  }
}

// kAddressOnly and kAll end in the default branch; AddRecipientFormattedLines deals with both
// before it asks here.
bool KeptByFormatType(std::int32_t formatType, std::int32_t kind) {
  switch (formatType) {
    case kWithContact:
      return kind == kItemContact;
    case kWithOrganization:
      return kind == kItemOrganization;
    case kWithOrganizationContact:
      return kind == kItemOrganization || kind == kItemContact;
    case kWithOrganizationDepartment:
      return kind == kItemOrganization || kind == kItemDepartment;
    default:
      return false;
  }
}

// The area format type of the recipient-area lines.
std::int32_t AreaFormatType(std::int32_t formatType) {
  // The area builder has its own numbering, so the values cannot be passed through:
  // kWithOrganizationContact is 3 here and 4 there. kAll and unlisted values give 0.
  switch (formatType) {
    case kWithContact: return 2;
    case kAddressOnly: return 1;
    case kWithOrganization: return 3;
    case kWithOrganizationContact: return 4;
    case kWithOrganizationDepartment: return 5;
    default: return 0;
  }
}

// "Append P to a line": the line's list, a blank when it holds items, P.
void AppendToDeliveryLine(AddressRecord& r, std::uint64_t line, const ElementItemList& part) {
  // The line must already exist, so callers add the entry before they append to it.
  ElementItemList& target = r.GetDeliveryAddressLineElementList(line, 0);
  if (target.Count() > 0) target.AppendDistinctValue(SeparatorSpace());
  target.AppendItems(part, EmptyUniString);
}

}  // namespace

// Calling this again does not duplicate lines, since existing ones are only counted.
std::uint64_t ResultFormatContext::BuildAddressLines() { return EnsureFormattedAddressLines(); }

std::uint64_t ResultFormatContext::EnsureFormattedAddressLines() const {
  if (m_result == nullptr) return 0;
  const std::uint64_t n = m_result->GetFormattedAddressLineCount();
  // In the US domain the steps are not run, and the count is returned even when it is 0.
  if (n > 0 || IsUsDomain()) return n;
  // The remainder keeps the index below kTemplateCapacity whatever the selector returns.
  const std::uint32_t* steps = m_stepLists[SelectStrategy() % kTemplateCapacity];
  std::uint64_t added = 0;
  // The order of the codes is the order of the lines. Unused places hold 0 and add nothing.
  for (int k = 0; k < 18; ++k) added += RunLineStep(steps[k]);
  return added;
}

std::uint64_t ResultFormatContext::EnsureDeliveryAddressLines() const {
  AddressRecord* r = m_result;
  if (r == nullptr) return 0;
  const std::uint64_t n = r->GetDeliveryAddressLineCount();
  if (n > 0 || IsUsDomain()) return n;
  const std::uint32_t* codes = m_deliveryTemplates[SelectDeliveryTemplate() % kTemplateCapacity];
  // Both conditions are needed; Canada outside certified mode gets one line for each part like
  // other countries.
  const bool canadianRule = m_country == Country::kCAN && m_certified;
  ElementItemList part(m_allocator);
  bool second = false;
  std::uint64_t lines = 0;
  for (int k = 0; k < 6; ++k) {
    if (codes[k] == 0) continue;
    BuildElementItems(m_builders, codes[k], part);
    if (part.Count() == 0) continue;
    if (!canadianRule) {
      // The entry has to be added first, because the list is then set on the last entry.
      r->AddDeliveryAddressLineEntry(kBuiltLineFlags, kBuiltLineAttribute);
      r->SetLastDeliveryAddressLineElementList(0, part);
      ++lines;
      continue;
    }
    // Canada, certified: a leading building stands alone on the first line
    // and every later part goes to the second; otherwise one line.
    if ((lines == 0 && part.Item(0).kind == kItemBuilding) || second) {
      if (lines < 2) {
        r->AddDeliveryAddressLineEntry(kBuiltLineFlags, kBuiltLineAttribute);
        ++lines;
      }
      AppendToDeliveryLine(*r, lines - 1, part);
      second = true;
    } else {
      if (lines == 0) {
        r->AddDeliveryAddressLineEntry(kBuiltLineFlags, kBuiltLineAttribute);
        ++lines;
      }
      AppendToDeliveryLine(*r, 0, part);
      second = false;
    }
  }
  return r->GetDeliveryAddressLineCount();
}

const ElementItemList& ResultFormatContext::GetDeliveryAddressLine(std::uint64_t i) const {
  const std::uint64_t n = EnsureDeliveryAddressLines();
  return m_result->GetDeliveryAddressLineElementList(i < n ? i : 0, 0);
}

std::uint64_t ResultFormatContext::AddRecipientFormattedLines() const {
  const std::int32_t formatType = m_parameters.Result.FormatType;
  if (m_result == nullptr || formatType == kAddressOnly) return 0;
  const std::uint64_t n = EnsureRecipientLines();
  std::uint64_t added = 0;
  ElementItemList line(m_allocator);
  for (std::uint64_t i = 0; i < n; ++i) {
    const ElementItemList& stored = m_result->GetRecipientLineElementList(i, 0);
    // Stored lines are taken whole here, without a filter or a test for text.
    if (formatType == kAll) {
      added += AddFormattedLine(*m_result, stored);
      continue;
    }
    FilterRecipientItems(
        stored, [&](std::int32_t kind) { return KeptByFormatType(formatType, kind); }, true,
        line);
    // Blanks pass the filter, so a line without a wanted kind can still hold items; HasText keeps
    // such a line out.
    if (line.Count() > 0 && HasText(line)) added += AddFormattedLine(*m_result, line);
  }
  return added;
}

// Runs one step code and returns the number of lines added. The lambdas share two lists: `line`
// collects the output, and `piece` is scratch space that the next builder call overwrites, so it
// must be appended before another helper runs.
std::uint64_t ResultFormatContext::RunLineStep(std::uint32_t code) const {
  if (m_result == nullptr) return 0;
  AddressRecord& r = *m_result;
  const ElementBuilderContext& b = m_builders;
  const bool withCountry = m_parameters.Result.FormatWithCountry == kSwitchOn;
  const std::int32_t formatType = m_parameters.Result.FormatType;
  ElementItemList line(m_allocator);
  ElementItemList piece(m_allocator);

  auto add = [&](const ElementItemList& list) { return AddFormattedLine(r, list); };
  auto addIfItems = [&](const ElementItemList& list) -> std::uint64_t {
    return list.Count() > 0 ? add(list) : 0;
  };
  // Stricter than addIfItems: a list holding only blanks has items but no text.
  auto addIfText = [&](const ElementItemList& list) -> std::uint64_t {
    return HasText(list) ? add(list) : 0;
  };
  auto append = [&](ElementItemList& list, const ElementItemList& part) {
    list.AppendItems(part, EmptyUniString);
  };
  auto countryName = [&](ElementItemList& list) {
    const std::int32_t country = r.GetCountryCount() > 0 ? r.GetCountryIndex(0) : 0;
    list.AppendValue(GetCountryName(m_allocator, country, 0), kItemSeparator, 0);
  };
  auto countryText = [&](ElementItemList& list) {
    list.AppendValue(GetCountryValueAsSet(0), kItemCountry, 0);
  };
  auto postalText = [&]() { return GetPostalCodeValue(0); };
  auto locality = [&](ElementItemList& list, std::uint32_t mask) {
    // Without an entry at this level the list stays untouched and no builder runs.
    if (r.CountLocalityEntriesByLevel(mask) == 0) return;
    BuildLocalityNameByLevel(b, mask, piece);
    append(list, piece);
  };
  auto province = [&](ElementItemList& list, std::uint32_t mask) {
    if (r.CountProvinceEntriesByLevel(mask) == 0) return;
    BuildProvinceNameByLevelInto(b, mask, piece);
    append(list, piece);
  };
  // Two parts with a separator item between them once the line has text.
  auto pair = [&](auto first, std::uint32_t m1, const UniString& s, auto second,
                  std::uint32_t m2) {
    // The second part is built in a list of its own, so the separator is added only when both
    // sides exist: "A" and "B" give "A", s, "B", while either one alone gets no separator.
    first(line, m1);
    ElementItemList rest(m_allocator);
    second(rest, m2);
    if (rest.Count() > 0) {
      if (HasText(line)) line.AppendDistinctValue(s);
      append(line, rest);
    }
    return addIfText(line);
  };
  // The recipient items of the record by FormatType, each line after " ".
  auto recipientItems = [&](ElementItemList& list) {
    if (formatType == kAddressOnly || formatType == kWithOrganizationContact ||
        formatType == kWithOrganizationDepartment) {
      return;
    }
    const std::uint64_t n = EnsureRecipientLines();
    for (std::uint64_t i = 0; i < n; ++i) {
      const ElementItemList& stored = r.GetRecipientLineElementList(i, 0);
      if (formatType == kAll) {
        list.AppendItems(stored, SeparatorSpace());
        continue;
      }
      const std::int32_t kept = formatType == kWithContact ? kItemContact : kItemOrganization;
      // Blank items are left out this time, because AppendItems supplies the space.
      FilterRecipientItems(
          stored, [&](std::int32_t kind) { return kind == kept; }, false, piece);
      if (piece.Count() > 0) list.AppendItems(piece, SeparatorSpace());
    }
  };
  auto areaThenChain = [&](bool withoutLevel4) {
    if (withCountry) countryText(line);
    BuildAreaThenRecordSeparatedGroups(b, withoutLevel4, piece);
    append(line, piece);
    recipientItems(line);
    return addIfItems(line);
  };
  auto areaAndUnits = [&](bool withProvince) {
    if (withCountry) countryName(line);
    line.AppendValue(postalText(), kItemPostalCode, 0);
    if (withProvince) province(line, 1);
    for (std::uint32_t mask : {1u, 2u, 4u}) locality(line, mask);
    BuildAllStreetsBuildingsSubBuildings(b, piece);
    append(line, piece);
    return addIfItems(line);
  };
  auto provincePostal = [&](std::uint32_t mask, const UniString& s, bool testText) {
    province(line, mask);
    const UniString code = postalText();
    if (IsUsable(code)) {
      // `testText` selects the test for both the separator and the final add: text for step 29,
      // mere items for steps 34 and 35.
      if (testText ? HasText(line) : line.Count() > 0) line.AppendDistinctValue(s);
      line.AppendValue(code, kItemPostalCode, 0);
    }
    return testText ? addIfText(line) : addIfItems(line);
  };

  switch (code) {
    case 1:
      return AddRecipientFormattedLines();
    case 2:
    case 3:
    case 4: {
      const std::uint64_t n = EnsureDeliveryAddressLines();
      std::uint64_t added = 0;
      for (std::uint64_t i = 0; i < n; ++i) {
        const ElementItemList& stored = r.GetDeliveryAddressLineElementList(i, 0);
        // Step 2 takes every line; steps 3 and 4 take a line as soon as one item is a street or a
        // delivery service.
        bool take = code == 2;
        for (std::uint64_t k = 0; !take && k < stored.Count(); ++k) {
          take = stored.Item(k).kind == (code == 3 ? kItemStreet : kItemDeliveryService);
        }
        if (take) added += add(stored);
      }
      return added;
    }
    case 5:
    case 6:
    case 7:
    case 8:
      // Steps 5 to 8 ask for the line indexes 2 to 5.
      return addIfItems(GetDeliveryAddressLine(code - 3));
    case 9:
      return areaThenChain(false);
    case 10:
      return areaAndUnits(true);
    case 11:
      // Sorting and classifying change the record itself and come first, since AddGroupedLines
      // then works on that same record.
      r.SortSubBuildingEntriesByLevel();
      r.SortBuildingEntriesByLevel();
      ClassifyBuildingEntries();
      return AddGroupedLines(b, r);
    case 12:
      if (withCountry) countryName(line);
      BuildPostalProvincesLocalities(b, piece);
      append(line, piece);
      BuildStreetsBuildingsSubBuildingsPlain(b, piece);
      append(line, piece);
      return addIfItems(line);
    case 13:
      return areaAndUnits(false);
    case 14:
    case 15:
    case 16:
    case 25:
    case 26:
    case 27: {
      static constexpr std::uint32_t kMasks[] = {8, 16, 32};
      // Codes 14, 15 and 16 give the masks 8, 16 and 32; codes 25, 26 and 27 give 1, 2 and 4.
      const std::uint32_t mask = code <= 16 ? kMasks[code - 14] : 1u << (code - 25);
      locality(line, mask);
      return addIfItems(line);
    }
    case 18:
      return pair(locality, 2, SeparatorSpace(), locality, 1);
    case 19:
      return pair(locality, 2, SeparatorCommaSpace(), locality, 1);
    case 20:
      return pair(locality, 4, SeparatorSpace(), locality, 2);
    case 21:
      return pair(locality, 4, SeparatorCommaSpace(), locality, 2);
    case 22:
      return pair(locality, 2, SeparatorCommaSpace(), locality, 4);
    case 23:
      return pair(locality, 2, SeparatorSpace(), locality, 4);
    case 24:
      BuildLocalityLine(b, static_cast<std::uint32_t>(SelectLocalityLineTemplate()), line);
      return addIfItems(line);
    case 28: {
      if (!withCountry) return 0;
      UniString origin(m_allocator, m_parameters.Result.CountryOfOriginISO3);
      // The country line is left out when the country of origin resolves to the context's own
      // country.
      if (FindDictionaryEntry(origin) == m_country) return 0;
      countryText(line);
      return addIfItems(line);
    }
    case 29:
      return provincePostal(1, SeparatorSpace(), true);
    case 30: {
      const UniString code30 = postalText();
      if (!IsUsable(code30)) return 0;
      line.AppendValue(code30, kItemPostalCode, 0);
      return add(line);
    }
    case 31:
    case 32:
    case 33: {
      // Codes 31, 32 and 33 give the province masks 1, 2 and 4.
      const std::uint32_t mask = 1u << (code - 31);
      if (r.CountProvinceEntriesByLevel(mask) == 0) return 0;
      BuildProvinceNameByLevelInto(b, mask, line);
      return add(line);
    }
    case 34:
      return provincePostal(1, SeparatorSpace(), false);
    case 35:
      return provincePostal(2, SeparatorHyphen(), false);
    case 40: {
      locality(line, 2);
      ElementItemList rest(m_allocator);
      locality(rest, 4);
      if (rest.Count() > 0) {
        if (HasText(line)) line.AppendDistinctValue(SeparatorCommaSpace());
        append(line, rest);
      }
      // The locality and province helpers append, so the second part has to be cleared before the
      // third is collected. If the middle part is missing, the result is "A, C".
      rest.Clear();
      province(rest, 2);
      if (rest.Count() > 0) {
        if (HasText(line)) line.AppendDistinctValue(SeparatorCommaSpace());
        append(line, rest);
      }
      return addIfText(line);
    }
    case 41:
      return pair(locality, 4, SeparatorCommaSpace(), province, 2);
    case 45: {
      const std::uint64_t e = r.FindCountryEntryByLevel(8, false);
      if (e == AddressRecord::kNotFound) return 0;
      ElementItem item(m_allocator);
      item.value.Assign(r.GetCountryElementList(e, 0).JoinText());
      line.AppendItemWithKind(item, kItemCountry, 0);
      return add(line);
    }
    case 50: {
      std::uint64_t added = 0;
      // The country is put into `line` before the loop and the line is cleared after each round,
      // so it appears only on the first of up to four lines. If area 1 is empty, the trailing
      // space is removed and the country stands alone.
      if (withCountry) {
        countryName(line);
        line.AppendDistinctValue(SeparatorSpace());
      }
      const std::int32_t area = AreaFormatType(formatType);
      for (std::int32_t k = 1; k <= 4; ++k) {
        BuildRecipientAreaByType(b, area, k, piece);
        append(line, piece);
        line.RemoveLastIfValueEquals(SeparatorSpace());
        added += addIfItems(line);
        line.Clear();
      }
      return added;
    }
    case 59:
      return areaThenChain(true);
    default:
      return 0;
  }
}

}  // namespace QV
