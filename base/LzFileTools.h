// Whole-file tools over LZ block streams: the form in which the engine's
// built-in tables are kept.
//
// A stream is a sequence of entries, each a 16-bit little-endian block length
// followed by an LZ block of that many bytes (LzBlockCodec.h); the decoded
// blocks, concatenated, are the data that was compressed.
//
// Thread-safety: LzCompressFile uses LzBlockEncode and so must not run on two
// threads at once (nor beside another LzBlockEncode); LzDecompressFile may run
// on several threads over different files.
#ifndef QV_ZBRL_BASE_LZ_FILE_TOOLS_H
#define QV_ZBRL_BASE_LZ_FILE_TOOLS_H

#include <cstdint>

namespace QV::ZBRL {

// Results of LzCompressFile and LzDecompressFile.
inline constexpr int kLzFileOk = 0;
// Either file cannot be opened (a source already opened is closed).
inline constexpr int kLzFileCannotOpen = -3;
// Positioning at the start of the source fails (both files are closed).
inline constexpr int kLzFileCannotRewind = -4;
// LzDecompressFile: the stream is malformed: an entry cut short, or a block
// that does not decode or decodes to more than 65535 bytes.
inline constexpr int kLzFileCorruptStream = -5;
// Reading the source or writing the destination failed.
inline constexpr int kLzFileIoError = -6;

// LzCompressFile encodes the source in chunks of at most this many bytes, so
// that even a chunk that does not compress gives a block whose size fits the
// 16-bit length of its entry.
inline constexpr uint32_t kLzFileChunkSize = 65531;
// The most bytes LzDecompressFile accepts from one block.
inline constexpr uint32_t kLzFileMaxDecodedBlock = 0xFFFF;

// Writes the stream of `sourcePath`'s bytes to `destinationPath` (created or
// truncated). An empty source gives an empty stream. Returns kLzFileOk or one
// of the failure values above; both files are closed on return.
int LzCompressFile(const char* sourcePath, const char* destinationPath);

// Writes the data of the stream in `sourcePath` to `destinationPath` (created
// or truncated). Returns kLzFileOk or one of the failure values above; both
// files are closed on return, and on failure the destination holds the blocks
// decoded before it.
int LzDecompressFile(const char* sourcePath, const char* destinationPath);

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_LZ_FILE_TOOLS_H
