// Compound element names (see CompoundNameBuilders.h).
#include "format/builders/CompoundNameBuilders.h"

#include "format/builders/BuilderConventions.h"
#include "format/builders/PostalCodeBuilders.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;

// The five texts of a two-sided compound name; unused sides stay empty.
struct CompoundTexts {
  explicit CompoundTexts(ZBRL::Allocator* a)
      : outerLeading(a), innerLeading(a), main(a), innerTrailing(a), outerTrailing(a) {}
  UniString outerLeading;
  UniString innerLeading;
  UniString main;
  UniString innerTrailing;
  UniString outerTrailing;
};

// Street and Building: the main text M with the glued parts, and the
// working list of the pieces left on their own.
void BuildTwoSided(const CompoundTexts& t, std::uint32_t flags, bool hyphenForms,
                   bool trailingOuterFirst, std::int32_t kind, ElementItemList& work) {
  const bool outerLeadingGlued = (flags & 0x4) != 0;
  const bool innerLeadingGlued = (flags & 0x1) != 0 || (hyphenForms && (flags & 0x10) != 0);
  const bool innerTrailingGlued = (flags & 0x2) != 0 || (hyphenForms && (flags & 0x20) != 0);
  const bool outerTrailingGlued = (flags & 0x8) != 0;

  UniString m(work.GetAllocator());
  if (outerLeadingGlued) m.Append(t.outerLeading);
  if (innerLeadingGlued) m.Append(t.innerLeading);
  if (hyphenForms && (flags & 0x10) != 0) m.Append(SeparatorHyphen());
  m.Append(t.main);
  if (hyphenForms && (flags & 0x20) != 0) m.Append(SeparatorHyphen());
  if (innerTrailingGlued) m.Append(t.innerTrailing);
  if (outerTrailingGlued) m.Append(t.outerTrailing);

  const UniString& sep = SeparatorSpace();
  if (!outerLeadingGlued) AppendPiece(work, t.outerLeading, kind, sep);
  if (!innerLeadingGlued) AppendPiece(work, t.innerLeading, kind, sep);
  AppendPiece(work, m, kind, sep, outerLeadingGlued && !hyphenForms ? 1 : 0);
  if (trailingOuterFirst) {
    if (!outerTrailingGlued) AppendPiece(work, t.outerTrailing, kind, sep);
    if (!innerTrailingGlued) AppendPiece(work, t.innerTrailing, kind, sep);
  } else {
    if (!innerTrailingGlued) AppendPiece(work, t.innerTrailing, kind, sep);
    if (!outerTrailingGlued) AppendPiece(work, t.outerTrailing, kind, sep);
  }
  work.RemoveLastIfValueEquals(sep);
}

// The one-sided kinds: leading part, main text, trailing part.
void BuildOneSided(const UniString& leading, const UniString& main, const UniString& trailing,
                   std::uint32_t flags, std::int32_t kind, ElementItemList& out) {
  out.Clear();
  UniString m(out.GetAllocator());
  if ((flags & 0x1) != 0) m.Append(leading);
  m.Append(main);
  if ((flags & 0x2) != 0) m.Append(trailing);
  const UniString& sep = SeparatorSpace();
  if ((flags & 0x1) == 0) AppendPiece(out, leading, kind, sep);
  AppendPiece(out, m, kind, sep);
  if ((flags & 0x2) == 0) AppendPiece(out, trailing, kind, sep);
  out.RemoveLastIfValueEquals(sep);
}

void BuildStreetFromLists(const ElementBuilderContext& context, std::uint64_t entry,
                          const int (&lists)[5], ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  CompoundTexts t(out.GetAllocator());
  t.outerLeading = r->GetStreetElementList(entry, lists[0]).JoinText();
  t.innerLeading = r->GetStreetElementList(entry, lists[1]).JoinText();
  t.main = r->GetStreetElementList(entry, lists[2]).JoinText();
  t.innerTrailing = r->GetStreetElementList(entry, lists[3]).JoinText();
  t.outerTrailing = r->GetStreetElementList(entry, lists[4]).JoinText();
  ElementItemList work(out.GetAllocator());
  BuildTwoSided(t, r->GetStreetAttr1(entry), true, context.Country() == Country::kTWN, kItemStreet,
                work);
  SetSingleItem(work.JoinText(), kItemStreet, out);
}

}  // namespace

void BuildStreetName(const ElementBuilderContext& context, std::uint64_t entry,
                     ElementItemList& out) {
  static constexpr int kLists[5] = {5, 3, 2, 4, 6};
  BuildStreetFromLists(context, entry, kLists, out);
}

void BuildStreetAlternativeName(const ElementBuilderContext& context, std::uint64_t entry,
                                ElementItemList& out) {
  static constexpr int kLists[5] = {16, 14, 13, 15, 17};
  BuildStreetFromLists(context, entry, kLists, out);
}

void BuildBuildingName(const ElementBuilderContext& context, std::uint64_t entry,
                       ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  CompoundTexts t(out.GetAllocator());
  t.outerLeading = r->GetBuildingElementList(entry, 4).JoinText();
  t.innerLeading = r->GetBuildingElementList(entry, 2).JoinText();
  t.main = r->GetBuildingElementList(entry, 1).JoinText();
  t.innerTrailing = r->GetBuildingElementList(entry, 3).JoinText();
  t.outerTrailing = r->GetBuildingElementList(entry, 5).JoinText();
  BuildTwoSided(t, r->GetBuildingAttr1(entry), false, false, kItemBuilding, out);
}

#define QV_ONE_SIDED(Builder, El, lead, mainList, trail, kind)                                    \
  void Builder(const ElementBuilderContext& context, std::uint64_t entry, ElementItemList& out) { \
    out.Clear();                                                                                  \
    const AddressRecord* r = context.Address();                                                   \
    if (r == nullptr || entry == kAbsent) return;                                                 \
    BuildOneSided(r->Get##El##ElementList(entry, lead).JoinText(),                                \
                  r->Get##El##ElementList(entry, mainList).JoinText(),                            \
                  r->Get##El##ElementList(entry, trail).JoinText(), r->Get##El##Attr1(entry),     \
                  kind, out);                                                                     \
  }
QV_ONE_SIDED(BuildSubBuildingName, SubBuilding, 2, 1, 3, kItemSubBuilding)
QV_ONE_SIDED(BuildProvinceName, Province, 5, 3, 6, kItemProvince)
QV_ONE_SIDED(BuildOrganizationName, Organization, 2, 1, 3, kItemOrganization)
#undef QV_ONE_SIDED

void BuildLocalityName(const ElementBuilderContext& context, std::uint64_t entry, bool secondList,
                       ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  BuildOneSided(r->GetLocalityElementList(entry, 4).JoinText(),
                r->GetLocalityElementList(entry, secondList ? 2 : 1).JoinText(),
                r->GetLocalityElementList(entry, 5).JoinText(), r->GetLocalityAttr1(entry),
                kItemLocality, out);
}

void BuildPostalCodeWithParts(const ElementBuilderContext& context, std::uint64_t entry,
                              ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  const UniString code = ComputePostalCode(context, entry);
  BuildOneSided(r->GetPostalCodeElementList(entry, 5).JoinText(), code,
                r->GetPostalCodeElementList(entry, 6).JoinText(), r->GetPostalCodeAttr1(entry),
                kItemPostalCode, out);
}

void BuildStreetNameAndList9(const ElementBuilderContext& context, std::uint64_t entry,
                             const UniString& separator, ElementItemList& out) {
  BuildStreetName(context, entry, out);
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == kAbsent) return;
  const ElementItemList& list9 = r->GetStreetElementList(entry, 9);
  const UniString extra = list9.JoinText();
  if (!out.IsEmpty() && list9.Count() != 0) out.AppendValue(separator, kItemSeparator, 0);
  out.AppendValue(extra, kItemStreet, 0);
  if (out.Count() != 0) out.Item(0).word1 = static_cast<std::uint32_t>(entry);
}

void BuildStreetNameByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                              std::uint64_t variant, ElementItemList& out) {
  if (variant < 9) {
    BuildStreetName(context, entry, out);
  } else if (variant <= 12) {
    BuildStreetNameAndList9(context, entry, SeparatorSpace(), out);
  } else if (variant == 100) {
    BuildStreetAlternativeName(context, entry, out);
  } else {
    BuildStreetNameAndList9(context, entry, SeparatorCommaSpace(), out);
  }
}

}  // namespace QV
