#include "framework/Relatorios/Logotipo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Relatorios/U_Listagem.h"
#include "framework/Relatorios/U_Listagem5.h"
#include "platform/report/Picture.h"

namespace zumar {
namespace {

std::vector<std::uint8_t> SmallJpeg() {
  report::Picture p;
  p.width = 8;
  p.height = 4;
  p.pixels.assign(32, 0x204080);
  return report::EncodeJpeg(p);
}

// Installs a logo source for one test and counts its calls.
struct LogoScope {
  explicit LogoScope(LogotipoSource source) {
    previous = SetLogotipoSource([this, source]() {
      ++calls;
      return source();
    });
  }
  ~LogoScope() { SetLogotipoSource(std::move(previous)); }
  LogotipoSource previous;
  int calls = 0;
};

TEST(Logotipo, LoadedOnceFromTheCompanyPicture) {
  LogoScope scope([] { return std::optional<std::vector<std::uint8_t>>(SmallJpeg()); });
  auto listing = CreateOwned<TF_Listagem5>();
  listing->Prepare();
  listing->Prepare();
  EXPECT_FALSE(listing->QRImage1->Empty());
  EXPECT_EQ(listing->QRImage1->GetPicture()->width, 8);
  EXPECT_EQ(listing->QRImage1->Tag, 1);
  EXPECT_EQ(scope.calls, 1);
}

TEST(Logotipo, OlderFrameLoadsItToo) {
  LogoScope scope([] { return std::optional<std::vector<std::uint8_t>>(SmallJpeg()); });
  auto listing = CreateOwned<TF_Listagem>();
  listing->Prepare();
  EXPECT_FALSE(listing->QRImage1->Empty());
}

TEST(Logotipo, ReportPrintsWithAnEmptyLogoAreaWhenThereIsNone) {
  struct Case {
    std::string name;
    LogotipoSource source;
  };
  const std::vector<Case> cases = {
      {"company without logo", [] { return std::optional<std::vector<std::uint8_t>>(); }},
      {"empty blob",
       [] { return std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{}); }},
      {"blob that is no picture",
       [] {
         return std::optional<std::vector<std::uint8_t>>({'x', 'y', 'z'});
       }},
      {"failing lookup",
       []() -> std::optional<std::vector<std::uint8_t>> { throw std::runtime_error("ORA-00942"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogoScope scope(c.source);
    auto listing = CreateOwned<TF_Listagem5>();
    const report::Document document = listing->Prepare();
    EXPECT_TRUE(listing->QRImage1->Empty());
    ASSERT_EQ(document.PageCount(), 1);
    for (const report::PageOp& op : document.pages[0].ops)
      EXPECT_NE(op.kind, report::PageOp::Kind::Image);
  }
}

TEST(Logotipo, DisabledImageIsNotLoaded) {
  LogoScope scope([] { return std::optional<std::vector<std::uint8_t>>(SmallJpeg()); });
  auto listing = CreateOwned<TF_Listagem5>();
  listing->QRImage1->Enabled = false;
  listing->Prepare();
  EXPECT_EQ(scope.calls, 0);
  EXPECT_TRUE(listing->QRImage1->Empty());
}

}  // namespace
}  // namespace zumar
