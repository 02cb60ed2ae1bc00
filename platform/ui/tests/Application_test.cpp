#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"

namespace zumar {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void TearDown() override { Application().Reset(); }
};

TEST_F(ApplicationTest, WorkPostedFromOtherThreadsRunsOnProcessMessages) {
  std::vector<int> seen;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&seen, t] {
      for (int i = 0; i < 25; ++i) Application().Post([&seen, t] { seen.push_back(t); });
    });
  for (auto& t : threads) t.join();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(Application().ProcessMessages(), 100);
  EXPECT_EQ(seen.size(), 100u);
}

TEST_F(ApplicationTest, WaitMessageWakesWhenWorkArrives) {
  std::thread poster([] { Application().Post([] {}); });
  EXPECT_TRUE(Application().WaitMessage(std::chrono::seconds(5)));
  poster.join();
  EXPECT_EQ(Application().ProcessMessages(), 1);
  EXPECT_FALSE(Application().WaitMessage(std::chrono::milliseconds(1)));
}

TEST_F(ApplicationTest, ErrorsOfPostedWorkGoToTheExceptionHandler) {
  std::vector<std::string> errors;
  Application().OnException = [&](TObject*, const std::exception& e) {
    errors.push_back(e.what());
  };
  Application().Post([] { throw std::runtime_error("porta fechada"); });
  Application().Post([] { throw EAbort(); });
  Application().Post([&] { errors.push_back("depois"); });
  Application().ProcessMessages();
  EXPECT_EQ(errors, (std::vector<std::string>{"porta fechada", "depois"}));
}

TEST_F(ApplicationTest, WaitCursorIsRestoredOnEveryPath) {
  Application().SetCursor(crDefault);
  {
    TWaitCursor wait;
    EXPECT_EQ(Application().Cursor(), crHourGlass);
  }
  EXPECT_EQ(Application().Cursor(), crDefault);
  try {
    TWaitCursor wait;
    throw std::runtime_error("falhou");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Application().Cursor(), crDefault);
}

TEST_F(ApplicationTest, ClipboardHoldsText) {
  Application().Clipboard().SetAsText("****** Mensagem Técnica ******");
  EXPECT_EQ(Application().Clipboard().AsText(), "****** Mensagem Técnica ******");
}

}  // namespace
}  // namespace zumar
