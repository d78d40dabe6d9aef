/*
 * Builds a GeneralParser in storage taken from an allocator and pairs it with a deleter that
 * destroys it and frees that storage; a throwing constructor frees it too.
 */
#include "api/PlacedParser.h"

#include <new>

#include "parse/GeneralParser.h"

namespace QV {

void PlacedParserDelete::operator()(GeneralParser* parser) const {
  parser->~GeneralParser();
  allocator->Free(parser, sizeof(GeneralParser));
}

PlacedParser MakePlacedParser(ZBRL::Allocator* allocator) {
  void* storage = ZBRL::Allocate(allocator, sizeof(GeneralParser));
  try {
    return PlacedParser(new (storage) GeneralParser(allocator), PlacedParserDelete{allocator});
  } catch (...) {
    allocator->Free(storage, sizeof(GeneralParser));
    throw;
  }
}

}  // namespace QV
