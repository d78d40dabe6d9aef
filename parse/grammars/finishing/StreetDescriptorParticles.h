// StreetDescriptorParticles: the first candidate check, run on every result
// of every country. A street-type word that follows a name particle in the
// input ("CHEMIN DE LA CROIX": LA before CROIX) belongs to the street name,
// not to its post-descriptor.
//
//     CheckStreetDescriptorParticles(result, workspace);   // always true
//
// Which particle lists (ParticleLists: English, German, French, ...) a
// country reads is a constant table by CountryIndex; a country without a
// flag gets no repair.
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_STREETDESCRIPTORPARTICLES_H
#define QV_PARSE_GRAMMARS_FINISHING_STREETDESCRIPTORPARTICLES_H

#include <cstdint>

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// Whether the country reads particle list `list` (0 to 11); false outside
// the table.
bool CountryUsesParticleList(std::int32_t country, std::int32_t list);

// For each street with a post-descriptor whose word (the last token of the
// street's range with the text of the pre- or post-descriptor) has a token
// before it: when that token's match text is a particle of a list the
// parse's country reads, the post-descriptor is appended to the name after
// one blank and cleared. The pre-descriptor never changes. Returns true.
bool CheckStreetDescriptorParticles(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_STREETDESCRIPTORPARTICLES_H
