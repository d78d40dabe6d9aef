// The supplementary Japanese patterns of list B: set S.1 (one-line input),
// sets S.2 and S.3 (the two lines of two-line input read under list B).

#include "cjk/strategies/patterns/TokenPatternRows.h"

namespace QV::pattern_rows {
namespace {

// Set S.1 (33 rows).
constexpr TokenPatternRow kSetS_1[] = {
    {15, {CNTR, PC, PV, LO, DLO, DDLO, STREET, HNO, DEL_SERVICE, BLDG, SBLDG, CMP, CONTACT, SBLDG, REST}, 11500},
    {10, {PC, PV, LO, DLO, DDLO, STREET, HNO, BLDG, SBLDG, REST}, 11000},
    {8, {PC, LO, DLO, DDLO, STREET, HNO, BLDG, REST}, 10000},
    {9, {PV, LO, DLO, DDLO, STREET, HNO, BLDG, SBLDG, REST}, 9550},
    {8, {PV, LO, DLO, DDLO, STREET, HNO, SBLDG, REST}, 9540},
    {8, {LO, DLO, DDLO, STREET, HNO, BLDG, SBLDG, REST}, 9500},
    {13, {PC, PV, LO, DLO, DDLO, STREET, HNO, DEL_SERVICE, BLDG, SBLDG, CMP, CONTACT, REST}, 8500},
    {8, {PC, PV, LO, DLO, DDLO, STREET, BLDG, REST}, 8000},
    {12, {CNTR, PC, PV, LO, DLO, DDLO, STREET, BLDG, SBLDG, CMP, CONTACT, REST}, 7500},
    {9, {PC, PV, LO, DLO, DDLO, STREET, BLDG, SBLDG, REST}, 7000},
    {11, {PC, PV, LO, DLO, DDLO, STREET, BLDG, SBLDG, CMP, CONTACT, REST}, 6000},
    {11, {PC, PV, LO, DLO, DDLO, STREET, BLDG, SBLDG, CMP, CONTACT, REST}, 6000},
    {12, {PC, PV, PV, LO, DLO, DDLO, STREET, HNO, BLDG, SBLDG, CMP, REST}, 5700},
    {11, {PC, PV, LO, DLO, DDLO, STREET, HNO, BLDG, SBLDG, CMP, REST}, 5500},
    {9, {PC, PV, LO, DLO, DDLO, STREET, BLDG, SBLDG, REST}, 5400},
    {8, {PC, PV, LO, DLO, DDLO, STREET, BLDG, REST}, 5300},
    {7, {PC, PV, LO, DLO, DDLO, STREET, REST}, 5200},
    {12, {CNTR, PC, LO, DLO, DDLO, STREET, DEL_SERVICE, BLDG, SBLDG, CMP, CONTACT, REST}, 5000},
    {11, {PC, LO, DLO, DDLO, STREET, DEL_SERVICE, BLDG, SBLDG, CMP, CONTACT, REST}, 4500},
    {9, {PC, PV, LO, HNO, DLO, HNO, BLDG, SBLDG, REST}, 4450},
    {8, {PC, PV, LO, HNO, DLO, HNO, SBLDG, REST}, 4400},
    {7, {PV, LO, HNO, DLO, HNO, SBLDG, REST}, 4350},
    {7, {PC, PV, HNO, DLO, HNO, SBLDG, REST}, 4340},
    {9, {PC, PV, DLO, HNO, DDLO, HNO, BLDG, SBLDG, REST}, 4300},
    {9, {PC, PV, DLO, HNO, DDLO, HNO, BLDG, SBLDG, REST}, 4200},
    {9, {PC, PV, LO, DLO, DDLO, HNO, BLDG, SBLDG, REST}, 4190},
    {9, {PC, PV, LO, DLO, STREET, HNO, BLDG, SBLDG, REST}, 4180},
    {9, {PC, PV, DLO, HNO, STREET, HNO, BLDG, SBLDG, REST}, 4170},
    {8, {PC, PV, DLO, HNO, STREET, HNO, SBLDG, REST}, 4150},
    {7, {PC, PV, DLO, HNO, STREET, HNO, REST}, 4125},
    {8, {PC, PV, LO, DLO, DDLO, STREET, HNO, REST}, 4100},
    {16, {CNTR, PC, PV, PV, LO, DLO, DDLO, STREET, HNO, DEL_SERVICE, BLDG, SBLDG, CMP, CONTACT, SBLDG, REST}, 4000, 1, 0},
    {1, {REST}, 4},
};

// Set S.2 (4 rows).
constexpr TokenPatternRow kSetS_2[] = {
    {2, {PC, REST}, 90000},
    {2, {CNTR, REST}, 10000},
    {16, {CNTR, PC, PV, PV, LO, DLO, DDLO, STREET, HNO, DEL_SERVICE, BLDG, SBLDG, CMP, CONTACT, SBLDG, REST}, 8000, 1, 0},
    {1, {REST}, 4},
};

// Set S.3 (13 rows).
constexpr TokenPatternRow kSetS_3[] = {
    {2, {CNTR, REST}, 60000},
    {2, {PC, REST}, 55186},
    {2, {PV, REST}, 4326},
    {4, {PV, CNTR, PC, REST}, 4100},
    {4, {PV, PC, CNTR, REST}, 4000},
    {3, {PV, PC, REST}, 3500},
    {4, {LO, CNTR, PC, REST}, 3100},
    {4, {LO, PC, CNTR, REST}, 3000},
    {2, {LO, REST}, 2000},
    {3, {LO, STREET, REST}, 1500},
    {3, {LO, PV, REST}, 1000},
    {16, {CNTR, PC, PV, PV, LO, DLO, DDLO, STREET, HNO, DEL_SERVICE, BLDG, SBLDG, CMP, CONTACT, SBLDG, REST}, 500, 1, 0},
    {1, {REST}, 1},
};

}  // namespace

extern const TokenPatternSet kSupplementarySets[3] = {
    {"S.1", kSetS_1, 33},
    {"S.2", kSetS_2, 4},
    {"S.3", kSetS_3, 13},
};

}  // namespace QV::pattern_rows
