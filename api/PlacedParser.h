// PlacedParser: a general parser on storage from an allocator (it is too
// large for a host thread's stack), destroyed and its storage given back
// when the owner lets it go.
//
//     PlacedParser parser = MakePlacedParser(allocator);
//     parser->Run(country, settings);
//
// Failures: a refused allocation throws OutOfMemoryException (nothing is
// left taken). Thread-safety: one owner, one thread.
#ifndef QV_API_PLACEDPARSER_H
#define QV_API_PLACEDPARSER_H

#include <memory>

#include "base/Allocator.h"

namespace QV {

class GeneralParser;

struct PlacedParserDelete {
  ZBRL::Allocator* allocator = nullptr;
  void operator()(GeneralParser* parser) const;
};

using PlacedParser = std::unique_ptr<GeneralParser, PlacedParserDelete>;

PlacedParser MakePlacedParser(ZBRL::Allocator* allocator);

}  // namespace QV

#endif  // QV_API_PLACEDPARSER_H
