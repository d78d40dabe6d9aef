// The check handlers of the CJK machines: one per country (CheckHandlerJPN,
// CHN, HKG, MAC, TWN, KOR) and CheckHandlerRomanised for text without the
// country's script. Dispatch runs the check command whose id the record
// holds and leaves TOKEN_OK or TOKEN_ERROR as the record's next event.
//
// Stand-in: the Japanese and Taiwanese, and the Chinese, Hong Kong,
// Macanese and Korean check handlers replace these. Until then every check
// command answers TOKEN_OK, EVALUATE_TOKENS_CMD answers END_PARSING, and
// nothing is stored; a handler counts its dispatches.
//
// Thread-safety: members of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERS_H
#define QV_CJK_CHECKS_CHECKHANDLERS_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

struct MachineRecord;

class CheckHandler {
 public:
  explicit CheckHandler(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  virtual ~CheckHandler() = default;
  CheckHandler(const CheckHandler&) = delete;
  CheckHandler& operator=(const CheckHandler&) = delete;

  // Runs the check command of the record (37-50 and 78; any other id
  // answers true and changes nothing).
  virtual bool Dispatch(MachineRecord& record);
  // Forgets what the last address left.
  virtual void Reset() {}

  std::uint32_t DispatchCount() const { return m_dispatches; }

 private:
  ZBRL::Allocator* m_allocator;
  std::uint32_t m_dispatches = 0;
};

#define QV_CHECK_HANDLER(Name)                    \
  class Name final : public CheckHandler {       \
   public:                                        \
    using CheckHandler::CheckHandler;             \
  }
QV_CHECK_HANDLER(CheckHandlerJPN);
QV_CHECK_HANDLER(CheckHandlerRomanised);
QV_CHECK_HANDLER(CheckHandlerCHN);
QV_CHECK_HANDLER(CheckHandlerHKG);
QV_CHECK_HANDLER(CheckHandlerMAC);
QV_CHECK_HANDLER(CheckHandlerTWN);
QV_CHECK_HANDLER(CheckHandlerKOR);
#undef QV_CHECK_HANDLER

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERS_H
