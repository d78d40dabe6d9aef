// Element values of the result-format context: one entry of an element as
// text, the entry counts, the recipient line store and the building classes
// (see ResultFormatContext.h).
#include "QV_XMLParser/ResultTables.h"
#include "format/ResultFormatContext.h"
#include "format/builders/AreaBuilders.h"
#include "format/builders/BuildingVariantBuilders.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/ContactBuilders.h"
#include "format/builders/DeliveryServiceBuilders.h"
#include "format/builders/PostalCodeBuilders.h"
#include "format/builders/RecipientLineBuilders.h"
#include "format/builders/StreetLayoutBuilders.h"
#include "format/context/ElementCasingSwitches.h"
#include "format/context/FormatterEntries.h"
#include "format/lines/AddressLineTexts.h"
#include "format/standardise/ElementFormatter.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"

namespace QV {

namespace {

using Formatted = UniString (*)(const ElementFormatter&, ElementItemList&, bool);
using Count = std::uint64_t (AddressRecord::*)() const;

// Entry i of an element built into a list and formatted with the casing
// switch `casing` computes for the entry; the empty text past the count.
template <typename Casing, typename Build>
UniString EntryValue(const ResultFormatContext& c, Count count, std::uint64_t i, Casing casing,
                     Build build, Formatted format) {
  // The null and range check comes before both callbacks, so the lambdas passed in can read entry
  // i of the record without checks of their own. Which counter is passed decides the range:
  // department values, for example, are bounded by the organization count.
  const AddressRecord* r = c.Result();
  if (r == nullptr || i >= (r->*count)()) return UniString(c.GetAllocator());
  // Both steps share this list: build fills it, then format turns it into text. The casing switch
  // is computed as an argument of the format call, so it is worked out after the build and not at
  // all for an entry past the count.
  ElementItemList list(c.GetAllocator());
  build(list);
  return format(c.Formatter(), list, casing(*r));
}

}  // namespace

// Joins the casing choice of one element setting with the status word of one entry. Elements that
// have no mixed-casing option, contacts and postal codes, pass false for the last argument.
bool ResultFormatContext::CasingSwitch(int setting, std::uint32_t status, bool mixedSwitch) const {
  return CasingApplies(Setting(setting).Casing, status, mixedSwitch);
}

// The lambdas capture i by reference, which holds because EntryValue runs them before it returns.
// The getters below rely on the same thing.
UniString ResultFormatContext::GetContactValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetContactCount, i,
      [&](const AddressRecord& r) {
        return CasingSwitch(kSettingContact, r.GetContactAttr2(i), false);
      },
      [&](ElementItemList& l) { BuildContactName(m_builders, i, l); },
      FormatterEntries::ContactList);
}

// Differs from GetContactValue in the builder alone: the name is built by a variant taken from the
// contact group, while count, casing and formatter stay the same.
UniString ResultFormatContext::GetContactValueByRule(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetContactCount, i,
      [&](const AddressRecord& r) {
        return CasingSwitch(kSettingContact, r.GetContactAttr2(i), false);
      },
      [&](ElementItemList& l) {
        // The selected variant is folded to two forms: a selection of 3 builds variant 2, while 4
        // or 9 builds variant 4.
        BuildContactByVariant(m_builders, i, SelectVariant(kContactGroup, i) > 3 ? 4 : 2, l);
      },
      FormatterEntries::ContactList);
}

// The casing helper gets the record and the index instead of one attribute word, so it can look at
// more of the entry than CasingSwitch does. The mixed-casing option comes from the formatter, not
// from the element setting.
UniString ResultFormatContext::GetOrganizationValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetOrganizationCount, i,
      [&](const AddressRecord& r) {
        return CasingAppliesToOrganization(Setting(kSettingOrganization).Casing, r, i,
                                           m_formatter->Options().IsOrganizationMixed());
      },
      [&](ElementItemList& l) { BuildOrganizationName(m_builders, i, l); },
      FormatterEntries::OrganizationList);
}

// A department has no count or casing setting of its own. It is read from list 4 of the
// organization entry with the same index, so i runs over organizations, and an organization
// without a department still has a valid index here.
UniString ResultFormatContext::GetDepartmentValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetOrganizationCount, i,
      [&](const AddressRecord& r) {
        return CasingAppliesToOrganization(Setting(kSettingOrganization).Casing, r, i,
                                           m_formatter->Options().IsOrganizationMixed());
      },
      [&](ElementItemList& l) { BuildOrganizationList4ForResult(m_builders, i, l); },
      FormatterEntries::DepartmentList);
}

UniString ResultFormatContext::GetDeliveryServiceValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetDeliveryServiceCount, i,
      [&](const AddressRecord& r) {
        return CasingAppliesToDeliveryService(Setting(kSettingDeliveryService).Casing, r, i,
                                              m_formatter->Options().IsDeliveryServiceMixed());
      },
      [&](ElementItemList& l) {
        // The variant is selected for each entry, so two delivery services of one result may be
        // laid out differently.
        BuildDeliveryServiceByVariant(m_builders, i, SelectVariant(kDeliveryServiceGroup, i), l);
      },
      FormatterEntries::DeliveryServiceList);
}

// Gives the whole street or, with nameOnly, just its name. Casing and formatter are the same for
// both, so the two texts of one entry differ in their parts and not in their style.
UniString ResultFormatContext::GetStreetValue(std::uint64_t i, bool nameOnly) const {
  return EntryValue(
      *this, &AddressRecord::GetStreetCount, i,
      [&](const AddressRecord& r) {
        return CasingAppliesToStreet(Setting(kSettingStreet).Casing, r, i,
                                     m_formatter->Options().IsStreetMixed());
      },
      [&](ElementItemList& l) {
        // One selected layout serves both builders. Selecting it apart for each branch could let
        // the name disagree with the full street line.
        const std::uint64_t layout = SelectVariant(kStreetGroup, i);
        if (nameOnly) {
          BuildStreetNameByVariant(m_builders, i, layout, l);
        } else {
          BuildStreetByLayout(m_builders, i, layout, l);
        }
      },
      FormatterEntries::StreetList);
}

// Buildings and sub-buildings take their casing status from the third attribute of the entry,
// whereas contacts and postal codes use the second. Swapping them would feed the wrong word to
// CasingSwitch.
UniString ResultFormatContext::GetBuildingValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetBuildingCount, i,
      [&](const AddressRecord& r) {
        return CasingSwitch(kSettingBuilding, r.GetBuildingAttr3(i),
                            m_formatter->Options().IsBuildingMixed());
      },
      [&](ElementItemList& l) {
        BuildBuildingByVariant(m_builders, i, SelectVariant(kBuildingGroup, i), l);
      },
      FormatterEntries::BuildingList);
}

UniString ResultFormatContext::GetSubBuildingValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetSubBuildingCount, i,
      [&](const AddressRecord& r) {
        return CasingSwitch(kSettingSubBuilding, r.GetSubBuildingAttr3(i),
                            m_formatter->Options().IsSubBuildingMixed());
      },
      [&](ElementItemList& l) {
        BuildSubBuildingByVariant(m_builders, i, SelectVariant(kSubBuildingGroup, i), l);
      },
      FormatterEntries::SubBuildingList);
}

UniString ResultFormatContext::GetProvinceValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetProvinceCount, i,
      [&](const AddressRecord& r) {
        return CasingAppliesToProvince(Setting(kSettingProvince).Casing, r, i,
                                       m_formatter->Options().IsProvinceMixed());
      },
      [&](ElementItemList& l) {
        // The variant selected for the province group serves directly as the type number of the
        // builder, the same parameter that GetProvinceKeyTextAtLevel fills with a fixed 1 or 2.
        BuildProvinceByType(m_builders, i,
                            static_cast<std::int32_t>(SelectVariant(kProvinceGroup, i)), l);
      },
      FormatterEntries::ProvinceList);
}

UniString ResultFormatContext::GetPostalCodeValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetPostalCodeCount, i,
      [&](const AddressRecord& r) {
        return CasingSwitch(kSettingPostalCode, r.GetPostalCodeAttr2(i), false);
      },
      [&](ElementItemList& l) {
        BuildPostalCodeByVariant(m_builders, i, SelectVariant(kPostalCodeGroup, i), l);
      },
      FormatterEntries::PostalCodeList);
}

UniString ResultFormatContext::GetLocalityValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetLocalityCount, i,
      [&](const AddressRecord& r) {
        return CasingAppliesToLocality(Setting(kSettingLocality).Casing, r, i,
                                       m_formatter->Options().IsLocalityMixed());
      },
      [&](ElementItemList& l) {
        BuildLocalityByVariant(m_builders, i, SelectVariant(kLocalityGroup, i), l);
      },
      FormatterEntries::LocalityList);
}

// Uses the count, casing and formatter of the locality itself, so the extras are styled like the
// name they belong to. No variant is selected, because the builder takes just the entry index.
UniString ResultFormatContext::GetLocalityExtrasValue(std::uint64_t i) const {
  return EntryValue(
      *this, &AddressRecord::GetLocalityCount, i,
      [&](const AddressRecord& r) {
        return CasingAppliesToLocality(Setting(kSettingLocality).Casing, r, i,
                                       m_formatter->Options().IsLocalityMixed());
      },
      [&](ElementItemList& l) { BuildLocalityExtras(m_builders, i, l); },
      FormatterEntries::LocalityList);
}

// Number of entries to output for an element, after the limit of its setting. The value getters
// check against the uncut count of the record, so an entry beyond the limit can still be read by
// index; a caller that wants the limit kept must loop up to this count.
std::uint64_t ResultFormatContext::GetEntryCount(std::uint32_t element) const {
  const AddressRecord* r = m_result;
  if (r == nullptr) return 0;
  std::uint64_t count = 0;
  int setting = -1;
  // The labels are computed from the names at compile time. Two names that gave the same value
  // would stop the build with a duplicate case.
  switch (element) {
    case ResultElementOf("Key"):
      // Keys have no setting, so their count is returned here, before the limit is applied.
      return r->GetKeyCount();
    case ResultElementOf("Country"):
      count = r->GetCountryCount();
      setting = kSettingCountry;
      break;
    case ResultElementOf("Locality"):
      count = r->GetLocalityCount();
      setting = kSettingLocality;
      break;
    case ResultElementOf("PostalCode"):
      count = r->GetPostalCodeCount();
      setting = kSettingPostalCode;
      break;
    case ResultElementOf("Province"):
      count = r->GetProvinceCount();
      setting = kSettingProvince;
      break;
    case ResultElementOf("Street"):
      count = r->GetStreetCount();
      setting = kSettingStreet;
      break;
    case ResultElementOf("Number"):
      // House numbers belong to street entries, so streets are counted, but the limit is that of
      // the number setting. With 3 streets, a number limit of 1 and no street limit, Number gives
      // 1 and Street gives 3.
      count = r->GetStreetCount();
      setting = kSettingNumber;
      break;
    case ResultElementOf("Building"):
      count = r->GetBuildingCount();
      setting = kSettingBuilding;
      break;
    case ResultElementOf("SubBuilding"):
      count = r->GetSubBuildingCount();
      setting = kSettingSubBuilding;
      break;
    case ResultElementOf("DeliveryService"):
      count = r->GetDeliveryServiceCount();
      setting = kSettingDeliveryService;
      break;
    case ResultElementOf("Organization"):
      count = r->GetOrganizationCount();
      setting = kSettingOrganization;
      break;
    case ResultElementOf("Contact"):
      count = r->GetContactCount();
      setting = kSettingContact;
      break;
    case ResultElementOf("Residue"):
      count = r->GetResidueCount();
      setting = kSettingResidue;
      break;
    default:
      // Has to return here: setting is still -1 and must not reach the lookup below.
      return 0;
  }
  // A limit of 0 or less means no limit. A count of 5 becomes 2 under a limit of 2 and stays 5
  // under a limit of 0; without the first test a limit of 0 would cut the count to 0.
  const std::int32_t limit = Setting(setting).MaxItemCount;
  if (limit > 0 && count > static_cast<std::uint64_t>(limit)) count = limit;
  return count;
}

// Builds the recipient lines on first use and stores them in the record, so this const method does
// change the result that m_result points to. Later calls find the stored lines and return their
// count. If no template item gave text, nothing was stored and the next call tries again.
std::uint64_t ResultFormatContext::EnsureRecipientLines() const {
  AddressRecord* r = m_result;
  if (r == nullptr) return 0;
  const std::uint64_t n = r->GetRecipientLineCount();
  // For the US domain the stored count is returned even when it is 0; lines are not built from
  // templates there.
  if (IsUsDomain() || n > 0) return n;
  // The remainder keeps the row inside the template table whatever number the selection gives.
  const std::uint32_t* codes = m_recipientTemplates[SelectRecipientTemplate() % kTemplateCapacity];
  ElementItemList items(m_allocator);
  std::uint64_t added = 0;
  for (int k = 0; k < 6; ++k) {
    // A zero code is a gap, not the end of the row: codes 5, 0, 7, 0, 0, 0 still try both 5 and 7.
    if (codes[k] == 0) continue;
    BuildRecipientItems(m_builders, codes[k], items);
    if (items.Count() == 0) continue;
    // The entry must be added first, because the next call writes to whichever line is last. In
    // the other order the items would go to the line before.
    r->AddRecipientLineEntry(kBuiltLineFlags, kBuiltLineAttribute);
    r->SetLastRecipientLineElementList(0, items);
    ++added;
  }
  // The record held no lines when building began, so the number added is also the new total.
  return added;
}

const ElementItemList& ResultFormatContext::GetRecipientLine(std::uint64_t i) const {
  const std::uint64_t n = EnsureRecipientLines();
  return m_result->GetRecipientLineElementList(i < n ? i : 0, 0);
}

// Gives building entries a class of 1, 2 or 3 by looking up the text of their list 2 in the word
// dictionary. It works only when there are at least two entries; a single building keeps the token
// info it has.
void ResultFormatContext::ClassifyBuildingEntries() const {
  AddressRecord* r = m_result;
  if (r == nullptr || r->GetBuildingCount() < 2) return;
  constexpr std::uint32_t kBuildingClassFlag = 0x2000;
  for (std::uint64_t i = 0; i < r->GetBuildingCount(); ++i) {
    UniString text = r->GetBuildingElementList(i, 2).JoinText();
    // An entry without text gets class 3 at once, as there is no word to look up.
    if (text.IsEmpty()) {
      r->SetBuildingTokenInfo2(i, 3);
      continue;
    }
    std::uint32_t entry = 0;
    const std::uint32_t flags = LookupWordClass(text, m_country, true, entry);
    // A word that is unknown, or known without the building flag, leaves the token info as it was.
    // This differs from the empty text above, which is set to 3.
    if (entry == 0 || (flags & kBuildingClassFlag) == 0) continue;
    const std::uint32_t value =
        GetDictionaryEntryValue(static_cast<std::int32_t>(entry), kBuildingClassFlag);
    // Bit 0x2 is tested first and wins when both bits are set: a value of 3 gives class 2, 1 gives
    // class 1, and 0 or 4 gives class 3.
    r->SetBuildingTokenInfo2(i, (value & 0x2) != 0 ? 2 : (value & 0x1) != 0 ? 1 : 3);
  }
}

}  // namespace QV
