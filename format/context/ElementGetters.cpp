// Result element getters of the result-format context: one item of an
// element in the type the caller names (see ResultFormatContext.h).
//
// Every getter maps item i to an entry (by index, or by the level of the
// item), gives the empty text past the count or past the element's
// MaxItemCount, folds the items from MaxItemCount-1 on into that last item
// (", " between them) and formats the value through the element's formatter
// entry with the element's casing switch.
#include <string>

#include "QV_XMLParser/Parameters.h"
#include "format/ResultFormatContext.h"
#include "format/builders/AreaBuilders.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingVariantBuilders.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/ContactBuilders.h"
#include "format/builders/DeliveryServiceBuilders.h"
#include "format/builders/PostalCodeBuilders.h"
#include "format/builders/RecipientLineBuilders.h"
#include "format/builders/StreetLayoutBuilders.h"
#include "format/context/ElementCasingSwitches.h"
#include "format/context/FormatterEntries.h"
#include "format/standardise/ElementFormatter.h"

namespace QV {

namespace {

// The record's level lookups give this value when no entry has the level. It must be tested before
// it is used as an entry index.
constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;

// The level mask of item i: 1, 2, 4, 8, 16, 32, and 32 above.
std::uint32_t LevelMaskOfItem(std::uint64_t i) { return i < 6 ? 1u << i : 32u; }

// The last item the interfaces report: MaxItemCount - 1, unsigned (0: no
// limit).
std::uint64_t LastAllowed(std::int32_t maxItemCount) {
  // The subtraction is done in 32 bits and then widened: a MaxItemCount of 3 gives 2, and 0 wraps
  // to 4294967295, which no real item index reaches. Doing it in signed arithmetic would turn 0
  // into -1 and lose the "no limit" meaning.
  return static_cast<std::uint32_t>(maxItemCount) - 1u;
}

// With 5 entries and a MaxItemCount of 3, items 0, 1 and 2 pass and items 3 and 4 are refused. The
// refused entries are not lost, because item 2 is the folded one and takes them in.
bool ItemAllowed(std::uint64_t i, std::uint64_t n, std::int32_t maxItemCount) {
  return n > 0 && i < n && i <= LastAllowed(maxItemCount);
}

// The entry count plays no part here. With 3 entries and a MaxItemCount of 3, item 2 counts as
// folded although it holds just one entry, so it still takes the folding path of its getter. A
// MaxItemCount of 1 folds everything into item 0.
bool IsFolded(std::uint64_t i, std::int32_t maxItemCount) { return i == LastAllowed(maxItemCount); }

// The class flags are compared for equality, not tested for a bit, so a text with any class
// besides that of the blank is not blank.
bool IsBlank(const UniString& text) {
  return text.IsEmpty() || text.GetClassFlags() == CharClassOf(U' ');
}

// The pieces of items i to n-1, ", " after every piece but the last.
template <typename Piece>
void FoldItems(ZBRL::Allocator* allocator, std::uint64_t i, std::uint64_t n, Piece piece,
               ElementItemList& out) {
  // Clearing first means `out` holds just this call's items, whatever the caller left in it.
  out.Clear();
  ElementItemList part(allocator);
  for (std::uint64_t j = i; j < n; ++j) {
    // Each piece starts from an empty list, so a piece callback may test its list's Count() to
    // learn whether it has written anything for the current entry. The province getter relies on
    // this for its fallbacks.
    part.Clear();
    piece(j, part);
    out.AppendItems(part, EmptyUniString);
    // The condition looks at the index alone. For i = 2 and n = 5 the call runs after entries 2
    // and 3 but not after 4; for n = i + 1 it does not run at all, which lets callers use
    // FoldItems for a single entry too.
    if (j + 1 < n) out.AppendDistinctValue(SeparatorCommaSpace());
  }
}

// A list's joined text as one item of `kind`.
void AppendTextItem(const UniString& text, std::int32_t kind, ElementItemList& out) {
  // Flattening gives the whole entry one kind, so the kinds of the separate items in the entry's
  // own list are not carried into the folded list.
  out.AppendValue(text, kind, 0);
}

}  // namespace

// Contact items are record indexes. NAME and the types with a list of their own work on joined
// text, while COMPLETE works on the rule value or, when folded, on lists built by variant. The
// type is unsigned, so the single upper bound also refuses a negative number converted by the
// caller and keeps the table lookups below in range.
UniString ResultFormatContext::GetContactElement(std::uint64_t i, std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 8) return empty;
  const AddressRecord& r = *m_result;
  // Per type: the list read (-1 for NAME and COMPLETE) and the settings
  // entry whose MaxItemCount applies.
  static constexpr int kList[9] = {7, -1, 9, 10, 4, 2, 3, 8, -1};
  // Each type is limited by its own setting, so the same contact can be folded for one type and
  // not for another. NAME and COMPLETE share the contact setting.
  static constexpr int kSetting[9] = {kSettingTitle,      kSettingContact,  kSettingSalutation,
                                      kSettingGender,     kSettingLastName, kSettingFirstName,
                                      kSettingMiddleName, kSettingFunction, kSettingContact};
  const std::uint64_t n = r.GetContactCount();
  const std::int32_t max = Setting(kSetting[type]).MaxItemCount;
  if (!ItemAllowed(i, n, max) || r.GetContactLevelFlags(i) == 0) return empty;
  // The casing comes from the contact setting for every type, unlike the limit above. It is
  // decided once, from entry i, and a folded item applies that answer to all the entries it joins.
  // The MIXED switch is passed as false for contacts.
  const bool casing = CasingSwitch(kSettingContact, r.GetContactAttr2(i), false);
  const bool folded = IsFolded(i, max);
  const int list = kList[type];
  ElementItemList joined(m_allocator);
  auto hasLevel = [&](std::uint64_t j) { return r.GetContactLevelFlags(j) != 0; };
  if (list >= 0 || type == 1) {
    // NAME has -1 in the table because it first tries GetContactValue; list 1 is its fallback and
    // also its source when folded.
    const int read = list >= 0 ? list : 1;
    if (!folded) {
      if (type == 1) {
        UniString value = GetContactValue(i);
        if (!value.IsEmpty()) return value;
      }
      // Reached by the types with their own list, and by NAME when its value came out empty. The
      // list number doubles as the formatter kind.
      return FormatterEntries::ContactText(
          *m_formatter, r.GetContactElementList(i, read).JoinText(), read, casing);
    }
    // Entries are joined raw and formatted once afterwards, so the formatter sees the whole folded
    // text. Entries without level flags add no text, matching the check that makes such an entry
    // empty when asked for alone.
    FoldItems(
        m_allocator, i, n,
        [&](std::uint64_t j, ElementItemList& p) {
          if (hasLevel(j))
            AppendTextItem(r.GetContactElementList(j, read).JoinText(), kItemContact, p);
        },
        joined);
    return FormatterEntries::ContactText(*m_formatter, joined.JoinText(), read, casing);
  }
  // From here on the type is COMPLETE. The rule value is returned as it is; only the fallback, the
  // joined list 0, goes through the formatter here.
  if (!folded) {
    UniString value = GetContactValueByRule(i);
    if (!value.IsEmpty()) return value;
    return FormatterEntries::ContactText(*m_formatter, r.GetContactElementList(i, 0).JoinText(), 0,
                                         casing);
  }
  FoldItems(
      m_allocator, i, n,
      [&](std::uint64_t j, ElementItemList& p) {
        if (!hasLevel(j)) return;
        // The chosen variant is reduced to two builder variants: 4 for anything above 3, otherwise
        // 2. A rule answer of 5 builds variant 4, while 0 or 3 builds variant 2.
        BuildContactByVariant(m_builders, j, SelectVariant(kContactGroup, j) > 3 ? 4 : 2, p);
      },
      joined);
  return FormatterEntries::ContactList(*m_formatter, joined, casing);
}

namespace {

// DESCRIPTOR of an organisation or building: list 2 when its text is not
// empty, else list 3; folded, the choice is made once from item i.
template <typename ListOf>
std::int32_t DescriptorList(ListOf listOf, std::uint64_t entry) {
  // List 3 is the answer even when it is empty as well, so callers always get a readable list
  // number and an entry with neither descriptor yields an empty text.
  return listOf(entry, 2).JoinText().IsEmpty() ? 3 : 2;
}

}  // namespace

// Items are record indexes. COMPLETE and DEPARTMENT use rule values for a single entry and
// builders when folded, while NAME and DESCRIPTOR read the element lists directly in both cases.
UniString ResultFormatContext::GetOrganizationElement(std::uint64_t i, std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 3) return empty;
  const AddressRecord& r = *m_result;
  const bool us = IsUsDomain();
  const std::uint64_t n = r.GetOrganizationCount();
  // DEPARTMENT has its own limit, but its casing below still follows the organization setting.
  const std::int32_t max =
      Setting(type == 0 ? kSettingDepartment : kSettingOrganization).MaxItemCount;
  if (!ItemAllowed(i, n, max)) return empty;
  // Outside the US domain an entry without level flags counts as absent. In the US domain the
  // flags are not consulted.
  if (!us && r.GetOrganizationLevelFlags(i) == 0) return empty;
  const bool casing = CasingAppliesToOrganization(Setting(kSettingOrganization).Casing, r, i,
                                                  m_formatter->Options().IsOrganizationMixed());
  const bool folded = IsFolded(i, max);
  const ElementFormatter& f = *m_formatter;
  auto listText = [&](std::uint64_t j, int e) {
    return r.GetOrganizationElementList(j, e).JoinText();
  };
  ElementItemList joined(m_allocator);
  switch (type) {
    case 1:  // COMPLETE
      if (!folded) {
        // The US domain skips the rule value and formats the joined list 0 directly. Elsewhere
        // list 0 is the fallback for an empty rule value.
        if (!us) {
          UniString value = GetOrganizationValue(i);
          if (!value.IsEmpty()) return value;
        }
        return f.FormatOrganizationText(0, listText(i, 0), casing);
      }
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) { BuildOrganizationName(m_builders, j, p); },
          joined);
      return FormatterEntries::OrganizationList(f, joined, casing);
    case 0:  // DEPARTMENT
      // There is no fallback for a department: an empty value is returned as empty.
      if (!folded) return GetDepartmentValue(i);
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            BuildOrganizationList4ForResult(m_builders, j, p);
          },
          joined);
      return FormatterEntries::DepartmentList(f, joined, casing);
    case 2:  // NAME
      if (!folded) return f.FormatOrganizationText(1, listText(i, 1), casing);
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            AppendTextItem(listText(j, 1), kItemOrganization, p);
          },
          joined);
      return f.FormatOrganizationText(1, joined.JoinText(), casing);
    default: {  // DESCRIPTOR
      // The explicit reference return type of the lambda matters: with a deduced type it would
      // return a copy of the whole list just to test its text.
      const std::int32_t e = DescriptorList(
          [&](std::uint64_t j, int l) -> const ElementItemList& {
            return r.GetOrganizationElementList(j, l);
          },
          i);
      if (!folded) return f.FormatOrganizationText(e, listText(i, e), casing);
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            AppendTextItem(listText(j, e), kItemOrganization, p);
          },
          joined);
      // The folded text is formatted as kind 2 whichever list was read, whereas a single entry
      // above uses the number of its list as the kind.
      return f.FormatOrganizationText(2, joined.JoinText(), casing);
    }
  }
}

// Types 0 and 6 follow the street rules and differ in whether the whole street or just its name is
// built. The other types read one element list each and share the code after that branch.
UniString ResultFormatContext::GetStreetElement(std::uint64_t i, std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 7) return empty;
  const AddressRecord& r = *m_result;
  const std::uint64_t n = r.GetStreetCount();
  const std::int32_t max = Setting(kSettingStreet).MaxItemCount;
  if (!ItemAllowed(i, n, max) || r.GetStreetLevelFlags(i) == 0) return empty;
  const bool casing = CasingAppliesToStreet(Setting(kSettingStreet).Casing, r, i,
                                            m_formatter->Options().IsStreetMixed());
  const bool folded = IsFolded(i, max);
  const ElementFormatter& f = *m_formatter;
  ElementItemList joined(m_allocator);
  if (type == 0 || type == 6) {
    const bool nameOnly = type == 6;
    if (!folded) {
      // The same flag steers the rule value here and the builder choice when folded, so both paths
      // agree on what is left out. If the rules give nothing, both types fall back to list 0.
      UniString value = GetStreetValue(i, nameOnly);
      if (!value.IsEmpty()) return value;
      return FormatterEntries::StreetText(f, r.GetStreetElementList(i, 0).JoinText(), 0, casing);
    }
    FoldItems(
        m_allocator, i, n,
        [&](std::uint64_t j, ElementItemList& p) {
          // The layout is chosen for each entry j, not once for item i, so streets with different
          // layouts can stand side by side in one folded item.
          const std::uint64_t layout = SelectVariant(kStreetGroup, j);
          if (nameOnly) {
            BuildStreetNameByVariant(m_builders, j, layout, p);
          } else {
            BuildStreetByLayout(m_builders, j, layout, p);
          }
        },
        joined);
    return FormatterEntries::StreetList(f, joined, casing);
  }
  // POST_DIRECTIONAL, PRE_DIRECTIONAL, NAME, ADD_INFO, PRE_DESCRIPTOR,
  // POST_DESCRIPTOR: the list read and the formatter kind.
  static constexpr int kList[8] = {0, 6, 5, 2, 9, 3, 0, 4};
  // Slots 0 and 6 are fillers, as those types have already returned. The two tables differ in slot
  // 4 alone: ADD_INFO reads list 9 but is formatted as kind 2, the kind of the street name.
  static constexpr int kKind[8] = {0, 6, 5, 2, 2, 3, 0, 4};
  const int list = kList[type];
  UniString text(m_allocator);
  if (!folded) {
    text.Assign(r.GetStreetElementList(i, list).JoinText());
  } else {
    // Both branches only collect raw text. Formatting and the hyphen handling below then run once
    // on the result, so a folded item is treated as one text.
    FoldItems(
        m_allocator, i, n,
        [&](std::uint64_t j, ElementItemList& p) {
          AppendTextItem(r.GetStreetElementList(j, list).JoinText(), kItemStreet, p);
        },
        joined);
    text.Assign(joined.JoinText());
  }
  UniString value = FormatterEntries::StreetText(f, text, kKind[type], casing);
  // For NAME, one hyphen at the very end is dropped after formatting: "Haupt-" becomes "Haupt",
  // and "Main -" is cut to "Main " and then trimmed. The length test must come first, because the
  // index would wrap on an empty text.
  if (type == 3 && value.GetUnitLength() > 0 &&
      value.GetUnits()[value.GetUnitLength() - 1] == u'-') {
    // The test above counts units while this call counts characters. A hyphen is one of each, so
    // removing one character is right even when earlier characters take two units.
    value.TruncateTo(value.GetCharLength() - 1);
    value.TrimSimple();
  }
  return value;
}

// The US domain answers each type from a single element list. Elsewhere the descriptor is composed
// of three lists, the number comes from the entry's first part, and the complete form follows the
// rules.
UniString ResultFormatContext::GetDeliveryServiceElement(std::uint64_t i,
                                                         std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 3) return empty;
  const AddressRecord& r = *m_result;
  const bool us = IsUsDomain();
  const std::uint64_t n = r.GetDeliveryServiceCount();
  const std::int32_t max = Setting(kSettingDeliveryService).MaxItemCount;
  if (!ItemAllowed(i, n, max)) return empty;
  if (!us && r.GetDeliveryServiceLevelFlags(i) == 0) return empty;
  const bool casing =
      CasingAppliesToDeliveryService(Setting(kSettingDeliveryService).Casing, r, i,
                                     m_formatter->Options().IsDeliveryServiceMixed());
  const bool folded = IsFolded(i, max);
  const ElementFormatter& f = *m_formatter;
  auto listText = [&](std::uint64_t j, int e) {
    return r.GetDeliveryServiceElementList(j, e).JoinText();
  };
  ElementItemList joined(m_allocator);
  // A list of every remaining entry, joined, or the one entry's.
  auto listOf = [&](int e) {
    if (!folded) return listText(i, e);
    FoldItems(
        m_allocator, i, n,
        [&](std::uint64_t j, ElementItemList& p) {
          AppendTextItem(listText(j, e), kItemDeliveryService, p);
        },
        joined);
    return joined.JoinText();
  };
  // List numbers and formatter kinds differ for type 0, which reads list 7 but formats it as kind
  // 1. A single NUMBER is returned as stored, without the formatter, while a folded one is
  // formatted as kind 5.
  if (us) {
    switch (type) {
      case 1:
        return f.FormatDeliveryServiceText(1, listOf(1), casing);
      case 0:
        return f.FormatDeliveryServiceText(1, listOf(7), casing);
      case 3:
        return f.FormatDeliveryServiceText(0, listOf(0), casing);
      default:
        if (!folded) return listText(i, 5);
        return f.FormatDeliveryServiceText(5, listOf(5), casing);
    }
  }
  switch (type) {
    case 1: {  // DESCRIPTOR: list 2, list 1 (trimmed), list 3, blanks between
      // With "Post" in list 2, " Box " in list 1 and only blanks in list 3, the result is "Post
      // Box". Blank parts are skipped before the separator is added, so there is no leading,
      // doubled or trailing separator.
      auto descriptor = [&](std::uint64_t j) {
        UniString text(m_allocator);
        for (int e : {2, 1, 3}) {
          UniString part = listText(j, e);
          if (e == 1) part.TrimSimple();
          if (IsBlank(part)) continue;
          if (!text.IsEmpty()) text.Append(SeparatorSpace());
          text.Append(part);
        }
        return text;
      };
      if (!folded) return f.FormatDeliveryServiceText(1, descriptor(i), casing);
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            AppendTextItem(descriptor(j), kItemDeliveryService, p);
          },
          joined);
      return f.FormatDeliveryServiceText(1, joined.JoinText(), casing);
    }
    case 0:
      return f.FormatDeliveryServiceText(1, listOf(7), casing);
    case 2: {  // NUMBER
      if (!folded) {
        // This check must precede the reads of part 0, which exists only when the count is above
        // zero.
        if (r.GetDeliveryServicePartCount(i) == 0) return empty;
        // List 2 of the first part goes directly before its list 0, with no separator added.
        // Trimming then affects just the outer ends, so blanks inside the number stay.
        UniString text = r.GetDeliveryServicePartElementList(i, 0, 2).JoinText();
        text.Append(r.GetDeliveryServicePartElementList(i, 0, 0).JoinText());
        text.TrimSimple();
        return f.FormatDeliveryServiceText(5, text, casing);
      }
      // The folded number is built from list 0 of each entry's first part and returned without the
      // formatter, so the casing switch has no effect on it. Entries without parts add no text.
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            if (r.GetDeliveryServicePartCount(j) == 0) return;
            AppendTextItem(r.GetDeliveryServicePartElementList(j, 0, 0).JoinText(), kItemNumber, p);
          },
          joined);
      return joined.JoinText();
    }
    default: {  // COMPLETE
      if (!folded) {
        UniString value = GetDeliveryServiceValue(i);
        if (!value.IsEmpty()) return value;
        return f.FormatDeliveryServiceText(0, listText(i, 0), casing);
      }
      // Each entry is built in the variant the rules select for it, and the finished list is
      // formatted as a whole.
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            BuildDeliveryServiceByVariant(m_builders, j, SelectVariant(kDeliveryServiceGroup, j),
                                          p);
          },
          joined);
      return FormatterEntries::DeliveryServiceList(f, joined, casing);
    }
  }
}

// Building items stand for levels, not record positions: item 2 looks for the entry with level
// mask 4. An item inside the count is still empty when no entry has its level.
// COMPLETE_WITH_SUBBUILDING is the exception, as it walks the records by index and has a single
// item.
UniString ResultFormatContext::GetBuildingElement(std::uint64_t i, std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 4) return empty;
  const AddressRecord& r = *m_result;
  const ElementFormatter& f = *m_formatter;
  if (type == 2) {  // COMPLETE_WITH_SUBBUILDING
    // Everything is merged into item 0, so other items are empty. MaxItemCount and the casing
    // setting are not read in this branch.
    if (i != 0) return empty;
    UniString text(m_allocator);
    UniString delimiter(m_allocator);
    delimiter.AssignLatin1(
        m_formatDelimiter,
        static_cast<std::uint32_t>(std::char_traits<char>::length(m_formatDelimiter)));
    // The delimiter goes in only between two non-empty values, so empty entries leave no stray
    // delimiter.
    auto add = [&](const UniString& value) {
      if (value.IsEmpty()) return;
      if (!text.IsEmpty()) text.Append(delimiter);
      text.Append(value);
    };
    // Both loops run from the last entry to the first, sub-buildings before buildings.
    // Sub-buildings A, B and building C give B, A, C. Testing and decrementing in one step lets
    // the unsigned index stop at 0 and skips the loop when the count is 0.
    for (std::uint64_t j = r.GetSubBuildingCount(); j-- > 0;) add(GetSubBuildingValue(j));
    for (std::uint64_t j = r.GetBuildingCount(); j-- > 0;) add(GetBuildingValue(j));
    return text;
  }
  const std::uint64_t n = r.GetBuildingCount();
  const std::int32_t max = Setting(kSettingBuilding).MaxItemCount;
  if (!ItemAllowed(i, n, max)) return empty;
  const std::uint64_t entry = r.FindBuildingEntryByLevel(LevelMaskOfItem(i), false);
  if (entry == kAbsent) return empty;
  const bool casing = CasingSwitch(kSettingBuilding, r.GetBuildingAttr3(entry),
                                   m_formatter->Options().IsBuildingMixed());
  const bool folded = IsFolded(i, max);
  // Folding counts in items, so each j has to be translated to its entry again. The entry found
  // for item i serves only the single-item paths, the casing and the descriptor choice.
  auto entryOf = [&](std::uint64_t j) {
    return r.FindBuildingEntryByLevel(LevelMaskOfItem(j), false);
  };
  ElementItemList joined(m_allocator);
  switch (type) {
    case 0:  // NAME
      if (!folded) {
        return FormatterEntries::BuildingText(f, r.GetBuildingElementList(entry, 1).JoinText(), 1,
                                              casing);
      }
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            const std::uint64_t e = entryOf(j);
            if (e != kAbsent)
              AppendTextItem(r.GetBuildingElementList(e, 1).JoinText(), kItemBuilding, p);
          },
          joined);
      return FormatterEntries::BuildingText(f, joined.JoinText(), 1, casing);
    case 1:  // NUMBER
      if (!folded) {
        // NUMBER is built as variant 2 in both paths, whatever variant the rules select for the
        // building.
        BuildBuildingByVariant(m_builders, entry, 2, joined);
        return FormatterEntries::BuildingList(f, joined, casing);
      }
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            BuildBuildingByVariant(m_builders, entryOf(j), 2, p);
          },
          joined);
      return FormatterEntries::BuildingList(f, joined, casing);
    case 3:  // COMPLETE
      if (!folded) {
        // The value getter is given the record entry, not the item number; the two differ whenever
        // the entries are not stored in level order.
        UniString value = GetBuildingValue(entry);
        if (!value.IsEmpty()) return value;
        return FormatterEntries::BuildingText(f, r.GetBuildingElementList(entry, 0).JoinText(), 0,
                                              casing);
      }
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            const std::uint64_t e = entryOf(j);
            BuildBuildingByVariant(m_builders, e, SelectVariant(kBuildingGroup, e), p);
          },
          joined);
      return FormatterEntries::BuildingList(f, joined, casing);
    default: {  // DESCRIPTOR
      // The choice is made from the entry of item i and kept for the others, so a folded
      // descriptor does not mix lists 2 and 3.
      const std::int32_t e = DescriptorList(
          [&](std::uint64_t j, int l) -> const ElementItemList& {
            return r.GetBuildingElementList(j, l);
          },
          entry);
      if (!folded) {
        return FormatterEntries::BuildingText(f, r.GetBuildingElementList(entry, e).JoinText(), e,
                                              casing);
      }
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            const std::uint64_t k = entryOf(j);
            if (k != kAbsent)
              AppendTextItem(r.GetBuildingElementList(k, e).JoinText(), kItemBuilding, p);
          },
          joined);
      return FormatterEntries::BuildingText(f, joined.JoinText(), 2, casing);
    }
  }
}

// Unlike buildings, sub-building items are plain record indexes, and the level flags serve only to
// tell whether the entry is present.
UniString ResultFormatContext::GetSubBuildingElement(std::uint64_t i, std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 3) return empty;
  const AddressRecord& r = *m_result;
  const std::uint64_t n = r.GetSubBuildingCount();
  const std::int32_t max = Setting(kSettingSubBuilding).MaxItemCount;
  if (!ItemAllowed(i, n, max) || r.GetSubBuildingLevelFlags(i) == 0) return empty;
  const bool casing = CasingSwitch(kSettingSubBuilding, r.GetSubBuildingAttr3(i),
                                   m_formatter->Options().IsSubBuildingMixed());
  const bool folded = IsFolded(i, max);
  const ElementFormatter& f = *m_formatter;
  ElementItemList joined(m_allocator);
  auto listText = [&](std::uint64_t j, int e) {
    return r.GetSubBuildingElementList(j, e).JoinText();
  };
  switch (type) {
    case 0:  // COMPLETE
      if (!folded) {
        UniString value = GetSubBuildingValue(i);
        if (!value.IsEmpty()) return value;
        return FormatterEntries::SubBuildingText(f, listText(i, 0), 0, casing);
      }
      // Variants are selected per entry, so each sub-building in the folded item keeps the form
      // the rules give it.
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            BuildSubBuildingByVariant(m_builders, j, SelectVariant(kSubBuildingGroup, j), p);
          },
          joined);
      return FormatterEntries::SubBuildingList(f, joined, casing);
    case 3:  // NUMBER
      // One call serves both cases. When not folded the range ends at i + 1, so item 1 builds
      // entry 1 alone and gets no separator.
      FoldItems(
          m_allocator, i, folded ? n : i + 1,
          [&](std::uint64_t j, ElementItemList& p) {
            BuildSubBuildingByVariant(m_builders, j, 2, p);
          },
          joined);
      return FormatterEntries::SubBuildingList(f, joined, casing);
    case 2:  // NAME
      if (!folded) return FormatterEntries::SubBuildingText(f, listText(i, 1), 1, casing);
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            AppendTextItem(listText(j, 1), kItemSubBuilding, p);
          },
          joined);
      return FormatterEntries::SubBuildingText(f, joined.JoinText(), 1, casing);
    default: {  // DESCRIPTOR
      // As with buildings, entry i decides the list for all folded entries, and the folded text is
      // formatted as kind 2 even if list 3 was read.
      const std::int32_t e = DescriptorList(
          [&](std::uint64_t j, int l) -> const ElementItemList& {
            return r.GetSubBuildingElementList(j, l);
          },
          i);
      if (!folded) return FormatterEntries::SubBuildingText(f, listText(i, e), e, casing);
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            AppendTextItem(listText(j, e), kItemSubBuilding, p);
          },
          joined);
      return FormatterEntries::SubBuildingText(f, joined.JoinText(), 2, casing);
    }
  }
}

// Only the rule-driven form, type 1, goes through builders and the formatter. The other types
// return text from lists 3 and 4 as stored, single or folded, so casing does not touch them.
UniString ResultFormatContext::GetPostalCodeElement(std::uint64_t i, std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 3) return empty;
  const AddressRecord& r = *m_result;
  const std::uint64_t n = r.GetPostalCodeCount();
  const std::int32_t max = Setting(kSettingPostalCode).MaxItemCount;
  if (!ItemAllowed(i, n, max)) return empty;
  const bool folded = IsFolded(i, max);
  auto listText = [&](std::uint64_t j, int e) {
    return r.GetPostalCodeElementList(j, e).JoinText();
  };
  // The US complete code is composed here without the rules. It takes the level 1 entry for any
  // permitted item, so the item number does not choose the entry and folding is not applied.
  // "12345" in list 3 and "6789" in list 4 give "12345-6789"; with list 4 empty the hyphen is left
  // out too.
  if (type == 1 && IsUsDomain()) {
    const std::uint64_t e = r.FindPostalCodeEntryByLevel(1, false);
    if (e == kAbsent) return empty;
    UniString text = listText(e, 3);
    const UniString addOn = listText(e, 4);
    if (!addOn.IsEmpty()) {
      text.Append(SeparatorHyphen());
      text.Append(addOn);
    }
    return text;
  }
  // Type 0 is list 3, type 3 is list 4, and the remaining type 2 is both run together without a
  // separator: "12345" and "6789" give "123456789".
  auto raw = [&](std::uint64_t j) {
    if (type == 0) return listText(j, 3);
    if (type == 3) return listText(j, 4);
    UniString text = listText(j, 3);
    text.Append(listText(j, 4));
    return text;
  };
  ElementItemList joined(m_allocator);
  if (type == 1) {
    // The value is returned even when empty; there is no fallback to the raw lists.
    if (!folded) return GetPostalCodeValue(i);
    FoldItems(
        m_allocator, i, n,
        [&](std::uint64_t j, ElementItemList& p) {
          BuildPostalCodeByVariant(m_builders, j, SelectVariant(kPostalCodeGroup, j), p);
        },
        joined);
    return FormatterEntries::PostalCodeList(
        *m_formatter, joined, CasingSwitch(kSettingPostalCode, r.GetPostalCodeAttr2(i), false));
  }
  if (!folded) return raw(i);
  FoldItems(
      m_allocator, i, n,
      [&](std::uint64_t j, ElementItemList& p) { AppendTextItem(raw(j), kItemPostalCode, p); },
      joined);
  return joined.JoinText();
}

// Items are record indexes in the US domain and levels elsewhere. The US domain also has no folded
// localities: its last permitted item shows its own entry alone, and the entries beyond the limit
// do not appear.
UniString ResultFormatContext::GetLocalityElement(std::uint64_t i, std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 4) return empty;
  const AddressRecord& r = *m_result;
  const bool us = IsUsDomain();
  const std::uint64_t n = r.GetLocalityCount();
  const std::int32_t max = Setting(kSettingLocality).MaxItemCount;
  if (!ItemAllowed(i, n, max)) return empty;
  // All later code goes through this mapping. Outside the US domain item 1 asks for level mask 2
  // and may get kAbsent, which has to be checked before any list is read.
  auto entryOf = [&](std::uint64_t j) {
    return us ? j : r.FindLocalityEntryByLevel(LevelMaskOfItem(j), false);
  };
  const std::uint64_t entry = entryOf(i);
  if (entry == kAbsent) return empty;
  const bool casing = CasingAppliesToLocality(Setting(kSettingLocality).Casing, r, entry,
                                              m_formatter->Options().IsLocalityMixed());
  const bool folded = IsFolded(i, max);
  const ElementFormatter& f = *m_formatter;
  auto listText = [&](std::uint64_t e, int l) { return r.GetLocalityElementList(e, l).JoinText(); };
  ElementItemList joined(m_allocator);
  // ADD_INFO and SORTING_CODE do not exist in the US domain. Returning here also lets the code
  // below treat type 4 as non-US.
  if (us && (type == 0 || type == 4)) return empty;
  if (type == 3) {  // COMPLETE
    if (!folded || us) {
      UniString value = GetLocalityValue(entry);
      if (!value.IsEmpty()) return value;
      return FormatterEntries::LocalityText(f, listText(entry, 0), 0, casing);
    }
    FoldItems(
        m_allocator, i, n,
        [&](std::uint64_t j, ElementItemList& p) {
          // The variant is selected for the entry found, not for the item number, since the rules
          // and the builder both address record entries.
          const std::uint64_t e = entryOf(j);
          if (e != kAbsent)
            BuildLocalityByVariant(m_builders, e, SelectVariant(kLocalityGroup, e), p);
        },
        joined);
    return FormatterEntries::LocalityList(f, joined, casing);
  }
  if (type == 4) {  // SORTING_CODE
    if (!folded) return GetLocalityExtrasValue(entry);
    FoldItems(
        m_allocator, i, n,
        [&](std::uint64_t j, ElementItemList& p) {
          const std::uint64_t e = entryOf(j);
          if (e == kAbsent) return;
          // The extras are built in a list of their own and then flattened, so each locality adds
          // one text item instead of the separate items of its extras. The joined result is
          // returned without the formatter.
          ElementItemList extras(m_allocator);
          BuildLocalityExtras(m_builders, e, extras);
          AppendTextItem(extras.JoinText(), kItemLocality, p);
        },
        joined);
    return joined.JoinText();
  }
  // ADD_INFO, PREFERRED_NAME, NAME: the list read and the formatter kind.
  static constexpr int kList[3] = {9, 2, 1};
  const int list = kList[type];
  // Kind 2 is used for PREFERRED_NAME outside the US domain and kind 1 for everything else, so
  // ADD_INFO reads list 9 but is formatted like a name.
  const int kind = us ? 1 : (type == 1 ? 2 : 1);
  if (!folded || us) return FormatterEntries::LocalityText(f, listText(entry, list), kind, casing);
  FoldItems(
      m_allocator, i, n,
      [&](std::uint64_t j, ElementItemList& p) {
        const std::uint64_t e = entryOf(j);
        if (e != kAbsent) AppendTextItem(listText(e, list), kItemLocality, p);
      },
      joined);
  return FormatterEntries::LocalityText(f, joined.JoinText(), kind, casing);
}

// ISO and EXTENDED fold in every domain, ABBREVIATION in none, and COUNTRY_STANDARD only outside
// the US domain. The US domain skips the level test that elsewhere makes an item empty.
UniString ResultFormatContext::GetProvinceElement(std::uint64_t i, std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 3) return empty;
  const AddressRecord& r = *m_result;
  const bool us = IsUsDomain();
  const std::uint64_t n = r.GetProvinceCount();
  const std::int32_t max = Setting(kSettingProvince).MaxItemCount;
  if (!ItemAllowed(i, n, max)) return empty;
  if (!us && r.FindProvinceEntryByLevel(LevelMaskOfItem(i), false) == kAbsent) return empty;
  const bool casing = CasingAppliesToProvince(Setting(kSettingProvince).Casing, r, i,
                                              m_formatter->Options().IsProvinceMixed());
  const bool folded = IsFolded(i, max);
  const ElementFormatter& f = *m_formatter;
  ElementItemList joined(m_allocator);
  ElementItemList piece(m_allocator);
  switch (type) {
    case 1:  // ISO
      // List 4 is returned as stored, single or folded; neither the formatter nor the casing
      // switch is applied to the ISO form.
      if (!folded) return r.GetProvinceElementList(i, 4).JoinText();
      FoldItems(
          m_allocator, i, n,
          [&](std::uint64_t j, ElementItemList& p) {
            AppendTextItem(r.GetProvinceElementList(j, 4).JoinText(), kItemProvince, p);
          },
          joined);
      return joined.JoinText();
    case 0:  // EXTENDED
      // A range ending at i + 1 makes the single entry a fold of one, so both cases build type 1
      // the same way.
      FoldItems(
          m_allocator, i, folded ? n : i + 1,
          [&](std::uint64_t j, ElementItemList& p) { BuildProvinceByType(m_builders, j, 1, p); },
          joined);
      return FormatterEntries::ProvinceList(f, joined, casing);
    case 3:  // ABBREVIATION
      // The abbreviation covers entry i alone, even for the last permitted item. In the US domain
      // only item 0 has one.
      if (us && i != 0) return empty;
      BuildProvinceList2ForResult(m_builders, i, piece);
      return FormatterEntries::ProvinceList(f, piece, casing);
    default:
      break;
  }
  // COUNTRY_STANDARD
  if (us) {
    // The US order is list 1 if it has items, then the rule value for items after the first, or
    // list 2 for item 0. The rule value is returned even if it is empty.
    if (r.GetProvinceElementList(i, 1).Count() > 0) {
      return FormatterEntries::ProvinceText(f, r.GetProvinceElementList(i, 1).JoinText(), 1,
                                            casing);
    }
    if (i > 0) return GetProvinceValue(i);
    BuildProvinceList2ForResult(m_builders, 0, piece);
    return FormatterEntries::ProvinceList(f, piece, casing);
  }
  // Four sources are tried in turn, the first non-empty one winning: list 1, the rule value, the
  // type 1 build and list 2. Changing the order changes the answer for provinces that have more
  // than one form.
  if (!folded) {
    const UniString list1 = r.GetProvinceElementList(i, 1).JoinText();
    if (!list1.IsEmpty()) return FormatterEntries::ProvinceText(f, list1, 1, casing);
    UniString value = GetProvinceValue(i);
    if (!value.IsEmpty()) return value;
    BuildProvinceByType(m_builders, i, 1, piece);
    // The builder left `piece` empty if it had nothing to add, so the count tells whether list 2
    // is needed. The same list can then be filled without clearing it.
    if (piece.Count() == 0) BuildProvinceList2ForResult(m_builders, i, piece);
    return FormatterEntries::ProvinceList(f, piece, casing);
  }
  FoldItems(
      m_allocator, i, n,
      [&](std::uint64_t j, ElementItemList& p) {
        // Folded entries start with the rules' type instead of list 1, then fall back to type 1
        // and list 2. `p` arrives empty for every entry, so the counts below concern this entry
        // alone and one province's success does not suppress the next one's fallback.
        BuildProvinceByType(m_builders, j,
                            static_cast<std::int32_t>(SelectVariant(kProvinceGroup, j)), p);
        if (p.Count() == 0) BuildProvinceByType(m_builders, j, 1, p);
        if (p.Count() == 0) BuildProvinceList2ForResult(m_builders, j, p);
      },
      joined);
  return FormatterEntries::ProvinceList(f, joined, casing);
}

// Residue has no level test, rule value or casing switch. Both paths fill `joined`, and one
// conversion at the end turns it into text.
UniString ResultFormatContext::GetResidueElement(std::uint64_t i, std::uint32_t type) const {
  UniString empty(m_allocator);
  if (m_result == nullptr || type > 2) return empty;
  const AddressRecord& r = *m_result;
  const std::uint64_t n = r.GetResidueCount();
  const std::int32_t max = Setting(kSettingResidue).MaxItemCount;
  if (!ItemAllowed(i, n, max)) return empty;
  // The request types and the lists are numbered differently: type 0 reads list 1, type 1 reads
  // list 2 and type 2 reads list 0.
  static constexpr int kList[3] = {1, 2, 0};
  const int list = kList[type];
  ElementItemList joined(m_allocator);
  if (!IsFolded(i, max)) {
    // A single entry's list is taken over whole, so its items keep their kinds for the conversion.
    // When folded, each entry is flattened to one item of kind kItemSeparator instead.
    joined.Assign(r.GetResidueElementList(i, list));
  } else {
    FoldItems(
        m_allocator, i, n,
        [&](std::uint64_t j, ElementItemList& p) {
          AppendTextItem(r.GetResidueElementList(j, list).JoinText(), kItemSeparator, p);
        },
        joined);
  }
  return m_formatter->ConvertListText(joined);
}

}  // namespace QV
