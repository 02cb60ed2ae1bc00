#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/qt/Renderer.h"

namespace zumar {
namespace {

namespace fs = std::filesystem;

class PicturesTest : public ::testing::Test {
 public:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("zumar_fotos_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    std::string error;
    ASSERT_TRUE(
        ui_qt::AttachWindows(ui_qt::DrawMode::Pictures, folder.string(), error, ZUMAR_QT_MODULE))
        << error;
  }
  void TearDown() override {
    ui_qt::DetachWindows();
    form.reset();
    Application().Reset();
    fs::remove_all(folder);
  }
  fs::path folder;
  Owned<TForm> form = CreateOwned<TForm>();
};

TEST_F(PicturesTest, AWindowIsPicturedWhenItFirstShowsAndAgainWhenAsked) {
  form->SetName("F_Brinquedo");
  form->SetBounds(0, 0, 200, 100);
  form->Show();
  ui_qt::RefreshWindows();
  ui_qt::RefreshWindows();
  EXPECT_TRUE(fs::exists(folder / "001-TForm.png"));
  EXPECT_FALSE(fs::exists(folder / "002-TForm.png"));
  ui_qt::PictureOfWindow(*form);
  EXPECT_TRUE(fs::exists(folder / "002-TForm.png"));
}

TEST_F(PicturesTest, AModalWindowIsPicturedAndLeftToWhoeverDrivesIt) {
  form->SetName("F_Pergunta");
  form->SetBounds(0, 0, 200, 100);
  // Nobody drives it: it is closed by its close box, as without windows.
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_TRUE(fs::exists(folder / "001-TForm.png"));
}

TEST_F(PicturesTest, AMessageBoxIsPicturedAndAnsweredByTheResponderBefore) {
  const TModalResult answer = MessageDlg("Excluir?", mtConfirmation, mbYes | mbNo);
  EXPECT_EQ(answer, mrNo);  // the answer of a user who closes it
  EXPECT_TRUE(fs::exists(folder / "001-mensagem.png"));
}

}  // namespace
}  // namespace zumar
