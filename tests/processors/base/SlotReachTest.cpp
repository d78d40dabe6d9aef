// Which country slots a German run reaches over the Berlin fixture file: the
// test processor records every slot call, so that a base step that stops
// calling a slot (or calls another virtual in its place) shows here. Each
// mode runs a few ordinary addresses and must reach the slots that every
// run of that mode calls; the slots no run reaches are listed at the end
// with the reason, so that a new call site is noticed.

#include <gtest/gtest.h>

#include <bitset>
#include <iostream>
#include <cstddef>
#include <string>
#include <vector>

#include "processors/base/CountryProcessor.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/base/SlotRecordingProcessor.h"
#include "support/refdb/GermanStreetReference.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::SlotRecordingProcessor;
using ProcessorTesting::Text;

struct Address {
  const char* street;
  const char* number;
  const char* postalCode;  // nullptr: none
  const char* locality;
};

// The fixture's streets written correctly, misspelt, without postal code,
// without postal code and with a house number outside every range, and a
// street the file does not hold.
enum AddressIndex { kExact, kMisspelt, kNoPostalCode, kNumberOutside, kUnknown, kAddressCount };
constexpr Address kAddresses[kAddressCount] = {
    {"Chausseestra\xDF" "e", "10", "10115", "Berlin"},
    {"Chauseestra\xDF" "e", "10", "10115", "Berlin"},
    {"Invalidenstra\xDF" "e", "20", nullptr, "Berlin"},
    {"Invalidenstra\xDF" "e", "200", nullptr, "Berlin"},
    {"Torstra\xDF" "e", "5", "10119", "Berlin"},
};

using Slots = std::vector<std::size_t>;

std::string Missing(const SlotRecordingProcessor& p, const Slots& wanted) {
  std::string out;
  for (std::size_t slot : wanted) {
    if (!p.Reached(slot)) out += " " + std::to_string(slot);
  }
  return out;
}

class SlotReachTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    Testing::ReferenceDataWriter writer = Testing::GermanStreetReference(false);
    UseDatabase(writer, "DEU5BI.MD");
  }

  // The parse candidate of an address (Latin-1 texts) as the German parse
  // writes it: the street name with its house number as a part, the postal
  // code and the locality, each of level 1.
  void SetAddress(const Address& a) {
    parseCandidates.Clear();
    matchedResults.Clear();
    resultCopies.Clear();
    AddressRecord& r = parseCandidates.AppendNew();
    const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
    r.SetStreetElementListText(s, 2, Text(&allocator, a.street));
    r.AddStreetPart(s, 0, 0);
    r.SetStreetPartElementListText(s, 0, 0, Text(&allocator, a.number));
    if (a.postalCode != nullptr) {
      r.SetPostalCodeElementListText(r.AddPostalCodeEntry(0x1), 0, Text(&allocator, a.postalCode));
    }
    r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, Text(&allocator, a.locality));
  }
};

// Every run: the term patterns and texts, the candidate repair, the province
// and status-code steps, the candidate copy of its result, the country's own
// search where the reference search starts, the number text of the street
// term and the end of the run.
const Slots kEveryRun = {3, 4, 5, 19, 23, 26, 27, 31, 32, 33, 37, 56, 119, 130, 160};
// Every run outside FASTCOMPLETION: the candidate steps, the default search
// terms, the term summary and the unmatchable test.
const Slots kEverySearch = {46, 47, 48, 62, 122};
// A run that builds a result record from a reference match: the locality
// review of the level-conflict step, the area terms' country step, the
// conflict step's first question and last step, the ranking's veto, the
// steps over the saved states before the results are
// picked (duplicate street states, the country's step and its finishing,
// each live state's adjustment), the match acceptance, the country rule of
// the quality-code confirmation, the country's fill of each slot text,
// the reference reading with its step after each fetched record, the word
// matching's length answer and the exact link score, and the record
// assembly with its street item, flag adjustment, the writing of the
// element results (the country's form of their texts, its step before the
// delivery-service numbers and its last step), correction pass, element
// writers, building review and address-type letter.
const Slots kResultRecord = {18,  20,  21,  22,  24,  29,  34,  40,  51,  55,  69,  72,
                             73,  80,  81,  94,  98,  99,  105, 108, 109, 114, 123, 124,
                             125, 127, 131, 132, 133, 137, 139, 145, 150, 151, 152, 153,
                             154, 155, 156, 157, 158};
// A run whose reference reading keeps rival states (the postal code's other
// street, the misspelt street's neighbours) ranks them: the ranking's
// duplicate test, pair decision and rejection. The street found without its
// postal code takes the code of its sub-entry and keeps one state.
const Slots kRivalRanking = {103, 104, 107};
// Per address, what its reading adds: with a postal code the full key
// search asks before each main set, and the key search asks for the
// country's group of a word nothing was found for; a postal code of the
// record is written through its country step; the misspelt street is linked by
// its pair score (term row, house numbers, street-name penalty), and its
// full key search, with a final candidate, asks whether to go on and
// whether to stop after the scope pass; without
// postal code the reference fields are asked, and the reference lines when
// the house number lies outside every range (the fallback pass); the unknown street
// asks for the rescue search; its locality keeps the area it matched, so
// the run no longer ends in the fallback result. Its postal code is none of
// the file's: every mode verifies the locality on its own, CERTIFIED as
// BATCH does (the same slots, apart from each mode's own).
const Slots kAddressSlots[kAddressCount] = {{54, 64, 106, 136},
                                            {54, 57, 58, 64, 71, 83, 92, 106, 136},
                                            {96},
                                            {96, 97},
                                            {61}};

TEST_F(SlotReachTest, EveryModeReachesItsSlots) {
  struct Case {
    const char* name;
    std::int32_t mode;
    Slots extra;  // what every run of the mode adds
  };
  const Case cases[] = {
      // The element completion of the candidates.
      {"BATCH", kProcessBatch, {8, 9, 10, 11}},
      {"INTERACTIVE", kProcessInteractive, {8, 9, 10, 11}},
      // The certified path's question and end step.
      {"CERTIFIED", kProcessCertified, {121, 129}},
      // The completion run: its element completion and country rules; this
      // file holds no completion keys, so every run ends in the fallback.
      {"FASTCOMPLETION", kProcessFastCompletion, {2, 8, 9, 10, 11, 16, 17, 25, 28, 45}},
  };
  std::bitset<SlotRecordingProcessor::kSlots> any;
  std::bitset<SlotRecordingProcessor::kSlots> unknownInBatch;
  for (const Case& c : cases) {
    for (int a = 0; a < kAddressCount; ++a) {
      SCOPED_TRACE(std::string(c.name) + " " + kAddresses[a].number);
      SetAddress(kAddresses[a]);
      SlotRecordingProcessor p(Arguments(Country::kDEU, c.mode));
      EXPECT_EQ(p.Run(), 0);
      EXPECT_NE(matchedResults.Count(), 0u);
      any |= p.ReachedSlots();
      EXPECT_EQ(Missing(p, kEveryRun), "");
      EXPECT_EQ(Missing(p, c.extra), "");
      if (c.mode == kProcessFastCompletion) {
        // FASTCOMPLETION keys its own search: no default search terms.
        EXPECT_FALSE(p.Reached(47));
        continue;
      }
      EXPECT_EQ(Missing(p, kEverySearch), "");
      EXPECT_EQ(Missing(p, kAddressSlots[a]), "");
      if (a == kUnknown) {
        std::bitset<SlotRecordingProcessor::kSlots> reached = p.ReachedSlots();
        for (const Case& other : cases) {
          for (std::size_t slot : other.extra) reached.reset(slot);
        }
        if (c.mode == kProcessBatch) unknownInBatch = reached;
        EXPECT_EQ(reached, unknownInBatch);
      }
      if (a == kExact || a == kMisspelt || a == kNoPostalCode) {
        EXPECT_EQ(Missing(p, kResultRecord), "");
      }
      if (a == kExact || a == kMisspelt) {
        EXPECT_EQ(Missing(p, kRivalRanking), "");
      }
    }
  }
  // The slots no German run over this file reaches, printed for the review
  // of new call sites (a slot reached now belongs in the lists above). The
  // runs of SlotReachCountriesTest.cpp reach most of them; that file lists
  // the slots no run reaches, with the reason for each.
  std::string unreached;
  for (std::size_t slot = 2; slot < SlotRecordingProcessor::kSlots; ++slot) {
    if (!any.test(slot)) unreached += " " + std::to_string(slot);
  }
  std::cout << "slots no run reached:" << unreached << "\n";
}

}  // namespace
}  // namespace QV
