#include "platform/ui/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/MemDataSet.h"

namespace zumar {
namespace {

using testing_ui::TMemDataSet;

template <class T>
T* Add(TWinControl* parent, TComponent* owner, const char* name) {
  T* control = Create<T>(owner);
  control->SetName(name);
  control->SetParent(parent);
  return control;
}

// A record dialog opened modally from the list.
class TToyDetalhe : public TForm {
 public:
  explicit TToyDetalhe(TComponent* owner) : TForm(owner) {
    SetName("F_Detalhe");
    E_Nome = Add<TEdit>(this, this, "E_Nome");
    B_Grava = Add<TButton>(this, this, "B_Grava");
    B_Grava->SetModalResult(mrOk);
  }
  TEdit* E_Nome;
  TButton* B_Grava;
};

// A list screen with what scripts reach: buttons (one hidden, one
// disabled), an edit, a combo, a page control with a hidden tab, a data
// grid with multi-selection and a main menu.
class TToyLista : public TForm {
 public:
  TToyLista(TComponent* owner, TDataSource* source) : TForm(owner) {
    SetCaption("Lista");
    B_Novo = Add<TButton>(this, this, "B_Novo");
    B_Novo->OnClick = [this](TObject*) {
      Owned<TToyDetalhe> detalhe(Create<TToyDetalhe>(this));
      const TModalResult r = detalhe->ShowModal();
      log.push_back("detalhe " + std::to_string(r) + " " + detalhe->E_Nome->Text());
    };
    B_Exclui = Add<TButton>(this, this, "B_Exclui");
    B_Exclui->OnClick = [this](TObject*) {
      if (MessageDlg("Excluir?", mtConfirmation, mbYesNo) == mrYes) log.push_back("excluído");
    };
    B_Oculto = Add<TButton>(this, this, "B_Oculto");
    B_Oculto->Hide();
    B_Desabilitado = Add<TButton>(this, this, "B_Desabilitado");
    B_Desabilitado->SetEnabled(false);
    B_Arquivo = Add<TButton>(this, this, "B_Arquivo");
    B_Arquivo->OnClick = [this](TObject*) {
      TSaveDialog dialogo(nullptr);
      dialogo.DefaultExt = "xls";
      log.push_back(dialogo.Execute() ? "arquivo " + dialogo.FileName : "sem arquivo");
    };
    B_Pergunta = Add<TButton>(this, this, "B_Pergunta");
    B_Pergunta->OnClick = [this](TObject*) {
      std::string valor = "1";
      log.push_back(InputQuery("Número", "Qual?", valor) ? "número " + valor : "sem número");
    };
    E_Numero = Add<TEdit>(this, this, "E_Numero");
    E_Numero->OnKeyDown = [this](TObject*, TKey& key, TShiftState) {
      if (key == VK_RETURN) log.push_back("enter " + E_Numero->Text());
    };
    CB_Tipo = Add<TComboBox>(this, this, "CB_Tipo");
    CB_Tipo->Items().Add("A Pagar");
    CB_Tipo->Items().Add("A Receber");
    Paginas = Add<TPageControl>(this, this, "Paginas");
    for (auto [sheet, name, caption] : {std::tuple{&TS_Geral, "TS_Geral", "&Geral"},
                                        {&TS_Valores, "TS_Valores", "Valores"},
                                        {&TS_Desagio, "TS_Desagio", "Deságio"}}) {
      *sheet = Create<TTabSheet>(this);
      (*sheet)->SetName(name);
      (*sheet)->SetCaption(caption);
      (*sheet)->SetPageControl(Paginas);
    }
    TS_Desagio->SetTabVisible(false);
    DBGrid1 = Add<TDBGrid>(this, this, "DBGrid1");
    DBGrid1->SetDataSource(source);
    DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
    DBGrid1->OnCellClick = [this](TColumn* c) { log.push_back("célula " + c->FieldName); };
    auto* menu = Create<TMainMenu>(this);
    auto* arquivo = Create<TMenuItem>(this);
    arquivo->SetCaption("&Arquivo");
    menu->Items()->Add(arquivo);
    auto* sair = Create<TMenuItem>(this);
    sair->SetCaption("Sa&ir");
    sair->OnClick = [this](TObject*) { log.push_back("sair"); };
    arquivo->Add(sair);
    SetMenu(menu);
  }
  TButton *B_Novo, *B_Exclui, *B_Oculto, *B_Desabilitado, *B_Arquivo, *B_Pergunta;
  TEdit* E_Numero;
  TComboBox* CB_Tipo;
  TPageControl* Paginas;
  TTabSheet *TS_Geral, *TS_Valores, *TS_Desagio;
  TDBGrid* DBGrid1;
  std::vector<std::string> log;
};

class ScriptPlayerTest : public ::testing::Test {
 public:
  ScriptPlayerTest()
      : data({{"NUMERO", ftInteger}, {"VALOR", ftFloat}},
             {{std::int64_t{10}, 1.5}, {std::int64_t{20}, 2.5}, {std::int64_t{30}, 3.5}}),
        source(&data) {}
  void SetUp() override {
    data.Open();
    form = CreateOwned<TToyLista>(&source);
    form->Show();
  }
  void TearDown() override {
    form.reset();
    Application().Reset();
  }
  // Plays the script on the list shown without a modal loop.
  void Play(const char* script) {
    ScriptHooks hooks;
    hooks.Write = [this](const std::string& l) { shown.push_back(l); };
    hooks.Fail = [this](const std::string& l) { failures.push_back(l); };
    ScriptPlayer player(ParseScript(script), hooks);
    player.PlayRest();
    player.Finish();
    failed = player.Failed();
  }
  bool Shown(const std::string& line) const {
    return std::find(shown.begin(), shown.end(), line) != shown.end();
  }
  TMemDataSet data;
  TDataSource source;
  Owned<TToyLista> form;
  std::vector<std::string> shown;
  std::vector<std::string> failures;
  bool failed = false;
};

TEST_F(ScriptPlayerTest, TypesIntoAControlFoundByNameAndPressesAKeyThere) {
  Play("type E_Numero 42\nkey E_Numero Enter");
  EXPECT_FALSE(failed);
  EXPECT_EQ(form->log, std::vector<std::string>{"enter 42"});
}

TEST_F(ScriptPlayerTest, AModalWindowTakesTheActionsAfterTheClickThatOpenedIt) {
  Play("click B_Novo\ntype E_Nome Ana\nclick B_Grava\ntype E_Numero 7");
  EXPECT_FALSE(failed) << failures.front();
  EXPECT_EQ(form->log, std::vector<std::string>{"detalhe 1 Ana"});
  EXPECT_EQ(form->E_Numero->Text(), "7");
  EXPECT_TRUE(Shown("janela TToyDetalhe"));
}

TEST_F(ScriptPlayerTest, AScriptEndingInsideAModalWindowClosesIt) {
  Play("click B_Novo\ntype E_Nome Ana");
  EXPECT_FALSE(failed);
  EXPECT_EQ(form->log, std::vector<std::string>{"detalhe 2 Ana"});
}

TEST_F(ScriptPlayerTest, ADottedPathReachesAnotherOpenForm) {
  Owned<TToyDetalhe> outra(Create<TToyDetalhe>(form.get()));
  outra->Show();
  Play("type TToyLista.E_Numero 5\ntype E_Nome Ana");
  EXPECT_FALSE(failed) << failures.front();
  EXPECT_EQ(form->E_Numero->Text(), "5");
  EXPECT_EQ(outra->E_Nome->Text(), "Ana");
}

TEST_F(ScriptPlayerTest, AFormBehindAModalWindowTakesNoAction) {
  Play("click B_Novo\ntype TToyLista.E_Numero 5");
  EXPECT_TRUE(failed);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0],
            "roteiro, linha 2: A janela TToyLista está atrás da janela modal TToyDetalhe");
  EXPECT_EQ(form->log, std::vector<std::string>{"detalhe 2 "});
}

TEST_F(ScriptPlayerTest, AQueuedAnswerGoesToTheNextMessageBox) {
  Play("answer Yes\nclick B_Exclui");
  EXPECT_FALSE(failed);
  EXPECT_EQ(form->log, std::vector<std::string>{"excluído"});
  EXPECT_TRUE(Shown("  resposta: Sim"));
}

TEST_F(ScriptPlayerTest, AMessageBoxWithoutAnswerIsClosedAndTheRunSaysSo) {
  Play("click B_Exclui");
  EXPECT_FALSE(failed);
  EXPECT_TRUE(form->log.empty());
  EXPECT_TRUE(Shown("  resposta: Não (sem resposta no roteiro: o usuário fechou a mensagem)"));
}

TEST_F(ScriptPlayerTest, AnAnswerTheBoxDoesNotOfferStopsTheRunAtItsLine) {
  Play("answer Retry\nclick B_Exclui\ntype E_Numero 1");
  EXPECT_TRUE(failed);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "roteiro, linha 1: a mensagem não tem o botão Repetir");
  EXPECT_EQ(form->E_Numero->Text(), "");
}

TEST_F(ScriptPlayerTest, AnAnswerNoBoxAskedForStopsTheRunAtTheEndSayingItComesFirst) {
  // "click" then "answer", as one would say it: the box came and went
  // unanswered before the answer was queued.
  for (const char* script : {"type E_Numero 1\nanswer Yes", "click B_Exclui\nanswer No"}) {
    SCOPED_TRACE(script);
    failures.clear();
    Play(script);
    EXPECT_TRUE(failed);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0],
              "roteiro, linha 2: nenhuma janela pediu o que esta linha responde (answer, prompt e "
              "file deixam a resposta para a próxima caixa ou diálogo que abrir: escreva-os antes "
              "da ação que a abre)");
  }
}

TEST_F(ScriptPlayerTest, ActionsAPersonCannotDoStopTheRunNamingTheLine) {
  struct Case {
    const char* name;
    const char* action;
    const char* reason;
  };
  const Case cases[] = {
      {"no such name", "click B_Nenhum", "A janela TToyLista não tem o componente B_Nenhum"},
      {"hidden", "click B_Oculto", "O usuário não alcança B_Oculto (TButton) para clicar"},
      {"disabled", "type B_Desabilitado x",
       "O usuário não alcança B_Desabilitado (TButton) para digitar"},
      {"hidden tab", "page Paginas Deságio", "A aba Deságio de Paginas está oculta"},
      {"no such tab", "tab Paginas Extras", "Paginas não tem a página Extras; as páginas são "},
      {"row past the end", "select DBGrid1 4",
       "A grade DBGrid1 mostra 3 linha(s); não há a linha 4"},
      {"no such item", "choose CB_Tipo A Vista", "CB_Tipo não tem o item A Vista; os itens são \""},
      {"not a grid", "select E_Numero 1", "E_Numero (TEdit) não é uma grade"},
      {"no such menu", "click menu Arquivo/Imprimir", "A janela TToyLista não tem o menu"},
      {"no such form", "click F_Outro.B_Novo", "Nenhuma janela aberta se chama F_Outro"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    failures.clear();
    Play((std::string("type E_Numero 1\n") + c.action + "\nretype E_Numero 2").c_str());
    EXPECT_TRUE(failed);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rfind("roteiro, linha 2: ", 0), 0u) << failures[0];
    EXPECT_NE(failures[0].find(c.reason), std::string::npos) << failures[0];
    EXPECT_EQ(form->E_Numero->Text(), "1");
    form->E_Numero->SetText("");
  }
}

TEST_F(ScriptPlayerTest, AFailedExpectNamesItsLineAndWhatWasShownInstead) {
  Play("show\nexpect Lista\nshow\nexpect Relatório\nclick B_Novo");
  EXPECT_TRUE(failed);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind("roteiro, linha 4: esperado \"Relatório\", que não apareceu", 0), 0u)
      << failures[0];
  EXPECT_NE(failures[0].find("\n  | janela TToyLista"), std::string::npos);
  EXPECT_TRUE(form->log.empty());
}

TEST_F(ScriptPlayerTest, ExpectNotFailsWhenTheTextAppeared) {
  Play("click B_Exclui\nexpect-not Excluir?");
  EXPECT_TRUE(failed);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind("roteiro, linha 2: não esperado \"Excluir?\"", 0), 0u);
}

TEST_F(ScriptPlayerTest, SelectsAndMarksRowsAndClicksACellOfADataGrid) {
  Play("select DBGrid1 2\nmark DBGrid1 1\nmark DBGrid1 3\ncell DBGrid1 2 VALOR");
  EXPECT_FALSE(failed) << failures.front();
  EXPECT_EQ(data.RecNo(), 2);
  EXPECT_EQ(form->DBGrid1->SelectedRows().size(), 2u);
  EXPECT_EQ(form->log, std::vector<std::string>{"célula VALOR"});
}

TEST_F(ScriptPlayerTest, ChoosesAnItemByTextOrByIndex) {
  struct Case {
    const char* item;
    int index;
  };
  for (const Case& c : {Case{"A Receber", 1}, Case{"a pagar", 0}, Case{"1", 1}}) {
    SCOPED_TRACE(c.item);
    Play((std::string("choose CB_Tipo ") + c.item).c_str());
    EXPECT_FALSE(failed);
    EXPECT_EQ(form->CB_Tipo->ItemIndex(), c.index);
  }
}

TEST_F(ScriptPlayerTest, SelectsATabByCaptionOrName) {
  Play("page Paginas Valores");
  EXPECT_EQ(form->Paginas->ActivePage(), form->TS_Valores);
  Play("tab Paginas geral");
  EXPECT_EQ(form->Paginas->ActivePage(), form->TS_Geral);
  Play("tab Paginas TS_Valores");
  EXPECT_EQ(form->Paginas->ActivePage(), form->TS_Valores);
  EXPECT_FALSE(failed);
}

TEST_F(ScriptPlayerTest, ClicksAMenuItemByItsCaptionPath) {
  Play("click menu Arquivo/Sair");
  EXPECT_FALSE(failed);
  EXPECT_EQ(form->log, std::vector<std::string>{"sair"});
}

TEST_F(ScriptPlayerTest, PromptAndFileDialogsTakeTheQueuedReplies) {
  Play(
      "prompt 25\nclick B_Pergunta\nfile /tmp/lista\nclick B_Arquivo\nprompt-cancel\n"
      "click B_Pergunta\nfile-cancel\nclick B_Arquivo");
  EXPECT_FALSE(failed);
  EXPECT_EQ(form->log, (std::vector<std::string>{"número 25", "arquivo /tmp/lista.xls",
                                                 "sem número", "sem arquivo"}));
}

TEST_F(ScriptPlayerTest, CloseClosesTheActiveWindowByItsCloseBox) {
  Play("close\nexpect-not nada");
  EXPECT_FALSE(failed);
  EXPECT_FALSE(form->Visible());
}

TEST_F(ScriptPlayerTest, AnActionOnAWindowWithNoneShowingStopsTheRun) {
  Play("close\nclick B_Novo");
  EXPECT_TRUE(failed);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "roteiro, linha 2: Nenhuma janela aberta");
}

TEST_F(ScriptPlayerTest, AScanWaitsForTheScreenToTakeWhatTheReaderSent) {
  ScriptHooks hooks;
  hooks.Write = [this](const std::string& l) { shown.push_back(l); };
  // The reader's port hands what it read to the UI thread's queue.
  hooks.Scan = [this](const std::string& text) {
    std::thread([this, text] {
      Application().Post([this, text] { form->E_Numero->SetText(text); });
    }).detach();
  };
  ScriptPlayer player(ParseScript("scan 0123\nexpect leitor: 0123"), hooks);
  player.PlayRest();
  EXPECT_FALSE(player.Failed());
  EXPECT_EQ(form->E_Numero->Text(), "0123");
}

// The grid library's grid and editors, and a lookup combo, on one window.
class TToyCx : public TForm {
 public:
  TToyCx(TComponent* owner, TDataSource* empresas) : TForm(owner) {
    View = Create<TcxGridTableView>(this);
    View->SetName("cxGrid1TableView1");
    Numero = View->CreateColumn();
    Numero->Caption = "Número";
    Pago = View->CreateColumn();
    Pago->Caption = "Pago";
    Pago->Properties.CheckBox = true;
    View->DataController().SetRecordCount(3);
    for (int r = 0; r < 3; ++r) {
      View->DataController().SetValue(r, 0, Variant(100 + r));
      View->DataController().SetValue(r, 1, Variant(0));
    }
    View->OnDblClick = [this](TObject*) {
      log.push_back("dblclick " + std::to_string(View->FocusedRecordIndex()));
    };
    Grid = Add<TcxGrid>(this, this, "cxGrid1");
    Grid->AddLevel(View);
    Empresa = Add<TDBLookupComboBox>(this, this, "cmbEmpresa");
    Empresa->SetListSource(empresas);
    Empresa->KeyField = "CODIGO";
    Empresa->ListField = "NOME";
    Ativo = Add<TcxCheckBox>(this, this, "CK_Ativo");
    Tipo = Add<TcxComboBox>(this, this, "CX_Tipo");
    Tipo->Properties.Items.Add("A");
    Tipo->Properties.Items.Add("B");
    Forma = Add<TcxRadioGroup>(this, this, "RG_Forma");
    Forma->Properties.Items = {{"Boleto", Variant(1)}, {"PIX", Variant(2)}};
  }
  TcxGridTableView* View;
  TcxGridColumn *Numero, *Pago;
  TcxGrid* Grid;
  TDBLookupComboBox* Empresa;
  TcxCheckBox* Ativo;
  TcxComboBox* Tipo;
  TcxRadioGroup* Forma;
  std::vector<std::string> log;
};

class ScriptPlayerCxTest : public ::testing::Test {
 public:
  ScriptPlayerCxTest()
      : empresas({{"CODIGO", ftInteger}, {"NOME", ftString}},
                 {{std::int64_t{1}, std::string("ZUMAR")},
                  {std::int64_t{2}, std::string("ZUMAR BRACUNHA")}}),
        source(&empresas) {}
  void SetUp() override {
    empresas.Open();
    form = CreateOwned<TToyCx>(&source);
    form->Show();
  }
  void TearDown() override {
    form.reset();
    Application().Reset();
  }
  bool Play(const char* script) {
    ScriptPlayer player(ParseScript(script), {});
    player.PlayRest();
    return !player.Failed();
  }
  TMemDataSet empresas;
  TDataSource source;
  Owned<TToyCx> form;
};

TEST_F(ScriptPlayerCxTest, SelectsARowFlipsACheckBoxCellAndDoubleClicksTheView) {
  EXPECT_TRUE(Play("select cxGrid1 2\ncell cxGrid1TableView1 3 Pago\ndblclick cxGrid1"));
  EXPECT_TRUE(form->Pago->IsChecked(2));
  EXPECT_FALSE(form->Pago->IsChecked(1));
  EXPECT_EQ(form->log, std::vector<std::string>{"dblclick 2"});
}

TEST_F(ScriptPlayerCxTest, ChoosesALookupRowByItsTextOrIndex) {
  EXPECT_TRUE(Play("choose cmbEmpresa ZUMAR BRACUNHA"));
  EXPECT_EQ(form->Empresa->KeyValue().AsInteger(), 2);
  EXPECT_TRUE(Play("choose cmbEmpresa 0"));
  EXPECT_EQ(form->Empresa->KeyValue().AsInteger(), 1);
}

TEST_F(ScriptPlayerCxTest, ClicksAndChoosesTheGridLibrarysEditors) {
  EXPECT_TRUE(Play("click CK_Ativo\nchoose CX_Tipo B\nchoose RG_Forma PIX"));
  EXPECT_TRUE(form->Ativo->Checked());
  EXPECT_EQ(form->Tipo->ItemIndex(), 1);
  EXPECT_EQ(form->Forma->ItemIndex(), 1);
}

TEST_F(ScriptPlayerTest, ScanWithoutAReaderStopsTheRun) {
  Play("scan 123");
  EXPECT_TRUE(failed);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "roteiro, linha 1: Não há leitor de código de barras neste host");
}

}  // namespace
}  // namespace zumar
