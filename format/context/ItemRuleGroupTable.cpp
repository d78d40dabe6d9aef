// The item-rule groups by country (see ItemRuleGroupTable.h).
#include "format/context/ItemRuleGroupTable.h"

#include <bit>

namespace QV {

namespace {

// Group 0, Contact: 4 lists.
constexpr std::uint32_t kContactIds0[] = {1};
constexpr std::uint32_t kContactIds1[] = {1};
constexpr std::uint32_t kContactIds2[] = {1, 16};
constexpr std::uint32_t kContactIds3[] = {1};
constexpr ItemRuleGroupEntry kContactLists[] = {
    // values 2 (1): every other country
    {0x2ULL, 1, kContactIds0},
    // values 1 (1): DEU KOR PRK PSE SJM STP TLS TON WSM SCG ZWE ALA MNE NTZ SRB YUG
    {0x1ULL, 1, kContactIds1},
    // values 2 (1), 3 (16): GBR
    {0x6ULL, 2, kContactIds2},
    // values 4 (1): HUN
    {0x8ULL, 1, kContactIds3},
};
constexpr std::uint8_t kContactListOfCountry[kMaxCountryIndex] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1,
};

// Group 1, Organization: 2 lists.
constexpr std::uint32_t kOrganizationIds0[] = {1};
constexpr std::uint32_t kOrganizationIds1[] = {1, 3};
constexpr ItemRuleGroupEntry kOrganizationLists[] = {
    // values 1 (1): every other country
    {0x1ULL, 1, kOrganizationIds0},
    // values 1 (1), 2 (3): ABW AFG ANT ARE ARG ARM ATG AUT AZE BEL BGR BMU BVT CAN CHL CPV CRI
    // CYM CYP CZE DEU DNK DOM ECU ESP EST FIN FLK FRO GBR GIB GRL GTM HRV HUN IDN IOT ISL ITA
    // JAM JPN KOR LIE LUX MSR NLD NOR POL PRK PRT PSE SGP SGS SHN SJM SLV STP SVK SVN TCA TLS
    // TON VGB WSM SCG ZWE ALA BES CSK CUW MNE NTZ SRB SXM YUG
    {0x3ULL, 2, kOrganizationIds1},
};
constexpr std::uint8_t kOrganizationListOfCountry[kMaxCountryIndex] = {
    1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
    0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0,
    0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1,
    0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0,
    1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1,
};

// Group 2, Street: 26 lists.
constexpr std::uint32_t kStreetIds0[] = {1, 2};
constexpr std::uint32_t kStreetIds1[] = {1, 2};
constexpr std::uint32_t kStreetIds2[] = {1, 2};
constexpr std::uint32_t kStreetIds3[] = {1, 2, 16};
constexpr std::uint32_t kStreetIds4[] = {1, 2, 16};
constexpr std::uint32_t kStreetIds5[] = {1, 2};
constexpr std::uint32_t kStreetIds6[] = {1, 2};
constexpr std::uint32_t kStreetIds7[] = {3, 1};
constexpr std::uint32_t kStreetIds8[] = {1, 2};
constexpr std::uint32_t kStreetIds9[] = {1, 2, 23};
constexpr std::uint32_t kStreetIds10[] = {1, 21, 2};
constexpr std::uint32_t kStreetIds11[] = {1, 2, 17};
constexpr std::uint32_t kStreetIds12[] = {1, 14, 2};
constexpr std::uint32_t kStreetIds13[] = {1, 2, 11};
constexpr std::uint32_t kStreetIds14[] = {1, 2, 27};
constexpr std::uint32_t kStreetIds15[] = {1, 2, 23, 24};
constexpr std::uint32_t kStreetIds16[] = {1, 27, 2, 16};
constexpr std::uint32_t kStreetIds17[] = {1, 21, 2};
constexpr std::uint32_t kStreetIds18[] = {1, 2};
constexpr std::uint32_t kStreetIds19[] = {1, 2};
constexpr std::uint32_t kStreetIds20[] = {1};
constexpr std::uint32_t kStreetIds21[] = {1, 2, 25, 16};
constexpr std::uint32_t kStreetIds22[] = {1, 2, 23};
constexpr std::uint32_t kStreetIds23[] = {1, 2};
constexpr std::uint32_t kStreetIds24[] = {1, 12, 2};
constexpr std::uint32_t kStreetIds25[] = {1, 2, 16};
constexpr ItemRuleGroupEntry kStreetLists[] = {
    // values 1 (1), 2 (2): every other country
    {0x3ULL, 2, kStreetIds0},
    // values 1 (1), 3 (2): ARM ASM ATA ATF BGD BHR BLZ BMU CCK CHN CIV COK CXR DMA EGY FJI FLK
    // FRA FSM GAB GHA GIB GLP GMB GUF GUM HMD IOT IRL IRQ JAM JPN KNA LBN LUX MAR MCO MHL MLT
    // MMR MNP MSR MTQ MYS MYT NAM NCL NFK NGA NIU NZL OMN PHL PYF REU RWA SAU SEN SGP SGS SHN
    // SLE SPM TCA TKL TTO TUN TZA UMI VGB VIR WLF ZAF ZMB
    {0x5ULL, 2, kStreetIds1},
    // values 1 (1), 5 (2): BEN BRN COG DZA ISR LAO LKA MDV MRT MUS NER TGO TKM VNM YEM
    {0x11ULL, 2, kStreetIds2},
    // values 1 (1), 2 (2), 4 (16): DEU PRK PSE SJM STP TON WSM SCG ALA MNE NTZ SRB YUG
    {0xBULL, 3, kStreetIds3},
    // values 1 (1), 2 (2), 3 (16): ABW ANT NLD POL BES CUW SXM
    {0x7ULL, 3, kStreetIds4},
    // values 1 (1), 4 (2): ALB KGZ MOZ SYR
    {0x9ULL, 2, kStreetIds5},
    // values 9 (1), 10 (2): AUT MEX
    {0x300ULL, 2, kStreetIds6},
    // values 3 (3), 4 (1): AND
    {0xCULL, 2, kStreetIds7},
    // values 9 (1), 11 (2): AUS
    {0x500ULL, 2, kStreetIds8},
    // values 1 (1), 4 (2), 12 (23): BRA
    {0x809ULL, 3, kStreetIds9},
    // values 9 (1), 10 (21), 11 (2): CAN
    {0x700ULL, 3, kStreetIds10},
    // values 1 (1), 2 (2), 3 (17): CUB
    {0x7ULL, 3, kStreetIds11},
    // values 1 (1), 2 (14), 3 (2): GBR
    {0x7ULL, 3, kStreetIds12},
    // values 1 (1), 2 (2), 3 (11): GTM
    {0x7ULL, 3, kStreetIds13},
    // values 1 (1), 3 (2), 17 (27): HKG
    {0x10005ULL, 3, kStreetIds14},
    // values 1 (1), 3 (2), 13 (23), 15 (24): IND
    {0x5005ULL, 4, kStreetIds15},
    // values 1 (1), 2 (27), 3 (2), 4 (16): KOR
    {0xFULL, 4, kStreetIds16},
    // values 1 (1), 2 (21), 3 (2): MDG
    {0x7ULL, 3, kStreetIds17},
    // values 1 (1), 7 (2): NPL
    {0x41ULL, 2, kStreetIds18},
    // values 1 (1), 8 (2): PAK
    {0x81ULL, 2, kStreetIds19},
    // values 3 (1): THA
    {0x4ULL, 1, kStreetIds20},
    // values 1 (1), 2 (2), 3 (25), 4 (16): TLS
    {0xFULL, 4, kStreetIds21},
    // values 1 (1), 2 (2), 12 (23): TUR
    {0x803ULL, 3, kStreetIds22},
    // values 13 (1), 15 (2): TWN
    {0x5000ULL, 2, kStreetIds23},
    // values 1 (1), 2 (12), 3 (2): USA
    {0x7ULL, 3, kStreetIds24},
    // values 1 (1), 3 (2), 4 (16): ZWE
    {0xDULL, 3, kStreetIds25},
};
constexpr std::uint8_t kStreetListOfCountry[kMaxCountryIndex] = {
    4, 0, 0, 0, 5,  7, 4, 0, 0,  1,  1, 1,  1, 0, 8,  6,  0, 0, 0, 2,  0,  1,  0, 1,  0,  0, 0, 1,
    1, 0, 9, 0, 2,  0, 0, 0, 0,  10, 1, 0,  0, 1, 1,  0,  0, 2, 1, 0,  0,  0,  0, 11, 1,  0, 0, 0,
    3, 0, 1, 0, 0,  2, 0, 1, 0,  0,  0, 0,  0, 0, 1,  1,  1, 0, 1, 1,  12, 0,  1, 1,  0,  1, 1, 0,
    0, 0, 0, 0, 13, 1, 1, 0, 14, 1,  0, 0,  0, 0, 0,  15, 1, 1, 0, 1,  0,  2,  0, 1,  0,  1, 0, 0,
    5, 0, 0, 1, 16, 0, 2, 1, 0,  0,  0, 0,  2, 0, 0,  1,  0, 0, 1, 1,  0,  17, 2, 6,  1,  0, 0, 1,
    1, 0, 1, 5, 2,  1, 1, 2, 0,  1,  1, 1,  1, 2, 1,  1,  0, 1, 4, 0,  18, 0,  1, 1,  19, 0, 0, 0,
    1, 0, 0, 4, 0,  3, 0, 0, 3,  1,  0, 1,  0, 0, 1,  1,  0, 1, 1, 1,  1,  3,  0, 1,  0,  0, 0, 1,
    3, 0, 0, 0, 0,  0, 0, 5, 1,  0,  2, 20, 0, 1, 2,  21, 3, 1, 1, 22, 0,  23, 1, 0,  0,  1, 0, 24,
    0, 0, 0, 0, 1,  1, 2, 0, 1,  3,  2, 3,  1, 1, 25, 3,  4, 0, 4, 3,  3,  3,  0, 0,  4,  3,
};

// Group 3, DeliveryService: 6 lists.
constexpr std::uint32_t kDeliveryServiceIds0[] = {1, 2, 3};
constexpr std::uint32_t kDeliveryServiceIds1[] = {1, 2};
constexpr std::uint32_t kDeliveryServiceIds2[] = {1, 2, 3};
constexpr std::uint32_t kDeliveryServiceIds3[] = {1, 2, 3};
constexpr std::uint32_t kDeliveryServiceIds4[] = {1, 3};
constexpr std::uint32_t kDeliveryServiceIds5[] = {1, 2, 3};
constexpr ItemRuleGroupEntry kDeliveryServiceLists[] = {
    // values 1 (1), 2 (2), 3 (3): every other country
    {0x7ULL, 3, kDeliveryServiceIds0},
    // values 1 (1), 3 (2): ASM FSM GUM UMI VIR
    {0x5ULL, 2, kDeliveryServiceIds1},
    // values 1 (1), 2 (2), 7 (3): AUS BEL CHL PHL
    {0x43ULL, 3, kDeliveryServiceIds2},
    // values 5 (1), 6 (2), 7 (3): CAN ESP FRA
    {0x70ULL, 3, kDeliveryServiceIds3},
    // values 1 (1), 3 (3): SGP USA
    {0x5ULL, 2, kDeliveryServiceIds4},
    // values 1 (1), 2 (2), 9 (3): ARE
    {0x103ULL, 3, kDeliveryServiceIds5},
};
constexpr std::uint8_t kDeliveryServiceListOfCountry[kMaxCountryIndex] = {
    0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 4,
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Group 4, Building: 7 lists.
constexpr std::uint32_t kBuildingIds0[] = {1, 2};
constexpr std::uint32_t kBuildingIds1[] = {1, 2, 3};
constexpr std::uint32_t kBuildingIds2[] = {1, 2};
constexpr std::uint32_t kBuildingIds3[] = {1, 14, 2};
constexpr std::uint32_t kBuildingIds4[] = {1, 2};
constexpr std::uint32_t kBuildingIds5[] = {1, 3};
constexpr std::uint32_t kBuildingIds6[] = {1, 2, 14, 3};
constexpr ItemRuleGroupEntry kBuildingLists[] = {
    // values 1 (1), 3 (2): every other country
    {0x5ULL, 2, kBuildingIds0},
    // values 1 (1), 2 (2), 3 (3): AFG ARE ARG ARM ATG AZE BGR BMU BVT CHL CPV CRI CYM CYP CZE
    // DEU DNK DOM ECU EST FIN FRO GRL GTM HRV HUN IDN ISL ITA JAM KOR LIE LUX NOR PRK PSE SJM
    // SLV STP SVK SVN TON WSM SCG ZWE ALA CSK MNE NTZ SRB YUG
    {0x7ULL, 3, kBuildingIds1},
    // values 1 (1), 2 (2): ASM FSM GUM UMI USA VIR
    {0x3ULL, 2, kBuildingIds2},
    // values 1 (1), 3 (14), 4 (2): GBR HKG THA
    {0xDULL, 3, kBuildingIds3},
    // values 1 (1), 4 (2): LKA SGS TCA
    {0x9ULL, 2, kBuildingIds4},
    // values 1 (1), 3 (3): CHE
    {0x5ULL, 2, kBuildingIds5},
    // values 1 (1), 2 (2), 3 (14), 4 (3): TLS
    {0xFULL, 4, kBuildingIds6},
};
constexpr std::uint8_t kBuildingListOfCountry[kMaxCountryIndex] = {
    0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 2, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
    0, 0, 1, 0, 0, 0, 0, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0,
    0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 2, 0, 3, 0, 0, 1,
    0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 4, 0, 0, 1,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 1, 0, 0,
    1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 4, 0, 0, 3, 0, 0, 0, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2,
    0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 1,
};

// Group 5, SubBuilding: 7 lists.
constexpr std::uint32_t kSubBuildingIds0[] = {1, 2};
constexpr std::uint32_t kSubBuildingIds1[] = {1, 2, 3};
constexpr std::uint32_t kSubBuildingIds2[] = {1, 2, 3, 4};
constexpr std::uint32_t kSubBuildingIds3[] = {1, 2, 4};
constexpr std::uint32_t kSubBuildingIds4[] = {1, 2};
constexpr std::uint32_t kSubBuildingIds5[] = {1, 2};
constexpr std::uint32_t kSubBuildingIds6[] = {1, 3, 4};
constexpr ItemRuleGroupEntry kSubBuildingLists[] = {
    // values 1 (1), 3 (2): every other country
    {0x5ULL, 2, kSubBuildingIds0},
    // values 1 (1), 2 (2), 3 (3): AFG ARG ARM ATG AZE BGR BMU BVT CHL CPV CRI CYM CYP CZE DOM
    // ECU EST FIN FRO GRL GTM HRV HUN ISL JAM NOR SLV SVK SVN CSK
    {0x7ULL, 3, kSubBuildingIds1},
    // values 1 (1), 2 (2), 3 (3), 4 (4): ARE DEU DNK IDN ITA KOR LIE LUX PRK PSE RUS SJM STP
    // TLS TON USA WSM SCG ZWE ALA MNE NTZ SRB SUN YUG
    {0xFULL, 4, kSubBuildingIds2},
    // values 1 (1), 3 (2), 4 (4): AUS AUT BEL BHR BRA CHE COL ESP FRA GBR HKG IND IRL LVA MYS
    // PHL PRT QAT SWE THA TWN
    {0xDULL, 3, kSubBuildingIds3},
    // values 1 (1), 2 (2): ASM FSM GUM UMI VIR
    {0x3ULL, 2, kSubBuildingIds4},
    // values 1 (1), 4 (2): JPN
    {0x9ULL, 2, kSubBuildingIds5},
    // values 1 (1), 3 (3), 4 (4): MAC
    {0xDULL, 3, kSubBuildingIds6},
};
constexpr std::uint8_t kSubBuildingListOfCountry[kMaxCountryIndex] = {
    0, 1, 0, 0, 0, 0, 0, 2, 1, 1, 4, 0, 0, 1, 3, 3, 1, 0, 3, 0, 0, 0, 1, 3, 0, 0, 0, 0, 1, 0, 3, 0,
    0, 0, 1, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 3, 0, 1, 1, 0, 0, 1, 1, 1, 2, 0, 0, 2, 1, 0, 1, 0,
    0, 0, 3, 1, 0, 1, 0, 0, 3, 1, 4, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 4, 0, 3, 0, 0, 1,
    0, 1, 2, 3, 0, 3, 0, 0, 1, 0, 2, 1, 0, 5, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2,
    3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
    0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 2, 3, 0, 2, 0, 3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0,
    1, 0, 0, 0, 2, 0, 1, 1, 3, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 2, 2, 0, 0, 0, 0, 3, 0, 0, 0, 4, 0, 2,
    0, 0, 0, 0, 0, 4, 0, 0, 0, 2, 0, 2, 0, 0, 2, 2, 0, 1, 0, 2, 2, 2, 0, 2, 0, 2,
};

// Group 6, Locality: 2 lists.
constexpr std::uint32_t kLocalityIds0[] = {1};
constexpr std::uint32_t kLocalityIds1[] = {1};
constexpr ItemRuleGroupEntry kLocalityLists[] = {
    // values 1 (1): every other country
    {0x1ULL, 1, kLocalityIds0},
    // values 2 (1): CHE CZE DNK FRA HUN IRL LBR MWI PER CSK
    {0x2ULL, 1, kLocalityIds1},
};
constexpr std::uint8_t kLocalityListOfCountry[kMaxCountryIndex] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Group 7, Province: 3 lists.
constexpr std::uint32_t kProvinceIds0[] = {1};
constexpr std::uint32_t kProvinceIds1[] = {1};
constexpr std::uint32_t kProvinceIds2[] = {2, 1};
constexpr ItemRuleGroupEntry kProvinceLists[] = {
    // values 1 (1): every other country
    {0x1ULL, 1, kProvinceIds0},
    // values 2 (1): AUS BRA CAN CCK CHE CXR HMD ITA MDV SGP
    {0x2ULL, 1, kProvinceIds1},
    // values 1 (2), 2 (1): MEX USA
    {0x3ULL, 2, kProvinceIds2},
};
constexpr std::uint8_t kProvinceListOfCountry[kMaxCountryIndex] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
    0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Group 8, PostalCode: 3 lists.
constexpr std::uint32_t kPostalCodeIds0[] = {1};
constexpr std::uint32_t kPostalCodeIds1[] = {1};
constexpr std::uint32_t kPostalCodeIds2[] = {1, 9};
constexpr ItemRuleGroupEntry kPostalCodeLists[] = {
    // values 1 (1): every other country
    {0x1ULL, 1, kPostalCodeIds0},
    // values 2 (1): CRI
    {0x2ULL, 1, kPostalCodeIds1},
    // values 1 (1), 2 (9): JPN
    {0x3ULL, 2, kPostalCodeIds2},
};
constexpr std::uint8_t kPostalCodeListOfCountry[kMaxCountryIndex] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// Group 9, LocalityLine: 43 lists.
constexpr std::uint32_t kLocalityLineIds0[] = {1};
constexpr std::uint32_t kLocalityLineIds1[] = {1};
constexpr std::uint32_t kLocalityLineIds2[] = {1};
constexpr std::uint32_t kLocalityLineIds3[] = {1};
constexpr std::uint32_t kLocalityLineIds4[] = {3, 2};
constexpr std::uint32_t kLocalityLineIds5[] = {1};
constexpr std::uint32_t kLocalityLineIds6[] = {1};
constexpr std::uint32_t kLocalityLineIds7[] = {1, 2};
constexpr std::uint32_t kLocalityLineIds8[] = {1};
constexpr std::uint32_t kLocalityLineIds9[] = {1};
constexpr std::uint32_t kLocalityLineIds10[] = {1};
constexpr std::uint32_t kLocalityLineIds11[] = {1};
constexpr std::uint32_t kLocalityLineIds12[] = {1};
constexpr std::uint32_t kLocalityLineIds13[] = {10, 1};
constexpr std::uint32_t kLocalityLineIds14[] = {1};
constexpr std::uint32_t kLocalityLineIds15[] = {1, 14};
constexpr std::uint32_t kLocalityLineIds16[] = {13, 1};
constexpr std::uint32_t kLocalityLineIds17[] = {1, 2, 3};
constexpr std::uint32_t kLocalityLineIds18[] = {4, 7};
constexpr std::uint32_t kLocalityLineIds19[] = {1, 2};
constexpr std::uint32_t kLocalityLineIds20[] = {14, 1};
constexpr std::uint32_t kLocalityLineIds21[] = {1};
constexpr std::uint32_t kLocalityLineIds22[] = {1};
constexpr std::uint32_t kLocalityLineIds23[] = {1, 15};
constexpr std::uint32_t kLocalityLineIds24[] = {2};
constexpr std::uint32_t kLocalityLineIds25[] = {1};
constexpr std::uint32_t kLocalityLineIds26[] = {1, 12};
constexpr std::uint32_t kLocalityLineIds27[] = {1};
constexpr std::uint32_t kLocalityLineIds28[] = {9, 8, 17};
constexpr std::uint32_t kLocalityLineIds29[] = {1};
constexpr std::uint32_t kLocalityLineIds30[] = {3, 1};
constexpr std::uint32_t kLocalityLineIds31[] = {1, 3, 2, 18, 19, 20};
constexpr std::uint32_t kLocalityLineIds32[] = {3, 1};
constexpr std::uint32_t kLocalityLineIds33[] = {1};
constexpr std::uint32_t kLocalityLineIds34[] = {16, 1};
constexpr std::uint32_t kLocalityLineIds35[] = {1};
constexpr std::uint32_t kLocalityLineIds36[] = {1, 2};
constexpr std::uint32_t kLocalityLineIds37[] = {1};
constexpr std::uint32_t kLocalityLineIds38[] = {1};
constexpr std::uint32_t kLocalityLineIds39[] = {1};
constexpr std::uint32_t kLocalityLineIds40[] = {11, 1, 8};
constexpr std::uint32_t kLocalityLineIds41[] = {1};
constexpr std::uint32_t kLocalityLineIds42[] = {1};
constexpr ItemRuleGroupEntry kLocalityLineLists[] = {
    // values 15 (1): every other country
    {0x4000ULL, 1, kLocalityLineIds0},
    // values 1 (1): ARM BLZ BRN DMA DOM ECU EGY ERI FJI FLK GAB GBR GHA GIB GMB GNQ GRD GUY
    // HKG HUN IOT JAM KAZ KEN KIR LBY LCA MAC MLI MLT MRT MSR MUS MWI NAM NIC NPL NRU OMN PCN
    // RUS SGS SHN SLB SLE SUR SWZ TCA TCD TGO TTO TUV UGA UKR VUT YEM ZAF SUN
    {0x1ULL, 1, kLocalityLineIds1},
    // values 2 (1): BHR BMU BTN COK CYM IDN JOR KHM LBN LKA LSO NGA NIU NZL PAK SAU SGP TKL
    // VCT VGB
    {0x2ULL, 1, kLocalityLineIds2},
    // values 26 (1): ATA ATF AZE BEL BLR CZE DNK FRA MCO NCL PER PYF SPM SVK WLF CSK
    {0x2000000ULL, 1, kLocalityLineIds3},
    // values 7 (3), 8 (2): ASM CAN FSM GUM UMI USA VIR
    {0xC0ULL, 2, kLocalityLineIds4},
    // values 7 (1): CCK CXR HMD PLW
    {0x40ULL, 1, kLocalityLineIds5},
    // values 14 (1): BFA IRL UZB
    {0x2000ULL, 1, kLocalityLineIds6},
    // values 15 (1), 18 (2): CUB GEO IRN
    {0x24000ULL, 2, kLocalityLineIds7},
    // values 3 (1): LVA MMR SOM
    {0x4ULL, 1, kLocalityLineIds8},
    // values 4 (1): BGD VNM
    {0x8ULL, 1, kLocalityLineIds9},
    // values 8 (1): BHS MNG
    {0x80ULL, 1, kLocalityLineIds10},
    // values 24 (1): GTM SLV
    {0x800000ULL, 1, kLocalityLineIds11},
    // values 9 (1): IRQ KNA
    {0x100ULL, 1, kLocalityLineIds12},
    // values 1 (10), 24 (1): ALB
    {0x800001ULL, 2, kLocalityLineIds13},
    // values 28 (1): AND
    {0x8000000ULL, 1, kLocalityLineIds14},
    // values 1 (1), 15 (14): ARE
    {0x4001ULL, 2, kLocalityLineIds15},
    // values 32 (13), 34 (1): AUS
    {0x280000000ULL, 2, kLocalityLineIds16},
    // values 1 (1), 10 (2), 11 (3): BRA
    {0x601ULL, 3, kLocalityLineIds17},
    // values 15 (4), 26 (7): CHE
    {0x2004000ULL, 2, kLocalityLineIds18},
    // values 2 (1), 8 (2): CHN
    {0x82ULL, 2, kLocalityLineIds19},
    // values 2 (14), 18 (1): COL
    {0x20002ULL, 2, kLocalityLineIds20},
    // values 22 (1): CRI
    {0x200000ULL, 1, kLocalityLineIds21},
    // values 13 (1): ESH
    {0x1000ULL, 1, kLocalityLineIds22},
    // values 15 (1), 39 (15): ESP
    {0x4000004000ULL, 2, kLocalityLineIds23},
    // values 30 (2): EST
    {0x20000000ULL, 1, kLocalityLineIds24},
    // values 20 (1): HND
    {0x80000ULL, 1, kLocalityLineIds25},
    // values 4 (1), 23 (12): IND
    {0x400008ULL, 2, kLocalityLineIds26},
    // values 16 (1): ITA
    {0x8000ULL, 1, kLocalityLineIds27},
    // values 8 (9), 33 (8), 40 (17): JPN
    {0x8100000080ULL, 3, kLocalityLineIds28},
    // values 32 (1): KOR
    {0x80000000ULL, 1, kLocalityLineIds29},
    // values 29 (3), 31 (1): MDV
    {0x50000000ULL, 2, kLocalityLineIds30},
    // values 15 (1), 17 (3), 20 (2), 41 (18), 42 (19), 43 (20): MEX
    {0x70000094000ULL, 6, kLocalityLineIds31},
    // values 7 (3), 8 (1): NFK
    {0xC0ULL, 2, kLocalityLineIds32},
    // values 25 (1): PAN
    {0x1000000ULL, 1, kLocalityLineIds33},
    // values 15 (16), 21 (1): PHL
    {0x104000ULL, 2, kLocalityLineIds34},
    // values 5 (1): PNG
    {0x10ULL, 1, kLocalityLineIds35},
    // values 1 (1), 38 (2): SYC
    {0x2000000001ULL, 2, kLocalityLineIds36},
    // values 19 (1): THA
    {0x40000ULL, 1, kLocalityLineIds37},
    // values 37 (1): TLS
    {0x1000000000ULL, 1, kLocalityLineIds38},
    // values 27 (1): TUR
    {0x4000000ULL, 1, kLocalityLineIds39},
    // values 2 (11), 8 (1), 36 (8): TWN
    {0x800000082ULL, 3, kLocalityLineIds40},
    // values 18 (1): URY
    {0x20000ULL, 1, kLocalityLineIds41},
    // values 6 (1): VEN
    {0x20ULL, 1, kLocalityLineIds42},
};
constexpr std::uint8_t kLocalityLineListOfCountry[kMaxCountryIndex] = {
    0,  0, 0,  0,  13, 14, 0,  15, 0, 1,  4,  3,  3, 0,  16, 0,  3,  0,  3,  0,  6,  9, 0,  2, 10,
    0,  3, 1,  2,  0,  17, 0,  1,  2, 0,  0,  0,  4, 5,  18, 0,  19, 0,  0,  0,  0,  2, 20, 0, 0,
    21, 7, 5,  2,  0,  3,  0,  0,  1, 3,  1,  0,  1, 1,  1,  22, 23, 24, 0,  0,  1,  1, 3,  0, 4,
    1,  1, 7,  1,  1,  0,  0,  1,  0, 1,  0,  1,  0, 11, 0,  4,  1,  1,  5,  25, 0,  0, 1,  2, 26,
    1,  6, 7,  12, 0,  0,  27, 1,  2, 28, 1,  1,  0, 2,  1,  12, 29, 0,  0,  2,  0,  1, 1,  0, 2,
    2,  0, 0,  8,  1,  0,  3,  0,  0, 30, 31, 0,  0, 1,  1,  8,  10, 0,  0,  1,  1,  0, 1,  1, 0,
    0,  1, 3,  0,  32, 2,  1,  2,  0, 0,  1,  1,  2, 1,  2,  33, 1,  3,  34, 5,  35, 0, 0,  0, 0,
    0,  0, 3,  0,  0,  0,  1,  0,  2, 0,  0,  2,  1, 1,  0,  1,  1,  11, 0,  8,  3,  0, 1,  3, 0,
    0,  1, 36, 0,  1,  1,  1,  37, 0, 2,  0,  38, 0, 1,  0,  39, 1,  40, 0,  1,  1,  4, 41, 4, 6,
    0,  2, 42, 2,  4,  9,  1,  3,  0, 1,  0,  1,  0, 0,  0,  0,  3,  0,  0,  0,  0,  0, 1,  0, 0,
};

#define QV_GROUP_LISTS(Name) \
  { Name##Lists, Name##ListOfCountry, std::size(Name##Lists) }

struct GroupLists {
  const ItemRuleGroupEntry* lists;
  const std::uint8_t* listOfCountry;
  std::size_t listCount;
};

constexpr GroupLists kGroups[kItemRuleGroupCount] = {
    QV_GROUP_LISTS(kContact),         QV_GROUP_LISTS(kOrganization), QV_GROUP_LISTS(kStreet),
    QV_GROUP_LISTS(kDeliveryService), QV_GROUP_LISTS(kBuilding),     QV_GROUP_LISTS(kSubBuilding),
    QV_GROUP_LISTS(kLocality),        QV_GROUP_LISTS(kProvince),     QV_GROUP_LISTS(kPostalCode),
    QV_GROUP_LISTS(kLocalityLine),
};
#undef QV_GROUP_LISTS

// Every list offers a value, names one rule per value, and names only rules
// of its group's table.
constexpr bool ListsAreWellFormed() {
  for (int g = 0; g < kItemRuleGroupCount; ++g) {
    const ItemRuleTableView table = ItemRuleTableOf(g);
    for (std::size_t l = 0; l < kGroups[g].listCount; ++l) {
      const ItemRuleGroupEntry& e = kGroups[g].lists[l];
      if (e.valueMask == 0 ||
          static_cast<std::uint32_t>(std::popcount(e.valueMask)) != e.ruleCount) {
        return false;
      }
      for (std::uint32_t j = 0; j < e.ruleCount; ++j) {
        if (e.ruleIds[j] < 1 || e.ruleIds[j] > table.ruleCount) return false;
      }
    }
    for (int c = 0; c < kMaxCountryIndex; ++c) {
      if (kGroups[g].listOfCountry[c] >= kGroups[g].listCount) return false;
    }
  }
  return true;
}
static_assert(ListsAreWellFormed());
static_assert(std::size(kContactLists) == 4 && std::size(kOrganizationLists) == 2 &&
              std::size(kStreetLists) == 26 && std::size(kDeliveryServiceLists) == 6 &&
              std::size(kBuildingLists) == 7 && std::size(kSubBuildingLists) == 7 &&
              std::size(kLocalityLists) == 2 && std::size(kProvinceLists) == 3 &&
              std::size(kPostalCodeLists) == 3 && std::size(kLocalityLineLists) == 43);

constexpr std::array<CountryItemRuleGroups, kMaxCountryIndex + 1> BuildTable() {
  std::array<CountryItemRuleGroups, kMaxCountryIndex + 1> table{};
  for (int c = 1; c <= kMaxCountryIndex; ++c) {
    for (int g = 0; g < kItemRuleGroupCount; ++g) {
      table[c][g] = kGroups[g].lists[kGroups[g].listOfCountry[c - 1]];
    }
  }
  return table;
}

}  // namespace

constexpr std::array<CountryItemRuleGroups, kMaxCountryIndex + 1> ItemRuleGroupTable = BuildTable();

const CountryItemRuleGroups& ItemRuleGroupsOf(std::int32_t country) noexcept {
  if (country < 1 || country > kMaxCountryIndex) return ItemRuleGroupTable[0];
  return ItemRuleGroupTable[country];
}

void LoadItemRuleGroup(const ItemRuleGroupEntry& entry, ItemRuleGroup& group) noexcept {
  group.valueMask = entry.valueMask;
  group.ruleCount = entry.ruleCount;
  group.ruleIds = entry.ruleIds;
  std::uint32_t slot = 0;
  for (std::uint32_t bit = 0; bit < kItemRuleValueSlots; ++bit) {
    if ((entry.valueMask >> bit) & 1) group.values[slot++] = bit + 1;
  }
  for (; slot < kItemRuleValueSlots; ++slot) group.values[slot] = 0;
}

void LoadItemRuleGroups(std::int32_t country,
                        ItemRuleGroup (&groups)[kItemRuleGroupCount]) noexcept {
  const CountryItemRuleGroups& entry = ItemRuleGroupsOf(country);
  for (int g = 0; g < kItemRuleGroupCount; ++g) LoadItemRuleGroup(entry[g], groups[g]);
}

}  // namespace QV
