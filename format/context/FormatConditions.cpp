// FormatConditions: the queries of the format rules (see FormatConditions.h).
#include "format/context/FormatConditions.h"

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryNameHelpers.h"

namespace QV {

namespace {

// The OR of the class flags of every text of the list: the flags its joined
// text would carry, without joining it.
std::uint32_t ListClassFlags(const ElementItemList& list) {
  // An empty list gives 0, so no class mask matches it. The `before` and `after` texts of an item
  // count as much as its value.
  std::uint32_t flags = 0;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    const ElementItem& item = list.Item(i);
    flags |= item.value.GetClassFlags() | item.before.GetClassFlags() | item.after.GetClassFlags();
  }
  return flags;
}

bool HasNoText(const ElementItemList& list) { return list.IsEmpty(); }

bool IsDigitsOnly(const UniString& text) {
  // The loop looks up single 16-bit units in CharClassTable, so a text with surrogates is refused
  // first. An empty text is refused too, since the loop alone would pass it as all digits.
  if (text.IsEmpty() || (text.GetClassFlags() & CC_SURROGATE) != 0) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if ((CharClassTable[text.GetUnits()[i]] & CC_DIGIT) == 0) return false;
  }
  return true;
}

// The SNA value by status letter, digit and whether the lines changed.
const char* SnaCategory(char letter, char digit, bool changed) {
  // Only the letter 'V' looks at `changed`: 'V' with '2' gives "RES" for changed lines and "ORI"
  // for unchanged ones, while 'C' with '2' gives "RES" either way. A '\0' letter or digit ends in
  // "NOK". Every result must stay three characters long, because ComputeSnaCategory copies exactly
  // 3.
  const bool one = digit == '1';
  const bool twoOrFour = digit == '2' || digit == '4';
  const bool three = digit == '3';
  switch (letter) {
    case 'C':
      return one ? "AVE" : (twoOrFour || three) ? "RES" : "NOK";
    case 'V':
      if (one) return "AVE";
      if (twoOrFour || three) return changed ? "RES" : "ORI";
      return "NOK";
    case 'I':
      return three ? "AVE" : "NOK";
    default:
      return "NOK";
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Level queries
// ---------------------------------------------------------------------------

#define QV_LEVEL_QUERY(El)                                                            \
  bool FormatConditions::El##AtLevel(std::uint64_t entry, std::uint32_t mask) const { \
    return m_record != nullptr && (mask & m_record->Get##El##LevelFlags(entry)) != 0; \
  }
// Each use defines one query that checks the record before reading the entry's flags. SubBuilding
// is written out by hand below because it takes the extra `exact` argument.
QV_LEVEL_QUERY(Contact)
QV_LEVEL_QUERY(Organization)
QV_LEVEL_QUERY(DeliveryService)
QV_LEVEL_QUERY(Street)
QV_LEVEL_QUERY(Building)
QV_LEVEL_QUERY(Province)
QV_LEVEL_QUERY(Locality)
QV_LEVEL_QUERY(PostalCode)
#undef QV_LEVEL_QUERY

bool FormatConditions::SubBuildingAtLevel(std::uint64_t entry, std::uint32_t mask,
                                          bool exact) const {
  if (m_record == nullptr) return false;
  const std::uint32_t flags = m_record->GetSubBuildingLevelFlags(entry);
  // For flags 1, the mask 3 passes here because bit 1 is shared, but fails the exact test. A mask
  // of 0 can pass only the exact test, against flags of 0.
  if (!exact) return (mask & flags) != 0;
  return mask == flags;
}

// ---------------------------------------------------------------------------
// Record-wide queries
// ---------------------------------------------------------------------------

bool FormatConditions::MatchRecordFlags(std::uint32_t mask, bool exact) const {
  if (m_record == nullptr) return false;
  const std::uint32_t word = m_record->elementPresence;
  if (!exact) return (mask & word) != 0;
  // The marker bits set in the word are added to the mask, so a caller need not know them: mask
  // 0x5 matches the word 0x20005. The mask itself must leave bits 17 to 20 out, since this is a
  // sum and not an OR: 0x20005 + 0x20000 gives 0x40005, which does not match.
  return mask + (word & kAddressTypeMarkerBits) == word;
}

bool FormatConditions::TestRecordFlag17() const {
  return m_record != nullptr && (m_record->elementPresence & 0x20000) != 0;
}

bool FormatConditions::TestLevelFlag(std::uint32_t level) const {
  if (m_record == nullptr) return false;
  // The level is a level bit and not an index, so 4 is the third level and 3 is answered with
  // false.
  std::uint32_t bit = 0;
  switch (level) {
    case 1:
      bit = 0x40000;
      break;
    case 2:
      bit = 0x80000;
      break;
    case 4:
      bit = 0x100000;
      break;
    default:
      return false;
  }
  return (m_record->elementPresence & bit) != 0;
}

bool FormatConditions::MatchRecordFlags2(std::uint32_t mask) const {
  return m_record != nullptr && (mask & m_record->secondWord) != 0;
}

bool FormatConditions::MatchScriptMask(std::int32_t script, std::uint32_t mask) const {
  static constexpr std::uint32_t kScriptBits[9] = {0x100, 0x10, 0x20, 0x2, 0x80,
                                                   0x8,   0x40, 0x4,  0x2};
  // This range check has to come before the table is indexed.
  if (script < 0 || script > 8) return false;
  std::uint32_t bit = kScriptBits[script];
  // For JPN, CHN, HKG and TWN the table value of these four settings is replaced. Setting 5
  // normally stands for 0x8, but for JPN it becomes 0x2 when a locality or province holds native
  // script and 0x10 when none does. In other countries the table value stands.
  const bool databaseLike = script == 3 || script == 5 || script == 7 || script == 8;
  if (databaseLike && m_country == Country::kJPN) {
    bit = AnyAreaTextHasClass(CC_HAN | CC_JAPANESE_SPECIFIC | CC_KANA) ? 0x2 : 0x10;
  } else if (databaseLike && (m_country == Country::kCHN || m_country == Country::kHKG ||
                              m_country == Country::kTWN)) {
    // Either call is enough to count as native. Unlike the JPN mask, neither mask here names
    // CC_KANA.
    const bool native = AnyAreaTextHasClass(CC_HAN | CC_HAN_GROUP_A) ||
                        AnyAreaTextHasClass(CC_HAN | CC_HAN_GROUP_B);
    bit = native ? 0x2 : 0x10;
  }
  return (mask & bit) != 0;
}

// ---------------------------------------------------------------------------
// Entry content
// ---------------------------------------------------------------------------

bool FormatConditions::IsDeliveryServiceBare(std::uint64_t entry, bool noParts) const {
  if (m_record == nullptr) return false;
  for (int e = 1; e <= 3; ++e) {
    if (!m_record->IsDeliveryServiceElementListEmpty(entry, e)) return false;
  }
  // With `noParts` false the parts are ignored, so an entry that has parts can still count as
  // bare.
  return !noParts || m_record->GetDeliveryServicePartCount(entry) == 0;
}

bool FormatConditions::StreetHasList9(std::uint64_t entry) const {
  return m_record != nullptr && entry != kNoEntry && !m_record->IsStreetElementListEmpty(entry, 9);
}

bool FormatConditions::BuildingHasPartsWithAttrBit5(std::uint64_t entry) const {
  return m_record != nullptr && entry != kNoEntry && m_record->GetBuildingPartCount(entry) != 0 &&
         (m_record->GetBuildingAttr1(entry) & 0x20) != 0;
}

bool FormatConditions::IsSubBuildingOrdinalForm(std::uint64_t entry) const {
  // The tests below run from the cheapest to the dearest and the first one that decides ends the
  // query: attribute bits, the country's own rules, a trailing full stop and last the dictionary.
  // An entry without parts is refused before any text is built.
  if (m_record == nullptr || entry == kNoEntry) return false;
  const AddressRecord& r = *m_record;
  const std::uint64_t parts = r.GetSubBuildingPartCount(entry);
  if (parts == 0) return false;
  // This bit is tested before bit 0x1000 of attribute 1, so an entry with both set is an ordinal
  // form.
  if ((r.GetSubBuildingAttr3(entry) & 0x10) != 0) return true;
  if ((r.GetSubBuildingAttr1(entry) & 0x1000) != 0) return false;
  if (m_country == Country::kUSA) {
    UniString designator = r.GetSubBuildingElementList(entry, 2).JoinText();
    // Trimming comes first because a leading blank would hide the '#'. A designator such as "#" is
    // refused here, before the full stop test could accept the entry.
    designator.TrimIfSpaced();
    if (designator.CodePointAt(0) == '#') return false;
  }

  ElementItemList joined(m_allocator);
  for (std::uint64_t j = 0; j < parts; ++j) {
    // The order of the lists decides which character ends the joined text, and the tests below
    // look at that last character. List 1 of the last part therefore supplies the ending whenever
    // it has text.
    for (int e : {2, 0, 3, 1}) {
      joined.AppendItems(r.GetSubBuildingPartElementList(entry, j, e), EmptyUniString);
    }
  }
  static const UniString blank = UniString::ConstructFromUnitsCounted(u" ", 1);
  // A lone blank at the end would otherwise keep an entry without real content from being seen as
  // empty by the next line.
  joined.RemoveLastIfValueEquals(blank);
  if (joined.Count() == 0) return false;
  UniString t = joined.JoinText();
  t.TrimIfSpaced();

  const std::uint32_t n = t.GetCharLength();
  // The guard keeps `n - 1` from wrapping around when the text is empty after trimming.
  const std::uint32_t last = n == 0 ? 0 : t.CodePointAt(static_cast<std::int32_t>(n - 1));
  if (m_country == Country::kBRA || m_country == Country::kPRT) {
    // These are the masculine ordinal sign, the degree sign and the feminine ordinal sign, so "3º"
    // and "3°" both pass. Other endings go on to the general tests.
    if (last == 0x00BA || last == 0x00B0 || last == 0x00AA) return true;
  } else if (m_country == Country::kSWE && IsDigitsOnly(t)) {
    // The number stands in the parts and the word in list 3 of the entry: parts "3" with "tr" is
    // upper-cased to "TR" and passes. With any other word the digits-only text fails both the full
    // stop and the letter test below, so the answer is false.
    UniString word = r.GetSubBuildingElementList(entry, 3).JoinText();
    if ((word.GetClassFlags() & CC_LOWER) != 0) word.ToUpper();
    if (word.EqualsAscii("TR") || word.EqualsAscii("TRAPPOR")) return true;
  }

  // The last unit is enough here, as a full stop takes a single unit. "3." passes without a
  // look-up.
  if (n != 0 && t.GetUnits()[t.GetUnitLength() - 1] == u'.') return true;
  // A text without cased letters is not looked up in the dictionary.
  if ((t.GetClassFlags() & (CC_UPPER | CC_LOWER)) == 0) return false;
  // A number word of the abbreviation dictionary whose value marks a floor.
  std::uint32_t entryIndex = 0;
  UniString word(m_allocator, t);  // the look-up normalises its word in place
  const std::uint32_t classes = LookupWordClass(word, m_country, false, entryIndex);
  // `entryIndex` is used only after the look-up has reported a number word; until then it may
  // still hold its initial 0.
  if ((classes & WORD_NUMBER) == 0) return false;
  const std::uint32_t selector = WORD_NUMBER;
  return GetDictionaryEntryValue(static_cast<std::int32_t>(entryIndex), selector) == 128;
}

// ---------------------------------------------------------------------------
// Over the levels of a level mask
// ---------------------------------------------------------------------------

namespace {

// Calls `test(entry)` for the entry found at each level of the mask; false
// as soon as a test fails, else whether an entry was found.
template <typename Find, typename Test>
bool AllFoundAtLevels(std::uint32_t levelMask, Find find, Test test) {
  // A level of the mask without an entry is skipped and does not fail the query. With mask 5 and
  // an entry at level 1 only, the test of that one entry decides. A mask of 0, or one with bits
  // above 32 only, gives false.
  bool found = false;
  for (std::uint32_t level : FormatConditions::kLevelBits) {
    if ((levelMask & level) == 0) continue;
    const std::uint64_t entry = find(level);
    if (entry == kNoEntry) continue;
    found = true;
    if (!test(entry)) return false;
  }
  return found;
}

}  // namespace

bool FormatConditions::BuildingsAtLevelsHaveParts(std::uint32_t levelMask) const {
  if (m_record == nullptr) return false;
  const AddressRecord& r = *m_record;
  return AllFoundAtLevels(
      levelMask, [&](std::uint32_t l) { return r.FindBuildingEntryByLevel(l, false); },
      [&](std::uint64_t i) { return r.GetBuildingPartCount(i) != 0; });
}

bool FormatConditions::SubBuildingsAtLevelsHaveParts(std::uint32_t levelMask) const {
  if (m_record == nullptr) return false;
  const AddressRecord& r = *m_record;
  return AllFoundAtLevels(
      levelMask, [&](std::uint32_t l) { return r.FindSubBuildingEntryByLevel(l, false); },
      [&](std::uint64_t i) { return r.GetSubBuildingPartCount(i) != 0; });
}

bool FormatConditions::StreetsAtLevelsHaveParts(std::uint32_t levelMask) const {
  if (m_record == nullptr) return false;
  const AddressRecord& r = *m_record;
  // The mask 255 turns the question round: one street with parts gives false, and no street at all
  // gives true. It must be caught before AllFoundAtLevels, which would read 255 as all six levels
  // and ask for the opposite.
  if (levelMask == 255) {
    for (std::uint32_t level : kLevelBits) {
      const std::uint64_t entry = r.FindStreetEntryByLevel(level, false);
      if (entry != kNoEntry && r.GetStreetPartCount(entry) != 0) return false;
    }
    return true;
  }
  return AllFoundAtLevels(
      levelMask, [&](std::uint32_t l) { return r.FindStreetEntryByLevel(l, false); },
      [&](std::uint64_t i) { return r.GetStreetPartCount(i) != 0; });
}

bool FormatConditions::BuildingsAtLevelsArePartsOnly(std::uint32_t levelMask) const {
  if (m_record == nullptr) return false;
  const AddressRecord& r = *m_record;
  return AllFoundAtLevels(
      levelMask, [&](std::uint32_t l) { return r.FindBuildingEntryByLevel(l, false); },
      [&](std::uint64_t i) {
        // All conditions apply to each entry found, so one building with an item in list 1, 2 or 3
        // makes the whole query false, even if the others consist of parts only.
        return r.GetBuildingPartCount(i) != 0 && HasNoText(r.GetBuildingElementList(i, 1)) &&
               HasNoText(r.GetBuildingElementList(i, 2)) &&
               HasNoText(r.GetBuildingElementList(i, 3));
      });
}

bool FormatConditions::SubBuildingsAtLevelsArePartsOnly(std::uint32_t levelMask) const {
  if (m_record == nullptr) return false;
  const AddressRecord& r = *m_record;
  return AllFoundAtLevels(
      levelMask, [&](std::uint32_t l) { return r.FindSubBuildingEntryByLevel(l, false); },
      [&](std::uint64_t i) {
        return r.GetSubBuildingPartCount(i) != 0 && HasNoText(r.GetSubBuildingElementList(i, 1)) &&
               HasNoText(r.GetSubBuildingElementList(i, 2)) &&
               HasNoText(r.GetSubBuildingElementList(i, 3));
      });
}

bool FormatConditions::SubBuildingsAtLevelsHaveValue(std::uint32_t levelMask) const {
  if (m_record == nullptr) return false;
  const AddressRecord& r = *m_record;
  return AllFoundAtLevels(
      levelMask, [&](std::uint32_t l) { return r.FindSubBuildingEntryByLevel(l, false); },
      [&](std::uint64_t i) {
        // The part count is checked before part 0 is read. Only the first part is looked at: an
        // entry whose sole text is in list 0 of its second part has no value here.
        if (r.GetSubBuildingPartCount(i) != 0 &&
            !HasNoText(r.GetSubBuildingPartElementList(i, 0, 0))) {
          return true;
        }
        for (int e = 1; e <= 4; ++e) {
          if (!HasNoText(r.GetSubBuildingElementList(i, e))) return true;
        }
        return false;
      });
}

bool FormatConditions::IsStreetAbsentOrBare(std::uint32_t selector) const {
  if (m_record == nullptr || selector != 255) return false;
  const AddressRecord& r = *m_record;
  const std::uint64_t count = r.GetStreetCount();
  if (count == 0) return true;
  // Two or more entries give false whatever they contain, so entry 0 is the only one that needs
  // reading below.
  if (count != 1) return false;
  // List 1 is not among those tested, so a single street with text in list 1 alone still counts as
  // bare.
  for (int e : {2, 3, 4, 5, 6, 9, 10}) {
    if (!HasNoText(r.GetStreetElementList(0, e))) return false;
  }
  return true;
}

bool FormatConditions::TestBuildingPresence(std::uint32_t selector) const {
  if (m_record == nullptr) return false;
  // As in StreetsAtLevelsHaveParts, 255 asks for absence and the smaller masks ask for presence.
  // The levels in the mask are not compared with the entries: any value from 1 to 254 gives the
  // same answer.
  if (selector == 255) return m_record->GetBuildingCount() == 0;
  if (selector >= 1 && selector <= 254) return m_record->GetBuildingCount() != 0;
  return false;
}

// ---------------------------------------------------------------------------
// Counts and name tests
// ---------------------------------------------------------------------------

std::uint64_t FormatConditions::GetProvinceCountForRules() const {
  if (m_record == nullptr) return 0;
  // The provinces stay in the record; only the rules that ask through this method see none.
  if (m_country == Country::kCHN && (m_record->elementPresence & 0x20000) != 0) return 0;
  return m_record->GetProvinceCount();
}

std::uint64_t FormatConditions::CountOrganizationsWithList4() const {
  if (m_record == nullptr) return 0;
  std::uint64_t n = 0;
  for (std::uint64_t i = 0; i < m_record->GetOrganizationCount(); ++i) {
    // Entries are counted, not items: two items in list 4 of one organization add 1.
    if (!m_record->IsOrganizationElementListEmpty(i, 4)) ++n;
  }
  return n;
}

std::uint64_t FormatConditions::CountSubBuildingsForRules() const {
  if (m_record == nullptr) return 0;
  const AddressRecord& r = *m_record;
  const std::uint64_t count = r.GetSubBuildingCount();
  if (m_country != Country::kAUS) return count;
  // Both results are gathered in one pass, because a short designator may turn up only after empty
  // entries have been passed. With three entries, one holding just "U" in list 2, one empty and
  // one with a list 1 text, the result is 2. If "U" were "UNIT", it would be 3.
  std::uint64_t withText = count;
  bool shortDesignator = false;
  for (std::uint64_t i = 0; i < count; ++i) {
    const bool list1 = !HasNoText(r.GetSubBuildingElementList(i, 1));
    const bool list2 = !HasNoText(r.GetSubBuildingElementList(i, 2));
    const bool list3 = !HasNoText(r.GetSubBuildingElementList(i, 3));
    const bool list4 = !HasNoText(r.GetSubBuildingElementList(i, 4));
    if (!list1 && !list2 && !list3 && !list4) {
      --withText;
      continue;
    }
    if (!list1 && !list4) {
      UniString designator = r.GetSubBuildingElementList(i, 2).JoinText();
      designator.TrimIfSpaced();
      // A length of 0 counts as short too, so an entry with text in list 3 only also sets the
      // flag.
      if (designator.GetCharLength() < 3) shortDesignator = true;
    }
  }
  return shortDesignator ? withText : count;
}

UniString FormatConditions::NormalisedText(const ElementItemList& list) const {
  UniString text(m_allocator);
  // Both sides of LocalityEqualsProvince pass through here, so "Wien " and "WIEN" compare as
  // equal. The list itself is not changed, as the work is done on a separate string.
  if (list.Count() != 0) text.Assign(list.JoinText());
  text.TrimIfSpaced();
  if ((text.GetClassFlags() & CC_LOWER) != 0) text.ToUpper();
  return text;
}

bool FormatConditions::IsLocalityProvinceName() const {
  if (m_record == nullptr) return false;
  // A set bit settles the answer without building the name. Otherwise the joined name is passed on
  // as written, without NormalisedText.
  if ((m_record->elementPresence & 0x20) != 0) return true;
  const UniString name = m_record->FindLocalityElementListByLevel(1, 1, false).JoinText();
  return IsCountryNameOf(name, m_country);
}

bool FormatConditions::LocalityEqualsProvince() const {
  if (m_record == nullptr) return false;
  const AddressRecord& r = *m_record;
  // Without this check two missing names would both normalise to an empty text and could pass as
  // equal.
  if (r.GetProvinceCount() == 0 || r.GetLocalityCount() == 0) return false;
  const UniString locality = NormalisedText(r.FindLocalityElementListByLevel(1, 1, false));
  const UniString province = NormalisedText(r.FindProvinceElementListByLevel(1, 3, false));
  return locality.HasSameUnits(province);
}

bool FormatConditions::IsManilaLocality() const {
  if (m_record == nullptr || m_country != Country::kPHL) return false;
  if (m_record->GetLocalityCount() == 0) return false;
  return NormalisedText(m_record->FindLocalityElementListByLevel(1, 1, false))
      .EqualsAscii("MANILA");
}

bool FormatConditions::AnyAreaTextHasClass(std::uint32_t classMask) const {
  if (m_record == nullptr) return false;
  const AddressRecord& r = *m_record;
  // Localities are read from list 1 and provinces from list 3, at every level. The first entry
  // sharing one bit with the mask ends the search, so a mask of several classes means "any of
  // them".
  for (std::uint64_t i = 0; i < r.GetLocalityCount(); ++i) {
    if ((ListClassFlags(r.GetLocalityElementList(i, 1)) & classMask) != 0) return true;
  }
  for (std::uint64_t i = 0; i < r.GetProvinceCount(); ++i) {
    if ((ListClassFlags(r.GetProvinceElementList(i, 3)) & classMask) != 0) return true;
  }
  return false;
}

bool FormatConditions::IsSlashSegmentWithDigit(const UniString& text) {
  // The cut and the trim work on a copy, so the caller's text stays whole. "2/7" is reduced to "2"
  // and passes; "2 A/7" leaves "2 A" and fails on its inner blank. A text without a slash is
  // tested as a whole, and one that starts with a slash leaves nothing and fails.
  UniString segment(text.GetAllocator(), text);
  const std::int32_t slash = segment.FindChar('/', 0);
  if (slash >= 0) segment.Truncate(slash);
  segment.TrimIfSpaced();
  const std::uint32_t flags = segment.GetClassFlags();
  return (flags & CC_SPACE) == 0 && (flags & CC_DIGIT) != 0;
}

bool FormatConditions::HasSlashSubBuildingNotation(std::uint32_t selector,
                                                   const AddressRecord* input) const {
  if (m_record == nullptr || input == nullptr) return false;
  if (m_country != Country::kAUT || selector != 1) return false;
  if (m_record->GetSubBuildingCount() == 0 || (m_record->candidateWritten & 0x4) == 0) {
    return false;
  }
  // The kind of line is chosen once for the whole input. When there is at least one delivery line,
  // the formatted lines are not searched, even if no delivery line matches.
  const bool delivery = input->GetDeliveryAddressLineCount() != 0;
  const std::uint64_t lines =
      delivery ? input->GetDeliveryAddressLineCount() : input->GetFormattedAddressLineCount();
  for (std::uint64_t i = 0; i < lines; ++i) {
    UniString rest = delivery ? input->GetDeliveryAddressLineElementList(i, 0).JoinText()
                              : input->GetFormattedAddressLineElementList(i, 0).JoinText();
    if (rest.FindChar('/', 0) < 0) continue;
    // The head before the first slash is dropped and only the remainder is tested: "Hauptstrasse
    // 5/2" leaves "2", which passes. If more slashes follow, IsSlashSegmentWithDigit cuts at the
    // next one.
    UniString::TakeHeadAt('/', rest);
    if (IsSlashSegmentWithDigit(rest)) return true;
  }
  return false;
}

UniString FormatConditions::ComputeSnaCategory(const AddressRecord& lines, const UniString* texts,
                                               std::uint64_t count) const {
  // A different number of lines already counts as a change and keeps the loop from running, so the
  // two sides are indexed only when their counts agree. `texts` must hold `count` strings.
  bool changed = lines.GetFormattedAddressLineCount() != count;
  for (std::uint64_t i = 0; !changed && i < count; ++i) {
    UniString line = lines.GetFormattedAddressLineElementList(i, 0).JoinText();
    // Only the record's line loses its trailing blanks; the given text is compared as it stands,
    // so a blank at its end counts as a change.
    line.TrimTrailing();
    changed = !line.HasSameUnits(texts[i]);
  }
  const char letter = m_record != nullptr ? m_record->shortStatus[0] : '\0';
  // The second character is read only when the first is not the terminator. An empty status, like
  // an absent record, leaves both at '\0' and yields "NOK".
  const char digit = letter != '\0' && m_record != nullptr ? m_record->shortStatus[1] : '\0';
  UniString result(m_allocator);
  result.AssignLatin1(SnaCategory(letter, digit, changed), 3);
  return result;
}

}  // namespace QV
