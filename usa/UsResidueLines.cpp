// UsResidueLines: the residue rule of the Input and Parsed records.
#include "usa/CassProcessor.h"

namespace QV {

void UsResidueLines::Add(const ByteString& text) {
  for (int i = 0; i < kCount; ++i) {
    ByteString& line = Lines[i];
    if (line.IsEmpty()) {
      line.Assign(text);
      line.Trim();
      return;
    }
  }
  ByteString& last = Lines[kCount - 1];
  last.AppendChar(' ');
  last.Append(text);
  last.Trim();
}

void UsResidueLines::AddIfNotEmpty(const void* /*owner*/, const ByteString& text) {
  if (!text.IsEmpty()) Add(text);
}

}  // namespace QV
