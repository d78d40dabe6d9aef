// The Japanese patterns of eight-line input (sets 7.1 to 7.8) and of
// nine-line input (sets 8.1 to 8.9), one set per line. Sets 7.6, 7.8, 8.6,
// 8.8 and 8.9 have the rows of set 5.6, set 8.5 those of set 7.5; they
// share the rows, each still fills a table of its own.

#include "cjk/strategies/patterns/TokenPatternRows.h"

namespace QV::pattern_rows {
namespace {

// Set 7.1 (15 rows).
constexpr TokenPatternRow kSet7_1[] = {
    {3, {HNO, CMP, REST}, 17575},
    {3, {HNO, DDLO, REST}, 15122},
    {4, {HNO, SBLDG, DDLO, REST}, 4300},
    {4, {DDLO, HNO, STREET, REST}, 871},
    {3, {BLDG, SBLDG, REST}, 600},
    {4, {BLDG, STREET, HNO, REST}, 556},
    {3, {HNO, BLDG, REST}, 297},
    {5, {HNO, STREET, BLDG, PC, REST}, 55},
    {4, {HNO, STREET, HNO, REST}, 20},
    {3, {HNO, STREET, REST}, 15},
    {3, {HNO, BLDG, REST}, 13},
    {2, {HNO, REST}, 12},
    {2, {CMP, REST}, 10},
    {2, {CONTACT, REST}, 7},
    {1, {REST}, 20761},
};

// Set 7.2 (14 rows).
constexpr TokenPatternRow kSet7_2[] = {
    {2, {LO, REST}, 20248},
    {2, {DLO, REST}, 16661},
    {3, {HNO, DDLO, REST}, 3995},
    {3, {DDLO, DLO, REST}, 2006},
    {4, {HNO, DDLO, DLO, REST}, 1389},
    {4, {PC, DDLO, DLO, REST}, 212},
    {2, {DDLO, REST}, 30},
    {2, {STREET, REST}, 20},
    {3, {HNO, STREET, REST}, 15},
    {4, {STREET, DDLO, BLDG, REST}, 12},
    {2, {HNO, REST}, 11},
    {6, {STREET, PC, BLDG, SBLDG, DDLO, REST}, 10},
    {3, {BLDG, SBLDG, REST}, 8},
    {1, {REST}, 1},
};

// Set 7.3 (11 rows).
constexpr TokenPatternRow kSet7_3[] = {
    {2, {PV, REST}, 38515},
    {2, {LO, REST}, 7933},
    {3, {DLO, PV, REST}, 3175},
    {3, {LO, PV, REST}, 2304},
    {2, {PC, REST}, 2280},
    {2, {DDLO, REST}, 2270},
    {2, {STREET, REST}, 2257},
    {3, {DLO, LO, REST}, 285},
    {2, {DLO, REST}, 100},
    {2, {HNO, REST}, 60},
    {1, {REST}, 768},
};

// Set 7.4 (9 rows).
constexpr TokenPatternRow kSet7_4[] = {
    {2, {PC, REST}, 52280},
    {2, {PV, REST}, 4000},
    {3, {PC, STREET, REST}, 2656},
    {2, {LO, REST}, 300},
    {2, {DLO, REST}, 285},
    {2, {DDLO, REST}, 200},
    {3, {DDLO, DLO, REST}, 150},
    {3, {DDLO, DDLO, REST}, 130},
    {1, {REST}, 301},
};

// Set 7.5 (8 rows).
constexpr TokenPatternRow kSet7_5[] = {
    {2, {CNTR, REST}, 55237},
    {2, {PC, REST}, 55186},
    {2, {PV, REST}, 4326},
    {2, {LO, REST}, 21},
    {2, {DLO, REST}, 15},
    {2, {DDLO, REST}, 10},
    {2, {BLDG, REST}, 8},
    {1, {REST}, 1},
};

// Set 7.6 (5 rows).
constexpr TokenPatternRow kSet7_6[] = {
    {2, {CNTR, REST}, 55237},
    {2, {PC, REST}, 55186},
    {2, {PV, REST}, 4326},
    {2, {LO, REST}, 21},
    {1, {REST}, 1},
};

// Set 7.7 (6 rows).
constexpr TokenPatternRow kSet7_7[] = {
    {2, {CNTR, REST}, 55237},
    {2, {PC, REST}, 55186},
    {2, {PV, REST}, 4326},
    {2, {LO, REST}, 21},
    {2, {HNO, REST}, 15},
    {1, {REST}, 1},
};

// Set 8.1 (16 rows).
constexpr TokenPatternRow kSet8_1[] = {
    {3, {HNO, CMP, REST}, 17575},
    {3, {HNO, DDLO, REST}, 15122},
    {4, {HNO, SBLDG, DDLO, REST}, 4300},
    {4, {DDLO, HNO, STREET, REST}, 871},
    {3, {BLDG, SBLDG, REST}, 600},
    {4, {BLDG, STREET, HNO, REST}, 556},
    {3, {HNO, BLDG, REST}, 297},
    {5, {HNO, STREET, BLDG, PC, REST}, 55},
    {4, {HNO, STREET, HNO, REST}, 20},
    {3, {HNO, STREET, REST}, 15},
    {3, {HNO, BLDG, REST}, 13},
    {2, {HNO, REST}, 12},
    {2, {DDLO, REST}, 11},
    {2, {CMP, REST}, 10},
    {2, {CONTACT, REST}, 7},
    {1, {REST}, 20761},
};

// Set 8.2 (15 rows).
constexpr TokenPatternRow kSet8_2[] = {
    {2, {LO, REST}, 20248},
    {2, {DLO, REST}, 16661},
    {3, {HNO, DDLO, REST}, 3995},
    {3, {DDLO, DLO, REST}, 2006},
    {4, {HNO, DDLO, DLO, REST}, 1389},
    {4, {PC, DDLO, DLO, REST}, 212},
    {2, {DDLO, REST}, 30},
    {2, {STREET, REST}, 20},
    {3, {HNO, STREET, REST}, 15},
    {4, {STREET, DDLO, BLDG, REST}, 12},
    {2, {HNO, REST}, 11},
    {6, {STREET, PC, BLDG, SBLDG, DDLO, REST}, 10},
    {3, {BLDG, SBLDG, REST}, 8},
    {3, {HNO, SBLDG, REST}, 6},
    {1, {REST}, 1},
};

// Set 8.3 (11 rows).
constexpr TokenPatternRow kSet8_3[] = {
    {2, {PV, REST}, 38515},
    {2, {LO, REST}, 7933},
    {3, {DLO, PV, REST}, 3175},
    {3, {LO, PV, REST}, 2304},
    {2, {PC, REST}, 2280},
    {2, {STREET, REST}, 2257},
    {3, {DLO, LO, REST}, 285},
    {2, {DLO, REST}, 100},
    {2, {HNO, REST}, 60},
    {2, {CMP, REST}, 50},
    {1, {REST}, 768},
};

// Set 8.4 (10 rows).
constexpr TokenPatternRow kSet8_4[] = {
    {2, {PC, REST}, 52280},
    {2, {PV, REST}, 4000},
    {3, {PC, STREET, REST}, 2656},
    {2, {LO, REST}, 300},
    {2, {DLO, REST}, 285},
    {2, {DDLO, REST}, 200},
    {2, {CMP, REST}, 200},
    {2, {BLDG, REST}, 150},
    {2, {STREET, REST}, 100},
    {1, {REST}, 301},
};

// Set 8.7 (7 rows).
constexpr TokenPatternRow kSet8_7[] = {
    {2, {CNTR, REST}, 55237},
    {2, {PC, REST}, 55186},
    {2, {PV, REST}, 4326},
    {2, {LO, REST}, 21},
    {2, {DLO, REST}, 18},
    {2, {HNO, REST}, 15},
    {1, {REST}, 1},
};

}  // namespace

extern const TokenPatternSet kJapaneseGroup7Sets[8] = {
    {"7.1", kSet7_1, 15},
    {"7.2", kSet7_2, 14},
    {"7.3", kSet7_3, 11},
    {"7.4", kSet7_4, 9},
    {"7.5", kSet7_5, 8},
    {"7.6", kSet7_6, 5},
    {"7.7", kSet7_7, 6},
    {"7.8", kSet7_6, 5},
};

extern const TokenPatternSet kJapaneseGroup8Sets[9] = {
    {"8.1", kSet8_1, 16},
    {"8.2", kSet8_2, 15},
    {"8.3", kSet8_3, 11},
    {"8.4", kSet8_4, 10},
    {"8.5", kSet7_5, 8},
    {"8.6", kSet7_6, 5},
    {"8.7", kSet8_7, 7},
    {"8.8", kSet7_6, 5},
    {"8.9", kSet7_6, 5},
};

}  // namespace QV::pattern_rows
