// CheckAllCandidates: the form of the check dispatch that tries every
// candidate of the current token strategy in turn. Each candidate (a token
// class and a second int) is made the strategy's current candidate and its
// scan runs on the record; when the scan finds a token (event TOKEN_FOUND),
// the record's command becomes the check command of the candidate's class
// and the check runs through the parse context's dispatch (the country's
// handler, or the romanised one for the multi-line flag 1; no handler for
// another flag or another country: the check fails). A check that passes
// keeps the position where it left it; a failed one puts the position back
// where it was before the candidate (the position it reached becomes the
// previous position). A candidate whose scan finds nothing is skipped
// untouched.
//
// The record's event ends as TOKEN_FOUND (2) when any candidate passed,
// else TOKEN_NOT_FOUND (3); the answer is the same as a bool.
//
//     MyStrategy strategy;                  // implements CandidateStrategy
//     CheckAllCandidates(context, strategy, record);   // record.nextEvent 2 or 3
//
// Thread-safety: one processor's parse context, one thread.

#ifndef QV_CJK_CHECKS_CANDIDATECHECKLOOP_H
#define QV_CJK_CHECKS_CANDIDATECHECKLOOP_H

#include <cstdint>

namespace QV {

class ParseContext;
struct MachineRecord;

// One candidate of a token strategy: its token class first.
struct StrategyCandidate {
  std::int32_t tokenClass;
  std::int32_t value;
};

// The candidate side of a token strategy that the loop drives.
class CandidateStrategy {
 public:
  virtual ~CandidateStrategy() = default;
  virtual std::int32_t CandidateCount() const = 0;
  // Candidate k, 0 <= k < CandidateCount.
  virtual StrategyCandidate CandidateAt(std::int32_t k) const = 0;
  // The current candidate's scanner becomes one for the candidate's class.
  virtual void SetCurrentCandidate(const StrategyCandidate& candidate) = 0;
  // Runs the current candidate's scan on the record and sets its event
  // (TOKEN_FOUND when a token was found).
  virtual void RunCurrentCandidate(MachineRecord& record) = 0;
};

bool CheckAllCandidates(ParseContext& context, CandidateStrategy& strategy, MachineRecord& record);

}  // namespace QV

#endif  // QV_CJK_CHECKS_CANDIDATECHECKLOOP_H
