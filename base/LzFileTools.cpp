// Whole-file LZ block streams; see LzFileTools.h.
#include "base/LzFileTools.h"

#include <cstdio>
#include <vector>

#include "base/LzBlockCodec.h"

namespace QV::ZBRL {

namespace {

// The two files of one tool call, closed when it ends.
class FilePair {
 public:
  FilePair() = default;
  // A copy would hold the same two streams, and both destructors would then call fclose on them.
  FilePair(const FilePair&) = delete;
  FilePair& operator=(const FilePair&) = delete;
  ~FilePair() { CloseAll(); }

  // Opens the source for reading and the destination for writing, and
  // positions the source at its start; kLzFileOk or the failure value.
  int Open(const char* sourcePath, const char* destinationPath) {
    // The source is opened first, so that one that cannot be opened leaves an existing destination
    // untouched; opening with "wb" empties it.
    source = std::fopen(sourcePath, "rb");
    if (source == nullptr) return kLzFileCannotOpen;
    destination = std::fopen(destinationPath, "wb");
    if (destination == nullptr) {
      CloseAll();
      return kLzFileCannotOpen;
    }
    // Positioning fails on a source that cannot seek, such as a pipe. By then the destination has
    // already been created or emptied.
    if (std::fseek(source, 0, SEEK_SET) != 0) {
      CloseAll();
      return kLzFileCannotRewind;
    }
    return kLzFileOk;
  }

  // Closes both files; kLzFileIoError when flushing the destination failed.
  int Close() { return CloseAll() ? kLzFileOk : kLzFileIoError; }

  std::FILE* source = nullptr;
  std::FILE* destination = nullptr;

 private:
  // Setting the pointers to null lets the destructor run after Close() without closing a stream
  // twice. Only the destination's result counts, because closing it writes out buffered data and
  // that can still fail, for example on a full disk.
  bool CloseAll() {
    bool ok = true;
    if (source != nullptr) std::fclose(source);
    if (destination != nullptr) ok = std::fclose(destination) == 0;
    source = nullptr;
    destination = nullptr;
    return ok;
  }
};

}  // namespace

static bool WriteAll(std::FILE* f, const uint8_t* data, size_t size) {
  return size == 0 || std::fwrite(data, 1, size, f) == size;
}

int LzCompressFile(const char* sourcePath, const char* destinationPath) {
  FilePair files;
  if (const int opened = files.Open(sourcePath, destinationPath); opened != kLzFileOk)
    return opened;

  std::vector<uint8_t> chunk(kLzFileChunkSize);
  std::vector<uint8_t> block(kLzFileChunkSize + kLzBlockEncodeSlack);
  for (;;) {
    const size_t got = std::fread(chunk.data(), 1, chunk.size(), files.source);
    // fread gives 0 both at the end of the file and on an error, and only ferror tells them apart.
    if (got == 0) {
      if (std::ferror(files.source)) return kLzFileIoError;
      break;
    }
    uint16_t blockSize = 0;
    // A chunk of at most kLzBlockMaxStoredSource bytes always encodes.
    LzBlockEncode(chunk.data(), static_cast<uint16_t>(got), block.data(), &blockSize);
    // The low byte goes first whatever the byte order of the machine: a block size of 0x1234 is
    // written as 34 12.
    const uint8_t length[2] = {static_cast<uint8_t>(blockSize & 0xFFu),
                               static_cast<uint8_t>(blockSize >> 8)};
    if (!WriteAll(files.destination, length, 2) ||
        !WriteAll(files.destination, block.data(), blockSize)) {
      return kLzFileIoError;
    }
  }
  // The destructor would also close the files, but it drops the result, and a failed last flush
  // would then pass for success.
  return files.Close();
}

int LzDecompressFile(const char* sourcePath, const char* destinationPath) {
  FilePair files;
  if (const int opened = files.Open(sourcePath, destinationPath); opened != kLzFileOk)
    return opened;

  // Any length that 16 bits can hold fits this buffer, so blockSize needs no check before the
  // read.
  std::vector<uint8_t> block(0xFFFF);
  std::vector<uint8_t> decoded(kLzFileMaxDecodedBlock);
  for (;;) {
    uint8_t length[2];
    const size_t got = std::fread(length, 1, 2, files.source);
    // The stream may end only between two entries. No byte at all is the normal end, while a
    // single byte is half a length.
    if (got < 2) {
      if (std::ferror(files.source)) return kLzFileIoError;
      if (got == 1) return kLzFileCorruptStream;
      break;
    }
    const uint32_t blockSize = length[0] | (static_cast<uint32_t>(length[1]) << 8);
    if (std::fread(block.data(), 1, blockSize, files.source) != blockSize) {
      return std::ferror(files.source) ? kLzFileIoError : kLzFileCorruptStream;
    }
    uint32_t produced = 0;
    if (LzBlockDecode(block.data(), blockSize, decoded.data(), kLzFileMaxDecodedBlock, &produced) !=
        LzDecodeStatus::kOk) {
      return kLzFileCorruptStream;
    }
    if (!WriteAll(files.destination, decoded.data(), produced)) return kLzFileIoError;
  }
  return files.Close();
}

}  // namespace QV::ZBRL
