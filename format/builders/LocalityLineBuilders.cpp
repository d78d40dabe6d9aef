// The locality line and its components (see LocalityLineBuilders.h).
#include "format/builders/LocalityLineBuilders.h"

#include "format/builders/AreaBuilders.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/CompoundNameBuilders.h"
#include "format/builders/LevelEntries.h"
#include "format/builders/LocalityTemplateBuilders.h"
#include "format/builders/PostalCodeBuilders.h"
#include "format/context/FormatRuleTables.h"
#include "format/masks/PostalCodeMaskTable.h"
#include "lexicon/CountryRecognitionDictionary.h"
#include "text/constants/CountryIndex.h"

namespace QV {

using namespace LevelEntries;

namespace {

// A text that is not empty and not made of blanks only.
bool IsUsable(const UniString& text) {
  // Writes the locality line: postal code, localities and province in one of 43 arrangements
  // chosen by a type number. BuildLocalityLine empties `out`, checks the record, binds both into a
  // LinePieces and hands over to a composer, which appends the pieces in its own order. The
  // separator is an argument, so several types share one composer and differ only in it. Composers
  // only append, and some read the record without a null check, so they rely on that entry point.
  // A text of blanks only counts as missing wherever a separator depends on it.
  return !text.IsEmpty() && text.GetClassFlags() != CharClassOf(U' ');
}

bool HasText(const ElementItemList& list) { return !list.IsEmpty(); }

// No record and no matching entry give the same result, so callers need one comparison only.
std::uint64_t PostalCodeAt(const ElementBuilderContext& context, std::uint32_t mask) {
  const AddressRecord* r = context.Address();
  return r == nullptr ? kAbsent : r->FindPostalCodeEntryByLevel(mask, false);
}

bool HasAnyProvince(const ElementBuilderContext& context) {
  // Counts entries of every level; a true result does not promise one at the mask a composer then
  // reads.
  return context.Address() != nullptr && context.Address()->GetProvinceCount() > 0;
}

// List `e` of the first Province entry at `mask`, joined.
UniString ProvinceListText(const ElementBuilderContext& context, std::uint32_t mask, int e) {
  const AddressRecord* r = context.Address();
  if (r == nullptr) return ConstructEmptyText(context.GetAllocator());
  // `false` accepts the first entry that shares a bit with `mask`.
  return r->FindProvinceElementListByLevel(mask, e, false).JoinText();
}

// The pieces of the composers, each appended to `out`.
struct LinePieces {
  // Holds references only, so it must not outlive the context or the list. It lives on the stack
  // of BuildLocalityLine for one line.
  const ElementBuilderContext& context;
  ElementItemList& out;

  // P: the prefixed postal code; its text.
  UniString PrefixedPostalCode() {
    // BuildPrefixedPostalCode empties the list it fills; given `out` directly, it would wipe the
    // pieces already on the line.
    ElementItemList piece(out.GetAllocator());
    BuildPrefixedPostalCode(context, piece);
    Append(out, piece);
    return piece.JoinText();
  }
  UniString PostalText() {
    ElementItemList work(out.GetAllocator());
    return Level1PostalCodeText(context, work);
  }
  // p: the postal-code text without prefix.
  void PostalCode() { out.AppendValue(PostalText(), kItemPostalCode, 0); }
  // `level` is a choice, not a mask: 1 and 2 are built, and any other value adds nothing.
  // LocalityInVariant below takes a real level mask.
  void Locality(std::uint32_t level) {
    AppendBuilt(out, [&](ElementItemList& p) { BuildLocalityForLine(context, level, p); });
  }
  void LocalityInVariant(std::uint32_t mask) {
    AppendBuilt(out, [&](ElementItemList& p) { BuildLocalityByLevel(context, mask, p); });
  }
  void ProvinceName(std::uint32_t mask) {
    AppendBuilt(out,
                [&](ElementItemList& p) { BuildProvinceNameByLevelInto(context, mask, p); });
  }
  // V2 (kind 9) and V3(n) (kind 8).
  void ProvinceList2() { out.AppendValue(ProvinceListText(context, 1, 2), kItemProvinceShort, 0); }
  void ProvinceList3(std::uint32_t mask = 1) {
    out.AppendValue(ProvinceListText(context, mask, 3), kItemProvince, 0);
  }
  // Keeps a separator from opening the line when the pieces before it were all empty.
  void PlusIfText(const UniString& s) {
    if (HasText(out)) Plus(out, s);
  }
  // When a level-1 PostalCode entry exists: `s` (when the line has text and
  // the postal code is usable), then p.
  void PostalCodeAfter(const UniString& s) {
    // Without an entry, neither the separator nor an item is added.
    if (PostalCodeAt(context, 1) == kAbsent) return;
    const UniString code = PostalText();
    // A code of blanks only is still appended below, but no separator is set before it.
    if (HasText(out) && IsUsable(code)) Plus(out, s);
    out.AppendValue(code, kItemPostalCode, 0);
  }
};

void LocalityPrefixedPostalCode(LinePieces& l, const UniString& s) {
  l.Locality(1);
  if (PostalCodeAt(l.context, 1) != kAbsent) {
    // The code is built aside so that its text can be tested before the separator is placed. The
    // tested text includes the country prefix.
    ElementItemList code(l.out.GetAllocator());
    BuildPrefixedPostalCode(l.context, code);
    if (HasText(l.out) && IsUsable(code.JoinText())) Plus(l.out, s);
    Append(l.out, code);
  }
  Minus(l.out, s);
}

// `s` stands only before the province; the postal code always follows a blank. With ", " the line
// reads "CITY 1234, NAME".
void LocalityPostalCodeProvinceList3(LinePieces& l, const UniString& s) {
  l.Locality(1);
  Plus(l.out, SeparatorSpace());
  l.PostalCode();
  Plus(l.out, s);
  l.ProvinceList3();
  Minus(l.out, SeparatorSpace());
  Minus(l.out, s);
}

// `s` is used in both gaps. Type 35 passes a double blank here, so its line reads "CITY  AB
// 1234".
void LocalityProvinceList2PostalCode(LinePieces& l, const UniString& s) {
  l.Locality(1);
  Plus(l.out, s);
  l.ProvinceList2();
  Plus(l.out, s);
  l.PostalCode();
}

// Takes list 3 of the province, where the composer above takes list 2. Both separators wait for
// text on the line, so a missing locality lets the province come first.
void LocalityProvinceList3PostalCode(LinePieces& l, const UniString& s) {
  l.Locality(1);
  l.PlusIfText(s);
  l.ProvinceList3();
  l.PlusIfText(s);
  l.PostalCode();
  Minus(l.out, s);
}

void LocalityProvinceList3Pair(LinePieces& l, const UniString& s) {
  l.Locality(1);
  for (std::uint32_t mask : {1u, 2u}) {
    // The record is read without a null check; BuildLocalityLine has already returned when there
    // is none. A level whose entry is missing or whose text is blank adds neither separator nor
    // item, so a record with only a level-2 province gives "CITY, P2".
    if (l.context.Address()->FindProvinceEntryByLevel(mask, false) == kAbsent) continue;
    if (!IsUsable(ProvinceListText(l.context, mask, 3))) continue;
    l.PlusIfText(s);
    l.ProvinceList3(mask);
  }
  Minus(l.out, s);
}

// L(1), then `s` and list `list` of the province at `mask` as an item of
// kind 8 when the record has any Province entry.
void LocalityNameThenProvinceText(LinePieces& l, int list, std::uint32_t mask,
                                  const UniString& s) {
  l.Locality(1);
  // The test covers provinces of any level, not `mask`, so list text may be missing even when it
  // passes; the final Minus then takes back a separator left at the end. Unlike ProvinceList2,
  // this writes list 2 under the kind of a full province as well.
  if (HasAnyProvince(l.context)) {
    l.PlusIfText(s);
    l.out.AppendValue(ProvinceListText(l.context, mask, list), kItemProvince, 0);
  }
  Minus(l.out, s);
}

void DependentLocalityLocalityProvinceList3(LinePieces& l, const UniString& s) {
  // The level-2 name leads and is joined to the level-1 name by a blank; `s` is kept for the
  // province: "DEP CITY, NAME".
  AppendBuilt(l.out, [&](ElementItemList& p) { BuildLocalityNameByLevel(l.context, 2, p); });
  l.PlusIfText(SeparatorSpace());
  l.Locality(1);
  // Both tests are needed: the entry may exist and still have a list 3 that is empty or blank, and
  // `s` must not be set for that.
  if (l.context.Address()->FindProvinceEntryByLevel(1, false) != kAbsent &&
      IsUsable(ProvinceListText(l.context, 1, 3))) {
    l.PlusIfText(s);
    l.ProvinceList3();
  }
  Minus(l.out, s);
}

void LocalityNameAndExtrasLevel1(LinePieces& l, const UniString& s) {
  l.Locality(1);
  Plus(l.out, s);
  AppendBuilt(l.out, [&](ElementItemList& p) {
    // The extras come from the same level-1 entry as the name before them. If they give no items,
    // the Minus below removes `s`.
    BuildLocalityExtras(l.context, LocalityAt(l.context, 1), p);
  });
  Minus(l.out, s);
}

// The first gap is a blank, whatever `s` is: with ", " the line reads "1234 CITY, AB". `level`
// goes to BuildLocalityForLine, where 1 and 2 are written by different builders.
void PostalCodeLocalityProvinceList2(LinePieces& l, std::uint32_t level, const UniString& s) {
  l.PostalCode();
  Plus(l.out, SeparatorSpace());
  l.Locality(level);
  Plus(l.out, s);
  l.ProvinceList2();
  Minus(l.out, s);
}

void PrefixedPostalCodeLocalityProvinceList3(LinePieces& l, std::uint32_t level,
                                             const UniString& s) {
  l.PrefixedPostalCode();
  Plus(l.out, SeparatorSpace());
  // The locality is built aside because `s` depends on it. With one, the line is "1234 CITY,
  // NAME"; without one, the province follows the blank directly: "1234 NAME".
  ElementItemList locality(l.out.GetAllocator());
  BuildLocalityForLine(l.context, level, locality);
  if (locality.Count() > 0) {
    Append(l.out, locality);
    Plus(l.out, s);
  }
  if (HasAnyProvince(l.context)) l.ProvinceList3();
  Minus(l.out, s);
}

void ProvinceNameLocalityDependentLocality(LinePieces& l, const UniString& s) {
  const auto allocator = l.out.GetAllocator();
  // All three pieces are built before any is appended, because each separator depends on what its
  // neighbours hold.
  ElementItemList province(allocator), locality(allocator), dependent(allocator);
  BuildProvinceNameByLevelInto(l.context, 1, province);
  BuildLocalityForLine(l.context, 1, locality);
  BuildLocalityNameByLevel(l.context, 2, dependent);
  if (HasText(province)) {
    Append(l.out, province);
    Plus(l.out, s);
  }
  if (HasText(locality)) Append(l.out, locality);
  if (HasText(dependent)) {
    // With a locality in between, this sets the second separator. Without one, the `s` after the
    // province already serves: "PROV, DEP". If the province is missing too, the dependent locality
    // stands alone.
    if (HasText(locality)) Plus(l.out, s);
    Append(l.out, dependent);
  }
  Minus(l.out, s);
}

// Writes the smaller level first: localities "A" of level 1 and "B" of level 2 with "/" give "1234
// B/A/NAME".
void PostalCodeLocalitiesReversedProvince(LinePieces& l, const UniString& s) {
  const auto allocator = l.out.GetAllocator();
  l.PostalCode();
  Plus(l.out, SeparatorSpace());
  ElementItemList first(allocator), second(allocator);
  BuildLocalityByLevel(l.context, 1, first);
  BuildLocalityByLevel(l.context, 2, second);
  // Records whether a locality stands behind the postal code. Only then does `s` go before the
  // province; otherwise the blank after the code already separates them.
  bool added = false;
  if (second.Count() > 0) {
    Append(l.out, second);
    added = true;
    if (first.Count() > 0) {
      Plus(l.out, s);
      Append(l.out, first);
    }
  } else if (first.Count() > 0) {
    Append(l.out, first);
    added = true;
  }
  if (HasAnyProvince(l.context) && IsUsable(ProvinceListText(l.context, 1, 3))) {
    if (added) Plus(l.out, s);
    l.ProvinceList3();
  }
  Minus(l.out, s);
  // Drops the blank after the postal code when no locality and no province followed it.
  Minus(l.out, SeparatorSpace());
}

void PostalCodeLocalityLevels(LinePieces& l, const UniString& s) {
  const auto allocator = l.out.GetAllocator();
  l.PostalCode();
  Plus(l.out, SeparatorSpace());
  ElementItemList first(allocator), second(allocator);
  BuildLocalityByLevel(l.context, 1, first);
  BuildLocalityByLevel(l.context, 2, second);
  Append(l.out, first);
  // Level 4 is written only behind a level-2 locality; a record with levels 1 and 4 alone shows
  // just level 1.
  if (second.Count() > 0) {
    if (first.Count() > 0) Plus(l.out, s);
    Append(l.out, second);
    Plus(l.out, s);
    l.LocalityInVariant(4);
  }
  // Only a blank is trimmed. That covers `s` too, because type 28, the one caller, passes a blank.
  Minus(l.out, SeparatorSpace());
}

void ProvinceList2LocalityPostalCode(LinePieces& l, const UniString& s) {
  l.ProvinceList2();
  l.PlusIfText(s);
  l.Locality(1);
  // PostalCodeAfter sets the separator itself. If the locality was empty, the line already ends in
  // `s`, and Plus does not repeat it.
  l.PostalCodeAfter(s);
}

void ProvinceNameLocalityPostalCode(LinePieces& l, const UniString& s) {
  l.ProvinceName(1);
  l.PlusIfText(s);
  l.Locality(1);
  l.PostalCodeAfter(s);
}

void LocalityProvinceNamePostalCode(LinePieces& l, const UniString& s) {
  l.Locality(1);
  l.PlusIfText(s);
  l.ProvinceName(1);
  // The postal code is set off by a blank whatever `s` is: type 32 gives "CITY, PROV 1234".
  l.PostalCodeAfter(SeparatorSpace());
}

void PrefixedPostalCodeLocalityBracketedProvince(LinePieces& l) {
  l.PrefixedPostalCode();
  Plus(l.out, SeparatorSpace());
  l.Locality(1);
  // Leaves before the brackets are opened, so a record without provinces gets no empty pair.
  if (!HasAnyProvince(l.context)) return;
  Plus(l.out, SeparatorSpace());
  // The brackets are items of their own with no blank inside: "1234 CITY (NAME)".
  Plus(l.out, SeparatorOpenParen());
  l.ProvinceList3();
  Plus(l.out, SeparatorCloseParen());
}

}  // namespace

void BuildPrefixedPostalCode(const ElementBuilderContext& context, ElementItemList& out) {
  out.Clear();
  const std::uint64_t entry = PostalCodeAt(context, 1);
  // Without a level-1 entry the result is empty; a country prefix is never written alone for a
  // missing code.
  if (entry == kAbsent) return;
  UniString text = ConstructEmptyText(out.GetAllocator());
  bool prefixed = true;
  // For Sweden the prefix depends on where the mail comes from: it is left out when the country of
  // origin is recognised as Sweden itself. Other destinations are not tested and take whatever
  // prefix their table entry gives.
  if (context.Country() == Country::kSWE) {
    UniString origin(out.GetAllocator(), context.CountryOfOrigin());
    prefixed = FindDictionaryEntry(origin) != Country::kSWE;
  }
  if (prefixed) {
    const std::string_view prefix = PostalCodePrefixOf(context.Country());
    // The prefix must be assigned before the code is appended to the same text.
    text.AssignLatin1(prefix.data(), static_cast<std::uint32_t>(prefix.size()));
  }
  ElementItemList code(out.GetAllocator());
  BuildPostalCodeByVariant(context, entry, context.SelectVariant(kPostalCodeGroup, entry), code);
  text.Append(code.JoinText());
  // Prefix and code form one item, so no separator can come between them and later steps see a
  // single postal code.
  out.AppendValue(text, kItemPostalCode, 0);
}

void BuildPrefixedPostalCodeLocality(const ElementBuilderContext& context, std::uint32_t level,
                                     const UniString& s, ElementItemList& out) {
  // Has to come first, since it empties `out`; the locality is then appended behind it.
  BuildPrefixedPostalCode(context, out);
  Plus(out, s);
  AppendBuilt(out, [&](ElementItemList& p) { BuildLocalityForLine(context, level, p); });
  Minus(out, s);
}

void BuildPrefixedPostalCodeLocalityExtras(const ElementBuilderContext& context,
                                           const UniString& s, ElementItemList& out) {
  // The blank between code and locality is fixed; `s` applies only to the extras that follow.
  BuildPrefixedPostalCodeLocality(context, 1, SeparatorSpace(), out);
  Plus(out, s);
  AppendBuilt(out,
              [&](ElementItemList& p) { BuildLocalityExtras(context, LocalityAt(context, 1), p); });
  Minus(out, s);
}

void BuildPrefixedPostalCodeProvinceName(const ElementBuilderContext& context, std::uint32_t mask,
                                         const UniString& s, ElementItemList& out) {
  BuildPrefixedPostalCode(context, out);
  Plus(out, s);
  // `mask` is a level mask, unlike the `level` choice of the locality builders: type 30 passes 1
  // and type 21 passes 2.
  AppendBuilt(out, [&](ElementItemList& p) { BuildProvinceNameByLevelInto(context, mask, p); });
  Minus(out, s);
}

void BuildLocalityForLine(const ElementBuilderContext& context, std::uint32_t level,
                          ElementItemList& out) {
  // The two levels are not built alike: level 1 uses the name builder, level 2 the general one.
  // Passing a mask such as 4 gives an empty list.
  switch (level) {
    case 1:
      return BuildLocalityNameByLevel(context, 1, out);
    case 2:
      return BuildLocalityByLevel(context, 2, out);
    default:
      out.Clear();
  }
}

void BuildLocalityLine(const ElementBuilderContext& context, std::uint32_t type,
                       ElementItemList& out) {
  // Needed even though some cases empty `out` themselves, because the composers only append and an
  // unknown type returns without touching it.
  out.Clear();
  // Several composers use the record directly, so this check must stay ahead of the switch.
  if (context.Address() == nullptr) return;
  LinePieces l{context, out};
  const UniString& space = SeparatorSpace();
  const UniString& comma = SeparatorCommaSpace();
  const UniString& hyphen = SeparatorHyphen();
  const UniString& spacedHyphen = SeparatorSpacedHyphen();
  const UniString& doubleSpace = SeparatorDoubleSpace();
  switch (type) {
    case 1: return BuildLocalityForLine(context, 1, out);
    case 2: return LocalityPrefixedPostalCode(l, space);
    case 3: return LocalityPrefixedPostalCode(l, comma);
    case 4:
      // India sets blanks around the hyphen, "CITY - 110001"; elsewhere type 4 gives "CITY-1234".
      return LocalityPrefixedPostalCode(l, context.Country() == Country::kIND ? spacedHyphen
                                                                              : hyphen);
    case 5: return LocalityPostalCodeProvinceList3(l, space);
    case 6: return LocalityPostalCodeProvinceList3(l, comma);
    case 7: return LocalityProvinceList2PostalCode(l, space);
    case 8: return LocalityProvinceList3PostalCode(l, space);
    case 9: return LocalityProvinceList3Pair(l, comma);
    // Types 10 and 11 differ only in the province list, 3 or 2. Types 37 and 38 share the composer
    // and differ in the province level, 2 or 1.
    case 10: return LocalityNameThenProvinceText(l, 3, 1, hyphen);
    case 11: return LocalityNameThenProvinceText(l, 2, 1, hyphen);
    case 12: return DependentLocalityLocalityProvinceList3(l, comma);
    case 13: return LocalityNameAndExtrasLevel1(l, spacedHyphen);
    case 14: return LocalityNameAndExtrasLevel1(l, space);
    case 15: return BuildPrefixedPostalCodeLocality(context, 1, space, out);
    case 16: return PostalCodeLocalityProvinceList2(l, 1, space);
    case 17: return PostalCodeLocalityProvinceList2(l, 1, comma);
    case 18: return PrefixedPostalCodeLocalityProvinceList3(l, 1, space);
    case 19: return BuildProvincePostalCode(context, 1, space, out);
    case 20: return PrefixedPostalCodeLocalityProvinceList3(l, 1, comma);
    case 21: return BuildPrefixedPostalCodeProvinceName(context, 2, space, out);
    case 22: return ProvinceNameLocalityDependentLocality(l, comma);
    case 23: return BuildProvincePostalCode(context, 2, spacedHyphen, out);
    case 24: return BuildPrefixedPostalCodeLocality(context, 1, hyphen, out);
    case 25: return BuildPrefixedPostalCodeLocality(context, 1, comma, out);
    case 26: return BuildPrefixedPostalCodeLocalityExtras(context, space, out);
    case 27: return PostalCodeLocalitiesReversedProvince(l, SeparatorSlash());
    case 28: return PostalCodeLocalityLevels(l, space);
    case 29: return ProvinceList2LocalityPostalCode(l, space);
    case 30: return BuildPrefixedPostalCodeProvinceName(context, 1, space, out);
    case 31: return ProvinceNameLocalityPostalCode(l, space);
    case 32: return LocalityProvinceNamePostalCode(l, comma);
    case 33: return BuildPostalProvinceLocalities(context, false, out);
    case 34: return BuildLocalityLineWithResidueRoute(context, doubleSpace, out);
    case 35: return LocalityProvinceList2PostalCode(l, doubleSpace);
    case 36: return BuildPostalProvincesLocalities(context, out);
    case 37: return LocalityNameThenProvinceText(l, 3, 2, comma);
    case 38: return LocalityNameThenProvinceText(l, 3, 1, comma);
    case 39: return PrefixedPostalCodeLocalityBracketedProvince(l);
    // `true` leaves the level-4 locality out; type 33 makes the same call with it included.
    case 40: return BuildPostalProvinceLocalities(context, true, out);
    case 41: return BuildPrefixedPostalCodeLocality(context, 2, space, out);
    case 42: return PostalCodeLocalityProvinceList2(l, 2, comma);
    case 43: return PrefixedPostalCodeLocalityProvinceList3(l, 2, comma);
    // Type 0 and types above 43 end here with the list emptied above.
    default: return;
  }
}

}  // namespace QV
