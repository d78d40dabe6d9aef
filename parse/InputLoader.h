// InputLoader: loads the address lines of an input record into the general
// parser (the generic loader, used for every request but French ones under
// the certified mode).
//
// Each line is cut at the input result's delimiter; every piece with a
// letter or digit that its line kind accepts becomes a run of tokens of the
// parser's Tokenizer and a slot of its line group (a value of the locality-
// line list for country-specific locality lines). Texts are numbered from
// 1 in the order they reach the Tokenizer; the number is each token's origin
// reference. Unusable pieces are gathered, with nothing between them, into
// one leftover text that ends as the second text of one residue value.
//
//     InputLoader loader(workspace);
//     loader.LoadLines(record);     // placeholders, lines, corrections
//     loader.Finish();              // the leftover residue
//
// Every group gets its leading placeholder even when the record holds no
// line of its kind. Thread-safety: one parse, one thread.
#ifndef QV_PARSE_INPUTLOADER_H
#define QV_PARSE_INPUTLOADER_H

#include <cstdint>

#include "model/AddressRecord.h"
#include "parse/ParseWorkspace.h"
#include "text/StringList.h"
#include "text/UniString.h"

namespace QV {

// The origin bit a text of each source carries in its tokens.
enum InputOriginCode : std::uint32_t {
  ORIGIN_FORMATTED_LINE = 1,
  ORIGIN_RECIPIENT_LINE = 2,
  ORIGIN_DELIVERY_LINE = 4,
  ORIGIN_LOCALITY_LINE = 8,
  ORIGIN_LOCALITY = 32,
  ORIGIN_POSTAL_CODE = 64,
  ORIGIN_PROVINCE = 128,
  ORIGIN_STREET = 256,
  ORIGIN_STREET_HOUSE_NUMBER = 512,
  ORIGIN_BUILDING = 1024,
  ORIGIN_SUB_BUILDING = 2048,
  ORIGIN_DELIVERY_SERVICE = 4096,
  ORIGIN_ORGANIZATION = 8192,
  ORIGIN_CONTACT = 32768,
};

// Formatted-line slots (placeholder included) above which the input counts
// as too many lines.
constexpr std::uint64_t kMostFormattedLineEntries = 10;

class InputLoader {
 public:
  explicit InputLoader(ParseWorkspace& workspace);
  InputLoader(const InputLoader&) = delete;
  InputLoader& operator=(const InputLoader&) = delete;

  // Recipient, delivery and formatted lines (each group first gets its
  // placeholder), the correction of the workspace's CountryLinePosition by
  // the formatted lines before it that gave no slot, the too-many-lines
  // flag, then the country-specific locality lines.
  void LoadLines(const AddressRecord& record);
  // Appends the leftover text, when there is one, as the second text of a
  // new residue value.
  void Finish();

  const UniString& GetLeftoverText() const { return m_leftover; }
  std::uint64_t GetNextPieceNumber() const { return m_pieceNumber; }

 private:
  // A line kind: its slot list (null for the locality-line values), origin
  // codes and acceptance mode (0: every piece).
  struct LineKind {
    LineGroup* group;
    std::uint32_t originCode;
    std::uint32_t inputCode;
    std::uint32_t acceptMode;
  };
  // Cuts `text` into pieces and hands every usable one to the Tokenizer as
  // a new slot (or locality-line value); returns the pieces tokenised.
  std::uint64_t LoadPieces(const UniString& text, const LineKind& kind, OriginRecord origin);
  std::uint64_t LoadLineEntries(const AddressRecord& record, const LineKind& kind,
                                std::uint64_t count, std::uint64_t firstCountedIndex,
                                bool countEmpty);

  ParseWorkspace& m_ws;
  UniString m_leftover;
  StringList m_pieces;
  std::uint64_t m_pieceNumber = 1;
};

// Stand-in: the parse pipeline's test whether a piece of a formatted (16),
// delivery (2) or locality (1) line is taken as a line; the runtime's
// GeneralParser::IsLineAcceptable replaces it. Refuses pieces of 21 or more
// words and pieces with ten words holding digits; any other kind, an empty
// piece and a piece of digits only are accepted.
bool AcceptsLinePiece(std::uint32_t kind, const UniString& piece);

// The void flags of a locality's nine texts (the complete text T0, its
// parts T1-T7, the last T8): true when T0 and some part are given, then
// the parts are void.
bool MarkVoidLocalityTexts(std::int32_t country, const UniString* texts, std::uint8_t* flags);
// The void flags of a province's six texts: true when a doubled text was
// voided (parts T1-T3 given with T0, T4 equal to T0 or to T2).
bool MarkVoidProvinceTexts(std::int32_t country, const UniString* texts, std::uint8_t* flags);

}  // namespace QV

#endif  // QV_PARSE_INPUTLOADER_H
