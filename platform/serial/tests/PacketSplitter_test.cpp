#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serial/PacketSplitter.h"

namespace zumar::serial {
namespace {

struct SplitCase {
  std::string name;
  std::string start;
  std::string stop;
  std::vector<std::string> reads;
  std::vector<std::string> packets;
};

TEST(PacketSplitterTest, CutsPacketsOutOfTheStream) {
  const std::string crlf = "\r\n";
  const std::vector<SplitCase> cases = {
      {"one packet", "", crlf, {"123\r\n"}, {"123"}},
      {"split across reads", "", crlf, {"12", "3", "\r\n"}, {"123"}},
      {"stop string split across reads", "", crlf, {"123\r", "\n"}, {"123"}},
      {"two packets in one read", "", crlf, {"123\r\n456\r\n"}, {"123", "456"}},
      {"a packet and a half", "", crlf, {"123\r\n45", "6\r\n"}, {"123", "456"}},
      {"CR alone does not end a packet", "", crlf, {"12\r34\r\n"}, {"12\r34"}},
      {"LF alone does not end a packet", "", crlf, {"12\n34\r\n"}, {"12\n34"}},
      {"LF CR is not CR LF", "", crlf, {"12\n\r"}, {}},
      {"blanks around the code are kept", "", crlf, {"  123 \r\n"}, {"  123 "}},
      {"empty packet", "", crlf, {"\r\n"}, {""}},
      {"no stop string yet", "", crlf, {"123"}, {}},
      {"start string",
       "\x02",
       crlf,
       {"xx\x02"
        "123\r\n"},
       {"123"}},
      {"start string split across reads", "<<", ">>", {"ab<", "<12>", ">"}, {"12"}},
      {"bytes between packets before the start", "<", ">", {"<1>junk<2>"}, {"1", "2"}},
      {"no stop string: each read", "", "", {"12", "34"}, {"12", "34"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PacketSplitter splitter;
    splitter.SetStartString(c.start);
    splitter.SetStopString(c.stop);
    std::vector<std::string> packets;
    for (const auto& read : c.reads) {
      for (auto& packet : splitter.Feed(read)) packets.push_back(std::move(packet));
    }
    EXPECT_EQ(packets, c.packets);
  }
}

TEST(PacketSplitterTest, StopsAtCrLfByDefault) {
  PacketSplitter splitter;
  EXPECT_EQ(splitter.StartString(), "");
  EXPECT_EQ(splitter.StopString(), "\r\n");
}

TEST(PacketSplitterTest, ResetDropsAnUnfinishedPacket) {
  PacketSplitter splitter;
  EXPECT_TRUE(splitter.Feed("12").empty());
  splitter.Reset();
  EXPECT_EQ(splitter.Feed("34\r\n"), std::vector<std::string>{"34"});
}

TEST(PacketSplitterTest, DropsAPacketThatNeverEnds) {
  PacketSplitter splitter;
  EXPECT_TRUE(splitter.Feed(std::string(PacketSplitter::kMaxPacketSize + 1, 'x')).empty());
  EXPECT_EQ(splitter.Feed("123\r\n"), std::vector<std::string>{"123"});
}

}  // namespace
}  // namespace zumar::serial
