// The matching library's exceptions: message lines and catching.

#include <gtest/gtest.h>

#include <string>

#include "match/compare/MatchingExceptions.h"

namespace {

using namespace QV;

// Fills the buffer with X first, so a message without its own terminator would come back with a
// tail of X and fail the comparison. The tests vary the separator and the buffer size through this
// form of call.
std::string Message(const ZBRL::Exception::BaseException& e, const char* separator,
                    std::size_t size = 256) {
  std::string buffer(size, 'X');
  EXPECT_TRUE(e.FormatMessage(buffer.data(), size, separator));
  return std::string(buffer.c_str());
}

TEST(MatchingExceptionsTest, MessageAddsTheStatusLine) {
  // The separator goes between the kind and the status text, so an empty one joins them into
  // "AssertFailed".
  EXPECT_EQ(Message(QV_TokenListException(4), ""), "Exception type: AssertFailed status: 4");
  EXPECT_EQ(Message(QV_MatchingException(3), "\n"), "Exception type: Assert\nFailed status: 3");
  EXPECT_EQ(Message(QV_MatchingException(-6), "; "),
            "Exception type: Assert; Failed status: -6");
}

TEST(MatchingExceptionsTest, MessageStaysWithinTheBuffer) {
  std::string buffer(30, 'X');
  buffer.push_back('#');  // guard after the 30 bytes given
  QV_TokenListException(11).FormatMessage(buffer.data(), 30, "\n");
  // Of the 30 bytes, 29 hold text and the last holds the terminator: a long message is cut, not
  // refused.
  EXPECT_EQ(std::string(buffer.c_str()).size(), 29u);
  EXPECT_EQ(buffer[30], '#');
}

TEST(MatchingExceptionsTest, CaughtByClassOrAsBaseException) {
  try {
    // The handler for the other class stands first, so the test fails if the token list exception
    // ever becomes derived from it.
    throw QV_TokenListException(3);
  } catch (const QV_MatchingException&) {
    FAIL() << "caught by the wrong class";
  } catch (const QV_TokenListException& e) {
    EXPECT_EQ(e.GetStatus(), 3);
  }
  try {
    throw QV_MatchingException(5);
  } catch (const ZBRL::Exception::BaseException& e) {
    EXPECT_STREQ(e.GetKind(), "Assert");
  }
}

TEST(MatchingExceptionsTest, MatchStatusClears) {
  // The fields start with values other than 0, so a field that Clear leaves out would show.
  MatchStatus status{1, 2, 1};
  status.Clear();
  EXPECT_EQ(status.matchingStatus, 0);
  EXPECT_EQ(status.tokenListStatus, 0);
  EXPECT_EQ(status.overflow, 0);
}

}  // namespace
