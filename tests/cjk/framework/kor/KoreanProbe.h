// The Korean grammar tests' probe: the shared element-scan probe over
// country 117 (a Korean CJK machine's GrammarSets).
//
//     KoreanProbe probe(&rules, &contexts);
//     KoreanScan scan = probe.Scan(18, u"서울 강남구 06236");
//     scan.tokens == {{TOKEN_CLASS_PC, u"06236", 3, "LR"}}, scan.end == 12

#ifndef QV_TESTS_CJK_FRAMEWORK_KOR_KOREANPROBE_H
#define QV_TESTS_CJK_FRAMEWORK_KOR_KOREANPROBE_H

#include <cstdint>

#include "support/cjk/ElementScanProbe.h"

namespace QV::KoreanTesting {

inline constexpr std::int32_t kKorea = 117;

using KoreanToken = CjkTesting::ScanToken;
using KoreanScan = CjkTesting::ScanOutcome;
using KoreanCase = CjkTesting::ScanCase;
using CjkTesting::ExpectCases;
using CjkTesting::ScannerClass;

class KoreanProbe : public CjkTesting::ElementScanProbe {
 public:
  KoreanProbe(ZBRL::Allocator* rules, ZBRL::Allocator* contexts)
      : ElementScanProbe(rules, contexts, kKorea) {}
};

}  // namespace QV::KoreanTesting

#endif  // QV_TESTS_CJK_FRAMEWORK_KOR_KOREANPROBE_H
