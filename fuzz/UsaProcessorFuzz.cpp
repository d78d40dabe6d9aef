// Fuzz target: the US processor's hooks over hostile candidates. After an
// option byte (mode, which candidates of the list are closed), the input is
// read as records of a kind byte, a length byte and that many text bytes
// (Latin-1; kind 6 turns them into characters above U+00FF). Kinds 0-5 add a
// street, a street number part, a delivery service, a delivery number part,
// a locality or a postal code to one candidate; kinds 7-9 hand the text to
// the word patterns (both kinds), the directional test and the route-text
// placement (modes 0 to 2). The candidate is then completed (the route,
// split and post-box hooks), runs the general-delivery rule, gets an address
// type, and, copied into a parse list, goes through the single-line
// post-processing over the fast-completion fixture.
// Nothing may crash, read outside its buffers or overflow a signed value;
// splits and trims end with their text, locality keys stay within 21
// characters, the rule copies within the candidate limit and depth 6.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "fuzz/FuzzSupport.h"
#include "processors/countries/usa/CountryProcessorUSA.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/UsaReference.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using FuzzSupport::Latin1;
using FuzzSupport::Reader;

UniString Wide(ZBRL::Allocator* allocator, const std::string& s) {
  UniString u(allocator);
  for (const char c : s) u.AppendCodePoint(0x4E00u + static_cast<std::uint8_t>(c));
  return u;
}

// The fast-completion fixture, written and opened once.
Testing::UsaReferenceFile& Shared() {
  static Testing::UsaReferenceFile fixture;
  return fixture;
}

class FuzzUsa : public CountryProcessorUSA {
 public:
  using CountryProcessorUSA::CountryProcessorUSA;
  using CountryProcessor::CompleteCandidateElements;
};

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8000) return 0;
  ZBRL::HeapManager heap(64u << 20, "Fuzz");
  Reader in{data, size};
  const std::uint8_t options = in.Byte();
  const std::int32_t mode = options % 4 == 0 ? kProcessBatch : options % 4;
  CandidateRecord c(&heap);
  {
    // The processors and their surroundings live on the heap: two of them
    // in one frame overflow the stack of a sanitizer build.
    auto surroundings = std::make_unique<Testing::ProcessorSurroundings>(&heap);
    Testing::ProcessorSurroundings& around = *surroundings;
    auto processor = std::make_unique<FuzzUsa>(around.Arguments(&heap, Country::kUSA, mode));
    FuzzUsa& p = *processor;
    UniString pattern(&heap), key(&heap);
    for (int records = 0; in.More() && records < 64; ++records) {
      const std::uint8_t kind = in.Byte() % 10;
      const std::string bytes = in.Text(in.Byte() % 48);
      const UniString text = Latin1(&heap, bytes);
      switch (kind) {
        case 0:
          if (c.GetStreetCount() < 6) {
            const std::uint32_t level = 1u << (c.GetStreetCount() % 2);
            c.SetStreetElementListText(c.AddStreetEntry(level, 0, 0), 0, text);
          }
          break;
        case 1:
          if (c.GetStreetCount() != 0 && c.GetStreetPartCount(0) < 3) {
            c.SetStreetPartElementListText(0, c.AddStreetPart(0, 0, 0), 0, text);
          }
          break;
        case 2:
          if (c.GetDeliveryServiceCount() < 3) {
            c.SetDeliveryServiceElementListText(c.AddDeliveryServiceEntry(0x1), 0, text);
          }
          break;
        case 3:
          if (c.GetDeliveryServiceCount() != 0) {
            c.SetDeliveryServicePartElementListText(0, c.AddDeliveryServicePart(0), 0, text);
          }
          break;
        case 4:
          if (c.GetLocalityCount() < 3) c.SetLocalityElementListText(c.AddLocalityEntry(0x1), 0, text);
          break;
        case 5:
          if (c.GetPostalCodeCount() < 2) {
            const std::uint64_t e = c.AddPostalCodeEntry(0x1);
            c.SetPostalCodeElementListText(e, 0, text);
            c.SetPostalCodeElementListText(e, 1, text);
          }
          break;
        case 6:
          if (c.GetStreetCount() != 0) c.SetStreetElementListText(0, 0, Wide(&heap, bytes));
          break;
        case 7:
          p.BuildWordPatterns(pattern, key, text, static_cast<std::int64_t>(bytes.size() % 2));
          p.BuildWordPatterns(pattern, key, Wide(&heap, bytes), 1);
          break;
        case 8:
          p.EndsWithDirectional(text);
          break;
        case 9: {
          CandidateRecord copy(&heap, c);
          p.PlaceDeliveryText(copy, 0, static_cast<std::int64_t>(bytes.size() % 3), text);
          break;
        }
      }
    }

    // The hooks of element completion, then the rule and the address type.
    CandidateRecord& working = p.SecondCandidates().AppendCopy(c);
    p.CompleteCandidateElements(working);
    p.SecondCandidates().Clear();
    CandidateRecord rule(&heap, c);
    p.ApplyCountryRules(rule);
    Check(p.SecondCandidates().Count() <= 31);
    for (std::uint64_t i = 0; i < p.SecondCandidates().Count(); ++i) {
      Check(p.SecondCandidates()[i].m_ui64RuleDepth <= 6);
    }
    MatchState state(&heap);
    state.Reset();
    state.MatchAt(0, kTermStreet)->m_i32Quality = options % 14;
    state.m_aResults[2].m_i32Quality = (options >> 4) % 14;
    CandidateReference reference(&heap);
    reference.m_ausTexts[kReferenceValuesCodes] = Latin1(&heap, "_RR_\xA4" "D11|O11");
    p.SetAddressType(c, state, reference);
    Check(c.resultTexts[kAddressType].GetCharLength() == 1);
  }

  // The candidate list: four copies, some closed, over the fixture.
  auto surroundings = std::make_unique<Testing::ProcessorSurroundings>(&heap);
  Testing::ProcessorSurroundings& around = *surroundings;
  for (int i = 0; i < 4; ++i) around.parse.AppendNew().Assign(c);
  auto processor = std::make_unique<CountryProcessorUSA>(
      around.Arguments(&heap, Country::kUSA, kProcessBatch, Shared().file.get()));
  CountryProcessorUSA& p = *processor;
  for (std::uint64_t i = 0; i < p.FirstCandidates().Count(); ++i) {
    if ((options >> (4 + i) & 1u) != 0) p.FirstCandidates()[i].m_bActive = 0;
  }
  for (std::uint64_t i = 0; i < p.FirstCandidates().Count(); ++i) {
    UniString key(&heap), collapsed(&heap), whole(&heap);
    p.LocalityKeys(p.FirstCandidates()[i], key, collapsed, whole);
    Check(key.GetCharLength() <= 21 && collapsed.GetCharLength() <= key.GetCharLength() &&
          whole.GetCharLength() <= 21);
  }
  try {
    p.PostProcessCandidates();
  } catch (const ZBRL::Exception::AssertException&) {
  }
  Check(p.Results().Count() <= 1);
  return 0;
}
