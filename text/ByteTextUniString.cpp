// ByteText: assignment from a UniString (see ByteText.h).
#include "text/ByteText.h"

#include "text/charset/CharsetCodes.h"
#include "text/UniString.h"

namespace QV {

// The 7-bit charset of the tokenizer's texts.
static constexpr CharsetCode kCharsetUsAscii = 38;

void ByteText::AssignFromUniString(const UniString& string) {
  // The encoder writes one byte per 16-bit unit (each unit of a surrogate
  // pair becomes a '_'), so the room is the unit length, not the character
  // length. The room is made before the text is emptied, so that a refused
  // allocation leaves the text as it was.
  const std::uint32_t units = string.GetUnitLength();
  GiveUpFrontOffset();
  Reserve(units);
  Clear();
  if (units == 0) return;
  std::uint32_t size = units + 1;
  string.EncodeToBuffer(m_text, size, kCharsetUsAscii);
  // Bytes written less the NUL; the encoder terminated them.
  m_length = size - 1;
}

}  // namespace QV
