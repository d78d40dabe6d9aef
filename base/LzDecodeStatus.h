// The result of the block decoders of the LZ and run-length formats
// (LzBlockCodec.h, LzRunBlockCodec.h, LzRunLengthCodecs.h).
//
// A decoder never trusts its block: it reads only inside the block length it
// is given, writes only inside the destination capacity it is given, and
// copies only from bytes it has already produced. A block that asks for
// anything else is refused with one of the failure values below; the codecs
// never throw.
#ifndef QV_ZBRL_BASE_LZ_DECODE_STATUS_H
#define QV_ZBRL_BASE_LZ_DECODE_STATUS_H

namespace QV::ZBRL {

enum class LzDecodeStatus {
  kOk = 0,
  // An item, a control word, a code or the block header runs past the end
  // of the block.
  kTruncatedBlock,
  // A copy reaches back further than the bytes produced so far (or has
  // distance 0).
  kBadDistance,
  // The decoded data would not fit in the destination capacity.
  kOutputOverflow,
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_LZ_DECODE_STATUS_H
