// Descriptor words of result records (street types, directionals, building,
// sub-building and delivery-service words) in the form the settings ask
// for; the Australian and the German street-type variants; province texts
// completed from each other.
#include <cstring>

#include "QV_XMLParser/Parameters.h"
#include "format/standardise/BlankWords.h"
#include "format/standardise/ResultStandardizer.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/ProvinceRecognition.h"

namespace QV {
namespace {

constexpr std::uint32_t kStreetTypeClass = 0x800;
constexpr std::uint32_t kDirectionalClass = 0x200000;
constexpr std::uint32_t kDeliveryServiceClass = 0x400;
constexpr std::uint32_t kBuildingClass = 0x2000;
constexpr std::uint32_t kSubBuildingClass = 0x4000;
// Marker pairs of the change markers.
constexpr std::uint32_t kStreetPair = 3, kDeliveryServicePair = 5, kBuildingPair = 6,
                        kSubBuildingPair = 7;
// Attribute-3 bits: handled by the German street-type pass, and its
// release to the general pass.
constexpr std::uint32_t kGermanHandled = 0x40000000u, kGermanReleased = 0x20000000u;
constexpr std::uint32_t kGermanStreet = 0x100000u;

UniString UpperCopy(const UniString& t) {
  UniString u(t.GetAllocator(), t);
  UpperCaseIfHasLowercase(u);
  return u;
}

bool SameUpper(const UniString& a, const UniString& b) {
  return UpperCopy(a).HasSameUnits(UpperCopy(b));
}

// Gives `r` case style `style` (DetectCaseStyle).
void ApplyCaseStyle(UniString& r, std::int32_t style) {
  if (style == 1) UpperCaseIfHasLowercase(r);
  else if (style == 2) r.ToLower();
}

bool SkippedForGermanPass(std::uint32_t attr3) {
  return (attr3 & kGermanHandled) != 0 && (attr3 & kGermanReleased) == 0;
}

bool HasTextItem(const ElementItemList& list) {
  for (std::uint64_t i = 0; i < list.Count(); ++i)
    if (!IsEmptyOrBlanks(list.Item(i).value)) return true;
  return false;
}

bool StartsWith(const char* text, char a, char b = 0) {
  return text[0] == a && (b == 0 || text[1] == b);
}

}  // namespace

std::uint32_t ResultStandardizer::WordClasses(const UniString& word, std::int32_t& entry) const {
  UniString key(m_allocator, word);
  std::uint32_t n = 0;
  const std::uint32_t classes = LookupWordClass(key, m_country, false, n);
  entry = static_cast<std::int32_t>(n);
  return classes;
}

bool ResultStandardizer::StandardizeWords(ElementItemList& list, std::uint32_t wordClass,
                                          Choice choice, bool deliveryService) {
  bool anyClass = false;
  DictionaryEntry e(m_allocator);
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    const UniString& w = item.value;
    const std::int32_t style = DetectCaseStyle(w);
    std::int32_t n = 0;
    if ((WordClasses(w, n) & wordClass) == 0) continue;
    anyClass = true;
    if (ReadDictionaryEntry(e, n, wordClass) != 0) continue;
    UniString r(m_allocator);
    if (choice == Choice::kGerman) {
      r.Assign(m_shortForms ? e.m_usShortForm : m_longForms ? e.m_usLongForm : w);
    } else if (m_shortForms) {
      r.Assign(e.m_usShortForm);
    } else if (m_longForms) {
      r.Assign(deliveryService ? e.m_usWord : e.m_usLongForm);
    } else if (m_mode == kDescriptorPreserveInput || choice == Choice::kDescriptorKeepWord) {
      r.Assign(w);
    } else {
      r.Assign(e.m_usWord);
    }
    if (SameUpper(w, r)) continue;
    ApplyCaseStyle(r, style);
    item.value.AssignOrClear(r);
    item.word1 = 0;
    item.word2 = 0;
  }
  return anyClass;
}

bool ResultStandardizer::StandardizeEntryList(const ElementItemList& source, ElementItemList& out,
                                              std::uint32_t wordClass, Choice choice,
                                              bool deliveryService, bool wholePhrase) {
  out.Assign(source);
  const UniString old = source.JoinText();
  bool phraseKnown = false;
  if (wholePhrase && !old.IsEmpty()) {
    std::int32_t n = 0;
    DictionaryEntry e(m_allocator);
    if ((WordClasses(old, n) & wordClass) != 0) {
      phraseKnown = true;
      if (ReadDictionaryEntry(e, n, wordClass) == 0) {
        UniString r(m_allocator);
        if (m_shortForms) r.Assign(e.m_usShortForm);
        else if (m_longForms) r.Assign(deliveryService ? e.m_usWord : e.m_usLongForm);
        else if (m_mode == kDescriptorPreserveInput) r.Assign(old);
        else r.Assign(e.m_usWord);
        if (!SameUpper(old, r)) {
          if (DetectCaseStyle(old) != 0) UpperCaseIfHasLowercase(r);
          const std::uint32_t first = source.Count() > 0 ? source.Item(0).word1 : 0;
          out.Clear();
          out.AppendValue(r, 0, 0);
          if (out.Count() > 0) out.Item(0).word1 = first;
        }
      }
    }
  }
  if (!phraseKnown) StandardizeWords(out, wordClass, choice, deliveryService);
  return !SameUpper(out.JoinText(), old);
}

// --- The descriptor family ------------------------------------------------------------

void ResultStandardizer::StandardizeStreetDescriptors(bool invalidAddress) {
  AddressRecord& r = *m_record;
  const Choice choice = invalidAddress ? Choice::kDescriptor : Choice::kDescriptorKeepWord;
  ElementItemList out(m_allocator);
  for (std::uint64_t i = 0; i < r.GetStreetCount(); ++i) {
    if (SkippedForGermanPass(r.GetStreetAttr3(i))) continue;
    const bool descriptors =
        HasTextItem(r.GetStreetElementList(i, 3)) || HasTextItem(r.GetStreetElementList(i, 4));
    static constexpr struct {
      int list;
      std::uint32_t wordClass;
    } kLists[] = {{3, kStreetTypeClass}, {4, kStreetTypeClass}, {2, kStreetTypeClass},
                  {5, kDirectionalClass}, {6, kDirectionalClass}};
    for (const auto& l : kLists) {
      if (l.list == 2 && descriptors) continue;
      const bool changed = StandardizeEntryList(r.GetStreetElementList(i, l.list), out,
                                                l.wordClass, choice, false, false);
      r.SetStreetElementList(i, l.list, out);
      if (changed) SetMarker(kStreetPair, i);
    }
  }
}

void ResultStandardizer::StandardizeDeliveryServiceDescriptors(bool invalidAddress) {
  AddressRecord& r = *m_record;
  const Choice choice = invalidAddress ? Choice::kDescriptor : Choice::kDescriptorKeepWord;
  ElementItemList out(m_allocator);
  for (std::uint64_t i = 0; i < r.GetDeliveryServiceCount(); ++i) {
    if (SkippedForGermanPass(r.GetDeliveryServiceAttr3(i))) continue;
    const bool changed = StandardizeEntryList(r.GetDeliveryServiceElementList(i, 1), out,
                                              kDeliveryServiceClass, choice, true, true);
    r.SetDeliveryServiceElementList(i, 1, out);
    if (changed) SetMarker(kDeliveryServicePair, i);
  }
}

void ResultStandardizer::StandardizeSubBuildingDescriptors() {
  AddressRecord& r = *m_record;
  ElementItemList out(m_allocator);
  for (std::uint64_t i = 0; i < r.GetSubBuildingCount(); ++i) {
    if (SkippedForGermanPass(r.GetSubBuildingAttr3(i))) continue;
    for (int list : {1, 2, 3}) {
      const bool changed = StandardizeEntryList(r.GetSubBuildingElementList(i, list), out,
                                                kSubBuildingClass, Choice::kDescriptor, false,
                                                list == 1);
      r.SetSubBuildingElementList(i, list, out);
      if (changed) SetMarker(kSubBuildingPair, i);
    }
  }
}

void ResultStandardizer::StandardizeBuildingDescriptors() {
  AddressRecord& r = *m_record;
  ElementItemList out(m_allocator);
  for (std::uint64_t i = 0; i < r.GetBuildingCount(); ++i) {
    if (SkippedForGermanPass(r.GetBuildingAttr3(i))) continue;
    for (int list : {1, 2, 3, 4, 5}) {
      const std::uint32_t wordClass = list <= 3 ? kBuildingClass : kDirectionalClass;
      const bool changed = StandardizeEntryList(r.GetBuildingElementList(i, list), out, wordClass,
                                                Choice::kDescriptor, false, false);
      r.SetBuildingElementList(i, list, out);
      if (changed) SetMarker(kBuildingPair, i);
    }
  }
}

void ResultStandardizer::CompleteProvinceTexts() {
  AddressRecord& r = *m_record;
  for (std::uint64_t i = 0; i < r.GetProvinceCount(); ++i) {
    const UniString code = r.GetProvinceElementList(i, 2).JoinText();
    const UniString name = r.GetProvinceElementList(i, 3).JoinText();
    const bool hasCode = !IsEmptyOrBlanks(code), hasName = !IsEmptyOrBlanks(name);
    if (hasCode == hasName) continue;
    UniString found(m_allocator);
    const UniString& known = hasCode ? code : name;
    if (hasCode) GetProvinceNativeName(found, m_allocator, known, m_country, true);
    else GetProvinceAbbreviation(found, m_allocator, known, m_country);
    if (!found.IsEmpty() && SameUpper(found, known)) continue;
    ElementItemList list(m_allocator);
    list.AppendValue(found, hasCode ? 8 : 9, 0);
    if (hasCode) r.SetProvinceElementList(i, 3, list);
    else r.SetProvinceElementList(i, 2, list);
  }
}

void ResultStandardizer::RunDescriptorPass(const Parameters& p) {
  if (m_record == nullptr) return;
  ResultRecordWords& w = *m_words;
  if ((w.flags & (kRecordProcessed | kRecordFromAddressCode)) == 0 ||
      (w.flags & kRecordDescriptorsDone) != 0)
    return;
  // A pass starts afresh: only its own changes may mark the status.
  std::memset(m_changed, 0, sizeof m_changed);
  AddressRecord& r = *m_record;
  r.FillSubBuildingNameFromComplete();
  r.FillBuildingNameFromComplete();
  r.FillLocalityNameFromComplete();
  // A street that gains its name from its complete text marks the kind word.
  std::uint64_t namedBefore = 0, namedAfter = 0;
  for (std::uint64_t i = 0; i < r.GetStreetCount(); ++i)
    namedBefore += r.GetStreetElementList(i, 1).Count() != 0;
  r.FillStreetNameFromComplete();
  for (std::uint64_t i = 0; i < r.GetStreetCount(); ++i)
    namedAfter += r.GetStreetElementList(i, 1).Count() != 0;
  if (namedAfter != namedBefore) w.addressKind |= 0x1;
  constexpr std::int32_t kFastCompletion = ValueCode(NameValue(kModeNamesList, "FASTCOMPLETION"));
  if (m_country == Country::kUSA && p.Process.Mode != kFastCompletion) return;

  const char* s = w.processStatus;
  const bool invalidOn = p.Result.StandardizeInvalidAddresses == kSwitchOn;
  const bool invalid = invalidOn && (StartsWith(s, 'I') || StartsWith(s, 'Q', '0'));
  const bool eligible = StartsWith(s, 'C') || StartsWith(s, 'V') || StartsWith(s, 'Q', '2') ||
                        StartsWith(s, 'Q', '3') || invalid || (w.flags & kRecordFromAddressCode);
  if (!eligible) {
    if (std::strlen(r.elementResultStatus) >= 5 && r.elementResultStatus[4] > '6')
      CompleteProvinceTexts();
    return;
  }
  StandardizeBuildingDescriptors();
  StandardizeSubBuildingDescriptors();
  CompleteProvinceTexts();
  if (invalid) {
    StandardizeStreetDescriptors(true);
    StandardizeDeliveryServiceDescriptors(true);
  } else if (m_mode == kDescriptorShort || m_mode == kDescriptorLong) {
    StandardizeStreetDescriptors(false);
    StandardizeDeliveryServiceDescriptors(false);
  }
  w.flags |= kRecordDescriptorsDone;
}

// --- Australian results ---------------------------------------------------------------

void ResultStandardizer::StandardizeAustralianDescriptors() {
  if (m_record == nullptr) return;
  AddressRecord& r = *m_record;
  DictionaryEntry e(m_allocator);
  // The dictionary's word of `text` for `wordClass`, case-adapted from the
  // text when `adapt`; false when the text is not of the class.
  auto wordOf = [&](const UniString& text, std::uint32_t wordClass, bool adapt,
                    UniString& out) {
    std::int32_t n = 0;
    if (text.IsEmpty() || (WordClasses(text, n) & wordClass) == 0) return false;
    if (ReadDictionaryEntry(e, n, wordClass) != 0) return false;
    out.Assign(e.m_usWord);
    if (adapt) {
      if (HasNoAsciiUppercase(text)) out.ToLower();
      else if (HasNoAsciiLowercase(text)) UpperCaseIfHasLowercase(out);
    }
    return true;
  };
  ElementItemList one(m_allocator);
  auto single = [&](const UniString& text, std::int32_t kind) -> const ElementItemList& {
    one.Clear();
    one.AppendValue(text, kind, 0);
    return one;
  };
  UniString word(m_allocator);
  for (std::uint64_t i = 0; i < r.GetStreetCount(); ++i) {
    const std::uint32_t attr1 = r.GetStreetAttr1(i);
    if ((attr1 & 0x2) == 0 &&
        wordOf(r.GetStreetElementList(i, 4).JoinText(), kStreetTypeClass, false, word))
      r.SetStreetElementList(i, 4, single(word, 5));
    if ((attr1 & 0x8) == 0 &&
        wordOf(r.GetStreetElementList(i, 6).JoinText(), kStreetTypeClass, true, word))
      r.SetStreetElementList(i, 6, single(word, 5));
  }
  static constexpr struct {
    const char* marker;
    const char* replacement;
  } kCareOf[] = {{"C/-", "Care"}, {"C/O", "Care of"}, {"C/", "Care"}};
  for (std::uint64_t i = 0; i < r.GetDeliveryServiceCount(); ++i) {
    UniString t = r.GetDeliveryServiceElementList(i, 1).JoinText();
    if (t.IsEmpty()) continue;
    for (const auto& c : kCareOf) {
      const std::uint32_t markerLength = static_cast<std::uint32_t>(std::strlen(c.marker));
      if (!t.StartsWithAscii(c.marker)) continue;
      UniString rest = UniString::ConstructRight(
          t, static_cast<std::int32_t>(t.GetCharLength() - markerLength));
      t = MakeText(c.replacement);
      t.Append(rest);
      break;
    }
    if (wordOf(t, kDeliveryServiceClass, true, word))
      r.SetDeliveryServiceElementList(i, 1, single(word, 4));
  }
  for (std::uint64_t i = 0; i < r.GetSubBuildingCount(); ++i)
    if (wordOf(r.GetSubBuildingElementList(i, 3).JoinText(), kSubBuildingClass, true, word))
      r.SetSubBuildingElementList(i, 3, single(word, 7));
  CompleteProvinceTexts();
}

// --- German street types ----------------------------------------------------------------

void ResultStandardizer::RunGermanStreetTypePass(bool standardizeInvalid) {
  if (m_record == nullptr) return;
  const ResultRecordWords& w = *m_words;
  if ((w.flags & (kRecordProcessed | kRecordFromAddressCode)) == 0 ||
      (w.flags & kRecordDescriptorsDone) != 0)
    return;
  const char* s = w.processStatus;
  if (StartsWith(s, 'C') || StartsWith(s, 'V') || StartsWith(s, 'Q', '2') ||
      StartsWith(s, 'Q', '3') || (standardizeInvalid && StartsWith(s, 'I')) ||
      (w.flags & kRecordFromAddressCode))
    StandardizeGermanStreetTypes();
}

void ResultStandardizer::StandardizeGermanStreetTypes() {
  AddressRecord& r = *m_record;
  static constexpr struct {
    const char16_t* ending;
    bool longForm;
    std::uint32_t removed;
    const char16_t* upper;
    const char16_t* other;
  } kSuffixes[] = {{u"STR", true, 3, u"STRA\u00DFE", u"stra\u00DFe"},
                   {u"STR.", true, 4, u"STRA\u00DFE", u"stra\u00DFe"},
                   {u"STRASSE", false, 7, u"STR.", u"str."},
                   {u"STRA\u00DFE", false, 6, u"STR.", u"str."},
                   // The capital sharp s that upper-casing gives.
                   {u"STRA\u1E9EE", false, 6, u"STR.", u"str."}};
  ElementItemList out(m_allocator);
  for (std::uint64_t i = 0; i < r.GetStreetCount(); ++i) {
    const std::uint32_t attr3 = r.GetStreetAttr3(i);
    if ((attr3 & kGermanStreet) == 0) continue;
    r.SetStreetAttr3(i, attr3 | kGermanHandled);
    out.Assign(r.GetStreetElementList(i, 4));
    if (out.Count() > 0) {
      StandardizeWords(out, kStreetTypeClass, Choice::kGerman, false);
      r.SetStreetElementList(i, 4, out);
      continue;
    }
    out.Assign(r.GetStreetElementList(i, 2));
    const bool typed = StandardizeWords(out, kStreetTypeClass, Choice::kGerman, false);
    r.SetStreetElementList(i, 2, out);
    if (typed) continue;
    const UniString name = r.GetStreetElementList(i, 2).JoinText();
    const UniString upper = UpperCopy(name);
    const std::int32_t style = DetectCaseStyle(name);
    for (const auto& row : kSuffixes) {
      if (!upper.EndsWithUnits(row.ending)) continue;
      if (row.longForm ? !m_longForms : !m_shortForms) break;
      UniString rewritten = UniString::ConstructLeft(
          name, static_cast<std::int32_t>(name.GetCharLength() - row.removed));
      const char16_t* tail = style == 1 ? row.upper : row.other;
      UniString add(m_allocator);
      add.AssignUnits(tail, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(tail)));
      rewritten.Append(add);
      if (!IsEmptyOrBlanks(rewritten)) r.SetStreetElementListText(i, 2, rewritten);
      break;
    }
  }
}

}  // namespace QV
