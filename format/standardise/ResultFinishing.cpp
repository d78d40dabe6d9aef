// Finishing of a result record before it is read: switches, the finishing
// pass with its per-country corrections, missing levels, the country
// entries of territories and the changed-status mark.
#include <cstring>

#include "format/standardise/BlankWords.h"
#include "format/standardise/ResultStandardizer.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryNameHelpers.h"

namespace QV {

bool HasNoAsciiUppercase(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i)
    if (text.GetUnits()[i] >= u'A' && text.GetUnits()[i] <= u'Z') return false;
  return true;
}

bool HasNoAsciiLowercase(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i)
    if (text.GetUnits()[i] >= u'a' && text.GetUnits()[i] <= u'z') return false;
  return true;
}

std::int32_t DetectCaseStyle(const UniString& text) {
  if (text.IsEmpty()) return 0;
  if (HasNoAsciiLowercase(text)) return 1;
  if (HasNoAsciiUppercase(text)) return 2;
  return 0;
}

void UpperCaseIfHasLowercase(UniString& text) {
  if (!text.IsEmpty() && (text.GetClassFlags() & CC_LOWER) != 0) text.ToUpper();
}

void ResultStandardizer::Attach(AddressRecord* record, ResultRecordWords* words,
                                std::int32_t country) {
  if (record != m_record) std::memset(m_changed, 0, sizeof m_changed);
  m_record = record;
  if (words == nullptr) {
    m_ownWords = ResultRecordWords();
    words = &m_ownWords;
  }
  m_words = words;
  m_country = country;
}

void ResultStandardizer::SetDescriptorMode(std::int32_t mode) {
  m_mode = mode;
  m_longForms = false;
  if (m_shortForms) {
    if (mode == kDescriptorPreserveInput) m_shortForms = false;
    if (mode == kDescriptorLong) m_shortForms = false, m_longForms = true;
  } else {
    if (mode == kDescriptorShort) m_shortForms = true;
    if (mode == kDescriptorLong) m_longForms = true;
  }
}

UniString ResultStandardizer::MakeText(const char* latin1) const {
  return UniString::ConstructFromTextWithAllocator(m_allocator, latin1, kCharsetLatin1);
}

void ResultStandardizer::SetMarker(std::uint32_t pair, std::uint64_t entry) {
  m_changed[pair * 2 + (entry == 0 ? 0 : 1)] = true;
}

// --- Finishing pass ---------------------------------------------------------------

void ResultStandardizer::FinishRecord() {
  if (m_record == nullptr) return;
  ResultRecordWords& w = *m_words;
  if (w.addressKind < 0 || (w.flags & kRecordFinished) != 0) return;
  AddressRecord& r = *m_record;
  CaseStreetAdditions();
  if (w.flags & kRecordParsed) MoveSurplusLevelsToResidue();
  FillMissingLevels();
  switch (m_country) {
    case Country::kBEL:
    case Country::kPRT:
      for (std::uint64_t i = 0; i < r.GetSubBuildingCount(); ++i)
        if (r.GetSubBuildingLevelFlags(i) & 0x8000) r.SetSubBuildingLevelFlags(i, 0x8000);
      break;
    case Country::kESP:
      for (std::uint64_t i = 0; i < r.GetDeliveryServiceCount(); ++i)
        if (r.GetDeliveryServiceLevelFlags(i) & 0x10000) {
          w.addressKind = (w.addressKind & 0x2) ? 0x400002 : 0x400000;
          break;
        }
      break;
    case Country::kGBR: {
      if (r.GetStreetCount() != 1) break;
      bool empty = true;
      for (int e : {2, 3, 4, 6, 5, 9, 10}) empty = empty && r.GetStreetElementList(0, e).IsEmpty();
      if (empty && r.GetStreetPartCount(0) > 0) w.addressKind = 0x200000;
      break;
    }
    case Country::kPHL:
      w.addressKind &= ~0x20000;
      break;
    case Country::kTLS:
      if (w.secondKind == 0 && r.GetStreetCount() > 0 && (r.GetStreetAttr1(0) & 0x80) != 0)
        w.secondKind = 32;
      break;
    default:
      break;
  }
  w.flags |= kRecordFinished;
}

void ResultStandardizer::CaseStreetAdditions() {
  AddressRecord& r = *m_record;
  for (std::uint64_t i = 0; i < r.GetStreetCount(); ++i) {
    if ((r.GetStreetAttr3(i) & 0x40000000u) == 0) continue;
    UniString a = r.GetStreetElementList(i, 9).JoinText();
    if (IsEmptyOrBlanks(a)) continue;
    const UniString n = r.GetStreetElementList(i, 2).JoinText();
    if (!n.IsEmpty() && HasNoAsciiLowercase(n)) {
      UpperCaseIfHasLowercase(a);
    } else if (!n.IsEmpty() && HasNoAsciiUppercase(n)) {
      a.ToLower();
    } else if (HasNoAsciiUppercase(a) || HasNoAsciiLowercase(a)) {
      // Stand-in: the element splitter's mixed-case formatting of a street
      // value will replace this word-by-word capitalisation.
      a.ToLower();
      a.Capitalize();
    } else {
      continue;
    }
    r.SetStreetElementListText(i, 9, a);
  }
}

void ResultStandardizer::FillMissingLevels() {
  AddressRecord& r = *m_record;
  auto fill = [](std::uint64_t count, auto levelOf, auto findLevel, auto add) {
    std::uint32_t highest = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint32_t level = levelOf(i);
      if (level >= 1 && level <= 6 && level > highest) highest = level;
    }
    if (highest <= count) return;
    for (std::uint32_t level = 1; level <= highest; ++level) {
      const std::uint32_t flag = 1u << (level - 1);
      if (findLevel(flag) == AddressRecord::kNotFound) add(flag);
    }
  };
  fill(
      r.GetLocalityCount(), [&](std::uint64_t i) { return r.GetLocalityLevel(i); },
      [&](std::uint32_t f) { return r.FindLocalityEntryByLevel(f, false); },
      [&](std::uint32_t f) { r.AddLocalityEntry(f); });
  fill(
      r.GetProvinceCount(), [&](std::uint64_t i) { return r.GetProvinceLevel(i); },
      [&](std::uint32_t f) { return r.FindProvinceEntryByLevel(f, false); },
      [&](std::uint32_t f) { r.AddProvinceEntry(f); });
  fill(
      r.GetBuildingCount(), [&](std::uint64_t i) { return r.GetBuildingLevel(i); },
      [&](std::uint32_t f) { return r.FindBuildingEntryByLevel(f, false); },
      [&](std::uint32_t f) { r.AddBuildingEntry(f, 0, 0); });
}

// --- Country entries ----------------------------------------------------------------

void ResultStandardizer::CompleteCountryEntries(std::int32_t country) {
  if (m_record == nullptr) return;
  ResultRecordWords& w = *m_words;
  if (w.addressKind < 0 || (w.flags & kRecordCountriesDone) != 0) return;
  // Territories that keep their own country entry.
  static constexpr std::int32_t kTerritories[] = {
      Country::kAIA, Country::kATA, Country::kBMU, Country::kCOK, Country::kFLK, Country::kFRO,
      Country::kGIB, Country::kGRL, Country::kHKG, Country::kIOT, Country::kLCA, Country::kMSR,
      Country::kNFK, Country::kNIU, Country::kPCN, Country::kSGS, Country::kSHN, Country::kTCA,
      Country::kTKL, Country::kTWN, Country::kVGB};
  bool territory = false;
  for (std::int32_t t : kTerritories) territory = territory || t == country;
  AddressRecord& r = *m_record;
  if (!territory && r.GetCountryCount() > 0 && !IsMainCountry(m_allocator, country)) {
    // The country the dictionary files the country's own code under.
    const std::int32_t named = GetMainCountry(m_allocator, country);
    if (named != 0 && named != country) {
      if (r.GetCountryIndex(0) != named) r.SetCountryIndex(0, named);
      if (r.GetCountryCount() < 2) {
        r.AddCountryEntry(8, 0);
        r.SetLastCountryIndex(country);
      } else {
        r.SetCountryIndex(1, country);
        r.SetCountryLevelFlags(1, 8);
      }
    }
  }
  w.flags |= kRecordCountriesDone;
}

void ResultStandardizer::MarkCanadianAdditionalInfo() {
  if (m_record == nullptr) return;
  ResultRecordWords& w = *m_words;
  if ((w.addressKind & 0x3) == 0 || m_record->GetStreetCount() != 1) return;
  if (!m_record->GetStreetElementList(0, 9).JoinText().IsEmpty()) w.addressKind = 0x8000;
}

void ResultStandardizer::MarkChangedVerifiedStatus() {
  bool changed = false;
  for (std::uint32_t i : {6u, 7u, 12u, 13u, 14u, 15u}) changed = changed || m_changed[i];
  char* status = m_words->processStatus;
  if (changed && status[0] == 'V' && status[1] == '4') std::memcpy(status, "xx", 3);
}

}  // namespace QV
