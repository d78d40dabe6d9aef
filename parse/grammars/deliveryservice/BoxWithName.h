// BoxWithName: a post-box phrase with its number and the name of the
// dependent locality it is kept at ("BP 12 ST DENIS"; with `nameFirst` the
// name in front: "ST DENIS BP 12"), the French box form.
//
// Thread-safety: stateless; works on the caller's copies only.
#ifndef QV_PARSE_GRAMMARS_DELIVERYSERVICE_BOXWITHNAME_H
#define QV_PARSE_GRAMMARS_DELIVERYSERVICE_BOXWITHNAME_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"

namespace QV {

// Under the certified mode the first token must come from an input element
// of origin 2 to 6. The phrase, a number run (a marker may end the rest)
// and a name that holds no postal-code, building or sub-building word and
// does not begin with digits; no prefix of the whole segment may read as a
// locality line. Marks D_DS, weight 1, 90 (60 in pass 2).
bool RecognizeBoxWithName(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          std::uint32_t passValue, bool nameFirst);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_DELIVERYSERVICE_BOXWITHNAME_H
