// The translation of processor results into API statuses.

#include "api/StatusTranslation.h"

namespace QV {

std::int32_t TranslateStatus(std::int32_t internalResult) {
  switch (internalResult) {
    case 0: case 101: case 102: case 154: case 155: case 156: case 157: case 158:
    case 258: case 300: case -8:
      return 0;
    case 151: case 201: case 202: case 252:
      return 1100;
    case 153: return 200;
    case 203: return 1800;
    case 204: case 255: return 1700;
    case 205: case 256: case -2: return 1500;
    case 206: case 257: case -7: return 1501;
    case 208: return 1503;
    case 301: return 1802;
    case -1: return -9900;
    case -3: case -4: case -5: return -9901;
    case -9: return -1300;
    default: return -10002;
  }
}

std::int32_t StatusOfDatabaseState(std::int32_t state) {
  return state == 7 ? 1501 : state == 6 ? 1503 : 1500;
}

}  // namespace QV
