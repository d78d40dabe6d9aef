// House numbers and part sub-entry texts (see HouseNumberBuilders.h).
#include "format/builders/HouseNumberBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// The street builders collect a number's part lists in a working list on the allocator of `out`,
// and CutIntoWords then turns that list into number items in `out`. They share AppendStreetParts
// and differ in two choices: whether blanks stand between the lists, and whether list 4 of part 0
// comes before or after the parts. The builders for the other elements go through BuildParts,
// which knows neither blanks nor list 4. BuildStreetNumberVariant, BuildStreetHouseNumber and
// BuildStreetNumberByLevel only choose an entry or a form and pass it on.
constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;
// Written order of a part's lists, not their numeric order. List 4 is left out because the street
// builders place it themselves, once per number.
constexpr int kPartListOrder[4] = {2, 0, 3, 1};

// Step 2 of the street number: the parts, with a blank after lists 2 and 0
// when `blanks` is set.
void AppendStreetParts(const AddressRecord& r, std::uint64_t entry, bool blanks,
                       ElementItemList& work) {
  const UniString& blank = SeparatorSpace();
  for (std::uint64_t j = 0; j < r.GetStreetPartCount(entry); ++j) {
    for (int e : kPartListOrder) {
      work.AppendItems(r.GetStreetPartElementList(entry, j, e), EmptyUniString);
      // The blank is tried even when list 2 or 0 is empty, so a part also stands apart from the
      // last list of the part before it. AppendDistinctValue keeps blanks from doubling, and the
      // count test keeps one from coming first. Parts "12" and "14" give "12", " ", "14", " "; the
      // caller drops the last blank.
      if (blanks && (e == 2 || e == 0) && work.Count() != 0) work.AppendDistinctValue(blank);
    }
  }
}

// `partList(j, e)` returns list `e` of part `j`, which lets one loop serve three elements with
// differently named getters. Nothing is put between lists or parts: "3" followed by "B" becomes
// "3B".
template <typename PartList>
void BuildParts(std::uint64_t parts, PartList partList, ElementItemList& out) {
  ElementItemList work(out.GetAllocator());
  for (std::uint64_t j = 0; j < parts; ++j) {
    for (int e : kPartListOrder) work.AppendItems(partList(j, e), EmptyUniString);
  }
  CutIntoWords(work, kItemNumber, out);
}

// Must hold before list 4 or the attribute of part 0 is read, since both need a part 0 to exist.
bool HasStreetParts(const ElementBuilderContext& context, std::uint64_t entry) {
  return context.Address() != nullptr && entry != kAbsent &&
         context.Address()->GetStreetPartCount(entry) != 0;
}

}  // namespace

void BuildStreetNumber(const ElementBuilderContext& context, std::uint64_t entry,
                       ElementItemList& out) {
  // Bahrain takes the "all" form here and in the compact builder, so callers that choose a form by
  // variant or attribute bit get it too.
  if (context.Country() == Country::kBHR) return BuildStreetNumberAll(context, entry, out);
  out.Clear();
  if (!HasStreetParts(context, entry)) return;
  const AddressRecord& r = *context.Address();
  const UniString& blank = SeparatorSpace();
  ElementItemList work(out.GetAllocator());
  AppendStreetParts(r, entry, true, work);
  const ElementItemList& whole = r.GetStreetPartElementList(entry, 0, 4);
  if (whole.Count() != 0) {
    // The parts may already end in a blank; the distinct append then adds no second one. "12", " "
    // and list 4 "X" give "12 X".
    work.AppendDistinctValue(blank);
    work.AppendItems(whole, EmptyUniString);
  }
  // Without list 4, a number whose last filled list is 2 or 0 still ends in a blank, which must
  // not reach the word cut.
  work.RemoveLastIfValueEquals(blank);
  CutIntoWords(work, kItemNumber, out);
}

void BuildStreetNumberCompact(const ElementBuilderContext& context, std::uint64_t entry,
                              ElementItemList& out) {
  if (context.Country() == Country::kBHR) return BuildStreetNumberAll(context, entry, out);
  out.Clear();
  if (!HasStreetParts(context, entry)) return;
  const AddressRecord& r = *context.Address();
  ElementItemList work(out.GetAllocator());
  AppendStreetParts(r, entry, false, work);
  // List 4 is joined without a blank as well: "12", "A" and "X" become "12AX".
  work.AppendItems(r.GetStreetPartElementList(entry, 0, 4), EmptyUniString);
  CutIntoWords(work, kItemNumber, out);
}

void BuildStreetNumberAll(const ElementBuilderContext& context, std::uint64_t entry,
                          ElementItemList& out) {
  out.Clear();
  if (!HasStreetParts(context, entry)) return;
  const AddressRecord& r = *context.Address();
  const UniString& blank = SeparatorSpace();
  ElementItemList work(out.GetAllocator());
  const ElementItemList& whole = r.GetStreetPartElementList(entry, 0, 4);
  work.AppendItems(whole, EmptyUniString);
  // This blank makes the list non-empty before the parts come, yet an empty list 2 in part 0 adds
  // no second blank: "X", " ", "12", " " is trimmed to "X 12".
  if (whole.Count() != 0) work.AppendDistinctValue(blank);
  AppendStreetParts(r, entry, true, work);
  work.RemoveLastIfValueEquals(blank);
  CutIntoWords(work, kItemNumber, out);
}

// `El` is pasted into the getter names, so an element needs Get<El>PartCount and
// Get<El>PartElementList. The lambda states a reference return type; without it, each list would
// be returned by value.
#define QV_PART_BUILDER(Builder, El)                                                              \
  void Builder(const ElementBuilderContext& context, std::uint64_t entry, ElementItemList& out) { \
    out.Clear();                                                                                  \
    const AddressRecord* r = context.Address();                                                   \
    if (r == nullptr || entry == kAbsent) return;                                                 \
    BuildParts(                                                                                   \
        r->Get##El##PartCount(entry),                                                             \
        [&](std::uint64_t j, int e) -> const ElementItemList& {                                   \
          return r->Get##El##PartElementList(entry, j, e);                                        \
        },                                                                                        \
        out);                                                                                     \
  }
QV_PART_BUILDER(BuildBuildingParts, Building)
QV_PART_BUILDER(BuildSubBuildingParts, SubBuilding)
QV_PART_BUILDER(BuildDeliveryServiceParts, DeliveryService)
#undef QV_PART_BUILDER

void BuildStreetNumberVariant(const ElementBuilderContext& context, std::uint64_t entry,
                              std::uint64_t variant, ElementItemList& out) {
  // The three builders empty `out` themselves, so only the default branch has to.
  switch (variant) {
    case 1:
      return BuildStreetNumber(context, entry, out);
    case 2:
      return BuildStreetNumberAll(context, entry, out);
    case 3:
      return BuildStreetNumberCompact(context, entry, out);
    default:
      out.Clear();
  }
}

void BuildStreetHouseNumber(const ElementBuilderContext& context, std::uint64_t entry,
                            ElementItemList& out) {
  // The part check comes first because the attribute belongs to part 0. An entry without parts
  // goes to BuildStreetNumber, which just empties `out`.
  if (HasStreetParts(context, entry) &&
      (context.Address()->GetStreetPartAttr1(entry, 0) & 0x4) != 0) {
    BuildStreetNumberCompact(context, entry, out);
  } else {
    BuildStreetNumber(context, entry, out);
  }
}

void BuildStreetNumberByLevel(const ElementBuilderContext& context, std::uint32_t levelMask,
                              ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  // `false` asks for a shared bit, not equal flags: mask 3 accepts an entry of level 1 or level 2.
  const std::uint64_t entry = r->FindStreetEntryByLevel(levelMask, false);
  if (entry != kAbsent) BuildStreetHouseNumber(context, entry, out);
}

}  // namespace QV
