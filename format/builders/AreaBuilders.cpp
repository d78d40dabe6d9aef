// Province and locality builders (see AreaBuilders.h).
#include "format/builders/AreaBuilders.h"

#include <initializer_list>

#include "format/builders/BuilderConventions.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/PostalCodeBuilders.h"
#include "format/context/FormatRuleTables.h"
#include "words/ProvinceRecognition.h"

namespace QV {

namespace {

// With no result attached this yields kNotFound, the same value as a level without an entry, so
// callers handle both cases alike. The mask is a level bit: 0x1, 0x2 and 0x4 stand for levels 1, 2
// and 4.
std::uint64_t LocalityAt(const ElementBuilderContext& context, std::uint32_t mask) {
  const AddressRecord* r = context.Address();
  return r == nullptr ? AddressRecord::kNotFound : r->FindLocalityEntryByLevel(mask, false);
}

}  // namespace

void BuildProvinceNameByLevelInto(const ElementBuilderContext& context, std::uint32_t mask,
                                  ElementItemList& out) {
  const AddressRecord* r = context.Address();
  // A missing result or level is not filtered here; kNotFound goes on to BuildProvinceName, which
  // decides what `out` then holds.
  BuildProvinceName(
      context, r == nullptr ? AddressRecord::kNotFound : r->FindProvinceEntryByLevel(mask, false),
      out);
}

void BuildProvinceList2ForResult(const ElementBuilderContext& context, std::uint64_t entry,
                                 ElementItemList& out) {
  // Cleared before the checks, so a caller that reuses its list gets an empty one, not the
  // previous province, when the entry is missing or out of range.
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == AddressRecord::kNotFound || entry >= r->GetProvinceCount()) return;
  out.AppendValue(r->GetProvinceElementList(entry, 2).JoinText(), kItemProvinceShort, 0);
}

void BuildProvinceByType(const ElementBuilderContext& context, std::uint64_t entry,
                         std::int32_t type, ElementItemList& out) {
  switch (type) {
    case 1:
      return BuildProvinceName(context, entry, out);
    case 2:
      return BuildProvinceList2ForResult(context, entry, out);
    // Types other than 1 and 2 give an empty list rather than leaving old items in `out`.
    default:
      out.Clear();
  }
}

void BuildLocalityNameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                              ElementItemList& out) {
  BuildLocalityName(context, LocalityAt(context, mask), false, out);
}

void BuildLocalityList2NameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                   ElementItemList& out) {
  BuildLocalityName(context, LocalityAt(context, mask), true, out);
}

void BuildLocalityExtras(const ElementBuilderContext& context, std::uint64_t entry,
                         ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr || entry == AddressRecord::kNotFound) return;
  // The order 7, 6, 8 is the order in which the extras appear in the text. No separator is put
  // between them.
  for (int e : {7, 6, 8}) {
    out.AppendValue(r->GetLocalityElementList(entry, e).JoinText(), kItemLocality, 0);
  }
}

void BuildLocalityNameAndExtras(const ElementBuilderContext& context, std::uint64_t entry,
                                const UniString& separator, ElementItemList& out) {
  BuildLocalityName(context, entry, false, out);
  // The extras need a list of their own because BuildLocalityExtras clears its output, which would
  // wipe the name just built in `out`.
  ElementItemList extras(out.GetAllocator());
  BuildLocalityExtras(context, entry, extras);
  // The separator goes in before it is known whether any extras follow. Without extras it is the
  // last item, and the closing removal takes it off again, so a name alone does not end in " - ".
  out.AppendDistinctValue(separator);
  out.AppendItems(extras, EmptyUniString);
  out.RemoveLastIfValueEquals(separator);
}

namespace {

}  // namespace

// `work` is scratch space: its former content is lost, and on return it still holds the items of
// the code. Callers keep the returned text and must clear or refill the list before using it for
// anything else.
UniString Level1PostalCodeText(const ElementBuilderContext& context, ElementItemList& work) {
  work.Clear();
  const AddressRecord* r = context.Address();
  const std::uint64_t entry =
      r == nullptr ? AddressRecord::kNotFound : r->FindPostalCodeEntryByLevel(0x1, false);
  if (entry != AddressRecord::kNotFound) {
    // The country's postal-code rule group picks the variant for this entry, so the form of the
    // code follows the loaded rules.
    BuildPostalCodeByVariant(context, entry, context.SelectVariant(kPostalCodeGroup, entry), work);
  }
  return work.JoinText();
}

namespace {

// Appends `piece` after `separator` when both `out` and `piece` hold items.
void AppendSeparated(ElementItemList& out, const UniString& separator,
                     const ElementItemList& piece) {
  // Returning before the separator is written keeps a missing part from leaving a separator with
  // nothing behind it.
  if (piece.Count() == 0) return;
  if (!separator.IsEmpty()) out.AppendDistinctValue(separator);
  out.AppendItems(piece, EmptyUniString);
}

// The postal-code text, then the named provinces and localities, without
// separators.
void BuildChain(const ElementBuilderContext& context,
                std::initializer_list<std::uint32_t> provinces,
                std::initializer_list<std::uint32_t> localities, ElementItemList& out) {
  out.Clear();
  ElementItemList piece(out.GetAllocator());
  // The code is taken as text first, since `piece` is reused for each name below. It enters `out`
  // as one item of the postal-code kind, whatever items it was built from.
  const UniString code = Level1PostalCodeText(context, piece);
  out.AppendValue(code, kItemPostalCode, 0);
  for (std::uint32_t mask : provinces) {
    // `piece` is not cleared between turns, so the chain depends on the name builders replacing
    // the content they are handed; otherwise earlier names would be repeated.
    BuildProvinceNameByLevelInto(context, mask, piece);
    out.AppendItems(piece, EmptyUniString);
  }
  for (std::uint32_t mask : localities) {
    BuildLocalityNameByLevel(context, mask, piece);
    out.AppendItems(piece, EmptyUniString);
  }
}

// The route word of the first residue entry that holds one; empty when none
// does.
UniString ResidueRouteWord(const AddressRecord& r, ZBRL::Allocator* allocator) {
  UniString text(allocator);
  for (std::uint64_t i = 0; i < r.GetResidueCount(); ++i) {
    // The first list with text, in the order 2, 0, 1, speaks for the entry. If list 2 holds
    // another word, a "VIA" in list 0 is not looked at and the search moves to the next entry.
    for (int e : {2, 0, 1}) {
      text.Assign(r.GetResidueElementList(i, e).JoinText());
      if (!text.IsEmpty()) break;
    }
    if (text.IsEmpty()) continue;
    if (text.EqualsAscii("/")) return text;
    // Only a copy is put in upper case for the comparison, so "via" matches and is returned as
    // "via", in the casing of the record.
    UniString upper(allocator, text);
    upper.ToUpper();
    if (upper.EqualsAscii("VIA")) return text;
  }
  // `text` may still hold the last residue tested, which was no route word; without this it would
  // be returned as one.
  text.TruncateTo(0);
  return text;
}

}  // namespace

void BuildLocalityByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                            std::uint64_t variant, ElementItemList& out) {
  out.Clear();
  if (context.Address() == nullptr || entry == AddressRecord::kNotFound) return;
  switch (variant) {
    case 1:
      return BuildLocalityName(context, entry, false, out);
    case 2:
      return BuildLocalityNameAndExtras(context, entry, SeparatorSpace(), out);
    case 3:
      return BuildLocalityNameAndExtras(context, entry, SeparatorSpacedHyphen(), out);
    // Variant 0 and those above 3 leave the list empty.
    default:
      return;
  }
}

void BuildPostalProvinceLocalities(const ElementBuilderContext& context, bool withoutLevel4,
                                   ElementItemList& out) {
  if (withoutLevel4) {
    BuildChain(context, {0x1}, {0x1, 0x2}, out);
  } else {
    BuildChain(context, {0x1}, {0x1, 0x2, 0x4}, out);
  }
}

void BuildPostalProvincesLocalities(const ElementBuilderContext& context, ElementItemList& out) {
  BuildChain(context, {0x1, 0x2}, {0x1, 0x2, 0x4}, out);
}

void BuildProvincePostalCode(const ElementBuilderContext& context, std::uint32_t mask,
                             const UniString& separator, ElementItemList& out) {
  BuildProvinceNameByLevelInto(context, mask, out);
  ElementItemList piece(out.GetAllocator());
  const UniString code = Level1PostalCodeText(context, piece);
  // Drops the items the code was built from, so that it follows the province as a single item.
  piece.Clear();
  piece.AppendValue(code, kItemPostalCode, 0);
  AppendSeparated(out, separator, piece);
}

// The state code of the locality line: the entry's list 2; a result that
// carries its state only as a name or as written (a parsed line has no
// code list) gives the code the name stands for, or the name itself, so
// that the line never loses the state it holds.
static UniString ProvinceCodeForLine(const ElementBuilderContext& context, const AddressRecord& r,
                                     std::uint64_t province) {
  UniString code = r.GetProvinceElementList(province, 2).JoinText();
  if (!code.IsEmpty()) return code;
  // The first list with text settles the result. If list 3 has a name for which the lookup yields
  // no code, that name is returned and lists 0 and 1 are not tried.
  for (const std::uint64_t list : {3u, 0u, 1u}) {
    const UniString text = r.GetProvinceElementList(province, list).JoinText();
    if (text.IsEmpty()) continue;
    GetProvinceAbbreviation(code, context.GetAllocator(), text, context.Country());
    return code.IsEmpty() ? text : code;
  }
  return code;
}

void BuildLocalityLineWithResidueRoute(const ElementBuilderContext& context,
                                       const UniString& separator, ElementItemList& out) {
  out.Clear();
  const AddressRecord* r = context.Address();
  if (r == nullptr) return;
  ElementItemList piece(out.GetAllocator());
  // Fetched ahead of its place at the end of the line, because `piece` serves as scratch for the
  // parts in between.
  const UniString code = Level1PostalCodeText(context, piece);
  const std::uint64_t first = LocalityAt(context, 0x1);
  const std::uint64_t second = LocalityAt(context, 0x2);
  BuildLocalityName(context, first, false, out);
  // The second locality appears only together with a route word: localities A and B with the
  // residue "via" give "A via B", while without such a word the line has A alone.
  if (first != AddressRecord::kNotFound && second != AddressRecord::kNotFound) {
    const UniString route = ResidueRouteWord(*r, out.GetAllocator());
    if (!route.IsEmpty()) {
      out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
      // The route word is stored as a separator item, like the spaces around it, so it does not
      // count as a locality.
      out.AppendValue(route, kItemSeparator, 0);
      out.AppendValue(SeparatorSpace(), kItemSeparator, 0);
      BuildLocalityName(context, second, false, piece);
      out.AppendItems(piece, EmptyUniString);
    }
  }
  // Without a level-1 province `piece` stays empty and adds nothing, so the postal code follows
  // the locality after a single separator.
  piece.Clear();
  const std::uint64_t province = r->FindProvinceEntryByLevel(0x1, false);
  if (province != AddressRecord::kNotFound) {
    piece.AppendValue(ProvinceCodeForLine(context, *r, province), kItemProvinceShort, 0);
  }
  AppendSeparated(out, separator, piece);
  piece.Clear();
  piece.AppendValue(code, kItemPostalCode, 0);
  AppendSeparated(out, separator, piece);
}

}  // namespace QV
