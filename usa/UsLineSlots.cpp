// UsLookupContext::ParseIntoLineSlots: a text that the matcher takes out of
// the address again goes back into the request's line slots.
#include "usa/CassProcessor.h"
#include "usa/UsLookupContext.h"

namespace QV {

void UsLookupContext::ParseIntoLineSlots(UsResidueLines& slots, const ByteString& text) const {
  ByteString line(text);
  line.Trim();
  if (line.IsEmpty()) return;
  line.ToUpper();
  slots.Add(line);
}

}  // namespace QV
