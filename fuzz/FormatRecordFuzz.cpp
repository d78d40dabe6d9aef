// Fuzz target of result formatting: a result record built from the bytes,
// then every read the result interface makes.
//
// Bytes: 0 CountryIndex (0-255: indexes above 250 too), 1 Mode (mod 7),
// 2 FormatType (mod 6), 3 bit 0 FormatWithCountry, bits 1-3 FormatDelimiter,
// 4 MaxItemCount of every element (mod 21: 0 means no limit), 5 Casing of
// every element (mod 6), 6 FormatMaxLines (mod 21), 7 CountryType (mod 23).
// Then commands of four bytes and a text: element kind (mod 16), level
// flags (a bit index, 0xFF for none), list or part number, text length; the
// text follows as ISO-8859-1 (UTF-16LE when the kind byte has bit 7, so
// that surrogates reach the builders). Kinds 0-10 add an entry of Contact,
// Organization, Street, DeliveryService, PostalCode, Building, SubBuilding,
// Locality, Province, Residue or Country with the text in the list; 11-14
// add a part to the last Street, Building, SubBuilding or DeliveryService
// entry; 15 sets a separator code.
// Checked: no exception; the formatted line count is at most 19 and the
// same on every read; no text splits a surrogate pair the record had whole;
// every block goes back to the heap.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "QV_XMLParser/Parameters.h"
#include "QV_XMLParser/ResultNameTables.h"
#include "QV_XMLParser/ResultTables.h"
#include "format/ResultFormatContext.h"
#include "fuzz/FuzzSupport.h"
#include "model/AddressRecord.h"
#include "model/RecordConstants.h"

namespace {

using QV::AddressRecord;
using QV::UniString;

QV::ElementItemList TextList(QV::ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n,
                             bool wide) {
  UniString text(heap);
  if (wide) {
    for (std::size_t i = 0; i + 1 < n; i += 2) {
      const char16_t u = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
      if (u != 0) text.AppendUtf16N(&u, 1);
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      if (data[i] != 0) text.AppendCodePoint(data[i]);
    }
  }
  return QV::ElementItemList(heap, text, 0, 0, QV::DefaultSeparatorSet());
}

void Command(AddressRecord& r, std::uint8_t kind, std::uint32_t levels, std::uint8_t list,
             const QV::ElementItemList& text, bool& whole) {
  whole = whole && !QV::FuzzSupport::HasLoneSurrogate(text.JoinText());
  const int e = list % 18;
  switch (kind % 16) {
    case 0: r.SetContactElementList(r.AddContactEntry(levels, 0), e % 11, text); break;
    case 1: r.SetOrganizationElementList(r.AddOrganizationEntry(levels, list), e % 5, text); break;
    case 2: r.SetStreetElementList(r.AddStreetEntry(levels, list, 0), e, text); break;
    case 3:
      r.SetDeliveryServiceElementList(r.AddDeliveryServiceEntry(levels), e % 8, text);
      break;
    case 4: r.SetPostalCodeElementList(r.AddPostalCodeEntry(levels), e % 7, text); break;
    case 5: r.SetBuildingElementList(r.AddBuildingEntry(levels, list, 0), e % 6, text); break;
    case 6: r.SetSubBuildingElementList(r.AddSubBuildingEntry(levels, list, 0), e % 4, text); break;
    case 7: r.SetLocalityElementList(r.AddLocalityEntry(levels), e % 10, text); break;
    case 8: r.SetProvinceElementList(r.AddProvinceEntry(levels), e % 9, text); break;
    case 9: r.SetResidueElementList(r.AddResidueEntry(levels, 0), e % 3, text); break;
    case 10: {
      const std::uint64_t c = r.AddCountryEntry(levels, 0);
      r.SetCountryIndex(c, list);
      r.SetCountryElementList(c, e % 4, text);
      break;
    }
    case 11:
      if (r.streetEntries.Count() == 0) return;
      r.SetStreetPartElementList(r.streetEntries.Count() - 1,
                                 r.AddStreetPart(r.streetEntries.Count() - 1, 0, list), e % 5,
                                 text);
      break;
    case 12:
      if (r.buildingEntries.Count() == 0) return;
      r.SetBuildingPartElementList(r.buildingEntries.Count() - 1,
                                   r.AddBuildingPart(r.buildingEntries.Count() - 1), e % 5, text);
      break;
    case 13:
      if (r.subBuildingEntries.Count() == 0) return;
      r.SetSubBuildingPartElementList(r.subBuildingEntries.Count() - 1,
                                      r.AddSubBuildingPart(r.subBuildingEntries.Count() - 1),
                                      e % 5, text);
      break;
    case 14:
      if (r.deliveryServiceEntries.Count() == 0) return;
      r.SetDeliveryServicePartElementList(
          r.deliveryServiceEntries.Count() - 1,
          r.AddDeliveryServicePart(r.deliveryServiceEntries.Count() - 1), e % 5, text);
      break;
    default: r.SetSeparatorCode(list % 24, levels % 16); break;
  }
}

void Check(const UniString& text, bool whole) {
  if (whole && QV::FuzzSupport::HasLoneSurrogate(text)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8 || size > 4096) return 0;
  QV::ZBRL::MemoryRegion heap = QV::FuzzSupport::FreshHeap("Format record fuzz heap");
  {
    QV::Parameters parameters;
    parameters.Process.Mode = data[1] % 7;
    parameters.Result.FormatType = data[2] % 6;
    parameters.Result.FormatWithCountry = (data[3] & 1) != 0 ? QV::kSwitchOn : QV::kSwitchOff;
    parameters.Result.FormatDelimiter = (data[3] >> 1) & 7;
    parameters.Result.FormatMaxLines = data[6] % 21;
    parameters.Result.CountryType = data[7] % 23;
    for (QV::ElementStandardizeEntry& e : parameters.Elements) {
      e.MaxItemCount = data[4] % 21;
      e.Casing = data[5] % 6;
    }
    AddressRecord input(&heap);
    AddressRecord result(&heap);
    bool whole = true;
    for (std::size_t at = 8; at + 4 <= size;) {
      const std::uint8_t kind = data[at];
      const std::uint32_t levels = data[at + 1] == 0xFF ? 0 : 1u << (data[at + 1] % 32);
      const std::uint8_t list = data[at + 2];
      const std::size_t length = data[at + 3];
      at += 4;
      const std::size_t n = length < size - at ? length : size - at;
      Command(result, kind, levels, list, TextList(&heap, data + at, n, (kind & 0x80) != 0),
              whole);
      at += n;
    }

    QV::ResultFormatContext context(&heap, input, parameters);
    context.ApplyParameters(parameters, 0);
    context.ResetForCountry(data[0], data[0], "01230123012301230123");
    context.PrepareForOutput(result, input);

    UniString out(&heap);
    const std::uint64_t lines = context.BuildAddressLines();
    if (lines > 19 || context.BuildAddressLines() != lines) __builtin_trap();
    for (std::uint64_t k = 0; k <= lines; ++k) {
      context.FormattedLineText(out, k);
      Check(out, whole);
    }
    context.AddressCompleteText(out);
    Check(out, whole);
    for (const QV::ItemElementInfo& info : QV::kItemElements) {
      const std::uint64_t n = context.ItemCount(info.element);
      for (std::uint64_t k = 0; k <= n && k < 8; ++k) {
        for (std::uint32_t type = 0; type <= info.types->count; ++type) {
          context.ItemText(out, info.element, k, type);
          Check(out, whole);
        }
      }
    }
    for (const char* name : {"RecipientLine", "DeliveryAddressLine",
                             "CountrySpecificLocalityLine"}) {
      const std::uint32_t element = QV::kResultElementNames.Lookup(name, std::strlen(name)) - 1;
      const std::uint64_t n = context.LineCount(element);
      for (std::uint64_t k = 0; k <= n; ++k) {
        context.LineText(out, element, k);
        Check(out, whole);
      }
    }
    for (const QV::EnrichmentInfo& info : QV::kEnrichments) {
      for (std::uint32_t type = 0; type <= info.types->count; ++type) {
        context.EnrichmentValue(out, info.element, type);
        Check(out, whole);
      }
    }
    for (std::uint32_t mask : {1u, 2u, 4u}) {
      Check(context.GetStreetKeyTextAtLevel(mask, false), whole);
      Check(context.GetBuildingKeyTextAtLevel(mask), whole);
      Check(context.GetSubBuildingKeyTextAtLevel(mask), whole);
      Check(context.GetLocalityKeyTextAtLevel(mask), whole);
      Check(context.GetProvinceKeyTextAtLevel(mask, (mask & 1) != 0), whole);
    }
    Check(context.GetLocalityCompleteKeyText(), whole);
    Check(context.GetPostalCodeKeyText(), whole);
    Check(context.GetJoinedLocalitiesKeyText(), whole);
    Check(context.GetMarkedBuildingsKeyText(), whole);
    Check(context.GetHouseNumberDigits(), whole);
    Check(context.GetHouseNumberWithoutFraction(), whole);
    Check(context.GetOrganizationKeyText(), whole);
    Check(context.GetDepartmentKeyText(), whole);
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
