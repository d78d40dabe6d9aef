// The correctors of the 21 countries with correction sequences of their own.
// Each replaces one or more of the three phases with its country's rules,
// which as a rule run before (or around) the base phase of the same name.
// They add no state: every one has the size of the base corrector, so the
// hint parser allocates and frees them alike.
#ifndef QV_HINTS_CORRECTORS_COUNTRYCORRECTORS_H
#define QV_HINTS_CORRECTORS_COUNTRYCORRECTORS_H

#include <cstdint>

#include "hints/correctors/HintCorrector.h"

namespace QV {

// Builds in `block` (room for a base corrector) the corrector of the
// country: one of the subclasses below, else the base corrector.
HintCorrector* ConstructCountryCorrector(void* block, std::int32_t country,
                                         ZBRL::Allocator* allocator, HintStore& store,
                                         const TokenRange& range, const std::uint64_t* tokenCount,
                                         HintContext& context, CombinationList& results);

#define QV_HINT_CORRECTOR(Name, Base, Phases) \
  class Name : public Base {                  \
   public:                                    \
    using Base::Base;                         \
    Phases                                    \
  }

#define QV_PHASE_A void PhaseA() override;
#define QV_PHASE_B void PhaseB(std::int32_t pass) override;
#define QV_PHASE_C void PhaseC(std::int32_t pass) override;

QV_HINT_CORRECTOR(HintCorrectorARG, HintCorrector, QV_PHASE_A QV_PHASE_B QV_PHASE_C);
QV_HINT_CORRECTOR(HintCorrectorAUS, HintCorrector, QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorAUT, HintCorrector, QV_PHASE_B QV_PHASE_C);
QV_HINT_CORRECTOR(HintCorrectorBEL, HintCorrector, );
QV_HINT_CORRECTOR(HintCorrectorBRA, HintCorrector, QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorCAN, HintCorrector, QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorCHE, HintCorrectorAUT, QV_PHASE_A QV_PHASE_C);
QV_HINT_CORRECTOR(HintCorrectorDNK, HintCorrector, QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorESP, HintCorrectorARG, );
QV_HINT_CORRECTOR(HintCorrectorFIN, HintCorrector, QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorFRA, HintCorrector, QV_PHASE_A QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorGBR, HintCorrector, QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorIRL, HintCorrector, QV_PHASE_A QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorITA, HintCorrector, );
QV_HINT_CORRECTOR(HintCorrectorLUX, HintCorrector, QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorMEX, HintCorrectorARG, QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorNLD, HintCorrector, QV_PHASE_B);
QV_HINT_CORRECTOR(HintCorrectorNOR, HintCorrector, );
QV_HINT_CORRECTOR(HintCorrectorNZL, HintCorrectorGBR, );
QV_HINT_CORRECTOR(HintCorrectorSWE, HintCorrector, );
QV_HINT_CORRECTOR(HintCorrectorUSA, HintCorrector, QV_PHASE_B);

#undef QV_PHASE_A
#undef QV_PHASE_B
#undef QV_PHASE_C
#undef QV_HINT_CORRECTOR

}  // namespace QV

#endif  // QV_HINTS_CORRECTORS_COUNTRYCORRECTORS_H
