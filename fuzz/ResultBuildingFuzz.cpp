// Fuzz target: result building over hostile coded, slot and range texts.
// The input (Latin-1) is split at its first two zero bytes into a coded
// reference text ("values¤codes"), a slot text and option bytes; then
//   - the coded text is written into a result by the word assignment;
//   - the slot text, in a slot chosen by the options, is expanded into
//     result records in a mode and range setting chosen by the options, the
//     element value text and the element result's offsets coming from the
//     options too;
//   - the slot text's first alternative is split as an "a~b" range and
//     compared as a house-number range;
//   - the results are finished and their statuses brought to final form.
// Nothing may crash, read outside its buffers or overflow: bad texts give
// status 206 at most.

#include <cstdint>
#include <string>

#include "base/HeapManager.h"
#include "processors/base/CountryProcessor.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

class FuzzProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_results;
};

UniString Latin1(const std::string& s) {
  UniString u;
  u.AssignLatin1(s.data(), static_cast<std::uint32_t>(s.size() > 4000 ? 4000 : s.size()));
  return u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string in(reinterpret_cast<const char*>(data), size);
  const std::size_t z1 = in.find('\0');
  const std::size_t z2 = z1 == std::string::npos ? std::string::npos : in.find('\0', z1 + 1);
  const std::string coded = in.substr(0, z1);
  const std::string slot = z1 == std::string::npos ? std::string() : in.substr(z1 + 1, z2 - z1 - 1);
  const std::string options = z2 == std::string::npos ? std::string() : in.substr(z2 + 1);
  auto byte = [&options](std::size_t i) -> std::uint8_t {
    return i < options.size() ? static_cast<std::uint8_t>(options[i]) : 0;
  };

  ZBRL::HeapManager heap(64u << 20, "Fuzz");
  Testing::ProcessorSurroundings around(&heap);
  around.result.RangesToExpand = byte(0) % 3;
  around.result.FlexibleRangeExpansion = byte(1) % 2;
  around.result.MaxResultCount = 1 + byte(2) % 20;
  AddressRecord& candidate = around.parse.AppendNew();
  const std::uint64_t street = candidate.AddStreetEntry(0x1, 0, 0);
  candidate.SetStreetElementListText(street, 2, Latin1(slot));
  static const std::int32_t kCountries[] = {Country::kDEU, Country::kTWN, Country::kAUT, Country::kGBR};
  const std::int32_t country = kCountries[byte(3) % 4];
  const std::int32_t mode = byte(4) % 4;
  const CountryProcessorArguments a = around.Arguments(&heap, country, mode);
  FuzzProcessor p(a);

  MatchState state(&heap);
  state.Reset();
  state.m_stWork = 1 + byte(5) % 50;
  CandidateReference reference(&heap);
  reference.m_ausTexts[kReferenceValuesCodes] = Latin1(coded);
  reference.m_ausTexts[kReferenceElementValues] = Latin1(slot);
  reference.m_bSubBuildingTriples = byte(6) % 2;
  CandidateAttributes snapshot(&heap);
  const int k = byte(7) % kNumberSlots;
  ElementResult& element = state.m_aResults[k];
  element.m_bRuleFlag = byte(8) % 2;
  element.m_i64Value = static_cast<std::int8_t>(byte(9));
  element.m_i64Count = static_cast<std::int8_t>(byte(10));
  element.m_i32Quality = byte(11) % 14;

  p.m_results.AppendNew();
  p.AssignResultWords(state, reference, snapshot, 0);
  p.m_results.Clear();
  p.BuildResultsForMatchState(state, reference, snapshot);
  for (UniString& s : p.m_astrSlotTexts) s.AssignUnits(nullptr, 0);
  p.m_astrSlotTexts[k] = Latin1(slot);
  state.m_stWork = 1 + byte(5) % 50;
  p.ExpandElementAlternatives(state, reference, snapshot, 0);

  UniString first = Latin1(slot.substr(0, slot.find(';')));
  UniString second;
  p.SplitTildeRange(first, second);
  UniString number = Latin1(coded.substr(0, 12));
  std::int32_t quality = 0;
  p.IsHouseNumberInRange(number, first, quality);
  p.FinishResultStatuses();
  return 0;
}
