// The add-on of a box address from its box number within the range of the
// matched box record.

#include <gtest/gtest.h>

#include <string>

#include "base/MemoryRegion.h"
#include "usa/CassProcessor.h"
#include "usa/checks/PoBoxAddOn.h"

namespace QV {
namespace {

class PoBoxAddOnTest : public ::testing::Test {
 protected:
  PoBoxAddOnTest() {
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
  }
  ~PoBoxAddOnTest() override { CassProcessor::Destruct({&working, p}); }

  std::string Derive(const char* low, const char* high, const char* box, std::uint32_t flag = 0,
                     bool hasBox = true) {
    CassCandidate& c = *p->Candidates[0];
    c.AddOnLow.Set(ByteString(&working, low));
    c.AddOnHigh.Set(ByteString(&working, high));
    p->Parsed.DualBoxNumber.AssignCString(box);
    p->RunFlags[kRunHasPoBox] = hasBox ? 1 : 0;
    const ByteString r = DerivePoBoxAddOn(&working, *p, c, flag);
    return std::string(r.GetBuffer(), r.GetLength());
  }

  ZBRL::MemoryRegion working = ZBRL::MemoryRegion::ConstructFromHeap(8u << 20, "Context");
  CassProcessor* p = nullptr;
};

TEST_F(PoBoxAddOnTest, AddOnFromBoxNumberWithinRange) {
  struct Case {
    const char* low;
    const char* high;
    const char* box;
    const char* addOn;
  } const cases[] = {
      {"0100", "0199", "157", "0157"},
      {"0100", "0199", "1157", "0157"},  // compared on its last three digits
      {"0000", "0099", "5", "0005"},
      {"0000", "0099", "0", "0001"},     // 0000 is no add-on
      {"1950", "2049", "2001", "2001"},  // wraps at three digits: compared on four
      {"0200", "0299", "37", "0237"},    // outside on three digits, inside on two
      {"0000", "0099", "12A", "0001"},   // not digits only: the low end itself
      {"0001", "0099", "", ""},          // no box number
      {"0100", "0199", "250", "0150"},   // inside on its last two digits
      {"0110", "0119", "125", ""},       // outside on three and on two digits
      {"0100", "0100", "100", ""},       // a single add-on
      {"9", "1", "5", ""},               // damaged range: the widening ends
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Derive(k.low, k.high, k.box), k.addOn) << k.low << "-" << k.high << " " << k.box;
  }
}

TEST_F(PoBoxAddOnTest, NothingWithoutBoxOrWithTheCallersFlag) {
  EXPECT_EQ(Derive("0100", "0199", "157", 1), "");
  EXPECT_EQ(Derive("0100", "0199", "157", 0, false), "");
}

}  // namespace
}  // namespace QV
