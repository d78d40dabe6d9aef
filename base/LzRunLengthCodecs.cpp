// The three run-length formats; see LzRunLengthCodecs.h.
#include "base/LzRunLengthCodecs.h"

#include <cstring>

namespace QV::ZBRL {

// The largest count that the 16-bit forms can hold.
static constexpr uint32_t kMaxRun16 = 0xFFFF;
static constexpr uint8_t kSpace = 0x20;

namespace {

// Output of an encoder, with the literal run that is open (its count byte
// written, its count still growing). A literal run's count byte holds its
// count plus `countBias`; a run closes by itself after `maxLiteral` bytes.
struct RunLengthWriter {
  // The first three fields are set by position in Encode, so their order matters.
  uint8_t* dst;
  uint32_t maxLiteral;
  uint32_t countBias;
  uint32_t out = 0;
  bool literalOpen = false;
  uint32_t countPos = 0;
  uint32_t count = 0;

  void Put(uint8_t b) { dst[out++] = b; }
  void Put16(uint32_t n) {
    Put(static_cast<uint8_t>(n & 0xFFu));
    Put(static_cast<uint8_t>(n >> 8));
  }
  // Appends a literal byte, opening a literal run when none is open.
  void Literal(uint8_t b) {
    if (!literalOpen) {
      literalOpen = true;
      // Leaves a gap for the count byte, which CloseLiteral fills in once the count is known.
      countPos = out++;
      count = 0;
    }
    Put(b);
    if (++count == maxLiteral) CloseLiteral();
  }
  // Must run before the codes of a run are put; otherwise they would land among the bytes of the
  // open literal run. It does nothing when none is open, so callers need not check.
  void CloseLiteral() {
    if (!literalOpen) return;
    dst[countPos] = static_cast<uint8_t>(count + countBias);
    literalOpen = false;
  }
};

// Input and output of a decoder, every step bounds-checked.
struct RunLengthReader {
  // Decode sets the first five fields by position, including a 0 for `in`, so a change in their
  // order must be made there too.
  const uint8_t* codes;
  uint32_t size;
  uint32_t in = 0;
  uint8_t* dst;
  uint32_t capacity;
  uint32_t out = 0;

  // `in` stays at or below size, so the subtraction cannot wrap. Byte and Count16 check nothing
  // themselves and rely on this test having been made.
  bool Has(uint32_t n) const { return size - in >= n; }
  uint8_t Byte() { return codes[in++]; }
  uint32_t Count16() {
    const uint32_t lo = codes[in];
    const uint32_t hi = codes[in + 1];
    in += 2;
    return lo | (hi << 8);
  }
  LzDecodeStatus Fill(uint8_t v, uint32_t n) {
    // Comparing with the room left, rather than adding n to `out`, keeps the test from
    // overflowing.
    if (n > capacity - out) return LzDecodeStatus::kOutputOverflow;
    if (n > 0) std::memset(dst + out, v, n);
    out += n;
    return LzDecodeStatus::kOk;
  }
  // Copies n literal bytes from the codes; the caller checked Has(n).
  LzDecodeStatus Copy(uint32_t n) {
    if (n > capacity - out) return LzDecodeStatus::kOutputOverflow;
    std::memcpy(dst + out, codes + in, n);
    in += n;
    out += n;
    return LzDecodeStatus::kOk;
  }
};

}  // namespace

// Length of the run of bytes equal to source[i] from i, at most kMaxRun16.
static uint32_t RunLength(const uint8_t* source, uint32_t n, uint32_t i) {
  // The caller guarantees i < n. A run of 70000 bytes is reported as 65535, and the encoder's next
  // step starts on the other 4465.
  const uint8_t c = source[i];
  uint32_t r = 1;
  while (r < kMaxRun16 && i + r < n && source[i + r] == c) ++r;
  return r;
}

// The loop shared by the encoders: `step(w, i)` writes the codes for the
// bytes from i on and answers how many source bytes they cover (at least 1).
template <class Step>
static bool Encode(uint32_t length, uint8_t* destination, uint32_t* outSize, uint32_t maxLiteral,
                   uint32_t countBias, Step step) {
  *outSize = 0;
  if (length > kRunLengthMaxSource) return false;
  RunLengthWriter w{destination, maxLiteral, countBias};
  uint32_t i = 0;
  while (i < length) i += step(w, i);
  // The source may end inside a literal run, whose count byte is still unwritten.
  w.CloseLiteral();
  *outSize = w.out;
  return true;
}

// The loop shared by the decoders: `step(r, c)` decodes the code whose code
// byte c was just read.
template <class Step>
static LzDecodeStatus Decode(const uint8_t* codes, uint32_t codeLength, uint8_t* destination,
                             uint32_t capacity, uint32_t* outSize, Step step) {
  *outSize = 0;
  RunLengthReader r{codes, codeLength, 0, destination, capacity};
  while (r.in < codeLength) {
    // The loop condition covers the read of the code byte. The step then sees `in` just past it
    // and must check any further bytes itself.
    const LzDecodeStatus status = step(r, r.Byte());
    if (status != LzDecodeStatus::kOk) return status;
  }
  *outSize = r.out;
  return LzDecodeStatus::kOk;
}

// ---- Space format -------------------------------------------------------

bool RunLengthEncodeSpace(const uint8_t* source, uint32_t length, uint8_t* destination,
                          uint32_t* outSize) {
  return Encode(length, destination, outSize, 127, 0,
                [&](RunLengthWriter& w, uint32_t i) -> uint32_t {
    const uint8_t c = source[i];
    // Runs of one or two bytes become literals. Starting at 3 also keeps the short form 128 + r at
    // 131 or more, clear of 129 and 130, which have meanings of their own.
    if (!(i + 2 < length && source[i + 1] == c && source[i + 2] == c)) {
      w.Literal(c);
      return 1;
    }
    const uint32_t r = RunLength(source, length, i);
    w.CloseLiteral();
    // Zeros and spaces have two-byte forms without a value byte, but only up to 255. A longer run
    // of them takes the 16-bit form like any other byte: 300 zeros give 129, 44, 1, 0.
    if (c == 0 && r <= 255) {
      w.Put(0);
      w.Put(static_cast<uint8_t>(r));
    } else if (c == kSpace && r <= 255) {
      w.Put(130);
      w.Put(static_cast<uint8_t>(r));
    } else if (r <= 127) {
      w.Put(static_cast<uint8_t>(128 + r));
      w.Put(c);
    } else if (r <= 255) {
      w.Put(128);
      w.Put(static_cast<uint8_t>(r));
      w.Put(c);
    } else {
      w.Put(129);
      w.Put16(r);
      w.Put(c);
    }
    return r;
  });
}

LzDecodeStatus RunLengthDecodeSpace(const uint8_t* codes, uint32_t codeLength, uint8_t* destination,
                                    uint32_t capacity, uint32_t* outSize) {
  return Decode(codes, codeLength, destination, capacity, outSize,
                [](RunLengthReader& r, uint8_t c) {
    if (c == 0 || c == 130) {
      if (!r.Has(1)) return LzDecodeStatus::kTruncatedBlock;
      return r.Fill(c == 0 ? 0 : kSpace, r.Byte());
    }
    if (c < 128) {
      if (!r.Has(c)) return LzDecodeStatus::kTruncatedBlock;
      return r.Copy(c);
    }
    if (c == 128) {
      if (!r.Has(2)) return LzDecodeStatus::kTruncatedBlock;
      // The count is read in its own statement because C++ does not fix the order in which
      // arguments are evaluated, and the value byte must be read second.
      const uint32_t n = r.Byte();
      return r.Fill(r.Byte(), n);
    }
    if (c == 129) {
      if (!r.Has(3)) return LzDecodeStatus::kTruncatedBlock;
      const uint32_t n = r.Count16();
      return r.Fill(r.Byte(), n);
    }
    // What remains is 131 to 255, a run of 3 to 127 bytes.
    if (!r.Has(1)) return LzDecodeStatus::kTruncatedBlock;
    return r.Fill(r.Byte(), c & 127u);
  });
}

// ---- Zero format --------------------------------------------------------

bool RunLengthEncodeZero(const uint8_t* source, uint32_t length, uint8_t* destination,
                         uint32_t* outSize) {
  return Encode(length, destination, outSize, 127, 0,
                [&](RunLengthWriter& w, uint32_t i) -> uint32_t {
    const uint8_t c = source[i];
    // The next byte is compared first, so RunLength is called only when there is a run of at least
    // two.
    const uint32_t r = (i + 1 < length && source[i + 1] == c) ? RunLength(source, length, i) : 1;
    // A lone zero goes out as a literal, since 128 + 1 is the code for a one-byte count. Two to
    // 127 zeros take a single byte, 130 to 255.
    if (c == 0 && r >= 2) {
      w.CloseLiteral();
      if (r <= 127) {
        w.Put(static_cast<uint8_t>(128 + r));
      } else if (r <= 255) {
        w.Put(129);
        w.Put(static_cast<uint8_t>(r));
      } else {
        w.Put(128);
        w.Put16(r);
      }
      return r;
    }
    // Such a run costs at least three bytes, so two or three equal bytes are left to the literals.
    if (r >= 4) {
      w.CloseLiteral();
      if (r <= 255) {
        w.Put(0);
        w.Put(static_cast<uint8_t>(r));
      } else {
        // The second 0 stands where the short form has its count. That count is never 0 here, so
        // the decoder can tell the two forms apart.
        w.Put(0);
        w.Put(0);
        w.Put16(r);
      }
      w.Put(c);
      return r;
    }
    w.Literal(c);
    return 1;
  });
}

LzDecodeStatus RunLengthDecodeZero(const uint8_t* codes, uint32_t codeLength, uint8_t* destination,
                                   uint32_t capacity, uint32_t* outSize) {
  return Decode(codes, codeLength, destination, capacity, outSize,
                [](RunLengthReader& r, uint8_t c) {
    if (c == 0) {
      if (!r.Has(1)) return LzDecodeStatus::kTruncatedBlock;
      uint32_t n = r.Byte();
      if (n == 0) {
        // The three bytes are the 16-bit count and the value; the short form has only its value
        // byte left to check.
        if (!r.Has(3)) return LzDecodeStatus::kTruncatedBlock;
        n = r.Count16();
      } else if (!r.Has(1)) {
        return LzDecodeStatus::kTruncatedBlock;
      }
      return r.Fill(r.Byte(), n);
    }
    if (c < 128) {
      if (!r.Has(c)) return LzDecodeStatus::kTruncatedBlock;
      return r.Copy(c);
    }
    if (c == 128) {
      if (!r.Has(2)) return LzDecodeStatus::kTruncatedBlock;
      return r.Fill(0, r.Count16());
    }
    if (c == 129) {
      if (!r.Has(1)) return LzDecodeStatus::kTruncatedBlock;
      return r.Fill(0, r.Byte());
    }
    // Here c is 130 to 255, which gives 2 to 127 zeros and needs no further input.
    return r.Fill(0, c & 127u);
  });
}

// ---- Bit-byte format ----------------------------------------------------

static bool HasOneBit(uint8_t c) { return c != 0 && (c & (c - 1)) == 0; }

// c must not be 0, for which the loop would never meet its end condition. For 0x20 the result is
// 5, and the decoder gets the byte back as 1 << 5.
static uint8_t BitNumber(uint8_t c) {
  uint8_t bit = 0;
  while ((c >> bit) != 1) ++bit;
  return bit;
}

bool RunLengthEncodeBits(const uint8_t* source, uint32_t length, uint8_t* destination,
                         uint32_t* outSize) {
  // A literal run's count byte holds count + 7; a full run of 120 bytes 127.
  return Encode(length, destination, outSize, 120, 7,
                [&](RunLengthWriter& w, uint32_t i) -> uint32_t {
    const uint8_t c = source[i];
    // Even a single zero is coded as a run, as it takes one byte: r = 1 gives 130. The added 1
    // keeps the code clear of 129, and r = 126 reaches 255.
    if (c == 0) {
      const uint32_t r = RunLength(source, length, i);
      w.CloseLiteral();
      if (r <= 126) {
        w.Put(static_cast<uint8_t>(128 + r + 1));
      } else if (r <= 380) {
        w.Put(129);
        // The short form ends at 126, so this one counts from 127: a run of 127 is stored as 0 and
        // one of 380 as 253. The values 254 and 255 are left free to mark runs of other bytes.
        w.Put(static_cast<uint8_t>(r - 127));
      } else {
        w.Put(128);
        w.Put16(r);
      }
      return r;
    }
    // Tested before the run check, so equal one-bit bytes in a row are coded one by one, each in a
    // single byte.
    if (HasOneBit(c)) {
      w.CloseLiteral();
      w.Put(BitNumber(c));
      return 1;
    }
    // A run of another byte takes four or five bytes, so it is used only from four equal bytes on.
    if (i + 3 < length && source[i + 1] == c && source[i + 2] == c && source[i + 3] == c) {
      const uint32_t r = RunLength(source, length, i);
      w.CloseLiteral();
      w.Put(129);
      if (r <= 255) {
        w.Put(254);
        w.Put(static_cast<uint8_t>(r));
      } else {
        w.Put(255);
        w.Put16(r);
      }
      w.Put(c);
      return r;
    }
    w.Literal(c);
    return 1;
  });
}

LzDecodeStatus RunLengthDecodeBits(const uint8_t* codes, uint32_t codeLength, uint8_t* destination,
                                   uint32_t capacity, uint32_t* outSize) {
  return Decode(codes, codeLength, destination, capacity, outSize,
                [](RunLengthReader& r, uint8_t c) {
    if (c <= 7) return r.Fill(static_cast<uint8_t>(1u << c), 1);
    if (c < 128) {
      // Codes 8 to 127 stand for 1 to 120 literal bytes, the reverse of the bias of 7 given to the
      // encoder.
      if (!r.Has(c - 7u)) return LzDecodeStatus::kTruncatedBlock;
      return r.Copy(c - 7u);
    }
    if (c == 128) {
      if (!r.Has(2)) return LzDecodeStatus::kTruncatedBlock;
      return r.Fill(0, r.Count16());
    }
    if (c == 129) {
      if (!r.Has(1)) return LzDecodeStatus::kTruncatedBlock;
      const uint32_t k = r.Byte();
      // Gives 127 to 380 zeros; the two values above 253 choose a run with its own value byte.
      if (k <= 253) return r.Fill(0, k + 127);
      if (k == 254) {
        if (!r.Has(2)) return LzDecodeStatus::kTruncatedBlock;
        const uint32_t n = r.Byte();
        return r.Fill(r.Byte(), n);
      }
      if (!r.Has(3)) return LzDecodeStatus::kTruncatedBlock;
      const uint32_t n = r.Count16();
      return r.Fill(r.Byte(), n);
    }
    // Undoes the encoder's 128 + r + 1: code 130 gives 1 zero and 255 gives 126.
    return r.Fill(0, (c - 1u) & 127u);
  });
}

}  // namespace QV::ZBRL
