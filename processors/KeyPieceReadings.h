// KeyPieceReadings: the word keys of one key piece of a term, as the search
// keys are built from them.
//
// A key piece is a composed term key "A_B_C_D_E" (qualifiers, descriptors
// and the name C between them) or a bare text. Its word keys are the
// readings of the name: the text between the second and third '_' (the
// whole piece when it holds fewer than two '_'), cut at every '^' (the
// closing mark and the separator of its variant readings), empty readings
// left out.
//
//     KeyPieceReadings(Text("__HOLLOW^^HOLOW__"))   // "HOLLOW", "HOLOW"
//     KeyPieceReadings(Text("_RUE_DU PORT__"))      // "DU PORT"
//     KeyPieceReadings(Text("__^^__"))              // none
//
// The readings are built on the piece's allocator.

#ifndef QV_PROCESSORS_KEYPIECEREADINGS_H
#define QV_PROCESSORS_KEYPIECEREADINGS_H

#include <vector>

#include "text/UniString.h"

namespace QV {

std::vector<UniString> KeyPieceReadings(const UniString& piece);

}  // namespace QV

#endif  // QV_PROCESSORS_KEYPIECEREADINGS_H
