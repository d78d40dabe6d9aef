// Delivery of whole element lists and address lines: script conversion of
// the items, abbreviation towards the limit, casing item by item, the join
// and the last shortening of the joined text.
#include "format/standardise/BlankWords.h"
#include "format/standardise/ElementFormatter.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"
#include "text/constants/CountryIndex.h"
#include "words/ProvinceRecognition.h"

namespace QV {
namespace {

// A blank or one of , / - # ! $ % & ' ( ) * . : ; < = > ? first.
bool StartsWithPunctuation(const UniString& t) {
  // An empty text counts as not punctuated, so its item keeps its flag in FormatList; a text that
  // matches has the flag cleared there.
  if (t.IsEmpty()) return false;
  const char16_t c = t.GetUnits()[0];
  switch (c) {
    case u' ': case u',': case u'/': case u'-': case u'#': case u'!': case u'$': case u'%':
    case u'&': case u'\'': case u'(': case u')': case u'*': case u'.': case u':': case u';':
    case u'<': case u'=': case u'>': case u'?':
      return true;
    default:
      return false;
  }
}

// FormatList combines this with the country to decide whether capitals are applied although the
// caller asked for no casing.
bool IsLatinScript(std::int32_t s) {
  return s == kScriptLatin1 || s == kScriptLatin || s == kScriptLatinAlt ||
         s == kScriptAsciiSimplified || s == kScriptAsciiExtended;
}

// The larger operand goes first because both are unsigned: 2 - 5 would wrap to a huge number,
// whereas this gives 3.
std::uint64_t Distance(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }

// The triple index of each line kind within the line group.
std::int32_t LineTripleOf(std::int32_t kind) {
  // The result -1 tells FormatList that the kind has no line option, so the limit has to come from
  // elsewhere.
  switch (kind) {
    case kElementRecipientLine: return 0;
    case kElementDeliveryAddressLine: return 1;
    case kElementCountrySpecificLocalityLine: return 2;
    case kElementFormattedAddressLine: return 3;
    case kElementAddressComplete: return 4;
    default: return -1;
  }
}

}  // namespace

// Runs ahead of the formatting and rewrites the items in place. Under kScriptPostalAdminAlt there
// are special routes: with script mode 2 at 9, sub-buildings and postal codes go through their own
// Japanese conversions and skip the general one; with another mode, organizations stay untouched.
// Whatever is left gets the general conversion.
void ElementFormatter::ConvertListForKind(ElementItemList& list, std::int32_t kind) const {
  const bool adminAlt = m_preferredScript == kScriptPostalAdminAlt;
  const bool japanese = adminAlt && m_scriptModes[2] == 9;
  if (kind == kElementOrganization && adminAlt && !japanese) return;
  if (japanese && (kind == kElementSubBuilding || kind == kElementPostalCode)) {
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      UniString& v = list.Item(i).value;
      if (kind == kElementSubBuilding) ConvertJapaneseForm(v);
      else ConvertJapanesePostalForm(v);
    }
    return;
  }
  ApplyScriptConversionToList(list);
}

// The kind given here chooses both the conversion and the option, whatever kinds the items
// themselves carry. Both steps change the list in place, so a caller that still needs the original
// items must copy them first.
#define QV_LIST_ENTRY(Name, kind)                                                       \
  UniString ElementFormatter::Name(ElementItemList& list, bool applyCasing) const {     \
    ConvertListForKind(list, kind);                                                     \
    return FormatItemList(list, kind, applyCasing);                                     \
  }
QV_LIST_ENTRY(FormatContactList, kElementContact)
QV_LIST_ENTRY(FormatOrganizationList, kElementOrganization)
QV_LIST_ENTRY(FormatDepartmentList, kElementDepartment)
QV_LIST_ENTRY(FormatDeliveryServiceList, kElementDeliveryService)
QV_LIST_ENTRY(FormatStreetList, kElementStreet)
QV_LIST_ENTRY(FormatBuildingList, kElementBuilding)
QV_LIST_ENTRY(FormatSubBuildingList, kElementSubBuilding)
QV_LIST_ENTRY(FormatProvinceList, kElementProvince)
QV_LIST_ENTRY(FormatPostalCodeList, kElementPostalCode)
QV_LIST_ENTRY(FormatLocalityList, kElementLocality)
#undef QV_LIST_ENTRY

#define QV_LINE_ENTRY(Name, kind)                                                      \
  UniString ElementFormatter::Name(ElementItemList& list, bool lineCasing) const {     \
    ApplyScriptConversionToList(list);                                                 \
    return lineCasing ? FormatItemList(list, kind, true)                               \
                      : FormatLineByItemKind(list, kind, true);                        \
  }
QV_LINE_ENTRY(FormatRecipientLine, kElementRecipientLine)
QV_LINE_ENTRY(FormatCountrySpecificLocalityLine, kElementCountrySpecificLocalityLine)
QV_LINE_ENTRY(FormatDeliveryAddressLine, kElementDeliveryAddressLine)
QV_LINE_ENTRY(FormatFormattedAddressLine, kElementFormattedAddressLine)
#undef QV_LINE_ENTRY

UniString ElementFormatter::FormatAddressComplete(ElementItemList& list, std::int32_t maxLength,
                                                  bool lineCasing) {
  // FormatList takes the limit of a complete address from this member and not from the option, so
  // it must be set before the call. It keeps its value afterwards, which is why this method is not
  // const.
  m_addressCompleteLimit = maxLength;
  ApplyScriptConversionToList(list);
  // With lineCasing the option of the line gives one casing for all items; without it each item
  // takes the casing of its own kind. The limit is the same either way.
  return lineCasing ? FormatItemList(list, kElementAddressComplete, true)
                    : FormatLineByItemKind(list, kElementAddressComplete, true);
}

UniString ElementFormatter::FormatItemList(ElementItemList& list, std::int32_t kind,
                                           bool applyCasing) const {
  return FormatList(list, kind, applyCasing, false);
}

UniString ElementFormatter::FormatLineByItemKind(ElementItemList& list, std::int32_t lineKind,
                                                 bool applyCasing) const {
  return FormatList(list, lineKind, applyCasing, true);
}

// Serves the by-item form alone. A false result makes FormatList give up the whole line and return
// an empty text, so a new item kind that may stand in a line needs a case here.
bool ElementFormatter::CasingOfItemKind(std::int32_t kind, const UniString& value,
                                        std::int32_t& casing) const {
  const ElementStandardizeOptions& o = m_options;
  switch (kind) {
    case kElementPlainText:
    case kElementNumber: casing = o.GetNumberOption(0).casing; return true;
    case kElementContact: casing = o.GetContactOption(0).casing; return true;
    case kElementOrganization: casing = o.GetOrganizationOption(0).casing; return true;
    case kElementDepartment: casing = o.GetOrganizationOption(4).casing; return true;
    case kElementDeliveryService: casing = o.GetDeliveryServiceOption(0).casing; return true;
    case kElementStreet:
    case kElementStreetCode: casing = o.GetStreetOption(0).casing; return true;
    case kElementBuilding: casing = o.GetBuildingOption(0).casing; return true;
    case kElementSubBuilding: casing = o.GetSubBuildingOption(0).casing; return true;
    case kElementProvince:
    case kElementProvinceCode: casing = o.GetProvinceOption(0).casing; return true;
    case kElementPostalCode: casing = o.GetPostalCodeOption(0).casing; return true;
    case kElementLocality: casing = o.GetLocalityOption(0).casing; return true;
    case kElementCountry:
      casing = o.GetCountryOption(0).casing;
      // Country codes stay in capitals under mixed casing.
      if (casing == kCasingMixed && value.GetCharLength() <= 3) casing = kCasingUpper;
      return true;
    default: return false;
  }
}

// The steps run from mild to harsh, and each works on what the one before left in the list. Casing
// follows abbreviation, so that abbreviated words are cased too. After the return the items hold
// their shortened and cased values; the hyphen clean-up and the last cut are made on the returned
// text alone.
UniString ElementFormatter::FormatList(ElementItemList& list, std::int32_t kind, bool applyCasing,
                                       bool byItemKind) const {
  // 1. The option triple: the limit and (for the whole-list form) the casing.
  ElementOption option;
  const std::int32_t line = LineTripleOf(kind);
  if (line >= 0) {
    option = m_options.GetLineOption(line);
    if (kind == kElementAddressComplete) option.maxLength = m_addressCompleteLimit;
  } else if (byItemKind) {
    // By item, a kind outside the line group needs a limit only, since the casing comes from the
    // items.
    option.maxLength = 1024;
  } else {
    switch (kind) {
      case kElementContact: option = m_options.GetContactOption(0); break;
      case kElementOrganization: option = m_options.GetOrganizationOption(0); break;
      case kElementDepartment: option = m_options.GetOrganizationOption(4); break;
      case kElementDeliveryService: option = m_options.GetDeliveryServiceOption(0); break;
      case kElementStreet: option = m_options.GetStreetOption(0); break;
      case kElementBuilding: option = m_options.GetBuildingOption(0); break;
      case kElementSubBuilding: option = m_options.GetSubBuildingOption(0); break;
      case kElementProvince: option = m_options.GetProvinceOption(0); break;
      case kElementPostalCode: option = m_options.GetPostalCodeOption(0); break;
      case kElementLocality: option = m_options.GetLocalityOption(0); break;
      case kElementCountry: option = m_options.GetCountryOption(0); break;
      default: return UniString(m_allocator);
    }
  }
  // A negative limit counts as 0. Cast directly, it would become a huge unsigned value and nothing
  // would be shortened.
  const std::uint64_t limit = option.maxLength < 0 ? 0 : static_cast<std::uint64_t>(option.maxLength);
  const std::int32_t listCasing = option.casing;
  const std::uint64_t n = list.Count();

  // 2. Whether the list holds a street.
  bool hasStreet = false;
  // The answer matters under certified France only, where a list without a street takes the
  // ordinary abbreviation path.
  for (std::uint64_t i = 0; i < n; ++i) hasStreet = hasStreet || list.Item(i).kind == kElementStreet;

  // 3. Romanised Korean administrative suffixes.
  if (m_country == Country::kKOR && m_romanisedCjk && n > 0) {
    for (std::uint64_t i = 0; i < n; ++i) {
      ElementItem& item = list.Item(i);
      // By item, the suffix rule follows the kind of each item. In the whole-list form the
      // requested kind speaks for all items, and a complete address then gets both strippings.
      const std::int32_t k = byItemKind ? item.kind : kind;
      // This test does not depend on the item, so for any other line the loop ends on its first
      // pass.
      if (byItemKind && kind != kElementCountrySpecificLocalityLine &&
          kind != kElementFormattedAddressLine && kind != kElementAddressComplete)
        break;
      if (k == kElementProvince || (!byItemKind && k == kElementAddressComplete))
        StripProvinceSuffixes(item.value);
      if (k == kElementLocality || (!byItemKind && k == kElementAddressComplete))
        StripLocalitySuffixes(item.value);
    }
  }

  const bool certifiedFrance = m_certifiedMode && m_country == Country::kFRA;
  bool skipToCasing = false;
  if (certifiedFrance && hasStreet) {
    // 4. The French certified shortening replaces the abbreviation (and, for
    // the whole-list form, the optional parts).
    FitItemsToLength(list, limit);
    skipToCasing = !byItemKind;
  } else if (list.GetTextLength() > limit && n > 0) {
    // 5. Abbreviation, item by item until the list fits.
    for (std::uint64_t i = 0; i < n; ++i) {
      ElementItem& item = list.Item(i);
      // Postal codes and numbers are identifiers that an abbreviation would spoil, so they are
      // passed over even if the list stays too long.
      if (item.kind == kElementPostalCode || item.kind == kElementNumber) continue;
      bool coded = false;
      if (item.kind == kElementProvince && !byItemKind) {
        UniString code(m_allocator);
        GetProvinceAbbreviation(code, m_allocator, item.value, m_country);
        const std::uint64_t c = code.GetCharLength(), v = item.value.GetCharLength();
        // The code is taken only if it fits and lies closer to the limit than the full name. With
        // limit 5, a name of 13 and a code of 2, the distances are 8 and 3, so the code wins. With
        // limit 10 and a name of 12 they are 2 and 8, so the name stays and is abbreviated below.
        if (c > 0 && c <= limit && Distance(c, limit) < Distance(v, limit)) {
          item.value.Assign(code);
          // As plain text the code takes the default branch of the casing step and not the
          // province branch, and with flag 0 it is not forced into small letters.
          item.kind = kElementPlainText;
          item.flag = 0;
          coded = true;
        }
      }
      if (!coded) RewriteItem(item, AbbreviateValue(item.kind, item.value));
      // Measured without the markers of optional parts, because step 6 takes those out anyway.
      // Stopping here leaves the later items in full.
      if (MarkerFreeLength(list.JoinText()) <= limit) break;
    }
  }
  // 6. Optional parts: cut while too long, else only their markers go.
  if (!skipToCasing) CutRemovableSegments(list, limit);

  // 7. Casing.
  const bool cjkUpper = (m_country == Country::kCHN || m_country == Country::kHKG ||
                         m_country == Country::kJPN || m_country == Country::kMAC) &&
                        listCasing == kCasingUpper && IsLatinScript(m_preferredScript);
  // cjkUpper pushes the capitals through for the whole-list form even when applyCasing is false.
  if (applyCasing || (!byItemKind && cjkUpper)) {
    // The first-word rule: after a leading postal code or house number (or,
    // in a line, plain text) the next item that is not blank counts as the
    // first word.
    const std::int32_t lead = n > 0 ? list.Item(0).kind : -1;
    const bool leadCounts = lead == kElementPostalCode || lead == kElementNumber ||
                            (byItemKind && lead == kElementPlainText);
    // The value n means that there is no such item; the casing loop never reaches that index.
    std::uint64_t firstAfterLead = n;
    if (leadCounts)
      for (std::uint64_t i = 1; i < n; ++i)
        if (!IsEmptyOrBlanks(list.Item(i).value)) {
          // Example: a postal code, a blank item and a place name. The search starts at 1, skips
          // the blank and stops at 2, so the place name is cased as a first word although it
          // stands last.
          firstAfterLead = i;
          break;
        }
    // Taken before the loop, because casing rewrites the items one after another and could change
    // the sum. The country case of the whole-list form reads it.
    const std::uint64_t joinedLength = byItemKind ? 0 : list.GetTextLength();
    for (std::uint64_t i = 0; i < n; ++i) {
      ElementItem& item = list.Item(i);
      if (IsEmptyOrBlanks(item.value)) continue;
      // A lone item is a whole piece in the whole-list form, but a first piece in a line.
      std::int32_t piece = (n == 1 && !byItemKind) ? kPieceWhole
                           : i == 0                ? kPieceFirst
                           : i == n - 1            ? kPieceLast
                                                   : kPieceMiddle;
      // A province is raised to first word after a postal code, but not after a house number or
      // plain text.
      if (i == firstAfterLead && (item.kind != kElementProvince || lead == kElementPostalCode))
        piece = kPieceFirst;
      std::int32_t c = listCasing;
      // The items before this one have already been rewritten in the list when the empty text is
      // returned.
      if (byItemKind && !CasingOfItemKind(item.kind, item.value, c)) return UniString(m_allocator);
      std::uint8_t f = item.flag;
      if (StartsWithPunctuation(item.value)) f = 0;
      UniString r(m_allocator);
      // Flag 1 asks for small letters throughout, and mixed casing alone honours it. An item that
      // opens with a blank or punctuation has lost the flag by now and is cased like the others.
      if (c == kCasingMixed && f == 1) {
        r = LowerCaseCopy(item.value);
      } else {
        switch (item.kind) {
          case kElementProvince: {
            UniString copy(m_allocator, item.value);
            // The ending has to go before the length is tested: MIE-KEN has seven characters, but
            // MIE has three, so it counts as short and comes out in capitals unless lower casing
            // is asked for.
            if (!byItemKind && m_country == Country::kJPN && m_romanisedCjk)
              for (const char* s : {"-TO", "-KEN", "-FU"}) copy.RemoveAll(Text(s));
            // Up to three characters are taken for a code. Lower casing switches this off, and by
            // item so does kCasingNoChange; the whole-list form still capitalises a short value
            // under kCasingNoChange if it has no special form.
            const bool shortCase =
                copy.GetCharLength() <= 3 && c != kCasingLower && (!byItemKind || c != kCasingNoChange);
            if (!shortCase) {
              r = ApplyCasing(c, kElementProvince, copy, piece);
            } else {
              // Asking with kPieceFirst keeps the small-article rules out, so a province A does
              // not turn into a. The country rules remain, such as Zug for Switzerland.
              const UniString special = SpecialWordForm(copy, kElementProvince, kPieceFirst);
              if (!byItemKind) {
                r = special.IsEmpty() ? UpperCaseCopy(copy)
                                      : ApplyCasing(c, kElementProvince, copy, piece);
              } else if (!special.IsEmpty() && !special.HasSameUnits(copy) &&
                         (c == kCasingGlobal || c == kCasingMixed)) {
                r = special;
              } else {
                r = UpperCaseCopy(copy);
              }
            }
            break;
          }
          case kElementProvinceCode:
            // Lower casing reaches province codes in the whole-list form only; a line shows them
            // in capitals under any casing.
            r = !byItemKind && c == kCasingLower ? LowerCaseCopy(item.value)
                                                 : UpperCaseCopy(item.value);
            break;
          case kElementPostalCode:
            r = UpperCaseCopy(item.value);
            break;
          case kElementCountry:
            if (!byItemKind) {
              // A whole text of up to three characters is read as a country code; a longer name is
              // passed on as it came, whatever casing is asked for.
              r = joinedLength <= 3 ? UpperCaseCopy(item.value) : UniString(m_allocator, item.value);
              break;
            }
            [[fallthrough]];
          default:
            r = ApplyCasing(c, item.kind, item.value, piece);
            break;
        }
      }
      item.value.AssignOrClear(r);
      item.flag = f;
    }
  }

  // 8. Shortening of the items.
  if (!certifiedFrance) {
    // From here each step costs more of the text: full stops, hyphens and brackets, vowels, then
    // the tail. Certified France skips all of them and leaves any excess to ShortenJoinedText.
    DropFullStops(list, limit);
    DropHyphensAndBrackets(list, limit);
    if (list.GetTextLength() > limit) {
      for (std::uint64_t i = 0; i < n; ++i) {
        ElementItem& item = list.Item(i);
        if (item.kind == kElementPostalCode) continue;
        DropVowelsFromEnd(item.value, limit, limit);
        // The whole-list form stops as soon as the list fits and so spares the later items; a line
        // treats all its items except postal codes.
        if (!byItemKind && list.GetTextLength() <= limit) break;
      }
    }
    if (list.GetTextLength() > limit) {
      // Truncate takes a signed 32-bit count, so a larger limit is capped here to keep it from
      // turning negative.
      const std::int32_t cut = limit > 0x7fffffffu ? 0x7fffffff : static_cast<std::int32_t>(limit);
      for (std::uint64_t i = 0; i < n; ++i) {
        ElementItem& item = list.Item(i);
        if (item.kind == kElementPostalCode) continue;
        // Each item is cut to the whole limit and not to a share of it. With limit 10, items of 12
        // and 8 characters become 10 and 8, still 18 together, and ShortenJoinedText makes the
        // final cut.
        item.value.Truncate(cut);
        if (!byItemKind && list.GetTextLength() <= limit) break;
      }
    }
    if (m_country == Country::kJPN) RemoveLeadingZerosInItems(list, limit);
  }

  // 9. The join, with doubled hyphens made single; 10. the joined text cut
  // down to the limit.
  UniString r = list.JoinText();
  // Done before the length is checked, so that a doubled hyphen does not cost the text other
  // characters.
  r.ReplaceAllFast(Text("--"), Text("-"));
  ShortenJoinedText(r, limit);
  // 11. Accents off under certified France.
  if (certifiedFrance) r.ApplyConversionPass(18, 0);
  return r;
}

// Removes one sort of character at a time and stops at the first that suffices. ST. JEAN-X has 10
// characters; with limit 9, taking out the full stop is enough and the hyphen stays. Item kinds
// are no longer known here, so a postal code can be shortened too.
void ElementFormatter::ShortenJoinedText(UniString& r, std::uint64_t limit) const {
  if (r.GetCharLength() <= limit) return;
  for (const char* s : {".", "-", "(", ")", "'"}) {
    r.RemoveAllFast(Text(s));
    // The brackets go together.
    if (s[0] == '(') continue;
    if (r.GetCharLength() <= limit) return;
  }
  // Dropping vowels may not be enough, so the plain cut after it enforces the limit.
  DropVowelsFromEnd(r, limit, limit);
  if (r.GetCharLength() > limit)
    r.Truncate(limit > 0x7fffffffu ? 0x7fffffff : static_cast<std::int32_t>(limit));
}

void ElementFormatter::RemoveLeadingZerosInItems(ElementItemList& list,
                                                 std::uint64_t maxLength) const {
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    // Leading zeros are significant in a postal code; building items are left alone as well.
    if (item.kind == kElementPostalCode || item.kind == kElementBuilding) continue;
    if (!item.value.RemoveLeadingZeros()) continue;
    if (list.GetTextLength() > maxLength) return;
  }
}

}  // namespace QV
