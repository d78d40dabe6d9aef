// TokenPredicate: the signature of the keyword recognisers' token tests.
//
// A token test answers a question about a text segment of the general
// parser (is it a street keyword, a house-number marker, a care-of word)
// without changing it. The grammar rules call them directly or hand them to
// the longest-prefix and longest-suffix combinators of TextSegment, passing
// their own settings and parser through unchanged.
//
// The country a test asks about is the parse's country, which the segment's
// tokenizer holds; settings and parser may be null for the tests that need
// nothing else of them (every test in parse/grammars/ at the top level).
//
// Thread-safety: a test runs on the thread of the parse that owns the
// segment and reads only constant data.
#ifndef QV_PARSE_GRAMMARS_TOKENPREDICATE_H
#define QV_PARSE_GRAMMARS_TOKENPREDICATE_H

#include "parse/TokenRange.h"

namespace QV {

// The combinators' predicate form: token tests are handed to them as they
// are, e.g. segment.TakeLongestSuffixWhere(IsNameParticle, data, parser, 2, 1).
using TokenPredicate = SegmentPredicate;

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_TOKENPREDICATE_H
