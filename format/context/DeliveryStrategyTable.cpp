// The delivery-line strategies by country (see DeliveryStrategyTable.h).
#include "format/context/DeliveryStrategyTable.h"

#include <initializer_list>

#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// One named condition of a rule. The strategy tables write it as a pair in braces, so {4, 1} means
// slot 4 with value 1, and the member order must stay slot first, value second. Swapping the
// members would still compile for most rows while changing what they mean.
struct SlotValue {
  // An index into the rule record, not a bit or a mask. The tables below name slots up to 18.
  // Slots() uses the index without a test of its own; as the tables are constants, the write takes
  // place while compiling, where an array write past the end is an error.
  int slot;
  // Stored as given, without any check. It has to be a wide type: the ESP list uses 4194306 and
  // the GBR list 2097152, neither of which fits in 16 bits.
  std::uint32_t value;
};

// A rule record from the slots it names. Slots not named are 0 (no
// condition), except the mode slot, which is 2 (any mode) unless named.
constexpr DeliveryRule Slots(std::initializer_list<SlotValue> named) {
  // The empty braces set all slots to 0, which is what gives an unnamed slot its meaning. A row
  // therefore lists just the slots it cares about: Slots({{0, 1}, {4, 1}}) yields 1 in slots 0 and
  // 4, kRuleModeAny in slot 16 and 0 elsewhere.
  DeliveryRule rule{};
  // Has to stand before the loop, so that a row can replace it. The ATF, ATG, AUS, ESH and FRA
  // lists contain {16, 0}, and AUS, CAN and FRA contain {16, 1}; set after the loop, the default
  // would overwrite them. An explicit {16, 0} is thus not the same as leaving the slot out, which
  // gives kRuleModeAny.
  rule[16] = kRuleModeAny;
  // The pairs may come in any order, since each one writes its own slot. If a row named a slot
  // twice, the later pair would win without a message. A pair with value 0 changes nothing except
  // in slot 16, where it replaces the default.
  for (const SlotValue& s : named) rule[s.slot] = s.value;
  // The finished record is returned by value and becomes part of the table row, so nothing is left
  // to build when the program starts.
  return rule;
}

// AIA BDI BGD BOL BRB BWA CAF CMR COD COG COM DJI GAB GHA GRD MRT MWI NAM NER PNG QAT RWA SAU
// SEN SLB SLE SMR SOM SUR SWZ TGO TTO TUV TZA UGA VAT VUT YEM ZMB
constexpr DeliveryStrategy kList0[] = {
    {{16, 21, 2, 47}, Slots({})},
};
// BLZ ERI ETH FJI GIN GMB GNQ GUY HTI IRQ KHM LBY LCA MKD MMR MNG
constexpr DeliveryStrategy kList1[] = {
    {{16, 21, 2}, Slots({})},
    {{16, 21, 47}, Slots({{0, 1}, {4, 1}})},
};
// PRK PSE SJM STP TLS TON WSM SCG ZWE ALA MNE NTZ SRB YUG
constexpr DeliveryStrategy kList2[] = {
    {{19, 25, 6, 51}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{16, 24, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 79}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 1}, {13, 1}})},
    {{16, 22, 78}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 1}, {11, 2}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{48, 47}, Slots({{0, 1}, {4, 1}, {5, 2}})},
    {{2, 47}, Slots({{0, 5}})},
    {{2}, Slots({{0, 6}})},
};
// BIH DZA EGY GRC JOR KEN LSO MUS NGA NIC NPL PER TUN
constexpr DeliveryStrategy kList3[] = {
    {{16, 21, 2}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// AFG BMU CPV CYP DOM FRO SLV SVK SVN
constexpr DeliveryStrategy kList4[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// GNB LAO SDN TJK TKM UZB VNM SSD
constexpr DeliveryStrategy kList5[] = {
    {{16, 21, 2}, Slots({})},
};
// ABW ANT BES CUW SXM
constexpr DeliveryStrategy kList6[] = {
    {{16, 24, 2}, Slots({{0, 2}, {1, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// ASM FSM GUM UMI VIR
constexpr DeliveryStrategy kList7[] = {
    {{2}, Slots({})},
    {{2, 90}, Slots({{1, 1}, {6, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{51}, Slots({{0, 8}, {4, 1}})},
};
// ARM AZE BGR LVA
constexpr DeliveryStrategy kList8[] = {
    {{16, 72}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// CCK CXR HMD NFK
constexpr DeliveryStrategy kList9[] = {
    {{16, 2}, Slots({})},
    {{16, 28}, Slots({{1, 1}, {10, 1}})},
    {{16, 30}, Slots({{1, 1}, {3, 1}, {12, 1}})},
    {{16, 22, 28}, Slots({{1, 1}, {10, 1}, {11, 2}})},
    {{16, 22, 30}, Slots({{1, 1}, {3, 1}, {10, 1}, {11, 2}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// GUF NCL SPM WLF
constexpr DeliveryStrategy kList10[] = {
    {{34, 2}, Slots({})},
    {{2, 54}, Slots({{0, 1}, {5, 2}})},
};
// BEN BFA
constexpr DeliveryStrategy kList11[] = {
    {{16, 21, 2, 99}, Slots({})},
};
// DEU
constexpr DeliveryStrategy kList12[] = {
    {{19, 25, 6, 51}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{19, 24, 2}, Slots({{0, 2}, {1, 1}})},
    {{19, 79}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 1}, {13, 1}})},
    {{19, 22, 78}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 1}, {11, 2}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{48, 47}, Slots({{0, 1}, {4, 1}, {5, 2}})},
    {{2, 47}, Slots({{0, 5}})},
    {{2}, Slots({{0, 6}})},
};
// FLK IOT
constexpr DeliveryStrategy kList13[] = {
    {{24, 16, 2}, Slots({{0, 2}, {1, 1}})},
    {{24, 16, 14, 10}, Slots({{0, 2}, {1, 1}, {2, 2}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// LBN URY
constexpr DeliveryStrategy kList14[] = {
    {{16, 71}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// MTQ MYT
constexpr DeliveryStrategy kList15[] = {
    {{34, 82}, Slots({})},
    {{47}, Slots({{0, 1}, {5, 1}})},
};
// NIU TKL
constexpr DeliveryStrategy kList16[] = {
    {{16, 24, 2}, Slots({})},
    {{16, 24, 2, 47}, Slots({{0, 8}})},
    {{47, 100}, Slots({{0, 1}})},
};
// AGO
constexpr DeliveryStrategy kList17[] = {
    {{16, 74, 47}, Slots({})},
};
// ALB
constexpr DeliveryStrategy kList18[] = {
    {{73}, Slots({})},
    {{73, 47}, Slots({{0, 1}, {4, 1}})},
};
// AND
constexpr DeliveryStrategy kList19[] = {
    {{16, 21, 108, 70}, Slots({})},
    {{108, 70, 47}, Slots({{0, 1}, {4, 1}})},
};
// ARE
constexpr DeliveryStrategy kList20[] = {
    {{19, 24, 2, 47}, Slots({{1, 1}, {4, 1}})},
    {{19, 24, 2}, Slots({})},
    {{19, 24, 47}, Slots({{0, 1}, {4, 1}})},
    {{19, 24, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
};
// ARG
constexpr DeliveryStrategy kList21[] = {
    {{16, 70}, Slots({{0, 2}, {1, 1}})},
    {{47, 100}, Slots({{0, 1}, {4, 1}})},
};
// ATA
constexpr DeliveryStrategy kList22[] = {
    {{34, 2}, Slots({})},
    {{2, 54}, Slots({{0, 1}, {5, 2}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// ATF
constexpr DeliveryStrategy kList23[] = {
    {{34, 2}, Slots({})},
    {{2, 54}, Slots({{0, 1}, {5, 2}, {16, 0}})},
};
// ATG
constexpr DeliveryStrategy kList24[] = {
    {{2, 47}, Slots({})},
    {{47}, Slots({{0, 1}, {16, 0}})},
};
// AUS
constexpr DeliveryStrategy kList25[] = {
    {{16, 17, 2}, Slots({})},
    {{16, 17, 28}, Slots({{0, 2}, {1, 1}, {10, 1}, {11, 1}})},
    {{16, 17, 29}, Slots({{0, 2}, {1, 1}, {10, 2}, {11, 2}})},
    {{16, 17, 29}, Slots({{0, 2}, {1, 1}, {10, 2}, {11, 1}})},
    {{16, 17, 30}, Slots({{0, 2}, {1, 1}, {3, 1}, {11, 1}, {12, 1}, {13, 1}})},
    {{16, 17, 24, 2}, Slots({{0, 2}, {1, 1}, {10, 3}, {11, 2}})},
    {{16, 17, 22, 30}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 3}, {11, 2}, {13, 1}})},
    {{16, 17, 2}, Slots({{1, 1}, {4, 1}, {16, 1}})},
    {{16, 17, 47, 2}, Slots({{1, 1}, {4, 1}, {16, 0}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{47}, Slots({{0, 9}, {4, 1}})},
};
// AUT
constexpr DeliveryStrategy kList26[] = {
    {{19, 2}, Slots({{0, 2}, {1, 1}})},
    {{21, 2}, Slots({{0, 2}, {1, 1}, {10, 1}})},
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}, {6, 1}, {10, 1}})},
    {{16, 76}, Slots({{0, 2}, {1, 1}, {6, 1}, {10, 3}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{48, 47, 0, 0, 0, 20}, Slots({{0, 1}, {4, 1}, {5, 2}})},
    {{69}, Slots({{0, 2}, {1, 1}, {10, 1}, {12, 1}})},
    {{61}, Slots({{0, 2}, {1, 1}, {6, 1}, {7, 1}, {10, 1}, {11, 1}, {12, 1}})},
    {{20, 70}, Slots({{0, 2}, {1, 1}, {10, 1}, {12, 2}})},
    {{20, 76}, Slots({{0, 2}, {1, 1}, {10, 3}, {11, 2}, {13, 2}})},
    {{20, 78}, Slots({{0, 2}, {1, 1}, {10, 1}, {11, 1}, {13, 1}})},
    {{20, 79}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 3}, {11, 2}, {13, 3}})},
    {{20, 79}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 7}, {11, 3}, {13, 7}})},
    {{19, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{20, 79}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 15}, {11, 4}, {13, 15}})},
    {{20, 79}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 3}, {11, 2}, {17, 1}})},
    {{20, 79}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 1}, {11, 1}, {17, 1}})},
};
// BEL
constexpr DeliveryStrategy kList27[] = {
    {{24, 93, 45, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{24, 93, 45, 3}, Slots({{0, 2}})},
    {{93, 75, 3, 46}, Slots({{0, 2}, {1, 1}, {10, 1}, {13, 1}})},
    {{24, 16, 47}, Slots({{0, 1}, {4, 1}})},
};
// BHR
constexpr DeliveryStrategy kList28[] = {
    {{24, 19, 1, 10}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// BHS
constexpr DeliveryStrategy kList29[] = {
    {{16, 21, 47, 2}, Slots({})},
};
// BLR
constexpr DeliveryStrategy kList30[] = {
    {{16, 73}, Slots({})},
    {{16, 47}, Slots({{0, 1}, {4, 1}})},
};
// BRA
constexpr DeliveryStrategy kList31[] = {
    {{19, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{2, 16}, Slots({})},
    {{6, 16}, Slots({{0, 2}, {2, 2}})},
    {{67}, Slots({{10, 1}})},
    {{16, 47}, Slots({{0, 1}, {4, 1}})},
    {{19, 71}, Slots({{0, 2}, {1, 2}, {11, 1}})},
};
// BRN
constexpr DeliveryStrategy kList32[] = {
    {{16, 71}, Slots({})},
    {{16, 47}, Slots({{0, 1}, {4, 1}})},
};
// BTN
constexpr DeliveryStrategy kList33[] = {
    {{16, 24, 2, 47}, Slots({})},
    {{16, 24, 47}, Slots({{0, 1}})},
    {{24, 64}, Slots({{0, 2}, {1, 1}, {6, 1}})},
};
// BVT
constexpr DeliveryStrategy kList34[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{55}, Slots({{0, 1}, {4, 1}})},
};
// CAN
constexpr DeliveryStrategy kList35[] = {
    {{16, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 40}, Slots({{0, 2}, {1, 1}, {10, 1}, {11, 1}, {13, 1}})},
    {{16, 22, 40}, Slots({{0, 2}, {1, 1}, {10, 1}, {11, 2}, {13, 1}})},
    {{16, 24, 2}, Slots({{0, 2}, {1, 1}, {10, 1}, {11, 2}})},
    {{16, 69}, Slots({{0, 2}, {1, 1}, {10, 1}, {11, 1}})},
    {{52}, Slots({{0, 1}, {4, 1}})},
    {{60}, Slots({{0, 32768}, {1, 1}, {2, 1}, {4, 1}, {16, 1}})},
    {{16, 22, 2, 52}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{16, 22, 40, 52}, Slots({{0, 3}, {1, 1}, {4, 1}, {10, 1}, {13, 1}})},
    {{16, 22, 69, 52}, Slots({{0, 3}, {1, 1}, {4, 1}, {10, 1}})},
    {{21}, Slots({{0, 2}, {10, 1}, {11, 1}})},
};
// CHE
constexpr DeliveryStrategy kList36[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{21, 2}, Slots({{0, 2}, {1, 1}, {10, 1}})},
    {{16, 2}, Slots({{0, 2}, {1, 1}, {6, 1}})},
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}, {6, 1}, {10, 1}})},
    {{78}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 1}, {12, 1}})},
    {{16, 78}, Slots({{0, 2}, {1, 1}, {3, 1}, {6, 1}, {10, 1}, {12, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{21, 2, 47}, Slots({{0, 1}, {1, 1}, {4, 1}, {10, 1}})},
    {{78, 47}, Slots({{0, 1}, {1, 1}, {3, 1}, {4, 1}, {10, 1}, {12, 1}})},
};
// CHL
constexpr DeliveryStrategy kList37[] = {
    {{16, 73}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// CHN
constexpr DeliveryStrategy kList38[] = {
    {{90, 2}, Slots({{14, 505}})},
    {{113}, Slots({})},
};
// CIV
constexpr DeliveryStrategy kList39[] = {
    {{16, 21, 2, 3}, Slots({})},
    {{16, 21, 47}, Slots({{0, 1}})},
};
// COK
constexpr DeliveryStrategy kList40[] = {
    {{16, 24, 47, 2}, Slots({})},
    {{16, 24, 47, 2}, Slots({{0, 8}})},
    {{47, 100}, Slots({{0, 1}})},
};
// COL
constexpr DeliveryStrategy kList41[] = {
    {{16, 17, 70, 47}, Slots({})},
};
// CRI
constexpr DeliveryStrategy kList42[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{58}, Slots({{0, 1}, {4, 1}})},
};
// CUB
constexpr DeliveryStrategy kList43[] = {
    {{16, 21, 2, 3, 47}, Slots({})},
    {{47, 48}, Slots({{0, 1}, {4, 1}, {5, 2}})},
};
// CYM
constexpr DeliveryStrategy kList44[] = {
    {{2, 47, 48}, Slots({})},
};
// CZE
constexpr DeliveryStrategy kList45[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{81}, Slots({{0, 2}, {1, 1}, {6, 1}, {8, 1}, {9, 1}})},
    {{51}, Slots({{0, 1}, {4, 1}})},
};
// DMA
constexpr DeliveryStrategy kList46[] = {
    {{16, 21, 2, 47}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// DNK
constexpr DeliveryStrategy kList47[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 79}, Slots({{0, 2}, {1, 1}, {10, 1}, {12, 1}, {13, 1}})},
    {{16, 73}, Slots({{0, 2}, {1, 1}, {10, 1}})},
    {{16, 21, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// ECU
constexpr DeliveryStrategy kList48[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{21, 47}, Slots({{0, 1}, {4, 1}})},
};
// ESH
constexpr DeliveryStrategy kList49[] = {
    {{21, 19, 2, 47}, Slots({{15, 2}, {16, 0}})},
};
// ESP
constexpr DeliveryStrategy kList50[] = {
    {{19, 47, 71}, Slots({{0, 4194306}, {1, 1}, {4, 1}})},
    {{19, 71, 51}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{19, 71}, Slots({{0, 2}, {1, 1}})},
    {{19, 25}, Slots({{0, 2}, {6, 1}, {10, 1}})},
    {{25}, Slots({{0, 2}, {10, 1}})},
    {{2, 51}, Slots({{0, 1}, {4, 1}})},
    {{65}, Slots({{0, 2}, {1, 1}, {6, 1}, {10, 1}})},
    {{19, 71}, Slots({{0, 2}, {1, 1}, {10, 1}})},
    {{19, 25, 2}, Slots({{0, 2}, {1, 1}, {6, 1}, {10, 1}, {11, 4}})},
    {{19, 2}, Slots({{0, 2}, {1, 1}, {6, 1}})},
};
// EST
constexpr DeliveryStrategy kList51[] = {
    {{19}, Slots({})},
    {{19, 2}, Slots({{0, 2}, {1, 1}})},
};
// FIN
constexpr DeliveryStrategy kList52[] = {
    {{16, 2}, Slots({})},
    {{16, 71}, Slots({{0, 2}, {1, 1}, {10, 1}, {13, 1}})},
    {{16, 70}, Slots({{0, 2}, {1, 1}, {10, 1}})},
    {{16, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// FRA
constexpr DeliveryStrategy kList53[] = {
    {{19, 24, 2, 53}, Slots({{0, 3}, {1, 1}, {4, 1}, {16, 0}})},
    {{19, 24, 2, 104}, Slots({{0, 2}, {6, 1}, {7, 2}, {16, 0}})},
    {{37, 2, 104}, Slots({{16, 0}})},
    {{87}, Slots({{0, 1}, {1, 1}, {4, 1}, {16, 0}})},
    {{2, 54}, Slots({{0, 1}, {5, 2}, {16, 0}})},
    {{2, 51}, Slots({{0, 1}, {4, 1}, {16, 0}})},
    {{25, 19, 2, 53}, Slots({{16, 1}})},
};
// GBR
constexpr DeliveryStrategy kList54[] = {
    {{24, 16, 17, 3, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{24, 16, 17, 3, 2}, Slots({{0, 2}, {1, 1}})},
    {{24, 16, 17, 3, 2}, Slots({{0, 34}, {1, 1}, {2, 2}})},
    {{24, 16, 17, 3, 2}, Slots({{0, 2}, {1, 1}, {2, 2}})},
    {{24, 16, 17, 47}, Slots({{0, 1}, {4, 1}})},
    {{24, 16, 17, 47}, Slots({{0, 5}, {4, 1}})},
    {{98, 2}, Slots({{0, 2}, {1, 1}, {2, 1}, {6, 1}, {7, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}})},
    {{19, 24, 47, 2}, Slots({{0, 131}, {1, 1}, {4, 1}})},
    {{19, 24, 2}, Slots({{0, 130}, {1, 1}})},
    {{19, 24, 47}, Slots({{0, 129}, {4, 1}})},
    {{24, 16, 17, 106}, Slots({{0, 2097152}, {3, 1}})},
};
// GEO
constexpr DeliveryStrategy kList55[] = {
    {{19, 73}, Slots({})},
};
// GIB
constexpr DeliveryStrategy kList56[] = {
    {{24, 16, 2}, Slots({{0, 2}, {1, 1}})},
    {{24, 16, 14, 10}, Slots({{0, 2}, {1, 1}, {2, 2}})},
};
// GLP
constexpr DeliveryStrategy kList57[] = {
    {{34, 82}, Slots({})},
    {{2, 54}, Slots({{0, 1}, {5, 1}})},
};
// GRL
constexpr DeliveryStrategy kList58[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 73}, Slots({{0, 2}, {1, 1}, {10, 1}, {12, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// GTM
constexpr DeliveryStrategy kList59[] = {
    {{16, 21, 82}, Slots({{0, 2}, {1, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// HKG
constexpr DeliveryStrategy kList60[] = {
    {{2, 20, 26}, Slots({})},
    {{26, 19, 2}, Slots({{14, 505}})},
    {{38, 19, 2}, Slots({{1, 1}, {6, 1}, {7, 3}, {10, 1}, {14, 505}})},
    {{25, 20, 2, 47, 48}, Slots({{0, 1}, {4, 1}, {14, 505}})},
};
// HND
constexpr DeliveryStrategy kList61[] = {
    {{16, 21, 9}, Slots({})},
    {{16, 21, 47}, Slots({{0, 1}, {4, 1}})},
};
// HRV
constexpr DeliveryStrategy kList62[] = {
    {{16, 2}, Slots({})},
    {{16, 2, 47}, Slots({{0, 3}, {1, 1}, {3, 1}, {4, 1}})},
    {{16, 79}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 3}, {13, 3}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// HUN
constexpr DeliveryStrategy kList63[] = {
    {{16, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{16, 2}, Slots({})},
    {{16, 70}, Slots({{0, 2}, {1, 1}, {10, 1}})},
    {{16, 75}, Slots({{0, 2}, {1, 1}, {10, 1}, {12, 1}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// IDN
constexpr DeliveryStrategy kList64[] = {
    {{20, 25, 2}, Slots({{0, 2}, {1, 1}})},
};
// IND
constexpr DeliveryStrategy kList65[] = {
    {{17, 16, 24, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{17, 16, 24, 3, 2}, Slots({{0, 2}})},
    {{17, 97, 24, 10}, Slots({{0, 2}, {1, 1}, {2, 1}, {3, 1}, {6, 1}})},
    {{17, 97, 24, 10, 3}, Slots({{0, 2}, {1, 1}, {2, 2}, {3, 1}, {6, 1}})},
    {{5, 4, 3, 10, 97, 24}, Slots({{0, 2}, {3, 1}, {6, 1}})},
    {{47, 48, 49}, Slots({{0, 1}, {4, 1}})},
};
// IRL
constexpr DeliveryStrategy kList66[] = {
    {{24, 16, 17, 2}, Slots({{0, 2}, {1, 1}})},
    {{24, 16, 17, 3, 2}, Slots({{0, 34}, {1, 1}, {2, 2}})},
    {{24, 16, 17, 3, 2}, Slots({{0, 2}, {1, 1}, {2, 2}})},
    {{24, 16, 17, 47}, Slots({{0, 1}, {4, 1}})},
    {{24, 16, 17, 47}, Slots({{0, 5}, {4, 1}})},
    {{22, 35, 16, 2}, Slots({{0, 2}, {1, 1}, {2, 1}, {7, 2}, {10, 1}})},
    {{22, 35, 16, 3, 2}, Slots({{0, 2}, {1, 1}, {2, 2}, {7, 2}, {10, 1}})},
    {{22, 34, 3, 2}, Slots({{0, 2}, {1, 1}, {6, 1}, {7, 1}, {10, 1}, {13, 1}})},
    {{16, 3, 41}, Slots({{0, 2}, {1, 1}, {3, 255}, {6, 255}, {10, 1}, {12, 1}, {13, 1}})},
};
// IRN
constexpr DeliveryStrategy kList67[] = {
    {{61, 16}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// ISL
constexpr DeliveryStrategy kList68[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 41}, Slots({{0, 2}, {1, 1}, {10, 1}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// ISR
constexpr DeliveryStrategy kList69[] = {
    {{19, 24, 2, 3, 47, 48}, Slots({})},
    {{19, 24, 47}, Slots({{0, 1}, {4, 1}})},
};
// ITA
constexpr DeliveryStrategy kList70[] = {
    {{90, 2}, Slots({})},
    {{19, 75}, Slots({{1, 1}, {10, 1}, {13, 1}})},
    {{2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// JAM
constexpr DeliveryStrategy kList71[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 21, 47}, Slots({{0, 1}, {4, 1}})},
};
// JPN
constexpr DeliveryStrategy kList72[] = {
    {{110}, Slots({{14, 14}})},
    {{111}, Slots({{0, 34}, {14, 14}})},
    {{61}, Slots({{14, 496}})},
    {{112}, Slots({{1, 1}, {2, 2}, {14, 496}})},
};
// KAZ
constexpr DeliveryStrategy kList73[] = {
    {{16, 70}, Slots({})},
    {{16, 78}, Slots({{3, 1}, {10, 1}, {11, 1}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// KGZ
constexpr DeliveryStrategy kList74[] = {
    {{16, 72}, Slots({})},
    {{16, 21, 47}, Slots({{0, 1}, {4, 1}})},
};
// KIR
constexpr DeliveryStrategy kList75[] = {
    {{16, 21, 2}, Slots({})},
    {{16, 21, 54}, Slots({{0, 1}, {4, 1}})},
};
// KNA
constexpr DeliveryStrategy kList76[] = {
    {{16, 21, 82}, Slots({})},
    {{16, 21, 47}, Slots({{0, 1}, {4, 1}})},
};
// KOR
constexpr DeliveryStrategy kList77[] = {
    {{19, 25, 6, 51}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{16, 24, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 79}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 1}, {13, 1}})},
    {{16, 22, 78}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 1}, {11, 2}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{48, 47}, Slots({{0, 1}, {4, 1}, {5, 2}})},
    {{2, 47}, Slots({{0, 5}})},
    {{2}, Slots({{0, 6}})},
    {{116, 117}, Slots({{0, 2}, {1, 1}, {14, 14}})},
};
// KWT
constexpr DeliveryStrategy kList78[] = {
    {{109}, Slots({})},
    {{54}, Slots({{0, 1}, {4, 1}})},
};
// LBR
constexpr DeliveryStrategy kList79[] = {
    {{16, 24, 2}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// LIE
constexpr DeliveryStrategy kList80[] = {
    {{16, 70}, Slots({{0, 2}, {1, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// LKA
constexpr DeliveryStrategy kList81[] = {
    {{16, 21, 2}, Slots({})},
    {{16, 32}, Slots({{0, 2}, {1, 1}, {3, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}})},
    {{16, 21, 47}, Slots({{0, 1}, {4, 1}})},
};
// LTU
constexpr DeliveryStrategy kList82[] = {
    {{16, 21, 2}, Slots({})},
    {{16, 80}, Slots({{0, 2}, {1, 1}, {10, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// LUX
constexpr DeliveryStrategy kList83[] = {
    {{16, 21, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 21, 51}, Slots({{0, 1}, {4, 1}})},
};
// MAC
constexpr DeliveryStrategy kList84[] = {
    {{2, 20, 26}, Slots({})},
    {{47, 100}, Slots({{0, 1}, {4, 1}})},
};
// MAR
constexpr DeliveryStrategy kList85[] = {
    {{22, 34, 2}, Slots({})},
    {{47, 100}, Slots({{0, 1}, {4, 1}})},
};
// MCO
constexpr DeliveryStrategy kList86[] = {
    {{39, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{39, 2}, Slots({})},
    {{2, 54}, Slots({{0, 1}, {5, 2}})},
};
// MDA
constexpr DeliveryStrategy kList87[] = {
    {{61, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{61}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// MDG
constexpr DeliveryStrategy kList88[] = {
    {{16, 28}, Slots({})},
    {{28, 47}, Slots({{0, 1}, {4, 1}})},
};
// MDV
constexpr DeliveryStrategy kList89[] = {
    {{16, 27, 87}, Slots({})},
};
// MEX
constexpr DeliveryStrategy kList90[] = {
    {{19, 2, 3, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{19, 2, 3}, Slots({{0, 2}, {1, 1}})},
    {{19, 71, 3}, Slots({{0, 2}, {10, 1}})},
    {{80, 3}, Slots({{0, 2}, {10, 1}, {12, 1}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// MHL
constexpr DeliveryStrategy kList91[] = {
    {{61}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// MLI
constexpr DeliveryStrategy kList92[] = {
    {{16, 74}, Slots({})},
};
// MLT
constexpr DeliveryStrategy kList93[] = {
    {{16, 21, 2}, Slots({})},
    {{16, 32}, Slots({{0, 2}, {1, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// MNP
constexpr DeliveryStrategy kList94[] = {
    {{16, 61}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// MOZ
constexpr DeliveryStrategy kList95[] = {
    {{16, 70}, Slots({})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// MSR
constexpr DeliveryStrategy kList96[] = {
    {{24, 16, 2}, Slots({{0, 2}, {1, 1}})},
    {{24, 16, 14, 10}, Slots({{0, 2}, {1, 1}, {2, 2}})},
    {{16, 21, 47}, Slots({{0, 1}, {4, 1}})},
};
// MYS
constexpr DeliveryStrategy kList97[] = {
    {{36, 2}, Slots({})},
    {{24, 19, 2}, Slots({{11, 2}})},
    {{36, 54}, Slots({{0, 1}, {4, 1}, {10, 1}})},
    {{54}, Slots({{0, 1}, {4, 1}})},
};
// NLD
constexpr DeliveryStrategy kList98[] = {
    {{19, 24, 2, 47}, Slots({})},
    {{16, 24, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 79}, Slots({{0, 2}, {1, 1}, {10, 1}, {13, 1}})},
    {{16, 24, 47}, Slots({{0, 1}, {4, 1}})},
};
// NOR
constexpr DeliveryStrategy kList99[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{16, 21, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{55}, Slots({{0, 1}, {4, 1}})},
};
// NRU
constexpr DeliveryStrategy kList100[] = {
    {{16, 2, 47}, Slots({})},
    {{88}, Slots({{0, 1}, {4, 1}})},
};
// NZL
constexpr DeliveryStrategy kList101[] = {
    {{24, 16, 2, 47, 48}, Slots({})},
    {{16, 30, 47, 48}, Slots({{0, 3}, {1, 1}, {4, 1}, {10, 1}, {12, 1}, {13, 1}})},
    {{16, 30}, Slots({{0, 2}, {1, 1}, {10, 1}, {12, 1}, {13, 1}})},
    {{24, 16, 2, 47, 48}, Slots({{0, 1}, {1, 1}, {4, 1}})},
    {{47, 48, 49}, Slots({{0, 1}})},
    {{16, 30, 47, 48}, Slots({{0, 9}, {1, 1}, {4, 1}, {10, 1}, {12, 1}, {13, 1}})},
    {{24, 16, 2, 47, 48}, Slots({{0, 9}})},
    {{24, 16, 2, 47, 48}, Slots({{0, 10}, {1, 1}, {4, 1}})},
    {{16, 30, 47, 48}, Slots({{0, 10}, {1, 1}, {4, 1}, {10, 1}, {12, 1}, {13, 1}})},
};
// OMN
constexpr DeliveryStrategy kList102[] = {
    {{16, 21, 2, 51}, Slots({})},
};
// PAK
constexpr DeliveryStrategy kList103[] = {
    {{24, 16, 2}, Slots({})},
    {{16, 21, 47}, Slots({{0, 1}, {4, 1}})},
};
// PAN
constexpr DeliveryStrategy kList104[] = {
    {{90, 2, 104, 47}, Slots({})},
};
// PCN
constexpr DeliveryStrategy kList105[] = {
    {{16, 21, 59}, Slots({})},
};
// PHL
constexpr DeliveryStrategy kList106[] = {
    {{16, 21, 85}, Slots({{0, 2}, {18, 1}})},
    {{51}, Slots({{0, 1}, {5, 1}})},
    {{16, 21, 2}, Slots({})},
};
// PLW
constexpr DeliveryStrategy kList107[] = {
    {{61, 47}, Slots({})},
};
// POL
constexpr DeliveryStrategy kList108[] = {
    {{16, 24, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{16, 24, 2}, Slots({{0, 2}, {1, 1}})},
    {{70}, Slots({{0, 2}, {1, 1}, {10, 1}, {12, 1}})},
    {{78}, Slots({{0, 2}, {1, 1}, {10, 1}, {12, 1}, {13, 1}})},
    {{77}, Slots({{0, 2}, {1, 1}, {10, 1}, {11, 2}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// PRI
constexpr DeliveryStrategy kList109[] = {
    {{61}, Slots({})},
};
// PRT
constexpr DeliveryStrategy kList110[] = {
    {{16, 24, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{16, 24, 2, 46}, Slots({{0, 2}, {1, 1}})},
    {{16, 71, 46}, Slots({{0, 2}, {10, 1}})},
    {{47, 100}, Slots({{0, 1}, {1, 1}, {10, 1}})},
    {{47, 16}, Slots({{0, 1}, {4, 1}})},
};
// PRY
constexpr DeliveryStrategy kList111[] = {
    {{16, 72, 47}, Slots({})},
};
// PYF
constexpr DeliveryStrategy kList112[] = {
    {{34, 2}, Slots({})},
    {{2, 54}, Slots({{0, 1}, {4, 1}, {5, 2}})},
    {{2, 53}, Slots({{0, 1}, {4, 1}, {5, 1}})},
};
// REU
constexpr DeliveryStrategy kList113[] = {
    {{34, 82}, Slots({})},
};
// ROU
constexpr DeliveryStrategy kList114[] = {
    {{19, 2}, Slots({})},
    {{19, 72}, Slots({{10, 1}})},
    {{65}, Slots({{0, 2}, {1, 1}, {6, 1}, {7, 1}, {8, 1}, {10, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// RUS
constexpr DeliveryStrategy kList115[] = {
    {{16, 73}, Slots({{0, 2}})},
    {{74}, Slots({{0, 2}, {1, 1}, {10, 1}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{16, 73, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{16, 73, 3}, Slots({{0, 2}, {1, 1}, {2, 2}})},
};
// SGP
constexpr DeliveryStrategy kList116[] = {
    {{20, 25, 2, 3}, Slots({{0, 2}, {1, 1}})},
    {{2, 25}, Slots({{0, 2}, {1, 1}, {10, 1}})},
    {{2, 19, 25}, Slots({{0, 2}, {1, 1}, {6, 1}})},
    {{2, 34}, Slots({{0, 2}, {1, 1}, {6, 1}, {10, 1}, {11, 1}})},
    {{2, 43}, Slots({{0, 2}, {1, 1}, {10, 1}, {11, 2}, {12, 3}})},
    {{2, 43}, Slots({{0, 2}, {1, 1}, {6, 1}, {10, 1}, {11, 2}, {12, 3}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// SGS
constexpr DeliveryStrategy kList117[] = {
    {{24, 16, 17, 2}, Slots({{0, 2}, {1, 1}})},
    {{24, 16, 17, 3, 2}, Slots({{0, 2}, {1, 1}, {2, 2}})},
    {{24, 16, 17, 47}, Slots({{0, 1}, {4, 1}})},
    {{24, 16, 17, 47}, Slots({{0, 5}, {4, 1}})},
};
// SHN
constexpr DeliveryStrategy kList118[] = {
    {{24, 16, 2, 47}, Slots({{0, 2}, {1, 1}})},
    {{24, 16, 14, 10}, Slots({{0, 2}, {1, 1}, {2, 2}})},
};
// SWE
constexpr DeliveryStrategy kList119[] = {
    {{19, 2}, Slots({})},
    {{19, 47, 2}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{19, 71}, Slots({{0, 2}, {1, 1}, {10, 1}})},
    {{19, 75}, Slots({{0, 2}, {1, 1}, {10, 1}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// SYC
constexpr DeliveryStrategy kList120[] = {
    {{16, 21, 2, 55}, Slots({})},
};
// SYR
constexpr DeliveryStrategy kList121[] = {
    {{34, 2, 47}, Slots({})},
};
// TCA
constexpr DeliveryStrategy kList122[] = {
    {{24, 16, 17, 2}, Slots({{0, 2}, {1, 1}})},
    {{24, 16, 17, 3, 2}, Slots({{0, 34}, {1, 1}, {2, 2}})},
    {{24, 16, 17, 3, 2}, Slots({{0, 2}, {1, 1}, {2, 2}})},
    {{24, 16, 17, 47}, Slots({{0, 1}, {4, 1}})},
    {{24, 16, 17, 47}, Slots({{0, 5}, {4, 1}})},
};
// TCD
constexpr DeliveryStrategy kList123[] = {
    {{16, 73, 47}, Slots({})},
};
// THA
constexpr DeliveryStrategy kList124[] = {
    {{24, 19, 15}, Slots({})},
    {{24, 19, 1, 11}, Slots({{1, 1}, {2, 2}})},
    {{47, 48}, Slots({{0, 1}, {4, 1}})},
};
// TUR
constexpr DeliveryStrategy kList125[] = {
    {{105, 63}, Slots({})},
    {{105, 63}, Slots({{0, 2}, {1, 1}, {2, 2}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{105, 78}, Slots({{0, 2}, {1, 1}, {2, 1}, {3, 1}, {10, 1}, {11, 1}, {13, 1}})},
};
// TWN
constexpr DeliveryStrategy kList126[] = {
    {{19, 24, 3, 4, 2}, Slots({{14, 505}})},
    {{19, 22, 21, 7, 2}, Slots({{0, 2}, {1, 1}, {2, 3}, {10, 1}, {14, 505}})},
    {{19, 22, 21, 7, 2}, Slots({{0, 2}, {1, 1}, {2, 2}, {10, 1}, {14, 505}})},
    {{19, 22, 21, 7, 3}, Slots({{0, 2}, {1, 1}, {2, 1}, {3, 1}, {10, 1}, {14, 505}})},
    {{19, 24, 7, 2}, Slots({{0, 2}, {1, 1}, {14, 505}})},
    {{47}, Slots({{0, 1}, {4, 1}, {14, 505}})},
    {{114}, Slots({{14, 14}})},
};
// UKR
constexpr DeliveryStrategy kList127[] = {
    {{16, 72}, Slots({})},
    {{47}, Slots({{4, 1}})},
};
// USA
constexpr DeliveryStrategy kList128[] = {
    {{19, 68, 47, 47}, Slots({})},
    {{19, 68}, Slots({{1, 1}, {6, 1}})},
    {{68, 47, 48}, Slots({{0, 3}, {1, 1}, {4, 1}})},
    {{47, 48}, Slots({{0, 1}, {4, 1}})},
    {{51, 48}, Slots({{0, 8}, {4, 1}})},
};
// VCT
constexpr DeliveryStrategy kList129[] = {
    {{37, 2}, Slots({})},
    {{51}, Slots({{0, 1}, {4, 1}})},
    {{107}, Slots({{0, 4}})},
};
// VEN
constexpr DeliveryStrategy kList130[] = {
    {{2, 92}, Slots({})},
    {{2, 92, 47}, Slots({{0, 1}, {4, 1}})},
};
// VGB
constexpr DeliveryStrategy kList131[] = {
    {{24, 16, 47, 2}, Slots({{0, 2}, {1, 1}, {2, 2}})},
};
// ZAF
constexpr DeliveryStrategy kList132[] = {
    {{16, 21, 2}, Slots({})},
    {{47, 48}, Slots({{0, 1}, {4, 1}, {5, 2}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// CSK
constexpr DeliveryStrategy kList133[] = {
    {{16, 21, 2}, Slots({{0, 2}, {1, 1}})},
    {{81}, Slots({{0, 2}, {1, 1}, {6, 1}, {8, 1}, {9, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
};
// SUN
constexpr DeliveryStrategy kList134[] = {
    {{16, 24, 2}, Slots({{0, 2}})},
    {{69}, Slots({{0, 2}, {1, 1}, {10, 1}, {13, 1}})},
    {{47}, Slots({{0, 1}, {4, 1}})},
    {{16, 24, 2, 47}, Slots({{0, 3}, {1, 1}, {4, 1}})},
};

// Pairs each list with its number of rows. The position here is the id used in
// kDeliveryListOfCountry, so a list put in the middle would move the ids of all lists after it;
// add new ones at the end and raise the array size. The counts are written by hand and must be
// changed together with the rows: a count that is too small leaves the last rows out of use. If
// the size is raised without adding an entry, the extra one has count 0 and the check below stops
// the build.
constexpr DeliveryStrategyList kDeliveryLists[135] = {
    {kList0, 1},   {kList1, 2},   {kList2, 8},   {kList3, 2},   {kList4, 2},   {kList5, 1},
    {kList6, 2},   {kList7, 4},   {kList8, 2},   {kList9, 6},   {kList10, 2},  {kList11, 1},
    {kList12, 8},  {kList13, 3},  {kList14, 2},  {kList15, 2},  {kList16, 3},  {kList17, 1},
    {kList18, 2},  {kList19, 2},  {kList20, 4},  {kList21, 2},  {kList22, 3},  {kList23, 2},
    {kList24, 2},  {kList25, 11}, {kList26, 17}, {kList27, 4},  {kList28, 2},  {kList29, 1},
    {kList30, 2},  {kList31, 6},  {kList32, 2},  {kList33, 3},  {kList34, 2},  {kList35, 11},
    {kList36, 10}, {kList37, 2},  {kList38, 2},  {kList39, 2},  {kList40, 3},  {kList41, 1},
    {kList42, 2},  {kList43, 2},  {kList44, 1},  {kList45, 3},  {kList46, 2},  {kList47, 5},
    {kList48, 2},  {kList49, 1},  {kList50, 10}, {kList51, 2},  {kList52, 5},  {kList53, 7},
    {kList54, 11}, {kList55, 1},  {kList56, 2},  {kList57, 2},  {kList58, 3},  {kList59, 2},
    {kList60, 4},  {kList61, 2},  {kList62, 4},  {kList63, 5},  {kList64, 1},  {kList65, 6},
    {kList66, 9},  {kList67, 2},  {kList68, 3},  {kList69, 2},  {kList70, 4},  {kList71, 2},
    {kList72, 4},  {kList73, 3},  {kList74, 2},  {kList75, 2},  {kList76, 2},  {kList77, 9},
    {kList78, 2},  {kList79, 2},  {kList80, 2},  {kList81, 3},  {kList82, 3},  {kList83, 3},
    {kList84, 2},  {kList85, 2},  {kList86, 3},  {kList87, 3},  {kList88, 2},  {kList89, 1},
    {kList90, 5},  {kList91, 2},  {kList92, 1},  {kList93, 3},  {kList94, 2},  {kList95, 2},
    {kList96, 3},  {kList97, 4},  {kList98, 4},  {kList99, 3},  {kList100, 2}, {kList101, 9},
    {kList102, 1}, {kList103, 2}, {kList104, 1}, {kList105, 1}, {kList106, 3}, {kList107, 1},
    {kList108, 6}, {kList109, 1}, {kList110, 5}, {kList111, 1}, {kList112, 3}, {kList113, 1},
    {kList114, 4}, {kList115, 5}, {kList116, 7}, {kList117, 4}, {kList118, 2}, {kList119, 5},
    {kList120, 1}, {kList121, 1}, {kList122, 5}, {kList123, 1}, {kList124, 3}, {kList125, 4},
    {kList126, 7}, {kList127, 2}, {kList128, 5}, {kList129, 3}, {kList130, 2}, {kList131, 1},
    {kList132, 3}, {kList133, 3}, {kList134, 4},
};

// The list of each CountryIndex 1 to 250.
constexpr std::uint8_t kDeliveryListOfCountry[kMaxCountryIndex] = {
    6,   4,   17,  0,   18,  19,  6,   20,  21,  8,    // 1-10
    7,   22,  23,  24,  25,  26,  8,   0,   27,  11,   // 11-20
    11,  0,   8,   28,  29,  3,   30,  1,   4,   0,    // 21-30
    31,  0,   32,  33,  34,  0,   0,   35,  9,   36,   // 31-40
    37,  38,  39,  0,   0,   0,   40,  41,  0,   4,    // 41-50
    42,  43,  9,   44,  4,   45,  12,  0,   46,  47,   // 51-60
    4,   3,   48,  3,   1,   49,  50,  51,  1,   52,   // 61-70
    1,   13,  53,  4,   7,   0,   54,  55,  0,   56,   // 71-80
    1,   57,  1,   5,   1,   3,   0,   58,  59,  10,   // 81-90
    7,   1,   60,  9,   61,  62,  1,   63,  64,  65,   // 91-100
    13,  66,  67,  1,   68,  69,  70,  71,  3,   72,   // 101-110
    73,  3,   74,  1,   75,  76,  77,  78,  5,   14,   // 111-120
    79,  1,   1,   80,  81,  3,   82,  83,  8,   84,   // 121-130
    85,  86,  87,  88,  89,  90,  91,  1,   92,  93,   // 131-140
    1,   1,   94,  95,  0,   96,  15,  3,   0,   97,   // 141-150
    15,  0,   10,  0,   9,   3,   3,   16,  98,  99,   // 151-160
    3,   100, 101, 102, 103, 104, 105, 3,   106, 107,  // 161-170
    0,   108, 109, 2,   110, 111, 2,   112, 0,   113,  // 171-180
    114, 115, 0,   0,   5,   0,   116, 117, 118, 2,    // 181-190
    0,   0,   4,   0,   0,   10,  2,   0,   4,   4,    // 191-200
    119, 0,   120, 121, 122, 123, 0,   124, 5,   16,   // 201-210
    5,   2,   2,   0,   3,   125, 0,   126, 0,   0,    // 211-220
    127, 7,   14,  128, 5,   0,   129, 130, 131, 7,    // 221-230
    5,   0,   10,  2,   0,   2,   132, 0,   2,   2,    // 231-240
    6,   133, 6,   2,   2,   2,   5,   134, 6,   2,    // 241-250
};

// Runs while compiling, through the static_assert that follows, and costs nothing at run time. It
// covers the structure: list lengths, code range, rows without a code, and list ids. It does not
// look at the rules, at the order of the rows or at whether the country names in the comments
// match the ids, so such changes have to be checked by hand.
constexpr bool ListsAreWellFormed() {
  // Goes through the lists by position and not by country, so a list that no country refers to is
  // checked as well.
  for (const DeliveryStrategyList& list : kDeliveryLists) {
    // Count 0 is refused, so every country from 1 to kMaxCountryIndex has at least one strategy.
    // The upper end keeps all lists within kMaxStrategies; the longest is the AUT list with 17
    // rows, so the limit cannot be set below 17 without failing here.
    if (list.count < 1 || list.count > kMaxStrategies) return false;
    // Walks as many rows as the count claims. If the count is larger than the array, entries[i]
    // reads past its end, which is not allowed in a constant expression, so the build fails. A
    // count that is too small passes, because the rows beyond it are not visited.
    for (std::uint32_t i = 0; i < list.count; ++i) {
      // Declared inside the loop so that it starts again for each row; one filled row must not
      // excuse an empty one after it.
      bool any = false;
      // Visits all code positions, including those a row does not write. In a row such as {47} the
      // first position is 47 and the others are 0. The loop variable is unsigned and 32 bits wide,
      // so a negative code would turn into a huge value and fail the range test.
      for (std::uint32_t code : list.entries[i].codes) {
        // 117 is the highest code the tables use, in the KOR row {116, 117}. A strategy with a
        // higher code needs this bound raised, or the build stops. The value 0 passes here, since
        // it marks a position that is not in use.
        if (code > 117) return false;
        // Once true it stays true, so zeros after or between codes do no harm. The AUT row {48,
        // 47, 0, 0, 0, 20} has three zeros before its last code and is accepted; a reader of the
        // codes therefore cannot take the first 0 as the end of the row.
        any = any || code != 0;
      }
      // Tested after all positions have been seen. A row whose codes are all 0 would be a strategy
      // that names nothing to build, and it is refused even if its rule is filled in.
      if (!any) return false;
    }
  }
  // Checks the second table, from country to list id. A surplus entry is already a compile error
  // because the array has a fixed size, but a missing one is not: the entries at the end would
  // become 0, which is a valid id, and those countries would quietly use kList0. Keep the row
  // comments in step with the entries when editing, so that such a gap can be seen.
  for (std::uint8_t id : kDeliveryListOfCountry) {
    // The quotient of the sizes is the number of lists, so the bound follows the table when lists
    // are added. With 135 lists, id 134 passes and 135 is refused. The id type is eight bits wide,
    // so ids end at 255.
    if (id >= sizeof kDeliveryLists / sizeof kDeliveryLists[0]) return false;
  }
  // Reached only when all lists and all ids have passed, since each failed test returns at once.
  return true;
}
// Stops the build when a table is malformed. This is what allows DeliveryStrategiesOf to use a
// list id as an index without testing it at run time.
static_assert(ListsAreWellFormed());
// Ties the country constant, the id table and the list table together at one known point. Austria
// is entry 16 and has id 26, the only list with 17 rows. Its neighbours have id 25 with 11 rows
// and id 8 with 2, so an entry added or lost before it shows up here. The number must be changed
// along with the AUT list.
static_assert(kDeliveryLists[kDeliveryListOfCountry[Country::kAUT - 1]].count == 17);
// The same kind of check for Germany, entry 57 with id 12, whose list is also the fallback for
// indexes above the table. The entries beside it have ids 45 and 0, with 3 rows and 1 row, so a
// shift by one is noticed. kList2 has 8 rows too, so this test alone does not tell those two lists
// apart.
static_assert(kDeliveryLists[kDeliveryListOfCountry[Country::kDEU - 1]].count == 8);

}  // namespace

// Maps a country index to its strategies in two steps, from country to list id and from id to
// list. What is returned is a small value with a pointer into constant tables: the rows live as
// long as the program, belong to the tables and must not be freed. Countries with the same id get
// the very same rows, so editing a shared list changes all of them.
DeliveryStrategyList DeliveryStrategiesOf(std::int32_t country) noexcept {
  // Zero and negative indexes give a null pointer with count 0. A caller must go by the count
  // before it touches the entries; a loop up to the count simply does nothing. Unlike an index
  // that is too high, such a value does not fall back to Germany.
  if (country < 1) return {nullptr, 0};
  // An index above the table uses the German list: 251, for example, becomes Germany's index and
  // yields 8 strategies. Replacing the parameter before the lookup keeps the line below within the
  // table. This test must follow the one for values under 1, and both are needed for the
  // subtraction to give a valid position.
  if (country > kMaxCountryIndex) country = Country::kDEU;
  // Country indexes start at 1 and the array at 0, hence the subtraction. Country 1 reads position
  // 0, finds id 6 and returns kList6 with 2 rows; country 250 reads position 249, finds id 2 and
  // returns kList2 with 8 rows.
  return kDeliveryLists[kDeliveryListOfCountry[country - 1]];
}

}  // namespace QV
