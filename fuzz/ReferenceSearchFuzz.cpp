// Fuzz target: the element matching of reference entries over hostile
// reference texts. The input is split at its zero bytes into a postal-code
// lookup text, a locality lookup text, input words (postal code, locality,
// province; '|' separates words of one kind) and setting bytes. A DEU file
// is written whose postal-code and locality lookup tables hold the two
// texts (and their halves, so that several ids exist); a processor of a
// country and mode chosen by the setting bytes gets the input words as
// input terms and then
//   - matches the postal code of every lookup id (MatchElementAgainstReference),
//   - matches the localities and provinces of every lookup id, in both
//     passes and the first only (MatchSearchTerms), with the alternatives
//     setting from the bytes,
//   - re-matches the first two area levels and looks a locality level up,
//   - sets a province term from the locality text as a composed value.
// Nothing may crash or read outside its buffers: an id or slot outside its
// table raises AssertException, a corrupt text gives status 206.
//
// An input beginning with "S:" instead mutates the bytes of a written
// search fixture (street records, groups of reference pairs, pair-group id
// records) and runs a search over it: the rest of the input gives the
// setting bytes (country, mode, depth, limit) and then (position, value)
// pairs that overwrite file bytes. The groups' id counts and offsets, the
// id records and the lookup texts may all be damaged; the search must end
// within its budget or with AssertException.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "fuzz/FuzzSupport.h"
#include "processors/base/CountryProcessor.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/ReferenceDataWriter.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

class FuzzProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_candidateSets;
  using CountryProcessor::m_bPostalCodeLength;
  using CountryProcessor::m_ui16SettingFlags;
  using CountryProcessor::m_ui32CountryOptions;

  // The words of `text` ('|' between them) as input terms of `row`, at
  // levels 1, 2, 3, ... held by candidates 0 and 1.
  void AddWords(const std::string& text, std::int64_t row) {
    std::int64_t level = 1;
    for (std::size_t a = 0; a <= text.size() && level <= 8;) {
      std::size_t b = text.find('|', a);
      if (b == std::string::npos) b = text.size();
      UniString word;
      word.AssignLatin1(text.data() + a, static_cast<std::uint32_t>(b - a));
      InputTerm& term = m_inputTermRows[row].AppendNew();
      PrepareInputTerm(term, word, row);
      term.m_i64Level = level++;
      SetBit(term.m_bsCandidates, 0);
      SetBit(term.m_bsCandidates, static_cast<std::uint64_t>(level % 2));
      a = b + 1;
    }
  }
};

constexpr std::int32_t kCountries[] = {Country::kDEU, Country::kFRA, Country::kCAN,
                                       Country::kKOR, Country::kJPN, Country::kIRL,
                                       Country::kGBR, Country::kIND, Country::kARE};

// The heap of one processor's surroundings, made before them.
struct FuzzHeap {
  FuzzSupport::RecyclingHeap heap{256u << 20, "Fuzz"};
};

// The surroundings of one processor over a written file: heap, file,
// settings and record lists.
struct FuzzSurroundings : FuzzHeap, Testing::ProcessorSurroundings {
  explicit FuzzSurroundings(const std::string& path)
      : Testing::ProcessorSurroundings(&heap), ref(&heap) {
    ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
    file = std::make_unique<AddressDatabaseFile>(&heap, ref.Get(), path.c_str(), 0,
                                                 FormatVersionRange{2, 2816}, false, false,
                                                 false, 20, "");
  }
  CountryProcessorArguments Arguments(std::int32_t country, std::int32_t mode) {
    return ProcessorSurroundings::Arguments(&heap, country, mode, file.get());
  }

  ZBRL::DatabaseFileRef ref;
  std::unique_ptr<AddressDatabaseFile> file;
};

[[gnu::noinline]] void Run(const std::vector<std::string>& parts) {
  auto part = [&parts](std::size_t i) -> const std::string& {
    static const std::string empty;
    return i < parts.size() ? parts[i] : empty;
  };
  const std::string& settings = part(5);
  auto byte = [&settings](std::size_t i) -> std::uint8_t {
    return i < settings.size() ? static_cast<std::uint8_t>(settings[i]) : 0;
  };
  Testing::TempFiles temp;
  Testing::ReferenceDataWriter writer;
  writer.settings.textCharset = byte(0) % 2;
  const std::string& postal = part(0);
  const std::string& locality = part(1);
  writer.AddLookupString(2, postal);
  writer.AddLookupString(2, postal.substr(postal.size() / 2));
  writer.AddLookupString(0, locality);
  writer.AddLookupString(0, locality.substr(locality.size() / 2));
  const std::string path = writer.Write(temp, "DEU5BI.MD");

  auto surroundings = std::make_unique<FuzzSurroundings>(path);
  FuzzSurroundings& f = *surroundings;
  ZBRL::Allocator& heap = f.heap;
  f.process.MatchingAlternatives = byte(1) % 4;
  f.process.OptimizationLevel = byte(2) % 3;
  f.result.ElementAbbreviation = byte(3) % 2;
  f.result.PreferredLanguage = byte(4) % 6;
  if (byte(5) & 1) f.inputRecord.AddLocalityEntry(0x1);
  if (byte(5) & 2) f.inputRecord.AddOrganizationEntry(0x1, 0);
  f.parse.AppendNew();
  f.parse.AppendNew();
  const CountryProcessorArguments a =
      f.Arguments(kCountries[byte(6) % (sizeof kCountries / sizeof kCountries[0])], byte(7) % 4);
  FuzzProcessor p(a);
  p.m_bPostalCodeLength = byte(8) % 12;
  p.m_candidateSets.m_bExtendedArchive = byte(9) % 2;
  p.m_ui16SettingFlags = static_cast<std::uint16_t>(byte(10));
  p.m_ui32CountryOptions = static_cast<std::uint32_t>(byte(11)) << 24 | 0x30000;
  p.AddWords(part(2), kLookupTermRow);
  p.AddWords(part(3), kTermLocality);
  p.AddWords(part(4), kTermProvince);
  try {
    for (std::uint32_t id = 0; id <= 3; ++id) p.MatchElementAgainstReference(id);
  } catch (const ZBRL::Exception::AssertException&) {
  }
  try {
    for (std::uint32_t id = 0; id <= 3; ++id) p.MatchSearchTerms(id, (byte(12) >> id) % 2 == 0);
    p.RematchAreaTerm(kTermLocality, 0);
    p.RematchAreaTerm(kTermProvince, 0);
    p.RematchAreaTerm(kTermLocality, 1);
  } catch (const ZBRL::Exception::AssertException&) {
  }
  try {
    UniString text;
    text.AssignLatin1(part(3).data(), static_cast<std::uint32_t>(part(3).size()));
    std::int64_t level = 0;
    p.FindLocalityLevelInReference(text, level, 1 + byte(13) % 3);
  } catch (const ZBRL::Exception::AssertException&) {
  }
  UniString value;
  value.AssignLatin1(locality.data(), static_cast<std::uint32_t>(locality.size()));
  SearchTerm term(&heap, a.country, kTermProvince, 0);
  p.SetTermFromReferenceValue(term, value);
}

class SearchFuzzProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_pGroupStore;
  using CountryProcessor::m_tlPostalKeys;
  using CountryProcessor::m_ui16SearchKinds;
  using CountryProcessor::m_ui32SearchEffort;
};

// Not inlined: the two targets' frames must not add up on one stack.
[[gnu::noinline]] void RunSearch(const std::uint8_t* data, std::size_t size) {
  auto byte = [data, size](std::size_t i) -> std::uint8_t { return i < size ? data[i] : 0; };
  // The fixture: 40 street records, one empty reference record, eight
  // groups of 1 to 8 x 6 pairs and two pair-group id records. The input
  // does not shape it: built once per process, damaged on a copy.
  struct Offsets {
    std::uint32_t ids, subIds, count;
  };
  struct Fixture {
    std::vector<Offsets> groups;
    std::uint32_t pairRecord = 0, emptyRecord = 0;
    std::vector<std::uint8_t> bytes;
  };
  static const Fixture fixture = [] {
    Fixture x;
    Testing::ReferenceDataWriter writer;
    for (int i = 0; i < 40; ++i) writer.AddLookupString(0, "HAUPTSTRASSE\xA4S1|A\xA4S1");
    writer.AddReferenceRecord({}, {}, "");
    for (std::uint32_t g = 0; g < 8; ++g) {
      std::vector<std::uint32_t> ids, subIds;
      for (std::uint32_t i = 0; i < 6 * (g + 1); ++i) {
        ids.push_back(1 + (g * 7 + i) % 40);
        subIds.push_back(1);
      }
      x.groups.push_back({writer.AddIds(ids), writer.AddIds(subIds),
                          static_cast<std::uint32_t>(ids.size())});
    }
    x.pairRecord = writer.AddIdRecord({1, 2, 3}, {4, 5, 6}, {1, 1, 1});
    x.emptyRecord = writer.AddIdRecord({0}, {0}, {0});
    x.bytes = writer.Build();
    return x;
  }();
  const std::vector<Offsets>& groups = fixture.groups;
  const std::uint32_t pairRecord = fixture.pairRecord;
  const std::uint32_t emptyRecord = fixture.emptyRecord;
  std::vector<std::uint8_t> bytes = fixture.bytes;
  for (std::size_t i = 8; i + 2 < size && !bytes.empty(); i += 3) {
    const std::size_t at = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) * 7 % bytes.size();
    bytes[at] = data[i + 2];
  }
  Testing::TempFiles temp;
  const std::string path = temp.Write("DEU5BI.MD", bytes);
  auto surroundings = std::make_unique<FuzzSurroundings>(path);
  FuzzSurroundings& f = *surroundings;
  if (f.file->GetStatus() != 0) return;
  ZBRL::Allocator& heap = f.heap;
  f.process.OptimizationLevel = byte(2) % 3;
  f.process.MatchingScope = byte(3) % 4;
  f.parse.AppendNew();
  const CountryProcessorArguments a =
      f.Arguments(kCountries[byte(4) % (sizeof kCountries / sizeof kCountries[0])], byte(5) % 4);
  // On the heap: a processor is too large for a sanitised fuzzer's stack
  // beside the other target's.
  auto processor = std::make_unique<SearchFuzzProcessor>(a);
  SearchFuzzProcessor& p = *processor;
  ReferenceIdGroups& store = *p.m_pGroupStore;
  for (std::uint32_t g = 0; g < groups.size(); ++g) {
    ReferenceWordEntryList& list = (byte(6) >> g) % 2 == 0 ? store.FirstList() : store.SecondList();
    ReferenceWordEntry& e = list.AppendNew();
    e.idCount = groups[g].count;
    e.idOffset = groups[g].ids;
    e.subIdOffset = groups[g].subIds;
    e.groupValue = static_cast<std::int32_t>(g);
    e.secondValue = static_cast<std::int32_t>(byte(7) % 60);
    e.keyText.AssignLatin1(g == 3 ? "12POBOX" : "KEY", g == 3 ? 7 : 3);
  }
  try {
    store.FindOrAddIdRecord(pairRecord, 1);
    store.FindOrAddIdRecord(emptyRecord, 0);
  } catch (const ZBRL::Exception::AssertException&) {
  }
  ZBRL::BitSet bits(&heap, 128, 128, 1);
  p.m_tlPostalKeys.PushNew(UniString(), 0, 0, false, bits);
  p.m_ui16SearchKinds = 0x4;
  try {
    p.ExpandPostBoxGroups();
    p.SearchReferenceData();
    p.ExpandReferenceGroups(1 + byte(2) * 40u, true, (byte(3) & 4) != 0);
    for (std::uint64_t i = 0; i < store.IdRecords().Count(); ++i) p.ExpandPairGroup(i, byte(7) % 3, true);
  } catch (const ZBRL::Exception::AssertException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8000) return 0;
  if (size >= 2 && data[0] == 'S' && data[1] == ':') {
    RunSearch(data, size);
    return 0;
  }
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  for (std::size_t a = 0; a <= bytes.size() && parts.size() < 6;) {
    std::size_t b = bytes.find('\0', a);
    if (b == std::string::npos || parts.size() == 5) b = bytes.size();
    parts.push_back(bytes.substr(a, b - a));
    a = b + 1;
  }
  Run(parts);
  return 0;
}
