// Fuzzes the parser frame around the grammars: the bytes become an input
// record (lines and discrete elements of up to 255 characters; the first
// bytes choose the delimiter, the process mode, the country among DEU, GBR,
// CAN, FRA, THA, BRA, MEX, TUR, SGP, IND, AUS, NZL, CHN, ESP, MYS, IRL and
// DNK, and the country line), which is
// loaded into a parser workspace (the French loader or the generic one);
// then either the whole parse runs (GeneralParser::Run with the country's
// rule lists) or fuzzed readings of the line slots are built into results,
// and every result is written back into a fresh record. Nothing may crash, leak
// (every block of the region comes back) or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

#include "fuzz/FuzzSupport.h"
#include "model/AddressRecord.h"
#include "parse/CandidateWriteBack.h"
#include "parse/GeneralParser.h"
#include "parse/InputDispatch.h"
#include "parse/ParserDelimiters.h"

namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool More() const { return at < size; }
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  QV::UniString Text(QV::ZBRL::Allocator* allocator) {
    const std::size_t n = Byte();
    std::u16string s;
    for (std::size_t i = 0; i < n && More(); ++i) {
      const std::uint8_t kind = Byte();
      // Mostly ASCII with the delimiters, sometimes any unit.
      const char16_t u = kind < 220 ? static_cast<char16_t>(0x20 + kind % 0x5F)
                         : kind < 240 ? u"\t\r\n,;|-/"[kind % 8]
                                      : static_cast<char16_t>(Byte() << 8 | Byte());
      if (u != 0) s.push_back(u);
    }
    return QV::UniString::ConstructFromUnitsCountedWithAllocator(
        allocator, s.data(), static_cast<std::uint32_t>(s.size()));
  }
};

// Adds one entry of the kind the byte picks, with one list set to a text.
void AddEntry(QV::AddressRecord& r, Input& in) {
  using QV::AddressRecord;
  QV::ZBRL::Allocator* a = r.GetAllocator();
  const std::uint8_t kind = in.Byte() % 16;
  const int list = in.Byte() % 10;
  const std::uint32_t levels = in.Byte();
  const QV::ElementItemList text(a, in.Text(a), 0, 0, QV::EmptyUniString);
  switch (kind) {
    case 0: r.SetFormattedAddressLineElementList(r.AddFormattedAddressLineEntry(levels, 0), 0, text); break;
    case 1: r.SetRecipientLineElementList(r.AddRecipientLineEntry(levels, 0), 0, text); break;
    case 2: r.SetDeliveryAddressLineElementList(r.AddDeliveryAddressLineEntry(levels, 0), 0, text); break;
    case 3:
      r.SetCountrySpecificLocalityLineElementList(r.AddCountrySpecificLocalityLineEntry(levels, 0), 0, text);
      break;
    case 4: r.SetCountryElementList(r.AddCountryEntry(levels, 0), list % 5, text); break;
    case 5: r.SetLocalityElementList(r.AddLocalityEntry(levels), list, text); break;
    case 6: r.SetPostalCodeElementList(r.AddPostalCodeEntry(levels), 0, text); break;
    case 7: r.SetProvinceElementList(r.AddProvinceEntry(levels), list % 7, text); break;
    case 8: {
      const std::uint64_t i = r.AddStreetEntry(levels, 0, levels >> 4);
      r.SetStreetElementList(i, list, text);
      if (levels & 1) {
        r.AddStreetPart(i, 0, 0);
        r.SetStreetPartElementList(i, 0, (list % 3) * 2, text);
      }
      break;
    }
    case 9: r.SetBuildingElementList(r.AddBuildingEntry(levels, 0, 0), list, text); break;
    case 10: r.SetSubBuildingElementList(r.AddSubBuildingEntry(levels, 0, 0), list % 7, text); break;
    case 11: r.SetDeliveryServiceElementList(r.AddDeliveryServiceEntry(levels), list % 9, text); break;
    case 12: r.SetOrganizationElementList(r.AddOrganizationEntry(levels, 0), list % 6, text); break;
    case 13: r.SetContactElementList(r.AddContactEntry(levels, 0), list, text); break;
    case 14: r.SetResidueElementList(r.AddResidueEntry(levels, 0), list % 2, text); break;
    default: r.AddKeyEntry(levels); break;
  }
}

// Fuzzed kept readings of a line group: hint masks, tags and rule ids.
void ChooseReadings(QV::LineGroup& group, Input& in) {
  group.CombinationCount = in.Byte() % 8;
  group.CandidateCount = in.Byte() % 7;
  for (std::uint64_t c = 0; c < group.CandidateCount; ++c) {
    for (int k = 1; k < QV::ParseCandidate::kSlotCount && in.More(); ++k) {
      const std::uint8_t b = in.Byte();
      if (b == 0) break;
      group.Candidates[c].HintRecords[k][0] = static_cast<std::int32_t>(1u << (b % 25));
      group.Candidates[c].EntryFlags[k][0] = (b & 0x80) ? static_cast<std::int32_t>(1u << (in.Byte() % 25)) : 0;
      group.Candidates[c].EntryWords[k][0] = in.Byte();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in{data, size};
  QV::ZBRL::MemoryRegion heap = QV::FuzzSupport::FreshHeap("ParseFuzz");
  {
    const std::uint8_t first = in.Byte();
    const std::int32_t delimiter = first % 9;
    static constexpr std::int32_t kCountries[] = {
        QV::Country::kDEU, QV::Country::kGBR, QV::Country::kCAN, QV::Country::kFRA,
        QV::Country::kTHA, QV::Country::kBRA, QV::Country::kMEX, QV::Country::kTUR,
        QV::Country::kSGP, QV::Country::kIND, QV::Country::kAUS, QV::Country::kNZL,
        QV::Country::kCHN, QV::Country::kESP, QV::Country::kMYS, QV::Country::kIRL,
        QV::Country::kDNK};
    std::int32_t country = kCountries[in.Byte() % std::size(kCountries)];
    QV::InputRequest request;
    request.formatDelimiter = delimiter;
    request.effectiveMode = (first & 0x40) ? 0 : 6;
    request.countryLine = static_cast<std::int8_t>(in.Byte());

    QV::AddressRecord input(&heap);
    for (int i = 0; i < 64 && in.More(); ++i) AddEntry(input, in);

    QV::GeneralParser parser(&heap);
    QV::Tokenizer& tokenizer = parser.GetTokenizer();
    const QV::TokenRange whole = QV::TokenRange::ConstructWhole(tokenizer);
    auto ws = std::make_unique<QV::ParseWorkspace>(&heap, whole);
    ws->CountryIndex = country;
    QV::SelectInputDelimiter(*ws, delimiter);
    QV::SelectResultDelimiter(*ws, in.Byte());
    QV::LoadInput(*ws, tokenizer, input, country, request);

    std::uint64_t results = 0;
    if ((first & 0x20) != 0) {
      // The whole pipeline with the country's rule lists.
      parser.LoadCountryRuleLists(country);
      QV::ParseRunSettings settings;
      settings.modeUsed = request.effectiveMode;
      settings.optimizationLevel = in.Byte() % 3;
      settings.maxResultCount = in.Byte();
      parser.Run(*ws, country, settings);
      bool capped = false;
      results = parser.GetResultCount(capped);
    } else {
      ws->SnapshotInputValues();
      ChooseReadings(ws->FormattedLines, in);
      ChooseReadings(ws->DeliveryLines, in);
      ChooseReadings(ws->RecipientLines, in);
      ws->BuildResults();
      results = ws->ResultCount;
    }
    for (std::uint64_t i = 0; i < results; ++i) {
      QV::AddressRecord out(&heap);
      QV::WriteCandidate(*ws, input, out, i);
      char code[21];
      QV::BuildElementParseStatus(*ws, code, sizeof code, i);
    }
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
