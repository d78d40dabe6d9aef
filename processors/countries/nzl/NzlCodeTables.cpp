// The code tables of the New Zealand reference file: street types (two
// hexadecimal characters, the row number), street qualifiers and postal
// delivery types (one character each). The reference file stores codes
// where the working record holds words; keys carry the codes of the
// working words, and candidates are compared through the words of their
// codes.

#include <cstdint>
#include <cstring>

#include "processors/countries/nzl/NzlProcessor.h"

namespace QV {

namespace {

struct CodeRow {
  const char* code;
  const char* word;
};

// The code of row k is k in two upper-case hexadecimal digits. The
// spellings are the file's own (TTOWERS, VALLEY twice).
constexpr CodeRow kStreetTypes[] = {
    {"01", "ACCESS"},       {"02", "ACCESSWAY"}, {"03", "ALLEY"},         {"04", "ANCHORAGE"},
    {"05", "APPROACH"},     {"06", "ARCADE"},    {"07", "ARCH"},          {"08", "AVENUE"},
    {"09", "BANK"},         {"0A", "BAY"},       {"0B", "BEACH"},         {"0C", "BELT"},
    {"0D", "BEND"},         {"0E", "BLUFF"},     {"0F", "BOULEVARD"},     {"10", "BRAE"},
    {"11", "BRIARS"},       {"12", "BRIDGE"},    {"13", "BYPASS"},        {"14", "CENTRE"},
    {"15", "CHASE"},        {"16", "CIRCLE"},    {"17", "CIRCUS"},        {"18", "CLAME"},
    {"19", "CLOSE"},        {"1A", "COMMON"},    {"1B", "COURT"},         {"1C", "COURTS"},
    {"1D", "COVE"},         {"1E", "CRESCENT"},  {"1F", "CREST"},         {"20", "CROSSING"},
    {"21", "CUL"},          {"22", "DALE"},      {"23", "DELL"},          {"24", "DEVIATION"},
    {"25", "DOWNS"},        {"26", "DRIVE"},     {"27", "DUNE"},          {"28", "EDGE"},
    {"29", "ELM"},          {"2A", "END"},       {"2B", "ENTRANCE"},      {"2C", "ESPLANADE"},
    {"2D", "ESTATE"},       {"2E", "FAIRWAY"},   {"2F", "FALL"},          {"30", "FARE"},
    {"31", "FARMS"},        {"32", "FEN"},       {"33", "FERN"},          {"34", "FLAT"},
    {"35", "FLATS"},        {"36", "GARDEN"},    {"37", "GARDENS"},       {"38", "GATE"},
    {"39", "GLADE"},        {"3A", "GLEN"},      {"3B", "GRANGE"},        {"3C", "GREEN"},
    {"3D", "GROVE"},        {"3E", "GULLY"},     {"3F", "HAVEN"},         {"40", "HEAD"},
    {"41", "HEIGHTS"},      {"42", "HIGHWAY"},   {"43", "HILL"},          {"44", "ISLAND"},
    {"45", "JUNCTION"},     {"46", "KEY"},       {"47", "KNOB"},          {"48", "LADDER"},
    {"49", "LANDING"},      {"4A", "LANE"},      {"4B", "LEA"},           {"4C", "LEADER"},
    {"4D", "LEIGH"},        {"4E", "LINE"},      {"4F", "LINK"},          {"50", "LOOKOUT"},
    {"51", "LOOP"},         {"52", "MALL"},      {"53", "MEAD"},          {"54", "MEADOWS"},
    {"55", "MEWS"},         {"56", "MILE"},      {"57", "MOTORWAY"},      {"58", "MOTU"},
    {"59", "MOUNT"},        {"5A", "NEAVES"},    {"5B", "OAKS"},          {"5C", "PADDOCK"},
    {"5D", "PAKU"},         {"5E", "PARADE"},    {"5F", "PARK"},          {"60", "PARKWAY"},
    {"61", "PASS"},         {"62", "PATH"},      {"63", "PLACE"},         {"64", "POINT"},
    {"65", "PRIORS"},       {"66", "PROMENADE"}, {"67", "QUADRANT"},      {"68", "QUAY"},
    {"69", "REEF"},         {"6A", "RESERVE"},   {"6B", "REST"},          {"6C", "RETREAT"},
    {"6D", "RIDGE"},        {"6E", "RISE"},      {"6F", "ROAD"},          {"70", "ROADS"},
    {"71", "ROADWAY"},      {"72", "ROUTE"},     {"73", "ROW"},           {"74", "RUN"},
    {"75", "SERVICE LANE"}, {"76", "SIDING"},    {"77", "SLOPE"},         {"78", "SPA"},
    {"79", "SPUR"},         {"7A", "SQUARE"},    {"7B", "STATE HIGHWAY"}, {"7C", "STEEP"},
    {"7D", "STEPS"},        {"7E", "STRAIGHT"},  {"7F", "STRAND"},        {"80", "STREET"},
    {"81", "TERRACE"},      {"82", "TERRACES"},  {"83", "TTOWERS"},       {"84", "TRACK"},
    {"85", "TRAIL"},        {"86", "TRAMWAY"},   {"87", "TREES"},         {"88", "VALE"},
    {"89", "VALLEY"},       {"8A", "VALLEY"},    {"8B", "VENUS"},         {"8C", "VIEW"},
    {"8D", "VIEWS"},        {"8E", "VILLAGE"},   {"8F", "VILLAS"},        {"90", "VISTA"},
    {"91", "VUE"},          {"92", "WALK"},      {"93", "WATERS"},        {"94", "WAY"},
    {"95", "WHARF"},        {"96", "WYND"},
};
static_assert(sizeof(kStreetTypes) / sizeof(kStreetTypes[0]) == 150);

constexpr CodeRow kStreetQualifiers[] = {
    {"1", "CENTRAL"},   {"2", "EAST"},      {"3", "EXTENSION"}, {"4", "LOWER"},
    {"5", "NORTH"},     {"6", "NORTHEAST"}, {"7", "NORTHWEST"}, {"8", "SOUTH"},
    {"9", "SOUTHEAST"}, {"A", "SOUTHWEST"}, {"B", "UPPER"},     {"C", "WEST"},
    {"D", "NO 1"},      {"E", "NO 2"},
};

constexpr CodeRow kDeliveryTypes[] = {
    {"1", "CMB"},
    {"2", "COUNTER DELIVERY"},
    {"3", "PO BOX"},
    {"4", "PRIVATE BAG"},
};

// Compares the text's Latin-1 form (characters above U+00FF as "_") with a
// table column, whole texts, case-sensitive.
template <std::size_t N>
UniString MapCode(ZBRL::Allocator* allocator, const CodeRow (&rows)[N], const char* none,
                  const UniString& text, bool decode) {
  UniString out(allocator);
  if (text.IsEmpty()) {
    out.AppendAscii(none);
    return out;
  }
  for (const CodeRow& row : rows) {
    const char* from = decode ? row.code : row.word;
    // No table text holds "_" or a character above U+00FF, so the units
    // compare directly with the table bytes.
    if (text.EqualsAscii(from)) {
      out.AppendAscii(decode ? row.word : row.code);
      return out;
    }
  }
  if (!decode) out.AppendAscii(none);
  return out;
}

}  // namespace

UniString MapStreetType(ZBRL::Allocator* allocator, const UniString& text, bool decode) {
  return MapCode(allocator, kStreetTypes, "00", text, decode);
}

UniString MapStreetQualifier(ZBRL::Allocator* allocator, const UniString& text, bool decode) {
  return MapCode(allocator, kStreetQualifiers, "0", text, decode);
}

UniString MapDeliveryType(ZBRL::Allocator* allocator, const UniString& text, bool decode) {
  return MapCode(allocator, kDeliveryTypes, "0", text, decode);
}

}  // namespace QV
