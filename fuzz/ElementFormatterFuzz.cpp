// Fuzz target of the element formatter. Bytes: 0 casing (mod 7: 0-5 and one
// value outside), 1 length limit (mod 65), 2 CountryIndex, 3 element type
// (mod 20), 4 preferred script (mod 10), 5 bit 0 certified mode, bit 1
// casing applied by the value entries; the rest a
// value as UTF-16LE units (so that surrogates and marker texts reach the
// passes). The value goes through the length limit, the casing of every
// value and piece position, the list fitting, the removable-segment cut and
// the value entries under settings of that limit and casing, and then, split
// into items of varied kinds, through every list and line entry; the
// English name substitution of localities and provinces.
// Checked: no result is longer than its limit; no result splits a
// surrogate pair the value had whole; every block goes back to the heap.

#include <cstddef>
#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "format/standardise/ElementFormatter.h"
#include "format/standardise/LocalityVariantSubstituter.h"
#include "fuzz/FuzzSupport.h"
#include "model/RecordConstants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6 || size > 4096) return 0;
  QV::ZBRL::MemoryRegion heap = QV::FuzzSupport::FreshHeap("Element formatter fuzz heap");
  {
    const std::int32_t casing = data[0] % 7;
    const std::int32_t type = data[3] % 20;
    // Country values are codes, never cut below two characters.
    std::int32_t limit = data[1] % 65;
    if (type == QV::kElementCountry && limit < 2) limit = 2;
    QV::ElementFormatter f(&heap, data[2]);
    f.SetPreferredScript(data[4] % 10);
    f.SetCertifiedMode((data[5] & 1) != 0);

    QV::UniString value(&heap);
    for (std::size_t i = 6; i + 1 < size; i += 2) {
      const char16_t u = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
      if (u == 0) continue;
      value.AppendUtf16N(&u, 1);
    }
    const bool whole = !QV::FuzzSupport::HasLoneSurrogate(value);

    QV::UniString converted(&heap, value);
    f.ApplyScriptConversion(converted);
    QV::ElementItem item(&heap);
    item.SetValue(converted, 0, 0);
    const QV::UniString limited = f.LimitLength(limit, type, item);
    if (limited.GetCharLength() > static_cast<std::uint32_t>(limit)) __builtin_trap();
    if (whole && !QV::FuzzSupport::HasLoneSurrogate(converted) && QV::FuzzSupport::HasLoneSurrogate(limited)) __builtin_trap();

    for (std::int32_t piece = 0; piece < 4; ++piece) {
      const QV::UniString cased = f.ApplyCasing(casing, type, limited, piece);
      if (whole && !QV::FuzzSupport::HasLoneSurrogate(limited) && QV::FuzzSupport::HasLoneSurrogate(cased)) __builtin_trap();
    }

    QV::ElementItemList list(&heap, converted, type, 0, QV::DefaultSeparatorSet());
    f.FitItemsToLength(list, static_cast<std::uint64_t>(limit));
    QV::ElementItemList marked(&heap, f.AbbreviateValue(type, converted), type, 0,
                               QV::DefaultSeparatorSet());
    f.CutRemovableSegments(marked, static_cast<std::uint64_t>(limit));

    // The value entries under settings whose every element has this limit
    // and casing (Country at least 2).
    QV::Parameters p;
    for (auto& e : p.Elements) e = {casing % 6, limit, 6};
    p.Elements[5].MaxLength = limit < 2 ? 2 : limit;
    p.Result.GlobalMaxLength = limit;
    p.Result.PreferredScript = data[4] % 10;
    p.Process.Mode = (data[5] & 1) != 0 ? QV::kModeCertified : QV::kModeBatch;
    f.ConfigureForCountry(p, data[2]);
    const auto check = [&](const QV::UniString& out, std::int32_t max) {
      if (out.GetCharLength() > static_cast<std::uint32_t>(max) &&
          !(max == 0 && out.GetCharLength() == 0))
        __builtin_trap();
      if (whole && QV::FuzzSupport::HasLoneSurrogate(out)) __builtin_trap();
    };
    const bool applyCasing = (data[5] & 2) != 0;
    const std::int32_t index = data[3] % 9;
    // A value of blanks only comes back as it came, whatever the limit.
    bool blanks = true;
    for (std::uint32_t i = 0; i < value.GetUnitLength(); ++i)
      blanks = blanks && value.GetUnits()[i] == u' ';
    if (!blanks) {
      check(f.FormatStreetValue(index, value, applyCasing), limit);
      check(f.FormatHouseNumberValue(index, value, applyCasing), limit);
      check(f.FormatLocalityValue(index, value, applyCasing), limit);
      check(f.FormatPostalCodeValue(index, value, applyCasing), limit);
      check(f.FormatOrganizationText(index, value, applyCasing), limit);
      check(f.FormatDeliveryServiceText(index, value, applyCasing), limit);
      check(f.FormatCountryValue(index, value, applyCasing), limit < 2 ? 2 : limit);
    }

    // Lists and lines: the value's words as items of element kinds.
    static constexpr std::int32_t kKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19};
    const auto listOf = [&](QV::ElementItemList& list) {
      QV::ElementItemList words(&heap, value, 0, 0, QV::DefaultSeparatorSet());
      for (std::uint64_t i = 0; i < words.Count(); ++i) {
        QV::ElementItem& w = words.Item(i);
        list.AppendItemWithKind(w, kKinds[(i + data[3]) % 15], (i + data[5]) & 1);
      }
    };
    using ListEntry = QV::UniString (QV::ElementFormatter::*)(QV::ElementItemList&, bool) const;
    static constexpr ListEntry kEntries[] = {
        &QV::ElementFormatter::FormatContactList, &QV::ElementFormatter::FormatOrganizationList,
        &QV::ElementFormatter::FormatDepartmentList, &QV::ElementFormatter::FormatDeliveryServiceList,
        &QV::ElementFormatter::FormatStreetList, &QV::ElementFormatter::FormatBuildingList,
        &QV::ElementFormatter::FormatSubBuildingList, &QV::ElementFormatter::FormatProvinceList,
        &QV::ElementFormatter::FormatPostalCodeList, &QV::ElementFormatter::FormatLocalityList,
        &QV::ElementFormatter::FormatRecipientLine,
        &QV::ElementFormatter::FormatCountrySpecificLocalityLine,
        &QV::ElementFormatter::FormatDeliveryAddressLine,
        &QV::ElementFormatter::FormatFormattedAddressLine};
    for (ListEntry entry : kEntries) {
      QV::ElementItemList list(&heap);
      listOf(list);
      check((f.*entry)(list, applyCasing), limit);
    }
    QV::ElementItemList complete(&heap);
    listOf(complete);
    check(f.FormatAddressComplete(complete, limit, applyCasing), limit);

    QV::LocalityVariantSubstituter names(&heap, data[2]);
    const QV::UniString locality = names.SubstituteLocalityText(value, data[2]);
    const QV::UniString province = names.SubstituteProvinceText(value, data[2]);
    if (whole && (QV::FuzzSupport::HasLoneSurrogate(locality) ||
                  QV::FuzzSupport::HasLoneSurrogate(province)))
      __builtin_trap();
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
