// The Japanese patterns of six-line input (sets 5.1 to 5.6) and of
// seven-line input (sets 6.1 to 6.7), one set per line. Sets 6.6 and 6.7
// have the rows of set 5.6 and share them; each still fills a table of its
// own.

#include "cjk/strategies/patterns/TokenPatternRows.h"

namespace QV::pattern_rows {
namespace {

// Set 5.1 (51 rows).
constexpr TokenPatternRow kSet5_1[] = {
    {3, {HNO, DLO, REST}, 20000},
    {3, {HNO, DDLO, REST}, 15122},
    {3, {DLO, DDLO, REST}, 6000},
    {4, {PV, LO, DDLO, REST}, 5000},
    {4, {DLO, DDLO, HNO, REST}, 4400},
    {5, {DLO, DDLO, HNO, HNO, REST}, 4360},
    {3, {DLO, HNO, REST}, 4350},
    {4, {HNO, SBLDG, DDLO, REST}, 4300},
    {5, {HNO, DDLO, STREET, LO, REST}, 4200},
    {4, {HNO, DDLO, STREET, REST}, 4000},
    {4, {DDLO, HNO, STREET, REST}, 871},
    {4, {DDLO, HNO, SBLDG, REST}, 800},
    {3, {BLDG, HNO, REST}, 700},
    {3, {BLDG, SBLDG, REST}, 600},
    {4, {BLDG, STREET, HNO, REST}, 556},
    {5, {HNO, BLDG, DDLO, DLO, REST}, 400},
    {3, {HNO, BLDG, REST}, 297},
    {5, {HNO, STREET, BLDG, PC, REST}, 150},
    {4, {HNO, STREET, HNO, REST}, 140},
    {4, {STREET, HNO, STREET, REST}, 137},
    {3, {DDLO, HNO, REST}, 135},
    {3, {LO, DLO, REST}, 134},
    {3, {DDLO, DLO, REST}, 133},
    {3, {STREET, DDLO, REST}, 130},
    {5, {DLO, DDLO, STREET, HNO, REST}, 125},
    {2, {DLO, REST}, 120},
    {2, {DDLO, REST}, 110},
    {4, {DLO, HNO, STREET, REST}, 107},
    {4, {STREET, DDLO, HNO, REST}, 105},
    {4, {HNO, STREET, SBLDG, REST}, 103},
    {3, {HNO, SBLDG, REST}, 100},
    {3, {HNO, STREET, REST}, 90},
    {4, {HNO, STREET, DDLO, REST}, 85},
    {2, {HNO, REST}, 80},
    {3, {HNO, CMP, REST}, 70},
    {2, {BLDG, REST}, 60},
    {4, {SBLDG, HNO, DDLO, REST}, 50},
    {4, {DDLO, STREET, HNO, REST}, 45},
    {3, {DDLO, STREET, REST}, 40},
    {3, {CMP, SBLDG, REST}, 30},
    {4, {STREET, BLDG, SBLDG, REST}, 25},
    {3, {STREET, HNO, REST}, 20},
    {5, {STREET, HNO, DLO, LO, REST}, 18},
    {4, {DDLO, DDLO, STREET, REST}, 17},
    {5, {STREET, HNO, SBLDG, DDLO, REST}, 16},
    {2, {CONTACT, REST}, 15},
    {2, {CMP, REST}, 12},
    {3, {SBLDG, BLDG, REST}, 10},
    {3, {SBLDG, HNO, REST}, 3},
    {2, {SBLDG, REST}, 2},
    {1, {REST}, 20761},
};

// Set 5.2 (28 rows).
constexpr TokenPatternRow kSet5_2[] = {
    {2, {LO, REST}, 20248},
    {2, {DLO, REST}, 16661},
    {3, {LO, DLO, REST}, 5000},
    {3, {HNO, DDLO, REST}, 3995},
    {3, {DDLO, DLO, REST}, 2006},
    {4, {HNO, DDLO, DLO, REST}, 1389},
    {4, {PC, DDLO, DLO, REST}, 212},
    {2, {DDLO, REST}, 110},
    {2, {STREET, REST}, 100},
    {2, {HNO, REST}, 90},
    {4, {HNO, STREET, DDLO, REST}, 80},
    {4, {STREET, DDLO, BLDG, REST}, 70},
    {6, {STREET, PC, BLDG, SBLDG, DDLO, REST}, 60},
    {3, {PV, CNTR, REST}, 50},
    {4, {DDLO, HNO, SBLDG, REST}, 45},
    {3, {HNO, SBLDG, REST}, 40},
    {2, {BLDG, REST}, 30},
    {3, {DDLO, HNO, REST}, 20},
    {3, {BLDG, SBLDG, REST}, 15},
    {3, {STREET, HNO, REST}, 12},
    {5, {STREET, HNO, DLO, LO, REST}, 11},
    {4, {STREET, HNO, SBLDG, REST}, 10},
    {2, {SBLDG, REST}, 8},
    {2, {CMP, REST}, 6},
    {3, {DLO, DDLO, REST}, 5},
    {3, {STREET, DDLO, REST}, 4},
    {4, {SBLDG, HNO, DDLO, REST}, 3},
    {1, {REST}, 7459},
};

// Set 5.3 (20 rows).
constexpr TokenPatternRow kSet5_3[] = {
    {2, {PV, REST}, 38515},
    {2, {LO, REST}, 7933},
    {3, {DLO, PV, REST}, 3175},
    {3, {LO, PV, REST}, 2304},
    {4, {STREET, DDLO, DLO, REST}, 2100},
    {5, {STREET, HNO, DDLO, DLO, REST}, 2000},
    {3, {STREET, DLO, REST}, 1900},
    {4, {HNO, DDLO, DLO, REST}, 1800},
    {4, {HNO, DDLO, LO, REST}, 1700},
    {3, {DLO, LO, REST}, 285},
    {2, {DLO, REST}, 200},
    {2, {DDLO, REST}, 150},
    {2, {DLO, REST}, 100},
    {3, {HNO, DDLO, REST}, 90},
    {3, {DDLO, HNO, REST}, 87},
    {2, {HNO, REST}, 85},
    {3, {STREET, DDLO, REST}, 83},
    {2, {STREET, REST}, 82},
    {2, {SBLDG, REST}, 80},
    {1, {REST}, 768},
};

// Set 5.4 (14 rows).
constexpr TokenPatternRow kSet5_4[] = {
    {2, {PC, REST}, 52280},
    {3, {PC, STREET, REST}, 2656},
    {4, {PV, PC, CNTR, REST}, 2200},
    {2, {PV, REST}, 1000},
    {4, {LO, PC, CNTR, REST}, 500},
    {2, {LO, REST}, 400},
    {2, {DLO, REST}, 285},
    {3, {DDLO, HNO, REST}, 250},
    {4, {HNO, DDLO, STREET, REST}, 250},
    {2, {BLDG, REST}, 200},
    {3, {STREET, DLO, REST}, 180},
    {2, {DDLO, REST}, 150},
    {2, {STREET, REST}, 140},
    {1, {REST}, 301},
};

// Set 5.5 (6 rows).
constexpr TokenPatternRow kSet5_5[] = {
    {2, {CNTR, REST}, 55237},
    {2, {PC, REST}, 55186},
    {2, {PV, REST}, 4326},
    {2, {LO, REST}, 21},
    {2, {DLO, REST}, 21},
    {1, {REST}, 1},
};

// Set 5.6 (5 rows).
constexpr TokenPatternRow kSet5_6[] = {
    {2, {CNTR, REST}, 55237},
    {2, {PC, REST}, 55186},
    {2, {PV, REST}, 4326},
    {2, {LO, REST}, 21},
    {1, {REST}, 1},
};

// Set 6.1 (20 rows).
constexpr TokenPatternRow kSet6_1[] = {
    {3, {HNO, CMP, REST}, 17575},
    {3, {HNO, DDLO, REST}, 15122},
    {4, {HNO, SBLDG, DDLO, REST}, 4300},
    {4, {DDLO, HNO, STREET, REST}, 871},
    {3, {BLDG, SBLDG, REST}, 600},
    {4, {BLDG, STREET, HNO, REST}, 556},
    {3, {HNO, BLDG, REST}, 297},
    {5, {HNO, STREET, BLDG, PC, REST}, 220},
    {4, {HNO, STREET, HNO, REST}, 200},
    {6, {HNO, DDLO, BLDG, DDLO, STREET, REST}, 190},
    {3, {HNO, STREET, REST}, 180},
    {3, {HNO, BLDG, REST}, 160},
    {2, {HNO, REST}, 140},
    {2, {SBLDG, REST}, 120},
    {3, {DLO, DDLO, REST}, 110},
    {2, {DLO, REST}, 110},
    {2, {DDLO, REST}, 100},
    {2, {CONTACT, REST}, 7},
    {2, {CMP, REST}, 6},
    {1, {REST}, 20761},
};

// Set 6.2 (17 rows).
constexpr TokenPatternRow kSet6_2[] = {
    {2, {LO, REST}, 20248},
    {2, {DLO, REST}, 16661},
    {3, {HNO, DDLO, REST}, 3995},
    {3, {DDLO, DLO, REST}, 2006},
    {4, {HNO, DDLO, DLO, REST}, 1389},
    {4, {PC, DDLO, DLO, REST}, 212},
    {2, {DDLO, REST}, 100},
    {3, {HNO, STREET, REST}, 40},
    {4, {STREET, DDLO, BLDG, REST}, 30},
    {3, {DDLO, HNO, REST}, 20},
    {4, {DDLO, HNO, SBLDG, REST}, 15},
    {1, {BLDG}, 11},
    {2, {STREET, REST}, 10},
    {6, {STREET, PC, BLDG, SBLDG, DDLO, REST}, 10},
    {2, {SBLDG, REST}, 9},
    {1, {CMP}, 8},
    {1, {REST}, 1},
};

// Set 6.3 (17 rows).
constexpr TokenPatternRow kSet6_3[] = {
    {2, {PV, REST}, 38515},
    {2, {LO, REST}, 7933},
    {3, {DLO, PV, REST}, 3175},
    {3, {LO, PV, REST}, 2304},
    {3, {LO, DLO, REST}, 2290},
    {2, {PC, REST}, 2280},
    {3, {DLO, LO, REST}, 1100},
    {2, {DLO, REST}, 1000},
    {2, {DDLO, REST}, 900},
    {2, {STREET, REST}, 850},
    {3, {BLDG, SBLDG, REST}, 800},
    {2, {BLDG, REST}, 700},
    {3, {DDLO, HNO, REST}, 600},
    {2, {HNO, REST}, 500},
    {3, {HNO, SBLDG, REST}, 450},
    {2, {CMP, REST}, 90},
    {1, {REST}, 10},
};

// Set 6.4 (9 rows).
constexpr TokenPatternRow kSet6_4[] = {
    {2, {PC, REST}, 52280},
    {2, {PV, REST}, 4000},
    {3, {PC, STREET, REST}, 2656},
    {2, {LO, REST}, 300},
    {2, {DLO, REST}, 285},
    {3, {DDLO, DDLO, REST}, 260},
    {3, {HNO, DDLO, REST}, 240},
    {2, {CMP, REST}, 200},
    {1, {REST}, 301},
};

// Set 6.5 (9 rows).
constexpr TokenPatternRow kSet6_5[] = {
    {3, {PC, CNTR, REST}, 60000},
    {2, {CNTR, REST}, 55237},
    {2, {PC, REST}, 55186},
    {2, {PV, REST}, 4326},
    {2, {LO, REST}, 21},
    {2, {DLO, REST}, 15},
    {2, {DDLO, REST}, 13},
    {3, {HNO, DDLO, REST}, 10},
    {1, {REST}, 1},
};

}  // namespace

extern const TokenPatternSet kJapaneseGroup5Sets[6] = {
    {"5.1", kSet5_1, 51},
    {"5.2", kSet5_2, 28},
    {"5.3", kSet5_3, 20},
    {"5.4", kSet5_4, 14},
    {"5.5", kSet5_5, 6},
    {"5.6", kSet5_6, 5},
};

extern const TokenPatternSet kJapaneseGroup6Sets[7] = {
    {"6.1", kSet6_1, 20},
    {"6.2", kSet6_2, 17},
    {"6.3", kSet6_3, 17},
    {"6.4", kSet6_4, 9},
    {"6.5", kSet6_5, 9},
    {"6.6", kSet5_6, 5},
    {"6.7", kSet5_6, 5},
};

}  // namespace QV::pattern_rows
