#include "framework/Erro/U_Erro.h"

#include <cctype>
#include <exception>
#include <regex>

#include "framework/Erro/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ShortCuts.h"
#include "platform/ui/TStrings.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

TF_Erro* F_Erro = nullptr;

namespace {

// A lost connection cannot ask the database for its text: the window knows
// these itself (the longest mark first), in the message table's words.
struct SemConexao {
  const char* marca;
  const char* texto;
};
constexpr SemConexao kSemConexao[] = {
    {"SQLSTATE 08006 durante a gravação",
     "A conexão com o servidor do banco de dados foi perdida durante a gravação. Não é possível "
     "saber se ela foi concluída: abra a tela novamente e confira o registro."},
    {"SQLSTATE 08006 depois da gravação",
     "A conexão com o servidor do banco de dados foi perdida depois da gravação. A gravação foi "
     "concluída: abra a tela novamente."},
    {"SQLSTATE 08006",
     "A conexão com o servidor do banco de dados foi perdida. Nada foi gravado: abra a tela "
     "novamente e refaça a alteração."},
};

std::string TextoSemBanco(const std::string& mensagem) {
  for (const auto& s : kSemConexao)
    if (mensagem.find(s.marca) != std::string::npos) return s.texto;
  return {};
}

// The database answered the window after the connection was lost: the
// connection was made again, and whatever the screens held unsaved went with
// the old one.
constexpr const char* kConexaoRefeita =
    "A conexão com o servidor foi refeita: pode continuar, mas o que não foi gravado precisa ser "
    "digitado novamente.";

// The error's own text as a person may read it: the statement a database
// error carries and any connection setting naming a password stay out.
std::string TextoProprio(const std::exception& E) {
  std::string texto = E.what();
  if (const auto* banco = dynamic_cast<const EDatabaseError*>(&E); banco && !banco->SQL.empty()) {
    if (const auto onde = texto.find(banco->SQL); onde != std::string::npos)
      texto.erase(onde, banco->SQL.size());
  }
  static const std::regex kSenha(R"((password|senha)\s*=\s*('[^']*'|\S+))", std::regex::icase);
  texto = std::regex_replace(texto, kSenha, "$1=***");
  while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.pop_back();
  return texto.empty() ? std::string("Erro sem descrição.") : texto;
}

// Runs a one-line block on a query of its own.
void ExecutaBloco(const std::string& bloco) {
  TQuery q(kDataBase);
  q.SQL.Add(bloco);
  q.ExecSQL();
}

}  // namespace

TF_Erro::TF_Erro(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Erro");
  SetCaption("Mensagem");
  SetBounds(0, 0, 430, 200);
  Image1 = Create<TImage>(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  // The background picture runs down the left edge, beside the icon and
  // the text rather than under them.
  Image1->SetBounds(0, 0, 40, 200);
  Image2 = Create<TImage>(this);
  Image2->SetName("Image2");
  Image2->SetParent(this);
  Image2->SetBounds(48, 12, 32, 32);
  Image2->Picture().LoadFromBytes(ThemeIcon("dialog-error"));
  Image2->SetStretch(true);
  Image2->SetProportional(true);

  PopupMenu1 = Create<TPopupMenu>(this);
  PopupMenu1->SetName("PopupMenu1");
  Copiarinformaestcnicas1 = Create<TMenuItem>(this);
  Copiarinformaestcnicas1->SetName("Copiarinformaestcnicas1");
  Copiarinformaestcnicas1->SetCaption("Copiar informações técnicas");
  Copiarinformaestcnicas1->OnClick = [this](TObject* s) { Copiarinformaestcnicas1Click(s); };
  PopupMenu1->Items()->Add(Copiarinformaestcnicas1);
  Fechar1 = Create<TMenuItem>(this);
  Fechar1->SetName("Fechar1");
  Fechar1->SetCaption("Fechar");
  Fechar1->SetShortCut(ShortCut(VK_RETURN, TShiftState::None));
  Fechar1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  PopupMenu1->Items()->Add(Fechar1);

  Memo1 = Create<TMemo>(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(this);
  Memo1->SetBounds(88, 12, 330, 140);
  Memo1->SetReadOnly(true);
  Memo1->SetPopupMenu(PopupMenu1);

  SpeedButton1 = Create<TSpeedButton>(this);
  SpeedButton1->SetName("SpeedButton1");
  SpeedButton1->SetParent(this);
  SpeedButton1->SetBounds(336, 162, 80, 26);
  SpeedButton1->SetCaption("&OK");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

void TF_Erro::Translate(TObject*, const std::exception& E) {
  const std::string mensagem = E.what();
  if (mensagem.find("CTB_ONLINE") != std::string::npos) {
    FluxoContabil();
    return;
  }
  sMensagemTecnica = mensagem;
  std::string texto;
  try {
    TQuery q(kDataBase);
    q.SQL.Add("select ZUMAR.pkg_erro.mensagem_erro(:1) mensagem from dual");
    q.ParamByName("1").SetAsString(mensagem);
    q.Open();
    texto = q.FieldByName("mensagem").AsString();
    if (!texto.empty() && !TextoSemBanco(mensagem).empty())
      texto += std::string("\n") + kConexaoRefeita;
  } catch (const std::exception&) {
    // Without the user text the user still sees what went wrong.
    texto = TextoSemBanco(mensagem);
  }
  // An error without a word is one nobody can act on: without a translation
  // the window shows the error's own text.
  Memo1->SetText(texto.empty() ? TextoProprio(E) : texto);
  ShowModal();
}

void TF_Erro::FluxoContabil() {
  ExecutaBloco("BEGIN  ZUMAR_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
  std::exception_ptr falha;
  try {
    F_ProcessarContabilizacaoInconsistencia =
        Create<TF_ProcessarContabilizacaoInconsistencia>(&Application());
    auto& consulta = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
    consulta.Close();
    consulta.Open();
    if (!consulta.IsEmpty()) F_ProcessarContabilizacaoInconsistencia->ShowModal();
  } catch (...) {
    falha = std::current_exception();
  }
  // Whatever happened while it was shown, the window goes and the recorded
  // inconsistencies are cleared.
  if (auto* janela = F_ProcessarContabilizacaoInconsistencia) {
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    Free(janela);
  }
  ExecutaBloco(
      "BEGIN  ZUMAR_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
      "ZUMAR_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
  if (falha) std::rethrow_exception(falha);
}

void TF_Erro::SpeedButton1Click(TObject*) {
  SetModalResult(mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click(TObject*) {
  TStrings linhas;
  linhas.Add("****** Mensagem Exibida ******");
  linhas.Add(Memo1->Text());
  linhas.Add("");
  linhas.Add("****** Mensagem Técnica ******");
  linhas.Add(sMensagemTecnica);
  Application().Clipboard().SetAsText(linhas.Text());
}

}  // namespace zumar
